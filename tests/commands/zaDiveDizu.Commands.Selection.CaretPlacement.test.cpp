/*
 * Runs caret, selection and scroll commands against a formatted document and checks where the
 * caret, the selection or the view ends up. The click tests set paragraphs, format and show them,
 * and only then read row bounds, since the point handed to the command is derived from that
 * layout. Positions count characters from 0 with one position for a paragraph mark, so "Short"
 * fills 0 to 4 and its mark stands at 5. The scroll tests read the hidden height or width of the
 * view after a command has run.
 */
#include "commands/zaDiveDizu.Commands.Selection.h"

#include "commands/SelectionCommandTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace velmo::test;

namespace {

using CaretPlacementTest = TSelectionViewTest;

// ---- clicks ----

TEST_F(CaretPlacementTest, AClickRightOfARowEndingInAParagraphMarkPutsTheCaretBeforeTheMark) {
  SetParagraphs({u"Short", u"Second"});
  FormatAndShow();
  Click<TdxPlaceCaretToPhysicalPointCommand2>(RightOfRow(*Rows().GetItem(0)));
  EXPECT_EQ(Selection().GetStart(), 5);
  EXPECT_EQ(Selection().GetEnd(), 5);
  EXPECT_FALSE(Selection().GetUsePreviousBoxBounds());
}

TEST_F(CaretPlacementTest, AShiftClickRightOfARowTakesItsParagraphMark) {
  SetParagraphs({u"Short", u"Second"});
  FormatAndShow();
  Select(0, 0);
  // The same point as for a plain click, but an extended selection runs over the mark at 5 and
  // ends at 6, the start of the next paragraph.
  Click<TdxExtendSelectionToPhysicalPointCommand>(RightOfRow(*Rows().GetItem(0)));
  EXPECT_EQ(Selection().GetStart(), 0);
  EXPECT_EQ(Selection().GetEnd(), 6);
}

TEST_F(CaretPlacementTest, AClickRightOfARowEndingInALineBreakPutsTheCaretBeforeTheBreak) {
  // The line break takes a position like a character: A is 0, B is 1 and the break is 2, so the
  // caret belongs at 2 and not at 3.
  SetParagraphs({u"AB\vCD"});
  FormatAndShow();
  ASSERT_GE(Rows().GetCount(), 2);
  Click<TdxPlaceCaretToPhysicalPointCommand2>(RightOfRow(*Rows().GetItem(0)));
  EXPECT_EQ(Selection().GetEnd(), 2);
  EXPECT_EQ(Selection().GetStart(), 2);
}

TEST_F(CaretPlacementTest, AClickRightOfAWrappedRowPutsTheCaretAfterItsLastCharacterAtTheEndOfThatRow) {
  std::u16string text;
  for (int32_t i = 0; i < 40; ++i) text += u"wrapping ";
  SetParagraphs({text});
  FormatAndShow();
  ASSERT_GE(Rows().GetCount(), 2);
  const TdxRow& first = *Rows().GetItem(0);
  // The last position is that of the row's last character, so one is added to stand after it. That
  // number is also where the next row starts, and only the previous-box flag checked below tells
  // the two caret places apart.
  const int32_t rowEnd = first.GetLastPosition(Story()).LogPosition() + 1;
  Click<TdxPlaceCaretToPhysicalPointCommand2>(RightOfRow(first));
  EXPECT_EQ(Selection().GetEnd(), rowEnd);
  EXPECT_EQ(Selection().GetStart(), rowEnd);
  EXPECT_TRUE(Selection().GetUsePreviousBoxBounds());
}

TEST_F(CaretPlacementTest, AClickLeftOfARowCollapsesTheSelectionAfterTheRowsLastCharacter) {
  SetParagraphs({u"First line", u"Second"});
  FormatAndShow();
  const TdxRow& row = *Rows().GetItem(1);
  // Starts with a non-empty selection, so that the equal start and end below prove the click
  // collapsed it.
  Select(0, 3);
  Click<TdxPlaceCaretToPhysicalPointCommand2>(PhysicalPoint(row.Bounds().Left - 60, row.Bounds().Top + 5));
  const int32_t rowEnd = row.GetLastPosition(Story()).LogPosition() + 1;
  EXPECT_EQ(Selection().GetEnd(), rowEnd);
  EXPECT_EQ(Selection().GetStart(), rowEnd);
}

TEST_F(CaretPlacementTest, AClickOnACharacterPutsTheCaretThereAndRemembersTheClickedColumn) {
  SetParagraphs({u"Characters"});
  FormatAndShow();
  const TdxRow& row = *Rows().GetItem(0);
  const TdxBox& box = *row.Boxes().First();
  // One unit inside the first box is nearer to the left edge of the C than to its right one, so
  // the caret goes to position 0.
  const TdxPoint point = PhysicalPoint(box.Bounds().Left + 1, row.Bounds().Top + 5);
  Click<TdxPlaceCaretToPhysicalPointCommand2>(point);
  EXPECT_EQ(Selection().GetEnd(), 0);
  EXPECT_EQ(Selection().GetStart(), 0);
  // The remembered x is that of the click in logical units, not the edge of the character the
  // caret snapped to.
  EXPECT_EQ(View->CaretPosition().X(), View->CreateLogicalPoint(PageViewInfo(0).ClientBounds(), point).X);
  EXPECT_EQ(View->CaretPosition().TableCellTopAnchorIndex(), -1);
}

TEST_F(CaretPlacementTest, AClickOutsideThePagesLeavesSelectionAndCaretAlone) {
  SetParagraphs({u"Text"});
  FormatAndShow();
  Select(1, 3);
  Click<TdxPlaceCaretToPhysicalPointCommand2>(TdxPoint{PageViewInfo(0).Bounds().Right + 500, 100});
  EXPECT_EQ(Selection().GetStart(), 1);
  EXPECT_EQ(Selection().GetEnd(), 3);
}

TEST_F(CaretPlacementTest, AClickOnALaterPageRemembersThatPage) {
  ShowManyPages(10000);
  const TdxRow& row = PageRow(1, 2);
  TdxPlaceCaretToPhysicalPointCommand2 command(&Control);
  // The point is taken from a row of the second page, so it has to be converted through that
  // page's view info; page 0 would give another place on the screen.
  command.SetPhysicalPoint(View->CreatePhysicalPoint(PageViewInfo(1), TdxPoint{row.Bounds().Left + 5, row.Bounds().Top + 5}));
  command.Execute();
  EXPECT_EQ(View->CaretPosition().PreferredPageIndex(), 1);
  EXPECT_EQ(Selection().GetEnd(), row.GetFirstPosition(Story()).LogPosition());
}

// ---- scrolling ----

TEST_F(CaretPlacementTest, OneRawScrollBarUnitScrollsFiftyDocuments) {
  ShowManyPages(1000, 12);
  View->ActivateScrollBars();
  TdxScrollBarAdapter& adapter = View->VerticalScrollController().ScrollBarAdapter();
  // The bar shows the pushed values and then the value the handlers answer.
  const auto step = [&](TdxScrollEventType AType, int32_t ADelta) {
    View->UpdateVerticalScrollBar();
    adapter.EnsureSynchronized();
    FVertical.Value = FVertical.UserScroll(AType, FVertical.Value + ADelta);
  };
  // The expected heights add up, 50, 100, then 150 documents, which holds only because each step
  // starts from the value the previous one stored in the bar.
  for (int32_t i = 1; i <= 3; ++i) {
    step(TdxScrollEventType::SmallIncrement, 1);
    EXPECT_EQ(TopInvisibleHeight(), i * Documents(50));
  }
  EXPECT_LT(adapter.Factor(), 1.0);  // a raw unit is more than a layout unit
  step(TdxScrollEventType::SmallDecrement, -1);
  EXPECT_EQ(TopInvisibleHeight(), 2 * Documents(50));
  View->DeactivateScrollBars();
}

TEST_F(CaretPlacementTest, TheScrollCommandsMoveByTheirOffsets) {
  struct TCase {
    int32_t Offset;
    float Zoom;
    int32_t Expected;  // the top invisible height from 3000
  } cases[] = {{400, 1.0f, 3400}, {-400, 1.0f, 2600}, {400, 2.0f, 3200}, {8000, 1.0f, 11000}, {-8000, 1.0f, 0}};
  ShowManyPages(1000);
  for (const TCase& c : cases) {
    View->SetZoomFactor(c.Zoom);
    ScrollTo(3000);
    ASSERT_EQ(TopInvisibleHeight(), 3000);
    TdxScrollVerticallyByPhysicalOffsetCommand command(&Control);
    command.SetPhysicalOffset(c.Offset);
    command.Execute();
    EXPECT_EQ(TopInvisibleHeight(), c.Expected) << c.Offset << " at " << c.Zoom;
    EXPECT_TRUE(command.ExecutedSuccessfully());
  }
}

TEST_F(CaretPlacementTest, AScrollUpAtTheTopDoesNothingAndSaysSo) {
  ShowManyPages(1000);
  TdxScrollVerticallyByPhysicalOffsetCommand command(&Control);
  // Read before any offset is set, so this is the default of the command.
  EXPECT_EQ(command.PhysicalOffset(), Documents(50));
  command.SetPhysicalOffset(-100);
  command.Execute();
  EXPECT_EQ(TopInvisibleHeight(), 0);
  EXPECT_FALSE(command.ExecutedSuccessfully());
}

TEST_F(CaretPlacementTest, TheWheelScrollsOneHundredFiftyDocumentsScaledByTheZoom) {
  ShowManyPages(1000);
  View->SetZoomFactor(2.0f);
  ScrollTo(0);
  TdxScrollVerticallyByLogicalOffsetCommand command(&Control);
  // The physical offset doubles with the zoom, to 300 documents, and the division by the same zoom
  // brings the layout distance back to 150.
  EXPECT_EQ(command.GetAbsolutePhysicalVerticalOffset(), 2 * Documents(150));
  command.Execute();
  EXPECT_EQ(TopInvisibleHeight(), Documents(150));
}

TEST_F(CaretPlacementTest, TheHorizontalScrollMovesTheLeftInvisibleWidth) {
  SetParagraphs({u"Text"});
  FormatAndShow();
  Resize(1000, 1000);
  TdxScrollHorizontallyByPhysicalOffsetCommand command(&Control);
  // No offset is set here, so the default of 50 documents applies; the negative offset below
  // undoes exactly that.
  command.Execute();
  EXPECT_EQ(View->GetLeftInvisibleWidth(), Documents(50));
  EXPECT_TRUE(command.ExecutedSuccessfully());
  command.SetPhysicalOffset(-Documents(50));
  command.Execute();
  EXPECT_EQ(View->GetLeftInvisibleWidth(), 0);
}

}  // namespace
