/*
 * Aligns the text of table cells vertically on a page that is already formatted. Three cells with
 * different alignments share one row, whose lower anchor is moved down to leave ten spare units.
 * The final formatter then shifts the text rows, and running it twice must give the same places.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableCellAlignment.h"

#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using TableCellAlignmentTest = TTableFormattingTest;

TEST_F(TableCellAlignmentTest, ACentredCellTenUnitsShorterThanItsRoomMovesDownFiveOnceAndStays) {
  struct TCase {
    TdxVerticalAlignment Alignment;
    int32_t Offset;
  };
  // Of the 10 spare units a centred cell moves down by half and a bottom one by all.
  const TCase cases[] = {{TdxVerticalAlignment::Center, 5}, {TdxVerticalAlignment::Bottom, 10},
                         {TdxVerticalAlignment::Top, 0}};
  TdxTable& table = InsertTable(0, 1, 3);
  Update([&] {
    for (int32_t c = 0; c < 3; ++c) Cell(table, 0, c).Properties().SetVerticalAlignment(cases[c].Alignment);
  });
  FormatAll();
  TdxTableViewInfo& piece = *Pieces(table).at(0);
  TdxColumn& column = *Pages().First()->Areas().First()->Columns().First();
  ASSERT_EQ(piece.Cells().Count(), 3);
  std::vector<int32_t> tops;
  for (int32_t c = 0; c < 3; ++c) tops.push_back(piece.Cells().GetItem(c)->GetFirstRow(column)->Bounds().Top);
  // The room between the anchors: the rows' height plus 10.
  TdxTableCellViewInfo& first = *piece.Cells().First();
  const TdxTableCellVerticalAnchor& upper = *first.TopAnchor();
  // Upper line plus text indent plus the height of the text is where the cell would fit exactly;
  // 10 is added to that.
  first.BottomAnchor()->SetVerticalPosition(upper.VerticalPosition() + upper.BottomTextIndent() +
                                            first.GetLastRow(column)->Bounds().Bottom - tops[0] + 10);
  TdxParagraphFinalFormatter formatter(Layout);
  // The second pass would show 10 and 20 if the offset were added again to rows already moved.
  for (int pass = 0; pass < 2; ++pass) {
    formatter.FormatPage(*Pages().First());
    for (int32_t c = 0; c < 3; ++c)
      EXPECT_EQ(piece.Cells().GetItem(c)->GetFirstRow(column)->Bounds().Top, tops[c] + cases[c].Offset)
          << c << " pass " << pass;
  }
}

}  // namespace
