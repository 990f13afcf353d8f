// Suggestion lists, the suggestion cache and the suggestion builders.
#include "spelling/dxSpellChecker.h"

#include <algorithm>
#include <chrono>

namespace {

// Thrown when a builder's time is out: the building ends with what it found.
struct TSuggestionTimeOut {};

// Milliseconds from a monotonic clock, so setting the system time neither cuts a build short nor
// prolongs it.
uint64_t TickCount() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int CompareWords(const std::u16string& A, const std::u16string& B) {
  return TdxCharacter::CompareText(A, B, GetDefaultLanguage());
}

const TdxStringSimilarityCalculator& DefaultSimilarity() {
  static const TdxStringSimilarityCalculator similarity;
  return similarity;
}

}  // namespace

// The suggestion list

void TdxSpellCheckerSuggestionList::Add(const std::u16string& AWord, TdxCustomSpellCheckerDictionary* ADictionary,
                                        int32_t ADistance) {
  // Count() is taken before the item goes in, so the first word gets order 0, the next 1; the
  // sorts use this to break ties.
  FItems.push_back(std::make_unique<TdxSpellCheckerSuggestion>(AWord, ADictionary, ADistance, Count()));
}

void TdxSpellCheckerSuggestionList::Insert(int32_t AIndex, const std::u16string& AWord, int32_t ADistance,
                                           TdxCustomSpellCheckerDictionary* ADictionary) {
  // AIndex must lie in 0..Count() and is not checked. The order number still comes from Count(),
  // not from AIndex, so a later sort does not keep the inserted place.
  FItems.insert(FItems.begin() + AIndex,
                std::make_unique<TdxSpellCheckerSuggestion>(AWord, ADictionary, ADistance, Count()));
}

void TdxSpellCheckerSuggestionList::Delete(int32_t AIndex) { FItems.erase(FItems.begin() + AIndex); }

bool TdxSpellCheckerSuggestionList::Contains(std::u16string_view AWord) const {
  return std::any_of(FItems.begin(), FItems.end(), [AWord](const auto& AItem) { return AItem->Word() == AWord; });
}

void TdxSpellCheckerSuggestionList::Assign(const TdxSpellCheckerSuggestionList& AList) {
  // Without this test Clear would empty the source before it is copied.
  if (&AList == this) return;
  Clear();
  for (const auto& item : AList.FItems) Add(item->Word(), item->Dictionary(), item->Distance());
}

std::vector<std::u16string> TdxSpellCheckerSuggestionList::Words() const {
  std::vector<std::u16string> words;
  for (const auto& item : FItems) words.push_back(item->Word());
  return words;
}

void TdxSpellCheckerSuggestionList::SortByDistance() {
  std::sort(FItems.begin(), FItems.end(), [](const auto& A, const auto& B) {
    // std::sort is not stable, so words at equal distance need the order number to stay as they
    // were added.
    return A->Distance() != B->Distance() ? A->Distance() < B->Distance() : A->Order() < B->Order();
  });
}

void TdxSpellCheckerSuggestionList::SortByWord() {
  std::sort(FItems.begin(), FItems.end(), [](const auto& A, const auto& B) {
    const int comparison = CompareWords(A->Word(), B->Word());
    return comparison != 0 ? comparison < 0 : A->Order() < B->Order();
  });
}

// Words equal ignoring case stand together after sorting; an exact copy of any
// earlier word of its group goes, also when a word of other case lies between.
void TdxSpellCheckerSuggestionList::RemoveDuplicates() {
  // Ties sort by order number, so the copy added first survives with its own distance. With "The",
  // "the", "The" the third word is compared with the whole group, matches the first and is erased;
  // i then stays, as the next item has moved into its place.
  SortByWord();
  size_t groupStart = 0;
  for (size_t i = 1; i < FItems.size();) {
    if (CompareWords(FItems[groupStart]->Word(), FItems[i]->Word()) != 0) {
      groupStart = i++;
      continue;
    }
    const bool copy = std::any_of(FItems.begin() + static_cast<ptrdiff_t>(groupStart),
                                  FItems.begin() + static_cast<ptrdiff_t>(i),
                                  [&](const auto& AItem) { return AItem->Word() == FItems[i]->Word(); });
    if (copy)
      FItems.erase(FItems.begin() + static_cast<ptrdiff_t>(i));
    else
      ++i;
  }
  SortByDistance();
}

void TdxSpellCheckerSuggestionList::SaveToStrings(std::vector<std::pair<std::u16string, int32_t>>& AStrings) const {
  AStrings.clear();
  for (const auto& item : FItems) AStrings.emplace_back(item->Word(), item->Distance());
}

void TdxSpellCheckerSuggestionList::FixCapitalization(const std::u16string& AMask) {
  if (AMask.empty()) return;
  // Only a capitalized or all-upper mask changes the words; for other types they keep the case
  // they have.
  const TdxCapitalizationType mask = GetWordCapitalizationType(AMask);
  for (const auto& item : FItems) {
    if (mask == TdxCapitalizationType::ctCapitalized)
      item->SetWord(WideUpCaseFirst(item->Word(), GetDefaultLanguage()));
    else if (mask == TdxCapitalizationType::ctUpper)
      item->SetWord(TdxCharacter::UpperCase(item->Word(), GetDefaultLanguage()));
  }
}

// The suggestion cache

TdxSpellCheckerSuggestionCacheItem::TdxSpellCheckerSuggestionCacheItem(std::u16string AWord,
                                                                       const TdxSpellCheckerSuggestionList& ASuggestions)
    : FWord(std::move(AWord)) {
  FSuggestions.Assign(ASuggestions);
}

void TdxSpellCheckerSuggestionCacheItem::Reuse(std::u16string AWord, const TdxSpellCheckerSuggestionList& ASuggestions) {
  FWord = std::move(AWord);
  // The slot now holds another word, which must not inherit the uses of the old one.
  FRefCount = 0;
  FSuggestions.Assign(ASuggestions);
}

void TdxSpellCheckerSuggestionCache::Add(const std::u16string& AWord, const TdxSpellCheckerSuggestionList& ASuggestions) {
  if (FMaxCapacity <= 0) return;
  if (Count() < FMaxCapacity) {
    FItems.push_back(std::make_unique<TdxSpellCheckerSuggestionCacheItem>(AWord, ASuggestions));
    return;
  }
  // The cache is full, hence not empty, and the least used item gives way, the first one among
  // equals. With counts 3, 1, 1, 0 the choice moves from the first to the second and then to the
  // fourth; a count of 0 ends the scan, since nothing can be lower.
  auto least = FItems.begin();
  for (auto item = FItems.begin(); item != FItems.end() && (*least)->RefCount() > 0; ++item)
    if ((*item)->RefCount() < (*least)->RefCount()) least = item;
  (*least)->Reuse(AWord, ASuggestions);
}

bool TdxSpellCheckerSuggestionCache::GetSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList& AList) {
  for (const auto& item : FItems) {
    if (item->Word() != AWord) continue;
    // A hit replaces the contents of AList; a miss leaves it as it was. Words match exactly, case
    // included.
    AList.Assign(item->Suggestions());
    item->Use();
    return true;
  }
  return false;
}

// The suggestion builder

TdxSpellCheckerSuggestionBuilder::TdxSpellCheckerSuggestionBuilder(TdxCustomSpellCheckerDictionary* ADictionary)
    : FDictionary(ADictionary) {}

// Holds the checking lock for one question only, so a long build lets other threads in between its
// dictionary lookups. A dictionary without a spell checker is asked without a lock.
template <class TQuestion>
auto TdxSpellCheckerSuggestionBuilder::Ask(TQuestion AQuestion) const {
  TdxCustomSpellChecker* spellChecker = FDictionary->SpellChecker();
  if (!spellChecker) return AQuestion();
  std::lock_guard lock(spellChecker->CheckingLock());
  return AQuestion();
}

int32_t TdxSpellCheckerSuggestionBuilder::MaxDistance() const {
  const TdxCustomSpellChecker* spellChecker = FDictionary->SpellChecker();
  return 2 * (spellChecker ? spellChecker->MetaphoneDistance() : 3);
}

const TdxStringSimilarityCalculator& TdxSpellCheckerSuggestionBuilder::Similarity() const {
  TdxCustomSpellChecker* spellChecker = FDictionary->SpellChecker();
  return spellChecker ? spellChecker->Similarity() : DefaultSimilarity();
}

void TdxSpellCheckerSuggestionBuilder::SetAlphabet(const std::u16string& AAlphabet) {
  FAlphabetSet = true;
  if (IsCaseSensitive()) {
    FAlphabet = AAlphabet;
    return;
  }
  FAlphabet.clear();
  // Each letter is kept once, at its first place, so "aAbB" becomes "ab" and no candidate is tried
  // twice for the two cases of a letter.
  for (char16_t character : TdxCharacter::LowerCase(AAlphabet, FDictionary->Language()))
    if (FAlphabet.find(character) == std::u16string::npos) FAlphabet.push_back(character);
}

std::u16string TdxSpellCheckerSuggestionBuilder::PrepareWord(const std::u16string& AWord) const {
  return TdxCharacter::LowerCase(AWord, FDictionary->Language());
}

bool TdxSpellCheckerSuggestionBuilder::IsTimeOut() const {
  // A timeout of 0 means no limit. With a start at 1000 and a timeout of 500, time is out from
  // tick 1500 on.
  return Timeout() != 0 && TickCount() >= FStartTicks + Timeout();
}

void TdxSpellCheckerSuggestionBuilder::CheckTimeOut() const {
  // AddSuggestions catches this, so call it only from code that runs beneath that method.
  if (IsTimeOut()) throw TSuggestionTimeOut{};
}

void TdxSpellCheckerSuggestionBuilder::AddSuggestion(const std::u16string& AWord, int32_t ADistance) {
  FSuggestions->Add(AWord, FDictionary, ADistance);
}

// The alphabet is taken on the first request rather than in the constructor,
// where a derived builder's case sensitivity cannot be asked yet.
void TdxSpellCheckerSuggestionBuilder::AddSuggestions(const std::u16string& AWord,
                                                      TdxSpellCheckerSuggestionList* ASuggestions) {
  if (!ASuggestions || AWord.empty()) return;
  if (!FAlphabetSet) SetAlphabet(FDictionary->GetActiveAlphabet());
  FSuggestions = ASuggestions;
  // The word as typed is kept beside the prepared one, because its pattern of case is put back on
  // the suggestions found.
  FOriginalWord = AWord;
  FWord = PrepareWord(AWord);
  FStartTicks = TickCount();
  try {
    DoAddSuggestions();
    // Metaphone is the fallback for an empty list. Words the caller had already put in the list
    // count too, and a timeout in the first step skips this one.
    if (FSuggestions->Count() == 0 && FDictionary->CanUseDoubleMetaphone()) DoAddMetaphoneSuggestions();
  } catch (const TSuggestionTimeOut&) {
  }
}

bool TdxSpellCheckerSuggestionBuilder::CanAddToSuggestions(const std::u16string& AWord) {
  const bool known = Ask([&] { return FDictionary->HasWord(AWord); });
  // Checked after the lookup and outside its lock; when time has run out, even a word just found
  // is dropped.
  CheckTimeOut();
  return known;
}

void TdxSpellCheckerSuggestionBuilder::CheckAddMetaphoneSuggestion(const std::u16string& AWord,
                                                                   const std::u16string& AUpperWord,
                                                                   int32_t AMisspelledLength,
                                                                   const std::u16string& AUpperMisspelled,
                                                                   int32_t AWordLength) {
  // The lengths are cut to the real string sizes, so the calculator is never told of more
  // characters than there are.
  const int32_t distance =
      Similarity().GetDistance(AUpperMisspelled.data(), std::min(AMisspelledLength, int32_t(AUpperMisspelled.size())),
                               std::min(AWordLength, int32_t(AUpperWord.size())), AUpperWord.data());
  if (distance <= MaxDistance()) AddSuggestion(AWord, distance);
}

void TdxSpellCheckerSuggestionBuilder::PopulateCapitalizationSuggestions() {
  // The lock is held for the whole call. As it is recursive, the dictionary may call back into
  // this builder on the same thread.
  Ask([&] { FDictionary->PopulateCapitalizationSuggestions(this, FWord); });
}

void TdxSpellCheckerSuggestionBuilder::DoAddSuggestions() { PopulateCapitalizationSuggestions(); }

void TdxSpellCheckerSuggestionBuilder::DoAddMetaphoneSuggestions() {
  Ask([&] { FDictionary->PopulateMetaphoneSuggestions(this, FWord); });
}

// The near-miss strategy

void TdxNearMissStrategy::CheckAddToSuggestions(const std::u16string& AWord) {
  if (!CanAddToSuggestions(AWord)) return;
  // Every near miss gets distance 2, so after SortByDistance these words stand in the order in
  // which the steps found them.
  AddSuggestion(IsCaseSensitive() ? AWord : WidePatternCase(FOriginalWord, AWord), 2);
}

// The order of the steps matters twice: it ranks words of equal distance, and it decides what has
// been found when time runs out.
void TdxNearMissStrategy::DoAddSuggestions() {
  TdxSpellCheckerSuggestionBuilder::DoAddSuggestions();
  InterchangeTwoLetters();
  LongInterchangeTwoLetters();
  CheckDeleteLetter();
  CheckInsertLetter();
  CheckMoveChar();
  CheckChangeOneLetter();
  CheckDoubleTwoChars();
  CheckInsertSpace();
}

void TdxNearMissStrategy::InterchangeTwoLetters() {
  for (size_t i = 0; i + 1 < FWord.size(); ++i) {
    // Swapping equal neighbours would give the word itself. "teh" yields "eth" and "the".
    if (FWord[i] == FWord[i + 1]) continue;
    std::u16string candidate = FWord;
    std::swap(candidate[i], candidate[i + 1]);
    CheckAddToSuggestions(candidate);
  }
}

void TdxNearMissStrategy::LongInterchangeTwoLetters() {
  for (size_t i = 0; i < FWord.size(); ++i)
    for (size_t j = i + 2; j < FWord.size(); ++j) {
      std::u16string candidate = FWord;
      std::swap(candidate[i], candidate[j]);
      CheckAddToSuggestions(candidate);
    }
}

// A run of equal letters is tried once.
void TdxNearMissStrategy::CheckDeleteLetter() {
  if (FWord.size() < 2) return;
  // The index is signed because it ends at -1. "hello" yields "hell", "helo", "hllo" and "ello";
  // the second "l" is passed over.
  for (ptrdiff_t k = static_cast<ptrdiff_t>(FWord.size()) - 1; k >= 0;) {
    const char16_t deleted = FWord[k];
    CheckAddToSuggestions(std::u16string(FWord).erase(static_cast<size_t>(k), 1));
    for (--k; k >= 0 && FWord[k] == deleted;) --k;
  }
}

// Inserting a letter before or after an equal one is the same candidate.
void TdxNearMissStrategy::CheckInsertLetter() {
  for (char16_t letter : FAlphabet)
    for (size_t p = 0; p <= FWord.size(); ++p) {
      while (p < FWord.size() && FWord[p] == letter) ++p;
      // For "l" in "hello" p takes 0, 1, 4 and 5, giving "lhello", "hlello", "helllo" and
      // "hellol". At p equal to the size the letter is appended.
      CheckAddToSuggestions(std::u16string(FWord).insert(p, 1, letter));
      if (IsTimeOut()) return;
    }
}

// Moves of two to ten places; a move of one place is an interchange.
void TdxNearMissStrategy::CheckMoveChar() {
  const size_t n = FWord.size();
  if (n < 2) return;
  constexpr int MaxMove = 10;
  for (size_t start = 1; start < n; ++start) {
    std::u16string candidate = FWord;
    for (size_t position = start, moved = 0; position + 1 < n && moved < MaxMove; ++position) {
      std::swap(candidate[position], candidate[position + 1]);
      // The candidate is not reset between swaps, so one letter travels on and each stop from the
      // second place is tried. "abcd" yields "acdb" here and "cabd" in the loop below.
      if (++moved >= 2) CheckAddToSuggestions(candidate);
    }
  }
  // Testing before the decrement keeps the unsigned index from wrapping below 0.
  for (size_t start = n - 1; start-- > 0;) {
    std::u16string candidate = FWord;
    for (size_t position = start, moved = 0; position > 0 && moved < MaxMove; --position) {
      std::swap(candidate[position], candidate[position - 1]);
      if (++moved >= 2) CheckAddToSuggestions(candidate);
    }
  }
}

void TdxNearMissStrategy::CheckChangeOneLetter() {
  for (size_t p = 0; p < FWord.size(); ++p)
    for (char16_t letter : FAlphabet) {
      if (letter == FWord[p]) continue;
      std::u16string candidate = FWord;
      candidate[p] = letter;
      CheckAddToSuggestions(candidate);
      if (IsTimeOut()) return;
    }
}

void TdxNearMissStrategy::CheckDoubleTwoChars() {
  // Words under four letters have no doubled pair. "vacacation" matches at 1 ("acac") and at 2
  // ("caca"), both giving "vacation"; RemoveDuplicates is what drops such copies.
  for (size_t i = 0; i + 3 < FWord.size(); ++i)
    if (FWord[i] == FWord[i + 2] && FWord[i + 1] == FWord[i + 3])
      CheckAddToSuggestions(std::u16string(FWord).erase(i, 2));
}

void TdxNearMissStrategy::CheckInsertSpace() {
  // k runs from size - 1 down to 1, so neither part is empty. "alot" is split as "alo t", "al ot"
  // and "a lot", and a split counts only when both parts are known words.
  for (size_t k = FWord.size(); k-- > 1;) {
    const std::u16string first = FWord.substr(0, k);
    const std::u16string rest = FWord.substr(k);
    if (CanAddToSuggestions(first) && CanAddToSuggestions(rest)) AddSuggestion(first + u" " + rest, 2);
  }
}
