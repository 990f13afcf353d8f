/*
 * Checks how table borders are measured, compared and split into segments. A line style gives a
 * border its drawn width, line count and weight, and where two cells meet, the weights decide
 * whose border is used. Neighbours are found by grid column, not by cell index, so the shared test
 * table has two rows that are shifted against each other. The vertical tests work on the model's
 * columns; the horizontal ones need the same columns copied into the layout properties first.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"

#include "layout/TestBorders.h"
#include "model/TestSimpleModelFixture.h"
#include "model/TestTablesDocumentModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace velmo::test;

namespace {

using S = TdxBorderLineStyle;
using B = TdxTableBorderCalculator;

TEST(TableBorderCalculator, EveryLineStyleHasItsMultiplierLineCountAndDivider) {
  // A border's drawn width is its set width times Multiplier divided by Divider; the division lets
  // a style have parts that are thinner or thicker than the set width.
  struct TRow {
    S Style;
    int32_t Divider, Multiplier, LineCount;
  };
  const TRow rows[] = {
      {S::Single, 1, 1, 1}, {S::Thick, 1, 1, 1}, {S::Double, 1, 3, 2}, {S::Dotted, 1, 1, 1},
      {S::Dashed, 1, 1, 1}, {S::DotDash, 1, 1, 1}, {S::DotDotDash, 1, 1, 1}, {S::Triple, 1, 5, 3},
      {S::ThinThickSmallGap, 8, 10, 2}, {S::ThickThinSmallGap, 8, 10, 2}, {S::ThinThickThinSmallGap, 8, 12, 3},
      {S::ThinThickMediumGap, 2, 4, 2}, {S::ThickThinMediumGap, 2, 4, 2}, {S::ThinThickThinMediumGap, 2, 6, 3},
      {S::ThinThickLargeGap, 8, 11, 2}, {S::ThickThinLargeGap, 8, 11, 2}, {S::ThinThickThinLargeGap, 8, 20, 3},
      {S::Wave, 1, 1, 1}, {S::DoubleWave, 1, 2, 2}, {S::DashSmallGap, 1, 1, 1}, {S::DashDotStroked, 1, 1, 1},
      {S::ThreeDEmboss, 4, 6, 2}, {S::ThreeDEngrave, 4, 6, 2}, {S::Outset, 1, 1, 1}, {S::Inset, 1, 1, 1},
  };
  for (const TRow& row : rows) {
    const TdxTableBorderInfo* info = B::LineStyleInfosTryGetValue(row.Style);
    // The entry is read right below, so a missing style has to end the test here.
    ASSERT_NE(info, nullptr) << static_cast<int>(row.Style);
    EXPECT_EQ(info->FWidthDivider, row.Divider) << static_cast<int>(row.Style);
    EXPECT_EQ(info->FWidthMultiplier, row.Multiplier) << static_cast<int>(row.Style);
    EXPECT_EQ(info->LineCount, row.LineCount) << static_cast<int>(row.Style);
  }
  // Neither the styles without a line nor the art styles have an entry; the next test shows how
  // both are answered all the same.
  for (const S style : {S::Nil, S::None, S::Apples, S::ZigZagStitch, S::Disabled})
    EXPECT_FALSE(B::LineStyleInfosContainsKey(style)) << static_cast<int>(style);
  // The numbers are the start and end of each line as parts of the whole width: a line up to 1/3,
  // a gap, and a line from 2/3 on. These are the three equal parts behind the multiplier 3.
  EXPECT_EQ(std::vector<float>(B::GetDrawingCompoundArray(S::Double).begin(), B::GetDrawingCompoundArray(S::Double).end()),
            (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
}

TEST(TableBorderCalculator, WidthsFollowTheLineStyleAndArtBordersAreDrawnSingle) {
  // 4 * 3 / 1.
  EXPECT_EQ(B::GetActualWidth(S::Double, 4), 12);
  // 8 * 10 / 8, so the style is 10 wide for a set width of 8.
  EXPECT_EQ(B::GetActualWidth(S::ThinThickSmallGap, 8), 10);
  // An art border counts as a single line, whose width is the set one.
  EXPECT_EQ(B::GetActualWidth(S::Apples, 7), 7);
  EXPECT_EQ(B::GetActualWidth(S::None, 7), 0);
  EXPECT_EQ(B::GetActualWidth(S::Disabled, 7), 0);
  for (const S style : {S::Nil, S::None, S::Disabled}) EXPECT_EQ(B::GetActualBorderLineStyle(style), style);
  EXPECT_EQ(B::GetActualBorderLineStyle(S::Apples), S::Single);
  EXPECT_EQ(B::CalculateWeight(Border(S::Apples)), 27);
  // The set width of 100 has no part in the weight, so a wide border does not win over a heavier
  // style.
  EXPECT_EQ(B::CalculateWeight(Border(S::Double, 100)), 8);
  // The largest possible weight lets a disabled border win over its neighbour and so suppress the
  // line.
  EXPECT_EQ(B::CalculateWeight(Border(S::Disabled)), INT_MAX);
  EXPECT_EQ(B::GetLineCount(Border(S::Triple)), 3);
}

TEST(TableBorderCalculator, TheHeavierStyleThenTheDarkerColourWinsAndTheFirstOnATie) {
  const TdxBorderInfo single = Border(S::Single, 10);
  const TdxBorderInfo wide = Border(S::Single, 40);
  const TdxBorderInfo doubled = Border(S::Double, 5);
  const TdxBorderInfo none = Border(S::None);
  const TdxBorderInfo disabled = Border(S::Disabled);
  const TdxBorderInfo red = Border(S::Single, 10, 0xFFFF0000);
  const TdxBorderInfo green = Border(S::Single, 10, 0xFF00FF00);
  const TdxBorderInfo art = Border(S::Apples, 10);
  struct TCase {
    const TdxBorderInfo* First;
    const TdxBorderInfo* Second;
    const TdxBorderInfo* Winner;
  };
  // Single against wide is a tie although the widths are 10 and 40, so the first one is kept in
  // either order. The art border wins over the double one by 27 to 8. A missing border loses to a
  // given one, and two missing ones give null.
  const TCase cases[] = {
      {&single, &wide, &single},  {&wide, &single, &wide},       {&single, &doubled, &doubled},
      {&none, &single, &single},  {&disabled, &doubled, &disabled}, {&doubled, &disabled, &disabled},
      {&green, &red, &red},       {&red, &green, &red},          {nullptr, &single, &single},
      {&single, nullptr, &single}, {nullptr, nullptr, nullptr},  {&doubled, &art, &art},
  };
  const B calculator;
  TTestTablesDocumentModel model;
  TdxTable table(&model.Main(), 0, 0, nullptr);
  // Winners are compared by address: the answer is one of the two pointers passed in, not a copy,
  // and lives only as long as the border behind it.
  for (const TCase& c : cases) EXPECT_EQ(calculator.GetVerticalBorderSource(table, c.First, c.Second), c.Winner);
}

TEST(TableBorderCalculator, BordersAreVisuallyAdjacentWhenTheyLookTheSame) {
  const TdxBorderInfo single = Border(S::Single, 10);
  const TdxBorderInfo dotted = Border(S::Dotted, 10);
  const TdxBorderInfo wide = Border(S::Single, 20);
  const TdxBorderInfo none = Border(S::None);
  const TdxBorderInfo otherNone = Border(S::None);
  EXPECT_TRUE(B::IsVisuallyAdjacentBorder(&single, &single, true));
  EXPECT_FALSE(B::IsVisuallyAdjacentBorder(&single, nullptr, true));
  EXPECT_FALSE(B::IsVisuallyAdjacentBorder(&single, &dotted, true));
  // The last argument says whether the style has to match too; without it a dotted line may
  // continue a single one, but the width still counts.
  EXPECT_TRUE(B::IsVisuallyAdjacentBorder(&single, &dotted, false));
  EXPECT_FALSE(B::IsVisuallyAdjacentBorder(&single, &wide, false));
  // Two borders that draw nothing do not continue each other, though they are alike in style and
  // width.
  EXPECT_FALSE(B::IsVisuallyAdjacentBorder(&none, &otherNone, false));
}

class VerticalBorderCalculatorTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  // Row 0: cells of spans 1 and 2 after one grid column; row 1: three single cells.
  VerticalBorderCalculatorTest() {
    // Six paragraphs become the cells of the 2 by 3 table, and the seventh stays behind it.
    InUpdate([&] {
      while (Story().GetParagraphCount() < 7) Story().InsertParagraph(0);
    });
    Table = Story().ConvertParagraphsToTable(0, 2, 3);
    TdxTableRow& first = *Table->Rows().GetItem(0);
    first.Properties().SetGridBefore(1);
    // With one column skipped and this span, row 0 ends at column 5 while row 1 ends at column 3.
    first.Cells().GetItem(1)->SetColumnSpan(2);
  }
  TdxTableCell* Cell(int32_t ARow, int32_t ACell) const { return Table->Rows().GetItem(ARow)->Cells().GetItem(ACell); }
  TdxTableRow& Row(int32_t ARow) const { return *Table->Rows().GetItem(ARow); }

  // Belongs to the model's story; the fixture only points to it.
  TdxTable* Table = nullptr;
};

TEST_F(VerticalBorderCalculatorTest, CellsAreFoundByTheirGridColumns) {
  using V = TdxTableCellVerticalBorderCalculator;
  // Row 0 covers column 1 (cell 0), 2..3 (cell 1) and 4 (cell 2).
  EXPECT_EQ(V::GetCellByColumnIndex(Row(0), 0), nullptr);
  // Column 3 is the second column of the spanning cell, so any column a cell covers finds it.
  EXPECT_EQ(V::GetCellByColumnIndex(Row(0), 3), Cell(0, 1));
  EXPECT_EQ(V::GetCellByColumnIndex(Row(0), 5), nullptr);
  // This search goes by the last column a cell covers, which is 3 for cell 1.
  EXPECT_EQ(V::GetCellByEndColumnIndex(Row(0), 3), Cell(0, 1));
  // Cell 1 covers column 2 but ends only at 3, so the answer falls back to the cell that ends
  // before it.
  EXPECT_EQ(V::GetCellByEndColumnIndex(Row(0), 2), Cell(0, 0));
  EXPECT_EQ(V::GetCellByEndColumnIndex(Row(0), 1), Cell(0, 0));
  EXPECT_EQ(V::GetCellByStartColumnIndex(Row(0), 2, false), Cell(0, 1));
  EXPECT_EQ(V::GetCellByStartColumnIndex(Row(0), 5, false), nullptr);
  // The spanning cell fills two columns of the interval but is listed once.
  EXPECT_EQ(V::GetCellsByIntervalColumnIndex(Row(0), 1, 3), (TdxTableCellList{Cell(0, 0), Cell(0, 1)}));
  // One skipped column plus the spans 1 and 2 of the cells before it.
  EXPECT_EQ(V::GetStartColumnIndex(*Cell(0, 2), false), 4);
  EXPECT_EQ(V::GetStartColumnIndex(*Cell(1, 2), false), 2);
}

TEST_F(VerticalBorderCalculatorTest, AMergeGroupRunsDownWhileTheCellsBelowContinueIt) {
  using V = TdxTableCellVerticalBorderCalculator;
  // Both rows must have the same columns here, because the cell below is looked up by column.
  Row(0).Properties().SetGridBefore(0);
  Cell(0, 1)->SetColumnSpan(1);
  Cell(0, 0)->SetVerticalMerging(TdxMergingState::Restart);
  Cell(1, 0)->SetVerticalMerging(TdxMergingState::Continue);
  EXPECT_EQ(V::GetVerticalSpanCells(*Cell(0, 0), false), (TdxTableCellList{Cell(0, 0), Cell(1, 0)}));
  // A cell outside a merge is its own group of one.
  EXPECT_EQ(V::GetVerticalSpanCells(*Cell(0, 1), false), (TdxTableCellList{Cell(0, 1)}));
}

TEST_F(VerticalBorderCalculatorTest, TheBorderBetweenTwoCellsIsTheOneThatWinsAndItsWidthCounts) {
  const B calculator;
  const TdxTableCellVerticalBorderCalculator vertical(*Table);
  // The line between the two cells is set from both sides, heavier on the left cell and wider on
  // the right one, so weight and width would choose differently.
  TdxBorderBase& right = Cell(1, 0)->Properties().Borders().GetRightBorder();
  right.SetStyle(S::Double);
  right.SetWidth(4);
  TdxBorderBase& left = Cell(1, 1)->Properties().Borders().GetLeftBorder();
  left.SetStyle(S::Single);
  left.SetWidth(30);
  EXPECT_EQ(vertical.GetLeftBorder(calculator, *Cell(1, 1)).GetStyle(), S::Double);
  // Asked from the other side, the shared line has to give the same winner.
  EXPECT_EQ(vertical.GetRightBorder(calculator, *Cell(1, 0)).GetStyle(), S::Double);
  // The width follows the winner, 4 * 3, and not the 30 of the border that lost.
  EXPECT_EQ(vertical.GetLeftBorderWidth(calculator, *Cell(1, 1), false), 12);

  // The grid's widths count the winning border of each side: 12 here, in a fixed table.
  Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
  Table->Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  // The converter is fetched after the layout unit is set, so the border's 12 model units stay 12
  // in the result.
  TdxRtfTableWidthsCalculator widths(Model.ToDocumentLayoutUnitConverter());
  EXPECT_EQ(widths.CalculateCellWidths(*Cell(1, 1), 10000, false).MinWidth(), 216 + 12);

  // Spaced cells keep their own borders.
  Row(1).Properties().CellSpacing().SetType(TdxWidthUnitType::ModelUnits);
  Row(1).Properties().CellSpacing().SetValue(10);
  // The neighbour's double border would win if the two cells still shared one line.
  EXPECT_EQ(vertical.GetLeftBorder(calculator, *Cell(1, 1)).GetStyle(), S::Single);
}

// The same table with the layout's grid columns set as the model's.
class HorizontalBorderCalculatorTest : public VerticalBorderCalculatorTest {
protected:
  HorizontalBorderCalculatorTest() { SyncLayoutColumns(); }
  // Has to run again after a test changes a skipped column or a span, because the layout
  // properties are plain copies that do not follow the model.
  void SyncLayoutColumns() {
    for (int32_t r = 0; r < Table->Rows().Count(); ++r) {
      Row(r).LayoutProperties().FGridBefore = Row(r).GetGridBefore();
      for (int32_t c = 0; c < Row(r).Cells().Count(); ++c)
        Cell(r, c)->LayoutProperties().FColumnSpan = Cell(r, c)->GetColumnSpan();
    }
  }
  // One stretch of the line between two rows, without its border, so that the splitting can be
  // compared by itself. A null cell means that the row on that side has no cell there.
  struct TSegment {
    int32_t Start, Span;
    TdxTableCell *Above, *Below;
    bool operator==(const TSegment&) const = default;
  };
  std::vector<TSegment> Segments(int32_t ASeparator) {
    std::vector<TSegment> result;
    for (const auto& info : TdxTableCellHorizontalBorderCalculator(*Table).GetAnchorBorders(ASeparator))
      result.push_back({info.FStartColumnIndex, info.FColumnSpan, info.FAboveCell, info.FBelowCell});
    return result;
  }
  TdxBorderBase& SetBorder(TdxBorderBase& ABorder, S AStyle, int32_t AWidth) {
    ABorder.SetStyle(AStyle);
    ABorder.SetWidth(AWidth);
    return ABorder;
  }
};

// Row 0's cell 1 covers columns 2 and 3, but row 1 ends after column 2. The cell therefore appears
// in two segments, one with a cell below it and one without.
TEST_F(HorizontalBorderCalculatorTest, TheLineBetweenTwoRowsSplitsWhereEitherRowsCellsChange) {
  // Row 0 covers columns 1, 2..3 and 4; row 1 covers 0, 1 and 2.
  EXPECT_EQ(Segments(1), (std::vector<TSegment>{{0, 1, nullptr, Cell(1, 0)},
                                                {1, 1, Cell(0, 0), Cell(1, 1)},
                                                {2, 1, Cell(0, 1), Cell(1, 2)},
                                                {3, 1, Cell(0, 1), nullptr},
                                                {4, 1, Cell(0, 2), nullptr}}));
  // Nothing lies above the first row, so only its own cells split the line. The spanning cell
  // stays in one segment, and column 0 has none because it has no cell on either side.
  EXPECT_EQ(Segments(0), (std::vector<TSegment>{{1, 1, nullptr, Cell(0, 0)},
                                                {2, 2, nullptr, Cell(0, 1)},
                                                {4, 1, nullptr, Cell(0, 2)}}));
  // Below the last row only its own three cells count.
  EXPECT_EQ(Segments(2).size(), 3u);
}

TEST_F(HorizontalBorderCalculatorTest, EachSegmentKeepsTheWinningBorderAndMergedCellsHaveNone) {
  // Column 1 sets a double border against a wider single one, column 2 a single against a thick
  // one, so in both the width would pick the wrong winner.
  SetBorder(Cell(0, 0)->Properties().Borders().GetBottomBorder(), S::Double, 5);
  SetBorder(Cell(1, 1)->Properties().Borders().GetTopBorder(), S::Single, 30);
  SetBorder(Cell(0, 1)->Properties().Borders().GetBottomBorder(), S::Single, 30);
  SetBorder(Cell(1, 2)->Properties().Borders().GetTopBorder(), S::Thick, 10);
  const TdxHorizontalCellBordersInfoList line = TdxTableCellHorizontalBorderCalculator(*Table).GetAnchorBorders(1);
  // The segments start at column 0 and are one column wide, so an index into the list is also a
  // grid column.
  ASSERT_EQ(line.size(), 5u);
  EXPECT_EQ(line[1].FBorder->GetStyle(), S::Double);
  // The segment refers to the cell's own border and holds no copy of it.
  EXPECT_EQ(line[1].FBorder, &Cell(0, 0)->GetActualBottomCellBorder());
  EXPECT_EQ(line[2].FBorder->GetStyle(), S::Thick);

  Row(0).Properties().SetGridBefore(0);
  Cell(0, 1)->SetColumnSpan(1);
  Cell(0, 0)->SetVerticalMerging(TdxMergingState::Restart);
  Cell(1, 0)->SetVerticalMerging(TdxMergingState::Continue);
  // Without this the layout would still have the shifted columns from the constructor and would
  // not see the merged cells as one above the other.
  SyncLayoutColumns();
  const TdxHorizontalCellBordersInfoList merged = TdxTableCellHorizontalBorderCalculator(*Table).GetAnchorBorders(1);
  ASSERT_EQ(merged.size(), 3u);
  // The line would run through the inside of the merged cell; the next column still has its
  // border.
  EXPECT_EQ(merged[0].FBorder, nullptr);
  EXPECT_NE(merged[1].FBorder, nullptr);
}

TEST_F(HorizontalBorderCalculatorTest, ImpossibleWalksAreInternalErrors) {
  EXPECT_EQ(MessageOf([] { TdxTableCellBorderIterator(nullptr, nullptr); }), u"An internal error occurred");
  TdxTableCellIterator cells(Row(1));
  // The first move steps onto the first cell; a new iterator does not stand on one yet.
  cells.MoveNextCell();
  cells.SetStartColumnIndex(1);
  EXPECT_EQ(cells.GetCurrentCell(), Cell(1, 1));
  // The iterator only goes forward: it is already at column 1, so asking for column 0 fails
  // instead of going back.
  EXPECT_EQ(MessageOf([&] { cells.SetStartColumnIndex(0); }), u"An internal error occurred");
  // A column behind the row's three is no error, it just ends the walk.
  cells.SetStartColumnIndex(9);
  EXPECT_TRUE(cells.GetEndOfRow());
  TdxTableCellEmptyIterator empty;
  EXPECT_FALSE(empty.MoveNextCell());
  // An iterator without cells has no position, so asking for its column fails rather than giving
  // some default.
  EXPECT_EQ(MessageOf([&] { empty.GetCurrentStartColumnIndex(); }), u"An internal error occurred");
}

}  // namespace
