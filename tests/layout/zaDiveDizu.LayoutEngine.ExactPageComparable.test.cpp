/*
 * Checks the comparable that lets a binary search find the page or column holding a log position.
 * The fixture builds pages from areas, columns, rows and one box per column, with gaps between the
 * ranges, so that hits, gaps and positions past the end can all be tried.
 */
#include "layout/zaDiveDizu.LayoutEngine.ExactPageComparable.h"

#include "LayoutTestBoxes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

namespace {

class ExactPageComparableTest : public ::testing::Test {
protected:
  // Page 0 holds one area of two columns over 0..2 and 4..6; page 1 one column over 8..12.
  void SetUp() override {
    Story.InsertText(0, u"one two three four");
    TdxPageArea* area = AddArea();
    AddColumn(*area, 0, 2);
    AddColumn(*area, 4, 6);
    AddColumn(*AddArea(), 8, 12);
  }
  TdxPageArea* AddArea() {
    TdxPage* page = Pages.Add(std::make_unique<TdxPage>());
    return page->Areas().Add(std::make_unique<TdxPageArea>(&Story));
  }
  static void AddColumn(TdxPageArea& AArea, int32_t AFirst, int32_t ALast) {
    TdxColumn* column = AArea.Columns().Add(std::make_unique<TdxColumn>());
    TdxRow* row = column->GetRows().Add(std::make_unique<TdxRow>());
    row->Boxes().Add(NewBox({0, AFirst, 0}, {0, ALast, 0}).release());
  }

  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxPageCollection Pages;
};

TEST_F(ExactPageComparableTest, FindsThePageAndColumnThatHoldAPosition) {
  struct TCase {
    int32_t LogPosition;
    bool PageFound;
    int32_t PageIndex;
    bool ColumnFound;
    int32_t ColumnIndex;  // in the first page's area
  };
  // A page counts as one range from its first to its last box: 3 is found on page 0, which spans
  // 0..6, but falls between its columns 0..2 and 4..6. A miss yields the index of the next item,
  // so 3 gives column 1, 7 gives page 1, and 20 gives 2, the number of items.
  for (const TCase& c : {TCase{0, true, 0, true, 0}, TCase{2, true, 0, true, 0}, TCase{3, true, 0, false, 1},
                         TCase{5, true, 0, true, 1}, TCase{7, false, 1, false, 2}, TCase{10, true, 1, false, 2},
                         TCase{20, false, 2, false, 2}}) {
    const TdxExactPageComparable comparable(Story, c.LogPosition);
    bool found = false;
    EXPECT_EQ(BinarySearchBoxes(Pages, comparable, &found), c.PageIndex) << c.LogPosition;
    EXPECT_EQ(found, c.PageFound) << c.LogPosition;
    const TdxColumnCollection& columns = Pages.First()->Areas().First()->Columns();
    EXPECT_EQ(BinarySearchBoxes(columns, comparable, &found), c.ColumnIndex) << c.LogPosition;
    EXPECT_EQ(found, c.ColumnFound) << c.LogPosition;
  }
}

}  // namespace
