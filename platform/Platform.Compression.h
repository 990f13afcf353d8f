#pragma once

#include "platform/Platform.Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Deflate compression in the zlib format and raw inflation, on zlib.

// Corrupt or truncated compressed data, or data that inflate beyond the limit given.
class EPlatformCompressionError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// The zlib stream of AData (header, deflate data at the fastest level, Adler-32 trailer).
std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> AData);

// The bytes of raw deflate data (without zlib header or trailer); raises when the
// data are corrupt or end early, or when they would inflate to more than AMaxSize bytes.
std::vector<uint8_t> InflateRaw(std::span<const uint8_t> AData, size_t AMaxSize);
