/*
 * Finds hyphen positions by taking the highest digit the applied patterns place between letters
 * and allowing a break where it is odd. Loading cuts a text into lines that fill the pattern and
 * exception tables. A lookup lowercases the word, splits it at non-letters and tries each piece
 * against the exceptions first, then the patterns. A short pattern must be loaded before the
 * longer ones it begins, since only earlier prefixes are merged in.
 */
#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.Culture.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>

namespace {

template <class TTable, class TValue>
void AddUnique(TTable& ATable, std::u16string AKey, TValue AValue) {
  // A repeated key throws, which ends the load; entries added before it stay in the table.
  if (!ATable.emplace(std::move(AKey), std::move(AValue)).second) throw EPlatformArgument(u"Duplicates not allowed");
}

// Each line of the stream's UTF-16LE text, a leading byte order mark skipped.
template <class TAdd>
void ForEachLine(TdxStream* AStream, TAdd AAdd) {
  if (AStream == nullptr) return;
  const std::vector<uint8_t> bytes = AStream->ReadToEnd();
  std::u16string text = TdxEncoding::Unicode().GetString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!text.empty() && text.front() == u'\uFEFF') text.erase(0, 1);
  size_t start = 0;
  // Empty text, or text ending in a line break, still yields an empty line, so AAdd must accept
  // one.
  while (start <= text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string::npos) end = text.size();
    AAdd(std::u16string_view(text).substr(start, end - start));
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    start = end + 1;
  }
}

template <class TLoad>
void LoadFile(const std::filesystem::path& AFileName, TLoad ALoad) {
  // With the error code overload, a path that cannot be queried counts as no file instead of
  // throwing.
  std::error_code error;
  if (AFileName.empty() || !std::filesystem::is_regular_file(AFileName, error)) return;
  TdxMemoryStream stream(ReadFileContents(AFileName));
  ALoad(&stream);
}

// Values that would fall past the end of ATarget are dropped.
void MergeMaximum(std::vector<int32_t>& ATarget, const std::vector<int32_t>& AValues, size_t AFrom) {
  for (size_t i = 0; i < AValues.size() && AFrom + i < ATarget.size(); ++i)
    ATarget[AFrom + i] = std::max(ATarget[AFrom + i], AValues[i]);
}

}  // namespace

TdxHyphenator::TdxHyphenator(const std::filesystem::path& APatternsFileName,
                             const std::filesystem::path& AExceptionsFileName) {
  LoadPatterns(APatternsFileName);
  LoadExceptions(AExceptionsFileName);
}

TdxHyphenator::TdxHyphenator(TdxStream* APatternStream, TdxStream* AExceptionsStream) {
  LoadPatterns(APatternStream);
  LoadExceptions(AExceptionsStream);
}

void TdxHyphenator::LoadPatterns(const std::filesystem::path& AFileName) {
  LoadFile(AFileName, [this](TdxStream* AStream) { LoadPatterns(AStream); });
}

void TdxHyphenator::LoadExceptions(const std::filesystem::path& AFileName) {
  LoadFile(AFileName, [this](TdxStream* AStream) { LoadExceptions(AStream); });
}

void TdxHyphenator::LoadPatterns(TdxStream* AStream) {
  ForEachLine(AStream, [this](std::u16string_view ALine) { AddPattern(ALine); });
}

void TdxHyphenator::LoadExceptions(TdxStream* AStream) {
  ForEachLine(AStream, [this](std::u16string_view ALine) { AddException(ALine); });
}

// Each hyphen is left out of the key and records the 1-based index of the next kept character:
// "ta-ble" is stored as "table" with 3. The key keeps its case while Hyphenate looks up a
// lowercased word, so entries must be lowercase to match.
void TdxHyphenator::AddException(std::u16string_view AText) {
  if (AText.empty()) return;
  std::u16string key;
  TdxIntegerList positions;
  for (char16_t c : AText) {
    if (c == u'-')
      positions.push_back(static_cast<int32_t>(key.size()) + 1);
    else
      key += c;
  }
  AddUnique(FExceptionTable, std::move(key), std::move(positions));
}

// A lookup applies just the longest match at a start, so a pattern has to carry the values of its
// prefixes: after "a1b", "abc2" is stored as "abc" with 0, 1, 0, 2.
void TdxHyphenator::AddPattern(std::u16string_view AText) {
  if (AText.empty()) return;
  std::u16string key;
  // One slot before each letter and one after the last: "a1b" gives "ab" with 0, 1, 0.
  std::vector<int32_t> values(1, 0);
  for (char16_t c : AText) {
    if (c >= u'0' && c <= u'9') {
      values[key.size()] = c - u'0';
    } else {
      key += c;
      values.push_back(0);
    }
  }
  FMaxPatternLength = std::max(FMaxPatternLength, key.size());
  // Patterns that are prefixes of this one and came earlier lend it their values.
  for (size_t length = key.size(); length-- > 0;)
    if (const auto prefix = FPatternTable.find(key.substr(0, length)); prefix != FPatternTable.end())
      MergeMaximum(values, prefix->second, 0);
  AddUnique(FPatternTable, std::move(key), std::move(values));
}

TdxIntegerList TdxHyphenator::Hyphenate(const std::u16string& AOriginalWord) {
  const std::u16string word =
      TdxCharacter::LowerCase(AOriginalWord, TdxCultureController::CurrentCulture()->Language);
  TdxIntegerList result;
  size_t start = 0;
  bool cut = false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (TdxCharacter::IsLetter(word[i])) continue;
    cut = true;
    // Adjacent or leading separators leave no letters to look up.
    if (i > start) {
      const TdxIntegerList part = HyphenatePart(word, start, i - start);
      result.insert(result.end(), part.begin(), part.end());
    }
    start = i + 1;
  }
  if (!cut) return HyphenateCore(word, 0);
  // The start is at most the word's size, so the subtraction cannot wrap; a single trailing letter
  // is skipped.
  if (word.size() - start >= 2) {
    const TdxIntegerList part = HyphenatePart(word, start, word.size() - start);
    result.insert(result.end(), part.begin(), part.end());
  }
  return result;
}

// The offset keeps positions relative to the whole word: in "my-table", 3 within "table" becomes
// 6.
TdxIntegerList TdxHyphenator::HyphenatePart(const std::u16string& AWord, size_t AStart, size_t ACount) {
  return HyphenateCore(AWord.substr(AStart, ACount), static_cast<int32_t>(AStart));
}

TdxIntegerList TdxHyphenator::HyphenateCore(const std::u16string& AKey, int32_t AOffset) {
  // An exception replaces pattern matching entirely, including the minimum distances from the
  // word's ends. Its positions are copied before shifting, so the table stays unchanged.
  if (const auto exception = FExceptionTable.find(AKey); exception != FExceptionTable.end()) {
    TdxIntegerList positions = exception->second;
    for (int32_t& position : positions) position += AOffset;
    return positions;
  }
  // The dots let a pattern tie itself to the start or end of a word.
  FExtendedWord = u"." + AKey + u".";
  // Clears the previous word's values; the extra slot holds a value after the closing dot.
  FPatternCharsValues.assign(FExtendedWord.size() + 1, 0);
  const size_t maxLength = std::min(FExtendedWord.size(), FMaxPatternLength);
  for (size_t start = 0; start < FExtendedWord.size(); ++start) ApplyPatternToSubwords(maxLength, start);
  return GetHyphenPositions(AKey, AOffset);
}

// Only the longest pattern found at a start is applied.
void TdxHyphenator::ApplyPatternToSubwords(size_t AMaxLength, size_t AStart) {
  const std::u16string_view extended(FExtendedWord);
  for (size_t length = std::min(AMaxLength, extended.size() - AStart); length > 0; --length) {
    if (const auto pattern = FPatternTable.find(std::u16string(extended.substr(AStart, length)));
        pattern != FPatternTable.end()) {
      MergeMaximum(FPatternCharsValues, pattern->second, AStart);
      return;
    }
  }
}

// Slot i + 1 is the value before AKey[i], because of the leading dot. For "hyphen", i runs from 2
// to 3; an odd value in slot 3 gives position 3, hy-phen. Pieces shorter than five characters get
// no break.
TdxIntegerList TdxHyphenator::GetHyphenPositions(const std::u16string& AKey, int32_t AOffset) const {
  TdxIntegerList positions;
  const int32_t length = static_cast<int32_t>(AKey.size());
  for (int32_t i = FLeftHyphenMin; i <= length - FRightHyphenMin - 1; ++i)
    if (FPatternCharsValues[static_cast<size_t>(i) + 1] % 2 != 0) positions.push_back(AOffset + i + 1);
  return positions;
}
