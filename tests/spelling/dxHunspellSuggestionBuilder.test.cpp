/*
 * Feeds misspelled words to small Hunspell dictionaries and checks which suggestions come back, in
 * what order and in which letter case. Most tests call SuggestionsOf on a dictionary built from a
 * fixture or from grammar and word text given in place; the scoring tests call a
 * TdxHunspellSuggestionBuilder directly, and one test goes through a whole spell checker. Where
 * the order is part of the rule, the first suggestion or the full list is compared; elsewhere only
 * presence or absence.
 */
#include "spelling/dxHunspellSuggestionBuilder.h"

#include "HunspellTestSupport.h"
#include "SpellingTestSupport.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace velmo::test;

bool Contains(const std::vector<std::u16string>& AWords, std::u16string_view AWord) {
  return std::find(AWords.begin(), AWords.end(), AWord) != AWords.end();
}

// Serves the failure messages only, so the separator left after the last word does no harm.
std::string Joined(const std::vector<std::u16string>& AWords) {
  std::string text;
  for (const std::u16string& word : AWords) text += Utf16ToUtf8(word) + ", ";
  return text;
}

TEST(HunspellSuggestionBuilder, NearMissesInTheCaseOfTheWord) {
  THunspellDictionaryPtr dictionary = LoadHunspellFixture("suggestions");
  struct TCase {
    std::u16string Misspelling;
    std::u16string First;
  } cases[] = {
      {u"recieve", u"receive"},  // swapped letters
      {u"Recieve", u"Receive"},
      {u"RECIEVE", u"RECEIVE"},
      {u"fone", u"phone"},  // REP before the single edits
      {u"FONE", u"PHONE"},
      {u"STRASE", u"STRASSE"},  // CHECKSHARPS spells the capital sharp s "SS"
      {u"bnoe", u"bone"},
      {u"kindmind", u"kind mind"},
      {u"natoin", u"nation"},
  };
  // The suggestion follows the capitals of the typed word: "Recieve" gives "Receive" and "RECIEVE"
  // gives "RECEIVE". Only the first suggestion is compared here, because the ranking is what these
  // cases are about.
  for (const TCase& c : cases) {
    const std::vector<std::u16string> suggestions = SuggestionsOf(*dictionary, c.Misspelling);
    ASSERT_FALSE(suggestions.empty()) << Utf16ToUtf8(c.Misspelling);
    EXPECT_EQ(suggestions.front(), c.First) << Utf16ToUtf8(c.Misspelling) << ": " << Joined(suggestions);
  }
  // A lower-ranked candidate must not get lost: "phone" comes first for "fone", but "bone", one
  // replaced letter away, is still in the list.
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"fone"), u"bone"));
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"kindmind"), u"kind-mind"));
  // A word split in two is offered with a space and also with a dash, but "alot", whose first
  // piece is a single letter, gets the space only.
  EXPECT_FALSE(Contains(SuggestionsOf(*dictionary, u"alot"), u"a-lot"));
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"alot"), u"a lot"));
}

TEST(HunspellSuggestionBuilder, SharpSStaysWithoutCheckSharps) {
  // One replaced letter leads from "strase" to "straße", since ß is among the TRY letters. Without
  // CHECKSHARPS in the grammar the ß is left as it is when the rest is raised to capitals.
  THunspellDictionaryPtr dictionary = LoadHunspell("SET UTF-8\nTRY ßaerst\n", "1\nstraße\n");
  EXPECT_EQ(SuggestionsOf(*dictionary, u"STRASE"), std::vector<std::u16string>{u"STRAßE"});
}

TEST(HunspellSuggestionBuilder, RelatedCharactersAndDashedWords) {
  THunspellDictionaryPtr dictionary =
      LoadHunspell("SET UTF-8\nTRY eaidnkm\nMAP 1\nMAP eé\n", "3\ncafé\nkind\nmind\n");
  // TRY has no é, so trying its letters can't produce "café"; the MAP row that relates e and é
  // covers this word.
  EXPECT_EQ(SuggestionsOf(*dictionary, u"cafe").front(), u"café");
  // A dashed word is mended one piece at a time while the other piece is kept: "mnd" gains an i
  // here, and "kid" gains an n below.
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"kind-mnd"), u"kind-mind"));
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"kid-mind"), u"kind-mind"));
}

// Each TRY letter is inserted at every place before the next letter is; then each
// place takes every TRY letter in turn.
TEST(HunspellSuggestionBuilder, InsertionsGoLetterByLetterAndSubstitutionsPlaceByPlace) {
  THunspellDictionaryPtr dictionary =
      LoadHunspell("TRY ab\n", "10\nxb\nxa\nby\nay\nxyb\nxby\nbxy\nxya\nxay\naxy\n");
  EXPECT_EQ(SuggestionsOf(*dictionary, u"xy"),
            (std::vector<std::u16string>{u"axy", u"xay", u"xya", u"bxy", u"xby", u"xyb", u"ay", u"by", u"xa", u"xb"}));
}

// The whole word's trailing dots end each suggestion once; the mended piece gets none
// of its own, so no suggestion has a dot inside it ("kind.-mind." is no word either).
TEST(HunspellSuggestionBuilder, TrailingDotsOfADashedWord) {
  THunspellDictionaryPtr dictionary = LoadHunspell("TRY eaidnkm\nSUGSWITHDOTS\n", "2\nkind\nmind\n");
  // The first case mends the piece before the dash, the second the piece that the dots follow. The
  // number of dots is kept as typed: two in, two out.
  const struct {
    std::u16string Word, Dashed;
  } cases[] = {{u"kid-mind.", u"kind-mind."}, {u"kind-mnd..", u"kind-mind.."}};
  for (const auto& c : cases) {
    const std::vector<std::u16string> suggestions = SuggestionsOf(*dictionary, c.Word);
    EXPECT_TRUE(Contains(suggestions, c.Dashed)) << Joined(suggestions);
    for (const std::u16string& suggestion : suggestions)
      EXPECT_EQ(suggestion.find(u".-"), std::u16string::npos) << Utf16ToUtf8(suggestion);
  }
}

TEST(HunspellSuggestionBuilder, NgramSuggestionsAndTheirLimit) {
  // "mindqqqq" is four letters away from "mind" and the grammars have no TRY line, so single edits
  // find nothing and the n-gram search has to supply the words. All six are related to it, hence
  // the sizes show the limit: four when the grammar sets none, and zero turns the search off.
  const std::string words = "6\nmind\nminder\nminding\nmindful\nminds\nmindset\n";
  struct TCase {
    std::string Grammar;
    size_t Most;
  } cases[] = {
      {"", 4},
      {"MAXNGRAMSUGS 0\n", 0},
      {"MAXNGRAMSUGS 2\n", 2},
  };
  for (const TCase& c : cases) {
    THunspellDictionaryPtr dictionary = LoadHunspell(c.Grammar, words);
    const std::vector<std::u16string> suggestions = SuggestionsOf(*dictionary, u"mindqqqq");
    EXPECT_EQ(suggestions.size(), c.Most) << c.Grammar << Joined(suggestions);
    EXPECT_EQ(suggestions.empty(), c.Most == 0) << c.Grammar;
  }
}

TEST(HunspellSuggestionBuilder, PhoneticRulesFindWordsThatSoundAlike) {
  THunspellDictionaryPtr dictionary =
      LoadHunspell("PHONE 3\nPHONE PH F\nPHONE F F\nPHONE E _\n", "3\nphone\nfunny\nbanana\n");
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"fon"), u"phone"));
}

TEST(HunspellSuggestionBuilder, NgramDistanceBoundsTheGuesses) {
  const std::string words = "4\nmind\nminder\nminding\nmindfulness\n";
  THunspellDictionaryPtr unbounded = LoadHunspell("", words);
  // The first run, without a distance set, shows how far the guesses reach. The second sets the
  // bound one below the farthest of them, so at least that word has to drop out; the test needs no
  // fixed distances this way.
  const std::vector<std::u16string> all = SuggestionsOf(*unbounded, u"mindqqq");
  const TdxStringSimilarityCalculator similarity;
  int32_t farthest = 0;
  for (const std::u16string& word : all) farthest = std::max(farthest, similarity.GetDistance(u"mindqqq", word));
  ASSERT_GT(all.size(), 1u) << Joined(all);
  THunspellDictionaryPtr bounded = LoadHunspell("", words);
  bounded->SetNgramDistance(farthest - 1);
  const std::vector<std::u16string> near = SuggestionsOf(*bounded, u"mindqqq");
  EXPECT_LT(near.size(), all.size());
  for (const std::u16string& word : near) EXPECT_LT(similarity.GetDistance(u"mindqqq", word), farthest);
}

TEST(HunspellSuggestionBuilder, KeepCaseAndForbiddenWordsAreNotOffered) {
  THunspellDictionaryPtr dictionary =
      LoadHunspell("TRY abcdeiklmnors\nKEEPCASE K\nNOSUGGEST N\nFORBIDDENWORD !\n", "4\nkg/K\nbad/N\nbed\nsomething/!\n");
  // "bad" and "bed" are both one letter away from "bqd"; only the NOSUGGEST flag on "bad" tells
  // them apart.
  EXPECT_FALSE(Contains(SuggestionsOf(*dictionary, u"bqd"), u"bad"));
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"bqd"), u"bed"));
  EXPECT_FALSE(Contains(SuggestionsOf(*dictionary, u"somethin"), u"something"));
  // A KEEPCASE word is offered as the word file spells it, even though the misspelling is all
  // capitals.
  EXPECT_TRUE(Contains(SuggestionsOf(*dictionary, u"KGG"), u"kg"));
}

TEST(HunspellSuggestionBuilder, CandidateScores) {
  THunspellDictionaryPtr dictionary = LoadHunspell(
      "COMPOUNDFLAG X\nNOSUGGEST N\nFORBIDDENWORD !\nSFX S Y 1\nSFX S 0 s .\n", "5\nfoo/X\nbar/XS\nbad/!\nrude/N\nplain/S\n");
  TdxHunspellSuggestionBuilder builder(dictionary.get());
  struct TCase {
    std::u16string Word;
    bool CompoundMode;
    int32_t Score;
  } cases[] = {
      {u"plain", false, 1},  {u"plains", false, 1}, {u"foo", false, 3},    {u"bars", false, 2},
      {u"bad", false, 0},    {u"rude", false, 0},   {u"foobar", false, 0}, {u"foobar", true, 3},
      {u"plain", true, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(builder.CheckWord(c.Word, c.CompoundMode), c.Score) << Utf16ToUtf8(c.Word) << c.CompoundMode;
}

TEST(HunspellSuggestionBuilder, NgramScores) {
  THunspellDictionaryPtr dictionary = LoadHunspell("", "1\nword\n");
  TdxHunspellSuggestionBuilder builder(dictionary.get());
  using enum TdxHunspellSuggestionBuilder::TNgramMismatch;
  struct TCase {
    std::u16string S1;
    std::u16string S2;
    int32_t N;
    TdxHunspellSuggestionBuilder::TNgramMismatch Mismatch;
    int32_t Score;
  } cases[] = {
      {u"nation", u"nation", 3, LongerIsWorse, 15}, {u"abc", u"xyz", 3, LongerIsWorse, 0},
      {u"aab", u"ab", 2, LongerIsWorse, 4},         {u"ab", u"AB", 2, LongerIsWorse, 3},
      {u"ab", u"abcdef", 1, LongerIsWorse, 0},      {u"abcdef", u"ab", 1, LongerIsWorse, 2},
      {u"abcdef", u"ab", 1, AnyMismatch, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(builder.Ngram(c.S1, c.S2, c.N, c.Mismatch), c.Score) << Utf16ToUtf8(c.S1) << " " << Utf16ToUtf8(c.S2);
  // The last argument turns off the lowering of S2, so nothing matches "AB" any more.
  EXPECT_EQ(builder.Ngram(u"ab", u"AB", 2, LongerIsWorse, false), 0);
  EXPECT_EQ(builder.LeftCommonSubStringLength(u"nation", u"nato"), 3);
  // Only the first letter is compared without regard to case: n matches N, then a against A ends
  // the common start.
  EXPECT_EQ(builder.LeftCommonSubStringLength(u"nation", u"NATO"), 1);
  EXPECT_EQ(builder.LeftCommonSubStringLength(u"abc", u"xbc"), 0);
  bool swapped = false;
  // The words agree at a and b, and the two places left hold the same letters crosswise, which
  // sets swapped. In the second call c and d face x and y, so the flag has to be cleared again.
  EXPECT_EQ(builder.CommonCharacterPositions(u"abcd", u"abdc", swapped), 2);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(builder.CommonCharacterPositions(u"abcd", u"ABxy", swapped), 2);
  EXPECT_FALSE(swapped);
}

TEST(HunspellSuggestionBuilder, ComponentMergesTheDictionaries) {
  TdxCustomSpellChecker checker;
  for (const char* name : {"suggestions", "checking"}) {
    auto* dictionary = AddDictionary<TdxHunspellDictionary>(checker, u"TdxHunspellDictionary");
    dictionary->SetGrammarPath(HunspellData(std::string(name) + ".aff"));
    dictionary->SetDictionaryPath(HunspellData(std::string(name) + ".dic"));
  }
  checker.LoadDictionaries();
  EXPECT_TRUE(checker.GetSuggestionsEx(u"bone").empty());
  const std::vector<std::u16string> suggestions = checker.GetSuggestionsEx(u"bnoe");
  // Suggestions of several dictionaries form one list without duplicates, so "bone" may appear
  // only once.
  EXPECT_EQ(std::count(suggestions.begin(), suggestions.end(), u"bone"), 1);
  EXPECT_TRUE(Contains(checker.GetSuggestionsEx(u"skyes"), u"skies"));
}

}  // namespace
