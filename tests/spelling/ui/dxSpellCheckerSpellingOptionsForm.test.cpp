// The spelling options and the custom dictionary dialogs over a spell checker with two
// languages and a user word list.
#include "spelling/ui/dxSpellCheckerSpellingOptionsForm.h"

#include "SpellingControlTestSupport.h"
#include "spelling/ui/dxCustomDictionaryForm.h"
#include "view/ui/WidgetTestApplication.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Exercises the options dialog and the custom dictionary dialog directly on a TdxSpellChecker,
// with no editing control. SetUp gives every test three memory dictionaries in two languages and a
// user dictionary kept in a temporary folder. A test changes the checker or its dictionaries,
// builds a form on them, clicks or types, and then reads the result from the checker or the
// dictionaries, not just from the form. Options and dictionary states that a form should show are
// set before that form is built.
constexpr TdxLanguageId Czech = 1029;
constexpr TdxLanguageId English = 1033;

class SpellingOptionsDialogTest : public ::testing::Test {
protected:
  // Qt needs its application object before the first widget is made, so this runs once ahead of
  // all the tests.
  static void SetUpTestSuite() { WidgetTestApplication(); }
  // Two dictionaries share the Czech language, so that the tests can tell one item per language
  // from one item per dictionary.
  void SetUp() override {
    CzechWords = AddMemoryDictionary(Checker, {u"chyba", u"slovo"}, Czech);
    MoreCzechWords = AddMemoryDictionary(Checker, {u"dobré"}, Czech);
    EnglishWords = AddMemoryDictionary(Checker, {u"word"}, English);
    User = AddUserDictionary(Checker, Folder.Path() / "user.dic");
  }
  void Show(TfmSpellCheckerSpellingOptionsForm& AForm) {
    AForm.Localize();
    AForm.show();
    QCoreApplication::processEvents();
  }
  // Finds the item by the language number stored under Qt::UserRole, for example 1029 for Czech,
  // so captions don't matter. Returns null when the language has no item.
  QListWidgetItem* LanguageItem(TfmSpellCheckerSpellingOptionsForm& AForm, TdxLanguageId ALanguage) {
    for (int i = 0; i < AForm.ccbLanguages->count(); ++i)
      if (AForm.ccbLanguages->item(i)->data(Qt::UserRole).toUInt() == ALanguage) return AForm.ccbLanguages->item(i);
    return nullptr;
  }
  // What a click on the item's check box does.
  void ToggleLanguage(TfmSpellCheckerSpellingOptionsForm& AForm, TdxLanguageId ALanguage) {
    QListWidgetItem* item = LanguageItem(AForm, ALanguage);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(item, nullptr);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }

  // Members are destroyed in reverse order, so the checker goes before the folder that holds
  // user.dic.
  TTemporaryFolder Folder;
  TdxSpellChecker Checker;
  // The fixture never deletes these four; the tests use them to read or switch a dictionary
  // directly.
  TMemoryDictionary* CzechWords = nullptr;
  TMemoryDictionary* MoreCzechWords = nullptr;
  TMemoryDictionary* EnglishWords = nullptr;
  TdxUserSpellCheckerDictionary* User = nullptr;
};

}  // namespace

TEST_F(SpellingOptionsDialogTest, ShowsTheOptionsAndOneCheckedItemPerLanguage) {
  Checker.SpellingOptions().SetIgnoreUrls(false);
  EnglishWords->SetEnabled(false);
  TfmSpellCheckerSpellingOptionsForm form(&Checker);
  Show(form);
  EXPECT_EQ(form.windowTitle(), "Spelling Options");
  EXPECT_EQ(form.cbIgnoreUrls->text(), "Ignore web sites");
  EXPECT_FALSE(form.cbIgnoreUrls->isChecked());
  EXPECT_EQ(form.btnApply->text(), "&Apply");
  EXPECT_EQ(form.btnEdit->text(), "Edit...");
  // Three main dictionaries give two items because the Czech ones share theirs, and the user
  // dictionary adds none.
  ASSERT_EQ(form.ccbLanguages->count(), 2);
  EXPECT_EQ(LanguageItem(form, Czech)->checkState(), Qt::Checked);
  EXPECT_EQ(LanguageItem(form, English)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(form.btnApply->isEnabled());
  EXPECT_TRUE(form.btnEdit->isEnabled());
}

TEST_F(SpellingOptionsDialogTest, UncheckingALanguageAndApplyDisablesItsMainDictionariesAndReloads) {
  TfmSpellCheckerSpellingOptionsForm form(&Checker);
  Show(form);
  ToggleLanguage(form, Czech);
  EXPECT_TRUE(form.IsModified());
  ASSERT_TRUE(form.btnApply->isEnabled());
  QTest::mouseClick(form.btnApply, Qt::LeftButton);
  EXPECT_FALSE(CzechWords->Enabled());
  // The one Czech item stands for both Czech dictionaries, so both must go off.
  EXPECT_FALSE(MoreCzechWords->Enabled());
  EXPECT_TRUE(EnglishWords->Enabled());
  EXPECT_TRUE(User->Enabled());
  // The lookup shows that the change reached the checker itself: "chyba" was only in a Czech
  // dictionary, while "word" is still found in the English one.
  EXPECT_FALSE(Checker.HasWordInDictionaries(u"chyba"));
  EXPECT_TRUE(Checker.HasWordInDictionaries(u"word"));
  EXPECT_FALSE(form.btnApply->isEnabled());
  // Apply went disabled after saving; a further change has to enable it again while the same form
  // stays open.
  ClickCheckBox(form.cbIgnoreEmails);
  EXPECT_TRUE(form.btnApply->isEnabled());
}

TEST_F(SpellingOptionsDialogTest, OkSavesTheCheckBoxesAndCancelLeavesThem) {
  // The starting value is read, not assumed, so the test holds whichever default the option has.
  const bool before = Checker.SpellingOptions().IgnoreRepeatedWords();
  {
    TfmSpellCheckerSpellingOptionsForm form(&Checker);
    Show(form);
    ClickCheckBox(form.cbIgnoreRepeatedWords);
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  }
  EXPECT_EQ(Checker.SpellingOptions().IgnoreRepeatedWords(), before);
  TfmSpellCheckerSpellingOptionsForm form(&Checker);
  Show(form);
  ClickCheckBox(form.cbIgnoreRepeatedWords);
  QTest::mouseClick(form.btnOk, Qt::LeftButton);
  EXPECT_EQ(Checker.SpellingOptions().IgnoreRepeatedWords(), !before);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(SpellingOptionsDialogTest, EditNeedsAnEnabledUserDictionaryAndOpensItsWords) {
  User->AddWord(u"chzba");
  TfmSpellCheckerSpellingOptionsForm form(&Checker);
  Show(form);
  QString shown;
  // Queued before the click, because the click opens a modal dialog and returns only after that
  // dialog closes. The timer fires inside the modal loop, reads the words and presses Cancel,
  // which lets the click return.
  QTimer::singleShot(0, [&shown] {
    auto* dictionary = dynamic_cast<TfmCustomDictionaryForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->windowTitle(), "Custom Dictionary");
    shown = dictionary->meDictionary->toPlainText();
    dictionary->btnCancel->click();
  });
  QTest::mouseClick(form.btnEdit, Qt::LeftButton);
  EXPECT_EQ(shown, "chzba");
  User->SetEnabled(false);
  TfmSpellCheckerSpellingOptionsForm withoutUser(&Checker);
  Show(withoutUser);
  EXPECT_FALSE(withoutUser.btnEdit->isEnabled());
}

// Czech and Greek words survive the word list's file, written on unload, read on load.
TEST_F(SpellingOptionsDialogTest, WordsTypedIntoTheCustomDictionarySurviveUnloadingAndLoading) {
  User->AddWord(u"stará");
  {
    TfmCustomDictionaryForm form(User);
    form.Localize();
    form.show();
    EXPECT_FALSE(form.btnOk->isEnabled());
    form.meDictionary->setFocus();
    // Selecting everything makes the typing replace "stará", which is why that word is missing
    // from the expected list.
    form.meDictionary->selectAll();
    TypeText(form.meDictionary, QString::fromUtf8("žluťoučký\nkůň\nΕλλάδα"));
    EXPECT_TRUE(form.btnOk->isEnabled());
    QTest::mouseClick(form.btnOk, Qt::LeftButton);
  }
  User->Unload();
  User->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  std::vector<std::u16string> words;
  User->SaveToStrings(words);
  // Both lists are sorted the same way, so the order in which the dictionary returns its words
  // doesn't count.
  std::sort(words.begin(), words.end());
  std::vector<std::u16string> expected{u"kůň", u"žluťoučký", u"Ελλάδα"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(words, expected);
}

TEST_F(SpellingOptionsDialogTest, CancelInTheCustomDictionaryChangesNothing) {
  User->AddWord(u"stará");
  TfmCustomDictionaryForm form(User);
  form.show();
  TypeText(form.meDictionary, QString::fromUtf8("\nnové"));
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  // The typed word stays in the editor alone; "stará", added directly before the form was built,
  // is untouched.
  EXPECT_FALSE(User->HasWord(u"nové"));
  EXPECT_TRUE(User->HasWord(u"stará"));
}

}  // namespace velmo::test
