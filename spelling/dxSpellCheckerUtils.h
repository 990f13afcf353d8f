#pragma once

#include "platform/Platform.Character.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TdxStream;
class TdxEncoding;

enum class TdxCapitalizationType : uint8_t { ctLower, ctCapitalized, ctUpper, ctMixedCapitalized, ctMixed };

// Capitalization of a word by the letters in it: a lone capital is capitalized,
// a digit followed by a capital is upper case, an apostrophe before a capitalized
// word is mixed, "McDonald" is mixed-capitalized.
TdxCapitalizationType GetWordCapitalizationType(const char16_t* AWord, int32_t ALength, TdxLanguageId ALocale);
// In the default language.
TdxCapitalizationType GetWordCapitalizationType(std::u16string_view AWord);

char16_t WideLowCase(char16_t AChar, TdxLanguageId ALocale);
char16_t WideUpCase(char16_t AChar, TdxLanguageId ALocale);
// All lower case, the first character in upper case; in the default language.
std::u16string WideCapitalizeCase(std::u16string_view S);
// S with its first character in the language's upper case.
std::u16string WideUpCaseFirst(std::u16string S, TdxLanguageId ALocale);
// AWord capitalized, in upper case or in lower case as APattern is.
std::u16string WidePatternCase(std::u16string_view APattern, std::u16string_view AWord);
bool WideIsAlphaNumeric(char16_t C);
// 1-based index of the first occurrence, 0 when absent.
int32_t WideCharPos(char16_t C, std::u16string_view S);
int32_t GetWideCharCount(char16_t C, std::u16string_view S);
// Exact; false for an empty prefix or suffix, or one longer than S.
bool WideStartsWith(std::u16string_view APrefix, std::u16string_view S);
bool WideEndsWith(std::u16string_view ASuffix, std::u16string_view S);
bool StrEquals(const char16_t* P1, const char16_t* P2);

bool IsUrl(std::u16string_view S);
bool IsMail(std::u16string_view S);

// The letters of AAlphabet (bytes in ACodePage), each once, in order of first
// occurrence; in upper case unless ACaseSensitive.
std::u16string CreateAlphabetFromAnsiString(int32_t ACodePage, std::string_view AAlphabet, bool ACaseSensitive);
// The same over the built-in alphabet bytes.
std::u16string CreateDefaultAlphabet(int32_t ACodePage, bool ACaseSensitive);

// The code page of a dictionary's charset name (exact match), 0 (the ANSI code page) when unknown.
int32_t GetCodePageByName(std::string_view AName);
int32_t GetCodePageByName(std::u16string_view AName);

struct TdxSpellCheckerCodePage {
  std::string_view Name;
  int32_t CodePage;
  std::u16string_view Description;
};
// The charset names of dictionaries, their code pages and descriptions.
inline constexpr TdxSpellCheckerCodePage SpellCheckerCodePages[] = {
    {"UTF-8", 65001, u"UTF-8"},
    {"ISO8859-1", 28591, u"ISO 8859-1 Latin I"},
    {"ISO8859-2", 28592, u"ISO 8859-2 Central Europe"},
    {"ISO8859-3", 28593, u"ISO 8859-3 Latin 3"},
    {"ISO8859-4", 28594, u"ISO 8859-4 Baltic"},
    {"ISO8859-5", 28595, u"ISO 8859-5 Cyrillic"},
    {"ISO8859-6", 28596, u"ISO 8859-6 Arabic"},
    {"ISO8859-7", 28597, u"ISO 8859-7 Greek"},
    {"ISO8859-8", 28598, u"ISO 8859-8 Hebrew: Visual Ordering"},
    {"ISO8859-9", 28599, u"ISO 8859-9 Latin 5"},
    {"ISO8859-10", 28600, u"ISO 8859-10 Latin 6"},
    {"ISO8859-13", 28603, u"ISO 8859-13 Latin 7"},
    {"ISO8859-14", 28604, u"ISO 8859-14 Latin 8"},
    {"ISO8859-15", 28605, u"ISO 8859-15 Latin 9"},
    {"KOI8-R", 20866, u"Russian - KOI8"},
    {"KOI8-U", 21866, u"Ukrainian - KOI8-U"},
    {"microsoft-cp1251", 1251, u"ANSI - Cyrillic"},
    {"ISCII-DEVANAGARI", 57002, u"ISCII - Devanagari"},
};

inline constexpr std::u16string_view SpellCheckerUrlPrefixes[] = {
    u"http://", u"https://", u"ftp://", u"www.", u"file://", u"\\\\", u"gopher://", u"nntp://", u"news://",
};

// The letters of a dictionary without an alphabet of its own, as bytes of its code page.
inline constexpr std::string_view SpellCheckerDefaultAlphabet =
    "\x26\x27\x2D"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "\x8A\x8C\x8D\x8E\x8F\x92\x9A\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA6\xA8\xA9\xAB\xAC\xAE\xAF\xB1\xB2\xB3\xB6"
    "\xB8\xB9\xBB\xBC\xBE\xBF"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF";

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The encoding of a dictionary code page; 0 is the ANSI code page. An encoding
// the platform does not have raises EPlatformConversion.
const TdxEncoding& GetSpellCheckerEncoding(int32_t ACodePage);

// ALength bytes from AStart (0: up to the end), without a leading UTF-8 byte-order mark.
std::string StreamToAnsiString(TdxStream& AStream, int64_t AStart = 0, int64_t ALength = 0);
std::u16string StreamToString(TdxStream& AStream, int32_t ACodePage, int64_t AStart = 0, int64_t ALength = 0);

// A compact list of lines for the dictionary readers: one heap block per line.
class TdxSpellCheckerStrings {
public:
  explicit TdxSpellCheckerStrings(int32_t ACodePage);

  // An empty string is not added.
  void Add(std::u16string_view S);
  void AddRaw(const char16_t* P, int32_t ALength);
  void Clear();
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const char16_t* Items(int32_t AIndex) const { return FItems[AIndex].Chars.get(); }
  int32_t Length(int32_t AIndex) const { return FItems[AIndex].Length; }
  int32_t CodePage() const { return FCodePage; }

  // Lines split at character 0, line feed or carriage return (CR LF is one break).
  void SetText(std::u16string_view AText);
  // Every line followed by CR LF.
  std::u16string Text() const;

  void LoadFromStream(TdxStream& AStream);
  void LoadFromFile(const std::filesystem::path& AFileName);
  // In the list's code page, without a byte-order mark; nothing for an empty text.
  void SaveToStream(TdxStream& AStream) const;
  void SaveToFile(const std::filesystem::path& AFileName) const;

private:
  struct TItem {
    int32_t Length = 0;
    std::unique_ptr<char16_t[]> Chars;  // Length characters and a terminating zero
  };
  int32_t FCodePage;
  std::vector<TItem> FItems;
};
