/*
 * Runs a modal password prompt and writes the answer into the caller's string only after OK.
 * ShowQueryPasswordDialog builds the form, calls Initialize to fix the mode and texts, then
 * SetCurrentPasswordSet to fill the boxes, and reads EnteredPassword once exec returns. The mode
 * and the "password set" flag are the state these steps share, so their order matters. An
 * untouched marker travels back as an empty optional, which is different from an empty password.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.Password.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "platform/Platform.Secrets.h"
#include "platform/Platform.Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Private-use characters nobody types: the box holds a password already set.
constexpr char16_t MarkerChar = u'\uE000';
// Eight characters whatever the real length, so the masked dots do not give away how long the set
// password is.
const QString& Marker() {
  static const QString marker(8, QChar(MarkerChar));
  return marker;
}

QLineEdit* CreatePasswordEdit(QWidget* AParent, const QString& AName) {
  auto* edit = new QLineEdit(AParent);
  edit->setObjectName(AName);
  edit->setEchoMode(QLineEdit::Password);
  edit->setMinimumWidth(220);
  // Typing into the marker replaces it: the new text is what was typed, nothing else.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& AText) {
    // With the eight marker characters in place, typing "a" gives nine and leaves "a"; deleting
    // one leaves seven, which are all removed, so the box ends up empty. setText does not emit
    // textEdited, so this handler does not call itself.
    if (AText.contains(QChar(MarkerChar))) edit->setText(QString(AText).remove(QChar(MarkerChar)));
  });
  return edit;
}

void WipeText(QString& AText) {
  AText.fill(QChar(0));
  AText.clear();
}

}  // namespace

// ---- the platform form ----

TdxPasswordDialogForm::TdxPasswordDialogForm(QWidget* AOwner)
    : QDialog(AOwner),
      FPasswordLabel(new QLabel(this)),
      FPassword(CreatePasswordEdit(this, QStringLiteral("edPassword"))),
      FReveal(new QToolButton(this)),
      FRepeatPasswordLabel(new QLabel(this)),
      FRepeatPassword(CreatePasswordEdit(this, QStringLiteral("edRepeatPassword"))),
      FNotes(new QLabel(this)),
      FOk(new QPushButton(this)),
      FCancel(new QPushButton(this)) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  FPasswordLabel->setObjectName(QStringLiteral("lbPassword"));
  FRepeatPasswordLabel->setObjectName(QStringLiteral("lbRepeatPassword"));
  FNotes->setObjectName(QStringLiteral("lbNotes"));
  FOk->setObjectName(QStringLiteral("btnOk"));
  FCancel->setObjectName(QStringLiteral("btnCancel"));
  FReveal->setObjectName(QStringLiteral("btnReveal"));
  FPasswordLabel->setBuddy(FPassword);
  FRepeatPasswordLabel->setBuddy(FRepeatPassword);
  FNotes->setWordWrap(true);
  FReveal->setText(QStringLiteral("\u25CF"));
  FReveal->setCheckable(true);
  // Without focus the button leaves the caret in the password box when it is clicked.
  FReveal->setFocusPolicy(Qt::NoFocus);
  connect(FReveal, &QToolButton::toggled, this, [this](bool AOn) {
    FPassword->setEchoMode(AOn ? QLineEdit::Normal : QLineEdit::Password);
  });
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &TdxPasswordDialogForm::OkClick);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* root = new QVBoxLayout(this);
  auto* boxes = new QGridLayout;
  boxes->addWidget(FPasswordLabel, 0, 0);
  boxes->addWidget(FPassword, 1, 0);
  boxes->addWidget(FReveal, 1, 1);
  boxes->addWidget(FRepeatPasswordLabel, 2, 0);
  boxes->addWidget(FRepeatPassword, 3, 0);
  root->addLayout(boxes);
  root->addWidget(FNotes);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  root->addLayout(buttons);
  // The dialog follows its layout's size hint, so it shrinks when Initialize hides the repeat row,
  // and the user cannot resize it.
  root->setSizeConstraint(QLayout::SetFixedSize);
}

// What was typed goes with the form.
TdxPasswordDialogForm::~TdxPasswordDialogForm() {
  FPassword->clear();
  FRepeatPassword->clear();
}

// Call before SetCurrentPasswordSet, which reads the mode. Localization runs from here and not
// from the constructor, where a virtual call would not reach the derived form's texts.
void TdxPasswordDialogForm::Initialize(TdxPasswordDialogFormMode AMode, const TdxString& ACaption) {
  FMode = AMode;
  const bool query = AMode == TdxPasswordDialogFormMode::pdmQuery;
  FRepeatPasswordLabel->setVisible(!query);
  FRepeatPassword->setVisible(!query);
  FReveal->setVisible(query);
  // Looks at the text the label holds at this moment, so notes have to be set through Notes()
  // before this call.
  FNotes->setVisible(!FNotes->text().isEmpty());
  ApplyLocalizations();
  // Comes after ApplyLocalizations, which may set a title of its own.
  if (!ACaption.empty()) setWindowTitle(ToDialogText(ACaption));
}

void TdxPasswordDialogForm::SetCurrentPasswordSet(bool AValue) {
  FCurrentPasswordSet = AValue;
  const QString text = AValue ? Marker() : QString();
  FPassword->setText(text);
  // In query mode the repeat box is hidden and stays empty.
  if (FMode != TdxPasswordDialogFormMode::pdmQuery) FRepeatPassword->setText(text);
}

bool TdxPasswordDialogForm::HoldsMarker(const QLineEdit* AEdit) const {
  // The flag is needed as well as the text: with no password set, nothing typed is ever taken for
  // "unchanged".
  return FCurrentPasswordSet && AEdit->text() == Marker();
}

// None means keep the old password; an empty string means the user confirmed an empty box, which
// replaces it.
std::optional<TdxString> TdxPasswordDialogForm::EnteredPassword() const {
  if (HoldsMarker(FPassword)) return std::nullopt;
  QString text = FPassword->text();
  TdxString result = FromDialogText(text);
  WipeText(text);
  return result;
}

void TdxPasswordDialogForm::ApplyLocalizations() {
  FOk->setText(QStringLiteral("OK"));
  FCancel->setText(QStringLiteral("Cancel"));
}

TdxString TdxPasswordDialogForm::GetPasswordDialogPasswordNotMatchText() const { return u"The passwords do not match."; }

// A new password closes the dialog only when both boxes agree; two empty boxes agree.
void TdxPasswordDialogForm::OkClick() {
  // Two untouched markers are equal and pass, so a set password can be confirmed unchanged; typing
  // "ab" in just one box fails. On a mismatch the dialog stays open with both texts intact.
  if (FMode != TdxPasswordDialogFormMode::pdmQuery && FPassword->text() != FRepeatPassword->text()) {
    GetMessageBox().ShowWarning(GetApplicationTitle(), GetPasswordDialogPasswordNotMatchText(), this);
    return;
  }
  accept();
}

// ---- the editor's form ----

void TdxQueryPasswordForm::ApplyLocalizations() {
  TdxPasswordDialogForm::ApplyLocalizations();
  setWindowTitle(DialogText(sdxQueryPasswordForm));
  OkButton()->setText(DialogText(szaDiveDizuDialogButtonOK));
  CancelButton()->setText(DialogText(szaDiveDizuDialogButtonCancel));
  // The repeat label is hidden in this mode, so it gets no text.
  if (Mode() == TdxPasswordDialogFormMode::pdmQuery) {
    PasswordLabel()->setText(DialogText(sdxQueryPasswordPassword));
    return;
  }
  PasswordLabel()->setText(DialogText(sdxQueryNewPasswordPassword));
  RepeatPasswordLabel()->setText(DialogText(sdxQueryNewPasswordRepeatPassword));
}

TdxString TdxQueryPasswordForm::GetPasswordDialogPasswordNotMatchText() const {
  return GetResString(sdxQueryNewPasswordInvalidPasswordConfirmation);
}

// ---- showing ----

TdxPasswordDialogFormMode GetPasswordDialogFormMode(TdxQueryPasswordKind AKind) {
  // Both set-new kinds become pdmNew and therefore get the same two boxes and the same comparison.
  return AKind == TdxQueryPasswordKind::Query ? TdxPasswordDialogFormMode::pdmQuery : TdxPasswordDialogFormMode::pdmNew;
}

// APassword is left untouched on cancel, which returns false, and on a kept marker, which returns
// true.
bool ShowQueryPasswordDialog(TdxQueryPasswordKind AKind, TdxString& APassword, const TdxString& ACaption,
                             QWidget* AOwner) {
  TdxQueryPasswordForm form(AOwner);
  form.Initialize(GetPasswordDialogFormMode(AKind), ACaption);
  form.SetCurrentPasswordSet(!APassword.empty());
  if (form.exec() != QDialog::Accepted) return false;
  std::optional<TdxString> entered = form.EnteredPassword();
  if (!entered) return true;
  // The old value goes through WipeSecret before the assignment, because assigning may switch to
  // another buffer and release the old characters as they are.
  WipeSecret(APassword);
  APassword = *entered;
  WipeSecret(*entered);
  return true;
}

bool TdxQueryPasswordDialog::Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption,
                                     QWidget* AOwner) {
  // Indexed by the numeric value of AKind, so the entries must stay in the order of
  // TdxPasswordDialogKind and AKind must lie within 0 to 2.
  static constexpr TdxQueryPasswordKind Kinds[]{TdxQueryPasswordKind::Query,
                                                TdxQueryPasswordKind::SetNewWithConfirmation,
                                                TdxQueryPasswordKind::SetNewWithOptionalConfirmation};
  return ShowQueryPasswordDialog(Kinds[static_cast<size_t>(AKind)], APassword, ACaption, AOwner);
}

// Also called by the static initializer below, so it can run before main and before statics of
// other source files exist.
void InstallQueryPasswordDialog() { SetQueryPasswordDialog(std::make_shared<TdxQueryPasswordDialog>()); }

namespace {
// Installed whenever the dialogs' forms are part of the program.
const bool GQueryPasswordDialogInstalled = (InstallQueryPasswordDialog(), true);
}  // namespace
