/*
 * Paints the control in layers: the document in layout units, decorators and carets in client
 * pixels, then the deferred drawings and the reversible lines, again in layout units. Draw drives
 * this and holds the inner control's document rendering open around it. Outside a paint nothing is
 * drawn: carets are placed, lines are toggled in a list and closures are queued. Caret and line
 * changes also invalidate their own area, so the next Draw shows them. PlaceCaret serves both
 * sides, giving a caret its pixel bounds before it is drawn or invalidated.
 */
#include "control/ui/zaDiveDizu.Control.Painter.h"

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include <algorithm>
#include <utility>

namespace {

TdxRect Intersection(const TdxRect& A, const TdxRect& B) {
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
}

bool IsEmpty(const TdxRect& ARect) { return ARect.Width() <= 0 || ARect.Height() <= 0; }

TdxRect Inflated(const TdxRect& ARect, int32_t ASize) {
  return {ARect.Left - ASize, ARect.Top - ASize, ARect.Right + ASize, ARect.Bottom + ASize};
}

TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

}  // namespace

TzaDiveDizuControlPainter::TzaDiveDizuControlPainter(TzaDiveDizuControlBase& AControl) : FControl(AControl) {}

TzaDiveDizuControlPainter::~TzaDiveDizuControlPainter() = default;

TdxCaret* TzaDiveDizuControlPainter::GetCaret() { return FControl.GetCaret(); }

TdxDragCaret* TzaDiveDizuControlPainter::GetDragCaret() { return FControl.GetDragCaret(); }

TzaDiveDizuView* TzaDiveDizuControlPainter::GetActiveView() {
  // Null both without an inner control and when that control has no active view; callers test the
  // result for either case.
  return FControl.InnerControl() ? FControl.InnerControl()->GetActiveView() : nullptr;
}

const TdxLookAndFeelPainter* TzaDiveDizuControlPainter::GetLookAndFeel() { return FControl.GetLookAndFeel(); }

// ---- the paint ----

void TzaDiveDizuControlPainter::Draw(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter) {
  TdxInnerDiveDizuControl* inner = FControl.InnerControl();
  // Leaving here keeps the queued drawings, so they wait for a paint that can run them. The later
  // steps use the view and its painter without testing them again.
  if (!inner || !GetActiveView() || !FControl.GetViewPainter()) return;
  // Opened before anything reads the layout and closed by the outer TryFinally, so a drawing that
  // throws cannot leave the rendering open.
  inner->BeginDocumentRendering();
  TryFinally(
      [&] {
        // Saved because the steps below narrow the clip; the inner TryFinally gives the caller its
        // own clip back, also after a failure.
        TdxGraphics::TClipState clip = AGraphics.GetClipState();
        TryFinally(
            [&] {
              // Within what the window already clips to (the size grip stays out).
              AGraphics.IntersectClipRect(ToRectF(FControl.GetClientRectangle()));
              PerformRenderingInUnits(AGraphics, ACustomMarkExporter,
                                      [this](TdxGraphics& G, IdxCustomMarkExporter* M) { RenderDocument(G, M); });
              PerformRenderingInPixels(AGraphics, ACustomMarkExporter, [this](TdxGraphics& G, IdxCustomMarkExporter* M) {
                RenderDocumentDecorators(G, M);
              });
              // These come after the document and carets, so feedback lies on top of them, and the
              // reversible lines lie on top of the feedback.
              RunDeferredDraws(AGraphics);
              // The test spares setting up the unit transform when there is no line to draw.
              if (!FReversibleLines.empty())
                PerformRenderingInUnits(AGraphics, nullptr, [this](TdxGraphics& G, IdxCustomMarkExporter*) {
                  for (const TReversibleLine& line : FReversibleLines) DrawReversibleLine(G, line);
                });
            },
            [&] { AGraphics.RestoreClipState(clip); });
      },
      [&] { inner->EndDocumentRendering(); });
}

// Taken out of the list before they run: a drawing that fails does not come back at
// every later paint.
void TzaDiveDizuControlPainter::RunDeferredDraws(TdxGraphics& AGraphics) {
  // The loop walks a local list, so a drawing that registers another one does not disturb it: the
  // new one lands in the emptied member and waits for the next paint.
  const std::vector<TdxDrawDelegate> draws = std::exchange(FDeferredDraws, {});
  for (const TdxDrawDelegate& draw : draws) PerformRenderingInUnits(AGraphics, nullptr, draw);
}

// The view's layout units with the origin at the view's top-left corner, for the
// graphics' own output and for its device-context side alike.
void TzaDiveDizuControlPainter::PerformRenderingInUnits(TdxGraphics& AGraphics,
                                                        IdxCustomMarkExporter* ACustomMarkExporter,
                                                        const TdxDrawDelegate& ADraw) {
  const TdxDocumentLayoutUnitConverter& converter = FControl.GetDocumentModel()->LayoutUnitConverter();
  const TdxGraphicsToLayoutUnitsModifier units(AGraphics, converter);
  // The view bounds are in layout units, so the translation must follow the switch to layout
  // units; done earlier, it would be taken as pixels.
  const TdxRect viewBounds = FControl.GetViewBounds();
  AGraphics.TranslateWorldTransform(static_cast<float>(viewBounds.Left), static_cast<float>(viewBounds.Top));
  // The viewport origin is in pixels and is converted first, so that it can be added to the view's
  // corner in the same unit.
  const TdxPoint canvasOrigin =
      converter.PixelsToLayoutUnits(AGraphics.ViewportOrg(), FControl.GetDpiX(), FControl.GetDpiY());
  const TdxHdcOriginModifier origin(AGraphics, {viewBounds.Left + canvasOrigin.X, viewBounds.Top + canvasOrigin.Y}, 1,
                                    TdxHdcOriginModifier::TMode::Replace);
  ADraw(AGraphics, ACustomMarkExporter);
}

void TzaDiveDizuControlPainter::PerformRenderingInPixels(TdxGraphics& AGraphics,
                                                         IdxCustomMarkExporter* ACustomMarkExporter,
                                                         const TdxDrawDelegate& ADraw) {
  // No scale or translation is set up here: the drawing gets client pixels, the space in which
  // PlaceCaret sets a caret's bounds.
  AGraphics.IntersectClipRect(ToRectF(FControl.GetClientRectangle()));
  ADraw(AGraphics, ACustomMarkExporter);
}

void TzaDiveDizuControlPainter::RenderDocument(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter) {
  // The selection layout is brought up to date before the view painter runs, so the document is
  // not drawn with a selection from before the last change.
  GetActiveView()->SelectionLayout().Update();
  FControl.GetViewPainter()->Draw(AGraphics, ACustomMarkExporter);
}

void TzaDiveDizuControlPainter::RenderDocumentDecorators(TdxGraphics& AGraphics,
                                                         IdxCustomMarkExporter* ACustomMarkExporter) {
  // Decorators go first so that the carets are not covered by them. A hidden caret is skipped
  // before its position is looked up at all.
  FControl.GetViewPainter()->DrawDecorators(AGraphics);
  if (TdxCaret* caret = GetCaret(); caret && !caret->Hidden()) DrawCaretCore(AGraphics, ACustomMarkExporter);
  if (TdxDragCaret* caret = GetDragCaret(); caret && !caret->Hidden()) DrawDragCaretCore(AGraphics, ACustomMarkExporter);
}

// ---- carets ----

void TzaDiveDizuControlPainter::DrawCaretCore(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter) {
  if (TdxCaret* caret = GetCaret()) DrawCaretCore(*caret, AGraphics, ACustomMarkExporter);
}

void TzaDiveDizuControlPainter::DrawDragCaretCore(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter) {
  if (TdxDragCaret* caret = GetDragCaret()) DrawCaretCore(*caret, AGraphics, ACustomMarkExporter);
}

void TzaDiveDizuControlPainter::DrawCaretCore(TdxCaret& ACaret, TdxGraphics& AGraphics, IdxCustomMarkExporter*) {
  // PlaceCaret must come first, since it sets the bounds for this paint. When it refuses, the
  // caret is not drawn and its former bounds stay as they were.
  if (PlaceCaret(ACaret)) ACaret.Draw(AGraphics);
}

// The visible area is the view with its padding, converted into the page's layout
// units; a caret rectangle is clipped to it. One narrower than a pixel on screen
// still shows as one pixel.
bool TzaDiveDizuControlPainter::PlaceCaret(TdxCaret& ACaret) {
  TzaDiveDizuView* view = GetActiveView();
  if (!view || !ACaret.ShouldDrawCaret(*view)) return false;
  TdxCaretPosition& position = ACaret.GetCaretPosition(*view);
  // The caret bounds depend on layout down to the character, so the position is brought to that
  // level before it is asked whether it has them.
  position.Update(TdxDocumentLayoutDetailsLevel::Character);
  if (!position.HasCaretBounds() || !position.PageViewInfo()) return false;
  TdxPageViewInfo& page = *position.PageViewInfo();
  // The padding comes in pixels while the view bounds are in layout units, hence the conversion
  // before the two are combined.
  const TdxRect padding = view->GetActualPadding();
  const TdxRect physicalPadding =
      view->GetLayoutUnitConverter().PixelsToLayoutUnits(padding, FControl.GetDpiX(), FControl.GetDpiY());
  const TdxRect viewBounds = view->GetBounds();
  const TdxRect visible = view->CreateLogicalRectangle(
      page, {viewBounds.Left - physicalPadding.Left, viewBounds.Top - physicalPadding.Top,
             viewBounds.Right + physicalPadding.Right, viewBounds.Bottom + physicalPadding.Bottom});
  // A caret partly scrolled out is cut at the edge of the visible area; one wholly outside becomes
  // empty and is refused below.
  const TdxRect caret = Intersection(position.CalculateCaretBounds(), visible);
  if (IsEmpty(caret)) return false;
  const TdxRect pixels = FControl.GetPixelPhysicalBounds(&page, caret);
  // A zero size passes this test on purpose, because rounding to pixels can swallow a thin caret:
  // a rectangle 0 wide and 18 high is widened to 1 by 18 below. A negative size is refused.
  if (pixels.Width() < 0 || pixels.Height() < 0) return false;
  ACaret.SetBounds(TdxRect::CreateSize(pixels.Left, pixels.Top, std::max(pixels.Width(), 1), std::max(pixels.Height(), 1)));
  return true;
}

void TzaDiveDizuControlPainter::DrawCaret() { DrawCaret(GetCaret()); }

void TzaDiveDizuControlPainter::DrawDragCaret() { DrawCaret(GetDragCaret()); }

void TzaDiveDizuControlPainter::DrawCaret(TdxCaret* ACaret) {
  TdxInnerDiveDizuControl* inner = FControl.InnerControl();
  if (!ACaret || !inner || !GetActiveView()) return;
  // Copied before PlaceCaret moves the caret; otherwise the place it leaves could not be
  // repainted.
  const std::vector<TdxRect> before = ACaret->GetInvertedBands();
  inner->BeginDocumentRendering();
  // The result is not needed. If the caret cannot be placed, its bounds are unchanged, so its old
  // area is repainted, and that paint leaves the caret out.
  TryFinally([&] { PlaceCaret(*ACaret); }, [&] { inner->EndDocumentRendering(); });
  for (const std::vector<TdxRect>& bands : {before, ACaret->GetInvertedBands()})
    for (const TdxRect& band : bands)
      if (!IsEmpty(band)) FControl.InvalidateRect(band, false);
}

// ---- reversible feedback ----

bool TzaDiveDizuControlPainter::TReversibleLine::SameAs(const TReversibleLine& AOther) const {
  // The page takes part in the comparison, so the same coordinate on two pages counts as two
  // separate lines.
  return Horizontal == AOther.Horizontal && Coordinate == AOther.Coordinate && PageViewInfo == AOther.PageViewInfo;
}

void TzaDiveDizuControlPainter::DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) {
  ToggleReversibleLine({true, AY, TdxReference<TdxPageViewInfo>(&APageViewInfo)});
}

void TzaDiveDizuControlPainter::DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) {
  ToggleReversibleLine({false, AX, TdxReference<TdxPageViewInfo>(&APageViewInfo)});
}

// Drawing a line a second time erases it, as inverting it twice would.
void TzaDiveDizuControlPainter::ToggleReversibleLine(TReversibleLine ALine) {
  // A guide dragged from 300 to 310 takes three calls: 300 adds it, 300 again removes it, 310 adds
  // the new one. A caller that forgets the second call leaves the line in every later paint.
  const auto found = std::find_if(FReversibleLines.begin(), FReversibleLines.end(),
                                  [&](const TReversibleLine& AOther) { return AOther.SameAs(ALine); });
  if (found != FReversibleLines.end())
    FReversibleLines.erase(found);
  else
    FReversibleLines.push_back(ALine);
  // Added or removed, the same strip is repainted: one layout unit thick and as long as the page.
  const TdxRect page = ALine.PageViewInfo->Page()->Bounds();
  const TdxRect line = ALine.Horizontal ? TdxRect{page.Left, ALine.Coordinate, page.Right, ALine.Coordinate + 1}
                                        : TdxRect{ALine.Coordinate, page.Top, ALine.Coordinate + 1, page.Bottom};
  // One unit can round to no pixels at all, so the strip is widened by a pixel on each side: {100,
  // 50, 300, 50} becomes {99, 49, 301, 51}.
  FControl.InvalidateRect(Inflated(FControl.GetPixelPhysicalBounds(ALine.PageViewInfo.Get(), line), 1), false);
}

void TzaDiveDizuControlPainter::DrawReversibleLine(TdxGraphics& AGraphics, const TReversibleLine& ALine) {
  if (ALine.Horizontal)
    DrawReversibleHorizontalLineCore(AGraphics, ALine.Coordinate, *ALine.PageViewInfo);
  else
    DrawReversibleVerticalLineCore(AGraphics, ALine.Coordinate, *ALine.PageViewInfo);
}

void TzaDiveDizuControlPainter::DrawReversibleHorizontalLineCore(TdxGraphics& AGraphics, int32_t AY,
                                                                 const TdxPageViewInfo& APageViewInfo) {
  FControl.GetViewPainter()->DrawReversibleHorizontalLineAtPage(AGraphics, AY, APageViewInfo);
}

void TzaDiveDizuControlPainter::DrawReversibleVerticalLineCore(TdxGraphics& AGraphics, int32_t AX,
                                                               const TdxPageViewInfo& APageViewInfo) {
  FControl.GetViewPainter()->DrawReversibleVerticalLineAtPage(AGraphics, AX, APageViewInfo);
}

// ---- drawings for the next paint ----

void TzaDiveDizuControlPainter::RegisterDeferredDraw(TdxDrawDelegate ADraw) { FDeferredDraws.push_back(std::move(ADraw)); }

void TzaDiveDizuControlPainter::DeferredDraw(TdxPageViewInfo& APageViewInfo, TdxDrawAtPageDelegate ADrawAtPage) {
  // The closure runs in a later paint, so it holds its own reference to the page and looks up the
  // view painter only then. Draw has by that time checked that there is one.
  RegisterDeferredDraw([this, page = TdxReference<TdxPageViewInfo>(&APageViewInfo),
                        draw = std::move(ADrawAtPage)](TdxGraphics& AGraphics, IdxCustomMarkExporter*) {
    FControl.GetViewPainter()->DrawAtPageCore(AGraphics, *page, draw);
  });
}

void TzaDiveDizuControlPainter::DeferredDrawReversibleFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) {
  RegisterDeferredDraw([this, ABounds, page = TdxReference<TdxPageViewInfo>(&APageViewInfo)](
                           TdxGraphics& AGraphics, IdxCustomMarkExporter*) {
    FControl.GetViewPainter()->DrawReversibleFrameAtPage(AGraphics, ABounds, *page);
  });
}

void TzaDiveDizuControlPainter::GetActualBounds(TdxGraphics& AGraphics, const TdxPageViewInfo& APageViewInfo,
                                                TdxRect& ABounds) {
  TzaDiveDizuView* view = GetActiveView();
  // Without a view the caller's rectangle is left untouched, still in layout units.
  if (!view) return;
  // The page-relative rectangle is first moved into the view's physical space and then converted
  // with the resolution of the given graphics, which need not be the control's.
  ABounds = view->GetLayoutUnitConverter().LayoutUnitsToPixels(view->CreatePhysicalRectangleFast(APageViewInfo, ABounds),
                                                               AGraphics.DpiX(), AGraphics.DpiY());
}
