#pragma once

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "platform/Platform.Encoding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TdxRtfImporter;

// The encoding of an RTF code page: 42 maps each byte to the same code, 0 is the
// ANSI code page; none for one the platform lacks.
const TdxEncoding* FindRtfCodePageEncoding(uint32_t ACodePage);
// As FindRtfCodePageEncoding; a code page the platform lacks raises the internal error:
// the reader takes only the code pages it finds.
const TdxEncoding& GetRtfCodePageEncoding(uint32_t ACodePage);
// The code page of an RTF character set; an unknown one (-1, 77, 255 ...) gives the
// ANSI code page.
uint32_t CodePageFromCharset(int32_t ACharset);
// "0"-"9", "a"-"f", "A"-"F" to 0-15; anything else to 0.
int32_t dxHexToInt(char16_t AChar);

// Turns the text bytes of one code page into characters for the current destination.
class TdxCharacterDecoder {
public:
  explicit TdxCharacterDecoder(uint32_t ACodePage);
  TdxCharacterDecoder(const TdxCharacterDecoder&) = delete;
  TdxCharacterDecoder& operator=(const TdxCharacterDecoder&) = delete;
  virtual ~TdxCharacterDecoder() = default;

  const TdxEncoding& Encoding() const { return *FEncoding; }

private:
  const TdxEncoding* FEncoding;
};

// Collects bytes and decodes them in runs, so multi-byte characters decode whole.
class TdxCodePageCharacterDecoder : public TdxCharacterDecoder {
public:
  // A run is decoded at the latest when it reaches this many bytes.
  static constexpr size_t RunCapacity = 4096;

  using TdxCharacterDecoder::TdxCharacterDecoder;
  // The buffer grows from the first byte, not with the decoder: every open group has
  // a decoder and most of them never see a byte.
  virtual void ProcessChar(TdxRtfImporter& AImporter, char AChar);
  // Hands the decoded run to the current destination, as one text when it takes
  // text; a handler reached meanwhile may free this decoder.
  virtual void Flush(TdxRtfImporter& AImporter);
  // A character given as such (a Unicode escape) joins the run after the bytes before
  // it, so that text with escapes reaches the destination as one text.
  void AppendDecoded(TdxRtfImporter& AImporter, char16_t AChar);
  size_t Count() const { return FBytes.size(); }

private:
  void DecodeBytes();

  std::string FBytes;
  // What is decoded already, before FBytes.
  std::u16string FDecoded;
};

// Passes each byte at once as the character of the same code.
class TdxEmptyCharacterDecoder : public TdxCodePageCharacterDecoder {
public:
  TdxEmptyCharacterDecoder();
  void ProcessChar(TdxRtfImporter& AImporter, char AChar) override;
  void Flush(TdxRtfImporter&) override {}
};

// Drops everything: the decoder of skipped groups.
class TdxSkipCharacterDecoder : public TdxCodePageCharacterDecoder {
public:
  TdxSkipCharacterDecoder();
  void ProcessChar(TdxRtfImporter&, char) override {}
  void Flush(TdxRtfImporter&) override {}
};

// The group-scoped part of the formatting state: code page, decoder, the "uc" count.
class TdxRtfFormattingInfo {
public:
  explicit TdxRtfFormattingInfo(uint32_t ACodePage);
  TdxRtfFormattingInfo(const TdxRtfFormattingInfo&) = delete;
  TdxRtfFormattingInfo& operator=(const TdxRtfFormattingInfo&) = delete;
  virtual ~TdxRtfFormattingInfo() = default;

  uint32_t CodePage() const { return FCodePage; }
  // A different code page installs a new, empty decoder.
  void SetCodePage(uint32_t AValue);
  TdxCodePageCharacterDecoder& Decoder() const { return *FDecoder; }
  // Installs ADecoder and hands back the one it replaces.
  std::unique_ptr<TdxCodePageCharacterDecoder> SetDecoder(std::unique_ptr<TdxCodePageCharacterDecoder> ADecoder);
  int32_t ParentStyleIndex() const { return FParentStyleIndex; }
  void SetParentStyleIndex(int32_t AValue) { FParentStyleIndex = AValue; }
  int32_t UnicodeCharacterByteCount() const { return FUnicodeCharacterByteCount; }
  // A negative count raises "Invalid RTF file".
  void SetUnicodeCharacterByteCount(int32_t AValue);

  // Same code page, count and parent style, with its own new decoder.
  std::unique_ptr<TdxRtfFormattingInfo> Clone() const;
  void CopyFrom(const TdxRtfFormattingInfo& ASource);

protected:
  virtual std::unique_ptr<TdxCodePageCharacterDecoder> ChooseDecoder() const;

private:
  uint32_t FCodePage;
  std::unique_ptr<TdxCodePageCharacterDecoder> FDecoder;
  int32_t FParentStyleIndex = -1;
  int32_t FUnicodeCharacterByteCount = 1;
};

// One entry of the font table.
struct TdxRtfFontInfo {
  int32_t FCharset = -1;  // -1: not given
  int32_t FID = 0;
  TdxString FName;
  // What the table says of the face, for the document's font table.
  TdxString FAlternateName;
  TdxFontFamilyKind FFamily = TdxFontFamilyKind::Auto;
  TdxFontPitchKind FPitch = TdxFontPitchKind::Default;
  TdxPanose FPanose{};
};

class TdxRtfFontInfoCollection {
public:
  TdxRtfFontInfoCollection();
  // The last entry with that number, or the built-in "Times New Roman".
  const TdxRtfFontInfo& GetRtfFontInfoById(int32_t AId) const;
  const TdxRtfFontInfo& DefaultRtfFontInfo() const { return FDefaultRtfFontInfo; }
  void Add(TdxRtfFontInfo AInfo);
  size_t Count() const { return FItems.size(); }
  const TdxRtfFontInfo& operator[](size_t AIndex) const { return FItems[AIndex]; }

private:
  std::vector<TdxRtfFontInfo> FItems;
  std::unordered_map<int32_t, size_t> FIndexById;  // the last entry of each number
  TdxRtfFontInfo FDefaultRtfFontInfo;
};

// The colour table; colour number N is entry N.
class TdxRtfColorCollection {
public:
  // The colour at AIndex, or 0 (the empty colour) outside the table.
  TdxAlphaColor GetRtfColorById(int32_t AIndex) const;
  void Add(TdxAlphaColor AColor) { FItems.push_back(AColor); }
  size_t Count() const { return FItems.size(); }

private:
  std::vector<TdxAlphaColor> FItems;
};
