#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions at the edges of the program: document text is UTF-16, file names,
// XML and the toolkits speak UTF-8. Invalid input becomes U+FFFD, never an error.
std::u16string Utf8ToUtf16(std::string_view AText);
std::string Utf16ToUtf8(std::u16string_view AText);

// Decimal text of a number as UTF-16 (the engine's messages and field results).
std::u16string IntToStr(long long AValue);

// Letter case of the ASCII letters only, as keyword and unit tables compare.
std::u16string AsciiLowerCase(std::u16string_view AText);
std::u16string AsciiUpperCase(std::u16string_view AText);
bool AsciiSameText(std::u16string_view A, std::u16string_view B);

// The ELF hash over UTF-16 code units: the text caches' and dictionaries' bucket key.
constexpr uint32_t ElfHash(std::u16string_view AText) {
  uint32_t hash = 0;
  for (const char16_t character : AText) {
    hash = (hash << 4) + character;
    const uint32_t high = hash & 0xF0000000u;
    hash = (hash ^ (high >> 24)) & ~high;
  }
  return hash;
}
