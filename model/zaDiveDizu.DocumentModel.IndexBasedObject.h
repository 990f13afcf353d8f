#pragma once

// Index-based formatting storage, written once for every formatting family.
//
// Each formatting value of a document is kept once in a unique-items cache of the
// document and named by its index there. An owner (run, paragraph, style, list level,
// table element) carries a property object that holds its piece table and one index.
// Reading a property reads the cached item; changing one clones the item, changes the
// clone, finds an equal item in the cache or appends a copy, and records the move from
// the old index to the new one as one undo item, which reports the change actions of
// the property for the run range the owner names.
//
// A family is declarations plus its own rules:
//
//   1. The cached item T. Either an info record, deriving from TdxCloneable<T> (a
//      public parameterless constructor giving the initial value, CopyFrom(const T&),
//      Equals(const T&) and a GetHashCode() over the fields Equals compares), or a
//      formatting object that adds a use mask to an info record, deriving from
//      TdxIndexBasedObjectB<TInfo, TOptions> (it implements PropertyEquals and a
//      Clone() returning std::unique_ptr<T>). TOptions is a small value record with
//      == and GetHashCode whose default value sets no use bit.
//   2. The cache: a TdxUniqueItemsCache<T> whose CreateDefaultItem gives item 0 (or
//      null, when InitItems appends the first items itself). Caches are made with
//      TdxUniqueItemsCache<T>::Create<TCache>(unit converter, constructor arguments).
//   3. The property object: a TzaDiveDizuIndexBasedObject<T> that answers GetCache
//      (the family's cache in the document's cache set) and
//      GetBatchUpdateChangeActions, and gives each property a setter that calls
//      SetPropertyValue with a function changing one item and returning the change
//      actions of that property. Owners hook in through GetObtainAffectedRangeListener
//      (the run range to report), CreateIndexChangedHistoryItem (an undo item that
//      finds the object again, by default a TdxIndexChangedHistoryItem holding it) and
//      OnIndexChanged.
//   4. Merged values of several levels: a TdxMergedProperties<TInfo, TOptions>.
//
// Plain families (sections, the document, protection) cache bare info records: their
// property object is a TdxInfoProperties over a table of TdxInfoProperty entries and a
// TdxChangeActionsCalculator over the family's constant table of change actions.
//
// Families whose items are formatting objects share more: the use mask
// (TdxUseOptions), a property table of TdxFormattingProperty entries over the
// family's property interface that setters, merging (MergeUnset) and difference
// copies walk, the setter rule of formatting objects (SetUsedValue), the cache whose
// first two items share the default info (TdxEmptyAndRootFormattingCache), the
// undoable properties with their use-mask operations (TdxUseMaskProperties) and one
// implementation of the property interface that both the formatting object and the
// undoable properties forward through (TdxForwardedProperties).
//
// The character family (zaDiveDizu.DocumentModel.CharacterFormatting and
// zaDiveDizu.DocumentModel.CharacterProperties) is the worked example.
//
// Everything here runs on the user-interface thread and holds no lock. Caches only
// grow and cached items never change, so an index once handed out names the same
// value for the life of the cache set.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.StableEntryStore.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.MulticastEvent.h"

#include <concepts>
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// The failures of the classes below.
class TdxIndexBasedObjectExceptions {
public:
  // The platform's argument error with the argument's name as its message.
  [[noreturn]] static void ThrowArgumentNull(const char16_t* AArgumentName);
  // The internal error: a batch operation without an open batch, a change of a
  // shared info.
  [[noreturn]] static void ThrowInternalError();
  // The argument error naming "Index".
  [[noreturn]] static void ThrowInvalidCacheIndex(int32_t AIndex);
};

// Info records: Clone makes a new record through the parameterless constructor and
// copies this one into it.
template <class T>
class TdxCloneable {
public:
  virtual ~TdxCloneable() = default;
  std::unique_ptr<T> Clone() const {
    auto result = std::make_unique<T>();
    result->CopyFrom(static_cast<const T&>(*this));
    return result;
  }
};

// A bit field of an info's packed word.
struct TdxPackedField {
  uint32_t Mask;
  uint32_t Shift;
};

// The packed word of an info record. Setters keep to the bits of their field, so an
// out-of-range value is cut, not rejected.
class TdxPackedValues {
public:
  uint32_t Value() const { return FValue; }
  uint32_t Get(TdxPackedField AField) const { return (FValue & AField.Mask) >> AField.Shift; }
  void Set(TdxPackedField AField, uint32_t AValue) {
    FValue = (FValue & ~AField.Mask) | ((AValue << AField.Shift) & AField.Mask);
  }
  template <class E>
  E GetEnum(TdxPackedField AField) const {
    return static_cast<E>(Get(AField));
  }
  template <class E>
  void SetEnum(TdxPackedField AField, E AValue) {
    Set(AField, static_cast<uint32_t>(AValue));
  }
  bool GetBoolean(uint32_t AMask) const { return (FValue & AMask) != 0; }
  void SetBoolean(uint32_t AMask, bool AValue) { FValue = AValue ? FValue | AMask : FValue & ~AMask; }
  bool operator==(const TdxPackedValues&) const = default;

private:
  uint32_t FValue = 0;
};

// The use mask of a formatting value: which of its N properties it sets (bit n for
// option n). An option beyond the N reads false and is not stored.
template <class E, size_t N>
class TdxUseOptions {
public:
  using TOption = E;
  using TSet = TdxEnumSet<E, N>;

  TdxUseOptions() = default;
  explicit TdxUseOptions(const TSet& AUsedValues) : FValue(AUsedValues) {}

  static TSet Empty() { return {}; }
  static TSet Root() { return TSet::FromBits((1ull << N) - 1); }

  const TSet& Value() const { return FValue; }
  bool GetValue(E AOption) const { return IsStored(AOption) && FValue.Contains(AOption); }
  void SetValue(E AOption, bool AValue) {
    if (!IsStored(AOption)) return;
    if (AValue)
      FValue.Include(AOption);
    else
      FValue.Exclude(AOption);
  }
  void ResetUse(const TSet& AOptions) { FValue -= AOptions; }
  void SetCoreValue(const TSet& AValue) { FValue = AValue; }
  uint32_t GetHashCode() const { return static_cast<uint32_t>(FValue.ToBits()); }
  bool operator==(const TdxUseOptions&) const = default;

private:
  static bool IsStored(E AOption) { return static_cast<size_t>(AOption) < N; }
  TSet FValue;
};

// The value type of a property getter and the interface of a property setter.
template <class>
struct TdxGetterTraits;
template <class C, class R>
struct TdxGetterTraits<R (C::*)() const> {
  using TValue = std::remove_cvref_t<R>;
};
template <class>
struct TdxSetterTraits;
template <class C, class V>
struct TdxSetterTraits<void (C::*)(V)> {
  using TInterface = C;
};

// One property of a family: its accessors on the family's property interface (which
// the info record, the formatting object and the undoable properties implement), its
// use bit and the name of its change.
template <auto AGetter, auto ASetter, auto AUse, auto AChangeType>
struct TdxFormattingProperty {
  using TInterface = typename TdxSetterTraits<decltype(ASetter)>::TInterface;
  using TValue = typename TdxGetterTraits<decltype(AGetter)>::TValue;
  static constexpr auto Use = AUse;
  static constexpr auto ChangeType = AChangeType;
  static decltype(auto) Get(const TInterface& AObject) { return (AObject.*AGetter)(); }
  static void Set(TInterface& AObject, const TValue& AValue) { (AObject.*ASetter)(AValue); }
  // Sets on ATarget the source's value when it differs from the target's.
  template <class TTarget>
  static void ApplyDiff(TTarget& ATarget, const TInterface& ATargetValues, const TInterface& ASourceValues) {
    if (!(Get(ASourceValues) == Get(ATargetValues))) Set(ATarget, Get(ASourceValues));
  }
};

// The properties of a family in one order; the generic operations walk such lists.
template <class... TProperties>
struct TdxPropertyList {
  // Calls AAction(TProperty{}) for each property in list order.
  template <class F>
  static void ForEach(F&& AAction) {
    (AAction(TProperties{}), ...);
  }
};

// The common part of a family's property interface for a class that keeps no values
// of its own: reads go to the object TDerived::PropertyValues() names, writes go
// through TDerived::WritePropertyValue<TProperty> with the property's table entry.
// Each family implements its interface once over these two (its forwarder, next to
// the interface); the formatting object and the undoable properties both derive from
// that forwarder and befriend this template for their two hooks.
template <class TDerived, class TInterface>
class TdxForwardedProperties : public TInterface {
protected:
  ~TdxForwardedProperties() = default;

  decltype(auto) Values() const { return static_cast<const TDerived&>(*this).PropertyValues(); }
  template <class TProperty>
  void Write(const typename TProperty::TValue& AValue) {
    static_cast<TDerived&>(*this).template WritePropertyValue<TProperty>(AValue);
  }
};

// Folds AValue into AHash, for the hash codes of records whose Equals compares
// several fields.
constexpr uint32_t CombineHashCode(uint32_t AHash, uint32_t AValue) { return AHash * 31u + AValue; }

// The hash code of one field: integers, characters and enumerations by value. Fields
// of other kinds are left out of a record's hash, which only makes it coarser.
template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
constexpr uint32_t HashOfValue(T AValue) {
  return static_cast<uint32_t>(static_cast<uint64_t>(AValue) ^ (static_cast<uint64_t>(AValue) >> 32));
}

// The hash code of a record from the fields its Equals compares.
template <class... T>
constexpr uint32_t HashOfValues(T... AValues) {
  uint32_t result = 17;
  ((result = CombineHashCode(result, HashOfValue(AValues))), ...);
  return result;
}

// What a unique-items cache needs of its items. GetHashCode must be consistent with
// Equals: items that are equal hash alike.
template <class T>
concept TdxCacheItem = requires(const T& AItem, T& ATarget) {
  { AItem.Clone() } -> std::convertible_to<std::unique_ptr<T>>;
  { AItem.Equals(AItem) } -> std::convertible_to<bool>;
  { AItem.GetHashCode() } -> std::convertible_to<uint32_t>;
  ATarget.CopyFrom(AItem);
};

// The document-wide store of one family's values. Items are only appended, never
// removed or changed; no two compare equal unless a family appends its first items
// itself. Lookup answers what a scan from the newest item down to item 0 would meet
// first, but compares only the items filed under the same hash code, newest first,
// so its cost does not grow with the cache. Reading merged formatting appends to a cache,
// and both the user-interface thread and the layout worker read it: lookups and appends
// take the cache's lock, and an item is read by its index without it.
template <TdxCacheItem T>
class TdxUniqueItemsCache {
public:
  // A cache of kind TCache with its first items, InitItems given the document model's
  // unit converter (for default items in model units).
  template <class TCache, class... TArgs>
  static std::unique_ptr<TCache> Create(const IdxDocumentModelUnitConverter& AUnitConverter, TArgs&&... AArgs) {
    auto result = std::make_unique<TCache>(std::forward<TArgs>(AArgs)...);
    static_cast<TdxUniqueItemsCache&>(*result).InitItems(AUnitConverter);
    return result;
  }

  explicit TdxUniqueItemsCache(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxUniqueItemsCache(const TdxUniqueItemsCache&) = delete;
  TdxUniqueItemsCache& operator=(const TdxUniqueItemsCache&) = delete;
  virtual ~TdxUniqueItemsCache() = default;

  // The index of an item equal to AItem, appending a copy when there is none; the
  // caller keeps AItem.
  int32_t GetItemIndex(const T& AItem) {
    const std::lock_guard lock(FLock);
    const int32_t index = LookupItem(AItem);
    return index >= 0 ? index : AddItemCore(AItem);
  }
  int32_t AddItem(const T& AItem) { return GetItemIndex(AItem); }
  // The cached item itself, shared: never change it.
  const T& GetItem(int32_t AIndex) const {
    if (!IsIndexValid(AIndex)) TdxIndexBasedObjectExceptions::ThrowInvalidCacheIndex(AIndex);
    return *FItems[AIndex].FItem;
  }
  const T& GetDefaultItem() const { return GetItem(0); }
  int32_t GetCount() const { return FItems.Count(); }
  bool IsIndexValid(int32_t AIndex) const { return AIndex >= 0 && AIndex < GetCount(); }
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }

protected:
  // Appends the default item itself (no lookup, no copy) when there is one. Appending is
  // done while the cache is made or under its lock.
  virtual void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) {
    if (std::unique_ptr<T> item = CreateDefaultItem(AUnitConverter)) AppendItem(std::move(item));
  }
  virtual std::unique_ptr<T> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) = 0;
  virtual int32_t AddItemCore(const T& AItem) { return AppendItem(AItem.Clone()); }
  int32_t AppendItem(std::unique_ptr<T> AItem) {
    // The hash entry first: should storing the item fail, the entry still names
    // stored items only.
    int32_t& newest = FNewestItemByHash.try_emplace(AItem->GetHashCode(), -1).first->second;
    newest = FItems.PushBack({std::move(AItem), newest});
    return newest;
  }

private:
  struct TEntry {
    std::unique_ptr<T> FItem;
    int32_t FOlderItemWithSameHash;  // -1 for none
  };

  int32_t LookupItem(const T& AItem) const {
    const auto found = FNewestItemByHash.find(AItem.GetHashCode());
    if (found == FNewestItemByHash.end()) return -1;
    for (int32_t i = found->second; i >= 0; i = FItems[i].FOlderItemWithSameHash)
      if (AItem.Equals(*FItems[i].FItem)) return i;
    return -1;
  }

  TdxStableEntryStore<TEntry> FItems;
  // The newest item of each hash code; the items of one hash code are chained from
  // newer to older.
  std::unordered_map<uint32_t, int32_t> FNewestItemByHash;
  std::mutex FLock;
  TdxCustomDocumentModel* FDocumentModel;
};

// The base of every property object, as its undo item sees it.
class TdxIndexBasedObject {
public:
  TdxIndexBasedObject() = default;
  TdxIndexBasedObject(const TdxIndexBasedObject&) = delete;
  TdxIndexBasedObject& operator=(const TdxIndexBasedObject&) = delete;
  virtual ~TdxIndexBasedObject() = default;

  virtual TdxCustomPieceTable* GetDocumentModelPart() const = 0;
  virtual int32_t GetIndex() const = 0;
  // The raw switch undo and redo use: no history item is made.
  virtual void SetIndex(int32_t AIndex, const TdxDocumentModelChangeActions& AChangeActions) = 0;
};

// A property object of one family: an index into the family's cache of T.
//
// It is plain (reads and writes go through the cache), in a batch update (a working
// copy collects any number of changes into one index change at the outermost
// EndUpdate) or in a batch initialisation (a working copy whose cache index is
// adopted at the outermost EndInit or CancelInit, without history or notification).
// A BeginUpdate or BeginInit while either batch is open nests into it.
template <TdxCacheItem T>
class TdxUndoableIndexBasedObject : public TdxIndexBasedObject,
                                    private IdxBatchUpdateHandler,
                                    private IdxBatchInitHandler {
public:
  // The value to change: the working copy during a batch, else a clone that this
  // object releases.
  class TInfoForModification {
  public:
    T& operator*() const { return *FInfo; }
    T* operator->() const { return FInfo; }
    bool IsDeferred() const { return FClone == nullptr; }

  private:
    friend class TdxUndoableIndexBasedObject;
    explicit TInfoForModification(T& AWorkingCopy) : FInfo(&AWorkingCopy) {}
    explicit TInfoForModification(std::unique_ptr<T> AClone) : FInfo(AClone.get()), FClone(std::move(AClone)) {}
    T* FInfo;
    std::unique_ptr<T> FClone;
  };

  // The index starts at 0, the family default.
  explicit TdxUndoableIndexBasedObject(TdxCustomPieceTable* ADocumentModelPart)
      : FDocumentModelPart(ADocumentModelPart) {
    if (!ADocumentModelPart) TdxIndexBasedObjectExceptions::ThrowArgumentNull(u"DocumentModelPart");
  }

  TdxCustomPieceTable* GetDocumentModelPart() const override { return FDocumentModelPart; }
  int32_t GetIndex() const override { return FIndex; }
  // Nothing for the current index; otherwise OnIndexChanging, the switch, the change
  // report for the owner's run range and OnIndexChanged, in this order.
  void SetIndex(int32_t AIndex, const TdxDocumentModelChangeActions& AChangeActions) override {
    if (AIndex == FIndex) return;
    OnIndexChanging();
    FIndex = AIndex;
    ApplyChanges(AChangeActions);
    OnIndexChanged();
  }
  // No history, no notification, no hooks: for owners initialising a fresh object.
  void SetIndexInitial(int32_t AValue) { FIndex = AValue; }

  TdxCustomDocumentModel* GetDocumentModel() const { return FDocumentModelPart->DocumentModel(); }
  // The working copy during a batch, else the cached item.
  const T& GetInfo() const {
    const T* workingCopy = FBatchUpdateHelper ? FBatchUpdateHelper->DeferredNotifications() : nullptr;
    return workingCopy ? *workingCopy : GetInfoCore();
  }
  const T& GetInfoCore() const { return GetCache(*GetDocumentModel()).GetItem(FIndex); }
  TInfoForModification GetInfoForModification() const {
    if (GetIsUpdateLocked()) return TInfoForModification(*FBatchUpdateHelper->DeferredNotifications());
    return TInfoForModification(GetInfoCore().Clone());
  }
  int32_t GetInfoIndex(const T& AItem) const { return GetCache(*GetDocumentModel()).GetItemIndex(AItem); }
  TdxBatchUpdateHelperT<T>* GetBatchUpdateHelper() const { return FBatchUpdateHelper.get(); }
  bool GetIsUpdateLocked() const { return FBatchUpdateHelper && FBatchUpdateHelper->GetIsUpdateLocked(); }
  bool GetIsDirectNotificationsEnabled() const {
    return !FBatchUpdateHelper || FBatchUpdateHelper->GetIsDirectNotificationsEnabled();
  }

  // False, and nothing done, during a batch.
  bool ReplaceInfo(const T& ANewValue, const TdxDocumentModelChangeActions& AChangeActions) {
    return !GetIsUpdateLocked() && ReplaceInfoCore(ANewValue, AChangeActions);
  }
  bool ReplaceInfoCore(const T& ANewValue, const TdxDocumentModelChangeActions& AChangeActions) {
    return ChangeIndex(GetInfoIndex(ANewValue), AChangeActions);
  }
  bool ChangeIndex(int32_t ANewIndex, const TdxDocumentModelChangeActions& AChangeActions) {
    if (ANewIndex == FIndex) return false;
    ChangeIndexCore(ANewIndex, AChangeActions);
    return true;
  }
  // The source's index (of the same document) as one undoable change.
  void CopyFrom(const TdxUndoableIndexBasedObject& ASource) {
    if (!ChangeIndex(ASource.FIndex, GetBatchUpdateChangeActions())) NotifyFakeAssign();
  }
  void CopyFrom(const T& ASource) {
    TInfoForModification info = GetInfoForModification();
    info->CopyFrom(ASource);
    if (!ReplaceInfo(*info, GetBatchUpdateChangeActions())) NotifyFakeAssign();
  }
  // The source's index without a history item (a new run taking its neighbour's
  // formatting).
  void CopyFromCore(const TdxUndoableIndexBasedObject& ASource) {
    if (ASource.FIndex != FIndex) SetIndex(ASource.FIndex, GetBatchUpdateChangeActions());
  }

  void BeginUpdate() {
    if (!FBatchUpdateHelper)
      FBatchUpdateHelper = std::make_unique<TdxBatchUpdateHelperT<T>>(
          static_cast<IdxBatchUpdateHandler*>(this), TdxBatchUpdateHelper::TLifetimeStrategy::FreeAfterTransaction);
    FBatchUpdateHelper->BeginUpdate();
  }
  // The outermost EndUpdate and CancelUpdate release the helper from inside its call.
  void EndUpdate() { OpenHelper().EndUpdate(); }
  void CancelUpdate() { OpenHelper().CancelUpdate(); }
  void BeginInit() {
    if (!FBatchUpdateHelper)
      FBatchUpdateHelper = std::make_unique<TdxBatchInitHelper<T>>(static_cast<IdxBatchInitHandler*>(this));
    FBatchUpdateHelper->BeginUpdate();
  }
  void EndInit() { OpenHelper().EndUpdate(); }
  void CancelInit() { OpenHelper().CancelUpdate(); }
  void SuppressDirectNotifications() { OpenHelper().SuppressDirectNotifications(); }
  void ResumeDirectNotifications() { OpenHelper().ResumeDirectNotifications(); }
  void SuppressIndexRecalculationOnEndInit() { OpenHelper().SuppressIndexRecalculationOnEndInit(); }
  void ResumeIndexRecalculationOnEndInit() { OpenHelper().ResumeIndexRecalculationOnEndInit(); }

protected:
  // Reports the actions for the owner's run range.
  virtual void ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) = 0;
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() {
    return std::make_unique<TdxIndexChangedHistoryItem>(FDocumentModelPart, *this);
  }
  // The family's cache in the document's current cache set.
  virtual TdxUniqueItemsCache<T>& GetCache(TdxCustomDocumentModel& ADocumentModel) const = 0;
  // An assignment that changed nothing: marked inside a batch, otherwise an empty
  // document-model update that still runs the assignment hooks.
  virtual void NotifyFakeAssign() {
    if (GetIsUpdateLocked()) {
      FBatchUpdateHelper->SetFakeAssignDetected(true);
      return;
    }
    InUpdate(*GetDocumentModel(), [this] {
      OnBeginAssign();
      OnEndAssign();
    });
  }
  virtual void OnFirstBeginUpdateCore() { FBatchUpdateHelper->SetDeferredNotifications(GetInfoCore().Clone()); }
  virtual void OnIndexChanging() {}
  virtual void OnIndexChanged() {}
  // One history item at most, made outside the batch (its count is 0 by now).
  virtual void OnLastEndUpdateCore() {
    TryFinally(
        [this] {
          const bool changed = ReplaceInfo(*FBatchUpdateHelper->DeferredNotifications(), GetBatchUpdateChangeActions());
          if (!changed && FBatchUpdateHelper->FakeAssignDetected()) NotifyFakeAssign();
        },
        [this] { FBatchUpdateHelper.reset(); });
  }
  virtual void OnLastCancelUpdateCore() { FBatchUpdateHelper.reset(); }
  virtual void OnBeginAssign() {}
  virtual void OnEndAssign() {}
  // The actions of replacing a whole value.
  virtual TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const = 0;
  // The only path that records history. The model's update and OnEndAssign close
  // whatever happens; an item added before a failure stays in the history.
  virtual void ChangeIndexCore(int32_t ANewIndex, const TdxDocumentModelChangeActions& AChangeActions) {
    TdxCustomDocumentModel& model = *GetDocumentModel();
    InUpdate(model, [&] {
      OnBeginAssign();
      TryFinally([&] { RecordIndexChange(model, ANewIndex, AChangeActions); }, [this] { OnEndAssign(); });
    });
  }

private:
  TdxBatchUpdateHelperT<T>& OpenHelper() const {
    if (!FBatchUpdateHelper) TdxIndexBasedObjectExceptions::ThrowInternalError();
    return *FBatchUpdateHelper;
  }
  void RecordIndexChange(TdxCustomDocumentModel& AModel, int32_t ANewIndex,
                         const TdxDocumentModelChangeActions& AChangeActions) {
    std::unique_ptr<TdxIndexChangedHistoryItemCore> item = CreateIndexChangedHistoryItem();
    item->SetOldIndex(FIndex);
    item->SetNewIndex(ANewIndex);
    item->SetChangeActions(AChangeActions);
    AModel.AddAndExecuteHistoryItem(std::move(item));
  }
  // Batch initialisation adopts the collected value directly, when allowed.
  void EndInitCore() {
    TryFinally(
        [this] {
          if (FBatchUpdateHelper->GetIsIndexRecalculationOnEndInitEnabled())
            FIndex = GetInfoIndex(*FBatchUpdateHelper->DeferredNotifications());
        },
        [this] { FBatchUpdateHelper.reset(); });
  }

  void OnFirstBeginUpdate() override { OnFirstBeginUpdateCore(); }
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override { OnLastEndUpdateCore(); }
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override { OnLastCancelUpdateCore(); }

  void OnFirstBeginInit() override { FBatchUpdateHelper->SetDeferredNotifications(GetInfoCore().Clone()); }
  void OnBeginInit() override {}
  void OnEndInit() override {}
  void OnLastEndInit() override { EndInitCore(); }
  void OnCancelInit() override {}
  void OnLastCancelInit() override { EndInitCore(); }

  TdxCustomPieceTable* FDocumentModelPart;
  int32_t FIndex = 0;
  std::unique_ptr<TdxBatchUpdateHelperT<T>> FBatchUpdateHelper;
};

// Start and End: the first and last run index a change touches; -1, none.
class TdxObtainAffectedRangeEventArgs : public TdxEventArgs {
public:
  int32_t Start() const { return FStart; }
  void SetStart(int32_t AValue) { FStart = AValue; }
  int32_t End() const { return FEnd; }
  void SetEnd(int32_t AValue) { FEnd = AValue; }

private:
  int32_t FStart = -1;
  int32_t FEnd = -1;
};

// Sender = the property object.
using TdxObtainAffectedRangeEvent =
    TdxMulticastEvent<TdxIndexBasedObject* /*ASender*/, TdxObtainAffectedRangeEventArgs& /*E*/>;

// An owner that names the runs its properties' changes touch (a text run names itself).
class IdxObtainAffectedRangeListener {
public:
  virtual ~IdxObtainAffectedRangeListener() = default;
  virtual void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) = 0;
};

// The property object the families derive from: one setter pattern and the change
// report for the owner's run range.
template <TdxCacheItem T>
class TzaDiveDizuIndexBasedObject : public TdxUndoableIndexBasedObject<T> {
public:
  using TdxUndoableIndexBasedObject<T>::TdxUndoableIndexBasedObject;
  ~TzaDiveDizuIndexBasedObject() override { FOnObtainAffectedRange.Clear(); }

  TdxObtainAffectedRangeEvent& OnObtainAffectedRange() { return FOnObtainAffectedRange; }

  // ASetter(item, value) changes one item and answers the property's change actions.
  // During a batch it changes the working copy and its actions are dropped (the batch
  // reports its own); otherwise it changes a clone of the cached item, which is then
  // looked up, so an unchanged value records nothing.
  template <class TValue, class TSetter>
  void SetPropertyValue(TSetter&& ASetter, const TValue& AValue) {
    if (!CanSetPropertyValue()) return;
    if (this->GetIsUpdateLocked()) {
      ASetter(*this->GetBatchUpdateHelper()->DeferredNotifications(), AValue);
      return;
    }
    const std::unique_ptr<T> info = this->GetInfoCore().Clone();
    const TdxDocumentModelChangeActions actions = ASetter(*info, AValue);
    this->ReplaceInfoCore(*info, actions);
  }

protected:
  // The owner's listener, when direct notifications are enabled, else the
  // subscribers fill the range; nothing is reported while it stays empty.
  void ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) override {
    TdxObtainAffectedRangeEventArgs args;
    IdxObtainAffectedRangeListener* listener = GetObtainAffectedRangeListener();
    if (listener && this->GetIsDirectNotificationsEnabled())
      listener->NotifyObtainAffectedRange(args);
    else
      RaiseObtainAffectedRange(args);
    if (args.Start() >= 0) this->GetDocumentModelPart()->ApplyChangesCore(AChangeActions, args.Start(), args.End());
  }
  virtual bool CanSetPropertyValue() const { return true; }
  virtual void RaiseObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) {
    if (!FOnObtainAffectedRange.Empty()) FOnObtainAffectedRange.Invoke(this, E);
  }
  virtual IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const { return nullptr; }

private:
  TdxObtainAffectedRangeEvent FOnObtainAffectedRange;
};

// A formatting object: an info record plus the use mask that says which of its
// values are set. The family default objects share their info with the info cache
// (SetInfo); changing a shared info raises the internal error.
template <class TInfo, class TOptions>
class TdxIndexBasedObjectT {
public:
  using TInfoRecord = TInfo;
  using TUseOptions = TOptions;

  // A clone of AInfo when given, else no info until SetInfo.
  TdxIndexBasedObjectT(TdxCustomDocumentModel* ADocumentModel, const TOptions& AOptions, const TInfo* AInfo)
      : FOwnedInfo(AInfo ? AInfo->Clone() : nullptr),
        FInfo(FOwnedInfo.get()),
        FOptions(AOptions),
        FDocumentModel(ADocumentModel) {}
  TdxIndexBasedObjectT(const TdxIndexBasedObjectT&) = delete;
  TdxIndexBasedObjectT& operator=(const TdxIndexBasedObjectT&) = delete;
  virtual ~TdxIndexBasedObjectT() = default;

  const TInfo& Info() const { return *FInfo; }
  const TOptions& Options() const { return FOptions; }
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }

  // Refers to AInfo itself, which stays its owner's.
  void SetInfo(const TInfo* AInfo) {
    FOwnedInfo.reset();
    FInfo = AInfo;
  }
  void ReplaceInfo(const TInfo& ANewInfo) {
    if (&ANewInfo != FInfo) MutableInfo().CopyFrom(ANewInfo);
  }
  void ReplaceInfo(const TInfo& ANewInfo, const TOptions& ANewOptions) {
    FOptions = ANewOptions;
    ReplaceInfo(ANewInfo);
  }
  // Options first, then the info values.
  void CopyFromCore(const TInfo& ANewInfo, const TOptions& ANewOptions) { ReplaceInfo(ANewInfo, ANewOptions); }
  void CopyFrom(const TdxIndexBasedObjectT& ASource) { CopyFromCore(*ASource.FInfo, ASource.FOptions); }
  // Value equality of info and use mask; across documents the family decides.
  bool Equals(const TdxIndexBasedObjectT& AObj) const {
    if (FDocumentModel != AObj.FDocumentModel) return PropertyEquals(AObj);
    return FInfo->Equals(*AObj.FInfo) && FOptions == AObj.FOptions;
  }
  // Of info and use mask, whichever document the object belongs to: a family's
  // PropertyEquals never finds objects equal whose infos or use masks differ.
  uint32_t GetHashCode() const { return CombineHashCode(FInfo->GetHashCode(), FOptions.GetHashCode()); }
  virtual bool CanSetPropertyValue() const { return true; }

  // The setter rule of formatting objects: the value goes into the info and its use
  // bit is set, unless setting is not allowed or the value is already set at this
  // level. True when it went in.
  template <class TProperty>
  bool SetUsedValue(const typename TProperty::TValue& AValue) {
    if (!CanSetPropertyValue()) return false;
    if (TProperty::Get(Info()) == AValue && FOptions.GetValue(TProperty::Use)) return false;
    TProperty::Set(MutableInfo(), AValue);
    FOptions.SetValue(TProperty::Use, true);
    return true;
  }

protected:
  virtual bool PropertyEquals(const TdxIndexBasedObjectT& AOther) const = 0;
  TInfo& MutableInfo() {
    if (!FOwnedInfo) TdxIndexBasedObjectExceptions::ThrowInternalError();
    return *FOwnedInfo;
  }
  TOptions& MutableOptions() { return FOptions; }

private:
  std::unique_ptr<TInfo> FOwnedInfo;
  const TInfo* FInfo;
  TOptions FOptions;
  TdxCustomDocumentModel* FDocumentModel;
};

template <class TInfo, class TOptions>
class TdxIndexBasedObjectB : public TdxIndexBasedObjectT<TInfo, TOptions> {
public:
  TdxIndexBasedObjectB(TdxCustomPieceTable* APieceTable, const TOptions& AOptions, const TInfo* AInfo,
                       TdxCustomDocumentModel* ADocumentModel)
      : TdxIndexBasedObjectT<TInfo, TOptions>(ADocumentModel, AOptions, AInfo), FPieceTable(APieceTable) {}

  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }

private:
  TdxCustomPieceTable* FPieceTable;
};

// An effective value being assembled from several levels: an owned info and the use
// bits of what is set so far.
template <class TInfo, class TOptions>
class TdxMergedProperties {
public:
  // A default info, nothing set.
  TdxMergedProperties() : FInfo(std::make_unique<TInfo>()) {}
  TdxMergedProperties(const TInfo& AInfo, const TOptions& AOptions) : FInfo(AInfo.Clone()), FOptions(AOptions) {}
  TdxMergedProperties(const TdxMergedProperties& AOther) : TdxMergedProperties(*AOther.FInfo, AOther.FOptions) {}
  TdxMergedProperties& operator=(const TdxMergedProperties&) = delete;
  virtual ~TdxMergedProperties() = default;

  const TInfo& Info() const { return *FInfo; }
  TInfo& Info() { return *FInfo; }
  const TOptions& Options() const { return FOptions; }
  TOptions& Options() { return FOptions; }

protected:
  // Fills, in the order of TPropertyList, every property that is unset here and set
  // in AOptions; properties sharing a use bit are filled together. A failing setter
  // leaves what was filled before it.
  template <class TPropertyList>
  void MergeUnset(const TInfo& AInfo, const TOptions& AOptions) {
    const auto toFill = AOptions.Value() - FOptions.Value();
    TPropertyList::ForEach([&](auto AProperty) {
      using TProperty = decltype(AProperty);
      if (!toFill.Contains(TProperty::Use)) return;
      TProperty::Set(*FInfo, TProperty::Get(AInfo));
      FOptions.SetValue(TProperty::Use, true);
    });
  }

private:
  std::unique_ptr<TInfo> FInfo;
  TOptions FOptions;
};

// An info record of a family whose values are still to come: every record equals
// every other, so its cache holds the default item alone.
template <class T>
class TdxEmptyInfo : public TdxCloneable<T> {
public:
  void CopyFrom(const T&) {}
  bool Equals(const T&) const { return true; }
  uint32_t GetHashCode() const { return 0; }
};

// An info cache whose default item, item 0, is a new T.
template <TdxCacheItem T>
class TdxPlainInfoCache : public TdxUniqueItemsCache<T> {
public:
  using TdxUniqueItemsCache<T>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<T> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return std::make_unique<T>();
  }
};

// A formatting object of a family's first cache items: it refers to the default
// info of the family's info cache, which stays that cache's (so writing through it
// raises the internal error). Its clone is a plain TFormatting with its own info.
template <class TFormatting>
class TdxSharedDefaultFormatting : public TFormatting {
public:
  using TInfo = typename TFormatting::TInfoRecord;
  using TOptions = typename TFormatting::TUseOptions;

  TdxSharedDefaultFormatting(TdxCustomPieceTable* APieceTable, const TOptions& AOptions, const TInfo& AInfo,
                             TdxCustomDocumentModel* ADocumentModel)
      : TFormatting(APieceTable, AOptions, nullptr, ADocumentModel), FDefaultInfo(&AInfo) {
    this->SetInfo(&AInfo);
  }
  const TInfo& DefaultInfo() const { return *FDefaultInfo; }

private:
  const TInfo* FDefaultInfo;
};

// The cache of a family's formatting objects. Item 0 is the default info with no use
// bit set, item 1 the same info with every bit: two distinct items over one info,
// the default item of the family's info cache, which must outlive this cache.
template <class TFormatting, class TDefaultFormatting>
class TdxEmptyAndRootFormattingCache : public TdxUniqueItemsCache<TFormatting> {
public:
  using TInfo = typename TFormatting::TInfoRecord;
  using TOptions = typename TFormatting::TUseOptions;

  TdxEmptyAndRootFormattingCache(TdxCustomDocumentModel* ADocumentModel, const TInfo& ADefaultInfo)
      : TdxUniqueItemsCache<TFormatting>(ADocumentModel), FDefaultInfo(ADefaultInfo) {}

  const TInfo& GetDefaultInfo() const { return FDefaultInfo; }

protected:
  void InitItems(const IdxDocumentModelUnitConverter&) override {
    TdxCustomDocumentModel* model = this->DocumentModel();
    for (const auto& options : {TOptions::Empty(), TOptions::Root()})
      this->AppendItem(
          std::make_unique<TDefaultFormatting>(model->GetMainPart(), TOptions(options), FDefaultInfo, model));
  }
  std::unique_ptr<TFormatting> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override { return nullptr; }

private:
  const TInfo& FDefaultInfo;
};

// The undoable properties of a family whose cached items are formatting objects (an
// info and its use mask): the change of one property, the replacement of the whole
// value and the use-mask operations. TCalculator::CalculateChangeActions gives the
// actions of a change type; TCalculator::BatchUpdate names the whole-value change.
template <class TFormatting, class TCalculator>
class TdxUseMaskProperties : public TzaDiveDizuIndexBasedObject<TFormatting> {
public:
  using TBase = TzaDiveDizuIndexBasedObject<TFormatting>;
  using TInfo = typename TFormatting::TInfoRecord;
  using TOptions = typename TFormatting::TUseOptions;
  using TBase::TBase;

  // The use bit of the current value.
  bool UseVal(typename TOptions::TOption AMask) const { return this->GetInfo().Options().GetValue(AMask); }

  using TBase::CopyFrom;
  // The merged mask and values become the value; nothing is notified when that
  // changes nothing.
  void CopyFrom(const TdxMergedProperties<TInfo, TOptions>& AProperties) {
    ReplaceValue(AProperties.Info(), AProperties.Options());
  }
  // Cache item 0: the default info, no use bits.
  void Reset() {
    const TFormatting& defaultItem = this->GetCache(*this->GetDocumentModel()).GetDefaultItem();
    ReplaceValue(defaultItem.Info(), defaultItem.Options());
  }
  // The use bits are cleared, the values kept.
  void ResetAllUse() { ReplaceValue(this->GetInfo().Info(), TOptions()); }
  void ResetUse(typename TOptions::TOption AResetOption) { ResetUse(typename TOptions::TSet{AResetOption}); }
  void ResetUse(const typename TOptions::TSet& AResetOptions) {
    TOptions options = this->GetInfo().Options();
    options.ResetUse(AResetOptions);
    ReplaceValue(this->GetInfo().Info(), options);
  }

protected:
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return TCalculator::CalculateChangeActions(TCalculator::BatchUpdate);
  }
  // One property change reporting the actions of its change type.
  template <class TProperty>
  void SetProperty(const typename TProperty::TValue& AValue) {
    this->SetPropertyValue(
        [](TFormatting& AItem, const typename TProperty::TValue& AValue) {
          TProperty::Set(AItem, AValue);
          return TCalculator::CalculateChangeActions(TProperty::ChangeType);
        },
        AValue);
  }
  // Replaces the value by AInfo with AOptions as one whole-value change.
  void ReplaceValue(const TInfo& AInfo, const TOptions& AOptions) {
    const typename TBase::TInfoForModification value = this->GetInfoForModification();
    value->CopyFromCore(AInfo, AOptions);
    this->ReplaceInfo(*value, GetBatchUpdateChangeActions());
  }
};

// A family's change-actions calculator: the actions of a change type are the entry of
// the constant table AMap at the type's ordinal (bit n = action n); a type beyond the
// table has none.
template <class TChangeType, const auto& AMap>
class TdxChangeActionsCalculator {
public:
  static constexpr TChangeType BatchUpdate = TChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TChangeType AChangeType) {
    const auto index = static_cast<size_t>(AChangeType);
    if (index >= std::size(AMap)) return {};
    return TdxDocumentModelChangeActions::FromBits(AMap[index]);
  }
};

// One setting of a plain family: its accessors on the info record and the name of its
// change.
template <auto AGetter, auto ASetter, auto AChangeType>
struct TdxInfoProperty {
  using TInfo = typename TdxSetterTraits<decltype(ASetter)>::TInterface;
  using TValue = typename TdxGetterTraits<decltype(AGetter)>::TValue;
  static constexpr auto ChangeType = AChangeType;
  static decltype(auto) Get(const TInfo& AInfo) { return (AInfo.*AGetter)(); }
  static void Set(TInfo& AInfo, const TValue& AValue) { (AInfo.*ASetter)(AValue); }
};

// The property object of a plain family, whose cached items are info records without
// a use mask. A setter given the current value records, caches and reports nothing;
// any other value is one undoable index change (inside a batch, a write to the working
// copy) reporting its change type's actions. TCalculator as for TdxUseMaskProperties.
template <TdxCacheItem TInfo, class TCalculator>
class TdxInfoProperties : public TzaDiveDizuIndexBasedObject<TInfo> {
public:
  using TBase = TzaDiveDizuIndexBasedObject<TInfo>;
  using TBase::TBase;
  // On the model's main piece table, where every document-wide family lives.
  explicit TdxInfoProperties(TdxCustomDocumentModel& ADocumentModel) : TBase(ADocumentModel.GetMainPart()) {}

  // The values of item AIndex of the family's cache, as one undoable change.
  void CopyFromCacheItem(int32_t AIndex) { this->CopyFrom(this->GetCache(*this->GetDocumentModel()).GetItem(AIndex)); }

protected:
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return TCalculator::CalculateChangeActions(TCalculator::BatchUpdate);
  }
  template <class TProperty>
  void SetProperty(const typename TProperty::TValue& AValue) {
    if (TProperty::Get(this->GetInfo()) == AValue) return;
    this->SetPropertyValue(
        [](TInfo& AInfo, const typename TProperty::TValue& AValue) {
          TProperty::Set(AInfo, AValue);
          return TCalculator::CalculateChangeActions(TProperty::ChangeType);
        },
        AValue);
  }
};
