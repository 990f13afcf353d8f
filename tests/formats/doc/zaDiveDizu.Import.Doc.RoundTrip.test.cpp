// Every structure the writer stores reads back as what was written.
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include "DocTestSupport.h"
#include "formats/core/CompoundFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace velmo::test;

// The check compares bytes, not objects, so a structure needs no equality of its own: what Write
// gives has to equal what Reread gives after parsing those bytes and writing the result. A value
// that the writer drops would pass here unseen, which is why ReadStructuresKeepTheirValues looks
// at fields one by one.
struct TRoundTrip {
  const char* Name;
  std::function<TBytes()> Write;                       // a filled structure, written
  std::function<TBytes(const TdxBinaryReader&)> Reread;  // read from those bytes and written again
};

// Written supplies the stream and hands back its bytes, so a structure fits here as soon as its
// Write takes a TdxBinaryWriter.
template <class T>
TBytes WriteOf(const T& AStructure) {
  return Written([&](const TdxBinaryWriter& W) { AStructure.Write(W); });
}

TdxFileInformationBlock FilledFib() {
  TdxFileInformationBlock fib;
  fib.FFlags = {TdxFileInformationFlag::ComplexFormat, TdxFileInformationFlag::QuickSaves,
                TdxFileInformationFlag::TableStreamType};
  // Each field gets its own multiple of 1000, from 1000 for the first to 11000 for the eleventh,
  // so two fields swapped on reading cannot compare equal. FHeaderTextBoxesLength, the fifth, is
  // 5000.
  int32_t value = 1;
  for (int32_t* field : {&fib.FFirstCharacterFileOffset, &fib.FLastCharacterFileOffset, &fib.FLastByteFileOffset,
                         &fib.FMainDocumentLength, &fib.FHeaderTextBoxesLength, &fib.FStyleSheetOffset,
                         &fib.FStyleSheetSize, &fib.FComplexFileInformationOffset, &fib.FRmdThreadingSize,
                         &fib.FDocumentFileRecordsSize, &fib.FRangeEditPermissionsUsernamesSize})
    *field = value++ * 1000;
  return fib;
}

// Two pieces cover characters 0 to 10 and 10 to 25. A piece ends where the next begins, so the
// last one needs AddLastPosition. The first offset has bit 30 set, Word's mark for text of one
// byte a character, and the second has not, so both kinds go through.
TdxDocPieceTable PieceTable() {
  TdxDocPieceTable table;
  table.AddEntry(0, TdxPieceDescriptor::FromFileOffset(0x40000800));
  table.AddEntry(10, TdxPieceDescriptor::FromFileOffset(0x1000));
  table.AddLastPosition(25);
  return table;
}

// Positions on a page are file offsets, not characters: the runs are 2048 to 2060, 2060 to 2070
// and 2070 to 2100. The middle run has no formatting and still needs its entry, or its neighbours'
// lists would spread over it.
TdxCHPXFormattedDiskPage CharacterPage() {
  TdxCHPXFormattedDiskPage page;
  page.TryToAddGrpprlAndPosition(2048, {0x35, 0x08, 0x01});
  page.TryToAddGrpprlAndPosition(2060, {});
  page.TryToAddGrpprlAndPosition(2070, {0x43, 0x4A, 0x18, 0x00});
  page.AddLastPosition(2100);
  return page;
}

// A paragraph carries a style index beside its list. The lists are 0, 3 and 4 bytes long, so that
// an empty, an odd and an even length all have to be found again.
TdxPAPXFormattedDiskPage ParagraphPage() {
  TdxPAPXFormattedDiskPage page;
  page.TryToAddGrpprlAndPosition(2048, 0, {});
  page.TryToAddGrpprlAndPosition(2060, 15, {0x03, 0x24, 0x01});
  page.TryToAddGrpprlAndPosition(2070, 2, {0x0F, 0x84, 0x68, 0x01});
  page.AddLastPosition(2100);
  return page;
}

// CreateDefault fills whatever is not set here. ReadStructuresKeepTheirValues expects most of
// these values as literals, so a value changed here has to change there too.
std::unique_ptr<TdxDocDocumentProperties> FilledDop() {
  auto dop = TdxDocDocumentProperties::CreateDefault();
  dop->FDifferentOddAndEvenPage = true;
  dop->FFootNotePosition = TdxFootNotePosition::BottomOfPage;
  dop->FFootNoteNumberingRestartType = TzaDiveDizuLineNumberingRestart::NewSection;
  dop->FFootnoteInitialNumber = 12;
  dop->FEndNotePosition = TdxFootNotePosition::EndOfDocument;
  dop->FDefaultTabWidth = 708;
  dop->FDateLastPrinted = EncodeDateTime(2020, 7, 14, 9, 41);
  dop->FWordsCount = 1234;
  dop->FZoomPercentage = 150;
  // Only bit 15 is set: a reader that took the field as a signed 16-bit number would give -32768
  // instead of 32768.
  dop->FGutterPosition = 0x8000;
  dop->FDocumentType = TdxAutoformatDocumentType::Letter;
  dop->FDoptypography->FFollowingPunctsLength = 2;
  dop->FDoptypography->FFollowingPuncts[0] = u'!';
  dop->FEnforceProtection = true;
  dop->FPasswordHash = {0xA1, 0xB2, 0xC3, 0xD4};
  dop->FDisplayBackgroundShape = true;
  return dop;
}

TdxDocFontFamilyName Font() {
  TdxDocFontFamilyName font;
  font.SetFontName(u"Liberation Serif");
  font.FCharsetIdentifier = 238;
  return font;
}

// As files hold it: n + 1 positions and n descriptors (the writer's table adds a
// closing descriptor that readers pass over).
TBytes Breaks() { return TByteBuilder().U32(0).U32(5).U32(9).U16(0).U32(0).U16(1).U32(0).Take(); }

// The table readers take an offset and an int32_t size; offset 0 with this size makes the table
// span the whole stream.
int32_t Size(const TdxBinaryReader& AReader) { return static_cast<int32_t>(AReader.Size()); }

TEST(DocStructures, EveryStructureReadsBackAsWritten) {
  const TRoundTrip cases[] = {
      {"file information block", [] { return WriteOf(FilledFib()); },
       [](const TdxBinaryReader& R) { return WriteOf(TdxFileInformationBlock::FromStream(R)); }},
      {"piece table", [] { return PieceTable().ToByteArray(); },
       [](const TdxBinaryReader& R) { return TdxDocPieceTable::FromByteArray(R.ReadBytes(R.Size())).ToByteArray(); }},
      {"CLX",
       [] {
         TdxComplexFileInformation clx;
         // The piece table goes in already serialised, so this case covers the wrapping around it
         // and the case before covers the table itself.
         clx.SetPieceTable(PieceTable().ToByteArray());
         return WriteOf(clx);
       },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxComplexFileInformation::FromStream(R, 0, Size(R))); }},
      {"bin table",
       [] {
         TdxBinTable table;
         // An entry pairs the first file offset of a range with the offset of its page, a multiple
         // of 512. Both pages lie within the stream size of 4096 that the reader is given: the
         // last one ends at 1536 + 512 = 2048.
         table.AddEntry(2048, 512);
         table.AddEntry(2100, 1536);
         table.AddLastPosition(2200);
         return WriteOf(table);
       },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxBinTable::FromStream(R, 0, Size(R), 4096)); }},
      {"character page", [] { return WriteOf(CharacterPage()); },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxCHPXFormattedDiskPage::FromStream(R, 0)); }},
      {"paragraph page", [] { return WriteOf(ParagraphPage()); },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxPAPXFormattedDiskPage::FromStream(R, 0)); }},
      {"document properties", [] { return WriteOf(*FilledDop()); },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxDocDocumentProperties::FromStream(R, 0)); }},
      {"font entry", [] { return WriteOf(Font()); },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxDocFontFamilyName::FromStream(R)); }},
      {"string table", [] { return WriteOf(TdxDocStringTable({u"one", u"two", u""})); },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxDocStringTable::FromStream(R, 0, Size(R))); }},
      {"document variables",
       [] {
         TdxDocumentVariables variables;
         variables.Add(u"a", u"x");
         variables.Add(u"bb", u"yy");
         return WriteOf(variables);
       },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxDocumentVariables::FromStream(R, 0, Size(R))); }},
      {"header/footer positions",
       [] {
         TdxDocHeadersFootersPositions positions;
         // The repeated 3 is a part without text between two parts that have some; it must not be
         // merged away on reading.
         positions.CharacterPositions() = {0, 3, 3, 8};
         return WriteOf(positions);
       },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxDocHeadersFootersPositions::FromStream(R, 0, Size(R))); }},
      {"break descriptors", [] { return Breaks(); },
       [](const TdxBinaryReader& R) { return WriteOf(*TdxBreakDescriptorTable::FromStream(R, 0, Size(R))); }},
  };
  for (const TRoundTrip& c : cases) {
    const TBytes written = c.Write();
    // Two empty results would compare equal, so a structure that writes nothing has to fail before
    // the comparison.
    ASSERT_FALSE(written.empty()) << c.Name;
    TReaderOf stream(written);
    const TBytes reread = c.Reread(stream.Reader);
    EXPECT_EQ(reread.size(), written.size()) << c.Name;
    // The search stops at the end of the shorter side. A reread that is only a prefix of what was
    // written would therefore pass the check below, and the size check above is what catches it.
    // On a difference the failure shows the offset of the first wrong byte.
    const auto differ = std::mismatch(reread.begin(), reread.end(), written.begin(), written.end());
    EXPECT_EQ(differ.first - reread.begin(), static_cast<ptrdiff_t>(reread.size())) << c.Name;
  }
}

// Values are compared after one write and one read, which shows a field that is lost on the way
// even where the bytes of both writings agree.
TEST(DocStructures, ReadStructuresKeepTheirValues) {
  TReaderOf fib(WriteOf(FilledFib()));
  const TdxFileInformationBlock read = TdxFileInformationBlock::FromStream(fib.Reader);
  const TdxFileInformationBlock filled = FilledFib();
  EXPECT_EQ(read.FFlags, filled.FFlags);
  EXPECT_EQ(read.FHeaderTextBoxesLength, filled.FHeaderTextBoxesLength);
  EXPECT_EQ(read.FRangeEditPermissionsUsernamesSize, filled.FRangeEditPermissionsUsernamesSize);
  EXPECT_EQ(read.FDocumentFileRecordsSize, filled.FDocumentFileRecordsSize);

  TReaderOf dop(WriteOf(*FilledDop()));
  const auto properties = TdxDocDocumentProperties::FromStream(dop.Reader, 0);
  EXPECT_TRUE(properties->GetDifferentOddAndEvenPage());
  EXPECT_EQ(properties->FFootNotePosition, TdxFootNotePosition::BottomOfPage);
  EXPECT_EQ(properties->FFootNoteNumberingRestartType, TzaDiveDizuLineNumberingRestart::NewSection);
  EXPECT_EQ(properties->FFootnoteInitialNumber, 12);
  EXPECT_EQ(properties->FEndNotePosition, TdxFootNotePosition::EndOfDocument);
  EXPECT_EQ(properties->FDateLastPrinted, EncodeDateTime(2020, 7, 14, 9, 41));
  EXPECT_EQ(properties->FZoomPercentage, 150);
  EXPECT_EQ(properties->FGutterPosition, 0x8000);
  EXPECT_EQ(properties->FDocumentType, TdxAutoformatDocumentType::Letter);
  // The typography block is compared as a whole with that of a freshly filled structure, so its
  // punctuation length and characters need no lines of their own.
  EXPECT_EQ(*properties->FDoptypography, *FilledDop()->FDoptypography);
  EXPECT_EQ(properties->FPasswordHash, (TBytes{0xA1, 0xB2, 0xC3, 0xD4}));
  EXPECT_TRUE(properties->GetEnforceProtection());
  EXPECT_TRUE(properties->GetDisplayBackgroundShape());

  TReaderOf page(WriteOf(ParagraphPage()));
  const auto paragraphs = TdxPAPXFormattedDiskPage::FromStream(page.Reader, 0);
  // Style indexes come back in the order the paragraphs were added, and the lists below have to
  // keep that same order to stay with their paragraphs.
  EXPECT_EQ(paragraphs->StyleIndexes(), (std::vector<int32_t>{0, 15, 2}));
  EXPECT_EQ(paragraphs->Grppapx(), ParagraphPage().Grppapx());
}

// A file as the writer lays it out: the block, the text at 2048 and the pages after
// it in the WordDocument stream, every table in the 1Table stream, each found again
// through the block's pairs once the compound file is read.
TEST(DocStructures, AFileSkeletonThroughTheCompoundFile) {
  const std::u16string text = u"Hello";
  TdxFileInformationBlock fib;
  fib.FFlags = {TdxFileInformationFlag::ComplexFormat, TdxFileInformationFlag::TableStreamType};
  fib.FFirstCharacterFileOffset = 2048;
  fib.FMainDocumentLength = static_cast<int32_t>(text.size());

  TdxMemoryStream pages;
  // The writer is told where the text starts in the main stream, so the calls after it can count
  // in characters from 0.
  TdxFKPWriter fkp(2048, nullptr, pages);
  fkp.WriteTextRun(0, {0x35, 0x08, 0x01});
  fkp.WriteParagraph(0, 0);
  // The run and the paragraph opened at 0 get their end here, at character 5. The bin tables are
  // taken from the writer only after this call.
  fkp.Finish(static_cast<int32_t>(text.size()));

  TdxMemoryStream table;
  const TdxBinaryWriter tableWriter(table);
  // Writes one table at the current end of the stream and fills its pair in the block: the offset
  // is noted before the write and the size is the distance moved. The tables therefore lie one
  // after another, in the order of the calls.
  const auto place = [&](int32_t& AOffset, int32_t& ASize, const auto& AWrite) {
    AOffset = static_cast<int32_t>(table.Position());
    AWrite();
    ASize = static_cast<int32_t>(table.Position()) - AOffset;
  };
  TdxDocPieceTable pieces;
  pieces.AddEntry(0, TdxPieceDescriptor::FromFileOffset(2048));
  pieces.AddLastPosition(static_cast<int32_t>(text.size()));
  TdxComplexFileInformation clx;
  clx.SetPieceTable(pieces.ToByteArray());
  place(fib.FComplexFileInformationOffset, fib.FComplexFileInformationSize, [&] { clx.Write(tableWriter); });
  place(fib.FCharacterTableOffset, fib.FCharacterTableSize, [&] { fkp.CharactersBinTable().Write(tableWriter); });
  place(fib.FParagraphTableOffset, fib.FParagraphTableSize, [&] { fkp.ParagraphsBinTable().Write(tableWriter); });
  place(fib.FDocumentPropertiesOffset, fib.FDocumentPropertiesSize, [&] { FilledDop()->Write(tableWriter); });
  TdxDocumentVariables variables;
  variables.Add(u"Client", u"Velmo");
  place(fib.FDocumentVariablesOffset, fib.FDocumentVariablesSize, [&] { variables.Write(tableWriter); });
  place(fib.FRmdThreadingOffset, fib.FRmdThreadingSize, [&] { TdxRmdThreading().Write(tableWriter); });

  TdxMemoryStream main;
  const TdxBinaryWriter mainWriter(main);
  // The first 2048 bytes stay free for the block, which is written last because it holds the
  // offsets and sizes of everything else.
  main.SetPosition(2048);
  mainWriter.WriteChars(text);
  // The bin tables were stored before this stream existed, so the pages have to land where they
  // already point: five characters of two bytes end at 2048 + 10 = 2058, and the next boundary is
  // 2560.
  main.SetSize(TdxBinTable::PageSize * 5);  // the pages start at the text's next 512-byte boundary
  main.SetPosition(main.Size());
  mainWriter.WriteBytes(pages.Data());
  fib.FLastByteFileOffset = static_cast<int32_t>(main.Size());
  fib.Write(mainWriter);

  TdxMemoryStream file(WriteCompoundFile({{u"WordDocument", main.Data()}, {u"1Table", table.Data()}}));
  const TdxOLEDocument document(file, TdxOLEDocumentMode::dmReading);
  const TdxBinaryReader mainReader(*document.StreamByName(u"WordDocument"));
  const TdxFileInformationBlock read = TdxFileInformationBlock::FromStream(mainReader);
  // In Word's format this flag chooses between the streams 1Table and 0Table, and all offsets
  // below are meant for the chosen one.
  ASSERT_TRUE(read.FFlags.Contains(TdxFileInformationFlag::TableStreamType));
  const TdxBinaryReader tableReader(*document.StreamByName(u"1Table"));

  const TdxDocPieceTable readPieces = TdxDocPieceTable::Create(
      *TdxComplexFileInformation::FromStream(tableReader, read.FComplexFileInformationOffset,
                                             read.FComplexFileInformationSize),
      read);
  ASSERT_EQ(readPieces.PcdCount(), 1);
  // GetOffset and GetLength count bytes in the main stream: 10 bytes from 2048 are the 5
  // characters of the text.
  mainReader.Seek(readPieces.GetOffset(0));
  EXPECT_EQ(mainReader.ReadChars(readPieces.GetLength(0) / 2), text);

  const auto characters =
      TdxBinTable::FromStream(tableReader, read.FCharacterTableOffset, read.FCharacterTableSize, mainReader.Size());
  // The lookup takes two steps with the same file offset: the bin table gives the page for 2048,
  // and the page gives the list of the run there, the one written for character 0.
  const auto page = TdxCHPXFormattedDiskPage::FromStream(mainReader, characters->GetFKPOffset(2048));
  EXPECT_EQ(page->GetGrpprl(2048), (TBytes{0x35, 0x08, 0x01}));
  EXPECT_EQ(read.FDocumentPropertiesSize, 616);
  EXPECT_TRUE(TdxDocDocumentProperties::FromStream(tableReader, read.FDocumentPropertiesOffset)->GetEnforceProtection());
  const auto readVariables =
      TdxDocumentVariables::FromStream(tableReader, read.FDocumentVariablesOffset, read.FDocumentVariablesSize);
  EXPECT_EQ(readVariables->Values(), (std::vector<std::u16string>{u"Velmo"}));
  // A threading structure with nothing set still takes its 36 bytes.
  EXPECT_EQ(read.FRmdThreadingSize, 36);
}

}  // namespace
