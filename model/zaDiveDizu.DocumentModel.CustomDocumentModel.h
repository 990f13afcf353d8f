#pragma once

// The root of a document: it owns the stories (through their content types), the
// sections, the formatting caches, the undo history, the capabilities, the services
// and the unit converters, and it turns one outermost update into one undo step.
// Almost everything concrete comes from the simple and the full document model.

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.ServiceManager.h"
#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

class TdxPieceTable;
class TzaDiveDizuSpellCheckerManager;

enum class TdxResetFormattingCacheType : uint8_t { Character = 0, Paragraph = 1, All = 2 };

// Sender = the document model.
using TdxDocumentModelEvent = TdxMulticastEvent<void* /*ASender*/, const TdxEventArgs& /*AArgs*/>;

// What one outermost update collects; the full model's subclass gathers the change
// actions and run ranges in it.
class TdxCustomDocumentModelDeferredChanges {
public:
  explicit TdxCustomDocumentModelDeferredChanges(TdxCustomDocumentModel* ADocumentModel)
      : FDocumentModel(ADocumentModel) {}
  TdxCustomDocumentModelDeferredChanges(const TdxCustomDocumentModelDeferredChanges&) = delete;
  TdxCustomDocumentModelDeferredChanges& operator=(const TdxCustomDocumentModelDeferredChanges&) = delete;
  virtual ~TdxCustomDocumentModelDeferredChanges() = default;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  bool IsSetContentMode() const { return FIsSetContentMode; }
  void SetIsSetContentMode(bool AValue) { FIsSetContentMode = AValue; }
  bool SuppressSyntaxHighlight() const { return FSuppressSyntaxHighlight; }
  void SetSuppressSyntaxHighlight(bool AValue) { FSuppressSyntaxHighlight = AValue; }

private:
  TdxCustomDocumentModel* FDocumentModel;
  bool FIsSetContentMode = false;
  bool FSuppressSyntaxHighlight = false;
};

// Tells a piece table which story it is and routes its change reports to the model.
class TdxContentTypeBase {
public:
  // A content type of kind T, owned by the model's list, whose piece table the model
  // makes and the content type owns. Defined after the model.
  template <class T, class... TArgs>
  static T* Create(TdxCustomDocumentModel* ADocumentModel, TArgs&&... AArgs);
  // The same for a content type that its caller owns (a header, a note): not
  // registered with the model.
  template <class T, class... TArgs>
  static std::unique_ptr<T> CreateOwned(TdxCustomDocumentModel* ADocumentModel, TArgs&&... AArgs);

  // Over a piece table that stays its creator's; not registered with the model.
  explicit TdxContentTypeBase(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxContentTypeBase(const TdxContentTypeBase&) = delete;
  TdxContentTypeBase& operator=(const TdxContentTypeBase&) = delete;
  virtual ~TdxContentTypeBase() = default;

  virtual bool GetIsMain() const { return true; }
  virtual bool GetIsHeaderFooter() const { return false; }
  virtual bool GetIsFooter() const { return false; }
  virtual bool GetIsHeader() const { return false; }
  virtual bool GetIsNote() const { return false; }
  virtual bool GetIsFootNote() const { return false; }
  virtual bool GetIsEndNote() const { return false; }
  virtual bool GetIsTextBox() const { return false; }
  virtual bool GetIsComment() const { return false; }
  virtual bool GetIsReferenced() const { return true; }
  virtual void ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex, int32_t AEndRunIndex);
  virtual void ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                                int32_t AEndRunIndex);
  virtual void ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                                      TdxSectionPropertyModifierBase& AModifier);
  virtual void FixLastParagraphOfLastSection(int32_t AOriginalParagraphCount) = 0;
  virtual int32_t LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const;
  virtual void SetPageCount(int32_t APageCount) { (void)APageCount; }
  // The full model's empty manager: a content type without a spell checker checks nothing.
  virtual std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateSpellCheckerManager(TdxPieceTable* APieceTable);

  TdxCustomDocumentModel* GetDocumentModel() const { return FPieceTable->DocumentModel(); }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  bool OwnPieceTable() const { return FOwnedPieceTable != nullptr; }

protected:
  TdxContentTypeBase() = default;

private:
  std::unique_ptr<TdxCustomPieceTable> FOwnedPieceTable;
  TdxCustomPieceTable* FPieceTable = nullptr;
};

// A section: a consecutive range of the main story's paragraphs.
class TdxCustomSection {
public:
  explicit TdxCustomSection(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxCustomSection(const TdxCustomSection&) = delete;
  TdxCustomSection& operator=(const TdxCustomSection&) = delete;
  virtual ~TdxCustomSection() = default;

  virtual void CopyFrom(const TdxCustomSection& ASection);
  virtual void SubscribeInnerObjectsEvents() = 0;
  virtual void UnsubscribeInnerObjectsEvents() = 0;
  virtual void SubscribeHeadersFootersEvents() = 0;
  virtual void UnsubscribeHeadersFootersEvents() = 0;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  int32_t FirstParagraphIndex() const { return FFirstParagraphIndex; }
  void SetFirstParagraphIndex(int32_t AValue) { FFirstParagraphIndex = AValue; }
  int32_t LastParagraphIndex() const { return FLastParagraphIndex; }
  void SetLastParagraphIndex(int32_t AValue) { FLastParagraphIndex = AValue; }

private:
  friend class TdxCustomSectionCollection;

  TdxCustomDocumentModel* FDocumentModel;
  int32_t FFirstParagraphIndex = -1;
  int32_t FLastParagraphIndex = -1;
  int32_t FIndexInList = -1;  // kept by the section list
};

// The sections of a document in paragraph order; owns them. Indexes outside the list
// raise the argument error naming "Index". Only a section in the list answers its
// headers' and footers' section requests: it subscribes when it comes in and
// unsubscribes when it is handed out.
class TdxCustomSectionCollection {
public:
  virtual ~TdxCustomSectionCollection() = default;

  TdxCustomSection* Add(std::unique_ptr<TdxCustomSection> AItem);
  void Insert(int32_t AIndex, std::unique_ptr<TdxCustomSection> AItem);
  // Hands the section out.
  std::unique_ptr<TdxCustomSection> Extract(int32_t AIndex);
  // With the stories: the document frees its headers and footers first.
  void Clear() { FItems.clear(); }
  TdxCustomSection* GetItem(int32_t AIndex) const;
  // -1 for a section outside the list; at once, since each section knows its place.
  int32_t IndexOf(const TdxCustomSection* AItem) const;
  TdxCustomSection* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  TdxCustomSection* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }

private:
  void RenumberFrom(int32_t AIndex);

  std::vector<std::unique_ptr<TdxCustomSection>> FItems;
};

// Places a log position of the main story against a section.
class TdxSectionAndLogPositionComparable {
public:
  explicit TdxSectionAndLogPositionComparable(int32_t ALogPosition) : FLogPosition(ALogPosition) {}
  // 1: the section starts after the position; -1: the position is at or after the
  // section's end; 0: the section holds it.
  int32_t CompareTo(const TdxCustomSection& ASection) const;

private:
  int32_t FLogPosition;
};

// Changes one section; the full model applies it to every section of a range.
class TdxSectionPropertyModifierBase {
public:
  virtual ~TdxSectionPropertyModifierBase() = default;
  virtual void ModifySection(TdxCustomSection& ASection, int32_t ASectionIndex) = 0;
};

class TdxRequestSectionIndexEventArgs : public TdxEventArgs {
public:
  int32_t SectionIndex() const { return FSectionIndex; }
  void SetSectionIndex(int32_t AValue) { FSectionIndex = AValue; }

private:
  int32_t FSectionIndex = std::numeric_limits<int32_t>::max();  // until a subscriber answers
};

// Body margins of a web page, in model units.
class TdxWebSettings {
public:
  bool IsBodyMarginsSet() const { return FLeftMargin || FTopMargin || FRightMargin || FBottomMargin; }

  int32_t LeftMargin() const { return FLeftMargin; }
  void SetLeftMargin(int32_t AValue) { FLeftMargin = AValue; }
  int32_t TopMargin() const { return FTopMargin; }
  void SetTopMargin(int32_t AValue) { FTopMargin = AValue; }
  int32_t RightMargin() const { return FRightMargin; }
  void SetRightMargin(int32_t AValue) { FRightMargin = AValue; }
  int32_t BottomMargin() const { return FBottomMargin; }
  void SetBottomMargin(int32_t AValue) { FBottomMargin = AValue; }

private:
  int32_t FLeftMargin = 0;
  int32_t FTopMargin = 0;
  int32_t FRightMargin = 0;
  int32_t FBottomMargin = 0;
};

// The formatting caches of one document; the concrete cache sets create theirs in
// Initialize.
class TdxDocumentCache;

class TdxCustomDocumentCache {
public:
  TdxCustomDocumentCache() = default;
  TdxCustomDocumentCache(const TdxCustomDocumentCache&) = delete;
  TdxCustomDocumentCache& operator=(const TdxCustomDocumentCache&) = delete;
  virtual ~TdxCustomDocumentCache() = default;
  virtual void Initialize(TdxCustomDocumentModel& ADocumentModel) = 0;
  // The full model's cache set, or null for the simple one; read on every formatting
  // lookup, so a virtual call instead of a cast.
  virtual TdxDocumentCache* AsDocumentCache() { return nullptr; }
};

// The model updates through its own batch-update helper: the first BeginUpdate
// creates the deferred changes and opens the history transaction, every level opens
// one more history level, and the outermost EndUpdate or CancelUpdate commits the
// transaction as one undo step (a cancelled update is committed too, not rolled
// back) and destroys the deferred changes.
//
// A subclass constructor calls Initialize (and whatever else builds its content);
// each level releases its own objects in its destructor, the most derived one
// calling BeforeDestruction first, and this level ends with DisposeCore and
// DestroyDocumentObjects.
class TdxCustomDocumentModel : public TdxDpiSupport,
                               public IdxBatchUpdateHandler,
                               public IdxBatchUpdatable,
                               public IdxServiceContainer,
                               public IdxDocumentHistoryOwner,
                               public IdxFontsContainer {
public:
  using IdxServiceContainer::AddService;
  using IdxServiceContainer::GetService;
  using IdxServiceContainer::RemoveService;

  // At the model resolution.
  TdxCustomDocumentModel();
  TdxCustomDocumentModel(float ADpiX, float ADpiY);
  TdxCustomDocumentModel(const TdxCustomDocumentModel&) = delete;
  TdxCustomDocumentModel& operator=(const TdxCustomDocumentModel&) = delete;
  ~TdxCustomDocumentModel() override;

  void BeforeDestruction() { FIsDestroying = true; }
  bool IsDestroying() const { return FIsDestroying; }

  // Updates.
  void BeginUpdate() override { FBatchUpdateHelper->BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper->EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper->CancelUpdate(); }
  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper->GetIsUpdateLocked(); }
  // Also true inside the first-begin and the last-end notifications.
  bool GetIsUpdateLockedOrOverlapped() const;
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return FBatchUpdateHelper.get(); }
  TdxCustomDocumentModelDeferredChanges* DeferredChanges() const { return FDeferredChanges.get(); }
  void DeleteDeferredChanges() { FDeferredChanges.reset(); }

  // Services; without a registry a lookup answers null and the rest do nothing.
  std::shared_ptr<void> GetService(std::type_index AServiceType) override;
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) override;
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance, bool APromote) override;
  void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) override;
  void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback, bool APromote) override;
  void RemoveService(std::type_index AServiceType) override;
  void RemoveService(std::type_index AServiceType, bool APromote) override;

  // Histories.
  TdxDocumentHistory* History() const { return FHistory.get(); }
  void SwitchToEmptyHistory(bool ADisposeHistory);
  void SwitchToNormalHistory(bool ADisposeHistory);
  // Runs AAction on an empty history and gives the model its own history back
  // afterwards, also on failure: what AAction changes is no undo step, and the steps
  // recorded before stay.
  template <class F>
  void WithoutHistory(F&& AAction) {
    std::unique_ptr<TdxDocumentHistory> kept = SuspendHistory();
    TryFinally(AAction, [&] { ResumeHistory(std::move(kept)); });
  }
  virtual void Undo() { FHistory->Undo(); }
  virtual void Redo() { FHistory->Redo(); }
  // The full model adds the item to its history; the answer is the item added.
  virtual TdxHistoryItem* AddHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) = 0;
  // Adds the item and executes it. An item that fails at this first execution leaves
  // the history again, so that no later undo or redo meets it.
  TdxHistoryItem* AddAndExecuteHistoryItem(std::unique_ptr<TdxHistoryItem> AItem);

  // Capabilities.
  TdxCustomDocumentCapabilitiesOptions* DocumentCapabilities() const { return FDocumentCapabilities.get(); }
  void SetDocumentCapabilities(const TdxCustomDocumentCapabilitiesOptions& AValue);

  // Layout unit.
  TdxDocumentLayoutUnit LayoutUnit() const { return FLayoutUnit; }
  void SetLayoutUnit(TdxDocumentLayoutUnit AValue);
  // The shared cache for the layout unit at the model resolution, looked up on
  // first use after creation or a layout-unit change.
  TdxFontCache* GetFontCache() override;
  TdxDocumentModelEvent& LayoutUnitChanged() { return FLayoutUnitChanged; }
  const TdxDocumentModelUnitConverter& UnitConverter() const { return *FUnitConverter; }
  const TdxDocumentModelUnitToLayoutUnitConverter& ToDocumentLayoutUnitConverter() const {
    return *FToDocumentLayoutUnitConverter;
  }
  const TdxDocumentLayoutUnitConverter& LayoutUnitConverter() const { return *FLayoutUnitConverter; }

  // Content.
  TdxCustomDocumentCache* Cache() const { return FCache.get(); }
  const std::vector<std::unique_ptr<TdxContentTypeBase>>& ContentTypes() const { return FContentTypes; }
  TdxCustomSectionCollection* Sections() const { return FSections.get(); }
  TdxCustomPieceTable* GetMainPart() const override = 0;
  virtual std::unique_ptr<TdxCustomPieceTable> CreatePieceTable(TdxContentTypeBase* AContentType) = 0;
  virtual std::unique_ptr<TdxCustomSection> CreateSection() = 0;
  // A new list that the caller owns; the concrete models fill it.
  virtual std::vector<TdxCustomPieceTable*> GetPieceTables(bool AIncludeUnreferenced) const;
  virtual TdxCustomPieceTable* GetActivePieceTableCore() const { return GetMainPart(); }
  virtual void SetActivePieceTable(TdxCustomPieceTable* APieceTable) { (void)APieceTable; }
  void ClearDocument();
  // The section holding the position; the last section for a position after every
  // section, -1 for one before the first.
  int32_t FindSectionIndex(int32_t ALogPosition, bool AStrictSearch = false) const;
  virtual int32_t LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const = 0;
  virtual void ResetDocumentFormattingCaches(TdxResetFormattingCacheType AResetFormattingCacheType) = 0;
  virtual void ResetMerging() {}

  // Change reports of a story.
  virtual void ApplyChanges(TdxCustomPieceTable* APieceTable, TdxDocumentModelChangeType AChangeType,
                            int32_t AStartRunIndex, int32_t AEndRunIndex) = 0;
  virtual void ApplyChangesCore(TdxCustomPieceTable* APieceTable, const TdxDocumentModelChangeActions& AActions,
                                int32_t AStartRunIndex, int32_t AEndRunIndex) = 0;
  virtual void ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                                      TdxSectionPropertyModifierBase& AModifier) = 0;

  void BeginSuppressPerformLayout() { ++FSuppressPerformLayoutCount; }
  void EndSuppressPerformLayout() { --FSuppressPerformLayoutCount; }
  bool SuppressPerformLayout() const { return FSuppressPerformLayoutCount != 0; }
  int32_t GetMaxFieldSwitchLength() const { return 2; }
  bool GetEnableFieldNames() const { return false; }

protected:
  virtual std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() = 0;
  virtual std::unique_ptr<TdxCustomSectionCollection> CreateSectionCollection() = 0;
  virtual std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> CreateDocumentCapabilitiesOptions() = 0;
  virtual std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() = 0;
  virtual std::unique_ptr<TdxDocumentHistory> CreateDocumentHistory();
  virtual void OnLayoutUnitChanged();
  virtual void ClearCore();
  virtual void DisposeCore() { ClearCore(); }
  virtual void CreateDocumentObjects();
  virtual void DestroyDocumentObjects();
  virtual void Initialize();
  virtual void CreateOptions();
  virtual void SubscribeOptionsEvents();
  virtual void SubscribeDocumentObjectsEvents() {}
  virtual void BeginClearDocument() {}
  virtual void EndClearDocument() {}
  virtual void ClearDocumentContent();
  virtual void ClearDocumentCore() { ClearDocumentContent(); }
  virtual void DisposeHistory();
  virtual void SubscribeHistoryEvents();
  virtual void UnsubscribeHistoryEvents();
  virtual void OnHistoryOperationCompleted() = 0;
  virtual void OnHistoryModifiedChanged() = 0;
  virtual void OnDocumentCapabilitiesChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);

  // The batch-update notifications.
  void OnFirstBeginUpdate() override;
  void OnBeginUpdate() override { FHistory->BeginTransaction(); }
  void OnEndUpdate() override { FHistory->EndTransaction(); }
  void OnLastEndUpdate() override { OnLastEndUpdateCore(); }
  void OnCancelUpdate() override { FHistory->EndTransaction(); }
  void OnLastCancelUpdate() override { OnLastEndUpdateCore(); }
  virtual void OnLastEndUpdateCore();

  void RaiseLayoutUnitChanged() { FLayoutUnitChanged.Invoke(this, TdxEventArgs()); }
  void UpdateLayoutUnitConverter();

private:
  friend class TdxContentTypeBase;

  void DisposeDocumentCapabilities();
  std::unique_ptr<TdxDocumentHistory> SuspendHistory();
  void ResumeHistory(std::unique_ptr<TdxDocumentHistory> AHistory);

  std::unique_ptr<TdxBatchUpdateHelper> FBatchUpdateHelper;
  std::unique_ptr<TdxCustomDocumentCache> FCache;
  std::vector<std::unique_ptr<TdxContentTypeBase>> FContentTypes;
  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> FDeferredChanges;
  std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> FDocumentCapabilities;
  TzaDiveDizuNotificationOptionsChangedEvent::TToken FDocumentCapabilitiesToken = 0;
  std::unique_ptr<TdxServiceManager> FServiceManager;
  std::unique_ptr<TdxDocumentHistory> FHistory;
  TdxHistoryEvent::TToken FOperationCompletedToken = 0;
  TdxHistoryEvent::TToken FModifiedChangedToken = 0;
  bool FIsDestroying = false;
  std::unique_ptr<TdxDocumentModelUnitConverter> FUnitConverter;
  std::unique_ptr<TdxDocumentModelUnitToLayoutUnitConverter> FToDocumentLayoutUnitConverter;
  std::unique_ptr<TdxDocumentLayoutUnitConverter> FLayoutUnitConverter;
  TdxDocumentLayoutUnit FLayoutUnit = TdxDocumentLayoutUnit::Document;
  TdxFontCache* FCurrentFontCache = nullptr;  // owned by the font-cache manager
  TdxDocumentModelEvent FLayoutUnitChanged;
  std::unique_ptr<TdxCustomSectionCollection> FSections;
  int32_t FSuppressPerformLayoutCount = 0;
};

template <class T, class... TArgs>
std::unique_ptr<T> TdxContentTypeBase::CreateOwned(TdxCustomDocumentModel* ADocumentModel, TArgs&&... AArgs) {
  auto result = std::make_unique<T>(std::forward<TArgs>(AArgs)...);
  TdxContentTypeBase& contentType = *result;
  contentType.FOwnedPieceTable = ADocumentModel->CreatePieceTable(result.get());
  contentType.FPieceTable = contentType.FOwnedPieceTable.get();
  return result;
}

template <class T, class... TArgs>
T* TdxContentTypeBase::Create(TdxCustomDocumentModel* ADocumentModel, TArgs&&... AArgs) {
  std::unique_ptr<T> owned = CreateOwned<T>(ADocumentModel, std::forward<TArgs>(AArgs)...);
  T* result = owned.get();
  ADocumentModel->FContentTypes.push_back(std::move(owned));
  return result;
}
