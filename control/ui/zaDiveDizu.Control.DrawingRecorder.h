#pragma once

// A canvas that draws nothing and writes down every call with all it was given: two
// paints that leave the same record leave the same pixels, so a window whose record did
// not change need not be painted again. Text is measured by another device.

#include "platform/Platform.Graphics.h"

#include <string>

class TdxDrawingRecorder final : public IdxCanvasDevice {
public:
  // AMeasurer (the caller's) measures text and gives the resolution.
  explicit TdxDrawingRecorder(IdxCanvasDevice& AMeasurer) : FMeasurer(AMeasurer) {}

  const std::string& Record() const { return FRecord; }

  float DpiX() const override { return FMeasurer.DpiX(); }
  float DpiY() const override { return FMeasurer.DpiY(); }
  void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                 const std::vector<TdxPointF>& APoints, bool AClosed) override;
  void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                    const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) override;
  void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                   const TdxBrushData* ABrush, const TdxRectF& ABounds) override;
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap,
                  const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity) override;
  void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                  const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                  const TdxStringFormatData& AFormat) override;
  void SetRenderModes(const TdxRenderModes& AModes) override;
  void DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) override;
  TdxSizeF MeasureString(const std::u16string& AText, const TdxFontData& AFont, const TdxStringFormatData& AFormat,
                         float AMaxWidth) override {
    return FMeasurer.MeasureString(AText, AFont, AFormat, AMaxWidth);
  }

private:
  void Begin(char ACall, const TdxMatrix& ATransform, const TdxRegion& AClip);
  void Add(const void* AData, size_t ASize) { FRecord.append(static_cast<const char*>(AData), ASize); }
  template <class T>
  void Add(const T& AValue);
  template <class T>
  void AddAll(const std::vector<T>& AValues);
  void Add(const TdxPenData& APen);
  void Add(const TdxBrushData& ABrush);
  void Add(const TdxBitmap& ABitmap);

  IdxCanvasDevice& FMeasurer;
  std::string FRecord;
};
