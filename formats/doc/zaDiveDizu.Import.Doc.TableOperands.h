#pragma once

// The structured operands of table modifiers. Cell ranges are a first index and a
// limit (the first cell after the range) in the file; the operands keep an inclusive
// last index and write the limit back.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TdxTableStyleCollection;
class TdxTableStyle;

// A first index and an inclusive last index from the first two operand bytes; a
// limit of 0 gives the empty range ending at -1.
struct TdxDocCellRange {
  int32_t FStartIndex = 0;
  int32_t FEndIndex = 0;
  static TdxDocCellRange FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
};

class TdxTableCellWidthOperand : public TdxDocCellRange {
public:
  static constexpr size_t Size = 5;
  static TdxTableCellWidthOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  TdxWidthUnitOperand FWidthUnit;
};

class TdxColumnWidthOperand : public TdxDocCellRange {
public:
  static TdxColumnWidthOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  int16_t FWidthInTwips = 0;
};

class TdxInsertOperand {
public:
  static TdxInsertOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  uint8_t FStartIndex = 0;
  uint8_t FCount = 0;
  int16_t FWidthInTwips = 0;
};

// Bit n of the side byte: Top 0, Left 1, Bottom 2, Right 3, the two diagonals 4 and 5.
enum class TdxDocTableCellBorder : uint8_t {
  Top = 0, Left = 1, Bottom = 2, Right = 3, TopLeftToBottomRight = 4, TopRightToBottomLeft = 5
};
using TdxDocTableCellBorders = TdxEnumSet<TdxDocTableCellBorder, 6>;

class TdxTableBordersOverrideOperand : public TdxDocCellRange {
public:
  static constexpr size_t Size = 11;
  static TdxTableBordersOverrideOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  // Bottom, left, right and top, each when its side is in the set.
  void ApplyProperties(TdxTableCellBorders& ACellBorders, const IdxDocumentModelUnitConverter& AUnitConverter) const;
  TdxDocTableCellBorders FCellBorders;
  TdxBorderDescriptor FBorder;
};

class TdxCellSpacingOperand : public TdxDocCellRange {
public:
  static constexpr size_t Size = 6;
  static TdxCellSpacingOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  // A ModelUnits width is converted from twips (in the operand itself) first.
  void ApplyProperties(TdxCellMargins& AMargins, const IdxDocumentModelUnitConverter& AUnitConverter);
  TdxDocTableCellBorders FCellBorders;
  TdxWidthUnitOperand FWidthUnit;
};

class TdxCellRangeVerticalAlignmentOperand : public TdxDocCellRange {
public:
  static TdxCellRangeVerticalAlignmentOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  TdxVerticalAlignment FVerticalAlignment = TdxVerticalAlignment::Top;
};

class TdxCellHideMarkOperand : public TdxDocCellRange {
public:
  static TdxCellHideMarkOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  bool FHideCellMark = false;
};

// Six borders in the order top, left, bottom, right, inside horizontal, inside vertical.
template <class TBorder, size_t ABorderSize>
class TdxTableBordersOperandT {
public:
  static constexpr size_t Size = 6 * ABorderSize;
  static TdxTableBordersOperandT FromByteArray(std::span<const uint8_t> AData) {
    TdxTableBordersOperandT result;
    for (size_t i = 0; i < result.FBorders.size(); ++i) result.FBorders[i] = TBorder::FromByteArray(AData, i * ABorderSize);
    return result;
  }
  void Write(TdxDocBinaryWriter& AWriter) const {
    for (const auto& border : FBorders) border.Write(AWriter);
  }
  void ApplyProperties(TdxTableBorders& ABorders, const IdxDocumentModelUnitConverter& AUnitConverter) const;
  std::array<TBorder, 6> FBorders{};
};
using TdxTableBordersOperand80 = TdxTableBordersOperandT<TdxBorderDescriptor97, TdxBorderDescriptor97::BorderDescriptorSize>;
using TdxTableBordersOperand = TdxTableBordersOperandT<TdxBorderDescriptor, TdxBorderDescriptor::Size>;

// The TC80: merge states, direction, alignment, width and four 4-byte borders.
class TdxTableCellDescriptor {
public:
  static constexpr size_t Size = 20;
  static TdxTableCellDescriptor FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex);
  // The flags and preferred width, no horizontal merge; the four borders as "not
  // given": the cell border modifiers after the definition set them.
  void Write(TdxDocBinaryWriter& AWriter) const;

  TdxMergingState FHorizontalMerging = TdxMergingState::None;
  TdxTextDirection FTextDirection = TdxTextDirection::LeftToRightTopToBottom;
  TdxMergingState FVerticalMerging = TdxMergingState::None;
  TdxVerticalAlignment FVerticalAlignment = TdxVerticalAlignment::Top;
  TdxWidthUnitType FType = TdxWidthUnitType::Nil;
  bool FFitText = false;
  bool FNoWrap = false;
  bool FHideCellMark = false;
  int16_t FPreferredWidth = 0;
  TdxBorderDescriptor97 FTopBorder;
  TdxBorderDescriptor97 FLeftBorder;
  TdxBorderDescriptor97 FBottomBorder;
  TdxBorderDescriptor97 FRightBorder;
};

// The table definition: the cell count, count + 1 boundary positions and as many
// whole cell descriptors as the operand holds.
class TdxTableDefinitionOperand {
public:
  static TdxTableDefinitionOperand FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;

  uint8_t FColumnsCount = 0;
  std::vector<int16_t> FPositions;
  std::vector<TdxTableCellDescriptor> FCells;
};

// The table autoformat look: a look index (itl) and flags; -1 when unset.
class TLP {
public:
  static constexpr size_t Size = 4;
  static TLP FromByteArray(std::span<const uint8_t> AData);
  void Write(TdxDocBinaryWriter& AWriter) const;
  // The look index's name, empty outside 0-39.
  std::u16string_view GetTableStyleName() const;
  // The style of that name, or none.
  TdxTableStyle* GetTableStyle(const TdxTableStyleCollection* AStyles) const;
  // Bit 0 of the flags takes the style's table borders.
  void ApplyProperties(TdxTableProperties& ATableProperties, const TdxTableStyleCollection* AStyles) const;

  int16_t FItl = -1;
  int16_t FGrfatl = 0;
};
