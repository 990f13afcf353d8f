/*
 * Runs the drawing surface against a fake device, so that measuring, clipping, transforms and text
 * output can be checked without real rendering. Two sets of state are followed side by side: the
 * world transform, page unit and clip, and the device-context origins, extents, map mode and clip.
 * The modifier objects change some of that state while they live and put it back when destroyed,
 * which is why they sit in inner blocks. Pens, brushes and the built-in picture are checked on
 * their own at the end.
 */
#include "foundation/zaDiveDizu.Utils.Graphics.h"

#include <gtest/gtest.h>

namespace {

// Measures every text at a set width and keeps what it was last asked to draw.
class TFixedDevice : public IdxCanvasDevice {
public:
  float DpiX() const override { return 96; }
  float DpiY() const override { return 96; }
  void DrawLines(const TdxMatrix&, const TdxRegion&, const TdxPenData&, const std::vector<TdxPointF>&, bool) override {}
  void FillPolygons(const TdxMatrix&, const TdxRegion&, const TdxBrushData&, const std::vector<std::vector<TdxPointF>>&,
                    TdxFillMode) override {}
  void DrawEllipse(const TdxMatrix&, const TdxRegion&, const TdxPenData*, const TdxBrushData*,
                   const TdxRectF&) override {}
  void DrawBitmap(const TdxMatrix&, const TdxRegion&, const TdxBitmap&, const TdxRectF&, const TdxRectF&,
                  float) override {}
  void DrawString(const TdxMatrix& ATransform, const TdxRegion&, const std::u16string&, const TdxFontData&,
                  const TdxBrushData&, const TdxRectF& ALayout, const TdxStringFormatData&) override {
    Transform = ATransform;
    Layout = ALayout;
  }
  TdxSizeF MeasureString(const std::u16string& AText, const TdxFontData&, const TdxStringFormatData&, float) override {
    // Keeps the length that reached the device, which shows whether the text was cut beforehand.
    MeasuredLength = AText.size();
    return {Width, 12};
  }
  float Width = 0;
  size_t MeasuredLength = 0;
  TdxMatrix Transform;
  TdxRectF Layout;
};

// A new fixture is built for each test, so state left on the surface does not carry over. FDevice
// has to be declared before FGraphics, because members are initialised in declaration order and
// FGraphics is built from it.
class GraphicsTest : public ::testing::Test {
protected:
  std::shared_ptr<TFixedDevice> FDevice = std::make_shared<TFixedDevice>();
  TdxGraphics FGraphics{FDevice};
  const TdxGPFont FFont{u"Liberation Sans", 10};
};

TEST_F(GraphicsTest, MeasuredWidthWithAFractionGainsOne) {
  struct TCase {
    float Measured, Expected;
    int32_t Rounded;
  };
  // A whole width is kept, while any fraction adds one full unit. The integer version rounds after
  // that addition: 10.25 becomes 11.25 and then 11.
  const TCase cases[] = {{40, 40, 40}, {40.5f, 41.5f, 42}, {10.25f, 11.25f, 11}, {0, 0, 0}, {2.5f, 3.5f, 4}};
  for (const TCase& c : cases) {
    FDevice->Width = c.Measured;
    EXPECT_FLOAT_EQ(TdxGraphics::CalcTextSize(FGraphics, u"text", FFont, nullptr, 100).cx, c.Expected);
    EXPECT_EQ(TdxGraphics::CalcTextSizeInt(FGraphics, u"text", FFont, nullptr, 100).cx, c.Rounded);
  }
  // Starts as true so that the false below must have been written by the call. The 70000
  // characters are cut to 65535 before measuring.
  bool cropped = true;
  TdxGraphics::CalcTextSize(FGraphics, TdxString(70000, u'x'), FFont, nullptr, 100, 5, cropped);
  EXPECT_FALSE(cropped);
  EXPECT_EQ(FDevice->MeasuredLength, 65535u);
}

TEST_F(GraphicsTest, DeviceContextClipFollowsTheLogicalRectangle) {
  FGraphics.SetWindowOrg({10, 10});
  FGraphics.SetViewportOrg({3, 3});
  // Zero width makes this rectangle empty, and no clip region is set for it.
  FGraphics.SetClipHdc({0, 0, 0, 50});
  EXPECT_FALSE(FGraphics.DcClipRegion());
  FGraphics.SetClipHdc({10, 10, 30, 40});
  ASSERT_TRUE(FGraphics.DcClipRegion());
  // Only the window origin is subtracted: 10 to 30 becomes 0 to 20. Adding the viewport origin as
  // well would give 3 to 23.
  EXPECT_EQ(FGraphics.DcClipRegion()->Bounds(), (TdxRectF{0, 0, 20, 30}));
}

TEST_F(GraphicsTest, SavedClipStateComesBackWholeAndAnEmptyOneChangesNothing) {
  FGraphics.SetClip(TdxRectF{0, 0, 100, 100}, false);
  // Left equals right, so nothing is saved or changed, and restoring such a state must leave the
  // current clip alone.
  TdxGraphics::TClipState empty = FGraphics.SaveStateAndSetClip({5, 5, 5, 50});
  EXPECT_FALSE(empty.Saved);
  FGraphics.RestoreClipState(empty);
  EXPECT_EQ(FGraphics.ClipRegion(), TdxRegion::FromRect({0, 0, 100, 100}));
  EXPECT_FALSE(FGraphics.DcClipRegion());

  TdxGraphics::TClipState state = FGraphics.SaveStateAndSetClip({10, 10, 20, 20});
  EXPECT_EQ(FGraphics.GetClipBounds(), (TdxRectF{10, 10, 20, 20}));
  EXPECT_TRUE(FGraphics.DcClipRegion());
  FGraphics.RestoreClipState(state);
  EXPECT_EQ(FGraphics.ClipRegion(), TdxRegion::FromRect({0, 0, 100, 100}));
  EXPECT_FALSE(FGraphics.DcClipRegion());  // it had none before
  EXPECT_FALSE(state.Saved);
  // The first restore cleared Saved, so repeating it has no effect.
  FGraphics.RestoreClipState(state);
  EXPECT_EQ(FGraphics.ClipRegion(), TdxRegion::FromRect({0, 0, 100, 100}));
}

TEST_F(GraphicsTest, SaveAndRestoreCoverClipAndTransform) {
  FGraphics.Save();
  FGraphics.MultiplyTransform(TdxMatrix::Translation(4, 4));
  FGraphics.ExcludeClip({0, 0, 1, 1});
  FGraphics.SetClip(std::make_unique<TdxRegion>(TdxRegion::FromRect({1, 1, 2, 2})));
  // A null region is ignored and the clip set just before stays in force.
  FGraphics.SetClip(nullptr);
  EXPECT_EQ(FGraphics.ClipRegion(), TdxRegion::FromRect({1, 1, 2, 2}));
  FGraphics.Restore();
  EXPECT_TRUE(FGraphics.WorldTransform().IsIdentity());
  EXPECT_TRUE(FGraphics.ClipRegion().IsInfinite());
}

TEST_F(GraphicsTest, LayoutUnitsModifierSwitchesBothSidesAndRestoresThem) {
  struct TCase {
    TdxDocumentLayoutUnit Unit;
    TdxGraphicUnit PageUnit;
    float PageScale;
    int32_t WindowExtent;
  };
  // The window extent is 4096 times the layout units per pixel at 96 dpi: a twip is 1/1440 inch,
  // so 15 x 4096 = 61440, and a document unit is 1/300 inch, so 3.125 x 4096 = 12800. The scale
  // 0.05 makes one twip a twentieth of a point.
  const TCase cases[] = {
      {TdxDocumentLayoutUnit::Twip, TdxGraphicUnit::guPoint, 0.05f, 61440},
      {TdxDocumentLayoutUnit::Document, TdxGraphicUnit::guDocument, 1, 12800},
      {TdxDocumentLayoutUnit::Pixel, TdxGraphicUnit::guPixel, 1, 4096},
  };
  // A transform that is not the identity makes both the modifier's reset and its later restoration
  // visible.
  FGraphics.MultiplyTransform(TdxMatrix::Translation(7, 7));
  for (const TCase& c : cases) {
    const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(c.Unit, 96);
    {
      TdxGraphicsToLayoutUnitsModifier modifier(FGraphics, *converter);
      EXPECT_EQ(FGraphics.PageUnit(), c.PageUnit);
      EXPECT_FLOAT_EQ(FGraphics.PageScale(), c.PageScale);
      EXPECT_TRUE(FGraphics.WorldTransform().IsIdentity());
      EXPECT_EQ(FGraphics.MapMode(), 8);
      EXPECT_EQ(FGraphics.WindowExt(), (TdxSize{c.WindowExtent, c.WindowExtent}));
      EXPECT_EQ(FGraphics.ViewportExt(), (TdxSize{4096, 4096}));
      // One layout unit is the same device distance on both sides.
      EXPECT_NEAR(FGraphics.DeviceTransform().M11, FGraphics.DcTransform().M11, 1e-6);
    }
    EXPECT_EQ(FGraphics.PageUnit(), TdxGraphicUnit::guDisplay);
    EXPECT_EQ(FGraphics.MapMode(), 1);
    EXPECT_EQ(FGraphics.WindowExt(), (TdxSize{1, 1}));
    EXPECT_EQ(FGraphics.WorldTransform(), TdxMatrix::Translation(7, 7));
  }
}

TEST_F(GraphicsTest, OriginAndZoomModifiersRoundAndRestore) {
  FGraphics.SetWindowOrg({5, 7});
  {
    // Replace ignores the current origin and uses the negated offset divided by the zoom.
    TdxHdcOriginModifier replace(FGraphics, {25, 35}, 2);
    EXPECT_EQ(FGraphics.WindowOrg(), (TdxPoint{-12, -18}));  // 12.5 and 17.5 to even
    // Combine also scales the origin already set: (-12 - 10) / 2 = -11 and (-18 - 10) / 2 = -14.
    TdxHdcOriginModifier combine(FGraphics, {10, 10}, 2, TdxHdcOriginModifier::TMode::Combine);
    EXPECT_EQ(FGraphics.WindowOrg(), (TdxPoint{-11, -14}));
  }
  // The modifiers are destroyed in reverse order, so each puts back the origin it found and the
  // first value returns.
  EXPECT_EQ(FGraphics.WindowOrg(), (TdxPoint{5, 7}));
  FGraphics.SetWindowExt({300, 100});
  {
    // The extent is divided by the zoom, so 300 / 0.5 = 600.
    TdxHdcZoomModifier zoom(FGraphics, 0.5f);
    EXPECT_EQ(FGraphics.WindowExt(), (TdxSize{600, 200}));
  }
  EXPECT_EQ(FGraphics.WindowExt(), (TdxSize{300, 100}));
}

TEST_F(GraphicsTest, TurnedTextIsDrawnOverTheGivenRectangle) {
  const TdxGPSolidBrush brush(0xFF000000);
  FGraphics.MultiplyTransform(TdxMatrix::Translation(100, 0));
  FGraphics.DrawVString(u"up", FFont, &brush, {10, 20, 40, 30}, nullptr, 90);
  // The recorded layout is in turned coordinates, so it is mapped through the recorded transform
  // to get the area covered. The earlier translation moves left from 10 to 110; the right edge
  // comes out at 141, one unit beyond 140.
  const TdxRectF covered = FDevice->Transform.MapRect(FDevice->Layout);
  EXPECT_NEAR(covered.Left, 110, 1e-3);
  EXPECT_NEAR(covered.Top, 20, 1e-3);
  EXPECT_NEAR(covered.Right, 141, 1e-3);
  EXPECT_NEAR(covered.Bottom, 30, 1e-3);
  // The turn applies to the one call only.
  EXPECT_EQ(FGraphics.WorldTransform(), TdxMatrix::Translation(100, 0));
  FGraphics.DrawVString(u"flat", FFont, &brush, {10, 20, 40, 30}, nullptr, 0);
  EXPECT_EQ(FDevice->Layout, (TdxRectF{10, 20, 40, 30}));
}

TEST(GPColorPen, EqualByValueUntilADashPatternDiffers) {
  TdxGPColorPen a(0xFF112233, 1.5f), b(0xFF112233, 1.5f), thin(0xFF112233);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a.Equals(&thin));
  EXPECT_FALSE(a.Equals(nullptr));
  // An empty pattern counts as having none, so the pens remain equal.
  b.SetDashPattern({});
  EXPECT_TRUE(a.Equals(&b));
  b.SetDashPattern({2, 1});
  EXPECT_FALSE(a.Equals(&b));
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
  // Assign takes over the dash pattern too, not just colour and width.
  a.Assign(b);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_EQ(a.GetDashPattern(), (std::vector<float>{2, 1}));
  EXPECT_TRUE(a.HasPattern());
  EXPECT_FLOAT_EQ(thin.Width(), 1);
}

TEST(LinearGradientBrush, HoldsItsRectangleColoursAndBlend) {
  TdxLinearGradientBrush brush({0, 0, 10, 20}, 0xFFFF0000, 0xFF0000FF, TdxLinearGradientMode::Vertical);
  brush.SetSigmaBellShape(0.5f, 1);
  // Data gathers what the constructor and the setter stored into one record, the form in which a
  // device receives a brush.
  const TdxBrushData data = brush.Data();
  EXPECT_EQ(data.Kind, TdxBrushData::TKind::LinearGradient);
  EXPECT_EQ(data.Bounds, (TdxRectF{0, 0, 10, 20}));
  EXPECT_EQ(data.EndColor, 0xFF0000FFu);
  EXPECT_EQ(data.SigmaBell, (TdxPointF{0.5f, 1}));
}

TEST(ImageResource, PlaceholderIsABuiltInPicture) {
  const auto placeholder = CreateImageFromResource(u"ZADIVEDIZUIMAGEPLACEHOLDER");
  EXPECT_EQ(placeholder->Size(), (TdxSize{28, 28}));
  EXPECT_EQ(placeholder->Bitmap()->Pixel(0, 0), 0xFF808080u);
  EXPECT_EQ(placeholder->Bitmap()->Pixel(5, 5), 0xFFFFFFFFu);
  // An unknown picture name raises an error instead of returning null.
  EXPECT_THROW(CreateImageFromResource(u"NOSUCHPICTURE"), EPlatformArgument);
}

}  // namespace
