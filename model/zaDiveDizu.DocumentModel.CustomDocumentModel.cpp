/*
 * Forwards a story's change reports to its document, keeps the ordered list of sections and finds
 * the one at a log position, and runs the document-wide state: undo history, options, services,
 * unit converters and font cache. An edit reported by a piece table passes through its content
 * type, which adds the piece table, to the document model. The first lock of a batch update opens
 * a history transaction that the last unlock closes. The model holds one history at a time and
 * listens to its events, so swapping it moves the subscriptions too. Initialize must run before
 * sections or options are used, and a history must be in place before an update begins.
 */
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Direct.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"

// TdxContentTypeBase

void TdxContentTypeBase::ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                                      int32_t AEndRunIndex) {
  GetDocumentModel()->ApplyChanges(FPieceTable, AChangeType, AStartRunIndex, AEndRunIndex);
}

void TdxContentTypeBase::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                                          int32_t AEndRunIndex) {
  GetDocumentModel()->ApplyChangesCore(FPieceTable, AActions, AStartRunIndex, AEndRunIndex);
}

void TdxContentTypeBase::ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                                                TdxSectionPropertyModifierBase& AModifier) {
  // The story is not passed on here, unlike in the two calls above, so the model receives bare
  // positions and cannot tell which story they came from.
  GetDocumentModel()->ApplySectionFormatting(ALogPositionStart, ALength, AModifier);
}

int32_t TdxContentTypeBase::LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const {
  return GetDocumentModel()->LookupSectionIndexByParagraphIndex(AParagraphIndex);
}

// TdxCustomSection

void TdxCustomSection::CopyFrom(const TdxCustomSection& ASection) {
  // Only the paragraph range is copied; the target keeps its own place in its section list.
  FFirstParagraphIndex = ASection.FFirstParagraphIndex;
  FLastParagraphIndex = ASection.FLastParagraphIndex;
}

// TdxCustomSectionCollection

TdxCustomSection* TdxCustomSectionCollection::Add(std::unique_ptr<TdxCustomSection> AItem) {
  FItems.push_back(std::move(AItem));
  // Numbers just the new item: added to a list of three, it gets index 3. This comes before the
  // subscription so that the section already knows its place.
  RenumberFrom(GetCount() - 1);
  FItems.back()->SubscribeHeadersFootersEvents();
  return FItems.back().get();
}

// Answers without a search by trusting the index stored in the section, then checks that the slot
// really holds it. A section of another list, or one already extracted, therefore gives -1, as
// null does. The pointer is dereferenced, so the section must still be alive.
int32_t TdxCustomSectionCollection::IndexOf(const TdxCustomSection* AItem) const {
  const int32_t index = AItem ? AItem->FIndexInList : -1;
  return index >= 0 && index < GetCount() && FItems[index].get() == AItem ? index : -1;
}

// Restores the rule that IndexOf relies on: FIndexInList equals the position in FItems. Whatever
// shifts items must call this from the first shifted place.
void TdxCustomSectionCollection::RenumberFrom(int32_t AIndex) {
  for (int32_t i = AIndex; i < GetCount(); ++i) FItems[i]->FIndexInList = i;
}

TdxCustomSection* TdxCustomSectionCollection::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return FItems[AIndex].get();
}

void TdxCustomSectionCollection::Insert(int32_t AIndex, std::unique_ptr<TdxCustomSection> AItem) {
  // An index equal to the count is allowed and appends.
  if (AIndex < 0 || AIndex > GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  FItems.insert(FItems.begin() + AIndex, std::move(AItem));
  RenumberFrom(AIndex);
  FItems[AIndex]->SubscribeHeadersFootersEvents();
}

std::unique_ptr<TdxCustomSection> TdxCustomSectionCollection::Extract(int32_t AIndex) {
  // Called only for its range check, which raises the argument error before anything is moved.
  GetItem(AIndex);
  std::unique_ptr<TdxCustomSection> result = std::move(FItems[AIndex]);
  FItems.erase(FItems.begin() + AIndex);
  // The sections after the gap have moved down by one: taking out 1 of four turns old 2 and 3 into
  // 1 and 2.
  RenumberFrom(AIndex);
  result->FIndexInList = -1;
  result->UnsubscribeHeadersFootersEvents();
  return result;
}

// TdxSectionAndLogPositionComparable

int32_t TdxSectionAndLogPositionComparable::CompareTo(const TdxCustomSection& ASection) const {
  const TdxParagraphBaseCollection* paragraphs = ASection.DocumentModel()->GetMainPart()->Paragraphs();
  if (FLogPosition < paragraphs->GetItemBase(ASection.FirstParagraphIndex())->GetLogPosition()) return 1;
  const TdxParagraphBase* last = paragraphs->GetItemBase(ASection.LastParagraphIndex());
  if (FLogPosition >= last->GetLogPosition() + last->Length()) return -1;
  return 0;
}

// TdxCustomDocumentModel

TdxCustomDocumentModel::TdxCustomDocumentModel()
    : TdxCustomDocumentModel(TdxDocumentModelDpi::DpiX(), TdxDocumentModelDpi::DpiY()) {}

TdxCustomDocumentModel::TdxCustomDocumentModel(float ADpiX, float ADpiY)
    : TdxDpiSupport(ADpiX, ADpiY),
      FBatchUpdateHelper(std::make_unique<TdxBatchUpdateHelper>(this)),
      FServiceManager(std::make_unique<TdxServiceManager>()),
      FUnitConverter(std::make_unique<TdxDocumentModelUnitTwipsConverter>(ScreenDpiX(), ScreenDpiY())) {
  // Needs FUnitConverter, which the initializer list has made by now.
  UpdateLayoutUnitConverter();
}

// Virtual calls made from here reach this class's versions, since the derived parts are already
// gone. The service manager goes after the document objects, and the unit converter goes after the
// layout converter made from it.
TdxCustomDocumentModel::~TdxCustomDocumentModel() {
  BeforeDestruction();
  DisposeCore();
  DestroyDocumentObjects();
  FServiceManager.reset();
  FBatchUpdateHelper.reset();
  FLayoutUnitConverter.reset();
  FToDocumentLayoutUnitConverter.reset();
  FUnitConverter.reset();
}

bool TdxCustomDocumentModel::GetIsUpdateLockedOrOverlapped() const {
  return GetIsUpdateLocked() || FBatchUpdateHelper->OverlappedTransaction();
}

void TdxCustomDocumentModel::OnFirstBeginUpdate() {
  // The deferred changes exist from before the transaction opens until after it closes, so code
  // that runs while the history ends it can still reach them.
  FDeferredChanges = CreateDeferredChanges();
  FHistory->BeginTransaction();
}

void TdxCustomDocumentModel::OnLastEndUpdateCore() {
  FHistory->EndTransaction();
  FDeferredChanges.reset();
}

std::shared_ptr<void> TdxCustomDocumentModel::GetService(std::type_index AServiceType) {
  // The manager is gone late in destruction; a lookup then gives null, and the adding and removing
  // methods below do nothing.
  return FServiceManager ? FServiceManager->GetService(AServiceType) : nullptr;
}

void TdxCustomDocumentModel::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) {
  if (FServiceManager) FServiceManager->AddService(AServiceType, std::move(AServiceInstance));
}

void TdxCustomDocumentModel::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance,
                                        bool APromote) {
  if (FServiceManager) FServiceManager->AddService(AServiceType, std::move(AServiceInstance), APromote);
}

void TdxCustomDocumentModel::AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) {
  if (FServiceManager) FServiceManager->AddService(AServiceType, ACallback);
}

void TdxCustomDocumentModel::AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback,
                                        bool APromote) {
  if (FServiceManager) FServiceManager->AddService(AServiceType, ACallback, APromote);
}

void TdxCustomDocumentModel::RemoveService(std::type_index AServiceType) {
  if (FServiceManager) FServiceManager->RemoveService(AServiceType);
}

void TdxCustomDocumentModel::RemoveService(std::type_index AServiceType, bool APromote) {
  if (FServiceManager) FServiceManager->RemoveService(AServiceType, APromote);
}

std::unique_ptr<TdxDocumentHistory> TdxCustomDocumentModel::CreateDocumentHistory() {
  return std::make_unique<TdxDocumentHistory>(this);
}

void TdxCustomDocumentModel::SwitchToEmptyHistory(bool ADisposeHistory) {
  if (ADisposeHistory) DisposeHistory();
  FHistory = std::make_unique<TdxEmptyHistory>(this);
  SubscribeHistoryEvents();
}

// Starts with a fresh history, so earlier undo items are lost. With false, the old history stays
// in place while the new one is made and is freed by the assignment.
void TdxCustomDocumentModel::SwitchToNormalHistory(bool ADisposeHistory) {
  if (ADisposeHistory) DisposeHistory();
  FHistory = CreateDocumentHistory();
  ResetMerging();
  SubscribeHistoryEvents();
}

// Hands the current history to the caller with its items intact and puts an empty one in its
// place. The handlers come off first because the next subscription overwrites the stored tokens.
std::unique_ptr<TdxDocumentHistory> TdxCustomDocumentModel::SuspendHistory() {
  UnsubscribeHistoryEvents();
  std::unique_ptr<TdxDocumentHistory> result = std::move(FHistory);
  FHistory = std::make_unique<TdxEmptyHistory>(this);
  SubscribeHistoryEvents();
  return result;
}

void TdxCustomDocumentModel::ResumeHistory(std::unique_ptr<TdxDocumentHistory> AHistory) {
  DisposeHistory();
  FHistory = std::move(AHistory);
  SubscribeHistoryEvents();
}

TdxHistoryItem* TdxCustomDocumentModel::AddAndExecuteHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) {
  // A formatting index change that nothing can undo is only made: the empty history
  // would keep its item to the end of the load. Its makers do not look at the item.
  if (MakesChangesDirectly(*this) && dynamic_cast<const TdxIndexChangedHistoryItemCore*>(AItem.get())) {
    AItem->Execute();
    return nullptr;
  }
  // The item is added before it runs, and the history owns it from then on; the raw pointer is for
  // use here and by the caller. If Execute throws, the item is discarded, so the history does not
  // keep a change that failed.
  TdxHistoryItem* result = AddHistoryItem(std::move(AItem));
  try {
    result->Execute();
  } catch (...) {
    FHistory->Discard(result);
    throw;
  }
  return result;
}

// Does nothing without a history, so it can be called repeatedly. Afterwards a new history must be
// set before the next update or history item.
void TdxCustomDocumentModel::DisposeHistory() {
  if (!FHistory) return;
  UnsubscribeHistoryEvents();
  FHistory.reset();
}

void TdxCustomDocumentModel::SubscribeHistoryEvents() {
  FOperationCompletedToken =
      FHistory->OnOperationCompleted().Add([this](void*, const TdxEventArgs&) { OnHistoryOperationCompleted(); });
  FModifiedChangedToken =
      FHistory->OnModifiedChanged().Add([this](void*, const TdxEventArgs&) { OnHistoryModifiedChanged(); });
}

void TdxCustomDocumentModel::UnsubscribeHistoryEvents() {
  FHistory->OnOperationCompleted().Remove(FOperationCompletedToken);
  FHistory->OnModifiedChanged().Remove(FModifiedChangedToken);
}

void TdxCustomDocumentModel::SetDocumentCapabilities(const TdxCustomDocumentCapabilitiesOptions& AValue) {
  // Copies the values into the existing options object, so the subscription to its changes stays
  // valid.
  FDocumentCapabilities->Assign(&AValue);
}

void TdxCustomDocumentModel::CreateOptions() { FDocumentCapabilities = CreateDocumentCapabilitiesOptions(); }

void TdxCustomDocumentModel::SubscribeOptionsEvents() {
  FDocumentCapabilitiesToken = FDocumentCapabilities->Changed().Add(
      [this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
        OnDocumentCapabilitiesChanged(AArgs);
      });
}

void TdxCustomDocumentModel::OnDocumentCapabilitiesChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  // A new history follows the undo capability.
  if (AArgs.Actions().Contains(TzaDiveDizuOptionsAction::Undo)) SwitchToNormalHistory(false);
}

void TdxCustomDocumentModel::DisposeDocumentCapabilities() {
  if (!FDocumentCapabilities) return;
  FDocumentCapabilities->Changed().Remove(FDocumentCapabilitiesToken);
  FDocumentCapabilities.reset();
}

void TdxCustomDocumentModel::SetLayoutUnit(TdxDocumentLayoutUnit AValue) {
  if (FLayoutUnit == AValue) return;
  FLayoutUnit = AValue;
  // The cached pointer belongs to the old unit. It is dropped before the change is announced, so a
  // listener asking for fonts gets the cache of the new unit from GetFontCache.
  FCurrentFontCache = nullptr;
  OnLayoutUnitChanged();
}

TdxFontCache* TdxCustomDocumentModel::GetFontCache() {
  if (!FCurrentFontCache) FCurrentFontCache = TdxFontCacheManager::GetFontCache(FLayoutUnit, ScreenDpi());
  return FCurrentFontCache;
}

void TdxCustomDocumentModel::OnLayoutUnitChanged() {
  // Both converters are rebuilt before the event, so listeners already convert with the new unit.
  UpdateLayoutUnitConverter();
  RaiseLayoutUnitChanged();
}

void TdxCustomDocumentModel::UpdateLayoutUnitConverter() {
  FToDocumentLayoutUnitConverter = FUnitConverter->CreateConverterToLayoutUnits(FLayoutUnit);
  FLayoutUnitConverter = TdxDocumentLayoutUnitConverter::CreateConverter(FLayoutUnit, ScreenDpi());
}

void TdxCustomDocumentModel::ClearCore() {
  DisposeHistory();
  FCache.reset();
  DisposeDocumentCapabilities();
}

void TdxCustomDocumentModel::CreateDocumentObjects() {
  FContentTypes.clear();
  FSections = CreateSectionCollection();
}

void TdxCustomDocumentModel::DestroyDocumentObjects() {
  FSections.reset();
  FContentTypes.clear();
}

void TdxCustomDocumentModel::Initialize() {
  CreateOptions();
  CreateDocumentObjects();
}

std::vector<TdxCustomPieceTable*> TdxCustomDocumentModel::GetPieceTables(bool /*AIncludeUnreferenced*/) const {
  return {};
}

void TdxCustomDocumentModel::ClearDocument() {
  BeginClearDocument();
  ClearDocumentCore();
  EndClearDocument();
}

void TdxCustomDocumentModel::ClearDocumentContent() {
  // Cache indexes never outlive the content they were made for.
  FCache.reset();
  FCache = CreateDocumentCache();
  FCache->Initialize(*this);
  FSections->Clear();
}

// A binary search that relies on sections being in position order without overlaps. For sections
// 0-9, 10-24 and 25-39, position 30 first tries section 1, gets -1, moves low to 2 and finds
// section 2.
int32_t TdxCustomDocumentModel::FindSectionIndex(int32_t ALogPosition, bool /*AStrictSearch*/) const {
  const TdxSectionAndLogPositionComparable comparable(ALogPosition);
  const int32_t count = FSections->GetCount();
  int32_t low = 0;
  int32_t high = count - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t comparison = comparable.CompareTo(*FSections->GetItem(middle));
    if (comparison == 0) return middle;
    if (comparison < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  // After a miss, low is where a section would be inserted. Position 40 in that example leaves low
  // at 3, so the last section, 2, is returned. A position before the first section gives -1, and
  // so does an empty list, where count - 1 is itself -1.
  return low >= count ? count - 1 : -1;
}
