// The hashed word list of the dictionaries and of the ignore and delete lists.
#include "spelling/dxSpellChecker.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <cstdlib>
#include <new>

// One heap block per word: the links, the length, the characters and a zero.
struct TdxSpellCheckerWordList::TWordEntry {
  // An entry hangs in up to two chains: its bucket's, which owns it, and its code's while Double
  // Metaphone is on. This link owns nothing, so FreeEntries follows the bucket link alone.
  TWordEntry* NextMetaphone = nullptr;
  TWordEntry* NextInBucket = nullptr;
  uint32_t Length = 0;

  // The characters begin right behind the header, so this holds only for blocks made by NewEntry.
  char16_t* Chars() { return reinterpret_cast<char16_t*>(this + 1); }
  const char16_t* Chars() const { return reinterpret_cast<const char16_t*>(this + 1); }
  std::u16string_view Text() const { return std::u16string_view(Chars(), Length); }
};

TdxSpellCheckerWordList::TWordEntry* TdxSpellCheckerWordList::NewEntry(std::u16string_view S) {
  // For "cat" this asks for the header and 4 characters (8 bytes); the last is the zero, which
  // Length does not count.
  void* block = ::operator new(sizeof(TWordEntry) + (S.size() + 1) * sizeof(char16_t));
  auto* entry = new (block) TWordEntry;
  entry->Length = static_cast<uint32_t>(S.size());
  std::copy(S.begin(), S.end(), entry->Chars());
  entry->Chars()[S.size()] = u'\0';
  return entry;
}

void TdxSpellCheckerWordList::TEntryDeleter::operator()(TWordEntry* AEntry) const {
  AEntry->~TWordEntry();
  ::operator delete(AEntry);
}

// At least one bucket exists, since Bucket takes the hash modulo FTableSize. The clamp is repeated
// because FTable is initialised before FTableSize and cannot read it.
TdxSpellCheckerWordList::TdxSpellCheckerWordList(TdxLanguageId ALangID, int32_t ATableSize)
    : FTable(static_cast<size_t>(std::max(ATableSize, 1)), nullptr),
      FTableSize(std::max(ATableSize, 1)),
      FLangID(ALangID) {}

TdxSpellCheckerWordList::~TdxSpellCheckerWordList() { FreeEntries(); }

void TdxSpellCheckerWordList::FreeEntries() {
  for (TWordEntry*& head : FTable) {
    for (TWordEntry* entry = head; entry;) {
      // Read before the entry is freed, as the link lies inside the block.
      TWordEntry* next = entry->NextInBucket;
      TEntryDeleter()(entry);
      entry = next;
    }
    head = nullptr;
  }
  FCount = 0;
}

// ELF hash of the word in language-neutral upper case; a word too long to hash
// goes to bucket 0.
uint32_t TdxSpellCheckerWordList::Bucket(std::u16string_view S) const {
  if (S.size() > static_cast<size_t>(MaxHashedLength)) return 0;
  // Upper case puts "Cat" and "cat" in the same bucket, where IsEqual can match them. The hash
  // does not depend on FLangID, so SetLangID need not move any entry.
  return ElfHash(TdxCharacter::UpperCase(S, InvariantLanguage)) % static_cast<uint32_t>(FTableSize);
}

bool TdxSpellCheckerWordList::IsEqual(const TWordEntry& AEntry, std::u16string_view S) const {
  // Add depends on this test: it respells a stored word in place, which fits only because both
  // lengths agree.
  if (AEntry.Length != S.size()) return false;
  return AEntry.Text() == S || TdxCharacter::SameText(AEntry.Text(), S, FLangID);
}

// The caller holds FLock and may use the result only while it does, as Clear frees the entries.
TdxSpellCheckerWordList::TWordEntry* TdxSpellCheckerWordList::FindEntry(std::u16string_view S) const {
  for (TWordEntry* entry = FTable[Bucket(S)]; entry; entry = entry->NextInBucket)
    if (IsEqual(*entry, S)) return entry;
  return nullptr;
}

// The table index of a word's primary Double Metaphone code; 0 when it has none.
uint16_t TdxSpellCheckerWordList::MetaphoneIndex(std::u16string_view S) {
  // 0 doubles as "not indexed": LinkMetaphone skips it, so slot 0 of the tables stays empty.
  if (S.empty() || S.size() > static_cast<size_t>(MaxHashedLength)) return 0;
  // FMetaphone exists only while FUseDoubleMetaphone is on, which the callers make sure of.
  FMetaphone->DoubleMetaphone(TdxCharacter::UpperCase(S, FLangID));
  return static_cast<uint16_t>(FMetaphone->GetPrimaryKey() & 0xFFFF);
}

void TdxSpellCheckerWordList::LinkMetaphone(TWordEntry* AEntry) {
  const uint16_t index = MetaphoneIndex(AEntry->Text());
  if (index == 0) return;
  // The tail makes an append a single step and keeps the chain in linking order.
  if (FMetaphoneTails[index])
    FMetaphoneTails[index]->NextMetaphone = AEntry;
  else
    FMetaphoneTable[index] = AEntry;
  FMetaphoneTails[index] = AEntry;
}

// Lower case wins over other spellings, and capitalized over all capitals.
bool TdxSpellCheckerWordList::ShouldRespell(std::u16string_view AStored, std::u16string_view S) const {
  const auto stored = GetWordCapitalizationType(AStored.data(), static_cast<int32_t>(AStored.size()), FLangID);
  const auto added = GetWordCapitalizationType(S.data(), static_cast<int32_t>(S.size()), FLangID);
  // "PARIS" gives way to "Paris", and either to "paris", but "Paris" never to "PARIS". Mixed
  // spellings yield to lower case only.
  if (stored == TdxCapitalizationType::ctLower || stored == added) return false;
  return added == TdxCapitalizationType::ctLower ||
         (added == TdxCapitalizationType::ctCapitalized && stored == TdxCapitalizationType::ctUpper);
}

void TdxSpellCheckerWordList::Add(std::u16string_view S) {
  if (S.empty()) return;
  std::lock_guard lock(FLock);
  // link is the slot that leads to an entry, not the entry itself. When the loop runs out it is
  // the empty slot at the chain's end, or the table's own for an empty bucket, so one assignment
  // appends in both cases and keeps insertion order.
  TWordEntry** link = &FTable[Bucket(S)];
  for (; *link; link = &(*link)->NextInBucket) {
    if (!IsEqual(**link, S)) continue;
    if (FFindMostValidCapitalizationInDuplicates && ShouldRespell((*link)->Text(), S))
      std::copy(S.begin(), S.end(), (*link)->Chars());
    return;
  }
  *link = NewEntry(S);
  ++FCount;
  if (FUseDoubleMetaphone) LinkMetaphone(*link);
}

void TdxSpellCheckerWordList::Clear() {
  std::lock_guard lock(FLock);
  FreeEntries();
  // The entries are gone, so heads and tails must go too, or the next LinkMetaphone would write
  // into freed memory. With Double Metaphone off both tables are empty and nothing happens.
  std::fill(FMetaphoneTable.begin(), FMetaphoneTable.end(), nullptr);
  std::fill(FMetaphoneTails.begin(), FMetaphoneTails.end(), nullptr);
}

bool TdxSpellCheckerWordList::Find(std::u16string_view S) const {
  std::lock_guard lock(FLock);
  return FindEntry(S) != nullptr;
}

bool TdxSpellCheckerWordList::FindWord(std::u16string_view S, std::u16string& AStoredWord) const {
  std::lock_guard lock(FLock);
  const TWordEntry* entry = FindEntry(S);
  if (!entry) return false;
  AStoredWord.assign(entry->Text());
  return true;
}

void TdxSpellCheckerWordList::LoadFromStrings(const std::vector<std::u16string>& AStrings) {
  // Held over the whole refill, so other threads never see a half-filled list. Clear and Add lock
  // again, which only a recursive mutex allows.
  std::lock_guard lock(FLock);
  Clear();
  for (const std::u16string& line : AStrings) Add(line);
}

void TdxSpellCheckerWordList::SaveToStrings(std::vector<std::u16string>& AStrings) const {
  std::lock_guard lock(FLock);
  AStrings.clear();
  AStrings.reserve(static_cast<size_t>(FCount));
  for (const TWordEntry* head : FTable)
    for (const TWordEntry* entry = head; entry; entry = entry->NextInBucket) AStrings.emplace_back(entry->Text());
}

int32_t TdxSpellCheckerWordList::Count() const {
  std::lock_guard lock(FLock);
  return FCount;
}

TdxLanguageId TdxSpellCheckerWordList::LangID() const {
  std::lock_guard lock(FLock);
  return FLangID;
}

void TdxSpellCheckerWordList::SetLangID(TdxLanguageId AValue) {
  std::lock_guard lock(FLock);
  FLangID = AValue;
}

bool TdxSpellCheckerWordList::UseDoubleMetaphone() const {
  std::lock_guard lock(FLock);
  return FUseDoubleMetaphone;
}

void TdxSpellCheckerWordList::SetUseDoubleMetaphone(bool AValue) {
  std::lock_guard lock(FLock);
  if (AValue == FUseDoubleMetaphone) return;
  FUseDoubleMetaphone = AValue;
  if (!AValue) {
    // LinkMetaphone sets the predecessor's link and trusts the new tail to end in null. Links left
    // over from here would join wrong chains once the index is switched on again.
    for (TWordEntry* head : FTable)
      for (TWordEntry* entry = head; entry; entry = entry->NextInBucket) entry->NextMetaphone = nullptr;
    FMetaphoneTable = {};
    FMetaphoneTails = {};
    FMetaphone.reset();
    return;
  }
  FMetaphone = std::make_unique<TdxDoubleMetaphone>();
  FMetaphoneTable.assign(65536, nullptr);
  FMetaphoneTails.assign(65536, nullptr);
  // Words already stored are linked in bucket order, not in the order they were added; later ones
  // go behind them.
  for (TWordEntry* head : FTable)
    for (TWordEntry* entry = head; entry; entry = entry->NextInBucket) LinkMetaphone(entry);
}

bool TdxSpellCheckerWordList::FindMostValidCapitalizationInDuplicates() const {
  std::lock_guard lock(FLock);
  return FFindMostValidCapitalizationInDuplicates;
}

void TdxSpellCheckerWordList::SetFindMostValidCapitalizationInDuplicates(bool AValue) {
  std::lock_guard lock(FLock);
  FFindMostValidCapitalizationInDuplicates = AValue;
}

// Words of the same primary code, within the builder's distance of the word.
void TdxSpellCheckerWordList::PopulateMetaphoneSuggestions(TdxSpellCheckerSuggestionBuilder* ABuilder,
                                                           const std::u16string& AWord) {
  std::lock_guard lock(FLock);
  if (!FUseDoubleMetaphone || AWord.empty() || !ABuilder || FindEntry(AWord)) return;
  const uint16_t index = MetaphoneIndex(AWord);
  if (index == 0) return;
  const std::u16string upperWord = TdxCharacter::UpperCase(AWord, FLangID);
  const int32_t wordLength = static_cast<int32_t>(AWord.size());
  for (const TWordEntry* entry = FMetaphoneTable[index]; entry; entry = entry->NextMetaphone) {
    const int32_t entryLength = static_cast<int32_t>(entry->Length);
    // With a MaxDistance of 3 and a word of 5 characters, entries of 2 to 8 characters pass.
    if (std::abs(entryLength - wordLength) <= ABuilder->MaxDistance())
      ABuilder->CheckAddMetaphoneSuggestion(std::u16string(entry->Text()),
                                            TdxCharacter::UpperCase(entry->Text(), FLangID), wordLength, upperWord,
                                            entryLength);
    // Asked for skipped entries too, so a long chain of unsuitable lengths still heeds the time
    // budget.
    ABuilder->CheckTimeOut();
  }
}
