#include "layout/zaDiveDizu.LayoutEngine.BottomTextIndent.h"

#include "layout/TestTableViewInfos.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using S = TdxBorderLineStyle;

// Two rows of two cells: the first row's bottom borders are 30 and 12 (a double of 4)
// wide, the second row's top borders 20 and 40 with top margins 15 and 5 and its
// bottom borders 25 and 0.
class BottomTextIndentTest : public TTableViewInfosTest {
protected:
  BottomTextIndentTest() : Table(AddTable(2, 2)) {
    SetBorder(Borders(0, 0).GetBottomBorder(), S::Single, 30);
    SetBorder(Borders(0, 1).GetBottomBorder(), S::Double, 4);
    SetBorder(Borders(1, 0).GetTopBorder(), S::Single, 20);
    SetBorder(Borders(1, 1).GetTopBorder(), S::Single, 40);
    SetBorder(Borders(1, 0).GetBottomBorder(), S::Single, 25);
    SetBorder(Borders(1, 1).GetBottomBorder(), S::None, 0);
    SetTopMargin(Cell(1, 0), 15);
    SetTopMargin(Cell(1, 1), 5);
    SetTopMargin(Cell(0, 0), 0);
    SetTopMargin(Cell(0, 1), 0);
  }
  TdxTableCell& Cell(int32_t ARow, int32_t ACell) const { return *Table.Rows().GetItem(ARow)->Cells().GetItem(ACell); }
  TdxTableCellBorders& Borders(int32_t ARow, int32_t ACell) const { return Cell(ARow, ACell).Properties().Borders(); }
  void SetSpacing(int32_t AValue) {
    Table.ForEachRow([&](TdxTableRow& ARow) {
      ARow.Properties().CellSpacing().SetType(TdxWidthUnitType::ModelUnits);
      ARow.Properties().CellSpacing().SetValue(AValue);
    });
  }
  int32_t Indent(int32_t ASeparator, std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) {
    return TdxBottomTextIndentCalculatorBase::CreateCalculator(Model.ToDocumentLayoutUnitConverter(), Table, ASeparator)
        ->CalculateBottomTextIndent(ABorders);
  }

  TdxTable& Table;
};

TEST_F(BottomTextIndentTest, WithoutSpacingTheWidestBorderAndTheTopMarginBelowItCount) {
  std::unique_ptr<TdxHorizontalCellBordersInfoList> borders;
  // The first row's bottoms win the line: 30 + 15 beside the double's 12 + 5.
  EXPECT_EQ(Indent(1, borders), 45);
  ASSERT_NE(borders, nullptr);
  EXPECT_EQ(borders->size(), 2u);
  // Without bottoms above, the tops below win: 40 + 5 beside 20 + 15, then 10 + 5 beside it.
  SetBorder(Borders(0, 1).GetBottomBorder(), S::None, 0);
  SetBorder(Borders(0, 0).GetBottomBorder(), S::None, 0);
  EXPECT_EQ(Indent(1, borders), 45);
  SetBorder(Borders(1, 1).GetTopBorder(), S::Single, 10);
  EXPECT_EQ(Indent(1, borders), 35);
}

TEST_F(BottomTextIndentTest, UnderTheLastRowTheWidestBottomBorderCountsWithoutMargins) {
  std::unique_ptr<TdxHorizontalCellBordersInfoList> borders;
  EXPECT_EQ(Indent(2, borders), 25);
  ASSERT_NE(borders, nullptr);
  EXPECT_EQ(borders->size(), 2u);
}

TEST_F(BottomTextIndentTest, WithSpacingTheBordersOnBothSidesAndTheRowsSpacingAddUp) {
  SetSpacing(10);
  auto borders = std::make_unique<TdxHorizontalCellBordersInfoList>();
  // Bottom 30 above + (40 + 5) below + twice the spacing value.
  EXPECT_EQ(Indent(1, borders), 30 + 45 + 20);
  EXPECT_EQ(borders, nullptr);
  // Under the last row the table's bottom border (none here) stands for the row below.
  EXPECT_EQ(Indent(2, borders), 25 + 0 + 20);
}

}  // namespace
