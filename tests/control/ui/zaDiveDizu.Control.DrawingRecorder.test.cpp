// The drawing recorder: a paint's record tells it apart from another exactly when a call
// or one of its arguments differs.
#include "control/ui/zaDiveDizu.Control.DrawingRecorder.h"

#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "platform/Platform.Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmo::test {
namespace {

// Measures every text as 7 x 3 pixels at 96 DPI and draws nothing.
class TFixedMeasurer final : public IdxCanvasDevice {
public:
  float DpiX() const override { return 96; }
  float DpiY() const override { return 96; }
  void DrawLines(const TdxMatrix&, const TdxRegion&, const TdxPenData&, const std::vector<TdxPointF>&, bool) override {}
  void FillPolygons(const TdxMatrix&, const TdxRegion&, const TdxBrushData&,
                    const std::vector<std::vector<TdxPointF>>&, TdxFillMode) override {}
  void DrawEllipse(const TdxMatrix&, const TdxRegion&, const TdxPenData*, const TdxBrushData*,
                   const TdxRectF&) override {}
  void DrawBitmap(const TdxMatrix&, const TdxRegion&, const TdxBitmap&, const TdxRectF&, const TdxRectF&,
                  float) override {}
  void DrawString(const TdxMatrix&, const TdxRegion&, const std::u16string&, const TdxFontData&, const TdxBrushData&,
                  const TdxRectF&, const TdxStringFormatData&) override {}
  TdxSizeF MeasureString(const std::u16string&, const TdxFontData&, const TdxStringFormatData&, float) override {
    return {7, 3};
  }
};

using TDraw = std::function<void(TdxGraphics&)>;

// The locals are destroyed in reverse order, so the graphics goes before the recorder it draws on,
// and the recorder before the measurer it was built with. The record is taken before any of them
// goes.
std::string Record(const TDraw& ADraw) {
  TFixedMeasurer measurer;
  TdxDrawingRecorder recorder(measurer);
  // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing; the
  // default one would delete a local variable.
  TdxGraphics graphics(std::shared_ptr<IdxCanvasDevice>(&recorder, [](IdxCanvasDevice*) {}));
  ADraw(graphics);
  return recorder.Record();
}

// Captures by value, so the returned function can sit in the case table and run several times
// after the arguments are gone.
TDraw Line(uint32_t AColor, float AX) {
  return [=](TdxGraphics& AGraphics) {
    const TdxGPPen pen(AColor);
    AGraphics.DrawLines(&pen, {{0, 0}, {AX, 5}});
  };
}

TDraw Text(std::u16string AText, float ASize) {
  return [=](TdxGraphics& AGraphics) {
    const TdxGPSolidBrush brush(0xFF000000);
    AGraphics.DrawString(AText, TdxGPFont(u"Liberation Sans", ASize), &brush, {0, 0, 50, 10}, nullptr);
  };
}

// Each run creates its own bitmap, so two equal pictures have only their contents in common, not
// the object.
TDraw Picture(uint32_t APixel) {
  return [=](TdxGraphics& AGraphics) {
    const TdxBitmap bitmap = TdxBitmap::Create(2, 2, APixel);
    AGraphics.DrawBitmap(bitmap, {0, 0, 4, 4}, {0, 0, 2, 2});
  };
}

// The shift must come before the inner drawing, since a transform affects only what is drawn after
// it.
TDraw Moved(TDraw ADraw, float ADX) {
  return [=](TdxGraphics& AGraphics) {
    AGraphics.TranslateWorldTransform(ADX, 0);
    ADraw(AGraphics);
  };
}

// As with the shift, the clip has to be set first to have an effect on the inner drawing.
TDraw Clipped(TDraw ADraw, float ARight) {
  return [=](TdxGraphics& AGraphics) {
    AGraphics.SetClipRect({0, 0, ARight, 10});
    ADraw(AGraphics);
  };
}

TEST(DrawingRecorderTest, RecordsDifferExactlyWhenACallOrAnArgumentDiffers) {
  EXPECT_TRUE(Record([](TdxGraphics&) {}).empty());
  // Same is built by a second call with equal arguments, and Other changes one thing. The picture
  // row differs in the last bit of the pixel value (0xFF00FF00 against 0xFF00FF01). In the text
  // and font size rows both variants measure 7 x 3, so the difference has to come from the
  // arguments themselves.
  const struct {
    const char* Name;
    TDraw Draw;
    TDraw Same;
    TDraw Other;
  } cases[] = {
      {"line colour", Line(0xFFFF0000, 10), Line(0xFFFF0000, 10), Line(0xFF0000FF, 10)},
      {"line point", Line(0xFFFF0000, 10), Line(0xFFFF0000, 10), Line(0xFFFF0000, 11)},
      {"text", Text(u"12", 8), Text(u"12", 8), Text(u"13", 8)},
      {"font size", Text(u"12", 8), Text(u"12", 8), Text(u"12", 9)},
      {"picture", Picture(0xFF00FF00), Picture(0xFF00FF00), Picture(0xFF00FF01)},
      {"transform", Moved(Line(0xFFFF0000, 10), 1), Moved(Line(0xFFFF0000, 10), 1), Moved(Line(0xFFFF0000, 10), 2)},
      {"clip", Clipped(Line(0xFFFF0000, 10), 5), Clipped(Line(0xFFFF0000, 10), 5), Clipped(Line(0xFFFF0000, 10), 6)},
      {"call", Line(0xFFFF0000, 10), Line(0xFFFF0000, 10), Text(u"12", 8)},
  };
  for (const auto& c : cases) {
    // Without this check two empty records would pass as equal.
    EXPECT_FALSE(Record(c.Draw).empty()) << c.Name;
    EXPECT_EQ(Record(c.Draw), Record(c.Same)) << c.Name;
    EXPECT_NE(Record(c.Draw), Record(c.Other)) << c.Name;
  }
}

}  // namespace
}  // namespace velmo::test
