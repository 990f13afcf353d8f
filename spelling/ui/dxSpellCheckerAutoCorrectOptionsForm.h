/*
 * Declares a base that holds the options and turns an accepted close into ApplyChanges, two
 * dialogs built on it, and the frame that the second dialog uses twice. The frame does not know
 * the rules of its list: the dialog gives it handlers that judge a candidate, and the frame
 * consults them whenever it updates its buttons. The options are edited in place and must outlive
 * the forms.
 */
#pragma once

// The auto-correct options: the rules' switches (written on OK) and the replacement
// list (changed at once).

#include "spelling/ui/dxSpellCheckerDialogs.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class TdxSpellCheckerAutoCorrectExceptions;
class TdxSpellCheckerReplacement;

class TdxCustomSpellCheckerAutoCorrectForm : public TfmSpellCheckerBaseForm {
public:
  explicit TdxCustomSpellCheckerAutoCorrectForm(TdxSpellCheckerCustomAutoCorrectOptions* AOptions,
                                                QWidget* AOwner = nullptr)
      : TfmSpellCheckerBaseForm(AOwner), FOptions(AOptions) {}
  TdxSpellCheckerCustomAutoCorrectOptions* Options() const { return FOptions; }
  // Empty here, so a form with nothing to write on OK needs no override.
  virtual void ApplyChanges() {}
  // ApplyChanges follows an OK.
  void done(int AResult) override;

protected:
  // Not owned, and not null for the two dialogs below, whose constructors dereference it.
  TdxSpellCheckerCustomAutoCorrectOptions* FOptions;
};

class TfmSpellCheckerAutoCorrectOptionsForm : public TdxCustomSpellCheckerAutoCorrectForm {
public:
  explicit TfmSpellCheckerAutoCorrectOptionsForm(TdxSpellCheckerCustomAutoCorrectOptions* AOptions,
                                                 QWidget* AOwner = nullptr);

  void Localize() override;
  void ApplyChanges() override;

  // These six boxes are loaded, captioned and saved through the Flags table, so a further switch
  // needs an entry there as well.
  QCheckBox* cbCorrectSentenceCaps = nullptr;
  QCheckBox* cbCorrectInitialCaps = nullptr;
  QCheckBox* cbCorrectCapsLock = nullptr;
  QCheckBox* cbDisableCapsLock = nullptr;
  QCheckBox* cbAutomaticallyUseSuggestions = nullptr;
  QCheckBox* cbReplaceTextAsYouType = nullptr;
  QPushButton* btnExceptions = nullptr;
  QLineEdit* teReplace = nullptr;
  QLineEdit* teWith = nullptr;
  // A copy of the options' list, rebuilt after each change: column 0 holds the text, column 1 its
  // replacement.
  QTreeWidget* lvReplacements = nullptr;
  // Adds or replaces, depending on whether the typed text already has an entry.
  QPushButton* btnOperation = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

private:
  // Completed in the .cpp. A static array of an incomplete type may be declared here, as long as
  // its definition sees the whole struct.
  struct TOption;
  static const TOption Flags[6];
  TdxSpellCheckerReplacement* FindReplacement() const;
  void PopulateReplacements();
  void ReplaceEdited();
  void ItemClicked();
  void UpdateButtons();
  void Operation();
  void Delete();

  QGroupBox* FCapitalize = nullptr;
  QGroupBox* FReplaceGroup = nullptr;
};

// One exception list: a candidate box, the sorted list, AutoInclude, Add and Delete.
class TfrmSpellCheckerExceptions : public QWidget {
public:
  using TCandidateEvent = std::function<void(const std::u16string& ACandidate, bool& AResult)>;

  // ALocalizeIndex 0 or 1 chooses the captions of the first or the second frame.
  TfrmSpellCheckerExceptions(QWidget* AOwner, int32_t ALocalizeIndex, TdxSpellCheckerAutoCorrectExceptions* AExceptions);

  TdxSpellCheckerAutoCorrectExceptions* Exceptions() const { return FExceptions; }
  void SetOnCandidateExist(TCandidateEvent AValue) { FOnCandidateExist = std::move(AValue); }
  void SetOnCandidateValidate(TCandidateEvent AValue) { FOnCandidateValidate = std::move(AValue); }
  bool CandidateExists() const;
  bool CandidateValid() const;
  void Populate();

  QLineEdit* teCandidate = nullptr;
  QListWidget* lbxList = nullptr;
  // Shows the stored state when the frame is built; the dialog's ApplyChanges writes it back.
  QCheckBox* cbAutoInclude = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnDelete = nullptr;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  void CandidateEdited();
  void UpdateButtons();
  void Add();
  void Delete();

  TdxSpellCheckerAutoCorrectExceptions* FExceptions;
  // Called with the result preset to false, and only when no row of the list matches.
  TCandidateEvent FOnCandidateExist;
  // Called with the result preset to true, so a handler has to set false to refuse a candidate.
  TCandidateEvent FOnCandidateValidate;
};

class TfmSpellCheckerAutoCorrectExceptionsForm : public TdxCustomSpellCheckerAutoCorrectForm {
public:
  explicit TfmSpellCheckerAutoCorrectExceptionsForm(TdxSpellCheckerCustomAutoCorrectOptions* AOptions,
                                                    QWidget* AOwner = nullptr);

  void Localize() override;
  // The two AutoInclude switches; the lists themselves changed at once.
  void ApplyChanges() override;

  // The frames' rules for a candidate.
  static bool IsValidFirstLetterException(const std::u16string& ACandidate);
  static bool IsValidInitialCapsException(const std::u16string& ACandidate);

  TfrmSpellCheckerExceptions* FFirstLetterExceptionsFrame = nullptr;
  TfrmSpellCheckerExceptions* FInitialCapsExceptionsFrame = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnClose = nullptr;

private:
  QGroupBox* FFirstLetterGroup = nullptr;
  QGroupBox* FInitialCapsGroup = nullptr;
};
