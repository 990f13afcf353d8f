/*
 * Checks hashes, HMACs, AES, random bytes, secret comparison, Base64 and the legacy digests,
 * mostly against published test vectors. Expected values are written as hexadecimal text and
 * turned into bytes by Hex, while Text turns messages into bytes. One table serves both the hash
 * and the HMAC tests. Refused input is expected as an exception, with one type for the ciphers and
 * another for Base64.
 */
#include "platform/Platform.Crypto.h"
#include "platform/Platform.LegacyDigests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads two digits at a time, so "7f" gives the byte 127. A leftover single digit is ignored, and
// stoi throws if a pair does not start with a hexadecimal digit.
TdxBytes Hex(std::string_view AText) {
  TdxBytes bytes;
  for (size_t i = 0; i + 1 < AText.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(AText.substr(i, 2)), nullptr, 16)));
  return bytes;
}

TdxBytes Text(std::string_view AText) { return TdxBytes(AText.begin(), AText.end()); }

struct THashCase {
  TdxHashAlgorithm Algorithm;
  const char* Abc;   // hash of "abc"
  const char* Jefe;  // HMAC keyed "Jefe" of "what do ya want for nothing?"
};

// The order matters: the incremental hash test takes the SHA256 row by its index 1.
const THashCase HashCases[] = {
    {TdxHashAlgorithm::SHA1, "a9993e364706816aba3e25717850c26c9cd0d89d", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    {TdxHashAlgorithm::SHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {TdxHashAlgorithm::SHA384,
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
     "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
    {TdxHashAlgorithm::SHA512,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f",
     "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
    {TdxHashAlgorithm::MD5, "900150983cd24fb0d6963f7d28e17f72", "750c783e6ab0b503eaa86e310a5db738"},
};

TEST(TdxHash, GivesTheKnownDigests) {
  for (const THashCase& c : HashCases) {
    EXPECT_EQ(TdxHash::Calculate(c.Algorithm, Text("abc")), Hex(c.Abc));
    // The size follows from the expected text: 40 hexadecimal digits for SHA1 mean 20 bytes.
    EXPECT_EQ(HashSize(c.Algorithm), Hex(c.Abc).size());
  }
}

TEST(TdxHash, ValueCanBeTakenMoreThanOnceAndAddingContinues) {
  TdxHash hash(TdxHashAlgorithm::SHA256);
  hash.Add(Text("a"));
  const TdxBytes first = hash.Value();
  // Taking the value must not finish the running hash, or the second call and the later Add would
  // go wrong.
  EXPECT_EQ(hash.Value(), first);
  hash.Add(Text("bc"));
  // "a" and "bc" together give the digest of "abc", which proves that the earlier Value calls left
  // the state alone.
  EXPECT_EQ(hash.Value(), Hex(HashCases[1].Abc));
  hash.Reset();
  hash.Add(Text("a"));
  EXPECT_EQ(hash.Value(), first);
}

TEST(TdxHmac, GivesTheKnownValues) {
  for (const THashCase& c : HashCases) {
    TdxHmac hmac(c.Algorithm, Text("Jefe"));
    // The message is fed in two parts to show that the split does not affect the result.
    hmac.Add(Text("what do ya "));
    hmac.Add(Text("want for nothing?"));
    EXPECT_EQ(hmac.Value(), Hex(c.Jefe));
  }
}

TEST(TdxCipher, GivesTheKnownBlocks) {
  struct TCase {
    TdxCipherAlgorithm Algorithm;
    TdxCipherMode Mode;
    const char* Key;
    const char* IV;
    const char* Plain;
    const char* Cipher;
  };
  // The expected ECB and CBC outputs are exactly one block, so no padding is added. The CFB8 row
  // has 18 bytes, which shows that this mode takes lengths that are not a multiple of 16.
  const TCase cases[] = {
      {TdxCipherAlgorithm::AES128, TdxCipherMode::ECB, "000102030405060708090a0b0c0d0e0f", "",
       "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {TdxCipherAlgorithm::AES192, TdxCipherMode::ECB, "000102030405060708090a0b0c0d0e0f1011121314151617", "",
       "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {TdxCipherAlgorithm::AES256, TdxCipherMode::ECB,
       "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "", "00112233445566778899aabbccddeeff",
       "8ea2b7ca516745bfeafc49904b496089"},
      {TdxCipherAlgorithm::AES128, TdxCipherMode::CBC, "2b7e151628aed2a6abf7158809cf4f3c",
       "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172a", "7649abac8119b246cee98e9b12e9197d"},
      {TdxCipherAlgorithm::AES128, TdxCipherMode::CFB8, "2b7e151628aed2a6abf7158809cf4f3c",
       "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172aae2d",
       "3b79424c9c0dd436bace9e0ed4586a4f32b9"},
  };
  for (const TCase& c : cases) {
    // One constant object serves both directions, so encrypting must leave no chaining state
    // behind that would disturb decrypting.
    const TdxCipher cipher(c.Algorithm, c.Mode, Hex(c.Key));
    EXPECT_EQ(cipher.Encrypt(Hex(c.Plain), Hex(c.IV)), Hex(c.Cipher)) << c.Cipher;
    EXPECT_EQ(cipher.Decrypt(Hex(c.Cipher), Hex(c.IV)), Hex(c.Plain)) << c.Cipher;
  }
}

TEST(TdxCipher, RefusesWrongLengths) {
  // AES256 needs a 32-byte key; the length is checked in the constructor, before any data is seen.
  EXPECT_THROW(TdxCipher(TdxCipherAlgorithm::AES256, TdxCipherMode::ECB, TdxBytes(16)), EPlatformCryptoError);
  const TdxCipher cbc(TdxCipherAlgorithm::AES128, TdxCipherMode::CBC, TdxBytes(16));
  // CBC works on whole 16-byte blocks, and 15 bytes are refused since nothing pads them.
  EXPECT_THROW(cbc.Encrypt(TdxBytes(15), TdxBytes(16)), EPlatformCryptoError);
  // The initialisation vector must be as long as a block, whatever the key size.
  EXPECT_THROW(cbc.Encrypt(TdxBytes(16), TdxBytes(8)), EPlatformCryptoError);
  // No input is valid and gives no output, not even a padding block.
  EXPECT_EQ(cbc.Encrypt({}, TdxBytes(16)), TdxBytes());
}

TEST(RandomBytes, AreFreshEachTime) {
  const TdxBytes first = RandomBytes(32);
  EXPECT_EQ(first.size(), 32u);
  // Two equal draws of 32 bytes have a chance of 1 in 2^256, so this does not fail by accident.
  EXPECT_NE(RandomBytes(32), first);
  EXPECT_TRUE(RandomBytes(0).empty());
}

TEST(EqualSecrets, ComparesLengthAndContent) {
  EXPECT_TRUE(EqualSecrets(Text("abc"), Text("abc")));
  EXPECT_FALSE(EqualSecrets(Text("abc"), Text("abd")));
  EXPECT_FALSE(EqualSecrets(Text("abc"), Text("ab")));
  EXPECT_TRUE(EqualSecrets({}, {}));
}

TEST(Base64Decode, DecodesWithAndWithoutPadding) {
  struct TCase {
    const char* Encoded;
    const char* Decoded;
  };
  // White space is skipped and the final padding may be missing. In "+/8=" the values 62, 63 and
  // 60 give the bits 111110 111111 111100, which are the bytes FB and FF with two spare bits
  // dropped.
  for (const TCase& c : {TCase{"", ""}, TCase{"Zg==", "f"}, TCase{"Zm8=", "fo"}, TCase{"Zm9v", "foo"},
                         TCase{"Zm9vYg", "foob"}, TCase{" Zm9v\r\nYmFy ", "foobar"}, TCase{"+/8=", "\xFB\xFF"}}) {
    EXPECT_EQ(Base64Decode(c.Encoded), Text(c.Decoded)) << c.Encoded;
  }
}

TEST(Base64Decode, RefusesWhatIsNoBase64) {
  // The failures covered are a foreign character, a lone character whose 6 bits cannot fill a
  // byte, data after padding, too much padding, and padding alone.
  for (const char* text : {"Zm9v!", "Z", "Zg=a", "Zg===", "Zm9=v", "===="})
    EXPECT_THROW(Base64Decode(text), EPlatformConversion) << text;
}

}  // namespace

// The RFC 1320 test suite, through the backend and through the built-in code.
TEST(Md4Digest, GivesTheKnownDigestsOnBothPaths) {
  // The 62-character message fits one 64-byte block, but not together with its padding and 8-byte
  // length, so it spills into a second one.
  const std::pair<std::string, const char*> cases[] = {
      {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
      {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
      {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
      {"message digest", "d9130a8164549fe818874806e1c7014b"},
      {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4"},
      {[] {
         // Eighty characters, so the message itself crosses a block boundary.
         std::string text;
         for (int i = 0; i < 8; ++i) text += "1234567890";
         return text;
       }(),
       "e33b4ddc9c38f2199c3e7b164fcc0536"},
  };
  for (const auto& [text, digest] : cases) {
    // The flag selects the path; both calls must agree on the digest.
    EXPECT_EQ(Md4Digest(Text(text), true), Hex(digest)) << text;
    EXPECT_EQ(Md4Digest(Text(text)), Hex(digest)) << text;
  }
}

// The RFC 1321 and RFC 1319 test suites.
TEST(LegacyDigests, GiveTheKnownDigests) {
  const std::pair<std::string, const char*> md5Cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
  };
  for (const auto& [text, digest] : md5Cases)
    EXPECT_EQ(TdxHash::Calculate(TdxHashAlgorithm::MD5, Text(text)), Hex(digest)) << text;
  const std::pair<std::string, const char*> cases[] = {
      {"", "8350e5a3e24c153df2275c9f80692773"},
      {"a", "32ec01ec4a6dac72c0ab96fb34c0b5d1"},
      {"abc", "da853b0d3f88d99b30283a69e6ded6bb"},
      {"message digest", "ab4f496bfb2a530b219ff33031fe06b0"},
      {"abcdefghijklmnopqrstuvwxyz", "4e8ddff3650292ab5a4108c3aa47940b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "da33def2a42df13975352846c30338cd"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Md2Digest(Text(text)), Hex(digest)) << text;
}
