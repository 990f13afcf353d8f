/*
 * Backs the dialog that splits table cells: the controller loads the values into its own fields
 * and writes them back in ApplyChanges, while a small validator compares a number with the one
 * expected.
 */
#include "dialogs/zaDiveDizu.Dialogs.SplitCells.h"

#include "platform/Platform.Dialogs.h"

bool TdxValidationEquals::Validate(int32_t AValue) const { return Validate(AValue, {}); }

bool TdxValidationEquals::Validate(int32_t AValue, const std::function<void()>& AFocusEditor) const {
  if (AValue == FValue) return true;
  // Without a message the caller learns of the mismatch from the result alone.
  if (!FUseMessage) return false;
  GetMessageBox().ShowWarning(GetApplicationTitle(), FErrorMessage, nullptr);
  // Calling an empty std::function throws, and the overload above passes one.
  if (AFocusEditor) AFocusEditor();
  return false;
}

TdxSplitTableCellsFormController::TdxSplitTableCellsFormController(
    TdxSplitTableCellsFormControllerParameters& AParameters)
    : FSourceParameters(AParameters.Values) {
  InitializeController();
}

void TdxSplitTableCellsFormController::InitializeController() {
  FColumnsCount = FSourceParameters.ColumnsCount();
  FRowsCount = FSourceParameters.RowsCount();
  FMergeCellsBeforeSplit = FSourceParameters.MergeCellsBeforeSplit();
  FAllowedRowsCount = CalculateAllowedRowsCount();
}

std::optional<std::vector<int32_t>> TdxSplitTableCellsFormController::CalculateAllowedRowsCount() const {
  const int32_t merged = FSourceParameters.RowCountAfterMerge();
  // No value means that there is no list of row counts, which differs from a list holding just 1.
  if (merged <= 1) return std::nullopt;
  // Collects the divisors in ascending order: 6 merged rows give 1, 2, 3 and 6, while 7 give 1 and
  // 7.
  std::vector<int32_t> result{1};
  for (int32_t k = 2; k <= merged; ++k)
    if (merged % k == 0) result.push_back(k);
  return result;
}

void TdxSplitTableCellsFormController::ApplyChanges() {
  FSourceParameters.SetColumnsCount(FColumnsCount);
  FSourceParameters.SetRowsCount(FRowsCount);
  FSourceParameters.SetMergeCellsBeforeSplit(FMergeCellsBeforeSplit);
}
