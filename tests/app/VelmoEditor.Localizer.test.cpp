// The localisation file against the registered texts of the program's products, and
// the localiser switching between the locales.

#include "app/VelmoEditor.IniFile.h"
#include "app/VelmoEditor.Localizer.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

const std::filesystem::path LocalizationFile = std::filesystem::path(VELMO_APP_DATA) / "Lang" / "lang_cz.ini";

std::vector<std::string> Placeholders(const std::string& AText) {
  static const std::regex placeholder("%(\\d+:)?-?\\d*(\\.\\d+)?[sdfgnmpxeu]");
  std::vector<std::string> result;
  for (auto it = std::sregex_iterator(AText.begin(), AText.end(), placeholder); it != std::sregex_iterator(); ++it)
    result.push_back(it->str());
  std::sort(result.begin(), result.end());
  return result;
}

// "&&" is a literal ampersand; a single one marks the access key.
int AccessKeys(const std::string& AText) {
  int count = 0;
  for (size_t i = 0; i < AText.size(); ++i) {
    if (AText[i] != '&') continue;
    if (i + 1 < AText.size() && AText[i + 1] == '&') {
      ++i;
      continue;
    }
    ++count;
  }
  return count;
}

TEST(Localizer, EveryCzechTextNamesARegisteredTextWithItsPlaceholdersAndOneAccessKeyAtMost) {
  const TdxIniFile file(LocalizationFile);
  const auto czech = file.SectionValues("1029");
  ASSERT_FALSE(czech.empty());
  std::map<std::string, std::map<std::string, std::u16string>> registered;
  for (const std::string_view product : TdxLocalizer::Products())
    registered[std::string(product)] = TdxResourceStringsRepository::Instance().Texts(product);
  for (const auto& [key, text] : czech) {
    const size_t point = key.rfind('.');
    ASSERT_NE(point, std::string::npos) << key;
    const auto& texts = registered[key.substr(0, point)];
    const auto original = texts.find(key.substr(point + 1));
    ASSERT_NE(original, texts.end()) << key << " is not a registered text";
    EXPECT_EQ(Placeholders(text), Placeholders(Utf16ToUtf8(original->second))) << key;
    EXPECT_LE(AccessKeys(text), 1) << key;
    EXPECT_FALSE(text.empty()) << key;
  }
}

TEST(Localizer, TheCzechLocaleReplacesTheTextsAndTheEnglishOneRestoresThem) {
  TdxLocalizer localizer;
  localizer.SetFileName(LocalizationFile);
  localizer.SetActive(true);
  localizer.SetLocale(1029);
  EXPECT_EQ(GetResString(szaDiveDizuCommandToggleFontBoldMenuCaption), u"&Tučné");
  localizer.SetLocale(1033);
  EXPECT_EQ(GetResString(szaDiveDizuCommandToggleFontBoldMenuCaption), u"&Bold");
}

TEST(Localizer, AMissingFileKeepsTheBuiltInTexts) {
  TdxLocalizer localizer;
  localizer.SetFileName("/nonexistent/lang_cz.ini");
  localizer.SetActive(true);
  localizer.SetLocale(1029);
  EXPECT_EQ(GetResString(szaDiveDizuCommandToggleFontBoldMenuCaption), u"&Bold");
}

}  // namespace
