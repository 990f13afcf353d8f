/*
 * Exercises TdxVCLControl through a recording subclass: Qt events go in synchronously with
 * sendEvent, overridden hooks note what arrives, and the tests compare those notes and the
 * control's getters with expected values. Tests on the fixture share its one 100 by 60 control
 * within a test, so settings carry over from step to step there. Tests that depend on a parent
 * window, focus, a registered screen or destruction build their own widgets. Each test obtains the
 * application object before it constructs a widget, because Qt widgets cannot exist without one.
 */
#include "view/ui/zaDiveDizu.Platform.Win.Control.h"

#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "platform/Platform.Screen.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Opaque red as 0xAARRGGBB, the layout QImage::pixel returns, so pixels can be compared with it
// directly.
constexpr uint32_t Red = 0xFFFF0000;

// A control that records what reaches it and fills its client area red.
class TTestControl : public TdxVCLControl {
public:
  using TdxVCLControl::TdxVCLControl;
  // Tears down while this class is still the dynamic type. From the base destructor a virtual call
  // would no longer reach the FinalizeControl below, and "finalize" would go unrecorded.
  ~TTestControl() override { DestroyControl(); }

  std::vector<int> Keys;
  std::vector<QPoint> ShownMenus;
  // GetIsPopupMenuShown as sampled inside DoShowPopupMenu, since the control's own flag is down
  // again once the event has been handled.
  bool MenuShownFlag = false;
  bool ScrollBarsCapture = false;
  // Not owned, and null when no log is wanted. The vector must outlive the control, whose
  // destructor still appends to it.
  std::vector<std::string>* Life = nullptr;

  // The rightmost ten pixels count as scroll bars: at width 100 that is x from 90 on, so 95 is
  // inside and 20 is not.
  bool IsScrollBarsArea(const TdxPoint& APoint) const override { return APoint.X >= width() - 10; }
  bool IsScrollBarsCapture() const override { return ScrollBarsCapture; }

protected:
  // Leaves the event accepted, so a recorded key stops here and Qt does not offer it to the
  // parent.
  void keyPressEvent(QKeyEvent* AEvent) override { Keys.push_back(AEvent->key()); }
  // Reports success without opening a menu, so no test waits for user input.
  bool DoShowPopupMenu(QMenu* /*AMenu*/, int32_t AX, int32_t AY) override {
    ShownMenus.emplace_back(AX, AY);
    MenuShownFlag = GetIsPopupMenuShown();
    return true;
  }
  void DoPaint() override {
    TdxVCLControl::DoPaint();
    const TdxRect bounds = GetBounds();
    const TdxGPSolidBrush red(Red);
    // Fills from the corner of the widget, border included. The border pixels stay visible only if
    // the content is clipped to the client bounds, which the painting test relies on.
    GetGraphics()->FillRectangle(&red, {0, 0, static_cast<float>(bounds.Right), static_cast<float>(bounds.Bottom)});
  }
  void InitializeControl() override {
    if (Life) Life->push_back("initialize");
  }
  void FinalizeControl() override {
    if (Life) Life->push_back("finalize");
  }
};

class VCLControlTest : public ::testing::Test {
protected:
  void SetUp() override { FControl.resize(100, 60); }
  void SendKey(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, AKey, AModifiers);
    QApplication::sendEvent(&FControl, &event);
  }
  void RightClick(int AX, int AY) {
    // The global position is offset from the local one so that a test can tell which was passed
    // on: (20, 30) arrives as (520, 330).
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(AX, AY), QPoint(AX + 500, AY + 300));
    QApplication::sendEvent(&FControl, &event);
  }

  // Members are constructed in declaration order, so this one must stay above FControl.
  QApplication& FApplication = velmo::test::WidgetTestApplication();  // before any widget
  TTestControl FControl;
};

struct TBoundsCase {
  TcxControlBorderStyle Style;
  TdxRect Bounds;
  TdxRect ExpectedBounds;
  TdxRect ExpectedClient;
};

// The default border takes one pixel from each side, so {10, 5, 50, 40} becomes {11, 6, 49, 39}.
// Without usable bounds the whole widget area is the starting point.
TEST_F(VCLControlTest, ClientBoundsAreTheBoundsShrunkByTheBorder) {
  using S = TcxControlBorderStyle;
  const std::vector<TBoundsCase> cases{
      {S::cxcbsNone, {}, {0, 0, 100, 60}, {0, 0, 100, 60}},
      {S::cxcbsDefault, {}, {0, 0, 100, 60}, {1, 1, 99, 59}},
      {S::cxcbsNone, {10, 5, 50, 40}, {10, 5, 50, 40}, {10, 5, 50, 40}},
      {S::cxcbsDefault, {10, 5, 50, 40}, {10, 5, 50, 40}, {11, 6, 49, 39}},
      // An empty rectangle counts as none.
      {S::cxcbsDefault, {10, 5, 10, 40}, {0, 0, 100, 60}, {1, 1, 99, 59}},
  };
  for (const TBoundsCase& c : cases) {
    // Both settings are written in each round because the control keeps those of the previous
    // case.
    FControl.SetBorderStyle(c.Style);
    FControl.SetBounds(c.Bounds);
    EXPECT_EQ(FControl.GetBorderSize(), c.Style == S::cxcbsDefault ? 1 : 0);
    EXPECT_EQ(FControl.GetBounds(), c.ExpectedBounds);
    EXPECT_EQ(FControl.GetClientBounds(), c.ExpectedClient);
  }
}

struct TDialogCodeCase {
  TcxKeys Keys;
  Qt::KeyboardModifiers Modifiers;
  uint32_t Expected;
};

// The cases fix the summands: arrows 1, Tab 2, all keys 4, chars 128. With Ctrl held Tab's 2 drops
// out, so the last case gives 4 + 1 + 128 = 133 and not 135.
TEST_F(VCLControlTest, DialogCodeIsTheSumOfTheWantedKeysWithTabOnlyWhileCtrlIsUp) {
  using K = TcxKey;
  const std::vector<TDialogCodeCase> cases{
      {{}, Qt::NoModifier, 0},
      {{K::kArrows, K::kTab}, Qt::NoModifier, 3},
      {{K::kArrows, K::kTab}, Qt::ShiftModifier, 3},
      {{K::kArrows, K::kTab}, Qt::ControlModifier, 1},
      {{K::kAll}, Qt::NoModifier, 4},
      {{K::kChars}, Qt::NoModifier, 128},
      {{K::kAll, K::kArrows, K::kChars, K::kTab}, Qt::ControlModifier, 133},
  };
  for (const TDialogCodeCase& c : cases) {
    FControl.SetKeys(c.Keys);
    EXPECT_EQ(FControl.GetDialogCode(c.Modifiers), c.Expected);
  }
}

TEST_F(VCLControlTest, WantedTabReachesTheControlAndCtrlTabIsGivenUp) {
  FControl.SetKeys({TcxKey::kArrows, TcxKey::kTab});
  SendKey(Qt::Key_Tab);
  // Tab is wanted, yet with Ctrl held it must not be recorded, so the list below goes straight
  // from Tab to Left.
  SendKey(Qt::Key_Tab, Qt::ControlModifier);
  SendKey(Qt::Key_Left);
  EXPECT_EQ(FControl.Keys, (std::vector<int>{Qt::Key_Tab, Qt::Key_Left}));

  FControl.Keys.clear();
  FControl.SetKeys({TcxKey::kArrows});
  SendKey(Qt::Key_Tab);
  EXPECT_TRUE(FControl.Keys.empty());
}

// A window that takes Escape as its dialog key, or not.
class TTestForm : public QWidget {
public:
  bool TakesEscape = true;
  int Escapes = 0;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override {
    // Ignoring the event is how the window reports that it did not take the key; the control then
    // gets its turn.
    if (AEvent->key() != Qt::Key_Escape || !TakesEscape) return AEvent->ignore();
    ++Escapes;
  }
};

TEST(VCLControlDialogKeys, AnUnwantedDialogKeyGoesToTheWindowFirst) {
  velmo::test::WidgetTestApplication();
  TTestForm form;
  // Owned by its Qt parent, so the form deletes it.
  auto* control = new TTestControl(&form);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

  QApplication::sendEvent(control, &escape);
  EXPECT_EQ(form.Escapes, 1);
  EXPECT_TRUE(control->Keys.empty());

  form.TakesEscape = false;
  QApplication::sendEvent(control, &escape);
  EXPECT_EQ(control->Keys, std::vector<int>{Qt::Key_Escape});

  control->Keys.clear();
  form.TakesEscape = true;
  // Once the control wants all keys the window is no longer asked first: Escapes stays at 1
  // although the form would take the key again.
  control->SetKeys({TcxKey::kAll});
  QApplication::sendEvent(control, &escape);
  EXPECT_EQ(form.Escapes, 1);
  EXPECT_EQ(control->Keys, std::vector<int>{Qt::Key_Escape});
}

TEST_F(VCLControlTest, OnlyAMenuIsAcceptedAsPopupMenuAndAFreedOneIsForgotten) {
  QWidget notAMenu;
  FControl.SetPopupMenu(&notAMenu);
  EXPECT_EQ(FControl.GetPopupMenu(), nullptr);

  auto menu = std::make_unique<QMenu>();
  FControl.SetPopupMenu(menu.get());
  EXPECT_EQ(FControl.GetPopupMenu(), menu.get());
  // The control does not own its menu. Deleting the menu elsewhere must clear the stored pointer
  // rather than leave it dangling.
  menu.reset();
  EXPECT_EQ(FControl.GetPopupMenu(), nullptr);
}

TEST_F(VCLControlTest, RightClickShowsTheMenuExceptOverTheScrollBars) {
  QMenu menu;
  FControl.SetPopupMenu(&menu);

  RightClick(95, 30);
  EXPECT_TRUE(FControl.ShownMenus.empty());

  // A scroll bar capture blocks the menu at any position, even at x = 20, which lies outside the
  // scroll bar area.
  FControl.ScrollBarsCapture = true;
  RightClick(20, 30);
  EXPECT_TRUE(FControl.ShownMenus.empty());

  FControl.ScrollBarsCapture = false;
  RightClick(20, 30);
  EXPECT_EQ(FControl.ShownMenus, std::vector<QPoint>{QPoint(520, 330)});
  EXPECT_TRUE(FControl.MenuShownFlag);
  EXPECT_FALSE(FControl.GetIsPopupMenuShown());
}

TEST_F(VCLControlTest, RightClickWithoutMenuIsLeftToTheParent) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 30), QPoint(20, 30));
  QApplication::sendEvent(&FControl, &event);
  // A new event starts out accepted, so false here means that it was explicitly turned down.
  EXPECT_FALSE(event.isAccepted());
  EXPECT_TRUE(FControl.ShownMenus.empty());
}

TEST_F(VCLControlTest, DoPaintDrawsTheBorderAndClipsTheContentToTheClientBounds) {
  // No style is set beforehand, so this also relies on a new control having the one-pixel border.
  // (0, 0) and (99, 59) are its outermost pixels, (1, 1) the first client pixel.
  const QImage framed = FControl.grab().toImage();
  EXPECT_EQ(framed.pixel(0, 0), TdxLookAndFeelPainter::BorderColor);
  EXPECT_EQ(framed.pixel(99, 59), TdxLookAndFeelPainter::BorderColor);
  EXPECT_EQ(framed.pixel(1, 1), Red);
  EXPECT_EQ(framed.pixel(50, 30), Red);

  FControl.SetBorderStyle(TcxControlBorderStyle::cxcbsNone);
  const QImage plain = FControl.grab().toImage();
  EXPECT_EQ(plain.pixel(0, 0), Red);
  EXPECT_EQ(plain.pixel(99, 59), Red);
}

class TCaptureObject : public IdxMouseCaptureObject {
public:
  int Cancels = 0;
  void DoCancelMode() override { ++Cancels; }
};

TEST_F(VCLControlTest, ACaptureObjectIsToldWhenItLosesTheCapture) {
  TCaptureObject first, second;
  FControl.SetMouseCaptureObject(&first);
  // Setting the current object again is no loss of capture and must not cancel it.
  FControl.SetMouseCaptureObject(&first);
  EXPECT_EQ(first.Cancels, 0);
  FControl.SetMouseCaptureObject(&second);
  EXPECT_EQ(first.Cancels, 1);
  // Cancelling notifies the holder and also clears it, so the control keeps no pointer to these
  // locals when they go out of scope.
  FControl.CancelMouseOperations();
  EXPECT_EQ(second.Cancels, 1);
  EXPECT_EQ(FControl.GetMouseCaptureObject(), nullptr);
}

TEST(VCLControlFocus, AClickFocusesTheControlOnlyWithFocusOnClick) {
  velmo::test::WidgetTestApplication();
  QWidget form;
  auto* first = new TTestControl(&form);
  auto* second = new TTestControl(&form);
  second->move(0, 100);
  form.show();
  // Qt gives a widget real focus only in the active window, so without this the hasFocus checks
  // would fail.
  QApplication::setActiveWindow(&form);
  first->SetFocus();
  ASSERT_TRUE(first->hasFocus());
  const auto click = [](QWidget* AControl) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), AControl->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(AControl, &press);
  };

  second->SetFocusOnClick(false);
  click(second);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(second->GetActivateType(), TcxControlActivateType::atOther);

  second->SetFocusOnClick(true);
  click(second);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(second->GetActivateType(), TcxControlActivateType::atByMouse);
  // The control already has the focus, but focusing it from code must still replace the activation
  // type left by the click.
  second->SetFocus();
  EXPECT_EQ(second->GetActivateType(), TcxControlActivateType::atOther);
}

TEST_F(VCLControlTest, MouseInPressedAreaIsWithinTheDragDistanceOfThePress) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&FControl, &press);
  const int distance = QApplication::startDragDistance();
  EXPECT_TRUE(FControl.GetMouseButtonPressed());
  EXPECT_TRUE(FControl.IsMouseInPressedArea(10, 10));
  // Each axis is checked on its own, and the limit itself is outside. With a distance of 10, the
  // offset (9, 9) is inside although it is about 12.7 away in a straight line, while (10, 0) is
  // outside.
  EXPECT_TRUE(FControl.IsMouseInPressedArea(10 + distance - 1, 10 - distance + 1));
  EXPECT_FALSE(FControl.IsMouseInPressedArea(10 + distance, 10));
  EXPECT_FALSE(FControl.IsMouseInPressedArea(10, 10 - distance));
}

TEST_F(VCLControlTest, APressBeyond16BitCoordinatesKeepsItsPoint) {
  FControl.resize(40000, 60);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(35000, 10), QPointF(35000, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&FControl, &press);
  EXPECT_TRUE(FControl.IsMouseInPressedArea(35000, 10));
  // 35000 exceeds the signed 16-bit maximum of 32767. The point tried here, 2232, is what its low
  // 15 bits alone would give.
  EXPECT_FALSE(FControl.IsMouseInPressedArea(35000 - 32768, 10));
}

class TFontListener : public IdxFontListener {
public:
  int Changes = 0;
  void Changed(TdxVCLControl* /*ASender*/) override { ++Changes; }
};

TEST_F(VCLControlTest, FontListenersHearFontChangesUntilRemoved) {
  TFontListener listener;
  FControl.AddFontListener(&listener);
  // Adding a listener twice registers it once: one font change is heard once, and a single removal
  // is enough.
  FControl.AddFontListener(&listener);
  QFont font = FControl.font();
  font.setPointSize(font.pointSize() + 3);
  FControl.setFont(font);
  EXPECT_EQ(listener.Changes, 1);

  FControl.RemoveFontListener(&listener);
  font.setPointSize(font.pointSize() + 3);
  FControl.setFont(font);
  EXPECT_EQ(listener.Changes, 1);
}

TEST_F(VCLControlTest, ScaleFactorIsTheRatioOf96ToTheScreenResolution) {
  EXPECT_FLOAT_EQ(FControl.GetScaleFactor(), 1.0f);
  FControl.ScaleFactorChanged(3, 2);
  EXPECT_FLOAT_EQ(FControl.GetScaleFactor(), 1.5f);
  // A zero denominator or a negative ratio is ignored and leaves the 1.5 in place.
  FControl.ScaleFactorChanged(1, 0);
  FControl.ScaleFactorChanged(-1, 2);
  EXPECT_FLOAT_EQ(FControl.GetScaleFactor(), 1.5f);
}

// A screen as the window side registers it.
class TTestScreen : public IdxScreen {
public:
  explicit TTestScreen(float ADpi) : FDpi(ADpi) {}
  float LogicalDpiY() const override { return FDpi; }

private:
  float FDpi;
};

TEST(VCLControlScale, ScaleFactorFollowsTheScreenAndIgnoresAScreenWithoutResolution) {
  velmo::test::WidgetTestApplication();
  // 96 / 120 is 0.8. The resolution is cut to a whole number, so 144.7 counts as 144 and not 145,
  // and a resolution of 0 falls back to a factor of 1.
  const std::vector<std::pair<float, float>> cases{{120, 0.8f}, {144.7f, 96.0f / 144}, {0, 1}};
  for (const auto& [dpi, expected] : cases) {
    RegisterScreen(std::make_shared<TTestScreen>(dpi));
    TTestControl control;
    EXPECT_FLOAT_EQ(control.GetScaleFactor(), expected) << dpi;
  }
  // The registered screen is shared by the whole process, so it is removed to keep it from later
  // tests.
  RegisterScreen(nullptr);
}

TEST_F(VCLControlTest, ZoomIsHandledAndTheControlIsItsOwnControl) {
  bool handled = false;
  FControl.Zoom(120, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(FControl.GetControl(), &FControl);
  EXPECT_FALSE(FControl.GetIsDestroying());
}

TEST(VCLControlLifetime, InitializeOnFirstShowAndFinalizeOnceWhenDestroyed) {
  velmo::test::WidgetTestApplication();
  std::vector<std::string> life;
  {
    // Lives in an inner block so that its destructor has run before the log is checked again.
    TTestControl control;
    control.Life = &life;
    control.show();
    control.hide();
    control.show();
    EXPECT_EQ(life, std::vector<std::string>{"initialize"});
  }
  EXPECT_EQ(life, (std::vector<std::string>{"initialize", "finalize"}));
}

// Finalizing is paired with initializing: a control that was never shown did not initialize, so
// its destructor must log nothing.
TEST(VCLControlLifetime, NeverShownControlIsNotFinalized) {
  velmo::test::WidgetTestApplication();
  std::vector<std::string> life;
  {
    TTestControl control;
    control.Life = &life;
  }
  EXPECT_TRUE(life.empty());
}

}  // namespace
