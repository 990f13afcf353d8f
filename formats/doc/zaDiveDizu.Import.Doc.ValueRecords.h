#pragma once

// The small fixed-layout records that DOC property operands are built from: colour
// references, shadings, borders, the ico colour table and the DOC character record
// that character modifiers fill before it is merged into model formatting. Each reads
// from bytes at a start index and writes to a byte writer, so reader and writer share
// one definition. All values are little-endian.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class IdxDocumentModelUnitConverter;
class TdxBorderInfo;
class TdxBorderBase;

// Appends little-endian values to a growing byte buffer.
class TdxDocBinaryWriter {
public:
  void WriteByte(uint8_t AValue) { FBytes.push_back(AValue); }
  void WriteUInt16(uint16_t AValue);
  void WriteInt16(int16_t AValue) { WriteUInt16(static_cast<uint16_t>(AValue)); }
  void WriteInt32(int32_t AValue);
  void WriteBytes(std::span<const uint8_t> AValue) { FBytes.insert(FBytes.end(), AValue.begin(), AValue.end()); }
  const std::vector<uint8_t>& Bytes() const { return FBytes; }

private:
  std::vector<uint8_t> FBytes;
};

// Reads little-endian values from bytes it does not own. Reads past the end give
// what is left (zeros for a value), never more.
class TdxDocBinaryReader {
public:
  explicit TdxDocBinaryReader(std::span<const uint8_t> AData) : FData(AData) {}
  size_t Position() const { return FPosition; }
  void SetPosition(size_t AValue) { FPosition = AValue < FData.size() ? AValue : FData.size(); }
  size_t Size() const { return FData.size(); }
  uint16_t ReadUInt16();
  std::span<const uint8_t> ReadBytes(size_t ACount);

private:
  std::span<const uint8_t> FData;
  size_t FPosition = 0;
};

// Little-endian values out of an operand; bytes past its end read as 0.
uint16_t DocReadUInt16(std::span<const uint8_t> AData, size_t AOffset);
int16_t DocReadInt16(std::span<const uint8_t> AData, size_t AOffset);
int32_t DocReadInt32(std::span<const uint8_t> AData, size_t AOffset);
uint8_t DocReadByte(std::span<const uint8_t> AData, size_t AOffset);

class TdxDocConstants {
public:
  static constexpr TdxAlphaColor EmptyColor = 0;
  static constexpr TdxAlphaColor TransparentColor = 0x00FFFFFF;
  // The ico colour index of the format: 0 is the automatic (empty) colour.
  static constexpr std::array<TdxAlphaColor, 17> DefaultMSWordColor{
      0,          0xFF000000, 0xFF0000FF, 0xFF00FFFF, 0xFF00FF00, 0xFFFF00FF, 0xFFFF0000, 0xFFFFFF00, 0xFFFFFFFF,
      0xFF000080, 0xFF008080, 0xFF008000, 0xFF800080, 0xFF800000, 0xFF808000, 0xFF808080, 0xFFC0C0C0};
  // The first ico whose entry equals AColor exactly, or -1.
  static int32_t GetColorIndex(TdxAlphaColor AColor);
  // The table entry of an ico; empty for 17 and above.
  static TdxAlphaColor ColorOfIco(uint32_t AIco) {
    return AIco < DefaultMSWordColor.size() ? DefaultMSWordColor[AIco] : EmptyColor;
  }
};

// The COLORREF: red, green, blue and an automatic flag (0xFF: no colour).
class TdxDocColorReference {
public:
  static constexpr size_t Size = 4;
  static TdxDocColorReference FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex);
  std::array<uint8_t, Size> GetBytes() const;
  TdxAlphaColor GetColor() const { return FColor; }
  void SetColor(TdxAlphaColor AValue) { FColor = AValue; }

  static TdxAlphaColor OpaqueColor(std::span<const uint8_t> AData, size_t AStartIndex);
  static std::array<uint8_t, Size> BytesOf(TdxAlphaColor AColor);

private:
  TdxAlphaColor FColor = TdxDocConstants::EmptyColor;
};

// The per-cell border colour: only all four bytes 0xFF mean no colour.
class TdxDocTableBorderColorReference {
public:
  static TdxDocTableBorderColorReference FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex);
  std::array<uint8_t, TdxDocColorReference::Size> GetBytes() const { return TdxDocColorReference::BytesOf(FColor); }
  TdxAlphaColor GetColor() const { return FColor; }
  void SetColor(TdxAlphaColor AValue) { FColor = AValue; }

private:
  TdxAlphaColor FColor = TdxDocConstants::EmptyColor;
};

// The values both shading forms carry.
class TdxDocShadingValues {
public:
  TdxAlphaColor GetForeColor() const { return FForeColor; }
  void SetForeColor(TdxAlphaColor AValue) { FForeColor = AValue; }
  TdxAlphaColor GetBackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TdxAlphaColor AValue) { FBackgroundColor = AValue; }
  int16_t GetShadingPattern() const { return FShadingPattern; }
  void SetShadingPattern(int16_t AValue) { FShadingPattern = AValue; }
  // The colour a percentage pattern shows: that share of the foreground (automatic: black)
  // over the background (automatic: white). Other patterns show AOtherwise.
  TdxAlphaColor GetShownColor(TdxAlphaColor AOtherwise) const;

protected:
  TdxAlphaColor FForeColor = TdxDocConstants::EmptyColor;
  TdxAlphaColor FBackgroundColor = TdxDocConstants::EmptyColor;
  int16_t FShadingPattern = 0;
};

// The 10-byte SHD: foreground and background colour references and the pattern.
class TdxDocShadingDescriptor : public TdxDocShadingValues {
public:
  static constexpr size_t Size = 10;
  static TdxDocShadingDescriptor FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex = 0);
  void Write(TdxDocBinaryWriter& AWriter) const;
};

// The 2-byte SHD80: foreground ico (bits 0-4), background ico (5-9), pattern (10-15).
class TdxDocShadingDescriptor80 : public TdxDocShadingValues {
public:
  static constexpr size_t Size = 2;
  static TdxDocShadingDescriptor80 FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex = 0);
  void Write(TdxDocBinaryWriter& AWriter) const;
};

// Border width in eighths of a point from model units, and back. A width past what
// one byte holds (637 twips) is written as 255 eighths instead of wrapping.
uint8_t DocBorderWidthFromModelUnits(int32_t AWidth, const IdxDocumentModelUnitConverter& AUnitConverter);
int32_t DocBorderWidthToModelUnits(uint8_t AWidth, const IdxDocumentModelUnitConverter& AUnitConverter);

// The 4-byte BRC80: width, border type, ico, space (bits 0-4 of byte 3).
class TdxBorderDescriptor97 {
public:
  static constexpr size_t BorderDescriptorSize = 4;
  static constexpr uint32_t EmptyBorder = 0xFFFFFFFF;

  static TdxBorderDescriptor97 FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex = 0);
  void Write(TdxDocBinaryWriter& AWriter) const;
  void ConvertFromBorderInfo(const TdxBorderInfo& AInfo, const IdxDocumentModelUnitConverter& AUnitConverter);
  // Nothing when the border is marked not to be used.
  void ApplyProperties(TdxBorderBase& ADestination, const IdxDocumentModelUnitConverter& AUnitConverter) const;
  // The border as a model border record; the not-use state is not consulted.
  TdxBorderInfo ToBorderInfo(const IdxDocumentModelUnitConverter& AUnitConverter) const;

  uint8_t FWidth = 0;
  uint8_t FStyle = 0;
  TdxAlphaColor FBorderColor = TdxDocConstants::EmptyColor;
  int32_t FDistance = 0;
  bool FNotUseBorder = false;
};

// The 8-byte BRC: colour reference, width, border type, space, shadow and frame.
class TdxBorderDescriptor {
public:
  static constexpr size_t Size = 8;
  static constexpr uint32_t EmptyBorder = 0xFFFFFFFF;

  static TdxBorderDescriptor FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex = 0);
  void Write(TdxDocBinaryWriter& AWriter) const;
  void ConvertFromBorderInfo(const TdxBorderInfo& AInfo, const IdxDocumentModelUnitConverter& AUnitConverter);
  void ApplyProperties(TdxBorderBase& ADestination, const IdxDocumentModelUnitConverter& AUnitConverter) const;
  TdxBorderInfo ToBorderInfo(const IdxDocumentModelUnitConverter& AUnitConverter) const;
  TdxAlphaColor GetColor() const { return FColorReference.GetColor(); }
  void SetColor(TdxAlphaColor AValue) { FColorReference.SetColor(AValue); }

  TdxDocColorReference FColorReference;
  bool FFrame = false;
  uint8_t FOffset = 0;
  bool FShadow = false;
  uint8_t FStyle = 0;
  uint8_t FWidth = 0;
};

// Toggle bytes of DOC character properties, until merged with a base value.
namespace TdxDocToggle {
constexpr uint8_t False = 0;
constexpr uint8_t True = 1;
constexpr uint8_t Keep = 0x80;
constexpr uint8_t Invert = 0x81;
}  // namespace TdxDocToggle

// The character properties that DOC modifiers set before they are merged into the
// model; the toggles hold 0, 1, 0x80 (keep the base) or 0x81 (invert it).
class TdxDocCharacterFormattingInfo {
public:
  static constexpr char16_t DefaultFontName[] = u"Times New Roman";

  TdxDocCharacterFormattingInfo() = default;
  static TdxDocCharacterFormattingInfo CreateDefault();

  int32_t GetDoubleFontSize() const { return FDoubleFontSize; }
  // A size of 0 or less raises the argument error naming "DoubleFontSize".
  void SetDoubleFontSize(int32_t AValue);
  // Font names compare ignoring case.
  bool Equals(const TdxDocCharacterFormattingInfo& AOther) const;
  bool ContainsInvertedProperties() const;

  TdxString FFontName;
  uint8_t FFontBold = 0;
  uint8_t FFontItalic = 0;
  uint8_t FStrike = 0;
  uint8_t FDoubleStrike = 0;
  TzaDiveDizuUnderlineType FFontUnderlineType = TzaDiveDizuUnderlineType::None;
  uint8_t FAllCaps = 0;
  bool FUnderlineWordsOnly = false;
  bool FStrikeoutWordsOnly = false;
  TdxCharacterFormattingScript FScript = TdxCharacterFormattingScript::Normal;
  TdxAlphaColor FForeColor = TdxDocConstants::EmptyColor;
  TdxAlphaColor FBackColor = TdxDocConstants::TransparentColor;
  TdxAlphaColor FUnderlineColor = TdxDocConstants::EmptyColor;
  TdxAlphaColor FStrikeoutColor = TdxDocConstants::EmptyColor;
  uint8_t FHidden = 0;
  int32_t FSpacing = 0;
  int32_t FStyleIndex = 10;

private:
  int32_t FDoubleFontSize = 0;
};

class TdxDocCharacterFormattingHelper {
public:
  // ABase with the DOC record's values; toggles resolved against ABase.
  static TdxCharacterFormattingInfo GetMergedCharacterFormattingInfo(const TdxDocCharacterFormattingInfo& ADocInfo,
                                                                     const TdxCharacterFormattingInfo& ABase);
  // 0 false, 1 true, 0x80 the base, 0x81 its inverse, any other byte false.
  static bool ConvertFromDocBoolWrapper(bool ABase, uint8_t AToggle);
  static TzaDiveDizuStrikeoutType CalcStriceoutType(uint8_t AStrike, uint8_t ADoubleStrike,
                                                    TzaDiveDizuStrikeoutType ABase);
};
