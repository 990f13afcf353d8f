// Locale-aware letter case on ICU.
#include "platform/Platform.TextCase.h"

#include <unicode/stringoptions.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstring>

namespace {

int32_t Length(std::u16string_view AText) { return static_cast<int32_t>(AText.size()); }

// Turkic locales fold dotted and dotless i apart.
uint32_t FoldOptions() {
  // Computed once, so a later change of ICU's default locale does not alter comparisons, while
  // UpperCase asks for the locale on each conversion.
  static const uint32_t options = [] {
    char language[ULOC_LANG_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(uloc_getDefault(), language, ULOC_LANG_CAPACITY, &status);
    const bool turkic = U_SUCCESS(status) && (std::strcmp(language, "tr") == 0 || std::strcmp(language, "az") == 0);
    return turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
  }();
  return options;
}

}  // namespace

bool SameTextIgnoreCase(std::u16string_view A, std::u16string_view B) {
  if (A == B) return true;
  UErrorCode status = U_ZERO_ERROR;
  // Full case folding can change the length, so "ß" matches "ss"; a shortcut that rejects unequal
  // lengths would break this.
  const int32_t result = u_strCaseCompare(A.data(), Length(A), B.data(), Length(B), FoldOptions(), &status);
  return U_SUCCESS(status) && result == 0;
}

std::u16string UpperCase(std::u16string_view AText) {
  // Upper-casing can lengthen text. Ten "ß" get 18 units but need 20 for their "SS" pairs, so the
  // first call overflows and the second runs with 20.
  std::u16string result(AText.size() + 8, u'\0');
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strToUpper(result.data(), Length(result), AText.data(), Length(AText), uloc_getDefault(), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      result.resize(static_cast<size_t>(length));
      continue;
    }
    // Any other failure hands back the text unchanged.
    if (U_FAILURE(status)) return std::u16string(AText);
    result.resize(static_cast<size_t>(length));
    return result;
  }
}
