/*
 * Turns an RTF shape group into a floating or inline picture, or a text box, in the document
 * model. Keyword handlers write the rectangle, anchoring and wrapping straight into a shape
 * record, while "sp" groups collect named values in that record's dictionary. The shape's
 * destinations and their clones share the one record. When a destination closes, the dictionary is
 * applied over the keyword settings and then the object is inserted, in that order. A successful
 * insertion sets FShouldIgnore, so an enclosing group that shares the record does not insert the
 * object again.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationShape.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPicture.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInsertion.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace {

using TWrap = TdxFloatingObjectTextWrapType;
using THorizontal = TzaDiveDizuShapeRelativeHorizontalPosition;
using TVertical = TzaDiveDizuShapeRelativeVerticalPosition;

// Degrees in 1/65536.
constexpr int64_t FullTurn = 360LL * 65536;
// Stands in for a missing left or right distance; top and bottom have no default and keep the
// model's own value.
constexpr int32_t DefaultWrapDistance = 114305;  // EMU
// 0.75 pt at 12700 EMU to the point; used when a shape other than a picture frame gives no line
// width.
constexpr int32_t DefaultOutlineWidth = 9525;    // EMU

// The cast is unchecked, so this may be called only while the current destination is a
// TdxShapeInstanceDestination or derives from it. The handlers in ShapeInstanceKeywords meet that
// by being reached through those destinations' tables.
TdxShapeInstanceDestination& CurrentShape(TdxRtfImporter& AImporter) {
  return static_cast<TdxShapeInstanceDestination&>(*AImporter.GetDestination());
}

TdxRtfFloatingObjectImportInfo& CurrentInfo(TdxRtfImporter& AImporter) { return CurrentShape(AImporter).Shape().FInfo; }

TdxFloatingObjectProperties& CurrentFloating(TdxRtfImporter& AImporter) {
  return CurrentInfo(AImporter).FloatingObjectProperties();
}

void ShapeText(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxRtfShapeImport& shape = CurrentShape(AImporter).Shape();
  // Goes into the dictionary rather than into FShapeType because ApplyProperties copies the type
  // from there. It replaces a "shapeType" read earlier, and one read later replaces it.
  shape.FProperties.Add("shapeType", TdxRtfShapePropertyValue(TdxFloatingObjectImportInfo::TextBoxShapeType));
  shape.FInfo.FIsFloatingObject = true;
  // The story is made only for a shape that has text.
  if (!shape.FInfo.FTextBoxContent)
    shape.FInfo.FTextBoxContent = TdxTextBoxContentType::CreateStory(*AImporter.GetDocumentModel());
  auto* pieceTable = static_cast<TdxPieceTable*>(shape.FInfo.FTextBoxContent->PieceTable());
  // Text now goes to the box's own piece table; the shape's NestedGroupFinished completes that
  // story when the group ends.
  AImporter.SetDestination(std::make_shared<TdxShapeTextDestination>(AImporter, pieceTable));
}

// One handler serves the four edges, with the field chosen at compile time. A keyword without a
// number changes nothing; with a number, even 0, it also marks the shape as floating.
template <int32_t TdxRtfFloatingObjectImportInfo::*AEdge>
void Edge(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) return;
  TdxRtfFloatingObjectImportInfo& info = CurrentInfo(AImporter);
  info.*AEdge = AValue;
  info.FIsFloatingObject = true;
}

// A missing number counts as 0 here, whereas the edge keywords ignore it.
void ZOrder(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  CurrentFloating(AImporter).SetZOrder(AHasParameter ? AValue : 0);
}

// The keyword itself names the anchor, so its parameter is not read. A valid "posrelh" wins over
// it, since properties are applied when the group closes.
template <THorizontal AType>
void HorizontalType(TdxRtfImporter& AImporter, int32_t, bool) {
  CurrentFloating(AImporter).SetHorizontalPositionType(AType);
}

template <TVertical AType>
void VerticalType(TdxRtfImporter& AImporter, int32_t, bool) {
  CurrentFloating(AImporter).SetVerticalPositionType(AType);
}

// Only the listed codes have an effect: 2 gives Square, while 3 or 9 leaves the wrap type as it
// was.
void WrapType(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) return;
  constexpr std::pair<int32_t, TWrap> Types[] = {
      {1, TWrap::TopAndBottom}, {2, TWrap::Square}, {4, TWrap::Tight}, {5, TWrap::Through}};
  for (const auto& [value, type] : Types)
    if (value == AValue) CurrentFloating(AImporter).SetTextWrapType(type);
}

void WrapBehindText(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxFloatingObjectProperties& properties = CurrentFloating(AImporter);
  // Depends on keyword order: the wrap type is tested as it stands at this moment, so after
  // "shpwr2" the keyword has no effect.
  if (AHasParameter && properties.GetTextWrapType() == TWrap::None) properties.SetIsBehindDoc(AValue != 0);
}

// A side outside the four known ones names nothing and is ignored.
void WrapSide(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // The number is cast straight to the enum, so the enum's values 0 to 3 must keep matching the
  // keyword's codes.
  if (AHasParameter && AValue >= 0 && AValue <= 3)
    CurrentFloating(AImporter).SetTextWrapSide(static_cast<TdxFloatingObjectTextWrapSide>(AValue));
}

void Locked(TdxRtfImporter& AImporter, int32_t, bool) { CurrentFloating(AImporter).SetLocked(true); }

// The new destination keeps a plain pointer to the dictionary, so the shape record must outlive
// it.
void ShapeProperty(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(
      std::make_shared<TdxShapePropertyDestination>(AImporter, CurrentShape(AImporter).Shape().FProperties));
}

// Hands on the same record, so keywords in "shp" and in "shpinst" describe one shape.
void ShapeInstance(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(
      std::make_shared<TdxShapeInstanceDestination>(AImporter, CurrentShape(AImporter).SharedShape()));
}

using I = TdxRtfFloatingObjectImportInfo;

// The common base of two tables: the instance destination adds "pict" to a copy and the shape
// group adds "shpinst". A keyword added here becomes known to both.
const TdxKeywordTranslatorTable::TEntry ShapeInstanceKeywords[] = {
    {"bin", TzaDiveDizuRtfDestinationBase::BinKeywordHandler},
    {"shptxt", ShapeText},
    {"shpleft", Edge<&I::FLeft>},
    {"shpright", Edge<&I::FRight>},
    {"shptop", Edge<&I::FTop>},
    {"shpbottom", Edge<&I::FBottom>},
    {"shpz", ZOrder},
    {"shpbxpage", HorizontalType<THorizontal::Page>},
    {"shpbxmargin", HorizontalType<THorizontal::Margin>},
    {"shpbxcolumn", HorizontalType<THorizontal::Column>},
    {"shpbypage", VerticalType<TVertical::Page>},
    {"shpbymargin", VerticalType<TVertical::Margin>},
    {"shpbypara", VerticalType<TVertical::Paragraph>},
    {"shpwr", WrapType},
    {"shpfblwtxt", WrapBehindText},
    {"shpwrk", WrapSide},
    {"shplockanchor", Locked},
    {"sp", ShapeProperty},
};

// ---- property values ----

void NameKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxShapePropertyNameDestination>(AImporter));
}

// The name decides which destination reads the value, so "sn" has to come before "sv". With no
// name yet, the destination stays as it is and no value is stored.
void ValueKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  const std::string& name = static_cast<TdxShapePropertyDestination&>(*AImporter.GetDestination()).PropertyName();
  if (name.empty()) return;
  if (name == "pib")
    AImporter.SetDestination(std::make_shared<TdxShapePropertyPIBDestination>(AImporter));
  else if (IsRtfIntegerShapeProperty(name))
    AImporter.SetDestination(std::make_shared<TdxShapePropertyIntegerValueDestination>(AImporter));
  else
    AImporter.SetDestination(std::make_shared<TdxShapePropertyStringValueDestination>(AImporter));
}

// Succeeds only when the whole trimmed text is one 32-bit number: "-12" gives -12, while "12x", an
// empty text and "2147483648" give nothing.
std::optional<int32_t> ParseInteger(const TdxString& AText) {
  const std::string text = Utf16ToUtf8(TrimRtfValue(AText));
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand.
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// ---- applying the properties ----

// The value of AName through a table of codes, when both are there.
template <class TValue, size_t N>
std::optional<TValue> Coded(const TdxRtfShapeProperties& AProperties, std::string_view AName,
                            const TValue (&ACodes)[N]) {
  // A missing property and a code outside the table both give nothing, so callers can leave the
  // current setting alone. With HorizontalAlignments, 2 gives Center and 6 gives nothing.
  if (!AProperties.HasIntegerProperty(AName)) return std::nullopt;
  const int32_t value = AProperties.GetIntegerPropertyValue(AName);
  if (value < 0 || static_cast<size_t>(value) >= N) return std::nullopt;
  return ACodes[value];
}

// Percentages in hundredths: the product in 64 bits, clamped.
int32_t Percent(int32_t AValue) {
  // For example 50 becomes 5000, and 30000000 would become 3000000000, so it is held at
  // 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(AValue) * 100,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

using TAlign = TzaDiveDizuShapeHorizontalAlignment;
using TVAlign = TzaDiveDizuShapeVerticalAlignment;
using TFromH = TdxFloatingObjectRelativeFromHorizontal;
using TFromV = TdxFloatingObjectRelativeFromVertical;

// In this and the following tables the position of an entry is the property's numeric code, so
// entries must not be reordered or removed.
constexpr TAlign HorizontalAlignments[] = {TAlign::None, TAlign::Left, TAlign::Center,
                                           TAlign::Right, TAlign::Inside, TAlign::Outside};
constexpr THorizontal HorizontalTypes[] = {THorizontal::Margin, THorizontal::Page, THorizontal::Column,
                                           THorizontal::Character, THorizontal::LeftMargin, THorizontal::RightMargin,
                                           THorizontal::InsideMargin, THorizontal::OutsideMargin};
constexpr TVAlign VerticalAlignments[] = {TVAlign::None, TVAlign::Top, TVAlign::Center,
                                          TVAlign::Bottom, TVAlign::Inside, TVAlign::Outside};
constexpr TVertical VerticalTypes[] = {TVertical::Margin, TVertical::Page, TVertical::Paragraph,
                                       TVertical::Line, TVertical::TopMargin, TVertical::BottomMargin,
                                       TVertical::InsideMargin, TVertical::OutsideMargin};
// RelativeFrom also relies on the first two entries here and in the vertical table: Margin at 0
// and Page at 1.
constexpr TFromH RelativeFromHorizontal[] = {TFromH::Margin, TFromH::Page, TFromH::LeftMargin,
                                             TFromH::RightMargin, TFromH::InsideMargin, TFromH::OutsideMargin};
constexpr TFromV RelativeFromVertical[] = {TFromV::Margin, TFromV::Page, TFromV::TopMargin,
                                           TFromV::BottomMargin, TFromV::InsideMargin, TFromV::OutsideMargin};

template <class TFrom, size_t N>
TFrom RelativeFrom(const TdxRtfShapeProperties& AProperties, std::string_view AName, const TFrom (&ACodes)[N]) {
  // An absent property means Page, but one that is present with an unknown code means Margin: code
  // 9 ends at entry 0.
  if (!AProperties.HasIntegerProperty(AName)) return ACodes[1];
  return Coded(AProperties, AName, ACodes).value_or(ACodes[0]);
}

// A flag property applied through ASetter when present.
template <class TTarget>
void Flag(const TdxRtfShapeProperties& AProperties, std::string_view AName, TTarget& ATarget,
          void (TTarget::*ASetter)(const bool&)) {
  if (AProperties.HasBoolProperty(AName)) (ATarget.*ASetter)(AProperties.GetBoolPropertyValue(AName));
}

}  // namespace

// ---- property dictionary ----

TdxRtfShapePropertyValue::TdxRtfShapePropertyValue(std::unique_ptr<TdxRtfImageInfo> AValue)
    : FValue(std::move(AValue)) {}
// Values can be moved but not copied when they hold a picture, since a unique_ptr has a single
// owner.
TdxRtfShapePropertyValue::TdxRtfShapePropertyValue(TdxRtfShapePropertyValue&&) noexcept = default;
TdxRtfShapePropertyValue& TdxRtfShapePropertyValue::operator=(TdxRtfShapePropertyValue&&) noexcept = default;
TdxRtfShapePropertyValue::~TdxRtfShapePropertyValue() = default;

TdxRtfShapeProperties::TdxRtfShapeProperties() = default;
TdxRtfShapeProperties::~TdxRtfShapeProperties() = default;

// The last value given for a name wins; a picture stored earlier under that name is freed with the
// value it replaces.
void TdxRtfShapeProperties::Add(const std::string& AName, TdxRtfShapePropertyValue AValue) {
  FValues.insert_or_assign(AName, std::move(AValue));
}

// Null when the name is absent. InsertObject needs this writable form to take the picture out of
// its value.
TdxRtfShapePropertyValue* TdxRtfShapeProperties::Find(std::string_view AName) {
  const auto found = FValues.find(AName);
  return found == FValues.end() ? nullptr : &found->second;
}

const TdxRtfShapePropertyValue* TdxRtfShapeProperties::Find(std::string_view AName) const {
  const auto found = FValues.find(AName);
  return found == FValues.end() ? nullptr : &found->second;
}

// A name stored with another kind of value counts as absent, so callers can use this as the test
// before GetIntegerPropertyValue.
bool TdxRtfShapeProperties::HasIntegerProperty(std::string_view AName) const {
  const TdxRtfShapePropertyValue* value = Find(AName);
  return value && value->HasIntegerValue();
}

bool TdxRtfShapeProperties::HasStringProperty(std::string_view AName) const {
  const TdxRtfShapePropertyValue* value = Find(AName);
  return value && value->HasStringValue();
}

// Precondition: HasIntegerProperty is true for the name, because the result of Find is
// dereferenced directly.
int32_t TdxRtfShapeProperties::GetIntegerPropertyValue(std::string_view AName) const {
  return Find(AName)->IntegerValue();
}

// Needs HasStringProperty to be true first. The reference points into the dictionary, so it must
// not be kept across an Add of the same name.
const TdxString& TdxRtfShapeProperties::GetStringPropertyValue(std::string_view AName) const {
  return Find(AName)->StringValue();
}

// The stored number has red in its lowest byte, the result has blue there, so the bytes are
// swapped. 0x112233 becomes 0xFF332211: the top byte of the input is dropped and alpha is full.
TdxAlphaColor TdxRtfShapeProperties::GetColorPropertyValue(std::string_view AName) const {
  const auto value = static_cast<uint32_t>(GetIntegerPropertyValue(AName));
  const uint32_t red = value & 0xFF;
  const uint32_t green = (value >> 8) & 0xFF;
  const uint32_t blue = (value >> 16) & 0xFF;
  return 0xFF000000 | (red << 16) | (green << 8) | blue;
}

// Decides whether an "sv" text is stored as a number or as a string. A numeric property that
// ApplyProperties reads must be listed here, otherwise it is stored as text and HasIntegerProperty
// reports it missing.
bool IsRtfIntegerShapeProperty(std::string_view AName) {
  static constexpr std::string_view Names[] = {
      "posh", "posrelh", "posv", "posrelv", "fLayoutInCell", "fAllowOverlap", "fBehindDocument", "fPseudoInline",
      "fHidden", "dxWrapDistLeft", "dxWrapDistRight", "dyWrapDistTop", "dyWrapDistBottom", "dxTextLeft",
      "dxTextRight", "dyTextTop", "dyTextBottom", "fFitShapeToText", "fRotateText", "WrapText", "fLockAspectRatio",
      "fillColor", "fLine", "fFilled", "lineWidth", "lineColor", "rotation", "pctHoriz", "pctVert", "sizerelh",
      "sizerelv", "pctHorizPos", "pctVertPos", "shapeType"};
  // Lowers ASCII letters only, independent of locale; both sides go through it because the list
  // itself has mixed case.
  const auto lower = [](char AChar) { return AChar >= 'A' && AChar <= 'Z' ? static_cast<char>(AChar + 32) : AChar; };
  return std::any_of(std::begin(Names), std::end(Names), [&](std::string_view AKnown) {
    return AKnown.size() == AName.size() &&
           std::equal(AKnown.begin(), AKnown.end(), AName.begin(),
                      [&](char A, char B) { return lower(A) == lower(B); });
  });
}

// ---- shape instance ----

TdxShapeInstanceDestination::TdxShapeInstanceDestination(TdxRtfImporter& AImporter)
    : TdxShapeInstanceDestination(AImporter, std::make_shared<TdxRtfShapeImport>(AImporter.GetPieceTable())) {}

// Joins a shape that is already being read, whereas the other constructor starts a new record in
// the current story.
TdxShapeInstanceDestination::TdxShapeInstanceDestination(TdxRtfImporter& AImporter,
                                                         std::shared_ptr<TdxRtfShapeImport> AShape)
    : TzaDiveDizuRtfDestinationBase(AImporter), FShape(std::move(AShape)) {}

// The clone shares the record instead of copying it, so what it reads reaches the same shape and
// both see FShouldIgnore.
TdxRtfDestinationPtr TdxShapeInstanceDestination::CreateClone() {
  return std::make_shared<TdxShapeInstanceDestination>(Importer(), FShape);
}

const TdxKeywordTranslatorTable& TdxShapeInstanceDestination::ShapeInstanceKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    for (const auto& [keyword, handler] : ShapeInstanceKeywords) result.Add(keyword, handler);
    return result;
  }();
  return table;
}

const TdxKeywordTranslatorTable* TdxShapeInstanceDestination::GetKeywordHT() const {
  // Our earlier writer put a floating metafile's picture straight into the instance, not
  // into "pib"; the shape group's own result picture is no picture of the shape's.
  static const TdxKeywordTranslatorTable table = [] {
    // Works on a copy: adding "pict" to the shared table itself would let the shape group take its
    // result picture too.
    TdxKeywordTranslatorTable result = ShapeInstanceKeywordHT();
    result.Add("pict", TdxPictureDestination::PictureKeywordHandler);
    return result;
  }();
  return &table;
}

void TdxShapeInstanceDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (auto* picture = dynamic_cast<TdxPictureDestination*>(ADestination)) {
    // A bare picture only fills a gap: it never replaces an existing "pib", while a "pib" property
    // read later still replaces it.
    if (!FShape->FProperties.Find("pib"))
      FShape->FProperties.Add("pib", TdxRtfShapePropertyValue(picture->GetImageInfo()));
    return;
  }
  auto* story = dynamic_cast<TdxDestinationPieceTable*>(ADestination);
  // A destination on the surrounding piece table is not the box's story, and finalizing it would
  // complete a story that is still being read.
  if (story && story->GetPieceTable() != GetPieceTable()) story->FinalizePieceTableCreation();
}

void TdxShapeInstanceDestination::BeforePopRtfState() {
  // If nothing was inserted the flag stays false, and an enclosing group with the same record
  // applies and tries again at its own close.
  if (FShape->FInfo.FShouldIgnore) return;
  ApplyProperties();
  InsertObject();
}

// Runs after the keywords, so a property overrides them: "shpbxpage" followed by a "posrelh" of 2
// ends as Column. It may run twice on one record, so it must not alter the values it reads from.
void TdxShapeInstanceDestination::ApplyProperties() {
  const TdxRtfShapeProperties& p = FShape->FProperties;
  TdxRtfFloatingObjectImportInfo& info = FShape->FInfo;
  TdxFloatingObjectProperties& floating = info.FloatingObjectProperties();
  TdxTextBoxProperties& textBox = info.TextBoxProperties();
  TdxShape& shape = info.Shape();
  const TdxDocumentModelUnitConverter& units = Importer().GetUnitConverter();
  const auto has = [&](std::string_view AName) { return p.HasIntegerProperty(AName); };
  const auto value = [&](std::string_view AName) { return p.GetIntegerPropertyValue(AName); };
  // Sets a length from its property, else from the default; with neither, the setter is not called
  // and the model's value stays.
  const auto emu = [&](std::string_view AName, std::optional<int32_t> ADefault, auto ASetter) {
    if (has(AName))
      ASetter(units.EmuToModelUnits(value(AName)));
    else if (ADefault)
      ASetter(units.EmuToModelUnits(*ADefault));
  };

  // Only the low 16 bits are kept, so 65738 becomes 202. This must precede the outline step and
  // InsertObject, which both choose by FShapeType.
  if (has("shapeType")) info.FShapeType = static_cast<int16_t>(value("shapeType") & 0xFFFF);
  if (auto v = Coded(p, "posh", HorizontalAlignments)) floating.SetHorizontalPositionAlignment(*v);
  if (auto v = Coded(p, "posrelh", HorizontalTypes)) floating.SetHorizontalPositionType(*v);
  if (has("pctHorizPos")) floating.SetPercentOffsetX(Percent(value("pctHorizPos")));
  if (has("pctVertPos")) floating.SetPercentOffsetY(Percent(value("pctVertPos")));
  if (auto v = Coded(p, "posv", VerticalAlignments)) floating.SetVerticalPositionAlignment(*v);
  if (auto v = Coded(p, "posrelv", VerticalTypes)) floating.SetVerticalPositionType(*v);
  Flag(p, "fLayoutInCell", floating, &TdxFloatingObjectProperties::SetLayoutInTableCell);
  Flag(p, "fAllowOverlap", floating, &TdxFloatingObjectProperties::SetAllowOverlap);
  // Unlike the "shpfblwtxt" keyword, this applies whatever the wrap type is.
  Flag(p, "fBehindDocument", floating, &TdxFloatingObjectProperties::SetIsBehindDoc);
  Flag(p, "fPseudoInline", floating, &TdxFloatingObjectProperties::SetPseudoInline);
  Flag(p, "fHidden", floating, &TdxFloatingObjectProperties::SetHidden);
  emu("dxWrapDistLeft", DefaultWrapDistance, [&](int32_t A) { floating.SetLeftDistance(A); });
  emu("dxWrapDistRight", DefaultWrapDistance, [&](int32_t A) { floating.SetRightDistance(A); });
  emu("dyWrapDistTop", std::nullopt, [&](int32_t A) { floating.SetTopDistance(A); });
  emu("dyWrapDistBottom", std::nullopt, [&](int32_t A) { floating.SetBottomDistance(A); });
  Flag(p, "fLockAspectRatio", floating, &TdxFloatingObjectProperties::SetLockAspectRatio);

  int64_t rotation = 0;
  if (has("rotation")) {
    rotation = value("rotation");
    // The shape receives the angle as read; the reduced angle worked out below only decides
    // whether width and height swap.
    shape.SetRotation(units.FDToModelUnits(value("rotation")));
  }
  // Local copies: the shift below must not reach info, or a second run would move the object
  // again.
  int32_t x = units.TwipsToModelUnits(info.FLeft);
  int32_t y = units.TwipsToModelUnits(info.FTop);
  // The difference is taken in 64 bits because two 32-bit edges can overflow. An empty or reversed
  // rectangle, such as left 2000 and right 1000, gets width 1.
  const int32_t w = std::max(1, units.TwipsToModelUnits(static_cast<int32_t>(
                                    std::clamp<int64_t>(int64_t{info.FRight} - info.FLeft, INT32_MIN, INT32_MAX))));
  const int32_t h = std::max(1, units.TwipsToModelUnits(static_cast<int32_t>(
                                    std::clamp<int64_t>(int64_t{info.FBottom} - info.FTop, INT32_MIN, INT32_MAX))));
  rotation %= FullTurn;
  // The remainder keeps the sign of its left operand, so negative angles are brought into 0 to
  // under 360 degrees: -5898240 (-90 degrees) becomes 17694720 (270 degrees).
  if (rotation < 0) rotation += FullTurn;
  const int64_t degrees = rotation / 65536;
  // Lower bounds belong to the swapped ranges and upper ones do not: 45 swaps, 135 does not. The
  // fraction is already gone, so 44.9 counts as 44.
  if ((degrees >= 45 && degrees < 135) || (degrees >= 225 && degrees < 315)) {
    // The rectangle is the rotated outline: the object itself is turned about its centre.
    x -= (h - w) / 2;
    // Moves the corner so the centre stays put. A 100 by 40 rectangle at (0, 0) becomes 40 by 100
    // at (30, -30), with the centre at (50, 20) both times.
    y -= (w - h) / 2;
    floating.SetActualSize(TdxSize{h, w});
  } else {
    floating.SetActualSize(TdxSize{w, h});
  }
  floating.SetOffset(TdxPoint{x, y});

  emu("dxTextLeft", std::nullopt, [&](int32_t A) { textBox.SetLeftMargin(A); });
  emu("dxTextRight", std::nullopt, [&](int32_t A) { textBox.SetRightMargin(A); });
  emu("dyTextTop", std::nullopt, [&](int32_t A) { textBox.SetTopMargin(A); });
  emu("dyTextBottom", std::nullopt, [&](int32_t A) { textBox.SetBottomMargin(A); });
  Flag(p, "fFitShapeToText", textBox, &TdxTextBoxProperties::SetResizeShapeToFitText);
  // Only 2 switches wrapping off; other numbers switch it on, and without the property the setting
  // is untouched.
  if (has("WrapText")) textBox.SetWrapText(value("WrapText") != 2);
  // The percentage has to be present for a relative size to be made; "sizerelh" or "sizerelv"
  // alone has no effect.
  if (has("pctHoriz"))
    floating.SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(
        RelativeFrom(p, "sizerelh", RelativeFromHorizontal), Percent(value("pctHoriz"))));
  if (has("pctVert"))
    floating.SetRelativeHeight(TdxFloatingObjectRelativeHeight::Create(
        RelativeFrom(p, "sizerelv", RelativeFromVertical), Percent(value("pctVert"))));

  // A missing "fLine" counts as on.
  if (!has("fLine") || value("fLine") != 0) {
    // A picture frame gets an outline width or colour only when the property is given; other
    // shapes fall back to the default width and black.
    const bool pictureFrame = info.FShapeType == TdxFloatingObjectImportInfo::PictureFrameShapeType;
    if (has("lineWidth"))
      shape.SetOutlineWidth(units.EmuToModelUnits(value("lineWidth")));
    else if (!pictureFrame)
      shape.SetOutlineWidth(units.EmuToModelUnits(DefaultOutlineWidth));
    if (has("lineColor"))
      shape.SetOutlineColor(p.GetColorPropertyValue("lineColor"));
    else if (!pictureFrame)
      shape.SetOutlineColor(TdxAlphaColors::Black);
  }
  // A missing "fFilled" counts as filled, yet without "fillColor" no fill is set.
  if ((!has("fFilled") || value("fFilled") != 0) && has("fillColor"))
    shape.SetFillColor(p.GetColorPropertyValue("fillColor"));
  // An empty name does not overwrite the one already in info.
  if (p.HasStringProperty("wzName") && !p.GetStringPropertyValue("wzName").empty())
    info.FName = p.GetStringPropertyValue("wzName");
}

// A picture takes precedence over a text box. With neither, nothing is inserted and FShouldIgnore
// is left alone.
void TdxShapeInstanceDestination::InsertObject() {
  TdxRtfShapeImport& shape = *FShape;
  TdxRtfFloatingObjectImportInfo& info = shape.FInfo;
  TdxRtfShapePropertyValue* pib = shape.FProperties.Find("pib");
  // The pointer needs its own test: a "pib" value group without a "pict" stores a null picture.
  if (pib && pib->HasObjectValue() && pib->ObjectValue()) {
    // Takes ownership out of the dictionary, so the picture lives until the end of this block.
    const std::unique_ptr<TdxRtfImageInfo> image = pib->TakeObjectValue();
    info.FImage = image->FRtfImage.get();
    // When no floating object can be inserted, the same picture goes into the text inline.
    if (!info.InsertFloatingObject(Importer().GetPosition())) InsertRtfImage(Importer(), *image);
    // FImage only borrows the picture, and info outlives it, so the pointer is cleared before the
    // picture is freed.
    info.FImage = nullptr;
    FinalizeInsertion();
    info.FShouldIgnore = true;
  } else if (info.FShapeType == TdxFloatingObjectImportInfo::TextBoxShapeType && info.FTextBoxContent) {
    info.InsertFloatingObject(Importer().GetPosition());
    FinalizeInsertion();
    info.FShouldIgnore = true;
  }
}

// Ends the insertion by calling the handlers that the text keywords use: "pard" resets the
// paragraph formatting, and an object that is not floating also gets a paragraph end. Both
// keywords must therefore stay in the piece table's table.
void TdxShapeInstanceDestination::FinalizeInsertion() {
  const TdxKeywordTranslatorTable& keywords = TdxDestinationPieceTable::PieceTableKeywordHT();
  keywords.Find("pard")(Importer(), 0, false);
  if (!FShape->FInfo.GetIsFloatingObject()) keywords.Find("par")(Importer(), 0, false);
}

// ---- the shape group ----

TdxRtfDestinationPtr TdxShapeDestination::CreateClone() {
  // Overridden so that the clone stays a shape group and still knows "shpinst".
  return std::make_shared<TdxShapeDestination>(Importer(), SharedShape());
}

// Starts a fresh record, so a "shp" met in another shape's text does not mix with the outer shape.
void TdxShapeDestination::ShapeKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxShapeDestination>(AImporter));
}

const TdxKeywordTranslatorTable& TdxShapeDestination::ShapeKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result = ShapeInstanceKeywordHT();
    result.Add("shpinst", ShapeInstance);
    return result;
  }();
  return table;
}

// ---- property groups ----

TdxShapePropertyDestination::TdxShapePropertyDestination(TdxRtfImporter& AImporter, TdxRtfShapeProperties& AProperties)
    : TzaDiveDizuRtfDestinationBase(AImporter), FProperties(&AProperties) {}

// The clone writes to the same dictionary but has its own copy of the name; a name read in the
// clone does not come back to this destination.
TdxRtfDestinationPtr TdxShapePropertyDestination::CreateClone() {
  auto clone = std::make_shared<TdxShapePropertyDestination>(Importer(), *FProperties);
  clone->FPropertyName = FPropertyName;
  return clone;
}

const TdxKeywordTranslatorTable& TdxShapePropertyDestination::ShapePropertyKeywordHT() {
  static const TdxKeywordTranslatorTable table = {
      {"bin", BinKeywordHandler}, {"sn", NameKeywordHandler}, {"sv", ValueKeywordHandler}};
  return table;
}

void TdxShapePropertyDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (auto* name = dynamic_cast<TdxShapePropertyNameDestination*>(ADestination)) {
    const std::string value = Utf16ToUtf8(name->GetValue());
    // An empty "sn" keeps the name read before it.
    if (!value.empty()) FPropertyName = value;
    return;
  }
  // A value cannot be stored without a name, so it is dropped.
  if (FPropertyName.empty()) return;
  if (auto* picture = dynamic_cast<TdxShapePropertyPIBDestination*>(ADestination))
    FProperties->Add(FPropertyName, TdxRtfShapePropertyValue(std::move(picture->FImageInfo)));
  else if (auto* integer = dynamic_cast<TdxShapePropertyIntegerValueDestination*>(ADestination))
    FProperties->Add(FPropertyName, TdxRtfShapePropertyValue(integer->FValue));
  else if (auto* text = dynamic_cast<TdxShapePropertyStringValueDestination*>(ADestination))
    FProperties->Add(FPropertyName, TdxRtfShapePropertyValue(text->Text()));
}

// Parsing waits until the text is complete and must be done before the "sp" group reads FValue.
// Unreadable text becomes a stored 0, which is not the same as a missing property: for "fLine" it
// turns the outline off.
void TdxShapePropertyIntegerValueDestination::BeforePopRtfState() { FValue = ParseInteger(Text()).value_or(0); }

// The clone starts without a picture, since FImageInfo has one owner.
TdxRtfDestinationPtr TdxShapePropertyPIBDestination::CreateClone() {
  return std::make_shared<TdxShapePropertyPIBDestination>(Importer());
}

const TdxKeywordTranslatorTable* TdxShapePropertyPIBDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = {{"pict", TdxPictureDestination::PictureKeywordHandler}};
  return &table;
}

void TdxShapePropertyPIBDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  // With several "pict" groups the last one is kept, and the earlier picture is freed.
  if (auto* picture = dynamic_cast<TdxPictureDestination*>(ADestination)) FImageInfo = picture->GetImageInfo();
}

void AddPictureAndShapeKeywords(TdxKeywordTranslatorTable& ATable) {
  // The empty "shppict" handler leaves the current destination in place, so the "pict" inside is
  // looked up in that destination's own table.
  ATable.Add({{"pict", TdxPictureDestination::PictureKeywordHandler},
              {"shp", TdxShapeDestination::ShapeKeywordHandler},
              {"shppict", [](TdxRtfImporter&, int32_t, bool) {}}});
}

// The clone writes to the same story, so nested groups in the box's text do not start another one.
TdxRtfDestinationPtr TdxShapeTextDestination::CreateClone() {
  return std::make_shared<TdxShapeTextDestination>(Importer(), GetPieceTable());
}
