// Shape groups of the RTF reader: picture shapes, text boxes, properties and the page background.
#include "formats/rtf/RtfPictureSupport.h"
#include "foundation/zaDiveDizu.Options.Core.h"

#include <gtest/gtest.h>

#include <climits>

using namespace velmo::test;

namespace {

// The space after \sn and \sv ends the keyword, so the value may be empty, negative or a whole
// group such as a picture.
std::string Property(const std::string& AName, const std::string& AValue) {
  return "{\\sp{\\sn " + AName + "}{\\sv " + AValue + "}}";
}

// The keywords go before the properties and the picture is the value of "pib". The \shprslt group
// holds a second picture with one zero byte, which must not show up as another run.
std::string PictureShape(const std::string& AKeywords, const std::string& AProperties = "") {
  return "{\\shp{\\*\\shpinst" + AKeywords + Property("pib", WmfPicture("\\picw2540\\pich1270")) + AProperties +
         "}{\\shprslt{\\pict\\wmetafile8 00}}}";
}

// The corners, in twips, give a shape 2000 wide and 1000 high at the origin. That differs from the
// picture's own 1440 by 720, so tests can tell which size was used.
constexpr const char* Rectangle = "\\shpleft0\\shptop0\\shpright2000\\shpbottom1000";

// Anchor(), Floating() and Shape() look up the anchor in the current Model on each call, so they
// are right after a second Load, while references kept from before it are not.
class RtfShapes : public ::testing::Test {
protected:
  // The shape stands between "a" and "b", so tests can see from the text and the paragraph count
  // what it left behind.
  void Load(const std::string& ABody) { Model = LoadRtfModel("{\\rtf1 a" + ABody + "b}"); }
  // More than one anchor is reported and the first is used. With none, at(0) throws and the test
  // ends there.
  TdxFloatingObjectAnchorRun& Anchor() {
    const std::vector<TdxFloatingObjectAnchorRun*> anchors = RunsOf<TdxFloatingObjectAnchorRun>(*Model);
    EXPECT_EQ(anchors.size(), 1u);
    return *anchors.at(0);
  }
  TdxFloatingObjectProperties& Floating() { return Anchor().GetFloatingObjectProperties(); }
  TdxShape& Shape() { return Anchor().GetShape(); }
  int32_t Twips(int32_t AValue) const { return Model->UnitConverter().TwipsToModelUnits(AValue); }
  // Expected values pass through the model's own converter, so rounding from EMU is the same on
  // both sides.
  int32_t Emu(int32_t AValue) const { return Model->UnitConverter().EmuToModelUnits(AValue); }

  std::unique_ptr<TdxDocumentModel> Model;
};

// Nothing gives the shape a place on the page, so the picture goes into the text at its own size
// of 1440 by 720 twips. The paragraph ends after it: "a" and the picture are paragraph 0, "b" is
// the next.
TEST_F(RtfShapes, PictureWithoutRectangleIsInlineAndEndsTheParagraph) {
  Load(PictureShape(""));
  EXPECT_TRUE(RunsOf<TdxFloatingObjectAnchorRun>(*Model).empty());
  const std::vector<TdxInlinePictureRun*> pictures = RunsOf<TdxInlinePictureRun>(*Model);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->GetOriginalSize(), Model->UnitConverter().TwipsToModelUnits(TdxSize{1440, 720}));
  EXPECT_EQ(Model->GetPieceTable()->GetParagraphCount(), 2);
  EXPECT_EQ(pictures[0]->Paragraph()->GetIndex(), 0);
}

TEST_F(RtfShapes, PictureWithRectangleFloats) {
  Load(PictureShape(Rectangle, Property("wzName", "Logo")));
  // The size comes from the rectangle and not from the picture.
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{Twips(2000), Twips(1000)}));
  EXPECT_EQ(Floating().GetOffset(), (TdxPoint{0, 0}));
  EXPECT_EQ(Anchor().Name(), u"Logo");
  ASSERT_NE(Anchor().GetPictureContent(), nullptr);
  EXPECT_EQ(Model->GetPieceTable()->GetParagraphCount(), 1);
}

// Rotation counts 65536 to the degree, so 5898240 is 90. The centre (1000, 500) stays fixed while
// the sides change places to 1000 by 2000, which puts the left edge at 1000 - 500 = 500 and the
// top at 500 - 1000 = -500.
TEST_F(RtfShapes, QuarterTurnSwapsTheSizeAboutTheCentre) {
  Load(PictureShape(Rectangle, Property("rotation", "5898240")));
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{Twips(1000), Twips(2000)}));
  EXPECT_EQ(Floating().GetOffset(), (TdxPoint{Twips(500), Twips(-500)}));
  EXPECT_EQ(Shape().GetRotation(), Model->UnitConverter().FDToModelUnits(5898240));
  // Half a turn keeps the rectangle; a negative quarter is three quarters.
  Load(PictureShape(Rectangle, Property("rotation", "11796480")));
  // 11796480 is 180 degrees, so the sides do not change places.
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{Twips(2000), Twips(1000)}));
  Load(PictureShape(Rectangle, Property("rotation", "-5898240")));
  // -5898240 is -90 degrees, the same turn as 270, so the sides change places as they do at 90.
  EXPECT_EQ(Floating().GetActualSize(), (TdxSize{Twips(1000), Twips(2000)}));
}

// The first row shows that \shpwr3 does not undo an earlier \shpwr2. The rows with \shpfblwtxt1
// show that it puts the shape behind the text when there is no wrapping, but not with the tight
// wrapping of \shpwr4.
TEST_F(RtfShapes, WrapKeywords) {
  using W = TdxFloatingObjectTextWrapType;
  struct TCase {
    const char* Keywords;
    W Wrap;
    bool Behind;
  } const cases[] = {
      {"\\shpwr2\\shpwr3", W::Square, false},  {"\\shpwr3", W::None, false},
      {"\\shpwr4\\shpfblwtxt1", W::Tight, false}, {"\\shpfblwtxt1", W::None, true},
      {"\\shpwr1", W::TopAndBottom, false},    {"\\shpwr5", W::Through, false},
  };
  for (const TCase& c : cases) {
    Load(PictureShape(std::string(Rectangle) + c.Keywords));
    EXPECT_EQ(Floating().GetTextWrapType(), c.Wrap) << c.Keywords;
    EXPECT_EQ(Floating().GetIsBehindDoc(), c.Behind) << c.Keywords;
  }
  Load(PictureShape(std::string(Rectangle) + "\\shpwrk2\\shpz7\\shpbxpage\\shpbypara\\shplockanchor"));
  EXPECT_EQ(Floating().GetTextWrapSide(), TdxFloatingObjectTextWrapSide::Right);
  EXPECT_EQ(Floating().GetZOrder(), 7);
  EXPECT_EQ(Floating().GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(Floating().GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  EXPECT_TRUE(Floating().GetLocked());
}

TEST_F(RtfShapes, Outline) {
  // Turning the line off leaves neither width nor colour in use.
  Load(PictureShape(Rectangle, Property("fLine", "0")));
  EXPECT_FALSE(Shape().GetUseOutlineWidth());
  EXPECT_FALSE(Shape().GetUseOutlineColor());
  Load(PictureShape(Rectangle));
  // A shape that says nothing about its line gets the defaults: black and 9525 EMU, which is 0.75
  // point at 12700 EMU to the point.
  EXPECT_EQ(Shape().GetOutlineWidth(), Emu(9525));
  EXPECT_EQ(Shape().GetOutlineColor(), TdxAlphaColors::Black);
  // A picture frame keeps the outline it has.
  Load(PictureShape(Rectangle, Property("shapeType", "75")));
  EXPECT_FALSE(Shape().GetUseOutlineWidth());
  Load(PictureShape(Rectangle, Property("lineWidth", "12700") + Property("lineColor", "65280")));
  EXPECT_EQ(Shape().GetOutlineWidth(), Emu(12700));
  // 65280 is 0x00FF00. Green is the middle byte in both byte orders, and the model adds the opaque
  // alpha byte in front.
  EXPECT_EQ(Shape().GetOutlineColor(), 0xFF00FF00u);
}

TEST_F(RtfShapes, FillColour) {
  Load(PictureShape(Rectangle, Property("fillColor", "255")));
  // The file keeps red in the lowest byte and the model keeps it above green and blue, so 255
  // turns into opaque red.
  EXPECT_EQ(Shape().GetFillColor(), 0xFFFF0000u);
  Load(PictureShape(Rectangle, Property("fillColor", "305419896")));  // 0x12345678: the top byte is ignored
  // From the low end the bytes are 0x78 red, 0x56 green and 0x34 blue, which gives 785634 behind
  // the alpha byte.
  EXPECT_EQ(Shape().GetFillColor(), 0xFF785634u);
  // Names match exactly: this one is read, never applied.
  Load(PictureShape(Rectangle, Property("FillColor", "255")));
  EXPECT_FALSE(Shape().GetUseFillColor());
  Load(PictureShape(Rectangle, Property("fFilled", "0") + Property("fillColor", "255")));
  // fFilled stands before the colour and still wins, so the result cannot depend on which property
  // comes first.
  EXPECT_FALSE(Shape().GetUseFillColor());
  // A value before its name has no name to go to.
  Load(PictureShape(Rectangle, "{\\sp{\\sv 255}{\\sn fillColor}}"));
  EXPECT_FALSE(Shape().GetUseFillColor());
}

TEST_F(RtfShapes, RelativeSizesAndPositions) {
  // The values count tenths of a percent and the model takes them times 100: 500 is 50 percent and
  // becomes 50000. The width has no "sizerelh" and is relative to the page, while "sizerelv" 0
  // makes the height relative to the margin.
  Load(PictureShape(Rectangle, Property("pctHoriz", "500") + Property("pctVert", "250") + Property("sizerelv", "0")));
  EXPECT_EQ(Floating().GetRelativeWidth(),
            TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Page, 50000));
  EXPECT_EQ(Floating().GetRelativeHeight(),
            TdxFloatingObjectRelativeHeight::Create(TdxFloatingObjectRelativeFromVertical::Margin, 25000));
  // Percentages times 100 are taken in 64 bits and clamped.
  Load(PictureShape(Rectangle, Property("pctHoriz", "2147483647") + Property("pctHorizPos", "-2147483647")));
  // 2147483647 * 100 is far beyond 32 bits. A wrapped product could come out small or with the
  // wrong sign, so the limits themselves are expected.
  EXPECT_EQ(Floating().GetRelativeWidth().FWidth, INT32_MAX);
  EXPECT_EQ(Floating().GetPercentOffsetX(), INT32_MIN);
  // The vertical base 9 is given to show that such a value does not stop the import. What it
  // selects is not checked.
  Load(PictureShape(Rectangle, Property("posh", "2") + Property("posrelh", "1") + Property("posv", "3") +
                                   Property("posrelv", "9") + Property("dxWrapDistLeft", "635000")));
  EXPECT_EQ(Floating().GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Center);
  EXPECT_EQ(Floating().GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(Floating().GetVerticalPositionAlignment(), TzaDiveDizuShapeVerticalAlignment::Bottom);
  EXPECT_EQ(Floating().GetLeftDistance(), Emu(635000));
  // No right distance is given, so the default of 114305 EMU applies.
  EXPECT_EQ(Floating().GetRightDistance(), Emu(114305));
}

// "\u" escapes in a name are decoded and their fallback characters skipped.
TEST_F(RtfShapes, NamesDecodeUnicodeEscapes) {
  // 1071 is U+042F. The "?" after it is the one fallback character and is dropped, while the
  // semicolon belongs to the name and does not end it.
  Load(PictureShape(Rectangle, Property("wzName", "\\u1071?x;y")));
  EXPECT_EQ(Anchor().Name(), u"\u042Fx;y");
  Load(PictureShape(Rectangle, Property("wzName", "")));
  EXPECT_EQ(Anchor().Name(), u"");
}

TEST_F(RtfShapes, TextBoxHoldsItsOwnStory) {
  Load(std::string("{\\shp{\\*\\shpinst") + Rectangle + Property("dxTextLeft", "91440") +
       "{\\shptxt \\b inside\\par}}}");
  // The cast gives null when the anchor holds a picture or other content, and the ASSERT stops the
  // test before it is used.
  auto* content = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&Anchor().GetContent());
  ASSERT_NE(content, nullptr);
  // The closing \par ends the one paragraph of the box and adds no empty second one.
  EXPECT_EQ(StoryText(static_cast<TdxSimplePieceTable&>(*content->TextBox().PieceTable())), u"inside\r");
  EXPECT_EQ(content->TextBoxProperties().GetLeftMargin(), Emu(91440));
  // The anchor takes a place of its own between "a" and "b", so the two letters no longer stand
  // side by side in the body.
  EXPECT_EQ(StoryText(*Model->GetPieceTable()).find(u"ab"), std::u16string::npos);
}

// With neither picture nor text box there is nothing to keep. The shape leaves no anchor, no space
// and no paragraph end: "a" and "b" are neighbours.
TEST_F(RtfShapes, OtherShapesAreDropped) {
  Load(std::string("{\\shp{\\*\\shpinst") + Rectangle + Property("shapeType", "1") + "}}");
  EXPECT_TRUE(RunsOf<TdxFloatingObjectAnchorRun>(*Model).empty());
  EXPECT_EQ(StoryText(*Model->GetPieceTable()), u"ab\r");
}

// Load() would make a model that allows floating objects, so the capability is switched off on a
// model built here, before the import. The rectangle then has no effect, and the picture is placed
// as one without a rectangle, paragraph end included.
TEST_F(RtfShapes, WithoutFloatingObjectsAPictureShapeIsInline) {
  Model = std::make_unique<TdxDocumentModel>();
  Model->GetDocumentCapabilities()->SetFloatingObjects(TdxDocumentCapability::Disabled);
  TdxRtfImporter importer(Model.get(), nullptr);
  const std::string rtf = "{\\rtf1 a" + PictureShape(Rectangle) + "b}";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  importer.Import(&stream);
  EXPECT_TRUE(RunsOf<TdxFloatingObjectAnchorRun>(*Model).empty());
  EXPECT_EQ(RunsOf<TdxInlinePictureRun>(*Model).size(), 1u);
  EXPECT_EQ(Model->GetPieceTable()->GetParagraphCount(), 2);
}

// The shape in the background group gives its fill colour to the page and is not kept as a shape
// itself.
TEST_F(RtfShapes, BackgroundFillSetsThePageColour) {
  Load("{\\*\\background{\\shp{\\*\\shpinst" + Property("fillColor", "255") + "}}}");
  EXPECT_EQ(Model->DocumentProperties().GetPageBackColor(), 0xFFFF0000u);
  EXPECT_TRUE(RunsOf<TdxFloatingObjectAnchorRun>(*Model).empty());
  Load("{\\*\\background{\\shp{\\*\\shpinst" + Property("fFilled", "1") + "}}}");
  // A fill that is switched on but names no colour must leave the page as it was. The expected
  // value is read from a plain document and not written down, so it follows the model's default.
  const TdxAlphaColor unset = LoadRtfModel("{\\rtf1 x}")->DocumentProperties().GetPageBackColor();
  EXPECT_EQ(Model->DocumentProperties().GetPageBackColor(), unset);
}

}  // namespace
