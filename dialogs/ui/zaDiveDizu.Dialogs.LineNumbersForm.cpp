/*
 * Implements a dialog that edits line numbering through a controller. Initialize sets the limits
 * of the distance edit and has the form filled from the controller. The user's input stays in the
 * widgets until CommitValues copies it to the controller, which happens when numbering is switched
 * on and again in CloseQuery, just before ApplyChanges. A step of 0 in the controller stands for
 * numbering being off, so the check box and the step edit together make up one stored value.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.LineNumbersForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

using R = TzaDiveDizuLineNumberingRestart;

constexpr int32_t MaxDistance = 31680;

}  // namespace

// FOptions is the parent of the edits, labels and radio buttons, so the class must declare it
// before them: members are initialized in declaration order, whatever the order of this list. The
// shared parent lets one setEnabled call switch the whole block, and makes the three radio buttons
// exclude one another.
TzaDiveDizuLineNumberingDialogForm::TzaDiveDizuLineNumberingDialogForm(QWidget* AOwner)
    : TdxPageLayoutDialogForm(AOwner),
      FAddLineNumbering(new QCheckBox(this)),
      FOptions(new QWidget(this)),
      FStartAt(new TdxSpinEdit(FOptions)),
      FFromText(new TdxMeasurementUnitEdit(FOptions)),
      FCountBy(new TdxSpinEdit(FOptions)),
      FNumbering(new QLabel(FOptions)),
      FRestart{new QRadioButton(FOptions), new QRadioButton(FOptions), new QRadioButton(FOptions)},
      FLabels{new QLabel(FOptions), new QLabel(FOptions), new QLabel(FOptions)} {
  FStartAt->SetBounds(1, 32767);
  FCountBy->SetBounds(1, 100);
  auto* grid = new QGridLayout(FOptions);
  const std::array<QWidget*, 3> edits{FStartAt, FFromText, FCountBy};
  for (int row = 0; row < 3; ++row) {
    // The buddy link sends a label's mnemonic key to its edit, so edits must stay in the same
    // order as FLabels.
    FLabels[row]->setBuddy(edits[row]);
    grid->addWidget(FLabels[row], row, 0);
    grid->addWidget(edits[row], row, 1);
  }
  grid->addWidget(FNumbering, 3, 0);
  // Rows 0 to 2 hold the edits and row 3 the heading, so the buttons land in rows 4 to 6, each
  // spanning both columns.
  for (int row = 0; row < 3; ++row) grid->addWidget(FRestart[row], 4 + row, 0, 1, 2);
  LayoutRoot()->addWidget(FAddLineNumbering);
  LayoutRoot()->addWidget(FOptions);
  AddButtons(szaDiveDizuDialogButtonOK, szaDiveDizuDialogButtonCancel);
  // The clicked signal fires for user action but not for setChecked, so filling the form in
  // UpdateFormCore does not run the handler and write half-filled values back.
  connect(FAddLineNumbering, &QCheckBox::clicked, this, [this] { AddLineNumberingClicked(); });
  // The filter sits on the inner line edits because AWatched is compared with them in eventFilter.
  for (TdxSpinEdit* edit : {FStartAt, FCountBy}) LineEditOf(edit)->installEventFilter(this);
}

// Leaving for Cancel or another window does not check: the dialog may be abandoned.
bool TzaDiveDizuLineNumberingDialogForm::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::FocusOut && isVisible()) {
    const auto reason = static_cast<QFocusEvent*>(AEvent)->reason();
    // Qt has already moved its focus widget when FocusOut is delivered, so this sees the widget
    // that gains the focus.
    const bool toCancel = QApplication::focusWidget() == CancelButton();
    const bool leaving = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    for (TdxSpinEdit* edit : {FStartAt, FCountBy})
      if (AWatched == LineEditOf(edit) && edit->isEnabled() && !toCancel && !leaving) DoValidate(edit);
  }
  // The event is passed on in every case, so the line edit still handles its own loss of focus.
  return TdxPageLayoutDialogForm::eventFilter(AWatched, AEvent);
}

std::unique_ptr<TdxFormController> TzaDiveDizuLineNumberingDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast is unchecked: AParameters must really be of the line numbering type, or the behaviour
  // is undefined.
  return std::make_unique<TdxLineNumberingFormController>(
      static_cast<const TdxLineNumberingFormControllerParameters&>(AParameters));
}

void TzaDiveDizuLineNumberingDialogForm::Initialize(const TdxFormControllerParameters& AParameters) {
  TdxPageLayoutDialogForm::Initialize(AParameters);
  // The limits are in place before UpdateForm writes the stored distance into the edit.
  SetUpLengthEdit(FFromText, 0, MaxDistance);
  UpdateForm();
}

void TzaDiveDizuLineNumberingDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuLineNumberingDialogForm));
  FAddLineNumbering->setText(DialogText(szaDiveDizuLineNumberingDialogAddLineNumbering));
  FLabels[0]->setText(DialogText(szaDiveDizuLineNumberingDialogStartAt));
  FLabels[1]->setText(DialogText(szaDiveDizuLineNumberingDialogFromText));
  FLabels[2]->setText(DialogText(szaDiveDizuLineNumberingDialogCountBy));
  FNumbering->setText(DialogText(szaDiveDizuLineNumberingDialogNumbering));
  RestartButton(R::NewPage)->setText(DialogText(szaDiveDizuLineNumberingDialogNumberingRestartEachPage));
  RestartButton(R::NewSection)->setText(DialogText(szaDiveDizuLineNumberingDialogNumberingRestartEachSection));
  RestartButton(R::Continuous)->setText(DialogText(szaDiveDizuLineNumberingDialogNumberingRestartContinuous));
}

void TzaDiveDizuLineNumberingDialogForm::UpdateFormCore() {
  const TdxLineNumberingFormController& controller = *GetController();
  const int32_t step = controller.GetStep();
  FAddLineNumbering->setChecked(step > 0);
  FStartAt->SetValue(controller.GetStartingLineNumber());
  // With a step of 0 the edit shows 1, the lowest value its bounds allow; a step of 5 shows as 5.
  FCountBy->SetValue(step > 0 ? step : 1);
  SetValueToEditor(FFromText, TdxNullableValue<int32_t>(controller.GetDistance()));
  RestartButton(controller.GetNumberingRestartType())->setChecked(true);
  // Set directly, since setChecked above does not trigger the click handler that otherwise does
  // this.
  FOptions->setEnabled(FAddLineNumbering->isChecked());
}

void TzaDiveDizuLineNumberingDialogForm::AddLineNumberingClicked() {
  const bool checked = FAddLineNumbering->isChecked();
  FOptions->setEnabled(checked);
  // Unchecking stores nothing yet; the controller keeps its old step until CloseQuery commits 0.
  if (!checked) return;
  bool ok = false;
  const int value = FCountBy->text().trimmed().toInt(&ok);
  // Text such as "abc" or "0" becomes 1 before the commit. Otherwise toInt would yield 0 and
  // numbering would be stored as off although the box is checked.
  if (!ok || value <= 0) FCountBy->SetValue(1);
  CommitValues();
}

TzaDiveDizuLineNumberingRestart TzaDiveDizuLineNumberingDialogForm::CheckedRestartType() const {
  if (RestartButton(R::Continuous)->isChecked()) return R::Continuous;
  if (RestartButton(R::NewSection)->isChecked()) return R::NewSection;
  // Also the result when none of the three buttons is checked.
  return R::NewPage;
}

// The spin edits hold numbers here: the range check ran first, or the box was just set.
void TzaDiveDizuLineNumberingDialogForm::CommitValues() {
  TdxLineNumberingFormController& controller = *GetController();
  // An unchecked box stores 0 whatever the edit holds: with 5 in the edit, checked gives 5 and
  // unchecked gives 0.
  controller.SetStep(FAddLineNumbering->isChecked() ? FCountBy->text().trimmed().toInt() : 0);
  controller.SetNumberingRestartType(CheckedRestartType());
  controller.SetStartingLineNumber(FStartAt->text().trimmed().toInt());
  int32_t distance = 0;
  // An empty or unreadable distance is stored as 0.
  controller.SetDistance(TryGetValueFromEditor(FFromText, distance) ? distance : 0);
}

bool TzaDiveDizuLineNumberingDialogForm::CloseQuery() {
  // The first failed check ends the method, so neither the controller nor its target is changed.
  if (!DoValidate(FStartAt) || !DoValidate(FCountBy)) return false;
  // An empty distance is allowed and skips validation; CommitValues turns it into 0.
  if (!FFromText->text().trimmed().isEmpty() && !FFromText->ValidateEdit()) return false;
  CommitValues();
  GetController()->ApplyChanges();
  return true;
}

void RegisterLineNumberingDialogForm() {
  RegisterDialogForm<TzaDiveDizuLineNumberingDialogForm>(TdxDiveDizuDialog::LineNumbering);
}
