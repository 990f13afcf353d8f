#pragma once

// The Split Cells dialog's engine half: the column and row counts the selected cells
// are split into and whether they are merged first. A merged selection of n rows can
// only be split into a number of rows that divides n.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

#include <functional>
#include <optional>
#include <vector>

// A check that a value equals the expected one; once messages are on, a failure warns
// and gives the focus back to the editor.
class TdxValidationEquals {
public:
  TdxValidationEquals() = default;
  TdxValidationEquals(int32_t AValue, TdxString AErrorMessage)
      : FValue(AValue), FErrorMessage(std::move(AErrorMessage)) {}

  bool Validate(int32_t AValue) const;
  bool Validate(int32_t AValue, const std::function<void()>& AFocusEditor) const;

  const TdxString& ErrorMessage() const { return FErrorMessage; }
  bool UseMessage() const { return FUseMessage; }
  void SetUseMessage(bool AValue) { FUseMessage = AValue; }

private:
  int32_t FValue = 0;
  TdxString FErrorMessage;
  bool FUseMessage = false;
};

class TdxSplitTableCellsFormController : public TdxFormController {
public:
  static constexpr int32_t MaxRowsCount = 15;
  static constexpr int32_t MaxColumnsCount = 63;

  // AParameters is the form's own copy; it outlives the controller.
  explicit TdxSplitTableCellsFormController(TdxSplitTableCellsFormControllerParameters& AParameters);

  void ApplyChanges() override;

  int32_t GetRowsCountAfterMerge() const { return FSourceParameters.RowCountAfterMerge(); }
  int32_t GetSourceRowsCount() const { return FSourceParameters.RowsCount(); }
  int32_t GetSourceColumnsCount() const { return FSourceParameters.ColumnsCount(); }
  bool IsSelectedCellsSquare() const { return FSourceParameters.IsSelectedCellsSquare(); }
  // 1 and every divisor of the merged row count from 2 up; none for a count up to 1.
  std::optional<std::vector<int32_t>> CalculateAllowedRowsCount() const;
  const std::optional<std::vector<int32_t>>& AllowedRowsCount() const { return FAllowedRowsCount; }

  int32_t ColumnsCount() const { return FColumnsCount; }
  void SetColumnsCount(int32_t AValue) { FColumnsCount = AValue; }
  int32_t RowsCount() const { return FRowsCount; }
  void SetRowsCount(int32_t AValue) { FRowsCount = AValue; }
  bool MergeCellsBeforeSplit() const { return FMergeCellsBeforeSplit; }
  void SetMergeCellsBeforeSplit(bool AValue) { FMergeCellsBeforeSplit = AValue; }

private:
  void InitializeController();

  TdxSplitTableCellsParameters& FSourceParameters;
  int32_t FColumnsCount = 0;
  int32_t FRowsCount = 0;
  bool FMergeCellsBeforeSplit = false;
  std::optional<std::vector<int32_t>> FAllowedRowsCount;
};
