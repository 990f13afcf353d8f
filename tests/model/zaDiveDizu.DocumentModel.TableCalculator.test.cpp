/*
 * Checks how preferred widths, spans and margins of table cells become the column widths of a
 * grid. The cells of all rows are cut into common intervals, percentages are turned into layout
 * widths, and columns are stretched or squeezed to the width the table may take. Some tests run a
 * whole table through this path, others feed one stage with intervals or columns made by hand.
 * Percentages count in fiftieths of a percent, so 5000 is the whole. The last tests cover a grid
 * cached on its table and columns derived from remembered widths.
 */
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include "TestSimpleModelFixture.h"
#include "TestTablesDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velmo::test;

namespace {

using I = TdxTableGridIntervalType;
using W = TdxWidthUnitType;

// Layout units are twips here, so model and layout widths are the same numbers.
class TableGridTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  TableGridTest() {
    Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
    FWidths = std::make_unique<TdxRtfTableWidthsCalculator>(Model.ToDocumentLayoutUnitConverter());
  }

  // Adds paragraphs until there is one for each cell and one more to stay behind the table, so a
  // table of 2 by 2 needs 5. The conversion starts at paragraph 0.
  TdxTable& MakeTable(int32_t ARowCount, int32_t ACellCount) {
    InUpdate([&] {
      while (Story().GetParagraphCount() < ARowCount * ACellCount + 1) Story().InsertParagraph(0);
    });
    return *Story().ConvertParagraphsToTable(0, ARowCount, ACellCount);
  }
  static TdxTableCell& Cell(const TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  static void SetWidth(TdxWidthUnit& AWidth, W AType, int32_t AValue) {
    AWidth.SetType(AType);
    AWidth.SetValue(AValue);
  }
  TdxRtfTableWidthsCalculator& Widths() { return *FWidths; }
  // The default maximum is the largest int32_t, so the table width is not limited unless a test
  // passes a smaller value, as the compression test does with 6000.
  TdxTableGridCalculator Calculator(int32_t AMaxTableWidth = 0x7FFFFFFF) {
    return TdxTableGridCalculator(*FWidths, false, false, AMaxTableWidth);
  }
  static std::vector<int32_t> ColumnWidths(const TdxTableGrid& AGrid) {
    std::vector<int32_t> result;
    for (const TdxTableGridColumn& column : AGrid.Columns()) result.push_back(column.FWidth);
    return result;
  }
  // The first value of each column is the width that ColumnWidths reads back, the second its
  // minimum.
  static TdxTableGrid Grid(std::initializer_list<TdxTableGridColumn> AColumns) {
    TdxTableGrid grid;
    grid.Columns().assign(AColumns);
    return grid;
  }

private:
  // Made after the layout unit is set: it keeps the model's converter.
  std::unique_ptr<TdxRtfTableWidthsCalculator> FWidths;
};

// Row 0 has cell ends at columns 1 and 3, row 1 at 2 and 3. Together they give the boundaries 1, 2
// and 3, so each cell of span 2 is split over two intervals.
TEST_F(TableGridTest, RowsOfSpansOnePlusTwoAndTwoPlusOneGiveThreeIntervalsOfOneColumn) {
  TdxTable& table = MakeTable(2, 2);
  Cell(table, 0, 1).SetColumnSpan(2);
  Cell(table, 1, 0).SetColumnSpan(2);
  const TdxTableGridIntervalList intervals = Calculator().CalculateGridIntervals(table, 10000);
  ASSERT_EQ(intervals.size(), 3u);
  for (const TdxTableGridInterval& interval : intervals) EXPECT_EQ(interval.FColSpan, 1);
}

// Over the first column lie 1500 and 2000 in the same unit, and the larger wins. Over the second,
// one cell asks for 2500 fiftieths and the other for nothing, so the percentage stands, still
// unconverted at this stage.
TEST_F(TableGridTest, IntervalsTakeTheirTypeFromTheWidthsOfTheCellsOverThem) {
  TdxTable& table = MakeTable(2, 2);
  SetWidth(Cell(table, 0, 0).Properties().PreferredWidth(), W::ModelUnits, 1500);
  SetWidth(Cell(table, 1, 0).Properties().PreferredWidth(), W::ModelUnits, 2000);
  SetWidth(Cell(table, 0, 1).Properties().PreferredWidth(), W::FiftiethsOfPercent, 2500);
  const TdxTableGridIntervalList intervals = Calculator().CalculateGridIntervals(table, 10000);
  const TdxTableGridIntervalList expected{{1, I::ModelUnit, 2000}, {1, I::PercentBased, 2500}};
  EXPECT_EQ(intervals, expected);
}

// ApplyPercentWidth rewrites the list in place. In the first case 2500 of 5000 fiftieths is half
// of the remaining 8000, so 4000 twice. When the percentages exceed 5000, the uncut total is the
// divisor: 5000 * 3000 / 6000 = 2500 and 5000 * 2000 / 6000 = 1666, which leaves the sum below the
// base.
TEST_F(TableGridTest, PercentWidthsBecomeLayoutWidthsOfTheBase) {
  struct TCase {
    TdxTableGridIntervalList Intervals;
    int32_t Base;
    std::vector<int32_t> Widths;
  };
  const TCase cases[] = {
      // Two halves of what 2000 leave of 10000.
      {{{1, I::ModelUnit, 2000}, {1, I::PercentBased, 2500}, {1, I::PercentBased, 2500}}, 10000, {2000, 4000, 4000}},
      // 120 %: the second interval is cut to 2000, the first keeps 3000.
      {{{1, I::PercentBased, 3000}, {1, I::PercentBased, 3000}}, 5000, {2500, 1666}},
      // Unset intervals share what the percentages leave.
      {{{1, I::PercentBased, 2500}, {1, I::NotSet, 0}, {1, I::NotSet, 0}}, 8000, {4000, 2000, 2000}},
  };
  for (const TCase& c : cases) {
    TdxTableGridIntervalList intervals = c.Intervals;
    TdxTableGridCalculator calculator = Calculator();
    calculator.ApplyPercentWidth(intervals, c.Base);
    std::vector<int32_t> widths;
    for (const TdxTableGridInterval& interval : intervals) {
      // Percent and unset intervals have to end as model units too, whatever type they came in
      // with.
      EXPECT_EQ(interval.FIntervalType, I::ModelUnit);
      widths.push_back(interval.FWidth);
    }
    EXPECT_EQ(widths, c.Widths) << c.Base;
  }
}

TEST_F(TableGridTest, PercentagesAboveAHundredAreCutAtFiveThousandFiftieths) {
  TdxTableGridIntervalList intervals{{1, I::PercentBased, 3000}, {1, I::PercentBased, 3000}, {1, I::PercentBased, 1000}};
  TdxTableGridCalculator calculator = Calculator();
  calculator.ApplyPercentWidth(intervals, 7000);
  // 3000, 2000 and 0 fiftieths of the uncut 7000: 3000, 2000 and at least 1.
  EXPECT_EQ(intervals[0].FWidth, 3000);
  EXPECT_EQ(intervals[1].FWidth, 2000);
  // Nothing is left of the 5000 for the third interval, yet a column never gets the width 0 here.
  EXPECT_EQ(intervals[2].FWidth, 1);
  EXPECT_TRUE(calculator.Flex());
}

// If percentages take 1250 of 5000, the fixed 3000 has to be the other three quarters: 3000 * 5000
// / 3750 = 4000. The last argument is the upper bound, which cuts the estimate to 3500 and 2000.
// Percentages of 5000 leave no share for the fixed column, so that division has no result and the
// whole 9000 is taken.
TEST_F(TableGridTest, AnAutomaticTableIsEstimatedFromItsFixedAndPercentWidths) {
  TdxTable& table = MakeTable(1, 2);
  TdxTableGridCalculator calculator = Calculator();
  const TdxTableGridIntervalList mixed{{1, I::PercentBased, 1250}, {1, I::ModelUnit, 3000}};
  EXPECT_EQ(calculator.CalculateEstimatedTableWidth(table, mixed, 10000), 4000);
  EXPECT_EQ(calculator.CalculateEstimatedTableWidth(table, mixed, 3500), 3500);
  const TdxTableGridIntervalList fixed{{1, I::ModelUnit, 3000}, {1, I::NotSet, 0}};
  EXPECT_EQ(calculator.CalculateEstimatedTableWidth(table, fixed, 2000), 2000);
  const TdxTableGridIntervalList full{{1, I::PercentBased, 5000}, {1, I::ModelUnit, 3000}};
  EXPECT_EQ(calculator.CalculateEstimatedTableWidth(table, full, 9000), 9000);
}

// The cells ask for 3000 each, less in total than the table's 9000. Both columns are alike and so
// end at the same 4500.
TEST_F(TableGridTest, AFixedTableIsWidenedToItsPreferredWidth) {
  TdxTable& table = MakeTable(2, 2);
  table.Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  SetWidth(table.Properties().PreferredWidth(), W::ModelUnits, 9000);
  table.ForEachCell([](TdxTableCell& ACell) { SetWidth(ACell.Properties().PreferredWidth(), W::ModelUnits, 3000); });
  const TdxTableGrid grid = Calculator().CalculateTableGrid(table, 10000);
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{4500, 4500}));
}

// Two widths of 4000 fit into the 10000 passed with the table but not into the 6000 the calculator
// was made with, and the smaller limit decides.
TEST_F(TableGridTest, AnAutofitTableWiderThanAllowedIsCompressedToTheMaximum) {
  TdxTable& table = MakeTable(1, 2);
  table.ForEachCell([](TdxTableCell& ACell) { SetWidth(ACell.Properties().PreferredWidth(), W::ModelUnits, 4000); });
  const TdxTableGrid grid = Calculator(6000).CalculateTableGrid(table, 10000);
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{3000, 3000}));
}

TEST_F(TableGridTest, ContentWidthsAreCappedAt32767WhileThePreferredWidthStillCounts) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableCell& cell = Cell(table, 0, 0);
  SetWidth(cell.Properties().PreferredWidth(), W::ModelUnits, 40000);
  const TdxWidthsInfo widths = Widths().CalculateCellWidths(cell, 10000, false);
  // The content widths are read from the cell's layout properties after the call. The cap also
  // holds for the minimum returned, while the maximum follows the preferred 40000.
  EXPECT_EQ(cell.LayoutProperties().FContentWidthsInfo, TdxWidthsContentInfo(32767, 32767));
  EXPECT_EQ(widths.MinWidth(), 32767);
  EXPECT_EQ(widths.MaxWidth(), 40000);
  EXPECT_EQ(widths.TotalHorizontalMargins(), 216);
}

// With a spacing of 10 the outer cells add three of them and the middle one two, which gives 246,
// 236 and 246. No text width enters the result for a fixed layout.
TEST_F(TableGridTest, FixedCellsCountMarginsAndThreeSpacingsAtTheRowsEdgesTwoInside) {
  TdxTable& table = MakeTable(1, 3);
  table.Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  SetWidth(table.Rows().GetItem(0)->Properties().CellSpacing(), W::ModelUnits, 10);
  std::vector<int32_t> widths;
  for (int32_t i = 0; i < 3; ++i) widths.push_back(Widths().CalculateCellWidths(Cell(table, 0, i), 10000, false).MinWidth());
  EXPECT_EQ(widths, (std::vector<int32_t>{216 + 30, 216 + 20, 216 + 30}));
}

// Without wrapping the content cannot get narrower than its full line, so the minimum rises to the
// maximum: 120 plus margins of 216 is 336.
TEST_F(TableGridTest, ACellThatDoesNotWrapHasEqualContentWidths) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableCell& cell = Cell(table, 0, 0);
  cell.Properties().SetNoWrap(true);
  const TdxWidthsInfo widths = Widths().CalculateCellWidths(cell, 10000, false);
  EXPECT_EQ(widths.MinWidth(), widths.MaxWidth());
  EXPECT_EQ(widths.MinWidth(), 120 + 216);
}

// No other row has a boundary inside the span, so nothing divides its two model columns.
TEST_F(TableGridTest, ASpanReachingPastTheGridIsRealignedToIt) {
  TdxTable& table = MakeTable(1, 1);
  Cell(table, 0, 0).SetColumnSpan(2);
  const TdxTableGrid grid = Calculator().CalculateTableGrid(table, 10000);
  // One interval of two model columns is one grid column; 120 per model column plus margins.
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{240 + 216}));
}

// Both columns stand 50 above their minimum of 100. Going from 300 to 250 takes the whole 50 from
// the second, and the first keeps its 150.
TEST_F(TableGridTest, CompressingWithAnEmptyPoolGivesWhatColumnsHaveAboveTheirMinimum) {
  TdxTableGrid grid = Grid({{150, 100, 100, 0, 0, false}, {150, 100, 100, 0, 0, false}});
  Calculator().CompressTableGridToPreferredWidth(grid, 300, 250);
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{150, 100}));
}

// Going from 150 to 300 leaves 150 to hand out. The first column takes all of it, 50 + 150 = 200,
// and the second stays at 100.
TEST_F(TableGridTest, EnlargingWithAnEmptyPoolGivesTheRestToTheColumn) {
  TdxTableGrid grid = Grid({{50, 0, 0, 0, 0, false}, {100, 100, 100, 100, 0, false}});
  Calculator().EnlargeTableGridToPreferredWidth(grid, 150, 300);
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{200, 100}));
}

// For 3000 only the first column has room above its minimum and gives the 1000. The second call
// goes on from that result: 1500 is less than the two minimums of 1000 together, so each shrinks
// to 1000 * 1500 / 2000 = 750.
TEST_F(TableGridTest, AFixedGridIsCompressedFirstToItsMinimumsThenProportionally) {
  TdxTableGrid grid = Grid({{3000, 1000, 0, 0, 0, false}, {1000, 1000, 0, 0, 0, false}});
  TdxAutofitTableLayoutCalculator::CompressTableGrid(grid, 0, 1, 3000);
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{2000, 1000}));
  TdxAutofitTableLayoutCalculator::CompressTableGrid(grid, 0, 1, 1500);
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{750, 750}));
}

}  // namespace

namespace {

// Caches every grid on its table, as the layout's widths calculator does.
class TCachingWidthsCalculator final : public TdxRtfTableWidthsCalculator {
public:
  using TdxRtfTableWidthsCalculator::TdxRtfTableWidthsCalculator;
  // Agrees to any reuse, so a grid built anew in the test below is due to the calculator's own
  // checks or to a dropped cache.
  bool CanUseCachedTableLayoutInfo(const TdxTableLayoutInfo&) const override { return true; }
  std::unique_ptr<TdxTableLayoutInfo> CreateTableLayoutInfo(const TdxTableGrid& AGrid, int32_t AMaxTableWidth,
                                                            int32_t APercentBaseWidth, bool ASimpleView,
                                                            bool AAllowTablesToExtendIntoMargins) override {
    // Counts the grids built. The constructor below takes the flags and the percent base in
    // another order than this method, and since int32_t and bool convert into each other, a mix-up
    // would still compile.
    ++Created;
    return std::make_unique<TdxTableLayoutInfo>(std::make_unique<TdxTableGrid>(AGrid), AMaxTableWidth,
                                                AAllowTablesToExtendIntoMargins, ASimpleView, APercentBaseWidth);
  }
  int Created = 0;
};

TEST_F(TableGridTest, ACachedGridIsReusedForTheSameParametersOnly) {
  TdxTable& table = MakeTable(1, 2);
  TCachingWidthsCalculator widths(Model.ToDocumentLayoutUnitConverter());
  TdxTableGridCalculator calculator(widths, false, false, 20000);
  const std::vector<int32_t> first = ColumnWidths(calculator.CalculateTableGrid(table, 10000));
  ASSERT_NE(table.CachedTableLayoutInfo(), nullptr);
  EXPECT_EQ(ColumnWidths(calculator.CalculateTableGrid(table, 10000)), first);
  EXPECT_EQ(widths.Created, 1);
  // Only the percent base differs from the call before, and that is enough for a new grid.
  calculator.CalculateTableGrid(table, 9000);
  EXPECT_EQ(widths.Created, 2);
  // A width change drops the cached grid: the next one is measured with the new width.
  SetWidth(Cell(table, 0, 0).Properties().PreferredWidth(), W::ModelUnits, 5000);
  EXPECT_EQ(table.CachedTableLayoutInfo(), nullptr);
  // The preferred 5000 plus margins of 216.
  EXPECT_EQ(ColumnWidths(calculator.CalculateTableGrid(table, 9000)).front(), 5216);
  EXPECT_EQ(widths.Created, 3);
}

// Row 0 has boundaries at 0, 1000 and 3000. Row 1 starts after 500 and has 500, 2000 and 3000.
// Sorted together without repeats they are 0, 500, 1000, 2000 and 3000, and the gaps are the
// columns 500, 500, 1000 and 1000.
TEST_F(TableGridTest, RememberedWidthsGiveAColumnBetweenEachTwoBoundaries) {
  TdxTable& table = MakeTable(2, 2);
  TdxTableWidthsContainer container;
  // The container is keyed by the addresses of rows and cells, so its entries mean something only
  // while those objects exist.
  container.FGridBeforeWidths[table.Rows().GetItem(1)] = 500;
  const int32_t widths[2][2] = {{1000, 2000}, {1500, 1000}};
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < 2; ++c) container.FCellWidths[&Cell(table, r, c)] = widths[r][c];
  TdxTableGrid grid;
  grid.Columns() = TdxTableColumnKnownWidthCalculator(table, container).GetTableGridColumns();
  EXPECT_EQ(ColumnWidths(grid), (std::vector<int32_t>{500, 500, 1000, 1000}));
  container.Clear();
  EXPECT_TRUE(container.FCellWidths.empty());
}

}  // namespace
