// The spell checker's judgements, checks, answers and notifications.
#include "spelling/dxSpellChecker.h"

#include "platform/Platform.Dialogs.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerAutoCorrect.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/dxSpellCheckerIgnoreList.h"
#include "spelling/dxSpellCheckerManagers.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/dxSpellCheckerTextAdapter.h"

namespace {

// Runs AAction when the scope ends, also on a failure.
template <class TAction>
class TScopeExit {
public:
  explicit TScopeExit(TAction AAction) : FAction(std::move(AAction)) {}
  // An action must not let an exception out: a destructor is noexcept by default, so the program
  // would end at once.
  ~TScopeExit() { FAction(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

private:
  TAction FAction;
};

// Codes other than the two named here reach the CheckAsync callback as seUnknown.
TdxSpellingError ToSpellingError(TdxSpellCheckerSpellingCode ACode) {
  switch (ACode) {
    case TdxSpellCheckerSpellingCode::scMisspelled:
      return TdxSpellingError::seMisspelling;
    case TdxSpellCheckerSpellingCode::scRepeatedWords:
      return TdxSpellingError::seRepeating;
    default:
      return TdxSpellingError::seUnknown;
  }
}

}  // namespace

// Life and options

void TdxCustomSpellChecker::Loaded() {
  if (FAutoLoadDictionaries) LoadDictionaries(true);
}

void TdxCustomSpellChecker::SetSpellingOptions(const TdxSpellCheckerSpellingOptions& AValue) {
  FSpellingOptions->Assign(AValue);
}

void TdxCustomSpellChecker::SetAutoCorrectOptions(const TdxSpellCheckerAutoCorrectOptions& AValue) {
  FAutoCorrectOptions->Assign(AValue);
}

void TdxCustomSpellChecker::SetCheckAsYouTypeOptions(const TdxSpellCheckerCheckAsYouTypeOptions& AValue) {
  FCheckAsYouTypeOptions->Assign(AValue);
}

// A dialog check wins over checking as you type. RunDialogCheck sets FCheckMode for the length of
// its run; otherwise the manager's mode counts if the manager is active. The answer can be null,
// and callers have to allow for that.
TdxSpellCheckerCustomCheckMode* TdxCustomSpellChecker::CheckMode() const {
  if (FCheckMode) return FCheckMode;
  return FCheckAsYouTypeManager->GetActive() ? FCheckAsYouTypeManager->CheckMode() : nullptr;
}

bool TdxCustomSpellChecker::IsDialogCheckMode() {
  return dynamic_cast<TdxSpellCheckerDialogCheckMode*>(CheckMode()) != nullptr;
}

// Judging words

bool TdxCustomSpellChecker::IsValidWord(const std::u16string& AWord) {
  TdxSpellCheckerSingleWordParser helper(this);
  return InternalIsValidWord(AWord, &helper);
}

bool TdxCustomSpellChecker::InternalIsValidWord(const std::u16string& AWord, IdxSpellCheckerCheckModeHelper* AHelper) {
  // The methods called here take FCheckingLock again in the same thread, so it has to be a
  // recursive lock. Holding it over both steps keeps another thread from changing the helper, and
  // with it FRules, between setup and judgement.
  std::lock_guard lock(FCheckingLock);
  SetCheckModeHelper(AHelper);
  return InternalIsValidWord(AWord);
}

bool TdxCustomSpellChecker::InternalIsValidWord(const std::u16string& AWord) {
  std::lock_guard lock(FCheckingLock);
  bool valid = false;
  // An OnCheckWord handler that claims the word has the last say; FRules is asked only when it
  // does not.
  if (DoCheckWord(AWord, valid)) return valid;
  return FRules.IsValid(AWord);
}

// A word an OnCheckWord handler rejects is reported as misspelled.
TdxSpellCheckerSpellingCode TdxCustomSpellChecker::JudgeWord(const std::u16string& AWord,
                                                             IdxSpellCheckerCheckModeHelper* AHelper) {
  std::lock_guard lock(FCheckingLock);
  SetCheckModeHelper(AHelper);
  bool valid = false;
  if (DoCheckWord(AWord, valid))
    return valid ? TdxSpellCheckerSpellingCode::scNoError : TdxSpellCheckerSpellingCode::scMisspelled;
  if (FRules.IsValid(AWord)) return TdxSpellCheckerSpellingCode::scNoError;
  // The code is read right after IsValid and under the same lock, so that it belongs to this word
  // and not to one judged by another thread.
  const TdxSpellCheckerSpellingCode code = FRules.ErrorCode();
  // A rejected word must not come back as scNoError, or the caller would pass over it.
  return code == TdxSpellCheckerSpellingCode::scNoError ? TdxSpellCheckerSpellingCode::scMisspelled : code;
}

void TdxCustomSpellChecker::SetCheckModeHelper(IdxSpellCheckerCheckModeHelper* AHelper) {
  std::lock_guard lock(FCheckingLock);
  // FRules is built for one helper, so judging many words with the same helper costs one setup.
  // While the helper stays, changed options do not reach the rules; SpellingOptionsChanged
  // therefore detaches it.
  if (AHelper == FCheckModeHelper) return;
  FRules.Clear();
  FCheckModeHelper = AHelper;
  FSpellingOptions->PopulateRules(FRules, AHelper);
}

// Detaches a helper, which has to happen before the helper goes away, as FCheckModeHelper is a
// plain pointer. A helper that has already been replaced is ignored, so a late release cannot take
// away the one now in use.
void TdxCustomSpellChecker::ReleaseCheckModeHelper(IdxSpellCheckerCheckModeHelper* AHelper) {
  std::lock_guard lock(FCheckingLock);
  if (AHelper == FCheckModeHelper) SetCheckModeHelper(nullptr);
}

std::u16string TdxCustomSpellChecker::GetWordChars() {
  std::u16string chars = u"'";
  for (int32_t i = 0; i < ActiveDictionaryCount(); ++i) ActiveDictionaries(i)->UpdateWordChars(chars);
  return chars;
}

// Checking text

bool TdxCustomSpellChecker::CheckAsync(IdxUnknown* AControl, IdxSpellCheckTextController& AController,
                                       const IdxSpellCheckerPositionPtr& AFrom, const IdxSpellCheckerPositionPtr& ATo,
                                       const TdxSpellCheckerCheckAsyncCallback& ACallback,
                                       const std::u16string& APrevWord) {
  // A null control or a refusing OnCheckAsYouTypeStart handler returns before the guard below
  // exists, so no finish event is raised. The false looks the same to the caller as a check
  // stopped by the callback.
  if (!DoCheckAsYouTypeStart(AControl)) return false;
  TScopeExit finish([this, AControl] { DoCheckAsYouTypeFinish(AControl); });
  TdxSpellCheckerAbstractCheckMode mode(this);
  mode.SetController(&AController);
  mode.SetIgnoreOnceList(FIgnoreOnceLists->Get(AControl));
  mode.SetSpellingStart(AFrom);
  mode.SetSpellingFinish(ATo);
  mode.SetMisspellingStart(AFrom);
  mode.SetMisspellingFinish(AFrom);
  mode.SetPrevWord(APrevWord);
  bool result = true;
  // Each error found goes to ACallback, whose false ends the loop. If the callback refuses at the
  // second of three errors, two are reported and the result is false; a run that finds no further
  // error gives true.
  while (result && mode.GetNextMisspelledWord()) {
    auto error = std::make_shared<TdxSpellingErrorInfo>(mode.MisspelledWord(), mode.MisspellingStart(),
                                                        mode.MisspellingFinish(), ToSpellingError(mode.LastCode()));
    result = ACallback(error);
    mode.Skip();
  }
  return result;
}

void TdxCustomSpellChecker::Check(IdxUnknown* AEdit) {
  ClearIgnoreOnceList(AEdit);
  auto* windowed = dynamic_cast<IdxSpellCheckerWindowedControl*>(AEdit);
  IdxUnknown* container = windowed ? windowed->GetInnerEditorContainer() : nullptr;
  // An editor that wraps an inner one is checked through its container, and the second call clears
  // the container's ignore-once list as well. The comparison with AEdit stops a control that names
  // itself as container from recursing without end.
  if (container && container != AEdit) return Check(container);
  std::shared_ptr<IdxSpellCheckerAdapter> adapter;
  if (TdxSpellCheckerAdapters::CreateAdapter(AEdit, adapter) && adapter) InternalCheck(adapter);
}

void TdxCustomSpellChecker::Check(std::u16string& AText) {
  InternalCheck(std::make_shared<TdxSpellCheckerStringAdapter>(AText));
}

void TdxCustomSpellChecker::InternalCheck(const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  // OnBeforeCheck comes before the dictionaries are counted, so a handler still has the chance to
  // load one.
  DoBeforeCheck();
  // From here OnAfterCheck follows on each way out, also when the missing dictionary raises the
  // exception below. Guards run in reverse order, so it comes after EndManualCheck.
  TScopeExit afterCheck([this] { DoAfterCheck(); });
  if (ActiveDictionaryCount() == 0) throw EdxSpellCheckerException(GetResString(sdxSpellCheckerNoActiveDictionaries));
  FCheckAsYouTypeManager->BeginManualCheck();
  TScopeExit endManualCheck([this] { FCheckAsYouTypeManager->EndManualCheck(); });
  RunDialogCheck(AAdapter);
}

void TdxCustomSpellChecker::RunDialogCheck(const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  std::unique_ptr<TdxSpellCheckerDialogCheckMode> mode = CreateDialogCheckMode(AAdapter);
  // The local variable owns the mode; FCheckMode only lends it to CheckMode and UpdateByDictionary
  // while the check runs.
  FCheckMode = mode.get();
  // FCheckMode is cleared before the mode is destroyed, so that nothing can reach a dying mode
  // through CheckMode; the handlers are told last. The guard is declared after mode and so runs
  // while that variable still exists.
  TScopeExit freeMode([this, &mode] {
    FCheckMode = nullptr;
    mode.reset();
    DoDialogCheckModeChanged();
  });
  DoDialogCheckModeChanged();
  // Looking for the first error before the dialog opens means that a text without errors shows no
  // dialog and counts as ModalResultOk, which lets a container check go on to its next control.
  if (!mode->GetNextMisspelledWord()) {
    SpellingComplete();
    FLastDialogResult = ModalResultOk;
    return;
  }
  FLastDialogResult = mode->ShowDialog();
  if (FLastDialogResult == ModalResultOk) SpellingComplete();
}

std::unique_ptr<TdxSpellCheckerDialogCheckMode> TdxCustomSpellChecker::CreateDialogCheckMode(
    const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  if (FSpellingFormType == TdxSpellCheckerSpellingFormType::sftWord)
    return CreateCheckMode<TdxSpellCheckerWordCheckMode>(this, AAdapter);
  return CreateCheckMode<TdxSpellCheckerOutlookCheckMode>(this, AAdapter);
}

// Inside a container check the message waits for the end of the whole container.
void TdxCustomSpellChecker::SpellingComplete() {
  if (FCheckGroupMode) return;
  bool handled = false;
  DoSpellingComplete(handled);
  if (!handled) ShowSpellingCompleteMessage();
}

void TdxCustomSpellChecker::ShowSpellingCompleteMessage() {
  GetMessageBox().ShowInformation(GetApplicationTitle(), GetResString(sdxSpellCheckerSpellingComplete), nullptr);
}

void TdxCustomSpellChecker::CheckContainer(IdxUnknown* AContainer, bool ARecursive) {
  if (!AContainer) return;
  FCheckingContainer = true;
  // FCheckGroupMode holds back the completion message of each single control. It ends with the
  // inner block, because SpellingComplete returns at once while it is set; FCheckingContainer
  // lasts until the method ends.
  FCheckGroupMode = true;
  // Starting from OK keeps the cancel of an earlier check from counting here, and a container with
  // nothing to check still ends in the completion message.
  FLastDialogResult = ModalResultOk;
  TScopeExit endContainer([this] { FCheckingContainer = false; });
  {
    TScopeExit endGroup([this] { FCheckGroupMode = false; });
    DoCheckContainer(AContainer, ARecursive);
  }
  if (FLastDialogResult != ModalResultCancel) SpellingComplete();
}

void TdxCustomSpellChecker::DoCheckContainer(IdxUnknown* AContainer, bool ARecursive) {
  auto* container = dynamic_cast<IdxSpellCheckerContainer*>(AContainer);
  if (!container) return;
  for (const IdxSpellCheckerContainer::TControl& item : container->GetTabOrderList()) {
    if (!item.CanFocus || (!item.DirectChild && !ARecursive) || !CanCheckControlInContainer(item.Control)) continue;
    auto* windowed = dynamic_cast<IdxSpellCheckerWindowedControl*>(item.Control);
    IdxUnknown* control = windowed && windowed->GetInnerEditorContainer() ? windowed->GetInnerEditorContainer()
                                                                           : item.Control;
    // The handler has two separate answers: refusing the control skips just this one, while
    // setting goOn to false ends the whole run, though an allowed control is still checked first.
    bool goOn = true;
    if (DoCheckControlInContainer(control, goOn)) CheckControlInContainer(control);
    // Any stop is stored as ModalResultCancel, so CheckContainer leaves out the message. With
    // three controls and a cancel in the second, the third is not reached.
    if (!goOn || FLastDialogResult != ModalResultOk) {
      FLastDialogResult = ModalResultCancel;
      return;
    }
  }
}

bool TdxCustomSpellChecker::CanCheckControlInContainer(IdxUnknown* AControl) {
  return TdxSpellCheckerAdapters::IsSupported(AControl);
}

bool TdxCustomSpellChecker::AutoCorrect(IdxUnknown* AControl, IdxSpellCheckTextController& AController,
                                        TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  if (!DoAutoCorrectStart(AControl)) return false;
  // The finish event is raised on both ways out of the engine: before a failure travels on, or
  // before the result is read from AInfo.
  try {
    TdxSpellCheckerAutoCorrectEngine(this, &AController).Check(AInfo);
  } catch (...) {
    DoAutoCorrectFinish(AControl);
    throw;
  }
  DoAutoCorrectFinish(AControl);
  return AInfo.Rule != nullptr;
}

// Answers

bool TdxCustomSpellChecker::HasEnabledUserDictionary() {
  for (int32_t i = 0; i < UserDictionaryCount(); ++i)
    if (UserDictionaries(i)->Enabled()) return true;
  return false;
}

void TdxCustomSpellChecker::AddWordToUserDictionary(const std::u16string& AWord) {
  // Only the first enabled dictionary gets the word. If the first is disabled and the next two are
  // enabled, the second takes it and the third is not asked. With none enabled nothing happens and
  // no change is reported.
  for (int32_t i = 0; i < UserDictionaryCount(); ++i) {
    TdxUserSpellCheckerDictionary* dictionary = UserDictionaries(i);
    if (!dictionary->Enabled()) continue;
    // A handler that reports the word as handled replaces the add. Otherwise AddWord has already
    // reported a hard change through UpdateByDictionary, and the light one below comes on top.
    if (!DoAddWord(dictionary, AWord)) dictionary->AddWord(AWord);
    SpellingOptionsChanged(TdxChangeType::ctLight);
    return;
  }
}

void TdxCustomSpellChecker::AddToIgnoreList(const std::u16string& AWord) {
  FIgnoreList.Add(AWord);
  SpellingOptionsChanged(TdxChangeType::ctLight);
}

// The control plays no part: this list holds for the whole checker, unlike the ignore-once lists,
// which are kept per control.
void TdxCustomSpellChecker::IgnoreAll(IdxUnknown*, const std::u16string& AWord) { AddToIgnoreList(AWord); }

void TdxCustomSpellChecker::IgnoreOnce(IdxUnknown* AControl, const std::u16string& AWord,
                                       const IdxSpellCheckerPositionPtr& AStart,
                                       const IdxSpellCheckerPositionPtr& AFinish) {
  // The shared pointer keeps the list alive to the end of the call, even if a handler told of the
  // change unregisters the control.
  const std::shared_ptr<IdxSpellCheckerIgnoreList> list = FIgnoreOnceLists->Get(AControl);
  IgnoreOnce(list.get(), AWord, AStart, AFinish);
}

void TdxCustomSpellChecker::IgnoreOnce(IdxSpellCheckerIgnoreList* AList, const std::u16string& AWord,
                                       const IdxSpellCheckerPositionPtr& AStart,
                                       const IdxSpellCheckerPositionPtr& AFinish) {
  if (!AList) return;
  AList->Add(AStart, AFinish, AWord);
  SpellingOptionsChanged(TdxChangeType::ctLight);
}

void TdxCustomSpellChecker::ClearIgnoreOnceList(IdxUnknown* AEdit) {
  FIgnoreOnceLists->Reset(AEdit);
  SpellingOptionsChanged(TdxChangeType::ctHard);
}

void TdxCustomSpellChecker::RegisterIgnoreList(IdxUnknown* AControl, std::shared_ptr<IdxSpellCheckerIgnoreList> AList) {
  FIgnoreOnceLists->Register(AControl, std::move(AList));
}

void TdxCustomSpellChecker::UnregisterIgnoreList(IdxUnknown* AControl) { FIgnoreOnceLists->Unregister(AControl); }

// Notifications

void TdxCustomSpellChecker::SpellingOptionsChanged(TdxChangeType AChangeType) {
  {
    // The worker thread's judgements change the helper.
    std::lock_guard lock(FCheckingLock);
    // Passing the current helper makes the release unconditional. The next judgement has to set
    // its helper again, and that rebuilds FRules from the changed options.
    ReleaseCheckModeHelper(FCheckModeHelper);
  }
  // Refresh and the handlers come after the block that holds the lock; a handler waiting for a
  // thread that needs FCheckingLock could otherwise never come back.
  if (FCheckAsYouTypeManager) FCheckAsYouTypeManager->Refresh(AChangeType);
  SpellingOptionsChangedHandlers.Invoke(this);
}

void TdxCustomSpellChecker::UpdateByDictionary(TdxCustomSpellCheckerDictionary*) {
  // Dictionaries report here from Unload as well, which also runs while they are destroyed; with
  // the checker itself going away there is nothing to refresh.
  if (FDestroying) return;
  if (FCheckMode) FCheckMode->UpdateByDictionary();
  {
    std::lock_guard lock(FCheckingLock);
    // Cached suggestions come from the old set of words, so they have to go before the
    // notification makes anyone ask again.
    FSuggestionCache.Reset();
  }
  SpellingOptionsChanged(TdxChangeType::ctHard);
}

void TdxCustomSpellChecker::CheckCallEnabledDictionariesLoaded() {
  FCheckAsYouTypeManager->Refresh(TdxChangeType::ctHard);
  // ThreadDone calls this after each successful threaded load. With three enabled dictionaries the
  // event waits until three are active; a later load that leaves the counts equal raises it again.
  if (ActiveDictionaryCount() == EnabledDictionaryCount()) DoEnabledDictionariesLoaded();
}

void TdxCustomSpellChecker::Notification(IdxUnknown* AComponent) {
  FCheckAsYouTypeOptions->Notification(AComponent);
  FIgnoreOnceLists->Unregister(AComponent);
}

// The interfaces the controls and the document call

void TdxCustomSpellChecker::CheckFinish() {
  FCheckAsYouTypeManager->CheckFinish();
  FAutoCorrectManager->CheckFinish();
}

void TdxCustomSpellChecker::CheckStart(IdxUnknown* AControl) {
  FCheckAsYouTypeManager->CheckStart(AControl);
  FAutoCorrectManager->CheckStart(AControl);
}

void TdxCustomSpellChecker::DrawMisspellings(IdxUnknown* AControl, IdxUnknown* ACanvas) {
  FCheckAsYouTypeManager->DrawMisspellings(AControl, ACanvas);
}

// The handle is not looked at: during a manual check with the manager active, every control counts
// as one of the dialog's.
bool TdxCustomSpellChecker::IsSpellCheckerDialogControl(uintptr_t) {
  return FCheckAsYouTypeManager->GetActive() && FCheckAsYouTypeManager->IsManualCheck();
}

void TdxCustomSpellChecker::KeyPress(char16_t AKey) { FAutoCorrectManager->KeyPress(AKey); }
void TdxCustomSpellChecker::LayoutChanged(IdxUnknown* AControl) { FCheckAsYouTypeManager->LayoutChanged(AControl); }
bool TdxCustomSpellChecker::QueryPopup(IdxUnknown* APopup, const TdxSpellCheckerPoint& P) {
  return FCheckAsYouTypeManager->QueryPopup(APopup, P);
}
void TdxCustomSpellChecker::SelectionChanged(IdxUnknown* AControl) {
  FCheckAsYouTypeManager->SelectionChanged(AControl);
}
void TdxCustomSpellChecker::TextChanged(IdxUnknown* AControl) { FCheckAsYouTypeManager->TextChanged(AControl); }
void TdxCustomSpellChecker::Undo() { FAutoCorrectManager->Undo(); }
void TdxCustomSpellChecker::KeyDown(uint16_t AKey, TShiftState AShift) { FCheckAsYouTypeManager->KeyDown(AKey, AShift); }
void TdxCustomSpellChecker::KeyUp(uint16_t AKey, TShiftState AShift) { FCheckAsYouTypeManager->KeyUp(AKey, AShift); }

TdxSpellCheckerCustomAutoCorrectOptions* TdxCustomSpellChecker::GetAutoCorrectOptions() {
  return FAutoCorrectOptions.get();
}

TdxSpellCheckerCustomCheckAsYouTypeOptions* TdxCustomSpellChecker::GetCheckAsYouTypeOptions() {
  return FCheckAsYouTypeOptions.get();
}

TdxNotifyEvent::TToken TdxCustomSpellChecker::AddDialogCheckModeChangeHandler(TdxNotifyEvent::THandler AHandler) {
  return DialogCheckModeChangedHandlers.Add(std::move(AHandler));
}

void TdxCustomSpellChecker::RemoveDialogCheckModeChangeHandler(TdxNotifyEvent::TToken AHandler) {
  DialogCheckModeChangedHandlers.Remove(AHandler);
}

TdxNotifyEvent::TToken TdxCustomSpellChecker::AddSpellingOptionsChangedHandler(TdxNotifyEvent::THandler AHandler) {
  return SpellingOptionsChangedHandlers.Add(std::move(AHandler));
}

void TdxCustomSpellChecker::RemoveSpellingOptionsChangedHandler(TdxNotifyEvent::TToken AHandler) {
  SpellingOptionsChangedHandlers.Remove(AHandler);
}

// Events

bool TdxCustomSpellChecker::DoAddWord(TdxUserSpellCheckerDictionary* AUserDictionary, const std::u16string& AWord) {
  bool handled = false;
  if (OnAddWord) OnAddWord(AUserDictionary, AWord, handled);
  return handled;
}

void TdxCustomSpellChecker::DoAfterCheck() {
  if (OnAfterCheck) OnAfterCheck(this);
}

bool TdxCustomSpellChecker::DoAutoCorrect(TdxSpellCheckerAutoCorrectCustomRule* ARule,
                                          TdxSpellCheckerAutoCorrectWordRange& AWordRange) {
  bool allow = true;
  if (OnAutoCorrect) OnAutoCorrect(this, ARule, AWordRange, allow);
  return allow;
}

void TdxCustomSpellChecker::DoAutoCorrectFinish(IdxUnknown* AControl) {
  if (OnAutoCorrectFinish) OnAutoCorrectFinish(this, AControl);
}

bool TdxCustomSpellChecker::DoAutoCorrectStart(IdxUnknown* AControl) {
  // Without a control the start counts as refused and no event is raised, so a handler can rely on
  // getting one.
  if (!AControl) return false;
  bool allow = true;
  if (OnAutoCorrectStart) OnAutoCorrectStart(this, AControl, allow);
  return allow;
}

void TdxCustomSpellChecker::DoBeforeCheck() {
  if (OnBeforeCheck) OnBeforeCheck(this);
}

void TdxCustomSpellChecker::DoCheckAsYouTypeFinish(IdxUnknown* AControl) {
  if (OnCheckAsYouTypeFinish) OnCheckAsYouTypeFinish(this, AControl);
}

bool TdxCustomSpellChecker::DoCheckAsYouTypePopup(IdxUnknown* APopupMenu) {
  bool handled = false;
  if (OnCheckAsYouTypePopup) OnCheckAsYouTypePopup(this, APopupMenu, handled);
  return handled;
}

bool TdxCustomSpellChecker::DoCheckAsYouTypeStart(IdxUnknown* AControl) {
  if (!AControl) return false;
  bool allow = true;
  if (OnCheckAsYouTypeStart) OnCheckAsYouTypeStart(this, AControl, allow);
  return allow;
}

bool TdxCustomSpellChecker::DoCheckControlInContainer(IdxUnknown* AControl, bool& AContinue) {
  bool allow = true;
  // AContinue is passed on as it came, so without a handler the caller's value stands.
  if (OnCheckControlInContainer) OnCheckControlInContainer(this, AControl, allow, AContinue);
  return allow;
}

bool TdxCustomSpellChecker::DoCheckWord(const std::u16string& AWord, bool& AValid) {
  bool handled = false;
  // AValid means something only when the result is true. The judging methods call this with
  // FCheckingLock held and in their own thread, which may be a worker thread.
  if (OnCheckWord) OnCheckWord(this, AWord, AValid, handled);
  return handled;
}

void TdxCustomSpellChecker::DoSpellingComplete(bool& AHandled) {
  if (OnSpellingComplete) OnSpellingComplete(this, AHandled);
}
