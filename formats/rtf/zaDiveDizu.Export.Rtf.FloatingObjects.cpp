/*
 * Writes one anchored shape as a \shp group holding a \shpinst group. The outline rectangle,
 * wrapping and anchoring go out first as plain control words, then come name and value pairs for
 * look, position, flags, distances, size and name, and last the picture or the text box. Lengths
 * in control words are twips, while those in the pairs are EMUs. Optional settings mostly have a
 * "use" flag in the model, and an unset one is left out so that the reader's default applies.
 * Everything goes straight to the shared builder, so the order of calls is the order in the
 * document and each opened group must be closed in the same method.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.FloatingObjects.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Builder.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Pictures.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Model values, in the order of their enumerations, to the RTF numbers.
constexpr std::array<int32_t, 6> FloatingObjectTextWrapTypeTable = {3, 1, 4, 5, 2, 3};
// Indexed by the enumeration's value: 0 gives 1, 3 gives 0, and 4 to 7 give themselves. Reordering
// the enumeration changes the written anchor without any compile error.
constexpr std::array<int32_t, 8> FloatingObjectHorizontalPositionTypeTable = {1, 3, 2, 0, 4, 5, 6, 7};
constexpr std::array<int32_t, 8> FloatingObjectVerticalPositionTypeTable = {1, 3, 2, 0, 4, 5, 6, 7};

// The default side distance, which readers assume when it is missing.
constexpr int32_t DefaultSideDistanceEmu = 114305;
// Rotations are fixed-point degrees with 16 fraction bits, so 90 degrees is 5898240.
constexpr int32_t FixedPointDegree = 65536;

// The index is not range-checked: a value added to an enumeration needs an entry in its table as
// well.
template <size_t N, class TEnum>
int32_t Lookup(const std::array<int32_t, N>& ATable, TEnum AValue) {
  return ATable[static_cast<size_t>(AValue)];
}

// For enumerations whose own numbers are the RTF numbers. Their declared values are therefore part
// of the output format.
template <class TEnum>
int32_t Number(TEnum AValue) {
  return static_cast<int32_t>(AValue);
}

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB order, and
// alpha is dropped. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
int64_t RtfColor(TdxAlphaColor AColor) {
  return TdxAlphaColors::Red(AColor) + TdxAlphaColors::Green(AColor) * 256 + TdxAlphaColors::Blue(AColor) * 65536;
}

// Between 45 and 135 degrees, or 225 and 315, the shape's sides change places.
bool ShouldSwapSize(int32_t ARotationFD) {
  // fmod keeps the sign of its first operand, so -90 degrees stays -90 here and the next step
  // lifts it to 270, which swaps. The lower bounds are inclusive and the upper ones exclusive: 45
  // swaps, 135 does not.
  double degrees = std::fmod(static_cast<double>(ARotationFD) / FixedPointDegree, 360.0);
  if (degrees < 0) degrees += 360;
  return (degrees >= 45 && degrees < 135) || (degrees >= 225 && degrees < 315);
}

}  // namespace

// The builder and the converter are kept by reference and must outlive this object; the text box
// callback is owned.
TdxRtfFloatingObjectExporter::TdxRtfFloatingObjectExporter(TdxRtfBuilder& ARtfBuilder,
                                                           const TdxDocumentModelUnitConverter& AUnitConverter,
                                                           bool ADuplicateObjectAsMetafile, TTextBoxWalk AWalkTextBox)
    : FRtfBuilder(ARtfBuilder),
      FUnitConverter(AUnitConverter),
      FDuplicateObjectAsMetafile(ADuplicateObjectAsMetafile),
      FWalkTextBox(std::move(AWalkTextBox)) {}

int32_t TdxRtfFloatingObjectExporter::ToEmu(int32_t AModelUnits) const { return FUnitConverter.ModelUnitsToEmu(AModelUnits); }

// Produces {\sp{\sn name}{\sv value}}. The name is always written raw, so it has to be a plain RTF
// property name. Pass AEscape for any value that may hold braces, backslashes or non-ASCII
// characters, since a raw brace would unbalance the groups.
void TdxRtfFloatingObjectExporter::WriteShapeTextProperty(std::u16string_view AName, std::u16string_view AValue,
                                                          bool AEscape) {
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\sp");
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\sn");
  FRtfBuilder.WriteTextDirect(AName);
  FRtfBuilder.CloseGroup();
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\sv");
  if (AEscape)
    FRtfBuilder.WriteText(AValue);
  else
    FRtfBuilder.WriteTextDirect(AValue);
  FRtfBuilder.CloseGroup();
  FRtfBuilder.CloseGroup();
}

// Digits and a minus sign are ASCII, so widening them one by one is exact and no escaping is
// needed.
void TdxRtfFloatingObjectExporter::WriteShapeProperty(std::u16string_view AName, int64_t AValue) {
  const std::string digits = std::to_string(AValue);
  WriteShapeTextProperty(AName, std::u16string(digits.begin(), digits.end()));
}

// A shape without its own rotation counts as unrotated for the rectangle. The picture test comes
// before the text box test, and content that is neither leaves a shape with properties only. Both
// groups stay open until the content is written, because it belongs inside \shpinst.
void TdxRtfFloatingObjectExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) {
  const TdxFloatingObjectProperties& properties = ARun.GetFloatingObjectProperties();
  const TdxShape& shape = ARun.GetShape();
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\shp");
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\*\\shpinst");
  ExportShapeInstanceProperties(properties, shape.GetUseRotation() ? shape.GetRotation() : 0);
  ExportFloatingObjectShape(shape);
  ExportFloatingObjectPosition(properties);
  ExportFloatingObjectFlags(properties);
  ExportFloatingObjectDistances(properties);
  ExportFloatingObjectRelativeSize(properties);
  ExportFloatingObjectName(ARun);
  if (ARun.GetPictureContent())
    TdxRtfFloatingObjectPictureExportStrategy().Export(FRtfBuilder, ARun, FDuplicateObjectAsMetafile);
  else if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&ARun.GetContent()))
    ExportTextBoxContent(*textBox);
  FRtfBuilder.CloseGroup();
  FRtfBuilder.CloseGroup();
}

void TdxRtfFloatingObjectExporter::ExportShapeInstanceProperties(const TdxFloatingObjectProperties& AProperties,
                                                                 int32_t ARotation) {
  const int32_t x = FUnitConverter.ModelUnitsToTwips(AProperties.GetOffsetX());
  const int32_t y = FUnitConverter.ModelUnitsToTwips(AProperties.GetOffsetY());
  const int32_t w = FUnitConverter.ModelUnitsToTwips(AProperties.GetActualWidth());
  const int32_t h = FUnitConverter.ModelUnitsToTwips(AProperties.GetActualHeight());
  // Example with x = 1000, y = 1000, w = 3000, h = 1000 turned by 90 degrees: left = 1000 + 1000 =
  // 2000 and top = 1000 - 1000 = 0, so right = 3000 and bottom = 3000. The centre stays at 2500,
  // 1500 while width and height change places.
  if (ShouldSwapSize(FUnitConverter.ModelUnitsToFD(ARotation))) {
    // The outline of the turned shape around the same centre.
    const int32_t left = x + (w - h) / 2;
    const int32_t top = y + (h - w) / 2;
    FRtfBuilder.WriteCommand(u"\\shpleft", left);
    FRtfBuilder.WriteCommand(u"\\shptop", top);
    FRtfBuilder.WriteCommand(u"\\shpright", left + h);
    FRtfBuilder.WriteCommand(u"\\shpbottom", top + w);
  } else {
    FRtfBuilder.WriteCommand(u"\\shpleft", x);
    FRtfBuilder.WriteCommand(u"\\shptop", y);
    FRtfBuilder.WriteCommand(u"\\shpright", x + w);
    FRtfBuilder.WriteCommand(u"\\shpbottom", y + h);
  }
  ExportFloatingObjectTextWrapType(AProperties);
  ExportFloatingObjectHorizontalPositionType(AProperties);
  ExportFloatingObjectVerticalPositionType(AProperties);
  // Order 0 is expressed by leaving the command out.
  if (AProperties.GetZOrder() != 0) FRtfBuilder.WriteCommand(u"\\shpz", AProperties.GetZOrder());
  if (AProperties.GetUseTextWrapSide()) FRtfBuilder.WriteCommand(u"\\shpwrk", Number(AProperties.GetTextWrapSide()));
  // The command has no parameter and its presence alone means locked, so a setting explicitly
  // turned off must write nothing.
  if (AProperties.GetUseLocked() && AProperties.GetLocked()) FRtfBuilder.WriteCommand(u"\\shplockanchor");
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectTextWrapType(const TdxFloatingObjectProperties& AProperties) {
  const TdxFloatingObjectTextWrapType type = AProperties.GetTextWrapType();
  // Type None shares wrap number 3 and needs \shpfblwtxt to tell whether the shape lies below or
  // above the text. The other types return before that command.
  if (type != TdxFloatingObjectTextWrapType::None) {
    FRtfBuilder.WriteCommand(u"\\shpwr", Lookup(FloatingObjectTextWrapTypeTable, type));
    return;
  }
  FRtfBuilder.WriteCommand(u"\\shpwr", u"3");
  FRtfBuilder.WriteCommand(u"\\shpfblwtxt", AProperties.GetIsBehindDoc() ? u"1" : u"0");
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectHorizontalPositionType(
    const TdxFloatingObjectProperties& AProperties) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  // These commands can name only page, column and margin, so every other type falls back to margin
  // here. The exact type follows later as posrelh.
  if (AProperties.GetUseHorizontalPositionType()) {
    const H type = AProperties.GetHorizontalPositionType();
    FRtfBuilder.WriteCommand(type == H::Page ? u"\\shpbxpage" : type == H::Column ? u"\\shpbxcolumn" : u"\\shpbxmargin");
  }
  // Tells readers that know posrelh to prefer it to the command above; older ones still have the
  // approximate anchor. It is written even when no type is set.
  FRtfBuilder.WriteCommand(u"\\shpbxignore");
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectVerticalPositionType(
    const TdxFloatingObjectProperties& AProperties) {
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  // Same scheme as the horizontal one, but the fallback is the paragraph and the exact type
  // follows as posrelv.
  if (AProperties.GetUseVerticalPositionType()) {
    const V type = AProperties.GetVerticalPositionType();
    FRtfBuilder.WriteCommand(type == V::Page ? u"\\shpbypage" : type == V::Margin ? u"\\shpbymargin" : u"\\shpbypara");
  }
  FRtfBuilder.WriteCommand(u"\\shpbyignore");
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectShape(const TdxShape& AShape) {
  // Written in fixed-point degrees. The rectangle was already swapped from the same angle, so the
  // two must keep using the same source.
  if (AShape.GetUseRotation()) WriteShapeProperty(u"rotation", FUnitConverter.ModelUnitsToFD(AShape.GetRotation()));
  const TdxAlphaColor outline = AShape.GetOutlineColor();
  // Tests the colour itself and not its "use" flag, so a shape with no outline colour set is also
  // written without a line.
  if (TdxAlphaColors::IsTransparentOrEmpty(outline)) WriteShapeProperty(u"fLine", 0);
  if (AShape.GetUseOutlineWidth() && AShape.GetOutlineWidth() > 0)
    WriteShapeProperty(u"lineWidth", ToEmu(AShape.GetOutlineWidth()));
  // Also beside the default width: without it the outline reads back black.
  if (AShape.GetUseOutlineColor() && !TdxAlphaColors::IsTransparentOrEmpty(outline))
    WriteShapeProperty(u"lineColor", RtfColor(outline));
  const TdxAlphaColor fill = AShape.GetFillColor();
  // fFilled is written in both branches, so the reader's default never decides whether the shape
  // is filled. The colour is added only for a visible fill.
  if (!AShape.GetUseFillColor() || TdxAlphaColors::IsTransparentOrEmpty(fill)) {
    WriteShapeProperty(u"fFilled", 0);
  } else {
    WriteShapeProperty(u"fFilled", 1);
    WriteShapeProperty(u"fillColor", RtfColor(fill));
  }
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectPosition(const TdxFloatingObjectProperties& AProperties) {
  // Alignment and the base it refers to are independent settings, and either may appear without
  // the other.
  if (AProperties.GetUseHorizontalPositionAlignment())
    WriteShapeProperty(u"posh", Number(AProperties.GetHorizontalPositionAlignment()));
  if (AProperties.GetUseHorizontalPositionType())
    WriteShapeProperty(u"posrelh",
                       Lookup(FloatingObjectHorizontalPositionTypeTable, AProperties.GetHorizontalPositionType()));
  if (AProperties.GetUseVerticalPositionAlignment())
    WriteShapeProperty(u"posv", Number(AProperties.GetVerticalPositionAlignment()));
  if (AProperties.GetUseVerticalPositionType())
    WriteShapeProperty(u"posrelv", Lookup(FloatingObjectVerticalPositionTypeTable, AProperties.GetVerticalPositionType()));
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectFlags(const TdxFloatingObjectProperties& AProperties) {
  // The inner pair is (is set, value). A setting that is set to false writes 0, while an unset one
  // writes nothing.
  const std::pair<std::u16string_view, std::pair<bool, bool>> flags[] = {
      {u"fLayoutInCell", {AProperties.GetUseLayoutInTableCell(), AProperties.GetLayoutInTableCell()}},
      {u"fAllowOverlap", {AProperties.GetUseAllowOverlap(), AProperties.GetAllowOverlap()}},
      {u"fLockAspectRatio", {AProperties.GetUseLockAspectRatio(), AProperties.GetLockAspectRatio()}},
      {u"fHidden", {AProperties.GetUseHidden(), AProperties.GetHidden()}},
  };
  for (const auto& [name, flag] : flags)
    if (flag.first) WriteShapeProperty(name, flag.second ? 1 : 0);
  // Has no "use" flag and is written for every shape, whatever its wrap type.
  WriteShapeProperty(u"fBehindDocument", AProperties.GetIsBehindDoc() ? 1 : 0);
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectDistances(const TdxFloatingObjectProperties& AProperties) {
  // Any other side distance is written, also the model's own 0 where nothing set one.
  const int32_t defaultSide = FUnitConverter.EmuToModelUnits(DefaultSideDistanceEmu);
  // Left and right go by value and not by a "use" flag. The comparison is in model units, so the
  // default was converted to them first; only the written number is in EMUs.
  if (AProperties.GetLeftDistance() != defaultSide)
    WriteShapeProperty(u"dxWrapDistLeft", ToEmu(AProperties.GetLeftDistance()));
  if (AProperties.GetRightDistance() != defaultSide)
    WriteShapeProperty(u"dxWrapDistRight", ToEmu(AProperties.GetRightDistance()));
  // Top and bottom, unlike the sides, follow their "use" flags, so a distance explicitly set to 0
  // is still written.
  if (AProperties.GetUseTopDistance()) WriteShapeProperty(u"dyWrapDistTop", ToEmu(AProperties.GetTopDistance()));
  if (AProperties.GetUseBottomDistance())
    WriteShapeProperty(u"dyWrapDistBottom", ToEmu(AProperties.GetBottomDistance()));
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectRelativeSize(const TdxFloatingObjectProperties& AProperties) {
  // The base of the percentage goes out with the percentage, and both depend on one flag. The
  // division by 100 cuts off the rest: a stored 50050 is written as 500.
  if (AProperties.GetUseRelativeWidth()) {
    const TdxFloatingObjectRelativeWidth width = AProperties.GetRelativeWidth();
    WriteShapeProperty(u"sizerelh", Number(width.FFrom));
    WriteShapeProperty(u"pctHoriz", width.FWidth / 100);
  }
  if (AProperties.GetUseRelativeHeight()) {
    const TdxFloatingObjectRelativeHeight height = AProperties.GetRelativeHeight();
    WriteShapeProperty(u"sizerelv", Number(height.FFrom));
    WriteShapeProperty(u"pctVert", height.FHeight / 100);
  }
  // One flag covers both offsets; an axis whose offset is 0 is then left out on its own.
  if (!AProperties.GetUsePercentOffset()) return;
  if (AProperties.GetPercentOffsetX() != 0) WriteShapeProperty(u"pctHorizPos", AProperties.GetPercentOffsetX() / 100);
  if (AProperties.GetPercentOffsetY() != 0) WriteShapeProperty(u"pctVertPos", AProperties.GetPercentOffsetY() / 100);
}

void TdxRtfFloatingObjectExporter::ExportFloatingObjectName(const TdxFloatingObjectAnchorRun& ARun) {
  const std::u16string& name = ARun.Name();
  // A name that is empty or only blanks is left out. Names are free text, hence the escaping.
  if (name.find_first_not_of(u" \t\r\n") != std::u16string::npos) WriteShapeTextProperty(u"wzName", name, true);
}

// The margins are shape properties and must precede the \shptxt group, which holds the story
// alone. The callback is called without a test, so the constructor must be given a callable one.
void TdxRtfFloatingObjectExporter::ExportTextBoxContent(TdxTextBoxFloatingObjectContent& AContent) {
  ExportTextBoxProperties(AContent.TextBoxProperties());
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\shptxt");
  FWalkTextBox(AContent);
  FRtfBuilder.CloseGroup();
}

void TdxRtfFloatingObjectExporter::ExportTextBoxProperties(const TdxTextBoxProperties& AProperties) {
  if (AProperties.GetUseLeftMargin()) WriteShapeProperty(u"dxTextLeft", ToEmu(AProperties.GetLeftMargin()));
  if (AProperties.GetUseRightMargin()) WriteShapeProperty(u"dxTextRight", ToEmu(AProperties.GetRightMargin()));
  if (AProperties.GetUseTopMargin()) WriteShapeProperty(u"dyTextTop", ToEmu(AProperties.GetTopMargin()));
  if (AProperties.GetUseBottomMargin()) WriteShapeProperty(u"dyTextBottom", ToEmu(AProperties.GetBottomMargin()));
  if (AProperties.GetUseResizeShapeToFitText())
    WriteShapeProperty(u"fFitShapeToText", AProperties.GetResizeShapeToFitText() ? 1 : 0);
  // Only wrapping explicitly turned off is written; on and unset both leave the property out.
  if (AProperties.GetUseWrapText() && !AProperties.GetWrapText()) WriteShapeProperty(u"WrapText", 2);
}

// The background is a shape with nothing but a fill colour, nested as \background, \shp, \shpinst.
// The colour is not tested here and its alpha is lost, so the caller decides whether there is a
// background at all.
void TdxRtfFloatingObjectExporter::ExportPageBackground(TdxAlphaColor AColor) {
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\*\\background");
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\shp");
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\*\\shpinst");
  WriteShapeProperty(u"fillColor", RtfColor(AColor));
  FRtfBuilder.CloseGroup();
  FRtfBuilder.CloseGroup();
  FRtfBuilder.CloseGroup();
}
