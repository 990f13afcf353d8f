/*
 * Carries table and row formatting between the operand bytes of doc modifiers and the properties
 * held by an import container. On the way in, Read decodes an operand into the command's own
 * fields, and Execute then applies those fields to the container's table or row info, converting
 * some lengths from twips to model units. On the way out, Write builds the operand in a temporary
 * writer and passes the finished bytes to WriteSingleModifier. Commands that append to row lists
 * rely on being executed in file order. The registration table at the end gathers the command
 * types for DocTableCommands.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Table.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <algorithm>
#include <cstdlib>

template <class TOperand, uint16_t AOpcode>
void TdxDocTableBordersCommand<TOperand, AOpcode>::Write(TdxDocBinaryWriter& AWriter) const {
  // The test is settled for each instantiation and the discarded branch is not instantiated, so
  // the 80 operand type needs no Write method of its own.
  if constexpr (std::is_same_v<TOperand, TdxTableBordersOperand80>) {
    throw TdxNotImplementedException();
  } else {
    TdxDocBinaryWriter operand;
    FOperand.Write(operand);
    this->WriteSingleModifier(AWriter, operand.Bytes());
  }
}

// The body of Write lives here and not in the header, so it links only for the operand and opcode
// pairs instantiated on these lines. A further pair needs its own line.
template class TdxDocTableBordersCommand<TdxTableBordersOperand80, 0xD605>;
template class TdxDocTableBordersCommand<TdxTableBordersOperand, 0xD613>;

TdxWidthUnit& DocTablePreferredWidth(TdxDocPropertyContainer& AContainer) {
  return AContainer.TableInfo().FTableProperties->PreferredWidth();
}
TdxWidthUnit& DocTableIndent(TdxDocPropertyContainer& AContainer) {
  return AContainer.TableInfo().FTableProperties->TableIndent();
}
TdxWidthUnit& DocRowWidthBefore(TdxDocPropertyContainer& AContainer) {
  auto& row = AContainer.TableRowInfo();
  // Handing out the unit already marks the width as assigned, before the caller stores anything in
  // it. Use this accessor only for writing, because a mere look at the value would raise the flag
  // too.
  row.FWidthBeforeAssign = true;
  return row.FTableRowProperties->WidthBefore();
}
TdxWidthUnit& DocRowWidthAfter(TdxDocPropertyContainer& AContainer) {
  return AContainer.TableRowInfo().FTableRowProperties->WidthAfter();
}

void TdxDocCommandTableAutoFit::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.TableInfo().FTableProperties->InnerSetTableLayout(FValue ? TzaDiveDizuTableLayoutType::Autofit
                                                                      : TzaDiveDizuTableLayoutType::Fixed);
}

void TdxDocCommandTableAlignment::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  using A = TzaDiveDizuTableRowAlignment;
  // Codes other than 1 and 2, negative ones included, fall back to left and are not rejected.
  AContainer.TableInfo().FTableProperties->SetTableAlignment(FValue == 1 ? A::Center : FValue == 2 ? A::Right : A::Left);
}

void TdxDocCommandTableAlignment::SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) {
  using A = TzaDiveDizuTableRowAlignment;
  // Reverses the mapping in Execute. An alignment other than center or right is stored as 0 and so
  // reads back as left.
  FValue = AValue == A::Center ? 1 : AValue == A::Right ? 2 : 0;
}

void TdxDocCommandCellSpacingPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  FCellSpacing.Write(operand);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandCellSpacing::ApplyCellSpacingOperand(TdxDocPropertyContainer& AContainer) {
  auto& spacing = AContainer.TableInfo().FTableProperties->CellSpacing();
  // Type and value are copied as read, without the unit converter that the default margins below
  // receive.
  spacing.SetType(FCellSpacing.FWidthUnit.FType);
  spacing.SetValue(FCellSpacing.FWidthUnit.FValue);
}

void TdxDocCommandCellMarginDefault::ApplyCellSpacingOperand(TdxDocPropertyContainer& AContainer) {
  FCellSpacing.ApplyProperties(AContainer.TableInfo().FTableProperties->CellMargins(), AContainer.UnitConverter());
}

void TdxDocCommandTableBackgroundColor::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.TableInfo().FTableProperties->SetBackgroundColor(
      FShadingDescriptor.GetShownColor(FShadingDescriptor.GetBackgroundColor()));
}

void TdxDocCommandTableOverlap::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  // The flag is inverted: a true operand switches table overlap off, a false one switches it on.
  AContainer.TableInfo().FTableProperties->SetIsTableOverlap(!FValue);
}

namespace {

template <class T>
struct TAlignCode {
  int32_t Code;
  T Value;
};
using HA = TdxHorizontalAlignMode;
using VA = TdxVerticalAlignMode;
// The two tables share codes but not meanings: -4 is center horizontally but top vertically. Each
// axis must be looked up in its own table.
constexpr TAlignCode<HA> HorizontalAlignCodes[] = {
    {0, HA::Left}, {-4, HA::Center}, {-8, HA::Right}, {-12, HA::Inside}, {-16, HA::Outside}};
constexpr TAlignCode<VA> VerticalAlignCodes[] = {
    {0, VA::Inline}, {-4, VA::Top}, {-8, VA::Center}, {-12, VA::Bottom}, {-16, VA::Inside}, {-20, VA::Outside}};

// An alignment for its code, otherwise a position in model units.
template <class T, size_t N, class TSetAlign, class TSetPosition>
void ApplyFloatingCode(TdxDocPropertyContainer& AContainer, int32_t AValue, const TAlignCode<T> (&ACodes)[N],
                       TSetAlign ASetAlign, TSetPosition ASetPosition) {
  auto& position = AContainer.TableInfo().FTableProperties->FloatingPosition();
  position.InnerSetTextWrapping(TdxTextWrapping::Around);
  // Only an exact match counts as an alignment. For the horizontal table -8 selects Right, while
  // -7 and -9 are taken as twips and converted to a position. A zero is likewise Left or Inline
  // and never a position of zero.
  const auto* found = std::ranges::find(ACodes, AValue, &TAlignCode<T>::Code);
  if (found != std::end(ACodes))
    (position.*ASetAlign)(found->Value);
  else
    (position.*ASetPosition)(AContainer.UnitConverter().TwipsToModelUnits(AValue));
}

}  // namespace

void TdxDocCommandTableHorizontalPosition::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  ApplyFloatingCode(AContainer, FValue, HorizontalAlignCodes, &TdxTableFloatingPosition::InnerSetHorizontalAlign,
                    &TdxTableFloatingPosition::InnerSetTableHorizontalPosition);
}

void TdxDocCommandTableVerticalPosition::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  ApplyFloatingCode(AContainer, FValue, VerticalAlignCodes, &TdxTableFloatingPosition::InnerSetVerticalAlign,
                    &TdxTableFloatingPosition::InnerSetTableVerticalPosition);
}

void TdxDocCommandTableRowHeight::Read(std::span<const uint8_t> AOperand) {
  // The sign carries the height type: -240 gives Exact with 240, 0 gives Auto and 300 gives
  // Minimum with 300. The value is held in 32 bits, so taking the absolute value of -32768 does
  // not overflow.
  const int32_t value = DocReadInt16(AOperand, 0);
  FType = value < 0 ? TdxHeightUnitType::Exact : value == 0 ? TdxHeightUnitType::Auto : TdxHeightUnitType::Minimum;
  FValue = std::abs(value);
}

void TdxDocCommandTableRowHeight::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& height = AContainer.TableRowInfo().FTableRowProperties->Height();
  height.SetType(FType);
  // Conversion waits until here and FValue stays in twips, so Write can emit it without converting
  // back.
  height.SetValue(AContainer.UnitConverter().TwipsToModelUnits(FValue));
}

void TdxDocCommandTableRowHeight::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  // Puts the sign back for exact heights. Exact with 240 becomes -240, stored as 0xFF10, which
  // Read turns into Exact with 240 again.
  operand.WriteUInt16(static_cast<uint16_t>(FType == TdxHeightUnitType::Exact ? -FValue : FValue));
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandTableDxaLeft::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& row = AContainer.TableRowInfo();
  row.FRowLeft = AContainer.UnitConverter().TwipsToModelUnits(FValue);
  // FRowLeft alone cannot tell a stored zero from a missing value, so the flag is set along with
  // it.
  row.FRowLeftAssigned = true;
}

void TdxDocCommandTableDxaGapHalf::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  // Returning early leaves both the offset and its flag as they were, so a value accepted earlier
  // stays in force. Zero passes the test and counts as assigned.
  if (FValue < 0) return;
  auto& row = AContainer.TableRowInfo();
  row.FRowLeftOffset = AContainer.UnitConverter().TwipsToModelUnits(FValue);
  row.FRowLeftOffsetAssigned = true;
}

void TdxDocCommandVerticalMergeTableCells::Read(std::span<const uint8_t> AOperand) {
  // Byte 0 is the cell index and byte 1 a type code that the calculator turns into a merging
  // state. Write applies the reverse calculation.
  FInfo = {DocReadByte(AOperand, 0), TdxMergingStateCalculator::CalcVerticalMergingState(DocReadByte(AOperand, 1))};
}

void TdxDocCommandVerticalMergeTableCells::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.TableRowInfo().FVerticalMerging.push_back(FInfo);
}

void TdxDocCommandVerticalMergeTableCells::Write(TdxDocBinaryWriter& AWriter) const {
  const uint8_t operand[] = {FInfo.FCellIndex,
                             static_cast<uint8_t>(TdxMergingStateCalculator::CalcVerticalMergingTypeCode(FInfo.FMergingState))};
  WriteSingleModifier(AWriter, operand);
}

void TdxDocCommandShadingListBase::Read(std::span<const uint8_t> AOperand) {
  // The bound asks for a whole descriptor, so an incomplete tail is dropped: 25 bytes of 10-byte
  // descriptors give two colours, from offsets 0 and 10. Colours are appended to what FColors
  // already holds.
  for (size_t at = 0; at + TdxDocShadingDescriptor::Size <= AOperand.size(); at += TdxDocShadingDescriptor::Size) {
    const auto shading = TdxDocShadingDescriptor::FromByteArray(AOperand, at);
    FColors.push_back(shading.GetShownColor(shading.GetBackgroundColor()));
  }
}

void TdxDocCommandShadingListBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  for (TdxAlphaColor color : FColors) {
    // Read kept one colour per descriptor, so a pattern and foreground that were read cannot be
    // written back.
    TdxDocShadingDescriptor shading;
    shading.SetBackgroundColor(color);
    shading.Write(operand);
  }
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandTableDefinitionBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  FOperand.Write(operand);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandDefTableShd80::Read(std::span<const uint8_t> AOperand) {
  for (size_t at = 0; at + TdxDocShadingDescriptor80::Size <= AOperand.size(); at += TdxDocShadingDescriptor80::Size) {
    const auto shading = TdxDocShadingDescriptor80::FromByteArray(AOperand, at);
    const TdxAlphaColor plain = shading.GetShadingPattern() != 0 ? shading.GetForeColor() : shading.GetBackgroundColor();
    FColors.push_back(shading.GetShownColor(plain));
  }
}

void TdxDocCommandDefTableShd80::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  // Version 217 is still accepted. From 218 on the row's default shading stays untouched, although
  // Read has already filled FColors.
  if (AContainer.Factory().FVersion > DocLastVersionWithShadingLists) return;
  auto& list = AContainer.TableRowInfo().FDefaultCellsShading;
  list.insert(list.end(), FColors.begin(), FColors.end());
}

void TdxDocCommandDefTableShd80::Write(TdxDocBinaryWriter&) const { throw TdxNotImplementedException(); }

namespace {

// A command class that the header declares but this list does not name is absent from what
// DocTableCommands returns.
constexpr auto TableCommands = DocCommandRegistrations<
    TdxDocCommandChangeTableStyle, TdxDocCommandTableDefinition, TdxDocCommandTableBorders80, TdxDocCommandTableBorders,
    TdxDocCommandPreferredTableWidth, TdxDocCommandWidthIndent, TdxDocCommandTableAutoFit, TdxDocCommandTableAlignment,
    TdxDocCommandCellSpacing, TdxDocCommandCellMarginDefault, TdxDocCommandTableBackgroundColor,
    TdxDocCommandTableOverlap, TdxDocCommandTableHorizontalPosition, TdxDocCommandTableVerticalPosition,
    TdxDocCommandLeftFromText, TdxDocCommandTopFromText, TdxDocCommandRightFromText, TdxDocCommandBottomFromText,
    TdxDocCommandTablePosition, TdxDocCommandTableStyleRowBandSize, TdxDocCommandTableStyleColBandSize,
    TdxDocCommandTableRowHeight, TdxDocCommandTableDxaLeft, TdxDocCommandTableDxaGapHalf, TdxDocCommandWidthBefore,
    TdxDocCommandWidthAfter, TdxDocCommandPreferredTableCellWidth, TdxDocCommandTableCellWidth,
    TdxDocCommandInsertTableCell, TdxDocCommandMergeTableCells, TdxDocCommandSplitTableCells,
    TdxDocCommandVerticalMergeTableCells, TdxDocCommandCellMargin, TdxDocCommandOverrideCellBorders,
    TdxDocCommandCellRangeVerticalAlignment, TdxDocCommandHideCellMark, TdxDocCommandTopBorderColors,
    TdxDocCommandLeftBorderColors, TdxDocCommandBottomBorderColors, TdxDocCommandRightBorderColors,
    TdxDocCommandTableShading, TdxDocCommandTableShading2, TdxDocCommandTableShading3, TdxDocCommandDefTableShd80,
    TdxDocCommandTablePropertiesException, TdxDocCommandDefineTableShadings, TdxDocCommandDefineTableShadings2nd,
    TdxDocCommandDefineTableShadings3rd>();

}  // namespace

// The span views constexpr data with static storage, so callers may keep it.
std::span<const TdxDocCommandRegistration> DocTableCommands() { return TableCommands; }
