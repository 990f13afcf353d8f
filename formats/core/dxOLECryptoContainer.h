#pragma once

#include "formats/core/dxOLEDocument.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "platform/Platform.Crypto.h"
#include "platform/Platform.ResourceStrings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Password-encrypted packages: a compound file whose "EncryptionInfo" stream
// describes the encryption and whose "EncryptedPackage" stream holds the encrypted
// package. Standard encryption is read and written, agile encryption is read.

#define DXOLECRYPTOCONTAINER_STRS(X) \
  X(sdxOleCryptoContainerUnsupportedEncryptor, u"Unsupported encryptor (Code: %d).") \
  X(sdxOleCryptoContainerInvalidPassword, u"The password you supplied is not correct.") \
  X(sdxOleCryptoContainerInternalError, u"Internal error occurred while processing a password protected document.")

DXOLECRYPTOCONTAINER_STRS(VELMO_DECLARE_RESOURCE_STRING)

class EdxOLECryptoContainerError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// The numbers encryption descriptions use for provider types, algorithms and
// chaining modes.
namespace dxOLECryptoIDs {
inline constexpr uint32_t ProviderRsaFull = 1;
inline constexpr uint32_t ProviderRsaAes = 24;
inline constexpr uint32_t AlgorithmRC4 = 0x6801;
inline constexpr uint32_t AlgorithmAES128 = 0x660E;
inline constexpr uint32_t AlgorithmAES192 = 0x660F;
inline constexpr uint32_t AlgorithmAES256 = 0x6610;
inline constexpr uint32_t AlgorithmSHA1 = 0x8004;
inline constexpr uint32_t AlgorithmSHA256 = 0x800C;
inline constexpr uint32_t AlgorithmSHA384 = 0x800D;
inline constexpr uint32_t AlgorithmSHA512 = 0x800E;
inline constexpr uint32_t ChainingCBC = 1;
inline constexpr uint32_t ChainingECB = 2;
inline constexpr uint32_t ChainingCFB = 4;
}  // namespace dxOLECryptoIDs

// One algorithm by name and size, with the platform algorithm that runs it (none
// for RC4, which no package of ours uses).
struct TdxCryptoAlgorithmInfo {
  std::u16string_view Name;
  int32_t Bits;
  uint32_t ProviderType;
  uint32_t AlgorithmID;
  std::optional<TdxHashAlgorithm> Hash;
  std::optional<TdxCipherAlgorithm> Cipher;
};

class TdxCryptoAlgorithms {
public:
  static const std::array<TdxCryptoAlgorithmInfo, 8>& Table();
  // False for a name and size not in the table; the name is compared exactly.
  static bool GetInfo(std::u16string_view AName, int32_t ABits, uint32_t& AProviderType, uint32_t& AAlgorithmID);
  static const TdxCryptoAlgorithmInfo* FindByID(uint32_t AAlgorithmID);
};

// A raw key of a cipher algorithm with its chaining mode. Data that is not a whole
// number of blocks is zero-padded; nothing else is added or removed.
class TdxCryptoKey {
public:
  TdxCryptoKey(uint32_t AAlgorithmID, uint32_t AChainingMode, TdxByteSpan AKey);
  static size_t KeySize(uint32_t AAlgorithmID);
  TdxBytes Encrypt(TdxByteSpan AData, TdxByteSpan AIV = {}) const;
  TdxBytes Decrypt(TdxByteSpan AData, TdxByteSpan AIV = {}) const;

private:
  TdxBytes Padded(TdxByteSpan AData) const;

  TdxCipher FCipher;
  bool FStreamMode;
};

class TdxOLECryptoContainerEncryptorClass;
class TdxXmlReader;

class TdxOLECryptoContainerEncryptor {
public:
  virtual ~TdxOLECryptoContainerEncryptor() = default;

  virtual void Decrypt(TdxStream& ASource, TdxStream& ATarget) = 0;
  virtual void Encrypt(TdxStream& ASource, TdxStream& ATarget) = 0;
  virtual bool CheckPassword(const std::u16string& APassword) = 0;
  virtual void DecryptPackage(TdxStream& ASource, TdxStream& ATarget);
  virtual void LoadInfo(TdxStream& AStream) = 0;
  virtual void EncryptPackage(TdxStream& ASource, TdxStream& ATarget);
  virtual void Initialize(const std::u16string& APassword) = 0;
  virtual void SaveInfo(TdxStream& AStream) = 0;

  virtual const TdxOLECryptoContainerEncryptorClass& ClassType() const = 0;
  uint32_t ID() const;
};

// An encryptor kind: its version value and how to make one.
class TdxOLECryptoContainerEncryptorClass {
public:
  using TFactory = std::unique_ptr<TdxOLECryptoContainerEncryptor> (*)();
  constexpr TdxOLECryptoContainerEncryptorClass(uint32_t AID, TFactory AFactory) : FID(AID), FFactory(AFactory) {}

  uint32_t ID() const { return FID; }
  std::unique_ptr<TdxOLECryptoContainerEncryptor> Create() const { return FFactory(); }
  // Create, then Initialize with the password.
  std::unique_ptr<TdxOLECryptoContainerEncryptor> Create(const std::u16string& APassword) const;

private:
  uint32_t FID;
  TFactory FFactory;
};

class TdxOLECryptoContainerEncryptorCryptoAPI : public TdxOLECryptoContainerEncryptor {
protected:
  TdxBytes CalculateHash(TdxByteSpan AData) const { return CalculateHash(AData, FHashAlgorithm); }
  static TdxBytes CalculateHash(TdxByteSpan AData, uint32_t AHashAlgorithm);
  // The platform hash of an algorithm identifier (the internal error for an unknown one).
  static TdxHashAlgorithm HashAlgorithmOf(uint32_t AAlgorithmID);

  uint32_t FCipherAlgorithm = dxOLECryptoIDs::AlgorithmAES128;
  uint32_t FCipherChainingMode = dxOLECryptoIDs::ChainingCBC;
  uint32_t FCipherProvider = dxOLECryptoIDs::ProviderRsaAes;
  uint32_t FHashAlgorithm = dxOLECryptoIDs::AlgorithmSHA1;
  int32_t FKeySize = 128;
  TdxBytes FSalt;
};

class TdxOLECryptoContainerEncryptorStandard : public TdxOLECryptoContainerEncryptorCryptoAPI {
public:
  static constexpr uint32_t StandardID = 0x00020004;
  static const TdxOLECryptoContainerEncryptorClass& Class();

  TdxOLECryptoContainerEncryptorStandard();

  void Decrypt(TdxStream& ASource, TdxStream& ATarget) override;
  void Encrypt(TdxStream& ASource, TdxStream& ATarget) override;
  bool CheckPassword(const std::u16string& APassword) override;
  void LoadInfo(TdxStream& AStream) override;
  void Initialize(const std::u16string& APassword) override;
  void SaveInfo(TdxStream& AStream) override;
  const TdxOLECryptoContainerEncryptorClass& ClassType() const override { return Class(); }

  virtual void CreateCipherKey(const std::u16string& APassword);
  int32_t GetEncryptedVerifierHashSize() const;

private:
  std::u16string FCSPName;
  TdxBytes FEncryptedVerifier;
  TdxBytes FEncryptedVerifierHash;
  uint32_t FFlags = 0x24;
  uint32_t FVerifierHashSize = 0;
  std::optional<TdxCryptoKey> FCipherKey;
};

class TdxOLECryptoContainerEncryptorAgile : public TdxOLECryptoContainerEncryptorCryptoAPI {
public:
  static constexpr uint32_t AgileID = 0x00040004;
  static const TdxOLECryptoContainerEncryptorClass& Class();

  void Decrypt(TdxStream& ASource, TdxStream& ATarget) override;
  void Encrypt(TdxStream& ASource, TdxStream& ATarget) override;
  bool CheckPassword(const std::u16string& APassword) override;
  // Verifies the package's HMAC before decrypting it.
  void DecryptPackage(TdxStream& ASource, TdxStream& ATarget) override;
  void LoadInfo(TdxStream& AStream) override;
  void Initialize(const std::u16string& APassword) override;
  void SaveInfo(TdxStream& AStream) override;
  const TdxOLECryptoContainerEncryptorClass& ClassType() const override { return Class(); }

private:
  void ReadKeyElement(const TdxXmlReader& AReader, bool AKeyData);
  void ReadDataIntegrity(const TdxXmlReader& AReader);
  TdxBytes KeyDataIV(TdxByteSpan ABlockKey) const;
  TdxBytes DecryptWithPasswordKey(const TdxBytes& AHash, TdxByteSpan ABlockKey, const TdxBytes& AValue) const;
  void VerifyIntegrity(TdxStream& APackage) const;

  int32_t FBlockSize = 0;
  int32_t FHashSize = 0;
  uint32_t FSpinCount = 0;
  TdxBytes FEncryptedKey;
  TdxBytes FEncryptedVerifierHashInput;
  TdxBytes FEncryptedVerifierHashValue;
  int32_t FKeyDataBlockSize = 0;
  uint32_t FKeyDataCipherAlgorithm = 0;
  uint32_t FKeyDataCipherChainingMode = dxOLECryptoIDs::ChainingCBC;
  uint32_t FKeyDataCipherProvider = 0;
  uint32_t FKeyDataHashAlgorithm = 0;
  TdxBytes FKeyDataSalt;
  TdxBytes FEncryptedHmacKey;
  TdxBytes FEncryptedHmacValue;
  std::optional<TdxCryptoKey> FCryptoKey;
};

// The registry of encryptor kinds, in registration order.
class TdxOLECryptoContainerEncryptors {
public:
  static void Register(const TdxOLECryptoContainerEncryptorClass& AClass);
  static void Unregister(const TdxOLECryptoContainerEncryptorClass& AClass);
  static bool FindByID(uint32_t AID, const TdxOLECryptoContainerEncryptorClass*& AClass);
  // Raises "Unsupported encryptor" for a value no kind has.
  static const TdxOLECryptoContainerEncryptorClass& GetByID(uint32_t AID);
};

// The data-space streams that say how "EncryptedPackage" is transformed.
class TdxOLECryptoContainerDataSpaces {
public:
  static void Write(TdxOLEDocument& ADocument, TdxOLEDocumentDirectoryEntry* ARoot);
};

// Takes the password by reference; true to try the password put there, false to cancel.
using TdxGetPasswordFunc = std::function<bool(std::u16string& APassword)>;

class TdxOLECryptoContainer {
public:
  // True when ASourceStream was an encrypted package, now decrypted into a new
  // stream at position 0, with APassword the password that worked; false, with
  // ATargetStream untouched, when it is no encrypted package. The initial password
  // is tried first (when not empty), then the callback is asked up to
  // AGetPasswordAttemptCount times. A wrong last password raises the password
  // error, cancelling the silent abort; on any failure ATargetStream is null.
  static bool Decrypt(TdxStream& ASourceStream, std::unique_ptr<TdxMemoryStream>& ATargetStream,
                      int32_t AGetPasswordAttemptCount, const TdxGetPasswordFunc& AGetPasswordFunc,
                      std::u16string& APassword);
  static bool Decrypt(TdxStream& ASourceStream, std::unique_ptr<TdxMemoryStream>& ATargetStream,
                      int32_t AGetPasswordAttemptCount, const TdxGetPasswordFunc& AGetPasswordFunc);
  static bool Decrypt(TdxStream& ASourceStream, const std::u16string& APassword,
                      std::unique_ptr<TdxMemoryStream>& ATargetStream);

  // Writes the whole of ASourceStream, encrypted, as a compound file to ATargetStream.
  static void Encrypt(TdxStream& ASourceStream, TdxStream& ATargetStream,
                      const TdxOLECryptoContainerEncryptorClass& AEncryptorClass, const std::u16string& APassword);
  static void Encrypt(TdxStream& ASourceStream, TdxStream& ATargetStream, TdxOLECryptoContainerEncryptor& AEncryptor);

  static bool IsOurStream(TdxStream& AStream);
};
