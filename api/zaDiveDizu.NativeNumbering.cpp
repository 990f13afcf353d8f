/*
 * Carries out the public numbering objects on the model's lists and levels. Levels and lists
 * forward to the model object they stand for, and make their property and level collections on
 * first request. The two list collections share one template: AddNew has a model list built,
 * passes it to AddCore to enter the model, then asks GetApiList for its public object. That order
 * matters, since GetApiList gives an empty result for a list the model's collection doesn't hold.
 */
#include "api/zaDiveDizu.NativeNumbering.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeStyles.h"
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// ---- levels ----

bool TdxNativeListLevel::GetConvertPreviousLevelNumberingToDecimal() const {
  return Properties().GetConvertPreviousLevelNumberingToDecimal();
}
TdxString TdxNativeListLevel::GetDisplayFormatString() const { return Properties().GetDisplayFormatString(); }
TzaDiveDizuNumberingFormat TdxNativeListLevel::GetNumberingFormat() const { return Properties().GetFormat(); }
int32_t TdxNativeListLevel::GetRelativeRestartLevel() const { return Properties().GetRelativeRestartLevel(); }
char16_t TdxNativeListLevel::GetSeparator() const { return Properties().GetSeparator(); }
int32_t TdxNativeListLevel::GetStart() const { return Properties().GetStart(); }
bool TdxNativeListLevel::GetSuppressBulletResize() const { return Properties().GetSuppressBulletResize(); }
bool TdxNativeListLevel::GetSuppressRestart() const { return Properties().GetSuppressRestart(); }

void TdxNativeListLevel::SetConvertPreviousLevelNumberingToDecimal(bool AValue) {
  Properties().SetConvertPreviousLevelNumberingToDecimal(AValue);
}
void TdxNativeListLevel::SetDisplayFormatString(const TdxString& AValue) { Properties().SetDisplayFormatString(AValue); }
// The one property setter here that compares first, so setting the present format writes nothing
// to the model.
void TdxNativeListLevel::SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) {
  if (GetNumberingFormat() != AValue) Properties().SetFormat(AValue);
}
void TdxNativeListLevel::SetRelativeRestartLevel(int32_t AValue) { Properties().SetRelativeRestartLevel(AValue); }
void TdxNativeListLevel::SetSeparator(char16_t AValue) { Properties().SetSeparator(AValue); }
void TdxNativeListLevel::SetStart(int32_t AValue) { Properties().SetStart(AValue); }
void TdxNativeListLevel::SetSuppressBulletResize(bool AValue) { Properties().SetSuppressBulletResize(AValue); }
void TdxNativeListLevel::SetSuppressRestart(bool AValue) { Properties().SetSuppressRestart(AValue); }

// Made on the first call and kept in this level object. As the level collections make a new level
// object per request, a second object for the same level has its own.
TdxApiRef<IzaDiveDizuCharacterPropertiesBase> TdxNativeListLevel::GetCharacterProperties() {
  if (!FCharacterProperties)
    FCharacterProperties =
        TdxNativeProperties::GetNativeSimpleCharacterProperties(FInnerListLevel->GetCharacterProperties());
  return FCharacterProperties;
}

TdxApiRef<IzaDiveDizuParagraphPropertiesBase> TdxNativeListLevel::GetParagraphProperties() {
  if (!FParagraphProperties)
    FParagraphProperties =
        TdxNativeProperties::GetNativeSimpleParagraphProperties(*FDocument, FInnerListLevel->GetParagraphProperties());
  return FParagraphProperties;
}

// Wrapped anew on each call and not kept, so a style set through SetParagraphStyle shows at the
// next read.
TdxApiRef<IzaDiveDizuParagraphStyle> TdxNativeListLevel::GetParagraphStyle() const {
  return TdxNativeParagraphStyle::Wrap(*FDocument, FInnerListLevel->GetParagraphStyle());
}

void TdxNativeListLevel::SetParagraphStyle(const IzaDiveDizuParagraphStyle* AValue) {
  // A reference level shows its abstract list's level and has no style of its own.
  auto* level = dynamic_cast<TdxListLevel*>(FInnerListLevel);
  // Raised before the style is looked up, so a refused call leaves the level as it was.
  if (!level) throw EPlatformInvalidCast();
  const TdxParagraphStyle* style = AValue ? &TdxNativeStyleCollections::GetInnerStyle(*AValue) : nullptr;
  // Null clears the link: the index becomes -1.
  level->SetParagraphStyleIndex(style ? FDocument->GetDocumentModel()->GetParagraphStyles()->IndexOf(style) : -1);
}

// Two calls with the same index give two objects over one model level. Compare InnerLevel to tell
// whether they are the same level.
TdxApiRef<IzaDiveDizuListLevel> TdxNativeReadOnlyListLevelCollection::GetItem(int32_t AIndex) const {
  return MakeApiRef<IzaDiveDizuListLevel>(new TdxNativeListLevel(*FDocument, FAbstractNumberingList->GetLevels().GetItem(AIndex)));
}

TdxApiRef<IzaDiveDizuOverrideListLevel> TdxNativeOverrideListLevelCollection::GetItem(int32_t AIndex) const {
  return MakeApiRef<IzaDiveDizuOverrideListLevel>(
      new TdxNativeOverrideListLevel(*FDocument, FInnerNumberingList->GetLevels().GetItem(AIndex)));
}

// The level belongs to no list yet: the wrapper owns it and frees it unless Add takes it. The
// reference is taken before the move and stays good after it, because moving a unique_ptr leaves
// the object where it is.
TdxApiRef<IzaDiveDizuOverrideListLevel> TdxNativeOverrideListLevelCollection::CreateNew() {
  auto level = std::make_unique<TdxOverrideListLevel>(FInnerNumberingList->DocumentModel());
  TdxOverrideListLevel& created = *level;
  return MakeApiRef<IzaDiveDizuOverrideListLevel>(new TdxNativeOverrideListLevel(*FDocument, created, std::move(level)));
}

// After Add the list owns the level, and the returned object goes on pointing at it.
TdxApiRef<IzaDiveDizuOverrideListLevel> TdxNativeOverrideListLevelCollection::Add() {
  TdxApiRef<IzaDiveDizuOverrideListLevel> result = CreateNew();
  Add(result.Get());
  return result;
}

void TdxNativeOverrideListLevelCollection::Add(const IzaDiveDizuOverrideListLevel* ALevel) {
  // Taking the level empties the wrapper, so adding the same object twice appends it once.
  std::unique_ptr<TdxOverrideListLevel> level = ApiCast<const TdxNativeOverrideListLevel>(ALevel).TakeOwnedLevel();
  // A level a list holds already belongs to it; only a new one is appended.
  if (!level) return;
  // The list's own levels: the collection is the list's, shown read-only by the model.
  const_cast<TdxListLevelCollection&>(FInnerNumberingList->GetLevels()).Add(std::move(level));
}

// ---- lists ----

TdxApiRef<IdxReadOnlyListLevelCollection> TdxNativeAbstractNumberingListBase::GetLevels() {
  // The list is looked up once, here, and the kept collection holds a pointer to it, while the
  // type below is looked up on each call. For a numbering list TypedList is the list itself and
  // not its abstract list.
  if (!FLevels)
    FLevels = MakeApiRef<IdxReadOnlyListLevelCollection>(new TdxNativeReadOnlyListLevelCollection(*FDocument, TypedList()));
  return FLevels;
}

TzaDiveDizuNumberingType TdxNativeAbstractNumberingListBase::GetNumberingType() const {
  return TdxNumberingListHelper::GetListType(TypedList());
}

void TdxNativeAbstractNumberingListBase::SetNumberingType(TzaDiveDizuNumberingType AValue) {
  // A list already of this type is not converted again, which leaves its levels alone.
  if (GetNumberingType() != AValue) TdxNumberingListHelper::SetListType(TypedList(), AValue);
}

// Found by position on each call, so the object relies on its list keeping its place among the
// abstract lists.
TdxAbstractNumberingList& TdxNativeAbstractNumberingList::GetInnerAbstractNumberingList() const {
  return *Document().GetDocumentModel()->GetAbstractNumberingLists().GetItem(FInnerListIndex);
}

// This list lives in the server's template model and not in the document, so what is set through
// the template object changes the template.
TdxAbstractNumberingList& TdxNativeTemplateAbstractNumberingList::GetInnerAbstractNumberingList() const {
  return TdxNumberingListHelper::GetAbstractListByType(
      Document().GetServer()->GetDocumentModelTemplate()->GetAbstractNumberingLists(), FType);
}

// The template is the source, and the new list goes into this document's model. The object
// returned is made here and not in the collection's cache, so GetItem with the same index gives
// another object over the same list.
TdxApiRef<IzaDiveDizuAbstractNumberingList> TdxNativeTemplateAbstractNumberingList::CreateNew() {
  TdxAbstractNumberingList& source = GetInnerAbstractNumberingList();
  TdxNumberingListIndexCalculator calculator(*Document().GetDocumentModel(), TdxNumberingListHelper::GetListType(source));
  const int32_t index = calculator.CreateNewAbstractList(source);
  return MakeApiRef<IzaDiveDizuAbstractNumberingList>(new TdxNativeAbstractNumberingList(Document(), index));
}

// Goes through the document's collection, so the caller gets the object kept there and not a
// second one.
TdxApiRef<IzaDiveDizuAbstractNumberingList> TdxNativeNumberingList::GetAbstractNumberingList() {
  return Document().GetAbstractNumberingLists()->GetItem(GetAbstractNumberingListIndex());
}

int32_t TdxNativeNumberingList::GetAbstractNumberingListIndex() const {
  return Document().GetDocumentModel()->GetAbstractNumberingLists().IndexOf(&GetInnerAbstractNumberingList());
}

// Searched for on each call and not stored, so the index stays right when the list's place
// changes.
int32_t TdxNativeNumberingList::GetIndex() const {
  return Document().GetDocumentModel()->GetNumberingLists().IndexOf(FInnerNumberingList);
}

// The list's own levels, which can be added to. GetLevels shows the same levels read-only.
TdxApiRef<IzaDiveDizuListLevelCollection> TdxNativeNumberingList::GetOwnLevels() {
  if (!FOverrideLevels)
    FOverrideLevels =
        MakeApiRef<IzaDiveDizuListLevelCollection>(new TdxNativeOverrideListLevelCollection(Document(), *FInnerNumberingList));
  return FOverrideLevels;
}

// ---- collections ----

template <class TList, class TModelList>
TdxDocumentModel& TdxNativeNumberedListCollectionBase<TList, TModelList>::Model() const {
  // Defined here because the header merely declares TdxNativeDocument.
  return *FDocument->GetDocumentModel();
}

template <class TList, class TModelList>
TdxApiRef<TList> TdxNativeNumberedListCollectionBase<TList, TModelList>::GetItem(int32_t AIndex) const {
  return GetApiList(*GetInnerLists().GetItem(AIndex));
}

// The identifier is the cache key and the position is what CreateList needs. A list with
// identifier 7 at position 2 is made by CreateList(2) and kept under 7, and later calls return
// that object. Identifiers must therefore differ within a collection, or two lists would share one
// object.
template <class TList, class TModelList>
TdxApiRef<TList> TdxNativeNumberedListCollectionBase<TList, TModelList>::GetApiList(TModelList& AList) const {
  const int32_t key = GetModelListId(AList);
  const int32_t index = GetInnerLists().IndexOf(&AList);
  if (index < 0) return {};
  if (index >= GetCount()) {
    FCachedItems.erase(key);
    throw EPlatformArgument(u"Argument out of range");
  }
  // The lookup adds an empty entry for a new key, which the next line fills.
  TdxApiRef<TList>& cached = FCachedItems[key];
  if (!cached) cached = CreateList(index);
  return cached;
}

// The reference is taken before the move, since AddCore receives the ownership and the list is
// needed once more to find its object.
template <class TList, class TModelList>
TdxApiRef<TList> TdxNativeNumberedListCollectionBase<TList, TModelList>::AddNew() {
  std::unique_ptr<TModelList> list = CreateModelList();
  TModelList& created = *list;
  AddCore(std::move(list));
  return GetApiList(created);
}

// The members above are defined in this source, so other sources rely on these instantiations to
// link. A collection over another pair of types needs its own line.
template class TdxNativeNumberedListCollectionBase<IzaDiveDizuNumberingList, TdxNumberingList>;
template class TdxNativeNumberedListCollectionBase<IzaDiveDizuAbstractNumberingList, TdxAbstractNumberingList>;

// CreateModelList takes no arguments, so the index is left in FLastIndex for it and has to be set
// before AddNew.
TdxApiRef<IzaDiveDizuNumberingList> TdxNativeNumberingListCollection::Add(int32_t AAbstractNumberingListIndex) {
  FLastIndex = AAbstractNumberingListIndex;
  return AddNew();
}

// Adds nothing to the model: Register just sees that a list already there has its object in the
// cache.
void TdxNativeNumberingListCollection::Add(const IzaDiveDizuNumberingList* AList) {
  FLastIndex = -1;
  Register(AList);
}

void TdxNativeNumberingListCollection::AddCore(std::unique_ptr<TdxNumberingList> AList) {
  if (GetInnerLists().IndexOf(AList.get()) < 0) NumberingListsOf(Model()).AddNumberingListUsingHistory(std::move(AList));
}

const TdxOwnedListCollection<TdxNumberingList>& TdxNativeNumberingListCollection::GetInnerLists() const {
  return Model().GetNumberingLists();
}

// Bound to the model list itself, while the object of an abstract list is bound to a position.
TdxApiRef<IzaDiveDizuNumberingList> TdxNativeNumberingListCollection::CreateList(int32_t AIndex) const {
  return MakeApiRef<IzaDiveDizuNumberingList>(new TdxNativeNumberingList(Document(), *GetInnerLists().GetItem(AIndex)));
}

// FLastIndex ties the new list to the abstract list given to Add.
std::unique_ptr<TdxNumberingList> TdxNativeNumberingListCollection::CreateModelList() {
  return std::make_unique<TdxNumberingList>(&Model(), FLastIndex, TdxAbstractNumberingList::LevelCount);
}

TdxNumberingList& TdxNativeNumberingListCollection::GetModelList(const IzaDiveDizuNumberingList* AList) const {
  return ApiCast<const TdxNativeNumberingList>(AList).InnerList();
}

void TdxNativeAbstractNumberingListCollection::AddCore(std::unique_ptr<TdxAbstractNumberingList> AList) {
  if (GetInnerLists().IndexOf(AList.get()) >= 0) return;
  TdxAbstractNumberingList& list = *AList;
  NumberingListsOf(Model()).AddAbstractNumberingListUsingHistory(std::move(AList));
  // Done inside AddCore so that the identifier is final before AddNew caches the object under it.
  list.SetId(list.GenerateNewId());
}

const TdxOwnedListCollection<TdxAbstractNumberingList>& TdxNativeAbstractNumberingListCollection::GetInnerLists() const {
  return Model().GetAbstractNumberingLists();
}

TdxApiRef<IzaDiveDizuAbstractNumberingList> TdxNativeAbstractNumberingListCollection::CreateList(int32_t AIndex) const {
  return MakeApiRef<IzaDiveDizuAbstractNumberingList>(new TdxNativeAbstractNumberingList(Document(), AIndex));
}

std::unique_ptr<TdxAbstractNumberingList> TdxNativeAbstractNumberingListCollection::CreateModelList() {
  return std::make_unique<TdxAbstractNumberingList>(&Model());
}

TdxAbstractNumberingList& TdxNativeAbstractNumberingListCollection::GetModelList(
    const IzaDiveDizuAbstractNumberingList* AList) const {
  return ApiCast<const TdxNativeAbstractNumberingList>(AList).GetInnerAbstractNumberingList();
}

// AType counts only while the slot is empty, so each slot has to be used with one type.
TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList> TdxNativeAbstractNumberingListCollection::Template(
    TdxApiRef<IzaDiveDizuTemplateAbstractNumberingList>& ASlot, TzaDiveDizuNumberingType AType) {
  if (!ASlot) ASlot = MakeApiRef<IzaDiveDizuTemplateAbstractNumberingList>(new TdxNativeTemplateAbstractNumberingList(Document(), AType));
  return ASlot;
}
