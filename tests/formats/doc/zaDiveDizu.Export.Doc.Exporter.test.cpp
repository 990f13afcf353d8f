// The DOC writer's pipeline: whole files written from models, checked byte by byte,
// by the strict checker and by reading them back.
#include "DocStrictChecker.h"
#include "DocTestSupport.h"
#include "formats/core/CompoundFileTestSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Format.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Fields.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Exceptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmo::test {
namespace {

// Takes the exporter from the format's own entry instead of constructing it, so these tests also
// cover that way in.
TBytes Save(TdxDocumentModel& AModel) {
  TdxMemoryStream output;
  TdxExportDocFormat().GetExporter(&AModel, nullptr)->Export(output);
  return output.TakeData();
}

struct TWritten {
  TBytes Main, Table, Data;
  bool HasData = false;
};

// Opens the saved bytes as a compound file and copies the streams out. The file must have
// WordDocument and 1Table; Data may be missing, which HasData records.
TWritten Streams(const TBytes& AFile) {
  TdxMemoryStream file(AFile);
  TdxOLEDocument document(file, TdxOLEDocumentMode::dmReading);
  TWritten result;
  result.Main = StreamContents(document.StreamByName(u"WordDocument"));
  result.Table = StreamContents(document.StreamByName(u"1Table"));
  if (TdxStream* data = document.StreamByName(u"Data")) {
    result.HasData = true;
    result.Data = StreamContents(data);
  }
  return result;
}

std::u16string Text(const TWritten& AFile, int32_t AFrom, int32_t ACount) {
  std::u16string text;
  // The text starts at byte 0x800 of the main stream with two bytes a character, and AFrom counts
  // characters from there, across the ends of stories.
  for (int32_t i = 0; i < ACount; ++i) text += static_cast<char16_t>(Get16(AFile.Main, 0x800 + 2 * (AFrom + i)));
  return text;
}

class TDocExporterTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  static std::unique_ptr<TdxDocumentModel> Read(const TBytes& AFile) {
    auto model = std::make_unique<TdxDocumentModel>();
    TdxMemoryStream stream(AFile);
    TdxDocImporter(*model, nullptr).Import(&stream);
    return model;
  }
  // Imports the file and exports the result as plain text, where paragraphs are separated by \r\n.
  static std::u16string ReadBack(const TBytes& AFile) {
    const auto model = Read(AFile);
    return TdxPlainTextExporter(model.get(), nullptr).ExportSaveMemory()->ToString();
  }

  TdxDocumentModel Model;
};

TEST_F(TDocExporterTest, AnEmptyDocumentIsOneParagraphMarkAndNothingElse) {
  const TBytes file = Save(Model);
  EXPECT_EQ(CheckDocFile(file), "");
  const TWritten written = Streams(file);
  EXPECT_FALSE(written.HasData);
  EXPECT_EQ(Get16(written.Main, 0), 0xA5EC);
  EXPECT_EQ(Get16(written.Main, 10), 0x12F0);
  EXPECT_EQ(Text(written, 0, 1), u"\r");
  EXPECT_EQ(Get32(written.Main, 76), 1u);  // ccpText
  // The seven lengths that follow the main text's, at offsets 80 to 104, belong to the other
  // stories and must be zero here.
  for (size_t offset = 80; offset < 108; offset += 4) EXPECT_EQ(Get32(written.Main, offset), 0u) << offset;
  EXPECT_EQ(Get32(written.Main, 24), 0x800u);
  // One character of two bytes: 0x800 + 2 = 0x802. Files with further stories get one more mark,
  // which would make it 0x804.
  EXPECT_EQ(Get32(written.Main, 28), 0x802u);  // no extra mark after the main text
  EXPECT_EQ(Get32(written.Main, 242 + 4), 0u);  // lcbPlcfHdd
  // The header repeats the size of the main stream, so it can be right only if it is filled in
  // once everything else has been written.
  EXPECT_EQ(Get32(written.Main, 64), written.Main.size());  // cbMac
}

TEST_F(TDocExporterTest, TheFormattedDiskPagesStartAtTheFirstPageBoundaryAfterTheText) {
  struct TCase {
    int32_t Characters;
    size_t FirstPage;
  };
  // Pages start at multiples of 512. 736 characters end at 2048 + 1472 = 3520, which is padded to
  // 3584; 768 end exactly at 3584 and need no padding; 769 end at 3586, so the page moves on to
  // 4096.
  for (const TCase test : {TCase{736, 3584}, TCase{768, 3584}, TCase{769, 4096}}) {
    TdxDocumentModel model;
    // One letter fewer than the case asks for, because the closing paragraph mark counts as a
    // character too.
    model.GetPieceTable()->InsertText(0, std::u16string(static_cast<size_t>(test.Characters - 1), u'x'));
    const TWritten written = Streams(Save(model));
    const size_t textEnd = 0x800 + 2 * static_cast<size_t>(test.Characters);
    // The gap between text and page must be filled with zeros. For 768 characters there is no gap
    // and the loop does nothing.
    for (size_t i = textEnd; i < test.FirstPage; ++i) ASSERT_EQ(written.Main[i], 0) << test.Characters;
    // The first character page: its first file offset is the text's start.
    const uint32_t page = Get32(written.Table, Get32(written.Main, 250) + 8);
    // The table stores page numbers, not offsets: page 7 stands for byte 3584.
    EXPECT_EQ(page * 512, test.FirstPage) << test.Characters;
    EXPECT_EQ(Get32(written.Main, test.FirstPage), 0x800u) << test.Characters;
  }
}

TEST_F(TDocExporterTest, HiddenTextIsWritten) {
  Story().InsertText(0, u"seen hidden");
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetHidden(true);
  const TBytes file = Save(Model);
  EXPECT_EQ(CheckDocFile(file), "");
  // Eleven letters and the paragraph mark: being hidden is formatting and takes no character out
  // of the text.
  EXPECT_EQ(Text(Streams(file), 0, 12), u"seen hidden\r");
  const auto read = Read(file);
  const TdxTextRunBase& run = *read->GetPieceTable()->GetRuns()->GetItem(0);
  EXPECT_TRUE(run.CharacterProperties().GetHidden());
  EXPECT_EQ(run.GetPlainText(read->GetPieceTable()->TextBuffer()), u"seen hidden");
}

TEST_F(TDocExporterTest, ASectionWithOnlyAFirstPageHeaderHasFiveEmptyStoriesAndItsOwn) {
  Story().InsertText(0, u"body");
  TdxSection& section = *Model.GetSections()->First();
  section.Headers().Add(TzaDiveDizuHeaderFooterType::First);
  // The header's story exists once the header was added to the section, so the text goes in after
  // that.
  static_cast<TdxPieceTable&>(*section.GetInnerFirstPageHeader()->PieceTable()).InsertText(0, u"head");
  const TBytes file = Save(Model);
  EXPECT_EQ(CheckDocFile(file), "");
  const TWritten written = Streams(file);
  const uint32_t main = Get32(written.Main, 76);
  const uint32_t headers = Get32(written.Main, 84);
  EXPECT_EQ(main, 5u);
  // Separators (3 + 3 + 0, twice), the section's six stories, the guard mark.
  const std::u16string separators = u"\x03\r\r\x04\r\r\x03\r\r\x04\r\r";
  EXPECT_EQ(Text(written, static_cast<int32_t>(main), static_cast<int32_t>(headers)),
            separators + u"head\r\r" + u"\r");
  const uint32_t plc = Get32(written.Main, 242);
  // Fourteen positions of 4 bytes, 56 bytes in all. The positions are relative to the start of the
  // header text.
  ASSERT_EQ(Get32(written.Main, 246), 4u * 14);
  // Two equal neighbours mark an empty story. The six separator stories take entries 0 to 5 and
  // end at 12; four empty stories follow, then the first page header from 12 to 18 ("head" and two
  // marks), then the empty sixth story at 18.
  const std::vector<uint32_t> expected = {0, 3, 6, 6, 9, 12, 12, 12, 12, 12, 12, 18, 18, 21};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Get32(written.Table, plc + 4 * i), expected[i]) << i;
  // One more paragraph after every story.
  EXPECT_EQ(Get32(written.Main, 28), 0x800 + 2 * (main + headers + 1));
}

TEST_F(TDocExporterTest, ExportWithoutAnOutputStreamFailsAndWritesNothing) {
  TdxDocExporter exporter(&Model, nullptr);
  try {
    exporter.Export();
    // Reached if Export returns without throwing; without this line the test would pass in that
    // case.
    FAIL() << "no failure";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"An internal error occurred");
  }
}

TEST_F(TDocExporterTest, TheRegisteredEntrySavesAFileThatReadsBack) {
  // The lookup on the next line needs the formats to be registered first.
  RegisterDocFormats();
  const std::shared_ptr<IdxExporter> exporter = TdxExportFileFormats::GetExportFileFormat(TzaDiveDizuDocumentFormat::Doc)
                                                    ->GetDocumentExporter();
  EXPECT_EQ(exporter->Filter()->Extensions(), std::vector<TdxString>{u"doc"});
  EXPECT_EQ(exporter->Filter()->Description(), u"Word 97-2003 Document");
  EXPECT_FALSE(exporter->SupportsEncryption());
  Story().InsertPlainText(0, u"first\rsecond");
  TdxMemoryStream output;
  // The options object returned by SetupSaving is a temporary that lives until the end of this
  // statement, so the raw pointer stays valid for the whole call.
  EXPECT_TRUE(exporter->SaveDocument(&Model, output, exporter->SetupSaving().get()));
  const TBytes file = output.TakeData();
  EXPECT_EQ(CheckDocFile(file), "");
  EXPECT_EQ(ReadBack(file), u"first\r\nsecond");
}

TEST_F(TDocExporterTest, AFailedSaveLeavesTheFileOnDiskAsItWas) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "velmo-doc-export-kept.doc";
  // The temporary stream is closed at the end of the statement, so the old content is on disk
  // before the save begins.
  std::ofstream(path, std::ios::binary) << "old content";
  const TdxExportTarget target(path, std::make_shared<TdxDocDocumentExporter>());
  TdxDocExporter exporter(&Model, nullptr);
  // The exporter is called without a stream and throws in the middle of the save. The target must
  // pass the exception on and leave the existing file untouched.
  EXPECT_THROW(target.Save([&](TdxStream&) { exporter.Export(); }), EPlatformException);
  std::ifstream kept(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old content");
  std::filesystem::remove(path);
}

TEST_F(TDocExporterTest, AnotherProgramReadsOurText) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  Story().InsertPlainText(0, u"Written by us\rSecond paragraph");
  // Bold has no counterpart in the plain text expected below; it only makes the other program read
  // a formatted run.
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  const TBytes file = Save(Model);
  const TBytes text = TOfficeConversion().Convert("ours.doc", std::string_view(reinterpret_cast<const char*>(file.data()),
                                                                              file.size()), "txt");
  // The converted text begins with the three bytes of the UTF-8 byte order mark and ends each
  // paragraph with a line feed.
  EXPECT_EQ(std::string(text.begin(), text.end()), "\xEF\xBB\xBFWritten by us\nSecond paragraph\n");
}

// A drop-down's form data: the size, a picture-sized header, then the drop-down with
// its one entry chosen, as our reader takes it back.
TEST(DocFormData, ADropDownShowsItsOneEntry) {
  const TBytes data = DropDownFormData(u"riri");
  // The header takes 0x44 bytes, and the field at 0x44 + 4 read below needs two bytes more, so
  // shorter data ends the test here.
  ASSERT_GE(data.size(), 0x44u + 6);
  // The data begins with its own length, these four bytes included.
  EXPECT_EQ(Get32(data, 0), data.size());
  EXPECT_EQ(Get16(data, 4), 0x44);
  // The low two bits hold the kind of field and the next five the chosen entry, so 2 means kind 2
  // with entry 0. The mask drops the remaining bits, which this test leaves open.
  EXPECT_EQ(Get16(data, 0x44 + 4) & 0x7F, 2);  // a drop-down, its first entry chosen
  TReaderOf stream(data);
  EXPECT_EQ(ReadDocDropDownEntry(stream.Reader, 0), u"riri");
}

}  // namespace
}  // namespace velmo::test
