/*
 * Attaches spelling to one editor at a time and corrects words as they are typed. SetEdit carries
 * each change of editor: the old one is finished first, then the new one gets an adapter, DoStart
 * may refuse it, and the check mode is made last. The check-as-you-type side ignores such changes
 * during a manual check. The auto-correct side takes each key through collecting the word, asking
 * the engine and letting the adapter apply the rule; its controller, engine and last rule are
 * dropped together.
 */
#include "spelling/dxSpellCheckerManagers.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.SharedValue.h"
#include "platform/Platform.UIThreadSync.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerAutoCorrect.h"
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
  // The local copy keeps the function alive through the call, even when another provider is set
  // meanwhile.
  const std::function<IdxUnknown*()> provider = FocusedControlProvider().Get();
  return provider ? provider() : nullptr;
}

// Custom manager

bool TdxSpellCheckerCustomManager::CanCheck(IdxUnknown* AControl) {
  // Walks up from the control, so one disabling parent decides for everything below it. The walk
  // ends with true at an object that names no parent; a null control passes too, which is why
  // InitializeController tests for null itself.
  for (IdxUnknown* control = AControl; control;) {
    if (dynamic_cast<IdxDisabledSpellChecking*>(control)) return false;
    auto* parent = dynamic_cast<IdxSpellCheckerControlParent*>(control);
    control = parent ? parent->GetParentControl() : nullptr;
  }
  return true;
}

IdxUnknown* TdxSpellCheckerCustomManager::Edit() const { return FAdapter ? FAdapter->GetEdit() : nullptr; }

void TdxSpellCheckerCustomManager::SetEdit(IdxUnknown* AValue) {
  // A repeated call for the attached editor must not finish and restart it. With nothing attached
  // Edit() is null, so a second CheckFinish ends here as well.
  if (AValue == Edit()) return;
  FinalizeController();
  InitializeController(AValue);
}

void TdxSpellCheckerCustomManager::CheckStart(IdxUnknown* AControl) {
  if (!GetActive()) return;
  SetEdit(TdxSpellCheckerAdapters::IsSupported(AControl) ? AControl : nullptr);
}

// Has no GetActive test, unlike CheckStart, so an editor attached before the option was turned off
// can still be detached.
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
  // The adapter stays in a local until DoStart agrees. After a refusal FAdapter is still null, so
  // Edit() reports nothing attached and a later SetEdit for the same control tries again.
  if (!CreateAdapter(AControl, adapter) || !DoStart(FContainer)) return;
  FAdapter = std::move(adapter);
  FCheckMode = CreateCheckMode();
}

void TdxSpellCheckerCustomManager::FinalizeController() {
  if (!FCheckMode) return;
  // Both calls run while the container, check mode and adapter are still set; the check mode then
  // goes before the adapter it was made with.
  DoFinish(FContainer);
  DoFinalizeController();
  FCheckMode.reset();
  FContainer = nullptr;
  FAdapter.reset();
}

// Check-as-you-type manager

TdxSpellCheckerCustomCheckAsYouTypeManager::~TdxSpellCheckerCustomCheckAsYouTypeManager() {
  // Queued CheckStart calls capture this, so they are withdrawn by owner before the manager goes
  // away.
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
  // Called at this level because in a base destructor the virtual DoFinish would no longer reach
  // this class's override.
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
  // Manual checks nest, and only the outermost pair counts: after two begins one end leaves the
  // count at 1, and the second brings it to 0 and queues the restart.
  if (++FManualCheckCount == 1) ManualCheckStateChanged();
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::EndManualCheck() {
  if (--FManualCheckCount == 0) ManualCheckStateChanged();
}

void TdxSpellCheckerCustomCheckAsYouTypeManager::ManualCheckStateChanged() {
  if (IsManualCheck()) return;
  // The restart takes the control that has the focus when the queued call runs, not now.
  // CheckStart tests IsManualCheck again, so a manual check begun in between keeps it from
  // attaching.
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
  // AAdapter can be set although the result is false; InitializeController passes a local and
  // drops it, so an editor whose adapter cannot auto-correct is not attached.
  return TdxSpellCheckerCustomManager::CreateAdapter(AObject, AAdapter) &&
         dynamic_cast<IdxSpellCheckerAutoCorrectAdapter*>(AAdapter.get()) != nullptr;
}

bool TdxSpellCheckerCustomAutoCorrectManager::DoStart(IdxUnknown* AControl) {
  return FSpellChecker->DoAutoCorrectStart(AControl);
}

void TdxSpellCheckerCustomAutoCorrectManager::DoFinish(IdxUnknown* AControl) {
  FSpellChecker->DoAutoCorrectFinish(AControl);
}

// The edit boxes' auto-correct manager

namespace {

constexpr char16_t CtrlZ = 26;

int32_t Offset(const IdxSpellCheckerPositionPtr& APosition) { return APosition ? APosition->ToInteger() : 0; }

char16_t CharacterBefore(IdxSpellCheckTextController& AController, int32_t AOffset) {
  // Offsets lie between characters: offset 7 reads the range from 6 to 7. An empty result becomes
  // U+0000, since front() needs a character.
  const std::u16string text = AController.GetWord(AController.CreatePosition(AOffset - 1), AController.CreatePosition(AOffset));
  return text.empty() ? char16_t{0} : text.front();
}

}  // namespace

TdxSpellCheckerAutoCorrectManager::TdxSpellCheckerAutoCorrectManager(TdxCustomSpellChecker* ASpellChecker)
    : TdxSpellCheckerCustomAutoCorrectManager(ASpellChecker) {}

TdxSpellCheckerAutoCorrectManager::~TdxSpellCheckerAutoCorrectManager() = default;

void TdxSpellCheckerAutoCorrectManager::Initialize() {
  // The engine goes first because it was given a raw pointer to the text controller.
  FEngine.reset();
  FTextController.reset();
  FLastApplyRule.reset();
  FPrevWord.clear();
}

void TdxSpellCheckerAutoCorrectManager::KeyPress(char16_t AKey) {
  TdxSpellCheckerCustomAutoCorrectManager::KeyPress(AKey);
  auto* adapter = dynamic_cast<IdxSpellCheckerAutoCorrectAdapter*>(Adapter());
  if (!GetActive() || !adapter) return;
  if (AKey == CtrlZ) {
    Undo();
    return;
  }
  TdxSpellCheckerAutoCorrectWordInfo info = CollectWord(*adapter, AKey);
  // Kept before Check, because CheckEvent may replace the word in info with a handler's.
  FPrevWord = info.Word;
  Engine(*adapter).Check(info);
  // Overwritten on each checked key, with null when no rule was found, so Undo reaches back no
  // further than the latest checked key.
  FLastApplyRule = info.Rule;
  if (!info.Rule) return;
  // The rule's own follow-up (Caps Lock off) belongs to the typing, applied or not.
  try {
    adapter->AutoCorrect(info);
  } catch (...) {
    info.Rule->AfterCorrect();
    throw;
  }
  info.Rule->AfterCorrect();
}

void TdxSpellCheckerAutoCorrectManager::Undo() {
  if (!FLastApplyRule) return;
  FLastApplyRule->Undo();
  FLastApplyRule.reset();
}

// Bound to the attached editor's text controller: a newly attached editor gets a new
// engine (DoFinalizeController forgets the old one).
TdxSpellCheckerAutoCorrectEngine& TdxSpellCheckerAutoCorrectManager::Engine(IdxSpellCheckerAutoCorrectAdapter& AAdapter) {
  if (FEngine) return *FEngine;
  FTextController = Adapter()->CreateController();
  FEngine = std::make_unique<TdxSpellCheckerAutoCorrectEngine>(FSpellChecker, FTextController.get());
  FEngine->SetIgnoreCaretReturn(AAdapter.GetIgnoreCaretReturn());
  FEngine->SetOnCheckEvent([this](TdxSpellCheckerAutoCorrectCustomRule* ARule, TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
    return CheckEvent(ARule, AInfo);
  });
  return *FEngine;
}

// The word that ends at the caret, back to white space or the start of the area.
TdxSpellCheckerAutoCorrectWordInfo TdxSpellCheckerAutoCorrectManager::CollectWord(
    IdxSpellCheckerAutoCorrectAdapter& AAdapter, char16_t AKey) {
  // Called for its side effect: FTextController exists only once the engine has been made.
  Engine(AAdapter);
  IdxSpellCheckTextController& controller = *FTextController;
  TdxSpellCheckerAutoCorrectWordInfo info;
  info.Reset();
  Adapter()->GetSpellingBounds(info.SpellingAreaStart, info.SpellingAreaFinish);
  // The controller is reused from key to key, so it is brought up to date with the editor before
  // the area is set on it.
  Adapter()->UpdateController(controller);
  controller.SetSpellingArea(info.SpellingAreaStart, info.SpellingAreaFinish);
  info.LastKey = AKey;
  const int32_t areaStart = Offset(info.SpellingAreaStart);
  // The key is not in the text yet, so the caret ends the word also for a carriage
  // return a one-line box drops; stepping back over it would cut the word's last letter.
  const int32_t cursor = AAdapter.GetCursorLogPosition();
  info.CursorLogPosition = cursor;
  // With the text "see teh", the area starting at 0 and the caret at 7, start steps back over h, e
  // and t and stops at 4, where the character before it is a space; the word is the range 4 to 7.
  // With the caret right after a space the range is empty.
  int32_t start = cursor;
  while (start > areaStart && !TdxCharacter::IsWhiteSpace(CharacterBefore(controller, start))) --start;
  info.WordPositionStart = controller.CreatePosition(start);
  info.WordPositionFinish = controller.CreatePosition(cursor);
  info.Word = controller.GetWord(info.WordPositionStart, info.WordPositionFinish);
  return info;
}

// The component's OnAutoCorrect sees the correction as a word range and may refuse or
// change it; a changed range becomes the record's word, range and caret.
bool TdxSpellCheckerAutoCorrectManager::CheckEvent(TdxSpellCheckerAutoCorrectCustomRule* ARule,
                                                   TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  const TdxSpellCheckerAutoCorrectWordRange proposed = AInfo.ToWordRange();
  TdxSpellCheckerAutoCorrectWordRange range = proposed;
  if (!DoAutoCorrect(ARule, range)) return false;
  if (range == proposed) return true;
  // Create knows only the handler's range, so the key, the spelling area and the rule are carried
  // over from the old record. An unchanged range has already returned above and keeps its record
  // as it was, caret included.
  TdxSpellCheckerAutoCorrectWordInfo changed = TdxSpellCheckerAutoCorrectWordInfo::Create(range, *FTextController);
  changed.LastKey = AInfo.LastKey;
  changed.SpellingAreaStart = AInfo.SpellingAreaStart;
  changed.SpellingAreaFinish = AInfo.SpellingAreaFinish;
  changed.Rule = AInfo.Rule;
  AInfo = std::move(changed);
  return true;
}
