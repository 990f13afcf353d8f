// The auto-correct options and exceptions dialogs over the spell checker's options.
#include "spelling/ui/dxSpellCheckerAutoCorrectOptionsForm.h"

#include "SpellingControlTestSupport.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "view/ui/WidgetTestApplication.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Every test gets a checker of its own, so changed options do not leak into the next one. The
// checker sits in this base class because base members are destroyed after those of a derived
// class: the forms below hold a pointer to its options and must go first.
class AutoCorrectDialogsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { WidgetTestApplication(); }
  TdxSpellCheckerAutoCorrectOptions& Options() { return Checker.AutoCorrectOptions(); }
  static void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    // Selecting the old text makes the first key replace it. The keys arrive one by one, so the
    // form also reacts to each unfinished text on the way to the final one.
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
  }
  static std::vector<std::u16string> Items(const QListWidget& AList) {
    std::vector<std::u16string> result;
    for (int i = 0; i < AList.count(); ++i) result.push_back(AList.item(i)->text().toStdU16String());
    return result;
  }

  TdxSpellChecker Checker;
};

class AutoCorrectOptionsDialogTest : public AutoCorrectDialogsTest {
protected:
  // The options are filled before the form is built, so that it starts with these two pairs. They
  // are added in reverse alphabetical order to let the tests see the sorting.
  void SetUp() override {
    Options().Replacements().Clear();
    Options().Replacements().Add(u"teh", u"the");
    Options().Replacements().Add(u"abc", u"abeceda");
    Form = std::make_unique<TfmSpellCheckerAutoCorrectOptionsForm>(&Options());
    Form->Localize();
    Form->show();
  }
  std::unique_ptr<TfmSpellCheckerAutoCorrectOptionsForm> Form;
};

}  // namespace

TEST_F(AutoCorrectOptionsDialogTest, ShowsTheSwitchesAndTheReplacementsInTwoColumns) {
  EXPECT_EQ(Form->windowTitle(), "AutoCorrect Options");
  EXPECT_EQ(Form->cbCorrectInitialCaps->text(), "Correct TWo &INitial CApitals");
  EXPECT_EQ(Form->cbReplaceTextAsYouType->text(), "&Active");
  EXPECT_EQ(Form->cbReplaceTextAsYouType->isChecked(), Options().ReplaceTextAsYouType());
  EXPECT_EQ(Form->cbCorrectSentenceCaps->isChecked(), Options().CorrectSentenceCaps());
  ASSERT_EQ(Form->lvReplacements->topLevelItemCount(), 2);
  // "abc" comes first although it was added after "teh".
  EXPECT_EQ(Form->lvReplacements->topLevelItem(0)->text(0), "abc");
  EXPECT_EQ(Form->lvReplacements->topLevelItem(0)->text(1), "abeceda");
  EXPECT_EQ(Form->lvReplacements->columnWidth(0), 81);
  // Nothing has been typed yet, so there is neither a pair to add nor an entry to delete.
  EXPECT_FALSE(Form->btnOperation->isEnabled());
  EXPECT_FALSE(Form->btnDelete->isEnabled());
  EXPECT_EQ(Form->btnOperation->text(), "&Add");
}

TEST_F(AutoCorrectOptionsDialogTest, TheSameWithDisablesTheOperationAnotherMakesItReplace) {
  // The entry is found without regard to case: "TEH" selects the row "teh".
  Type(Form->teReplace, "TEH");
  ASSERT_NE(Form->lvReplacements->currentItem(), nullptr);
  EXPECT_EQ(Form->lvReplacements->currentItem()->text(0), "teh");
  EXPECT_TRUE(Form->btnDelete->isEnabled());
  Type(Form->teWith, "the");
  // The typed pair equals the stored one, so there is nothing to replace.
  EXPECT_FALSE(Form->btnOperation->isEnabled());
  Type(Form->teWith, "then");
  EXPECT_TRUE(Form->btnOperation->isEnabled());
  // The word is already listed, so a different replacement turns the button from adding into
  // replacing.
  EXPECT_EQ(Form->btnOperation->text(), "Repl&ace");
  QTest::mouseClick(Form->btnOperation, Qt::LeftButton);
  EXPECT_EQ(Options().Replacements().FindReplacement(u"teh")->Replacement(), u"then");
  // The stored pair now matches the boxes again, which disables the button just as "the" did
  // before.
  EXPECT_FALSE(Form->btnOperation->isEnabled());
}

TEST_F(AutoCorrectOptionsDialogTest, AddAndDeleteChangeTheListAtOnce) {
  Type(Form->teReplace, "dobrz");
  Type(Form->teWith, "dobry");
  EXPECT_EQ(Form->btnOperation->text(), "&Add");
  QTest::mouseClick(Form->btnOperation, Qt::LeftButton);
  // The options hold the new pair without a click on OK: 2 pairs and 1 added make 3, and the
  // deletion below brings them back to 2.
  EXPECT_EQ(Options().Replacements().Count(), 3);
  EXPECT_EQ(Form->lvReplacements->topLevelItemCount(), 3);
  Type(Form->teReplace, "abc");
  QTest::mouseClick(Form->btnDelete, Qt::LeftButton);
  EXPECT_EQ(Options().Replacements().FindReplacement(u"abc"), nullptr);
  EXPECT_EQ(Options().Replacements().Count(), 2);
  // The deleted word no longer matches an entry, so there is nothing left to delete.
  EXPECT_FALSE(Form->btnDelete->isEnabled());
}

TEST_F(AutoCorrectOptionsDialogTest, ClickingAnItemCopiesItsPair) {
  // Row 1 is "teh", since the rows are sorted. The click goes to the viewport because the item's
  // rectangle is given in the viewport's coordinates.
  QTreeWidgetItem* item = Form->lvReplacements->topLevelItem(1);
  QTest::mouseClick(Form->lvReplacements->viewport(), Qt::LeftButton, {},
                    Form->lvReplacements->visualItemRect(item).center());
  EXPECT_EQ(Form->teReplace->text(), "teh");
  EXPECT_EQ(Form->teWith->text(), "the");
}

TEST_F(AutoCorrectOptionsDialogTest, CancelKeepsTheOldSwitchesButTheListChanges) {
  const bool sentenceCaps = Options().CorrectSentenceCaps();
  ClickCheckBox(Form->cbCorrectSentenceCaps);
  // Without this check, a click that missed the box would let the comparison after the cancel pass
  // for nothing.
  ASSERT_NE(Form->cbCorrectSentenceCaps->isChecked(), sentenceCaps);
  Type(Form->teReplace, "xyz");
  Type(Form->teWith, "xyzw");
  QTest::mouseClick(Form->btnOperation, Qt::LeftButton);
  // Escape rejects a QDialog. The switches are thrown away with it, but the pair went into the
  // options when the operation button was clicked and is not taken back.
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_EQ(Form->result(), QDialog::Rejected);
  EXPECT_EQ(Options().CorrectSentenceCaps(), sentenceCaps);
  EXPECT_NE(Options().Replacements().FindReplacement(u"xyz"), nullptr);
}

TEST_F(AutoCorrectOptionsDialogTest, OkWritesTheSwitches) {
  // The old value is read first and compared negated, so the test does not depend on the default
  // of the option.
  const bool initialCaps = Options().CorrectInitialCaps();
  ClickCheckBox(Form->cbCorrectInitialCaps);
  QTest::mouseClick(Form->btnOk, Qt::LeftButton);
  EXPECT_EQ(Options().CorrectInitialCaps(), !initialCaps);
}

// ---- exceptions ----

class AutoCorrectExceptionsDialogTest : public AutoCorrectDialogsTest {
protected:
  // "atd." is added before "apod." so that the sorted display can be told from the order of
  // adding. The other list starts empty.
  void SetUp() override {
    Options().FirstLetterExceptions().Clear();
    Options().FirstLetterExceptions().Add(u"atd.");
    Options().FirstLetterExceptions().Add(u"apod.");
    Options().InitialCapsExceptions().Clear();
    Form = std::make_unique<TfmSpellCheckerAutoCorrectExceptionsForm>(&Options());
    Form->Localize();
    Form->show();
  }
  TfrmSpellCheckerExceptions& FirstLetter() { return *Form->FFirstLetterExceptionsFrame; }
  TfrmSpellCheckerExceptions& InitialCaps() { return *Form->FInitialCapsExceptionsFrame; }
  std::unique_ptr<TfmSpellCheckerAutoCorrectExceptionsForm> Form;
};

TEST_F(AutoCorrectExceptionsDialogTest, TheFramesCarryTheirOwnCaptionsAndTheSortedList) {
  EXPECT_EQ(Form->windowTitle(), "Exceptions");
  // Both frames are visible in one dialog, so their shortcut letters must all differ: A, E and U
  // in the first, D, L and T in the second.
  EXPECT_EQ(FirstLetter().btnAdd->text(), "&Add");
  EXPECT_EQ(FirstLetter().btnDelete->text(), "D&elete");
  EXPECT_EQ(FirstLetter().cbAutoInclude->text(), "A&utoInclude");
  EXPECT_EQ(InitialCaps().btnAdd->text(), "A&dd");
  EXPECT_EQ(InitialCaps().btnDelete->text(), "De&lete");
  EXPECT_EQ(InitialCaps().cbAutoInclude->text(), "Au&toInclude");
  EXPECT_EQ(Items(*FirstLetter().lbxList), (std::vector<std::u16string>{u"apod.", u"atd."}));
  EXPECT_TRUE(FirstLetter().teCandidate->text().isEmpty());
}

TEST_F(AutoCorrectExceptionsDialogTest, AnAbbreviationTypedWithoutItsDotIsFoundAndDeleted) {
  // The stored entry is "atd."; the missing dot does not hide it. Because it counts as present, it
  // can be deleted but not added again.
  Type(FirstLetter().teCandidate, "atd");
  EXPECT_TRUE(FirstLetter().btnDelete->isEnabled());
  EXPECT_FALSE(FirstLetter().btnAdd->isEnabled());
  QTest::mouseClick(FirstLetter().btnDelete, Qt::LeftButton);
  // Find returns an index, and a negative one means that the entry is absent.
  EXPECT_LT(Options().FirstLetterExceptions().Find(u"atd."), 0);
  EXPECT_EQ(Items(*FirstLetter().lbxList), std::vector<std::u16string>{u"apod."});
}

TEST_F(AutoCorrectExceptionsDialogTest, EnterAddsANewCandidate) {
  Type(InitialCaps().teCandidate, "PCs");
  // Return in the box has to add the word and leave the dialog open, where a dialog's default
  // button might otherwise have taken the key and closed it.
  QTest::keyClick(InitialCaps().teCandidate, Qt::Key_Return);
  EXPECT_GE(Options().InitialCapsExceptions().Find(u"PCs"), 0);
  EXPECT_TRUE(Form->isVisible());
}

struct TValidityRow {
  const char16_t* Candidate;
  bool FirstLetter;
  bool InitialCaps;
};

// A first-letter exception consists of letters with at most one dot at the end, and a lone dot is
// not enough. An initial-capitals exception takes letters only, and a single letter is too short.
// Letters outside ASCII count as well.
constexpr TValidityRow ValidityRows[] = {
    {u"abc.", true, false}, {u"abc", true, true},  {u"ab1", false, false}, {u"a", true, false},
    {u".", false, false},   {u"", false, false},   {u"a.b", false, false}, {u"ŽLu", true, true},
};

TEST_F(AutoCorrectExceptionsDialogTest, ValidCandidatesOfEachList) {
  using F = TfmSpellCheckerAutoCorrectExceptionsForm;
  for (const TValidityRow& row : ValidityRows) {
    EXPECT_EQ(F::IsValidFirstLetterException(row.Candidate), row.FirstLetter) << std::u16string(row.Candidate).size();
    EXPECT_EQ(F::IsValidInitialCapsException(row.Candidate), row.InitialCaps) << std::u16string(row.Candidate).size();
  }
  // The same rules must reach the buttons: "ab1" fails for its digit, and "abc." is accepted by
  // the first frame but refused by the second.
  Type(FirstLetter().teCandidate, "ab1");
  EXPECT_FALSE(FirstLetter().btnAdd->isEnabled());
  Type(FirstLetter().teCandidate, "abc.");
  EXPECT_TRUE(FirstLetter().btnAdd->isEnabled());
  Type(InitialCaps().teCandidate, "abc.");
  EXPECT_FALSE(InitialCaps().btnAdd->isEnabled());
}

TEST_F(AutoCorrectExceptionsDialogTest, OkWritesAutoIncludeAndCloseKeepsIt) {
  const bool before = Options().FirstLetterExceptions().AutoInclude();
  ClickCheckBox(FirstLetter().cbAutoInclude);
  QTest::mouseClick(Form->btnClose, Qt::LeftButton);
  // Closing leaves the option as it was, although the box had been clicked.
  EXPECT_EQ(Options().FirstLetterExceptions().AutoInclude(), before);
  // The same form is shown again and its box keeps the changed tick, so OK now writes the opposite
  // of the old value.
  Form->show();
  QTest::mouseClick(Form->btnOk, Qt::LeftButton);
  EXPECT_EQ(Options().FirstLetterExceptions().AutoInclude(), !before);
}

}  // namespace velmo::test
