#pragma once

// Numbering lists. An abstract list holds nine level definitions; a numbering list
// shows one abstract list and may override single levels (a restart, say); paragraphs
// and paragraph styles name a numbering list by index. Also here: the identifier
// providers, the owning collections, the numbering-list styles, the counters that
// give paragraphs their numbers, the list-type rules and the three default lists.
//
// A document that has lists implements IdxNumberingListsContainer (the full document
// model does); the lists reach it only through that interface.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class TdxAbstractNumberingList;
class TdxNumberingList;
class TdxNumberingListStyle;
class TdxSimpleParagraph;

enum class TzaDiveDizuNumberingType : uint8_t { MultiLevel = 0, Simple = 1, Bullet = 2 };

// An owning list that hands its items out by index; indexes outside it raise the
// argument error naming "Index".
template <class T>
class TdxOwnedListCollection {
public:
  T* Add(std::unique_ptr<T> AItem) {
    FItems.push_back(std::move(AItem));
    return FItems.back().get();
  }
  // Hands the last item out.
  std::unique_ptr<T> ExtractLast() {
    std::unique_ptr<T> result = std::move(FItems.back());
    FItems.pop_back();
    return result;
  }
  void Clear() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool IsIndexValid(int32_t AIndex) const { return AIndex >= 0 && AIndex < Count(); }
  T* GetItem(int32_t AIndex) const;
  T* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  int32_t IndexOf(const T* AItem) const;

private:
  std::vector<std::unique_ptr<T>> FItems;
};

class TdxAbstractNumberingListCollection : public TdxOwnedListCollection<TdxAbstractNumberingList> {
public:
  // Searched from the last list to the first.
  bool HasListOfType(TzaDiveDizuNumberingType AListType) const;
};

class TdxNumberingListCollection : public TdxOwnedListCollection<TdxNumberingList> {};

// The collection starts empty and never deletes a style.
class TdxNumberingListStyleCollection : public TdxStyleCollectionT<TdxNumberingListStyle> {
public:
  explicit TdxNumberingListStyleCollection(TdxCustomDocumentModel* ADocumentModel)
      : TdxStyleCollectionT<TdxNumberingListStyle>(ADocumentModel) {}
  bool CanDeleteStyle(const TdxStyleBase*) const override { return false; }

protected:
  std::unique_ptr<TdxStyleBase> CreateDefaultItem() override { return nullptr; }
};

class TdxListIdProviderBase {
public:
  explicit TdxListIdProviderBase(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxListIdProviderBase(const TdxListIdProviderBase&) = delete;
  TdxListIdProviderBase& operator=(const TdxListIdProviderBase&) = delete;
  virtual ~TdxListIdProviderBase() = default;

  virtual int32_t GetNextId() = 0;
  virtual void Reset() = 0;
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }

private:
  TdxCustomDocumentModel* FDocumentModel;
};

// Random identifiers from 0 to 0x7FFFFFFE that no abstract list of the document has;
// the draws of all documents share one generator under one lock.
class TdxAbstractNumberingListIdProvider : public TdxListIdProviderBase {
public:
  using TdxListIdProviderBase::TdxListIdProviderBase;
  int32_t GetNextId() override;
  void Reset() override {}
};

// Counts up past the largest identifier of the document's numbering lists.
class TdxNumberingListIdProvider : public TdxListIdProviderBase {
public:
  using TdxListIdProviderBase::TdxListIdProviderBase;
  int32_t GetNextId() override;
  void Reset() override { FLastId = 0; }

private:
  int32_t FLastId = 0;
};

// What the lists ask of their document; the full document model answers it.
class IdxNumberingListsContainer {
public:
  virtual TdxAbstractNumberingListCollection& GetAbstractNumberingLists() const = 0;
  virtual TdxNumberingListCollection& GetNumberingLists() const = 0;
  virtual TdxNumberingListStyleCollection& GetNumberingListStyles() const = 0;
  virtual TdxAbstractNumberingListIdProvider& GetAbstractNumberingListIdProvider() const = 0;
  virtual TdxNumberingListIdProvider& GetNumberingListIdProvider() const = 0;

  // Each appends the list through one executed undo item of the active story; the
  // document owns it then.
  void AddAbstractNumberingListUsingHistory(std::unique_ptr<TdxAbstractNumberingList> AAbstractList);
  void AddNumberingListUsingHistory(std::unique_ptr<TdxNumberingList> ANumberingList);

protected:
  ~IdxNumberingListsContainer() = default;
};

// The document's lists; the internal error for a document without lists.
IdxNumberingListsContainer& NumberingListsOf(const TdxCustomDocumentModel& ADocumentModel);

// A draw from 0 to AExclusiveLimit - 1 from the one generator of all documents,
// seeded from the clock on first use; a lock serialises the draws.
int32_t NumberingRandom(int32_t AExclusiveLimit);

// One level as the readers, the counters and the layout see it. The merged values are
// the level's own formatting over the document's defaults; changes go to the own
// property objects.
class IdxListLevel {
public:
  virtual TdxCustomDocumentModel* GetDocumentModel() const = 0;
  virtual TdxListLevelProperties& GetListLevelProperties() const = 0;
  virtual TdxParagraphProperties& GetParagraphProperties() const = 0;
  virtual TdxParagraphStyle* GetParagraphStyle() const = 0;
  virtual TdxCharacterProperties& GetCharacterProperties() const = 0;
  virtual bool GetBulletLevel() const = 0;
  virtual TdxTabProperties& GetTabs() const = 0;
  virtual const TdxParagraphFormattingInfo& GetMergedParagraphFormatting() const = 0;
  virtual const TdxCharacterFormattingInfo& GetMergedCharacterFormatting() const = 0;

protected:
  ~IdxListLevel() = default;
};

class IdxInternalListLevel : public virtual IdxListLevel {
public:
  virtual int32_t GetFontCacheIndex() const = 0;

protected:
  ~IdxInternalListLevel() = default;
};

class IdxOverrideListLevel : public virtual IdxListLevel {
public:
  virtual bool GetOverrideStart() const = 0;
  virtual void SetOverrideStart(bool AValue) = 0;
  virtual int32_t GetNewStart() const = 0;
  virtual void SetNewStart(int32_t AValue) = 0;

protected:
  ~IdxOverrideListLevel() = default;
};

// The base of the three kinds of level.
class TdxAbstractListLevel : public IdxOverrideListLevel, public IdxInternalListLevel {
public:
  TdxAbstractListLevel() = default;
  TdxAbstractListLevel(const TdxAbstractListLevel&) = delete;
  TdxAbstractListLevel& operator=(const TdxAbstractListLevel&) = delete;
  virtual ~TdxAbstractListLevel() = default;
};

// A complete level with its own formatting; the level is the container of its
// property objects, whose changes are undoable on the main story and affect the whole
// story. Its paragraph style takes no part in the merged values.
class TdxListLevel : public TdxAbstractListLevel,
                     public IdxParagraphPropertiesContainer,
                     public IdxCharacterPropertiesContainer {
public:
  explicit TdxListLevel(TdxCustomDocumentModel* ADocumentModel);

  TdxCustomDocumentModel* GetDocumentModel() const override { return FDocumentModel; }
  TdxListLevelProperties& GetListLevelProperties() const override { return *FListLevelProperties; }
  TdxParagraphProperties& GetParagraphProperties() const override { return *FParagraphProperties; }
  TdxCharacterProperties& GetCharacterProperties() const override { return *FCharacterProperties; }
  TdxTabProperties& GetTabs() const override { return *FTabs; }
  TdxParagraphStyle* GetParagraphStyle() const override;
  int32_t ParagraphStyleIndex() const { return FParagraphStyleIndex; }
  // Forgets the merged paragraph values and resets all the document's formatting caches.
  void SetParagraphStyleIndex(int32_t AValue);
  // A Bullet format, or a pattern of one character that holds no placeholder.
  bool GetBulletLevel() const override;
  const TdxParagraphFormattingInfo& GetMergedParagraphFormatting() const override;
  const TdxCharacterFormattingInfo& GetMergedCharacterFormatting() const override;
  int32_t GetFontCacheIndex() const override;

  // A plain level has no start override: each raises the abstract-method error.
  bool GetOverrideStart() const override;
  void SetOverrideStart(bool AValue) override;
  int32_t GetNewStart() const override;
  void SetNewStart(int32_t AValue) override;

  // New objects the caller owns.
  virtual std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() const;
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() const;
  // Values, formatting, paragraph style index and tab stops.
  virtual void CopyFrom(const TdxListLevel& AListLevel);
  // A new level of the same kind in the same document; none for none.
  static std::unique_ptr<TdxListLevel> Clone(const TdxListLevel* ASource);
  virtual std::unique_ptr<TdxListLevel> CreateLevel() const;
  // Values and formatting equal; within one document the same paragraph style,
  // across documents paragraph styles of the same name (or none on both).
  bool Equals(const TdxListLevel& AOther) const;

  // IdxParagraphPropertiesContainer and IdxCharacterPropertiesContainer
  TdxCustomPieceTable* GetPieceTable() const override { return FDocumentModel->GetMainPart(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() override;
  void OnParagraphPropertiesChanged() override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;

private:
  std::unique_ptr<TdxParagraphProperties> FParagraphProperties;
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
  std::unique_ptr<TdxListLevelProperties> FListLevelProperties;
  int32_t FParagraphStyleIndex = -1;
  TdxCustomDocumentModel* FDocumentModel;
  mutable int32_t FMergedCharacterFormattingCacheIndex = -1;
  mutable int32_t FMergedParagraphFormattingCacheIndex = -1;
  mutable int32_t FFontCacheIndex = -1;
  std::unique_ptr<TdxTabProperties> FTabs;
};

// A numbering list's own level: its own formatting and values, its own Start as the
// new start.
class TdxOverrideListLevel : public TdxListLevel {
public:
  using TdxListLevel::TdxListLevel;

  bool GetOverrideStart() const override { return FOverrideStart; }
  void SetOverrideStart(bool AValue) override { FOverrideStart = AValue; }
  int32_t GetNewStart() const override { return GetListLevelProperties().GetStart(); }
  void SetNewStart(int32_t AValue) override { GetListLevelProperties().SetStart(AValue); }
  std::unique_ptr<TdxListLevel> CreateLevel() const override;

private:
  bool FOverrideStart = false;
};

// A numbering list's level that shows the level of the same index of the list's
// abstract list: formatting read or changed through it is the abstract list's, for
// every numbering list on it. Only the start override is its own.
class TdxNumberingListReferenceLevel : public TdxAbstractListLevel {
public:
  TdxNumberingListReferenceLevel(TdxNumberingList* AOwner, int32_t ALevel) : FLevel(ALevel), FOwner(AOwner) {}

  // An owner level that is no complete level raises the invalid-cast error.
  TdxListLevel& GetOwnerLevel() const;
  int32_t Level() const { return FLevel; }

  TdxCustomDocumentModel* GetDocumentModel() const override { return GetOwnerLevel().GetDocumentModel(); }
  TdxListLevelProperties& GetListLevelProperties() const override { return GetOwnerLevel().GetListLevelProperties(); }
  TdxParagraphProperties& GetParagraphProperties() const override { return GetOwnerLevel().GetParagraphProperties(); }
  TdxCharacterProperties& GetCharacterProperties() const override { return GetOwnerLevel().GetCharacterProperties(); }
  TdxTabProperties& GetTabs() const override { return GetOwnerLevel().GetTabs(); }
  TdxParagraphStyle* GetParagraphStyle() const override { return GetOwnerLevel().GetParagraphStyle(); }
  bool GetBulletLevel() const override { return GetOwnerLevel().GetBulletLevel(); }
  const TdxParagraphFormattingInfo& GetMergedParagraphFormatting() const override {
    return GetOwnerLevel().GetMergedParagraphFormatting();
  }
  const TdxCharacterFormattingInfo& GetMergedCharacterFormatting() const override {
    return GetOwnerLevel().GetMergedCharacterFormatting();
  }
  int32_t GetFontCacheIndex() const override { return GetOwnerLevel().GetFontCacheIndex(); }

  bool GetOverrideStart() const override { return FOverrideStart; }
  void SetOverrideStart(bool AValue) override { FOverrideStart = AValue; }
  int32_t GetNewStart() const override { return FNewStart; }
  void SetNewStart(int32_t AValue) override { FNewStart = AValue; }

private:
  int32_t FLevel;
  TdxNumberingList* FOwner;
  bool FOverrideStart = false;
  int32_t FNewStart = 0;
};

// Owns its levels; setting a level frees the one it replaces.
class TdxListLevelCollection {
public:
  void Add(std::unique_ptr<TdxAbstractListLevel> ALevel) { FItems.push_back(std::move(ALevel)); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // An index outside the collection raises the argument error naming "Index".
  TdxAbstractListLevel& GetItem(int32_t AIndex) const;
  void SetItem(int32_t AIndex, std::unique_ptr<TdxAbstractListLevel> AValue);

private:
  std::vector<std::unique_ptr<TdxAbstractListLevel>> FItems;
};

// What both list layers share: the identifier (-1 until it is asked for or set) and
// the levels. A concrete list's constructor fills its levels with InitLevels.
class TdxNumberingListBaseImpl {
public:
  explicit TdxNumberingListBaseImpl(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxNumberingListBaseImpl(const TdxNumberingListBaseImpl&) = delete;
  TdxNumberingListBaseImpl& operator=(const TdxNumberingListBaseImpl&) = delete;
  virtual ~TdxNumberingListBaseImpl() = default;

  // The levels are the list's; what they show may change through them.
  virtual const TdxListLevelCollection& GetLevels() const { return FLevels; }
  virtual std::unique_ptr<TdxAbstractListLevel> CreateLevel(int32_t ALevelIndex) = 0;
  virtual int32_t GenerateNewId() = 0;
  // The other list's identifier (generated there when it has none) and its levels.
  virtual void CopyFrom(TdxNumberingListBaseImpl& AList);
  virtual void CopyLevelsFrom(const TdxListLevelCollection& ASourceLevels) = 0;
  virtual void InitLevels(int32_t ALevelCount);
  virtual void SetId(int32_t AId) { FId = AId; }
  // Replaces and frees the level at the index.
  virtual void SetLevel(int32_t ALevelIndex, std::unique_ptr<TdxAbstractListLevel> AValue);

  // Generates the identifier on first demand.
  int32_t Id();
  int32_t GetId() const { return FId; }
  // Every complete level here equals the given level at its index; other kinds are
  // not compared.
  bool EqualsLevels(const TdxListLevelCollection& ALevels) const;
  bool IsEqual(const TdxNumberingListBaseImpl& AList) const { return EqualsLevels(AList.GetLevels()); }
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  TdxAbstractNumberingListCollection& GetAbstractNumberingLists() const;

protected:
  // The own levels, whatever GetLevels shows.
  TdxListLevelCollection& OwnLevels() { return FLevels; }
  const TdxListLevelCollection& OwnLevels() const { return FLevels; }

private:
  int32_t FId = -1;
  TdxCustomDocumentModel* FDocumentModel;
  TdxListLevelCollection FLevels;
};

class TdxAbstractNumberingList : public TdxNumberingListBaseImpl {
public:
  static constexpr int32_t LevelCount = 9;
  static constexpr int32_t TemplateCode = 0x0409001D;

  // Nine complete levels, no style reference, no style link.
  explicit TdxAbstractNumberingList(TdxCustomDocumentModel* ADocumentModel);

  // With a style reference and no style link, the levels of the referenced style's
  // list; a style without list, and a chain of references that comes back to a list
  // already met, show the own levels.
  const TdxListLevelCollection& GetLevels() const override;
  std::unique_ptr<TdxAbstractListLevel> CreateLevel(int32_t) override;
  int32_t GenerateNewId() override;
  // Each source level must be complete: a copy of it replaces the level at its index.
  void CopyLevelsFrom(const TdxListLevelCollection& ASourceLevels) override;
  // A new empty list in the same document.
  virtual std::unique_ptr<TdxAbstractNumberingList> CreateNumberingList() const;
  static std::unique_ptr<TdxAbstractNumberingList> Clone(TdxAbstractNumberingList* ASource);

  bool Deleted() const { return FDeleted; }
  void SetDeleted(bool AValue) { FDeleted = AValue; }
  bool GetUseStyleLevels() const { return FStyleLinkIndex < 0 && FNumberingStyleReferenceIndex >= 0; }
  int32_t NumberingStyleReferenceIndex() const { return FNumberingStyleReferenceIndex; }
  void SetNumberingStyleReferenceIndex(int32_t AValue) { FNumberingStyleReferenceIndex = AValue; }
  int32_t StyleLinkIndex() const { return FStyleLinkIndex; }
  void SetStyleLinkIndex(int32_t AValue) { FStyleLinkIndex = AValue; }
  // None for a negative index.
  TdxNumberingListStyle* GetNumberingStyleReference() const;
  TdxNumberingListStyle* GetStyleLink() const;
  static constexpr int32_t GetTemplateCode() { return TemplateCode; }

private:
  const TdxAbstractNumberingList* GetStyleLevelsSource() const;

  bool FDeleted = false;
  int32_t FNumberingStyleReferenceIndex = -1;
  int32_t FStyleLinkIndex = -1;
};

class TdxNumberingList : public TdxNumberingListBaseImpl {
public:
  // ALevelCount reference levels; an abstract list index outside the document's
  // raises the argument error naming "abstractNumberingListIndex".
  TdxNumberingList(TdxCustomDocumentModel* ADocumentModel, int32_t AAbstractNumberingListIndex,
                   int32_t ALevelCount = TdxAbstractNumberingList::LevelCount);

  std::unique_ptr<TdxAbstractListLevel> CreateLevel(int32_t ALevelIndex) override;
  int32_t GenerateNewId() override;
  // Override levels become independent copies; other levels reference levels with
  // the source's start override.
  void CopyLevelsFrom(const TdxListLevelCollection& ASourceLevels) override;
  static std::unique_ptr<TdxNumberingList> Clone(TdxNumberingList* ASource);

  int32_t AbstractNumberingListIndex() const { return FAbstractNumberingListIndex; }
  TdxAbstractNumberingList& AbstractNumberingList() const;
  int32_t ReferringParagraphsCount() const { return FReferringParagraphsCount; }
  void OnParagraphAdded() { ++FReferringParagraphsCount; }
  void OnParagraphRemoved() { --FReferringParagraphsCount; }
  bool CanRemove() const { return FReferringParagraphsCount < 1; }

private:
  int32_t FReferringParagraphsCount = 0;
  int32_t FAbstractNumberingListIndex;
};

// A named numbering list: abstract lists that refer to the style show its list's levels.
class TdxNumberingListStyle : public TdxStyleBase {
public:
  // A negative index other than -2 raises the argument error naming "ANumberingListIndex".
  TdxNumberingListStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                        int32_t ANumberingListIndex = -2);

  TdxStyleType GetType() const override { return TdxStyleType::NumberingListStyle; }
  int32_t NumberingListIndex() const { return FNumberingListIndex; }
  void SetNumberingListIndex(int32_t AValue) { FNumberingListIndex = AValue; }
  // None for an index that names no list.
  TdxNumberingList* NumberingList() const;

  TdxDocumentModelChangeActions CalculateChangeActions() const override;
  void MergePropertiesWithParent() override {}
  void CopyProperties(const TdxStyleBase& ASource) override;
  int32_t Copy(TdxCustomDocumentModel& ATargetModel) override;
  // A new style of the same name in the target with this style's list mapped there.
  virtual std::unique_ptr<TdxNumberingListStyle> CopyFrom(TdxCustomDocumentModel& ADocumentModel) const;

private:
  int32_t FNumberingListIndex;
};

// What numbering reads of a paragraph: the numbering list it is numbered by (its own
// or its style's; none for a negative index), that list's abstract list, and whether
// it is in a list whose level shows a number (the paragraph's IsInList).
TdxNumberingList* GetParagraphNumberingList(const TdxSimpleParagraph& AParagraph);
TdxAbstractNumberingList* GetParagraphAbstractNumberingList(const TdxSimpleParagraph& AParagraph);
bool IsParagraphInList(const TdxSimpleParagraph& AParagraph);

// Notifies the numbering list at an index that a paragraph joined or left it;
// nothing for an index below 0.
class TdxNumberingListNotifier {
public:
  static void NotifyParagraphAdded(TdxCustomDocumentModel& ADocumentModel, int32_t AListIndex);
  static void NotifyParagraphRemoved(TdxCustomDocumentModel& ADocumentModel, int32_t AListIndex);
};

// The numbers of the paragraphs of one abstract list, one counter per level. Valid
// for paragraphs visited in story order after BeginCalculateCounters.
class TdxNumberingListCountersCalculator {
public:
  explicit TdxNumberingListCountersCalculator(TdxAbstractNumberingList& AList) : FList(&AList) {}

  // Every counter one below its level's start; no start override applied yet.
  void BeginCalculateCounters();
  void EndCalculateCounters() {}
  // From the first paragraph of the paragraph's story up to it.
  std::vector<int32_t> CalculateCounters(const TdxSimpleParagraph& AParagraph);
  // The next paragraph in order, counted whatever its list.
  std::vector<int32_t> CalculateNextCounters(const TdxSimpleParagraph& ACurrentParagraph);
  static bool ShouldAdvanceListLevelCounters(const TdxSimpleParagraph& AParagraph,
                                             const TdxAbstractNumberingList& AAbstractList);
  void AdvanceListLevelCounters(const TdxSimpleParagraph& AParagraph, int32_t AListLevelIndex);
  void AdvanceSkippedLevelCounters(int32_t AListLevelIndex);
  void RestartNextLevelCounters(int32_t AListLevelIndex);
  // The counters of levels 0 to AListLevelIndex.
  std::vector<int32_t> GetActualRangeCounters(int32_t AListLevelIndex) const;
  int32_t GetCounterCount() const { return FList->GetLevels().Count(); }

private:
  int32_t LevelStart(int32_t ALevelIndex) const;
  int32_t ClampLevel(int32_t AListLevelIndex) const;

  std::vector<int32_t> FCounters;
  TdxAbstractNumberingList* FList;
  std::set<int32_t> FUsedListIndex;
};

// The list-type rules and the unique template codes of list levels.
class TdxNumberingListHelper {
public:
  // A random code from 256 to 0x7FFFFFFE that no list level value of the document has.
  static int32_t GenerateNewTemplateCode(TdxCustomDocumentModel& ADocumentModel);
  static bool IsNewTemplateCode(TdxCustomDocumentModel& ADocumentModel, int32_t ATemplateCode);
  static TzaDiveDizuNumberingType GetListType(const TdxNumberingListBaseImpl& AList);
  static bool IsHybridList(const TdxNumberingListBaseImpl& AList);
  static TzaDiveDizuNumberingType GetLevelType(const TdxNumberingListBaseImpl& AList, int32_t AIndex);
  // A bullet level, or a pattern without placeholders of any length.
  static bool IsBulletLevel(const IdxListLevel& ALevel);
  // The pattern filled with "0" for the placeholders 0 to 9 comes out unchanged; a
  // pattern that cannot be filled holds some.
  static bool HoldsNoPlaceholder(const TdxString& ADisplayFormatString);
  // AAction on the values of every level that meet ACondition, each in its own
  // initialisation bracket.
  static void SetListLevelsProperty(const TdxNumberingListBaseImpl& AList,
                                    const std::function<bool(const TdxListLevelProperties&)>& ACondition,
                                    const std::function<void(TdxListLevelProperties&)>& AAction);
  static void SetHybridListType(const TdxNumberingListBaseImpl& AList);
  static void SetSimpleListType(const TdxNumberingListBaseImpl& AList);
  static void SetListLevelsFormat(const TdxNumberingListBaseImpl& AList, TzaDiveDizuNumberingFormat AFormat);
  static void SetListType(const TdxNumberingListBaseImpl& AList, TzaDiveDizuNumberingType AListType);
  // The first list of the type; none raises the argument error naming "type".
  static int32_t GetAbstractListIndexByType(const TdxAbstractNumberingListCollection& AAbstractLists,
                                            TzaDiveDizuNumberingType AListType);
  static TdxAbstractNumberingList& GetAbstractListByType(const TdxAbstractNumberingListCollection& AAbstractLists,
                                                         TzaDiveDizuNumberingType AListType);
};

// Whether a newly numbered range of the active story continues a neighbouring list of
// the asked type, or needs a new one.
class TdxNumberingListIndexCalculator {
public:
  TdxNumberingListIndexCalculator(TdxCustomDocumentModel& AModel, TzaDiveDizuNumberingType ANumberingListType)
      : FModel(&AModel), FNumberingListType(ANumberingListType) {}
  virtual ~TdxNumberingListIndexCalculator() = default;

  // The list of the paragraph before the range, else of the one after it; -1 when a
  // new list is needed.
  virtual int32_t GetListIndex(int32_t AStart, int32_t AEnd);
  int32_t GetListIndexCore(int32_t AParagraphIndex);
  // Indexes of the new lists, the last of their collections.
  int32_t CreateNewAbstractList(TdxAbstractNumberingList& ASource);
  int32_t CreateNewList(TdxAbstractNumberingList& ASource);

  bool ContinueList() const { return FContinueList; }
  int32_t NestingLevel() const { return FNestingLevel; }
  TzaDiveDizuNumberingType NumberingListType() const { return FNumberingListType; }

private:
  TdxCustomDocumentModel* FModel;
  TzaDiveDizuNumberingType FNumberingListType;
  bool FContinueList = false;
  int32_t FNestingLevel = 0;
};

// The three default lists: simple numbered, bulleted and multilevel.
class TdxDefaultNumberingListHelper {
public:
  using TCreateList = std::function<std::unique_ptr<TdxAbstractNumberingList>(
      TdxCustomDocumentModel&, const IdxDocumentModelUnitConverter&, int32_t)>;

  static std::unique_ptr<TdxAbstractNumberingList> CreateDefaultSimpleAbstractNumberingList(
      TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter,
      int32_t ADefaultTabWidth);
  static std::unique_ptr<TdxAbstractNumberingList> CreateDefaultBulletAbstractNumberingList(
      TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter,
      int32_t ADefaultTabWidth);
  static std::unique_ptr<TdxAbstractNumberingList> CreateDefaultMultilevelAbstractNumberingList(
      TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter);
  // The abstract list ACreate builds, then a numbering list on it, each through history.
  static void InsertDefaultNumberingList(TdxCustomDocumentModel& ADocumentModel,
                                         const IdxDocumentModelUnitConverter& AUnitConverter,
                                         int32_t ADefaultTabWidth, const TCreateList& ACreate);
  // Simple, bulleted, multilevel: lists 0, 1 and 2 of an empty document.
  static void InsertNumberingLists(TdxCustomDocumentModel& ADocumentModel,
                                   const IdxDocumentModelUnitConverter& AUnitConverter, int32_t ADefaultTabWidth);
  static void InsertDefaultSimpleNumberingList(TdxCustomDocumentModel& ADocumentModel,
                                               const IdxDocumentModelUnitConverter& AUnitConverter,
                                               int32_t ADefaultTabWidth);
  static void InsertDefaultBulletNumberingList(TdxCustomDocumentModel& ADocumentModel,
                                               const IdxDocumentModelUnitConverter& AUnitConverter,
                                               int32_t ADefaultTabWidth);
  // Each inside an initialisation bracket of the level's property object.
  static void SetFirstLineIndent(IdxListLevel& ALevel, int32_t ALeftIndent, int32_t AFirstLineIndent);
  static void SetDisplayFormatString(IdxListLevel& ALevel, const TdxString& AValue);
  static void SetTemplateCode(IdxListLevel& ALevel, int32_t AValue);
};
