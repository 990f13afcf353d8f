// Code-page encodings on ICU converters.
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Locale.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace {

// One ICU converter. Converters keep state between calls, so each is used under its lock.
class TIcuEncoding : public TdxEncoding {
public:
  TIcuEncoding(UConverter* AConverter, int ACodePage) : FConverter(AConverter), FCodePage(ACodePage) {}
  ~TIcuEncoding() override { ucnv_close(FConverter); }

  std::string GetBytes(std::u16string_view AText) const override {
    std::lock_guard lock(FLock);
    UErrorCode status = U_ZERO_ERROR;
    std::string bytes(AText.size() * static_cast<size_t>(ucnv_getMaxCharSize(FConverter)) + 1, '\0');
    const int32_t length = ucnv_fromUChars(FConverter, bytes.data(), static_cast<int32_t>(bytes.size()),
                                           AText.data(), static_cast<int32_t>(AText.size()), &status);
    bytes.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return bytes;
  }

  std::u16string GetString(std::string_view ABytes) const override {
    std::lock_guard lock(FLock);
    // One unit per byte usually suffices, but some code pages give several units for a
    // byte sequence; the first call then reports the length it needs.
    std::u16string text(ABytes.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ToUChars(text, ABytes, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      text.assign(static_cast<size_t>(length) + 1, u'\0');
      status = U_ZERO_ERROR;
      length = ToUChars(text, ABytes, status);
    }
    text.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return text;
  }

  int CodePage() const override { return FCodePage; }

private:
  int32_t ToUChars(std::u16string& AText, std::string_view ABytes, UErrorCode& AStatus) const {
    ucnv_resetToUnicode(FConverter);
    return ucnv_toUChars(FConverter, AText.data(), static_cast<int32_t>(AText.size()), ABytes.data(),
                         static_cast<int32_t>(ABytes.size()), &AStatus);
  }

  mutable std::mutex FLock;
  UConverter* FConverter;
  int FCodePage;
};

std::string IcuNameOfCodePage(int ACodePage) {
  switch (ACodePage) {
    case 65001: return "UTF-8";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 20127: return "US-ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 932: return "windows-932";
    case 936: return "windows-936";
    case 949: return "windows-949";
    case 950: return "windows-950";
    case 874: return "windows-874";
    case 437: return "ibm-437";
    case 850: return "ibm-850";
    case 852: return "ibm-852";
    case 10000: return "macintosh";
    case 57002: return "ISCII,version=0";
    default:
      if (ACodePage >= 28591 && ACodePage <= 28606) return "ISO-8859-" + std::to_string(ACodePage - 28590);
      if (ACodePage >= 1250 && ACodePage <= 1258) return "windows-" + std::to_string(ACodePage);
      return "cp" + std::to_string(ACodePage);
  }
}

// The Windows code page of a converter, 0 when it has none.
int CodePageOf(UConverter* AConverter) {
  UErrorCode status = U_ZERO_ERROR;
  const char* internal = ucnv_getName(AConverter, &status);
  std::string windows, iana;
  if (const char* name = ucnv_getStandardName(internal, "WINDOWS", &status)) windows = name;
  status = U_ZERO_ERROR;
  if (const char* name = ucnv_getStandardName(internal, "IANA", &status)) iana = name;
  if (windows.rfind("windows-", 0) == 0) return std::atoi(windows.c_str() + 8);
  if (iana.rfind("ISO-8859-", 0) == 0) return 28590 + std::atoi(iana.c_str() + 9);
  if (iana == "UTF-8") return 65001;
  if (iana == "KOI8-R") return 20866;
  if (iana == "KOI8-U") return 21866;
  return 0;
}

std::string AsciiLower(std::string AText) {
  for (char& character : AText)
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  return AText;
}

std::mutex GCacheLock;
std::map<std::string, std::unique_ptr<TIcuEncoding>, std::less<>> GByName;

// Opened once per name; a name without a code page given takes the converter's.
const TdxEncoding* OpenEncoding(const std::string& AName, std::optional<int> ACodePage) {
  std::lock_guard lock(GCacheLock);
  auto found = GByName.find(AName);
  if (found != GByName.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(AName.c_str(), &status);
  // The default converter stands in for unknown names; that is not the encoding asked for.
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) {
    if (converter) ucnv_close(converter);
    GByName.emplace(AName, nullptr);
    return nullptr;
  }
  UErrorCode substStatus = U_ZERO_ERROR;
  ucnv_setSubstChars(converter, "?", 1, &substStatus);
  auto encoding = std::make_unique<TIcuEncoding>(converter, ACodePage ? *ACodePage : CodePageOf(converter));
  const TdxEncoding* result = encoding.get();
  GByName.emplace(AName, std::move(encoding));
  return result;
}

// Read from the locale at first use, so a program can still pin it before.
std::atomic<int>& AnsiCodePage() {
  static std::atomic<int> codePage{AnsiCodePageOfLocale(PlatformLocale())};
  return codePage;
}

}  // namespace

const TdxEncoding* TdxEncoding::GetEncoding(int ACodePage) {
  if (ACodePage == 65001) return &UTF8();
  if (ACodePage == 1200) return &Unicode();
  return OpenEncoding(IcuNameOfCodePage(ACodePage), ACodePage);
}

const TdxEncoding* TdxEncoding::GetEncoding(std::string_view AName) {
  return OpenEncoding(std::string(AName), std::nullopt);
}

bool TdxEncoding::CanEncode(char16_t ACharacter) const {
  const std::u16string text(1, ACharacter);
  return GetString(GetBytes(text)) == text;
}

const TdxEncoding* TdxEncoding::DetectEncoding(std::string_view ABytes) {
  if (ABytes.empty()) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  UCharsetDetector* detector = ucsdet_open(&status);
  if (U_FAILURE(status)) return nullptr;
  const TdxEncoding* result = nullptr;
  // The detector reads the bytes in place; the input is capped so its length fits.
  const auto length = static_cast<int32_t>(std::min<size_t>(ABytes.size(), INT32_MAX));
  ucsdet_setText(detector, ABytes.data(), length, &status);
  int32_t count = 0;
  const UCharsetMatch** matches = U_SUCCESS(status) ? ucsdet_detectAll(detector, &count, &status) : nullptr;
  // Text of 16 or 32 bits a character always has zero bytes in its markup and Latin
  // letters; without any, a guess of those encodings would garble the whole text.
  const bool hasZeroBytes = ABytes.substr(0, static_cast<size_t>(length)).find('\0') != std::string_view::npos;
  for (int32_t i = 0; matches && U_SUCCESS(status) && i < count && !result; ++i) {
    const char* name = ucsdet_getName(matches[i], &status);
    if (!name || U_FAILURE(status)) break;
    const std::string_view view(name);
    if (!hasZeroBytes && (view.starts_with("UTF-16") || view.starts_with("UTF-32"))) continue;
    result = GetEncoding(name);
  }
  ucsdet_close(detector);
  return result;
}

int GetAnsiCodePage() { return AnsiCodePage().load(); }
void SetAnsiCodePage(int ACodePage) { AnsiCodePage().store(ACodePage); }

std::string GetEncodingWebName(int ACodePage) {
  // The web knows UTF-16 by the name of its byte-order-marked form.
  if (ACodePage == 1200) return "utf-16";
  UErrorCode status = U_ZERO_ERROR;
  const std::string name = IcuNameOfCodePage(ACodePage);
  UConverter* converter = ucnv_open(name.c_str(), &status);
  if (U_FAILURE(status) || !converter) return {};
  std::string result;
  const char* internal = ucnv_getName(converter, &status);
  for (const char* standard : {"MIME", "IANA"}) {
    UErrorCode nameStatus = U_ZERO_ERROR;
    const char* found = result.empty() && U_SUCCESS(status) ? ucnv_getStandardName(internal, standard, &nameStatus) : nullptr;
    if (found && U_SUCCESS(nameStatus)) result = found;
  }
  ucnv_close(converter);
  return AsciiLower(result);
}
