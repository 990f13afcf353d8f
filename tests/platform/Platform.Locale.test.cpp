/*
 * Checks how the locale variables of the environment choose a locale name, and how that name leads
 * to an ANSI code page and a culture. The code page and culture name tests pass locale names
 * directly. The others set LC_ALL, LC_CTYPE and LANG through a scope object that puts the old
 * values back, since the environment is shared by the whole process.
 */
#include "platform/Platform.Locale.h"

#include "platform/Platform.Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The three locale variables as given for the scope's lifetime (null: unset), restored after.
class TLocaleEnvironment {
public:
  TLocaleEnvironment(const char* AAll, const char* ACType, const char* ALang) {
    const char* values[] = {AAll, ACType, ALang};
    for (int i = 0; i < 3; ++i) {
      const char* saved = std::getenv(Names[i]);
      // The value is copied into a string before Set runs, because setenv and unsetenv may
      // invalidate the pointer that getenv returned.
      if (saved) FSaved[i] = saved;
      Set(Names[i], values[i]);
    }
  }
  ~TLocaleEnvironment() {
    // A variable that was unset before is unset again, not left as an empty string.
    for (int i = 0; i < 3; ++i) Set(Names[i], FSaved[i] ? FSaved[i]->c_str() : nullptr);
  }
  // A copy would restore the variables a second time, at the end of its own lifetime.
  TLocaleEnvironment(const TLocaleEnvironment&) = delete;
  TLocaleEnvironment& operator=(const TLocaleEnvironment&) = delete;

private:
  static void Set(const char* AName, const char* AValue) {
    if (AValue)
      setenv(AName, AValue, 1);
    else
      unsetenv(AName);
  }
  static constexpr const char* Names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  // An empty optional means the variable was unset; a set but empty variable is kept as an empty
  // string.
  std::optional<std::string> FSaved[3];
};

// The encoding suffix does not change the result: cs_CZ and cs_CZ.UTF-8 both give 1250. A modifier
// can: sr_RS gives 1251, but sr_RS@latin gives 1250. Territory counts too, as zh_CN gives 936 and
// zh_TW 950.
TEST(Locale, EachLanguageHasTheAnsiCodePageOfItsWindowsLocale) {
  const struct {
    const char* Locale;
    int CodePage;
  } cases[] = {
      {"cs_CZ.UTF-8", 1250}, {"cs_CZ", 1250},       {"pl_PL.UTF-8", 1250}, {"hu_HU", 1250},      {"sk_SK", 1250},
      {"sl_SI", 1250},       {"hr_HR", 1250},       {"sr_RS@latin", 1250}, {"en_US.UTF-8", 1252}, {"en_GB", 1252},
      {"fr_FR.UTF-8", 1252}, {"de_DE.UTF-8", 1252}, {"de_DE@euro", 1252},  {"C", 1252},          {"C.UTF-8", 1252},
      {"POSIX", 1252},       {"", 1252},            {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251},      {"bg_BG", 1251},
      {"sr_RS", 1251},       {"el_GR.UTF-8", 1253}, {"tr_TR", 1254},       {"he_IL", 1255},      {"ar_EG", 1256},
      {"et_EE", 1257},       {"lv_LV", 1257},       {"lt_LT", 1257},       {"vi_VN", 1258},      {"ja_JP.UTF-8", 932},
      {"zh_CN.UTF-8", 936},  {"zh_SG", 936},        {"ko_KR.UTF-8", 949},  {"zh_TW.UTF-8", 950}, {"zh_HK", 950},
      {"th_TH", 874},
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiCodePageOfLocale(c.Locale), c.CodePage) << c.Locale;
}

TEST(Locale, AllComesBeforeCharacterTypeAndCharacterTypeBeforeLang) {
  {
    const TLocaleEnvironment environment("en_US.UTF-8", "cs_CZ.UTF-8", "ru_RU.UTF-8");
    EXPECT_EQ(PlatformLocale(), "en_US.UTF-8");
  }
  {
    // An empty LC_ALL counts as unset, so the choice passes on to LC_CTYPE.
    const TLocaleEnvironment environment("", "cs_CZ.UTF-8", "ru_RU.UTF-8");
    EXPECT_EQ(PlatformLocale(), "cs_CZ.UTF-8");
  }
  {
    const TLocaleEnvironment environment(nullptr, nullptr, "ru_RU.UTF-8");
    EXPECT_EQ(PlatformLocale(), "ru_RU.UTF-8");
  }
  const TLocaleEnvironment environment(nullptr, nullptr, nullptr);
  EXPECT_EQ(PlatformLocale(), "C");
}

TEST(Locale, ACultureIsNamedByLanguageAndTerritory) {
  EXPECT_EQ(LocaleCultureName("cs_CZ.UTF-8"), "cs_CZ");
  EXPECT_EQ(LocaleCultureName("de_DE@euro"), "de_DE");
  EXPECT_EQ(LocaleCultureName("fr"), "fr");
  // C and POSIX name no language, so they take the culture en_US.
  EXPECT_EQ(LocaleCultureName("C.UTF-8"), "en_US");
  EXPECT_EQ(LocaleCultureName("POSIX"), "en_US");
}

TEST(Locale, ThePlatformCultureIsTheLocales) {
  {
    const TLocaleEnvironment environment("en_US.UTF-8", nullptr, "cs_CZ.UTF-8");
    const TdxCultureInfo english = TdxCultureInfo::FromPlatformLocale();
    // LC_ALL wins over the Czech LANG here. Index 1 is Monday, so the day names do not start with
    // Monday at 0.
    EXPECT_EQ(english.Name, "en_US");
    EXPECT_EQ(english.LongDayNames[1], u"Monday");
  }
  const TLocaleEnvironment environment(nullptr, nullptr, "cs_CZ.UTF-8");
  EXPECT_EQ(TdxCultureInfo::FromPlatformLocale().LongDayNames[1], u"pondělí");
}

}  // namespace
