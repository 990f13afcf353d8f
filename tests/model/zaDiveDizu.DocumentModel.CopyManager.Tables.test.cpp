#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "TestFullStorySnapshot.h"
#include "TestTablesSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TLines = std::vector<std::string>;

// Copies between two full documents. Every copy is checked to leave the source as it
// was and to be undone and redone in the target as one step.
class CopyTables : public ::testing::Test {
protected:
  TdxPieceTable& Source() { return *SourceModel.GetPieceTable(); }
  TdxPieceTable& Target() { return *TargetModel.GetPieceTable(); }
  TdxTable& SourceTable(int32_t AFirstParagraph, int32_t ARows, int32_t ACells) {
    return *Source().ConvertParagraphsToTable(AFirstParagraph, ARows, ACells);
  }
  // The target's whole story with the rows and cells of its tables.
  TLines State(TdxDocumentModel& AModel) {
    TLines result = FullSnapshot(AModel);
    const TLines tables = TablesSnapshot(*AModel.GetPieceTable());
    result.insert(result.end(), tables.begin(), tables.end());
    return result;
  }
  // "p0¶A¶N¶B¶p4¶": one row, its first cell A..N holding a row of two cells A and N.
  TdxTable& MakeNestedSource() {
    Source().InsertPlainText(0, u"p0\rA\rN\rB\rp4");
    TdxTable& outer = SourceTable(1, 1, 2);
    Source().ChangeCellEndParagraphIndex(*outer.GetFirstRow()->GetFirstCell(), 2);
    Source().ChangeCellStartParagraphIndex(*outer.GetFirstRow()->GetLastCell(), 3);
    Source().ChangeCellEndParagraphIndex(*outer.GetFirstRow()->GetLastCell(), 3);
    SourceTable(1, 1, 2);
    return outer;
  }

  // The source range into the target at ALogPosition, as the copy helper places it.
  void Copy(int32_t AStart, int32_t ALength, int32_t ALogPosition, bool ASuppressJoinTables = false) {
    const TLines source = State(SourceModel);
    const TLines before = State(TargetModel);
    InUpdate(TargetModel, [&] {
      TdxDocumentModelCopyManager copyManager(&Source(), &Target());
      TdxDocumentModelPosition& position = copyManager.TargetPosition();
      const int32_t paragraphIndex = Target().FindParagraphIndex(ALogPosition);
      position.SetLogPosition(ALogPosition);
      position.SetParagraphIndex(paragraphIndex);
      position.SetRunStartLogPosition(ALogPosition);
      position.SetRunIndex(Target().SplitRunAtLogPosition(paragraphIndex, ALogPosition));
      TdxCopySectionOperation operation(&copyManager);
      operation.FSuppressFieldsUpdate = true;
      operation.FSuppressJoinTables = ASuppressJoinTables;
      operation.Execute(AStart, ALength, false);
      ParagraphWasInsertedBeforeTable = copyManager.ParagraphWasInsertedBeforeTable();
    });
    EXPECT_EQ(State(SourceModel), source);
    const TLines after = State(TargetModel);
    ExpectConsistentStory(Target());
    TargetModel.Undo();
    EXPECT_EQ(State(TargetModel), before);
    TargetModel.Redo();
    EXPECT_EQ(State(TargetModel), after);
  }

  TdxDocumentModel SourceModel;
  TdxDocumentModel TargetModel;
  bool ParagraphWasInsertedBeforeTable = false;
};

// "p0¶A¶B¶C¶D¶p5¶", a table of two rows of two cells: A 3, B 5, C 7, D 9, p5 11.
TEST_F(CopyTables, PartOfACellCopiesNoTable) {
  Source().InsertPlainText(0, u"p0\rA\rB\rC\rD\rp5");
  SourceTable(1, 2, 2);
  struct TCase {
    const char* Name;
    int32_t Start;
    int32_t Length;
    std::string Text;
  };
  const TCase cases[] = {
      {"a cell's text without its mark", 3, 1, "text 'A\r'"},
      {"from a cell's mark into the next cell's text", 4, 2, "text '\rB\r'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Copy(c.Start, c.Length, 0);
    const TLines state = State(TargetModel);
    EXPECT_NE(std::find(state.begin(), state.end(), c.Text), state.end());
    EXPECT_EQ(Target().GetTables().GetCount(), 0);
    EXPECT_FALSE(ParagraphWasInsertedBeforeTable);
    TargetModel.Undo();
  }
}

// "p0¶A¶B¶C¶p4¶": a row of cells A and B, then a row of one cell C spanning both columns,
// with table, row and cell properties set.
TEST_F(CopyTables, WholeRowsRecreateTheTableWithItsProperties) {
  Source().InsertPlainText(0, u"p0\rA\rB\rC\rp4");
  TdxTable& table = SourceTable(1, 1, 2);
  TdxTableRow& second = *Source().CreateTableRowCore(table);
  TdxTableCell& wide = *Source().CreateTableCellCore(second, 3, 3);
  InUpdate(SourceModel, [&] {
    wide.SetColumnSpan(2);
    table.Properties().PreferredWidth().SetType(TdxWidthUnitType::ModelUnits);
    table.Properties().PreferredWidth().SetValue(3000);
    table.Properties().TableIndent().SetValue(50);
    table.GetFirstRow()->Properties().Height().SetType(TdxHeightUnitType::Exact);
    table.GetFirstRow()->Properties().Height().SetValue(300);
    second.Properties().SetCantSplit(true);
    second.TablePropertiesException().CellSpacing().SetValue(20);
    table.GetFirstRow()->GetFirstCell()->Properties().PreferredWidth().SetValue(1500);
  });
  struct TCase {
    const char* Name;
    int32_t Start;
    int32_t Length;
    std::string Text;
    TLines Rows;
  };
  const TCase cases[] = {
      {"the whole table", 3, 6, "text 'A\rB\rC\r\r'",
       {"T level 0 parent -", " R 0/0 [0-0 span 1 none] [1-1 span 1 none]", " R 0/0 [2-2 span 2 none]"}},
      {"the first row", 3, 4, "text 'A\rB\r\r'", {"T level 0 parent -", " R 0/0 [0-0 span 1 none] [1-1 span 1 none]"}},
      {"the second row", 7, 2, "text 'C\r\r'", {"T level 0 parent -", " R 0/0 [0-0 span 2 none]"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Copy(c.Start, c.Length, 0);
    const TLines state = State(TargetModel);
    EXPECT_NE(std::find(state.begin(), state.end(), c.Text), state.end());
    EXPECT_EQ(TablesSnapshot(Target()), c.Rows);
    const TdxTable& copy = *Target().GetTables().GetTable(0);
    EXPECT_EQ(copy.Properties().PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
    EXPECT_EQ(copy.Properties().PreferredWidth().GetValue(), 3000);
    EXPECT_EQ(copy.Properties().TableIndent().GetValue(), 50);
    const TdxTableRow& row = *copy.GetFirstRow();
    const bool fromFirstRow = c.Start == 3;
    EXPECT_EQ(row.Properties().Height().GetType(), fromFirstRow ? TdxHeightUnitType::Exact : TdxHeightUnitType::Auto);
    EXPECT_EQ(row.Properties().Height().GetValue(), fromFirstRow ? 300 : 0);
    EXPECT_EQ(row.Properties().GetCantSplit(), !fromFirstRow);
    EXPECT_EQ(copy.GetLastRow()->TablePropertiesException().CellSpacing().GetValue(), c.Start == 7 || c.Length == 6 ? 20 : 0);
    EXPECT_EQ(row.GetFirstCell()->Properties().PreferredWidth().GetValue(), fromFirstRow ? 1500 : 0);
    TargetModel.Undo();
  }
}

TEST_F(CopyTables, ANestedTableCopiedWholeIsRecreatedNested) {
  MakeNestedSource();
  Copy(3, 6, 0);  // from A to B's mark
  EXPECT_EQ(StoryText(Target()), u"A\rN\rB\r\r");
  EXPECT_EQ(TablesSnapshot(Target()),
            (TLines{"T level 0 parent -", " R 0/0 [0-1 span 1 none] [2-2 span 1 none]", "T level 1 parent 0",
                    " R 0/0 [0-0 span 1 none] [1-1 span 1 none]"}));
}

// "x¶y¶z¶": a row of cells x and y; the copy goes to x's start, inside the first cell.
TEST_F(CopyTables, ATableCopiedIntoATargetCellIsNestedInIt) {
  Source().InsertPlainText(0, u"p0\rA\rB\rC\rD\rp5");
  SourceTable(1, 2, 2);
  Target().InsertPlainText(0, u"x\ry\rz");
  Target().ConvertParagraphsToTable(0, 1, 2);
  Copy(3, 8, 0);
  EXPECT_EQ(StoryText(Target()), u"A\rB\rC\rD\rx\ry\rz\r");
  EXPECT_EQ(TablesSnapshot(Target()),
            (TLines{"T level 0 parent -", " R 0/0 [0-4 span 1 none] [5-5 span 1 none]", "T level 1 parent 0",
                    " R 0/0 [0-0 span 1 none] [1-1 span 1 none]", " R 0/0 [2-2 span 1 none] [3-3 span 1 none]"}));
}

// Rows copied into the middle of "xyz" must not take "x" into their first cell.
TEST_F(CopyTables, ACopyFromACellIntoMidParagraphInsertsAParagraphAndPlacesFieldsOneLater) {
  Source().InsertPlainText(0, u"p0\rA\rB\rC\rD\rp5");
  Source().CreateField(3, 1);  // over "A": code start, "A", code end, result end
  SourceTable(1, 2, 2);
  Target().InsertPlainText(0, u"xyz");
  const int32_t sourceEnd = Source().GetParagraphs()->GetItem(4)->GetEndLogPosition();
  Copy(3, sourceEnd - 3 + 1, 1);
  EXPECT_TRUE(ParagraphWasInsertedBeforeTable);
  EXPECT_EQ(StoryText(Target()), u"x\r" + StoryText(Source()).substr(3, static_cast<size_t>(sourceEnd - 2)) + u"yz\r");
  EXPECT_EQ(TablesSnapshot(Target()),
            (TLines{"T level 0 parent -", " R 0/0 [1-1 span 1 none] [2-2 span 1 none]",
                    " R 0/0 [3-3 span 1 none] [4-4 span 1 none]"}));
  ASSERT_EQ(Target().Fields().GetCount(), 1);
  const TdxField& field = *Target().Fields().GetItem(0);
  // Just behind "x¶": the field's first run is the first run of the table's first cell.
  EXPECT_EQ(field.Code().Start(), Target().GetParagraphs()->GetItem(1)->GetFirstRunIndex());
  EXPECT_EQ(field.Result().End() - field.Code().Start(),
            Source().Fields().GetItem(0)->Result().End() - Source().Fields().GetItem(0)->Code().Start());
}

// "p0¶X¶Y¶q¶" with a row of cells X and Y; the first source row goes to q's start.
TEST_F(CopyTables, RowsPastedRightAfterATableJoinIt) {
  Source().InsertPlainText(0, u"p0\rA\rB\rC\rD\rp5");
  SourceTable(1, 2, 2);
  Target().InsertPlainText(0, u"p0\rX\rY\rq");
  Target().ConvertParagraphsToTable(1, 1, 2);
  struct TCase {
    const char* Name;
    bool SuppressJoinTables;
    TLines Rows;
  };
  const TCase cases[] = {
      {"joined", false,
       {"T level 0 parent -", " R 0/0 [1-1 span 1 none] [2-2 span 1 none]",
        " R 0/0 [3-3 span 1 none] [4-4 span 1 none]"}},
      {"join suppressed", true,
       {"T level 0 parent -", " R 0/0 [1-1 span 1 none] [2-2 span 1 none]", "T level 0 parent -",
        " R 0/0 [3-3 span 1 none] [4-4 span 1 none]"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Copy(3, 4, 7, c.SuppressJoinTables);
    EXPECT_EQ(StoryText(Target()), u"p0\rX\rY\rA\rB\rq\r");
    EXPECT_EQ(TablesSnapshot(Target()), c.Rows);
    TargetModel.Undo();
  }
}

}  // namespace
