/*
 * Builds the margin editors, buttons and editor wiring that two dialogs share, and the Table
 * Options dialog on top of them. Values travel from the controller's fields into the editors when
 * the form is filled, and back into the same fields on each readable text change, through
 * references bound in ConnectEditor. The fields therefore run ahead of the document: nothing is
 * applied until OK has validated the editors and called ApplyChanges. Parameters must be stored
 * before the controller is made, and the controller must exist before the editors are filled or
 * subscribed.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOptionsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int32_t GMaxMargin = 31680;  // 22 inches
// In twentieths of a point, like the other two constants: 7920 / 20 = 396 points, or 5.5 inches.
constexpr int32_t GMaxCellSpacing = 7920;
constexpr int32_t GOnePoint = 20;


}  // namespace

// ---- the shared base ----

TzaDiveDizuCustomTableOptionsDialogForm::TzaDiveDizuCustomTableOptionsDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      lblMargins(new QLabel(this)),
      lciTopMargin(new QLabel(this)),
      edtTopMargin(new TdxMeasurementUnitEdit(this)),
      lciLeftMargin(new QLabel(this)),
      edtLeftMargin(new TdxMeasurementUnitEdit(this)),
      lciRightMargin(new QLabel(this)),
      edtRightMargin(new TdxMeasurementUnitEdit(this)),
      lciBottomMargin(new QLabel(this)),
      edtBottomMargin(new TdxMeasurementUnitEdit(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FMarginsLayout(new QGridLayout()) {
  LayoutRoot()->addWidget(lblMargins);
  auto* margins = new QGridLayout();
  // Must keep the order of MarginEditors(), because the loop pairs label and editor by index.
  const std::array<QLabel*, 4> labels{lciTopMargin, lciLeftMargin, lciRightMargin, lciBottomMargin};
  const std::array<TdxMeasurementUnitEdit*, 4> editors = MarginEditors();
  for (int i = 0; i < 4; ++i) {
    labels[i]->setBuddy(editors[i]);
    // Two pairs to a row, label before editor: i = 3 (bottom) gives row 1, with the label in
    // column 2 and the editor in column 3.
    margins->addWidget(labels[i], i / 2, (i % 2) * 2);
    margins->addWidget(editors[i], i / 2, (i % 2) * 2 + 1);
  }
  LayoutRoot()->addLayout(margins);
  // Still empty here. A descendant's constructor runs later and fills it, and its place between
  // the margins and the buttons is fixed by this call.
  LayoutRoot()->addLayout(FMarginsLayout);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The grey state becomes null, so a mixed value survives the trip through a check box instead of
// turning into false.
TdxNullableValue<bool> TzaDiveDizuCustomTableOptionsDialogForm::CheckStateToNullableBool(Qt::CheckState AState) {
  if (AState == Qt::PartiallyChecked) return std::nullopt;
  return AState == Qt::Checked;
}

void TzaDiveDizuCustomTableOptionsDialogForm::UpdateCheckEdit(QCheckBox* ACheckBox, TdxNullableValue<bool> AValue) {
  // With a known value the grey state leaves the click cycle, so the user can switch between on
  // and off but cannot go back to "mixed".
  ACheckBox->setTristate(!AValue);
  ACheckBox->setCheckState(!AValue ? Qt::PartiallyChecked : *AValue ? Qt::Checked : Qt::Unchecked);
}

// Sets only the captions both dialogs share; the window title and lblMargins are left to the
// descendant.
void TzaDiveDizuCustomTableOptionsDialogForm::ApplyLocalization() {
  lciTopMargin->setText(DialogText(szaDiveDizuCustomTableOptionsDialogTopMargin));
  lciLeftMargin->setText(DialogText(szaDiveDizuCustomTableOptionsDialogLeftMargin));
  lciRightMargin->setText(DialogText(szaDiveDizuCustomTableOptionsDialogRightMargin));
  lciBottomMargin->setText(DialogText(szaDiveDizuCustomTableOptionsDialogBottomMargin));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

// An empty editor stands for a mixed value, which is left alone: it passes the check.
void TzaDiveDizuCustomTableOptionsDialogForm::InitializeUnitEdit(TdxMeasurementUnitEdit* AEdit, int32_t AMaxModelUnits) {
  const TdxMeasurementType type = ToMeasurementType(UnitType());
  // The last two arguments are the permitted range, from 0 to the given limit, which arrives in
  // model units and is converted to the unit the user sees.
  InitializeMeasurementUnitEdit(AEdit, type,
                                std::make_unique<TdxMeasurementUnitEditHelper>(
                                    UnitTypeDescription(), 0.1, 2, 0, ModelUnitsToUIUnit(AMaxModelUnits)));
  // Returning null means "no error". The blank test has to come first, so that an editor left
  // empty for a mixed value never reaches the number check; text of spaces alone counts as blank
  // too.
  AEdit->SetOnValidate([this, AEdit, type](const TdxString& AText) -> std::optional<TdxString> {
    if (QString(ToDialogText(AText)).trimmed().isEmpty()) return std::nullopt;
    return ValidateMeasurement(*GetMeasurementUnitEditHelper(AEdit), type, GetUnitConverter(), AText);
  });
}

void TzaDiveDizuCustomTableOptionsDialogForm::InitializeForm() {
  for (TdxMeasurementUnitEdit* edit : MarginEditors()) InitializeUnitEdit(edit, GMaxMargin);
}

void TzaDiveDizuCustomTableOptionsDialogForm::SetMarginControlsEnabled(bool AEnabled) {
  // Disabling has a second effect: ValidateEditors skips disabled editors, so their text can no
  // longer hold up OK.
  for (TdxMeasurementUnitEdit* edit : MarginEditors()) edit->setEnabled(AEnabled);
}

void TzaDiveDizuCustomTableOptionsDialogForm::SetMarginsToEditors() {
  // Fields and editors are matched by index, so MarginFields() and MarginEditors() must both run
  // top, left, right, bottom. A different order in one of them would swap margins without any
  // error.
  const std::array<TdxNullableValue<int32_t>*, 4> fields = MarginFields();
  const std::array<TdxMeasurementUnitEdit*, 4> editors = MarginEditors();
  for (size_t i = 0; i < editors.size(); ++i) SetValueToEditor(editors[i], *fields[i]);
}

// A text that is no number in range leaves the field at its last valid value.
void TzaDiveDizuCustomTableOptionsDialogForm::ConnectEditor(TdxMeasurementUnitEdit* AEdit,
                                                           TdxNullableValue<int32_t>& AField) {
  // Listens to the line edit inside the unit editor. AField is captured by reference, so the
  // controller that owns it has to live as long as the connection does.
  Attach(AEdit->findChild<QLineEdit*>(), &QLineEdit::textChanged, [this, AEdit, &AField] {
    int32_t value = 0;
    if (TryGetValueFromEditor(AEdit, value)) AField = value;
  });
}

void TzaDiveDizuCustomTableOptionsDialogForm::SubscribeMarginEditors() {
  // Takes addresses inside the controller, which therefore must already exist.
  const std::array<TdxNullableValue<int32_t>*, 4> fields = MarginFields();
  const std::array<TdxMeasurementUnitEdit*, 4> editors = MarginEditors();
  for (size_t i = 0; i < editors.size(); ++i) ConnectEditor(editors[i], *fields[i]);
}

void TzaDiveDizuCustomTableOptionsDialogForm::UnsubscribeControlsEvents() {
  // Only connections made through Attach are cut. Those made with a plain connect in the
  // constructors, OK and Cancel, stay alive while the form refills its controls.
  for (const QMetaObject::Connection& connection : FConnections) disconnect(connection);
  FConnections.clear();
}

bool TzaDiveDizuCustomTableOptionsDialogForm::ValidateEditors(std::initializer_list<TdxMeasurementUnitEdit*> AEditors) {
  // Stops at the first failure, so the order of the list decides which error the user sees first.
  for (TdxMeasurementUnitEdit* edit : AEditors)
    if (edit->isEnabled() && !edit->ValidateEdit()) return false;
  return true;
}

// ---- Table Options ----

TzaDiveDizuTableOptionsDialogForm::TzaDiveDizuTableOptionsDialogForm(QWidget* AOwner)
    : TzaDiveDizuCustomTableOptionsDialogForm(AOwner),
      lblDefaultCellSpacing(new QLabel(this)),
      cbAllowCellSpacing(new QCheckBox(this)),
      edtSpacingBetweenCells(new TdxMeasurementUnitEdit(this)),
      lblOptions(new QLabel(this)),
      cbResizeToFitContent(new QCheckBox(this)) {
  FMarginsLayout->addWidget(lblDefaultCellSpacing, 0, 0, 1, 2);
  FMarginsLayout->addWidget(cbAllowCellSpacing, 1, 0);
  FMarginsLayout->addWidget(edtSpacingBetweenCells, 1, 1);
  FMarginsLayout->addWidget(lblOptions, 2, 0, 1, 2);
  FMarginsLayout->addWidget(cbResizeToFitContent, 3, 0, 1, 2);
  // Connected here and not in the base, since what OK validates and applies differs between the
  // dialogs.
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

void TzaDiveDizuTableOptionsDialogForm::Initialize(const TdxFormControllerParameters& AParameters) {
  // Has to precede the base call, because CreateController and GetControllerParameters dereference
  // FParameters. The form keeps its own copy, so the caller's object may be a temporary;
  // parameters of another type make the reference cast throw std::bad_cast.
  FParameters = std::make_unique<TdxTableOptionsFormControllerParameters>(
      dynamic_cast<const TdxTableOptionsFormControllerParameters&>(AParameters));
  TzaDiveDizuCustomTableOptionsDialogForm::Initialize(*FParameters);
}

std::unique_ptr<TdxFormController> TzaDiveDizuTableOptionsDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  // The argument is ignored because FParameters already holds the same data in its concrete type.
  return std::make_unique<TdxTableOptionsFormController>(*FParameters);
}

std::array<TdxNullableValue<int32_t>*, 4> TzaDiveDizuTableOptionsDialogForm::MarginFields() {
  TdxTableOptionsFormController& c = TableOptionsController();
  return {&c.TopMargin, &c.LeftMargin, &c.RightMargin, &c.BottomMargin};
}

void TzaDiveDizuTableOptionsDialogForm::ApplyLocalization() {
  TzaDiveDizuCustomTableOptionsDialogForm::ApplyLocalization();
  setWindowTitle(DialogText(szaDiveDizuTableOptionsDialogForm));
  lblMargins->setText(DialogText(szaDiveDizuTableOptionsDialogMargins));
  lblDefaultCellSpacing->setText(DialogText(szaDiveDizuTableOptionsDialogDefaultCellSpacing));
  cbAllowCellSpacing->setText(DialogText(szaDiveDizuTableOptionsDialogAllowCellSpacing));
  lblOptions->setText(DialogText(szaDiveDizuTableOptionsDialogOptions));
  cbResizeToFitContent->setText(DialogText(szaDiveDizuTableOptionsDialogResizeToFitContent));
}

void TzaDiveDizuTableOptionsDialogForm::InitializeForm() {
  TzaDiveDizuCustomTableOptionsDialogForm::InitializeForm();
  // Spacing gets its own, lower limit; the base call has covered the four margins.
  InitializeUnitEdit(edtSpacingBetweenCells, GMaxCellSpacing);
}

void TzaDiveDizuTableOptionsDialogForm::UpdateFormCore() {
  const TdxTableOptionsFormController& controller = TableOptionsController();
  SetMarginsToEditors();
  SetValueToEditor(edtSpacingBetweenCells, controller.CellSpacing);
  // Comparing with true shows a flag that has no value as a cleared box.
  const bool allow = controller.AllowCellSpacing == true;
  edtSpacingBetweenCells->setEnabled(allow);
  cbAllowCellSpacing->setChecked(allow);
  cbResizeToFitContent->setChecked(controller.ResizeToFitContent == true);
}

void TzaDiveDizuTableOptionsDialogForm::SubscribeControlsEvents() {
  SubscribeMarginEditors();
  ConnectEditor(edtSpacingBetweenCells, TableOptionsController().CellSpacing);
  // The boxes report clicked, which setChecked does not emit, so filling the form never writes
  // back into the controller.
  Attach(cbAllowCellSpacing, &QCheckBox::clicked, [this] { cbAllowCellSpacingClick(); });
  Attach(cbResizeToFitContent, &QCheckBox::clicked,
         [this] { TableOptionsController().ResizeToFitContent = cbResizeToFitContent->isChecked(); });
}

// Spacing switched on from nothing starts at one point.
void TzaDiveDizuTableOptionsDialogForm::cbAllowCellSpacingClick() {
  const bool checked = cbAllowCellSpacing->isChecked();
  int32_t spacing = 0;
  // Switching on with 0 in the editor shows 20 model units, while an existing 40 stays 40.
  // CellSpacing is not written here; the editor's text handler does that.
  if (checked && TryGetValueFromEditor(edtSpacingBetweenCells, spacing) && spacing == 0)
    SetValueToEditor(edtSpacingBetweenCells, TdxNullableValue<int32_t>(GOnePoint));
  TableOptionsController().AllowCellSpacing = checked;
  edtSpacingBetweenCells->setEnabled(checked);
}

void TzaDiveDizuTableOptionsDialogForm::btnOkClick() {
  // A field keeps its last valid value when the text is wrong, so without this check OK could
  // apply a number the user no longer sees. A failed check leaves the dialog open with nothing
  // applied.
  if (!ValidateEditors({edtTopMargin, edtBottomMargin, edtLeftMargin, edtRightMargin, edtSpacingBetweenCells})) return;
  TableOptionsController().ApplyChanges();
  accept();
}

void RegisterTableOptionsForm() {
  RegisterDialogForm<TzaDiveDizuTableOptionsDialogForm>(TdxDiveDizuDialog::TableOptions);
}

namespace {
// The comma expression runs the registration during static initialization; true merely gives the
// constant a value.
const bool GTableOptionsFormRegistered = (RegisterTableOptionsForm(), true);
}  // namespace
