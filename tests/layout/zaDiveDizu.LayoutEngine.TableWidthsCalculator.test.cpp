#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"

#include "layout/TestParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A word's minimum ends where a row may break in it: after a dash that follows text and
// between ideographs; a dash that starts a word stays with it.
TEST_F(TParagraphFormattingTest, AWordsMinimumEndsWhereARowMayBreakInIt) {
  struct TCase {
    std::u16string Text;
    std::vector<std::vector<std::u16string>> Pieces;  // the unbreakable pieces, each of its boxes
  };
  const std::vector<TCase> cases{{u"Turn-Around", {{u"Turn", u"-"}, {u"Around"}}},
                                 {u"-5", {{u"-", u"5"}}},
                                 {u"\u4E2D\u6587\u5B57", {{u"\u4E2D"}, {u"\u6587"}, {u"\u5B57"}}}};
  for (const TCase& c : cases) {
    // Each case in a paragraph of its own before the earlier ones.
    InModelUpdate(Model, [&] { Story().InsertParagraph(0); });
    SetText(c.Text);
    TdxTableWidthsCalculator calculator(Story(), Measurer, 0);
    const TdxWidthsContentInfo widths = calculator.CalculateParagraphWidths(Paragraph());
    const TdxFontInfo& font = TdxParagraphBoxCollection::Of(Paragraph()).GetItem(0)->GetFontInfo(Story());
    int32_t widest = 0;
    for (const auto& piece : c.Pieces) {
      int32_t width = 0;
      for (const std::u16string& box : piece) width += Measurer.MeasureText(box, font).cx;
      widest = std::max(widest, width);
    }
    EXPECT_EQ(widths.MinWidth(), widest) << Utf16ToUtf8(c.Text);
  }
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

// Widths come from the boxes the layout keeps for a paragraph: their text and the widths
// they were measured with, whatever happened to them since they were cut.
TEST_F(TParagraphFormattingTest, WidthsOfCachedBoxesFollowTheirRuns) {
  SetText(u"Turn-Around");
  InModelUpdate(Model, [&] {
    Story().InsertParagraph(0);
    Story().InsertParagraph(0);
    Story().InsertText(0, u"abc");
  });
  TdxTableWidthsCalculator calculator(Story(), Measurer, 0);
  const int32_t cut = calculator.CalculateParagraphWidths(Paragraph(2)).MinWidth();
  // Runs split in a paragraph before move the runs of the cached boxes.
  TdxRunFontBoldModifier bold(true);
  InModelUpdate(Model, [&] { Story().ApplyCharacterFormatting(1, 1, bold); });
  ASSERT_TRUE(TdxParagraphBoxCollection::Of(Paragraph(2)).GetIsValid());
  EXPECT_EQ(calculator.CalculateParagraphWidths(Paragraph(2)).MinWidth(), cut);
}

TEST_F(TParagraphFormattingTest, SpacesAJustifiedRowWidenedKeepTheirMeasuredWidth) {
  SetText(u"Hello world");
  TdxTableWidthsCalculator calculator(Story(), Measurer, 0);
  const int32_t line = calculator.CalculateParagraphWidths(Paragraph()).MaxWidth();
  // What a row and its justification do to the space box they share with the paragraph.
  TdxBox& space = *TdxParagraphBoxCollection::Of(Paragraph()).GetItem(1);
  ASSERT_TRUE(space.GetHasSpaceBox());
  space.SetMinWidth(space.Bounds().Width());
  TdxRect bounds = space.Bounds();
  bounds.Right += 40;
  space.SetBounds(bounds);
  EXPECT_EQ(calculator.CalculateParagraphWidths(Paragraph()).MaxWidth(), line);
}
