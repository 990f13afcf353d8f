/*
 * Drives the mouse controller from two fixtures. The first swaps in a recording subclass, so
 * presses, wheel turns and drags end up as event names in a list and scrolls as numeric offsets.
 * The second lays out real pages and checks which field, header or text box a pointer position or
 * a hit leads to. Time comes from manual timers, so click counting depends on how far a test
 * advances them, not on the speed of the machine.
 */
#include "control/zaDiveDizu.Control.Mouse.h"

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Timer.h"
#include "tests/commands/EditingCommandTestSupport.h"
#include "tests/commands/SelectionCommandTestSupport.h"
#include "tests/control/ManualTimers.h"
#include "tests/fields/TestFieldStory.h"
#include "tests/view/PrintLayoutViewTestSupport.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// The wheel tests pass NoShift in the event itself, so Ctrl can reach the controller only through
// this backend.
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
    // Logs the call and also sets an effect, so a test can tell an answer that came from here, at
    // once or remembered, from arguments nobody filled in.
    FEvents.push_back("drag over");
    AArgs.Effect = TdxDragDropEffects{TdxDragDropEffect::Copy};
  }

private:
  // Refers to the controller's own list, so the state must not record anything once that
  // controller is gone.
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
  // Stands in for the last step of a wheel scroll: the offset is worked out as usual but stored,
  // and the view stays where it is. Positive offsets go down the document.
  void SmallScrollVerticallyCore(float ARate) override { VerticalScrolls.push_back(CalculateVerticalWheelOffset(ARate)); }
};

const TShiftState NoShift{};
constexpr TdxMouseButton Left = TdxMouseButton::mbLeft;

class MouseController : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // The manual timers go in before the controller is created, so nothing it sets up can pick up
  // another timer source.
  MouseController() {
    SetTimerBackend(Timers);
    SetText(u"abc");
    Mouse = TzaDiveDizuMouseController::Create<TRecordingMouseController>(&Control);
  }
  ~MouseController() override {
    // The controller goes first, while the timers it was created with are still installed.
    // Clearing both backends then keeps one test's clock or held Ctrl key out of the next.
    Mouse.reset();
    SetTimerBackend(nullptr);
    SetKeyboardStateBackend(nullptr);
  }
  // Press and release happen on the same pixel with no time passing, so any delay between clicks
  // is the one the test adds itself.
  void Click(int32_t AX, int32_t AY, TdxMouseButton AButton = Left) {
    Mouse->MouseDown(AButton, NoShift, AX, AY);
    Mouse->MouseUp(AButton, NoShift, AX, AY);
  }

  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
  std::unique_ptr<TRecordingMouseController> Mouse;
};

}  // namespace

// Four presses on one pixel give down, double, triple, down: the count starts again after three. A
// shift of a single pixel in either direction is already enough to start a new count.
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
    // All cases share one controller, so the previous count has to expire first. Otherwise the
    // second case, which starts on the pixel where the first ended with a double click, would open
    // with a triple.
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
  // Advancing exactly 500 already ends the count, while the steps of 100 in the test above keep it
  // going.
  Timers->Advance(500);
  Click(10, 10);
  EXPECT_EQ(Mouse->Events, (std::vector<std::string>{"down", "down"}));
}

TEST_F(MouseController, ARightPressNeverCountsTowardADoubleClick) {
  Click(10, 10, TdxMouseButton::mbRight);
  Click(10, 10, TdxMouseButton::mbRight);
  Click(10, 10, TdxMouseButton::mbRight);
  Click(10, 10);
  // The fourth press is the left one. Had the right presses on the same pixel been counted, it
  // could not come out as a plain down.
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

// A wheel delta of 120 is one notch. The first turn adds 0.1 and the second, of two notches the
// other way, takes off 0.2, which leaves the zoom 0.1 below where it began. The state is still
// told of both turns.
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
  // There are 300 document units to the inch, so 150 of them make the half inch. Converting them
  // keeps the expectation right whatever layout unit the model uses.
  const int32_t halfInch = Model().LayoutUnitConverter().DocumentsToLayoutUnits(150);
  Mouse->MouseWheel(NoShift, -120, TdxPoint{5, 5});
  Mouse->MouseWheel(NoShift, 120, TdxPoint{5, 5});
  // The sign flips on the way: a negative wheel delta gives a positive offset.
  EXPECT_EQ(Mouse->VerticalScrolls, (std::vector<int32_t>{halfInch, -halfInch}));
  const TdxPageViewInfoGenerator& generator = View->PageViewInfoGenerator();
  // Dividing the view port's height by the scale factor gives the height that is visible in
  // unzoomed layout units, the unit of the offsets.
  const auto visible = static_cast<int32_t>(std::lround(generator.ViewPortBounds().Height() / generator.ScaleFactor()));
  // If the view were lower than half an inch, the limit would already have cut the single notch
  // above, and the two rules could not be told apart.
  ASSERT_GT(visible, halfInch);
  // A rate far beyond the view is cut to one visible height and keeps its direction.
  EXPECT_EQ(Mouse->CalculateVerticalWheelOffset(-1000.0f), -visible);
}

// The whole path, through the scroll command, on a view whose layout and model units differ.
using MouseWheelScroll = TSelectionViewTest;

// Uses the plain controller, so the scroll really happens. From 0, one notch down gives 150, two
// more add 300 for 450, and one notch up returns to 300.
TEST_F(MouseWheelScroll, ANotchMovesTheViewHalfAnInch) {
  ShowManyPages(1000);
  ScrollTo(0);
  const auto mouse = TzaDiveDizuMouseController::Create<TzaDiveDizuMouseController>(&Control);
  mouse->MouseWheel(NoShift, -120, TdxPoint{5, 5});
  EXPECT_EQ(TopInvisibleHeight(), Documents(150));
  mouse->MouseWheel(NoShift, -240, TdxPoint{5, 5});
  EXPECT_EQ(TopInvisibleHeight(), Documents(450));
  mouse->MouseWheel(NoShift, 120, TdxPoint{5, 5});
  EXPECT_EQ(TopInvisibleHeight(), Documents(300));
}

TEST_F(MouseController, ADragOverAnUnchangedPointAnswersTheLastEffectsWithoutTheState) {
  TdxDragEventArgs args;
  args.SetP(TdxPoint{20, 20});
  Mouse->DoDragEnter(args);
  for (int i = 0; i < 2; ++i) {
    // Fresh arguments on each pass mean the Copy seen the second time cannot be left over from the
    // first. It has to be the remembered answer, since the state logs only one call.
    TdxDragEventArgs over;
    over.SetP(TdxPoint{30, 30});
    Mouse->DoDragOver(over);
    EXPECT_EQ(over.Effect, TdxDragDropEffects{TdxDragDropEffect::Copy});
  }
  EXPECT_EQ(Mouse->Events, (std::vector<std::string>{"drag over"}));
}

TEST_F(MouseController, AFakeMoveIsThePointerNowAsAViewPointWithoutButtons) {
  // The move reports a held left button so that the checks below prove the fake event drops it.
  // Until a cursor source is set, the point of this last move is the one used.
  Mouse->MouseMove(TShiftState{TShiftStateItem::Left}, 12, 34);
  const TdxMouseEventArgs last = Mouse->CreateFakeMouseMoveEventArgs();
  EXPECT_EQ(last.MousePos, Mouse->GetPhysicalPoint(TdxPoint{12, 34}));
  EXPECT_TRUE(last.Buttons.Empty());
  EXPECT_TRUE(last.Shift.Empty());
  // The window's pointer, in screen pixels, once the widget tells it.
  Mouse->SetScreenToClient([](const TdxPoint& APoint) { return TdxPoint{APoint.X - 100, APoint.Y - 200}; });
  // The screen point 150, 260 less the window offset of 100, 200 gives the client point 50, 60,
  // which now wins over the last move at 12, 34.
  Mouse->SetCursorScreenPosition([] { return TdxPoint{150, 260}; });
  EXPECT_EQ(Mouse->CreateFakeMouseMoveEventArgs().MousePos, Mouse->GetPhysicalPoint(TdxPoint{50, 60}));
}

TEST(MouseEventRecords, DropEffectsMapToTheWindowSystemsBitsAndBack) {
  const TdxDragDropEffects all{TdxDragDropEffect::Copy, TdxDragDropEffect::Move, TdxDragDropEffect::Link,
                               TdxDragDropEffect::Scroll};
  // Copy is 1, Move 2 and Link 4, which add up to 7, and Scroll is the top bit.
  EXPECT_EQ(dxDragDropEffectsToOleDragDropEffects(all), 0x80000007u);
  EXPECT_EQ(dxOleDragDropEffectsToDragDropEffects(0x80000007u), all);
  EXPECT_EQ(dxOleDragDropEffectsToDragDropEffects(0), TdxDragDropEffects{});
  // A true first argument cancels even with the left button still down. Without it, a held left or
  // right button continues the drag, and the middle button alone counts as a release and drops.
  EXPECT_EQ(TdxQueryContinueDragEventArgs(true, TShiftState{TShiftStateItem::Left}).Action, TdxDragAction::Cancel);
  EXPECT_EQ(TdxQueryContinueDragEventArgs(false, TShiftState{TShiftStateItem::Middle}).Action, TdxDragAction::Drop);
  EXPECT_EQ(TdxQueryContinueDragEventArgs(false, TShiftState{TShiftStateItem::Right}).Action, TdxDragAction::Continue);
}

}  // namespace velmo::test

// ---- the state base over a print layout ----

namespace velmo::test {
namespace {

// Records the hovers a state that wants them gets.
class THoverState : public TzaDiveDizuMouseCustomState {
public:
  THoverState(TzaDiveDizuMouseController* AController, bool AUseHover, int32_t& AHovers)
      : TzaDiveDizuMouseCustomState(AController), FUseHover(AUseHover), FHovers(AHovers) {}
  bool UseHover() override { return FUseHover; }
  void UpdateHover(const TzaDiveDizuHitTestResult*) override { ++FHovers; }

private:
  bool FUseHover;
  // The counter lives in the fixture, so it can still be read after the controller has replaced or
  // freed the state.
  int32_t& FHovers;
};

class MouseStates : public TPrintLayoutViewTest {
protected:
  ~MouseStates() override { Mouse.reset(); }
  // Call this once the document's content is built and before UseState or MoveTo, since both need
  // the controller created here and MoveTo also needs the layout.
  void Show() {
    FormatAndShow(20000);
    Mouse = TzaDiveDizuMouseController::Create(&Control);
  }
  void UseState(bool AUseHover) {
    Mouse->SwitchStateCore(std::make_shared<THoverState>(Mouse.get(), AUseHover, Hovers), TdxPoint{});
  }
  // Nothing on this path is checked for being empty, so the first page must already hold a
  // laid-out row.
  TdxRow& FirstRow() { return *View.DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows().First(); }
  // The first box of the first row whose run satisfies APredicate.
  TdxBox& BoxOf(const std::function<bool(int32_t)>& APredicate) {
    TdxBoxCollection& boxes = FirstRow().Boxes();
    for (int32_t i = 0; i < boxes.GetCount(); ++i)
      if (APredicate(boxes.GetItem(i)->GetStartPos().RunIndex())) return *boxes.GetItem(i);
    // Throwing fails the test with a message, where a reference result leaves no way to say that
    // nothing matched.
    throw std::runtime_error("no such box");
  }
  // Moves the pointer to a logical point of the first page.
  void MoveTo(const TdxPoint& ALogical) {
    // Runs the hit test's conversion backwards: page point to view point, then to pixels at the
    // model's DPI, because MouseMove takes client pixels. Rounding may shift the point slightly,
    // which is why the tests aim at the middle of a box and not at its edge.
    const TdxPoint view = View.CreatePhysicalPoint(*View.GetPageViewInfos().GetItem(0), ALogical);
    const TdxPoint client = Model().LayoutUnitConverter().LayoutUnitsToPixels(view, Model().ScreenDpiX(), Model().ScreenDpiY());
    Mouse->MouseMove(TShiftState{}, client.X, client.Y);
  }
  static TdxPoint Middle(const TdxRect& ABounds) {
    return TdxPoint{ABounds.Left + ABounds.Width() / 2, ABounds.Top + ABounds.Height() / 2};
  }

  std::unique_ptr<TzaDiveDizuMouseController> Mouse;
  int32_t Hovers = 0;
};

}  // namespace

// The order of the cases matters: on the link, off it, on again and off again shows that the
// active object is both cleared and set anew. Each of the four moves reaches the hover, including
// those with no field under them.
TEST_F(MouseStates, TheFieldUnderThePointerFollowsTheMouse) {
  TdxField& link = BuildField(Story(), u"plain { HYPERLINK \"x\" |link} tail");
  Show();
  UseState(true);
  // Code or result, whichever the layout shows, is the field's.
  const auto inLink = [&](int32_t ARun) { return ARun >= link.GetFirstRunIndex() && ARun <= link.GetLastRunIndex(); };
  const TdxPoint onLink = Middle(BoxOf(inLink).Bounds());
  const TdxPoint onPlain = Middle(BoxOf([](int32_t ARun) { return ARun == 0; }).Bounds());
  // Level with the row but well beyond its right end, so the nearest text is the row's while the
  // pointer is not on it.
  const TdxPoint pastRowEnd{FirstRow().Bounds().Right + 2000, Middle(FirstRow().Bounds()).Y};
  struct TCase {
    const char* Name;
    TdxPoint Point;
    const TdxField* Expected;
  };
  for (const TCase& c : {TCase{"on the link", onLink, &link}, TCase{"on plain text", onPlain, nullptr},
                         TCase{"back on the link", onLink, &link}, TCase{"only near the text", pastRowEnd, nullptr}})
  {
    MoveTo(c.Point);
    EXPECT_EQ(Mouse->GetActiveObject(), c.Expected) << c.Name;
  }
  EXPECT_EQ(Hovers, 4);
}

// The active object is tracked whether or not the state wants hovers; refusing them only stops the
// UpdateHover calls.
TEST_F(MouseStates, AStateWithoutHoverStillTellsTheObjectUnderThePointer) {
  TdxField& link = BuildField(Story(), u"{ HYPERLINK \"x\" |link}");
  Show();
  UseState(false);
  MoveTo(Middle(BoxOf([&](int32_t ARun) { return ARun >= link.GetFirstRunIndex(); }).Bounds()));
  EXPECT_EQ(Mouse->GetActiveObject(), &link);
  EXPECT_EQ(Hovers, 0);
}

TEST_F(MouseStates, AFieldDeletedUnderThePointerIsNoLongerTheActiveObject) {
  TdxField& link = BuildField(Story(), u"{ HYPERLINK \"x\" |link}");
  Show();
  UseState(false);
  MoveTo(Middle(BoxOf([&](int32_t ARun) { return ARun >= link.GetFirstRunIndex(); }).Bounds()));
  // Makes sure the field was active to begin with, so the null at the end can only come from the
  // deletion.
  ASSERT_EQ(Mouse->GetActiveObject(), &link);
  Update([&] { Story().DeleteContent(0, Story().GetDocumentEndLogPosition(), false); });
  ASSERT_EQ(Story().Fields().GetCount(), 0);
  // The mouse has not moved since the deletion, so the answer cannot come from a new hit test. The
  // field's address must no longer be handed out.
  EXPECT_EQ(Mouse->GetActiveObject(), nullptr);
}

// The area of the hit is used when there is one, and otherwise the header area of its page. With
// neither, the header cannot be tied to a section and the main text becomes active, even though
// the header was asked for.
TEST_F(MouseStates, AHeaderIsEditedInTheSectionOfTheHitOrElseTheMainText) {
  TdxPieceTable& header = AddHeader(TzaDiveDizuHeaderFooterType::Odd, {u"Head"});
  SetPages(2);
  Show();
  TdxPage& page = *View.DocumentLayout().Pages().First();
  ASSERT_NE(page.Header(), nullptr);
  struct TCase {
    const char* Name;
    bool WithPage;
    bool WithArea;
    const TdxPieceTable* Expected;
  };
  for (const TCase& c : {TCase{"hit area", true, true, &header}, TCase{"page's header area", true, false, &header},
                         TCase{"no page", false, false, &Story()}}) {
    // Starts each case from the main text, so a header left active by the case before cannot pass
    // for a result.
    Activate(Story());
    TzaDiveDizuHitTestResult hit(&View.DocumentLayout(), &header);
    if (c.WithPage) hit.SetPage(&page);
    if (c.WithArea) hit.SetPageArea(page.Header());
    Mouse->ChangeActivePieceTable(&header, &hit);
    EXPECT_EQ(Model().GetActivePieceTable(), c.Expected) << c.Name;
    if (c.Expected == &header) {
      EXPECT_EQ(Model().GetActiveSection(), &Section()) << c.Name;
    }
  }
}

TEST_F(MouseStates, LeavingATextBoxSelectsItsAnchorInTheMainText) {
  Update([&] { Story().InsertText(0, u"Body text"); });
  TdxPieceTable& box = AddTextBox(u"Inside");
  Show();
  Activate(box);
  TzaDiveDizuHitTestResult hit(&View.DocumentLayout(), &box);
  // The main text is not a text box, so the call declines and the box stays active for the next
  // call.
  EXPECT_FALSE(Mouse->DeactivateTextBoxPieceTableIfNeed(&Story(), hit));
  ASSERT_TRUE(Mouse->DeactivateTextBoxPieceTableIfNeed(&box, hit));
  EXPECT_EQ(Model().GetActivePieceTable(), &Story());
  // The anchor is the main text's first character.
  const TdxSelection& selection = *Model().GetSelection();
  // The box hangs on a single character at position 0, ahead of the body text, so the selection
  // starts there and is one long.
  EXPECT_EQ(selection.GetNormalizedStart(), 0);
  EXPECT_EQ(selection.GetLength(), 1);
  // Any update lock taken on the control during the switch has to be released by the time the call
  // returns.
  EXPECT_FALSE(Control.GetIsUpdateLocked());
}

}  // namespace velmo::test
