/*
 * Tests the rules that decide whether a word is accepted, first one by one and then as an ordered
 * list. The list asks its rules about a word and leaves an error code, which is read after
 * IsValid. The rules reach the dictionary and the previous word through a shared helper, which
 * must outlive them because they keep a plain pointer to it.
 */
#include "spelling/dxSpellCheckerRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum TdxSpellCheckerSpellingCode;

// Looks words up in a set with exact case, so "Praha" exists and "praha" does not. Tests set
// PrevWord directly to imitate the word before the current one.
class THelper : public IdxSpellCheckerCheckModeHelper {
public:
  std::u16string GetPrevWord() override { return PrevWord; }
  bool WordExists(const std::u16string& AWord) override { return Words.contains(AWord); }
  std::set<std::u16string> Words{u"kůň", u"Praha"};
  std::u16string PrevWord;
};

// The rules the default spelling options build, in their order.
TdxSpellCheckerRules DefaultRules(THelper& AHelper) {
  // The order gives the rules indexes 0 to 6, which later tests use: upper case is 2, word exists
  // 5, repeated words 6.
  TdxSpellCheckerRules rules;
  rules.Add(std::make_unique<TdxSpellCheckerIgnoreUrlRule>(&AHelper));
  rules.Add(std::make_unique<TdxSpellCheckerIgnoreEmailRule>(&AHelper));
  rules.Add(std::make_unique<TdxSpellCheckerIgnoreUpperCaseWordsRule>(&AHelper));
  rules.Add(std::make_unique<TdxSpellCheckerIgnoreMixedCaseWordsRule>(&AHelper));
  rules.Add(std::make_unique<TdxSpellCheckerIgnoreWordsWithNumbersRule>(&AHelper));
  rules.Add(std::make_unique<TdxSpellCheckerWordExistsRule>(&AHelper));
  rules.Add(std::make_unique<TdxSpellCheckerRepeatedWordsRule>(&AHelper));
  return rules;
}

TEST(SpellCheckerRules, EachRuleAcceptsItsKindOfWord) {
  THelper helper;
  helper.PrevWord = u"kůň";
  struct TCase {
    std::unique_ptr<TdxSpellCheckerRule> Rule;
    std::u16string Accepted, Refused;
    bool Explicit;
    TdxSpellCheckerSpellingCode Code;
  };
  // Refused words sit close to the limit: a bare "www", an address with a trailing dot. The
  // Arabic-Indic digit U+0663 counts as a number, and the repeated-word rule ignores case.
  TCase cases[] = {
      {std::make_unique<TdxSpellCheckerIgnoreUrlRule>(&helper), u"WWW.seznam.cz", u"www", true, scNoError},
      {std::make_unique<TdxSpellCheckerIgnoreEmailRule>(&helper), u"ab@cd.cz", u"ab@cd.cz.", true, scNoError},
      {std::make_unique<TdxSpellCheckerIgnoreUpperCaseWordsRule>(&helper), u"ČSSR", u"Praha", true, scNoError},
      {std::make_unique<TdxSpellCheckerIgnoreMixedCaseWordsRule>(&helper), u"iPhone", u"Praha", true, scNoError},
      {std::make_unique<TdxSpellCheckerIgnoreWordsWithNumbersRule>(&helper), u"x\u0663", u"xyz", true, scNoError},
      {std::make_unique<TdxSpellCheckerWordExistsRule>(&helper), u"Praha", u"praha", true, scNoError},
      {std::make_unique<TdxSpellCheckerRepeatedWordsRule>(&helper), u"Praha", u"KŮŇ", false, scRepeatedWords},
  };
  for (TCase& c : cases) {
    // Through this reference typeid reports the concrete rule class, which names the failing rule.
    const TdxSpellCheckerRule& rule = *c.Rule;
    EXPECT_TRUE(c.Rule->CanApply(c.Accepted)) << typeid(rule).name();
    EXPECT_FALSE(c.Rule->CanApply(c.Refused)) << typeid(rule).name();
    EXPECT_EQ(c.Rule->Explicit(), c.Explicit);
    EXPECT_EQ(c.Rule->GetErrorCode(), c.Code);
  }
}

TEST(SpellCheckerRules, JudgementLeavesItsErrorCode) {
  THelper helper;
  TdxSpellCheckerRules rules = DefaultRules(helper);
  struct TCase {
    std::u16string Word, PrevWord;
    bool Valid;
    TdxSpellCheckerSpellingCode Code;
  } cases[] = {
      {u"ABC", u"", true, scNoError},          {u"iPhone", u"", true, scNoError},
      {u"b2b", u"", true, scNoError},          {u"http://x.cz", u"", true, scNoError},
      {u"a@b.cz", u"", true, scNoError},       {u"kůň", u"", true, scNoError},
      {u"kun", u"", false, scMisspelled},      {u"kůň", u"KŮŇ", false, scRepeatedWords},
      {u"kun", u"kun", false, scMisspelled},
  };
  // Repetition overrides a dictionary hit: "kůň" after "KŮŇ" is invalid. An unknown word stays
  // misspelled even when repeated, as "kun" after "kun" shows.
  for (const TCase& c : cases) {
    helper.PrevWord = c.PrevWord;
    // Narrowing to char garbles accented letters, but just in the failure message.
    EXPECT_EQ(rules.IsValid(c.Word), c.Valid) << std::string(c.Word.begin(), c.Word.end());
    EXPECT_EQ(rules.ErrorCode(), c.Code) << std::string(c.Word.begin(), c.Word.end());
  }
  TdxSpellCheckerRules empty;
  // With no rule to accept it, a word is invalid.
  EXPECT_FALSE(empty.IsValid(u"kůň"));
}

TEST(SpellCheckerRules, FindsRulesByWordAndByClass) {
  THelper helper;
  TdxSpellCheckerRules rules = DefaultRules(helper);
  EXPECT_EQ(rules.FindRule(u"ABC"), rules.Items(2));
  int32_t index = 3;
  // The search runs forward from index and writes the place of the match back, here from 3 to 5.
  EXPECT_EQ(rules.FindNextRuleByClass<TdxSpellCheckerWordExistsRule>(index), rules.Items(5));
  EXPECT_EQ(index, 5);
  index = 6;
  // From index 6 it does not wrap round to the URL rule at 0.
  EXPECT_EQ(rules.FindNextRuleByClass<TdxSpellCheckerIgnoreUrlRule>(index), nullptr);
}

}  // namespace
