/*
 * Cuts the line between two neighbouring rows into column segments and settles which border each
 * segment shows. A cell iterator per row tracks the current cell and its inclusive column range.
 * The border iterator advances both in step, ending a segment wherever a cell of either row begins
 * or ends. The calculator collects the segments, giving vertically merged ones no border and
 * letting the two cells' borders compete elsewhere. Iterators only move forward, and a request to
 * go back throws.
 */
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"

#include <algorithm>

// ---- row cell iterators ----

TdxTableCell* TdxTableCellIterator::GetCurrentCell() const {
  const int32_t count = FRow->Cells().Count();
  return FCurrentCellIndex >= 0 && FCurrentCellIndex < count ? FRow->Cells().GetItem(FCurrentCellIndex) : nullptr;
}

// With FGridBefore 1 and column spans 2 and 3, the cells cover columns 1 to 2 and 3 to 5. False
// comes back only if the row had already ended before the call.
bool TdxTableCellIterator::MoveNextCell() {
  if (GetEndOfRow()) return false;
  ++FCurrentCellIndex;
  // Continues from the previous end and not from its start, which SetStartColumnIndex may have
  // moved into the middle of the cell.
  FCurrentStartColumnIndex =
      FCurrentCellIndex == 0 ? FRow->LayoutProperties().FGridBefore : FCurrentEndColumnIndex + 1;
  TdxTableCell* cell = GetCurrentCell();
  FCurrentEndColumnIndex = cell ? FCurrentStartColumnIndex + cell->LayoutProperties().FColumnSpan - 1
                                : FCurrentStartColumnIndex;
  return true;
}

// Skips cells that end before AColumnIndex and trims the one that contains it: on a cell covering
// 0 to 3, index 2 leaves the same cell with 2 to 3, while index 4 moves to the next cell.
void TdxTableCellIterator::SetStartColumnIndex(int32_t AColumnIndex) {
  if (AColumnIndex < FCurrentStartColumnIndex) TzaDiveDizuExceptions::ThrowInternalException();
  while (FCurrentEndColumnIndex < AColumnIndex && !GetEndOfRow()) MoveNextCell();
  FCurrentStartColumnIndex = AColumnIndex;
}

// A missing row has no columns to report. MoveNext asks for columns only where GetEndOfRow is
// false.
int32_t TdxTableCellEmptyIterator::GetCurrentStartColumnIndex() const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

int32_t TdxTableCellEmptyIterator::GetCurrentEndColumnIndex() const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxTableCellEmptyIterator::SetStartColumnIndex(int32_t) { TzaDiveDizuExceptions::ThrowInternalException(); }

// ---- border iterator ----

std::unique_ptr<TdxTableCellIteratorBase> TdxTableCellBorderIterator::CreateIterator(TdxTableRow* ARow) {
  std::unique_ptr<TdxTableCellIteratorBase> result;
  if (ARow)
    result = std::make_unique<TdxTableCellIterator>(*ARow);
  else
    result = std::make_unique<TdxTableCellEmptyIterator>();
  // Steps onto the first cell, since MoveNext reads the current cell before it advances anything.
  result->MoveNextCell();
  return result;
}

TdxTableCellBorderIterator::TdxTableCellBorderIterator(TdxTableRow* AAboveRow, TdxTableRow* ABelowRow) {
  if (!AAboveRow && !ABelowRow) TzaDiveDizuExceptions::ThrowInternalException();
  FAboveRowIterator = CreateIterator(AAboveRow);
  FBelowRowIterator = CreateIterator(ABelowRow);
}

// AMoved must hold only iterators whose cell takes part in the segment. A row whose next cell
// starts further right would be asked to go back, and SetStartColumnIndex would throw.
void TdxTableCellBorderIterator::TakeSegment(int32_t AStart, int32_t AEnd,
                                             std::initializer_list<TdxTableCellIteratorBase*> AMoved) {
  FCurrentStartColumnIndex = AStart;
  FCurrentEndColumnIndex = AEnd;
  for (TdxTableCellIteratorBase* iterator : AMoved) iterator->SetStartColumnIndex(AEnd + 1);
}

// Cells covering 0-1 and 2-3 above, and 0-2 and 3 below, give the segments 0-1, 2 and 3.
bool TdxTableCellBorderIterator::MoveNext() {
  TdxTableCellIteratorBase& above = *FAboveRowIterator;
  TdxTableCellIteratorBase& below = *FBelowRowIterator;
  if (above.GetEndOfRow() && below.GetEndOfRow()) return false;
  // The cells are remembered before TakeSegment moves the iterators on, so they still describe the
  // segment just taken.
  FCurrentCellAbove = above.GetEndOfRow() ? nullptr : above.GetCurrentCell();
  FCurrentCellBelow = below.GetEndOfRow() ? nullptr : below.GetCurrentCell();
  if (above.GetEndOfRow()) {
    TakeSegment(below.GetCurrentStartColumnIndex(), below.GetCurrentEndColumnIndex(), {&below});
    return true;
  }
  if (below.GetEndOfRow()) {
    TakeSegment(above.GetCurrentStartColumnIndex(), above.GetCurrentEndColumnIndex(), {&above});
    return true;
  }
  const int32_t a = above.GetCurrentStartColumnIndex();
  const int32_t b = below.GetCurrentStartColumnIndex();
  // Only the row above has a cell here, so the segment stops before the lower cell starts: 0 to 3
  // above and a start at 2 below give 0 to 1 first, then both rows go on from 2.
  if (a < b) {
    FCurrentCellBelow = nullptr;
    TakeSegment(a, std::min(b - 1, above.GetCurrentEndColumnIndex()), {&above});
  } else if (b < a) {
    FCurrentCellAbove = nullptr;
    TakeSegment(b, std::min(a - 1, below.GetCurrentEndColumnIndex()), {&below});
  } else {
    TakeSegment(a, std::min(above.GetCurrentEndColumnIndex(), below.GetCurrentEndColumnIndex()), {&above, &below});
  }
  return true;
}

// A Restart below begins a new merge, so the line above it is kept.
bool TdxTableCellBorderIterator::IsVerticallyMerged() const {
  if (!FCurrentCellAbove || !FCurrentCellBelow) return false;
  const TdxMergingState above = FCurrentCellAbove->GetVerticalMerging();
  return (above == TdxMergingState::Restart || above == TdxMergingState::Continue) &&
         FCurrentCellBelow->GetVerticalMerging() == TdxMergingState::Continue;
}

TdxHorizontalCellBordersInfo TdxTableCellBorderIterator::CurrentInfo(const TdxBorderInfo* ABorder) const {
  // The end column is inclusive, hence the + 1: columns 2 to 4 span 3.
  return {FCurrentCellAbove, FCurrentCellBelow, ABorder, FCurrentEndColumnIndex - FCurrentStartColumnIndex + 1,
          FCurrentStartColumnIndex};
}

std::optional<TdxHorizontalCellBordersInfo> TdxTableCellBorderIterator::GetCurrentAboveInfo() const {
  if (!FCurrentCellAbove) return std::nullopt;
  return CurrentInfo(&FCurrentCellAbove->GetActualBottomCellBorder());
}

std::optional<TdxHorizontalCellBordersInfo> TdxTableCellBorderIterator::GetCurrentBelowInfo() const {
  if (!FCurrentCellBelow) return std::nullopt;
  return CurrentInfo(&FCurrentCellBelow->GetActualTopCellBorder());
}

// Keeps both cells and the span but carries a null border, so the merged stretch still has its
// entry in the list.
TdxHorizontalCellBordersInfo TdxTableCellBorderIterator::GetCurrentMergedInfo() const { return CurrentInfo(nullptr); }

// ---- horizontal border calculator ----

TdxHorizontalCellBordersInfoList TdxTableCellHorizontalBorderCalculator::GetAnchorBorders(
    int32_t ARowSeparatorIndex) const {
  // Separator i lies above row i. With three rows, 0 has no row above and 3 has none below. A
  // table without rows leaves both null, and the iterator's constructor throws.
  TdxTableRowCollection& rows = FTable->Rows();
  TdxTableRow* above = ARowSeparatorIndex > 0 ? rows.GetItem(ARowSeparatorIndex - 1) : nullptr;
  TdxTableRow* below = ARowSeparatorIndex < rows.Count() ? rows.GetItem(ARowSeparatorIndex) : nullptr;
  TdxHorizontalCellBordersInfoList result;
  TdxTableCellBorderIterator iterator(above, below);
  while (iterator.MoveNext()) {
    if (iterator.IsVerticallyMerged())
      result.push_back(iterator.GetCurrentMergedInfo());
    else if (auto resolved = ResolveBorder(*FTable, iterator.GetCurrentAboveInfo(), iterator.GetCurrentBelowInfo()))
      result.push_back(*resolved);
  }
  return result;
}

std::optional<TdxHorizontalCellBordersInfo> TdxTableCellHorizontalBorderCalculator::ResolveBorder(
    const TdxTable& ATable, const std::optional<TdxHorizontalCellBordersInfo>& AAboveInfo,
    const std::optional<TdxHorizontalCellBordersInfo>& ABelowInfo) {
  if (!AAboveInfo) return ABelowInfo;
  if (!ABelowInfo) return AAboveInfo;
  // The winner is recognised by its address, so the whole info of its side is returned, cells and
  // span included. If both sides share one border object, the upper info is taken.
  const TdxBorderInfo* winner =
      TdxTableBorderCalculator().GetVerticalBorderSource(ATable, AAboveInfo->FBorder, ABelowInfo->FBorder);
  return winner == AAboveInfo->FBorder ? AAboveInfo : ABelowInfo;
}
