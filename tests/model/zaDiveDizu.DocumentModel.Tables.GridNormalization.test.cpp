/*
 * Checks how a table's column grid, spans, vertical merges and trailing widths are brought back
 * into line after a cell is inserted or split. Each test makes a table from paragraphs, builds a
 * list of grid columns by hand, gives both to a helper and checks the outcome. The split helper
 * works on the caller's column list in place, so the list is read again afterwards. Tests that
 * make several tables undo every step between cases, since each table starts at paragraph 0.
 */
#include "model/zaDiveDizu.DocumentModel.Tables.GridNormalization.h"

#include "TestTablesSnapshot.h"
#include "TestTablesStoryFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

std::vector<TdxTableGridColumn> Columns(std::initializer_list<int32_t> AWidths) {
  std::vector<TdxTableGridColumn> result;
  for (const int32_t width : AWidths) result.push_back({width, 0, 0, 0, 0, false});
  return result;
}

std::vector<int32_t> Widths(const std::vector<TdxTableGridColumn>& AColumns) {
  std::vector<int32_t> result;
  for (const TdxTableGridColumn& column : AColumns) result.push_back(column.FWidth);
  return result;
}

class GridNormalizationTest : public TTablesStoryTest {
protected:
  // Undoing every step takes the table away again, for the next case.
  TdxTable& MakeTable(int32_t ARows, int32_t ACells) {
    // One paragraph more than the cells need is requested: a 2 by 2 table asks for 5.
    MakeParagraphs(ARows * ACells + 1);
    return *Story().ConvertParagraphsToTable(0, ARows, ACells);
  }
  void UndoAll() {
    while (History().GetCanUndo()) History().Undo();
    // A fatal assertion that fails here leaves this helper only, not the calling test, whose loop
    // would go on.
    ASSERT_EQ(Tables().GetCount(), 0);
  }
};

TEST_F(GridNormalizationTest, APositionNearABoundaryIsThatBoundaryOnlyWithTheDelta) {
  TdxTable& table = MakeTable(1, 2);
  std::vector<TdxTableGridColumn> grid = Columns({1000, 1000});
  struct TCase {
    bool UseDelta;
    int32_t Distance;
    int32_t Column;
    bool IsExactly;
  };
  // The boundaries are at 1000 and 2000, and an exact hit names the column that ends there. 500
  // lies inside column 0. 2001 is past the last boundary and gives -1, since the delta does not
  // reach beyond the end of the grid.
  const TCase cases[] = {
      {true, 1003, 0, true},    // 3 right of the boundary at 1000, tolerance 4
      {false, 1003, 1, false},  // a new boundary inside the second column
      {true, 1000, 0, true},   {false, 1000, 0, true},  {true, 500, 0, false},
      {true, 2000, 1, true},   {true, 2001, -1, false}, {true, 3, 0, false},  // no column before the first
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Distance);
    const TdxNormalizeTableGridAfterInsertCellHelper helper(table, c.UseDelta, grid, {});
    const TdxColumnIndexParameters result = helper.CalculateColumnIndexParameters(c.Distance);
    EXPECT_EQ(result.ColumnIndex, c.Column);
    EXPECT_EQ(result.IsExactly, c.IsExactly);
  }
}

// A cell of 1000 in one column split into two adds the boundary at 500; the other
// row's cell over that column covers one more column.
TEST_F(GridNormalizationTest, SplittingAddsBoundariesAndWidensTheOtherRows) {
  struct TCase {
    const char* Name;
    std::initializer_list<int32_t> Grid;
    int32_t Parts;
    std::vector<int32_t> NewGrid;
    std::vector<int32_t> OtherRowSpans;  // then its grid after
  };
  // In the first case 1000 / 2 puts a boundary at 500, so the first row's first cell spans 2. In
  // the second 900 / 3 gives boundaries at 300 and 600, which the grid already has, so nothing
  // changes.
  const TCase cases[] = {
      {"1000 into 2", {1000, 1000}, 2, {500, 500, 1000}, {2, 1, 0}},
      {"900 over three columns into 3", {300, 300, 300}, 3, {300, 300, 300}, {1, 1, 1, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TdxTable& table = MakeTable(2, static_cast<int32_t>(c.Grid.size()));
    // The part count also selects the wide second row, so a further case with 3 parts would get it
    // too.
    if (c.Parts == 3) {
      // The second row is one cell over the three columns.
      InUpdate([&] {
        TdxTableRow& row = *table.Rows().GetItem(1);
        row.Cells().GetItem(0)->SetColumnSpan(3);
      });
    }
    std::vector<TdxTableGridColumn> grid = Columns(c.Grid);
    // The split cell is in the second row, which makes the first row the one to be widened.
    TdxTableCell& pattern = *table.Rows().GetItem(1)->Cells().GetItem(0);
    InUpdate([&] {
      TdxNormalizeTableGridAfterSplitCellHelper helper(table, true, grid, c.Parts, {&pattern});
      helper.NormalizeColumnSpans();
    });
    EXPECT_EQ(Widths(grid), c.NewGrid);
    EXPECT_EQ(RowSpans(table)[0], c.OtherRowSpans);
    UndoAll();
  }
}

// The middle cell of a three-row vertical merge is cut out: neither neighbour keeps a
// partner.
TEST_F(GridNormalizationTest, CuttingAMergeLeavesNoSingleMergedCell) {
  struct TCase {
    const char* Name;
    std::vector<TdxMergingState> Before;
    int32_t Row;
    std::vector<const char*> After;
  };
  using M = TdxMergingState;
  // What is left on either side of the cut is judged by its length: a single cell becomes none,
  // and a longer rest below begins with a new restart. In the last case row 0 is left alone, while
  // rows 2 and 3 form a new merge.
  const TCase cases[] = {
      {"middle of three", {M::Restart, M::Continue, M::Continue}, 1, {"none", "none", "none"}},
      {"first of three", {M::Restart, M::Continue, M::Continue}, 0, {"none", "restart", "continue"}},
      {"first of two", {M::Restart, M::Continue, M::None}, 0, {"none", "none", "none"}},
      {"last of three", {M::Restart, M::Continue, M::Continue}, 2, {"restart", "continue", "none"}},
      {"second of four",
       {M::Restart, M::Continue, M::Continue, M::Continue},
       1,
       {"none", "none", "restart", "continue"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int32_t rows = static_cast<int32_t>(c.Before.size());
    TdxTable& table = MakeTable(rows, 2);
    InUpdate([&] {
      for (int32_t r = 0; r < rows; ++r) table.Rows().GetItem(r)->Cells().GetItem(1)->SetVerticalMerging(c.Before[r]);
    });
    std::vector<TdxTableGridColumn> grid = Columns({1000, 1000});
    TdxTableCell& left = *table.Rows().GetItem(c.Row)->Cells().GetItem(0);
    InUpdate(
        [&] { TdxNormalizeTableGridAfterInsertCellHelper(table, true, grid, {&left}).NormalizeVerticalMerging(left); });
    std::vector<const char*> after;
    for (int32_t r = 0; r < rows; ++r)
      after.push_back(MergingName(table.Rows().GetItem(r)->Cells().GetItem(1)->GetVerticalMerging()));
    // Compared as strings, because comparing const char pointers would compare addresses.
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.end()),
              std::vector<std::string>(c.After.begin(), c.After.end()));
    UndoAll();
  }
}

// The rows with a grid after get the width up to the widest row, in the first cell's unit.
TEST_F(GridNormalizationTest, WidthAfterFillsUpToTheWidestRow) {
  TdxTable& table = MakeTable(2, 2);
  InUpdate([&] {
    table.ForEachCell([](TdxTableCell& ACell) {
      ACell.Properties().PreferredWidth().SetType(TdxWidthUnitType::ModelUnits);
      ACell.Properties().PreferredWidth().SetValue(1000);
    });
    table.Rows().GetItem(1)->Cells().GetItem(1)->Properties().PreferredWidth().SetValue(400);
    // The rows are 2000 and 1400 wide, so the second lacks 600. The first has no grid after, so
    // its preset width of 30 must go back to Nil and lose its use bit.
    table.Rows().GetItem(1)->Properties().SetGridAfter(1);
    table.Rows().GetItem(0)->Properties().WidthAfter().SetType(TdxWidthUnitType::ModelUnits);
    table.Rows().GetItem(0)->Properties().WidthAfter().SetValue(30);
  });
  std::vector<TdxTableGridColumn> grid = Columns({1000, 1000});
  InUpdate([&] { TdxNormalizeTableGridAfterInsertCellHelper(table, true, grid, {}).NormalizeWidthAfter(table); });
  const TdxWidthAfter& first = table.Rows().GetItem(0)->Properties().WidthAfter();
  EXPECT_EQ(first.GetType(), TdxWidthUnitType::Nil);
  EXPECT_EQ(first.GetValue(), 0);
  EXPECT_EQ(table.Rows().GetItem(0)->Properties().GetUseValue() & TdxTableRowPropertiesOptions::MaskUseWidthAfter, 0);
  const TdxWidthAfter& second = table.Rows().GetItem(1)->Properties().WidthAfter();
  EXPECT_EQ(second.GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(second.GetValue(), 600);
}

}  // namespace
