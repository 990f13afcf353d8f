/*
 * Tests the dictionary as its users see it: two files are set or given as text, loaded, and then
 * asked for words, suggestions and settings. The checks start with small inline grammars and a
 * shared fixture, go on to files that fail or only look wrong, and end with the spell checker and
 * real dictionaries. Loading decides everything after it, because an unloaded dictionary still
 * answers HasWord, with false. So the helpers and tables check Loaded() wherever a false could be
 * misread.
 */
#include "spelling/dxHunspellDictionary.h"

#include "HunspellTestSupport.h"
#include "SpellingTestSupport.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace velmo::test;

struct TWordCase {
  std::u16string Word;
  bool Accepted;
};

// The assertion leaves only this helper, not the test that calls it; the test goes on with its
// next group of words.
void ExpectWords(TdxHunspellDictionary& ADictionary, std::initializer_list<TWordCase> ACases) {
  ASSERT_TRUE(ADictionary.Loaded());
  for (const TWordCase& c : ACases) EXPECT_EQ(ADictionary.HasWord(c.Word), c.Accepted) << Utf16ToUtf8(c.Word);
}

// The accepted forms show what counts as a number: digits with single separators between them, and
// perhaps a final dot. Two separators in a row or a leading one send the text to the normal
// lookup.
TEST(HunspellDictionary, NumbersAndBlanksNeedNoDictionary) {
  THunspellDictionaryPtr dictionary = LoadHunspellFixture("checking");
  ExpectWords(*dictionary, {
                               {u"3.14", true},
                               {u"1,000", true},
                               {u"12-3", true},
                               {u"5.", true},  // the dot is an abbreviation dot
                               {u"   ", true},
                               {u"...", true},
                               // Not numbers: they are looked up, and the fixture lists these two.
                               {u"3..4", true},
                               {u".5", true},
                               {u"4..5", false},
                               {u",5", false},
                               {u"5,,0", false},
                               {u"-5", true},  // broken at the dash into a number
                           });
}

TEST(HunspellDictionary, WordsOfAHundredCharactersAreMisspelled) {
  // Both words are listed, so only the length can tell them apart: 99 characters are accepted and
  // 100 are not.
  THunspellDictionaryPtr dictionary = LoadHunspell("", "2\n" + std::string(99, 'a') + "\n" + std::string(100, 'a'));
  EXPECT_TRUE(dictionary->HasWord(std::u16string(99, u'a')));
  EXPECT_FALSE(dictionary->HasWord(std::u16string(100, u'a')));
}

// One fixture serves all groups. A word with capitals is also tried in other cases, so SKIES is
// reached through skies, and the ban on bones must hold for BONES too. The parts around a dash
// must both be words: sky-day passes and well-kind does not.
TEST(HunspellDictionary, ChecksCaseSuffixesAndForbiddenWords) {
  THunspellDictionaryPtr dictionary = LoadHunspellFixture("checking");
  ExpectWords(*dictionary, {
                               // y becomes ies only after a consonant
                               {u"skies", true},
                               {u"flies", true},
                               {u"days", true},
                               {u"daies", false},
                               {u"skys", false},
                               // the case of a lower-case word
                               {u"Sky", true},
                               {u"SKY", true},
                               {u"SKIES", true},
                               {u"sKy", false},
                               // homonyms: each entry of "fly" has its own flags
                               {u"unfly", true},
                               {u"unflies", false},
                               // KEEPCASE
                               {u"kg", true},
                               {u"Kg", false},
                               {u"KG", false},
                               // FORBIDDENWORD beats the suffix that would make the form
                               {u"bone", true},
                               {u"bones", false},
                               {u"BONES", false},
                               // upper-case letters after the first one
                               {u"NASA", true},
                               {u"Nasa", false},
                               {u"nasa", false},
                               {u"OpenOffice", true},
                               {u"OPENOFFICE", true},
                               {u"Openoffice", false},
                               // ISO 8859-1 without SET; an escaped slash belongs to the word
                               {u"café", true},
                               {u"CAFÉ", true},
                               {u"km/h", true},
                               {u"unkind.", true},
                               {u"  kind  ", true},
                               {u"well-kind", false},
                               {u"sky-day", true},
                           });
}

TEST(HunspellDictionary, KeepCaseAllowsACapitalWithSharpS) {
  const std::string grammar = "SET UTF-8\nKEEPCASE K\n";
  // The same word is loaded twice and only CHECKSHARPS differs, so the verdicts that change
  // between the two are due to that switch.
  THunspellDictionaryPtr plain = LoadHunspell(grammar, "1\nstraße/K\n");
  THunspellDictionaryPtr sharps = LoadHunspell(grammar + "CHECKSHARPS\n", "1\nstraße/K\n");
  ExpectWords(*plain, {{u"straße", true}, {u"Straße", false}, {u"STRASSE", false}});
  // With CHECKSHARPS the capitals are allowed, though only with "SS".
  ExpectWords(*sharps, {{u"Straße", true}, {u"STRASSE", true}, {u"STRAßE", false}});
  // Without KEEPCASE the rule is still narrow: SS stands for ß in a word written all in capitals,
  // not in Strasse. The final dot must not hide the capitals of "STRASSE.".
  THunspellDictionaryPtr free = LoadHunspell("SET UTF-8\nCHECKSHARPS\n", "1\nstraße\n");
  ExpectWords(*free, {{u"STRASSE", true}, {u"Strasse", false}, {u"STRASSE.", true}});
}

TEST(HunspellDictionary, UpperCaseWordsWithApostropheAndBreaks) {
  // o'Neil has a capital only after its apostrophe, so O'NEIL is found only if that spelling is
  // tried. The dashed words rely on the default break patterns, one at each end and one inside,
  // and known-well-known needs the inner one twice.
  THunspellDictionaryPtr dictionary = LoadHunspell("SET UTF-8\n", "3\no'Neil\nwell\nknown\n");
  ExpectWords(*dictionary, {{u"O'NEIL", true},
                            {u"well-known", true},
                            {u"WELL-KNOWN", true},
                            {u"-well", true},
                            {u"well-", true},
                            {u"known-well-known", true},
                            {u"wellknown", false}});
  // "BREAK 0" removes those defaults, so the dash no longer separates two words.
  THunspellDictionaryPtr unbroken = LoadHunspell("SET UTF-8\nBREAK 0\n", "2\nwell\nknown\n");
  EXPECT_FALSE(unbroken->HasWord(u"well-known"));
}

TEST(HunspellDictionary, ConvertsInputAndIgnoresCharacters) {
  THunspellDictionaryPtr dictionary =
      LoadHunspell("SET UTF-8\nICONV 1\nICONV ’ '\nIGNORE ­\n", "2\nchildren's\nexample\n");
  ExpectWords(*dictionary, {{u"children’s", true}, {u"exam\u00ADple", true}});
}

// Damage in either file makes the load fail as a whole, so even the plain entry word is not found
// afterwards. It is reported through Loaded(), without an exception, unlike a file that cannot be
// opened.
TEST(HunspellDictionary, DamagedFilesLeaveItUnloaded) {
  struct TCase {
    const char* Name;
    // Defining twice is judged by keyword: a second affix table for the same flag or a second AF
    // table fails the load, whereas a second REP table simply takes the place of the first.
    std::string Grammar;
    // The first line must be a number above 0; the three last cases break that in different ways.
    std::string Words;
  } cases[] = {
      {"REP line with one token", "REP 2\nREP a b\nREP c\n", "1\nword\n"},
      {"table longer than the file", "REP 3\nREP a b\n", "1\nword\n"},
      {"affix flag defined twice", "SFX A Y 1\nSFX A 0 s .\nSFX A Y 1\nSFX A 0 es .\n", "1\nword\n"},
      {"last affix line with another flag", "SFX A Y 1\nSFX B 0 s .\n", "1\nword\n"},
      {"condition without its bracket", "SFX A Y 1\nSFX A 0 s [ab\n", "1\nword\n"},
      {"second need-affix flag", "NEEDAFFIX a\nPSEUDOROOT b\n", "1\nword\n"},
      {"second flag alias table", "AF 1\nAF AB\nAF 1\nAF CD\n", "1\nword\n"},
      {"flag keyword without value", "COMPOUNDFLAG\n", "1\nword\n"},
      {"first line 0", "", "0\nword\n"},
      {"first line without number", "", "words\nword\n"},
      {"empty word file", "", ""},
  };
  for (const TCase& c : cases) {
    THunspellDictionaryPtr dictionary = LoadHunspell(c.Grammar, c.Words);
    EXPECT_FALSE(dictionary->Loaded()) << c.Name;
    // A lookup without a loaded dictionary is permitted and answers false.
    EXPECT_FALSE(dictionary->HasWord(u"word")) << c.Name;
  }
}

// These files break the letter of the format but lose no wanted word, so they must keep loading.
TEST(HunspellDictionary, OddButSoundFilesLoad) {
  struct TCase {
    const char* Name;
    // An affix line with a foreign flag is skipped while others follow; the same line as the last
    // of its table makes the load fail in the test above.
    std::string Grammar;
    // The count in the first line is only a hint. It may be far too large, so it must not be used
    // unchecked as a size to reserve, and words beyond it are still read. The second literal is
    // split because the 1 would be taken into the \xBF escape.
    std::string Words;
  } cases[] = {
      {"no grammar at all", "", "1\nword\n"},
      {"a count far above the words", "", "99999999999999\nword\n"},
      {"more words than announced", "", "1\nother\nword\n"},
      {"a refused affix line inside a table", "SFX A Y 2\nSFX B 0 s .\nSFX A 0 s .\n", "1\nword/A\n"},
      {"a byte-order mark", "\xEF\xBB\xBFSET UTF-8\n", "\xEF\xBB\xBF" "1\nword\n"},
  };
  for (const TCase& c : cases) {
    THunspellDictionaryPtr dictionary = LoadHunspell(c.Grammar, c.Words);
    EXPECT_TRUE(dictionary->Loaded()) << c.Name;
    EXPECT_TRUE(dictionary->HasWord(u"word")) << c.Name;
  }
}

TEST(HunspellDictionary, FilesThatCannotBeOpenedRaise) {
  THunspellDictionaryPtr dictionary = MakeSpellCheckerDictionary<TdxHunspellDictionary>(nullptr);
  dictionary->SetGrammarPath(HunspellData("missing.aff"));
  dictionary->SetDictionaryPath(HunspellData("missing.dic"));
  // Unlike damaged content, a file that cannot be opened raises, and the dictionary must be left
  // unloaded rather than half filled.
  EXPECT_THROW(dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad), EPlatformStreamError);
  EXPECT_FALSE(dictionary->Loaded());
}

TEST(HunspellDictionary, PathChangeUnloads) {
  THunspellDictionaryPtr dictionary = LoadHunspellFixture("checking");
  ASSERT_TRUE(dictionary->HasWord(u"sky"));
  // Setting the path it already has is no change, so the words stay loaded.
  dictionary->SetDictionaryPath(HunspellData("checking.dic"));
  EXPECT_TRUE(dictionary->Loaded());
  // A different path unloads at once and nothing is loaded until Load is called.
  dictionary->SetDictionaryPath(HunspellData("compound.dic"));
  EXPECT_FALSE(dictionary->Loaded());
  EXPECT_FALSE(dictionary->HasWord(u"sky"));
  dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  // After the new load the old words must be gone, not merged with the new ones.
  EXPECT_FALSE(dictionary->HasWord(u"sky"));
}

TEST(HunspellDictionary, TakesCodePageLanguageAlphabetAndWordCharacters) {
  // The language passed in is 1033, but the LANG line wins and gives 1029. In ISO 8859-2 the byte
  // E8 is č. The literals are split after it because 0 and a are hex digits and would lengthen the
  // escape.
  THunspellDictionaryPtr dictionary =
      LoadHunspell("SET ISO8859-2\nLANG cs_CZ\nTRY a\xE8\nWORDCHARS .\xE8" "0\n", "1\n\xE8" "aj\n", 1033);
  ASSERT_TRUE(dictionary->Loaded());
  EXPECT_EQ(dictionary->CodePage(), 28592);
  EXPECT_EQ(dictionary->Language(), 1029u);
  // The alphabet comes from the characters of the TRY line.
  EXPECT_EQ(dictionary->GetActiveAlphabet(), u"ač");
  EXPECT_TRUE(dictionary->HasWord(u"čaj"));
  // WORDCHARS holds a dot, č and 0. The 0 is already in the text passed in, so only the other two
  // are appended, in their order.
  std::u16string chars = u"'0";
  dictionary->UpdateWordChars(chars);
  EXPECT_EQ(chars, u"'0.č");
}

TEST(HunspellDictionary, ReadsTheCodePagesOfTheSetLine) {
  // The bytes differ while the text may not: E4 E0 in cp1251 and C4 C1 in KOI8-R are both да.
  // Without SET the file is read as ISO 8859-1, where E9 is é.
  struct TCase {
    std::string Set;
    std::string Word;
    std::u16string Expected;
  } cases[] = {
      {"SET ISO8859-2", "\xE8" "aj", u"čaj"},
      {"SET microsoft-cp1251", "\xE4\xE0", u"да"},
      {"SET KOI8-R", "\xC4\xC1", u"да"},
      {"SET ISCII-DEVANAGARI", "\xA4\xB3", u"\u0905\u0915"},
      {"SET UTF-8", "\xC4\x8D" "aj", u"čaj"},
      {"", "caf\xE9", u"café"},
  };
  for (const TCase& c : cases) {
    // For the case without SET this leaves a grammar of one blank line, which must load too.
    THunspellDictionaryPtr dictionary = LoadHunspell(c.Set + "\n", "1\n" + c.Word + "\n");
    EXPECT_TRUE(dictionary->HasWord(c.Expected)) << c.Set;
  }
}

TEST(HunspellDictionary, RegisteredWithItsDisplayName) {
  TdxCustomSpellChecker checker;
  // Created by its registered class name, so this fails if the registration is lost or renamed.
  auto* dictionary = AddDictionary<TdxHunspellDictionary>(checker, u"TdxHunspellDictionary");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->GetDisplayName(), u"Hunspell");
  // Only the file name appears in the display name, without its folder. The file is not loaded
  // here.
  dictionary->SetDictionaryPath("Dictionaries/cs_CZ.dic");
  EXPECT_EQ(dictionary->GetDisplayName(), u"Hunspell (cs_CZ.dic)");
  auto* copy = AddDictionary<TdxHunspellDictionary>(checker, u"TdxHunspellDictionary");
  // The settings change after the copy was created, so the copy can have them only through Assign.
  dictionary->SetNgramDistance(3);
  dictionary->SetSuggestionsLiteMode(false);
  copy->Assign(*dictionary);
  EXPECT_EQ(copy->DictionaryPath(), dictionary->DictionaryPath());
  EXPECT_EQ(copy->NgramDistance(), 3);
  EXPECT_FALSE(copy->SuggestionsLiteMode());
}

TEST(HunspellDictionary, LoadsOnItsThreadForTheSpellChecker) {
  TdxCustomSpellChecker checker;
  checker.SetUseThreadedLoad(true);
  auto* dictionary = AddDictionary<TdxHunspellDictionary>(checker, u"TdxHunspellDictionary");
  dictionary->SetGrammarPath(HunspellData("checking.aff"));
  dictionary->SetDictionaryPath(HunspellData("checking.dic"));
  // Atomic because the handler may run on another thread than the loop that waits for it.
  std::atomic<bool> loaded{false};
  // Added before the load starts, so the event cannot fire unheard.
  checker.OnEnabledDictionariesLoaded.Add([&](void*) { loaded = true; });
  // Returns before the words are there. The loop that follows lets calls queued for this thread
  // run while it waits; it has no time limit, so a load that never reports back shows as a hanging
  // test.
  checker.LoadDictionaries();
  while (!loaded) CheckSynchronize(10);
  EXPECT_TRUE(dictionary->Active());
  EXPECT_TRUE(checker.HasWordInDictionaries(u"skies"));
  EXPECT_FALSE(checker.HasWordInDictionaries(u"daies"));
}

// The small grammars above isolate one rule at a time; here the rules of full grammars work
// together, such as the ordinals 112th and 11st or the curly apostrophe of children’s. Each group
// has misspellings too, since a check that accepts everything would pass otherwise.
TEST(HunspellDictionary, RealDictionariesAcceptTheirWords) {
  struct TCase {
    const char* Locale;
    TdxLanguageId Language;
    std::u16string Word;
    bool Accepted;
  } cases[] = {
      {"cs_CZ", 1029, u"městech", true},      {"cs_CZ", 1029, u"pracovali", true},
      {"cs_CZ", 1029, u"nejkrásnější", true}, {"cs_CZ", 1029, u"Praha", true},
      {"cs_CZ", 1029, u"PRAHA", true},        {"cs_CZ", 1029, u"Příběhu", true},
      {"cs_CZ", 1029, u"nezaujala", true},    {"cs_CZ", 1029, u"mněsto", false},
      {"cs_CZ", 1029, u"pracovalli", false},  {"cs_CZ", 1029, u"nejkrásnejší", false},
      {"en_US", 1033, u"running", true},      {"en_US", 1033, u"children's", true},
      {"en_US", 1033, u"children’s", true},   {"en_US", 1033, u"The", true},
      {"en_US", 1033, u"NASA", true},         {"en_US", 1033, u"well-known", true},
      {"en_US", 1033, u"21st", true},         {"en_US", 1033, u"112th", true},
      {"en_US", 1033, u"11st", false},        {"en_US", 1033, u"1th", false},
      {"en_US", 1033, u"recieve", false},     {"en_US", 1033, u"runing", false},
  };
  for (const TCase& c : cases) {
    TdxHunspellDictionary& dictionary = SystemDictionary(c.Locale, c.Language);
    // Stops at a dictionary that did not load, instead of reporting its words one by one as wrong.
    ASSERT_TRUE(dictionary.Loaded()) << c.Locale;
    EXPECT_EQ(dictionary.HasWord(c.Word), c.Accepted) << c.Locale << " " << Utf16ToUtf8(c.Word);
  }
}

TEST(HunspellDictionary, RealDictionariesSuggestTheWordMeant) {
  struct TCase {
    const char* Locale;
    TdxLanguageId Language;
    std::u16string Misspelling;
    // Only the first suggestion is compared, so the ones behind it may change freely. It follows
    // the case of the misspelling: Recieve gives Receive and RECIEVE gives RECEIVE. It may also be
    // two words, as for alot.
    std::u16string First;
  } cases[] = {
      {"en_US", 1033, u"recieve", u"receive"},      {"en_US", 1033, u"Recieve", u"Receive"},
      {"en_US", 1033, u"RECIEVE", u"RECEIVE"},      {"en_US", 1033, u"definately", u"definitely"},
      {"en_US", 1033, u"accomodate", u"accommodate"}, {"en_US", 1033, u"wierd", u"weird"},
      {"en_US", 1033, u"alot", u"a lot"},           {"cs_CZ", 1029, u"mněsto", u"město"},
      {"cs_CZ", 1029, u"zahrdě", u"zahradě"},       {"cs_CZ", 1029, u"nejkrásnejší", u"nejkrásnější"},
  };
  for (const TCase& c : cases) {
    const std::vector<std::u16string> suggestions = SuggestionsOf(SystemDictionary(c.Locale, c.Language), c.Misspelling);
    // front() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_FALSE(suggestions.empty()) << Utf16ToUtf8(c.Misspelling);
    EXPECT_EQ(suggestions.front(), c.First) << Utf16ToUtf8(c.Misspelling);
  }
}

}  // namespace
