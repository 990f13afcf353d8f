/*
 * Compresses a block in one call and inflates raw deflate data piece by piece, through zlib. Both
 * functions refuse input beyond zlib's 32-bit counts and turn its status codes into
 * EPlatformCompressionError.
 */
#include "platform/Platform.Compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {

[[noreturn]] void RaiseCompressionError(const char16_t* AWhat) { throw EPlatformCompressionError(AWhat); }

// zlib counts in 32-bit units: feed and drain at most this much per call.
constexpr size_t ChunkLimit = UINT_MAX;

}  // namespace

std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> AData) {
  if (AData.size() > ChunkLimit) RaiseCompressionError(u"The data are too large to compress");
  // The bound covers the worst case, so one call suffices; compress2 then puts the real length in
  // size.
  uLongf size = compressBound(static_cast<uLong>(AData.size()));
  std::vector<uint8_t> result(size);
  if (compress2(result.data(), &size, AData.data(), static_cast<uLong>(AData.size()), Z_BEST_SPEED) != Z_OK)
    RaiseCompressionError(u"The data cannot be compressed");
  result.resize(size);
  return result;
}

std::vector<uint8_t> InflateRaw(std::span<const uint8_t> AData, size_t AMaxSize) {
  if (AData.size() > ChunkLimit) RaiseCompressionError(u"The compressed data are too large");
  z_stream stream{};
  // Negative window bits tell zlib to expect no header or trailer.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) RaiseCompressionError(u"The data cannot be inflated");
  stream.next_in = const_cast<Bytef*>(AData.data());
  stream.avail_in = static_cast<uInt>(AData.size());
  std::vector<uint8_t> result;
  int status = Z_OK;
  while (status == Z_OK) {
    // One byte beyond the limit tells data that are too large from data that fit exactly.
    const size_t room = std::min<size_t>({AMaxSize + 1 - result.size(), size_t{1} << 20, ChunkLimit});
    const size_t used = result.size();
    result.resize(used + room);
    stream.next_out = result.data() + used;
    stream.avail_out = static_cast<uInt>(room);
    status = inflate(&stream, Z_NO_FLUSH);
    // Cuts off the part inflate did not fill, so that size() is the true count for the limit. With
    // AMaxSize 10, an eleventh byte makes the size 11 and ends the loop.
    result.resize(used + room - stream.avail_out);
    if (result.size() > AMaxSize) status = Z_MEM_ERROR;
    else if (status == Z_BUF_ERROR && stream.avail_in == 0) status = Z_DATA_ERROR;
  }
  inflateEnd(&stream);
  if (status == Z_MEM_ERROR) RaiseCompressionError(u"The compressed data inflate beyond the limit");
  // Input that ends early never reaches Z_STREAM_END and is reported here as corrupt.
  if (status != Z_STREAM_END) RaiseCompressionError(u"The compressed data are corrupt");
  return result;
}
