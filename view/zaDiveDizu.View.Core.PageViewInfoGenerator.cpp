/*
 * Measures pages for a scrolling view, finds rows and pages under a point, and converts a scroll
 * position between two strategies. Logical sizes are unscaled and include the page gap; physical
 * sizes are those multiplied by the scale factor, and page bounds are compared with the viewport
 * in physical units. The layout manager supplies this arithmetic, and the generator built on it
 * passes pages to whichever strategy object is active, after Reset has read bounds and scale from
 * the owner. Cached sums of page heights let the generator start near the viewport and stop soon
 * after it. A separate walker runs a clone of the layout manager with a very tall viewport and
 * hands out rows one at a time.
 */
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// 0.2 inch between pages until the view sets its own gaps.
constexpr int32_t DefaultPageGapInDocuments = 60;
// Half the integer range: bands this tall reach past every page.
constexpr int32_t HugeExtent = 1 << 30;

// Double precision is exact for a 32-bit length times a float scale, and far cheaper
// than the extended type on the per-page path.
int32_t Saturate(double AValue) {
  // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
  // must be caught before the cast.
  if (std::isnan(AValue)) return 0;
  // The clamp has to come before the cast, because converting a double outside the int32_t range
  // is undefined.
  return static_cast<int32_t>(std::clamp<double>(AValue, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

// The length of [AStart1, AEnd1) within [AStart2, AEnd2), 0 when apart.
int64_t Overlap(int64_t AStart1, int64_t AEnd1, int64_t AStart2, int64_t AEnd2) {
  // Intervals that lie apart give a negative difference, which becomes 0: [0, 10) and [20, 30)
  // give 10 - 20 = -10. The 64-bit parameters keep differences of 32-bit edges from overflowing.
  return std::max<int64_t>(0, std::min(AEnd1, AEnd2) - std::max(AStart1, AStart2));
}

// The share of the bounds' height inside the band of the viewport's rows (x from 0
// over the largest width).
double VisibleHeightFactor(const TdxRect& ABounds, const TdxRect& AViewPort) {
  // Guards the division below. A page from 0 to 1000 against viewport rows 250 to 750 overlaps by
  // 500 and gives 0.5.
  if (ABounds.Height() <= 0) return 0;
  // The width is a yes-or-no test: a page lying wholly at negative x counts as not visible, while
  // the viewport's own columns play no part in the height share.
  const int64_t width = Overlap(ABounds.Left, ABounds.Right, 0, std::numeric_limits<int32_t>::max());
  const int64_t height = Overlap(ABounds.Top, ABounds.Bottom, AViewPort.Top, AViewPort.Bottom);
  return width > 0 ? static_cast<double>(height) / ABounds.Height() : 0;
}

// The share of the bounds' width inside the band of the viewport's columns (y from 0
// over the largest height).
double VisibleWidthFactor(const TdxRect& ABounds, const TdxRect& AViewPort) {
  if (ABounds.Width() <= 0) return 0;
  const int64_t height = Overlap(ABounds.Top, ABounds.Bottom, 0, std::numeric_limits<int32_t>::max());
  const int64_t width = Overlap(ABounds.Left, ABounds.Right, AViewPort.Left, AViewPort.Right);
  return height > 0 ? static_cast<double>(width) / ABounds.Width() : 0;
}

TdxRect OffsetRect(const TdxRect& ARect, int32_t ADeltaY) {
  return {ARect.Left, ARect.Top + ADeltaY, ARect.Right, ARect.Bottom + ADeltaY};
}

// The hit lookup over items ordered by an edge: the first item whose far edge lies past
// the coordinate is a hit when the coordinate is at or past its near edge; otherwise a
// strict search finds nothing and a loose one the nearest item.
template <class TList, class TNear, class TFar>
auto LookupAtCoordinate(const TList& AList, int32_t ACoordinate, bool AStrictSearch, TNear ANear, TFar AFar)
    -> decltype(AList.GetItem(0)) {
  const int32_t count = AList.GetCount();
  if (count == 0) return nullptr;
  // Items before low have a far edge at or before the coordinate, and items from high on have one
  // past it, so the far edges must ascend. For pages [0, 100) and [100, 250), coordinate 100 ends
  // with low = 1: a shared edge belongs to the later item.
  int32_t low = 0;
  int32_t high = count;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (AFar(*AList.GetItem(middle)) > ACoordinate)
      high = middle;
    else
      low = middle + 1;
  }
  if (low < count && ACoordinate >= ANear(*AList.GetItem(low))) return AList.GetItem(low);
  if (AStrictSearch) return nullptr;
  // A coordinate before the first item, or in a gap between two items, goes to the item that
  // follows it.
  if (low < count) return AList.GetItem(low);
  return ACoordinate < ANear(*AList.First()) ? AList.First() : AList.Last();
}

}  // namespace

// ---- rows -------------------------------------------------------------------------

TdxPageViewInfo* TdxPageViewInfoRow::GetPageAtPoint(const TdxPoint& APoint, bool AStrictSearch) const {
  // Only X takes part, so a point above or below the row still finds a page; callers pick the row
  // by Y with GetRowAtPoint.
  return LookupAtCoordinate(
      FList, APoint.X, AStrictSearch, [](const TdxPageViewInfo& AItem) { return AItem.Bounds().Left; },
      [](const TdxPageViewInfo& AItem) { return AItem.Bounds().Right; });
}

TdxPageViewInfoRow* TdxPageViewInfoRowCollection::GetRowAtPoint(const TdxPoint& APoint, bool AStrictSearch) const {
  return LookupAtCoordinate(
      *this, APoint.Y, AStrictSearch, [](const TdxPageViewInfoRow& AItem) { return AItem.Bounds().Top; },
      [](const TdxPageViewInfoRow& AItem) { return AItem.Bounds().Bottom; });
}

// ---- TdxPageGeneratorLayoutManager ------------------------------------------------

TdxPageGeneratorLayoutManager::TdxPageGeneratorLayoutManager(const TdxDocumentLayoutUnitConverter& AUnitConverter)
    : FHorizontalPageGap(AUnitConverter.DocumentsToLayoutUnits(DefaultPageGapInDocuments)),
      FVerticalPageGap(AUnitConverter.DocumentsToLayoutUnits(DefaultPageGapInDocuments)) {}

int32_t TdxPageGeneratorLayoutManager::ScaleCeil(int64_t AValue) const {
  // Rounding up keeps a scaled page from losing a fraction of a unit: 1001 at scale 0.5 is 500.5
  // and becomes 501.
  return Saturate(std::ceil(static_cast<double>(AValue) * FScaleFactor));
}

int32_t TdxPageGeneratorLayoutManager::ScaleFloor(int64_t AValue) const {
  return Saturate(std::floor(static_cast<double>(AValue) * FScaleFactor));
}

int32_t TdxPageGeneratorLayoutManager::ScaleRound(int64_t AValue) const {
  // nearbyint follows the current rounding mode, which by default sends halves to the even
  // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return Saturate(std::nearbyint(static_cast<double>(AValue) * FScaleFactor));
}

// CreateEmptyClone supplies the object, and this copies the state that the measurements here
// depend on: scale, viewport and both gaps. A new field that affects page sizes has to be copied
// here too, or rows built through a clone will differ from those of the source.
std::unique_ptr<TdxPageGeneratorLayoutManager> TdxPageGeneratorLayoutManager::Clone() const {
  std::unique_ptr<TdxPageGeneratorLayoutManager> result = CreateEmptyClone();
  result->FScaleFactor = FScaleFactor;
  result->FViewPortBounds = FViewPortBounds;
  result->SetHorizontalPageGap(GetHorizontalPageGap());
  result->SetVerticalPageGap(GetVerticalPageGap());
  return result;
}

TdxRect TdxPageGeneratorLayoutManager::CreateInitialPageViewInfoRowBounds(int32_t ATop) const {
  // A new row has no size yet and sits at the middle of the viewport, at x 400 for a width of 800.
  // AlignPages replaces the left edge and width once the row has pages.
  return TdxRect::CreateSize(FViewPortBounds.Width() / 2, ATop, 0, 0);
}

int32_t TdxPageGeneratorLayoutManager::CalculateFirstPageLeftOffset(int32_t ARowWidth) const {
  // Negative when the row is wider than the viewport: 800 and 600 give 100, but 800 and 1000 give
  // -100, which AlignPages raises to 0 so that the row's left side stays reachable.
  return (FViewPortBounds.Width() - ARowWidth) / 2;
}

// Centres the row in the viewport and each page in the height of the row. Pages are set edge to
// edge, since the gap is already part of each page's bounds. The row's top and height must be
// final before the call, because they are read here and kept.
void TdxPageGeneratorLayoutManager::AlignPages(TdxPageViewInfoRow& ARow) const {
  if (ARow.GetCount() == 0) return;
  const TdxRect& rowBounds = ARow.Bounds();
  // Taken from the outer edges, so the pages must already lie side by side without holes;
  // otherwise the width would not match the sum of page widths used to advance x.
  const int32_t width = ARow.Last()->Bounds().Right - ARow.First()->Bounds().Left;
  const int32_t left = std::max(0, CalculateFirstPageLeftOffset(width));
  int32_t x = left;
  for (int32_t i = 0; i < ARow.GetCount(); ++i) {
    TdxPageViewInfo& pageViewInfo = *ARow.GetItem(i);
    const TdxRect& bounds = pageViewInfo.Bounds();
    // In a row with top 0 and height 1000, a page 600 high gets top 200.
    const int32_t top = rowBounds.Top + (rowBounds.Height() - bounds.Height()) / 2;
    pageViewInfo.SetBounds(TdxRect::CreateSize(x, top, bounds.Width(), bounds.Height()));
    x += bounds.Width();
    // Client bounds are derived from the bounds, so they must be refreshed after each SetBounds.
    UpdatePageClientBounds(pageViewInfo);
  }
  ARow.SetBounds(TdxRect::CreateSize(left, rowBounds.Top, width, rowBounds.Height()));
}

// First half of a unit change: values go to twips here and from twips to the new layout units in
// OnLayoutUnitChanged. The two calls must come as a pair and in this order. Between them the gaps
// hold twips, so pages must not be measured then.
void TdxPageGeneratorLayoutManager::OnLayoutUnitChanging(const TdxDocumentLayoutUnitConverter& AConverter) {
  SetHorizontalPageGap(AConverter.LayoutUnitsToTwips(GetHorizontalPageGap()));
  SetVerticalPageGap(AConverter.LayoutUnitsToTwips(GetVerticalPageGap()));
}

void TdxPageGeneratorLayoutManager::OnLayoutUnitChanged(const TdxDocumentLayoutUnitConverter& AConverter) {
  SetHorizontalPageGap(AConverter.TwipsToLayoutUnits(GetHorizontalPageGap()));
  SetVerticalPageGap(AConverter.TwipsToLayoutUnits(GetVerticalPageGap()));
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageVisibleLogicalWidth(const TdxPageViewInfo& APageViewInfo) const {
  return CalculatePageVisibleLogicalWidth(APageViewInfo, FViewPortBounds);
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageVisibleLogicalWidth(const TdxPageViewInfo& APageViewInfo,
                                                                        const TdxRect& AViewPort) const {
  // The share comes from physical bounds but is applied to the logical width, so the result does
  // not carry the scale: a page with logical width 1000 and half its columns in view yields 500 at
  // each zoom.
  const double factor = VisibleWidthFactor(APageViewInfo.Bounds(), AViewPort);
  return factor > 0 ? TdxRounding::Round(factor * CalculatePageLogicalWidth(*APageViewInfo.Page())) : 0;
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageLogicalWidth(const TdxPage& APage) const {
  return GetHorizontalPageGap() + APage.Bounds().Width();
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageLogicalTotalWidth(const TdxPage& APage) const {
  return CalculatePageLogicalWidth(APage);
}

bool TdxPageGeneratorLayoutManager::CanFitPageToPageRow(const TdxPage& APage, const TdxPageViewInfoRow& ARow) const {
  // The row's width and the page's width are both physical and include the gaps. An exact fit is
  // accepted: in a viewport of 1000, a row of 600 takes a page of 400 but not one of 401.
  return FViewPortBounds.Width() >= ARow.Bounds().Width() + CalculatePagePhysicalWidth(APage);
}

// Takes the gap off the page's bounds, about half on each side. With a scaled gap of 7 the left
// side loses 3 and the right side 4. The gap is rounded down while the page size is rounded up, so
// the remaining area is not smaller than the scaled page itself.
void TdxPageGeneratorLayoutManager::UpdatePageClientBounds(TdxPageViewInfo& APageViewInfo) const {
  const int32_t horizontal = ScaleFloor(GetHorizontalPageGap());
  const int32_t vertical = ScaleFloor(GetVerticalPageGap());
  const TdxRect& bounds = APageViewInfo.Bounds();
  APageViewInfo.SetClientBounds(TdxRect::CreateSize(bounds.Left + horizontal / 2, bounds.Top + vertical / 2,
                                                    bounds.Width() - horizontal, bounds.Height() - vertical));
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageLogicalHeight(const TdxPage& APage) const {
  return GetVerticalPageGap() + APage.Bounds().Height();
}

int32_t TdxPageGeneratorLayoutManager::CalculatePagePhysicalWidth(const TdxPage& APage) const {
  // Gap and page are scaled as one sum and rounded once; rounding them apart could make the total
  // a unit larger.
  return ScaleCeil(CalculatePageLogicalWidth(APage));
}

int32_t TdxPageGeneratorLayoutManager::CalculatePagePhysicalHeight(const TdxPage& APage) const {
  return ScaleCeil(CalculatePageLogicalHeight(APage));
}

TdxSize TdxPageGeneratorLayoutManager::CalculatePagePhysicalSize(const TdxPage& APage) const {
  return {CalculatePagePhysicalWidth(APage), CalculatePagePhysicalHeight(APage)};
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageVisibleLogicalHeight(const TdxPageViewInfo& APageViewInfo) const {
  return CalculatePageVisibleLogicalHeight(APageViewInfo, FViewPortBounds);
}

int32_t TdxPageGeneratorLayoutManager::CalculatePageVisibleLogicalHeight(const TdxPageViewInfo& APageViewInfo,
                                                                         const TdxRect& AViewPort) const {
  const double factor = VisibleHeightFactor(APageViewInfo.Bounds(), AViewPort);
  return factor > 0 ? TdxRounding::Round(factor * CalculatePageLogicalHeight(*APageViewInfo.Page())) : 0;
}

// Adds up pages, not rows: two pages side by side, each 1000 high, count as 2000. The running
// heights and the sums in TdxPageLogicalHeights count the same way, so these values can be
// compared with each other.
int64_t TdxPageGeneratorLayoutManager::CalculatePagesTotalLogicalHeight(const TdxPageViewInfoRow& ARow) const {
  int64_t result = 0;
  for (int32_t i = 0; i < ARow.GetCount(); ++i) result += CalculatePageLogicalHeight(*ARow.GetItem(i)->Page());
  return result;
}

int64_t TdxPageGeneratorLayoutManager::CalculatePagesTotalVisibleLogicalHeight(const TdxPageViewInfoRow& ARow) const {
  return CalculatePagesTotalVisibleLogicalHeight(ARow, FViewPortBounds);
}

int64_t TdxPageGeneratorLayoutManager::CalculatePagesTotalVisibleLogicalHeight(const TdxPageViewInfoRow& ARow,
                                                                               const TdxRect& AViewPort) const {
  int64_t result = 0;
  for (int32_t i = 0; i < ARow.GetCount(); ++i) result += CalculatePageVisibleLogicalHeight(*ARow.GetItem(i), AViewPort);
  return result;
}

int64_t TdxPageGeneratorLayoutManager::CalculatePagesTotalLogicalHeightAbove(const TdxPageViewInfoRow& ARow,
                                                                             int32_t AY) const {
  // The band ends at AY, so each page adds the part of its logical height above that line. A page
  // with bounds from 0 to 1000 adds 30 percent when AY is 300.
  const TdxRect band{FViewPortBounds.Left, -HugeExtent, FViewPortBounds.Right, AY};
  return CalculatePagesTotalVisibleLogicalHeight(ARow, band);
}

int64_t TdxPageGeneratorLayoutManager::CalculatePagesTotalLogicalHeightBelow(const TdxPageViewInfoRow& ARow,
                                                                             int32_t AY) const {
  // One less than HugeExtent keeps the bottom edge within 32 bits for AY up to HugeExtent: 2^30 +
  // 2^30 - 1 is the largest int32_t.
  const TdxRect band = TdxRect::CreateSize(FViewPortBounds.Left, AY, FViewPortBounds.Width(), HugeExtent - 1);
  return CalculatePagesTotalVisibleLogicalHeight(ARow, band);
}

void TdxPageGeneratorLayoutManager::OffsetRowVertically(TdxPageViewInfoRow& ARow, int32_t ADelta) const {
  for (int32_t i = 0; i < ARow.GetCount(); ++i) {
    TdxPageViewInfo& pageViewInfo = *ARow.GetItem(i);
    pageViewInfo.SetBounds(OffsetRect(pageViewInfo.Bounds(), ADelta));
    UpdatePageClientBounds(pageViewInfo);
  }
  ARow.SetBounds(OffsetRect(ARow.Bounds(), ADelta));
}

// ---- TdxPageLogicalHeights --------------------------------------------------------

TdxPageLogicalHeights::TdxEntry TdxPageLogicalHeights::Measure(const TdxPage& APage, int32_t AIndex) const {
  // A page whose primary formatting is not complete counts as 0 high, just as GeneratePages passes
  // over it. Regular also demands that the page's own index equals its position, which
  // SkipPagesAboveViewPort needs before it may jump.
  const int32_t height = APage.PrimaryFormattingComplete() ? FVerticalPageGap + APage.Bounds().Height() : 0;
  return {&APage, height, APage.PrimaryFormattingComplete() && APage.PageIndex() == AIndex};
}

// Keeps running sums where entry k covers the first k pages: heights 100 and 200 give 0, 100, 300.
// Entries that still match are kept, and everything from the first difference on is rebuilt,
// because each later sum contains the changed page.
void TdxPageLogicalHeights::Update(const TdxPageCollection& APages, int32_t AVerticalPageGap) {
  // The gap is part of each height, so a new gap discards all entries. It must be stored before
  // Measure is called, which reads it.
  if (AVerticalPageGap != FVerticalPageGap) {
    FVerticalPageGap = AVerticalPageGap;
    FEntries.clear();
  }
  const int32_t count = APages.GetCount();
  int32_t kept = 0;
  while (kept < static_cast<int32_t>(FEntries.size()) && kept < count) {
    const TdxEntry entry = Measure(*APages.GetItem(kept), kept);
    const TdxEntry& cached = FEntries[kept];
    if (cached.Page != entry.Page || cached.Height != entry.Height || cached.Regular != entry.Regular) break;
    ++kept;
  }
  FEntries.resize(kept);
  // One element more than the entries. After an empty start, resize supplies the leading 0 that
  // back() relies on in the loop below.
  FSums.resize(kept + 1);
  FIrregularCounts.resize(kept + 1);
  for (int32_t i = kept; i < count; ++i) {
    const TdxEntry entry = Measure(*APages.GetItem(i), i);
    FEntries.push_back(entry);
    FSums.push_back(FSums.back() + entry.Height);
    FIrregularCounts.push_back(FIrregularCounts.back() + (entry.Regular ? 0 : 1));
  }
}

int32_t TdxPageLogicalHeights::CountEndingAbove(int64_t AHeight) const {
  // Skips the leading 0 and counts the sums strictly below AHeight. With page ends at 100, 300 and
  // 600, a height of 300 gives 1 and 301 gives 2. Update must have run first, so that the leading
  // element exists.
  return static_cast<int32_t>(std::lower_bound(FSums.begin() + 1, FSums.end(), AHeight) - (FSums.begin() + 1));
}

// ---- TdxPageViewInfoGenerator -----------------------------------------------------

TdxPageViewInfoGenerator::TdxPageViewInfoGenerator(IdxPageViewInfoGeneratorOwner& AOwner,
                                                   const TdxDocumentLayoutUnitConverter& AUnitConverter)
    : TdxPageGeneratorLayoutManager(AUnitConverter), FOwner(AOwner) {
  // Sets the active generator, which the other methods use without a check. Reset queries the
  // owner for bounds, scale and page view infos, so the owner must be able to answer while this
  // constructor runs.
  Reset(TdxPageGenerationStrategyType::RunningHeight);
}

TdxPageViewInfoGenerator::~TdxPageViewInfoGenerator() = default;

void TdxPageViewInfoGenerator::OnLayoutUnitChanging(const TdxDocumentLayoutUnitConverter& AConverter) {
  TdxPageGeneratorLayoutManager::OnLayoutUnitChanging(AConverter);
  FFirstPageOffsetAnchor.SetVerticalOffset(AConverter.LayoutUnitsToTwips(FFirstPageOffsetAnchor.VerticalOffset()));
  FLeftInvisibleWidth = AConverter.LayoutUnitsToTwips(FLeftInvisibleWidth);
  SetTopInvisibleHeight(AConverter.LayoutUnitsToTwips(GetTopInvisibleHeight()));
  // Only the active generator is told, since Reset builds a new object for the strategy it
  // switches to.
  FActiveGenerator->OnLayoutUnitChanging(AConverter);
}

void TdxPageViewInfoGenerator::OnLayoutUnitChanged(const TdxDocumentLayoutUnitConverter& AConverter) {
  TdxPageGeneratorLayoutManager::OnLayoutUnitChanged(AConverter);
  FFirstPageOffsetAnchor.SetVerticalOffset(AConverter.TwipsToLayoutUnits(FFirstPageOffsetAnchor.VerticalOffset()));
  FLeftInvisibleWidth = AConverter.TwipsToLayoutUnits(FLeftInvisibleWidth);
  SetTopInvisibleHeight(AConverter.TwipsToLayoutUnits(GetTopInvisibleHeight()));
  FActiveGenerator->OnLayoutUnitChanged(AConverter);
}

void TdxPageViewInfoGenerator::CalculateWidthParameters() {
  bool found = false;
  int64_t totalWidth = 0;
  int64_t visibleWidth = 0;
  const TdxPageViewInfoRowCollection& rows = FActiveGenerator->PageRows();
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxPageViewInfoRow& row = *rows.GetItem(i);
    // Rows of several pages fit the viewport by construction.
    if (row.GetCount() != 1) continue;
    found = true;
    // The widest page and the widest visible part are sought separately and may come from
    // different rows.
    totalWidth = std::max<int64_t>(totalWidth, CalculatePageLogicalTotalWidth(*row.First()->Page()));
    visibleWidth = std::max<int64_t>(visibleWidth, CalculatePageVisibleLogicalWidth(*row.First()));
  }
  // Without a single-page row both values become 100, so visible equals total and nothing is left
  // to scroll sideways.
  SetTotalWidth(found ? totalWidth : 100);
  SetVisibleWidth(found ? visibleWidth : 100);
}

TdxProcessPageResult TdxPageViewInfoGenerator::PreProcessPage(TdxPage& APage, int32_t APageIndex) {
  return FActiveGenerator->PreProcessPage(APage, APageIndex) ? TdxProcessPageResult::VisiblePagesGenerationIncomplete
                                                             : TdxProcessPageResult::VisiblePagesGenerationComplete;
}

TdxProcessPageResult TdxPageViewInfoGenerator::ProcessPage(TdxPage& APage, int32_t APageIndex) {
  // A count of 0 tells SkipPagesAboveViewPort that no page has been laid out since Reset.
  ++FProcessedPageCount;
  const TdxProcessPageResult result = FActiveGenerator->ProcessPage(APage, APageIndex);
  // Keeps the running height in step, so that a switch back does not jump.
  if (FActiveGenerator == FFirstPageOffsetGenerator.get() &&
      result == TdxProcessPageResult::VisiblePagesGenerationIncomplete)
    CalculateRunningHeightAnchor();
  return result;
}

// Starts page generation afresh with the owner's current bounds and scale. On a change of strategy
// the position is carried over by computing the new strategy's anchor from the rows of the
// generator being left, so this must happen before the new generator is built. A reset to the same
// strategy keeps its anchor as it is.
void TdxPageViewInfoGenerator::Reset(TdxPageGenerationStrategyType AStrategy) {
  FProcessedPageCount = 0;
  FViewPortBounds = FOwner.GetBounds();
  FScaleFactor = FOwner.GetScaleFactor();
  if (AStrategy == TdxPageGenerationStrategyType::FirstPageOffset) {
    if (FActiveGenerator && FActiveGenerator != FFirstPageOffsetGenerator.get()) CalculateFirstPageOffsetAnchor();
    FFirstPageOffsetGenerator = std::make_unique<TdxPageViewInfoGeneratorFirstPageOffset>(
        *this, FFirstPageOffsetAnchor, FOwner.GetPageViewInfos());
    // The active pointer does not own its target. After the old object is replaced above, it must
    // be set again before anything uses it.
    FActiveGenerator = FFirstPageOffsetGenerator.get();
    return;
  }
  if (FActiveGenerator && FActiveGenerator != FRunningHeightGenerator.get()) CalculateRunningHeightAnchor();
  FRunningHeightGenerator =
      std::make_unique<TdxPageViewInfoGeneratorRunningHeight>(*this, FRunningHeightAnchor, FOwner.GetPageViewInfos());
  FActiveGenerator = FRunningHeightGenerator.get();
}

// Returns the result for the last page processed, or nothing when no page was, as with an empty
// collection or one without formatted pages.
std::optional<TdxProcessPageResult> TdxPageViewInfoGenerator::GeneratePages(const TdxPageCollection& APages) {
  // Must come first: both the skip before the viewport and the shortcut after it read these sums.
  FPageHeights.Update(APages, GetVerticalPageGap());
  std::optional<TdxProcessPageResult> result;
  for (int32_t i = SkipPagesAboveViewPort(APages); i < APages.GetCount(); ++i) {
    TdxPage& page = *APages.GetItem(i);
    if (!page.PrimaryFormattingComplete()) continue;
    result = ProcessPage(page, i);
    if (*result == TdxProcessPageResult::VisiblePagesGenerationIncomplete) continue;
    // Past the viewport each page would only add its height.
    const int32_t count = APages.GetCount();
    // Page i is taken as already counted by ProcessPage, so the sum starts after it. With ten
    // pages of height 100 and a stop at i = 3, this adds 1000 - 400 = 600.
    FActiveGenerator->SetTotalHeight(FActiveGenerator->TotalHeight() + FPageHeights.Sum(count) -
                                     FPageHeights.Sum(i + 1));
    break;
  }
  return result;
}

int32_t TdxPageViewInfoGenerator::SkipPagesAboveViewPort(const TdxPageCollection& APages) {
  // The jump is possible only from a fresh state; after that, the generator already holds totals
  // that it would overwrite.
  if (FProcessedPageCount != 0) return 0;
  // The pages wholly above the viewport; the walk would leave the first of the others
  // alone in a fresh row when it cannot join the last hidden page, and start from it
  // in the first state.
  const bool runningHeight = FActiveGenerator == FRunningHeightGenerator.get();
  const int32_t count = runningHeight ? FPageHeights.CountEndingAbove(GetTopInvisibleHeight())
                                      : FFirstPageOffsetAnchor.PageIndex();
  // There must be a page to skip and one left to start from. The pages skipped and the starting
  // page must all be formatted and in index order. The range test comes first, so count + 1 stays
  // within the stored sums.
  if (count <= 0 || count >= APages.GetCount() || FPageHeights.IrregularCount(count + 1) != 0) return 0;
  // If the two pages could share a row, the row's make-up depends on the pages before it, and the
  // full walk has to decide.
  if (CanShareRow(*APages.GetItem(count - 1), *APages.GetItem(count))) return 0;
  // Gives the generator the heights it would have added up itself. With pages of 100 and 350
  // hidden, three pages are skipped, the height starts at 300 and the walk begins at index 3.
  const int64_t height = FPageHeights.Sum(count);
  if (runningHeight) FRunningHeightGenerator->SetRunningHeight(height);
  FActiveGenerator->SetTotalHeight(height);
  return count;
}

bool TdxPageViewInfoGenerator::CanShareRow(const TdxPage& AFirst, const TdxPage& ASecond) const {
  TdxPageViewInfoRow row;
  // The row needs no pages, because the fit test reads only the width of its bounds.
  row.SetBounds(TdxRect::CreateSize(0, 0, CalculatePagePhysicalWidth(AFirst), CalculatePagePhysicalHeight(AFirst)));
  return CanFitPageToPageRow(ASecond, row);
}

void TdxPageViewInfoGenerator::CalculateMaxPageWidth(const TdxPageBoundsCalculator& ACalculator,
                                                     const TdxSectionCollection& ASections) {
  int64_t result = 0;
  for (int32_t i = 0; i < ASections.GetCount(); ++i) {
    const TdxRect bounds = ACalculator.CalculatePageBounds(*ASections.GetItem(i));
    result = std::max<int64_t>(result, GetHorizontalPageGap() + bounds.Width());
  }
  // An unscaled width including the gap, or 0 when there are no sections.
  FMaxPageWidth = result;
}

void TdxPageViewInfoGenerator::CalculateFirstPageOffsetAnchor() {
  const TdxPageViewInfoRow* row = FRunningHeightGenerator->PageRows().First();
  if (!row) return;
  for (int32_t i = 0; i < row->GetCount(); ++i) {
    const TdxPageViewInfo& pageViewInfo = *row->GetItem(i);
    // The anchor is the first page of the top row with a visible part; pages beside it may be
    // shorter and already scrolled out. If none is visible, the earlier anchor stays.
    if (CalculatePageVisibleLogicalHeight(pageViewInfo) <= 0) continue;
    // Measured against a viewport that reaches down without end, what is missing of the
    // page lies above the viewport's top.
    const TdxRect extendedViewPort =
        TdxRect::CreateSize(FViewPortBounds.Left, FViewPortBounds.Top, FViewPortBounds.Width(), HugeExtent - 1);
    FFirstPageOffsetAnchor.SetPageIndex(pageViewInfo.Index());
    // A page 1060 high with bounds from -530 to 530 and the viewport top at 0 shows half, 530, so
    // the offset is 530. With the real viewport, a part cut off at the bottom would be counted as
    // hidden above too.
    FFirstPageOffsetAnchor.SetVerticalOffset(CalculatePageLogicalHeight(*pageViewInfo.Page()) -
                                             CalculatePageVisibleLogicalHeight(pageViewInfo, extendedViewPort));
    return;
  }
}

void TdxPageViewInfoGenerator::CalculateRunningHeightAnchor() {
  const TdxPageViewInfoRow* row = FFirstPageOffsetGenerator->PageRows().First();
  if (!row || !row->First()) return;
  // The hidden part of the first row, to which the full heights of all earlier pages are added.
  // With 250 hidden in a row that starts at page 2, after two pages of 1000, the result is 2250.
  int64_t result = CalculatePagesTotalLogicalHeightAbove(*row, 0);
  const TdxPageCollection& pages = FOwner.GetPages();
  // Limits the loop to the pages that exist now, in case the row's index lies beyond a shortened
  // collection.
  const int32_t pageIndex = std::min(row->First()->Index(), pages.GetCount());
  for (int32_t i = 0; i < pageIndex; ++i) result += CalculatePageLogicalHeight(*pages.GetItem(i));
  SetTopInvisibleHeight(result);
}

// ---- TdxInvisiblePageRowsGenerator ------------------------------------------------

TdxInvisiblePageRowsGenerator::TdxInvisiblePageRowsGenerator(const TdxPageCollection& APages,
                                                             const TdxPageGeneratorLayoutManager& ASourceLayoutManager)
    : FPages(APages), FLayoutManager(ASourceLayoutManager.Clone()) {
  // Every page is visible to a viewport this tall.
  const TdxRect& viewPort = FLayoutManager->ViewPortBounds();
  FLayoutManager->SetViewPortBounds(TdxRect::CreateSize(viewPort.Left, viewPort.Top, viewPort.Width(), HugeExtent - 1));
  // The generator works on this object's own layout clone, anchor and page view infos, so walking
  // the rows does not alter those of the view.
  FGenerator = std::make_unique<TdxPageViewInfoGeneratorRunningHeight>(*FLayoutManager, FRunningHeightFirstPageAnchor,
                                                                       FPageViewInfoCollection);
  Reset();
}

TdxInvisiblePageRowsGenerator::~TdxInvisiblePageRowsGenerator() = default;

void TdxInvisiblePageRowsGenerator::SetFirstPageIndex(int32_t AValue) {
  FFirstPageIndex = AValue;
  Reset();
}

void TdxInvisiblePageRowsGenerator::SetFirstInvalidPageIndex(int32_t AValue) {
  FFirstInvalidPageIndex = AValue;
  Reset();
}

// Sets the walk's direction from the two indexes. The invalid index is excluded: first 3 and
// invalid 10 visit 3 to 9, while first 5 and invalid -1 go back from 5 to 0.
void TdxInvisiblePageRowsGenerator::Reset() {
  FStep = FFirstInvalidPageIndex < FFirstPageIndex ? -1 : 1;
  FCurrentPageIndex = FFirstPageIndex;
  FPagesProcessed = 0;
  FIsFinished = false;
  FResult.Reset();
}

bool TdxInvisiblePageRowsGenerator::HasPageToProcess() const {
  // Indexes outside the pages end the walk as the invalid index does.
  return FCurrentPageIndex != FFirstInvalidPageIndex && FCurrentPageIndex >= 0 &&
         FCurrentPageIndex < FPages.GetCount();
}

// Feeds pages to the generator until it reports a finished row, then returns that row; the next
// call goes on from the stored page index. An empty reference means that there are no more rows.
TdxReference<TdxPageViewInfoRow> TdxInvisiblePageRowsGenerator::GenerateNextRow() {
  if (FIsFinished) return {};
  FResult.Reset();
  // The handler captures this and is added anew on each call, so both ways out of the loop must
  // remove it; otherwise handlers would pile up.
  const auto token = FGenerator->OnRowFinished().Add(
      [this](TdxPageViewInfoRow& ARow) { FResult = TdxReference<TdxPageViewInfoRow>(&ARow); });
  while (HasPageToProcess()) {
    FGenerator->ProcessPage(*FPages.GetItem(FCurrentPageIndex), FCurrentPageIndex);
    ++FPagesProcessed;
    FCurrentPageIndex += FStep;
    if (FResult) {
      FGenerator->OnRowFinished().Remove(token);
      return FResult;
    }
  }
  FGenerator->OnRowFinished().Remove(token);
  FIsFinished = true;
  // Counts pages since Reset, not since this call, so it is 0 only when the range held no page at
  // all.
  if (FPagesProcessed == 0) return {};
  // No further page comes to finish the last row, so it is taken directly from the generator's
  // rows. FIsFinished then keeps it from being returned twice.
  return TdxReference<TdxPageViewInfoRow>(FGenerator->PageRows().Last());
}
