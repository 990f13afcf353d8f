#pragma once

#include <string>
#include <string_view>

// Conversions at the edges of the program: document text is UTF-16, file names,
// XML and the toolkits speak UTF-8. Invalid input becomes U+FFFD, never an error.
std::u16string Utf8ToUtf16(std::string_view AText);
std::string Utf16ToUtf8(std::u16string_view AText);

// Decimal text of a number as UTF-16 (the engine's messages and field results).
std::u16string IntToStr(long long AValue);

// The simple (one character to one character) upper-case mapping of each
// character, and the case-insensitive comparison of names built on it.
std::u16string UpperCase(std::u16string_view AText);
bool SameText(std::u16string_view A, std::u16string_view B);
