/*
 * Places table cells on a grid whose column widths are already known, then works out cell, text
 * and row edges. PrepareGridCellBounds gives cells their row, column and row span;
 * PrepareCellsBounds then turns these into horizontal positions, aligns the rows and writes the
 * resulting columns into the layout properties. The cell and text bounds are asked for only after
 * both. The last test covers the separate record of table breaks and unlimited heights.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableGridLayout.h"

#include "model/TestSimpleModelFixture.h"
#include "model/TestTablesDocumentModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmo::test;

namespace {

// Layout units are twips, so model and layout values are the same numbers. Every cell
// has zero margins and no borders unless a test sets them.
class TableGridLayoutTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  TableGridLayoutTest() { Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip); }

  TdxTable& MakeTable(int32_t ARowCount, int32_t ACellCount) {
    // One paragraph for each cell and one to stay behind the table.
    InUpdate([&] {
      while (Story().GetParagraphCount() < ARowCount * ACellCount + 1) Story().InsertParagraph(0);
    });
    TdxTable& table = *Story().ConvertParagraphsToTable(0, ARowCount, ACellCount);
    for (int32_t r = 0; r < ARowCount; ++r)
      for (int32_t c = 0; c < ACellCount; ++c) {
        TdxCellMargins& margins = Cell(table, r, c).Properties().CellMargins();
        for (TdxMarginUnitBase* margin : {&margins.Left(), &margins.Right(), &margins.Top(), &margins.Bottom()})
          SetUnit(*margin, 0);
      }
    // The grid is filled in by hand with columns 1000 wide, so the tests do not depend on the
    // width calculation.
    FGrid.Columns().assign(static_cast<size_t>(ACellCount), TdxTableGridColumn());
    for (TdxTableGridColumn& column : FGrid.Columns()) column.FWidth = 1000;
    return table;
  }
  static TdxTableCell& Cell(const TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  static void SetUnit(TdxWidthUnit& AUnit, int32_t AValue) {
    // The type is set along with the value, because a bare number does not say that it is in model
    // units.
    AUnit.SetType(TdxWidthUnitType::ModelUnits);
    AUnit.SetValue(AValue);
  }
  static void SetBorder(TdxBorderBase& ABorder, int32_t AWidth) {
    ABorder.SetStyle(TdxBorderLineStyle::Single);
    ABorder.SetWidth(AWidth);
  }
  static std::vector<int32_t> Lefts(const TdxTableGridLayout& ALayout, const TdxTableRow& ARow) {
    std::vector<int32_t> result;
    for (int32_t c = 0; c < ARow.Cells().Count(); ++c)
      result.push_back(ALayout.GetGridBounds(*ARow.Cells().GetItem(c)).Bounds.Left);
    return result;
  }

  // Belongs to the fixture, so it outlives the layouts that the tests build on it.
  TdxTableGrid FGrid;
};

TEST_F(TableGridLayoutTest, AVerticalMergeSpansTheRowsItsContinuationCellsFill) {
  TdxTable& table = MakeTable(3, 2);
  Cell(table, 0, 0).SetVerticalMerging(TdxMergingState::Restart);
  Cell(table, 1, 0).SetVerticalMerging(TdxMergingState::Continue);
  Cell(table, 2, 0).SetVerticalMerging(TdxMergingState::Continue);
  Cell(table, 1, 1).SetVerticalMerging(TdxMergingState::Restart);
  TdxTableGridLayout layout(table, FGrid);
  layout.PrepareGridCellBounds();
  struct TCase {
    int32_t Row, Cell, RowSpan, ColumnIndex;
  };
  // A continuation cell has row span 0, as the cell that starts the merge takes its rows. Cell 1
  // of row 1 also starts a merge, but nothing below continues it, so it spans just itself.
  for (const TCase& c : {TCase{0, 0, 3, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}) {
    const TdxLayoutGridRectangle& bounds = layout.GetGridBounds(Cell(table, c.Row, c.Cell));
    EXPECT_EQ(bounds.RowSpan, c.RowSpan) << c.Row << "," << c.Cell;
    EXPECT_EQ(bounds.ColumnIndex, c.ColumnIndex) << c.Row << "," << c.Cell;
    EXPECT_EQ(bounds.RowIndex, c.Row) << c.Row << "," << c.Cell;
  }
}

TEST_F(TableGridLayoutTest, ACentredRowMovesToTheMiddleButNotLeftOfTheColumnInTheSimpleView) {
  TdxTable& table = MakeTable(1, 3);
  table.Rows().First()->Properties().SetTableRowAlignment(TzaDiveDizuTableRowAlignment::Center);
  TdxTableGridLayout layout(table, FGrid);
  layout.PrepareGridCellBounds();
  // The row is 3000 wide, which leaves 2000 free, and centring moves it by half of that.
  layout.SetMaxTableWidth(5000);
  const TdxTableGridPositions positions = layout.PrepareCellsBounds(0, false);
  EXPECT_EQ(layout.TableRight(), 3000);
  // Initial holds the grid lines before any row is moved, one more than there are columns.
  EXPECT_EQ(positions.Initial, (std::vector<int32_t>{0, 1000, 2000, 3000}));
  EXPECT_EQ(positions.Aligned, (std::vector<int32_t>{1000, 2000, 3000, 4000}));
  EXPECT_EQ(Lefts(layout, *table.Rows().First()), (std::vector<int32_t>{1000, 2000, 3000}));
  // The only row reaches from the first aligned position to the last, so no grid column is skipped
  // on either side.
  EXPECT_EQ(table.Rows().First()->LayoutProperties().FGridBefore, 0);
  EXPECT_EQ(table.Rows().First()->LayoutProperties().FGridAfter, 0);

  // Wider than the granted width: shifted left by half the excess, except in the simple view.
  layout.SetMaxTableWidth(2000);
  // (2000 - 3000) / 2.
  EXPECT_EQ(layout.GetRowOffset(*table.Rows().First(), false), -500);
  EXPECT_EQ(layout.GetRowOffset(*table.Rows().First(), true), 0);
  // The first pass left the cells at their places for the wider table, so the bounds are built
  // anew before the second.
  layout.PrepareGridCellBounds();
  EXPECT_EQ(layout.PrepareCellsBounds(0, true).Aligned, (std::vector<int32_t>{0, 1000, 2000, 3000}));
}

TEST_F(TableGridLayoutTest, RowsOfDifferentOffsetsShareOneSortedListOfPositions) {
  TdxTable& table = MakeTable(2, 2);
  table.Rows().GetItem(1)->Properties().SetTableRowAlignment(TzaDiveDizuTableRowAlignment::Right);
  TdxTableGridLayout layout(table, FGrid);
  layout.PrepareGridCellBounds();
  layout.SetMaxTableWidth(2500);
  const TdxTableGridPositions positions = layout.PrepareCellsBounds(100, false);
  // The given left edge of 100 is part of the positions.
  EXPECT_EQ(positions.Initial, (std::vector<int32_t>{100, 1100, 2100}));
  // Row 1 moves right by 2500 - 2100.
  EXPECT_EQ(positions.Aligned, (std::vector<int32_t>{100, 500, 1100, 1500, 2100, 2500}));
  // Row 0 ends at 2100, one position before the last.
  EXPECT_EQ(table.Rows().GetItem(0)->LayoutProperties().FGridAfter, 1);
  // Row 1 begins at 500, the second position.
  EXPECT_EQ(table.Rows().GetItem(1)->LayoutProperties().FGridBefore, 1);
  // The cell runs from 500 to 1500 and the other row's line at 1100 cuts it, so it covers two grid
  // columns.
  EXPECT_EQ(Cell(table, 1, 0).LayoutProperties().FColumnSpan, 2);
}

TEST_F(TableGridLayoutTest, WithCellSpacingOuterEdgesMoveInBySpacingAndHalfTheBorderInnerOnesByHalfThat) {
  TdxTable& table = MakeTable(1, 3);
  SetUnit(table.Rows().First()->Properties().CellSpacing(), 30);
  for (int32_t c = 0; c < 3; ++c) {
    SetBorder(Cell(table, 0, c).Properties().Borders().GetLeftBorder(), 20);
    SetBorder(Cell(table, 0, c).Properties().Borders().GetRightBorder(), 20);
  }
  TdxTableGridLayout layout(table, FGrid);
  layout.PrepareGridCellBounds();
  layout.PrepareCellsBounds(0, false);
  // Twice the spacing plus half the border: 70 at the outer edges, 35 at the inner ones.
  struct TCase {
    int32_t Cell, Left, Width;
  };
  // Cell 0 runs from 70 to 1000 - 35, which is 895 wide. The middle one loses 35 on both sides,
  // 1000 - 70, and the last one mirrors the first.
  for (const TCase& c : {TCase{0, 70, 895}, {1, 1035, 930}, {2, 2035, 895}}) {
    const TdxRect bounds = layout.GetCellBounds(Cell(table, 0, c.Cell), 500);
    EXPECT_EQ(bounds.Left, c.Left) << c.Cell;
    EXPECT_EQ(bounds.Width(), c.Width) << c.Cell;
    EXPECT_EQ(bounds.Top, 500) << c.Cell;
  }
  // The spacing set on the row counts for one cell's side, so the gap between two cells is twice
  // the 30.
  EXPECT_EQ(TdxTableGridLayout::GetActualCellSpacing(*table.Rows().First()), 60);
}

TEST_F(TableGridLayoutTest, TheTextAreaKeepsTheLargerOfMarginAndHalfBorderOnEachSide) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableCell& cell = Cell(table, 0, 0);
  SetUnit(cell.Properties().CellMargins().Left(), 100);
  SetUnit(cell.Properties().CellMargins().Right(), 50);
  SetUnit(cell.Properties().CellMargins().Top(), 40);
  SetBorder(cell.Properties().Borders().GetLeftBorder(), 300);
  SetBorder(cell.Properties().Borders().GetTopBorder(), 15);
  TdxTableGridLayout layout(table, FGrid);
  layout.PrepareGridCellBounds();
  layout.PrepareCellsBounds(0, false);
  const TdxRect cellBounds = layout.GetCellBounds(cell, 1000);
  // The cell begins above the text at 1000 by the whole top border and the top margin, 15 + 40.
  EXPECT_EQ(cellBounds.Top, 1000 - 55);
  const TdxRect text = layout.GetTextBounds(cell, cellBounds);
  // Half of the 300 wide border is more than the margin of 100, so the border decides.
  EXPECT_EQ(text.Left, 150);
  // The right side has no border and keeps its margin of 50.
  EXPECT_EQ(text.Width(), 1000 - 150 - 50);
  // Counted from the top of the cell, which leads back to the text position of 1000.
  EXPECT_EQ(text.Top, 55);
  // Half the left border reaches past the margin: the table moves left by it only.
  EXPECT_EQ(layout.CalculateTableActualLeftRelativeOffset(false), -150);
  // With the flag set the same distance comes out as a move to the right.
  EXPECT_EQ(layout.CalculateTableActualLeftRelativeOffset(true), 150);
}

TEST_F(TableGridLayoutTest, AnExactRowIsItsHeightWhateverItsTextAndAMinimumRowOnlyGrows) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableCell& cell = Cell(table, 0, 0);
  SetUnit(cell.Properties().CellMargins().Bottom(), 10);
  struct TCase {
    TdxHeightUnitType Type;
    int32_t TextBottom, Bottom;
    bool Exact;
  };
  // The row begins at 100, so a height of 720 ends at 820. Text ends are compared with the bottom
  // margin of 10 added: 2000 becomes 2010 and pushes the minimum row down, while 200 becomes 210,
  // which only the automatic row uses.
  const TCase cases[] = {
      {TdxHeightUnitType::Exact, 200, 820, true},     {TdxHeightUnitType::Exact, 5000, 820, true},
      {TdxHeightUnitType::Minimum, 200, 820, false},  {TdxHeightUnitType::Minimum, 2000, 2010, false},
      {TdxHeightUnitType::Auto, 200, 210, false},
  };
  TdxTableGridLayout layout(table, FGrid);
  layout.PrepareGridCellBounds();
  for (const TCase& c : cases) {
    TdxRowHeight& height = table.Rows().First()->Properties().Height();
    height.SetType(c.Type);
    height.SetValue(720);
    // Reset for each case, so that the answer for an exact row cannot pass for that of the next
    // one.
    bool exact = false;
    EXPECT_EQ(layout.CalculateCellBottom(cell, 100, c.TextBottom, exact), c.Bottom)
        << static_cast<int>(c.Type) << " " << c.TextBottom;
    EXPECT_EQ(exact, c.Exact);
  }
}

TEST_F(TableGridLayoutTest, ABreakForAnEarlierPieceDropsTheLaterOnesAndInfinityHeightsAreKeptPerPiece) {
  TdxTableBreaks breaks;
  const TdxTable* table = &MakeTable(1, 1);
  breaks.AddTableBreak(*table, 0, 500);
  breaks.AddTableBreak(*table, 2, 800);
  // Formatting has gone back to piece 1, so the break recorded for piece 2 no longer holds; the
  // one for piece 0 stays.
  breaks.AddTableBreak(*table, 1, 600);
  // Starts at a value no answer has, which shows that the bottom is written even when there is no
  // break.
  int32_t bottom = -1;
  EXPECT_EQ(breaks.GetTableBreak(*table, 2, bottom), TdxTableBreakType::NoBreak);
  EXPECT_EQ(bottom, 0);
  EXPECT_EQ(breaks.GetTableBreak(*table, 1, bottom), TdxTableBreakType::NextPage);
  EXPECT_EQ(bottom, 600);
  EXPECT_EQ(breaks.GetTableBreak(*table, 0, bottom), TdxTableBreakType::NextPage);
  EXPECT_EQ(bottom, 500);

  int32_t anchor = -1;
  EXPECT_FALSE(breaks.IsInfinityHeight(0, anchor));
  // Keeps the anchor 3 for piece 0; these entries are stored apart from the table breaks, but both
  // are cleared together.
  breaks.AddInfinityTableBreak(0, 3);
  EXPECT_TRUE(breaks.IsInfinityHeight(0, anchor));
  EXPECT_EQ(anchor, 3);
  breaks.RemoveAllTableBreaks();
  EXPECT_FALSE(breaks.IsInfinityHeight(0, anchor));
  EXPECT_EQ(breaks.GetTableBreak(*table, 0, bottom), TdxTableBreakType::NoBreak);
}

}  // namespace
