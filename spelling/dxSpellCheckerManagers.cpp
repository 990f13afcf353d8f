#include "spelling/dxSpellCheckerManagers.h"

#include "platform/Platform.SharedValue.h"
#include "platform/Platform.UIThreadSync.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/dxSpellCheckerIgnoreList.h"

// Focused control

namespace {

TdxSharedValue<std::function<IdxUnknown*()>>& FocusedControlProvider() {
  static TdxSharedValue<std::function<IdxUnknown*()>> provider;
  return provider;
}

}  // namespace

void SetSpellCheckerFocusedControlProvider(std::function<IdxUnknown*()> AProvider) {
  FocusedControlProvider().Set(std::move(AProvider));
}

IdxUnknown* GetSpellCheckerFocusedControl() {
  const std::function<IdxUnknown*()> provider = FocusedControlProvider().Get();
  return provider ? provider() : nullptr;
}

// Custom manager

bool TdxSpellCheckerCustomManager::CanCheck(IdxUnknown* AControl) {
  for (IdxUnknown* control = AControl; control;) {
    if (dynamic_cast<IdxDisabledSpellChecking*>(control)) return false;
    auto* parent = dynamic_cast<IdxSpellCheckerControlParent*>(control);
    control = parent ? parent->GetParentControl() : nullptr;
  }
  return true;
}

IdxUnknown* TdxSpellCheckerCustomManager::Edit() const { return FAdapter ? FAdapter->GetEdit() : nullptr; }

void TdxSpellCheckerCustomManager::SetEdit(IdxUnknown* AValue) {
  if (AValue == Edit()) return;
  FinalizeController();
  InitializeController(AValue);
}

void TdxSpellCheckerCustomManager::CheckStart(IdxUnknown* AControl) {
  if (!GetActive()) return;
  SetEdit(TdxSpellCheckerAdapters::IsSupported(AControl) ? AControl : nullptr);
}

void TdxSpellCheckerCustomManager::CheckFinish() { SetEdit(nullptr); }

void TdxSpellCheckerCustomManager::ValidateAdapter() {
  if (!FAdapter) CheckStart(GetSpellCheckerFocusedControl());
}

bool TdxSpellCheckerCustomManager::CreateAdapter(IdxUnknown* AObject,
                                                 std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  return TdxSpellCheckerAdapters::CreateAdapter(AObject, AAdapter);
}

std::unique_ptr<TdxSpellCheckerCustomCheckMode> TdxSpellCheckerCustomManager::CreateCheckMode() {
  return ::CreateCheckMode<TdxSpellCheckerCustomCheckMode>(FSpellChecker, FAdapter);
}

void TdxSpellCheckerCustomManager::InitializeController(IdxUnknown* AControl) {
  FContainer = nullptr;
  if (!AControl || !CanCheck(AControl)) return;
  FContainer = TdxSpellCheckerIgnoreOnceListsManager::CheckControl(AControl);
  std::shared_ptr<IdxSpellCheckerAdapter> adapter;
  if (!CreateAdapter(AControl, adapter) || !DoStart(FContainer)) return;
  FAdapter = std::move(adapter);
  FCheckMode = CreateCheckMode();
}

void TdxSpellCheckerCustomManager::FinalizeController() {
  if (!FCheckMode) return;
  DoFinish(FContainer);
  DoFinalizeController();
  FCheckMode.reset();
  FContainer = nullptr;
  FAdapter.reset();
}

// Check-as-you-type manager

TdxSpellCheckerCustomCheckAsYouTypeManager::~TdxSpellCheckerCustomCheckAsYouTypeManager() {
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
  FinalizeController();
}

TdxSpellCheckerCheckAsYouTypeOptions& TdxSpellCheckerCustomCheckAsYouTypeManager::Options() const {
  return FSpellChecker->CheckAsYouTypeOptions();
}

bool TdxSpellCheckerCustomCheckAsYouTypeManager::IsSpellCheckerReady() const {
  return FSpellChecker->ActiveDictionaryCount() > 0;
}

bool TdxSpellCheckerCustomCheckAsYouTypeManager::GetActive() { return Options().Active(); }

void TdxSpellCheckerCustomCheckAsYouTypeManager::CheckStart(IdxUnknown* AControl) {
  if (!IsManualCheck()) TdxSpellCheckerCustomManager::CheckStart(AControl);
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::CheckFinish() {
  if (!IsManualCheck()) TdxSpellCheckerCustomManager::CheckFinish();
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::BeginManualCheck() {
  if (++FManualCheckCount == 1) ManualCheckStateChanged();
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::EndManualCheck() {
  if (--FManualCheckCount == 0) ManualCheckStateChanged();
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::ManualCheckStateChanged() {
  if (IsManualCheck()) return;
  TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(
      this, [this] { CheckStart(GetSpellCheckerFocusedControl()); });
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::StartManualSpelling(
    const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  FSpellChecker->InternalCheck(AAdapter);
}

bool TdxSpellCheckerCustomCheckAsYouTypeManager::DoStart(IdxUnknown* AControl) {
  return FSpellChecker->DoCheckAsYouTypeStart(AControl);
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::DoFinish(IdxUnknown* AControl) {
  FSpellChecker->DoCheckAsYouTypeFinish(AControl);
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::InnerShowPopupMenu(IdxUnknown* APopupMenu,
                                                                    const TdxSpellCheckerPoint&) {
  // The window side shows the menu itself when the event leaves it unhandled.
  FSpellChecker->DoCheckAsYouTypePopup(APopupMenu);
}

// Auto-correct manager

TdxSpellCheckerCustomAutoCorrectManager::~TdxSpellCheckerCustomAutoCorrectManager() { FinalizeController(); }

TdxSpellCheckerAutoCorrectOptions& TdxSpellCheckerCustomAutoCorrectManager::Options() const {
  return FSpellChecker->AutoCorrectOptions();
}

bool TdxSpellCheckerCustomAutoCorrectManager::GetActive() { return Options().Active(); }

bool TdxSpellCheckerCustomAutoCorrectManager::DoAutoCorrect(TdxSpellCheckerAutoCorrectCustomRule* ARule,
                                                            TdxSpellCheckerAutoCorrectWordRange& AWordRange) {
  return FSpellChecker->DoAutoCorrect(ARule, AWordRange);
}

void TdxSpellCheckerCustomAutoCorrectManager::KeyPress(char16_t AKey) {
  ValidateAdapter();
  FLastKey = AKey;
}

bool TdxSpellCheckerCustomAutoCorrectManager::CreateAdapter(IdxUnknown* AObject,
                                                            std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  return TdxSpellCheckerCustomManager::CreateAdapter(AObject, AAdapter) &&
         dynamic_cast<IdxSpellCheckerAutoCorrectAdapter*>(AAdapter.get()) != nullptr;
}

bool TdxSpellCheckerCustomAutoCorrectManager::DoStart(IdxUnknown* AControl) {
  return FSpellChecker->DoAutoCorrectStart(AControl);
}

void TdxSpellCheckerCustomAutoCorrectManager::DoFinish(IdxUnknown* AControl) {
  FSpellChecker->DoAutoCorrectFinish(AControl);
}
