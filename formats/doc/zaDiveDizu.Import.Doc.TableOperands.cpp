/*
 * Converts the operands of table properties between their byte form and structs, and applies some
 * of them to the model's borders, margins and table properties. Operands for a run of cells share
 * TdxDocCellRange: its two bytes come first and the payload starts at byte 2. Each Write emits
 * fields in the order FromByteArray expects them, so the two have to change together. The
 * ApplyProperties methods work on the one object they are given and do not look at the cell range,
 * so choosing the cells is up to the caller.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.TableOperands.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <algorithm>
#include <string_view>

namespace {

// The table looks of the format, by look index.
constexpr std::u16string_view KnownStyles[] = {
    u"Normal Table",      u"Table Simple 1",     u"Table Simple 2",     u"Table Simple 3",     u"Table Classic 1",
    u"Table Classic 2",   u"Table Classic 3",    u"Table Classic 4",    u"Table Colorful 1",   u"Table Colorful 2",
    u"Table Colorful 3",  u"Table Columns 1",    u"Table Columns 2",    u"Table Columns 3",    u"Table Columns 4",
    u"Table Columns 5",   u"Table Grid 1",       u"Table Grid 2",       u"Table Grid 3",       u"Table Grid 4",
    u"Table Grid 5",      u"Table Grid 6",       u"Table Grid 7",       u"Table Grid 8",       u"Table List 1",
    u"Table List 2",      u"Table List 3",       u"Table List 4",       u"Table List 5",       u"Table List 6",
    u"Table List 7",      u"Table List 8",       u"Table 3D effects 1", u"Table 3D effects 2", u"Table 3D effects 3",
    u"Table Contemporary", u"Table Elegant",     u"Table Professional", u"Table Subtle 1",     u"Table Subtle 2"};

// Keeps the low six bits and drops the top two, so 0xC1 is treated as 0x01.
TdxDocTableCellBorders SidesOf(uint8_t AByte) { return TdxDocTableCellBorders::FromBits(AByte & 0x3F); }

// The four sides in the order the operands apply them.
constexpr std::pair<TdxDocTableCellBorder, TdxTableBorderSide> AppliedSides[] = {
    {TdxDocTableCellBorder::Bottom, TdxTableBorderSide::Bottom},
    {TdxDocTableCellBorder::Left, TdxTableBorderSide::Left},
    {TdxDocTableCellBorder::Right, TdxTableBorderSide::Right},
    {TdxDocTableCellBorder::Top, TdxTableBorderSide::Top}};

}  // namespace

// The range is held with an inclusive end: bytes 2 and 5 mean cells 2 to 4. Equal bytes give an
// empty range whose end is one below its start, such as 3 and 2, or 0 and -1, so loops have to
// test start <= end.
TdxDocCellRange TdxDocCellRange::FromByteArray(std::span<const uint8_t> AData) {
  // The limit is the first cell after the range.
  return {DocReadByte(AData, 0), DocReadByte(AData, 1) - 1};
}

void TdxDocCellRange::Write(TdxDocBinaryWriter& AWriter) const {
  AWriter.WriteByte(static_cast<uint8_t>(FStartIndex));
  // Turns the inclusive end back into the limit; an end of -1 is written as 0.
  AWriter.WriteByte(static_cast<uint8_t>(FEndIndex + 1));
}

TdxTableCellWidthOperand TdxTableCellWidthOperand::FromByteArray(std::span<const uint8_t> AData) {
  TdxTableCellWidthOperand result;
  // Assigns just the base-class part of the result; the operand's own fields are filled
  // separately. The other range operands use the same pattern.
  static_cast<TdxDocCellRange&>(result) = TdxDocCellRange::FromByteArray(AData);
  result.FWidthUnit = TdxWidthUnitOperand::NonNegativeFromByteArray(AData, 2);
  return result;
}

void TdxTableCellWidthOperand::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocCellRange::Write(AWriter);
  AWriter.WriteBytes(FWidthUnit.GetBytes());
}

TdxColumnWidthOperand TdxColumnWidthOperand::FromByteArray(std::span<const uint8_t> AData) {
  TdxColumnWidthOperand result;
  static_cast<TdxDocCellRange&>(result) = TdxDocCellRange::FromByteArray(AData);
  // Signed and little-endian: the bytes 01 03 D0 02 mean cells 1 to 2 with a width of 0x02D0, or
  // 720 twips, half an inch.
  result.FWidthInTwips = DocReadInt16(AData, 2);
  return result;
}

void TdxColumnWidthOperand::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocCellRange::Write(AWriter);
  AWriter.WriteInt16(FWidthInTwips);
}

// The second byte is a count and not a limit, so nothing is subtracted: 2 and 3 mean start 2,
// count 3. That is why this operand does not go through TdxDocCellRange.
TdxInsertOperand TdxInsertOperand::FromByteArray(std::span<const uint8_t> AData) {
  return {DocReadByte(AData, 0), DocReadByte(AData, 1), DocReadInt16(AData, 2)};
}

void TdxInsertOperand::Write(TdxDocBinaryWriter& AWriter) const {
  AWriter.WriteByte(FStartIndex);
  AWriter.WriteByte(FCount);
  AWriter.WriteInt16(FWidthInTwips);
}

TdxTableBordersOverrideOperand TdxTableBordersOverrideOperand::FromByteArray(std::span<const uint8_t> AData) {
  TdxTableBordersOverrideOperand result;
  static_cast<TdxDocCellRange&>(result) = TdxDocCellRange::FromByteArray(AData);
  result.FCellBorders = SidesOf(DocReadByte(AData, 2));
  // The border follows the two range bytes and the side mask, hence offset 3.
  result.FBorder = TdxBorderDescriptor::FromByteArray(AData, 3);
  return result;
}

void TdxTableBordersOverrideOperand::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocCellRange::Write(AWriter);
  AWriter.WriteByte(static_cast<uint8_t>(FCellBorders.ToBits()));
  FBorder.Write(AWriter);
}

// Sides whose flag is clear keep the border they had. Flags other than the four in AppliedSides
// survive reading and writing but have no effect here. Each border gets its own update bracket,
// closed before the next side is touched.
void TdxTableBordersOverrideOperand::ApplyProperties(TdxTableCellBorders& ACellBorders,
                                                     const IdxDocumentModelUnitConverter& AUnitConverter) const {
  for (const auto& [side, modelSide] : AppliedSides) {
    if (!FCellBorders.Contains(side)) continue;
    TdxBorderBase& border = ACellBorders.Border(modelSide);
    border.BeginUpdate();
    FBorder.ApplyProperties(border, AUnitConverter);
    border.EndUpdate();
  }
}

TdxCellSpacingOperand TdxCellSpacingOperand::FromByteArray(std::span<const uint8_t> AData) {
  TdxCellSpacingOperand result;
  static_cast<TdxDocCellRange&>(result) = TdxDocCellRange::FromByteArray(AData);
  result.FCellBorders = SidesOf(DocReadByte(AData, 2));
  result.FWidthUnit = TdxWidthUnitOperand::NonNegativeFromByteArray(AData, 3);
  return result;
}

void TdxCellSpacingOperand::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocCellRange::Write(AWriter);
  AWriter.WriteByte(static_cast<uint8_t>(FCellBorders.ToBits()));
  AWriter.WriteBytes(FWidthUnit.GetBytes());
}

void TdxCellSpacingOperand::ApplyProperties(TdxCellMargins& AMargins,
                                            const IdxDocumentModelUnitConverter& AUnitConverter) {
  // Widths in ModelUnits arrive in twips and are converted; values of other types are passed on as
  // they are. The result replaces the stored FValue, which is why this method is not const, and
  // from here on the operand holds model units.
  if (FWidthUnit.FType == TdxWidthUnitType::ModelUnits)
    FWidthUnit.FValue = AUnitConverter.TwipsToModelUnits(FWidthUnit.FValue);
  const std::pair<TdxDocTableCellBorder, TdxMarginUnitBase*> margins[] = {
      {TdxDocTableCellBorder::Bottom, &AMargins.Bottom()},
      {TdxDocTableCellBorder::Left, &AMargins.Left()},
      {TdxDocTableCellBorder::Right, &AMargins.Right()},
      {TdxDocTableCellBorder::Top, &AMargins.Top()}};
  // Type and value are set inside one bracket, so that they count as a single update of the
  // margin.
  for (const auto& [side, margin] : margins) {
    if (!FCellBorders.Contains(side)) continue;
    margin->BeginUpdate();
    margin->SetType(FWidthUnit.FType);
    margin->SetValue(FWidthUnit.FValue);
    margin->EndUpdate();
  }
}

TdxCellRangeVerticalAlignmentOperand TdxCellRangeVerticalAlignmentOperand::FromByteArray(
    std::span<const uint8_t> AData) {
  TdxCellRangeVerticalAlignmentOperand result;
  static_cast<TdxDocCellRange&>(result) = TdxDocCellRange::FromByteArray(AData);
  result.FVerticalAlignment = TdxAlignmentCalculator::CalcVerticalAlignment(DocReadByte(AData, 2));
  // The byte is a format code, translated by the calculator here and translated back in Write; the
  // field holds the model's own alignment value.
  return result;
}

void TdxCellRangeVerticalAlignmentOperand::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocCellRange::Write(AWriter);
  AWriter.WriteByte(static_cast<uint8_t>(TdxAlignmentCalculator::CalcVerticalAlignmentTypeCode(FVerticalAlignment)));
}

TdxCellHideMarkOperand TdxCellHideMarkOperand::FromByteArray(std::span<const uint8_t> AData) {
  TdxCellHideMarkOperand result;
  static_cast<TdxDocCellRange&>(result) = TdxDocCellRange::FromByteArray(AData);
  // Just the value 1 sets the mark; 2 or 0xFF reads as false and would be written back as 0.
  result.FHideCellMark = DocReadByte(AData, 2) == 1;
  return result;
}

void TdxCellHideMarkOperand::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocCellRange::Write(AWriter);
  AWriter.WriteByte(FHideCellMark ? 1 : 0);
}

// Applies every stored border with no side mask. FBorders has no names for its entries, so entry i
// belongs to sides[i]: 0 is the top and 5 the inside vertical. The array must not hold more than
// six entries, and the order differs from AppliedSides, so the two lists cannot be swapped.
template <class TBorder, size_t ABorderSize>
void TdxTableBordersOperandT<TBorder, ABorderSize>::ApplyProperties(
    TdxTableBorders& ABorders, const IdxDocumentModelUnitConverter& AUnitConverter) const {
  constexpr TdxTableBorderSide sides[] = {TdxTableBorderSide::Top,    TdxTableBorderSide::Left,
                                          TdxTableBorderSide::Bottom, TdxTableBorderSide::Right,
                                          TdxTableBorderSide::InsideHorizontal, TdxTableBorderSide::InsideVertical};
  for (size_t i = 0; i < FBorders.size(); ++i) FBorders[i].ApplyProperties(ABorders.Border(sides[i]), AUnitConverter);
}

// The template body is defined in this source file, so other files can link just the
// instantiations listed here; a further border type needs its own line.
template class TdxTableBordersOperandT<TdxBorderDescriptor97, TdxBorderDescriptor97::BorderDescriptorSize>;
template class TdxTableBordersOperandT<TdxBorderDescriptor, TdxBorderDescriptor::Size>;

// One 16-bit word packs the cell's flags from the low bit up: horizontal merge 2 bits, text
// direction 3, vertical merge 2, vertical alignment 2, width type 3, then fit text, no wrap and
// hide mark. Bit 15 is ignored. For 0x26E0 the vertical merge code is 3, the alignment code 1, the
// width type code 3, and no wrap is set.
TdxTableCellDescriptor TdxTableCellDescriptor::FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  const uint16_t flags = DocReadUInt16(AData, AStartIndex);
  TdxTableCellDescriptor result;
  result.FHorizontalMerging = TdxMergingStateCalculator::CalcHorizontalMergingState(flags & 0x3);
  result.FTextDirection = TdxTextDirectionCalculator::CalcTextDirection((flags >> 2) & 0x7);
  result.FVerticalMerging = TdxMergingStateCalculator::CalcVerticalMergingState((flags >> 5) & 0x3);
  result.FVerticalAlignment = TdxAlignmentCalculator::CalcVerticalAlignment((flags >> 7) & 0x3);
  result.FType = TdxWidthUnitCalculator::CalcWidthUnitType((flags >> 9) & 0x7);
  result.FFitText = (flags & 0x1000) != 0;
  result.FNoWrap = (flags & 0x2000) != 0;
  result.FHideCellMark = (flags & 0x4000) != 0;
  // Offsets are relative to AStartIndex, as several descriptors lie in one array. After the flags
  // come the width and four borders of 4 bytes in the order top, left, bottom, right, 20 bytes in
  // all.
  result.FPreferredWidth = DocReadInt16(AData, AStartIndex + 2);
  result.FTopBorder = TdxBorderDescriptor97::FromByteArray(AData, AStartIndex + 4);
  result.FLeftBorder = TdxBorderDescriptor97::FromByteArray(AData, AStartIndex + 8);
  result.FBottomBorder = TdxBorderDescriptor97::FromByteArray(AData, AStartIndex + 12);
  result.FRightBorder = TdxBorderDescriptor97::FromByteArray(AData, AStartIndex + 16);
  return result;
}

void TdxTableCellDescriptor::Write(TdxDocBinaryWriter& AWriter) const {
  // The writer gives each cell its own width, so a cell never merges horizontally here.
  const int32_t flags = TdxMergingStateCalculator::CalcVerticalMergingTypeCode(FVerticalMerging) << 5 |
                        TdxAlignmentCalculator::CalcVerticalAlignmentTypeCode(FVerticalAlignment) << 7 |
                        TdxWidthUnitCalculator::CalcWidthUnitTypeCode(FType) << 9 | (FFitText ? 0x1000 : 0) |
                        (FNoWrap ? 0x2000 : 0) | (FHideCellMark ? 0x4000 : 0);
  // Bits 0 to 4 are left at zero. With the width and four empty borders the record takes 2 + 2 +
  // 16 = 20 bytes, the layout that FromByteArray reads.
  AWriter.WriteUInt16(static_cast<uint16_t>(flags));
  AWriter.WriteInt16(FPreferredWidth);
  // Zero is "not given"; all ones would read back as an explicit no-border on every side.
  for (int side = 0; side < 4; ++side) AWriter.WriteInt32(0);
}

// The column count is written as stored and not taken from the vectors. FPositions has to hold one
// entry more than the count, or a reader would look for the cells at the wrong offset.
void TdxTableDefinitionOperand::Write(TdxDocBinaryWriter& AWriter) const {
  AWriter.WriteByte(FColumnsCount);
  for (const int16_t position : FPositions) AWriter.WriteInt16(position);
  for (const TdxTableCellDescriptor& cell : FCells) cell.Write(AWriter);
}

TdxTableDefinitionOperand TdxTableDefinitionOperand::FromByteArray(std::span<const uint8_t> AData) {
  TdxTableDefinitionOperand result;
  result.FColumnsCount = DocReadByte(AData, 0);
  result.FPositions.reserve(result.FColumnsCount + 1u);
  // Positions are column edges, one more than there are columns, hence the inclusive bound.
  for (size_t i = 0; i <= result.FColumnsCount; ++i) result.FPositions.push_back(DocReadInt16(AData, 1 + 2 * i));
  // Cells start after the count byte and the edges, at 1 + 2 * (n + 1) = 2n + 3: three columns put
  // edges at 1, 3, 5 and 7 and the first cell at 9. A trailing piece shorter than a descriptor is
  // ignored, so FCells may hold fewer entries than FColumnsCount, and code that indexes it by
  // column has to check its size.
  for (size_t at = 2 * size_t{result.FColumnsCount} + 3; at + TdxTableCellDescriptor::Size <= AData.size();
       at += TdxTableCellDescriptor::Size)
    result.FCells.push_back(TdxTableCellDescriptor::FromByteArray(AData, at));
  return result;
}

TLP TLP::FromByteArray(std::span<const uint8_t> AData) {
  TLP result;
  result.FItl = DocReadInt16(AData, 0);
  result.FGrfatl = DocReadInt16(AData, 2);
  return result;
}

void TLP::Write(TdxDocBinaryWriter& AWriter) const {
  AWriter.WriteInt16(FItl);
  AWriter.WriteInt16(FGrfatl);
}

// FItl is signed, so it is checked against zero before the cast. The table has 40 names: 16 gives
// "Table Grid 1", while -1 or 40 gives an empty view.
std::u16string_view TLP::GetTableStyleName() const {
  return FItl >= 0 && static_cast<size_t>(FItl) < std::size(KnownStyles) ? KnownStyles[FItl] : std::u16string_view{};
}

// Finds the model's style by name and returns null without a collection or a known name. The cast
// is unchecked and relies on the collection holding table styles.
TdxTableStyle* TLP::GetTableStyle(const TdxTableStyleCollection* AStyles) const {
  const auto name = GetTableStyleName();
  if (!AStyles || name.empty()) return nullptr;
  return static_cast<TdxTableStyle*>(AStyles->GetStyleByName(TdxString(name)));
}

// Without a matching style the properties stay untouched. Of the option bits just bit 0 is looked
// at: it copies the style's borders, and with it clear nothing is copied.
void TLP::ApplyProperties(TdxTableProperties& ATableProperties, const TdxTableStyleCollection* AStyles) const {
  TdxTableStyle* style = GetTableStyle(AStyles);
  if (!style) return;
  ATableProperties.BeginInit();
  if ((FGrfatl & 1) != 0) ATableProperties.Borders().CopyFrom(style->TableProperties().Borders());
  ATableProperties.EndInit();
}
