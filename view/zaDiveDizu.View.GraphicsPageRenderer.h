#pragma once

// Laid-out pages painted whole on a canvas at a resolution, as a print or an image
// shows them: white paper, then everything the graphics exporter draws. Text comes
// from the runs the measurer cached, so painting a laid-out page shapes nothing.

#include "platform/Platform.Graphics.h"
#include "platform/Platform.Image.h"

#include <memory>

class TdxCustomDocumentModel;
class TdxDocumentLayoutUnitConverter;
class TdxGraphics;
class TdxPage;
class TdxTextViewInfoCache;

class TdxGraphicsPageRenderer {
public:
  // The model and the cache stay the caller's.
  TdxGraphicsPageRenderer(TdxCustomDocumentModel& AModel, const TdxTextViewInfoCache& ATextViewInfoCache, float ADpi);
  ~TdxGraphicsPageRenderer();
  TdxGraphicsPageRenderer(const TdxGraphicsPageRenderer&) = delete;
  TdxGraphicsPageRenderer& operator=(const TdxGraphicsPageRenderer&) = delete;

  // The page's size in device pixels at the renderer's resolution, rounded up.
  TdxSize PageSizeInPixels(const TdxPage& APage) const;
  // APage with its top-left corner at the canvas origin.
  void Paint(TdxGraphics& AGraphics, TdxPage& APage);
  // A bitmap of the page's size through the registered canvas factory.
  TdxBitmap Render(TdxPage& APage);
  // Paints every page on a PDF device of the registered canvas factory, one page
  // each, all of the first page's size.
  template <class TPages>
  void WritePdf(const std::string& AFileName, TPages& APages);
  // Text runs the painters had to shape because the measurer had not cached them.
  int32_t ShapedRunCount() const { return FShapedRunCount; }

private:
  void PaintOn(IdxCanvasDevice& ADevice, TdxPage& APage);

  TdxCustomDocumentModel& FModel;
  const TdxTextViewInfoCache& FTextViewInfoCache;
  float FDpi;
  std::unique_ptr<TdxDocumentLayoutUnitConverter> FConverter;
  int32_t FShapedRunCount = 0;
};

template <class TPages>
void TdxGraphicsPageRenderer::WritePdf(const std::string& AFileName, TPages& APages) {
  if (APages.GetCount() == 0) return;
  const std::unique_ptr<IdxPagedCanvasDevice> device =
      GetCanvasFactory().CreatePdfDevice(AFileName, PageSizeInPixels(*APages.GetItem(0)), FDpi);
  for (int32_t i = 0; i < APages.GetCount(); ++i) {
    if (i > 0) device->NewPage();
    PaintOn(*device, *APages.GetItem(i));
  }
}
