#pragma once

// The spell checker's dialogs: their common base, the form classes the entry points
// create (a host may put its own there) and the entry points, each showing its form
// modally and answering the modal result (1 OK, 2 Cancel).

#include <QDialog>
#include <QRect>

#include <functional>
#include <memory>
#include <string>

class QStyle;
class TdxCustomSpellChecker;
class TdxSpellCheckerCustomAutoCorrectOptions;
class TdxUserSpellCheckerDictionary;

// A modal form of the spell checker: localised once created, shown where it last was.
class TfmSpellCheckerBaseForm : public QDialog {
public:
  explicit TfmSpellCheckerBaseForm(QWidget* AOwner = nullptr);

  virtual void Localize() {}
  // Runs the form with its stored position and size, and stores them afterwards.
  int ShowModal();
  // The modal result of exec() in the checker's terms.
  static int32_t ModalResult(int AExecResult) { return AExecResult == QDialog::Accepted ? 1 : 2; }
};

// A form over the spell checker; fills itself when it is first shown.
class TdxCustomSpellCheckerForm : public TfmSpellCheckerBaseForm {
public:
  explicit TdxCustomSpellCheckerForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner = nullptr);

  TdxCustomSpellChecker* SpellChecker() const { return FSpellChecker; }
  bool Initialized() const { return FInitialized; }

protected:
  virtual void Initialize() {}
  virtual void ShowSpellingOptionsDialog();
  // The form is disabled and the cursor busy while Initialize runs, also when it fails.
  void showEvent(QShowEvent* AEvent) override;

  TdxCustomSpellChecker* FSpellChecker;
  bool FInitialized = false;

private:
  bool FShownOnce = false;
};

// The form classes: each makes a new, not yet localised form.
using TdxSpellCheckerFormClass = std::function<std::unique_ptr<TfmSpellCheckerBaseForm>(TdxCustomSpellChecker*)>;
using TdxSpellCheckerAutoCorrectFormClass =
    std::function<std::unique_ptr<TfmSpellCheckerBaseForm>(TdxSpellCheckerCustomAutoCorrectOptions*)>;
using TdxCustomDictionaryFormClass =
    std::function<std::unique_ptr<TfmSpellCheckerBaseForm>(TdxUserSpellCheckerDictionary*)>;

extern TdxSpellCheckerFormClass dxSpellCheckerWordDialogClass;
extern TdxSpellCheckerFormClass dxSpellCheckerOutlookDialogClass;
extern TdxSpellCheckerFormClass dxSpellCheckerSpellingOptionsDialogClass;
extern TdxSpellCheckerAutoCorrectFormClass dxSpellCheckerAutoCorrectOptionsDialogClass;
extern TdxSpellCheckerAutoCorrectFormClass dxSpellCheckerAutoCorrectExceptionsDialogClass;
extern TdxCustomDictionaryFormClass dxCustomDictionaryDialogClass;

// The look and feel is a Qt style; none keeps the application's.
int32_t dxShowWordSpellingDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel = nullptr);
int32_t dxShowOutlookSpellingDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel = nullptr);
int32_t dxShowSpellingOptionsDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel = nullptr);
int32_t dxShowAutoCorrectOptionsDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel = nullptr);
int32_t dxShowAutoCorrectExceptionsDialog(TdxCustomSpellChecker* ASpellChecker, QStyle* ALookAndFeel = nullptr);
int32_t dxShowCustomDictionaryDialog(TdxUserSpellCheckerDictionary* ADictionary, QStyle* ALookAndFeel = nullptr);

// Makes the Word and Outlook dialogs the ones the dialog check modes show.
void InstallSpellCheckerDialogs();
void UninstallSpellCheckerDialogs();
