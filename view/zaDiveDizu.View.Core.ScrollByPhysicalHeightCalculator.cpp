/*
 * Converts a downward or upward scroll distance in physical units into a logical height. The
 * shared algorithm in the base class first asks the direction's class whether the rows on screen
 * hold the distance. If not, it lays out rows of further pages until one crosses the target line,
 * then adds what the screen rows themselves contribute. Vertical coordinates count from the
 * viewport's top at 0, so the hidden part of the first row has negative ones. Nothing is stored
 * between calls: each one reads the view's current layout.
 */
#include "view/zaDiveDizu.View.Core.ScrollByPhysicalHeightCalculator.h"

#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

const TdxPageViewInfoRowCollection& PageRowsOf(const TzaDiveDizuView& AView) {
  return AView.PageViewInfoGenerator().ActiveGenerator().PageRows();
}

}  // namespace

// Page 0 in the first row also gives -1, so callers can test for a negative index alone.
int32_t CalculateFirstInvisiblePageIndexBackward(const TzaDiveDizuView& AView) {
  const TdxPageViewInfoRow* row = PageRowsOf(AView).First();
  if (!row || !row->First()) return -1;
  return row->First()->Index() - 1;
}

int32_t CalculateFirstInvisiblePageIndexForward(const TzaDiveDizuView& AView) {
  const TdxPageViewInfoRow* row = PageRowsOf(AView).Last();
  if (!row || !row->Last()) return -1;
  return row->Last()->Index() + 1;
}

// ---- TdxScrollByPhysicalHeightCalculator -------------------------------------------

int64_t TdxScrollByPhysicalHeightCalculator::CalculateScrollDelta(int32_t AOffset) {
  // The direction classes dereference the first screen row without a check, so the empty case has
  // to end here.
  if (AOffset < 1 || ScreenRows().IsEmpty()) return 0;
  if (std::optional<int64_t> delta = CalculateScrollDeltaForVisibleRows(AOffset)) return *delta;
  // What is passed on is no longer the whole distance but the part left after the screen rows.
  return CalculateScrollDeltaForInvisibleRows(CalculateInvisiblePhysicalVerticalOffset(AOffset));
}

int64_t TdxScrollByPhysicalHeightCalculator::CalculateScrollDeltaForInvisibleRows(int32_t ALineY) {
  const int32_t first = CalculateFirstInvisiblePageIndex();
  if (first < 0) return 0;
  TdxInvisiblePageRowsGenerator generator(View().GetPages(), View().PageViewInfoGenerator());
  generator.SetFirstPageIndex(first);
  generator.SetFirstInvalidPageIndex(CalculateFirstInvalidPageIndex());
  TdxPageViewInfoRowCollection rows;
  // Rows come one at a time and the loop stops at the first that crosses the line, so a short
  // scroll does not lay out the whole document.
  while (TdxReference<TdxPageViewInfoRow> row = generator.GenerateNextRow()) {
    rows.Add(row.Get());
    if (row->IntersectsWithHorizontalLine(ALineY))
      return CalculateRowsTotalVisibleHeight(rows, rows.GetCount() - 1, ALineY) + CalculateVisibleRowsScrollDelta();
  }
  // The pages ran out before the line was reached, so the direction's limit applies.
  return GetDefaultScrollDeltaForInvisibleRows();
}

// Row 0 counts from the viewport's top: above it lies what is already scrolled past. The
// generated rows start there anyway.
int64_t TdxScrollByPhysicalHeightCalculator::CalculateRowsTotalVisibleHeight(const TdxPageViewInfoRowCollection& ARows,
                                                                             int32_t AIndex, int32_t ALineY) const {
  const TdxPageViewInfoGenerator& layout = View().PageViewInfoGenerator();
  int64_t result = 0;
  // With AIndex 0 the last line alone measures row 0; adding it here too would count it twice.
  // With AIndex 2, row 0 counts below 0, row 1 in full and row 2 down to ALineY.
  if (AIndex > 0) {
    result += layout.CalculatePagesTotalLogicalHeightBelow(*ARows.GetItem(0), 0);
    for (int32_t i = 1; i < AIndex; ++i) result += layout.CalculatePagesTotalLogicalHeight(*ARows.GetItem(i));
  }
  return result + CalculateVisibleHeight(*ARows.GetItem(AIndex), 0, ALineY);
}

int64_t TdxScrollByPhysicalHeightCalculator::CalculateVisibleHeight(const TdxPageViewInfoRow& ARow, int32_t ATop,
                                                                    int32_t AHeight) const {
  const TdxPageViewInfoGenerator& layout = View().PageViewInfoGenerator();
  const TdxRect& viewPort = layout.ViewPortBounds();
  // AHeight is a height, not a bottom edge: ATop -50 and AHeight 50 give the band from -50 to 0.
  return layout.CalculatePagesTotalVisibleLogicalHeight(ARow, TdxRect{viewPort.Left, ATop, viewPort.Right, ATop + AHeight});
}

const TdxPageViewInfoRowCollection& TdxScrollByPhysicalHeightCalculator::ScreenRows() const {
  return PageRowsOf(View());
}

// ---- up ----------------------------------------------------------------------------

std::optional<int64_t> TdxScrollUpByPhysicalHeightCalculator::CalculateScrollDeltaForVisibleRows(int32_t AOffset) {
  const TdxPageViewInfoRow& row = *ScreenRows().First();
  // With the row's top at -120, an offset of 50 puts the line at -50, and the band from -50 to 0
  // is measured. The second test takes an offset of exactly 120, whatever the intersection test
  // says about a line on the row's edge.
  if (row.IntersectsWithHorizontalLine(-AOffset) || AOffset + row.Bounds().Top == 0)
    return CalculateVisibleHeight(row, -AOffset, AOffset);
  // No page precedes page 0, so a longer distance is cut to what is hidden above the viewport's
  // top.
  if (row.First() && row.First()->Index() == 0)
    return View().PageViewInfoGenerator().CalculatePagesTotalLogicalHeightAbove(row, 0);
  return std::nullopt;
}

int32_t TdxScrollUpByPhysicalHeightCalculator::CalculateFirstInvisiblePageIndex() {
  return CalculateFirstInvisiblePageIndexBackward(View());
}

int32_t TdxScrollUpByPhysicalHeightCalculator::CalculateInvisiblePhysicalVerticalOffset(int32_t AOffset) {
  // The top is negative or 0 for a row cut by the viewport, so adding it subtracts the hidden
  // part: offset 300 and top -120 leave 180 to find in the rows above.
  return AOffset + ScreenRows().First()->Bounds().Top;
}

int64_t TdxScrollUpByPhysicalHeightCalculator::CalculateVisibleRowsScrollDelta() {
  const TdxPageViewInfoRow& row = *ScreenRows().First();
  // The band from the row's top to 0 is the hidden part, the same 120 units that the invisible
  // offset left out.
  return CalculateVisibleHeight(row, row.Bounds().Top, -row.Bounds().Top);
}

int64_t TdxScrollUpByPhysicalHeightCalculator::GetDefaultScrollDeltaForInvisibleRows() {
  // Scrolling up by the entire invisible height leads to the start of the document.
  return View().PageViewInfoGenerator().GetTopInvisibleHeight();
}

// ---- down --------------------------------------------------------------------------

int32_t TdxScrollDownByPhysicalHeightCalculator::LookupIntersectingRowIndex(int32_t ALineY) const {
  const TdxPageViewInfoRowCollection& rows = ScreenRows();
  for (int32_t i = 0; i < rows.GetCount(); ++i)
    if (rows.GetItem(i)->IntersectsWithHorizontalLine(ALineY)) return i;
  return -1;
}

std::optional<int64_t> TdxScrollDownByPhysicalHeightCalculator::CalculateScrollDeltaForVisibleRows(int32_t AOffset) {
  // The viewport's top is 0, so the offset serves directly as the line's coordinate.
  const int32_t index = LookupIntersectingRowIndex(AOffset);
  if (index < 0) return std::nullopt;
  return CalculateRowsTotalVisibleHeight(ScreenRows(), index, AOffset);
}

int32_t TdxScrollDownByPhysicalHeightCalculator::CalculateFirstInvisiblePageIndex() {
  return CalculateFirstInvisiblePageIndexForward(View());
}

int32_t TdxScrollDownByPhysicalHeightCalculator::CalculateFirstInvalidPageIndex() { return View().GetPages().GetCount(); }

int32_t TdxScrollDownByPhysicalHeightCalculator::CalculateInvisiblePhysicalVerticalOffset(int32_t AOffset) {
  const TdxPageViewInfoRowCollection& rows = ScreenRows();
  // Row 0 counts by its bottom because the part above 0 is already scrolled past. With a bottom of
  // 300 and a second row 500 high, the extent is 800, and an offset of 1000 leaves 200.
  int64_t extent = rows.GetItem(0)->Bounds().Bottom;
  for (int32_t i = 1; i < rows.GetCount(); ++i) extent += rows.GetItem(i)->Bounds().Height();
  return static_cast<int32_t>(AOffset - extent);
}

int64_t TdxScrollDownByPhysicalHeightCalculator::CalculateVisibleRowsScrollDelta() {
  const TdxPageViewInfoRowCollection& rows = ScreenRows();
  const TdxPageViewInfoGenerator& layout = View().PageViewInfoGenerator();
  // Must cover the same stretch as the physical extent above, in logical units: row 0 below the
  // viewport's top, then the other rows in full.
  int64_t result = layout.CalculatePagesTotalLogicalHeightBelow(*rows.GetItem(0), 0);
  for (int32_t i = 1; i < rows.GetCount(); ++i) result += layout.CalculatePagesTotalLogicalHeight(*rows.GetItem(i));
  return result;
}

int64_t TdxScrollDownByPhysicalHeightCalculator::GetDefaultScrollDeltaForInvisibleRows() {
  const TdxPageViewInfoRowCollection& rows = ScreenRows();
  if (rows.IsEmpty()) return 0;
  // No further page holds the line, so the scroll ends at the bottom of the last row on screen.
  return CalculateRowsTotalVisibleHeight(rows, rows.GetCount() - 1, rows.Last()->Bounds().Bottom);
}
