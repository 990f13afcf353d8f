// The style attribute of a VML shape: size, position, wrapping distances, stacking,
// rotation and the relative sizes, each declaration read into the parser's own fields.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Vml.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Wide enough that any length a file states saturates in model units instead of failing.
constexpr float MinLength = -2147483648.0f;
// The value is 2^31, which a float holds exactly; 2147483647 has no float of its own and would
// round to it.
constexpr float MaxLength = 2147483648.0f;
// Percentages are kept in thousandths of a percent, so 100000 stands for 100%.
constexpr int32_t WholePercent = 100000;


const TdxWordProcessingMLVocabulary& Vocabulary() { return TdxWordProcessingMLVocabulary::Instance(); }

// Finds a style value in a vocabulary table. The style text is UTF-16 and the tables are searched
// in UTF-8, hence the conversion; a value the table lacks gives ADefault.
template <typename T>
T Lookup(const TdxMLDictionary<T>& ATable, std::u16string_view AValue, T ADefault) {
  return ATable.GetKeyByStringDef(Utf16ToUtf8(AValue), ADefault);
}

// The result is a view into AText's own characters, so it lives no longer than they do; a text of
// blanks alone gives an empty view.
std::u16string_view Trimmed(std::u16string_view AText) {
  const auto blank = [](char16_t ACh) { return ACh == u' ' || ACh == u'\t' || ACh == u'\r' || ACh == u'\n'; };
  while (!AText.empty() && blank(AText.front())) AText.remove_prefix(1);
  while (!AText.empty() && blank(AText.back())) AText.remove_suffix(1);
  return AText;
}

}  // namespace

// FSize starts at the original size, so a style that states only a width leaves the height as it
// was. The left and right distances start at 180 twips, an eighth of an inch, until a declaration
// replaces them.
TdxInlinePictureCssParser::TdxInlinePictureCssParser(TdxDocumentModel& ADocumentModel, const TdxSize& AOriginalSize)
    : TdxCustomCssParser(&ADocumentModel),
      FDocumentModel(&ADocumentModel),
      FOriginalSize(AOriginalSize),
      FSize(AOriginalSize) {
  FLeftDistance = FRightDistance = ADocumentModel.UnitConverter().TwipsToModelUnits(180);
  // The keys go in upper-cased by ConvertKeyToUpper. Each entry captures this, so the table is
  // only good for the very parser that built it. The handlers read AValues[0] without a check and
  // need at least one value.
  for (const TKeywordRow& row : KeywordRows())
    FCssKeywordTable.emplace(ConvertKeyToUpper(row.Name),
                             [this, handler = row.Handler](TdxCssProperties&, TValues AValues) {
                               // When Length or Distance throws, the handler has not yet assigned
                               // its field, so a size, distance or offset keeps its earlier value.
                               try {
                                 (this->*handler)(AValues);
                               } catch (const EPlatformException&) {
                                 // One unreadable declaration leaves the others standing.
                               }
                             });
}

// The rows have static storage, so the returned span stays valid. The array's count must grow with
// the rows: more rows than the count do not compile, fewer leave an entry with a null handler.
std::span<const TdxInlinePictureCssParser::TKeywordRow> TdxInlinePictureCssParser::KeywordRows() {
  static constexpr std::array<TKeywordRow, 20> rows{{
      {u"width", &TdxInlinePictureCssParser::WidthKeyword},
      {u"height", &TdxInlinePictureCssParser::HeightKeyword},
      {u"z-index", &TdxInlinePictureCssParser::ZIndexKeyword},
      {u"mso-wrap-distance-top", &TdxInlinePictureCssParser::WrapDistanceTopKeyword},
      {u"mso-wrap-distance-left", &TdxInlinePictureCssParser::WrapDistanceLeftKeyword},
      {u"mso-wrap-distance-right", &TdxInlinePictureCssParser::WrapDistanceRightKeyword},
      {u"mso-wrap-distance-bottom", &TdxInlinePictureCssParser::WrapDistanceBottomKeyword},
      {u"margin-left", &TdxInlinePictureCssParser::MarginLeftKeyword},
      {u"margin-top", &TdxInlinePictureCssParser::MarginTopKeyword},
      {u"mso-position-horizontal", &TdxInlinePictureCssParser::PositionHorizontalKeyword},
      {u"mso-position-vertical", &TdxInlinePictureCssParser::PositionVerticalKeyword},
      {u"mso-position-horizontal-relative", &TdxInlinePictureCssParser::PositionHorizontalRelativeKeyword},
      {u"mso-position-vertical-relative", &TdxInlinePictureCssParser::PositionVerticalRelativeKeyword},
      {u"v-text-anchor", &TdxInlinePictureCssParser::TextAnchorKeyword},
      {u"mso-wrap-style", &TdxInlinePictureCssParser::WrapStyleKeyword},
      {u"rotation", &TdxInlinePictureCssParser::RotationKeyword},
      {u"mso-width-percent", &TdxInlinePictureCssParser::WidthPercentKeyword},
      {u"mso-height-percent", &TdxInlinePictureCssParser::HeightPercentKeyword},
      {u"mso-width-relative", &TdxInlinePictureCssParser::WidthRelativeKeyword},
      {u"mso-height-relative", &TdxInlinePictureCssParser::HeightRelativeKeyword},
  }};
  return rows;
}

// ---- values ----

int32_t TdxInlinePictureCssParser::Length(std::u16string_view AText, int32_t ABase) const {
  // Reads a length with its unit into model units. A percentage is taken of ABase and truncated:
  // 50% of 301 gives 150. Callers without a base pass 0, which turns any percentage into 0.
  const std::unique_ptr<TdxUnit> unit = TdxStringUnitValueParser::GetUnit(AText, MinLength, MaxLength);
  if (unit->Type() == TdxUnitType::Percentage)
    return TdxRounding::Trunc(static_cast<TdxExtended>(ABase) * unit->Value() / 100);
  return TUnitConverter(FDocumentModel->UnitConverter()).ToModelUnits(*unit);
}

// A bare integer is in EMU, so 114300 is an eighth of an inch; text that is not one, such as
// "9pt", goes through Length.
int32_t TdxInlinePictureCssParser::Distance(std::u16string_view AText) const {
  int32_t emu = 0;
  if (TdxNumber::TryParseDecimal(AText, emu)) return FDocumentModel->UnitConverter().EmuToModelUnits(emu);
  return Length(AText, 0);
}

// Brings both spellings to thousandths of a percent: "50%" gives 50 * 1000 = 50000, and "500", in
// tenths of a percent, gives 500 * 100 = 50000. Text that does not read counts as 100%.
int32_t TdxInlinePictureCssParser::ParsePercent(std::u16string_view AText) {
  AText = Trimmed(AText);
  double value = 0;
  if (AText.ends_with(u'%')) {
    // The finite check keeps infinity and NaN away from the truncation to an integer.
    if (TdxNumber::TryParse(AText.substr(0, AText.size() - 1), {}, value) && std::isfinite(value))
      return TdxRounding::Trunc(static_cast<TdxExtended>(value) * 1000);
    return WholePercent;
  }
  int32_t tenths = 0;
  return TdxNumber::TryParseDecimal(AText, tenths) ? TdxRounding::MulDiv(tenths, 100, 1)
                                                   : WholePercent;
}

// ---- handlers ----

void TdxInlinePictureCssParser::WidthKeyword(TValues AValues) { FSize.cx = Length(AValues[0], FOriginalSize.cx); }

void TdxInlinePictureCssParser::HeightKeyword(TValues AValues) { FSize.cy = Length(AValues[0], FOriginalSize.cy); }

// The number is read as a double and truncated, so 2.9 gives 2; text that does not read leaves the
// stacking order alone.
void TdxInlinePictureCssParser::ZIndexKeyword(TValues AValues) {
  double value = 0;
  if (TdxNumber::TryParse(AValues[0], {}, value) && !std::isnan(value)) FZOrder = TdxRounding::Trunc(value);
}

void TdxInlinePictureCssParser::WrapDistanceTopKeyword(TValues AValues) { FTopDistance = Distance(AValues[0]); }
void TdxInlinePictureCssParser::WrapDistanceLeftKeyword(TValues AValues) { FLeftDistance = Distance(AValues[0]); }
void TdxInlinePictureCssParser::WrapDistanceRightKeyword(TValues AValues) { FRightDistance = Distance(AValues[0]); }
void TdxInlinePictureCssParser::WrapDistanceBottomKeyword(TValues AValues) { FBottomDistance = Distance(AValues[0]); }

void TdxInlinePictureCssParser::MarginLeftKeyword(TValues AValues) { FOffset.X = Length(AValues[0], 0); }
void TdxInlinePictureCssParser::MarginTopKeyword(TValues AValues) { FOffset.Y = Length(AValues[0], 0); }

// An unknown alignment becomes None, which ImportFloatingObject takes as not stated.
void TdxInlinePictureCssParser::PositionHorizontalKeyword(TValues AValues) {
  FHorizontalPositionAlignment = Lookup(Vocabulary().FFloatingObjectHorizontalPositionAlignmentTable, AValues[0],
                                        TzaDiveDizuShapeHorizontalAlignment::None);
}

void TdxInlinePictureCssParser::PositionVerticalKeyword(TValues AValues) {
  FVerticalPositionAlignment = Lookup(Vocabulary().FFloatingObjectVerticalPositionAlignmentTable, AValues[0],
                                      TzaDiveDizuShapeVerticalAlignment::None);
}

// The name is stored as text; TdxInlineObjectDestination looks it up later in its own table.
void TdxInlinePictureCssParser::PositionHorizontalRelativeKeyword(TValues AValues) {
  FHorizontalPositionType = Utf16ToUtf8(AValues[0]);
}

void TdxInlinePictureCssParser::PositionVerticalRelativeKeyword(TValues AValues) {
  FVerticalPositionType = Utf16ToUtf8(AValues[0]);
}

void TdxInlinePictureCssParser::TextAnchorKeyword(TValues AValues) {
  FTextBoxVerticalAlignment =
      Lookup(Vocabulary().FTextBoxVerticalAlignmentTable, AValues[0], TdxVerticalAlignment::Top);
}

// The flag records that the style spoke at all, so that a stated "none" can be told from no
// declaration. Only the exact value "square" turns wrapping on.
void TdxInlinePictureCssParser::WrapStyleKeyword(TValues AValues) {
  FWrapText = AValues[0] == u"square";
  FUseWrapText = true;
}

// An angle in fd counts 65536ths of a degree, so 5898240fd is 90 degrees; the other units go
// through the degree conversion.
void TdxInlinePictureCssParser::RotationKeyword(TValues AValues) {
  FUseRotation = true;
  const std::unique_ptr<TdxRotationUnit> rotation =
      TdxStringUnitValueParser::GetRotationUnitType(AValues[0], MinLength, MaxLength);
  const TUnitConverter converter(FDocumentModel->UnitConverter());
  FRotation = rotation->Type() == TdxUnitType::Fd ? converter.FDToModelUnits(*rotation)
                                                  : converter.DegreeToModelUnits(*rotation);
}

// Either this or mso-width-relative is enough to make the width relative; the one not stated keeps
// its initial value.
void TdxInlinePictureCssParser::WidthPercentKeyword(TValues AValues) {
  FWidthPercent = ParsePercent(AValues[0]);
  FUseRelativeWidth = true;
}

void TdxInlinePictureCssParser::HeightPercentKeyword(TValues AValues) {
  FHeightPercent = ParsePercent(AValues[0]);
  FUseRelativeHeight = true;
}

void TdxInlinePictureCssParser::WidthRelativeKeyword(TValues AValues) {
  FFromWidth = Lookup(Vocabulary().FFloatingObjectCssRelativeFromHorizontalTable, AValues[0],
                      TdxFloatingObjectRelativeFromHorizontal::Margin);
  FUseRelativeWidth = true;
}

// An unknown base counts as the margin, and the height still becomes relative.
void TdxInlinePictureCssParser::HeightRelativeKeyword(TValues AValues) {
  FFromHeight = Lookup(Vocabulary().FFloatingObjectCssRelativeFromVerticalTable, AValues[0],
                       TdxFloatingObjectRelativeFromVertical::Margin);
  FUseRelativeHeight = true;
}
