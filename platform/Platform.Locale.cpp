/*
 * Turns the locale named by the environment into a Windows ANSI code page and a culture name.
 * PlatformLocale supplies the text; the other two functions split it the same way and use the
 * parts they need. The code page comes from a fixed table, searched with the more specific keys
 * before the bare language.
 */
#include "platform/Platform.Locale.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct TLocaleCodePage {
  std::string_view Key;  // a language, language_TERRITORY or language@modifier
  int CodePage;
};

// The ANSI code pages of the Windows locales. A territory or a script that changes a
// language's page comes before the language.
constexpr TLocaleCodePage LocaleCodePages[] = {
    {"zh_TW", 950},  {"zh_HK", 950},  {"zh_MO", 950},  {"zh", 936},    {"sr@latin", 1250}, {"uz@cyrillic", 1251},
    {"cs", 1250},    {"sk", 1250},    {"pl", 1250},    {"hu", 1250},   {"sl", 1250},       {"hr", 1250},
    {"bs", 1250},    {"ro", 1250},    {"sq", 1250},    {"tk", 1250},   {"ru", 1251},       {"uk", 1251},
    {"be", 1251},    {"bg", 1251},    {"mk", 1251},    {"sr", 1251},   {"kk", 1251},       {"ky", 1251},
    {"tt", 1251},    {"mn", 1251},    {"ba", 1251},    {"tg", 1251},   {"el", 1253},       {"tr", 1254},
    {"az", 1254},    {"uz", 1254},    {"he", 1255},    {"yi", 1255},   {"ar", 1256},       {"fa", 1256},
    {"ur", 1256},    {"et", 1257},    {"lv", 1257},    {"lt", 1257},   {"vi", 1258},       {"th", 874},
    {"ja", 932},     {"ko", 949},
};
constexpr int WesternCodePage = 1252;

struct TLocaleParts {
  std::string_view Language;
  std::string_view Territory;
  std::string_view Modifier;
};

// language[_TERRITORY][.codeset][@modifier]
TLocaleParts SplitLocale(std::string_view ALocale) {
  TLocaleParts parts;
  const size_t at = ALocale.find('@');
  if (at != std::string_view::npos) parts.Modifier = ALocale.substr(at + 1);
  // npos is the largest size_t, so min picks the earlier mark, or keeps the whole text when there
  // is neither: "sr_RS.UTF-8@latin" leaves "sr_RS".
  const std::string_view name = ALocale.substr(0, std::min(at, ALocale.find('.')));
  const size_t underscore = name.find('_');
  parts.Language = name.substr(0, underscore);
  if (underscore != std::string_view::npos) parts.Territory = name.substr(underscore + 1);
  return parts;
}

int FindCodePage(std::string_view AKey) {
  for (const TLocaleCodePage& entry : LocaleCodePages)
    if (entry.Key == AKey) return entry.CodePage;
  // No entry has page 0, so callers can take 0 as not found.
  return 0;
}

bool IsPosixLocale(std::string_view ALanguage) { return ALanguage.empty() || ALanguage == "C" || ALanguage == "POSIX"; }

}  // namespace

std::string PlatformLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (value && *value) return value;
  }
  return "C";
}

int AnsiCodePageOfLocale(std::string_view ALocale) {
  const TLocaleParts parts = SplitLocale(ALocale);
  const std::string language(parts.Language);
  // "sr_RS@latin" misses as "sr_RS", then matches "sr@latin" and gives 1250 rather than the 1251
  // of plain "sr". A missing part leaves a key such as "cs_", which matches no entry.
  for (const std::string& key : {language + "_" + std::string(parts.Territory), language + "@" + std::string(parts.Modifier)})
    if (const int codePage = FindCodePage(key)) return codePage;
  const int codePage = FindCodePage(language);
  return codePage ? codePage : WesternCodePage;
}

std::string LocaleCultureName(std::string_view ALocale) {
  const TLocaleParts parts = SplitLocale(ALocale);
  if (IsPosixLocale(parts.Language)) return "en_US";
  std::string name(parts.Language);
  if (!parts.Territory.empty()) name += "_" + std::string(parts.Territory);
  return name;
}
