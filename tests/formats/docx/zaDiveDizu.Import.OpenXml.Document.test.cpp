/*
 * Turns small WordprocessingML fragments into a document model and compares what comes out: text,
 * run and paragraph properties, lists and sections. Most tests make a fresh TDocumentReader, set
 * the options or capabilities they need, call Read with body content and then ask the reader for
 * the result, so settings have to come before Read. In the expected text "|" stands for a
 * paragraph mark, "#" for a section break and \x13 and \x15 for the bounds of a field code. An
 * empty document therefore reads as "|", which is also what a failed load has to leave. Tests
 * about numbering share TNumberingReader, which adds a numbered style and lists first.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"

#include "formats/docx/OpenXmlDocumentTestSupport.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::MessageOf;
using velmo::test::TDocumentReader;

// The text of one paragraph holding ARun as its only run.
std::u16string RunText(std::string_view ARun) {
  // A new reader for each call keeps one table case from seeing the model of the case before. The
  // result ends in "|" even when the run gives no text, because the paragraph around it keeps its
  // mark.
  TDocumentReader reader;
  reader.Read("<w:p><w:r>" + std::string(ARun) + "</w:r></w:p>");
  return reader.Text();
}

TEST(OpenXmlDocument, ParagraphsAndRuns) {
  TDocumentReader reader;
  // Three paragraphs: two runs joined as "one two", where xml:space keeps the blank before "two";
  // an empty w:p that still gives a mark of its own; and nested smart tags whose runs join as
  // "tagged", while w:smartTagPr adds nothing.
  reader.Read(
      "<w:p><w:r><w:t>one</w:t></w:r><w:r><w:t xml:space=\"preserve\"> two</w:t></w:r></w:p>"
      "<w:p/><w:p><w:smartTag><w:smartTagPr/><w:r><w:t>tag</w:t></w:r>"
      "<w:smartTag><w:r><w:t>ged</w:t></w:r></w:smartTag></w:smartTag></w:p>");
  EXPECT_EQ(reader.Text(), u"one two||tagged|");
  EXPECT_EQ(reader.ParagraphCount(), 3);
}

TEST(OpenXmlDocument, ContentControlsAndCustomXmlAreReadThrough) {
  TDocumentReader reader;
  // The same wrapper has to work at two levels: w:sdt around a whole paragraph and w:sdt around a
  // run inside one. The wrappers add no mark, so "in" from w:customXml and "line" from the inline
  // control meet as "inline". The comment range and its reference have no text to give.
  reader.Read(
      "<w:sdt><w:sdtPr/><w:sdtContent><w:p><w:r><w:t>block</w:t></w:r></w:p></w:sdtContent></w:sdt>"
      "<w:p><w:customXml><w:r><w:t>in</w:t></w:r></w:customXml><w:sdt><w:sdtContent><w:r><w:t>line</w:t></w:r>"
      "</w:sdtContent></w:sdt><w:commentRangeStart w:id=\"1\"/><w:r><w:commentReference w:id=\"1\"/></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"block|inline|");
}

TEST(OpenXmlDocument, ElementsOfLaterReadersAreSkippedWhole) {
  TDocumentReader reader;
  // A w:t stands inside the drawing on purpose: if only the unknown start tag were passed over and
  // its children still read, "no" would turn up in the text. The closing w:sectPr describes the
  // existing section, so it adds neither a "#" nor a paragraph.
  reader.Read(
      "<w:p><w:r><w:t>a</w:t><w:drawing><w:t>no</w:t></w:drawing></w:r></w:p><w:sectPr/>");
  EXPECT_EQ(reader.Text(), u"a|");
}

TEST(OpenXmlDocument, TrackedInsertionsReadAsTextAndDeletionsAreLeftOut) {
  // Content of w:ins and w:moveTo is read like ordinary runs, also inside a hyperlink or around a
  // smart tag, while w:del and w:moveFrom are dropped with what they hold. In the last case six
  // paragraphs become four marks: "one|", then the deleted "gone" and the empty moved one vanish,
  // "kept|" stays because it has text, the cell keeps its empty "|", and "two|" follows.
  const struct {
    const char* Body;
    std::u16string Text;
  } cases[] = {
      {"<w:p><w:r><w:t xml:space=\"preserve\">kept </w:t></w:r><w:ins w:id=\"1\" w:author=\"a\"><w:r><w:t>new</w:t></w:r></w:ins>"
       "<w:del w:id=\"2\" w:author=\"a\"><w:r><w:delText>old</w:delText></w:r></w:del></w:p>",
       u"kept new|"},
      // the last items of a list inserted with changes tracked
      {"<w:p><w:r><w:t>one</w:t></w:r></w:p><w:p><w:pPr><w:rPr><w:ins w:id=\"3\" w:author=\"a\"/></w:rPr></w:pPr>"
       "<w:ins w:id=\"4\" w:author=\"a\"><w:r><w:t>two</w:t></w:r></w:ins></w:p>",
       u"one|two|"},
      {"<w:p><w:moveFrom w:id=\"5\" w:author=\"a\"><w:r><w:t>there</w:t></w:r></w:moveFrom>"
       "<w:moveTo w:id=\"6\" w:author=\"a\"><w:r><w:t>here</w:t></w:r></w:moveTo></w:p>",
       u"here|"},
      {"<w:p><w:hyperlink w:anchor=\"x\"><w:ins w:id=\"7\" w:author=\"a\"><w:r><w:t>link</w:t></w:r></w:ins>"
       "</w:hyperlink></w:p>",
       u"\x13HYPERLINK \\l \"x\"\x15link|"},
      {"<w:p><w:ins w:id=\"8\" w:author=\"a\"><w:smartTag><w:r><w:t>tag</w:t></w:r></w:smartTag></w:ins></w:p>",
       u"tag|"},
      // a deleted paragraph goes with its mark; one with text left, or in a cell, keeps it
      {"<w:p><w:r><w:t>one</w:t></w:r></w:p><w:p><w:pPr><w:rPr><w:del w:id=\"9\" w:author=\"a\"/></w:rPr></w:pPr>"
       "<w:del w:id=\"10\" w:author=\"a\"><w:r><w:delText>gone</w:delText></w:r></w:del></w:p>"
       "<w:p><w:pPr><w:rPr><w:moveFrom w:id=\"11\" w:author=\"a\"/></w:rPr></w:pPr></w:p>"
       "<w:p><w:pPr><w:rPr><w:del w:id=\"12\" w:author=\"a\"/></w:rPr></w:pPr><w:r><w:t>kept</w:t></w:r></w:p>"
       "<w:tbl><w:tr><w:tc><w:p><w:pPr><w:rPr><w:del w:id=\"13\" w:author=\"a\"/></w:rPr></w:pPr></w:p></w:tc></w:tr>"
       "</w:tbl><w:p><w:r><w:t>two</w:t></w:r></w:p>",
       u"one|kept||two|"},
  };
  for (const auto& c : cases) {
    TDocumentReader reader;
    reader.Read(c.Body);
    // The fragment is streamed into the message, since the cases have no names and the expected
    // text alone would not tell which one failed.
    EXPECT_EQ(reader.Text(), c.Text) << c.Body;
  }
}

TEST(OpenXmlDocument, ElementsOfLaterEditionsAreSkippedAndTheRestLoads) {
  TDocumentReader reader;
  // Unknown names are met in four places: an attribute of w:p, a child of w:pPr, children of w:rPr
  // and a block of the body. The value "maybe" must not fail the load, as no reader looks at it.
  // An unknown block goes with its whole content, so "lost" is missing while the paragraph after
  // it still loads.
  reader.Read(
      "<w:p xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" w14:paraId=\"1A2B3C4D\">"
      "<w:pPr><w14:unknown w14:val=\"maybe\"/></w:pPr>"
      "<w:r><w:rPr><w14:ligatures w14:val=\"standard\"/><w14:textFill><w14:solidFill/></w14:textFill></w:rPr>"
      "<w:t>a</w:t></w:r></w:p>"
      "<w15:collapsed xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" w15:val=\"1\"/>"
      "<w:unknownBlock><w:p><w:r><w:t>lost</w:t></w:r></w:p></w:unknownBlock>"
      "<w:p><w:r><w:t>b</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"a|b|");
}

TEST(OpenXmlDocument, RunContent) {
  const struct {
    const char* Run;
    std::u16string Text;
  } cases[] = {
      {"<w:t>a</w:t><w:br w:type=\"page\"/><w:t>b</w:t>", u"a\u000Cb|"},
      {"<w:t>a</w:t><w:br/><w:t>b</w:t>", u"a\u000Bb|"},
      {"<w:br w:type=\"column\"/>", u"\u000E|"},
      {"<w:br w:type=\"textWrapping\" w:clear=\"all\"/>", u"\u000B|"},
      {"<w:t>a</w:t><w:cr/><w:t>b</w:t>", u"a\u000Bb|"},
      {"<w:tab/>", u"\t|"},
      {"<w:t>a</w:t><w:ptab w:relativeTo=\"margin\" w:alignment=\"right\" w:leader=\"none\"/><w:t>b</w:t>", u"a\tb|"},
      {"<w:t>a</w:t><w:noBreakHyphen/><w:t>b</w:t>", u"a-b|"},
      {"<w:t>a b </w:t>", u"a b|"},
      {"<w:t xml:space=\"preserve\">a b </w:t>", u"a b |"},
      {"<w:t>a  b</w:t>", u"a  b|"},
      {"<w:t xml:space=\"preserve\">a\nb</w:t>", u"a\u000Bb|"},
      {"<w:t>\n a\nb\t </w:t>", u"a b |"},
      {"<w:t>a&#13;b</w:t>", u"a\u000Bb|"},
      {"<w:t xml:space=\"preserve\"> </w:t>", u" |"},
      {"<w:t><w:b/>a</w:t>", u"a|"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunText(c.Run), c.Text) << c.Run;
}

TEST(OpenXmlDocument, TextNormalization) {
  const struct {
    std::u16string Text;
    bool Preserve;
    std::u16string Expected;
  } cases[] = {
      {u"a\r\nb\n\rc\r\rd", true, u"a\u000Bb\u000Bc\u000B\u000Bd"},
      {u"a\u001Eb\u001Fc", false, u"a-bc"},
      {u"\ta\t", false, u" a "},
      {u" \r\n ", false, u""},
      {u"\ta\t", true, u"\ta\t"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TdxTextDestination::NormalizeText(c.Text, c.Preserve), c.Expected);
}

TEST(OpenXmlDocument, CarriageReturnFollowsTheLineBreakOption) {
  // The same w:cr gives three results: a line break kept as it is, a blank, or a real paragraph
  // mark that splits the text into "a|b|".
  const struct {
    TdxLineBreakSubstitute Substitute;
    std::u16string Text;
  } cases[] = {{TdxLineBreakSubstitute::None, u"a\u000Bb|"},
               {TdxLineBreakSubstitute::Space, u"a b|"},
               {TdxLineBreakSubstitute::Paragraph, u"a|b|"}};
  for (const auto& c : cases) {
    TDocumentReader reader;
    // The substitute is applied while the text is inserted, so the option has to be in place
    // before Read.
    reader.Importer.GetOptions().SetLineBreakSubstitute(c.Substitute);
    reader.Read("<w:p><w:r><w:t>a</w:t><w:cr/><w:t>b</w:t></w:r></w:p>");
    EXPECT_EQ(reader.Text(), c.Text);
  }
}

TEST(OpenXmlDocument, TabsWithoutTabSymbolsAreSpaces) {
  TDocumentReader reader;
  // With tab symbols disabled, w:tab still has to part the words, so it leaves a blank rather than
  // nothing.
  reader.Model.GetDocumentCapabilities()->SetTabSymbol(TdxDocumentCapability::Disabled);
  reader.Read("<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"a b|");
}

TEST(OpenXmlDocument, SymbolInItsOwnFont) {
  TDocumentReader reader;
  // w:char is hexadecimal, and the blanks around " F04A " must not spoil it. The font of a symbol
  // holds for that one character, so "a", the symbol and "b" end up in three runs although the
  // file has them in one; RunOf finds each of them by its exact text.
  reader.Read(
      "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Arial\"/></w:rPr><w:t>a</w:t><w:sym w:font=\"Symbol\" w:char=\" F04A \"/>"
      "<w:t>b</w:t></w:r><w:r><w:sym w:font=\"Wingdings\" w:char=\"F0E8\"/><w:t>c</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"a\uF04Ab\uF0E8c|");
  EXPECT_EQ(reader.RunOf(u"a").GetFontName(), u"Arial");
  EXPECT_EQ(reader.RunOf(u"\uF04A").GetFontName(), u"Symbol");
  // "b" follows the symbol within the same w:r, so the font in force before the symbol has to be
  // put back, not the default one.
  EXPECT_EQ(reader.RunOf(u"b").GetFontName(), u"Arial");
  EXPECT_EQ(reader.RunOf(u"\uF0E8").GetFontName(), u"Wingdings");
  // No font of its own before the symbol: the document's again after it.
  EXPECT_EQ(reader.RunOf(u"c").GetFontName(), reader.Model.GetDefaultCharacterProperties()->GetFontName());
}

TEST(OpenXmlDocument, SymbolsWithoutFontOrValidCharacterAreIgnored) {
  // Each symbol fails for a reason of its own: no font, no character, 10000 (hexadecimal, one more
  // than the FFFF a UTF-16 unit can hold), a digit that is not hexadecimal, a negative number, a
  // control character and half of a surrogate pair. They are left out without failing the load, so
  // just the paragraph mark remains.
  const char* cases[] = {"<w:sym w:char=\"F04A\"/>", "<w:sym w:font=\"Symbol\"/>",
                         "<w:sym w:font=\"Symbol\" w:char=\"10000\"/>", "<w:sym w:font=\"Symbol\" w:char=\"F0G1\"/>",
                         "<w:sym w:font=\"Symbol\" w:char=\"-1\"/>", "<w:sym w:font=\"Symbol\" w:char=\"000D\"/>",
                         "<w:sym w:font=\"Symbol\" w:char=\"D800\"/>"};
  for (const char* run : cases) EXPECT_EQ(RunText(run), u"|") << run;
}

// The phonetic guide has no place in the model; the text under it is the document's.
TEST(OpenXmlDocument, RubyReadsAsItsBaseText) {
  TDocumentReader reader;
  // w:ruby stands inside a run and holds runs itself, so the reader has to return to the outer run
  // and paragraph after it. The text of w:rt is dropped.
  reader.Read(
      "<w:p><w:r><w:t>a</w:t></w:r><w:r><w:ruby><w:rubyPr><w:hps w:val=\"11\"/></w:rubyPr>"
      "<w:rt><w:r><w:t>guide</w:t></w:r></w:rt>"
      "<w:rubyBase><w:r><w:rPr><w:b/></w:rPr><w:t>base</w:t></w:r><w:r><w:t>2</w:t></w:r></w:rubyBase>"
      "</w:ruby></w:r><w:r><w:t>z</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"abase2z|");
  EXPECT_TRUE(reader.RunOf(u"base").GetFontBold());
  // The bold of "base" ends with its own run. "2" from the base and "z" from after the ruby have
  // equal properties and are therefore found as one run, "2z"; leaked formatting would split them
  // or make them bold.
  EXPECT_FALSE(reader.RunOf(u"2z").GetFontBold());
}

TEST(OpenXmlDocument, RunProperties) {
  TDocumentReader reader;
  // The value "words" is split over two properties of the model: a single underline and the flag
  // for words only. The size is in half points and odd, which a model of whole points could not
  // keep.
  reader.Read(
      "<w:p><w:r><w:rPr><w:u w:val=\"words\"/><w:sz w:val=\"23\"/></w:rPr><w:t>first</w:t></w:r>"
      "<w:r><w:t>second</w:t></w:r></w:p>");
  TdxTextRunBase& first = reader.RunOf(u"first");
  EXPECT_EQ(first.GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_TRUE(first.GetUnderlineWordsOnly());
  EXPECT_EQ(first.GetDoubleFontSize(), 23);  // 11.5 points
  // Each run starts afresh.
  EXPECT_EQ(reader.RunOf(u"second").GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);
}

// A taken mc:Choice or mc:Fallback directly inside w:p re-enters the paragraph; it
// still ends only with its own element.
TEST(OpenXmlDocument, AlternateContentInsideAParagraphKeepsOneParagraph) {
  // Content is taken from one branch only: from mc:Choice when the needed extension is known
  // ("wps"), otherwise from mc:Fallback ("v" in the second case). The third case has the
  // alternative inside a run rather than between runs, and there is no fallback to miss.
  const char* cases[] = {
      "<w:p><w:r><w:t>before</w:t></w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:r><w:t>-in-</w:t></w:r>"
      "</mc:Choice><mc:Fallback><w:r><w:t>no</w:t></w:r></mc:Fallback></mc:AlternateContent>"
      "<w:r><w:t>after</w:t></w:r></w:p>",
      "<w:p><w:r><w:t>before</w:t></w:r><mc:AlternateContent><mc:Choice Requires=\"v\"><w:r><w:t>no</w:t></w:r>"
      "</mc:Choice><mc:Fallback><w:r><w:t>-in-</w:t></w:r></mc:Fallback></mc:AlternateContent>"
      "<w:r><w:t>after</w:t></w:r></w:p>",
      "<w:p><w:r><w:t>before</w:t><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:t>-in-</w:t></mc:Choice>"
      "</mc:AlternateContent><w:t>after</w:t></w:r></w:p>",
  };
  for (const char* body : cases) {
    TDocumentReader reader;
    reader.Read(body);
    EXPECT_EQ(reader.Text(), u"before-in-after|") << body;
    // The text alone has one mark in it; the count also makes sure the model holds no second
    // paragraph begun by the branch.
    EXPECT_EQ(reader.ParagraphCount(), 1);
  }
}

TEST(OpenXmlDocument, AlternateContentWithParagraphPropertiesAppliesThemOnce) {
  TDocumentReader reader;
  // Here the branch brings w:pPr rather than runs. Its alignment and frame have to reach the
  // paragraph that encloses the alternative, although the properties element is not a direct child
  // of w:p. The second paragraph has no properties and shows that nothing is carried over to it.
  reader.Read(
      "<w:p><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:pPr><w:jc w:val=\"center\"/><w:framePr w:w=\"100\"/>"
      "</w:pPr></mc:Choice></mc:AlternateContent><w:r><w:t>x</w:t></w:r></w:p><w:p><w:r><w:t>y</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"x|y|");
  EXPECT_EQ(reader.Paragraph(0).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(reader.Paragraph(0).HasFrameProperties());
  EXPECT_EQ(reader.Paragraph(1).GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_FALSE(reader.Paragraph(1).HasFrameProperties());
}

TEST(OpenXmlDocument, MalformedXmlLoadsNothing) {
  // The cases break XML in different ways: an end tag that does not match, a w:p left open, a w:jc
  // left open, an entity without its semicolon and an attribute without quotes. All of them have
  // to end in the same message, wherever the parser notices them.
  const char* cases[] = {
      "<w:p><w:r><w:t>abc</w:r></w:p>",
      "<w:p><w:r><w:t>abc</w:t></w:r>",
      "<w:p><w:pPr><w:jc w:val=\"center\"></w:pPr></w:p>",
      "<w:p><w:r><w:t>a &amp b</w:t></w:r></w:p>",
      "<w:p><w:pPr><w:jc w:val=center/></w:pPr></w:p>",
  };
  for (const char* body : cases) {
    TDocumentReader reader;
    EXPECT_EQ(MessageOf([&] { reader.Read(body); }), u"Invalid OpenXml file") << body;
    // In the first two cases "abc" has been met before the error shows, yet none of it may stay: a
    // failed load leaves an empty document rather than a part of one.
    EXPECT_EQ(reader.Text(), u"|") << body;
  }
}

TEST(OpenXmlDocument, InvalidValuesFailTheLoad) {
  TDocumentReader reader;
  // The XML is well formed but "wide" is no number. Such a value in a known attribute is an error
  // with the same message, unlike unknown elements, which are skipped.
  EXPECT_EQ(MessageOf([&] { reader.Read("<w:p><w:pPr><w:ind w:left=\"wide\"/></w:pPr></w:p>"); }),
            u"Invalid OpenXml file");
  EXPECT_EQ(reader.Text(), u"|");
}

TEST(OpenXmlDocument, ParagraphsNotAllowedBecomeSpaces) {
  TDocumentReader reader;
  reader.Model.GetDocumentCapabilities()->SetParagraphs(TdxDocumentCapability::Disabled);
  // The mark between the two paragraphs turns into a blank so that the words do not run together.
  // The final mark belongs to the document itself and stays, which leaves one paragraph.
  reader.Read("<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>");
  EXPECT_EQ(reader.ParagraphCount(), 1);
  EXPECT_EQ(reader.Text(), u"a b|");
}

TEST(OpenXmlDocument, SectionBreakInParagraphProperties) {
  TDocumentReader reader;
  // A w:sectPr inside w:pPr ends its section with that paragraph, so the break takes the place of
  // the paragraph mark: "a#b|", not "a|#b|". The alignment given beside it must still reach the
  // paragraph that now ends in the break.
  reader.Read(
      "<w:p><w:pPr><w:jc w:val=\"right\"/><w:sectPr><w:pgSz w:w=\"100\"/></w:sectPr></w:pPr><w:r><w:t>a</w:t></w:r>"
      "</w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"a#b|");
  EXPECT_EQ(reader.Model.GetSections()->GetCount(), 2);
  EXPECT_EQ(reader.Paragraph(0).GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
  // After the break the importer has to work on the new section, or later section properties would
  // land on the one already finished.
  EXPECT_EQ(reader.Importer.CurrentSection(), reader.Model.GetSections()->Last());
}

TEST(OpenXmlDocument, SectionBreakWithoutSectionsIsAParagraph) {
  TDocumentReader reader;
  reader.Model.GetDocumentCapabilities()->SetSections(TdxDocumentCapability::Disabled);
  // Without sections the break falls back to an ordinary paragraph mark, so the text still parts
  // into two paragraphs.
  reader.Read("<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>");
  EXPECT_EQ(reader.Text(), u"a|b|");
  EXPECT_EQ(reader.Model.GetSections()->GetCount(), 1);
}

TEST(OpenXmlDocument, PageBackground) {
  TDocumentReader reader;
  // w:background is a sibling of w:body, so the markup goes to ImportDocument directly. The six
  // digits have no alpha; the colour is made opaque, 00FF00 becoming 0xFF00FF00.
  reader.Importer.ImportDocument("<w:background w:color=\"00FF00\"/><w:body><w:p/></w:body>");
  EXPECT_EQ(reader.Model.DocumentProperties().GetPageBackColor(), 0xFF00FF00u);
  TDocumentReader automatic;
  automatic.Importer.ImportDocument("<w:background w:color=\"auto\"/><w:body><w:p/></w:body>");
  // "auto" is read as no colour at all, not as white or black.
  EXPECT_EQ(automatic.Model.DocumentProperties().GetPageBackColor(), TdxAlphaColors::Empty);
}

// A numbered paragraph style and the default lists; w:num 7 stands for list 2.
struct TNumberingReader : TDocumentReader {
  TNumberingReader() {
    // The style points into the lists, so the lists are inserted first. The index that Add returns
    // is stored under "List", the name by which ReadNumbered lets the paragraph refer to its style
    // through w:pStyle.
    BeforeBody = [this] {
      TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
      auto style = std::make_unique<TdxParagraphStyle>(&Model);
      style->SetNumberingListIndex(0);
      Importer.ParagraphStyles["List"] = Model.GetParagraphStyles()->Add(std::move(style));
    };
    // File numbers and list indexes are separate ranges: w:numId 7 gives index 2. A number without
    // an entry in the map, such as 99, names no list.
    Importer.NumberingLists[7] = 2;
  }
  // AProperties is placed after w:pStyle in the same w:pPr, so it can override what the style
  // gives. The returned paragraph belongs to the model of the reader, which therefore has to
  // outlive the reference.
  TdxParagraph& ReadNumbered(std::string_view AProperties) {
    Read("<w:p><w:pPr><w:pStyle w:val=\"List\"/>" + std::string(AProperties) + "</w:pPr><w:r><w:t>x</w:t></w:r></w:p>");
    return Paragraph(0);
  }
};

TEST(OpenXmlDocument, NumberingSwitchedOffUnderANumberedStyle) {
  TNumberingReader reader;
  TdxParagraph& paragraph = reader.ReadNumbered("<w:numPr><w:numId w:val=\"0\"/></w:numPr>");
  // -2 says that numbering is switched off, whereas -1 says that the paragraph has no list of its
  // own and takes the one of its style. With -1 here the paragraph would still be numbered. The
  // indents are then set to zero explicitly, with their use flags, so that those coming with the
  // list do not show through.
  EXPECT_EQ(paragraph.GetOwnNumberingListIndex(), -2);
  EXPECT_TRUE(reader.Properties(0).GetUseLeftIndent());
  EXPECT_EQ(reader.Properties(0).GetLeftIndent(), 0);
  EXPECT_EQ(reader.Properties(0).GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::None);
  EXPECT_TRUE(reader.Properties(0).GetUseFirstLineIndent());
}

TEST(OpenXmlDocument, NumberingSwitchedOffKeepsTheParagraphsOwnIndents) {
  TNumberingReader reader;
  // Indents written in the paragraph win over the zeros that switching the numbering off would
  // set: 720 on the left and 360 hanging stay as the file has them.
  reader.ReadNumbered("<w:numPr><w:numId w:val=\"0\"/></w:numPr><w:ind w:left=\"720\" w:hanging=\"360\"/>");
  EXPECT_EQ(reader.Properties(0).GetLeftIndent(), reader.Twips(720));
  EXPECT_EQ(reader.Properties(0).GetFirstLineIndent(), reader.Twips(360));
  EXPECT_EQ(reader.Properties(0).GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
}

TEST(OpenXmlDocument, NumberingLevels) {
  // Levels are held within 0 to 8, the nine levels of a list: 12 becomes 8, -3 becomes 0 and a
  // missing w:ilvl is 0. When no list is found the own index stays at -1 and the level given in
  // the file has no effect.
  const struct {
    const char* Numbering;
    int32_t List;
    int32_t Level;
  } cases[] = {
      {"<w:ilvl w:val=\"3\"/><w:numId w:val=\"7\"/>", 2, 3},
      {"<w:ilvl w:val=\"12\"/><w:numId w:val=\"7\"/>", 2, 8},
      {"<w:ilvl w:val=\"-3\"/><w:numId w:val=\"7\"/>", 2, 0},
      {"<w:numId w:val=\"7\"/>", 2, 0},
      // A list the numbering does not name, and no list at all: the style's.
      {"<w:ilvl w:val=\"1\"/><w:numId w:val=\"99\"/>", -1, 0},
      {"<w:ilvl w:val=\"1\"/>", -1, 0},
  };
  for (const auto& c : cases) {
    TNumberingReader reader;
    TdxParagraph& paragraph = reader.ReadNumbered(std::string("<w:numPr>") + c.Numbering + "</w:numPr>");
    SCOPED_TRACE(c.Numbering);
    EXPECT_EQ(paragraph.GetOwnNumberingListIndex(), c.List);
    // An own level means something only beside an own list, so it is left unchecked in the cases
    // that fall back to the style.
    if (c.List >= 0) {
      EXPECT_EQ(paragraph.GetOwnListLevelIndex(), c.Level);
    }
  }
}

TEST(OpenXmlDocument, ParagraphStateStartsAfreshInEachParagraph) {
  TNumberingReader reader;
  // The first paragraph sets everything that could leak into the next: style, list, alignment, a
  // tab stop and the formatting of its mark. The second sets nothing, so each value has to be the
  // default again.
  reader.Read(
      "<w:p><w:pPr><w:pStyle w:val=\"List\"/><w:numPr><w:numId w:val=\"7\"/></w:numPr><w:jc w:val=\"center\"/>"
      "<w:tabs><w:tab w:pos=\"720\"/></w:tabs><w:rPr><w:b/></w:rPr></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
      "<w:p><w:r><w:t>b</w:t></w:r></w:p>");
  TdxParagraph& second = reader.Paragraph(1);
  EXPECT_EQ(second.ParagraphStyleIndex(), 0);
  EXPECT_EQ(second.GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(second.GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_EQ(second.GetOwnTabs()->GetCount(), 0);
  // The runs are "a", its mark, "b", its mark, so item 3 is the mark of the second paragraph. The
  // w:rPr inside w:pPr formats the mark and not the text, which is why the mark is the place to
  // look for leaked bold.
  EXPECT_FALSE(static_cast<TdxTextRunBase*>(reader.Story().GetRuns()->GetItem(3))->GetFontBold());
}

}  // namespace
