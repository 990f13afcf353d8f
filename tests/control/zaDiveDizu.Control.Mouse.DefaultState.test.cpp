// Clicks and drags on the real inner control over a laid-out document: the default mouse
// state and the states that carry a selection on.
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"

#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.KeyboardState.h"
#include "tests/commands/EditingCommandTestSupport.h"
#include "tests/control/TestManualTimers.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

class THeldKeys : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return Keys; }
  TShiftState Keys;
};

// The timers are in place before the inner control makes its mouse controller.
struct TMouseTestClock {
  TMouseTestClock() { SetTimerBackend(Timers); }
  ~TMouseTestClock() { SetTimerBackend(nullptr); }
  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
};

constexpr TdxMouseButton Left = TdxMouseButton::mbLeft;
const TShiftState NoKeys{};
const TShiftState LeftHeld{TShiftStateItem::Left};

class MouseStates : public ::testing::Test, public TMouseTestClock, public TEditingCommandTestBase {
protected:
  MouseStates() : TEditingCommandTestBase(TCommandControl::Inner) { SetKeyboardStateBackend(Keys); }
  ~MouseStates() override { SetKeyboardStateBackend(nullptr); }

  TzaDiveDizuMouseController& Mouse() {
    return dynamic_cast<TzaDiveDizuMouseController&>(*Control.GetInnerControl()->GetMouseController());
  }
  void SetParagraphs(const std::vector<std::u16string>& ATexts) {
    FillWithParagraphs(Story(), ATexts);
    FormatAndShow();
  }
  TdxRowCollection& Rows() { return View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows(); }
  // The box of the first page holding the position.
  TdxBox& BoxAt(int32_t ALogPosition) {
    for (int32_t r = 0; r < Rows().GetCount(); ++r)
      for (int32_t b = 0; b < Rows().GetItem(r)->Boxes().GetCount(); ++b) {
        TdxBox& box = *Rows().GetItem(r)->Boxes().GetItem(b);
        if (box.GetFirstPosition(Story()).LogPosition() <= ALogPosition &&
            ALogPosition <= box.GetLastPosition(Story()).LogPosition())
          return box;
      }
    throw std::runtime_error("no box");
  }
  TdxRow& RowOf(const TdxBox& ABox) {
    for (int32_t r = 0; r < Rows().GetCount(); ++r)
      for (int32_t b = 0; b < Rows().GetItem(r)->Boxes().GetCount(); ++b)
        if (Rows().GetItem(r)->Boxes().GetItem(b) == &ABox) return *Rows().GetItem(r);
    throw std::runtime_error("no row");
  }
  // Window pixels of a logical point of the first page.
  TdxPoint ClientAt(const TdxPoint& ALogicalPoint) {
    const TdxPoint physical = View->CreatePhysicalPoint(*View->ViewInfo().PageViewInfos().First(), ALogicalPoint);
    const TdxRect bounds = Control.GetViewBounds();
    return Model().LayoutUnitConverter().LayoutUnitsToPixels(TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top},
                                                             Model().ScreenDpiX(), Model().ScreenDpiY());
  }
  // Just inside the first character of the box holding the position.
  TdxPoint StartOfBoxAt(int32_t ALogPosition) {
    TdxBox& box = BoxAt(ALogPosition);
    const TdxRect row = RowOf(box).Bounds();
    return ClientAt(TdxPoint{box.Bounds().Left + 6, (row.Top + row.Bottom) / 2});
  }
  TdxPoint MiddleOfBoxAt(int32_t ALogPosition) {
    TdxBox& box = BoxAt(ALogPosition);
    const TdxRect row = RowOf(box).Bounds();
    return ClientAt(TdxPoint{(box.Bounds().Left + box.Bounds().Right) / 2, (row.Top + row.Bottom) / 2});
  }
  void Press(const TdxPoint& APoint, TShiftState AShift = NoKeys) { Mouse().MouseDown(Left, AShift, APoint.X, APoint.Y); }
  void Release(const TdxPoint& APoint) { Mouse().MouseUp(Left, NoKeys, APoint.X, APoint.Y); }
  void Click(const TdxPoint& APoint, TShiftState AShift = NoKeys) {
    Press(APoint, AShift);
    Release(APoint);
  }
  void DragTo(const TdxPoint& APoint) { Mouse().MouseMove(LeftHeld, APoint.X, APoint.Y); }
  // A pause longer than the double-click time.
  void Pause() { Timers->Advance(2000); }
  void ExpectSelection(int32_t AStart, int32_t AEnd) {
    EXPECT_EQ(Selection().GetStart(), AStart);
    EXPECT_EQ(Selection().GetEnd(), AEnd);
  }

  std::shared_ptr<THeldKeys> Keys = std::make_shared<THeldKeys>();
};

// "alpha beta gamma delta": alpha 0..4, beta 6..9, gamma 11..15, delta 17..21.
const std::u16string Words = u"alpha beta gamma delta";

}  // namespace

TEST_F(MouseStates, AClickPutsTheCaretBeforeTheClickedCharacter) {
  SetParagraphs({Words});
  for (const int32_t position : {0, 6, 11, 17}) {
    Pause();
    Click(StartOfBoxAt(position));
    ExpectSelection(position, position);
    EXPECT_EQ(View->CaretPosition().GetLogPosition(), position) << position;
    EXPECT_NE(dynamic_cast<TzaDiveDizuMouseDefaultState*>(Mouse().GetState()), nullptr);
  }
}

TEST_F(MouseStates, AShiftClickExtendsTheSelectionToThePoint) {
  SetParagraphs({Words});
  Click(StartOfBoxAt(6));
  Pause();
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  Click(StartOfBoxAt(17), Keys->Keys);
  ExpectSelection(6, 17);
  Pause();
  Click(StartOfBoxAt(0), Keys->Keys);
  ExpectSelection(6, 0);
}

TEST_F(MouseStates, ADoubleClickSelectsTheWordAndATripleClickTheParagraph) {
  SetParagraphs({u"first one", u"second words here", u"third one"});  // 0..9, 10..27, 28..37
  const TdxPoint words = MiddleOfBoxAt(18);
  Click(words);
  Click(words);
  ExpectSelection(17, 23);  // "words " with its trailing space
  Click(words);
  ExpectSelection(10, 28);
}

TEST_F(MouseStates, ADragAfterAPressExtendsByCharactersFromThePressPoint) {
  SetParagraphs({Words});
  Press(StartOfBoxAt(6));
  EXPECT_NE(dynamic_cast<TdxBeginMouseDragHelperState*>(Mouse().GetState()), nullptr);
  DragTo(StartOfBoxAt(17));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByCharactersMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 17);
  DragTo(StartOfBoxAt(0));
  ExpectSelection(6, 0);
  Release(StartOfBoxAt(0));
  EXPECT_NE(dynamic_cast<TzaDiveDizuMouseDefaultState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 0);
}

TEST_F(MouseStates, APressThatDoesNotMovePastTheDragDistanceIsAClick) {
  SetParagraphs({Words});
  Press(StartOfBoxAt(6));
  const TdxPoint nudge = StartOfBoxAt(6);
  DragTo(TdxPoint{nudge.X + 1, nudge.Y});
  EXPECT_NE(dynamic_cast<TdxBeginMouseDragHelperState*>(Mouse().GetState()), nullptr);
  Release(nudge);
  ExpectSelection(6, 6);
}

TEST_F(MouseStates, ADragAfterADoubleClickExtendsByWholeWords) {
  SetParagraphs({Words});
  const TdxPoint beta = MiddleOfBoxAt(7);
  Click(beta);
  Press(beta);
  ExpectSelection(6, 11);
  DragTo(MiddleOfBoxAt(13));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByWordsMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 17);
  DragTo(MiddleOfBoxAt(2));
  ExpectSelection(11, 0);
}

TEST_F(MouseStates, APressLeftOfALineSelectsTheLineAndADragGoesOnByLines) {
  std::u16string text;
  for (int32_t i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  ASSERT_GE(Rows().GetCount(), 3);
  TdxRow& second = *Rows().GetItem(1);
  TdxRow& third = *Rows().GetItem(2);
  const auto leftOf = [&](TdxRow& ARow) {
    return ClientAt(TdxPoint{ARow.Bounds().Left - 100, (ARow.Bounds().Top + ARow.Bounds().Bottom) / 2});
  };
  const int32_t secondStart = second.GetFirstPosition(Story()).LogPosition();
  Press(leftOf(second));
  ExpectSelection(secondStart, second.GetLastPosition(Story()).LogPosition() + 1);
  DragTo(leftOf(third));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByLinesMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(secondStart, third.GetLastPosition(Story()).LogPosition() + 1);
  EXPECT_EQ(Control.GetCursor(), TdxCursor::Of(TzaDiveDizuCursors::SelectRow()));
}

TEST_F(MouseStates, APressOnTheSelectionReleasedWithoutMovingPlacesTheCaret) {
  SetParagraphs({Words});
  Select(6, 16);
  Press(StartOfBoxAt(11));
  EXPECT_NE(dynamic_cast<TdxBeginContentDragHelperState*>(Mouse().GetState()), nullptr);
  ExpectSelection(6, 16);
  Release(StartOfBoxAt(11));
  ExpectSelection(11, 11);
}

TEST_F(MouseStates, ARightClickKeepsASelectionItHitsAndMovesTheCaretOutsideIt) {
  SetParagraphs({Words});
  Select(6, 16);
  const auto popupAt = [&](const TdxPoint& APoint) {
    return Mouse().DoContextPopup(TdxMouseEventArgs(TdxMouseButtons{TdxMouseButton::mbRight}, NoKeys, APoint));
  };
  EXPECT_TRUE(popupAt(StartOfBoxAt(11)));
  ExpectSelection(6, 16);
  EXPECT_TRUE(popupAt(StartOfBoxAt(17)));
  ExpectSelection(17, 17);
}

TEST_F(MouseStates, DraggingFromTextIntoATableSelectsRowsAndBackOutCharactersFromTheSameAnchor) {
  SetParagraphs({u"before words", u"", u"after words"});
  InModelUpdate(Model(), [&] {
    Story().InsertTable(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), 2, 2,
                        TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
  });
  FormatAndShow();
  TdxSimpleParagraphCollection& paragraphs = *Story().GetParagraphs();
  const int32_t afterStart = paragraphs.GetItem(paragraphs.GetCount() - 1)->GetLogPosition();
  const TdxPoint cell = MiddleOfBoxAt(paragraphs.GetItem(1)->GetLogPosition());
  Press(StartOfBoxAt(7));
  DragTo(cell);
  DragTo(cell);
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByTableRowsAfterCharactersMouseHandlerState*>(Mouse().GetState()), nullptr);
  EXPECT_EQ(Selection().GetStart(), 7);
  EXPECT_GT(Selection().GetEnd(), paragraphs.GetItem(1)->GetEndLogPosition());
  DragTo(StartOfBoxAt(afterStart + 6));
  DragTo(StartOfBoxAt(afterStart + 6));
  EXPECT_NE(dynamic_cast<TdxContinueSelectionByCharactersMouseHandlerState*>(Mouse().GetState()), nullptr);
  ExpectSelection(7, afterStart + 6);
}

}  // namespace velmo::test
