// The strict DOC checker itself: a sound file passes, and each broken rule is named.
#include "DocFileTestSupport.h"
#include "DocStrictChecker.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using TTables = std::function<void(const TdxBinaryWriter&, TdxFileInformationBlock&)>;

// One section over the whole text, without a property block.
void WriteSectionTable(const TdxBinaryWriter& AWriter, TdxFileInformationBlock& AFib, int32_t ALength) {
  // BuildDocFile writes no section table itself, and the checker demands one, so even the sound
  // file needs this. Two positions and one 12-byte entry make 20 bytes.
  WriteRegion(AWriter, AFib.FSectionTableOffset, AFib.FSectionTableSize, [&] {
    AWriter.WriteInt32(0);
    AWriter.WriteInt32(ALength);
    // The 0xFFFFFFFF lies two bytes into the entry, where the checker looks for the block's
    // offset.
    AWriter.WriteBytes(TByteBuilder().U16(0).U32(0xFFFFFFFF).U16(0).U32(0).Take());
  });
}

// ABreak runs last, after the regular structures are written and recorded, so a region it records
// replaces the earlier one in the FIB. A null ABreak leaves the file sound.
TBytes File(std::map<int32_t, TBytes> ARuns, const TTables& ABreak) {
  TDocFile file = Text(u"abc\r", std::move(ARuns));
  file.Tables = [ABreak](const TdxBinaryWriter& AWriter, TdxFileInformationBlock& AFib) {
    WriteSectionTable(AWriter, AFib, 4);
    if (ABreak) ABreak(AWriter, AFib);
  };
  return BuildDocFile(file);
}

TEST(DocStrictChecker, PassesASoundFileAndNamesTheFirstBrokenRule) {
  struct TCase {
    const char* Name;
    std::map<int32_t, TBytes> Runs;
    TTables Break;
    std::string Expected;
  };
  // Each case breaks one rule. Seven bytes cannot be a field table, as (7 - 4) % 6 is 3. The cut
  // modifier is the sound one without its operand byte; its page is 5 because the text ends at
  // 2048 + 8 = 2056 and the pages start at the next multiple of 512, 2560.
  const TCase cases[] = {
      {"sound", {{1, {0x35, 0x08, 0x01}}}, nullptr, ""},
      {"pair outside", {}, [](const TdxBinaryWriter&, TdxFileInformationBlock& AFib) {
         AFib.FFontTableOffset = 100000;
         AFib.FFontTableSize = 8;
       }, "FIB pair at 274 lies outside the table stream"},
      {"plc size", {}, [](const TdxBinaryWriter& AWriter, TdxFileInformationBlock& AFib) {
         WriteRegion(AWriter, AFib.FMainDocumentFieldTableOffset, AFib.FMainDocumentFieldTableSize,
                     [&] { AWriter.WriteZeros(7); });
       }, "PLC of main fields has the size 7"},
      {"page outside", {}, [](const TdxBinaryWriter& AWriter, TdxFileInformationBlock& AFib) {
         WriteRegion(AWriter, AFib.FCharacterTableOffset, AFib.FCharacterTableSize, [&] {
           AWriter.WriteInt32(0x800);
           AWriter.WriteInt32(0x808);
           AWriter.WriteInt32(99);
         });
       }, "bin table page 99 lies outside WordDocument"},
      {"cut modifier", {{1, {0x35, 0x08}}}, nullptr, "page 5: a modifier cut in its operand"},
  };
  for (const TCase& test : cases) EXPECT_EQ(CheckDocFile(File(test.Runs, test.Break)), test.Expected) << test.Name;
}

// The zero-filled WordDocument has no valid FIB, yet these messages come first, because the
// streams are checked before their contents.
TEST(DocStrictChecker, RejectsAnEmptyDataStreamAndForeignStreams) {
  EXPECT_EQ(CheckDocFile(WriteCompoundFile({{u"WordDocument", TBytes(2048)}, {u"1Table", TBytes(8)}, {u"Data", {}}})),
            "an empty Data stream");
  EXPECT_EQ(CheckDocFile(WriteCompoundFile({{u"WordDocument", TBytes(2048)}, {u"Macros", TBytes(8)}})),
            "an unexpected entry under the root");
}

}  // namespace
}  // namespace velmo::test
