/*
 * Checks byte for byte how string tables, document variables and position tables of a Doc file are
 * read and written. Input built with TByteBuilder passes through a TReaderOf into the FromStream
 * methods, while output gathered by Written is compared with hand-built bytes. FromStream takes an
 * offset and a size in bytes, so the literal sizes must be adjusted whenever the bytes above them
 * change. Ranges that don't fit the stream are expected to give shortened or empty objects, not
 * exceptions.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include "DocTestSupport.h"
#include "model/TestSimpleDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;
using TStrings = std::vector<std::u16string>;

TEST(DocStringTable, ANonExtendedTableReadsItsFirstWordAsTheCount) {
  // The second word is the extra data size, so one 0xEE follows each string and must be skipped.
  // The second string declares three characters, but its 0x01 is dropped, leaving "cd". Total: 4 +
  // 4 + 5 = 13 bytes.
  TReaderOf stream(TByteBuilder().U16(2).U16(1).U8({2, 'a', 'b', 0xEE, 3, 'c', 0x01, 'd', 0xEE}).Take());
  const auto table = TdxDocStringTable::FromStream(stream.Reader, 0, 13);
  EXPECT_FALSE(table->IsExtended());
  EXPECT_EQ(table->Data(), (TStrings{u"ab", u"cd"}));
}

TEST(DocStringTable, AnExtendedTableReadsUtf16AndSkipsExtraData) {
  TReaderOf stream(
      TByteBuilder().U16(0xFFFF).U16(2).U16(4).U16(2).Chars(u"x\uFFFF").U32(9).U16(3).Chars(u"a\tb").U32(9).Take());
  const auto table = TdxDocStringTable::FromStream(stream.Reader, 0, 28);
  EXPECT_TRUE(table->IsExtended());
  EXPECT_EQ(table->ExtraDataSize(), 4);
  EXPECT_EQ(table->Data(), (TStrings{u"x", u"a\tb"}));
}

TEST(DocStringTable, CountsBeyondTheTableAndTablesOutsideTheStreamReadWhatIsThere) {
  // The count claims 60000 strings but only one fits in the 10 bytes, so reading must stop at the
  // table's end instead of relying on the count.
  TReaderOf stream(TByteBuilder().U16(0xFFFF).U16(60000).U16(0).U16(1).Chars(u"z").Take());
  EXPECT_EQ(TdxDocStringTable::FromStream(stream.Reader, 0, 10)->Data(), (TStrings{u"z"}));
  EXPECT_TRUE(TdxDocStringTable::FromStream(stream.Reader, 0, 0)->Data().empty());
  // Offset 10 is exactly the end of the stream, so nothing is left to read.
  EXPECT_TRUE(TdxDocStringTable::FromStream(stream.Reader, 10, 4)->Data().empty());
}

TEST(DocStringTable, EmptyTablesAreWrittenOnlyWhenMarked) {
  TdxDocStringTable table;
  EXPECT_TRUE(Written([&](const TdxBinaryWriter& W) { table.Write(W); }).empty());
  table.SetShouldWriteEmptyTable(true);
  table.SetExtraDataSize(2);
  // Even a marked empty table keeps its extra data size: marker, count 0, size 2.
  EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { table.Write(W); }), (TBytes{0xFF, 0xFF, 0, 0, 2, 0}));
  TdxDocStringTable full(TStrings{u"ab"});
  EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { full.Write(W); }),
            TByteBuilder().U16(0xFFFF).U16(1).U16(0).U16(2).Chars(u"ab").Take());
  // ExtractData hands over the strings and leaves the table empty, so it has to come after the
  // write check.
  EXPECT_EQ(full.ExtractData(), (TStrings{u"ab"}));
  EXPECT_TRUE(full.Data().empty());
}

TEST(DocRmdThreading, TheSixTablesAreAlwaysWritten) {
  const TBytes written = Written([](const TdxBinaryWriter& W) { TdxRmdThreading().Write(W); });
  TByteBuilder expected;
  // Each empty table is still a six-byte header, and only the extra sizes differ. Their order is
  // part of the format.
  for (const uint16_t extra : {8, 0, 2, 0, 2, 0}) expected.U16(0xFFFF).U16(0).U16(extra);
  EXPECT_EQ(written, expected.Take());
}

class DocDocumentVariables : public ::testing::Test {
protected:
  TTestSimpleDocumentModel Model;
  // Properties is built from Model, so Model must be declared first: members are initialised in
  // declaration order.
  TdxDocumentProperties Properties{Model};
};

TEST_F(DocDocumentVariables, NamesAndValuesWriteAndReadBack) {
  const auto variables =
      TdxDocumentVariables::FromVariablesCollection({{u"Name", u"Value"}, {u"Empty", u""}}, Properties);
  const TBytes written = Written([&](const TdxBinaryWriter& W) { variables->Write(W); });
  // Names form an extended table with four zero bytes after each name. The values follow without a
  // header of their own, so their number comes from the name count, and an empty value still needs
  // its zero length.
  EXPECT_EQ(written, TByteBuilder()
                         .U16(0xFFFF).U16(2).U16(4)
                         .U16(4).Chars(u"Name").U32(0)
                         .U16(5).Chars(u"Empty").U32(0)
                         .U16(5).Chars(u"Value")
                         .U16(0)
                         .Take());
  TReaderOf stream(written);
  const auto read = TdxDocumentVariables::FromStream(stream.Reader, 0, static_cast<int32_t>(written.size()));
  EXPECT_EQ(read->Names(), (TStrings{u"Name", u"Empty"}));
  EXPECT_EQ(read->Values(), (TStrings{u"Value", u""}));
}

TEST_F(DocDocumentVariables, NoVariablesWriteNothing) {
  const auto variables = TdxDocumentVariables::FromVariablesCollection({}, Properties);
  EXPECT_TRUE(Written([&](const TdxBinaryWriter& W) { variables->Write(W); }).empty());
}

TEST_F(DocDocumentVariables, TheUpdateBeforePrintVariableBelongsToTheDocumentProperties) {
  // The setting travels as an extra variable, appended after the real ones on export. On import it
  // is taken out of the list and stored in the properties, so only B remains.
  Properties.SetUpdateDocVariablesBeforePrint(TdxUpdateDocVariablesBeforePrint::Never);
  const auto exported = TdxDocumentVariables::FromVariablesCollection({{u"A", u"1"}}, Properties);
  EXPECT_EQ(exported->Names(), (TStrings{u"A", u"__dx_updateDocVarBeforePrint"}));
  EXPECT_EQ(exported->Values(), (TStrings{u"1", u"never"}));

  TdxDocumentVariables imported;
  imported.Add(u"__dx_updateDocVarBeforePrint", u"always");
  imported.Add(u"B", u"2");
  std::vector<TdxDocumentVariables::TVariable> variables;
  imported.SetVariables(variables, Properties);
  EXPECT_EQ(variables, (std::vector<TdxDocumentVariables::TVariable>{{u"B", u"2"}}));
  EXPECT_EQ(Properties.GetUpdateDocVariablesBeforePrint(), TdxUpdateDocVariablesBeforePrint::Always);
}

TEST(DocHeadersFootersPositions, PositionsAndStories) {
  TReaderOf stream(TByteBuilder().U32(0).U32(5).U32(9).Take());
  // Three bytes can't hold one position, and 12 bytes from offset 4 run past the 12-byte stream.
  // Both give an empty object, not a partial one.
  EXPECT_TRUE(TdxDocHeadersFootersPositions::FromStream(stream.Reader, 0, 3)->IsEmpty());
  EXPECT_TRUE(TdxDocHeadersFootersPositions::FromStream(stream.Reader, 4, 12)->IsEmpty());
  const auto positions = TdxDocHeadersFootersPositions::FromStream(stream.Reader, 0, 12);
  EXPECT_EQ(positions->CharacterPositions(), (std::vector<int32_t>{0, 5, 9}));
  EXPECT_FALSE(positions->IsLastHeaderFooter());
  EXPECT_EQ(positions->GetNextStoryPosition(), 5);
  // Advancing moves only the reading place, from the story ending at 5 to the one ending at 9. The
  // write below still produces all three positions.
  positions->AdvanceNext();
  EXPECT_TRUE(positions->IsLastHeaderFooter());
  EXPECT_EQ(positions->GetNextStoryPosition(), 9);
  EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { positions->Write(W); }), stream.Stream.Data());
}

TEST(DocBreakDescriptorTable, ReadsPositionsAndDescriptors) {
  // Three positions and two six-byte descriptors make 3 * 4 + 2 * 6 = 24 bytes: there is one
  // position more than descriptors, since the last one only closes the range.
  TReaderOf stream(TByteBuilder().U32(0).U32(4).U32(8).U16(0).U32(7).U16(1).U32(7).Take());
  const auto table = TdxBreakDescriptorTable::FromStream(stream.Reader, 0, 24);
  EXPECT_EQ(table->CharacterPositions(), (std::vector<int32_t>{0, 4, 8}));
  EXPECT_EQ(table->BreakDescriptors(), (std::vector<TdxBreakDescriptor>{TdxBreakDescriptor(0), TdxBreakDescriptor(1)}));
  EXPECT_TRUE(TdxBreakDescriptorTable::FromStream(stream.Reader, 4, 24)->CharacterPositions().empty());
  EXPECT_TRUE(TdxBreakDescriptorTable::FromStream(stream.Reader, 0, 0)->CharacterPositions().empty());
}

TEST(DocBreakDescriptorTable, EntriesCountAndFinishWithMinusOne) {
  TdxBreakDescriptorTable table;
  table.AddEntry(0);
  table.AddEntry(3);
  // AddEntry numbers its descriptors from 0. Finish adds the closing position together with a
  // descriptor of -1, written as 0xFFFF, so here both lists have three items.
  table.Finish(7);
  EXPECT_EQ(table.CharacterPositions(), (std::vector<int32_t>{0, 3, 7}));
  EXPECT_EQ(table.BreakDescriptors(), (std::vector<TdxBreakDescriptor>{TdxBreakDescriptor(0), TdxBreakDescriptor(1),
                                                                       TdxBreakDescriptor(-1)}));
  EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { table.Write(W); }),
            TByteBuilder().U32(0).U32(3).U32(7).U16(0).U32(0).U16(1).U32(0).U16(0xFFFF).U32(0).Take());
}

}  // namespace
