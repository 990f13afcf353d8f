#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"

#include "layout/TestParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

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

// The main text's formatter measures with the measurer's story: widths taken in a
// header's table must leave it on the main text.
TEST_F(TParagraphFormattingTest, WidthsOfAnotherStoryLeaveTheMeasurerOnItsStory) {
  SetText(u"Main text");
  TdxSectionHeader& header = *Model.GetHeaders().Add(Model, TzaDiveDizuHeaderFooterType::Odd);
  auto& headerStory = static_cast<TdxPieceTable&>(*header.PieceTable());
  InModelUpdate(Model, [&] { headerStory.InsertText(0, u"Head"); });
  TdxTableWidthsCalculator calculator(headerStory, Measurer, 0);
  EXPECT_GT(calculator.CalculateParagraphWidths(*headerStory.GetParagraphs()->GetItem(0)).MaxWidth(), 0);
  EXPECT_EQ(Measurer.PieceTable(), &Story());
}
