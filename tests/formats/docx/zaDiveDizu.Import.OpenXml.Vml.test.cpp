// VML pictures and text boxes in runs (w:pict, w:object) read from whole packages:
// inline or floating, the style's size and position, outline and fill, wrapping and
// locks, and the pictures that are not read.
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/OpenXmlPackageSupport.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Vml.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Metafile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmo::test {
namespace {

// Builds small document bodies around VML shapes, packs them into a package in memory, imports it
// and checks the runs the main story received. The string helpers write the markup, TVmlDocument
// adds the picture part and runs the importer, and its accessors find the first inline or floating
// run. Many cases sit in one table, where a probe function turns the imported model into a short
// text to compare; the rest read the model directly. The style parser is also tested without a
// package. The round trips start from a model instead: it is saved, reduced to its VML fallback,
// read into a second model and compared as text.
constexpr char VmlNamespaces[] =
    " xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:w10=\"urn:schemas-microsoft-com:office:word\"";

// A run holding one w:pict (or w:object) around AShape.
std::string PictRun(const std::string& AShape, const std::string& AElement = "pict") {
  // The v, o and w10 prefixes are declared on the element itself, so a shape can be dropped in
  // without touching the document root. The w and r prefixes are not among them and have to come
  // from the markup around ABody.
  return "<w:p><w:r><w:" + AElement + VmlNamespaces + ">" + AShape + "</w:" + AElement + "></w:r></w:p>";
}

// A v:shape showing the picture of rIdPicture.
std::string PictureShape(const std::string& AAttributes, const std::string& AChildren = "") {
  // AAttributes lands inside the start tag after the id, so a caller must not pass a second id: a
  // repeated attribute is not well-formed XML. The id matters to the tests, since it is what the
  // anchor's name is compared with.
  return "<v:shape id=\"Picture 1\" " + AAttributes + "><v:imagedata r:id=\"rIdPicture\" o:title=\"\"/>" + AChildren +
         "</v:shape>";
}

// ATextBoxAttributes goes on the inner v:textbox, where inset belongs, while AAttributes goes on
// the shape. Unlike a picture, the text box needs no position:absolute to float, and several tests
// leave it out on purpose.
std::string TextBoxShape(const std::string& AAttributes, const std::string& ATextBoxAttributes = "") {
  return "<v:shape id=\"Text Box 1\" " + AAttributes + "><v:textbox " + ATextBoxAttributes +
         "><w:txbxContent><w:p><w:r><w:t>inside</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape>";
}

// An enhanced metafile of 384 x 192 pixels at 96 DPI: 288 x 144 points.
std::string PicturePart() {
  // In twips the picture is 5760 x 2880. That is the size to expect wherever a style gives no
  // readable width or height, and the base for percentages and scales.
  const std::vector<uint8_t> bytes = TdxMetafile::CreateEmptyEmf({384, 192});
  return {bytes.begin(), bytes.end()};
}

std::string WindowsMetafilePart() {
  // This part comes from the test data folder and is not generated, so the tests using it need
  // that file on disk.
  const std::vector<uint8_t> bytes = ReadFileContents(DataPath() / "images" / "window-1000x500.wmf");
  return {bytes.begin(), bytes.end()};
}

// A document read from one package and what its main story received.
struct TVmlDocument {
  // Reads a package whose rIdPicture is APictureTarget (under word/).
  void Load(const std::string& ABody, const std::string& APictureTarget = "media/image1.emf") {
    // The relationship target is relative to word/, so the part itself is stored under "word/"
    // plus the same target. The two must stay in step or rIdPicture leads nowhere.
    TParts parts = UsualParts(ABody, {{"rIdPicture", std::string(ImageRelation), APictureTarget, ""}});
    // The extension alone picks the bytes: a target ending in .wmf gets the Windows metafile, and
    // other targets get the generated enhanced one.
    const bool metafile = APictureTarget.ends_with(".wmf");
    parts.push_back({"word/" + APictureTarget, metafile ? WindowsMetafilePart() : PicturePart()});
    // The import goes into the member Model, so capabilities set on it beforehand apply to the
    // read. Tests that call Load twice rely on the second import replacing the first content,
    // because First would otherwise still find the earlier run.
    TdxOpenXmlImporter importer(&Model, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
    TdxMemoryStream stream(Package(parts));
    importer.Import(&stream);
  }

  template <class TRun>
  TRun* First() const {
    // Walks the main story in run order and returns the first run that is a TRun or derives from
    // it. Null means there is none. The run belongs to the model, so the pointer should not be
    // kept across another Load.
    const TdxTextRunCollection& runs = *Model.GetPieceTable()->GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i)
      if (auto* run = dynamic_cast<TRun*>(runs.GetItem(i))) return run;
    return nullptr;
  }
  TdxInlinePictureRun* Inline() const { return First<TdxInlinePictureRun>(); }
  TdxFloatingObjectAnchorRun* Floating() const { return First<TdxFloatingObjectAnchorRun>(); }
  TdxFloatingObjectAnchorRun& FloatingOrFail() const {
    TdxFloatingObjectAnchorRun* run = Floating();
    EXPECT_NE(run, nullptr);
    return *run;
  }
  // Null covers two cases: no floating run at all, or a first floating run whose content is not a
  // text box. Later anchors are not looked at.
  TdxTextBoxFloatingObjectContent* TextBox() const {
    TdxFloatingObjectAnchorRun* run = Floating();
    return run ? dynamic_cast<TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
  }

  // What the run received: "none", "inline", "floating picture" or "text box".
  std::string Kind() const {
    // The order of the checks decides the answer. An inline picture wins over a floating object in
    // the same story, and the text box is asked for before the plain floating run because a text
    // box is a floating run too.
    if (Inline()) return "inline";
    if (TextBox()) return "text box";
    return Floating() ? "floating picture" : "none";
  }

  // Expected values are written in twips, 20 to a point, and converted here, so the comparisons do
  // not depend on the model's own unit. For example 10pt in a style is Twips(200).
  int32_t Twips(int32_t AValue) const { return Model.UnitConverter().TwipsToModelUnits(AValue); }
  int32_t ToTwips(int32_t AValue) const { return Model.UnitConverter().ModelUnitsToTwips(AValue); }

  TdxDocumentModel Model;
};

// Deriving from TVmlDocument gives each test a fresh Model and lets it call Load, Kind and the
// accessors unqualified.
class DocxVmlReader : public ::testing::Test, public TVmlDocument {};

// An enhanced metafile header whose last fields and end record are something else.
std::string BrokenMetafilePart() {
  const std::string hex =
      "010000005800000000000000000000005f0000002f0000000000000000000000ec090000f604000020454d46000001006c00000002000000"
      "01000000000000000000000000000000006d61696e2220786d6c6e733a7069633d22687474703a2f2f736368656d61732e6f7065";
  std::string bytes;
  // Two hex digits make one byte, so the text needs an even number of digits. Values above 7F do
  // not fit a signed char as numbers but keep their bit pattern, which is what the part needs:
  // "ec" is 236 and is stored as the byte EC.
  for (size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// ---- the edge cases, one table ----

struct TVmlCase {
  // Printed with a failed comparison, so it should say which rule the row stands for.
  const char* Name;
  std::string Body;
  // Chooses what the row compares. Returning text lets scales, colours, sizes and kinds share one
  // table and one comparison.
  std::function<std::string(TVmlDocument&)> Probe;
  std::string Expected;
};


// The scale is cut to a whole percent for the text. Without an inline picture the kind is
// returned, so a failing row shows what was read in its place.
std::string Scales(TVmlDocument& AReader) {
  TdxInlinePictureRun* run = AReader.Inline();
  if (!run) return AReader.Kind();
  return "inline " + std::to_string(static_cast<int>(run->GetScaleX())) + "x" +
         std::to_string(static_cast<int>(run->GetScaleY()));
}

// The position type is written as its enum number, which the table computes with the same cast. A
// text box or an inline picture gives its kind instead of a position.
std::string Position(TVmlDocument& AReader) {
  if (AReader.Kind() != "floating picture") return AReader.Kind();
  const TdxFloatingObjectProperties& properties = AReader.FloatingOrFail().GetFloatingObjectProperties();
  return "floating x " + std::to_string(AReader.ToTwips(properties.GetOffsetX())) + " twips from " +
         std::to_string(static_cast<int>(properties.GetHorizontalPositionType()));
}

// FWidth counts thousandths of a percent, so 40 percent reads as 40000. The Use getter is asked
// first because it tells a stated width from one that was never set.
std::string RelativeWidth(TVmlDocument& AReader) {
  const TdxFloatingObjectProperties& properties = AReader.FloatingOrFail().GetFloatingObjectProperties();
  if (!properties.GetUseRelativeWidth()) return "no relative width";
  return std::to_string(properties.GetRelativeWidth().FWidth) + " of " +
         std::to_string(static_cast<int>(properties.GetRelativeWidth().FFrom));
}

std::string FillColor(TVmlDocument& AReader) {
  const TdxShape& shape = AReader.FloatingOrFail().GetShape();
  if (!shape.GetUseFillColor()) return "no fill";
  char text[16];
  // Eight hex digits with alpha first: a fillcolor of #00ff00 comes out as FF00FF00, opaque green.
  // The eight digits and the terminator fit the 16 characters.
  std::snprintf(text, sizeof text, "%08X", shape.GetFillColor());
  return text;
}

// Tells a width that was stated or given by default from one never set. The default of 0.75 pt is
// 0.75 * 20 = 15 twips.
std::string OutlineWidth(TVmlDocument& AReader) {
  const TdxShape& shape = AReader.FloatingOrFail().GetShape();
  return shape.GetUseOutlineWidth() ? std::to_string(AReader.ToTwips(shape.GetOutlineWidth())) + " twips" : "no width";
}

// The margins are listed left, top, right, bottom, in the order of the inset attribute. With
// inset="5pt,2pt" the first two become 100 and 40 twips, and the missing two fall back to 144 and
// 72.
std::string Insets(TVmlDocument& AReader) {
  TdxTextBoxFloatingObjectContent* textBox = AReader.TextBox();
  if (!textBox) return AReader.Kind();
  const TdxTextBoxProperties& properties = textBox->TextBoxProperties();
  return std::to_string(AReader.ToTwips(properties.GetLeftMargin())) + " " +
         std::to_string(AReader.ToTwips(properties.GetTopMargin())) + " " +
         std::to_string(AReader.ToTwips(properties.GetRightMargin())) + " " +
         std::to_string(AReader.ToTwips(properties.GetBottomMargin()));
}

std::string KindOf(TVmlDocument& AReader) { return AReader.Kind(); }

// The text box's story, paragraph marks as they read, and the floating object's width in twips.
std::string TextBoxText(TVmlDocument& AReader) {
  TdxTextBoxFloatingObjectContent* textBox = AReader.TextBox();
  if (!textBox) return AReader.Kind();
  const TdxPieceTable& story = static_cast<const TdxPieceTable&>(*textBox->TextBox().PieceTable());
  std::u16string text;
  const TdxTextRunCollection& runs = *story.GetRuns();
  // The paragraph mark is a run of its own, so the runs are joined to get the text with its mark:
  // "boxed" is followed by "\r\n" in the expected value.
  for (int32_t i = 0; i < runs.GetCount(); ++i) text += runs.GetItem(i)->GetPlainText(story.TextBuffer());
  const int32_t width = AReader.FloatingOrFail().GetFloatingObjectProperties().GetActualSize().cx;
  return Utf16ToUtf8(text) + " @" + std::to_string(AReader.ToTwips(width));
}

// A VML text box of element AElement whose story holds one paragraph AText.
std::string TextBoxOf(const std::string& AElement, const std::string& AText, const std::string& AAttributes = "") {
  // AElement is the bare name, used for the start and the end tag alike; the v: prefix is added
  // here.
  return "<v:" + AElement + " " + AAttributes + "><v:textbox><w:txbxContent><w:p><w:r><w:t>" + AText +
         "</w:t></w:r></w:p></w:txbxContent></v:textbox></v:" + AElement + ">";
}

const char* const Absolute = "position:absolute;";

TEST(DocxVmlReaderTable, EachShapeBecomesWhatItsStyleAndAttributesSay) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  using From = TdxFloatingObjectRelativeFromHorizontal;
  // The enum numbers are computed from the enums, so renumbering them does not break the rows.
  const std::string column = std::to_string(static_cast<int>(H::Column));
  const std::string page = std::to_string(static_cast<int>(From::Page));
  // Scales follow from the picture's 288 x 144 points: a style of 144pt x 72pt gives 50x50. For
  // mso-width-percent a bare number counts tenths of a percent, so 400 is 40 percent, while 25%
  // means what it says. The value after a colon is compared with its leading space, which is why
  // "position: absolute" stays inline. A v:rect with a picture inserts nothing, yet the same
  // element with a text box is read, so the content decides as much as the element does.
  const TVmlCase cases[] = {
      {"a style of half the picture's size scales it 50 percent",
       PictRun(PictureShape("style=\"width:144pt;height:72pt\"")), Scales, "inline 50x50"},
      {"without a style the picture keeps its size", PictRun(PictureShape("")), Scales, "inline 100x100"},
      {"a w:pict directly in the paragraph is read too",
       "<w:p><w:pict" + std::string(VmlNamespaces) + ">" + PictureShape("style=\"width:144pt;height:72pt\"") +
           "</w:pict></w:p>",
       Scales, "inline 50x50"},
      {"w:object reads as w:pict", PictRun(PictureShape("style=\"width:144pt;height:72pt\""), "object"), Scales,
       "inline 50x50"},
      {"position:absolute with a margin floats the picture from the column",
       PictRun(PictureShape("style=\"position:absolute;margin-left:10pt;width:144pt;height:72pt\"")), Position,
       "floating x 200 twips from " + column},
      {"a space after the colon keeps the picture inline",
       PictRun(PictureShape("style=\"position: absolute;width:144pt;height:72pt\"")), Scales, "inline 50x50"},
      {"mso-width-percent 400 is 40 percent of the page",
       PictRun(PictureShape("style=\"position:absolute;mso-width-percent:400\"")), RelativeWidth, "40000 of " + page},
      {"mso-width-relative names what the percent is of",
       PictRun(PictureShape("style=\"position:absolute;mso-width-percent:25%;mso-width-relative:margin\"")),
       RelativeWidth, "25000 of " + std::to_string(static_cast<int>(From::Margin))},
      {"no fillcolor fills opaque white", PictRun(PictureShape(std::string("style=\"") + Absolute + "\"")), FillColor,
       "FFFFFFFF"},
      {"filled f leaves no fill", PictRun(PictureShape(std::string("filled=\"f\" style=\"") + Absolute + "\"")),
       FillColor, "no fill"},
      {"a fillcolor fills with it",
       PictRun(PictureShape(std::string("fillcolor=\"#00ff00\" style=\"") + Absolute + "\"")), FillColor, "FF00FF00"},
      {"a text box without strokeweight has a 0.75 pt outline",
       PictRun(TextBoxShape("style=\"position:absolute;width:100pt;height:50pt\"")), OutlineWidth, "15 twips"},
      {"a text box strokeweight of 2pt is 40 twips",
       PictRun(TextBoxShape("strokeweight=\"2pt\" style=\"width:100pt;height:50pt\"")), OutlineWidth, "40 twips"},
      {"an inset of two entries gives the right and bottom defaults",
       PictRun(TextBoxShape("style=\"width:100pt;height:50pt\"", "inset=\"5pt,2pt\"")), Insets, "100 40 144 72"},
      {"a shape without picture inserts nothing", PictRun("<v:shape id=\"s\" style=\"width:10pt\"/>"), KindOf, "none"},
      {"a rectangle is skipped", PictRun("<v:rect style=\"width:10pt\"><v:imagedata r:id=\"rIdPicture\"/></v:rect>"),
       KindOf, "none"},
      {"a rectangle's text box is read",
       PictRun(TextBoxOf("rect", "boxed", "style=\"position:absolute;width:100pt;height:50pt\"")), TextBoxText,
       "boxed\r\n @2000"},
      {"a rounded rectangle's text box is read", PictRun(TextBoxOf("roundrect", "round", "style=\"width:30pt\"")),
       TextBoxText, "round\r\n @600"},
      {"an oval's text box is read", PictRun(TextBoxOf("oval", "oval", "style=\"width:40pt\"")), TextBoxText,
       "oval\r\n @800"},
      {"a group without anything to draw inserts nothing",
       PictRun("<v:group style=\"width:20pt\"><v:rect style=\"width:10\"><v:imagedata r:id=\"rIdPicture\"/>"
               "</v:rect></v:group>"),
       KindOf, "none"},
  };
  // A new document for each row keeps one row's import from reaching the next, and EXPECT lets the
  // remaining rows run after a failure.
  for (const TVmlCase& c : cases) {
    TVmlDocument reader;
    reader.Load(c.Body);
    EXPECT_EQ(c.Probe(reader), c.Expected) << c.Name;
  }
}

// ---- groups ----

// Each shape of a group, of a nested group too, floats on its own where the groups'
// coordinate spaces put it, from the group's place; a line has no fill, and a shape with
// nothing to draw, an empty picture frame too, is left out. A group in the line floats at its place there and takes
// its own room.
TEST_F(DocxVmlReader, EachShapeOfAGroupFloatsWhereTheGroupsCoordinatesPutIt) {
  // Four members, of which two are drawn: the text box and the line inside the nested group. The
  // unfilled rectangle and the picture frame without a picture are there to be left out.
  const std::string members =
      TextBoxOf("rect", "first", "style=\"position:absolute;left:100;top:0;width:1000;height:500\"") +
      "<v:group style=\"position:absolute;left:100;top:500;width:2000;height:500\">"
      "<v:shape o:connectortype=\"straight\" strokecolor=\"#ff0000\" style=\"position:absolute;left:0;top:500;"
      "width:1000;height:0\"/></v:group><v:rect filled=\"f\" style=\"left:0;top:0;width:10;height:10\"/>"
      "<v:shape type=\"#_x0000_t75\" style=\"left:0;top:0;width:10;height:10\"/>";
  // The outer group maps 2000 x 1000 units to 200pt x 100pt, which is 4000 x 2000 twips, so one
  // unit is 2 twips in both directions. Its origin of 100,0 is taken off the members' left and
  // top.
  const auto group = [&](std::string_view APosition) {
    return PictRun("<v:group style=\"" + std::string(APosition) +
                   "width:200pt;height:100pt\" coordorigin=\"100,0\" coordsize=\"2000,1000\">" + members + "</v:group>");
  };
  // Collects the anchors in run order, where Floating would stop at the first. The order matters
  // below: the text box comes before the line.
  const auto anchors = [this] {
    std::vector<TdxFloatingObjectAnchorRun*> result;
    const TdxTextRunCollection& runs = *Model.GetPieceTable()->GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i)
      if (auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(runs.GetItem(i))) result.push_back(run);
    return result;
  };
  Load(group("position:absolute;margin-left:10pt;"));
  const std::vector<TdxFloatingObjectAnchorRun*> floating = anchors();
  // ASSERT, because the lines below index both entries.
  ASSERT_EQ(floating.size(), 2u);
  const TdxFloatingObjectProperties& box = floating[0]->GetFloatingObjectProperties();
  // The box's left of 100 less the origin of 100 is 0, so just the group's margin of 10pt, 200
  // twips, remains. Its 1000 x 500 units at 2 twips make 2000 x 1000 twips.
  EXPECT_EQ(box.GetOffset(), (TdxPoint{Twips(200), 0}));
  EXPECT_EQ(box.GetActualSize(), (TdxSize{Twips(2000), Twips(1000)}));
  // "first" fills positions 0 to 4, so the story ends at 5; the paragraph mark adds no further
  // position here.
  EXPECT_EQ(TextBox()->TextBox().PieceTable()->GetDocumentEndLogPosition(), 5);
  const TdxFloatingObjectProperties& line = floating[1]->GetFloatingObjectProperties();
  // The nested group starts at (100 - 100) * 2 + 200 = 200 and 500 * 2 = 1000 twips and is 4000 x
  // 1000 twips large. It states no coordsize, and the expected numbers rest on a space of 1000 x
  // 1000: 4 twips a unit across and 1 down. The line's top of 500 thus adds 500 twips and gives
  // 1500.
  EXPECT_EQ(line.GetOffset(), (TdxPoint{Twips(200), Twips(1500)}));
  // 1000 units at 4 twips make the width. The stated height of 0 becomes one model unit, not zero.
  EXPECT_EQ(line.GetActualSize(), (TdxSize{Twips(4000), 1}));
  EXPECT_EQ(floating[1]->GetShape().GetOutlineColor(), 0xFFFF0000u);
  EXPECT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(floating[1]->GetShape().GetFillColor()));

  // Empties the model before the second group is loaded. The anchors and property references taken
  // above belong to the old content and must not be used from here on.
  Model.ClearDocument();
  Load(group(""));
  const std::vector<TdxFloatingObjectAnchorRun*> inLine = anchors();
  ASSERT_EQ(inLine.size(), 2u);
  // Without position:absolute the group belongs to the line of text, so its shapes are placed from
  // the character and the line, not from the column and the paragraph.
  const TdxFloatingObjectProperties& last = inLine[1]->GetFloatingObjectProperties();
  EXPECT_EQ(last.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Character);
  EXPECT_EQ(last.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Line);
  EXPECT_EQ(last.GetTextWrapType(), TdxFloatingObjectTextWrapType::TopAndBottom);
  // Its room reaches the group's top: the line stands 1500 twips below it.
  EXPECT_EQ(last.GetTopDistance(), Twips(1500));
  // The room is taken once, by the last shape. The text box before it wraps nothing, as otherwise
  // the group would push the text away twice.
  EXPECT_EQ(inLine[0]->GetFloatingObjectProperties().GetTextWrapType(), TdxFloatingObjectTextWrapType::None);
}

// ---- pictures that are not read ----

TEST_F(DocxVmlReader, APictureThatDoesNotLoadIsShownAsThePlaceholder) {
  // The package is put together by hand because Load would add a picture that reads. The
  // relationship and the part name are the same as there.
  TParts parts = UsualParts(PictRun(PictureShape("style=\"width:144pt;height:72pt\"")),
                            {{"rIdPicture", std::string(ImageRelation), "media/image1.emf", ""}});
  parts.push_back({"word/media/image1.emf", BrokenMetafilePart()});
  TdxOpenXmlImporter importer(&Model, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  TdxMemoryStream stream(Package(parts));
  importer.Import(&stream);
  EXPECT_EQ(Kind(), "inline");
}

TEST_F(DocxVmlReader, AWindowsMetafileWithoutStyleIsNotInserted) {
  // The same body with the enhanced metafile is inserted at 100x100, so the difference lies in the
  // picture format and not in the missing style.
  Load(PictRun(PictureShape("")), "media/image1.wmf");
  EXPECT_EQ(Kind(), "none");
}

TEST_F(DocxVmlReader, AWindowsMetafileWithAStyleIsScaledToIt) {
  // The file's own header makes it 14999 x 7499 twips; the style asks for 1440 x 720.
  Load(PictRun(PictureShape("style=\"width:72pt;height:36pt\"")), "media/image1.wmf");
  ASSERT_EQ(Kind(), "inline");
  EXPECT_EQ(Inline()->GetOriginalSize(), (TdxSize{Twips(14999), Twips(7499)}));
  // 1440 of 14999 twips is 9.6 percent, and 720 of 7499 is as well. The scale is cut to a whole
  // percent, not rounded, hence exactly 9.
  EXPECT_EQ(Inline()->GetScaleX(), 9.0f);
  EXPECT_EQ(Inline()->GetScaleY(), 9.0f);
}

TEST_F(DocxVmlReader, WithoutInlinePicturesAllowedNothingIsRead) {
  // Set before Load, since the importer meets the setting while it reads. It holds for both loads:
  // the second shows that a floating picture is dropped too, not just an inline one.
  Model.GetDocumentCapabilities()->SetInlinePictures(TdxDocumentCapability::Disabled);
  Load(PictRun(PictureShape("style=\"width:144pt;height:72pt\"")));
  EXPECT_EQ(Kind(), "none");
  Load(PictRun(PictureShape("style=\"position:absolute\"")));
  EXPECT_EQ(Kind(), "none");
}

TEST_F(DocxVmlReader, AFloatingPictureStaysInTheTextWhereFloatingObjectsAreNotAllowed) {
  // Unlike the test above, the picture is kept: with floating objects disabled, position:absolute
  // is passed over and the picture goes into the text.
  Model.GetDocumentCapabilities()->SetFloatingObjects(TdxDocumentCapability::Disabled);
  Load(PictRun(PictureShape("style=\"position:absolute;width:144pt;height:72pt\"")));
  EXPECT_EQ(Kind(), "inline");
}

// ---- the floating object's properties ----

TEST_F(DocxVmlReader, TheStyleGivesSizeDistancesStackingAndPosition) {
  // Mixes the ways a length can be written: points, a negative value, a percentage, a bare number
  // and inches. The wrap distances show the units side by side: 9pt is 180 twips, a bare 127000
  // counts EMU, and 1in is 1440 twips.
  Load(PictRun(PictureShape(
      "style=\"position:absolute;margin-left:10pt;margin-top:-5pt;width:50%;height:36pt;"
      "mso-wrap-distance-left:9pt;mso-wrap-distance-top:127000;mso-wrap-distance-right:0;"
      "mso-wrap-distance-bottom:1in;mso-position-horizontal:center;mso-position-horizontal-relative:page;"
      "mso-position-vertical:bottom;mso-position-vertical-relative:line;rotation:90\"")));
  TdxFloatingObjectAnchorRun& anchor = FloatingOrFail();
  const TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
  // Half of the picture's 288 points.
  EXPECT_EQ(properties.GetActualSize(), (TdxSize{Twips(2880), Twips(720)}));
  // The margins are kept as the offset even though the style also asks for an alignment in both
  // directions; one does not clear the other.
  EXPECT_EQ(properties.GetOffset(), (TdxPoint{Twips(200), Twips(-100)}));
  EXPECT_EQ(properties.GetLeftDistance(), Twips(180));
  // A point is 12700 EMU, so this is 10 points, or 200 twips.
  EXPECT_EQ(properties.GetTopDistance(), Twips(200));  // 127000 EMU
  EXPECT_EQ(properties.GetRightDistance(), 0);
  EXPECT_EQ(properties.GetBottomDistance(), Twips(1440));
  EXPECT_EQ(properties.GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Center);
  EXPECT_EQ(properties.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(properties.GetVerticalPositionAlignment(), TzaDiveDizuShapeVerticalAlignment::Bottom);
  EXPECT_EQ(properties.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Line);
  // A rotation without a unit is in degrees; the fixed-point form with the fd suffix is covered by
  // the parser tests.
  EXPECT_EQ(anchor.GetShape().GetRotation(), Model.UnitConverter().DegreeToModelUnits(90));
  EXPECT_EQ(anchor.Name(), u"Picture 1");
}

// The style's decimal points are read as points under a locale with a decimal comma too.
TEST(DocxVmlReaderLocales, TheStyleReadsDecimalPointsUnderACommaLocale) {
  for (const char* locale : CommaLocales) {
    // Has to stand before Load, because the style is parsed during the import. It lives for one
    // pass of the loop.
    TScopedProcessLocale scope(locale);
    TVmlDocument reader;
    // Each length has a fraction, so a parser that follows the locale and stops at the point is
    // caught: 10.5pt is 210 twips, but would be 200 if read as 10. The .25in also covers a number
    // without a leading zero.
    reader.Load(PictRun(PictureShape(
        "style=\"position:absolute;margin-left:10.5pt;margin-top:.25in;width:72.5pt;height:36.25pt;"
        "mso-wrap-distance-left:4.5pt\"")));
    const TdxFloatingObjectProperties& properties = reader.FloatingOrFail().GetFloatingObjectProperties();
    EXPECT_EQ(properties.GetOffset(), (TdxPoint{reader.Twips(210), reader.Twips(360)})) << locale;
    EXPECT_EQ(properties.GetActualSize(), (TdxSize{reader.Twips(1450), reader.Twips(725)})) << locale;
    EXPECT_EQ(properties.GetLeftDistance(), reader.Twips(90)) << locale;
  }
}

TEST_F(DocxVmlReader, UnknownPositionTypesAreTheColumnAndTheParagraph) {
  Load(PictRun(PictureShape(
      "style=\"position:absolute;mso-position-horizontal-relative:nowhere;mso-position-vertical-relative:nowhere\"")));
  const TdxFloatingObjectProperties& properties = FloatingOrFail().GetFloatingObjectProperties();
  EXPECT_EQ(properties.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  EXPECT_EQ(properties.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
}

TEST_F(DocxVmlReader, ADeclarationThatDoesNotReadLeavesTheOthersStanding) {
  // The two unreadable declarations stand before and between good ones, which shows that parsing
  // goes on after a failure.
  Load(PictRun(
      PictureShape("style=\"position:absolute;width:10furlongs;height:36pt;rotation:3grad;margin-left:2pt\"")));
  TdxFloatingObjectAnchorRun& anchor = FloatingOrFail();
  const TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
  // The unreadable width leaves the picture's own 288 points, 5760 twips, while the height is
  // taken from the style. The width is not scaled along with the height.
  EXPECT_EQ(properties.GetActualSize(), (TdxSize{Twips(5760), Twips(720)}));
  EXPECT_EQ(properties.GetOffsetX(), Twips(40));
  EXPECT_EQ(anchor.GetShape().GetRotation(), 0);
}

TEST_F(DocxVmlReader, WrapLocksAndCellLayoutComeFromTheirElements) {
  // There are two separate locks: o:lock with aspectratio sets LockAspectRatio, and w10:anchorlock
  // sets Locked. The overlap setting is an attribute of the shape itself, so it is passed with the
  // style.
  Load(PictRun(PictureShape("o:allowoverlap=\"f\" style=\"position:absolute\"",
                            "<w10:wrap type=\"tight\" side=\"left\"/><o:lock v:ext=\"edit\" aspectratio=\"t\"/>"
                            "<w10:anchorlock/>")));
  const TdxFloatingObjectProperties& properties = FloatingOrFail().GetFloatingObjectProperties();
  EXPECT_EQ(properties.GetTextWrapType(), TdxFloatingObjectTextWrapType::Tight);
  EXPECT_EQ(properties.GetTextWrapSide(), TdxFloatingObjectTextWrapSide::Left);
  EXPECT_TRUE(properties.GetLockAspectRatio());
  EXPECT_TRUE(properties.GetLocked());
  EXPECT_FALSE(properties.GetAllowOverlap());
  // Without o:allowincell the object lays out in a table cell.
  EXPECT_TRUE(properties.GetLayoutInTableCell());
}

TEST_F(DocxVmlReader, APictureOutlineIsSetOnlyWhenStated) {
  Load(PictRun(PictureShape("strokecolor=\"red\" strokeweight=\"3pt\" style=\"position:absolute\"")));
  const TdxShape& shape = FloatingOrFail().GetShape();
  EXPECT_EQ(shape.GetOutlineColor(), 0xFFFF0000u);
  EXPECT_EQ(shape.GetOutlineWidth(), Twips(60));
  // The second load states no outline and must leave both properties unset, where a text box would
  // get a black outline of 0.75 pt.
  Load(PictRun(PictureShape("style=\"position:absolute\"")));
  EXPECT_FALSE(FloatingOrFail().GetShape().GetUseOutlineColor());
  EXPECT_FALSE(FloatingOrFail().GetShape().GetUseOutlineWidth());
}

TEST_F(DocxVmlReader, ATextBoxFloatsWithItsStoryAndABlackOutline) {
  // The style has no position:absolute, so this also shows that a text box floats by itself. The
  // wrap style "none" turns off wrapping inside the box; it is not the wrapping of text around it.
  Load(PictRun(TextBoxShape("style=\"width:100pt;height:50pt;v-text-anchor:middle;mso-wrap-style:none\"")));
  TdxTextBoxFloatingObjectContent* textBox = TextBox();
  ASSERT_NE(textBox, nullptr);
  const TdxPieceTable& story = static_cast<const TdxPieceTable&>(*textBox->TextBox().PieceTable());
  EXPECT_EQ(story.GetRuns()->GetItem(0)->GetPlainText(story.TextBuffer()), u"inside");
  const TdxFloatingObjectAnchorRun& anchor = FloatingOrFail();
  EXPECT_EQ(anchor.GetShape().GetOutlineColor(), TdxAlphaColors::Black);
  EXPECT_EQ(anchor.GetShape().GetFillColor(), TdxAlphaColors::White);
  EXPECT_EQ(anchor.GetFloatingObjectProperties().GetActualSize(), (TdxSize{Twips(2000), Twips(1000)}));
  EXPECT_EQ(textBox->TextBoxProperties().GetVerticalAlignment(), TdxVerticalAlignment::Center);
  EXPECT_FALSE(textBox->TextBoxProperties().GetWrapText());
  EXPECT_EQ(anchor.Name(), u"Text Box 1");
}

// ---- the style parser ----

TEST(DocxVmlStyle, TheKeywordTableHoldsEveryPropertyOnce) {
  TdxDocumentModel model;
  // The second argument is the starting size, which a style changes when it states a readable
  // width or height.
  TdxInlinePictureCssParser parser(model, {100, 100});
  const auto rows = TdxInlinePictureCssParser::KeywordRows();
  // The count is fixed here on purpose, so adding or removing a style property means changing this
  // number as well.
  EXPECT_EQ(rows.size(), 20u);
  // The table is keyed by name, so a name listed twice would leave it smaller than the rows.
  EXPECT_EQ(parser.GetCssKeywordTable().size(), rows.size());
  // The keys are stored in upper case, so a lookup has to convert the name first, as is done here.
  for (const auto& row : rows)
    EXPECT_TRUE(parser.GetCssKeywordTable().contains(TdxCustomCssParser::ConvertKeyToUpper(row.Name)));
}

TEST(DocxVmlStyle, PercentValues) {
  const struct {
    std::u16string_view Text;
    int32_t Expected;
  } cases[] = {{u"400", 40000}, {u" 40% ", 40000}, {u"12.5%", 12500}, {u"x", 100000}, {u"%", 100000}, {u"", 100000}};
  // Results are in thousandths of a percent. A bare number counts tenths of a percent, 400 * 100 =
  // 40000, and one with a percent sign counts percents, 12.5 * 1000 = 12500. Spaces around the
  // value are ignored, and text without a number, the empty one included, gives 100 percent.
  for (const auto& c : cases) EXPECT_EQ(TdxInlinePictureCssParser::ParsePercent(c.Text), c.Expected);
}

TEST(DocxVmlStyle, RotationInFixedDegreesAndTheStartingValues) {
  TdxDocumentModel model;
  TdxInlinePictureCssParser parser(model, {300, 200});
  // Before a style is parsed, the parser already holds its defaults: the size it was given, a left
  // distance of 180, a top distance of 0 and the page as the base of relative widths.
  EXPECT_EQ(parser.Size(), (TdxSize{300, 200}));
  EXPECT_EQ(parser.LeftDistance(), 180);
  EXPECT_EQ(parser.TopDistance(), 0);
  EXPECT_EQ(parser.FromWidth(), TdxFloatingObjectRelativeFromHorizontal::Page);
  // With the fd suffix a degree is 65536 units, so 5898240 / 65536 = 90 degrees. A fractional
  // z-index loses its fraction toward zero, so -7.9 becomes -7 and not -8.
  parser.ParseAttribute(u"rotation:5898240FD;z-index:-7.9");
  EXPECT_TRUE(parser.UseRotation());
  EXPECT_EQ(parser.Rotation(), model.UnitConverter().DegreeToModelUnits(90));
  EXPECT_EQ(parser.ZOrder(), -7);
  // Parsing again on the same parser replaces the earlier value. A number beyond 32 bits stops at
  // the largest int32_t and does not wrap.
  parser.ParseAttribute(u"z-index:1e12");
  EXPECT_EQ(parser.ZOrder(), 2147483647);
}

// ---- round trips through the writer's VML ----

std::string ValueText(bool AValue) { return AValue ? "t" : "f"; }
std::string ValueText(int32_t AValue) { return std::to_string(AValue); }
std::string ValueText(uint32_t AValue) { return std::to_string(AValue); }
// Prints an enum as its number, since a scoped enum does not convert to int by itself. The
// constraint keeps other types out, so a property type without an overload fails to compile. The
// overloads have to stand before the Describe functions that call them.
template <typename T>
  requires std::is_enum_v<T>
std::string ValueText(T AValue) {
  return std::to_string(static_cast<int>(AValue));
}
std::string ValueText(const TdxSize& AValue) { return ValueText(AValue.cx) + "x" + ValueText(AValue.cy); }
std::string ValueText(const TdxPoint& AValue) { return ValueText(AValue.X) + "," + ValueText(AValue.Y); }
std::string ValueText(const TdxFloatingObjectRelativeWidth& AValue) {
  return ValueText(AValue.FWidth) + " of " + ValueText(AValue.FFrom);
}
std::string ValueText(const TdxFloatingObjectRelativeHeight& AValue) {
  return ValueText(AValue.FHeight) + " of " + ValueText(AValue.FFrom);
}

// Expanded once for each name and type in a property list; T goes unused. It appends " Name=value"
// for a property that was stated and nothing for one left at its default, so two texts also differ
// when just one side states a property. It needs AProperties and text in the function around it. A
// property added to a list joins the comparison by itself, provided ValueText takes its type.
#define VELMO_DESCRIBE_USED(N, T) \
  if (AProperties.GetUse##N()) text += " " #N "=" + ValueText(AProperties.Get##N());

std::string Describe(const TdxFloatingObjectProperties& AProperties) {
  std::string text;
  ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(VELMO_DESCRIBE_USED)
  return text;
}
std::string Describe(const TdxShape& AProperties) {
  std::string text;
  ZADIVEDIZU_SHAPE_PROPERTIES(VELMO_DESCRIBE_USED)
  return text;
}
std::string Describe(const TdxTextBoxProperties& AProperties) {
  std::string text;
  ZADIVEDIZU_TEXT_BOX_PROPERTIES(VELMO_DESCRIBE_USED)
  return text;
}
#undef VELMO_DESCRIBE_USED

// Everything a text box anchor holds that VML carries.
std::string DescribeTextBox(const TdxFloatingObjectAnchorRun& AAnchor) {
  // The anchor passed in must hold a text box, because the cast does not check it.
  const auto& content = static_cast<const TdxTextBoxFloatingObjectContent&>(AAnchor.GetContent());
  const auto& story = static_cast<const TdxPieceTable&>(*content.TextBox().PieceTable());
  // The parts stand on lines of their own, so a failed comparison shows whether the object, the
  // shape, the text box, the name or the text differs. The text is that of the story's first run.
  return "object" + Describe(AAnchor.GetFloatingObjectProperties()) + "\nshape" + Describe(AAnchor.GetShape()) +
         "\ntext box" + Describe(content.TextBoxProperties()) + "\nname " + Utf16ToUtf8(AAnchor.Name()) +
         "\ntext " + Utf16ToUtf8(story.GetRuns()->GetItem(0)->GetPlainText(story.TextBuffer()));
}

// The package with every markup-compatibility Choice taken out, so that a reader
// reads the Fallback's VML.
std::vector<uint8_t> WithoutChoices(const TDocxPackage& APackage) {
  TdxZipArchiveWriter writer;
  for (const TdxZipEntry& entry : APackage.Entries()) {
    std::string text(entry.Data.begin(), entry.Data.end());
    // Just the main document is altered; the other entries go into the new archive with the same
    // bytes.
    if (entry.Name == "word/document.xml")
      for (size_t start = text.find("<mc:Choice"); start != std::string::npos; start = text.find("<mc:Choice")) {
        const std::string end = "</mc:Choice>";
        // Removes from the opening tag through the end of the closing one. With a start of 100 and
        // the closing tag at 150, that is 150 + 12 - 100 = 62 characters. Since the found tag is
        // gone afterwards, searching from the beginning again finds the next one, and the loop
        // ends when none is left.
        text.erase(start, text.find(end, start) + end.size() - start);
      }
    writer.Add(entry.Name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  return writer.Finish();
}

class DocxVmlRoundTrip : public ::testing::Test {
protected:
  // The body text goes in first and the anchor is then put in front of it at position 0. The
  // content has to be set here, before a test calls TextBoxProperties, which casts whatever
  // content the anchor holds.
  void SetUp() override {
    Model.GetPieceTable()->InsertText(0, u"body");
    Anchor = Model.GetPieceTable()->InsertFloatingObjectAnchor(0);
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, u"inside");
    Anchor->SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(*Anchor, story));
    Anchor->SetName(u"Box");
  }
  TdxFloatingObjectProperties& Properties() { return Anchor->GetFloatingObjectProperties(); }
  TdxTextBoxProperties& TextBoxProperties() {
    return static_cast<TdxTextBoxFloatingObjectContent&>(Anchor->GetContent()).TextBoxProperties();
  }
  // The anchor read back from the VML the writer wrote.
  TdxFloatingObjectAnchorRun* ReadBack() {
    // Saves Model, keeps the fallback's VML and imports it into a second model, so the original
    // anchor stays untouched for the comparison. The result is null when no floating object came
    // back, which the tests check first.
    TdxOpenXmlImporter importer(&FRead.Model,
                                TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
    TdxMemoryStream stream(WithoutChoices(SaveCheckedDocx(Model)));
    importer.Import(&stream);
    return FRead.Floating();
  }

  TdxDocumentModel Model;
  // Points at a run owned by Model, set anew by SetUp for each test.
  TdxFloatingObjectAnchorRun* Anchor = nullptr;

private:
  // A member and not a local of ReadBack, because the returned anchor lives in its model and must
  // outlast the call.
  TVmlDocument FRead;
};

TEST_F(DocxVmlRoundTrip, ATextBoxComesBackFromItsVml) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  // The whole description is compared at the end, and it lists stated properties. Whatever the
  // reader states on its own must therefore be stated here too, even a value equal to its default
  // such as the left distance of 180, or the texts would differ.
  TdxFloatingObjectProperties& properties = Properties();
  properties.SetZOrder(1);
  properties.SetActualSize({2000, 1000});
  properties.SetLeftDistance(180);
  properties.SetRightDistance(180);
  properties.SetTopDistance(20);
  properties.SetBottomDistance(0);
  properties.SetOffset({300, -40});
  properties.SetHorizontalPositionType(H::Margin);
  properties.SetVerticalPositionType(V::Page);
  properties.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::Center);
  properties.SetLayoutInTableCell(true);
  properties.SetAllowOverlap(false);
  properties.SetLockAspectRatio(true);
  properties.SetLocked(true);
  properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  properties.SetTextWrapSide(TdxFloatingObjectTextWrapSide::Left);
  properties.SetRelativeWidth(
      TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Margin, 40000));
  TdxShape& shape = Anchor->GetShape();
  // Yellow and red differ from the white fill and black outline the reader gives by default, so
  // the values must really have travelled through the VML.
  shape.SetFillColor(0xFFFFFF00);
  shape.SetOutlineColor(0xFFFF0000);
  shape.SetOutlineWidth(40);
  shape.SetRotation(Model.UnitConverter().DegreeToModelUnits(30));
  TdxTextBoxProperties& textBox = TextBoxProperties();
  // The writer states margins in whole millimetres: 0 is the one that comes back exactly.
  textBox.SetLeftMargin(0);
  textBox.SetTopMargin(0);
  // Missing right and bottom insets read as 144 and 72 twips, so zeros coming back also prove that
  // the writer stated them.
  textBox.SetRightMargin(0);
  textBox.SetBottomMargin(0);
  textBox.SetResizeShapeToFitText(true);
  textBox.SetWrapText(false);
  textBox.SetVerticalAlignment(TdxVerticalAlignment::Bottom);
  TdxFloatingObjectAnchorRun* read = ReadBack();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(DescribeTextBox(*read), DescribeTextBox(*Anchor));
}

TEST_F(DocxVmlRoundTrip, APlainTextBoxComesBackWithTheReadersDefaultsOnly) {
  Properties().SetActualSize({1440, 720});
  Properties().SetZOrder(1);
  TdxFloatingObjectAnchorRun* read = ReadBack();
  ASSERT_NE(read, nullptr);
  // Single values are compared here instead of the full descriptions, because the reader adds a
  // white fill that the original never stated and the two texts would not match.
  EXPECT_EQ(read->GetFloatingObjectProperties().GetActualSize(), (TdxSize{1440, 720}));
  // Without an outline colour the writer says stroked="f"; without a fill the reader fills white.
  EXPECT_FALSE(read->GetShape().GetUseOutlineColor());
  EXPECT_EQ(read->GetShape().GetFillColor(), TdxAlphaColors::White);
  EXPECT_EQ(Utf16ToUtf8(read->Name()), "Box");
}

}  // namespace
}  // namespace velmo::test
