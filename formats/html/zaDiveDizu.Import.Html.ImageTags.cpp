/*
 * Turns an img element into a picture at the importer's position, either inline in the text or as
 * a floating object with an anchor, and gives form controls an open step that only puts the
 * position back. Attribute setters keep the address, alignment and sizes in the tag;
 * ApplyTagProperties resolves the sizes and copies them to the position's image properties.
 * AppendPicture reads sizes and placement from there, not from the fields, so it has to run while
 * the position still carries this tag's values. Afterwards the position saved on the tag stack is
 * copied back.
 */
#include "formats/html/zaDiveDizu.Import.Html.ImageTags.h"

#include "formats/html/zaDiveDizu.Import.Html.CssRules.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <array>

namespace {

using A = TdxHtmlImageAlignment;

constexpr std::array<std::pair<std::u16string_view, A>, 5> Alignments{
    {{u"left", A::Left}, {u"right", A::Right}, {u"top", A::Top}, {u"bottom", A::Bottom}, {u"middle", A::Middle}}};

const IdxDocumentModelUnitConverter& ConverterOf(const TdxTagBase& ATag) {
  return ATag.GetDocumentModel()->UnitConverter();
}

// "120" passes, while "-5", "1.5" and "50%" do not. The test for empty text is needed because
// all_of is true for an empty range.
bool IsPlainInteger(std::u16string_view AText) {
  return !AText.empty() && std::all_of(AText.begin(), AText.end(), [](char16_t ACh) { return ACh >= u'0' && ACh <= u'9'; });
}

// Percentages, em and ex need a reference size, so CalculateValueInfo cannot turn them into points
// by itself.
bool IsAbsoluteUnit(TdxUnitType AType) {
  return AType != TdxUnitType::Percentage && AType != TdxUnitType::Em && AType != TdxUnitType::Ex;
}

// The input position from before the tag was pushed, so nothing the tag set outlives it.
void RestorePositionOfTag(const TdxTagBase& ATag) {
  const auto& stack = ATag.Importer().TagsStack();
  // The tag is looked up by its address from the top of the stack; if it is not there, the
  // position stays as it is.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->Tag() == &ATag) {
      ATag.Importer().Position().CopyFrom((*it)->OldPosition());
      return;
    }
}

// Gives 0 for a width that is not a length. AppendPicture tests the type separately, because 0 can
// also be a length that was really given.
int32_t ModelUnitsOf(const TdxWidthUnitInfo& AWidth) {
  return AWidth.GetType() == TdxWidthUnitType::ModelUnits ? AWidth.GetValue() : 0;
}

}  // namespace

// ---- img ----

const TdxAttributeKeywordTranslatorTable& TdxImageTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"ALIGN", &MemberAttributeKeyword<TdxImageTag, &TdxImageTag::SetAlignment>},
      {u"SRC", &MemberAttributeKeyword<TdxImageTag, &TdxImageTag::SetUri>},
      {u"WIDTH", &MemberAttributeKeyword<TdxImageTag, &TdxImageTag::SetWidth>},
      {u"HEIGHT", &MemberAttributeKeyword<TdxImageTag, &TdxImageTag::SetHeight>},
      {u"ALT", &IgnoredAttributeKeyword},
      {u"BORDER", &IgnoredAttributeKeyword},
      {u"HSPACE", &IgnoredAttributeKeyword},
      {u"VSPACE", &IgnoredAttributeKeyword},
      {u"ISMAP", &IgnoredAttributeKeyword},
      {u"LOWSEC", &IgnoredAttributeKeyword},
  });
  return table;
}

// "LEFT" gives Left; an unknown word such as "center" gives None, even if an alignment was set
// before.
void TdxImageTag::SetAlignment(const TdxString& AValue) {
  const TdxString value = TdxCharacter::LowerCase(AValue, InvariantLanguage);
  FAlignment = A::None;
  for (const auto& [name, alignment] : Alignments)
    if (value == name) FAlignment = alignment;
}

void TdxImageTag::SetUri(const TdxString& AValue) {
  // A scheme is the same in any letter case; the address service reads it in lower case.
  if (TdxCharacter::LowerCase(std::u16string_view(AValue).substr(0, 5), InvariantLanguage) == u"data:") {
    // Just the scheme is rewritten; the rest keeps its letter case, which matters in base64 data.
    // The match above guarantees at least five characters, so the substr cannot throw.
    FUri = u"data:" + AValue.substr(5);
    return;
  }
  // Against the document's address the address is combined as written, its escapes decoded
  // once with the whole (a name's "#" comes escaped); without one it names a file.
  const TdxString& base = HtmlImporterOf(*this).AbsoluteBaseUri();
  // An address that cannot be decoded or combined becomes empty, and reading goes on with the next
  // attribute.
  try {
    FUri = base.empty() ? PercentDecode(AValue) : GetAbsoluteUri(base, AValue);
  } catch (const std::exception&) {
    FUri.clear();
  }
}

// With a Dpi() of 96, "120" is read as "120px" and comes back as 90pt, whereas "50%" comes back as
// parsed.
TdxValueInfo TdxImageTag::CalculateValueInfo(const TdxString& AText) const {
  const TdxString text = IsPlainInteger(AText) ? AText + u"px" : AText;
  const TdxValueInfo info = TdxStringValueParser::TryParse(text);
  if (!info.IsValidNumber()) return info;
  try {
    const std::unique_ptr<TdxUnit> unit = TdxStringUnitValueParser::GetUnit(text, -3.0e38f, 3.0e38f);
    if (!IsAbsoluteUnit(unit->Type())) return info;
    TdxUnitConversionParameters parameters = CreateEmptyUnitConversionParameters();
    // Pixels have no fixed length, so the conversion to points needs the resolution.
    parameters.Resolution = TdxDocumentModelDpi::Dpi();
    return TdxValueInfo(static_cast<float>(TUnitConverter::ToPoints(*unit, parameters)), u"pt");
  } catch (const EPlatformException&) {
    return info;
  }
}

// Points become model units and anything below zero becomes 0. Other units go through
// GetRelativeWidth, with the font size at the position and the root font size as references.
TdxWidthUnitInfo TdxImageTag::CalculateWidthUnitInfo(const TdxValueInfo& AInfo) const {
  if (AInfo.IsEmpty()) return {};
  const IdxDocumentModelUnitConverter& converter = ConverterOf(*this);
  if (AInfo.Unit() == u"pt")
    return TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits,
                            std::max(0, TdxRounding::Round<int32_t>(converter.PointsToModelUnitsF(AInfo.Value()))));
  // The position holds twice the font size: 24 stands for 12, and the whole-number division also
  // makes 12 of 25.
  const int32_t fontSize = Importer().Position().CharacterFormatting().GetDoubleFontSize() / 2;
  return TdxTagBaseHelper::GetRelativeWidth(converter, AInfo.Unit(), fontSize, Importer().RootDoubleFontSize(),
                                            static_cast<int32_t>(AInfo.Value()));
}

// The sizes are converted here rather than in the setters, since a relative one depends on the
// font size the position has now.
void TdxImageTag::ApplyTagProperties() {
  TdxHtmlImageProperties& image = Importer().Position().ImageProperties();
  image.SetWidth(CalculateWidthUnitInfo(FWidthInfo));
  image.SetHeight(CalculateWidthUnitInfo(FHeightInfo));
  image.SetAlignment(FAlignment);
}

TdxParagraphFormattingOptions TdxImageTag::ApplyCssProperties() {
  // The reset must come before the base call; after it, it would wipe the placement that call has
  // just applied.
  Importer().Position().ImageProperties().ResetPlacement();
  return TdxTagBase::ApplyCssProperties();
}

// An explicit CSS float of none also beats the attribute: with align="left" the result is None.
// The attribute decides only when the float is none of the three listed values.
TdxHtmlImageAlignment TdxImageTag::GetActualAlignment() const {
  switch (Importer().Position().ImageProperties().CssFloat()) {
    case TdxHtmlCssFloat::Left: return A::Left;
    case TdxHtmlCssFloat::Right: return A::Right;
    case TdxHtmlCssFloat::None: return A::None;
    default: return FAlignment;
  }
}

void TdxImageTag::OpenTagProcessCore() {
  AppendPicture();
  // AppendPicture reads its sizes and placement from the position, so the position can be restored
  // only after it.
  RestorePositionOfTag(*this);
}

// An element written as empty has no separate closing tag, so both steps run here, opening first.
void TdxImageTag::EmptyTagProcess() {
  Importer().OpenProcess(*this);
  Importer().CloseProcess(*this);
}

void TdxImageTag::AppendPicture() {
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  const IdxDocumentModelUnitConverter& converter = ConverterOf(*this);
  const TdxHtmlImageProperties& properties = importer.Position().ImageProperties();
  // Only lengths count: a relative width leaves the picture its own size.
  const bool hasWidth = properties.Width().GetType() == TdxWidthUnitType::ModelUnits;
  const bool hasHeight = properties.Height().GetType() == TdxWidthUnitType::ModelUnits;
  int32_t width = ModelUnitsOf(properties.Width());
  int32_t height = ModelUnitsOf(properties.Height());
  // A document that takes no pictures gets one space in the picture's place.
  if (!TdxDocumentFormatsHelper::ShouldInsertPicture(*GetDocumentModel())) {
    importer.AppendText(u" ");
    return;
  }
  const float dpi = TdxDocumentModelDpi::Dpi();
  // A side without a given length is passed as 0 pixels.
  const std::unique_ptr<TdxOfficeImageReference> image = importer.CreateUriBasedDiveDizuImage(
      GetUri(), converter.ModelUnitsToPixels(width, dpi), converter.ModelUnitsToPixels(height, dpi));
  if (!image) return;
  float scaleX = 100;
  float scaleY = 100;
  // The picture's own size is needed for scaling, so one that is not loaded yet keeps 100 percent
  // both ways.
  if (image->GetIsLoaded()) {
    const TdxSize pixels = image->GetSizeInPixels();
    const TdxSize twips = image->GetSizeInTwips();
    // A picture 2880 twips wide with a requested width of 1440 twips gets a scale of 50.
    if (pixels.cx > 0 && hasWidth) scaleX = 100.0f * converter.ModelUnitsToTwipsF(float(width)) / float(twips.cx);
    if (pixels.cy > 0 && hasHeight) scaleY = 100.0f * converter.ModelUnitsToTwipsF(float(height)) / float(twips.cy);
    // With one side given, the other takes the same scale and the proportions hold: at a scaleX of
    // 50, a picture 1440 twips high gets the model units of 720 twips as its height.
    if (!hasHeight && scaleX != 100) {
      scaleY = scaleX;
      height = static_cast<int32_t>(float(converter.TwipsToModelUnits(twips.cy)) * scaleY / 100);
    } else if (!hasWidth && scaleY != 100) {
      scaleX = scaleY;
      width = static_cast<int32_t>(float(converter.TwipsToModelUnits(twips.cx)) * scaleX / 100);
    }
  }
  const TdxHtmlImageAlignment alignment = GetActualAlignment();
  // Top, Bottom and Middle do not float. Such a picture stays inline unless it is positioned out
  // of the flow.
  const bool floats = properties.OutOfFlow() || alignment == A::Left || alignment == A::Right;
  // The option to ignore floats also keeps positioned pictures inline.
  if (importer.HtmlOptions().IgnoreFloatProperty() || !floats)
    importer.AppendInlineImage(*image, scaleX, scaleY);
  else
    AppendPictureFloatingObjectContent(*image, TdxSize{width, height});
}

// Text runs on the side opposite the picture: one aligned left has its text on the right. Whatever
// is not Left is placed as Right, which fits because the caller comes here only with Left or
// Right.
void TdxImageTag::PlaceBesideText(TdxFloatingObjectProperties& AProperties) const {
  const bool left = GetActualAlignment() == A::Left;
  AProperties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  AProperties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Line);
  AProperties.SetTextWrapSide(left ? TdxFloatingObjectTextWrapSide::Right : TdxFloatingObjectTextWrapSide::Left);
  AProperties.SetHorizontalPositionAlignment(left ? TzaDiveDizuShapeHorizontalAlignment::Left
                                                  : TzaDiveDizuShapeHorizontalAlignment::Right);
  AProperties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
}

// A positioned picture takes no room in the text (a page background, say): it stands
// behind the text at its offsets from the page's corner.
void TdxImageTag::PlaceOutOfFlow(TdxFloatingObjectProperties& AProperties) const {
  const TdxHtmlImageProperties& image = Importer().Position().ImageProperties();
  AProperties.SetTextWrapType(TdxFloatingObjectTextWrapType::None);
  AProperties.SetIsBehindDoc(true);
  AProperties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  AProperties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Page);
  AProperties.SetOffsetX(image.Left());
  AProperties.SetOffsetY(image.Top());
}

void TdxImageTag::AppendPictureFloatingObjectContent(TdxOfficeImageReference& AImage, const TdxSize& ASize) {
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  TdxFloatingObjectAnchorRun& run = *importer.GetPieceTable()->InsertFloatingObjectAnchorCore(importer.Position());
  importer.SetAppendObjectProperty();
  TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
  if (importer.Position().ImageProperties().OutOfFlow())
    PlaceOutOfFlow(properties);
  else
    PlaceBesideText(properties);
  auto content = std::make_unique<TdxPictureFloatingObjectContent>(run, AImage);
  const TdxSize own = AImage.CalculateImageSizeInModelUnits(ConverterOf(*this));
  content->SetOriginalSize(own);
  // A picture still on its way gets its size when it arrives.
  if (!AImage.GetIsLoaded()) content->SetInvalidActualSize(true);
  // The content is built with a reference to the run and then handed over to it, so it must not be
  // used through this pointer afterwards.
  run.SetContent(std::move(content));
  // Both sides are 0 when no length was given, and then the picture's own size is used.
  properties.SetActualSize(ASize.cx == 0 && ASize.cy == 0 ? own : ASize);
}

// ---- form controls ----

void TdxCustomFormTag::OpenTagProcessCore() { RestorePositionOfTag(*this); }
