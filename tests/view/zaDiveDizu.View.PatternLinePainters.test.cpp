/*
 * Records the lines that underlines and strikeouts produce and compares their points, pen widths
 * and dash patterns with exact numbers. An underline's Draw calls the horizontal or vertical
 * painter it is given, and the painter's output ends up in a TLineRecordingSupport instead of on a
 * screen. The first two tests look at the pattern parameters a painter derives from its unit
 * converter. The others use a pixel converter, so their numbers can be read directly as pixels.
 */
#include "view/zaDiveDizu.View.PatternLinePainters.h"

#include "view/support/LineRecordingSupport.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TLineRecordingSupport;

std::unique_ptr<TdxDocumentLayoutUnitConverter> DocumentUnits() {
  return TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Document, 96);
}

std::unique_ptr<TdxDocumentLayoutUnitConverter> Pixels() {
  return TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, 96);
}

TEST(TdxPatternLinePainterParameters, PatternsAreFifthsOfAScreenPixelInLayoutUnits) {
  TLineRecordingSupport support;
  const auto converter = DocumentUnits();
  const TzaDiveDizuHorizontalPatternLinePainter painter(support, *converter);
  const TdxPatternLinePainterParameters& parameters = painter.GetParameters();
  // An inch is 300 units or 96 pixels, so a pixel is 3.125 units. Dots are thus 2 pixels on and 2
  // off, dashes 8 and 4, long dashes 16 and 8.
  EXPECT_EQ(parameters.DotPattern(), (std::vector<float>{6.25f, 6.25f}));
  EXPECT_EQ(parameters.DashPattern(), (std::vector<float>{25, 12.5f}));
  EXPECT_EQ(parameters.LongDashPattern(), (std::vector<float>{50, 25}));
  EXPECT_FLOAT_EQ(parameters.PixelPenWidth(), 3.125f);
  EXPECT_FLOAT_EQ(parameters.PixelStep(), 6.25f);
  EXPECT_EQ(painter.GetColumnBreakPattern(), (std::vector<float>{6.25f, 12.5f}));
}

TEST(TdxPatternLinePainterParameters, PaintersOfOneKindOfUnitShareTheirParameters) {
  TLineRecordingSupport support;
  const auto first = DocumentUnits(), second = DocumentUnits(), pixels = Pixels();
  const TzaDiveDizuHorizontalPatternLinePainter a(support, *first), b(support, *second), c(support, *pixels);
  // Addresses are compared, not values. The first two converters are separate objects of one unit,
  // so the set belongs to the unit and not to a converter.
  EXPECT_EQ(&a.GetParameters(), &b.GetParameters());
  EXPECT_NE(&a.GetParameters(), &c.GetParameters());
}

class TPixelLines : public ::testing::Test {
protected:
  TPixelLines() : Converter(Pixels()), Horizontal(Support, *Converter), Vertical(Support, *Converter) {}
  // This body runs before the members are destroyed, so the support can still be read, and each
  // test of the fixture gets the check.
  ~TPixelLines() override { EXPECT_EQ(Support.PensOut, 0) << "every pen goes back"; }
  TLineRecordingSupport Support;
  std::unique_ptr<TdxDocumentLayoutUnitConverter> Converter;
  TzaDiveDizuHorizontalPatternLinePainter Horizontal;
  TzaDiveDizuVerticalPatternLinePainter Vertical;
};

TEST_F(TPixelLines, ADoubleUnderlineFourPixelsHighIsTwoOnePixelLines) {
  TdxUnderlineDouble().Draw(Horizontal, TdxRectF::CreateSize(10, 20, 50, 4), 0xFF0000FF);
  ASSERT_EQ(Support.Lines.size(), 2u);
  for (const auto& line : Support.Lines) {
    EXPECT_FLOAT_EQ(line.PenWidth, 1);
    EXPECT_EQ(line.Color, 0xFF0000FFu);
  }
  // Pens centred on the bands' rows 20 and 23.
  EXPECT_EQ(Support.Lines[0].Points, (std::vector<TdxPointF>{{10, 20.5f}, {60, 20.5f}}));
  // The centres lie half a pen inside the band, at 20 + 0.5 and 24 - 0.5, which leaves two empty
  // pixel rows between the lines.
  EXPECT_EQ(Support.Lines[1].Points, (std::vector<TdxPointF>{{10, 23.5f}, {60, 23.5f}}));
}

TEST_F(TPixelLines, AWaveGetsOnePointPerStepAndNothingWithinOneStep) {
  const TdxGPPen pen(0xFF000000, 0);
  // Points lie at multiples of the step strictly before the right edge: width 10 gives x = 0, 4, 8
  // and width 8 only 0 and 4. Width 4 would leave a single point, which makes no line, so nothing
  // is recorded.
  struct TCase {
    float Width;
    size_t Points;
  } cases[] = {{4, 0}, {3, 0}, {10, 3}, {8, 2}};
  for (const TCase& item : cases) {
    Support.Lines.clear();
    Horizontal.DrawWaveUnderline(TdxRectF::CreateSize(0, 0, item.Width, 3), pen, 4);
    const size_t points = Support.Lines.empty() ? 0 : Support.Lines[0].Points.size();
    EXPECT_EQ(points, item.Points) << "width " << item.Width;
  }
  // The support now holds only the last case, the one 8 wide, so a case added after it would
  // change what is compared here.
  EXPECT_EQ(Support.Lines[0].Points, (std::vector<TdxPointF>{{0, 0}, {4, 3}}));
}

TEST_F(TPixelLines, ABandUnderOnePixelDrawsNoWaveAndNoDashes) {
  const TdxGPPen pen(0xFF000000, 0);
  Horizontal.DrawWaveUnderline(TdxRectF::CreateSize(0, 0, 100, 0), pen, 0);
  // Dash lengths are given over the pen width, which follows the band's height, so a height of 0
  // has to be turned away before that division.
  Horizontal.DrawPatternLine(TdxRectF::CreateSize(0, 0, 100, 0), 0xFF000000, {2, 2});
  Horizontal.DrawPatternLine(TdxRectF::CreateSize(0, 0, 100, 0.5f), 0xFF000000, {2, 2});
  EXPECT_TRUE(Support.Lines.empty());
}

TEST_F(TPixelLines, AWaveNeverStepsByLessThanTwoPixels) {
  Horizontal.DrawWaveUnderline(TdxRectF::CreateSize(0, 0, 10, 1), TdxGPPen(0xFF000000, 0), 0);
  ASSERT_EQ(Support.Lines.size(), 1u);
  // The step of 0 is raised to 2, giving x = 0, 2, 4, 6, 8; a step left at 0 would never reach the
  // right edge.
  EXPECT_EQ(Support.Lines[0].Points.size(), 5u);
  EXPECT_FLOAT_EQ(Support.Lines[0].Points[1].X, 2);
}

TEST_F(TPixelLines, AWaveUnderlineIsMadeAtLeastTwoPixelsHighWithTheThinnestPen) {
  TdxUnderlineWave().Draw(Horizontal, TdxRectF::CreateSize(0, 10, 8, 1), 0xFF000000);
  ASSERT_EQ(Support.Lines.size(), 1u);
  EXPECT_FLOAT_EQ(Support.Lines[0].PenWidth, 0);
  EXPECT_EQ(Support.Lines[0].Points, (std::vector<TdxPointF>{{0, 10}, {2, 12}, {4, 10}, {6, 12}}));
}

TEST_F(TPixelLines, DashesAreMeasuredInPenWidths) {
  TdxUnderlineDashed().Draw(Horizontal, TdxRectF::CreateSize(0, 0, 100, 2), 0xFF000000);
  ASSERT_EQ(Support.Lines.size(), 1u);
  EXPECT_FLOAT_EQ(Support.Lines[0].PenWidth, 2);
  EXPECT_EQ(Support.Lines[0].Pattern, (std::vector<float>{4, 2}));  // 8 and 4 pixels over a 2-pixel pen
}

TEST_F(TPixelLines, AVerticalDashedLineRunsDownTheLeftEdge) {
  TdxUnderlineDashed().Draw(Vertical, TdxRectF::CreateSize(30, 10, 2, 100), 0xFF000000);
  ASSERT_EQ(Support.Lines.size(), 1u);
  EXPECT_FLOAT_EQ(Support.Lines[0].PenWidth, 2);
  // The pen is as wide as the band, yet the line stays on the left edge, x = 30, and is not
  // centred as the double underline's bands are.
  EXPECT_EQ(Support.Lines[0].Points, (std::vector<TdxPointF>{{30, 10}, {30, 110}}));
}

TEST_F(TPixelLines, AVerticalWaveSwapsItsAxes) {
  Vertical.DrawWaveUnderline(TdxRectF::CreateSize(5, 0, 3, 10), TdxGPPen(0xFF000000, 0), 4);
  ASSERT_EQ(Support.Lines.size(), 1u);
  // The step of 4 runs down y, where 8 is the last multiple before 10, while x swings across the
  // width from 5 to 8.
  EXPECT_EQ(Support.Lines[0].Points, (std::vector<TdxPointF>{{5, 0}, {8, 4}, {5, 8}}));
}

TEST_F(TPixelLines, EachKindDrawsItsLine) {
  struct TCase {
    const char* Name;
    void (*Draw)(IdxPatternLinePainter&);
    size_t Lines;
  } cases[] = {
      {"single", [](IdxPatternLinePainter& P) { TdxUnderlineSingle().Draw(P, {0, 0, 40, 2}, 0); }, 1},
      {"thick single", [](IdxPatternLinePainter& P) { TdxUnderlineThickSingle().Draw(P, {0, 0, 40, 3}, 0); }, 1},
      {"dotted", [](IdxPatternLinePainter& P) { TdxUnderlineDotted().Draw(P, {0, 0, 40, 2}, 0); }, 1},
      {"long dashed", [](IdxPatternLinePainter& P) { TdxUnderlineLongDashed().Draw(P, {0, 0, 40, 2}, 0); }, 1},
      {"double wave", [](IdxPatternLinePainter& P) { TdxUnderlineDoubleWave().Draw(P, {0, 0, 40, 6}, 0); }, 2},
      {"heavy wave", [](IdxPatternLinePainter& P) { TdxUnderlineHeavyWave().Draw(P, {0, 0, 40, 3}, 0); }, 1},
      {"strikeout", [](IdxPatternLinePainter& P) { TdxStrikeoutSingle().Draw(P, {0, 0, 40, 1}, 0); }, 1},
      {"double strikeout", [](IdxPatternLinePainter& P) { TdxStrikeoutDouble().Draw(P, {0, 0, 40, 6}, 0); }, 2},
  };
  for (const TCase& item : cases) {
    Support.Lines.clear();
    item.Draw(Horizontal);
    EXPECT_EQ(Support.Lines.size(), item.Lines) << item.Name;
  }
}

TEST_F(TPixelLines, AHeavyWaveIsTwoPixelsWide) {
  TdxUnderlineHeavyWave().Draw(Horizontal, {0, 0, 40, 3}, 0);
  ASSERT_EQ(Support.Lines.size(), 1u);
  // The plain wave uses a pen of width 0, so the pen is what sets the heavy kind apart.
  EXPECT_FLOAT_EQ(Support.Lines[0].PenWidth, 2);
}

}  // namespace
