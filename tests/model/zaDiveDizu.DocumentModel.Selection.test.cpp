/*
 * Checks the list of ranges that makes up a selection: how ranges are added, merged, cut and
 * dropped, and when listeners hear of it. The last item is the active one, which interval and end
 * changes act on; starting a multi-selection appends a new active item and raises the generation.
 * The fixture gives a story of sixty equal characters with a cleared history, so positions in the
 * tests are plain offsets. Items also follow changes in the runs beneath them, which a counting
 * subclass makes visible.
 */
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using TRanges = std::vector<std::pair<int32_t, int32_t>>;

// An item that counts how often its ends are placed again from their log positions.
class TCountingItem : public TdxSelectionItem {
public:
  using TdxSelectionItem::TdxSelectionItem;
  int32_t Placed = 0;

protected:
  void UpdateStartPosition() override {
    // The base call still does the placing, so the item behaves as usual while it is counted.
    ++Placed;
    TdxSelectionItem::UpdateStartPosition();
  }
};

class SelectionTest : public ::testing::Test {
protected:
  SelectionTest() {
    InModelUpdate(Model, [&] { Story().InsertText(0, std::u16string(60, u'x')); });
    Model.History()->Clear();
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSelection& Selection() { return *Model.GetSelection(); }
  // Earlier gestures first, the active range last.
  void Select(const TRanges& ARanges) {
    // The first range goes into the item that is already there. Each later one needs its own item
    // first, or it would overwrite the range before it.
    Selection().SetInterval(ARanges[0].first, ARanges[0].second);
    for (size_t i = 1; i < ARanges.size(); ++i) {
      Selection().BeginMultiSelection(&Story());
      Selection().SetInterval(ARanges[i].first, ARanges[i].second);
    }
  }
  TRanges Ranges() {
    TRanges result;
    for (const TdxSelectionItem* item : Selection().GetItems()) result.emplace_back(item->GetStart(), item->GetEnd());
    return result;
  }

  TTestFullDocumentModel Model;
};

TEST_F(SelectionTest, ANewActiveRangeSwallowsTheEarlierRangesInsideItOrAroundItsEnd) {
  struct TCase {
    int32_t Start, End;
    bool Kept;
  };
  // 12 to 15 lies inside 10 to 20, and 15 to 25 spans its end at 20, so both are swallowed. 20 to
  // 25 only touches that end and is kept.
  for (const TCase& c : {TCase{12, 15, false}, TCase{15, 25, false}, TCase{20, 25, true}}) {
    SCOPED_TRACE(c.Start);
    Select({{c.Start, c.End}, {0, 0}});
    Selection().SetInterval(10, 20);
    EXPECT_EQ(Ranges(), c.Kept ? TRanges({{c.Start, c.End}, {10, 20}}) : TRanges({{10, 20}}));
    // Back to a single item, so that the next case does not start with leftovers.
    Selection().ClearMultiSelection(0);
  }
}

TEST_F(SelectionTest, UnselectCutsTheItemsThatMeetTheRange) {
  Select({{0, 20}});
  // The arguments are a start and a length, so this takes out 5 to 8. It splits 0 to 20 in two,
  // and the later part becomes the active item.
  Selection().Unselect({5, 3});
  EXPECT_EQ(Ranges(), (TRanges{{0, 5}, {8, 20}}));
  EXPECT_EQ(Selection().GetActiveSelection()->GetStart(), 8);

  Selection().ClearMultiSelection(0);
  Select({{30, 40}, {6, 12}});
  // 30 to 40 is out of reach, while 6 to 12 loses its front and starts at 8.
  Selection().Unselect({5, 3});
  EXPECT_EQ(Ranges(), (TRanges{{30, 40}, {8, 12}}));

  // Removing all of the last item leaves it empty, never no item at all.
  Selection().ClearMultiSelection(0);
  Selection().Unselect({0, 50});
  EXPECT_EQ(Ranges(), (TRanges{{0, 0}}));
}

TEST_F(SelectionTest, OutdatedEmptyItemsGoButOneItemAlwaysStays) {
  Select({{3, 3}, {5, 9}, {12, 12}});
  Selection().ClearOutdatedItems();
  EXPECT_EQ(Ranges(), (TRanges{{5, 9}}));

  // With nothing but empty items the first one survives, not the active one at 12.
  Select({{3, 3}, {5, 5}, {12, 12}});
  Selection().ClearOutdatedItems();
  EXPECT_EQ(Ranges(), (TRanges{{3, 3}}));
}

TEST_F(SelectionTest, TheModelDropsEmptyItemsAtTheEndOfItsOutermostUpdateUnlessTold) {
  Select({{3, 3}, {5, 9}});
  InModelUpdate(Model, [&] {
    // The insertion lies behind both ranges, so their positions cannot shift and a changed list
    // can only come from dropped items.
    Story().InsertText(20, u"y");
    Model.GetDeferredChanges()->SetSuppressClearOutdatedSelectionItems(true);
  });
  EXPECT_EQ(Ranges(), (TRanges{{3, 3}, {5, 9}}));
  // The request to keep empty items held for one update only: this one does not repeat it, and the
  // empty item at 3 goes.
  InModelUpdate(Model, [&] { Story().InsertText(20, u"y"); });
  EXPECT_EQ(Ranges(), (TRanges{{5, 9}}));
}

TEST_F(SelectionTest, TheVirtualEndStepsBackOverANonEmptyRange) {
  Selection().SetInterval(7, 7);
  EXPECT_EQ(Selection().GetNormalizedVirtualEnd(), 7);
  Selection().SetInterval(9, 4);
  // The range is 4 to 9 once put in order, so its virtual end is 9 - 1 = 8. The empty range at 7
  // above has nothing to step back over.
  EXPECT_EQ(Selection().GetNormalizedVirtualEnd(), 8);
  Selection().SetUsePreviousBoxBounds(true);
  // Without ordering, the end as dragged is 4, and the flag moves it one back to 3. Setting a new
  // end clears the flag again.
  EXPECT_EQ(Selection().GetVirtualEnd(), 3);
  Selection().SetEnd(5);
  EXPECT_FALSE(Selection().GetUsePreviousBoxBounds());
}

TEST_F(SelectionTest, ABurstOfRunSplitsPlacesEachItemOnceAtItsEnd) {
  Select({{40, 45}});
  auto owned = std::make_unique<TCountingItem>(&Story());
  // The reference is taken before ownership moves to the selection, which keeps the item alive for
  // the checks below.
  TCountingItem& counted = *owned;
  Selection().BeginMultiSelection(std::move(owned));
  Selection().SetInterval(55, 58);
  // Setting up the range may already have placed the item, so the count starts afresh here.
  counted.Placed = 0;

  Story().BeginMultipleRunSplit();
  // Each split cuts one character off the front of the remaining run. Runs 0 to 49 end up one
  // character long, and run 50 holds the rest from position 50.
  for (int32_t run = 0; run < 50; ++run) Story().SplitTextRun(0, run, 1);
  Story().EndMultipleRunSplit();

  EXPECT_EQ(counted.Placed, 1);
  EXPECT_EQ(Ranges(), (TRanges{{40, 45}, {55, 58}}));
  EXPECT_EQ(Selection().GetFirst()->Interval().Start().RunIndex(), 40);
  // Position 55 falls in the uncut rest, run 50, while 40 has a run of its own.
  EXPECT_EQ(counted.Interval().Start().RunIndex(), 50);
  EXPECT_EQ(counted.Interval().Start().RunStartLogPosition(), 50);
}

TEST_F(SelectionTest, OneChangedEventReachesTheSubscribersPerOutermostUpdate) {
  int32_t raised = 0;
  Selection().Changed().Add([&](void*) { ++raised; });
  Selection().BeginUpdate();
  Selection().BeginUpdate();
  Selection().SetInterval(1, 4);
  Selection().SetEnd(6);
  // Closes only the inner level, so the changes so far stay pending until the outer one ends.
  Selection().EndUpdate();
  EXPECT_EQ(raised, 0);
  Selection().BeginMultiSelection(&Story());
  Selection().SetInterval(10, 12);
  Selection().EndUpdate();
  EXPECT_EQ(raised, 1);

  // Only an item added: still one event, from the active item.
  Selection().BeginUpdate();
  Selection().BeginMultiSelection(&Story());
  Selection().EndUpdate();
  EXPECT_EQ(raised, 2);

  // Outside an update a change is reported at once.
  Selection().SetEnd(20);
  EXPECT_EQ(raised, 3);
}

TEST_F(SelectionTest, ClearingTheMultiSelectionKeepsTheActiveItemAndResetsTheGeneration) {
  Select({{1, 2}, {3, 4}, {5, 6}});
  EXPECT_TRUE(Selection().GetIsMultiSelection());
  EXPECT_EQ(Selection().SelectionGeneration(), 2);
  EXPECT_EQ(Selection().GetActiveSelection()->Generation(), 2);
  Selection().ClearMultiSelection(0);
  EXPECT_EQ(Ranges(), (TRanges{{5, 6}}));
  // Three gestures had reached generation 2. The remaining item is renumbered together with the
  // counter, so the next gesture counts from 0 again.
  EXPECT_EQ(Selection().SelectionGeneration(), 0);
  EXPECT_EQ(Selection().GetActiveSelection()->Generation(), 0);
}

TEST_F(SelectionTest, TheCollectionsListTheItemsInOrderOrSortedByStart) {
  Select({{30, 35}, {10, 12}});
  const auto ranges = Selection().GetSelectionCollection();
  ASSERT_EQ(ranges->size(), 2u);
  EXPECT_EQ((*ranges)[0].FFrom, 30);
  EXPECT_EQ((*ranges)[1].FLength, 2);
  const auto sorted = Selection().GetSortedSelectionCollection();
  EXPECT_EQ((*sorted)[0].FFrom, 10);
  // One entry per item, although both ranges lie in the same paragraph.
  EXPECT_EQ(Selection().GetSelectedParagraphs().size(), 2u);
}

TEST_F(SelectionTest, TheEndParagraphOfARangeEndingAtAParagraphStartIsThePreviousOne) {
  InModelUpdate(Model, [&] { Story().InsertParagraph(10); });
  // The mark is at 10 and paragraph 1 starts at 11, so a range up to 11 holds none of its
  // characters. An empty range at 11 has no such text before it and counts as being in paragraph
  // 1.
  Selection().SetInterval(2, 11);
  EXPECT_EQ(Selection().GetActiveSelection()->GetEndParagraphIndex(), 0);
  Selection().SetInterval(11, 11);
  EXPECT_EQ(Selection().GetActiveSelection()->GetEndParagraphIndex(), 1);
}

TEST_F(SelectionTest, AnEmptyItemGrowsToTheWordAroundItWhenAsked) {
  InModelUpdate(Model, [&] { Story().InsertText(0, u"one two "); });
  Selection().SetInterval(5, 5);
  const TdxSelectionItem& item = *Selection().GetActiveSelection();
  EXPECT_EQ(item.CalculateStartPosition(false).LogPosition(), 5);
  // The caret is in "two", which starts at 4. Its end is 8 because the space at 7 belongs to the
  // word.
  EXPECT_EQ(item.CalculateStartPosition(true).LogPosition(), 4);
  EXPECT_EQ(item.CalculateEndPosition(true).LogPosition(), 8);
}

// "slovo " over and over in one run longer than a chunk of the text buffer: inside a
// word, the word and its space, wherever the chunks of the buffer part; at a word's start
// or before its space, nothing more.
TEST_F(SelectionTest, TheWordAtTheCaretOfALongRunIsFoundAcrossBufferChunks) {
  std::u16string text;
  while (text.size() < 70002) text += u"slovo ";
  InModelUpdate(Model, [&] { Story().InsertText(0, text); });
  // The run's offset in the text buffer. Subtracting it from a buffer offset gives a log position,
  // as the run starts at position 0.
  const int32_t start = Story().GetRuns()->GetItem(0)->StartIndex();
  const TdxSelectionItem& item = *Selection().GetActiveSelection();
  for (const int32_t boundary : {32768 - start, 65536 - start})
    for (int32_t caret = boundary - 6; caret <= boundary + 6; ++caret) {
      Selection().SetInterval(caret, caret);
      // Words begin at multiples of 6. Caret 32770 has offset 4, so its word runs from 32766 to
      // 32772; offset 0 is a word start and offset 5 lies before the space.
      const int32_t offset = caret % 6;
      const bool inside = offset != 0 && offset != 5;
      EXPECT_EQ(item.CalculateStartPosition(true).LogPosition(), inside ? caret - offset : caret) << caret;
      EXPECT_EQ(item.CalculateEndPosition(true).LogPosition(), inside ? caret - offset + 6 : caret) << caret;
    }
}

TEST_F(SelectionTest, TheEmptySelectionSitsAtZeroAndIgnoresEdits) {
  TdxEmptySelection empty(&Story());
  int32_t raised = 0;
  empty.Changed().Add([&](void*) { ++raised; });
  empty.SetInterval(3, 9);
  EXPECT_EQ(empty.GetStart(), 0);
  EXPECT_EQ(empty.GetEnd(), 0);
  EXPECT_EQ(raised, 0);
}

}  // namespace
