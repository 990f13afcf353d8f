// The localisation file against the registered texts of the program's products, and
// the localiser switching between the locales.

#include "app/VelmoEditor.IniFile.h"
#include "app/VelmoEditor.Localizer.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include <unistd.h>

namespace {

// The tests below reach this file in three ways: through the INI reader, as raw lines and through
// the localiser.
const std::filesystem::path LocalizationFile = std::filesystem::path(VELMO_APP_DATA) / "Lang" / "lang_cz.ini";

// Collects the format placeholders with duplicates kept and sorts them, so two texts compare equal
// when they use the same ones in another order: "%1:s %0:d" and "%0:d %1:s" both give {"%0:d",
// "%1:s"}.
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
    // Skipping both characters of a pair keeps the second from being counted: "&&&Bold" has one
    // access key, from the third ampersand. An ampersand at the very end also counts as one.
    if (i + 1 < AText.size() && AText[i + 1] == '&') {
      ++i;
      continue;
    }
    ++count;
  }
  return count;
}

// Counts characters, not breaks: "\r\n" is 2, so a translation that has a lone "\n" in its place
// differs from the original.
int LineBreaks(const std::string& AText) {
  return static_cast<int>(std::count_if(AText.begin(), AText.end(), [](char C) { return C == '\r' || C == '\n'; }));
}

// Every registered text of the products by "product.name", as the localiser would show it.
std::map<std::string, std::string> ShownTexts() {
  // The texts are copied out of the shared repository, so a map taken before a locale switch still
  // holds the old texts afterwards.
  std::map<std::string, std::string> result;
  for (const std::string_view product : TdxLocalizer::Products())
    for (const auto& [name, text] : TdxResourceStringsRepository::Instance().Texts(product))
      result.emplace(std::string(product) + "." + name, Utf16ToUtf8(text));
  return result;
}

TEST(Localizer, EveryCzechKeyNamesARegisteredText) {
  const auto registered = ShownTexts();
  const auto czech = TdxIniFile(LocalizationFile).SectionValues("1029");
  // Without this a file that cannot be read would pass, as the loop would have nothing to check.
  ASSERT_FALSE(czech.empty());
  for (const auto& [key, text] : czech) EXPECT_TRUE(registered.contains(key)) << key << " is not a registered text";
}

// The reader keeps the first of two lines with one key, so a second one would be lost unseen.
TEST(Localizer, EveryCzechKeyIsGivenOnce) {
  std::ifstream file(LocalizationFile);
  std::string line;
  std::string section;
  std::map<std::string, int> lines;
  while (std::getline(file, line)) {
    // The section is kept as the whole line, so only a line that is exactly "[1029]" starts the
    // counted part.
    if (line.starts_with('[')) section = line;
    const size_t equals = line.find('=');
    if (section == "[1029]" && !line.starts_with(';') && equals != std::string::npos) ++lines[line.substr(0, equals)];
  }
  // Also fails when the section header was never matched, for instance because of blanks or a
  // carriage return after the bracket.
  ASSERT_FALSE(lines.empty());
  for (const auto& [key, count] : lines) EXPECT_EQ(count, 1) << key;
}

TEST(Localizer, EveryRegisteredTextHasACzechOneWithItsPlaceholdersLineBreaksAndOneAccessKeyAtMost) {
  const auto builtIn = ShownTexts();
  std::set<std::string> given;
  // The keys come from the file itself because a text it lacks stays built-in, and comparing that
  // with itself would pass.
  for (const auto& [key, text] : TdxIniFile(LocalizationFile).SectionValues("1029")) given.insert(key);
  TdxLocalizer localizer;
  localizer.SetFileName(LocalizationFile);
  localizer.SetActive(true);
  localizer.SetLocale(1029);
  const auto czech = ShownTexts();
  // The repository outlives this localiser, so the built-in texts are put back for later tests;
  // the Czech ones are already copied.
  localizer.SetLocale(1033);
  std::string missing;
  for (const auto& [key, original] : builtIn) {
    if (!given.contains(key)) {
      // Gathered into one message, so a single failure lists all the keys that lack a translation.
      missing += "\n  " + key;
      continue;
    }
    const std::string& text = czech.at(key);
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_EQ(Placeholders(text), Placeholders(original)) << key;
    EXPECT_EQ(LineBreaks(text), LineBreaks(original)) << key;
    EXPECT_LE(AccessKeys(text), 1) << key;
  }
  EXPECT_TRUE(missing.empty()) << "registered texts without a Czech one:" << missing;
}

// The file holds a\r\nb\\n\x with literal backslashes. The first two escapes become CR and LF, the
// double backslash becomes one and leaves the n after it a letter, and the unknown \x keeps both
// characters.
TEST(Localizer, AnEscapedLineBreakOrBackslashInTheFileIsOneCharacter) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("velmo-lang-" + std::to_string(::getpid()) + ".ini");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // localiser is given the file.
  std::ofstream(file, std::ios::binary) << "[1029]\n" << EngineTextsProductKey
                                        << ".szaDiveDizuCommandToggleFontBoldMenuCaption=a\\r\\nb\\\\n\\x\n";
  TdxLocalizer localizer;
  localizer.SetFileName(file);
  localizer.SetActive(true);
  localizer.SetLocale(1029);
  EXPECT_EQ(GetResString(szaDiveDizuCommandToggleFontBoldMenuCaption), u"a\r\nb\\n\\x");
  localizer.SetLocale(1033);
  std::filesystem::remove(file);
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

// A file that cannot be opened is not an error: switching to 1029 goes through and replaces
// nothing.
TEST(Localizer, AMissingFileKeepsTheBuiltInTexts) {
  TdxLocalizer localizer;
  localizer.SetFileName("/nonexistent/lang_cz.ini");
  localizer.SetActive(true);
  localizer.SetLocale(1029);
  EXPECT_EQ(GetResString(szaDiveDizuCommandToggleFontBoldMenuCaption), u"&Bold");
}

}  // namespace
