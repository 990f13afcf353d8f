/*
 * Draws the empty paper of a page in the print layout view and adds the header and footer
 * decorations to the base painter's decorators.
 */
#include "view/zaDiveDizu.View.PrintLayout.Painters.h"

#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.PrintLayout.View.h"

TdxPrintLayoutViewPainter::TdxPrintLayoutViewPainter(TdxPrintLayoutView& AView)
    : TzaDiveDizuViewPainter(AView), FHeaderFooterDecoratorPainter(AView, *this) {
  AddDecoratorPainter(&FHeaderFooterDecoratorPainter);
}

TdxPrintLayoutViewPainter::~TdxPrintLayoutViewPainter() = default;

TdxAlphaColor TdxPrintLayoutViewPainter::GetActualPageBackColor() const {
  // A temporary background painter answers, so the colour is worked out anew at each call.
  return TzaDiveDizuViewBackgroundPainter(View()).GetActualPageBackColor();
}

void TdxPrintLayoutViewPainter::DrawEmptyPage(TdxGraphics& AGraphics, TdxPageViewInfo& APageViewInfo) {
  const TdxRect& client = APageViewInfo.ClientBounds();
  const TdxRectF bounds{static_cast<float>(client.Left), static_cast<float>(client.Top),
                        static_cast<float>(client.Right), static_cast<float>(client.Bottom)};
  const TdxGPSolidBrush paper(GetActualPageBackColor());
  AGraphics.FillRectangle(&paper, bounds);
  // The outline comes after the fill, which would otherwise cover the part of the line inside the
  // bounds.
  const TdxGPColorPen outline(TdxAlphaColors::Black, 1);
  AGraphics.DrawRectangle(&outline, bounds);
}
