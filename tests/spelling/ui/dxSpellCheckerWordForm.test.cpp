// The Word-style spelling dialog driven with clicks and typing over a real editing
// control, through the spelling command.
#include "spelling/ui/dxSpellCheckerWordForm.h"

#include "SpellingDialogTestSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Drives the dialog that shows the whole sentence in an editor and lets the user correct the word
// there or pick a suggestion. A test sets the text with Start and passes RunWordSpelling a lambda
// that works the open form; the document, the checker's last result and the recorded messages are
// checked afterwards. Questions, warnings and notices go through Dialogs, which records them and
// supplies the Yes or No answers. The last test installs the real dialogs and runs the command
// itself, to cover the modal path.
constexpr char16_t Complete[] = u"The spelling check is complete.";
constexpr char16_t ConfirmUnknown[] =
    u"You have chosen a word that is not found in the main or custom dictionaries. Do you want to use this word and "
    u"continue checking?";
constexpr char16_t NotUseChangeAll[] =
    u"Change All option is not available because you modified text other than the actual spelling error. Choose "
    u"Change to modify only this sentence, or Undo Edit to restore original sentence";

class WordSpellingDialogTest : public TSpellingDialogTest {
protected:
  using TForm = TfmSpellCheckerWordForm;
  // Uses the raw text because toPlainText would turn some characters, such as no-break spaces,
  // into plain ones.
  static std::u16string Sentence(TForm& AForm) {
    return AForm.reMisspelledText->document()->toRawText().toStdU16String();
  }
  // Types over the characters [AStart, AEnd) of the sentence editor.
  static void TypeOver(TForm& AForm, int AStart, int AEnd, const QString& AText) {
    QTextCursor cursor = AForm.reMisspelledText->textCursor();
    cursor.setPosition(AStart);
    // Keeping the anchor at AStart selects the range, and the typed keys replace it. In "Tohle je
    // chzba." the range 9 to 14 is exactly "chzba", without the full stop.
    cursor.setPosition(AEnd, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the selection takes effect only once it is set back.
    AForm.reMisspelledText->setTextCursor(cursor);
    AForm.reMisspelledText->setFocus();
    QTest::keyClicks(AForm.reMisspelledText, AText);
  }
  // charFormat() describes the character before the cursor, so the cursor goes one past the wanted
  // one: for position 9 it stands at 10 and reads the "c" of "chzba".
  static QTextCharFormat FormatAt(TForm& AForm, int APosition) {
    QTextCursor cursor(AForm.reMisspelledText->document());
    cursor.setPosition(APosition + 1);
    return cursor.charFormat();
  }
  // The picture takes one position in the text and shifts what follows by one. The check is
  // awaited so that a test starts from settled marks.
  void InsertPicture(int32_t APosition) {
    TdxOfficeImageReference picture(&Model().ImageCache(),
                                    Model().ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
    Model().BeginUpdate();
    MainStory().InsertInlinePicture(APosition, picture, 100, 100);
    Model().EndUpdate();
    WaitForSpellCheck();
  }
};

}  // namespace

TEST_F(WordSpellingDialogTest, AMisspellingShowsItsSuggestionsWithChangeTheDefaultAndTheWordMarkedInItsSentence) {
  Start(u"Tohle je chzba.");
  RunWordSpelling([](TForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), "Spelling");
    EXPECT_EQ(AForm.lblNotInDictionary->text(), "Not in Dictionary:");
    EXPECT_EQ(Sentence(AForm), u"Tohle je chzba.");
    ASSERT_GT(AForm.lbxSuggestions->count(), 0);
    EXPECT_TRUE(AForm.lbxSuggestions->isEnabled());
    EXPECT_EQ(AForm.lbxSuggestions->currentRow(), 0);
    EXPECT_FALSE(AForm.lbxSuggestions->findItems("chyba", Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(AForm.btnChange->isDefault());
    EXPECT_EQ(AForm.btnChange->text(), "&Change");
    EXPECT_EQ(AForm.btnChangeAll->text(), "Change A&ll");
    EXPECT_TRUE(AForm.btnChangeAll->isEnabled());
    EXPECT_TRUE(AForm.btnIgnoreAll->isEnabled());
    EXPECT_TRUE(AForm.btnAdd->isEnabled());
    EXPECT_FALSE(AForm.btnUndo->isEnabled());
    EXPECT_TRUE(AForm.liUndoEdit->isHidden());
    // Position 9 is the first letter of the error and position 2 lies in "Tohle", so the pair
    // shows that the marking is limited to the word.
    const QTextCharFormat word = FormatAt(AForm, 9);
    EXPECT_EQ(word.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(word.fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(AForm, 2).fontWeight(), QFont::Bold);
    // The caret waits right after the word, at 9 + 5 = 14.
    EXPECT_EQ(AForm.reMisspelledText->textCursor().position(), 14);
    AForm.btnCancel->click();
  });
  EXPECT_EQ(DialogRuns, 1);
  EXPECT_EQ(Checker->LastDialogResult(), TdxCustomSpellChecker::ModalResultCancel);
}

TEST_F(WordSpellingDialogTest, ChangeAllFixesEveryOccurrenceAndStopsAtTheNextErrorUndoPutsTheLastOneBack) {
  Start(u"Tohle je chzba a chzba a slvo.");
  RunWordSpelling([](TForm& AForm) {
    Choose(*AForm.lbxSuggestions, "chyba");
    Click(AForm.btnChangeAll);
    EXPECT_EQ(AForm.lblNotInDictionary->text(), "Not in Dictionary:");
    EXPECT_EQ(Sentence(AForm), u"Tohle je chyba a chyba a slvo.");
    EXPECT_TRUE(AForm.btnUndo->isEnabled());
    Click(AForm.btnUndo);
    // Undo takes back one replacement, not the whole Change All: the second "chzba", at 17 to 22,
    // returns and the first stays corrected. The 22 characters compared end right after it.
    EXPECT_EQ(Sentence(AForm).substr(0, 22), u"Tohle je chyba a chzba");
    Click(AForm.btnCancel);
  });
  // Cancel stops the check but keeps the corrections already made.
  EXPECT_EQ(Text().substr(0, 22), u"Tohle je chyba a chzba");
  // The completion message belongs to a run that reaches the end, and this one was cancelled.
  EXPECT_TRUE(Dialogs->Informed.empty());
}

TEST_F(WordSpellingDialogTest, IgnoreAllPassesEveryOccurrenceAndAddPutsTheWordInTheUserDictionary) {
  Start(u"Tohle chzba je chzba a slvo.");
  RunWordSpelling([](TForm& AForm) {
    Click(AForm.btnIgnoreAll);
    // In this text "slvo" starts at 23, after both occurrences of "chzba".
    EXPECT_EQ(AForm.reMisspelledText->toPlainText().mid(23, 4), "slvo");
    Click(AForm.btnAdd);
  });
  // Add stored "slvo", which shows that Ignore All had passed both occurrences of "chzba" and made
  // it the current error.
  EXPECT_TRUE(User->HasWord(u"slvo"));
  EXPECT_EQ(Text(), u"Tohle chzba je chzba a slvo.");
  EXPECT_EQ(Checker->LastDialogResult(), TdxCustomSpellChecker::ModalResultOk);
}

TEST_F(WordSpellingDialogTest, ARunToTheEndClosesWithOkAndSaysTheCheckIsComplete) {
  Start(u"Tohle je chzba.");
  RunWordSpelling([](TForm& AForm) {
    Choose(*AForm.lbxSuggestions, "chyba");
    Click(AForm.btnChange);
    // The only error is fixed, so the dialog has already closed when the click returns; the form
    // object still exists and can be asked.
    EXPECT_FALSE(AForm.isVisible());
  });
  EXPECT_EQ(Text(), u"Tohle je chyba.");
  EXPECT_EQ(Checker->LastDialogResult(), TdxCustomSpellChecker::ModalResultOk);
  ASSERT_EQ(Dialogs->Informed.size(), 1u);
  EXPECT_EQ(Dialogs->Informed[0].second, Complete);
}

TEST_F(WordSpellingDialogTest, WithoutSuggestionsTheListSaysSoAndIgnoreIsTheDefault) {
  Start(u"Tohle je qxqxqxqxw.");
  RunWordSpelling([](TForm& AForm) {
    // The notice is an ordinary row of the list, so the list is disabled to keep it from being
    // picked as a replacement.
    EXPECT_EQ(Items(*AForm.lbxSuggestions), std::vector<std::u16string>{u"(No suggestions)"});
    EXPECT_FALSE(AForm.lbxSuggestions->isEnabled());
    EXPECT_FALSE(AForm.btnChange->isEnabled());
    EXPECT_FALSE(AForm.btnChangeAll->isEnabled());
    EXPECT_TRUE(AForm.btnIgnore->isDefault());
    Click(AForm.btnIgnore);
  });
  EXPECT_EQ(Text(), u"Tohle je qxqxqxqxw.");
  EXPECT_EQ(Checker->LastDialogResult(), TdxCustomSpellChecker::ModalResultOk);
}

TEST_F(WordSpellingDialogTest, ARepeatedWordOffersDeleteOnly) {
  Start(u"Tohle je je dobré.");
  RunWordSpelling([](TForm& AForm) {
    EXPECT_EQ(AForm.lblNotInDictionary->text(), "Repeated Word:");
    EXPECT_EQ(AForm.btnChange->text(), "&Delete");
    EXPECT_EQ(AForm.btnChangeAll->text(), "Delete A&ll");
    EXPECT_TRUE(AForm.btnChange->isEnabled());
    // Its caption follows the delete mode, but the button stays disabled: a repetition is deleted
    // one at a time.
    EXPECT_FALSE(AForm.btnChangeAll->isEnabled());
    EXPECT_FALSE(AForm.btnIgnoreAll->isEnabled());
    EXPECT_FALSE(AForm.btnAdd->isEnabled());
    Click(AForm.btnChange);
  });
  // One space goes with the deleted word, so no double space is left.
  EXPECT_EQ(Text(), u"Tohle je dobré.");
}

TEST_F(WordSpellingDialogTest, TheWordAloneEditedToADictionaryWordIsUsedWithoutAQuestion) {
  Start(u"Tohle je chzba.");
  RunWordSpelling([](TForm& AForm) {
    TypeOver(AForm, 9, 14, "chyba");
    // Editing swaps Ignore for Undo Edit. The suggestions are disabled too, so Change takes its
    // word from the editor.
    EXPECT_FALSE(AForm.liUndoEdit->isHidden());
    EXPECT_TRUE(AForm.liIgnore->isHidden());
    EXPECT_FALSE(AForm.lbxSuggestions->isEnabled());
    EXPECT_FALSE(AForm.btnIgnoreAll->isEnabled());
    EXPECT_FALSE(AForm.btnAdd->isEnabled());
    Click(AForm.btnChange);
  });
  // "chyba" is in the dictionary, so there is nothing to confirm.
  EXPECT_TRUE(Dialogs->Asked.empty());
  EXPECT_EQ(Text(), u"Tohle je chyba.");
}

TEST_F(WordSpellingDialogTest, TheWordEditedToAnUnknownWordAsksFirstAndNoKeepsTheDialog) {
  Start(u"Tohle je chzba.");
  // No for the first Change, Yes for the second.
  Dialogs->YesNoAnswers = {false, true};
  RunWordSpelling([this](TForm& AForm) {
    TypeOver(AForm, 9, 14, "chqba");
    Click(AForm.btnChange);
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(Dialogs->Asked.size(), 1u);
    EXPECT_EQ(Dialogs->Asked[0].second, ConfirmUnknown);
    EXPECT_TRUE(AForm.isVisible());
    // After No the focus is back in the sentence, so the user can go on typing there.
    EXPECT_TRUE(AForm.reMisspelledText->hasFocus());
    Click(AForm.btnChange);
  });
  EXPECT_EQ(Dialogs->Asked.size(), 2u);
  EXPECT_EQ(Text(), u"Tohle je chqba.");
}

TEST_F(WordSpellingDialogTest, ChangeAllAfterEditingOtherTextIsRefusedAndUndoEditRestoresTheSentence) {
  Start(u"Tohle je chzba.");
  RunWordSpelling([this](TForm& AForm) {
    // Only "Tohle" is replaced, so the edit lies outside the error, which is what Change All can't
    // apply to other sentences.
    TypeOver(AForm, 0, 5, "Toto");
    Click(AForm.btnChangeAll);
    ASSERT_EQ(Dialogs->Warned.size(), 1u);
    EXPECT_EQ(Dialogs->Warned[0].second, NotUseChangeAll);
    // The refusal leaves the edit in place; it takes Undo Edit to bring the old sentence back.
    EXPECT_EQ(Sentence(AForm), u"Toto je chzba.");
    Click(AForm.btnUndoEdit);
    EXPECT_EQ(Sentence(AForm), u"Tohle je chzba.");
    EXPECT_TRUE(AForm.liUndoEdit->isHidden());
    EXPECT_FALSE(AForm.liIgnore->isHidden());
    Click(AForm.btnCancel);
  });
  EXPECT_EQ(Text(), u"Tohle je chzba.");
}

TEST_F(WordSpellingDialogTest, ChangeAfterEditingOtherTextReplacesTheWholeSentence) {
  Start(u"Tohle je chzba.");
  RunWordSpelling([](TForm& AForm) {
    // The range stops before the full stop at 14, so the editor then holds "Toto je chyba." The
    // edit reaches beyond the misspelt word, and Change writes the whole sentence.
    TypeOver(AForm, 0, 14, "Toto je chyba");
    Click(AForm.btnChange);
  });
  EXPECT_EQ(Text(), u"Toto je chyba.");
}

// An object mark ends a sentence, so the sentence shown stops before the picture; the
// picture stays where it was when the words around it change.
TEST_F(WordSpellingDialogTest, AnInlinePictureStaysInPlaceWhenTheWordsAroundItChange) {
  Start(u"Tohle je chzba a  chzba.");
  // Position 17 lies between the two spaces, so the picture has a space on each side.
  InsertPicture(17);
  const int32_t length = MainStory().GetDocumentEndLogPosition();
  // 24 characters of text and one position for the picture.
  ASSERT_EQ(length, 25);
  RunWordSpelling([](TForm& AForm) {
    EXPECT_EQ(Sentence(AForm), u"Tohle je chzba a ");
    TypeOver(AForm, 9, 14, "chyba");
    // The edit is confined to the word, so Change All is accepted, and it also corrects the
    // occurrence behind the picture, outside the sentence shown.
    Click(AForm.btnChangeAll);
  });
  EXPECT_TRUE(Dialogs->Warned.empty());
  EXPECT_EQ(Text(), u"Tohle je chyba a  chyba.");
  // "chzba" and "chyba" are both five characters long, so an equal length means that the picture
  // is still there.
  EXPECT_EQ(MainStory().GetDocumentEndLogPosition(), length);
}

TEST_F(WordSpellingDialogTest, TheInstalledDialogRunsModallyAndCancelStopsTheCheck) {
  Start(u"Tohle je chzba.");
  InstallSpellCheckerDialogs();
  // Execute blocks while the dialog is open, so the code that closes it has to be queued first and
  // runs inside the modal loop.
  QTimer::singleShot(0, [] {
    auto* form = dynamic_cast<TfmSpellCheckerWordForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Initialized());
    form->btnCancel->click();
  });
  Control->InnerControl()->CreateCommand(TzaDiveDizuCommandId::CheckSpelling)->Execute();
  EXPECT_EQ(Checker->LastDialogResult(), TdxCustomSpellChecker::ModalResultCancel);
  EXPECT_EQ(Text(), u"Tohle je chzba.");
}

}  // namespace velmo::test
