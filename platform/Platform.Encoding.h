#pragma once

#include <string>
#include <string_view>

// A text encoding: UTF-16 text to bytes and back. The code pages of the
// byte-oriented formats add their own encodings beside these two.
class TdxEncoding {
public:
  virtual ~TdxEncoding() = default;
  virtual std::string GetBytes(std::u16string_view AText) const = 0;
  virtual std::u16string GetString(std::string_view ABytes) const = 0;
  virtual int CodePage() const = 0;

  static const TdxEncoding& UTF8();
  static const TdxEncoding& Unicode();  // UTF-16 little-endian
  // The platform's default text encoding (UTF-8 here).
  static const TdxEncoding& Default() { return UTF8(); }
};
