/*
 * Supplies what the editing dialogs share: start-up in a fixed order, refilling the controls with
 * their handlers detached, and editors that show model units as lengths in the user's unit.
 * Initialize builds the controller, takes the control, then lets the derived form set up and fill
 * itself through virtual hooks. A map from each length edit to its helper and measurement type
 * drives both reading and writing, and an edit missing from it reads as null and is shown empty.
 * One flag records whether handlers are attached, so that nested refills don't attach them too
 * early.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

TzaDiveDizuCustomDialogForm::TzaDiveDizuCustomDialogForm(QWidget* AOwner)
    : QDialog(AOwner), FLayoutRoot(new QVBoxLayout(this)) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  FLayoutRoot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Ties the dialog's size to the layout's size hint, so it follows when a form adds or hides
  // rows.
  FLayoutRoot->setSizeConstraint(QLayout::SetFixedSize);
}

// Closing hides the dialog, and an editor losing the focus then would run its handlers on
// what is already gone: the controls are silenced first.
TzaDiveDizuCustomDialogForm::~TzaDiveDizuCustomDialogForm() {
  // findChildren searches the whole tree, so controls inside group boxes are silenced too. The
  // children still exist here, since Qt deletes them later, in the base class destructors.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void TzaDiveDizuCustomDialogForm::Initialize(const TdxFormControllerParameters& AControllerParameters) {
  // CreateController and ApplyLocalization run while FControl is still null on a first call, so
  // neither may use the unit conversions, which go through the control.
  FController = CreateController(AControllerParameters);
  ApplyLocalization();
  FControl = AControllerParameters.Control();
  FUnitType = TdxUIUnit::GetValidType(FControl->GetInnerControl()->GetUIUnit());
  FUnitTypeDescription = GetUnitTypeDescription(FUnitType);
  InitializeForm();
  UpdateForm();
}

// Passes true whatever the earlier state, which is how the handlers get attached for the first
// time.
void TzaDiveDizuCustomDialogForm::UpdateForm() { RunDetached([this] { UpdateFormCore(); }, true); }

void TzaDiveDizuCustomDialogForm::WithControlsEventsDetached(const std::function<void()>& AAction) {
  // The flag is copied before RunDetached clears it. Called from inside a refill it is false, so
  // the inner call leaves the handlers off and the outer one attaches them at its end.
  RunDetached(AAction, FControlsEventsAttached);
}

void TzaDiveDizuCustomDialogForm::RunDetached(const std::function<void()>& AAction, bool AAttachAfter) {
  FControlsEventsAttached = false;
  UnsubscribeControlsEvents();
  const auto attach = [&] {
    if (!AAttachAfter) return;
    SubscribeControlsEvents();
    FControlsEventsAttached = true;
  };
  try {
    AAction();
  } catch (...) {
    // Attaching before the rethrow keeps the form responsive when a refill fails.
    attach();
    throw;
  }
  attach();
}

// ---- measurement-unit editors ----

void TzaDiveDizuCustomDialogForm::InitializeMeasurementUnitEdit(TdxMeasurementUnitEdit* AEdit, TdxMeasurementType AType,
                                                                std::unique_ptr<TdxMeasurementUnitEditHelper> AHelper) {
  // The raw pointer is taken before the move, and the callbacks below keep it. It stays good as
  // long as the map entry does.
  const TdxMeasurementUnitEditHelper* helper = AHelper.get();
  // Registering an edit a second time destroys its former helper, so both callbacks have to be set
  // again below.
  FMeasurementEditors.insert_or_assign(AEdit, TMeasurementEditor{std::move(AHelper), AType});
  AEdit->SetOnIncrementValue([helper](const TdxString& AText, bool AUp) -> std::optional<TdxString> {
    const std::optional<double> value = helper->IncrementValue(AText, AUp);
    if (!value) return std::nullopt;
    return helper->FormatValue(*value);
  });
  AEdit->SetOnValidate([this, helper, AType](const TdxString& AText) {
    return ValidateMeasurement(*helper, AType, GetUnitConverter(), AText);
  });
  AEdit->SetBounds(helper->MinValue(), helper->MaxValue());
  AEdit->SetRaiseOnInvalid(true);
}

void TzaDiveDizuCustomDialogForm::RemoveMeasurementUnitEdit(TdxMeasurementUnitEdit* AEdit) {
  // The callbacks hold a bare pointer to the helper, so they go before erase destroys it.
  AEdit->SetOnIncrementValue(nullptr);
  AEdit->SetOnValidate(nullptr);
  FMeasurementEditors.erase(AEdit);
}

const TzaDiveDizuCustomDialogForm::TMeasurementEditor* TzaDiveDizuCustomDialogForm::FindMeasurementEditor(
    TdxMeasurementUnitEdit* AEdit) const {
  auto found = FMeasurementEditors.find(AEdit);
  return found != FMeasurementEditors.end() ? &found->second : nullptr;
}

const TdxMeasurementUnitEditHelper* TzaDiveDizuCustomDialogForm::GetMeasurementUnitEditHelper(
    TdxMeasurementUnitEdit* AEdit) const {
  const TMeasurementEditor* editor = FindMeasurementEditor(AEdit);
  return editor ? editor->Helper.get() : nullptr;
}

std::optional<double> TzaDiveDizuCustomDialogForm::GetValueFromEditor(TdxMeasurementUnitEdit* AEdit,
                                                                      bool ACorrectRange) const {
  const TMeasurementEditor* editor = FindMeasurementEditor(AEdit);
  if (!editor) return std::nullopt;
  return ReadMeasurement(*editor->Helper, editor->Type, GetUnitConverter(), FromDialogText(AEdit->text()),
                         ACorrectRange);
}

bool TzaDiveDizuCustomDialogForm::TryGetValueFromEditor(TdxMeasurementUnitEdit* AEdit, int32_t& AValue,
                                                        bool ACorrectRange) const {
  const std::optional<double> value = GetValueFromEditor(AEdit, ACorrectRange);
  // A failed read leaves 0 in AValue, so only the result tells it from a typed zero.
  AValue = value ? TdxRounding::Trunc<int32_t>(*value) : 0;
  return value.has_value();
}

void TzaDiveDizuCustomDialogForm::SetValueToEditor(TdxMeasurementUnitEdit* AEdit, std::optional<double> AValue) {
  const TMeasurementEditor* editor = FindMeasurementEditor(AEdit);
  if (!AValue || !editor) return AEdit->SetText(QString());
  // mtCustom values are shown as they are; the other types are converted from model units first.
  const double value = editor->Type == TdxMeasurementType::mtCustom
                           ? *AValue
                           : ModelUnitsToMeasurement(GetUnitConverter(), editor->Type, static_cast<float>(*AValue));
  AEdit->SetText(ToDialogText(editor->Helper->FormatValue(value)));
}

void TzaDiveDizuCustomDialogForm::SetValueToEditor(TdxMeasurementUnitEdit* AEdit, TdxNullableValue<int32_t> AValue) {
  SetValueToEditor(AEdit, AValue ? std::optional<double>(*AValue) : std::nullopt);
}

const IdxDocumentModelUnitConverter& TzaDiveDizuCustomDialogForm::GetUnitConverter() const {
  return FControl->GetInnerControl()->GetDocumentModel()->UnitConverter();
}

float TzaDiveDizuCustomDialogForm::ModelUnitsToUIUnit(float AValue) const {
  // The leading :: is needed: the member of the same name hides the free function.
  return ::ModelUnitsToUIUnit(GetUnitConverter(), FUnitType, AValue);
}

float TzaDiveDizuCustomDialogForm::InchesToUIUnit(float AValue) const {
  return ModelUnitsToUIUnit(GetUnitConverter().InchesToModelUnitsF(AValue));
}

// ---- checks ----

bool TzaDiveDizuCustomDialogForm::DoValidate(TdxSpinEdit* ASpinEdit, int32_t AMinValue, int32_t AMaxValue) {
  const TdxIntegerCheck check = CheckIntegerText(FromDialogText(ASpinEdit->text()), ASpinEdit->MinValue(),
                                                 ASpinEdit->MaxValue(), AMinValue, AMaxValue);
  if (check.Valid) return true;
  ASpinEdit->setFocus();
  GetMessageBox().ShowWarning(GetApplicationTitle(), check.ErrorText, this);
  return false;
}

// ---- combo boxes carrying item values ----

int32_t TzaDiveDizuCustomDialogForm::AddItemValue(QComboBox* ACombo, const TdxString& ACaption, int32_t AValue) {
  ACombo->addItem(ToDialogText(ACaption), QVariant(AValue));
  return ACombo->count() - 1;
}

bool TzaDiveDizuCustomDialogForm::TryGetItemValue(QComboBox* ACombo, int32_t& AValue) {
  // With nothing selected, or an item without a value, AValue becomes -1 and the result is false.
  const QVariant data = ACombo->currentIndex() >= 0 ? ACombo->currentData() : QVariant();
  AValue = data.isValid() ? data.toInt() : -1;
  return data.isValid();
}

void TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(QComboBox* ACombo, int32_t AValue) {
  if (ACombo->isEditable()) ACombo->setEditText(QString());
  // -1 means no selection and isn't searched for, so an item carrying -1 can't be selected here.
  // findData also gives -1 when no item matches.
  ACombo->setCurrentIndex(AValue == -1 ? -1 : ACombo->findData(QVariant(AValue)));
}

void TzaDiveDizuCustomDialogForm::Populate(QComboBox* ACombo, const std::function<void(QComboBox&)>& APopulator) {
  const int32_t index = ACombo->currentIndex();
  {
    const QSignalBlocker blocker(ACombo);
    ACombo->clear();
    APopulator(*ACombo);
  }
  // Runs after the blocker has ended, so attached handlers hear of it if the index changes. An
  // index of 2 stays 2, while -1 becomes 0.
  ACombo->setCurrentIndex(std::max(index, 0));
}

// ---- colour editors ----

void TzaDiveDizuCustomDialogForm::InitializeColorButtons(TdxColorEdit* AColorEdit,
                                                         const TdxResourceString* AAutoResString) {
  // The order of the two AddButton calls matters, as ColorButtonClick expects this button under
  // index 1 and the automatic one under 2.
  AColorEdit->AddButton(QStringLiteral("..."));
  const QString caption =
      DialogText(AAutoResString ? *AAutoResString : szaDiveDizuFontDialogButtonColorAuto);
  QToolButton* autoButton = AColorEdit->AddButton(caption);
  autoButton->setFixedWidth(QFontMetrics(AColorEdit->font()).horizontalAdvance(caption) + 16);
  AColorEdit->SetOnButtonClick([this, AColorEdit](int32_t AIndex) { ColorButtonClick(AColorEdit, AIndex); });
}

void TzaDiveDizuCustomDialogForm::ColorButtonClick(TdxColorEdit* AColorEdit, int32_t AButtonIndex) {
  // An invalid QColor stands for the automatic colour. Indexes other than 1 and 2 do nothing.
  if (AButtonIndex == 2) return AColorEdit->SetColor(QColor());
  if (AButtonIndex != 1) return;
  if (const std::optional<QColor> color = ExecuteColorDialog(AColorEdit->Color())) AColorEdit->SetColor(*color);
}

std::optional<QColor> TzaDiveDizuCustomDialogForm::ExecuteColorDialog(const QColor& ACurrent) {
  // An automatic colour is invalid, so the picker starts from black instead. Cancelling returns an
  // invalid colour, which becomes nullopt and leaves the editor unchanged.
  const QColor color = QColorDialog::getColor(ACurrent.isValid() ? ACurrent : QColor(Qt::black), this);
  return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}
