/*
 * Checks table operations that change text and structure together: inserting, deleting, merging,
 * splitting and shifting cells, and applying a style. Most tests build a table after a leading
 * paragraph, run one operation, and compare the story text, the text of each cell and the vertical
 * merging states. Many end by undoing once and expecting the earlier text. That only works if the
 * history holds nothing but the operation, so the setup steps are cleared from it beforehand where
 * needed.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.TableMerge.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"
#include "TestFullDocumentModel.h"
#include "TestTableStructureFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using M = TdxMergingState;
using TTexts = std::vector<std::u16string>;

// Table operations of the full story that edit text and structure together.
class TableOperationsTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxDocumentHistory& History() { return *Model.History(); }
  // AText's paragraphs, then ARows x ACells of them from paragraph 1 as a table; no undo step.
  TdxTable& MakeTable(const std::u16string& AText, int32_t ARows, int32_t ACells) {
    // AText needs at least ARows x ACells + 1 paragraphs, since paragraph 0 stays outside the
    // table.
    Story().InsertPlainText(0, AText);
    TdxTable& result = *Story().ConvertParagraphsToTable(1, ARows, ACells);
    // Without this, building the table would remain in the history next to the operation under
    // test.
    History().Clear();
    return result;
  }
  // Each cell's paragraphs, marks included, row by row.
  static TTexts CellTexts(const TdxTable& ATable) {
    TTexts result;
    ATable.ForEachCell([&](TdxTableCell& ACell) { result.push_back(CellText(ACell)); });
    return result;
  }
  // Joins the runs from the first run of the cell's first paragraph to the last run of its last
  // one. The last run is the paragraph mark, so an empty cell reads "\r" and not an empty string.
  static std::u16string CellText(const TdxTableCell& ACell) {
    const TdxSimplePieceTable& story = *ACell.GetTable()->GetPieceTable();
    std::u16string result;
    const int32_t first = story.GetParagraphs()->GetItem(ACell.StartParagraphIndex())->GetFirstRunIndex();
    const int32_t last = story.GetParagraphs()->GetItem(ACell.EndParagraphIndex())->GetLastRunIndex();
    for (int32_t i = first; i <= last; ++i) result += story.GetRunNonEmptyText(i);
    return result;
  }
  // Lists the states row by row. None means not merged, Restart opens a merged group and Continue
  // belongs to the group above it.
  static std::vector<M> States(const TdxTable& ATable) {
    std::vector<M> result;
    ATable.ForEachCell([&](TdxTableCell& ACell) { result.push_back(ACell.GetVerticalMerging()); });
    return result;
  }
  TdxTableCell& Cell(TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  // The change runs as one undo step: one undo brings the text back.
  void ExpectOneUndoStep(const std::u16string& ABefore) {
    // This really undoes the operation, so whatever a test checks after calling the helper is the
    // restored state. Expectations about the result have to come before it.
    History().Undo();
    EXPECT_EQ(StoryText(Story()), ABefore);
    ExpectConsistentStory(Story());
  }

  TTestFullDocumentModel Model;
  TTestServerOwner Server;
};

// ---- inserting ----

TEST_F(TableOperationsTest, ATableInsertedInsideAParagraphStartsAfterItsSplitHead) {
  Story().InsertPlainText(0, u"abcd");
  // Position 2 splits "abcd" into "ab" and "cd". The two cells add two empty paragraphs between
  // them, which are paragraphs 1 and 2.
  TdxTable& table = *Story().InsertTable(2, 1, 2);
  EXPECT_EQ(StoryText(Story()), u"ab\r\r\rcd\r");
  EXPECT_EQ(table.GetStartParagraphIndex(), 1);
  EXPECT_EQ(table.GetEndParagraphIndex(), 2);
  using L = TzaDiveDizuTableLookType;
  EXPECT_EQ(table.Properties().GetTableLook(),
            TzaDiveDizuTableLookTypes({L::ApplyFirstRow, L::ApplyFirstColumn, L::DoNotApplyColumnBanding}));
  ExpectOneUndoStep(u"abcd\r");
  EXPECT_EQ(Story().GetTables().GetCount(), 0);
}

TEST_F(TableOperationsTest, AOneCellTableAtAParagraphStartAddsOneMark) {
  Story().InsertPlainText(0, u"ab");
  // At a paragraph start there is nothing to split off, so the only new mark is that of the cell,
  // and "ab" moves from paragraph 0 to 1.
  TdxTable& table = *Story().InsertTable(0, 1, 1);
  EXPECT_EQ(StoryText(Story()), u"\rab\r");
  EXPECT_EQ(Story().GetParagraphCount(), 2);
  EXPECT_EQ(table.GetStartParagraphIndex(), 0);
  EXPECT_EQ(table.GetEndParagraphIndex(), 0);
}

TEST_F(TableOperationsTest, ACountBelowOneNamesItsArgumentAndChangesNothing) {
  Story().InsertPlainText(0, u"ab");
  const int32_t steps = History().GetCount();
  struct TCase {
    int32_t Rows, Cells;
    const char* Message;
  };
  // The row count is checked first: with -1 rows and 0 cells the message names ARowCount.
  for (const TCase& c : {TCase{0, 2, "ARowCount"}, TCase{-1, 0, "ARowCount"}, TCase{2, 0, "ACellCount"}}) {
    try {
      Story().InsertTable(1, c.Rows, c.Cells);
      // Reached only if the call did not throw.
      ADD_FAILURE() << c.Message;
    } catch (const EArgumentNilException& e) {
      EXPECT_EQ(Utf16ToUtf8(e.Message()), c.Message);
    }
  }
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  EXPECT_EQ(Story().GetTables().GetCount(), 0);
  // The check must come before any edit, so text, tables and history stay as they were.
  EXPECT_EQ(History().GetCount(), steps);
}

TEST_F(TableOperationsTest, TheFirstParagraphsIndentBecomesTheTablesIndent) {
  Story().InsertPlainText(0, u"ab");
  // The indent moves from the text to the table: the four cell paragraphs 0 to 3 end with 0, while
  // "ab", now paragraph 4, keeps its 720.
  InModelUpdate(Model, [&] { Story().GetParagraphs()->GetItem(0)->SetLeftIndent(720); });
  TdxTable& table = *Story().InsertTable(0, 2, 2);
  EXPECT_EQ(table.Properties().TableIndent().GetValue(), 720);
  EXPECT_EQ(table.Properties().TableIndent().GetType(), TdxWidthUnitType::ModelUnits);
  for (int32_t i = table.GetStartParagraphIndex(); i <= table.GetEndParagraphIndex(); ++i)
    EXPECT_EQ(Story().GetParagraphs()->GetItem(i)->GetLeftIndent(), 0) << i;
  EXPECT_EQ(Story().GetParagraphs()->GetItem(4)->GetLeftIndent(), 720);
}

// ---- deleting with the text ----

TEST_F(TableOperationsTest, ARowOrATableGoesWithItsText) {
  // Ends with one more mark than the inserted text, because the story's last paragraph brings its
  // own.
  const std::u16string before = u"p0\rA\rB\rC\rD\rp5\r";
  TdxTable& table = MakeTable(u"p0\rA\rB\rC\rD\rp5", 2, 2);
  Story().DeleteTableRowWithContent(*table.GetFirstRow());
  EXPECT_EQ(StoryText(Story()), u"p0\rC\rD\rp5\r");
  EXPECT_EQ(CellTexts(table), (TTexts{u"C\r", u"D\r"}));
  ExpectOneUndoStep(before);
  // The undo refills the same table object, so the reference can be used for the second deletion.
  EXPECT_EQ(table.Rows().Count(), 2);

  Story().DeleteTableWithContent(table);
  EXPECT_EQ(StoryText(Story()), u"p0\rp5\r");
  EXPECT_EQ(Story().GetTables().GetCount(), 0);
  ExpectOneUndoStep(before);
  EXPECT_EQ(Story().GetTables().GetCount(), 1);
}

// ---- merging ----

TEST_F(TableOperationsTest, CellsMergedHorizontallyOverTheirSpansBecomeTheFirstCell) {
  TdxTable& table = MakeTable(u"p0\rA\rB\rC\rD\ra\rb\rc\rd\rp9", 2, 4);
  InModelUpdate(Model, [&] {
    for (int32_t i = 0; i < 4; ++i) Cell(table, 0, i).Properties().PreferredWidth().SetValue(100 * (i + 1));
  });
  // Merges the middle two cells first, so that the next merge meets a cell that already spans two
  // columns.
  Story().MergeTableCellsHorizontally(Cell(table, 0, 1), 2);
  std::vector<int32_t> spans;
  table.GetFirstRow()->Cells().ForEach([&](TdxTableCell& ACell) { spans.push_back(ACell.GetColumnSpan()); });
  ASSERT_EQ(spans, (std::vector<int32_t>{1, 2, 1}));
  const std::u16string before = StoryText(Story());

  // The count is in columns, not cells: the spans 1 + 2 + 1 make 4, which takes in all three
  // cells. The widths add up to 100 + 200 + 300 + 400 = 1000.
  Story().MergeTableCellsHorizontally(Cell(table, 0, 0), 4);
  ASSERT_EQ(table.GetFirstRow()->Cells().Count(), 1);
  EXPECT_EQ(Cell(table, 0, 0).GetColumnSpan(), 4);
  EXPECT_EQ(Cell(table, 0, 0).Properties().PreferredWidth().GetValue(), 1000);
  EXPECT_EQ(CellText(Cell(table, 0, 0)), u"A\rB\rC\rD\r");
  ExpectOneUndoStep(before);
  EXPECT_EQ(table.GetFirstRow()->Cells().Count(), 3);
}

TEST_F(TableOperationsTest, AnEmptyCellLeavesNoEmptyParagraphInTheMergedCell) {
  struct TCase {
    std::u16string Text, Merged;
  };
  // The empty cell is first on the left, then on the right, then both are empty. In the last case
  // one empty paragraph must remain, as a cell cannot be without one.
  for (const TCase& c : {TCase{u"p0\r\rB\rp3", u"B\r"}, TCase{u"p0\rA\r\rp3", u"A\r"}, TCase{u"p0\r\r\rp3", u"\r"}}) {
    Model.ClearDocument();
    TdxTable& table = MakeTable(c.Text, 1, 2);
    Story().MergeTableCellsHorizontally(Cell(table, 0, 0), 2);
    EXPECT_EQ(CellTexts(table), TTexts{c.Merged});
    ExpectConsistentStory(Story());
  }
}

TEST_F(TableOperationsTest, CellsMergedVerticallyContinueTheFirstAndGiveItTheirText) {
  TdxTable& table = MakeTable(u"p0\ra\rx\rb\rx\rc\rx\rd\rx\rp9", 4, 2);
  const std::u16string before = StoryText(Story());
  Story().MergeTableCellsVertically(Cell(table, 0, 0), 4);
  // The second column is untouched and keeps each row alive. The merged cells below the first stay
  // in place as Continue, each with one empty paragraph, while their text gathers in the first
  // cell.
  EXPECT_EQ(States(table), (std::vector<M>{M::Restart, M::None, M::Continue, M::None, M::Continue, M::None,
                                            M::Continue, M::None}));
  EXPECT_EQ(CellTexts(table), (TTexts{u"a\rb\rc\rd\r", u"x\r", u"\r", u"x\r", u"\r", u"x\r", u"\r", u"x\r"}));
  ExpectOneUndoStep(before);

  // Rows left with continuing cells only go.
  Model.ClearDocument();
  TdxTable& single = MakeTable(u"p0\ra\rb\rc\rd\rp5", 4, 1);
  Story().MergeTableCellsVertically(Cell(single, 0, 0), 4);
  EXPECT_EQ(single.Rows().Count(), 1);
  EXPECT_EQ(CellTexts(single), TTexts{u"a\rb\rc\rd\r"});
  // The story text is the same before and after, because only the row structure changed; the row
  // count is what shows the undo.
  EXPECT_EQ(StoryText(Story()), u"p0\ra\rb\rc\rd\rp5\r");
  ExpectOneUndoStep(u"p0\ra\rb\rc\rd\rp5\r");
  EXPECT_EQ(single.Rows().Count(), 4);
}

TEST_F(TableOperationsTest, MergingASelectionMergesEachRowThenTheColumn) {
  TdxTable& table = MakeTable(u"p0\ra\rb\rc\rd\re\rf\rp7", 3, 2);
  TdxSelectedCellsCollection selection;
  // Rows are added in reverse order on purpose: the merged text must still read a, b, c, d from
  // top to bottom.
  selection.AddSelectedCells(table.Rows().GetItem(1), 0, 1);
  selection.AddSelectedCells(table.Rows().GetItem(0), 0, 1);
  const std::u16string before = StoryText(Story());
  Story().MergeCells(selection);
  // After the merge, the second row would hold only a continuing cell, so it goes and three rows
  // become two.
  EXPECT_EQ(table.Rows().Count(), 2);
  EXPECT_EQ(CellTexts(table), (TTexts{u"a\rb\rc\rd\r", u"e\r", u"f\r"}));
  ExpectOneUndoStep(before);
}

// ---- shifting up ----

TEST_F(TableOperationsTest, ACellDeletedWithShiftUpTakesTheTextOfTheCellsBelow) {
  struct TCase {
    int32_t Row;
    TTexts Texts;
  };
  // The first column holds a, b, c. Deleting row 0 moves b and c up one row; deleting row 2 has
  // nothing below to fetch and just empties the cell. The row count stays 3, and the second column
  // does not move.
  for (const TCase& c : {TCase{0, {u"b\r", u"x\r", u"c\r", u"y\r", u"\r", u"w\r"}},
                         TCase{2, {u"a\r", u"x\r", u"b\r", u"y\r", u"\r", u"w\r"}}}) {
    Model.ClearDocument();
    TdxTable& table = MakeTable(u"p0\ra\rx\rb\ry\rc\rw\rp7", 3, 2);
    const std::u16string before = StoryText(Story());
    TdxSelectedCellsCollection selection;
    selection.AddSelectedCells(table.Rows().GetItem(c.Row), 0, 0);
    Story().DeleteTableCellsWithShiftToTheUp(selection);
    EXPECT_EQ(CellTexts(table), c.Texts) << c.Row;
    EXPECT_EQ(table.Rows().Count(), 3);
    ExpectOneUndoStep(before);
  }
}

// ---- splitting ----

TEST_F(TableOperationsTest, SplittingATableAtItsFirstRowPutsADefaultParagraphBeforeIt) {
  TdxTable& table = MakeTable(u"p0\rr0\rr1\rp3", 2, 1);
  // A direct indent on the first row's paragraph, to show that the paragraph inserted before the
  // table does not take it over.
  InModelUpdate(Model, [&] { Story().GetParagraphs()->GetItem(1)->SetLeftIndent(360); });
  const std::u16string before = StoryText(Story());
  Story().SplitTable(0, 0);
  EXPECT_EQ(StoryText(Story()), u"p0\r\rr0\rr1\rp3\r");
  EXPECT_EQ(Story().GetTables().GetCount(), 1);
  // The new paragraph takes index 1 and pushes the table's start from 1 to 2; it belongs to no
  // cell.
  EXPECT_EQ(table.GetStartParagraphIndex(), 2);
  EXPECT_EQ(Story().GetTableCellsManager().GetCell(1), nullptr);
  EXPECT_EQ(Story().GetParagraphs()->GetItem(1)->GetLeftIndent(), 0);
  EXPECT_EQ(CellTexts(table), (TTexts{u"r0\r", u"r1\r"}));
  ExpectOneUndoStep(before);
}

TEST_F(TableOperationsTest, SplittingATableAtALaterRowMakesItsRestASecondTable) {
  TdxTable& table = MakeTable(u"p0\rr0\rr1\rr2\rr3\rr4\rp6", 5, 1);
  const std::u16string before = StoryText(Story());
  // Rows 0 and 1 stay in the first table as paragraphs 1 and 2. The separating paragraph becomes
  // 3, so the second table starts at 4.
  Story().SplitTable(0, 2);
  EXPECT_EQ(StoryText(Story()), u"p0\rr0\rr1\r\rr2\rr3\rr4\rp6\r");
  ASSERT_EQ(Story().GetTables().GetCount(), 2);
  EXPECT_EQ(CellTexts(table), (TTexts{u"r0\r", u"r1\r"}));
  const TdxTable& second = *Story().GetTables().GetTable(1);
  EXPECT_EQ(second.GetStartParagraphIndex(), 4);
  EXPECT_EQ(CellTexts(second), (TTexts{u"r2\r", u"r3\r", u"r4\r"}));
  EXPECT_EQ(Story().GetTableCellsManager().GetCell(3), nullptr);
  ExpectOneUndoStep(before);
  EXPECT_EQ(Story().GetTables().GetCount(), 1);
}

TEST_F(TableOperationsTest, AMergedGroupSplitVerticallyFallsIntoEqualParts) {
  struct TCase {
    int32_t Parts;
    std::vector<M> States;
  };
  // Six merged rows in 3 parts give groups of two rows, each opening with Restart. In 6 parts each
  // group has a single row, which is not merged at all and reads None. One part leaves the group
  // as it was.
  const TCase cases[] = {
      {3, {M::Restart, M::Continue, M::Restart, M::Continue, M::Restart, M::Continue}},
      {6, {M::None, M::None, M::None, M::None, M::None, M::None}},
      {1, {M::Restart, M::Continue, M::Continue, M::Continue, M::Continue, M::Continue}},
  };
  for (const TCase& c : cases) {
    Model.ClearDocument();
    TdxTable& table = MakeTable(u"p0\ra\rb\rc\rd\re\rf\rp7", 6, 1);
    InModelUpdate(Model, [&] {
      for (int32_t i = 0; i < 6; ++i) Cell(table, i, 0).SetVerticalMerging(i == 0 ? M::Restart : M::Continue);
    });
    // The merging set up just above must not be the step that the undo below takes back.
    History().Clear();
    Story().SplitTableCellsVertically(Cell(table, 0, 0), c.Parts, 1);
    EXPECT_EQ(States(table), c.States) << c.Parts;
    if (c.Parts == 1) continue;
    History().Undo();
    // Row 2 opened a group of its own or stood alone after the split; undo has to make it continue
    // the first group again.
    EXPECT_EQ(Cell(table, 2, 0).GetVerticalMerging(), M::Continue);
  }
}

TEST_F(TableOperationsTest, ACellSplitIntoRowsGetsNewRowsOverWhichItsNeighboursAreMerged) {
  TdxTable& table = MakeTable(u"p0\ra\rb\rp3", 1, 2);
  const std::u16string before = StoryText(Story());
  Story().SplitTableCellsVertically(Cell(table, 0, 0), 2, 1);
  ASSERT_EQ(table.Rows().Count(), 2);
  // The split cell becomes two unmerged cells, one in each row. Its neighbour b has to span the
  // added row, so it turns into Restart with a Continue below it.
  EXPECT_EQ(States(table), (std::vector<M>{M::None, M::Restart, M::None, M::Continue}));
  EXPECT_EQ(CellTexts(table), (TTexts{u"a\r", u"b\r", u"\r", u"\r"}));
  ExpectOneUndoStep(before);
  EXPECT_EQ(table.Rows().Count(), 1);
}

TEST_F(TableOperationsTest, ACellSplitIntoColumnsSharesItsWidthWithoutLosingAUnit) {
  TdxTable& table = MakeTable(u"p0\ra\rb\rp3", 1, 2);
  InModelUpdate(Model, [&] {
    for (int32_t i = 0; i < 2; ++i) {
      Cell(table, 0, i).Properties().PreferredWidth().SetType(TdxWidthUnitType::ModelUnits);
      Cell(table, 0, i).Properties().PreferredWidth().SetValue(i == 0 ? 1001 : 1000);
    }
  });
  // Keeps the width settings out of the history, so that the undo reaches only the split.
  History().Clear();
  const std::u16string before = StoryText(Story());
  Story().SplitTableCellsHorizontally(Cell(table, 0, 0), 3, Server);
  std::vector<int32_t> widths;
  table.GetFirstRow()->Cells().ForEach(
      [&](TdxTableCell& ACell) { widths.push_back(ACell.Properties().PreferredWidth().GetValue()); });
  // 1001 divided by 3 is 333 with 2 left over, and the first two cells take one unit each: 334 +
  // 334 + 333 = 1001. The neighbour keeps its 1000.
  EXPECT_EQ(widths, (std::vector<int32_t>{334, 334, 333, 1000}));
  EXPECT_EQ(CellTexts(table), (TTexts{u"a\r", u"\r", u"\r", u"b\r"}));
  ExpectOneUndoStep(before);
  EXPECT_EQ(table.GetFirstRow()->Cells().Count(), 2);
}

// ---- shifting down ----

// The bottom cell's content moves into a row the command appends; an empty bottom
// cell needs none.
TEST_F(TableOperationsTest, ACellInsertedWithShiftDownMovesTheColumnDownWithoutLosingText) {
  struct TCase {
    std::u16string Text;
    int32_t Rows;
    TTexts Texts;
  };
  const TCase cases[] = {
      {u"p0\ra\rx\rb\ry\rc\rw\rp7", 4, {u"\r", u"x\r", u"a\r", u"y\r", u"b\r", u"w\r", u"c\r", u"\r"}},
      {u"p0\ra\rx\rb\ry\r\rw\rp7", 3, {u"\r", u"x\r", u"a\r", u"y\r", u"b\r", u"w\r"}},
  };
  for (const TCase& c : cases) {
    Model.ClearDocument();
    TdxTable& table = MakeTable(c.Text, 3, 2);
    const std::u16string before = StoryText(Story());
    // An empty cell goes in at the top of the first column, and a, b, c each move down one row.
    // With c at the bottom a fourth row is needed, whose second cell is empty; with an empty
    // bottom cell three rows are enough.
    Story().InsertTableCellWithShiftToTheDown(Cell(table, 0, 0), false, Server);
    EXPECT_EQ(table.Rows().Count(), c.Rows);
    EXPECT_EQ(CellTexts(table), c.Texts);
    ExpectOneUndoStep(before);
    // An appended row must vanish with the same undo that brings the text back.
    EXPECT_EQ(table.Rows().Count(), 3);
  }
}

// ---- styles ----

TEST_F(TableOperationsTest, AnAppliedStyleKeepsTheWidthAndLookButDropsDirectBordersAndShading) {
  using TO = TdxTablePropertiesOptions;
  using CO = TdxTableCellPropertiesOptions;
  TdxTable& table = MakeTable(u"p0\rA\rp2", 1, 1);
  TdxTableCell& cell = Cell(table, 0, 0);
  InModelUpdate(Model, [&] {
    table.Properties().PreferredWidth().SetValue(2000);
    table.Properties().SetTableLook({TzaDiveDizuTableLookType::ApplyLastRow});
    table.Properties().Borders().GetTopBorder().SetWidth(30);
    cell.Properties().Borders().GetLeftBorder().SetWidth(20);
    cell.Properties().SetBackgroundColor(0xFF00FF00);
  });
  // Confirms that the direct settings are really in use; otherwise the checks for their absence
  // below would pass without proving anything.
  ASSERT_TRUE(table.Properties().GetUse(TO::MaskUseTopBorder));
  ASSERT_TRUE(cell.Properties().GetUse(CO::MaskUseBackgroundColor));
  // The settings differ in their fate: preferred width and table look survive on the table, while
  // its direct border and the cell's border and background are cleared so that those of the style
  // can show.
  Story().ApplyTableStyleCore({&table}, 1);
  EXPECT_EQ(table.StyleIndex(), 1);
  EXPECT_TRUE(table.Properties().GetUse(TO::MaskUsePreferredWidth));
  EXPECT_EQ(table.Properties().PreferredWidth().GetValue(), 2000);
  EXPECT_TRUE(table.Properties().GetUse(TO::MaskUseTableLook));
  EXPECT_FALSE(table.Properties().GetUse(TO::MaskUseTopBorder));
  EXPECT_FALSE(cell.Properties().GetUse(CO::MaskUseLeftBorder));
  EXPECT_FALSE(cell.Properties().GetUse(CO::MaskUseBackgroundColor));
}

}  // namespace
