#include "formats/rtf/zaDiveDizu.Import.Rtf.CharacterDecoding.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "platform/Platform.Fonts.h"

#include <algorithm>
#include <utility>

namespace {

// Code page 42: every byte is the character of the same code.
class TdxSymbolEncoding final : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view AText) const override {
    std::string result;
    result.reserve(AText.size());
    for (const char16_t character : AText) result.push_back(static_cast<char>(character <= 0xFF ? character : '?'));
    return result;
  }
  std::u16string GetString(std::string_view ABytes) const override {
    std::u16string result;
    result.reserve(ABytes.size());
    for (const char byte : ABytes) result.push_back(static_cast<uint8_t>(byte));
    return result;
  }
  int CodePage() const override { return 42; }
};

constexpr uint32_t SymbolCodePage = 42;

}  // namespace

const TdxEncoding* FindRtfCodePageEncoding(uint32_t ACodePage) {
  static const TdxSymbolEncoding symbol;
  if (ACodePage == SymbolCodePage) return &symbol;
  const int codePage = ACodePage == 0 ? GetAnsiCodePage() : static_cast<int>(static_cast<uint16_t>(ACodePage));
  return TdxEncoding::GetEncoding(codePage);
}

const TdxEncoding& GetRtfCodePageEncoding(uint32_t ACodePage) {
  const TdxEncoding* encoding = FindRtfCodePageEncoding(ACodePage);
  if (!encoding) TzaDiveDizuExceptions::ThrowInternalException();
  return *encoding;
}

uint32_t CodePageFromCharset(int32_t ACharset) {
  const auto it = std::find_if(CodePageCharsets.begin(), CodePageCharsets.end(),
                               [ACharset](const TdxCodePageCharset& AEntry) { return AEntry.Charset == ACharset; });
  return static_cast<uint32_t>(it == CodePageCharsets.end() ? GetAnsiCodePage() : it->CodePage);
}

int32_t dxHexToInt(char16_t AChar) {
  if (AChar >= u'0' && AChar <= u'9') return AChar - u'0';
  if (AChar >= u'a' && AChar <= u'f') return AChar - u'a' + 10;
  if (AChar >= u'A' && AChar <= u'F') return AChar - u'A' + 10;
  return 0;
}

// Decoders

TdxCharacterDecoder::TdxCharacterDecoder(uint32_t ACodePage) : FEncoding(&GetRtfCodePageEncoding(ACodePage)) {}

void TdxCodePageCharacterDecoder::ProcessChar(TdxRtfImporter& AImporter, char AChar) {
  if (FBytes.size() >= RunCapacity) {
    Flush(AImporter);
    // The delivery may have installed another decoder.
    AImporter.GetDecoder().ProcessChar(AImporter, AChar);
    return;
  }
  FBytes.push_back(AChar);
}

void TdxCodePageCharacterDecoder::AppendDecoded(TdxRtfImporter& AImporter, char16_t AChar) {
  DecodeBytes();
  FDecoded.push_back(AChar);
  if (FDecoded.size() >= RunCapacity) Flush(AImporter);
}

void TdxCodePageCharacterDecoder::DecodeBytes() {
  if (FBytes.empty()) return;
  FDecoded += Encoding().GetString(FBytes);
  FBytes.clear();
}

void TdxCodePageCharacterDecoder::Flush(TdxRtfImporter& AImporter) {
  if (FBytes.empty() && FDecoded.empty()) return;
  DecodeBytes();
  // Emptied before the delivery: a handler reached during it may free this decoder.
  const std::u16string text = std::exchange(FDecoded, std::u16string());
  if (text.size() > 1 && AImporter.GetDestination()->CanAppendText()) {
    AImporter.GetDestination()->ProcessText(text);
    return;
  }
  for (const char16_t character : text) AImporter.GetDestination()->ProcessChar(character);
}

TdxEmptyCharacterDecoder::TdxEmptyCharacterDecoder() : TdxCodePageCharacterDecoder(0) {}

void TdxEmptyCharacterDecoder::ProcessChar(TdxRtfImporter& AImporter, char AChar) {
  AImporter.GetDestination()->ProcessChar(static_cast<uint8_t>(AChar));
}

TdxSkipCharacterDecoder::TdxSkipCharacterDecoder() : TdxCodePageCharacterDecoder(0) {}

// Formatting info

TdxRtfFormattingInfo::TdxRtfFormattingInfo(uint32_t ACodePage)
    : FCodePage(ACodePage), FDecoder(std::make_unique<TdxCodePageCharacterDecoder>(ACodePage)) {}

void TdxRtfFormattingInfo::SetCodePage(uint32_t AValue) {
  if (AValue == FCodePage) return;
  FCodePage = AValue;
  FDecoder = ChooseDecoder();
}

std::unique_ptr<TdxCodePageCharacterDecoder> TdxRtfFormattingInfo::ChooseDecoder() const {
  return std::make_unique<TdxCodePageCharacterDecoder>(FCodePage);
}

std::unique_ptr<TdxCodePageCharacterDecoder> TdxRtfFormattingInfo::SetDecoder(
    std::unique_ptr<TdxCodePageCharacterDecoder> ADecoder) {
  return std::exchange(FDecoder, std::move(ADecoder));
}

void TdxRtfFormattingInfo::SetUnicodeCharacterByteCount(int32_t AValue) {
  if (AValue < 0) TdxRtfImporter::ThrowInvalidRtfFile();
  FUnicodeCharacterByteCount = AValue;
}

std::unique_ptr<TdxRtfFormattingInfo> TdxRtfFormattingInfo::Clone() const {
  auto result = std::make_unique<TdxRtfFormattingInfo>(FCodePage);
  result->CopyFrom(*this);
  return result;
}

void TdxRtfFormattingInfo::CopyFrom(const TdxRtfFormattingInfo& ASource) {
  FUnicodeCharacterByteCount = ASource.FUnicodeCharacterByteCount;
  SetCodePage(ASource.FCodePage);
  FParentStyleIndex = ASource.FParentStyleIndex;
}

// Fonts and colours

namespace {

// What a font number the table does not define stands for.
TdxRtfFontInfo MakeDefaultFontInfo() {
  TdxRtfFontInfo info;
  info.FID = std::numeric_limits<int32_t>::max();
  info.FName = u"Times New Roman";
  return info;
}

}  // namespace

TdxRtfFontInfoCollection::TdxRtfFontInfoCollection()
    : FDefaultRtfFontInfo{MakeDefaultFontInfo()} {}

const TdxRtfFontInfo& TdxRtfFontInfoCollection::GetRtfFontInfoById(int32_t AId) const {
  const auto it = FIndexById.find(AId);
  return it == FIndexById.end() ? FDefaultRtfFontInfo : FItems[it->second];
}

void TdxRtfFontInfoCollection::Add(TdxRtfFontInfo AInfo) {
  FIndexById.insert_or_assign(AInfo.FID, FItems.size());
  FItems.push_back(std::move(AInfo));
}

TdxAlphaColor TdxRtfColorCollection::GetRtfColorById(int32_t AIndex) const {
  return AIndex < 0 || static_cast<size_t>(AIndex) >= FItems.size() ? TdxAlphaColors::Empty : FItems[AIndex];
}
