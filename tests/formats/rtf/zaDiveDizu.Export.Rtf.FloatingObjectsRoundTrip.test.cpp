// Floating objects and text boxes written by our writer and read back by our reader.
#include "RtfModelLoad.h"
#include "RtfPictureSupport.h"
#include "RtfStrictChecker.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Walks the runs of the main story in order and stops at the first anchor, so a shape is found at
// whatever run index the reader gave it. The result is null when no anchor came back, so callers
// assert on it before use. The pointer leads into the model, which has to stay alive while it is
// used.
TdxFloatingObjectAnchorRun* FirstAnchor(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
    if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(story.GetRuns()->GetItem(i))) return anchor;
  return nullptr;
}

TEST(RtfFloatingObjectsRoundTrip, ATextBoxComesBackEqual) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertText(0, u"ab");
  // Position 1 lies between "a" and "b", so the anchor has text on both sides of it.
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(1);
  TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
  // Across and down differ here, as do width and height, so axes swapped on the way would show in
  // the checks below.
  properties.SetOffset({720, 360});
  properties.SetActualSize({2000, 1000});
  properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  // A distance of 0 is set on purpose: it has to come back as 0, not as the value a reader takes
  // for a missing property.
  properties.SetTopDistance(0);
  // Rotation counts 60000ths of a degree. A quarter turn makes the writer swap the sides of the
  // rectangle about its centre: 720, 360 with 2000 x 1000 has its centre at 1720, 860 and is
  // written as left 1220, top -140, right 2220, bottom 1860. The reader has to undo this for the
  // offset and size below to match.
  anchor.GetShape().SetRotation(90 * 60000);
  anchor.GetShape().SetFillColor(0xFFFF0000);
  anchor.SetName(u"box {1}");
  // The text of a box lives in a story of its own, created in the same model, and the content ties
  // that story to the anchor.
  TdxTextBoxContentType* text = TdxTextBoxContentType::CreateStory(source);
  static_cast<TdxPieceTable&>(*text->PieceTable()).InsertText(0, u"inside");
  auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, *text);
  // Set before the move below, which leaves the local pointer empty.
  content->TextBoxProperties().SetLeftMargin(144);
  anchor.SetContent(std::move(content));

  const std::u16string written = TdxRtfExporter(&source, nullptr).Export();
  // Each UTF-16 unit is cut to one byte, so this loses nothing only while the writer escapes
  // whatever does not fit in a byte.
  const std::string rtf(written.begin(), written.end());
  // Comparing with empty text makes a failure print what the checker reported.
  EXPECT_EQ(velmo::test::CheckStrictRtf(rtf), "");
  const auto copy = velmo::test::LoadRtfModel(rtf);
  TdxFloatingObjectAnchorRun* read = FirstAnchor(*copy);
  ASSERT_NE(read, nullptr) << rtf;
  const TdxFloatingObjectProperties& back = read->GetFloatingObjectProperties();
  EXPECT_EQ(back.GetOffset(), (TdxPoint{720, 360}));
  EXPECT_EQ(back.GetActualSize(), (TdxSize{2000, 1000}));
  EXPECT_EQ(back.GetTextWrapType(), TdxFloatingObjectTextWrapType::Square);
  EXPECT_EQ(back.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(back.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  EXPECT_EQ(back.GetTopDistance(), 0);
  EXPECT_EQ(read->GetShape().GetRotation(), 90 * 60000);
  EXPECT_EQ(read->GetShape().GetFillColor(), 0xFFFF0000u);
  EXPECT_EQ(read->Name(), u"box {1}");
  // The cast gives null for content of another kind, such as a picture, and the assertion then
  // stops the test before the box is used.
  auto* box = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&read->GetContent());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TextBoxProperties().GetLeftMargin(), 144);
  EXPECT_EQ(static_cast<TdxPieceTable&>(*box->TextBox().PieceTable()).GetRunNonEmptyText(0), u"inside");
}

// Exports with null options and narrows the result to bytes, one per UTF-16 unit, the form
// LoadRtfModel and the strict checker take.
std::string RtfOf(TdxDocumentModel& AModel) {
  const std::u16string written = TdxRtfExporter(&AModel, nullptr).Export();
  return std::string(written.begin(), written.end());
}

// A floating metafile's picture was written straight into the shape, where readers look
// for it in "pib" only: it was lost.
TEST(RtfFloatingObjectsRoundTrip, FloatingMetafilesComeBack) {
  // The source model comes from RTF too, so the reader takes part twice: here and on the written
  // copy.
  const auto source = velmo::test::LoadRtfModel(velmo::test::FloatingMetafilesRtf());
  const std::vector<velmo::test::TFloatingPicture> expected = {{TdxOfficeImageFormat::Wmf, {1440, 720}},
                                                  {TdxOfficeImageFormat::Emf, {4320, 720}}};
  // Asserted before anything is written, so that a failure of the first reading is not taken for
  // one of the writer.
  ASSERT_EQ(velmo::test::FloatingPictures(*source), expected);
  const std::string rtf = RtfOf(*source);
  EXPECT_EQ(velmo::test::CheckStrictRtf(rtf), "");
  // Where other readers look for them too.
  EXPECT_NE(rtf.find("{\\sn pib}{\\sv{\\pict\\wmetafile8"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\sn pib}{\\sv{\\pict\\emfblip"), std::string::npos) << rtf;
  // Whole lists are compared: number, order, format and offset of the pictures all have to match.
  EXPECT_EQ(velmo::test::FloatingPictures(*velmo::test::LoadRtfModel(rtf)), expected) << rtf;
}

// docx-floating-wmf-to-rtf.docx: one inline and one anchored WMF picture.
TEST(RtfFloatingObjectsRoundTrip, TheAnchoredMetafileOfADocxFileComesBack) {
  TdxDocumentModel source;
  TdxMemoryStream file(ReadFileContents(velmo::test::DataPath() / "rtf" / "docx-floating-wmf-to-rtf.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&source, file, nullptr);
  // One picture, not two: the inline one is not counted here. Without this check two empty lists
  // would pass the comparison below.
  ASSERT_EQ(velmo::test::FloatingPictures(source).size(), 1u);
  const auto copy = velmo::test::LoadRtfModel(RtfOf(source));
  EXPECT_EQ(velmo::test::FloatingPictures(*copy), velmo::test::FloatingPictures(source));
  // The inline picture has to stay an inline run and not turn into a second floating object.
  EXPECT_EQ(velmo::test::RunsOf<TdxInlinePictureRun>(*copy).size(), 1u);
}

// Our writer's earlier files hold a floating metafile as a bare picture in the shape.
TEST(RtfFloatingObjectsRoundTrip, ABarePictureInTheShapeIsItsPicture) {
  // The picture group stands directly in the shape instruction, with no "pib" property around it.
  // The expected offset of 1440, 720 is that of \shpleft and \shptop.
  const auto model = velmo::test::LoadRtfModel(
      "{\\rtf1 a{\\shp{\\*\\shpinst\\shpleft1440\\shptop720\\shpright2880\\shpbottom1440\\shpwr3" +
      velmo::test::WmfPicture("") + "}}b\\par}");
  const std::vector<velmo::test::TFloatingPicture> expected = {{TdxOfficeImageFormat::Wmf, {1440, 720}}};
  EXPECT_EQ(velmo::test::FloatingPictures(*model), expected);
}

// Every anchor and alignment of a text box, across and down: the place the layout
// computes from them comes back.
TEST(RtfFloatingObjectsRoundTrip, ATextBoxKeepsItsAnchorsAndAlignments) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  using HA = TzaDiveDizuShapeHorizontalAlignment;
  using VA = TzaDiveDizuShapeVerticalAlignment;
  // One number serves both axes: it is cast to the horizontal and to the vertical enumeration. The
  // loops end at the last horizontal values named here, so a value added after those is not
  // covered until the bounds move.
  for (int32_t type = 0; type <= static_cast<int32_t>(H::OutsideMargin); ++type)
    for (int32_t align = 0; align <= static_cast<int32_t>(HA::Outside); ++align) {
      // A new model for each pair, so that no setting or anchor of the pair before is left in it.
      TdxDocumentModel source;
      TdxPieceTable& story = *source.GetPieceTable();
      story.InsertText(0, u"ab");
      TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(1);
      TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
      // The offset is set for every pair, also where an alignment is given, and the check below
      // expects it back unchanged in each.
      properties.SetOffset({300, 600});
      properties.SetActualSize({900, 450});
      properties.SetHorizontalPositionType(static_cast<H>(type));
      properties.SetHorizontalPositionAlignment(static_cast<HA>(align));
      properties.SetVerticalPositionType(static_cast<V>(type));
      properties.SetVerticalPositionAlignment(static_cast<VA>(align));
      TdxTextBoxContentType* text = TdxTextBoxContentType::CreateStory(source);
      static_cast<TdxPieceTable&>(*text->PieceTable()).InsertText(0, u"box");
      anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, *text));
      const auto copy = velmo::test::LoadRtfModel(RtfOf(source));
      TdxFloatingObjectAnchorRun* read = FirstAnchor(*copy);
      ASSERT_NE(read, nullptr);
      const TdxFloatingObjectProperties& back = read->GetFloatingObjectProperties();
      // Names the pair in the failures reported below, which would otherwise look alike for all
      // turns of the loops.
      SCOPED_TRACE("type " + std::to_string(type) + " alignment " + std::to_string(align));
      EXPECT_EQ(back.GetHorizontalPositionType(), static_cast<H>(type));
      EXPECT_EQ(back.GetHorizontalPositionAlignment(), static_cast<HA>(align));
      EXPECT_EQ(back.GetVerticalPositionType(), static_cast<V>(type));
      EXPECT_EQ(back.GetVerticalPositionAlignment(), static_cast<VA>(align));
      EXPECT_EQ(back.GetOffset(), (TdxPoint{300, 600}));
      EXPECT_EQ(back.GetActualSize(), (TdxSize{900, 450}));
    }
}

// What a shape set nothing for, or set beside the defaults, reads back as the model holds it:
// the anchor's font (a line of anchors is as high as it), an outline colour of the default
// width (it came back black), side distances of 0 (they came back 1/8 inch).
TEST(RtfFloatingObjectsRoundTrip, AShapeKeepsItsAnchorsFontOutlineColourAndSideDistances) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(1);
  // Font sizes are doubled: 20 means 10 points.
  anchor.GetCharacterProperties()->SetDoubleFontSize(20);
  anchor.GetFloatingObjectProperties().SetActualSize({900, 450});
  anchor.GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  // Only the colour is set. The outline width stays at its default, which is the case the writer
  // has to handle here.
  anchor.GetShape().SetOutlineColor(0xFF83BBC1);
  TdxTextBoxContentType* text = TdxTextBoxContentType::CreateStory(source);
  // The story of the box gets no text, so the shape has to come back with an empty box as well.
  anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, *text));
  const std::string rtf = RtfOf(source);
  const auto copy = velmo::test::LoadRtfModel(rtf);
  TdxFloatingObjectAnchorRun* read = FirstAnchor(*copy);
  ASSERT_NE(read, nullptr) << rtf;
  EXPECT_EQ(read->GetDoubleFontSize(), 20);
  EXPECT_EQ(read->GetShape().GetOutlineColor(), 0xFF83BBC1u);
  // The model's 0 was never set by this test. If the writer left it out, the reader would put 180
  // here, 1/8 inch in twips.
  EXPECT_EQ(read->GetFloatingObjectProperties().GetLeftDistance(), 0);
  EXPECT_EQ(read->GetFloatingObjectProperties().GetRightDistance(), 0);
}

}  // namespace
