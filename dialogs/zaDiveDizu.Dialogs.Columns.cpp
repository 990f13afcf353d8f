/*
 * Switching equal widths on recalculates the columns; switching them off only stores the flag.
 */
#include "dialogs/zaDiveDizu.Dialogs.Columns.h"

void TdxColumnsSetupFormController::SetEqualColumnWidth(bool AValue) {
  FColumnsInfo->SetEqualColumnWidth(AValue);
  if (AValue) FColumnsInfo->CalculateUniformColumnsByColumnSpacing();
}
