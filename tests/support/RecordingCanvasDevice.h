#pragma once

#include "platform/Platform.Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

// A canvas device that draws nothing and keeps what the drawing calls asked for:
// the transform and clip of the last call, the font size of the last text and the
// colour of every fill.
class TRecordingDevice : public IdxCanvasDevice {
public:
  float DpiX() const override { return 96; }
  float DpiY() const override { return 96; }
  void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData&, const std::vector<TdxPointF>&,
                 bool) override {
    Record(ATransform, AClip);
  }
  void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                    const std::vector<std::vector<TdxPointF>>&, TdxFillMode) override {
    Record(ATransform, AClip);
    FillColors.push_back(ABrush.Color);
  }
  void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData*, const TdxBrushData*,
                   const TdxRectF&) override {
    Record(ATransform, AClip);
  }
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap&, const TdxRectF&,
                  const TdxRectF&, float) override {
    Record(ATransform, AClip);
  }
  void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string&, const TdxFontData& AFont,
                  const TdxBrushData&, const TdxRectF&, const TdxStringFormatData&) override {
    Record(ATransform, AClip);
    FontSize = AFont.Size;
  }
  TdxSizeF MeasureString(const std::u16string&, const TdxFontData&, const TdxStringFormatData&, float) override {
    return {};
  }

  TdxMatrix Transform;
  TdxRegion Clip;
  float FontSize = 0;
  std::vector<uint32_t> FillColors;

private:
  void Record(const TdxMatrix& ATransform, const TdxRegion& AClip) {
    Transform = ATransform;
    Clip = AClip;
  }
};

}  // namespace velmo::test
