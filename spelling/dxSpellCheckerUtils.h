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
extern const TdxSpellCheckerCodePage SpellCheckerCodePages[18];
extern const std::u16string_view SpellCheckerUrlPrefixes[9];
extern const std::string_view SpellCheckerDefaultAlphabet;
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
