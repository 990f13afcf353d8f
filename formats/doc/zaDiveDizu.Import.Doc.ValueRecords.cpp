/*
 * Decodes and encodes the small fixed-layout records of the DOC format (colour references,
 * shadings, borders) and converts them to and from the model's border and character formatting.
 * The record readers go through DocReadByte, which yields zero past the end of the data, so a
 * cut-off record decodes with zeros instead of failing. Each Write puts its fields in the order in
 * which the matching FromByteArray takes them, so a change to one side needs the same change to
 * the other. Border widths pass through one pair of helpers that convert between model units and
 * eighths of a point. Character toggles may be relative to a base, so they become plain values
 * only when merged with a base formatting.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.ValueRecords.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "platform/Platform.Character.h"

#include <algorithm>

// Low byte first, the order DocReadUInt16 expects: 0x1234 goes out as 34 12.
void TdxDocBinaryWriter::WriteUInt16(uint16_t AValue) {
  WriteByte(static_cast<uint8_t>(AValue));
  WriteByte(static_cast<uint8_t>(AValue >> 8));
}

void TdxDocBinaryWriter::WriteInt32(int32_t AValue) {
  // The unsigned copy keeps the shift below free of sign extension; -2 is written as FE FF FF FF.
  const auto value = static_cast<uint32_t>(AValue);
  WriteUInt16(static_cast<uint16_t>(value));
  WriteUInt16(static_cast<uint16_t>(value >> 16));
}

uint16_t TdxDocBinaryReader::ReadUInt16() {
  const uint16_t value = DocReadUInt16(FData, FPosition);
  SetPosition(FPosition + 2);
  return value;
}

// Returns a view into FData, not a copy, so it is valid only as long as the underlying data. A
// request beyond the end is cut to what is left: asking for 10 bytes with 4 remaining gives 4.
// FPosition must not exceed the data size, or the unsigned subtraction would wrap.
std::span<const uint8_t> TdxDocBinaryReader::ReadBytes(size_t ACount) {
  const size_t count = std::min(ACount, FData.size() - FPosition);
  const auto bytes = FData.subspan(FPosition, count);
  FPosition += count;
  return bytes;
}

// The bounds check that the other DocRead functions rest on; an offset past the end gives 0.
uint8_t DocReadByte(std::span<const uint8_t> AData, size_t AOffset) {
  return AOffset < AData.size() ? AData[AOffset] : 0;
}
uint16_t DocReadUInt16(std::span<const uint8_t> AData, size_t AOffset) {
  // Each byte is checked on its own, so a word whose second byte is missing still yields its low
  // byte.
  return static_cast<uint16_t>(DocReadByte(AData, AOffset) | DocReadByte(AData, AOffset + 1) << 8);
}
int16_t DocReadInt16(std::span<const uint8_t> AData, size_t AOffset) {
  return static_cast<int16_t>(DocReadUInt16(AData, AOffset));
}
int32_t DocReadInt32(std::span<const uint8_t> AData, size_t AOffset) {
  // The upper half is widened to unsigned before the shift, because shifting a promoted int with
  // its top bit set would run into the sign bit.
  return static_cast<int32_t>(DocReadUInt16(AData, AOffset) | static_cast<uint32_t>(DocReadUInt16(AData, AOffset + 2))
                                                                  << 16);
}

// Needs an exact match, alpha included, and gives the first position found or -1. Callers must
// handle -1 before packing the index into a record.
int32_t TdxDocConstants::GetColorIndex(TdxAlphaColor AColor) {
  const auto found = std::find(DefaultMSWordColor.begin(), DefaultMSWordColor.end(), AColor);
  return found == DefaultMSWordColor.end() ? -1 : static_cast<int32_t>(found - DefaultMSWordColor.begin());
}

// Colour references.

TdxAlphaColor TdxDocColorReference::OpaqueColor(std::span<const uint8_t> AData, size_t AStartIndex) {
  // The record holds red, green, blue in that order, and the fourth byte is ignored here: 12 34 56
  // becomes 0xFF123456.
  return 0xFF000000u | static_cast<uint32_t>(DocReadByte(AData, AStartIndex)) << 16 |
         static_cast<uint32_t>(DocReadByte(AData, AStartIndex + 1)) << 8 | DocReadByte(AData, AStartIndex + 2);
}

std::array<uint8_t, TdxDocColorReference::Size> TdxDocColorReference::BytesOf(TdxAlphaColor AColor) {
  // Empty and transparent colours share the automatic mark, 0xFF in the fourth byte. FromByteArray
  // tests only that byte, so both read back as the default colour of the reference and their
  // difference is not kept.
  const bool automatic = AColor == TdxDocConstants::EmptyColor || AColor == TdxDocConstants::TransparentColor;
  return {static_cast<uint8_t>(AColor >> 16), static_cast<uint8_t>(AColor >> 8), static_cast<uint8_t>(AColor),
          static_cast<uint8_t>(automatic ? 0xFF : 0)};
}

TdxDocColorReference TdxDocColorReference::FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  TdxDocColorReference result;
  if (DocReadByte(AData, AStartIndex + 3) != 0xFF) result.FColor = OpaqueColor(AData, AStartIndex);
  return result;
}

std::array<uint8_t, TdxDocColorReference::Size> TdxDocColorReference::GetBytes() const { return BytesOf(FColor); }

TdxDocTableBorderColorReference TdxDocTableBorderColorReference::FromByteArray(std::span<const uint8_t> AData,
                                                                               size_t AStartIndex) {
  TdxDocTableBorderColorReference result;
  // Here only four 0xFF bytes mean no colour, whereas TdxDocColorReference looks at the fourth
  // byte alone. The bytes 10 20 30 FF therefore give 0xFF102030 here but the default colour there.
  if (static_cast<uint32_t>(DocReadInt32(AData, AStartIndex)) != 0xFFFFFFFF)
    result.FColor = TdxDocColorReference::OpaqueColor(AData, AStartIndex);
  return result;
}

// Shadings.

TdxAlphaColor TdxDocShadingValues::GetShownColor(TdxAlphaColor AOtherwise) const {
  // Patterns 2 to 13: 5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80 and 90 percent.
  constexpr int32_t Percents[] = {5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};
  constexpr int16_t FirstPercentPattern = 2;
  const int32_t index = FShadingPattern - FirstPercentPattern;
  // Patterns outside 2 to 13 have no percentage, so the caller's own colour is returned for them.
  if (index < 0 || index >= static_cast<int32_t>(std::size(Percents))) return AOtherwise;
  // An empty colour has no channels worth mixing: the foreground then counts as black and the
  // background as white.
  const TdxAlphaColor fore = FForeColor == TdxDocConstants::EmptyColor ? 0xFF000000 : FForeColor;
  const TdxAlphaColor back = FBackgroundColor == TdxDocConstants::EmptyColor ? 0xFFFFFFFF : FBackgroundColor;
  TdxAlphaColor result = 0xFF000000;
  for (const int shift : {0, 8, 16}) {
    const int32_t f = (fore >> shift) & 0xFF, b = (back >> shift) & 0xFF;
    result |= static_cast<TdxAlphaColor>((f * Percents[index] + b * (100 - Percents[index])) / 100) << shift;
  }
  return result;
}

// Ten bytes: foreground at 0, background at 4, pattern at 8.
TdxDocShadingDescriptor TdxDocShadingDescriptor::FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  TdxDocShadingDescriptor result;
  result.FForeColor = TdxDocColorReference::FromByteArray(AData, AStartIndex).GetColor();
  result.FBackgroundColor = TdxDocColorReference::FromByteArray(AData, AStartIndex + 4).GetColor();
  result.FShadingPattern = DocReadInt16(AData, AStartIndex + 8);
  return result;
}

void TdxDocShadingDescriptor::Write(TdxDocBinaryWriter& AWriter) const {
  AWriter.WriteBytes(TdxDocColorReference::BytesOf(FForeColor));
  AWriter.WriteBytes(TdxDocColorReference::BytesOf(FBackgroundColor));
  AWriter.WriteInt16(FShadingPattern);
}

TdxDocShadingDescriptor80 TdxDocShadingDescriptor80::FromByteArray(std::span<const uint8_t> AData,
                                                                   size_t AStartIndex) {
  // One packed word: bits 0 to 4 hold the foreground index, 5 to 9 the background index and 10 to
  // 15 the pattern. 0x2041 splits into foreground 1, background 2 and pattern 8.
  const uint16_t word = DocReadUInt16(AData, AStartIndex);
  TdxDocShadingDescriptor80 result;
  result.FForeColor = TdxDocConstants::ColorOfIco(word & 0x1F);
  result.FBackgroundColor = TdxDocConstants::ColorOfIco((word >> 5) & 0x1F);
  result.FShadingPattern = static_cast<int16_t>(word >> 10);
  return result;
}

void TdxDocShadingDescriptor80::Write(TdxDocBinaryWriter& AWriter) const {
  // A colour that is not in the palette is written as index 0, since -1 would set every bit of the
  // word.
  const auto ico = [](TdxAlphaColor AColor) { return static_cast<uint16_t>(std::max(0, TdxDocConstants::GetColorIndex(AColor))); };
  AWriter.WriteUInt16(static_cast<uint16_t>(ico(FForeColor) | ico(FBackgroundColor) << 5 |
                                            (static_cast<uint16_t>(FShadingPattern) & 0x3F) << 10));
}

// Borders.

uint8_t DocBorderWidthFromModelUnits(int32_t AWidth, const IdxDocumentModelUnitConverter& AUnitConverter) {
  // A point is 20 twips, so an eighth of a point is 2.5 twips: 10 twips give 4. The fraction is
  // dropped and the result clamped to fit one byte, so 1000 twips give 255 rather than wrapping
  // from 400.
  const int32_t eighths = static_cast<int32_t>(AUnitConverter.ModelUnitsToTwips(AWidth) / 2.5);
  return static_cast<uint8_t>(std::clamp(eighths, 0, 255));
}

int32_t DocBorderWidthToModelUnits(uint8_t AWidth, const IdxDocumentModelUnitConverter& AUnitConverter) {
  // Multiplies by 2.5 in integers: 4 gives 10 twips, while 3 gives 7 because the half is dropped.
  return AUnitConverter.TwipsToModelUnits((AWidth * 5) >> 1);
}

TdxBorderDescriptor97 TdxBorderDescriptor97::FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  TdxBorderDescriptor97 result;
  const auto value = static_cast<uint32_t>(DocReadInt32(AData, AStartIndex));
  if (value == EmptyBorder) return result;
  // An all-zero record is flagged so that ApplyProperties leaves the destination border alone. It
  // has to be caught before the decoding below, which would raise its width to 2. A record lying
  // wholly past the end of the data also lands here, as its bytes read as zero.
  if (value == 0) {
    result.FNotUseBorder = true;
    return result;
  }
  // Widths below 2, a quarter of a point, are raised to 2.
  result.FWidth = std::max<uint8_t>(DocReadByte(AData, AStartIndex), 2);
  result.FStyle = DocReadByte(AData, AStartIndex + 1);
  result.FBorderColor = TdxDocConstants::ColorOfIco(DocReadByte(AData, AStartIndex + 2));
  // The low five bits are the distance; the upper three are dropped.
  result.FDistance = DocReadByte(AData, AStartIndex + 3) & 0x1F;
  return result;
}

void TdxBorderDescriptor97::Write(TdxDocBinaryWriter& AWriter) const {
  // With neither style nor width there is no line, and the marker that FromByteArray checks first
  // is written in place of the fields.
  if (FStyle == 0 && FWidth == 0) {
    AWriter.WriteInt32(static_cast<int32_t>(EmptyBorder));
    return;
  }
  const int32_t ico = TdxDocConstants::GetColorIndex(FBorderColor);
  AWriter.WriteByte(FWidth);
  AWriter.WriteByte(FStyle);
  // The palette index must fit one byte, so a colour outside the palette is written as 0xFF.
  AWriter.WriteByte(ico < 0 ? 0xFF : static_cast<uint8_t>(ico));
  AWriter.WriteByte(static_cast<uint8_t>(FDistance));
}

// FDistance is not taken from AInfo and keeps the value it had.
void TdxBorderDescriptor97::ConvertFromBorderInfo(const TdxBorderInfo& AInfo,
                                                  const IdxDocumentModelUnitConverter& AUnitConverter) {
  FBorderColor = AInfo.GetColor();
  FStyle = TdxDocBorderCalculator::MapToDocBorderLineStyle(AInfo.GetStyle());
  FWidth = DocBorderWidthFromModelUnits(AInfo.GetWidth(), AUnitConverter);
}

TdxBorderInfo TdxBorderDescriptor97::ToBorderInfo(const IdxDocumentModelUnitConverter& AUnitConverter) const {
  TdxBorderInfo info;
  info.SetWidth(DocBorderWidthToModelUnits(FWidth, AUnitConverter));
  info.SetStyle(TdxDocBorderCalculator::MapToBorderLineStyle(FStyle));
  info.SetColor(FBorderColor);
  info.SetOffset(FDistance);
  return info;
}

// Sets colour, style and width only; the destination's offset, frame and shadow stay as they were.
void TdxBorderDescriptor97::ApplyProperties(TdxBorderBase& ADestination,
                                            const IdxDocumentModelUnitConverter& AUnitConverter) const {
  if (FNotUseBorder) return;
  ADestination.SetColor(FBorderColor);
  ADestination.SetStyle(TdxDocBorderCalculator::MapToBorderLineStyle(FStyle));
  ADestination.SetWidth(DocBorderWidthToModelUnits(FWidth, AUnitConverter));
}

TdxBorderDescriptor TdxBorderDescriptor::FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  TdxBorderDescriptor result;
  // The colour is taken before the empty checks, so a border whose second half is empty still
  // carries its colour, with width and style left at their defaults.
  result.FColorReference = TdxDocColorReference::FromByteArray(AData, AStartIndex);
  if (static_cast<uint32_t>(DocReadInt32(AData, AStartIndex)) == EmptyBorder ||
      static_cast<uint32_t>(DocReadInt32(AData, AStartIndex + 4)) == EmptyBorder)
    return result;
  result.FWidth = DocReadByte(AData, AStartIndex + 4);
  result.FStyle = DocReadByte(AData, AStartIndex + 5);
  // Bits 0 to 4 are the offset, bit 5 the shadow and bit 6 the frame: 0x65 means offset 5 with
  // both shadow and frame.
  const uint8_t flags = DocReadByte(AData, AStartIndex + 6);
  result.FOffset = flags & 0x1F;
  result.FShadow = (flags & 0x20) != 0;
  result.FFrame = (flags & 0x40) != 0;
  return result;
}

void TdxBorderDescriptor::Write(TdxDocBinaryWriter& AWriter) const {
  AWriter.WriteBytes(FColorReference.GetBytes());
  // No line is written as zeros: LibreOffice takes the space bits of an all-ones
  // border as a 31 pt padding around the paragraph.
  if (FStyle == 0 && FWidth == 0) {
    // Four bytes, just as the branch below writes, so the record stays eight bytes long either
    // way.
    AWriter.WriteInt32(0);
    return;
  }
  AWriter.WriteByte(FWidth);
  AWriter.WriteByte(FStyle);
  // Packs the flags byte in the layout that FromByteArray unpacks; the mask keeps a large offset
  // from spilling into the shadow and frame bits.
  AWriter.WriteByte(static_cast<uint8_t>((FOffset & 0x1F) | FShadow << 5 | FFrame << 6));
  AWriter.WriteByte(0);
}

void TdxBorderDescriptor::ConvertFromBorderInfo(const TdxBorderInfo& AInfo,
                                                const IdxDocumentModelUnitConverter& AUnitConverter) {
  SetColor(AInfo.GetColor());
  FFrame = AInfo.GetFrame();
  // Limits the offset to the five bits available. Without the clamp, the mask in Write would turn
  // 40 into 8 instead of the nearest storable value, 31.
  FOffset = static_cast<uint8_t>(std::clamp(AInfo.GetOffset(), 0, 0x1F));
  FShadow = AInfo.GetShadow();
  FStyle = TdxDocBorderCalculator::MapToDocBorderLineStyle(AInfo.GetStyle());
  FWidth = DocBorderWidthFromModelUnits(AInfo.GetWidth(), AUnitConverter);
}

TdxBorderInfo TdxBorderDescriptor::ToBorderInfo(const IdxDocumentModelUnitConverter& AUnitConverter) const {
  TdxBorderInfo info;
  info.SetWidth(DocBorderWidthToModelUnits(FWidth, AUnitConverter));
  info.SetStyle(TdxDocBorderCalculator::MapToBorderLineStyle(FStyle));
  info.SetColor(GetColor());
  info.SetOffset(FOffset);
  return info;
}

// Overwrites all six properties of the destination, with no flag to skip it as in
// TdxBorderDescriptor97.
void TdxBorderDescriptor::ApplyProperties(TdxBorderBase& ADestination,
                                          const IdxDocumentModelUnitConverter& AUnitConverter) const {
  ADestination.SetColor(GetColor());
  ADestination.SetFrame(FFrame);
  ADestination.SetOffset(FOffset);
  ADestination.SetShadow(FShadow);
  ADestination.SetStyle(TdxDocBorderCalculator::MapToBorderLineStyle(FStyle));
  ADestination.SetWidth(DocBorderWidthToModelUnits(FWidth, AUnitConverter));
}

// The DOC character record.

TdxDocCharacterFormattingInfo TdxDocCharacterFormattingInfo::CreateDefault() {
  TdxDocCharacterFormattingInfo result;
  result.FFontName = DefaultFontName;
  // The size is held doubled, so 24 stands for 12 points.
  result.FDoubleFontSize = 24;
  return result;
}

void TdxDocCharacterFormattingInfo::SetDoubleFontSize(int32_t AValue) {
  // Zero and negative sizes are rejected before the field is touched, so the old size survives a
  // failed call.
  if (AValue <= 0) TzaDiveDizuExceptions::ThrowArgumentException(u"DoubleFontSize", AValue);
  FDoubleFontSize = AValue;
}

bool TdxDocCharacterFormattingInfo::Equals(const TdxDocCharacterFormattingInfo& AOther) const {
  // The lambda takes its argument by reference because std::tie holds references to the fields; a
  // by-value parameter would leave them dangling. A field added to the record must be added to
  // this list too, or records differing only in it will compare equal. The font name is compared
  // separately through InvariantSameText.
  const auto values = [](const TdxDocCharacterFormattingInfo& A) {
    return std::tie(A.FDoubleFontSize, A.FFontBold, A.FFontItalic, A.FStrike, A.FDoubleStrike, A.FFontUnderlineType,
                    A.FAllCaps, A.FUnderlineWordsOnly, A.FStrikeoutWordsOnly, A.FScript, A.FForeColor, A.FBackColor,
                    A.FUnderlineColor, A.FStrikeoutColor, A.FHidden, A.FSpacing, A.FStyleIndex);
  };
  return values(*this) == values(AOther) && InvariantSameText(FFontName, AOther.FFontName);
}

// True when at least one of the six toggles is Invert, meaning that its result is the opposite of
// whatever the base has. Keep does not count, though it depends on the base as well.
bool TdxDocCharacterFormattingInfo::ContainsInvertedProperties() const {
  return std::ranges::any_of(std::array{FAllCaps, FFontBold, FFontItalic, FHidden, FStrike, FDoubleStrike},
                             [](uint8_t AToggle) { return AToggle == TdxDocToggle::Invert; });
}

bool TdxDocCharacterFormattingHelper::ConvertFromDocBoolWrapper(bool ABase, uint8_t AToggle) {
  switch (AToggle) {
    case TdxDocToggle::True: return true;
    case TdxDocToggle::Keep: return ABase;
    case TdxDocToggle::Invert: return !ABase;
    // Any other byte, unknown values included, switches the property off.
    default: return false;
  }
}

// Folds two independent toggles into the model's single strikeout type, so the order of the tests
// is the priority. An explicit True wins, double before single; then a Keep on either toggle
// returns the base, even if the other one is Invert.
TzaDiveDizuStrikeoutType TdxDocCharacterFormattingHelper::CalcStriceoutType(uint8_t AStrike, uint8_t ADoubleStrike,
                                                                            TzaDiveDizuStrikeoutType ABase) {
  using S = TzaDiveDizuStrikeoutType;
  if (ADoubleStrike == TdxDocToggle::True) return S::Double;
  if (AStrike == TdxDocToggle::True) return S::Single;
  if (AStrike == TdxDocToggle::Keep || ADoubleStrike == TdxDocToggle::Keep) return ABase;
  // Invert adds a strikeout only where the base has none. Over a base of Single or Double it falls
  // through to None, so inverting the double toggle over Single removes the line instead of
  // doubling it.
  if (ADoubleStrike == TdxDocToggle::Invert && ABase == S::None) return S::Double;
  if (AStrike == TdxDocToggle::Invert && ABase == S::None) return S::Single;
  return S::None;
}

TdxCharacterFormattingInfo TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(
    const TdxDocCharacterFormattingInfo& ADocInfo, const TdxCharacterFormattingInfo& ABase) {
  TdxCharacterFormattingInfo result;
  // Starting from a copy of the base keeps its value for any property not set below. The toggles
  // are then resolved against ABase, while the remaining values simply replace those of the base.
  result.CopyFrom(ABase);
  result.SetAllCaps(ConvertFromDocBoolWrapper(ABase.GetAllCaps(), ADocInfo.FAllCaps));
  result.SetFontBold(ConvertFromDocBoolWrapper(ABase.GetFontBold(), ADocInfo.FFontBold));
  result.SetFontItalic(ConvertFromDocBoolWrapper(ABase.GetFontItalic(), ADocInfo.FFontItalic));
  result.SetHidden(ConvertFromDocBoolWrapper(ABase.GetHidden(), ADocInfo.FHidden));
  result.SetFontName(ADocInfo.FFontName);
  result.SetDoubleFontSize(ADocInfo.GetDoubleFontSize());
  result.SetFontStrikeoutType(CalcStriceoutType(ADocInfo.FStrike, ADocInfo.FDoubleStrike, ABase.GetFontStrikeoutType()));
  result.SetFontUnderlineType(ADocInfo.FFontUnderlineType);
  result.SetBackColor(ADocInfo.FBackColor);
  result.SetForeColor(ADocInfo.FForeColor);
  result.SetUnderlineColor(ADocInfo.FUnderlineColor);
  result.SetStrikeoutColor(ADocInfo.FStrikeoutColor);
  result.SetScript(ADocInfo.FScript);
  result.SetStrikeoutWordsOnly(ADocInfo.FStrikeoutWordsOnly);
  result.SetUnderlineWordsOnly(ADocInfo.FUnderlineWordsOnly);
  result.SetSpacing(ADocInfo.FSpacing);
  return result;
}
