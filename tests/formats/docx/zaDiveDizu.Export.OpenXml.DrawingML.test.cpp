// Pictures, floating objects and text boxes as the DOCX writer saves them, read back
// from the package's main document part.
#include "DocxExportTestSupport.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Metafile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <set>

namespace velmo::test {
namespace {

// Fixture for the drawing tests. A test builds content in Model through the helpers, saves it, and
// inspects the parsed main part. GoogleTest builds a new fixture for each test, so each starts
// with an empty model and the first drawing it saves gets id 1.
class TDrawingMLExportTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  int32_t End() { return Story().GetDocumentEndLogPosition(); }

  // Builds a new 10 x 10 empty EMF on each call and hands it to the model's image cache, which
  // takes the pointer over. The content is identical each time, and the namespace test below
  // relies on an inline and a floating picture both embedding Relimage1.
  TdxOfficeImageReference Image() {
    auto emf = std::make_unique<TdxOfficeEmfImage>();
    emf->LoadFromBytes(TdxMetafile::CreateEmptyEmf({10, 10}));
    return TdxOfficeImageReference(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(emf)));
  }
  // AScale is applied to both directions, so 200 enlarges width and height alike. The picture goes
  // in at the current end of the text, which makes the order of the helper calls the order of the
  // drawings in the saved part.
  TdxInlinePictureRun& InlinePicture(int32_t AScale = 100) {
    TdxOfficeImageReference image = Image();
    return *Story().InsertInlinePicture(End(), image, AScale, AScale);
  }
  // Floating objects of 1440 x 720 twips, appended to the text.
  TdxFloatingObjectAnchorRun& FloatingPicture(const std::u16string& AName = {}) {
    // The anchor must be in the story before it gets content, because the content object is
    // constructed with a reference to it.
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(End());
    anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, Image()));
    // An empty name leaves the writer to make one up from the drawing id, such as Picture 1; a
    // given name is written as it stands.
    anchor.SetName(AName);
    // At 635 EMU to the twip this size is saved as 914400 x 457200, the figures the extent, offset
    // and rotation tests work from.
    anchor.GetFloatingObjectProperties().SetActualSize({1440, 720});
    return anchor;
  }
  // Makes a floating object whose content is a story of its own. The text goes into that story's
  // piece table and not into the main one, so the main story gains just the anchor.
  TdxFloatingObjectAnchorRun& TextBox(const std::u16string& AText) {
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(End());
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, AText);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, story));
    anchor.GetFloatingObjectProperties().SetActualSize({1440, 720});
    return anchor;
  }
  // The cast is unchecked, so this may be called only for an anchor whose content is a text box,
  // such as one returned by TextBox.
  static TdxTextBoxProperties& TextBoxProperties(TdxFloatingObjectAnchorRun& AAnchor) {
    return static_cast<TdxTextBoxFloatingObjectContent&>(AAnchor.GetContent()).TextBoxProperties();
  }

  // Every package read back must pass the strict checker.
  TPackage Save() { return SaveParsedDocx(Model); }
  // Saves the model anew on each call and gives the caller the parsed tree. Node pointers taken
  // from the tree are valid only while the returned pointer lives, which is why tests keep it in a
  // local.
  std::unique_ptr<TXmlNode> Body() { return Save().Part("word/document.xml"); }
  // The unparsed text of the same part, for checks that depend on the spelling of a tag, such as
  // the order of its attributes.
  std::string BodyText() { return Save().Text("word/document.xml"); }
  // The only drawing object of the document (wp:inline or wp:anchor).
  std::unique_ptr<TXmlNode> FDocument;
  // Saves, then returns the one drawing of the given kind. The reference points into FDocument, so
  // a second call in the same test invalidates the result of the first. Changes to the model must
  // be made before the call, as the tree shows the state at the save.
  const TXmlNode& Drawing(std::string_view AKind = "wp:anchor") {
    FDocument = Body();
    const std::vector<const TXmlNode*> found = FDocument->All(AKind);
    // This has to be EXPECT, since a GoogleTest ASSERT can only be used in a function returning
    // void. With nothing found, the static empty node below keeps the returned reference valid and
    // lets the test go on to report its own failures.
    EXPECT_EQ(found.size(), 1u);
    static const TXmlNode none;
    return found.empty() ? none : *found.front();
  }

  TdxDocumentModel Model;
};

// ---- ids, names and extents ----

TEST_F(TDrawingMLExportTest, TheFirstPictureIsPicture1AndAFloatingLogoThatFollowsIsId2) {
  // The unnamed inline picture goes first, so it takes id 1 and the generated name. Both kinds of
  // picture draw from one counter, which gives the floating one id 2.
  InlinePicture();
  FloatingPicture(u"Logo");
  const std::unique_ptr<TXmlNode> document = Body();
  const TXmlNode* inlinePicture = document->All("wp:inline").at(0);
  const TXmlNode* anchor = document->All("wp:anchor").at(0);
  EXPECT_EQ(inlinePicture->Child("wp:docPr")->Attr("id"), "1");
  EXPECT_EQ(inlinePicture->Child("wp:docPr")->Attr("name"), "Picture 1");
  EXPECT_EQ(inlinePicture->All("pic:cNvPr").at(0)->Attr("id"), "1");
  EXPECT_EQ(inlinePicture->All("pic:cNvPr").at(0)->Attr("name"), "Picture 1");
  EXPECT_EQ(anchor->Child("wp:docPr")->Attr("id"), "2");
  EXPECT_EQ(anchor->Child("wp:docPr")->Attr("name"), "Logo");
  EXPECT_EQ(anchor->All("pic:cNvPr").at(0)->Attr("id"), "2");
  // The given name goes on wp:docPr only. The inner pic:cNvPr keeps the generated name, so the
  // anchor carries both Logo and Picture 2.
  EXPECT_EQ(anchor->All("pic:cNvPr").at(0)->Attr("name"), "Picture 2");
}

TEST_F(TDrawingMLExportTest, AnInlinePictureHasItsExtentsInEmuAndItsPictureEmbedded) {
  TdxInlinePictureRun& run = InlinePicture(200);
  // The size is read from the run itself, so the test holds whatever the picture measures at this
  // scale. The writer multiplies it by 635: a side of 1440 twips would be saved as 914400.
  const TdxSize size = run.GetActualSize();
  const TXmlNode& drawing = Drawing("wp:inline");
  // ChildNames compares names and order together. The document schema prescribes a sequence, so a
  // child in the wrong place is as much an error as a missing one.
  EXPECT_EQ(drawing.ChildNames(), (std::vector<std::string>{"wp:extent", "wp:docPr", "a:graphic"}));
  EXPECT_EQ(drawing.Child("wp:extent")->Attr("cx"), std::to_string(size.cx * 635));
  EXPECT_EQ(drawing.Child("wp:extent")->Attr("cy"), std::to_string(size.cy * 635));
  const TXmlNode* picture = drawing.Find("a:graphic/a:graphicData/pic:pic");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(drawing.Find("a:graphic/a:graphicData")->Attr("uri"), "http://schemas.openxmlformats.org/drawingml/2006/picture");
  EXPECT_EQ(picture->ChildNames(), (std::vector<std::string>{"pic:nvPicPr", "pic:blipFill", "pic:spPr"}));
  EXPECT_EQ(picture->Find("pic:blipFill/a:blip")->Attr("r:embed"), "Relimage1");
  EXPECT_NE(picture->Find("pic:blipFill/a:stretch/a:fillRect"), nullptr);
  // The same extent is written twice, once for the frame in wp:extent and once for the picture's
  // own transform, and the two must agree.
  EXPECT_EQ(picture->Find("pic:spPr/a:xfrm/a:ext")->Attr("cx"), std::to_string(size.cx * 635));
  EXPECT_EQ(picture->Find("pic:spPr/a:prstGeom")->Attr("prst"), "rect");
  // An inline picture without a fill colour fills nothing.
  EXPECT_NE(picture->Find("pic:spPr/a:noFill"), nullptr);
}

// The VML fallback of a text box takes the next id for its shape type.
TEST_F(TDrawingMLExportTest, DrawingIdsCountOverTheWholeSave) {
  FloatingPicture();
  TextBox(u"boxed");
  FloatingPicture();
  const std::unique_ptr<TXmlNode> document = Body();
  std::vector<std::string> ids, names;
  for (const TXmlNode* docPr : document->All("wp:docPr")) {
    ids.push_back(docPr->Attr("id"));
    names.push_back(docPr->Attr("name"));
  }
  // The text box has id 2 and its fallback shape type uses up 3, so the next picture is 4. Ids
  // therefore have gaps among the wp:docPr elements, and the generated names follow the ids and
  // not a count of pictures.
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "4"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Picture 1", "Text Box 2", "Picture 4"}));
  EXPECT_EQ(document->All("v:shapetype").at(0)->Attr("id"), "3");
}

// ---- placement ----

struct TPositionCase {
  // Also serves as the test's name suffix, so it must be unique in the suite and made of letters,
  // digits and underscores.
  const char* Name;
  // Applied to the properties of a fresh floating picture. Whatever a case leaves unset shows the
  // writer's default.
  std::function<void(TdxFloatingObjectProperties&)> Set;
  std::string RelativeFromH, AlignH, OffsetH;  // "" for an element not written
  std::string RelativeFromV, AlignV, OffsetV;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failing case is reported as a dump of its bytes.
void PrintTo(const TPositionCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

class TDrawingMLPositionTest : public TDrawingMLExportTest, public ::testing::WithParamInterface<TPositionCase> {};

TEST_P(TDrawingMLPositionTest, WritesTheAlignmentOrTheOffset) {
  const TPositionCase& c = GetParam();
  c.Set(FloatingPicture().GetFloatingObjectProperties());
  const TXmlNode& anchor = Drawing();
  const TXmlNode* h = anchor.Child("wp:positionH");
  const TXmlNode* v = anchor.Child("wp:positionV");
  // The checks below dereference both elements, so the test has to stop here if either is absent.
  // Both are expected as direct children of the anchor, which is not so for a percent offset that
  // is written in the 2010 form.
  ASSERT_NE(h, nullptr);
  ASSERT_NE(v, nullptr);
  // Yields an empty string for an absent child, so one comparison covers both a required value and
  // an element that must not be there.
  const auto text = [](const TXmlNode* AParent, std::string_view AName) {
    const TXmlNode* node = AParent->Child(AName);
    return node ? node->Text : std::string();
  };
  EXPECT_EQ(h->Attr("relativeFrom"), c.RelativeFromH);
  EXPECT_EQ(text(h, "wp:align"), c.AlignH);
  EXPECT_EQ(text(h, "wp:posOffset"), c.OffsetH);
  EXPECT_EQ(v->Attr("relativeFrom"), c.RelativeFromV);
  EXPECT_EQ(text(v, "wp:align"), c.AlignV);
  EXPECT_EQ(text(v, "wp:posOffset"), c.OffsetV);
  // wp:simplePos must be the first child and is written even though the anchor's simplePos
  // attribute is 0 and the placement comes from positionH and positionV.
  EXPECT_EQ(anchor.ChildNames().at(0), "wp:simplePos");
  EXPECT_EQ(anchor.Child("wp:simplePos")->Attr("x"), "0");
}

// The cases cover a rule that applies to each axis on its own: a set alignment is written and
// hides the offset, otherwise the offset is written in EMU. An axis may thus be aligned while the
// other has an offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, TDrawingMLPositionTest,
    ::testing::Values(
        TPositionCase{"CenteredOnTheMargin",
                      [](TdxFloatingObjectProperties& P) {
                        P.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
                        P.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Center);
                        // The horizontal 1440 must disappear under the center alignment, while the
                        // vertical 720 has no alignment over it and comes out as 720 x 635 =
                        // 457200. No vertical position type is set, so that axis is relative to
                        // the page.
                        P.SetOffset({1440, 720});
                      },
                      "margin", "center", "", "page", "", "457200"},
        TPositionCase{"OffsetFromThePage",
                      [](TdxFloatingObjectProperties& P) { P.SetOffset({1440, 720}); },
                      "page", "", "914400", "page", "", "457200"},
        TPositionCase{"BottomOfTheParagraph",
                      [](TdxFloatingObjectProperties& P) {
                        // Column and paragraph replace the page default. No offset is set here, so
                        // the horizontal axis still writes a wp:posOffset, with the value 0.
                        P.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
                        P.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
                        P.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::Bottom);
                      },
                      "column", "", "0", "paragraph", "bottom", ""},
        TPositionCase{"InsideTheOutsideMargins",
                      [](TdxFloatingObjectProperties& P) {
                        // Checks the names of the less common bases and alignments. Both axes are
                        // aligned, so neither writes an offset.
                        P.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::OutsideMargin);
                        P.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Inside);
                        P.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::TopMargin);
                        P.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::Outside);
                      },
                      "outsideMargin", "inside", "", "topMargin", "outside", ""},
        TPositionCase{"APercentOffsetUnderAnAlignmentIsIgnored",
                      [](TdxFloatingObjectProperties& P) {
                        // The alignment also beats a percent offset: wp:positionH stays a direct
                        // child of the anchor and no alternate form is wrapped around it.
                        P.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Right);
                        P.SetPercentOffset({50000, 0});
                      },
                      "page", "right", "", "page", "", "0"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(TDrawingMLExportTest, APercentOffsetIsWrittenIn2010FormWithTheOffsetAsFallback) {
  TdxFloatingObjectProperties& properties = FloatingPicture().GetFloatingObjectProperties();
  properties.SetOffset({1440, 720});
  // Only the horizontal percent differs from 0, so only that axis gets the alternate form. The
  // percent value is written unscaled, while the plain offset of 1440 twips becomes 914400 EMU in
  // the fallback.
  properties.SetPercentOffset({50000, 0});
  const TXmlNode& anchor = Drawing();
  // mc:AlternateContent stands exactly where wp:positionH would have been, keeping the order of
  // the anchor's children. The list also shows that an object without a wrap type gets
  // wp:wrapNone.
  EXPECT_EQ(anchor.ChildNames(),
            (std::vector<std::string>{"wp:simplePos", "mc:AlternateContent", "wp:positionV", "wp:extent",
                                      "wp:wrapNone", "wp:docPr", "a:graphic"}));
  const TXmlNode* alternate = anchor.Child("mc:AlternateContent");
  EXPECT_EQ(alternate->ChildNames(), (std::vector<std::string>{"mc:Choice", "mc:Fallback"}));
  EXPECT_EQ(alternate->Child("mc:Choice")->Attr("Requires"), "wp14");
  EXPECT_EQ(alternate->Find("mc:Choice/wp:positionH")->Attr("relativeFrom"), "page");
  EXPECT_EQ(alternate->Find("mc:Choice/wp:positionH/wp14:pctPosHOffset")->Text, "50000");
  // A reader that does not know wp14 takes this branch, so it has to be a complete wp:positionH of
  // its own.
  EXPECT_EQ(alternate->Find("mc:Fallback/wp:positionH/wp:posOffset")->Text, "914400");
  // A zero vertical percent keeps the ordinary form.
  EXPECT_EQ(anchor.Find("wp:positionV/wp:posOffset")->Text, "457200");
}

TEST_F(TDrawingMLExportTest, TheVerticalPercentOffsetAlike) {
  // No plain offset is set, so the horizontal axis writes 0 in the ordinary way and only the
  // vertical axis is doubled into Choice and Fallback.
  FloatingPicture().GetFloatingObjectProperties().SetPercentOffset({0, 25000});
  const TXmlNode& anchor = Drawing();
  EXPECT_EQ(anchor.Find("wp:positionH/wp:posOffset")->Text, "0");
  EXPECT_EQ(anchor.Find("mc:AlternateContent/mc:Choice/wp:positionV/wp14:pctPosVOffset")->Text, "25000");
  EXPECT_NE(anchor.Find("mc:AlternateContent/mc:Fallback/wp:positionV/wp:posOffset"), nullptr);
}

TEST_F(TDrawingMLExportTest, StackingWrappingFlagsAndDistancesGoOnTheAnchor) {
  TdxFloatingObjectProperties& properties = FloatingPicture().GetFloatingObjectProperties();
  properties.SetIsBehindDoc(true);
  properties.SetZOrder(7);
  properties.SetAllowOverlap(true);
  properties.SetLayoutInTableCell(true);
  properties.SetLeftDistance(144);
  // Setting 0 is different from leaving the distance unset, yet both must leave the attribute out:
  // top is set to 0 here and bottom is never touched. The left distance of 144 twips becomes 144 x
  // 635 = 91440.
  properties.SetTopDistance(0);
  // An explicit false must still be written as 0, since hidden depends on whether the property was
  // set and not on its value.
  properties.SetHidden(false);
  const TXmlNode& anchor = Drawing();
  EXPECT_EQ(anchor.Attr("simplePos"), "0");
  EXPECT_EQ(anchor.Attr("behindDoc"), "1");
  EXPECT_EQ(anchor.Attr("relativeHeight"), "7");
  EXPECT_EQ(anchor.Attr("allowOverlap"), "1");
  EXPECT_EQ(anchor.Attr("layoutInCell"), "1");
  EXPECT_EQ(anchor.Attr("locked"), "0");
  EXPECT_EQ(anchor.Attr("distL"), "91440");
  // Distances are written only when set and greater than 0; hidden only when set.
  EXPECT_FALSE(anchor.Has("distT"));
  EXPECT_FALSE(anchor.Has("distB"));
  EXPECT_EQ(anchor.Attr("hidden"), "0");
}

TEST_F(TDrawingMLExportTest, ANegativeStackingOrderIsWrittenAsZero) {
  // relativeHeight is an unsigned number in the schema, so a negative order cannot be written as
  // it is.
  FloatingPicture().GetFloatingObjectProperties().SetZOrder(-3);
  EXPECT_EQ(Drawing().Attr("relativeHeight"), "0");
}

TEST_F(TDrawingMLExportTest, WithoutSettingsAFloatingPictureIsInFrontAndUnhidden) {
  FloatingPicture();
  const TXmlNode& anchor = Drawing();
  EXPECT_EQ(anchor.Attr("behindDoc"), "0");
  EXPECT_EQ(anchor.Attr("relativeHeight"), "0");
  EXPECT_FALSE(anchor.Has("hidden"));
  // The frame properties element comes only with a locked aspect ratio, which the test further
  // down sets.
  EXPECT_EQ(anchor.Child("wp:cNvGraphicFramePr"), nullptr);
}

// One wrap setting with the element it must produce. Side is set in each case, including those
// whose element has no wrapText attribute, to show that it is then ignored.
struct TWrapCase {
  const char* Name;
  TdxFloatingObjectTextWrapType Type;
  TdxFloatingObjectTextWrapSide Side;
  std::string Element, WrapText;  // "" for none
  bool Polygon;
};
void PrintTo(const TWrapCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

class TDrawingMLWrapTest : public TDrawingMLExportTest, public ::testing::WithParamInterface<TWrapCase> {};

TEST_P(TDrawingMLWrapTest, WritesTheWrapElement) {
  const TWrapCase& c = GetParam();
  TdxFloatingObjectProperties& properties = FloatingPicture().GetFloatingObjectProperties();
  properties.SetTextWrapType(c.Type);
  properties.SetTextWrapSide(c.Side);
  const TXmlNode& anchor = Drawing();
  std::vector<std::string> wraps;
  // Collects each child whose name begins with wp:wrap, so a second wrap element next to the
  // expected one fails the comparison as well.
  for (const std::string& name : anchor.ChildNames())
    if (name.starts_with("wp:wrap")) wraps.push_back(name);
  ASSERT_EQ(wraps, c.Element.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Element});
  // Inline wrapping writes no element at all, so there is nothing further to look at. The
  // comparison above has already shown that the list is empty.
  if (c.Element.empty()) return;
  const TXmlNode* wrap = anchor.Child(c.Element);
  EXPECT_EQ(wrap->Has("wrapText") ? wrap->Attr("wrapText") : "", c.WrapText);
  const TXmlNode* polygon = wrap->Child("wp:wrapPolygon");
  ASSERT_EQ(polygon != nullptr, c.Polygon);
  if (!polygon) return;
  std::vector<std::string> points;
  // Flattens each point to its name and coordinates, so that one comparison checks the kind, order
  // and position of the points. The outline starts at 0,0, passes the other three corners of a
  // 21600 square and ends where it began.
  for (const auto& point : polygon->Children) points.push_back(point->Name + " " + point->Attr("x") + "," + point->Attr("y"));
  EXPECT_EQ(points, (std::vector<std::string>{"wp:start 0,0", "wp:lineTo 0,21600", "wp:lineTo 21600,21600",
                                              "wp:lineTo 21600,0", "wp:lineTo 0,0"}));
}

// Only Tight and Through carry a polygon, and only Square, Tight and Through carry a side. None is
// given the side Left on purpose, as it must not surface in the output.
INSTANTIATE_TEST_SUITE_P(
    Cases, TDrawingMLWrapTest,
    ::testing::Values(
        TWrapCase{"None", TdxFloatingObjectTextWrapType::None, TdxFloatingObjectTextWrapSide::Left, "wp:wrapNone", "",
                  false},
        TWrapCase{"TopAndBottom", TdxFloatingObjectTextWrapType::TopAndBottom, TdxFloatingObjectTextWrapSide::Both,
                  "wp:wrapTopAndBottom", "", false},
        TWrapCase{"SquareBothSides", TdxFloatingObjectTextWrapType::Square, TdxFloatingObjectTextWrapSide::Both,
                  "wp:wrapSquare", "bothSides", false},
        TWrapCase{"SquareLeft", TdxFloatingObjectTextWrapType::Square, TdxFloatingObjectTextWrapSide::Left,
                  "wp:wrapSquare", "left", false},
        TWrapCase{"TightLargest", TdxFloatingObjectTextWrapType::Tight, TdxFloatingObjectTextWrapSide::Largest,
                  "wp:wrapTight", "largest", true},
        TWrapCase{"ThroughRight", TdxFloatingObjectTextWrapType::Through, TdxFloatingObjectTextWrapSide::Right,
                  "wp:wrapThrough", "right", true},
        TWrapCase{"InlineHasNoElement", TdxFloatingObjectTextWrapType::Inline, TdxFloatingObjectTextWrapSide::Both,
                  "", "", false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(TDrawingMLExportTest, RelativeSizesFollowTheGraphic) {
  TdxFloatingObjectProperties& properties = FloatingPicture().GetFloatingObjectProperties();
  // The two axes use different bases, so an exchange of width and height would be noticed. The
  // values are written unscaled.
  properties.SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Page, 40000));
  properties.SetRelativeHeight(
      TdxFloatingObjectRelativeHeight::Create(TdxFloatingObjectRelativeFromVertical::BottomMargin, 30000));
  const TXmlNode& anchor = Drawing();
  const std::vector<std::string> names = anchor.ChildNames();
  // The iterator arithmetic below steps three back from the end, which is valid only if there are
  // at least three children.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"a:graphic", "wp14:sizeRelH", "wp14:sizeRelV"}));
  EXPECT_EQ(anchor.Child("wp14:sizeRelH")->Attr("relativeFrom"), "page");
  EXPECT_EQ(anchor.Find("wp14:sizeRelH/wp14:pctWidth")->Text, "40000");
  EXPECT_EQ(anchor.Child("wp14:sizeRelV")->Attr("relativeFrom"), "bottomMargin");
  EXPECT_EQ(anchor.Find("wp14:sizeRelV/wp14:pctHeight")->Text, "30000");
}

TEST_F(TDrawingMLExportTest, ALockedAspectRatioWritesTheFrameLock) {
  FloatingPicture().GetFloatingObjectProperties().SetLockAspectRatio(true);
  const TXmlNode& anchor = Drawing();
  // The lock shows up as a wp:cNvGraphicFramePr element, which the defaults test above expects to
  // be absent.
  EXPECT_EQ(anchor.Find("wp:cNvGraphicFramePr/a:graphicFrameLocks")->Attr("noChangeAspect"), "1");
}

TEST_F(TDrawingMLExportTest, AFloatingPictureIsOneRunHoldingItsDrawing) {
  FloatingPicture();
  const std::unique_ptr<TXmlNode> document = Body();
  const TXmlNode* drawing = document->All("w:drawing").at(0);
  const std::vector<const TXmlNode*> runs = document->All("w:r");
  ASSERT_EQ(runs.size(), 1u);
  // Compares node pointers, so it proves that the drawing is a direct child of that very run and
  // not merely that some drawing exists.
  EXPECT_EQ(runs[0]->Child("w:drawing"), drawing);
}

// ---- rotation and shapes ----

TEST_F(TDrawingMLExportTest, AQuarterTurnWritesNoHorizontalEffectExtent) {
  TdxFloatingObjectAnchorRun& anchor = FloatingPicture();
  // Rotation is held in 60000ths of a degree, and rot is written in the same unit: 90 x 60000 =
  // 5400000.
  anchor.GetShape().SetRotation(90 * 60000);
  const TXmlNode& drawing = Drawing();
  const TXmlNode* extent = drawing.Child("wp:effectExtent");
  ASSERT_NE(extent, nullptr);
  // Turned by 90 degrees, the 914400 x 457200 box covers 457200 x 914400. It is now narrower than
  // its frame, and the negative overhang is written as 0.
  EXPECT_EQ(extent->Attr("l"), "0");
  EXPECT_EQ(extent->Attr("r"), "0");
  // Vertically the turned box stands out by 914400 - 457200 = 457200, half of it on each side,
  // hence 228600 at top and bottom.
  EXPECT_EQ(extent->Attr("t"), "228600");
  EXPECT_EQ(extent->Attr("b"), "228600");
  EXPECT_EQ(drawing.All("a:xfrm").at(0)->Attr("rot"), "5400000");
}

TEST_F(TDrawingMLExportTest, WithoutRotationThereIsNoEffectExtentNorRot) {
  FloatingPicture();
  const TXmlNode& drawing = Drawing();
  EXPECT_EQ(drawing.Child("wp:effectExtent"), nullptr);
  EXPECT_FALSE(drawing.All("a:xfrm").at(0)->Has("rot"));
}

// Width and height are in EMU and rotation in 60000ths of a degree; the last two are the overhang
// expected on each side.
struct TEffectExtentCase {
  int32_t Width, Height, Rotation, Horizontal, Vertical;
};

TEST(TdxEffectExtentTest, TurnsTheCornersByWholeDegrees) {
  const TdxDocumentModelUnitTwipsConverter converter;
  // The overhang is half the difference between the turned bounding box and the plain one, cut to
  // a whole number and never below 0. For 2000000 x 1000000 at 30 degrees the width becomes
  // 1732050.8 + 500000 = 2232050.8, so the overhang is 232050.8 / 2 = 116025. The height becomes
  // 1000000 + 866025.4, which gives 433012.
  const TEffectExtentCase cases[] = {
      {914400, 457200, 0, 0, 0},
      {2000000, 2000000, 45 * 60000, 414213, 414213},
      {2000000, 1000000, 30 * 60000, 116025, 433012},
      {914400, 457200, 90 * 60000, 0, 228600},
      {914400, 457200, 90 * 60000 + 30000, 0, 228600},  // whole degrees only
      {914400, 457200, 180 * 60000, 0, 0},
      {914400, 457200, 270 * 60000, 0, 228600},
      {914400, 457200, -90 * 60000, 0, 228600},
  };
  for (const TEffectExtentCase& c : cases) {
    TdxEffectExtent extent = TdxEffectExtent::Create(c.Width, c.Height, c.Rotation, converter);
    // The two result fields are read only after Calculate has run; Create just takes the inputs.
    // The rows with 0 and 180 degrees give 0 both ways, and -90 matches 270.
    extent.Calculate();
    EXPECT_EQ(extent.FHorizontal, c.Horizontal) << c.Rotation;
    EXPECT_EQ(extent.FVertical, c.Vertical) << c.Rotation;
  }
}

struct TFillCase {
  const char* Name;
  // The top byte is the alpha and the lower three are written as the hexadecimal value: 0x80FF0000
  // gives FF0000 with an alpha.
  TdxAlphaColor Color;
  std::string Element, Value, Alpha;  // "" for none
};
void PrintTo(const TFillCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

class TDrawingMLFillTest : public TDrawingMLExportTest, public ::testing::WithParamInterface<TFillCase> {};

TEST_P(TDrawingMLFillTest, WritesTheShapeFill) {
  const TFillCase& c = GetParam();
  FloatingPicture().GetShape().SetFillColor(c.Color);
  const TXmlNode& drawing = Drawing();
  const TXmlNode* shape = drawing.All("pic:spPr").at(0);
  // The exact list also shows that no a:ln is written while no outline is set.
  EXPECT_EQ(shape->ChildNames(), (std::vector<std::string>{"a:xfrm", "a:prstGeom", c.Element}));
  // A case without a value expects a:noFill, which has no colour child to examine.
  if (c.Value.empty()) return;
  const TXmlNode* color = shape->Find(c.Element + "/a:srgbClr");
  EXPECT_EQ(color->Attr("val"), c.Value);
  const TXmlNode* alpha = color->Child("a:alpha");
  // An opaque colour has no a:alpha at all. Otherwise alpha is written in whole percents times
  // 1000: 0x80 is 128 / 255 = 50.2 percent, giving 50000, and 0x01 is 0.4 percent, giving 0.
  EXPECT_EQ(alpha ? alpha->Attr("val") : "", c.Alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TDrawingMLFillTest,
    ::testing::Values(TFillCase{"Opaque", 0xFF3366CC, "a:solidFill", "3366CC", ""},
                      TFillCase{"HalfTransparent", 0x80FF0000, "a:solidFill", "FF0000", "50000"},
                      TFillCase{"AlmostTransparent", 0x01FFFFFF, "a:solidFill", "FFFFFF", "0"},
                      TFillCase{"Transparent", TdxAlphaColors::Transparent, "a:noFill", "", ""},
                      TFillCase{"Empty", TdxAlphaColors::Empty, "a:noFill", "", ""}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(TDrawingMLExportTest, AnOutlineHasItsWidthInEmuAndItsColour) {
  TdxShape& shape = FloatingPicture().GetShape();
  shape.SetOutlineColor(0xFF000080);
  // Given in twips like the other lengths: 20 x 635 = 12700 EMU.
  shape.SetOutlineWidth(20);
  const TXmlNode& drawing = Drawing();
  const TXmlNode* line = drawing.All("a:ln").at(0);
  EXPECT_EQ(line->Attr("w"), "12700");
  EXPECT_EQ(line->Find("a:solidFill/a:srgbClr")->Attr("val"), "000080");
}

TEST_F(TDrawingMLExportTest, AnInlinePictureFillsWithItsFillColour) {
  // Here the fill is set on the run and not on a shape, but it must reach the XML with the same
  // alpha rounding as for a floating picture.
  InlinePicture().SetFillColor(0x80FF0000);
  const TXmlNode& drawing = Drawing("wp:inline");
  EXPECT_EQ(drawing.All("a:srgbClr").at(0)->Find("a:alpha")->Attr("val"), "50000");
}

// ---- text boxes ----

TEST_F(TDrawingMLExportTest, ATextBoxIsAShapeChoiceWithAVmlFallback) {
  // Ordinary text in front of the box must not take a drawing id, so the box is still Text Box 1.
  Story().InsertText(0, u"body");
  TextBox(u"boxed");
  const std::unique_ptr<TXmlNode> document = Body();
  const std::vector<const TXmlNode*> alternates = document->All("mc:AlternateContent");
  ASSERT_EQ(alternates.size(), 1u);
  const TXmlNode* alternate = alternates[0];
  EXPECT_EQ(alternate->ChildNames(), (std::vector<std::string>{"mc:Choice", "mc:Fallback"}));
  const TXmlNode* choice = alternate->Child("mc:Choice");
  EXPECT_EQ(choice->Attr("Requires"), "wps");
  // The whole w:drawing lies inside the Choice, unlike the percent offset, where the alternate
  // form sits within the anchor and wraps one child only.
  const TXmlNode* anchor = choice->Find("w:drawing/wp:anchor");
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->Child("wp:docPr")->Attr("name"), "Text Box 1");
  EXPECT_EQ(anchor->Find("a:graphic/a:graphicData")->Attr("uri"),
            "http://schemas.microsoft.com/office/word/2010/wordprocessingShape");
  const TXmlNode* shape = anchor->Find("a:graphic/a:graphicData/wps:wsp");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->ChildNames(), (std::vector<std::string>{"wps:cNvSpPr", "wps:spPr", "wps:txbx", "wps:bodyPr"}));
  EXPECT_EQ(shape->Find("wps:spPr/a:xfrm/a:ext")->Attr("cx"), "914400");
  EXPECT_EQ(shape->Find("wps:txbx/w:txbxContent/w:p/w:r/w:t")->Text, "boxed");
  // The fallback names the shape after the Choice's id.
  const TXmlNode* fallback = alternate->Find("mc:Fallback/w:pict/v:shape");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Attr("id"), "Text Box 1");
  // The story is written twice, once in each branch, so that a reader which skips the Choice still
  // gets the text.
  EXPECT_EQ(fallback->Find("v:textbox/w:txbxContent/w:p/w:r/w:t")->Text, "boxed");
}

TEST_F(TDrawingMLExportTest, TheBodyOfATextBoxWritesWhatItsPropertiesSet) {
  TdxTextBoxProperties& properties = TextBoxProperties(TextBox(u"boxed"));
  properties.SetWrapText(false);
  // The four margins are all different, so a mix-up of sides cannot pass. They are converted at
  // 635 EMU to the twip, for example 288 x 635 = 182880 on the right.
  properties.SetLeftMargin(144);
  properties.SetTopMargin(72);
  properties.SetRightMargin(288);
  properties.SetBottomMargin(36);
  properties.SetVerticalAlignment(TdxVerticalAlignment::Center);
  properties.SetUpright(true);
  properties.SetResizeShapeToFitText(true);
  const std::string text = BodyText();
  std::smatch match;
  // Works on the raw text because the order of the attributes is checked too, which a lookup by
  // name in the tree would not reveal.
  ASSERT_TRUE(std::regex_search(text, match, std::regex("<wps:bodyPr ([^>]*)>")));
  EXPECT_EQ(match[1].str(),
            "wrap=\"none\" lIns=\"91440\" tIns=\"45720\" rIns=\"182880\" bIns=\"22860\" anchor=\"ctr\" upright=\"1\"");
  // Parses the text already at hand, so both checks look at the same save. Resizing to the text is
  // a child element and not an attribute, hence the separate look at the tree.
  const std::unique_ptr<TXmlNode> document = ParseXmlPart(std::vector<uint8_t>(text.begin(), text.end()));
  EXPECT_EQ(document->All("wps:bodyPr").at(0)->ChildNames(), std::vector<std::string>{"a:spAutoFit"});
}

TEST_F(TDrawingMLExportTest, ATextBoxThatDoesNotFitItsTextWritesNoAutofit) {
  // An explicit false writes an element of its own, a:noAutofit, and does not simply leave
  // a:spAutoFit out.
  TextBoxProperties(TextBox(u"boxed")).SetResizeShapeToFitText(false);
  const std::unique_ptr<TXmlNode> document = Body();
  EXPECT_EQ(document->All("wps:bodyPr").at(0)->ChildNames(), std::vector<std::string>{"a:noAutofit"});
}

// ---- what writes nothing ----

TEST_F(TDrawingMLExportTest, AnAnchorWithNeitherPictureNorTextBoxWritesNoRun) {
  Story().InsertText(0, u"body");
  TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(End());
  anchor.SetContent(std::make_unique<TdxEmptyFloatingObjectContent>(&anchor));
  const std::unique_ptr<TXmlNode> document = Body();
  // The single run is the one that holds the body text. The empty anchor must not leave an empty
  // run behind.
  EXPECT_EQ(document->All("w:r").size(), 1u);
  EXPECT_TRUE(document->All("w:drawing").empty());
}

// ---- namespaces ----

TEST_F(TDrawingMLExportTest, DrawingElementsAreInTheirNamespaces) {
  InlinePicture();
  // The relative width is what brings wp14 elements into the part; without it the final count of
  // prefixes would fall short.
  FloatingPicture().GetFloatingObjectProperties().SetRelativeWidth(
      TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Margin, 50000));
  TdxMemoryStream stream(Save().Bytes("word/document.xml"));
  // The other tests look nodes up by prefixed name, which says nothing about what a prefix is
  // bound to. This one uses the namespace-aware reader to check each element's URI.
  TdxXmlReader reader(stream);
  const std::map<std::string, std::string> expected = {
      {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
      {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
      {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
      {"wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"}};
  std::set<std::string> seen;
  while (reader.Read()) {
    if (reader.NodeType() != TdxXmlNodeType::Element) continue;
    const auto found = expected.find(std::string(reader.Prefix()));
    if (found == expected.end()) continue;
    seen.insert(found->first);
    EXPECT_EQ(reader.NamespaceURI(), found->second) << reader.Name();
    if (reader.LocalName() == "blip") {
      // Looks the attribute up by its namespace and not by the r prefix. Both blips must give this
      // value, since the two pictures have the same image.
      EXPECT_EQ(reader.GetAttribute("embed", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                "Relimage1");
    }
  }
  // Without this the loop would also pass if no drawing element were met. All four prefixes have
  // to be seen at least once.
  EXPECT_EQ(seen.size(), expected.size());
}

// ---- another program ----

TEST_F(TDrawingMLExportTest, AnotherProgramReadsOurPicturesAndTextBox) {
  // The test depends on an installed office program, so it is skipped and not failed where there
  // is none.
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  Story().InsertText(0, u"Our words");
  InlinePicture();
  FloatingPicture(u"Logo").GetFloatingObjectProperties().SetOffset({1440, 720});
  TextBox(u"boxed");
  const std::vector<uint8_t> bytes = SaveDocx(Model);
  const std::vector<uint8_t> converted = TOfficeConversion().Convert(
      "ours.docx", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "fodt");
  const std::string xml(converted.begin(), converted.end());
  ASSERT_FALSE(xml.empty());
  EXPECT_NE(xml.find("words"), std::string::npos);
  // Counts the inline and the floating picture; the text box does not appear as a draw:frame in
  // this output and is looked for by its name instead.
  EXPECT_EQ(CountOf(xml, "<draw:frame "), 2u);
  EXPECT_NE(xml.find("draw:name=\"Picture 1\" text:anchor-type=\"as-char\""), std::string::npos);
  // The offset of 1440 x 720 twips must arrive as 1 by 0.5 inches, at 1440 twips to the inch.
  EXPECT_NE(xml.find("draw:name=\"Logo\" text:anchor-type=\"char\" svg:x=\"1in\" svg:y=\"0.5in\""),
            std::string::npos);
  // The two pictures took ids 1 and 2. The name comes from the Choice's id, before the fallback
  // shape type takes the next one.
  EXPECT_NE(xml.find("draw:name=\"Text Box 3\""), std::string::npos);
  EXPECT_NE(xml.find(">boxed<"), std::string::npos);
}

}  // namespace
}  // namespace velmo::test
