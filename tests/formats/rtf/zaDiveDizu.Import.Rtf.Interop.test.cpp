// RTF written by another program: documents the tests build are converted to RTF by
// LibreOffice and read back.
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Each test gets its own fixture object, so Model starts empty and receives one document. The HTML
// tests feed markup straight to the converter; the others first build a source model with our
// code, write it out and let the converter turn it into RTF.
class RtfInteropTest : public ::testing::Test {
protected:
  // A skip raised in SetUp keeps the test body from running, so a machine without soffice reports
  // these tests as skipped instead of failed.
  void SetUp() override {
    if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  }

  // Converts AContent, saved as AFile, to RTF and reads the result into Model.
  void ConvertAndRead(const std::string& AFile, std::string_view AContent, const std::string& AInputFilter = "") {
    std::vector<uint8_t> bytes = velmo::test::TOfficeConversion().Convert(AFile, AContent, "rtf", AInputFilter);
    // ASSERT macros return from the enclosing function, which therefore has to be void. They leave
    // just this helper: the calling test goes on, and its own checks then see an empty Model.
    ASSERT_FALSE(bytes.empty()) << AFile;
    TdxMemoryStream stream(std::move(bytes));
    TdxRtfImporter(&Model, nullptr).Import(&stream);
  }
  // Our writer's RTF of ASource.
  static std::string WrittenRtf(TdxDocumentModel& ASource) {
    const std::u16string rtf = TdxRtfExporter(&ASource, nullptr).Export();
    // The iterator pair narrows every UTF-16 unit to one char. That keeps the RTF intact as long
    // as the exporter escapes characters beyond one byte; a raw U+010D would shrink to 0x0D.
    return {rtf.begin(), rtf.end()};
  }
  std::u16string Text() {
    std::shared_ptr<TdxPlainTextDocumentExporterOptions> options =
        TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
    return TdxPlainTextExporter(&Model, options).ExportSaveMemory()->ToString();
  }
  // The formatting of the run that holds AText.
  const TdxCharacterFormattingInfo* RunWith(const std::u16string& AText) {
    TdxPieceTable& story = *Model.GetPieceTable();
    // Compares whole runs and takes the first match. A word that shares its run with a
    // neighbouring space, or is split over two runs, is not found and gives null.
    for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
      if (story.GetRunNonEmptyText(i) == AText)
        return &static_cast<TdxTextRunBase*>(story.GetRuns()->GetItem(i))->GetMergedCharacterFormatting();
    return nullptr;
  }

  TdxDocumentModel Model;
};

TEST_F(RtfInteropTest, TextSavedByThePlainTextWriterArrives) {
  TdxDocumentModel source;
  // The \r becomes a paragraph break, which the plain-text writer puts out as \r\n. The last two
  // letters lie outside Latin-1, so they would be lost if a step between here and the final Text()
  // fell back to that character set.
  source.GetPieceTable()->InsertPlainText(0, u"First line\rSecond line \u010d\u0159");
  std::shared_ptr<TdxPlainTextDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
  const std::u16string text = TdxPlainTextExporter(&source, options).ExportSaveMemory()->ToString();
  ConvertAndRead("plain.txt", Utf16ToUtf8(text));
  EXPECT_EQ(Text(), u"First line\r\nSecond line \u010d\u0159");
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphCount(), 2);
}

TEST_F(RtfInteropTest, CharacterAndParagraphFormattingArrive) {
  ConvertAndRead("styled.html",
                 "<html><body><p>Plain <b>bold</b> <i>italic</i> <u>under</u></p>"
                 "<p align=\"center\">Second</p></body></html>",
                 "HTML (StarWriter)");
  EXPECT_EQ(Text(), u"Plain bold italic under\r\nSecond");
  // RunWith finds "bold" because the spaces stand outside the tags and so belong to other runs.
  // The null checks are ASSERTs since the lines after them dereference the result.
  ASSERT_NE(RunWith(u"bold"), nullptr);
  EXPECT_TRUE(RunWith(u"bold")->GetFontBold());
  EXPECT_FALSE(RunWith(u"bold")->GetFontItalic());
  ASSERT_NE(RunWith(u"italic"), nullptr);
  EXPECT_TRUE(RunWith(u"italic")->GetFontItalic());
  ASSERT_NE(RunWith(u"under"), nullptr);
  EXPECT_EQ(RunWith(u"under")->GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphs()->GetItem(1)->GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
}

TEST_F(RtfInteropTest, TableWrittenByUsComesBackThroughTheOtherProgram) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertText(0, u"Before");
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  TdxTable& table = *story.InsertTable(story.GetDocumentEndLogPosition(), 2, 2, 2000);
  const char16_t* texts[] = {u"a1", u"b1", u"a2", u"b2"};
  // i / 2 is the row and i % 2 the column, so i = 2 puts "a2" into row 1, column 0. Going from the
  // last cell to the first means that an insertion does not move the cells still to be filled.
  for (int32_t i = 3; i >= 0; --i) {
    const TdxTableCell& cell = *table.Rows().GetItem(i / 2)->Cells().GetItem(i % 2);
    story.InsertText(story.Paragraphs()->GetItemBase(cell.StartParagraphIndex())->GetLogPosition(), texts[i]);
  }
  ConvertAndRead("table.rtf", WrittenRtf(source));
  const TdxTableCollection& tables = Model.GetPieceTable()->GetTables();
  ASSERT_EQ(tables.GetCount(), 1);
  const TdxTable& read = *tables.GetTable(0);
  ASSERT_EQ(read.Rows().Count(), 2);
  ASSERT_EQ(read.GetFirstRow()->Cells().Count(), 2);
  EXPECT_NE(Text().find(u"a1"), std::u16string::npos);
  EXPECT_NE(Text().find(u"b2"), std::u16string::npos);
}

TEST_F(RtfInteropTest, ListsAndBookmarksArrive) {
  ConvertAndRead("lists.html",
                 "<html><body><p><a name=\"mark\"></a>Intro</p><ol><li>one</li><li>two</li></ol>"
         "<ul><li>dot</li></ul></body></html>",
                 "HTML (StarWriter)");
  const TdxPieceTable& story = *Model.GetPieceTable();
  std::vector<int32_t> lists;
  // One entry per paragraph: its numbering list index, or -1 outside a list. Intro, one, two and
  // dot should give -1, n, n, m with m different from n, since the two numbered items share a list
  // and the bullet has its own.
  for (int32_t i = 0; i < story.GetParagraphCount(); ++i)
    lists.push_back(GetParagraphNumberingList(*story.GetParagraphs()->GetItem(i))
                        ? story.GetParagraphs()->GetItem(i)->GetNumberingListIndex()
                        : -1);
  ASSERT_EQ(lists.size(), 4u) << Utf16ToUtf8(Text());
  EXPECT_EQ(lists[0], -1);
  EXPECT_GE(lists[1], 0);
  EXPECT_EQ(lists[2], lists[1]);
  EXPECT_GE(lists[3], 0);
  EXPECT_NE(lists[3], lists[1]);
  const TdxNumberingList& bullets = *Model.GetNumberingLists().GetItem(lists[3]);
  EXPECT_TRUE(bullets.GetLevels().GetItem(0).GetBulletLevel());
  const TdxNumberingList& numbers = *Model.GetNumberingLists().GetItem(lists[1]);
  EXPECT_FALSE(numbers.GetLevels().GetItem(0).GetBulletLevel());
  EXPECT_NE(story.Bookmarks().FindByName(u"mark"), nullptr);
}

TEST_F(RtfInteropTest, AHeaderAndAFootNoteOfOurWriterArrive) {
  TdxDocumentModel source;
  TdxPieceTable& body = *source.GetPieceTable();
  body.InsertPlainText(0, u"Body text");
  TdxSectionHeaders& headers = source.GetSections()->First()->Headers();
  headers.Add(TzaDiveDizuHeaderFooterType::Odd);
  static_cast<TdxPieceTable*>(headers.GetObject(TzaDiveDizuHeaderFooterType::Odd)->PieceTable())
      ->InsertPlainText(0, u"Page header");
  // The note is created and filled before the run that refers to it goes into the body. Both
  // changes sit inside one update, which EndUpdate closes before the model is exported.
  source.BeginUpdate();
  static_cast<TdxPieceTable*>(source.GetFootNotes().Add(source)->PieceTable())->InsertPlainText(0, u"Note text");
  body.InsertFootNoteRun(0, 4, 0);
  source.EndUpdate();
  ConvertAndRead("notes.rtf", WrittenRtf(source));

  const TdxSectionHeader* header = Model.GetSections()->First()->GetInnerOddPageHeader();
  ASSERT_NE(header, nullptr);
  const auto& headerStory = static_cast<const TdxPieceTable&>(*header->PieceTable());
  EXPECT_NE(velmo::test::StoryText(headerStory).find(u"Page header"), std::u16string::npos);
  ASSERT_EQ(Model.GetFootNotes().GetCount(), 1);
  // Being in the collection is not enough: the body that came back must also contain a reference
  // to the note.
  EXPECT_TRUE(Model.GetFootNotes().GetItem(0)->GetIsReferenced());
  const auto& noteStory = static_cast<const TdxPieceTable&>(*Model.GetFootNotes().GetItem(0)->PieceTable());
  EXPECT_NE(velmo::test::StoryText(noteStory).find(u"Note text"), std::u16string::npos);
}

TEST_F(RtfInteropTest, StylesArrive) {
  ConvertAndRead("headed.html",
                 "<html><body><h1>Title</h1><p>Body</p><ol><li>one</li></ol></body></html>",
                 "HTML (StarWriter)");
  TdxPieceTable& story = *Model.GetPieceTable();
  // Title, Body and the list item are paragraphs 0, 1 and 2, the first and last of which are used
  // below; more may follow.
  ASSERT_GE(story.GetParagraphCount(), 3);
  const auto& heading = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(0));
  const TdxString& name = heading.GetParagraphStyle()->StyleName();
  EXPECT_NE(name.find(u"Heading 1"), std::u16string::npos) << Utf16ToUtf8(name);
  EXPECT_TRUE(RunWith(u"Title")->GetFontBold());
  // The heading's bold comes from its style, not from the run.
  EXPECT_FALSE(static_cast<TdxTextRunBase*>(story.GetRuns()->GetItem(heading.GetFirstRunIndex()))
                   ->GetCharacterProperties()
                   ->GetUseFontBold());
  EXPECT_TRUE(static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(2)).IsInList());
}

}  // namespace
