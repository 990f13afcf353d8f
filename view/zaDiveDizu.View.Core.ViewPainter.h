#pragma once

// Paints the active view's visible pages: the empty pages, each page's content through
// the page painter and the graphics exporter, the selection, the screen-only marks in
// device pixels, decorators, the caret and the reversible feedback lines. It owns the
// transforms that map a page's layout units to the control: the view's scale factor, the
// page's place on the surface and the horizontal scroll offset.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.SelectionPainterRegistry.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.Graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IdxCustomMarkExporter;
class TdxCaret;
class TdxDocumentLayoutExporter;
class TdxGraphics;
class TdxLookAndFeelPainter;
class TdxPage;
class TdxPageViewInfo;
class TdxPageViewInfoCollection;
class TdxPainter;
class TzaDiveDizuLayoutPage;
class TzaDiveDizuPagePainter;
class TzaDiveDizuView;
class IzaDiveDizuControl;

// Draws what a view shows over its pages in pixels (header and footer labels and the like).
class IdxDecoratorPainter {
public:
  virtual ~IdxDecoratorPainter() = default;
  virtual void DrawDecorators(TdxPainter& APainter, TdxPageViewInfoCollection& APageViewInfos) = 0;
};

// The area around the pages.
class TzaDiveDizuViewBackgroundPainter {
public:
  explicit TzaDiveDizuViewBackgroundPainter(TzaDiveDizuView& AView) : FView(AView) {}
  virtual ~TzaDiveDizuViewBackgroundPainter() = default;
  // The document's page colour when it displays its background shape and has one; else the view's.
  virtual TdxAlphaColor GetActualPageBackColor() const;
  virtual const TdxLookAndFeelPainter* GetLookAndFeel() const;
  // The system's three-dimensional dark shadow colour over ABounds.
  virtual void Draw(TdxGraphics& AGraphics, const TdxRect& ABounds);
  static constexpr TdxAlphaColor DarkShadowColor = 0xFF696969;

protected:
  TzaDiveDizuView& View() const { return FView; }
  static void Fill(TdxGraphics& AGraphics, const TdxRect& ABounds, TdxAlphaColor AColor);

private:
  TzaDiveDizuView& FView;
};

// Text selections: the selection colour filled, outlined and drawn in solid one-unit lines.
class TdxSemitransparentSelectionPainter : public TzaDiveDizuSelectionPainter {
public:
  using TzaDiveDizuSelectionPainter::TzaDiveDizuSelectionPainter;
  void FillRectangle(const TdxRect& ABounds) override;
  void DrawRectangle(const TdxRect& ABounds) override;
  void DrawLine(const TdxPoint& AFrom, const TdxPoint& ATo) override;
};

// Frames of pictures, floating objects and text boxes: the selection colour filled; outlines
// and lines in the shape border's colour and width.
class TdxRectangularObjectSelectionPainter : public TzaDiveDizuSelectionPainter {
public:
  using TzaDiveDizuSelectionPainter::TzaDiveDizuSelectionPainter;
  void FillRectangle(const TdxRect& ABounds) override;
  void DrawRectangle(const TdxRect& ABounds) override;
  void DrawLine(const TdxPoint& AFrom, const TdxPoint& ATo) override;
};

class TzaDiveDizuViewPainter {
public:
  explicit TzaDiveDizuViewPainter(TzaDiveDizuView& AView);
  virtual ~TzaDiveDizuViewPainter();
  TzaDiveDizuViewPainter(const TzaDiveDizuViewPainter&) = delete;
  TzaDiveDizuViewPainter& operator=(const TzaDiveDizuViewPainter&) = delete;

  TzaDiveDizuView& View() const { return FView; }
  IzaDiveDizuControl& Control() const;
  // Stays the caller's; drawn in registration order.
  void AddDecoratorPainter(IdxDecoratorPainter* APainter) { FDecoratorPainters.push_back(APainter); }
  // Layout height under which text is drawn in simplified form: 6 pixels at the graphics'
  // resolution, divided by the zoom.
  int32_t MinReadableTextHeight() const { return FMinReadableTextHeight; }

  // The whole page drawing, AGraphics in layout units with its origin at the view's bounds;
  // then the screen-only marks in pixels.
  void Draw(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  // Decorators, in pixels.
  void DrawDecorators(TdxGraphics& AGraphics);
  // In the coordinate system of one page, AGraphics in layout units as for Draw.
  void DrawCaretAtPage(TdxGraphics& AGraphics, const TdxCaret& ACaret, const TdxPageViewInfo& APageViewInfo);
  void DrawReversibleHorizontalLineAtPage(TdxGraphics& AGraphics, int32_t AY, const TdxPageViewInfo& APageViewInfo);
  void DrawReversibleVerticalLineAtPage(TdxGraphics& AGraphics, int32_t AX, const TdxPageViewInfo& APageViewInfo);
  void DrawReversibleFrameAtPage(TdxGraphics& AGraphics, const TdxRect& ABounds, const TdxPageViewInfo& APageViewInfo);
  // Runs ADraw in the page's coordinate system; the transform comes back also on failure.
  void DrawAtPageCore(TdxGraphics& AGraphics, const TdxPageViewInfo& APageViewInfo,
                      const std::function<void(TdxGraphics&)>& ADraw);

  // Comments are not shown by this painter.
  virtual void DrawPageComment(TdxGraphics& AGraphics, TdxPageViewInfo& APageViewInfo);
  virtual void DrawCommentsBackground(TdxGraphics& AGraphics, TdxPageViewInfo& APageViewInfo);
  virtual int32_t CalculateRulerHeight() const { return 0; }
  virtual void ResetCache() {}

protected:
  // Paper, border and shadow are the concrete view's; plain paper of the page colour here.
  virtual void DrawEmptyPage(TdxGraphics& AGraphics, TdxPageViewInfo& APageViewInfo);
  virtual void DrawEmptyPages(TdxGraphics& AGraphics);
  virtual void DrawPageContent(TdxPageViewInfo& APageViewInfo, TdxPainter& APainter);
  virtual void DrawPageSelection(TdxPageViewInfo& APageViewInfo);
  virtual TdxRect GetPageBounds(const TdxPageViewInfo& APageViewInfo) const;
  // The default painter and that of rectangular objects, on the graphics of this paint.
  virtual void AddSelectionPainters(TdxGraphics& AGraphics);
  TdxGraphics& Graphics() const { return *FGraphics; }

private:
  void BeginDraw(TdxGraphics& AGraphics);
  void EndDraw();
  void DrawPagesContent(const TdxMatrix& AMatrix);
  void DrawPageContentAt(TdxPageViewInfo& APageViewInfo, TdxPainter& APainter, const TdxMatrix& AMatrix);
  void BeginDrawInPixels(TdxGraphics& AGraphics);
  void EndDrawInPixels();
  void DrawBoxesInPixels(IdxCustomMarkExporter* ACustomMarkExporter);
  // The page's origin in pixels (the scroll offset taken off) before the transform in force.
  TdxMatrix PixelPageTransform(const TdxPageViewInfo& APageViewInfo, const TdxMatrix& ASaved) const;
  // Inverts the outline APoints traces; drawing the same outline again restores the pixels.
  static void DrawReversible(TdxGraphics& AGraphics, const std::vector<TdxPointF>& APoints);
  std::unique_ptr<TdxPainter> CreateDocumentPainter(TdxGraphics& AGraphics) const;
  // The painter the before-page-paint event left draws APage with AExporter and lets go of both.
  static void DrawWithPagePainter(TzaDiveDizuPagePainter& APainter, TdxDocumentLayoutExporter& AExporter,
                                  TdxPage& AModelPage, TzaDiveDizuLayoutPage& APage);

  TzaDiveDizuView& FView;
  TzaDiveDizuSelectionPainters FSelectionPainters;
  std::vector<IdxDecoratorPainter*> FDecoratorPainters;
  TdxGraphics* FGraphics = nullptr;
  TdxMatrix FOriginalTransform;
  int32_t FPhysicalLeftInvisibleWidth = 0;
  int32_t FMinReadableTextHeight = 0;
  TdxMatrix FPixelsTransform;
};

// One paint of a view the way the editing control paints it, for a control without a
// window: the view formats what is visible; in layout units,
// with the origin at the view's bounds, the selection layout is brought up to date and the
// view painter draws, then the caret (unless hidden) and the drag caret (when present and
// not hidden) in the caret's page; then the decorators in pixels. Document rendering ends
// also on failure.
class TzaDiveDizuViewPaintPass {
public:
  explicit TzaDiveDizuViewPaintPass(IzaDiveDizuControl& AControl) : FControl(AControl) {}
  // ACaret: the control's caret, or none.
  void Draw(TdxGraphics& AGraphics, TzaDiveDizuViewPainter& APainter, const TdxCaret* ACaret,
            IdxCustomMarkExporter* ACustomMarkExporter);

private:
  void DrawCaret(TdxGraphics& AGraphics, TzaDiveDizuViewPainter& APainter, const TdxCaret* ACaret);

  IzaDiveDizuControl& FControl;
};
