/*
 * Asks for the column and row counts of a new table in two spin edits. UpdateFormCore loads both
 * counts from the controller; after SubscribeControlsEvents, each text change that passes
 * DoValidate is stored there again. OK therefore reads no editor: it has the controller apply the
 * counts it holds and closes the form. Minus and exponent keys are stopped by an event filter
 * before they reach the text.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Upper bounds handed to the spin edits; the lower bound, 1, is set in CreateCountEdit.
constexpr int32_t GMaxColumns = 63;
constexpr int32_t GMaxRows = 32767;


class TdxSignAndExponentKeyFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AEvent->type() != QEvent::KeyPress) return QObject::eventFilter(AWatched, AEvent);
    const QString text = static_cast<QKeyEvent*>(AEvent)->text();
    // Returning true stops the key press. Digits produce other text and arrow keys none of these,
    // so they pass through.
    return text == QStringLiteral("-") || text == QStringLiteral("E") || text == QStringLiteral("e");
  }
};

TdxSpinEdit* CreateCountEdit(QWidget* AParent, int32_t AMaxValue) {
  auto* edit = new TdxSpinEdit(AParent);
  edit->SetBounds(1, AMaxValue);
  edit->SetValue(1);
  SwallowSignAndExponentKeys(edit);
  return edit;
}

}  // namespace

void SwallowSignAndExponentKeys(TdxSpinEdit* AEdit) {
  // The edit is the filter's parent and deletes it along with itself.
  auto* filter = new TdxSignAndExponentKeyFilter(AEdit);
  AEdit->installEventFilter(filter);
  // The inner line edit is filtered as well, since a key press may be delivered to either widget.
  // The edit must already contain its QLineEdit when this runs.
  AEdit->findChild<QLineEdit*>()->installEventFilter(filter);
}

TzaDiveDizuInsertTableForm::TzaDiveDizuInsertTableForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm<TdxInsertTableFormControllerParameters>(AOwner),
      lblTableSize(new QLabel(this)),
      liColumns(new QLabel(this)),
      edtColumns(CreateCountEdit(this, GMaxColumns)),
      liRows(new QLabel(this)),
      edtRows(CreateCountEdit(this, GMaxRows)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)) {
  LayoutRoot()->addWidget(lblTableSize);
  auto* grid = new QGridLayout();
  grid->addWidget(liColumns, 0, 0);
  grid->addWidget(edtColumns, 0, 1);
  grid->addWidget(liRows, 1, 0);
  grid->addWidget(edtRows, 1, 1);
  liColumns->setBuddy(edtColumns);
  liRows->setBuddy(edtRows);
  LayoutRoot()->addLayout(grid);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::unique_ptr<TdxFormController> TzaDiveDizuInsertTableForm::CreateController(const TdxFormControllerParameters&) {
  // The controller is built on the base form's Parameters(), not on the argument.
  return std::make_unique<TdxInsertTableFormController>(Parameters());
}

void TzaDiveDizuInsertTableForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuInsertTableForm));
  lblTableSize->setText(DialogText(szaDiveDizuInsertTableTableSize));
  liColumns->setText(DialogText(szaDiveDizuInsertTableColumns));
  liRows->setText(DialogText(szaDiveDizuInsertTableRows));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

void TzaDiveDizuInsertTableForm::UpdateFormCore() {
  edtColumns->SetValue(InsertTableController().ColumnCount());
  edtRows->SetValue(InsertTableController().RowCount());
}

void TzaDiveDizuInsertTableForm::SubscribeControlsEvents() {
  // textChanged also fires when the text is set by code, so the connections are kept and can be
  // dropped while the form updates its own editors.
  FConnections.push_back(connect(edtColumns->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
                                 [this] { edtColumnsPropertiesChange(); }));
  FConnections.push_back(
      connect(edtRows->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this] { edtRowsPropertiesChange(); }));
}

void TzaDiveDizuInsertTableForm::UnsubscribeControlsEvents() {
  for (const QMetaObject::Connection& connection : FConnections) disconnect(connection);
  // Clearing the list keeps old handles from piling up when the events are subscribed again.
  FConnections.clear();
}

void TzaDiveDizuInsertTableForm::edtColumnsPropertiesChange() {
  // Text that fails validation leaves the controller with the last accepted count.
  if (DoValidate(edtColumns)) InsertTableController().SetColumnCount(edtColumns->text().trimmed().toInt());
}

void TzaDiveDizuInsertTableForm::edtRowsPropertiesChange() {
  if (DoValidate(edtRows)) InsertTableController().SetRowCount(edtRows->text().trimmed().toInt());
}

void TzaDiveDizuInsertTableForm::btnOkClick() {
  // The changes are applied before accept, so the parameters are up to date when the modal call
  // returns.
  InsertTableController().ApplyChanges();
  accept();
}

void RegisterInsertTableForm() {
  RegisterDialogForm<TzaDiveDizuInsertTableForm>(TdxDiveDizuDialog::InsertTable);
}

namespace {
// Registers the form during static initialisation, before main starts using dialogs.
const bool GInsertTableFormRegistered = (RegisterInsertTableForm(), true);
}  // namespace
