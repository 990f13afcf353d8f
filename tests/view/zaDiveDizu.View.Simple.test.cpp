/*
 * Checks the simple view, which shows the document as one page as wide as the viewport and as high
 * as its content. Most tests take a view from Show or Simple, fill the model, lay it out with
 * FormatAndShow and then read pages, columns and rows back. A change to the text or to word wrap
 * needs another layout before rows are read again. The rest check what hangs on that layout, such
 * as scroll bars, best size and hit tests, and the view's options, colours and line numbering. Two
 * small subclasses help: one opens up a rule of the rows controller, the other lays out at once
 * when rendering begins.
 */
#include "view/zaDiveDizu.View.Simple.h"

#include "foundation/zaDiveDizu.Options.h"
#include "view/TestNonPrintViews.h"
#include "view/support/RecordingScrollBar.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Gives the tests the simple view's page controller, whose PageSize holds the width and virtual
// height used for layout, and a text long enough to wrap.
class SimpleViewTest : public TNonPrintViewTest {
protected:
  TdxSimpleViewPageController& Pages() {
    // The cast is unchecked and relies on the simple view's formatting controller working with a
    // page controller of this class.
    return static_cast<TdxSimpleViewPageController&>(Simple().FormattingController().PageController());
  }
  // A paragraph far wider than any viewport of the tests when laid out on one row.
  static std::u16string LongLine() {
    // Sixty words of eight letters and a space make 540 characters. The spaces matter: they give
    // the wrapped layout places to break.
    std::u16string text;
    for (int i = 0; i < 60; ++i) text += u"wrapping ";
    return text;
  }
};

// Shows the rules the view's rows controller applies, as the formatter sees them.
class TRestartProbe : public TdxSimpleViewRowsController {
public:
  using TdxSimpleViewRowsController::GetEffectiveLineNumberingRestartType;
  using TdxSimpleViewRowsController::TdxSimpleViewRowsController;
};

// Lays out synchronously when rendering begins, as the background formatter does for
// the visible pages: a wrap switch then shows at once.
class TSynchronousSimpleView : public TdxSimpleView {
public:
  using TdxSimpleView::TdxSimpleView;
  // The layout has to be finished before the base class starts rendering, so the order of the two
  // calls counts. The best size test depends on it, as it measures right after a wrap switch.
  void BeginDocumentRendering() override {
    FormatAll(FormattingController());
    TdxSimpleView::BeginDocumentRendering();
  }
};

TEST_F(SimpleViewTest, IsTheSimpleTypeWithItsDefaults) {
  TdxSimpleView& view = Simple();
  EXPECT_EQ(view.GetType(), TzaDiveDizuViewType::Simple);
  EXPECT_FALSE(view.GetShowHorizontalRulerByDefault());
  EXPECT_FALSE(view.GetShowVerticalRulerByDefault());
  EXPECT_EQ(view.GetDefaultHitTestPageAccuracy(), 0);
  EXPECT_TRUE(view.WordWrap());
  EXPECT_TRUE(view.InternalWordWrap());
  // The sides are left, top, right and bottom at scale 1. Scale 2 doubles each of them: 15 becomes
  // 30 and 4 becomes 8.
  EXPECT_EQ(view.GetActualPadding(), (TdxRect{15, 4, 4, 0}));
  Control.SetScaleFactor(2);
  EXPECT_EQ(view.GetActualPadding(), (TdxRect{30, 8, 8, 0}));
}

TEST_F(SimpleViewTest, ThePageIsAsWideAsTheViewDividedByTheScaleButAtLeastFourDocuments) {
  struct TCase {
    int32_t ViewWidth;
    float Zoom;
    int32_t PageWidth;
  };
  // Width divided by zoom: 3000 / 2 = 1500 and 1000 / 0.5 = 2000. The last case, 7 / 2 = 3.5, lies
  // below the minimum and must give 4.
  for (const TCase& c : {TCase{3000, 1, 3000}, TCase{3000, 2, 1500}, TCase{1000, 0.5f, 2000}, TCase{7, 2, 4}}) {
    TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, c.ViewWidth));
    view.SetZoomFactor(c.Zoom);
    SetParagraphs({u"Text"});
    FormatAndShow(view);
    EXPECT_EQ(Pages().PageSize().cx, c.PageWidth) << c.ViewWidth << " " << c.Zoom;
    EXPECT_EQ(Page(view, 0).Bounds().Width(), c.PageWidth) << c.ViewWidth << " " << c.Zoom;
    // Puts the zoom back so that the next case is shown from scale 1 before it sets its own.
    view.SetZoomFactor(1);
  }
}

TEST_F(SimpleViewTest, AResizeToTheSameWidthKeepsTheLayout) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 2000));
  SetParagraphs({u"Text"});
  FormatAndShow(view);
  ASSERT_TRUE(Page(view, 0).PrimaryFormattingComplete());
  // Only the height differs, and the page's width does not depend on it, so the finished layout
  // must survive.
  view.PerformResize(TdxRect::CreateSize(0, 0, 2000, 500));
  EXPECT_TRUE(Page(view, 0).PrimaryFormattingComplete());
  // Another width starts the layout again.
  view.PerformResize(TdxRect::CreateSize(0, 0, 1200, 500));
  EXPECT_EQ(Pages().PageSize().cx, 1200);
  // After the restart there may be no page yet or one that is unfinished, and either will do. The
  // count is tested first so that page 0 is not asked for when there is none.
  EXPECT_FALSE(view.DocumentLayout().Pages().GetCount() > 0 && Page(view, 0).PrimaryFormattingComplete());
}

TEST_F(SimpleViewTest, ThePageIsAsHighAsItsContent) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1500));
  SetParagraphs({u"First", u"Second", LongLine()});
  FormatAndShow(view);
  TdxPage& page = Page(view, 0);
  const int32_t bottom = FirstColumn(view).GetRows().Last()->Bounds().Bottom;
  // The page starts at 0 and ends at the last row, and its client bounds are the same, so no
  // margin is added around the text.
  EXPECT_EQ(page.Bounds(), (TdxRect{0, 0, 1500, bottom}));
  EXPECT_EQ(page.ClientBounds(), (TdxRect{0, 0, 1500, bottom}));
  // The column and the area need only reach the last row. They may be taller than the page, so
  // these are not tests for equality.
  EXPECT_GE(FirstColumn(view).Bounds().Height(), bottom);
  EXPECT_GE(page.Areas().First()->Bounds().Height(), bottom);
}

TEST_F(SimpleViewTest, ATableLongerThanTheVirtualPageStaysOnOnePageThatEndsAtTheTable) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1500));
  SetParagraphs({u"Before"});
  // Eighty rows of one cell are enough to pass the virtual page height, which the test confirms
  // below before relying on it.
  InModelUpdate(Model(), [&] { Story().InsertTable(0, 80, 1, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440); });
  FormatAndShow(view);
  // The table is never split: its page grows past the virtual height and ends at its last row.
  TdxPage& page = Page(view, 0);
  const TdxRowCollection& rows = FirstColumn(view).GetRows();
  // One layout row for each table row in the first column shows that nothing was moved to a second
  // page. The last of them belongs to a cell, so the table is what ends the page.
  ASSERT_EQ(rows.GetCount(), 80);
  EXPECT_NE(rows.Last()->GetCellViewInfo(), nullptr);
  EXPECT_GT(page.Bounds().Height(), Pages().PageSize().cy);
  EXPECT_EQ(page.Bounds().Height(), FirstColumn(view).GetRows().Last()->Bounds().Bottom);
}

TEST_F(SimpleViewTest, AFloatingObjectBelowTheTextMakesThePageReachItsBottom) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1500));
  SetParagraphs({u"Text"});
  InModelUpdate(Model(), [&] {
    TdxFloatingObjectProperties& properties = Story().InsertFloatingObjectAnchor(0)->GetFloatingObjectProperties();
    // Twice as high as it is wide and placed at the top of the only paragraph, the object reaches
    // well below the single row of text.
    properties.SetActualSize({1440, 2880});
    properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
    properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
    properties.SetOffset({0, 0});
  });
  FormatAndShow(view);
  TdxPage& page = Page(view, 0);
  ASSERT_NE(page.GetInnerFloatingObjects(), nullptr);
  ASSERT_EQ(page.GetInnerFloatingObjects()->GetCount(), 1);
  const int32_t objectBottom = page.GetInnerFloatingObjects()->First()->ExtendedBounds().Bottom;
  // Makes sure the object really ends lower than the text. Otherwise the height could come from
  // the last row and the next check would prove nothing.
  EXPECT_GT(objectBottom, FirstColumn(view).GetRows().Last()->Bounds().Bottom);
  EXPECT_EQ(page.Bounds().Height(), objectBottom);
}

TEST_F(SimpleViewTest, AnEmptyColumnEndsAtZero) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1500));
  FormatAndShow(view);
  // This column belongs to no page and has no rows. The bottom must come out as 0 without asking
  // for a last row.
  TdxColumn empty;
  EXPECT_EQ(Pages().GetColumnBottom(Page(view, 0), empty), 0);
}

TEST_F(SimpleViewTest, WithWordWrapOffALongLineNeverBreaks) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1000));
  SetParagraphs({LongLine()});
  FormatAndShow(view);
  // Shows first that the text does wrap at this width, so the single row found later is the effect
  // of the switch.
  EXPECT_GT(FirstColumn(view).GetRows().GetCount(), 3);
  view.SetWordWrap(false);
  EXPECT_FALSE(view.WordWrap());
  EXPECT_FALSE(view.InternalWordWrap());
  FormatAndShow(view);
  ASSERT_EQ(FirstColumn(view).GetRows().GetCount(), 1);
  // The line must be over four times the viewport's width, so it is measured by its content and
  // not cut to the page.
  EXPECT_GT(TdxMaxWidthCalculator().GetMaxWidth(Page(view, 0)), 4 * 1000);
  // The total width the horizontal scroll bar reads grows to the line.
  EXPECT_GT(view.GetTotalWidth(), 4 * 1000);
}

TEST_F(SimpleViewTest, AHorizontalScrollBarThatComesOrGoesResizesTheControlOnceMoreOnTheUIThread) {
  TRecordingScrollBar horizontal;
  TRecordingScrollBar vertical;
  Control.SetScrollBars(&horizontal, &vertical);
  {
    TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1000));
    SetParagraphs({LongLine()});
    FormatAndShow(view);
    // Empties the queue left by the first layout, so that what is counted afterwards comes from
    // the change of word wrap.
    Control.DrainUIQueue();
    const size_t before = Control.QueuedProcedureCount();
    EXPECT_FALSE(view.HorizontalScrollController().IsScrollPossible());
    view.SetWordWrap(false);
    FormatAndShow(view);
    // Scrolling goes from impossible to possible, and this change is what queues the further
    // resize. The resize waits in the queue and does not run inside the layout that caused it.
    EXPECT_TRUE(view.HorizontalScrollController().IsScrollPossible());
    EXPECT_GT(Control.QueuedProcedureCount(), before);
    Control.DrainUIQueue();
    // Unchanged possibility: nothing more is queued.
    view.UpdateHorizontalScrollBar();
    EXPECT_EQ(Control.QueuedProcedureCount(), 0u);
    view.Deactivate();
  }
  // The recording bars are locals of this test, so the view is deactivated and the control gives
  // them up before they go out of scope.
  Control.SetScrollBars(nullptr, nullptr);
}

TEST_F(SimpleViewTest, BestSizeWithoutFixedWidthMeasuresTheUnwrappedTextAndKeepsTheWrapState) {
  // The test owns this view and makes it the control's active one. For the same reason it
  // deactivates the view and clears the control's pointer at the end, before the view is
  // destroyed.
  auto view = TzaDiveDizuView::Create<TSynchronousSimpleView>(Control);
  Control.SetActiveView(view.get());
  view->Activate(TdxRect::CreateSize(0, 0, 1000, 3000));
  SetParagraphs({LongLine(), u"Short"});
  FormatAndShow(*view);
  const TdxSize wrapped = view->CalcBestSize(true);
  EXPECT_TRUE(view->InternalWordWrap());
  // Measuring without a fixed width needs the text unwrapped, so the wrap state changes for the
  // time of the call. The checks after it show that both wrap flags are on again.
  const TdxSize unwrapped = view->CalcBestSize(false);
  EXPECT_TRUE(view->InternalWordWrap());
  EXPECT_TRUE(view->WordWrap());
  // 1000 documents are 320 pixels; the unwrapped line is several times as wide and one row high.
  EXPECT_LE(wrapped.cx, 320);
  EXPECT_GT(unwrapped.cx, 4 * 320);
  // Unwrapped, the long paragraph takes one row instead of several, so the result is wider but
  // lower.
  EXPECT_LT(unwrapped.cy, wrapped.cy);
  // The wrapped layout is back.
  FormatAll(view->FormattingController());
  EXPECT_GT(view->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows().GetCount(), 3);
  view->Deactivate();
  Control.SetActiveView(nullptr);
}

TEST_F(SimpleViewTest, ALineNumberingRestartPerPageActsPerSection) {
  TdxSimpleViewDocumentFormattingController& controller =
      static_cast<TdxSimpleViewDocumentFormattingController&>(Simple().FormattingController());
  // The probe gets the view's own formatting and column controllers, so its answer is the one the
  // real layout would be given.
  TRestartProbe probe(controller, Story(), controller.ColumnController(), false);
  using R = TzaDiveDizuLineNumberingRestart;
  // Each pair is the setting and the restart that takes effect. Only NewPage is changed, to
  // NewSection; the other two pass through as they are.
  for (const auto& c : {std::pair{R::NewPage, R::NewSection}, std::pair{R::NewSection, R::NewSection},
                        std::pair{R::Continuous, R::Continuous}}) {
    InModelUpdate(Model(), [&] { Section().LineNumbering().SetNumberingRestartType(c.first); });
    EXPECT_EQ(probe.GetEffectiveLineNumberingRestartType(Section()), c.second) << static_cast<int>(c.first);
  }
}

TEST_F(SimpleViewTest, TheBackgroundIsThePageColourEvenWithBackgroundShapesHidden) {
  TzaDiveDizuView& view = Show(TzaDiveDizuViewType::Simple);
  struct TCase {
    TdxAlphaColor PageColor;
    bool DisplayShape;
    TdxAlphaColor Expected;
  };
  const TdxAlphaColor red = 0xFFFF0000;
  // Red must show whether or not background shapes are displayed. An empty and a transparent page
  // colour both fall back to the window colour, so a background that cannot be seen is never
  // returned.
  for (const TCase& c : {TCase{red, false, red}, TCase{red, true, red},
                         TCase{TdxAlphaColors::Empty, true, TzaDiveDizuView::WindowColor},
                         TCase{TdxAlphaColors::Transparent, false, TzaDiveDizuView::WindowColor}}) {
    InModelUpdate(Model(), [&] {
      Model().DocumentProperties().SetPageBackColor(c.PageColor);
      Model().DocumentProperties().SetDisplayBackgroundShape(c.DisplayShape);
    });
    // The colour is read right after the model update with no layout in between, so the painter
    // must take it from the model's current properties.
    EXPECT_EQ(Control.GetBackgroundPainter()->GetActualPageBackColor(), c.Expected) << c.PageColor;
  }
  EXPECT_NE(dynamic_cast<TdxSimpleViewBackgroundPainter*>(Control.GetBackgroundPainter()), nullptr);
  EXPECT_NE(dynamic_cast<TdxSimpleViewPainter*>(view.CreatePainter().get()), nullptr);
}

TEST_F(SimpleViewTest, AssignCopiesPaddingAndWordWrapOfAnotherSimpleView) {
  auto source = TzaDiveDizuView::Create<TdxSimpleView>(Control);
  source->Padding().SetAll(1, 2, 3, 4);
  source->SetWordWrap(false);
  // The source differs from the defaults in both padding and wrap. Word wrap must arrive in the
  // public and the internal flag alike, as layout and measuring would otherwise disagree.
  Simple().Assign(*source);
  EXPECT_EQ(Simple().GetActualPadding(), (TdxRect{1, 2, 3, 4}));
  EXPECT_FALSE(Simple().WordWrap());
  EXPECT_FALSE(Simple().InternalWordWrap());
  // The draft view is of another type, so assigning from it has to leave the word wrap set just
  // before untouched.
  Simple().Assign(Draft());
  EXPECT_FALSE(Simple().WordWrap());
}

TEST_F(SimpleViewTest, EachViewReadsItsOwnGroupOfLayoutOptions) {
  TzaDiveDizuLayoutOptions& options = Model().LayoutOptions();
  // The two groups get opposite values, which are then swapped. A view reading the other's group,
  // or returning a constant, would fail one of the halves.
  options.SimpleView().SetMatchHorizontalTableIndentsToTextEdge(true);
  options.DraftView().SetMatchHorizontalTableIndentsToTextEdge(false);
  EXPECT_TRUE(Simple().GetMatchHorizontalTableIndentsToTextEdge());
  EXPECT_FALSE(Draft().GetMatchHorizontalTableIndentsToTextEdge());
  options.SimpleView().SetMatchHorizontalTableIndentsToTextEdge(false);
  options.DraftView().SetMatchHorizontalTableIndentsToTextEdge(true);
  EXPECT_FALSE(Simple().GetMatchHorizontalTableIndentsToTextEdge());
  EXPECT_TRUE(Draft().GetMatchHorizontalTableIndentsToTextEdge());
}

TEST_F(SimpleViewTest, PagesHitOnlyHorizontallyAndClipPracticallyNowhere) {
  TdxSimpleView& view = static_cast<TdxSimpleView&>(Show(TzaDiveDizuViewType::Simple, 1500, 1000));
  SetParagraphs({u"Text"});
  FormatAndShow(view);
  const TdxPageViewInfo& info = *view.GetPageViewInfos().First();
  const TdxRect& client = info.ClientBounds();
  // A point 5000 below the page still hits it, as the vertical position is ignored. Across, the
  // right edge itself belongs to the page and one unit further does not.
  EXPECT_TRUE(view.PerformStrictPageViewInfoHitTest(info, {client.Left, client.Bottom + 5000}));
  EXPECT_TRUE(view.PerformStrictPageViewInfoHitTest(info, {client.Right, client.Top}));
  EXPECT_FALSE(view.PerformStrictPageViewInfoHitTest(info, {client.Right + 1, client.Top}));
  const TdxRect clip = view.CalculatePageContentClipBounds(info);
  EXPECT_LE(clip.Left, 0);
  EXPECT_EQ(clip.Width(), TdxSimpleView::UnlimitedExtent);
  EXPECT_EQ(clip.Height(), TdxSimpleView::UnlimitedExtent);
  EXPECT_EQ(view.PageViewInfoGenerator().GetVerticalPageGap(), 0);
  // The gap stays 0 even after 50 is set, so code that sets gaps for views in general has no
  // effect here.
  view.PageViewInfoGenerator().SetVerticalPageGap(50);
  EXPECT_EQ(view.PageViewInfoGenerator().GetVerticalPageGap(), 0);
}

TEST_F(SimpleViewTest, ColumnsAreHitAlongYAsTheyStandOneBelowTheOther) {
  TdxColumnCollection columns;
  // The columns share the same x range and meet at y 500, so only the vertical position can tell
  // them apart.
  columns.Add(new TdxColumn())->SetBounds(TdxRect{0, 0, 1000, 500});
  columns.Add(new TdxColumn())->SetBounds(TdxRect{0, 500, 1000, 1000});
  struct TCase {
    TdxPoint Point;
    bool Strict;
    TdxColumn* Expected;
  };
  // 700 lies in the second column and 100 in the first. 1200 is below both: a loose request takes
  // the nearest, the second, while a strict one finds none.
  for (const TCase& c : {TCase{{100, 700}, false, columns.GetItem(1)}, TCase{{100, 100}, true, columns.GetItem(0)},
                         TCase{{100, 1200}, false, columns.GetItem(1)}, TCase{{100, 1200}, true, nullptr}}) {
    TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&Story());
    request.DetailsLevel = TdxDocumentLayoutDetailsLevel::Column;
    request.LogicalPoint = c.Point;
    if (c.Strict) request.Accuracy = TdxHitTestAccuracy::ExactColumn;
    // A new result for each case keeps a column found earlier from passing as the answer when
    // nothing is hit.
    TzaDiveDizuHitTestResult result(&Simple().DocumentLayout(), &Story());
    TdxSimpleViewBoxHitTestCalculator(request, result).ProcessColumnCollection(columns);
    EXPECT_EQ(result.Column(), c.Expected) << c.Point.Y << " " << c.Strict;
  }
}

}  // namespace
}  // namespace velmo::test
