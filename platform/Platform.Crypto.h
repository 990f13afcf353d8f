#pragma once

#include "platform/Platform.Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Hashes, message authentication, block ciphers and random bytes. Key derivations
// of particular file formats are built on top of these by the formats themselves.

// A failure of the cryptographic backend, or a key or block of the wrong length.
class EPlatformCryptoError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

using TdxBytes = std::vector<uint8_t>;
using TdxByteSpan = std::span<const uint8_t>;

// MD5 is weak; it stays for the old document formats that still store it.
enum class TdxHashAlgorithm : uint8_t { SHA1, SHA256, SHA384, SHA512, MD5 };

// The digest length in bytes.
size_t HashSize(TdxHashAlgorithm AAlgorithm);

// A running hash. Its value can be taken at any point and more than once; adding
// continues from where the hash was.
class TdxHash {
public:
  explicit TdxHash(TdxHashAlgorithm AAlgorithm);
  ~TdxHash();
  TdxHash(const TdxHash&) = delete;
  TdxHash& operator=(const TdxHash&) = delete;

  TdxHashAlgorithm Algorithm() const { return FAlgorithm; }
  size_t Size() const { return HashSize(FAlgorithm); }
  void Add(TdxByteSpan AData);
  void Reset();
  TdxBytes Value() const;

  static TdxBytes Calculate(TdxHashAlgorithm AAlgorithm, TdxByteSpan AData);

private:
  struct TImpl;
  TdxHashAlgorithm FAlgorithm;
  std::unique_ptr<TImpl> FImpl;
};

// A running HMAC with a key of any length.
class TdxHmac {
public:
  TdxHmac(TdxHashAlgorithm AAlgorithm, TdxByteSpan AKey);
  ~TdxHmac();
  TdxHmac(const TdxHmac&) = delete;
  TdxHmac& operator=(const TdxHmac&) = delete;

  void Add(TdxByteSpan AData);
  TdxBytes Value() const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

enum class TdxCipherAlgorithm : uint8_t { AES128, AES192, AES256 };
// CFB8 is cipher feedback with an 8-bit window.
enum class TdxCipherMode : uint8_t { ECB, CBC, CFB8 };

// A block cipher with a raw key. Each call starts from the IV it is given (ECB
// ignores it) and adds or removes no padding: ECB and CBC take whole blocks, CFB8
// any length.
class TdxCipher {
public:
  // The key must have the algorithm's length (EPlatformCryptoError otherwise).
  TdxCipher(TdxCipherAlgorithm AAlgorithm, TdxCipherMode AMode, TdxByteSpan AKey);

  static size_t KeySize(TdxCipherAlgorithm AAlgorithm);
  static constexpr size_t BlockSize = 16;

  TdxBytes Encrypt(TdxByteSpan AData, TdxByteSpan AIV = {}) const;
  TdxBytes Decrypt(TdxByteSpan AData, TdxByteSpan AIV = {}) const;

private:
  TdxBytes Run(TdxByteSpan AData, TdxByteSpan AIV, bool AEncrypt) const;

  TdxCipherAlgorithm FAlgorithm;
  TdxCipherMode FMode;
  TdxBytes FKey;
};

// Bytes from the system's cryptographically secure generator.
TdxBytes RandomBytes(size_t ACount);

// Comparison whose time does not depend on where the values differ.
bool EqualSecrets(TdxByteSpan A, TdxByteSpan B);

// The MD4 digest (16 bytes), a weak hash that some file formats still use as a
// content identifier. The backend serves it when its legacy algorithms load;
// AOwnCode, or a backend without them, takes the built-in implementation.
TdxBytes Md4Digest(TdxByteSpan AData, bool AOwnCode = false);
// Whether the backend offers MD4 (false means Md4Digest always runs its own code).
bool Md4BackendAvailable();

// Decodes Base64 text; white space is skipped. Anything else that is no Base64 raises
// EPlatformConversion.
TdxBytes Base64Decode(std::string_view AText);
