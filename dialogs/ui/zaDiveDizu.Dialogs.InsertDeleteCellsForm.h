#pragma once

// The Insert Cells and Delete Cells dialogs: one form of four operations, told apart by
// their texts. A double click on an operation chooses it and closes the dialog with OK.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.InsertDeleteCells.h"

#include <array>
#include <memory>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class TzaDiveDizuCustomInsertDeleteTableCellsDialogForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuCustomInsertDeleteTableCellsDialogForm(QWidget* AOwner = nullptr);

  void Initialize(const TdxFormControllerParameters& AParameters) override;
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }

  TdxInsertDeleteTableCellsFormController& CellsController() const {
    return *static_cast<TdxInsertDeleteTableCellsFormController*>(Controller());
  }
  // The operation of the checked radio; the first when none is checked.
  TdxTableCellOperation GetCellOperation() const;
  void SetCellOperation(TdxTableCellOperation AValue);

  QRadioButton* rbCellOperationShiftLeft;
  QRadioButton* rbCellOperationShiftUp;
  QRadioButton* rbCellOperationDeleteRow;
  QRadioButton* rbCellOperationDeleteColumn;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  // The caption and the four operations' texts, in the order of the operations.
  using TCaptions = std::array<const TdxResourceString*, 5>;
  virtual const TCaptions& Captions() const = 0;
  // The form's own copy of the parameters, of the dialog's class.
  virtual std::unique_ptr<TdxFormControllerParameters> CopyParameters(const TdxFormControllerParameters& A) const = 0;
  virtual TdxTableCellsParameters& CellsParameters() const = 0;

  void ApplyLocalization() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

  std::unique_ptr<TdxFormControllerParameters> FParameters;

private:
  std::array<QRadioButton*, 4> Radios() const {
    return {rbCellOperationShiftLeft, rbCellOperationShiftUp, rbCellOperationDeleteRow, rbCellOperationDeleteColumn};
  }
  void CellOperationChanged();
  void CellOperationDblClick();
  void btnOkClick();

  QButtonGroup* FRadioGroup;
  bool FEventsAttached = false;
};

// One descendant per dialog: its controller, its parameters and its texts.
template <class TParameters, class TController>
class TzaDiveDizuInsertDeleteTableCellsDialogFormOf : public TzaDiveDizuCustomInsertDeleteTableCellsDialogForm {
public:
  using TzaDiveDizuCustomInsertDeleteTableCellsDialogForm::TzaDiveDizuCustomInsertDeleteTableCellsDialogForm;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters&) override {
    return std::make_unique<TController>(CellsParameters());
  }
  std::unique_ptr<TdxFormControllerParameters> CopyParameters(const TdxFormControllerParameters& A) const override {
    return std::make_unique<TParameters>(dynamic_cast<const TParameters&>(A));
  }
  TdxTableCellsParameters& CellsParameters() const override { return static_cast<TParameters&>(*FParameters).Values; }
};

class TzaDiveDizuInsertTableCellsDialogForm final
    : public TzaDiveDizuInsertDeleteTableCellsDialogFormOf<TdxInsertTableCellsFormControllerParameters,
                                                           TdxInsertTableCellsFormController> {
public:
  using TzaDiveDizuInsertDeleteTableCellsDialogFormOf::TzaDiveDizuInsertDeleteTableCellsDialogFormOf;

protected:
  const TCaptions& Captions() const override;
};

class TzaDiveDizuDeleteTableCellsDialogForm final
    : public TzaDiveDizuInsertDeleteTableCellsDialogFormOf<TdxDeleteTableCellsFormControllerParameters,
                                                           TdxDeleteTableCellsFormController> {
public:
  using TzaDiveDizuInsertDeleteTableCellsDialogFormOf::TzaDiveDizuInsertDeleteTableCellsDialogFormOf;

protected:
  const TCaptions& Captions() const override;
};

void RegisterInsertDeleteTableCellsForms();
