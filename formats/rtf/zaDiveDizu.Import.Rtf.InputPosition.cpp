/*
 * Holds the pending formatting of an RTF story and turns raw keyword values into model values.
 * Line spacing numbers are kept as read and worked out later by ApplyLineSpacing, while border and
 * column changes are edited on copies and written back through setters. TdxRtfInputPosition joins
 * this with the character formatting and fonts. GetState copies the part that belongs to a group,
 * and SetState puts it back from that snapshot.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "platform/Platform.Encoding.h"

#include <algorithm>

namespace {

// One line is 240 twips, or 12 points; multiples of line spacing are counted in it.
constexpr int32_t SingleLineTwips = 240;
// Counted in half points, so 24 is 12 points.
constexpr int32_t RtfDefaultDoubleFontSize = 24;
constexpr char16_t RtfDefaultFontName[] = u"Times New Roman";

}  // namespace

// ---- paragraph ----

TdxRtfParagraphFormattingInfo::TdxRtfParagraphFormattingInfo() { FInfo.SetWidowOrphanControl(true); }

// The sign of the spacing number is tested first, then the multiplier. With -300 the result is
// Exactly whatever the multiplier; 300 gives AtLeast with multiplier 0 and Multiple with 1; 360
// with multiplier 1 gives Sesquialteral.
TzaDiveDizuParagraphLineSpacing TdxRtfParagraphFormattingInfo::CalcLineSpacingType() const {
  using L = TzaDiveDizuParagraphLineSpacing;
  const int32_t n = FRtfLineSpacingType;
  const int32_t m = FRtfLineSpacingMultiplier;
  if (n < 0) return L::Exactly;
  // A zero amount is AtLeast only when the multiplier is 0 and the flag is set; the initial
  // values, 0 and 1, give Single.
  if (n == 0) return m == 0 && FUseLineSpacingMultiplier ? L::AtLeast : L::Single;
  if (m == 0) return L::AtLeast;
  switch (n) {
    case 240: return L::Single;
    case 360: return L::Sesquialteral;
    case 480: return L::Double;
    default: return L::Multiple;
  }
}

// The branches must agree with CalcLineSpacingType, because the unit of the result depends on the
// type: model units for Exactly and AtLeast, a number of lines for multiples. With multiplier 1,
// 360 gives 360 / 240 = 1.5 lines; with multiplier 0, 300 gives 300 twips in model units.
float TdxRtfParagraphFormattingInfo::CalcLineSpacing(const IdxDocumentModelUnitConverter& AUnitConverter) const {
  const int32_t n = FRtfLineSpacingType;
  const auto fixed = [&](int64_t ATwips) {
    const int32_t twips = TdxParagraphFormattingInfo::ClampSpacing(ATwips);
    // At least 1, since a small spacing could otherwise convert to 0 model units.
    return static_cast<float>(std::max(1, AUnitConverter.TwipsToModelUnits(twips)));
  };
  // Widened before the sign change, because the lowest 32-bit value has no positive counterpart in
  // 32 bits.
  if (n < 0) return fixed(-int64_t{n});
  if (FRtfLineSpacingMultiplier != 0)
    return TdxParagraphFormattingInfo::ClampLineSpacing(TzaDiveDizuParagraphLineSpacing::Multiple,
                                                        static_cast<double>(n) / SingleLineTwips);
  if (n > 0) return fixed(n);
  return FUseLineSpacingMultiplier ? static_cast<float>(AUnitConverter.TwipsToModelUnits(SingleLineTwips)) : 0.0f;
}

void TdxRtfParagraphFormattingInfo::ApplyLineSpacing(const IdxDocumentModelUnitConverter& AUnitConverter) {
  FInfo.SetLineSpacingType(CalcLineSpacingType());
  FInfo.SetLineSpacing(CalcLineSpacing(AUnitConverter));
}

// The side is chosen before the reset, because UpdateProcessedBorder works on whichever side is
// current.
void TdxRtfParagraphFormattingInfo::StartBorder(TdxRtfParagraphBorder ASide) {
  FProcessedBorder = ASide;
  UpdateProcessedBorder([](TdxBorderInfo& ABorder) { ABorder = TdxBorderInfo(); });
}

void TdxRtfParagraphFormattingInfo::UpdateProcessedBorder(const std::function<void(TdxBorderInfo&)>& AChange) {
  using B = TdxRtfParagraphBorder;
  using TGetter = const TdxBorderInfo& (TdxParagraphFormattingInfo::*)() const;
  using TSetter = void (TdxParagraphFormattingInfo::*)(const TdxBorderInfo&);
  struct TSide {
    TGetter Get;
    TSetter Set;
  };
  // Indexed by TdxRtfParagraphBorder, so the rows must keep the order of its values. The null row
  // stands for None, which returns before the lookup.
  static constexpr TSide Sides[] = {
      {nullptr, nullptr},
      {&TdxParagraphFormattingInfo::GetTopBorder, &TdxParagraphFormattingInfo::SetTopBorder},
      {&TdxParagraphFormattingInfo::GetBottomBorder, &TdxParagraphFormattingInfo::SetBottomBorder},
      {&TdxParagraphFormattingInfo::GetLeftBorder, &TdxParagraphFormattingInfo::SetLeftBorder},
      {&TdxParagraphFormattingInfo::GetRightBorder, &TdxParagraphFormattingInfo::SetRightBorder},
  };
  if (FProcessedBorder == B::None) return;
  const TSide& side = Sides[static_cast<size_t>(FProcessedBorder)];
  // The getter gives a const reference, so the change is made on a copy and stored through the
  // setter of the same side.
  TdxBorderInfo border;
  border.CopyFrom((FInfo.*side.Get)());
  AChange(border);
  (FInfo.*side.Set)(border);
}

// ---- section ----

void TdxRtfSectionFormattingInfo::InitializeDefault(const TdxDocumentModel& ADocumentModel) {
  // The current column index and the two flags keep their values as well as the page.
  const TdxDocumentCache& cache = TdxDocumentCache::Of(ADocumentModel);
  FMargins.CopyFrom(cache.MarginsInfoCache().GetItem(0));
  FPageNumbering.CopyFrom(cache.PageNumberingInfoCache().GetItem(0));
  FGeneralSectionInfo.CopyFrom(cache.GeneralSectionInfoCache().GetItem(0));
  FLineNumbering.CopyFrom(cache.LineNumberingInfoCache().GetItem(0));
  FColumns.CopyFrom(cache.ColumnsInfoCache().GetItem(0));
  // Footnotes and endnotes share one cache but have separate default items.
  FFootNote.CopyFrom(cache.FootNoteInfoCache().GetItem(TdxFootNoteInfoCache::DefaultFootNoteItemIndex()));
  FEndNote.CopyFrom(cache.FootNoteInfoCache().GetItem(TdxFootNoteInfoCache::DefaultEndNoteItemIndex()));
}

// Index 2 in a list of one column grows it to three, and a negative index counts as 0. The
// reference is into the caller's list, so it holds only until that list is resized.
TdxColumnInfo& TdxRtfSectionFormattingInfo::EnsureCurrentColumn(TdxColumnInfoCollection& AColumns) const {
  const auto index = static_cast<size_t>(std::max(0, FCurrentColumnIndex));
  if (AColumns.size() <= index) AColumns.resize(index + 1);
  return AColumns[index];
}

void TdxRtfSectionFormattingInfo::SetCurrentColumnSpace(int32_t AValue) {
  // The columns are edited in a local list and handed back whole, so the setter sees the complete
  // change.
  TdxColumnInfoCollection columns = FColumns.GetColumns();
  EnsureCurrentColumn(columns).SetSpace(AValue);
  FColumns.SetColumns(columns);
}

void TdxRtfSectionFormattingInfo::SetCurrentColumnWidth(int32_t AValue) {
  TdxColumnInfoCollection columns = FColumns.GetColumns();
  EnsureCurrentColumn(columns).SetWidth(AValue);
  FColumns.SetColumns(columns);
}

// ---- input position ----

TdxRtfInputPosition::TdxRtfInputPosition(TdxPieceTable* APieceTable)
    : TdxInputPosition(APieceTable),
      FRtfFormattingInfo(std::make_unique<TdxRtfFormattingInfo>(static_cast<uint32_t>(GetAnsiCodePage()))),
      FSectionFormattingInfo(static_cast<const TdxDocumentModel&>(*APieceTable->DocumentModel())) {
  TdxCharacterFormattingBase& formatting = CharacterFormatting();
  formatting.SetFontName(RtfDefaultFontName);
  formatting.SetDoubleFontSize(RtfDefaultDoubleFontSize);
  // Must follow the two setters, so that the font name and size hold values yet count as not set.
  formatting.ResetUse(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
}

TdxRtfInputPosition::~TdxRtfInputPosition() = default;

// Unlike the constructor, this does not reset the use options afterwards, so the font name and
// size stay counted as set.
void TdxRtfInputPosition::ApplyDocumentCharacterDefaults() {
  TdxCharacterFormattingBase& formatting = CharacterFormatting();
  formatting.CopyFrom(TdxSimpleDocumentCache::Of(*PieceTable()->DocumentModel()).CharacterFormattingInfoCache().GetItem(0),
                      TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()));
  formatting.SetFontName(RtfDefaultFontName);
  formatting.SetDoubleFontSize(RtfDefaultDoubleFontSize);
}

std::unique_ptr<TdxRtfInputPositionState> TdxRtfInputPosition::GetState() const {
  return std::make_unique<TdxRtfInputPositionState>(*this);
}

// Section formatting, old list level definitions and the paragraph table styles are not in the
// snapshot, so changes made to them inside a group outlive it.
void TdxRtfInputPosition::SetState(TdxRtfInputPositionState& AState) {
  CharacterFormatting().CopyFrom(*AState.FCharacterFormatting);
  SetCharacterStyleIndex(AState.FCharacterStyleIndex);
  FParagraphFormattingInfo.CopyFrom(AState.FParagraphFormattingInfo);
  FParagraphFrameFormattingInfo =
      AState.FParagraphFrameFormattingInfo ? AState.FParagraphFrameFormattingInfo->Clone() : nullptr;
  // Moved rather than copied: the snapshot is left without its formatting info and can be applied
  // only once.
  FRtfFormattingInfo = std::move(AState.FRtfFormattingInfo);
  FOldList = AState.FOldList;
  FTableStyleIndex = AState.FTableStyleIndex;
  FFonts = AState.FFonts;
  // The flags are not stored; they are rebuilt from the restored names, so they can be on again
  // even if they had been cleared when the snapshot was taken.
  RecalcUseAssociatedProperties();
}

// With the type set to LowAnsiCharactersFont, the name goes to that associated font and the main
// font name stays. The type then returns to Undefined, so the next name goes to the main font
// unless a type is set again.
void TdxRtfInputPosition::SetFont(const TdxString& AValue) {
  using F = TdxRtfFontType;
  switch (FFonts.FFontType) {
    case F::Undefined:
      CharacterFormatting().SetFontName(AValue);
      ClearAssociatedFontFlags();
      return;
    case F::DoubleByteCharactersFont: FFonts.FDoubleByteCharactersFontName = AValue; break;
    case F::LowAnsiCharactersFont: FFonts.FLowAnsiCharactersFontName = AValue; break;
    case F::HighAnsiCharactersFont: FFonts.FHighAnsiCharactersFontName = AValue; break;
  }
  RecalcUseAssociatedProperties();
  FFonts.FFontType = F::Undefined;
}

void TdxRtfInputPosition::ClearAssociatedFontFlags() {
  FUseDoubleByteCharactersFontName = false;
  FUseLowAnsiCharactersFontName = false;
  FUseHighAnsiCharactersFontName = false;
}

void TdxRtfInputPosition::RecalcUseAssociatedProperties() {
  FUseDoubleByteCharactersFontName = !FFonts.FDoubleByteCharactersFontName.empty();
  FUseLowAnsiCharactersFontName = !FFonts.FLowAnsiCharactersFontName.empty();
  FUseHighAnsiCharactersFontName = !FFonts.FHighAnsiCharactersFontName.empty();
}

// Owned objects are cloned so later changes to the position do not reach the snapshot. The old
// list state is a plain copy, so its level description stays shared with the position.
TdxRtfInputPositionState::TdxRtfInputPositionState(const TdxRtfInputPosition& APosition)
    : FCharacterFormatting(APosition.CharacterFormatting().Clone()),
      FCharacterStyleIndex(APosition.CharacterStyleIndex()),
      FParagraphFormattingInfo(APosition.FParagraphFormattingInfo),
      FRtfFormattingInfo(APosition.FRtfFormattingInfo->Clone()),
      FParagraphFrameFormattingInfo(
          APosition.FParagraphFrameFormattingInfo ? APosition.FParagraphFrameFormattingInfo->Clone() : nullptr),
      FOldList(APosition.FOldList),
      FTableStyleIndex(APosition.FTableStyleIndex),
      FFonts(APosition.FFonts) {}

TdxRtfInputPositionState::~TdxRtfInputPositionState() = default;

// The system's ANSI code page serves until SetDefaultCodePage replaces it.
TdxRtfDocumentProperties::TdxRtfDocumentProperties() : FDefaultCodePage(static_cast<uint32_t>(GetAnsiCodePage())) {}
