/*
 * Turns a page measured in layout units into pixels on a canvas or in a bitmap. Rendering sizes
 * the bitmap, opens a device on it and goes through the same painting path that serves a borrowed
 * device. Painting switches the graphics to layout units, lays down white paper and lets the page
 * export itself into the drawing exporter. One converter, made from the model's unit and the
 * resolution, serves both the size and the drawing, so the two agree.
 */
#include "view/zaDiveDizu.View.GraphicsPageRenderer.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"

#include <cmath>

// The model's layout unit is read here once; a renderer kept across a change of that unit would go
// on converting with the old one.
TdxGraphicsPageRenderer::TdxGraphicsPageRenderer(TdxCustomDocumentModel& AModel,
                                                 const TdxTextViewInfoCache& ATextViewInfoCache, float ADpi)
    : FModel(AModel), FTextViewInfoCache(ATextViewInfoCache), FDpi(ADpi),
      FConverter(TdxDocumentLayoutUnitConverter::CreateConverter(AModel.LayoutUnit(), ADpi)) {}

TdxGraphicsPageRenderer::~TdxGraphicsPageRenderer() = default;

TdxSize TdxGraphicsPageRenderer::PageSizeInPixels(const TdxPage& APage) const {
  const TdxRect& bounds = APage.Bounds();
  const auto pixels = [&](int32_t AValue) {
    // Rounding up keeps a partly covered last pixel: 793.2 pixels become 794.
    return static_cast<int32_t>(std::ceil(FConverter->LayoutUnitsToPixelsF(static_cast<float>(AValue), FDpi)));
  };
  return {pixels(bounds.Width()), pixels(bounds.Height())};
}

void TdxGraphicsPageRenderer::Paint(TdxGraphics& AGraphics, TdxPage& APage) {
  // Must come before the painter and outlive it: the clip, the paper and the exporter's drawing
  // below are all given in layout units.
  const TdxGraphicsToLayoutUnitsModifier modifier(AGraphics, *FConverter);
  TzaDiveDizuGdiPainter painter(AGraphics, FTextViewInfoCache, *FConverter);
  const TdxRect page{0, 0, APage.Bounds().Width(), APage.Bounds().Height()};
  painter.SetClipBounds({0, 0, static_cast<float>(page.Right), static_cast<float>(page.Bottom)});
  painter.FillRectangle(TdxAlphaColors::White, page);
  TdxTextColors colors(TdxAlphaColors::White, TdxAlphaColors::White, TdxAlphaColors::Black, TdxTextColors::DarkLimit);
  TdxGraphicsDocumentLayoutExporter exporter(&FModel, painter,
                                             std::make_unique<TdxWinFormsGraphicsDocumentLayoutExporterAdapter>(),
                                             page, &colors);
  APage.ExportTo(exporter);
  exporter.FinishExport();
  // Adds up over every page painted by this renderer; it is not reset between pages.
  FShapedRunCount += painter.ShapedRunCount();
}

void TdxGraphicsPageRenderer::PaintOn(IdxCanvasDevice& ADevice, TdxPage& APage) {
  // The device stays its owner's: the graphics only borrows it.
  TdxGraphics graphics(std::shared_ptr<IdxCanvasDevice>(&ADevice, [](IdxCanvasDevice*) {}));
  Paint(graphics, APage);
}

TdxBitmap TdxGraphicsPageRenderer::Render(TdxPage& APage) {
  const TdxSize size = PageSizeInPixels(APage);
  TdxBitmap bitmap = TdxBitmap::Create(size.cx, size.cy, TdxAlphaColors::White);
  bitmap.DpiX = bitmap.DpiY = FDpi;
  {
    const std::unique_ptr<IdxCanvasDevice> device = GetCanvasFactory().CreateBitmapDevice(bitmap);
    PaintOn(*device, APage);
  }
  return bitmap;
}
