#pragma once

// Drives the page-layout dialogs the real commands open: a script runs on the modal
// form once it shows, and a form still open after it (its OK was refused) is cancelled.

#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.Dialogs.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

namespace velmo::test {

class TPageLayoutDialogTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
  }
  void TearDown() override {
    SetMessageBox(nullptr);
    for (const TdxDefaultDialogForm& form : GetDefaultDialogForms())
      TdxDiveDizuDialogForms::Instance().Unregister(form.Dialog);
  }

  // AScript gets the form when the dialog shows; StayedOpen tells whether OK was refused.
  template <class TForm>
  void WhenShown(std::function<void(TForm&)> AScript) {
    StayedOpen = false;
    Shown = false;
    QTimer::singleShot(0, [this, AScript] {
      auto* form = dynamic_cast<TForm*>(QApplication::activeModalWidget());
      if (!form) return;
      Shown = true;
      AScript(*form);
      if (!form->isVisible()) return;
      StayedOpen = true;
      form->reject();
    });
  }
  template <class TForm>
  static void PressOk(TForm& AForm) {
    AForm.OkButton()->click();
  }
  TdxSection& SectionAt(int32_t AIndex) { return *Model().GetSections()->GetItem(AIndex); }
  int32_t UndoSteps() const { return Model().History()->CurrentIndex() + 1; }
  // "aaa" » "bbb" » "ccc": three sections.
  void SetThreeSections() {
    SetText(u"aaabbbccc");
    InUpdate(Model(), [&] {
      Model().InsertSection(6);
      Model().InsertSection(3);
    });
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
  bool StayedOpen = false;
  bool Shown = false;
};

}  // namespace velmo::test
