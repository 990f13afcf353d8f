// HTML written by another program: an RTF document the test builds, with text and
// character and paragraph formatting, converted to HTML by LibreOffice and read back.
#include "HtmlSnippetTest.h"

using namespace velmo::test;

namespace {

// Each formatted word has its own group in braces, so its formatting ends with the group and the
// tests can find it as a separate run. \cf1 picks red, the first entry after the empty default one
// in the colour table.
constexpr char RtfDocument[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}}
{\colortbl;\red255\green0\blue0;}
\pard\plain Plain {\b bold} {\i italic} {\ul under} {\strike gone} {\cf1 red} {\f1 arial} {\fs40 large}\par
\pard\plain\qc Centred\par
\pard\plain Second line\par
})";

// The class passes itself to its base template, which lets the base reach the two constants below
// without virtual calls.
class HtmlInteropTest : public HtmlFromOfficeTest<HtmlInteropTest> {
public:
  static constexpr const char* FileName = "built.rtf";
  static constexpr const char* Document = RtfDocument;
};

}  // namespace

TEST_F(HtmlInteropTest, TextArrives) {
  const std::u16string text = Text();
  // Looks for the parts instead of comparing the whole text, so differences in what the converter
  // writes between them do not matter.
  for (const std::u16string_view part : {u"Plain bold italic under gone red arial large", u"Centred", u"Second line"})
    EXPECT_NE(text.find(part), std::u16string::npos) << std::string(part.begin(), part.end());
}

TEST_F(HtmlInteropTest, CharacterFormattingArrives) {
  EXPECT_TRUE(RunOf(u"bold").GetFontBold());
  EXPECT_FALSE(RunOf(u"Plain").GetFontBold());
  EXPECT_TRUE(RunOf(u"italic").GetFontItalic());
  EXPECT_EQ(RunOf(u"under").GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_EQ(RunOf(u"gone").GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::Single);
  EXPECT_EQ(RunOf(u"red").GetForeColor(), 0xFFFF0000u);
  EXPECT_EQ(RunOf(u"arial").GetFontName(), u"Arial");
  // Both sides count half points: \fs40 in the RTF is a 20 point font and reads back as 40.
  EXPECT_EQ(RunOf(u"large").GetDoubleFontSize(), 40);
}

TEST_F(HtmlInteropTest, ParagraphFormattingArrives) {
  EXPECT_EQ(ParagraphOf(u"Centred").GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
}
