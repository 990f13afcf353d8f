/*
 * Turns the bytes of a word file into a chained hash table of stems and answers exact-text lookups
 * from it. The reader decodes the bytes into lines; the first gives the table size, and each later
 * one is split into word, flags and description and then stored by AddWord. Stems sit in a deque,
 * are linked by raw pointers, and refer to text and flags held in the arenas or the alias tables.
 * Code page, flag mode, ignored characters, aliases, forbidden flag and language are applied while
 * lines are read, so they must be set before Load; changing them later does not rework stored
 * stems.
 */
#include "spelling/dxHunspellWordStemManager.h"

#include "platform/Platform.Encoding.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"

namespace {

bool IsBlank(char16_t AChar) { return AChar == u' ' || AChar == u'\t'; }
bool IsDigit(char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; }

}  // namespace

// Flags

int64_t HunspellLeadingNumber(std::u16string_view AText, int64_t ALimit) {
  int64_t value = 0;
  // The cap is applied after each digit, so a long run of digits cannot overflow: once at the
  // limit, the value stays there. "12 x" gives 12, and text that starts with anything but a digit
  // gives 0.
  for (size_t i = 0; i < AText.size() && IsDigit(AText[i]); ++i)
    value = std::min(ALimit, value * 10 + (AText[i] - u'0'));
  return value;
}

uint16_t DecodeHunspellFlag(TdxAffixFlagMode AMode, std::u16string_view AText) {
  if (AText.empty()) return 0;
  switch (AMode) {
    case TdxAffixFlagMode::afmTwoCharacters:
      // The first character takes the high byte: "AB" gives 0x41 * 256 + 0x42 = 16706. A lone "A"
      // gives 0x4100.
      return static_cast<uint16_t>((AText[0] << 8) + (AText.size() > 1 ? AText[1] : 0));
    case TdxAffixFlagMode::afmNumber: return static_cast<uint16_t>(HunspellLeadingNumber(AText, 0xFFFFFF));
    default: return AText[0];
  }
}

std::vector<uint16_t> DecodeHunspellFlags(TdxAffixFlagMode AMode, std::u16string_view AText) {
  std::vector<uint16_t> flags;
  switch (AMode) {
    case TdxAffixFlagMode::afmTwoCharacters:
      // Pairs are taken from the start, and an odd character left at the end is ignored: "ABC"
      // gives only the flag for "AB".
      for (size_t i = 0; i + 1 < AText.size(); i += 2) flags.push_back(DecodeHunspellFlag(AMode, AText.substr(i, 2)));
      break;
    case TdxAffixFlagMode::afmNumber:
      // With no further comma the item runs to the end, and start becomes size + 1, which ends the
      // loop. "12,7" gives 12 and 7; an empty item, as in "12,", gives flag 0, which HasFlag
      // treats as no flag.
      for (size_t start = 0; start <= AText.size();) {
        const size_t comma = std::min(AText.find(u',', start), AText.size());
        flags.push_back(DecodeHunspellFlag(AMode, AText.substr(start, comma - start)));
        start = comma + 1;
      }
      break;
    default: flags.assign(AText.begin(), AText.end()); break;
  }
  return flags;
}

std::u16string EncodeHunspellFlag(TdxAffixFlagMode AMode, uint16_t AFlag) {
  if (AFlag == 0) return {};
  switch (AMode) {
    case TdxAffixFlagMode::afmNumber: {
      const std::string digits = std::to_string(AFlag);
      return std::u16string(digits.begin(), digits.end());
    }
    case TdxAffixFlagMode::afmTwoCharacters:
      // Splits the flag into the two bytes that decoding joined: 16706 gives "AB" again.
      return {static_cast<char16_t>(AFlag >> 8), static_cast<char16_t>(AFlag & 0xFF)};
    default: return std::u16string(1, static_cast<char16_t>(AFlag));
  }
}

// Inserted in order rather than appended, so that a flag above it still sorts.
std::vector<uint16_t> CreateCapitalizedHunspellFlags(TdxHunspellFlags AFlags) {
  std::vector<uint16_t> flags(AFlags.begin(), AFlags.end());
  // The binary search for the place relies on AFlags being sorted already. {10, 65520} becomes
  // {10, 65511, 65520}; appending would put 65511 last, and ContainsFlag could then miss flags.
  flags.insert(std::upper_bound(flags.begin(), flags.end(), dxHunspellUpcaseOnlyFlag), dxHunspellUpcaseOnlyFlag);
  return flags;
}

// Stems

std::u16string_view TdxHunspellWordStem::PhoneticText() const {
  // The option is set when the description is stored, so stems without the field are dismissed
  // without a text search. For "po:noun ph:foo bar" the result is "foo", a view into the
  // description rather than a copy.
  if (!Has(TdxWordStemOption::wsoMorphologyPhone)) return {};
  const size_t field = FMorphologicalDescription.find(u"ph:");
  if (field == std::u16string_view::npos) return {};
  std::u16string_view text = FMorphologicalDescription.substr(field + 3);
  size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(0, end);
}

// Warnings

TdxHunspellWarningState& dxHunspellWarning() {
  thread_local TdxHunspellWarningState state;
  return state;
}

bool HasWarning() { return dxHunspellWarning().Flag; }

void ClearHunspellWarning() { dxHunspellWarning() = TdxHunspellWarningState(); }

void RaiseHunspellWarning(std::u16string AMessage, int32_t ALineIndex) {
  TdxHunspellWarningState& state = dxHunspellWarning();
  state.Flag = true;
  state.LastMessage = std::move(AMessage);
  state.LastLineIndex = ALineIndex;
}

// The line source

std::string TdxHunspellReader::ReadBytes(TdxStream& AStream) {
  if (AStream.Size() > dxHunspellMaxFileSize) return {};
  return StreamToAnsiString(AStream, 0);
}

TdxHunspellReader::TdxHunspellReader(std::string_view ABytes, int32_t ACodePage) : FLines(ACodePage) {
  // The mark must go before decoding: left in, it would stand ahead of the count on the first
  // line, which would then read as 0 and make the load fail.
  if (ABytes.starts_with(Utf8ByteOrderMark)) ABytes.remove_prefix(Utf8ByteOrderMark.size());
  FLines.SetText(GetSpellCheckerEncoding(ACodePage).GetString(ABytes));
}

bool TdxHunspellReader::GetNextLine(std::u16string_view& ALine, int32_t AMaxLength) {
  if (FIndex >= FLines.Count()) return false;
  const int32_t length = FLines.Length(FIndex);
  // A line that is too long still counts as read, so the lines after it keep their order and
  // LineIndex stays right.
  ALine = length > AMaxLength ? std::u16string_view() : std::u16string_view(FLines.Items(FIndex), length);
  ++FIndex;
  return true;
}

// The word stem manager

struct TdxHunspellWordStemManager::TLineParts {
  std::u16string_view Word;
  std::u16string_view Description;
};

// A morphological field is two letters and ":" after a blank; the word part ends
// before the blanks ahead of the first one, or at a tab.
TdxHunspellWordStemManager::TLineParts TdxHunspellWordStemManager::SplitLine(std::u16string_view ALine) {
  TLineParts parts{ALine, {}};
  bool fieldFound = false;
  // The earliest possible colon is at index 3, after a blank and two characters. In "walk/S
  // po:verb" the colon is at 9 and the blank at 6, so the word part is "walk/S" and the
  // description "po:verb".
  for (size_t p = 3; p < ALine.size() && !fieldFound; ++p) {
    if (ALine[p] != u':' || !IsBlank(ALine[p - 3])) continue;
    size_t end = p - 3;
    while (end > 0 && IsBlank(ALine[end - 1])) --end;
    // Only blanks stand before the field, so there is no word to cut off and the line is kept
    // whole.
    if (end == 0) break;
    fieldFound = true;
    parts.Word = ALine.substr(0, end);
    parts.Description = ALine.substr(std::min(end + 1, ALine.size()));
  }
  // A tab ends the word even without a field: "walk", a tab and "3" give the word "walk" and the
  // description "3".
  const size_t tab = parts.Word.find(u'\t');
  if (tab == std::u16string_view::npos) return parts;
  parts.Description = fieldFound ? parts.Word.substr(tab + 1) : ALine.substr(tab + 1);
  parts.Word = parts.Word.substr(0, tab);
  return parts;
}

bool TdxHunspellWordStemManager::LoadFromBytes(std::string_view ABytes) {
  const bool loaded = LoadWordStems(ABytes);
  // A load can fail after stems have been added, so the partly filled table is dropped here.
  if (!loaded) FreeTable();
  return loaded;
}

bool TdxHunspellWordStemManager::Load(TdxStream& AStream) { return LoadFromBytes(TdxHunspellReader::ReadBytes(AStream)); }

// The announced count only sizes the table; it is held to the number of lines, so
// that a damaged count cannot ask for more memory than the file itself.
bool TdxHunspellWordStemManager::LoadWordStems(std::string_view ABytes) {
  FreeTable();
  TdxHunspellReader reader(ABytes, FCodePage);
  std::u16string_view line;
  if (!reader.GetNextLine(line, MaxLineLength)) return false;
  const int64_t count = HunspellLeadingNumber(line);
  if (count <= 0) return false;
  // The size is odd and at least 1007: a reader of 11 lines that announces 1000000 words gets (11
  // + 1005) | 1 = 1017 buckets. It must stay fixed while stems are present, because Bucket takes
  // the hash modulo this size.
  FHashTable.assign(static_cast<size_t>((std::min<int64_t>(count, reader.Count()) + 1005) | 1), nullptr);
  FBucketSignatures.assign(FHashTable.size(), 0);
  while (reader.GetNextLine(line, MaxLineLength)) AddLine(line);
  // Nothing here clears the warning, so one still set on this thread from earlier makes the load
  // fail even when each line was read.
  return !HasWarning();
}

// Buckets point to stems and stems point into the arenas, so all are cleared together. Stem
// pointers obtained earlier are invalid afterwards; settings and alias tables stay.
void TdxHunspellWordStemManager::FreeTable() {
  FHashTable.clear();
  FBucketSignatures.clear();
  FStems.clear();
  FTexts.Clear();
  FFlags.Clear();
}

void TdxHunspellWordStemManager::AddLine(std::u16string_view ALine) {
  const TLineParts parts = SplitLine(ALine);
  std::u16string word;
  word.reserve(parts.Word.size());
  std::u16string_view flagText;
  bool hasFlags = false;
  for (size_t i = 0; i < parts.Word.size(); ++i) {
    const char16_t character = parts.Word[i];
    // An escaped slash belongs to the word, while the first plain slash after the start begins the
    // flags: "km\/h/S" gives the word "km/h" and the flags "S". A slash in first position is part
    // of the word.
    if (character == u'\\' && i + 1 < parts.Word.size() && parts.Word[i + 1] == u'/') {
      word.push_back(u'/');
      ++i;
    } else if (character == u'/' && i > 0) {
      flagText = parts.Word.substr(i + 1);
      hasFlags = true;
      break;
    } else {
      word.push_back(character);
    }
  }
  std::vector<uint16_t> buffer;
  TdxHunspellFlags flags;
  // This fails only for an alias number outside the table, and the whole line is then skipped.
  if (hasFlags && !DecodeLineFlags(flagText, buffer, flags)) return;
  AddWord(word, flags, parts.Description, false);
  AddCapitalizedVariant(word, flags, parts.Description);
}

bool TdxHunspellWordStemManager::DecodeLineFlags(std::u16string_view AText, std::vector<uint16_t>& ABuffer,
                                                 TdxHunspellFlags& AFlags) {
  // With an alias table the text after the slash is a number. The stem then shares the alias list,
  // which is not sorted here and so must have been sorted when it was set.
  if (HasAffixFlagAliases()) return InitializeByAlias(AText, AFlags);
  ABuffer = DecodeFlags(AText);
  // ContainsFlag uses a binary search, so the flags cannot stay in file order.
  std::sort(ABuffer.begin(), ABuffer.end());
  AFlags = KeepFlags(TdxHunspellFlags(ABuffer));
  return true;
}

// A word with capitals after its first letter is also accepted all in capitals
// through a capitalized form that only an upper-case word may match.
void TdxHunspellWordStemManager::AddCapitalizedVariant(std::u16string_view AWord, TdxHunspellFlags AFlags,
                                                       std::u16string_view ADescription) {
  using enum TdxCapitalizationType;
  const TdxCapitalizationType type =
      GetWordCapitalizationType(AWord.data(), static_cast<int32_t>(AWord.size()), FLanguage);
  if (type != ctUpper && type != ctMixedCapitalized && type != ctMixed) return;
  // A forbidden word gets no second form.
  if (AFlags.HasFlag(FForbiddenWordFlag)) return;
  const std::u16string capitalized = WideUpCaseFirst(TdxCharacter::LowerCase(AWord, FLanguage), FLanguage);
  // The new list is a temporary that lives only to the end of this statement, so it has to be
  // copied into the arena here. "DNA" is thus stored a second time as "Dna", with 65511 among its
  // flags.
  const TdxHunspellFlags flags = KeepFlags(TdxHunspellFlags(CreateCapitalizedHunspellFlags(AFlags)));
  AddWord(capitalized, flags, ADescription, true);
}

// Gives the form in which words are stored and hashed. Lookup does not apply it, so its callers
// must pass text already stripped of ignored characters and, with complex prefixes, reversed.
std::u16string TdxHunspellWordStemManager::StoredText(std::u16string_view AWord) const {
  std::u16string text(AWord);
  RemoveIgnoredChars(text);
  if (FComplexPrefixes) std::reverse(text.begin(), text.end());
  return text;
}

void TdxHunspellWordStemManager::RemoveIgnoredChars(std::u16string& AText) const {
  if (FIgnoredChars.empty()) return;
  std::erase_if(AText, [this](char16_t AChar) { return FIgnoredChars.find(AChar) != std::u16string::npos; });
}

TdxHunspellFlags TdxHunspellWordStemManager::KeepFlags(TdxHunspellFlags AFlags) {
  // Arena blocks never move, so the stem can keep this pointer. An empty list gives a null pointer
  // with length 0, which the searches accept as an empty range.
  return TdxHunspellFlags(FFlags.Copy(AFlags.begin(), static_cast<size_t>(AFlags.Length())), AFlags.Length());
}

void TdxHunspellWordStemManager::SetStemFlags(TdxHunspellWordStem& AStem, TdxHunspellFlags AFlags) {
  AStem.FAffixFlags = AFlags;
  // Both options are cleared first because this also runs on an existing stem whose flags are
  // being replaced; options from other sources are left alone.
  AStem.FOptions.Exclude(TdxWordStemOption::wsoUpcaseOnly).Exclude(TdxWordStemOption::wsoForbidden);
  if (AFlags.ContainsFlag(dxHunspellUpcaseOnlyFlag)) AStem.FOptions.Include(TdxWordStemOption::wsoUpcaseOnly);
  // The forbidden flag is a setting and may be 0 for none, hence HasFlag, which rejects 0.
  if (AFlags.HasFlag(FForbiddenWordFlag)) AStem.FOptions.Include(TdxWordStemOption::wsoForbidden);
}

void TdxHunspellWordStemManager::SetStemDescription(TdxHunspellWordStem& AStem, std::u16string_view ADescription) {
  if (ADescription.empty()) return;
  std::u16string_view description = ADescription;
  if (HasAffixMorphologicAliases()) {
    const std::u16string* alias = GetAffixMorphologyByAlias(HunspellLeadingNumber(ADescription));
    // An alias number outside the table leaves the stem without a description, but the word itself
    // is kept.
    if (!alias) return;
    description = *alias;
    // The stem refers to the text inside the alias table, so that table must not be replaced while
    // stems are loaded.
    AStem.FMorphologicalDescription = description;
    AStem.FOptions.Include(TdxWordStemOption::wsoMorphologyAliases);
  } else {
    std::u16string text(ADescription);
    if (FComplexPrefixes) std::reverse(text.begin(), text.end());
    AStem.FMorphologicalDescription = std::u16string_view(FTexts.Copy(text.data(), text.size()), text.size());
  }
  AStem.FOptions.Include(TdxWordStemOption::wsoMorphologyDescription);
  if (description.find(u"ph:") != std::u16string_view::npos)
    AStem.FOptions.Include(TdxWordStemOption::wsoMorphologyPhone);
}

// Homonyms keep the order of the word file; a capitalized form made from another
// word never replaces an explicit word, while an explicit word takes over such a form.
void TdxHunspellWordStemManager::AddWord(std::u16string_view AWord, TdxHunspellFlags AFlags,
                                         std::u16string_view ADescription, bool ACapitalizedVariant) {
  const std::u16string text = StoredText(AWord);
  const uint32_t hash = Hash(text);
  TdxHunspellWordStem** tail = &FHashTable[Bucket(hash)];
  TdxHunspellWordStem* sameText = nullptr;
  // The walk finds both the end of the chain and the last homonym, the one with no successor yet.
  // For a third "bank" the first is passed over, since it already links to the second, and the new
  // stem is linked after the second. Adding at the end lets Lookup return the earliest entry.
  for (; *tail; tail = &(*tail)->FNext)
    if (!sameText && !(*tail)->FNextHomonym && (*tail)->Text() == text) sameText = *tail;
  if (sameText && ACapitalizedVariant) return;
  // After "DNA" has produced "Dna", a line "Dna/S" lands here: the stem takes the new flags, loses
  // its upper-case-only option, and no homonym is made.
  if (sameText && sameText->GetUpcaseOnly()) {
    SetStemFlags(*sameText, AFlags);
    return;
  }
  // A deque keeps its elements in place when it grows at the end, which the pointers in the
  // buckets and chains depend on.
  TdxHunspellWordStem& stem = FStems.emplace_back();
  stem.FWordStem = FTexts.Copy(text.data(), text.size());
  // The length fits in 16 bits because a line yields at most 16383 characters.
  stem.FWordStemLength = static_cast<uint16_t>(text.size());
  if (FComplexPrefixes) stem.FOptions.Include(TdxWordStemOption::wsoReverse);
  SetStemFlags(stem, AFlags);
  SetStemDescription(stem, ADescription);
  if (sameText) sameText->FNextHomonym = &stem;
  *tail = &stem;
  // Lookup trusts a clear bit, so a stem put in the table without this step could not be found.
  FBucketSignatures[Bucket(hash)] |= Signature(hash);
}

uint32_t TdxHunspellWordStemManager::Hash(std::u16string_view AText) { return ElfHash(AText); }

const TdxHunspellWordStem* TdxHunspellWordStemManager::Lookup(std::u16string_view AText) const {
  // Before a load, or after a failed one, there are no buckets, and Bucket would divide by zero.
  if (FHashTable.empty()) return nullptr;
  const uint32_t hash = Hash(AText);
  const uint32_t bucket = Bucket(hash);
  // A clear bit proves that no stem in the bucket has this hash. A set bit may come from another
  // stem, so the texts are still compared.
  if ((FBucketSignatures[bucket] & Signature(hash)) == 0) return nullptr;
  for (const TdxHunspellWordStem* stem = FHashTable[bucket]; stem; stem = stem->FNext)
    if (stem->Text() == AText) return stem;
  return nullptr;
}

const TdxHunspellWordStem* TdxHunspellWordStemManager::GetFirstItem(int32_t& ATableIndex) const {
  // The search raises the index before it looks, so -1 makes it start at bucket 0.
  ATableIndex = -1;
  return GetNextItem(ATableIndex, nullptr);
}

const TdxHunspellWordStem* TdxHunspellWordStemManager::GetNextItem(int32_t& ATableIndex,
                                                                   const TdxHunspellWordStem* AStem) const {
  // Follows the bucket chain, not the homonym links. Homonyms are in that chain as well and come
  // up as items of their own, so a caller that also follows NextHomonym meets them twice.
  if (AStem && AStem->FNext) return AStem->FNext;
  // The caller must pass the index back unchanged, since it records the bucket of AStem. When no
  // bucket is left the result is null.
  while (++ATableIndex < static_cast<int32_t>(FHashTable.size()))
    if (FHashTable[static_cast<size_t>(ATableIndex)]) return FHashTable[static_cast<size_t>(ATableIndex)];
  return nullptr;
}

void TdxHunspellWordStemManager::UpdateOptions(
    const std::function<TdxWordStemOptions(const TdxHunspellWordStem&)>& AOptionsOf) {
  // Options are merged in, so a second call can add to them but not take any away.
  for (TdxHunspellWordStem& stem : FStems) stem.UpdateOptions(AOptionsOf(stem));
}

bool TdxHunspellWordStemManager::InitializeByAlias(std::u16string_view AText, TdxHunspellFlags& AFlags) const {
  const int64_t index = HunspellLeadingNumber(AText);
  AFlags = TdxHunspellFlags();
  // Numbers start at 1, so text without leading digits, which reads as 0, is refused like a number
  // past the end, and AFlags stays empty.
  if (index < 1 || index > static_cast<int64_t>(FAffixFlagAliases.size())) return false;
  // This is a view of the stored list, not a copy, so stems that use it depend on the alias table
  // staying unchanged.
  AFlags = TdxHunspellFlags(FAffixFlagAliases[static_cast<size_t>(index - 1)]);
  return true;
}

const std::u16string* TdxHunspellWordStemManager::GetAffixMorphologyByAlias(int64_t AIndex) const {
  if (AIndex < 1 || AIndex > static_cast<int64_t>(FAffixMorphologicAliases.size())) return nullptr;
  return &FAffixMorphologicAliases[static_cast<size_t>(AIndex - 1)];
}
