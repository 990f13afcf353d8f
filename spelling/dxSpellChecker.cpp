// The spell checker: its dictionaries, the registered dictionary types and suggestions.
#include "spelling/dxSpellChecker.h"

#include "platform/Platform.Cursor.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/dxSpellCheckerIgnoreList.h"
#include "spelling/dxSpellCheckerManagers.h"
#include "spelling/dxSpellCheckerStrs.h"

#include <algorithm>

// Registered dictionary types

void TdxSpellCheckerDictionaryTypes::Register(const std::u16string& AClassName, const TdxResourceString& ADescription,
                                              TdxSpellCheckerDictionaryFactory AFactory) {
  std::lock_guard lock(FLock);
  // A second registration of a name replaces the first. The description is kept by address, so the
  // resource string must outlive the entry.
  FEntries.insert_or_assign(AClassName, TEntry{&ADescription, std::move(AFactory)});
}

void TdxSpellCheckerDictionaryTypes::Unregister(const std::u16string& AClassName) {
  std::lock_guard lock(FLock);
  FEntries.erase(AClassName);
}

std::optional<TdxSpellCheckerDictionaryTypes::TEntry> TdxSpellCheckerDictionaryTypes::Find(
    const std::u16string& AClassName) const {
  std::lock_guard lock(FLock);
  auto found = FEntries.find(AClassName);
  if (found == FEntries.end()) return std::nullopt;
  // A copy leaves the lock, so an Unregister on another thread cannot pull the entry away from the
  // caller.
  return found->second;
}

std::u16string TdxSpellCheckerDictionaryTypes::GetDescription(const std::u16string& AClassName) const {
  const std::optional<TEntry> entry = Find(AClassName);
  return entry ? GetResString(*entry->Description) : std::u16string();
}

TdxSpellCheckerDictionaryPtr TdxSpellCheckerDictionaryTypes::Create(const std::u16string& AClassName,
                                                                    TdxCustomSpellChecker* ASpellChecker) const {
  const std::optional<TEntry> entry = Find(AClassName);
  // The factory runs after Find has released FLock. The mutex is not recursive, so a factory that
  // asked the registry anything under the lock would block itself.
  return entry ? entry->Factory(ASpellChecker) : nullptr;
}

std::vector<std::u16string> TdxSpellCheckerDictionaryTypes::ClassNames() const {
  std::lock_guard lock(FLock);
  std::vector<std::u16string> names;
  for (const auto& [name, entry] : FEntries) names.push_back(name);
  return names;
}

TdxSpellCheckerDictionaryTypes& GetRegisteredDictionaryTypes() {
  // Built on the first call, so registrations made during static initialisation find it ready
  // whatever the order of the source files.
  static TdxSpellCheckerDictionaryTypes types;
  return types;
}

namespace {

// The constructor of the one global instance registers the user dictionary before any item can ask
// for it by name at run time.
struct TUserDictionaryRegistration {
  TUserDictionaryRegistration() {
    GetRegisteredDictionaryTypes().Register(u"TdxUserSpellCheckerDictionary", sdxSpellCheckerUserDictionary,
                                            [](TdxCustomSpellChecker* ASpellChecker) -> TdxSpellCheckerDictionaryPtr {
                                              return MakeSpellCheckerDictionary<TdxUserSpellCheckerDictionary>(
                                                  ASpellChecker);
                                            });
  }
} const GUserDictionaryRegistration;

}  // namespace

// Dictionary items

std::u16string TdxSpellCheckerDictionaryItem::DictionaryTypeClassName() const {
  return FDictionaryType ? FDictionaryType->ClassName() : std::u16string();
}

void TdxSpellCheckerDictionaryItem::SetDictionaryTypeClassName(const std::u16string& AValue) {
  // The same name keeps the present dictionary with its settings and words instead of building a
  // fresh one.
  if (AValue == DictionaryTypeClassName()) return;
  // The old dictionary goes before the new one is made, so its unload, which may write a user word
  // list, is over by then. With an unknown name the item stays without a dictionary.
  FDictionaryType.reset();
  FDictionaryType = GetRegisteredDictionaryTypes().Create(AValue, FOwner);
}

void TdxSpellCheckerDictionaryItem::SetDictionaryType(const TdxCustomSpellCheckerDictionary& AValue) {
  if (FDictionaryType) FDictionaryType->Assign(AValue);
}

std::u16string TdxSpellCheckerDictionaryItem::DisplayName() const {
  return FDictionaryType ? FDictionaryType->GetDisplayName() : std::u16string();
}

void TdxSpellCheckerDictionaryItem::Assign(const TdxSpellCheckerDictionaryItem& ASource) {
  // The class comes first, because SetDictionaryType copies only into a dictionary that exists.
  SetDictionaryTypeClassName(ASource.DictionaryTypeClassName());
  if (ASource.FDictionaryType) SetDictionaryType(*ASource.FDictionaryType);
}

TdxSpellCheckerDictionaryItem* TdxSpellCheckerDictionaries::Add() {
  // Items live on the heap, so the returned pointer stays good when the vector grows; it ends with
  // Delete or Clear. The new item has no dictionary until it gets a class name.
  FItems.push_back(std::make_unique<TdxSpellCheckerDictionaryItem>(FOwner));
  return FItems.back().get();
}

// AIndex must lie in 0..Count() - 1. Later items move down by one, and the item's dictionary is
// unloaded and freed with it.
void TdxSpellCheckerDictionaries::Delete(int32_t AIndex) { FItems.erase(FItems.begin() + AIndex); }

// The spell checker

namespace {

// The spell checkers that live now, oldest first; the newest is the process's.
struct TLiveInstances {
  std::mutex Lock;
  std::vector<TdxCustomSpellChecker*> SpellCheckers;
};

TLiveInstances& LiveInstances() {
  static TLiveInstances instances;
  return instances;
}

bool HoldsSpellChecker(const TdxComponentContainer* AContainer) {
  return AContainer->OwnsComponentOf<TdxCustomSpellChecker>();
}

// Runs before the component joins its owner, so a refused one frees nothing of another's.
TdxComponentContainer* CheckedOwner(TdxComponentContainer* AOwner) {
  const std::vector<TdxComponentContainer*>& containers = TdxComponentContainer::ApplicationContainers();
  // AOwner is tested by itself because it need not be among the application's containers. The
  // throw comes while the base is being initialised, before any member of the spell checker
  // exists.
  if ((AOwner && HoldsSpellChecker(AOwner)) || std::any_of(containers.begin(), containers.end(), HoldsSpellChecker))
    throw EdxSpellCheckerException(GetResString(sdxSpellCheckerMoreThanOne));
  return AOwner;
}

void AddLiveInstance(TdxCustomSpellChecker* ASpellChecker) {
  TLiveInstances& live = LiveInstances();
  std::lock_guard lock(live.Lock);
  live.SpellCheckers.push_back(ASpellChecker);
}

// The one that goes hands the process's place to the newest that stays.
void RemoveLiveInstance(TdxCustomSpellChecker* ASpellChecker) {
  TdxCustomSpellChecker* successor = nullptr;
  {
    // The successor is picked under the lock, but the process's instance is changed after it is
    // released, so the two steps never nest their locks.
    TLiveInstances& live = LiveInstances();
    std::lock_guard lock(live.Lock);
    std::erase(live.SpellCheckers, ASpellChecker);
    if (!live.SpellCheckers.empty()) successor = live.SpellCheckers.back();
  }
  // With A, B and C alive, the end of C puts B in its place, while the end of B changes nothing.
  // When the last one goes, successor is null and the process has no spell checker.
  if (TdxSpellCheckerInstance::ISpellChecker() == static_cast<IdxSpellChecker*>(ASpellChecker))
    TdxSpellCheckerInstance::SetInstance(successor);
}

}  // namespace

// The delegated constructor has finished when Register runs, so an exception from Register would
// run the destructor, as for any complete object.
TdxCustomSpellChecker::TdxCustomSpellChecker(TdxComponentContainer* AOwner)
    : TdxCustomSpellChecker(AOwner, TDeferredRegistration{}) {
  Register();
}

TdxCustomSpellChecker::TdxCustomSpellChecker(TdxComponentContainer* AOwner, TDeferredRegistration)
    : TdxComponent(CheckedOwner(AOwner)),
      FDictionaryItems(this),
      FDeleteList(GetDefaultLanguage(), AnswerListTableSize),
      FIgnoreList(GetDefaultLanguage(), AnswerListTableSize) {
  FSpellingOptions = std::make_unique<TdxSpellCheckerSpellingOptions>(this);
  // The handlers capture this, and the options objects are members, so neither outlives the spell
  // checker.
  FSpellingOptions->AddChangedHandler([this](void*) { SpellingOptionsChanged(TdxChangeType::ctHard); });
  FAutoCorrectOptions = std::make_unique<TdxSpellCheckerAutoCorrectOptions>(this);
  // The manager is created on the next line; the handler looks it up only when called, so these
  // options must not change before then. The check-as-you-type pair below works the same way.
  FAutoCorrectOptions->AddChangedHandler([this](void*) { FAutoCorrectManager->DoOptionsChanged(); });
  FAutoCorrectManager = std::make_unique<TdxSpellCheckerAutoCorrectManager>(this);
  FCheckAsYouTypeOptions = std::make_unique<TdxSpellCheckerCheckAsYouTypeOptions>(this);
  FCheckAsYouTypeOptions->AddChangedHandler([this](void*) { FCheckAsYouTypeManager->DoOptionsChanged(); });
  FCheckAsYouTypeManager = std::make_unique<TdxSpellCheckerCheckAsYouTypeManager>(this);
  // Applies the initial options once. Although virtual, the call reaches this class's version,
  // since a derived part does not exist yet. FIgnoreOnceLists is still null here.
  SpellingOptionsChanged(TdxChangeType::ctHard);
  FIgnoreOnceLists = std::make_unique<TdxSpellCheckerIgnoreOnceListsManager>();
}

void TdxCustomSpellChecker::Register() {
  // Listed before it becomes the process's, so whoever is current can also be found as a
  // successor.
  AddLiveInstance(this);
  TdxSpellCheckerInstance::SetInstance(this);
}

// Unregistered first, so nobody asks while the dictionaries go. Freeing a
// dictionary unloads it, so every dictionary gets its chance to save in collection
// order, whatever the others do.
TdxCustomSpellChecker::~TdxCustomSpellChecker() {
  RemoveLiveInstance(this);
  FDestroying = true;
  // Detached without a word to the options' subscribers, who may be gone already.
  FCheckAsYouTypeManager->SetEdit(nullptr);
  FAutoCorrectManager->SetEdit(nullptr);
  {
    TdxHourglassCursor hourglass;
    // Each dictionary is told to stop before the first is freed, so running loads wind down
    // together instead of one after the other.
    for (int32_t i = 0; i < DictionaryCount(); ++i) Dictionaries(i)->Terminate();
    while (FDictionaryItems.Count() > 0) FDictionaryItems.Delete(0);
  }
  FIgnoreOnceLists->UnregisterAll();
  // Freed here while the other members still live. Left to member destruction, the managers would
  // go after FIgnoreOnceLists, which is declared behind them.
  FCheckAsYouTypeManager.reset();
  FAutoCorrectManager.reset();
}

template <class TPredicate>
int32_t TdxCustomSpellChecker::CountDictionaries(TPredicate APredicate) const {
  int32_t count = 0;
  for (int32_t i = 0; i < FDictionaryItems.Count(); ++i) {
    TdxCustomSpellCheckerDictionary* dictionary = FDictionaryItems.Items(i)->DictionaryType();
    // Items without a dictionary are passed over, so an index into Dictionaries can differ from
    // one into DictionaryItems: with an empty item 0, Dictionaries(0) is the dictionary of item 1.
    if (dictionary && APredicate(*dictionary)) ++count;
  }
  return count;
}

template <class TPredicate>
TdxCustomSpellCheckerDictionary* TdxCustomSpellChecker::NthDictionary(int32_t AIndex, TPredicate APredicate) const {
  for (int32_t i = 0; i < FDictionaryItems.Count(); ++i) {
    TdxCustomSpellCheckerDictionary* dictionary = FDictionaryItems.Items(i)->DictionaryType();
    // AIndex drops only on a match, as && stops earlier otherwise. For enabled, disabled, enabled
    // and AIndex 1, the first match lowers it to 0, the second dictionary is skipped and the third
    // is returned. An index past the last match gives null.
    if (dictionary && APredicate(*dictionary) && AIndex-- == 0) return dictionary;
  }
  return nullptr;
}

namespace {

bool AnyDictionary(const TdxCustomSpellCheckerDictionary&) { return true; }
bool IsEnabled(const TdxCustomSpellCheckerDictionary& ADictionary) { return ADictionary.Enabled(); }
bool IsActive(const TdxCustomSpellCheckerDictionary& ADictionary) { return ADictionary.Active(); }
bool IsUser(const TdxCustomSpellCheckerDictionary& ADictionary) {
  // Descendants of the user dictionary count as well, which a comparison of ClassName would miss.
  return dynamic_cast<const TdxUserSpellCheckerDictionary*>(&ADictionary) != nullptr;
}

}  // namespace

int32_t TdxCustomSpellChecker::DictionaryCount() const { return CountDictionaries(AnyDictionary); }
TdxCustomSpellCheckerDictionary* TdxCustomSpellChecker::Dictionaries(int32_t AIndex) const {
  return NthDictionary(AIndex, AnyDictionary);
}
int32_t TdxCustomSpellChecker::EnabledDictionaryCount() const { return CountDictionaries(IsEnabled); }
TdxCustomSpellCheckerDictionary* TdxCustomSpellChecker::EnabledDictionaries(int32_t AIndex) const {
  return NthDictionary(AIndex, IsEnabled);
}
int32_t TdxCustomSpellChecker::ActiveDictionaryCount() const { return CountDictionaries(IsActive); }
TdxCustomSpellCheckerDictionary* TdxCustomSpellChecker::ActiveDictionaries(int32_t AIndex) const {
  return NthDictionary(AIndex, IsActive);
}
int32_t TdxCustomSpellChecker::UserDictionaryCount() const { return CountDictionaries(IsUser); }
TdxUserSpellCheckerDictionary* TdxCustomSpellChecker::UserDictionaries(int32_t AIndex) const {
  // The cast holds because IsUser has tested the type; null stays null.
  return static_cast<TdxUserSpellCheckerDictionary*>(NthDictionary(AIndex, IsUser));
}

void TdxCustomSpellChecker::LoadDictionaries(bool AIgnoreDisabled) {
  if (FUseThreadedLoad)
    LoadDictionariesUsingThread(AIgnoreDisabled);
  else
    LoadDictionariesDirect(AIgnoreDisabled);
}

void TdxCustomSpellChecker::LoadDictionariesDirect(bool AIgnoreDisabled) {
  TdxHourglassCursor hourglass;
  // With AIgnoreDisabled false, disabled dictionaries are loaded too; they become active as soon
  // as they are enabled.
  for (int32_t i = 0; i < DictionaryCount(); ++i)
    if (!AIgnoreDisabled || Dictionaries(i)->Enabled()) Dictionaries(i)->Load();
}

void TdxCustomSpellChecker::LoadDictionariesUsingThread(bool AIgnoreDisabled) {
  for (int32_t i = 0; i < DictionaryCount(); ++i)
    if (!AIgnoreDisabled || Dictionaries(i)->Enabled())
      Dictionaries(i)->Load(TdxSpellCheckerDictionaryLoadMode::dlmThreadedLoad);
}

void TdxCustomSpellChecker::UnloadDictionaries() {
  TdxHourglassCursor hourglass;
  // Two passes, so that loads stop side by side before the first Unload. An exception from an
  // Unload leaves the dictionaries behind it not yet unloaded.
  for (int32_t i = 0; i < DictionaryCount(); ++i) Dictionaries(i)->Terminate();
  for (int32_t i = 0; i < DictionaryCount(); ++i) Dictionaries(i)->Unload();
}

void TdxCustomSpellChecker::SetMetaphoneDistance(int32_t AValue) {
  // 0 becomes 1 and 9 becomes 5. The comparison follows the clamp, so setting 9 when the distance
  // is 5 already updates no dictionary.
  AValue = std::clamp(AValue, 1, 5);
  if (AValue == FMetaphoneDistance) return;
  FMetaphoneDistance = AValue;
  for (int32_t i = 0; i < DictionaryCount(); ++i) Dictionaries(i)->UpdateUsingMetaphone();
}

std::unique_ptr<TdxStringSimilarityCalculator> TdxCustomSpellChecker::CreateSimilarity() {
  return std::make_unique<TdxStringSimilarityCalculator>();
}

// Made on first use: the constructor cannot reach an overriding CreateSimilarity.
const TdxStringSimilarityCalculator& TdxCustomSpellChecker::Similarity() {
  // Threads that arrive together wait for one creation. If CreateSimilarity throws, the next call
  // tries again.
  std::call_once(FSimilarityCreated, [this] { FSimilarity = CreateSimilarity(); });
  return *FSimilarity;
}

TdxCustomSpellCheckerDictionary* TdxCustomSpellChecker::FindDictionaryByWord(const std::u16string& AWord) {
  // Held over the whole search, so it takes turns with word judgements. The first active
  // dictionary in collection order that has the word wins.
  std::lock_guard lock(FCheckingLock);
  for (int32_t i = 0; i < ActiveDictionaryCount(); ++i)
    if (ActiveDictionaries(i)->HasWord(AWord)) return ActiveDictionaries(i);
  return nullptr;
}

bool TdxCustomSpellChecker::HasWordInDictionaries(const std::u16string& AWord) {
  return FindDictionaryByWord(AWord) != nullptr;
}

void TdxCustomSpellChecker::BuildSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList& ASuggestions) {
  TdxHourglassCursor hourglass;
  for (int32_t i = 0; i < ActiveDictionaryCount(); ++i) {
    // Each active dictionary appends to the same list with a builder of its own. FCheckingLock is
    // not taken here; the builder takes it for its questions to the dictionaries.
    std::unique_ptr<TdxSpellCheckerSuggestionBuilder> builder = ActiveDictionaries(i)->CreateSuggestionBuilder();
    builder->AddSuggestions(AWord, &ASuggestions);
  }
  // Only after all dictionaries have answered: a word that two of them offer keeps the entry of
  // the earlier one.
  ASuggestions.RemoveDuplicates();
}

std::unique_ptr<TdxSpellCheckerSuggestionList> TdxCustomSpellChecker::GetSuggestions(const std::u16string& AWord) {
  auto suggestions = std::make_unique<TdxSpellCheckerSuggestionList>();
  // A known word returns at once: no cache entry is made and OnGetSuggestions is not raised.
  if (HasWordInDictionaries(AWord)) return suggestions;
  bool cached = false;
  {
    std::lock_guard lock(FCheckingLock);
    cached = FSuggestionCache.GetSuggestions(AWord, *suggestions);
  }
  if (!cached) {
    // Built without holding FCheckingLock, which is taken only to read and to fill the cache, so
    // word judgements on other threads need not wait for the whole build.
    BuildSuggestions(AWord, *suggestions);
    std::lock_guard lock(FCheckingLock);
    FSuggestionCache.Add(AWord, *suggestions);
  }
  // Raised after the list was cached, and for cached lists too. Handlers therefore get the
  // unaltered suggestions on every call, and what they change is not kept for the next one.
  DoGetSuggestions(AWord, *suggestions);
  return suggestions;
}

std::vector<std::u16string> TdxCustomSpellChecker::GetSuggestionsEx(const std::u16string& AWord) {
  return GetSuggestions(AWord)->Words();
}

int32_t TdxCustomSpellChecker::GetTwoWordsDistance(const std::u16string& AWord1, const std::u16string& AWord2) {
  // Upper case makes "Word" and "word" the same. The calculator's figure is halved in whole
  // numbers, so 3 gives 1 and 1 gives 0.
  return Similarity().GetDistance(TdxCharacter::UpperCase(AWord1, GetDefaultLanguage()),
                                  TdxCharacter::UpperCase(AWord2, GetDefaultLanguage())) /
         2;
}

void TdxCustomSpellChecker::DoGetSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList& ASuggestions) {
  OnGetSuggestions.Invoke(this, AWord, ASuggestions);
}

void TdxCustomSpellChecker::DoEnabledDictionariesLoaded() { OnEnabledDictionariesLoaded.Invoke(this); }


