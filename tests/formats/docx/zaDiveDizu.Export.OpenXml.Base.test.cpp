// The body writer: what one paragraph or run of the model becomes in word/document.xml.
#include "formats/docx/DocxTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using TSetUp = std::function<void(TdxDocumentModel&)>;

TdxPieceTable& Story(TdxDocumentModel& AModel) { return *AModel.GetPieceTable(); }
// The casts here and in FirstRun are unchecked: they rely on the item at index 0 being of the
// expected kind.
TdxParagraph& FirstParagraph(TdxDocumentModel& AModel) { return static_cast<TdxParagraph&>(*Story(AModel).Paragraphs()->GetItemBase(0)); }
// A case inserts its text before calling this, so run 0 is the run that holds that text.
TdxCharacterProperties& FirstRun(TdxDocumentModel& AModel) {
  return *static_cast<TdxTextRunBase&>(*Story(AModel).GetRuns()->GetItem(0)).GetCharacterProperties();
}
// The text is captured by value because the returned function runs later, in RunCases, when the
// parameter no longer exists.
TSetUp Text(std::u16string AText) {
  return [AText](TdxDocumentModel& AModel) { Story(AModel).InsertText(0, AText); };
}
// The text goes in first and the formatting second, so that FirstRun and FirstParagraph find the
// inserted content.
TSetUp TextWith(std::u16string AText, std::function<void(TdxDocumentModel&)> AFormat) {
  return [AText, AFormat](TdxDocumentModel& AModel) {
    Story(AModel).InsertText(0, AText);
    AFormat(AModel);
  };
}

// SetUp fills an empty model. Each text in Present must occur somewhere in the body and no text in
// Absent may; their order and number are not checked, and an empty list checks nothing.
struct TCase {
  const char* Name;
  TSetUp SetUp;
  std::vector<std::string> Present;
  std::vector<std::string> Absent;
};

void RunCases(const std::vector<TCase>& ACases) {
  for (const TCase& c : ACases) {
    SCOPED_TRACE(c.Name);
    // A new model for each case keeps formatting from one row out of the next.
    TdxDocumentModel model;
    c.SetUp(model);
    const std::string body = BodyOf(SaveCheckedDocx(model));
    // A failure prints the text looked for and the whole body, since a failed search alone would
    // not show what was written instead.
    for (const std::string& text : c.Present) EXPECT_NE(body.find(text), std::string::npos) << text << "\n" << body;
    for (const std::string& text : c.Absent) EXPECT_EQ(body.find(text), std::string::npos) << text << "\n" << body;
  }
}

TEST(DocxBodyWriter, TextTabsAndBreaks) {
  // Control characters in the model text become elements within the same run: \t a tab, \v a line
  // break, \f a page break, \x0E a column break, \x1E and \x1F the two hyphens. Literals are split
  // after a hex escape where the next letter is itself a hex digit: \x0E followed directly by b
  // would be read as one longer escape. The bytes EF BF BD are U+FFFD in UTF-8, and the absent EF
  // BF BE and EF BF BF are the raw forbidden characters.
  RunCases({
      {"a tab between two texts", Text(u"a\tb"), {"<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r>"}, {}},
      {"a tab alone", Text(u"\t"), {"<w:r><w:tab/></w:r>"}, {"<w:t>"}},
      {"a closing page break", Text(u"end\f"), {"<w:r><w:t>end</w:t><w:br w:type=\"page\"/></w:r>"}, {"<w:t/>", "<w:t></w:t>"}},
      {"a line break", Text(u"a\vb"), {"<w:t>a</w:t><w:br w:type=\"textWrapping\"/><w:t>b</w:t>"}, {}},
      {"a column break", Text(u"a\x0E" u"b"), {"<w:br w:type=\"column\"/>"}, {}},
      {"DOC's hyphens", Text(u"a\x1E" u"b\x1F" u"c"),
       {"<w:t>a</w:t><w:noBreakHyphen/><w:t>b</w:t><w:softHyphen/><w:t>c</w:t>"}, {}},
      {"markup characters", Text(u"a<b&c>"), {"<w:t>a&lt;b&amp;c&gt;</w:t>"}, {}},
      // Characters XML forbids would make the part unreadable (the checker reads it): each
      // becomes U+FFFD, as a lone surrogate does, and the rest stays.
      {"control characters only", Text(u"\x01\x02"), {"<w:t>\xEF\xBF\xBD\xEF\xBF\xBD</w:t>"}, {}},
      {"characters XML forbids", Text(u"a\uFFFE" u"b\uFFFF" u"c\xD800" u"d"),
       {"<w:t>a</w:t>", "<w:t>\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD" "d</w:t>"}, {"\xEF\xBF\xBE", "\xEF\xBF\xBF"}},
      {"a surrogate pair stays", Text(u"x\U0001F600y"), {"\xF0\x9F\x98\x80y</w:t>"}, {}},
  });
}

TEST(DocxBodyWriter, SpaceIsPreservedOnlyWhereXmlWouldLoseIt) {
  // A reader may drop or collapse white space at the edges of a text and in doubled spaces, hence
  // the attribute there. The last row searches the whole body for "preserve", so no other element
  // may carry it either.
  RunCases({
      {"leading", Text(u" lead"), {"<w:t xml:space=\"preserve\"> lead</w:t>"}, {}},
      {"trailing", Text(u"trail "), {"<w:t xml:space=\"preserve\">trail </w:t>"}, {}},
      {"double", Text(u"a  b"), {"<w:t xml:space=\"preserve\">a  b</w:t>"}, {}},
      {"single inner", Text(u"a b"), {"<w:t>a b</w:t>"}, {"preserve"}},
  });
}

TEST(DocxBodyWriter, ParagraphSpacingAndOutline) {
  using S = TzaDiveDizuParagraphLineSpacing;
  const auto spacing = [](S AType, float AValue) {
    // The type and the value are captured by value, as the inner function runs only once RunCases
    // has built its model.
    return TextWith(u"x", [=](TdxDocumentModel& AModel) {
      FirstParagraph(AModel).SetLineSpacingType(AType);
      FirstParagraph(AModel).SetLineSpacing(AValue);
    });
  };
  const auto outline = [](int32_t ALevel) {
    return TextWith(u"x", [=](TdxDocumentModel& AModel) { FirstParagraph(AModel).SetOutlineLevel(ALevel); });
  };
  // Proportional spacing is counted in 240ths of a line: 1.15 * 240 = 276. One and a half and
  // double spacing give 360 and 480 from the type alone, although 3.0 and 1.0 are stored; exact
  // spacing passes its twips through. Outline levels shift down by one, so 1 to 9 become 0 to 8,
  // 10 writes nothing, and 0 becomes 9, the value for body text.
  RunCases({
      {"multiple 1.15", spacing(S::Multiple, 1.15f), {"<w:spacing w:lineRule=\"auto\" w:line=\"276\"/>"}, {}},
      {"sesquialteral whatever is stored", spacing(S::Sesquialteral, 3.0f), {"w:line=\"360\""}, {}},
      {"double", spacing(S::Double, 1.0f), {"w:line=\"480\""}, {}},
      {"exactly 300 twips", spacing(S::Exactly, 300.0f), {"<w:spacing w:lineRule=\"exact\" w:line=\"300\"/>"}, {}},
      {"outline level 1", outline(1), {"<w:outlineLvl w:val=\"0\"/>"}, {}},
      {"outline level 9", outline(9), {"<w:outlineLvl w:val=\"8\"/>"}, {}},
      {"outline level 10", outline(10), {}, {"outlineLvl"}},
      // Body text overrides a heading style's level.
      {"outline level 0", outline(0), {"<w:outlineLvl w:val=\"9\"/>"}, {}},
  });
}

TEST(DocxBodyWriter, ParagraphBordersIndentsAndTabs) {
  RunCases({
      {"borders alone make w:pPr", TextWith(u"x", [](TdxDocumentModel& AModel) {
         TdxBorderInfo border;
         border.SetStyle(TdxBorderLineStyle::Single);
         // Border widths are written in eighths of a point: 20 twips are 1 point, so w:sz is 8.
         // The expected text runs from the opening to the closing w:pPr, so any further paragraph
         // property would fail the case.
         border.SetWidth(20);  // 1 point
         border.SetColor(0xFF0000FF);
         FirstParagraph(AModel).SetTopBorder(border);
       }),
       {"<w:pPr><w:pBdr><w:top w:val=\"single\" w:sz=\"8\" w:space=\"0\" w:shadow=\"0\" w:frame=\"0\" "
        "w:color=\"0000FF\"/></w:pBdr></w:pPr>"},
       {}},
      {"a hanging indent", TextWith(u"x", [](TdxDocumentModel& AModel) {
         // The indent type picks the attribute: a hanging indent writes w:hanging with the
         // positive distance, here 360 twips back from the left indent of 720.
         FirstParagraph(AModel).SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
         FirstParagraph(AModel).SetFirstLineIndent(360);
         FirstParagraph(AModel).SetLeftIndent(720);
       }),
       {"<w:ind w:hanging=\"360\" w:left=\"720\"/>"},
       {}},
      {"a tab beyond 22 inches", TextWith(u"x", [](TdxDocumentModel& AModel) {
         TdxTabFormattingInfo tabs;
         // The position is held to 22 inches, 22 * 1440 = 31680 twips, so 40000 is written as
         // 31680 while alignment and leader stay as set.
         tabs.Add(TdxTabInfo(40000, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
         FirstParagraph(AModel).SetOwnTabs(tabs);
       }),
       {"<w:tabs><w:tab w:val=\"right\" w:pos=\"31680\" w:leader=\"dot\"/></w:tabs>"},
       {}},
      {"centred", TextWith(u"x", [](TdxDocumentModel& AModel) {
         // Justify is written as "both", the WordprocessingML word for text aligned to both
         // margins.
         FirstParagraph(AModel).SetAlignment(TzaDiveDizuParagraphAlignment::Justify);
       }),
       {"<w:jc w:val=\"both\"/>"},
       {}},
  });
}

TEST(DocxBodyWriter, RunProperties) {
  using U = TzaDiveDizuUnderlineType;
  using T = TzaDiveDizuStrikeoutType;
  const auto run = [](std::function<void(TdxCharacterProperties&)> AFormat) {
    // The formatting goes to the character properties of the run that holds the "x", not to the
    // paragraph.
    return TextWith(u"x", [=](TdxDocumentModel& AModel) { AFormat(FirstRun(AModel)); });
  };
  // The helper run is captured by reference, which works because strike is called only inside this
  // test; the inner function is stored in a case and so copies AType.
  const auto strike = [&](T AType) { return run([=](TdxCharacterProperties& P) { P.SetFontStrikeoutType(AType); }); };
  const auto underline = [&](U AType) {
    return run([=](TdxCharacterProperties& P) {
      P.SetFontUnderlineType(AType);
      // With words only set, a single underline becomes "words". A double one stays "double",
      // because the format has no value that says both.
      P.SetUnderlineWordsOnly(true);
    });
  };
  // A strikeout of None is still written, with the value 0, so that it can override a style. In
  // the double strikeout row the absent "w:strike" does not match "w:dstrike", since the d stands
  // between the colon and the s. The long font name has 40 characters, and its first 31 are the 26
  // letters and the digits 0 to 4.
  RunCases({
      {"strikeout single", strike(T::Single), {"<w:strike w:val=\"1\"/>"}, {}},
      {"strikeout none", strike(T::None), {"<w:strike w:val=\"0\"/>"}, {}},
      {"strikeout double", strike(T::Double), {"<w:dstrike w:val=\"1\"/>"}, {"w:strike"}},
      {"single underline of words", underline(U::Single), {"<w:u w:val=\"words\"/>"}, {}},
      {"double underline of words", underline(U::Double), {"<w:u w:val=\"double\"/>"}, {}},
      {"opaque red", run([](TdxCharacterProperties& P) { P.SetForeColor(0xFFFF0000); }), {"<w:color w:val=\"FF0000\"/>"}, {}},
      {"no colour", run([](TdxCharacterProperties& P) { P.SetForeColor(TdxAlphaColors::Empty); }), {"<w:color w:val=\"auto\"/>"}, {}},
      {"superscript", run([](TdxCharacterProperties& P) { P.SetScript(TdxCharacterFormattingScript::Superscript); }),
       {"<w:vertAlign w:val=\"superscript\"/>"}, {}},
      {"yellow background", run([](TdxCharacterProperties& P) { P.SetBackColor(0xFFFFFF00); }),
       {"<w:shd w:val=\"clear\" w:fill=\"FFFF00\"/>"}, {}},
      {"a long font name is cut to 31 characters",
       run([](TdxCharacterProperties& P) { P.SetFontName(u"Abcdefghijklmnopqrstuvwxyz0123456789ABCD"); }),
       {"<w:rFonts w:ascii=\"Abcdefghijklmnopqrstuvwxyz01234\" w:hAnsi=\"Abcdefghijklmnopqrstuvwxyz01234\" "
        "w:eastAsia=\"Abcdefghijklmnopqrstuvwxyz01234\" w:cs=\"Abcdefghijklmnopqrstuvwxyz01234\"/>"},
       {}},
      // East Asian, right-to-left and complex-script letters take their own elements: the same values.
      {"the order of the schema", run([](TdxCharacterProperties& P) {
         // The properties are set in an order unlike the expected one, so the output must follow
         // the schema and not the calls. The size is in half points: 28 means 14 points and is
         // written unchanged.
         P.SetDoubleFontSize(28);
         P.SetFontBold(true);
         P.SetHidden(true);
         P.SetFontName(u"Arial");
       }),
       {"<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"Arial\" w:cs=\"Arial\"/><w:b w:val=\"1\"/><w:bCs w:val=\"1\"/>"
        "<w:vanish w:val=\"1\"/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/></w:rPr>"},
       {}},
      {"not italic, in every script", run([](TdxCharacterProperties& P) { P.SetFontItalic(false); }),
       {"<w:i w:val=\"0\"/><w:iCs w:val=\"0\"/>"}, {"bCs", "szCs"}},
      {"capitals have no second element", run([](TdxCharacterProperties& P) { P.SetAllCaps(true); }),
       {"<w:caps w:val=\"1\"/></w:rPr>"}, {}},
  });
}

// The tests share no model: each one starts from a new document, which already has one section
// before any text is inserted.
class DocxSectionWriter : public ::testing::Test {
protected:
  // Each call saves the model again, so a test that needs several positions keeps the string and
  // searches that.
  std::string Body() { return BodyOf(SaveCheckedDocx(Model)); }

  TdxDocumentModel Model;
};

TEST_F(DocxSectionWriter, TheLastParagraphOfASectionCarriesItsPropertiesButNotTheDocumentsLast) {
  Story(Model).InsertText(0, u"onetwo");
  // Position 3 lies between "one" and "two", so each section gets one paragraph.
  Model.InsertSection(3);
  ASSERT_EQ(Model.GetSections()->GetCount(), 2);
  const std::string body = Body();
  // The closing bracket in the search text matters: it keeps w:pPr and other longer names from
  // being taken for a paragraph.
  const size_t first = body.find("<w:p>");
  const size_t second = body.find("<w:p>", first + 1);
  ASSERT_NE(second, std::string::npos) << body;
  EXPECT_NE(body.substr(first, second - first).find("<w:sectPr>"), std::string::npos) << body;
  // The last w:sectPr is the one that belongs to the body. Everything between the second
  // paragraph's start and this point must be free of section properties.
  const size_t bodySection = body.rfind("<w:sectPr>");
  EXPECT_EQ(body.substr(second, bodySection - second).find("<w:sectPr>"), std::string::npos) << body;
  EXPECT_TRUE(body.ends_with("</w:sectPr>")) << body;
  // One for the paragraph that ends the first section and one for the body; a third would mean
  // that a section was written twice.
  EXPECT_EQ(CountOf(body, "<w:sectPr>"), 2u);
}

TEST_F(DocxSectionWriter, ADefaultPortraitPageWritesNoSizeButTheTypeAndTheMargins) {
  Story(Model).InsertText(0, u"x");
  const std::string body = Body();
  EXPECT_EQ(body.find("pgSz"), std::string::npos);
  // The search text runs from w:sectPr straight through the type to the margins, so nothing may
  // stand between them.
  EXPECT_NE(body.find("<w:sectPr><w:type w:val=\"nextPage\"/><w:pgMar "), std::string::npos) << body;
}

TEST_F(DocxSectionWriter, ALandscapePageWritesItsOrientation) {
  TdxSection& section = *Model.GetSections()->First();
  // Only the orientation is checked here. The flag alone, with no size set by the test, must be
  // enough to get it written.
  section.Page().SetLandscape(true);
  EXPECT_NE(Body().find("w:orient=\"landscape\""), std::string::npos);
}

TEST_F(DocxSectionWriter, ThePaperSourceFollowsTheMarginsAsTheSchemaOrders) {
  TdxSection& section = *Model.GetSections()->First();
  section.GeneralSettings().SetFirstPagePaperSource(2);
  // The different first page is set so that w:titlePg is written too, which gives the paper source
  // a later neighbour to be compared with.
  section.GeneralSettings().SetDifferentFirstPage(true);
  const std::string body = Body();
  const size_t margins = body.find("<w:pgMar ");
  const size_t paper = body.find("<w:paperSrc w:first=\"2\"/>");
  const size_t title = body.find("<w:titlePg w:val=\"1\"/>");
  ASSERT_NE(paper, std::string::npos) << body;
  // Positions in the string stand for the order of the elements. The schema treats them as a
  // sequence, so the paper source has to come after the margins and before the title page flag.
  EXPECT_LT(margins, paper);
  EXPECT_LT(paper, title);
}

TEST_F(DocxSectionWriter, StartsAndColumnsDifferingFromTheDefaultsAreWritten) {
  TdxSection& section = *Model.GetSections()->First();
  section.GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::Continuous);
  // The first page number is set together with numbering that does not continue from the section
  // before, and w:start is expected for that combination.
  section.PageNumbering().SetContinueNumbering(false);
  section.PageNumbering().SetFirstPageNumber(5);
  const std::string body = Body();
  EXPECT_NE(body.find("<w:type w:val=\"continuous\"/>"), std::string::npos) << body;
  EXPECT_NE(body.find("<w:pgNumType w:start=\"5\"/>"), std::string::npos) << body;
}

}  // namespace
}  // namespace velmo::test
