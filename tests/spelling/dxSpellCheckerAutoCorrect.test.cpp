/*
 * Drives the autocorrect engine the way typing would: a record describes the word just finished
 * and the key that ended it, and Check passes that record through the rules in order. Each rule
 * sees the word as the rule before left it, and the record comes back with the new word, its
 * range, the caret and the last rule that applied. The tests read that record and not the text.
 * The options live in the checker, so they are set there and the engine picks them up.
 */
#include "spelling/dxSpellCheckerAutoCorrect.h"

#include "SpellingTestSupport.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxSpellCheckerTextParsers.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

struct TCaseCase {
  std::u16string Word;
  std::u16string Replacement;
  std::u16string Expected;
};

// The record of the word that ends where the text ends, with the key just typed.
TdxSpellCheckerAutoCorrectWordInfo WordAtEnd(IdxSpellCheckTextController& AController, const std::u16string& AText,
                                             const std::u16string& AWord, char16_t ALastKey) {
  TdxSpellCheckerAutoCorrectWordInfo info;
  const int32_t end = static_cast<int32_t>(AText.size());
  info.LastKey = ALastKey;
  info.Word = AWord;
  info.CursorLogPosition = end;
  info.SpellingAreaStart = AController.CreatePosition(0);
  info.SpellingAreaFinish = AController.CreatePosition(end);
  // The word is taken to touch the end of the text: for "a mfg" the end is 5 and the start is 5 -
  // 3 = 2.
  info.WordPositionStart = AController.CreatePosition(end - static_cast<int32_t>(AWord.size()));
  info.WordPositionFinish = AController.CreatePosition(end);
  return info;
}

// Gives each test a checker with autocorrection on and no use of suggestions, so that replacements
// can come only from the entries a test adds.
class AutoCorrectEngineTest : public ::testing::Test {
protected:
  AutoCorrectEngineTest() {
    Checker.AutoCorrectOptions().SetActive(true);
    Checker.AutoCorrectOptions().SetAutomaticallyUseSuggestions(false);
  }
  TdxSpellChecker Checker;
};

}  // namespace

TEST(AutoCorrectReplaceRule, TheReplacementFollowsTheTypedCaseAsFarAsItsOwnAllows) {
  // A word typed in capitals puts the whole replacement in capitals. An initial capital changes
  // only a replacement that begins in lower case, and then lowers the rest, so Iph turns iPhone
  // into Iphone. A word typed in lower case takes the replacement as it stands.
  const TCaseCase cases[] = {
      {u"teh", u"the", u"the"},      {u"Teh", u"the", u"The"},      {u"TEH", u"the", u"THE"},
      {u"usa", u"USA", u"USA"},      {u"Usa", u"USA", u"USA"},      {u"praha", u"Praha", u"Praha"},
      {u"PRAHA", u"Praha", u"PRAHA"}, {u"mcd", u"McDonald", u"McDonald"}, {u"MCD", u"McDonald", u"MCDONALD"},
      {u"iph", u"iPhone", u"iPhone"}, {u"Iph", u"iPhone", u"Iphone"},
  };
  for (const TCaseCase& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.Word));
    EXPECT_EQ(TdxSpellCheckerCorrectReplaceTextAsYouTypeRule::ReplacementCase(c.Word, c.Replacement), c.Expected);
  }
}

TEST_F(AutoCorrectEngineTest, RulesRunInTheirOrderAndTheLastThatAppliedIsNamed) {
  // The rules exist even without a text controller, but one is set before Check runs.
  TdxSpellCheckerAutoCorrectEngine engine(&Checker, nullptr);
  ASSERT_EQ(engine.RuleCount(), 4);
  EXPECT_NE(dynamic_cast<TdxSpellCheckerCorrectReplaceTextAsYouTypeRule*>(engine.Rules(0)), nullptr);
  EXPECT_NE(dynamic_cast<TdxSpellCheckerCorrectCapsLockRule*>(engine.Rules(1)), nullptr);
  EXPECT_NE(dynamic_cast<TdxSpellCheckerCorrectInitialCapsRule*>(engine.Rules(2)), nullptr);
  EXPECT_NE(dynamic_cast<TdxSpellCheckerCorrectSentenceCapsRule*>(engine.Rules(3)), nullptr);
  // The replacement list's delimiters are the base's without the digits.
  EXPECT_FALSE(engine.Rules(0)->IsWordDelimiter(u'7'));
  EXPECT_TRUE(engine.Rules(3)->IsWordDelimiter(u'7'));

  Checker.AutoCorrectOptions().Replacements().Add(u"teh", u"the");
  const std::u16string text = u"teh";
  TdxSpellCheckerTextController controller(text);
  engine.SetTextController(&controller);
  TdxSpellCheckerAutoCorrectWordInfo info = WordAtEnd(controller, text, u"teh", u' ');
  engine.Check(info);
  // Replaced, then capitalised as the first word.
  EXPECT_EQ(info.Word, u"The");
  EXPECT_EQ(info.Rule.get(), engine.Rules(3));
}

TEST_F(AutoCorrectEngineTest, AnEntryEndingInTheTypedPunctuationTakesTheKeyIn) {
  Checker.AutoCorrectOptions().Replacements().Add(u"(c)", u"©");
  const std::u16string text = u"a (c)";
  TdxSpellCheckerTextController controller(text);
  TdxSpellCheckerAutoCorrectEngine engine(&Checker, &controller);
  // The word before the bracket just typed.
  TdxSpellCheckerAutoCorrectWordInfo info = WordAtEnd(controller, u"a (c", u"(c", u')');
  engine.Check(info);
  EXPECT_EQ(info.Word, u"©");
  // The finish moves from 4 to 5, so the range also covers the bracket just typed and the
  // replacement swallows it.
  EXPECT_EQ(info.WordPositionFinish->ToInteger(), 5);
}

TEST_F(AutoCorrectEngineTest, TheCaretMovesByTheChangeOfLengthAndPastTheKey) {
  Checker.AutoCorrectOptions().Replacements().Add(u"mfg", u"manufacturing");
  const std::u16string text = u"a mfg";
  TdxSpellCheckerTextController controller(text);
  TdxSpellCheckerAutoCorrectEngine engine(&Checker, &controller);
  struct {
    char16_t Key;
    bool IgnoreCaretReturn;
    // The caret starts at 5 and moves by 13 - 3 = 10 letters. A space adds 1 and a carriage return
    // 2, unless caret returns are ignored.
    int32_t Caret;
  } const cases[] = {{u' ', false, 5 + 10 + 1}, {u'\r', false, 5 + 10 + 2}, {u'\r', true, 5 + 10}};
  for (const auto& c : cases) {
    engine.SetIgnoreCaretReturn(c.IgnoreCaretReturn);
    // Check writes into the record, so each case needs a new one.
    TdxSpellCheckerAutoCorrectWordInfo info = WordAtEnd(controller, text, u"mfg", c.Key);
    engine.Check(info);
    EXPECT_EQ(info.Word, u"manufacturing");
    EXPECT_EQ(info.CursorLogPosition, c.Caret);
  }
}

TEST_F(AutoCorrectEngineTest, TheCheckHandlerMayRefuseAndAKeyThatIsNoDelimiterAsksNothing) {
  const std::u16string text = u"a THe";
  TdxSpellCheckerTextController controller(text);
  TdxSpellCheckerAutoCorrectEngine engine(&Checker, &controller);
  // The letter x ends no word, so even THe with its two capitals stays as typed.
  TdxSpellCheckerAutoCorrectWordInfo info = WordAtEnd(controller, text, u"THe", u'x');
  engine.Check(info);
  EXPECT_EQ(info.Rule, nullptr);
  EXPECT_EQ(info.Word, u"THe");

  int32_t asked = 0;
  // Returning false vetoes the correction: neither the word nor the rule in the record changes.
  engine.SetOnCheckEvent([&](TdxSpellCheckerAutoCorrectCustomRule*, TdxSpellCheckerAutoCorrectWordInfo&) {
    ++asked;
    return false;
  });
  info = WordAtEnd(controller, text, u"THe", u' ');
  engine.Check(info);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(info.Rule, nullptr);
  EXPECT_EQ(info.Word, u"THe");
}

TEST_F(AutoCorrectEngineTest, SentenceCapsAskTheExceptionsAboutTheAbbreviationBeingFinished) {
  Checker.AutoCorrectOptions().FirstLetterExceptions().Add(u"atd.");
  const std::u16string text = u"Je to. atd";
  TdxSpellCheckerTextController controller(text);
  TdxSpellCheckerAutoCorrectEngine engine(&Checker, &controller);
  // The typed period completes "atd.", which is an exception, so the word keeps its small letter
  // although it follows a sentence end. After a space the word is only "atd" and gets its capital.
  TdxSpellCheckerAutoCorrectWordInfo info = WordAtEnd(controller, text, u"atd", u'.');
  engine.Check(info);
  EXPECT_EQ(info.Word, u"atd");
  info = WordAtEnd(controller, text, u"atd", u' ');
  engine.Check(info);
  EXPECT_EQ(info.Word, u"Atd");
}

}  // namespace velmo::test
