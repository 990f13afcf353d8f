/*
 * Lets the user pick one of four table cell operations with radio buttons, with one shared form
 * behind both the insert and the delete dialog. Initialize copies the caller's parameters, the
 * controller is built on that copy, and UpdateFormCore shows the controller's operation as the
 * checked radio. A click writes the choice to the controller, while OK or a double click applies
 * it and closes the form. The button id, the position in Radios() and the numeric value of the
 * operation have to stay equal.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertDeleteCellsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {


}  // namespace

TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::TzaDiveDizuCustomInsertDeleteTableCellsDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      rbCellOperationShiftLeft(new QRadioButton(this)),
      rbCellOperationShiftUp(new QRadioButton(this)),
      rbCellOperationDeleteRow(new QRadioButton(this)),
      rbCellOperationDeleteColumn(new QRadioButton(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FRadioGroup(new QButtonGroup(this)) {
  // Ids 0 to 3 follow Radios(), and GetCellOperation casts the checked id straight to the
  // operation. Reordering the radios without the enumeration would select the wrong operation.
  int id = 0;
  for (QRadioButton* radio : Radios()) {
    LayoutRoot()->addWidget(radio);
    FRadioGroup->addButton(radio, id++);
    // QRadioButton has no double-click signal, so eventFilter catches the event.
    radio->installEventFilter(this);
  }
  rbCellOperationShiftLeft->setChecked(true);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // buttonClicked is not emitted by setChecked, so showing the controller's value does not write
  // it back.
  connect(FRadioGroup, &QButtonGroup::buttonClicked, this, [this] {
    if (FEventsAttached) CellOperationChanged();
  });
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::Initialize(const TdxFormControllerParameters& AParameters) {
  // The copy has to exist before the base call: CreateController binds the controller to
  // CellsParameters(), which dereferences FParameters.
  FParameters = CopyParameters(AParameters);
  TzaDiveDizuCustomDialogForm::Initialize(*FParameters);
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::ApplyLocalization() {
  const TCaptions& captions = Captions();
  setWindowTitle(DialogText(*captions[0]));
  const std::array<QRadioButton*, 4> radios = Radios();
  // Caption 0 is the window title, hence the shift by one: radio 2, delete row, takes caption 3.
  for (size_t i = 0; i < radios.size(); ++i) radios[i]->setText(DialogText(*captions[i + 1]));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

TdxTableCellOperation TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::GetCellOperation() const {
  // checkedId is -1 when no radio is checked, which falls back to operation 0.
  const int id = FRadioGroup->checkedId();
  return static_cast<TdxTableCellOperation>(id < 0 ? 0 : id);
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::SetCellOperation(TdxTableCellOperation AValue) {
  // at() throws for a value beyond the four radios instead of indexing past the array.
  Radios().at(static_cast<size_t>(AValue))->setChecked(true);
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::UpdateFormCore() {
  SetCellOperation(CellsController().CellOperations());
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::SubscribeControlsEvents() { FEventsAttached = true; }
void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::UnsubscribeControlsEvents() { FEventsAttached = false; }

bool TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonDblClick && FEventsAttached) {
    // The radio is checked first because CellOperationChanged reads the group's checked id. The
    // cast relies on the watched object being one of the radios registered in the constructor.
    static_cast<QRadioButton*>(AWatched)->setChecked(true);
    CellOperationChanged();
    CellOperationDblClick();
    return true;
  }
  return TzaDiveDizuCustomDialogForm::eventFilter(AWatched, AEvent);
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::CellOperationChanged() {
  CellsController().SetCellOperations(GetCellOperation());
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::CellOperationDblClick() {
  CellsController().ApplyChanges();
  accept();
}

void TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::btnOkClick() {
  CellsController().ApplyChanges();
  accept();
}

const TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::TCaptions& TzaDiveDizuInsertTableCellsDialogForm::Captions()
    const {
  // ApplyLocalization reads this by index, so the order is title, then operations. Being static,
  // the array outlives the returned reference.
  static const TCaptions captions{&szaDiveDizuInsertTableCellsDialogForm,
                                  &szaDiveDizuInsertTableCellsDialogCellOperationShiftLeft,
                                  &szaDiveDizuInsertTableCellsDialogCellOperationShiftUp,
                                  &szaDiveDizuInsertTableCellsDialogCellOperationDeleteRow,
                                  &szaDiveDizuInsertTableCellsDialogCellOperationDeleteColumn};
  return captions;
}

const TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::TCaptions& TzaDiveDizuDeleteTableCellsDialogForm::Captions()
    const {
  static const TCaptions captions{&szaDiveDizuDeleteTableCellsDialogForm,
                                  &szaDiveDizuDeleteTableCellsDialogCellOperationShiftLeft,
                                  &szaDiveDizuDeleteTableCellsDialogCellOperationShiftUp,
                                  &szaDiveDizuDeleteTableCellsDialogCellOperationDeleteRow,
                                  &szaDiveDizuDeleteTableCellsDialogCellOperationDeleteColumn};
  return captions;
}

void RegisterInsertDeleteTableCellsForms() {
  TdxDiveDizuDialogForms& forms = TdxDiveDizuDialogForms::Instance();
  forms.Register(TdxDiveDizuDialog::InsertTableCells, [](QWidget* AOwner) {
    return std::make_unique<TzaDiveDizuInsertTableCellsDialogForm>(AOwner);
  });
  forms.Register(TdxDiveDizuDialog::DeleteTableCells, [](QWidget* AOwner) {
    return std::make_unique<TzaDiveDizuDeleteTableCellsDialogForm>(AOwner);
  });
}

namespace {
// The comma expression runs the registration during static initialisation and gives the constant
// its value.
const bool GInsertDeleteTableCellsFormsRegistered = (RegisterInsertDeleteTableCellsForms(), true);
}  // namespace
