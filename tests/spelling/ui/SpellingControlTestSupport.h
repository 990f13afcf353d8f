#pragma once

// The process's spell checker with Debian's cs_CZ dictionary (and, when asked, a user
// word list), checking as the user types in a shown editing control; message boxes
// answer from a script.

#include "control/ui/CustomControlTestSupport.h"
#include "control/ui/zaDiveDizu.Control.SpellCheckerAdapter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "platform/Platform.Dialogs.h"
#include "spelling/SpellingTestSupport.h"
#include "spelling/dxHunspellDictionary.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"

#include <QApplication>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// Typing any characters, also those without a key of their own on a US keyboard: each
// arrives as a key press carrying its text (a line break as Return).
inline void TypeText(QWidget* AWidget, const QString& AText) {
  for (const QChar character : AText) {
    const bool lineBreak = character == u'\n';
    const int key = lineBreak ? Qt::Key_Return : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, lineBreak ? QString(u'\r') : QString(character));
    QApplication::sendEvent(AWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
    QApplication::sendEvent(AWidget, &release);
  }
}

// A click on the box itself: a check box stretched by its layout answers only there.
inline void ClickCheckBox(QAbstractButton* ABox) {
  QTest::mouseClick(ABox, Qt::LeftButton, {}, QPoint(6, ABox->height() / 2));
}

inline TdxHunspellDictionary* AddCzechDictionary(TdxCustomSpellChecker& AChecker) {
  TdxSpellCheckerDictionaryItem* item = AChecker.DictionaryItems().Add();
  item->SetDictionaryTypeClassName(u"TdxHunspellDictionary");
  auto& dictionary = static_cast<TdxHunspellDictionary&>(*item->DictionaryType());
  dictionary.SetLanguage(1029);
  dictionary.SetGrammarPath("/usr/share/hunspell/cs_CZ.aff");
  dictionary.SetDictionaryPath("/usr/share/hunspell/cs_CZ.dic");
  dictionary.Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  return &dictionary;
}

inline TdxUserSpellCheckerDictionary* AddUserDictionary(TdxCustomSpellChecker& AChecker,
                                                        const std::filesystem::path& APath) {
  TdxSpellCheckerDictionaryItem* item = AChecker.DictionaryItems().Add();
  item->SetDictionaryTypeClassName(u"TdxUserSpellCheckerDictionary");
  auto* dictionary = static_cast<TdxUserSpellCheckerDictionary*>(item->DictionaryType());
  dictionary->SetLanguage(1029);
  dictionary->SetDictionaryPath(APath);
  dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  return dictionary;
}

class TSpellingControlTest : public TCustomControlTest {
protected:
  void SetUp() override {
    Checker = std::make_unique<TdxSpellChecker>();
    Czech = AddCzechDictionary(*Checker);
    User = AddUserDictionary(*Checker, Folder.Path() / "user.dic");
    Checker->SetSpellingFormType(TdxSpellCheckerSpellingFormType::sftWord);
    Checker->CheckAsYouTypeOptions().SetActive(true);
    RegisterDiveDizuControlSpellCheckerAdapter();
    Dialogs = std::make_shared<TdxScriptedDialogs>();
    SetMessageBox(Dialogs);
    TCustomControlTest::SetUp();
  }
  void TearDown() override {
    delete Control;
    Control = nullptr;
    SetMessageBox(nullptr);
    UnregisterDiveDizuControlSpellCheckerAdapter();
    Checker.reset();
  }

  // The text, checked as far as the control shows it.
  void Start(const std::u16string& AText) {
    SetText(AText);
    WaitForSpellCheck();
  }
  void WaitForSpellCheck() {
    Control->WaitForPrimaryLayoutComplete();
    Control->InnerControl()->GetFormatter()->WaitForSecondaryLayoutReachesPosition(
        TdxDocumentModelPosition::FromDocumentEnd(&MainStory()));
    ProcessEvents();
  }
  std::vector<TMark> Marks() {
    std::vector<TMark> result;
    const TdxMisspelledIntervalCollection& intervals = MainStory().SpellCheckerManager().MisspelledIntervals();
    for (int32_t i = 0; i < intervals.GetCount(); ++i)
      result.push_back({intervals.GetItem(i)->GetStart(), intervals.GetItem(i)->GetEnd(),
                        intervals.GetItem(i)->ErrorType()});
    return result;
  }
  std::u16string Text() { return Control->InnerControl()->GetText(); }
  int32_t Caret() { return Model().GetSelection()->GetEnd(); }

  TTemporaryFolder Folder;
  std::unique_ptr<TdxSpellChecker> Checker;
  TdxHunspellDictionary* Czech = nullptr;
  TdxUserSpellCheckerDictionary* User = nullptr;
  std::shared_ptr<TdxScriptedDialogs> Dialogs;
};

}  // namespace velmo::test
