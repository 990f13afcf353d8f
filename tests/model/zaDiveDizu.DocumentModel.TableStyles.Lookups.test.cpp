/*
 * Checks how a table or cell style finds the properties that apply to a cell at a given row and
 * column position. A plain lookup returns a pointer to the very object that sets the value, so
 * comparing addresses proves which level answered: a conditional part, the style itself or its
 * parent, with null when none sets it. The merged getters return a combined result instead, read
 * through Info and Options. Values are set inside an update of the model before the queries, and
 * two tests also copy a style to a second document.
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
using CU = TzaDiveDizuUsedCharacterFormattingOption;
using PU = TzaDiveDizuUsedParagraphFormattingOption;

class TableStyleLookupsTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  // The reference is taken before the move, because the pointer is empty afterwards. It stays
  // usable only while the collection keeps this same object, and the address comparisons in the
  // tests depend on that too.
  TdxTableStyle& AddStyle(const char16_t* AName, TdxTableStyle* AParent = nullptr) {
    auto style = std::make_unique<TdxTableStyle>(&Model, AName, AParent);
    TdxTableStyle& result = *style;
    Model.GetTableStyles()->AddNewStyle(std::move(style));
    return result;
  }
  TdxTableConditionalStyle& AddPart(TdxTableStyle& AStyle, T AType) {
    AStyle.ConditionalStyleProperties().AddStyle(std::make_unique<TdxTableConditionalStyle>(AStyle, AType));
    return *AStyle.ConditionalStyleProperties().GetItem(AType);
  }
  void SetBorder(TdxTableProperties& AProperties, TdxTableBorderSide ASide) {
    InUpdate([&] { AProperties.Borders().Border(ASide).SetStyle(TdxBorderLineStyle::Single); });
  }
};

// Off the table's edge a border across a row part (left, right) is asked as the
// inside one, while the row's own top and bottom stay outer; a corner part always
// answers for the outer border.
TEST_F(TableStyleLookupsTest, BorderLookupsAdaptTheMaskToWhereTheCellLies) {
  TdxTableStyle& style = AddStyle(u"Borders");
  TdxTableConditionalStyle& firstRow = AddPart(style, T::FirstRow);
  // Left itself stays unset here, so a query for the left border can succeed only by being turned
  // into the inside vertical one.
  SetBorder(firstRow.TableProperties(), TdxTableBorderSide::InsideVertical);
  SetBorder(firstRow.TableProperties(), TdxTableBorderSide::Top);

  bool isInside = false;
  EXPECT_EQ(style.GetTableProperties(TO::MaskUseLeftBorder, R::FirstRow, C::Normal, false, isInside),
            &firstRow.TableProperties());
  EXPECT_TRUE(isInside);
  EXPECT_EQ(style.GetTableProperties(TO::MaskUseTopBorder, R::FirstRow, C::Normal, false, isInside),
            &firstRow.TableProperties());
  EXPECT_FALSE(isInside);
  // On the edge the left border is asked as the outer one, which neither the part nor the style
  // sets, and this style has no parent to ask.
  EXPECT_EQ(style.GetTableProperties(TO::MaskUseLeftBorder, R::FirstRow, C::Normal, true, isInside), nullptr);
  EXPECT_FALSE(isInside);
  // A first-column part turns a top border into the inside horizontal one.
  TdxTableConditionalStyle& firstColumn = AddPart(style, T::FirstColumn);
  SetBorder(firstColumn.TableProperties(), TdxTableBorderSide::InsideHorizontal);
  EXPECT_EQ(style.GetTableProperties(TO::MaskUseBottomBorder, R::Normal, C::FirstColumn, false, isInside),
            &firstColumn.TableProperties());
  EXPECT_TRUE(isInside);

  TdxTableConditionalStyle& corner = AddPart(style, T::TopLeftCell);
  // The first-row part sets Top as well, so this answer also shows that the corner is asked before
  // the row.
  SetBorder(corner.TableProperties(), TdxTableBorderSide::Top);
  EXPECT_EQ(style.GetTableProperties(TO::MaskUseTopBorder, R::FirstRow, C::FirstColumn, false, isInside),
            &corner.TableProperties());
  EXPECT_FALSE(isInside);

  // Without a part that sets it: the style's own, then its parent's.
  TdxTableStyle& child = AddStyle(u"Child", &style);
  // The left margin is set on the parent itself and on none of its parts. Each side has its own
  // mask bit, so the query for the right margin still ends in null.
  InUpdate([&] { style.TableProperties().CellMargins().Left().SetValue(50); });
  EXPECT_EQ(child.GetTableProperties(TO::MaskUseLeftMargin, R::Normal, C::Normal), &style.TableProperties());
  EXPECT_EQ(child.GetTableProperties(TO::MaskUseRightMargin, R::Normal, C::Normal), nullptr);
}

TEST_F(TableStyleLookupsTest, ParagraphAndCharacterLookupsFollowTheParts) {
  TdxTableStyle& style = AddStyle(u"Text");
  TdxTableConditionalStyle& firstRow = AddPart(style, T::FirstRow);
  // Alignment gets different values in the part and in the style, so the result tells which of
  // them answered; bold is set in the part alone.
  InUpdate([&] {
    firstRow.ParagraphProperties().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
    style.ParagraphProperties().SetAlignment(TzaDiveDizuParagraphAlignment::Right);
    firstRow.CharacterProperties().SetFontBold(true);
  });
  EXPECT_EQ(style.GetParagraphProperties(PU::UseAlignment, R::FirstRow, C::Normal), &firstRow.ParagraphProperties());
  EXPECT_EQ(style.GetParagraphProperties(PU::UseAlignment, R::LastRow, C::Normal), &style.ParagraphProperties());
  // Neither a corner nor a first-column part exists, so the first-row part answers for this corner
  // cell.
  EXPECT_EQ(style.GetCharacterProperties(CU::UseFontBold, R::FirstRow, C::FirstColumn),
            &firstRow.CharacterProperties());
  EXPECT_EQ(style.GetCharacterProperties(CU::UseFontBold, R::Normal, C::Normal), nullptr);

  EXPECT_EQ(style.GetMergedParagraphProperties(R::FirstRow, C::Normal)->Info().GetAlignment(),
            TzaDiveDizuParagraphAlignment::Center);
  // Without a position no part enters the merge, so the style's own Right shows instead of the
  // row's Center.
  EXPECT_EQ(style.GetMergedParagraphProperties()->Info().GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
  EXPECT_TRUE(style.GetMergedCharacterProperties(R::FirstRow, C::Normal)->Info().GetFontBold());

  // A child has no parts: its merged characters take the parent's merged result, its
  // merged-with-defaults only its own and the document's.
  TdxTableStyle& child = AddStyle(u"Child", &style);
  EXPECT_TRUE(child.GetMergedCharacterProperties(R::FirstRow, C::Normal)->Info().GetFontBold());
  EXPECT_FALSE(child.GetMergedWithDefaultCharacterProperties(R::FirstRow, C::Normal)->Info().GetFontBold());
  // Parts of a type the child lacks are its parent's.
  EXPECT_EQ(child.GetMergedParagraphProperties(R::FirstRow, C::Normal)->Info().GetAlignment(),
            TzaDiveDizuParagraphAlignment::Center);
  // The flag alone makes a merged lookup throw, even for a Normal cell that the first-row part
  // does not cover.
  style.SetDeleted(true);
  EXPECT_THROW(style.GetMergedParagraphProperties(R::Normal, C::Normal), EzaDiveDizuException);
  style.SetDeleted(false);
}

TEST_F(TableStyleLookupsTest, ACopiedStyleKeepsTheTextFormattingOfItsParts) {
  TdxTableStyle& style = AddStyle(u"Parts");
  TdxTableConditionalStyle& firstRow = AddPart(style, T::FirstRow);
  InUpdate([&] {
    firstRow.ParagraphProperties().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
    firstRow.CharacterProperties().SetFontBold(true);
  });
  TTestTablesDocumentModel target;
  // Copy returns an index into the target's collection, so it must be resolved against the target
  // and not the source.
  TdxTableStyle& copy = *target.GetTableStyles()->GetItem(style.Copy(target));
  TdxTableConditionalStyle* part = copy.ConditionalStyleProperties().GetItem(T::FirstRow);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(part->CharacterProperties().GetFontBold());
}

TEST_F(TableStyleLookupsTest, MergedTablePropertiesTakeOwnThenParentThenTheDocumentsDefaults) {
  TdxTableStyle& style = AddStyle(u"Merged", Model.GetTableStyles()->GetItem(1));
  TdxTableConditionalStyle& lastRow = AddPart(style, T::LastRow);
  InUpdate([&] {
    lastRow.TableCellProperties().SetNoWrap(true);
    lastRow.TableRowProperties().SetCantSplit(true);
    Model.GetDefaultTableCellProperties().SetFitText(true);
  });
  const auto cell = style.GetMergedTableCellProperties(R::LastRow, C::Normal);
  EXPECT_TRUE(cell->Info().GeneralSettings().GetNoWrap());
  // No-wrap belongs to the last row alone, so for a Normal row its use bit must stay clear in the
  // merged options.
  EXPECT_FALSE(style.GetMergedTableCellProperties(R::Normal, C::Normal)->Options().GetVal(CO::MaskUseNoWrap));
  EXPECT_TRUE(style.GetMergedTableRowProperties(R::LastRow)->Options().GetVal(TdxTableRowPropertiesOptions::MaskUseCantSplit));
  const auto table = style.GetMergedTableProperties();
  EXPECT_TRUE(table->Options().GetVal(TO::MaskUseInsideVerticalBorder));  // from "Table Simple 1"
  EXPECT_EQ(table->Info().CellMargins().Left().GetValue(), 108);
  EXPECT_TRUE(style.GetMergedWithDefaultTableCellProperties()->Options().GetVal(CO::MaskUseFitText));

  EXPECT_FALSE(style.HasRowBandingStyleProperties());
  // Adding the part without setting a value is enough to change the answer. Rows and columns are
  // answered apart, so the column check stays false.
  AddPart(style, T::OddRowBanding);
  EXPECT_TRUE(style.HasRowBandingStyleProperties());
  EXPECT_FALSE(style.HasColumnBandingStyleProperties());
}

TEST_F(TableStyleLookupsTest, CellStylesAnswerFromThemselvesThenTheirParents) {
  TdxTableCellStyleCollection& styles = *Model.GetTableCellStyles();
  TdxTableCellStyle& simple = *styles.GetItem(1);
  InUpdate([&] { styles.GetItem(0)->CharacterProperties().SetFontBold(true); });
  EXPECT_EQ(simple.GetCharacterProperties(CU::UseFontBold, R::FirstRow, C::Normal),
            &styles.GetItem(0)->CharacterProperties());
  EXPECT_EQ(simple.GetCharacterProperties(CU::UseFontItalic, R::Normal, C::Normal), nullptr);
  EXPECT_TRUE(simple.GetMergedCharacterProperties(R::Normal, C::Normal)->Info().GetFontBold());
  // The variant with defaults merges the style's own values with the document's and leaves the
  // parent out, so the inherited bold is missing.
  EXPECT_FALSE(simple.GetMergedWithDefaultCharacterProperties(R::Normal, C::Normal)->Info().GetFontBold());
  EXPECT_TRUE(simple.GetMergedTableCellProperties()->Options().GetVal(CO::MaskUseTopBorder));

  // A copy carries its character formatting into the other document.
  TTestTablesDocumentModel target;
  auto own = std::make_unique<TdxTableCellStyle>(&Model, u"Own", &simple);
  InUpdate([&] { own->CharacterProperties().SetFontItalic(true); });
  const int32_t index = own->Copy(target);
  // The target already holds two built-in cell styles and the parent is found among them, so the
  // copy lands at index 2.
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(target.GetTableCellStyles()->GetItem(index)->CharacterProperties().GetFontItalic());
  EXPECT_EQ(target.GetTableCellStyles()->GetItem(index)->Parent(), target.GetTableCellStyles()->GetItem(1));
}

}  // namespace
