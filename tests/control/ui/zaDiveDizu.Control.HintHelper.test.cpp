/*
 * Checks the tooltips of hyperlinks from the pointer to the window: a mouse move makes the hint
 * helper ask the tooltip service for the object under the pointer, and a timer later shows its
 * text. The tests find link positions by probing the service over a grid of points, then move the
 * pointer there. Time passes only through Timers->Advance, so delays are exact and nothing waits
 * for the clock.
 */
#include "control/ui/zaDiveDizu.Control.HintHelper.h"

#include "control/ui/CustomControlTestSupport.h"
#include "tests/control/ManualTimers.h"
#include "foundation/zaDiveDizu.Options.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// The footer for the default modifier key. It follows the address or tooltip on a line of its own.
const std::u16string Footer = u"Ctrl + Click to follow link";

class HyperlinkHintTest : public TCustomControlTest {
protected:
  void SetUp() override {
    // Comes before the base SetUp, so that the control's timers are already created on the manual
    // backend.
    SetTimerBackend(Timers);
    TCustomControlTest::SetUp();
    Control->SetActiveViewType(TzaDiveDizuViewType::Simple);
    ProcessEvents();
  }
  void TearDown() override {
    // The control goes while the manual timers it used are still installed; Qt's timers are put
    // back afterwards for the tests that follow.
    delete Control;
    InstallQtTimers();
  }

  TdxHyperlinkOptions& Hyperlinks() { return *Control->GetOptions()->GetHyperlinks(); }
  IdxToolTipService& Service() {
    // The cast is unchecked and relies on the service being registered under this same type. The
    // reference outlives the temporary pointer, so it is good only as long as the inner control
    // keeps the service.
    return *std::static_pointer_cast<IdxToolTipService>(
        Control->InnerControl()->GetService(typeid(IdxToolTipService)));
  }
  // The first client point, row by row, whose tooltip is about the link with AUri.
  std::optional<TdxPoint> PointOver(const std::u16string& AUri) {
    // Every second pixel of a 400 x 80 area is probed, up to 8000 points, so the test text has to
    // lie inside it. The match is on the start of the hint, so a link with a tooltip of its own is
    // not found by its address.
    for (int32_t y = 0; y < 80; y += 2)
      for (int32_t x = 0; x < 400; x += 2) {
        TcxHintableObjectRef info = Service().CalculateToolTipInfo(TdxPoint{x, y});
        if (info && info->GetHintText().starts_with(AUri)) return TdxPoint{x, y};
      }
    return std::nullopt;
  }
  bool AnyToolTip() {
    for (int32_t y = 0; y < 80; y += 2)
      for (int32_t x = 0; x < 400; x += 2)
        if (Service().CalculateToolTipInfo(TdxPoint{x, y})) return true;
    return false;
  }
  TzaDiveDizuHintHelper& Helper() { return Control->GetHintHelper(); }
  // Calls the helper directly with client coordinates, so no real mouse event or cursor position
  // is involved.
  void MoveTo(const TdxPoint& APoint) { Helper().MouseMove(APoint.X, APoint.Y); }
  std::u16string HintWindowText() {
    const QLabel* window = Helper().HintWindow();
    // A hidden window counts as no text, so a hint left over from earlier cannot pass for a
    // current one.
    return window && window->isVisible() ? window->text().toStdU16String() : std::u16string();
  }

  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
};

TEST_F(HyperlinkHintTest, ALinkShowsItsAddressAndTheFooterAfterTheShowDelay) {
  SetText(u"Go to the site today");
  // Takes a start and a length: 8 characters from position 6 are \"the site\".
  AddHyperlink(6, 8, u"https://example.com/");
  const std::optional<TdxPoint> point = PointOver(u"https://example.com/");
  ASSERT_TRUE(point);

  MoveTo(*point);
  // The target is known at once, while the window waits for the full pause. It later hides by
  // itself, though the pointer has not moved.
  ASSERT_TRUE(Helper().GetHintTarget());
  EXPECT_EQ(Helper().GetHintTarget()->GetHintText(), u"https://example.com/\r\n" + Footer);
  EXPECT_FALSE(Helper().IsHintWindowVisible());
  Timers->Advance(TcxCustomHintHelper::HintPause);
  EXPECT_EQ(HintWindowText(), u"https://example.com/\r\n" + Footer);
  Timers->Advance(TcxCustomHintHelper::HintHidePause);
  EXPECT_FALSE(Helper().IsHintWindowVisible());
}

TEST_F(HyperlinkHintTest, ALinkWithATooltipShowsThatTooltip) {
  SetText(u"Go to the site today");
  AddHyperlink(6, 8, u"https://example.com/", u"Our site");
  std::optional<TdxPoint> point;
  // PointOver cannot help here, as the tooltip replaces the address at the start of the text. With
  // one link in the document, the first point with a hint must be on it.
  for (int32_t y = 0; y < 80 && !point; y += 2)
    for (int32_t x = 0; x < 400 && !point; x += 2)
      if (Service().CalculateToolTipInfo(TdxPoint{x, y})) point = TdxPoint{x, y};
  ASSERT_TRUE(point);
  EXPECT_EQ(Service().CalculateToolTipInfo(*point)->GetHintText(), u"Our site\r\n" + Footer);
}

TEST_F(HyperlinkHintTest, NoTooltipWithShowToolTipOffOrForALinkShowingItsCode) {
  SetText(u"Go to the site today");
  AddHyperlink(6, 8, u"https://example.com/");
  ASSERT_TRUE(AnyToolTip());
  Hyperlinks().SetShowToolTip(false);
  EXPECT_FALSE(AnyToolTip());

  // Switched on again first, otherwise the last check would hold because of the option and not
  // because of the field code. The layout has to be finished too, since the probing depends on it.
  Hyperlinks().SetShowToolTip(true);
  MainStory().ToggleFieldCodes(*MainStory().Fields().GetItem(0));
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  EXPECT_FALSE(AnyToolTip());
}

TEST_F(HyperlinkHintTest, MovingWithinOneLinkKeepsTheHintAndItsTiming) {
  SetText(u"Go to the site today");
  AddHyperlink(6, 8, u"https://example.com/");
  const std::optional<TdxPoint> point = PointOver(u"https://example.com/");
  ASSERT_TRUE(point);

  MoveTo(*point);
  const TcxHintableObjectRef first = Helper().GetHintTarget();
  Timers->Advance(TcxCustomHintHelper::HintPause - 100);
  // Two pixels to the right is still inside the link, as PointOver returns the leftmost match of
  // its row. Had this move restarted the timer, only 100 ms of the pause would have passed at the
  // check and the window would be hidden.
  MoveTo(TdxPoint{point->X + 2, point->Y});
  EXPECT_EQ(Helper().GetHintTarget(), first);
  Timers->Advance(100);
  EXPECT_TRUE(Helper().IsHintWindowVisible());
}

TEST_F(HyperlinkHintTest, MovingOntoAnotherLinkReplacesTheHint) {
  SetText(u"First Second");
  // The later one first: a link's code moves what follows it.
  AddHyperlink(6, 6, u"https://two.example/");
  AddHyperlink(0, 5, u"https://one.example/");
  const std::optional<TdxPoint> one = PointOver(u"https://one.example/");
  const std::optional<TdxPoint> two = PointOver(u"https://two.example/");
  ASSERT_TRUE(one && two);

  MoveTo(*one);
  Timers->Advance(TcxCustomHintHelper::HintPause);
  ASSERT_EQ(HintWindowText(), u"https://one.example/\r\n" + Footer);
  MoveTo(*two);
  // The old window goes at once, and the new link waits through a full pause of its own.
  EXPECT_FALSE(Helper().IsHintWindowVisible());
  Timers->Advance(TcxCustomHintHelper::HintPause);
  EXPECT_EQ(HintWindowText(), u"https://two.example/\r\n" + Footer);
}

TEST_F(HyperlinkHintTest, LeavingTheLinkCancelsTheHint) {
  SetText(u"Go to the site today");
  AddHyperlink(6, 8, u"https://example.com/");
  const std::optional<TdxPoint> point = PointOver(u"https://example.com/");
  ASSERT_TRUE(point);
  MoveTo(*point);
  Timers->Advance(TcxCustomHintHelper::HintPause);
  ASSERT_TRUE(Helper().IsHintWindowVisible());
  // Near the bottom right corner, well away from the short line of text.
  MoveTo(TdxPoint{Control->width() - 30, Control->height() - 30});
  EXPECT_FALSE(Helper().GetHintTarget());
  EXPECT_FALSE(Helper().IsHintWindowVisible());
}

TEST_F(HyperlinkHintTest, TheFooterNamesTheModifierKeysInShiftCtrlAltOrder) {
  // The bits are 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt. Names come out in that
  // fixed order and no bits leave just the click text. The Footer member hides the constant of the
  // same name.
  struct TCase {
    TShortCut Keys;
    std::u16string Footer;
  };
  const TCase cases[]{
      {0x4000, u"Ctrl + Click to follow link"},
      {0x2000 | 0x4000 | 0x8000, u"Shift + Ctrl + Alt + Click to follow link"},
      {0x2000, u"Shift + Click to follow link"},
      {0x8000 | 0x4000, u"Ctrl + Alt + Click to follow link"},
      {0, u"Click to follow link"},
  };
  // One service serves the whole table, so it has to read the modifier option at each call and not
  // once when built.
  TdxToolTipService service(*Control);
  for (const TCase& test : cases) {
    Hyperlinks().SetModifierKeys(test.Keys);
    EXPECT_EQ(service.GetHyperlinkToolTipFooter(), test.Footer) << test.Keys;
  }
}

TEST_F(HyperlinkHintTest, TheHintSitsJustBelowThePointer) {
  SetText(u"Go to the site today");
  AddHyperlink(6, 8, u"https://example.com/");
  const std::optional<TdxPoint> point = PointOver(u"https://example.com/");
  ASSERT_TRUE(point);
  const QPoint screen = Control->mapToGlobal(QPoint(point->X, point->Y));
  const TdxSize pointer = Helper().GetPointerSize();
  ASSERT_GT(pointer.cy, 0);

  MoveTo(*point);
  Timers->Advance(TcxCustomHintHelper::HintPause);
  ASSERT_TRUE(Helper().IsHintWindowVisible());
  // One pixel below the pointer image: with the pointer at y 200 and an image 32 high, the window
  // starts at 233.
  EXPECT_EQ(Helper().HintWindow()->geometry().top(), screen.y() + pointer.cy + 1);
  EXPECT_EQ(Helper().HintWindow()->geometry().left(), screen.x());

  Helper().CancelHint();
  // Leaving the link drops the target. Without it, coming back to the same link could count as a
  // move within it and would not place the window anew.
  MoveTo(TdxPoint{Control->width() - 30, Control->height() - 30});
  Control->setLayoutDirection(Qt::RightToLeft);
  MoveTo(*point);
  Timers->Advance(TcxCustomHintHelper::HintPause);
  ASSERT_TRUE(Helper().IsHintWindowVisible());
  // Right to left, the window's right edge meets the pointer's: at x 100 with a pointer 32 wide, a
  // window of 90 starts at 42. Left plus width is used because QRect::right() is one less.
  EXPECT_EQ(Helper().HintWindow()->geometry().left() + Helper().HintWindow()->geometry().width(),
            screen.x() + pointer.cx);
}

}  // namespace
}  // namespace velmo::test
