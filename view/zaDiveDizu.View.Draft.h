/*
 * Replaces the pieces of the page-based view that depend on paper with ones that depend on text
 * alone. TdxDraftView is the entry point: its protected Create methods supply the formatting
 * controller, the page view generator and the hit tester, and its public ones the painters. The
 * formatting controller has factories of its own, through which the bounds calculators come in.
 * Classes that add nothing to their base still give the draft view a type of its own at that
 * place.
 */
#pragma once

// The draft view: the text at the page's text width without page chrome. No margins, gaps,
// headers or footers; pages stacked without space, each as tall as its content; the
// columns of a section collapse into one column of the first column's width.

#include "view/zaDiveDizu.View.Simple.h"

#include <memory>

// Fits each page to its content after primary formatting and supplies the calculator for the
// bounds it starts with.
class TdxDraftViewPageController : public TdxNonPrintViewPageControllerBase {
public:
  using TdxNonPrintViewPageControllerBase::TdxNonPrintViewPageControllerBase;

  // Needs the columns of the last area to be filled, as their bottoms give the page its height. It
  // changes page, client and area bounds before it hands on to the base.
  void FinalizePagePrimaryFormatting(TdxPage& APage, bool ADocumentEnded) override;
  std::unique_ptr<TdxPageBoundsCalculator> CreatePageBoundsCalculator() const override;
};

// The text area of the section's page, moved to (0, 0).
class TdxDraftPageBoundsCalculator : public TdxPageBoundsCalculator {
public:
  using TdxPageBoundsCalculator::TdxPageBoundsCalculator;

  // Keeps the size of the text area and drops its position, so the margins vanish from the
  // coordinates too.
  TdxRect CalculatePageBounds(const TdxSection& ASection) const override;
  // Page and client area are the same rectangle, which leaves no room between them for margins.
  // Because this calls CalculatePageBounds, that method must go to the base class for the client
  // bounds and not to this override.
  TdxRect CalculatePageClientBounds(const TdxSection& ASection) const override { return CalculatePageBounds(ASection); }
};

// Only the section's first column.
class TdxDraftViewColumnsBoundsCalculator : public TdxColumnsBoundsCalculator {
public:
  using TdxColumnsBoundsCalculator::TdxColumnsBoundsCalculator;

protected:
  // For columns of equal width. Adds one rectangle to AResult whatever ACount says; ACount must be
  // at least 1.
  void PopulateEqualWidthColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds, int32_t ASpace,
                                       int32_t ACount) const override;
  // For columns listed one by one. Adds one rectangle as well: the first column's width, or all of
  // ABounds when the list is empty.
  void PopulateColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds,
                             const TdxColumnInfoCollection& AColumns) const override;
};

// Differs from the simple view's controller in the bounds calculator alone, which is where the
// columns of a section collapse into one.
class TdxDraftViewColumnController : public TdxSimpleViewColumnController {
public:
  using TdxSimpleViewColumnController::TdxSimpleViewColumnController;

  std::unique_ptr<TdxColumnsBoundsCalculator> CreateColumnBoundsCalculator() const override;
};

// Line numbers restart per page as the document says; tables keep the page's grid.
class TdxDraftViewRowsController : public TdxSimpleViewRowsControllerBase {
public:
  using TdxSimpleViewRowsControllerBase::TdxSimpleViewRowsControllerBase;

protected:
  bool GetTableGridInSimpleView() const override { return false; }
  TzaDiveDizuLineNumberingRestart GetEffectiveLineNumberingRestartType(const TdxSection& ASection) const override {
    return GetEffectiveLineNumberingRestartTypeBase(ASection);
  }
};

// Chooses the three controllers the layout runs through. They depend on each other in the order
// page, column, rows.
class TdxDraftViewDocumentFormattingController : public TdxDocumentFormattingController {
public:
  // Initializes the controller itself, so a new one needs no further call for that. The layout and
  // the piece table are the caller's.
  TdxDraftViewDocumentFormattingController(TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable);

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
  TdxReference<TdxColumnController> CreateColumnController() override;
  std::unique_ptr<TdxRowsController> CreateRowController() override;
};

// Places pages in the view from its left edge and treats them as wide as the viewport.
class TdxDraftViewPageViewInfoGenerator : public TdxNonPrintViewPageViewInfoGenerator {
public:
  using TdxNonPrintViewPageViewInfoGenerator::TdxNonPrintViewPageViewInfoGenerator;

  // The clone shares the view and the converter but takes over no pages or rows. It has to be of
  // this same class, or it would place pages by the base's rules.
  std::unique_ptr<TdxPageGeneratorLayoutManager> CreateEmptyClone() const override {
    return std::make_unique<TdxDraftViewPageViewInfoGenerator>(View(), Converter());
  }
  // The offset passed in is ignored, so the first page is not centred or shifted.
  int32_t CalculateFirstPageLeftOffset(int32_t) const override { return 0; }
  // A new row starts empty at x 0 and the given height; its size has to come from the pages put
  // into it.
  TdxRect CreateInitialPageViewInfoRowBounds(int32_t AY) const override { return TdxRect::CreateSize(0, AY, 0, 0); }
  // The whole viewport, whatever the page's width.
  int32_t CalculatePageVisibleLogicalWidth(const TdxPageViewInfo& APageViewInfo) const override;
};

// Adds nothing to the simple view's hit testing.
class TdxDraftViewBoxHitTestCalculator : public TdxSimpleViewBoxHitTestCalculator {
public:
  using TdxSimpleViewBoxHitTestCalculator::TdxSimpleViewBoxHitTestCalculator;
};

// Adds nothing to the painter it derives from.
class TdxDraftViewPainter : public TdxNonPrintViewPainter {
public:
  using TdxNonPrintViewPainter::TdxNonPrintViewPainter;
};

// The page colour only while the document displays its background shape.
class TdxDraftViewBackgroundPainter : public TzaDiveDizuViewBackgroundPainter {
public:
  using TzaDiveDizuViewBackgroundPainter::TzaDiveDizuViewBackgroundPainter;

  // Falls back to the view's back colour when the document hides its background or has no visible
  // colour for it.
  TdxAlphaColor GetActualPageBackColor() const override;
  // Fills all of ABounds with one colour; no page edges or shadows are drawn here.
  void Draw(TdxGraphics& AGraphics, const TdxRect& ABounds) override;
};

// Ties the draft layout, painting and hit testing together. The Create methods hand a new object
// to the caller, which owns it.
class TdxDraftView : public TdxPageBasedDiveDizuView {
public:
  // Unscaled pixels: left, top, right, bottom.
  static constexpr int32_t DefaultPaddingLeft = 15;
  // A small gap above the first line; right and bottom padding are 0, so text can run up to those
  // edges.
  static constexpr int32_t DefaultPaddingTop = 4;
  static constexpr int32_t DefaultPaddingRight = 0;
  static constexpr int32_t DefaultPaddingBottom = 0;

  explicit TdxDraftView(IzaDiveDizuControl& AControl);

  TzaDiveDizuViewType GetType() const override { return TzaDiveDizuViewType::Draft; }
  // Just the horizontal ruler shows by default.
  bool GetShowHorizontalRulerByDefault() const override { return true; }
  bool GetShowVerticalRulerByDefault() const override { return false; }
  // No tolerance around a page when a point is tested.
  int32_t GetDefaultHitTestPageAccuracy() const override { return 0; }
  bool GetMatchHorizontalTableIndentsToTextEdge() const override;

  // Opens the clip to the right and downwards without limit, and to the left at least as far as 0.
  TdxRect CalculatePageContentClipBounds(const TdxPageViewInfo& APageViewInfo) const override;
  // Ignores AStrictSearch and searches loosely.
  TdxPageViewInfoRow* GetPageViewInfoRowFromPoint(const TdxPoint& APoint, bool AStrictSearch) const override;
  // Tests the point against the page's horizontal extent and leaves its height out.
  bool PerformStrictPageViewInfoHitTest(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint) const {
    return HitsPageHorizontally(APageViewInfo, APoint);
  }
  void UpdateHorizontalScrollBar() override;

  std::unique_ptr<TzaDiveDizuViewPainter> CreatePainter() override;
  std::unique_ptr<TzaDiveDizuViewBackgroundPainter> CreateBackgroundPainter() override;

protected:
  std::unique_ptr<TdxDocumentFormattingController> CreateDocumentFormattingController() override;
  std::unique_ptr<TdxPageViewInfoGenerator> CreatePageViewInfoGenerator() override;
  std::unique_ptr<TdxBoxHitTestCalculator> CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                   TzaDiveDizuHitTestResult& AResult) override;
};
