#include "DocFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

const TBytes Special = {0x55, 0x08, 0x01};

// The text-box story of the anchor run at ARunIndex, or null when the run is no text-box anchor.
TdxPieceTable* TextBoxStory(TdxPieceTable& AStory, int32_t ARunIndex) {
  auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(AStory.Runs()->GetItem(ARunIndex));
  if (!anchor) return nullptr;
  auto* content = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&anchor->GetContent());
  return content ? static_cast<TdxPieceTable*>(content->TextBox().PieceTable()) : nullptr;
}

void WriteShapeAddresses(const TdxBinaryWriter& AWriter, int32_t ACp, int32_t AShapeId, int32_t AEnd) {
  TdxFileShapeAddressTable table;
  TdxFileShapeAddress address;
  address.FShapeIdentifier = static_cast<uint32_t>(AShapeId);
  address.FRight = 1440;
  address.FBottom = 720;
  table.AddEntry(ACp, address);
  table.Finish(AEnd);
  table.Write(AWriter);
}

// The text-box text table: the story starts and one entry per story naming its shape.
void WriteTextBoxes(const TdxBinaryWriter& AWriter, int32_t AShapeId) {
  for (const int32_t cp : {0, 2}) AWriter.WriteInt32(cp);
  AWriter.WriteZeros(14);
  AWriter.WriteInt32(AShapeId);
  AWriter.WriteZeros(4);
}

}  // namespace

// The main text anchors text box 1026; its text anchors header text box 2000, whose
// own text anchors text box 2000 again. Each list is imported once, so the file loads
// and the repeated anchor gets an empty story.
TEST(DocTextBoxes, ATextBoxAnchoringItselfIsImportedOnce) {
  TDocFile file = Text(u"m\x08\r" u"\x08\r" u"\x08\r", {{1, Special}, {2, {}}, {3, Special}, {4, {}}, {5, Special}, {6, {}}});
  file.TextBoxes = 2;
  file.HeaderTextBoxes = 2;
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FMainDocumentFileShapeTableOffset, F.FMainDocumentFileShapeTableSize,
                [&] { WriteShapeAddresses(W, 1, 1026, 3); });
    // Both text-box stories anchor at their first character, relative to the story.
    WriteRegion(W, F.FHeadersFootersFileShapeTableOffset, F.FHeadersFootersFileShapeTableSize,
                [&] { WriteShapeAddresses(W, 0, 2000, 2); });
    WriteRegion(W, F.FMainDocumentTextBoxesTextOffset, F.FMainDocumentTextBoxesTextSize,
                [&] { WriteTextBoxes(W, 1026); });
    WriteRegion(W, F.FHeaderTextBoxesTextOffset, F.FHeaderTextBoxesTextSize, [&] { WriteTextBoxes(W, 2000); });
  };
  TdxDocumentModel model;
  TdxMemoryStream stream(BuildDocFile(file));
  TdxDocImporter(model, nullptr).Import(&stream);

  TdxPieceTable& main = *model.GetPieceTable();
  ExpectConsistentStory(main);
  TdxPieceTable* outer = TextBoxStory(main, 1);
  ASSERT_NE(outer, nullptr);
  TdxPieceTable* inner = TextBoxStory(*outer, 0);
  ASSERT_NE(inner, nullptr);
  TdxPieceTable* repeated = TextBoxStory(*inner, 0);
  ASSERT_NE(repeated, nullptr);
  EXPECT_EQ(StoryText(*repeated), u"\r");
}
