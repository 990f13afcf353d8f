#pragma once

// The Cell Options dialog's engine half: the margins of a list of cells (or that they
// follow the table's), their wrap-text and fit-text flags. Null values are mixed
// across the cells and never written; OK writes the rest in one document-model update.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <array>

class TdxTableCellOptionsFormControllerParameters : public TdxFormControllerParameters {
public:
  TdxTableCellOptionsFormControllerParameters(IzaDiveDizuControl* AControl, const TdxTableCellList& ASelectedCells)
      : TdxFormControllerParameters(AControl), FSelectedCells(ASelectedCells) {}
  const TdxTableCellList& SelectedCells() const { return FSelectedCells; }

private:
  TdxTableCellList FSelectedCells;
};

class TdxTableCellOptionsFormController : public TdxFormController {
public:
  // The list is not empty.
  explicit TdxTableCellOptionsFormController(const TdxTableCellOptionsFormControllerParameters& AParameters);

  void ApplyChanges() override;

  bool CellMarginsSameAsTable = false;
  TdxNullableValue<int32_t> LeftMargin, RightMargin, TopMargin, BottomMargin;
  TdxNullableValue<bool> NoWrap;
  TdxNullableValue<bool> FitText;

private:
  std::array<TdxNullableValue<int32_t>*, 4> MarginFields();
  void InitializeController();
  void InitializeCellMargins();
  bool IsIdenticalCellMarginsAsTableMargins() const;
  void ApplyChangesCore(TdxTableCell& ACell) const;
  void ResetCellMargins(TdxTableCell& ACell) const;
  void ApplyCellMargins(TdxTableCell& ACell) const;

  IzaDiveDizuControl* FDiveDizuControl;
  TdxTableCellList FSourceCells;
};
