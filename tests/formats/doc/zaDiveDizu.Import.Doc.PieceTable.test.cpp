/*
 * Checks how the piece table of a binary document is found, decoded and written, and how file
 * positions are mapped to positions in the loaded model. Raw bytes are built by hand: `PlcPcd`
 * makes the table, and the CLX tests wrap it in type and length prefixes before
 * `TdxComplexFileInformation` extracts it again. `TdxDocPieceTable` then turns descriptors into
 * offsets, encodings and byte lengths, or falls back to one default piece. The converter tests
 * share a fixture and depend on call order: positions are listed first, then a content range is
 * opened, then text is advanced through it.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"

#include "DocTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;
using zaDiveDizu::Import::Doc::TdxPositionConverter;

// A PlcPcd of one piece per fc: positions 0, 10, 20 ...
TBytes PlcPcd(const std::vector<uint32_t>& AFcs) {
  TByteBuilder bytes;
  // One more position than pieces, because each piece ends where the next begins; the `<=` writes
  // that closing position. With no pieces this still writes a single 0.
  for (size_t i = 0; i <= AFcs.size(); ++i) bytes.U32(static_cast<uint32_t>(10 * i));
  // Each descriptor takes 8 bytes (2 + 4 + 2), so n pieces give 4 + 12n bytes in total: 16 for one
  // piece, the length the CLX tests below write out.
  for (const uint32_t fc : AFcs) bytes.U16(0x0040).U32(fc).U16(0x0007);
  return bytes.Take();
}

TEST(DocPieceTable, ThePieceFlagChoosesOffsetEncodingAndWidth) {
  // Bit 30 of the fc marks single-byte text, whose real offset is the remaining value halved:
  // 0x40000800 becomes 0x800 / 2 = 0x400. Without the bit, 0x800 is used as it stands and ten
  // characters take 20 bytes.
  const TdxDocPieceTable table = TdxDocPieceTable::FromByteArray(PlcPcd({0x40000800, 0x800}));
  ASSERT_EQ(table.PcdCount(), 2);
  EXPECT_EQ(table.GetOffset(0), 0x400);
  EXPECT_EQ(table.GetEncoding(0).CodePage(), 1252);
  EXPECT_EQ(table.GetLength(0), 10);
  EXPECT_EQ(table.GetOffset(1), 0x800);
  EXPECT_EQ(&table.GetEncoding(1), &TdxEncoding::Unicode());
  EXPECT_EQ(table.GetLength(1), 20);
  // The flag words stay as read.
  EXPECT_EQ(table.PieceDescriptors()[0].DescriptorStart(), 0x0040);
  EXPECT_EQ(table.PieceDescriptors()[0].DescriptorEnd(), 0x0007);
  EXPECT_EQ(table.ToByteArray(), PlcPcd({0x40000800, 0x800}));
}

TEST(DocPieceTable, ALengthNotOfTheFormFourPlusTwelveNIgnoresTheRest) {
  TBytes bytes = PlcPcd({0x800});
  // 16 + 5 = 21 bytes: (21 - 4) / 12 is still one piece, with five bytes left over. Two bytes
  // cannot hold even one position, so that table has no pieces.
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  EXPECT_EQ(TdxDocPieceTable::FromByteArray(bytes).PcdCount(), 1);
  EXPECT_EQ(TdxDocPieceTable::FromByteArray(TBytes{1, 2}).PcdCount(), 0);
}

TEST(DocPieceTable, TheDefaultTableIsOneSingleBytePiece) {
  const TdxDocPieceTable table = TdxDocPieceTable::CreateDefault(0x400, 30);
  EXPECT_TRUE(table.IsDefault());
  ASSERT_EQ(table.PcdCount(), 1);
  EXPECT_EQ(table.CharacterPositions(), (std::vector<int32_t>{0, 30}));
  EXPECT_EQ(table.GetOffset(0), 0x400);
  EXPECT_EQ(table.GetEncoding(0).CodePage(), 1252);
  EXPECT_EQ(table.GetLength(0), 30);
}

TEST(DocComplexFileInformation, PropertyEntriesAreSkippedUpToThePieceTable) {
  const TBytes plcPcd = PlcPcd({0x800});
  struct TCase {
    const char* Name;
    TBytes Clx;
    TBytes Expected;
  };
  // Entry type 1 has a 16-bit length and is stepped over; type 2 has a 32-bit length and holds the
  // table. A length beyond the remaining bytes, such as 17 with 16 left, gives an empty table
  // rather than a shortened one.
  const TCase cases[] = {
      {"Prc then Pcdt",
       TByteBuilder().U8({1}).U16(3).U8({0xA, 0xB, 0xC}).U8({2}).U32(16).Bytes(plcPcd).Take(), plcPcd},
      {"Pcdt alone", TByteBuilder().U8({2}).U32(16).Bytes(plcPcd).Take(), plcPcd},
      {"no Pcdt", TByteBuilder().U8({1}).U16(1).U8({0}).Take(), {}},
      {"Pcdt claims too much", TByteBuilder().U8({2}).U32(17).Bytes(plcPcd).Take(), {}},
      {"Prc claims too much", TByteBuilder().U8({1}).U16(40).U8({2}).U32(16).Bytes(plcPcd).Take(), {}},
      {"unknown entry", TByteBuilder().U8({7}).U8({2}).U32(16).Bytes(plcPcd).Take(), {}},
  };
  for (const TCase& c : cases) {
    // The nonzero filler makes a read from the wrong offset start on 0xEE, which is neither entry
    // type.
    TBytes table(8, 0xEE);  // the CLX sits at offset 8 of the table stream
    table.insert(table.end(), c.Clx.begin(), c.Clx.end());
    TReaderOf stream(table);
    const auto clx =
        TdxComplexFileInformation::FromStream(stream.Reader, 8, static_cast<int32_t>(c.Clx.size()));
    EXPECT_EQ(clx->PieceTable(), c.Expected) << c.Name;
  }
}

TEST(DocComplexFileInformation, ARangeOutsideTheStreamIsAbsent) {
  // The stream is 1 + 4 + 16 = 21 bytes long, so 21 bytes from offset 4 would run to 25. The
  // largest int32 length must be rejected as well.
  TReaderOf stream(TByteBuilder().U8({2}).U32(16).Bytes(PlcPcd({0x800})).Take());
  EXPECT_TRUE(TdxComplexFileInformation::FromStream(stream.Reader, 0, 0)->PieceTable().empty());
  EXPECT_TRUE(TdxComplexFileInformation::FromStream(stream.Reader, 4, 21)->PieceTable().empty());
  EXPECT_TRUE(TdxComplexFileInformation::FromStream(stream.Reader, -1, 21)->PieceTable().empty());
  EXPECT_TRUE(TdxComplexFileInformation::FromStream(stream.Reader, 0, 0x7FFFFFFF)->PieceTable().empty());
}

TEST(DocComplexFileInformation, WritesOnePieceTableEntry) {
  TdxComplexFileInformation clx;
  clx.SetPieceTable(PlcPcd({0x800}));
  const TBytes written = Written([&](const TdxBinaryWriter& W) { clx.Write(W); });
  EXPECT_EQ(written, TByteBuilder().U8({2}).U32(16).Bytes(PlcPcd({0x800})).Take());
}

class DocPositionConverter : public ::testing::Test {
protected:
  // Positions are accepted only between `BeginInit` and `EndInit`; afterwards the list is sorted
  // and free of duplicates.
  void List(std::vector<int32_t> APositions) {
    Converter.BeginInit();
    Converter.AppendPositions(APositions);
    Converter.EndInit();
  }
  int32_t Convert(int32_t APosition, bool ASkipDeleted = false) const {
    // -100 would show through if a conversion reported success without setting its result; -1
    // stands for a failed one.
    int32_t result = -100;
    return Converter.TryConvert(APosition, ASkipDeleted, result) ? result : -1;
  }
  TdxPositionConverter Converter;
};

TEST_F(DocPositionConverter, PositionsBeforeAnObjectMapAsSkippedAndInsideItAsMapped) {
  List({10, 5, 10});
  EXPECT_EQ(Converter.OriginalPositions(), (std::vector<int32_t>{5, 10}));
  Converter.BeginEmbeddedContent(0, 100);
  // Model position 20 corresponds to file positions 8 up to 12. Listed position 10 lies inside and
  // maps to 20 + (10 - 8) = 22. Position 5 lies before the run, so it takes the run's start, 20,
  // and counts as deleted; 7 was never listed and has no mapping.
  Converter.AdvanceNext(20, 8, 4);
  EXPECT_EQ(Convert(5), 20);
  EXPECT_EQ(Convert(5, true), -1);
  EXPECT_EQ(Convert(10), 22);
  EXPECT_EQ(Convert(10, true), 22);
  EXPECT_EQ(Convert(7), -1);
  // The search for a neighbour passes over deleted positions: before 10 there is only 5, so the
  // answer is 0 and not 20.
  EXPECT_EQ(Converter.GetNextObtainablePosition(5), 22);
  EXPECT_EQ(Converter.GetPrevObtainablePosition(10), 0);
}

TEST_F(DocPositionConverter, AContentWithoutListedPositionsMapsNothing) {
  List({5, 50});
  // Neither 5 nor 50 falls within 10 to 40, so advancing over the range maps nothing. The end of a
  // content is inclusive: 40 belongs to it, 41 does not.
  Converter.BeginEmbeddedContent(10, 40);
  Converter.AdvanceNext(0, 10, 30);
  EXPECT_EQ(Convert(5), -1);
  EXPECT_EQ(Convert(50), -1);
  EXPECT_TRUE(Converter.ContainsPosition(40));
  EXPECT_FALSE(Converter.ContainsPosition(41));
}

TEST_F(DocPositionConverter, EmbeddedContentsNestAndStopAtTheirEnd) {
  List({2, 12, 14});
  Converter.BeginEmbeddedContent(0, 9);
  Converter.BeginEmbeddedContent(10, 20);
  // Only the innermost open content is mapped: 14 becomes 100 + (14 - 12) = 102. Closing that
  // content drops its mappings from view, and the outer one is current again.
  Converter.AdvanceNext(100, 12, 3);
  EXPECT_EQ(Convert(12), 100);
  EXPECT_EQ(Convert(14), 102);
  Converter.EndEmbeddedContent();
  EXPECT_EQ(Convert(12), -1);
  Converter.AdvanceNext(7, 0, 30);  // the outer content ends at 9: 12 and 14 stay unmapped here
  EXPECT_EQ(Convert(2), 9);
  EXPECT_EQ(Convert(12), -1);
}

TEST_F(DocPositionConverter, PositionsAppendedOutsideInitAreIgnored) {
  const std::vector<int32_t> late{3};
  Converter.AppendPositions(late);
  List({1});
  EXPECT_EQ(Converter.OriginalPositions(), (std::vector<int32_t>{1}));
}

}  // namespace

namespace {

TEST(DocPieceTable, AFileWithoutPieceTableHasOneDefaultPiece) {
  TdxFileInformationBlock fib;
  fib.FFirstCharacterFileOffset = 0x600;
  fib.FMainDocumentLength = 100;
  fib.FFootNotesLength = 20;
  fib.FHeadersFootersLength = 7;
  // The default piece spans 100 + 20 + 7 = 127 characters, one byte each; counting the comments
  // would give 177.
  fib.FCommentsLength = 50;  // not in the default piece
  const TdxDocPieceTable table = TdxDocPieceTable::Create(TdxComplexFileInformation(), fib);
  EXPECT_TRUE(table.IsDefault());
  EXPECT_EQ(table.CharacterPositions(), (std::vector<int32_t>{0, 127}));
  EXPECT_EQ(table.GetOffset(0), 0x600);
  EXPECT_EQ(table.GetEncoding(0).CodePage(), 1252);
  EXPECT_EQ(table.GetLength(0), 127);

  // Once a piece table is present it takes precedence, so the offset is its 0x800 and not the
  // 0x600 of the information block.
  TdxComplexFileInformation clx;
  clx.SetPieceTable(PlcPcd({0x800}));
  EXPECT_FALSE(TdxDocPieceTable::Create(clx, fib).IsDefault());
  EXPECT_EQ(TdxDocPieceTable::Create(clx, fib).GetOffset(0), 0x800);
}

}  // namespace
