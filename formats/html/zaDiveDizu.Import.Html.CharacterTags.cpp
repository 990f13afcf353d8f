/*
 * Turns inline tags into formatting or text at the importer's current position. The big, small,
 * code and font tags write to that position's character formatting, while quotations, spans and
 * line breaks act on the text itself. Big, small and signed font sizes share the one size index
 * held by the importer, so the order of these tags decides the result. A font tag works in stages:
 * its constructor copies the formatting in force, the attribute setters replace parts of it, and
 * ApplyTagProperties writes back what is flagged.
 */
#include "formats/html/zaDiveDizu.Import.Html.CharacterTags.h"

#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr int32_t CodeDoubleFontSize = 20;
constexpr char16_t MonospaceFontName[] = u"Courier New";

TdxString Trimmed(std::u16string_view AText) {
  while (!AText.empty() && TdxCharacter::IsWhiteSpace(AText.front())) AText.remove_prefix(1);
  while (!AText.empty() && TdxCharacter::IsWhiteSpace(AText.back())) AText.remove_suffix(1);
  return TdxString(AText);
}

// Every occurrence of AWhat, in any letter case, replaced by AWith.
TdxString ReplaceIgnoringCase(const TdxString& AText, std::u16string_view AWhat, std::u16string_view AWith) {
  // Matches are found in the upper-case copy but cut from AText by the same offsets, so
  // upper-casing must keep the length. AWhat must not be empty, or start would never move on. For
  // "a&NBSP;b" and "&nbsp;" the match is at 1, start becomes 7 and the tail "b" is added last.
  const TdxString upper = InvariantUpperCase(AText);
  const TdxString what = InvariantUpperCase(AWhat);
  TdxString result;
  size_t start = 0;
  for (size_t at = upper.find(what); at != TdxString::npos; at = upper.find(what, start)) {
    result.append(AText, start, at - start).append(AWith);
    start = at + what.size();
  }
  return result.append(AText, start);
}

}  // namespace

// ---- HTML sizes ----

void TdxBigTag::ApplyTagProperties() {
  // The getter also moves the importer's shared size index, so it is called just once per tag.
  Importer().Position().CharacterFormatting().SetDoubleFontSize(Importer().HtmlFontSize().GetLargerDoubleFontSize());
}

void TdxSmallTag::ApplyTagProperties() {
  Importer().Position().CharacterFormatting().SetDoubleFontSize(Importer().HtmlFontSize().GetSmallerDoubleFontSize());
}

void TdxCodeTag::ApplyTagProperties() {
  TdxCharacterFormattingBase& formatting = Importer().Position().CharacterFormatting();
  formatting.SetDoubleFontSize(CodeDoubleFontSize);
  formatting.SetFontName(MonospaceFontName);
}

// ---- font ----

TdxFontTag::TdxFontTag(TdxCustomHtmlImporter* AImporter) : TdxTagBase(AImporter) {
  // Values are copied only where the current formatting sets them, so an attribute the tag lacks
  // keeps the value from before the tag.
  const TdxCharacterFormattingBase& formatting = AImporter->Position().CharacterFormatting();
  using O = TzaDiveDizuUsedCharacterFormattingOption;
  if (formatting.Options().GetValue(O::UseDoubleFontSize)) SetDoubleFontSize(formatting.GetDoubleFontSize());
  if (formatting.Options().GetValue(O::UseFontName)) {
    FFontName = formatting.GetFontName();
    FUseFontName = true;
  }
  if (formatting.Options().GetValue(O::UseForeColor)) {
    FFontColor = formatting.GetForeColor();
    FUseFontColor = true;
  }
}

const TdxAttributeKeywordTranslatorTable& TdxFontTag::GetAttributeTable() const {
  // Built on the first call and then shared by the font tags; the handlers are bound to member
  // functions, not to one instance.
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"SIZE", &MemberAttributeKeyword<TdxFontTag, &TdxFontTag::SetSize>},
      {u"COLOR", &MemberAttributeKeyword<TdxFontTag, &TdxFontTag::SetColor>},
      {u"FACE", &MemberAttributeKeyword<TdxFontTag, &TdxFontTag::SetFace>},
  });
  return table;
}

void TdxFontTag::SetDoubleFontSize(int32_t AValue) {
  FDoubleFontSize = AValue;
  FUseFontSize = true;
}

void TdxFontTag::SetSize(const TdxString& AValue) {
  const bool relative = AValue.starts_with(u'+') || AValue.starts_with(u'-');
  // The sign is cut off before parsing and read again in the loop below to pick the direction.
  const std::optional<int64_t> number = ParseHtmlInteger(relative ? std::u16string_view(AValue).substr(1) : AValue);
  if (!number) return;
  if (!relative) {
    // Clamped while still 64 bits wide, so the cast cannot wrap: "9" gives 7 and "0" gives 1. The
    // lookup is static and leaves the importer's size index where it was.
    SetDoubleFontSize(TdxHtmlFontSize::GetDoubleFontSize(static_cast<int32_t>(std::clamp<int64_t>(*number, 1, 7))));
    return;
  }
  // The index stops at its ends, so a huge step count takes at most six steps.
  TdxHtmlFontSize& size = Importer().HtmlFontSize();
  const int64_t steps = std::min<int64_t>(*number, 7);
  // Each getter call moves the index, and the size from the last call stays. "+3" makes three
  // calls; "+0" makes none and keeps the size copied by the constructor.
  for (int64_t i = 0; i < steps; ++i)
    SetDoubleFontSize(AValue[0] == u'+' ? size.GetLargerDoubleFontSize() : size.GetSmallerDoubleFontSize());
}

void TdxFontTag::SetColor(const TdxString& AValue) {
  FFontColor = TdxMarkupLanguageColorParser::ParseColor(AValue);
  FUseFontColor = true;
}

void TdxFontTag::SetFace(const TdxString& AValue) {
  size_t start = 0;
  // Empty names are skipped: " , Arial, Times" gives "Arial". With start equal to the length,
  // substr is still valid and yields an empty name, so "" or a trailing comma ends the loop and
  // keeps the earlier font.
  while (start <= AValue.size()) {
    const size_t end = std::min(AValue.find(u',', start), AValue.size());
    TdxString name = Trimmed(std::u16string_view(AValue).substr(start, end - start));
    if (!name.empty()) {
      FFontName = std::move(name);
      FUseFontName = true;
      return;
    }
    start = end + 1;
  }
}

void TdxFontTag::ApplyTagProperties() {
  TdxCharacterFormattingBase& formatting = Importer().Position().CharacterFormatting();
  // The flags, not the values, decide what is written, so a field neither copied nor set by an
  // attribute leaves the formatting alone.
  if (FUseFontSize) formatting.SetDoubleFontSize(FDoubleFontSize);
  if (FUseFontName) formatting.SetFontName(FFontName);
  if (FUseFontColor) formatting.SetForeColor(FFontColor);
}

// ---- quotations ----

void TdxQTag::OpenTagProcessCore() { Importer().AppendText(u"\""); }

// The closing mark is written when the tag leaves the stack, before the base class does its part;
// OpenTagProcessCore wrote the opening one.
void TdxQTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  Importer().AppendText(u"\"");
  TdxTagBase::BeforeDeleteTagFromStack(AIndex);
}

// ---- space runs ----

bool TdxSpanTag::DecodeStringContent(const TdxString& AText, TdxString& ADecoded) {
  const TdxCssProperties* style = StyleAttributeProperties();
  // Returning false leaves ADecoded untouched, here and when the style has no such property.
  if (!style || !style->GetHasRawProperties()) return false;
  const auto& raw = const_cast<TdxCssProperties*>(style)->GetRawProperties();
  const auto found = std::find_if(raw.begin(), raw.end(), [](const auto& AEntry) {
    return InvariantUpperCase(AEntry.first) == u"MSO-SPACERUN";
  });
  if (found == raw.end()) return false;
  TdxString text = HtmlImporterOf(*this).ApplyEncoding(AText);
  if (InvariantUpperCase(Trimmed(found->second)) == u"YES") {
    // Blanks written as entities or as U+00A0 both become plain ones, so "a&nbsp; b" ends up with
    // two spaces between the letters.
    text = ReplaceIgnoringCase(text, u"&nbsp;", u" ");
    std::replace(text.begin(), text.end(), u'\u00A0', u' ');
    std::erase(text, TdxHtmlSpecialSymbols::SoftHyphen);
    ADecoded = std::move(text);
  } else {
    // Done before the special symbols are replaced, so a plain blank which that step produces is
    // not changed.
    std::replace(text.begin(), text.end(), u' ', u'\u00A0');
    ADecoded = TdxHtmlSpecialSymbols::ReplaceSpecialSymbols(text);
  }
  return true;
}

// ---- line breaks ----

void TdxLineBreakTag::FunctionalTagProcess() {
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  switch (importer.HtmlOptions().LineBreakSubstitute()) {
    case TdxLineBreakSubstitute::Paragraph: ParagraphFunctionalProcess(); break;
    case TdxLineBreakSubstitute::Space: importer.AppendText(u" "); break;
    default: importer.AppendText(u"\u000B"); break;
  }
  // Set after the text or paragraph is added, whichever substitute was chosen.
  importer.SetIsEmptyLine(true);
}
