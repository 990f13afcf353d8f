/*
 * Turns CSS declarations into document formatting. Two constant tables drive the work: one pairs
 * property names with handler functions, the other pairs colour names with values, and both are
 * indexed under upper-case keys on first use. A handler receives an element's property set and the
 * declaration's values, then writes what it recognises into the character, paragraph, table, row,
 * cell, border, image or list-level part of that set. Lengths pass through TdxLengthValueParser,
 * which gives points for absolute units and an amount scaled to 100 for relative ones, kept
 * together with its unit. Handlers that index the first value need a span with at least one entry.
 */
#include "formats/html/zaDiveDizu.Import.Html.CSSParser.h"

#include "formats/html/zaDiveDizu.Import.Html.TagBase.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {

using TValues = std::span<const TdxString>;

// Folds just the 26 ASCII letters and passes other characters through, so keyword matching does
// not depend on the locale.
char16_t AsciiLower(char16_t ACh) { return ACh >= u'A' && ACh <= u'Z' ? static_cast<char16_t>(ACh - u'A' + u'a') : ACh; }

// Works on its own copy, so the caller's text keeps its case. Handlers compare the result with
// lower-case literals.
TdxString Lower(std::u16string_view AText) {
  TdxString result(AText);
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

bool SameText(std::u16string_view A, std::u16string_view B) { return TdxCustomCssParser::CompareNoCase(A, B); }

// Whole text an optionally signed decimal integer.
bool TryParseInteger(std::u16string_view AText, int64_t& AValue) {
  // A leading sign moves the start to 1. Empty text and a lone sign both leave no digits and fail
  // on the next line.
  size_t i = !AText.empty() && (AText[0] == u'-' || AText[0] == u'+') ? 1 : 0;
  // At most 18 digits are accepted: the largest such number, 10^18 - 1, fits in int64_t, so the
  // accumulation below cannot overflow. Nineteen digits might not fit.
  if (i == AText.size() || AText.size() - i > 18) return false;
  int64_t value = 0;
  for (; i < AText.size(); ++i) {
    if (AText[i] < u'0' || AText[i] > u'9') return false;
    value = value * 10 + (AText[i] - u'0');
  }
  // AValue is written only here, after the whole text has passed, so a failed call leaves the
  // caller's variable as it was. AText[0] exists because empty text has already been rejected.
  AValue = AText[0] == u'-' ? -value : value;
  return true;
}

// The resolution comes from the document that owns the properties, so AProperties must be attached
// to a piece table with a document model.
float ScreenDpi(const TdxCssProperties& AProperties) {
  return AProperties.PieceTable()->DocumentModel()->UnitConverter().ScreenDpi();
}

// Lengths in the handlers are parsed through here so that "px" follows the document's own
// resolution instead of the default used by the one-argument constructor.
TdxLengthValueParser ParseLength(const TdxCssProperties& AProperties, std::u16string_view AText) {
  return TdxLengthValueParser(AText, ScreenDpi(AProperties));
}

// Both tests are needed: parsing a keyword such as "auto" also counts as a parse, but it yields no
// number, and PointsValue is meaningful only for a number.
bool IsValidNumber(const TdxLengthValueParser& AParser) { return AParser.Success() && AParser.GetIsDigit(); }

float ToModelUnitsF(const TdxCssProperties& AProperties, float APoints) {
  return AProperties.GetUnitConverter().PointsToModelUnitsF(APoints);
}

int32_t RoundToInt(double AValue) { return TdxRounding::Round<int32_t>(AValue); }

using TInfo = TdxParagraphFormattingInfo;
using S = TzaDiveDizuParagraphLineSpacing;

TdxCharacterFormattingBase& Characters(TdxCssProperties& AProperties) { return AProperties.CharacterProperties(); }
TdxParagraphFormattingBase& Paragraph(TdxCssProperties& AProperties) { return AProperties.ParagraphProperties(); }

// The model's double font size is 16 bits wide: a size beyond the largest font size
// would wrap around. A relative amount is kept up to what the field holds and
// resolved against the parent later.
constexpr int32_t MaxRelativeDoubleFontSize = 0xFFFF;

// Sizes are held in half points: 12pt arrives as 24. A relative 150% arrives as 300 and must keep
// its value until the parent's size is known, hence the wider upper limit for relative amounts.
// The lower limit of 1 keeps a tiny positive size from rounding to zero.
int32_t ClampDoubleFontSize(double AHalfPoints, bool ARelative) {
  const int32_t upper = ARelative ? MaxRelativeDoubleFontSize : TdxPredefinedFontSizeCollection::MaxDoubleFontSize;
  return std::clamp(RoundToInt(AHalfPoints), 1, upper);
}

// ---- handlers ----

void CssIgnoredKeyword(TdxCssProperties&, TValues) {}

// An empty value is dropped before parsing. The bool from SetFontSize matters to the font
// shorthand, not here.
void CssFontSizeKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (!AValues[0].empty()) TdxCssParser::SetFontSize(AProperties, AValues[0]);
}

// Makes a keyword handler out of one of the parser's setters at compile time. The setter's result
// is dropped, because a declaration with an unknown value simply has no effect.
template <bool (*ASetter)(TdxCssProperties&, std::u16string_view)>
void CssFontSetterKeyword(TdxCssProperties& AProperties, TValues AValues) {
  ASetter(AProperties, AValues[0]);
}

// Tries the families in order and stops at the first one that SetFontFamily reports as a system
// TrueType font. SetFontFamily stores the name before it answers, so when no family qualifies, the
// last one in the list stays set.
void CssFontFamilyKeyword(TdxCssProperties& AProperties, TValues AValues) {
  for (const TdxString& family : AValues)
    if (TdxCssParser::SetFontFamily(AProperties, family)) return;
}

void CssLineHeightKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues[0].empty()) return;
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  // Words such as "normal" and amounts of zero or less leave the current line spacing alone.
  if (!IsValidNumber(parser) || parser.PointsValue() <= 0) return;
  TdxParagraphFormattingBase& paragraph = Paragraph(AProperties);
  // A bare number is a multiplier: "1.5" gives multiple spacing of 1.5. The percent branch below
  // reaches the same result from "150%" by dividing by 100.
  if (parser.GetUnit().empty()) {
    paragraph.SetMultipleLineSpacing(TInfo::ClampLineSpacing(S::Multiple, parser.GetValue()));
  } else if (parser.GetUnit() == u"%") {
    paragraph.SetMultipleLineSpacing(TInfo::ClampLineSpacing(S::Multiple, parser.GetValue() / 100));
  } else {
    paragraph.SetLineSpacingType(S::AtLeast);
    // RelativeUnit is empty for absolute units. For a relative one, the amount is stored
    // unconverted with its unit beside it: "1.5em" stores 150 and "em". Converting it to model
    // units here would be wrong, as the font size it refers to is not known yet.
    const TdxString& unit = parser.RelativeUnit();
    if (unit == u"em" || unit == u"rem" || unit == u"ex") {
      AProperties.GetRelativeProperties().SetUnitRelativeLineSpacing(unit);
      paragraph.SetLineSpacing(TInfo::ClampLineSpacing(S::AtLeast, parser.PointsValue()));
    } else {
      paragraph.SetLineSpacing(TInfo::ClampLineSpacing(S::AtLeast, ToModelUnitsF(AProperties, parser.PointsValue())));
    }
  }
}

// "normal" or an absolute length; lengths relative to the font are not followed.
void CssLetterSpacingKeyword(TdxCssProperties& AProperties, TValues AValues) {
  // "normal" is an explicit reset to zero, unlike an unreadable value, which keeps the spacing
  // already set.
  if (SameText(AValues[0], u"normal")) return Characters(AProperties).SetSpacing(0);
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  if (!IsValidNumber(parser) || !parser.RelativeUnit().empty()) return;
  constexpr double Max = TdxCharacterFormattingInfo::MaxSpacing;
  // The limit is applied in floating point, before rounding, so a huge length is cut to the
  // permitted range before it becomes an integer. Negative spacing is allowed down to the same
  // magnitude.
  const double spacing = std::clamp<double>(ToModelUnitsF(AProperties, parser.PointsValue()), -Max, Max);
  Characters(AProperties).SetSpacing(RoundToInt(spacing));
}

// Reads the shorthand from left to right, moving through the slots style, variant, weight, size
// and family. Slots may be skipped but not revisited. In "bold 12pt Arial", "bold" is refused by
// style and variant and taken by weight, "12pt" goes to size, and the remainder "Arial" is the
// family. Properties set before a word that ends the loop stay set.
void CssFontKeyword(TdxCssProperties& AProperties, TValues AValues) {
  const std::u16string_view text = AValues[0];
  size_t position = 0;
  int32_t slot = TdxCssParser::StyleSlot;
  while (position < text.size() && slot <= TdxCssParser::FamilySlot) {
    std::u16string_view word;
    if (slot < TdxCssParser::FamilySlot) {
      // When no blank follows, find returns npos and min turns that into the text length. The
      // position then becomes one past the end, which stops the loop.
      const size_t end = std::min(text.find(u' ', position), text.size());
      word = text.substr(position, end - position);
      position = end + 1;
    } else {
      // The family takes all the remaining text rather than one word, because a font name may
      // contain blanks, as in "Times New Roman".
      word = text.substr(position);
      position = text.size();
    }
    // Repeated blanks give empty words. Skipping them here keeps them from using up a slot or
    // ending the shorthand.
    if (word.empty()) continue;
    int32_t accepted = slot;
    // Offers the word to the current slot and then to the later ones until one accepts it. The
    // walk relies on the slot constants being consecutive and in this order.
    while (accepted <= TdxCssParser::FamilySlot && !TdxCssParser::TrySetFontProperty(AProperties, accepted, word)) {
      // A word that is neither a size nor a family ends the shorthand.
      if (accepted >= TdxCssParser::SizeSlot) return;
      ++accepted;
    }
    // The next word starts after the slot that accepted this one, so a second style or weight word
    // cannot overwrite the first.
    slot = accepted + 1;
  }
}

// ---- colours and backgrounds ----

void CssColorKeyword(TdxCssProperties& AProperties, TValues AValues) {
  Characters(AProperties).SetForeColor(TdxCssParser::GetColor(AValues[0]));
}

// The handler is not told what kind of element it serves, so the colour goes to characters, cell
// and table alike. The paragraph is left to the caller: the "background" shorthand sets it,
// "background-color" does not.
void SetBackgroundColors(TdxCssProperties& AProperties, TdxAlphaColor AColor) {
  Characters(AProperties).SetBackColor(AColor);
  AProperties.CellProperties().SetBackgroundColor(AColor);
  AProperties.TableProperties().SetBackgroundColor(AColor);
}

void CssBackgroundKeyword(TdxCssProperties& AProperties, TValues AValues) {
  // The shorthand mixes colour, image, position and repeat words. Each word is tried as a colour
  // and those that give the empty colour are skipped; if several are colours, the last one wins.
  for (const std::u16string_view word : SplitAtBlanks(AValues[0])) {
    const TdxAlphaColor color = TdxCssParser::GetColor(word);
    if (color == TdxAlphaColors::Empty) continue;
    SetBackgroundColors(AProperties, color);
    Paragraph(AProperties).SetBackColor(color);
  }
}

void CssBackgroundColorKeyword(TdxCssProperties& AProperties, TValues AValues) {
  SetBackgroundColors(AProperties, TdxCssParser::GetColor(AValues[0]));
}

// ---- borders ----

void CssBorderKeywordCore(TdxCssProperties& AProperties, TValues AValues, TdxHtmlBorderProperty& ABorder) {
  // The text is rebuilt with a pair of blanks reduced to one, so "1px  solid" becomes "1px solid"
  // and splits into two words with nothing between them.
  TdxString text;
  const std::u16string_view first = AValues[0];
  for (size_t i = 0; i < first.size(); ++i) {
    text += first[i];
    if (first[i] == u' ' && i + 1 < first.size() && first[i + 1] == u' ') ++i;
  }
  const IdxDocumentModelUnitConverter& converter = AProperties.GetUnitConverter();
  // An rgb(...) colour is taken out before the split, since blanks after its commas would tear it
  // apart. "1px solid rgb(1, 2, 3)" sets the colour and leaves "1px solid " for the loop.
  const size_t rgb = text.find(u"rgb");
  if (rgb != TdxString::npos) {
    const size_t close = text.find(u')', rgb);
    // Without a closing bracket the text is left whole and goes through the word loop like other
    // text.
    if (close != TdxString::npos) {
      // The colour doubles as the condition: a zero value means that no colour was read, and the
      // border keeps the one it has.
      if (const TdxAlphaColor color = TdxTagBase::ImportColor(converter, std::u16string_view(text).substr(rgb, close - rgb + 1)))
        ABorder.SetColor(color);
      text.erase(rgb, close - rgb + 1);
      // Nothing is left when the value was the colour alone, as in "border-top-color: rgb(1, 2,
      // 3)".
      if (text.empty()) return;
    }
  }
  size_t start = 0;
  // The bound includes the text length, so a trailing blank produces one last empty word. Moving
  // start to one past the end is what finishes the loop.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(u' ', start), text.size());
    const std::u16string_view word = std::u16string_view(text).substr(start, end - start);
    start = end + 1;
    // A word is tried as width, line style and colour in turn, so the parts may come in any order.
    // This is also why the table can use one side handler for "border-top", "border-top-width",
    // "border-top-style" and "border-top-color".
    const TdxWidthUnitInfo width = TdxTagBase::ImportBorderWidthCore(converter, word);
    // The Nil type marks a word that is not a width. Storing it would wipe out a width read from
    // an earlier word.
    if (width.GetType() != TdxWidthUnitType::Nil) ABorder.SetWidth(width.GetValue());
    TdxTagBase::ImportBorderLineStyle(converter, word, ABorder);
    if (word.empty()) continue;
    if (const TdxAlphaColor color = TdxTagBase::ImportColor(converter, word)) ABorder.SetColor(color);
  }
}

using TBorderSide = TdxHtmlBorderProperty& (TdxHtmlBordersProperties::*)() const;

// The side getters are const members that still return a mutable reference, so the border is
// changed in place inside the property set. The side is fixed at compile time, giving each side
// its own plain function for the table.
template <TBorderSide ASide>
void CssBorderSideKeyword(TdxCssProperties& AProperties, TValues AValues) {
  CssBorderKeywordCore(AProperties, AValues, (AProperties.BordersProperties().*ASide)());
}

// The value is parsed once, into the top border, and the other sides are copied from it. The parse
// has to come first, or the copies would carry the old top border.
void CssBorderKeyword(TdxCssProperties& AProperties, TValues AValues) {
  TdxHtmlBordersProperties& borders = AProperties.BordersProperties();
  CssBorderKeywordCore(AProperties, AValues, borders.TopBorder());
  borders.LeftBorder().CopyFrom(borders.TopBorder());
  borders.RightBorder().CopyFrom(borders.TopBorder());
  borders.BottomBorder().CopyFrom(borders.TopBorder());
}

using TBordersReader = void (*)(const IdxDocumentModelUnitConverter&, std::u16string_view, TdxHtmlBordersProperties&);

// Adapts the readers for "border-color", "border-style" and "border-width" to the handler
// signature. Sharing out the value among the four sides is the reader's job, so it gets the whole
// borders object.
template <TBordersReader AReader>
void CssBordersKeyword(TdxCssProperties& AProperties, TValues AValues) {
  AReader(AProperties.GetUnitConverter(), AValues[0], AProperties.BordersProperties());
}

void CssBorderCollapseKeyword(TdxCssProperties& AProperties, TValues AValues) {
  const TdxString value = Lower(AValues[0]);
  // Other words, "inherit" among them, leave the table's setting untouched.
  if (value == u"collapse") AProperties.TableProperties().SetBorderCollapse(TdxBorderCollapse::Collapse);
  else if (value == u"separate") AProperties.TableProperties().SetBorderCollapse(TdxBorderCollapse::Separate);
}

// ---- switches ----

void CssDisplayKeyword(TdxCssProperties& AProperties, TValues AValues) {
  // Only "none" has an effect. Other display modes do not clear the hidden flag, so text hidden by
  // an earlier declaration stays hidden.
  if (SameText(AValues[0], u"none")) Characters(AProperties).SetHidden(true);
}

// One declaration serves two targets: a table receives an alignment in place of a float, and a
// picture receives the float itself.
void CssFloatKeyword(TdxCssProperties& AProperties, TValues AValues) {
  const std::u16string_view value = AValues[0];
  TzaDiveDizuTableRowAlignment alignment{};
  // The alignment is stored only if the reader recognised the value; otherwise the
  // zero-initialised variable would overwrite the table's alignment.
  if (TdxTagBase::ImportAlignment(value, alignment)) AProperties.TableProperties().SetTableAlignment(alignment);
  TdxHtmlImageProperties& image = AProperties.ImageProperties();
  if (value == u"left") image.SetCssFloat(TdxHtmlCssFloat::Left);
  else if (value == u"right") image.SetCssFloat(TdxHtmlCssFloat::Right);
  else if (value == u"none") image.SetCssFloat(TdxHtmlCssFloat::None);
}

// Out of the flow for "absolute" and "fixed"; "static" and "relative" keep a picture in it.
void CssPositionKeyword(TdxCssProperties& AProperties, TValues AValues) {
  const TdxString value = Lower(AValues[0]);
  if (value == u"absolute" || value == u"fixed") AProperties.ImageProperties().SetOutOfFlow(true);
  else if (value == u"static" || value == u"relative") AProperties.ImageProperties().SetOutOfFlow(false);
}

// A length with an absolute unit, in model units; "auto" and relative units are left out.
template <void (TdxHtmlImageProperties::*ASetter)(int32_t)>
void CssOffsetKeyword(TdxCssProperties& AProperties, TValues AValues) {
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  // Negative offsets pass, unlike negative paddings or heights, because a picture may be shifted
  // up or left.
  if (!IsValidNumber(parser) || parser.IsRelativeUnit()) return;
  (AProperties.ImageProperties().*ASetter)(RoundToInt(ToModelUnitsF(AProperties, parser.PointsValue())));
}

// The first value equal to AWord (any case) turns the paragraph switch on.
template <auto ASwitch, const char16_t* AWord>
void CssParagraphSwitchKeyword(TdxCssProperties& AProperties, TValues AValues) {
  // Any other word leaves the switch as it is; this handler has no path that turns one off.
  if (SameText(AValues[0], AWord)) (Paragraph(AProperties).*ASwitch)(true);
}

// These words are named arrays because a string literal cannot be a template argument, while the
// address of an array with static storage can.
constexpr char16_t AutoWord[] = u"auto";
constexpr char16_t AvoidWord[] = u"avoid";
constexpr char16_t AlwaysWord[] = u"always";

// Looks through all the values, not just the first, and needs one of them to equal the word in
// full. Being built on any_of, it also accepts an empty span.
void CssMsoPagination(TdxCssProperties& AProperties, TValues AValues) {
  if (std::any_of(AValues.begin(), AValues.end(),
                  [](const TdxString& AValue) { return SameText(AValue, u"lines-together"); }))
    Paragraph(AProperties).SetKeepLinesTogether(true);
}

// The names are distinct, so the loop sets at most one alignment even though it runs to the end.
// An unknown word keeps the alignment already set.
void CssTextAlignKeyword(TdxCssProperties& AProperties, TValues AValues) {
  static constexpr std::pair<std::u16string_view, TzaDiveDizuParagraphAlignment> Alignments[] = {
      {u"left", TzaDiveDizuParagraphAlignment::Left}, {u"right", TzaDiveDizuParagraphAlignment::Right},
      {u"center", TzaDiveDizuParagraphAlignment::Center}, {u"justify", TzaDiveDizuParagraphAlignment::Justify}};
  const TdxString value = Lower(AValues[0]);
  for (const auto& [name, alignment] : Alignments)
    if (value == name) Paragraph(AProperties).SetAlignment(alignment);
}

// Words add up from left to right: "underline line-through" sets both lines, while "none" clears
// both. A word after "none" can still switch its own line on again.
void CssTextDecorationKeyword(TdxCssProperties& AProperties, TValues AValues) {
  TdxCharacterFormattingBase& characters = Characters(AProperties);
  for (const std::u16string_view word : SplitAtBlanks(AValues[0])) {
    const TdxString value = Lower(word);
    if (value == u"line-through") {
      characters.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single);
    } else if (value == u"underline") {
      characters.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    } else if (value == u"none") {
      characters.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::None);
      characters.SetFontUnderlineType(TzaDiveDizuUnderlineType::None);
    }
  }
}

// Acts on a lone "uppercase" only. The text itself is not altered; the all-caps character property
// is set instead.
void CssTextTransformKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues.size() == 1 && SameText(AValues[0], u"uppercase")) Characters(AProperties).SetAllCaps(true);
}

// The alignment is written to both the cell and the row, since the declaration may stand on either
// element. The size check also makes the indexing valid for an empty span.
void CssVerticalAlignKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues.size() != 1) return;
  const TdxVerticalAlignment alignment = TdxTagBase::ReadVerticalAlignment(AValues[0]);
  AProperties.CellProperties().SetVerticalAlignment(alignment);
  AProperties.RowProperties().SetVerticalAlignment(alignment);
}

void CssWhiteSpaceKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues.size() != 1) return;
  // Both words are handled so that a later "normal" can undo an earlier "nowrap".
  if (AValues[0] == u"nowrap") AProperties.CellProperties().SetNoWrap(true);
  else if (AValues[0] == u"normal") AProperties.CellProperties().SetNoWrap(false);
}

// The value is kept as raw text under its own name rather than turned into formatting. A
// declaration without values is allowed here and counts as "yes".
void CssMsoSpacerunKeyword(TdxCssProperties& AProperties, TValues AValues) {
  AProperties.GetRawProperties()[u"mso-spacerun"] = AValues.empty() ? TdxString(u"yes") : AValues[0];
}

// Looks the value up by its upper-case form, so names in Rows must be written in upper case to be
// found. An unknown style returns before the list level is requested.
void CssListStyleTypeKeyword(TdxCssProperties& AProperties, TValues AValues) {
  using F = TzaDiveDizuNumberingFormat;
  // BulletFont is filled for bullet styles only. Numbered styles leave it empty, which tells the
  // code below not to touch the font name.
  struct TRow {
    std::u16string_view Name;
    F Format;
    std::u16string_view BulletFont;
  };
  static constexpr TRow Rows[] = {
      {u"DISC", F::Bullet, u"Symbol"},       {u"CIRCLE", F::Bullet, u"Courier New"},
      {u"SQUARE", F::Bullet, u"Wingdings"},  {u"DECIMAL", F::Decimal, {}},
      {u"DECIMAL-LEADING-ZERO", F::DecimalZero, {}},
      {u"UPPER-LATIN", F::UpperLetter, {}},  {u"UPPER-ALPHA", F::UpperLetter, {}},
      {u"LOWER-LATIN", F::LowerLetter, {}},  {u"LOWER-ALPHA", F::LowerLetter, {}},
      {u"UPPER-ROMAN", F::UpperRoman, {}},   {u"LOWER-ROMAN", F::LowerRoman, {}},
      {u"HEBREW", F::Hebrew1, {}},           {u"HIRAGANA", F::AIUEOHiragana, {}},
      {u"KATAKANA", F::AIUEOFullWidthHiragana, {}}, {u"HIRAGANA-IROHA", F::Iroha, {}},
      {u"KATAKANA-IROHA", F::IrohaFullWidth, {}},
  };
  const TdxString value = TdxCustomCssParser::ConvertKeyToUpper(AValues[0]);
  const auto row = std::find_if(std::begin(Rows), std::end(Rows), [&](const TRow& ARow) { return ARow.Name == value; });
  if (row == std::end(Rows)) return;
  TdxHtmlListLevelProperties& level = AProperties.ListLevelProperties();
  level.SetFormat(row->Format);
  // A bullet style needs its symbol font as well as the bullet format: "disc" sets F::Bullet and
  // then "Symbol".
  if (!row->BulletFont.empty()) level.SetBulletFontName(TdxString(row->BulletFont));
}

// ---- lengths ----

// The model value of a margin: ACurrent when the text is no number; a relative
// amount with its unit in ARelativeUnit; otherwise model units.
float SetMarginProperties(TdxCssProperties& AProperties, TValues AValues, float ACurrent, TdxString& ARelativeUnit) {
  // The unit is cleared first because the callers write it back: a new absolute length must
  // replace the "em" or "%" left by an earlier relative one.
  ARelativeUnit.clear();
  if (AValues[0].empty()) return ACurrent;
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  if (!IsValidNumber(parser)) return ACurrent;
  // "1.5em" returns 150 with unit "em", whereas "12pt" returns its size in model units with an
  // empty unit. The number alone is ambiguous, so a caller has to store the two together.
  if (parser.IsRelativeUnit()) {
    ARelativeUnit = parser.RelativeUnit();
    return parser.PointsValue();
  }
  return ToModelUnitsF(AProperties, parser.PointsValue());
}

// The current spacing is passed in as the fallback, so a value without a number writes back the
// spacing that was already there. The result is clamped to the paragraph's spacing range after
// rounding.
void CssMarginTopKeyword(TdxCssProperties& AProperties, TValues AValues) {
  TdxString unit;
  const float value =
      SetMarginProperties(AProperties, AValues, static_cast<float>(Paragraph(AProperties).GetSpacingBefore()), unit);
  AProperties.GetRelativeProperties().SetUnitRelativeSpacingBefore(unit);
  Paragraph(AProperties).SetSpacingBefore(TInfo::ClampSpacing(RoundToInt(value)));
}

void CssMarginBottomKeyword(TdxCssProperties& AProperties, TValues AValues) {
  TdxString unit;
  const float value =
      SetMarginProperties(AProperties, AValues, static_cast<float>(Paragraph(AProperties).GetSpacingAfter()), unit);
  AProperties.GetRelativeProperties().SetUnitRelativeSpacingAfter(unit);
  Paragraph(AProperties).SetSpacingAfter(TInfo::ClampSpacing(RoundToInt(value)));
}

// Besides the paragraph's left indent this sets the table indent, so a left margin moves a table
// too. The two targets have different ranges, which is why the rounded value is clamped separately
// for each.
void CssMarginLeftKeyword(TdxCssProperties& AProperties, TValues AValues) {
  TdxString unit;
  const float value =
      SetMarginProperties(AProperties, AValues, static_cast<float>(Paragraph(AProperties).GetLeftIndent()), unit);
  AProperties.GetRelativeProperties().SetUnitRelativeLeftIndent(unit);
  Paragraph(AProperties).SetLeftIndent(TInfo::ClampIndent(RoundToInt(value)));
  AProperties.TableProperties().SetIndent(
      TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, TdxWidthUnitInfo::ClampOffset(RoundToInt(value))));
}

// Has no table counterpart: only the paragraph's right indent and its relative unit are written.
void CssMarginRightKeyword(TdxCssProperties& AProperties, TValues AValues) {
  TdxString unit;
  const float value =
      SetMarginProperties(AProperties, AValues, static_cast<float>(Paragraph(AProperties).GetRightIndent()), unit);
  AProperties.GetRelativeProperties().SetUnitRelativeRightIndent(unit);
  Paragraph(AProperties).SetRightIndent(TInfo::ClampIndent(RoundToInt(value)));
}

using TSideHandler = void (*)(TdxCssProperties&, TValues);

// One to four pieces in CSS order; the sides are applied bottom, top, left, right.
template <TSideHandler ATop, TSideHandler ARight, TSideHandler ABottom, TSideHandler ALeft>
void CssBoxKeyword(TdxCssProperties& AProperties, TValues AValues) {
  // More than four pieces, or none, drop the whole declaration instead of applying part of it.
  const std::vector<std::u16string_view> pieces = SplitAtBlanks(AValues[0]);
  if (pieces.empty() || pieces.size() > 4) return;
  const size_t n = pieces.size();
  // Missing pieces are filled in from the opposite side. "1px 2px 3px" gives top 1, right 2,
  // bottom 3 and left 2; "1px 2px" gives top and bottom 1, right and left 2; "1px" gives 1 for the
  // four sides.
  const TdxString top(pieces[0]);
  const TdxString right(n > 1 ? pieces[1] : pieces[0]);
  const TdxString bottom(n > 2 ? pieces[2] : pieces[0]);
  const TdxString left(n > 3 ? pieces[3] : right);
  // A side handler expects a span of values, so a one-element span is made over each local string.
  // The span does not own the text; the strings outlive the calls because they belong to this
  // function.
  ABottom(AProperties, TValues(&bottom, 1));
  ATop(AProperties, TValues(&top, 1));
  ALeft(AProperties, TValues(&left, 1));
  ARight(AProperties, TValues(&right, 1));
}

using TMarginSide = TdxMarginUnitBase& (TdxCellMargins::*)() const;

// Serves the four paddings with the side picked at compile time. Negative and relative paddings
// are ignored, while zero is accepted and removes the padding.
template <TMarginSide ASide>
void CssPaddingSideKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues[0].empty()) return;
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  if (!IsValidNumber(parser) || parser.IsRelativeUnit() || parser.PointsValue() < 0) return;
  TdxMarginUnitBase& margin = (AProperties.CellProperties().CellMargins().*ASide)();
  margin.SetValue(TdxWidthUnitInfo::ClampLength(RoundToInt(ToModelUnitsF(AProperties, parser.PointsValue()))));
  // The type is set along with the value, so that the number is read as model units whatever the
  // margin held before.
  margin.SetType(TdxWidthUnitType::ModelUnits);
}

void CssTextIndentKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues[0].empty()) return;
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  if (!IsValidNumber(parser)) return;
  const float x = parser.PointsValue();
  TdxParagraphFormattingBase& paragraph = Paragraph(AProperties);
  // The sign is stored in the indent type and the amount as a magnitude: "-18pt" becomes Hanging
  // with 18 points converted to model units. Zero counts as Indented with no distance. This is why
  // the amounts below go through fabs.
  paragraph.SetFirstLineIndentType(x >= 0 ? TzaDiveDizuParagraphFirstLineIndent::Indented
                                          : TzaDiveDizuParagraphFirstLineIndent::Hanging);
  if (parser.IsRelativeUnit()) {
    AProperties.GetRelativeProperties().SetUnitRelativeFirstLineIndent(parser.RelativeUnit());
    paragraph.SetFirstLineIndent(TInfo::ClampFirstLineIndent(RoundToInt(std::fabs(x))));
  } else {
    paragraph.SetFirstLineIndent(TInfo::ClampFirstLineIndent(RoundToInt(ToModelUnitsF(AProperties, std::fabs(x)))));
  }
}

// Zero is a valid height here, while negative heights are ignored.
void CssHeightKeyword(TdxCssProperties& AProperties, TValues AValues) {
  if (AValues[0].empty()) return;
  const TdxLengthValueParser parser = ParseLength(AProperties, AValues[0]);
  if (!IsValidNumber(parser) || parser.PointsValue() < 0) return;
  if (parser.IsRelativeUnit()) {
    // A relative height is stored as written, number and unit, so "50%" keeps 50 and "%". The
    // early return leaves the row and picture heights unset, as they take model units.
    AProperties.GetRelativeProperties().SetRelativeHeight(parser.GetValue());
    AProperties.GetRelativeProperties().SetUnitRelativeHeight(parser.GetUnit());
    return;
  }
  const int32_t value = TdxWidthUnitInfo::ClampLength(RoundToInt(ToModelUnitsF(AProperties, parser.PointsValue())));
  // For a row the height is a minimum, for a picture it is the size itself. Both use the same
  // clamped number.
  AProperties.RowProperties().SetHeight(TdxHeightUnitInfo(value, TdxHeightUnitType::Minimum));
  AProperties.ImageProperties().SetHeight(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, value));
}

void CssWidthKeyword(TdxCssProperties& AProperties, TValues AValues) {
  std::u16string_view text = AValues[0];
  // Cuts off a trailing "!important": "100px!important" is parsed as "100px". At least two
  // characters must stand before the mark for the cut to happen.
  const size_t mark = text.rfind(u'!');
  if (mark != std::u16string_view::npos && mark > 1) text = text.substr(0, mark);
  const TdxLengthValueParser parser = ParseLength(AProperties, text);
  // Unlike a height, a width of zero is rejected, so it cannot replace a width already set.
  if (!IsValidNumber(parser) || parser.PointsValue() <= 0) return;
  if (parser.IsRelativeUnit()) {
    AProperties.GetRelativeProperties().SetRelativeWidth(parser.GetValue());
    AProperties.GetRelativeProperties().SetUnitRelativeWidth(parser.GetUnit());
    return;
  }
  const int32_t modelUnits = RoundToInt(ToModelUnitsF(AProperties, parser.PointsValue()));
  const TdxWidthUnitInfo width(TdxWidthUnitType::ModelUnits, TdxWidthUnitInfo::ClampLength(modelUnits));
  // The preferred width is reached by reference and changed in place. The same clamped width then
  // goes to the table and the picture, since the handler does not know which element it serves.
  TdxPreferredWidth& preferred = AProperties.CellProperties().PreferredWidth();
  preferred.SetValue(width.GetValue());
  preferred.SetType(TdxWidthUnitType::ModelUnits);
  AProperties.TableProperties().SetWidth(width);
  AProperties.ImageProperties().SetWidth(width);
}

// ---- the tables ----

using B = TdxHtmlBordersProperties;
using M = TdxCellMargins;
using PF = TdxParagraphFormattingBase;

// These aliases give the handlers one exact function-pointer type, so they can be template
// arguments of CssBoxKeyword as well as entries in the table below.
constexpr TSideHandler MarginTop = &CssMarginTopKeyword;
constexpr TSideHandler MarginRight = &CssMarginRightKeyword;
constexpr TSideHandler MarginBottom = &CssMarginBottomKeyword;
constexpr TSideHandler MarginLeft = &CssMarginLeftKeyword;
constexpr TSideHandler PaddingTop = &CssPaddingSideKeyword<&M::Top>;
constexpr TSideHandler PaddingRight = &CssPaddingSideKeyword<&M::Right>;
constexpr TSideHandler PaddingBottom = &CssPaddingSideKeyword<&M::Bottom>;
constexpr TSideHandler PaddingLeft = &CssPaddingSideKeyword<&M::Left>;
constexpr TSideHandler BorderTop = &CssBorderSideKeyword<&B::TopBorder>;
constexpr TSideHandler BorderRight = &CssBorderSideKeyword<&B::RightBorder>;
constexpr TSideHandler BorderBottom = &CssBorderSideKeyword<&B::BottomBorder>;
constexpr TSideHandler BorderLeft = &CssBorderSideKeyword<&B::LeftBorder>;
constexpr TSideHandler Ignored = &CssIgnoredKeyword;

// Adding support for a property means adding a row here and raising the count checked below it.
// Names are written in lower case and converted to upper case when the lookup table is built, so
// the order of rows plays no part in finding them. Rows marked Ignored make a property known
// without giving it an effect.
constexpr TdxCssKeywordRow KeywordTable[] = {
    {u"font-size", &CssFontSizeKeyword},
    {u"background", &CssBackgroundKeyword},
    {u"background-attachment", Ignored},
    {u"background-color", &CssBackgroundColorKeyword},
    {u"background-image", Ignored},
    {u"background-position", Ignored},
    {u"background-repeat", Ignored},
    {u"before", Ignored},
    {u"border", &CssBorderKeyword},
    {u"border-bottom", BorderBottom},
    {u"border-bottom-color", BorderBottom},
    {u"border-bottom-style", BorderBottom},
    {u"border-bottom-width", BorderBottom},
    {u"border-collapse", &CssBorderCollapseKeyword},
    {u"border-color", &CssBordersKeyword<&TdxTagBase::ImportBordersColors>},
    {u"border-left", BorderLeft},
    {u"border-left-color", BorderLeft},
    {u"border-left-style", BorderLeft},
    {u"border-left-width", BorderLeft},
    {u"border-right", BorderRight},
    {u"border-right-color", BorderRight},
    {u"border-right-style", BorderRight},
    {u"border-right-width", BorderRight},
    {u"border-spacing", Ignored},
    {u"border-style", &CssBordersKeyword<&TdxTagBase::ImportBordersLineStyles>},
    {u"border-top", BorderTop},
    {u"border-top-color", BorderTop},
    {u"border-top-style", BorderTop},
    {u"border-top-width", BorderTop},
    {u"border-width", &CssBordersKeyword<&TdxTagBase::ImportBordersWidths>},
    {u"bottom", Ignored},
    {u"caption-side", Ignored},
    {u"clear", Ignored},
    {u"clip", Ignored},
    {u"color", &CssColorKeyword},
    {u"content", Ignored},
    {u"counter-increment", Ignored},
    {u"counter-reset", Ignored},
    {u"cursor", Ignored},
    {u"direction", Ignored},
    {u"display", &CssDisplayKeyword},
    {u"empty-cells", Ignored},
    {u"first-child", Ignored},
    {u"float", &CssFloatKeyword},
    {u"focus", Ignored},
    {u"font", &CssFontKeyword},
    {u"font-family", &CssFontFamilyKeyword},
    {u"font-style", &CssFontSetterKeyword<&TdxCssParser::SetFontStyle>},
    {u"font-variant", &CssFontSetterKeyword<&TdxCssParser::SetFontVariant>},
    {u"font-weight", &CssFontSetterKeyword<&TdxCssParser::SetFontWeight>},
    {u"height", &CssHeightKeyword},
    {u"hover", Ignored},
    {u"left", &CssOffsetKeyword<&TdxHtmlImageProperties::SetLeft>},
    {u"letter-spacing", &CssLetterSpacingKeyword},
    {u"line-height", &CssLineHeightKeyword},
    {u"link", Ignored},
    {u"list-style", Ignored},
    {u"list-style-image", Ignored},
    {u"list-style-position", Ignored},
    {u"list-style-type", &CssListStyleTypeKeyword},
    {u"margin", &CssBoxKeyword<MarginTop, MarginRight, MarginBottom, MarginLeft>},
    {u"margin-bottom", MarginBottom},
    {u"margin-left", MarginLeft},
    {u"margin-right", MarginRight},
    {u"margin-top", MarginTop},
    {u"max-height", Ignored},
    {u"max-width", Ignored},
    {u"min-height", Ignored},
    {u"min-width", Ignored},
    {u"mso-margin-top-alt", &CssParagraphSwitchKeyword<&PF::SetBeforeAutoSpacing, AutoWord>},
    {u"mso-margin-bottom-alt", &CssParagraphSwitchKeyword<&PF::SetAfterAutoSpacing, AutoWord>},
    {u"mso-pagination", &CssMsoPagination},
    {u"opacity", Ignored},
    {u"outline", Ignored},
    {u"outline-color", Ignored},
    {u"outline-style", Ignored},
    {u"outline-width", Ignored},
    {u"overflow", Ignored},
    {u"padding", &CssBoxKeyword<PaddingTop, PaddingRight, PaddingBottom, PaddingLeft>},
    {u"padding-bottom", PaddingBottom},
    {u"padding-left", PaddingLeft},
    {u"padding-right", PaddingRight},
    {u"padding-top", PaddingTop},
    {u"page-break-after", &CssParagraphSwitchKeyword<&PF::SetKeepWithNext, AvoidWord>},
    {u"page-break-before", &CssParagraphSwitchKeyword<&PF::SetPageBreakBefore, AlwaysWord>},
    {u"page-break-inside", &CssParagraphSwitchKeyword<&PF::SetKeepLinesTogether, AvoidWord>},
    {u"position", &CssPositionKeyword},
    {u"quotes", Ignored},
    {u"right", Ignored},
    {u"table-layout", Ignored},
    {u"text-align", &CssTextAlignKeyword},
    {u"text-decoration", &CssTextDecorationKeyword},
    {u"text-indent", &CssTextIndentKeyword},
    {u"text-transform", &CssTextTransformKeyword},
    {u"top", &CssOffsetKeyword<&TdxHtmlImageProperties::SetTop>},
    {u"unicode-bidi", Ignored},
    {u"vertical-align", &CssVerticalAlignKeyword},
    {u"visibility", Ignored},
    {u"visited", Ignored},
    {u"white-space", &CssWhiteSpaceKeyword},
    {u"width", &CssWidthKeyword},
    {u"word-spacing", Ignored},
    {u"mso-spacerun", &CssMsoSpacerunKeyword},
};
// Stops the build when a row is added or lost without this number being changed on purpose.
static_assert(std::size(KeywordTable) == 103);

// Fills the top byte, which holds the alpha, with 0xFF: Opaque(0x0000FF) is 0xFF0000FF. Without it
// black would be 0, which the border code treats as no colour at all.
constexpr TdxAlphaColor Opaque(uint32_t ARgb) { return 0xFF000000u | ARgb; }

// Both spellings of the greys are listed, and some names share a value, such as Aqua and Cyan. The
// mixed case is for reading; lookups go through the upper-case index.
constexpr TdxHtmlNamedColor HtmlColorTable[] = {
    {u"AliceBlue", Opaque(0xF0F8FF)}, {u"AntiqueWhite", Opaque(0xFAEBD7)}, {u"Aqua", Opaque(0x00FFFF)},
    {u"Aquamarine", Opaque(0x7FFFD4)}, {u"Azure", Opaque(0xF0FFFF)}, {u"Beige", Opaque(0xF5F5DC)},
    {u"Bisque", Opaque(0xFFE4C4)}, {u"Black", Opaque(0x000000)}, {u"BlanchedAlmond", Opaque(0xFFEBCD)},
    {u"Blue", Opaque(0x0000FF)}, {u"BlueViolet", Opaque(0x8A2BE2)}, {u"Brown", Opaque(0xA52A2A)},
    {u"BurlyWood", Opaque(0xDEB887)}, {u"CadetBlue", Opaque(0x5F9EA0)}, {u"Chartreuse", Opaque(0x7FFF00)},
    {u"Chocolate", Opaque(0xD2691E)}, {u"Coral", Opaque(0xFF7F50)}, {u"CornflowerBlue", Opaque(0x6495ED)},
    {u"Cornsilk", Opaque(0xFFF8DC)}, {u"Crimson", Opaque(0xDC143C)}, {u"Cyan", Opaque(0x00FFFF)},
    {u"DarkBlue", Opaque(0x00008B)}, {u"DarkCyan", Opaque(0x008B8B)}, {u"DarkGoldenRod", Opaque(0xB8860B)},
    {u"DarkGray", Opaque(0xA9A9A9)}, {u"DarkGrey", Opaque(0xA9A9A9)}, {u"DarkGreen", Opaque(0x006400)},
    {u"DarkKhaki", Opaque(0xBDB76B)}, {u"DarkMagenta", Opaque(0x8B008B)}, {u"DarkOliveGreen", Opaque(0x556B2F)},
    {u"DarkOrange", Opaque(0xFF8C00)}, {u"DarkOrchid", Opaque(0x9932CC)}, {u"DarkRed", Opaque(0x8B0000)},
    // This reader has always read DarkSeaGreen as #8FBC8B; documents made with it rely on that.
    {u"DarkSalmon", Opaque(0xE9967A)}, {u"DarkSeaGreen", Opaque(0x8FBC8B)}, {u"DarkSlateBlue", Opaque(0x483D8B)},
    {u"DarkSlateGray", Opaque(0x2F4F4F)}, {u"DarkSlateGrey", Opaque(0x2F4F4F)}, {u"DarkTurquoise", Opaque(0x00CED1)},
    {u"DarkViolet", Opaque(0x9400D3)}, {u"DeepPink", Opaque(0xFF1493)}, {u"DeepSkyBlue", Opaque(0x00BFFF)},
    {u"DimGray", Opaque(0x696969)}, {u"DimGrey", Opaque(0x696969)}, {u"DodgerBlue", Opaque(0x1E90FF)},
    {u"FireBrick", Opaque(0xB22222)}, {u"FloralWhite", Opaque(0xFFFAF0)}, {u"ForestGreen", Opaque(0x228B22)},
    {u"Fuchsia", Opaque(0xFF00FF)}, {u"Gainsboro", Opaque(0xDCDCDC)}, {u"GhostWhite", Opaque(0xF8F8FF)},
    {u"Gold", Opaque(0xFFD700)}, {u"GoldenRod", Opaque(0xDAA520)}, {u"Gray", Opaque(0x808080)},
    {u"Grey", Opaque(0x808080)}, {u"Green", Opaque(0x008000)}, {u"GreenYellow", Opaque(0xADFF2F)},
    {u"HoneyDew", Opaque(0xF0FFF0)}, {u"HotPink", Opaque(0xFF69B4)}, {u"IndianRed", Opaque(0xCD5C5C)},
    {u"Indigo", Opaque(0x4B0082)}, {u"Ivory", Opaque(0xFFFFF0)}, {u"Khaki", Opaque(0xF0E68C)},
    {u"Lavender", Opaque(0xE6E6FA)}, {u"LavenderBlush", Opaque(0xFFF0F5)}, {u"LawnGreen", Opaque(0x7CFC00)},
    {u"LemonChiffon", Opaque(0xFFFACD)}, {u"LightBlue", Opaque(0xADD8E6)}, {u"LightCoral", Opaque(0xF08080)},
    {u"LightCyan", Opaque(0xE0FFFF)}, {u"LightGoldenRodYellow", Opaque(0xFAFAD2)}, {u"LightGray", Opaque(0xD3D3D3)},
    {u"LightGrey", Opaque(0xD3D3D3)}, {u"LightGreen", Opaque(0x90EE90)}, {u"LightPink", Opaque(0xFFB6C1)},
    {u"LightSalmon", Opaque(0xFFA07A)}, {u"LightSeaGreen", Opaque(0x20B2AA)}, {u"LightSkyBlue", Opaque(0x87CEFA)},
    {u"LightSlateGray", Opaque(0x778899)}, {u"LightSlateGrey", Opaque(0x778899)},
    {u"LightSteelBlue", Opaque(0xB0C4DE)}, {u"LightYellow", Opaque(0xFFFFE0)}, {u"Lime", Opaque(0x00FF00)},
    {u"LimeGreen", Opaque(0x32CD32)}, {u"Linen", Opaque(0xFAF0E6)}, {u"Magenta", Opaque(0xFF00FF)},
    {u"Maroon", Opaque(0x800000)}, {u"MediumAquaMarine", Opaque(0x66CDAA)}, {u"MediumBlue", Opaque(0x0000CD)},
    {u"MediumOrchid", Opaque(0xBA55D3)}, {u"MediumPurple", Opaque(0x9370DB)}, {u"MediumSeaGreen", Opaque(0x3CB371)},
    {u"MediumSlateBlue", Opaque(0x7B68EE)}, {u"MediumSpringGreen", Opaque(0x00FA9A)},
    {u"MediumTurquoise", Opaque(0x48D1CC)}, {u"MediumVioletRed", Opaque(0xC71585)},
    {u"MidnightBlue", Opaque(0x191970)}, {u"MintCream", Opaque(0xF5FFFA)}, {u"MistyRose", Opaque(0xFFE4E1)},
    {u"Moccasin", Opaque(0xFFE4B5)}, {u"NavajoWhite", Opaque(0xFFDEAD)}, {u"Navy", Opaque(0x000080)},
    {u"OldLace", Opaque(0xFDF5E6)}, {u"Olive", Opaque(0x808000)}, {u"OliveDrab", Opaque(0x6B8E23)},
    {u"Orange", Opaque(0xFFA500)}, {u"OrangeRed", Opaque(0xFF4500)}, {u"Orchid", Opaque(0xDA70D6)},
    {u"PaleGoldenRod", Opaque(0xEEE8AA)}, {u"PaleGreen", Opaque(0x98FB98)}, {u"PaleTurquoise", Opaque(0xAFEEEE)},
    {u"PaleVioletRed", Opaque(0xDB7093)}, {u"PapayaWhip", Opaque(0xFFEFD5)}, {u"PeachPuff", Opaque(0xFFDAB9)},
    {u"Peru", Opaque(0xCD853F)}, {u"Pink", Opaque(0xFFC0CB)}, {u"Plum", Opaque(0xDDA0DD)},
    {u"PowderBlue", Opaque(0xB0E0E6)}, {u"Purple", Opaque(0x800080)}, {u"RebeccaPurple", Opaque(0x663399)},
    {u"Red", Opaque(0xFF0000)}, {u"RosyBrown", Opaque(0xBC8F8F)}, {u"RoyalBlue", Opaque(0x4169E1)},
    {u"SaddleBrown", Opaque(0x8B4513)}, {u"Salmon", Opaque(0xFA8072)}, {u"SandyBrown", Opaque(0xF4A460)},
    {u"SeaGreen", Opaque(0x2E8B57)}, {u"SeaShell", Opaque(0xFFF5EE)}, {u"Sienna", Opaque(0xA0522D)},
    {u"Silver", Opaque(0xC0C0C0)}, {u"SkyBlue", Opaque(0x87CEEB)}, {u"SlateBlue", Opaque(0x6A5ACD)},
    {u"SlateGray", Opaque(0x708090)}, {u"SlateGrey", Opaque(0x708090)}, {u"Snow", Opaque(0xFFFAFA)},
    {u"SpringGreen", Opaque(0x00FF7F)}, {u"SteelBlue", Opaque(0x4682B4)}, {u"Tan", Opaque(0xD2B48C)},
    {u"Teal", Opaque(0x008080)}, {u"Thistle", Opaque(0xD8BFD8)}, {u"Tomato", Opaque(0xFF6347)},
    {u"Turquoise", Opaque(0x40E0D0)}, {u"Violet", Opaque(0xEE82EE)}, {u"Wheat", Opaque(0xF5DEB3)},
    {u"White", Opaque(0xFFFFFF)}, {u"WhiteSmoke", Opaque(0xF5F5F5)}, {u"Yellow", Opaque(0xFFFF00)},
    {u"YellowGreen", Opaque(0x9ACD32)},
};
// Guards the number of colours in the same way as the check on the keyword table.
static_assert(std::size(HtmlColorTable) == 148);

// Upper-case names to colours, built once.
const std::unordered_map<TdxString, TdxAlphaColor>& HtmlColorIndex() {
  // A function-local static is initialised on the first call, and the language guarantees that
  // this happens once even if several threads arrive together. Later calls return the same map by
  // reference.
  static const auto index = [] {
    std::unordered_map<TdxString, TdxAlphaColor> result;
    // Emplace keeps the first entry for a key, so a second colour whose name differs only in case
    // would be ignored.
    for (const TdxHtmlNamedColor& color : HtmlColorTable)
      result.emplace(TdxCustomCssParser::ConvertKeyToUpper(color.Name), color.Color);
    return result;
  }();
  return index;
}

}  // namespace

// ---- TdxLengthValueParser ----

TdxLengthValueParser::TdxLengthValueParser(std::u16string_view ALengthValue)
    : TdxLengthValueParser(ALengthValue, TdxDocumentModelDpi::Dpi()) {}

// The text and the resolution are stored before the body runs. Parsing needs both: Parse reads
// FLengthValue, and the "px" conversion divides by FDpi.
TdxLengthValueParser::TdxLengthValueParser(std::u16string_view ALengthValue, float ADpi)
    : FLengthValue(ALengthValue), FDpi(ADpi) {
  ParseLengthValue();
}

// True means that the text was understood, not that it is a number. A keyword also returns true,
// but leaves before any points are calculated, so callers must check for a number as well.
bool TdxLengthValueParser::Parse() {
  if (FLengthValue.empty()) return false;
  FValueInfo = TdxStringValueParser::TryParse(FLengthValue);
  if (FValueInfo.IsEmpty()) return false;
  if (!FValueInfo.IsValidNumber()) return true;
  FPointsValue = GetLengthValueInPoints();
  // Has to follow the conversion, because FRelativeUnit is set while the value is being converted.
  FIsRelativeUnit = TdxRelativeProperties::IsRelative(FRelativeUnit);
  return true;
}

// Absolute units become points. Relative ones become an amount scaled to 100, with the unit noted
// in FRelativeUnit: "2em" and "2rem" both give 200, "2ex" gives 100 because an ex is taken as half
// an em, and "50%" gives 50. A number with a missing or unknown unit is returned unchanged, which
// amounts to reading it as points.
float TdxLengthValueParser::GetLengthValueInPoints() {
  static constexpr std::pair<std::u16string_view, TUnit> Units[] = {
      {u"EM", TUnit::EM}, {u"EX", TUnit::EX}, {u"PT", TUnit::PT}, {u"PC", TUnit::PC},
      {u"PX", TUnit::PX}, {u"IN", TUnit::IN}, {u"CM", TUnit::CM}, {u"MM", TUnit::MM}};
  const double number = FValueInfo.Value();
  const TdxString unit = TdxCustomCssParser::ConvertKeyToUpper(FValueInfo.Unit());
  // Percent must be tested before the length check below, since "%" is a single character and
  // would otherwise pass as a number without a unit.
  if (unit.starts_with(u"%")) {
    FRelativeUnit = u"%";
    return static_cast<float>(number);
  }
  if (unit.size() < 2) return static_cast<float>(number);
  // Needs its own test ahead of the table, which compares two letters only: "REM" would be cut to
  // "RE" and match nothing.
  if (unit.starts_with(u"REM")) {
    FRelativeUnit = u"rem";
    return static_cast<float>(number * 100);
  }
  // Only the first two characters decide the unit, so text that follows them does not prevent a
  // match.
  std::u16string_view pair = std::u16string_view(unit).substr(0, 2);
  while (!pair.empty() && pair.front() == u' ') pair.remove_prefix(1);
  while (!pair.empty() && pair.back() == u' ') pair.remove_suffix(1);
  TUnit kind = TUnit::None;
  for (const auto& [name, value] : Units)
    if (pair == name) kind = value;
  switch (kind) {
    case TUnit::EM: FRelativeUnit = u"em"; return static_cast<float>(number * 100);
    case TUnit::EX: FRelativeUnit = u"ex"; return static_cast<float>(number * 100 / 2);
    case TUnit::PT: return static_cast<float>(number);
    // A pica is 12 points, so "2pc" gives 24.
    case TUnit::PC: return static_cast<float>(number * 12);
    // At 96 dpi, 96px gives 72 points. A resolution of zero yields zero rather than a division by
    // zero.
    case TUnit::PX: return FDpi == 0 ? 0.0f : static_cast<float>(number * 72 / FDpi);
    case TUnit::IN: return static_cast<float>(number * 72);
    // Centimetres go through millimetres and then inches: 2.54cm is 25.4mm, one inch, 72 points.
    case TUnit::CM: return static_cast<float>(number * 10 * 72 / 25.4);
    case TUnit::MM: return static_cast<float>(number * 72 / 25.4);
    case TUnit::None: break;
  }
  return static_cast<float>(number);
}

// ---- TdxCssParser ----

std::span<const TdxCssKeywordRow> TdxCssParser::KeywordRows() { return KeywordTable; }

std::span<const TdxHtmlNamedColor> TdxCssParser::HtmlColors() { return HtmlColorTable; }

// Built on the first call and shared afterwards. Keys are upper case, so a caller has to convert a
// property name with ConvertKeyToUpper before looking it up.
const TdxCssKeywordTable& TdxCssParser::CssKeywordTable() {
  static const TdxCssKeywordTable table = [] {
    TdxCssKeywordTable result;
    for (const TdxCssKeywordRow& row : KeywordTable) result.emplace(ConvertKeyToUpper(row.Name), row.Handler);
    return result;
  }();
  return table;
}

// Named colours are looked up first, in any case. Text that is not in the index, such as a "#"
// notation, goes on to the general colour parser, whose result is returned as it is, the empty
// colour included.
TdxAlphaColor TdxCssParser::GetColor(std::u16string_view AText) {
  const auto& index = HtmlColorIndex();
  const auto found = index.find(ConvertKeyToUpper(AText));
  return found != index.end() ? found->second : TdxMarkupLanguageColorParser::ParseColor(AText);
}

// Returns whether the text is a font size at all, not whether anything changed. The font shorthand
// relies on this to decide if a word belongs in the size slot.
bool TdxCssParser::SetFontSize(TdxCssProperties& AProperties, std::u16string_view AText) {
  // The order matters: the position plus one is the size number handed to TdxHtmlFontSize.
  // "medium" stands at index 3 and so becomes size 4.
  static constexpr std::u16string_view SizeKeywords[] = {u"xx-small", u"x-small", u"small",   u"medium",
                                                         u"large",    u"x-large", u"xx-large"};
  const TdxString value = Lower(AText);
  TdxCharacterFormattingBase& characters = Characters(AProperties);
  const auto keyword = std::find(std::begin(SizeKeywords), std::end(SizeKeywords), value);
  if (keyword != std::end(SizeKeywords)) {
    characters.SetDoubleFontSize(
        TdxHtmlFontSize::GetDoubleFontSize(static_cast<int32_t>(keyword - std::begin(SizeKeywords)) + 1));
    return true;
  }
  if (value == u"larger" || value == u"smaller") {
    // A fresh scale each time: the step does not depend on the parent's size.
    TdxHtmlFontSize scale;
    characters.SetDoubleFontSize(value == u"larger" ? scale.GetLargerDoubleFontSize()
                                                    : scale.GetSmallerDoubleFontSize());
    return true;
  }
  // Recognised but without effect: the size already in the properties stays.
  if (value == u"inherit" || value == u"initial") return true;
  const TdxLengthValueParser parser = ParseLength(AProperties, AText);
  // False tells the font shorthand that the word is no size, which ends its reading.
  if (!IsValidNumber(parser)) return false;
  // Zero and negative sizes count as recognised, yet nothing is stored for them.
  if (parser.PointsValue() > 0) {
    // The unit is written for absolute sizes too, where it is empty, so "12pt" after "1.5em" does
    // not keep the old "em". The doubled values stored next are 24 for "12pt" and 300 for "1.5em".
    AProperties.GetRelativeProperties().SetUnitRelativeFontSize(parser.RelativeUnit());
    characters.SetDoubleFontSize(
        ClampDoubleFontSize(static_cast<double>(parser.PointsValue()) * 2, parser.IsRelativeUnit()));
  }
  return true;
}

// "normal" counts as a style, so in "normal bold 12pt Arial" the first word fills the style slot
// and "bold" moves on to the weight. A false result changes nothing, which lets the shorthand
// offer the same word to the next slot.
bool TdxCssParser::SetFontStyle(TdxCssProperties& AProperties, std::u16string_view AText) {
  const TdxString value = Lower(AText);
  if (value == u"inherit" || value == u"initial" || value == u"normal") {
    Characters(AProperties).SetFontItalic(false);
    return true;
  }
  if (value == u"italic" || value == u"oblique") {
    Characters(AProperties).SetFontItalic(true);
    return true;
  }
  return false;
}

// Nothing is stored, hence the unnamed properties parameter. The answer still matters: it lets the
// font shorthand step over "small-caps" instead of stopping at it.
bool TdxCssParser::SetFontVariant(TdxCssProperties&, std::u16string_view AText) {
  const TdxString value = Lower(AText);
  return value == u"normal" || value == u"small-caps" || value == u"initial" || value == u"inherit";
}

// Numbers and words both end up as bold or not bold, as the character properties have no finer
// scale here.
bool TdxCssParser::SetFontWeight(TdxCssProperties& AProperties, std::u16string_view AText) {
  TdxCharacterFormattingBase& characters = Characters(AProperties);
  int64_t weight = 0;
  if (TryParseInteger(AText, weight)) {
    // Only the hundreds from 100 to 900 count, and bold starts at 600: 500 turns it off, 700 turns
    // it on. Another integer, such as 450, is accepted as a weight but leaves the bold flag alone.
    if (weight % 100 == 0 && weight >= 100 && weight <= 900) characters.SetFontBold(weight >= 600);
    return true;
  }
  const TdxString value = Lower(AText);
  // "lighter" and "bolder" are not worked out from the parent's weight; they mean plain and bold.
  if (value == u"initial" || value == u"inherit" || value == u"lighter" || value == u"normal") {
    characters.SetFontBold(false);
    return true;
  }
  if (value == u"bold" || value == u"bolder") {
    characters.SetFontBold(true);
    return true;
  }
  return false;
}

// The name is stored whether or not the font is available; the result only reports whether the
// font cache knows it as a system TrueType font. CssFontFamilyKeyword uses that answer to decide
// whether to try the next family.
bool TdxCssParser::SetFontFamily(TdxCssProperties& AProperties, std::u16string_view AText) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> GenericFamilies[] = {
      {u"serif", u"Times New Roman"}, {u"sans-serif", u"Arial"},   {u"cursive", u"Comic Sans MS"},
      {u"fantasy", u"Algerian"},      {u"monospace", u"Courier New"}};
  // Blanks and both kinds of quote are stripped from the ends, so a quoted 'Courier New' is stored
  // without its quotes. Those inside the name stay.
  const auto isTrimmed = [](char16_t ACh) { return ACh == u' ' || ACh == u'\'' || ACh == u'"'; };
  while (!AText.empty() && isTrimmed(AText.front())) AText.remove_prefix(1);
  while (!AText.empty() && isTrimmed(AText.back())) AText.remove_suffix(1);
  TdxString name(AText);
  const TdxString lower = Lower(name);
  // The comparison uses the lower-case copy made before the loop, so a replacement name is not
  // itself matched against the generic names.
  for (const auto& [generic, replacement] : GenericFamilies)
    if (lower == generic) name = replacement;
  Characters(AProperties).SetFontName(name);
  return TdxFontCache::IsSystemTrueTypeFont(InvariantUpperCase(name));
}

// A single entry point for the shorthand: the slot picks the setter, and the result says whether
// the word belongs there. An unknown slot accepts nothing.
bool TdxCssParser::TrySetFontProperty(TdxCssProperties& AProperties, int32_t ASlot, std::u16string_view AText) {
  switch (ASlot) {
    case StyleSlot: return SetFontStyle(AProperties, AText);
    case VariantSlot: return SetFontVariant(AProperties, AText);
    case WeightSlot: return SetFontWeight(AProperties, AText);
    case SizeSlot: {
      // The size word may carry a line height: "12pt/1.5" sets multiple line spacing of 1.5 and
      // passes "12pt" on as the size. Text after a second slash is dropped.
      const size_t slash = AText.find(u'/');
      if (slash != std::u16string_view::npos) {
        const std::u16string_view rest = AText.substr(slash + 1);
        const TdxString lineHeight(rest.substr(0, rest.find(u'/')));
        CssLineHeightKeyword(AProperties, TValues(&lineHeight, 1));
      }
      // Without a slash the count is npos, so substr returns the whole word.
      return SetFontSize(AProperties, AText.substr(0, slash));
    }
    // Accepts any name, ignoring whether the font is installed, because the family is the last
    // slot and there is nowhere else for the text to go.
    case FamilySlot: SetFontFamily(AProperties, AText); return true;
    default: return false;
  }
}
