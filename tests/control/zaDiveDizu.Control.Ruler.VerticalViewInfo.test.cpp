// The vertical ruler's area, numbers and row borders over an A4 page with 2.5 cm margins.
#include "control/zaDiveDizu.Control.Ruler.VerticalViewInfo.h"

#include "RulerTestSupport.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

class VerticalRulerViewInfoTest : public ::testing::Test {
protected:
  // Rows are the positions of table row borders, and an empty list means no table. A second call
  // destroys the earlier view info and leaves references to it dangling.
  TdxVerticalRulerViewInfo& Make(bool AIsMain = true, std::vector<int32_t> ARows = {}) {
    FViewInfo = std::make_unique<TdxVerticalRulerViewInfo>(Host, std::move(ARows), AIsMain,
                                                           MakeA4SectionProperties(Host.Model));
    FViewInfo->Initialize();
    return *FViewInfo;
  }
  int32_t Layout(int32_t AModel) const { return Host.Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(AModel); }
  // The number whose step is at ruler y, none when there is none within a layout unit.
  std::u16string NumberAt(float AY) const {
    // Numbers are turned, so the height of their bounds is the width of the text. The step lies
    // half a text height below the top, not in the middle of the bounds as on the horizontal
    // ruler.
    const float half = FViewInfo->TextSize().cy / 2.0f;
    for (const auto& tickmark : FViewInfo->RulerTickmarks())
      if (auto* number = dynamic_cast<const TdxRulerTickmarkNumber*>(tickmark.get()))
        if (std::abs(number->Bounds().Top + half - AY) < 1) return number->Number();
    return {};
  }

  // Declared first so that it outlives the view info built on it.
  TVerticalRulerHost Host;
  std::unique_ptr<TdxVerticalRulerViewInfo> FViewInfo;
};

}  // namespace

TEST_F(VerticalRulerViewInfoTest, PrintLayoutPutsZeroAtTheTextAreasTop) {
  TdxVerticalRulerViewInfo& viewInfo = Make();
  ASSERT_TRUE(viewInfo.IsReady());
  EXPECT_EQ(viewInfo.ClientBounds().Top, 0);
  EXPECT_EQ(viewInfo.ClientBounds().Left, Host.Painter.GetPaddingTop());
  EXPECT_EQ(viewInfo.ClientBounds().Height(), Layout(16838));
  ASSERT_EQ(viewInfo.ActiveAreaCollection().size(), 1u);
  const TdxRectF& area = viewInfo.ActiveAreaCollection()[0];
  // The top padding taken off the area comes back with the band's left.
  EXPECT_NEAR(area.Top, Layout(1417), 1);
  // 16838 - 2 * 1417 is 14004 twips, or 2917.5 layout units, hence the tolerance of one.
  EXPECT_NEAR(area.Height(), Layout(16838 - 2 * 1417), 1);
  EXPECT_EQ(NumberAt(area.Top), u"0");
  EXPECT_EQ(NumberAt(area.Top + Layout(566)), u"1");
  // Above zero the numbers count upwards again without a sign, and two steps still fit in the top
  // margin.
  EXPECT_EQ(NumberAt(area.Top - Layout(2 * 566)), u"2");
  EXPECT_TRUE(viewInfo.SpaceAreaCollection().empty());
}

TEST_F(VerticalRulerViewInfoTest, OtherViewsEndTheBandAtThePageBottomFromTheTopMargin) {
  Host.ViewType = TzaDiveDizuViewType::Draft;
  // 16838 - 1417 leaves 15421 twips: the top margin drops out of the band, but the bottom one
  // stays.
  EXPECT_EQ(Make().ClientBounds().Height(), Layout(16838 - 1417));
}

TEST_F(VerticalRulerViewInfoTest, EditingAHeaderCountsFromItsTop) {
  Host.InHeaderFooter = true;
  TdxVerticalRulerViewInfo& viewInfo = Make(false);
  const TdxRectF& area = viewInfo.ActiveAreaCollection()[0];
  // In the main text the area's top equals the margin to within a unit; here the band's left comes
  // on top of the header's own 100.
  EXPECT_FLOAT_EQ(area.Top, 100 + viewInfo.ClientBounds().Left);
  EXPECT_FLOAT_EQ(area.Height(), 150);
  EXPECT_EQ(NumberAt(area.Top), u"0");
}

TEST_F(VerticalRulerViewInfoTest, NumbersAreTurnedAndTicksRunAcross) {
  TdxVerticalRulerViewInfo& viewInfo = Make();
  for (const auto& tickmark : viewInfo.RulerTickmarks()) {
    if (auto* number = dynamic_cast<const TdxRulerTickmarkNumber*>(tickmark.get())) {
      const TdxSize size = viewInfo.MeasureString(number->Number());
      // Width and height swap against the measured string because the text is turned by a quarter.
      EXPECT_FLOAT_EQ(number->Bounds().Width(), static_cast<float>(size.cy));
      EXPECT_FLOAT_EQ(number->Bounds().Height(), static_cast<float>(size.cx));
    } else {
      // Half and quarter ticks are one layout unit thick along the ruler; their length lies in the
      // width.
      EXPECT_FLOAT_EQ(tickmark->Bounds().Height(), 1);
    }
  }
  EXPECT_FLOAT_EQ(viewInfo.HalfTickBounds().Width(), viewInfo.TextSize().cy / 2.0f);
  EXPECT_FLOAT_EQ(viewInfo.QuarterTickBounds().Width(), viewInfo.TextSize().cy / 4.0f);
}

TEST_F(VerticalRulerViewInfoTest, ThreeRowsGiveThreeRowBorders) {
  // The rows are given out of order on purpose: the borders have to come out sorted from top to
  // bottom as 500, 700 and 900.
  TdxVerticalRulerViewInfo& viewInfo = Make(true, {900, 500, 700});
  ASSERT_EQ(viewInfo.TableRowBorders().size(), 3u);
  const int32_t height = Host.Model.LayoutUnitConverter().PixelsToLayoutUnits(9, 96.0f);
  const int32_t tops[] = {500, 700, 900};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(viewInfo.TableRowBorders()[i].Top, tops[i]);
    EXPECT_EQ(viewInfo.TableRowBorders()[i].Height(), height);
  }
  // This call replaces the view info that the reference above points to, so it must stay the last
  // step.
  EXPECT_TRUE(Make().TableRowBorders().empty());
}

TEST_F(VerticalRulerViewInfoTest, TheRulerWidthIsTheBandAndBothPaddings) {
  TdxVerticalRulerViewInfo& viewInfo = Make();
  // The 10 is the padding of 5 pixels on both sides at scale factor 1.
  EXPECT_EQ(Host.RulerWidth, 10 + viewInfo.DisplayClientBounds().Width());
  EXPECT_EQ(viewInfo.GetRulerSize(), Host.Painter.CalculateTotalRulerSize(viewInfo.TextSize().cy));
  const int32_t y = viewInfo.GetRulerLayoutPosition(1440);
  // One layout unit is 4.8 twips, so the way back may miss by nearly that much.
  EXPECT_NEAR(viewInfo.GetRulerModelPosition(y), 1440, 5);
}
