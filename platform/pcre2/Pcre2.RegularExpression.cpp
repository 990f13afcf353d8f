#include "platform/Platform.RegularExpression.h"

#include "platform/Platform.Unicode.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace {

PCRE2_SPTR16 Units(std::u16string_view AText) {
  return reinterpret_cast<PCRE2_SPTR16>(AText.data());
}

}  // namespace

struct TdxRegularExpression::TImpl {
  pcre2_code_16* Code = nullptr;
  uint32_t MatchOptions = 0;
  std::vector<std::pair<std::u16string, size_t>> Names;
  ~TImpl() { pcre2_code_free_16(Code); }
};

TdxRegularExpression::TdxRegularExpression(std::u16string_view APattern, uint8_t AOptions)
    : FImpl(std::make_unique<TImpl>()) {
  uint32_t options = PCRE2_UTF;
  if (AOptions & SingleLine) options |= PCRE2_DOTALL;
  if (AOptions & IgnoreCase) options |= PCRE2_CASELESS;
  if (AOptions & MultiLine) options |= PCRE2_MULTILINE;
  if (AOptions & ExplicitCapture) options |= PCRE2_NO_AUTO_CAPTURE;
  if (AOptions & NotEmpty) FImpl->MatchOptions |= PCRE2_NOTEMPTY;
  int error = 0;
  PCRE2_SIZE offset = 0;
  FImpl->Code = pcre2_compile_16(Units(APattern), APattern.size(), options, &error, &offset, nullptr);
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
  for (uint32_t i = 0; i < count; ++i) {
    PCRE2_SPTR16 entry = table + i * entrySize;
    FImpl->Names.emplace_back(std::u16string(reinterpret_cast<const char16_t*>(entry + 1)), entry[0]);
  }
}

TdxRegularExpression::~TdxRegularExpression() = default;
TdxRegularExpression::TdxRegularExpression(TdxRegularExpression&&) noexcept = default;
TdxRegularExpression& TdxRegularExpression::operator=(TdxRegularExpression&&) noexcept = default;

std::optional<TdxRegularExpression::TMatch> TdxRegularExpression::Match(std::u16string_view AText, size_t AStart) const {
  if (AStart > AText.size()) return std::nullopt;
  const std::unique_ptr<pcre2_match_data_16, decltype(&pcre2_match_data_free_16)> data(
      pcre2_match_data_create_from_pattern_16(FImpl->Code, nullptr), pcre2_match_data_free_16);
  const int result =
      pcre2_match_16(FImpl->Code, Units(AText), AText.size(), AStart, FImpl->MatchOptions, data.get(), nullptr);
  if (result < 0) return std::nullopt;
  const PCRE2_SIZE* vector = pcre2_get_ovector_pointer_16(data.get());
  TMatch match;
  for (uint32_t i = 0; i < pcre2_get_ovector_count_16(data.get()); ++i) {
    const PCRE2_SIZE start = vector[2 * i], end = vector[2 * i + 1];
    if (start == PCRE2_UNSET || i >= static_cast<uint32_t>(result))
      match.FGroups.emplace_back();
    else
      match.FGroups.emplace_back(std::u16string(AText.substr(start, end - start)));
  }
  match.FNames = FImpl->Names;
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
