#pragma once

// The Table Options dialog and the base it shares with Cell Options: four cell-margin
// editors, OK and Cancel. Both dialogs write their changes themselves when OK passes
// the editors' checks.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.TableOptions.h"

#include <QCheckBox>
#include <QMetaObject>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

class TzaDiveDizuCustomTableOptionsDialogForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuCustomTableOptionsDialogForm(QWidget* AOwner = nullptr);

  static TdxNullableValue<bool> CheckStateToNullableBool(Qt::CheckState AState);
  // Null allows and shows the grey state; a value checks or clears the box.
  static void UpdateCheckEdit(QCheckBox* ACheckBox, TdxNullableValue<bool> AValue);

  QLabel* lblMargins;
  QLabel* lciTopMargin;
  TdxMeasurementUnitEdit* edtTopMargin;
  QLabel* lciLeftMargin;
  TdxMeasurementUnitEdit* edtLeftMargin;
  QLabel* lciRightMargin;
  TdxMeasurementUnitEdit* edtRightMargin;
  QLabel* lciBottomMargin;
  TdxMeasurementUnitEdit* edtBottomMargin;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  void ApplyLocalization() override;
  void InitializeForm() override;
  void SetMarginControlsEnabled(bool AEnabled);
  // The margin fields the editors write into: top, left, right, bottom.
  virtual std::array<TdxNullableValue<int32_t>*, 4> MarginFields() = 0;
  void SetMarginsToEditors();
  void SubscribeMarginEditors();
  void UnsubscribeControlsEvents() override;
  // Shows the editor's first error, a disabled editor passing.
  bool ValidateEditors(std::initializer_list<TdxMeasurementUnitEdit*> AEditors);
  void InitializeUnitEdit(TdxMeasurementUnitEdit* AEdit, int32_t AMaxModelUnits);
  void ConnectEditor(TdxMeasurementUnitEdit* AEdit, TdxNullableValue<int32_t>& AField);
  template <class TSignal, class F>
  void Attach(const typename QtPrivate::FunctionPointer<TSignal>::Object* ASender, TSignal ASignal, F AHandler) {
    FConnections.push_back(connect(ASender, ASignal, this, AHandler));
  }
  // The layout after the margins, for what a descendant adds.
  QGridLayout* FMarginsLayout;

private:
  std::array<TdxMeasurementUnitEdit*, 4> MarginEditors() const {
    return {edtTopMargin, edtLeftMargin, edtRightMargin, edtBottomMargin};
  }
  std::vector<QMetaObject::Connection> FConnections;
};

class TzaDiveDizuTableOptionsDialogForm final : public TzaDiveDizuCustomTableOptionsDialogForm {
public:
  explicit TzaDiveDizuTableOptionsDialogForm(QWidget* AOwner = nullptr);

  void Initialize(const TdxFormControllerParameters& AParameters) override;
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }

  TdxTableOptionsFormController& TableOptionsController() const {
    return *static_cast<TdxTableOptionsFormController*>(Controller());
  }

  QLabel* lblDefaultCellSpacing;
  QCheckBox* cbAllowCellSpacing;
  TdxMeasurementUnitEdit* edtSpacingBetweenCells;
  QLabel* lblOptions;
  QCheckBox* cbResizeToFitContent;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  std::array<TdxNullableValue<int32_t>*, 4> MarginFields() override;

private:
  void cbAllowCellSpacingClick();
  void btnOkClick();

  std::unique_ptr<TdxTableOptionsFormControllerParameters> FParameters;
};

void RegisterTableOptionsForm();
