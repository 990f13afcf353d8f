/*
 * Reads a w:drawing element and inserts the picture, text box or group it describes into the
 * document. TdxDrawingDestination owns one import info, which the destinations of the nested
 * elements receive by reference or reach through their anchor, and fill in while the XML is read.
 * Nothing is inserted until w:drawing closes, when the collected state decides between a floating
 * object and an inline picture. Position and relative size elements gather their parts from child
 * elements first and write them on their own close. The attributes of wp:anchor are read before
 * its children, which depend on its simple position flag.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <array>

namespace {

using TImporter = TdxWordProcessingMLBaseImporter;
// Marks an absent number, since 0 is a legitimate offset, distance and z-order.
constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;


// The element name fixes both the floating flag and the destination class at compile time. The
// flag is set on the shared info, where the close of w:drawing reads it to choose the way of
// insertion.
template <bool AFloating>
TdxDestinationPtr OnContainer(TImporter& AImporter, TdxXmlReader&) {
  TdxFloatingObjectImportInfo& info = ParentDestination<TdxDrawingDestination>(AImporter).GetFloatingObjectImportInfo();
  info.FIsFloatingObject = AFloating;
  using TDestination = std::conditional_t<AFloating, TdxDrawingAnchorDestination, TdxDrawingInlineDestination>;
  return std::make_shared<TDestination>(AImporter, info);
}

// Hands the new destination its enclosing anchor, through which it reaches the floating object's
// properties and the simple position flag. It suits direct children of wp:anchor only, as the
// anchor must be the parent destination.
template <class TDestination>
TdxDestinationPtr OnAnchorPart(TImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter, ParentDestination<TdxDrawingAnchorDestination>(AImporter));
}

// One destination class serves the five wrap elements; the element name supplies the wrap type as
// a template argument, so there is no type to parse later.
template <TdxFloatingObjectTextWrapType AWrapType>
TdxDestinationPtr OnWrap(TImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxDrawingAnchorWrapDestination>(AImporter, ParentDestination<TdxDrawingAnchorDestination>(AImporter),
                                                           AWrapType);
}

// The parent is taken as the base class of both axes, so the same offset, percentage and alignment
// readers serve positionH and positionV. The derived destination decides which axis the value
// belongs to.
template <class TDestination>
TdxDestinationPtr OnPositionPart(TImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter, ParentDestination<TdxDrawingAnchorPositionBaseDestination>(AImporter));
}

TdxDestinationPtr OnRelativeSizeValue(TImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxDrawingAnchorRelativeSizeValueDestination>(
      AImporter, ParentDestination<TdxDrawingAnchorRelativeSizeBaseDestination>(AImporter));
}

// Offsets are read leniently: surrounding blanks, a sign on either side, a decimal point and
// thousands separators are accepted. The caller therefore passes the text on without trimming it.
TdxNumberStyles OffsetStyles() {
  using S = TdxNumberStyle;
  return TdxNumberStyles{S::AllowLeadingWhite, S::AllowTrailingWhite, S::AllowLeadingSign, S::AllowTrailingSign,
                         S::AllowDecimalPoint, S::AllowThousands};
}

TdxNumberStyles PercentStyles() {
  using S = TdxNumberStyle;
  return TdxNumberStyles{S::AllowLeadingWhite, S::AllowTrailingWhite, S::AllowLeadingSign};
}

std::string_view Trimmed(std::string_view AValue) { return TdxDestinationAndXmlBasedImporter::TrimBlanks(AValue); }

// The distances of wp:anchor, in EMU.
struct TDistanceAttribute {
  std::string_view Name;
  // The setters take their argument by const reference, and the pointer type has to match that
  // exactly.
  void (TdxFloatingObjectProperties::*Set)(const int32_t&);
};
// The array size must follow the number of entries: a larger one would add an entry with an empty
// name and a null setter, which the loop in ProcessElementOpen would also visit.
constexpr std::array<TDistanceAttribute, 4> DistanceAttributes{{
    {"distT", &TdxFloatingObjectProperties::SetTopDistance},
    {"distB", &TdxFloatingObjectProperties::SetBottomDistance},
    {"distL", &TdxFloatingObjectProperties::SetLeftDistance},
    {"distR", &TdxFloatingObjectProperties::SetRightDistance},
}};

// The flags of wp:anchor: "on" sets the property, "off" leaves its default.
struct TFlagAttribute {
  std::string_view Name;
  void (TdxFloatingObjectProperties::*Set)(const bool&);
};
constexpr std::array<TFlagAttribute, 5> FlagAttributes{{
    {"allowOverlap", &TdxFloatingObjectProperties::SetAllowOverlap},
    {"behindDoc", &TdxFloatingObjectProperties::SetIsBehindDoc},
    {"hidden", &TdxFloatingObjectProperties::SetHidden},
    {"layoutInCell", &TdxFloatingObjectProperties::SetLayoutInTableCell},
    {"locked", &TdxFloatingObjectProperties::SetLocked},
}};

}  // namespace

// ---- w:drawing ----

TdxDrawingDestination::TdxDrawingDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter),
      FFloatingObjectImportInfo(std::make_unique<TdxFloatingObjectImportInfo>(AImporter.GetPieceTable())) {}

// Defined here, where the import info held by the unique_ptr is a complete type, as its deletion
// requires.
TdxDrawingDestination::~TdxDrawingDestination() = default;

// The table is built once and shared by all instances, so the handlers hold no state and find
// their drawing through the importer's destination stack.
const TdxElementHandlerTable& TdxDrawingDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"inline", OnContainer<false>}, {"anchor", OnContainer<true>}};
  return table;
}

// The children have filled the info by now. A floating object goes first whatever it contains; of
// the inline ones, an image takes precedence over a text box or group, and a drawing with none of
// these ends in InsertInlinePicture, which then inserts nothing.
void TdxDrawingDestination::ProcessElementClose(TdxXmlReader&) {
  const TdxFloatingObjectImportInfo& info = *FFloatingObjectImportInfo;
  if (info.GetIsFloatingObject())
    InsertFloatingObject();
  else if (!info.FImage && (info.FTextBoxContent || !info.FGroupMembers.empty()))
    InsertInlineTextBox();
  else
    InsertInlinePicture();
}

// Inline objects are pictures only: an inline text box, diagram or group floats at
// its place in the line instead, with no text beside it, so it takes its own room as
// the inline one did.
void TdxDrawingDestination::InsertInlineTextBox() {
  TdxFloatingObjectImportInfo& info = *FFloatingObjectImportInfo;
  TdxFloatingObjectProperties& properties = info.FloatingObjectProperties();
  // The file's own placement is not overwritten here, as wp:inline has no handlers for position or
  // wrapping.
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Character);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Line);
  properties.SetTextWrapType(TdxFloatingObjectTextWrapType::TopAndBottom);
  info.FIsFloatingObject = true;
  InsertFloatingObject();
}

void TdxDrawingDestination::InsertFloatingObject() {
  TdxFloatingObjectImportInfo& info = *FFloatingObjectImportInfo;
  TdxFloatingObjectProperties& properties = info.FloatingObjectProperties();
  // The size is applied only when both dimensions are known; otherwise the object is inserted with
  // the size its properties already have.
  if (info.FWidth != NoValue && info.FHeight != NoValue) {
    // No dimension may fall below 1. An image replaces a zero or negative extent with its natural
    // one, each axis on its own: with an extent of 0 by 200 and a natural size of 300 by 150 the
    // result is 300 by 200. Without an image the same extent gives 1 by 200.
    TdxSize size{std::max(1, info.FWidth), std::max(1, info.FHeight)};
    if (info.FImage) {
      const TdxSize natural = GetUnitConverter().TwipsToModelUnits(info.FImage->GetSizeInTwips());
      size = {info.FWidth > 0 ? info.FWidth : std::max(1, natural.cx),
              info.FHeight > 0 ? info.FHeight : std::max(1, natural.cy)};
    }
    // An actual size rules out the relative sizes in the model; the file gives both, and
    // the relative ones are what a reader of the file lays out.
    const bool useRelativeWidth = properties.GetUseRelativeWidth();
    const bool useRelativeHeight = properties.GetUseRelativeHeight();
    // Both flags must be read before this call, since it clears them.
    properties.SetActualSize(size);
    // Writing the stored value back looks idle, but it turns the relative width on again after the
    // actual size has switched it off.
    if (useRelativeWidth) properties.SetRelativeWidth(properties.GetRelativeWidth());
    if (useRelativeHeight) properties.SetRelativeHeight(properties.GetRelativeHeight());
  }
  info.InsertFloatingObject(GetImporter().GetPosition());
}

// An inline object without an image adds nothing to the text. Where the document does not allow
// inline pictures, a single space takes the picture's place at the current position.
void TdxDrawingDestination::InsertInlinePicture() {
  TdxFloatingObjectImportInfo& info = *FFloatingObjectImportInfo;
  if (!info.FImage) return;
  TdxImportInputPosition& position = GetImporter().GetPosition();
  if (!GetDocumentModel().GetDocumentCapabilities()->InlinePicturesAllowed()) {
    GetPieceTable().InsertTextCore(position, u" ", false);
    return;
  }
  // AppendImage takes scales and not a size, so the extent is set against the image's natural size
  // in the same model units. Each axis has its own scale, so a picture stretched in the file stays
  // stretched.
  const TdxSize natural = info.FImage->CalculateImageSizeInModelUnits(GetUnitConverter());
  const float scaleX = TdxImageScaleCalculator::GetScale(info.FWidth, natural.cx, 100);
  const float scaleY = TdxImageScaleCalculator::GetScale(info.FHeight, natural.cy, 100);
  const TdxShape& shape = info.Shape();
  // A shape without a fill of its own passes the empty colour on, whatever its colour field holds.
  const TdxAlphaColor fill = shape.GetUseFillColor() ? shape.GetFillColor() : TdxAlphaColors::Empty;
  GetPieceTable().AppendImage(position, *info.FImage, false, scaleX, scaleY, fill);
}

// ---- wp:inline and wp:anchor ----

const TdxElementHandlerTable& TdxDrawingInlineDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"extent", OnImportInfo<TdxDrawingInlineExtentDestination>},
                                            {"graphic", OnImportInfo<TdxDrawingInlineGraphicDestination>}};
  return table;
}

// The wrap polygon (wp:wrapPolygon) and the effect extent are not read.
const TdxElementHandlerTable& TdxDrawingAnchorDestination::GetElementHandlerTable() const {
  using W = TdxFloatingObjectTextWrapType;
  static const TdxElementHandlerTable table{
      {"extent", OnImportInfo<TdxDrawingInlineExtentDestination>},
      {"graphic", OnImportInfo<TdxDrawingInlineGraphicDestination>},
      {"simplePos", OnAnchorPart<TdxDrawingAnchorSimplePositionDestination>},
      {"positionH", OnAnchorPart<TdxDrawingAnchorHorizontalPositionDestination>},
      {"positionV", OnAnchorPart<TdxDrawingAnchorVerticalPositionDestination>},
      {"wrapNone", OnWrap<W::None>},
      {"wrapSquare", OnWrap<W::Square>},
      {"wrapThrough", OnWrap<W::Through>},
      {"wrapTight", OnWrap<W::Tight>},
      {"wrapTopAndBottom", OnWrap<W::TopAndBottom>},
      {"cNvGraphicFramePr", OnAnchorPart<TdxDrawingAnchorGraphicFramePropertyDestination>},
      {"docPr", OnImportInfo<TdxDrawingAnchorDocumentPropertiesDestination>},
      {"sizeRelH", OnAnchorPart<TdxDrawingAnchorHorizontalRelativeSizeDestination>},
      {"sizeRelV", OnAnchorPart<TdxDrawingAnchorVerticalRelativeSizeDestination>}};
  return table;
}

// Everything here is read from attributes, before any child element is seen. An absent distance or
// z-order leaves the property alone.
void TdxDrawingAnchorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxFloatingObjectProperties& properties = FloatingObject();
  for (const TDistanceAttribute& distance : DistanceAttributes) {
    const int32_t value = importer.GetIntegerValue(AReader, distance.Name);
    if (value != NoValue) (properties.*distance.Set)(ConvertEmuToDocumentUnits(value));
  }
  const int32_t zOrder = importer.GetIntegerValue(AReader, "relativeHeight");
  if (zOrder != NoValue) properties.SetZOrder(zOrder);
  // Has to be known before the children are handled: the simplePos element writes its point only
  // when this is on, and positionH and positionV write theirs only when it is off.
  FUseSimplePosition = importer.GetOnOffValue(AReader, "simplePos", false);
  for (const TFlagAttribute& flag : FlagAttributes)
    if (importer.GetOnOffValue(AReader, flag.Name, false)) (properties.*flag.Set)(true);
}

// Accepts an alternate content choice that requires this one drawing extension, whose elements
// include the percentage offsets and relative sizes handled here. A choice that requires another
// namespace gets false.
bool TdxDrawingAnchorDestination::IsChoiceNamespaceSupported(std::string_view ARequiresNamespaceUri) const {
  return AsciiSameText(Utf8ToUtf16(ARequiresNamespaceUri),
                       u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing");
}

// Goes through millimetres, at 36000 EMU each, and rounds once at the end: 360000 EMU are 10 mm,
// and 914400 EMU, one inch, are 25.4 mm. The result is in the model units of the given converter.
int32_t TdxDrawingAnchorDestination::ConvertEmuToDocumentUnits(const TdxDocumentModelUnitConverter& AConverter,
                                                               int32_t AValue) {
  const float millimetres = static_cast<float>(AValue) / 36000.0f;
  return TdxRounding::Round(AConverter.MillimetersToModelUnitsF(millimetres));
}

int32_t TdxDrawingAnchorDestination::ConvertEmuToDocumentUnits(int32_t AValue) const {
  return ConvertEmuToDocumentUnits(GetUnitConverter(), AValue);
}

// A missing cx or cy counts as 0 and not as NoValue, so once this element is read both dimensions
// are known. A zero is dealt with at insertion, by the natural size of an image or the minimum of
// 1.
void TdxDrawingInlineExtentDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxFloatingObjectImportInfo& info = GetFloatingObjectImportInfo();
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  info.FWidth = TdxDrawingAnchorDestination::ConvertEmuToDocumentUnits(converter, importer.GetIntegerValue(AReader, "cx", 0));
  info.FHeight = TdxDrawingAnchorDestination::ConvertEmuToDocumentUnits(converter, importer.GetIntegerValue(AReader, "cy", 0));
}

// ---- placement ----

// The simple position puts the object at a point of the page. Its offset applies only
// without an alignment, so both alignments are none.
void TdxDrawingAnchorSimplePositionDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxDrawingAnchorDestination& anchor = AnchorDestination();
  if (!anchor.UseSimplePosition()) return;
  const std::string x = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "x");
  const std::string y = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "y");
  // The point needs both coordinates; with one missing, the position is left as it was and not
  // half changed.
  if (x.empty() || y.empty()) return;
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxNumberStyles styles = TdxDestinationAndXmlBasedImporter::IntegerStyles();
  TdxFloatingObjectProperties& properties = anchor.FloatingObject();
  properties.SetOffset({anchor.ConvertEmuToDocumentUnits(importer.GetIntegerValue(x, styles, 0)),
                        anchor.ConvertEmuToDocumentUnits(importer.GetIntegerValue(y, styles, 0))});
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Page);
  properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::None);
  properties.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::None);
}

// With the simple position on, what positionH and positionV have gathered is dropped, as it would
// overwrite the page point and its alignments.
void TdxDrawingAnchorPositionBaseDestination::ProcessElementClose(TdxXmlReader&) {
  if (!AnchorDestination().UseSimplePosition()) ProcessElementCloseCore();
}

const TdxElementHandlerTable& TdxDrawingAnchorHorizontalPositionDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"posOffset", OnPositionPart<TdxDrawingAnchorPositionOffsetDestination>},
      {"pctPosHOffset", OnPositionPart<TdxDrawingAnchorPositionPercentOffsetDestination>},
      {"align", OnPositionPart<TdxDrawingAnchorPositionAlignmentDestination>}};
  return table;
}

// The reference is only kept here and is written on close, together with what the child elements
// supply. The page is the default reference.
void TdxDrawingAnchorHorizontalPositionDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FRelativeTo = GetDrawingEnumValue(AReader, "relativeFrom", GetImporter().Vocabulary().FFloatingObjectHorizontalPositionTypeTable,
                                    TzaDiveDizuShapeRelativeHorizontalPosition::Page);
}

// Called by the alignment reader with text that is already trimmed and not empty. A name the table
// does not know becomes Left.
void TdxDrawingAnchorHorizontalPositionDestination::SetAlignmentText(std::string_view AText) {
  FAlignment = GetImporter().Vocabulary().FFloatingObjectHorizontalPositionAlignmentTable.GetKeyByStringDef(
      AText, TzaDiveDizuShapeHorizontalAlignment::Left);
}

// An offset or percentage is written only if its child element supplied one, and only the offset
// is a length that needs converting from EMU. Alignment and reference always have a value, so they
// are compared with the current one and written only when they differ.
void TdxDrawingAnchorHorizontalPositionDestination::ProcessElementCloseCore() {
  TdxFloatingObjectProperties& properties = AnchorDestination().FloatingObject();
  if (FOffset != NoValue) properties.SetOffsetX(AnchorDestination().ConvertEmuToDocumentUnits(FOffset));
  if (FPercentOffset != NoValue) properties.SetPercentOffsetX(FPercentOffset);
  if (properties.GetHorizontalPositionAlignment() != FAlignment) properties.SetHorizontalPositionAlignment(FAlignment);
  if (properties.GetHorizontalPositionType() != FRelativeTo) properties.SetHorizontalPositionType(FRelativeTo);
}

const TdxElementHandlerTable& TdxDrawingAnchorVerticalPositionDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"posOffset", OnPositionPart<TdxDrawingAnchorPositionOffsetDestination>},
      {"pctPosVOffset", OnPositionPart<TdxDrawingAnchorPositionPercentOffsetDestination>},
      {"align", OnPositionPart<TdxDrawingAnchorPositionAlignmentDestination>}};
  return table;
}

void TdxDrawingAnchorVerticalPositionDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FRelativeTo = GetDrawingEnumValue(AReader, "relativeFrom", GetImporter().Vocabulary().FFloatingObjectVerticalPositionTypeTable,
                                    TzaDiveDizuShapeRelativeVerticalPosition::Page);
}

// The vertical counterpart falls back to Top for an unknown name.
void TdxDrawingAnchorVerticalPositionDestination::SetAlignmentText(std::string_view AText) {
  FAlignment = GetImporter().Vocabulary().FFloatingObjectVerticalPositionAlignmentTable.GetKeyByStringDef(
      AText, TzaDiveDizuShapeVerticalAlignment::Top);
}

// Keeps the same rules as the horizontal close, but writes the Y offset, the vertical alignment
// and the vertical reference, so a change to one of the two methods usually belongs in the other.
void TdxDrawingAnchorVerticalPositionDestination::ProcessElementCloseCore() {
  TdxFloatingObjectProperties& properties = AnchorDestination().FloatingObject();
  if (FOffset != NoValue) properties.SetOffsetY(AnchorDestination().ConvertEmuToDocumentUnits(FOffset));
  if (FPercentOffset != NoValue) properties.SetPercentOffsetY(FPercentOffset);
  if (properties.GetVerticalPositionAlignment() != FAlignment) properties.SetVerticalPositionAlignment(FAlignment);
  if (properties.GetVerticalPositionType() != FRelativeTo) properties.SetVerticalPositionType(FRelativeTo);
}

bool TdxDrawingAnchorPositionOffsetDestination::ProcessText(TdxXmlReader& AReader) {
  // An unreadable offset is passed on as 0, which is a given value and not NoValue, so the close
  // of the position element still writes it.
  PositionDestination().SetOffset(GetImporter().GetIntegerValue(AReader.Value(), OffsetStyles(), 0));
  return true;
}

bool TdxDrawingAnchorPositionPercentOffsetDestination::ProcessText(TdxXmlReader& AReader) {
  const std::string_view text = Trimmed(AReader.Value());
  // Blank text is skipped, so the percentage stays absent and the property is not written; other
  // text that cannot be read counts as 0.
  if (!text.empty()) PositionDestination().SetPercentOffset(GetImporter().GetIntegerValue(text, PercentStyles(), 0));
  return true;
}

bool TdxDrawingAnchorPositionAlignmentDestination::ProcessText(TdxXmlReader& AReader) {
  const std::string_view text = Trimmed(AReader.Value());
  if (!text.empty()) PositionDestination().SetAlignmentText(text);
  return true;
}

// ---- relative sizes ----

void TdxDrawingAnchorRelativeSizeBaseDestination::ProcessElementClose(TdxXmlReader&) { ProcessElementCloseCore(); }

const TdxElementHandlerTable& TdxDrawingAnchorHorizontalRelativeSizeDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"pctWidth", OnRelativeSizeValue}};
  return table;
}

void TdxDrawingAnchorHorizontalRelativeSizeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FRelativeFrom = GetDrawingEnumValue(AReader, "relativeFrom", GetImporter().Vocabulary().FFloatingObjectRelativeFromHorizontalTable,
                                      TdxFloatingObjectRelativeFromHorizontal::Page);
}

// Waits for the close because the reference comes from this element's attribute and the value from
// its pctWidth child. InsertFloatingObject later keeps this width in force beside the actual size.
void TdxDrawingAnchorHorizontalRelativeSizeDestination::ProcessElementCloseCore() {
  AnchorDestination().FloatingObject().SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(FRelativeFrom, FVal));
}

const TdxElementHandlerTable& TdxDrawingAnchorVerticalRelativeSizeDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"pctHeight", OnRelativeSizeValue}};
  return table;
}

void TdxDrawingAnchorVerticalRelativeSizeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FRelativeFrom = GetDrawingEnumValue(AReader, "relativeFrom", GetImporter().Vocabulary().FFloatingObjectRelativeFromVerticalTable,
                                      TdxFloatingObjectRelativeFromVertical::Page);
}

// Pairs the reference with the pctHeight value in the same way. Height and width are independent,
// so an object may have one of them relative and the other fixed.
void TdxDrawingAnchorVerticalRelativeSizeDestination::ProcessElementCloseCore() {
  AnchorDestination().FloatingObject().SetRelativeHeight(TdxFloatingObjectRelativeHeight::Create(FRelativeFrom, FVal));
}

bool TdxDrawingAnchorRelativeSizeValueDestination::ProcessText(TdxXmlReader& AReader) {
  // The value is stored as the file gives it, without unit conversion; 100000 stands in for one
  // that cannot be read.
  FSizeDestination->SetValue(GetImporter().GetIntegerValue(AReader.Value(), TdxDestinationAndXmlBasedImporter::IntegerStyles(), 100000));
  return true;
}

// ---- wrapping, locks and name ----

void TdxDrawingAnchorWrapDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using W = TdxFloatingObjectTextWrapType;
  TdxFloatingObjectProperties& properties = AnchorDestination().FloatingObject();
  // Only these three types let text run beside the object, so a wrapText attribute on the other
  // two is ignored.
  const bool hasSide = FWrapType == W::Square || FWrapType == W::Through || FWrapType == W::Tight;
  const std::string side = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "wrapText");
  // A missing side leaves the property untouched, while an unknown name is taken as Both.
  if (hasSide && !side.empty())
    properties.SetTextWrapSide(GetImporter().Vocabulary().FFloatingObjectTextWrapSideTable.GetKeyByStringDef(
        side, TdxFloatingObjectTextWrapSide::Both));
  properties.SetTextWrapType(FWrapType);
}

const TdxElementHandlerTable& TdxDrawingAnchorGraphicFramePropertyDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"graphicFrameLocks", [](TImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
                                               // OnAnchorPart does not fit here, as the parent
                                               // destination is the frame property element and not
                                               // the anchor; the anchor is fetched through that
                                               // parent instead.
                                               return std::make_shared<TdxDrawingGraphicFrameLocksDestination>(
                                                   AImporter,
                                                   ParentDestination<TdxDrawingAnchorGraphicFramePropertyDestination>(AImporter)
                                                       .AnchorDestination());
                                             }}};
  return table;
}

void TdxDrawingGraphicFrameLocksDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // Three outcomes are kept apart: a missing attribute leaves the property unset, while an
  // explicit on or off is written, false included. The flags of wp:anchor, by contrast, treat off
  // like missing.
  const std::optional<bool> lock = GetImporter().GetWpSTOnOffNullValue(AReader, "noChangeAspect");
  if (lock) AnchorDestination().FloatingObject().SetLockAspectRatio(*lock);
}

// An attribute that is present but empty still sets the name; only a missing one leaves it as it
// was. Names are read for anchored drawings only, as wp:inline has no handler for docPr.
void TdxDrawingAnchorDocumentPropertiesDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  if (const std::optional<std::string> name = AReader.GetAttributeByName("name"))
    GetFloatingObjectImportInfo().FName = Utf8ToUtf16(*name);
}
