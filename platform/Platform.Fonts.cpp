#include "platform/Platform.Fonts.h"

#include <algorithm>

uint8_t CharsetOfCodePage(int32_t ACodePage) {
  const auto found = std::find_if(CodePageCharsets.begin(), CodePageCharsets.end(),
                                  [ACodePage](const TdxCodePageCharset& AEntry) { return AEntry.CodePage == ACodePage; });
  return found != CodePageCharsets.end() ? found->Charset : TdxFontCharsets::Ansi;
}
