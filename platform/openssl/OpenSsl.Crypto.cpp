// Hashes, HMAC, AES and random bytes on OpenSSL's EVP interface.
#include "platform/Platform.Crypto.h"
#include "platform/Platform.Secrets.h"
#include "platform/Platform.Unicode.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <string>

namespace {

// Puts the oldest entry of OpenSSL's error queue, the one nearest the cause, into the message. The
// rest is cleared, or a later failure that queues nothing would report these leftovers. With an
// empty queue the message is AWhat alone.
[[noreturn]] void RaiseCryptoError(const char16_t* AWhat) {
  std::u16string message(AWhat);
  if (const unsigned long code = ERR_get_error(); code != 0) {
    std::array<char, 256> text{};
    ERR_error_string_n(code, text.data(), text.size());
    message += u": ";
    message += Utf8ToUtf16(text.data());
  }
  ERR_clear_error();
  throw EPlatformCryptoError(message);
}

void Check(int AResult, const char16_t* AWhat) {
  if (AResult != 1) RaiseCryptoError(AWhat);
}

struct THashInfo {
  const EVP_MD* (*Digest)();
  const char* Name;
  size_t Size;
};

// The algorithm's number picks the row, so the rows must keep the order of TdxHashAlgorithm's
// values: 0 gives SHA1, 4 gives MD5.
const THashInfo& HashInfo(TdxHashAlgorithm AAlgorithm) {
  static constexpr std::array<THashInfo, 5> infos{{
      {EVP_sha1, "SHA1", 20},
      {EVP_sha256, "SHA256", 32},
      {EVP_sha384, "SHA384", 48},
      {EVP_sha512, "SHA512", 64},
      {EVP_md5, "MD5", 16},
  }};
  return infos[static_cast<size_t>(AAlgorithm)];
}

// Row by key length, column by mode, both in the order of the enums' values: algorithm 2 with mode
// 1 gives EVP_aes_256_cbc. A new algorithm needs a row here and an entry in KeySize, a new mode a
// column.
const EVP_CIPHER* CipherOf(TdxCipherAlgorithm AAlgorithm, TdxCipherMode AMode) {
  using TFactory = const EVP_CIPHER* (*)();
  static constexpr TFactory ciphers[3][3] = {
      {EVP_aes_128_ecb, EVP_aes_128_cbc, EVP_aes_128_cfb8},
      {EVP_aes_192_ecb, EVP_aes_192_cbc, EVP_aes_192_cfb8},
      {EVP_aes_256_ecb, EVP_aes_256_cbc, EVP_aes_256_cfb8},
  };
  return ciphers[static_cast<size_t>(AAlgorithm)][static_cast<size_t>(AMode)]();
}

struct TMdContextDeleter {
  void operator()(EVP_MD_CTX* AContext) const { EVP_MD_CTX_free(AContext); }
};
struct TCipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* AContext) const { EVP_CIPHER_CTX_free(AContext); }
};
struct TMacDeleter {
  void operator()(EVP_MAC* AMac) const { EVP_MAC_free(AMac); }
};
struct TMacContextDeleter {
  void operator()(EVP_MAC_CTX* AContext) const { EVP_MAC_CTX_free(AContext); }
};

using TMdContext = std::unique_ptr<EVP_MD_CTX, TMdContextDeleter>;

TMdContext NewMdContext() {
  TMdContext context(EVP_MD_CTX_new());
  if (!context) RaiseCryptoError(u"Cannot create a hash");
  return context;
}

}  // namespace

size_t HashSize(TdxHashAlgorithm AAlgorithm) { return HashInfo(AAlgorithm).Size; }

// Context takes the data; Value finishes a copy of it in Finishing, so that more data can follow.
// Value is const but writes to Finishing, so calls on one object must not overlap.
struct TdxHash::TImpl {
  TMdContext Context = NewMdContext();
  TMdContext Finishing = NewMdContext();  // reused: password hashing takes a value per round
};

TdxHash::TdxHash(TdxHashAlgorithm AAlgorithm) : FAlgorithm(AAlgorithm), FImpl(std::make_unique<TImpl>()) { Reset(); }

TdxHash::~TdxHash() = default;

void TdxHash::Add(TdxByteSpan AData) {
  Check(EVP_DigestUpdate(FImpl->Context.get(), AData.data(), AData.size()), u"Cannot hash");
}

void TdxHash::Reset() {
  Check(EVP_DigestInit_ex(FImpl->Context.get(), HashInfo(FAlgorithm).Digest(), nullptr), u"Cannot start a hash");
}

TdxBytes TdxHash::Value() const {
  Check(EVP_MD_CTX_copy_ex(FImpl->Finishing.get(), FImpl->Context.get()), u"Cannot hash");
  // Room for the longest digest; the size the final call reports cuts it, to 20 bytes for SHA1.
  TdxBytes value(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  Check(EVP_DigestFinal_ex(FImpl->Finishing.get(), value.data(), &size), u"Cannot hash");
  value.resize(size);
  return value;
}

TdxBytes TdxHash::Calculate(TdxHashAlgorithm AAlgorithm, TdxByteSpan AData) {
  TdxHash hash(AAlgorithm);
  hash.Add(AData);
  return hash.Value();
}

struct TdxHmac::TImpl {
  std::unique_ptr<EVP_MAC_CTX, TMacContextDeleter> Context;
};

TdxHmac::TdxHmac(TdxHashAlgorithm AAlgorithm, TdxByteSpan AKey) : FImpl(std::make_unique<TImpl>()) {
  const std::unique_ptr<EVP_MAC, TMacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
  if (!mac) RaiseCryptoError(u"Cannot create an HMAC");
  // The context keeps its own reference to the algorithm, so mac may go at the end of the
  // constructor.
  FImpl->Context.reset(EVP_MAC_CTX_new(mac.get()));
  if (!FImpl->Context) RaiseCryptoError(u"Cannot create an HMAC");
  // The parameter points into this string and wants it writable, so it is a local copy that lives
  // until EVP_MAC_init returns. The size 0 below has OpenSSL measure it.
  std::string digest = HashInfo(AAlgorithm).Name;
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest.data(), 0),
                               OSSL_PARAM_construct_end()};
  // A null key pointer is refused even for an empty key.
  static const uint8_t empty = 0;
  Check(EVP_MAC_init(FImpl->Context.get(), AKey.empty() ? &empty : AKey.data(), AKey.size(), params),
        u"Cannot start an HMAC");
}

TdxHmac::~TdxHmac() = default;

void TdxHmac::Add(TdxByteSpan AData) {
  Check(EVP_MAC_update(FImpl->Context.get(), AData.data(), AData.size()), u"Cannot compute an HMAC");
}

TdxBytes TdxHmac::Value() const {
  // The final call ends a context, so it gets a duplicate and Add can go on afterwards.
  const std::unique_ptr<EVP_MAC_CTX, TMacContextDeleter> copy(EVP_MAC_CTX_dup(FImpl->Context.get()));
  if (!copy) RaiseCryptoError(u"Cannot compute an HMAC");
  TdxBytes value(EVP_MAX_MD_SIZE);
  size_t size = 0;
  Check(EVP_MAC_final(copy.get(), value.data(), &size, value.size()), u"Cannot compute an HMAC");
  value.resize(size);
  return value;
}

TdxCipher::TdxCipher(TdxCipherAlgorithm AAlgorithm, TdxCipherMode AMode, TdxByteSpan AKey)
    : FAlgorithm(AAlgorithm), FMode(AMode), FKey(AKey.begin(), AKey.end()) {
  if (FKey.size() != KeySize(AAlgorithm)) throw EPlatformCryptoError(u"The key has the wrong length.");
}

size_t TdxCipher::KeySize(TdxCipherAlgorithm AAlgorithm) {
  static constexpr std::array<size_t, 3> sizes{16, 24, 32};
  return sizes[static_cast<size_t>(AAlgorithm)];
}

TdxBytes TdxCipher::Encrypt(TdxByteSpan AData, TdxByteSpan AIV) const { return Run(AData, AIV, true); }

TdxBytes TdxCipher::Decrypt(TdxByteSpan AData, TdxByteSpan AIV) const { return Run(AData, AIV, false); }

// Both directions run through one update and one final call without padding, so the result is as
// long as AData and padding is left to the caller.
TdxBytes TdxCipher::Run(TdxByteSpan AData, TdxByteSpan AIV, bool AEncrypt) const {
  // CFB8 works byte by byte and takes any length; ECB and CBC need whole blocks because padding is
  // off. Empty data passes.
  if (FMode != TdxCipherMode::CFB8 && AData.size() % BlockSize != 0)
    throw EPlatformCryptoError(u"The data is not a whole number of cipher blocks.");
  // OpenSSL counts in int. The margin of one block keeps written + finished in range too.
  if (AData.size() > static_cast<size_t>(INT_MAX - BlockSize))
    throw EPlatformCryptoError(u"The data is too long for one cipher call.");
  if (FMode != TdxCipherMode::ECB && AIV.size() != BlockSize)
    throw EPlatformCryptoError(u"The initialization vector has the wrong length.");
  const std::unique_ptr<EVP_CIPHER_CTX, TCipherContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context) RaiseCryptoError(u"Cannot create a cipher");
  Check(EVP_CipherInit_ex(context.get(), CipherOf(FAlgorithm, FMode), nullptr, FKey.data(),
                          FMode == TdxCipherMode::ECB ? nullptr : AIV.data(), AEncrypt ? 1 : 0),
        u"Cannot start a cipher");
  // This has to follow the init call, which sets the cipher up. With padding on, encryption would
  // append bytes and decryption would expect and remove them.
  Check(EVP_CIPHER_CTX_set_padding(context.get(), 0), u"Cannot start a cipher");
  TdxBytes result(AData.size() + BlockSize);
  int written = 0;
  int finished = 0;
  Check(EVP_CipherUpdate(context.get(), result.data(), &written, AData.data(), static_cast<int>(AData.size())),
        u"Cannot run a cipher");
  Check(EVP_CipherFinal_ex(context.get(), result.data() + written, &finished), u"Cannot run a cipher");
  result.resize(static_cast<size_t>(written + finished));
  return result;
}

TdxBytes RandomBytes(size_t ACount) {
  TdxBytes bytes(ACount);
  // Zero bytes need no call; a failing generator raises instead of handing back an unfilled
  // buffer.
  if (ACount != 0) Check(RAND_bytes(bytes.data(), static_cast<int>(ACount)), u"No random bytes available");
  return bytes;
}

// CRYPTO_memcmp takes equally long wherever the bytes differ, so the time does not tell how much
// of a secret matched. Different lengths are told apart at once, and two empty spans are equal.
bool EqualSecrets(TdxByteSpan A, TdxByteSpan B) {
  return A.size() == B.size() && (A.empty() || CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0);
}

void WipeSecret(std::u16string& ASecret) {
  // Growing to the capacity brings in the units past the present end, where a longer earlier value
  // may remain, without moving the buffer.
  ASecret.resize(ASecret.capacity());
  if (!ASecret.empty()) OPENSSL_cleanse(ASecret.data(), ASecret.size() * sizeof(char16_t));
  ASecret.clear();
}

namespace {

// MD4 lives in the legacy provider, loaded into a library context of our own so
// that the rest of the process keeps the default algorithms only.
class TMd4Backend {
public:
  // A step may fail, for instance where the legacy provider is not installed. FDigest then stays
  // null, which is what Md4BackendAvailable reports.
  TMd4Backend() {
    FContext = OSSL_LIB_CTX_new();
    if (!FContext) return;
    FLegacy = OSSL_PROVIDER_load(FContext, "legacy");
    // Loading a provider by name stops the default one from being loaded automatically in that
    // context.
    FDefault = OSSL_PROVIDER_load(FContext, "default");
    if (FLegacy && FDefault) FDigest = EVP_MD_fetch(FContext, "MD4", nullptr);
    // Failures here are an expected outcome and must not turn up in the message of a later
    // RaiseCryptoError.
    ERR_clear_error();
  }
  // The digest belongs to a provider and the provider to the context, so they are released in that
  // order.
  ~TMd4Backend() {
    EVP_MD_free(FDigest);
    if (FLegacy) OSSL_PROVIDER_unload(FLegacy);
    if (FDefault) OSSL_PROVIDER_unload(FDefault);
    OSSL_LIB_CTX_free(FContext);
  }
  TMd4Backend(const TMd4Backend&) = delete;
  TMd4Backend& operator=(const TMd4Backend&) = delete;

  const EVP_MD* Digest() const { return FDigest; }

private:
  OSSL_LIB_CTX* FContext = nullptr;
  OSSL_PROVIDER* FLegacy = nullptr;
  OSSL_PROVIDER* FDefault = nullptr;
  EVP_MD* FDigest = nullptr;
};

const TMd4Backend& Md4Backend() {
  static const TMd4Backend backend;
  return backend;
}

}  // namespace

bool Md4BackendAvailable() { return Md4Backend().Digest() != nullptr; }

// Needs a fetched digest, so Md4BackendAvailable must be true. An MD4 value has 16 bytes, so the
// buffer is not cut to size.
TdxBytes Md4BackendDigest(TdxByteSpan AData) {
  const TMdContext context = NewMdContext();
  TdxBytes value(16);
  unsigned int size = 0;
  Check(EVP_DigestInit_ex(context.get(), Md4Backend().Digest(), nullptr), u"Cannot start a hash");
  Check(EVP_DigestUpdate(context.get(), AData.data(), AData.size()), u"Cannot hash");
  Check(EVP_DigestFinal_ex(context.get(), value.data(), &size), u"Cannot hash");
  return value;
}

