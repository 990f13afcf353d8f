#include "platform/Platform.Encoding.h"

#include "platform/Platform.Unicode.h"

namespace {

class TUtf8Encoding : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view AText) const override { return Utf16ToUtf8(AText); }
  std::u16string GetString(std::string_view ABytes) const override { return Utf8ToUtf16(ABytes); }
  int CodePage() const override { return 65001; }
};

class TUtf16LeEncoding : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view AText) const override {
    std::string bytes;
    bytes.reserve(AText.size() * 2);
    for (char16_t c : AText) {
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>(c >> 8);
    }
    return bytes;
  }
  std::u16string GetString(std::string_view ABytes) const override {
    std::u16string text;
    text.reserve(ABytes.size() / 2);
    for (size_t i = 0; i + 1 < ABytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(ABytes[i]) |
                                    (static_cast<unsigned char>(ABytes[i + 1]) << 8));
    return text;
  }
  int CodePage() const override { return 1200; }
};

}  // namespace

const TdxEncoding& TdxEncoding::UTF8() {
  static const TUtf8Encoding encoding;
  return encoding;
}

const TdxEncoding& TdxEncoding::Unicode() {
  static const TUtf16LeEncoding encoding;
  return encoding;
}
