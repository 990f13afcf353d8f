#pragma once

#include <memory>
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

  // A Windows code page (1250, 1252, 28592, 20866 ...) or null when the platform
  // has no converter for it. Encodings live for the whole run.
  static const TdxEncoding* GetEncoding(int ACodePage);
  // By name ("ISO8859-2", "windows-1250", "KOI8-R", "UTF-8"), or null.
  static const TdxEncoding* GetEncoding(std::string_view AName);
  // Whether ACharacter survives a round trip through the encoding.
  virtual bool CanEncode(char16_t ACharacter) const;

  // Each byte as the character of the same code and back (characters past 255 become
  // "?"): bytes read through it can still be decoded once the real encoding is known.
  static const TdxEncoding& GetEmpty();
  // The encoding named by a byte-order mark at the start of ABytes (UTF-8, UTF-16
  // little- or big-endian) and the mark's length; ADefault and 0 without a mark.
  static const TdxEncoding& GetBufferEncoding(std::string_view ABytes, const TdxEncoding& ADefault,
                                              size_t& APreambleLength);
  // The encoding a statistical charset detector finds most likely for ABytes, or null
  // when there are no bytes or the platform has no converter for its answer.
  static const TdxEncoding* DetectEncoding(std::string_view ABytes);
};

// The name a web page declares for a code page ("utf-8", "windows-1250"); empty for a
// code page without a registered name.
std::string GetEncodingWebName(int ACodePage);

// The code page of the byte-oriented formats and structures (RTF and DOC code
// pages, font character sets, 8-bit clipboard text): a setting, by default the
// system's ANSI code page, that of the locale's language (AnsiCodePageOfLocale).
int GetAnsiCodePage();
void SetAnsiCodePage(int ACodePage);
