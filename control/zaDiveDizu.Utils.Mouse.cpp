#include "control/zaDiveDizu.Utils.Mouse.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<TdxDragDropEffect, uint32_t>, 4> OleEffectBits{{
    {TdxDragDropEffect::Copy, 1u}, {TdxDragDropEffect::Move, 2u}, {TdxDragDropEffect::Link, 4u},
    {TdxDragDropEffect::Scroll, 0x80000000u}}};

}  // namespace

uint32_t dxDragDropEffectsToOleDragDropEffects(TdxDragDropEffects AEffects) {
  uint32_t result = 0;
  for (const auto& [effect, bit] : OleEffectBits)
    if (AEffects.Contains(effect)) result |= bit;
  return result;
}

TdxDragDropEffects dxOleDragDropEffectsToDragDropEffects(uint32_t AEffects) {
  TdxDragDropEffects result;
  for (const auto& [effect, bit] : OleEffectBits)
    if (AEffects & bit) result.Include(effect);
  return result;
}

TdxQueryContinueDragEventArgs::TdxQueryContinueDragEventArgs(bool AEscapePressed, TShiftState AKeyStates)
    : EscapePressed(AEscapePressed), KeyStates(AKeyStates) {
  if (AEscapePressed)
    Action = TdxDragAction::Cancel;
  else if (!AKeyStates.Contains(TShiftStateItem::Left) && !AKeyStates.Contains(TShiftStateItem::Right))
    Action = TdxDragAction::Drop;
}
