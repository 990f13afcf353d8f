/*
 * Folds the bytes passing through a wrapped stream into table-driven CRC-32 sums, one for reading
 * and one for writing. The running sums stay uncomplemented, since the next block continues from
 * them.
 */
#include "foundation/zaDiveDizu.Utils.CheckSumStream.h"

#include <array>

namespace {

constexpr uint32_t Crc32Polynomial = 0xEDB88320;

constexpr std::array<uint32_t, 256> MakeCrc32Table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t value = i;
    // Eight steps, one per bit of the index: a set low bit is shifted out and the polynomial
    // folded in, so entry 1 ends as 0x77073096.
    for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? (value >> 1) ^ Crc32Polynomial : value >> 1;
    table[i] = value;
  }
  return table;
}

constexpr std::array<uint32_t, 256> Crc32Table = MakeCrc32Table();

}  // namespace

uint32_t TdxCrc32CheckSum::Update(uint32_t ACheckSum, const void* ABuffer, int64_t ACount) {
  const auto* bytes = static_cast<const uint8_t*>(ABuffer);
  for (int64_t i = 0; i < ACount; ++i) ACheckSum = Crc32Table[(bytes[i] ^ ACheckSum) & 0xFF] ^ (ACheckSum >> 8);
  return ACheckSum;
}

void TdxCheckSumStream::ResetCheckSum() {
  FReadCheckSum = TdxCrc32CheckSumCalculator::InitialCheckSumValue;
  FWriteCheckSum = TdxCrc32CheckSumCalculator::InitialCheckSumValue;
}

int64_t TdxCheckSumStream::Read(void* ABuffer, int64_t ACount) {
  const int64_t count = FStream.Read(ABuffer, ACount);
  // Sums the count the stream returned, not the count asked for, so a short read leaves stale
  // buffer bytes out.
  if (count > 0) FReadCheckSum = FCheckSumCalculator.UpdateCheckSum(FReadCheckSum, ABuffer, count);
  return count;
}

int64_t TdxCheckSumStream::Write(const void* ABuffer, int64_t ACount) {
  const int64_t count = FStream.Write(ABuffer, ACount);
  if (count > 0) FWriteCheckSum = FCheckSumCalculator.UpdateCheckSum(FWriteCheckSum, ABuffer, count);
  return count;
}

void TdxCheckSumStream::ReadToEnd() {
  constexpr int64_t BlockSize = 8192;
  uint8_t block[BlockSize];
  while (FStream.Read(block, BlockSize) == BlockSize) {
  }
}
