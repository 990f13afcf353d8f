/*
 * Compresses sample data, strips the zlib framing and checks that raw inflation restores it or
 * raises an error.
 */
#include "platform/Platform.Compression.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Sample(size_t ASize) {
  std::vector<uint8_t> data(ASize);
  for (size_t i = 0; i < ASize; ++i) data[i] = static_cast<uint8_t>((i * 7) % 13);
  return data;
}

// The deflate data between the 2-byte zlib header and the 4-byte trailer.
std::span<const uint8_t> RawOf(const std::vector<uint8_t>& AZlib) { return std::span(AZlib).subspan(2, AZlib.size() - 6); }

}  // namespace

TEST(Compression, ZlibStreamInflatesBackWithinItsLimit) {
  const std::vector<uint8_t> data = Sample(100000);
  const std::vector<uint8_t> zlib = ZlibCompress(data);
  // RawOf subtracts 6 from an unsigned size, which would wrap on a shorter stream.
  ASSERT_GE(zlib.size(), 6u);
  EXPECT_EQ(zlib[0] & 0xF, 8);           // deflate
  EXPECT_EQ(zlib[1] & 0x20, 0);          // no preset dictionary
  // A limit equal to the exact output size is enough.
  EXPECT_EQ(InflateRaw(RawOf(zlib), data.size()), data);
}

TEST(Compression, InflationBeyondTheLimitOrOfCorruptDataRaises) {
  const std::vector<uint8_t> zlib = ZlibCompress(Sample(5000));
  // One byte below the real size must raise, not return shortened data.
  EXPECT_THROW(InflateRaw(RawOf(zlib), 4999), EPlatformCompressionError);
  // A stream that breaks off early must raise too.
  EXPECT_THROW(InflateRaw(RawOf(zlib).first(10), 5000), EPlatformCompressionError);
  const std::vector<uint8_t> garbage{0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_THROW(InflateRaw(garbage, 5000), EPlatformCompressionError);
}
