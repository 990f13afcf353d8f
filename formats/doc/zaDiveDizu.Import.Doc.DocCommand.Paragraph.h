#pragma once

// Paragraph and frame property modifiers: they fill the container's paragraph info
// (formatting record, use mask, tabs, list and table membership, style) and frame info.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"

using TdxParagraphOption = TzaDiveDizuUsedParagraphFormattingOption;
using TdxFrameOption = TdxUsedParagraphFrameFormattingOption;

class TdxDocCommandAlignmentBase : public TdxDocCommandBytePropertyValueBase {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetAlignment(TzaDiveDizuParagraphAlignment AValue);
};
using TdxDocCommandAlignment = TdxDocCommandLeaf<TdxDocCommandAlignmentBase, 0x2403, TdxChangeActionType::Paragraph>;
using TdxDocCommandAlignmentNew = TdxDocCommandLeaf<TdxDocCommandAlignmentBase, 0x2461, TdxChangeActionType::Paragraph>;

// A signed twips value; None for 0, Hanging below, Indented above.
class TdxDocCommandFirstLineIndentBase : public TdxDocCommandXASPropertyValueBase {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};
using TdxDocCommandFirstLineIndent = TdxDocCommandLeaf<TdxDocCommandFirstLineIndentBase, 0x8411, TdxChangeActionType::Paragraph>;
using TdxDocCommandFirstLineIndentNew = TdxDocCommandLeaf<TdxDocCommandFirstLineIndentBase, 0x8460, TdxChangeActionType::Paragraph>;

// A length in twips into one paragraph field with its use flag, clamped by AClamp to the
// model's range (spacing, which the model keeps non-negative, raised to 0).
template <class TBase, uint16_t AOpcode, void (TdxParagraphFormattingInfo::*ASetter)(int32_t), TdxParagraphOption AUse,
          int32_t (*AClamp)(int64_t) = &TdxParagraphFormattingInfo::ClampIndent>
class TdxDocParagraphLengthCommand final : public TdxDocCommandLeaf<TBase, AOpcode, TdxChangeActionType::Paragraph> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& info = AContainer.ParagraphInfo();
    (info.FFormattingInfo.*ASetter)(AClamp(this->FValue));
    info.FFormattingOptions.SetValue(AUse, true);
  }
};
using TdxDocCommandLogicalLeftIndent = TdxDocParagraphLengthCommand<TdxDocCommandXASPropertyValueBase, 0x845E, &TdxParagraphFormattingInfo::SetLeftIndent, TdxParagraphOption::UseLeftIndent>;
using TdxDocCommandPhysicalLeftIndent = TdxDocParagraphLengthCommand<TdxDocCommandXASPropertyValueBase, 0x840F, &TdxParagraphFormattingInfo::SetLeftIndent, TdxParagraphOption::UseLeftIndent>;
using TdxDocCommandLogicalRightIndent = TdxDocParagraphLengthCommand<TdxDocCommandXASPropertyValueBase, 0x845D, &TdxParagraphFormattingInfo::SetRightIndent, TdxParagraphOption::UseRightIndent>;
using TdxDocCommandPhysicalRightIndent = TdxDocParagraphLengthCommand<TdxDocCommandXASPropertyValueBase, 0x840E, &TdxParagraphFormattingInfo::SetRightIndent, TdxParagraphOption::UseRightIndent>;
using TdxDocCommandSpacingBefore = TdxDocParagraphLengthCommand<TdxDocCommandShortPropertyValueBase, 0xA413, &TdxParagraphFormattingInfo::SetSpacingBefore, TdxParagraphOption::UseSpacingBefore, &TdxParagraphFormattingInfo::ClampSpacing>;
using TdxDocCommandSpacingAfter = TdxDocParagraphLengthCommand<TdxDocCommandShortPropertyValueBase, 0xA414, &TdxParagraphFormattingInfo::SetSpacingAfter, TdxParagraphOption::UseSpacingAfter, &TdxParagraphFormattingInfo::ClampSpacing>;

// Two signed 16-bit values: the line (twips, or 240ths of a line) and a multiple flag.
class TdxDocCommandLineSpacingBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;

  int16_t FLine = 0;
  int16_t FMultiple = 0;
};
using TdxDocCommandLineSpacing = TdxDocCommandLeaf<TdxDocCommandLineSpacingBase, 0x6412, TdxChangeActionType::Paragraph>;

template <uint16_t AOpcode, void (TdxParagraphFormattingInfo::*ASetter)(bool), TdxParagraphOption AUse>
class TdxDocParagraphBoolCommand final
    : public TdxDocCommandLeaf<TdxDocCommandBoolPropertyValueBase, AOpcode, TdxChangeActionType::Paragraph> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& info = AContainer.ParagraphInfo();
    (info.FFormattingInfo.*ASetter)(this->FValue);
    info.FFormattingOptions.SetValue(AUse, true);
  }
};
using TdxDocCommandSuppressHyphenation = TdxDocParagraphBoolCommand<0x242A, &TdxParagraphFormattingInfo::SetSuppressHyphenation, TdxParagraphOption::UseSuppressHyphenation>;
using TdxDocCommandSuppressLineNumbers = TdxDocParagraphBoolCommand<0x240C, &TdxParagraphFormattingInfo::SetSuppressLineNumbers, TdxParagraphOption::UseSuppressLineNumbers>;
using TdxDocCommandContextualSpacing = TdxDocParagraphBoolCommand<0x246D, &TdxParagraphFormattingInfo::SetContextualSpacing, TdxParagraphOption::UseContextualSpacing>;
using TdxDocCommandPageBreakBefore = TdxDocParagraphBoolCommand<0x2407, &TdxParagraphFormattingInfo::SetPageBreakBefore, TdxParagraphOption::UsePageBreakBefore>;
using TdxDocCommandBeforeAutoSpacing = TdxDocParagraphBoolCommand<0x245B, &TdxParagraphFormattingInfo::SetBeforeAutoSpacing, TdxParagraphOption::UseBeforeAutoSpacing>;
using TdxDocCommandAfterAutoSpacing = TdxDocParagraphBoolCommand<0x245C, &TdxParagraphFormattingInfo::SetAfterAutoSpacing, TdxParagraphOption::UseAfterAutoSpacing>;
using TdxDocCommandKeepWithNext = TdxDocParagraphBoolCommand<0x2406, &TdxParagraphFormattingInfo::SetKeepWithNext, TdxParagraphOption::UseKeepWithNext>;
using TdxDocCommandKeepLinesTogether = TdxDocParagraphBoolCommand<0x2405, &TdxParagraphFormattingInfo::SetKeepLinesTogether, TdxParagraphOption::UseKeepLinesTogether>;
using TdxDocCommandWidowOrphanControl = TdxDocParagraphBoolCommand<0x2431, &TdxParagraphFormattingInfo::SetWidowOrphanControl, TdxParagraphOption::UseWidowOrphanControl>;
using TdxDocCommandAutoSpaceAsianLatin = TdxDocParagraphBoolCommand<0x2437, &TdxParagraphFormattingInfo::SetAutoSpaceAsianLatin, TdxParagraphOption::UseAutoSpaceAsianLatin>;
using TdxDocCommandAutoSpaceAsianDigits = TdxDocParagraphBoolCommand<0x2438, &TdxParagraphFormattingInfo::SetAutoSpaceAsianDigits, TdxParagraphOption::UseAutoSpaceAsianDigits>;

// The file's levels 0-8 are the model's 1-9; above 8 is body text (0). FValue holds
// the model level.
class TdxDocCommandOutlineLevelBase : public TdxDocCommandBytePropertyValueBase {
public:
  // Keeps the model level.
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  // Model level 0 writes 9, level n writes n - 1.
  uint8_t GetValue() const override { return FValue == 0 ? 9 : static_cast<uint8_t>(FValue - 1); }
};
using TdxDocCommandOutlineLevel = TdxDocCommandLeaf<TdxDocCommandOutlineLevelBase, 0x2640, TdxChangeActionType::Paragraph>;

class TdxDocCommandParagraphShadingBase : public TdxDocCommandShadingPropertyValueBase {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};
using TdxDocCommandParagraphShading = TdxDocCommandLeaf<TdxDocCommandParagraphShadingBase, 0xC64D, TdxChangeActionType::Paragraph>;

// Yields to a back colour already set (by a 10-byte shading).
class TdxDocCommandParagraphShading2Base : public TdxDocCommandShading80PropertyValueBase {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};
using TdxDocCommandParagraphShading2 = TdxDocCommandLeaf<TdxDocCommandParagraphShading2Base, 0x442D, TdxChangeActionType::Paragraph>;

// A paragraph border in either form, into one side with its use flag.
template <class TDescriptor, uint16_t AOpcode, void (TdxParagraphFormattingInfo::*ASetter)(const TdxBorderInfo&),
          TdxParagraphOption AUse>
class TdxDocParagraphBorderCommand final : public TdxDocCommandLeaf<TdxDocCommand, AOpcode, TdxChangeActionType::Paragraph> {
public:
  void Read(std::span<const uint8_t> AOperand) override { FCurrentBorder = TDescriptor::FromByteArray(AOperand, 0); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& info = AContainer.ParagraphInfo();
    (info.FFormattingInfo.*ASetter)(FCurrentBorder.ToBorderInfo(AContainer.UnitConverter()));
    info.FFormattingOptions.SetValue(AUse, true);
  }
  // The 4-byte form is never written.
  void Write(TdxDocBinaryWriter& AWriter) const override {
    if constexpr (std::is_same_v<TDescriptor, TdxBorderDescriptor>) {
      TdxDocBinaryWriter operand;
      FCurrentBorder.Write(operand);
      this->WriteSingleModifier(AWriter, operand.Bytes());
    }
  }
  TDescriptor FCurrentBorder;
};
using TdxDocCommandParagraphTopBorder = TdxDocParagraphBorderCommand<TdxBorderDescriptor97, 0x6424, &TdxParagraphFormattingInfo::SetTopBorder, TdxParagraphOption::UseTopBorder>;
using TdxDocCommandParagraphLeftBorder = TdxDocParagraphBorderCommand<TdxBorderDescriptor97, 0x6425, &TdxParagraphFormattingInfo::SetLeftBorder, TdxParagraphOption::UseLeftBorder>;
using TdxDocCommandParagraphBottomBorder = TdxDocParagraphBorderCommand<TdxBorderDescriptor97, 0x6426, &TdxParagraphFormattingInfo::SetBottomBorder, TdxParagraphOption::UseBottomBorder>;
using TdxDocCommandParagraphRightBorder = TdxDocParagraphBorderCommand<TdxBorderDescriptor97, 0x6427, &TdxParagraphFormattingInfo::SetRightBorder, TdxParagraphOption::UseRightBorder>;
using TdxDocCommandParagraphTopBorderNew = TdxDocParagraphBorderCommand<TdxBorderDescriptor, 0xC64E, &TdxParagraphFormattingInfo::SetTopBorder, TdxParagraphOption::UseTopBorder>;
using TdxDocCommandParagraphLeftBorderNew = TdxDocParagraphBorderCommand<TdxBorderDescriptor, 0xC64F, &TdxParagraphFormattingInfo::SetLeftBorder, TdxParagraphOption::UseLeftBorder>;
using TdxDocCommandParagraphBottomBorderNew = TdxDocParagraphBorderCommand<TdxBorderDescriptor, 0xC650, &TdxParagraphFormattingInfo::SetBottomBorder, TdxParagraphOption::UseBottomBorder>;
using TdxDocCommandParagraphRightBorderNew = TdxDocParagraphBorderCommand<TdxBorderDescriptor, 0xC651, &TdxParagraphFormattingInfo::SetRightBorder, TdxParagraphOption::UseRightBorder>;

// The TBD byte: alignment in bits 0-2, leader in bits 3-5.
class TdxTabDescriptor {
public:
  static TdxTabDescriptor FromByte(uint8_t AValue);
  uint8_t ToByte() const;
  TzaDiveDizuTabAlignmentType FTabAlignment = TzaDiveDizuTabAlignmentType::Left;
  TzaDiveDizuTabLeaderType FTabLeader = TzaDiveDizuTabLeaderType::None;
};

// Deleted positions (with tolerances in the close form) and added tabs.
class TdxTabsOperandBase {
public:
  // The format's limit of tabs in one change; it also keeps the size byte from wrapping.
  static constexpr size_t MaxWrittenTabs = 64;
  explicit TdxTabsOperandBase(bool AWithTolerances) : FWithTolerances(AWithTolerances) {}
  void Read(std::span<const uint8_t> AOperand);
  void AddTabs(TdxTabFormattingInfo& ATabInfo, const IdxDocumentModelUnitConverter& AUnitConverter) const;
  // From a model tab list, in its order, while the tabs and the size byte allow.
  void Fill(const TdxTabFormattingInfo& ATabs, const IdxDocumentModelUnitConverter& AUnitConverter);
  // The size byte, then the operand; the close form's tolerances are written as 0.
  std::vector<uint8_t> GetBytes() const;

  std::vector<int32_t> FDeletedTabsPositions;
  std::vector<int32_t> FAddedTabsPositions;
  std::vector<TdxTabDescriptor> FAddedTabs;

private:
  size_t OperandSize(size_t ADeleted, size_t AAdded) const { return 2 + (FWithTolerances ? 4 : 2) * ADeleted + 3 * AAdded; }
  bool FWithTolerances;
};

template <bool AClose>
class TdxDocCommandChangeParagraphTabsBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FOperand.Read(AOperand); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    FOperand.AddTabs(AContainer.ParagraphInfo().FTabInfo, AContainer.UnitConverter());
  }
  void Write(TdxDocBinaryWriter& AWriter) const override {
    if (!FTabs || !FUnitConverter) return;
    TdxTabsOperandBase operand(AClose);
    operand.Fill(*FTabs, *FUnitConverter);
    AWriter.WriteUInt16(this->GetOpcode());
    AWriter.WriteBytes(operand.GetBytes());
  }
  void SetTabs(const TdxTabFormattingInfo* ATabs, const IdxDocumentModelUnitConverter* AUnitConverter) {
    FTabs = ATabs;
    FUnitConverter = AUnitConverter;
  }
  const TdxTabsOperandBase& Operand() const { return FOperand; }

private:
  TdxTabsOperandBase FOperand{AClose};
  const TdxTabFormattingInfo* FTabs = nullptr;
  const IdxDocumentModelUnitConverter* FUnitConverter = nullptr;
};
using TdxDocCommandChangeParagraphTabs = TdxDocCommandLeaf<TdxDocCommandChangeParagraphTabsBase<false>, 0xC60D, TdxChangeActionType::Paragraph>;
using TdxDocCommandChangeParagraphTabsClose = TdxDocCommandLeaf<TdxDocCommandChangeParagraphTabsBase<true>, 0xC615, TdxChangeActionType::Paragraph>;

// A field of the paragraph info set from the operand as read.
template <class TBase, uint16_t AOpcode, auto AField>
class TdxDocParagraphInfoCommand final : public TdxDocCommandLeaf<TBase, AOpcode, TdxChangeActionType::Paragraph> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& field = AContainer.ParagraphInfo().*AField;
    field = static_cast<std::remove_reference_t<decltype(field)>>(this->FValue);
  }
};
using TdxDocCommandListLevel = TdxDocParagraphInfoCommand<TdxDocCommandBytePropertyValueBase, 0x260A, &TdxParagraphInfo::FListLevel>;
using TdxDocCommandChangeParagraphStyle = TdxDocParagraphInfoCommand<TdxDocCommandShortPropertyValueBase, 0x4600, &TdxParagraphInfo::FParagraphStyleIndex>;
using TdxDocCommandInTable = TdxDocParagraphInfoCommand<TdxDocCommandBoolPropertyValueBase, 0x2416, &TdxParagraphInfo::FInTable>;
using TdxDocCommandTableTrailer = TdxDocParagraphInfoCommand<TdxDocCommandBoolPropertyValueBase, 0x2417, &TdxParagraphInfo::FTableTrailer>;
using TdxDocCommandInnerTableCell = TdxDocParagraphInfoCommand<TdxDocCommandBoolPropertyValueBase, 0x244B, &TdxParagraphInfo::FInnerTableCell>;
using TdxDocCommandInnerTableTrailer = TdxDocParagraphInfoCommand<TdxDocCommandBoolPropertyValueBase, 0x244C, &TdxParagraphInfo::FNestedTableTrailer>;
using TdxDocCommandTableDepth = TdxDocParagraphInfoCommand<TdxDocCommandIntPropertyValueBase, 0x6649, &TdxParagraphInfo::FTableDepth>;

// 2047 means no change of list.
class TdxDocCommandListInfoIndex final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x460B, TdxChangeActionType::Paragraph> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

class TdxDocCommandTableDepthIncrement final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x664A, TdxChangeActionType::Paragraph> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter&) const override {}
};

// Further modifiers of this paragraph, kept in the data stream at the operand's position.
class TdxDocCommandReadTablePropertiesBase : public TdxDocCommandIntPropertyValueBase {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader* ADataStreamReader) override;
};
using TdxDocCommandReadTableProperties = TdxDocCommandLeaf<TdxDocCommandReadTablePropertiesBase, 0x646B, TdxChangeActionType::None>;
using TdxDocCommandReadExtendedPropertyModifiers = TdxDocCommandLeaf<TdxDocCommandReadTablePropertiesBase, 0x6645, TdxChangeActionType::None>;
using TdxDocCommandReadExtendedPropertyModifiersNew = TdxDocCommandLeaf<TdxDocCommandReadTablePropertiesBase, 0x6646, TdxChangeActionType::None>;

class TdxDocCommandParagraphFormattingRsid final
    : public TdxDocCommandLeaf<TdxDocCommandIntPropertyValueBase, 0x6467, TdxChangeActionType::None> {
public:
  void Execute(TdxDocPropertyContainer&, TdxDocBinaryReader*) override {}
};

// ---- frames ----

class TdxDocCommandFrameWrapType final
    : public TdxDocCommandLeaf<TdxDocCommandBytePropertyValueBase, 0x2423, TdxChangeActionType::Frame> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetWrapType(TdxParagraphFrameTextWrapType AValue);
};

// Bits 0-14 the height, bit 15 a minimum height.
class TdxDocCommandFrameHeight final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x442B, TdxChangeActionType::Frame> {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  bool FMinHeight = false;
};

template <uint16_t AOpcode, void (TdxParagraphFrameFormattingInfo::*ASetter)(int32_t), TdxFrameOption AUse>
class TdxDocFrameLengthCommand final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, AOpcode, TdxChangeActionType::Frame> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& info = AContainer.FrameInfo();
    (info.FFormattingInfo.*ASetter)(this->FValue);
    info.FFormattingOptions.SetValue(AUse, true);
  }
};
using TdxDocCommandFrameWidth = TdxDocFrameLengthCommand<0x841A, &TdxParagraphFrameFormattingInfo::SetWidth, TdxFrameOption::UseWidth>;
// The distance from the text, across and down.
using TdxDocCommandFrameHorizontalDistance = TdxDocFrameLengthCommand<
    0x842F, &TdxParagraphFrameFormattingInfo::SetHorizontalPadding, TdxFrameOption::UseHorizontalPadding>;
using TdxDocCommandFrameVerticalDistance = TdxDocFrameLengthCommand<
    0x842E, &TdxParagraphFrameFormattingInfo::SetVerticalPadding, TdxFrameOption::UseVerticalPadding>;

// The drop cap: its kind in bits 0-2 (1 in the text, 2 in the margin), its lines in bits 3-7.
class TdxDocCommandFrameDropCap final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x442C, TdxChangeActionType::Frame> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetDropCap(TdxDropCapLocation AKind, int32_t ALines);
};

// A frame's place across or down: a distance, or a negative code that aligns the frame.
class TdxDocCommandFrameHorizontalPosition final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x8418, TdxChangeActionType::Frame> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  // The code of an alignment, the distance without one.
  void SetPosition(TdxParagraphFrameHorizontalPositionAlignment AAlignment, int32_t ADistance);
};
class TdxDocCommandFrameVerticalPosition final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x8419, TdxChangeActionType::Frame> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetPosition(TdxParagraphFrameVerticalPositionAlignment AAlignment, int32_t ADistance);
};

// The anchors: vertical in bits 4-5, horizontal in bits 6-7; into the table's floating
// position and the frame's position types.
class TdxDocCommandFramePositionBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  // From a frame's position types, for the writer.
  void SetPositionTypes(TdxParagraphFrameHorizontalPositionType AHorizontal,
                        TdxParagraphFrameVerticalPositionType AVertical);

  TdxHorizontalAnchorTypes FHorizontalAnchor = TdxHorizontalAnchorTypes::Column;
  TdxVerticalAnchorTypes FVerticalAnchor = TdxVerticalAnchorTypes::Margin;
};
template <uint16_t AOpcode>
class TdxDocFramePositionCommand final
    : public TdxDocCommandLeaf<TdxDocCommandFramePositionBase, AOpcode, TdxChangeActionType::Table> {
public:
  TdxDocFramePositionCommand() = default;
  explicit TdxDocFramePositionCommand(const TdxTableFloatingPositionInfo& AInfo) { Assign(AInfo); }

private:
  void Assign(const TdxTableFloatingPositionInfo& AInfo) {
    this->FHorizontalAnchor = AInfo.GetHorizontalAnchor();
    this->FVerticalAnchor = AInfo.GetVerticalAnchor();
  }
};
using TdxDocCommandFramePosition = TdxDocFramePositionCommand<0x261B>;
using TdxDocCommandTablePosition = TdxDocFramePositionCommand<0x360D>;
