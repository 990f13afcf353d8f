#pragma once

#include "platform/Platform.Graphics.h"

#include <QRawFont>

#include <map>
#include <memory>
#include <string>

class QPainter;
class TdxPdfTextMap;

// Draws with a QPainter that its owner keeps active while the device lives.
class TdxQtCanvasDevice : public IdxCanvasDevice {
public:
  // ATextMap, for a PDF, records the text of the glyph runs drawn.
  explicit TdxQtCanvasDevice(QPainter& APainter, TdxPdfTextMap* ATextMap = nullptr)
      : FPainter(APainter), FTextMap(ATextMap) {}

  float DpiX() const override;
  float DpiY() const override;
  void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                 const std::vector<TdxPointF>& APoints, bool AClosed) override;
  void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                    const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) override;
  void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                   const TdxBrushData* ABrush, const TdxRectF& ABounds) override;
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap, const TdxRectF& ADest,
                  const TdxRectF& ASource, float AOpacity) override;
  void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                  const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                  const TdxStringFormatData& AFormat) override;
  TdxSizeF MeasureString(const std::u16string& AText, const TdxFontData& AFont, const TdxStringFormatData& AFormat,
                         float AMaxWidth) override;
  void SetRenderModes(const TdxRenderModes& AModes) override { FRenderModes = AModes; }
  void DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) override;

protected:
  QPainter& Painter() { return FPainter; }

private:
  void Prepare(const TdxMatrix& ATransform, const TdxRegion& AClip);
  // Loading a face reads its file: once per file for the device's life. Faces of
  // collections other than the first are not reachable through QRawFont's loader.
  QRawFont RawFontOf(const std::string& AFileName);

  QPainter& FPainter;
  TdxPdfTextMap* FTextMap;
  TdxRenderModes FRenderModes;
  std::map<std::string, QRawFont> FRawFonts;
};

// Devices on QImage for pictures and for measuring.
class TdxQtCanvasFactory : public IdxCanvasFactory {
public:
  std::unique_ptr<IdxCanvasDevice> CreateBitmapDevice(TdxBitmap& ABitmap) override;
  std::unique_ptr<IdxCanvasDevice> CreateScreenDevice() override;
  std::unique_ptr<IdxPagedCanvasDevice> CreatePdfDevice(const std::string& AFileName, const TdxSize& APageSize,
                                                        float ADpi) override;
};

void InstallQtCanvas();

// For tools that paint without windows: a Qt application on the offscreen platform
// (unless one runs already), the Qt canvas and the Qt image codec, for as long as it lives.
class TdxQtHeadlessPainting {
public:
  TdxQtHeadlessPainting();
  ~TdxQtHeadlessPainting();
  TdxQtHeadlessPainting(const TdxQtHeadlessPainting&) = delete;
  TdxQtHeadlessPainting& operator=(const TdxQtHeadlessPainting&) = delete;

private:
  struct TState;
  std::unique_ptr<TState> FState;
};
