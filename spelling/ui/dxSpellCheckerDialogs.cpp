/*
 * Creates, shows and disposes of the spell checker's modal forms. An entry point calls a
 * replaceable factory variable, and Show then sets the style, localises the form and runs it; the
 * form is destroyed when Show returns. ShowModal wraps exec() with a session-wide table of window
 * positions, and a form over the checker fills itself during its first show event.
 */
#include "spelling/ui/dxSpellCheckerDialogs.h"

#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Exceptions.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/ui/dxCustomDictionaryForm.h"
#include "spelling/ui/dxSpellCheckerAutoCorrectOptionsForm.h"
#include "spelling/ui/dxSpellCheckerOutlookForm.h"
#include "spelling/ui/dxSpellCheckerSpellingOptionsForm.h"
#include "spelling/ui/dxSpellCheckerWordForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QStyle>

#include <map>
#include <string>
#include <typeinfo>

namespace {

// Where each kind of form was last, for the rest of the session.
std::map<std::string, QRect>& DialogMetrics() {
  // Local to the function, so it is built on first use, whatever the order in which other globals
  // are initialised.
  static std::map<std::string, QRect> Result;
  return Result;
}

// Passes no owner widget, so the lifetime of the form rests with the unique_ptr alone.
template <class TForm, class TArgument>
std::unique_ptr<TfmSpellCheckerBaseForm> Make(TArgument AArgument) {
  return std::make_unique<TForm>(AArgument);
}

int32_t Show(std::unique_ptr<TfmSpellCheckerBaseForm> AForm, QStyle* ALookAndFeel) {
  // A factory put in by a host may return nothing, which counts as Cancel.
  if (!AForm) return TdxCustomSpellChecker::ModalResultCancel;
  // setStyle takes no ownership, so the caller's style has to live until the form is gone.
  if (ALookAndFeel) AForm->setStyle(ALookAndFeel);
  AForm->Localize();
  return AForm->ShowModal();
}

}  // namespace

// These variables are read on each call, so a factory assigned later serves the next dialog shown.
TdxSpellCheckerFormClass dxSpellCheckerWordDialogClass = &Make<TfmSpellCheckerWordForm, TdxCustomSpellChecker*>;
TdxSpellCheckerFormClass dxSpellCheckerOutlookDialogClass = &Make<TfmSpellCheckerOutlookForm, TdxCustomSpellChecker*>;
TdxSpellCheckerFormClass dxSpellCheckerSpellingOptionsDialogClass =
    &Make<TfmSpellCheckerSpellingOptionsForm, TdxCustomSpellChecker*>;
TdxSpellCheckerAutoCorrectFormClass dxSpellCheckerAutoCorrectOptionsDialogClass =
    &Make<TfmSpellCheckerAutoCorrectOptionsForm, TdxSpellCheckerCustomAutoCorrectOptions*>;
TdxSpellCheckerAutoCorrectFormClass dxSpellCheckerAutoCorrectExceptionsDialogClass =
    &Make<TfmSpellCheckerAutoCorrectExceptionsForm, TdxSpellCheckerCustomAutoCorrectOptions*>;
TdxCustomDictionaryFormClass dxCustomDictionaryDialogClass =
    &Make<TfmCustomDictionaryForm, TdxUserSpellCheckerDictionary*>;

// ---- the base forms ----

TfmSpellCheckerBaseForm::TfmSpellCheckerBaseForm(QWidget* AOwner) : QDialog(AOwner) { setModal(true); }

int TfmSpellCheckerBaseForm::ShowModal() {
  // typeid of the object gives its most derived class, so each kind of form has its own entry and
  // a host's form does not share that of the one it replaces.
  const std::string key = typeid(*this).name();
  if (auto stored = DialogMetrics().find(key); stored != DialogMetrics().end()) setGeometry(stored->second);
  const int result = exec();
  // Stored after OK and Cancel alike.
  DialogMetrics()[key] = geometry();
  return ModalResult(result);
}

TdxCustomSpellCheckerForm::TdxCustomSpellCheckerForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner)
    : TfmSpellCheckerBaseForm(AOwner), FSpellChecker(ASpellChecker) {}

// Goes through the entry point, so a replaced options form is used here too.
void TdxCustomSpellCheckerForm::ShowSpellingOptionsDialog() { dxShowSpellingOptionsDialog(FSpellChecker, nullptr); }

void TdxCustomSpellCheckerForm::showEvent(QShowEvent* AEvent) {
  TfmSpellCheckerBaseForm::showEvent(AEvent);
  // A form hidden and shown again is not filled twice. The flag is set before Initialize runs, so
  // a failed attempt is not repeated either.
  if (FShownOnce) return;
  FShownOnce = true;
  FInitialized = false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  // The destructor runs however showEvent is left. Qt keeps override cursors on a stack, so the
  // one pushed above must be popped exactly once.
  struct TRestore {
    TdxCustomSpellCheckerForm* Form;
    ~TRestore() {
      Form->setEnabled(true);
      QGuiApplication::restoreOverrideCursor();
    }
  } restore{this};
  // An exception must not cross Qt's event delivery: the failure is shown and the form closed.
  try {
    Initialize();
    FInitialized = true;
  } catch (const EPlatformException& AError) {
    GetMessageBox().ShowError(GetApplicationTitle(), AError.Message(), this);
    // Queued, because the dialog is still in the middle of being shown: reject then runs from the
    // event loop and ends exec(), and ShowModal answers 2.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
  }
}

// ---- the entry points ----

int32_t dxShowWordSpellingDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel) {
  return Show(dxSpellCheckerWordDialogClass(ASpellChecker), ALookAndFeel);
}

int32_t dxShowOutlookSpellingDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel) {
  return Show(dxSpellCheckerOutlookDialogClass(ASpellChecker), ALookAndFeel);
}

int32_t dxShowSpellingOptionsDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel) {
  return Show(dxSpellCheckerSpellingOptionsDialogClass(ASpellChecker), ALookAndFeel);
}

int32_t dxShowAutoCorrectOptionsDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel) {
  // Hands over the checker's own options, so the dialog edits them directly; ASpellChecker must
  // not be null.
  return Show(dxSpellCheckerAutoCorrectOptionsDialogClass(&ASpellChecker->AutoCorrectOptions()), ALookAndFeel);
}

int32_t dxShowAutoCorrectExceptionsDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel) {
  return Show(dxSpellCheckerAutoCorrectExceptionsDialogClass(&ASpellChecker->AutoCorrectOptions()), ALookAndFeel);
}

int32_t dxShowCustomDictionaryDialog(TdxUserSpellCheckerDictionary* ADictionary, QStyle* ALookAndFeel) {
  return Show(dxCustomDictionaryDialogClass(ADictionary), ALookAndFeel);
}

void InstallSpellCheckerDialogs() {
  SetSpellCheckerSpellingDialog(TdxSpellCheckerSpellingFormType::sftWord, [](TdxSpellCheckerDialogCheckMode& AMode) {
    return dxShowWordSpellingDialog(AMode.SpellChecker());
  });
  SetSpellCheckerSpellingDialog(TdxSpellCheckerSpellingFormType::sftOutlook,
                                [](TdxSpellCheckerDialogCheckMode& AMode) {
                                  return dxShowOutlookSpellingDialog(AMode.SpellChecker());
                                });
}

// Has to name the same form types as the install, or a dialog stays registered.
void UninstallSpellCheckerDialogs() {
  SetSpellCheckerSpellingDialog(TdxSpellCheckerSpellingFormType::sftWord, nullptr);
  SetSpellCheckerSpellingDialog(TdxSpellCheckerSpellingFormType::sftOutlook, nullptr);
}
