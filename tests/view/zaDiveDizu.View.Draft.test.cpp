/*
 * Checks that the draft view lays a document out as one continuous strip: a single column per
 * page, pages cut to the height of their content and stacked without gaps. The tests change the
 * model, show a view in the control, format it and then read the resulting pages and page view
 * infos. Expected sizes come from the page and column bounds calculators run on the same section,
 * so they follow the section's settings. Other tests compare the draft view with the simple view,
 * whose tables controller class it shares, and follow what the control exposes when the active
 * view changes.
 */
#include "view/zaDiveDizu.View.Draft.h"

#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "view/TestNonPrintViews.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

class DraftViewTest : public TNonPrintViewTest {};

// Opens the restart type lookup to the test and inherits the constructors, so the rule can be
// asked directly without formatting any lines.
class TRestartProbe : public TdxDraftViewRowsController {
public:
  using TdxDraftViewRowsController::GetEffectiveLineNumberingRestartType;
  using TdxDraftViewRowsController::TdxDraftViewRowsController;
};

TEST_F(DraftViewTest, IsTheDraftTypeWithItsDefaults) {
  TdxDraftView& view = Draft();
  EXPECT_EQ(view.GetType(), TzaDiveDizuViewType::Draft);
  EXPECT_TRUE(view.GetShowHorizontalRulerByDefault());
  EXPECT_FALSE(view.GetShowVerticalRulerByDefault());
  EXPECT_EQ(view.GetDefaultHitTestPageAccuracy(), 0);
  EXPECT_EQ(view.GetActualPadding(), (TdxRect{15, 4, 0, 0}));
}

TEST_F(DraftViewTest, ASectionOfThreeColumnsShowsOneColumnOfTheFirstColumnsWidth) {
  InModelUpdate(Model(), [&] {
    // The section really has three columns, so a view that ignored them would show the full text
    // width, and one that kept them would have three columns in the area.
    Section().Columns().SetEqualWidthColumns(true);
    Section().Columns().SetColumnCount(3);
  });
  SetParagraphs(std::vector<std::u16string>(80, u"Paragraph"));
  TzaDiveDizuView& view = Show(TzaDiveDizuViewType::Draft);
  FormatAndShow(view);
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = Model().ToDocumentLayoutUnitConverter();
  const TdxRect text = TdxPageBoundsCalculator(converter).CalculatePageClientBounds(Section());
  // The calculator returns all the section's columns; the first one's width is what the draft
  // column has to take over.
  const int32_t firstColumnWidth = TdxColumnsBoundsCalculator(converter).Calculate(Section(), text).front().Width();
  TdxPage& page = Page(view, 0);
  ASSERT_EQ(page.Areas().First()->Columns().GetCount(), 1);
  EXPECT_EQ(FirstColumn(view).Bounds().Width(), firstColumnWidth);
  EXPECT_EQ(FirstColumn(view).Bounds().Left, 0);
  // The text flows down each page instead of into further columns: one row per paragraph.
  int32_t rows = 0;
  // Rows are summed over all pages, so the total of 80 holds however many pages the paragraphs
  // need, and a lost or wrapped paragraph would change it.
  for (int32_t i = 0; i < view.DocumentLayout().Pages().GetCount(); ++i) {
    const TdxPageArea& area = *Page(view, i).Areas().First();
    EXPECT_EQ(area.Columns().GetCount(), 1) << i;
    rows += area.Columns().First()->GetRows().GetCount();
  }
  EXPECT_EQ(rows, 80);
  // The first column has to be filled to more than nine tenths of the text height before the text
  // moves on, which rules out an early page break.
  EXPECT_GT(FirstColumn(view).GetRows().Last()->Bounds().Bottom, text.Height() * 9 / 10);
}

TEST_F(DraftViewTest, PagesTouchAndAreAsTallAsTheirContent) {
  SetParagraphs(std::vector<std::u16string>(90, u"Paragraph"));
  // The window is very tall so that at least two pages are visible at once; the gap check below
  // needs neighbouring page view infos.
  TzaDiveDizuView& view = Show(TzaDiveDizuViewType::Draft, 3000, 30000);
  FormatAndShow(view);
  const TdxPageCollection& pages = view.DocumentLayout().Pages();
  ASSERT_GE(pages.GetCount(), 2);
  const TdxRect text = TdxPageBoundsCalculator(Model().ToDocumentLayoutUnitConverter()).CalculatePageClientBounds(Section());
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    TdxPage& page = Page(view, i);
    const TdxColumn& column = *page.Areas().Last()->Columns().First();
    const int32_t bottom = column.GetRows().Last()->Bounds().Bottom;
    // The page starts at the origin, is as wide as the section's text area and ends at the bottom
    // of its last row, so neither margins nor unused space remain.
    EXPECT_EQ(page.Bounds(), (TdxRect{0, 0, text.Width(), bottom})) << i;
    EXPECT_EQ(page.ClientBounds().Height(), bottom) << i;
    EXPECT_EQ(page.ClientBounds().Top, 0) << i;
  }
  // The last page is only partly filled, so it has to be strictly shorter than the text area. This
  // shows that the height follows the content.
  EXPECT_LT(Page(view, pages.GetCount() - 1).Bounds().Height(), text.Height());
  const TdxPageViewInfoCollection& infos = view.GetPageViewInfos();
  ASSERT_GE(infos.GetCount(), 2);
  for (int32_t i = 1; i < infos.GetCount(); ++i) {
    EXPECT_EQ(infos.GetItem(i)->Bounds().Top, infos.GetItem(i - 1)->Bounds().Bottom) << i;
    EXPECT_EQ(infos.GetItem(i)->Bounds().Left, 0) << i;
  }
}

TEST_F(DraftViewTest, ALineNumberingRestartPerPageStaysPerPage) {
  TdxDocumentFormattingController& controller = Draft().FormattingController();
  // The probe works on the draft view's own column controller, but its answer has to follow the
  // section as it stands at each call.
  TRestartProbe probe(Story(), controller.ColumnController(), false);
  using R = TzaDiveDizuLineNumberingRestart;
  for (const R restart : {R::NewPage, R::NewSection, R::Continuous}) {
    InModelUpdate(Model(), [&] { Section().LineNumbering().SetNumberingRestartType(restart); });
    EXPECT_EQ(probe.GetEffectiveLineNumberingRestartType(Section()), restart) << static_cast<int>(restart);
  }
}

TEST_F(DraftViewTest, OnlyTheSimpleViewLaysTablesOutOnTheSimpleViewsGrid) {
  EXPECT_TRUE(Simple().FormattingController().RowsController().TablesController().GetSimpleView());
  EXPECT_FALSE(Draft().FormattingController().RowsController().TablesController().GetSimpleView());
  // The cast succeeds for derived classes too. The draft view uses the simple view's kind of
  // tables controller, so the flag, not the class, tells the two apart.
  EXPECT_NE(dynamic_cast<TdxSimpleViewTablesController*>(&Draft().FormattingController().RowsController().TablesController()),
            nullptr);
}

TEST_F(DraftViewTest, APageColourShowsOnlyWhileBackgroundShapesAreDisplayed) {
  Show(TzaDiveDizuViewType::Draft);
  struct TCase {
    TdxAlphaColor PageColor;
    bool DisplayShape;
    TdxAlphaColor Expected;
  };
  const TdxAlphaColor red = 0xFFFF0000;
  // The page colour needs both the flag and a real colour. Empty and Transparent fall back to the
  // window colour even while background shapes are displayed.
  for (const TCase& c : {TCase{red, false, TzaDiveDizuView::WindowColor}, TCase{red, true, red},
                         TCase{TdxAlphaColors::Empty, true, TzaDiveDizuView::WindowColor},
                         TCase{TdxAlphaColors::Transparent, true, TzaDiveDizuView::WindowColor}}) {
    InModelUpdate(Model(), [&] {
      Model().DocumentProperties().SetPageBackColor(c.PageColor);
      Model().DocumentProperties().SetDisplayBackgroundShape(c.DisplayShape);
    });
    // The painter is fetched after each update without showing the view again, so a change of the
    // document properties has to reach it by itself.
    EXPECT_EQ(Control.GetBackgroundPainter()->GetActualPageBackColor(), c.Expected) << c.PageColor;
  }
}

TEST_F(DraftViewTest, TheControlActivatesOneViewAtATime) {
  TzaDiveDizuView& draft = Show(TzaDiveDizuViewType::Draft);
  EXPECT_EQ(Control.GetActiveView(), &draft);
  EXPECT_EQ(Control.GetActiveViewType(), TzaDiveDizuViewType::Draft);
  EXPECT_NE(dynamic_cast<TdxDraftViewBackgroundPainter*>(Control.GetBackgroundPainter()), nullptr);
  // The earlier reference to the draft view is still used below, so switching has to keep the
  // inactive view alive while the background painter changes with the view.
  TzaDiveDizuView& simple = Show(TzaDiveDizuViewType::Simple);
  EXPECT_EQ(Control.GetActiveView(), &simple);
  EXPECT_FALSE(draft.IsActiveView());
  EXPECT_TRUE(simple.IsActiveView());
  EXPECT_NE(dynamic_cast<TdxSimpleViewBackgroundPainter*>(Control.GetBackgroundPainter()), nullptr);
}

TEST_F(DraftViewTest, PagesHitOnlyHorizontallyAndTheVisibleWidthIsTheViewport) {
  SetParagraphs({u"Text"});
  TzaDiveDizuView& view = Show(TzaDiveDizuViewType::Draft, 1200, 1000);
  // The zoom is set before formatting and showing, so the page view infos read below already
  // reflect it.
  view.SetZoomFactor(2);
  FormatAndShow(view);
  const TdxPageViewInfo& info = *view.GetPageViewInfos().First();
  const TdxRect& client = info.ClientBounds();
  // A point 5000 units below the page still hits it, while one unit to the left of it misses.
  EXPECT_TRUE(Draft().PerformStrictPageViewInfoHitTest(info, {client.Left, client.Bottom + 5000}));
  EXPECT_FALSE(Draft().PerformStrictPageViewInfoHitTest(info, {client.Left - 1, client.Top}));
  // A viewport 1200 wide at zoom 2 shows 1200 / 2 = 600 logical units.
  EXPECT_EQ(view.PageViewInfoGenerator().CalculatePageVisibleLogicalWidth(info), 600);
  // The clip width is not the visible 600 but the unlimited extent, so content wider than the
  // window is not cut off here.
  EXPECT_EQ(view.CalculatePageContentClipBounds(info).Width(), TdxSimpleView::UnlimitedExtent);
}

}  // namespace
}  // namespace velmo::test
