#pragma once

// A painter that writes down what it is asked to draw: text, marks, fills and lines as
// log entries, everything in the units given.

#include "platform/Platform.Unicode.h"
#include "support/RecordingCanvasDevice.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace velmo::test {

using S = std::vector<std::string>;

inline std::string RectText(const TdxRect& R) {
  return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom);
}

// Text, marks, fills and lines as log entries; everything in layout units as given.
class TLogPainter final : public TdxGdiPlusPainter {
public:
  explicit TLogPainter(TdxGraphics& AGraphics) : TdxGdiPlusPainter(AGraphics) {
    SetClipBounds({0, 0, 100000, 100000});
  }
  S Log;
  // Text and solid fills only, in order: text by its text, fills by their colour.
  S Sequence;
  std::vector<TdxAlphaColor> TextColors;
  std::vector<TdxPenData> Pens;
  // The rectangular clip each picture was drawn under.
  std::vector<TdxRectF> ImageClips;

  using TdxGdiPlusPainter::DrawString;
  void DrawString(const TdxString& AText, const TdxFontInfo&, const TdxRect& ABounds,
                  const TdxGPStringFormat&) override {
    Log.push_back("text " + Utf16ToUtf8(AText) + " @" + RectText(ABounds));
    Sequence.push_back("text " + Utf16ToUtf8(AText));
    TextColors.push_back(TextForeColor());
  }
  using TdxGdiPlusPainter::DrawSpacesString;
  void DrawSpacesString(const TdxString& AText, const TdxFontInfo&, const TdxRect& ABounds) override {
    Log.push_back("spaces " + Utf16ToUtf8(AText) + " @" + RectText(ABounds));
  }
  using TdxGdiPlusPainter::FillRectangle;
  void FillRectangle(const TdxGPBrush& ABrush, const TdxRect& ABounds) override {
    const TdxBrushData data = ABrush.Data();
    Log.push_back(std::string(data.Kind == TdxBrushData::TKind::Hatch50 ? "hatch " : "fill ") + RectText(ABounds));
  }
  void FillRectangle(TdxAlphaColor AColor, const TdxRect& ABounds) override {
    Log.push_back("fill " + RectText(ABounds));
    char colour[16];
    std::snprintf(colour, sizeof colour, "fill %08X", AColor);
    Sequence.push_back(colour);
  }
  void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) override {
    FillRectangle(AColor, TdxRect{static_cast<int32_t>(ABounds.Left), static_cast<int32_t>(ABounds.Top),
                                  static_cast<int32_t>(ABounds.Right), static_cast<int32_t>(ABounds.Bottom)});
  }
  void FillPolygon(const TdxGPBrush&, const std::vector<TdxPointF>& APoints) override {
    Log.push_back("polygon " + std::to_string(APoints.size()));
  }
  void DrawLine(const TdxGPPen&, float AX1, float AY1, float AX2, float AY2) override {
    char entry[96];
    std::snprintf(entry, sizeof entry, "line %.1f,%.1f-%.1f,%.1f", AX1, AY1, AX2, AY2);
    Log.push_back(entry);
  }
  void DrawLines(const TdxGPPen& APen, const std::vector<TdxPointF>& APoints) override {
    Pens.push_back(APen.Data());
    std::string entry = "lines";
    for (const TdxPointF& p : APoints)
      entry += " " + std::to_string(static_cast<int>(p.X)) + "," + std::to_string(static_cast<int>(p.Y));
    Log.push_back(entry);
  }
  // Every picture, also the clipped ones, arrives here.
  using TdxGdiPlusPainter::DrawImage;
  void DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, TdxImageSizeMode ASizing) override {
    Log.push_back("image " + RectText(ABounds));
    ImageClips.push_back(GetRectangularClipBounds());
    TdxGdiPlusPainter::DrawImage(AImg, ABounds, ASizing);
  }
  void PushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees) override {
    Log.push_back("rotate " + std::to_string(ACenter.X) + "," + std::to_string(ACenter.Y) + " by " +
                  std::to_string(static_cast<int>(AAngleInDegrees)));
    TdxGdiPlusPainter::PushRotationTransform(ACenter, AAngleInDegrees);
  }
  void PopTransform() override {
    Log.push_back("pop");
    TdxGdiPlusPainter::PopTransform();
  }
  // Only the entries that start with APrefix.
  S Only(const std::string& APrefix) const {
    S result;
    for (const std::string& entry : Log)
      if (entry.rfind(APrefix, 0) == 0) result.push_back(entry);
    return result;
  }
};


}  // namespace velmo::test
