/*
 * Moves the cell margins and the wrap and fit flags between the controller and the controls that
 * this form adds to the shared table options form. Initialize stores the parameters before the
 * base form asks for a controller. UpdateFormCore then fills the controls, and the attached
 * handlers write each edit back to the controller. The document is changed only by btnOkClick,
 * through ApplyChanges, after the four margin editors have passed validation.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.CellOptionsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {


// The controller stores "no wrap" while the check box offers "wrap", so the value is turned round
// both ways. True becomes false and false becomes true, but null stays null, which keeps a mixed
// selection mixed.
TdxNullableValue<bool> Negated(TdxNullableValue<bool> AValue) {
  return AValue ? TdxNullableValue<bool>(!*AValue) : std::nullopt;
}

}  // namespace

TzaDiveDizuTableCellOptionsDialogForm::TzaDiveDizuTableCellOptionsDialogForm(QWidget* AOwner)
    : TzaDiveDizuCustomTableOptionsDialogForm(AOwner),
      cbSameAsWholeTable(new QCheckBox(this)),
      lblOptions(new QLabel(this)),
      cbWrapText(new QCheckBox(this)),
      cbFitText(new QCheckBox(this)) {
  // Position 1 puts the check box second in the root layout, after the first item the base form
  // placed there.
  LayoutRoot()->insertWidget(1, cbSameAsWholeTable);
  FMarginsLayout->addWidget(lblOptions, 0, 0);
  FMarginsLayout->addWidget(cbWrapText, 1, 0);
  FMarginsLayout->addWidget(cbFitText, 2, 0);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

void TzaDiveDizuTableCellOptionsDialogForm::Initialize(const TdxFormControllerParameters& AParameters) {
  // The copy must exist before the base Initialize runs, because CreateController reads
  // FParameters and not its own argument. Parameters of another type throw std::bad_cast.
  FParameters = std::make_unique<TdxTableCellOptionsFormControllerParameters>(
      dynamic_cast<const TdxTableCellOptionsFormControllerParameters&>(AParameters));
  TzaDiveDizuCustomTableOptionsDialogForm::Initialize(*FParameters);
}

std::unique_ptr<TdxFormController> TzaDiveDizuTableCellOptionsDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  return std::make_unique<TdxTableCellOptionsFormController>(*FParameters);
}

std::array<TdxNullableValue<int32_t>*, 4> TzaDiveDizuTableCellOptionsDialogForm::MarginFields() {
  TdxTableCellOptionsFormController& c = CellOptionsController();
  // The order is top, left, right, bottom. The array carries no names, so its users rely on these
  // positions.
  return {&c.TopMargin, &c.LeftMargin, &c.RightMargin, &c.BottomMargin};
}

void TzaDiveDizuTableCellOptionsDialogForm::ApplyLocalization() {
  TzaDiveDizuCustomTableOptionsDialogForm::ApplyLocalization();
  setWindowTitle(DialogText(szaDiveDizuTableCellOptionsDialogForm));
  lblMargins->setText(DialogText(szaDiveDizuTableCellOptionsDialogMargins));
  cbSameAsWholeTable->setText(DialogText(szaDiveDizuTableCellOptionsDialogSameAsWholeTable));
  lblOptions->setText(DialogText(szaDiveDizuTableCellOptionsDialogOptions));
  cbWrapText->setText(DialogText(szaDiveDizuTableCellOptionsDialogWrapText));
  cbFitText->setText(DialogText(szaDiveDizuTableCellOptionsDialogFitText));
}

void TzaDiveDizuTableCellOptionsDialogForm::UpdateFormCore() {
  const TdxTableCellOptionsFormController& controller = CellOptionsController();
  SetMarginsToEditors();
  cbSameAsWholeTable->setChecked(controller.CellMarginsSameAsTable);
  // Margins taken from the table are not edited per cell, so the editors are enabled only when the
  // box is off.
  SetMarginControlsEnabled(!controller.CellMarginsSameAsTable);
  UpdateCheckEdit(cbWrapText, Negated(controller.NoWrap));
  UpdateCheckEdit(cbFitText, controller.FitText);
}

void TzaDiveDizuTableCellOptionsDialogForm::SubscribeControlsEvents() {
  SubscribeMarginEditors();
  // Qt sends clicked for user actions but not for setChecked, so filling the form does not run
  // this handler.
  Attach(cbSameAsWholeTable, &QCheckBox::clicked, [this] {
    CellOptionsController().CellMarginsSameAsTable = cbSameAsWholeTable->isChecked();
    SetMarginControlsEnabled(!cbSameAsWholeTable->isChecked());
  });
  Attach(cbWrapText, &QCheckBox::stateChanged, [this] {
    // The third check state becomes null, so cells that differ are not forced to one value.
    CellOptionsController().NoWrap = Negated(CheckStateToNullableBool(cbWrapText->checkState()));
  });
  Attach(cbFitText, &QCheckBox::stateChanged,
         [this] { CellOptionsController().FitText = CheckStateToNullableBool(cbFitText->checkState()); });
}

void TzaDiveDizuTableCellOptionsDialogForm::btnOkClick() {
  // A failed check leaves the dialog open, with nothing applied.
  if (!ValidateEditors({edtTopMargin, edtBottomMargin, edtLeftMargin, edtRightMargin})) return;
  CellOptionsController().ApplyChanges();
  accept();
}
