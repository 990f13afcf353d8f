// Drawings read from packages built here: inline and floating pictures, shapes with
// their colours, text boxes, and what the DOCX writer and LibreOffice save.
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/OpenXmlPackageSupport.h"
#include "formats/docx/OpenXmlTestSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <functional>

namespace velmo::test {
namespace {

// The string starts with a blank because it is appended straight to an element name, both for
// w:document and for w:settings. The prefixes are declared once on the root, so the fragments
// below can use them without declarations of their own.
constexpr std::string_view Namespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";

// EMU of one twip.
constexpr int32_t Twip = 635;

// A picture of the image part rIdImg, with AShapeProperties as its pic:spPr.
std::string Picture(std::string_view AShapeProperties = "", std::string_view ARelation = "rIdImg") {
  // ARelation is a relation id, not a file name. An id that the package lacks gives a picture
  // whose image cannot be found, which one of the tests relies on.
  return "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
         "<pic:blipFill><a:blip r:embed=\"" +
         std::string(ARelation) + "\"/></pic:blipFill><pic:spPr>" + std::string(AShapeProperties) +
         "</pic:spPr></pic:pic></a:graphicData></a:graphic>";
}

// The arguments are in EMU, so tests write twips times Twip: Extent(1440 * Twip, 720 * Twip) gives
// 914400 by 457200, an inch by half an inch.
std::string Extent(int32_t ACx, int32_t ACy) {
  return "<wp:extent cx=\"" + std::to_string(ACx) + "\" cy=\"" + std::to_string(ACy) + "\"/>";
}

// AExtent is a whole element, not a number, and it goes before the graphic, as the schema orders
// them. With the default graphic the result is the test image.
std::string Inline(std::string_view AExtent, std::string_view AGraphic = Picture()) {
  return "<wp:inline>" + std::string(AExtent) + "<wp:docPr id=\"1\" name=\"Inline\"/>" + std::string(AGraphic) +
         "</wp:inline>";
}

// An anchor of 1440 x 720 twips unless AChildren gives its own extent.
std::string Anchor(std::string_view AAttributes, std::string_view AChildren, std::string_view AGraphic = Picture()) {
  // Attributes and children are written exactly as given, with the graphic last. The caller of
  // this overload supplies the extent, which makes an anchor without one possible.
  return "<wp:anchor " + std::string(AAttributes) + ">" + std::string(AChildren) + std::string(AGraphic) +
         "</wp:anchor>";
}
// This shorter overload writes an extent ahead of AChildren, so tests that care only for position
// or wrapping need not repeat it.
std::string Anchor(std::string_view AChildren) { return Anchor("", Extent(1440 * Twip, 720 * Twip) + std::string(AChildren)); }

std::string TextBoxShape(std::string_view AShapeProperties, std::string_view ABody, std::string_view AText = "Inside") {
  // AText is pasted unescaped between an open w:t and its end tag. A caller can therefore close
  // the paragraph, add other blocks and open a new one, as in
  // "First</w:t></w:r></w:p>...<w:p><w:r><w:t>Last"; the value has to leave exactly one paragraph,
  // run and text open for the tail added here.
  return "<a:graphic><a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr>" +
         std::string(AShapeProperties) + "</wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>" + std::string(AText) +
         "</w:t></w:r></w:p></w:txbxContent></wps:txbx>" + std::string(ABody) + "</wps:wsp></a:graphicData></a:graphic>";
}

// An empty metafile of 96 x 48 pixels at 96 DPI: 1440 x 720 twips.
std::string ImagePart() {
  // The natural size matters to the tests: scales are computed against 1440 x 720 twips, and an
  // extent of zero falls back to it. Changing the pixels changes the expected percentages too.
  const std::vector<uint8_t> emf = TdxMetafile::CreateEmptyEmf({96, 48});
  return {emf.begin(), emf.end()};
}

// Builds a whole package in memory, loads it through the real package importer into Model and
// offers shortcuts to what was inserted. Model lives as long as the test, so a loop over cases has
// to call ClearDocument before each Load; otherwise the shortcuts, which look for the first
// matching run, would find the object of an earlier case.
class DrawingMLImportTest : public ::testing::Test {
protected:
  // A paragraph "A", then a run holding the drawing; AParts are more parts, each named
  // by a relation of the main document whose id is the part's file name.
  void Load(std::string_view ADrawing, const TParts& AParts = {}) {
    // Wraps the markup in w:drawing and leaves the rest to LoadRun, which tests call directly when
    // the run holds something else, such as an mc:AlternateContent around its drawings.
    LoadRun("<w:drawing>" + std::string(ADrawing) + "</w:drawing>", AParts);
  }
  // A paragraph "A", then a run of ARun.
  void LoadRun(std::string_view ARun, const TParts& AParts = {}) {
    // "A" and the tested run share one paragraph. A drawing that inserts nothing therefore leaves
    // "A\r", and one that does shows up between the letter and the mark.
    const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document" + std::string(Namespaces) +
                                 "><w:body><w:p><w:r><w:t>A</w:t></w:r><w:r>" + std::string(ARun) +
                                 "</w:r></w:p></w:body></w:document>";
    // Relation ids are what the markup refers to: rIdImg for the image, and for AParts the plain
    // name of the part. Those extra relations share one type, so the importer can tell them apart
    // by id alone.
    std::vector<TRelationEntry> relations{{"rIdImg", std::string(ImageRelation), "media/image1.emf", ""}};
    for (const auto& [name, content] : AParts) relations.push_back({name, "http://example.com/part", name + ".xml", ""});
    for (const auto& [relation, content] : TypedParts) relations.push_back(relation);
    TParts parts = UsualParts("", relations);
    // The main document is taken to be the third entry that UsualParts returns. Its content is
    // replaced as a whole because the root needs the namespace declarations, so the body passed
    // above stays empty.
    parts[2].second = document;
    parts.push_back({"word/media/image1.emf", ImagePart()});
    for (const auto& [name, content] : AParts) parts.push_back({"word/" + name + ".xml", content});
    // Relation targets are relative to the folder of the main document, while part names in the
    // package are full. "theme/theme1.xml" therefore has to be stored as "word/theme/theme1.xml".
    for (const auto& [relation, content] : TypedParts) parts.push_back({"word/" + relation.Target, content});
    TdxMemoryStream stream(Package(parts));
    // A fatal assertion leaves only this helper, not the test that called it. Callers that go on
    // to use the result therefore check for the run they need, or go through Anchored, which
    // throws.
    ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr));
    // Checked after each load, so a test also fails when the values it looks at are right but the
    // runs and paragraphs of the main story no longer fit together.
    ExpectConsistentStory(Main());
  }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  // Scans the main story alone, in document order, and gives null when it has no run of the type.
  // Objects inside a text box are not found here, as the box has a story of its own.
  template <class TRun>
  TRun* FirstRun() {
    for (int32_t i = 0; i < Main().Runs()->GetCount(); ++i)
      if (auto* run = dynamic_cast<TRun*>(Main().Runs()->GetItem(i))) return run;
    return nullptr;
  }
  TdxFloatingObjectAnchorRun& Anchored() {
    TdxFloatingObjectAnchorRun* run = FirstRun<TdxFloatingObjectAnchorRun>();
    // Throwing gives GoogleTest a readable failure for the current test, where returning a
    // reference through a null pointer would be undefined behaviour.
    if (!run) throw std::runtime_error("no floating object");
    return *run;
  }
  TdxFloatingObjectProperties& Floating() { return Anchored().GetFloatingObjectProperties(); }
  // The fill colour of a floating picture with AFill as its pic:spPr.
  TdxAlphaColor FillOf(std::string_view AFill) {
    // Each call loads a full document, so a caller that asks for several colours clears the model
    // in between. The one-twip extent only has to exist; the size plays no part in the colour.
    Load(Anchor("", Extent(Twip, Twip), Picture(AFill)));
    return Anchored().GetShape().GetFillColor();
  }

  TdxDocumentModel Model;
  // Parts of the document of the types their relations give (the theme, the settings).
  std::vector<std::pair<TRelationEntry, std::string>> TypedParts;
};

// ---- inline pictures ----

TEST_F(DrawingMLImportTest, AnInlineExtentScalesThePictureAgainstItsNaturalSize) {
  // Scales are percentages of the natural 1440 x 720 twips. A width of 1440 gives 100 and a height
  // of 360 gives 360 / 720 = 50; a width of 2880 gives 200. A zero in one direction does not make
  // the picture vanish but leaves that direction at 100, without touching the other.
  const struct {
    int32_t Cx, Cy;
    float ScaleX, ScaleY;
  } cases[] = {{1440 * Twip, 360 * Twip, 100, 50}, {0, 360 * Twip, 100, 50}, {2880 * Twip, 0, 200, 100}};
  for (const auto& c : cases) {
    Model.ClearDocument();
    Load(Inline(Extent(c.Cx, c.Cy)));
    TdxInlinePictureRun* picture = FirstRun<TdxInlinePictureRun>();
    ASSERT_NE(picture, nullptr) << c.Cx << " x " << c.Cy;
    EXPECT_FLOAT_EQ(picture->GetScaleX(), c.ScaleX) << c.Cx;
    EXPECT_FLOAT_EQ(picture->GetScaleY(), c.ScaleY) << c.Cy;
  }
  // The model still holds the last case here. A picture counts as one character of the text,
  // whatever its scale.
  EXPECT_EQ(StoryText(Main()).size(), 3u);  // "A", the picture, the paragraph mark
}

TEST_F(DrawingMLImportTest, InlinePicturesNotAllowedBecomeOneSpace) {
  Model.GetDocumentCapabilities()->SetInlinePictures(TdxDocumentCapability::Disabled);
  Load(Inline(Extent(1440 * Twip, 720 * Twip)));
  EXPECT_EQ(FirstRun<TdxInlinePictureRun>(), nullptr);
  // One blank takes the place of the picture, so the words around it would stay apart.
  EXPECT_EQ(StoryText(Main()), u"A \r");
}

TEST_F(DrawingMLImportTest, APictureWithoutItsPartOrABoxWithoutStoryInsertsNothing) {
  // Two pictures refer to a relation that does not exist, and the third graphic is a shape with
  // neither text box nor properties. No blank and no empty object may be left behind, unlike the
  // case of pictures that are not allowed, where a blank is wanted.
  for (const std::string& drawing :
       {Inline(Extent(Twip, Twip), Picture("", "rIdMissing")), Anchor("", Extent(Twip, Twip), Picture("", "rIdMissing")),
        Anchor("", Extent(Twip, Twip), "<a:graphic><a:graphicData><wps:wsp/></a:graphicData></a:graphic>")}) {
    Model.ClearDocument();
    Load(drawing);
    EXPECT_EQ(StoryText(Main()), u"A\r") << drawing;
  }
}

TEST_F(DrawingMLImportTest, ABareFallbackInsideThePictureIsReadAsThePicture) {
  // The mc:Fallback has no mc:AlternateContent around it, so there was no choice to decline. Its
  // content is then read as if it stood directly in pic:pic; skipping it would lose the image
  // reference and with it the picture.
  Load(Inline(Extent(1440 * Twip, 720 * Twip),
              "<a:graphic><a:graphicData><pic:pic><mc:Fallback><pic:blipFill><a:blip r:embed=\"rIdImg\"/></pic:blipFill>"
              "</mc:Fallback></pic:pic></a:graphicData></a:graphic>"));
  EXPECT_NE(FirstRun<TdxInlinePictureRun>(), nullptr);
}

// ---- anchors ----

TEST_F(DrawingMLImportTest, AnchorPlacementFollowsTheFile) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  using HA = TzaDiveDizuShapeHorizontalAlignment;
  using VA = TzaDiveDizuShapeVerticalAlignment;
  // 635000 EMU are 1000 twips. One direction has an offset and the other an alignment, so a reader
  // that mixed the two up would be noticed. The string is used again by the cases about the simple
  // position.
  const std::string positions =
      "<wp:positionH relativeFrom=\"column\"><wp:posOffset>635000</wp:posOffset></wp:positionH>"
      "<wp:positionV relativeFrom=\"paragraph\"><wp:align>center</wp:align></wp:positionV>";
  // Each case carries its own check, because the cases look at different properties. The name goes
  // to SCOPED_TRACE, so failures inside the lambda can be traced to their case.
  const struct {
    const char* Name;
    std::string Drawing;
    std::function<void(TdxFloatingObjectProperties&)> Check;
  } cases[] = {
      {"an offset of minus one point", Anchor("<wp:positionH relativeFrom=\"margin\"><wp:posOffset>-12700</wp:posOffset></wp:positionH>"),
       [](TdxFloatingObjectProperties& P) {
         // -12700 / 635 = -20: offsets are signed, and an object may begin left of the margin. An
         // offset also means that there is no alignment.
         EXPECT_EQ(P.GetOffsetX(), -20);
         EXPECT_EQ(P.GetHorizontalPositionType(), H::Margin);
         EXPECT_EQ(P.GetHorizontalPositionAlignment(), HA::None);
       }},
      {"an offset and an alignment", Anchor(positions),
       [](TdxFloatingObjectProperties& P) {
         EXPECT_EQ(P.GetOffsetX(), 1000);
         EXPECT_EQ(P.GetHorizontalPositionType(), H::Column);
         EXPECT_EQ(P.GetVerticalPositionType(), V::Paragraph);
         EXPECT_EQ(P.GetVerticalPositionAlignment(), VA::Center);
       }},
      {"the simple position", Anchor("simplePos=\"1\"", Extent(Twip, Twip) + "<wp:simplePos x=\"12700\" y=\"25400\"/>" + positions),
       [](TdxFloatingObjectProperties& P) {
         // 12700 and 25400 EMU are 20 and 40 twips. With simplePos="1" the point is measured from
         // the page, and positionH and positionV are ignored although they follow it in the
         // markup.
         EXPECT_EQ(P.GetOffset(), (TdxPoint{20, 40}));
         EXPECT_EQ(P.GetHorizontalPositionType(), H::Page);
         EXPECT_EQ(P.GetVerticalPositionType(), V::Page);
         // The point is where the object stands: no alignment overrides it.
         EXPECT_EQ(P.GetHorizontalPositionAlignment(), HA::None);
         EXPECT_EQ(P.GetVerticalPositionAlignment(), VA::None);
       }},
      {"a simple position the anchor does not use", Anchor("<wp:simplePos x=\"12700\" y=\"25400\"/>" + positions),
       [](TdxFloatingObjectProperties& P) { EXPECT_EQ(P.GetOffsetX(), 1000); }},
      {"a percent offset of the 2010 additions",
       Anchor("<mc:AlternateContent><mc:Choice Requires=\"wp14\"><wp:positionH relativeFrom=\"page\">"
              "<wp14:pctPosHOffset>25000</wp14:pctPosHOffset></wp:positionH></mc:Choice><mc:Fallback>"
              "<wp:positionH relativeFrom=\"page\"><wp:posOffset>12700</wp:posOffset></wp:positionH></mc:Fallback>"
              "</mc:AlternateContent>"),
       [](TdxFloatingObjectProperties& P) {
         // The wp14 branch is chosen, so the percentage is set and the 12700 of the fallback must
         // not arrive as well. Percentages are in thousandths: 25000 stands for 25 percent.
         EXPECT_EQ(P.GetPercentOffsetX(), 25000);
         EXPECT_EQ(P.GetOffsetX(), 0);
       }},
      {"distances, stacking and flags",
       Anchor("distT=\"12700\" distB=\"25400\" distL=\"0\" relativeHeight=\"7\" behindDoc=\"1\" locked=\"0\" allowOverlap=\"true\"",
              Extent(Twip, Twip)),
       [](TdxFloatingObjectProperties& P) {
         EXPECT_EQ(P.GetTopDistance(), 20);
         EXPECT_EQ(P.GetBottomDistance(), 40);
         // A distance of zero that the file gives is still a value and sets its use flag; distR is
         // absent, so its flag stays clear.
         EXPECT_TRUE(P.GetUseLeftDistance());
         EXPECT_FALSE(P.GetUseRightDistance());
         EXPECT_TRUE(P.GetIsBehindDoc());
         // locked="0" leaves the lock unset instead of setting it to false. allowOverlap="true"
         // shows that the word is understood as well as the digit.
         EXPECT_FALSE(P.GetUseLocked());
         EXPECT_TRUE(P.GetAllowOverlap());
       }},
      {"square wrapping on the left", Anchor("<wp:wrapSquare wrapText=\"left\"/>"),
       [](TdxFloatingObjectProperties& P) {
         EXPECT_EQ(P.GetTextWrapType(), TdxFloatingObjectTextWrapType::Square);
         EXPECT_EQ(P.GetTextWrapSide(), TdxFloatingObjectTextWrapSide::Left);
       }},
      {"wrapping above and below", Anchor("<wp:wrapTopAndBottom/>"),
       [](TdxFloatingObjectProperties& P) {
         EXPECT_EQ(P.GetTextWrapType(), TdxFloatingObjectTextWrapType::TopAndBottom);
         // Text above and below has no side to choose, so no wrap side is set for this type,
         // whereas square wrapping takes its side from wrapText.
         EXPECT_FALSE(P.GetUseTextWrapSide());
       }},
      {"a locked aspect ratio",
       Anchor("<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"),
       [](TdxFloatingObjectProperties& P) { EXPECT_TRUE(P.GetLockAspectRatio()); }},
      {"relative sizes beside the extent",
       Anchor("<wp14:sizeRelH relativeFrom=\"margin\"><wp14:pctWidth>50000</wp14:pctWidth></wp14:sizeRelH>"
              "<wp14:sizeRelV relativeFrom=\"bottomMargin\"/>"),
       [](TdxFloatingObjectProperties& P) {
         // The relative sizes are kept beside the absolute one, not in place of it: the extent
         // remains the actual size. The height has no percentage in the file and counts as 100000,
         // the whole of what it refers to.
         EXPECT_EQ(P.GetActualSize(), (TdxSize{1440, 720}));
         ASSERT_TRUE(P.GetUseRelativeWidth());
         EXPECT_EQ(P.GetRelativeWidth(),
                   TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Margin, 50000));
         ASSERT_TRUE(P.GetUseRelativeHeight());
         EXPECT_EQ(P.GetRelativeHeight(),
                   TdxFloatingObjectRelativeHeight::Create(TdxFloatingObjectRelativeFromVertical::BottomMargin, 100000));
       }},
      {"an extent of 0 by 0 over the picture", Anchor("", Extent(0, 0)),
       [](TdxFloatingObjectProperties& P) { EXPECT_EQ(P.GetActualSize(), (TdxSize{1440, 720})); }},
  };
  // The last case gives 0 by 0 over a picture, which means the natural size of the image, 1440 x
  // 720 twips, and not an invisible object.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Model.ClearDocument();
    Load(c.Drawing);
    // Floating throws when there is no object, so its presence is asserted first.
    ASSERT_NE(FirstRun<TdxFloatingObjectAnchorRun>(), nullptr);
    c.Check(Floating());
  }
}

TEST_F(DrawingMLImportTest, AnAnchorWithoutExtentKeepsTheDefaultSize) {
  // The expected size is read from a fresh import record rather than written as a number, so the
  // test keeps holding when the default changes. It is taken before Load, while the story is still
  // empty.
  const TdxSize defaultSize = TdxFloatingObjectImportInfo(&Main()).FloatingObjectProperties().GetActualSize();
  // The longer overload is used because it adds no extent. An anchor lacking one still loads with
  // its name and picture, and its size is not taken from the image as it is for an extent of zero.
  Load(Anchor("", "<wp:docPr id=\"2\" name=\"Logo\"/>"));
  EXPECT_EQ(Floating().GetActualSize(), defaultSize);
  EXPECT_EQ(Anchored().Name(), u"Logo");
  EXPECT_NE(Anchored().GetPictureContent(), nullptr);
}

TEST_F(DrawingMLImportTest, AnAnchorIsInlineWhenFloatingObjectsAreNotAllowed) {
  Model.GetDocumentCapabilities()->SetFloatingObjects(TdxDocumentCapability::Disabled);
  // The anchor has the natural size of the image, so the inline picture that replaces it has a
  // scale of 100. Its position has no meaning in a line and is given up; the picture itself is
  // not.
  Load(Anchor(""));
  EXPECT_EQ(FirstRun<TdxFloatingObjectAnchorRun>(), nullptr);
  ASSERT_NE(FirstRun<TdxInlinePictureRun>(), nullptr);
  EXPECT_FLOAT_EQ(FirstRun<TdxInlinePictureRun>()->GetScaleX(), 100);
}

// ---- colours and shapes ----

TEST_F(DrawingMLImportTest, FillColoursFollowTheirElements) {
  // Alpha is rounded in two ways. Half of 255 is 127.5, which becomes 0x7F for a scheme colour and
  // 0x80 for an RGB one. Modifiers add up: alphaMod 50 percent less alphaOff 10 percent leaves 40
  // percent, and 0.4 * 255 = 102 = 0x66. a:noFill gives the empty colour, not a transparent black.
  // The package has no theme part here, so accent1 and lt2 come from the built-in colours.
  const struct {
    const char* Fill;
    TdxAlphaColor Color;
  } cases[] = {
      {"<a:solidFill><a:schemeClr val=\"accent1\"><a:alpha val=\"50000\"/></a:schemeClr></a:solidFill>", 0x7F4F81BD},
      {"<a:solidFill><a:schemeClr val=\"accent1\"><a:alphaMod val=\"50000\"/><a:alphaOff val=\"-10000\"/></a:schemeClr>"
       "</a:solidFill>",
       0x664F81BD},
      {"<a:solidFill><a:schemeClr val=\"lt2\"/></a:solidFill>", 0xFFEEECE1},
      {"<a:solidFill><a:srgbClr val=\"FF0000\"><a:alpha val=\"50000\"/></a:srgbClr></a:solidFill>", 0x80FF0000},
      {"<a:solidFill><a:prstClr val=\"black\"/></a:solidFill>", 0xFF000000},
      {"<a:noFill/>", TdxAlphaColors::Empty},
  };
  for (const auto& c : cases) {
    Model.ClearDocument();
    EXPECT_EQ(FillOf(c.Fill), c.Color) << c.Fill;
  }
}

// The document's theme gives the colours, by its slots or through the settings' mapping
// of the text and background names, and lightens or darkens them as a:lumMod and a:lumOff
// say; a name the theme lacks is the usual office theme's.
TEST_F(DrawingMLImportTest, SchemeColoursResolveThroughTheDocumentsTheme) {
  // The theme defines only five slots. System colours are taken from lastClr, so the result does
  // not depend on the machine, and the missing accent2 has to come from the built-in colours.
  const std::string theme =
      "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
      "<a:clrScheme name=\"Test\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
      "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1><a:dk2><a:srgbClr val=\"44546A\"/></a:dk2>"
      "<a:lt2><a:srgbClr val=\"E7E6E6\"/></a:lt2><a:accent1><a:srgbClr val=\"5B9BD5\"/></a:accent1>"
      "</a:clrScheme></a:themeElements></a:theme>";
  // The mapping is crossed on purpose, background 1 on the dark colour and text 1 on the light
  // one. With the usual mapping the test could not tell whether the settings were read at all.
  const std::string settings = "<w:settings" + std::string(Namespaces) +
                               "><w:clrSchemeMapping w:bg1=\"dark1\" w:t1=\"light1\"/></w:settings>";
  // TypedParts give the importer the theme and settings through their own relation types. They are
  // a member of the fixture, so they stay in force for each Load of the loop below.
  TypedParts = {{{"rIdTheme", std::string(dxOpenXml::ThemeType), "theme/theme1.xml", ""}, theme},
                {{"rIdSettings", std::string(dxOpenXml::SettingsType), "settings.xml", ""}, settings}};
  // lumMod and lumOff work on the lightness and keep the hue. For 5B9BD5 it is about 0.596; 20
  // percent of that plus 80 percent is 0.919, which gives DEEBF7, and 75 percent is 0.447, which
  // gives 2E75B6. An alpha beside lumMod is applied as well. tx2 and dk2 reach the same slot
  // because the settings leave text 2 alone.
  const struct {
    const char* Color;
    TdxAlphaColor Fill;
  } cases[] = {
      {"<a:schemeClr val=\"tx2\"/>", 0xFF44546A},
      {"<a:schemeClr val=\"dk2\"/>", 0xFF44546A},
      {"<a:schemeClr val=\"bg1\"/>", 0xFF000000},  // mapped onto dark 1
      {"<a:schemeClr val=\"tx1\"/>", 0xFFFFFFFF},  // mapped onto light 1
      {"<a:schemeClr val=\"bg2\"><a:lumMod val=\"50000\"/></a:schemeClr>", 0xFF767171},
      {"<a:schemeClr val=\"accent1\"><a:lumMod val=\"20000\"/><a:lumOff val=\"80000\"/></a:schemeClr>", 0xFFDEEBF7},
      {"<a:schemeClr val=\"accent1\"><a:lumMod val=\"75000\"/><a:alpha val=\"50000\"/></a:schemeClr>", 0x7F2E75B6},
      {"<a:schemeClr val=\"accent2\"/>", 0xFFC0504D},  // not in this theme
  };
  for (const auto& c : cases) {
    Model.ClearDocument();
    const std::string color(c.Color);
    // The same colour is used for the fill and for the line, so both paths through the theme are
    // held to one expected value.
    Load(Anchor("", Extent(Twip, Twip),
                Picture("<a:solidFill>" + color + "</a:solidFill><a:ln><a:solidFill>" + color + "</a:solidFill></a:ln>")));
    EXPECT_EQ(Anchored().GetShape().GetFillColor(), c.Fill) << c.Color;
    EXPECT_EQ(Anchored().GetShape().GetOutlineColor(), c.Fill) << c.Color;
  }
}

TEST_F(DrawingMLImportTest, AnUnknownSchemeColourSetsNothing) {
  Model.ClearDocument();
  // The return value is of no interest; the call is made for its load. An unknown name has to
  // leave the use flag clear, so that the shape counts as having no fill of its own rather than
  // one in some fallback colour.
  FillOf("<a:solidFill><a:schemeClr val=\"accent9\"/></a:solidFill>");
  EXPECT_FALSE(Anchored().GetShape().GetUseFillColor());
}

TEST_F(DrawingMLImportTest, TheOutlineTakesTheFillInsideItAndTheRotationComesFromTheFrame) {
  // a:solidFill occurs twice, directly in the properties and inside a:ln. The inner one belongs to
  // the outline and must not replace the green fill read before it. The width of 12700 EMU becomes
  // 20 twips, while the rotation stays in its file unit, 60000ths of a degree: 5400000 is 90
  // degrees.
  Load(Anchor("", Extent(Twip, Twip),
              Picture("<a:xfrm rot=\"5400000\"/><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill>"
                      "<a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill></a:ln>")));
  const TdxShape& shape = Anchored().GetShape();
  EXPECT_EQ(shape.GetFillColor(), 0xFF00FF00);
  EXPECT_EQ(shape.GetOutlineColor(), 0xFF0000FF);
  EXPECT_EQ(shape.GetOutlineWidth(), 20);
  EXPECT_EQ(shape.GetRotation(), 5400000);
}

// ---- text boxes ----

TEST_F(DrawingMLImportTest, ATextBoxReadsItsStoryAndBody) {
  // 63500 EMU are 100 twips. The top inset of zero is a value that the file gives, and the right
  // one is missing, so its use flag has to stay clear.
  Load(Anchor("", Extent(1440 * Twip, 720 * Twip),
              TextBoxShape("<a:solidFill><a:srgbClr val=\"FFFF00\"/></a:solidFill>",
                           "<wps:bodyPr lIns=\"63500\" tIns=\"0\" wrap=\"none\" upright=\"true\" anchor=\"ctr\">"
                           "<a:spAutoFit/></wps:bodyPr>")));
  // The cast tells a text box from a floating picture; both are content of the same kind of anchor
  // run.
  auto* content = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&Anchored().GetContent());
  ASSERT_NE(content, nullptr);
  const auto& story = static_cast<const TdxPieceTable&>(*content->TextBox().PieceTable());
  EXPECT_EQ(StoryText(story), u"Inside\r");
  ExpectConsistentStory(story);
  const TdxTextBoxProperties& properties = content->TextBoxProperties();
  EXPECT_EQ(properties.GetLeftMargin(), 100);
  EXPECT_EQ(properties.GetTopMargin(), 0);
  EXPECT_FALSE(properties.GetUseRightMargin());
  EXPECT_FALSE(properties.GetWrapText());
  EXPECT_TRUE(properties.GetUpright());
  EXPECT_EQ(properties.GetVerticalAlignment(), TdxVerticalAlignment::Center);
  EXPECT_TRUE(properties.GetResizeShapeToFitText());
  EXPECT_EQ(Anchored().GetShape().GetFillColor(), 0xFFFFFF00);
  // The main story goes on after the box.
  EXPECT_EQ(StoryText(Main()).substr(0, 1), u"A");
}

TEST_F(DrawingMLImportTest, TextBoxesInsideTextBoxesGetStoriesOfTheirOwn) {
  // The outer box holds three paragraphs: "First", one with a nested box followed by "Outer", and
  // "Last". The nested markup is slipped in through AText, which closes the first paragraph and
  // opens the last. After the inner box ends, reading has to go back to the outer story, not to
  // the main one.
  const std::string inner =
      "<w:p><w:r><w:drawing>" +
      Anchor("", Extent(Twip, Twip), TextBoxShape("", "<wps:bodyPr/>", "Inner")) +
      "</w:drawing></w:r><w:r><w:t>Outer</w:t></w:r></w:p>";
  const std::string outer = TextBoxShape("", "<wps:bodyPr/>", "First</w:t></w:r></w:p>" + inner + "<w:p><w:r><w:t>Last");
  Load(Anchor("", Extent(Twip, Twip), outer));
  const auto& content = dynamic_cast<TdxTextBoxFloatingObjectContent&>(Anchored().GetContent());
  const auto& story = static_cast<TdxPieceTable&>(*content.TextBox().PieceTable());
  EXPECT_EQ(StoryText(story).find(u"First\r"), 0u);
  EXPECT_NE(StoryText(story).find(u"Outer\rLast\r"), std::u16string::npos);
  // Text of the nested box appears in neither place by accident: the outer story lacks "Inner",
  // and the main story lacks "First".
  EXPECT_EQ(StoryText(story).find(u"Inner"), std::u16string::npos);
  EXPECT_EQ(StoryText(Main()).find(u"First"), std::u16string::npos);
}

// ---- inline text boxes and diagrams ----

// An inline object is a picture: an inline text box floats at its place in the line and
// takes its own room, as the inline one did.
TEST_F(DrawingMLImportTest, AnInlineTextBoxFloatsAtItsPlaceInTheLine) {
  Load(Inline(Extent(1440 * Twip, 720 * Twip), TextBoxShape("", "<wps:bodyPr/>")));
  const auto& content = dynamic_cast<TdxTextBoxFloatingObjectContent&>(Anchored().GetContent());
  EXPECT_EQ(StoryText(static_cast<const TdxPieceTable&>(*content.TextBox().PieceTable())), u"Inside\r");
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{1440, 720}));
  // Character and line stand for the place in the text where the inline object was. With wrapping
  // above and below, no text runs beside or under the box.
  EXPECT_EQ(Floating().GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Character);
  EXPECT_EQ(Floating().GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Line);
  EXPECT_EQ(Floating().GetTextWrapType(), TdxFloatingObjectTextWrapType::TopAndBottom);
}

// An a:xfrm of a shape or group: its place and size and, for a group, its children's frame.
std::string Frame(std::string_view AAttributes, int32_t AX, int32_t AY, int32_t ACx, int32_t ACy,
                  std::string_view AChildFrame = "") {
  // The child frame, when given, goes inside a:xfrm after the extent. It sets the coordinates in
  // which the members of a group are written; without it the frame describes a single shape.
  // AAttributes is for the rotation.
  return "<a:xfrm " + std::string(AAttributes) + "><a:off x=\"" + std::to_string(AX) + "\" y=\"" + std::to_string(AY) +
         "\"/><a:ext cx=\"" + std::to_string(ACx) + "\" cy=\"" + std::to_string(ACy) + "\"/>" + std::string(AChildFrame) +
         "</a:xfrm>";
}
// The child origin need not be zero: members are placed relative to it, so it is subtracted before
// scaling.
std::string ChildFrame(int32_t AX, int32_t AY, int32_t ACx, int32_t ACy) {
  return "<a:chOff x=\"" + std::to_string(AX) + "\" y=\"" + std::to_string(AY) + "\"/><a:chExt cx=\"" +
         std::to_string(ACx) + "\" cy=\"" + std::to_string(ACy) + "\"/>";
}
// AMembers may start with wpg:grpSpPr, which holds the frame of the group. Tests that leave it out
// have members whose coordinates are already those of the group.
std::string Group(std::string_view AMembers) {
  return "<a:graphic><a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\"><wpg:wgp>" +
         std::string(AMembers) + "</wpg:wgp></a:graphicData></a:graphic>";
}
// Gives a shape something to draw. A shape with neither fill nor text would be left out, and the
// test would have no object to look at.
constexpr std::string_view RedFill = "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>";

// Each picture and shape of a group is a floating object of its own, anchored where the
// group is, at the place and size the group's frame maps its own to (here twice the
// child frame), with the group's stacking and behind-text flag; later members in front.
// Text flows around the group as a whole, through the last member. A shape with a fill
// and no text is a text box without text, a shape without a size fills the group and one
// with nothing to draw is left out. A run offers the group as the choice of its
// alternate content, with a picture as the fallback.
TEST_F(DrawingMLImportTest, EachMemberOfAGroupFloatsAtItsPlaceInTheGroup) {
  // The group is 2880 x 1440 twips and its child frame 1440 x 720 from (1000, 2000) EMU, so
  // members are moved by that origin and doubled. The shape at 50 twips down becomes 100, its size
  // 720 x 100 becomes 1440 x 200. The picture at 100 to the right becomes 200, its size 200 x 300
  // becomes 400 x 600. The first shape has no frame and fills the group; the third has no fill or
  // text and disappears.
  const std::string group = Group(
      "<wpg:grpSpPr>" + Frame("", 0, 0, 2880 * Twip, 1440 * Twip, ChildFrame(1000, 2000, 1440 * Twip, 720 * Twip)) +
      "</wpg:grpSpPr>"
      "<wps:wsp><wps:spPr/><wps:txbx><w:txbxContent><w:p><w:r><w:t>first</w:t></w:r></w:p></w:txbxContent>"
      "</wps:txbx><wps:bodyPr/></wps:wsp>"
      "<wps:wsp><wps:spPr>" + Frame("", 1000, 2000 + 50 * Twip, 720 * Twip, 100 * Twip) + std::string(RedFill) +
      "</wps:spPr><wps:bodyPr/></wps:wsp>"
      "<wps:wsp><wps:spPr><a:noFill/></wps:spPr><wps:bodyPr/></wps:wsp>"
      "<pic:pic><pic:blipFill><a:blip r:embed=\"rIdImg\"/></pic:blipFill><pic:spPr>" +
      Frame("", 1000 + 100 * Twip, 2000, 200 * Twip, 300 * Twip) + "</pic:spPr></pic:pic>");
  // The position of the group is added to that of each member: 1440 and 720 twips here. Square
  // wrapping is asked for, so that the test can see which member receives it.
  const std::string anchor = Anchor(
      "relativeHeight=\"100\" behindDoc=\"1\"",
      "<wp:positionH relativeFrom=\"column\"><wp:posOffset>" + std::to_string(1440 * Twip) +
          "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>" +
          std::to_string(720 * Twip) + "</wp:posOffset></wp:positionV>" + Extent(2880 * Twip, 1440 * Twip) +
          "<wp:wrapSquare wrapText=\"bothSides\"/>",
      group);
  LoadRun("<mc:AlternateContent><mc:Choice Requires=\"wpg\"><w:drawing>" + anchor +
          "</w:drawing></mc:Choice><mc:Fallback><w:drawing>" + Inline(Extent(1440 * Twip, 720 * Twip)) +
          "</w:drawing></mc:Fallback></mc:AlternateContent>");
  // The inline picture of the fallback must not be read beside the group, or the reader would have
  // both versions of the same drawing.
  EXPECT_EQ(FirstRun<TdxInlinePictureRun>(), nullptr);
  std::vector<TdxFloatingObjectAnchorRun*> anchors;
  for (int32_t i = 0; i < Main().Runs()->GetCount(); ++i)
    if (auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(Main().Runs()->GetItem(i))) anchors.push_back(run);
  ASSERT_EQ(anchors.size(), 3u);
  // Offsets of the group plus mapped offsets of the members: 720 + 100 = 820 for the second and
  // 1440 + 200 = 1640 for the third. Sizes are the doubled ones.
  const struct {
    TdxPoint Offset;
    TdxSize Size;
  } expected[] = {{{1440, 720}, {2880, 1440}}, {{1440, 820}, {1440, 200}}, {{1640, 720}, {400, 600}}};
  for (size_t i = 0; i < anchors.size(); ++i) {
    const TdxFloatingObjectProperties& properties = anchors[i]->GetFloatingObjectProperties();
    EXPECT_EQ(properties.GetOffset(), expected[i].Offset) << i;
    EXPECT_EQ(properties.GetActualSize(), expected[i].Size) << i;
    EXPECT_EQ(properties.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Column) << i;
    EXPECT_EQ(properties.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph) << i;
    // Only the last member carries the wrapping. If each of them had it, text would be pushed
    // aside by every member on its own instead of by the group.
    const TdxFloatingObjectTextWrapType wrap =
        i == 2 ? TdxFloatingObjectTextWrapType::Square : TdxFloatingObjectTextWrapType::None;
    EXPECT_EQ(properties.GetTextWrapType(), wrap) << i;
    EXPECT_TRUE(properties.GetIsBehindDoc()) << i;
    // Later members have to lie in front. The order is compared rather than exact numbers, because
    // the model may renumber objects as they arrive.
    if (i > 0) {
      EXPECT_GT(properties.GetZOrder(), anchors[i - 1]->GetFloatingObjectProperties().GetZOrder()) << i;
    }
  }
  // The last member keeps the whole group's room: its distances reach the group's edges.
  const TdxFloatingObjectProperties& last = anchors[2]->GetFloatingObjectProperties();
  // The picture spans 200 to 600 of the 2880 twips across and 0 to 600 of the 1440 down. The rest
  // becomes its distances: 200 on the left, 2280 on the right, 0 above and 840 below, which
  // together cover the whole group.
  EXPECT_EQ(last.GetLeftDistance(), 200);
  EXPECT_EQ(last.GetTopDistance(), 0);
  EXPECT_EQ(last.GetRightDistance(), 2880 - 600);
  EXPECT_EQ(last.GetBottomDistance(), 1440 - 600);
  EXPECT_NE(dynamic_cast<TdxPictureFloatingObjectContent*>(&anchors[2]->GetContent()), nullptr);
  const auto& rectangle = dynamic_cast<TdxTextBoxFloatingObjectContent&>(anchors[1]->GetContent());
  // A box without text still has a story, and a story has at least one paragraph mark.
  EXPECT_EQ(StoryText(static_cast<const TdxPieceTable&>(*rectangle.TextBox().PieceTable())), u"\r");
  EXPECT_EQ(anchors[1]->GetShape().GetFillColor(), 0xFFFF0000u);
  const auto& box = dynamic_cast<TdxTextBoxFloatingObjectContent&>(anchors[0]->GetContent());
  const auto& story = static_cast<const TdxPieceTable&>(*box.TextBox().PieceTable());
  EXPECT_EQ(StoryText(story), u"first\r");
  ExpectConsistentStory(story);
}

// A member below the top of a top-aligned group is offset from that edge instead; a
// centred group has no room for an offset, so its member stays centred.
TEST_F(DrawingMLImportTest, AMemberOfAnAlignedGroupKeepsItsPlaceWhereAnOffsetCan) {
  using V = TzaDiveDizuShapeVerticalAlignment;
  // The group has no frame, so the coordinates of the member are used unscaled: it starts 360
  // twips down and fills the lower left quarter of the 1440 x 720 extent.
  const std::string group = Group("<wps:wsp><wps:spPr>" + Frame("", 0, 360 * Twip, 720 * Twip, 360 * Twip) +
                                  std::string(RedFill) + "</wps:spPr><wps:bodyPr/></wps:wsp>");
  const struct {
    std::string_view Align;
    V Alignment;
    int32_t OffsetY;
  } cases[] = {{"top", V::None, 360}, {"center", V::Center, 0}};
  // For "top" the alignment is dropped and 360 takes its place as an offset from the same margin,
  // which puts the member where the group had it. For "center" the alignment stays and the offset
  // is zero. In both cases the reference, the margin, is unchanged.
  for (const auto& c : cases) {
    Model.ClearDocument();
    Load(Anchor("", "<wp:positionV relativeFrom=\"margin\"><wp:align>" + std::string(c.Align) +
                        "</wp:align></wp:positionV>" + Extent(1440 * Twip, 720 * Twip),
                group));
    EXPECT_EQ(Floating().GetVerticalPositionAlignment(), c.Alignment) << c.Align;
    EXPECT_EQ(Floating().GetOffsetY(), c.OffsetY) << c.Align;
    EXPECT_EQ(Floating().GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Margin) << c.Align;
  }
}

// A nested group maps its members through its own frame and then its parent's; a
// member keeps its rotation. A group with nothing to draw leaves nothing.
TEST_F(DrawingMLImportTest, ANestedGroupMapsItsMembersThroughBothFrames) {
  // The nested group stands at 720 twips and doubles its child frame of 360 x 360. The member at
  // (90, 180) becomes (180, 360) within it and (900, 360) in the outer group, whose own frame
  // changes nothing. Its size of 90 x 45 becomes 180 x 90, and the rotation is not scaled.
  const std::string nested =
      "<wpg:grpSp><wpg:grpSpPr>" + Frame("", 720 * Twip, 0, 720 * Twip, 720 * Twip, ChildFrame(0, 0, 360 * Twip, 360 * Twip)) +
      "</wpg:grpSpPr><wps:wsp><wps:spPr>" + Frame("rot=\"5400000\"", 90 * Twip, 180 * Twip, 90 * Twip, 45 * Twip) +
      std::string(RedFill) + "</wps:spPr><wps:bodyPr/></wps:wsp></wpg:grpSp>";
  const std::string extent = Extent(1440 * Twip, 720 * Twip);
  Load(Anchor("", extent,
              Group("<wpg:grpSpPr>" + Frame("", 0, 0, 1440 * Twip, 720 * Twip, ChildFrame(0, 0, 1440 * Twip, 720 * Twip)) +
                    "</wpg:grpSpPr>" + nested)));
  EXPECT_EQ(Floating().GetOffset(), (TdxPoint{900, 360}));
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{180, 90}));
  EXPECT_EQ(Anchored().GetShape().GetRotation(), 90 * 60000);
  Model.ClearDocument();
  // Here the nested group holds one shape with nothing to draw, so no anchor may be inserted, not
  // even an empty one for the group.
  Load(Anchor("", extent, Group("<wpg:grpSp><wps:wsp><wps:spPr/><wps:bodyPr/></wps:wsp></wpg:grpSp>")));
  EXPECT_EQ(FirstRun<TdxFloatingObjectAnchorRun>(), nullptr);
}

// A diagram of the data part "dm": the text of its drawing part's shapes, or of the data
// part's points when it names no drawing part, in a text box of the diagram's size.
TEST_F(DrawingMLImportTest, ADiagramIsATextBoxOfItsShapesText) {
  // r:dm leads to the data part, whose id is the name under which Load adds it. r:lo names a
  // relation that the package does not have, and the diagram still has to be read.
  const std::string diagram =
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\">"
      "<dgm:relIds xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\" r:dm=\"dm\" r:lo=\"lo\"/>"
      "</a:graphicData></a:graphic>";
  // The point of type "doc" has just an empty paragraph and must add no blank line. AExtension
  // fills the extension list, the place where a data part can name its drawing part.
  const auto data = [](std::string_view AExtension) {
    return "<dgm:dataModel xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dgm:ptLst>"
           "<dgm:pt modelId=\"1\" type=\"doc\"><dgm:t><a:bodyPr/><a:p><a:endParaRPr/></a:p></dgm:t></dgm:pt>"
           "<dgm:pt modelId=\"2\"><dgm:t><a:bodyPr/><a:p><a:r><a:t>point</a:t></a:r></a:p></dgm:t></dgm:pt>"
           "</dgm:ptLst><dgm:extLst><a:ext uri=\"x\">" +
           std::string(AExtension) + "</a:ext></dgm:extLst></dgm:dataModel>";
  };
  // Three shapes: one paragraph "foo", a shape without a text body, and one whose runs "ba" and
  // "r" join as "bar". The empty a:p at the end adds no line of its own, so the result is
  // "foo\rbar\r".
  const std::string drawing =
      "<dsp:drawing xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\""
      " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dsp:spTree>"
      "<dsp:sp><dsp:txBody><a:bodyPr/><a:p><a:r><a:t>foo</a:t></a:r></a:p></dsp:txBody></dsp:sp>"
      "<dsp:sp><dsp:spPr/></dsp:sp>"
      "<dsp:sp><dsp:txBody><a:p><a:r><a:t>ba</a:t></a:r><a:r><a:t>r</a:t></a:r></a:p><a:p/></dsp:txBody></dsp:sp>"
      "</dsp:spTree></dsp:drawing>";
  const std::string named = "<dsp:dataModelExt xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\""
                            " relId=\"dw\"/>";
  // When the extension names "dw", the text comes from the drawing part and "point" is not used.
  // Without the extension the points of the data part are the only source of text.
  const struct {
    TParts Parts;
    std::u16string Text;
  } cases[] = {{{{"dm", data(named)}, {"dw", drawing}}, u"foo\rbar\r"}, {{{"dm", data("")}}, u"point\r"}};
  for (const auto& c : cases) {
    Model.ClearDocument();
    Load(Inline(Extent(1440 * Twip, 720 * Twip), diagram), c.Parts);
    const auto& content = dynamic_cast<TdxTextBoxFloatingObjectContent&>(Anchored().GetContent());
    const auto& story = static_cast<const TdxPieceTable&>(*content.TextBox().PieceTable());
    EXPECT_EQ(StoryText(story), c.Text) << Utf16ToUtf8(c.Text);
    ExpectConsistentStory(story);
    EXPECT_EQ(Floating().GetActualSize(), (TdxSize{1440, 720}));
  }
  // Without its data part the diagram leaves nothing.
  Model.ClearDocument();
  Load(Inline(Extent(1440 * Twip, 720 * Twip), diagram));
  EXPECT_EQ(StoryText(Main()), u"A\r");
}

// A locked canvas: the text of its shapes and groups, line breaks and paragraphs alike
// run on with a space between, in a text box of the canvas's size; the fallback of an
// alternate content inside it and shapes without text add nothing.
TEST_F(DrawingMLImportTest, ALockedCanvasIsATextBoxOfItsShapesText) {
  // Makes one shape with the given paragraphs. In this markup the text body sits inside a:txSp,
  // one level deeper than in the shapes of a diagram.
  const auto shape = [](std::string_view AParagraphs) {
    return "<a:sp><a:spPr/><a:txSp><a:txBody><a:bodyPr/>" + std::string(AParagraphs) + "</a:txBody></a:txSp></a:sp>";
  };
  // The pieces in order are "Open", a break, "XML", then "Lo" and "w" from a nested group, then
  // "DOM" from the choice. Runs of one paragraph join without a blank, while a break or a new
  // paragraph puts one in, which gives "Open XML Low DOM". The empty a:p adds no second blank, and
  // "again" is in the branch not taken.
  const std::string canvas =
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas\">"
      "<lc:lockedCanvas xmlns:lc=\"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas\">"
      "<a:grpSpPr/>" + shape("<a:p><a:r><a:t>Open</a:t></a:r><a:br/><a:r><a:t>XML</a:t></a:r></a:p>") +
      "<a:sp><a:spPr/></a:sp><a:grpSp>" + shape("<a:p><a:r><a:t>Lo</a:t></a:r><a:r><a:t>w</a:t></a:r></a:p><a:p/>") +
      "</a:grpSp><mc:AlternateContent><mc:Choice Requires=\"x\">" + shape("<a:p><a:r><a:t>DOM</a:t></a:r></a:p>") +
      "</mc:Choice><mc:Fallback>" + shape("<a:p><a:r><a:t>again</a:t></a:r></a:p>") +
      "</mc:Fallback></mc:AlternateContent></lc:lockedCanvas></a:graphicData></a:graphic>";
  Load(Inline(Extent(1440 * Twip, 720 * Twip), canvas));
  const auto& content = dynamic_cast<TdxTextBoxFloatingObjectContent&>(Anchored().GetContent());
  const auto& story = static_cast<const TdxPieceTable&>(*content.TextBox().PieceTable());
  EXPECT_EQ(StoryText(story), u"Open XML Low DOM\r");
  ExpectConsistentStory(story);
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{1440, 720}));
}

// A chart (of the part "chart") is a picture carrying it and its part, inline or floating.
TEST_F(DrawingMLImportTest, AChartIsAPictureCarryingItAndItsPart) {
  // The graphic holds nothing but a relation id; title and kind of the chart have to come from the
  // part it leads to.
  const std::string chart =
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
      "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"chart\"/>"
      "</a:graphicData></a:graphic>";
  const TParts parts{{"chart", "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\""
                               " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><c:chart><c:title>"
                               "<c:tx><c:rich><a:p><a:r><a:t>Sales</a:t></a:r></a:p></c:rich></c:tx></c:title>"
                               "<c:plotArea><c:pieChart/></c:plotArea></c:chart></c:chartSpace>"}};
  Load(Inline(Extent(1440 * Twip, 720 * Twip), chart), parts);
  TdxInlinePictureRun* inlineRun = FirstRun<TdxInlinePictureRun>();
  ASSERT_NE(inlineRun, nullptr);
  // The chart travels with the image of the run, so it is asked for through the image. An ordinary
  // picture has none, hence the check for null before its title is read.
  const TdxChart* inlineChart = ChartOf(inlineRun->GetImage());
  ASSERT_NE(inlineChart, nullptr);
  EXPECT_EQ(inlineChart->Title, u"Sales");
  EXPECT_EQ(inlineChart->Kind, TdxChartKind::Pie);
  // The name is the full one within the package, built by LoadRun from the id "chart", not the
  // relative target of the relation.
  EXPECT_EQ(ChartImageOf(inlineRun->GetImage())->Parts().Chart->Name, "word/chart.xml");

  Model.ClearDocument();
  // The same parts are loaded again for the anchor, as LoadRun builds a new package each time.
  Load(Anchor("", Extent(1440 * Twip, 720 * Twip), chart), parts);
  const auto& content = dynamic_cast<TdxPictureFloatingObjectContent&>(Anchored().GetContent());
  ASSERT_NE(ChartOf(content.Image()), nullptr);
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{1440, 720}));
}

TEST_F(DrawingMLImportTest, ATextBoxKeepsItsTable) {
  // AText closes the paragraph "before", adds a table and opens the paragraph "after". The table
  // has to be created in the story of the box, where its only cell adds "cell\r" between the two.
  Load(Anchor("", Extent(1440 * Twip, 720 * Twip),
              TextBoxShape("", "<wps:bodyPr/>",
                           "before</w:t></w:r></w:p><w:tbl><w:tblGrid><w:gridCol w:w=\"1000\"/></w:tblGrid><w:tr><w:tc>"
                           "<w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p><w:r><w:t>after")));
  const auto& content = dynamic_cast<TdxTextBoxFloatingObjectContent&>(Anchored().GetContent());
  auto& story = static_cast<TdxPieceTable&>(*content.TextBox().PieceTable());
  EXPECT_EQ(StoryText(story), u"before\rcell\rafter\r");
  EXPECT_EQ(story.GetTables().GetCount(), 1);
  ExpectConsistentStory(story);
}

// v:textbox as the VML reader hands it over: the record and the box's VML attributes.
class TVmlTextBoxHost : public TdxElementDestination {
public:
  // Keeps the address of AInfo, so the record has to live as long as the destination. Both the
  // host and the text box destination it creates write to this one record.
  TVmlTextBoxHost(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectImportInfo& AInfo)
      : TdxElementDestination(AImporter), FInfo(&AInfo) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override {
    // The table is static and shared by all hosts, so its handler cannot capture one of them. It
    // gets the host from the top of the destination stack instead; the cast holds because the host
    // is still on top when its child element starts.
    static const TdxElementHandlerTable table{{"textbox", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
                                                 auto& host = static_cast<TVmlTextBoxHost&>(*AImporter.PeekDestination());
                                                 return TdxDestinationPtr(
                                                     std::make_shared<TdxTextBoxDestination>(AImporter, *host.FInfo));
                                               }}};
    return table;
  }

private:
  // Not owned; the test keeps the record and reads the result from it after the import.
  TdxFloatingObjectImportInfo* FInfo;
};

TEST(DrawingMLVmlTextBoxTest, InsetAndStyleOfAVmlTextBox) {
  // Insets are in the order left, top, right, bottom. A millimetre is 56.7 twips, cut to 56, and 2
  // points are 40. A bare number is taken as it stands. Missing, negative or unreadable entries
  // get the defaults, 144 at the sides and 72 above and below, so "10,-5,x,20,99" gives 10, 72,
  // 144 and 20, and the fifth entry is ignored.
  const struct {
    const char* Attributes;
    bool UseInset;
    int32_t Left, Top, Right, Bottom;
    bool UseFit, Fit;
  } cases[] = {
      {"inset=\"1mm,2pt\" style=\"mso-fit-shape-to-text:t\"", true, 56, 40, 144, 72, true, true},
      {"inset=\"10,-5,x,20,99\" style=\"mso-fit-shape-to-text:f\"", true, 10, 72, 144, 20, true, false},
      {"inset=\"\" style=\"\"", false, 0, 0, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Attributes);
    TdxDocumentModel model;
    // The record needs the piece table of the importer, so it is created inside the factory and
    // not here. Being declared before the importer, it is also destroyed after it, which keeps the
    // pointer in the host valid.
    std::unique_ptr<TdxFloatingObjectImportInfo> info;
    TOpenXmlTestImporter importer(model, [&](TdxWordProcessingMLBaseImporter& AImporter) -> TdxDestinationPtr {
      info = std::make_unique<TdxFloatingObjectImportInfo>(AImporter.GetPieceTable());
      return std::make_shared<TVmlTextBoxHost>(AImporter, *info);
    });
    importer.ImportDocument(std::string("<v:textbox ") + c.Attributes +
                            "><w:txbxContent><w:p><w:r><w:t>Box</w:t></w:r></w:p></w:txbxContent></v:textbox>");
    // Asserted because the next lines follow the pointer. The shape type has to be set along with
    // the story, as it marks the record as a text box.
    ASSERT_NE(info->FTextBoxContent, nullptr);
    EXPECT_EQ(info->FShapeType, TdxFloatingObjectImportInfo::TextBoxShapeType);
    EXPECT_EQ(StoryText(static_cast<TdxPieceTable&>(*info->FTextBoxContent->PieceTable())), u"Box\r");
    const TdxTextBoxProperties& properties = info->TextBoxProperties();
    EXPECT_EQ(properties.GetUseLeftMargin() && properties.GetUseTopMargin() && properties.GetUseRightMargin() &&
                  properties.GetUseBottomMargin(),
              c.UseInset);
    if (c.UseInset) {
      EXPECT_EQ(properties.GetLeftMargin(), c.Left);
      EXPECT_EQ(properties.GetTopMargin(), c.Top);
      EXPECT_EQ(properties.GetRightMargin(), c.Right);
      EXPECT_EQ(properties.GetBottomMargin(), c.Bottom);
    }
    EXPECT_EQ(properties.GetUseResizeShapeToFitText(), c.UseFit);
    EXPECT_EQ(properties.GetResizeShapeToFitText(), c.Fit);
    // "Box" went to the story of the text box; the main story keeps only the mark it began with.
    EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
  }
}

TEST(DrawingMLPackageReaderTest, OnlyThePackageReaderReadsPictures) {
  TdxDocumentModel model;
  TOpenXmlTestImporter importer(model, [](TdxWordProcessingMLBaseImporter& AImporter) -> TdxDestinationPtr {
    return std::make_shared<TdxDocumentDestination>(AImporter);
  });
  // The same kind of inline picture that the package tests load is given to an importer without a
  // package. There is no part from which an image could come, so the drawing is passed over, with
  // neither an error nor a blank in the text.
  importer.ImportDocument(
      "<w:body><w:p><w:r><w:drawing><wp:inline xmlns:wp=\"urn:wp\" xmlns:a=\"urn:a\" xmlns:pic=\"urn:pic\""
      " xmlns:r=\"urn:r\"><wp:extent cx=\"1\" cy=\"1\"/>" + Picture() + "</wp:inline></w:drawing></w:r></w:p></w:body>");
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
}

// ---- round trips ----

std::string ValueText(bool AValue) { return AValue ? "true" : "false"; }
// Numbers and enumerations share one template and print as integers. bool is integral too, but the
// plain overload above is preferred for an exact match, so flags print as words. The constraint
// keeps structures out; these need an overload of their own below.
template <typename T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
std::string ValueText(T AValue) {
  return std::to_string(static_cast<int64_t>(AValue));
}
std::string ValueText(const TdxSize& AValue) { return ValueText(AValue.cx) + "x" + ValueText(AValue.cy); }
std::string ValueText(const TdxPoint& AValue) { return ValueText(AValue.X) + "," + ValueText(AValue.Y); }
// A relative size is two values, the amount and what it refers to. Both are printed, because the
// same percentage of the page and of the margin are different sizes.
std::string ValueText(const TdxFloatingObjectRelativeWidth& AValue) {
  return ValueText(AValue.FWidth) + " of " + ValueText(AValue.FFrom);
}
std::string ValueText(const TdxFloatingObjectRelativeHeight& AValue) {
  return ValueText(AValue.FHeight) + " of " + ValueText(AValue.FFrom);
}

// The value of every floating-object property but the stacking order, which the model
// renumbers as objects arrive.
std::string Description(const TdxFloatingObjectProperties& AProperties) {
  std::string result;
// Expanded once for each entry of the property list, so a property added there is compared without
// a change here. Its type has to have a ValueText overload declared above, or the expansion does
// not compile. T is not used; N gives both the label and the getter.
#define DESCRIBE(N, T) result += std::string(#N) + "=" + ValueText(AProperties.Get##N()) + " ";
  ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(DESCRIBE)
#undef DESCRIBE
  const size_t zOrder = result.find("ZOrder=");
  // Cuts from the label to the blank after its value. Each entry ends in a blank, so the search
  // finds one even when the stacking order is the last in the list.
  return result.erase(zOrder, result.find(' ', zOrder) - zOrder);
}

// Builds objects in Source, saves it and loads the bytes into Target. As the two models are
// separate, whatever Target holds has come through the file. A test first fills Source, then calls
// RoundTrip once and compares.
class DrawingMLRoundTripTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Source.GetPieceTable(); }
  // Objects are inserted at the end position of the document, so they follow each other in the
  // order of the calls.
  int32_t End() { return Story().GetDocumentEndLogPosition(); }
  // The image is put into the cache of Source, and the reference names its entry there. It is thus
  // fit for runs of Source and not for those of Target.
  TdxOfficeImageReference Image() {
    auto emf = std::make_unique<TdxOfficeEmfImage>();
    emf->LoadFromBytes(TdxMetafile::CreateEmptyEmf({96, 48}));
    return TdxOfficeImageReference(&Source.ImageCache(), Source.ImageCache().FindOrAdd(std::move(emf)));
  }
  // Takes a function rather than finished content because content is constructed with a reference
  // to its anchor. The anchor therefore has to be inserted first, and only then can the content be
  // made and handed over to it.
  TdxFloatingObjectAnchorRun& Floating(std::unique_ptr<TdxCustomObjectContent> (*AContent)(DrawingMLRoundTripTest&,
                                                                                          TdxFloatingObjectAnchorRun&)) {
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(End());
    anchor.SetContent(AContent(*this, anchor));
    anchor.SetName(u"Object");
    // The size equals the natural size of the test image in twips. Tests that need something else
    // change it afterwards through the returned run.
    anchor.GetFloatingObjectProperties().SetActualSize({1440, 720});
    return anchor;
  }
  static std::unique_ptr<TdxCustomObjectContent> PictureContent(DrawingMLRoundTripTest& ATest,
                                                                TdxFloatingObjectAnchorRun& AAnchor) {
    return std::make_unique<TdxPictureFloatingObjectContent>(AAnchor, ATest.Image());
  }
  static std::unique_ptr<TdxCustomObjectContent> TextBoxContent(DrawingMLRoundTripTest& ATest,
                                                                TdxFloatingObjectAnchorRun& AAnchor) {
    // The story is created within Source and filled before the content refers to it. Its text goes
    // in at position 0, ahead of the paragraph mark that the new story already has.
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(ATest.Source);
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, u"Boxed text");
    return std::make_unique<TdxTextBoxFloatingObjectContent>(AAnchor, story);
  }

  // Saved by the writer (checked strictly) and read back.
  void RoundTrip() {
    const std::vector<uint8_t> saved = SaveDocx(Source);
    // Comparing with an empty list rather than asking for its size makes a failure print the
    // problems themselves.
    EXPECT_EQ(CheckDocxPackage(TDocxPackage(saved)), std::vector<std::string>{});
    TdxMemoryStream stream(saved);
    // A failure here ends RoundTrip but not the test, and Target then has no objects. That is why
    // the tests assert the number of runs before they index into the result.
    ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Target, stream, nullptr));
  }
  // Gives the runs of one type in document order, for either model. Unlike a search for the first
  // one, it lets the tests notice objects that were lost or written twice.
  template <class TRun>
  static std::vector<TRun*> Runs(TdxDocumentModel& AModel) {
    std::vector<TRun*> result;
    TdxPieceTable& story = *AModel.GetPieceTable();
    for (int32_t i = 0; i < story.Runs()->GetCount(); ++i)
      if (auto* run = dynamic_cast<TRun*>(story.Runs()->GetItem(i))) result.push_back(run);
    return result;
  }
  // Compares position, size and the other properties as text, so a failure shows which one
  // differs, then the shape and the name. Content and stacking order are not part of it; each test
  // checks those it cares about.
  static void ExpectSameFloatingObject(TdxFloatingObjectAnchorRun& AExpected, TdxFloatingObjectAnchorRun& AActual) {
    EXPECT_EQ(Description(AActual.GetFloatingObjectProperties()), Description(AExpected.GetFloatingObjectProperties()));
    EXPECT_TRUE(AActual.GetShape().GetInfo().Equals(AExpected.GetShape().GetInfo()));
    EXPECT_EQ(AActual.Name(), AExpected.Name());
  }

  TdxDocumentModel Source;
  TdxDocumentModel Target;
};

TEST_F(DrawingMLRoundTripTest, InlineAndFloatingPicturesComeBackEqual) {
  Story().InsertPlainText(0, u"Text");
  TdxOfficeImageReference image = Image();
  // The scales differ from each other and from 100, so exchanged directions or a lost extent would
  // show.
  Story().InsertInlinePicture(End(), image, 50, 200);
  TdxFloatingObjectAnchorRun& picture = Floating(PictureContent);
  TdxFloatingObjectProperties& properties = picture.GetFloatingObjectProperties();
  // A negative offset and a single set distance are included, as both are easily lost: the first
  // through an unsigned conversion, the second if the writer filled in the other sides.
  properties.SetOffset({720, -360});
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  properties.SetTextWrapSide(TdxFloatingObjectTextWrapSide::Right);
  properties.SetTopDistance(40);
  properties.SetZOrder(3);
  properties.SetLockAspectRatio(true);
  // Rotation is in 60000ths of a degree, so this is 30 degrees.
  picture.GetShape().SetRotation(60000 * 30);
  picture.GetShape().SetFillColor(0xFF336699);
  picture.GetShape().SetOutlineColor(0xFF112233);
  picture.GetShape().SetOutlineWidth(20);
  RoundTrip();
  const std::vector<TdxInlinePictureRun*> pictures = Runs<TdxInlinePictureRun>(Target);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_FLOAT_EQ(pictures[0]->GetScaleX(), 50);
  EXPECT_FLOAT_EQ(pictures[0]->GetScaleY(), 200);
  const std::vector<TdxFloatingObjectAnchorRun*> anchors = Runs<TdxFloatingObjectAnchorRun>(Target);
  ASSERT_EQ(anchors.size(), 1u);
  ExpectSameFloatingObject(picture, *anchors[0]);
  EXPECT_NE(anchors[0]->GetPictureContent(), nullptr);
  // Equal text also means that both objects came back at their places, since each takes up a
  // character in the story.
  EXPECT_EQ(StoryText(*Target.GetPieceTable()), StoryText(Story()));
}

TEST_F(DrawingMLRoundTripTest, TheStackingOrderComesBack) {
  // The object inserted first has the higher number, against the order in the document. If the
  // numbers were lost and objects stacked as they arrive, the comparison below would turn around.
  // Only the relation is checked, because 5 and 2 need not survive as numbers.
  Floating(PictureContent).GetFloatingObjectProperties().SetZOrder(5);
  Floating(PictureContent).GetFloatingObjectProperties().SetZOrder(2);
  RoundTrip();
  const std::vector<TdxFloatingObjectAnchorRun*> anchors = Runs<TdxFloatingObjectAnchorRun>(Target);
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_GT(anchors[0]->GetFloatingObjectProperties().GetZOrder(), anchors[1]->GetFloatingObjectProperties().GetZOrder());
}

TEST_F(DrawingMLRoundTripTest, PercentOffsetsAndRelativeSizesComeBackEqual) {
  TdxFloatingObjectAnchorRun& picture = Floating(PictureContent);
  TdxFloatingObjectProperties& properties = picture.GetFloatingObjectProperties();
  // 25000 and 10000 are 25 and 10 percent. The two directions refer to different things, margin
  // and page, and have different values, so a mix-up between them changes the description.
  properties.SetPercentOffset({25000, 10000});
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Page);
  properties.SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Margin, 40000));
  properties.SetRelativeHeight(TdxFloatingObjectRelativeHeight::Create(TdxFloatingObjectRelativeFromVertical::Page, 20000));
  RoundTrip();
  const std::vector<TdxFloatingObjectAnchorRun*> anchors = Runs<TdxFloatingObjectAnchorRun>(Target);
  ASSERT_EQ(anchors.size(), 1u);
  ExpectSameFloatingObject(picture, *anchors[0]);
  // The flag is checked as well as the value: without it the height would be there but the actual
  // size would be used.
  EXPECT_TRUE(anchors[0]->GetFloatingObjectProperties().GetUseRelativeHeight());
}

TEST_F(DrawingMLRoundTripTest, TextBoxesComeBackEqual) {
  TdxFloatingObjectAnchorRun& box = Floating(TextBoxContent);
  box.GetFloatingObjectProperties().SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Center);
  box.GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::TopAndBottom);
  // The fill is half transparent, so the alpha has to pass through the file; a writer that kept
  // only the six colour digits would bring back an opaque yellow.
  box.GetShape().SetFillColor(0x80FFFF00);
  // A reference into Source, used to set the values here and again at the end as the expected side
  // of the comparison.
  auto& boxProperties = static_cast<TdxTextBoxFloatingObjectContent&>(box.GetContent()).TextBoxProperties();
  // Only the left and the bottom margin are set. The other two have to come back unset, which the
  // comparison of the whole record at the end would notice.
  boxProperties.SetLeftMargin(100);
  boxProperties.SetBottomMargin(50);
  boxProperties.SetWrapText(false);
  boxProperties.SetResizeShapeToFitText(true);
  boxProperties.SetVerticalAlignment(TdxVerticalAlignment::Bottom);
  RoundTrip();
  const std::vector<TdxFloatingObjectAnchorRun*> anchors = Runs<TdxFloatingObjectAnchorRun>(Target);
  ASSERT_EQ(anchors.size(), 1u);
  ExpectSameFloatingObject(box, *anchors[0]);
  auto* content = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&anchors[0]->GetContent());
  // Asserted before use, because a box that came back as a picture would make the cast null.
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(StoryText(static_cast<TdxPieceTable&>(*content->TextBox().PieceTable())), u"Boxed text\r");
  // Compares margins, wrapping, fitting and vertical alignment at once, through the records behind
  // the two property objects.
  EXPECT_TRUE(content->TextBoxProperties().GetInfo().Equals(boxProperties.GetInfo()));
}

}  // namespace
}  // namespace velmo::test
