#pragma once

// Puts the document on the editing control's window: the whole visible document with
// its decorations in the paint, in the view's layout units and then in client pixels;
// the carets; the reversible feedback that rulers and object dragging show; drawings
// that ride on the next paint.
//
// The window is painted only in its paint event, so what the original design drew
// straight onto the window with inverting pens is overlay state here: a caret draws
// itself in every paint while it is shown, and a reversible line stays in the overlay
// until it is drawn a second time. Both ask the window for a repaint of their area.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <cstdint>
#include <functional>
#include <vector>

class IdxCustomMarkExporter;
class TdxCaret;
class TdxDragCaret;
class TdxGraphics;
class TdxLookAndFeelPainter;
class TdxPageViewInfo;
class TzaDiveDizuControlBase;
class TzaDiveDizuView;

// A drawing with the graphics in the coordinates its caller sets up.
using TdxDrawDelegate = std::function<void(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter)>;
// A drawing in the coordinate system of one page.
using TdxDrawAtPageDelegate = std::function<void(TdxGraphics& AGraphics)>;

class TzaDiveDizuControlPainter {
public:
  explicit TzaDiveDizuControlPainter(TzaDiveDizuControlBase& AControl);
  virtual ~TzaDiveDizuControlPainter();
  TzaDiveDizuControlPainter(const TzaDiveDizuControlPainter&) = delete;
  TzaDiveDizuControlPainter& operator=(const TzaDiveDizuControlPainter&) = delete;

  virtual TdxCaret* GetCaret();
  virtual TdxDragCaret* GetDragCaret();
  virtual TzaDiveDizuView* GetActiveView();
  const TdxLookAndFeelPainter* GetLookAndFeel();

  // The full paint: document, decorators and carets, the drawings registered since the
  // last paint, then the reversible overlay. Nothing without an inner control.
  virtual void Draw(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  // Outside a paint: places the caret and has its old and new area repainted.
  virtual void DrawCaret();
  virtual void DrawDragCaret();
  // A line across the page at a layout coordinate; the same line again takes it away.
  virtual void DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo);
  virtual void DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo);
  // Page layout units to pixels of AGraphics.
  virtual void GetActualBounds(TdxGraphics& AGraphics, const TdxPageViewInfo& APageViewInfo, TdxRect& ABounds);

  // Run at the end of the next paint, in registration order, in the view's layout units.
  void RegisterDeferredDraw(TdxDrawDelegate ADraw);
  void DeferredDraw(TdxPageViewInfo& APageViewInfo, TdxDrawAtPageDelegate ADrawAtPage);
  void DeferredDrawReversibleFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo);
  bool HasReversibleOverlay() const { return !FReversibleLines.empty(); }

protected:
  virtual void RenderDocument(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  virtual void RenderDocumentDecorators(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  virtual void DrawCaretCore(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  virtual void DrawDragCaretCore(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  virtual void DrawCaretCore(TdxCaret& ACaret, TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter);
  virtual void DrawReversibleHorizontalLineCore(TdxGraphics& AGraphics, int32_t AY, const TdxPageViewInfo& APageViewInfo);
  virtual void DrawReversibleVerticalLineCore(TdxGraphics& AGraphics, int32_t AX, const TdxPageViewInfo& APageViewInfo);
  virtual void PerformRenderingInUnits(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter,
                                       const TdxDrawDelegate& ADraw);
  virtual void PerformRenderingInPixels(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter,
                                        const TdxDrawDelegate& ADraw);
  // Gives the caret its client-pixel bounds; false when it is not to be drawn (a
  // selection, no layout at its position, outside the view or empty there).
  bool PlaceCaret(TdxCaret& ACaret);
  TzaDiveDizuControlBase& Control() const { return FControl; }

private:
  struct TReversibleLine {
    bool Horizontal = true;
    int32_t Coordinate = 0;
    TdxReference<TdxPageViewInfo> PageViewInfo;
    bool SameAs(const TReversibleLine& AOther) const;
  };

  void ToggleReversibleLine(TReversibleLine ALine);
  void DrawReversibleLine(TdxGraphics& AGraphics, const TReversibleLine& ALine);
  // Places the caret with the layout held and repaints its old and new area.
  void DrawCaret(TdxCaret* ACaret);
  void RunDeferredDraws(TdxGraphics& AGraphics);
  void InvalidatePage(const TdxPageViewInfo& APageViewInfo);

  TzaDiveDizuControlBase& FControl;
  std::vector<TdxDrawDelegate> FDeferredDraws;
  std::vector<TReversibleLine> FReversibleLines;
};

// Installed while the control's bounds change: intermediate sizes are not painted.
class TdxEmptyDiveDizuControlPainter : public TzaDiveDizuControlPainter {
public:
  using TzaDiveDizuControlPainter::TzaDiveDizuControlPainter;
  void Draw(TdxGraphics&, IdxCustomMarkExporter*) override {}
  void DrawCaret() override {}
};
