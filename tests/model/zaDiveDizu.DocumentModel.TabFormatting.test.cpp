/*
 * Checks lists of tab stops on their own and then as the tabs of a paragraph. The list tests cover
 * order, lookups, merging over a style's list and normalising, which undoes a merge. The fixture
 * tests go through a document model, where the tab properties refer to a cached list by index and
 * a real change adds one history entry. Equality of stops matters in both: it decides what
 * normalising drops and whether a change is recorded.
 */
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using TA = TzaDiveDizuTabAlignmentType;
using TL = TzaDiveDizuTabLeaderType;
using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

// The fourth argument marks the stop as deleted: in a merge it cancels a stop at its position
// instead of adding one.
TdxTabInfo Deleted(int32_t APosition) { return TdxTabInfo(APosition, TA::Left, TL::None, true); }

TdxTabFormattingInfo List(std::vector<TdxTabInfo> ATabs) { return TdxTabFormattingInfo(std::move(ATabs)); }

std::vector<int32_t> Positions(const TdxTabFormattingInfo& ATabs) {
  std::vector<int32_t> result;
  for (const TdxTabInfo& tab : ATabs.Items()) result.push_back(tab.Position());
  return result;
}

// Add returns the index where the stop ends up: 720 goes in front of 1440 and gives 0. A second
// stop at 1440 replaces the first, so index 1 comes back and the count stays 3.
TEST(TabFormattingInfo, StopsAreKeptInPositionOrderOnePerPosition) {
  TdxTabFormattingInfo tabs;
  EXPECT_EQ(tabs.Add(TdxTabInfo(1440)), 0);
  EXPECT_EQ(tabs.Add(TdxTabInfo(720)), 0);
  EXPECT_EQ(tabs.Add(TdxTabInfo(2160)), 2);
  EXPECT_EQ(Positions(tabs), (std::vector{720, 1440, 2160}));
  EXPECT_EQ(tabs.Add(TdxTabInfo(1440, TA::Decimal, TL::Dots)), 1);
  EXPECT_EQ(tabs.GetCount(), 3);
  EXPECT_EQ(tabs.GetItem(1).Alignment(), TA::Decimal);
  EXPECT_EQ(tabs.GetItem(1).Leader(), TL::Dots);
  tabs.AddRange(List({TdxTabInfo(100), TdxTabInfo(3000)}));
  EXPECT_EQ(Positions(tabs), (std::vector{100, 720, 1440, 2160, 3000}));
  // Replacing an item sorts again, so the index passed in need not be where the stop ends up: 2500
  // is written over 100 at index 0 and moves to index 3.
  tabs.SetItem(0, TdxTabInfo(2500));
  EXPECT_EQ(Positions(tabs), (std::vector{720, 1440, 2160, 2500, 3000}));
}

// Ordering by the difference of two positions would fail here, since Highest minus Lowest does not
// fit in int32_t.
TEST(TabFormattingInfo, ExtremePositionsSortWithoutOverflow) {
  constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t Highest = std::numeric_limits<int32_t>::max();
  TdxTabFormattingInfo tabs;
  tabs.Add(TdxTabInfo(Highest));
  tabs.Add(TdxTabInfo(Lowest));
  tabs.Add(TdxTabInfo(0));
  EXPECT_EQ(Positions(tabs), (std::vector{Lowest, 0, Highest}));
}

TEST(TabFormattingInfo, LookupsByPositionAndByValue) {
  const TdxTabFormattingInfo tabs = List({TdxTabInfo(720), TdxTabInfo::CreateDefault(1440)});
  EXPECT_EQ(tabs.FindTabItemIndexByPosition(1440), 1);
  EXPECT_EQ(tabs.FindTabItemIndexByPosition(1000), -1);
  // The search is strictly to the right: 720 finds 1440 and not itself, and 1440, the last stop,
  // finds nothing.
  EXPECT_EQ(tabs.FindNextTab(720)->Position(), 1440);
  EXPECT_EQ(tabs.FindNextTab(0)->Position(), 720);
  EXPECT_FALSE(tabs.FindNextTab(1440).has_value());
  EXPECT_THROW(tabs.GetItem(2), EzaDiveDizuException);
  EXPECT_THROW(tabs.GetItem(-1), EzaDiveDizuException);
}

// Whether a stop is a default one counts for finding and removing it, not for equality.
TEST(TabFormattingInfo, TheDefaultFlagCountsOnlyForFindingAStop) {
  const TdxTabInfo plain(1440);
  const TdxTabInfo layoutDefault = TdxTabInfo::CreateDefault(1440);
  EXPECT_TRUE(plain == layoutDefault);
  TdxTabFormattingInfo tabs = List({layoutDefault});
  EXPECT_TRUE(tabs.Equals(List({plain})));
  EXPECT_FALSE(tabs.Contains(plain));
  EXPECT_EQ(tabs.IndexOf(plain), -1);
  tabs.Remove(plain);
  EXPECT_EQ(tabs.GetCount(), 1);
  tabs.Remove(layoutDefault);
  EXPECT_EQ(tabs.GetCount(), 0);
}

// Merge is called on the own list with the style's as argument. An own stop replaces the style's
// stop at the same position or, if deleted, takes it out; deleted marks from either side stay out
// of the result.
TEST(TabFormattingInfo, OwnStopsMergeOverTheStylesStops) {
  const struct {
    const char* Name;
    TdxTabFormattingInfo Own;
    TdxTabFormattingInfo Style;
    std::vector<TdxTabInfo> Expected;
  } cases[] = {
      {"an own stop wins at its position", List({TdxTabInfo(720, TA::Center)}),
       List({TdxTabInfo(720), TdxTabInfo(1440)}), {TdxTabInfo(720, TA::Center), TdxTabInfo(1440)}},
      {"a deleted own stop removes the style's", List({Deleted(1440)}), List({TdxTabInfo(720), TdxTabInfo(1440)}),
       {TdxTabInfo(720)}},
      {"a deleted style stop is never taken", List({}), List({Deleted(720), TdxTabInfo(1440)}), {TdxTabInfo(1440)}},
      {"the result is sorted", List({TdxTabInfo(360), TdxTabInfo(2160)}), List({TdxTabInfo(1440)}),
       {TdxTabInfo(360), TdxTabInfo(1440), TdxTabInfo(2160)}},
      {"a deleted own stop without a style stop disappears", List({Deleted(500)}), List({}), {}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<TdxTabFormattingInfo> merged = c.Own.Merge(c.Style);
    EXPECT_NE(dynamic_cast<TdxTabFormattingInfoWithoutSort*>(merged.get()), nullptr) << c.Name;
    EXPECT_EQ(merged->Items(), c.Expected) << c.Name;
  }
}

// Own {720, 2160} against parent {720, 1440}: 720 is the same and drops out, 1440 is only in the
// parent and becomes a deleted mark, 2160 stays. Merging that over the parent takes 720 from it,
// cancels 1440 and adds 2160. A stop the parent itself has deleted, like 900, gets no mark.
TEST(TabFormattingInfo, NormalisingGivesTheListThatMergesBackToThisOne) {
  const struct {
    const char* Name;
    TdxTabFormattingInfo Own;
    TdxTabFormattingInfo Parent;
    std::vector<TdxTabInfo> Expected;
  } cases[] = {
      {"equal stops drop, missing ones are cancelled", List({TdxTabInfo(720), TdxTabInfo(2160)}),
       List({TdxTabInfo(720), TdxTabInfo(1440)}), {TdxTabInfo(1440, TA::Left, TL::None, true), TdxTabInfo(2160)}},
      {"a changed stop stays", List({TdxTabInfo(720, TA::Right)}), List({TdxTabInfo(720)}),
       {TdxTabInfo(720, TA::Right)}},
      {"parent stops after the last own one are cancelled with their kind", List({TdxTabInfo(100)}),
       List({TdxTabInfo(500, TA::Center, TL::Hyphens), Deleted(900)}),
       {TdxTabInfo(100), TdxTabInfo(500, TA::Center, TL::Hyphens, true)}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<TdxTabFormattingInfo> normalised = c.Own.NormalizeTabs(c.Parent);
    ASSERT_NE(normalised, nullptr) << c.Name;
    EXPECT_EQ(normalised->Items(), c.Expected) << c.Name;
    // Checked apart from the items, because equality of stops ignores the default flag.
    for (const TdxTabInfo& tab : normalised->Items()) EXPECT_FALSE(tab.IsDefault()) << c.Name;
    EXPECT_TRUE(normalised->Merge(c.Parent)->Equals(c.Own)) << c.Name;
  }
  // With an empty parent the result is a null pointer and not a copy, so a caller has to test it
  // before use.
  EXPECT_EQ(List({TdxTabInfo(720)}).NormalizeTabs(List({})), nullptr);
}

TEST(TabFormattingInfo, AListWithoutSortSortsOnceWhenItsBatchEnds) {
  TdxTabFormattingInfoWithoutSort tabs;
  tabs.BeginUpdate();
  tabs.Add(TdxTabInfo(1440));
  tabs.Add(TdxTabInfo(720));
  EXPECT_EQ(Positions(tabs), (std::vector{1440, 720}));
  tabs.EndUpdate();
  EXPECT_EQ(Positions(tabs), (std::vector{720, 1440}));
  tabs.BeginUpdate();
  tabs.Add(TdxTabInfo(100));
  // Cancelling keeps the added stop but skips the sort, so 100 stays last. The next Add outside a
  // batch sorts the whole list and brings 100 into place along with 50.
  tabs.CancelUpdate();
  EXPECT_EQ(Positions(tabs), (std::vector{720, 1440, 100}));
  tabs.Add(TdxTabInfo(50));
  EXPECT_EQ(Positions(tabs), (std::vector{50, 100, 720, 1440}));
}

// A document with one paragraph of runs 0-2 and its tab properties.
class TabProperties : public ::testing::Test {
protected:
  TabProperties() : Tabs(*Model.MainPieceTable().AddParagraph({2, 3, 1})) {}
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  // Has to be declared before Tabs: members are built in this order, and Tabs is made from a
  // paragraph of this model.
  TTestDocumentModel Model;
  TdxTabProperties Tabs;
};

TEST_F(TabProperties, ANewParagraphHasNoCustomStops) {
  // Index 0 stands for the empty list, the one entry the cache holds at this point.
  EXPECT_EQ(Tabs.GetIndex(), 0);
  EXPECT_EQ(Tabs.GetTabs()->GetCount(), 0);
  EXPECT_EQ(Model.DocumentCache().TabFormattingInfoCache().GetCount(), 1);
}

TEST_F(TabProperties, SettingAListIsOneUndoableChangeForTheParagraph) {
  const TdxTabFormattingInfo tabs = List({TdxTabInfo(720), TdxTabInfo(1440)});
  Tabs.SetTabs(tabs);
  EXPECT_TRUE(Tabs.GetTabs()->Equals(tabs));
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Model.Reported,
            (std::vector{TReportedChange{TdxDocumentModelChangeActions::FromBits(0x40008B), 0, 2}}));
  Tabs.SetItem(1, TdxTabInfo(1440, TA::Right));
  EXPECT_EQ(Tabs.GetItem(1).Alignment(), TA::Right);
  Tabs.SetItem(1, TdxTabInfo(1440, TA::Right, TL::None, false, true));
  EXPECT_EQ(HistoryCount(), 2);  // equal but for the default flag: nothing changes
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(Tabs.GetIndex(), 0);
}

TEST_F(TabProperties, AnEmptyListOverAnEmptyListRecordsNothing) {
  Tabs.SetTabs(TdxTabFormattingInfo());
  EXPECT_EQ(HistoryCount(), 0);
  Tabs.SetTabs(List({TdxTabInfo(720)}));
  // Clearing a list that has stops is recorded as a change, and it leads back to index 0.
  Tabs.SetTabs(TdxTabFormattingInfo());
  EXPECT_EQ(HistoryCount(), 2);
  EXPECT_EQ(Tabs.GetIndex(), 0);
}

TEST_F(TabProperties, NothingChangesWhileParagraphTabsAreNotAllowed) {
  Model.Capabilities().SetParagraphTabs(TdxDocumentCapability::Disabled);
  EXPECT_TRUE(Tabs.SuppressInsertTabs());
  Tabs.SetTabs(List({TdxTabInfo(720)}));
  EXPECT_EQ(Tabs.GetIndex(), 0);
  Model.Capabilities().SetParagraphTabs(TdxDocumentCapability::Enabled);
  Tabs.SetTabs(List({TdxTabInfo(720)}));
  // Hidden blocks changes just as Disabled does, without an exception. The stop at 720 was set
  // while tabs were enabled, which gives SetItem something to refuse and accounts for the one
  // history entry.
  Model.Capabilities().SetParagraphTabs(TdxDocumentCapability::Hidden);
  Tabs.SetItem(0, TdxTabInfo(900));
  EXPECT_EQ(Tabs.GetItem(0).Position(), 720);
  EXPECT_EQ(HistoryCount(), 1);
}

}  // namespace
