/*
 * Checks a stream wrapper that passes reads and writes on to another stream and keeps a running
 * CRC-32 of the bytes that went through. Reading and writing have separate checksums, and both
 * start at 0.
 */
#include "foundation/zaDiveDizu.Utils.CheckSumStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

uint32_t WriteChecksumOf(const std::vector<std::string>& APieces) {
  TdxMemoryStream target;
  TdxCrc32Stream stream(target);
  for (const std::string& piece : APieces) stream.WriteBuffer(piece.data(), static_cast<int64_t>(piece.size()));
  return stream.WriteCheckSum();
}

// How the bytes are split into writes must not matter: "ab" and "c" give the same value as "abc".
TEST(Crc32Stream, WriteChecksumIsTheCrc32OfWhatPassed) {
  struct TCase {
    std::vector<std::string> Pieces;
    uint32_t Expected;
  };
  const TCase cases[] = {
      {{}, 0},
      {{"abc"}, 0x352441C2},
      {{"ab", "c"}, 0x352441C2},
      {{"123456789"}, 0xCBF43926},
      {{"The quick brown fox ", "jumps over the lazy dog"}, 0x414FA339},
  };
  for (const TCase& c : cases) EXPECT_EQ(WriteChecksumOf(c.Pieces), c.Expected);
}

// The checksum follows the traffic and not the final content. After the seek back, "a" and "bc"
// overwrite the target to "abc", but the bytes that passed are "ababc".
TEST(Crc32Stream, PassesWritesThroughAndCountsRewrittenBytesAgain) {
  TdxMemoryStream target;
  TdxCrc32Stream stream(target);
  stream.WriteBuffer("ab", 2);
  stream.Seek(0, TdxSeekOrigin::Begin);
  stream.WriteByte('a');
  stream.WriteBuffer("bc", 2);
  EXPECT_EQ(std::string(target.Data().begin(), target.Data().end()), "abc");
  EXPECT_EQ(stream.WriteCheckSum(), WriteChecksumOf({"ababc"}));
  EXPECT_EQ(stream.Size(), 3);
}

TEST(Crc32Stream, ShortReadAtTheEndCountsOnlyTheBytesRead) {
  TdxMemoryStream source(std::vector<uint8_t>{'a', 'b', 'c'});
  TdxCrc32Stream stream(source);
  char buffer[16];
  EXPECT_EQ(stream.Read(buffer, 2), 2);
  // Sixteen bytes are asked for and one is left; adding the whole buffer would mix stale bytes
  // into the checksum.
  EXPECT_EQ(stream.Read(buffer, 16), 1);
  EXPECT_EQ(stream.Read(buffer, 16), 0);
  EXPECT_EQ(stream.ReadCheckSum(), 0x352441C2u);
  EXPECT_EQ(stream.WriteCheckSum(), 0u);
}

TEST(Crc32Stream, ReadToEndSkipsWithoutChecksumAndResetStartsOver) {
  TdxMemoryStream source(std::vector<uint8_t>(20000, 7));
  TdxCrc32Stream stream(source);
  char buffer[3];
  stream.ReadBuffer(buffer, 3);
  const uint32_t afterThree = stream.ReadCheckSum();
  // Moves the source to its end, yet the checksum stays that of the first three bytes.
  stream.ReadToEnd();
  EXPECT_EQ(source.Position(), 20000);
  EXPECT_EQ(stream.ReadCheckSum(), afterThree);
  stream.ResetCheckSum();
  EXPECT_EQ(stream.ReadCheckSum(), 0u);
}

}  // namespace
