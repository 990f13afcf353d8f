/*
 * Measures a table's columns by laying the table out on a grid, then turns the grid into one width
 * per cell and one per row's leading gap. CalculateWidths finds the base width for percentages,
 * has the server make a measuring calculator and sums grid columns for each row.
 * GetTableGridColumns feeds those widths to the known-width calculator to get a list of columns
 * back.
 */
#include "model/zaDiveDizu.DocumentModel.TableColumnWidths.h"

#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>

int32_t TdxTableColumnWidthCalculator::CalculatePercentBaseWidth() const {
  const TdxSimplePieceTable& pieceTable = *FTable->GetPieceTable();
  const TdxCustomDocumentModel& model = *pieceTable.DocumentModel();
  // Outside the main story, or in a model without sections, there is no text column to measure
  // percentages against. The early return also keeps the section lookup below from running on an
  // empty list.
  if (!pieceTable.GetIsMain() || model.Sections()->GetCount() == 0) return 0;
  const auto* section = dynamic_cast<const TdxSection*>(
      model.Sections()->GetItem(pieceTable.LookupSectionIndexByParagraphIndex(FTable->GetStartParagraphIndex())));
  return section ? CalculateFirstColumnWidth(*section, model.ToDocumentLayoutUnitConverter()) : 0;
}

TdxTableWidthsContainer TdxTableColumnWidthCalculator::CalculateWidths() {
  const int32_t percentBaseWidth = CalculatePercentBaseWidth();
  const std::unique_ptr<TdxTableWidthsCalculatorBase> widths =
      FServer->CreateTableWidthsCalculator(*FTable->GetPieceTable(), percentBaseWidth);
  const TdxTableGrid grid =
      TdxTableGridCalculator(*widths, false, false, percentBaseWidth).CalculateTableGrid(*FTable, percentBaseWidth);
  const std::vector<TdxTableGridColumn>& columns = grid.Columns();
  const auto sum = [&](int32_t AFrom, int32_t ATo) {
    int32_t result = 0;
    // Both ends are clamped to the grid, so a span that runs past the last column adds only what
    // exists. With widths 100, 200 and 300, columns 1 to 5 give 500.
    for (int32_t i = std::max(AFrom, 0); i < std::min(ATo, static_cast<int32_t>(columns.size())); ++i)
      result += columns[static_cast<size_t>(i)].FWidth;
    return result;
  };
  TdxTableWidthsContainer result;
  FTable->ForEachRow([&](TdxTableRow& ARow) {
    // The position is counted in grid columns, not cells. With a grid before of 1 and spans of 2
    // and 1, the cells cover columns 1 to 2 and then 3.
    int32_t start = ARow.Properties().GetGridBefore();
    // Rows and cells are keyed by address, so the result can only be looked up with the same row
    // and cell objects that were measured.
    result.FGridBeforeWidths[&ARow] = sum(0, start);
    ARow.Cells().ForEach([&](TdxTableCell& ACell) {
      result.FCellWidths[&ACell] = sum(start, start + ACell.GetColumnSpan());
      start += ACell.GetColumnSpan();
    });
  });
  return result;
}

std::vector<TdxTableGridColumn> TdxTableColumnWidthCalculator::GetTableGridColumns() {
  return TdxTableColumnKnownWidthCalculator(*FTable, CalculateWidths()).GetTableGridColumns();
}
