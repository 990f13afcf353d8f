/*
 * Checks TdxOfficeScrollbar from two sides: values written through its interface must show up in
 * the underlying Qt slider, and user actions on that slider must raise scroll events. The fixture
 * counts Qt's range and value signals and can record scrolls, which lets the tests tell a batch
 * from separate writes and a user's step from a value set by code. The last test puts a vertical
 * adapter on top and follows one page step through its scaling.
 */
#include "view/ui/zaDiveDizu.Platform.Win.ScrollBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The widget tests' application object (offscreen), shared with any other test of the run.
void EnsureApplication() {
  // Qt allows one application object per process, so an existing one is reused.
  if (QCoreApplication::instance()) return;
  // QApplication keeps references to argc and argv for its whole life, so they are static rather
  // than local.
  static int argc = 1;
  static char name[] = "velmo-tests";
  static char* argv[] = {name, nullptr};
  // Deliberately not deleted here, so it remains available to the tests that follow.
  new QApplication(argc, argv);
}

// The fields are copied out because the event arguments are only lent to the handler, which may
// change them afterwards.
struct TRecordedScroll {
  void* Sender;
  TdxScrollEventType Type;
  TdxScrollOrientation Orientation;
  int32_t OldValue;
  int32_t NewValue;
};

class OfficeScrollbarTest : public testing::Test {
protected:
  // Runs before the first fixture object is built, and so before its FBar member, which needs the
  // application.
  static void SetUpTestSuite() { EnsureApplication(); }

  void SetUp() override {
    FBar.resize(20, 400);
    FBar.ISetMaximum(999);
    FBar.ISetLargeChange(100);
    FBar.ISetSmallChange(10);
    // Connected after the initial values are set, so those changes are not counted.
    QObject::connect(&FBar, &QAbstractSlider::rangeChanged, [this] { ++FRangeChanges; });
    QObject::connect(&FBar, &QAbstractSlider::valueChanged, [this] { ++FValueChanges; });
  }

  // Records every scroll; the answer, when set, replaces the new value.
  void Record(std::optional<int32_t> AAnswer = std::nullopt) {
    FBar.IGetScroll().Add([this, AAnswer](void* ASender, TdxScrollEventArgs& AArgs) {
      // Stored before the answer is applied, so NewValue is the value the bar proposed, not the
      // one the handler chose.
      FScrolls.push_back({ASender, AArgs.Type(), AArgs.ScrollOrientation(), AArgs.OldValue(), AArgs.NewValue()});
      if (AAnswer) AArgs.SetNewValue(*AAnswer);
    });
  }

  TdxOfficeScrollbar FBar{Qt::Vertical};
  int FRangeChanges = 0;
  int FValueChanges = 0;
  std::vector<TRecordedScroll> FScrolls;
};

TEST_F(OfficeScrollbarTest, ValuesSetThroughTheInterfaceReadBack) {
  FBar.ISetMinimum(5);
  FBar.ISetValue(300);
  FBar.ISetEnabled(false);
  EXPECT_EQ(FBar.IGetMinimum(), 5);
  EXPECT_EQ(FBar.IGetMaximum(), 999);
  EXPECT_EQ(FBar.IGetLargeChange(), 100);
  EXPECT_EQ(FBar.IGetSmallChange(), 10);
  EXPECT_EQ(FBar.IGetValue(), 300);
  EXPECT_FALSE(FBar.IGetEnabled());
  EXPECT_FALSE(FBar.IsOverlapScrollBar());
  // The thumb covers the large change, so the last value is 999 - 100 + 1.
  EXPECT_EQ(FBar.pageStep(), 100);
  EXPECT_EQ(FBar.maximum(), 900);
  // A value past the end is limited to the last reachable one, 900, not to the maximum of 999.
  FBar.ISetValue(5000);
  EXPECT_EQ(FBar.IGetValue(), 900);
}

// Both changes are held between 1 and 32767. The page is further limited by the range: for 40000
// the large change reads back as 32767 while PageSize is 999.
TEST_F(OfficeScrollbarTest, ChangesKeepToSixteenBitsAndThePageToTheRange) {
  struct TCase {
    int32_t Given;
    int32_t Kept;
  } cases[] = {{40000, 32767}, {32767, 32767}, {0, 1}, {-7, 1}, {250, 250}};
  for (const TCase& c : cases) {
    FBar.ISetLargeChange(c.Given);
    FBar.ISetSmallChange(c.Given);
    EXPECT_EQ(FBar.IGetLargeChange(), c.Kept) << c.Given;
    EXPECT_EQ(FBar.IGetSmallChange(), c.Kept) << c.Given;
    EXPECT_EQ(FBar.PageSize(), std::min(c.Kept, 999)) << c.Given;
  }
}

TEST_F(OfficeScrollbarTest, ValuesSetInsideAnUpdateReachTheWindowOnce) {
  FRangeChanges = FValueChanges = 0;
  FBar.BeginUpdate();
  FBar.BeginUpdate();
  FBar.ISetMinimum(0);
  FBar.ISetMaximum(4999);
  FBar.ISetLargeChange(500);
  FBar.ISetSmallChange(50);
  FBar.ISetValue(1000);
  FBar.ISetEnabled(false);
  // The getters answer the pending values; the window has none of them yet.
  EXPECT_EQ(FBar.IGetMaximum(), 4999);
  EXPECT_EQ(FBar.IGetLargeChange(), 500);
  EXPECT_EQ(FBar.maximum(), 900);
  EXPECT_EQ(FBar.value(), 0);
  FBar.EndUpdate();
  // Updates nest: the inner EndUpdate applies nothing, and only the outermost one hands the values
  // to the slider.
  EXPECT_EQ(FBar.maximum(), 900);
  FBar.EndUpdate();
  EXPECT_EQ(FRangeChanges, 1);
  EXPECT_EQ(FValueChanges, 1);
  // The last value follows from the new range and page: 4999 - 500 + 1 = 4500.
  EXPECT_EQ(FBar.maximum(), 4500);
  EXPECT_EQ(FBar.pageStep(), 500);
  EXPECT_EQ(FBar.singleStep(), 50);
  EXPECT_EQ(FBar.value(), 1000);
  EXPECT_FALSE(FBar.IGetEnabled());

  // An update that changes nothing leaves the window alone.
  FBar.BeginUpdate();
  FBar.ISetValue(1000);
  FBar.EndUpdate();
  FBar.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(FRangeChanges, 1);
  EXPECT_EQ(FValueChanges, 1);
}

TEST_F(OfficeScrollbarTest, AUserStepRaisesTheScrollOfItsType) {
  struct TCase {
    QAbstractSlider::SliderAction Action;
    TdxScrollEventType Type;
    int32_t NewValue;  // from 450
  } cases[] = {
      {QAbstractSlider::SliderSingleStepAdd, TdxScrollEventType::SmallIncrement, 460},
      {QAbstractSlider::SliderSingleStepSub, TdxScrollEventType::SmallDecrement, 440},
      {QAbstractSlider::SliderPageStepAdd, TdxScrollEventType::LargeIncrement, 550},
      {QAbstractSlider::SliderPageStepSub, TdxScrollEventType::LargeDecrement, 350},
      {QAbstractSlider::SliderToMinimum, TdxScrollEventType::First, 0},
      {QAbstractSlider::SliderToMaximum, TdxScrollEventType::Last, 900},
  };
  Record();
  for (const TCase& c : cases) {
    // Each action starts from 450, far enough from both ends that a page of 100 is not cut short.
    FBar.ISetValue(450);
    FScrolls.clear();
    FBar.triggerAction(c.Action);
    ASSERT_EQ(FScrolls.size(), 1u) << c.Action;
    // The sender arrives as an untyped pointer. The cast matters because the interface part of an
    // object with several bases may have a different address from the object itself.
    EXPECT_EQ(FScrolls[0].Sender, static_cast<IdxOfficeScrollbar*>(&FBar));
    EXPECT_EQ(FScrolls[0].Type, c.Type) << c.Action;
    EXPECT_EQ(FScrolls[0].Orientation, TdxScrollOrientation::VerticalScroll);
    EXPECT_EQ(FScrolls[0].OldValue, 450) << c.Action;
    EXPECT_EQ(FScrolls[0].NewValue, c.NewValue) << c.Action;
    EXPECT_EQ(FBar.IGetValue(), c.NewValue) << c.Action;
  }
  FScrolls.clear();
  FBar.triggerAction(QAbstractSlider::SliderNoAction);
  EXPECT_TRUE(FScrolls.empty());
}

TEST_F(OfficeScrollbarTest, TheHandlersAnswerBecomesTheValue) {
  Record(123);
  // The step proposes 100, one page from 0; the handler's 123 must win.
  FBar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(FBar.IGetValue(), 123);

  TdxOfficeScrollbar horizontal(Qt::Horizontal);
  // Starts with the opposite orientation, so the check also proves that the handler ran.
  TdxScrollOrientation orientation = TdxScrollOrientation::VerticalScroll;
  horizontal.IGetScroll().Add([&](void*, TdxScrollEventArgs& AArgs) { orientation = AArgs.ScrollOrientation(); });
  horizontal.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(orientation, TdxScrollOrientation::HorizontalScroll);
  EXPECT_EQ(horizontal.IGetValue(), 1);
}

TEST_F(OfficeScrollbarTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
  Record();
  FBar.setSliderDown(true);
  // Moving the slider while it is down tracks the thumb; releasing it then reports the same
  // position as final.
  FBar.setSliderPosition(600);
  FBar.setSliderDown(false);
  ASSERT_EQ(FScrolls.size(), 2u);
  EXPECT_EQ(FScrolls[0].Type, TdxScrollEventType::ThumbTrack);
  EXPECT_EQ(FScrolls[0].NewValue, 600);
  EXPECT_EQ(FScrolls[1].Type, TdxScrollEventType::ThumbPosition);
  EXPECT_EQ(FScrolls[1].NewValue, 600);
  EXPECT_EQ(FBar.IGetValue(), 600);
}

TEST_F(OfficeScrollbarTest, ReleasingTheMouseAfterAStepEndsTheScroll) {
  Record();
  // A click on the groove below the thumb steps a page down.
  const QPointF point(10, 300);
  QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&FBar, &press);
  QApplication::sendEvent(&FBar, &release);
  // Only the first and last events are fixed; the number between them is left open.
  ASSERT_GE(FScrolls.size(), 2u);
  EXPECT_EQ(FScrolls.front().Type, TdxScrollEventType::LargeIncrement);
  EXPECT_EQ(FScrolls.back().Type, TdxScrollEventType::EndScroll);
  EXPECT_EQ(FScrolls.back().NewValue, FBar.IGetValue());
}

TEST_F(OfficeScrollbarTest, ValuesSetByCodeRaiseNoScroll) {
  Record();
  FBar.ISetValue(200);
  FBar.BeginUpdate();
  FBar.ISetMaximum(2000);
  FBar.ISetValue(700);
  FBar.EndUpdate();
  EXPECT_TRUE(FScrolls.empty());
}

// The adapter scales its values to the bar by 0.2468 here: 100000 becomes 24680, 20000 becomes
// 4936, 50000 becomes 12340, and 1000 gives 246.8, rounded to 247.
TEST_F(OfficeScrollbarTest, AnAdapterDrivesTheWindowBarScaled) {
  TdxVerticalScrollBarAdapter adapter(&FBar, std::make_shared<TdxWinFormsScrollBarAdapter>());
  adapter.Activate();
  adapter.BeginUpdate();
  adapter.SetMaximum(100000);
  adapter.SetLargeChange(20000);
  adapter.SetSmallChange(1000);
  adapter.SetValue(50000);
  adapter.SetEnabled(true);
  adapter.EndUpdate();
  adapter.ApplyValuesToScrollBar();
  // Reset after the adapter is set up, so the single range change expected below belongs to the
  // user's step.
  FRangeChanges = FValueChanges = 0;
  std::vector<TdxScrollEventArgs> scrolls;
  adapter.ScrollEvent().Add([&](void*, TdxScrollEventArgs& AArgs) { scrolls.push_back(AArgs); });

  // The pending values reach the window in one batch before the scroll is passed on.
  FBar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(FRangeChanges, 1);
  EXPECT_EQ(FBar.IGetMaximum(), 24680);
  EXPECT_EQ(FBar.IGetLargeChange(), 4936);
  EXPECT_EQ(FBar.IGetSmallChange(), 247);
  EXPECT_EQ(FBar.maximum(), 24680 - 4936 + 1);
  ASSERT_EQ(scrolls.size(), 1u);
  EXPECT_EQ(scrolls[0].Type(), TdxScrollEventType::LargeIncrement);
  EXPECT_EQ(scrolls[0].OldValue(), 12340);
  EXPECT_EQ(scrolls[0].NewValue(), 12340 + 4936);
  // The step left the bar at 12340 + 4936 = 17276. Another page would give 22212, past the end, so
  // the answer is the last value, 19745.
  EXPECT_EQ(adapter.GetPageDownRawScrollBarValue(), 24680 - 4936 + 1);
}

}  // namespace
