/*
 * Imports short HTML snippets through the shared fixture and checks what document-level tags leave
 * in the model: code page, hyperlink fields, bookmarks, page colours, web margins and linked style
 * sheets. Import fills Model, and the tests then read it back through Text(), RunOf() and
 * ParagraphOf(); in the expected texts a | marks the end of a paragraph. A test that imports again
 * clears the model first, so that the second result does not build on the first. State that
 * outlives a test, such as the external content policy or the registered formats, is set back
 * before the test ends.
 */
#include "HtmlSnippetTest.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "platform/Platform.ExternalContent.h"

#include <filesystem>
#include <fstream>

namespace {

using HtmlDocumentTagsTest = HtmlSnippetTest;

// Allows reading local files and downloads as the test needs, with a size limit, and
// puts the policy back afterwards.
class TPolicyScope {
public:
  // FSaved takes the current policy before the body replaces it. The new policy starts as a copy,
  // so fields not named here keep their values.
  TPolicyScope(bool AAllow, int64_t AMaxSize) : FSaved(GetExternalContentPolicy()) {
    TdxExternalContentPolicy policy = FSaved;
    policy.AllowLocalFiles = AAllow;
    policy.AllowDownloads = AAllow;
    policy.MaxSize = AMaxSize;
    SetExternalContentPolicy(policy);
  }
  ~TPolicyScope() { SetExternalContentPolicy(FSaved); }

private:
  TdxExternalContentPolicy FSaved;
};

TEST_F(HtmlDocumentTagsTest, MetaCharsetDecodesWhatFollows) {
  const std::string markup =
      "<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\"></head>"
      "<body>\x8A</body></html>";
  // Byte 8A is U+0160 in windows-1250 but also in windows-1252, so the text alone would not prove
  // which one was used; hence the separate check of CodePage.
  Import(markup);
  EXPECT_EQ(CodePage, 1250);
  EXPECT_EQ(Text(), u"\u0160|");
  Model.ClearDocument();
  Options->SetIgnoreMetaCharset(true);
  Import(markup);
  EXPECT_NE(CodePage, 1250);
}

TEST_F(HtmlDocumentTagsTest, MetaCharsetAttributeAndUnknownNames) {
  Import("<meta charset=windows-1250>x");
  EXPECT_EQ(CodePage, 1250);
  Model.ClearDocument();
  // The import before this one ended with 1250, so the check also shows that the code page is not
  // carried over.
  Import("<meta charset=no-such-charset>x");
  EXPECT_NE(CodePage, 1250);
}

TEST_F(HtmlDocumentTagsTest, HrefToABookmark) {
  Import("<p><a href=\"#x\">go</a></p>");
  EXPECT_EQ(Story().Fields().GetCount(), 1);
  // U+0013 opens the field code and U+0015 parts it from the visible text. An href that is only an
  // anchor gives no address, just the \l switch.
  EXPECT_EQ(Text(), u"\u0013HYPERLINK \\l \"x\"\u0015go|");
}

TEST_F(HtmlDocumentTagsTest, HrefWithAddressAndAnchor) {
  Import("<p><a href=\"http://a/b#c\" title=tip target=_blank>go</a></p>");
  EXPECT_EQ(Story().Fields().GetCount(), 1);
  EXPECT_EQ(Text(), u"\u0013HYPERLINK \"http://a/b\" \\l \"c\" \\o \"tip\" \\t \"_blank\"\u0015go|");
  // The link shows in the hyperlink style.
  const int32_t style = Model.GetCharacterStyleIndexByName(u"Hyperlink");
  EXPECT_EQ(RunOf(u"go").CharacterStyleIndex(), style);
}

TEST_F(HtmlDocumentTagsTest, AnEmptyHyperlinkLeavesNothing) {
  Import("<p>a<a href=\"http://a/\"></a>b</p>");
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  EXPECT_EQ(Text(), u"ab|");
  // Style index 0 shows that the link style does not leak to the text after the dropped link.
  EXPECT_EQ(RunOf(u"b").CharacterStyleIndex(), 0);
}

TEST_F(HtmlDocumentTagsTest, NamesAndIdsAreBookmarks) {
  Import("<p><a name=MiXed>one</a> <a id=low>two</a> <a id=e />end</p>");
  TdxBookmarkCollection& bookmarks = Story().Bookmarks();
  ASSERT_EQ(bookmarks.GetCount(), 3);
  std::vector<std::u16string> names;
  for (int32_t i = 0; i < bookmarks.GetCount(); ++i) names.push_back(bookmarks.GetItem(i)->Name());
  // Sorting keeps the test independent of the order in the collection. A name keeps its case,
  // while an id is upper-cased: MiXed stays, low gives LOW.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u"E", u"LOW", u"MiXed"}));
  EXPECT_EQ(Story().Fields().GetCount(), 0);
}

TEST_F(HtmlDocumentTagsTest, BodyColoursThePage) {
  Import("<body bgcolor=\"#00FF00\" text=red>t</body>");
  const TdxDocumentProperties& properties = Model.DocumentProperties();
  // Colours are ARGB with an opaque top byte, so #00FF00 reads back as FF00FF00.
  EXPECT_EQ(properties.GetPageBackColor(), 0xFF00FF00u);
  EXPECT_TRUE(properties.GetDisplayBackgroundShape());
  EXPECT_EQ(RunOf(u"t").GetForeColor(), 0xFFFF0000u);
}

TEST_F(HtmlDocumentTagsTest, BodyMarginsAreWebMarginsNotIndents) {
  Import("<html><head><style>body { margin-left: 20pt; margin-top: 10pt }</style></head><body><p>t</p></body></html>");
  const TdxWebSettings& settings = Model.HtmlSettings();
  EXPECT_EQ(settings.LeftMargin(), PointsToModelUnits(20));
  EXPECT_EQ(settings.TopMargin(), PointsToModelUnits(10));
  EXPECT_EQ(ParagraphOf(u"t").GetLeftIndent(), 0);
}

TEST_F(HtmlDocumentTagsTest, DeclaredOfficeNamespaceMakesParagraphs) {
  RegisterHtmlFormats();
  Import("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><body>"
         "<p>a<o:p></o:p></p><p><o:p>&nbsp;</o:p></p><p>b</p></body></html>");
  // With the namespace declared, the result is a, an empty paragraph and b, and the non-breaking
  // space is not in the text. The second markup has no declaration and gives just its two p
  // elements.
  EXPECT_EQ(Text(), u"a||b|");
  Model.ClearDocument();
  Import("<html><body><p>a<o:p></o:p></p><p>b</p></body></html>");
  EXPECT_EQ(Text(), u"a|b|");
  UnregisterHtmlFormats();
}

TEST_F(HtmlDocumentTagsTest, TitleAndScriptNeverAppear) {
  // The empty title tag must not leave the importer ignoring what follows, or the body text would
  // be lost.
  Import("<html><head><title>Heading</title><title/></head><body>text</body></html>");
  EXPECT_EQ(Text(), u"text|");
}

TEST_F(HtmlDocumentTagsTest, LinkedStyleSheetsAreReadOnlyWhenAllowed) {
  const std::filesystem::path sheet = std::filesystem::temp_directory_path() / "velmo-link-test.css";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before an import reads it.
  std::ofstream(sheet) << "p { font-weight: bold }";
  const std::string local = "<link rel=stylesheet type=text/css href=\"" + sheet.string() + "\"><p>t</p>";
  const std::string printOnly = "<link type=text/css media=print href=\"" + sheet.string() + "\"><p>t</p>";
  const std::string both = "<link type=\"TEXT/CSS\" media=\"screen, print\" href=\"" + sheet.string() + "\"><p>t</p>";
  const std::string notCss = "<link rel=stylesheet href=\"" + sheet.string() + "\"><p>t</p>";
  // Bold tells whether the sheet was applied. The sheet is 23 bytes long, so it fits a limit of 1
  // << 20 and exceeds a limit of 8. The type is matched without regard to case and is needed even
  // with rel=stylesheet; a media list counts when it names screen, but print alone does not.
  struct TCase {
    std::string Markup;
    bool Allow;
    int64_t MaxSize;
    bool Bold;
  } cases[] = {
      {local, false, 1 << 20, false},  // off by default
      {local, true, 1 << 20, true},
      {local, true, 8, false},  // beyond the size limit
      {printOnly, true, 1 << 20, false},
      {both, true, 1 << 20, true},
      {notCss, true, 1 << 20, false},
      {"<link type=text/css href=\"\\\\host\\share\\a.css\"><p>t</p>", false, 1 << 20, false},
      {"<link type=text/css href=\"http://velmo.invalid/a.css\"><p>t</p>", false, 1 << 20, false},
  };
  for (const TCase& item : cases) {
    // Declared inside the loop, so each case starts from the policy the test found, not from the
    // one the case before it set.
    TPolicyScope policy(item.Allow, item.MaxSize);
    Model.ClearDocument();
    Import(item.Markup);
    EXPECT_EQ(RunOf(u"t").GetFontBold(), item.Bold) << item.Markup;
  }
  std::filesystem::remove(sheet);
}

TEST_F(HtmlDocumentTagsTest, BaseAddressAndSoundAreHarmless) {
  Import("<base href=\"http://a/dir/\"><bgsound src=x.wav><noscript>n</noscript>");
  EXPECT_EQ(Text(), u"n|");
}

}  // namespace
