// A document written with the DOC writer's formatting actions and read back whole
// by the DOC importer: table rows, a merged cell, a header and a footer, a bookmark
// and an inline picture each come back.
#include "DocFileTestSupport.h"
#include "OfficeArtTestSupport.h"
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Bookmarks.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The main text: a bookmarked paragraph, a picture, two rows (the second one merged
// cell over both columns) and a closing paragraph; then the header and footer stories,
// each with the closing mark a header story has, and the guard mark after all stories.
constexpr std::u16string_view MainText = u"Intro\r" u"\x01\r" u"a\x07" u"b\x07\x07" u"c\x07\x07" u"End\r";
constexpr std::u16string_view HeaderText = u"Head\r\r" u"Foot\r\r" u"\r";
constexpr int32_t PictureCp = 6, FirstRowCp = 8, SecondRowCp = 13;

class DocEndToEnd : public ::testing::Test {
protected:
  // The source table: "a" and "b" in the first row, "c" over both columns in the second.
  TdxTable& SourceTable() {
    TdxPieceTable& story = *Source.GetPieceTable();
    story.InsertPlainText(0, u"a\rb\rc\rd");
    TdxTable& table = *story.ConvertParagraphsToTable(0, 2, 2);
    story.DeleteTableCellWithNestedTables(0, 1, 1);
    table.Rows().GetItem(1)->Cells().GetItem(0)->Properties().SetColumnSpan(2);
    return table;
  }

  TDocFile WriteFile() {
    TdxTable& table = SourceTable();
    TdxDocStylesExporter styles(Source);
    styles.CreateStyleSheet();
    TdxPieceTable& story = *Source.GetPieceTable();
    const TdxTableGrid grid = TdxDocTableWidthsCalculator::CalculateTableGrid(table);
    const auto cellParagraph = [&](int32_t AParagraphIndex) {
      auto& paragraph = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(AParagraphIndex));
      TBytes bytes = styles.GetTableParagraphPropertyModifiers(paragraph, 1);
      TdxDocBinaryWriter cell;
      TdxDocTableCellActions(cell, *story.GetTableCellsManager().GetCell(AParagraphIndex)).CreateTableCellPropertyModifiers(1, true);
      bytes.insert(bytes.end(), cell.Bytes().begin(), cell.Bytes().end());
      return bytes;
    };
    const auto rowMark = [&](int32_t ARowIndex) {
      TdxDocBinaryWriter row;
      const TdxTableRow& source = *table.Rows().GetItem(ARowIndex);
      TdxDocTableRowActions(row, grid, source).CreateTableRowPropertyModifiers(1, -1);
      TdxDocTableActions(row, source).CreateTablePropertyModifiers();
      return row.Bytes();
    };

    TDocFile file;
    file.Text = std::u16string(MainText) + std::u16string(HeaderText);
    file.HeadersFooters = static_cast<int32_t>(HeaderText.size());
    file.Paragraphs = {{FirstRowCp, cellParagraph(0)},   {FirstRowCp + 2, cellParagraph(1)}, {FirstRowCp + 4, rowMark(0)},
                       {SecondRowCp, cellParagraph(2)}, {SecondRowCp + 2, rowMark(1)}};

    // The picture: its descriptor at the start of the Data stream, its run pointing there.
    Picture = EmfOfSize(0, 96, 48);
    const auto descriptor = TdxPictureDescriptor::Create(*Picture, Picture->GetSizeInTwips(), 100, 100, 1, 1025);
    file.Data = Written([&](const TdxBinaryWriter& AWriter) { descriptor->Write(AWriter); });
    const TdxCharacterProperties& characters = static_cast<TdxTextRunBase&>(*story.Runs()->GetItem(0)).CharacterProperties();
    file.Runs = {{PictureCp, styles.GetInlinePicturePropertyModifiers(characters, 10, 0)}, {PictureCp + 1, {}}};

    TdxMemoryStream sheet;
    styles.WriteStyleSheet(TdxBinaryWriter(sheet));
    file.Tables = [sheet = sheet.Data()](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
      WriteRegion(W, F.FStyleSheetOffset, F.FStyleSheetSize, [&] { W.WriteBytes(sheet); });
      TdxDocBookmarkIterator bookmarks;
      bookmarks.AddBookmarkStart(u"Intro", 0);
      bookmarks.AddBookmarkEnd(u"Intro", 5);
      bookmarks.Finish(static_cast<int32_t>(MainText.size()));
      bookmarks.Write(F, W);
      // Six note separators, then the section's even and odd headers, even and odd
      // footers, first header and first footer; only the odd ones have text.
      WriteRegion(W, F.FHeadersFootersPositionsOffset, F.FHeadersFootersPositionsSize, [&] {
        for (const int32_t cp : {0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 12, 12, 12, 13}) W.WriteInt32(cp);
      });
    };
    return file;
  }

  void Read(const TDocFile& AFile) {
    TdxMemoryStream stream(BuildDocFile(AFile));
    TdxDocImporter(Target, nullptr).Import(&stream);
  }

  TdxDocumentModel Source, Target;
  std::unique_ptr<TdxOfficeEmfImage> Picture;
};

}  // namespace

TEST_F(DocEndToEnd, TablesHeadersBookmarksAndPicturesComeBack) {
  Read(WriteFile());
  TdxPieceTable& main = *Target.GetPieceTable();
  ExpectConsistentStory(main);
  EXPECT_EQ(StoryText(main).substr(0, 6), u"Intro\r");

  ASSERT_EQ(main.GetTables().GetCount(), 1);
  TdxTable& table = *main.GetTables().GetTable(0);
  ASSERT_EQ(table.Rows().Count(), 2);
  const TdxTableRow& first = *table.Rows().GetItem(0);
  const TdxTableRow& second = *table.Rows().GetItem(1);
  ASSERT_EQ(first.Cells().Count(), 2);
  EXPECT_EQ(first.Cells().GetItem(0)->GetColumnSpan(), 1);
  EXPECT_EQ(first.Cells().GetItem(1)->GetColumnSpan(), 1);
  ASSERT_EQ(second.Cells().Count(), 1);
  EXPECT_EQ(second.Cells().GetItem(0)->GetColumnSpan(), 2);
  const std::u16string cells[] = {u"a", u"b", u"c"};
  const TdxTableCell* readCells[] = {first.Cells().GetItem(0), first.Cells().GetItem(1), second.Cells().GetItem(0)};
  for (size_t i = 0; i < std::size(cells); ++i) {
    const TdxSimpleParagraph& paragraph = *main.GetParagraphs()->GetItem(readCells[i]->StartParagraphIndex());
    EXPECT_EQ(main.GetRunNonEmptyText(paragraph.GetFirstRunIndex()), cells[i]) << i;
  }
  // The paragraph after the table is outside it.
  const int32_t last = main.GetParagraphCount() - 1;
  EXPECT_EQ(main.GetTableCellsManager().GetCell(last), nullptr);

  ASSERT_EQ(main.Bookmarks().GetCount(), 1);
  const TdxBookmark& bookmark = *main.Bookmarks().GetItem(0);
  EXPECT_EQ(bookmark.Name(), u"Intro");
  EXPECT_EQ(bookmark.GetStart(), 0);
  EXPECT_EQ(bookmark.GetEnd(), 5);

  const TdxSimpleParagraph& pictureParagraph = *main.GetParagraphs()->GetItem(1);
  auto* picture = dynamic_cast<TdxInlinePictureRun*>(main.Runs()->GetItem(pictureParagraph.GetFirstRunIndex()));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetScaleX(), 100);
  EXPECT_EQ(picture->GetOriginalSize(), Target.UnitConverter().TwipsToModelUnits(Picture->GetSizeInTwips()));

  const TdxSection& section = *Target.GetSections()->GetItem(0);
  ASSERT_NE(section.GetInnerOddPageHeader(), nullptr);
  ASSERT_NE(section.GetInnerOddPageFooter(), nullptr);
  EXPECT_EQ(section.GetInnerEvenPageHeader(), nullptr);
  EXPECT_EQ(section.GetInnerFirstPageFooter(), nullptr);
  EXPECT_EQ(StoryText(static_cast<TdxSimplePieceTable&>(*section.GetInnerOddPageHeader()->PieceTable())), u"Head\r");
  EXPECT_EQ(StoryText(static_cast<TdxSimplePieceTable&>(*section.GetInnerOddPageFooter()->PieceTable())), u"Foot\r");
}
