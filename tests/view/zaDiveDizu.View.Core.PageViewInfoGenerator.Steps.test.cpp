// Generation in one call, which measures the pages outside the viewport in one step,
// against feeding every finished page one by one.
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"

#include "view/PageViewInfoTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using velmo::test::TestPageGeneration;
using TStrategy = TdxPageGenerationStrategyType;

struct TPageOutput {
  int32_t Index;
  TdxRect Bounds;
  TdxRect ClientBounds;
  bool operator==(const TPageOutput&) const = default;
};

// Everything a generation leaves behind that the view reads.
struct TGenerationResult {
  std::optional<TdxProcessPageResult> Result;
  std::vector<TPageOutput> Pages;
  std::vector<TdxRect> RowBounds;
  std::vector<int32_t> FinishedRowFirstPages;
  int64_t TotalHeight = 0;
  int64_t VisibleHeight = 0;
  int64_t TopInvisibleHeight = 0;
  int64_t TotalWidth = 0;
  int64_t VisibleWidth = 0;
  int32_t AnchorPageIndex = 0;
  int32_t AnchorVerticalOffset = 0;
  TdxPageViewInfoGeneratorState State{};
  bool operator==(const TGenerationResult&) const = default;
};

// Text for failure messages only. It leaves out widths, rows, anchors and client rectangles, so
// two results that differ just there print the same line and have to be compared field by field.
std::string Describe(const TGenerationResult& AResult) {
  std::string result = "total " + std::to_string(AResult.TotalHeight) + " visible " +
                       std::to_string(AResult.VisibleHeight) + " state " +
                       std::to_string(static_cast<int>(AResult.State)) + " pages";
  for (const TPageOutput& page : AResult.Pages)
    result += " " + std::to_string(page.Index) + "@" + std::to_string(page.Bounds.Left) + "," +
              std::to_string(page.Bounds.Top);
  return result;
}

struct TPageSize {
  int32_t Width;
  int32_t Height;
};

constexpr TPageSize Portrait{600, 800};
constexpr TPageSize Landscape{800, 600};
constexpr TPageSize Small{300, 200};

class PageViewInfoGeneratorSteps : public testing::Test {
protected:
  // The pages in the given sizes over and over; every page finished but the unfinished ones.
  void AddPages(const std::vector<TPageSize>& APattern, int32_t ACount, const std::vector<int32_t>& AUnfinished = {}) {
    for (int32_t i = 0; i < ACount; ++i) {
      const TPageSize& size = APattern[i % APattern.size()];
      Generation.Owner.Pages.Add(size.Width, size.Height).SetPrimaryFormattingComplete(true);
    }
    // These indexes count from the start of the collection, not from the first page added by this
    // call.
    for (int32_t index : AUnfinished) Page(index).SetPrimaryFormattingComplete(false);
  }
  TdxPage& Page(int32_t AIndex) { return *Generation.Owner.Pages.Pages().GetItem(AIndex); }

  // Reads AValue in two ways. For the running height it is the hidden height itself; for the first
  // page offset it packs page and offset into one number, so with 10 pages 2503 means page 3 with
  // 250 hidden (2503 % 10 and 2503 / 10). The second form needs at least one page, or the division
  // fails.
  void Position(TStrategy AStrategy, int64_t AValue) {
    // The reset comes first: a change of strategy carries the old position over and would replace
    // a value set before it.
    Generation.ResetPages(AStrategy);
    if (AStrategy == TStrategy::RunningHeight) {
      Generation.Generator.SetTopInvisibleHeight(AValue);
      return;
    }
    const int32_t count = Generation.Owner.Pages.Pages().GetCount();
    Generation.Generator.FirstPageOffsetAnchor().SetPageIndex(static_cast<int32_t>(AValue % count));
    Generation.Generator.FirstPageOffsetAnchor().SetVerticalOffset(static_cast<int32_t>(AValue / count));
  }

  // As the view fed the pages before generation took them in one call.
  TGenerationResult GenerateExactly(TStrategy AStrategy, int64_t APosition) {
    return Generate(AStrategy, APosition, [this] {
      std::optional<TdxProcessPageResult> result;
      const TdxPageCollection& pages = Generation.Owner.Pages.Pages();
      // Unfinished pages are skipped but still counted by i, so each page is fed with its place in
      // the collection. The result kept is that of the last finished page, and it stays empty if
      // there was none.
      for (int32_t i = 0; i < pages.GetCount(); ++i)
        if (pages.GetItem(i)->PrimaryFormattingComplete()) result = Generation.Generator.ProcessPage(*pages.GetItem(i), i);
      return result;
    });
  }
  TGenerationResult GenerateInOneCall(TStrategy AStrategy, int64_t APosition) {
    return Generate(AStrategy, APosition,
                    [this] { return Generation.Generator.GeneratePages(Generation.Owner.Pages.Pages()); });
  }

  // Both ways of feeding run through this one body, so position, event subscription and reading
  // back are the same for both and a difference has to come from AFeed.
  template <class TFeed>
  TGenerationResult Generate(TStrategy AStrategy, int64_t APosition, TFeed AFeed) {
    Position(AStrategy, APosition);
    TGenerationResult result;
    // Looked up after Position, as the strategy set there decides which generator is active.
    TdxPageViewInfoGeneratorBase& active = Generation.Generator.ActiveGenerator();
    // The handler writes to a local variable by reference, so it has to be removed before this
    // method returns; left in place it would write into a dead result during the next run.
    const auto token = active.OnRowFinished().Add(
        [&result](TdxPageViewInfoRow& ARow) { result.FinishedRowFirstPages.push_back(ARow.First()->Index()); });
    Generation.Owner.PageViewInfos.Clear();
    result.Result = AFeed();
    active.OnRowFinished().Remove(token);
    Generation.Generator.CalculateWidthParameters();
    for (int32_t i = 0; i < Generation.Owner.PageViewInfos.GetCount(); ++i) {
      const TdxPageViewInfo& info = *Generation.Owner.PageViewInfos.GetItem(i);
      result.Pages.push_back({info.Index(), info.Bounds(), info.ClientBounds()});
    }
    for (int32_t i = 0; i < active.PageRows().GetCount(); ++i) result.RowBounds.push_back(active.PageRows().GetItem(i)->Bounds());
    result.TotalHeight = Generation.Generator.GetTotalHeight();
    result.VisibleHeight = Generation.Generator.GetVisibleHeight();
    result.TopInvisibleHeight = Generation.Generator.GetTopInvisibleHeight();
    result.TotalWidth = Generation.Generator.TotalWidth();
    result.VisibleWidth = Generation.Generator.VisibleWidth();
    result.AnchorPageIndex = Generation.Generator.FirstPageOffsetAnchor().PageIndex();
    result.AnchorVerticalOffset = Generation.Generator.FirstPageOffsetAnchor().VerticalOffset();
    result.State = active.StateType();
    return result;
  }

  // Positions over the whole document in steps, and around every page boundary.
  std::vector<int64_t> Positions(TStrategy AStrategy) {
    std::vector<int64_t> result;
    const TdxPageCollection& pages = Generation.Owner.Pages.Pages();
    if (AStrategy == TStrategy::FirstPageOffset) {
      // Packed the way Position unpacks it: with 12 pages, offset 250 on page 3 is 250 * 12 + 3 =
      // 3003, and 3003 % 12 and 3003 / 12 give both back.
      for (int32_t offset : {0, 1, 250, 700})
        for (int32_t i = 0; i < pages.GetCount(); ++i) result.push_back(static_cast<int64_t>(offset) * pages.GetCount() + i);
      return result;
    }
    // Running sum of the heights of the finished pages. The units before, at and after each sum
    // are tried, since that is where the first visible page changes. An unfinished page adds
    // nothing and repeats the previous three; the clamp to 0 matters only while the sum is still
    // 0.
    int64_t boundary = 0;
    for (int32_t i = 0; i < pages.GetCount(); ++i) {
      if (pages.GetItem(i)->PrimaryFormattingComplete())
        boundary += Generation.Generator.CalculatePageLogicalHeight(*pages.GetItem(i));
      for (int64_t delta : {-1, 0, 1}) result.push_back(std::max<int64_t>(0, boundary + delta));
    }
    for (int64_t position = 0; position < boundary + 2000; position += 377) result.push_back(position);
    return result;
  }

  // One page list yields quite different rows here. With the gap of 60 a Portrait page is 660
  // wide, so a width of 700 holds one at zoom 1 and less than one at zoom 2, while 2500 at zoom
  // 0.5 holds seven of 330. ASSERT_EQ leaves just this helper, at the first mismatch, which keeps
  // a failure readable.
  void ExpectSameEverywhere(const std::string& ACase) {
    for (float zoom : {0.5f, 1.0f, 1.37f, 2.0f})
      for (int32_t width : {700, 1000, 1500, 2500})
        for (TStrategy strategy : {TStrategy::RunningHeight, TStrategy::FirstPageOffset}) {
          Generation.Owner.ScaleFactor = zoom;
          Generation.Owner.Bounds = TdxRect::CreateSize(0, 0, width, 900);
          for (int64_t position : Positions(strategy)) {
            const TGenerationResult exact = GenerateExactly(strategy, position);
            const TGenerationResult fast = GenerateInOneCall(strategy, position);
            ASSERT_EQ(fast, exact) << ACase << " zoom " << zoom << " width " << width << " strategy "
                                   << static_cast<int>(strategy) << " position " << position << "\nexact "
                                   << Describe(exact) << "\nfast  " << Describe(fast);
          }
        }
  }

  TestPageGeneration Generation;
};

TEST_F(PageViewInfoGeneratorSteps, OneCallMatchesThePageByPageWalkForSinglePageRows) {
  AddPages({Portrait}, 12);
  ExpectSameEverywhere("portrait");
}

TEST_F(PageViewInfoGeneratorSteps, OneCallMatchesThePageByPageWalkForMixedOrientations) {
  AddPages({Portrait, Landscape, Landscape, Portrait, Landscape}, 13);
  ExpectSameEverywhere("mixed");
}

TEST_F(PageViewInfoGeneratorSteps, OneCallMatchesThePageByPageWalkWhereRowsHoldSeveralPages) {
  AddPages({Small, Small, Portrait, Small, Landscape, Small, Small, Small}, 16);
  ExpectSameEverywhere("several a row");
}

TEST_F(PageViewInfoGeneratorSteps, OneCallMatchesThePageByPageWalkAroundUnfinishedPages) {
  AddPages({Portrait, Landscape}, 10, {4, 9});
  ExpectSameEverywhere("unfinished");
}

TEST_F(PageViewInfoGeneratorSteps, OneCallMatchesThePageByPageWalkWhenAPageIndexIsNotItsPlace) {
  AddPages({Portrait, Landscape}, 10);
  // The page's own index now says 8 while it stands at place 3. The walk passes 3 to ProcessPage,
  // so the single call has to go by place too.
  Page(3).SetPageIndex(8);
  ExpectSameEverywhere("page index out of place");
}

TEST_F(PageViewInfoGeneratorSteps, OneCallFollowsPagesChangedAppendedAndRemovedBetweenCalls) {
  AddPages({Portrait, Landscape}, 10);
  // Pages take 860 and 660 by turns, so 6000 falls into page 7, which starts at 5420. Once page 2
  // has grown by 600 it falls into page 6, which then spans 5160 to 6020.
  const int64_t position = 6000;
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, position), GenerateExactly(TStrategy::RunningHeight, position));
  // A page above the viewport grows: the pages below it move down.
  Page(2).SetBounds(TdxRect::CreateSize(0, 0, 600, 1400));
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, position), GenerateExactly(TStrategy::RunningHeight, position));
  AddPages({Landscape}, 3);
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, position), GenerateExactly(TStrategy::RunningHeight, position));
  // The layout is reset from page 5 and laid out again with other pages.
  TdxPageCollection& pages = Generation.Owner.Pages.Pages();
  while (pages.GetCount() > 5) pages.Delete(pages.GetCount() - 1);
  // The five pages left add up to 4500 and the new ones take 260 and 860 by turns, so 6000 now
  // lies 120 into page 8.
  AddPages({Small, Portrait}, 6);
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, position), GenerateExactly(TStrategy::RunningHeight, position));
  // New gaps change every height.
  Generation.Generator.SetVerticalPageGap(200);
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, position), GenerateExactly(TStrategy::RunningHeight, position));
}

TEST_F(PageViewInfoGeneratorSteps, OneCallFeedsNothingWithoutFinishedPages) {
  AddPages({Portrait}, 3, {0, 1, 2});
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, 500).Result, std::nullopt);
  EXPECT_EQ(GenerateInOneCall(TStrategy::RunningHeight, 500), GenerateExactly(TStrategy::RunningHeight, 500));
}

}  // namespace
