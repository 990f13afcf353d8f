// The ruler painters' sizes, colours and generated marker images.
#include "control/zaDiveDizu.Control.Ruler.Painters.h"

#include "RulerTestSupport.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The painters are checked against a host alone or with a small band view info. Expected values
// are built from the host's converter, so they follow its DPI and not fixed numbers.
class RulerPaintersTest : public ::testing::Test {
protected:
  // Takes pixels, unlike the helper of the same name in the view info tests, which takes twips.
  int32_t Layout(int32_t APixels) const {
    return Host.Model.LayoutUnitConverter().PixelsToLayoutUnits(APixels, Host.GetCurrentDpiY());
  }
  // The filled columns of one image row, as runs [from, to).
  static std::vector<std::pair<int32_t, int32_t>> Runs(const TdxBitmap& AImage, int32_t AY) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t x = 0; x < AImage.Width; ++x) {
      // Transparency alone decides what counts as filled, so the result does not depend on the
      // marker's colour.
      if (TdxAlphaColors::Alpha(AImage.Pixel(x, AY)) == 0) continue;
      // A run grows only while its end equals the current column. Filled columns 5, 6, 8 and 9
      // give {5, 7} and {8, 10}, because the gap at 7 starts a new run.
      if (runs.empty() || runs.back().second != x) runs.emplace_back(x, x + 1);
      else runs.back().second = x + 1;
    }
    return runs;
  }

  TRulerHost Host;
};

}  // namespace

TEST_F(RulerPaintersTest, PaddingsAndTheToggleAreaGrowWithTheScaleFactor) {
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    Host.ScaleFactor = scale;
    // Built anew for each scale, after the host has been changed.
    TdxHorizontalRulerPainter painter(Host);
    const auto s = static_cast<int32_t>(scale);
    EXPECT_EQ(painter.GetPaddingTop(), Layout(5 * s));
    EXPECT_EQ(painter.GetPaddingBottom(), Layout(5 * s));
    EXPECT_EQ(painter.GetVerticalTextPaddingTop(), Layout(2 * s));
    EXPECT_EQ(painter.GetVerticalTextPaddingBottom(), Layout(2 * s));
    // The toggle area is in pixels and the paddings are in layout units, so the two can't be added
    // without a conversion.
    EXPECT_EQ(painter.GetTabTypeToggleActiveAreaSize(), (TdxSize{14 * s, 14 * s}));
    EXPECT_EQ(painter.CalculateTotalRulerSize(40), 40 + 2 * Layout(5 * s) + 2 * Layout(2 * s));
  }
}

TEST_F(RulerPaintersTest, TickImagesAreThePixelTemplatesInTheForeColour) {
  TBandViewInfo viewInfo(Host, 0, 600);
  // Has to come before the painter's Initialize, which sizes its images from the display tick
  // bounds measured here.
  viewInfo.Initialize();
  TdxHorizontalRulerPainter painter(Host);
  painter.Initialize(viewInfo);
  // A tick one layout unit wide can round to zero pixels; the image keeps at least one so that the
  // tick stays visible.
  EXPECT_EQ(painter.HalfTickImage().Width, std::max(viewInfo.DisplayHalfTickBounds().Width(), 1));
  EXPECT_EQ(painter.HalfTickImage().Height, viewInfo.DisplayHalfTickBounds().Height());
  EXPECT_EQ(painter.QuarterTickImage().Height, viewInfo.DisplayQuarterTickBounds().Height());
  EXPECT_EQ(painter.HalfTickImage().Pixel(0, 0), TdxRulerPalette::TextColor);
}

TEST_F(RulerPaintersTest, AGeneratedImageHasAtLeastOnePixelEachWay) {
  // Left equals right and top equals bottom, so the rectangle is empty and both sizes come from
  // the minimum.
  const TdxBitmap image = TdxRulerPainterBase::GenerateImage(TdxRect{3, 3, 3, 3}, TdxAlphaColors::Black);
  EXPECT_EQ(image.Width, 1);
  EXPECT_EQ(image.Height, 1);
}

TEST_F(RulerPaintersTest, ADisabledMarkerIsLighter) {
  const TdxColorBasedRulerElementPainter elements(Host, TdxAlphaColors::Black);
  EXPECT_EQ(elements.EnabledElementColor(), TdxAlphaColors::Black);
  EXPECT_EQ(elements.DisabledElementColor(), 0xFF545454u);
  const TdxBitmap disabled = elements.GenerateTabImage(TzaDiveDizuTabAlignmentType::Left, 30, false);
  // Column 2 of the top row is part of the left tab's stem, so the pixel shows the marker colour
  // and not the background.
  EXPECT_EQ(disabled.Pixel(2, 0), 0xFF545454u);
}

TEST_F(RulerPaintersTest, TheFourTabImagesHaveTheirStemsAndFeet) {
  const TdxColorBasedRulerElementPainter elements(Host, TdxAlphaColors::Black);
  // A band of 30 layout units is 10 pixels; 2/5 of it is below the 6 pixel minimum.
  using TRuns = std::vector<std::pair<int32_t, int32_t>>;
  // Right is not Left mirrored: in 12 columns the mirrored stem would be {8, 10}, but it is {9,
  // 11}, leaving one empty column at the right against two at the left.
  struct TCase {
    TzaDiveDizuTabAlignmentType Alignment;
    TRuns Top, Bottom, Second;
  };
  // 12 × 6 pixels; the foot is the two bottom rows, the decimal dot rows 1 and 2.
  const TCase cases[] = {
      {TzaDiveDizuTabAlignmentType::Left, {{2, 4}}, {{2, 8}}, {{2, 4}}},
      {TzaDiveDizuTabAlignmentType::Right, {{9, 11}}, {{5, 11}}, {{9, 11}}},
      {TzaDiveDizuTabAlignmentType::Center, {{5, 7}}, {{1, 11}}, {{5, 7}}},
      {TzaDiveDizuTabAlignmentType::Decimal, {{5, 7}}, {{1, 11}}, {{5, 7}, {8, 10}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Alignment));
    const TdxBitmap image = elements.GenerateTabImage(c.Alignment, 30, true);
    ASSERT_EQ(image.Width, 12);
    ASSERT_EQ(image.Height, 6);
    EXPECT_EQ(Runs(image, 0), c.Top);
    EXPECT_EQ(Runs(image, 5), c.Bottom);
    EXPECT_EQ(Runs(image, 1), c.Second);
    // Row 3 lies below the decimal dot and above the foot, so the stem stands alone there, in the
    // decimal image too.
    EXPECT_EQ(Runs(image, 3), c.Top);
  }
}

TEST_F(RulerPaintersTest, TabImagesFollowTheBandHeightAndTheScaleFactor) {
  const TdxColorBasedRulerElementPainter elements(Host, TdxAlphaColors::Black);
  // 2/5 of 75 layout units is 30, that is 9.6 pixels at 96 DPI.
  const TdxBitmap tall = elements.GenerateTabImage(TzaDiveDizuTabAlignmentType::Left, 75, true);
  EXPECT_EQ(tall.Height, Host.Model.LayoutUnitConverter().LayoutUnitsToPixels(30, 96.0f));
  EXPECT_EQ(tall.Width, 2 * tall.Height);
  Host.ScaleFactor = 2;
  const TdxBitmap scaled = TdxColorBasedRulerElementPainter(Host, TdxAlphaColors::Black)
                               .GenerateTabImage(TzaDiveDizuTabAlignmentType::Left, 30, true);
  // The minimum height of 6 pixels doubles with the scale factor, and so does the stem, from
  // columns 2 to 4 to columns 4 to 8.
  EXPECT_EQ(scaled.Height, 12);
  EXPECT_EQ(Runs(scaled, 0), (std::vector<std::pair<int32_t, int32_t>>{{4, 8}}));
}
