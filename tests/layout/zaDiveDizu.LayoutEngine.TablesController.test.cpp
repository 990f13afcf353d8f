#include "layout/zaDiveDizu.LayoutEngine.TablesController.h"

#include "layout/TestTableFormatting.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using TablesControllerTest = TTableFormattingTest;

TEST_F(TablesControllerTest, ThreeHundredExactHalfInchRowsFillEighteenRowsAPageOverSeventeenPages) {
  TdxTable& table = InsertTable(0, 300, 1);
  Update([&] {
    for (int32_t r = 0; r < 300; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
  });
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 17);
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 17u);
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->GetRowCount(), 18) << i;
    EXPECT_EQ(pieces[i]->NextTableViewInfo(), pieces[i + 1]) << i;
  }
  EXPECT_EQ(pieces.back()->GetRowCount(), 300 - 16 * 18);
}

}  // namespace
