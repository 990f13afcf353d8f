#include "platform/Platform.Crypto.h"

#include <array>

namespace {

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
    const uint8_t value = GBase64Values[static_cast<uint8_t>(c)];
    if (value == NotBase64 || padding > 0) RaiseInvalidBase64();
    group = (group << 6) | value;
    if (++digits % 4 == 0) {
      result.insert(result.end(), {static_cast<uint8_t>(group >> 16), static_cast<uint8_t>(group >> 8),
                                   static_cast<uint8_t>(group)});
      group = 0;
    }
  }
  const int tail = digits % 4;
  if (tail == 1 || (padding != 0 && padding != 4 - tail) || padding > 2) RaiseInvalidBase64();
  if (tail == 2) result.push_back(static_cast<uint8_t>(group >> 4));
  if (tail == 3) result.insert(result.end(), {static_cast<uint8_t>(group >> 10), static_cast<uint8_t>(group >> 2)});
  return result;
}
