// The print layout view in the test control: page rows, rulers, entering headers, hit
// tests through the view and the decorations' captions and tabs. Letter pages at 300
// layout units to the inch, 96 DPI.
#include "view/zaDiveDizu.View.PrintLayout.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/PrintLayoutViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velmo::test {
namespace {

using H = TzaDiveDizuHeaderFooterType;
using L = TdxDocumentLayoutDetailsLevel;

// A stub that reports a fixed pixel size and visibility and nothing else. GetDiveDizuControl
// returns null, so it suits only code that asks a ruler for those two values.
class TTestRuler : public IdxRulerControl {
public:
  TTestRuler(int32_t ASize, bool AVisible) : FSize(ASize), FVisible(AVisible) {}
  IzaDiveDizuControl* GetDiveDizuControl() override { return nullptr; }
  bool GetIsVisible() override { return FVisible; }
  int32_t GetRulerSizeInPixels() override { return FSize; }

private:
  int32_t FSize;
  bool FVisible;
};

using PrintLayoutViewTest = TPrintLayoutViewTest;

// Pins the fixed answers of the view. The dynamic_casts check which classes it creates for
// formatting and painting, since each is handed out through a more general type.
TEST_F(PrintLayoutViewTest, ShowsPrintedPagesWithRulersAndLineNumbers) {
  EXPECT_EQ(View.GetType(), TzaDiveDizuViewType::PrintLayout);
  EXPECT_TRUE(View.GetShowHorizontalRulerByDefault());
  EXPECT_TRUE(View.GetShowVerticalRulerByDefault());
  EXPECT_TRUE(View.AllowDisplayLineNumbers());
  // The index is -1 while no text box is being edited. The header tests below rely on the same
  // value.
  EXPECT_EQ(View.TextBoxPageIndex(), -1);
  EXPECT_EQ(View.PageHorizontalAlignment(), TAlignment::Center);
  EXPECT_EQ(View.MaxHorizontalPageCount(), 0);
  const TdxRect bounds{10, 20, 300, 400};
  EXPECT_EQ(View.ExpandClipBoundsToPaddings(bounds), bounds);
  EXPECT_NE(dynamic_cast<TdxPrintLayoutViewDocumentFormattingController*>(&View.FormattingController()), nullptr);
  EXPECT_NE(dynamic_cast<TdxPrintLayoutViewPainter*>(View.CreatePainter().get()), nullptr);
  EXPECT_NE(dynamic_cast<TdxPrintLayoutViewBackgroundPainter*>(View.CreateBackgroundPainter().get()), nullptr);
}

TEST_F(PrintLayoutViewTest, TheFirstPageOffsetFollowsTheAlignment) {
  TdxPrintLayoutViewPageViewInfoGenerator generator(View, View.GetLayoutUnitConverter());
  generator.SetViewPortBounds({0, 0, 1001, 500});
  struct TCase {
    TAlignment Alignment;
    int32_t TotalWidth, Expected;
  };
  // Expected is the offset in a viewport 1001 wide. Right alignment gives 1001 - 400 = 601, and
  // centring halves that to 300. A total wider than the viewport gives negative offsets: 1001 -
  // 3000 = -1999 for right, and half of it, -999.5, becomes -999 for centre. The odd viewport
  // width is deliberate in effect: it leaves a half in both centre cases and so fixes the rounding
  // towards zero.
  const TCase cases[] = {{TAlignment::LeftJustify, 400, 0},       {TAlignment::RightJustify, 400, 601},
                         {TAlignment::Center, 400, 300},          {TAlignment::Center, 3000, -999},
                         {TAlignment::RightJustify, 3000, -1999}, {TAlignment::LeftJustify, 3000, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.TotalWidth);
    generator.SetPageHorizontalAlignment(c.Alignment);
    EXPECT_EQ(generator.CalculateFirstPageLeftOffset(c.TotalWidth), c.Expected);
  }
}

TEST_F(PrintLayoutViewTest, PagesStandInRowsAlignedAsSetAndNoMoreToARowThanAllowed) {
  SetPages(3);
  FormatAndShow(10000);
  ASSERT_EQ(View.GetPageViewInfos().GetCount(), 3);
  EXPECT_EQ(RowTops().size(), 1u) << "three letter pages fit side by side";
  // The free space left of the first page must equal that right of the third, which holds only if
  // the whole row is centred rather than each page.
  const int32_t left = PageBounds(0).Left;
  EXPECT_GT(left, 0);
  EXPECT_EQ(10000 - PageBounds(2).Right, left) << "centred";

  // The bounds are read straight after each setter without another FormatAndShow, so the setters
  // themselves must arrange the page views again.
  View.SetPageHorizontalAlignment(TAlignment::LeftJustify);
  EXPECT_EQ(PageBounds(0).Left, 0);
  View.SetPageHorizontalAlignment(TAlignment::RightJustify);
  EXPECT_EQ(PageBounds(2).Right, 10000);

  // Three pages with at most two to a row need two rows, and with at most one they need three. A
  // count of 0 lifts the limit, so the last step must bring the single row back.
  View.SetMaxHorizontalPageCount(2);
  EXPECT_EQ(RowTops().size(), 2u);
  View.SetMaxHorizontalPageCount(1);
  EXPECT_EQ(RowTops().size(), 3u) << "every page in a row of its own";
  View.SetMaxHorizontalPageCount(0);
  EXPECT_EQ(RowTops().size(), 1u);
}

TEST_F(PrintLayoutViewTest, SettingTheCurrentAlignmentOrCountChangesNothing) {
  SetPages(2);
  FormatAndShow(10000);
  int32_t changes = 0;
  // OnZoomChanged is also the event that reports a new alignment or page count, so counting its
  // calls shows whether a setter took effect.
  View.OnZoomChanged().Add([&](TzaDiveDizuView*) { ++changes; });
  // Center and 0 are the values a new view already has, so both setters must return without
  // raising the event. The two real changes after them raise it once each, hence 2.
  View.SetPageHorizontalAlignment(TAlignment::Center);
  View.SetMaxHorizontalPageCount(0);
  EXPECT_EQ(changes, 0);
  View.SetPageHorizontalAlignment(TAlignment::LeftJustify);
  View.SetMaxHorizontalPageCount(1);
  EXPECT_EQ(changes, 2);
}

TEST_F(PrintLayoutViewTest, TheFixedLeftOffsetIsTheRulersRoomAtFullSize) {
  struct TCase {
    int32_t Horizontal, Vertical;  // 0: no ruler
    bool VerticalVisible;
    float Zoom;
    int32_t Expected;  // layout units: 300 to 96 pixels, halves to even
  };
  // A pixel is 300 / 96 = 3.125 units. Without a vertical ruler the horizontal one's size counts:
  // 20 pixels are 62.5, which becomes 62. A visible vertical ruler of 30 counts alone: 93.75
  // becomes 94. A hidden one counts twice: 40 pixels are 125, with or without a horizontal ruler,
  // as the last case shows. Zoom 2 halves 125 to 62.5, again 62.
  const TCase cases[] = {{0, 0, true, 1, 0},      {20, 0, true, 1, 62},   {20, 30, true, 1, 94},
                         {20, 20, false, 1, 125}, {20, 20, false, 2, 62}, {0, 20, false, 1, 125}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    TTestRuler horizontal(c.Horizontal, true), vertical(c.Vertical, c.VerticalVisible);
    // A size of 0 passes null, so those cases test a missing ruler and not one of no width.
    Control.SetRulers(c.Horizontal ? &horizontal : nullptr, c.Vertical ? &vertical : nullptr);
    View.SetZoomFactor(c.Zoom);
    EXPECT_EQ(View.GetFixedLeftTextBorderOffset(), c.Expected);
  }
  // The rulers lived only inside the loop body, so the control has to let go of its pointers to
  // them before it asks for a ruler again.
  Control.SetRulers(nullptr, nullptr);
}

TEST_F(PrintLayoutViewTest, AHeaderEnteredWithoutACurrentPageOpensOnTheLastLaidOutPage) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  SetPages(4);
  // Layout is restarted and driven by hand, because FormatAndShow would finish all four pages and
  // the caret would then have a page.
  View.FormattingController().Reset(false);
  // Three pages laid out, the caret at the end beyond them: there is no current page.
  TdxDocumentFormatter formatter(View.FormattingController());
  while (View.DocumentLayout().Pages().GetCount() < 3) formatter.FormatNextRow();
  View.PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  Select(Story().GetDocumentEndLogPosition());
  // The update fails because the caret's position has not been laid out yet. This and the two
  // assertions below establish the starting state; without it the header could open on the current
  // page and the fallback would go untested.
  EXPECT_FALSE(View.CaretPosition().Update(L::Page));
  ASSERT_EQ(View.GetPageCount(), 3);
  ASSERT_EQ(View.GetCurrentPageIndex(), -1);

  Activate(header);
  ASSERT_NE(dynamic_cast<TdxHeaderFooterSelectionLayout*>(&View.SelectionLayout()), nullptr);
  ASSERT_NE(dynamic_cast<TdxHeaderFooterCaretPosition*>(&View.CaretPosition()), nullptr);
  // With three pages laid out the preferred index is 2, and the selection and the caret must agree
  // on it.
  EXPECT_EQ(View.SelectionLayout().PreferredPageIndex(), View.GetPageCount() - 1);
  EXPECT_EQ(View.CaretPosition().PreferredPageIndex(), View.GetPageCount() - 1);
  EXPECT_EQ(View.TextBoxPageIndex(), -1);
}

TEST_F(PrintLayoutViewTest, AHeaderEnteredFromATextBoxOpensOnTheTextBoxsPage) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  SetPages(3);
  TdxPieceTable& box = AddTextBox(u"boxed");
  FormatAndShow(10000);
  Activate(box);
  EXPECT_EQ(View.TextBoxPageIndex(), 0);
  // Nothing selected in the text box is laid out there: the current page is unknown.
  Update([&] { Model().GetSelection()->SetInterval(0, 0); });
  // With no current page to go by, the page has to come from the text box's index, 0. That index
  // must therefore be read before the switch clears it to -1.
  Activate(header);
  EXPECT_EQ(View.SelectionLayout().PreferredPageIndex(), 0);
  EXPECT_EQ(View.TextBoxPageIndex(), -1);
  // Returning to the main story has to replace the header's selection layout, or later selections
  // would still be looked up in a header.
  Activate(Story());
  EXPECT_EQ(dynamic_cast<TdxHeaderFooterSelectionLayout*>(&View.SelectionLayout()), nullptr);
}

TEST_F(PrintLayoutViewTest, AHitInTheHeaderAreaThroughTheViewFindsTheHeadersStory) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  SetPages(1);
  FormatAndShow(10000);
  TdxPageViewInfo& info = *View.GetPageViewInfos().First();
  const TdxPageArea& area = *info.Page()->Header();
  const TdxRect row = const_cast<TdxPageArea&>(area).Columns().First()->GetRows().First()->Bounds();
  // The request names the main story, so the header can only be found because SearchAnyPieceTable
  // is set below.
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&Story());
  request.DetailsLevel = L::Row;
  request.SearchAnyPieceTable = true;
  // As a click asks: the area under the point, not merely the nearest one.
  request.Accuracy.Include(TdxHitTestAccuracy::ExactPageArea);
  // The row's bounds are in page coordinates, so the point is converted through its page view. It
  // lies 10 units inside the left edge at half the row's height, clear of the edges.
  request.PhysicalPoint = View.CreatePhysicalPoint(info, {row.Left + 10, row.Top + row.Height() / 2});
  const std::unique_ptr<TzaDiveDizuHitTestResult> result = View.HitTestCore(request, true);
  ASSERT_NE(result->PageArea(), nullptr);
  EXPECT_EQ(result->PageArea(), &area);
  EXPECT_EQ(result->PageArea()->GetPieceTable(), &header);

  // The same request is used again with only the point changed, which shows that the point, not
  // the request's story, decides the area found.
  const TdxRect body = info.Page()->Areas().First()->Columns().First()->GetRows().First()->Bounds();
  request.PhysicalPoint = View.CreatePhysicalPoint(info, {body.Left + 10, body.Top + body.Height() / 2});
  const std::unique_ptr<TzaDiveDizuHitTestResult> inBody = View.HitTestCore(request, true);
  ASSERT_NE(inBody->PageArea(), nullptr);
  EXPECT_EQ(inBody->PageArea()->GetPieceTable(), &Story());
}

TEST_F(PrintLayoutViewTest, CaptionsNameTheStoryAndWithSeveralSectionsItsSection) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  TdxPieceTable& footer = AddFooter(H::Odd, {u"Footer"});
  SetPages(1);
  FormatAndShow(10000);
  TdxPrintLayoutViewPainter painter(View);
  TdxHeaderFooterDecoratorPainter decorator(View, painter);
  const TdxPage& first = *View.DocumentLayout().Pages().First();
  EXPECT_EQ(decorator.GetCaption(StoryOf(header), first), u"Header");
  EXPECT_EQ(decorator.GetCaption(StoryOf(footer), first), u"Footer");

  // With a single section the caption is the bare name. From here on the section's number has to
  // be part of it.
  SetThreeSections();
  FormatAndShow(10000);
  const TdxPageCollection& pages = View.DocumentLayout().Pages();
  // A set drops repeats, so the result does not depend on how many pages a section fills. The same
  // footer story is passed for each page, so the number can only come from the page.
  std::set<std::u16string> captions;
  for (int32_t i = 0; i < pages.GetCount(); ++i)
    captions.insert(decorator.GetCaption(StoryOf(footer), *pages.GetItem(i)));
  EXPECT_EQ(captions, (std::set<std::u16string>{u"Footer -Section 1-", u"Footer -Section 2-", u"Footer -Section 3-"}));
}

TEST_F(PrintLayoutViewTest, TabsAreOpenTowardsTheirLineWithRoundedOuterCorners) {
  TdxPrintLayoutViewPainter painter(View);
  TdxHeaderFooterDecoratorPainter decorator(View, painter);
  EXPECT_EQ(decorator.RoundedRectangleRadius(), 6);
  EXPECT_EQ(decorator.HeaderFooterMarkFont().FamilyName(), u"Calibri");
  EXPECT_EQ(decorator.HeaderFooterMarkFont().Size(), 10);
  // The tabs reach the radius beyond the caption to each side and away from the line.
  const TdxRect caption{100, 50, 160, 65};
  struct TCase {
    std::vector<TdxPointF> Path;
    TdxRectF Extent;
    float OuterY;  // the rounded side, away from the line
  };
  // The radius is 6, so a caption from 100 to 160 gives a tab from 94 to 166. The header tab grows
  // downwards, 65 + 6 = 71, and the footer tab upwards, 50 - 6 = 44. The side on the line stays
  // where the caption ends.
  const TCase cases[] = {{decorator.CreateHeaderCaptionBackgroundPath(caption), {94, 50, 166, 71}, 71},
                         {decorator.CreateFooterCaptionBackgroundPath(caption), {94, 44, 166, 65}, 44}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.OuterY);
    // The extent starts inside out, so the first point replaces all four sides.
    TdxRectF extent{1e9f, 1e9f, -1e9f, -1e9f};
    for (const TdxPointF& point : c.Path)
      extent = {std::min(extent.Left, point.X), std::min(extent.Top, point.Y), std::max(extent.Right, point.X),
                std::max(extent.Bottom, point.Y)};
    // This also rules out an empty path, for which the corner check below would pass without
    // testing anything.
    EXPECT_EQ(extent, c.Extent);
    // The outer corners are rounded off: no point at either of them.
    for (const float x : {94.0f, 166.0f})
      EXPECT_EQ(std::count_if(c.Path.begin(), c.Path.end(),
                              [&](const TdxPointF& APoint) { return APoint.X == x && APoint.Y == c.OuterY; }),
                0);
  }
}

}  // namespace
}  // namespace velmo::test
