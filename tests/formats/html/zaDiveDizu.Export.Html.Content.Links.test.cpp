/*
 * Checks how hyperlinks and bookmarks are written as HTML anchors. A short RTF body is wrapped in
 * a document, loaded into a model and given its link data field by field, then exported, and the
 * HTML body is searched for expected and forbidden pieces. Generated class names are stripped
 * first, so that patterns can name elements exactly. Because anchors cannot nest, several cases
 * deal with bookmarks that cross a link or each other. The last case feeds the exported HTML back
 * through the reader and compares the field instructions.
 */
#include "HtmlExportTest.h"
#include "HtmlSnippetTest.h"
#include "formats/html/zaDiveDizu.Export.Html.Content.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <regex>

using namespace velmo::test;

namespace {

bool Contains(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }

size_t CountOf(const std::string& AText, std::string_view APart) {
  size_t count = 0;
  // Moves on by one character rather than by the length of the match, so overlapping matches count
  // too: "aa" occurs twice in "aaa".
  for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1)) ++count;
  return count;
}

std::string Rtf(std::string_view ABody) {
  return std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;})") +
         std::string(ABody) + "}";
}

// Every member has a default, so an initialiser may stop early: one value is an address alone,
// while an empty first value followed by a second is a bookmark inside the document.
struct TLink {
  std::u16string Address{};
  std::u16string Anchor{};
  std::u16string Target{};
  std::u16string ToolTip{};
};

// The reader keeps HYPERLINK fields as fields: each field of the document becomes the
// link of its place in the list.
std::unique_ptr<TdxDocumentModel> LoadWithLinks(std::string_view ABody, const std::vector<TLink>& ALinks) {
  auto model = LoadRtfModel(Rtf(ABody));
  TdxPieceTable& story = *model->GetPieceTable();
  // Links are matched to fields by position, so the body needs at least as many fields as there
  // are links, in the same order. With an empty list the fields are left as they were read.
  for (size_t i = 0; i < ALinks.size(); ++i) {
    TdxHyperlinkInfo info;
    info.SetNavigateUri(ALinks[i].Address);
    info.SetAnchor(ALinks[i].Anchor);
    info.SetTarget(ALinks[i].Target);
    info.SetToolTip(ALinks[i].ToolTip);
    story.InsertHyperlinkInfo(story.Fields().GetItem(static_cast<int32_t>(i))->Index(), info);
  }
  return model;
}

// The x is only a filler address; the one the export should write comes from the TLink at the same
// position. The link cases can therefore look for addresses that appear nowhere in the RTF.
std::string Link(std::string_view AResult) {
  return R"({\field{\*\fldinst{HYPERLINK x}}{\fldrslt )" + std::string(AResult) + "}}";
}

// Class names vary with the declarations: they are left out.
std::string Normalized(const std::string& AHtml) {
  // The pattern takes the leading blank along, so a span whose only attribute is a generated class
  // becomes a bare span tag.
  return std::regex_replace(BodyOf(AHtml), std::regex(" class=\"cs[0-9A-F_]+\""), "");
}

std::string Body(std::string_view ABody, const std::vector<TLink>& ALinks = {},
                 const THtmlOptionsSetup& ASetup = {}) {
  return Normalized(ExportHtmlBytes(*LoadWithLinks(ABody, ALinks), ASetup));
}

// Each string in Present must occur in the normalized body and none in Absent may. Both are plain
// text, not patterns.
struct TLinkCase {
  const char* Name;
  TLink Link;
  std::vector<std::string> Present;
  std::vector<std::string> Absent;
};

// Address and bookmark are joined with a number sign, and a bookmark alone gives just that sign
// and its name. For a script address the anchor element and its text remain but the href is
// dropped, so the address must not turn up anywhere in the body.
const TLinkCase LinkCases[] = {
    {"WebAddress", {u"http://example.com/x"}, {"<a href=\"http://example.com/x\"", ">site</span></a>"}, {"HYPERLINK"}},
    {"AddressWithBookmark", {u"http://example.com/", u"part"}, {"href=\"http://example.com/#part\""}, {}},
    {"BookmarkOnly", {u"", u"part"}, {"href=\"#part\""}, {}},
    {"TargetAndTitle", {u"http://example.com/", u"", u"_blank", u"Tip"}, {"target=\"_blank\"", "title=\"Tip\""}, {}},
    {"ScriptAddressHasNoHref", {u"javascript:alert(1)"}, {"<a", ">site</span></a>"}, {"href", "javascript"}},
    {"ScriptAddressInCapitalsWithBlanks", {u"  VBScript:run"}, {"<a", ">site</span></a>"}, {"href", "VBScript"}},
};

class HtmlLinkTest : public ::testing::TestWithParam<TLinkCase> {};

}  // namespace

TEST_P(HtmlLinkTest, Writes) {
  const std::string body = Body(R"(\pard a )" + Link("site") + R"( b\par)", {GetParam().Link});
  for (const std::string& part : GetParam().Present) EXPECT_TRUE(Contains(body, part)) << part << "\n" << body;
  for (const std::string& part : GetParam().Absent) EXPECT_FALSE(Contains(body, part)) << part << "\n" << body;
}

// The case name becomes part of the test name, so it must be unique in the list and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Documents, HtmlLinkTest, ::testing::ValuesIn(LinkCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST(HtmlLinkScriptTest, ScriptAddresses) {
  struct TCase {
    std::u16string_view Url;
    bool Script;
  };
  constexpr TCase cases[] = {
      {u"javascript:x", true},   {u"JavaScript:x", true},   {u"  \tjavascript:x", true}, {u"java\tscript:x", true},
      {u"vbscript:x", true},     {u"VBSCRIPT:x", true},     {u"http://javascript:x", false},
      {u"javascript", false},    {u"#javascript:x", false}, {u"mailto:a@b", false},
  };
  for (const TCase& entry : cases)
    EXPECT_EQ(TdxHtmlExportHelper::IsScriptAddress(entry.Url), entry.Script) << Utf16ToUtf8(std::u16string(entry.Url));
}

TEST(HtmlLinkStructureTest, TextInsideTakesTheAnchorsFormatting) {
  const std::string body = Body(R"(\pard a )" + Link("site") + R"( b\par)", {{u"http://example.com/"}});
  // The span must be bare once its class is gone; an inline style or any other attribute on it
  // would break the match.
  EXPECT_TRUE(Contains(body, "<span>site</span></a>")) << body;
}

TEST(HtmlLinkStructureTest, LinkOverTwoParagraphsOpensAgain) {
  const std::string body = Body(R"(\pard )" + Link(R"(one\par two)") + R"(\par)", {{u"http://example.com/"}});
  // An anchor lies inside its paragraph, so a link running over a paragraph end is closed and
  // opened again with the same address, once for each paragraph.
  EXPECT_EQ(CountOf(body, "href=\"http://example.com/\""), 2u) << body;
  EXPECT_TRUE(std::regex_search(body, std::regex("two</span></a>"))) << body;
}

// ---- bookmarks ----

TEST(HtmlBookmarkTest, BookmarkedTextLiesInsideTheAnchor) {
  const std::string body = Body(R"(\pard a {\*\bkmkstart mark}marked{\*\bkmkend mark} b\par)");
  EXPECT_TRUE(std::regex_search(body, std::regex("<a name=\"mark\"><span[^>]*>marked</span></a>"))) << body;
}

TEST(HtmlBookmarkTest, Html5WritesAnId) {
  const std::string body = Body(R"(\pard a {\*\bkmkstart mark}marked{\*\bkmkend mark}\par)", {},
                                [](TdxHtmlDocumentExporterOptions& A) { A.SetUseHtml5(true); });
  EXPECT_TRUE(Contains(body, "<a id=\"mark\">")) << body;
  EXPECT_FALSE(Contains(body, "name=")) << body;
}

TEST(HtmlBookmarkTest, BookmarkInsideALinkStartsAfterIt) {
  const std::string body =
      Body(R"(\pard a )" + Link(R"(li{\*\bkmkstart in}nk{\*\bkmkend in})") + R"( after\par)", {{u"http://example.com/"}});
  const size_t linkEnd = body.find("</a>");
  const size_t mark = body.find("<a name=\"in\">");
  ASSERT_NE(mark, std::string::npos) << body;
  // The bookmark begins within the link text, where a second anchor cannot open, so it is put off
  // until the link has closed. If no closing tag were found, linkEnd would be the largest size_t
  // and this check would fail as well.
  EXPECT_GT(mark, linkEnd) << body;
}

TEST(HtmlBookmarkTest, BookmarkEndingInsideALinkEndsBeforeIt) {
  const std::string body =
      Body(R"(\pard {\*\bkmkstart out}a )" + Link(R"(li{\*\bkmkend out}nk)") + R"( after\par)", {{u"http://example.com/"}});
  // The opposite case: the bookmark is already open when the link begins, so it closes there and
  // covers only the text before the link.
  EXPECT_TRUE(std::regex_search(body, std::regex("<a name=\"out\"><span[^>]*>a </span></a>"))) << body;
}

TEST(HtmlBookmarkTest, OverlappingBookmarksFollowOneAnother) {
  const std::string body = Body(R"(\pard {\*\bkmkstart one}a{\*\bkmkstart two}b{\*\bkmkend one}c{\*\bkmkend two}\par)");
  // In the source the first bookmark covers "ab" and the second "bc". The first is cut short where
  // the second starts, which leaves "a" and "bc".
  EXPECT_TRUE(std::regex_search(
      body, std::regex("<a name=\"one\"><span[^>]*>a</span></a><a name=\"two\"><span[^>]*>bc</span></a>")))
      << body;
}

TEST(HtmlBookmarkTest, BookmarkAtTheDocumentEndClosesInTheText) {
  const std::string body = Body(R"(\pard x{\*\bkmkstart end}y\par{\*\bkmkend end})");
  // The bookmark ends after the last paragraph mark, yet its anchor has to close before the
  // paragraph does.
  EXPECT_TRUE(std::regex_search(body, std::regex("<a name=\"end\"><span[^>]*>y</span></a></p>"))) << body;
}

// ---- round trips through the reader ----

namespace {

// Makes the fixture usable as a plain object: the using lines open its members to callers, and the
// empty TestBody fills in the function that the test framework leaves pure virtual. As it is
// created by hand, the framework does not run SetUp or TearDown on it.
class THtmlReader : public HtmlSnippetTest {
public:
  using HtmlSnippetTest::Import;
  using HtmlSnippetTest::Story;
  using HtmlSnippetTest::Text;
  void TestBody() override {}
};

}  // namespace

TEST(HtmlLinkRoundTrip, LinksComeBackWithTheirTargets) {
  auto model = LoadWithLinks(R"(\pard a )" + Link("site") + " " + Link("here") + R"( b\par)",
                             {{u"http://example.com/x", u"", u"_blank", u"Tip"}, {u"", u"part"}});
  THtmlReader reader;
  reader.Import(ExportHtmlBytes(*model));
  // The reader keeps each link as its field's instruction.
  const std::u16string text = reader.Text();
  // The tooltip comes back as the \o switch and the target as \t. The second link has no address,
  // so its instruction goes straight to the \l switch with the bookmark.
  EXPECT_NE(text.find(u"HYPERLINK \"http://example.com/x\" \\o \"Tip\" \\t \"_blank\""), std::u16string::npos)
      << Utf16ToUtf8(text);
  EXPECT_NE(text.find(u"HYPERLINK \\l \"part\""), std::u16string::npos) << Utf16ToUtf8(text);
}
