#pragma once

// The text sink of the RTF writer: it alone decides how control words are
// delimited, how special and non-ASCII characters are escaped and where the lines
// of hexadecimal data break.

#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class TdxEncoding;

class TdxRtfBuilder {
public:
  explicit TdxRtfBuilder(const TdxEncoding& AEncoding);
  virtual ~TdxRtfBuilder() = default;
  TdxRtfBuilder(const TdxRtfBuilder&) = delete;
  TdxRtfBuilder& operator=(const TdxRtfBuilder&) = delete;

  virtual int32_t RowLengthBound() const { return 200; }

  void OpenGroup();
  void CloseGroup();
  // ACommand carries its backslash ("\b", "\*\bkmkstart").
  void WriteCommand(std::u16string_view ACommand);
  void WriteCommand(std::u16string_view ACommand, int32_t AParam);
  void WriteCommand(std::u16string_view ACommand, std::u16string_view AParam);
  void WriteChar(char16_t ACh);
  static constexpr bool IsSpecialSymbol(char16_t ACh) { return ACh == u'\\' || ACh == u'{' || ACh == u'}'; }
  // AEscapeSemicolon: ";" as "\'3b", for names and values that ";" would end.
  void WriteText(std::u16string_view AText, bool AEscapeSemicolon = false);
  // Text of a note, header, footer or text box, where a page or column break is kept as the
  // character it is.
  void WriteTextOutsideBody(std::u16string_view AText);
  // Control characters and the three special characters as hexadecimal escapes.
  void WritePCData(std::u16string_view AText, bool AEscapeSemicolon = false);
  // Unchanged, or with every character from U+0080 as its unsigned "\u" escape.
  void WriteTextDirect(std::u16string_view AText, bool AUnicodeCompatible = false);
  // Moves the chunks of ABuilder behind the output without copying.
  void WriteTextDirectUnsafe(TdxChunkedStringBuilder& ABuilder);
  // ACount -1: to the end.
  void WriteByteArrayAsHex(std::span<const uint8_t> AData, int32_t AStart = 0, int32_t ACount = -1);

  void Clear();
  const TdxChunkedStringBuilder& RtfContent() const { return *FRtfContent; }
  // The builder must not be written to afterwards.
  std::unique_ptr<TdxChunkedStringBuilder> ExtractRtfContent() { return std::move(FRtfContent); }
  const TdxEncoding& Encoding() const { return FEncoding; }

protected:
  // The escape of a character from U+0080 with its value ACode (signed or not, as
  // the caller wants it written) and one fallback byte.
  virtual void AppendUnicodeCompatibleCharCore(int32_t ACode, char16_t ACh);
  void AppendEscapedByte(uint8_t AByte);
  std::u16string& Scratch() { return FUnicodeTextBuilder; }

private:
  void WriteDelimiterIfOwed();
  void AppendCounted(std::u16string_view AText);
  void WriteMarked(std::u16string_view AText, std::u16string_view (*AMarkOf)(char16_t), bool AEscapeSemicolon);

  const TdxEncoding& FEncoding;
  bool FHexMode = false;
  int32_t FRowLength = 0;
  std::unique_ptr<TdxChunkedStringBuilder> FRtfContent;
  bool FIsPreviousWriteCommand = false;
  std::u16string FUnicodeTextBuilder;
};

// For multi-byte code pages: a character of two or more bytes gets "?" as its
// fallback, so lead and trail bytes are never written.
class TdxDBCSRtfBuilder final : public TdxRtfBuilder {
public:
  using TdxRtfBuilder::TdxRtfBuilder;

protected:
  void AppendUnicodeCompatibleCharCore(int32_t ACode, char16_t ACh) override;
};

// The builder for an encoding: the double-byte variant for a multi-byte code page.
std::unique_ptr<TdxRtfBuilder> CreateRtfBuilderFor(const TdxEncoding& AEncoding);
