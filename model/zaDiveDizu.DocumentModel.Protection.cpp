#include "model/zaDiveDizu.DocumentModel.Protection.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.LegacyDigests.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

constexpr size_t MaxLegacyPasswordLength = 15;
constexpr size_t PasswordPrefixSize = 16;
constexpr int32_t PasswordHashIterationCount = 100000;

constexpr std::array<uint16_t, 15> GInitialCodes = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E,
                                                    0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};

constexpr std::array<std::array<uint16_t, 7>, 15> GEncryptionMatrix = {{
    {0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09},
    {0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF},
    {0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0},
    {0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40},
    {0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5},
    {0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A},
    {0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9},
    {0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0},
    {0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC},
    {0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10},
    {0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168},
    {0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C},
    {0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD},
    {0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC},
    {0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4},
}};

// Each character as one byte: its low byte, or its high byte when the low one is 0.
std::vector<uint8_t> LegacyPasswordBytes(const TdxString& APassword) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < std::min(APassword.size(), MaxLegacyPasswordLength); ++i) {
    const auto low = static_cast<uint8_t>(APassword[i] & 0xFF);
    bytes.push_back(low != 0 ? low : static_cast<uint8_t>(APassword[i] >> 8));
  }
  return bytes;
}

uint16_t RotateLowWord(uint16_t AValue) {
  return static_cast<uint16_t>(((AValue >> 14) & 1) | ((AValue << 1) & 0x7FFF));
}

TdxBytes Utf16LeBytes(std::u16string_view AText) {
  TdxBytes bytes;
  bytes.reserve(AText.size() * 2);
  for (char16_t c : AText) bytes.insert(bytes.end(), {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)});
  return bytes;
}

TdxBytes LittleEndianBytes(uint32_t AValue) {
  return {static_cast<uint8_t>(AValue), static_cast<uint8_t>(AValue >> 8), static_cast<uint8_t>(AValue >> 16),
          static_cast<uint8_t>(AValue >> 24)};
}

std::u16string UpperHex(uint32_t AValue) {
  constexpr std::u16string_view digits = u"0123456789ABCDEF";
  std::u16string text(8, u'0');
  for (int i = 7; i >= 0; --i, AValue >>= 4) text[static_cast<size_t>(i)] = digits[AValue & 0xF];
  return text;
}

std::optional<TdxHashAlgorithm> BackendAlgorithm(TdxHashAlgorithmType AAlgorithm) {
  switch (AAlgorithm) {
    case TdxHashAlgorithmType::SHA1: return TdxHashAlgorithm::SHA1;
    case TdxHashAlgorithmType::SHA256: return TdxHashAlgorithm::SHA256;
    case TdxHashAlgorithmType::SHA384: return TdxHashAlgorithm::SHA384;
    case TdxHashAlgorithmType::SHA512: return TdxHashAlgorithm::SHA512;
    case TdxHashAlgorithmType::MD5: return TdxHashAlgorithm::MD5;
    default: return std::nullopt;
  }
}

// One digest function per supported algorithm; the backend's hashes reuse one context.
class TDigester {
public:
  explicit TDigester(TdxHashAlgorithmType AAlgorithm) : FAlgorithm(AAlgorithm) {
    if (const auto backend = BackendAlgorithm(AAlgorithm))
      FHash = std::make_unique<TdxHash>(*backend);
    else if (AAlgorithm != TdxHashAlgorithmType::MD2 && AAlgorithm != TdxHashAlgorithmType::MD4)
      throw EPlatformArgument(u"Unsupported hash algorithm (Code: " +
                              Utf8ToUtf16(std::to_string(static_cast<int>(AAlgorithm))) + u").");
  }

  TdxBytes Digest(const TdxBytes& AData) {
    if (FAlgorithm == TdxHashAlgorithmType::MD2) return Md2Digest(AData);
    if (FAlgorithm == TdxHashAlgorithmType::MD4) return Md4Digest(AData);
    FHash->Reset();
    FHash->Add(AData);
    return FHash->Value();
  }

private:
  TdxHashAlgorithmType FAlgorithm;
  std::unique_ptr<TdxHash> FHash;
};

}  // namespace

uint32_t TdxPasswordHashCodeCalculator::CalculateLegacyKey(const TdxString& APassword) {
  const std::vector<uint8_t> bytes = LegacyPasswordBytes(APassword);
  if (bytes.empty()) return 0;
  const size_t length = bytes.size();
  uint16_t high = GInitialCodes[length - 1];
  for (size_t i = 0; i < length; ++i)
    for (size_t bit = 0; bit < 7; ++bit)
      if ((bytes[i] & (1u << bit)) != 0) high ^= GEncryptionMatrix[MaxLegacyPasswordLength - length + i][bit];
  uint16_t low = 0;
  for (size_t i = length; i-- > 0;) low = static_cast<uint16_t>(RotateLowWord(low) ^ bytes[i]);
  low = static_cast<uint16_t>(RotateLowWord(low) ^ length ^ 0xCE4B);
  const uint32_t key = (static_cast<uint32_t>(high) << 16) | low;
  return ((key & 0xFF) << 24) | ((key & 0xFF00) << 8) | ((key >> 8) & 0xFF00) | (key >> 24);
}

TdxBytes TdxPasswordHashCodeCalculator::CalculateLegacyPasswordHash(const TdxString& APassword) {
  if (APassword.empty()) return {};
  return LittleEndianBytes(CalculateLegacyKey(APassword));
}

TdxBytes TdxPasswordHashCodeCalculator::CalculatePasswordHash(const TdxString& APassword, const TdxBytes& APrefix,
                                                              int32_t AIterationCount,
                                                              TdxHashAlgorithmType AAlgorithm) {
  const uint32_t key = CalculateLegacyKey(APassword);
  if (AAlgorithm == TdxHashAlgorithmType::None) return LittleEndianBytes(key);
  TDigester digester(AAlgorithm);
  TdxBytes data = APrefix;
  const TdxBytes keyText = Utf16LeBytes(UpperHex(key));
  data.insert(data.end(), keyText.begin(), keyText.end());
  TdxBytes hash = digester.Digest(data);
  for (int32_t i = 0; i < AIterationCount; ++i) {
    data = hash;
    const TdxBytes round = LittleEndianBytes(static_cast<uint32_t>(i));
    data.insert(data.end(), round.begin(), round.end());
    hash = digester.Digest(data);
  }
  return hash;
}

void TdxPasswordHashCodeCalculator::CalculatePasswordHash(const TdxString& APassword, TdxByteSpan ASalt,
                                                          bool AIteratorFirst, TdxHash& AHash, uint32_t ASpinCount) {
  const TdxBytes password = Utf16LeBytes(APassword);
  AHash.Reset();
  AHash.Add(ASalt);
  AHash.Add(password);
  for (uint32_t i = 0; i < ASpinCount; ++i) {
    const TdxBytes previous = AHash.Value();
    const TdxBytes round = LittleEndianBytes(i);
    AHash.Reset();
    AHash.Add(AIteratorFirst ? round : previous);
    AHash.Add(AIteratorFirst ? previous : round);
  }
}

TdxBytes TdxPasswordHashCodeCalculator::CalculateOpenOfficePasswordHash(const TdxString& APassword) {
  return TdxHash::Calculate(TdxHashAlgorithm::SHA1, Utf16LeBytes(APassword));
}

TdxBytes TdxPasswordHashCodeCalculator::GeneratePasswordPrefix() { return RandomBytes(PasswordPrefixSize); }

bool TdxRangeEditableChecker::CanEditRange(int32_t AStart, int32_t AEnd) const {
  if (!FPieceTable->GetDocumentModel()->GetIsDocumentProtectionEnabled()) return true;
  const int32_t end = std::min(AEnd, FPieceTable->GetDocumentEndLogPosition());
  const TdxRangePermissionCollection& permissions = FPieceTable->RangePermissions();
  for (int32_t i = 0; i < permissions.GetCount(); ++i) {
    const TdxDocumentInterval& permission = *permissions.TdxDocumentIntervalCollection::GetItem(i);
    if (permission.Contains(AStart, end) && IsGranted(permission)) return true;
  }
  return false;
}

bool TdxRangeEditableChecker::IsGranted(const TdxDocumentInterval& APermission) const {
  const auto* permission = dynamic_cast<const TdxRangePermission*>(&APermission);
  return permission && FPieceTable->IsPermissionGranted(*permission);
}

bool TdxDocumentProtection::GetIsDocumentProtectionEnabled(const TdxDocumentModel& ADocumentModel) {
  const TdxDocumentProtectionProperties& protection = ADocumentModel.ProtectionProperties();
  return protection.GetEnforceProtection() && protection.GetProtectionType() == TdxDocumentProtectionType::ReadOnly;
}

void TdxDocumentProtection::EnforceDocumentProtection(TdxDocumentModel& ADocumentModel, const TdxString& APassword) {
  using TCalculator = TdxPasswordHashCodeCalculator;
  TdxDocumentProtectionProperties& protection = ADocumentModel.ProtectionProperties();
  InUpdate(ADocumentModel, [&] {
    protection.SetEnforceProtection(true);
    protection.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
    const bool hasPassword = !APassword.empty();
    protection.SetHashAlgorithmType(hasPassword ? TdxHashAlgorithmType::SHA1 : TdxHashAlgorithmType::None);
    protection.SetHashIterationCount(hasPassword ? PasswordHashIterationCount : 0);
    protection.SetPasswordPrefix(hasPassword ? TCalculator::GeneratePasswordPrefix() : TdxBytes());
    protection.SetPasswordHash(hasPassword ? TCalculator::CalculatePasswordHash(
                                                 APassword, protection.GetPasswordPrefix(),
                                                 protection.GetHashIterationCount(), protection.GetHashAlgorithmType())
                                           : TdxBytes());
    protection.SetWord2003PasswordHash(TCalculator::CalculateLegacyPasswordHash(APassword));
    protection.SetOpenOfficePasswordHash(hasPassword ? TCalculator::CalculateOpenOfficePasswordHash(APassword)
                                                     : TdxBytes());
  });
}

bool TdxDocumentProtection::RemoveDocumentProtection(TdxDocumentModel& ADocumentModel, const TdxString& APassword) {
  if (!ADocumentModel.CheckDocumentProtectionPassword(APassword)) return false;
  ADocumentModel.ForceRemoveDocumentProtection();
  return true;
}

void TdxDocumentProtection::ForceRemoveDocumentProtection(TdxDocumentModel& ADocumentModel) {
  InUpdate(ADocumentModel, [&] { ADocumentModel.ProtectionProperties().SetEnforceProtection(false); });
}

bool TdxDocumentProtection::CheckDocumentProtectionPassword(const TdxDocumentModel& ADocumentModel,
                                                            const TdxString& APassword) {
  const TdxDocumentProtectionProperties& protection = ADocumentModel.ProtectionProperties();
  // The salted hash is what both the OpenXml and the OpenOffice checks compare.
  const auto checkSaltedHash = [&] {
    return ADocumentModel.CheckPasswordHash(
        TdxPasswordHashCodeCalculator::CalculatePasswordHash(APassword, protection.GetPasswordPrefix(),
                                                             protection.GetHashIterationCount(),
                                                             protection.GetHashAlgorithmType()),
        protection.GetPasswordHash());
  };
  const auto checkLegacyHash = [&] {
    return EqualSecrets(TdxPasswordHashCodeCalculator::CalculateLegacyPasswordHash(APassword),
                        protection.GetWord2003PasswordHash());
  };
  const auto checkRtf = [&] {
    return protection.GetWord2003PasswordHash().empty() ? checkSaltedHash() : checkLegacyHash();
  };
  switch (ADocumentModel.DocumentSaveOptions().CurrentFormat()) {
    case TzaDiveDizuDocumentFormat::Rtf: return checkRtf();
    case TzaDiveDizuDocumentFormat::OpenXml: return checkSaltedHash();
    default: return protection.GetOpenOfficePasswordHash().empty() ? checkRtf() : checkSaltedHash();
  }
}

bool TdxDocumentProtection::CheckPasswordHash(const TdxBytes& AHash, const TdxBytes& AExpectedHash) {
  return AExpectedHash.empty() || AHash == AExpectedHash;
}
