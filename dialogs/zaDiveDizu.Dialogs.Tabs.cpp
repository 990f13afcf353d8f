/*
 * Edits a copy of a tab list and hands it back on ApplyChanges, while a scope object tells new
 * controllers which form opened them.
 */
#include "dialogs/zaDiveDizu.Dialogs.Tabs.h"

#include <cstdlib>

namespace {

IdxFormOwner*& CurrentOwner() {
  static IdxFormOwner* owner = nullptr;
  return owner;
}

constexpr int32_t GClosePositionDistance = 4;

}  // namespace

TdxTabsFormOwnerScope::TdxTabsFormOwnerScope(IdxFormOwner* AOwner) : FPrevious(CurrentOwner()) {
  CurrentOwner() = AOwner;
}

// Putting the previous owner back lets scopes nest, provided they end in reverse order of
// creation.
TdxTabsFormOwnerScope::~TdxTabsFormOwnerScope() { CurrentOwner() = FPrevious; }

IdxFormOwner* TdxTabsFormOwnerScope::Current() { return CurrentOwner(); }

TdxTabsFormController::TdxTabsFormController(TdxTabsFormControllerParameters& AParameters)
    : FControllerParameters(AParameters),
      FSourceTabInfo(AParameters.Values.TabInfo),
      FTabInfo(AParameters.Values.TabInfo.Clone()),
      FDefaultTabWidth(AParameters.Values.DefaultTabWidth),
      FFormOwner(TdxTabsFormOwnerScope::Current()) {}

void TdxTabsFormController::ApplyChanges() {
  // Without clearing first, stops deleted in the copy would survive.
  FSourceTabInfo.Clear();
  FSourceTabInfo.AddRange(*FTabInfo);
  FControllerParameters.Values.DefaultTabWidth = FDefaultTabWidth;
}

// List order decides, not the smallest distance: with stops at 100 and 103, position 103 finds
// 100.
const TdxTabInfo* FindTabStopWithClosePosition(const TdxTabFormattingInfo& AList, int32_t APosition) {
  for (const TdxTabInfo& tab : AList.Items())
    if (std::abs(tab.Position() - APosition) <= GClosePositionDistance) return &tab;
  return nullptr;
}
