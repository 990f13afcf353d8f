// Clicks and drags on the real inner control over a laid-out document: the default mouse
// state and the states that carry a selection on.
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Shell.h"
#include "tests/commands/EditingCommandTestSupport.h"
#include "tests/control/MouseTestSupport.h"
#include "tests/control/TestInnerControl.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

constexpr TdxMouseButton Left = TdxMouseButton::mbLeft;
const TShiftState NoKeys{};
// Moves report the held button in the shift state, while a press or release names its button in a
// separate argument. DragTo sends this value, so a move counts as part of a drag.
const TShiftState LeftHeld{TShiftStateItem::Left};

// The editing base supplies the control, view, model and selection, and the clock base supplies
// Timers. The fixture adds the step from a text position to window pixels, so a test names a
// character and the real controller gets the mouse event there.
class MouseGestures : public ::testing::Test, public TMouseTestClock, public TEditingCommandTestBase {
protected:
  // Keys has a default initialiser, so it exists before this body runs and the backend gets a real
  // object. Tests later change Keys->Keys in place, which the installed backend sees without being
  // set again.
  MouseGestures() : TEditingCommandTestBase(TCommandControl::Inner) { SetKeyboardStateBackend(Keys); }
  // The backend is set through a free function and outlives the fixture, so it is taken out here.
  // Otherwise the keys of one test would stay held in the next.
  ~MouseGestures() override { SetKeyboardStateBackend(nullptr); }

  TzaDiveDizuMouseController& Mouse() {
    // A cast to a reference throws std::bad_cast when the controller has another type, so the test
    // fails here instead of going on with a null pointer.
    return dynamic_cast<TzaDiveDizuMouseController&>(*Control.GetInnerControl()->GetMouseController());
  }
  void SetParagraphs(const std::vector<std::u16string>& ATexts) {
    // The text alone gives nothing to click on. The lookups below read rows and boxes from the
    // layout, so it must be formatted and shown before a point is asked for.
    FillWithParagraphs(Story(), ATexts);
    FormatAndShow();
  }
  // Covers the first column of the first page. The path is walked on each call because a new
  // layout replaces these objects, so a row or box should not be kept across FormatAndShow.
  TdxRowCollection& Rows() { return View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows(); }
  // The box of the first page holding the position.
  TdxBox& BoxAt(int32_t ALogPosition) {
    // A linear scan in reading order. Both ends of a box are inclusive: in "alpha beta gamma
    // delta" position 7 gives the box of "beta", since 6 <= 7 <= 9.
    for (int32_t r = 0; r < Rows().GetCount(); ++r)
      for (int32_t b = 0; b < Rows().GetItem(r)->Boxes().GetCount(); ++b) {
        TdxBox& box = *Rows().GetItem(r)->Boxes().GetItem(b);
        if (box.GetFirstPosition(Story()).LogPosition() <= ALogPosition &&
            ALogPosition <= box.GetLastPosition(Story()).LogPosition())
          return box;
      }
    // A position outside the first page's first column ends here. The exception fails the test at
    // the lookup rather than at a click on a wrong point.
    throw std::runtime_error("no box");
  }
  // Finds the row by the address of the box, so the box must come from the current layout. One
  // from an earlier layout matches nothing and ends in the exception.
  TdxRow& RowOf(const TdxBox& ABox) {
    for (int32_t r = 0; r < Rows().GetCount(); ++r)
      for (int32_t b = 0; b < Rows().GetItem(r)->Boxes().GetCount(); ++b)
        if (Rows().GetItem(r)->Boxes().GetItem(b) == &ABox) return *Rows().GetItem(r);
    throw std::runtime_error("no row");
  }
  // Window pixels of a logical point of the first page.
  TdxPoint ClientAt(const TdxPoint& ALogicalPoint) {
    // The page's view info turns the page point into a view point, then the view's own offset is
    // added, and last comes the change to pixels. The offset is in layout units, so it has to be
    // added before that change.
    const TdxPoint physical = View->CreatePhysicalPoint(*View->ViewInfo().PageViewInfos().First(), ALogicalPoint);
    const TdxRect bounds = Control.GetViewBounds();
    return Model().LayoutUnitConverter().LayoutUnitsToPixels(TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top},
                                                             Model().ScreenDpiX(), Model().ScreenDpiY());
  }
  // Just inside the first character of the box holding the position.
  TdxPoint StartOfBoxAt(int32_t ALogPosition) {
    // Six layout units in from the left edge is inside the first character yet close to its start,
    // so the caret lands before it and not after. The height comes from the row, which puts the
    // point in the line's middle.
    TdxBox& box = BoxAt(ALogPosition);
    const TdxRect row = RowOf(box).Bounds();
    return ClientAt(TdxPoint{box.Bounds().Left + 6, (row.Top + row.Bottom) / 2});
  }
  TdxPoint MiddleOfBoxAt(int32_t ALogPosition) {
    // For tests that need a point somewhere in a word and do not care which character it hits.
    TdxBox& box = BoxAt(ALogPosition);
    const TdxRect row = RowOf(box).Bounds();
    return ClientAt(TdxPoint{(box.Bounds().Left + box.Bounds().Right) / 2, (row.Top + row.Bottom) / 2});
  }
  // AShift goes into the event and leaves the polled keyboard state alone. A test that holds a key
  // sets Keys->Keys as well, so both sources agree.
  void Press(const TdxPoint& APoint, TShiftState AShift = NoKeys) { Mouse().MouseDown(Left, AShift, APoint.X, APoint.Y); }
  void Release(const TdxPoint& APoint) { Mouse().MouseUp(Left, NoKeys, APoint.X, APoint.Y); }
  // No time passes on the test clock here. Clicks at one point in a row therefore count as a
  // double or triple click unless Pause comes between them.
  void Click(const TdxPoint& APoint, TShiftState AShift = NoKeys) {
    Press(APoint, AShift);
    Release(APoint);
  }
  void DragTo(const TdxPoint& APoint) { Mouse().MouseMove(LeftHeld, APoint.X, APoint.Y); }
  // A pause longer than the double-click time.
  void Pause() { Timers->Advance(2000); }
  // Start is the anchor and End the side that moves, so their order matters: a drag from 6 back to
  // 0 is expected as (6, 0), not (0, 6).
  void ExpectSelection(int32_t AStart, int32_t AEnd) {
    EXPECT_EQ(Selection().GetStart(), AStart);
    EXPECT_EQ(Selection().GetEnd(), AEnd);
  }

  // "before words", a 2 x 2 table of "cell text" paragraphs, "after words".
  void SetTableDocument() {
    // The empty middle paragraph is where the table goes. Afterwards paragraphs 1 and 2 are the
    // cells of the first row, and 3 and 4 those of the second.
    SetParagraphs({u"before words", u"", u"after words"});
    InModelUpdate(Model(), [&] {
      Story().InsertTable(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), 2, 2,
                          TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
      // Filled from the last cell to the first, so that an insertion does not move the cells still
      // to be filled. "before words" and its mark take 0..12 and a filled cell takes ten
      // positions, so the cells start at 13, 23, 33 and 43.
      for (int32_t cell = 4; cell >= 1; --cell)
        Story().InsertText(Story().GetParagraphs()->GetItem(cell)->GetLogPosition(), u"cell text");
    });
    FormatAndShow();
  }
  // Inside the word "text" of the table's cell paragraph.
  TdxPoint InCell(int32_t AParagraph) { return MiddleOfBoxAt(Story().GetParagraphs()->GetItem(AParagraph)->GetLogPosition() + 6); }
  // Read from the model at each call, so it stays right after text has been inserted in front.
  int32_t ParagraphStart(int32_t AParagraph) { return Story().GetParagraphs()->GetItem(AParagraph)->GetLogPosition(); }
  // The cast also accepts classes derived from TState, so naming a base class asks for a whole
  // family of states.
  template <class TState>
  bool StateIs() { return dynamic_cast<TState*>(Mouse().GetState()) != nullptr; }

  std::shared_ptr<THeldKeys> Keys = std::make_shared<THeldKeys>();
};

// "alpha beta gamma delta": alpha 0..4, beta 6..9, gamma 11..15, delta 17..21.
const std::u16string Words = u"alpha beta gamma delta";

// "see the site" with "the" a link showing its result (a click on a field's code is no
// link click), followed into a recording shell.
class HyperlinkClicks : public MouseGestures {
protected:
  HyperlinkClicks() {
    // Followed links go to the recording shell, so the tests can read the addresses and no browser
    // is opened.
    SetShellOpener(Shell);
    SetParagraphs({u"see the site"});
    TdxHyperlinkInfo info;
    info.SetNavigateUri(u"https://example.com/");
    // The link covers "the", positions 4 to 6. Making it a field adds code to the story, so later
    // positions shift and the tests ask LinkStart instead of using 4.
    Story().CreateHyperlink(4, 3, info);
    Link = Story().Fields().GetItem(0);
    // The base helper laid out the plain text, so the new field needs a second layout before it
    // can be clicked.
    FormatAndShow();
  }
  // The opener is set globally like the keyboard backend and is taken out again for the tests that
  // follow.
  ~HyperlinkClicks() override { SetShellOpener(nullptr); }
  TdxInnerDiveDizuControl& Inner() { return dynamic_cast<TdxInnerDiveDizuControl&>(*Control.GetInnerControl()); }
  // The field's result is given as a run index. This turns the start of that run into the text
  // position that BoxAt expects.
  int32_t LinkStart() { return TdxDocumentModelPosition::FromRunStart(&Story(), Link->Result().Start()).LogPosition(); }

  std::shared_ptr<TdxRecordingShellOpener> Shell = std::make_shared<TdxRecordingShellOpener>();
  TdxField* Link = nullptr;
};

// A print layout page of the inner control's own view with a header "Top of page", the body
// "body words" and a footer "Foot words".
class HeaderFooterClicks : public ::testing::Test, public TMouseTestClock, public TInnerControlRig<> {
protected:
  HeaderFooterClicks() {
    SetKeyboardStateBackend(Keys);
    // Initialisation is ended before the model is used. The stories and the body text then go in
    // before Show makes the first layout that is read.
    Inner->EndInitialize();
    Header = &AddStory(Section().Headers(), u"Top of page");
    Footer = &AddStory(Section().Footers(), u"Foot words");
    InModelUpdate(Model(), [&] { Model().GetPieceTable()->InsertText(0, u"body words"); });
    Show();
  }
  ~HeaderFooterClicks() override { SetKeyboardStateBackend(nullptr); }
  TdxDocumentModel& Model() { return *Inner->GetDocumentModel(); }
  TdxSection& Section() { return *Model().GetSections()->GetItem(0); }
  TzaDiveDizuView& View() { return *Inner->GetActiveView(); }
  TdxPage& Page() { return *View().DocumentLayout().Pages().First(); }
  TdxPieceTable* Active() { return Model().GetActivePieceTable(); }
  // Creates the header or footer and its text in one model update. The pointer is carried out of
  // the lambda and stays the identity that the tests compare with Active.
  TdxPieceTable& AddStory(TdxSectionHeadersFootersBase& AList, const std::u16string& AText) {
    TdxPieceTable* story = nullptr;
    InModelUpdate(Model(), [&] {
      AList.Add(TzaDiveDizuHeaderFooterType::Odd);
      story = static_cast<TdxPieceTable*>(AList.GetObjectCore(TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
      story->InsertText(0, AText);
    });
    return *story;
  }
  void Show() {
    // Waits for the layout to be complete before the pages are read. The resize then gives the
    // view an area of 10000 by 10000 to arrange them in.
    Inner->GetFormatter()->WaitForPrimaryLayoutComplete();
    View().PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  }
  // Window pixels of the middle of a page area's first row.
  TdxPoint InArea(const TdxPageArea& AArea) {
    // Works for the header, the footer and the body alike, since each is a page area with columns
    // and rows. The middle of the row lies some way into its text.
    const TdxRect row = AArea.Columns().First()->GetRows().First()->Bounds();
    const TdxPoint physical = View().CreatePhysicalPoint(*View().ViewInfo().PageViewInfos().First(),
                                                         TdxPoint{(row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2});
    const TdxRect bounds = Host.GetViewBounds();
    return Model().LayoutUnitConverter().LayoutUnitsToPixels(TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top},
                                                             Model().ScreenDpiX(), Model().ScreenDpiY());
  }
  TdxPoint InBody() { return InArea(*Page().Areas().First()); }
  void Click(const TdxPoint& APoint) {
    auto& mouse = dynamic_cast<TzaDiveDizuMouseController&>(*Inner->GetMouseController());
    mouse.MouseDown(TdxMouseButton::mbLeft, NoKeys, APoint.X, APoint.Y);
    mouse.MouseUp(TdxMouseButton::mbLeft, NoKeys, APoint.X, APoint.Y);
  }
  void DoubleClick(const TdxPoint& APoint) {
    // The time passes first, so that the pair cannot join an earlier click and become a triple
    // click. Show follows because entering or leaving a story changes the layout that the next
    // point is taken from.
    Timers->Advance(2000);
    Click(APoint);
    Click(APoint);
    Show();
  }

  std::shared_ptr<THeldKeys> Keys = std::make_shared<THeldKeys>();
  TdxPieceTable* Header = nullptr;
  TdxPieceTable* Footer = nullptr;
};

}  // namespace

TEST_F(MouseGestures, AClickPutsTheCaretBeforeTheClickedCharacter) {
  SetParagraphs({Words});
  for (const int32_t position : {0, 6, 11, 17}) {
    // Keeps the four clicks apart, so that each is judged as a single click.
    Pause();
    Click(StartOfBoxAt(position));
    ExpectSelection(position, position);
    // The caret position belongs to the view and the selection to the model, so both are checked
    // for the same place.
    EXPECT_EQ(View->CaretPosition().GetLogPosition(), position) << position;
    EXPECT_NE(dynamic_cast<TzaDiveDizuMouseDefaultState*>(Mouse().GetState()), nullptr);
  }
}

TEST_F(MouseGestures, AShiftClickExtendsTheSelectionToThePoint) {
  SetParagraphs({Words});
  Click(StartOfBoxAt(6));
  Pause();
  // Shift is held in the polled state and also sent with the events below.
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  Click(StartOfBoxAt(17), Keys->Keys);
  ExpectSelection(6, 17);
  Pause();
  // The anchor stays at 6 although the last click ended at 17. The new selection runs backwards
  // from it to 0 and does not start from the former end.
  Click(StartOfBoxAt(0), Keys->Keys);
  ExpectSelection(6, 0);
}

TEST_F(MouseGestures, ADoubleClickSelectsTheWordAndATripleClickTheParagraph) {
  SetParagraphs({u"first one", u"second words here", u"third one"});  // 0..9, 10..27, 28..37
  // Position 18 lies in "words", which takes 17..21 with its space at 22, so the word selection
  // ends at 23. The third click comes without a pause and takes the paragraph 10..27 with its
  // mark, hence the end 28.
  const TdxPoint words = MiddleOfBoxAt(18);
  Click(words);
  Click(words);
  ExpectSelection(17, 23);  // "words " with its trailing space
  Click(words);
  ExpectSelection(10, 28);
}

TEST_F(MouseGestures, ADragAfterAPressExtendsByCharactersFromThePressPoint) {
  SetParagraphs({Words});
  Press(StartOfBoxAt(6));
  // The press alone does not yet decide between a click and a drag. This state waits for the
  // pointer to move far enough.
  EXPECT_NE(dynamic_cast<TdxBeginMouseDragHelperState*>(Mouse().GetState()), nullptr);
  DragTo(StartOfBoxAt(17));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByCharactersMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 17);
  // Crossing the press point turns the selection round: the start stays 6 and the end becomes 0.
  DragTo(StartOfBoxAt(0));
  ExpectSelection(6, 0);
  Release(StartOfBoxAt(0));
  EXPECT_NE(dynamic_cast<TzaDiveDizuMouseDefaultState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 0);
}

TEST_F(MouseGestures, APressThatDoesNotMovePastTheDragDistanceIsAClick) {
  SetParagraphs({Words});
  Press(StartOfBoxAt(6));
  const TdxPoint nudge = StartOfBoxAt(6);
  // One pixel is less than the drag distance, so the waiting state stays and the release finishes
  // an ordinary click at 6.
  DragTo(TdxPoint{nudge.X + 1, nudge.Y});
  EXPECT_NE(dynamic_cast<TdxBeginMouseDragHelperState*>(Mouse().GetState()), nullptr);
  Release(nudge);
  ExpectSelection(6, 6);
}

TEST_F(MouseGestures, ADragAfterADoubleClickExtendsByWholeWords) {
  SetParagraphs({Words});
  const TdxPoint beta = MiddleOfBoxAt(7);
  Click(beta);
  // A click and a press without a pause make a double click whose button is still down, which is
  // how a drag by words begins. It has selected "beta " at 6..10.
  Press(beta);
  ExpectSelection(6, 11);
  DragTo(MiddleOfBoxAt(13));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByWordsMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 17);
  DragTo(MiddleOfBoxAt(2));
  // Going left of the first word moves the anchor from its start at 6 to its end at 11. "beta "
  // thus stays selected while the end goes to the start of "alpha".
  ExpectSelection(11, 0);
}

TEST_F(MouseGestures, APressLeftOfALineSelectsTheLineAndADragGoesOnByLines) {
  std::u16string text;
  // 300 characters, enough to wrap into the three rows asserted below. A line selection needs rows
  // that are not paragraphs of their own.
  for (int32_t i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  ASSERT_GE(Rows().GetCount(), 3);
  TdxRow& second = *Rows().GetItem(1);
  TdxRow& third = *Rows().GetItem(2);
  const auto leftOf = [&](TdxRow& ARow) {
    // 100 layout units left of the row is in the margin, where a press takes the line and not a
    // character.
    return ClientAt(TdxPoint{ARow.Bounds().Left - 100, (ARow.Bounds().Top + ARow.Bounds().Bottom) / 2});
  };
  const int32_t secondStart = second.GetFirstPosition(Story()).LogPosition();
  Press(leftOf(second));
  // The last position of a row is inclusive and the end of a selection exclusive, hence the added
  // one.
  ExpectSelection(secondStart, second.GetLastPosition(Story()).LogPosition() + 1);
  DragTo(leftOf(third));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByLinesMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(secondStart, third.GetLastPosition(Story()).LogPosition() + 1);
  EXPECT_EQ(Control.GetCursor(), TdxCursor::Of(TzaDiveDizuCursors::SelectRow()));
}

TEST_F(MouseGestures, APressOnTheSelectionReleasedWithoutMovingPlacesTheCaret) {
  SetParagraphs({Words});
  Select(6, 16);
  Press(StartOfBoxAt(11));
  // A press inside the selection may be the start of dragging its content, so the selection must
  // stay until the release. Without movement it then collapses to the clicked position.
  EXPECT_NE(dynamic_cast<TdxBeginContentDragHelperState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 16);
  Release(StartOfBoxAt(11));
  ExpectSelection(11, 11);
}

TEST_F(MouseGestures, ARightClickKeepsASelectionItHitsAndMovesTheCaretOutsideIt) {
  SetParagraphs({Words});
  Select(6, 16);
  const auto popupAt = [&](const TdxPoint& APoint) {
    return Mouse().DoContextPopup(TdxMouseEventArgs(TdxMouseButtons{TdxMouseButton::mbRight}, NoKeys, APoint));
  };
  // 11 lies inside the selected 6..15, so the menu applies to the selection. 17 lies outside, so
  // the caret goes there first. The call returns true both times.
  EXPECT_TRUE(popupAt(StartOfBoxAt(11)));
  ExpectSelection(6, 16);
  EXPECT_TRUE(popupAt(StartOfBoxAt(17)));
  ExpectSelection(17, 17);
}

TEST_F(MouseGestures, DraggingFromTextIntoATableSelectsRowsAndBackOutCharactersFromTheSameAnchor) {
  SetTableDocument();
  const int32_t after = ParagraphStart(Story().GetParagraphs()->GetCount() - 1);
  Press(StartOfBoxAt(7));
  DragTo(InCell(1));
  // The same point is sent again so that the state the first move left behind also handles a move
  // before the checks.
  DragTo(InCell(1));
  EXPECT_TRUE(StateIs<TdxContinueSelectionByTableRowsAfterCharactersMouseHandlerState>());
  EXPECT_EQ(Selection().GetStart(), 7);
  // The pointer is over the first cell, but rows are selected whole, so the end must reach at
  // least the end of the row's last cell, paragraph 2. The start is still the pressed character.
  EXPECT_GE(Selection().GetEnd(), Story().GetParagraphs()->GetItem(2)->GetEndLogPosition());
  DragTo(StartOfBoxAt(after + 6));
  DragTo(StartOfBoxAt(after + 6));
  EXPECT_TRUE(StateIs<TdxContinueSelectionByCharactersMouseHandlerState>());
  ExpectSelection(7, after + 6);
}

TEST_F(MouseGestures, DraggingFromCellToCellSelectsCellsAndBackInTheStartCellCharacters) {
  SetTableDocument();
  // Offset 5 is the start of "text" in the first cell. Cell 4 is the opposite corner, so the
  // rectangle takes in both rows.
  Press(StartOfBoxAt(ParagraphStart(1) + 5));
  DragTo(InCell(4));
  EXPECT_TRUE(StateIs<TdxContinueSelectionByTableCellsMouseHandlerState>());
  DragTo(InCell(4));
  EXPECT_EQ(Selection().GetItemCount(), 2);  // one interval per row of the rectangle
  // Back in the start cell the two intervals must shrink to one. The anchor is still offset 5, so
  // the selection runs backwards from 18 to 13.
  DragTo(StartOfBoxAt(ParagraphStart(1)));
  EXPECT_TRUE(StateIs<TdxContinueSelectionByCharactersMouseHandlerState>());
  EXPECT_EQ(Selection().GetItemCount(), 1);
  ExpectSelection(ParagraphStart(1) + 5, ParagraphStart(1));
}

TEST_F(MouseGestures, AWordSelectionDraggedIntoATableSelectsRowsUnderTheIBeam) {
  SetTableDocument();
  const TdxPoint before = MiddleOfBoxAt(2);
  Click(before);
  Press(before);
  DragTo(InCell(1));
  EXPECT_TRUE(StateIs<TdxContinueSelectionByTableRowsAfterWordsMouseHandlerState>());
  DragTo(InCell(1));
  EXPECT_EQ(Control.GetCursor(), TdxCursor::Of(TzaDiveDizuCursors::IBeam()));
  // The start is that of the double-clicked word, not of the character under the press.
  EXPECT_EQ(Selection().GetStart(), 0);
  EXPECT_GE(Selection().GetEnd(), Story().GetParagraphs()->GetItem(2)->GetEndLogPosition());
}

// Held just inside the bottom of the view, a drag scrolls the view on each tick and the
// selection follows the pointer into the text scrolled in.
TEST_F(MouseGestures, ADragHeldAtTheBottomEdgeScrollsAndTheSelectionFollows) {
  // Far more text than the small view below can show, so there is always more to scroll in during
  // the three ticks.
  SetParagraphs(std::vector<std::u16string>(300, u"Paragraph"));
  // The control and the view get the same bounds, since points are computed with the control's
  // bounds and the scrolling works on the view's.
  Control.ViewBounds = TdxRect::CreateSize(0, 0, 3000, 1000);
  View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 1000));
  const TdxPageViewInfoGenerator& generator = View->PageViewInfoGenerator();
  Press(StartOfBoxAt(0));
  const TdxPoint nearBottom =
      Model().LayoutUnitConverter().LayoutUnitsToPixels(TdxPoint{600, 1000 - 10}, Model().ScreenDpiX(), Model().ScreenDpiY());
  // This move takes the drag past its distance at a higher point, and the next one brings the
  // pointer to the edge, 10 layout units above the bottom.
  DragTo(TdxPoint{nearBottom.X, nearBottom.Y - 40});
  DragTo(nearBottom);
  ASSERT_TRUE(StateIs<TdxContinueSelectionByCharactersMouseHandlerState>());
  int64_t top = generator.GetTopInvisibleHeight();
  int32_t end = Selection().GetEnd();
  for (int tick = 0; tick < 3; ++tick) {
    // No mouse event is sent in the loop, so the change comes from the timer. Both marks are
    // renewed on each turn, which demands further progress on every tick and not just once.
    Timers->Advance(100);
    EXPECT_GT(generator.GetTopInvisibleHeight(), top) << tick;
    EXPECT_GT(Selection().GetEnd(), end) << tick;
    top = generator.GetTopInvisibleHeight();
    end = Selection().GetEnd();
  }
  EXPECT_EQ(Selection().GetStart(), 0);
}

// The band of a cell left of its text: a click takes the cell, a double click its row.
TEST_F(MouseGestures, AClickInACellsLeftBandSelectsTheCellAndADoubleClickTheRow) {
  SetTableDocument();
  TdxBox& text = BoxAt(ParagraphStart(3));
  const TdxRect row = RowOf(text).Bounds();
  // Ten layout units left of the text is still in the cell, between its border and its first
  // letter.
  const TdxPoint band = ClientAt(TdxPoint{text.Bounds().Left - 10, (row.Top + row.Bottom) / 2});
  Click(band);
  EXPECT_EQ(Selection().GetNormalizedStart(), ParagraphStart(3));
  // The cell's text is at offsets 0 to 8, so the end must pass the last letter without going
  // beyond the start of the next cell.
  EXPECT_GT(Selection().GetNormalizedEnd(), ParagraphStart(3) + 8);
  EXPECT_LE(Selection().GetNormalizedEnd(), ParagraphStart(4));
  Click(band);
  EXPECT_EQ(Selection().GetNormalizedStart(), ParagraphStart(3));
  EXPECT_GE(Selection().GetNormalizedEnd(), Story().GetParagraphs()->GetItem(4)->GetEndLogPosition());
}

TEST_F(MouseGestures, ATripleClickLeftOfALineSelectsTheWholeDocument) {
  SetParagraphs({u"first one", u"second one"});
  TdxRow& row = *Rows().GetItem(1);
  const TdxPoint left = ClientAt(TdxPoint{row.Bounds().Left - 100, (row.Bounds().Top + row.Bounds().Bottom) / 2});
  for (int i = 0; i < 3; ++i) Click(left);
  ExpectSelection(0, Story().GetDocumentEndLogPosition() + 1);
}

TEST_F(MouseGestures, ALayoutRebuiltMidDragRetakesTheAnchorAtItsViewPoint) {
  SetTableDocument();
  Press(StartOfBoxAt(7));
  DragTo(StartOfBoxAt(ParagraphStart(5) + 6));
  // Asked for by the base class that keeps the anchor. The pointer is read once more after the new
  // layout and no longer after the following drags, which change the state.
  auto* characters = dynamic_cast<TdxContinueSelectionByRangesMouseHandlerState*>(Mouse().GetState());
  ASSERT_NE(characters, nullptr);
  InModelUpdate(Model(), [&] {
    // Throws the layout away without touching the text, so position 7 is still the same character
    // while its box is a new object.
    Story().ApplyChangesCore({TdxDocumentModelChangeAction::ResetAllPrimaryLayout}, 0, 0);
  });
  FormatAndShow();
  // The anchor character, found again in the new layout.
  EXPECT_EQ(characters->GetInitialBox()->GetFirstPosition(Story()).LogPosition(), 7);
  DragTo(InCell(1));
  DragTo(InCell(1));
  EXPECT_TRUE(StateIs<TdxContinueSelectionByTableRowsAfterCharactersMouseHandlerState>());
  EXPECT_EQ(Selection().GetStart(), 7);
}

// Ctrl+wheel in the middle of a drag zooms; the drag goes on from the same anchor under
// the new scale.
TEST_F(MouseGestures, AZoomMidDragKeepsTheAnchorOfTheSelection) {
  SetParagraphs({Words});
  Press(StartOfBoxAt(6));
  DragTo(StartOfBoxAt(17));
  ExpectSelection(6, 17);
  const float before = View->ZoomFactor();
  Keys->Keys = TShiftState{TShiftStateItem::Ctrl};
  // The event carries only the left button, so Ctrl reaches the controller through the polled
  // keyboard state. One notch of 120 is expected to add 0.1 to the zoom.
  Mouse().MouseWheel(LeftHeld, 120, StartOfBoxAt(17));
  // Ctrl is let go before the drag goes on, so that it has no part in the moves below.
  Keys->Keys = NoKeys;
  ASSERT_NEAR(View->ZoomFactor(), before + 0.1f, 1e-4f);
  FormatAndShow();
  // The points are worked out again after the zoom. Going to 0 and then to 17 tests the anchor
  // from both sides.
  DragTo(StartOfBoxAt(11));
  DragTo(StartOfBoxAt(0));
  ExpectSelection(6, 0);
  DragTo(StartOfBoxAt(17));
  ExpectSelection(6, 17);
}

// Protection lays the pages out again: the drawn selection is taken from the new pages,
// never from the freed ones.
TEST_F(MouseGestures, AfterProtectionIsEnforcedTheSelectionIsDrawnFromTheNewPages) {
  SetParagraphs({Words});
  Select(6, 16);
  FormatAndShow();
  TdxSelectionLayout& layout = View->SelectionLayout();
  layout.Update();
  // Held, so that no new item can take an old one's address.
  const std::unique_ptr<TdxSelectionLayoutItemList> before = layout.GetPageSelection(View->DocumentLayout().Pages().First());
  ASSERT_NE(before, nullptr);
  Model().EnforceDocumentProtection(u"");
  FormatAndShow();
  layout.Update();
  TdxPage* page = View->DocumentLayout().Pages().First();
  const std::unique_ptr<TdxSelectionLayoutItemList> after = layout.GetPageSelection(page);
  ASSERT_NE(after, nullptr);
  // The old list is still alive, so equal addresses would mean that the old item was handed out
  // again.
  EXPECT_NE(after->First(), before->First());
  const auto* row = dynamic_cast<TdxRowSelectionLayoutBase*>(after->First());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Page(), page);
  ExpectSelection(6, 16);
}

// A drag that goes on over the pages protection laid out again finds its anchor in them.
TEST_F(MouseGestures, ADragOnAfterProtectionIsEnforcedRetakesTheAnchorInTheNewPages) {
  SetParagraphs({Words});
  Press(StartOfBoxAt(6));
  DragTo(StartOfBoxAt(17));
  auto* characters = dynamic_cast<TdxContinueSelectionByRangesMouseHandlerState*>(Mouse().GetState());
  ASSERT_NE(characters, nullptr);
  // Kept for comparing addresses and not read through after protection has replaced the pages.
  TdxPage* before = View->DocumentLayout().Pages().First();
  Model().EnforceDocumentProtection(u"");
  FormatAndShow();
  ASSERT_NE(View->DocumentLayout().Pages().First(), before);
  EXPECT_EQ(characters->GetInitialHitTestResult().Page(), View->DocumentLayout().Pages().First());
  EXPECT_EQ(characters->GetInitialHitTestResult().Row(), &RowOf(BoxAt(6)));
  DragTo(StartOfBoxAt(0));
  ExpectSelection(6, 0);
}

// The link's modifier option against the keys held at the click: exactly those keys follow it.
TEST_F(HyperlinkClicks, AClickFollowsTheLinkExactlyWhenTheOptionsModifierKeysAreHeld) {
  using K = TShiftStateItem;
  struct TCase {
    TShortCut ModifierKeys;
    TShiftState Held;
    bool Follows;
  };
  // A code matches just its own key: 17 and 0x4000 go with Ctrl, 16 with Shift, 18 with Alt, and 0
  // with no key at all. The last case shows that an extra key also stops the link.
  const TCase cases[] = {
      {17, TShiftState{K::Ctrl}, true},     {17, NoKeys, false},
      {0x4000, TShiftState{K::Ctrl}, true}, {16, TShiftState{K::Shift}, true},
      {16, TShiftState{K::Ctrl}, false},    {18, TShiftState{K::Alt}, true},
      {0, NoKeys, true},                    {0, TShiftState{K::Ctrl}, false},
  };
  for (const TCase& test : cases) {
    // Each case starts afresh: no recorded address, no held key, and a plain click at 0 that puts
    // the caret outside the link. The pauses keep that click and the next one from pairing.
    Shell->Addresses.clear();
    Inner().GetOptions()->GetHyperlinks()->SetModifierKeys(test.ModifierKeys);
    Keys->Keys = NoKeys;
    Pause();
    Click(StartOfBoxAt(0));
    Pause();
    Keys->Keys = test.Held;
    Click(MiddleOfBoxAt(LinkStart() + 1), Keys->Keys);
    EXPECT_EQ(Shell->Addresses.size(), test.Follows ? 1u : 0u) << "case " << (&test - cases);
  }
}

TEST_F(HyperlinkClicks, WithTheShiftModifierAShiftClickFollowsTheLinkInsteadOfExtending) {
  Inner().GetOptions()->GetHyperlinks()->SetModifierKeys(16);
  Click(StartOfBoxAt(0));
  Pause();
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  Click(MiddleOfBoxAt(LinkStart() + 1), Keys->Keys);
  EXPECT_EQ(Shell->Addresses, (std::vector<TdxString>{u"https://example.com/"}));
  // The caret is still where the first click put it, so the Shift click was used up by the link
  // and did not extend the selection.
  ExpectSelection(0, 0);
}

TEST_F(HyperlinkClicks, WithTheCtrlModifierAShiftClickOnTheLinkExtends) {
  // The modifier option is left at its default here. Shift does not match it, so the click counts
  // as an ordinary extending one.
  Click(StartOfBoxAt(0));
  Pause();
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  Click(StartOfBoxAt(LinkStart() + 1), Keys->Keys);
  EXPECT_TRUE(Shell->Addresses.empty());
  EXPECT_EQ(Selection().GetStart(), 0);
  EXPECT_GT(Selection().GetEnd(), LinkStart());
}

// Header and footer editing begins and ends by double clicks on the print layout's pages.
TEST_F(HeaderFooterClicks, ADoubleClickInAHeaderOrFooterAreaEntersItAndOneInTheBodyLeavesIt) {
  // Checked first because the areas are dereferenced below, and a page without a header or footer
  // has none to click in.
  ASSERT_NE(Page().Header(), nullptr);
  ASSERT_NE(Page().Footer(), nullptr);
  DoubleClick(InArea(*Page().Header()));
  EXPECT_EQ(Active(), Header);
  EXPECT_EQ(Model().GetActiveSection(), &Section());
  // Goes straight from the header to the footer, without passing through the body.
  DoubleClick(InArea(*Page().Footer()));
  EXPECT_EQ(Active(), Footer);
  DoubleClick(InBody());
  EXPECT_EQ(Active(), Model().GetPieceTable());
}

TEST_F(HeaderFooterClicks, ASingleClickInAHeaderAreaStaysInTheBody) {
  ASSERT_NE(Page().Header(), nullptr);
  Click(InArea(*Page().Header()));
  EXPECT_EQ(Active(), Model().GetPieceTable());
}

TEST_F(HeaderFooterClicks, AClickInTheEnteredHeaderPlacesTheCaretInIt) {
  ASSERT_NE(Page().Header(), nullptr);
  DoubleClick(InArea(*Page().Header()));
  ASSERT_EQ(Active(), Header);
  // Separates this click from the double click that entered the header, which it would otherwise
  // continue.
  Timers->Advance(2000);
  Click(InArea(*Page().Header()));
  EXPECT_EQ(Active(), Header);
  EXPECT_EQ(Model().GetSelection()->GetLength(), 0);
  // The click is in the middle of the row, so the caret must be past the start. The position
  // counts in the header's own story, not in the body.
  EXPECT_GT(Model().GetSelection()->GetStart(), 0);
}

}  // namespace velmo::test
