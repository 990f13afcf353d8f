// Agile encryption: an XML description, a package key encrypted with a key derived
// from the password, the package encrypted in 4096-byte segments, and an HMAC over
// the encrypted package that proves it was not changed.
#include "formats/core/dxOLECryptoContainer.Internal.h"
#include "formats/core/dxOLECryptoContainer.h"

#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <charconv>
#include <string>
#include <vector>

using namespace dxOLECryptoContainerInternal;

namespace {

constexpr std::string_view EncryptionNamespace = "http://schemas.microsoft.com/office/2006/encryption";
constexpr std::string_view PasswordNamespace = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";

// The published block keys of the values derived from the password or the package key.
using TBlockKey = std::array<uint8_t, 8>;
constexpr TBlockKey VerifierHashInputBlockKey{0xFE, 0xA7, 0xD2, 0x76, 0x3B, 0x4B, 0x9E, 0x79};
constexpr TBlockKey VerifierHashValueBlockKey{0xD7, 0xAA, 0x0F, 0x6D, 0x30, 0x61, 0x34, 0x4E};
constexpr TBlockKey KeyValueBlockKey{0x14, 0x6E, 0x0B, 0xE7, 0xAB, 0xAC, 0xD0, 0xD6};
constexpr TBlockKey HmacKeyBlockKey{0x5F, 0xB2, 0xAD, 0x01, 0x0C, 0xB9, 0xE1, 0xF6};
constexpr TBlockKey HmacValueBlockKey{0xA0, 0x67, 0x7F, 0x02, 0xB2, 0x2C, 0x84, 0x33};

constexpr int64_t SegmentSize = 4096;
// The description is a few kilobytes; anything far larger is no description.
constexpr int64_t MaxDescriptionSize = 1 << 20;
constexpr uint32_t MaxSpinCount = 10000000;

std::unique_ptr<TdxOLECryptoContainerEncryptor> CreateAgile() {
  return std::make_unique<TdxOLECryptoContainerEncryptorAgile>();
}

std::string RequiredAttribute(const TdxXmlReader& AReader, std::string_view AName) {
  std::optional<std::string> value = AReader.GetAttribute(AName);
  if (!value) RaiseInternalError();
  return std::move(*value);
}

int64_t IntegerAttribute(const TdxXmlReader& AReader, std::string_view AName, int64_t AMin, int64_t AMax) {
  const std::string text = RequiredAttribute(AReader, AName);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < AMin || value > AMax) RaiseInternalError();
  return value;
}

TdxBytes Base64Attribute(const TdxXmlReader& AReader, std::string_view AName) {
  return Base64Decode(RequiredAttribute(AReader, AName));
}

uint32_t ChainingModeOf(const std::optional<std::string>& AName) {
  if (!AName || *AName == "ChainingModeCBC") return dxOLECryptoIDs::ChainingCBC;
  if (*AName == "ChainingModeCFB") return dxOLECryptoIDs::ChainingCFB;
  RaiseInternalError();
}

// The algorithm of that name and size; it must be of the kind asked for.
const TdxCryptoAlgorithmInfo& AlgorithmOf(const std::optional<std::string>& AName, std::string_view ADefault,
                                          int64_t ABits, bool ACipher) {
  uint32_t provider = 0;
  uint32_t algorithm = 0;
  if (!TdxCryptoAlgorithms::GetInfo(Utf8ToUtf16(AName.value_or(std::string(ADefault))), static_cast<int32_t>(ABits),
                                    provider, algorithm))
    RaiseInternalError();
  const TdxCryptoAlgorithmInfo& info = *TdxCryptoAlgorithms::FindByID(algorithm);
  if (ACipher ? !info.Cipher : !info.Hash) RaiseInternalError();
  return info;
}

// The element names on the way from the document element, each with its namespace.
class TElementPath {
public:
  void Push(std::string_view ANamespace, std::string_view ALocalName) {
    FNames.push_back(std::string(ANamespace) + ' ' + std::string(ALocalName));
  }
  void Pop() {
    if (!FNames.empty()) FNames.pop_back();
  }
  bool Is(std::initializer_list<std::pair<std::string_view, std::string_view>> APath) const {
    if (APath.size() != FNames.size()) return false;
    size_t i = 0;
    for (const auto& [ns, name] : APath)
      if (FNames[i++] != std::string(ns) + ' ' + std::string(name)) return false;
    return true;
  }

private:
  std::vector<std::string> FNames;
};

}  // namespace

const TdxOLECryptoContainerEncryptorClass& TdxOLECryptoContainerEncryptorAgile::Class() {
  static constexpr TdxOLECryptoContainerEncryptorClass kind(AgileID, CreateAgile);
  return kind;
}

// The description is found by namespace and local name: the key data, the
// password key encryptor's encrypted key and the data-integrity values.
void TdxOLECryptoContainerEncryptorAgile::LoadInfo(TdxStream& AStream) {
  dxReadLE<uint32_t>(AStream);  // reserved
  TdxXmlReader reader(AStream, MaxDescriptionSize);
  TElementPath path;
  bool keyData = false;
  bool encryptedKey = false;
  bool dataIntegrity = false;
  while (reader.Read()) {
    if (reader.NodeType() == TdxXmlNodeType::EndElement) path.Pop();
    if (reader.NodeType() != TdxXmlNodeType::Element) continue;
    path.Push(reader.NamespaceURI(), reader.LocalName());
    if (!keyData && path.Is({{EncryptionNamespace, "encryption"}, {EncryptionNamespace, "keyData"}})) {
      ReadKeyElement(reader, true);
      keyData = true;
    } else if (!encryptedKey && path.Is({{EncryptionNamespace, "encryption"},
                                         {EncryptionNamespace, "keyEncryptors"},
                                         {EncryptionNamespace, "keyEncryptor"},
                                         {PasswordNamespace, "encryptedKey"}})) {
      ReadKeyElement(reader, false);
      encryptedKey = true;
    } else if (!dataIntegrity && path.Is({{EncryptionNamespace, "encryption"}, {EncryptionNamespace, "dataIntegrity"}})) {
      ReadDataIntegrity(reader);
      dataIntegrity = true;
    }
    if (reader.IsEmptyElement()) path.Pop();
  }
  if (!keyData || !encryptedKey || !dataIntegrity) RaiseInternalError();
}

// Every size is bound to what the algorithms allow: the block size to the cipher's,
// the key and hash sizes through the algorithm table, the salt and the spin count
// to the ranges the description's schema gives.
void TdxOLECryptoContainerEncryptorAgile::ReadKeyElement(const TdxXmlReader& AReader, bool AKeyData) {
  TdxBytes salt = Base64Attribute(AReader, "saltValue");
  if (salt.size() < MinSaltSize || salt.size() > MaxSaltSize) RaiseInternalError();
  const uint32_t chaining = ChainingModeOf(AReader.GetAttribute("cipherChaining"));
  const auto blockSize = static_cast<int32_t>(IntegerAttribute(AReader, "blockSize", 1, 65536));
  if (blockSize != static_cast<int32_t>(TdxCipher::BlockSize)) RaiseInternalError();
  const int64_t keyBits = IntegerAttribute(AReader, "keyBits", 1, 65536);
  const int64_t hashSize = IntegerAttribute(AReader, "hashSize", 1, 65536);
  const TdxCryptoAlgorithmInfo& cipher = AlgorithmOf(AReader.GetAttribute("cipherAlgorithm"), "AES", keyBits, true);
  const TdxCryptoAlgorithmInfo& hash = AlgorithmOf(AReader.GetAttribute("hashAlgorithm"), "SHA1", 8 * hashSize, false);
  if (AKeyData) {
    FKeyDataSalt = std::move(salt);
    FKeyDataCipherChainingMode = chaining;
    FKeyDataBlockSize = blockSize;
    FKeyDataCipherAlgorithm = cipher.AlgorithmID;
    FKeyDataCipherProvider = cipher.ProviderType;
    FKeyDataHashAlgorithm = hash.AlgorithmID;
    return;
  }
  FSalt = std::move(salt);
  FCipherChainingMode = chaining;
  FBlockSize = blockSize;
  FKeySize = static_cast<int32_t>(keyBits);
  FCipherAlgorithm = cipher.AlgorithmID;
  FCipherProvider = cipher.ProviderType;
  FHashAlgorithm = hash.AlgorithmID;
  FHashSize = static_cast<int32_t>(hashSize);
  FSpinCount = static_cast<uint32_t>(IntegerAttribute(AReader, "spinCount", 0, MaxSpinCount));
  FEncryptedVerifierHashInput = Base64Attribute(AReader, "encryptedVerifierHashInput");
  FEncryptedVerifierHashValue = Base64Attribute(AReader, "encryptedVerifierHashValue");
  FEncryptedKey = Base64Attribute(AReader, "encryptedKeyValue");
}

void TdxOLECryptoContainerEncryptorAgile::ReadDataIntegrity(const TdxXmlReader& AReader) {
  FEncryptedHmacKey = Base64Attribute(AReader, "encryptedHmacKey");
  FEncryptedHmacValue = Base64Attribute(AReader, "encryptedHmacValue");
}

TdxBytes TdxOLECryptoContainerEncryptorAgile::DecryptWithPasswordKey(const TdxBytes& AHash, TdxByteSpan ABlockKey,
                                                                     const TdxBytes& AValue) const {
  TdxHash hash(HashAlgorithmOf(FHashAlgorithm));
  hash.Add(AHash);
  hash.Add(ABlockKey);
  const TdxCryptoKey key(FCipherAlgorithm, FCipherChainingMode,
                         FitTo(hash.Value(), static_cast<size_t>(FKeySize / 8), 0x36));
  return key.Decrypt(AValue, FitTo(FSalt, static_cast<size_t>(FBlockSize), 0x36));
}

bool TdxOLECryptoContainerEncryptorAgile::CheckPassword(const std::u16string& APassword) {
  FCryptoKey.reset();
  TdxHash hash(HashAlgorithmOf(FHashAlgorithm));
  TdxPasswordHashCodeCalculator::CalculatePasswordHash(APassword, FSalt, true, hash, FSpinCount);
  const TdxBytes passwordHash = hash.Value();
  const TdxBytes input = DecryptWithPasswordKey(passwordHash, VerifierHashInputBlockKey, FEncryptedVerifierHashInput);
  const TdxBytes expected =
      FitTo(DecryptWithPasswordKey(passwordHash, VerifierHashValueBlockKey, FEncryptedVerifierHashValue),
            static_cast<size_t>(FHashSize), 0);
  if (!EqualSecrets(CalculateHash(input), expected)) return false;
  TdxBytes key = DecryptWithPasswordKey(passwordHash, KeyValueBlockKey, FEncryptedKey);
  const size_t keySize = TdxCryptoKey::KeySize(FKeyDataCipherAlgorithm);
  if (key.size() < keySize) RaiseInternalError();
  key.resize(keySize);
  FCryptoKey.emplace(FKeyDataCipherAlgorithm, FKeyDataCipherChainingMode, key);
  return true;
}

TdxBytes TdxOLECryptoContainerEncryptorAgile::KeyDataIV(TdxByteSpan ABlockKey) const {
  TdxHash hash(HashAlgorithmOf(FKeyDataHashAlgorithm));
  hash.Add(FKeyDataSalt);
  hash.Add(ABlockKey);
  return FitTo(hash.Value(), static_cast<size_t>(FKeyDataBlockSize), 0x36);
}

// The HMAC covers the whole encrypted package, its size field included; its key and
// its expected value are stored encrypted with the package key.
void TdxOLECryptoContainerEncryptorAgile::VerifyIntegrity(TdxStream& APackage) const {
  const TdxHashAlgorithm algorithm = HashAlgorithmOf(FKeyDataHashAlgorithm);
  const size_t size = HashSize(algorithm);
  const TdxBytes key = FCryptoKey->Decrypt(FEncryptedHmacKey, KeyDataIV(HmacKeyBlockKey));
  const TdxBytes expected = FCryptoKey->Decrypt(FEncryptedHmacValue, KeyDataIV(HmacValueBlockKey));
  if (key.size() < size || expected.size() < size) RaiseInvalidPassword();
  TdxHmac hmac(algorithm, TdxByteSpan(key).first(size));
  const int64_t position = APackage.Position();
  APackage.SetPosition(0);
  TdxBytes chunk(static_cast<size_t>(ChunkSize));
  for (int64_t read; (read = APackage.Read(chunk.data(), ChunkSize)) > 0;)
    hmac.Add(TdxByteSpan(chunk).first(static_cast<size_t>(read)));
  APackage.SetPosition(position);
  if (!EqualSecrets(hmac.Value(), TdxByteSpan(expected).first(size))) RaiseInvalidPassword();
}

void TdxOLECryptoContainerEncryptorAgile::DecryptPackage(TdxStream& ASource, TdxStream& ATarget) {
  if (!FCryptoKey) RaiseInternalError();
  VerifyIntegrity(ASource);
  TdxOLECryptoContainerEncryptorCryptoAPI::DecryptPackage(ASource, ATarget);
}

// Segment i is encrypted on its own, with an IV made from the key data's salt and i.
void TdxOLECryptoContainerEncryptorAgile::Decrypt(TdxStream& ASource, TdxStream& ATarget) {
  if (!FCryptoKey) RaiseInternalError();
  TdxBytes segment(static_cast<size_t>(SegmentSize));
  for (uint32_t index = 0;; ++index) {
    const int64_t read = ASource.Read(segment.data(), SegmentSize);
    if (read <= 0) return;
    const TdxBytes plain =
        FCryptoKey->Decrypt(TdxByteSpan(segment).first(static_cast<size_t>(read)), KeyDataIV(LittleEndian(index)));
    ATarget.WriteBuffer(plain.data(), read);
    if (read < SegmentSize) return;
  }
}

void TdxOLECryptoContainerEncryptorAgile::Encrypt(TdxStream&, TdxStream&) { RaiseInternalError(); }

void TdxOLECryptoContainerEncryptorAgile::Initialize(const std::u16string&) { RaiseInternalError(); }

void TdxOLECryptoContainerEncryptorAgile::SaveInfo(TdxStream&) { RaiseInternalError(); }
