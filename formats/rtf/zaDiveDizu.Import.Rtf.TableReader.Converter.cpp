/*
 * Turns the table records collected by the reader into model tables. The edges of all rows are
 * merged into one sorted grid, from which each row gets its column spans and its skipped columns
 * before and after. Tables are taken from a queue, and a nested table finds its model parent cell
 * through FRtfCellMap, so the parent table must come earlier in the queue. Horizontally merged
 * cells lose their content on the way, which shifts later paragraphs; cells keep their original
 * indexes, and FRemovedParagraphs translates them.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <optional>

namespace {

using TUnit = TdxWidthUnitType;

void SetWidth(TdxPropertyWidthUnit& AUnit, TUnit AType, int32_t AValue) {
  AUnit.SetType(AType);
  AUnit.SetValue(AValue);
}

// A value of another unit type is not a length in model units, so it counts as 0 in sums.
int32_t ModelUnitsOrZero(const TdxPropertyWidthUnit& AUnit) {
  return AUnit.GetType() == TUnit::ModelUnits ? AUnit.GetValue() : 0;
}

// Needs at least one row, because the first one is the reference; ConvertTable makes sure of that.
bool AllRowsFloatAlike(const TdxRtfTable& ATable) {
  const TdxTableFloatingPositionInfo& first = ATable.FRows.front()->Properties().FFloatingPosition;
  return std::all_of(ATable.FRows.begin(), ATable.FRows.end(),
                     [&](TdxRtfTableRow* ARow) { return ARow->Properties().FFloatingPosition.Equals(first); });
}

// The alignment all rows of ATable set alike, if they do: RTF aligns rows only, and the
// layout places a table by its own alignment (a centred table's indent counts for nothing).
std::optional<TzaDiveDizuTableRowAlignment> CommonRowAlignment(const TdxRtfTable& ATable) {
  std::optional<TzaDiveDizuTableRowAlignment> result;
  for (TdxRtfTableRow* row : ATable.FRows) {
    const TdxTableRowProperties& properties = row->Properties().Properties();
    // One row without its own alignment is enough to give no result: centred, centred, unset
    // yields nothing.
    if (!properties.GetUse(TdxTableRowPropertiesOptions::MaskUseTableRowAlignment) ||
        (result && *result != properties.GetTableRowAlignment()))
      return std::nullopt;
    result = properties.GetTableRowAlignment();
  }
  return result;
}

template <class F>
void ForEachCell(const TdxRtfTable& ATable, F&& AAction) {
  for (TdxRtfTableRow* row : ATable.FRows)
    for (TdxRtfTableCell* cell : row->FCells) AAction(*cell);
}

}  // namespace

// ---- grid ----

int32_t TdxRtfTableGrid::BinarySearch(int32_t AValue, bool ALeft) const {
  // A miss returns the complement of the insertion index, which is negative. In {0, 100, 100,
  // 200}, 100 gives 1 from the left and 2 from the right, while 150 gives ~3, that is -4.
  int32_t low = 0;
  int32_t high = Count() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t value = FPositions[static_cast<size_t>(middle)];
    if (value < AValue) {
      low = middle + 1;
    } else if (value > AValue) {
      high = middle - 1;
    } else {
      // The search may land on any of several equal positions, so it walks on to the end of the
      // run that the caller asked for. The walk to the right starts only above index 0, so a hit
      // on the first position stays there.
      int32_t index = middle;
      if (ALeft)
        while (index > 0 && (*this)[index - 1] == AValue) --index;
      else
        while (index > 0 && index + 1 < Count() && (*this)[index + 1] == AValue) ++index;
      return index;
    }
  }
  return ~low;
}

std::vector<int32_t> TdxRtfTableColumnsCalculator::GetRowColumns(const TdxRtfTableRow& ARow) {
  if (ARow.FCells.empty()) TzaDiveDizuExceptions::ThrowArgumentException(u"row.Cells.Count", 0);
  // Each edge is raised to at least the one before it, because Merge and the binary search need
  // sorted input. Left 0 with right edges 100, 80, 200 gives {0, 100, 100, 200}: the second cell
  // keeps a zero-width column of its own.
  std::vector<int32_t> columns{ARow.ActualLeft()};
  for (const TdxRtfTableCell* cell : ARow.FCells) columns.push_back(std::max(columns.back(), cell->ActualRight()));
  return columns;
}

// A sorted merge: equal heads are taken once, so repeated values inside a row survive
// as zero-width columns.
void TdxRtfTableColumnsCalculator::Merge(std::vector<int32_t>& AGrid, const std::vector<int32_t>& ARowColumns) {
  std::vector<int32_t> result;
  result.reserve(AGrid.size() + ARowColumns.size());
  size_t i = 0;
  size_t j = 0;
  while (i < AGrid.size() && j < ARowColumns.size()) {
    if (AGrid[i] < ARowColumns[j]) {
      result.push_back(AGrid[i++]);
    } else if (AGrid[i] > ARowColumns[j]) {
      result.push_back(ARowColumns[j++]);
    } else {
      // Advancing both sides by one pairs repeated values one to one. {0, 100, 200} merged with
      // {0, 100, 100, 300} gives {0, 100, 100, 200, 300}, and merging the same row again adds
      // nothing.
      result.push_back(AGrid[i++]);
      ++j;
    }
  }
  // At most one of the two lists still has elements here, so appending both tails keeps the order.
  result.insert(result.end(), AGrid.begin() + static_cast<ptrdiff_t>(i), AGrid.end());
  result.insert(result.end(), ARowColumns.begin() + static_cast<ptrdiff_t>(j), ARowColumns.end());
  AGrid = std::move(result);
}

TdxRtfTableGrid TdxRtfTableColumnsCalculator::Calculate(const TdxRtfTable& ATable, int32_t ATableIndent) {
  if (ATable.FRows.empty()) TzaDiveDizuExceptions::ThrowArgumentException(u"table.Rows.Count", 0);
  TdxRtfTableGrid grid;
  // Starting from the indent and merging rows that have at least one cell leaves at least two
  // positions, so there is at least one column.
  grid.Positions().push_back(ATableIndent);
  for (const TdxRtfTableRow* row : ATable.FRows) Merge(grid.Positions(), GetRowColumns(*row));
  return grid;
}

// ---- removed paragraphs ----

void TdxRtfRemovedParagraphs::Remove(int32_t AOriginalStart, int32_t ACount) {
  // FTree is a binary indexed tree with 1-based slots: i & (~i + 1) is the lowest set bit of i,
  // and adding it leads to the next slot covering this start. Remove(2, 3) adds 3 to slots 3, 4, 8
  // and so on, as far as the tree reaches.
  for (size_t i = static_cast<size_t>(AOriginalStart) + 1; i < FTree.size(); i += i & (~i + 1)) FTree[i] += ACount;
}

// Sums the removals that start before AOriginalIndex. After Remove(2, 3), index 5 reads slots 5
// and 4 and becomes 2, while index 2 stays 2. An index inside a removed run has no meaningful
// result.
int32_t TdxRtfRemovedParagraphs::Current(int32_t AOriginalIndex) const {
  int32_t removed = 0;
  for (size_t i = std::min(static_cast<size_t>(AOriginalIndex), FTree.size() - 1); i > 0; i -= i & (~i + 1))
    removed += FTree[i];
  return AOriginalIndex - removed;
}

// ---- converter ----

TdxPieceTable& TdxRtfTableConverter::GetPieceTable() const { return *FTableReader.GetPieceTable(); }

void TdxRtfTableConverter::ConvertTables(const std::vector<TdxRtfTable*>& ARtfTables, bool AIsCopySingleCellAsText) {
  FRtfCellMap.clear();
  FTablesQueue.assign(ARtfTables.begin(), ARtfTables.end());
  // The count is taken before any content is deleted, since the tree is addressed by original
  // paragraph indexes.
  FRemovedParagraphs.Reset(GetPieceTable().Paragraphs()->GetCount());
  if (AIsCopySingleCellAsText && IsSingleCell(ARtfTables)) return;
  while (!FTablesQueue.empty()) {
    TdxRtfTable* table = FTablesQueue.front();
    // The table leaves the queue before it is converted, because merging its cells can erase
    // nested tables from the same queue.
    FTablesQueue.pop_front();
    ConvertTable(*table);
  }
}

// One pasted cell: the cell's paragraphs and the final one.
bool TdxRtfTableConverter::IsSingleCell(const std::vector<TdxRtfTable*>& ARtfTables) const {
  if (ARtfTables.size() != 1 || ARtfTables[0]->FRows.size() != 1 || ARtfTables[0]->FRows[0]->FCells.size() != 1)
    return false;
  const TdxRtfTableCell& cell = *ARtfTables[0]->FRows[0]->FCells[0];
  // A cell ending at paragraph 1 needs exactly 3 paragraphs in the story: 0 and 1 in the cell, and
  // 2 after it.
  return cell.FStartParagraphIndex == 0 && GetPieceTable().Paragraphs()->GetCount() == cell.FEndParagraphIndex + 2;
}

void TdxRtfTableConverter::ConvertTable(TdxRtfTable& ARtfTable) {
  std::vector<TdxRtfTableRow*>& rows = ARtfTable.FRows;
  while (!rows.empty() && rows.back()->FCells.empty()) rows.pop_back();
  if (rows.empty()) return;
  // A row without cells before the last one (a nested row end with no cell) gives the
  // table no first cell and no columns: the structure is broken.
  if (std::any_of(rows.begin(), rows.end(), [](const TdxRtfTableRow* ARow) { return ARow->FCells.empty(); }))
    TdxRtfImporter::ThrowInvalidRtfFile();
  bool hasEmptyCell = false;
  ForEachCell(ARtfTable, [&](const TdxRtfTableCell& ACell) { hasEmptyCell |= ACell.IsEmpty(); });
  TdxTableCell* parentCell = nullptr;
  if (ARtfTable.FParentCell) {
    const auto found = FRtfCellMap.find(ARtfTable.FParentCell);
    // The parent cell is not in the map when its own table was left unconverted, so the nested
    // table is skipped with it and its paragraphs stay plain.
    if (found == FRtfCellMap.end()) return;
    parentCell = found->second;
  }
  // A cell without content cannot become a model cell; its paragraphs stay plain.
  if (hasEmptyCell) return;
  // Must come before the properties are copied and the grid is calculated: it completes the
  // properties and sets FIndent.
  PrepareTableProperties(ARtfTable);

  TdxPieceTable& pieceTable = GetPieceTable();
  TdxTable& table = *pieceTable.GetTables().Add(std::make_unique<TdxTable>(&pieceTable, 0, 0, parentCell));
  table.Properties().CopyFrom(ARtfTable.Properties().Properties());
  table.SetTableStyleIndexCore(ARtfTable.Properties().FTableStyleIndex);
  // Calculated once from the full rows. ConvertCell later removes merged cells from them, and the
  // grid must still contain those edges.
  const TdxRtfTableGrid grid = TdxRtfTableColumnsCalculator::Calculate(ARtfTable, ARtfTable.FIndent);
  for (TdxRtfTableRow* rtfRow : rows) {
    // Runs before the row's properties are copied below, because it writes the skipped columns and
    // widths into them.
    PrepareRow(*rtfRow, grid, table.Properties().GetTableLayout());
    table.Rows().AddInternal(std::make_unique<TdxTableRow>(&table, 0));
    TdxTableRow& row = *table.GetLastRow();
    row.Properties().CopyFrom(rtfRow->Properties().Properties());
    // The size is read again on each pass, since merging inside ConvertCell shortens FCells during
    // the loop.
    for (size_t i = 0; i < rtfRow->FCells.size(); ++i) ConvertCell(*rtfRow->FCells[i], row);
  }
}

void TdxRtfTableConverter::PrepareTableProperties(TdxRtfTable& ARtfTable) {
  TdxTableProperties& properties = ARtfTable.Properties().Properties();
  if (AllRowsFloatAlike(ARtfTable))
    properties.FloatingPosition().CopyFrom(ARtfTable.FRows.front()->Properties().FFloatingPosition);
  if (const auto alignment = CommonRowAlignment(ARtfTable)) properties.SetTableAlignment(*alignment);
  if (properties.PreferredWidth().GetType() == TUnit::Nil) SetWidth(properties.PreferredWidth(), TUnit::Auto, 0);
  // The half space is only a fallback: one explicit left or right margin is enough to leave both
  // margins alone.
  if (!properties.GetUseLeftMargin() && !properties.GetUseRightMargin() && ARtfTable.Properties().FUseHalfSpace) {
    const int32_t halfSpace = ARtfTable.Properties().FHalfSpace;
    SetWidth(properties.CellMargins().Left(), TUnit::ModelUnits, halfSpace);
    SetWidth(properties.CellMargins().Right(), TUnit::ModelUnits, halfSpace);
  }
  ARtfTable.FIndent = (*std::min_element(ARtfTable.FRows.begin(), ARtfTable.FRows.end(), [](auto* A, auto* B) {
                        return A->FLeft < B->FLeft;
                      }))->FLeft;
  // An explicit indent is kept, but FIndent above is needed in either case as the first grid
  // position.
  if (properties.TableIndent().GetType() == TUnit::ModelUnits) return;
  TdxTableCellProperties& firstCell = ARtfTable.FRows.front()->FCells.front()->Properties().Properties();
  const int32_t border = TdxTableBorderCalculator::GetActualWidth(firstCell.Borders().GetLeftBorder()) / 2;
  const TdxMarginUnitBase& ownMargin = firstCell.CellMargins().Left();
  const int32_t margin = ownMargin.GetType() == TUnit::ModelUnits ? ownMargin.GetValue()
                                                                   : ModelUnitsOrZero(properties.CellMargins().Left());
  // The first cell's own margin wins over the table's, which may just have come from the half
  // space. With a leftmost edge of -108, a border of 30 and a margin of 108, the indent is -108 +
  // max(15, 108) = 0.
  SetWidth(properties.TableIndent(), TUnit::ModelUnits, ARtfTable.FIndent + std::max(border, margin));
}

// Walks the cells from left to right and turns their right edges into spans. With the grid {0,
// 100, 200, 300} and cells ending at 100 and 300, the spans are 1 and 2 and no columns are left
// over.
void TdxRtfTableConverter::PrepareRow(TdxRtfTableRow& ARow, const TdxRtfTableGrid& AGrid,
                                      TzaDiveDizuTableLayoutType ALayout) {
  TdxTableRowProperties& properties = ARow.Properties().Properties();
  const int32_t count = AGrid.Count();
  // A miss is negative, so the maximum turns it into 0, no skipped columns.
  const int32_t gridBefore = std::max(0, AGrid.BinarySearchLeft(ARow.ActualLeft()));
  properties.SetGridBefore(gridBefore);
  if (properties.WidthBefore().GetValue() == 0 && gridBefore > 0)
    SetWidth(properties.WidthBefore(), TUnit::ModelUnits, 0);

  int32_t edge = AGrid[gridBefore];
  int32_t column = gridBefore;
  int32_t spans = 0;
  int32_t previousRight = 0;
  const std::vector<TdxRtfTableCell*>& cells = ARow.FCells;
  for (size_t i = 0; i < cells.size(); ++i) {
    TdxRtfTableCell& cell = *cells[i];
    edge = std::max(edge, cell.ActualRight());
    // Counts the following cells that end no further right than this one; each needs a column of
    // its own. With the grid {0, 100, 100, 200} and cells ending at 100, 100, 200, the first cell
    // finds last = 2, leaves one column to its neighbour and spans 1.
    int32_t covered = 0;
    for (size_t next = i + 1; next < cells.size() && cells[next]->ActualRight() <= edge; ++next) ++covered;
    const int32_t last = AGrid.BinarySearchRight(edge);
    const int32_t span = std::max(1, last - covered - column);
    TdxTableCellProperties& cellProperties = cell.Properties().Properties();
    cellProperties.SetColumnSpan(span);
    spans += span;
    TdxPreferredWidth& width = cellProperties.PreferredWidth();
    const TUnit type = width.GetType();
    if (type == TUnit::Nil || (type == TUnit::Auto && ALayout != TzaDiveDizuTableLayoutType::Autofit)) {
      // The width is the distance from the furthest right edge so far. It is computed in 64 bits
      // because the difference of two 32-bit edges can overflow, and a cell ending left of that
      // edge gets 0.
      const int64_t start = i == 0 ? ARow.FLeft : previousRight;
      SetWidth(width, TUnit::ModelUnits, static_cast<int32_t>(std::clamp<int64_t>(cell.FRight - start, 0, INT32_MAX)));
    }
    previousRight = std::max(previousRight, cell.FRight);
    column = std::max(last - covered, column);
  }
  // A grid of count positions has count - 1 columns. With 5 positions, 1 column before and spans
  // adding up to 2, 1 column remains after. The forced minimum span of 1 can push the sum past the
  // grid, hence the lower bound of 0.
  const int32_t gridAfter = std::max(0, count - spans - gridBefore - 1);
  properties.SetGridAfter(gridAfter);
  // A zero width after is only a placeholder: the grid's distance after the row's last
  // column, at least 1.
  if (properties.WidthAfter().GetValue() == 0 && gridAfter > 0)
    SetWidth(properties.WidthAfter(), TUnit::ModelUnits,
             std::max(1, AGrid[count - 1] - AGrid[count - gridAfter - 1]));
}

void TdxRtfTableConverter::ConvertCell(TdxRtfTableCell& ACell, TdxTableRow& ARow) {
  // Merging comes first, since it widens this cell's span, which is copied to the model cell
  // below. PrepareRow has already set the spans it adds up.
  if (ACell.Properties().FHorizontalMerging == TdxMergingState::Restart) MergeCells(ACell);
  ARow.Cells().AddInternal(std::make_unique<TdxTableCell>(&ARow));
  TdxTableCell& cell = *ARow.GetLastCell();
  TdxTableCellProperties& properties = cell.Properties();
  properties.BeginInit();
  properties.CopyFrom(ACell.Properties().Properties());
  properties.EndInit();
  // Merges in earlier cells may have deleted paragraphs, so the original indexes are translated
  // just before use.
  GetPieceTable().GetTableCellsManager().InitializeTableCell(cell, FRemovedParagraphs.Current(ACell.FStartParagraphIndex),
                                                             FRemovedParagraphs.Current(ACell.FEndParagraphIndex));
  FRtfCellMap[&ACell] = &cell;
}

void TdxRtfTableConverter::MergeCells(TdxRtfTableCell& ACell) {
  std::vector<TdxRtfTableCell*>& cells = ACell.FRow->FCells;
  TdxTableCellProperties& properties = ACell.Properties().Properties();
  // The index does not advance: RemoveCell closes the gap, so the next candidate moves into the
  // same place. A cell of span 1 followed by continuing cells of spans 1 and 2 ends with span 4.
  for (size_t next = static_cast<size_t>(ACell.FIndex) + 1;
       next < cells.size() && cells[next]->Properties().FHorizontalMerging == TdxMergingState::Continue;) {
    TdxRtfTableCell& merged = *cells[next];
    // Nested tables go before the content does; left in the queue, they would refer to deleted
    // paragraphs.
    DropNestedTables(merged);
    properties.SetColumnSpan(properties.GetColumnSpan() + merged.Properties().Properties().GetColumnSpan());
    RemoveCell(merged);
  }
}

void TdxRtfTableConverter::DropNestedTables(TdxRtfTableCell& ACell) {
  std::vector<TdxRtfTable*>* nested = FTableReader.NestedTables(&ACell);
  if (!nested) return;
  for (TdxRtfTable* table : *nested) {
    // Deeper levels are dropped first, so the whole subtree leaves the queue and not just the
    // tables directly in this cell.
    ForEachCell(*table, [&](TdxRtfTableCell& ACellInside) { DropNestedTables(ACellInside); });
    std::erase(FTablesQueue, table);
  }
  FTableReader.ForgetNestedTables(&ACell);
}

void TdxRtfTableConverter::RemoveCell(TdxRtfTableCell& ACell) {
  std::vector<TdxRtfTableCell*>& cells = ACell.FRow->FCells;
  // Only the pointer leaves the row, so ACell can still be read below. The cells after it are
  // renumbered because FIndex is used as a position in FCells.
  cells.erase(cells.begin() + ACell.FIndex);
  for (size_t i = static_cast<size_t>(ACell.FIndex); i < cells.size(); ++i) cells[i]->FIndex = static_cast<int32_t>(i);
  TdxPieceTable& pieceTable = GetPieceTable();
  const TdxParagraphBase& first = *pieceTable.Paragraphs()->GetItemBase(FRemovedParagraphs.Current(ACell.FStartParagraphIndex));
  const TdxParagraphBase& last = *pieceTable.Paragraphs()->GetItemBase(FRemovedParagraphs.Current(ACell.FEndParagraphIndex));
  // Both ends are included, hence the + 1: positions 10 to 14 are 5 long.
  pieceTable.DeleteContent(first.GetLogPosition(), last.GetEndLogPosition() - first.GetLogPosition() + 1, false);
  // Recorded only after the lookups above, which must see the state before this removal. The range
  // is given in original indexes, so paragraphs 3 to 4 count as 2 removed from 3.
  FRemovedParagraphs.Remove(ACell.FStartParagraphIndex, ACell.FEndParagraphIndex - ACell.FStartParagraphIndex + 1);
}
