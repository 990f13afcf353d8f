/*
 * Lets a test drive a real spelling form from inside the command that opens it. RunSpelling
 * registers a callback for one form type and executes the command; the callback builds the form,
 * passes it to the script and turns the outcome into a modal result for the check mode. The small
 * helpers below click and read the form's widgets for such scripts.
 */
#pragma once

// Runs the spelling command of the control with the check mode's dialog replaced by a
// script over the real form: the form is shown (not modally), the script clicks and
// types, and a form still open afterwards counts as cancelled.

#include "SpellingControlTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/ui/dxSpellCheckerDialogs.h"
#include "spelling/ui/dxSpellCheckerOutlookForm.h"
#include "spelling/ui/dxSpellCheckerWordForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace velmo::test {

class TSpellingDialogTest : public TSpellingControlTest {
protected:
  void TearDown() override {
    // The callback uses the checker, so it goes before the base class destroys the control and the
    // checker.
    UninstallSpellCheckerDialogs();
    TSpellingControlTest::TearDown();
  }

  template <class TForm>
  void RunSpelling(TdxSpellCheckerSpellingFormType AType, const TdxSpellCheckerFormClass& AClass,
                   std::function<void(TForm&)> AScript) {
    Checker->SetSpellingFormType(AType);
    // The lambda refers to this call's arguments, so it may run only while Execute below is under
    // way.
    SetSpellCheckerSpellingDialog(AType, [&](TdxSpellCheckerDialogCheckMode&) -> int32_t {
      std::unique_ptr<TfmSpellCheckerBaseForm> form = AClass(Checker.get());
      form->Localize();
      form->show();
      QCoreApplication::processEvents();
      // The cast throws std::bad_cast when AClass has built a form of another type than the script
      // expects.
      AScript(dynamic_cast<TForm&>(*form));
      // Counting the runs lets a test tell a script that ran from a dialog that never opened.
      ++DialogRuns;
      if (form->isVisible()) return TdxCustomSpellChecker::ModalResultCancel;
      return TfmSpellCheckerBaseForm::ModalResult(form->result());
    });
    Control->InnerControl()->CreateCommand(TzaDiveDizuCommandId::CheckSpelling)->Execute();
    // Corrections change the text, so the marks are brought up to date before the test reads them.
    WaitForSpellCheck();
  }
  void RunWordSpelling(std::function<void(TfmSpellCheckerWordForm&)> AScript) {
    RunSpelling<TfmSpellCheckerWordForm>(TdxSpellCheckerSpellingFormType::sftWord, dxSpellCheckerWordDialogClass,
                                         std::move(AScript));
  }
  void RunOutlookSpelling(std::function<void(TfmSpellCheckerOutlookForm&)> AScript) {
    RunSpelling<TfmSpellCheckerOutlookForm>(TdxSpellCheckerSpellingFormType::sftOutlook,
                                            dxSpellCheckerOutlookDialogClass, std::move(AScript));
  }

  static void Click(QPushButton* AButton) {
    ASSERT_TRUE(AButton->isEnabled()) << AButton->text().toStdString();
    QTest::mouseClick(AButton, Qt::LeftButton);
  }
  static std::vector<std::u16string> Items(const QListWidget& AList) {
    std::vector<std::u16string> result;
    for (int i = 0; i < AList.count(); ++i) result.push_back(AList.item(i)->text().toStdU16String());
    return result;
  }
  // Selects the suggestion with a click on it.
  static void Choose(QListWidget& AList, const QString& AWord) {
    const QList<QListWidgetItem*> found = AList.findItems(AWord, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << AWord.toStdString();
    // Mouse positions are relative to the viewport, so a row scrolled out of sight could not be
    // hit.
    AList.scrollToItem(found.front());
    QTest::mouseClick(AList.viewport(), Qt::LeftButton, {}, AList.visualItemRect(found.front()).center());
  }

  int DialogRuns = 0;
};

}  // namespace velmo::test
