#pragma once

// The query-password dialog: one masked box with a reveal button to ask for an existing
// password, or two masked boxes that must agree to set a new one. A password already set
// is never put back into a box: the boxes then hold a marker that stands for "unchanged".

#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

enum class TdxQueryPasswordKind : uint8_t { Query = 0, SetNewWithConfirmation = 1, SetNewWithOptionalConfirmation = 2 };
enum class TdxPasswordDialogFormMode : uint8_t { pdmNew = 0, pdmQuery = 1, pdmConfirmation = 2 };

// The password dialog form: the password box, the repeat box (new passwords only), the
// notes, OK and Cancel, and in query mode a button that shows the typed text.
class TdxPasswordDialogForm : public QDialog {
public:
  explicit TdxPasswordDialogForm(QWidget* AOwner = nullptr);
  ~TdxPasswordDialogForm() override;

  // Lays the form out for the mode; a non-empty caption replaces the form's own.
  void Initialize(TdxPasswordDialogFormMode AMode, const TdxString& ACaption);
  TdxPasswordDialogFormMode Mode() const { return FMode; }
  // A set password shows as the "unchanged" marker; confirming the marker keeps it.
  void SetCurrentPasswordSet(bool AValue);
  // What was confirmed: the typed text, or none when the marker was left in place.
  std::optional<TdxString> EnteredPassword() const;

  QLineEdit* PasswordEdit() const { return FPassword; }
  QLineEdit* RepeatPasswordEdit() const { return FRepeatPassword; }
  QLabel* PasswordLabel() const { return FPasswordLabel; }
  QLabel* RepeatPasswordLabel() const { return FRepeatPasswordLabel; }
  QLabel* Notes() const { return FNotes; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }
  QToolButton* RevealButton() const { return FReveal; }

protected:
  virtual void ApplyLocalizations();
  virtual TdxString GetPasswordDialogPasswordNotMatchText() const;

private:
  void OkClick();
  bool HoldsMarker(const QLineEdit* AEdit) const;

  TdxPasswordDialogFormMode FMode = TdxPasswordDialogFormMode::pdmQuery;
  bool FCurrentPasswordSet = false;
  QLabel* FPasswordLabel;
  QLineEdit* FPassword;
  QToolButton* FReveal;
  QLabel* FRepeatPasswordLabel;
  QLineEdit* FRepeatPassword;
  QLabel* FNotes;
  QPushButton* FOk;
  QPushButton* FCancel;
};

// The editor's texts over the platform form.
class TdxQueryPasswordForm : public TdxPasswordDialogForm {
public:
  using TdxPasswordDialogForm::TdxPasswordDialogForm;

protected:
  void ApplyLocalizations() override;
  TdxString GetPasswordDialogPasswordNotMatchText() const override;
};

TdxPasswordDialogFormMode GetPasswordDialogFormMode(TdxQueryPasswordKind AKind);

// True when the user confirmed; APassword then holds the entered text. A non-empty
// APassword on entry counts as set and is kept when the user leaves the marker in place.
bool ShowQueryPasswordDialog(TdxQueryPasswordKind AKind, TdxString& APassword, const TdxString& ACaption,
                             QWidget* AOwner);

// The control's password queries through this dialog.
class TdxQueryPasswordDialog : public IdxQueryPasswordDialog {
public:
  bool Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption,
               QWidget* AOwner) override;
};

// Makes the dialog the one every editing control asks with.
void InstallQueryPasswordDialog();
