/*
 * Checks how the affix manager takes prefixes and suffixes off a word to reach a listed stem, and
 * how it builds forms from a stem in the other direction. Grammars and words are loaded from
 * strings, and AffixCheck, Lookup and ExpandWordStem are then called on the manager itself,
 * without a dictionary around it. A null stem means the word was not reached. Stems and affixes
 * come back as pointers, so the tests keep the loaded managers in a local variable while they use
 * them.
 */
#include "spelling/dxHunspellAffixManager.h"

#include "HunspellTestSupport.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace velmo::test;

// Reduces AffixCheck to yes or no for the tables below; the affixes it reports are dropped here
// and checked in ReturnsTheMatchedAffixes.
bool IsAffixed(THunspellManagers& AManagers, std::u16string_view AWord) {
  const TdxAffix* suffix = nullptr;
  const TdxAffix* prefix = nullptr;
  return AManagers.Affixes->AffixCheck(AWord, TdxCompoundWordPart::cwpNone, 0, suffix, prefix) != nullptr;
}

TEST(HunspellAffixManager, StripsAffixesTheGrammarAllows) {
  // gemacht needs both halves of the circumfix. mach has only flag B; its suffix t brings A, which
  // admits the prefix ge, and X on both ties them together, so gemach and macht alone are refused.
  struct TCase {
    const char* Name;
    std::string Grammar;
    std::string Words;
    // Taking xyz off the word xyz leaves nothing before abc is put back. An affix that replaces
    // the whole stem like this is allowed only with FULLSTRIP.
    std::u16string Word;
    bool Found;
  } cases[] = {
      {"y to ies after a consonant", "SFX S Y 1\nSFX S y ies [^aeiou]y\n", "2\nsky/S\nday/S\n", u"skies", true},
      {"not after a vowel", "SFX S Y 1\nSFX S y ies [^aeiou]y\n", "2\nsky/S\nday/S\n", u"daies", false},
      {"the stem needs the flag", "SFX S Y 1\nSFX S 0 s .\n", "1\nsky\n", u"skys", false},
      {"two suffixes need a continuation flag", "SFX D Y 1\nSFX D 0 s .\nSFX E Y 1\nSFX E 0 'x .\n",
       "1\nword/DE\n", u"words'x", false},
      {"with it they combine", "SFX D Y 1\nSFX D 0 s/E .\nSFX E Y 1\nSFX E 0 'x .\n", "1\nword/D\n", u"words'x",
       true},
      {"the whole stem stays without FULLSTRIP", "SFX A Y 1\nSFX A abc xyz .\n", "1\nabc/A\n", u"xyz", false},
      {"FULLSTRIP lets an affix replace it", "FULLSTRIP\nSFX A Y 1\nSFX A abc xyz .\n", "1\nabc/A\n", u"xyz", true},
      {"circumfix with both parts", "CIRCUMFIX X\nPFX A Y 1\nPFX A 0 ge/X .\nSFX B Y 1\nSFX B 0 t/AX .\n",
       "1\nmach/B\n", u"gemacht", true},
      {"circumfix prefix alone", "CIRCUMFIX X\nPFX A Y 1\nPFX A 0 ge/X .\nSFX B Y 1\nSFX B 0 t/AX .\n",
       "1\nmach/B\n", u"gemach", false},
      {"circumfix suffix alone", "CIRCUMFIX X\nPFX A Y 1\nPFX A 0 ge/X .\nSFX B Y 1\nSFX B 0 t/AX .\n",
       "1\nmach/B\n", u"macht", false},
      {"a need-affix suffix wants one more", "NEEDAFFIX N\nSFX A Y 1\nSFX A 0 s/N .\nSFX B Y 1\nSFX B 0 y .\n",
       "1\nword/AB\n", u"words", false},
      {"only-in-compound suffix outside a compound", "ONLYINCOMPOUND O\nSFX A Y 1\nSFX A 0 s/O .\n",
       "1\nword/A\n", u"words", false},
      {"a prefix and a suffix crossed", "PFX U Y 1\nPFX U 0 un .\nSFX S Y 1\nSFX S 0 s .\n", "1\nkind/US\n",
       u"unkinds", true},
      {"a prefix with two suffixes", "PFX U Y 1\nPFX U 0 un .\nSFX D Y 1\nSFX D 0 s/E .\nSFX E Y 1\nSFX E 0 'x .\n",
       "1\nkind/UD\n", u"unkinds'x", true},
  };
  for (const TCase& c : cases) {
    THunspellManagers managers = LoadManagers(c.Grammar, c.Words);
    // Without loaded words the cases expecting false would hold for the wrong reason.
    ASSERT_TRUE(managers.WordsLoaded) << c.Name;
    EXPECT_EQ(IsAffixed(managers, c.Word), c.Found) << c.Name;
  }
}

// Every suffix over "a" and "b" of up to three letters except three; a word is found
// exactly when its ending is one of them, whatever the links between the affixes.
TEST(HunspellAffixManager, IndexReachesEveryMatchingAffixAndNoOther) {
  // Builds 2 + 4 + 8 = 14 endings in order of length.
  std::vector<std::string> endings;
  for (int length = 1; length <= 3; ++length)
    for (int bits = 0; bits < (1 << length); ++bits) {
      std::string ending;
      // Bit i selects letter i, so length 2 with bits 1 gives "ba".
      for (int i = 0; i < length; ++i) ending += (bits >> i) & 1 ? 'b' : 'a';
      endings.push_back(ending);
    }
  // The left-out endings overlap the kept ones: ab ends in the kept b and is itself the end of the
  // kept aab. A search that stops too early or accepts a partial match would find it, while taking
  // b off qab leaves qa, which is no word.
  const std::set<std::string> missing = {"ab", "bba", "a"};
  std::string grammar;
  std::string flags;
  char flag = 'A';
  for (const std::string& ending : endings) {
    if (missing.contains(ending)) continue;
    // Each kept ending gets a flag and a one-line table of its own. The first is b, because a is
    // left out, and it becomes "SFX A 0 b .". The leading std::string makes the plus signs join
    // text.
    grammar += std::string("SFX ") + flag + " Y 1\nSFX " + flag + " 0 " + ending + " .\n";
    // The flag moves on only after the grammar lines have used it, so both strings name the same
    // one.
    flags += flag++;
  }
  // The single stem q carries all eleven flags, A to K, so a refusal can only come from the
  // ending.
  THunspellManagers managers = LoadManagers(grammar, "1\nq/" + flags + "\n");
  ASSERT_TRUE(managers.WordsLoaded);
  for (const std::string& ending : endings)
    EXPECT_EQ(IsAffixed(managers, Utf8ToUtf16("q" + ending)), !missing.contains(ending)) << ending;
}

TEST(HunspellAffixManager, ReturnsTheMatchedAffixes) {
  THunspellManagers managers = LoadManagers("PFX U Y 1\nPFX U 0 un .\nSFX S Y 1\nSFX S 0 s .\n", "1\nkind/US\n");
  const TdxAffix* suffix = nullptr;
  const TdxAffix* prefix = nullptr;
  // One call reports three things: the stem as its result, and the prefix and suffix through the
  // two pointers. unkinds is un, kind and s.
  const TdxHunspellWordStem* stem =
      managers.Affixes->AffixCheck(u"unkinds", TdxCompoundWordPart::cwpNone, 0, suffix, prefix);
  ASSERT_NE(stem, nullptr);
  EXPECT_EQ(stem->Text(), u"kind");
  ASSERT_NE(prefix, nullptr);
  ASSERT_NE(suffix, nullptr);
  EXPECT_EQ(prefix->AppendString(), u"un");
  EXPECT_EQ(suffix->AppendString(), u"s");
  EXPECT_EQ(suffix->GetAppendString(), u"s");
}

TEST(HunspellAffixManager, DerivesOptionsFromFlags) {
  // The word carries N, K, S, C and O, one for each option expected below. P appears only on the
  // suffix line, and no keyword defines a forbidden flag, so GetForbidden() stays false.
  THunspellManagers managers = LoadManagers(
      "NEEDAFFIX N\nKEEPCASE K\nNOSUGGEST S\nCOMPOUNDFLAG C\nONLYINCOMPOUND O\nCOMPOUNDPERMITFLAG P\n"
      "SFX A Y 1\nSFX A 0 s/OP .\n",
      "1\nword/NKSCO\n");
  const TdxHunspellWordStem* stem = managers.Affixes->Lookup(u"word");
  ASSERT_NE(stem, nullptr);
  EXPECT_TRUE(stem->GetNeedAffix());
  EXPECT_TRUE(stem->GetKeepCase());
  EXPECT_TRUE(stem->GetNoSuggest());
  EXPECT_TRUE(stem->GetCompound());
  EXPECT_TRUE(stem->GetInCompoundOnly());
  EXPECT_FALSE(stem->GetForbidden());
  EXPECT_TRUE(managers.Affixes->GetIsCompoundWordsAvailable());
  EXPECT_TRUE(managers.Affixes->HasCompatibleFlags());
  // Without any compound keyword there is nothing to join words by.
  EXPECT_FALSE(LoadManagers("").Affixes->GetIsCompoundWordsAvailable());
}

TEST(HunspellAffixManager, ExpandsAStemIntoTheFormsOfTheMisspelling) {
  THunspellManagers managers = LoadManagers(
      "PFX U Y 1\nPFX U 0 un .\nSFX S Y 2\nSFX S y ies [^aeiou]y\nSFX S 0 ness .\n", "1\nsky/SU\n");
  std::vector<TdxGuessWord> forms;
  // Only affixes that fit the misspelling are used: unskies begins with un and ends in ies, but
  // not in ness, so skyness is not built. The order is the stem, its suffixed form, that form with
  // the prefix, and the prefix alone.
  managers.Affixes->ExpandWordStem(forms, 100, u"", u"unskies", *managers.Affixes->Lookup(u"sky"));
  std::vector<std::u16string> words;
  for (const TdxGuessWord& form : forms) words.push_back(form.Word);
  EXPECT_EQ(words, (std::vector<std::u16string>{u"sky", u"skies", u"unskies", u"unsky"}));
  // Emptied so that the size below counts the second call alone.
  forms.clear();
  // The limit of 2 counts the stem itself. The text skai takes the second place, ahead of any
  // affixed form, although ness would fit skiness.
  managers.Affixes->ExpandWordStem(forms, 2, u"skai", u"skiness", *managers.Affixes->Lookup(u"sky"));
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[1].Word, u"skai");
  // A form that is not spelled like the stem keeps the real word in Orig.
  EXPECT_EQ(forms[1].Orig, u"sky");
}

}  // namespace
