#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"

#include "layout/TestParagraphFormatting.h"

#include <gtest/gtest.h>

using namespace velmo::test;

TEST_F(TParagraphFormattingTest, AParagraphsMinimumIsItsWidestWordAndItsMaximumItsWholeLine) {
  SetText(u"Hello world");
  TdxTableWidthsCalculator calculator(Story(), Measurer, 0);
  const TdxWidthsContentInfo widths = calculator.CalculateParagraphWidths(Paragraph());
  const TdxFontInfo& font = TdxParagraphBoxCollection::Of(Paragraph()).GetItem(0)->GetFontInfo(Story());
  const int32_t hello = Measurer.MeasureText(u"Hello", font).cx;
  const int32_t world = Measurer.MeasureText(u"world", font).cx;
  EXPECT_EQ(widths.MinWidth(), std::max(hello, world));
  EXPECT_EQ(widths.MaxWidth(), hello + font.SpaceWidth() + world);
  // The boxes were formatted once and stay valid.
  EXPECT_TRUE(TdxParagraphBoxCollection::Of(Paragraph()).GetIsValid());
  EXPECT_TRUE(calculator.CanUseCachedTableLayoutInfo(*calculator.CreateTableLayoutInfo({}, 0, 0, false, false)));
}
