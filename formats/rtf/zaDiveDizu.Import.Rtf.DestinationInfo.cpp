#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationInfo.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Stream.h"

#include <algorithm>

namespace {

constexpr int32_t MaxHashPartLength = 128;
constexpr int64_t HashRecordTypeOffset = 12;
constexpr int64_t HashRecordHeaderSize = 40;
constexpr uint32_t LastHashAlgorithm = static_cast<uint32_t>(TdxHashAlgorithmType::SHA512);

int32_t HexDigitValue(char16_t ACh) {
  if (ACh >= u'0' && ACh <= u'9') return ACh - u'0';
  if (ACh >= u'a' && ACh <= u'f') return ACh - u'a' + 10;
  if (ACh >= u'A' && ACh <= u'F') return ACh - u'A' + 10;
  return -1;
}

template <class TDestination>
void StartDestination(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TDestination>(AImporter));
}

// The protection settings change between BeginInit and EndInit, also when reading fails.
template <class F>
void ChangeProtection(TdxRtfImporter& AImporter, F AChange) {
  TdxDocumentProtectionProperties& protection = AImporter.GetDocumentModel()->ProtectionProperties();
  protection.BeginInit();
  try {
    AChange(protection);
  } catch (...) {
    protection.EndInit();
    throw;
  }
  protection.EndInit();
}

uint32_t ReadUInt32(TdxStream& AStream) {
  uint8_t bytes[4];
  AStream.ReadBuffer(bytes, 4);
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

TdxBytes ReadBytes(TdxStream& AStream, int32_t ACount) {
  TdxBytes result(ACount);
  AStream.ReadBuffer(result.data(), ACount);
  return result;
}

int32_t CheckedLength(uint32_t AValue, std::u16string_view AName) {
  if (AValue > MaxHashPartLength) throw EArgumentOutOfRangeException(std::u16string(AName));
  return static_cast<int32_t>(AValue);
}

}  // namespace

// ---- TdxInfoDestination ----

TdxRtfDestinationPtr TdxInfoDestination::CreateClone() { return std::make_shared<TdxInfoDestination>(Importer()); }

const TdxKeywordTranslatorTable& TdxInfoDestination::InfoKeywordHT() {
  static const TdxKeywordTranslatorTable table = {
      {"password", StartDestination<TdxLegacyPasswordHashDestination>},
      {"passwordhash", StartDestination<TdxPasswordHashDestination>},
  };
  return table;
}

void TdxInfoDestination::InfoKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxInfoDestination>(AImporter));
}

// ---- TdxHexStreamDestination ----

TdxRtfDestinationPtr TdxHexStreamDestination::CreateClone() {
  std::shared_ptr<TdxHexStreamDestination> clone = CreateEmptyClone();
  clone->FValue = FValue;
  return clone;
}

void TdxHexStreamDestination::ProcessCharCore(char16_t AChar) {
  const int32_t digit = HexDigitValue(AChar);
  if (digit < 0) return;
  if (FFirstDigit < 0) {
    FFirstDigit = digit;
    return;
  }
  ProcessBinChar(static_cast<char>((FFirstDigit << 4) | digit));
  FFirstDigit = -1;
}

// ---- the password hashes ----

std::shared_ptr<TdxHexStreamDestination> TdxLegacyPasswordHashDestination::CreateEmptyClone() {
  return std::make_shared<TdxLegacyPasswordHashDestination>(Importer());
}

void TdxLegacyPasswordHashDestination::AfterPopRtfState() {
  ChangeProtection(Importer(), [this](TdxDocumentProtectionProperties& AProtection) {
    TdxMemoryStream stream(Value());
    TdxBytes hash = ReadBytes(stream, 4);
    std::ranges::reverse(hash);
    AProtection.SetWord2003PasswordHash(hash);
  });
}

std::shared_ptr<TdxHexStreamDestination> TdxPasswordHashDestination::CreateEmptyClone() {
  return std::make_shared<TdxPasswordHashDestination>(Importer());
}

void TdxPasswordHashDestination::AfterPopRtfState() {
  ChangeProtection(Importer(), [this](TdxDocumentProtectionProperties& AProtection) {
    TdxMemoryStream stream(Value());
    ReadBytes(stream, HashRecordTypeOffset);
    // A number that names no algorithm is kept as none.
    const uint32_t algorithm = ReadUInt32(stream) & 0xFF;
    AProtection.SetHashAlgorithmType(algorithm <= LastHashAlgorithm ? static_cast<TdxHashAlgorithmType>(algorithm)
                                                                    : TdxHashAlgorithmType::None);
    AProtection.SetHashIterationCount(static_cast<int32_t>(ReadUInt32(stream)));
    const int32_t hashLength = CheckedLength(ReadUInt32(stream), u"PasswordHashLength");
    const int32_t prefixLength = CheckedLength(ReadUInt32(stream), u"PasswordPrefixLength");
    ReadBytes(stream, HashRecordHeaderSize - HashRecordTypeOffset - 16);
    const TdxBytes hash = ReadBytes(stream, hashLength);
    const TdxBytes prefix = ReadBytes(stream, prefixLength);
    if (hashLength > 0) AProtection.SetPasswordHash(hash);
    if (prefixLength > 0) AProtection.SetPasswordPrefix(prefix);
  });
}
