#include "control/ui/zaDiveDizu.Control.Forms.h"

#include "foundation/zaDiveDizu.Strs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

ZADIVEDIZU_CONTROL_FORMS_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_CONTROL_FORMS_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GTextsRegistration(EngineTextsProductKey, GTexts);

// Cancels every query until the program installs its dialog.
class TdxCancellingPasswordDialog : public IdxQueryPasswordDialog {
public:
  bool Execute(TdxPasswordDialogKind, TdxString&, const TdxString&, QWidget*) override { return false; }
};

std::shared_ptr<IdxQueryPasswordDialog>& PasswordDialog() {
  static std::shared_ptr<IdxQueryPasswordDialog> dialog = std::make_shared<TdxCancellingPasswordDialog>();
  return dialog;
}

QString ToQString(const TdxString& AText) {
  return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size()));
}

QLineEdit* AddPasswordRow(QFormLayout& ALayout, const QString& ALabel) {
  auto* edit = new QLineEdit();
  edit->setEchoMode(QLineEdit::Password);
  ALayout.addRow(ALabel, edit);
  return edit;
}

}  // namespace

TdxDiveDizuDialogForms& TdxDiveDizuDialogForms::Instance() {
  static TdxDiveDizuDialogForms instance;
  return instance;
}

std::unique_ptr<IdxDiveDizuDialogForm> TdxDiveDizuDialogForms::Create(TdxDiveDizuDialog ADialog,
                                                                      QWidget* AOwner) const {
  const auto found = FFactories.find(ADialog);
  return found == FFactories.end() ? nullptr : found->second(AOwner);
}

IdxQueryPasswordDialog& GetQueryPasswordDialog() { return *PasswordDialog(); }

void SetQueryPasswordDialog(std::shared_ptr<IdxQueryPasswordDialog> AValue) {
  PasswordDialog() = AValue ? std::move(AValue) : std::make_shared<TdxCancellingPasswordDialog>();
}

// A new password is confirmed only when both entries agree.
bool TdxQtQueryPasswordDialog::Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption,
                                       QWidget* AOwner) {
  QDialog dialog(AOwner);
  dialog.setWindowTitle(ToQString(ACaption));
  auto* layout = new QFormLayout(&dialog);
  QLineEdit* password = AddPasswordRow(*layout, QObject::tr("Password:"));
  password->setText(ToQString(APassword));
  QLineEdit* repeated =
      AKind == TdxPasswordDialogKind::Query ? nullptr : AddPasswordRow(*layout, QObject::tr("Reenter password:"));
  if (repeated) repeated->setText(password->text());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (!repeated || repeated->text() == password->text()) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return false;
  const std::u16string entered = password->text().toStdU16String();
  APassword = TdxString(entered.begin(), entered.end());
  return true;
}
