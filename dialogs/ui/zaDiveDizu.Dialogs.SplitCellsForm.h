#pragma once

// The Split Cells dialog: the column and row counts of the split and whether the cells
// are merged first. A rows count that does not divide the merged row count keeps the
// dialog open with the divisor message.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.SplitCells.h"

#include <QMetaObject>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

class TzaDiveDizuSplitTableCellsDialogForm : public TzaDiveDizuParametersDialogForm<TdxSplitTableCellsFormControllerParameters> {
public:
  explicit TzaDiveDizuSplitTableCellsDialogForm(QWidget* AOwner = nullptr);


  TdxSplitTableCellsFormController& SplitController() const {
    return *static_cast<TdxSplitTableCellsFormController*>(Controller());
  }
  bool IsRowsCountValid() const { return FIsRowsCountValid; }

  QLabel* lciNumberOfColumns;
  TdxSpinEdit* edtNumberOfColumns;
  QLabel* lciNumberOfRows;
  TdxSpinEdit* edtNumberOfRows;
  QCheckBox* cbMergeBeforeSplit;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  void showEvent(QShowEvent* AEvent) override;

private:
  // The editor's number; none when its text is no whole number.
  static std::optional<int32_t> EditorValue(const TdxSpinEdit* AEdit);
  void SetRowsEditorMaxValue(int32_t AValue);
  void ValidateRowsCount();
  void FocusRowsEditor();

  void edtNumberOfRowsPropertiesChange();
  void edtNumberOfColumnsPropertiesChange();
  void cbMergeBeforeSplitClick();
  void btnOkClick();

  TdxValidationEquals FValidationEquals;
  bool FIsRowsCountValid = true;
  std::vector<QMetaObject::Connection> FConnections;
};

void RegisterSplitTableCellsForm();
