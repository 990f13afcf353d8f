// The INI reader as the desktop's private-profile functions read a file.

#include "app/VelmoEditor.IniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TdxIniFile Parsed(std::string_view AText) {
  TdxIniFile file;
  file.Parse(AText);
  return file;
}

TEST(IniFile, ReadsKeysOfSectionsWithTheirRules) {
  const TdxIniFile file = Parsed(
      "\xEF\xBB\xBF; a comment\r\n"
      "[cs]\r\n"
      "  BSouborNovy = Nový  \r\n"
      "Empty=\n"
      "Quoted=\"  a b \"\n"
      "bsoubornovy=second\n"
      "# another comment\n"
      "no equals sign\n"
      "[ en ]\n"
      "BSouborNovy=New\n");
  struct Case {
    const char* Section;
    const char* Key;
    const char* Expected;
  };
  const Case cases[] = {
      {"cs", "BSouborNovy", "Nový"},     // blanks around name and value go
      {"CS", "bsoubornovy", "Nový"},     // names without case; the first of two keys wins
      {"cs", "Empty", ""},               // an empty value is a value
      {"cs", "Quoted", "  a b "},        // one pair of quotes goes
      {"en", "BSouborNovy", "New"},      // a section name loses its blanks
      {"cs", "Missing", "default"},      // a missing key gives the default
      {"de", "BSouborNovy", "default"},  // and so does a missing section
  };
  for (const Case& test : cases)
    EXPECT_EQ(file.ReadString(test.Section, test.Key, "default"), test.Expected) << test.Section << "/" << test.Key;
  EXPECT_EQ(file.Sections(), (std::vector<std::string>{"cs", "en"}));
  EXPECT_TRUE(file.HasKey("cs", "Empty"));
  EXPECT_FALSE(file.HasKey("cs", "no equals sign"));
}

TEST(IniFile, AMissingFileReadsAsAnEmptyOne) {
  const TdxIniFile file(std::filesystem::path("/nonexistent/translations.ini"));
  EXPECT_TRUE(file.Sections().empty());
  EXPECT_EQ(file.ReadString("cs", "SaveChanges", "x"), "x");
}

// A file read under a locale with a decimal comma keeps its text as written, numbers too.
TEST(IniFile, AFileReadsAsWrittenUnderACommaLocale) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmo-ini-" + std::to_string(getpid()) + ".ini");
  std::ofstream(path, std::ios::binary) << "[1029]\nZoom=1.5\nName = Velmo\n";
  for (const char* locale : velmo::test::CommaLocales) {
    velmo::test::TScopedProcessLocale scope(locale);
    const TdxIniFile file(path);
    EXPECT_EQ(file.ReadString("1029", "Zoom", ""), "1.5") << locale;
    EXPECT_EQ(file.ReadString("1029", "Name", ""), "Velmo") << locale;
  }
  std::filesystem::remove(path);
}

}  // namespace
