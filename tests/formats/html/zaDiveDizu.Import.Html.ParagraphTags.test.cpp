/*
 * Imports block-level tags and checks the paragraphs they make: spacing, alignment, outline level,
 * tab stops, indents and bookmarks, along with the fonts that headings and preformatted text
 * bring. Lengths are given in points and turned into model units for the comparison, while font
 * sizes are read in half points. Many of the snippets nest blocks or set them side by side, to
 * show what an inner block takes over and what must end with the outer one.
 */
#include "HtmlSnippetTest.h"

namespace {

using A = TzaDiveDizuParagraphAlignment;

class HtmlParagraphTagsTest : public HtmlSnippetTest {
protected:
  int32_t Twelve() const { return PointsToModelUnits(12); }
};

TEST_F(HtmlParagraphTagsTest, ParagraphsHaveTwelvePointsAround) {
  Import("before<p>inside</p>after");
  EXPECT_EQ(Text(), u"before|inside|after|");
  const TdxParagraph& inside = ParagraphOf(u"inside");
  EXPECT_EQ(inside.GetSpacingBefore(), Twelve());
  EXPECT_EQ(inside.GetSpacingAfter(), Twelve());
  // Text standing before a paragraph in the same paragraph gets the spacing too.
  const TdxParagraph& before = ParagraphOf(u"before");
  EXPECT_EQ(before.GetSpacingBefore(), Twelve());
  EXPECT_EQ(before.GetSpacingAfter(), Twelve());
  // Text after the closing tag starts a paragraph without the spacing of the p.
  EXPECT_EQ(ParagraphOf(u"after").GetSpacingBefore(), 0);
}

TEST_F(HtmlParagraphTagsTest, AlignedHeadingCentresTheParagraphsInside) {
  Import("<h2 align=center>head<p>in</p></h2><p>out</p>");
  const TdxParagraph& head = ParagraphOf(u"head");
  EXPECT_EQ(head.GetAlignment(), A::Center);
  EXPECT_EQ(head.GetOutlineLevel(), 2);
  EXPECT_EQ(RunOf(u"head").GetDoubleFontSize(), 36);
  EXPECT_TRUE(RunOf(u"head").GetFontBold());
  // The inner p has no align of its own and takes the centring from the heading. The p after </h2>
  // is back on the left.
  EXPECT_EQ(ParagraphOf(u"in").GetAlignment(), A::Center);
  EXPECT_EQ(ParagraphOf(u"out").GetAlignment(), A::Left);
}

TEST_F(HtmlParagraphTagsTest, HeadingSizes) {
  Import("<h1>1</h1><h3>3</h3><h4>4</h4><h5>5</h5><h6>6</h6>");
  // Sizes are in half points, so 27 for h3 is 13.5 points and 15 for h6 is 7.5 points.
  const std::pair<std::u16string_view, int32_t> sizes[] = {{u"1", 48}, {u"3", 27}, {u"4", 24}, {u"5", 20}, {u"6", 15}};
  for (const auto& [text, size] : sizes) EXPECT_EQ(RunOf(text).GetDoubleFontSize(), size) << std::string(text.begin(), text.end());
  EXPECT_EQ(ParagraphOf(u"6").GetOutlineLevel(), 6);
}

TEST_F(HtmlParagraphTagsTest, DivisionAlignment) {
  // On a div, justify sets no alignment: inside center the text stays centred, and outside it
  // stays left.
  Import("<center><div align=justify>centred</div></center><div align=justify>left</div><div align=right>right</div>");
  EXPECT_EQ(ParagraphOf(u"centred").GetAlignment(), A::Center);
  EXPECT_EQ(ParagraphOf(u"left").GetAlignment(), A::Left);
  EXPECT_EQ(ParagraphOf(u"right").GetAlignment(), A::Right);
}

TEST_F(HtmlParagraphTagsTest, PreformattedTextHasMonospaceAndTabStops) {
  Import("<pre>code</pre><p>after</p>");
  EXPECT_EQ(RunOf(u"code").GetFontName(), u"Courier New");
  EXPECT_EQ(RunOf(u"code").GetDoubleFontSize(), 20);
  // The stops are multiples of 916, from 916 to 916 × 16 = 14656. That would make 16, but 916 × 12
  // = 10992 is left out, hence 15.
  const std::unique_ptr<TdxTabFormattingInfo> tabs = ParagraphOf(u"code").GetOwnTabs();
  ASSERT_EQ(tabs->GetCount(), 15);
  EXPECT_EQ(tabs->GetItem(0).Position(), 916);
  EXPECT_EQ(tabs->GetItem(14).Position(), 14656);
  for (int32_t i = 0; i < tabs->GetCount(); ++i) EXPECT_NE(tabs->GetItem(i).Position(), 10992);
  // The stops and the font both belong to the pre and must not reach the paragraph after it.
  EXPECT_EQ(ParagraphOf(u"after").GetOwnTabs()->GetCount(), 0);
  EXPECT_EQ(RunOf(u"after").GetFontName(), u"Times New Roman");
}

TEST_F(HtmlParagraphTagsTest, PreformattedTextKeepsAnOuterSize) {
  Import("<font size=5><pre>code</pre></font>");
  // Size 5 is 18 points, or 36 half points. On its own the pre would give 20, so a size set
  // outside it wins.
  EXPECT_EQ(RunOf(u"code").GetDoubleFontSize(), 36);
}

TEST_F(HtmlParagraphTagsTest, BlockquotesIndentBothSidesAndAddUp) {
  Import("<blockquote>one<blockquote>two</blockquote></blockquote>");
  const int32_t indent = PointsToModelUnits(30);
  EXPECT_EQ(ParagraphOf(u"one").GetLeftIndent(), indent);
  EXPECT_EQ(ParagraphOf(u"one").GetRightIndent(), indent);
  // Each level adds its 30 points to the one around it, so the inner quote is indented by 60.
  EXPECT_EQ(ParagraphOf(u"two").GetLeftIndent(), 2 * indent);
}

TEST_F(HtmlParagraphTagsTest, ParagraphIdsAreBookmarks) {
  Import("<div id=Top>text</div>");
  ASSERT_EQ(Story().Bookmarks().GetCount(), 1);
  // An id is upper-cased for the bookmark, so Top becomes TOP.
  EXPECT_EQ(Story().Bookmarks().GetItem(0)->Name(), u"TOP");
}

}  // namespace
