/*
 * Builds and links the two layers of numbering lists: abstract lists own complete levels, while
 * numbering lists name an abstract list by index and reach its levels through reference levels, or
 * hold override levels. Both layers find their document's collections, styles and identifier
 * providers through NumberingListsOf. New lists enter a document through executed history items,
 * the abstract list before the numbering list that names it. Identifiers are drawn on first
 * demand, and levels keep indexes of merged formatting and fonts until a change callback drops
 * them.
 */
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>

int32_t NumberingRandom(int32_t AExclusiveLimit) {
  // Function-local statics are initialised once even when threads race here, but drawing changes
  // the generator's state, so each draw also needs the lock.
  static std::mutex lock;
  static std::mt19937 generator(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::lock_guard<std::mutex> guard(lock);
  // The distribution includes both ends, hence the - 1. AExclusiveLimit must be at least 1;
  // 0x7FFFFFFF gives 0 to 0x7FFFFFFE.
  return std::uniform_int_distribution<int32_t>(0, AExclusiveLimit - 1)(generator);
}

namespace {

// Any paragraph of the story may be numbered by the level, so the range is left open at the end
// instead of being worked out.
void AnswerWholeStory(TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
  E.SetStart(0);
  E.SetEnd(0x7FFFFFFF);
}

// The reference cast throws std::bad_cast for a document that does not implement
// IdxStylesContainer. The const_cast lets const levels read the styles through it.
IdxStylesContainer& StylesOf(const TdxCustomDocumentModel& ADocumentModel) {
  return dynamic_cast<IdxStylesContainer&>(const_cast<TdxCustomDocumentModel&>(ADocumentModel));
}

// This cast is unchecked: the active piece table must really be a TdxSimplePieceTable.
TdxSimplePieceTable* ActivePieceTableOf(const TdxCustomDocumentModel& ADocumentModel) {
  return static_cast<TdxSimplePieceTable*>(ADocumentModel.GetActivePieceTableCore());
}

}  // namespace

// TdxOwnedListCollection

template <class T>
T* TdxOwnedListCollection<T>::GetItem(int32_t AIndex) const {
  if (!IsIndexValid(AIndex)) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return FItems[AIndex].get();
}

// Compares addresses, not contents: an equal copy of a list is not found and gives -1.
template <class T>
int32_t TdxOwnedListCollection<T>::IndexOf(const T* AItem) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FItems[i].get() == AItem) return i;
  return -1;
}

// GetItem and IndexOf are defined in this file, so other source files can link only to the
// instantiations named here. A collection of another item type needs its own line.
template class TdxOwnedListCollection<TdxAbstractNumberingList>;
template class TdxOwnedListCollection<TdxNumberingList>;

bool TdxAbstractNumberingListCollection::HasListOfType(TzaDiveDizuNumberingType AListType) const {
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (TdxNumberingListHelper::GetListType(*GetItem(i)) == AListType) return true;
  return false;
}

// Identifier providers

int32_t TdxAbstractNumberingListIdProvider::GetNextId() {
  const TdxAbstractNumberingListCollection& lists = NumberingListsOf(*DocumentModel()).GetAbstractNumberingLists();
  for (;;) {
    const int32_t id = NumberingRandom(0x7FFFFFFF);
    bool used = false;
    // Reads GetId and not Id. The list now asking is possibly in the collection with -1, and Id
    // would call GenerateNewId and come back here without end. A list still at -1 cannot clash,
    // since draws are never negative.
    for (int32_t i = 0; i < lists.Count() && !used; ++i) used = lists.GetItem(i)->GetId() == id;
    if (!used) return id;
  }
}

int32_t TdxNumberingListIdProvider::GetNextId() {
  const TdxNumberingListCollection& lists = NumberingListsOf(*DocumentModel()).GetNumberingLists();
  int32_t largest = lists.Count() > 0 ? lists.GetItem(0)->GetId() : 0;
  for (int32_t i = 1; i < lists.Count(); ++i) largest = std::max(largest, lists.GetItem(i)->GetId());
  // With identifiers 3 and 7 and FLastId 0 the result is max(1, 8) = 8. If that list then goes
  // away, the next call gives max(9, 8) = 9, so an identifier is not handed out twice until Reset.
  // The first list of an empty document gets 1.
  FLastId = std::max(FLastId + 1, largest + 1);
  return FLastId;
}

// IdxNumberingListsContainer

void IdxNumberingListsContainer::AddAbstractNumberingListUsingHistory(
    std::unique_ptr<TdxAbstractNumberingList> AAbstractList) {
  // The document is taken from the list while this method still owns it, so the list must not be
  // null. The history item takes over ownership below.
  TdxCustomDocumentModel* model = AAbstractList->DocumentModel();
  TzaDiveDizuHistoryItem::AddAndExecute(
      std::make_unique<TdxAddAbstractNumberingListHistoryItem>(ActivePieceTableOf(*model), std::move(AAbstractList)));
}

void IdxNumberingListsContainer::AddNumberingListUsingHistory(std::unique_ptr<TdxNumberingList> ANumberingList) {
  TdxCustomDocumentModel* model = ANumberingList->DocumentModel();
  TzaDiveDizuHistoryItem::AddAndExecute(
      std::make_unique<TdxAddNumberingListHistoryItem>(ActivePieceTableOf(*model), std::move(ANumberingList)));
}

IdxNumberingListsContainer& NumberingListsOf(const TdxCustomDocumentModel& ADocumentModel) {
  // The pointer form of the cast gives null instead of throwing, which lets a document without
  // lists raise the internal error.
  auto* result = dynamic_cast<IdxNumberingListsContainer*>(const_cast<TdxCustomDocumentModel*>(&ADocumentModel));
  if (!result) TzaDiveDizuExceptions::ThrowInternalException();
  return *result;
}

// TdxListLevel

// The property objects ask their owner for its story: made once the document is set.
TdxListLevel::TdxListLevel(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {
  FParagraphProperties = std::make_unique<TdxParagraphProperties>(*this);
  FCharacterProperties = std::make_unique<TdxCharacterProperties>(*this);
  // The list level values are given the document, while the other property objects are given this
  // level as their container and report changes to it through the On...Changed methods.
  FListLevelProperties = std::make_unique<TdxListLevelProperties>(*ADocumentModel);
  FTabs = std::make_unique<TdxTabProperties>(*this);
  FParagraphProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
  FCharacterProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
  FListLevelProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
}

TdxParagraphStyle* TdxListLevel::GetParagraphStyle() const {
  // -1, the initial value, means no paragraph style, and so does any other negative index.
  if (FParagraphStyleIndex < 0) return nullptr;
  return StylesOf(*FDocumentModel).GetParagraphStyles()->GetItem(FParagraphStyleIndex);
}

void TdxListLevel::SetParagraphStyleIndex(int32_t AValue) {
  FParagraphStyleIndex = AValue;
  FMergedParagraphFormattingCacheIndex = -1;
  FDocumentModel->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::All);
}

bool TdxListLevel::GetBulletLevel() const {
  const TdxListLevelProperties& values = *FListLevelProperties;
  if (values.GetFormat() == TzaDiveDizuNumberingFormat::Bullet) return true;
  const TdxString& pattern = values.GetDisplayFormatString();
  // A pattern of one character such as "o" makes a bullet level, while "ab" does not, although it
  // holds no placeholder either. The length is tested first, which spares the trial filling for
  // longer patterns.
  return pattern.size() == 1 && TdxNumberingListHelper::HoldsNoPlaceholder(pattern);
}

std::unique_ptr<TdxMergedParagraphProperties> TdxListLevel::GetMergedParagraphProperties() const {
  auto result = std::make_unique<TdxMergedParagraphProperties>(*FParagraphProperties);
  // The level's own values go in first and the defaults are merged under them. A document without
  // defaults leaves the own values as they are.
  if (const TdxParagraphProperties* defaults = StylesOf(*FDocumentModel).GetDefaultParagraphProperties())
    result->Merge(*defaults);
  return result;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxListLevel::GetMergedCharacterProperties() const {
  auto result = std::make_unique<TdxMergedCharacterProperties>(*FCharacterProperties);
  if (const TdxCharacterProperties* defaults = StylesOf(*FDocumentModel).GetDefaultCharacterProperties())
    result->Merge(*defaults);
  return result;
}

const TdxParagraphFormattingInfo& TdxListLevel::GetMergedParagraphFormatting() const {
  auto& cache = TdxSimpleDocumentCache::Of(*FDocumentModel).MergedParagraphFormattingInfoCache();
  // -1 means not worked out yet. The index points into the document's cache of merged values, so
  // the merge is done once and repeated only after a callback or a new style index has set it
  // back.
  if (FMergedParagraphFormattingCacheIndex < 0)
    FMergedParagraphFormattingCacheIndex = cache.GetItemIndex(GetMergedParagraphProperties()->Info());
  return cache.GetItem(FMergedParagraphFormattingCacheIndex);
}

const TdxCharacterFormattingInfo& TdxListLevel::GetMergedCharacterFormatting() const {
  auto& cache = TdxSimpleDocumentCache::Of(*FDocumentModel).MergedCharacterFormattingInfoCache();
  if (FMergedCharacterFormattingCacheIndex < 0)
    FMergedCharacterFormattingCacheIndex = cache.GetItemIndex(GetMergedCharacterProperties()->Info());
  return cache.GetItem(FMergedCharacterFormattingCacheIndex);
}

// The font follows from the merged character formatting, so this index must be dropped whenever
// that one is; OnCharacterPropertiesChanged resets both.
int32_t TdxListLevel::GetFontCacheIndex() const {
  if (FFontCacheIndex >= 0) return FFontCacheIndex;
  const TdxCharacterFormattingInfo& info = GetMergedCharacterFormatting();
  TFontStyles style;
  if (info.GetFontBold()) style.Include(TFontStyle::fsBold);
  if (info.GetFontItalic()) style.Include(TFontStyle::fsItalic);
  FFontCacheIndex = FDocumentModel->GetFontCache()->CalcFontIndex(info.GetFontName(), info.GetDoubleFontSize(), style,
                                                                   info.GetScript(), info.GetSpacing());
  return FFontCacheIndex;
}

bool TdxListLevel::GetOverrideStart() const { throw EPlatformAbstractError(); }
void TdxListLevel::SetOverrideStart(bool) { throw EPlatformAbstractError(); }
int32_t TdxListLevel::GetNewStart() const { throw EPlatformAbstractError(); }
void TdxListLevel::SetNewStart(int32_t) { throw EPlatformAbstractError(); }

// Values are copied into the property objects this level already has, so references handed out by
// its getters stay valid. The start override flag of an override level is not copied here;
// TdxNumberingList::CopyLevelsFrom carries it over itself.
void TdxListLevel::CopyFrom(const TdxListLevel& AListLevel) {
  FListLevelProperties->CopyFrom(AListLevel.FListLevelProperties->GetInfo());
  FParagraphProperties->CopyFrom(AListLevel.FParagraphProperties->GetInfo());
  FCharacterProperties->CopyFrom(AListLevel.FCharacterProperties->GetInfo());
  FParagraphStyleIndex = AListLevel.FParagraphStyleIndex;
  FMergedParagraphFormattingCacheIndex = -1;
  FTabs->CopyFrom(AListLevel.FTabs->GetInfo());
}

std::unique_ptr<TdxListLevel> TdxListLevel::Clone(const TdxListLevel* ASource) {
  if (!ASource) return nullptr;
  // CreateLevel is virtual, so an override level is cloned as an override level and not cut down
  // to a plain one.
  std::unique_ptr<TdxListLevel> result = ASource->CreateLevel();
  result->CopyFrom(*ASource);
  return result;
}

std::unique_ptr<TdxListLevel> TdxListLevel::CreateLevel() const { return std::make_unique<TdxListLevel>(FDocumentModel); }

bool TdxListLevel::Equals(const TdxListLevel& AOther) const {
  if (this == &AOther) return true;
  if (!FListLevelProperties->GetInfo().Equals(AOther.FListLevelProperties->GetInfo()) ||
      !FCharacterProperties->GetInfo().Equals(AOther.FCharacterProperties->GetInfo()) ||
      !FParagraphProperties->Equals(*AOther.FParagraphProperties) ||
      !FTabs->GetInfo().Equals(AOther.FTabs->GetInfo()))
    return false;
  // Style indexes can be compared only within one document. Across documents the names decide, as
  // the same style may stand at another index there.
  if (FDocumentModel == AOther.FDocumentModel) return FParagraphStyleIndex == AOther.FParagraphStyleIndex;
  const TdxParagraphStyle* style = GetParagraphStyle();
  const TdxParagraphStyle* otherStyle = AOther.GetParagraphStyle();
  // Two levels without a style are equal here; a level with one and a level without are not.
  if (!style || !otherStyle) return !style && !otherStyle;
  return style->StyleName() == otherStyle->StyleName();
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxListLevel::CreateParagraphPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FParagraphProperties);
}

void TdxListLevel::OnParagraphPropertiesChanged() {
  // The own index goes first, so whatever reads the level after the document's caches are reset
  // merges the new values.
  FMergedParagraphFormattingCacheIndex = -1;
  FDocumentModel->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Paragraph);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxListLevel::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxListLevel::OnCharacterPropertiesChanged() {
  FMergedCharacterFormattingCacheIndex = -1;
  FFontCacheIndex = -1;
  FDocumentModel->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Character);
}

std::unique_ptr<TdxListLevel> TdxOverrideListLevel::CreateLevel() const {
  return std::make_unique<TdxOverrideListLevel>(GetDocumentModel());
}

TdxListLevel& TdxNumberingListReferenceLevel::GetOwnerLevel() const {
  // The level is looked up anew on each call, through GetLevels, so it follows a replaced level
  // and a style reference of the abstract list. Don't keep the returned reference across a
  // SetLevel on that list, which frees the level.
  auto* result = dynamic_cast<TdxListLevel*>(&FOwner->AbstractNumberingList().GetLevels().GetItem(FLevel));
  if (!result) throw EPlatformInvalidCast();
  return *result;
}

// TdxListLevelCollection

TdxAbstractListLevel& TdxListLevelCollection::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return *FItems[AIndex];
}

void TdxListLevelCollection::SetItem(int32_t AIndex, std::unique_ptr<TdxAbstractListLevel> AValue) {
  // Called only for its range check: a bad index raises the argument error before the vector is
  // touched.
  GetItem(AIndex);
  FItems[AIndex] = std::move(AValue);
}

// TdxNumberingListBaseImpl

void TdxNumberingListBaseImpl::CopyFrom(TdxNumberingListBaseImpl& AList) {
  // Id, not GetId: a source without an identifier gets one now, so both lists end up with the
  // same. This is why AList is not const.
  SetId(AList.Id());
  CopyLevelsFrom(AList.GetLevels());
}

void TdxNumberingListBaseImpl::InitLevels(int32_t ALevelCount) {
  // CreateLevel is pure virtual in this class, so this may be called only from the constructor of
  // a class that implements it, not from the base constructor.
  for (int32_t i = 0; i < ALevelCount; ++i) FLevels.Add(CreateLevel(i));
}

void TdxNumberingListBaseImpl::SetLevel(int32_t ALevelIndex, std::unique_ptr<TdxAbstractListLevel> AValue) {
  FLevels.SetItem(ALevelIndex, std::move(AValue));
}

int32_t TdxNumberingListBaseImpl::Id() {
  // -1 marks a missing identifier, so SetId(-1) makes the next call generate a new one.
  if (FId == -1) FId = GenerateNewId();
  return FId;
}

bool TdxNumberingListBaseImpl::EqualsLevels(const TdxListLevelCollection& ALevels) const {
  const TdxListLevelCollection& levels = GetLevels();
  // The given collection sets the range: with nine own levels and three given, levels 0 to 2 are
  // compared. More given levels than shown here raise the argument error in GetItem.
  for (int32_t i = 0; i < ALevels.Count(); ++i) {
    const auto* own = dynamic_cast<const TdxListLevel*>(&levels.GetItem(i));
    if (!own) continue;
    const auto* other = dynamic_cast<const TdxListLevel*>(&ALevels.GetItem(i));
    if (!other || !own->Equals(*other)) return false;
  }
  return true;
}

TdxAbstractNumberingListCollection& TdxNumberingListBaseImpl::GetAbstractNumberingLists() const {
  return NumberingListsOf(*FDocumentModel).GetAbstractNumberingLists();
}

// TdxAbstractNumberingList

TdxAbstractNumberingList::TdxAbstractNumberingList(TdxCustomDocumentModel* ADocumentModel)
    : TdxNumberingListBaseImpl(ADocumentModel) {
  InitLevels(LevelCount);
}

std::unique_ptr<TdxAbstractListLevel> TdxAbstractNumberingList::CreateLevel(int32_t) {
  return std::make_unique<TdxListLevel>(DocumentModel());
}

int32_t TdxAbstractNumberingList::GenerateNewId() {
  return NumberingListsOf(*DocumentModel()).GetAbstractNumberingListIdProvider().GetNextId();
}

// Follows style references from list to list until one shows its own levels. If A refers to a
// style whose list is built on B, and B uses no style levels, the answer is B.
const TdxAbstractNumberingList* TdxAbstractNumberingList::GetStyleLevelsSource() const {
  // A reference chain is at most as long as the document has abstract lists.
  const int32_t limit = GetAbstractNumberingLists().Count() + 1;
  const TdxAbstractNumberingList* list = this;
  for (int32_t steps = 0; list->GetUseStyleLevels(); ++steps) {
    const TdxNumberingListStyle* style = list->GetNumberingStyleReference();
    const TdxNumberingList* styleList = style ? style->NumberingList() : nullptr;
    // A style without a list ends the walk at the list reached so far. The step limit ends a loop
    // that never comes back to this list; with three abstract lists it is 4, so the walk stops at
    // step 5.
    if (!styleList || steps > limit) return list;
    const TdxAbstractNumberingListCollection& lists = GetAbstractNumberingLists();
    // The index is tested first because GetItem would raise for a stale one; here the walk just
    // ends.
    if (!lists.IsIndexValid(styleList->AbstractNumberingListIndex())) return list;
    const TdxAbstractNumberingList* next = lists.GetItem(styleList->AbstractNumberingListIndex());
    // The chain has come back to its start, so this list shows its own levels.
    if (next == this) return this;
    list = next;
  }
  return list;
}

const TdxListLevelCollection& TdxAbstractNumberingList::GetLevels() const {
  if (!GetUseStyleLevels()) return OwnLevels();
  // Takes OwnLevels of the source, not GetLevels: on a circular chain the latter would start the
  // walk again and recurse without end.
  return GetStyleLevelsSource()->OwnLevels();
}

void TdxAbstractNumberingList::CopyLevelsFrom(const TdxListLevelCollection& ASourceLevels) {
  for (int32_t i = 0; i < ASourceLevels.Count(); ++i) {
    // The reference cast throws std::bad_cast for a reference level, so the source has to be the
    // levels of an abstract list. Override levels pass, as they derive from TdxListLevel, but come
    // out as plain levels.
    const auto& source = dynamic_cast<const TdxListLevel&>(ASourceLevels.GetItem(i));
    auto level = std::make_unique<TdxListLevel>(DocumentModel());
    level->CopyFrom(source);
    SetLevel(i, std::move(level));
  }
}

std::unique_ptr<TdxAbstractNumberingList> TdxAbstractNumberingList::CreateNumberingList() const {
  return std::make_unique<TdxAbstractNumberingList>(DocumentModel());
}

std::unique_ptr<TdxAbstractNumberingList> TdxAbstractNumberingList::Clone(TdxAbstractNumberingList* ASource) {
  if (!ASource) return nullptr;
  std::unique_ptr<TdxAbstractNumberingList> result = ASource->CreateNumberingList();
  // CopyFrom reads GetLevels, so a source that uses style levels gives the clone copies of the
  // levels it shows. The clone also gets the identifier, but not the style reference, the style
  // link or the deleted mark.
  result->CopyFrom(*ASource);
  return result;
}

namespace {

TdxNumberingListStyle* NumberingListStyleAt(const TdxCustomDocumentModel& ADocumentModel, int32_t AIndex) {
  if (AIndex < 0) return nullptr;
  return NumberingListsOf(ADocumentModel).GetNumberingListStyles().GetItem(AIndex);
}

}  // namespace

TdxNumberingListStyle* TdxAbstractNumberingList::GetNumberingStyleReference() const {
  return NumberingListStyleAt(*DocumentModel(), FNumberingStyleReferenceIndex);
}

TdxNumberingListStyle* TdxAbstractNumberingList::GetStyleLink() const {
  return NumberingListStyleAt(*DocumentModel(), FStyleLinkIndex);
}

// TdxNumberingList

TdxNumberingList::TdxNumberingList(TdxCustomDocumentModel* ADocumentModel, int32_t AAbstractNumberingListIndex,
                                   int32_t ALevelCount)
    : TdxNumberingListBaseImpl(ADocumentModel), FAbstractNumberingListIndex(AAbstractNumberingListIndex) {
  // The abstract list must already be in the document when a numbering list on it is built.
  if (!GetAbstractNumberingLists().IsIndexValid(AAbstractNumberingListIndex))
    TzaDiveDizuExceptions::ThrowArgumentException(u"abstractNumberingListIndex", AAbstractNumberingListIndex);
  InitLevels(ALevelCount);
}

// The level keeps a plain pointer back to this list, which holds because the list owns the level
// and cannot be copied.
std::unique_ptr<TdxAbstractListLevel> TdxNumberingList::CreateLevel(int32_t ALevelIndex) {
  return std::make_unique<TdxNumberingListReferenceLevel>(this, ALevelIndex);
}

int32_t TdxNumberingList::GenerateNewId() {
  return NumberingListsOf(*DocumentModel()).GetNumberingListIdProvider().GetNextId();
}

// Looked up by index on each call, so the abstract list must keep its position while numbering
// lists name it.
TdxAbstractNumberingList& TdxNumberingList::AbstractNumberingList() const {
  return *GetAbstractNumberingLists().GetItem(FAbstractNumberingListIndex);
}

void TdxNumberingList::CopyLevelsFrom(const TdxListLevelCollection& ASourceLevels) {
  for (int32_t i = 0; i < ASourceLevels.Count(); ++i) {
    const TdxAbstractListLevel& source = ASourceLevels.GetItem(i);
    if (const auto* overrideLevel = dynamic_cast<const TdxOverrideListLevel*>(&source)) {
      auto level = std::make_unique<TdxOverrideListLevel>(DocumentModel());
      level->CopyFrom(*overrideLevel);
      // The flag lives in TdxOverrideListLevel and is not part of CopyFrom. The new start needs no
      // such step, because it is the Start among the copied level values.
      level->SetOverrideStart(overrideLevel->GetOverrideStart());
      SetLevel(i, std::move(level));
      continue;
    }
    // The new level refers to this list, not to the source's, so it shows the abstract list that
    // this list names.
    auto level = std::make_unique<TdxNumberingListReferenceLevel>(this, i);
    // The source must have a start override: a plain TdxListLevel raises the abstract-method error
    // here.
    level->SetOverrideStart(source.GetOverrideStart());
    level->SetNewStart(source.GetNewStart());
    SetLevel(i, std::move(level));
  }
}

std::unique_ptr<TdxNumberingList> TdxNumberingList::Clone(TdxNumberingList* ASource) {
  if (!ASource) return nullptr;
  // The clone stands on the same abstract list but starts with no referring paragraphs, since its
  // own joins have still to be counted.
  auto result = std::make_unique<TdxNumberingList>(ASource->DocumentModel(), ASource->FAbstractNumberingListIndex);
  result->CopyFrom(*ASource);
  return result;
}

// TdxNumberingListStyle

TdxNumberingListStyle::TdxNumberingListStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                                             int32_t ANumberingListIndex)
    : TdxStyleBase(ADocumentModel, AStyleName, nullptr), FNumberingListIndex(ANumberingListIndex) {
  // -2 stands for a style without a list and is the only negative value accepted; -1 raises the
  // error.
  if (ANumberingListIndex < 0 && ANumberingListIndex != -2)
    TzaDiveDizuExceptions::ThrowArgumentException(u"ANumberingListIndex", ANumberingListIndex);
}

TdxNumberingList* TdxNumberingListStyle::NumberingList() const {
  const TdxNumberingListCollection& lists = NumberingListsOf(*DocumentModel()).GetNumberingLists();
  // -2 and an index past the end both give null, so callers have to test the result.
  return lists.IsIndexValid(FNumberingListIndex) ? lists.GetItem(FNumberingListIndex) : nullptr;
}

TdxDocumentModelChangeActions TdxNumberingListStyle::CalculateChangeActions() const {
  using A = TdxDocumentModelChangeAction;
  return {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler};
}

void TdxNumberingListStyle::CopyProperties(const TdxStyleBase& ASource) {
  // The index is taken over unchanged, which fits styles of one document; CopyFrom maps it for
  // another. A source of another style type throws std::bad_cast.
  FNumberingListIndex = dynamic_cast<const TdxNumberingListStyle&>(ASource).FNumberingListIndex;
}

std::unique_ptr<TdxNumberingListStyle> TdxNumberingListStyle::CopyFrom(TdxCustomDocumentModel& ADocumentModel) const {
  int32_t index = -2;
  // A style without a list stays without one. Otherwise the source document finds the index that
  // the list has in the target, and both documents must be TdxSimpleDocumentModel or the cast
  // throws.
  if (FNumberingListIndex != -2) {
    auto& source = dynamic_cast<TdxSimpleDocumentModel&>(*DocumentModel());
    index = source.GetNumberingListIndex(dynamic_cast<TdxSimpleDocumentModel&>(ADocumentModel), FNumberingListIndex,
                                         0x7FFFFFFF);
  }
  return std::make_unique<TdxNumberingListStyle>(&ADocumentModel, StyleName(), index);
}

int32_t TdxNumberingListStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  TdxNumberingListStyleCollection& styles = NumberingListsOf(ATargetModel).GetNumberingListStyles();
  const int32_t index = styles.GetStyleIndexByName(StyleName());
  // A style of the same name in the target wins and is left unchanged, so copying twice gives the
  // same index and adds one style at most.
  if (index >= 0) return index;
  return styles.AddNewStyle(CopyFrom(ATargetModel));
}

// TdxNumberingListNotifier

void TdxNumberingListNotifier::NotifyParagraphAdded(TdxCustomDocumentModel& ADocumentModel, int32_t AListIndex) {
  // A negative index means the paragraph is in no list. Each call must later be matched by one
  // NotifyParagraphRemoved, because CanRemove relies on the count.
  if (AListIndex >= 0) NumberingListsOf(ADocumentModel).GetNumberingLists().GetItem(AListIndex)->OnParagraphAdded();
}

void TdxNumberingListNotifier::NotifyParagraphRemoved(TdxCustomDocumentModel& ADocumentModel, int32_t AListIndex) {
  // AListIndex must be the list the paragraph was counted in, so a caller has to pass the index
  // from before the change.
  if (AListIndex >= 0) NumberingListsOf(ADocumentModel).GetNumberingLists().GetItem(AListIndex)->OnParagraphRemoved();
}
