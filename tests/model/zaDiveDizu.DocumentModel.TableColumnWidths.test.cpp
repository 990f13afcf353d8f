#include "model/zaDiveDizu.DocumentModel.TableColumnWidths.h"

#include "TestTableStructureFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmo::test;

namespace {

using TableColumnWidthCalculatorTest = TTableStructureTest;

// Cells of an inch (1440 model units) with the default margins of 108 on each side, in
// layout units of 1/300 inch: 1656 * 300 / 1440 = 345. The narrower cell below shares
// its column with a wider one.
TEST_F(TableColumnWidthCalculatorTest, EveryCellAndGridBeforeGetsTheWidthOfItsColumns) {
  TdxTable& table = MakeTable(2, 2, 1440);
  InModelUpdate(Model(), [&] { Cell(1, 1).Properties().PreferredWidth().SetValue(720); });
  TdxTableColumnWidthCalculator calculator(table, Server);
  const TdxTableWidthsContainer widths = calculator.CalculateWidths();
  EXPECT_EQ(Server.Created, 1);
  std::vector<int32_t> cells;
  table.ForEachCell([&](TdxTableCell& ACell) { cells.push_back(widths.FCellWidths.at(&ACell)); });
  EXPECT_EQ(cells, (std::vector<int32_t>{345, 345, 345, 345}));
  EXPECT_EQ(widths.FGridBeforeWidths.at(table.GetFirstRow()), 0);
  std::vector<int32_t> columns;
  for (const TdxTableGridColumn& column : calculator.GetTableGridColumns()) columns.push_back(column.FWidth);
  EXPECT_EQ(columns, (std::vector<int32_t>{345, 345}));
}

}  // namespace
