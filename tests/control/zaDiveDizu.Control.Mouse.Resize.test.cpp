// Resizing and rotating a floating object by its handles and dragging table borders, with
// presses, moves and releases on the real inner control over a laid-out document.
#include "control/zaDiveDizu.Control.Mouse.Resize.h"

#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.KeyboardState.h"
#include "tests/commands/EditingCommandTestSupport.h"
#include "tests/control/MouseTestSupport.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::test {
namespace {

constexpr TdxMouseButton Left = TdxMouseButton::mbLeft;
const TShiftState LeftHeld{TShiftStateItem::Left};

// ---- the angle ----

struct TSnapCase {
  float Angle;
  bool Shift;
  float Expected;
};

class RotationSnap : public ::testing::TestWithParam<TSnapCase> {};

TEST_P(RotationSnap, LandsOnTheNearestStepWithinItsDistance) {
  auto keys = std::make_shared<THeldKeys>();
  if (GetParam().Shift) keys->Keys = TShiftState{TShiftStateItem::Shift};
  // SnapAngle takes just the angle and asks the backend for Shift, so the keys must be installed
  // before the call. The check is an EXPECT, which lets a failing case still reach the line that
  // removes them.
  SetKeyboardStateBackend(keys);
  EXPECT_FLOAT_EQ(TdxObjectRotationAngleCalculator::SnapAngle(GetParam().Angle), GetParam().Expected);
  SetKeyboardStateBackend(nullptr);
}

// Without Shift the steps are 90 degrees and catch an angle less than 3 away: 88 goes to 90, but
// 86 and 273 stay. With Shift the nearest multiple of 15 is taken: 52 is 7 from 45 and 8 from 60,
// so it gives 45. Results are brought into 0 to 360: -20 is 340, which goes to 345.
INSTANTIATE_TEST_SUITE_P(Cases, RotationSnap,
                         ::testing::Values(TSnapCase{88, false, 90}, TSnapCase{86, false, 86}, TSnapCase{359, false, 0},
                                           TSnapCase{360, false, 0}, TSnapCase{-2, false, 0}, TSnapCase{182.5f, false, 180},
                                           TSnapCase{273, false, 273}, TSnapCase{7, true, 0}, TSnapCase{8, true, 15},
                                           TSnapCase{52, true, 45}, TSnapCase{353, true, 0}, TSnapCase{-20, true, 345}));

TEST(RotationAngle, ThePointersDirectionFromTheCentreTurnsTheInitialAngle) {
  // The centre is (100, 50) and y grows downwards. A pointer straight above adds 0 to the initial
  // angle, one to the right 90, one below 180 and one to the left 270.
  const TdxRect rect{0, 0, 200, 100};
  EXPECT_FLOAT_EQ(TdxObjectRotationAngleCalculator::CalculateAngle({100, -400}, rect, nullptr, 30), 30);
  EXPECT_FLOAT_EQ(TdxObjectRotationAngleCalculator::CalculateAngle({500, 50}, rect, nullptr, 0), 90);
  EXPECT_FLOAT_EQ(TdxObjectRotationAngleCalculator::CalculateAngle({100, 400}, rect, nullptr, 0), 180);
  EXPECT_FLOAT_EQ(TdxObjectRotationAngleCalculator::CalculateAngle({-300, 50}, rect, nullptr, 0), 270);
  // On the centre the angle stays as it was, even where snapping would move it.
  EXPECT_FLOAT_EQ(TdxObjectRotationAngleCalculator::CalculateAngle({100, 50}, rect, nullptr, 88), 88);
}

// ---- the gestures ----

class MouseResize : public ::testing::Test, public TMouseTestClock, public TEditingCommandTestBase {
protected:
  // The keys object is created before this body, and tests change it in place to press or let go
  // of a key in the middle of a gesture.
  MouseResize() : TEditingCommandTestBase(TCommandControl::Inner) { SetKeyboardStateBackend(Keys); }
  ~MouseResize() override { SetKeyboardStateBackend(nullptr); }

  TzaDiveDizuMouseController& Mouse() {
    return dynamic_cast<TzaDiveDizuMouseController&>(*Control.GetInnerControl()->GetMouseController());
  }
  TdxPageViewInfo& FirstPage() { return *View->ViewInfo().PageViewInfos().First(); }
  // Window pixels of a logical point of the first page.
  TdxPoint ClientAt(const TdxPoint& ALogicalPoint) {
    // Page point to view point, then the view's offset in layout units, then pixels. The same path
    // holds for handles, borders and anchors.
    const TdxPoint physical = View->CreatePhysicalPoint(FirstPage(), ALogicalPoint);
    const TdxRect bounds = Control.GetViewBounds();
    return Model().LayoutUnitConverter().LayoutUnitsToPixels(TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top},
                                                             Model().ScreenDpiX(), Model().ScreenDpiY());
  }
  int32_t Pixels(int32_t ALayout) { return Model().LayoutUnitConverter().LayoutUnitsToPixels(ALayout, Model().ScreenDpiX()); }
  void Press(const TdxPoint& APoint) { Mouse().MouseDown(Left, {}, APoint.X, APoint.Y); }
  void DragTo(const TdxPoint& APoint) { Mouse().MouseMove(LeftHeld, APoint.X, APoint.Y); }
  void Release(const TdxPoint& APoint, TShiftState AShift = {}) { Mouse().MouseUp(Left, AShift, APoint.X, APoint.Y); }
  template <class TState>
  TState* StateAs() { return dynamic_cast<TState*>(Mouse().GetState()); }
  bool IsDefaultState() { return StateAs<TzaDiveDizuMouseDefaultState>() != nullptr; }

  // A 2 x 1 inch text box anchored at the start, not aligned, selected.
  TdxFloatingObjectAnchorRun& AddBox(bool ALockAspectRatio) {
    SetParagraphs({u"first paragraph with some words", u"second paragraph"});
    // Put in at position 0, so its anchor is run 0, which the next line relies on.
    AddSquareTextBox(Model(), Story(), 0, u"box");
    TdxFloatingObjectAnchorRun& run = *dynamic_cast<TdxFloatingObjectAnchorRun*>(Story().GetRuns()->GetItem(0));
    InModelUpdate(Model(), [&] {
      TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
      properties.SetLockAspectRatio(ALockAspectRatio);
      // With alignments off, the offset alone places the box, and a resize by a left or top handle
      // can then show up in it. 1440 twips are one inch.
      properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::None);
      properties.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::None);
      properties.SetOffset({1440, 1440});
    });
    FormatAndShow();
    // The anchor is a single character. Selecting it makes the box the selected object, and its
    // handles then appear in the selection layout.
    Select(0, 1);
    return run;
  }
  void SetParagraphs(const std::vector<std::u16string>& ATexts) {
    FillWithParagraphs(Story(), ATexts);
    FormatAndShow();
  }
  // Builds the handles again: never while a gesture holds one.
  TdxRectangularObjectHotZone& HotZone(std::optional<TdxResizeHandle> AHandle) {
    // Forces new zones even if the selection has not changed, so they match the latest layout. A
    // reference from an earlier call should be taken as dead after this one.
    View->SelectionLayout().Invalidate();
    View->SelectionLayout().Update();
    TdxHotZoneCollection& zones = View->SelectionLayout().GetItem(0).HotZones();
    for (int32_t i = 0; i < zones.Count(); ++i) {
      auto* resize = dynamic_cast<TdxRectangularObjectResizeHotZoneBase*>(zones.GetItem(i));
      // A given handle is matched among the resize zones. An empty one means the rotation handle,
      // which has no resize handle value and is known by its type.
      if (AHandle ? resize && resize->Handle() == *AHandle : dynamic_cast<TdxRectangularObjectRotationHotZone*>(zones.GetItem(i)) != nullptr)
        return *dynamic_cast<TdxRectangularObjectHotZone*>(zones.GetItem(i));
    }
    throw std::runtime_error("no handle");
  }
  // The handle's centre where it shows, turned with its object.
  TdxPoint HandlePoint(std::optional<TdxResizeHandle> AHandle) {
    const TdxRectangularObjectHotZone& zone = HotZone(AHandle);
    const TdxRect bounds = zone.Bounds();
    TdxPointF centre{(bounds.Left + bounds.Right) / 2.0f, (bounds.Top + bounds.Bottom) / 2.0f};
    // The bounds are those of the unturned object and the transform takes a pointer back to them,
    // so its inverse takes the centre to where it is seen. An object without a transform keeps the
    // centre as it is.
    if (zone.HitTestTransform()) centre = zone.HitTestTransform()->Inverted()->Map(centre);
    // Rounded after turning, so that the error stays within half a layout unit.
    return ClientAt({static_cast<int32_t>(std::lround(centre.X)), static_cast<int32_t>(std::lround(centre.Y))});
  }
  // Presses the handle and drags it by a pixel offset; the release is left to the test.
  TdxPoint PressAndDrag(std::optional<TdxResizeHandle> AHandle, int32_t ADX, int32_t ADY) {
    // The point is taken before the press, because finding a handle rebuilds the zones. The end
    // point is returned so that the release can happen at the same place.
    const TdxPoint start = HandlePoint(AHandle);
    Press(start);
    const TdxPoint end{start.X + ADX, start.Y + ADY};
    DragTo(end);
    return end;
  }
  // The position in the undo history. Tests compare it before and after a gesture to see whether
  // it ran as one step or not at all.
  int32_t Steps() { return Model().History()->CurrentIndex(); }
  static TdxPoint Moved(const TdxPoint& APoint, int32_t ADX, int32_t ADY) { return {APoint.X + ADX, APoint.Y + ADY}; }
  TdxSize ActualSize(const TdxFloatingObjectAnchorRun& ARun) { return ARun.GetFloatingObjectProperties().GetActualSize(); }

  std::shared_ptr<THeldKeys> Keys = std::make_shared<THeldKeys>();
};

TEST_F(MouseResize, AHandlePressStartsTheResizeAtOnceAndTheReleaseWritesTheNewSize) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxSize before = ActualSize(run);
  // A single move is enough here: the press on a handle has already entered the resize state, with
  // no drag distance to pass first.
  const TdxPoint end = PressAndDrag(TdxResizeHandle::BottomRight, 40, 20);
  ASSERT_NE(StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>(), nullptr);
  Release(end);
  EXPECT_TRUE(IsDefaultState());
  EXPECT_GT(ActualSize(run).cx, before.cx);
  EXPECT_GT(ActualSize(run).cy, before.cy);
  // 40 pixels at 96 an inch are 600 twips; the pointer's pixel rounding stays below 30.
  EXPECT_NEAR(ActualSize(run).cx - before.cx, 600, 30);
  EXPECT_NEAR(ActualSize(run).cy - before.cy, 300, 30);
}

struct TAspectCase {
  TdxResizeHandle Handle;
  bool Shift;
  bool KeepsRatio;
};

// MouseResize is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class MouseResizeAspect : public MouseResize, public ::testing::WithParamInterface<TAspectCase> {};

TEST_P(MouseResizeAspect, ALockedObjectKeepsItsRatioOnCornersUnlessShiftIsHeld) {
  TdxFloatingObjectAnchorRun& run = AddBox(true);
  const TdxSize before = ActualSize(run);
  if (GetParam().Shift) Keys->Keys = TShiftState{TShiftStateItem::Shift};
  // The drag does not follow the box's 2 to 1 shape, so a free resize must show. 60 and 10 pixels
  // are 900 and 150 twips, which would make 2880 by 1440 into 3780 by 1590, a ratio of about 2.38.
  const TdxPoint end = PressAndDrag(GetParam().Handle, 60, 10);
  Release(end);
  Keys->Keys = {};
  const TdxSize after = ActualSize(run);
  // An object that did not change at all would also keep its ratio, so that case is ruled out
  // first.
  ASSERT_NE(after, before);
  const double ratio = static_cast<double>(after.cx) / after.cy;
  const double initial = static_cast<double>(before.cx) / before.cy;
  if (GetParam().KeepsRatio)
    EXPECT_NEAR(ratio, initial, 0.02);
  else
    EXPECT_GT(std::abs(ratio - initial), 0.05);
}

// A corner keeps the ratio of a locked object and Shift releases it. The middle handle changes the
// width alone, so it breaks the ratio with or without Shift.
INSTANTIATE_TEST_SUITE_P(Handles, MouseResizeAspect,
                         ::testing::Values(TAspectCase{TdxResizeHandle::BottomRight, false, true},
                                           TAspectCase{TdxResizeHandle::TopRight, false, true},
                                           TAspectCase{TdxResizeHandle::BottomRight, true, false},
                                           TAspectCase{TdxResizeHandle::MiddleRight, false, false},
                                           TAspectCase{TdxResizeHandle::MiddleRight, true, false}));

TEST_F(MouseResize, HandlesBuiltAgainMidDragLeaveTheGestureItsOwnHandle) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxSize before = ActualSize(run);
  const TdxPoint end = PressAndDrag(TdxResizeHandle::BottomRight, 20, 10);
  // Called for its side effect: the layout drops its zones and builds new ones while the drag is
  // under way.
  HotZone(TdxResizeHandle::BottomRight);
  DragTo(Moved(end, 20, 10));
  Release(Moved(end, 20, 10));
  // Two moves of 20 pixels make 40 from the press, which is 600 twips. The total shows that the
  // second move was still measured from the first handle.
  EXPECT_NEAR(ActualSize(run).cx - before.cx, 600, 30);
}

TEST_F(MouseResize, ShiftChangedMidDragUpdatesTheBoundsForTheSamePointer) {
  AddBox(true);
  // A purely sideways drag. With the ratio locked the height grows along with the width, and with
  // Shift it stays as it was, while the right edge follows the pointer in both cases.
  PressAndDrag(TdxResizeHandle::BottomRight, 60, 0);
  auto* state = StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  const TdxRect locked = state->ObjectActualBounds();
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  // Works out the bounds from the last pointer position and the present keys, without a mouse
  // move.
  state->Update();
  const TdxRect free = state->ObjectActualBounds();
  EXPECT_EQ(free.Right, locked.Right);
  EXPECT_LT(free.Height(), locked.Height());
  Keys->Keys = {};
  state->Update();
  // Exactly the first bounds again, so they are computed anew from the start of the gesture and do
  // not add up from one update to the next.
  EXPECT_EQ(state->ObjectActualBounds(), locked);
  state->Cancel();
}

TEST_F(MouseResize, ALeftHandleMovesAnUnalignedObjectAndAnAlignedOneOnlyChangesSize) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxPoint offset = run.GetFloatingObjectProperties().GetOffset();
  const TdxSize size = ActualSize(run);
  // The argument runs the press and the move first, and its result is where the button is
  // released. 20 and 10 pixels to the upper left are 300 and 150 twips, taken from the offset and
  // added to the size.
  Release(PressAndDrag(TdxResizeHandle::TopLeft, -20, -10));
  EXPECT_NEAR(run.GetFloatingObjectProperties().GetOffset().X, offset.X - 300, 30);
  EXPECT_NEAR(run.GetFloatingObjectProperties().GetOffset().Y, offset.Y - 150, 30);
  EXPECT_NEAR(ActualSize(run).cx, size.cx + 300, 30);

  InModelUpdate(Model(), [&] {
    // An aligned object gets its place from the alignment, so the offset must come out of the
    // second drag exactly as it was.
    run.GetFloatingObjectProperties().SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Center);
    run.GetFloatingObjectProperties().SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::Top);
  });
  // The box has moved, so it is laid out and selected again before its handle is looked up.
  FormatAndShow();
  Select(0, 1);
  const TdxPoint aligned = run.GetFloatingObjectProperties().GetOffset();
  const TdxSize alignedSize = ActualSize(run);
  Release(PressAndDrag(TdxResizeHandle::TopLeft, -20, -10));
  EXPECT_EQ(run.GetFloatingObjectProperties().GetOffset(), aligned);
  EXPECT_GT(ActualSize(run).cx, alignedSize.cx);
}

TEST_F(MouseResize, OneResizeIsOneUndoStepAndATextBoxStopsFittingItsText) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  auto& textBox = dynamic_cast<TdxTextBoxFloatingObjectContent&>(run.GetContent());
  // Set so that the resize has a third property to change. This is an edit of its own, so the step
  // count is read after it.
  InModelUpdate(Model(), [&] { textBox.TextBoxProperties().SetResizeShapeToFitText(true); });
  FormatAndShow();
  const TdxPoint offset = run.GetFloatingObjectProperties().GetOffset();
  const TdxSize size = ActualSize(run);
  const int32_t steps = Steps();
  // The upper left handle changes offset and size together, and the fit option goes with them. All
  // three must share one history step, which the undo below takes back as a whole.
  Release(PressAndDrag(TdxResizeHandle::TopLeft, -20, -10));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_FALSE(textBox.TextBoxProperties().GetResizeShapeToFitText());
  Undo();
  EXPECT_EQ(ActualSize(run), size);
  EXPECT_EQ(run.GetFloatingObjectProperties().GetOffset(), offset);
  EXPECT_TRUE(textBox.TextBoxProperties().GetResizeShapeToFitText());
}

TEST_F(MouseResize, CancellingLeavesTheDocumentUnchangedAndTheWheelNeitherScrollsNorZooms) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxSize size = ActualSize(run);
  const int32_t steps = Steps();
  const TdxPoint end = PressAndDrag(TdxResizeHandle::BottomRight, 40, 40);
  // Measured while the drag is active, so a difference after the two wheel turns can come only
  // from them.
  const int32_t top = View->GetPageViewInfos().First()->Bounds().Top;
  const float zoom = View->ZoomFactor();
  // The plain turn would scroll and the one with Ctrl would zoom. The resize state has to swallow
  // both, since either would move the page under the pressed handle.
  Mouse().MouseWheel({}, -120, end);
  Keys->Keys = TShiftState{TShiftStateItem::Ctrl};
  Mouse().MouseWheel(Keys->Keys, 120, end);
  Keys->Keys = {};
  EXPECT_EQ(View->GetPageViewInfos().First()->Bounds().Top, top);
  EXPECT_EQ(View->ZoomFactor(), zoom);
  // Cancel goes back to the default state without writing the previewed size, so neither the
  // object nor the history changes.
  StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>()->Cancel();
  EXPECT_TRUE(IsDefaultState());
  EXPECT_EQ(ActualSize(run), size);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(MouseResize, InAReadOnlyControlAHandleResizesNothing) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxSize size = ActualSize(run);
  const int32_t steps = Steps();
  // Taken while the control can still be edited, so the press lands where the handle would be even
  // if none is offered afterwards.
  const TdxPoint handle = HandlePoint(TdxResizeHandle::BottomRight);
  Control.SetReadOnly(true);
  Press(handle);
  DragTo(Moved(handle, 40, 40));
  Release(Moved(handle, 40, 40));
  EXPECT_EQ(StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>(), nullptr);
  EXPECT_EQ(ActualSize(run), size);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(MouseResize, AProtectedObjectNeitherResizesNorRotates) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxSize size = ActualSize(run);
  const int32_t rotation = run.GetShape().GetRotation();
  // Both points are found before protection is switched on, because looking them up later would
  // depend on handles being built for a protected object.
  const TdxPoint corner = HandlePoint(TdxResizeHandle::BottomRight);
  const TdxPoint turn = HandlePoint(std::nullopt);
  Model().EnforceDocumentProtection(u"");
  FormatAndShow();
  // Switching protection on lays the document out again without rebuilding the handles.
  View->SelectionLayout().Invalidate();
  const int32_t steps = Steps();
  // The corner and the rotation handle get the same drag, long enough to change the size or the
  // angle clearly if it were accepted.
  for (const TdxPoint& handle : {corner, turn}) {
    Press(handle);
    DragTo(Moved(handle, 200, 100));
    Release(Moved(handle, 200, 100));
  }
  EXPECT_EQ(ActualSize(run), size);
  EXPECT_EQ(run.GetShape().GetRotation(), rotation);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(MouseResize, TheRotationHandleTurnsTheShapeSnappingToRightAnglesOrWithShiftTo15Degrees) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxRect box = HotZone(TdxResizeHandle::BottomRight).Box()->GetActualSizeBounds();
  // The box turns about its centre, so this point also serves for the second drag, after the shape
  // has been turned.
  const TdxPoint centre = ClientAt({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  const int32_t steps = Steps();
  Press(HandlePoint(std::nullopt));
  ASSERT_NE(StateAs<TzaDiveDizuRectangularObjectRotateMouseHandlerState>(), nullptr);
  // Two pixels below the horizontal: within three degrees of a right angle.
  const TdxPoint right{centre.X + 200, centre.Y + 2};
  // Two pixels down over 200 across is about 0.6 degrees, so the direction is 90.6 and snaps to
  // 90.
  DragTo(right);
  Release(right);
  EXPECT_EQ(run.GetShape().GetRotation(), Model().UnitConverter().DegreeToModelUnits(90));
  EXPECT_EQ(Steps(), steps + 1);

  // The shape is now turned, so the handle has moved round with it and is looked up in the new
  // layout.
  FormatAndShow();
  Press(HandlePoint(std::nullopt));
  ASSERT_NE(StateAs<TzaDiveDizuRectangularObjectRotateMouseHandlerState>(), nullptr);
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  // 70 down over 130 across is about 28 degrees below the horizontal, or 118 from straight up, and
  // the nearest step of 15 is 120. The checks accept any multiple of 15 except the 90 it started
  // from.
  const TdxPoint slanted{centre.X + 130, centre.Y + 70};
  DragTo(slanted);
  Release(slanted);
  Keys->Keys = {};
  const int32_t fifteen = Model().UnitConverter().DegreeToModelUnits(15);
  EXPECT_EQ(run.GetShape().GetRotation() % fifteen, 0);
  EXPECT_NE(run.GetShape().GetRotation(), Model().UnitConverter().DegreeToModelUnits(90));
}

// The document changing mid-gesture (a timer's API call, an undo) lays it out again: the
// box and run index the gesture took then belong to whatever moved into their place.
class MouseResizeRelayout : public MouseResize,
                            public ::testing::WithParamInterface<std::optional<TdxResizeHandle>> {};

TEST_P(MouseResizeRelayout, ADocumentChangeEndsTheGestureAndTheReleaseChangesNoObject) {
  TdxFloatingObjectAnchorRun& run = AddBox(false);
  const TdxPoint end = PressAndDrag(GetParam(), 40, 20);
  ASSERT_FALSE(IsDefaultState());
  // The new anchor takes run 0, the index the gesture's box still names.
  AddSquareTextBox(Model(), Story(), 0, u"other");
  auto* other = dynamic_cast<TdxFloatingObjectAnchorRun*>(Story().GetRuns()->GetItem(0));
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(Story().GetRuns()->GetItem(1), &run);
  // The gesture ends with the change itself, before the new layout is made, so no event can meet
  // the outdated box in between.
  EXPECT_TRUE(IsDefaultState());
  const TdxSize size = ActualSize(run);
  const TdxSize otherSize = ActualSize(*other);
  // Read after the insertion, which is a step of its own. The move and release that follow must
  // add nothing.
  const int32_t steps = Steps();
  FormatAndShow();
  DragTo(Moved(end, 40, 20));
  Release(Moved(end, 40, 20));
  EXPECT_TRUE(IsDefaultState());
  EXPECT_EQ(ActualSize(run), size);
  EXPECT_EQ(ActualSize(*other), otherSize);
  EXPECT_EQ(run.GetShape().GetRotation(), 0);
  EXPECT_EQ(other->GetShape().GetRotation(), 0);
  EXPECT_EQ(Steps(), steps);
}

INSTANTIATE_TEST_SUITE_P(ResizeAndRotate, MouseResizeRelayout,
                         ::testing::Values(std::optional<TdxResizeHandle>(TdxResizeHandle::BottomRight),
                                           std::optional<TdxResizeHandle>()));

// ---- table borders ----

class MouseTableBorders : public MouseResize {
protected:
  // As the keyboard controller hands the key to the drag's keyboard service.
  static void PressEscape(IdxKeyboardHandlerService& AState) {
    TdxKeyEventArgs escape(TdxVirtualKeys::Escape, {});
    // The state must report the key as handled. Escape ends the drag without a command, so tests
    // also use it to leave a drag they do not want to finish.
    EXPECT_TRUE(AState.HandleKeyDown(escape));
  }
  // "before", a 2 x 2 table of one-inch columns holding "cell text", "after".
  void SetUp() override {
    SetParagraphs({u"before words", u"", u"after words"});
    InModelUpdate(Model(), [&] {
      Story().InsertTable(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), 2, 2,
                          TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
      // From the last cell to the first, so that the text put into one cell does not shift those
      // still waiting.
      for (int32_t cell = 4; cell >= 1; --cell)
        Story().InsertText(Story().GetParagraphs()->GetItem(cell)->GetLogPosition(), u"cell text");
    });
    FormatAndShow();
  }
  TdxTableViewInfo& Table() {
    // Looked up at each call, because a document change replaces the table's view info together
    // with the page.
    return *View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetTables().GetItem(0);
  }
  // The horizontal lines of the table from the top: 0 is its upper edge, 1 lies between the two
  // rows and 2 is the lower edge.
  int32_t Anchor(int32_t AIndex) { return Table().Anchors().GetItem(AIndex)->VerticalPosition(); }
  // The vertical lines from the left: 0 is the left edge of the first column and 1 lies between
  // the two columns.
  int32_t Border(int32_t AIndex) { return Table().GetAlignedPosition(AIndex); }
  // On the bottom border of row 0, in the middle of the first cell.
  TdxPoint RowBorder() { return ClientAt({(Border(0) + Border(1)) / 2, Anchor(1)}); }
  // On the border between the two cells of row 0.
  TdxPoint ColumnBorder() { return ClientAt({Border(1) - 2, (Anchor(0) + Anchor(1)) / 2}); }
  TdxTableRow& ModelRow(int32_t AIndex) { return Table().Rows().GetItem(AIndex)->Row(); }
};

TEST_F(MouseTableBorders, APressAndReleaseWithoutMovementRunsNoCommand) {
  const int32_t steps = Steps();
  Press(RowBorder());
  Release(RowBorder());
  Press(ColumnBorder());
  Release(ColumnBorder());
  EXPECT_TRUE(IsDefaultState());
  EXPECT_EQ(Steps(), steps);
}

TEST_F(MouseTableBorders, InAProtectedDocumentABorderDragChangesNothing) {
  Model().EnforceDocumentProtection(u"");
  FormatAndShow();
  const int32_t steps = Steps();
  const int32_t right = Border(1);
  Press(RowBorder());
  DragTo(Moved(RowBorder(), 0, 30));
  Release(Moved(RowBorder(), 0, 30));
  Press(ColumnBorder());
  DragTo(Moved(ColumnBorder(), 30, 0));
  Release(Moved(ColumnBorder(), 30, 0));
  // Laid out once more, so that a changed column width would show in Border and not stay hidden in
  // the model.
  FormatAndShow();
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Border(1), right);
}

TEST_F(MouseTableBorders, ARowBorderDraggedUpStopsAtTheRowTopAndDownSetsTheHeightInOneStep) {
  const TdxPoint start = RowBorder();
  Press(start);
  // 200 pixels up is well past the top of the row. The border stops there, so the height cannot
  // become negative.
  DragTo(Moved(start, 0, -200));
  auto* state = StateAs<TdxResizeTableRowMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->Position(), Anchor(0));
  // Read in mid-drag: the moves only shift the preview, and the command comes with the release.
  const int32_t steps = Steps();
  DragTo(Moved(start, 0, 30));
  // Kept in a local because the state is gone after the release, while the expected height is
  // worked out from this position.
  const int32_t bottom = state->Position();
  EXPECT_GT(bottom, Anchor(1));
  Release(Moved(start, 0, 30));
  EXPECT_TRUE(IsDefaultState());
  EXPECT_EQ(Steps(), steps + 1);
  // The new height is the distance from the top of the row to the dropped border, changed from
  // layout to model units. The small tolerance covers the rounding between them.
  const int32_t expected = Model().ToDocumentLayoutUnitConverter().ToModelUnits(bottom - Anchor(0));
  EXPECT_NEAR(ModelRow(0).Properties().Height().GetValue(), expected, 2);
}

TEST_F(MouseTableBorders, ARowBorderNearAnotherAnchorLandsOnItUnlessAltIsHeld) {
  const int32_t target = Anchor(2);
  const TdxPoint start = RowBorder();
  Press(start);
  // One pixel above the table's lower edge. The border must land exactly on the edge from there,
  // and with Alt it must stay at the pointer, just above.
  const TdxPoint near = Moved(ClientAt({(Border(0) + Border(1)) / 2, target}), 0, -1);
  DragTo(near);
  auto* state = StateAs<TdxResizeTableRowMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->Position(), target);
  // Alt comes with the event here, not through the keyboard backend.
  Mouse().MouseMove(TShiftState{TShiftStateItem::Left, TShiftStateItem::Alt}, near.X, near.Y);
  EXPECT_LT(state->Position(), target);
  PressEscape(*state);
}

TEST_F(MouseTableBorders, AColumnBorderStaysWithinItsVirtualColumnAndEscapeRestores) {
  const TdxPoint start = ColumnBorder();
  const int32_t steps = Steps();
  Press(start);
  DragTo(Moved(start, 2000, 0));
  auto* state = StateAs<TdxResizeTableVirtualColumnMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  const int32_t right = state->Position();
  EXPECT_GT(right, Border(1));
  // A hundred pixels further changes nothing, which shows that the position is held at a limit and
  // does not follow the pointer.
  DragTo(Moved(start, 2100, 0));
  EXPECT_EQ(state->Position(), right);
  // On the other side the limit is the left edge of the first column, so the border can go left of
  // where it was but not past Border(0).
  DragTo(Moved(start, -2000, 0));
  EXPECT_LT(state->Position(), Border(1));
  EXPECT_GE(state->Position(), Border(0));
  PressEscape(*state);
  EXPECT_TRUE(IsDefaultState());
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Border(1), Table().GetAlignedPosition(1));
}

TEST_F(MouseTableBorders, AColumnBorderBroughtBackWithinTwoPixelsLandsOnItsAlignedPositionAndRunsNothing) {
  const TdxPoint start = ColumnBorder();
  const int32_t steps = Steps();
  Press(start);
  // First well away, so that the drag is under way and has a real change to give up when it comes
  // back.
  DragTo(Moved(start, 20, 0));
  auto* state = StateAs<TdxResizeTableVirtualColumnMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  // One pixel from the press is within reach of the old line, so the position becomes exactly
  // Border(1). With Alt the same point is taken as it is.
  DragTo(Moved(start, 1, 0));
  EXPECT_EQ(state->Position(), Border(1));
  Mouse().MouseMove(TShiftState{TShiftStateItem::Left, TShiftStateItem::Alt}, start.X + 1, start.Y);
  EXPECT_NE(state->Position(), Border(1));
  Release(Moved(start, 1, 0));
  EXPECT_EQ(Steps(), steps);
}

// The drag's row and column view infos are the old layout's once text goes in above the table.
TEST_F(MouseTableBorders, ADocumentChangeMidDragEndsItAndTheReleaseRunsNothing) {
  // Both starting points are worked out before the first insertion. They still fit the second
  // round, because the few added letters leave the line above on one row and the table where it
  // was.
  for (const auto& [start, offset] : {std::pair{RowBorder(), TdxPoint{0, 30}}, std::pair{ColumnBorder(), TdxPoint{30, 0}}}) {
    Press(start);
    DragTo(Moved(start, offset.X, offset.Y));
    // The common base of the row and the column drag, so one check serves both rounds.
    ASSERT_NE(StateAs<TdxResizeTableBorderMouseHandlerStateBase>(), nullptr);
    InModelUpdate(Model(), [&] { Story().InsertText(0, u"more "); });
    EXPECT_TRUE(IsDefaultState());
    // Counted after the insertion, which adds its own step, so the check at the end concerns just
    // the later move and release.
    const int32_t steps = Steps();
    FormatAndShow();
    DragTo(Moved(start, 2 * offset.X, 2 * offset.Y));
    Release(Moved(start, 2 * offset.X, 2 * offset.Y));
    EXPECT_EQ(Steps(), steps);
  }
}

TEST_F(MouseTableBorders, AColumnBorderMovedRightWidensTheFirstColumnInOneStep) {
  const TdxPoint start = ColumnBorder();
  const int32_t before = Border(1);
  const int32_t steps = Steps();
  Press(start);
  DragTo(Moved(start, 30, 0));
  Release(Moved(start, 30, 0));
  EXPECT_EQ(Steps(), steps + 1);
  // The command changes the model, and Border reads the layout, so the table is laid out again
  // before it is measured.
  FormatAndShow();
  // 30 pixels are turned into layout units for the comparison. The tolerance of 8 allows for the
  // rounding on the way from pixels to the stored width and back.
  EXPECT_NEAR(Border(1) - before, Model().LayoutUnitConverter().PixelsToLayoutUnits(30, Model().ScreenDpiX()), 8);
}

}  // namespace
}  // namespace velmo::test
