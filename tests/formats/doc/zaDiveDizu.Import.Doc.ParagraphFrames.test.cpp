#include "DocFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace velmo::test;

namespace {

// The modifiers of a paragraph in a top-level cell, with a frame 2000 twips wide or without one.
TBytes CellParagraph(bool AFramed) {
  TdxDocBinaryWriter writer;
  TdxDocParagraphPropertiesActions::InTableAction(writer, 1);
  if (AFramed) WriteDocModifier<TdxDocCommandFrameWidth>(writer, 2000);
  return writer.Bytes();
}

TBytes RowMark() {
  TdxDocBinaryWriter writer;
  TdxDocParagraphPropertiesActions::InTableAction(writer, 1);
  WriteDocModifier<TdxDocCommandTableTrailer>(writer, true);
  return writer.Bytes();
}

}  // namespace

// Two cells, the first of two paragraphs, and a paragraph after the table. The first
// paragraph's frame is compared with each later one's up to the table's last: at the
// first that differs, all of the table's paragraphs take one default frame.
TEST(DocParagraphFrames, AllParagraphsOfATableShareOneFrame) {
  struct TCase {
    const char* Name;
    std::array<bool, 3> Own;     // the table paragraphs framed in the file
    std::array<bool, 3> Framed;  // and afterwards
  };
  const TCase cases[] = {
      {"first only", {true, false, false}, {true, true, true}},
      {"second only", {false, true, false}, {true, true, true}},
      {"same up to the last", {true, true, false}, {true, true, false}},
      {"none", {false, false, false}, {false, false, false}},
  };
  for (const TCase& c : cases) {
    TDocFile file = Text(u"a\rb\x07" u"c\x07\x07" u"End\r");
    file.Paragraphs = {
        {0, CellParagraph(c.Own[0])}, {2, CellParagraph(c.Own[1])}, {4, CellParagraph(c.Own[2])}, {6, RowMark()}};
    TdxDocumentModel model;
    TdxMemoryStream stream(BuildDocFile(file));
    TdxDocImporter(model, nullptr).Import(&stream);

    TdxPieceTable& main = *model.GetPieceTable();
    ExpectConsistentStory(main);
    ASSERT_EQ(main.GetTables().GetCount(), 1) << c.Name;
    const auto paragraph = [&](int32_t AIndex) {
      return static_cast<TdxParagraph*>(main.Paragraphs()->GetItemBase(AIndex));
    };
    for (int32_t i = 0; i < 3; ++i)
      EXPECT_EQ(paragraph(i)->HasFrameProperties(), c.Framed[static_cast<size_t>(i)]) << c.Name << i;
    // One frame for all, or the first keeps its own width.
    if (c.Framed[2]) {
      for (const int32_t i : {1, 2})
        EXPECT_EQ(paragraph(i)->GetFrameProperties()->GetWidth(), paragraph(0)->GetFrameProperties()->GetWidth()) << c.Name;
    } else if (c.Framed[0]) {
      EXPECT_TRUE(paragraph(0)->GetFrameProperties()->GetUseWidth()) << c.Name;
    }
    EXPECT_FALSE(paragraph(main.GetParagraphCount() - 1)->HasFrameProperties()) << c.Name;
  }
}

// A frame's place across or down is a distance or a code that aligns it; a frame with no
// place down stays at its paragraph, as the documents' program shows it.
TEST(DocParagraphFrames, APlaceIsADistanceOrAnAlignmentAndWithoutAPlaceDownTheFrameStaysAtItsParagraph) {
  using HA = TdxParagraphFrameHorizontalPositionAlignment;
  using VA = TdxParagraphFrameVerticalPositionAlignment;
  using VP = TdxParagraphFrameVerticalPositionType;
  struct TCase {
    const char* Name;
    int32_t Across;
    std::optional<int32_t> Down;
    HA Horizontal;
    int32_t X;
    VA Vertical;
    VP VerticalType;
  };
  const TCase cases[] = {
      {"right, no place down", -8, std::nullopt, HA::Right, 0, VA::None, VP::Paragraph},
      {"centered at the bottom", -4, -12, HA::Center, 0, VA::Bottom, VP::Margin},
      {"distances", 1000, 0, HA::None, 1000, VA::None, VP::Margin},
  };
  for (const TCase& c : cases) {
    TdxDocBinaryWriter writer;
    WriteDocModifier<TdxDocCommandFrameHorizontalPosition>(writer, c.Across);
    if (c.Down) WriteDocModifier<TdxDocCommandFrameVerticalPosition>(writer, *c.Down);
    TdxDocCommandFramePosition anchors;
    anchors.SetPositionTypes(TdxParagraphFrameHorizontalPositionType::Margin, VP::Margin);
    anchors.Write(writer);
    TDocFile file = Text(u"Framed\rAfter\r");
    file.Paragraphs = {{0, writer.Bytes()}};
    TdxDocumentModel model;
    TdxMemoryStream stream(BuildDocFile(file));
    TdxDocImporter(model, nullptr).Import(&stream);
    // Read, then written by our writer and read again: the codes come back as they were.
    TdxMemoryStream written;
    TdxDocExporter(&model, nullptr).Export(written);
    TdxDocumentModel again;
    TdxMemoryStream writtenBack(written.TakeData());
    TdxDocImporter(again, nullptr).Import(&writtenBack);
    for (TdxDocumentModel* read : {&model, &again}) {
      const auto& paragraph = static_cast<TdxParagraph&>(*read->GetPieceTable()->Paragraphs()->GetItemBase(0));
      ASSERT_NE(paragraph.GetFrameProperties(), nullptr) << c.Name;
      const TdxFrameProperties& frame = *paragraph.GetFrameProperties();
      EXPECT_EQ(frame.GetHorizontalPositionAlignment(), c.Horizontal) << c.Name;
      EXPECT_EQ(frame.GetX(), c.X) << c.Name;
      EXPECT_EQ(frame.GetVerticalPositionAlignment(), c.Vertical) << c.Name;
      EXPECT_EQ(frame.GetVerticalPositionType(), c.VerticalType) << c.Name;
    }
  }
}
