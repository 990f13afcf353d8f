#include "control/zaDiveDizu.Control.Mouse.h"

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Timer.h"
#include "tests/commands/EditingCommandTestSupport.h"
#include "tests/control/TestManualTimers.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

class TCtrlDown : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return TShiftState{TShiftStateItem::Ctrl}; }
};

// Names every event the state sees.
class TRecordingState : public TzaDiveDizuMouseCustomState {
public:
  TRecordingState(TzaDiveDizuMouseController* AController, std::vector<std::string>& AEvents)
      : TzaDiveDizuMouseCustomState(AController), FEvents(AEvents) {}
  void HandleMouseDown(const TdxMouseEventArgs&) override { FEvents.push_back("down"); }
  void HandleMouseDoubleClick(const TdxMouseEventArgs&) override { FEvents.push_back("double"); }
  void HandleMouseTripleClick(const TdxMouseEventArgs&) override { FEvents.push_back("triple"); }
  void HandleMouseWheel(const TdxMouseEventArgs&) override { FEvents.push_back("wheel"); }
  void DoDragOver(TdxDragEventArgs& AArgs) override {
    FEvents.push_back("drag over");
    AArgs.Effect = TdxDragDropEffects{TdxDragDropEffect::Copy};
  }

private:
  std::vector<std::string>& FEvents;
};

class TRecordingMouseController : public TzaDiveDizuMouseController {
public:
  explicit TRecordingMouseController(IzaDiveDizuControl* AControl) : TzaDiveDizuMouseController(AControl) {}
  std::vector<std::string> Events;
  std::vector<int32_t> VerticalScrolls;

protected:
  std::shared_ptr<TzaDiveDizuMouseCustomState> CreateDefaultState() override {
    return std::make_shared<TRecordingState>(this, Events);
  }
  void SmallScrollVerticallyCore(float ARate) override { VerticalScrolls.push_back(CalculateVerticalWheelOffset(ARate)); }
};

const TShiftState NoShift{};
constexpr TdxMouseButton Left = TdxMouseButton::mbLeft;

class MouseController : public ::testing::Test, public TEditingCommandTestBase {
protected:
  MouseController() {
    SetTimerBackend(Timers);
    SetText(u"abc");
    Mouse = TzaDiveDizuMouseController::Create<TRecordingMouseController>(&Control);
  }
  ~MouseController() override {
    Mouse.reset();
    SetTimerBackend(nullptr);
    SetKeyboardStateBackend(nullptr);
  }
  void Click(int32_t AX, int32_t AY, TdxMouseButton AButton = Left) {
    Mouse->MouseDown(AButton, NoShift, AX, AY);
    Mouse->MouseUp(AButton, NoShift, AX, AY);
  }

  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
  std::unique_ptr<TRecordingMouseController> Mouse;
};

}  // namespace

TEST_F(MouseController, PressesOnOnePixelWithinTheDoubleClickTimeCountUpToATripleClick) {
  struct TCase {
    std::vector<TdxPoint> Presses;
    std::vector<std::string> Events;
  };
  const std::vector<TCase> cases{
      {{{10, 10}, {10, 10}}, {"down", "double"}},
      {{{10, 10}, {11, 10}}, {"down", "down"}},
      {{{10, 10}, {10, 11}}, {"down", "down"}},
      {{{10, 10}, {10, 10}, {10, 10}}, {"down", "double", "triple"}},
      {{{10, 10}, {10, 10}, {10, 10}, {10, 10}}, {"down", "double", "triple", "down"}},
  };
  for (const TCase& c : cases) {
    Timers->Advance(1000);
    Mouse->Events.clear();
    for (const TdxPoint& point : c.Presses) {
      Click(point.X, point.Y);
      Timers->Advance(100);
    }
    EXPECT_EQ(Mouse->Events, c.Events) << c.Presses.size();
  }
}

TEST_F(MouseController, APressAfterTheDoubleClickTimeIsASingleClick) {
  Click(10, 10);
  Timers->Advance(500);
  Click(10, 10);
  EXPECT_EQ(Mouse->Events, (std::vector<std::string>{"down", "down"}));
}

TEST_F(MouseController, ARightPressNeverCountsTowardADoubleClick) {
  Click(10, 10, TdxMouseButton::mbRight);
  Click(10, 10, TdxMouseButton::mbRight);
  Click(10, 10, TdxMouseButton::mbRight);
  Click(10, 10);
  EXPECT_EQ(Mouse->Events, (std::vector<std::string>{"down", "down", "down", "down"}));
  EXPECT_EQ(Mouse->GetClickCount(), 1);
  // The left press after them starts a count of its own.
  Click(10, 10);
  EXPECT_EQ(Mouse->Events.back(), "double");
}

TEST_F(MouseController, AMiddlePressIsIgnored) {
  Click(10, 10, TdxMouseButton::mbMiddle);
  EXPECT_TRUE(Mouse->Events.empty());
}

TEST_F(MouseController, CtrlWheelZoomsByATenthPerNotchAndNeverScrolls) {
  SetKeyboardStateBackend(std::make_shared<TCtrlDown>());
  const float before = View->ZoomFactor();
  EXPECT_TRUE(Mouse->MouseWheel(NoShift, 120, TdxPoint{5, 5}));
  EXPECT_NEAR(View->ZoomFactor(), before + 0.1f, 1e-4f);
  Mouse->MouseWheel(NoShift, -240, TdxPoint{5, 5});
  EXPECT_NEAR(View->ZoomFactor(), before - 0.1f, 1e-4f);
  EXPECT_TRUE(Mouse->VerticalScrolls.empty());
  EXPECT_EQ(Mouse->Events, (std::vector<std::string>{"wheel", "wheel"}));
}

TEST_F(MouseController, ANotchOfThreeLinesScrollsHalfAnInchAtMostOneVisibleHeight) {
  const int32_t halfInch = Model().LayoutUnitConverter().DocumentsToLayoutUnits(150);
  Mouse->MouseWheel(NoShift, -120, TdxPoint{5, 5});
  Mouse->MouseWheel(NoShift, 120, TdxPoint{5, 5});
  EXPECT_EQ(Mouse->VerticalScrolls, (std::vector<int32_t>{halfInch, -halfInch}));
  const TdxPageViewInfoGenerator& generator = View->PageViewInfoGenerator();
  const auto visible = static_cast<int32_t>(std::lround(generator.ViewPortBounds().Height() / generator.ScaleFactor()));
  ASSERT_GT(visible, halfInch);
  EXPECT_EQ(Mouse->CalculateVerticalWheelOffset(-1000.0f), -visible);
}

TEST_F(MouseController, ADragOverAnUnchangedPointAnswersTheLastEffectsWithoutTheState) {
  TdxDragEventArgs args;
  args.SetP(TdxPoint{20, 20});
  Mouse->DoDragEnter(args);
  for (int i = 0; i < 2; ++i) {
    TdxDragEventArgs over;
    over.SetP(TdxPoint{30, 30});
    Mouse->DoDragOver(over);
    EXPECT_EQ(over.Effect, TdxDragDropEffects{TdxDragDropEffect::Copy});
  }
  EXPECT_EQ(Mouse->Events, (std::vector<std::string>{"drag over"}));
}

TEST(MouseEventRecords, DropEffectsMapToTheWindowSystemsBitsAndBack) {
  const TdxDragDropEffects all{TdxDragDropEffect::Copy, TdxDragDropEffect::Move, TdxDragDropEffect::Link,
                               TdxDragDropEffect::Scroll};
  EXPECT_EQ(dxDragDropEffectsToOleDragDropEffects(all), 0x80000007u);
  EXPECT_EQ(dxOleDragDropEffectsToDragDropEffects(0x80000007u), all);
  EXPECT_EQ(dxOleDragDropEffectsToDragDropEffects(0), TdxDragDropEffects{});
  EXPECT_EQ(TdxQueryContinueDragEventArgs(true, TShiftState{TShiftStateItem::Left}).Action, TdxDragAction::Cancel);
  EXPECT_EQ(TdxQueryContinueDragEventArgs(false, TShiftState{TShiftStateItem::Middle}).Action, TdxDragAction::Drop);
  EXPECT_EQ(TdxQueryContinueDragEventArgs(false, TShiftState{TShiftStateItem::Right}).Action, TdxDragAction::Continue);
}

}  // namespace velmo::test
