#pragma once

// The Table Properties dialog's engine half: the table's preferred width, alignment and
// indent, the selected rows' height, the selected columns' and cells' widths and the
// cells' vertical alignment. A percent width is held as whole percent of the first text
// column of the section; null values are mixed and never written. OK writes the rest
// into the document in one document-model update.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>

class TdxSelectedCellsCollection;

class TdxTablePropertiesFormController : public TdxFormController {
public:
  static constexpr int32_t MaxWidth = 31680;  // 22 inches
  static constexpr int32_t MaxTablePercent = 600;
  static constexpr int32_t MaxPercent = 100;

  explicit TdxTablePropertiesFormController(const TdxTablePropertiesFormControllerParameters& AParameters);

  void ApplyChanges() override;

  // AWidth given in the other kind of unit, converted into AType: model units into whole
  // percent of the first column, or whole percent into model units; 64-bit, saturating.
  TdxNullableValue<int32_t> CalculateValue(TdxNullableValue<int32_t> AWidth,
                                           TdxNullableValue<TdxWidthUnitType> AType) const;
  int32_t GetTableWidthMaxValueConsiderWidthUnitType() const { return MaxFor(TableWidthUnitType, MaxTablePercent); }
  int32_t GetColumnWidthMaxValueConsiderWidthUnitType() const { return MaxFor(ColumnWidthUnitType, MaxPercent); }
  int32_t GetCellWidthMaxValueConsiderWidthUnitType() const { return MaxFor(CellWidthUnitType, MaxPercent); }
  bool IsSelectedFirstRowInTable() const;
  TdxTable* GetTable() const;
  TdxSelectedCellsCollection* SourceSelectedCells() const { return FSourceSelectedCells; }
  const TdxTableCellList& SelectedCells() const { return FSelectedCells; }
  const TdxTableCellList& CellsInSelectedColumns() const { return FCellsInSelectedColumns; }
  int32_t PageFirstColumnWidth() const { return FPageFirstColumnWidth; }
  void SetPageFirstColumnWidth(int32_t AValue) { FPageFirstColumnWidth = AValue; }

  // The dialog's working values, which the form reads and writes.
  bool UseDefaultTableWidth = false;
  int32_t TableWidth = 0;
  TdxWidthUnitType TableWidthUnitType = TdxWidthUnitType::ModelUnits;
  TdxNullableValue<TzaDiveDizuTableRowAlignment> TableAlignment;
  int32_t TableIndent = 0;
  TdxNullableValue<bool> UseDefaultRowHeight;
  int32_t RowHeight = 0;
  TdxHeightUnitType RowHeightType = TdxHeightUnitType::Minimum;
  TdxNullableValue<bool> RowCantSplit;
  TdxNullableValue<bool> RowHeader;
  TdxNullableValue<bool> UseDefaultColumnWidth;
  int32_t ColumnWidth = 0;
  TdxWidthUnitType ColumnWidthUnitType = TdxWidthUnitType::ModelUnits;
  TdxNullableValue<bool> UseDefaultCellWidth;
  int32_t CellWidth = 0;
  TdxWidthUnitType CellWidthUnitType = TdxWidthUnitType::ModelUnits;
  TdxNullableValue<TdxVerticalAlignment> CellVerticalAlignment;

private:
  static int32_t MaxFor(TdxWidthUnitType AType, int32_t APercentMax) {
    return AType == TdxWidthUnitType::FiftiethsOfPercent ? APercentMax : MaxWidth;
  }
  void GetSelectedCellsList();
  void GetCellsInSelectedColumns();
  void InitializeController();
  void InitializeTableTab();
  void InitializeRowTab();
  void InitializeColumnTab();
  void InitializeCellTab();
  int32_t CalculateColumnWidth() const;
  std::vector<TdxTableRow*> SelectedRows() const;

  void ApplyTableProperties();
  void ApplyRowProperties();
  void ApplyColumnProperties();
  void ApplyCellProperties();
  bool IsCellWidthValueChange(const TdxWidthUnitInfo& AWidth) const;

  TdxSelectedCellsCollection* FSourceSelectedCells;
  TdxWidthUnitInfo FOldCellWidth;
  int32_t FPageFirstColumnWidth = 0;
  TdxTableCellList FCellsInSelectedColumns;
  TdxTableCellList FSelectedCells;
};

// Whole percent of the stored fiftieths; other widths unchanged.
int32_t ModelUnitToPercent(const TdxWidthUnitInfo& AWidth);
// Fiftieths of a whole percent, saturating; other widths unchanged.
int32_t PercentToModelUnit(int32_t AValue, TdxWidthUnitType AType);
// The width to write: none for a mixed choice, Auto for no preferred width.
TdxNullableValue<TdxWidthUnitInfo> GetActualWidth(TdxNullableValue<bool> AUseDefault, int32_t AValue,
                                                  TdxWidthUnitType AType);
TdxNullableValue<TdxHeightUnitInfo> GetActualHeight(TdxNullableValue<bool> AUseDefault, int32_t AValue,
                                                    TdxHeightUnitType AType);
