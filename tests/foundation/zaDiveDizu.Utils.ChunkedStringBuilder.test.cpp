/*
 * Checks a string builder that stores its text in chunks of 32768 characters, and the writer that
 * formats values into it. Appends fill the last chunk before opening another, and reads by index
 * or range must find their way across the chunk boundaries. Whole chunks can also be taken over
 * from another builder.
 */
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Character i of the test texts, so that any misplaced chunk boundary shows.
std::u16string Sample(int32_t ALength, int32_t AFirst = 0) {
  std::u16string text;
  // The alphabet's 26 letters do not divide 32768 (the remainder is 8), so text displaced by a
  // whole chunk differs too.
  for (int32_t i = 0; i < ALength; ++i) text += static_cast<char16_t>(u'A' + (AFirst + i) % 26);
  return text;
}

TEST(ChunkedStringBuilder, FillsEachChunkBeforeOpeningTheNext) {
  TdxChunkedStringBuilder builder;
  builder.Append(Sample(70000));
  ASSERT_EQ(builder.ChunkCount(), 3);
  EXPECT_EQ(builder.ChunkLength(0), 32768);
  EXPECT_EQ(builder.ChunkLength(1), 32768);
  // 70000 - 2 * 32768 = 4464.
  EXPECT_EQ(builder.ChunkLength(2), 4464);
  EXPECT_EQ(builder.Length(), 70000);
  EXPECT_EQ(builder.ToString(), Sample(70000));
}

TEST(ChunkedStringBuilder, CharacterAfterAFullChunkOpensTheSecond) {
  TdxChunkedStringBuilder builder(Sample(32768));
  EXPECT_EQ(builder.ChunkCount(), 1);
  builder.Append(u'#');
  EXPECT_EQ(builder.ChunkCount(), 2);
  EXPECT_EQ(builder.GetChar(32768), u'#');
  builder.SetChar(32768, u'$');
  EXPECT_EQ(builder.GetChar(32768), u'$');
}

TEST(ChunkedStringBuilder, RangeAcrossChunksJoinsTheirParts) {
  TdxChunkedStringBuilder builder(Sample(70000));
  // Takes the last 8 characters of the first chunk and the first 12 of the second.
  EXPECT_EQ(builder.ToString(32760, 20), Sample(20, 32760));
  EXPECT_EQ(builder.ToString(100, 5), Sample(5, 100));
  EXPECT_EQ(builder.ToString(10, 69990), Sample(69990, 10));
}

TEST(ChunkedStringBuilder, PiecewiseAppendsOfAllKinds) {
  TdxChunkedStringBuilder builder;
  // Start 1 and length 3 cut "abc" out of the middle.
  builder.Append(std::u16string_view(u"xabcx"), 1, 3);
  builder.Append(u"", 0, 0);
  builder.Append(int32_t{-42});
  // A byte is appended as the number 7, not as the character with that code.
  builder.Append(uint8_t{7});
  builder.Append(int64_t{1} << 40);
  builder.AppendLine(u"!");
  EXPECT_EQ(builder.ToString(), u"abc-4271099511627776!\r\n");
  EXPECT_EQ(builder.GetBytes(TdxEncoding::UTF8()), "abc-4271099511627776!\r\n");
}

TEST(ChunkedStringBuilder, ClearKeepsOneEmptyChunk) {
  TdxChunkedStringBuilder builder(Sample(70000));
  builder.Clear();
  // One chunk remains after clearing, so the next append has somewhere to write.
  EXPECT_EQ(builder.ChunkCount(), 1);
  EXPECT_EQ(builder.Length(), 0);
  builder.Append(u"ok");
  EXPECT_EQ(builder.ToString(), u"ok");
}

TEST(ChunkedStringBuilder, SplicesAnotherBuilderWithoutCopying) {
  TdxChunkedStringBuilder target(u"head:");
  TdxChunkedStringBuilder empty;
  target.AppendExistingBuffersUnsafe(&empty);
  target.AppendExistingBuffersUnsafe(nullptr);
  EXPECT_EQ(target.ChunkCount(), 1);

  TdxChunkedStringBuilder source(Sample(40000));
  target.AppendExistingBuffersUnsafe(&source);
  // The source's two chunks (32768 and 7232) follow the five-character "head:" chunk as they are.
  // Chunks before the last may therefore be partly filled, and a position cannot be found by
  // dividing by the chunk size.
  EXPECT_EQ(target.ChunkCount(), 3);
  EXPECT_EQ(target.Length(), 40005);
  target.Append(u"|tail");
  EXPECT_EQ(target.ToString(), u"head:" + Sample(40000) + u"|tail");
  // The source has given its chunks away but must remain usable on its own.
  EXPECT_EQ(source.Length(), 0);
  source.Append(u"again");
  EXPECT_EQ(source.ToString(), u"again");
}

TEST(ChunkedStringBuilderWriter, WritesValuesAndRefusesWhenClosed) {
  TdxChunkedStringBuilder builder;
  TdxChunkedStringBuilderWriter writer(&builder);
  writer.Write(u"a");
  writer.WriteLine(true);
  writer.WriteLine(uint32_t{4000000000u});
  writer.WriteLine(int32_t{-1});
  writer.WriteLine(u"%s=%d", {u"x", 42});
  EXPECT_EQ(writer.ToString(), u"aTrue\r\n4000000000\r\n-1\r\nx=42\r\n");
  writer.Close();
  EXPECT_THROW(writer.Write(u'x'), EPlatformInvalidOperation);
  EXPECT_THROW(writer.WriteLine(), EPlatformInvalidOperation);
  EXPECT_THROW(writer.WriteLine(u"%d", {1}), EPlatformInvalidOperation);
  // 7 + 12 + 4 + 6 characters: closing keeps the text, and the refused writes added nothing.
  EXPECT_EQ(builder.Length(), 29);
}

}  // namespace
