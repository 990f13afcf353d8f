#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "platform/Platform.Unicode.h"
#include "TestStoryText.h"
#include "TestFullStorySnapshot.h"
#include "TestTablesSnapshot.h"
#include "TestTablesStoryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TLines = std::vector<std::string>;

// Deletions over tables on the tables test model. Each check also undoes and redoes
// the deletion and compares the whole story with its tables.
class DeleteTables : public TTablesStoryTest {
protected:
  // "p0¶" then the paragraphs of the text, the last one outside any table.
  void MakeStory(const std::u16string& AText) {
    Story().InsertPlainText(0, AText);
    History().Clear();
  }
  TdxTable& MakeTable(int32_t AFirstParagraph, int32_t ARows, int32_t ACells) {
    TdxTable& table = *Story().ConvertParagraphsToTable(AFirstParagraph, ARows, ACells);
    History().Clear();
    return table;
  }
  void Delete(int32_t AStart, int32_t ALength, bool ABackspace = false, bool ALastSelected = false) {
    TdxDeleteContentOperation operation(&Story());
    operation.FBackspacePressed = ABackspace;
    InUpdate([&] { operation.Execute(AStart, ALength, ALastSelected); });
  }
  TLines State() { return StoryAndTables(Story()); }
  std::u16string Text() { return StoryText(Story()); }
  int32_t RowCount(int32_t ATable) { return Tables().GetTable(ATable)->Rows().Count(); }
  // The deletion, then undo back to the state before and redo to the state after.
  void ExpectUndoAndRedo(const TLines& ABefore) {
    const TLines after = State();
    History().Undo();
    EXPECT_EQ(State(), ABefore);
    History().Redo();
    EXPECT_EQ(State(), after);
  }
};

// "p0¶A¶B¶C¶D¶p5¶": p0 0..2, A 3..4, B 5..6, C 7..8, D 9..10, p5 11..13.
TEST_F(DeleteTables, ACellsLastMarkStaysAndAParagraphMergesIntoATableOnlyWithItsFieldsWhole) {
  MakeStory(u"p0\rA\rB\rC\rD\rp5");
  MakeTable(1, 2, 2);
  const TLines before = State();
  Delete(4, 1);  // A's mark, the last of its cell
  EXPECT_EQ(State(), before);
  Delete(10, 1);  // D's mark, the table's last
  EXPECT_EQ(State(), before);

  Delete(2, 1);  // p0's mark: p0 joins the first cell
  EXPECT_EQ(Text(), u"p0A\rB\rC\rD\rp5\r");
  EXPECT_EQ(TablesSnapshot(Story()),
            (TLines{"T level 0 parent -", " R 0/0 [0-0 span 1 none] [1-1 span 1 none]",
                    " R 0/0 [2-2 span 1 none] [3-3 span 1 none]"}));
  ExpectUndoAndRedo(before);
}

TEST_F(DeleteTables, AFieldStartedBeforeATableKeepsItsParagraphOutOfTheTable) {
  MakeStory(u"p0\rA\rB\rp3");
  // A field whose result runs into the table: p0 holds its start but not its end.
  TdxPieceTableCreateFieldWithResultCommand(&Story(), 1, 1, 2, false).Execute();
  History().Clear();
  MakeTable(1, 1, 2);
  const TLines before = State();
  const int32_t mark = Story().GetParagraphs()->GetItem(0)->GetEndLogPosition();
  Delete(mark, 1);
  EXPECT_EQ(State(), before);
}

// "p0¶A¶B¶x¶C¶D¶p6¶": two tables of one row around "x".
TEST_F(DeleteTables, DeletingTheParagraphsBetweenTwoTablesJoinsThem) {
  MakeStory(u"p0\rA\rB\rx\rC\rD\rp6");
  MakeTable(4, 1, 2);
  MakeTable(1, 1, 2);
  const TLines before = State();
  Delete(7, 2);  // "x¶"
  EXPECT_EQ(Text(), u"p0\rA\rB\rC\rD\rp6\r");
  ASSERT_EQ(Tables().GetCount(), 1);
  EXPECT_EQ(TablesSnapshot(Story()),
            (TLines{"T level 0 parent -", " R 0/0 [1-1 span 1 none] [2-2 span 1 none]",
                    " R 0/0 [3-3 span 1 none] [4-4 span 1 none]"}));
  ExpectUndoAndRedo(before);
}

TEST_F(DeleteTables, TablesOfAnotherLevelAreNotJoined) {
  MakeStory(u"p0\rA\rB\rx\rC\rD\rp6");
  MakeTable(4, 1, 2);
  TdxTable& top = MakeTable(1, 1, 2);
  EXPECT_EQ(&Story().JoinTableWithPrevious(top), &top);  // nothing above it
  TdxTable& bottom = *Cells().GetCell(4)->GetTable();
  EXPECT_EQ(&Story().JoinTableWithPrevious(bottom), &bottom);  // "x" lies between
}

// "p0¶A¶B¶C¶D¶E¶F¶p7¶", a table of three rows of two cells: A 3, B 5, C 7, D 9, E 11, F 13, p7 15.
TEST_F(DeleteTables, WholeSelectedRowsGoButPartOfACellNeverUnlessBackspace) {
  struct TCase {
    const char* Name;
    int32_t Start;
    int32_t Length;
    bool Backspace;
    int32_t Rows;
    std::u16string Text;
  };
  const TCase cases[] = {
      {"from the second row's start past the table", 7, 9, false, 1, u"p0\rA\rB\r7\r"},
      {"from before the table to the first row's end", 1, 6, false, 2, u"pC\rD\rE\rF\rp7\r"},
      {"exactly the second row", 7, 4, false, 3, u"p0\rA\rB\r\r\rE\rF\rp7\r"},
      {"exactly the second row, Backspace", 7, 4, true, 2, u"p0\rA\rB\rE\rF\rp7\r"},
      {"across two cells of a row", 8, 2, false, 3, u"p0\rA\rB\rC\r\rE\rF\rp7\r"},
      {"across two cells of a row, Backspace", 8, 2, true, 3, u"p0\rA\rB\rC\r\rE\rF\rp7\r"},
  };
  MakeStory(u"p0\rA\rB\rC\rD\rE\rF\rp7");
  MakeTable(1, 3, 2);
  const TLines before = State();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Delete(c.Start, c.Length, c.Backspace);
    EXPECT_EQ(Text(), c.Text);
    ASSERT_EQ(Tables().GetCount(), 1);
    EXPECT_EQ(RowCount(0), c.Rows);
    ExpectUndoAndRedo(before);
    History().Undo();  // the next case starts from the same story
  }
}

// "p0¶A¶B¶C¶D¶p5¶" with a table of two rows over A..D.
TEST_F(DeleteTables, ARangeToExactlyATablesLastRunDeletesItOneFromInsideNever) {
  struct TCase {
    const char* Name;
    int32_t Start;
    int32_t Length;
    int32_t Tables;
    std::u16string Text;
  };
  const TCase cases[] = {
      {"from before the table to its last run", 1, 10, 0, u"pp5\r"},
      {"from after its first run past it", 4, 8, 1, u"p0\rA\r\r\r\r5\r"},
  };
  MakeStory(u"p0\rA\rB\rC\rD\rp5");
  MakeTable(1, 2, 2);
  const TLines before = State();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Delete(c.Start, c.Length);
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(Tables().GetCount(), c.Tables);
    ExpectUndoAndRedo(before);
    History().Undo();  // the next case starts from the same story
  }
}

// "p0¶A¶B¶C¶p4¶", a column of three rows merged vertically: A 3, B 5, C 7.
TEST_F(DeleteTables, ADeletedRowTakesItsPartOfAVerticalMergeWithIt) {
  using M = TdxMergingState;
  struct TCase {
    const char* Name;
    std::vector<M> States;
    int32_t Start;
    std::vector<std::string> Left;
  };
  const TCase cases[] = {
      {"the row continuing a two-row merge", {M::Restart, M::Continue, M::None}, 5,
       {" R 0/0 [1-1 span 1 none]", " R 0/0 [2-2 span 1 none]"}},
      {"the start of a three-row merge", {M::Restart, M::Continue, M::Continue}, 3,
       {" R 0/0 [1-1 span 1 restart]", " R 0/0 [2-2 span 1 continue]"}},
  };
  MakeStory(u"p0\rA\rB\rC\rp4");
  TdxTable& table = MakeTable(1, 3, 1);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    InUpdate([&] {
      for (int32_t i = 0; i < 3; ++i) table.Rows().GetItem(i)->GetFirstCell()->SetVerticalMerging(c.States[i]);
    });
    History().Clear();
    const TLines before = State();
    Delete(c.Start, 2, true);
    TLines expected{"T level 0 parent -"};
    expected.insert(expected.end(), c.Left.begin(), c.Left.end());
    EXPECT_EQ(TablesSnapshot(Story()), expected);
    ExpectUndoAndRedo(before);
    History().Undo();
  }
}

// "p0¶A¶N¶B¶p4¶": a table of one row, its first cell A..N holding a table of one row.
TEST_F(DeleteTables, ANestedTableGoesBeforeTheTableAroundIt) {
  MakeStory(u"p0\rA\rN\rB\rp4");
  TdxTable& outer = MakeTable(1, 1, 2);
  Story().ChangeCellEndParagraphIndex(*outer.GetFirstRow()->GetFirstCell(), 2);
  Story().ChangeCellStartParagraphIndex(*outer.GetFirstRow()->GetLastCell(), 3);
  Story().ChangeCellEndParagraphIndex(*outer.GetFirstRow()->GetLastCell(), 3);
  TdxTable& nested = MakeTable(1, 1, 2);
  ASSERT_EQ(nested.ParentCell(), outer.GetFirstRow()->GetFirstCell());
  const TLines before = State();
  Delete(0, 11);  // all but the final mark
  EXPECT_EQ(Text(), u"\r");
  EXPECT_EQ(Tables().GetCount(), 0);
  ExpectUndoAndRedo(before);
}

}  // namespace

namespace {

// A full document, whose sections the deletion removes as well: "p0§" ends the first
// section, then an empty paragraph and a table of two rows of two cells open the second.
class DeleteTablesAcrossSections : public ::testing::Test {
protected:
  DeleteTablesAcrossSections() {
    Story().InsertPlainText(0, u"p0\rA\rB\rC\rD\rp5");
    Story().ConvertParagraphsToTable(1, 2, 2);
    Model.InsertSection(2);
    Model.History()->Clear();
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TLines State() { return FullSnapshot(Model); }
  // The sections' and the tables' lines of the state.
  TLines Tables() {
    TLines result;
    for (const std::string& line : State())
      if (line[0] == 'T' || line[0] == 'S') result.push_back(line);
    return result;
  }

  TdxDocumentModel Model;
};

}  // namespace

// Each range starts at the section break: the tail reaching into the table goes by the
// tables' rules, so a cell's last mark stays unless its whole row goes, and undo gives
// every cell its paragraphs back.
TEST_F(DeleteTablesAcrossSections, ACellKeepsItsLastMarkAndUndoRestoresEveryCell) {
  struct TCase {
    const char* Name;
    int32_t Length;
    std::u16string Text;
    TLines Tables;
  };
  const TCase cases[] = {
      {"the break and the empty paragraph", 2, u"p0A\rB\rC\rD\rp5\r", {"S0-4", "T 0-0 1-1 2-2 3-3"}},
      {"into the first cell", 3, u"p0\rB\rC\rD\rp5\r", {"S0-4", "T 0-0 1-1 2-2 3-3"}},
      {"to the second cell's mark", 5, u"p0\r\rC\rD\rp5\r", {"S0-4", "T 0-0 1-1 2-2 3-3"}},
      {"the whole first row", 6, u"p0C\rD\rp5\r", {"S0-2", "T 0-0 1-1"}},
      {"into the second row", 9, u"p0\r\r\r\rp5\r", {"S0-4", "T 0-0 1-1 2-2 3-3"}},
  };
  const TLines before = State();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TdxPieceTableDeleteTextCommand(&Story(), 2, c.Length).Execute();
    EXPECT_EQ(StoryText(Story()), c.Text);
    EXPECT_EQ(Tables(), c.Tables);
    const TLines after = State();
    Model.Undo();
    EXPECT_EQ(State(), before);
    Model.Redo();
    EXPECT_EQ(State(), after);
    Model.Undo();
  }
}
