#include "dialogs/zaDiveDizu.Dialogs.ControlHelpers.h"

#include "control/zaDiveDizu.Utils.Keyboard.h"
#include "platform/Platform.Character.h"

#include <algorithm>

// ---- TdxCustomControlHelper ----

TdxCustomControlHelper::TdxCustomControlHelper() : FBatchUpdateHelper(std::make_unique<TdxBatchUpdateHelper>(this)) {}

TdxCustomControlHelper::~TdxCustomControlHelper() = default;

void TdxCustomControlHelper::UpdateControl() {
  if (GetIsUpdateLocked()) {
    FDeferredUpdateControl = true;
    return;
  }
  UnsubscribeControlsEvents();
  UpdateControlCore();
  SubscribeControlsEvents();
}

void TdxCustomControlHelper::OnFirstBeginUpdate() {
  UnsubscribeControlsEvents();
  FDeferredUpdateControl = false;
}

// ---- TdxCustomListBoxHelper ----

namespace {

TdxString Lower(const TdxString& AText) { return TdxCharacter::LowerCase(AText, GetDefaultLanguage()); }

}  // namespace

TdxCustomListBoxHelper::TdxCustomListBoxHelper(IdxHelperTextEdit* AEditControl, IdxHelperListBox* AListControl)
    : FEditControl(AEditControl), FListControl(AListControl), FOldEditControlChange(AEditControl->GetOnChange()) {}

TdxCustomListBoxHelper::~TdxCustomListBoxHelper() { UnsubscribeControlsEvents(); }

bool TdxCustomListBoxHelper::Validate() {
  const bool result = FEditControl->ValidateEdit();
  if (!result) FEditControl->SetFocus();
  return result;
}

void TdxCustomListBoxHelper::SubscribeControlsEvents() {
  FEditControl->SetOnChange([this] { EditControlChange(); });
  FEditControl->SetOnExit([this] { EditControlExit(); });
  FEditControl->SetOnKeyDown([this](uint16_t AKey) { EditControlKeyDown(AKey); });
  FListControl->SetOnClick([this] { ListControlClick(); });
}

void TdxCustomListBoxHelper::UnsubscribeControlsEvents() {
  FEditControl->SetOnChange(FOldEditControlChange);
  FEditControl->SetOnExit(nullptr);
  FEditControl->SetOnKeyDown(nullptr);
  FListControl->SetOnClick(nullptr);
}

void TdxCustomListBoxHelper::DoChange() {
  if (FOnChange) FOnChange();
}

void TdxCustomListBoxHelper::EditControlChange() {
  if (FOldEditControlChange) FOldEditControlChange();
  if (FListControl->Focused()) return;
  FNearestIndex = 0;
  const TdxString text = Lower(FEditControl->GetText());
  if (text.empty()) return;
  for (int32_t i = 0; i < FListControl->Count(); ++i) {
    if (Lower(FListControl->Item(i)) != text) continue;
    FListControl->SetItemIndex(i);
    FNearestIndex = i;
    return;
  }
  for (int32_t i = 0; i < FListControl->Count(); ++i) {
    if (!Lower(FListControl->Item(i)).starts_with(text)) continue;
    FListControl->SetTopIndex(i);
    FNearestIndex = i;
    break;
  }
  // Only an exact match is ever selected while typing.
  FListControl->SetItemIndex(-1);
}

// At least one entry, so the page keys move even on a list shorter than two rows.
int32_t TdxCustomListBoxHelper::PageSize() const {
  const int32_t itemHeight = FListControl->ItemHeight();
  return itemHeight > 0 ? std::max(FListControl->Height() / itemHeight - 1, 1) : 1;
}

void TdxCustomListBoxHelper::EditControlKeyDown(uint16_t AKey) {
  const int32_t count = FListControl->Count();
  const int32_t index = FListControl->GetItemIndex();
  int32_t target;
  switch (AKey) {
    case TdxVirtualKeys::Prior: target = std::max(index - PageSize(), 0); break;
    case TdxVirtualKeys::Next: target = std::min(index + PageSize(), count - 1); break;
    case TdxVirtualKeys::Up: target = std::max(index - 1, 0); break;
    case TdxVirtualKeys::Down: target = std::min(index + 1, count - 1); break;
    default: return;
  }
  FListControl->SetItemIndex(index < 0 ? std::min(FNearestIndex, count - 1) : target);
  ListControlClick();
}

void TdxCustomListBoxHelper::ListControlClick() {
  const int32_t index = FListControl->GetItemIndex();
  if (index < 0) return;
  DoUpdateEditControl(FListControl->Item(index));
  DoChange();
}
