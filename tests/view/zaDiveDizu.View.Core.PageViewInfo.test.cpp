#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <gtest/gtest.h>

namespace {

TdxReference<TdxPageViewInfo> MakePageViewInfo(int32_t AIndex) {
  TdxReference<TdxPageViewInfo> result(new TdxPageViewInfo(nullptr));
  result->SetIndex(AIndex);
  return result;
}

TEST(TdxPageViewInfoCollection, FirstAndLastAreNoneWhenEmpty) {
  TdxPageViewInfoCollection collection;
  EXPECT_EQ(collection.First(), nullptr);
  EXPECT_EQ(collection.Last(), nullptr);
}

TEST(TdxPageViewInfoCollection, CapacityGrowsByTwoThenFourThenAQuarter) {
  struct TCase {
    int32_t Count;
    int32_t Capacity;
  };
  // By 2 up to 8 entries, by 4 above 8, by a quarter above 64.
  constexpr TCase cases[] = {{1, 2}, {3, 4}, {8, 8}, {9, 10}, {11, 14}, {64, 66}, {66, 66}, {67, 82}, {83, 102}};
  TdxPageViewInfoCollection collection;
  std::vector<TdxReference<TdxPageViewInfo>> items;
  for (const TCase& c : cases) {
    while (collection.GetCount() < c.Count) {
      items.push_back(MakePageViewInfo(collection.GetCount()));
      collection.Add(items.back().Get());
    }
    EXPECT_EQ(collection.Capacity(), c.Capacity) << c.Count;
  }
}

TEST(TdxPageViewInfoCollection, HoldsAReferenceToEachItem) {
  TdxPageViewInfoCollection collection;
  TdxReference<TdxPageViewInfo> item = MakePageViewInfo(0);
  collection.Add(item.Get());
  EXPECT_EQ(item->ReferenceCount(), 2);
  collection.Clear();
  EXPECT_EQ(item->ReferenceCount(), 1);
}

class TzaDiveDizuViewPageViewInfoCollectionTest : public testing::Test {
protected:
  void Add(int32_t AIndex) {
    FItems.push_back(MakePageViewInfo(AIndex));
    Collection.Add(FItems.back().Get());
  }
  std::pair<int32_t, int32_t> VisiblePages() const {
    return {Layout.FirstVisiblePageIndex(), Layout.LastVisiblePageIndex()};
  }

  TdxDocumentLayout Layout{nullptr};
  TzaDiveDizuViewPageViewInfoCollection Collection{Layout};

private:
  std::vector<TdxReference<TdxPageViewInfo>> FItems;
};

TEST_F(TzaDiveDizuViewPageViewInfoCollectionTest, AddingWritesTheFirstAndLastIndexIntoTheLayout) {
  Add(3);
  EXPECT_EQ(VisiblePages(), std::make_pair(3, 3));
  Add(5);
  EXPECT_EQ(VisiblePages(), std::make_pair(3, 5));
}

TEST_F(TzaDiveDizuViewPageViewInfoCollectionTest, RemovingFollowsTheRemainingItems) {
  Add(3);
  Add(4);
  Add(5);
  Collection.Delete(0);
  EXPECT_EQ(VisiblePages(), std::make_pair(4, 5));
  Collection.Delete(1);
  EXPECT_EQ(VisiblePages(), std::make_pair(4, 4));
}

TEST_F(TzaDiveDizuViewPageViewInfoCollectionTest, RemovingTheLastItemSetsBothIndexesToMinusOne) {
  Add(7);
  Collection.Delete(0);
  EXPECT_EQ(VisiblePages(), std::make_pair(-1, -1));
}

TEST_F(TzaDiveDizuViewPageViewInfoCollectionTest, ClearingSetsBothIndexesToMinusOne) {
  Add(1);
  Add(2);
  Collection.Clear();
  EXPECT_EQ(Collection.GetCount(), 0);
  EXPECT_EQ(VisiblePages(), std::make_pair(-1, -1));
}

TEST(TzaDiveDizuViewInfo, ClearEmptiesThePageViewInfos) {
  TdxDocumentLayout layout(nullptr);
  TzaDiveDizuViewInfo viewInfo(layout);
  TdxReference<TdxPageViewInfo> item = MakePageViewInfo(2);
  viewInfo.PageViewInfos().Add(item.Get());
  viewInfo.Clear();
  EXPECT_TRUE(viewInfo.PageViewInfos().IsEmpty());
  EXPECT_EQ(layout.FirstVisiblePageIndex(), -1);
}

}  // namespace
