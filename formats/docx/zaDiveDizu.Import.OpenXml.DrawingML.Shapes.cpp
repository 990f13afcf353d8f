/*
 * Reads the graphic of a drawing (picture, shape, group, diagram, canvas or chart) into the import
 * info collected for that drawing. Handlers find their context in the destination on top of the
 * stack and pass on its import info, shape, transform or colour accessor. Colours go through a
 * shared accessor: a colour element writes to it, and a nested alpha reads the colour back and
 * replaces it. Members of a group have an import info each; their frames are mapped outwards from
 * group to group until the outermost one stores them with bounds in document units.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Chart.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using TImporter = TdxWordProcessingMLBaseImporter;
using TAccessors = TdxWordProcessingShapePropertiesDestination;
// What GetIntegerValue gives here for an attribute without a usable value. It is tested before a
// number is stored, so an absent attribute leaves the present setting alone.
constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

// spPr on the shape collected for the drawing.
TdxDestinationPtr OnShapeProperties(TImporter& AImporter, TdxXmlReader&) {
  TdxFloatingObjectImportInfo& info =
      ParentDestination<IdxFloatingObjectImportInfoOwner>(AImporter).GetFloatingObjectImportInfo();
  // Only a destination that owns a frame, such as a member of a group, gets its a:xfrm stored. For
  // others the pointer is null and OnFrameValues passes over the numbers.
  auto* member = dynamic_cast<IdxDrawingTransformOwner*>(&*AImporter.PeekDestination());
  return std::make_shared<TdxWordProcessingShapePropertiesDestination>(AImporter, info.Shape(),
                                                                       member ? &member->Transform() : nullptr);
}

// A bare mc:Choice or mc:Fallback inside pic:pic: its children belong to pic:pic.
TdxDestinationPtr OnSamePicture(TImporter& AImporter, TdxXmlReader&) { return AImporter.PeekDestination(); }

TdxDestinationPtr OnBlip(TImporter& AImporter, TdxXmlReader& AReader) {
  // Pictures come from package parts, which only the package reader has.
  if (!dynamic_cast<TdxOpenXmlImporter*>(&AImporter)) return nullptr;
  // The cast in TdxPictureBlipDestination::ProcessElementOpen is unchecked and relies on the test
  // above.
  return OnImportInfo<TdxPictureBlipDestination>(AImporter, AReader);
}

// A fresh accessor per element, so each fill and outline writes on its own.
template <class TDestination, class TAccessor>
TdxDestinationPtr OnShapeColor(TImporter& AImporter, TdxXmlReader&) {
  TdxShape& shape = ParentDestination<TdxWordProcessingShapePropertiesDestination>(AImporter).Shape();
  return std::make_shared<TDestination>(AImporter, std::make_shared<TAccessor>(shape));
}

// This accessor writes to the outline of the shape, so a solidFill inside a:ln colours the line
// while one directly in spPr colours the area.
TdxDestinationPtr OnOutline(TImporter& AImporter, TdxXmlReader&) {
  TdxShape& shape = ParentDestination<TdxWordProcessingShapePropertiesDestination>(AImporter).Shape();
  return std::make_shared<TdxOutlineDestination>(AImporter, std::make_shared<TAccessors::TdxShapeOutlineAccessor>(shape));
}

// The shape goes along for the rotation, the transform for position and size. The transform may be
// null.
TdxDestinationPtr OnGraphicFrame(TImporter& AImporter, TdxXmlReader&) {
  const auto& properties = ParentDestination<TdxWordProcessingShapePropertiesDestination>(AImporter);
  return std::make_shared<TdxGraphicFrameDestination>(AImporter, &properties.Shape(), properties.Transform());
}

// A group has no shape to turn, hence the null: TdxGraphicFrameDestination then ignores the
// rotation and only the numbers of the frame are kept.
TdxDestinationPtr OnGroupFrame(TImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxGraphicFrameDestination>(
      AImporter, nullptr, &ParentDestination<TdxGroupShapePropertiesDestination>(AImporter).Transform());
}

// a:off and a:chOff ("x", "y"), a:ext and a:chExt ("cx", "cy").
template <int32_t TdxDrawingTransform::*AFirst, int32_t TdxDrawingTransform::*ASecond, bool AExtent>
TdxDestinationPtr OnFrameValues(TImporter& AImporter, TdxXmlReader& AReader) {
  // The template arguments name the two fields to fill, so one function serves four elements. A
  // missing attribute counts as 0, and MapChild treats a width and height of 0 as no size given.
  if (TdxDrawingTransform* transform = ParentDestination<TdxGraphicFrameDestination>(AImporter).Transform()) {
    transform->*AFirst = AImporter.GetIntegerValue(AReader, AExtent ? "cx" : "x", 0);
    transform->*ASecond = AImporter.GetIntegerValue(AReader, AExtent ? "cy" : "y", 0);
  }
  // All values are attributes, so there is nothing left for a destination to read.
  return nullptr;
}

TdxDestinationPtr OnGroupProperties(TImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxGroupShapePropertiesDestination>(
      AImporter, ParentDestination<TdxWordProcessingGroupDestination>(AImporter).Transform());
}

template <class TDestination>
TdxDestinationPtr OnGroupMember(TImporter& AImporter, TdxXmlReader&) {
  // An import info describes one object, so each member gets a new one, bound to the same piece
  // table as the group's. The member destination owns it until it is handed to AddMember.
  auto& group = ParentDestination<TdxWordProcessingGroupDestination>(AImporter);
  return std::make_shared<TdxGroupMemberDestination<TDestination>>(
      AImporter, group, std::make_unique<TdxFloatingObjectImportInfo>(group.GetFloatingObjectImportInfo().PieceTable()));
}

TdxDestinationPtr OnNestedGroup(TImporter& AImporter, TdxXmlReader&) {
  auto& group = ParentDestination<TdxWordProcessingGroupDestination>(AImporter);
  // A nested group shares the import info of the drawing and keeps a plain pointer to the group
  // around it. That group stays on the stack below it for as long as the nested one is open.
  return std::make_shared<TdxWordProcessingGroupDestination>(AImporter, group.GetFloatingObjectImportInfo(), &group);
}

// Rounds to the nearest whole number, halves away from zero: 5 at a scale of 0.5 gives 3, not 2.
int32_t Scaled(int32_t AValue, double AScale) { return static_cast<int32_t>(std::lround(AValue * AScale)); }

// A colour child with the accessor of the destination it stands in.
template <class TDestination, class TParent>
TdxDestinationPtr OnColor(TImporter& AImporter, TdxXmlReader&) {
  // The accessor is passed down, not made anew, so solidFill, the colour inside it and that
  // colour's alpha all work on the same target.
  return std::make_shared<TDestination>(AImporter, ParentDestination<TParent>(AImporter).ColorAccessor());
}

// The children of a:schemeClr, in thousandths of a percent.
template <void (TdxSchemeColorDestination::*ASet)(int32_t)>
TdxDestinationPtr OnSchemeColorValue(TImporter& AImporter, TdxXmlReader& AReader) {
  const int32_t value = AImporter.GetIntegerValue(AReader, "val");
  // An absent value is not stored, which keeps "not given" apart from 0 when GetColor puts the
  // parts together.
  if (value != NoValue) (ParentDestination<TdxSchemeColorDestination>(AImporter).*ASet)(value);
  return nullptr;
}

constexpr TdxAlphaColor Opaque(uint8_t AR, uint8_t AG, uint8_t AB) {
  // Alpha is in the top byte, then red, green and blue: Opaque(79, 129, 189) is 0xFF4F81BD.
  return 0xFF000000u | static_cast<TdxAlphaColor>(AR) << 16 | static_cast<TdxAlphaColor>(AG) << 8 | AB;
}

// Replaces the alpha byte and keeps the other three: 0xFF4F81BD with an alpha of 128 gives
// 0x804F81BD.
TdxAlphaColor WithAlpha(TdxAlphaColor AColor, uint32_t AAlpha) { return (AColor & 0x00FFFFFFu) | (AAlpha & 0xFF) << 24; }

struct TSchemeColor {
  std::string_view Name;
  TdxAlphaColor Color;
};
// The colours for scheme names that the document's theme does not supply. The size has to match
// the number of rows: a larger one would add rows with an empty name.
constexpr std::array<TSchemeColor, 17> SchemeColors{{
    {"accent1", Opaque(79, 129, 189)},  {"accent2", Opaque(192, 80, 77)},   {"accent3", Opaque(155, 187, 89)},
    {"accent4", Opaque(128, 100, 162)}, {"accent5", Opaque(75, 172, 198)},  {"accent6", Opaque(247, 150, 70)},
    {"bg1", Opaque(255, 255, 255)},     {"bg2", Opaque(255, 255, 255)},     {"dk1", Opaque(0, 0, 0)},
    {"dk2", Opaque(31, 73, 125)},       {"folHlink", Opaque(128, 0, 128)},  {"hlink", Opaque(0, 0, 255)},
    {"lt1", Opaque(255, 255, 255)},     {"lt2", Opaque(238, 236, 225)},     {"phClr", Opaque(0, 0, 0)},
    {"tx1", Opaque(0, 0, 0)},           {"tx2", Opaque(0, 0, 0)},
}};

}  // namespace

// ---- the graphic ----

const TdxElementHandlerTable& TdxDrawingInlineGraphicDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"graphicData", OnImportInfo<TdxDrawingInlineGraphicDataDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxDrawingInlineGraphicDataDestination::GetElementHandlerTable() const {
  // The local name of the child tells the kind of graphic, and each kind fills the same import
  // info. The outermost group is wgp; groups inside it are grpSp and are known to the group's
  // table alone.
  static const TdxElementHandlerTable table{{"pic", OnImportInfo<TdxDrawingInlineGraphicDataPictureDestination>},
                                            {"wsp", OnImportInfo<TdxWordProcessingShapeDestination>},
                                            {"wgp", OnImportInfo<TdxWordProcessingGroupDestination>},
                                            {"relIds", OnImportInfo<TdxDiagramDestination>},
                                            {"lockedCanvas", OnImportInfo<TdxLockedCanvasDestination>},
                                            {"chart", OnImportInfo<TdxChartDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxDrawingInlineGraphicDataPictureDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"blipFill", OnImportInfo<TdxPictureBlipFillDestination>},
                                            {"spPr", OnShapeProperties},
                                            // mc:AlternateContent itself is resolved before any table.
                                            {"Choice", OnSamePicture},
                                            {"Fallback", OnSamePicture}};
  return table;
}

const TdxElementHandlerTable& TdxPictureBlipFillDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"blip", OnBlip}};
  return table;
}

void TdxPictureBlipDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  auto& importer = static_cast<TdxOpenXmlImporter&>(GetImporter());
  TdxFloatingObjectImportInfo& info = GetFloatingObjectImportInfo();
  const std::string embed = importer.ReadAttribute(AReader, "embed", dxOpenXml::RelationsNamespace);
  // An embedded picture takes precedence. When its relation leads to no image the link is not
  // tried, and the import info keeps what it had.
  if (!embed.empty()) {
    if (TdxOfficeImageReference* image = importer.LookupImageByRelationId(embed, importer.DocumentRootFolder()))
      info.FImage = image;
    return;
  }
  const std::string link = importer.ReadAttribute(AReader, "link", dxOpenXml::RelationsNamespace);
  if (link.empty()) return;
  std::unique_ptr<TdxOfficeImageReference> image =
      importer.LookupExternalImageByRelationId(link, importer.DocumentRootFolder());
  // A link that leads to no picture leaves the import info unchanged.
  if (!image) return;
  // The import info does not own its picture: the importer keeps this one to the end.
  info.FImage = image.get();
  // The raw pointer had to be taken before this line, as the move leaves image null.
  importer.AddToGarbageCollector(std::shared_ptr<TdxOfficeImageReference>(std::move(image)));
}

// ---- shapes ----

// ---- groups ----

TdxDrawingTransform TdxDrawingTransform::MapChild(const TdxDrawingTransform& AChild) const {
  // A child without a size of its own fills its group.
  TdxDrawingTransform result = AChild;
  // Taking the group's whole child area makes the mapping below end at the group's own X, Y, Cx
  // and Cy.
  if (AChild.Cx == 0 && AChild.Cy == 0) {
    result.X = ChildX;
    result.Y = ChildY;
    result.Cx = ChildCx;
    result.Cy = ChildCy;
  }
  // All four extents are needed for a scale. With one of them 0 both axes keep a scale of 1, which
  // avoids a division by zero and a member shrunk to nothing; the offsets still apply.
  const bool scaled = ChildCx != 0 && ChildCy != 0 && Cx != 0 && Cy != 0;
  const double scaleX = scaled ? static_cast<double>(Cx) / ChildCx : 1.0;
  const double scaleY = scaled ? static_cast<double>(Cy) / ChildCy : 1.0;
  // The child's distance from the origin of the child area is scaled, then added to the group's
  // position. With X 100, Cx 200, ChildX 0 and ChildCx 400 the scale is 0.5, so a child at X 100
  // with a Cx of 40 lands at 150 with a Cx of 20.
  result.X = X + Scaled(result.X - ChildX, scaleX);
  result.Y = Y + Scaled(result.Y - ChildY, scaleY);
  result.Cx = Scaled(result.Cx, scaleX);
  result.Cy = Scaled(result.Cy, scaleY);
  return result;
}

const TdxElementHandlerTable& TdxWordProcessingGroupDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"grpSpPr", OnGroupProperties},
                                            {"wsp", OnGroupMember<TdxWordProcessingShapeDestination>},
                                            {"pic", OnGroupMember<TdxDrawingInlineGraphicDataPictureDestination>},
                                            {"grpSp", OnNestedGroup}};
  return table;
}

void TdxWordProcessingGroupDestination::AddMember(std::unique_ptr<TdxFloatingObjectImportInfo> AMember,
                                                  const TdxDrawingTransform& AFrame) {
  // Each level maps the frame out of its own child coordinates into those of the group around it.
  // The group's transform must be complete by then, which holds because grpSpPr stands before the
  // members. PrepareGroupMember is asked once, at the outermost group; a member it refuses is
  // dropped there.
  if (FParent)
    FParent->AddMember(std::move(AMember), FTransform.MapChild(AFrame));
  else if (AMember->PrepareGroupMember())
    AddTopLevelMember(std::move(AMember), FTransform.MapChild(AFrame));
}

// The drawing's own extent places the outermost group, so its offset is left out.
void TdxWordProcessingGroupDestination::AddTopLevelMember(std::unique_ptr<TdxFloatingObjectImportInfo> AMember,
                                                          const TdxDrawingTransform& AFrame) {
  TdxFloatingObjectImportInfo& group = GetFloatingObjectImportInfo();
  const auto model = [&](int32_t AValue) { return TdxDrawingAnchorDestination::ConvertEmuToDocumentUnits(GetUnitConverter(), AValue); };
  // A frame can still be without size here, for example when neither the member nor a group around
  // it gives one. It then covers the whole drawing, with negative extents taken as 0. Otherwise
  // the group's position is subtracted: a member at 1828800 in a group at 914400 starts 914400
  // EMU, one inch, from the left edge.
  TdxRect bounds = AFrame.Cx == 0 && AFrame.Cy == 0
                       ? TdxRect::CreateSize(0, 0, std::max(0, group.FWidth), std::max(0, group.FHeight))
                       : TdxRect::CreateSize(model(AFrame.X - FTransform.X), model(AFrame.Y - FTransform.Y),
                                             model(AFrame.Cx), model(AFrame.Cy));
  group.FGroupMembers.push_back({std::move(AMember), bounds});
}

const TdxElementHandlerTable& TdxGroupShapePropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"xfrm", OnGroupFrame}};
  return table;
}

const TdxElementHandlerTable& TdxWordProcessingShapeDestination::GetElementHandlerTable() const {
  // The text of the box and its properties arrive in separate elements but end up in one import
  // info. bodyPr needs the properties object instead of the whole info, hence a handler of its
  // own.
  static const TdxElementHandlerTable table{
      {"txbx", OnImportInfo<TdxTextBoxDestination>},
      {"bodyPr",
       [](TImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         TdxFloatingObjectImportInfo& info =
      ParentDestination<IdxFloatingObjectImportInfoOwner>(AImporter).GetFloatingObjectImportInfo();
         return std::make_shared<TdxTextBoxPropertiesDestination>(AImporter, info.TextBoxProperties());
       }},
      {"spPr", OnShapeProperties}};
  return table;
}

const TdxElementHandlerTable& TdxWordProcessingShapePropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"solidFill", OnShapeColor<TdxSolidFillDestination, TdxShapeSolidFillAccessor>},
      {"noFill", OnShapeColor<TdxNoFillDestination, TdxShapeSolidFillAccessor>},
      {"ln", OnOutline},
      {"xfrm", OnGraphicFrame}};
  return table;
}

// Reading back matters as much as writing: TdxAlphaColorDestination takes the present colour from
// here to change its alpha alone.
TdxAlphaColor TAccessors::TdxShapeSolidFillAccessor::GetColor() const { return FShape->GetFillColor(); }
void TAccessors::TdxShapeSolidFillAccessor::SetColor(TdxAlphaColor AValue) { FShape->SetFillColor(AValue); }

TdxAlphaColor TAccessors::TdxShapeOutlineAccessor::GetColor() const { return FShape->GetOutlineColor(); }
void TAccessors::TdxShapeOutlineAccessor::SetColor(TdxAlphaColor AValue) { FShape->SetOutlineColor(AValue); }
// The width arrives in model units; TdxOutlineDestination has converted it.
void TAccessors::TdxShapeOutlineAccessor::SetWidth(int32_t AValue) { FShape->SetOutlineWidth(AValue); }

const TdxElementHandlerTable& TdxGraphicFrameDestination::GetElementHandlerTable() const {
  using T = TdxDrawingTransform;
  // off and ext place the object itself. chOff and chExt give a group's child area, the
  // coordinates in which its members state their frames and from which MapChild starts.
  static const TdxElementHandlerTable table{{"off", OnFrameValues<&T::X, &T::Y, false>},
                                            {"ext", OnFrameValues<&T::Cx, &T::Cy, true>},
                                            {"chOff", OnFrameValues<&T::ChildX, &T::ChildY, false>},
                                            {"chExt", OnFrameValues<&T::ChildCx, &T::ChildCy, true>}};
  return table;
}

void TdxGraphicFrameDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t rotation = GetImporter().GetIntegerValue(AReader, "rot");
  // DrawingML counts angles in 60000ths of a degree, so 5400000 is a quarter turn. The converter
  // takes them to model units.
  if (FShape && rotation != NoValue) FShape->SetRotation(GetUnitConverter().AdjAngleToModelUnits(rotation));
}

// ---- colours ----

const TdxElementHandlerTable& TdxSolidFillDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"srgbClr", OnColor<TdxSRgbColorDestination, TdxSolidFillDestination>},
                                            {"schemeClr", OnColor<TdxSchemeColorDestination, TdxSolidFillDestination>},
                                            {"prstClr", OnColor<TdxPresetColorDestination, TdxSolidFillDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxOutlineDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"solidFill", OnColor<TdxSolidFillDestination, TdxOutlineDestination>},
                                            {"noFill", OnColor<TdxNoFillDestination, TdxOutlineDestination>}};
  return table;
}

void TdxOutlineDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t width = GetImporter().GetIntegerValue(AReader, "w");
  // The width is given in EMU, 12700 to the point. Without the attribute the outline keeps the
  // width it has.
  if (width != NoValue) FOutlineAccessor->SetWidth(GetUnitConverter().EmuToModelUnits(width));
}

const TdxElementHandlerTable& TdxSRgbColorDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"alpha", OnColor<TdxAlphaColorDestination, TdxSRgbColorDestination>}};
  return table;
}

void TdxSRgbColorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const TdxAlphaColor color = GetImporter().GetColorValue(AReader, "val");
  // The colour is set on opening, before the children are read, so that a nested alpha finds it. A
  // value that cannot be read leaves the earlier colour in place.
  if (color != TdxAlphaColors::Empty) ColorAccessor()->SetColor(color);
}

void TdxAlphaColorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t value = GetImporter().GetIntegerValue(AReader, "val");
  if (value == NoValue) return;
  // 100000 stands for fully opaque, so 40000 gives 102 of 255. The conversion to TdxExtended comes
  // before the multiplication, which could overflow 32 bits for a large value.
  const int32_t alpha = TdxRounding::Round(static_cast<TdxExtended>(value) * 255 / 100000);
  // The clamp keeps values under 0 or over 100 percent from wrapping round in the alpha byte.
  ColorAccessor()->SetColor(WithAlpha(ColorAccessor()->GetColor(), static_cast<uint32_t>(std::clamp(alpha, 0, 255))));
}

void TdxPresetColorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const TdxAlphaColor color = GetImporter().GetPresetColorValue(AReader, "val");
  // As with srgbClr, an unknown name changes nothing.
  if (color != TdxAlphaColors::Empty) ColorAccessor()->SetColor(color);
}

// Writes the empty colour instead of leaving the target alone, so that a colour set earlier is
// removed.
void TdxNoFillDestination::ProcessElementOpen(TdxXmlReader&) { ColorAccessor()->SetColor(TdxAlphaColors::Empty); }

const TdxColorScheme& TdxColorScheme::Instance() {
  static const TdxColorScheme scheme;
  return scheme;
}

TdxAlphaColor TdxColorScheme::GetColorByName(std::string_view AName) const {
  // The name has to match exactly, case included. An unknown one gives Empty, which the caller
  // treats as no colour.
  const auto found = std::ranges::find(SchemeColors, AName, &TSchemeColor::Name);
  return found == SchemeColors.end() ? TdxAlphaColors::Empty : found->Color;
}

const TdxElementHandlerTable& TdxSchemeColorDestination::GetElementHandlerTable() const {
  // These children only store their numbers. GetColor combines them when schemeClr closes, so
  // their order in the document has no influence.
  static const TdxElementHandlerTable table{{"alphaOff", OnSchemeColorValue<&TdxSchemeColorDestination::SetAlphaOffset>},
                                            {"alphaMod", OnSchemeColorValue<&TdxSchemeColorDestination::SetAlphaModulation>},
                                            {"alpha", OnSchemeColorValue<&TdxSchemeColorDestination::SetAlpha>},
                                            {"lumMod", OnSchemeColorValue<&TdxSchemeColorDestination::SetLuminanceModulation>},
                                            {"lumOff", OnSchemeColorValue<&TdxSchemeColorDestination::SetLuminanceOffset>}};
  return table;
}

// The document's theme first, as the text's theme colours come from it too.
void TdxSchemeColorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const std::string name = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "val");
  auto* package = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  // Only the package importer has a theme. For any other importer the colour stays Empty here and
  // the built-in table decides.
  FBaseColor = package ? package->ThemeColors().GetColorByName(name) : TdxAlphaColors::Empty;
  if (FBaseColor == TdxAlphaColors::Empty) FBaseColor = TdxColorScheme::Instance().GetColorByName(name);
}

void TdxSchemeColorDestination::ProcessElementClose(TdxXmlReader&) {
  // The colour can be written only now, with all children read. A name found in neither the theme
  // nor the table leaves the accessor's colour as it was.
  if (!TdxAlphaColors::IsTransparentOrEmpty(FBaseColor)) ColorAccessor()->SetColor(GetColor());
}

// Kept in percent, so 50000 becomes 50. The sign stays, as an offset may also lower the alpha.
void TdxSchemeColorDestination::SetAlphaOffset(int32_t AValue) { FAlphaOffset = static_cast<float>(AValue) / 1000; }

void TdxSchemeColorDestination::SetAlphaModulation(int32_t AValue) {
  // The sign is dropped but there is no upper limit: a modulation of 200 percent turns an alpha of
  // 40 into 80.
  FAlphaModulation = std::fabs(static_cast<float>(AValue)) / 1000;
}

void TdxSchemeColorDestination::SetAlpha(int32_t AValue) {
  FAlpha = std::min(std::fabs(static_cast<float>(AValue)) / 1000, 100.0f);
}

TdxAlphaColor TdxSchemeColorDestination::GetColor() const {
  if (TdxAlphaColors::IsTransparentOrEmpty(FBaseColor)) return TdxAlphaColors::Empty;
  // The test asks whether a modulation was given, not whether it is zero; a given 0 makes the
  // colour fully transparent.
  const float modulation = FAlphaModulation ? *FAlphaModulation / 100 : 1.0f;
  // The limit of 100 applies before the offset is added: alpha 100, modulation 150 and offset -20
  // give 80, where a limit at the end alone would give 100.
  float percent = std::min(FAlpha.value_or(100.0f) * modulation, 100.0f);
  if (FAlphaOffset) percent += *FAlphaOffset;
  const float factor = std::clamp(percent, 0.0f, 100.0f) / 100;
  // The result scales the base colour's own alpha. For an opaque base, alpha 80, modulation 50 and
  // offset -10 make 30 percent, and 76.5 is cut to 76.
  const int32_t alpha = TdxRounding::Trunc(TdxAlphaColors::Alpha(FBaseColor) * factor);
  // The luminance changes are applied to the base colour first; the alpha byte is put in last and
  // replaces whatever that step returned.
  return WithAlpha(ModulateLuminance(FBaseColor, FLuminanceModulation, FLuminanceOffset), static_cast<uint32_t>(alpha));
}
