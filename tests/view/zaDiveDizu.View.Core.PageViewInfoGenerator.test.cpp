/*
 * Checks where pages land when they are fed to the page view info generator, with sizes simple
 * enough to work out the expected numbers by hand. The typical test adds pages to the owner,
 * chooses a strategy and a position, generates, then reads back the output pages, the rows and the
 * scroll heights. The two strategies hold the same position in different forms, a hidden height
 * summed over pages or an anchor page with an offset, and several tests check that one is derived
 * from the other. Later tests call measuring, aligning, invisible rows and hit lookup directly.
 */
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"

#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "model/TestFullDocumentModel.h"
#include "view/PageViewInfoTestSupport.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TestPageGeneration;
using TStrategy = TdxPageGenerationStrategyType;

// The viewport is 1000 × 800 at zoom 1, the gaps 60 units: a 600 × 400 page takes
// 660 × 460 and stands alone in its row; a 300 × 200 page takes 360 × 260, two a row.
class PageViewInfoGeneratorTest : public testing::Test {
protected:
  // AIndex is the place among the pages put out, not the page's number: when page 1 is the first
  // one visible, Output(0) is page 1.
  TdxPageViewInfo& Output(int32_t AIndex) const { return *Generation.Owner.PageViewInfos.GetItem(AIndex); }
  TdxPageViewInfoGenerator& Generator() { return Generation.Generator; }

  TestPageGeneration Generation;
};

TEST(PageViewInfoGenerator, GapsAreSixtyDocumentsInTheLayoutUnit) {
  struct TCase {
    TdxDocumentLayoutUnit Unit;
    int32_t Gap;
  };
  // 0.2 inch; the pixel conversion rounds up.
  constexpr TCase cases[] = {
      {TdxDocumentLayoutUnit::Document, 60}, {TdxDocumentLayoutUnit::Twip, 288}, {TdxDocumentLayoutUnit::Pixel, 20}};
  // The gap depends on the unit the generation is built with, so each case builds its own. For
  // pixels at 96 an inch, 0.2 inch is 19.2, hence 20.
  for (const TCase& c : cases) {
    TestPageGeneration generation(c.Unit);
    EXPECT_EQ(generation.Generator.GetHorizontalPageGap(), c.Gap);
    EXPECT_EQ(generation.Generator.GetVerticalPageGap(), c.Gap);
  }
}

TEST_F(PageViewInfoGeneratorTest, WithTopInvisibleHeightZeroTheFirstPageShowsAtOnce) {
  Generation.Owner.Pages.Add(600, 400);
  Generation.ResetPages(TStrategy::RunningHeight);
  Generator().ProcessPage(*Generation.Owner.Pages.Pages().First(), 0);
  EXPECT_EQ(Generator().ActiveGenerator().StateType(), TdxPageViewInfoGeneratorState::VisibleRow);
  ASSERT_EQ(Generation.Owner.PageViewInfos.GetCount(), 1);
  // Centred in the width: (1000 - 660) / 2 = 170. The client rectangle lies half a gap, 30, inside
  // the bounds on each side.
  EXPECT_EQ(Output(0).Bounds(), TdxRect::CreateSize(170, 0, 660, 460));
  EXPECT_EQ(Output(0).ClientBounds(), TdxRect::CreateSize(200, 30, 600, 400));
}

TEST_F(PageViewInfoGeneratorTest, ARunningHeightAtAPageBoundaryShowsTheNextPageAtTheTop) {
  Generation.Owner.Pages.AddMany(4, 600, 400);
  // Exactly the height of page 0 with its gap. Page 0 then ends at the viewport's top edge without
  // a visible unit, so it must not be put out.
  Generator().SetTopInvisibleHeight(460);
  Generation.Generate(TStrategy::RunningHeight);
  ASSERT_FALSE(Generation.OutputIndexes().empty());
  EXPECT_EQ(Generation.OutputIndexes().front(), 1);
  EXPECT_EQ(Output(0).Bounds().Top, 0);
}

TEST_F(PageViewInfoGeneratorTest, ARunningHeightInsideAPageShowsItsLowerPart) {
  Generation.Owner.Pages.AddMany(4, 600, 400);
  Generator().SetTopInvisibleHeight(700);
  Generation.Generate(TStrategy::RunningHeight);
  // Page 1 from 240 of its 460 on, page 2 below it, page 3 past the viewport's bottom.
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{1, 2, 3}));
  // Hidden are the 460 of page 0 and 240 of page 1. From there each top is 460 further down, and
  // page 3 at 680 still starts above the viewport's bottom at 800.
  EXPECT_EQ(Output(0).Bounds().Top, -240);
  EXPECT_EQ(Output(1).Bounds().Top, 220);
  EXPECT_EQ(Output(2).Bounds().Top, 680);
}

TEST_F(PageViewInfoGeneratorTest, TheHiddenHeightOfARowIsSharedByItsPages) {
  Generation.Owner.Pages.AddMany(4, 300, 200);
  // The running height counts each page of a row: 100 of the row's 2 × 260 are hidden.
  Generator().SetTopInvisibleHeight(100);
  // Two pages fill a row, since 2 * 360 = 720 fits into 1000 and a third would need 1080. The 100
  // hidden units are split between the two pages, so the row moves up by 50 and the next one
  // starts at -50 + 260 = 210.
  Generation.Generate(TStrategy::RunningHeight);
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{0, 1, 2, 3}));
  const TdxPageViewInfoRowCollection& rows = Generator().ActiveGenerator().PageRows();
  ASSERT_EQ(rows.GetCount(), 2);
  EXPECT_EQ(rows.GetItem(0)->Bounds(), TdxRect::CreateSize(140, -50, 720, 260));
  EXPECT_EQ(Output(1).Bounds().Top, -50);
  EXPECT_EQ(rows.GetItem(1)->Bounds().Top, 210);
  // The total counts pages, not rows: 1040, although the two rows together are just 520 high.
  // Scroll positions are in the same measure, so the two may not be mixed with row heights.
  EXPECT_EQ(Generator().GetTotalHeight(), 4 * 260);
}

TEST_F(PageViewInfoGeneratorTest, GenerationCompletesBelowTheViewportAndTheTotalHeightCoversEveryPage) {
  Generation.Owner.Pages.AddMany(10, 600, 400);
  // Page 2 would start at 920, below the viewport, which completes the visible pages. The
  // remaining pages are still measured, or the total height below would stop short of ten pages.
  EXPECT_EQ(Generation.GeneratePages(), TdxProcessPageResult::VisiblePagesGenerationComplete);
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Generator().GetTotalHeight(), 10 * 460);
  // All of page 0, 340 of page 1's 460.
  EXPECT_EQ(Generator().GetVisibleHeight(), 460 + 340);
  EXPECT_EQ(Generator().GetVerticalScrollBarLargeChange(), 800);
}

TEST_F(PageViewInfoGeneratorTest, PreProcessPageForeseesThePageThatCompletesGeneration) {
  Generation.Owner.Pages.AddMany(3, 600, 400);
  TdxPageCollection& pages = Generation.Owner.Pages.Pages();
  Generator().ProcessPage(*pages.GetItem(0), 0);
  // The question is asked before the page is fed and leaves it to be processed as usual on the
  // next line. Page 1 opens a row at 460, still inside the viewport, so generation is not complete
  // yet.
  EXPECT_EQ(Generator().PreProcessPage(*pages.GetItem(1), 1), TdxProcessPageResult::VisiblePagesGenerationIncomplete);
  Generator().ProcessPage(*pages.GetItem(1), 1);
  // The second row reaches below the viewport and the third page would open a row.
  EXPECT_EQ(Generator().PreProcessPage(*pages.GetItem(2), 2), TdxProcessPageResult::VisiblePagesGenerationComplete);
}

TEST_F(PageViewInfoGeneratorTest, SwitchingStrategyAndBackKeepsTheFirstVisiblePage) {
  Generation.Owner.Pages.AddMany(6, 600, 400);
  Generator().SetTopInvisibleHeight(700);
  Generation.Generate(TStrategy::RunningHeight);
  Generation.Generate(TStrategy::FirstPageOffset);
  // The anchor is derived from the running height: 700 less the 460 of page 0 leaves 240 hidden in
  // page 1.
  EXPECT_EQ(Generator().FirstPageOffsetAnchor().PageIndex(), 1);
  EXPECT_EQ(Generator().FirstPageOffsetAnchor().VerticalOffset(), 240);
  EXPECT_EQ(Generation.OutputIndexes().front(), 1);
  EXPECT_EQ(Output(0).Bounds().Top, -240);

  // Set while the other strategy is active. The switch back computes the running height from the
  // anchor again, 460 + 240, so this 0 does not survive.
  Generator().SetTopInvisibleHeight(0);
  Generation.Generate(TStrategy::RunningHeight);
  EXPECT_EQ(Generator().GetTopInvisibleHeight(), 700);
  EXPECT_EQ(Generation.OutputIndexes().front(), 1);
  EXPECT_EQ(Output(0).Bounds().Top, -240);
}

TEST_F(PageViewInfoGeneratorTest, FirstPageOffsetShowsTheAnchorPageFromItsOffset) {
  Generation.Owner.Pages.AddMany(5, 600, 400);
  Generation.ResetPages(TStrategy::FirstPageOffset);
  // The anchor is set after the reset, which would otherwise derive it from the position of the
  // strategy left behind.
  Generator().FirstPageOffsetAnchor().SetPageIndex(2);
  Generator().FirstPageOffsetAnchor().SetVerticalOffset(100);
  Generation.GeneratePages();
  // Page 2 spans -100 to 360 and page 3 spans 360 to 820. Page 4 would start at 820, below the
  // viewport.
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Output(0).Bounds().Top, -100);
  // The running height follows: pages 0 and 1 and the hidden 100.
  EXPECT_EQ(Generator().GetTopInvisibleHeight(), 2 * 460 + 100);
}

TEST_F(PageViewInfoGeneratorTest, AnAnchorPageBesideOthersBringsItsWholeRowAndSurvivesTheSwitchBack) {
  Generation.Owner.Pages.AddMany(6, 300, 200);
  Generation.ResetPages(TStrategy::FirstPageOffset);
  // Page 3 is the second page of its row, so page 2 has to come out with it, and the offset of 100
  // applies to the row as a whole.
  Generator().FirstPageOffsetAnchor().SetPageIndex(3);
  Generator().FirstPageOffsetAnchor().SetVerticalOffset(100);
  Generation.GeneratePages();
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(Generator().ActiveGenerator().PageRows().First()->Bounds(), TdxRect::CreateSize(140, -100, 720, 260));
  // Pages 0 and 1, and 100 hidden of each of pages 2 and 3.
  EXPECT_EQ(Generator().GetTopInvisibleHeight(), 720);

  // The same sum read backwards: 720 less the 520 of pages 0 and 1 leaves 200, which the two pages
  // of the row share, giving 100 again. Counting the offset just once above would move the row on
  // each switch.
  Generation.Generate(TStrategy::RunningHeight);
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(Generator().ActiveGenerator().PageRows().First()->Bounds(), TdxRect::CreateSize(140, -100, 720, 260));
}

TEST_F(PageViewInfoGeneratorTest, EachFinishedRowIsAnnounced) {
  Generation.Owner.Pages.AddMany(5, 300, 200);
  Generation.ResetPages(TStrategy::RunningHeight);
  std::vector<int32_t> firstPages;
  // Subscribed after the reset, on the generator of the strategy chosen there; a handler belongs
  // to that one generator.
  Generator().ActiveGenerator().OnRowFinished().Add(
      [&](TdxPageViewInfoRow& ARow) { firstPages.push_back(ARow.First()->Index()); });
  Generation.GeneratePages();
  // A row counts as finished when the next page opens another one. Page 4 starts the third row and
  // nothing follows it, so that row is not announced.
  EXPECT_EQ(firstPages, (std::vector<int32_t>{0, 2}));
}

TEST_F(PageViewInfoGeneratorTest, RowsHoldAsManyPagesAsFitCentred) {
  Generation.Owner.Pages.AddMany(5, 300, 200);
  Generation.Generate(TStrategy::RunningHeight);
  const TdxPageViewInfoRowCollection& rows = Generator().ActiveGenerator().PageRows();
  ASSERT_EQ(rows.GetCount(), 3);
  EXPECT_EQ(rows.GetItem(0)->GetCount(), 2);
  EXPECT_EQ(rows.GetItem(0)->Bounds(), TdxRect::CreateSize(140, 0, 720, 260));
  EXPECT_EQ(rows.GetItem(0)->GetItem(1)->Bounds(), TdxRect::CreateSize(500, 0, 360, 260));
  // The last row holds one page and is centred by itself: (1000 - 360) / 2 = 320, below two rows
  // of 260.
  EXPECT_EQ(rows.GetItem(2)->Bounds(), TdxRect::CreateSize(320, 520, 360, 260));
}

TEST_F(PageViewInfoGeneratorTest, PagesAreCentredVerticallyInTheirRow) {
  Generation.Owner.Pages.Add(300, 200);
  Generation.Owner.Pages.Add(300, 300);
  Generation.Generate(TStrategy::RunningHeight);
  ASSERT_EQ(Generation.Owner.PageViewInfos.GetCount(), 2);
  // The row is as high as its tallest page, 360, so the page of 260 moves down by (360 - 260) / 2
  // = 50. Its client rectangle moves along, to 50 + 30 = 80.
  EXPECT_EQ(Output(0).Bounds(), TdxRect::CreateSize(140, 50, 360, 260));
  EXPECT_EQ(Output(0).ClientBounds(), TdxRect::CreateSize(170, 80, 300, 200));
  EXPECT_EQ(Output(1).Bounds(), TdxRect::CreateSize(500, 0, 360, 360));
}

TEST_F(PageViewInfoGeneratorTest, APageWiderThanTheViewportGetsItsOwnRowAndScrollsHorizontally) {
  Generation.Owner.Pages.Add(300, 200);
  Generation.Owner.Pages.Add(1200, 400);
  Generation.Owner.Pages.Add(300, 200);
  Generation.Generate(TStrategy::RunningHeight);
  const TdxPageViewInfoRowCollection& rows = Generator().ActiveGenerator().PageRows();
  ASSERT_EQ(rows.GetCount(), 3);
  EXPECT_EQ(rows.GetItem(1)->GetCount(), 1);
  // Centring 1260 in 1000 would give a negative left edge; it is held at 0, so that the start of
  // the page can be reached by scrolling.
  EXPECT_EQ(rows.GetItem(1)->Bounds().Left, 0);
  // All three rows hold a single page, and the widest of them sets the total width.
  EXPECT_EQ(Generator().TotalWidth(), 1260);
  EXPECT_EQ(Generator().VisibleWidth(), 1000);
}

TEST_F(PageViewInfoGeneratorTest, WithoutSinglePageRowsBothWidthsAre100) {
  Generation.Owner.Pages.AddMany(4, 300, 200);
  Generation.Generate(TStrategy::RunningHeight);
  // Rows of several pages are broken to fit the viewport and do not enter the widths. With none of
  // one page left both fall back to the same number, which leaves nothing to scroll.
  EXPECT_EQ(Generator().TotalWidth(), 100);
  EXPECT_EQ(Generator().VisibleWidth(), 100);
}

TEST_F(PageViewInfoGeneratorTest, APageInAVisibleRowAboveTheViewportIsNotShownButCounted) {
  // The viewport now starts at 100. Counted from the row's top at 0, page 0 reaches into it with
  // 260, while page 1 with 20 + 60 = 80 ends above it. The row stays visible and the total height
  // still takes in both.
  Generation.Owner.Bounds = TdxRect::CreateSize(0, 100, 1000, 300);
  Generation.Owner.Pages.Add(300, 200);
  Generation.Owner.Pages.Add(300, 20);
  Generation.Generate(TStrategy::RunningHeight);
  EXPECT_EQ(Generation.OutputIndexes(), (std::vector<int32_t>{0}));
  EXPECT_EQ(Generator().ActiveGenerator().StateType(), TdxPageViewInfoGeneratorState::VisibleRow);
  EXPECT_EQ(Generator().GetTotalHeight(), 260 + 80);
}

TEST_F(PageViewInfoGeneratorTest, ALayoutUnitChangeKeepsGapsAndAnchorsThroughTwips) {
  Generator().FirstPageOffsetAnchor().SetVerticalOffset(300);
  Generator().SetTopInvisibleHeight(3000);
  Generator().SetLeftInvisibleWidth(150);
  const auto twips = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Twip, 96);
  // The order matters: the first call gets the converter of the unit being left, the second that
  // of the new unit. 300 units of a document are one inch, so lengths grow by 1440 / 300 = 4.8,
  // and 3000 becomes 14400.
  Generator().OnLayoutUnitChanging(*Generation.Converter);
  Generator().OnLayoutUnitChanged(*twips);
  EXPECT_EQ(Generator().GetHorizontalPageGap(), 288);
  EXPECT_EQ(Generator().GetVerticalPageGap(), 288);
  EXPECT_EQ(Generator().FirstPageOffsetAnchor().VerticalOffset(), 1440);
  EXPECT_EQ(Generator().GetTopInvisibleHeight(), 14400);
  EXPECT_EQ(Generator().LeftInvisibleWidth(), 720);
}

TEST(PageViewInfoGenerator, TheMaxPageWidthIsTheWidestSectionPageWithItsGap) {
  TdxDocumentModel model;
  // With twips as the layout unit the section widths set below reach the calculator unchanged, so
  // the expected maximum is the plain sum of width and gap.
  model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
  model.GetPieceTable()->InsertPlainText(0, u"abcd");
  model.InsertSection(2);
  TdxSectionCollection& sections = *model.GetSections();
  ASSERT_EQ(sections.GetCount(), 2);
  velmo::test::InModelUpdate(model, [&] {
    sections.GetItem(0)->Page().SetWidth(12000);
    sections.GetItem(1)->Page().SetWidth(16000);
  });
  TestPageGeneration generation(TdxDocumentLayoutUnit::Twip);
  generation.Generator.CalculateMaxPageWidth(TdxPageBoundsCalculator(model.ToDocumentLayoutUnitConverter()), sections);
  EXPECT_EQ(generation.Generator.MaxPageWidth(), 16000 + 288);
}

// ---- the layout manager's measures --------------------------------------------------

TEST_F(PageViewInfoGeneratorTest, MeasuresRoundPhysicalSizesUpAndVisibleSizesToNearest) {
  // 1.25 makes the scaled sizes fractional, 661 * 1.25 = 826.25 and 461 * 1.25 = 576.25, so the
  // direction of rounding shows.
  Generation.Owner.ScaleFactor = 1.25f;
  Generation.ResetPages(TStrategy::RunningHeight);
  TdxPage& page = Generation.Owner.Pages.Add(601, 401);
  EXPECT_EQ(Generator().CalculatePageLogicalWidth(page), 661);
  EXPECT_EQ(Generator().CalculatePageLogicalTotalWidth(page), 661);
  EXPECT_EQ(Generator().CalculatePageLogicalHeight(page), 461);
  // 826.25 and 576.25.
  EXPECT_EQ(Generator().CalculatePagePhysicalWidth(page), 827);
  EXPECT_EQ(Generator().CalculatePagePhysicalHeight(page), 577);
  EXPECT_EQ(Generator().CalculatePagePhysicalSize(page), (TdxSize{827, 577}));

  TdxReference<TdxPageViewInfo> held(new TdxPageViewInfo(&page));
  TdxPageViewInfo& pageViewInfo = *held;
  // A quarter of it below the viewport's bottom: 0.75 × 461 = 345.75, and 0.4 × 661 = 264.4.
  pageViewInfo.SetBounds(TdxRect::CreateSize(600, 500, 1000, 400));
  EXPECT_EQ(Generator().CalculatePageVisibleLogicalHeight(pageViewInfo), 346);
  EXPECT_EQ(Generator().CalculatePageVisibleLogicalWidth(pageViewInfo), 264);
  // Starts below the viewport's bottom at 800, so no part of it is visible.
  pageViewInfo.SetBounds(TdxRect::CreateSize(0, 900, 1000, 400));
  EXPECT_EQ(Generator().CalculatePageVisibleLogicalHeight(pageViewInfo), 0);
  // With a height of 0 there is no visible share to compute by division; the measure has to come
  // out as 0.
  pageViewInfo.SetBounds(TdxRect::CreateSize(0, 0, 1000, 0));
  EXPECT_EQ(Generator().CalculatePageVisibleLogicalHeight(pageViewInfo), 0);
}

TEST_F(PageViewInfoGeneratorTest, RowHeightsSumOverThePagesAboveAndBelowALine) {
  Generation.Owner.Pages.AddMany(2, 600, 400);
  // Hides page 0 and 100 of page 1, which therefore makes up the first row, from -100 to 360.
  Generator().SetTopInvisibleHeight(560);
  Generation.Generate(TStrategy::RunningHeight);
  const TdxPageViewInfoRow& row = *Generator().ActiveGenerator().PageRows().First();
  ASSERT_EQ(row.Bounds().Top, -100);
  EXPECT_EQ(Generator().CalculatePagesTotalLogicalHeight(row), 460);
  EXPECT_EQ(Generator().CalculatePagesTotalVisibleLogicalHeight(row), 360);
  // The line at 0 cuts the row into 100 above and 360 below, which together give the row's full
  // 460.
  EXPECT_EQ(Generator().CalculatePagesTotalLogicalHeightAbove(row, 0), 100);
  EXPECT_EQ(Generator().CalculatePagesTotalLogicalHeightBelow(row, 0), 360);
}

TEST_F(PageViewInfoGeneratorTest, AlignPagesCentresTheRowAndNeverStartsLeftOfZero) {
  struct TCase {
    int32_t PageWidth;
    int32_t Left;
  };
  // With the gap these rows are 360, 1000 and 2060 wide: centred at 320, filling the viewport
  // exactly, and wider than it, where centring would give -530.
  constexpr TCase cases[] = {{300, 320}, {940, 0}, {2000, 0}};
  for (const TCase& c : cases) {
    TdxPage& page = Generation.Owner.Pages.Add(c.PageWidth, 100);
    TdxReference<TdxPageViewInfoRow> row(new TdxPageViewInfoRow());
    TdxReference<TdxPageViewInfo> pageViewInfo(new TdxPageViewInfo(&page));
    // The left edge of 900 is far from all the expected ones, so an AlignPages that does nothing
    // would fail. Vertically the page of 160 ends up in the middle of the row of 200, at 10 + 20 =
    // 30.
    pageViewInfo->SetBounds(TdxRect::CreateSize(900, 10, c.PageWidth + 60, 160));
    row->Add(pageViewInfo.Get());
    row->SetBounds(TdxRect::CreateSize(900, 10, c.PageWidth + 60, 200));
    Generator().AlignPages(*row);
    EXPECT_EQ(row->Bounds(), TdxRect::CreateSize(c.Left, 10, c.PageWidth + 60, 200)) << c.PageWidth;
    EXPECT_EQ(pageViewInfo->Bounds(), TdxRect::CreateSize(c.Left, 30, c.PageWidth + 60, 160)) << c.PageWidth;
  }
}

// ---- rows outside the viewport ------------------------------------------------------

std::vector<int32_t> RowIndexes(const TdxPageViewInfoRow& ARow) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < ARow.GetCount(); ++i) result.push_back(ARow.GetItem(i)->Index());
  return result;
}

TEST_F(PageViewInfoGeneratorTest, InvisibleRowsComeOneAtATimeInEitherDirection) {
  struct TCase {
    int32_t First;
    int32_t FirstInvalid;
    std::vector<std::vector<int32_t>> Rows;
  };
  // FirstInvalid is the first page not taken, so going down to page 0 needs -1, and equal bounds
  // give no rows. Page 0 is 660 wide and has no room beside a page of 360, hence its own row in
  // both directions. Going backwards a row lists its pages in descending order.
  const TCase cases[] = {{0, 5, {{0}, {1, 2}, {3, 4}}}, {4, -1, {{4, 3}, {2, 1}, {0}}}, {2, 2, {}}};
  Generation.Owner.Pages.Add(600, 400);
  Generation.Owner.Pages.AddMany(4, 300, 200);
  for (const TCase& c : cases) {
    TdxInvisiblePageRowsGenerator rows(Generation.Owner.Pages.Pages(), Generator());
    rows.SetFirstPageIndex(c.First);
    rows.SetFirstInvalidPageIndex(c.FirstInvalid);
    std::vector<std::vector<int32_t>> found;
    while (TdxReference<TdxPageViewInfoRow> row = rows.GenerateNextRow()) found.push_back(RowIndexes(*row));
    EXPECT_EQ(found, c.Rows) << c.First << " to " << c.FirstInvalid;
    EXPECT_TRUE(rows.IsFinished());
    // Asking again after the end must stay harmless, giving an empty reference.
    EXPECT_FALSE(rows.GenerateNextRow());
  }
}

TEST_F(PageViewInfoGeneratorTest, InvisibleRowsStopAtTheEndOfThePages) {
  Generation.Owner.Pages.AddMany(2, 600, 400);
  TdxInvisiblePageRowsGenerator rows(Generation.Owner.Pages.Pages(), Generator());
  // The limit lies beyond the two pages, so the collection's own end has to stop the rows. The
  // first index is left at its default and the rows start at page 0.
  rows.SetFirstInvalidPageIndex(10);
  EXPECT_EQ(RowIndexes(*rows.GenerateNextRow()), (std::vector<int32_t>{0}));
  EXPECT_EQ(RowIndexes(*rows.GenerateNextRow()), (std::vector<int32_t>{1}));
  EXPECT_FALSE(rows.GenerateNextRow());
}

// ---- hit lookup ---------------------------------------------------------------------

TEST(TdxPageViewInfoRow, IntersectsWithAHorizontalLineBelowItsTopUpToItsBottom) {
  TdxPageViewInfoRow row;
  row.SetBounds(TdxRect::CreateSize(0, 10, 100, 10));
  // The top edge, 10, is excluded and the bottom edge, 20, included, so where two rows touch,
  // their common line belongs to the upper one.
  const std::pair<int32_t, bool> cases[] = {{9, false}, {10, false}, {11, true}, {20, true}, {21, false}};
  for (const auto& [y, expected] : cases) EXPECT_EQ(row.IntersectsWithHorizontalLine(y), expected) << y;
}

// The two rectangles lie apart in both directions, so one pair serves as rows, told apart by
// height, and as pages, told apart by horizontal position.
class PageViewInfoHitTest : public testing::Test {
protected:
  PageViewInfoHitTest() {
    for (const TdxRect& bounds : {TdxRect{100, 0, 300, 100}, TdxRect{320, 120, 500, 200}}) {
      TdxReference<TdxPageViewInfoRow> row(new TdxPageViewInfoRow());
      row->SetBounds(bounds);
      Rows.Add(row.Get());
      TdxReference<TdxPageViewInfo> page(new TdxPageViewInfo(nullptr));
      page->SetBounds(bounds);
      Row.Add(page.Get());
    }
  }

  int32_t RowIndexOf(const TdxPageViewInfoRow* ARow) const {
    for (int32_t i = 0; i < Rows.GetCount(); ++i)
      if (Rows.GetItem(i) == ARow) return i;
    return -1;
  }

  TdxPageViewInfoRowCollection Rows;
  TdxPageViewInfoRow Row;  // the same rectangles as pages side by side
};

TEST_F(PageViewInfoHitTest, RowsAndPagesAtAPointStrictAndNot) {
  struct TCase {
    int32_t Coordinate;
    int32_t Strict;  // index found, -1 for none
    int32_t Loose;
  };
  // Hits; a gap (the item after it); past the last (the last); before the first (the first).
  const std::pair<const char*, std::vector<TCase>> tables[] = {
      {"rows", {{0, 0, 0}, {99, 0, 0}, {100, -1, 1}, {150, 1, 1}, {250, -1, 1}, {-10, -1, 0}}},
      {"pages", {{100, 0, 0}, {299, 0, 0}, {310, -1, 1}, {400, 1, 1}, {600, -1, 1}, {50, -1, 0}}}};
  for (const auto& [name, cases] : tables) {
    const bool rows = std::string(name) == "rows";
    for (const TCase& c : cases) {
      for (const bool strict : {true, false}) {
        // The other coordinate is 0 on purpose. It lies left of both rectangles for rows and above
        // the second one for pages, so a hit shows that rows go by y alone and pages by x alone.
        // Unlike the line test above, 100 is already past the first row here.
        const TdxPoint point = rows ? TdxPoint{0, c.Coordinate} : TdxPoint{c.Coordinate, 0};
        const int32_t found = rows ? RowIndexOf(Rows.GetRowAtPoint(point, strict))
                                   : Row.IndexOf(Row.GetPageAtPoint(point, strict));
        EXPECT_EQ(found, strict ? c.Strict : c.Loose) << name << " at " << c.Coordinate << (strict ? " strict" : "");
      }
    }
  }
}

TEST(TdxPageViewInfoRowCollection, AnEmptyCollectionFindsNothing) {
  TdxPageViewInfoRowCollection rows;
  // Even the loose lookup, which otherwise falls back to a neighbouring item, has nothing to fall
  // back to.
  EXPECT_EQ(rows.GetRowAtPoint({0, 0}, false), nullptr);
  TdxPageViewInfoRow row;
  EXPECT_EQ(row.GetPageAtPoint({0, 0}, false), nullptr);
}

}  // namespace
