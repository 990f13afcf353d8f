#pragma once

// The base of every editing dialog: a QDialog that takes its values from a controller
// built from the parameters, shows lengths in the user's unit through measurement-unit
// editors, checks typed numbers, and offers combo boxes whose items carry integers and
// colour editors with "..." and "Auto" buttons.

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "dialogs/zaDiveDizu.Dialogs.MeasurementUnits.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QVBoxLayout;
struct TdxResourceString;

class TzaDiveDizuCustomDialogForm : public QDialog {
public:
  explicit TzaDiveDizuCustomDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuCustomDialogForm() override;

  // Builds the controller, sets the texts, takes the control and its unit (Document
  // counts as inches), fills and then updates the controls. A dialog's override runs
  // this first and registers its unit editors afterwards.
  virtual void Initialize(const TdxFormControllerParameters& AControllerParameters);
  // Refills the controls from the controller with their change handlers detached; they
  // are attached again even when the refill raises.
  void UpdateForm();
  // Whether the controls' change handlers are attached: false before the first refill
  // and while the form refills its controls.
  bool ControlsEventsAttached() const { return FControlsEventsAttached; }

  TdxFormController* Controller() const { return FController.get(); }
  void SetController(std::unique_ptr<TdxFormController> AController) { FController = std::move(AController); }
  IzaDiveDizuControl* Control() const { return FControl; }
  TzaDiveDizuDocumentUnit UnitType() const { return FUnitType; }
  const TdxString& UnitTypeDescription() const { return FUnitTypeDescription; }
  // The root of the form's layout; dialogs add their rows to it.
  QVBoxLayout* LayoutRoot() const { return FLayoutRoot; }

  // ---- measurement-unit editors ----
  void InitializeMeasurementUnitEdit(TdxMeasurementUnitEdit* AEdit, TdxMeasurementType AType,
                                     std::unique_ptr<TdxMeasurementUnitEditHelper> AHelper);
  void RemoveMeasurementUnitEdit(TdxMeasurementUnitEdit* AEdit);
  const TdxMeasurementUnitEditHelper* GetMeasurementUnitEditHelper(TdxMeasurementUnitEdit* AEdit) const;
  // The editor's value in model units (mtCustom: as typed); null when not a number,
  // out of range with ACorrectRange, or the editor has no helper.
  std::optional<double> GetValueFromEditor(TdxMeasurementUnitEdit* AEdit, bool ACorrectRange = true) const;
  bool TryGetValueFromEditor(TdxMeasurementUnitEdit* AEdit, int32_t& AValue, bool ACorrectRange = true) const;
  // Null clears the editor; a value in model units is shown in the editor's unit.
  void SetValueToEditor(TdxMeasurementUnitEdit* AEdit, std::optional<double> AValue);
  void SetValueToEditor(TdxMeasurementUnitEdit* AEdit, TdxNullableValue<int32_t> AValue);

  const IdxDocumentModelUnitConverter& GetUnitConverter() const;
  float ModelUnitsToUIUnit(float AValue) const;
  float InchesToUIUnit(float AValue) const;

  // ---- checks ----
  // Checks an integer editor; a failure warns, focuses the editor and gives false.
  bool DoValidate(TdxSpinEdit* ASpinEdit, int32_t AMinValue = 0, int32_t AMaxValue = 0);

  // ---- combo boxes carrying item values ----
  static int32_t AddItemValue(QComboBox* ACombo, const TdxString& ACaption, int32_t AValue);
  static bool TryGetItemValue(QComboBox* ACombo, int32_t& AValue);
  // Clears the edit text and selects the first item carrying AValue (none for -1 or
  // when no item carries it).
  static void UpdateSelectedIndex(QComboBox* ACombo, int32_t AValue);
  // Refills the items and keeps the index, at least the first item.
  static void Populate(QComboBox* ACombo, const std::function<void(QComboBox&)>& APopulator);

  // ---- colour editors ----
  // Adds the "..." button (the colour dialog) and the automatic-colour button.
  void InitializeColorButtons(TdxColorEdit* AColorEdit, const TdxResourceString* AAutoResString = nullptr);
  void ColorButtonClick(TdxColorEdit* AColorEdit, int32_t AButtonIndex);

protected:
  virtual std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) = 0;
  virtual void ApplyLocalization() = 0;
  virtual void InitializeForm() {}
  virtual void SubscribeControlsEvents() {}
  virtual void UnsubscribeControlsEvents() {}
  virtual void UpdateFormCore() {}
  // Runs AAction with the change handlers detached; attaches them again afterwards, even
  // when it raises, if they were attached before.
  void WithControlsEventsDetached(const std::function<void()>& AAction);
  // The colour the user picked starting from ACurrent; none when cancelled.
  virtual std::optional<QColor> ExecuteColorDialog(const QColor& ACurrent);

private:
  struct TMeasurementEditor {
    std::unique_ptr<TdxMeasurementUnitEditHelper> Helper;
    TdxMeasurementType Type;
  };
  const TMeasurementEditor* FindMeasurementEditor(TdxMeasurementUnitEdit* AEdit) const;
  void RunDetached(const std::function<void()>& AAction, bool AAttachAfter);

  IzaDiveDizuControl* FControl = nullptr;
  std::unique_ptr<TdxFormController> FController;
  std::map<TdxMeasurementUnitEdit*, TMeasurementEditor> FMeasurementEditors;
  TzaDiveDizuDocumentUnit FUnitType = TzaDiveDizuDocumentUnit::Inch;
  TdxString FUnitTypeDescription;
  QVBoxLayout* FLayoutRoot;
  bool FControlsEventsAttached = false;
};
