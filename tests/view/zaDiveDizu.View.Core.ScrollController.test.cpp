/*
 * Tests the vertical and horizontal scroll controllers against a fake view and bars that record
 * what they are given. UpdateScrollBar carries the view's sizes and position into the bar adapter
 * and on to the bar, while UserScroll goes the other way, through an activated controller to the
 * position and the view's callbacks. UpdateScrollBar leaves the vertical bar untouched until its
 * adapter is synchronised, but writes the horizontal one at once. Changing a view field does not
 * reach the bar by itself, so UpdateScrollBar has to follow.
 */
#include "view/zaDiveDizu.View.Core.ScrollController.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "support/TestSupport.h"
#include "view/support/RecordingScrollBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using velmo::test::MessageOf;
using velmo::test::TRecordingScrollBar;

namespace {

// A view in twips with the generator's scroll state as plain fields.
class TTestScrollView : public IdxScrollControllerView {
public:
  TRecordingScrollBar HorizontalBar;
  TRecordingScrollBar VerticalBar;
  bool HasScrollBars = true;
  bool Active = true;
  float ScaleFactor = 1;
  int64_t TotalWidth = 0;
  int64_t VisibleWidth = 0;
  int64_t LeftInvisibleWidth = 0;
  int64_t TotalHeight = 0;
  int64_t VisibleHeight = 0;
  int64_t TopInvisibleHeight = 0;
  int32_t VerticalScrolls = 0;
  int32_t HorizontalScrolls = 0;
  std::vector<int32_t> PhysicalOffsets;
  std::function<void(int32_t)> ScrollCommand;  // what the scroll-by-offset command does

  IdxOfficeScrollbar* GetHorizontalScrollBar() const override { return Bar(HorizontalBar); }
  IdxOfficeScrollbar* GetVerticalScrollBar() const override { return Bar(VerticalBar); }
  std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> CreatePlatformSpecificScrollBarAdapter() const override {
    return std::make_shared<TdxWinFormsScrollBarAdapter>();
  }
  bool IsActiveView() const override { return Active; }
  float GetScaleFactor() const override { return ScaleFactor; }
  const TdxDocumentLayoutUnitConverter& GetLayoutUnitConverter() const override { return *FConverter; }
  int64_t GetTotalWidth() const override { return TotalWidth; }
  int64_t GetVisibleWidth() const override { return VisibleWidth; }
  int64_t GetLeftInvisibleWidth() const override { return LeftInvisibleWidth; }
  int64_t GetTotalHeight() const override { return TotalHeight; }
  int64_t GetVisibleHeight() const override { return VisibleHeight; }
  int64_t GetTopInvisibleHeight() const override { return TopInvisibleHeight; }
  int64_t GetVerticalScrollBarLargeChange() const override { return VisibleHeight; }
  void OnVerticalScroll() override { ++VerticalScrolls; }
  void OnHorizontalScroll() override { ++HorizontalScrolls; }
  // Recorded first, so the offset is seen even when no command is set; calling an empty
  // std::function would throw.
  void ScrollVerticallyByPhysicalOffset(int32_t AOffset) override {
    PhysicalOffsets.push_back(AOffset);
    if (ScrollCommand) ScrollCommand(AOffset);
  }

private:
  // The const getters must hand out a changeable bar, hence the const_cast, which is defined
  // because the views are not const objects. Null plays a view without bars.
  IdxOfficeScrollbar* Bar(const TRecordingScrollBar& ABar) const {
    return HasScrollBars ? const_cast<TRecordingScrollBar*>(&ABar) : nullptr;
  }
  // Twips are 1440 to the inch and documents 300, a ratio of 4.8. The expected steps follow from
  // it: 50 * 4.8 = 240 for a line, 210 * 4.8 = 1008 horizontally.
  std::unique_ptr<TdxDocumentLayoutUnitConverter> FConverter =
      TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Twip, 96);
};

class ScrollControllerTest : public testing::Test {
protected:
  // Positions run from 0 to total - 1 and the last page starts at total - visible: 999 and 900
  // vertically, 1999 and 1500 horizontally.
  void SetUp() override {
    FView.TotalHeight = 1000;
    FView.VisibleHeight = 100;
    FView.TotalWidth = 2000;
    FView.VisibleWidth = 500;
  }

  // Activation is what lets the bar's user scrolls reach the controller. The controller reads
  // FView again on later updates, so tests may change the fields after this call.
  template <class T>
  std::unique_ptr<T> Activated() {
    std::unique_ptr<T> controller = TdxOfficeScrollControllerBase::Create<T>(FView);
    controller->Activate();
    return controller;
  }

  TTestScrollView FView;
};

TEST_F(ScrollControllerTest, TheVerticalBarTakesTheGeneratorsHeightsWhenSynchronised) {
  auto controller = Activated<TdxWinFormsDiveDizuViewVerticalScrollController>();
  FView.TotalHeight = 100000;
  FView.VisibleHeight = 20000;
  FView.TopInvisibleHeight = 30000;
  controller->UpdateScrollBar();
  const TdxScrollBarAdapter& adapter = controller->ScrollBarAdapter();
  // Maximum is the last position, 100000 - 1, not the size. The adapter holds unscaled values;
  // Factor applies on the way to the bar.
  EXPECT_EQ(adapter.Maximum(), 99999);
  EXPECT_EQ(adapter.LargeChange(), 20000);
  EXPECT_EQ(adapter.Value(), 30000);
  EXPECT_TRUE(adapter.Enabled());
  EXPECT_EQ(FView.VerticalBar.Maximum, 100);  // deferred
  controller->ScrollBarAdapter().EnsureSynchronized();
  EXPECT_EQ(FView.VerticalBar.Maximum, std::lround(99999 * adapter.Factor()));
  EXPECT_EQ(FView.VerticalBar.Value, std::lround(30000 * adapter.Factor()));
  EXPECT_EQ(controller->GetTopInvisibleHeight(), 30000);
}

TEST_F(ScrollControllerTest, ADocumentThatFitsDisablesTheBarAndScrollsBackToTheTop) {
  struct TCase {
    int64_t TopInvisibleHeight;
    // Going back from 300 to 0 reports one scroll to the view; a position already at 0 must report
    // none.
    int32_t ViewScrolls;
  } cases[] = {{300, 1}, {0, 0}};
  for (const TCase& c : cases) {
    TTestScrollView view;
    view.TotalHeight = 5000;
    view.VisibleHeight = 8000;
    view.TopInvisibleHeight = c.TopInvisibleHeight;
    auto controller = TdxOfficeScrollControllerBase::Create<TdxWinFormsDiveDizuViewVerticalScrollController>(view);
    controller->UpdateScrollBar();
    EXPECT_FALSE(controller->IsScrollPossible());
    EXPECT_FALSE(controller->ScrollBarAdapter().Enabled());
    EXPECT_EQ(controller->GetTopInvisibleHeight(), 0);
    EXPECT_EQ(view.VerticalScrolls, c.ViewScrolls) << c.TopInvisibleHeight;
  }
}

TEST_F(ScrollControllerTest, OnlyTheActiveViewWithABarAndAVisibleAreaUpdatesItsBar) {
  // Each case breaks one of the three conditions and keeps the other two, so the maximum must stay
  // as it was before the call instead of becoming 1000 - 1 = 999.
  struct TCase {
    bool HasScrollBars;
    bool Active;
    int64_t VisibleHeight;
  } cases[] = {{false, true, 100}, {true, false, 100}, {true, true, -1}};
  for (const TCase& c : cases) {
    TTestScrollView view;
    view.HasScrollBars = c.HasScrollBars;
    view.Active = c.Active;
    view.TotalHeight = 1000;
    view.VisibleHeight = c.VisibleHeight;
    auto controller = TdxOfficeScrollControllerBase::Create<TdxWinFormsDiveDizuViewVerticalScrollController>(view);
    const int64_t maximum = controller->ScrollBarAdapter().Maximum();
    controller->UpdateScrollBar();
    EXPECT_EQ(controller->ScrollBarAdapter().Maximum(), maximum);
  }
}

TEST_F(ScrollControllerTest, AVerticalScrollOfTheBarMovesTheView) {
  auto controller = Activated<TdxWinFormsDiveDizuViewVerticalScrollController>();
  // A line step asks the view to scroll by an offset instead of moving the position itself; this
  // command closes the loop by handing the delta back to the controller.
  FView.ScrollCommand = [&](int32_t AOffset) { controller->ScrollByTopInvisibleHeightDelta(AOffset); };
  // The bar proposes NewValue and takes back Answered. Thumb tracking and page moves keep the
  // proposal, but a line step drops 301 or 299 and answers 300 + 240 = 540 or 300 - 240 = 60.
  // EndScroll passes 800 through without moving the view.
  struct TCase {
    TdxScrollEventType Type;
    int32_t NewValue;  // from a raw value of 300 on a bar of 0..999, a page of 100
    int32_t Answered;
    int64_t TopInvisibleHeight;
    int32_t ViewScrolls;
    int32_t LineOffset;  // of the scroll command, 0 for none
  } cases[] = {
      {TdxScrollEventType::ThumbTrack, 700, 700, 700, 1, 0},
      {TdxScrollEventType::LargeIncrement, 400, 400, 400, 1, 0},
      {TdxScrollEventType::SmallIncrement, 301, 540, 540, 1, 240},  // one line: 50 documents in twips
      {TdxScrollEventType::SmallDecrement, 299, 60, 60, 1, -240},
      {TdxScrollEventType::ThumbPosition, 300, 300, 300, 0, 0},
      {TdxScrollEventType::EndScroll, 800, 800, 300, 0, 0},
  };
  for (const TCase& c : cases) {
    // Undoes the move of the case before. The records are cleared after the update, so that only
    // the effects of UserScroll are checked.
    FView.TopInvisibleHeight = 300;
    controller->UpdateScrollBar();
    controller->ScrollBarAdapter().EnsureSynchronized();
    FView.VerticalScrolls = 0;
    FView.PhysicalOffsets.clear();
    EXPECT_EQ(FView.VerticalBar.UserScroll(c.Type, c.NewValue), c.Answered) << c.NewValue;
    EXPECT_EQ(controller->GetTopInvisibleHeight(), c.TopInvisibleHeight) << c.NewValue;
    EXPECT_EQ(FView.VerticalScrolls, c.ViewScrolls) << c.NewValue;
    EXPECT_EQ(FView.PhysicalOffsets, c.LineOffset ? std::vector<int32_t>{c.LineOffset} : std::vector<int32_t>{});
  }
  // A deactivated controller no longer answers the bar: 500 comes back unchanged and the position
  // keeps the 300 of the last case.
  controller->Deactivate();
  EXPECT_EQ(FView.VerticalBar.UserScroll(TdxScrollEventType::ThumbTrack, 500), 500);
  EXPECT_EQ(controller->GetTopInvisibleHeight(), 300);
}

TEST_F(ScrollControllerTest, PageStepsStopAtTheLastPage) {
  auto controller = Activated<TdxWinFormsDiveDizuViewVerticalScrollController>();
  FView.TopInvisibleHeight = 850;
  controller->UpdateScrollBar();
  // 850 + 100 is cut to 1000 - 100 = 900 and still counts as a move; the next step down has
  // nowhere to go and answers false.
  EXPECT_TRUE(controller->ScrollPageDown());
  EXPECT_EQ(FView.VerticalBar.Value, 900);
  EXPECT_EQ(controller->GetTopInvisibleHeight(), 900);
  EXPECT_FALSE(controller->ScrollPageDown());
  EXPECT_TRUE(controller->ScrollPageUp());
  EXPECT_EQ(FView.VerticalBar.Value, 800);
  controller->ScrollToAbsolutePosition(50);
  EXPECT_EQ(FView.VerticalBar.Value, 50);  // pushed at once
  EXPECT_TRUE(controller->ScrollPageUp());
  EXPECT_EQ(FView.VerticalBar.Value, 0);
}

TEST_F(ScrollControllerTest, TheHorizontalBarTakesTheGeneratorsWidthsAtOnce) {
  auto controller = Activated<TdxWinFormsDiveDizuViewHorizontalScrollController>();
  FView.LeftInvisibleWidth = 300;
  controller->UpdateScrollBar();
  EXPECT_EQ(controller->ScrollBarAdapter().SmallChange(), 1008);  // 210 documents in twips
  EXPECT_EQ(FView.HorizontalBar.Maximum, 1999);
  EXPECT_EQ(FView.HorizontalBar.LargeChange, 500);
  EXPECT_EQ(FView.HorizontalBar.SmallChange, 500);
  EXPECT_EQ(FView.HorizontalBar.Value, 300);
  EXPECT_TRUE(FView.HorizontalBar.Enabled);

  // Widened so that the position lies beyond the last page: pulled back, still scrollable.
  FView.VisibleWidth = 1800;
  // The last position is now 2000 - 1800 = 200, so 300 is pulled back to it; the delta below then
  // gives 200 - 150 = 50.
  controller->UpdateScrollBar();
  EXPECT_EQ(controller->GetLeftInvisibleWidth(), 200);
  EXPECT_TRUE(FView.HorizontalBar.Enabled);

  controller->ScrollByLeftInvisibleWidthDelta(-150);
  EXPECT_EQ(FView.HorizontalBar.Value, 50);
}

TEST_F(ScrollControllerTest, AHorizontalScrollOfAScaledBarSetsTheUnscaledValue) {
  auto controller = Activated<TdxWinFormsDiveDizuViewHorizontalScrollController>();
  FView.TotalWidth = 100001;
  FView.VisibleWidth = 20000;
  controller->UpdateScrollBar();
  const double factor = controller->ScrollBarAdapter().Factor();
  // With a factor of 1 the division below would prove nothing. A factor of 0.5, for example, would
  // turn 12340 into 24680.
  ASSERT_LT(factor, 1);
  FView.HorizontalBar.UserScroll(TdxScrollEventType::ThumbTrack, 12340);
  EXPECT_EQ(controller->GetLeftInvisibleWidth(), std::llround(12340 / factor));
  EXPECT_EQ(FView.HorizontalScrolls, 1);
}

TEST_F(ScrollControllerTest, ThePhysicalLeftInvisibleWidthIsScaled) {
  auto controller = Activated<TdxWinFormsDiveDizuViewHorizontalScrollController>();
  FView.ScaleFactor = 1.25f;
  FView.LeftInvisibleWidth = 301;
  // 301 * 1.25 = 376.25, given as 376. No UpdateScrollBar has run since the width was set, so it
  // is read from the view.
  EXPECT_EQ(controller->GetPhysicalLeftInvisibleWidth(), 376);
  FView.HasScrollBars = false;
  EXPECT_EQ(controller->GetPhysicalLeftInvisibleWidth(), 0);
}

TEST_F(ScrollControllerTest, TheBaseVerticalControllerLeavesItsStepsToTheWindowSpecificOne) {
  auto controller = Activated<TzaDiveDizuViewVerticalScrollController>();
  // The user scroll reaches the base controller through Activate, so the error comes out of
  // UserScroll itself.
  EXPECT_EQ(MessageOf([&] { FView.VerticalBar.UserScroll(TdxScrollEventType::ThumbTrack, 5); }), u"Abstract Error");
}

}  // namespace
