#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Paragraph.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"

#include <algorithm>
#include <cmath>

void TdxDocCommandAlignmentBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.ParagraphInfo();
  info.FFormattingInfo.SetAlignment(TdxAlignmentCalculator::CalcParagraphAlignment(FValue));
  info.FFormattingOptions.SetValue(TdxParagraphOption::UseAlignment, true);
}

void TdxDocCommandAlignmentBase::SetAlignment(TzaDiveDizuParagraphAlignment AValue) {
  FValue = static_cast<uint8_t>(TdxAlignmentCalculator::CalcParagraphAlignmentCode(AValue));
}

void TdxDocCommandFirstLineIndentBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  using T = TzaDiveDizuParagraphFirstLineIndent;
  auto& info = AContainer.ParagraphInfo();
  info.FFormattingInfo.SetFirstLineIndentType(FValue == 0 ? T::None : FValue < 0 ? T::Hanging : T::Indented);
  info.FFormattingInfo.SetFirstLineIndent(TdxParagraphFormattingInfo::ClampFirstLineIndent(std::abs(int64_t{FValue})));
  info.FFormattingOptions.SetValue(TdxParagraphOption::UseFirstLineIndent, true);
}

void TdxDocCommandLineSpacingBase::Read(std::span<const uint8_t> AOperand) {
  FLine = DocReadInt16(AOperand, 0);
  FMultiple = DocReadInt16(AOperand, 2);
}

void TdxDocCommandLineSpacingBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  using S = TzaDiveDizuParagraphLineSpacing;
  struct TNamedSpacing {
    int16_t Line;
    S Type;
    float Value;
  };
  static constexpr TNamedSpacing NamedSpacings[] = {{240, S::Single, 1.0f}, {360, S::Sesquialteral, 1.5f},
                                                    {480, S::Double, 2.0f}};
  auto& info = AContainer.ParagraphInfo();
  const int32_t line = FLine;
  S type = S::Multiple;
  float value = std::abs(static_cast<float>(line) / 240.0f);
  if (FMultiple == 0) {
    type = line < 0 ? S::Exactly : S::AtLeast;
    value = static_cast<float>(AContainer.UnitConverter().TwipsToModelUnits(std::abs(line)));
  } else if (const auto* named = std::ranges::find(NamedSpacings, FLine, &TNamedSpacing::Line);
             named != std::end(NamedSpacings)) {
    type = named->Type;
    value = named->Value;
  }
  info.FFormattingInfo.SetLineSpacingType(type);
  info.FFormattingInfo.SetLineSpacing(TdxParagraphFormattingInfo::ClampLineSpacing(type, value));
  info.FFormattingOptions.SetValue(TdxParagraphOption::UseLineSpacing, true);
}

void TdxDocCommandLineSpacingBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  operand.WriteInt16(FLine);
  operand.WriteInt16(FMultiple);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandOutlineLevelBase::Read(std::span<const uint8_t> AOperand) {
  const uint8_t level = DocReadByte(AOperand, 0);
  FValue = level > 8 ? 0 : static_cast<uint8_t>(level + 1);
}

void TdxDocCommandOutlineLevelBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.ParagraphInfo();
  info.FFormattingInfo.SetOutlineLevel(FValue);
  info.FFormattingOptions.SetValue(TdxParagraphOption::UseOutlineLevel, true);
}

void TdxDocCommandParagraphShadingBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.ParagraphInfo();
  info.FFormattingInfo.SetBackColor(FShadingDescriptor.GetShownColor(FShadingDescriptor.GetBackgroundColor()));
  info.FFormattingOptions.SetValue(TdxParagraphOption::UseBackColor, true);
}

void TdxDocCommandParagraphShading2Base::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.ParagraphInfo();
  if (info.FFormattingOptions.GetValue(TdxParagraphOption::UseBackColor)) return;
  TdxAlphaColor color = FShadingDescriptor.GetBackgroundColor();
  if (color == TdxDocConstants::EmptyColor && FShadingDescriptor.GetShadingPattern() != 0) color = 0xFF000000;
  info.FFormattingInfo.SetBackColor(FShadingDescriptor.GetShownColor(color));
  info.FFormattingOptions.SetValue(TdxParagraphOption::UseBackColor, true);
}

// Tabs.

namespace {

using TA = TzaDiveDizuTabAlignmentType;
using TL = TzaDiveDizuTabLeaderType;
constexpr TA TabAlignments[] = {TA::Left, TA::Center, TA::Right, TA::Decimal};
constexpr TL TabLeaders[] = {TL::None, TL::Dots, TL::Hyphens, TL::Underline, TL::ThickLine, TL::MiddleDots};

template <class T, size_t N>
uint8_t CodeOf(const T (&ATable)[N], T AValue) {
  const auto* found = std::ranges::find(ATable, AValue);
  return found == std::end(ATable) ? 0 : static_cast<uint8_t>(found - std::begin(ATable));
}

int16_t WrittenPosition(int32_t APosition, const IdxDocumentModelUnitConverter& AUnitConverter) {
  return static_cast<int16_t>(std::min(AUnitConverter.ModelUnitsToTwips(APosition), TdxDocCommandXASPropertyValueBase::MaxXAS));
}

}  // namespace

TdxTabDescriptor TdxTabDescriptor::FromByte(uint8_t AValue) {
  const uint8_t alignment = AValue & 0x7;
  const uint8_t leader = (AValue >> 3) & 0x7;
  TdxTabDescriptor result;
  if (alignment < std::size(TabAlignments)) result.FTabAlignment = TabAlignments[alignment];
  if (leader < std::size(TabLeaders)) result.FTabLeader = TabLeaders[leader];
  return result;
}

uint8_t TdxTabDescriptor::ToByte() const {
  return static_cast<uint8_t>(CodeOf(TabAlignments, FTabAlignment) | CodeOf(TabLeaders, FTabLeader) << 3);
}

void TdxTabsOperandBase::Read(std::span<const uint8_t> AOperand) {
  size_t pos = 0;
  const size_t deleted = DocReadByte(AOperand, pos++);
  for (size_t i = 0; i < deleted && pos < AOperand.size(); ++i, pos += 2)
    FDeletedTabsPositions.push_back(DocReadInt16(AOperand, pos));
  if (FWithTolerances) pos += 2 * deleted;
  const size_t added = DocReadByte(AOperand, pos++);
  const size_t descriptorsAt = pos + 2 * added;
  for (size_t i = 0; i < added && descriptorsAt + i < AOperand.size(); ++i) {
    FAddedTabsPositions.push_back(DocReadInt16(AOperand, pos + 2 * i));
    FAddedTabs.push_back(TdxTabDescriptor::FromByte(AOperand[descriptorsAt + i]));
  }
}

void TdxTabsOperandBase::AddTabs(TdxTabFormattingInfo& ATabInfo,
                                 const IdxDocumentModelUnitConverter& AUnitConverter) const {
  for (int32_t position : FDeletedTabsPositions)
    ATabInfo.Add(TdxTabInfo(AUnitConverter.TwipsToModelUnits(position), TA::Left, TL::None, true));
  for (size_t i = 0; i < FAddedTabs.size(); ++i)
    ATabInfo.Add(TdxTabInfo(AUnitConverter.TwipsToModelUnits(FAddedTabsPositions[i]), FAddedTabs[i].FTabAlignment,
                            FAddedTabs[i].FTabLeader));
}

void TdxTabsOperandBase::Fill(const TdxTabFormattingInfo& ATabs, const IdxDocumentModelUnitConverter& AUnitConverter) {
  // 255 in the size byte would mean a computed size.
  constexpr size_t MaxSizeByte = 254;
  for (const TdxTabInfo& tab : ATabs.Items()) {
    const size_t deleted = FDeletedTabsPositions.size() + (tab.Deleted() ? 1 : 0);
    const size_t added = FAddedTabs.size() + (tab.Deleted() ? 0 : 1);
    if (deleted + added > MaxWrittenTabs || OperandSize(deleted, added) > MaxSizeByte) break;
    if (tab.Deleted()) {
      FDeletedTabsPositions.push_back(WrittenPosition(tab.Position(), AUnitConverter));
      continue;
    }
    FAddedTabsPositions.push_back(WrittenPosition(tab.Position(), AUnitConverter));
    FAddedTabs.push_back({tab.Alignment(), tab.Leader()});
  }
}

std::vector<uint8_t> TdxTabsOperandBase::GetBytes() const {
  TdxDocBinaryWriter writer;
  writer.WriteByte(static_cast<uint8_t>(OperandSize(FDeletedTabsPositions.size(), FAddedTabs.size())));
  writer.WriteByte(static_cast<uint8_t>(FDeletedTabsPositions.size()));
  for (int32_t position : FDeletedTabsPositions) writer.WriteInt16(static_cast<int16_t>(position));
  if (FWithTolerances)
    for (size_t i = 0; i < FDeletedTabsPositions.size(); ++i) writer.WriteInt16(0);
  writer.WriteByte(static_cast<uint8_t>(FAddedTabs.size()));
  for (int32_t position : FAddedTabsPositions) writer.WriteInt16(static_cast<int16_t>(position));
  for (const auto& tab : FAddedTabs) writer.WriteByte(tab.ToByte());
  return writer.Bytes();
}

// List, table membership and data-stream modifiers.

void TdxDocCommandListInfoIndex::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  constexpr int32_t NoListChange = 2047;
  if (FValue != NoListChange) AContainer.ParagraphInfo().FListInfoIndex = FValue;
}

void TdxDocCommandTableDepthIncrement::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.ParagraphInfo();
  // Asked after the change, the depth of a paragraph in a table is never 0: the new
  // depth itself says whether the paragraph leaves the table.
  info.FTableDepth = std::max(info.GetTableDepth() + FValue, 0);
  if (info.FTableDepth == 0) info.FInTable = false;
}

void TdxDocCommandReadTablePropertiesBase::Execute(TdxDocPropertyContainer& AContainer,
                                                   TdxDocBinaryReader* ADataStreamReader) {
  // A list read from the data stream does not follow further data-stream modifiers:
  // one naming its own position would recurse without end.
  if (!ADataStreamReader || AContainer.FInDataStreamList || FValue < 0 ||
      static_cast<size_t>(FValue) >= ADataStreamReader->Size())
    return;
  ADataStreamReader->SetPosition(static_cast<size_t>(FValue));
  const uint16_t length = ADataStreamReader->ReadUInt16();
  const auto grpprl = ADataStreamReader->ReadBytes(length);
  AContainer.FInDataStreamList = true;
  struct TReset {
    TdxDocPropertyContainer& Container;
    ~TReset() { Container.FInDataStreamList = false; }
  } reset{AContainer};
  TdxDocCommandHelper::Traverse(grpprl, AContainer, ADataStreamReader);
}

// Frames.

void TdxDocCommandFrameWrapType::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.FrameInfo();
  info.FFormattingInfo.SetTextWrapType(TdxDocWrapTypeCalculator::MapToParagraphFrameWrapTypeStyle(FValue));
  info.FFormattingOptions.SetValue(TdxFrameOption::UseTextWrapType, true);
}

void TdxDocCommandFrameWrapType::SetWrapType(TdxParagraphFrameTextWrapType AValue) {
  FValue = TdxDocWrapTypeCalculator::MapToDocWrapTypeStyle(AValue);
}

void TdxDocCommandFrameHeight::Read(std::span<const uint8_t> AOperand) {
  const uint16_t word = DocReadUInt16(AOperand, 0);
  FValue = word & 0x7FFF;
  FMinHeight = (word & 0x8000) != 0;
}

void TdxDocCommandFrameHeight::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.FrameInfo();
  info.FFormattingInfo.SetHeight(FValue);
  info.FFormattingOptions.SetValue(TdxFrameOption::UseHeight, true);
  if (FValue == 0) return;
  info.FFormattingInfo.SetHorizontalRule(FMinHeight ? TdxParagraphFrameHorizontalRule::AtLeast
                                                    : TdxParagraphFrameHorizontalRule::Exact);
  info.FFormattingOptions.SetValue(TdxFrameOption::UseHorizontalRule, true);
}

void TdxDocCommandFrameHeight::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  operand.WriteUInt16(static_cast<uint16_t>((FValue & 0x7FFF) | (FMinHeight ? 0x8000 : 0)));
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandFrameDropCap::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.FrameInfo();
  // The kinds keep the file's numbers; other codes are no drop cap.
  const int32_t kind = FValue & 0x7;
  info.FFormattingInfo.SetDropCap(kind <= 2 ? static_cast<TdxDropCapLocation>(kind) : TdxDropCapLocation::None);
  info.FFormattingInfo.SetDropCapVerticalHeightInLines((FValue >> 3) & 0x1F);
  info.FFormattingOptions.SetValue(TdxFrameOption::UseDropCap, true);
  info.FFormattingOptions.SetValue(TdxFrameOption::UseDropCapVerticalHeightInLines, true);
}

void TdxDocCommandFrameDropCap::SetDropCap(TdxDropCapLocation AKind, int32_t ALines) {
  FValue = static_cast<int32_t>(AKind) | std::clamp(ALines, 0, 0x1F) << 3;
}

namespace {

using HPA = TdxParagraphFrameHorizontalPositionAlignment;
using VPA = TdxParagraphFrameVerticalPositionAlignment;
constexpr std::pair<int32_t, HPA> HorizontalAlignmentCodes[] = {
    {-4, HPA::Center}, {-8, HPA::Right}, {-12, HPA::Inside}, {-16, HPA::Outside}};
constexpr std::pair<int32_t, VPA> VerticalAlignmentCodes[] = {
    {-4, VPA::Top}, {-8, VPA::Center}, {-12, VPA::Bottom}, {-16, VPA::Inside}, {-20, VPA::Outside}};

// The alignment a code stands for, None for a distance.
template <class TAlignment, size_t N>
TAlignment AlignmentOfCode(const std::pair<int32_t, TAlignment> (&ACodes)[N], int32_t AValue) {
  const auto found = std::ranges::find(ACodes, AValue, &std::pair<int32_t, TAlignment>::first);
  return found == std::end(ACodes) ? TAlignment::None : found->second;
}
template <class TAlignment, size_t N>
int32_t CodeOfAlignment(const std::pair<int32_t, TAlignment> (&ACodes)[N], TAlignment AAlignment, int32_t ADistance) {
  const auto found = std::ranges::find(ACodes, AAlignment, &std::pair<int32_t, TAlignment>::second);
  return found == std::end(ACodes) ? ADistance : found->first;
}

// A place that is one of the codes aligns the frame; any other is a distance.
template <auto ASetAlignment, TdxFrameOption AUseAlignment, auto ASetDistance, TdxFrameOption AUseDistance,
          class TAlignment, size_t N>
void ApplyFramePlace(TdxDocPropertyContainer& AContainer, const std::pair<int32_t, TAlignment> (&ACodes)[N],
                     int32_t AValue) {
  auto& info = AContainer.FrameInfo();
  const TAlignment alignment = AlignmentOfCode(ACodes, AValue);
  const bool aligned = alignment != TAlignment::None;
  if (aligned)
    (info.FFormattingInfo.*ASetAlignment)(alignment);
  else
    (info.FFormattingInfo.*ASetDistance)(AValue);
  info.FFormattingOptions.SetValue(aligned ? AUseAlignment : AUseDistance, true);
}

}  // namespace

void TdxDocCommandFrameHorizontalPosition::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  using I = TdxParagraphFrameFormattingInfo;
  ApplyFramePlace<&I::SetHorizontalPositionAlignment, TdxFrameOption::UseHorizontalPositionAlignment, &I::SetX,
                  TdxFrameOption::UseX>(AContainer, HorizontalAlignmentCodes, FValue);
}

void TdxDocCommandFrameHorizontalPosition::SetPosition(HPA AAlignment, int32_t ADistance) {
  FValue = CodeOfAlignment(HorizontalAlignmentCodes, AAlignment, ADistance);
}

void TdxDocCommandFrameVerticalPosition::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  using I = TdxParagraphFrameFormattingInfo;
  ApplyFramePlace<&I::SetVerticalPositionAlignment, TdxFrameOption::UseVerticalPositionAlignment, &I::SetY,
                  TdxFrameOption::UseY>(AContainer, VerticalAlignmentCodes, FValue);
}

void TdxDocCommandFrameVerticalPosition::SetPosition(VPA AAlignment, int32_t ADistance) {
  FValue = CodeOfAlignment(VerticalAlignmentCodes, AAlignment, ADistance);
}

namespace {

using HA = TdxHorizontalAnchorTypes;
using VA = TdxVerticalAnchorTypes;
using HP = TdxParagraphFrameHorizontalPositionType;
using VP = TdxParagraphFrameVerticalPositionType;
// Anchor codes by value of the two bits.
constexpr HA HorizontalAnchors[] = {HA::Column, HA::Margin, HA::Page, HA::Column};
constexpr VA VerticalAnchors[] = {VA::Margin, VA::Page, VA::Paragraph, VA::Page};
constexpr std::pair<HA, HP> HorizontalTypes[] = {{HA::Margin, HP::Margin}, {HA::Page, HP::Page}, {HA::Column, HP::Column}};
constexpr std::pair<VA, VP> VerticalTypes[] = {{VA::Margin, VP::Margin}, {VA::Page, VP::Page}, {VA::Paragraph, VP::Paragraph}};

template <class TFrom, class TTo, size_t N>
TTo Translate(const std::pair<TFrom, TTo> (&ATable)[N], TFrom AValue) {
  return std::ranges::find(ATable, AValue, &std::pair<TFrom, TTo>::first)->second;
}
template <class TFrom, class TTo, size_t N>
TFrom TranslateBack(const std::pair<TFrom, TTo> (&ATable)[N], TTo AValue) {
  return std::ranges::find(ATable, AValue, &std::pair<TFrom, TTo>::second)->first;
}

}  // namespace

void TdxDocCommandFramePositionBase::Read(std::span<const uint8_t> AOperand) {
  const uint8_t code = DocReadByte(AOperand, 0);
  FVerticalAnchor = VerticalAnchors[(code >> 4) & 0x3];
  FHorizontalAnchor = HorizontalAnchors[(code >> 6) & 0x3];
}

void TdxDocCommandFramePositionBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& position = AContainer.TableInfo().FTableProperties->FloatingPosition();
  position.InnerSetTextWrapping(TdxTextWrapping::Around);
  position.InnerSetHorizontalAnchor(FHorizontalAnchor);
  position.InnerSetVerticalAnchor(FVerticalAnchor);
  auto& frame = AContainer.FrameInfo();
  frame.FFormattingInfo.SetHorizontalPositionType(Translate(HorizontalTypes, FHorizontalAnchor));
  frame.FFormattingInfo.SetVerticalPositionType(Translate(VerticalTypes, FVerticalAnchor));
  frame.FFormattingOptions.SetValue(TdxFrameOption::UseHorizontalPositionType, true);
  frame.FFormattingOptions.SetValue(TdxFrameOption::UseVerticalPositionType, true);
}

void TdxDocCommandFramePositionBase::Write(TdxDocBinaryWriter& AWriter) const {
  constexpr uint8_t HorizontalCodes[] = {1, 2, 0};  // Margin, Page, Column
  const auto code = static_cast<uint8_t>(static_cast<uint8_t>(FVerticalAnchor) << 4 |
                                         HorizontalCodes[static_cast<size_t>(FHorizontalAnchor)] << 6);
  WriteSingleModifier(AWriter, {&code, 1});
}

void TdxDocCommandFramePositionBase::SetPositionTypes(TdxParagraphFrameHorizontalPositionType AHorizontal,
                                                      TdxParagraphFrameVerticalPositionType AVertical) {
  FHorizontalAnchor = TranslateBack(HorizontalTypes, AHorizontal);
  FVerticalAnchor = TranslateBack(VerticalTypes, AVertical);
}

namespace {

constexpr auto ParagraphCommands = DocCommandRegistrations<
    TdxDocCommandAlignment, TdxDocCommandAlignmentNew, TdxDocCommandFirstLineIndent, TdxDocCommandFirstLineIndentNew,
    TdxDocCommandLogicalLeftIndent, TdxDocCommandPhysicalLeftIndent, TdxDocCommandLogicalRightIndent,
    TdxDocCommandPhysicalRightIndent, TdxDocCommandSpacingBefore, TdxDocCommandSpacingAfter, TdxDocCommandLineSpacing,
    TdxDocCommandSuppressHyphenation, TdxDocCommandSuppressLineNumbers, TdxDocCommandContextualSpacing,
    TdxDocCommandPageBreakBefore, TdxDocCommandBeforeAutoSpacing, TdxDocCommandAfterAutoSpacing,
    TdxDocCommandKeepWithNext, TdxDocCommandKeepLinesTogether, TdxDocCommandWidowOrphanControl,
    TdxDocCommandAutoSpaceAsianLatin, TdxDocCommandAutoSpaceAsianDigits,
    TdxDocCommandOutlineLevel, TdxDocCommandParagraphShading, TdxDocCommandParagraphShading2,
    TdxDocCommandParagraphTopBorder, TdxDocCommandParagraphLeftBorder, TdxDocCommandParagraphBottomBorder,
    TdxDocCommandParagraphRightBorder, TdxDocCommandParagraphTopBorderNew, TdxDocCommandParagraphLeftBorderNew,
    TdxDocCommandParagraphBottomBorderNew, TdxDocCommandParagraphRightBorderNew, TdxDocCommandChangeParagraphTabs,
    TdxDocCommandChangeParagraphTabsClose, TdxDocCommandListInfoIndex, TdxDocCommandListLevel,
    TdxDocCommandChangeParagraphStyle, TdxDocCommandInTable, TdxDocCommandTableTrailer, TdxDocCommandInnerTableCell,
    TdxDocCommandInnerTableTrailer, TdxDocCommandTableDepth, TdxDocCommandTableDepthIncrement,
    TdxDocCommandReadTableProperties, TdxDocCommandReadExtendedPropertyModifiers,
    TdxDocCommandReadExtendedPropertyModifiersNew, TdxDocCommandParagraphFormattingRsid, TdxDocCommandFrameWrapType,
    TdxDocCommandFrameHeight, TdxDocCommandFrameWidth, TdxDocCommandFrameHorizontalPosition,
    TdxDocCommandFrameVerticalPosition, TdxDocCommandFramePosition, TdxDocCommandFrameHorizontalDistance,
    TdxDocCommandFrameVerticalDistance, TdxDocCommandFrameDropCap>();

}  // namespace

std::span<const TdxDocCommandRegistration> DocParagraphCommands() { return ParagraphCommands; }
