/*
 * Decodes Base64 text and computes MD4 and MD2 digests. The decoder gathers six bits per character
 * and emits three bytes for every four digits, with a table built at compile time telling digits
 * from other characters. Each digest class pads the message itself and keeps its running state in
 * members, so the free functions make a fresh object per call. MD4 goes to the backend when that
 * offers it, unless the caller asks for the built-in code.
 */
#include "platform/Platform.Crypto.h"
#include "platform/Platform.LegacyDigests.h"

#include <algorithm>
#include <array>

namespace {

// Digit values run from 0 to 63, so this marker cannot be taken for one.
constexpr uint8_t NotBase64 = 0xFF;

constexpr std::array<uint8_t, 256> Base64Values() {
  std::array<uint8_t, 256> values{};
  values.fill(NotBase64);
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t i = 0; i < alphabet.size(); ++i) values[static_cast<uint8_t>(alphabet[i])] = static_cast<uint8_t>(i);
  return values;
}

constexpr auto GBase64Values = Base64Values();

bool IsBase64Space(char AChar) { return AChar == ' ' || AChar == '\t' || AChar == '\r' || AChar == '\n'; }

[[noreturn]] void RaiseInvalidBase64() { throw EPlatformConversion(u"The text is not valid Base64."); }

}  // namespace

TdxBytes Base64Decode(std::string_view AText) {
  TdxBytes result;
  result.reserve(AText.size() / 4 * 3);
  uint32_t group = 0;
  int digits = 0;
  int padding = 0;
  for (char c : AText) {
    if (IsBase64Space(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    // Where char is signed, a byte above 127 would index outside the table without the cast.
    const uint8_t value = GBase64Values[static_cast<uint8_t>(c)];
    // A digit after '=' is refused here, so padding can stand only at the end.
    if (value == NotBase64 || padding > 0) RaiseInvalidBase64();
    group = (group << 6) | value;
    // Four digits fill 24 bits. Clearing the group afterwards means that only the tail's bits are
    // in it when the loop ends.
    if (++digits % 4 == 0) {
      result.insert(result.end(), {static_cast<uint8_t>(group >> 16), static_cast<uint8_t>(group >> 8),
                                   static_cast<uint8_t>(group)});
      group = 0;
    }
  }
  const int tail = digits % 4;
  // A single leftover digit carries six bits, too few for a byte. Padding may be left out, but if
  // present it must complete the group: two '=' after two digits, one after three.
  if (tail == 1 || (padding != 0 && padding != 4 - tail) || padding > 2) RaiseInvalidBase64();
  if (tail == 2) result.push_back(static_cast<uint8_t>(group >> 4));
  // Three digits hold 18 bits, of which the low two are dropped. "TWE=" gives the values 19, 22
  // and 4, a group of 79236, and so the bytes 77 and 97.
  if (tail == 3) result.insert(result.end(), {static_cast<uint8_t>(group >> 10), static_cast<uint8_t>(group >> 2)});
  return result;
}

namespace {

// The MD4 message digest on 64-byte blocks, little-endian words.
class TMd4 {
public:
  // Whole blocks are hashed straight from the input and only the rest is copied for padding.
  // FState is not reset, so an object serves one message.
  TdxBytes Digest(TdxByteSpan AData) {
    const uint64_t bitLength = static_cast<uint64_t>(AData.size()) * 8;
    size_t offset = 0;
    for (; AData.size() - offset >= 64; offset += 64) Block(AData.data() + offset);
    std::array<uint8_t, 128> tail{};
    const size_t rest = AData.size() - offset;
    std::copy(AData.begin() + static_cast<std::ptrdiff_t>(offset), AData.end(), tail.begin());
    tail[rest] = 0x80;
    // The 0x80 byte and the length need nine free bytes. A rest of 55 just fits in one block; a
    // rest of 56 takes a second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    // The length is in bits, low byte first, the order in which Block reads its words.
    for (int i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<uint8_t>(bitLength >> (8 * i));
    for (size_t block = 0; block < tailSize; block += 64) Block(tail.data() + block);
    TdxBytes digest(16);
    for (size_t i = 0; i < 16; ++i) digest[i] = static_cast<uint8_t>(FState[i / 4] >> (8 * (i % 4)));
    return digest;
  }

private:
  // AShift must lie between 1 and 31, since a shift by 32 is undefined.
  static uint32_t Rotate(uint32_t AValue, int AShift) { return (AValue << AShift) | (AValue >> (32 - AShift)); }

  void Block(const uint8_t* ABlock) {
    std::array<uint32_t, 16> x{};
    for (size_t i = 0; i < 16; ++i)
      x[i] = ABlock[i * 4] | (ABlock[i * 4 + 1] << 8) | (ABlock[i * 4 + 2] << 16) |
             (static_cast<uint32_t>(ABlock[i * 4 + 3]) << 24);
    uint32_t a = FState[0], b = FState[1], c = FState[2], d = FState[3];
    // The working words are captured by reference, so each round goes on from where the last one
    // stopped. A step moves the words on by one place, which brings them back to their own roles
    // after 16.
    const auto round = [&](auto AFunction, uint32_t AConstant, const std::array<int, 16>& AOrder,
                           const std::array<int, 4>& AShifts) {
      for (size_t i = 0; i < 16; ++i) {
        const uint32_t value = Rotate(a + AFunction(b, c, d) + x[AOrder[i]] + AConstant, AShifts[i % 4]);
        a = d;
        d = c;
        c = b;
        b = value;
      }
    };
    round([](uint32_t X, uint32_t Y, uint32_t Z) { return (X & Y) | (~X & Z); }, 0,
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {3, 7, 11, 19});
    round([](uint32_t X, uint32_t Y, uint32_t Z) { return (X & Y) | (X & Z) | (Y & Z); }, 0x5A827999,
          {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}, {3, 5, 9, 13});
    round([](uint32_t X, uint32_t Y, uint32_t Z) { return X ^ Y ^ Z; }, 0x6ED9EBA1,
          {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15}, {3, 9, 11, 15});
    // Adding to the earlier state, not replacing it, chains this block to the ones before.
    FState[0] += a;
    FState[1] += b;
    FState[2] += c;
    FState[3] += d;
  }

  std::array<uint32_t, 4> FState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
};

}  // namespace

// The backend's MD4 (the backend file defines it with Md4BackendAvailable).
TdxBytes Md4BackendDigest(TdxByteSpan AData);

// AOwnCode is tested first, so the backend is not even asked when the caller wants the built-in
// code.
TdxBytes Md4Digest(TdxByteSpan AData, bool AOwnCode) {
  if (!AOwnCode && Md4BackendAvailable()) return Md4BackendDigest(AData);
  return TMd4().Digest(AData);
}

namespace {

// The MD2 substitution table, a permutation of 0..255 made from the digits of pi.
constexpr std::array<uint8_t, 256> GMd2Substitution = {
    41,  46,  67,  201, 162, 216, 124, 1,   61,  54,  84,  161, 236, 240, 6,   19,  98,  167, 5,   243, 192, 199,
    115, 140, 152, 147, 43,  217, 188, 76,  130, 202, 30,  155, 87,  60,  253, 212, 224, 22,  103, 66,  111, 24,
    138, 23,  229, 18,  190, 78,  196, 214, 218, 158, 222, 73,  160, 251, 245, 142, 187, 47,  238, 122, 169, 104,
    121, 145, 21,  178, 7,   63,  148, 194, 16,  137, 11,  34,  95,  33,  128, 127, 93,  154, 90,  144, 50,  39,
    53,  62,  204, 231, 191, 247, 151, 3,   255, 25,  48,  179, 72,  165, 181, 209, 215, 94,  146, 42,  172, 86,
    170, 198, 79,  184, 56,  210, 150, 164, 125, 182, 118, 252, 107, 226, 156, 116, 4,   241, 69,  157, 112, 89,
    100, 113, 135, 32,  134, 91,  207, 101, 230, 45,  168, 2,   27,  96,  37,  173, 174, 176, 185, 246, 28,  70,
    97,  105, 52,  64,  126, 15,  85,  71,  163, 35,  221, 81,  175, 58,  195, 92,  249, 206, 186, 197, 234, 38,
    44,  83,  13,  110, 133, 40,  132, 9,   211, 223, 205, 244, 65,  129, 77,  82,  106, 220, 55,  200, 108, 193,
    171, 250, 36,  225, 123, 8,   12,  189, 177, 74,  120, 136, 149, 139, 227, 99,  232, 109, 233, 203, 213, 254,
    59,  0,   29,  57,  242, 239, 183, 14,  102, 88,  208, 228, 166, 119, 114, 248, 235, 117, 75,  10,  49,  68,
    80,  180, 143, 237, 31,  26,  219, 153, 141, 51,  159, 17,  131, 20};

// The MD2 message digest on 16-byte blocks with its running checksum.
class TMd2 {
public:
  // The checksum covers the padded message and is then hashed as its last block, so this order
  // must stay. An empty input still hashes two blocks: 16 padding bytes of value 16, and the
  // checksum.
  TdxBytes Digest(TdxByteSpan AData) {
    TdxBytes message(AData.begin(), AData.end());
    // Between 1 and 16, never 0: a message of 16 bytes gets 16 more.
    const size_t padding = 16 - message.size() % 16;
    message.insert(message.end(), padding, static_cast<uint8_t>(padding));
    for (size_t offset = 0; offset < message.size(); offset += 16) AddToChecksum(message.data() + offset);
    message.insert(message.end(), FChecksum.begin(), FChecksum.end());
    for (size_t offset = 0; offset < message.size(); offset += 16) Block(message.data() + offset);
    return TdxBytes(FState.begin(), FState.begin() + 16);
  }

private:
  void AddToChecksum(const uint8_t* ABlock) {
    // FLast carries the checksum byte just written into the next step, across blocks too, so
    // blocks must be added in order.
    for (size_t j = 0; j < 16; ++j) FLast = FChecksum[j] ^= GMd2Substitution[ABlock[j] ^ FLast];
  }

  // The first 16 bytes of FState are the digest so far. The other 32 are rebuilt from each block,
  // then all 48 are mixed together.
  void Block(const uint8_t* ABlock) {
    for (size_t j = 0; j < 16; ++j) {
      FState[16 + j] = ABlock[j];
      FState[32 + j] = static_cast<uint8_t>(FState[16 + j] ^ FState[j]);
    }
    uint8_t t = 0;
    for (size_t round = 0; round < 18; ++round) {
      // Each byte is changed by the substitute of the value before it, and t passes from the last
      // byte on to the next round, so the bytes must be taken in order.
      for (uint8_t& value : FState) t = value ^= GMd2Substitution[t];
      t = static_cast<uint8_t>(t + round);
    }
  }

  std::array<uint8_t, 48> FState{};
  std::array<uint8_t, 16> FChecksum{};
  uint8_t FLast = 0;
};

}  // namespace

TdxBytes Md2Digest(TdxByteSpan AData) { return TMd2().Digest(AData); }
