// Tick marks and numbers of a ruler band over a real document model and the test fonts.
#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"

#include "RulerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo::test;

namespace {

using TType = TdxRulerTickmarkType;

// Tests set unit, zoom and scale on the host and then call Make, which lays out a plain band with
// zero at a chosen place. The helpers read the resulting tick marks back as numbers, positions and
// counts.
class RulerTickmarksTest : public ::testing::Test {
protected:
  // The document's layout unit is 1/300 inch: one inch is 300, one centimetre 566 twips = 117.92.
  static constexpr float Inch = 300;
  // The division is done in float to keep the fraction; whole units would drift by almost one per
  // centimetre.
  static constexpr float Centimetre = 566 * 300 / 1440.0f;

  // Both arguments are in layout units: where zero sits, and how long the band is. The previous
  // view info is destroyed.
  TBandViewInfo& Make(float AAreaStart, int32_t AClientWidth) {
    FViewInfo = std::make_unique<TBandViewInfo>(Host, AAreaStart, AClientWidth);
    FViewInfo->Initialize();
    return *FViewInfo;
  }
  std::vector<std::u16string> Numbers() const {
    std::vector<std::u16string> result;
    for (const auto& tickmark : FViewInfo->RulerTickmarks())
      if (auto* number = dynamic_cast<const TdxRulerTickmarkNumber*>(tickmark.get()))
        result.push_back(number->Number());
    return result;
  }
  // The centre of a number, the near edge of a tick.
  static float Position(const TdxRulerTickmark& ATickmark) {
    const TdxRectF& bounds = ATickmark.Bounds();
    // Numbers are centred on their step while ticks begin at it, so this gives the step for both
    // and makes their distances comparable.
    return ATickmark.GetRulerTickmarkType() == TType::Tick ? (bounds.Left + bounds.Right) / 2 : bounds.Left;
  }
  // The types and positions, relative to APos, of the tick marks after the number at APos up to the next one.
  std::vector<std::pair<TType, float>> StepAfter(float APos) const {
    std::vector<std::pair<TType, float>> result;
    const auto& tickmarks = FViewInfo->RulerTickmarks();
    size_t i = 0;
    while (i < tickmarks.size() && std::abs(Position(*tickmarks[i]) - APos) > 1) ++i;
    // The first increment skips the number itself. When nothing sits at APos the index is already
    // past the end, so the result is empty and the caller's size check fails.
    for (++i; i < tickmarks.size() && tickmarks[i]->GetRulerTickmarkType() != TType::Tick; ++i)
      result.emplace_back(tickmarks[i]->GetRulerTickmarkType(), Position(*tickmarks[i]) - APos);
    return result;
  }
  size_t Count(TType AType) const {
    size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& tickmark : FViewInfo->RulerTickmarks()) count += tickmark->GetRulerTickmarkType() == AType;
    return count;
  }

  TRulerHost Host;
  std::unique_ptr<TBandViewInfo> FViewInfo;
};

}  // namespace

TEST(RulerOrientationTest, BothStrategiesSwapThePrimaryAndSecondaryCoordinates) {
  const TdxHorizontalOrientation horizontal;
  const TdxVerticalOrientation vertical;
  const TdxRect rect{1, 2, 11, 22};
  const TdxRectF rectF{1.5f, 2.5f, 11.5f, 22.5f};
  struct TCase {
    const TdxOrientation* Orientation;
    TdxPoint Created;
    int32_t Primary, Secondary, Near, Far;
    float NearF, FarF, Extent;
    TdxRectF Moved;
  };
  // Primary runs along the ruler: x when horizontal, y when vertical. Point (3, 4) therefore has
  // primary 3 and secondary 4 on the first and the reverse on the second.
  const TCase cases[] = {
      {&horizontal, {7, 9}, 3, 4, 1, 11, 1.5f, 11.5f, 10, {100, 2.5f, 110, 22.5f}},
      {&vertical, {9, 7}, 4, 3, 2, 22, 2.5f, 22.5f, 20, {1.5f, 100, 11.5f, 120}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Orientation->CreatePoint(7, 9), c.Created);
    EXPECT_EQ(c.Orientation->GetPrimaryCoordinate({3, 4}), c.Primary);
    EXPECT_EQ(c.Orientation->GetSecondaryCoordinate({3, 4}), c.Secondary);
    EXPECT_EQ(c.Orientation->GetNearPrimaryCoordinate(rect), c.Near);
    EXPECT_EQ(c.Orientation->GetFarPrimaryCoordinate(rect), c.Far);
    EXPECT_FLOAT_EQ(c.Orientation->GetNearPrimaryCoordinate(rectF), c.NearF);
    EXPECT_FLOAT_EQ(c.Orientation->GetFarPrimaryCoordinate(rectF), c.FarF);
    EXPECT_FLOAT_EQ(c.Orientation->GetPrimaryCoordinateExtent(rectF), c.Extent);
    // Moving the near edge to 100 keeps the extent and the other axis: 1.5 to 11.5 becomes 100 to
    // 110 horizontally, and 2.5 to 22.5 becomes 100 to 120 vertically.
    EXPECT_EQ(c.Orientation->SetNearPrimaryCoordinate(rectF, 100), c.Moved);
  }
}

TEST_F(RulerTickmarksTest, CentimetresNumberEveryCentimetreWithHalfAndQuarterTicks) {
  // Zero sits 300 units into the band and a centimetre is 117.92, so two whole steps fit to its
  // left. That is why the numbers begin 2, 1, 0.
  TBandViewInfo& viewInfo = Make(Inch, 10 * static_cast<int32_t>(Inch));
  const auto numbers = Numbers();
  // Stops the test before the iterators below could run past the end.
  ASSERT_GE(numbers.size(), 5u);
  EXPECT_EQ((std::vector<std::u16string>(numbers.begin(), numbers.begin() + 5)),
            (std::vector<std::u16string>{u"2", u"1", u"0", u"1", u"2"}));
  const auto step = StepAfter(Inch);
  ASSERT_EQ(step.size(), 3u);
  EXPECT_EQ(step[0].first, TType::QuarterTick);
  EXPECT_NEAR(step[0].second, Centimetre / 4, 0.01);
  EXPECT_EQ(step[1].first, TType::HalfTick);
  EXPECT_NEAR(step[1].second, Centimetre / 2, 0.01);
  EXPECT_EQ(step[2].first, TType::QuarterTick);
  EXPECT_NEAR(step[2].second, 3 * Centimetre / 4, 0.01);
  // At 96 DPI a centimetre is 37.73 pixels.
  std::vector<const TdxRulerTickmark*> halves;
  for (const auto& tickmark : viewInfo.RulerTickmarks())
    if (tickmark->GetRulerTickmarkType() == TType::HalfTick) halves.push_back(tickmark.get());
  ASSERT_GE(halves.size(), 2u);
  const TdxRulerTickmark* half = halves[0];
  const TdxRulerTickmark* nextHalf = halves[1];
  // Taking the difference of two neighbours cancels wherever the first one starts.
  EXPECT_NEAR(nextHalf->DisplayBounds().Left - half->DisplayBounds().Left, 37.73, 0.35);
}

TEST_F(RulerTickmarksTest, EachUnitNumbersItsOwnStep) {
  struct TCase {
    TzaDiveDizuDocumentUnit Unit;
    std::vector<std::u16string> FirstNumbers;
    size_t TicksPerStep;
  };
  // The last column counts the marks strictly between two numbers: a step cut into eighths has 7,
  // one cut into quarters has 3. Millimetres and points are numbered by their own step, 20 and 72,
  // not by one.
  const TCase cases[] = {
      {TzaDiveDizuDocumentUnit::Millimeter, {u"0", u"20", u"40"}, 7},
      {TzaDiveDizuDocumentUnit::Point, {u"0", u"72", u"144"}, 7},
      {TzaDiveDizuDocumentUnit::Inch, {u"0", u"1", u"2"}, 7},
      {TzaDiveDizuDocumentUnit::Document, {u"0", u"1", u"2"}, 7},
      {TzaDiveDizuDocumentUnit::Centimeter, {u"0", u"1", u"2"}, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Unit));
    Host.Unit = c.Unit;
    // With zero at the band's near edge there are no numbers before it, so the list starts at 0.
    Make(0, 10 * static_cast<int32_t>(Inch));
    const auto numbers = Numbers();
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_EQ((std::vector<std::u16string>(numbers.begin(), numbers.begin() + 3)), c.FirstNumbers);
    EXPECT_EQ(StepAfter(0).size(), c.TicksPerStep);
  }
}

TEST_F(RulerTickmarksTest, InchesShowEighths) {
  Host.Unit = TzaDiveDizuDocumentUnit::Inch;
  Make(0, 4 * static_cast<int32_t>(Inch));
  const auto step = StepAfter(0);
  ASSERT_EQ(step.size(), 7u);
  for (size_t i = 0; i < step.size(); ++i) {
    // Eighths have no type of their own: index 3 is 4/8 and is the half tick, and the other six
    // are quarter ticks.
    EXPECT_EQ(step[i].first, i == 3 ? TType::HalfTick : TType::QuarterTick);
    EXPECT_FLOAT_EQ(step[i].second, Inch * (i + 1) / 8);
  }
}

TEST_F(RulerTickmarksTest, ZoomScalesTheStep) {
  Host.Unit = TzaDiveDizuDocumentUnit::Inch;
  Host.Zoom = 2;
  Make(0, 8 * static_cast<int32_t>(Inch));
  const auto step = StepAfter(0);
  ASSERT_EQ(step.size(), 7u);
  // At zoom 2 an inch takes 600 units, so its half tick, at index 3, lands at 300.
  EXPECT_FLOAT_EQ(step[3].second, Inch);
  EXPECT_EQ(Numbers()[1], u"1");
}

TEST_F(RulerTickmarksTest, NoTickSitsOnTheBandsEdges) {
  // Half an inch into the band, the partial step would put a half tick on its near
  // edge and the last step one on its far edge.
  Host.Unit = TzaDiveDizuDocumentUnit::Inch;
  // Zero is at 150 in a band of 600 units, so the halves would fall at 0, 300 and 600 and the
  // numbers at 150 and 450.
  TBandViewInfo& viewInfo = Make(Inch / 2, 2 * static_cast<int32_t>(Inch));
  for (const auto& tickmark : viewInfo.RulerTickmarks()) {
    if (tickmark->GetRulerTickmarkType() == TType::Tick) continue;
    EXPECT_GT(tickmark->Bounds().Left, 0);
    EXPECT_LT(tickmark->Bounds().Left, 2 * Inch);
  }
  // The halves at 0 and 2 inches are left out; only the one at 1 inch stays.
  EXPECT_EQ(Count(TType::HalfTick), 1u);
  // Eighths lie 37.5 apart, which makes 17 places from 0 to 600. Without the two edges, the two
  // numbers and the half at 300, 12 are left.
  EXPECT_EQ(Count(TType::QuarterTick), 12u);
  EXPECT_EQ(Numbers(), (std::vector<std::u16string>{u"0", u"1"}));
}

TEST_F(RulerTickmarksTest, AtASmallZoomNumbersThinOutFromTheRightThenQuarterAndHalfTicksGo) {
  Host.Zoom = 0.1f;
  // At this zoom a centimetre is about 11.8 units, so the 600 units would hold the numbers 0 to
  // 50, too many to print side by side.
  TBandViewInfo& viewInfo = Make(0, 2 * static_cast<int32_t>(Inch));
  float numbersExtent = 0;
  for (const auto& tickmark : viewInfo.RulerTickmarks())
    if (tickmark->GetRulerTickmarkType() == TType::Tick) numbersExtent += tickmark->Bounds().Width();
  // Guards the division below, and shows that thinning leaves some numbers.
  ASSERT_GT(numbersExtent, 0);
  // The band has to be at least 1.65 times as long as the remaining numbers together, which keeps
  // gaps between them.
  EXPECT_GE(viewInfo.ClientBounds().Width() / numbersExtent, 1.65f);
  EXPECT_EQ(Count(TType::QuarterTick), 0u);
  EXPECT_EQ(Count(TType::HalfTick), 0u);
}

TEST_F(RulerTickmarksTest, ThinningRemovesEverySecondNumberCountingFromTheLast) {
  // The band holds the numbers 0 to 16; each pass drops 16, 14, … counting from the
  // last, so 1 always stays and the rest follow every 2^k-th number.
  Host.Zoom = 0.3f;
  // Half a step beyond 16 makes 16 the last number without placing it on the band's edge.
  Make(0, static_cast<int32_t>(16.5f * Centimetre * 0.3f));
  const auto numbers = Numbers();
  ASSERT_GE(numbers.size(), 2u);
  // The digits are plain ASCII, so copying them one by one into a narrow string keeps their
  // values.
  const int32_t first = std::stoi(std::string(numbers[0].begin(), numbers[0].end()));
  const int32_t gap = std::stoi(std::string(numbers[1].begin(), numbers[1].end())) - first;
  // The first pass leaves 1, 3, … 15, a second would leave 1, 5, 9, 13 and a third 1 and 9.
  // Counting from the first number would keep 0 instead.
  EXPECT_EQ(first, 1);
  EXPECT_GE(gap, 2);
  // Clearing the lowest set bit gives zero just for powers of two, so a gap of 2, 4 or 8 passes
  // and 6 fails.
  EXPECT_EQ(gap & (gap - 1), 0);
  for (size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(std::stoi(std::string(numbers[i].begin(), numbers[i].end())), first + gap * static_cast<int32_t>(i));
  EXPECT_LT(first + gap * static_cast<int32_t>(numbers.size() - 1), 16);
}

TEST_F(RulerTickmarksTest, TheTextSizeIsTheTickFontsYW) {
  TBandViewInfo& viewInfo = Make(0, 300);
  EXPECT_EQ(viewInfo.TextSize(), viewInfo.MeasureString(u"yW"));
  EXPECT_GT(viewInfo.TextSize().cx, 0);
  EXPECT_GT(viewInfo.TextSize().cy, 0);
  Host.ScaleFactor = 2;
  // A second object is needed because the first must keep the size measured at scale 1 for the
  // comparison.
  TBandViewInfo doubled(Host, 0, 300);
  // Font metrics are rounded to whole units, so the check asks for more than one and a half times
  // the height and not exactly double.
  EXPECT_GT(doubled.TextSize().cy, viewInfo.TextSize().cy * 3 / 2);
}

TEST_F(RulerTickmarksTest, TheTickTemplatesHaveDisplayTwins) {
  TBandViewInfo& viewInfo = Make(0, 300);
  // 300 layout units are one inch, which is 96 pixels at 96 DPI.
  EXPECT_EQ(viewInfo.DisplayClientBounds().Width(), 96);
  EXPECT_FLOAT_EQ(viewInfo.HalfTickBounds().Height(), viewInfo.TextSize().cy / 2.0f);
  EXPECT_FLOAT_EQ(viewInfo.QuarterTickBounds().Height(), viewInfo.TextSize().cy / 4.0f);
  // Equality is allowed because rounding to whole pixels can make the two lengths the same in a
  // small font.
  EXPECT_LE(viewInfo.DisplayQuarterTickBounds().Height(), viewInfo.DisplayHalfTickBounds().Height());
  // The limit is 50 inches at 1440 twips each, 72000 in all.
  EXPECT_EQ(viewInfo.GetMaxRulerDimensionInModelUnits(), 50 * 1440);
}
