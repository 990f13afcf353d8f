#pragma once

// The Insert Table dialog's engine half: the column and row counts of a new table,
// written back into the form's copy of the parameters only on OK.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

class TdxInsertTableFormController : public TdxFormController {
public:
  // AParameters is the form's own copy; it outlives the controller.
  explicit TdxInsertTableFormController(TdxInsertTableFormControllerParameters& AParameters);

  void ApplyChanges() override;

  int32_t ColumnCount() const { return FColumnCount; }
  void SetColumnCount(int32_t AValue) { FColumnCount = AValue; }
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue) { FRowCount = AValue; }

private:
  void InitializeController();

  TdxCreateTableParameters& FSourceParameters;
  int32_t FColumnCount = 0;
  int32_t FRowCount = 0;
};
