/*
 * Copies the column and row counts into working fields and writes them back, without a range
 * check, to the caller's parameters only when changes are applied.
 */
#include "dialogs/zaDiveDizu.Dialogs.InsertTable.h"

TdxInsertTableFormController::TdxInsertTableFormController(TdxInsertTableFormControllerParameters& AParameters)
    : FSourceParameters(AParameters.Values) {
  InitializeController();
}

void TdxInsertTableFormController::InitializeController() {
  FColumnCount = FSourceParameters.ColumnCount();
  FRowCount = FSourceParameters.RowCount();
}

void TdxInsertTableFormController::ApplyChanges() {
  FSourceParameters.SetColumnCount(FColumnCount);
  FSourceParameters.SetRowCount(FRowCount);
}
