/*
 * Checks the interval arithmetic of TdxTextArea and the collection that merges such intervals as
 * they are added and cuts pieces out of them. Two helpers convert between plain vectors and the
 * collection, so that each case compares whole lists by value. The last test sorts the areas
 * before it searches them, as the binary search needs.
 */
#include "layout/zaDiveDizu.LayoutEngine.TextAreas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TAreas = std::vector<TdxTextArea>;

// Keeps the collection's own order, so the comparisons check order as well as content.
TAreas Areas(const TdxTextAreaCollectionEx& ACollection) {
  TAreas result;
  for (int32_t i = 0; i < ACollection.GetCount(); ++i) result.push_back(ACollection.GetItem(i));
  return result;
}

// Areas go in one at a time and may merge on the way, so the result can hold fewer than were
// given.
TdxTextAreaCollectionEx Collection(const TAreas& AAreas) {
  TdxTextAreaCollectionEx result;
  for (const TdxTextArea& area : AAreas) result.Add(area);
  return result;
}

TEST(TextArea, TouchingAreasIntersectButShareNoInterior) {
  const TdxTextArea a{0, 10};
  EXPECT_TRUE(a.IntersectsWith({10, 20}));
  EXPECT_FALSE(a.IntersectsWithExcludingBounds({10, 20}));
  EXPECT_FALSE(a.IntersectsWith({11, 20}));
  EXPECT_TRUE(a.IntersectsWithExcludingBounds({9, 20}));
  EXPECT_TRUE(a.Contains({0, 10}));
  EXPECT_EQ(a.Union({5, 30}), (TdxTextArea{0, 30}));
  EXPECT_EQ(a.GetWidth(), 10);
  EXPECT_EQ(TdxTextArea::GetEmpty(), (TdxTextArea{0, 0}));
  EXPECT_EQ(TdxTextArea::Create(3, 7).ToString(), "[3 - 7]");
}

TEST(TextArea, SubtractLeavesWhatLiesOutsideTheOtherArea) {
  struct TCase {
    TdxTextArea Other;
    TAreas Expected;
  };
  const TdxTextArea a{10, 50};
  // What remains is the part before the other area and the part after it, each kept only if it has
  // width. Taking [10 - 30] from [10 - 50] leaves no part before and [30 - 50] after.
  for (const TCase& c : {TCase{{50, 60}, {{10, 50}}},  // touching only
                         TCase{{0, 100}, {}},
                         TCase{{20, 30}, {{10, 20}, {30, 50}}},
                         TCase{{10, 30}, {{30, 50}}},  // contained, starting together: no empty piece
                         TCase{{0, 30}, {{30, 50}}},
                         TCase{{40, 70}, {{10, 40}}}})
    EXPECT_EQ(a.Subtract(c.Other), c.Expected) << c.Other.ToString();
}

TEST(TextAreaCollection, AddingAnAreaThatTouchesAnotherMergesThem) {
  EXPECT_EQ(Areas(Collection({{0, 10}, {10, 20}})), (TAreas{{0, 20}}));
  // The third area bridges the gap between the first two, so all three become one.
  EXPECT_EQ(Areas(Collection({{0, 10}, {30, 40}, {5, 35}})), (TAreas{{0, 40}}));
  EXPECT_EQ(Areas(Collection({{0, 10}, {2, 8}})), (TAreas{{0, 10}}));
  // An area without width is not stored.
  EXPECT_EQ(Areas(Collection({{5, 5}})), TAreas{});
}

TEST(TextAreaCollection, RemovingTheMiddleLeavesTwoAreas) {
  TdxTextAreaCollectionEx areas = Collection({{0, 100}});
  EXPECT_TRUE(areas.Remove({40, 60}));
  EXPECT_EQ(Areas(areas), (TAreas{{0, 40}, {60, 100}}));
  EXPECT_TRUE(areas.Remove({0, 40}));
  EXPECT_EQ(Areas(areas), (TAreas{{60, 100}}));
  // This area only touches the end at 100: Remove still returns true, though nothing is cut.
  EXPECT_TRUE(areas.Remove({100, 120}));
  EXPECT_EQ(Areas(areas), (TAreas{{60, 100}}));
}

TEST(TextAreaCollection, SortOrdersByStartAndTheSearchFindsTheAreaAtX) {
  TdxTextAreaCollectionEx areas = Collection({{50, 60}, {0, 10}, {20, 30}});
  areas.Sort();
  // Hands the areas over and leaves the collection empty.
  const TdxTextAreaList list = areas.DontOwnInnerList();
  EXPECT_EQ(list, (TAreas{{0, 10}, {20, 30}, {50, 60}}));
  EXPECT_EQ(areas.GetCount(), 0);
  bool found = false;
  // An area's end counts as inside it. For an x in no area the result is the index of the next
  // area, and past the last one it equals the list's size, so check found before using it as an
  // index.
  EXPECT_EQ(BinarySearchTextAreas(list, 30, &found), 1);
  EXPECT_TRUE(found);
  EXPECT_EQ(BinarySearchTextAreas(list, 40, &found), 2);
  EXPECT_FALSE(found);
  EXPECT_EQ(BinarySearchTextAreas(list, 70, &found), 3);
  EXPECT_FALSE(found);
}

}  // namespace
