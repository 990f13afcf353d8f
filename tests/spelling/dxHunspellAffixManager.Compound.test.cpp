/*
 * Checks which words are accepted as several dictionary entries joined together. Grammars and word
 * lists are mostly written inline and loaded into a full dictionary, whose HasWord gives the
 * verdict; one test calls CompoundCheck on the manager to reach its suggestion mode. Many inline
 * cases form pairs that differ in one switch, flag or word, so a changed verdict points at the
 * rule behind it. The last test bounds the work a hostile-looking but valid word list can cause.
 */
#include "spelling/dxHunspellAffixManager.h"

#include "HunspellTestSupport.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;

TEST(HunspellCompound, FixtureJoinsFlaggedParts) {
  THunspellDictionaryPtr dictionary = LoadHunspellFixture("compound");
  struct TCase {
    std::u16string Word;
    bool Accepted;
  } cases[] = {
      {u"foobar", true},     {u"barfoo", true},   {u"foobarfoo", true},
      {u"foofoo", false},  // CHECKCOMPOUNDDUP
      {u"foobaz", false},    {u"abcdef", true},
      {u"abcde", false},  // a part of two letters is below COMPOUNDMIN 3
  };
  for (const TCase& c : cases) EXPECT_EQ(dictionary->HasWord(c.Word), c.Accepted) << Utf16ToUtf8(c.Word);
}

// Keep both halves of a pair when changing a case: foofoo is accepted here only because
// CHECKCOMPOUNDDUP is absent, and the fixture test above refuses it with the switch on.
TEST(HunspellCompound, SwitchesFlagsAndPatterns) {
  // The rules read as a row of parts: any number of n, then either 1 and t, or m and p.
  // COMPOUNDMIN 1 is required because the digits are parts of a single character and the default
  // minimum is 3.
  const std::string ordinals =
      "COMPOUNDMIN 1\nONLYINCOMPOUND c\nCOMPOUNDRULE 2\nCOMPOUNDRULE n*1t\nCOMPOUNDRULE n*mp\n";
  // 112th is 1 (n), 1 (1), 2th (t), and 104th is 1 (n), 0 (m), 4th (p). 11st fails because 1st has
  // only p, which needs an m before it, and 1 has none. 1th is an entry, but its flag c allows it
  // only inside a compound.
  const std::string ordinalWords = "8\n0/nm\n1/n1\n2/nm\n4/nm\n1st/p\n1th/tc\n2th/tc\n4th/pt\n";
  struct TCase {
    const char* Name;
    // The syllable limit can rescue a compound with too many parts. foobarfoo has three parts
    // where two are allowed and five vowels, so it passes with COMPOUNDSYLLABLE 6 and fails with
    // 3.
    std::string Grammar;
    // The first line is the number of words. An entry with COMPOUNDROOT counts as two parts, so
    // foo/XR and bar make three and exceed COMPOUNDWORDMAX 2.
    std::string Words;
    // fozar comes from the pattern "o b z": where o meets b the joint is written z, so the check
    // turns z back into ob and finds foo and bar. In bozzapp SIMPLIFIEDTRIPLE likewise restores
    // the third z of bozz and zapp.
    std::u16string Word;
    // CHECKCOMPOUNDREP refuses foobar because replacing b by x gives fooxar, which is a word of
    // its own. The pattern oo/Y leaves foobar alone because foo lacks the flag Y.
    bool Accepted;
  } cases[] = {
      {"a part twice", "COMPOUNDFLAG X\n", "1\nfoo/X\n", u"foofoo", true},
      {"COMPOUNDMIN 3 by default", "COMPOUNDFLAG X\n", "2\na/X\nbc/X\n", u"abc", false},
      {"COMPOUNDMIN 1 tries every joint", "COMPOUNDFLAG X\nCOMPOUNDMIN 1\n", "2\na/X\nbc/X\n", u"abc", true},
      {"a capital at the joint", "COMPOUNDFLAG X\nCHECKCOMPOUNDCASE\n", "2\nfooB/X\nbar/X\n", u"fooBbar", false},
      {"a capital after a dash", "COMPOUNDFLAG X\nCHECKCOMPOUNDCASE\n", "2\nfoo-/X\nBar/X\n", u"foo-Bar", true},
      {"capitals allowed", "COMPOUNDFLAG X\n", "2\nfooB/X\nbar/X\n", u"fooBbar", true},
      {"three equal letters", "COMPOUNDFLAG X\nCHECKCOMPOUNDTRIPLE\n", "2\nbozz/X\nzapp/X\n", u"bozzzapp", false},
      {"three equal letters allowed", "COMPOUNDFLAG X\n", "2\nbozz/X\nzapp/X\n", u"bozzzapp", true},
      {"three written as two", "COMPOUNDFLAG X\nCHECKCOMPOUNDTRIPLE\nSIMPLIFIEDTRIPLE\n", "2\nbozz/X\nzapp/X\n",
       u"bozzapp", true},
      {"two without SIMPLIFIEDTRIPLE", "COMPOUNDFLAG X\nCHECKCOMPOUNDTRIPLE\n", "2\nbozz/X\nzapp/X\n", u"bozzapp",
       false},
      {"two parts of at most two", "COMPOUNDFLAG X\nCOMPOUNDWORDMAX 2\n", "2\nfoo/X\nbar/X\n", u"foobar", true},
      {"three parts of at most two", "COMPOUNDFLAG X\nCOMPOUNDWORDMAX 2\n", "2\nfoo/X\nbar/X\n", u"foobarfoo",
       false},
      {"three parts within the syllables", "COMPOUNDFLAG X\nCOMPOUNDWORDMAX 2\nCOMPOUNDSYLLABLE 6 aeiou\n",
       "2\nfoo/X\nbar/X\n", u"foobarfoo", true},
      {"three parts beyond the syllables", "COMPOUNDFLAG X\nCOMPOUNDWORDMAX 2\nCOMPOUNDSYLLABLE 3 aeiou\n",
       "2\nfoo/X\nbar/X\n", u"foobarfoo", false},
      {"begin and end", "COMPOUNDBEGIN B\nCOMPOUNDEND E\n", "2\nfoo/B\nbar/E\n", u"foobar", true},
      {"end and begin", "COMPOUNDBEGIN B\nCOMPOUNDEND E\n", "2\nfoo/B\nbar/E\n", u"barfoo", false},
      {"a middle part", "COMPOUNDBEGIN B\nCOMPOUNDMIDDLE M\nCOMPOUNDEND E\n", "3\nfoo/B\nmid/M\nbar/E\n",
       u"foomidbar", true},
      {"a middle part last", "COMPOUNDBEGIN B\nCOMPOUNDMIDDLE M\nCOMPOUNDEND E\n", "3\nfoo/B\nmid/M\nbar/E\n",
       u"foobarmid", false},
      {"a root that is a compound itself", "COMPOUNDFLAG X\nCOMPOUNDROOT R\nCOMPOUNDWORDMAX 2\n",
       "2\nfoo/XR\nbar/X\n", u"foobar", false},
      {"only-in-compound alone", "COMPOUNDFLAG X\nONLYINCOMPOUND O\n", "2\nfoo/X\nbar/XO\n", u"bar", false},
      {"only-in-compound inside", "COMPOUNDFLAG X\nONLYINCOMPOUND O\n", "2\nfoo/X\nbar/XO\n", u"foobar", true},
      {"a forbidden joint", "COMPOUNDFLAG X\nCHECKCOMPOUNDPATTERN 1\nCHECKCOMPOUNDPATTERN oo b\n",
       "2\nfoo/X\nbar/X\n", u"foobar", false},
      {"another joint", "COMPOUNDFLAG X\nCHECKCOMPOUNDPATTERN 1\nCHECKCOMPOUNDPATTERN oo b\n", "2\nfoo/X\nbar/X\n",
       u"barfoo", true},
      {"a joint forbidden by flag", "COMPOUNDFLAG X\nCHECKCOMPOUNDPATTERN 1\nCHECKCOMPOUNDPATTERN oo/Y b\n",
       "2\nfoo/X\nbar/X\n", u"foobar", true},
      {"a joint rebuilt by a pattern", "COMPOUNDFLAG X\nCOMPOUNDMIN 2\nCHECKCOMPOUNDPATTERN 1\nCHECKCOMPOUNDPATTERN o b z\n",
       "2\nfoo/X\nbar/X\n", u"fozar", true},
      {"a replacement makes a word", "COMPOUNDFLAG X\nCHECKCOMPOUNDREP\nREP 1\nREP b x\n",
       "3\nfoo/X\nbar/X\nfooxar\n", u"foobar", false},
      {"replacements unchecked", "COMPOUNDFLAG X\nREP 1\nREP b x\n", "3\nfoo/X\nbar/X\nfooxar\n", u"foobar", true},
      {"a suffix forbidding compounds", "COMPOUNDFLAG X\nCOMPOUNDFORBIDFLAG F\nSFX S Y 1\nSFX S 0 s/F .\n",
       "2\nfoo/XS\nbar/XS\n", u"barfoos", false},
      {"a suffix on the last part", "COMPOUNDFLAG X\nSFX S Y 1\nSFX S 0 s .\n", "2\nfoo/XS\nbar/XS\n", u"barfoos",
       true},
      {"a suffix on the first part", "COMPOUNDFLAG X\nSFX S Y 1\nSFX S 0 s .\n", "2\nfoo/XS\nbar/XS\n",
       u"foosbar", false},
      {"a suffix permitted inside", "COMPOUNDFLAG X\nCOMPOUNDPERMITFLAG P\nSFX S Y 1\nSFX S 0 s/P .\n",
       "2\nfoo/XS\nbar/XS\n", u"foosbar", true},
      {"ordinal 21st", ordinals, ordinalWords, u"21st", true},
      {"ordinal 104th", ordinals, ordinalWords, u"104th", true},
      {"ordinal 112th", ordinals, ordinalWords, u"112th", true},
      {"ordinal 11st", ordinals, ordinalWords, u"11st", false},
      {"ordinal 1th", ordinals, ordinalWords, u"1th", false},
      {"ordinal 4th1", ordinals, ordinalWords, u"4th1", false},
  };
  for (const TCase& c : cases) {
    THunspellDictionaryPtr dictionary = LoadHunspell(c.Grammar, c.Words);
    // An unloaded dictionary answers false to a lookup, which would let the refused cases pass
    // unnoticed.
    ASSERT_TRUE(dictionary->Loaded()) << c.Name;
    EXPECT_EQ(dictionary->HasWord(c.Word), c.Accepted) << c.Name;
  }
}

TEST(HunspellCompound, SuggestionModeRefusesNoSuggestParts) {
  // Only the second part carries NOSUGGEST, so the flag has to be looked at beyond the first part.
  THunspellManagers managers = LoadManagers("COMPOUNDFLAG X\nNOSUGGEST N\n", "2\nfoo/X\nbar/XN\n");
  EXPECT_NE(managers.Affixes->CompoundCheck(u"foobar", false), nullptr);
  EXPECT_EQ(managers.Affixes->CompoundCheck(u"foobar", true), nullptr);
  // The stem returned for a compound is that of its first part, not of the whole word.
  EXPECT_EQ(managers.Affixes->CompoundCheck(u"foobar", false)->Text(), u"foo");
}

// Single letters that join each other make exponentially many splits of a long
// word; the check gives up within its budget instead of running on.
TEST(HunspellCompound, DamagedGrammarCannotMakeACheckRunAway) {
  THunspellDictionaryPtr dictionary = LoadHunspell("COMPOUNDFLAG X\nCOMPOUNDMIN 1\n", "3\na/X\naa/X\naaa/X\n");
  // The b is in no entry, so no split can succeed and a search without a limit would try them all.
  // With 99 characters the word stays just below the length at which a word is refused unread. No
  // time is measured: a runaway check shows as a test that does not end.
  EXPECT_FALSE(dictionary->HasWord(std::u16string(98, u'a') + u"b"));
  // Twelve letters have 927 splits into parts of one to three, and one is enough to accept the
  // word. The budget must not be so tight that such a word is refused.
  EXPECT_TRUE(dictionary->HasWord(std::u16string(12, u'a')));
}

}  // namespace
