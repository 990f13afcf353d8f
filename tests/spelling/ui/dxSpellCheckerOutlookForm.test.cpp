// The Outlook-style spelling dialog through the spelling command.
#include "spelling/ui/dxSpellCheckerOutlookForm.h"

#include "SpellingDialogTestSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Runs the spelling command over short Czech texts and works the dialog through its widgets. Each
// test sets the text with Start, then hands RunOutlookSpelling a lambda that gets the open form;
// the document is compared once that call has returned. Expectations on the form therefore belong
// inside the lambda, and those on the final text after it. The Change To box is the centre of the
// tests: its content decides whether the Change buttons replace or delete, and whether Suggest and
// Add are enabled.
class OutlookSpellingDialogTest : public TSpellingDialogTest {
protected:
  using TForm = TfmSpellCheckerOutlookForm;
};

}  // namespace

TEST_F(OutlookSpellingDialogTest, TheFirstSuggestionFillsTheChangeToBoxAndChangeUsesIt) {
  Start(u"Tohle je chzba.");
  RunOutlookSpelling([](TForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), "Spelling");
    EXPECT_EQ(AForm.lblNotInDictionary->text(), "Not in Dictionary:");
    EXPECT_EQ(AForm.teMisspelledWord->text(), "chzba");
    EXPECT_TRUE(AForm.teMisspelledWord->isReadOnly());
    // The box starts with the top entry of the list, whatever word the checker ranks first, so the
    // test compares the two instead of naming a word.
    EXPECT_EQ(AForm.teSuggestion->text(), AForm.lbxSuggestions->item(0)->text());
    EXPECT_FALSE(AForm.btnSuggest->isEnabled());
    EXPECT_EQ(AForm.btnChange->text(), "&Change");
    // Picking by text keeps the test independent of the order of the suggestions; the pick is
    // copied into the box, and Change uses it from there.
    Choose(*AForm.lbxSuggestions, "chyba");
    EXPECT_EQ(AForm.teSuggestion->text(), "chyba");
    Click(AForm.btnChange);
  });
  EXPECT_EQ(Text(), u"Tohle je chyba.");
}

TEST_F(OutlookSpellingDialogTest, AnEmptyChangeToBoxMeansDelete) {
  Start(u"Tohle je chzba dnes.");
  RunOutlookSpelling([](TForm& AForm) {
    AForm.teSuggestion->setFocus();
    AForm.teSuggestion->selectAll();
    QTest::keyClick(AForm.teSuggestion, Qt::Key_Delete);
    EXPECT_EQ(AForm.btnChange->text(), "&Delete");
    EXPECT_EQ(AForm.btnChangeAll->text(), "Delete A&ll");
    EXPECT_TRUE(AForm.btnSuggest->isEnabled());
    EXPECT_FALSE(AForm.btnAdd->isEnabled());
    Click(AForm.btnChange);
  });
  // The deletion takes one of the two spaces around "chzba" as well, so "je" and "dnes" stay one
  // space apart.
  EXPECT_EQ(Text(), u"Tohle je dnes.");
}

TEST_F(OutlookSpellingDialogTest, SuggestAsksForTheTypedWord) {
  Start(u"Tohle je chzba.");
  RunOutlookSpelling([](TForm& AForm) {
    AForm.teSuggestion->setFocus();
    AForm.teSuggestion->selectAll();
    QTest::keyClicks(AForm.teSuggestion, "slvo");
    EXPECT_TRUE(AForm.btnAdd->isEnabled());
    Click(AForm.btnSuggest);
    EXPECT_FALSE(AForm.lbxSuggestions->findItems("slovo", Qt::MatchExactly).isEmpty());
    // Once the list belongs to the typed word, Suggest is disabled again.
    EXPECT_FALSE(AForm.btnSuggest->isEnabled());
    Click(AForm.btnCancel);
  });
  EXPECT_EQ(Text(), u"Tohle je chzba.");
}

TEST_F(OutlookSpellingDialogTest, ARepeatedWordEmptiesTheChangeToBoxAndDeletes) {
  Start(u"Tohle je je dobré.");
  RunOutlookSpelling([](TForm& AForm) {
    EXPECT_EQ(AForm.lblNotInDictionary->text(), "Repeated Word:");
    // A repetition has no replacement to offer, and the empty box is what turns Change into
    // Delete.
    EXPECT_TRUE(AForm.teSuggestion->text().isEmpty());
    EXPECT_EQ(AForm.btnChange->text(), "&Delete");
    EXPECT_FALSE(AForm.btnIgnoreAll->isEnabled());
    EXPECT_FALSE(AForm.btnAdd->isEnabled());
    Click(AForm.btnChange);
  });
  EXPECT_EQ(Text(), u"Tohle je dobré.");
}

TEST_F(OutlookSpellingDialogTest, UndoLastTakesTheChangeBackAndOnlyUpdatesItself) {
  Start(u"Tohle je chzba a slvo.");
  RunOutlookSpelling([](TForm& AForm) {
    EXPECT_FALSE(AForm.btnUndoLast->isEnabled());
    Choose(*AForm.lbxSuggestions, "chyba");
    Click(AForm.btnChange);
    // The change moved the dialog on to the second error, "slvo".
    EXPECT_EQ(AForm.teMisspelledWord->text(), "slvo");
    Click(AForm.btnUndoLast);
    EXPECT_FALSE(AForm.btnUndoLast->isEnabled());
    // Undo restores "chzba" in the document, but the dialog does not go back to it and still shows
    // "slvo".
    EXPECT_EQ(AForm.teMisspelledWord->text(), "slvo");
    Click(AForm.btnCancel);
  });
  EXPECT_EQ(Text(), u"Tohle je chzba a slvo.");
}

// A word the Suggest button found nothing for is used only after a Yes.
TEST_F(OutlookSpellingDialogTest, AWordWithoutSuggestionsIsUsedOnlyAfterTheQuestion) {
  Start(u"Tohle je chzba.");
  // The answers are used in order: the first click on Change gets No and leaves the dialog open,
  // the second gets Yes and uses the word.
  Dialogs->YesNoAnswers = {false, true};
  RunOutlookSpelling([this](TForm& AForm) {
    AForm.teSuggestion->setFocus();
    AForm.teSuggestion->selectAll();
    QTest::keyClicks(AForm.teSuggestion, "qxqxqxqxw");
    Click(AForm.btnSuggest);
    EXPECT_EQ(Items(*AForm.lbxSuggestions), std::vector<std::u16string>{u"(No suggestions)"});
    Click(AForm.btnChange);
    EXPECT_EQ(Dialogs->Asked.size(), 1u);
    EXPECT_TRUE(AForm.isVisible());
    Click(AForm.btnChange);
  });
  EXPECT_EQ(Dialogs->Asked.size(), 2u);
  EXPECT_EQ(Text(), u"Tohle je qxqxqxqxw.");
}

}  // namespace velmo::test
