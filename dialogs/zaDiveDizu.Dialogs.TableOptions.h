#pragma once

// The Table Options dialog's engine half: a table's default cell margins, the spacing
// between its cells (shown twice the stored value) and whether it resizes to fit its
// contents. Null values are mixed across the rows and never written; OK writes the
// rest into the table in one document-model update.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

class TdxMarginUnitBase;

// The first row's margin on one side and whether every row compared so far agrees.
class TdxCellMargin {
public:
  explicit TdxCellMargin(const TdxMarginUnitBase& AMargin);
  void CheckIdenticalMargins(const TdxMarginUnitBase& AOther);
  TdxNullableValue<int32_t> ToNullable() const;

private:
  TdxWidthUnitType FType;
  int32_t FValue;
  bool FIdentical = true;
};

class TdxTableOptionsFormController : public TdxFormController {
public:
  explicit TdxTableOptionsFormController(const TdxTableOptionsFormControllerParameters& AParameters);

  void ApplyChanges() override;

  TdxTable* SourceTable() const { return FSourceTable; }
  TdxNullableValue<int32_t> LeftMargin, RightMargin, TopMargin, BottomMargin;
  // As shown: twice the stored spacing.
  TdxNullableValue<int32_t> CellSpacing;
  TdxNullableValue<bool> AllowCellSpacing;
  TdxNullableValue<bool> ResizeToFitContent;

private:
  void InitializeController();
  void InitializeMargins();
  TdxNullableValue<int32_t> GetCellSpacing() const;
  void ApplyMargins();
  void ResetPropertiesException();
  void ApplyCellSpacing();
  void ApplyCellSpacingCore();
  void ResetCellSpacing();

  TdxTable* FSourceTable;
};
