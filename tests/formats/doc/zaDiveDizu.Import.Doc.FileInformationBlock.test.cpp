/*
 * Checks how the file information block of a doc file is read from bytes, written back and turned
 * into story positions. Reading tests lay out raw bytes, load them through FromStream and compare
 * the fields; writing tests capture the output and compare words at fixed byte offsets. The pairs
 * of offset and size start at byte 154 and take 8 bytes each, so pair n lies at 154 + 8 × n. The
 * offsets 162, 418, 738, 906 and 946 below follow from that.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"

#include "DocTestSupport.h"
#include "formats/core/CompoundFileTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;
using TFlag = TdxFileInformationFlag;
using TFlags = TdxFileInformationFlags;

// A block of 1472 bytes that declares APairCount pairs.
TBytes Block(uint16_t AFlags, uint16_t APairCount = 164) {
  // The vector starts as zeros, so a pair that a test leaves alone reads as offset 0 and size 0.
  // With 164 pairs the table ends at 154 + 164 × 8 = 1466, and three more words fill the block up
  // to 1472.
  TBytes bytes(TdxFileInformationBlock::Size);
  Put16(bytes, 2, 0x00C1);
  Put16(bytes, 10, AFlags);
  Put16(bytes, 152, APairCount);
  return bytes;
}

TEST(DocFileInformationBlock, FlagsWordsReadAndWriteBack) {
  struct TCase {
    uint16_t Read;
    TFlags Flags;
    uint16_t Written;
  };
  // Bits 4 to 7 hold the quick-save count: it is 5 in 0x0050 and 1 in 0x1210, and both come back
  // as 0xF. In 0xFF0F it is 0, so QuickSaves is missing there although all other bits are set.
  const TCase cases[] = {
      {0x0300, {TFlag::Encryped, TFlag::TableStreamType}, 0x0300},
      // Any quick-save count is the flag; written, the count is 0xF.
      {0x0050, {TFlag::QuickSaves}, 0x00F0},
      {0x1210, {TFlag::QuickSaves, TFlag::TableStreamType, TFlag::ExtendedCharset}, 0x12F0},
      {0xFF0F,
       {TFlag::TemplateDocument, TFlag::GlossaryDocument, TFlag::ComplexFormat, TFlag::HasPictures, TFlag::Encryped,
        TFlag::TableStreamType, TFlag::ReadOnlyRecommended, TFlag::WritePreservation, TFlag::ExtendedCharset,
        TFlag::LoadOverride, TFlag::FarEast, TFlag::Obfuscated},
       0xFF0F},
  };
  for (const TCase& c : cases) {
    TReaderOf file(Block(c.Read));
    const TdxFileInformationBlock fib = TdxFileInformationBlock::FromStream(file.Reader);
    EXPECT_EQ(fib.FFlags, c.Flags) << c.Read;
    const TBytes written = Written([&](const TdxBinaryWriter& W) { fib.Write(W); });
    EXPECT_EQ(Get16(written, 10), c.Written) << c.Read;
  }
}

TEST(DocFileInformationBlock, TheWrittenHeaderDescribesAWord2003Block) {
  TdxFileInformationBlock fib;
  fib.FStyleSheetOffset = 0x1234;
  fib.FStyleSheetSize = 0x56;
  fib.FMainDocumentLength = 77;
  const TBytes written = Written([&](const TdxBinaryWriter& W) { fib.Write(W); });
  ASSERT_EQ(written.size(), 1472u);
  EXPECT_EQ(Get16(written, 0), 0xA5EC);
  EXPECT_EQ(Get16(written, 2), 0x00C1);
  EXPECT_EQ(Get16(written, 6), 0x0419);
  EXPECT_EQ(Get16(written, 12), 0x00BF);
  EXPECT_EQ(written[19], 0x10);
  EXPECT_EQ(Get16(written, 32), 14);
  EXPECT_EQ(Get16(written, 62), 22);
  EXPECT_EQ(Get32(written, 76), 77u);
  EXPECT_EQ(Get32(written, 108), 0x000FFFFFu);
  EXPECT_EQ(Get16(written, 152), 164);
  EXPECT_EQ(Get16(written, 1466), 2);
  EXPECT_EQ(Get16(written, 1468), 0x010C);
  EXPECT_EQ(Get16(written, 1470), 0);
  // One pair of fields is written twice, as pair 0 at 154 and as pair 1 at 162.
  EXPECT_EQ(Get32(written, 154), 0x1234u);
  EXPECT_EQ(Get32(written, 158), 0x56u);
  EXPECT_EQ(Get32(written, 162), 0x1234u);
  EXPECT_EQ(Get32(written, 166), 0x56u);
}

TEST(DocFileInformationBlock, TheFileRecordsPairIsWrittenOnlyWithRecords) {
  TdxFileInformationBlock fib;
  // The 0xAB filler tells bytes that Write skips from zeros that it writes. Pair 99 at 946 keeps
  // the filler until the fields are set; the second Write starts at the same place and replaces
  // it.
  TdxMemoryStream stream(TBytes(1472, 0xAB));
  fib.Write(TdxBinaryWriter(stream));
  EXPECT_EQ(Get32(stream.Data(), 946), 0xABABABABu);
  EXPECT_EQ(Get32(stream.Data(), 950), 0xABABABABu);
  fib.FDocumentFileRecordsOffset = 10;
  fib.FDocumentFileRecordsSize = 20;
  fib.Write(TdxBinaryWriter(stream));
  EXPECT_EQ(Get32(stream.Data(), 946), 10u);
  EXPECT_EQ(Get32(stream.Data(), 950), 20u);
}

TEST(DocFileInformationBlock, PairsBeyondTheDeclaredCountReadAsAbsent) {
  TBytes bytes = Block(0, 93);  // a Word 97 block ends at 898; text follows
  // 93 pairs end at 154 + 93 × 8 = 898, so pair 73 is read and pair 94 at 906 is not, though the
  // stream has bytes there. Without the count, text would be taken for an offset.
  Put32(bytes, 738, 100);       // list definitions, pair 73
  Put32(bytes, 742, 200);
  Put32(bytes, 906, 0x41424344);  // text bytes where a later block keeps revision threading
  Put32(bytes, 910, 0x45464748);
  TReaderOf file(bytes);
  const TdxFileInformationBlock fib = TdxFileInformationBlock::FromStream(file.Reader);
  EXPECT_EQ(fib.FListFormatInformationOffset, 100);
  EXPECT_EQ(fib.FListFormatInformationSize, 200);
  EXPECT_EQ(fib.FRmdThreadingOffset, 0);
  EXPECT_EQ(fib.FRmdThreadingSize, 0);
}

TEST(DocFileInformationBlock, AStreamEndingInsideThePairsReadsTheRestAsAbsent) {
  TBytes bytes = Block(0);
  // Pair 33 at 418 is the last whole one before the cut at 426. The block still declares 164
  // pairs, so here the end of the stream limits the reading, without an error.
  Put32(bytes, 418, 5);
  Put32(bytes, 422, 6);
  bytes.resize(426);
  TReaderOf file(bytes);
  const TdxFileInformationBlock fib = TdxFileInformationBlock::FromStream(file.Reader);
  EXPECT_EQ(fib.FComplexFileInformationOffset, 5);
  EXPECT_EQ(fib.FComplexFileInformationSize, 6);
  EXPECT_EQ(fib.FDocumentVariablesOffset, 0);
}

TEST(DocFileInformationBlock, AStreamShorterThanTheFixedPartIsInvalid) {
  // 100 bytes end before the pairs begin at 154, and such a block is refused instead of being
  // filled up with zeros.
  TReaderOf file(TBytes(100));
  EXPECT_EQ(MessageOf([&] { TdxFileInformationBlock::FromStream(file.Reader); }), u"Invalid Doc file");
}

TEST(DocFileInformationBlock, StoryStartsFollowTheLengths) {
  TdxFileInformationBlock fib;
  fib.FMainDocumentLength = 100;
  fib.FFootNotesLength = 10;
  fib.FHeadersFootersLength = 20;
  fib.FMacroLength = 1;
  fib.FCommentsLength = 30;
  fib.FEndNotesLength = 40;
  fib.FMainDocumentTextBoxesLength = 50;
  // Each start is the sum of the lengths before it: 100 + 10 = 110 for headers, 110 + 20 = 130 for
  // macros, and so on up to 201 + 50 = 251.
  EXPECT_EQ(fib.GetHeadersFootersStart(), 110);
  EXPECT_EQ(fib.GetMacroStart(), 130);
  EXPECT_EQ(fib.GetCommentsStart(), 131);
  EXPECT_EQ(fib.GetEndnotesStart(), 161);
  EXPECT_EQ(fib.GetMainDocumentTextBoxesStart(), 201);
  EXPECT_EQ(fib.GetHeaderTextBoxesStart(), 251);
}

TEST(DocFileInformationBlock, ReadsFromTheWordDocumentStreamOfACompoundFile) {
  TdxFileInformationBlock fib;
  fib.FFlags = {TFlag::ComplexFormat, TFlag::TableStreamType};
  fib.FDocumentPropertiesOffset = 0x600;
  fib.FDocumentPropertiesSize = 616;
  const TBytes block = Written([&](const TdxBinaryWriter& W) { fib.Write(W); });
  TdxMemoryStream file(WriteCompoundFile({{u"WordDocument", block}, {u"1Table", TBytes(16)}}));
  const TdxOLEDocument document(file, TdxOLEDocumentMode::dmReading);
  TdxStream* stream = document.StreamByName(u"WordDocument");
  ASSERT_NE(stream, nullptr);
  const TdxFileInformationBlock read = TdxFileInformationBlock::FromStream(TdxBinaryReader(*stream));
  EXPECT_EQ(read.FVersion, 0x00C1);
  EXPECT_EQ(read.FFlags, fib.FFlags);
  EXPECT_EQ(read.FDocumentPropertiesOffset, 0x600);
  EXPECT_EQ(read.FDocumentPropertiesSize, 616);
}

}  // namespace
