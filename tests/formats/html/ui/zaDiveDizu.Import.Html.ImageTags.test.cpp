// Pictures of the HTML reader, decoded by the window toolkit's codec.
#include "formats/html/HtmlSnippetTest.h"

#include "formats/html/zaDiveDizu.Import.Html.Clipboard.h"
#include "formats/html/zaDiveDizu.Import.Html.ImageTags.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <fstream>
#include <iterator>

namespace {

using W = TdxFloatingObjectTextWrapSide;

// Opens in binary mode and reads through stream buffer iterators, so no byte is skipped or
// translated. If the file cannot be opened the result is an empty vector and nothing fails here;
// the loss shows later, where a case checks the picture's size or scale.
std::vector<uint8_t> PictureBytes() {
  std::ifstream file(velmo::test::DataPath() / "images" / "two-hundred-by-one-hundred.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Serves the 200 x 100 picture under "test:" addresses and counts the reads.
class TCountingProvider : public IdxUriStreamProvider {
public:
  std::unique_ptr<TdxStream> GetStream(const TdxString& AUri, uint32_t) override {
    if (!AUri.starts_with(u"test:")) return nullptr;
    ++Reads;
    Addresses.push_back(AUri);
    return std::make_unique<TdxMemoryStream>(PictureBytes());
  }
  // Goes with SetAsyncImageLoading(false) in SetUp: the cases look at sizes, scales and read
  // counts as soon as Import returns, so loading must not still be under way by then.
  bool IsAsyncLoadingSupported(const TdxString&) override { return false; }
  int32_t Reads = 0;
  std::vector<TdxString> Addresses;
};

class HtmlImageTagsTest : public HtmlSnippetTest {
protected:
  void SetUp() override {
    // The application object is obtained before the codec built on the same toolkit is installed.
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
    Options->SetAsyncImageLoading(false);
    Model.GetService<IdxUriStreamService>()->RegisterProvider(Provider);
  }
  void TearDown() override {
    // Unregisters through the same pointer that SetUp registered. The codec is set through a free
    // function rather than on the model, so it would outlive this fixture if it were not reset
    // here.
    Model.GetService<IdxUriStreamService>()->UnregisterProvider(Provider);
    SetImageCodec(nullptr);
  }

  // Collects inline pictures in run order. The pointers are borrowed from the story's runs, so the
  // cases call this again after each import instead of keeping an earlier result.
  std::vector<TdxInlinePictureRun*> Pictures() const {
    std::vector<TdxInlinePictureRun*> result;
    for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i)
      if (auto* run = dynamic_cast<TdxInlinePictureRun*>(Story().GetRuns()->GetItem(i))) result.push_back(run);
    return result;
  }
  // Counterpart of Pictures for anchored objects. A picture lands in one list or the other, which
  // is how the cases tell a floating picture from an inline one. The check is on the run type
  // alone, not on what the anchor holds.
  std::vector<TdxFloatingObjectAnchorRun*> FloatingPictures() const {
    std::vector<TdxFloatingObjectAnchorRun*> result;
    for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i)
      if (auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(Story().GetRuns()->GetItem(i))) result.push_back(run);
    return result;
  }

  // Shared so that the service can hold it while the fixture goes on reading its counters.
  std::shared_ptr<TCountingProvider> Provider = std::make_shared<TCountingProvider>();
};

TEST_F(HtmlImageTagsTest, OneGivenSideScalesTheOtherInProportion) {
  // The picture is 200 x 100, so width=100 gives 100 / 200 = 50 percent and height="25" gives 25 /
  // 100 = 25 percent, each applied to both axes. With no size, or with a width in percent, the
  // scale stays at 100.
  const struct {
    const char* Html;
    float Scale;
  } cases[] = {{"<img src=\"test:a\" width=100>", 50}, {"<img src=\"test:a\" height=\"25\">", 25},
               {"<img src=\"test:a\">", 100}, {"<img src=\"test:a\" width=\"50%\">", 100}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Html);
    // Empties the model between cases; otherwise the picture of the case before would still be
    // there and the count of one would fail.
    Model.ClearDocument();
    Import(item.Html);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_FLOAT_EQ(Pictures()[0]->GetScaleX(), item.Scale);
    EXPECT_FLOAT_EQ(Pictures()[0]->GetScaleY(), item.Scale);
  }
}

TEST_F(HtmlImageTagsTest, APictureNotReadKeepsItsScalesAndNothingIsRead) {
  // Local files are off by default: the placeholder stands in.
  ASSERT_FALSE(GetExternalContentPolicy().AllowLocalFiles);
  const std::string path = (velmo::test::DataPath() / "images" / "two-hundred-by-one-hundred.png").string();
  // The path lacks the "test:" prefix, so the counting provider declines it too. Had the picture
  // been read, width=100 would give a scale of 50; with no real size to compare against, both
  // scales stay at 100.
  Import("<img src=\"" + path + "\" width=100>");
  ASSERT_EQ(Pictures().size(), 1u);
  EXPECT_FALSE(Pictures()[0]->GetImage().GetIsLoaded());
  EXPECT_FLOAT_EQ(Pictures()[0]->GetScaleX(), 100);
  EXPECT_FLOAT_EQ(Pictures()[0]->GetScaleY(), 100);
}

TEST_F(HtmlImageTagsTest, ADataAddressIsReadInAnyLetterCase) {
  const TdxString data = Base64Encode(PictureBytes());
  // Base64 text is plain ASCII, so narrowing the UTF-16 string character by character loses
  // nothing.
  const std::string html = "<img src=\"DaTa:image/png;base64," + std::string(data.begin(), data.end()) + "\">";
  Import(html);
  ASSERT_EQ(Pictures().size(), 1u);
  EXPECT_TRUE(Pictures()[0]->GetImage().GetIsLoaded());
  // The true size shows that the bytes were decoded and that no placeholder took the picture's
  // place.
  EXPECT_EQ(Pictures()[0]->GetImage().GetSizeInPixels(), (TdxSize{200, 100}));
}

TEST_F(HtmlImageTagsTest, ARelativeAddressIsResolvedAgainstTheDocumentAddress) {
  // Must be set before Import, which resolves addresses as it reads. The last segment, page.html,
  // gives way to the picture's name, and the escape %20 reaches the provider undecoded.
  Options->SetSourceUri(u"test://host/dir/page.html");
  Import("<img src=\"my%20pic.png\">");
  ASSERT_EQ(Provider->Addresses.size(), 1u);
  EXPECT_EQ(Provider->Addresses[0], u"test://host/dir/my%20pic.png");
}

TEST_F(HtmlImageTagsTest, PastedPicturesResolveAgainstTheSourceAddress) {
  const std::string html = "<body><!--StartFragment--><img src=\"pic.png\"><!--EndFragment--></body>";
  const std::string header = "Version:0.9\r\nStartHTML:0000000000\r\nSourceURL:test://host/dir/page.html\r\n";
  std::string data = header + html;
  const std::string start = std::to_string(header.size());
  // Replaces ten zeros with ten digits, so the header keeps its length and the offset measured
  // before the change stays true. The header is 72 characters long, which gives 0000000072.
  data.replace(data.find("0000000000"), 10, std::string(10 - start.size(), '0') + start);
  auto object = std::make_shared<TdxDragAndDropDataObject>();
  object->SetData(u"HTML Format", false, TdxBytes(data.begin(), data.end()));
  TdxPieceTablePasteHtmlClipboardDataCommand command(Model.GetPieceTable());
  command.SetPasteSource(std::make_shared<TdxDataObjectPasteSource>(object));
  command.Execute();
  ASSERT_EQ(Pictures().size(), 1u);
  // No source address is set in the options here: the directory can only come from the SourceURL
  // line of the clipboard header.
  EXPECT_EQ(Pictures()[0]->GetImage().GetUri(), u"test://host/dir/pic.png");
}

TEST_F(HtmlImageTagsTest, TheSameAddressTwiceIsReadOnce) {
  // The second tag differs in width, so this also shows that a size on the tag does not force a
  // second read.
  Import("<img src=\"test:a\"><img src=\"test:a\" width=100>");
  EXPECT_EQ(Pictures().size(), 2u);
  EXPECT_EQ(Provider->Reads, 1);
}

TEST_F(HtmlImageTagsTest, AlignedPicturesFloatWithTheTextOnTheOtherSide) {
  Import("<p>text<img src=\"test:a\" align=right>more</p>");
  ASSERT_EQ(FloatingPictures().size(), 1u);
  const TdxFloatingObjectProperties& properties = FloatingPictures()[0]->GetFloatingObjectProperties();
  EXPECT_EQ(properties.GetTextWrapType(), TdxFloatingObjectTextWrapType::Square);
  // The picture sits at the right edge of the column, so the text keeps to its left.
  EXPECT_EQ(properties.GetTextWrapSide(), W::Left);
  EXPECT_EQ(properties.GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Right);
  EXPECT_EQ(properties.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  EXPECT_EQ(properties.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Line);
  EXPECT_EQ(properties.GetActualSize(), Model.UnitConverter().PixelsToModelUnits(TdxSize{200, 100}, 96, 96));
  EXPECT_TRUE(Pictures().empty());
}

TEST_F(HtmlImageTagsTest, FloatingGivesWayToOptionsAndToTheFloatOfThePictureOnly) {
  // The float must be the picture's own: one on the enclosing div does not count, and float:none
  // in the style overrides align=left. Absolute and fixed positions also make the picture float, a
  // relative one does not, and the ignore option turns off both alignment and positioning.
  const struct {
    const char* Html;
    bool IgnoreFloat;
    size_t Floating;
  } cases[] = {{"<img src=\"test:a\" align=left>", false, 1},
               {"<img src=\"test:a\" align=left>", true, 0},
               {"<img src=\"test:a\" align=left style=\"float:none\">", false, 0},
               {"<img src=\"test:a\" style=\"float:right\">", false, 1},
               {"<div style=\"float:left\"><img src=\"test:a\"></div>", false, 0},
               {"<img src=\"test:a\" style=\"position:fixed\">", false, 1},
               {"<img src=\"test:a\" style=\"position:absolute\">", true, 0},
               {"<img src=\"test:a\" style=\"position:relative; top:5pt\">", false, 0},
               {"<div style=\"position:absolute\"><img src=\"test:a\"></div>", false, 0}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Html);
    Model.ClearDocument();
    // Set on every pass, because ClearDocument is called on the model while the option lives in
    // Options and would carry over from the case before.
    Options->SetIgnoreFloatProperty(item.IgnoreFloat);
    Import(item.Html);
    EXPECT_EQ(FloatingPictures().size(), item.Floating);
    // Each case holds exactly one picture and Floating is 0 or 1, so the unsigned subtraction
    // cannot wrap.
    EXPECT_EQ(Pictures().size(), 1 - item.Floating);
  }
}

// As a page background drawn under the text: the text after it starts at the top.
TEST_F(HtmlImageTagsTest, APositionedPictureStandsBehindTheTextAtItsOffsetsFromThePage) {
  Import("<img src=\"test:a\" style=\"position:absolute; left:10pt; top:20pt\"><p>text</p>");
  ASSERT_EQ(FloatingPictures().size(), 1u);
  const TdxFloatingObjectProperties& properties = FloatingPictures()[0]->GetFloatingObjectProperties();
  EXPECT_EQ(properties.GetTextWrapType(), TdxFloatingObjectTextWrapType::None);
  EXPECT_TRUE(properties.GetIsBehindDoc());
  EXPECT_EQ(properties.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(properties.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Page);
  EXPECT_EQ(properties.GetOffsetX(), Model.UnitConverter().PointsToModelUnits(10));
  EXPECT_EQ(properties.GetOffsetY(), Model.UnitConverter().PointsToModelUnits(20));
  EXPECT_TRUE(Pictures().empty());
}

TEST_F(HtmlImageTagsTest, WithoutInlinePicturesEachPictureIsABlank) {
  // With the capability disabled before the import, each tag leaves one blank in the text, and the
  // provider is not even asked for the bytes.
  Model.GetDocumentCapabilities()->SetInlinePictures(TdxDocumentCapability::Disabled);
  Import("a<img src=\"test:a\">b<img src=\"test:a\"/>c");
  EXPECT_EQ(Text(), u"a b c|");
  EXPECT_EQ(Provider->Reads, 0);
}

TEST_F(HtmlImageTagsTest, APictureLeavesTheFormattingOfTheTextAfterIt) {
  Import("<img src=\"test:a\" width=100 align=left>after");
  EXPECT_EQ(RunOf(u"after").GetFontName(), u"Times New Roman");
  Model.ClearDocument();
  // The first picture is scaled to 50; the second has no size and must be back at 100, so the
  // scale does not leak from one tag to the next.
  Import("<img src=\"test:a\" width=100>after<img src=\"test:a\">");
  EXPECT_FLOAT_EQ(Pictures()[1]->GetScaleX(), 100);
}

TEST_F(HtmlImageTagsTest, FramesHideTheirTextObjectsAndFormsShowIt) {
  // The frame tag is never closed, yet its text stays hidden and the b after the frameset shows
  // again. Unlike the frames, the other containers let their inner text through, including the
  // option and the textarea of a form.
  const struct {
    const char* Html;
    std::u16string_view Text;
  } cases[] = {{"a<iframe>gone</iframe>b", u"ab|"},
               {"a<frameset><frame>gone</frameset>b", u"ab|"},
               {"a<object><param name=x>kept</object>b", u"akeptb|"},
               {"a<noembed>kept</noembed>b", u"akeptb|"},
               {"a<noframes>kept</noframes>b", u"akeptb|"},
               {"a<map><area>kept</map>b", u"akeptb|"},
               {"a<form><label>name</label><select><option>one</option></select><textarea>t</textarea></form>b",
                u"anameonetb|"}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Html);
    Model.ClearDocument();
    Import(item.Html);
    EXPECT_EQ(Text(), item.Text);
  }
}

TEST_F(HtmlImageTagsTest, AFormControlChangesNothingOfTheParagraph) {
  // An input element has no closing tag, so formatting taken from its style would have no point at
  // which to end and would reach the text after it.
  Import("<p><b>bold<input style=\"font-weight:normal\" type=text>still</b></p>");
  EXPECT_TRUE(RunOf(u"still").GetFontBold());
}

}  // namespace
