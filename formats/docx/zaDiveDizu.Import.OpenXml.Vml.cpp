/*
 * Reads the VML shapes of w:object and w:pict and inserts them into the document as pictures, text
 * boxes or groups. The destination of the outer element owns one import info, which the shape,
 * image, text box, wrap and lock destinations inside it fill while their elements are read. The
 * shape stores its style on opening, because its children and the later insertion work from it,
 * and applies its colours on closing, when it is known whether it holds a text box. Insertion
 * waits until the outer element closes. Shapes within a group fill an info of their own, which
 * climbs through the enclosing groups to the outermost one.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Vml.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace {

using TImporter = TdxWordProcessingMLBaseImporter;

// The text box outline when the shape states no weight.
constexpr float DefaultTextBoxOutlineWidth = 0.75f;
// The shape type a picture frame names.
constexpr std::string_view PictureFrameType = "_x0000_t75";
// The base size that a Windows metafile's style percentages refer to.
constexpr TdxSize MetafileBaseSize{100, 100};

// Builds a two-way table between enum values and their names; callers keep the result in a
// function static, so each table is built once.
template <typename T>
TdxMLDictionary<T> PositionTypeTable(std::initializer_list<std::pair<T, std::string_view>> AEntries) {
  TdxMLDictionary<T> table;
  for (const auto& [key, value] : AEntries) table.AddValue(key, value);
  return table;
}

// VML's false forms; anything else, and no attribute, is true.
bool IsVmlTrue(const std::string& AValue) { return AValue != "f" && AValue != "false"; }

// Creates the destination of a shape directly inside w:object or w:pict. The owner is the
// destination on top of the importer's stack; when that is of another type, the result is null.
template <class TDestination>
TdxDestinationPtr OnShape(TImporter& AImporter, TdxXmlReader&) {
  TdxInlineObjectDestination* owner = TdxInlineObjectDestination::GetThis(AImporter);
  return owner ? std::make_shared<TDestination>(AImporter, *owner) : nullptr;
}

template <class TDestination>
TdxDestinationPtr OnGroupMember(TImporter& AImporter, TdxXmlReader&) {
  TdxVMLGroupDestination* group = TdxVMLGroupDestination::GetThis(AImporter);
  return group ? std::make_shared<TDestination>(AImporter, *group) : nullptr;
}

// The inner group shares the outer one's inline object and gets that group as its parent, which
// makes it read its style as a frame and pass its members upwards.
TdxDestinationPtr OnNestedGroup(TImporter& AImporter, TdxXmlReader&) {
  TdxVMLGroupDestination* group = TdxVMLGroupDestination::GetThis(AImporter);
  return group ? std::make_shared<TdxVMLGroupDestination>(AImporter, group->InlineObjectDestination(), group) : nullptr;
}

// The leading number of AText, 0 when there is none.
int32_t LeadingNumber(std::string_view AText) {
  // Anything after the number is ignored and halves round away from zero: "12.5pt" gives 13 and
  // "-12.5" gives -13.
  AText = TdxDestinationAndXmlBasedImporter::TrimBlanks(AText);
  double value = 0;
  // On failure from_chars leaves value untouched, so the 0 set above is the result.
  std::from_chars(AText.data(), AText.data() + AText.size(), value);
  return static_cast<int32_t>(std::lround(value));
}

// "coordorigin" and "coordsize": two numbers split by a comma, each one ADefault when absent.
std::pair<int32_t, int32_t> NumberPair(std::string_view AText, int32_t ADefault) {
  // "10,20" gives 10 and 20, "10" gives 10 and ADefault, and ",20" gives ADefault and 20. Clamping
  // the missing comma to the text's end lets the first part take the whole text. A part that is
  // present but not a number gives 0, not ADefault.
  const size_t comma = std::min(AText.find(','), AText.size());
  const auto number = [ADefault](std::string_view APart) {
    return TdxDestinationAndXmlBasedImporter::TrimBlanks(APart).empty() ? ADefault : LeadingNumber(APart);
  };
  return {number(AText.substr(0, comma)), number(comma < AText.size() ? AText.substr(comma + 1) : "")};
}

// The image data gets the style already stored by the shape's opening, because a metafile is
// loaded at the size the style states.
TdxDestinationPtr OnImageData(TImporter& AImporter, TdxXmlReader&) {
  TdxVMLShapeDestination* shape = TdxVMLShapeDestination::GetThis(AImporter);
  if (!shape) return nullptr;
  TdxInlineObjectDestination& owner = shape->InlineObjectDestination();
  return std::make_shared<TdxVMLImageDataDestination>(AImporter, owner.FloatingObjectImportInfo(), owner.Style());
}

// Wrap and lock elements write straight into the shape's floating object properties and need no
// step on closing.
template <class TDestination>
TdxDestinationPtr OnFloatingObjectLeaf(TImporter& AImporter, TdxXmlReader&) {
  TdxVMLShapeDestination* shape = TdxVMLShapeDestination::GetThis(AImporter);
  return shape ? std::make_shared<TDestination>(AImporter, shape->InlineObjectDestination().GetFloatingObject())
               : nullptr;
}

TdxDestinationPtr OnTextBox(TImporter& AImporter, TdxXmlReader&) {
  TdxVMLShapeDestination* shape = TdxVMLShapeDestination::GetThis(AImporter);
  if (!shape) return nullptr;
  TdxFloatingObjectImportInfo& info = shape->InlineObjectDestination().FloatingObjectImportInfo();
  // The type has to be set as the child opens: the shape's close reads it to choose between text
  // box and picture defaults, and the outer element's close reads it to choose what to insert.
  info.FShapeType = TdxFloatingObjectImportInfo::TextBoxShapeType;
  return std::make_shared<TdxTextBoxDestination>(AImporter, info);
}

}  // namespace

// ---- w:object and w:pict ----

TdxInlineObjectDestination::TdxInlineObjectDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter),
      FFloatingObjectImportInfo(std::make_unique<TdxFloatingObjectImportInfo>(AImporter.GetPieceTable())) {}

// Defined here, where the import info held by the unique_ptr is a complete type.
TdxInlineObjectDestination::~TdxInlineObjectDestination() = default;

// The table is built on first use and shared by all instances. The three preset shapes have one
// destination in common, which takes no image data.
const TdxElementHandlerTable& TdxInlineObjectDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"shape", OnShape<TdxVMLShapeDestination>},         {"rect", OnShape<TdxVMLPresetShapeDestination>},
      {"roundrect", OnShape<TdxVMLPresetShapeDestination>}, {"oval", OnShape<TdxVMLPresetShapeDestination>},
      {"group", OnShape<TdxVMLGroupDestination>}};
  return table;
}

// Gives null when the destination on top of the stack is of another type, so it has to be called
// before the child's own destination is pushed.
TdxInlineObjectDestination* TdxInlineObjectDestination::GetThis(TdxWordProcessingMLBaseImporter& AImporter) {
  return dynamic_cast<TdxInlineObjectDestination*>(AImporter.PeekDestination().get());
}

const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>&
TdxInlineObjectDestination::HorizontalPositionTypeAttributeTable() {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  // "text" means the column here, while in the vertical table it means the paragraph.
  static const auto table = PositionTypeTable<H>(
      {{H::Page, "page"}, {H::Margin, "margin"}, {H::Column, "text"}, {H::Character, "char"},
       {H::LeftMargin, "left-margin-area"}, {H::RightMargin, "right-margin-area"},
       {H::InsideMargin, "inner-margin-area"}, {H::OutsideMargin, "outer-margin-area"}});
  return table;
}

const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>&
TdxInlineObjectDestination::VerticalPositionTypeAttributeTable() {
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  static const auto table = PositionTypeTable<V>(
      {{V::Page, "page"}, {V::Margin, "margin"}, {V::Paragraph, "text"}, {V::Line, "line"},
       {V::TopMargin, "top-margin-area"}, {V::BottomMargin, "bottom-margin-area"},
       {V::InsideMargin, "inner-margin-area"}, {V::OutsideMargin, "outer-margin-area"}});
  return table;
}

const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>&
TdxInlineObjectDestination::GetHorizontalPositionTypeAttributeTable() const {
  return HorizontalPositionTypeAttributeTable();
}

const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>&
TdxInlineObjectDestination::GetVerticalPositionTypeAttributeTable() const {
  return VerticalPositionTypeAttributeTable();
}

// A name the table lacks gives Column, the same as "text".
TzaDiveDizuShapeRelativeHorizontalPosition TdxInlineObjectDestination::ConvertToHorizontalPositionType(
    std::string_view AValue) const {
  return GetHorizontalPositionTypeAttributeTable().GetKeyByOpenXmlStringDef(
      AValue, TzaDiveDizuShapeRelativeHorizontalPosition::Column);
}

// A name the table lacks gives Paragraph, the same as "text".
TzaDiveDizuShapeRelativeVerticalPosition TdxInlineObjectDestination::ConvertToVerticalPositionType(
    std::string_view AValue) const {
  return GetVerticalPositionTypeAttributeTable().GetKeyByOpenXmlStringDef(
      AValue, TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
}

// Each call parses the whole style again. ASize is both the size when the style states none and
// the base of its percentages: with {0, 0}, "width:50%" gives 0.
std::unique_ptr<TdxInlinePictureCssParser> TdxInlineObjectDestination::GetCssParser(const TdxSize& ASize) const {
  auto parser = std::make_unique<TdxInlinePictureCssParser>(GetDocumentModel(), ASize);
  parser->ParseAttribute(FStyle);
  return parser;
}

// Searches the raw style text, so the colon must directly follow the word:
// "mso-position-horizontal:absolute" does not match.
bool TdxInlineObjectDestination::IsFloatingObject() const {
  return FStyle.find(u"position:absolute") != std::u16string::npos;
}

// The scale is in percent of the natural size: a style width of 100 for a picture 200 wide gives
// 50. A style without a width gives 100, as the parser started from the natural size.
TdxSize TdxInlineObjectDestination::CalculateScale(const TdxInlinePictureCssParser& AParser,
                                                   const TdxSize& ANaturalSize) const {
  if (FStyle.empty()) return {100, 100};
  const auto scale = [](int32_t AParsed, int32_t ANatural) {
    // The inner maximum prevents a division by zero for an image without extent, and the outer one
    // keeps the scale at 1% or more.
    return std::max(1, TdxRounding::MulDiv(100, AParsed, std::max(1, ANatural)));
  };
  return {scale(AParser.Size().cx, ANaturalSize.cx), scale(AParser.Size().cy, ANaturalSize.cy)};
}

void TdxInlineObjectDestination::AppendImage(TdxOfficeImageReference& AImage, int32_t AScaleX, int32_t AScaleY) {
  // The shape's fill goes along only when one was set; otherwise the empty colour is passed.
  const TdxShape& shape = FFloatingObjectImportInfo->Shape();
  const TdxAlphaColor fill = shape.GetUseFillColor() ? shape.GetFillColor() : TdxAlphaColors::Empty;
  GetPieceTable().AppendImage(GetImporter().GetPosition(), AImage, false, static_cast<float>(AScaleX),
                              static_cast<float>(AScaleY), fill);
}

// Chooses the one thing to insert, in a fixed order: collected group members win over a text box,
// and a text box over a picture. A text box without content falls through to the picture check,
// and when that fails too nothing is inserted.
void TdxInlineObjectDestination::ProcessElementClose(TdxXmlReader&) {
  const TdxFloatingObjectImportInfo& info = *FFloatingObjectImportInfo;
  if (!info.FGroupMembers.empty()) {
    InsertGroup();
    return;
  }
  if (info.FShapeType == TdxFloatingObjectImportInfo::TextBoxShapeType && info.FTextBoxContent) {
    InsertTextBox();
    return;
  }
  if (ShouldInsertPicture()) InsertPicture();
}

// A text box has no natural size, so its size comes from the style alone. It is inserted as a
// floating object whether or not the style is absolute.
void TdxInlineObjectDestination::InsertTextBox() {
  const std::unique_ptr<TdxInlinePictureCssParser> parser = GetCssParser({0, 0});
  InsertFloatingObject(*parser);
}

// A group in the line floats at its place there and takes its own room, as it would
// inline.
void TdxInlineObjectDestination::InsertGroup() {
  const std::unique_ptr<TdxInlinePictureCssParser> parser = GetCssParser({0, 0});
  ImportFloatingObject(*parser);
  // This must follow ImportFloatingObject, which sets both position types itself and would
  // overwrite these.
  if (!IsFloatingObject()) {
    TdxFloatingObjectProperties& properties = GetFloatingObject();
    properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Character);
    properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Line);
    properties.SetTextWrapType(TdxFloatingObjectTextWrapType::TopAndBottom);
  }
  FFloatingObjectImportInfo->FIsFloatingObject = true;
  FFloatingObjectImportInfo->InsertFloatingObject(GetImporter().GetPosition());
}

void TdxInlineObjectDestination::InsertPicture() {
  // The image is used without a null check; ProcessElementClose comes here only after
  // ShouldInsertPicture.
  TdxOfficeImageReference& image = *GetImage();
  const TdxSize natural = image.CalculateImageSizeInModelUnits(GetUnitConverter());
  const std::unique_ptr<TdxInlinePictureCssParser> parser = GetCssParser(natural);
  // A floating picture where floating objects are not allowed stays in the text.
  if (IsFloatingObject() && GetDocumentModel().GetDocumentCapabilities()->FloatingObjectsAllowed()) {
    InsertFloatingObject(*parser);
    return;
  }
  // For a picture in the text only the size counts, turned into a scale; the style's offsets,
  // distances and rotation are not carried over.
  const TdxSize scale = CalculateScale(*parser, natural);
  AppendImage(image, scale.cx, scale.cy);
}

// The insertion comes last because it works from the properties and the flag set before it.
void TdxInlineObjectDestination::InsertFloatingObject(const TdxInlinePictureCssParser& AParser) {
  ImportFloatingObject(AParser);
  FFloatingObjectImportInfo->FIsFloatingObject = true;
  FFloatingObjectImportInfo->InsertFloatingObject(GetImporter().GetPosition());
}

// Copies the parsed style into the floating object, its text box and its shape. Size, distances,
// offset and stacking are written every time, while settings that can be left unstated are written
// only when the style gave them.
void TdxInlineObjectDestination::ImportFloatingObject(const TdxInlinePictureCssParser& AParser) {
  TdxFloatingObjectProperties& properties = GetFloatingObject();
  properties.SetZOrder(AParser.ZOrder());
  properties.SetActualSize(AParser.Size());
  properties.SetTopDistance(AParser.TopDistance());
  properties.SetBottomDistance(AParser.BottomDistance());
  properties.SetLeftDistance(AParser.LeftDistance());
  properties.SetRightDistance(AParser.RightDistance());
  properties.SetOffset(AParser.Offset());
  // None means that no known alignment was stated; skipping it leaves the property as it was.
  if (AParser.HorizontalPositionAlignment() != TzaDiveDizuShapeHorizontalAlignment::None)
    properties.SetHorizontalPositionAlignment(AParser.HorizontalPositionAlignment());
  if (AParser.VerticalPositionAlignment() != TzaDiveDizuShapeVerticalAlignment::None)
    properties.SetVerticalPositionAlignment(AParser.VerticalPositionAlignment());
  // The percentage is in thousandths of a percent, as the parser keeps it, so 50000 is half of the
  // base.
  if (AParser.UseRelativeWidth())
    properties.SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(AParser.FromWidth(), AParser.WidthPercent()));
  if (AParser.UseRelativeHeight())
    properties.SetRelativeHeight(
        TdxFloatingObjectRelativeHeight::Create(AParser.FromHeight(), AParser.HeightPercent()));
  // The position types are written even when the style names none, and then become column and
  // paragraph.
  properties.SetHorizontalPositionType(ConvertToHorizontalPositionType(AParser.HorizontalPositionType()));
  properties.SetVerticalPositionType(ConvertToVerticalPositionType(AParser.VerticalPositionType()));
  TdxTextBoxProperties& textBox = FFloatingObjectImportInfo->TextBoxProperties();
  if (AParser.TextBoxVerticalAlignment() != TdxVerticalAlignment::Top)
    textBox.SetVerticalAlignment(AParser.TextBoxVerticalAlignment());
  if (AParser.UseWrapText()) textBox.SetWrapText(AParser.WrapText());
  if (AParser.UseRotation()) FFloatingObjectImportInfo->Shape().SetRotation(AParser.Rotation());
}

// ---- v:shape ----

const TdxElementHandlerTable& TdxVMLShapeDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"imagedata", OnImageData},
                                            {"wrap", OnFloatingObjectLeaf<TdxWrapDestination>},
                                            {"lock", OnFloatingObjectLeaf<TdxShapeLockDestination>},
                                            {"textbox", OnTextBox},
                                            {"anchorlock", OnFloatingObjectLeaf<TdxAnchorLockDestination>}};
  return table;
}

TdxVMLShapeDestination* TdxVMLShapeDestination::GetThis(TdxWordProcessingMLBaseImporter& AImporter) {
  return dynamic_cast<TdxVMLShapeDestination*>(AImporter.PeekDestination().get());
}

void TdxVMLShapeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using TImporterBase = TdxDestinationAndXmlBasedImporter;
  // The style goes first to the owner, since the image data and the final insertion read it from
  // there.
  FInlineObjectDestination->SetStyle(Utf8ToUtf16(TImporterBase::ReadPlainAttribute(AReader, "style")));
  ReadFloatingObjectFlags(AReader);
  ReadShapeAttributes(AReader);
  TdxFloatingObjectImportInfo& info = FInlineObjectDestination->FloatingObjectImportInfo();
  // A name that is already set wins; the id attribute only fills an empty one.
  if (info.FName.empty())
    info.FName = Utf8ToUtf16(TImporterBase::ReadPlainAttribute(AReader, "id"));
}

void TdxVMLShapeDestination::ReadFloatingObjectFlags(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxFloatingObjectProperties& properties = FInlineObjectDestination->GetFloatingObject();
  const std::string_view office = importer.GetOfficeNamespace();
  const std::optional<std::string> allowInCell = AReader.GetAttribute("allowincell", office);
  // No attribute means allowed, and a stated one allows only with "t".
  properties.SetLayoutInTableCell(!allowInCell || *allowInCell == "t");
  // Without the attribute the property keeps its value, unlike allowincell, which is written
  // either way.
  if (const std::optional<std::string> allowOverlap = AReader.GetAttribute("allowoverlap", office))
    properties.SetAllowOverlap(*allowOverlap == "t");
  // What the wrapping side of a shape that states one is, from its own attribute.
  if (!TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "side").empty())
    properties.SetTextWrapSide(GetDrawingEnumValue(AReader, "wrapText",
                                                   importer.Vocabulary().FFloatingObjectTextWrapSideTable,
                                                   TdxFloatingObjectTextWrapSide::Both));
}

void TdxVMLShapeDestination::ReadShapeAttributes(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // A missing attribute reads as an empty text, which IsVmlTrue takes as true, so shapes are
  // stroked and filled unless they say "f" or "false".
  FIsStroked = IsVmlTrue(TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "stroked"));
  FIsFilled = IsVmlTrue(TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "filled"));
  FOutlineColor = importer.GetMSWordColorValue(AReader, "strokecolor");
  const TdxAlphaColor fill = importer.GetMSWordColorValue(AReader, "fillcolor");
  // A fill without a colour is white, so after this the fill colour is never empty.
  FFillColor = fill == TdxAlphaColors::Empty ? TdxAlphaColors::White : fill;
  // NullSingleValue marks an unstated weight. A weight of 0 is kept as stated, so it does not get
  // a text box's default width.
  const float width =
      importer.GetFloatValueInPoints(AReader, "strokeweight", TdxDestinationAndXmlBasedImporter::NullSingleValue);
  // A weight that does not read, or reads negative, is no weight.
  FOutlineWidth = width >= 0 ? width : TdxDestinationAndXmlBasedImporter::NullSingleValue;
}

// The colours wait until the close because a textbox child, read after the opening, may have
// changed the shape type.
void TdxVMLShapeDestination::ProcessElementClose(TdxXmlReader&) {
  TdxFloatingObjectImportInfo& info = FInlineObjectDestination->FloatingObjectImportInfo();
  if (info.FShapeType == TdxFloatingObjectImportInfo::TextBoxShapeType)
    ApplyTextBoxShape(info.Shape());
  else
    ApplyPictureShape(info.Shape());
}

void TdxVMLShapeDestination::ApplyTextBoxShape(TdxShape& AShape) const {
  if (FIsStroked)
    AShape.SetOutlineColor(FOutlineColor != TdxAlphaColors::Empty ? FOutlineColor : TdxAlphaColors::Black);
  if (FIsFilled && FFillColor != TdxAlphaColors::Empty) AShape.SetFillColor(FFillColor);
  const float points = FOutlineWidth == TdxDestinationAndXmlBasedImporter::NullSingleValue ? DefaultTextBoxOutlineWidth
                                                                                           : FOutlineWidth;
  AShape.SetOutlineWidth(TdxRounding::Round(GetUnitConverter().PointsToModelUnitsF(points)));
}

// Unlike a text box, a picture gets an outline colour or width only when the file states it. The
// fill is white when no colour is given, unless the shape is marked as not filled.
void TdxVMLShapeDestination::ApplyPictureShape(TdxShape& AShape) const {
  if (FIsStroked && FOutlineColor != TdxAlphaColors::Empty) AShape.SetOutlineColor(FOutlineColor);
  if (FIsFilled && FFillColor != TdxAlphaColors::Empty) AShape.SetFillColor(FFillColor);
  if (FOutlineWidth != TdxDestinationAndXmlBasedImporter::NullSingleValue)
    AShape.SetOutlineWidth(TdxRounding::Round(GetUnitConverter().PointsToModelUnitsF(FOutlineWidth)));
}

// The same children as for v:shape, but without imagedata, so an image inside a preset shape is
// not read.
const TdxElementHandlerTable& TdxVMLPresetShapeDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"wrap", OnFloatingObjectLeaf<TdxWrapDestination>},
                                            {"lock", OnFloatingObjectLeaf<TdxShapeLockDestination>},
                                            {"textbox", OnTextBox},
                                            {"anchorlock", OnFloatingObjectLeaf<TdxAnchorLockDestination>}};
  return table;
}

// ---- v:group ----

const TdxElementHandlerTable& TdxVMLGroupDestination::GetElementHandlerTable() const {
  // Members use the same two shape classes as outside a group, wrapped so that each fills its own
  // import info and hands it to the group on closing.
  static const TdxElementHandlerTable table{
      {"shape", OnGroupMember<TdxVMLGroupShapeDestination<TdxVMLShapeDestination>>},
      {"rect", OnGroupMember<TdxVMLGroupShapeDestination<TdxVMLPresetShapeDestination>>},
      {"roundrect", OnGroupMember<TdxVMLGroupShapeDestination<TdxVMLPresetShapeDestination>>},
      {"oval", OnGroupMember<TdxVMLGroupShapeDestination<TdxVMLPresetShapeDestination>>},
      {"group", OnNestedGroup}};
  return table;
}

TdxVMLGroupDestination* TdxVMLGroupDestination::GetThis(TdxWordProcessingMLBaseImporter& AImporter) {
  return dynamic_cast<TdxVMLGroupDestination*>(AImporter.PeekDestination().get());
}

void TdxVMLGroupDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using TImporterBase = TdxDestinationAndXmlBasedImporter;
  std::u16string style = Utf8ToUtf16(TImporterBase::ReadPlainAttribute(AReader, "style"));
  if (FParent) {
    // An inner group's style is in its parent's coordinates.
    FTransform = StyleFrame(style);
  } else {
    FInlineObjectDestination->SetStyle(std::move(style));
    TdxFloatingObjectImportInfo& info = FInlineObjectDestination->FloatingObjectImportInfo();
    if (info.FName.empty()) info.FName = Utf8ToUtf16(TImporterBase::ReadPlainAttribute(AReader, "id"));
    // Only the width and height enter the transform. The group's own offset reaches the floating
    // object in InsertGroup, and the members' rectangles do not include it.
    const TdxSize size = FInlineObjectDestination->GetCssParser({0, 0})->Size();
    FTransform.Cx = size.cx;
    FTransform.Cy = size.cy;
  }
  // The coordinate space of the children: its origin is 0,0 and its size 1000,1000 where the
  // attributes leave them out. It has to be complete on opening, because members are mapped as
  // each of them closes.
  std::tie(FTransform.ChildX, FTransform.ChildY) = NumberPair(TImporterBase::ReadPlainAttribute(AReader, "coordorigin"), 0);
  std::tie(FTransform.ChildCx, FTransform.ChildCy) = NumberPair(TImporterBase::ReadPlainAttribute(AReader, "coordsize"), 1000);
}

// Each group maps the frame from its children's coordinates into its own surroundings and passes
// it on, so a member two levels deep is mapped twice. Only the outermost group stores members.
void TdxVMLGroupDestination::AddMember(std::unique_ptr<TdxFloatingObjectImportInfo> AMember,
                                       const TdxDrawingTransform& AFrame) {
  const TdxDrawingTransform frame = FTransform.MapChild(AFrame);
  if (FParent) {
    FParent->AddMember(std::move(AMember), frame);
    return;
  }
  // Runs once for each member, at the outermost group; a member that cannot be prepared is dropped
  // without affecting the others.
  if (!AMember->PrepareGroupMember()) return;
  FInlineObjectDestination->FloatingObjectImportInfo().FGroupMembers.push_back(
      {std::move(AMember), TdxRect::CreateSize(frame.X, frame.Y, frame.Cx, frame.Cy)});
}

// Reads the four frame numbers of a style in the group's coordinates, ignoring units:
// "left:100;top:50;width:200" gives X 100, Y 50 and Cx 200, and Cy keeps its initial value. The
// CSS parser would convert to model units, which do not apply here.
TdxDrawingTransform TdxVMLGroupDestination::StyleFrame(std::u16string_view AStyle) {
  TdxDrawingTransform frame;
  const std::string style = Utf16ToUtf8(AStyle);
  const std::pair<std::string_view, int32_t TdxDrawingTransform::*> entries[] = {
      {"left", &TdxDrawingTransform::X}, {"top", &TdxDrawingTransform::Y},
      {"width", &TdxDrawingTransform::Cx}, {"height", &TdxDrawingTransform::Cy}};
  for (size_t start = 0; start < style.size();) {
    // The last declaration may lack its semicolon; the clamp then ends it at the end of the text.
    const size_t end = std::min(style.find(';', start), style.size());
    const std::string_view declaration = std::string_view(style).substr(start, end - start);
    const size_t colon = declaration.find(':');
    if (colon != std::string_view::npos) {
      const std::string_view name = TdxDestinationAndXmlBasedImporter::TrimBlanks(declaration.substr(0, colon));
      // The whole name must be equal, so "margin-left" does not set X; when a name comes twice,
      // the later one wins.
      for (const auto& [key, field] : entries)
        if (name == key) frame.*field = LeadingNumber(declaration.substr(colon + 1));
    }
    start = end + 1;
  }
  return frame;
}

// ---- a shape of a group ----

template <class TBase>
void TdxVMLGroupShapeDestination<TBase>::ProcessElementOpen(TdxXmlReader& AReader) {
  TBase::ProcessElementOpen(AReader);
  // The attribute's presence alone marks a line, whatever its value.
  FIsLine = AReader.GetAttribute("connectortype", this->GetImporter().GetOfficeNamespace()).has_value();
  // The type is a reference such as "#_x0000_t75", so only its end is compared.
  FIsPictureFrame = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "type").ends_with(PictureFrameType);
}

template <class TBase>
void TdxVMLGroupShapeDestination<TBase>::ProcessElementClose(TdxXmlReader& AReader) {
  // The base class sets the fill and outline first; the corrections below would be undone if it
  // ran after them.
  TBase::ProcessElementClose(AReader);
  TdxInlineObjectDestination& object = *FMemberObject;
  // Rotation and text box settings; the group places the member.
  object.ImportFloatingObject(*object.GetCssParser({0, 0}));
  // The frame comes from the raw style, because the size that the CSS parser gave is not in the
  // group's coordinates.
  const TdxDrawingTransform frame = TdxVMLGroupDestination::StyleFrame(object.Style());
  // This hands over the info that ImportFloatingObject has just written to, so it must come after
  // that call.
  std::unique_ptr<TdxFloatingObjectImportInfo> member = object.ReleaseFloatingObjectImportInfo();
  // A line has no inside to fill; a picture frame's type neither fills nor strokes it.
  const bool frameOnly = FIsPictureFrame && !member->FImage;
  // A frame without width or height is treated like a line and loses its fill too.
  if (frameOnly || FIsLine || frame.Cx == 0 || frame.Cy == 0) member->Shape().SetFillColor(TdxAlphaColors::Empty);
  if (frameOnly) member->Shape().SetOutlineColor(TdxAlphaColors::Empty);
  FGroup->AddMember(std::move(member), frame);
}

// ---- v:imagedata ----

void TdxVMLImageDataDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // Relationship ids can only be resolved by the Open XML importer; with any other importer the
  // element is skipped.
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  if (!importer) return;
  const std::string id = importer->ReadAttribute(AReader, "id", dxOpenXml::RelationsNamespace);
  if (id.empty() || !GetDocumentModel().GetDocumentCapabilities()->InlinePicturesAllowed()) return;
  const std::string_view root = importer->DocumentRootFolder();
  std::string target;
  // The target is looked up only for its file extension; both loaders below start again from the
  // id.
  importer->LookupRelationTargetById(importer->GetDocumentRelations(), id, target, "", root);
  TdxOfficeImageReference* image =
      target.ends_with(".wmf") ? LookupMetafile(id, root) : importer->LookupImageByRelationId(id, root);
  // A failed lookup leaves the info's image as it was.
  if (image) FFloatingObjectImportInfo->FImage = image;
}

TdxOfficeImageReference* TdxVMLImageDataDestination::LookupMetafile(std::string_view AId,
                                                                    std::string_view ARootFolder) {
  // Without a style there is no size to load the metafile at, so it gives no image.
  if (FStyle.empty()) return nullptr;
  // Percentages refer to the 100 by 100 base: "width:50%" gives 50 model units, which are then
  // converted.
  TdxInlinePictureCssParser parser(GetDocumentModel(), MetafileBaseSize);
  parser.ParseAttribute(FStyle);
  // The metafile loader takes its size in hundredths of a millimetre.
  const TdxSize size = GetUnitConverter().ModelUnitsToHundredthsOfMillimeter(parser.Size());
  // The cast relies on ProcessElementOpen, which has already checked the importer's type.
  return static_cast<TdxOpenXmlImporter&>(GetImporter()).LookupMetafileByRelationId(AId, ARootFolder, size.cx, size.cy);
}

// ---- wrapping and locks ----

void TdxWrapDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // Type and side are set independently, each only when its attribute holds a known value;
  // otherwise the property stays as it was.
  const TdxWordProcessingMLVocabulary& vocabulary = GetImporter().Vocabulary();
  TdxFloatingObjectTextWrapType type{};
  if (vocabulary.FFloatingObjectTextWrapTypeTable.TryGetKeyByWordMLString(
          TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "type"), type))
    FFloatingObject->SetTextWrapType(type);
  TdxFloatingObjectTextWrapSide side{};
  if (vocabulary.FFloatingObjectTextWrapSideTable.TryGetKeyByWordMLString(
          TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "side"), side))
    FFloatingObject->SetTextWrapSide(side);
}

void TdxShapeLockDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // Only "t" locks the ratio and any other stated value unlocks it; without the attribute nothing
  // changes.
  if (const std::optional<std::string> aspect = AReader.GetAttribute("aspectratio"))
    FFloatingObjectProperties->SetLockAspectRatio(*aspect == "t");
}

// The element's presence is the whole statement, so no attribute is read.
void TdxAnchorLockDestination::ProcessElementOpen(TdxXmlReader&) { FFloatingObjectProperties->SetLocked(true); }
