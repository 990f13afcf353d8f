/*
 * Holds the text helpers of the spell checker: letter case, recognition of URLs and e-mail
 * addresses, alphabets and code pages, and a list of lines read from and written to streams. Case
 * helpers without a language argument use the default language. Bytes become text in one place,
 * the encoding looked up from a code page, which the alphabet, stream and list functions share, so
 * an unsupported code page surfaces as the same exception in each of them.
 */
#include "spelling/dxSpellCheckerUtils.h"

#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.h"

#include <algorithm>

namespace {

constexpr char16_t SharpS = u'\u00DF';

// The sharp s counts as a letter only where the language gives it a one-character capital.
bool CountsAsLetter(char16_t AChar, TdxLanguageId ALocale) {
  if (!TdxCharacter::IsLetter(AChar)) return false;
  // Where its two cases are equal the sharp s is left out of the count, so that it cannot spoil an
  // upper-case word: STRASSE written with a sharp s then has 5 letters, 5 of them capitals.
  return AChar != SharpS || TdxCharacter::ToUpper(AChar, ALocale) != TdxCharacter::ToLower(AChar, ALocale);
}

// Covers the control characters as well as the space.
bool IsTrimmed(char16_t AChar) { return AChar <= u' '; }

}  // namespace

// Compares the number of capitals with the number of letters, so digits and punctuation do not
// matter except in first place. "iPad" has 4 letters and 1 capital, which is not the first
// character, and is mixed.
TdxCapitalizationType GetWordCapitalizationType(const char16_t* AWord, int32_t ALength, TdxLanguageId ALocale) {
  // Returns before AWord is read, so an empty view with a null pointer is accepted.
  if (ALength <= 0) return TdxCapitalizationType::ctLower;
  int32_t letters = 0;
  int32_t upper = 0;
  for (int32_t i = 0; i < ALength; ++i) {
    if (!CountsAsLetter(AWord[i], ALocale)) continue;
    ++letters;
    if (TdxCharacter::IsUpper(AWord[i])) ++upper;
  }
  const bool firstUpper = TdxCharacter::IsLetter(AWord[0]) && TdxCharacter::IsUpper(AWord[0]);
  if (letters == 0) return TdxCapitalizationType::ctLower;
  // A single leading capital also has upper equal to letters; the exception lets it fall through
  // to ctCapitalized.
  if (upper == letters && !(letters == 1 && firstUpper)) return TdxCapitalizationType::ctUpper;
  if (upper == 0) return TdxCapitalizationType::ctLower;
  if (firstUpper)
    return upper > 1 ? TdxCapitalizationType::ctMixedCapitalized : TdxCapitalizationType::ctCapitalized;
  return TdxCapitalizationType::ctMixed;
}

TdxCapitalizationType GetWordCapitalizationType(std::u16string_view AWord) {
  return GetWordCapitalizationType(AWord.data(), static_cast<int32_t>(AWord.size()), GetDefaultLanguage());
}

char16_t WideLowCase(char16_t AChar, TdxLanguageId ALocale) { return TdxCharacter::ToLower(AChar, ALocale); }
char16_t WideUpCase(char16_t AChar, TdxLanguageId ALocale) { return TdxCharacter::ToUpper(AChar, ALocale); }

std::u16string WideCapitalizeCase(std::u16string_view S) {
  if (S.empty()) return {};
  std::u16string result = TdxCharacter::LowerCase(S, GetDefaultLanguage());
  if (!result.empty()) result[0] = TdxCharacter::ToUpper(S[0], GetDefaultLanguage());
  return result;
}

std::u16string WideUpCaseFirst(std::u16string S, TdxLanguageId ALocale) {
  if (!S.empty()) S[0] = TdxCharacter::ToUpper(S[0], ALocale);
  return S;
}

// Both mixed kinds fall to the default, so a pattern such as "McDonald" gives a lower-case word.
std::u16string WidePatternCase(std::u16string_view APattern, std::u16string_view AWord) {
  switch (GetWordCapitalizationType(APattern)) {
    case TdxCapitalizationType::ctCapitalized: return WideCapitalizeCase(AWord);
    case TdxCapitalizationType::ctUpper: return TdxCharacter::UpperCase(AWord, GetDefaultLanguage());
    default: return TdxCharacter::LowerCase(AWord, GetDefaultLanguage());
  }
}

bool WideIsAlphaNumeric(char16_t C) { return TdxCharacter::IsLetterOrDigit(C); }

// For "abc" the character b gives 2.
int32_t WideCharPos(char16_t C, std::u16string_view S) {
  const size_t found = S.find(C);
  return found == S.npos ? 0 : static_cast<int32_t>(found) + 1;
}

int32_t GetWideCharCount(char16_t C, std::u16string_view S) {
  return static_cast<int32_t>(std::count(S.begin(), S.end(), C));
}

bool WideStartsWith(std::u16string_view APrefix, std::u16string_view S) {
  return !APrefix.empty() && APrefix.size() <= S.size() && S.starts_with(APrefix);
}

bool WideEndsWith(std::u16string_view ASuffix, std::u16string_view S) {
  return !ASuffix.empty() && ASuffix.size() <= S.size() && S.ends_with(ASuffix);
}

// Both strings must end in a zero. The zero is tested only where the characters agree, so strings
// of different length part at the shorter one's end.
bool StrEquals(const char16_t* P1, const char16_t* P2) {
  for (; *P1 == *P2; ++P1, ++P2)
    if (*P1 == 0) return true;
  return false;
}

bool IsUrl(std::u16string_view S) {
  if (S.size() <= 2) return false;
  const std::u16string lower = TdxCharacter::LowerCase(S, GetDefaultLanguage());
  return std::any_of(std::begin(SpellCheckerUrlPrefixes), std::end(SpellCheckerUrlPrefixes),
                     [&](std::u16string_view APrefix) { return WideStartsWith(APrefix, lower); });
}

// Accepts letters, digits, full stops, hyphens, underscores and a single @ between trimmed ends.
// The result follows the latest character, so the text has to end in a letter or digit: "a.b@c"
// passes, "a@b." does not.
bool IsMail(std::u16string_view S) {
  if (S.find(u'@') == S.npos) return false;
  while (!S.empty() && IsTrimmed(S.front())) S.remove_prefix(1);
  while (!S.empty() && IsTrimmed(S.back())) S.remove_suffix(1);
  bool result = false;
  bool atSeen = false;
  for (char16_t character : S) {
    if (WideIsAlphaNumeric(character)) {
      result = true;
    } else if (character == u'.' || character == u'-' || character == u'_') {
      result = false;
    } else if (character == u'@' && !atSeen) {
      atSeen = true;
      result = false;
    } else {
      // A second @ ends up here as well.
      return false;
    }
  }
  return result;
}

const TdxEncoding& GetSpellCheckerEncoding(int32_t ACodePage) {
  const int32_t codePage = ACodePage == 0 ? GetAnsiCodePage() : ACodePage;
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(codePage);
  if (!encoding) throw EPlatformConversion(Format(u"Code page %d is not supported", {codePage}));
  return *encoding;
}

std::u16string CreateAlphabetFromAnsiString(int32_t ACodePage, std::string_view AAlphabet, bool ACaseSensitive) {
  std::u16string decoded = GetSpellCheckerEncoding(ACodePage).GetString(AAlphabet);
  // Raised before duplicates are dropped, so that "aA" leaves one A.
  if (!ACaseSensitive) decoded = TdxCharacter::UpperCase(decoded, GetDefaultLanguage());
  std::u16string result;
  for (char16_t character : decoded)
    if (TdxCharacter::IsLetter(character) && result.find(character) == result.npos) result.push_back(character);
  return result;
}

std::u16string CreateDefaultAlphabet(int32_t ACodePage, bool ACaseSensitive) {
  return CreateAlphabetFromAnsiString(ACodePage, SpellCheckerDefaultAlphabet, ACaseSensitive);
}

int32_t GetCodePageByName(std::string_view AName) {
  for (const TdxSpellCheckerCodePage& entry : SpellCheckerCodePages)
    if (entry.Name == AName) return entry.CodePage;
  return 0;
}

// Each name byte is widened as unsigned, so the signedness of char plays no part in the
// comparison.
int32_t GetCodePageByName(std::u16string_view AName) {
  for (const TdxSpellCheckerCodePage& entry : SpellCheckerCodePages)
    if (std::equal(AName.begin(), AName.end(), entry.Name.begin(), entry.Name.end(),
                   [](char16_t A, char B) { return A == static_cast<unsigned char>(B); }))
      return entry.CodePage;
  return 0;
}

// A start beyond the end reads nothing, and a length that is too large is cut to what remains. A
// byte-order mark counts towards ALength, as it is removed after reading.
std::string StreamToAnsiString(TdxStream& AStream, int64_t AStart, int64_t ALength) {
  AStream.SetPosition(AStart);
  const int64_t available = std::max<int64_t>(0, AStream.Size() - AStart);
  const int64_t count = ALength == 0 ? available : std::min(ALength, available);
  std::string bytes(static_cast<size_t>(count), '\0');
  // Read may deliver fewer bytes than asked for; the rest of the buffer is cut off.
  bytes.resize(static_cast<size_t>(AStream.Read(bytes.data(), count)));
  if (bytes.size() > 2 && std::string_view(bytes).starts_with(Utf8ByteOrderMark)) bytes.erase(0, 3);
  return bytes;
}

std::u16string StreamToString(TdxStream& AStream, int32_t ACodePage, int64_t AStart, int64_t ALength) {
  return GetSpellCheckerEncoding(ACodePage).GetString(StreamToAnsiString(AStream, AStart, ALength));
}

// TdxSpellCheckerStrings

TdxSpellCheckerStrings::TdxSpellCheckerStrings(int32_t ACodePage) : FCodePage(ACodePage) { FItems.reserve(262144); }

void TdxSpellCheckerStrings::Add(std::u16string_view S) {
  if (!S.empty()) AddRaw(S.data(), static_cast<int32_t>(S.size()));
}

// Unlike Add, this keeps empty lines. A negative length counts as 0.
void TdxSpellCheckerStrings::AddRaw(const char16_t* P, int32_t ALength) {
  TItem item;
  item.Length = std::max(0, ALength);
  // make_unique clears the array, which supplies the terminating zero after the copied characters.
  item.Chars = std::make_unique<char16_t[]>(static_cast<size_t>(item.Length) + 1);
  std::copy(P, P + item.Length, item.Chars.get());
  FItems.push_back(std::move(item));
}

void TdxSpellCheckerStrings::Clear() { FItems.clear(); }

// Empty lines inside the text are kept, but a final line break adds none: "a", CR LF, LF, "b"
// gives "a", "" and "b". AText must not point into this list, whose blocks are freed first.
void TdxSpellCheckerStrings::SetText(std::u16string_view AText) {
  Clear();
  size_t start = 0;
  while (start < AText.size()) {
    size_t end = start;
    while (end < AText.size() && AText[end] != 0 && AText[end] != u'\n' && AText[end] != u'\r') ++end;
    AddRaw(AText.data() + start, static_cast<int32_t>(end - start));
    // Steps onto the line feed of a CR LF pair, so that it does not start an empty line of its
    // own.
    if (end < AText.size() && AText[end] == u'\r' && end + 1 < AText.size() && AText[end + 1] == u'\n') ++end;
    start = end + 1;
  }
}

std::u16string TdxSpellCheckerStrings::Text() const {
  std::u16string result;
  for (const TItem& item : FItems) {
    result.append(item.Chars.get(), static_cast<size_t>(item.Length));
    result.append(u"\r\n");
  }
  return result;
}

// Reads from the current position to the end, not from the beginning of the stream.
void TdxSpellCheckerStrings::LoadFromStream(TdxStream& AStream) {
  SetText(StreamToString(AStream, FCodePage, AStream.Position(), 0));
}

void TdxSpellCheckerStrings::LoadFromFile(const std::filesystem::path& AFileName) {
  TdxMemoryStream stream(ReadFileContents(AFileName));
  LoadFromStream(stream);
}

void TdxSpellCheckerStrings::SaveToStream(TdxStream& AStream) const {
  const std::u16string text = Text();
  // Empty only for a list without lines; a single empty line still writes its line break.
  if (text.empty()) return;
  const std::string bytes = GetSpellCheckerEncoding(FCodePage).GetBytes(text);
  AStream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

// The bytes are complete in memory before the file is touched, so an unsupported code page raises
// its exception without altering an existing file.
void TdxSpellCheckerStrings::SaveToFile(const std::filesystem::path& AFileName) const {
  TdxMemoryStream stream;
  SaveToStream(stream);
  stream.SaveToFile(AFileName);
}
