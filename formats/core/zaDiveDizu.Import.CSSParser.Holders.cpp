/*
 * Holds the CSS values read for list levels, borders, tables, rows and images, and writes them to
 * the document model. A field is a used value: it knows whether it was set, so the Apply methods
 * can leave alone what the style sheet did not mention. MergeWith builds a new holder from two
 * others and changes neither, while CopyFrom overwrites the holder it is called on. Table
 * properties own a borders object, which owns one border object for each side, and merging,
 * copying and applying go down that chain.
 */
#include "formats/core/zaDiveDizu.Import.CSSParser.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

namespace {

// Stores AValue unless its amount is negative, which raises naming AName.
template <class T>
void SetNonNegative(TdxUsedValue<T>& ATarget, const T& AValue, const char16_t* AName) {
  // The check comes before Set, so a rejected amount leaves the target with its former value and
  // its former used state.
  if (AValue.GetValue() < 0) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue.GetValue());
  ATarget.Set(AValue);
}

// Lets the compiler deduce T from the two holders; ADefault is passed on only where a field needs
// something other than a value-initialised T.
template <class T>
TdxUsedValue<T> Merged(const TdxUsedValue<T>& AThis, const TdxUsedValue<T>& AOther, const T& ADefault = T()) {
  return AThis.MergedWith(AOther, ADefault);
}

// Writes type and value as a pair, since the number means nothing without its unit type.
void ApplyWidth(TdxWidthUnit& ATarget, const TdxWidthUnitInfo& AValue) {
  ATarget.SetType(AValue.GetType());
  ATarget.SetValue(AValue.GetValue());
}

}  // namespace

// ---- list levels ----

void TdxHtmlListLevelProperties::SetStart(int32_t AValue) {
  // Zero is accepted, as a list may start at 0; a negative start raises before FStart is touched.
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Start", AValue);
  FStart.Set(AValue);
}

std::unique_ptr<TdxHtmlListLevelProperties> TdxHtmlListLevelProperties::MergeWith(
    const TdxHtmlListLevelProperties& AOther) const {
  auto result = std::make_unique<TdxHtmlListLevelProperties>();
  // Start and format name their defaults explicitly; the other fields merge with an empty value of
  // their type.
  result->FStart = Merged(FStart, AOther.FStart, DefaultStart);
  result->FFormat = Merged(FFormat, AOther.FFormat, TzaDiveDizuNumberingFormat::Decimal);
  result->FLevelPositionIsOutside = Merged(FLevelPositionIsOutside, AOther.FLevelPositionIsOutside);
  result->FBulletFontName = Merged(FBulletFontName, AOther.FBulletFontName);
  return result;
}

// Writes only what was set, so the level keeps its own font, format and start otherwise. The
// outside position is not applied here.
void TdxHtmlListLevelProperties::ApplyPropertiesToListLevel(TdxAbstractListLevel& ALevel) const {
  if (UseBulletFontName()) ALevel.GetCharacterProperties().SetFontName(BulletFontName());
  if (UseFormat()) ALevel.GetListLevelProperties().SetFormat(Format());
  if (UseStart()) ALevel.GetListLevelProperties().SetStart(Start());
}

// ---- borders ----

std::unique_ptr<TdxHtmlBorderProperty> TdxHtmlBorderProperty::MergeWith(const TdxHtmlBorderProperty& AOther) const {
  auto result = std::make_unique<TdxHtmlBorderProperty>();
  result->FWidth = Merged(FWidth, AOther.FWidth);
  result->FColor = Merged(FColor, AOther.FColor);
  result->FLineStyle = Merged(FLineStyle, AOther.FLineStyle);
  return result;
}

// Writes width, colour and style independently, each only if set, so a rule that gives a colour
// alone leaves the border's width and style as they were.
void TdxHtmlBorderProperty::Apply(TdxBorderBase& ABorder) const {
  // Negative widths are clamped, so the model gets 0 and not, say, -3.
  if (UseWidth()) ABorder.SetWidth(std::max(Width(), 0));
  if (UseColor()) ABorder.SetColor(Color());
  // A width of zero or less wins over the line style: width 0 with a solid style ends as None,
  // while width 15 with the same style ends as solid. Without a width the style is applied as
  // given.
  if (UseWidth() && Width() <= 0) ABorder.SetStyle(TdxBorderLineStyle::None);
  else if (UseLineStyle()) ABorder.SetStyle(LineStyle());
}

TdxHtmlBordersProperties::TdxHtmlBordersProperties()
    : TdxHtmlBordersProperties(std::make_unique<TdxHtmlBorderProperty>(), std::make_unique<TdxHtmlBorderProperty>(),
                               std::make_unique<TdxHtmlBorderProperty>(), std::make_unique<TdxHtmlBorderProperty>()) {}

// Parameters come in the CSS order top, right, bottom, left, which differs from the order of the
// initialisers. All four have the same type, so the compiler does not notice swapped arguments.
// None may be null, as the other methods dereference them unchecked.
TdxHtmlBordersProperties::TdxHtmlBordersProperties(std::unique_ptr<TdxHtmlBorderProperty> ATop,
                                                   std::unique_ptr<TdxHtmlBorderProperty> ARight,
                                                   std::unique_ptr<TdxHtmlBorderProperty> ABottom,
                                                   std::unique_ptr<TdxHtmlBorderProperty> ALeft)
    : FTopBorder(std::move(ATop)), FLeftBorder(std::move(ALeft)), FBottomBorder(std::move(ABottom)),
      FRightBorder(std::move(ARight)) {}

bool TdxHtmlBordersProperties::IsDefaultProperties() const {
  return FTopBorder->IsDefaultProperties() && FLeftBorder->IsDefaultProperties() &&
         FBottomBorder->IsDefaultProperties() && FRightBorder->IsDefaultProperties();
}

// Copies into the existing side objects instead of replacing them, so references handed out by the
// border getters stay valid.
void TdxHtmlBordersProperties::CopyFrom(const TdxHtmlBordersProperties& AValue) {
  FTopBorder->CopyFrom(*AValue.FTopBorder);
  FLeftBorder->CopyFrom(*AValue.FLeftBorder);
  FBottomBorder->CopyFrom(*AValue.FBottomBorder);
  FRightBorder->CopyFrom(*AValue.FRightBorder);
}

std::unique_ptr<TdxHtmlBordersProperties> TdxHtmlBordersProperties::MergeWith(
    const TdxHtmlBordersProperties& AOther) const {
  // Arguments follow the constructor's order of top, right, bottom, left.
  return std::make_unique<TdxHtmlBordersProperties>(
      FTopBorder->MergeWith(*AOther.FTopBorder), FRightBorder->MergeWith(*AOther.FRightBorder),
      FBottomBorder->MergeWith(*AOther.FBottomBorder), FLeftBorder->MergeWith(*AOther.FLeftBorder));
}

// ---- tables ----

TdxHtmlTableProperties::TdxHtmlTableProperties() : FBordersProperties(std::make_unique<TdxHtmlBordersProperties>()) {}

void TdxHtmlTableProperties::SetWidth(const TdxWidthUnitInfo& AValue) { SetNonNegative(FWidth, AValue, u"Width"); }

void TdxHtmlTableProperties::SetCellMargins(const TdxWidthUnitInfo& AValue) {
  SetNonNegative(FCellMargins, AValue, u"CellMargins");
}

void TdxHtmlTableProperties::SetCellSpacing(const TdxWidthUnitInfo& AValue) {
  SetNonNegative(FCellSpacing, AValue, u"CellSpacing");
}

bool TdxHtmlTableProperties::IsDefaultProperties() const {
  return !UseWidth() && !UseCellMargins() && !UseCellSpacing() && !UseIndent() && !UseTableAlignment() &&
         !UseBorderCollapse() && FBordersProperties->IsDefaultProperties();
}

// The borders are copied by content because both tables own their border object; the remaining
// fields are plain assignments.
void TdxHtmlTableProperties::CopyFrom(const TdxHtmlTableProperties& AValue) {
  FWidth = AValue.FWidth;
  FCellMargins = AValue.FCellMargins;
  FCellSpacing = AValue.FCellSpacing;
  FIndent = AValue.FIndent;
  FBackgroundColor = AValue.FBackgroundColor;
  FBordersProperties->CopyFrom(*AValue.FBordersProperties);
  FTableAlignment = AValue.FTableAlignment;
  FBorderCollapse = AValue.FBorderCollapse;
  FSetInnerBorders = AValue.FSetInnerBorders;
}

std::unique_ptr<TdxHtmlTableProperties> TdxHtmlTableProperties::MergeWith(const TdxHtmlTableProperties& AOther) const {
  auto result = std::make_unique<TdxHtmlTableProperties>();
  result->FWidth = Merged(FWidth, AOther.FWidth);
  result->FCellMargins = Merged(FCellMargins, AOther.FCellMargins);
  result->FCellSpacing = Merged(FCellSpacing, AOther.FCellSpacing);
  result->FIndent = Merged(FIndent, AOther.FIndent);
  result->FBackgroundColor = Merged(FBackgroundColor, AOther.FBackgroundColor);
  // Replaces the empty borders made by the constructor with the merged object.
  result->FBordersProperties = FBordersProperties->MergeWith(*AOther.FBordersProperties);
  result->FTableAlignment = Merged(FTableAlignment, AOther.FTableAlignment, TzaDiveDizuTableRowAlignment::Left);
  result->FBorderCollapse = Merged(FBorderCollapse, AOther.FBorderCollapse);
  // This flag has no unset state, so it is on in the result if either side has it on.
  result->FSetInnerBorders = FSetInnerBorders || AOther.FSetInnerBorders;
  return result;
}

// Applies the table's own settings. The order matters for the borders: the inside borders are
// first filled from the outer ones and then cleared again unless inner borders were asked for.
void TdxHtmlTableProperties::ApplyPropertiesToTable(TdxTableProperties& AProperties) const {
  // Preferred width is written even when none was set, so a table without a CSS width becomes Auto
  // with 0 and does not keep what it had before.
  ApplyWidth(AProperties.PreferredWidth(), UseWidth() ? Width() : TdxWidthUnitInfo(TdxWidthUnitType::Auto, 0));
  if (UseCellMargins()) {
    const TdxCellMargins& margins = AProperties.CellMargins();
    // One CSS value serves all four sides, so a margin of 5 gives 5 at the top, left, right and
    // bottom.
    for (TdxMarginUnitBase* side : {&margins.Top(), &margins.Left(), &margins.Right(), &margins.Bottom()})
      ApplyWidth(*side, CellMargins());
  }
  // Collapsed borders leave no gap between cells, so spacing is dropped when collapse was set
  // explicitly. With the collapse mode unset, or set to another mode, the spacing is applied.
  if (UseCellSpacing() && !(UseBorderCollapse() && BorderCollapse() == TdxBorderCollapse::Collapse))
    ApplyWidth(AProperties.CellSpacing(), CellSpacing());
  TdxTableBorders& borders = AProperties.Borders();
  FBordersProperties->TopBorder().Apply(borders.GetTopBorder());
  FBordersProperties->LeftBorder().Apply(borders.GetLeftBorder());
  FBordersProperties->RightBorder().Apply(borders.GetRightBorder());
  FBordersProperties->BottomBorder().Apply(borders.GetBottomBorder());
  // Inner lines have no holder of their own: the vertical ones take the left border and the
  // horizontal ones the top border.
  FBordersProperties->LeftBorder().Apply(borders.GetInsideVerticalBorder());
  FBordersProperties->TopBorder().Apply(borders.GetInsideHorizontalBorder());
  if (UseBackgroundColor()) AProperties.SetBackgroundColor(BackgroundColor());
  // Has to follow the two calls above, which would otherwise bring width and style back. Only
  // width and style are cleared; a colour set above stays.
  if (!FSetInnerBorders) {
    for (TdxBorderBase* inside : {&borders.GetInsideVerticalBorder(), &borders.GetInsideHorizontalBorder()}) {
      inside->SetWidth(0);
      inside->SetStyle(TdxBorderLineStyle::None);
    }
  }
  if (UseTableAlignment()) AProperties.SetTableAlignment(TableAlignment());
  if (UseIndent()) ApplyWidth(AProperties.TableIndent(), Indent());
}

// Hands the table's background down to a cell. A table without a background leaves the cell's own
// colour untouched, so the call can be made for a cell that already has one.
void TdxHtmlTableProperties::ApplyBackgroundColorToCell(TdxTableCellProperties& ACellProperties) const {
  if (UseBackgroundColor()) ACellProperties.SetBackgroundColor(BackgroundColor());
}

// The same background as a text back colour, for content that takes character formatting instead
// of cell properties.
void TdxHtmlTableProperties::ApplyPropertiesToCharacter(TdxCharacterFormattingBase& ACharacterFormatting) const {
  if (UseBackgroundColor()) ACharacterFormatting.SetBackColor(BackgroundColor());
}

// ---- rows ----

void TdxHtmlTableRowProperties::SetHeight(const TdxHeightUnitInfo& AValue) {
  SetNonNegative(FHeight, AValue, u"Height");
}

std::unique_ptr<TdxHtmlTableRowProperties> TdxHtmlTableRowProperties::MergeWith(
    const TdxHtmlTableRowProperties& AOther) const {
  // Starts from an unset row, so each field below comes from the two sources alone.
  auto result = std::make_unique<TdxHtmlTableRowProperties>();
  result->FHeight = Merged(FHeight, AOther.FHeight);
  result->FBackgroundColor = Merged(FBackgroundColor, AOther.FBackgroundColor);
  result->FVerticalAlignment = Merged(FVerticalAlignment, AOther.FVerticalAlignment);
  return result;
}

// The height is the one setting that goes to the row itself; background and vertical alignment
// reach the document through the cells, by the two methods below.
void TdxHtmlTableRowProperties::ApplyPropertiesToRow(TdxTableRowProperties& ARowProperties) const {
  if (!UseHeight()) return;
  ARowProperties.Height().SetType(Height().GetType());
  ARowProperties.Height().SetValue(Height().GetValue());
}

void TdxHtmlTableRowProperties::ApplyBackgroundColorToCell(TdxTableCellProperties& ACellProperties) const {
  if (UseBackgroundColor()) ACellProperties.SetBackgroundColor(BackgroundColor());
}

// Writes nothing when the row has no alignment, which keeps the cell's own.
void TdxHtmlTableRowProperties::ApplyVerticalAlignmentToCell(TdxTableCellProperties& ACellProperties) const {
  if (UseVerticalAlignment()) ACellProperties.SetVerticalAlignment(VerticalAlignment());
}

void TdxHtmlTableRowProperties::ApplyPropertiesToCharacter(TdxCharacterFormattingBase& ACharacterFormatting) const {
  if (UseBackgroundColor()) ACharacterFormatting.SetBackColor(BackgroundColor());
}

// ---- images ----

void TdxHtmlImageProperties::SetWidth(const TdxWidthUnitInfo& AValue) { SetNonNegative(FWidth, AValue, u"Width"); }

// Height uses the width unit type, unlike a row's height, so images take the same units in both
// directions.
void TdxHtmlImageProperties::SetHeight(const TdxWidthUnitInfo& AValue) { SetNonNegative(FHeight, AValue, u"Height"); }

std::unique_ptr<TdxHtmlImageProperties> TdxHtmlImageProperties::MergeWith(const TdxHtmlImageProperties& AOther) const {
  auto result = std::make_unique<TdxHtmlImageProperties>();
  result->FWidth = Merged(FWidth, AOther.FWidth);
  result->FHeight = Merged(FHeight, AOther.FHeight);
  result->FAlignment = FAlignment;
  // NotSet is named as the default so that an image without a float in either source is not given
  // one.
  result->FCssFloat = Merged(FCssFloat, AOther.FCssFloat, TdxHtmlCssFloat::NotSet);
  result->FOutOfFlow = Merged(FOutOfFlow, AOther.FOutOfFlow);
  result->FLeft = Merged(FLeft, AOther.FLeft);
  result->FTop = Merged(FTop, AOther.FTop);
  return result;
}
