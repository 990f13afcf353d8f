/*
 * Declares the commands that decode, apply and write table, row and cell modifiers. A concrete
 * command gets its opcode and change action type through TdxDocCommandLeaf, and the templates take
 * a setter, accessor or list as a compile-time argument, so one body serves several opcodes. Read
 * or a writer fills the command's fields first; Execute then moves or copies them into the
 * container, and Write turns them back into an operand where the form supports it. Row lists grow
 * by appending, so execution order is kept, while cell colours are placed by a fixed start index.
 */
#pragma once

// Table, row and cell property modifiers. Table-level ones write into the table info's
// properties; most row-level ones hand their operand over to a list of the row info,
// in file order, for the table reconstruction to apply cell by cell.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Paragraph.h"
#include "formats/doc/zaDiveDizu.Import.Doc.TableOperands.h"

// The file's shading lists apply only up to this FIB version.
constexpr int32_t DocLastVersionWithShadingLists = 217;

// ---- table level ----

class TdxDocCommandChangeTableStyle final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x563A, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // Only the number is noted in the table info here; no style is looked up at this point.
    AContainer.TableInfo().FTableStyleIndex = FValue;
  }
};

// The row's cells: their boundaries and default formatting.
class TdxDocCommandTableDefinitionBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FOperand = TdxTableDefinitionOperand::FromByteArray(AOperand); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // Although the operand describes the cells of a row, it goes to the table info, and the leaf
    // below registers it as a Table action. Code that gathers row data has to look for it there.
    AContainer.TableInfo().SetTableDefinition(FOperand);
  }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxTableDefinitionOperand FOperand;
};
using TdxDocCommandTableDefinition = TdxDocCommandLeaf<TdxDocCommandTableDefinitionBase, 0xD608, TdxChangeActionType::Table>;

// The six table borders; the 4-byte form has no write form.
template <class TOperand, uint16_t AOpcode>
class TdxDocTableBordersCommand final : public TdxDocCommandLeaf<TdxDocCommand, AOpcode, TdxChangeActionType::Table> {
public:
  void Read(std::span<const uint8_t> AOperand) override { FOperand = TOperand::FromByteArray(AOperand); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // Both border forms end in the same Borders object of the table. The operand type alone
    // decides how the bytes are read and how they are applied.
    FOperand.ApplyProperties(AContainer.TableInfo().FTableProperties->Borders(), AContainer.UnitConverter());
  }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TOperand FOperand;
};
using TdxDocCommandTableBorders80 = TdxDocTableBordersCommand<TdxTableBordersOperand80, 0xD605>;
using TdxDocCommandTableBorders = TdxDocTableBordersCommand<TdxTableBordersOperand, 0xD613>;

// A width into one width unit of the table or row properties.
template <uint16_t AOpcode, TdxChangeActionType AAction, TdxWidthUnit& (*ATarget)(TdxDocPropertyContainer&)>
class TdxDocWidthCommand final : public TdxDocCommandLeaf<TdxDocCommandWidthUnitPropertyValueBase, AOpcode, AAction> {
protected:
  void ApplyWidthOperand(TdxDocPropertyContainer& AContainer) override {
    // The accessor is called once and its reference kept, because fetching the target can have an
    // effect of its own: DocRowWidthBefore also marks the width as assigned.
    TdxWidthUnit& target = ATarget(AContainer);
    // Type and value are set together, since the number has no meaning without its unit type. The
    // prefix this-> is required because FWidthUnit comes from a base that depends on the template
    // arguments.
    target.SetType(this->FWidthUnit.FType);
    target.SetValue(this->FWidthUnit.FValue);
  }
};
// Declared ahead of the aliases because their addresses are template arguments. The returned
// references point into the container's own properties, so storing through them changes the table
// or row at once.
TdxWidthUnit& DocTablePreferredWidth(TdxDocPropertyContainer& AContainer);
TdxWidthUnit& DocTableIndent(TdxDocPropertyContainer& AContainer);
TdxWidthUnit& DocRowWidthBefore(TdxDocPropertyContainer& AContainer);
TdxWidthUnit& DocRowWidthAfter(TdxDocPropertyContainer& AContainer);
using TdxDocCommandPreferredTableWidth = TdxDocWidthCommand<0xF614, TdxChangeActionType::Table, &DocTablePreferredWidth>;
using TdxDocCommandWidthIndent = TdxDocWidthCommand<0xF661, TdxChangeActionType::Table, &DocTableIndent>;
using TdxDocCommandWidthBefore = TdxDocWidthCommand<0xF617, TdxChangeActionType::TableRow, &DocRowWidthBefore>;
using TdxDocCommandWidthAfter = TdxDocWidthCommand<0xF618, TdxChangeActionType::TableRow, &DocRowWidthAfter>;

class TdxDocCommandTableAutoFit final
    : public TdxDocCommandLeaf<TdxDocCommandBoolPropertyValueBase, 0x3615, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

class TdxDocCommandTableAlignment final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x548A, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  // Lets a writer set the command from the enum, which keeps the numeric codes inside this class.
  // Execute decodes the same codes.
  void SetTableAlignment(TzaDiveDizuTableRowAlignment AValue);
};

// The 6-byte cell spacing of a variable-size opcode.
class TdxDocCommandCellSpacingPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FCellSpacing = TdxCellSpacingOperand::FromByteArray(AOperand); }
  // Execute is settled here and forwards to the hook, so a derived command supplies only the
  // destination and inherits reading and writing of the operand.
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override { ApplyCellSpacingOperand(AContainer); }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxCellSpacingOperand FCellSpacing;

protected:
  virtual void ApplyCellSpacingOperand(TdxDocPropertyContainer& AContainer) = 0;
};

class TdxDocCommandCellSpacing final
    : public TdxDocCommandLeaf<TdxDocCommandCellSpacingPropertyValueBase, 0xD633, TdxChangeActionType::Table> {
protected:
  void ApplyCellSpacingOperand(TdxDocPropertyContainer& AContainer) override;
};

// Uses the same operand type as the cell spacing command, but the operand applies itself to the
// table's cell margins with the unit converter, where cell spacing copies just the width.
class TdxDocCommandCellMarginDefault final
    : public TdxDocCommandLeaf<TdxDocCommandCellSpacingPropertyValueBase, 0xD634, TdxChangeActionType::Table> {
protected:
  void ApplyCellSpacingOperand(TdxDocPropertyContainer& AContainer) override;
};

class TdxDocCommandTableBackgroundColor final
    : public TdxDocCommandLeaf<TdxDocCommandShadingPropertyValueBase, 0xD660, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

class TdxDocCommandTableOverlap final
    : public TdxDocCommandLeaf<TdxDocCommandBoolPropertyValueBase, 0x3465, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// A position or, for the codes 0, -4, -8 ..., an alignment; both make the table float.
class TdxDocCommandTableHorizontalPosition final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x940E, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};
// Shares the lookup with the horizontal command but has one code more. Here -20 means an outside
// alignment, while the horizontal command, whose codes end at -16, converts -20 as a position in
// twips.
class TdxDocCommandTableVerticalPosition final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x940F, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// A distance from the text around a floating table, converted to model units.
template <uint16_t AOpcode, void (TdxTableFloatingPosition::*ASetter)(int32_t)>
class TdxDocFromTextCommand final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, AOpcode, TdxChangeActionType::Table> {
public:
  // No alignment codes apply to these distances: -4 is converted like any other number. This body
  // sets no text wrapping either, unlike the two position commands.
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    (AContainer.TableInfo().FTableProperties->FloatingPosition().*ASetter)(
        AContainer.UnitConverter().TwipsToModelUnits(this->FValue));
  }
};
using TdxDocCommandLeftFromText = TdxDocFromTextCommand<0x9410, &TdxTableFloatingPosition::InnerSetLeftFromText>;
using TdxDocCommandTopFromText = TdxDocFromTextCommand<0x9411, &TdxTableFloatingPosition::InnerSetTopFromText>;
using TdxDocCommandRightFromText = TdxDocFromTextCommand<0x941E, &TdxTableFloatingPosition::InnerSetRightFromText>;
using TdxDocCommandBottomFromText = TdxDocFromTextCommand<0x941F, &TdxTableFloatingPosition::InnerSetBottomFromText>;

// Row and column bands differ only in opcode and setter. The byte counts rows or columns, so it is
// passed on without unit conversion.
template <uint16_t AOpcode, void (TdxTableProperties::*ASetter)(int32_t)>
class TdxDocBandSizeCommand final
    : public TdxDocCommandLeaf<TdxDocCommandBytePropertyValueBase, AOpcode, TdxChangeActionType::Table> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    (*AContainer.TableInfo().FTableProperties.*ASetter)(this->FValue);
  }
};
using TdxDocCommandTableStyleRowBandSize = TdxDocBandSizeCommand<0x3488, &TdxTableProperties::SetTableStyleRowBandSize>;
using TdxDocCommandTableStyleColBandSize = TdxDocBandSizeCommand<0x3489, &TdxTableProperties::SetTableStyleColBandSize>;

// ---- row level ----

// Negative: exact, 0: automatic, positive: at least. The writer sets value and type.
class TdxDocCommandTableRowHeight final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x9407, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  // FValue holds the height without its sign, so this field alone tells the kind. A writer gives
  // an exact height of 240 twips as Exact with 240. With -240 the negation in Write would yield
  // 240, which reads back as Minimum.
  TdxHeightUnitType FType = TdxHeightUnitType::Auto;
};

// The left edge and the half gap go into separate fields of the row info, each with its own
// assigned flag, so neither command depends on which of them comes first.
class TdxDocCommandTableDxaLeft final
    : public TdxDocCommandLeaf<TdxDocCommandXASPropertyValueBase, 0x9601, TdxChangeActionType::TableRow> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// A negative half gap is ignored.
class TdxDocCommandTableDxaGapHalf final
    : public TdxDocCommandLeaf<TdxDocCommandXASPropertyValueBase, 0x9602, TdxChangeActionType::TableRow> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// An operand handed over, in file order, to one list of the row info.
template <class TOperand, uint16_t AOpcode, std::vector<std::unique_ptr<TOperand>> TdxTableRowInfo::*AList>
class TdxDocRowOperandCommand final : public TdxDocCommandLeaf<TdxDocCommand, AOpcode, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override {
    // The operand lives on the heap because the row lists own their entries through unique_ptr.
    // Reading again replaces an operand that has not been handed over yet.
    FOperand = std::make_unique<TOperand>(TOperand::FromByteArray(AOperand));
  }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // Ownership moves to the row info and FOperand becomes null. A second Execute therefore adds
    // nothing, and Write after Execute emits nothing, so a command meant for output must not be
    // executed first. The test also covers a command that was never read or filled.
    if (FOperand) (AContainer.TableRowInfo().*AList).push_back(std::move(FOperand));
  }
  void Write(TdxDocBinaryWriter& AWriter) const override {
    // A missing operand gives no modifier at all, not one with an empty operand.
    if (!FOperand) return;
    TdxDocBinaryWriter operand;
    FOperand->Write(operand);
    this->WriteSingleModifier(AWriter, operand.Bytes());
  }
  std::unique_ptr<TOperand> FOperand;
};
using TdxDocCommandPreferredTableCellWidth = TdxDocRowOperandCommand<TdxTableCellWidthOperand, 0xD635, &TdxTableRowInfo::FPreferredCellWidths>;
using TdxDocCommandTableCellWidth = TdxDocRowOperandCommand<TdxColumnWidthOperand, 0x7623, &TdxTableRowInfo::FColumnWidthActions>;
using TdxDocCommandInsertTableCell = TdxDocRowOperandCommand<TdxInsertOperand, 0x7621, &TdxTableRowInfo::FInsertActions>;
using TdxDocCommandCellMargin = TdxDocRowOperandCommand<TdxCellSpacingOperand, 0xD632, &TdxTableRowInfo::FCellMarginActions>;
using TdxDocCommandOverrideCellBorders = TdxDocRowOperandCommand<TdxTableBordersOverrideOperand, 0xD62F, &TdxTableRowInfo::FOverrideCellBordersActions>;
using TdxDocCommandCellRangeVerticalAlignment = TdxDocRowOperandCommand<TdxCellRangeVerticalAlignmentOperand, 0xD62C, &TdxTableRowInfo::FCellRangeVerticalAlignmentActions>;
using TdxDocCommandHideCellMark = TdxDocRowOperandCommand<TdxCellHideMarkOperand, 0xD642, &TdxTableRowInfo::FCellHideMarkActions>;

// First and last cell of a horizontal merge or split.
template <uint16_t AOpcode, bool ASplit>
class TdxDocCommandMergeTableCellsBase final
    : public TdxDocCommandLeaf<TdxDocCommand, AOpcode, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override {
    // Merge and split have the same two-byte operand, so the split flag comes from the template
    // argument. Bytes 1 and 3 under 0x5624 give first 1, last 3 and no split; under 0x5625 they
    // give the same cells as a split.
    FInfo = {DocReadByte(AOperand, 0), DocReadByte(AOperand, 1), ASplit};
  }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // Merges and splits share one list, so a split that follows a merge stays behind it and the
    // two can be replayed in that order.
    AContainer.TableRowInfo().FHorizontalMerging.push_back(FInfo);
  }
  void Write(TdxDocBinaryWriter& AWriter) const override {
    // The split flag is left out of the bytes because the opcode already expresses it.
    const uint8_t operand[] = {FInfo.FFirstCellIndex, FInfo.FLastCellIndex};
    this->WriteSingleModifier(AWriter, operand);
  }
  TdxHorizontalMergeInfo FInfo;
};
using TdxDocCommandMergeTableCells = TdxDocCommandMergeTableCellsBase<0x5624, false>;
using TdxDocCommandSplitTableCells = TdxDocCommandMergeTableCellsBase<0x5625, true>;

// Names a single cell and its merging state, not a range as the horizontal form does, so a row
// with several vertically merged cells collects one entry per command.
class TdxDocCommandVerticalMergeTableCells final
    : public TdxDocCommandLeaf<TdxDocCommand, 0xD62B, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxVerticalMergeInfo FInfo;
};

// Per-cell border colours, 4 bytes each; not written.
template <uint16_t AOpcode, std::vector<TdxDocTableBorderColorReference> TdxTableRowInfo::*AList>
class TdxDocCommandTableRowBorderColorsBase final
    : public TdxDocCommandLeaf<TdxDocCommand, AOpcode, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override {
    // Stops before an incomplete last colour: 10 bytes give two colours, from offsets 0 and 4, and
    // the remaining 2 bytes are ignored.
    for (size_t at = 0; at + 4 <= AOperand.size(); at += 4)
      FColors.push_back(TdxDocTableBorderColorReference::FromByteArray(AOperand, at));
  }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& list = AContainer.TableRowInfo().*AList;
    list.insert(list.end(), FColors.begin(), FColors.end());
    // Emptying the list after the hand-over keeps a second Execute from adding the same colours to
    // the row again.
    FColors.clear();
  }
  void Write(TdxDocBinaryWriter&) const override {}
  std::vector<TdxDocTableBorderColorReference> FColors;
};
using TdxDocCommandTopBorderColors = TdxDocCommandTableRowBorderColorsBase<0xD61A, &TdxTableRowInfo::FTopBorders>;
using TdxDocCommandLeftBorderColors = TdxDocCommandTableRowBorderColorsBase<0xD61B, &TdxTableRowInfo::FLeftBorders>;
using TdxDocCommandBottomBorderColors = TdxDocCommandTableRowBorderColorsBase<0xD61C, &TdxTableRowInfo::FBottomBorders>;
using TdxDocCommandRightBorderColors = TdxDocCommandTableRowBorderColorsBase<0xD61D, &TdxTableRowInfo::FRightBorders>;

// A list of 10-byte shadings of which only the background colours count.
class TdxDocCommandShadingListBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  // n shadings with only the background set.
  void Write(TdxDocBinaryWriter& AWriter) const override;
  // Holds one resolved colour per descriptor, in operand order. The index counts from the start of
  // this list and is not always the cell number: the cell-level commands below add their start
  // index to it.
  std::vector<TdxAlphaColor> FColors;
};

template <uint16_t AOpcode, std::vector<TdxAlphaColor> TdxTableRowInfo::*AList>
class TdxDocCommandTableShadingBase final
    : public TdxDocCommandLeaf<TdxDocCommandShadingListBase, AOpcode, TdxChangeActionType::TableRow> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // The version is tested on applying and not on reading, so newer files still have their
    // operands decoded but nothing reaches the row. The cell-level shading commands further down
    // have no such test.
    if (AContainer.Factory().FVersion > DocLastVersionWithShadingLists) return;
    auto& list = AContainer.TableRowInfo().*AList;
    // Each opcode fills its own list in the row info, so the three parts stay apart here. The
    // colours are copied, so the command still holds them for Write.
    list.insert(list.end(), this->FColors.begin(), this->FColors.end());
  }
};
using TdxDocCommandTableShading = TdxDocCommandTableShadingBase<0xD612, &TdxTableRowInfo::FCellShading1>;
using TdxDocCommandTableShading2 = TdxDocCommandTableShadingBase<0xD616, &TdxTableRowInfo::FCellShading2>;
using TdxDocCommandTableShading3 = TdxDocCommandTableShadingBase<0xD60C, &TdxTableRowInfo::FCellShading3>;

// 2-byte shadings: the foreground where there is a pattern, else the background.
class TdxDocCommandDefTableShd80 final : public TdxDocCommandLeaf<TdxDocCommand, 0xD609, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  // Fills the row's default shading and not one of the three cell shading lists, under the same
  // version limit as those.
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  std::vector<TdxAlphaColor> FColors;
};

class TdxDocCommandTablePropertiesException final
    : public TdxDocCommandLeaf<TdxDocCommand, 0x740A, TdxChangeActionType::TableRow> {
public:
  void Read(std::span<const uint8_t> AOperand) override { FOperand = TLP::FromByteArray(AOperand); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    AContainer.TableRowInfo().SetTableAutoformatLookSpecifier(FOperand);
  }
  void Write(TdxDocBinaryWriter&) const override {}
  TLP FOperand;
};

// ---- cell level ----

// Up to 22 cell colours each, from a fixed start: three lists make 66 in cell order.
template <uint16_t AOpcode, size_t AStartIndex>
class TdxDocCommandDefineTableShadingsBase final
    : public TdxDocCommandLeaf<TdxDocCommandShadingListBase, AOpcode, TdxChangeActionType::TableCell> {
public:
  // Tells at compile time which cell the first colour belongs to. Cell 30, for instance, falls
  // into the second list, at position 30 - 22 = 8.
  static constexpr size_t GetStartIndex() { return AStartIndex; }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // The three commands work on this one list, where the index is meant to be the cell number.
    auto& colors = AContainer.TableCellInfo().FCellColors;
    // A later list without the earlier ones starts after empty colours.
    if (colors.size() < AStartIndex) colors.resize(AStartIndex, TdxDocConstants::EmptyColor);
    // The resize above has to come first, because an iterator 22 or 44 places past the start of a
    // shorter list would be invalid. If the second list comes alone with 5 colours, the list grows
    // to 22 empty entries and then to 27, and cell 24 finds its colour at index 24. After a full
    // first list of 22 nothing is padded and the colours go straight to the end.
    colors.insert(colors.begin() + AStartIndex, this->FColors.begin(), this->FColors.end());
  }
};
using TdxDocCommandDefineTableShadings = TdxDocCommandDefineTableShadingsBase<0xD670, 0>;
using TdxDocCommandDefineTableShadings2nd = TdxDocCommandDefineTableShadingsBase<0xD671, 22>;
using TdxDocCommandDefineTableShadings3rd = TdxDocCommandDefineTableShadingsBase<0xD672, 44>;
