/*
 * Checks a document's style collections: the built-in styles, the lookup order, copying to another
 * document and deletion. A cell query goes through the conditional parts from the most specific to
 * the whole table, can continue in the parent, and returns the address of the properties that set
 * the value, or null. Copying reuses a target style of the same name, while deletion moves the
 * users of a style to index 0 and can be undone. Several tests change the built-in styles in
 * place, which works because each test gets a new fixture and model.
 */
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include "TestSimpleModelFixture.h"
#include "TestTablesDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using T = TdxConditionalType;
using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;
using TO = TdxTablePropertiesOptions;
using CO = TdxTableCellPropertiesOptions;

class TableStylesTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  TdxTableStyleCollection& TableStyles() { return *Model.GetTableStyles(); }
  TdxTableCellStyleCollection& CellStyles() { return *Model.GetTableCellStyles(); }
};

// Margins left and right 108, six single borders of width 10.
template <class TProperties>
void ExpectSimpleFormatting(const TProperties& AProperties) {
  EXPECT_EQ(AProperties.CellMargins().Left().GetValue(), 108);
  EXPECT_EQ(AProperties.CellMargins().Right().GetValue(), 108);
  EXPECT_EQ(AProperties.CellMargins().Left().GetType(), TdxWidthUnitType::ModelUnits);
  // The loop needs the sides to be numbered from 0 without gaps and InsideVertical to be the last;
  // a side added after it would go unchecked.
  for (int32_t side = 0; side <= static_cast<int32_t>(TdxTableBorderSide::InsideVertical); ++side) {
    const TdxBorderBase& border = AProperties.Borders().Border(static_cast<TdxTableBorderSide>(side));
    EXPECT_EQ(border.GetStyle(), TdxBorderLineStyle::Single) << side;
    EXPECT_EQ(border.GetWidth(), 10) << side;
  }
}

TEST_F(TableStylesTest, ADocumentStartsWithTheTwoBuiltInStylesOfEachKind) {
  ASSERT_EQ(TableStyles().Count(), 2);
  EXPECT_EQ(TableStyles().GetItem(0)->StyleName(), u"Normal Table");
  EXPECT_EQ(TableStyles().GetItem(1)->StyleName(), u"Table Simple 1");
  EXPECT_EQ(TableStyles().GetItem(1)->Parent(), TableStyles().GetItem(0));
  EXPECT_EQ(TableStyles().GetItem(0)->Parent(), nullptr);
  ASSERT_EQ(CellStyles().Count(), 2);
  EXPECT_EQ(CellStyles().GetItem(0)->StyleName(), u"Normal Table Cell");
  EXPECT_EQ(CellStyles().GetItem(1)->StyleName(), u"Table Cell Simple 1");
  EXPECT_EQ(CellStyles().GetItem(1)->Parent(), CellStyles().GetItem(0));
  EXPECT_EQ(TableStyles().GetItem(0)->GetType(), TdxStyleType::TableStyle);
  EXPECT_EQ(CellStyles().GetItem(0)->GetType(), TdxStyleType::TableCellStyle);
  EXPECT_EQ(TableStyles().GetTableSimpleStyle(), 1);
  // Creating the built-in styles must leave no undo step, or undoing in a new document could take
  // them away.
  EXPECT_EQ(Model.History()->GetCount(), 0);

  TdxTableProperties& simple = TableStyles().GetItem(1)->TableProperties();
  ExpectSimpleFormatting(simple);
  // The exact comparison also catches a stray bit: the low four give 0xF and the upper six
  // 0x7E000, together 0x7E00F. The cell style with the same formatting gives 0x3F0F0, so masks of
  // the two option types cannot be exchanged.
  EXPECT_EQ(simple.GetUseValue(), 0x1 | 0x2 | 0x4 | 0x8 | 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x20000 | 0x40000);
  TdxTableCellProperties& simpleCell = CellStyles().GetItem(1)->TableCellProperties();
  ExpectSimpleFormatting(simpleCell);
  EXPECT_EQ(simpleCell.GetUseValue(),
            0x10 | 0x20 | 0x40 | 0x80 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x20000);

  TdxTableProperties& normal = TableStyles().GetItem(0)->TableProperties();
  EXPECT_EQ(normal.GetUseValue(), 0x1 | 0x2 | 0x4 | 0x8);
  EXPECT_EQ(normal.CellMargins().Left().GetValue(), 108);
  EXPECT_EQ(normal.CellMargins().Top().GetValue(), 0);
  EXPECT_TRUE(CellStyles().GetItem(0)->HasTableCellProperties());
}

TEST_F(TableStylesTest, WithoutTheChangeDefaultFlagTheRootStylesSetNothing) {
  TdxTableStyleCollection styles(&Model, false);
  EXPECT_FALSE(styles.GetItem(0)->HasTableProperties());
  TdxTableCellStyleCollection cellStyles(&Model, false);
  EXPECT_FALSE(cellStyles.GetItem(0)->HasTableCellProperties());
}

TEST_F(TableStylesTest, TheSimpleStyleIsMissingWhileDeleted) {
  TableStyles().Delete(*TableStyles().GetItem(1));
  // A deleted style is not found, so the result is -1; after the undo it is 1 again, at its old
  // position.
  EXPECT_EQ(TableStyles().GetTableSimpleStyle(), -1);
  Model.History()->Undo();
  EXPECT_EQ(TableStyles().GetTableSimpleStyle(), 1);
}

// A top-left cell asks the corner, then the first row, then the first column, then
// the whole table; a part that exists without the value is passed over.
TEST_F(TableStylesTest, CellLookupsFollowThePartsPrecedence) {
  TdxTableStyle& style = *TableStyles().GetItem(1);
  TdxTableConditionalStyleProperties& parts = style.ConditionalStyleProperties();
  // The parts start without values. The steps below set no-wrap first in the first column and then
  // in the first row, so the answer moves up the order.
  for (const T type : {T::TopLeftCell, T::FirstRow, T::FirstColumn, T::WholeTable})
    parts.AddStyle(std::make_unique<TdxTableConditionalStyle>(style, type));
  // 0x1A04 is 0x1000, 0x800, 0x200 and 0x4, one bit for each of the four added parts. A part
  // counts as soon as it exists, even with no value set. A Normal cell is covered by the whole
  // table alone, which leaves 0x1000.
  EXPECT_EQ(style.GetConditionalPropertiesMask(R::FirstRow, C::FirstColumn), 0x1A04);
  EXPECT_EQ(style.GetConditionalPropertiesMask(R::Normal, C::Normal), 0x1000);

  InUpdate([&] { parts.GetItem(T::FirstColumn)->TableCellProperties().SetNoWrap(true); });
  TdxTableCellProperties* found = style.GetTableCellProperties(CO::MaskUseNoWrap, R::FirstRow, C::FirstColumn);
  EXPECT_EQ(found, &parts.GetItem(T::FirstColumn)->TableCellProperties());
  InUpdate([&] { parts.GetItem(T::FirstRow)->TableCellProperties().SetNoWrap(true); });
  EXPECT_EQ(style.GetTableCellProperties(CO::MaskUseNoWrap, R::FirstRow, C::FirstColumn),
            &parts.GetItem(T::FirstRow)->TableCellProperties());
  // The whole-table part shares the style's own cell properties.
  InUpdate([&] { style.TableCellProperties().SetFitText(true); });
  EXPECT_EQ(style.GetTableCellProperties(CO::MaskUseFitText, R::Normal, C::Normal), &style.TableCellProperties());
  EXPECT_EQ(style.GetTableCellProperties(CO::MaskUseNoWrap, R::Normal, C::Normal), nullptr);
  EXPECT_TRUE(style.HasRowStyle(R::FirstRow));
  EXPECT_FALSE(style.HasRowStyle(R::LastRow));
  EXPECT_TRUE(style.HasColumnStyle(C::FirstColumn));

  // A child without parts asks its parent's parts first.
  auto child = std::make_unique<TdxTableStyle>(&Model, u"Child", &style);
  EXPECT_EQ(child->GetTableCellProperties(CO::MaskUseNoWrap, R::FirstRow, C::LastColumn),
            &parts.GetItem(T::FirstRow)->TableCellProperties());
  // The mask tells of the style's own parts alone, although the lookup above does reach the
  // parent's.
  EXPECT_EQ(child->GetConditionalPropertiesMask(R::FirstRow, C::FirstColumn), 0);
  style.SetDeleted(true);
  EXPECT_THROW(style.GetTableCellProperties(CO::MaskUseNoWrap, R::Normal, C::Normal), EzaDiveDizuException);
  style.SetDeleted(false);
}

TEST_F(TableStylesTest, ABandPartGivesTheStyleABandSizeOfOneUnlessSet) {
  TdxTableStyle& style = *TableStyles().GetItem(0);
  style.ConditionalStyleProperties().AddStyle(std::make_unique<TdxTableConditionalStyle>(style, T::EvenRowBanding));
  EXPECT_EQ(style.TableProperties().GetTableStyleRowBandSize(), 1);
  EXPECT_TRUE(style.TableProperties().GetUse(TO::MaskUseTableStyleRowBandSize));
  // The size is set before the part is added, because adding fills in 1 only where no size is in
  // use; the 3 must survive.
  InUpdate([&] { style.TableProperties().SetTableStyleColBandSize(3); });
  style.ConditionalStyleProperties().AddStyle(std::make_unique<TdxTableConditionalStyle>(style, T::OddColumnBanding));
  EXPECT_EQ(style.TableProperties().GetTableStyleColBandSize(), 3);
}

TEST_F(TableStylesTest, CellStyleLookupsGoUpTheParentChain) {
  TdxTableCellStyle& simple = *CellStyles().GetItem(1);
  EXPECT_EQ(simple.GetTableCellProperties(CO::MaskUseLeftMargin), &simple.TableCellProperties());
  // No-wrap is set on the root alone and fit-text on neither style, which gives the two outcomes
  // below: the parent's address and null.
  InUpdate([&] { CellStyles().GetItem(0)->TableCellProperties().SetNoWrap(true); });
  EXPECT_EQ(simple.GetTableCellProperties(CO::MaskUseNoWrap), &CellStyles().GetItem(0)->TableCellProperties());
  EXPECT_EQ(simple.GetTableCellProperties(CO::MaskUseFitText), nullptr);
  simple.SetDeleted(true);
  EXPECT_THROW(simple.GetTableCellProperties(CO::MaskUseLeftMargin), EzaDiveDizuException);
  simple.SetDeleted(false);
}

TEST_F(TableStylesTest, CopyingReusesAStyleOfTheSameNameAndAddsParentsFirst) {
  TTestTablesDocumentModel target;
  TdxTableStyle& simple = *TableStyles().GetItem(1);
  // The target already has a style of this name at index 1, so that index comes back and nothing
  // is added.
  EXPECT_EQ(simple.Copy(target), 1);
  EXPECT_EQ(target.GetTableStyles()->Count(), 2);
  auto parent = std::make_unique<TdxTableStyle>(&Model, u"Parent", &simple);
  TdxTableStyle* parentStyle = parent.get();
  TableStyles().AddNewStyle(std::move(parent));
  auto child = std::make_unique<TdxTableStyle>(&Model, u"Child", parentStyle);
  // The missing parent is copied first and takes index 2, so the child gets 3. The parent links
  // then lead to the target's own styles, up to the built-in one that was reused.
  EXPECT_EQ(child->Copy(target), 3);
  EXPECT_EQ(target.GetTableStyles()->GetItem(2)->StyleName(), u"Parent");
  EXPECT_EQ(target.GetTableStyles()->GetItem(3)->Parent(), target.GetTableStyles()->GetItem(2));
  EXPECT_EQ(target.GetTableStyles()->GetItem(2)->Parent(), target.GetTableStyles()->GetItem(1));
}

TEST_F(TableStylesTest, DeletingAStyleMovesExactlyItsTablesAndCellsToTheDefaultStyle) {
  InUpdate([&] {
    for (int i = 0; i < 3; ++i) Story().InsertParagraph(0);
  });
  // The cells take three paragraphs: indices 0 and 1 for the first table, index 2 for the second.
  TdxTable& first = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTable& second = *Story().ConvertParagraphsToTable(2, 1, 1);
  first.SetStyleIndex(1);
  second.SetStyleIndex(1);
  TdxTableCell& styled = *first.GetFirstRow()->GetFirstCell();
  TdxTableCell& other = *first.GetFirstRow()->GetLastCell();
  styled.SetStyleIndex(1);
  auto extra = std::make_unique<TdxTableCellStyle>(&Model, u"Extra", CellStyles().GetItem(0));
  other.SetStyleIndex(CellStyles().AddNewStyle(std::move(extra)));

  // The cell using Extra keeps index 2: a deleted style holds its place in the collection, so the
  // indices after it do not shift.
  CellStyles().Delete(*CellStyles().GetItem(1));
  EXPECT_EQ(styled.StyleIndex(), 0);
  EXPECT_EQ(other.StyleIndex(), 2);
  TableStyles().Delete(*TableStyles().GetItem(1));
  EXPECT_EQ(first.StyleIndex(), 0);
  EXPECT_EQ(second.StyleIndex(), 0);
  // Undo runs in reverse order. The first one gives both tables their style index back, the second
  // does so for the cell, so each deletion must be a single history step that includes the moved
  // users.
  Model.History()->Undo();
  EXPECT_EQ(first.StyleIndex(), 1);
  EXPECT_EQ(second.StyleIndex(), 1);
  Model.History()->Undo();
  EXPECT_EQ(styled.StyleIndex(), 1);
}

}  // namespace
