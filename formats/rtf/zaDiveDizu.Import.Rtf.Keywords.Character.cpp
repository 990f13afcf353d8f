/*
 * Maps RTF character keywords to handlers that change the character formatting of the current
 * input position. Most handlers are templates, so a table row picks the setter, the line type or
 * the toggle rule, and adding a similar keyword needs only a row. Font keywords also use the
 * document's font table and the position's pending font type. Changes last until a later keyword
 * or the end of the group replaces them.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

using U = TzaDiveDizuUnderlineType;
using S = TzaDiveDizuStrikeoutType;
using TScript = TdxCharacterFormattingScript;
using TEntry = TdxKeywordTranslatorTable::TEntry;

// In half points, so 12 points; used by \plain and by a font size of 0 or less.
constexpr int32_t DefaultDoubleFontSize = 24;

TdxCharacterFormattingBase& Chars(TdxRtfImporter& AImporter) { return AImporter.GetPosition().CharacterFormatting(); }

// The parameter is a number in the document's colour table, not a colour value.
TdxAlphaColor Color(TdxRtfImporter& AImporter, int32_t AIndex) {
  return AImporter.DocumentProperties().Colors().GetRtfColorById(AIndex);
}

// A boolean property by a toggle rule.
template <auto ASetter, auto ARule>
void Toggle(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  (Chars(AImporter).*ASetter)(ARule(AValue, AHasParameter));
}

// The parameter flag is not looked at; the value goes to the colour table as it came.
template <auto ASetter>
void ColorNumber(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  (Chars(AImporter).*ASetter)(Color(AImporter, AValue));
}

// Strikeout: a parameter of 0 or less clears it.
template <S AType>
void Strikeout(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Single and double strikeout share one property, so \striked0 also clears a strikeout set by
  // \strike.
  Chars(AImporter).SetFontStrikeoutType(RtfToggle::OnUnlessZeroOrNegative(AValue, AHasParameter) ? AType : S::None);
}

// Sub- and superscript: only a parameter of 0 clears it.
template <TScript AScript>
void Script(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Both scripts share one property: \super after \sub replaces it, and \sub0 returns to Normal
  // even after \super. With Normal as the script, either outcome is Normal.
  Chars(AImporter).SetScript(RtfToggle::OnUnlessZero(AValue, AHasParameter) ? AScript : TScript::Normal);
}

template <U AType>
void Underline(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  Chars(AImporter).SetFontUnderlineType(RtfToggle::OnUnlessZero(AValue, AHasParameter) ? AType : U::None);
}

void UnderlineWordsOnly(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  const bool on = RtfToggle::OnUnlessZero(AValue, AHasParameter);
  Chars(AImporter).SetFontUnderlineType(on ? U::Single : U::None);
  Chars(AImporter).SetUnderlineWordsOnly(on);
}

// The value is in half points: 21 means 10.5 points, while 0 or less gives the default of 24.
void FontSize(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // Up to the model's largest size: its 16 bits would wrap a larger one.
  Chars(AImporter).SetDoubleFontSize(
      AValue > 0 ? std::min(AValue, TdxPredefinedFontSizeCollection::MaxDoubleFontSize) : DefaultDoubleFontSize);
}

// Letter spacing, \expndtw in twips and \expnd in quarter points.
template <int32_t ATwipsPerUnit>
void Spacing(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // Multiplied in 64 bits and clamped before conversion, so a huge parameter cannot overflow.
  // \expnd8 gives 8 * 5 = 40 twips, the same as \expndtw40.
  const int32_t twips = TdxCharacterFormattingInfo::ClampSpacing(static_cast<int64_t>(AValue) * ATwipsPerUnit);
  Chars(AImporter).SetSpacing(AImporter.GetUnitConverter().TwipsToModelUnits(twips));
}

// The number is looked up in the font table; without a parameter the document's default font
// number is used, as set by \deff.
void FontName(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxRtfDocumentProperties& properties = AImporter.DocumentProperties();
  AImporter.SetFont(properties.Fonts().GetRtfFontInfoById(AHasParameter ? AValue : properties.DefaultFontNumber()));
}

void AssociatedFontName(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Acts only after \dbch, \loch or \hich. With no type pending, TdxRtfInputPosition::SetFont
  // would take the name as the main font.
  if (AImporter.GetPosition().FontType() != TdxRtfFontType::Undefined) FontName(AImporter, AValue, AHasParameter);
}

// Sets no font itself; it only marks which associated font the next font name belongs to.
template <TdxRtfFontType AType>
void FontType(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.GetPosition().SetFontType(AType);
}

// A language keyword turns proofing back on whatever language it names; the language itself is not
// stored here.
void Language(TdxRtfImporter& AImporter, int32_t, bool) { Chars(AImporter).SetNoProof(false); }

void Nothing(TdxRtfImporter&, int32_t, bool) {}

void CharacterStyleIndex(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  if (!AImporter.GetDocumentModel()->GetDocumentCapabilities()->CharacterStyleAllowed()) return;
  // The number in the RTF text is the file's own style number, so it is translated to the model's
  // style index first.
  AImporter.GetPosition().SetCharacterStyleIndex(AImporter.FormattingApplication().GetCharacterStyleIndex(AValue));
}

// Back to the document defaults; no-proof, the character style and the font type stay.
void Plain(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxRtfInputPosition& position = AImporter.GetPosition();
  TdxRtfDocumentProperties& properties = AImporter.DocumentProperties();
  TdxCharacterFormattingBase& chars = position.CharacterFormatting();
  // Written straight to the formatting, not through SetFont, so a pending font type cannot turn
  // the name aside to an associated font.
  chars.SetFontName(properties.Fonts().GetRtfFontInfoById(properties.DefaultFontNumber()).FName);
  // Without this, associated fonts in use would still count for text after \plain.
  position.ClearAssociatedFontFlags();
  chars.SetDoubleFontSize(DefaultDoubleFontSize);
  // Item 0 holds the document's default character values, the same item that
  // ApplyDocumentCharacterDefaults copies from. Here the properties are set one by one, which
  // leaves out those that \plain must keep, such as no-proof.
  const TdxCharacterFormattingInfo& defaults =
      TdxSimpleDocumentCache::Of(*AImporter.GetDocumentModel()).CharacterFormattingInfoCache().GetItem(0);
  chars.SetFontBold(defaults.GetFontBold());
  chars.SetFontItalic(defaults.GetFontItalic());
  chars.SetFontStrikeoutType(defaults.GetFontStrikeoutType());
  chars.SetFontUnderlineType(defaults.GetFontUnderlineType());
  chars.SetAllCaps(defaults.GetAllCaps());
  chars.SetHidden(defaults.GetHidden());
  chars.SetUnderlineWordsOnly(defaults.GetUnderlineWordsOnly());
  chars.SetStrikeoutWordsOnly(defaults.GetStrikeoutWordsOnly());
  chars.SetForeColor(defaults.GetForeColor());
  chars.SetBackColor(defaults.GetBackColor());
  chars.SetStrikeoutColor(defaults.GetStrikeoutColor());
  chars.SetUnderlineColor(defaults.GetUnderlineColor());
  chars.SetScript(defaults.GetScript());
  chars.SetSpacing(defaults.GetSpacing());
  // The code page goes back together with the font, so the text that follows is decoded by the
  // document's default.
  AImporter.SetCodePage(properties.DefaultCodePage());
}

using C = TdxCharacterFormattingBase;
using RtfToggle::OnUnlessZero;
using RtfToggle::OnUnlessZeroOrNegative;

// Toggles differ in their rule: \b-1 still means bold, but \caps-1 turns capitals off. Three
// keywords, \cb, \highlight and \chcbpat, write the same background colour, so the last one read
// wins.
constexpr TEntry CharacterPropertiesKeywords[] = {
    {"b", &Toggle<&C::SetFontBold, OnUnlessZero>},
    {"i", &Toggle<&C::SetFontItalic, OnUnlessZero>},
    {"v", &Toggle<&C::SetHidden, OnUnlessZero>},
    {"noproof", &Toggle<&C::SetNoProof, OnUnlessZero>},
    {"caps", &Toggle<&C::SetAllCaps, OnUnlessZeroOrNegative>},
    {"strike", &Strikeout<S::Single>},
    {"striked", &Strikeout<S::Double>},
    {"sub", &Script<TScript::Subscript>},
    {"super", &Script<TScript::Superscript>},
    {"nosupersub", &Script<TScript::Normal>},
    {"ul", &Underline<U::Single>},
    {"uld", &Underline<U::Dotted>},
    {"uldash", &Underline<U::Dashed>},
    {"uldashd", &Underline<U::DashDotted>},
    {"uldashdd", &Underline<U::DashDotDotted>},
    {"uldb", &Underline<U::Double>},
    {"ulhwave", &Underline<U::HeavyWave>},
    {"ulldash", &Underline<U::LongDashed>},
    {"ulth", &Underline<U::ThickSingle>},
    {"ulthd", &Underline<U::ThickDotted>},
    {"ulthdash", &Underline<U::ThickDashed>},
    {"ulthdashd", &Underline<U::ThickDashDotted>},
    {"ulthdashdd", &Underline<U::ThickDashDotDotted>},
    {"ulthldash", &Underline<U::ThickLongDashed>},
    {"ululdbwave", &Underline<U::DoubleWave>},
    {"ulwave", &Underline<U::Wave>},
    {"ulnone", &Underline<U::None>},
    {"ulw", &UnderlineWordsOnly},
    {"ulc", &ColorNumber<&C::SetUnderlineColor>},
    {"cf", &ColorNumber<&C::SetForeColor>},
    {"cb", &ColorNumber<&C::SetBackColor>},
    {"highlight", &ColorNumber<&C::SetBackColor>},
    {"chcbpat", &ColorNumber<&C::SetBackColor>},
    {"fs", &FontSize},
    {"expnd", &Spacing<5>},
    {"expndtw", &Spacing<1>},
    {"f", &FontName},
    {"af", &AssociatedFontName},
    {"dbch", &FontType<TdxRtfFontType::DoubleByteCharactersFont>},
    {"loch", &FontType<TdxRtfFontType::LowAnsiCharactersFont>},
    {"hich", &FontType<TdxRtfFontType::HighAnsiCharactersFont>},
    {"lang", &Language},
    {"langfe", &Language},
    {"langnp", &Nothing},
    {"langfenp", &Nothing},
};

}  // namespace

// Adds \plain and \cs to the shared properties. A table filled by AddCharacterPropertiesKeywords
// alone does not get these two from it.
void AddCommonCharacterKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add({{"plain", &Plain}, {"cs", &CharacterStyleIndex}});
  AddCharacterPropertiesKeywords(ATable);
}

void AddCharacterPropertiesKeywords(TdxKeywordTranslatorTable& ATable) {
  AddKeywordEntries(ATable, CharacterPropertiesKeywords);
}
