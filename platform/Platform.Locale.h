#pragma once

#include <string>
#include <string_view>

// The locale the process runs in, as the environment names it, and what the program
// takes from it: the system's ANSI code page and the name of its culture.

// LC_ALL, else LC_CTYPE, else LANG, as written ("cs_CZ.UTF-8", "sr_RS@latin"); "C"
// when none is set.
std::string PlatformLocale();

// The Windows ANSI code page of a locale's language: 1250 for cs_CZ, 1251 for ru_RU,
// 950 for zh_TW; 1252 for C, POSIX and every language written in the Western page.
int AnsiCodePageOfLocale(std::string_view ALocale);

// The language and territory of a locale ("cs_CZ" of "cs_CZ.UTF-8"), the name cultures
// are made from; "en_US" for C and POSIX.
std::string LocaleCultureName(std::string_view ALocale);
