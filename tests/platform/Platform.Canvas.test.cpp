/*
 * Drives a canvas over a recording device and checks how coordinates, clips and font sizes are
 * converted on the way to it. Page unit and scale form the device transform, world transforms are
 * combined in front of it, and the clip is stored in device pixels but read back in world units.
 * The mapping-mode calls form a separate logical-to-device conversion. The last test exercises the
 * region arithmetic without a canvas.
 */
#include "platform/Platform.Canvas.h"

#include "support/RecordingCanvasDevice.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TRecordingDevice;

class CanvasTest : public ::testing::Test {
protected:
  // Must stay declared before FCanvas: members are initialised in declaration order, and the
  // canvas is built from this pointer.
  std::shared_ptr<TRecordingDevice> FDevice = std::make_shared<TRecordingDevice>();
  TdxGPCanvas FCanvas{FDevice};
};

TEST_F(CanvasTest, PageUnitAndScaleMakeTheDeviceTransform) {
  struct TCase {
    TdxGraphicUnit Unit;
    float Scale, Expected;
  };
  // Expected values are pixels per unit at 96 dpi times the scale; a document unit is 1/300 inch,
  // so 96 / 300 = 0.32.
  const TCase cases[] = {
      {TdxGraphicUnit::guDisplay, 1, 1},
      {TdxGraphicUnit::guPixel, 2, 2},
      {TdxGraphicUnit::guPoint, 0.05f, 96 / 72.0f * 0.05f},
      {TdxGraphicUnit::guInch, 1, 96},
      {TdxGraphicUnit::guDocument, 1, 0.32f},
      {TdxGraphicUnit::guMillimeter, 1, 96 / 25.4f},
  };
  for (const TCase& c : cases) {
    FCanvas.SetPageUnit(c.Unit);
    FCanvas.SetPageScale(c.Scale);
    EXPECT_FLOAT_EQ(FCanvas.DeviceTransform().M11, c.Expected);
    EXPECT_FLOAT_EQ(FCanvas.DeviceTransform().M22, c.Expected);
  }
}

TEST_F(CanvasTest, PrependedTransformsActFirst) {
  FCanvas.TranslateWorldTransform(10, 0);
  FCanvas.MultiplyWorldTransform(TdxMatrix::Scaling(2, 2));
  // The prepended scaling acts before the translation: (1,1) becomes (2,2), then (12,2).
  EXPECT_EQ(FCanvas.WorldTransform().Map({1, 1}), (TdxPointF{12, 2}));
  FCanvas.ResetWorldTransform();
  FCanvas.TranslateWorldTransform(10, 0);
  FCanvas.MultiplyWorldTransform(TdxMatrix::Scaling(2, 2), false);
  // Appended with false, the scaling acts last: (1,1) becomes (11,1), then (22,2).
  EXPECT_EQ(FCanvas.WorldTransform().Map({1, 1}), (TdxPointF{22, 2}));
  const TdxPointF turned = TdxMatrix::Rotation(90).Map({1, 0});
  EXPECT_NEAR(turned.X, 0, 1e-6);
  EXPECT_NEAR(turned.Y, 1, 1e-6);
  const TdxMatrix inverse = *TdxMatrix::Scaling(2, 4).Then(TdxMatrix::Translation(3, 5)).Inverted();
  // Forward, (1,1) scales to (2,4) and moves to (5,9), so the inverse must lead back.
  EXPECT_EQ(inverse.Map({5, 9}), (TdxPointF{1, 1}));
  // A zero scale flattens the plane, so there is no inverse to return.
  EXPECT_FALSE(TdxMatrix::Scaling(0, 1).Inverted());
}

TEST_F(CanvasTest, ClipIsKeptInDevicePixelsAndReportedInWorldUnits) {
  FCanvas.TranslateWorldTransform(5, 5);
  FCanvas.SetClipRect({0, 0, 10, 10});
  EXPECT_EQ(FCanvas.ClipRegion().Bounds(), (TdxRectF{5, 5, 15, 15}));
  EXPECT_EQ(FCanvas.ClipBounds(), (TdxRectF{0, 0, 10, 10}));
  FCanvas.SaveClipRegion();
  FCanvas.ExcludeClipRect({2, 2, 4, 4});
  // The hole lies inside the clip, so what remains is cut into four rectangles around it.
  EXPECT_EQ(FCanvas.ClipRegion().Rects().size(), 4u);
  FCanvas.IntersectClipRect({0, 0, 3, 3});
  EXPECT_EQ(FCanvas.ClipRegion().Bounds(), (TdxRectF{5, 5, 8, 8}));
  FCanvas.RestoreClipRegion();
  EXPECT_EQ(FCanvas.ClipRegion(), TdxRegion::FromRect({5, 5, 15, 15}));
  FCanvas.ResetClip();
  EXPECT_TRUE(FCanvas.ClipRegion().IsInfinite());
}

TEST_F(CanvasTest, DeviceContextMapsLogicalUnitsByItsMappingMode) {
  FCanvas.SetWindowOrg({10, 20});
  FCanvas.SetViewportOrg({1, 2});
  EXPECT_EQ(FCanvas.LPtoDP({10, 20}), (TdxPoint{1, 2}));
  FCanvas.SetMapMode(8);
  FCanvas.SetWindowExt({300, 300});
  FCanvas.SetViewportExt({96, 48});
  // Mode 8 scales the axes separately: 300 * 96 / 300 + 1 = 97 and 300 * 48 / 300 + 2 = 50.
  EXPECT_EQ(FCanvas.LPtoDP({310, 320}), (TdxPoint{97, 50}));
  FCanvas.SetMapMode(7);
  // Mode 7 uses the smaller of the two scales, 0.16, for both axes: 48 + 1 = 49 and 48 + 2 = 50.
  EXPECT_EQ(FCanvas.LPtoDP({310, 320}), (TdxPoint{49, 50}));
  FCanvas.SetMapMode(6);  // twips, y up
  FCanvas.SetWindowOrg({});
  FCanvas.SetViewportOrg({});
  EXPECT_EQ(FCanvas.LPtoDP({1440, 1440}), (TdxPoint{96, -96}));
}

TEST_F(CanvasTest, MissingPenBrushOrPointsAreInvalidParameters) {
  const TdxGPPen pen;
  const TdxGPSolidBrush brush(0xFF000000);
  const std::vector<TdxPointF> none, two = {{0, 0}, {1, 1}};
  const auto expectInvalid = [](auto AAction) {
    try {
      AAction();
      // Reached when the action returns normally; it records the failure and lets the remaining
      // calls run.
      ADD_FAILURE() << "no exception";
    } catch (const EPlatformGraphicsError& AError) {
      EXPECT_EQ(AError.Message(), u"InvalidParameter");
    }
  };
  expectInvalid([&] { FCanvas.DrawLines(nullptr, two); });
  expectInvalid([&] { FCanvas.DrawLines(&pen, none); });
  expectInvalid([&] { FCanvas.FillPolygon(nullptr, two); });
  expectInvalid([&] { FCanvas.FillPolygon(&brush, none, TdxFillMode::Winding); });
  FCanvas.DrawLines(&pen, two);
}

TEST_F(CanvasTest, FontSizesBecomeWorldUnits) {
  const TdxGPSolidBrush brush(0xFF000000);
  FCanvas.SetPageUnit(TdxGraphicUnit::guDocument);
  FCanvas.DrawString(u"x", TdxGPFont(u"Liberation Sans", 12), &brush, {0, 0, 100, 100}, nullptr);
  EXPECT_FLOAT_EQ(FDevice->FontSize, 50);  // 12 pt = 1/6 inch = 50 documents
  FCanvas.DrawString(u"x", TdxGPFont(u"Liberation Sans", 7, 0, TdxGraphicUnit::guWorld), &brush, {0, 0, 1, 1}, nullptr);
  // A size given in world units passes through unchanged, although the page unit is still
  // documents.
  EXPECT_FLOAT_EQ(FDevice->FontSize, 7);
}

TEST(Region, ExcludeCutsAndIntersectKeepsTheOverlap) {
  TdxRegion region = TdxRegion::FromRect({0, 0, 10, 10});
  region.Exclude({3, 3, 6, 6});
  float area = 0;
  for (const TdxRectF& rect : region.Rects()) area += rect.Width() * rect.Height();
  // 100 less the 3 by 3 hole; the sum comes out right only if the rectangles do not overlap.
  EXPECT_FLOAT_EQ(area, 91);
  region.Intersect({0, 0, 4, 4});
  EXPECT_EQ(region.Bounds(), (TdxRectF{0, 0, 4, 4}));
  region.Intersect({20, 20, 30, 30});
  EXPECT_TRUE(region.IsEmpty());
  TdxRegion all = TdxRegion::Infinite();
  all.Exclude({0, 0, 1, 1});
  EXPECT_FALSE(all.IsInfinite());
  EXPECT_EQ(all.Rects().size(), 4u);
}

}  // namespace
