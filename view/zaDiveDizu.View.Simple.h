#pragma once

// The simple view: the document shown like a plain edit box. One endless virtual page as
// wide as the control (at least 4 documents) and as high as its content, no margins, page
// gaps, headers or footers; text wraps at the control's width, or not at all while word
// wrap is off. The page controller base and the rows controller base here are shared with
// the draft view.

#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

class TdxSimpleView;

// ---- shared by the views that print nothing ----------------------------------------------

// A page controller whose pages end where their content ends.
class TdxNonPrintViewPageControllerBase : public TdxPageController {
public:
  using TdxPageController::TdxPageController;

  // The bottom of the last row (of the outermost table holding it, inside a table), or 0
  // without rows; lower still when a floating object or a paragraph frame placed on the
  // page reaches below it within the column's width.
  int32_t GetColumnBottom(const TdxPage& APage, const TdxColumn& AColumn) const;

private:
  static int32_t GetLastRowBottom(const TdxColumn& AColumn);
};

// The rows controller rules the simple and draft views share.
class TdxSimpleViewRowsControllerBase : public TdxRowsController {
public:
  using TdxRowsController::TdxRowsController;

protected:
  std::unique_ptr<TdxTablesController> CreateTablesController() override;
  // Whether table rows laid out here are never shifted left of the text (the simple view's grid).
  virtual bool GetTableGridInSimpleView() const { return true; }
  std::unique_ptr<TdxFloatingObjectSizeAndPositionController> CreateFloatingObjectSizeAndPositionController() override;
  // A restart per page acts per section: the virtual page is no printed page.
  TzaDiveDizuLineNumberingRestart GetEffectiveLineNumberingRestartType(const TdxSection& ASection) const override;
  TzaDiveDizuLineNumberingRestart GetEffectiveLineNumberingRestartTypeBase(const TdxSection& ASection) const {
    return TdxRowsController::GetEffectiveLineNumberingRestartType(ASection);
  }
};

class TdxSimpleViewTablesController : public TdxTablesController {
public:
  TdxSimpleViewTablesController(TdxPageController& APageController, TdxRowsController& ARowsController, bool ASimpleView)
      : TdxTablesController(APageController, ARowsController), FSimpleView(ASimpleView) {}

  bool GetSimpleView() const override { return FSimpleView; }
  // Never inside a table, nor over a floating object below the row: the page grows instead.
  TdxCanFitCurrentRowToColumnResult CanFitRowToColumn(int32_t ALastTextRowBottom, const TdxColumn& AColumn) override;

private:
  bool FSimpleView;
};

// A rotated shape keeps its size but never starts left of or above its placement's origin.
class TdxSimpleViewFloatingObjectSizeAndPositionController : public TdxFloatingObjectSizeAndPositionController {
public:
  using TdxFloatingObjectSizeAndPositionController::TdxFloatingObjectSizeAndPositionController;

protected:
  TdxRect ValidateRotatedShapeHorizontalPosition(const TdxRect& AShapeBounds,
                                                 const IdxFloatingObjectLocation& ALocation) const override;
  TdxRect ValidateRotatedShapeVerticalPosition(const TdxRect& AShapeBounds,
                                               const IdxFloatingObjectLocation& ALocation) const override;
};

// One column over the whole area.
class TdxSimpleViewColumnsBoundsCalculator : public TdxColumnsBoundsCalculator {
public:
  using TdxColumnsBoundsCalculator::TdxColumnsBoundsCalculator;
  TdxRectList Calculate(const TdxSection& ASection, const TdxRect& ABounds) const override;
};

class TdxSimpleViewColumnController : public TdxColumnController {
public:
  using TdxColumnController::TdxColumnController;

  bool GetShouldZeroSpacingBeforeWhenMoveRowToNextColumn() const override { return false; }
  TdxRect CalculateColumnBoundsCore(int32_t AColumnIndex) const override;
  std::unique_ptr<TdxColumnsBoundsCalculator> CreateColumnBoundsCalculator() const override;
};

// Columns of these views stand one below the other: the hit is found along y.
class TdxSimpleViewBoxHitTestCalculator : public TdxBoxHitTestCalculator {
public:
  using TdxBoxHitTestCalculator::TdxBoxHitTestCalculator;
  void ProcessColumnCollection(const TdxColumnCollection& ACollection) override;
};

// ---- the simple view's layout -------------------------------------------------------------

class TdxSimpleViewPageController : public TdxNonPrintViewPageControllerBase {
public:
  // The virtual page at creation: 3 by 16 inches.
  static constexpr int32_t DefaultPageWidthInDocuments = 900;
  static constexpr int32_t DefaultPageHeightInDocuments = 4800;

  explicit TdxSimpleViewPageController(TdxDocumentLayout& ADocumentLayout);

  void ResetPageSize();
  const TdxSize& PageSize() const { return FPageSize; }
  void SetPageWidth(int32_t AValue) { FPageSize.cx = AValue; }
  int32_t MinPageWidth() const { return FMinPageWidth; }
  void FinalizePagePrimaryFormatting(TdxPage& APage, bool ASkipAddingFloatingObjects) override;
  std::unique_ptr<TdxPageBoundsCalculator> CreatePageBoundsCalculator() const override;

private:
  TdxSize FPageSize;
  int32_t FMinPageWidth = 0;
};

// The virtual page: page and client bounds at (0, 0) with the virtual size; the section's
// paper and margins are not read.
class TdxSimplePageBoundsCalculator : public TdxPageBoundsCalculator {
public:
  TdxSimplePageBoundsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter,
                                const TdxSimpleViewPageController& AController)
      : TdxPageBoundsCalculator(AUnitConverter), FController(AController) {}

  TdxRect CalculatePageBounds(const TdxSection& ASection) const override;
  TdxRect CalculatePageClientBounds(const TdxSection& ASection) const override;

private:
  const TdxSimpleViewPageController& FController;
};

class TdxSimpleViewDocumentFormattingController : public TdxDocumentFormattingController {
public:
  TdxSimpleViewDocumentFormattingController(TdxSimpleView& AView, TdxDocumentLayout& ADocumentLayout,
                                            TdxPieceTable& APieceTable);

  TdxSimpleView& View() const { return FView; }
  TdxSimpleViewPageController& SimplePageController() const {
    return static_cast<TdxSimpleViewPageController&>(PageController());
  }

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
  TdxReference<TdxColumnController> CreateColumnController() override;
  std::unique_ptr<TdxRowsController> CreateRowController() override;

private:
  TdxSimpleView& FView;
};

// While word wrap is off every box fits the row, however long.
class TdxSimpleViewCurrentHorizontalPositionController : public TdxCurrentHorizontalPositionController {
public:
  TdxSimpleViewCurrentHorizontalPositionController(TdxRowsController& ARowsController, const TdxSimpleView& AView,
                                                   int32_t APosition)
      : TdxCurrentHorizontalPositionController(ARowsController, APosition), FView(AView) {}

  bool CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const override;
  int32_t GetMaxBoxWidth() const override;

private:
  const TdxSimpleView& FView;
};

class TdxSimpleViewRowsController : public TdxSimpleViewRowsControllerBase {
public:
  TdxSimpleViewRowsController(TdxSimpleViewDocumentFormattingController& AController, TdxPieceTable& APieceTable,
                              TdxCustomColumnController& AColumnController, bool AMatchHorizontalTableIndentsToTextEdge)
      : TdxSimpleViewRowsControllerBase(APieceTable, AColumnController, AMatchHorizontalTableIndentsToTextEdge),
        FController(AController) {}

protected:
  std::unique_ptr<TdxCurrentHorizontalPositionController> CreateCurrentHorizontalPosition(int32_t APosition) override;

private:
  TdxSimpleViewDocumentFormattingController& FController;
};

// ---- page view infos and painting -----------------------------------------------------------

// One page per row, no gaps; the total width grows to the widest content line.
class TdxNonPrintViewPageViewInfoGenerator : public TdxPageViewInfoGenerator {
public:
  TdxNonPrintViewPageViewInfoGenerator(TzaDiveDizuView& AView, const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : TdxPageViewInfoGenerator(AView, AUnitConverter), FView(AView) {
    FHorizontalPageGap = 0;
    FVerticalPageGap = 0;
  }

  int32_t GetHorizontalPageGap() const override { return 0; }
  int32_t GetVerticalPageGap() const override { return 0; }
  void SetHorizontalPageGap(int32_t) override {}
  void SetVerticalPageGap(int32_t) override {}
  bool CanFitPageToPageRow(const TdxPage&, const TdxPageViewInfoRow&) const override { return false; }
  TdxProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override;
  int32_t CalculatePageLogicalTotalWidth(const TdxPage& APage) const override;

protected:
  TzaDiveDizuView& View() const { return FView; }
  const TdxDocumentLayoutUnitConverter& Converter() const { return Owner().GetLayoutUnitConverter(); }

private:
  TzaDiveDizuView& FView;
};

class TdxSimpleViewPageViewInfoGenerator : public TdxNonPrintViewPageViewInfoGenerator {
public:
  // Widths not set since the last reset.
  static constexpr int64_t UnsetWidth = INT64_MIN;

  using TdxNonPrintViewPageViewInfoGenerator::TdxNonPrintViewPageViewInfoGenerator;

  std::unique_ptr<TdxPageGeneratorLayoutManager> CreateEmptyClone() const override {
    return std::make_unique<TdxSimpleViewPageViewInfoGenerator>(View(), Converter());
  }
  void Reset(TdxPageGenerationStrategyType AStrategy) override;
  // The total width stays the widest page processed, not only the widest visible one.
  void CalculateWidthParameters() override;
  int64_t GetVerticalScrollBarLargeChange() const override;
};

// Draws no empty pages: the background painter's colour is the paper.
class TdxNonPrintViewPainter : public TzaDiveDizuViewPainter {
public:
  using TzaDiveDizuViewPainter::TzaDiveDizuViewPainter;

protected:
  void DrawEmptyPages(TdxGraphics&) override {}
  void DrawEmptyPage(TdxGraphics&, TdxPageViewInfo&) override {}
};

class TdxSimpleViewPainter : public TdxNonPrintViewPainter {
public:
  using TdxNonPrintViewPainter::TdxNonPrintViewPainter;

protected:
  // As wide as any line may run.
  TdxRect GetPageBounds(const TdxPageViewInfo& APageViewInfo) const override;
};

// The page colour regardless of whether background shapes are displayed.
class TdxSimpleViewBackgroundPainter : public TzaDiveDizuViewBackgroundPainter {
public:
  using TzaDiveDizuViewBackgroundPainter::TzaDiveDizuViewBackgroundPainter;

  TdxAlphaColor GetActualPageBackColor() const override;
  void Draw(TdxGraphics& AGraphics, const TdxRect& ABounds) override;
};

// ---- the view ---------------------------------------------------------------------------------

class TdxSimpleView : public TzaDiveDizuView {
public:
  // Unscaled pixels: left, top, right, bottom.
  static constexpr int32_t DefaultPaddingLeft = 15;
  static constexpr int32_t DefaultPaddingTop = 4;
  static constexpr int32_t DefaultPaddingRight = 4;
  static constexpr int32_t DefaultPaddingBottom = 0;
  // Practically unlimited clip and page widths.
  static constexpr int32_t UnlimitedExtent = 1073741823;

  explicit TdxSimpleView(IzaDiveDizuControl& AControl);

  TzaDiveDizuViewType GetType() const override { return TzaDiveDizuViewType::Simple; }
  bool GetShowHorizontalRulerByDefault() const override { return false; }
  bool GetShowVerticalRulerByDefault() const override { return false; }
  int32_t GetDefaultHitTestPageAccuracy() const override { return 0; }
  bool GetMatchHorizontalTableIndentsToTextEdge() const override;
  // Padding and word wrap of another simple view.
  void Assign(const TzaDiveDizuView& ASource);

  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValue);
  bool InternalWordWrap() const { return FInternalWordWrap; }
  // Relayouts the whole active story.
  void SetInternalWordWrap(bool AValue);
  bool HidePartiallyVisibleRow() const { return FHidePartiallyVisibleRow; }
  void SetHidePartiallyVisibleRow(bool AValue) { FHidePartiallyVisibleRow = AValue; }

  TdxRect CalculatePageContentClipBounds(const TdxPageViewInfo& APageViewInfo) const override;
  TdxPageViewInfoRow* GetPageViewInfoRowFromPoint(const TdxPoint& APoint, bool AStrictSearch) const override;
  // Only horizontally: the page runs on below its content.
  bool PerformStrictPageViewInfoHitTest(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint) const;
  void OnResize(const TdxRect& ABounds, bool AEnsureCaretVisibleOnResize,
                bool AEnsureOptimalHorizontalScrollbarPosition = true) override;
  void EnsureCaretVisibleOnResize();
  void OnAutoSizeModeChanged();
  // The size in pixels that shows all content; unless AFixedWidth, measured unwrapped.
  TdxSize CalcBestSize(bool AFixedWidth);
  // A scroll bar that comes or goes changes the client area: the control resizes once more.
  void UpdateHorizontalScrollBar() override;

  std::unique_ptr<TzaDiveDizuViewPainter> CreatePainter() override;
  std::unique_ptr<TzaDiveDizuViewBackgroundPainter> CreateBackgroundPainter() override;

  // The virtual page width the view's bounds give: at least 4 documents.
  int32_t CalculatePageWidth() const;

protected:
  std::unique_ptr<TdxDocumentFormattingController> CreateDocumentFormattingController() override;
  std::unique_ptr<TdxPageViewInfoGenerator> CreatePageViewInfoGenerator() override;
  std::unique_ptr<TdxBoxHitTestCalculator> CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                   TzaDiveDizuHitTestResult& AResult) override;
  void OnResizeCore() override;
  void OnZoomFactorChangedCore() override;
  void PerformZoomFactorChanged() override;

  virtual bool ShouldUpdatePageWidth() const;
  virtual void UpdatePageWidthCore(TdxSimpleViewDocumentFormattingController& AController);
  virtual void UpdatePageWidth();

private:
  TdxSimpleViewDocumentFormattingController& SimpleFormattingController() const {
    return static_cast<TdxSimpleViewDocumentFormattingController&>(FormattingController());
  }
  // The active story relayouts; AAlsoRedraw adds the redraw to the change actions.
  void ApplyRelayoutChanges(bool AAlsoRedraw);
  void EnsureCaretVisible();

  bool FHidePartiallyVisibleRow = false;
  bool FWordWrap = true;
  bool FInternalWordWrap = true;
};

// The strict page hit test of the views whose page runs on below its content: x only,
// within the client bounds, edges included.
bool HitsPageHorizontally(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint);

// Runs AUpdate (the base scroll bar update of a view that prints nothing); when horizontal
// scrolling became possible or impossible, the control's resize is queued for the
// user-interface thread, since the bar's coming or going changes the client area.
void UpdateHorizontalScrollBarAndResizeOnChange(TzaDiveDizuView& AView, const std::function<void()>& AUpdate);
