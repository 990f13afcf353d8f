// Content drags on the shown editing control, with real mouse events and a drag loop
// that replays what the desktop's would report.
#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"

#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "control/zaDiveDizu.Control.Mouse.DragFloatingObject.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "tests/control/ui/CustomControlTestSupport.h"
#include "tests/control/ui/ScriptedDragLoop.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QImage>
#include <QTest>

#include <optional>

namespace velmo::test {
namespace {

using TKind = TScriptedDragLoop::TKind;
using E = TdxDragDropEffect;
// The left button is part of the state while the drag goes on. Drop steps leave it out, because
// the drop happens when the button is let go.
const TShiftState CtrlHeld{TShiftStateItem::Ctrl, TShiftStateItem::Left};
const TShiftState LeftHeld{TShiftStateItem::Left};

// Translates between document positions and client pixels in both directions, so drag tests can
// name their targets by character and not by fixed pixels.
class TDragFixture : public TCustomControlTest {
protected:
  TzaDiveDizuMouseController& Mouse() {
    // A cast to a reference throws if the control has another kind of mouse controller, so a test
    // stops there and does not go on with a null pointer.
    return dynamic_cast<TzaDiveDizuMouseController&>(*Control->InnerControl()->GetMouseController());
  }
  std::optional<int32_t> CharacterAt(const QPoint& AClient) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    // The hit test goes down to the character level. A point that reaches no character gives no
    // value, which PointOver() treats as no match.
    const auto hit = view.CalculateHitTest(Mouse().GetPhysicalPoint(TdxPoint{AClient.x(), AClient.y()}),
                                           TdxDocumentLayoutDetailsLevel::Character);
    if (!hit || !hit->Character()) return std::nullopt;
    return hit->Character()->GetFirstPosition(MainStory()).LogPosition();
  }
  // Client pixels of a logical point of a page on screen.
  QPoint ClientAt(const TdxPoint& ALogicalPoint, int32_t APageViewIndex = 0) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    // Runs the way of CharacterAt() backwards: from the page to the view, then past the view's
    // edge, then from layout units to pixels. The view's bounds are added before the conversion
    // because they are in layout units too.
    const TdxPoint physical =
        view.CreatePhysicalPoint(*view.ViewInfo().PageViewInfos().GetItem(APageViewIndex), ALogicalPoint);
    const TdxRect bounds = Control->GetViewBounds();
    const TdxPoint client = Model().LayoutUnitConverter().LayoutUnitsToPixels(
        TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top}, Model().ScreenDpiX(), Model().ScreenDpiY());
    return QPoint(client.X, client.Y);
  }
  // A point over the character at the position, a little inside it: along the middle
  // of the row that holds it.
  QPoint PointOver(int32_t ALogPosition) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    // Looks at the first column of the first page, so the position has to be laid out there.
    TdxRowCollection& rows = view.DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows();
    for (int32_t r = 0; r < rows.GetCount(); ++r) {
      TdxRow& row = *rows.GetItem(r);
      // The last box ends the row's range, so rows that end before the position are skipped
      // without testing their pixels.
      const int32_t last = row.Boxes().GetItem(row.Boxes().GetCount() - 1)->GetLastPosition(MainStory()).LogPosition();
      if (ALogPosition > last) continue;
      const QPoint left = ClientAt(TdxPoint{row.Bounds().Left, (row.Bounds().Top + row.Bounds().Bottom) / 2});
      const QPoint right = ClientAt(TdxPoint{row.Bounds().Right, row.Bounds().Top});
      // Walks the row pixel by pixel until the hit test names the position. The two pixels added
      // keep the point off the border with the character before.
      for (int x = left.x(); x <= right.x(); ++x)
        if (CharacterAt(QPoint(x, left.y())) == ALogPosition) return QPoint(x + 2, left.y());
    }
    // Reported as a failure without ending the test; the caller goes on with the point 0, 0.
    ADD_FAILURE() << "no point over " << ALogPosition;
    return {};
  }
  bool InDefaultState() { return dynamic_cast<TzaDiveDizuMouseDefaultState*>(Mouse().GetState()) != nullptr; }
};

// Puts a scripted loop in the place of the desktop's drag loop. A test selects, works out its
// target points, sets the script and then calls DragSelectionFrom(), which plays it. The text has
// "alpha" at 0, "beta" at 6 and "gamma" at 11.
class ContentDragTest : public TDragFixture {
protected:
  void SetUp() override {
    TDragFixture::SetUp();
    Loop = std::make_shared<TScriptedDragLoop>(*Control);
    SetDragLoop(Loop);
    SetText(u"alpha beta gamma");
  }
  // The loop is installed outside the fixture and was made for this control, so it is taken out
  // again at the end of each test.
  void TearDown() override { SetDragLoop(nullptr); }

  // Presses on the selection and moves past the drag distance: the loop runs meanwhile.
  void DragSelectionFrom(int32_t ALogPosition) {
    // The position has to lie inside the selection, as a press elsewhere does not start a content
    // drag.
    const QPoint from = PointOver(ALogPosition);
    QTest::mousePress(Control, Qt::LeftButton, Qt::NoModifier, from);
    // These 30 pixels serve to start the drag. Where the content goes is decided by the points in
    // the script, not by this movement.
    QTest::mouseMove(Control, from + QPoint(0, 30));
    // The scripted loop has already played its drop by now; the release brings Qt's own button
    // state back to normal.
    QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 30));
    ProcessEvents();
  }
  void Script(std::vector<TScriptedDragLoop::TStep> ASteps) { Loop->Steps = std::move(ASteps); }
  TdxString Text() const { return Control->InnerControl()->GetText(); }
  void SetDropAllowed(bool AValue) {
    Control->InnerControl()->GetOptions()->GetBehavior()->SetDrop(AValue ? TdxDocumentCapability::Enabled
                                                                           : TdxDocumentCapability::Disabled);
  }
  static std::shared_ptr<TdxDragAndDropDataObject> TextData(const std::u16string& AText) {
    auto data = std::make_shared<TdxDragAndDropDataObject>();
    data->Open();
    // The data is the bare UTF-16 code units without a terminator: "zeta " has 5 of them and gives
    // 10 bytes.
    data->SetData(u"UnicodeText", TdxBytes(reinterpret_cast<const uint8_t*>(AText.data()),
                                            reinterpret_cast<const uint8_t*>(AText.data() + AText.size())));
    data->Close();
    return data;
  }

  std::shared_ptr<TScriptedDragLoop> Loop;
};

TEST_F(ContentDragTest, MovedTextLandsAtTheDropPointAfterTheRemovedTextAsOneUndoStep) {
  Select(0, 6);
  // Taken before the drag, while the layout still shows the unchanged text; position 11 is the "g"
  // of "gamma".
  const QPoint target = PointOver(11);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Over, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(1);
  EXPECT_EQ(Loop->Runs, 1);
  // Removing the six characters of "alpha " moves the drop position from 11 to 5, right behind
  // "beta ".
  EXPECT_EQ(Text(), u"beta alpha gamma");
  EXPECT_EQ(Loop->Effects.back(), TdxDragDropEffects{E::Move});
  EXPECT_TRUE(InDefaultState());
  // A single undo has to bring back both the removal and the insertion.
  Model().History()->Undo();
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, WithCtrlTheTextIsCopied) {
  Select(0, 6);
  const QPoint target = PointOver(11);
  // Ctrl is still held when the button is let go; the drop step has to say so, or its state would
  // be that of a move.
  Script({{TKind::Enter, target, CtrlHeld}, {TKind::Over, target, CtrlHeld}, {TKind::Drop, target, {TShiftStateItem::Ctrl}}});
  DragSelectionFrom(1);
  // The source stays, so the target keeps its position 11 and the copy goes in right before
  // "gamma".
  EXPECT_EQ(Text(), u"alpha beta alpha gamma");
  EXPECT_EQ(Loop->Effects.front(), TdxDragDropEffects{E::Copy});
  Model().History()->Undo();
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, MovedTextLandsAtTheDropPointBeforeIt) {
  // Here the source, "beta " at 6 to 11, lies behind the target, so its removal does not shift the
  // drop position 0.
  Select(6, 11);
  const QPoint target = PointOver(0);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(7);
  EXPECT_EQ(Text(), u"beta alpha gamma");
}

// The drop repaints at once: the layout it paints with must be the changed text's, also
// where the drop splits no run (a paragraph's start or end).
struct TDropCase {
  // The source runs from Start to Start + Length, and Target is a position in the text as it is
  // before the drag.
  int32_t Start, Length, Target;
  bool Copy;
  std::u16string Expected;
};

// Runs the same drag for each case and then looks for the last character on screen, which ties the
// painted layout to the changed text.
class ContentDropLayoutTest : public ContentDragTest, public testing::WithParamInterface<TDropCase> {};

TEST_P(ContentDropLayoutTest, TheDroppedTextIsLaidOutAnewAndOneUndoTakesItBack) {
  const TDropCase& c = GetParam();
  Select(c.Start, c.Start + c.Length);
  const QPoint target = PointOver(c.Target);
  const TShiftState held = c.Copy ? CtrlHeld : LeftHeld;
  const TShiftState dropped = c.Copy ? TShiftState{TShiftStateItem::Ctrl} : TShiftState{};
  Script({{TKind::Enter, target, held}, {TKind::Over, target, held}, {TKind::Drop, target, dropped}});
  DragSelectionFrom(c.Start + 1);
  EXPECT_EQ(Text(), c.Expected);
  EXPECT_TRUE(InDefaultState());
  Control->WaitForPrimaryLayoutComplete();
  const auto last = static_cast<int32_t>(c.Expected.size() - 1);
  // PointOver() searches the layout itself, so a layout left from the old text fails here. Copying
  // "alpha " to the end makes 22 characters, and position 21 does not exist in the old layout.
  EXPECT_EQ(CharacterAt(PointOver(last)), last);
  Control->InnerControl()->Undo();
  ProcessEvents();
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

// Position 16 is the paragraph's end behind "gamma", and 0 its start. Moving "alpha " from 0 to 16
// leaves "beta gamma" with 10 characters, so the text goes in at 16 - 6 = 10.
INSTANTIATE_TEST_SUITE_P(LastWordAndParagraphEnd, ContentDropLayoutTest,
                         testing::Values(TDropCase{11, 5, 0, true, u"gammaalpha beta gamma"},
                                         TDropCase{11, 5, 0, false, u"gammaalpha beta "},
                                         TDropCase{0, 6, 16, false, u"beta gammaalpha "},
                                         TDropCase{0, 6, 16, true, u"alpha beta gammaalpha "}));

TEST_F(ContentDragTest, ADropOntoTheSelectionItselfChangesNothing) {
  Select(0, 6);
  // Position 3 lies inside the selected range 0 to 6.
  const QPoint target = PointOver(3);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Drop, target, {}}});
  // Compared with the value before the drag, not with false, since setting up the text may have
  // left steps in the history.
  const bool couldUndo = Model().History()->GetCanUndo();
  DragSelectionFrom(1);
  EXPECT_EQ(Text(), u"alpha beta gamma");
  EXPECT_EQ(Model().History()->GetCanUndo(), couldUndo);
}

TEST_F(ContentDragTest, EscRemovesTheDragCaretAndEndsTheDragAtOnce) {
  Select(0, 6);
  const QPoint target = PointOver(11);
  std::vector<bool> caretShown;
  // The caret must both exist and be visible to count as shown.
  Loop->AfterStep = [&] { caretShown.push_back(Control->GetDragCaret() && !Control->GetDragCaret()->Hidden()); };
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Escape, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(1);
  // One value means that the callback ran for the Enter step alone: the drag was over at the
  // Escape step, and the Drop step behind it was not played.
  EXPECT_EQ(caretShown, std::vector<bool>{true});
  EXPECT_EQ(Control->GetDragCaret(), nullptr);
  EXPECT_TRUE(InDefaultState());
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, TextDraggedInFromOutsideIsInsertedAndSelected) {
  const std::shared_ptr<TdxDragAndDropDataObject> data = TextData(u"zeta ");
  const QPoint client = PointOver(6);
  // The control's drop target methods take screen coordinates, unlike the script's steps, which
  // hold client points.
  const QPoint screen = Control->mapToGlobal(client);
  // Goes in as the effects the source allows and comes back as the one chosen, here a copy because
  // the text comes from outside.
  TdxDragDropEffects effect{E::Copy, E::Move};
  ASSERT_EQ(Control->DragEnter(data, LeftHeld, TdxPoint{screen.x(), screen.y()}, effect), S_OK);
  EXPECT_EQ(effect, TdxDragDropEffects{E::Copy});
  EXPECT_TRUE(dynamic_cast<TdxDragExternalContentMouseHandlerState*>(Mouse().GetState()));
  // DragEnter() has narrowed the value to its answer, so the allowed effects are set again for the
  // next call.
  effect = {E::Copy, E::Move};
  Control->Drop(data, {}, TdxPoint{screen.x(), screen.y()}, effect);
  EXPECT_EQ(Text(), u"alpha zeta beta gamma");
  // The five characters of "zeta " went in at 6 and are left selected.
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), 6);
  EXPECT_EQ(Model().GetSelection()->GetLength(), 5);
  EXPECT_TRUE(InDefaultState());
}

TEST_F(ContentDragTest, WithDropNotAllowedTheEffectIsNoneEverywhere) {
  SetDropAllowed(false);
  Select(0, 6);
  std::vector<TScriptedDragLoop::TStep> steps;
  // Positions 0 and 3 are inside the selection and 7, 11 and 15 outside it, so neither the source
  // nor other text may accept the drop.
  for (const int32_t position : {0, 3, 7, 11, 15}) steps.push_back({TKind::Over, PointOver(position), LeftHeld});
  steps.insert(steps.begin(), {TKind::Enter, steps.front().Client, LeftHeld});
  steps.push_back({TKind::Drop, steps.back().Client, {}});
  Script(steps);
  DragSelectionFrom(1);
  // One Enter, five Over and one Drop step give seven effects. The size is asserted first, because
  // the loop below would pass on an empty list.
  ASSERT_EQ(Loop->Effects.size(), steps.size());
  for (const TdxDragDropEffects& effect : Loop->Effects) EXPECT_EQ(effect, TdxDragDropEffects{E::None});
  EXPECT_EQ(Text(), u"alpha beta gamma");

  const std::shared_ptr<TdxDragAndDropDataObject> data = TextData(u"zeta ");
  const QPoint screen = Control->mapToGlobal(PointOver(6));
  TdxDragDropEffects effect{E::Copy, E::Move};
  Control->DragEnter(data, LeftHeld, TdxPoint{screen.x(), screen.y()}, effect);
  // Both an empty set and an explicit None refuse the data; what counts is that no drag state was
  // entered.
  EXPECT_TRUE(effect.Empty() || effect == TdxDragDropEffects{E::None});
  EXPECT_TRUE(InDefaultState());
}

// The paste would be refused at the target: the move must not delete the source.
TEST_F(ContentDragTest, AMoveOntoARangeTheUserMayNotEditChangesNothing) {
  // The permission covers 0 to 6, which is the source, so deleting there is allowed while
  // inserting at 11 is not. A move that deleted first would lose the text.
  TdxRangePermissionInfo everyone;
  everyone.SetGroup(u"Everyone");
  MainStory().ApplyDocumentPermission(0, 6, everyone);
  Model().EnforceDocumentProtection(u"");
  Select(0, 6);
  const QPoint target = PointOver(11);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(1);
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, APressOnTheSelectionReleasedInPlacePlacesTheCaret) {
  Select(0, 6);
  const QPoint at = PointOver(3);
  // Press and release at one point: without movement no loop is run, and the click collapses the
  // selection to a caret.
  QTest::mouseClick(Control, Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  EXPECT_EQ(Loop->Runs, 0);
  EXPECT_EQ(Model().GetSelection()->GetLength(), 0);
}

// ---- floating objects ----

class FloatingObjectDragTest : public TDragFixture {
protected:
  // Anchors a one inch object at the document's start, one inch from its reference point each way.
  // The changes are made within one update, and the layout has to be complete before a test asks
  // for Box().
  void SetUp() override {
    TDragFixture::SetUp();
    SetText(u"one two three four five six seven eight nine ten");
    Model().BeginUpdate();
    Anchor = MainStory().InsertFloatingObjectAnchor(0);
    Properties().SetActualSize(TdxSize{1440, 1440});
    Properties().SetTextWrapType(TdxFloatingObjectTextWrapType::None);
    Properties().SetOffsetX(1440);
    Properties().SetOffsetY(1440);
    Model().EndUpdate();
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
    // The anchor takes up one position in the text, so the range 0 to 1 selects the object.
    Select(0, 1);
  }
  TdxFloatingObjectProperties& Properties() { return Anchor->GetFloatingObjectProperties(); }
  // The object's box on a page, if it is there.
  TdxFloatingObjectBox* BoxOn(int32_t APageIndex) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    TdxPage& page = *view.DocumentLayout().Pages().GetItem(APageIndex);
    // A page keeps its floating objects in three lists, and the object may be in any of them. The
    // box is recognised by its anchor run, not by its bounds.
    for (TdxFloatingObjectBoxList* list : {&page.GetFloatingObjects(), &page.GetForegroundFloatingObjects(),
                                           &page.GetBackgroundFloatingObjects()})
      for (int32_t i = 0; i < list->GetCount(); ++i)
        if (list->GetItem(i)->GetFloatingObjectRun() == Anchor) return list->GetItem(i);
    return nullptr;
  }
  TdxFloatingObjectBox& Box() {
    // Covers the first page alone; after a drop on a later page BoxOn() has to be used.
    if (TdxFloatingObjectBox* box = BoxOn(0)) return *box;
    throw std::runtime_error("no box");
  }
  QPoint Centre() {
    const TdxRect bounds = Box().Bounds();
    return ClientAt(TdxPoint{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
  }
  // Leaves the button pressed, so that a test can look at the drag while it goes on; the test then
  // has to release it or press Esc.
  void PressAndMove(const QPoint& AFrom, const QPoint& ATo) {
    QTest::mousePress(Control, Qt::LeftButton, Qt::NoModifier, AFrom);
    // The first movement of 12 pixels starts the drag, and the second one then takes the object to
    // its target.
    QTest::mouseMove(Control, AFrom + QPoint(0, 12));
    QTest::mouseMove(Control, ATo);
  }
  int32_t TwipsOf(int32_t ALayoutUnits) { return Model().LayoutUnitConverter().LayoutUnitsToTwips(ALayoutUnits); }
  TdxDragFloatingObjectManuallyMouseHandlerState* DragState() {
    // Null while no object is being dragged, which the tests use to make sure that the drag has
    // begun.
    return dynamic_cast<TdxDragFloatingObjectManuallyMouseHandlerState*>(Mouse().GetState());
  }

  TdxFloatingObjectAnchorRun* Anchor = nullptr;
};

TEST_F(FloatingObjectDragTest, OverItsOwnParagraphOnlyTheOffsetsChangeByTheCornerMovementAsOneUndoStep) {
  // Copied by value, because the drop lays the page out again and the old box can't be relied on
  // after it.
  const TdxRect before = Box().Bounds();
  const int32_t offsetX = Properties().GetOffsetX();
  const int32_t offsetY = Properties().GetOffsetY();
  const QPoint from = Centre();
  PressAndMove(from, from + QPoint(40, 20));
  ASSERT_TRUE(DragState());
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 20));
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  EXPECT_TRUE(InDefaultState());
  const TdxRect after = Box().Bounds();
  // The 40 pixels become layout units, and rounding on the way may cost up to 2 of them.
  EXPECT_NEAR(after.Left - before.Left, Model().LayoutUnitConverter().PixelsToLayoutUnits(40, Model().ScreenDpiX()), 2);
  // The offset must follow the box exactly, so both are compared in twips without a tolerance.
  EXPECT_EQ(Properties().GetOffsetX() - offsetX, TwipsOf(after.Left - before.Left));
  EXPECT_EQ(Properties().GetOffsetY() - offsetY, TwipsOf(after.Top - before.Top));
  // The object stayed over its own paragraph, so the anchor run keeps its place and the object is
  // still selected.
  EXPECT_EQ(Anchor->GetRunIndex(), 0);
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), 0);
  EXPECT_EQ(Model().GetSelection()->GetLength(), 1);
  Model().History()->Undo();
  EXPECT_EQ(Properties().GetOffsetX(), offsetX);
  EXPECT_EQ(Properties().GetOffsetY(), offsetY);
}

TEST_F(FloatingObjectDragTest, ACentredObjectBecomesColumnRelativeWithoutAlignment) {
  Model().BeginUpdate();
  // With an alignment, the horizontal place comes from centring and not from an offset, so a drag
  // has to replace one by the other.
  Properties().SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Center);
  Model().EndUpdate();
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  const QPoint from = Centre();
  PressAndMove(from, from + QPoint(30, 0));
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 0));
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  EXPECT_EQ(Properties().GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::None);
  EXPECT_EQ(Properties().GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
  const TdxRect column = view.DocumentLayout().Pages().First()->Areas().First()->Columns().First()->Bounds();
  // The new offset counts from the column's left edge, so it is the distance between the box and
  // the column, turned into twips.
  EXPECT_NEAR(Properties().GetOffsetX(), TwipsOf(Box().Bounds().Left - column.Left), 2);
}

TEST_F(FloatingObjectDragTest, TheFeedbackIsSixtyPercentOpaqueWithoutOutlineBandsForEqualBounds) {
  const QPoint from = Centre();
  PressAndMove(from, from + QPoint(25, 25));
  ASSERT_TRUE(DragState());
  auto& strategy = dynamic_cast<TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy&>(DragState()->PlatformStrategy());
  ASSERT_TRUE(strategy.Painter());
  const TdxShadowedFloatingObjectPainter& painter = *strategy.Painter();
  EXPECT_FLOAT_EQ(painter.Alpha(), 0.6f);
  // The bands fill the space between the shape and its content. They can be expected to be empty
  // only if the two rectangles are equal, so that is asserted first.
  ASSERT_EQ(Box().Bounds(), Box().ContentBounds());
  EXPECT_TRUE(painter.CalculateOutlineBands(painter.Bounds(), painter.CalculateContentBounds()).empty());
  EXPECT_EQ(painter.Bounds().Width(), Box().Bounds().Width());
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(25, 25));
}

TEST_F(FloatingObjectDragTest, EscEndsTheDragAndChangesNothing) {
  const int32_t offsetX = Properties().GetOffsetX();
  const QPoint from = Centre();
  PressAndMove(from, from + QPoint(40, 20));
  ASSERT_TRUE(DragState());
  // Pressed while the mouse button is still down.
  QTest::keyClick(Control, Qt::Key_Escape);
  EXPECT_TRUE(InDefaultState());
  // The release comes after the drag has ended and must not be taken for its drop.
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 20));
  ProcessEvents();
  EXPECT_EQ(Properties().GetOffsetX(), offsetX);
}

TEST_F(FloatingObjectDragTest, InAReadOnlyControlNothingMoves) {
  Control->SetReadOnly(true);
  // Compared with its earlier value and not with false, because SetUp() has already changed the
  // document.
  const bool modified = Control->InnerControl()->GetModified();
  const int32_t offsetX = Properties().GetOffsetX();
  const QPoint from = Centre();
  PressAndMove(from, from + QPoint(40, 20));
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 20));
  ProcessEvents();
  EXPECT_EQ(Properties().GetOffsetX(), offsetX);
  EXPECT_EQ(Control->InnerControl()->GetModified(), modified);
}

TEST_F(FloatingObjectDragTest, DroppedOverALaterParagraphItIsAnchoredAtThatParagraphsStart) {
  SetText(u"first line\r\nsecond line\r\nthird line\r\nfourth line");
  Model().BeginUpdate();
  // SetText() has put new content in the place of what SetUp() made, so Anchor must point to the
  // new run before Properties() is used again.
  Anchor = MainStory().InsertFloatingObjectAnchor(0);
  Properties().SetActualSize(TdxSize{720, 720});
  Properties().SetTextWrapType(TdxFloatingObjectTextWrapType::None);
  Properties().SetOffsetX(2880);
  Model().EndUpdate();
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  Select(0, 1);
  TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
  TdxRowCollection& rows = view.DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows();
  ASSERT_GE(rows.GetCount(), 3);
  const TdxRect box = Box().Bounds();
  const TdxRect third = rows.GetItem(2)->Bounds();
  const QPoint from = Centre();
  // The corner goes just inside the third row.
  const QPoint shift = ClientAt(TdxPoint{box.Left, third.Top + 2}) - ClientAt(TdxPoint{box.Left, box.Top});
  // The object is held at its centre but placed by its corner, so the pointer moves by the
  // distance from the old corner to the new one, and one pixel more to be clear of the row's edge.
  PressAndMove(from, from + shift + QPoint(0, 1));
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + shift + QPoint(0, 1));
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  // Read after the drop, because taking the anchor out of the first paragraph moves the third one
  // from position 24 to 23.
  const int32_t thirdStart = TdxDocumentModelPosition::FromParagraphStart(&MainStory(), 2).LogPosition();
  EXPECT_EQ(TdxDocumentModelPosition::FromRunStart(&MainStory(), Anchor->GetRunIndex()).LogPosition(), thirdStart);
  EXPECT_EQ(Anchor->Paragraph()->GetIndex(), 2);
  EXPECT_EQ(Control->InnerControl()->GetText(), u"first line\r\nsecond line\r\nthird line\r\nfourth line");
  Model().History()->Undo();
  EXPECT_EQ(Anchor->Paragraph()->GetIndex(), 0);
}

// A wide object turned a quarter: its feedback is as tall as the object is wide, and it
// stays through repaints while the pointer rests.
TEST_F(FloatingObjectDragTest, TheFeedbackOfARotatedObjectIsTurnedAndLastsThroughRepaints) {
  Model().BeginUpdate();
  Properties().SetActualSize(TdxSize{1440, 480});
  Anchor->GetShape().SetFillColor(0xFFFF0000);
  Anchor->GetShape().SetRotation(Model().UnitConverter().DegreeToModelUnits(90));
  Model().EndUpdate();
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  // The picture without a drag, against which the pixels during the drag and after Esc are
  // compared.
  const QImage idle = Control->grab().toImage();
  const QPoint from = Centre();
  // 150 pixels to the side is far enough for the probed points to be clear of the object itself,
  // which is 32 pixels wide when turned.
  const QPoint to = from + QPoint(150, 0);
  PressAndMove(from, to);
  ASSERT_TRUE(DragState());
  auto& strategy = dynamic_cast<TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy&>(DragState()->PlatformStrategy());
  ASSERT_TRUE(strategy.Painter());
  EXPECT_FLOAT_EQ(DragState()->RotationAngle(), 90);
  ProcessEvents();
  // Forces another paint after the pending ones without moving the pointer, so feedback that was
  // drawn just once would be gone from the picture.
  Control->repaint();
  const QImage dragging = Control->grab().toImage();
  // Points 36 pixels from the centre tell the two shapes apart: turned, the feedback reaches 48
  // pixels up and down but 16 to the sides; unturned it would be the other way round.
  const auto changed = [&](const QPoint& AAt) { return dragging.pixel(AAt) != idle.pixel(AAt); };
  // 1440 × 480 twips are 96 × 32 pixels; turned, 32 wide and 96 tall.
  EXPECT_TRUE(changed(to + QPoint(0, 36)));
  EXPECT_TRUE(changed(to + QPoint(0, -36)));
  EXPECT_FALSE(changed(to + QPoint(36, 0)));
  EXPECT_FALSE(changed(to + QPoint(-36, 0)));
  QTest::keyClick(Control, Qt::Key_Escape);
  ProcessEvents();
  const QImage cancelled = Control->grab().toImage();
  EXPECT_EQ(cancelled.pixel(to + QPoint(0, 36)), idle.pixel(to + QPoint(0, 36)));
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, to);
}

// Small pages, so that two of them show in the window one above the other.
class FloatingObjectPagesDragTest : public FloatingObjectDragTest {
protected:
  void SetUp() override {
    // The base fixture creates the object and its anchor; here the same object is made smaller and
    // its pages are shrunk around it.
    FloatingObjectDragTest::SetUp();
    TdxSection& section = *Model().GetSections()->First();
    Model().BeginUpdate();
    section.Page().SetWidth(5760);
    section.Page().SetHeight(2880);
    // With margins of 360 on each side, a page of 5760 × 2880 leaves 5040 × 2160 for the text, so
    // the added lines run over onto further pages.
    for (auto setter : {&TdxSectionMargins::SetLeft, &TdxSectionMargins::SetRight, &TdxSectionMargins::SetTop,
                        &TdxSectionMargins::SetBottom})
      (section.Margins().*setter)(360);
    Properties().SetActualSize(TdxSize{720, 720});
    Properties().SetOffsetX(720);
    Properties().SetOffsetY(0);
    TdxString text;
    // Each carriage return starts a new paragraph, from "line a" to "line x", so rows on later
    // pages begin paragraphs of their own.
    for (int i = 0; i < 24; ++i) text += u"\rline " + TdxString(1, static_cast<char16_t>(u'a' + i));
    MainStory().InsertPlainText(MainStory().GetDocumentEndLogPosition(), text);
    Model().EndUpdate();
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
    Select(0, 1);
  }
  TzaDiveDizuView& View() { return *Control->InnerControl()->GetActiveView(); }
  TdxPage& PageAt(int32_t AIndex) { return *View().DocumentLayout().Pages().GetItem(AIndex); }
  TdxRowCollection& RowsOf(int32_t APageIndex) {
    return PageAt(APageIndex).Areas().First()->Columns().First()->GetRows();
  }
  // The object's box centre as the press point, and its offset to the corner.
  QPoint PressPoint() { return Centre(); }
};

TEST_F(FloatingObjectPagesDragTest, OverTheNextPageTheFeedbackKeepsThePointersOffsetToTheCorner) {
  // The drag goes to a point on the second page, which has to be on screen to have client pixels.
  ASSERT_GE(View().ViewInfo().PageViewInfos().GetCount(), 2);
  const TdxRect box = Box().Bounds();
  const QPoint from = PressPoint();
  const TdxRect row = RowsOf(1).GetItem(2)->Bounds();
  const TdxPoint over{row.Left + 600, (row.Top + row.Bottom) / 2};
  PressAndMove(from, ClientAt(over, 1));
  ASSERT_TRUE(DragState());
  EXPECT_EQ(DragState()->GetPageViewInfo(), View().ViewInfo().PageViewInfos().GetItem(1));
  const TdxPoint corner = DragState()->CurrentTopLeftCorner();
  const int32_t tolerance = Model().LayoutUnitConverter().PixelsToLayoutUnits(2, Model().ScreenDpiX());
  // The press was at the box's centre, so the corner has to stay half a width to the left of the
  // pointer. Two pixels are allowed because mouse positions are whole pixels.
  EXPECT_NEAR(corner.X - over.X, box.Left - (box.Left + box.Right) / 2, tolerance);
  EXPECT_NEAR(corner.Y - over.Y, box.Top - (box.Top + box.Bottom) / 2, tolerance);
  auto& strategy = dynamic_cast<TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy&>(DragState()->PlatformStrategy());
  ASSERT_TRUE(strategy.Painter());
  // The feedback takes the size of the box and the corner the drag has worked out, in the
  // coordinates of the page under the pointer.
  EXPECT_EQ(strategy.Painter()->Bounds(), TdxRect::CreateSize(corner.X, corner.Y, box.Width(), box.Height()));
  QTest::keyClick(Control, Qt::Key_Escape);
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, ClientAt(over, 1));
}

// The corner over a row of the later page: the object goes to the paragraph that begins
// there, and stays where it was dropped.
TEST_F(FloatingObjectPagesDragTest, DroppedOnALaterPageItIsAnchoredToTheParagraphStartingThere) {
  const TdxRect box = Box().Bounds();
  const QPoint from = PressPoint();
  const TdxRow& row = *RowsOf(1).GetItem(2);
  const int32_t rowStart = row.GetFirstPosition(MainStory()).LogPosition();
  const int32_t paragraph = MainStory().FindParagraphIndex(rowStart);
  // A row may also continue a paragraph; this makes sure that the chosen one begins it, or the
  // expected anchor would be wrong.
  ASSERT_EQ(TdxDocumentModelPosition::FromParagraphStart(&MainStory(), paragraph).LogPosition(), rowStart);
  const TdxPoint corner{box.Left + 300, row.Bounds().Top + 3};
  // The target is given for the corner, and the pointer is half a box further right and down
  // because the object is held at its centre.
  const QPoint to = ClientAt(TdxPoint{corner.X + box.Width() / 2, corner.Y + box.Height() / 2}, 1);
  const TdxString text = Control->InnerControl()->GetText();
  PressAndMove(from, to);
  QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, to);
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  // Moving the anchor shifts positions but adds no paragraph, so the index found before the drop
  // is still the right one.
  EXPECT_EQ(Anchor->Paragraph()->GetIndex(), paragraph);
  EXPECT_EQ(Control->InnerControl()->GetText(), text);
  // Looked up anew on the second page, where the object has a box after the drop.
  const TdxFloatingObjectBox* moved = BoxOn(1);
  ASSERT_NE(moved, nullptr);
  const int32_t tolerance = Model().LayoutUnitConverter().PixelsToLayoutUnits(2, Model().ScreenDpiX());
  EXPECT_NEAR(moved->Bounds().Left, corner.X, tolerance);
  EXPECT_NEAR(moved->Bounds().Top, corner.Y, tolerance);
  Control->InnerControl()->Undo();
  EXPECT_EQ(Anchor->Paragraph()->GetIndex(), 0);
}

TEST(ShadowedFloatingObjectPainter, ContentKeepsItsOffsetAndGrowsWithTheShapeWithFourBandsAround) {
  TdxDocumentModel model;
  TdxShadowedFloatingObjectPainter painter(model.LayoutUnitConverter());
  painter.SetInitialShapeBounds(TdxRect{0, 0, 100, 50});
  painter.SetInitialContentBounds(TdxRect{10, 5, 90, 45});
  painter.SetBounds(TdxRect{200, 100, 320, 150});
  const TdxRect content = painter.CalculateContentBounds();
  // The content keeps its distance of 10 and 5 from the shape's corner. The shape grows from 100
  // to 120 in width, so the content grows by the same 20, from 80 to 100; the height of 50 is
  // unchanged and so is the content's 40.
  EXPECT_EQ(content, (TdxRect{210, 105, 310, 145}));
  const std::vector<TdxRect> bands = painter.CalculateOutlineBands(painter.Bounds(), content);
  // In order left, top, right and bottom. The side bands take the full height from 100 to 150 and
  // the other two run between them from 210 to 310, so no corner is covered twice.
  const std::vector<TdxRect> expected{{200, 100, 210, 150}, {210, 100, 310, 105}, {310, 100, 320, 150}, {210, 145, 310, 150}};
  EXPECT_EQ(bands, expected);
}

}  // namespace
}  // namespace velmo::test
