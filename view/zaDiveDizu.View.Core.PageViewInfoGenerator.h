#pragma once

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.MulticastEvent.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TdxPageBoundsCalculator;
class TdxSectionCollection;

// ---- rows of pages ------------------------------------------------------------------

// Pages side by side on the view's surface.
class TdxPageViewInfoRow : public TdxReferencedObject {
public:
  TdxPageViewInfoCollection& List() { return FList; }
  const TdxPageViewInfoCollection& List() const { return FList; }
  const TdxRect& Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }

  TdxPageViewInfo* Add(TdxPageViewInfo* AItem) { return FList.Add(AItem); }
  void AddRange(const TdxPageViewInfoCollection& AItems) { FList.AddRange(AItems); }
  void Clear() { FList.Clear(); }
  TdxPageViewInfo* First() const { return FList.First(); }
  TdxPageViewInfo* Last() const { return FList.Last(); }
  TdxPageViewInfo* GetItem(int32_t AIndex) const { return FList.GetItem(AIndex); }
  void SetItem(int32_t AIndex, TdxPageViewInfo* AValue) { FList.SetItem(AIndex, AValue); }
  int32_t GetCount() const { return FList.GetCount(); }
  int32_t IndexOf(const TdxPageViewInfo* AItem) const { return FList.IndexOf(AItem); }

  // True when top < AY <= bottom.
  bool IntersectsWithHorizontalLine(int32_t AY) const { return FBounds.Top < AY && AY <= FBounds.Bottom; }
  // The page under the point; without a strict search the nearest one beside it.
  TdxPageViewInfo* GetPageAtPoint(const TdxPoint& APoint, bool AStrictSearch) const;

private:
  TdxPageViewInfoCollection FList;
  TdxRect FBounds;
};

class TdxPageViewInfoRowCollection : public TdxReferenceList<TdxPageViewInfoRow> {
public:
  // The row under the point; without a strict search the nearest one above or below it.
  TdxPageViewInfoRow* GetRowAtPoint(const TdxPoint& APoint, bool AStrictSearch) const;
};

// ---- enumerations -------------------------------------------------------------------

enum class TdxPageViewInfoGeneratorState : uint8_t {
  InvisibleEmptyRow = 0,
  InvisibleRow = 1,
  PartialVisibleEmptyRow = 2,
  PartialVisibleRow = 3,
  VisibleEmptyRow = 4,
  VisibleRow = 5,
  VisiblePagesGenerationComplete = 6
};
enum class TdxProcessPageResult : uint8_t { VisiblePagesGenerationComplete = 0, VisiblePagesGenerationIncomplete = 1 };
enum class TdxStateProcessPageResult : uint8_t { Success = 0, TryAgain = 1 };
enum class TdxPageVisibility : uint8_t { Entire = 0, Partial = 1, Invisible = 2 };

// ---- the layout manager -------------------------------------------------------------

// How pages are placed in rows and measured; the generator of each view type derives
// from it. Logical sizes are layout units, physical ones are scaled by the view's zoom.
class TdxPageGeneratorLayoutManager {
public:
  explicit TdxPageGeneratorLayoutManager(const TdxDocumentLayoutUnitConverter& AUnitConverter);
  virtual ~TdxPageGeneratorLayoutManager() = default;

  // A new instance of the concrete class; Clone fills it with scale, viewport and gaps.
  virtual std::unique_ptr<TdxPageGeneratorLayoutManager> CreateEmptyClone() const = 0;
  std::unique_ptr<TdxPageGeneratorLayoutManager> Clone() const;

  virtual TdxRect CreateInitialPageViewInfoRowBounds(int32_t ATop) const;
  virtual int32_t CalculateFirstPageLeftOffset(int32_t ARowWidth) const;
  virtual void AlignPages(TdxPageViewInfoRow& ARow) const;
  virtual int32_t GetHorizontalPageGap() const { return FHorizontalPageGap; }
  virtual int32_t GetVerticalPageGap() const { return FVerticalPageGap; }
  virtual void SetHorizontalPageGap(int32_t AValue) { FHorizontalPageGap = AValue; }
  virtual void SetVerticalPageGap(int32_t AValue) { FVerticalPageGap = AValue; }
  // The gaps pass through twips while the layout unit changes.
  virtual void OnLayoutUnitChanging(const TdxDocumentLayoutUnitConverter& AConverter);
  virtual void OnLayoutUnitChanged(const TdxDocumentLayoutUnitConverter& AConverter);
  virtual int32_t CalculatePageVisibleLogicalWidth(const TdxPageViewInfo& APageViewInfo) const;
  int32_t CalculatePageVisibleLogicalWidth(const TdxPageViewInfo& APageViewInfo, const TdxRect& AViewPort) const;
  virtual int32_t CalculatePageLogicalWidth(const TdxPage& APage) const;
  virtual int32_t CalculatePageLogicalTotalWidth(const TdxPage& APage) const;
  virtual bool CanFitPageToPageRow(const TdxPage& APage, const TdxPageViewInfoRow& ARow) const;
  virtual void UpdatePageClientBounds(TdxPageViewInfo& APageViewInfo) const;

  int32_t CalculatePageLogicalHeight(const TdxPage& APage) const;
  int32_t CalculatePagePhysicalWidth(const TdxPage& APage) const;
  int32_t CalculatePagePhysicalHeight(const TdxPage& APage) const;
  TdxSize CalculatePagePhysicalSize(const TdxPage& APage) const;
  int32_t CalculatePageVisibleLogicalHeight(const TdxPageViewInfo& APageViewInfo) const;
  int32_t CalculatePageVisibleLogicalHeight(const TdxPageViewInfo& APageViewInfo, const TdxRect& AViewPort) const;
  int64_t CalculatePagesTotalLogicalHeight(const TdxPageViewInfoRow& ARow) const;
  int64_t CalculatePagesTotalVisibleLogicalHeight(const TdxPageViewInfoRow& ARow) const;
  int64_t CalculatePagesTotalVisibleLogicalHeight(const TdxPageViewInfoRow& ARow, const TdxRect& AViewPort) const;
  // Visible heights within the band from -2^30 to AY, and from AY over 2^30 - 1.
  int64_t CalculatePagesTotalLogicalHeightAbove(const TdxPageViewInfoRow& ARow, int32_t AY) const;
  int64_t CalculatePagesTotalLogicalHeightBelow(const TdxPageViewInfoRow& ARow, int32_t AY) const;
  // Moves the row and its pages; the client bounds follow.
  void OffsetRowVertically(TdxPageViewInfoRow& ARow, int32_t ADelta) const;

  // Logical lengths scaled to physical ones: rounded up, down or to the nearest (halves
  // to even), saturating at the integer range.
  int32_t ScaleCeil(int64_t AValue) const;
  int32_t ScaleFloor(int64_t AValue) const;
  int32_t ScaleRound(int64_t AValue) const;

  float ScaleFactor() const { return FScaleFactor; }
  void SetScaleFactor(float AValue) { FScaleFactor = AValue; }
  const TdxRect& ViewPortBounds() const { return FViewPortBounds; }
  void SetViewPortBounds(const TdxRect& AValue) { FViewPortBounds = AValue; }

protected:
  float FScaleFactor = 1.0f;
  int32_t FHorizontalPageGap;
  int32_t FVerticalPageGap;
  TdxRect FViewPortBounds;
};

// ---- strategies ---------------------------------------------------------------------

// The first visible page as a running height: the logical heights of the pages above.
class TdxRunningHeightFirstPageAnchor {
public:
  int64_t TopInvisibleHeight() const { return FTopInvisibleHeight; }
  void SetTopInvisibleHeight(int64_t AValue) { FTopInvisibleHeight = AValue; }

private:
  int64_t FTopInvisibleHeight = 0;
};

// The first visible page as a page index and a logical offset into that page.
class TdxFirstPageOffsetFirstPageAnchor {
public:
  int32_t PageIndex() const { return FPageIndex; }
  void SetPageIndex(int32_t AValue) { FPageIndex = AValue; }
  int32_t VerticalOffset() const { return FVerticalOffset; }
  void SetVerticalOffset(int32_t AValue) { FVerticalOffset = AValue; }

private:
  int32_t FPageIndex = 0;
  int32_t FVerticalOffset = 0;
};

class TdxPageViewInfoGeneratorStateBase;

// One placement strategy: a state machine fed one page at a time that outputs the
// page view infos of the visible pages.
class TdxPageViewInfoGeneratorBase {
public:
  using TdxRowFinishedEvent = TdxMulticastEvent<TdxPageViewInfoRow& /*ARow*/>;

  TdxPageViewInfoGeneratorBase(TdxPageGeneratorLayoutManager& ALayoutManager, TdxPageViewInfoCollection& APages);
  TdxPageViewInfoGeneratorBase(const TdxPageViewInfoGeneratorBase&) = delete;
  TdxPageViewInfoGeneratorBase& operator=(const TdxPageViewInfoGeneratorBase&) = delete;
  virtual ~TdxPageViewInfoGeneratorBase();

  virtual void OnLayoutUnitChanging(const TdxDocumentLayoutUnitConverter&) {}
  virtual void OnLayoutUnitChanged(const TdxDocumentLayoutUnitConverter&) {}
  virtual std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateInvisibleEmptyRowState() = 0;
  virtual std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateInvisibleRowState() = 0;
  virtual std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreatePartialVisibleEmptyRowState() = 0;
  virtual std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreatePartialVisibleRowState() = 0;
  // The new state; the old one lives on until the page in hand is processed.
  TdxPageViewInfoGeneratorStateBase& ChangeState(TdxPageViewInfoGeneratorState AState);
  TdxPageViewInfoRow* GetPageRowAtPoint(const TdxPoint& APoint, bool AStrictSearch) const {
    return FPageRows.GetRowAtPoint(APoint, AStrictSearch);
  }
  // False when generation will complete with this page.
  bool PreProcessPage(TdxPage& APage, int32_t APageIndex);
  TdxProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex);

  TdxPageViewInfoCollection& Pages() const { return FPages; }
  TdxPageViewInfoRowCollection& PageRows() { return FPageRows; }
  const TdxPageViewInfoRowCollection& PageRows() const { return FPageRows; }
  TdxPageViewInfoRow& CurrentRow() const { return *FCurrentPageRow; }
  // Where the invisible states collect the pages above the viewport.
  TdxPageViewInfoRow& InvisibleRow() const { return *FInvisibleRow; }
  void SetCurrentRow(TdxPageViewInfoRow* ARow) { FCurrentPageRow = TdxReference<TdxPageViewInfoRow>(ARow); }
  int64_t TotalHeight() const { return FTotalHeight.load(std::memory_order_relaxed); }
  void SetTotalHeight(int64_t AValue) { FTotalHeight.store(AValue, std::memory_order_relaxed); }
  int64_t VisibleHeight() const { return FVisibleHeight.load(std::memory_order_relaxed); }
  void SetVisibleHeight(int64_t AValue) { FVisibleHeight.store(AValue, std::memory_order_relaxed); }
  TdxPageViewInfoGeneratorStateBase& State() const { return *FState; }
  TdxPageViewInfoGeneratorState StateType() const;
  TdxPageGeneratorLayoutManager& LayoutManager() const { return FLayoutManager; }
  TdxRowFinishedEvent& OnRowFinished() { return FOnRowFinished; }

protected:
  // Enters the first state; each strategy's constructor calls it last.
  void Start() { ChangeState(TdxPageViewInfoGeneratorState::InvisibleEmptyRow); }

private:
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateState(TdxPageViewInfoGeneratorState AState);

  TdxPageViewInfoCollection& FPages;
  TdxPageViewInfoRowCollection FPageRows;
  TdxReference<TdxPageViewInfoRow> FCurrentPageRow;
  TdxReference<TdxPageViewInfoRow> FInvisibleRow;
  // Set by the background layout as it places pages, read by the scroll bars meanwhile.
  std::atomic<int64_t> FTotalHeight = 0;
  std::atomic<int64_t> FVisibleHeight = 0;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> FState;
  // States replaced while they still run; freed once the page in hand is processed.
  std::vector<std::unique_ptr<TdxPageViewInfoGeneratorStateBase>> FReplacedStates;
  TdxPageGeneratorLayoutManager& FLayoutManager;
  TdxRowFinishedEvent FOnRowFinished;
};

// The scroll position is the sum of the logical heights of the pages above the viewport.
class TdxPageViewInfoGeneratorRunningHeight final : public TdxPageViewInfoGeneratorBase {
public:
  TdxPageViewInfoGeneratorRunningHeight(TdxPageGeneratorLayoutManager& ALayoutManager,
                                        TdxRunningHeightFirstPageAnchor& AAnchor, TdxPageViewInfoCollection& APages);
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateInvisibleEmptyRowState() override;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateInvisibleRowState() override;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreatePartialVisibleEmptyRowState() override;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreatePartialVisibleRowState() override;

  TdxRunningHeightFirstPageAnchor& FirstPageAnchor() const { return FFirstPageAnchor; }
  int64_t RunningHeight() const { return FRunningHeight; }
  void SetRunningHeight(int64_t AValue) { FRunningHeight = AValue; }

private:
  TdxRunningHeightFirstPageAnchor& FFirstPageAnchor;
  int64_t FRunningHeight = 0;
};

// The scroll position is a page index and a vertical offset into that page.
class TdxPageViewInfoGeneratorFirstPageOffset final : public TdxPageViewInfoGeneratorBase {
public:
  TdxPageViewInfoGeneratorFirstPageOffset(TdxPageGeneratorLayoutManager& ALayoutManager,
                                          TdxFirstPageOffsetFirstPageAnchor& AAnchor, TdxPageViewInfoCollection& APages);
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateInvisibleEmptyRowState() override;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreateInvisibleRowState() override;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreatePartialVisibleEmptyRowState() override;
  std::unique_ptr<TdxPageViewInfoGeneratorStateBase> CreatePartialVisibleRowState() override;

  TdxFirstPageOffsetFirstPageAnchor& FirstPageAnchor() const { return FFirstPageAnchor; }

private:
  TdxFirstPageOffsetFirstPageAnchor& FFirstPageAnchor;
};

// ---- the generator ------------------------------------------------------------------

// Running sums of the logical heights of the layout's pages, kept in step with them, so
// that runs of pages outside the viewport are measured in one step. A page that has not
// finished primary formatting is never fed to a generator and adds nothing. Checking
// the entries costs a compare a page, far less than feeding the page.
class TdxPageLogicalHeights {
public:
  // Keeps the entries up to the first page that changed and remeasures the rest.
  void Update(const TdxPageCollection& APages, int32_t AVerticalPageGap);
  // The heights of the first ACount pages.
  int64_t Sum(int32_t ACount) const { return FSums[ACount]; }
  // The pages among the first ACount that are unfinished or whose own index is not
  // their place in the list.
  int32_t IrregularCount(int32_t ACount) const { return FIrregularCounts[ACount]; }
  // How many leading pages end strictly above AHeight.
  int32_t CountEndingAbove(int64_t AHeight) const;

private:
  struct TdxEntry {
    const TdxPage* Page;
    int32_t Height;
    bool Regular;
  };
  TdxEntry Measure(const TdxPage& APage, int32_t AIndex) const;

  int32_t FVerticalPageGap = 0;
  std::vector<TdxEntry> FEntries;
  std::vector<int64_t> FSums{0};
  std::vector<int32_t> FIrregularCounts{0};
};

// What the generator reads of its view; the view implements it.
class IdxPageViewInfoGeneratorOwner {
public:
  virtual ~IdxPageViewInfoGeneratorOwner() = default;
  virtual float GetScaleFactor() const = 0;
  // The view's bounds in physical coordinates.
  virtual TdxRect GetBounds() const = 0;
  // Where the visible page view infos go.
  virtual TdxPageViewInfoCollection& GetPageViewInfos() = 0;
  // The layout's pages, which the anchors count.
  virtual const TdxPageCollection& GetPages() const = 0;
  // The converter of the layout unit of the moment: a unit change makes a new one.
  virtual const TdxDocumentLayoutUnitConverter& GetLayoutUnitConverter() const = 0;
};

// One per view: keeps both scroll positions in step, so the view can switch strategy
// without jumping, and measures the document for the scroll bars.
class TdxPageViewInfoGenerator : public TdxPageGeneratorLayoutManager {
public:
  TdxPageViewInfoGenerator(IdxPageViewInfoGeneratorOwner& AOwner, const TdxDocumentLayoutUnitConverter& AUnitConverter);
  ~TdxPageViewInfoGenerator() override;

  void OnLayoutUnitChanging(const TdxDocumentLayoutUnitConverter& AConverter) override;
  void OnLayoutUnitChanged(const TdxDocumentLayoutUnitConverter& AConverter) override;
  virtual void CalculateWidthParameters();
  virtual int64_t GetVerticalScrollBarLargeChange() const { return GetVisibleHeight(); }
  virtual TdxProcessPageResult PreProcessPage(TdxPage& APage, int32_t APageIndex);
  virtual TdxProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex);
  virtual void Reset(TdxPageGenerationStrategyType AStrategy);
  // Feeds the layout's finished pages after a reset, as ProcessPage one by one would:
  // where rows hold one page, the pages above the viewport and those below it pass in
  // one step. Nothing when no page was fed.
  std::optional<TdxProcessPageResult> GeneratePages(const TdxPageCollection& APages);

  TdxPageViewInfoRow* GetPageRowAtPoint(const TdxPoint& APoint, bool AStrictSearch = true) const {
    return FActiveGenerator->GetPageRowAtPoint(APoint, AStrictSearch);
  }
  // The widest page a section of the document would give, gap included.
  void CalculateMaxPageWidth(const TdxPageBoundsCalculator& ACalculator, const TdxSectionCollection& ASections);

  TdxPageViewInfoGeneratorBase& ActiveGenerator() const { return *FActiveGenerator; }
  int64_t GetTotalHeight() const { return FActiveGenerator->TotalHeight(); }
  int64_t GetVisibleHeight() const { return FActiveGenerator->VisibleHeight(); }
  int64_t GetTopInvisibleHeight() const { return FRunningHeightAnchor.TopInvisibleHeight(); }
  void SetTopInvisibleHeight(int64_t AValue) { FRunningHeightAnchor.SetTopInvisibleHeight(AValue); }
  TdxRunningHeightFirstPageAnchor& RunningHeightAnchor() { return FRunningHeightAnchor; }
  TdxFirstPageOffsetFirstPageAnchor& FirstPageOffsetAnchor() { return FFirstPageOffsetAnchor; }
  int64_t TotalWidth() const { return FTotalWidth.load(std::memory_order_relaxed); }
  int64_t VisibleWidth() const { return FVisibleWidth.load(std::memory_order_relaxed); }
  int64_t LeftInvisibleWidth() const { return FLeftInvisibleWidth; }
  void SetLeftInvisibleWidth(int64_t AValue) { FLeftInvisibleWidth = AValue; }
  int64_t MaxPageWidth() const { return FMaxPageWidth; }

protected:
  IdxPageViewInfoGeneratorOwner& Owner() const { return FOwner; }
  void SetTotalWidth(int64_t AValue) { FTotalWidth.store(AValue, std::memory_order_relaxed); }
  void SetVisibleWidth(int64_t AValue) { FVisibleWidth.store(AValue, std::memory_order_relaxed); }

private:
  // The anchor hand-overs between the strategies.
  void CalculateFirstPageOffsetAnchor();
  void CalculateRunningHeightAnchor();
  // The count of leading pages the running height hides, accounted for at once; 0 when
  // they must be walked.
  int32_t SkipPagesAboveViewPort(const TdxPageCollection& APages);
  bool CanShareRow(const TdxPage& AFirst, const TdxPage& ASecond) const;

  IdxPageViewInfoGeneratorOwner& FOwner;
  TdxPageLogicalHeights FPageHeights;
  int32_t FProcessedPageCount = 0;
  // Set by the background layout as it places pages, read by the scroll bars meanwhile.
  std::atomic<int64_t> FTotalWidth = 0;
  std::atomic<int64_t> FVisibleWidth = 0;
  int64_t FLeftInvisibleWidth = 0;
  int64_t FMaxPageWidth = 0;
  TdxRunningHeightFirstPageAnchor FRunningHeightAnchor;
  TdxFirstPageOffsetFirstPageAnchor FFirstPageOffsetAnchor;
  std::unique_ptr<TdxPageViewInfoGeneratorRunningHeight> FRunningHeightGenerator;
  std::unique_ptr<TdxPageViewInfoGeneratorFirstPageOffset> FFirstPageOffsetGenerator;
  TdxPageViewInfoGeneratorBase* FActiveGenerator = nullptr;
};

// ---- rows outside the viewport ------------------------------------------------------

// Lays out rows of pages one at a time from a first page towards a first invalid one
// (backwards when that lies before), for scrolling by physical height.
class TdxInvisiblePageRowsGenerator {
public:
  TdxInvisiblePageRowsGenerator(const TdxPageCollection& APages, const TdxPageGeneratorLayoutManager& ASourceLayoutManager);
  ~TdxInvisiblePageRowsGenerator();

  int32_t FirstPageIndex() const { return FFirstPageIndex; }
  void SetFirstPageIndex(int32_t AValue);
  int32_t FirstInvalidPageIndex() const { return FFirstInvalidPageIndex; }
  void SetFirstInvalidPageIndex(int32_t AValue);
  bool IsFinished() const { return FIsFinished; }
  // The next row; none once finished.
  TdxReference<TdxPageViewInfoRow> GenerateNextRow();

private:
  void Reset();
  bool HasPageToProcess() const;

  const TdxPageCollection& FPages;
  std::unique_ptr<TdxPageGeneratorLayoutManager> FLayoutManager;
  TdxRunningHeightFirstPageAnchor FRunningHeightFirstPageAnchor;
  TdxPageViewInfoCollection FPageViewInfoCollection;
  std::unique_ptr<TdxPageViewInfoGeneratorRunningHeight> FGenerator;
  int32_t FFirstPageIndex = 0;
  int32_t FFirstInvalidPageIndex = 0;
  int32_t FStep = 1;
  int32_t FCurrentPageIndex = 0;
  TdxReference<TdxPageViewInfoRow> FResult;
  bool FIsFinished = false;
  int32_t FPagesProcessed = 0;
};
