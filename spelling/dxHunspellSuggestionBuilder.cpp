/*
 * Builds the suggestion list for a misspelled word from a loaded Hunspell dictionary.
 * DoAddSuggestions takes the spell checker's lock, converts and cleans the word and hands it to
 * Suggest, which tries near-miss edits for the word's case pattern, falls back on an n-gram search
 * over the stems, then treats dashed words and finally fixes case, dots and output spelling. Edit
 * strategies read the form under test from FWord and the compound mode from FCheckCompound, so
 * both must be set before they run. Apart from the few methods that test FAffixManager themselves,
 * the code relies on DoAddSuggestions having returned early when it is null.
 */
#include "spelling/dxHunspellSuggestionBuilder.h"

#include "spelling/dxHunspellDictionary.h"

#include <algorithm>
#include <mutex>

namespace {

// The dictionary rejects words of MaxWordLength (100) characters or more, so 99 is the longest
// replacement candidate worth checking.
constexpr size_t MaxSuggestionLength = 99;
constexpr int32_t StemSlotCount = 100;
constexpr int32_t GuessSlotCount = 200;
// Upper limit handed to ExpandWordStem, so a stem with many affixes cannot crowd the guess table
// or take unbounded time.
constexpr int32_t FormsPerStem = 100;
constexpr char16_t SharpS = u'\u00DF';

bool HasSpace(std::u16string_view AText) { return AText.find(u' ') != std::u16string_view::npos; }

// Empty slots get falling scores, 0, -100, -200 and so on, down to -9900 for 100 slots. LowestSlot
// therefore picks the last slot first, and a candidate with a positive score fills every empty
// slot before it pushes out a real one.
template <class TSlot>
std::vector<TSlot> EmptySlots(int32_t ACount) {
  std::vector<TSlot> slots(static_cast<size_t>(ACount));
  for (int32_t i = 0; i < ACount; ++i) slots[static_cast<size_t>(i)].Score = -100 * i;
  return slots;
}

// The first of the slots with the lowest score.
template <class TSlot>
size_t LowestSlot(const std::vector<TSlot>& ASlots) {
  return static_cast<size_t>(std::min_element(ASlots.begin(), ASlots.end(),
                                              [](const TSlot& A, const TSlot& B) { return A.Score < B.Score; }) -
                             ASlots.begin());
}

// Best score first; the stable sort keeps slots with equal scores in their table order, so the
// result is repeatable.
template <class TSlot>
void SortByScore(std::vector<TSlot>& ASlots) {
  std::stable_sort(ASlots.begin(), ASlots.end(), [](const TSlot& A, const TSlot& B) { return A.Score > B.Score; });
}

}  // namespace

TdxHunspellSuggestionBuilder::TdxHunspellSuggestionBuilder(TdxHunspellDictionary* ADictionary)
    : TdxNearMissStrategy(ADictionary),
      FHunspellDictionary(ADictionary),
      FAffixManager(ADictionary->AffixManager()) {
  // A negative count from the grammar means no value was given and leaves the default of
  // FMaxNgramSuggestionCount in place; 0 is a real setting and turns the n-gram search off in
  // Suggest.
  if (FAffixManager && FAffixManager->MaxNgramSuggestionCount() >= 0)
    FMaxNgramSuggestionCount = FAffixManager->MaxNgramSuggestionCount();
}

// Case

std::u16string TdxHunspellSuggestionBuilder::Lower(std::u16string_view AText) const {
  return TdxCharacter::LowerCase(AText, FDictionary->Language());
}

std::u16string TdxHunspellSuggestionBuilder::Capitalized(std::u16string_view AText) const {
  return WideUpCaseFirst(Lower(AText), FDictionary->Language());
}

// Letter by letter, so that a sharp s stays one letter unless CHECKSHARPS asks for "SS".
std::u16string TdxHunspellSuggestionBuilder::UpperKeepingSharpS(std::u16string_view AText) const {
  // The result can be longer than the input: under CHECKSHARPS the six letters of "straße" become
  // the seven of "STRASSE".
  std::u16string result;
  for (char16_t character : AText) {
    if (character == SharpS && FAffixManager->CheckSharps())
      result.append(u"SS");
    else
      result.push_back(TdxCharacter::ToUpper(character, FDictionary->Language()));
  }
  return result;
}

// The n-gram search lower-cases every stem; one mapping per character is kept.
char16_t TdxHunspellSuggestionBuilder::LowerChar(char16_t AChar) {
  // The table has one entry for each UTF-16 code unit, so indexing by AChar cannot go out of
  // range. An entry of 0 means not computed yet; character 0 maps to itself and needs no separate
  // mark.
  if (FLowerCache.empty()) FLowerCache.assign(65536, 0);
  char16_t& lower = FLowerCache[AChar];
  if (lower == 0) lower = AChar == 0 ? 0 : TdxCharacter::ToLower(AChar, FDictionary->Language());
  return lower;
}

// Maps one character to one character, so the target keeps the length and positions of the source.
// The scoring methods compare by index and depend on that.
void TdxHunspellSuggestionBuilder::LowerInto(std::u16string_view AText, std::u16string& ATarget) {
  ATarget.resize(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) ATarget[i] = LowerChar(AText[i]);
}

// The builder's questions

std::u16string TdxHunspellSuggestionBuilder::PrepareWord(const std::u16string& AWord) const {
  if (!FAffixManager) return AWord;
  std::u16string converted;
  // The view refers to either converted or AWord, so converted has to be declared outside this
  // expression and live until the cleaned text has been copied.
  const std::u16string_view word = FHunspellDictionary->ConvertInput(AWord, converted) ? converted : AWord;
  return std::u16string(FHunspellDictionary->CleanWord(word).Text);
}

// The duplicate test comes first because it spares the far dearer dictionary lookup.
// FCheckCompound, set by DoNearMissStrategy, decides whether the candidate is tested as a plain
// word or as a compound.
bool TdxHunspellSuggestionBuilder::CanAddToSuggestions(const std::u16string& AWord) {
  return !FSuggestions->Contains(AWord) && CheckWord(AWord, FCheckCompound) != 0;
}

// The dictionary's full judgement on a word, with the extra findings thrown away. CheckWord below
// is narrower: it tries no other case and also refuses words marked as not to be suggested.
bool TdxHunspellSuggestionBuilder::Spell(std::u16string_view AWord) {
  TdxHunspellInfo info;
  return FHunspellDictionary->Spell(AWord, info);
}

// Returns 0 when the form may not be suggested, 1 for a plain word, and 2 or 3 for one that counts
// as a compound, 3 meaning it was found without the suffix steps. The callers here only
// distinguish zero from non-zero. The order is direct stem, prefix, suffix, then the double affix
// forms, and the first hit ends the search.
int32_t TdxHunspellSuggestionBuilder::CheckWord(std::u16string_view AWord, bool ACompoundMode) {
  if (!FAffixManager) return 0;
  FAffixManager->ResetWorkBudget();
  std::u16string storage;
  const std::u16string_view text = FHunspellDictionary->LookupText(AWord, storage);
  // In compound mode nothing but the compound check counts; a simple word that is no compound
  // gives 0 here.
  if (ACompoundMode)
    return FAffixManager->GetIsCompoundWordsAvailable() && FAffixManager->CompoundCheck(text, true) ? 3 : 0;
  const TdxHunspellWordStem* stem = FAffixManager->Lookup(text);
  // A forbidden or no-suggest mark on the first stem found rejects the form at once, before its
  // homonyms or any affix analysis could accept it.
  if (stem && (stem->GetForbidden() || stem->GetNoSuggest())) return 0;
  // These stems are not words on their own in this spelling, but a homonym may be, so the chain is
  // walked until one fits. If none does, stem becomes null and the affix checks get their turn.
  while (stem && (stem->GetNeedAffix() || stem->GetUpcaseOnly() || stem->GetInCompoundOnly()))
    stem = stem->NextHomonym();
  const TdxAffix* suffix = nullptr;
  const TdxAffix* prefix = nullptr;
  if (!stem) stem = FAffixManager->ProcessPrefixCheck(text, 0, TdxCompoundWordPart::cwpNone, prefix, suffix);
  const bool withoutSuffix = stem != nullptr;
  if (!stem) stem = FAffixManager->ProcessSuffixCheck(text, TdxCompoundWordPart::cwpNone, 0, 0, suffix, nullptr, false);
  // Two suffixes, or a prefix together with suffixes, are tried only when the grammar has the
  // flags for them, since these are the widest searches.
  if (!stem && FAffixManager->HasCompatibleFlags()) {
    stem = FAffixManager->ProcessTwoSuffixCheck(text, 0, suffix, nullptr, false);
    if (!stem) stem = FAffixManager->ProcessPrefixWithSuffixesCheck(text, TdxCompoundWordPart::cwpNone, 0);
  }
  // Tested again because the stem may now come from an affix check, which the tests above have not
  // seen.
  if (!stem || stem->GetUpcaseOnly() || stem->GetForbidden() || stem->GetNoSuggest() || stem->GetInCompoundOnly())
    return 0;
  if (stem->GetCompound()) return withoutSuffix ? 3 : 2;
  return 1;
}

// The lookups share the dictionary with the judgements of other threads.
void TdxHunspellSuggestionBuilder::DoAddSuggestions() {
  if (!FAffixManager) return;
  std::unique_lock<std::recursive_mutex> lock;
  // The lock is held until the method returns, so the whole search runs under it. Without a spell
  // checker there is no lock to take.
  if (FDictionary->SpellChecker()) lock = std::unique_lock(FDictionary->SpellChecker()->CheckingLock());
  std::u16string converted;
  const std::u16string_view word =
      FHunspellDictionary->ConvertInput(FOriginalWord, converted) ? converted : std::u16string_view(FOriginalWord);
  const TdxHunspellDictionary::TCleanWord clean = FHunspellDictionary->CleanWord(word);
  FAbbreviationCount = clean.AbbreviationCount;
  FCapitalizationType = clean.CapitalizationType;
  Suggest(std::u16string(clean.Text));
}

template <class TChange>
void TdxHunspellSuggestionBuilder::ChangeOwnSuggestions(TChange AChange) {
  for (int32_t i = 0; i < FSuggestions->Count(); ++i) {
    TdxSpellCheckerSuggestion& item = FSuggestions->Items(i);
    if (item.Dictionary() == FDictionary) item.SetWord(AChange(item.Word()));
  }
}

// Finishing touches apply to this dictionary's suggestions only: the list also
// holds those of the dictionaries asked before.
void TdxHunspellSuggestionBuilder::Suggest(const std::u16string& AWord) {
  // An empty word has nothing to edit, and one of 100 characters or more is beyond what the
  // dictionary accepts.
  if (AWord.empty() || AWord.size() >= TdxHunspellDictionary::MaxWordLength) return;
  // Both flags are results of the steps below and must start false for each word; CheckDashedWord
  // calls this method again for a piece and therefore saves them first.
  FCapitalizeAtEnd = false;
  FCompoundOnly = false;
  SuggestNearMisses(AWord);
  // The n-gram search goes through all stems, so it is a last resort: it runs when the list is
  // still empty or, outside lite mode, when FCompoundOnly was set by a second near-miss pass.
  if (FMaxNgramSuggestionCount != 0 &&
      (FSuggestions->Count() == 0 || (!FHunspellDictionary->SuggestionsLiteMode() && FCompoundOnly)))
    GenerateNgramSuggestions(AWord);
  CheckDashedWord(AWord);
  // Case comes before the dots, and both come before RemoveBadSuggestions, which has to judge the
  // words as they will be offered.
  if (FCapitalizeAtEnd)
    ChangeOwnSuggestions(
        [this](const std::u16string& AText) { return WideUpCaseFirst(AText, FDictionary->Language()); });
  if (FAbbreviationCount > 0 && FAffixManager->SuggestionsWithDots())
    ChangeOwnSuggestions([this](const std::u16string& AText) {
      return AText + std::u16string(static_cast<size_t>(FAbbreviationCount), u'.');
    });
  RemoveBadSuggestions();
  // Output conversion goes last, since the lookups in RemoveBadSuggestions need the dictionary's
  // own spelling rather than the converted one.
  ConvertOutput();
}

void TdxHunspellSuggestionBuilder::SuggestNearMisses(const std::u16string& AWord) {
  using enum TdxCapitalizationType;
  switch (FCapitalizationType) {
    case ctLower: DoNearMissStrategy(AWord); break;
    case ctCapitalized:
      // The lower-case pass finds suggestions that start with a small letter; the flag makes
      // Suggest restore the capital after all searches are done.
      FCapitalizeAtEnd = true;
      DoNearMissStrategy(AWord);
      DoNearMissStrategy(Lower(AWord));
      break;
    case ctUpper: {
      const std::u16string lower = Lower(AWord);
      DoNearMissStrategy(lower);
      // A word that must keep its case is valid in lower case though not in capitals, so it goes
      // to the front. It is upper-cased with the others below, and RemoveBadSuggestions can turn
      // it back to lower case when the dictionary rejects the capitals.
      if (FAffixManager->KeepCase() != 0 && Spell(lower)) FSuggestions->Insert(0, lower, 2, FDictionary);
      DoNearMissStrategy(Capitalized(AWord));
      ChangeOwnSuggestions([this](const std::u16string& AText) { return UpperKeepingSharpS(AText); });
      break;
    }
    case ctMixedCapitalized:
    case ctMixed: SuggestMixedCase(AWord); break;
  }
}

void TdxHunspellSuggestionBuilder::SuggestMixedCase(const std::u16string& AWord) {
  const bool capitalized = FCapitalizationType == TdxCapitalizationType::ctMixedCapitalized;
  FCapitalizeAtEnd = capitalized;
  DoNearMissStrategy(AWord);
  const size_t dot = AWord.find(u'.');
  // A missing blank after a full stop: "end.Start" gives "end. Start" at the head of the list. The
  // dot must not be the first character, and the text after it must be a capitalized word.
  if (dot != std::u16string::npos && dot > 0 &&
      GetWordCapitalizationType(AWord.data() + dot + 1, static_cast<int32_t>(AWord.size() - dot - 1),
                                FDictionary->Language()) == TdxCapitalizationType::ctCapitalized)
    FSuggestions->Insert(0, AWord.substr(0, dot + 1) + u" " + AWord.substr(dot + 1), 2, FDictionary);
  if (capitalized) {
    std::u16string uncapitalized = AWord;
    uncapitalized[0] = TdxCharacter::ToLower(uncapitalized[0], FDictionary->Language());
    DoNearMissStrategy(uncapitalized);
  }
  const std::u16string lower = Lower(AWord);
  if (Spell(lower)) FSuggestions->Insert(0, lower, 2, FDictionary);
  const int32_t afterLower = FSuggestions->Count();
  DoNearMissStrategy(lower);
  if (capitalized) {
    const std::u16string capitalizedForm = Capitalized(AWord);
    if (Spell(capitalizedForm)) FSuggestions->Insert(0, capitalizedForm, 2, FDictionary);
    DoNearMissStrategy(capitalizedForm);
  }
  if (afterLower < FSuggestions->Count()) MakeSecondWordCapitalized(afterLower, AWord);
}

// Gives back the capital that the lower-case search lost in a split word. For "thisThing" the
// search can propose "this thing"; the word does not end with "thing", so the result is "this
// Thing". Had the word been "THISthing", the ending would match and the text would stay. Text
// without a blank, or with nothing after it, is left alone.
void TdxHunspellSuggestionBuilder::MakeSecondWordCapitalized(int32_t AIndex, std::u16string_view AWord) {
  TdxSpellCheckerSuggestion& item = FSuggestions->Items(AIndex);
  std::u16string text = item.Word();
  const size_t space = text.find(u' ');
  if (space == std::u16string::npos || space + 1 >= text.size() || AWord.ends_with(text.substr(space + 1))) return;
  text[space + 1] = TdxCharacter::ToUpper(text[space + 1], FDictionary->Language());
  item.SetWord(text);
}

// Cheap strategies first; the costly edits and, when those found nothing, a
// second round that accepts compounds.
void TdxHunspellSuggestionBuilder::DoNearMissStrategy(const std::u16string& AForm) {
  // The strategies take their word from FWord, so the form is put there for the run and the former
  // value restored at the end; callers run this several times with different forms.
  const std::u16string saved = FWord;
  FWord = AForm;
  bool secondPass = false;
  for (int32_t pass = 0; pass < 2; ++pass) {
    FCheckCompound = pass == 1;
    CheckCapitalize();
    ReplaceTableSuggestion();
    CheckCharMapping();
    InterchangeTwoLetters();
    DoubleInterchangeTwoLetters();
    LongInterchangeTwoLetters();
    CheckBadKey();
    // Decided before the costly edits: the compound pass depends on the cheap strategies alone and
    // takes place even if the edits below find something. The count covers the whole list, so
    // suggestions from an earlier form or another dictionary also prevent it.
    const bool another = pass == 0 && FSuggestions->Count() == 0;
    CheckDeleteLetter();
    CheckInsertLetter();
    CheckMoveChar();
    CheckChangeOneLetter();
    CheckDoubleTwoChars();
    CheckTwoWords();
    if (!another) break;
    secondPass = true;
  }
  // Tells Suggest that the cheap strategies had found nothing, which lets the n-gram search add to
  // a list that is no longer empty.
  if (secondPass && FSuggestions->Count() > 0) FCompoundOnly = true;
  FWord = saved;
  FCheckCompound = false;
}

// The strategies

void TdxHunspellSuggestionBuilder::CheckCapitalize() {
  CheckAddToSuggestions(TdxCharacter::UpperCase(FWord, FDictionary->Language()));
}

void TdxHunspellSuggestionBuilder::ReplaceTableSuggestion() {
  if (FWord.size() < 2) return;
  for (const TdxReplaceTableItem& entry : FAffixManager->ReplaceTable().Items()) {
    if (entry.Text.empty()) continue;
    // The search resumes one character further on, so overlapping occurrences are each replaced,
    // one at a time.
    for (size_t found = FWord.find(entry.Text); found != std::u16string::npos;
         found = FWord.find(entry.Text, found + 1)) {
      std::u16string candidate = FWord.substr(0, found);
      candidate.append(entry.Replacement).append(FWord.substr(found + entry.Text.size()));
      // Every occurrence of this entry gives a candidate of the same length, so the rest would be
      // too long as well.
      if (candidate.size() > MaxSuggestionLength) break;
      CheckAddToSuggestions(candidate);
      const size_t space = candidate.find(u' ');
      // A replacement may split the word. With "alot" and the entry "alot" to "a lot", the first
      // part "a" must be a word, then "lot" is offered by itself; if it was accepted, its new item
      // at the old end of the list is rewritten to "a lot".
      if (space == std::u16string::npos || CheckWord(candidate.substr(0, space), false) == 0) continue;
      const int32_t count = FSuggestions->Count();
      CheckAddToSuggestions(candidate.substr(space + 1));
      if (FSuggestions->Count() > count) FSuggestions->Items(count).SetWord(candidate);
    }
  }
}

void TdxHunspellSuggestionBuilder::CheckCharMapping() {
  if (FWord.size() < 2 || FAffixManager->MapTable().Empty()) return;
  std::u16string candidate = FWord;
  // The number of combinations multiplies with each mapped letter, so complete candidates are
  // counted and the search stops at this limit.
  int32_t budget = MaxCharMappingCandidates;
  MapCharacters(candidate, 0, budget);
}

// Depth-first from the left: every character of a MAP set takes each member of it.
void TdxHunspellSuggestionBuilder::MapCharacters(std::u16string& ACandidate, size_t APosition, int32_t& ABudget) {
  // A full-length candidate uses up budget whether or not it is accepted, so a run of rejected
  // ones ends too. With the set "uü", the word "bu" yields "bu" and "bü".
  if (APosition == ACandidate.size()) {
    CheckAddToSuggestions(ACandidate);
    --ABudget;
    return;
  }
  const char16_t original = FWord[APosition];
  bool mapped = false;
  for (const std::u16string& set : FAffixManager->MapTable().Items()) {
    if (set.find(original) == std::u16string::npos) continue;
    mapped = true;
    for (char16_t member : set) {
      if (ABudget <= 0 || IsTimeOut()) break;
      ACandidate[APosition] = member;
      MapCharacters(ACandidate, APosition + 1, ABudget);
    }
  }
  // The candidate is shared by the whole recursion, so the letter must be put back before the
  // caller tries its next member. Letters in no set are passed over unchanged.
  ACandidate[APosition] = original;
  if (!mapped && ABudget > 0 && !IsTimeOut()) MapCharacters(ACandidate, APosition + 1, ABudget);
}

// Two swaps at once, for short words only. Four letters: "htsi" becomes "this". Five letters:
// "ohues" becomes "house" by swapping the first and last pairs, and "huoes" becomes "house" by
// swapping the second and last pairs.
void TdxHunspellSuggestionBuilder::DoubleInterchangeTwoLetters() {
  const size_t length = FWord.size();
  if (length != 4 && length != 5) return;
  std::u16string candidate = FWord;
  std::swap(candidate[0], candidate[1]);
  std::swap(candidate[length - 2], candidate[length - 1]);
  CheckAddToSuggestions(candidate);
  if (length != 5) return;
  candidate = FWord;
  std::swap(candidate[1], candidate[2]);
  std::swap(candidate[3], candidate[4]);
  CheckAddToSuggestions(candidate);
}

// The letter in upper case, and its neighbours on the keyboard rows of KEY.
void TdxHunspellSuggestionBuilder::CheckBadKey() {
  const std::u16string& keys = FAffixManager->KeyboardString();
  for (size_t i = 0; i < FWord.size(); ++i) {
    std::u16string candidate = FWord;
    const char16_t character = FWord[i];
    const char16_t upper = TdxCharacter::ToUpper(character, FDictionary->Language());
    if (upper != character) {
      candidate[i] = upper;
      CheckAddToSuggestions(candidate);
    }
    for (size_t found = keys.find(character); found != std::u16string::npos; found = keys.find(character, found + 1)) {
      // The bar separates keyboard rows, so keys at the end of one row and the start of the next
      // do not count as neighbours. With "op|as", the p has only the o beside it.
      if (found > 0 && keys[found - 1] != u'|') {
        candidate[i] = keys[found - 1];
        CheckAddToSuggestions(candidate);
      }
      if (found + 1 < keys.size() && keys[found + 1] != u'|') {
        candidate[i] = keys[found + 1];
        CheckAddToSuggestions(candidate);
      }
    }
  }
}

void TdxHunspellSuggestionBuilder::CheckTwoWords() {
  if (FWord.size() < 3) return;
  const std::u16string& tryChars = FAffixManager->TryChars();
  // The dashed form is offered only if the grammar's TRY characters contain an "a" or a dash, and
  // further down only when both halves have more than one letter.
  const bool withDash = tryChars.find(u'a') != std::u16string::npos || tryChars.find(u'-') != std::u16string::npos;
  for (size_t split = 1; split < FWord.size(); ++split) {
    const std::u16string first = FWord.substr(0, split);
    const std::u16string second = FWord.substr(split);
    if (CheckWord(first, FCheckCompound) == 0 || CheckWord(second, FCheckCompound) == 0) continue;
    // Added directly, because both halves have been checked and the usual path would look the pair
    // up as a single word.
    AddUnlessPresent(first + u" " + second);
    if (withDash && first.size() > 1 && second.size() > 1) AddUnlessPresent(first + u"-" + second);
  }
}

void TdxHunspellSuggestionBuilder::AddUnlessPresent(const std::u16string& AWord) {
  if (!FSuggestions->Contains(AWord)) AddSuggestion(AWord, 2);
}

// N-gram suggestions

void TdxHunspellSuggestionBuilder::GenerateNgramSuggestions(const std::u16string& AWord) {
  using enum TdxCapitalizationType;
  // The scoring lowers only the text it compares against, so the searched word itself has to be in
  // lower case here.
  switch (FCapitalizationType) {
    case ctLower: NgramSuggestion(AWord); break;
    case ctCapitalized:
    case ctMixedCapitalized:
      FCapitalizeAtEnd = true;
      NgramSuggestion(Lower(AWord));
      break;
    case ctMixed: NgramSuggestion(Lower(AWord)); break;
    case ctUpper: {
      const int32_t first = FSuggestions->Count();
      NgramSuggestion(Lower(AWord));
      if (FSuggestions->Count() > first)
        FSuggestions->Items(first).SetWord(UpperKeepingSharpS(FSuggestions->Items(first).Word()));
      break;
    }
  }
}

void TdxHunspellSuggestionBuilder::NgramSuggestion(const std::u16string& AWord) {
  FCheckCompound = false;
  std::u16string word = AWord;
  // Under COMPLEXPREFIXES the dictionary keeps its texts reversed, so the word is reversed to
  // match, and the methods that add suggestions turn their texts round again.
  if (FAffixManager->GetComplexPrefixes()) std::reverse(word.begin(), word.end());
  std::vector<TScoredStem> stems = EmptySlots<TScoredStem>(StemSlotCount);
  std::vector<TScoredStem> phones = EmptySlots<TScoredStem>(StemSlotCount);
  CalculateScores(word, stems, phones);
  std::vector<TScoredGuess> guesses = GenerateNgramGuessTables(word, stems);
  AddNgramSuggestions(word, guesses);
  if (FAffixManager->PhoneTable().Count() > 0) AddPhoneticSuggestions(word, phones);
}

// Every stem that may be suggested, against the word; the best hundred stay.
void TdxHunspellSuggestionBuilder::CalculateScores(std::u16string_view AWord, std::vector<TScoredStem>& AStems,
                                                   std::vector<TScoredStem>& APhones) {
  const TdxPhoneTable& phoneTable = FAffixManager->PhoneTable();
  const bool phonetic = phoneTable.Count() > 0;
  const std::u16string wordCode =
      phonetic ? phoneTable.Phonetic(TdxCharacter::UpperCase(AWord, FDictionary->Language())) : std::u16string();
  size_t lowestStem = LowestSlot(AStems);
  size_t lowestPhone = LowestSlot(APhones);
  const TdxHunspellWordStemManager& stems = FAffixManager->WordStemManager();
  int32_t index = 0;
  for (const TdxHunspellWordStem* stem = stems.GetFirstItem(index); stem; stem = stems.GetNextItem(index, stem)) {
    // Stems that could not be suggested are dropped before scoring, so they do not take slots from
    // usable ones.
    if (stem->GetForbidden() || stem->GetNoSuggest() || stem->GetUpcaseOnly() || stem->GetInCompoundOnly()) continue;
    int32_t score = Ngram(AWord, stem->Text(), 3, TNgramMismatch::LongerIsWorse) +
                    LeftCommonSubStringLength(AWord, stem->Text());
    // A stem may carry a second text for comparison; the better of the two scores counts.
    const std::u16string_view phoneticText = stem->PhoneticText();
    if (!phoneticText.empty())
      score = std::max(score, Ngram(AWord, phoneticText, 3, TNgramMismatch::LongerIsWorse) +
                                  LeftCommonSubStringLength(AWord, phoneticText));
    if (score > 0 && score > AStems[lowestStem].Score) {
      AStems[lowestStem] = {score, stem};
      lowestStem = LowestSlot(AStems);
    }
    const int32_t lengthDifference = static_cast<int32_t>(AWord.size()) - stem->Length();
    // Coding a stem phonetically is expensive, so it is done only for stems that already resemble
    // the word and differ from it by at most three letters in length.
    if (!phonetic || score <= 2 || std::abs(lengthDifference) > 3) continue;
    const std::u16string stemCode = phoneTable.Phonetic(TdxCharacter::UpperCase(stem->Text(), FDictionary->Language()));
    // Both codes come from upper-cased text, so the comparison is made without lower-casing.
    const int32_t phoneScore = 2 * Ngram(wordCode, stemCode, 3, TNgramMismatch::LongerIsWorse, false);
    if (phoneScore > 0 && phoneScore > APhones[lowestPhone].Score) {
      APhones[lowestPhone] = {phoneScore, stem};
      lowestPhone = LowestSlot(APhones);
    }
  }
}

std::vector<TdxHunspellSuggestionBuilder::TScoredGuess> TdxHunspellSuggestionBuilder::GenerateNgramGuessTables(
    std::u16string_view AWord, const std::vector<TScoredStem>& AStems) {
  const int32_t length = static_cast<int32_t>(AWord.size());
  std::u16string starred(AWord);
  int32_t sum = 0;
  for (size_t offset = 1; offset <= 3; ++offset) {
    for (size_t k = offset; k < starred.size(); k += 4) starred[k] = u'*';
    sum += Ngram(AWord, starred, length, TNgramMismatch::AnyMismatch);
  }
  // The bar for a guess is derived from how well the word scores against copies of itself with
  // letters starred out: a form has to score above the average of the three, less one.
  const int32_t threshold = sum / 3 - 1;
  std::vector<TScoredGuess> guesses = EmptySlots<TScoredGuess>(GuessSlotCount);
  size_t lowest = LowestSlot(guesses);
  std::vector<TdxGuessWord> forms;
  for (const TScoredStem& slot : AStems) {
    if (IsTimeOut()) break;
    if (!slot.Stem) continue;
    forms.clear();
    // The stems were ranked by their bare text; now their affixed forms are scored, with n-grams
    // up to the full length of the word.
    FAffixManager->ExpandWordStem(forms, FormsPerStem, slot.Stem->PhoneticText(), AWord, *slot.Stem);
    for (TdxGuessWord& form : forms) {
      const int32_t score =
          Ngram(AWord, form.Word, length, TNgramMismatch::AnyMismatch) + LeftCommonSubStringLength(AWord, form.Word);
      if (score <= threshold || score <= guesses[lowest].Score) continue;
      guesses[lowest] = {score, std::move(form)};
      lowest = LowestSlot(guesses);
    }
  }
  return guesses;
}

void TdxHunspellSuggestionBuilder::AddNgramSuggestions(std::u16string_view AWord, std::vector<TScoredGuess>& AGuesses) {
  SortByScore(AGuesses);
  const int32_t length = static_cast<int32_t>(AWord.size());
  std::u16string lower;
  for (TScoredGuess& guess : AGuesses) {
    if (guess.Guess.Word.empty()) continue;
    LowerInto(guess.Guess.Word, lower);
    const int32_t common = Similarity().GetLongestCommonSubsequenceLength(AWord, lower);
    // The guess equals the word except for case, so no better one can come. The loop ends here,
    // and the guesses after it keep their first score.
    if (lower.size() == AWord.size() && common == length) {
      guess.Score += 2000;
      break;
    }
    bool swapped = false;
    const int32_t positions = CommonCharacterPositions(AWord, guess.Guess.Word, swapped);
    // For the word "teh" and the guess "the" this adds 4 for a common subsequence of 2, 0 for
    // length, 1 for the shared first letter, 0 as only one position agrees, and 1000 for the swap:
    // 1005 in all.
    guess.Score += 2 * common - std::abs(length - static_cast<int32_t>(lower.size())) +
                   LeftCommonSubStringLength(AWord, lower) + (common == positions ? 1 : 0) + (swapped ? 1000 : 0);
  }
  SortByScore(AGuesses);
  int32_t added = 0;
  bool onlyBest = false;
  for (const TScoredGuess& guess : AGuesses) {
    if (added >= FMaxNgramSuggestionCount) break;
    // The bonuses lift a guess past 1000. Once such a guess has been seen, weaker ones are
    // skipped, even if it is refused further down.
    if (guess.Guess.Word.empty() || (onlyBest && guess.Score <= 1000)) continue;
    onlyBest = onlyBest || guess.Score > 1000;
    // Word is the text that was scored; Orig, when present, is the one to offer in its place.
    std::u16string text = guess.Guess.Orig ? *guess.Guess.Orig : guess.Guess.Word;
    if (FAffixManager->GetComplexPrefixes()) std::reverse(text.begin(), text.end());
    if (!IsAcceptableGuess(text, guess.Guess)) continue;
    const int32_t distance = FHunspellDictionary->NgramDistance();
    if (distance != 0 && Similarity().GetDistance(FWord, text) > distance) continue;
    AddSuggestion(text, 2);
    ++added;
  }
}

// Not one that already holds a suggestion, and a word the dictionary may suggest.
bool TdxHunspellSuggestionBuilder::IsAcceptableGuess(const std::u16string& AText, const TdxGuessWord& AGuess) {
  // With "work" in the list, the guess "workshop" is refused because it contains it. An empty list
  // has nothing to compare with and takes the guess without a lookup.
  if (FSuggestions->Count() == 0) return true;
  const std::u16string& tested = AGuess.Orig ? *AGuess.Orig : AGuess.Word;
  for (int32_t i = 0; i < FSuggestions->Count(); ++i)
    if (tested.find(FSuggestions->Items(i).Word()) != std::u16string::npos) return false;
  return CheckWord(AText, false) != 0;
}

void TdxHunspellSuggestionBuilder::AddPhoneticSuggestions(std::u16string_view AWord, std::vector<TScoredStem>& APhones) {
  SortByScore(APhones);
  const int32_t length = static_cast<int32_t>(AWord.size());
  std::u16string lower;
  for (TScoredStem& slot : APhones) {
    if (!slot.Stem) continue;
    LowerInto(slot.Stem->Text(), lower);
    // Refines the phonetic score by spelling, so that among stems that sound alike the one written
    // most like the word comes first.
    slot.Score += 2 * Similarity().GetLongestCommonSubsequenceLength(AWord, lower) -
                  std::abs(length - slot.Stem->Length()) + LeftCommonSubStringLength(AWord, lower);
  }
  SortByScore(APhones);
  int32_t taken = 0;
  for (const TScoredStem& slot : APhones) {
    // At most two phonetic suggestions are added, whatever the n-gram limit.
    if (taken >= 2) break;
    if (!slot.Stem) continue;
    std::u16string text(slot.Stem->Text());
    if (FAffixManager->GetComplexPrefixes()) std::reverse(text.begin(), text.end());
    if (FSuggestions->Contains(text) || CheckWord(text, false) == 0) continue;
    CheckAddToSuggestions(text);
    ++taken;
  }
}

// Counts the pieces of AS1 of length 1 to AN that occur anywhere in AS2, less a penalty for
// length. "teh" against "the" scores 3 for its single letters and 0 for "te" and "eh". AS1 must
// already be in lower case when ALowerCase is set, and AS2 must not point into FScratch, which is
// overwritten.
int32_t TdxHunspellSuggestionBuilder::Ngram(std::u16string_view AS1, std::u16string_view AS2, int32_t AN,
                                            TNgramMismatch AMismatch, bool ALowerCase) {
  if (ALowerCase)
    LowerInto(AS2, FScratch);
  else
    FScratch.assign(AS2);
  const std::u16string_view s2 = FScratch;
  int32_t score = 0;
  for (int32_t k = 1; k <= AN && static_cast<size_t>(k) <= AS1.size(); ++k) {
    int32_t count = 0;
    for (size_t i = 0; i + static_cast<size_t>(k) <= AS1.size(); ++i)
      if (s2.find(AS1.substr(i, static_cast<size_t>(k))) != std::u16string_view::npos) ++count;
    score += count;
    // A matching longer piece would contain two matching pieces of the present length, so with one
    // or none left the longer ones can add nothing.
    if (count <= 1) break;
  }
  // Two characters of difference are free and each further one costs a point: five extra in AS2
  // cost 3. LongerIsWorse lets a shorter AS2 off, the other mode does not.
  const int32_t difference = static_cast<int32_t>(AS2.size()) - static_cast<int32_t>(AS1.size());
  const int32_t mismatch = AMismatch == TNgramMismatch::LongerIsWorse ? difference : std::abs(difference);
  return score - std::max(0, mismatch - 2);
}

int32_t TdxHunspellSuggestionBuilder::LeftCommonSubStringLength(std::u16string_view AS1, std::u16string_view AS2) {
  if (AS1.empty() || AS2.empty()) return 0;
  // With reversed texts the beginning of the word is at the end, and only that one letter is
  // compared.
  if (FAffixManager->GetComplexPrefixes()) return AS1.back() == AS2.back() ? 1 : 0;
  // Case is forgiven on the first letter of AS2 only: "hause" against "Haus" gives 4.
  if (AS1[0] != AS2[0] && AS1[0] != LowerChar(AS2[0])) return 0;
  size_t common = 1;
  while (common < AS1.size() && common < AS2.size() && AS1[common] == AS2[common]) ++common;
  return static_cast<int32_t>(common);
}

int32_t TdxHunspellSuggestionBuilder::CommonCharacterPositions(std::u16string_view AS1, std::u16string_view AS2,
                                                               bool& ASwap) {
  std::u16string s2(AS2);
  if (FAffixManager->GetComplexPrefixes()) {
    if (!s2.empty()) s2.back() = LowerChar(s2.back());
  } else {
    LowerInto(AS2, s2);
  }
  int32_t equal = 0;
  int32_t differences = 0;
  size_t differing[2] = {0, 0};
  const size_t length = std::min(AS1.size(), s2.size());
  for (size_t i = 0; i < length; ++i) {
    if (AS1[i] == s2[i]) {
      ++equal;
      continue;
    }
    // Only the first two differing positions are kept, but all are counted, so a third one rules
    // out a swap.
    if (differences < 2) differing[differences] = i;
    ++differences;
  }
  ASwap = differences == 2 && AS1.size() == s2.size() && AS1[differing[0]] == s2[differing[1]] &&
          AS1[differing[1]] == s2[differing[0]];
  return equal;
}

// Dashed words: suggestions for the first misspelled piece, put back between the others.
void TdxHunspellSuggestionBuilder::CheckDashedWord(const std::u16string& AWord) {
  if (AWord.find(u'-') == std::u16string::npos) return;
  // If a suggestion with a dash is present, the word as a whole has been dealt with.
  for (int32_t i = 0; i < FSuggestions->Count(); ++i)
    if (FSuggestions->Items(i).Word().find(u'-') != std::u16string::npos) return;
  for (size_t start = 0;;) {
    const size_t dash = AWord.find(u'-', start);
    const std::u16string piece = AWord.substr(start, dash == std::u16string::npos ? std::u16string::npos : dash - start);
    // Only the first rejected piece is worked on. In "well-knwon" the piece "well" passes, "knwon"
    // yields "known", and the text before it is put back to give "well-known".
    if (!Spell(piece)) {
      TdxSpellCheckerSuggestionList pieceSuggestions;
      TdxSpellCheckerSuggestionList* list = FSuggestions;
      const bool capitalizeAtEnd = FCapitalizeAtEnd;
      const bool compoundOnly = FCompoundOnly;
      const int32_t abbreviationCount = FAbbreviationCount;
      // Suggest writes to whatever list FSuggestions points at, so the piece gets a temporary one
      // and the pointer is restored before pieceSuggestions goes out of scope. A piece contains no
      // dash, so the nested call goes no deeper.
      FSuggestions = &pieceSuggestions;
      FAbbreviationCount = 0;  // the dots go once at the end of the whole word, not after the piece
      Suggest(piece);
      FSuggestions = list;
      FCapitalizeAtEnd = capitalizeAtEnd;
      FCompoundOnly = compoundOnly;
      FAbbreviationCount = abbreviationCount;
      const std::u16string rest = dash == std::u16string::npos ? std::u16string() : AWord.substr(dash);
      // Inserting at i puts the rebuilt words at the head of the list in their own order.
      for (int32_t i = 0; i < pieceSuggestions.Count(); ++i)
        FSuggestions->Insert(i, AWord.substr(0, start) + pieceSuggestions.Items(i).Word() + rest, 2, FDictionary);
      return;
    }
    if (dash == std::u16string::npos) return;
    start = dash + 1;
  }
}

// Suggestions that the dictionary itself would reject in this case are put in a
// case it accepts, or dropped.
void TdxHunspellSuggestionBuilder::RemoveBadSuggestions() {
  using enum TdxCapitalizationType;
  FSuggestions->RemoveDuplicates();
  // Without a keep-case or forbidden-word flag in the grammar the check is skipped, and it is
  // needed only for case patterns where suggestions were recased.
  if (FAffixManager->KeepCase() == 0 && FAffixManager->GetForbiddenWordFlag() == 0) return;
  if (FCapitalizationType != ctCapitalized && FCapitalizationType != ctUpper) return;
  // Runs backwards because Delete moves the items behind i, which have been handled by then.
  for (int32_t i = FSuggestions->Count() - 1; i >= 0; --i) {
    TdxSpellCheckerSuggestion& item = FSuggestions->Items(i);
    if (item.Dictionary() != FDictionary || HasSpace(item.Word()) || Spell(item.Word())) continue;
    const std::u16string lower = Lower(item.Word());
    const std::u16string capitalized = Capitalized(item.Word());
    if (Spell(lower))
      item.SetWord(lower);
    else if (Spell(capitalized))
      item.SetWord(capitalized);
    else
      FSuggestions->Delete(i);
  }
}

void TdxHunspellSuggestionBuilder::ConvertOutput() {
  const TdxConvertTable& table = FAffixManager->OutputConvertTable();
  if (table.Empty()) return;
  ChangeOwnSuggestions([&table](const std::u16string& AText) {
    std::u16string converted;
    return table.Convert(AText, converted) ? converted : AText;
  });
}
