/*
 * Pins down which suggestions a misspelled word gets, with their order, distances, capitalization
 * and caching. A request first asks the dictionaries whether the word is known, then looks in the
 * cache, and otherwise builds candidates by small edits, with phonetic matches for English when
 * those find nothing. The in-memory dictionary records what it is asked, and through that record
 * the tests see the candidates and whether the cache answered. The last tests cover the list and
 * cache classes alone, the time budget and lookups from a second thread.
 */
#include "spelling/dxSpellChecker.h"

#include "SpellingTestSupport.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using namespace velmo::test;
using TWords = std::vector<std::u16string>;

struct TSuggestion {
  std::u16string Word;
  int32_t Distance;
  // Compares word and distance together, so an expected list also fixes the ranking values.
  bool operator==(const TSuggestion&) const = default;
};

std::vector<TSuggestion> Suggest(TdxCustomSpellChecker& AChecker, const std::u16string& AWord) {
  std::vector<TSuggestion> result;
  auto list = AChecker.GetSuggestions(AWord);
  for (int32_t i = 0; i < list->Count(); ++i) result.push_back({list->Items(i).Word(), list->Items(i).Distance()});
  return result;
}

// Matches exactly, including case, because capitalization is part of what the tests expect.
bool Contains(const TWords& AWords, const std::u16string& AWord) {
  return std::find(AWords.begin(), AWords.end(), AWord) != AWords.end();
}

TEST(Suggestions, AKnownWordGetsNoneAndNoEvent) {
  TdxCustomSpellChecker checker;
  AddMemoryDictionary(checker, {u"word"});
  int events = 0;
  checker.OnGetSuggestions.Add([&](TdxCustomSpellChecker*, const std::u16string&, TdxSpellCheckerSuggestionList&) {
    ++events;
  });
  // The lookup ignores case, so WORD counts as known and the request ends before the event is
  // raised.
  EXPECT_TRUE(Suggest(checker, u"WORD").empty());
  EXPECT_EQ(events, 0);
  Suggest(checker, u"wrod");
  EXPECT_EQ(events, 1);
}

TEST(Suggestions, AreOrderedByDistanceThenArrival) {
  TdxCustomSpellChecker checker;
  AddMemoryDictionary(checker, {u"prahu", u"praze"});
  auto* names = AddMemoryDictionary(checker, {u"Praha"});
  // With the check on, this dictionary refuses praha and offers Praha at distance 1. That puts it
  // ahead of prahu at distance 2, although its dictionary was added later. The stored praze
  // differs in two letters and is not offered.
  names->SetCheckCapitalization(true);
  EXPECT_EQ(Suggest(checker, u"praha"), (std::vector<TSuggestion>{{u"Praha", 1}, {u"prahu", 2}}));
}

TEST(Suggestions, NearMissesFollowTheCapitalizationOfTheWord) {
  TdxCustomSpellChecker checker;
  AddMemoryDictionary(checker, {u"word", u"world"});
  // One case per kind of edit: interchange, long interchange, deletion, insertion,
  // move, substitution, doubled pair.
  struct TCase {
    // The suggestion takes its case from the misspelling: Wrod gives Word, WROD gives WORD, and an
    // irregular wRod falls back to word. In wrlod the o moves two places forward to give world,
    // and worord loses its repeated or.
    std::u16string Misspelling, Suggestion;
  } cases[] = {
      {u"wrod", u"word"},  {u"Wrod", u"Word"},   {u"WROD", u"WORD"},   {u"wRod", u"word"},
      {u"wdro", u"word"},  {u"wordd", u"word"},  {u"wor", u"word"},    {u"wrlod", u"world"},
      {u"wxrd", u"word"},  {u"worord", u"word"},
  };
  for (const TCase& c : cases)
    EXPECT_TRUE(Contains(checker.GetSuggestionsEx(c.Misspelling), c.Suggestion))
        << std::string(c.Misspelling.begin(), c.Misspelling.end());
}

TEST(Suggestions, TwoWordsRunTogetherAreSplitInLowerCase) {
  TdxCustomSpellChecker checker;
  AddMemoryDictionary(checker, {u"the", u"cat"});
  // The capital of Thecat is dropped, and the split is the sole entry, at distance 2.
  EXPECT_EQ(Suggest(checker, u"Thecat"), (std::vector<TSuggestion>{{u"the cat", 2}}));
}

TEST(Suggestions, AOneLetterWordGetsOnlyInsertionsAndSubstitutions) {
  TdxCustomSpellChecker checker;
  auto* dictionary = AddMemoryDictionary(checker, {u"ab"});
  dictionary->SetAlphabet(u"AB");
  checker.GetSuggestions(u"x");
  // Skips the first question, which is whether x itself is known; the rest are the candidates in
  // the order they were tried.
  const TWords candidates(dictionary->Asked.begin() + 1, dictionary->Asked.end());
  // The alphabet is set in capitals, but the candidates are in lower case. Each letter goes before
  // and after x, then replaces it.
  EXPECT_EQ(candidates, (TWords{u"ax", u"xa", u"bx", u"xb", u"a", u"b"}));
}

// Insertions go letter by letter through every position, substitutions position by
// position through every letter.
TEST(Suggestions, InsertionsGoLetterByLetterAndSubstitutionsPositionByPosition) {
  TdxCustomSpellChecker checker;
  auto* dictionary = AddMemoryDictionary(checker, {u"abab"});
  dictionary->SetAlphabet(u"AB");
  checker.GetSuggestions(u"xy");
  TWords insertions, substitutions;
  for (const std::u16string& asked : dictionary->Asked) {
    // Leaves out split candidates, which contain a space, and variants in capitals, so that the
    // lengths below identify the kind of edit.
    if (asked.find_first_of(u" XY") != std::u16string::npos) continue;
    if (asked.size() == 3) insertions.push_back(asked);
    // Keeps candidates in which exactly one of the two letters is unchanged. For ay the tests give
    // false and true, so it stays; xy gives true twice and the swapped yx false twice, so both are
    // left out.
    if (asked.size() == 2 && (asked[0] == u'x') != (asked[1] == u'y')) substitutions.push_back(asked);
  }
  EXPECT_EQ(insertions, (TWords{u"axy", u"xay", u"xya", u"bxy", u"xby", u"xyb"}));
  EXPECT_EQ(substitutions, (TWords{u"ay", u"by", u"xa", u"xb"}));
}

TEST(Suggestions, PhoneticMatchesComeWhenNoNearMissIsFound) {
  {
    TdxCustomSpellChecker checker;
    AddMemoryDictionary(checker, {u"separate", u"operate", u"spirit"}, 1033);
    // Two vowels differ, which is more than one edit can repair, so separate is reached by sound,
    // at distance 4. The other two words are not offered.
    EXPECT_EQ(Suggest(checker, u"seperete"), (std::vector<TSuggestion>{{u"separate", 4}}));
  }
  TdxCustomSpellChecker czech;
  AddMemoryDictionary(czech, {u"separate"}, 1029);
  // The same word under Czech, 1029, stays without a suggestion because the phonetic match is not
  // used there.
  EXPECT_TRUE(Suggest(czech, u"seperete").empty());
}

TEST(Suggestions, DictionariesProposingTheSameWordGiveOneEntry) {
  TdxCustomSpellChecker checker;
  auto* first = AddMemoryDictionary(checker, {u"word"});
  AddMemoryDictionary(checker, {u"word"});
  auto list = checker.GetSuggestions(u"wrod");
  ASSERT_EQ(list->Count(), 1);
  // The entry that stays belongs to the dictionary added first.
  EXPECT_EQ(list->Items(0).Dictionary(), first);
}

TEST(SuggestionList, RemovesExactCopiesAndKeepsOtherCases) {
  TdxSpellCheckerSuggestionList list;
  list.Add(u"Abc", nullptr, 2);
  list.Add(u"abc", nullptr, 2);
  list.Add(u"Abc", nullptr, 1);
  list.Add(u"abd", nullptr, 1);
  list.RemoveDuplicates();
  // Of the two copies of Abc the first one added survives, with distance 2, although the later one
  // was closer. The list comes out ordered by distance, so abd at 1 leads, and abc stays because
  // it differs in case.
  EXPECT_EQ(list.Words(), (TWords{u"abd", u"Abc", u"abc"}));
  EXPECT_EQ(list.Items(1).Distance(), 2);
}

TEST(SuggestionList, CapitalizationFixAndCopies) {
  TdxSpellCheckerSuggestionList list;
  list.Add(u"kůň", nullptr, 2);
  // Insert takes the distance before the dictionary, the reverse of Add. The empty word checks
  // that capitalizing copes with a word that has no first letter.
  list.Insert(0, u"", 1, nullptr);
  list.FixCapitalization(u"Slovo");
  EXPECT_EQ(list.Words(), (TWords{u"", u"Kůň"}));
  list.FixCapitalization(u"SLOVO");
  EXPECT_EQ(list.Items(1).Word(), u"KŮŇ");
  // An empty or lower-case sample changes nothing, so words already in capitals are not turned
  // back.
  list.FixCapitalization(u"");
  list.FixCapitalization(u"slovo");
  EXPECT_EQ(list.Items(1).Word(), u"KŮŇ");

  TdxSpellCheckerSuggestionList copy;
  copy.Assign(list);
  EXPECT_EQ(copy.Items(1).Order(), 1);
  // Starts with an old entry to show that SaveToStrings replaces the content instead of adding to
  // it.
  std::vector<std::pair<std::u16string, int32_t>> strings{{u"old", 0}};
  copy.SaveToStrings(strings);
  EXPECT_EQ(strings, (std::vector<std::pair<std::u16string, int32_t>>{{u"", 1}, {u"KŮŇ", 2}}));
}

TEST(SuggestionCache, AnswersRepeatedRequestsUntilADictionaryChanges) {
  TdxCustomSpellChecker checker;
  auto* words = AddMemoryDictionary(checker, {u"word"});
  RegisterMemoryDictionary();
  auto* user = AddDictionary<TdxUserSpellCheckerDictionary>(checker, u"TdxUserSpellCheckerDictionary");
  user->SetOptions({});
  user->Load();
  const auto first = Suggest(checker, u"wrod");
  const int asked = words->Questions;
  EXPECT_EQ(Suggest(checker, u"wrod"), first);
  EXPECT_EQ(words->Questions, asked + 1);  // only whether the word itself is known
  // A new word could change any stored answer, so adding it to one dictionary empties the
  // checker's whole cache.
  user->AddWord(u"wrodd");
  EXPECT_EQ(checker.SuggestionCache().Count(), 0);
  const auto second = Suggest(checker, u"wrod");
  // One question went to the cached request and one goes to checking wrod again, which makes asked
  // + 2. More than that means the candidates were really tried anew.
  EXPECT_GT(words->Questions, asked + 2);
  EXPECT_EQ(second.size(), 2u);
}

TEST(SuggestionCache, HoldsTheLast256WordsReusingTheLeastUsed) {
  TdxSpellCheckerSuggestionCache cache(TdxCustomSpellChecker::SuggestionCacheCapacity);
  TdxSpellCheckerSuggestionList list;
  for (int i = 0; i < 256; ++i) cache.Add(u"w" + IntToStr(i), list);
  TdxSpellCheckerSuggestionList found;
  // Every entry but w5 is used once; w5 is the one to go.
  for (int i = 0; i < 256; ++i) {
    if (i == 5) continue;
    EXPECT_TRUE(cache.GetSuggestions(u"w" + IntToStr(i), found));
  }
  list.Add(u"new", nullptr, 2);
  cache.Add(u"new", list);
  // The cache was full, so the new entry took the place of w5 and the count did not grow.
  EXPECT_EQ(cache.Count(), 256);
  EXPECT_FALSE(cache.GetSuggestions(u"w5", found));
  // This lookup also marks the new entry as used, which protects it from the next Add. The entry
  // whose use lies furthest back is then w0.
  ASSERT_TRUE(cache.GetSuggestions(u"new", found));
  EXPECT_EQ(found.Words(), TWords{u"new"});
  cache.Add(u"newer", list);
  EXPECT_TRUE(cache.GetSuggestions(u"new", found));
  EXPECT_FALSE(cache.GetSuggestions(u"w0", found));
}

TEST(SuggestionBuilder, StopsWhenTheTimeIsOutAndNeverWithoutABudget) {
  for (uint32_t timeout : {1u, 0u}) {
    TdxCustomSpellChecker checker;
    auto* dictionary = AddMemoryDictionary(checker, {u"the", u"he"});
    // A small alphabet keeps the number of candidates low, since each question is slowed by the
    // delay set below.
    dictionary->SetAlphabet(u"EHST");
    dictionary->SetTimeout(timeout);
    // One delayed question already takes longer than a budget of 1 ms, so nothing is found in
    // time. A timeout of 0 means no limit.
    dictionary->Delay = std::chrono::milliseconds(2);
    const TWords words = checker.GetSuggestionsEx(u"hte");
    // The candidate tested when the time ran out is lost with the rest.
    EXPECT_EQ(words.empty(), timeout == 1) << timeout;
    if (timeout == 0) {
      EXPECT_TRUE(Contains(words, u"the"));
      EXPECT_TRUE(Contains(words, u"he"));
    }
  }
}

TEST(Suggestions, LookupsOfAnotherThreadGoOnWhileSuggestionsAreBuilt) {
  TdxCustomSpellChecker checker;
  AddMemoryDictionary(checker, {u"word", u"world", u"the", u"cat"});
  std::atomic<bool> stop{false};
  std::atomic<int> judged{0};
  std::thread worker([&] {
    while (!stop) {
      // Taken anew for each lookup, so the worker and the building of suggestions can take turns.
      std::lock_guard lock(checker.CheckingLock());
      if (checker.HasWordInDictionaries(u"world")) ++judged;
    }
  });
  // The number at the end makes each word a new one, so the cache cannot answer and all 50
  // requests build suggestions.
  for (int i = 0; i < 50; ++i) checker.GetSuggestionsEx(u"wrold" + IntToStr(i));
  // Must come before join, because the worker loops until it sees the flag.
  stop = true;
  worker.join();
  EXPECT_GT(judged, 0);
  EXPECT_TRUE(Contains(checker.GetSuggestionsEx(u"wrold"), u"world"));
}

TEST(Suggestions, TwoWordsDistanceIsHalfTheSimilarity) {
  TdxCustomSpellChecker checker;
  // One letter differs, and case does not count, so the distance is 1; a difference in case alone
  // gives 0.
  EXPECT_EQ(checker.GetTwoWordsDistance(u"word", u"WORM"), 1);
  EXPECT_EQ(checker.GetTwoWordsDistance(u"word", u"Word"), 0);
}

}  // namespace
