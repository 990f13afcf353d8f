/*
 * Keeps a number, a use-default flag and a unit type in step with three widgets. Changes come in
 * through the setters or through the widget signals that Initialize connects, and both ways lead
 * to DoPropertiesChanged. That runs the subclass's UpdateControl, which picks the type to show and
 * lets UpdateControlCore write the widgets, and then calls OnControlChanged. FUpdating keeps those
 * writes from being taken for user input, and FEditorChanging keeps the text being typed from
 * being overwritten.
 */
#pragma once

// The Table Properties dialog's control helpers: each binds a check box (a value is
// set), a measurement editor and a combo box of unit types into one nullable value
// with its unit. Changes made while locked are deferred to the last EndUpdate; each
// change refreshes the controls and tells the form.

#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"

#include <QCheckBox>
#include <QComboBox>

#include <functional>
#include <vector>

template <class T>
class TdxCustomTableControlHelper {
public:
  using TOnGetValueFromEditor = std::function<std::optional<double>(TdxMeasurementUnitEdit*)>;
  using TOnSetValueToEditor = std::function<void(TdxMeasurementUnitEdit*, TdxNullableValue<int32_t>)>;

  TdxCustomTableControlHelper(TzaDiveDizuCustomDialogForm& AOwner, QComboBox* AComboBox, TdxMeasurementUnitEdit* AEditor,
                              QCheckBox* ACheckBox)
      : FOwner(AOwner), FCheckBox(ACheckBox), FComboBox(AComboBox), FEditor(AEditor) {}
  virtual ~TdxCustomTableControlHelper() = default;

  // Fills the combo box, attaches the handlers and shows the values.
  void Initialize() {
    // Call this once: a second call would connect the handlers again. Filling the list also drops
    // the selection, so a type set earlier is lost.
    InternalPopulateComboBox();
    SubscribeEvents();
    UpdateControl();
  }
  void BeginUpdate() {
    // Only the outermost call clears the flag, so a change made before a nested BeginUpdate is
    // still remembered. With Begin, SetValue, Begin, End, End the controls refresh once, at the
    // second End. The calls must pair up.
    if (FLockCount == 0) FDeferredUpdateControl = false;
    ++FLockCount;
  }
  void EndUpdate() {
    if (--FLockCount == 0 && FDeferredUpdateControl) DoPropertiesChanged();
  }

  TdxNullableValue<int32_t> Value() const { return FValue; }
  void SetValue(TdxNullableValue<int32_t> AValue) { Assign(FValue, AValue); }
  // The combo box selection is the only store of the type; FValueTypes translates its row. Null
  // means that no row is selected or the row has no type yet.
  TdxNullableValue<T> ValueType() const {
    const int index = FComboBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(FValueTypes.size())) return std::nullopt;
    return FValueTypes[static_cast<size_t>(index)];
  }
  void SetValueType(TdxNullableValue<T> AValue) {
    if (AValue == ValueType()) return;
    SetComboIndex(AValue);
    DoPropertiesChanged();
  }
  // The reverse of the check box: true is unchecked, false is checked with the editor open, and
  // null is partially checked.
  TdxNullableValue<bool> UseDefaultValue() const { return FUseDefaultValue; }
  void SetUseDefaultValue(TdxNullableValue<bool> AValue) { Assign(FUseDefaultValue, AValue); }
  int32_t MinValue() const { return FMinValue; }
  void SetMinValue(int32_t AValue) {
    // While locked, Assign merely marks a deferred update, so this refresh is what gives the
    // editor its new limit at once.
    if (Assign(FMinValue, AValue)) RefreshMeasurementUnit();
  }
  int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t AValue) {
    if (Assign(FMaxValue, AValue)) RefreshMeasurementUnit();
  }
  TzaDiveDizuDocumentUnit UnitType() const { return FUnitType; }
  void SetUnitType(TzaDiveDizuDocumentUnit AValue) {
    if (AValue == FUnitType) return;
    FUnitType = AValue;
    FMeasurementType = ToMeasurementType(AValue);
    // The unit's caption is part of the list in the width helper, hence the refill. It drops the
    // selected type, so set the unit before the type.
    InternalPopulateComboBox();
    DoPropertiesChanged();
  }

  // Called after the widgets are refreshed, for values set by code as well as by the user.
  // BeginUpdate and EndUpdate gather several changes into one call.
  std::function<void()> OnControlChanged;
  TOnGetValueFromEditor OnGetValueFromEditor;
  TOnSetValueToEditor OnSetValueToEditor;

  virtual void RefreshMeasurementUnit() { SetMeasurementEditor(); }

protected:
  virtual void ComboBoxValueChange() = 0;
  virtual void PopulateComboBox() = 0;
  virtual void UpdateControl() = 0;

  void AddItem(const TdxString& ACaption, T AType) {
    // Adding to an empty combo box can select the row before its type is stored. ValueType gives
    // null at that moment, and FUpdating holds the handler back.
    FComboBox->addItem(ToDialogText(ACaption));
    FValueTypes.push_back(AType);
  }
  bool IsLocked() const { return FLockCount > 0; }
  void DoPropertiesChanged() {
    if (IsLocked()) {
      FDeferredUpdateControl = true;
      return;
    }
    UpdateControl();
    if (OnControlChanged) OnControlChanged();
  }
  // The editor, combo and check box from the values, with the handlers detached.
  void UpdateControlCore(T AValueType) {
    FUpdating = true;
    // Null does not equal false, so a partially checked box leaves the editor disabled. Below, the
    // exclamation mark tests for null and not for the value false.
    const bool editable = FUseDefaultValue == false;
    FEditor->setEnabled(editable);
    FComboBox->setEnabled(editable);
    FCheckBox->setTristate(!FUseDefaultValue);
    FCheckBox->setCheckState(!FUseDefaultValue ? Qt::PartiallyChecked : *FUseDefaultValue ? Qt::Unchecked : Qt::Checked);
    // The order matters: the width helper's refresh reads the type from the combo box, and the
    // editor needs its unit and limits before it gets the value.
    SetComboIndex(AValueType);
    RefreshMeasurementUnit();
    if (!FEditorChanging && OnSetValueToEditor) OnSetValueToEditor(FEditor, FValue);
    FUpdating = false;
  }
  void SetMeasurementEditor() {
    FOwner.InitializeMeasurementUnitEdit(
        FEditor, FMeasurementType,
        std::make_unique<TdxMeasurementUnitEditHelper>(GetUnitTypeDescription(FUnitType), 0.1, 2,
                                                       FOwner.ModelUnitsToUIUnit(static_cast<float>(FMinValue)),
                                                       FOwner.ModelUnitsToUIUnit(static_cast<float>(FMaxValue))));
  }
  // The lower limit is FMinValue without conversion, whereas SetMeasurementEditor takes it as
  // model units; 0 means the same in both. The upper limit needs a percent figure of its own.
  void SetPercentEditor(int32_t AMaxPercentValue) {
    FOwner.InitializeMeasurementUnitEdit(
        FEditor, TdxMeasurementType::mtCustom,
        std::make_unique<TdxMeasurementUnitEditHelper>(u" %", 1, 2, FMinValue, AMaxPercentValue));
  }
  void ForceDeferredUpdate() { FDeferredUpdateControl = true; }

  TzaDiveDizuCustomDialogForm& FOwner;
  TdxNullableValue<int32_t> FValue;
  // This pair must match, as SetUnitType returns early for Inch and would not correct the
  // measurement type.
  TzaDiveDizuDocumentUnit FUnitType = TzaDiveDizuDocumentUnit::Inch;
  TdxMeasurementType FMeasurementType = TdxMeasurementType::mtInch;

private:
  template <class V>
  bool Assign(V& AField, const V& AValue) {
    // An equal value stops here, so it causes no refresh and no callback.
    if (AField == AValue) return false;
    AField = AValue;
    DoPropertiesChanged();
    return true;
  }
  void SetComboIndex(TdxNullableValue<T> AValue) {
    int index = -1;
    for (size_t i = 0; AValue && i < FValueTypes.size(); ++i)
      if (FValueTypes[i] == *AValue) index = static_cast<int>(i);
    // The old flag is put back instead of false, since UpdateControlCore calls this in the middle
    // of its own update.
    const bool updating = FUpdating;
    FUpdating = true;
    FComboBox->setCurrentIndex(index);
    FUpdating = updating;
  }
  void InternalPopulateComboBox() {
    FUpdating = true;
    FComboBox->clear();
    FValueTypes.clear();
    PopulateComboBox();
    FUpdating = false;
  }
  void SubscribeEvents() {
    // The lambdas hold this helper but are tied to the widgets, so the helper must last as long as
    // the widgets can send these signals. The editor must already contain its line edit. Only
    // currentIndexChanged also fires for changes made by code, hence its test of FUpdating.
    QObject::connect(FCheckBox, &QCheckBox::clicked, FCheckBox, [this] { CheckBoxClick(); });
    QObject::connect(FEditor->findChild<QLineEdit*>(), &QLineEdit::textEdited, FEditor, [this] { EditorValueChange(); });
    QObject::connect(FComboBox, &QComboBox::currentIndexChanged, FComboBox, [this] {
      if (!FUpdating) ComboBoxValueChange();
    });
  }
  void CheckBoxClick() {
    if (FUpdating) return;
    const Qt::CheckState state = FCheckBox->checkState();
    // The state is the one after the click. A partially checked box becomes checked, so the flag
    // goes from null to false and the box then has two states.
    SetUseDefaultValue(state == Qt::PartiallyChecked ? std::nullopt : TdxNullableValue<bool>(state != Qt::Checked));
    // Repeated here because UpdateControl does not run while the helper is locked.
    FEditor->setEnabled(FCheckBox->checkState() == Qt::Checked);
    FComboBox->setEnabled(FCheckBox->checkState() == Qt::Checked);
  }
  // A text that is no number in range gives null; the form keeps its last valid value.
  void EditorValueChange() {
    if (FUpdating || !OnGetValueFromEditor) return;
    const std::optional<double> value = OnGetValueFromEditor(FEditor);
    FEditorChanging = true;
    // The cast drops the fraction, so 1440.9 is stored as 1440.
    SetValue(value ? TdxNullableValue<int32_t>(static_cast<int32_t>(*value)) : std::nullopt);
    FEditorChanging = false;
  }

  int32_t FLockCount = 0;
  std::vector<T> FValueTypes;
  int32_t FMinValue = 0;
  int32_t FMaxValue = 0;
  TdxNullableValue<bool> FUseDefaultValue;
  bool FDeferredUpdateControl = false;
  bool FUpdating = false;
  bool FEditorChanging = false;
  QCheckBox* FCheckBox;
  QComboBox* FComboBox;
  TdxMeasurementUnitEdit* FEditor;
};

// A preferred width in model units or whole percent. Choosing the other unit converts
// the width through ACalculateValue.
class TdxTableSizeHelper final : public TdxCustomTableControlHelper<TdxWidthUnitType> {
public:
  using TCalculateValue =
      std::function<TdxNullableValue<int32_t>(TdxNullableValue<int32_t>, TdxNullableValue<TdxWidthUnitType>)>;
  // ACalculateValue must be callable: ComboBoxValueChange calls it without a test, unlike the
  // other callbacks.
  TdxTableSizeHelper(TzaDiveDizuCustomDialogForm& AOwner, QComboBox* AComboBox, TdxMeasurementUnitEdit* AEditor,
                     QCheckBox* ACheckBox, TCalculateValue ACalculateValue)
      : TdxCustomTableControlHelper(AOwner, AComboBox, AEditor, ACheckBox),
        FCalculateValue(std::move(ACalculateValue)) {}

  TdxNullableValue<int32_t> Width() const { return Value(); }
  void SetWidth(TdxNullableValue<int32_t> AValue) { SetValue(AValue); }
  TdxNullableValue<TdxWidthUnitType> WidthType() const { return ValueType(); }
  void SetWidthType(TdxNullableValue<TdxWidthUnitType> AValue) { SetValueType(AValue); }
  int32_t MaxPercentValue() const { return FMaxPercentValue; }
  // Takes effect at the next refresh of the editor; nothing is redrawn here.
  void SetMaxPercentValue(int32_t AValue) { FMaxPercentValue = AValue; }
  bool IsValueInPercent() const { return FIsValueInPercent; }

  void RefreshMeasurementUnit() override;

protected:
  void ComboBoxValueChange() override;
  void PopulateComboBox() override;
  void UpdateControl() override;

private:
  TCalculateValue FCalculateValue;
  bool FIsValueInPercent = false;
  int32_t FMaxPercentValue = 0;
};

// A row height, exactly or at least.
class TdxTableRowHeightHelper final : public TdxCustomTableControlHelper<TdxHeightUnitType> {
public:
  using TdxCustomTableControlHelper::TdxCustomTableControlHelper;

  TdxNullableValue<int32_t> Height() const { return Value(); }
  void SetHeight(TdxNullableValue<int32_t> AValue) { SetValue(AValue); }

protected:
  void ComboBoxValueChange() override;
  void PopulateComboBox() override;
  void UpdateControl() override;
};
