/*
 * Turns paragraph formatting into a run of DOC property modifiers appended to a writer. The
 * constructors gather the sources (a paragraph, a list level, a style's properties or bare values)
 * into the same few fields, and CreateParagraphPropertyModifiers then writes list, tabs,
 * formatting, frame and borders from them. A value is normally written only when its option is
 * marked as used, so that what is left out can still come from the style. Flags and borders are
 * driven by tables that pair an option with a getter and a write function.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>

namespace {

using O = TzaDiveDizuUsedParagraphFormattingOption;

// Gives each flag command the same plain function signature, so that its address fits the Write
// field of the table below.
template <class TCommand>
void WriteBoolValue(TdxDocBinaryWriter& AWriter, bool AValue) {
  WriteDocModifier<TCommand>(AWriter, AValue);
}

// The flags rows, in their order: each written when its option is set.
struct TParagraphFlag {
  O Option;
  bool (TdxParagraphFormattingInfo::*Getter)() const;
  void (*Write)(TdxDocBinaryWriter&, bool);
};
using I = TdxParagraphFormattingInfo;
// The order of the rows is the order of the modifiers in the output. A new flag needs just a row
// here, provided that its getter returns bool.
constexpr TParagraphFlag ParagraphFlags[] = {
    {O::UseSuppressHyphenation, &I::GetSuppressHyphenation, &WriteBoolValue<TdxDocCommandSuppressHyphenation>},
    {O::UseSuppressLineNumbers, &I::GetSuppressLineNumbers, &WriteBoolValue<TdxDocCommandSuppressLineNumbers>},
    {O::UseContextualSpacing, &I::GetContextualSpacing, &WriteBoolValue<TdxDocCommandContextualSpacing>},
    {O::UsePageBreakBefore, &I::GetPageBreakBefore, &WriteBoolValue<TdxDocCommandPageBreakBefore>},
    {O::UseBeforeAutoSpacing, &I::GetBeforeAutoSpacing, &WriteBoolValue<TdxDocCommandBeforeAutoSpacing>},
    {O::UseAfterAutoSpacing, &I::GetAfterAutoSpacing, &WriteBoolValue<TdxDocCommandAfterAutoSpacing>},
    {O::UseKeepWithNext, &I::GetKeepWithNext, &WriteBoolValue<TdxDocCommandKeepWithNext>},
    {O::UseKeepLinesTogether, &I::GetKeepLinesTogether, &WriteBoolValue<TdxDocCommandKeepLinesTogether>},
    {O::UseWidowOrphanControl, &I::GetWidowOrphanControl, &WriteBoolValue<TdxDocCommandWidowOrphanControl>},
    {O::UseAutoSpaceAsianLatin, &I::GetAutoSpaceAsianLatin, &WriteBoolValue<TdxDocCommandAutoSpaceAsianLatin>},
    {O::UseAutoSpaceAsianDigits, &I::GetAutoSpaceAsianDigits, &WriteBoolValue<TdxDocCommandAutoSpaceAsianDigits>},
};

// The border is converted into the command's own form, with its measures passed through the unit
// converter, before the command is written. Each instantiation has the signature that
// TParagraphBorder::Write expects.
template <class TCommand>
void WriteBorder(TdxDocBinaryWriter& AWriter, const TdxBorderInfo& ABorder,
                 const IdxDocumentModelUnitConverter& AUnitConverter) {
  TCommand command;
  command.FCurrentBorder.ConvertFromBorderInfo(ABorder, AUnitConverter);
  command.Write(AWriter);
}

// Works like TParagraphFlag, except that the getter returns a reference and the writer also needs
// the unit converter.
struct TParagraphBorder {
  O Option;
  const TdxBorderInfo& (TdxParagraphFormattingInfo::*Getter)() const;
  void (*Write)(TdxDocBinaryWriter&, const TdxBorderInfo&, const IdxDocumentModelUnitConverter&);
};
constexpr TParagraphBorder ParagraphBorders[] = {
    {O::UseLeftBorder, &I::GetLeftBorder, &WriteBorder<TdxDocCommandParagraphLeftBorderNew>},
    {O::UseRightBorder, &I::GetRightBorder, &WriteBorder<TdxDocCommandParagraphRightBorderNew>},
    {O::UseTopBorder, &I::GetTopBorder, &WriteBorder<TdxDocCommandParagraphTopBorderNew>},
    {O::UseBottomBorder, &I::GetBottomBorder, &WriteBorder<TdxDocCommandParagraphBottomBorderNew>},
};

// Writes one value under two commands, so that the logical and the physical form, or the old and
// the new one, cannot drift apart.
template <class TFirst, class TSecond>
void WritePair(TdxDocBinaryWriter& AWriter, int32_t AValue) {
  WriteDocModifier<TFirst>(AWriter, AValue);
  WriteDocModifier<TSecond>(AWriter, AValue);
}

}  // namespace

// The other constructors all end up here. AOwnTabs is taken over, while AInfo and ATabs are only
// pointed to and must outlive this object. FTabs is set from the member FOwnTabs because the
// parameter has been moved from by then, which requires FOwnTabs to be declared ahead of FTabs.
// The options are copied, as the paragraph constructor may replace them.
TdxDocParagraphPropertiesActions::TdxDocParagraphPropertiesActions(
    TdxDocBinaryWriter& AOutput, const TdxParagraphFormattingInfo& AInfo, const TdxParagraphFormattingOptions& AOptions,
    std::unique_ptr<TdxTabFormattingInfo> AOwnTabs, const TdxTabFormattingInfo* ATabs,
    const TdxCustomDocumentModel& ADocumentModel)
    : FWriter(AOutput), FParagraphFormattingInfo(&AInfo), FParagraphFormattingOptions(AOptions),
      FOwnTabs(std::move(AOwnTabs)), FTabs(FOwnTabs ? FOwnTabs.get() : ATabs),
      FUnitConverter(&ADocumentModel.UnitConverter()) {}

TdxDocParagraphPropertiesActions::TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput,
                                                                   const TdxParagraph& AParagraph)
    : TdxDocParagraphPropertiesActions(AOutput, AParagraph.ParagraphProperties().GetInfo().Info(),
                                       AParagraph.ParagraphProperties().GetInfo().Options(), AParagraph.GetOwnTabs(),
                                       nullptr, *AParagraph.ParagraphProperties().GetDocumentModel()) {
  // Only the paragraph's own list and level are taken; those that come from its style are left to
  // the style.
  FNumberingListIndex = AParagraph.GetOwnNumberingListIndex();
  FListLevelIndex = AParagraph.GetOwnListLevelIndex();
  if (const TdxFrameProperties* frame = TdxParagraphFrameExportHelper::FrameToExport(AParagraph))
    FFrameProperties = &frame->GetInfo().Info();
  // The assignment inside the condition is intended. FTableLook owns the replacement values and
  // stays a member because FParagraphFormattingInfo now points into it. Info and options must be
  // switched together, or the used marks would describe other values.
  if ((FTableLook = TdxDocTableStyleLook::ParagraphProperties(AParagraph))) {
    FParagraphFormattingInfo = &FTableLook->Info();
    FParagraphFormattingOptions = FTableLook->Options();
  }
}

// Defined here so that the header can hold owning pointers to types it only declares.
TdxDocParagraphPropertiesActions::~TdxDocParagraphPropertiesActions() = default;

// The list level's tabs arrive as an owned object and are kept in FOwnTabs. The numbering fields
// are not set here and keep their initial values.
TdxDocParagraphPropertiesActions::TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput,
                                                                   const IdxListLevel& AListLevel)
    : TdxDocParagraphPropertiesActions(AOutput, AListLevel.GetParagraphProperties().GetInfo().Info(),
                                       AListLevel.GetParagraphProperties().GetInfo().Options(),
                                       AListLevel.GetTabs().GetTabs(), nullptr, *AListLevel.GetDocumentModel()) {}

// ATabs is borrowed, so the caller has to keep it alive until the modifiers are written.
TdxDocParagraphPropertiesActions::TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput,
                                                                   const TdxTabFormattingInfo* ATabs,
                                                                   const TdxParagraphProperties& AProperties)
    : TdxDocParagraphPropertiesActions(AOutput, AProperties.GetInfo().Info(), AProperties.GetInfo().Options(), nullptr,
                                       ATabs, *AProperties.GetDocumentModel()) {}

// Serves styles, whose list index and level are passed in as separate values because no paragraph
// is at hand.
TdxDocParagraphPropertiesActions::TdxDocParagraphPropertiesActions(
    TdxDocBinaryWriter& AOutput, const TdxParagraphFormattingInfo& AInfo, const TdxParagraphFormattingOptions& AOptions,
    const TdxTabFormattingInfo* ATabs, int32_t ANumberingListIndex, int32_t AListLevelIndex,
    const TdxCustomDocumentModel& ADocumentModel)
    : TdxDocParagraphPropertiesActions(AOutput, AInfo, AOptions, nullptr, ATabs, ADocumentModel) {
  FNumberingListIndex = ANumberingListIndex;
  FListLevelIndex = AListLevelIndex;
}

// The marks that place the paragraph in a table go ahead of its own formatting, which is otherwise
// the same as outside a table.
void TdxDocParagraphPropertiesActions::CreateTableParagraphPropertyModifiers(int32_t ATableDepth) {
  InTableAction(FWriter, ATableDepth);
  CreateParagraphPropertyModifiers();
}

void TdxDocParagraphPropertiesActions::InTableAction(TdxDocBinaryWriter& AWriter, int32_t ATableDepth) {
  WriteDocModifier<TdxDocCommandInTable>(AWriter, true);
  WriteDocModifier<TdxDocCommandTableDepth>(AWriter, ATableDepth);
}

// Modifiers in a DOC are applied in the order in which they stand, so the formatting after the
// list reference has the last word on anything that both of them set. The frame is written only
// for a paragraph that was found to have one to export.
void TdxDocParagraphPropertiesActions::CreateParagraphPropertyModifiers() {
  WriteList();
  WriteTabs();
  WriteFormatting();
  if (FFrameProperties) WriteFrame();
  WriteBorders();
}

void TdxDocParagraphPropertiesActions::WriteList() {
  // Zero is free to mean "no list" because real lists are written from 1 up. It has to be written
  // out, since leaving the command away would let the style's list through. A list index of 0 with
  // level 2 gives level 2, then list 1, and any other negative index with level 0 writes nothing.
  if (FNumberingListIndex == ExplicitlyNoList) {
    WriteDocModifier<TdxDocCommandListInfoIndex>(FWriter, 0);
  } else if (FNumberingListIndex >= 0) {
    // The level goes first: a reader may take the level in force when it meets the
    // list (LibreOffice does) and so put every paragraph at level 0.
    WriteDocModifier<TdxDocCommandListLevel>(FWriter, static_cast<uint8_t>(FListLevelIndex));
    // The file names lists by their override's index, which counts from 1.
    WriteDocModifier<TdxDocCommandListInfoIndex>(FWriter, FNumberingListIndex + 1);
  } else if (FListLevelIndex > 0) {
    // A style's own level in the list its base style gives.
    WriteDocModifier<TdxDocCommandListLevel>(FWriter, static_cast<uint8_t>(FListLevelIndex));
  }
}

void TdxDocParagraphPropertiesActions::WriteTabs() {
  // No tabs, whether as a null pointer or as an empty set, means no command at all.
  if (!FTabs || FTabs->GetCount() == 0) return;
  TdxDocCommandChangeParagraphTabs command;
  command.SetTabs(FTabs, FUnitConverter);
  command.Write(FWriter);
}

// FMultiple tells how FLine is to be read: with 1 it counts 240ths of a line, with 0 it is a
// length in twips. A Multiple of 1.5 gives trunc(1.5 * 240) = 360, the same as Sesquialteral.
TdxDocCommandLineSpacing TdxDocParagraphPropertiesActions::LineSpacing(
    TzaDiveDizuParagraphLineSpacing AType, float AValue, const IdxDocumentModelUnitConverter& AUnitConverter) {
  using S = TzaDiveDizuParagraphLineSpacing;
  TdxDocCommandLineSpacing result;
  result.FMultiple = 1;
  // The fraction of a model unit is dropped before the conversion. As a lambda it runs only for
  // the two types whose value is a length.
  const auto twips = [&] { return AUnitConverter.ModelUnitsToTwips(static_cast<int32_t>(std::trunc(AValue))); };
  switch (AType) {
    case S::Single: result.FLine = 240; break;
    case S::Sesquialteral: result.FLine = 360; break;
    case S::Double: result.FLine = 480; break;
    // The single-precision amount widened exactly: 1.15f * 240 lies just below 276
    // and must not be rounded up to it by a single-precision product.
    case S::Multiple: result.FLine = static_cast<int16_t>(std::trunc(static_cast<double>(AValue) * 240.0)); break;
    // The sign separates the two length types: 300 twips become -300 for Exactly and +300 for
    // AtLeast.
    case S::Exactly:
      result.FLine = static_cast<int16_t>(-twips());
      result.FMultiple = 0;
      break;
    case S::AtLeast:
      result.FLine = static_cast<int16_t>(twips());
      result.FMultiple = 0;
      break;
  }
  return result;
}

void TdxDocParagraphPropertiesActions::WriteFormatting() {
  const TdxParagraphFormattingInfo& info = *FParagraphFormattingInfo;
  if (Uses(O::UseAlignment)) {
    TdxDocCommandAlignmentNew command;
    command.SetAlignment(info.GetAlignment());
    command.Write(FWriter);
  }
  // The model keeps the amount and its direction apart, while the file has one signed number. An
  // amount of 720 is written as 720 for Indented and as -720 for any other type.
  if (Uses(O::UseFirstLineIndent)) {
    const int32_t indent = info.GetFirstLineIndent();
    WritePair<TdxDocCommandFirstLineIndent, TdxDocCommandFirstLineIndentNew>(
        FWriter, info.GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Indented ? indent : -indent);
  }
  if (Uses(O::UseLeftIndent))
    WritePair<TdxDocCommandLogicalLeftIndent, TdxDocCommandPhysicalLeftIndent>(FWriter, info.GetLeftIndent());
  if (Uses(O::UseLineSpacing))
    LineSpacing(info.GetLineSpacingType(), info.GetLineSpacing(), *FUnitConverter).Write(FWriter);
  if (Uses(O::UseRightIndent))
    WritePair<TdxDocCommandLogicalRightIndent, TdxDocCommandPhysicalRightIndent>(FWriter, info.GetRightIndent());
  if (Uses(O::UseSpacingAfter)) WriteDocModifier<TdxDocCommandSpacingAfter>(FWriter, info.GetSpacingAfter());
  if (Uses(O::UseSpacingBefore)) WriteDocModifier<TdxDocCommandSpacingBefore>(FWriter, info.GetSpacingBefore());
  // The option decides, not the value: a flag that is used but false is still written, because it
  // may have to switch off what the style turns on.
  for (const TParagraphFlag& flag : ParagraphFlags)
    if (Uses(flag.Option)) flag.Write(FWriter, (info.*flag.Getter)());
  if (Uses(O::UseOutlineLevel))
    WriteDocModifier<TdxDocCommandOutlineLevel>(FWriter, static_cast<uint8_t>(info.GetOutlineLevel()));
  // The automatic colour is a real (black) shading; only white means none.
  if (Uses(O::UseBackColor) && info.GetBackColor() != TdxDocConstants::TransparentColor) {
    TdxDocCommandParagraphShading command;
    command.ShadingDescriptor().SetBackgroundColor(info.GetBackColor());
    command.Write(FWriter);
  }
}

void TdxDocParagraphPropertiesActions::WriteFrame() {
  const TdxParagraphFrameFormattingInfo& frame = *FFrameProperties;
  // Each frame property has its own command, and those up to the position types are written for
  // every frame, with no used marks to check.
  TdxDocCommandFrameWrapType wrap;
  wrap.SetWrapType(frame.GetTextWrapType());
  wrap.Write(FWriter);
  TdxDocCommandFrameHeight height;
  // Fifteen bits: a taller frame would wrap into a short one. An automatic height is 0,
  // as any other reads back as exact or minimum.
  const bool automatic = frame.GetHorizontalRule() == TdxParagraphFrameHorizontalRule::Auto;
  // The cap is 32767. A height of 40000 would otherwise keep just its low fifteen bits and come
  // out as 7232.
  height.SetValue(automatic ? 0 : std::min(frame.GetHeight(), 0x7FFF));
  // With this false, a height other than 0 counts as exact.
  height.FMinHeight = frame.GetHorizontalRule() == TdxParagraphFrameHorizontalRule::AtLeast;
  height.Write(FWriter);
  WriteDocModifier<TdxDocCommandFrameWidth>(FWriter, frame.GetWidth());
  TdxDocCommandFrameHorizontalPosition horizontal;
  horizontal.SetPosition(frame.GetHorizontalPositionAlignment(), FUnitConverter->ModelUnitsToTwips(frame.GetX()));
  horizontal.Write(FWriter);
  TdxDocCommandFrameVerticalPosition vertical;
  vertical.SetPosition(frame.GetVerticalPositionAlignment(), FUnitConverter->ModelUnitsToTwips(frame.GetY()));
  vertical.Write(FWriter);
  TdxDocCommandFramePosition position;
  position.SetPositionTypes(frame.GetHorizontalPositionType(), frame.GetVerticalPositionType());
  position.Write(FWriter);
  // The test is made on the converted value, so a padding that comes to 0 twips is left out as
  // well.
  if (const int32_t across = FUnitConverter->ModelUnitsToTwips(frame.GetHorizontalPadding()); across != 0)
    WriteDocModifier<TdxDocCommandFrameHorizontalDistance>(FWriter, across);
  if (const int32_t down = FUnitConverter->ModelUnitsToTwips(frame.GetVerticalPadding()); down != 0)
    WriteDocModifier<TdxDocCommandFrameVerticalDistance>(FWriter, down);
  // Frames without a drop cap end here, so anything that applies to every frame must be written
  // above this line.
  if (frame.GetDropCap() == TdxDropCapLocation::None) return;
  TdxDocCommandFrameDropCap dropCap;
  dropCap.SetDropCap(frame.GetDropCap(), frame.GetDropCapVerticalHeightInLines());
  dropCap.Write(FWriter);
}

void TdxDocParagraphPropertiesActions::WriteBorders() {
  // The values are read through FParagraphFormattingInfo and therefore come from the table look
  // when that has replaced the paragraph's own formatting.
  for (const TParagraphBorder& border : ParagraphBorders)
    if (Uses(border.Option)) border.Write(FWriter, (FParagraphFormattingInfo->*border.Getter)(), *FUnitConverter);
}
