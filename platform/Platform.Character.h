#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Language identifiers are the Windows ones that dictionaries and documents store
// (1029 Czech, 1033 English (United States)). 0, 1024 and 2048 stand for the
// default language; 127 is the language-neutral (invariant) one.
using TdxLanguageId = uint32_t;
inline constexpr TdxLanguageId InvariantLanguage = 0x7F;

// The language the program runs in: from the platform's locale at start-up
// (English (United States) when the locale names none), replaceable as a setting.
TdxLanguageId GetDefaultLanguage();
void SetDefaultLanguage(TdxLanguageId ALanguage);
// 0, 1024 and 2048 become the default language; every other value stays.
TdxLanguageId ResolveLanguage(TdxLanguageId ALanguage);
// The locale name of a language ("cs_CZ"), empty for the invariant language.
std::string LanguageLocaleName(TdxLanguageId ALanguage);
// The language of a locale name ("cs_CZ", "en-US"), 0 when the name is unknown.
TdxLanguageId LanguageOfLocaleName(std::string_view AName);

// Character classes and case mapping of UTF-16 text, one code unit at a time as
// the engine's word rules use them; a lone surrogate is of no class.
class TdxCharacter {
public:
  static bool IsLetter(char16_t AChar);
  // A decimal digit of any script (the Unicode Nd category).
  static bool IsDigit(char16_t AChar);
  static bool IsLetterOrDigit(char16_t AChar) { return IsLetter(AChar) || IsDigit(AChar); }
  static bool IsUpper(char16_t AChar);
  static bool IsLower(char16_t AChar);
  // U+0009..U+000D, U+0020, U+0085, U+00A0 and the space, line and paragraph separators.
  static bool IsWhiteSpace(char16_t AChar);
  // Punctuation or a symbol (the Unicode P and S categories): "+", "%", "(", "€".
  static bool IsPunctuationOrSymbol(char16_t AChar);

  // One character in the language's case; unchanged when the mapping is not a
  // single code unit (the sharp s has no one-character capital).
  static char16_t ToUpper(char16_t AChar, TdxLanguageId ALanguage);
  static char16_t ToLower(char16_t AChar, TdxLanguageId ALanguage);
  static std::u16string UpperCase(std::u16string_view AText, TdxLanguageId ALanguage);
  static std::u16string LowerCase(std::u16string_view AText, TdxLanguageId ALanguage);

  // The language's linguistic order, ignoring case: negative, 0 or positive.
  static int CompareText(std::u16string_view A, std::u16string_view B, TdxLanguageId ALanguage);
  static bool SameText(std::u16string_view A, std::u16string_view B, TdxLanguageId ALanguage) {
    return CompareText(A, B, ALanguage) == 0;
  }
};

// Simple upper-casing, one code point to one (no "SS" for the sharp s), the same
// in every language: how names are keyed and compared, so that a document, the
// font caches and the compound files agree on which names are one name.
std::u16string InvariantUpperCase(std::u16string_view AText);
bool InvariantSameText(std::u16string_view A, std::u16string_view B);
