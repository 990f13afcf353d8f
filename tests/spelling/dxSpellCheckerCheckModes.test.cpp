/*
 * Runs whole spelling checks with a scripted dialog in place of a user. Check walks the text and
 * stops at each error, the dialog records the word, its range and the reason, and the next queued
 * answer acts on the check mode by changing, deleting, ignoring or undoing. The dialog has to
 * exist and hold its answers before the check starts. Afterwards the tests compare the recorded
 * stops, the message boxes and the text.
 */
#include "spelling/dxSpellCheckerCheckModes.h"

#include "CheckModeTestSupport.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/dxSpellCheckerTextAdapter.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using Code = TdxSpellCheckerSpellingCode;

// An empty Expected means that the walk must not stop at all. Ranges count from 0 and exclude the
// finish.
struct TWalkCase {
  const char* Name;
  std::u16string Text;
  std::vector<TFoundError> Expected;
};

// Only spaces may separate a repeated word; a tab, a line break or a comma ends the comparison.
// Surrounding marks are cut from the word and its range: in "ma «slvo»" the opening mark is at 3,
// so the word runs from 4 to 8.
TEST(SpellCheckerCheckModes, DialogWalkReportsWhatTheRulesReject) {
  const TWalkCase cases[] = {
      {"repeated across a space", u"je je", {{u"je", 3, 5, Code::scRepeatedWords}}},
      {"repeated across spaces", u"je   je", {{u"je", 5, 7, Code::scRepeatedWords}}},
      {"not across a tab", u"je\tje", {}},
      {"not across a line break", u"je\r\nje", {}},
      {"not across a comma", u"je, je", {}},
      {"guillemets dropped, range narrowed", u"ma \u00ABslvo\u00BB", {{u"slvo", 4, 8, Code::scMisspelled}}},
      {"asterisks dropped", u"*slvo*", {{u"slvo", 1, 5, Code::scMisspelled}}},
      {"trailing apostrophe of a correct word", u"slovo' je", {}},
      {"plain misspelling", u"je slvo ma", {{u"slvo", 3, 7, Code::scMisspelled}}},
  };
  for (const TWalkCase& walk : cases) {
    SCOPED_TRACE(walk.Name);
    TdxSpellChecker checker;
    AddMemoryDictionary(checker, {u"je", u"ma", u"slovo"});
    TScriptedSpellingDialog dialog;
    std::u16string text = walk.Text;
    checker.Check(text);
    EXPECT_EQ(dialog.Found, walk.Expected);
    // No answers are queued here, so the text must come back unchanged.
    EXPECT_EQ(text, walk.Text);
  }
}

// The dialog stops once, and the later occurrences are changed without asking. TEH gives THE and
// Teh gives The, while the mixed tEh fits neither pattern and takes the replacement as it is.
TEST(SpellCheckerCheckModes, ChangeAllFollowsTheCaseOfEachOccurrence) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"the", u"cat"});
  TScriptedSpellingDialog dialog;
  dialog.Answers.push_back(ChangeAllTo(u"the"));
  std::u16string text = u"teh cat TEH Teh tEh";
  checker.Check(text);
  EXPECT_EQ(text, u"the cat THE The the");
  EXPECT_EQ(FoundWords(dialog.Found), (std::vector<std::u16string>{u"teh"}));
  EXPECT_EQ(dialog.Boxes->Informed.size(), 1u);
  EXPECT_EQ(dialog.Boxes->Informed[0].second, u"The spelling check is complete.");
}

TEST(SpellCheckerCheckModes, DeleteTakesTheCharacterBeforeTheRepeatedWord) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je", u"slovo"});
  TScriptedSpellingDialog dialog;
  dialog.Answers.push_back([](TdxSpellCheckerDialogCheckMode& AMode) { AMode.Delete(); });
  std::u16string text = u"je je slovo";
  checker.Check(text);
  // Deleting only the second word would leave two spaces in a row, so the space before it goes as
  // well.
  EXPECT_EQ(text, u"je slovo");
}

TEST(SpellCheckerCheckModes, DeleteAllRemovesLaterRepetitionsToo) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je", u"slovo"});
  TScriptedSpellingDialog dialog;
  dialog.Answers.push_back([](TdxSpellCheckerDialogCheckMode& AMode) { AMode.DeleteAll(); });
  std::u16string text = u"je je slovo, je je";
  checker.Check(text);
  // The je after the comma is no repetition and stays; only the one following it is removed,
  // without a second stop.
  EXPECT_EQ(text, u"je slovo, je");
  EXPECT_EQ(dialog.Found.size(), 1u);
}

// Changing teh to thee makes the text one character longer, so xyzzy is found at 9 to 14. Undoing
// that change while the dialog stands on xyzzy must move its range back to 8 to 13, or a later
// change would hit the wrong characters.
TEST(SpellCheckerCheckModes, UndoAfterChangeRestoresTheWordAndKeepsTheRangeOnItsText) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"the", u"cat"});
  TScriptedSpellingDialog dialog;
  std::u16string text = u"teh cat xyzzy";
  dialog.Answers.push_back(ChangeTo(u"thee"));
  // The text is captured by reference so that the undo can be seen in the middle of the check.
  dialog.Answers.push_back([&](TdxSpellCheckerDialogCheckMode& AMode) {
    ASSERT_TRUE(AMode.CanUndo());
    AMode.UndoLast();
    EXPECT_EQ(text, u"teh cat xyzzy");
    EXPECT_EQ(AMode.MisspellingStart()->ToInteger(), 8);
    EXPECT_EQ(AMode.MisspellingFinish()->ToInteger(), 13);
    EXPECT_FALSE(AMode.CanUndo());
  });
  checker.Check(text);
  ASSERT_GE(dialog.Found.size(), 2u);
  EXPECT_EQ(dialog.Found[1], (TFoundError{u"xyzzy", 9, 14, Code::scMisspelled}));
  EXPECT_EQ(text, u"teh cat xyzzy");
}

TEST(SpellCheckerCheckModes, UndoWithNothingToUndoDoesNothing) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  TScriptedSpellingDialog dialog;
  dialog.Answers.push_back([](TdxSpellCheckerDialogCheckMode& AMode) {
    AMode.UndoLast();
    // The current error stays current after an undo that had nothing to take back.
    EXPECT_EQ(AMode.MisspelledWord(), u"xx");
  });
  std::u16string text = u"je xx";
  checker.Check(text);
  EXPECT_EQ(text, u"je xx");
}

// Runs a dialog check of the text with the given selection.
std::vector<std::u16string> CheckWithSelection(TdxSpellChecker& AChecker, TScriptedSpellingDialog& ADialog,
                                               std::u16string& AText, int32_t ASelStart, int32_t ASelFinish) {
  AChecker.InternalCheck(std::make_shared<TdxSpellCheckerStringAdapter>(AText, ASelStart, ASelFinish));
  return FoundWords(ADialog.Found);
}

// Position 7 lies inside cc, and the check still begins with that whole word. It runs to the end,
// then goes on from the start up to where it began, so no word is reported twice.
TEST(SpellCheckerCheckModes, FromTheCursorToTheEndThenFromTheStartWithoutAQuestion) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  checker.SpellingOptions().SetCheckFromCursorPos(true);
  TScriptedSpellingDialog dialog;
  std::u16string text = u"aa bb cc dd";
  EXPECT_EQ(CheckWithSelection(checker, dialog, text, 7, 7),
            (std::vector<std::u16string>{u"cc", u"dd", u"aa", u"bb"}));
  EXPECT_TRUE(dialog.Boxes->Asked.empty());
}

// Positions 6 to 8 select cc. After a yes the check goes on behind the selection and then from the
// start, without reporting cc again.
TEST(SpellCheckerCheckModes, SelectionFirstAsksBeforeTheRemainder) {
  const std::u16string question =
      u"Selection check is finished. Do you want to continue checking the remainder of the document?";
  struct TCase {
    bool Yes;
    std::vector<std::u16string> Expected;
  };
  const TCase cases[] = {
      {false, {u"cc"}},
      {true, {u"cc", u"dd", u"ee", u"aa", u"bb"}},
  };
  for (const TCase& selection : cases) {
    SCOPED_TRACE(selection.Yes);
    TdxSpellChecker checker;
    AddMemoryDictionary(checker, {u"je"});
    TScriptedSpellingDialog dialog;
    dialog.Boxes->YesNoAnswers.push_back(selection.Yes);
    std::u16string text = u"aa bb cc dd ee";
    EXPECT_EQ(CheckWithSelection(checker, dialog, text, 6, 8), selection.Expected);
    // The question comes exactly once, whatever the answer.
    ASSERT_EQ(dialog.Boxes->Asked.size(), 1u);
    EXPECT_EQ(dialog.Boxes->Asked[0].second, question);
  }
}

TEST(SpellCheckerCheckModes, TheDialogCheckRestoresTheSelection) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  TScriptedSpellingDialog dialog;
  std::u16string text = u"je xx je";
  auto adapter = std::make_shared<TdxSpellCheckerStringAdapter>(text, 1, 2);
  // With this option off the selection does not limit the check, so xx is found although it lies
  // outside positions 1 to 2.
  checker.SpellingOptions().SetCheckSelectedTextFirst(false);
  checker.InternalCheck(adapter);
  EXPECT_EQ(FoundWords(dialog.Found), (std::vector<std::u16string>{u"xx"}));
  // The walk may move the selection while it shows errors; the user's own range has to be back at
  // the end.
  EXPECT_EQ(adapter->SelStart(), 1);
  EXPECT_EQ(adapter->SelFinish(), 2);
  EXPECT_TRUE(adapter->GetHideSelection());
}

// Ignoring disregards case, so XX is passed as well, and the word remains in the checker's ignore
// list after the check.
TEST(SpellCheckerCheckModes, IgnoreAllPassesEveryLaterOccurrence) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  TScriptedSpellingDialog dialog;
  dialog.Answers.push_back([](TdxSpellCheckerDialogCheckMode& AMode) { AMode.IgnoreAll(); });
  std::u16string text = u"xx je XX je xx";
  checker.Check(text);
  EXPECT_EQ(FoundWords(dialog.Found), (std::vector<std::u16string>{u"xx"}));
  EXPECT_TRUE(checker.IgnoreList().Find(u"xx"));
}

TEST(SpellCheckerCheckModes, WordModeChangesTheWholeSentenceAndChecksItAgain) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je", u"to", u"dobre"});
  checker.SetSpellingFormType(TdxSpellCheckerSpellingFormType::sftWord);
  TScriptedSpellingDialog dialog;
  dialog.Answers.push_back([](TdxSpellCheckerDialogCheckMode& AMode) {
    // The cast to a reference throws if the form type did not produce a word check mode.
    auto& word = dynamic_cast<TdxSpellCheckerWordCheckMode&>(AMode);
    const TdxSpellCheckerSentence sentence = word.GetMisspelledSentence();
    // The position counts within the sentence, not the whole text.
    EXPECT_EQ(sentence.Text.substr(static_cast<size_t>(sentence.MisspelledWordPositionInText), 4), u"dbre");
    // The replacement covers the full sentence, which is then checked anew; all its words are
    // known, so there is no second stop.
    word.ChangeSentence(u"to je dobre");
  });
  std::u16string text = u"to je dbre";
  checker.Check(text);
  EXPECT_EQ(text, u"to je dobre");
  EXPECT_EQ(dialog.Found.size(), 1u);
}

// Repetition depends on the neighbouring text. A word passed on its own has none, so asking twice
// in a row must not make the second one an error.
TEST(SpellCheckerCheckModes, OutsideAnyTextAWordIsNeverRepeated) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  EXPECT_TRUE(checker.IsValidWord(u"je"));
  EXPECT_TRUE(checker.IsValidWord(u"je"));
}

}  // namespace
}  // namespace velmo::test
