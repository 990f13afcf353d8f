/*
 * Checks the HTML import from a byte stream to a finished document: recognising a stream,
 * registering the format, decoding, white space, anchors, comment marks and recovery after a
 * failure. Most tests go through a fixture that runs a new test importer over a shared model and
 * compares the text, with paragraph marks shown as bars. Decoding happens text by text, so the
 * tests on encodings depend on the order of the markup and on whether detection is on. Options
 * therefore have to be set before the import, and registered formats are removed again by the test
 * that added them.
 */
#include "HtmlTestImporter.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Copies the bytes into the stream, so the argument may be a temporary. Taking a view rather than
// a C string lets a test pass zero bytes, as the UTF-16 probe needs.
std::unique_ptr<TdxMemoryStream> Stream(std::string_view ABytes) {
  return std::make_unique<TdxMemoryStream>(std::vector<uint8_t>(ABytes.begin(), ABytes.end()));
}

class HtmlImportTest : public ::testing::Test {
protected:
  // Builds a new importer for each call, so what carries over between two imports is the model,
  // its services and the options. Tests that need the importer afterwards create their own.
  void Import(std::string_view AHtml) {
    auto stream = Stream(AHtml);
    velmo::test::TTestHtmlImporter(&Model, Options).Import(stream.get());
  }
  TdxPieceTable& Story() const { return *Model.GetPieceTable(); }
  // The runs' text; paragraph marks as "|".
  std::u16string Text() const {
    std::u16string text;
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
      const std::u16string part = runs.GetItem(i)->GetPlainText(Story().TextBuffer());
      // A paragraph mark's run gives a carriage return and line feed as its plain text; the bar
      // keeps the expected strings short.
      text += part == u"\r\n" ? u"|" : part;
    }
    return text;
  }
  // The run that holds the text.
  const TdxTextRunBase* RunOf(std::u16string_view AText) const {
    // Compares a whole run, so a text split over two runs or joined with its neighbour isn't found
    // and gives null. Tests check for null before they use a result that might be missing.
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i)
      if (runs.GetItem(i)->GetPlainText(Story().TextBuffer()) == AText) return runs.GetItem(i);
    return nullptr;
  }

  TdxDocumentModel Model;
  std::shared_ptr<TdxHtmlDocumentImporterOptions> Options =
      TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>();
};

// A byte order mark may come first and UTF-16 is read as well. A closing tag, a self-closed tag,
// plain text, a leading line break and an empty stream all rate 0.
TEST(HtmlProbe, RatesStreamsThatStartWithAnOpenTagOrAComment) {
  using namespace std::literals;
  // The sv suffix takes the length from the literal, so the zero bytes of the UTF-16 case are not
  // taken for its end.
  struct TCase {
    std::string_view Bytes;
    int32_t Rate;
  } cases[] = {
      {"<!DOCTYPE html><html></html>"sv, 16383},
      {"<p>text</p>"sv, 16383},
      {"<!-- note -->"sv, 16383},
      {"\xEF\xBB\xBF<p>"sv, 16383},
      {"\xFF\xFE<\0p\0>\0"sv, 16383},
      {"plain text"sv, 0},
      {"</p>"sv, 0},
      {"<br/>"sv, 0},
      {"\n<p>"sv, 0},
      {""sv, 0},
  };
  for (const TCase& c : cases) {
    auto stream = Stream(c.Bytes);
    EXPECT_EQ(TdxHtmlDocumentImporter().Calculate(*stream), c.Rate) << c.Bytes;
  }
}

// A text file is judged on its first bytes; the rest of it is not read.
TEST(HtmlProbe, ReadsABoundedPrefixOfATextFile) {
  std::string text(TdxHtmlImporter::ProbeLength * 4, 'x');
  text += "<p>";
  auto stream = Stream(text);
  EXPECT_EQ(TdxHtmlImporter::Calculate(*stream), 0);
  // The tag at the very end is four probe lengths away. The position shows that reading stopped
  // after the first of them.
  EXPECT_EQ(stream->Position(), TdxHtmlImporter::ProbeLength);
}

TEST(HtmlFormat, RegistersTheImportEntry) {
  RegisterHtmlFormats();
  TdxImportFileFormat* format = TdxImportFileFormats::GetImportFileFormat(TzaDiveDizuDocumentFormat::Html);
  ASSERT_NE(format, nullptr);
  const auto importer = format->GetDocumentImporter();
  EXPECT_EQ(importer->Format(), TzaDiveDizuDocumentFormat::Html);
  EXPECT_EQ(importer->Filter(), TdxFileDialogFilter::Html());
  EXPECT_NE(std::dynamic_pointer_cast<TdxHtmlDocumentImporterOptions>(importer->SetupLoading()), nullptr);
  TdxDocumentModel model;
  // Options may be null here; the cast shows that the registry creates the real importer.
  EXPECT_NE(dynamic_cast<TdxHtmlImporter*>(format->GetImporter(&model, nullptr).get()), nullptr);
  UnregisterHtmlFormats();
  EXPECT_EQ(TdxImportFileFormats::GetImportFileFormat(TzaDiveDizuDocumentFormat::Html), nullptr);
}

TEST(HtmlImporter, InvalidFileMessage) {
  TdxDocumentModel model;
  TdxHtmlImporter importer(&model, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>());
  try {
    importer.ThrowInvalidFile();
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"Invalid HTML file");
  }
}

// The default font and spacing are set even when there is nothing to read. The font size is in
// half points, so 24 is 12 points.
TEST_F(HtmlImportTest, EmptyStreamGivesAnEmptyDocumentWithTheDefaults) {
  Import("");
  EXPECT_EQ(Text(), u"|");
  EXPECT_EQ(Story().GetParagraphCount(), 1);
  const TdxCharacterProperties& character = *Model.GetDefaultCharacterProperties();
  EXPECT_EQ(character.GetFontName(), u"Times New Roman");
  EXPECT_EQ(character.GetDoubleFontSize(), 24);
  const TdxParagraphProperties& paragraph = *Model.GetDefaultParagraphProperties();
  EXPECT_EQ(paragraph.GetLineSpacing(), 0);
  EXPECT_EQ(paragraph.GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Single);
  EXPECT_EQ(paragraph.GetSpacingBefore(), 0);
  EXPECT_EQ(paragraph.GetSpacingAfter(), 0);
}

// The second paragraph tag ends the first paragraph, which was never closed, and bold ends with
// its closing tag.
TEST_F(HtmlImportTest, TextGoesInThroughTheHandlers) {
  Import("<p>one <b>two</b> three<p>four");
  EXPECT_EQ(Text(), u"one two three|four|");
  ASSERT_NE(RunOf(u"two"), nullptr);
  EXPECT_TRUE(RunOf(u"two")->GetFontBold());
  EXPECT_FALSE(RunOf(u"four")->GetFontBold());
}

// Real files cut short: the page's text, as browsers show it, without the cut markup.
TEST_F(HtmlImportTest, AFileCutInsideATagOrACommentShowsItsTextNotItsMarkup) {
  const struct {
    const char* File;
    std::u16string Text;
  } cases[] = {{"html-cut-in-tag.html", u"Hello|World |"}, {"html-cut-in-comment.html", u"Hello|"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    // Both files go into the same model, so each starts from an empty document.
    Model.ClearDocument();
    const std::vector<uint8_t> bytes = ReadFileContents(velmo::test::DataPath() / "html" / c.File);
    Import(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(Text(), c.Text);
  }
}

// The bold tag closes while the italic one inside it is still open. Only bold may end there, so y
// stays italic.
TEST_F(HtmlImportTest, ClosingOutOfOrderKeepsTheStillOpenFormatting) {
  Import("<b><i>x</b>y</i>");
  ASSERT_NE(RunOf(u"y"), nullptr);
  EXPECT_TRUE(RunOf(u"y")->GetFontItalic());
  EXPECT_FALSE(RunOf(u"y")->GetFontBold());
}

// The blank after lead and the one at the start of the bold text collapse into one although a tag
// stands between them. The blank that opens the paragraph goes too.
TEST_F(HtmlImportTest, OneSpaceBetweenWordsWhereverTheMarkupSplitsThem) {
  Import("<p> lead <b> bold</b></p>");
  EXPECT_EQ(Text(), u"lead bold|");
}

TEST_F(HtmlImportTest, EntitiesAndSoftHyphensAreDecoded) {
  Options->SetAutoDetectEncoding(false);
  // The literal is split because a hex escape takes in as many hex digits as follow: without the
  // break, the d would become part of it. The two bytes are a UTF-8 soft hyphen, dropped like the
  // named one after it.
  Import("<p>a&amp;b&nbsp;c\xC2\xAD" "d&shy;e</p>");
  EXPECT_EQ(Text(), u"a&b\u00A0cde|");
}

// The script holds a less-than sign followed by a letter, which would open a tag if the body were
// read as markup.
TEST_F(HtmlImportTest, ScriptAndStyleBodiesNeverReachTheDocument) {
  Import("<p>a<script>if (x <a) y();</script>b<style>p { color: red }</style>c</p>");
  EXPECT_EQ(Text(), u"abc|");
}

// A single break at the end of a paragraph leaves no trace. With two, one is left over and becomes
// 240 units of spacing after the paragraph, not an empty line in the text.
TEST_F(HtmlImportTest, TrailingLineBreaksOfAParagraph) {
  Import("<p>one<br></p><p>two<br><br></p><p>three</p>");
  EXPECT_EQ(Text(), u"one|two|three|");
  EXPECT_EQ(Story().GetParagraphs()->GetItem(0)->GetSpacingAfter(), 0);
  EXPECT_EQ(Story().GetParagraphs()->GetItem(1)->GetSpacingAfter(), 240);
}

TEST_F(HtmlImportTest, LineBreakInsideAParagraphStays) {
  // Inside a paragraph the break is kept as the character U+000B, so the text stays one paragraph.
  Import("<p>one<br>two</p>");
  EXPECT_EQ(Text(), u"one\u000Btwo|");
}

// Bytes are read one per character and decoded as each text is imported: the meta
// code page governs the text after it only.
TEST_F(HtmlImportTest, MetaCharsetDecodesTheTextAfterIt) {
  // With detection off the first text is read as UTF-8, where C5 BE is U+017E. After the meta tag
  // 9E is the same letter in windows-1250.
  Options->SetAutoDetectEncoding(false);
  Import("<p>\xC5\xBE</p><meta charset=windows-1250><p>\x9E</p>");
  EXPECT_EQ(Text(), u"\u017E|\u017E|");
}

TEST_F(HtmlImportTest, DetectedEncodingDecodesTheTextBeforeAMeta) {
  std::string html = "<p>";
  // Ten copies of a Russian sentence in KOI8-R, code page 20866, give the detector a long sample.
  // The meta tag after it names another code page, which must govern the last paragraph and leave
  // the sentence as detected.
  for (int i = 0; i < 10; ++i) html += TdxEncoding::GetEncoding(20866)->GetBytes(u"Это обычный русский текст, который должен быть распознан правильно. Москва является столицей России, и в ней живет много людей. ");
  html += "</p><meta charset=windows-1250><p>\x9E</p>";
  Import(html);
  EXPECT_EQ(Text().substr(0, 14), u"Это обычный ру");
  EXPECT_EQ(Text().substr(Text().size() - 3), u"|\u017E|");
}

// A guess from ASCII alone would turn the UTF-8 letters further on into Latin-1.
TEST_F(HtmlImportTest, AsciiOpeningKeepsTheDefaultEncoding) {
  // Twice the detection buffer, so the two UTF-8 bytes lie beyond what the detector sees.
  const std::string filler(TdxHtmlParser::EncodingDetectionBufferSize * 2, 'x');
  Import("<p>" + filler + "</p><p>\xC5\xBE</p>");
  EXPECT_EQ(Text().substr(Text().size() - 3), u"|\u017E|");
}

// With a byte order mark the reader has already decoded the text, so the meta tag must not cause a
// second decoding. Read as windows-1250, C5 BE would turn into two letters.
TEST_F(HtmlImportTest, ByteOrderMarkTextIsDecodedOnceByTheReader) {
  Import("\xEF\xBB\xBF<p>\xC5\xBE</p><meta charset=windows-1250><p>\xC5\xBE</p>");
  EXPECT_EQ(Text(), u"\u017E|\u017E|");
}

TEST_F(HtmlImportTest, FailureClearsTheDocumentAndRaises) {
  Import("<p>before</p>");
  // The import throws after some text has gone in. Neither that text nor the earlier document may
  // remain, so the model is left with one empty paragraph.
  auto stream = Stream("<p>text<u>more</u></p>");
  EXPECT_THROW(velmo::test::TTestHtmlImporter(&Model, Options).Import(stream.get()), std::runtime_error);
  EXPECT_EQ(Text(), u"|");
  // The model is out of set-content mode and reads again.
  Import("<p>again</p>");
  EXPECT_EQ(Text(), u"again|");
}

// A name gives a bookmark and an address gives a hyperlink field. The second anchor has no text,
// yet its field is still made, and the importer lists it as empty.
TEST_F(HtmlImportTest, AnchorsGiveBookmarksAndHyperlinkFields) {
  auto stream = Stream("<p>see <a name=mark href=\"http://example.test/\">here</a> and <a href=x></a>.</p>");
  velmo::test::TTestHtmlImporter importer(&Model, Options);
  importer.Import(stream.get());
  ASSERT_EQ(Story().Bookmarks().GetCount(), 1);
  EXPECT_EQ(Story().Bookmarks().GetItem(0)->Name(), u"mark");
  EXPECT_EQ(Story().Fields().GetCount(), 2);
  EXPECT_EQ(importer.EmptyHyperlinks().size(), 1u);
  EXPECT_NE(Text().find(u"here"), std::u16string::npos);
}

// The anchor is still open when the input ends, and the import has to complete both the bookmark
// and the field.
TEST_F(HtmlImportTest, AnchorsLeftOpenAreClosedAtTheEnd) {
  Import("<p>ab<a name=mark href=x>cd");
  ASSERT_EQ(Story().Bookmarks().GetCount(), 1);
  EXPECT_EQ(Story().Fields().GetCount(), 1);
}

// The bookmark begins in a trailing empty paragraph that is removed later, so its ends must be
// pulled back to the document end.
TEST_F(HtmlImportTest, BookmarksOfRemovedParagraphsEndAtTheDocumentEnd) {
  Import("<p>ab</p><a name=mark><p></p>");
  ASSERT_EQ(Story().Bookmarks().GetCount(), 1);
  const int32_t end = Story().GetDocumentEndLogPosition();
  EXPECT_LE(Story().Bookmarks().GetItem(0)->GetStart(), end);
  EXPECT_LE(Story().Bookmarks().GetItem(0)->GetEnd(), end);
}

TEST_F(HtmlImportTest, CommentMarksRecordWhereTheyWereMet) {
  auto stream = Stream("<p>ab<!--StartFragment-->cd<!--Other--></p>");
  velmo::test::TTestHtmlImporter importer(&Model, Options);
  // Names have to be registered before the import, as positions are taken down while the comments
  // go by.
  importer.RegisterCommentMarksToCollectPositions({u"StartFragment", u"EndFragment"});
  importer.Import(stream.get());
  // Two characters, ab, come before the mark. The result is -1 for a registered mark that never
  // turned up and also for a comment that was met but not registered. The mark met is kept as a
  // bookmark with a prefixed name.
  EXPECT_EQ(importer.GetMarkPosition(u"StartFragment"), 2);
  EXPECT_EQ(importer.GetMarkPosition(u"EndFragment"), -1);
  EXPECT_EQ(importer.GetMarkPosition(u"Other"), -1);
  ASSERT_EQ(Story().Bookmarks().GetCount(), 1);
  EXPECT_EQ(Story().Bookmarks().GetItem(0)->Name(), u"_dx_frag_StartFragment");
}

// Counts the providers for data addresses by their type and hands each provider on to the base
// class, so that the service works as usual.
class TCountingUriStreamService : public TdxUriStreamService {
public:
  void RegisterProvider(std::shared_ptr<IdxUriStreamProvider> AProvider) override {
    if (std::dynamic_pointer_cast<TdxDataStringUriStreamProvider>(AProvider)) ++DataProviders;
    TdxUriStreamService::RegisterProvider(std::move(AProvider));
  }
  int DataProviders = 0;
};

TEST_F(HtmlImportTest, DataAddressProviderIsRegisteredOncePerService) {
  auto service = std::make_shared<TCountingUriStreamService>();
  // The model's own service goes first, so that the counting one takes its place.
  Model.RemoveService<IdxUriStreamService>();
  Model.AddService<IdxUriStreamService>(service);
  Import("<p>one</p>");
  Import("<p>two</p>");
  Import("<p>three</p>");
  // Three imports with three importers share one service. A count above one would mean that
  // providers pile up with each import.
  EXPECT_EQ(service->DataProviders, 1);
}

TEST_F(HtmlImportTest, LoadsThroughTheRegistryEntry) {
  RegisterHtmlFormats();
  auto stream = Stream("<!DOCTYPE html><p>x</p>");
  EXPECT_TRUE(TdxHtmlDocumentImporter().LoadDocument(&Model, *stream, Options.get()));
  // The registry's reader has no handlers for these tags yet: the text has nowhere to go.
  EXPECT_EQ(Story().GetParagraphCount(), 1);
  // The registry is shared by the whole test program, so the entry must not stay behind for other
  // tests.
  UnregisterHtmlFormats();
}

}  // namespace
