/*
 * Finds the interval boundaries that fall into a formatted row and turns each into a start or end
 * box at the right horizontal position. A forward-only iterator is kept per piece table: the
 * current one in FBookmarkIterator, those of interrupted stories in the cache. SetPieceTable has
 * to be called before rows of another story, and Calculate must get a story's rows in document
 * order, because a boundary once passed does not come back until Reset. The derived class reuses
 * this walk and changes only its source, its target collection, its colour and its condition.
 */
#include "layout/zaDiveDizu.LayoutEngine.BookmarkBoxCalculator.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// ---- TdxBookmarkBoxCalculator ----

void TdxBookmarkBoxCalculator::SetPieceTable(TdxPieceTable* APieceTable) {
  // Returning here keeps the current walk; going on would look for it in the cache needlessly.
  if (APieceTable == FPieceTable) return;
  // A finished walk is dropped; an unfinished one waits for its story's next row.
  if (FBookmarkIterator && !FBookmarkIterator->IsDone())
    FBookmarkIteratorCache[FPieceTable] = std::move(FBookmarkIterator);
  else
    FBookmarkIteratorCache.erase(FPieceTable);
  FBookmarkIterator.reset();
  FPieceTable = APieceTable;
  const auto cached = FBookmarkIteratorCache.find(APieceTable);
  if (cached == FBookmarkIteratorCache.end()) return;
  // The walk is moved out and its entry erased, so the current story has no entry of its own in
  // the cache.
  FBookmarkIterator = std::move(cached->second);
  FBookmarkIteratorCache.erase(cached);
}

// The iterators cannot go back, so laying out earlier rows again needs new ones. The next
// Calculate creates one on demand.
void TdxBookmarkBoxCalculator::Reset() {
  FBookmarkIterator.reset();
  FBookmarkIteratorCache.clear();
}

void TdxBookmarkBoxCalculator::Calculate(TdxRow& ARow) {
  if (!ShouldCalculate() || ARow.Boxes().GetCount() == 0) return;
  if (!FBookmarkIterator) FBookmarkIterator = CreateBookmarkBoundaryIterator();
  TdxBookmarkBoxCollection boxes = CalculateBoxes(ARow);
  if (boxes.empty()) return;
  ClearBookmarkBoxCollection(ARow);
  TdxBookmarkBoxCollection& target = GetBookmarkBoxCollection(ARow);
  for (auto& box : boxes) target.push_back(std::move(box));
}

bool TdxBookmarkBoxCalculator::ShouldCalculate() const {
  return FPieceTable->GetDocumentModel()->BookmarkOptions().Visibility() == TzaDiveDizuBookmarkVisibility::Visible ||
         FExportToPdf;
}

std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> TdxBookmarkBoxCalculator::CreateBookmarkBoundaryIterator()
    const {
  // The export flag is handed over at creation, so changing it does not affect a walk already
  // under way.
  return std::make_unique<TdxVisitableDocumentIntervalBoundaryIterator>(FPieceTable, FExportToPdf);
}

TdxAlphaColor TdxBookmarkBoxCalculator::GetBoxColor() const {
  return FPieceTable->GetDocumentModel()->BookmarkOptions().Color();
}

const TdxBox* TdxBookmarkBoxCalculator::FindBox(const TdxRow& ARow, const TdxFormatterPosition& APosition) const {
  const TdxBoxCollection& boxes = ARow.Boxes();
  bool found = false;
  const int32_t index = BinarySearchBoxes(boxes, TdxBoxAndFormatterPositionComparable(APosition), &found);
  if (found) return boxes.GetItem(index);
  // The position lies behind all boxes of the row, and the caller leaves the boundary for a later
  // row.
  if (index >= boxes.GetCount()) return nullptr;
  // Just after a box of the same run (a gap follows it): drawn at that box's end.
  if (index > 0 && boxes.GetItem(index - 1)->GetEndPos().RunIndex() == APosition.RunIndex())
    return boxes.GetItem(index - 1);
  // Here the position comes before this box, so the boundary is drawn at the box's left edge.
  return boxes.GetItem(index);
}

TdxBookmarkBoxCollection TdxBookmarkBoxCalculator::CalculateBoxes(const TdxRow& ARow) {
  TdxBookmarkBoxCollection result;
  const TdxFormatterPosition first = ARow.GetFirstFormatterPosition();
  const TdxFormatterPosition last = ARow.GetLastFormatterPosition();
  // For a row covering offsets 10..19 of a run, with boundaries at 5, 12 and 25, the first is
  // skipped, the second gets a box and the third ends the loop. Both breaks skip MoveNext, so the
  // boundary that stopped the walk is the first one examined for the next row.
  for (; !FBookmarkIterator->IsDone(); FBookmarkIterator->MoveNext()) {
    const TdxVisitableDocumentIntervalBoundary& boundary = *FBookmarkIterator->InternalGetCurrent();
    const TdxFormatterPosition position = TdxPositionConverter::ToFormatterPosition(boundary.GetPosition());
    if (last < position) break;
    if (position < first) continue;
    const TdxBox* box = FindBox(ARow, position);
    if (!box) break;
    const int32_t x = CalculateHorizontalPosition(*box, position);
    if (boundary.GetOrder() == TdxBookmarkBoundaryOrder::Start)
      result.push_back(std::make_unique<TdxBookmarkStartBox>(boundary.Interval(), x, GetBoxColor()));
    else
      result.push_back(std::make_unique<TdxBookmarkEndBox>(boundary.Interval(), x, GetBoxColor()));
  }
  return result;
}

int32_t TdxBookmarkBoxCalculator::CalculateHorizontalPosition(const TdxBox& ABox,
                                                              const TdxFormatterPosition& APosition) const {
  const TdxRect& bounds = ABox.Bounds();
  // The two early answers cover the box's edges without measuring. They also guarantee that at
  // least one character is left to measure below.
  if (APosition.RunIndex() != ABox.GetStartPos().RunIndex() || APosition.Offset() <= ABox.GetStartPos().Offset())
    return bounds.Left;
  if (APosition.RunIndex() == ABox.GetEndPos().RunIndex() && APosition.Offset() == ABox.GetEndPos().Offset() + 1)
    return bounds.Right;
  TdxBoxMeasurer& measurer = FMeasurerProvider.GetMeasurer();
  const TdxMeasurerPieceTableScope scope(measurer, FPieceTable);
  // Measures the box's text up to the character before the boundary, end included. For a box
  // starting at offset 10 and a boundary at 14, that is 10..13, and its width is added to the left
  // edge.
  TdxBoxInfo info(ABox.GetStartPos(), TdxFormatterPosition(APosition.RunIndex(), APosition.Offset() - 1, 0));
  measurer.MeasureText(info);
  return bounds.Left + info.Size().cx;
}

// ---- TdxRangePermissionBoxCalculator ----

bool TdxRangePermissionBoxCalculator::ShouldCalculate() const {
  // Unlike the bookmark test, this accepts every setting except Hidden and ignores the PDF flag.
  return PieceTable()->GetDocumentModel()->RangePermissionOptions().Visibility() !=
         TzaDiveDizuRangePermissionVisibility::Hidden;
}

std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator>
TdxRangePermissionBoxCalculator::CreateBookmarkBoundaryIterator() const {
  return std::make_unique<TdxRangePermissionBoundaryIterator>(PieceTable(), true);
}

TdxAlphaColor TdxRangePermissionBoxCalculator::GetBoxColor() const {
  const TdxRangePermissionOptions& options = PieceTable()->GetDocumentModel()->RangePermissionOptions();
  return PieceTable()->GetDocumentModel()->GetIsDocumentProtectionEnabled() ? options.HighlightBracketsColor() : options.BracketsColor();
}
