#pragma once

#include "platform/Platform.Stream.h"

#include <cstdint>

// CRC-32 of the ISO-HDLC kind (reflected polynomial 0xEDB88320), the checksum
// by which the image cache shares equal pictures.
class TdxCrc32CheckSum {
public:
  static uint32_t Update(uint32_t ACheckSum, const void* ABuffer, int64_t ACount);
};

class TdxCrc32CheckSumCalculator {
public:
  static constexpr uint32_t InitialCheckSumValue = 0xFFFFFFFF;
  uint32_t UpdateCheckSum(uint32_t ACheckSum, const void* ABuffer, int64_t ACount) const {
    return TdxCrc32CheckSum::Update(ACheckSum, ABuffer, ACount);
  }
  uint32_t GetFinalCheckSum(uint32_t ACheckSum) const { return ~ACheckSum; }
};

// Passes everything through to the wrapped stream (which the caller keeps owning
// and which must outlive this one) and checksums what is read and what is written.
class TdxCheckSumStream : public TdxStream {
public:
  explicit TdxCheckSumStream(TdxStream& AStream) : FStream(AStream) {}

  void ResetCheckSum();
  uint32_t ReadCheckSum() const { return FCheckSumCalculator.GetFinalCheckSum(FReadCheckSum); }
  uint32_t WriteCheckSum() const { return FCheckSumCalculator.GetFinalCheckSum(FWriteCheckSum); }

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TdxSeekOrigin AOrigin) override { return FStream.Seek(AOffset, AOrigin); }
  void SetSize(int64_t ASize) override { FStream.SetSize(ASize); }
  int64_t Size() override { return FStream.Size(); }
  int64_t WriteByte(uint8_t AValue) { return Write(&AValue, 1); }
  // Skips the rest of the wrapped stream; unlike TdxStream::ReadToEnd it keeps
  // nothing, and the skipped bytes are not checksummed.
  void ReadToEnd();

private:
  TdxStream& FStream;
  TdxCrc32CheckSumCalculator FCheckSumCalculator;
  uint32_t FReadCheckSum = TdxCrc32CheckSumCalculator::InitialCheckSumValue;
  uint32_t FWriteCheckSum = TdxCrc32CheckSumCalculator::InitialCheckSumValue;
};

class TdxCrc32Stream : public TdxCheckSumStream {
public:
  using TdxCheckSumStream::TdxCheckSumStream;
};
