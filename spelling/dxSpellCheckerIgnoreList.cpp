/*
 * Turns a control into its map key through CheckControl, then finds, adds or drops a list under
 * one mutex. The mutex guards the map alone: callers get shared pointers and use a list after the
 * lock is released, so a list can outlive its entry. Removing a single word is refused with an
 * exception.
 */
#include "spelling/dxSpellCheckerIgnoreList.h"

#include "platform/Platform.Character.h"

namespace {

[[noreturn]] void RaiseRemoveNotImplemented() {
  throw EdxSpellCheckerException(u"TdxSpellCheckerIgnoreList.Remove not implemented");
}

}  // namespace

TdxSpellCheckerIgnoreList::TdxSpellCheckerIgnoreList() : FWordList(GetDefaultLanguage(), TableSize) {}

void TdxSpellCheckerIgnoreList::Remove(const std::u16string&) { RaiseRemoveNotImplemented(); }

void TdxSpellCheckerIgnoreList::Remove(const IdxSpellCheckerPositionPtr&, const IdxSpellCheckerPositionPtr&,
                                       const std::u16string&) {
  RaiseRemoveNotImplemented();
}

IdxUnknown* TdxSpellCheckerIgnoreOnceListsManager::CheckControl(IdxUnknown* AControl) {
  auto* windowed = dynamic_cast<IdxSpellCheckerWindowedControl*>(AControl);
  IdxUnknown* container = windowed ? windowed->GetInnerEditorContainer() : nullptr;
  return container ? container : AControl;
}

std::shared_ptr<IdxSpellCheckerIgnoreList> TdxSpellCheckerIgnoreOnceListsManager::Get(IdxUnknown* AControl) {
  if (!AControl) return nullptr;
  IdxUnknown* key = CheckControl(AControl);
  std::lock_guard lock(FLock);
  // operator[] puts in a null entry for a new key; filling it under the same lock keeps two
  // threads from making two lists for one control.
  std::shared_ptr<IdxSpellCheckerIgnoreList>& list = FMap[key];
  if (!list) list = std::make_shared<TdxSpellCheckerIgnoreList>();
  return list;
}

void TdxSpellCheckerIgnoreOnceListsManager::Register(IdxUnknown* AControl,
                                                     std::shared_ptr<IdxSpellCheckerIgnoreList> AList) {
  std::lock_guard lock(FLock);
  // emplace leaves an existing entry alone. A list that Get made earlier counts too, so a
  // control's own list has to be registered before the first Get.
  if (!FMap.emplace(CheckControl(AControl), std::move(AList)).second)
    throw EPlatformInvalidOperation(u"Duplicates not allowed");
}

void TdxSpellCheckerIgnoreOnceListsManager::Unregister(IdxUnknown* AControl) {
  std::lock_guard lock(FLock);
  FMap.erase(CheckControl(AControl));
}

void TdxSpellCheckerIgnoreOnceListsManager::Reset(IdxUnknown* AControl) {
  std::shared_ptr<IdxSpellCheckerIgnoreList> list;
  {
    std::lock_guard lock(FLock);
    auto found = FMap.find(CheckControl(AControl));
    if (found != FMap.end()) list = found->second;
  }
  // Clear runs outside the lock; the copied pointer keeps the list alive if it is unregistered
  // meanwhile.
  if (list) list->Clear();
}

void TdxSpellCheckerIgnoreOnceListsManager::UnregisterAll() {
  std::lock_guard lock(FLock);
  FMap.clear();
}

int32_t TdxSpellCheckerIgnoreOnceListsManager::Count() const {
  std::lock_guard lock(FLock);
  return static_cast<int32_t>(FMap.size());
}
