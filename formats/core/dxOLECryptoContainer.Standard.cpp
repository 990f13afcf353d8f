// Standard encryption: a binary description, a key derived from the password with
// a fixed 50000 rounds, the package encrypted with AES in ECB mode.
#include "formats/core/dxOLECryptoContainer.Internal.h"
#include "formats/core/dxOLECryptoContainer.h"
#include "platform/Platform.Encoding.h"

#include <algorithm>

using namespace dxOLECryptoContainerInternal;

namespace {

// The description has no field for the round count, so a file opens only if it is read with the
// same value it was written with.
constexpr uint32_t StandardSpinCount = 50000;
constexpr size_t VerifierSize = 16;
// A 20-byte SHA-1 value is zero-padded to this size, two AES blocks, before it is encrypted.
constexpr size_t VerifierHashBufferSize = 32;
// Flags, size of the extra data, cipher, hash, key size, provider type and two
// reserved values precede the provider name.
constexpr uint32_t FixedHeaderSize = 32;
constexpr int32_t DefaultKeySize = 40;

std::unique_ptr<TdxOLECryptoContainerEncryptor> CreateStandard() {
  return std::make_unique<TdxOLECryptoContainerEncryptorStandard>();
}

// Counts the zero character as blank too, so trimming also drops the terminator that SaveInfo
// writes after the provider name.
bool IsBlankOrControl(char16_t AChar) { return AChar <= u' '; }

std::u16string TrimmedText(const TdxBytes& ABytes) {
  const std::u16string text =
      TdxEncoding::Unicode().GetString({reinterpret_cast<const char*>(ABytes.data()), ABytes.size()});
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
  // In text made of blanks only, first stops at the end and last at the beginning, so the
  // comparison fails and the result is empty.
  return first < last ? std::u16string(first, last) : std::u16string();
}

// The key derivation of the cryptographic service: the hash value is spread over
// two 64-byte buffers filled with 0x36 and 0x5C, each buffer is hashed, and the
// key is the beginning of the two hashes joined.
TdxBytes DeriveKey(const TdxHash& AHash, size_t AKeySize) {
  const TdxBytes value = AHash.Value();
  const auto half = [&](uint8_t AFill) {
    TdxBytes buffer(64, AFill);
    // A SHA-1 value changes the first 20 bytes; the other 44 keep the fill byte.
    for (size_t i = 0; i < std::min(value.size(), buffer.size()); ++i) buffer[i] ^= value[i];
    return TdxHash::Calculate(AHash.Algorithm(), buffer);
  };
  TdxBytes key = half(0x36);
  const TdxBytes second = half(0x5C);
  key.insert(key.end(), second.begin(), second.end());
  // resize would fill up a short key with zeros, so a short one is refused first. Two SHA-1 hashes
  // give 40 bytes, enough for the 32 of AES-256.
  if (key.size() < AKeySize) RaiseInternalError();
  key.resize(AKeySize);
  return key;
}

}  // namespace

const TdxOLECryptoContainerEncryptorClass& TdxOLECryptoContainerEncryptorStandard::Class() {
  static constexpr TdxOLECryptoContainerEncryptorClass kind(StandardID, CreateStandard);
  return kind;
}

TdxOLECryptoContainerEncryptorStandard::TdxOLECryptoContainerEncryptorStandard()
    : FCSPName(u"Microsoft Enhanced RSA and AES Cryptographic Provider (Prototype)") {
  // Defaults for a new package. LoadInfo overwrites them except for the chaining mode, which stays
  // ECB.
  FCipherAlgorithm = dxOLECryptoIDs::AlgorithmAES128;
  FHashAlgorithm = dxOLECryptoIDs::AlgorithmSHA1;
  FKeySize = 128;
  FCipherProvider = dxOLECryptoIDs::ProviderRsaAes;
  FCipherChainingMode = dxOLECryptoIDs::ChainingECB;
}

int32_t TdxOLECryptoContainerEncryptorStandard::GetEncryptedVerifierHashSize() const {
  return FCipherProvider == dxOLECryptoIDs::ProviderRsaFull ? 20 : 32;
}

// Needs the salt and the algorithms, set by LoadInfo or Initialize. The password hash is hashed
// once more together with the block number, and the key length follows from the cipher algorithm,
// not from FKeySize.
void TdxOLECryptoContainerEncryptorStandard::CreateCipherKey(const std::u16string& APassword) {
  TdxHash hash(HashAlgorithmOf(FHashAlgorithm));
  TdxPasswordHashCodeCalculator::CalculatePasswordHash(APassword, FSalt, true, hash, StandardSpinCount);
  const TdxBytes value = hash.Value();
  hash.Reset();
  hash.Add(value);
  hash.Add(LittleEndian(0));  // block number 0
  FCipherKey.emplace(FCipherAlgorithm, FCipherChainingMode,
                     DeriveKey(hash, TdxCryptoKey::KeySize(FCipherAlgorithm)));
}

// The description holds a random verifier and the hash of it, both encrypted; a password is
// accepted if the decrypted verifier hashes to the decrypted hash. The key stays in FCipherKey
// afterwards, and Decrypt relies on that.
bool TdxOLECryptoContainerEncryptorStandard::CheckPassword(const std::u16string& APassword) {
  CreateCipherKey(APassword);
  const TdxBytes verifier = FitTo(FCipherKey->Decrypt(FEncryptedVerifier), VerifierSize, 0);
  const TdxBytes hash = CalculateHash(verifier);
  const TdxBytes verifierHash = FCipherKey->Decrypt(FEncryptedVerifierHash);
  // Only the length of the hash counts: with SHA-1, 20 of the 32 decrypted bytes, the rest being
  // padding. The size test must come first, because first() must not reach past the span.
  return verifierHash.size() >= hash.size() &&
         EqualSecrets(TdxByteSpan(verifierHash).first(hash.size()), hash);
}

void TdxOLECryptoContainerEncryptorStandard::LoadInfo(TdxStream& AStream) {
  FFlags = dxReadLE<uint32_t>(AStream);
  const auto headerSize = dxReadLE<uint32_t>(AStream);
  // Without this test the unsigned subtraction for the name length would wrap: 31 - 32 gives
  // 4294967295.
  if (headerSize < FixedHeaderSize) RaiseInternalError();
  // The header repeats the flags, and this copy replaces the first one.
  FFlags = dxReadLE<uint32_t>(AStream);
  dxReadLE<uint32_t>(AStream);  // size of the extra data
  FCipherAlgorithm = dxReadLE<uint32_t>(AStream);
  FHashAlgorithm = dxReadLE<uint32_t>(AStream);
  FKeySize = dxReadLE<int32_t>(AStream);
  if (FKeySize == 0) FKeySize = DefaultKeySize;
  FCipherProvider = dxReadLE<uint32_t>(AStream);
  dxReadLE<uint32_t>(AStream);
  dxReadLE<uint32_t>(AStream);
  FCSPName = TrimmedText(ReadBytes(AStream, headerSize - FixedHeaderSize));
  const auto saltSize = dxReadLE<uint32_t>(AStream);
  if (saltSize < MinSaltSize || saltSize > MaxSaltSize) RaiseInternalError();
  FSalt = ReadBytes(AStream, saltSize);
  FEncryptedVerifier = ReadBytes(AStream, VerifierSize);
  FVerifierHashSize = dxReadLE<uint32_t>(AStream);
  FEncryptedVerifierHash = ReadBytes(AStream, GetEncryptedVerifierHashSize());
}

void TdxOLECryptoContainerEncryptorStandard::Initialize(const std::u16string& APassword) {
  // The salt goes into the key, so it must exist before CreateCipherKey runs.
  FSalt = RandomBytes(16);
  CreateCipherKey(APassword);
  const TdxBytes verifier = RandomBytes(VerifierSize);
  FEncryptedVerifier = FitTo(FCipherKey->Encrypt(verifier), VerifierSize, 0);
  const TdxBytes hash = CalculateHash(verifier);
  FVerifierHashSize = static_cast<uint32_t>(hash.size());
  FEncryptedVerifierHash = FitTo(FCipherKey->Encrypt(FitTo(hash, VerifierHashBufferSize, 0)),
                                 static_cast<size_t>(GetEncryptedVerifierHashSize()), 0);
}

void TdxOLECryptoContainerEncryptorStandard::SaveInfo(TdxStream& AStream) {
  dxWriteLE<uint32_t>(AStream, FFlags);
  // The name in UTF-16, the fixed part and a two-byte terminator: the default name of 65
  // characters gives 130 + 32 + 2 = 164.
  dxWriteLE<uint32_t>(AStream, static_cast<uint32_t>(2 * FCSPName.size() + FixedHeaderSize + 2));
  // These eight values fill the 32 bytes of FixedHeaderSize, in the order in which LoadInfo reads
  // them.
  for (uint32_t value : {FFlags, 0u, FCipherAlgorithm, FHashAlgorithm, static_cast<uint32_t>(FKeySize),
                         FCipherProvider, 0u, 0u})
    dxWriteLE<uint32_t>(AStream, value);
  for (char16_t c : FCSPName) dxWriteLE<uint16_t>(AStream, c);
  dxWriteLE<uint16_t>(AStream, 0);
  dxWriteLE<uint32_t>(AStream, static_cast<uint32_t>(FSalt.size()));
  AStream.WriteBuffer(FSalt.data(), static_cast<int64_t>(FSalt.size()));
  AStream.WriteBuffer(FEncryptedVerifier.data(), static_cast<int64_t>(FEncryptedVerifier.size()));
  dxWriteLE<uint32_t>(AStream, FVerifierHashSize);
  AStream.WriteBuffer(FEncryptedVerifierHash.data(), static_cast<int64_t>(FEncryptedVerifierHash.size()));
}

// Both directions run over the rest of the source in whole blocks; the last block
// is zero-padded.
void TdxOLECryptoContainerEncryptorStandard::Decrypt(TdxStream& ASource, TdxStream& ATarget) {
  // When reading, the key comes from CheckPassword, which must run first.
  if (!FCipherKey) RaiseInternalError();
  TdxBytes chunk(static_cast<size_t>(ChunkSize));
  for (int64_t read; (read = ASource.Read(chunk.data(), ChunkSize)) > 0;) {
    const TdxBytes plain = FCipherKey->Decrypt(TdxByteSpan(chunk).first(static_cast<size_t>(read)));
    ATarget.WriteBuffer(plain.data(), static_cast<int64_t>(plain.size()));
  }
}

void TdxOLECryptoContainerEncryptorStandard::Encrypt(TdxStream& ASource, TdxStream& ATarget) {
  if (!FCipherKey) RaiseInternalError();
  TdxBytes chunk(static_cast<size_t>(ChunkSize));
  // ECB carries nothing from one block to the next, so the pieces can be encrypted separately. A
  // final piece of 20 bytes becomes 32, and the size field written by EncryptPackage lets
  // DecryptPackage cut off the surplus.
  for (int64_t read; (read = ASource.Read(chunk.data(), ChunkSize)) > 0;) {
    const TdxBytes cipher = FCipherKey->Encrypt(TdxByteSpan(chunk).first(static_cast<size_t>(read)));
    ATarget.WriteBuffer(cipher.data(), static_cast<int64_t>(cipher.size()));
  }
}
