// Arbitrary bytes read as HTML, written by our writer and read again keep their text.
// The cases are cut from binary files read as HTML, where control characters sit
// next to blanks: nulls and line feeds read as blanks, 11 as a line break, 12 and 14
// as page and column breaks (written as blanks) and 31 as an optional hyphen
// (written as a soft hyphen, which a reader leaves out).

#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::u16string ReadText(TdxDocumentModel& AModel, std::vector<uint8_t> ABytes) {
  TdxMemoryStream stream(std::move(ABytes));
  TdxHtmlImporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>()).Import(&stream);
  return TdxPlainTextExporter(&AModel, nullptr).ExportSaveMemory()->ToString();
}

std::vector<uint8_t> Written(TdxDocumentModel& AModel) {
  TdxMemoryStream written;
  TdxHtmlExporter(&AModel, nullptr).Export(written);
  return written.TakeData();
}

struct TBlankCase {
  const char* Name;
  std::string Bytes;
  std::u16string Read;   // the text of the first read
  std::u16string Again;  // the text read back from what the writer made of it
};

using namespace std::string_literals;

const TBlankCase BlankCases[] = {
    {"Nothing", "", u"", u""},
    {"NullsAfterLineBreak", "\x10\0\0\x0b\0\0\0\x01"s, u"\x10 \r\n \x01", u"\x10 \r\n \x01"},
    {"LineFeedAfterLineBreak", ";\x0b\nK\x01", u";\r\n K\x01", u";\r\n K\x01"},
    {"PageBreakAfterLineBreak", "R\x0b\x0cs", u"R\r\n\x0cs", u"R\r\n s"},
    {"BreaksAfterLineBreak", "\x0b\0\x0c\0\x0e\0\x0f"s, u"\r\n \x0c \x0e \x0f", u"\r\n     \x0f"},
    {"PageBreakBetweenWords", "Z\x0cW", u"Z\x0cW", u"Z W"},
    {"OptionalHyphen", "9U\x1fV", u"9U\x1fV", u"9UV"},
    // A paragraph of optional hyphens only was written as soft hyphens alone, which read as no paragraph.
    {"OptionalHyphenAloneInAParagraph", "\x1f<p>b</p>", u"\x1f\r\nb", u"\r\nb"},
    // UTF-16 with a lone surrogate: no character, so the replacement character, which
    // the writer's UTF-8 keeps.
    {"LoneSurrogateInUtf16", "\xFF\xFE" "a\0\x61\xD9" "b\0"s, u"a\uFFFDb", u"a\uFFFDb"},
    {"BlankAtParagraphStart", "<p> x</p><p><span style='mso-spacerun:yes'>&nbsp;</span>y &nbsp;z</p>",
     u"x\r\n y \u00A0z", u"x\r\n y \u00A0z"},
    // HTML folds tabs as it folds blanks: where a reader would drop or join them (alone in
    // a paragraph, at its start, next to other blanks) they are written as no-break blanks.
    {"TabsInPreformattedText", "<pre>a\n\t\nb\t\tc\n\tx \ty\tz</pre>", u"a\r\n\t\r\nb\t\tc\r\n\tx \ty\tz",
     u"a\r\n \r\nb  c\r\n x  y z"},
};

class HtmlBlankRoundTrip : public ::testing::TestWithParam<TBlankCase> {
protected:
  // As at the program's start: the Office namespace's paragraph tag reads empty paragraphs.
  static void SetUpTestSuite() { RegisterHtmlFormats(); }
  static void TearDownTestSuite() { UnregisterHtmlFormats(); }
};

}  // namespace

TEST_P(HtmlBlankRoundTrip, KeepsTheBlanks) {
  const TBlankCase& test = GetParam();
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  ASSERT_EQ(ReadText(model, std::vector<uint8_t>(test.Bytes.begin(), test.Bytes.end())), test.Read);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  const std::vector<uint8_t> html = Written(model);
  EXPECT_EQ(ReadText(again, html), test.Again) << std::string(html.begin(), html.end());
}

INSTANTIATE_TEST_SUITE_P(Bytes, HtmlBlankRoundTrip, ::testing::ValuesIn(BlankCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

namespace {

// Documents read back the same after writing. A model loads document after document,
// as an editor does: what is read each time owes nothing to the documents before it.
struct TReloadCase {
  const char* Name;
  std::string Earlier;  // read into the model first; empty for none
  std::string Bytes;
  std::u16string Read;
};

constexpr char RowSpanUnderACaption[] = "<table><caption>k</caption><tr><td rowspan=7>a<td>b<tr><td>c</table>";

const TReloadCase ReloadCases[] = {
    // The earlier bookmark at 3 would fall between the halves of the emoji.
    {"BookmarkOfTheEarlierDocument", "<p>abc<a name=m>d</a></p>", "<p>ab&#x1F600;</p>", u"ab\U0001F600"},
    {"LinkOpenAtTheLastParagraphEnd", "", "<p>a <a href=\"http://x.test/\">link</p>", u"a link"},
    {"LinkOpenOverTwoParagraphs", "", "<p>a <a href=\"http://x.test/\">link</p><p>b</p>", u"a link\r\nb"},
    // Written as a numbered list inside a numbered one, the bullet level restarted the count.
    {"BulletLevelUnderANumberedOne", "", "<ol><li>two<ul><li>i</ul><li>l", u"1.two\r\noi\r\n2.l"},
    // A numbered list right inside a bulleted one numbers its items.
    {"NumberedListRightInsideABulletedOne", "", "<ul><ol><li>d", u"1.d"},
    {"NumberedListAfterTextInABulletedOne", "", "<ul>>\n<ol><li>o\n", u"> \r\n1.o "},
    // A line break that ends a paragraph stays, in the form a browser shows.
    {"LineBreakAtTheDocumentEnd", "", "a\x0b", u"a\r\n"},
    {"LineBreakAtAParagraphEnd", "", "<p>a\x0b</p><p>b</p>", u"a\r\n\r\nb"},
    {"LinkAfterALineBreak", "", "<br><a href=d><blockquote>>", u"\r\n\r\n>"},
    // The last item goes on counting the inner level of the list the markup left open.
    {"NestedLevelCountedOnAfterText", "", "<ol><li>one<li>two<ol><li>inner</ol></li><p>x</p><ol><li>c</ol>",
     u"1.one\r\n2.two\r\n1.inner\r\nx\r\n2.c"},
    {"NullCharacterInPreformattedText", "", std::string("<pre>a\0b</pre>", 15), u"ab"},
    // The second anchor ends the link in a paragraph that holds only the link's end.
    {"LinkEndedInAnEmptyParagraph", "", "<a href=b>t<p <a>", u"t\r\n"},
    // The hidden paragraph the reader puts between neighbouring tables writes nothing,
    // in a cell as at the top, so that reading it back puts the same one there.
    {"NeighbouringTablesAtTheTop", "", "<table><tr><td>a</table><table><tr><td>b</table>", u"a\r\nb\r\n"},
    {"NeighbouringTablesInACell", "",
     "<table><tr><td><table><tr><td>a</table><table><tr><td>b</table>c</table>", u"a\r\nb\r\nc\r\n"},
    {"HiddenParagraphInACell", "", "<table><tr><td>a<p style='display:none'>h</p><p>b</table>", u"a\r\nb\r\n"},
    // The paragraph of an empty hyperlink is written as an empty paragraph.
    {"EmptyHyperlinkInAParagraph", "", std::string("\0<a href=y <br <div\n<\x01", 22), u"\r\n<\x01"},
    // A font name holding "<!" written into the style element ended it for the reader.
    {"MarkupInAFontName", "", "<html style='font-family:\"A<!'fo>>", u">"},
    // A paragraph whose picture gets no address is written as an empty paragraph.
    {"PictureAloneInAParagraph", "", "<p><img src=\"x.png\" width=\"2\" height=\"1\"></p><p>W</p>", u"\r\nW"},
    // A block opened inside hidden markup ends its paragraph with a hidden mark, which
    // shows no line end: written as two paragraphs, the text came back on two lines.
    {"HiddenParagraphMarkJoinsTheNextParagraph", "", "bt><a h=\"\"style=\"display:none\"i\t<div s</a>l", u"bt>l"},
    {"HiddenParagraphMarkBeforeAnEmptyOne", "", "<p>a<span style='display:none'><div></div></span></p>", u"a"},
    // A cell's last shown paragraph keeps its mark shown: the cell's end ends the line.
    {"HiddenMarkAtACellEnd", "", "<table><tr><td><p>a<span style='display:none'><div></div></span></p><td>b</table>",
     u"a\r\nb\r\n"},
    // The cell a row span covers shows no line of its own.
    {"RowSpanUnderACaption", "", RowSpanUnderACaption, u"k\r\na\r\nb\r\nc\r\n"},
    // A shorter row under a row span left the last row a covered cell that no merge reaches:
    // it showed no line, and written as a cell of its own it came back as an empty one.
    {"CoveredCellBelowAShortRow", "",
     "<table><tr><td>x<td>y<td colspan=\"4\" rowspan=\"2\">a</td></tr></tr><tr><td>b</td><tr><td>c<td>d<td>e</table>",
     u"x\r\ny\r\na\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
    // The same when the merge reached the shorter row's upper neighbour.
    {"MergeEndedByAShortRow", "",
     "<table><tr><td>a<td>b<td rowspan=7>c<tr><td>d<td>e<tr><td>f<tr><td>g<td>h<td>i</table>",
     u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n\r\ni\r\n"},
    // A shown paragraph of hidden text only was written as an empty element, which reads as none.
    {"ShownParagraphOfHiddenTextOnly", "",
     std::string("/W3C/<div clas\" style=\"display: none;\" ipt>/b\n\n\n</center>oip/di</div>\n\n    \0>", 77),
     u"/W3C/\r\n\r\n>"},
    // A cell of hidden paragraphs only was written empty and read back as an empty line.
    {"CellOfHiddenParagraphsOnly", "", "<table><tr><td><p style='display:none'>From</p></td><td>b</td></tr></table>",
     u"b\r\n"},
    // A cell whose nested table is followed by hidden paragraphs only came back with an empty line.
    {"HiddenEndAfterANestedTable", "",
     "<table><tr><td><table><tr><td>x</table><p style='display:none'>h</p></td><td>b</td></tr></table>", u"x\r\nb\r\n"},
    // A nested list without items set its level's font, not the text the earlier items on
    // that level show: the writer wrote the bullet of the font, which read back another text.
    {"BulletListWithoutItemsAfterANestedOne", "", "<ul><ul><ul><li>x</ul><ul>", u"\u00B7x"},
    {"BulletListWithoutItemsAfterANumberedOne", "", "<ol><li>a<ol><li>b</ol><ul></ul></ol>", u"1.a\r\n\u00B7b"},
    // A soft hyphen never reaches the document, in a space run either: written as one, it read back as none.
    {"SoftHyphenInASpaceRun", "", "<p><span style='mso-spacerun:yes'>a\xAD</span>b</p>", u"ab"},
    // A hidden mark before hidden paragraphs and a table joined its text to the table's.
    {"HiddenMarkBeforeHiddenParagraphsAndATable", "",
     "<p>a<span style='display:none'><div></div></span></p><p style='display:none'>h</p><table><tr><td>b</table>",
     u"a\r\nb\r\n"},
    {"HiddenMarkBeforeHiddenParagraphsAndANestedTable", "",
     "<table><tr><td><p>a<span style='display:none'><div></div></span></p><p style='display:none'>h</p>"
     "<table><tr><td>b</table></table>",
     u"a\r\nb\r\n\r\n"},
};

class HtmlReloadRoundTrip : public ::testing::TestWithParam<TReloadCase> {
protected:
  static void SetUpTestSuite() { RegisterHtmlFormats(); }
  static void TearDownTestSuite() { UnregisterHtmlFormats(); }
};

std::vector<uint8_t> AsBytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

}  // namespace

TEST_P(HtmlReloadRoundTrip, ReadsWhatItWrote) {
  const TReloadCase& test = GetParam();
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  if (!test.Earlier.empty()) ReadText(model, AsBytes(test.Earlier));
  ASSERT_EQ(ReadText(model, AsBytes(test.Bytes)), test.Read);
  EXPECT_EQ(model.GetPieceTable()->Bookmarks().GetCount(), 0);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  const std::vector<uint8_t> html = Written(model);
  EXPECT_EQ(ReadText(again, html), test.Read) << std::string(html.begin(), html.end());
}

INSTANTIATE_TEST_SUITE_P(Documents, HtmlReloadRoundTrip, ::testing::ValuesIn(ReloadCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// Under a caption the reader took the cell beside a row span for a covered one, a merge
// that starts nowhere; the writer left it out and the row came back a cell short.
TEST(HtmlRowSpanRoundTrip, TheCellBesideARowSpanUnderACaptionComesBack) {
  RegisterHtmlFormats();
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  ReadText(model, AsBytes(RowSpanUnderACaption));
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  ReadText(again, Written(model));
  UnregisterHtmlFormats();
  const auto lastRowCells = [](TdxDocumentModel& AModel) {
    return AModel.GetPieceTable()->GetTables().GetTable(0)->Rows().Last()->Cells().Count();
  };
  EXPECT_EQ(lastRowCells(model), 2);
  EXPECT_EQ(lastRowCells(again), 2);
}

// A hyperlink read from HTML keeps its address and its anchor: written again, it is
// the same link.
TEST(HtmlLinkRoundTrip, HyperlinksKeepTheirAddress) {
  RegisterHtmlFormats();
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  ReadText(model, AsBytes("<p>see <a href=\"http://example.test/page\">here</a> and <a href=\"#top\">up</a></p>"));
  const std::vector<uint8_t> bytes = Written(model);
  const std::string html(bytes.begin(), bytes.end());
  UnregisterHtmlFormats();
  EXPECT_NE(html.find("href=\"http://example.test/page\""), std::string::npos) << html;
  EXPECT_NE(html.find("href=\"#top\""), std::string::npos) << html;
}

// Letter spacing is written as CSS in points and read back in twips, both ways.
TEST(HtmlLetterSpacingRoundTrip, SpacedAndCondensedRunsKeepTheirSpacing) {
  RegisterHtmlFormats();
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  ReadText(model, AsBytes("<p><span style='letter-spacing:2pt'>wide</span> "
                          "<span style='letter-spacing:-0.5pt'>tight</span></p>"));
  const std::vector<uint8_t> bytes = Written(model);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  EXPECT_EQ(ReadText(again, bytes), u"wide tight");
  UnregisterHtmlFormats();
  const std::string html(bytes.begin(), bytes.end());
  EXPECT_NE(html.find("letter-spacing"), std::string::npos) << html;
  TdxPieceTable& story = *again.GetPieceTable();
  std::map<std::u16string, int32_t> spacings;
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) {
    auto& run = static_cast<TdxTextRunBase&>(*story.GetRuns()->GetItem(i));
    spacings[run.GetPlainText(story.TextBuffer())] = run.GetSpacing();
  }
  EXPECT_EQ(spacings[u"wide"], 40) << html;
  EXPECT_EQ(spacings[u"tight"], -10) << html;
}
