#pragma once

// The Insert Cells and Delete Cells dialogs' engine half: one cell operation, written
// back into the form's copy of the parameters only on OK.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

class TdxInsertDeleteTableCellsFormController : public TdxFormController {
public:
  // ASourceParameters is the form's own copy; it outlives the controller.
  explicit TdxInsertDeleteTableCellsFormController(TdxTableCellsParameters& ASourceParameters)
      : FSourceParameters(ASourceParameters), FCellOperations(ASourceParameters.CellOperation()) {}

  void ApplyChanges() override { FSourceParameters = TdxTableCellsParameters(FCellOperations); }

  TdxTableCellOperation CellOperations() const { return FCellOperations; }
  void SetCellOperations(TdxTableCellOperation AValue) { FCellOperations = AValue; }

private:
  TdxTableCellsParameters& FSourceParameters;
  TdxTableCellOperation FCellOperations;
};

class TdxInsertTableCellsFormController final : public TdxInsertDeleteTableCellsFormController {
public:
  using TdxInsertDeleteTableCellsFormController::TdxInsertDeleteTableCellsFormController;
};
class TdxDeleteTableCellsFormController final : public TdxInsertDeleteTableCellsFormController {
public:
  using TdxInsertDeleteTableCellsFormController::TdxInsertDeleteTableCellsFormController;
};
