/*
 * Shows one line of text for editing in a modal box and hands the result back through two static
 * calls. InputQuery fills the editor from the caller's string, runs the box and writes the string
 * back on acceptance; InputBox wraps it and returns the text instead. Because the box is used
 * without Initialize, InputQuery applies the button texts itself before exec.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.InputBox.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TzaDiveDizuDialogInputBox::TzaDiveDizuDialogInputBox(QWidget* AOwner)
    : TzaDiveDizuCustomDialogForm(AOwner),
      FPrompt(new QLabel(this)),
      FValue(new QLineEdit(this)),
      FOk(new QPushButton(this)),
      FCancel(new QPushButton(this)) {
  FPrompt->setObjectName(QStringLiteral("liPrompt"));
  FValue->setObjectName(QStringLiteral("edtValue"));
  FOk->setObjectName(QStringLiteral("btnOk"));
  FCancel->setObjectName(QStringLiteral("btnCancel"));
  FValue->setFixedWidth(200);
  FPrompt->setBuddy(FValue);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  LayoutRoot()->addWidget(FPrompt);
  LayoutRoot()->addWidget(FValue);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  LayoutRoot()->addLayout(buttons);
}

void TzaDiveDizuDialogInputBox::SetPrompt(const TdxString& APrompt) { FPrompt->setText(ToDialogText(APrompt)); }

void TzaDiveDizuDialogInputBox::ApplyLocalization() {
  FOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  FCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

bool TzaDiveDizuDialogs::InputQuery(const TdxString& ACaption, const TdxString& APrompt, TdxString& AValue) {
  // Owned by the application rather than the editing control, and never initialised:
  // it has no controller and no unit.
  TzaDiveDizuDialogInputBox box(nullptr);
  box.setWindowTitle(ToDialogText(ACaption));
  box.SetPrompt(APrompt);
  box.ValueEdit()->setText(ToDialogText(AValue));
  box.ApplyLocalization();
  // Cancel and Escape both end in a result other than Accepted, and AValue then keeps the text it
  // came in with.
  if (box.exec() != QDialog::Accepted) return false;
  AValue = FromDialogText(box.ValueEdit()->text());
  return true;
}

TdxString TzaDiveDizuDialogs::InputBox(const TdxString& ACaption, const TdxString& APrompt, const TdxString& ADefault) {
  TdxString value = ADefault;
  // The result can be ignored: a cancelled query leaves value untouched, so it still equals
  // ADefault.
  InputQuery(ACaption, APrompt, value);
  return value;
}
