#pragma once

// What the encryptors of the encrypted package share.

#include "formats/core/dxOLECryptoContainer.h"

namespace dxOLECryptoContainerInternal {

// Packages are read and written in pieces of this many bytes, a multiple of every
// block size.
inline constexpr int64_t ChunkSize = 64 * 1024;
// Salts of any encryption description are between these lengths.
inline constexpr size_t MinSaltSize = 1;
inline constexpr size_t MaxSaltSize = 65536;

[[noreturn]] void RaiseInternalError();
[[noreturn]] void RaiseInvalidPassword();

// ACount bytes from the stream; a count beyond the stream's end raises the stream
// read error before anything is allocated.
TdxBytes ReadBytes(TdxStream& AStream, int64_t ACount);
// AValue cut to ASize bytes, or padded with AFill.
TdxBytes FitTo(TdxByteSpan AValue, size_t ASize, uint8_t AFill);
// AValue as four little-endian bytes.
std::array<uint8_t, 4> LittleEndian(uint32_t AValue);

}  // namespace dxOLECryptoContainerInternal
