// The horizontal ruler's areas, numbers, default tabs and indent places over an A4
// page with 2.5 cm margins.
#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"

#include "RulerTestSupport.h"
#include "control/zaDiveDizu.Control.Ruler.Painters.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Each test sets up the host, the column count and the paragraph first and calls Make last,
// because the places it checks are worked out while the view info is built and initialized.
class HorizontalRulerViewInfoTest : public ::testing::Test {
protected:
  // 1417 twips at 300 layout units per inch is 1417 * 300 / 1440, about 295 units.
  static constexpr int32_t Margin = 1417;  // 2.5 cm in twips

  TdxSimpleParagraph& Paragraph() { return *Host.Model.GetPieceTable()->GetParagraphs()->First(); }
  // A second call destroys the view info of the first, so a reference kept from an earlier call
  // dangles.
  TdxHorizontalRulerViewInfo& Make(bool AIsMain = true, int32_t AColumnIndex = 0) {
    FViewInfo = std::make_unique<TdxHorizontalRulerViewInfo>(Host, AIsMain, AColumnIndex, Paragraph(),
                                                             MakeA4SectionProperties(Host.Model, ColumnCount));
    FViewInfo->Initialize();
    return *FViewInfo;
  }
  // Takes twips and gives whole layout units, so a fraction is lost: 566 twips is 117.92 units.
  // Comparisons built on it therefore need a tolerance unless the ruler rounds the same way.
  int32_t Layout(int32_t AModel) const { return Host.Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(AModel); }
  // The number shown at ruler x, none when there is none within a layout unit.
  std::u16string NumberAt(float AX) const {
    // A number is centred on its step, so the middle of its bounds is compared. The tolerance of
    // one unit takes up the rounding in Layout, and the empty string returned on a miss matches no
    // expected number.
    for (const auto& tickmark : FViewInfo->RulerTickmarks())
      if (auto* number = dynamic_cast<const TdxRulerTickmarkNumber*>(tickmark.get()))
        if (std::abs((number->Bounds().Left + number->Bounds().Right) / 2 - AX) < 1) return number->Number();
    return {};
  }

  // Declared before the view info and so destroyed after it, which keeps the host alive for as
  // long as the object built on it.
  THorizontalRulerHost Host;
  int32_t ColumnCount = 1;
  std::unique_ptr<TdxHorizontalRulerViewInfo> FViewInfo;
};

}  // namespace

TEST_F(HorizontalRulerViewInfoTest, ZeroSitsAtTheLeftMarginAndTheBandIsThePageWidth) {
  TdxHorizontalRulerViewInfo& viewInfo = Make();
  ASSERT_TRUE(viewInfo.IsReady());
  EXPECT_EQ(viewInfo.ClientBounds().Left, 40);
  EXPECT_EQ(viewInfo.ClientBounds().Width(), Layout(11906));
  EXPECT_EQ(viewInfo.ClientBounds().Top, Host.Painter.GetPaddingTop());
  // The bottom text padding counts twice, once above and once below the digits.
  EXPECT_EQ(viewInfo.ClientBounds().Height(), 2 * Host.Painter.GetVerticalTextPaddingBottom() + viewInfo.TextSize().cy);
  ASSERT_EQ(viewInfo.ActiveAreaCollection().size(), 1u);
  const TdxRectF& area = viewInfo.ActiveAreaCollection()[0];
  EXPECT_FLOAT_EQ(area.Left, 40 + Layout(Margin));
  EXPECT_EQ(NumberAt(area.Left), u"0");
  EXPECT_EQ(NumberAt(area.Left + Layout(566)), u"1");
  // Numbers left of zero count upwards without a sign. Two steps are 1132 twips, which still fits
  // in the margin of 1417.
  EXPECT_EQ(NumberAt(area.Left - Layout(2 * 566)), u"2");
  EXPECT_TRUE(viewInfo.SpaceAreaCollection().empty());
}

TEST_F(HorizontalRulerViewInfoTest, TheCaretInTheSecondOfThreeColumnsCountsFromThatColumn) {
  // Make passes this count to the section properties, so setting it after the call would change
  // nothing.
  ColumnCount = 3;
  TdxHorizontalRulerViewInfo& viewInfo = Make(true, 1);
  ASSERT_EQ(viewInfo.ActiveAreaCollection().size(), 3u);
  ASSERT_EQ(viewInfo.SpaceAreaCollection().size(), 2u);
  const auto& areas = viewInfo.ActiveAreaCollection();
  EXPECT_FLOAT_EQ(viewInfo.SpaceAreaCollection()[0].Left, areas[0].Right);
  EXPECT_FLOAT_EQ(viewInfo.SpaceAreaCollection()[0].Right, areas[1].Left);
  // 720 twips is 150 layout units; the two units of slack cover the rounding of the column edges.
  EXPECT_NEAR(areas[1].Left - areas[0].Right, Layout(720), 2);
  EXPECT_EQ(viewInfo.GetCurrentActiveAreaIndex(), 1);
  EXPECT_EQ(NumberAt(areas[1].Left), u"0");
  // Model position 0 belongs to the caret's column, not to the first one, so the same position
  // moves when the caret changes column.
  EXPECT_EQ(viewInfo.GetRulerLayoutPosition(0), static_cast<int32_t>(areas[1].Left));
  EXPECT_EQ(viewInfo.IndentPositions().Left, static_cast<int32_t>(areas[1].Left));
}

TEST_F(HorizontalRulerViewInfoTest, AHeaderHasOneAreaOverTheTextAreaAndNoGaps) {
  ColumnCount = 3;
  // Column index 2 is passed on purpose: outside the main text it must be ignored, and the current
  // area is 0.
  TdxHorizontalRulerViewInfo& viewInfo = Make(false, 2);
  ASSERT_EQ(viewInfo.ActiveAreaCollection().size(), 1u);
  EXPECT_TRUE(viewInfo.SpaceAreaCollection().empty());
  EXPECT_EQ(viewInfo.GetCurrentActiveAreaIndex(), 0);
  // The text area is 11906 - 2 * 1417 = 9072 twips, or 1890 layout units, with no column gaps
  // taken out.
  EXPECT_FLOAT_EQ(viewInfo.ActiveAreaCollection()[0].Width(), static_cast<float>(Layout(11906 - 2 * Margin)));
}

TEST_F(HorizontalRulerViewInfoTest, TheDraftBandEndsAtThePagesRightEdgeFromTheLeftMargin) {
  Host.ViewType = TzaDiveDizuViewType::Draft;
  // The left margin is not part of the draft band: 11906 - 1417 leaves 10489 twips.
  EXPECT_EQ(Make().ClientBounds().Width(), Layout(11906 - Margin));
  Host.ViewType = TzaDiveDizuViewType::Simple;
  EXPECT_EQ(Make().ClientBounds().Width(), 2480);
}

TEST_F(HorizontalRulerViewInfoTest, ARightIndentLeftOfTheLeftIndentSitsTenPixelsRightOfIt) {
  InModelUpdate(Host.Model, [&] {
    // The text area is 9072 twips wide, so a right indent of 6000 would end at 3072, left of the
    // left indent at 6000. The markers would cross without the minimum distance checked below.
    Paragraph().SetLeftIndent(6000);
    Paragraph().SetRightIndent(6000);
  });
  const TdxRulerIndentPositions& indents = Make().IndentPositions();
  EXPECT_EQ(indents.Right - indents.Left, Host.Model.LayoutUnitConverter().PixelsToLayoutUnits(10, 96.0f));
}

TEST_F(HorizontalRulerViewInfoTest, IndentsFollowTheFirstLineType) {
  struct TCase {
    TzaDiveDizuParagraphFirstLineIndent Type;
    int32_t FirstLine;
  };
  // The stored first line indent is 360 in each case and the type decides its sign: None ignores
  // it and gives 1440, Indented adds it for 1800, Hanging subtracts it for 1080.
  const TCase cases[] = {{TzaDiveDizuParagraphFirstLineIndent::None, 1440},
                         {TzaDiveDizuParagraphFirstLineIndent::Indented, 1440 + 360},
                         {TzaDiveDizuParagraphFirstLineIndent::Hanging, 1440 - 360}};
  for (const TCase& c : cases) {
    InModelUpdate(Host.Model, [&] {
      Paragraph().SetLeftIndent(1440);
      Paragraph().SetFirstLineIndentType(c.Type);
      Paragraph().SetFirstLineIndent(360);
      Paragraph().SetRightIndent(720);
    });
    TdxHorizontalRulerViewInfo& viewInfo = Make();
    const TdxRectF& area = viewInfo.ActiveAreaCollection()[0];
    EXPECT_EQ(viewInfo.IndentPositions().FirstLine, std::lround(Layout(c.FirstLine) + area.Left));
    EXPECT_EQ(viewInfo.IndentPositions().Left, std::lround(Layout(1440) + area.Left));
    // The right indent is measured back from the area's right edge and truncated, whereas the two
    // left places are rounded. Using one conversion for both could shift a marker by a unit.
    EXPECT_EQ(viewInfo.IndentPositions().Right, static_cast<int32_t>(area.Right - Layout(720)));
  }
}

TEST_F(HorizontalRulerViewInfoTest, DefaultTabsOnlyRightOfTheLastStopAndInsideTheCurrentArea) {
  InModelUpdate(Host.Model, [&] {
    Host.Model.DocumentProperties().SetDefaultTabWidth(720);
    // The stop at 2000 lies between the default stops 1440 and 2160, so it shows that defaults to
    // the left of a paragraph's own stop disappear.
    Paragraph().SetOwnTabs(TdxTabFormattingInfo({TdxTabInfo(2000, TzaDiveDizuTabAlignmentType::Right)}));
  });
  TdxHorizontalRulerViewInfo& viewInfo = Make();
  ASSERT_EQ(viewInfo.Tabs().size(), 1u);
  const int32_t stop = viewInfo.Tabs()[0].second;
  EXPECT_EQ(stop, viewInfo.GetRulerLayoutPosition(2000));
  const TdxRectF& area = viewInfo.ActiveAreaCollection()[0];
  ASSERT_FALSE(viewInfo.DefaultTabsCollection().empty());
  for (const TdxRect& mark : viewInfo.DefaultTabsCollection()) {
    EXPECT_GT(mark.Left, stop);
    EXPECT_GT(mark.Left, area.Left);
    EXPECT_LT(mark.Left, area.Right);
  }
  // Default stops stay multiples of 720 from zero and are not counted from the own stop, which
  // would put the first at 2720.
  EXPECT_EQ(viewInfo.DefaultTabsCollection().front().Left, viewInfo.GetRulerLayoutPosition(2160));
  // The text width is 9072 twips: default stops at 2160, 2880, … 8640.
  EXPECT_EQ(viewInfo.DefaultTabsCollection().size(), 10u);
  EXPECT_EQ(viewInfo.DisplayDefaultTabsCollection().size(), 10u);
}

TEST_F(HorizontalRulerViewInfoTest, NoDefaultTabWidthEndsTheWalk) {
  // With a width of zero the position would never advance towards the right edge, so no stops may
  // come out of it.
  InModelUpdate(Host.Model, [&] { Host.Model.DocumentProperties().SetDefaultTabWidth(0); });
  EXPECT_TRUE(Make().DefaultTabsCollection().empty());
}

TEST_F(HorizontalRulerViewInfoTest, TheDefaultTabTemplateAndTheWindowHeight) {
  TdxHorizontalRulerViewInfo& viewInfo = Make();
  const int32_t padding = Host.Painter.GetPaddingBottom();
  // The mark starts a quarter of the padding below the band and is half the padding high, which
  // centres it there.
  EXPECT_EQ(viewInfo.DefaultTabBounds().Top, static_cast<int32_t>(viewInfo.ClientBounds().Bottom + padding / 4.0f));
  EXPECT_EQ(viewInfo.DefaultTabBounds().Height(), padding / 2);
  // The 10 is the top and bottom padding of 5 pixels each at scale factor 1.
  EXPECT_EQ(Host.RulerHeight, 10 + viewInfo.DisplayClientBounds().Height());
}

TEST_F(HorizontalRulerViewInfoTest, WithoutAPageTheBandIsAHundredSquareAndNotReady) {
  Host.HasPage = false;
  TdxHorizontalRulerViewInfo& viewInfo = Make();
  EXPECT_FALSE(viewInfo.IsReady());
  // Initialize still has to finish without a page; the square is a placeholder, so IsReady has to
  // be asked before the places are used.
  EXPECT_EQ(viewInfo.ClientBounds(), (TdxRect{0, 0, 100, 100}));
}

TEST_F(HorizontalRulerViewInfoTest, PositionsConvertBothWays) {
  Host.Zoom = 2;
  TdxHorizontalRulerViewInfo& viewInfo = Make();
  const int32_t x = viewInfo.GetRulerLayoutPosition(1440);
  // Zoom applies to the distance from the area's left edge and not to the edge itself: 1440 twips
  // is 300 units, doubled to 600, then the edge is added.
  EXPECT_EQ(x, std::lround(2 * Layout(1440) + viewInfo.ActiveAreaCollection()[0].Left));
  // A layout unit is 4.8 twips, so a position rounded to whole units can't come back exactly.
  EXPECT_NEAR(viewInfo.GetRulerModelPosition(x), 1440, 5);
  EXPECT_NEAR(viewInfo.GetRightIndentModelPosition(viewInfo.GetRightIndentLayoutPosition(720)), 720, 5);
}
