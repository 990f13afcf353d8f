/*
 * Compiles a pattern with the 16-bit PCRE2 library and searches UTF-16 text with it. The
 * constructor sorts the option bits into compile and match options and lists the named groups.
 * Match and NextMatch only choose where and how a search starts; MatchCore runs it and fills a
 * match with the groups as strings of its own, so reading them does not need the searched text.
 * Result then expands the $ references of a replacement, each resolved by Reference.
 */
#include "platform/Platform.RegularExpression.h"

#include "platform/Platform.Unicode.h"

#include <algorithm>

// pcre2.h needs this defined before it is included; with 16, char16_t text goes in without
// conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace {

// A view need not end in a zero, so callers pass the length along with the pointer.
PCRE2_SPTR16 Units(std::u16string_view AText) {
  return reinterpret_cast<PCRE2_SPTR16>(AText.data());
}

bool IsHighSurrogate(char16_t ACh) { return ACh >= 0xD800 && ACh <= 0xDBFF; }
bool IsLowSurrogate(char16_t ACh) { return ACh >= 0xDC00 && ACh <= 0xDFFF; }

}  // namespace

// Owns the compiled pattern. Code stays null when compiling fails, and freeing null does nothing,
// so the constructor may throw.
struct TdxRegularExpression::TImpl {
  pcre2_code_16* Code = nullptr;
  uint32_t MatchOptions = 0;
  std::vector<std::pair<std::u16string, size_t>> Names;
  ~TImpl() { pcre2_code_free_16(Code); }
};

TdxRegularExpression::TdxRegularExpression(std::u16string_view APattern, uint8_t AOptions)
    : FImpl(std::make_unique<TImpl>()) {
  // Invalid UTF-16 only blocks matching where it stands instead of failing the search.
  uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  if (AOptions & SingleLine) options |= PCRE2_DOTALL;
  if (AOptions & IgnoreCase) options |= PCRE2_CASELESS;
  if (AOptions & MultiLine) options |= PCRE2_MULTILINE;
  if (AOptions & ExplicitCapture) options |= PCRE2_NO_AUTO_CAPTURE;
  // PCRE2 takes this one at match time, so it is kept for MatchCore to add to each search.
  if (AOptions & NotEmpty) FImpl->MatchOptions |= PCRE2_NOTEMPTY;
  int error = 0;
  PCRE2_SIZE offset = 0;
  const std::unique_ptr<pcre2_compile_context_16, decltype(&pcre2_compile_context_free_16)> context(
      pcre2_compile_context_create_16(nullptr), pcre2_compile_context_free_16);
  if (AOptions & AnyLineBreak) pcre2_set_newline_16(context.get(), PCRE2_NEWLINE_ANY);
  FImpl->Code = pcre2_compile_16(Units(APattern), APattern.size(), options, &error, &offset, context.get());
  if (!FImpl->Code) {
    PCRE2_UCHAR16 message[256];
    pcre2_get_error_message_16(error, message, 256);
    throw EPlatformArgument(u"Invalid regular expression at " + IntToStr(static_cast<long long>(offset)) + u": " +
                            std::u16string(reinterpret_cast<const char16_t*>(message)));
  }
  uint32_t count = 0, entrySize = 0;
  PCRE2_SPTR16 table = nullptr;
  pcre2_pattern_info_16(FImpl->Code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info_16(FImpl->Code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info_16(FImpl->Code, PCRE2_INFO_NAMETABLE, &table);
  // An entry is the group's number in one unit, then its name ending in a zero: group 2 named "ab"
  // reads 2, 'a', 'b', 0. Without names the loop does not run.
  for (uint32_t i = 0; i < count; ++i) {
    PCRE2_SPTR16 entry = table + i * entrySize;
    FImpl->Names.emplace_back(std::u16string(reinterpret_cast<const char16_t*>(entry + 1)), entry[0]);
  }
}

TdxRegularExpression::~TdxRegularExpression() = default;
TdxRegularExpression::TdxRegularExpression(TdxRegularExpression&&) noexcept = default;
TdxRegularExpression& TdxRegularExpression::operator=(TdxRegularExpression&&) noexcept = default;

std::optional<TdxRegularExpression::TMatch> TdxRegularExpression::Match(std::u16string_view AText, size_t AStart) const {
  return MatchCore(AText, AStart, 0);
}

// An empty match must not be found again for ever. Take a* in "baa": the empty match at 0 is
// followed by a try for a non-empty one right there, which fails at 'b', then by a search from 1,
// giving "aa". After the empty match at 3 the next start is 4, past the end, and the search is
// over.
std::optional<TdxRegularExpression::TMatch> TdxRegularExpression::NextMatch(std::u16string_view AText,
                                                                         const TMatch& APrevious) const {
  if (APrevious.Length() > 0) return MatchCore(AText, APrevious.End(), 0);
  if (auto match = MatchCore(AText, APrevious.End(), PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED)) return match;
  size_t next = APrevious.End() + 1;
  // A surrogate pair is one character.
  if (next < AText.size() && IsHighSurrogate(AText[next - 1]) && IsLowSurrogate(AText[next])) ++next;
  return MatchCore(AText, next, 0);
}

std::optional<TdxRegularExpression::TMatch> TdxRegularExpression::MatchCore(std::u16string_view AText, size_t AStart,
                                                                         uint32_t AOptions) const {
  // A start equal to the length is allowed, for an empty match at the end. The whole text is
  // passed with an offset, not cut, so that lookbehind and ^ see what comes before.
  if (AStart > AText.size()) return std::nullopt;
  const std::unique_ptr<pcre2_match_data_16, decltype(&pcre2_match_data_free_16)> data(
      pcre2_match_data_create_from_pattern_16(FImpl->Code, nullptr), pcre2_match_data_free_16);
  const int result = pcre2_match_16(FImpl->Code, Units(AText), AText.size(), AStart,
                                    FImpl->MatchOptions | AOptions, data.get(), nullptr);
  // Errors are negative as well as "no match", and both come back as no match.
  if (result < 0) return std::nullopt;
  const PCRE2_SIZE* vector = pcre2_get_ovector_pointer_16(data.get());
  TMatch match;
  for (uint32_t i = 0; i < pcre2_get_ovector_count_16(data.get()); ++i) {
    const PCRE2_SIZE start = vector[2 * i], end = vector[2 * i + 1];
    // result is one more than the highest group that took part: (a)|(b) on "a" gives 2 while there
    // are 3 slots. Group 2 is stored as unset, which keeps the indexes of both lists equal to the
    // group numbers.
    if (start == PCRE2_UNSET || i >= static_cast<uint32_t>(result)) {
      match.FGroups.emplace_back();
      match.FGroupIndexes.push_back(std::u16string::npos);
    } else {
      match.FGroups.emplace_back(std::u16string(AText.substr(start, end - start)));
      match.FGroupIndexes.push_back(start);
    }
  }
  match.FNames = FImpl->Names;
  match.FIndex = vector[0];
  match.FEnd = vector[1];
  return match;
}

std::u16string TdxRegularExpression::TMatch::Group(size_t AIndex) const {
  return AIndex < FGroups.size() && FGroups[AIndex] ? *FGroups[AIndex] : std::u16string();
}

std::u16string TdxRegularExpression::TMatch::Group(std::u16string_view AName) const {
  for (const auto& [name, index] : FNames)
    if (name == AName) return Group(index);
  return {};
}

std::u16string TdxRegularExpression::TMatch::Result(std::u16string_view AReplacement) const {
  std::u16string result;
  result.reserve(AReplacement.size());
  for (size_t i = 0; i < AReplacement.size(); ++i) {
    if (AReplacement[i] != u'$' || i + 1 == AReplacement.size()) {
      result += AReplacement[i];
      continue;
    }
    // The length returned leaves out the $, which the loop's own step passes. Without a reference
    // the $ stays and the text after it is copied as it is. Inserted text is not searched for
    // references again.
    if (const auto reference = Reference(AReplacement, i + 1)) {
      result += reference->first;
      i += reference->second;
    } else {
      result += u'$';
    }
  }
  return result;
}

std::optional<std::pair<std::u16string, size_t>> TdxRegularExpression::TMatch::Reference(std::u16string_view AText,
                                                                                        size_t APos) const {
  const auto isDigit = [](char16_t ACh) { return ACh >= u'0' && ACh <= u'9'; };
  const char16_t first = AText[APos];
  if (first == u'$') return std::pair(std::u16string(u"$"), size_t{1});
  if (first == u'&') return std::pair(Group(0), size_t{1});
  if (isDigit(first)) {
    const size_t one = first - u'0';
    if (APos + 1 < AText.size() && isDigit(AText[APos + 1])) {
      // Two digits win if that group exists. With groups 0 to 3, "$12" gives group 1 followed by a
      // plain "2".
      const size_t two = one * 10 + (AText[APos + 1] - u'0');
      if (two < FGroups.size()) return std::pair(Group(two), size_t{2});
    }
    if (one < FGroups.size()) return std::pair(Group(one), size_t{1});
    return std::nullopt;
  }
  if (first != u'{') return std::nullopt;
  const size_t close = AText.find(u'}', APos + 1);
  if (close == std::u16string_view::npos || close == APos + 1) return std::nullopt;
  const std::u16string_view name = AText.substr(APos + 1, close - APos - 1);
  // Counts both braces: 4 for "{ab}".
  const size_t taken = close - APos + 1;
  if (std::all_of(name.begin(), name.end(), isDigit)) {
    size_t index = 0;
    // Capping at the group count keeps a long number from overflowing: with 4 groups "${99}" goes
    // 4, 4 and is refused, as 4 is not below 4.
    for (const char16_t ch : name) index = std::min<size_t>(index * 10 + (ch - u'0'), FGroups.size());
    if (index < FGroups.size()) return std::pair(Group(index), taken);
    return std::nullopt;
  }
  for (const auto& [groupName, index] : FNames)
    if (groupName == name) return std::pair(Group(index), taken);
  return std::nullopt;
}
