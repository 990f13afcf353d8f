/*
 * Holds a parsed localisation file, a locale number and an active flag, and pushes the matching
 * texts into the shared string repository. While active, a change to any of the three applies
 * everything again, so the setters may be called in any order.
 */
#include "app/VelmoEditor.Localizer.h"

#include "commands/zaDiveDizu.Commands.Hyperlink.h"
#include "formats/core/dxOLEDocument.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Stream.Strs.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxSpellCheckerStrs.h"

#include <array>
#include <string>

namespace {

// A line of the file cannot hold a line break, so a text writes one as "\r" or "\n";
// "\\" is a backslash.
std::string Unescaped(std::string_view AValue) {
  std::string result;
  for (size_t i = 0; i < AValue.size(); ++i) {
    const char next = i + 1 < AValue.size() ? AValue[i + 1] : '\0';
    // An unknown escape or a backslash at the very end stays as written.
    if (AValue[i] != '\\' || (next != 'r' && next != 'n' && next != '\\')) {
      result += AValue[i];
      continue;
    }
    result += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
    // Skipping the second character makes "\\n" a backslash followed by n, not a line break.
    ++i;
  }
  return result;
}

}  // namespace

std::span<const std::string_view> TdxLocalizer::Products() {
  static constexpr std::array products{EngineTextsProductKey, SpellCheckerTextsProductKey,
                                       dxOLELibraryProductKey, HyperlinkTextsProductKey,
                                       PlatformTextsProductKey};
  return products;
}

void TdxLocalizer::SetFileName(const std::filesystem::path& AValue) {
  FFileName = AValue;
  FFile = TdxIniFile(AValue);
  if (FActive) Apply();
}

void TdxLocalizer::SetActive(bool AValue) {
  FActive = AValue;
  if (FActive) Apply();
}

void TdxLocalizer::SetLocale(int32_t AValue) {
  FLocale = AValue;
  if (FActive) Apply();
}

void TdxLocalizer::Apply() const {
  TdxResourceStringsRepository& repository = TdxResourceStringsRepository::Instance();
  // Resetting first keeps texts of an earlier locale from lingering where the new section has
  // none.
  for (const std::string_view product : Products()) repository.ResetTexts(product);
  for (const auto& [key, value] : FFile.SectionValues(std::to_string(FLocale))) {
    // The last point splits, so "A.B.c" means text "c" of product "A.B"; a key without a point is
    // skipped.
    const size_t point = key.rfind('.');
    if (point == std::string::npos) continue;
    repository.SetText(std::string_view(key).substr(0, point), std::string_view(key).substr(point + 1),
                       Utf8ToUtf16(Unescaped(value)));
  }
}
