/*
 * Exercises the calculators that shift a row's boxes sideways to suit the paragraph's alignment. A
 * small builder lays boxes end to end from 0 in a row it owns, the calculator looked up for the
 * alignment rewrites the boxes' bounds in place, and the builder reads the result back as pairs of
 * left edge and width. The row's right edge is set last, by the call that hands the row over, so
 * boxes are added before it. Numbering boxes and lone page breaks take paths of their own.
 */
#include "layout/zaDiveDizu.LayoutEngine.AlignmentCalculators.h"

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using A = TzaDiveDizuParagraphAlignment;

// Returns a reference to a shared calculator, not a copy; the first test compares addresses to
// show that two lookups give the same object.
const TdxParagraphAlignmentCalculatorBase& Calculator(A AAlignment) {
  return TdxParagraphAlignmentCalculatorBase::GetAlignmentCalculator(AAlignment);
}

// Boxes placed one after another from 0, as primary formatting leaves them; a
// space box's minimum width is its width.
class TRowBuilder {
public:
  template <class TBox>
  TRowBuilder& Add(int32_t AWidth) {
    auto box = std::make_unique<TBox>();
    // The bounds are set before the box moves into the row, because the local pointer is empty
    // after the move.
    box->SetBounds({FX, 0, FX + AWidth, 10});
    box->SetMinWidth(AWidth);
    FX += AWidth;
    FRow.Boxes().Add(std::move(box));
    return *this;
  }
  TRowBuilder& Text(int32_t AWidth) { return Add<TdxTextBox>(AWidth); }
  TRowBuilder& Space(int32_t AWidth) { return Add<TdxSingleSpaceBox>(AWidth); }
  // Starts the next boxes at the left edge again.
  TRowBuilder& Restart() {
    FX = 0;
    return *this;
  }
  // The row stays owned by the builder, so the returned reference is good only while the builder
  // lives.
  TdxRow& Row(int32_t ARight) {
    FRow.SetBounds({0, 0, ARight, 10});
    return FRow;
  }
  std::vector<std::pair<int32_t, int32_t>> Placement() const {
    std::vector<std::pair<int32_t, int32_t>> result;
    for (int32_t i = 0; i < FRow.Boxes().GetCount(); ++i)
      result.emplace_back(FRow.Boxes().GetItem(i)->Bounds().Left, FRow.Boxes().GetItem(i)->Bounds().Width());
    return result;
  }

private:
  TdxRow FRow;
  int32_t FX = 0;
};

using TPlacement = std::vector<std::pair<int32_t, int32_t>>;

}  // namespace

TEST(AlignmentCalculators, EachAlignmentHasItsSharedCalculator) {
  // A dynamic_cast on a pointer yields null for a wrong type, so a mismatch fails the expectation
  // instead of throwing.
  EXPECT_NE(dynamic_cast<const TdxParagraphLeftAlignmentCalculator*>(&Calculator(A::Left)), nullptr);
  EXPECT_NE(dynamic_cast<const TdxParagraphRightAlignmentCalculator*>(&Calculator(A::Right)), nullptr);
  EXPECT_NE(dynamic_cast<const TdxParagraphCenterAlignmentCalculator*>(&Calculator(A::Center)), nullptr);
  EXPECT_NE(dynamic_cast<const TdxParagraphJustifyAlignmentCalculator*>(&Calculator(A::Justify)), nullptr);
  EXPECT_EQ(&Calculator(A::Right), &Calculator(A::Right));
}

TEST(AlignmentCalculators, JustifyingSharesTheFreeSpaceAndEndsAtTheRightEdge) {
  TRowBuilder builder;
  builder.Text(10).Space(1).Text(10).Space(1).Text(10).Space(1).Text(10);
  // The texts take 40 of 53 units, which leaves 13 for three spaces: 4, 4 and 5. The last space
  // gets the remainder, so the last text ends exactly at 43 + 10 = 53.
  Calculator(A::Justify).AlignRow(builder.Row(53));
  EXPECT_EQ(builder.Placement(),
            (TPlacement{{0, 10}, {10, 4}, {14, 10}, {24, 4}, {28, 10}, {38, 5}, {43, 10}}));
}

TEST(AlignmentCalculators, AJustifiedParagraphsLastRowAndARowWithoutSpacesStayLeft) {
  TRowBuilder last;
  // The paragraph mark at the end is what makes this the paragraph's last row; the space keeps its
  // width of 1 although 74 units are free.
  last.Text(10).Space(1).Text(10).Add<TdxParagraphMarkBox>(5);
  Calculator(A::Justify).AlignRow(last.Row(100));
  EXPECT_EQ(last.Placement(), (TPlacement{{0, 10}, {10, 1}, {11, 10}, {21, 5}}));
  TRowBuilder noSpaces;
  noSpaces.Text(10).Text(10);
  Calculator(A::Justify).AlignRow(noSpaces.Row(100));
  EXPECT_EQ(noSpaces.Placement(), (TPlacement{{0, 10}, {10, 10}}));
}

TEST(AlignmentCalculators, RightAlignmentHangsTrailingSpacesAndPilesWhatDoesNotFitAtTheLeft) {
  TRowBuilder trailing;
  trailing.Text(10).Space(4);
  // The trailing space does not count towards the width: the text ends at 100 and the space hangs
  // beyond the edge, from 100 to 104.
  Calculator(A::Right).AlignRow(trailing.Row(100));
  EXPECT_EQ(trailing.Placement(), (TPlacement{{90, 10}, {100, 4}}));
  TRowBuilder wide;
  // Both boxes lie at 0 to 30, so the row does not look overfull although the widths add up to 60.
  // Placed from the right, the last box gets 50 - 30 = 20; the first would start at -10 and is
  // held at 0, overlapping it.
  wide.Text(30).Restart().Text(30);
  Calculator(A::Right).AlignRow(wide.Row(50));
  EXPECT_EQ(wide.Placement(), (TPlacement{{0, 30}, {20, 30}}));
}

TEST(AlignmentCalculators, CentringShiftsByHalfTheTextOffset) {
  TRowBuilder builder;
  builder.Text(20);
  TdxRow& row = builder.Row(100);
  Calculator(A::Center).AlignRow(row);
  EXPECT_EQ(builder.Placement(), (TPlacement{{40, 20}}));
  row.SetTextOffset(10);
  // The row is aligned again from its centred place. The text offset narrows the room to 90, so
  // the box goes to 10 + (90 - 20) / 2 = 45, five more than before.
  Calculator(A::Center).AlignRow(row);
  EXPECT_EQ(builder.Placement(), (TPlacement{{45, 20}}));
}

TEST(AlignmentCalculators, AnOverflowingRowIsLeftAlignedUnlessLayoutDependentTextMadeItFit) {
  TRowBuilder builder;
  builder.Text(30).Text(30);
  TdxRow& row = builder.Row(50);
  // The boxes end at 60 in a row of 50. One row serves all three alignments because none of them
  // may move a box.
  for (const A alignment : {A::Right, A::Center, A::Justify}) {
    Calculator(alignment).AlignRow(row);
    EXPECT_EQ(builder.Placement(), (TPlacement{{0, 30}, {30, 30}})) << int(alignment);
  }
  // The second box shrank after the row was filled.
  TRowBuilder shrunk;
  shrunk.Text(10).Add<TdxTextBox>(10);
  TdxRow& shrunkRow = shrunk.Row(50);
  TdxRect bounds = shrunkRow.Boxes().GetItem(1)->Bounds();
  bounds.Left = 45;
  bounds.Right = 55;
  shrunkRow.Boxes().GetItem(1)->SetBounds(bounds);
  // The second box ends at 55, past the edge, and would count as overflow. With this flag the
  // widths decide instead: 10 + 10 fit in 50, so the boxes close up at 30 and 40.
  shrunkRow.ProcessingFlags() |= TdxRowProcessingFlags{TdxRowProcessingFlag::ProcessLayoutDependentText};
  Calculator(A::Right).AlignRow(shrunkRow);
  EXPECT_EQ(shrunk.Placement(), (TPlacement{{30, 10}, {40, 10}}));
}

TEST(AlignmentCalculators, ALonePageBreakMarkFillsTheRowFromItsAlignmentToTheEdge) {
  // The box's own width of 7 plays no part: centring starts it at 50 and it runs on to 100.
  // Aligned right, no room is left before the edge and the width is 1, not 0.
  const struct {
    A Alignment;
    std::pair<int32_t, int32_t> Placement;
  } cases[] = {{A::Right, {100, 1}}, {A::Center, {50, 50}}, {A::Left, {0, 100}}};
  for (const auto& c : cases) {
    TRowBuilder builder;
    builder.Add<TdxPageBreakBox>(7);
    Calculator(c.Alignment).AlignRow(builder.Row(100));
    EXPECT_EQ(builder.Placement(), TPlacement{c.Placement}) << int(c.Alignment);
  }
}

TEST(AlignmentCalculators, TheNumberStandsRightBeforeTheFirstBox) {
  TdxTextBox first;
  first.SetBounds({40, 0, 60, 10});
  TdxNumberingListBox number;
  number.SetBounds({0, 3, 15, 13});
  // Only the horizontal place changes: the number is 15 wide and ends where the first box starts,
  // so its left is 40 - 15 = 25, while its top and bottom stay 3 and 13.
  TdxParagraphAlignmentCalculatorBase::AlignNumberingListBox(&number, first);
  EXPECT_EQ(number.Bounds(), (TdxRect{25, 3, 40, 13}));
}
