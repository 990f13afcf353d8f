#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

bool IsEntry(const TdxTableGridMerger::TdxPositionInfos& APositions, int32_t AIndex) {
  return AIndex >= 0 && static_cast<size_t>(AIndex) < APositions.size();
}

// The index of the boundary in the merged grid; a boundary that is not there is the internal error.
int32_t MergedIndex(const std::vector<int32_t>& AMerged, int32_t APosition) {
  const auto found = std::lower_bound(AMerged.begin(), AMerged.end(), APosition);
  if (found == AMerged.end() || *found != APosition) throw TdxInternalException();
  return static_cast<int32_t>(found - AMerged.begin());
}

int32_t PositionAt(const std::vector<int32_t>& APositions, int32_t AIndex) {
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= APositions.size()) throw TdxInternalException();
  return APositions[static_cast<size_t>(AIndex)];
}

// The number of merged columns between two boundaries of a source grid.
int32_t CalculateColumnSpan(const std::vector<int32_t>& AMerged, const std::vector<int32_t>& APositions, int32_t AFrom,
                            int32_t ATo) {
  return MergedIndex(AMerged, PositionAt(APositions, ATo)) - MergedIndex(AMerged, PositionAt(APositions, AFrom));
}

}  // namespace

// ---- grid merger ----

TdxTableGridMerger::TdxPositionInfos TdxTableGridMerger::CalculateAbsolutePositions(const TdxTableGrid& AGrid,
                                                                                    int32_t AFirstRow,
                                                                                    int32_t ARowCount) const {
  TdxPositionInfos result(AGrid.Columns().size() + 1);
  result[0].FMinLeft = 0;
  for (size_t j = 1; j < result.size(); ++j)
    result[j].FPosition = result[j - 1].FPosition + AGrid.Columns()[j - 1].FWidth;
  const TdxTable& table = *FTables.front();
  for (int32_t r = AFirstRow; r < AFirstRow + ARowCount; ++r) {
    const TdxTableRow& row = *table.Rows().GetItem(r);
    int32_t start = row.Properties().GetGridBefore();
    for (int32_t c = 0; c < row.Cells().Count(); ++c) {
      const int32_t end = start + row.Cells().GetItem(c)->GetColumnSpan();
      // A cell past the grid has no boundary to record; the span step reports it.
      if (IsEntry(result, start)) result[static_cast<size_t>(start)].FMaxRight = end;
      if (IsEntry(result, end)) result[static_cast<size_t>(end)].FMinLeft = start;
      start = end;
    }
  }
  return result;
}

void TdxTableGridMerger::AdjustPosition(TdxPositionInfos& APositions, size_t AIndex, std::vector<int32_t>& AMerged) {
  TdxPositionInfo& entry = APositions[AIndex];
  const auto insertAt = std::lower_bound(AMerged.begin(), AMerged.end(), entry.FPosition);
  if (insertAt != AMerged.end() && *insertAt == entry.FPosition) return;
  const size_t x = static_cast<size_t>(insertAt - AMerged.begin());
  const auto positionOf = [&](int32_t AEntry) { return APositions[static_cast<size_t>(AEntry)].FPosition; };
  if (x < AMerged.size()) {
    const int32_t right = AMerged[x];
    if (right - entry.FPosition < Tolerance && (AIndex + 1 >= APositions.size() || right < APositions[AIndex + 1].FPosition) &&
        (!IsEntry(APositions, entry.FMaxRight) || right < positionOf(entry.FMaxRight))) {
      entry.FPosition = right;
      return;
    }
  }
  if (x > 0) {
    const int32_t left = AMerged[x - 1];
    if (entry.FPosition - left < Tolerance && (AIndex == 0 || left >= APositions[AIndex - 1].FPosition) &&
        (!IsEntry(APositions, entry.FMinLeft) || left > positionOf(entry.FMinLeft))) {
      entry.FPosition = left;
      return;
    }
  }
  AMerged.insert(insertAt, entry.FPosition);
}

std::vector<int32_t> TdxTableGridMerger::AdjustNearestPositions(std::vector<TdxPositionInfos>& APositions) {
  std::vector<int32_t> merged{0};
  for (TdxPositionInfos& positions : APositions)
    for (size_t j = 0; j < positions.size(); ++j) AdjustPosition(positions, j, merged);
  return merged;
}

// Every row's new grid is worked out before any row changes, so a row that does not
// fit its grid leaves the table as it was.
std::vector<TdxTableGridMerger::TdxRowSpans> TdxTableGridMerger::MergedGridCore(const std::vector<int32_t>& AMerged,
                                                                               const std::vector<int32_t>& APositions,
                                                                               int32_t AFirstRow,
                                                                               int32_t ARowCount) const {
  std::vector<TdxRowSpans> result;
  const TdxTable& table = *FTables.front();
  const int32_t lastIndex = static_cast<int32_t>(APositions.size()) - 1;
  for (int32_t r = AFirstRow; r < AFirstRow + ARowCount; ++r) {
    const TdxTableRow& row = *table.Rows().GetItem(r);
    const TdxTableRowProperties& properties = row.Properties();
    TdxRowSpans spans{row.Properties().GetGridBefore(), {}, properties.GetGridAfter()};
    int32_t start = 0;
    if (spans.GridBefore != 0) {
      start = spans.GridBefore;
      spans.GridBefore = CalculateColumnSpan(AMerged, APositions, 0, start);
    }
    for (int32_t c = 0; c < row.Cells().Count(); ++c) {
      const int32_t end = start + row.Cells().GetItem(c)->GetColumnSpan();
      spans.CellSpans.push_back(CalculateColumnSpan(AMerged, APositions, start, end));
      start = end;
    }
    if (spans.GridAfter != 0)
      spans.GridAfter = CalculateColumnSpan(AMerged, APositions, start, std::min(start + spans.GridAfter, lastIndex));
    result.push_back(std::move(spans));
  }
  return result;
}

void TdxTableGridMerger::MergeGrids(const std::vector<TdxTableGrid>& AGrids, const std::vector<int32_t>& ARowCounts) {
  std::vector<TdxPositionInfos> positions;
  int32_t firstRow = 0;
  for (size_t k = 0; k < AGrids.size(); ++k) {
    positions.push_back(CalculateAbsolutePositions(AGrids[k], firstRow, ARowCounts[k]));
    firstRow += ARowCounts[k];
  }
  const std::vector<int32_t> merged = AdjustNearestPositions(positions);
  std::vector<TdxRowSpans> rows;
  firstRow = 0;
  for (size_t k = 0; k < AGrids.size(); ++k) {
    std::vector<int32_t> adjusted;
    for (const TdxPositionInfo& info : positions[k]) adjusted.push_back(info.FPosition);
    std::vector<TdxRowSpans> group = MergedGridCore(merged, adjusted, firstRow, ARowCounts[k]);
    rows.insert(rows.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
    firstRow += ARowCounts[k];
  }
  TdxTable& table = *FTables.front();
  for (size_t r = 0; r < rows.size(); ++r) {
    TdxTableRow& row = *table.Rows().GetItem(static_cast<int32_t>(r));
    if (row.Properties().GetGridBefore() != rows[r].GridBefore) row.Properties().SetGridBefore(rows[r].GridBefore);
    if (row.Properties().GetGridAfter() != rows[r].GridAfter) row.Properties().SetGridAfter(rows[r].GridAfter);
    for (size_t c = 0; c < rows[r].CellSpans.size(); ++c) {
      TdxTableCell& cell = *row.Cells().GetItem(static_cast<int32_t>(c));
      if (cell.GetColumnSpan() != rows[r].CellSpans[c]) cell.SetColumnSpan(rows[r].CellSpans[c]);
    }
  }
  table.NormalizeTableGrid();
  table.NormalizeCellColumnSpans();
}

// ---- join ----

TdxPieceTableJoinSeveralTablesCommand::TdxPieceTableJoinSeveralTablesCommand(TdxSimplePieceTable* APieceTable,
                                                                             std::vector<TdxTable*> ATables)
    : TdxPieceTableTableBaseCommand(APieceTable), FTables(std::move(ATables)) {
  const TdxTable& first = *FTables.front();
  FJoinPosition = APieceTable->GetParagraphs()->GetItem(first.GetEndParagraphIndex())->GetEndLogPosition();
}

int32_t TdxPieceTableJoinSeveralTablesCommand::CalculateColumnWidth() const {
  const TdxSimplePieceTable& pieceTable = *SimplePieceTable();
  const int32_t paragraphIndex = pieceTable.FindParagraphIndex(FJoinPosition);
  const TdxCustomDocumentModel& model = *pieceTable.DocumentModel();
  if (!pieceTable.GetIsMain() || model.Sections()->GetCount() == 0) return 0;
  const auto* section = dynamic_cast<const TdxSection*>(
      model.Sections()->GetItem(pieceTable.LookupSectionIndexByParagraphIndex(paragraphIndex)));
  return section ? CalculateFirstColumnWidth(*section, model.ToDocumentLayoutUnitConverter()) : 0;
}

void TdxPieceTableJoinSeveralTablesCommand::ExecuteCore() {
  const int32_t columnWidth = CalculateColumnWidth();
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = GetDocumentModel()->ToDocumentLayoutUnitConverter();
  std::vector<TdxTableGrid> grids;
  for (TdxTable* table : FTables) {
    TdxJoinTableWidthsCalculator widths(converter, columnWidth);
    grids.push_back(TdxTableGridCalculator(widths, false, false, 0x7FFFFFFF).CalculateTableGrid(*table, columnWidth));
  }
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTablesStory& story = TablesStoryOf(*FPieceTable);
  TdxTable& target = *FTables.front();
  std::vector<int32_t> rowCounts{target.Rows().Count()};
  for (size_t k = 1; k < FTables.size(); ++k) {
    TdxTable& source = *FTables[k];
    rowCounts.push_back(source.Rows().Count());
    while (source.Rows().Count() > 0) story.MoveTableRowToOtherTable(target, *source.Rows().First());
    story.DeleteTableFromTableCollection(source);
  }
  TdxTableGridMerger(FTables).MergeGrids(grids, rowCounts);
}
