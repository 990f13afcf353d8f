/*
 * Checks how far the view scrolls to show the caret, vertically, after a page movement and
 * horizontally. The tests lay out pages or one long paragraph, put an empty selection at a known
 * row or character, run a command on the shared control, and compare the new scroll offset or the
 * row's place on screen with geometry worked out from the layout. Vertical scroll is read from
 * TopInvisibleHeight and horizontal scroll from the view's left invisible width. Row positions
 * used as expected values have to be measured before the scroll they are compared with, because a
 * screen rectangle moves with the view.
 */
#include "commands/zaDiveDizu.Commands.Selection.h"

#include "commands/SelectionCommandTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace velmo::test;

namespace {

class EnsureCaretVisibleTest : public TSelectionViewTest {
protected:
  // The caret's row on screen after the caret is brought up to date.
  TdxRect CaretRowOnScreen() {
    TdxCaretPosition& caret = View->CaretPosition();
    // Invalidate comes before Update so that the caret is worked out again for the current scroll.
    // A rectangle kept from before a command ran would make the comparisons meaningless.
    caret.Invalidate();
    caret.Update(TdxDocumentLayoutDetailsLevel::Row);
    // The method returns a value, so a fatal ASSERT cannot be used here. The failure is recorded,
    // and the next line returns an empty rectangle instead of dereferencing null when the caret's
    // page is not among those shown.
    EXPECT_NE(caret.PageViewInfo(), nullptr);
    if (!caret.PageViewInfo()) return {};
    // The row bounds are relative to the page, so the page's view info is needed to turn them into
    // a place on screen.
    return View->CreatePhysicalRectangle(*caret.PageViewInfo(), caret.GetRowBoundsRelativeToPage());
  }
  TdxRect RowOnScreen(int32_t APage, int32_t ARow) {
    return View->CreatePhysicalRectangle(PageViewInfo(APage), PageRow(APage, ARow).Bounds());
  }
  void PutCaretAt(int32_t APage, int32_t ARow) {
    // Both ends of the selection get the row's first position, which leaves an empty selection,
    // that is, a plain caret. Page and row indexes count from zero.
    const int32_t position = PageRow(APage, ARow).GetFirstPosition(Story()).LogPosition();
    Select(position, position);
  }
  // This overload runs a command the test has prepared, such as one with a relative position or an
  // offset set. The overload without arguments makes a command with its starting values.
  template <class TCommand>
  void Run(TCommand& ACommand) {
    ACommand.Execute();
  }
  template <class TCommand>
  void Run() {
    TCommand command(&Control);
    command.Execute();
  }
  // Twelve times nine characters give 108, enough text to place the caret far to the right in the
  // first row.
  std::u16string LongParagraph() {
    std::u16string text;
    for (int32_t i = 0; i < 12; ++i) text += u"wrapping ";
    return text;
  }
};

// ---- vertically ----

TEST_F(EnsureCaretVisibleTest, ARowPartlyBelowTheViewScrollsUntilItsBottomMeetsTheViewsBottom) {
  ShowManyPages(10000);
  const TdxRect row = RowOnScreen(0, 10);
  // The row is measured in a tall view first, then the view is cut to end halfway down that row.
  // With a row from 1000 to 1200 the new height is 1100, and a view starting at 0 must scroll by
  // 100 to show the rest.
  Resize(3000, row.Top + row.Height() / 2);
  PutCaretAt(0, 10);
  Run<TdxEnsureCaretVisibleVerticallyCommand>();
  EXPECT_EQ(CaretRowOnScreen().Bottom, View->GetBounds().Bottom);
  EXPECT_EQ(TopInvisibleHeight(), row.Bottom - View->GetBounds().Bottom);
}

TEST_F(EnsureCaretVisibleTest, ARowAboveTheViewScrollsUntilItsTopMeetsTheViewsTop) {
  ShowManyPages(1000);
  PutCaretAt(0, 20);
  // Measured while the view is still unscrolled, the row's top doubles as the scroll offset that
  // would bring it to the view's top. Scrolling 300 further hides the start of the row, and the
  // command has to take back exactly those 300.
  const int32_t rowTop = RowOnScreen(0, 20).Top;
  ScrollTo(rowTop + 300);
  Run<TdxEnsureCaretVisibleVerticallyCommand>();
  EXPECT_EQ(CaretRowOnScreen().Top, View->GetBounds().Top);
  EXPECT_EQ(TopInvisibleHeight(), rowTop);
}

TEST_F(EnsureCaretVisibleTest, AVisibleCaretRowDoesNotScroll) {
  ShowManyPages(1000);
  ScrollTo(600);
  const int32_t before = TopInvisibleHeight();
  PutCaretAt(0, 8);
  // These two assertions prove that the row lies strictly inside the view. Without them an
  // unchanged offset would say nothing about the command.
  ASSERT_GT(CaretRowOnScreen().Top, View->GetBounds().Top);
  ASSERT_LT(CaretRowOnScreen().Bottom, View->GetBounds().Bottom);
  Run<TdxEnsureCaretVisibleVerticallyCommand>();
  EXPECT_EQ(TopInvisibleHeight(), before);
}

TEST_F(EnsureCaretVisibleTest, ACaretOnAPageOffScreenBelowIsScrolledIntoView) {
  ShowManyPages(1000);
  // The fourth page lies below an unscrolled view, so the scroll goes down and stops as soon as
  // the row's bottom fits. That is why the bottom edge is compared and not the top.
  PutCaretAt(3, 5);
  Run<TdxEnsureCaretVisibleVerticallyCommand>();
  const TdxRect row = CaretRowOnScreen();
  EXPECT_EQ(row.Bottom, View->GetBounds().Bottom);
}

TEST_F(EnsureCaretVisibleTest, ACaretOnAPageOffScreenAboveIsScrolledIntoView) {
  ShowManyPages(1000);
  PutCaretAt(1, 5);
  const int32_t top = TopInvisibleHeight();
  // Scrolling close to the end of the last page drops page 1 from the view infos, which the
  // assertion below confirms. The command then has no screen position for the caret's page to
  // start from and must bring the page back itself.
  ScrollTo(View->PageViewInfoGenerator().GetTotalHeight() - 2000);
  ASSERT_EQ(View->LookupPageViewInfoByPage(Page(1)), nullptr);
  Run<TdxEnsureCaretVisibleVerticallyCommand>();
  EXPECT_EQ(CaretRowOnScreen().Top, View->GetBounds().Top);
  EXPECT_GT(TopInvisibleHeight(), top);
}

TEST_F(EnsureCaretVisibleTest, ARelativePositionOfOneHalfPutsTheCaretRowInTheMiddleOfTheFreeHeight) {
  ShowManyPages(1000);
  PutCaretAt(0, 15);
  // The row starts 100 below the view's top and is already visible, where a command with no
  // relative position would leave the scroll alone. Here the row has to move all the same.
  ScrollTo(RowOnScreen(0, 15).Top - 100);
  const TdxRect before = CaretRowOnScreen();
  TdxEnsureCaretVisibleVerticallyCommand command(&Control);
  command.SetRelativeCaretPosition(0.5f);
  const int32_t redraws = Control.RedrawCount;
  Run(command);
  const TdxRect row = CaretRowOnScreen();
  // The free height is what the view has left after the row itself. In a view 1000 high with a row
  // of 200 it is 800, so one half puts the row's top 400 below the view's top.
  const int32_t freeHeight = View->GetBounds().Height() - before.Height();
  EXPECT_EQ(row.Top - View->GetBounds().Top, static_cast<int32_t>(std::nearbyint(freeHeight * 0.5f)));
  EXPECT_GT(Control.RedrawCount, redraws);
}

TEST_F(EnsureCaretVisibleTest, TheRelativePositionIsLimitedToOne) {
  TdxEnsureCaretVisibleVerticallyCommand command(&Control);
  // The starting value is -1. Only the upper side is limited: 3 becomes 1, while -2 is kept as
  // given.
  EXPECT_EQ(command.RelativeCaretPosition(), -1.0f);
  command.SetRelativeCaretPosition(3.0f);
  EXPECT_EQ(command.RelativeCaretPosition(), 1.0f);
  command.SetRelativeCaretPosition(-2.0f);
  EXPECT_EQ(command.RelativeCaretPosition(), -2.0f);
}

// ---- after a page movement ----

TEST_F(EnsureCaretVisibleTest, PageDownShowsTheNewPagesFirstRowAnInchScaledBelowTheViewsTop) {
  for (const float zoom : {1.0f, 2.0f}) {
    ShowManyPages(1000);
    View->SetZoomFactor(zoom);
    ScrollTo(0);
    PutCaretAt(2, 0);
    // As the page movement commands set it: an inch in layout units over the scale.
    const int32_t inch = View->GetLayoutUnitConverter().PointsToLayoutUnits(72);
    TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand command(&Control);
    // The offset is stored divided by the scale factor, and the expected value below multiplies it
    // back. Both steps round, which is one reason for the tolerance of 1 in the comparison.
    command.SetPhysicalOffsetAboveTargetRow(static_cast<int32_t>(std::nearbyint(inch / View->GetScaleFactor())));
    Run(command);
    const int32_t rowTop = PageRow(2, 0).Bounds().Top;
    // The room above the row cannot exceed what the page has above it. If the row starts 150 below
    // the page's top and the scaled offset is 300, the room is 150, and at zoom 2 the row appears
    // 300 below the view's top.
    const int32_t room = std::min(rowTop, static_cast<int32_t>(std::nearbyint(View->GetScaleFactor() *
                                                                              command.PhysicalOffsetAboveTargetRow())));
    EXPECT_NEAR(CaretRowOnScreen().Top - View->GetBounds().Top, zoom * room, 1) << zoom;
  }
}

TEST_F(EnsureCaretVisibleTest, PageDownPutsTheNextPagesFirstRowAnInchScaledBelowTheViewsTop) {
  for (const float zoom : {1.0f, 2.0f}) {
    ShowManyPages(1000);
    View->SetZoomFactor(zoom);
    ScrollTo(0);
    // The caret starts on the first page, and the command moves it itself. The assertion on the
    // selection's end checks that move before the scroll is judged.
    Select(3, 3);
    TdxNextPageCommand command(&Control);
    command.Execute();
    const TdxRow& row = PageRow(1, 0);
    ASSERT_EQ(Selection().GetEnd(), row.GetFirstPosition(Story()).LogPosition());
    const int32_t inch = View->GetLayoutUnitConverter().PointsToLayoutUnits(72);
    EXPECT_NEAR(CaretRowOnScreen().Top - View->GetBounds().Top, zoom * std::min(inch, row.Bounds().Top), 1) << zoom;
  }
}

TEST_F(EnsureCaretVisibleTest, PageDownToALowerRowAlignsThePagesTopmostRowWhenThatIsHigher) {
  ShowManyPages(1000);
  PutCaretAt(2, 20);
  TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand command(&Control);
  // An offset of 10 above row 20 would cut off the rows before it. The page's row 0 lies higher
  // than that target, so the view is aligned to row 0 and the offset has no effect.
  command.SetPhysicalOffsetAboveTargetRow(10);
  Run(command);
  EXPECT_EQ(RowOnScreen(2, 0).Top, View->GetBounds().Top);
}

// ---- horizontally ----

TEST_F(EnsureCaretVisibleTest, ACaretRightOfTheViewEndsTwoThirdsAcrossIt) {
  SetParagraphs({LongParagraph()});
  FormatAndShow();
  Resize(900, 1000);
  const TdxRow& row = *Rows().GetItem(0);
  const int32_t position = row.GetFirstPosition(Story()).LogPosition() + 30;
  Select(position, position);
  // Character level is needed here, since the horizontal place of the caret inside its row is what
  // counts.
  View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Character);
  const TdxRect caret = View->CaretPosition().CalculateCaretBounds();
  const int32_t visibleWidth = View->CreateLogicalRectangle(PageViewInfo(0), View->GetBounds()).Width();
  // The first assertion puts the caret beyond the right edge of the view. The second makes sure
  // that a third of the view still fits between the caret and the page's right edge, so that the
  // page limit does not interfere.
  ASSERT_GT(caret.Left, visibleWidth);
  ASSERT_LT(caret.Left + visibleWidth / 3, Page(0).Bounds().Right);
  Run<TdxEnsureCaretVisibleHorizontallyCommand>();
  // With a visible width of 900 and the caret at 1500, the offset is 1500 - 600 = 900, leaving one
  // third of the view to the right of the caret.
  EXPECT_EQ(View->GetLeftInvisibleWidth(), caret.Left - visibleWidth * 2 / 3);
}

TEST_F(EnsureCaretVisibleTest, TheHorizontalScrollNeverShowsBeyondThePagesRightEdge) {
  SetParagraphs({LongParagraph()});
  FormatAndShow();
  Resize(1500, 1000);
  const TdxRow& row = *Rows().GetItem(0);
  const int32_t position = row.GetLastPosition(Story()).LogPosition();
  Select(position, position);
  View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Character);
  const TdxRect caret = View->CaretPosition().CalculateCaretBounds();
  const int32_t visibleWidth = View->CreateLogicalRectangle(PageViewInfo(0), View->GetBounds()).Width();
  ASSERT_GT(caret.Left + visibleWidth / 3, Page(0).Bounds().Right);
  Run<TdxEnsureCaretVisibleHorizontallyCommand>();
  // Two thirds across would show space past the page here, so the offset stops where the view's
  // right edge meets the page's. For a page ending at 2400, a width of 1500 and a caret at 2200,
  // the offset is 900 instead of 1200.
  EXPECT_EQ(View->GetLeftInvisibleWidth(), Page(0).Bounds().Right - visibleWidth);
}

TEST_F(EnsureCaretVisibleTest, ACaretInsideTheViewDoesNotScrollHorizontally) {
  SetParagraphs({LongParagraph()});
  FormatAndShow();
  Resize(900, 1000);
  Select(0, 0);
  Run<TdxEnsureCaretVisibleHorizontallyCommand>();
  EXPECT_EQ(View->GetLeftInvisibleWidth(), 0);
}

// ---- through the selection commands and the control ----

TEST_F(EnsureCaretVisibleTest, TheControlsEnsureCaretVisibleRunsBothCommands) {
  ShowManyPages(1000);
  PutCaretAt(3, 5);
  Control.EnsureCaretVisible(true);
  EXPECT_EQ(CaretRowOnScreen().Bottom, View->GetBounds().Bottom);
}

TEST_F(EnsureCaretVisibleTest, TheControlLeavesANonEmptySelectionWhenAskedToCheck) {
  ShowManyPages(1000);
  const int32_t position = PageRow(3, 5).GetFirstPosition(Story()).LogPosition();
  // The two selected characters lie on the fourth page, far below the view, so any attempt to show
  // the caret would change the offset from 0.
  Select(position, position + 2);
  Control.EnsureCaretVisible(true);
  EXPECT_EQ(TopInvisibleHeight(), 0);
}

}  // namespace
