/*
 * Checks the wrappers that expose table and cell formatting against the model properties beneath
 * them. Values go in through the API and are read from the model, or the reverse, so conversions,
 * enum mappings and use flags are seen from both sides. A property that is not set reads as
 * nullopt, and writing nullopt or calling Reset takes it back to that state. The fixture works on
 * a style of its own in place of a table, while the last test takes the document's defaults, which
 * refuse a reset.
 */
#include "api/zaDiveDizu.NativeTableProperties.h"

#include "api/zaDiveDizu.NativeProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "support/TestSupport.h"
#include "ApiTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmo::test {
namespace {

using TableMask = TdxTablePropertiesOptions;
using CellMask = TdxTableCellPropertiesOptions;

// The properties of a new table style, lengths in points.
class NativeTableProperties : public TApiTest {
protected:
  void SetUp() override {
    // Lengths given to the wrappers are in points, while the model keeps twips: 1 point is 20
    // model units.
    Document()->SetUnit(TzaDiveDizuDocumentUnit::Point);
    TdxTableStyleCollection& styles = *Model().GetTableStyles();
    // The collection takes ownership of the style, so FStyle is fetched back by the index
    // AddNewStyle returns and stays a plain pointer. Both wrappers refer to the properties of that
    // style, which ModelTable and ModelCell reach directly.
    FStyle = styles.GetItem(styles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), u"Grid")));
    FTable = MakeApiRef<IzaDiveDizuTablePropertiesBase>(
        new TdxNativeStyleTableProperties(*Document(), FStyle->TableProperties()));
    FCell = MakeApiRef<IzaDiveDizuTableCellPropertiesBase>(
        new TdxNativeStyleTableCellProperties(*Document(), FStyle->TableCellProperties()));
  }
  TdxTableProperties& ModelTable() { return FStyle->TableProperties(); }
  TdxTableCellProperties& ModelCell() { return FStyle->TableCellProperties(); }

  TdxTableStyle* FStyle = nullptr;
  TdxApiRef<IzaDiveDizuTablePropertiesBase> FTable;
  TdxApiRef<IzaDiveDizuTableCellPropertiesBase> FCell;
};

TEST_F(NativeTableProperties, TheApiFlagsMapToTheModelBitsTheTablesName) {
  struct TCase {
    TzaDiveDizuUsedTableFormattingOption Api;
    int32_t Model;
  };
  using U = TzaDiveDizuUsedTableFormattingOption;
  // UseBorders is a group: 0x7E000 is the sum of the six border bits 0x2000 to 0x40000. The model
  // bits have a gap, since 0x400 is followed here by 0x2000.
  const TCase cases[] = {{U::UseLeftPadding, 0x1},        {U::UsePreferredWidth, 0x100},
                         {U::UseTableStyleColBandSize, 0x200}, {U::UseTableStyleRowBandSize, 0x400},
                         {U::UseLeftBorder, 0x2000},      {U::UseInsideVerticalBorder, 0x40000},
                         {U::UseBackgroundColor, 0x80000}, {U::UseTableAlignment, 0x100000},
                         {U::UseBorders, 0x7E000}};
  for (const TCase& c : cases)
    EXPECT_EQ(TdxNativeProperties::ApiMaskToModelMask(TzaDiveDizuUsedTableFormattingOptions{c.Api}), c.Model)
        << static_cast<int>(c.Api);
  // The table is indexed by API bit, so an entry moved out of place fails here even if its mask is
  // right.
  for (size_t i = 0; i < std::size(TdxNativeProperties::TableMaskBits); ++i) {
    EXPECT_EQ(TdxNativeProperties::TableMaskBits[i].ApiBit, i);
    EXPECT_EQ(TdxNativeProperties::TableMaskBits[i].ModelMask & (0x800 | 0x1000), 0) << "never produced";
  }
  // For the first nine flags the API bit and the model bit agree, from 0x1 up to 0x100.
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(TdxNativeProperties::TableMaskBits[i].ModelMask, 1 << i) << i;
}

TEST_F(NativeTableProperties, TheCellFlagsMapToTheModelBitsTheTablesName) {
  // The position is the API bit and the value is the model mask. The model bits 0x2, 0x8, 0x100,
  // 0x400 and 0x800 are left out, so a plain shift would be wrong: API bit 1 is 0x4, not 0x2.
  const int32_t expected[] = {0x1,    0x4,    0x10,    0x20,    0x40,    0x80,    0x200,   0x1000,
                              0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000};
  ASSERT_EQ(std::size(TdxNativeProperties::CellMaskBits), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(TdxNativeProperties::CellMaskBits[i].ApiBit, i);
    EXPECT_EQ(TdxNativeProperties::CellMaskBits[i].ModelMask, expected[i]) << i;
  }
}

TEST_F(NativeTableProperties, ResetOfTheBordersFlagClearsAllSixBorderFlags) {
  ModelTable().ResetUse(0);
  FTable->GetTableBorders()->GetTop()->SetLineStyle(TzaDiveDizuTableBorderLineStyle::Single);
  FTable->GetTableBorders()->GetInsideVerticalBorder()->SetLineStyle(TzaDiveDizuTableBorderLineStyle::Double);
  // The layout is set as a control: its flag lies outside the border mask and must survive the
  // reset.
  FTable->SetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  ASSERT_TRUE(ModelTable().GetUse(TableMask::MaskUseTopBorder));
  FTable->Reset(TzaDiveDizuUsedTableFormattingOptions{TzaDiveDizuUsedTableFormattingOption::UseBorders});
  EXPECT_EQ(ModelTable().GetUseValue() & TdxNativeProperties::AllTableBorders, 0);
  EXPECT_EQ(FTable->GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed) << "other flags stay";
}

TEST_F(NativeTableProperties, APaddingIsRoundedToModelUnitsAndMakesTheMarginOneOfModelUnits) {
  // Auto is set first so that the change of type seen below can be put down to the API setter.
  ModelTable().CellMargins().Left().SetType(TdxWidthUnitType::Auto);
  ModelTable().CellSpacing().SetType(TdxWidthUnitType::Auto);
  FTable->SetLeftPadding(5.33f);
  FTable->SetTableCellSpacing(2.0f);
  EXPECT_EQ(ModelTable().CellMargins().Left().GetValue(), 107) << "106.6 twips";
  EXPECT_EQ(ModelTable().CellMargins().Left().GetType(), TdxWidthUnitType::ModelUnits);
  // The rounding shows on reading: 5.33 * 20 = 106.6 is kept as 107, and 107 / 20 = 5.35.
  EXPECT_EQ(FTable->GetLeftPadding(), 5.35f);
  EXPECT_EQ(ModelTable().CellSpacing().GetType(), TdxWidthUnitType::Auto) << "the spacing keeps its type";
  EXPECT_EQ(FTable->GetTableCellSpacing(), 2.0f);
  EXPECT_EQ(FTable->GetRightPadding(), std::nullopt);
  // Writing nullopt takes the padding back to unset, the state in which the untouched right
  // padding already reads.
  FTable->SetLeftPadding(std::nullopt);
  EXPECT_EQ(FTable->GetLeftPadding(), std::nullopt);
}

TEST_F(NativeTableProperties, AlignmentBackgroundAndBordersAreWrittenAndReadBack) {
  FTable->SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
  FTable->SetTableBackgroundColor(0xFF112233);
  EXPECT_EQ(FTable->GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_EQ(FTable->GetTableBackgroundColor(), 0xFF112233u);
  EXPECT_EQ(FTable->GetTableBorders(), FTable->GetTableBorders()) << "one borders object";
  // A side is also handed out as one object, so asking again gives the pointer already held.
  TdxApiRef<IzaDiveDizuTableBorder> left = FTable->GetTableBorders()->GetLeft();
  EXPECT_EQ(left, FTable->GetTableBorders()->GetLeft());
  left->SetLineColor(0xFF0000FF);
  left->SetLineThickness(1.5f);
  EXPECT_EQ(ModelTable().Borders().GetLeftBorder().GetWidth(), 30);
  EXPECT_EQ(left->GetLineThickness(), 1.5f);
  EXPECT_EQ(left->GetLineColor(), 0xFF0000FFu);
  left->SetLineThickness(0.33f);
  EXPECT_EQ(ModelTable().Borders().GetLeftBorder().GetWidth(), 7) << "6.6 twips to the nearest unit";
  EXPECT_EQ(left->GetLineThickness(), 0.35f);
}

TEST_F(NativeTableProperties, CellShadingBordersPaddingAndWrapAreWrittenAndReadBack) {
  FCell->SetCellBackgroundColor(0xFFCCDDEE);
  FCell->SetCellTopPadding(3.0f);
  FCell->SetNoWrap(true);
  TdxApiRef<IzaDiveDizuTableCellBorder> bottom = FCell->GetTableCellBorders()->GetBottom();
  bottom->SetLineStyle(TzaDiveDizuTableBorderLineStyle::Dashed);
  bottom->SetLineThickness(2.0f);
  EXPECT_EQ(FCell->GetCellBackgroundColor(), 0xFFCCDDEEu);
  EXPECT_EQ(ModelCell().GetBackgroundColor(), 0xFFCCDDEEu);
  EXPECT_EQ(FCell->GetCellTopPadding(), 3.0f);
  EXPECT_EQ(FCell->GetCellLeftPadding(), std::nullopt);
  EXPECT_EQ(FCell->GetNoWrap(), true);
  EXPECT_EQ(FCell->GetTableCellBorders(), FCell->GetTableCellBorders());
  EXPECT_EQ(FCell->GetTableCellBorders()->GetBottom()->GetLineStyle(), TzaDiveDizuTableBorderLineStyle::Dashed);
  EXPECT_EQ(ModelCell().Borders().GetBottomBorder().GetStyle(), TdxBorderLineStyle::Dashed);
  EXPECT_EQ(ModelCell().Borders().GetBottomBorder().GetWidth(), 40);
}

TEST_F(NativeTableProperties, VerticalAlignmentMapsTheModelsFourValuesToThree) {
  using M = TdxVerticalAlignment;
  using A = TzaDiveDizuTableCellVerticalAlignment;
  // Both has no counterpart in the API and reads as Top, so writing a read value back would turn
  // Both into Top.
  const std::pair<M, A> reads[] = {{M::Top, A::Top}, {M::Both, A::Top}, {M::Center, A::Center}, {M::Bottom, A::Bottom}};
  for (const auto& [model, api] : reads) {
    ModelCell().SetVerticalAlignment(model);
    EXPECT_EQ(FCell->GetVerticalAlignment(), api) << static_cast<int>(model);
  }
  const std::pair<A, M> writes[] = {{A::Top, M::Top}, {A::Center, M::Center}, {A::Bottom, M::Bottom}};
  for (const auto& [api, model] : writes) {
    FCell->SetVerticalAlignment(api);
    EXPECT_EQ(ModelCell().GetVerticalAlignment(), model) << static_cast<int>(api);
  }
}

TEST_F(NativeTableProperties, CellResetClearsTheMappedFlagsIncludingThePreferredWidth) {
  // Written on the model, where setting the value also raises the use flag, as the assertion below
  // confirms.
  ModelCell().PreferredWidth().SetValue(2000);
  FCell->SetNoWrap(true);
  FCell->SetCellBackgroundColor(0xFF000000);
  ASSERT_TRUE(ModelCell().GetUse(CellMask::MaskUsePreferredWidth));
  FCell->Reset(TzaDiveDizuUsedTableCellFormattingOptions{TzaDiveDizuUsedTableCellFormattingOption::UsePreferredWidth,
                                                         TzaDiveDizuUsedTableCellFormattingOption::UseNoWrap});
  EXPECT_FALSE(ModelCell().GetUse(CellMask::MaskUsePreferredWidth));
  EXPECT_EQ(FCell->GetNoWrap(), std::nullopt);
  // The colour was not in the set passed to Reset, so it stays until the call without arguments
  // clears all flags.
  EXPECT_EQ(FCell->GetCellBackgroundColor(), 0xFF000000u);
  FCell->Reset();
  EXPECT_EQ(ModelCell().GetUseValue(), 0);
}

TEST_F(NativeTableProperties, EachWriteIsAnUndoStepOfItsOwn) {
  const int32_t steps = Model().History()->CurrentIndex();
  FTable->SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  FCell->SetNoWrap(true);
  EXPECT_EQ(Model().History()->CurrentIndex(), steps + 2);
  // The latest step is the cell's NoWrap, so one undo clears it and leaves the table alignment
  // written before it.
  Model().History()->Undo();
  EXPECT_EQ(FCell->GetNoWrap(), std::nullopt);
  EXPECT_EQ(FTable->GetTableAlignment(), TzaDiveDizuTableRowAlignment::Right);
}

TEST_F(NativeTableProperties, TheDocumentDefaultsRefuseToBeReset) {
  TdxApiRef<IzaDiveDizuTablePropertiesBase> defaults =
      TdxNativeProperties::GetDefaultTableProperties(*Document(), Model().GetDefaultTableProperties());
  // Both ways to unset raise the same error: Reset for the whole object and nullopt for a single
  // property.
  EXPECT_EQ(MessageOf([&] { defaults->Reset(); }), u"Can not reset default style settings.");
  EXPECT_EQ(MessageOf([&] { defaults->SetTableLayout(std::nullopt); }), u"Can not reset default style settings.");
}

}  // namespace
}  // namespace velmo::test
