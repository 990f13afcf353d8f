/*
 * Checks how the line spacing rules of a paragraph turn text and picture heights into row heights,
 * and where the baseline of a finished row lies. Most tests get a calculator from the factory by
 * rule and value, then compare its results with numbers worked out by hand. The arguments of
 * CalculateSpacing are the row height so far, the text's ascent, the tallest picture and the
 * descent, so 50, 40, 0, 10 is a row of plain text.
 */
#include "layout/zaDiveDizu.LayoutEngine.LineSpacing.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/TestParagraphFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velmo::test;
using T = TzaDiveDizuParagraphLineSpacing;

namespace {

// Model units pass unchanged into layout units, so a spacing of 240 is expected as 240.
const TdxDocumentModelIdentityToLayoutConverter Identity;

std::unique_ptr<TdxLineSpacingCalculatorBase> Calculator(T AType, float ASpacing = 0) {
  return TdxLineSpacingCalculatorBase::GetLineSpacingCalculator(AType, ASpacing, Identity);
}

struct TSpacingCase {
  T Type;
  float Spacing;
  int32_t Expected;
};

}  // namespace

TEST(LineSpacing, TheRuleScalesTheTextHeightOfAscentFortyAndDescentTen) {
  // Single to Multiple scale the text height of 50: one and a half lines give 75, and 1.15 lines
  // give 57, not 58. A multiple of 0 counts as 1. Exactly ignores the text, while AtLeast takes
  // the larger of its value and the text, so 20 yields 50.
  const TSpacingCase cases[] = {
      {T::Single, 0, 50},    {T::Sesquialteral, 0, 75}, {T::Double, 0, 100}, {T::Multiple, 1.15f, 57},
      {T::Multiple, 0, 50},  {T::Exactly, 240, 240},    {T::AtLeast, 240, 240}, {T::AtLeast, 20, 50},
  };
  for (const TSpacingCase& c : cases) {
    // The row height already holds the tallest text.
    EXPECT_EQ(Calculator(c.Type, c.Spacing)->CalculateSpacing(50, 40, 0, 10), c.Expected)
        << int(c.Type) << " " << c.Spacing;
  }
}

// A program may set any spacing; beyond 132 lines or 31680 twips the row would overflow.
TEST(LineSpacing, ASpacingBeyondTheModelsRangeIsLaidOutAtItsLimit) {
  // A multiple is limited in lines, here 50 * 132 = 6600, and the other two rules in units.
  // Infinity ends at the same limit as a large finite value.
  const TSpacingCase cases[] = {
      {T::Multiple, 1e9f, 50 * 132}, {T::Exactly, 1e12f, 31680}, {T::AtLeast, 1e12f, 31680},
      {T::Exactly, std::numeric_limits<float>::infinity(), 31680},
  };
  for (const TSpacingCase& c : cases)
    EXPECT_EQ(Calculator(c.Type, c.Spacing)->CalculateSpacing(50, 40, 0, 10), c.Expected)
        << int(c.Type) << " " << c.Spacing;
}

TEST(LineSpacing, ARowWithoutTextKeepsItsHeightAndAPictureTallerThanTheAscentDecides) {
  // Ascent and descent of 0 mean there is no text to scale, so even Double returns the height as
  // it came.
  EXPECT_EQ(Calculator(T::Double)->CalculateSpacing(33, 0, 0, 0), 33);
  // A 100 picture over text of descent 10: single gives picture plus descent.
  EXPECT_EQ(Calculator(T::Single)->CalculateSpacing(110, 40, 100, 10), 110);
  // Doubled text height plus what the picture adds above the text.
  EXPECT_EQ(Calculator(T::Double)->CalculateSpacing(110, 40, 100, 10), 100 + 110 - 50);
}

TEST(LineSpacing, RowHeightsWhileARowFills) {
  const auto single = Calculator(T::Single);
  // While a row fills, its height only grows: the larger of the height so far and the new box
  // wins.
  EXPECT_EQ(single->CalcRowHeight(30, 50), 50);
  EXPECT_EQ(single->CalcRowHeight(60, 50), 60);
  // A picture stands on the baseline, so the descent of 10 comes on top of its 100.
  EXPECT_EQ(single->CalcRowHeightFromInlineObject(50, 100, 10), 110);
  EXPECT_EQ(single->GetDefaultRowHeight(), 0);
  const auto exactly = Calculator(T::Exactly, 240);
  EXPECT_EQ(exactly->CalcRowHeight(30, 500), 240);
  EXPECT_EQ(exactly->CalcRowHeightFromInlineObject(30, 500, 10), 240);
  // AtLeast opens a row at its minimum; Single opens at 0 and waits for the first box.
  EXPECT_EQ(Calculator(T::AtLeast, 240)->GetDefaultRowHeight(), 240);
}

TEST(LineSpacing, OnALineGridRowsTakeWholeGridLinesUnlessTheirHeightIsFixed) {
  // With a pitch of 60, text of 50 takes one grid line, and one and a half lines become 90.
  // Exactly and AtLeast leave the grid aside, so AtLeast with 20 keeps the text's 50.
  const TSpacingCase cases[] = {
      // The rule counts in grid lines of the text's height.
      {T::Single, 0, 60},        {T::Sesquialteral, 0, 90}, {T::Double, 0, 120}, {T::Multiple, 2.0f, 120},
      {T::Exactly, 240, 240},    {T::AtLeast, 20, 50},
  };
  for (const TSpacingCase& c : cases) {
    const auto calculator = Calculator(c.Type, c.Spacing);
    calculator->SetLineGridPitch(60);
    EXPECT_EQ(calculator->CalculateSpacing(50, 40, 0, 10), c.Expected) << int(c.Type);
  }
  const auto single = Calculator(T::Single);
  single->SetLineGridPitch(60);
  EXPECT_EQ(single->CalcRowHeight(30, 50), 60);
  // One unit over the pitch costs a whole further grid line. The picture's 110 below rounds up to
  // 120 in the same way.
  EXPECT_EQ(single->CalcRowHeight(60, 61), 120);
  EXPECT_EQ(single->CalcRowHeightFromInlineObject(50, 100, 10), 120);
  EXPECT_EQ(single->CalculateSpacing(33, 0, 0, 0), 60);
}

TEST(LineSpacing, TheExactBaselineSitsAtItsFractionOfTheRow) {
  const auto exactly = Calculator(T::Exactly, 240);
  // Whole number arithmetic, multiplied before it is divided: 438000 / 2268 gives 193.
  EXPECT_EQ(static_cast<TdxExactlySpacingCalculator&>(*exactly).BaseLineOffset(), 240 * 1825 / 2268);
  EXPECT_EQ(TdxExactlySpacingCalculator::CalcBaseLineOffset(2268), 1825);
  // A fixed spacing is at least one layout unit.
  EXPECT_EQ(static_cast<TdxExactlySpacingCalculator&>(*Calculator(T::Exactly, 0.5f)).Spacing(), 1);
}

TEST(LineSpacing, AMultipleOfZeroIsOneAndANegativeOneFromADocumentIsLaidOutAsSingle) {
  const auto zero = Calculator(T::Multiple, 0);
  EXPECT_EQ(static_cast<TdxMultipleSpacingCalculator&>(*zero).Multiplier(), 1.0f);
  // The factory accepts bad values from a document and falls back to Single, whereas the
  // constructor called directly below throws.
  for (const float spacing : {-2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const auto calculator = Calculator(T::Multiple, spacing);
    EXPECT_NE(dynamic_cast<TdxSingleSpacingCalculator*>(calculator.get()), nullptr);
    EXPECT_EQ(calculator->CalculateSpacing(50, 40, 0, 10), 50);
  }
  try {
    TdxMultipleSpacingCalculator calculator(-2);
    FAIL();
  } catch (const EzaDiveDizuException& E) {
    EXPECT_EQ(E.Message(), u"'-2' is not a valid value for 'multiplier'");
  }
}

TEST(LineSpacing, AParagraphsRuleChoosesItsCalculator) {
  TdxDocumentModel model;
  TdxSimpleParagraph& paragraph = *model.GetPieceTable()->GetParagraphs()->First();
  InModelUpdate(model, [&] {
    paragraph.SetLineSpacingType(T::Multiple);
    paragraph.SetLineSpacing(0);
  });
  const auto calculator = TdxLineSpacingCalculatorBase::GetLineSpacingCalculator(paragraph);
  // The cast to a reference throws if the paragraph's rule led to another calculator.
  EXPECT_EQ(dynamic_cast<TdxMultipleSpacingCalculator&>(*calculator).Multiplier(), 1.0f);
}

TEST_F(TParagraphFormattingTest, AFinishedRowsBoxesStandOnItsBaseline) {
  SetText(u"ab cd");
  const TdxParagraphBoxCollection& boxes = Format();
  TdxRow row;
  for (int32_t i = 0; i < boxes.GetCount(); ++i) row.Boxes().Add(boxes.GetItem(i));
  // The row runs from 100 to 2368, a height of 2268, so the exact baseline offset is 1825 without
  // rounding.
  row.SetBounds({0, 100, 1000, 2368});
  row.SetSpaceBefore(5);
  const TdxRowBoxMetrics metrics(Story());
  const TdxBox& word = *row.Boxes().GetItem(0);
  // Space before adds 5, which puts the baseline at 100 + 1830; the word's top is that less its
  // own ascent.
  TdxExactlySpacingCalculator(2268).FormatRow(metrics, row);
  EXPECT_EQ(row.BaseLineOffset(), 1825 + 5);
  EXPECT_EQ(word.Bounds().Top, 100 + 1830 - metrics.CalcBoxAscentAndFree(word));
  // The same row is formatted again: positions are set anew from the row's top and do not add up.
  TdxSingleSpacingCalculator().FormatRow(metrics, row);
  EXPECT_EQ(row.BaseLineOffset(), metrics.CalcBaseBoxAscentAndFree(word) + 5);
  EXPECT_EQ(word.Bounds().Top, 100 + 5);
}
