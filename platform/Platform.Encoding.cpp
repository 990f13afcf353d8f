/*
 * Implements UTF-8, little-endian UTF-16 and a byte-per-character encoding as stateless
 * function-local statics, so the references handed out stay good until the program ends.
 * GetBufferEncoding chooses an encoding from a leading byte-order mark and reports the mark's
 * length; skipping those bytes is left to the caller.
 */
#include "platform/Platform.Encoding.h"

#include "platform/Platform.Unicode.h"

namespace {

class TUtf8Encoding : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view AText) const override { return Utf16ToUtf8(AText); }
  std::u16string GetString(std::string_view ABytes) const override { return Utf8ToUtf16(ABytes); }
  int CodePage() const override { return 65001; }
};

bool IsHighSurrogate(char16_t AUnit) { return AUnit >= 0xD800 && AUnit <= 0xDBFF; }
bool IsLowSurrogate(char16_t AUnit) { return AUnit >= 0xDC00 && AUnit <= 0xDFFF; }

// A surrogate without its partner stands for no character: it decodes as U+FFFD, as
// UTF-8 text written of it would read.
void ReplaceLoneSurrogates(std::u16string& AText) {
  for (size_t i = 0; i < AText.size(); ++i) {
    // A proper pair is stepped over whole, so its low half is not taken for a lone one: D83D DE00
    // stays, while D83D 0041 becomes FFFD 0041.
    if (IsHighSurrogate(AText[i]) && i + 1 < AText.size() && IsLowSurrogate(AText[i + 1]))
      ++i;
    else if (IsHighSurrogate(AText[i]) || IsLowSurrogate(AText[i]))
      AText[i] = u'\uFFFD';
  }
}

class TUtf16LeEncoding : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view AText) const override {
    std::string bytes;
    bytes.reserve(AText.size() * 2);
    for (char16_t c : AText) {
      // Low byte first, whatever the machine's own byte order: U+20AC is written as AC 20.
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>(c >> 8);
    }
    return bytes;
  }
  std::u16string GetString(std::string_view ABytes) const override {
    std::u16string text;
    text.reserve(ABytes.size() / 2);
    // An odd byte at the end is dropped: five bytes give two units. The casts to unsigned char
    // keep bytes from 0x80 up from sign-extending over the other half.
    for (size_t i = 0; i + 1 < ABytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(ABytes[i]) |
                                    (static_cast<unsigned char>(ABytes[i + 1]) << 8));
    // Done once all units are assembled, since judging a high surrogate needs the unit after it.
    ReplaceLoneSurrogates(text);
    return text;
  }
  int CodePage() const override { return 1200; }
};

class TPassThroughEncoding : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view AText) const override {
    // Filled with "?" beforehand, so only characters below 0x100 need writing. The count is of
    // UTF-16 units: a surrogate pair becomes two question marks.
    std::string bytes(AText.size(), '?');
    for (size_t i = 0; i < AText.size(); ++i)
      if (AText[i] < 0x100) bytes[i] = static_cast<char>(AText[i]);
    return bytes;
  }
  std::u16string GetString(std::string_view ABytes) const override {
    std::u16string text(ABytes.size(), u'\0');
    // Without the cast a signed char would widen 0xE9 to U+FFE9 instead of U+00E9.
    for (size_t i = 0; i < ABytes.size(); ++i) text[i] = static_cast<unsigned char>(ABytes[i]);
    return text;
  }
  int CodePage() const override { return 28591; }
};

// substr clamps to the bytes there are, so input shorter than the prefix compares unequal.
bool StartsWith(std::string_view ABytes, std::string_view APrefix) { return ABytes.substr(0, APrefix.size()) == APrefix; }

}  // namespace

const TdxEncoding& TdxEncoding::UTF8() {
  static const TUtf8Encoding encoding;
  return encoding;
}

const TdxEncoding& TdxEncoding::Unicode() {
  static const TUtf16LeEncoding encoding;
  return encoding;
}

const TdxEncoding& TdxEncoding::GetEmpty() {
  static const TPassThroughEncoding encoding;
  return encoding;
}

const TdxEncoding& TdxEncoding::GetBufferEncoding(std::string_view ABytes, const TdxEncoding& ADefault,
                                                  size_t& APreambleLength) {
  struct TMark {
    std::string_view Bytes;
    int CodePage;
  };
  // None of these marks is the beginning of another, so their order does not affect the match.
  static constexpr TMark Marks[] = {{"\xEF\xBB\xBF", 65001}, {"\xFF\xFE", 1200}, {"\xFE\xFF", 1201}};
  for (const TMark& mark : Marks) {
    if (!StartsWith(ABytes, mark.Bytes)) continue;
    // A mark whose code page has no converter is passed over; the result is then ADefault with
    // length 0, and the mark's bytes count as text.
    if (const TdxEncoding* encoding = GetEncoding(mark.CodePage)) {
      APreambleLength = mark.Bytes.size();
      return *encoding;
    }
  }
  APreambleLength = 0;
  return ADefault;
}
