/*
 * Records stroke requests as data and draws nothing: each becomes a TLine with its points and the
 * pen's width, colour and dash pattern. DrawLine forwards to DrawLines, so a single line is stored
 * as a two-point polyline in the same list, in call order.
 */
#pragma once

#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <vector>

namespace velmo::test {

// A painting support that keeps every line and polyline asked for, with its pen,
// and checks that every pen comes back.
class TLineRecordingSupport : public IdxPatternLinePaintingSupport {
public:
  struct TLine {
    std::vector<TdxPointF> Points;
    float PenWidth;
    uint32_t Color;
    std::vector<float> Pattern;
  };

  ~TLineRecordingSupport() override = default;
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor) override { return GetPen(AColor, 1); }
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor, float AThickness) override {
    ++PensOut;
    return std::make_unique<TdxGPPen>(AColor, AThickness);
  }
  void ReleasePen(std::unique_ptr<TdxGPPen>) override { --PensOut; }
  std::unique_ptr<TdxGPBrush> GetBrush(TdxAlphaColor AColor) override {
    return std::make_unique<TdxGPSolidBrush>(AColor);
  }
  void ReleaseBrush(std::unique_ptr<TdxGPBrush>) override {}
  void DrawLine(const TdxGPPen& APen, float AX1, float AY1, float AX2, float AY2) override {
    DrawLines(APen, {{AX1, AY1}, {AX2, AY2}});
  }
  void DrawLines(const TdxGPPen& APen, const std::vector<TdxPointF>& APoints) override {
    Lines.push_back({APoints, APen.Width(), APen.Color(), APen.DashPattern()});
  }

  std::vector<TLine> Lines;
  // Up one per GetPen, down one per ReleasePen, so balanced use ends at 0. The one-argument GetPen
  // goes through the other overload and counts once.
  int PensOut = 0;
};

}  // namespace velmo::test
