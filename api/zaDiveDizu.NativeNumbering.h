/*
 * Declares the objects through which a program reads and changes list numbering. Two collections,
 * both built on TdxNativeNumberedListCollectionBase, give out list objects, and these in turn give
 * out level collections and levels. The wrappers hold plain pointers or positions into the model,
 * so the document and its lists must outlive their use. One model object can be owned by a
 * wrapper: an override level made by CreateNew, until a list takes it.
 */
#pragma once

// The document's abstract numbering lists, its numbering lists and the three list
// templates as public objects. List objects are kept by their collection, keyed by
// the model list's identifier; level objects are made per request.

#include "api/zaDiveDizu.NativeApi.Styles.h"

#include <memory>
#include <unordered_map>

// Declared and not included, so the inline bodies below can pass the document on but can't call
// its members.
class TdxNativeDocument;

// One level of any list, whether the list holds its data or refers to another's. The interface is
// a virtual base so that the override level, which also takes in an interface of its own, can do
// with a single one.
class TdxNativeListLevel : public virtual IzaDiveDizuListLevel {
public:
  // Both arguments are kept as pointers, so they must live longer than the object.
  TdxNativeListLevel(TdxNativeDocument& ADocument, IdxListLevel& ALevel) : FDocument(&ADocument), FInnerListLevel(&ALevel) {}

  bool GetConvertPreviousLevelNumberingToDecimal() const override;
  TdxString GetDisplayFormatString() const override;
  TzaDiveDizuNumberingFormat GetNumberingFormat() const override;
  int32_t GetRelativeRestartLevel() const override;
  char16_t GetSeparator() const override;
  int32_t GetStart() const override;
  bool GetSuppressBulletResize() const override;
  bool GetSuppressRestart() const override;
  void SetConvertPreviousLevelNumberingToDecimal(bool AValue) override;
  void SetDisplayFormatString(const TdxString& AValue) override;
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) override;
  void SetRelativeRestartLevel(int32_t AValue) override;
  void SetSeparator(char16_t AValue) override;
  void SetStart(int32_t AValue) override;
  void SetSuppressBulletResize(bool AValue) override;
  void SetSuppressRestart(bool AValue) override;

  bool GetBulletLevel() const override { return FInnerListLevel->GetBulletLevel(); }
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() override;
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetParagraphProperties() override;
  TdxApiRef<IzaDiveDizuParagraphStyle> GetParagraphStyle() const override;
  void SetParagraphStyle(const IzaDiveDizuParagraphStyle* AValue) override;

  // The model level behind this object. Since level objects are made per request, compare this and
  // not the objects to see whether two stand for one level.
  IdxListLevel& InnerLevel() const { return *FInnerListLevel; }

protected:
  TdxNativeDocument& Document() const { return *FDocument; }

private:
  // Asked of the level on each call and not stored, so nothing here can fall behind the model.
  TdxListLevelProperties& Properties() const { return FInnerListLevel->GetListLevelProperties(); }

  // Empty until first asked for, as is FParagraphProperties.
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> FCharacterProperties;
  TdxNativeDocument* FDocument;  // not owned
  IdxListLevel* FInnerListLevel;  // owned by its list, or by FOwnedLevel of an override level
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> FParagraphProperties;
};

// Adds the start override to a level. The object has two states: over a level that a list owns,
// with FOwnedLevel empty, or over a new level that it owns itself. Both pointers to the level stay
// the same when it passes from the second state to the first.
class TdxNativeOverrideListLevel : public TdxNativeListLevel, public IzaDiveDizuOverrideListLevel {
public:
  // When AOwned is given, ALevel must be the very level it holds: the pointers are set from
  // ALevel, and AOwned just decides who frees it.
  TdxNativeOverrideListLevel(TdxNativeDocument& ADocument, IdxOverrideListLevel& ALevel,
                             std::unique_ptr<TdxOverrideListLevel> AOwned = nullptr)
      : TdxNativeListLevel(ADocument, ALevel), FModelOverrideListLevel(&ALevel), FOwnedLevel(std::move(AOwned)) {}

  int32_t GetNewStart() const override { return FModelOverrideListLevel->GetNewStart(); }
  bool GetOverrideStart() const override { return FModelOverrideListLevel->GetOverrideStart(); }
  void SetNewStart(int32_t AValue) override { FModelOverrideListLevel->SetNewStart(AValue); }
  void SetOverrideStart(bool AValue) override { FModelOverrideListLevel->SetOverrideStart(AValue); }

  // A level made by CreateNew that a list now takes; none when the wrapper holds none.
  std::unique_ptr<TdxOverrideListLevel> TakeOwnedLevel() const { return std::move(FOwnedLevel); }

private:
  // Kept beside the base's pointer because that one has the type IdxListLevel, and the start
  // members need the override type.
  IdxOverrideListLevel* FModelOverrideListLevel;  // the same model level
  // Mutable because a list takes the level from a wrapper it receives as const.
  mutable std::unique_ptr<TdxOverrideListLevel> FOwnedLevel;
};

// Shows the levels of a list without a way to add any. Despite the field's name, the list can be a
// numbering list as well: TdxNativeNumberingList passes itself through TypedList.
class TdxNativeReadOnlyListLevelCollection : public IdxReadOnlyListLevelCollection {
public:
  TdxNativeReadOnlyListLevelCollection(TdxNativeDocument& ADocument, const TdxNumberingListBaseImpl& AList)
      : FDocument(&ADocument), FAbstractNumberingList(&AList) {}

  TdxApiRef<IzaDiveDizuListLevel> GetItem(int32_t AIndex) const override;
  // Read from the list on each call, so levels added later are counted.
  int32_t GetCount() const override { return FAbstractNumberingList->GetLevels().Count(); }

private:
  TdxNativeDocument* FDocument;                         // not owned
  const TdxNumberingListBaseImpl* FAbstractNumberingList;  // not owned
};

// The levels of one numbering list, open to additions. A level gets in by Add() in one step, or by
// CreateNew, some changes to it, and then Add with that level.
class TdxNativeOverrideListLevelCollection : public IzaDiveDizuListLevelCollection {
public:
  TdxNativeOverrideListLevelCollection(TdxNativeDocument& ADocument, TdxNumberingList& AList)
      : FDocument(&ADocument), FInnerNumberingList(&AList) {}

  TdxApiRef<IzaDiveDizuOverrideListLevel> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override { return FInnerNumberingList->GetLevels().Count(); }
  TdxApiRef<IzaDiveDizuOverrideListLevel> Add() override;
  // Takes the model level out of ALevel although it is const. A level that is already in a list is
  // ignored.
  void Add(const IzaDiveDizuOverrideListLevel* ALevel) override;
  // Leaves the list unchanged; the new level counts once it is passed to Add.
  TdxApiRef<IzaDiveDizuOverrideListLevel> CreateNew() override;

private:
  TdxNativeDocument* FDocument;           // not owned
  TdxNumberingList* FInnerNumberingList;  // not owned
};

// What abstract lists, templates and numbering lists have in common. A derived class says which
// abstract list it stands for, and through TypedList which list supplies the levels and the type.
// The defaults use the abstract list for both and for the identifier.
class TdxNativeAbstractNumberingListBase : public virtual IzaDiveDizuNumberingListBase {
public:
  explicit TdxNativeAbstractNumberingListBase(TdxNativeDocument& ADocument) : FDocument(&ADocument) {}

  // Called on each access to the identifier, and by default to the type, so an override should be
  // a plain lookup without side effects.
  virtual TdxAbstractNumberingList& GetInnerAbstractNumberingList() const = 0;
  int32_t GetId() const override { return GetInnerAbstractNumberingList().GetId(); }
  // Not const, as the first call makes the collection and keeps it in FLevels.
  TdxApiRef<IdxReadOnlyListLevelCollection> GetLevels() override;
  TzaDiveDizuNumberingType GetNumberingType() const override;
  void SetId(int32_t AValue) override { GetInnerAbstractNumberingList().SetId(AValue); }
  void SetNumberingType(TzaDiveDizuNumberingType AValue) override;

protected:
  TdxNativeDocument& Document() const { return *FDocument; }
  // The list whose type is read and converted.
  virtual TdxNumberingListBaseImpl& TypedList() const { return GetInnerAbstractNumberingList(); }

private:
  TdxNativeDocument* FDocument;  // not owned
  TdxApiRef<IdxReadOnlyListLevelCollection> FLevels;
};

// An abstract list of the document, known by its position and not by a pointer.
class TdxNativeAbstractNumberingList : public TdxNativeAbstractNumberingListBase,
                                       public IzaDiveDizuAbstractNumberingList {
public:
  TdxNativeAbstractNumberingList(TdxNativeDocument& ADocument, int32_t AIndex)
      : TdxNativeAbstractNumberingListBase(ADocument), FInnerListIndex(AIndex) {}

  TdxAbstractNumberingList& GetInnerAbstractNumberingList() const override;
  int32_t GetIndex() const override { return FInnerListIndex; }

private:
  int32_t FInnerListIndex;
};

// Stands for a list of the server's template model, picked by type. It belongs to a document so
// that CreateNew knows where the copy goes.
class TdxNativeTemplateAbstractNumberingList : public TdxNativeAbstractNumberingListBase,
                                               public IzaDiveDizuTemplateAbstractNumberingList {
public:
  TdxNativeTemplateAbstractNumberingList(TdxNativeDocument& ADocument, TzaDiveDizuNumberingType AType)
      : TdxNativeAbstractNumberingListBase(ADocument), FType(AType) {}

  // Looked up on each call in the server's template document.
  TdxAbstractNumberingList& GetInnerAbstractNumberingList() const override;
  // The result is an ordinary abstract list of the document, no longer tied to the template.
  TdxApiRef<IzaDiveDizuAbstractNumberingList> CreateNew() override;

private:
  TzaDiveDizuNumberingType FType;
};

// A list that paragraphs can be numbered by, resting on an abstract list. Its identifier, type and
// levels are its own, and its abstract list is reached through the model list.
class TdxNativeNumberingList : public TdxNativeAbstractNumberingListBase, public IzaDiveDizuNumberingList {
public:
  TdxNativeNumberingList(TdxNativeDocument& ADocument, TdxNumberingList& AList)
      : TdxNativeAbstractNumberingListBase(ADocument), FInnerNumberingList(&AList) {}

  TdxAbstractNumberingList& GetInnerAbstractNumberingList() const override {
    return FInnerNumberingList->AbstractNumberingList();
  }
  // Overridden together with SetId, since the base would read and change the identifier of the
  // abstract list.
  int32_t GetId() const override { return FInnerNumberingList->GetId(); }
  void SetId(int32_t AValue) override { FInnerNumberingList->SetId(AValue); }
  TdxApiRef<IzaDiveDizuAbstractNumberingList> GetAbstractNumberingList() override;
  int32_t GetAbstractNumberingListIndex() const override;
  int32_t GetIndex() const override;
  TdxApiRef<IzaDiveDizuListLevelCollection> GetOwnLevels() override;

  TdxNumberingList& InnerList() const { return *FInnerNumberingList; }

protected:
  // Without this, GetLevels, GetNumberingType and SetNumberingType would work on the abstract list
  // that other numbering lists may share.
  TdxNumberingListBaseImpl& TypedList() const override { return *FInnerNumberingList; }

private:
  TdxNumberingList* FInnerNumberingList;  // not owned
  TdxApiRef<IzaDiveDizuListLevelCollection> FOverrideLevels;
};

// The API objects made so far, keyed by the model list's identifier.
template <class TList, class TModelList>
class TdxNativeNumberedListCollectionBase : public virtual IdxReadOnlyList<TList> {
public:
  explicit TdxNativeNumberedListCollectionBase(TdxNativeDocument& ADocument) : FDocument(&ADocument) {}

  TdxApiRef<TList> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override { return GetInnerLists().Count(); }
  // Empties the cache without touching the model. The next request for a list makes a new object,
  // so earlier ones are no longer the same object as what GetItem returns.
  void Invalidate() { FCachedItems.clear(); }

protected:
  // On return the list must be in GetInnerLists under its final identifier, because AddNew looks
  // it up there next and caches by that identifier.
  virtual void AddCore(std::unique_ptr<TModelList> AList) = 0;
  virtual const TdxOwnedListCollection<TModelList>& GetInnerLists() const = 0;
  // AIndex is a position in GetInnerLists, checked by GetApiList before the call.
  virtual TdxApiRef<TList> CreateList(int32_t AIndex) const = 0;
  // Builds a list that is not in the model yet; AddNew passes it on to AddCore.
  virtual std::unique_ptr<TModelList> CreateModelList() = 0;
  virtual TModelList& GetModelList(const TList* AList) const = 0;
  virtual int32_t GetModelListId(TModelList& AList) const { return AList.Id(); }

  // The single way to a cached object, used by GetItem, AddNew and Register alike. Empty when
  // AList is not in the model's collection.
  TdxApiRef<TList> GetApiList(TModelList& AList) const;
  TdxApiRef<TList> AddNew();
  // The result is dropped: what counts is that the object is now in the cache.
  void Register(const TList* AList) { GetApiList(GetModelList(AList)); }
  TdxNativeDocument& Document() const { return *FDocument; }
  TdxDocumentModel& Model() const;

private:
  TdxNativeDocument* FDocument;  // not owned
  // Mutable because the const GetItem fills it on demand.
  mutable std::unordered_map<int32_t, TdxApiRef<TList>> FCachedItems;
};

// The document's numbering lists. Each new one is made for an abstract list, named by its index
// among the abstract lists.
class TdxNativeNumberingListCollection
    : public TdxNativeNumberedListCollectionBase<IzaDiveDizuNumberingList, TdxNumberingList>,
      public IzaDiveDizuNumberingListCollection {
public:
  using TdxNativeNumberedListCollectionBase::TdxNativeNumberedListCollectionBase;

  TdxApiRef<IzaDiveDizuNumberingList> Add(int32_t AAbstractNumberingListIndex) override;
  void Add(const IzaDiveDizuNumberingList* AList) override;
  // The same as Add: the list is in the model at once, unlike a level made by CreateNew, which
  // waits for its Add.
  TdxApiRef<IzaDiveDizuNumberingList> CreateNew(int32_t AAbstractNumberingListIndex) override {
    return Add(AAbstractNumberingListIndex);
  }

protected:
  void AddCore(std::unique_ptr<TdxNumberingList> AList) override;
  const TdxOwnedListCollection<TdxNumberingList>& GetInnerLists() const override;
  TdxApiRef<IzaDiveDizuNumberingList> CreateList(int32_t AIndex) const override;
  std::unique_ptr<TdxNumberingList> CreateModelList() override;
  TdxNumberingList& GetModelList(const IzaDiveDizuNumberingList* AList) const override;

private:
  // Carries the abstract list's index from Add to CreateModelList, which has no parameter for it.
  int32_t FLastIndex = -1;
};

// The document's abstract lists, along with the three templates that new ones can be copied from.
class TdxNativeAbstractNumberingListCollection
    : public TdxNativeNumberedListCollectionBase<IzaDiveDizuAbstractNumberingList, TdxAbstractNumberingList>,
      public IzaDiveDizuAbstractNumberingListCollection {
public:
  using TdxNativeNumberedListCollectionBase::TdxNativeNumberedListCollectionBase;

  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> GetBulletedListTemplate() override {
    return Template(FBulletedListTemplate, TzaDiveDizuNumberingType::Bullet);
  }
  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> GetMultiLevelListTemplate() override {
    return Template(FMultiLevelListTemplate, TzaDiveDizuNumberingType::MultiLevel);
  }
  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> GetNumberedListTemplate() override {
    return Template(FNumberedListTemplate, TzaDiveDizuNumberingType::Simple);
  }
  // Gives an abstract list built from nothing but the model. For one with a template's levels, use
  // CreateNew of the template object.
  TdxApiRef<IzaDiveDizuAbstractNumberingList> Add() override { return AddNew(); }
  void Add(const IzaDiveDizuAbstractNumberingList* AList) override { Register(AList); }
  TdxApiRef<IzaDiveDizuAbstractNumberingList> CreateNew() override { return AddNew(); }

protected:
  void AddCore(std::unique_ptr<TdxAbstractNumberingList> AList) override;
  const TdxOwnedListCollection<TdxAbstractNumberingList>& GetInnerLists() const override;
  TdxApiRef<IzaDiveDizuAbstractNumberingList> CreateList(int32_t AIndex) const override;
  std::unique_ptr<TdxAbstractNumberingList> CreateModelList() override;
  TdxAbstractNumberingList& GetModelList(const IzaDiveDizuAbstractNumberingList* AList) const override;

private:
  // Returns the object in ASlot, making it for AType if the slot is empty.
  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> Template(
      TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList>& ASlot, TzaDiveDizuNumberingType AType);

  // The three slots are apart from the base's cache, so Invalidate leaves them as they are.
  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> FBulletedListTemplate;
  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> FMultiLevelListTemplate;
  TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> FNumberedListTemplate;
};
