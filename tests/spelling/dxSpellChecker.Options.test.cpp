/*
 * Checks the option groups of a spell checker: their defaults, when they notify, how they are
 * copied and how they shape the list of rules. Each test builds its own checker and works on the
 * groups it hands out, so no setting carries over. Setting a different value calls the
 * subscribers, and a change of the spelling options also empties the rules. The rules come back
 * when the check mode helper is set again, so tests repeat that call before reading them.
 */
#include "spelling/dxSpellChecker.Options.h"

#include "SpellingTestSupport.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/dxSpellCheckerRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace velmo::test {
namespace {

TEST(SpellCheckerOptions, DefaultsAreTheDocumentedOnes) {
  TdxSpellChecker checker;
  const TdxSpellCheckerSpellingOptions& spelling = checker.SpellingOptions();
  const TdxSpellCheckerAutoCorrectOptions& autoCorrect = checker.AutoCorrectOptions();
  const TdxSpellCheckerCheckAsYouTypeOptions& asYouType = checker.CheckAsYouTypeOptions();
  struct TDefault {
    const char* Name;
    // A callable lets options from three groups share one table. Values that are not flags are
    // compared inside the lambda and expected to be true.
    std::function<bool()> Value;
    bool Expected;
  };
  const TDefault defaults[] = {
      {"IgnoreMixedCaseWords", [&] { return spelling.IgnoreMixedCaseWords(); }, true},
      {"IgnoreUpperCaseWords", [&] { return spelling.IgnoreUpperCaseWords(); }, true},
      {"IgnoreMarkupTags", [&] { return spelling.IgnoreMarkupTags(); }, true},
      {"IgnoreRepeatedWords", [&] { return spelling.IgnoreRepeatedWords(); }, false},
      {"CheckSelectedTextFirst", [&] { return spelling.CheckSelectedTextFirst(); }, true},
      {"IgnoreUrls", [&] { return spelling.IgnoreUrls(); }, true},
      {"CheckFromCursorPos", [&] { return spelling.CheckFromCursorPos(); }, false},
      {"IgnoreEmails", [&] { return spelling.IgnoreEmails(); }, true},
      {"IgnoreWordsWithNumbers", [&] { return spelling.IgnoreWordsWithNumbers(); }, true},
      {"AutoCorrect Active", [&] { return autoCorrect.Active(); }, false},
      {"AutomaticallyUseSuggestions", [&] { return autoCorrect.AutomaticallyUseSuggestions(); }, true},
      {"CorrectCapsLock", [&] { return autoCorrect.CorrectCapsLock(); }, true},
      {"CorrectInitialCaps", [&] { return autoCorrect.CorrectInitialCaps(); }, true},
      {"CorrectSentenceCaps", [&] { return autoCorrect.CorrectSentenceCaps(); }, true},
      {"DisableCapsLock", [&] { return autoCorrect.DisableCapsLock(); }, false},
      {"ReplaceTextAsYouType", [&] { return autoCorrect.ReplaceTextAsYouType(); }, true},
      {"CheckAsYouType Active", [&] { return asYouType.Active(); }, false},
      {"ModifyControlPopupMenu", [&] { return asYouType.ModifyControlPopupMenu(); }, true},
      {"SuggestionCount 5", [&] { return asYouType.SuggestionCount() == 5; }, true},
      {"UnderlineColor 255", [&] { return asYouType.UnderlineColor() == 255u; }, true},
      {"UnderlineStyle usAuto", [&] { return asYouType.UnderlineStyle() == TdxSpellCheckerUnderlineStyle::usAuto; },
       true},
      {"all seven popup items", [&] { return asYouType.PopupMenuItems().ToBits() == 0x7Fu; }, true},
  };
  for (const TDefault& option : defaults) EXPECT_EQ(option.Value(), option.Expected) << option.Name;
  // These counts match the rows above, nine spelling flags and seven for AutoCorrect, so a flag
  // added to either list fails here until the table is looked at again.
  EXPECT_EQ(std::size(TdxSpellCheckerSpellingOptions::Flags), 9u);
  EXPECT_EQ(std::size(TdxSpellCheckerCustomAutoCorrectOptions::Flags), 7u);
}

TEST(SpellCheckerOptions, OnlyADifferentValueNotifies) {
  TdxSpellChecker checker;
  int spelling = 0;
  int asYouType = 0;
  int autoCorrect = 0;
  checker.SpellingOptions().AddChangedHandler([&](void*) { ++spelling; });
  checker.CheckAsYouTypeOptions().AddChangedHandler([&](void*) { ++asYouType; });
  checker.AutoCorrectOptions().AddChangedHandler([&](void*) { ++autoCorrect; });
  for (const auto& flag : TdxSpellCheckerSpellingOptions::Flags) {
    // Writing the default changes nothing and must stay silent; the opposite value on the next
    // line notifies once. Nine flags therefore give nine calls, which also requires that each flag
    // starts at its listed default.
    checker.SpellingOptions().SetFlag(flag.Field, flag.Default);
    checker.SpellingOptions().SetFlag(flag.Field, !flag.Default);
  }
  // 5 and 255 are already the defaults, so of these three calls the last one, with 0xFF00, is the
  // single change counted.
  checker.CheckAsYouTypeOptions().SetSuggestionCount(5);
  checker.CheckAsYouTypeOptions().SetUnderlineColor(255);
  checker.CheckAsYouTypeOptions().SetUnderlineColor(0xFF00);
  checker.AutoCorrectOptions().SetCorrectCapsLock(true);
  checker.AutoCorrectOptions().SetCorrectCapsLock(false);
  EXPECT_EQ(spelling, 9);
  EXPECT_EQ(asYouType, 1);
  EXPECT_EQ(autoCorrect, 1);
}

TEST(SpellCheckerOptions, AssignCopiesTheFlagsAndTellsNobody) {
  TdxSpellChecker checker;
  // Stands alone without an owner, so its own setters do not touch the checker.
  TdxSpellCheckerSpellingOptions source(nullptr);
  source.SetIgnoreUrls(false);
  source.SetCheckFromCursorPos(true);
  int changes = 0;
  checker.SpellingOptions().AddChangedHandler([&](void*) { ++changes; });
  // Two flags differ from the checker's values, and both are taken over, yet the handler added
  // above must not run. Code that depends on the notice cannot rely on it after an assignment.
  checker.SetSpellingOptions(source);
  EXPECT_FALSE(checker.SpellingOptions().IgnoreUrls());
  EXPECT_TRUE(checker.SpellingOptions().CheckFromCursorPos());
  EXPECT_EQ(changes, 0);
}

std::vector<std::string> RuleNames(const TdxSpellCheckerRules& ARules) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < ARules.Count(); ++i) {
    // The reference matters: typeid on a reference to a polymorphic object gives the type of the
    // actual rule, not of the base class.
    const TdxSpellCheckerRule& rule = *ARules.Items(i);
    names.push_back(typeid(rule).name());
  }
  return names;
}

template <class... TRules>
std::vector<std::string> Names() {
  // The pack expands in the order written, so a comparison with RuleNames checks the sequence as
  // well as the set. The text of these names depends on the compiler, which is why both sides take
  // it from typeid.
  return {typeid(TRules).name()...};
}

TEST(SpellCheckerOptions, RulesFollowTheIgnoreOptionsInOrder) {
  TdxSpellChecker checker;
  TdxSpellCheckerSingleWordParser helper(&checker);
  checker.SetCheckModeHelper(&helper);
  // The rule for repeated words is there because its ignore option is off by default; the ones for
  // emails, case, URLs and numbers are there because theirs are on. The lookup in the dictionaries
  // comes last, after the rules that can settle a word without it.
  EXPECT_EQ(RuleNames(checker.Rules()),
            (Names<TdxSpellCheckerRepeatedWordsRule, TdxSpellCheckerIgnoreEmailRule,
                   TdxSpellCheckerIgnoreMixedCaseWordsRule, TdxSpellCheckerIgnoreUpperCaseWordsRule,
                   TdxSpellCheckerIgnoreUrlRule, TdxSpellCheckerIgnoreWordsWithNumbersRule,
                   TdxSpellCheckerWordExistsRule>()));

  TdxSpellCheckerSpellingOptions& options = checker.SpellingOptions();
  options.SetIgnoreEmails(false);
  options.SetIgnoreMixedCaseWords(false);
  options.SetIgnoreUpperCaseWords(false);
  options.SetIgnoreUrls(false);
  options.SetIgnoreWordsWithNumbers(false);
  EXPECT_EQ(checker.Rules().Count(), 0) << "a change drops the rules until the next judgement";
  // Setting the same helper again is enough to rebuild the list from the current options.
  checker.SetCheckModeHelper(&helper);
  EXPECT_EQ(RuleNames(checker.Rules()), (Names<TdxSpellCheckerRepeatedWordsRule, TdxSpellCheckerWordExistsRule>()));

  // Works the other way round from the options above: switching it on removes a rule instead of
  // adding one.
  options.SetIgnoreRepeatedWords(true);
  checker.SetCheckModeHelper(&helper);
  EXPECT_EQ(RuleNames(checker.Rules()), (Names<TdxSpellCheckerWordExistsRule>()));
}

TEST(SpellCheckerOptions, ActiveTellsTheManagerBeforeTheSubscribers) {
  TdxSpellChecker checker;
  std::vector<std::string> calls;
  checker.CheckAsYouTypeOptions().AddChangedHandler([&](void*) { calls.push_back("changed"); });
  checker.CheckAsYouTypeOptions().OnChanged = [&](auto*) { calls.push_back("OnChanged"); };
  checker.CheckAsYouTypeOptions().SetActive(true);
  // The value is already true, so this call must add nothing to the two recorded ones.
  checker.CheckAsYouTypeOptions().SetActive(true);
  // The handler added through AddChangedHandler runs before OnChanged, although both were set
  // before the change.
  EXPECT_EQ(calls, (std::vector<std::string>{"changed", "OnChanged"}));
}

TEST(SpellCheckerOptions, AFreedPopupMenuIsForgotten) {
  TdxSpellChecker checker;
  IdxUnknown menu;
  IdxUnknown other;
  checker.CheckAsYouTypeOptions().SetPopupMenu(&menu);
  // A notice about some other object must leave the menu alone, so the pointer is compared before
  // it is cleared.
  checker.Notification(&other);
  EXPECT_EQ(checker.CheckAsYouTypeOptions().PopupMenu(), &menu);
  // Called by hand while the menu still exists; what counts is that the options hold no pointer to
  // it afterwards.
  checker.Notification(&menu);
  EXPECT_EQ(checker.CheckAsYouTypeOptions().PopupMenu(), nullptr);
}

}  // namespace
}  // namespace velmo::test
