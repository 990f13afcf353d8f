/*
 * Imports small HTML snippets and checks the formatting or text that each inline tag leaves in the
 * model. The tests find a run by its text and read its settings, or compare the whole story, where
 * a bar stands for the end of a paragraph. Tests that import several snippets clear the document
 * before each one, so that an earlier run is not found instead. Font sizes are doubled points
 * throughout, so 24 is 12 points.
 */
#include "HtmlSnippetTest.h"

namespace {

using HtmlCharacterTagsTest = HtmlSnippetTest;

TEST_F(HtmlCharacterTagsTest, OnePropertyTags) {
  Import("<b>B</b><strong>ST</strong><i>I</i><em>EM</em><u>U</u><s>X</s><strike>K</strike>"
         "<sub>SUB</sub><sup>SUP</sup>");
  EXPECT_TRUE(RunOf(u"B").GetFontBold());
  EXPECT_TRUE(RunOf(u"ST").GetFontBold());
  EXPECT_TRUE(RunOf(u"I").GetFontItalic());
  EXPECT_TRUE(RunOf(u"EM").GetFontItalic());
  EXPECT_EQ(RunOf(u"U").GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_EQ(RunOf(u"X").GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::Single);
  EXPECT_EQ(RunOf(u"K").GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::Single);
  EXPECT_EQ(RunOf(u"SUB").GetScript(), TdxCharacterFormattingScript::Subscript);
  EXPECT_EQ(RunOf(u"SUP").GetScript(), TdxCharacterFormattingScript::Superscript);
}

// Closing the tag does not take the step back. Two steps lead from size 3 to 5; the next big goes
// on to 6, and small then returns to 5, which is 36 again.
TEST_F(HtmlCharacterTagsTest, BigStepsOnFromWhereTheLastStepLeftTheSize) {
  Import("<big><big>x</big></big><big>y</big><small>z</small>");
  EXPECT_EQ(RunOf(u"x").GetDoubleFontSize(), 36);  // size 5
  EXPECT_EQ(RunOf(u"y").GetDoubleFontSize(), 48);  // size 6
  EXPECT_EQ(RunOf(u"z").GetDoubleFontSize(), 36);
}

// A signed value is a step from size 3 and a plain one is the size itself: "-1" gives size 2,
// stored as 20, and "5" gives 36. Results are held between the smallest size, 15, and the largest,
// 72. Text that is no number, or has too many digits for an integer, gives the default 24.
TEST_F(HtmlCharacterTagsTest, FontSizes) {
  struct TCase {
    std::string_view Size;
    int32_t DoubleFontSize;
  } cases[] = {
      {"+10", 72}, {"0", 15}, {"abc", 24}, {"5", 36}, {"-1", 20}, {"+0", 24}, {"3.5", 24},
      // Two billion steps stop at the largest size at once.
      {"+2000000000", 72}, {"-2000000000", 15}, {"99999999999999999999", 24},
  };
  for (const TCase& item : cases) {
    Model.ClearDocument();
    Import("<font size=\"" + std::string(item.Size) + "\">x</font>");
    EXPECT_EQ(RunOf(u"x").GetDoubleFontSize(), item.DoubleFontSize) << item.Size;
  }
}

// The blank entry before the first comma is passed over, so Arial is the first face. An unknown
// colour name leaves the colour empty and keeps the text.
TEST_F(HtmlCharacterTagsTest, FontFaceAndColour) {
  Import("<font face=\" , Arial, Verdana\" color=\"#FF0000\">a</font><font color=nosuch>b</font>");
  EXPECT_EQ(Text(), u"ab|");
  EXPECT_EQ(RunOf(u"a").GetFontName(), u"Arial");
  EXPECT_EQ(RunOf(u"a").GetForeColor(), 0xFFFF0000u);
  EXPECT_EQ(RunOf(u"b").GetForeColor(), TdxAlphaColors::Empty);
}

// The tag changes the size as well as the font: 10 points in place of the default 12.
TEST_F(HtmlCharacterTagsTest, CodeIsMonospace) {
  Import("<code>c</code>");
  EXPECT_EQ(RunOf(u"c").GetFontName(), u"Courier New");
  EXPECT_EQ(RunOf(u"c").GetDoubleFontSize(), 20);
}

TEST_F(HtmlCharacterTagsTest, TagsOfNoFormattingGivePlainText) {
  Import("<del>d</del><ins>n</ins><tt>t</tt>");
  for (const std::u16string_view text : {u"d", u"n", u"t"}) {
    EXPECT_EQ(RunOf(text).GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::None);
    EXPECT_EQ(RunOf(text).GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);
    EXPECT_EQ(RunOf(text).GetFontName(), u"Times New Roman");
  }
}

TEST_F(HtmlCharacterTagsTest, QuotationMarksAroundQ) {
  Import("<q>a</q>");
  EXPECT_EQ(Text(), u"\"a\"|");
}

// The vertical tab is the model's line break inside a paragraph. The substitute replaces it with a
// blank or ends the paragraph there, which adds a second bar.
TEST_F(HtmlCharacterTagsTest, LineBreakSubstitutes) {
  struct TCase {
    TdxLineBreakSubstitute Substitute;
    std::u16string_view Text;
  } cases[] = {
      {TdxLineBreakSubstitute::None, u"a\u000Bb|"},
      {TdxLineBreakSubstitute::Space, u"a b|"},
      {TdxLineBreakSubstitute::Paragraph, u"a|b|"},
  };
  for (const TCase& item : cases) {
    Model.ClearDocument();
    Options->SetLineBreakSubstitute(item.Substitute);
    Import("a<br>b");
    EXPECT_EQ(Text(), item.Text);
  }
}

// A self-closing tag must not count as both an opening and a closing one, and a lone closing tag
// still gives a break.
TEST_F(HtmlCharacterTagsTest, EmptyAndClosingBreaksBreakOnce) {
  Import("a<br/>b</br>c");
  EXPECT_EQ(Text(), u"a\u000Bb\u000Bc|");
}

// The text on both sides stays in one paragraph, and the bold of the rule's own style must not
// spill over to what follows.
TEST_F(HtmlCharacterTagsTest, HorizontalRuleLeavesNoTrace) {
  Import("<p>a<hr style=\"font-weight:bold\">b</p>");
  EXPECT_EQ(Text(), u"ab|");
  EXPECT_FALSE(RunOf(u"ab").GetFontBold());
}

}  // namespace
