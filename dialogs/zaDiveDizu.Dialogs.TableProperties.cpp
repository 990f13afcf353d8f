/*
 * Turns the selected cells of a table into editable working values and writes the edited values
 * back into the document. The constructor collects the cells, fills the public fields tab by tab
 * and measures the first text column, the base for converting between percent and model units. The
 * form then changes those fields, and ApplyChanges reads them and writes table, rows, columns and
 * cells in that order inside one update. Where the selection disagrees on a value the matching
 * field is null, and the apply methods skip it. A value that already equals the wanted one is not
 * written again.
 */
#include "dialogs/zaDiveDizu.Dialogs.TableProperties.h"

#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"

#include <algorithm>
#include <limits>

namespace {

using W = TdxWidthUnitType;

// Widths come from the document (a page may be 2^31 model units wide): the products
// are 64-bit and the result saturates.
int32_t Saturate(int64_t AValue) {
  // The clamp works in 64 bits before the cast. 50000000 * 50 = 2500000000 gives 2147483647 here,
  // where a bare cast would turn it negative.
  return static_cast<int32_t>(std::clamp<int64_t>(AValue, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool SameWidth(const TdxWidthUnitInfo& A, const TdxWidthUnitInfo& B) { return A.Equals(B); }

// A target that already equals AValue is left untouched, so callers can pass every cell without
// checking first.
void CopyWidth(TdxWidthUnit& ATarget, const TdxWidthUnitInfo& AValue) {
  if (!SameWidth(ATarget.GetInfo(), AValue)) ATarget.CopyFrom(AValue);
}

template <class F>
void ForEachRow(const TdxTable& ATable, F&& AAction) {
  for (int32_t i = 0; i < ATable.Rows().Count(); ++i) AAction(*ATable.Rows().GetItem(i));
}

}  // namespace

int32_t ModelUnitToPercent(const TdxWidthUnitInfo& AWidth) {
  // The division drops the fraction: 2500 fiftieths are 50 percent, and so are 2525. Auto and Nil
  // take the other branch and give their raw value.
  return AWidth.GetType() == W::FiftiethsOfPercent ? AWidth.GetValue() / 50 : AWidth.GetValue();
}

int32_t PercentToModelUnit(int32_t AValue, TdxWidthUnitType AType) {
  // 50 percent becomes 2500 fiftieths; from 42949673 percent upwards the result stays at the
  // int32_t maximum.
  return AType == W::FiftiethsOfPercent ? Saturate(int64_t{AValue} * 50) : AValue;
}

TdxNullableValue<TdxWidthUnitInfo> GetActualWidth(TdxNullableValue<bool> AUseDefault, int32_t AValue,
                                                  TdxWidthUnitType AType) {
  // The flag has three states: null writes nothing, true writes Auto with 0 whatever AValue holds,
  // and false writes AValue in AType, so that 30 percent becomes 1500 fiftieths.
  if (!AUseDefault) return std::nullopt;
  if (*AUseDefault) return TdxWidthUnitInfo(W::Auto, 0);
  return TdxWidthUnitInfo(AType, PercentToModelUnit(AValue, AType));
}

TdxNullableValue<TdxHeightUnitInfo> GetActualHeight(TdxNullableValue<bool> AUseDefault, int32_t AValue,
                                                    TdxHeightUnitType AType) {
  // The flag has the same three states as for a width, but the value goes in unconverted, as
  // heights have no percent form here.
  if (!AUseDefault) return std::nullopt;
  if (*AUseDefault) return TdxHeightUnitInfo(0, TdxHeightUnitType::Auto);
  return TdxHeightUnitInfo(AValue, AType);
}

TdxTablePropertiesFormController::TdxTablePropertiesFormController(
    const TdxTablePropertiesFormControllerParameters& AParameters)
    : FSourceSelectedCells(AParameters.Values) {
  // The order matters: the tabs read the front of both cell lists and CalculateColumnWidth the
  // front of FSelectedCells, so both lists must be filled first. The selection must hold at least
  // one cell.
  GetSelectedCellsList();
  GetCellsInSelectedColumns();
  InitializeController();
  FPageFirstColumnWidth = CalculateColumnWidth();
}

TdxTable* TdxTablePropertiesFormController::GetTable() const {
  // The table is that of the first selected cell, so the selection is taken to lie within one
  // table.
  return FSourceSelectedCells->GetFirstSelectedCell()->GetTable();
}

std::vector<TdxTableRow*> TdxTablePropertiesFormController::SelectedRows() const {
  return FSourceSelectedCells->GetSelectedTableRows();
}

bool TdxTablePropertiesFormController::IsSelectedFirstRowInTable() const {
  const std::vector<TdxTableRow*> rows = SelectedRows();
  return std::any_of(rows.begin(), rows.end(), [](const TdxTableRow* ARow) { return ARow->GetIsFirstRowInTable(); });
}

void TdxTablePropertiesFormController::GetSelectedCellsList() {
  // Each interval covers part of one row. The normalized indices keep the start before the end
  // whichever way the selection was made, and the end is included: 1 to 3 adds three cells.
  for (int32_t i = 0; i < FSourceSelectedCells->GetRowsCount(); ++i) {
    const TdxSelectedCellsIntervalInRow& interval = *FSourceSelectedCells->GetItem(i);
    for (int32_t c = interval.GetNormalizedStartCellIndex(); c <= interval.GetNormalizedEndCellIndex(); ++c)
      FSelectedCells.push_back(interval.Row()->Cells().GetItem(c));
  }
}

// The selected columns from the top selected row down to the table's last row.
void TdxTablePropertiesFormController::GetCellsInSelectedColumns() {
  // The first interval alone gives the column range. It is counted in grid columns and not in cell
  // indices, because a cell that spans several columns shifts the index of the cells after it.
  const TdxSelectedCellsIntervalInRow& first = *FSourceSelectedCells->GetFirst();
  const int32_t start = first.GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid();
  const int32_t end = first.GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid();
  const TdxTable& table = *GetTable();
  // The top row is looked up separately, since the first interval need not be the topmost one.
  const int32_t top = FSourceSelectedCells->GetItem(FSourceSelectedCells->GetNormalizedTopRowIndex())->Row()->GetIndexInTable();
  for (int32_t i = top; i < table.Rows().Count(); ++i) {
    const TdxTableCellList cells = TdxTableCellLookups::GetCellsByIntervalColumnIndex(*table.Rows().GetItem(i), start, end);
    FCellsInSelectedColumns.insert(FCellsInSelectedColumns.end(), cells.begin(), cells.end());
  }
}

void TdxTablePropertiesFormController::InitializeController() {
  InitializeTableTab();
  InitializeRowTab();
  InitializeColumnTab();
  InitializeCellTab();
}

void TdxTablePropertiesFormController::InitializeTableTab() {
  const TdxTable& table = *GetTable();
  const TdxWidthUnitInfo width = table.GetPreferredWidth().GetInfo();
  // Auto and Nil both count as no preferred width. This flag is a plain bool and so never mixed,
  // unlike those of rows, columns and cells; ApplyTableProperties therefore always has a width to
  // compare.
  UseDefaultTableWidth = width.GetType() == W::Auto || width.GetType() == W::Nil;
  TableWidth = ModelUnitToPercent(width);
  // Auto and Nil are offered as model units, so that the unit is one of the two the user can enter
  // a value in.
  TableWidthUnitType = width.GetType() == W::FiftiethsOfPercent ? W::FiftiethsOfPercent : W::ModelUnits;
  const TzaDiveDizuTableRowAlignment first = table.GetFirstRow()->GetTableRowAlignment();
  bool same = true;
  // One row that differs from the first is enough to make the alignment null: Left, Left, Center
  // is mixed.
  ForEachRow(table, [&](const TdxTableRow& ARow) { same = same && ARow.GetTableRowAlignment() == first; });
  TableAlignment = same ? TdxNullableValue<TzaDiveDizuTableRowAlignment>(first) : std::nullopt;
  const TdxTableIndent& indent = table.GetTableIndent();
  // An indent of another type than model units reads as 0.
  TableIndent = indent.GetType() == W::ModelUnits ? indent.GetValue() : 0;
}

void TdxTablePropertiesFormController::InitializeRowTab() {
  const std::vector<TdxTableRow*> rows = SelectedRows();
  // The first selected row is the yardstick for the others. A flag cleared by one row stays
  // cleared, so heights of 500, 700 and 500 count as mixed.
  const TdxTableRow& first = *rows.front();
  const TdxHeightUnitInfo height = first.GetHeight().GetInfo();
  bool sameHeight = true;
  bool sameCantSplit = true;
  bool sameHeader = true;
  for (const TdxTableRow* row : rows) {
    sameHeight = sameHeight && row->GetHeight().GetInfo().Equals(height);
    sameCantSplit = sameCantSplit && row->GetCantSplit() == first.GetCantSplit();
    sameHeader = sameHeader && row->GetHeader() == first.GetHeader();
  }
  // A height of 0 is no height, whatever its type.
  UseDefaultRowHeight = sameHeight ? TdxNullableValue<bool>(height.GetValue() == 0) : std::nullopt;
  RowHeight = sameHeight ? height.GetValue() : 0;
  // Types other than Exact are offered as Minimum. This does not turn an Auto row into a Minimum
  // one on OK: with the default flag set, GetActualHeight ignores the type and gives Auto.
  RowHeightType = height.GetType() == TdxHeightUnitType::Exact ? TdxHeightUnitType::Exact : TdxHeightUnitType::Minimum;
  RowCantSplit = sameCantSplit ? TdxNullableValue<bool>(first.GetCantSplit()) : std::nullopt;
  RowHeader = sameHeader ? TdxNullableValue<bool>(first.GetHeader()) : std::nullopt;
}

void TdxTablePropertiesFormController::InitializeColumnTab() {
  const TdxWidthUnitInfo width = FCellsInSelectedColumns.front()->Properties().PreferredWidth().GetInfo();
  const bool same = std::all_of(FCellsInSelectedColumns.begin(), FCellsInSelectedColumns.end(), [&](TdxTableCell* ACell) {
    return SameWidth(ACell->Properties().PreferredWidth().GetInfo(), width);
  });
  // With mixed widths the value and unit below still come from the first cell; the null flag alone
  // keeps them from being written to the others.
  UseDefaultColumnWidth = same ? TdxNullableValue<bool>(width.GetType() == W::Auto) : std::nullopt;
  ColumnWidth = ModelUnitToPercent(width);
  ColumnWidthUnitType = width.GetType();
}

void TdxTablePropertiesFormController::InitializeCellTab() {
  const TdxTableCell& first = *FSelectedCells.front();
  const TdxWidthUnitInfo width = first.Properties().PreferredWidth().GetInfo();
  const TdxVerticalAlignment alignment = first.Properties().GetVerticalAlignment();
  bool sameWidth = true;
  bool sameAlignment = true;
  for (const TdxTableCell* cell : FSelectedCells) {
    sameWidth = sameWidth && SameWidth(cell->Properties().PreferredWidth().GetInfo(), width);
    sameAlignment = sameAlignment && cell->Properties().GetVerticalAlignment() == alignment;
  }
  UseDefaultCellWidth = sameWidth ? TdxNullableValue<bool>(width.GetType() == W::Auto) : std::nullopt;
  CellWidth = ModelUnitToPercent(width);
  CellWidthUnitType = width.GetType();
  // Kept in its stored unit, without conversion, so that IsCellWidthValueChange can compare the
  // edited width with the one the document had at the start.
  FOldCellWidth = width;
  CellVerticalAlignment = sameAlignment ? TdxNullableValue<TdxVerticalAlignment>(alignment) : std::nullopt;
}

// The 100 % reference: the first text column of the section of the first selected cell.
int32_t TdxTablePropertiesFormController::CalculateColumnWidth() const {
  const TdxTableCell& cell = *FSelectedCells.front();
  const TdxSimplePieceTable& pieceTable = *cell.GetPieceTable();
  // The start of the cell's first paragraph is the position that decides the section.
  const int32_t position = pieceTable.GetParagraphs()->GetItem(cell.StartParagraphIndex())->GetLogPosition();
  auto& model = static_cast<TdxDocumentModel&>(*cell.GetDocumentModel());
  // A negative index falls back to the first section, as it could not be used for the lookup
  // below.
  const int32_t sectionIndex = std::max(model.FindSectionIndex(position), 0);
  const TdxSection& section = *model.GetSections()->GetItem(sectionIndex);
  const TdxDocumentModelDocumentsToLayoutDocumentsConverter converter;
  // The page's client bounds come first, because the columns are calculated inside them.
  const TdxRect bounds = TdxPageBoundsCalculator(converter).CalculatePageClientBounds(section);
  const TdxRectList columns = TdxColumnsBoundsCalculator(converter).Calculate(section, bounds);
  // A result of 0 means there is no column to measure by; CalculateValue checks for it before it
  // divides.
  return columns.empty() ? 0 : columns.front().Width();
}

TdxNullableValue<int32_t> TdxTablePropertiesFormController::CalculateValue(
    TdxNullableValue<int32_t> AWidth, TdxNullableValue<TdxWidthUnitType> AType) const {
  // Without a target unit there is no result at all, whereas a missing width with a known unit
  // counts as 0.
  if (!AType) return std::nullopt;
  if (*AType == W::FiftiethsOfPercent) {
    if (!AWidth || FPageFirstColumnWidth == 0) return 0;
    // With a first column of 9000, a width of 3000 gives 300000 / 9000 = 33 percent, the fraction
    // being dropped.
    return Saturate(int64_t{*AWidth} * 100 / FPageFirstColumnWidth);
  }
  if (!AWidth) return 0;
  // The way back gives 33 * 9000 / 100 = 2970 and not 3000, so a round trip may lose a little.
  return Saturate(int64_t{*AWidth} * FPageFirstColumnWidth / 100);
}

// ---- applying ----

void TdxTablePropertiesFormController::ApplyChanges() {
  TdxCustomDocumentModel& model = *GetTable()->GetDocumentModel();
  model.BeginUpdate();
  // EndUpdate is handed over as the closing step, to keep it paired with the BeginUpdate above.
  TryFinally(
      [&] {
        ApplyTableProperties();
        ApplyRowProperties();
        // Columns go before cells because both write the preferred width of cells. A changed cell
        // width must come last to win for the selected cells, while an unchanged one is skipped
        // and leaves the column width standing.
        ApplyColumnProperties();
        ApplyCellProperties();
      },
      [&] { model.EndUpdate(); });
}

void TdxTablePropertiesFormController::ApplyTableProperties() {
  TdxTable& table = *GetTable();
  TdxTableProperties& properties = table.Properties();
  // This stands before the return below, so the width is written even when the alignment is mixed.
  if (const auto width = GetActualWidth(UseDefaultTableWidth, TableWidth, TableWidthUnitType))
    CopyWidth(properties.PreferredWidth(), *width);
  // Rows that differ in alignment keep it, and their indent with it.
  if (!TableAlignment) return;
  // The alignment is held by the table and by each row. InitializeTableTab reads it from the rows,
  // so setting the table alone would not show up there.
  if (properties.GetTableAlignment() != *TableAlignment) properties.SetTableAlignment(*TableAlignment);
  ForEachRow(table, [&](const TdxTableRow& ARow) {
    if (ARow.Properties().GetTableRowAlignment() != *TableAlignment)
      ARow.Properties().SetTableRowAlignment(*TableAlignment);
  });
  // The indent goes with left alignment only; another alignment resets it to 0.
  const int32_t indent = *TableAlignment == TzaDiveDizuTableRowAlignment::Left ? TableIndent : 0;
  CopyWidth(properties.TableIndent(), {W::ModelUnits, indent});
}

void TdxTablePropertiesFormController::ApplyRowProperties() {
  // One height is built for all selected rows; when it is null, each row keeps its own.
  const TdxNullableValue<TdxHeightUnitInfo> height = GetActualHeight(UseDefaultRowHeight, RowHeight, RowHeightType);
  for (TdxTableRow* row : SelectedRows()) {
    TdxTableRowProperties& properties = row->Properties();
    if (height && !properties.Height().GetInfo().Equals(*height)) properties.Height().CopyFrom(*height);
    if (RowCantSplit && *RowCantSplit != properties.GetCantSplit()) properties.SetCantSplit(*RowCantSplit);
    if (RowHeader && *RowHeader != properties.GetHeader()) properties.SetHeader(*RowHeader);
  }
}

void TdxTablePropertiesFormController::ApplyColumnProperties() {
  const auto width = GetActualWidth(UseDefaultColumnWidth, ColumnWidth, ColumnWidthUnitType);
  if (!width) return;
  // The list reaches down to the table's last row, so cells below the selection get the width too.
  for (TdxTableCell* cell : FCellsInSelectedColumns) CopyWidth(cell->Properties().PreferredWidth(), *width);
}

void TdxTablePropertiesFormController::ApplyCellProperties() {
  // Two checks guard the width: a null one is mixed, and one that only repeats the old value would
  // overwrite what ApplyColumnProperties has just written.
  const auto width = GetActualWidth(UseDefaultCellWidth, CellWidth, CellWidthUnitType);
  if (width && IsCellWidthValueChange(*width))
    for (TdxTableCell* cell : FSelectedCells) CopyWidth(cell->Properties().PreferredWidth(), *width);
  if (!CellVerticalAlignment) return;
  for (TdxTableCell* cell : FSelectedCells)
    if (cell->Properties().GetVerticalAlignment() != *CellVerticalAlignment)
      cell->Properties().SetVerticalAlignment(*CellVerticalAlignment);
}

// A change of unit whose value only restates the old width is no change.
bool TdxTablePropertiesFormController::IsCellWidthValueChange(const TdxWidthUnitInfo& AWidth) const {
  if (AWidth.GetType() == FOldCellWidth.GetType()) return !SameWidth(AWidth, FOldCellWidth);
  // Across units the comparison is in whole percent, which absorbs the rounding. An old width of
  // 3000 in a column of 9000 is 33 percent, so 33 is no change and 40 is one.
  if (AWidth.GetType() == W::FiftiethsOfPercent)
    return CalculateValue(FOldCellWidth.GetValue(), W::FiftiethsOfPercent) != AWidth.GetValue() / 50;
  // For an old width in percent the new model units are converted instead: 4500 of 9000 is 50, and
  // the old 2500 / 50 is 50 too, so nothing is written.
  return CalculateValue(AWidth.GetValue(), FOldCellWidth.GetType()) != FOldCellWidth.GetValue() / 50;
}
