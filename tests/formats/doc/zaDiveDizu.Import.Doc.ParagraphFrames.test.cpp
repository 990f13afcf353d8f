#include "DocFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <array>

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
