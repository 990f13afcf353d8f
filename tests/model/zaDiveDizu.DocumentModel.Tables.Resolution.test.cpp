/*
 * Checks which value a cell, row or table ends up with when several sources could supply it: its
 * own properties, row exceptions, the table, the table style with its conditional parts, and
 * parent styles. A test makes a table and, where styles matter, adds a style with chosen parts,
 * assigns it and sets the look that switches parts on. Sources get different values, so the value
 * read back tells which one won. Tests then often add a stronger source to the same table, so the
 * order of their steps matters.
 */
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "TestSimpleModelFixture.h"
#include "TestTablesDocumentModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmo::test;

namespace {

using T = TdxConditionalType;
using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;
using Look = TzaDiveDizuTableLookType;
using S = TdxBorderLineStyle;

class TableResolutionTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  TdxTable& MakeTable(int32_t ARowCount, int32_t ACellCount) {
    InUpdate([&] {
      while (Story().GetParagraphCount() < ARowCount * ACellCount + 1) Story().InsertParagraph(0);
    });
    return *Story().ConvertParagraphsToTable(0, ARowCount, ACellCount);
  }
  // A new style derived from AParent (the root style when none) with the parts given.
  TdxTableStyle& AddStyle(std::initializer_list<T> AParts, TdxTableStyle* AParent = nullptr) {
    TdxTableStyleCollection& styles = *Model.GetTableStyles();
    // The letter follows the current number of styles, so styles added one after another get
    // different names.
    auto style = std::make_unique<TdxTableStyle>(&Model, u"Style " + std::u16string(1, char16_t(u'A' + styles.Count())),
                                                 AParent ? AParent : styles.GetItem(0));
    for (const T part : AParts)
      style->ConditionalStyleProperties().AddStyle(std::make_unique<TdxTableConditionalStyle>(*style, part));
    // The reference is taken before the pointer is moved from; the move hands over ownership and
    // leaves the style object at its address.
    TdxTableStyle& result = *style;
    styles.AddNewStyle(std::move(style));
    return result;
  }
  // The table refers to its style by index, so AStyle must already be in the model's collection.
  // The reset follows the change so that the checks do not read types cached for the previous
  // style.
  void UseStyle(TdxTable& ATable, TdxTableStyle& AStyle) {
    ATable.SetStyleIndex(Model.GetTableStyles()->IndexOf(&AStyle));
    TdxTableConditionalFormattingController::ResetTableCachedProperties(ATable);
  }
  void SetLook(TdxTable& ATable, std::initializer_list<Look> ALook, int32_t ARowBandSize = 1) {
    ATable.Properties().SetTableLook(TzaDiveDizuTableLookTypes(ALook));
    ATable.Properties().SetTableStyleRowBandSize(ARowBandSize);
    TdxTableConditionalFormattingController::ResetTableCachedProperties(ATable);
  }
  std::vector<R> RowTypes(const TdxTable& ATable) {
    std::vector<R> result;
    for (int32_t i = 0; i < ATable.Rows().Count(); ++i) result.push_back(ATable.GetRowTypeByIndex(i));
    return result;
  }
  static TdxTableCell& Cell(const TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  static void SetBorder(TdxBorderBase& ABorder, S AStyle, int32_t AWidth) {
    ABorder.SetStyle(AStyle);
    ABorder.SetWidth(AWidth);
  }
};

TEST_F(TableResolutionTest, RowTypesFollowTheFirstRowPartAndTheBandSize) {
  TdxTable& table = MakeTable(5, 1);
  UseStyle(table, AddStyle({T::FirstRow, T::OddRowBanding}));
  struct TCase {
    int32_t BandSize;
    std::vector<R> Expected;
  };
  // Bands are counted from the row after the first row. With size 2, rows 1 and 2 give (1 - 1) / 2
  // = (2 - 1) / 2 = 0, an odd band, and rows 3 and 4 give 1, an even band. The style has no even
  // band part, yet the row type is still reported.
  const TCase cases[] = {
      {1, {R::FirstRow, R::OddRowBand, R::EvenRowBand, R::OddRowBand, R::EvenRowBand}},
      {2, {R::FirstRow, R::OddRowBand, R::OddRowBand, R::EvenRowBand, R::EvenRowBand}},
  };
  for (const TCase& c : cases) {
    SetLook(table, {Look::ApplyFirstRow}, c.BandSize);
    EXPECT_EQ(RowTypes(table), c.Expected) << c.BandSize;
  }
  SetLook(table, {Look::ApplyFirstRow, Look::DoNotApplyRowBanding});
  EXPECT_EQ(RowTypes(table), (std::vector<R>{R::FirstRow, R::Normal, R::Normal, R::Normal, R::Normal}));
}

TEST_F(TableResolutionTest, WithoutAFirstRowPartRowZeroIsABandAndABandSizeOfZeroCountsAsOne) {
  TdxTable& table = MakeTable(3, 1);
  UseStyle(table, AddStyle({T::LastRow}));
  // The look asks for a first row the style has no part for, so banding starts at row 0. The
  // style's last row part stays unused because the look does not ask for it, and row 2 is a band
  // as well.
  SetLook(table, {Look::ApplyFirstRow}, 0);
  EXPECT_EQ(table.GetTableStyleRowBandSize(), 1);
  EXPECT_EQ(RowTypes(table), (std::vector<R>{R::OddRowBand, R::EvenRowBand, R::OddRowBand}));
}

TEST_F(TableResolutionTest, AOneRowTableWithBothPartsIsTheFirstRowAndTheLastColumnCountsCells) {
  TdxTable& table = MakeTable(1, 2);
  // The row now covers 1 + 3 = 4 grid columns but has two cells, so index 1 is the last column
  // when cells are counted.
  Cell(table, 0, 1).SetColumnSpan(3);
  UseStyle(table, AddStyle({T::FirstRow, T::LastRow, T::FirstColumn, T::LastColumn}));
  SetLook(table, {Look::ApplyFirstRow, Look::ApplyLastRow, Look::ApplyFirstColumn, Look::ApplyLastColumn});
  EXPECT_EQ(table.GetRowTypeByIndex(0), R::FirstRow);
  EXPECT_EQ(table.GetColumnTypeByIndex(0, 0), C::FirstColumn);
  EXPECT_EQ(table.GetColumnTypeByIndex(0, 1), C::LastColumn);
}

TEST_F(TableResolutionTest, ATopLeftCellGetsTheCornerTheFirstRowTheFirstColumnAndTheWholeTable) {
  TdxTable& table = MakeTable(3, 3);
  UseStyle(table, AddStyle({T::TopLeftCell, T::TopRightCell, T::FirstRow, T::LastRow, T::FirstColumn,
                            T::OddRowBanding, T::OddColumnBanding, T::WholeTable}));
  // The style also has parts for the other corner, the last row and banding. The mask is compared
  // as a whole, so the test fails if one of them reaches this cell.
  SetLook(table, {Look::ApplyFirstRow, Look::ApplyFirstColumn});
  EXPECT_EQ(Cell(table, 0, 0).GetCellConditionalFormattingMasks(), 0x1A04);
}

TEST_F(TableResolutionTest, APartTheStyleLacksComesFromTheParentBeforeTheStylesLowerParts) {
  TdxTable& table = MakeTable(2, 1);
  TdxTableStyle& parent = AddStyle({T::FirstRow});
  TdxTableStyle& child = AddStyle({T::WholeTable}, &parent);
  parent.ConditionalStyleProperties().GetItem(T::FirstRow)->TableCellProperties().SetBackgroundColor(0xFFFF0000);
  child.ConditionalStyleProperties().GetItem(T::WholeTable)->TableCellProperties().SetBackgroundColor(0xFF0000FF);
  // The first row part is looked for in the child and then in the parent before the child's whole
  // table part is tried, so row 0 shows the parent's colour. Row 1 is no first row and takes the
  // child's.
  UseStyle(table, child);
  SetLook(table, {Look::ApplyFirstRow});
  EXPECT_EQ(Cell(table, 0, 0).GetBackgroundColor(), 0xFFFF0000u);
  EXPECT_EQ(Cell(table, 1, 0).GetBackgroundColor(), 0xFF0000FFu);
  // The cell's own value comes first.
  Cell(table, 0, 0).Properties().SetBackgroundColor(0xFF00FF00);
  EXPECT_EQ(Cell(table, 0, 0).GetBackgroundColor(), 0xFF00FF00u);
}

TEST_F(TableResolutionTest, SolidShadingShowsTheForegroundColourAndAnEmptyColourTheTables) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableCell& cell = Cell(table, 0, 0);
  table.Properties().SetBackgroundColor(0xFF101010);
  EXPECT_EQ(cell.GetActualBackgroundColor(), 0xFF101010u);
  cell.Properties().SetBackgroundColor(0xFF202020);
  // The foreground colour has no effect until the shading is Solid, hence the check before and
  // after that change.
  cell.Properties().SetForegroundColor(0xFF303030);
  EXPECT_EQ(cell.GetActualBackgroundColor(), 0xFF202020u);
  cell.Properties().SetShading(TdxShadingPattern::Solid);
  EXPECT_EQ(cell.GetActualBackgroundColor(), 0xFF303030u);
}

TEST_F(TableResolutionTest, InnerBordersComeFromTheInsideBordersAndSpacedCellsAreAllInner) {
  TdxTable& table = MakeTable(2, 2);
  TdxTableBorders& borders = table.Properties().Borders();
  // The four borders get different styles, so the style read from a cell shows which border it
  // came from.
  SetBorder(borders.GetLeftBorder(), S::Single, 10);
  SetBorder(borders.GetTopBorder(), S::Dotted, 10);
  SetBorder(borders.GetInsideVerticalBorder(), S::Double, 20);
  SetBorder(borders.GetInsideHorizontalBorder(), S::Dashed, 30);
  EXPECT_EQ(Cell(table, 0, 0).GetActualLeftCellBorder().GetStyle(), S::Single);
  EXPECT_EQ(Cell(table, 0, 1).GetActualLeftCellBorder().GetStyle(), S::Double);
  EXPECT_EQ(Cell(table, 0, 1).GetActualTopCellBorder().GetStyle(), S::Dotted);
  EXPECT_EQ(Cell(table, 1, 1).GetActualTopCellBorder().GetStyle(), S::Dashed);
  // The row's exceptions come before the table for that row.
  TdxTableProperties& exceptions = table.Rows().GetItem(1)->TablePropertiesException();
  SetBorder(exceptions.Borders().GetInsideHorizontalBorder(), S::Triple, 5);
  EXPECT_EQ(Cell(table, 1, 1).GetActualTopCellBorder().GetStyle(), S::Triple);

  // With spacing between the cells, even the corner cell takes the inside borders: its left edge
  // changes from Single to Double and its top from Dotted to Dashed.
  table.Properties().CellSpacing().SetType(TdxWidthUnitType::ModelUnits);
  table.Properties().CellSpacing().SetValue(20);
  EXPECT_EQ(Cell(table, 0, 0).GetActualLeftCellBorder().GetStyle(), S::Double);
  EXPECT_EQ(Cell(table, 0, 0).GetActualTopCellBorder().GetStyle(), S::Dashed);
  // The cell's own border wins.
  SetBorder(Cell(table, 0, 0).Properties().Borders().GetLeftBorder(), S::Wave, 10);
  EXPECT_EQ(Cell(table, 0, 0).GetActualLeftCellBorder().GetStyle(), S::Wave);
}

TEST_F(TableResolutionTest, ANestedTableAvoidingDoubleBordersShowsNoLineAtItsParentCellsEdges) {
  MakeTable(1, 1);
  TdxTable& outer = *Story().GetTables().GetTable(0);
  // The outer cell grows to paragraphs 0 and 1, so that paragraph 0 can become the nested table
  // while paragraph 1 still closes the cell.
  Story().ChangeCellEndParagraphIndex(Cell(outer, 0, 0), 1);
  TdxTable& nested = *Story().ConvertParagraphsToTable(0, 1, 1);
  ASSERT_EQ(nested.ParentCell(), &Cell(outer, 0, 0));
  SetBorder(nested.Properties().Borders().GetTopBorder(), S::Single, 10);
  SetBorder(nested.Properties().Borders().GetBottomBorder(), S::Single, 10);
  TdxTableCell& cell = Cell(nested, 0, 0);
  EXPECT_EQ(cell.GetActualTopCellBorder().GetStyle(), S::Single);
  // The borders set above stay in the properties; the flag changes what is resolved. The nested
  // table has one row, so its cell meets both the top and the bottom edge of the parent cell.
  nested.Properties().SetAvoidDoubleBorders(true);
  EXPECT_TRUE(cell.ShouldReturnEmptyTopCellBorder());
  EXPECT_TRUE(cell.ShouldReturnEmptyBottomCellBorder());
  EXPECT_EQ(cell.GetActualTopCellBorder().GetStyle(), S::None);
  EXPECT_EQ(cell.GetActualBottomCellBorder().GetStyle(), S::None);
  EXPECT_EQ(cell.GetActualBottomCellBorder().GetWidth(), 0);
  // A top-level table has no parent edge.
  outer.Properties().SetAvoidDoubleBorders(true);
  EXPECT_FALSE(Cell(outer, 0, 0).ShouldReturnEmptyTopCellBorder());
}

TEST_F(TableResolutionTest, MarginsSpacingAndWidthsResolveThroughTheirSources) {
  TdxTable& table = MakeTable(1, 2);
  TdxTableCell& cell = Cell(table, 0, 0);
  // The root table style's 108 left margin, until the row exceptions and the cell set one.
  EXPECT_EQ(cell.GetActualLeftMargin().GetValue(), 108);
  TdxTableProperties& exceptions = table.Rows().GetItem(0)->TablePropertiesException();
  exceptions.CellMargins().Left().SetType(TdxWidthUnitType::ModelUnits);
  exceptions.CellMargins().Left().SetValue(50);
  EXPECT_EQ(cell.GetActualLeftMargin().GetValue(), 50);
  EXPECT_EQ(table.Rows().GetItem(0)->GetLeftCellMarginConsiderExceptions().GetValue(), 50);
  cell.Properties().CellMargins().Left().SetType(TdxWidthUnitType::ModelUnits);
  cell.Properties().CellMargins().Left().SetValue(30);
  EXPECT_EQ(cell.GetActualLeftMargin().GetValue(), 30);

  const TdxTableRow& row = *table.Rows().GetItem(0);
  // Setting a value is enough for a source to count, without a type. The row's own spacing of 25
  // then goes before the 15 from its exceptions.
  exceptions.CellSpacing().SetValue(15);
  EXPECT_EQ(row.GetCellSpacing().GetValue(), 15);
  row.Properties().CellSpacing().SetValue(25);
  EXPECT_EQ(row.GetCellSpacing().GetValue(), 25);

  table.Properties().PreferredWidth().SetType(TdxWidthUnitType::ModelUnits);
  // A preferred width that has a type but no value yet resolves to Nil; once 3000 is set, type and
  // value come through together.
  EXPECT_EQ(table.GetActualPreferredWidth().GetType(), TdxWidthUnitType::Nil);
  table.Properties().PreferredWidth().SetValue(3000);
  EXPECT_TRUE(table.GetActualPreferredWidth().Equals(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 3000)));
}

}  // namespace
