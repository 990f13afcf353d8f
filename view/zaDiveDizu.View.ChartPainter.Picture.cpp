// A chart drawn into a picture of its own, for the writers of formats that cannot hold a
// chart: painted as a page paints it, on white, at the resolution asked for.
#include "view/zaDiveDizu.View.ChartPainter.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

TdxBitmap RenderChart(const TdxChart& AChart, const TdxSize& ASizeInPixels, float ADpi, TdxFontCache& AFontCache) {
  if (!HasCanvasFactory() || ASizeInPixels.cx <= 0 || ASizeInPixels.cy <= 0) return {};
  const std::unique_ptr<TdxDocumentLayoutUnitConverter> converter =
      TdxDocumentLayoutUnitConverter::CreateConverter(AFontCache.Unit(), ADpi);
  TdxBitmap bitmap = TdxBitmap::Create(ASizeInPixels.cx, ASizeInPixels.cy, TdxAlphaColors::White);
  bitmap.DpiX = bitmap.DpiY = ADpi;
  {
    TdxGraphics graphics(std::shared_ptr<IdxCanvasDevice>(GetCanvasFactory().CreateBitmapDevice(bitmap)));
    const TdxGraphicsToLayoutUnitsModifier modifier(graphics, *converter);
    // The chart's texts are shaped as they are painted: no measurer cached them.
    const TdxTextViewInfoCache texts;
    TzaDiveDizuGdiPainter painter(graphics, texts, *converter);
    const TdxRect bounds{0, 0, converter->PixelsToLayoutUnits(ASizeInPixels.cx, ADpi),
                         converter->PixelsToLayoutUnits(ASizeInPixels.cy, ADpi)};
    PaintChart(painter, AChart, bounds, AFontCache);
  }
  return bitmap;
}

void InstallChartPictures() { SetChartDrawing(RenderChart); }
