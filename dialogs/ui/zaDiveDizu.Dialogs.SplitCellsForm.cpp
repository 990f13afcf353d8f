/*
 * Lets the user choose how many columns and rows the selected cells split into and whether they
 * are merged first. InitializeForm sets up the divisor rule and the limits, UpdateFormCore copies
 * the controller's state into the controls, and the change handlers write the user's edits back to
 * the controller. The rows handlers keep FIsRowsCountValid current, and btnOkClick closes the
 * dialog only when it is true. FConnections holds the edit handlers' connections so that they can
 * be cut while validation runs.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SplitCellsForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {


// The 1 to 1000 range holds only until InitializeForm and UpdateFormCore set the limits that fit
// the controller.
TdxSpinEdit* CreateCountEdit(QWidget* AParent) {
  auto* edit = new TdxSpinEdit(AParent);
  edit->SetBounds(1, 1000);
  edit->SetValue(1);
  SwallowSignAndExponentKeys(edit);
  return edit;
}

}  // namespace

TzaDiveDizuSplitTableCellsDialogForm::TzaDiveDizuSplitTableCellsDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm<TdxSplitTableCellsFormControllerParameters>(AOwner),
      lciNumberOfColumns(new QLabel(this)),
      edtNumberOfColumns(CreateCountEdit(this)),
      lciNumberOfRows(new QLabel(this)),
      edtNumberOfRows(CreateCountEdit(this)),
      cbMergeBeforeSplit(new QCheckBox(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)) {
  auto* grid = new QGridLayout();
  grid->addWidget(lciNumberOfColumns, 0, 0);
  grid->addWidget(edtNumberOfColumns, 0, 1);
  grid->addWidget(lciNumberOfRows, 1, 0);
  grid->addWidget(edtNumberOfRows, 1, 1);
  lciNumberOfColumns->setBuddy(edtNumberOfColumns);
  lciNumberOfRows->setBuddy(edtNumberOfRows);
  LayoutRoot()->addLayout(grid);
  LayoutRoot()->addWidget(cbMergeBeforeSplit);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  // OK and Cancel are connected once and kept out of FConnections, so they go on working while
  // UnsubscribeControlsEvents has the edit handlers cut.
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// SplitController() casts Controller() to this type without a check, so the object made here must
// stay a TdxSplitTableCellsFormController.
std::unique_ptr<TdxFormController> TzaDiveDizuSplitTableCellsDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  return std::make_unique<TdxSplitTableCellsFormController>(Parameters());
}

void TzaDiveDizuSplitTableCellsDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuSplitTableCellsDialogForm));
  lciNumberOfColumns->setText(DialogText(szaDiveDizuSplitTableCellsDialogNumberOfColumns));
  lciNumberOfRows->setText(DialogText(szaDiveDizuSplitTableCellsDialogNumberOfRows));
  cbMergeBeforeSplit->setText(DialogText(szaDiveDizuSplitTableCellsDialogMergeBeforeSplit));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

void TzaDiveDizuSplitTableCellsDialogForm::InitializeForm() {
  FIsRowsCountValid = true;
  const TdxString merged = Format(u"%d", {SplitController().GetRowsCountAfterMerge()});
  // The rule expects a remainder of 0, and its message names the merged row count as it is now.
  // ValidateRowsCount supplies the remainder.
  FValidationEquals = TdxValidationEquals(0, Format(GetResString(szaDiveDizuExceptionInvalidDivisor), {merged}));
  edtNumberOfColumns->SetBounds(1, TdxSplitTableCellsFormController::MaxColumnsCount);
  SetRowsEditorMaxValue(TdxSplitTableCellsFormController::MaxRowsCount);
}

void TzaDiveDizuSplitTableCellsDialogForm::SetRowsEditorMaxValue(int32_t AValue) { edtNumberOfRows->SetBounds(1, AValue); }

void TzaDiveDizuSplitTableCellsDialogForm::UpdateFormCore() {
  TdxSplitTableCellsFormController& controller = SplitController();
  const int32_t merged = controller.GetRowsCountAfterMerge();
  // A rows count above the merged count could not divide it, so 6 merged rows cap the editor at 6.
  // With 1 or fewer the general maximum applies.
  SetRowsEditorMaxValue(merged > 1 ? merged : TdxSplitTableCellsFormController::MaxRowsCount);
  if (controller.IsSelectedCellsSquare()) {
    edtNumberOfRows->SetValue(controller.GetSourceRowsCount());
    ValidateRowsCount();
  } else {
    // The controller is given the 1 directly, so it agrees with the locked editor whether or not
    // the change handlers are connected at this point.
    controller.SetRowsCount(1);
    edtNumberOfRows->SetValue(1);
    edtNumberOfRows->setEnabled(false);
    lciNumberOfRows->setEnabled(false);
  }
  edtNumberOfColumns->SetValue(controller.ColumnsCount());
  cbMergeBeforeSplit->setChecked(controller.MergeCellsBeforeSplit());
  // The box is enabled only when the controller starts with merging on. The user can then clear it
  // and tick it again, but cannot turn merging on for a selection that starts without it.
  cbMergeBeforeSplit->setEnabled(controller.MergeCellsBeforeSplit());
}

void TzaDiveDizuSplitTableCellsDialogForm::SubscribeControlsEvents() {
  // The inner line edit's textChanged reports each keystroke, including empty or partial text that
  // is not yet a value.
  FConnections.push_back(connect(edtNumberOfRows->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
                                 [this] { edtNumberOfRowsPropertiesChange(); }));
  FConnections.push_back(connect(edtNumberOfColumns->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
                                 [this] { edtNumberOfColumnsPropertiesChange(); }));
  FConnections.push_back(
      connect(cbMergeBeforeSplit, &QCheckBox::clicked, this, [this] { cbMergeBeforeSplitClick(); }));
}

void TzaDiveDizuSplitTableCellsDialogForm::UnsubscribeControlsEvents() {
  for (const QMetaObject::Connection& connection : FConnections) disconnect(connection);
  // Dropping the cut connections keeps the list from growing with each unsubscribe and subscribe
  // pair.
  FConnections.clear();
}

// Checks made while the form is filled stay silent; from now on they speak.
void TzaDiveDizuSplitTableCellsDialogForm::showEvent(QShowEvent* AEvent) {
  FValidationEquals.SetUseMessage(true);
  TzaDiveDizuCustomDialogForm::showEvent(AEvent);
}

// Reads the text rather than the spin box's value, so that what is really typed gets judged: " 12
// " gives 12, while "" and "1x" give none.
std::optional<int32_t> TzaDiveDizuSplitTableCellsDialogForm::EditorValue(const TdxSpinEdit* AEdit) {
  bool ok = false;
  const int32_t value = AEdit->text().trimmed().toInt(&ok);
  return ok ? std::optional<int32_t>(value) : std::nullopt;
}

void TzaDiveDizuSplitTableCellsDialogForm::FocusRowsEditor() { edtNumberOfRows->setFocus(); }

// A rows count outside the editor's range is invalid and never divided by.
void TzaDiveDizuSplitTableCellsDialogForm::ValidateRowsCount() {
  const std::optional<int32_t> rows = EditorValue(edtNumberOfRows);
  // Leaving here keeps zero out of the remainder below, where it would be a division by zero.
  if (!rows || *rows < 1) {
    FIsRowsCountValid = false;
    return;
  }
  const int32_t merged = SplitController().GetRowsCountAfterMerge();
  // With 6 merged rows, 3 leaves 0 and passes, while 4 leaves 2 and fails. The callback lets the
  // rule put the focus back on the rows editor.
  FIsRowsCountValid = FValidationEquals.Validate(merged % *rows, [this] { FocusRowsEditor(); });
  const auto& allowed = SplitController().AllowedRowsCount();
  // When the controller has a list of allowed counts, a count must also be in it; this can only
  // turn a valid result into an invalid one.
  if (allowed && std::find(allowed->begin(), allowed->end(), *rows) == allowed->end()) FIsRowsCountValid = false;
}

void TzaDiveDizuSplitTableCellsDialogForm::edtNumberOfRowsPropertiesChange() {
  const std::optional<int32_t> rows = EditorValue(edtNumberOfRows);
  FIsRowsCountValid = CheckIntegerText(FromDialogText(edtNumberOfRows->text()), edtNumberOfRows->MinValue(),
                                       edtNumberOfRows->MaxValue())
                          .Valid;
  if (rows) SplitController().SetRowsCount(*rows);
  // The divisor check runs only for text that passed the range check and only when there is a list
  // of allowed counts; otherwise the range check decides alone.
  if (!FIsRowsCountValid || !SplitController().AllowedRowsCount()) return;
  // Validation can show a message and move the focus, so the handlers are cut to keep it from
  // being entered again. Both ways out, the exception included, connect them again.
  UnsubscribeControlsEvents();
  try {
    ValidateRowsCount();
  } catch (...) {
    SubscribeControlsEvents();
    throw;
  }
  SubscribeControlsEvents();
}

void TzaDiveDizuSplitTableCellsDialogForm::edtNumberOfColumnsPropertiesChange() {
  if (const std::optional<int32_t> columns = EditorValue(edtNumberOfColumns)) SplitController().SetColumnsCount(*columns);
}

// Without merging the selection splits into two columns of one row.
void TzaDiveDizuSplitTableCellsDialogForm::cbMergeBeforeSplitClick() {
  TdxSplitTableCellsFormController& controller = SplitController();
  const bool checked = cbMergeBeforeSplit->isChecked();
  if (checked) {
    edtNumberOfRows->setEnabled(true);
    lciNumberOfRows->setEnabled(true);
    // Setting the editors raises their change handlers while these are connected, and that is how
    // the new counts reach the controller.
    edtNumberOfColumns->SetValue(controller.GetSourceColumnsCount());
    edtNumberOfRows->SetValue(controller.GetSourceRowsCount());
  } else {
    // A selection of several source rows keeps the rows editor locked at 1 when it is not merged;
    // with a single source row the count stays editable.
    const bool fixedRows = controller.GetSourceRowsCount() > 1;
    edtNumberOfRows->setEnabled(!fixedRows);
    lciNumberOfRows->setEnabled(!fixedRows);
    edtNumberOfColumns->SetValue(2);
    edtNumberOfRows->SetValue(1);
  }
  controller.SetMergeCellsBeforeSplit(checked);
}

void TzaDiveDizuSplitTableCellsDialogForm::btnOkClick() {
  SplitController().ApplyChanges();
  // The flag was settled by the handlers as the text changed, so it is not worked out again here.
  // An invalid count leaves the dialog open with the focus on the rows editor.
  if (FIsRowsCountValid) return accept();
  GetMessageBox().ShowWarning(GetApplicationTitle(), FValidationEquals.ErrorMessage(), this);
  FocusRowsEditor();
}

void RegisterSplitTableCellsForm() {
  RegisterDialogForm<TzaDiveDizuSplitTableCellsDialogForm>(TdxDiveDizuDialog::SplitTableCells);
}

namespace {
// The comma expression runs the registration during static initialization and then yields true,
// because a void call cannot initialize a constant.
const bool GSplitTableCellsFormRegistered = (RegisterSplitTableCellsForm(), true);
}  // namespace
