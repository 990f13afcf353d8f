/*
 * Switches sides of the edited area's borders between the dialog's current border and the default
 * one. UpdateUIStateCore stores in the command state whether the sides already carry the current
 * border, and PerformModifyModelCore reads that mark back to choose between resetting and
 * applying. The mark is not worked out again on execution, so the state has to be updated first.
 * The commands defined at the end differ only in the sides they hand to this shared logic.
 */
#include "dialogs/zaDiveDizu.Dialogs.TableStyleBorders.h"

#include "dialogs/zaDiveDizu.Dialogs.TableStyle.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <array>

namespace {

using S = TdxTableBorderSide;

// These arrays have static storage, so the spans GetSides returns over them stay valid after the
// call.
constexpr std::array GTop{S::Top};
constexpr std::array GBottom{S::Bottom};
constexpr std::array GLeft{S::Left};
constexpr std::array GRight{S::Right};
constexpr std::array GInsideHorizontal{S::InsideHorizontal};
constexpr std::array GInsideVertical{S::InsideVertical};
constexpr std::array GInside{S::InsideHorizontal, S::InsideVertical};
constexpr std::array GOutside{S::Left, S::Right, S::Top, S::Bottom};
constexpr std::array GAll{S::Left, S::Right, S::Top, S::Bottom, S::InsideHorizontal, S::InsideVertical};

}  // namespace

void TdxToggleConditionalTableCellsBordersCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  AState->SetEnabled(true);
  // The list is empty because CalculateIsChecked ignores it and reads the sides from the style
  // controller.
  AState->SetChecked(CalculateIsChecked({}));
}

void TdxToggleConditionalTableCellsBordersCommandBase::PerformModifyModelCore(IdxCommandUIState* AState) {
  // A null state counts as unchecked, so the border is then applied, not reset.
  const bool checked = AState && AState->GetChecked();
  TdxBordersBase& borders = FTableStyleController->GetCurrentBorders();
  for (const S side : GetSides()) {
    if (checked)
      ResetBorder(borders.Border(side));
    else
      ModifyBorder(borders.Border(side));
  }
}

bool TdxToggleConditionalTableCellsBordersCommandBase::CalculateIsChecked(const std::vector<TdxBorderInfo>&) const {
  const TdxBorderInfo border = GetBorderToApply();
  TdxBordersBase& borders = FTableStyleController->GetCurrentBorders();
  // One differing side is enough to uncheck the command: with three of four outside sides
  // matching, the next run applies the border to all four.
  return std::ranges::all_of(GetSides(), [&](S ASide) { return borders.Border(ASide).GetInfo().Equals(border); });
}

void TdxToggleConditionalTableCellsBordersCommandBase::ModifyBorder(TdxBorderBase& ABorder) const {
  const TdxBorderInfo border = GetBorderToApply();
  ABorder.BeginUpdate();
  // EndUpdate sits in the finally part so that a throwing setter cannot leave the border's update
  // open.
  TryFinally(
      [&] {
        ABorder.SetStyle(border.GetStyle());
        ABorder.SetWidth(border.GetWidth());
        ABorder.SetColor(border.GetColor());
      },
      [&] { ABorder.EndUpdate(); });
}

void TdxToggleConditionalTableCellsBordersCommandBase::ResetBorder(TdxBorderBase& ABorder) const {
  ABorder.CopyFrom(TdxSimpleDocumentCache::Of(*GetDocumentModel()).BorderInfoCache().GetDefaultItem());
}

#define ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(AClass, ASides) \
  std::span<const TdxTableBorderSide> AClass::GetSides() const { return ASides; }
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsTopBorderCommand, GTop)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsBottomBorderCommand, GBottom)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsLeftBorderCommand, GLeft)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsRightBorderCommand, GRight)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsInsideHorizontalBorderCommand, GInsideHorizontal)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsInsideVerticalBorderCommand, GInsideVertical)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsInsideBorderCommand, GInside)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsOutsideBorderCommand, GOutside)
ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES(TdxToggleConditionalTableCellsAllBordersBorderCommand, GAll)
#undef ZADIVEDIZU_CONDITIONAL_BORDERS_SIDES
