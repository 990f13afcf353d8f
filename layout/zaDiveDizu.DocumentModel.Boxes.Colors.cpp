#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <memory>

namespace {

const TdxTextRunBase& TextRunOf(const TdxBox& ABox, const TdxCustomPieceTable& APieceTable) {
  const auto* run = dynamic_cast<const TdxTextRunBase*>(ABox.GetRun(APieceTable));
  if (!run) TzaDiveDizuExceptions::ThrowInternalException();
  return *run;
}

const TdxParagraph& ParagraphOf(const TdxBox& ABox, const TdxCustomPieceTable& APieceTable) {
  const auto* paragraph = dynamic_cast<const TdxParagraph*>(ABox.GetRun(APieceTable)->Paragraph());
  if (!paragraph) TzaDiveDizuExceptions::ThrowInternalException();
  return *paragraph;
}

// The number's properties are merged afresh for every question; a paragraph without a
// list level has none, and the number then looks as its run.
template <class TResult, class TGet, class TFallback>
TResult FromNumeration(const TdxBox& ABox, const TdxCustomPieceTable& APieceTable, TGet AGet, TFallback AFallback) {
  const std::unique_ptr<TdxMergedCharacterProperties> properties =
      ParagraphOf(ABox, APieceTable).GetNumerationCharacterProperties();
  return properties ? AGet(properties->Info()) : AFallback();
}

TdxAlphaColor LineColor(TdxAlphaColor ACore, const TdxBox& ABox, const TdxCustomPieceTable& APieceTable,
                        const TdxTextColors& ATextColors, TdxAlphaColor ABackColor) {
  return ACore == TdxAlphaColors::Empty ? ABox.GetActualForeColor(APieceTable, ATextColors, ABackColor) : ACore;
}

}  // namespace

TdxAlphaColor TdxBox::GetUnderlineColorCore(const TdxCustomPieceTable& APieceTable) const {
  return TextRunOf(*this, APieceTable).GetUnderlineColor();
}

TdxAlphaColor TdxBox::GetStrikeoutColorCore(const TdxCustomPieceTable& APieceTable) const {
  return TextRunOf(*this, APieceTable).GetStrikeoutColor();
}

TzaDiveDizuUnderlineType TdxBox::GetFontUnderlineType(const TdxCustomPieceTable& APieceTable) const {
  return TextRunOf(*this, APieceTable).GetFontUnderlineType();
}

TzaDiveDizuStrikeoutType TdxBox::GetFontStrikeoutType(const TdxCustomPieceTable& APieceTable) const {
  return TextRunOf(*this, APieceTable).GetFontStrikeoutType();
}

TdxAlphaColor TdxBox::GetActualForeColor(const TdxCustomPieceTable& APieceTable, const TdxTextColors& ATextColors,
                                         TdxAlphaColor ABackColor) const {
  const TdxTextRunBase& run = TextRunOf(*this, APieceTable);
  const TdxAlphaColor runBack = run.GetBackColor();
  const TdxAlphaColor back = TdxAlphaColors::IsTransparentOrEmpty(runBack) ? ABackColor : runBack;
  return TdxAutoColorUtils::GetActualForeColor(back, run.GetForeColor(), ATextColors);
}

TdxAlphaColor TdxBox::GetActualUnderlineColor(const TdxCustomPieceTable& APieceTable, const TdxTextColors& ATextColors,
                                              TdxAlphaColor ABackColor) const {
  return LineColor(GetUnderlineColorCore(APieceTable), *this, APieceTable, ATextColors, ABackColor);
}

TdxAlphaColor TdxBox::GetActualStrikeoutColor(const TdxCustomPieceTable& APieceTable, const TdxTextColors& ATextColors,
                                              TdxAlphaColor ABackColor) const {
  return LineColor(GetStrikeoutColorCore(APieceTable), *this, APieceTable, ATextColors, ABackColor);
}

// ---- the number of a list paragraph ----

TdxFontInfo& TdxNumberingListBox::GetFontInfo(const TdxCustomPieceTable& APieceTable) const {
  TdxFontInfo* font = ParagraphOf(*this, APieceTable).GetNumerationFontInfo();
  return font ? *font : TdxMultiPositionBox::GetFontInfo(APieceTable);
}

TdxAlphaColor TdxNumberingListBox::GetUnderlineColorCore(const TdxCustomPieceTable& APieceTable) const {
  return FromNumeration<TdxAlphaColor>(
      *this, APieceTable, [](const TdxCharacterFormattingInfo& AInfo) { return AInfo.GetUnderlineColor(); },
      [&] { return TdxMultiPositionBox::GetUnderlineColorCore(APieceTable); });
}

TdxAlphaColor TdxNumberingListBox::GetStrikeoutColorCore(const TdxCustomPieceTable& APieceTable) const {
  return FromNumeration<TdxAlphaColor>(
      *this, APieceTable, [](const TdxCharacterFormattingInfo& AInfo) { return AInfo.GetStrikeoutColor(); },
      [&] { return TdxMultiPositionBox::GetStrikeoutColorCore(APieceTable); });
}

TzaDiveDizuUnderlineType TdxNumberingListBox::GetFontUnderlineType(const TdxCustomPieceTable& APieceTable) const {
  return FromNumeration<TzaDiveDizuUnderlineType>(
      *this, APieceTable, [](const TdxCharacterFormattingInfo& AInfo) { return AInfo.GetFontUnderlineType(); },
      [&] { return TdxMultiPositionBox::GetFontUnderlineType(APieceTable); });
}

TzaDiveDizuStrikeoutType TdxNumberingListBox::GetFontStrikeoutType(const TdxCustomPieceTable& APieceTable) const {
  return FromNumeration<TzaDiveDizuStrikeoutType>(
      *this, APieceTable, [](const TdxCharacterFormattingInfo& AInfo) { return AInfo.GetFontStrikeoutType(); },
      [&] { return TdxMultiPositionBox::GetFontStrikeoutType(APieceTable); });
}

TdxAlphaColor TdxNumberingListBox::GetActualForeColor(const TdxCustomPieceTable& APieceTable,
                                                      const TdxTextColors& ATextColors,
                                                      TdxAlphaColor ABackColor) const {
  return FromNumeration<TdxAlphaColor>(
      *this, APieceTable,
      [&](const TdxCharacterFormattingInfo& AInfo) {
        return TdxAutoColorUtils::GetActualForeColor(ABackColor, AInfo.GetForeColor(), ATextColors);
      },
      [&] { return TdxMultiPositionBox::GetActualForeColor(APieceTable, ATextColors, ABackColor); });
}
