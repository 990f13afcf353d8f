/*
 * Keeps a table's grid columns and its cells' column spans in step when cells are split or
 * inserted. The constructor notes where the pattern cells stand, and NormalizeColumnSpans turns
 * them into distances from the table's left edge at which cells must end. Those distances widen
 * the other rows, cut the grid columns, and last give the pattern rows their spans. The split and
 * insert helpers bring their own versions of single steps. Repairing vertical merges and evening
 * out the width after each row stand apart from that path.
 */
#include "model/zaDiveDizu.DocumentModel.Tables.GridNormalization.h"

#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"

#include <algorithm>
#include <cstdlib>

// Without AUseDelta the tolerance is 0, so a distance matches a column edge only when it is equal
// to it.
TdxNormalizeTableGridHelperBase::TdxNormalizeTableGridHelperBase(TdxTable& ATable, bool AUseDelta,
                                                                 std::vector<TdxTableGridColumn>& AGridColumns,
                                                                 const TdxTableCellList& APatternCells)
    : FDeltaBetweenColumnsUpdate(AUseDelta ? DeltaBetweenColumnsUpdate : 0),
      FTable(&ATable),
      FGridColumns(&AGridColumns) {
  // The positions are a snapshot: span changes made later do not reach these parameters.
  for (const TdxTableCell* cell : APatternCells) {
    const int32_t start = cell->GetStartColumnIndexConsiderRowGrid();
    FPatternCellsParameters.push_back(
        {cell->GetIndexInRow(), cell->GetRowIndex(), start, cell->GetEndColumnIndexConsiderRowGrid(start)});
  }
}

// Finds the column whose range holds the distance, a right edge counting as part of its own
// column. With columns of 100, 100 and 100, distance 200 gives column 1 exactly, and 150 gives
// column 1 inexactly, meaning that column has to be cut.
TdxColumnIndexParameters TdxNormalizeTableGridHelperBase::CalculateColumnIndexParameters(int32_t ADistance) const {
  int32_t left = 0;
  for (int32_t i = 0; i < ColumnCount(); ++i) {
    const int32_t right = left + ColumnWidth(i);
    if (right >= ADistance) {
      // A distance just past a left edge counts as the previous column's right edge: with a
      // tolerance of 5, distance 102 gives column 0 exactly. The first column has no previous one,
      // hence the test on left.
      if (ADistance != right && std::abs(ADistance - left) <= FDeltaBetweenColumnsUpdate && left > 0)
        return {i - 1, true};
      return {i, ADistance == right};
    }
    left = right;
  }
  // The distance lies past the grid; callers recognise this by column index -1.
  return {};
}

std::vector<int32_t> TdxNormalizeTableGridHelperBase::GetRowContainsPatternCellIndexes() const {
  std::vector<int32_t> result;
  for (const TdxTableCellParameters& parameters : FPatternCellsParameters) result.push_back(parameters.RowIndex);
  return result;
}

std::vector<TdxDistanceCollection> TdxNormalizeTableGridHelperBase::CalculateDistancesToNewCells() {
  std::vector<TdxDistanceCollection> result;
  for (const TdxTableCellParameters& parameters : FPatternCellsParameters)
    result.push_back(CalculateDistancesToNewCellsCore(parameters));
  return result;
}

// Walks the grid once, and each time it reaches the last column of the current cell it records a
// distance and moves on to the next cell. Here total runs from the table's left edge, while width
// counts only the pattern cell's own columns.
TdxDistanceCollection TdxNormalizeTableGridHelperBase::CalculateDistancesToNewCellsCore(
    const TdxTableCellParameters& AParameters) {
  TdxDistanceCollection result;
  const TdxTableRow& row = *FTable->Rows().GetItem(AParameters.RowIndex);
  const int32_t index = GetIndex(AParameters.IndexInRow);
  // An empty list still takes its place in the caller's result, so lists and pattern cells stay
  // matched by position.
  if (AParameters.IndexInRow == row.Cells().Count() || index >= row.Cells().Count()) return result;
  const TdxTableCell* cell = row.Cells().GetItem(index);
  int32_t column = GetColumnIndex(AParameters.EndColumnIndex, *cell);
  int32_t total = 0;
  int32_t width = 0;
  for (int32_t i = 0; i < ColumnCount(); ++i) {
    total += ColumnWidth(i);
    if (AParameters.StartColumnIndex <= i && i <= AParameters.EndColumnIndex) width += ColumnWidth(i);
    if (i < AParameters.StartColumnIndex || i != column) continue;
    result.push_back(CalculateDistance(total, width));
    if (cell->GetIsLastCellInRow()) break;
    cell = cell->GetNextCellInRow();
    column += cell->GetColumnSpan();
  }
  return result;
}

// The result is sorted and free of duplicates, which the later steps rely on: {100, 200} and {150,
// 200} give {100, 150, 200}.
TdxDistanceCollection TdxNormalizeTableGridHelperBase::MergeDistances(
    const std::vector<TdxDistanceCollection>& ALists) {
  TdxDistanceCollection result;
  for (const TdxDistanceCollection& list : ALists)
    for (const int32_t distance : list)
      if (std::find(result.begin(), result.end(), distance) == result.end()) result.push_back(distance);
  std::sort(result.begin(), result.end());
  return result;
}

// Takes each distance as a cell's right edge and counts the columns since the previous one. In a
// grid of 50, 50 and 100 with start column 0, distances 100 and 200 give spans 2 and 1.
std::vector<int32_t> TdxNormalizeTableGridHelperBase::CalculateColumnSpansForNewCells(
    const TdxDistanceCollection& ADistances, const TdxTableCellParameters& AParameters) {
  std::vector<int32_t> result;
  int32_t previous = AParameters.StartColumnIndex;
  for (const int32_t distance : ADistances) {
    const TdxColumnIndexParameters column = CalculateColumnIndexParameters(distance);
    result.push_back(column.ColumnIndex - previous + 1);
    // After an inexact hit the next cell starts in the same column, since the edge falls inside
    // it.
    previous = column.ColumnIndex + (column.IsExactly ? 1 : 0);
  }
  return result;
}

// Must run while the grid is still uncut. Each distance inside a column will add one column there,
// so whatever covers it grows by one: grid before, grid after or a cell. With columns 100 and 100,
// distance 150 takes a cell covering only column 1 from span 1 to 2.
void TdxNormalizeTableGridHelperBase::NormalizeColumnSpansCore(const TdxDistanceCollection& AMerged,
                                                               TdxTableRow& ARow) {
  TdxTableRowProperties& properties = ARow.Properties();
  // These keep the values that match the uncut grid, as the properties may grow during the loop.
  const int32_t gridBefore = properties.GetGridBefore();
  const int32_t gridAfter = properties.GetGridAfter();
  // Going from right to left leaves the cells still to be looked up at their old column indexes;
  // the other way, each widened cell would shift those after it.
  for (auto distance = AMerged.rbegin(); distance != AMerged.rend(); ++distance) {
    const TdxColumnIndexParameters column = CalculateColumnIndexParameters(*distance);
    if (column.IsExactly) continue;
    const int32_t p = column.ColumnIndex;
    if (p != -1 && p < gridBefore) {
      properties.SetGridBefore(properties.GetGridBefore() + 1);
    } else if (p == -1 || p > ColumnCount() - gridAfter - 1) {
      properties.SetGridAfter(properties.GetGridAfter() + 1);
    } else if (TdxTableCell* cell = TdxTableCellLookups::GetCellByColumnIndex(ARow, p)) {
      cell->SetColumnSpan(cell->GetColumnSpan() + 1);
    }
  }
}

// Cuts columns at the distances and keeps the total width. A column of 100 with distances 30 and
// 70 becomes 30, 40 and 30. The distances must be ascending, or a piece would get a negative
// width.
void TdxNormalizeTableGridHelperBase::RecalculateGridIntervals(const TdxDistanceCollection& AMerged) {
  std::vector<TdxTableGridColumn> result;
  int32_t left = 0;
  for (const TdxTableGridColumn& column : *FGridColumns) {
    const int32_t right = left + column.FWidth;
    int32_t splitOff = 0;
    for (const int32_t distance : AMerged) {
      if (distance < left || distance > right) continue;
      // Distances on or near an edge make no cut, which avoids empty or sliver columns.
      if (distance - left <= FDeltaBetweenColumnsUpdate || right - distance <= FDeltaBetweenColumnsUpdate) continue;
      TdxTableGridColumn inserted;
      inserted.FWidth = distance - left - splitOff;
      result.push_back(inserted);
      splitOff = distance - left;
    }
    // The last piece is a copy of the old column, so it keeps that column's other settings.
    TdxTableGridColumn rest = column;
    rest.FWidth = column.FWidth - splitOff;
    result.push_back(rest);
    left = right;
  }
  *FGridColumns = std::move(result);
}

// Needs the grid already cut, because spans are counted in the new columns. ALists[k] belongs to
// pattern cell k.
void TdxNormalizeTableGridHelperBase::NormalizeColumnSpansInRowContainingPatternCell(
    const std::vector<TdxDistanceCollection>& ALists) {
  for (size_t k = 0; k < FPatternCellsParameters.size(); ++k) {
    const TdxTableCellParameters& parameters = FPatternCellsParameters[k];
    const std::vector<int32_t> spans = CalculateColumnSpansForNewCells(ALists[k], parameters);
    const TdxTableRow& row = *FTable->Rows().GetItem(parameters.RowIndex);
    int32_t index = GetIndex(parameters.IndexInRow);
    for (const int32_t span : spans) {
      if (index >= row.Cells().Count()) break;
      TdxTableCell& cell = *row.Cells().GetItem(index++);
      // A cell always covers at least one column, even if two edges fall into the same place.
      const int32_t value = std::max(span, 1);
      if (cell.GetColumnSpan() != value) cell.SetColumnSpan(value);
    }
  }
}

void TdxNormalizeTableGridHelperBase::NormalizeColumnSpans() {
  const std::vector<int32_t> patternRows = GetRowContainsPatternCellIndexes();
  std::vector<TdxDistanceCollection> lists = CalculateDistancesToNewCells();
  TdxDistanceCollection merged = MergeDistances(lists);
  // Snapping adjusts both the merged distances and the separate lists, so it has to come before
  // either is used.
  SnapDistanceToColumnGrid(merged, lists);
  // Pattern rows are left out here because they get their spans from their own lists below.
  for (int32_t r = 0; r < FTable->Rows().Count(); ++r)
    if (std::find(patternRows.begin(), patternRows.end(), r) == patternRows.end())
      NormalizeColumnSpansCore(merged, *FTable->Rows().GetItem(r));
  RecalculateGridIntervals(merged);
  NormalizeColumnSpansInRowContainingPatternCell(lists);
  FTable->ResetCachedLayoutInfo();
}

// Takes each cell to the right of ACell out of its vertical merge and repairs what is left of the
// group.
void TdxNormalizeTableGridHelperBase::NormalizeVerticalMerging(const TdxTableCell& ACell) {
  const TdxTableRow& row = *ACell.Row();
  for (int32_t i = ACell.GetIndexInRow() + 1; i < row.Cells().Count(); ++i) {
    TdxTableCell& cell = *row.Cells().GetItem(i);
    const TdxMergingState state = cell.GetVerticalMerging();
    if (state == TdxMergingState::None) continue;
    TdxTableCell* first = FTable->GetFirstCellInVerticalMergingGroup(&cell);
    // The group has to be collected before any state changes, since the walk reads those states.
    const TdxTableCellList group = TdxTableCellLookups::GetVerticalSpanCells(first ? *first : cell);
    const int32_t n = static_cast<int32_t>(group.size());
    const int32_t a = static_cast<int32_t>(std::find(group.begin(), group.end(), &cell) - group.begin());
    cell.SetVerticalMerging(TdxMergingState::None);
    const auto set = [&](int32_t AIndex, TdxMergingState AState) {
      if (AIndex >= 0 && AIndex < n && AIndex != a) group[static_cast<size_t>(AIndex)]->SetVerticalMerging(AState);
    };
    // The first cell of the group leaves, so the second one takes over as the start if at least
    // two remain; otherwise it stands alone.
    if (state == TdxMergingState::Restart) {
      set(1, n > 2 ? TdxMergingState::Restart : TdxMergingState::None);
      continue;
    }
    // The cells above and below the cut-out one keep merging only while two remain.
    if (a == 1) set(0, TdxMergingState::None);
    // The cells below need a new start. In a group of five with the cell at index 2 cut out, index
    // 3 restarts and 4 continues it; in a group of four, index 3 is left alone and becomes
    // unmerged.
    if (a == n - 2)
      set(n - 1, TdxMergingState::None);
    else if (a < n - 1)
      set(a + 1, TdxMergingState::Restart);
  }
}

// Widths of other types carry no usable number and count as 0. Values are not converted between
// units.
int32_t TdxNormalizeTableGridHelperBase::GetActualWidthValue(const TdxWidthUnit& AWidth) {
  const TdxWidthUnitType type = AWidth.GetType();
  return type == TdxWidthUnitType::ModelUnits || type == TdxWidthUnitType::FiftiethsOfPercent ? AWidth.GetValue() : 0;
}

void TdxNormalizeTableGridHelperBase::ResetWidthAfter(TdxTableRowProperties& AProperties) {
  AProperties.WidthAfter().SetType(TdxWidthUnitType::Nil);
  AProperties.WidthAfter().SetValue(0);
  AProperties.ResetUse(TdxTableRowPropertiesOptions::MaskUseWidthAfter);
}

// Fills up shorter rows that have grid after, so that they reach the widest row: with rows of 300
// and 200, the second gets a width after of 100. The unit is taken from the table's first cell.
void TdxNormalizeTableGridHelperBase::NormalizeWidthAfter(TdxTable& ATable) {
  std::vector<int32_t> widths;
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    int32_t width = GetActualWidthValue(ARow.Properties().WidthBefore());
    ARow.Cells().ForEach(
        [&](TdxTableCell& ACell) { width += GetActualWidthValue(ACell.Properties().PreferredWidth()); });
    widths.push_back(width);
  });
  const int32_t widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  const TdxPreferredWidth& firstWidth = ATable.GetFirstRow()->GetFirstCell()->Properties().PreferredWidth();
  for (int32_t r = 0; r < ATable.Rows().Count(); ++r) {
    TdxTableRowProperties& properties = ATable.Rows().GetItem(r)->Properties();
    TdxWidthAfter& widthAfter = properties.WidthAfter();
    if (properties.GetGridAfter() == 0) {
      if (widthAfter.GetType() != TdxWidthUnitType::Nil || widthAfter.GetValue() != 0) ResetWidthAfter(properties);
    } else if (firstWidth.GetType() == TdxWidthUnitType::Auto) {
      // With an automatic first cell there is no unit in which to express the missing width.
      ResetWidthAfter(properties);
    } else {
      widthAfter.SetType(firstWidth.GetType());
      widthAfter.SetValue(widest - widths[static_cast<size_t>(r)]);
    }
  }
}

// ---- split ----

TdxDistanceCollection TdxNormalizeTableGridAfterSplitCellHelper::CalculateDistancesToNewCellsCore(
    const TdxTableCellParameters& AParameters) {
  // The distances are the right edges of the parts, measured from the table's left edge.
  // FPartsCount must not be 0.
  TdxDistanceCollection result;
  const TdxTableRow& row = *FTable->Rows().GetItem(AParameters.RowIndex);
  if (AParameters.IndexInRow == row.Cells().Count()) return result;
  int32_t before = 0;
  int32_t width = 0;
  for (int32_t i = 0; i < std::min(AParameters.EndColumnIndex + 1, ColumnCount()); ++i)
    (i < AParameters.StartColumnIndex ? before : width) += ColumnWidth(i);
  // Division rounds down, and the last part takes the remainder: a cell of 100 that starts at 100
  // and is split in three gives 133, 166 and 200.
  const int32_t step = width / FPartsCount;
  for (int32_t k = 1; k < FPartsCount; ++k) result.push_back(before + k * step);
  result.push_back(before + width);
  return result;
}

void TdxNormalizeTableGridAfterSplitCellHelper::ChangeDistance(std::vector<TdxDistanceCollection>& ALists,
                                                               int32_t ADistance, std::vector<size_t>& AProgress,
                                                               int32_t ANewDistance) {
  for (size_t k = 0; k < ALists.size(); ++k) {
    // The search starts after the entry last changed in this list, so a distance already moved is
    // not mistaken for one still to be moved.
    const auto found =
        std::find(ALists[k].begin() + static_cast<std::ptrdiff_t>(std::min(AProgress[k], ALists[k].size())),
                  ALists[k].end(), ADistance);
    if (found == ALists[k].end()) continue;
    *found = ANewDistance;
    AProgress[k] = static_cast<size_t>(found - ALists[k].begin()) + 1;
    return;
  }
}

// Moves distances onto nearby column edges and keeps them apart. With a tolerance of 5 and columns
// of 100, 100 and 100, distances 97 and 104 become 100 and 106.
void TdxNormalizeTableGridAfterSplitCellHelper::SnapDistanceToColumnGrid(TdxDistanceCollection& AMerged,
                                                                         std::vector<TdxDistanceCollection>& ALists) {
  if (AMerged.empty()) return;
  int32_t i = 0;
  int32_t position = 0;
  while (i < ColumnCount() && position + ColumnWidth(i) < AMerged.front()) position += ColumnWidth(i++);
  // The smallest distance allowed next: one more than the tolerance past the last edge, so that
  // cutting the grid does not skip it as too close.
  int32_t next = FDeltaBetweenColumnsUpdate + position + 1;
  std::vector<size_t> progress(ALists.size(), 0);
  for (int32_t& distance : AMerged) {
    while (i < ColumnCount() && position < next) position += ColumnWidth(i++);
    int32_t snapped = std::max(distance, next);
    if (i < ColumnCount() && std::abs(snapped - position) <= FDeltaBetweenColumnsUpdate) snapped = position;
    if (snapped != distance) {
      // The lists must follow the merged distance, or the pattern rows' spans would be counted to
      // an edge the grid does not have.
      ChangeDistance(ALists, distance, progress, snapped);
      distance = snapped;
    }
    next = FDeltaBetweenColumnsUpdate + snapped + 1;
  }
}

// ---- insert ----

std::vector<int32_t> TdxNormalizeTableGridAfterInsertCellHelper::CalculateColumnSpansForNewCells(
    const TdxDistanceCollection& ADistances, const TdxTableCellParameters& AParameters) {
  std::vector<int32_t> result;
  // New cells are counted from the column right after the pattern cell, not from its start.
  int32_t previous = AParameters.EndColumnIndex + 1;
  for (const int32_t distance : ADistances) {
    const TdxColumnIndexParameters column = CalculateColumnIndexParameters(distance);
    // A distance past the grid gives the cell the remaining columns plus one: with two columns and
    // a pattern cell ending in column 1, the span is 2 - 2 + 1 = 1.
    result.push_back(column.ColumnIndex == -1 && previous > 0 ? ColumnCount() - previous + 1
                                                              : column.ColumnIndex - previous + 1);
    previous = column.ColumnIndex + (column.IsExactly ? 1 : 0);
  }
  return result;
}
