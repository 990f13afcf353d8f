// Character classes, case mapping and linguistic comparison on ICU.
#include "platform/Platform.Character.h"
#include "platform/Platform.Punctuation.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

namespace {

// An unknown or invariant platform locale falls back to 1033, so the initial default is a concrete
// language.
TdxLanguageId LanguageOfPlatformLocale() {
  const TdxLanguageId language = uloc_getLCID(uloc_getDefault());
  return language == 0 || language == InvariantLanguage ? 1033 : language;
}

// A function-local static is set up at first use, so the default is ready even for code that runs
// during static initialisation.
std::atomic<TdxLanguageId>& DefaultLanguage() {
  static std::atomic<TdxLanguageId> language{LanguageOfPlatformLocale()};
  return language;
}

bool IsDefaultLanguageAlias(TdxLanguageId ALanguage) {
  return ALanguage == 0 || ALanguage == 0x400 || ALanguage == 0x800;
}

const UChar* AsUChars(std::u16string_view AText) { return reinterpret_cast<const UChar*>(AText.data()); }

using TCaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::string LocaleNameOfLcid(TdxLanguageId ALanguage) {
  if (ALanguage == InvariantLanguage) return {};
  char name[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  // One byte is held back because ICU may fill the whole capacity without a terminator; the zeroed
  // last byte then ends the name. On failure the name is empty, which ICU takes as the root
  // locale.
  uloc_getLocaleForLCID(ALanguage, name, sizeof(name) - 1, &status);
  return U_SUCCESS(status) ? std::string(name) : std::string();
}

// Case mapping asks for the locale of every word, so each thread remembers the names.
const std::string& CachedLocaleName(TdxLanguageId ALanguage) {
  thread_local std::map<TdxLanguageId, std::string> names;
  // The key is the resolved language, so a later change of the default picks another entry instead
  // of a stale name. References into the map stay valid as it grows.
  const TdxLanguageId language = ResolveLanguage(ALanguage);
  auto found = names.find(language);
  if (found == names.end()) found = names.emplace(language, LocaleNameOfLcid(language)).first;
  return found->second;
}

// Maps a whole text, whose length may change. The first attempt uses a buffer of the source's
// size; on overflow ICU reports the length needed and the second attempt has room. "straße" has 6
// units, overflows, and becomes "STRASSE" with 7. With an ICU error the text comes back unmapped.
std::u16string MapCase(TCaseMapping AMapping, std::u16string_view AText, TdxLanguageId ALanguage) {
  const std::string& locale = CachedLocaleName(ALanguage);
  std::u16string result(AText.size(), u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Reset for each attempt, since ICU functions do nothing when handed a failure status.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = AMapping(reinterpret_cast<UChar*>(result.data()), static_cast<int32_t>(result.size()),
                                    AsUChars(AText), static_cast<int32_t>(AText.size()), locale.c_str(), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      result.assign(static_cast<size_t>(length), u'\0');
      continue;
    }
    if (U_FAILURE(status)) return std::u16string(AText);
    result.resize(static_cast<size_t>(length));
    return result;
  }
  return std::u16string(AText);
}

char16_t MapChar(TCaseMapping AMapping, char16_t AChar, TdxLanguageId ALanguage) {
  const char16_t text[1] = {AChar};
  const std::u16string mapped = MapCase(AMapping, std::u16string_view(text, 1), ALanguage);
  // A result that does not fit one unit is dropped: "ß" maps to "SS", so "ß" is returned.
  return mapped.size() == 1 ? mapped[0] : AChar;
}

struct TCollatorCloser {
  void operator()(UCollator* ACollator) const { ucol_close(ACollator); }
};

// Collators are not shared between threads: each thread keeps its own per language.
UCollator* CaseInsensitiveCollator(TdxLanguageId ALanguage) {
  thread_local std::map<TdxLanguageId, std::unique_ptr<UCollator, TCollatorCloser>> collators;
  auto& collator = collators[ALanguage];
  if (!collator) {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(ucol_open(CachedLocaleName(ALanguage).c_str(), &status));
    if (U_FAILURE(status)) {
      status = U_ZERO_ERROR;
      collator.reset(ucol_open("", &status));
    }
    // Case is a third-level difference, so at secondary strength "a" equals "A" but still differs
    // from "á".
    if (collator) ucol_setStrength(collator.get(), UCOL_SECONDARY);
  }
  return collator.get();
}

}  // namespace

TdxLanguageId GetDefaultLanguage() { return DefaultLanguage().load(); }
void SetDefaultLanguage(TdxLanguageId ALanguage) { DefaultLanguage().store(ALanguage); }

TdxLanguageId ResolveLanguage(TdxLanguageId ALanguage) {
  return IsDefaultLanguageAlias(ALanguage) ? GetDefaultLanguage() : ALanguage;
}

std::string LanguageLocaleName(TdxLanguageId ALanguage) { return CachedLocaleName(ALanguage); }

TdxLanguageId LanguageOfLocaleName(std::string_view AName) {
  std::string name(AName);
  // ICU separates the parts of a locale name by "_", so "de-DE" is looked up as "de_DE". An empty
  // name gives 0, which ResolveLanguage reads as the default language.
  std::replace(name.begin(), name.end(), '-', '_');
  return name.empty() ? 0 : uloc_getLCID(name.c_str());
}

// These tests see one UTF-16 unit, so half of a surrogate pair is not a letter, digit, upper or
// lower case.
bool TdxCharacter::IsLetter(char16_t AChar) { return u_isalpha(AChar); }
bool TdxCharacter::IsDigit(char16_t AChar) { return u_isdigit(AChar); }
bool TdxCharacter::IsUpper(char16_t AChar) { return u_isupper(AChar); }
bool TdxCharacter::IsLower(char16_t AChar) { return u_islower(AChar); }
// The Unicode White_Space property includes the no-break space U+00A0 as well as tab and line
// feed.
bool TdxCharacter::IsWhiteSpace(char16_t AChar) { return u_isUWhiteSpace(AChar); }
bool TdxCharacter::IsPunctuationOrSymbol(char16_t AChar) {
  // The mask is one bit for the character's general category: "+" is a symbol and passes here, but
  // not in IsPunctuationCharacter.
  return (U_GET_GC_MASK(AChar) & (U_GC_P_MASK | U_GC_S_MASK)) != 0;
}
bool IsPunctuationCharacter(char16_t AChar) { return (U_GET_GC_MASK(AChar) & U_GC_P_MASK) != 0; }

char16_t TdxCharacter::ToUpper(char16_t AChar, TdxLanguageId ALanguage) {
  return MapChar(u_strToUpper, AChar, ALanguage);
}

char16_t TdxCharacter::ToLower(char16_t AChar, TdxLanguageId ALanguage) {
  return MapChar(u_strToLower, AChar, ALanguage);
}

std::u16string TdxCharacter::UpperCase(std::u16string_view AText, TdxLanguageId ALanguage) {
  return MapCase(u_strToUpper, AText, ALanguage);
}

std::u16string TdxCharacter::LowerCase(std::u16string_view AText, TdxLanguageId ALanguage) {
  return MapCase(u_strToLower, AText, ALanguage);
}

int TdxCharacter::CompareText(std::u16string_view A, std::u16string_view B, TdxLanguageId ALanguage) {
  UCollator* collator = CaseInsensitiveCollator(ResolveLanguage(ALanguage));
  // Without a collator the order is by code unit and case counts. Rely on the sign of the result,
  // not its size.
  if (!collator) return A.compare(B);
  return static_cast<int>(ucol_strcoll(collator, AsUChars(A), static_cast<int32_t>(A.size()), AsUChars(B),
                                       static_cast<int32_t>(B.size())));
}

// Takes no language, so "i" gives "I" whatever the default language is, and a single code never
// grows into two as it can in MapCase.
std::u16string InvariantUpperCase(std::u16string_view AText) {
  std::u16string result;
  result.reserve(AText.size());
  const auto length = static_cast<int32_t>(AText.size());
  for (int32_t i = 0; i < length;) {
    UChar32 code;
    U16_NEXT(AText.data(), i, length, code);
    code = u_toupper(code);
    if (U_IS_BMP(code)) {
      result += static_cast<char16_t>(code);
    } else {
      result += static_cast<char16_t>(U16_LEAD(code));
      result += static_cast<char16_t>(U16_TRAIL(code));
    }
  }
  return result;
}

bool InvariantSameText(std::u16string_view A, std::u16string_view B) {
  // Identical texts skip the mapping. The length test means "ß" and "ss" do not match.
  return A == B || (A.size() == B.size() && InvariantUpperCase(A) == InvariantUpperCase(B));
}
