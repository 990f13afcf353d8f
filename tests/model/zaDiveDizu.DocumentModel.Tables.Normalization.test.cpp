/*
 * Checks how a table brings itself into a regular state: column widths shared out, rows padded to
 * one grid, stray vertical merges ended or restarted, common grid offsets dropped and paragraph
 * frames made alike. Tables are built over the first paragraphs of a model's main story, made
 * uneven through their properties, normalized and read back row by row. The fixture flattens merge
 * states and widths into vectors, so one comparison covers the whole table.
 */
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "TestSimpleModelFixture.h"
#include "TestTablesDocumentModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace velmo::test;

namespace {

using M = TdxMergingState;
using W = TdxWidthUnitType;
using Fit = TdxTableAutoFitBehaviorType;

// A table over the first paragraphs of the model's main story.
TdxTable& MakeTableIn(TTestTablesDocumentModel& AModel, int32_t ARowCount, int32_t ACellCount) {
  // Asks for one paragraph more than there are cells, so that one stays outside the table: 2 rows
  // of 3 cells need 7, and 0 to 5 become cells.
  TTestSimplePieceTable& story = AModel.Main();
  AModel.BeginUpdate();
  while (story.GetParagraphCount() < ARowCount * ACellCount + 1) story.InsertParagraph(0);
  AModel.EndUpdate();
  return *story.ConvertParagraphsToTable(0, ARowCount, ACellCount);
}

void SetWidthUnit(TdxWidthUnit& AWidth, W AType, int32_t AValue) {
  AWidth.SetType(AType);
  AWidth.SetValue(AValue);
}

class TableNormalizationTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  TdxTable& MakeTable(int32_t ARowCount, int32_t ACellCount) { return MakeTableIn(Model, ARowCount, ACellCount); }
  static TdxTableCell& Cell(const TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  static std::vector<M> Merging(const TdxTable& ATable) {
    std::vector<M> result;
    ATable.ForEachCell([&](TdxTableCell& ACell) { result.push_back(ACell.GetVerticalMerging()); });
    return result;
  }
  // AValues runs row by row and must hold a value for each cell the table has now; the index into
  // it is not checked.
  static void SetMerging(TdxTable& ATable, const std::vector<M>& AValues) {
    size_t i = 0;
    ATable.ForEachCell([&](TdxTableCell& ACell) { ACell.SetVerticalMerging(AValues[i++]); });
  }
  // Per row: its own preferred widths, value and type.
  static std::vector<std::vector<int32_t>> Widths(const TdxTable& ATable, W AType) {
    std::vector<std::vector<int32_t>> result;
    ATable.ForEachRow([&](TdxTableRow& ARow) {
      result.emplace_back();
      ARow.Cells().ForEach([&](TdxTableCell& ACell) {
        EXPECT_EQ(ACell.Properties().PreferredWidth().GetType(), AType);
        result.back().push_back(ACell.Properties().PreferredWidth().GetValue());
      });
    });
    return result;
  }
};

// 10 over 3 columns is 3 each with 1 left over for the last column; 11 leaves 2, one each for the
// last two. 2 over 3 columns would give 0, so the widths are raised to 1 and their sum exceeds the
// width given.
TEST(TableDistribution, WidthsAreSharedWithTheRemainderToTheLastColumnsAndNeverBelowOne) {
  EXPECT_EQ(TdxTable::DistributeWidthsToAllColumns(10, 3), (std::vector<int32_t>{3, 3, 4}));
  EXPECT_EQ(TdxTable::DistributeWidthsToAllColumns(11, 3), (std::vector<int32_t>{3, 4, 4}));
  EXPECT_EQ(TdxTable::DistributeWidthsToAllColumns(2, 3), (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(TableNormalizationTest, AutoFitToWindowGivesEveryCellAThirdAndTheLastTheRest) {
  TdxTable& table = MakeTable(2, 3);
  // 5000 over 3 columns is 1666, and the last cell takes 5000 - 2 * 1666 = 1668.
  // DistributeWidthsToAllColumns would spread that rest as 1666, 1667, 1667. INT_MIN stands for a
  // width not given.
  table.InitializeColumnWidths(Fit::AutoFitToWindow, INT_MIN, INT_MIN, false);
  EXPECT_EQ(table.Properties().PreferredWidth().GetType(), W::FiftiethsOfPercent);
  EXPECT_EQ(table.Properties().PreferredWidth().GetValue(), 5000);
  EXPECT_EQ(Widths(table, W::FiftiethsOfPercent),
            (std::vector<std::vector<int32_t>>{{1666, 1666, 1668}, {1666, 1666, 1668}}));
}

TEST_F(TableNormalizationTest, AFixedColumnWidthIsUsedWhenDefinedAndTheOuterWidthDistributedOtherwise) {
  struct TCase {
    int32_t Fixed;
    std::vector<int32_t> Expected;
  };
  // Undefined: 3000 plus the root style's 108 left and right margins over three columns.
  const TCase cases[] = {{1200, {1200, 1200, 1200}}, {0, {1072, 1072, 1072}}, {INT_MAX, {1072, 1072, 1072}},
                         {INT_MIN, {1072, 1072, 1072}}};
  // 0, INT_MAX and INT_MIN count as no fixed width, and the columns share (3000 + 108 + 108) / 3 =
  // 1072. With 1200 given, the 3000 does not matter.
  for (const TCase& c : cases) {
    TTestTablesDocumentModel model;
    TdxTable& table = MakeTableIn(model, 1, 3);
    table.InitializeColumnWidths(Fit::FixedColumnWidth, c.Fixed, 3000, false);
    EXPECT_EQ(table.Properties().PreferredWidth().GetType(), W::Auto);
    EXPECT_EQ(Widths(table, W::ModelUnits), (std::vector<std::vector<int32_t>>{c.Expected})) << c.Fixed;
  }
}

TEST_F(TableNormalizationTest, AutoFitToContentsMakesEveryCellAutomatic) {
  TdxTable& table = MakeTable(1, 2);
  table.InitializeColumnWidths(Fit::AutoFitToContents, INT_MIN, INT_MIN, false);
  EXPECT_EQ(Widths(table, W::Auto), (std::vector<std::vector<int32_t>>{{0, 0}}));
  EXPECT_EQ(Cell(table, 0, 0).GetPreferredWidth().GetType(), W::Auto);
  // What a cell inherits is not the cell's to change.
  TTestTablesDocumentModel other;
  // The document default is set before the table exists and read back afterwards: writing Auto
  // into an inherited property object would change it for other cells too.
  TdxTableCellProperties& defaults = other.GetDefaultTableCellProperties();
  SetWidthUnit(defaults.PreferredWidth(), W::ModelUnits, 700);
  MakeTableIn(other, 1, 1).InitializeColumnWidths(Fit::AutoFitToContents, INT_MIN, INT_MIN, false);
  EXPECT_EQ(defaults.PreferredWidth().GetType(), W::ModelUnits);
  EXPECT_EQ(defaults.PreferredWidth().GetValue(), 700);
}

TEST_F(TableNormalizationTest, RowsOfUnequalSpanSumsArePaddedWithGridAfter) {
  TdxTable& table = MakeTable(3, 3);
  Cell(table, 1, 0).SetColumnSpan(2);                      // 4 columns
  table.Rows().GetItem(2)->Properties().SetGridBefore(1);  // 4 columns
  table.Rows().GetItem(2)->Properties().SetGridAfter(1);   // 5 columns
  // The widest row sets the grid. The rows take 3, 4 and 5 columns, so the first gets 5 - 3 = 2
  // after it, the second 5 - 4 = 1, and the last keeps its own 1.
  table.NormalizeTableGrid();
  std::vector<int32_t> gridAfter;
  table.ForEachRow([&](TdxTableRow& ARow) { gridAfter.push_back(ARow.Properties().GetGridAfter()); });
  EXPECT_EQ(gridAfter, (std::vector<int32_t>{2, 1, 1}));
  EXPECT_EQ(table.FindTotalColumnsCountInTable(), 5);
}

TEST_F(TableNormalizationTest, VerticalMergesThatLeadNowhereAreRemoved) {
  struct TCase {
    int32_t Rows;
    std::vector<M> Before;
    std::vector<M> After;
  };
  // Two values make a row. In the three-row case column 0 reads Restart, Continue, None and stays,
  // while column 1 starts a merge in the last row and loses it. In the last case column 0
  // continues twice, so its upper cell can become the start.
  const TCase cases[] = {
      // A one-row table keeps no merge.
      {1, {M::Continue, M::Restart}, {M::None, M::None}},
      // A merge started in the last row, and one continued from row 0, go.
      {3, {M::Restart, M::None, M::Continue, M::None, M::None, M::Restart}, {M::Restart, M::None, M::Continue, M::None, M::None, M::None}},
      // A first row that continues becomes the merge's start.
      {2, {M::Continue, M::None, M::Continue, M::None}, {M::Restart, M::None, M::Continue, M::None}},
  };
  for (const TCase& c : cases) {
    TTestTablesDocumentModel model;
    TdxTable& table = MakeTableIn(model, c.Rows, 2);
    SetMerging(table, c.Before);
    table.NormalizeTableCellVerticalMerging();
    EXPECT_EQ(Merging(table), c.After) << c.Rows;
  }
}

TEST_F(TableNormalizationTest, NormalizeRepairsStartsWithoutContinuationsAndContinuationsWithoutStarts) {
  TdxTable& table = MakeTable(3, 2);
  SetMerging(table, {M::Restart, M::Continue, M::None, M::None, M::Continue, M::Restart});
  table.Normalize(true);
  // Row 0: a start with nothing below ends; a continuation in row 0 ends.
  // Row 2: a continuation under nothing ends; a start in the last row ends.
  EXPECT_EQ(Merging(table), (std::vector<M>{M::None, M::None, M::None, M::None, M::None, M::None}));

  // This is the story's one table again, with its merges written anew. Column 0 continues in rows
  // 1 and 2 under an unmerged cell; the upper of the two becomes the start, so those rows stay
  // merged.
  TdxTable& other = *Story().GetTables().GetTable(0);
  SetMerging(other, {M::None, M::None, M::Continue, M::None, M::Continue, M::None});
  other.RemoveInvalidVerticalSpans(false);
  EXPECT_EQ(Merging(other), (std::vector<M>{M::None, M::None, M::Restart, M::None, M::Continue, M::None}));
}

TEST_F(TableNormalizationTest, AShorterRowEndsTheMergeAboveIt) {
  TdxTable& table = MakeTable(5, 2);
  TdxTableCellCollection& shortRow = table.Rows().GetItem(2)->Cells();
  shortRow.DeleteInternal(shortRow.Last());
  // Rows of two cells, the middle one of one.
  SetMerging(table, {M::None, M::Restart, M::None, M::Continue, M::None, M::None, M::Continue, M::None, M::Continue});
  table.Normalize(true);
  // Below the shorter row the merge starts anew.
  const std::vector<M> expected{M::None, M::Restart, M::None, M::Continue, M::None,
                                M::None, M::Restart, M::None, M::Continue};
  EXPECT_EQ(Merging(table), expected);
}

TEST_F(TableNormalizationTest, GridBeforeAndAfterSharedByAllRowsAreRemoved) {
  TdxTable& table = MakeTable(3, 1);
  const int32_t before[] = {2, 3, 2};
  for (int32_t i = 0; i < 3; ++i) {
    TdxTableRowProperties& row = table.Rows().GetItem(i)->Properties();
    row.SetGridBefore(before[i]);
    row.SetGridAfter(1);
    row.WidthBefore().SetType(W::ModelUnits);
    row.WidthBefore().SetValue(500);
  }
  // The smallest grid before, 2, is taken off the rows, leaving 0, 3 - 2 = 1 and 0, and the same
  // call drops the shared grid after. Rows left with no grid before have their width before set to
  // Nil; row 1 keeps its type.
  table.NormalizeRowsGridBefore(true);
  std::vector<int32_t> gridBefore;
  std::vector<W> widthBefore;
  table.ForEachRow([&](TdxTableRow& ARow) {
    gridBefore.push_back(ARow.Properties().GetGridBefore());
    widthBefore.push_back(ARow.Properties().WidthBefore().GetType());
    EXPECT_EQ(ARow.Properties().GetGridAfter(), 0);
  });
  EXPECT_EQ(gridBefore, (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(widthBefore, (std::vector<W>{W::Nil, W::ModelUnits, W::Nil}));
}

TEST_F(TableNormalizationTest, SpansAreRealignedToTheTablesGridAndUndoTakesThemBack) {
  TdxTable& table = MakeTable(1, 1);
  Cell(table, 0, 0).SetColumnSpan(2);
  table.NormalizeCellColumnSpans();
  EXPECT_EQ(Cell(table, 0, 0).GetColumnSpan(), 1);
  // The normalization is a history step of its own, so one undo brings back the span of 2 and not
  // the span before SetColumnSpan.
  Model.History()->Undo();
  EXPECT_EQ(Cell(table, 0, 0).GetColumnSpan(), 2);
}

}  // namespace

namespace {

TEST_F(TableNormalizationTest, AParagraphFramedUnlikeTheFirstGivesEveryParagraphTheDefaultFrame) {
  TdxTable& table = MakeTable(2, 2);
  EXPECT_FALSE(table.IsDifferentParagraphFramesInTable());
  table.EnsureTableHasSameFrameProperties();
  EXPECT_FALSE(table.IsContainsFrame());
  // The last paragraph does not count.
  auto paragraph = [&](int32_t AIndex) -> TdxSimpleParagraph& {
    return static_cast<TdxSimpleParagraph&>(*Story().GetParagraphs()->GetItem(AIndex));
  };
  paragraph(3).SetDefaultFrameProperties();
  EXPECT_FALSE(table.IsDifferentParagraphFramesInTable());
  // Paragraph 0 has no frame at this point, so a framed paragraph 1 is a difference that counts,
  // unlike the frame on paragraph 3.
  paragraph(1).SetDefaultFrameProperties();
  paragraph(1).GetFrameProperties()->SetWidth(1000);
  ASSERT_TRUE(table.IsDifferentParagraphFramesInTable());
  table.EnsureTableHasSameFrameProperties();
  EXPECT_TRUE(table.IsContainsFrame());
  for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(paragraph(i).HasFrameProperties()) << i;
}

}  // namespace
