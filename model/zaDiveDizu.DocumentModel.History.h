#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

// Runs ABody, then AFinally whether or not ABody raised; a failure of AFinally
// replaces the one of ABody.
template <class TBody, class TFinally>
void TryFinally(TBody&& ABody, TFinally&& AFinally) {
  try {
    ABody();
  } catch (...) {
    AFinally();
    throw;
  }
  AFinally();
}

// Runs ABody inside one BeginUpdate/EndUpdate of AObject (a document model, a
// properties object, a style); the update ends also when ABody raises.
template <class TObject, class TBody>
void InUpdate(TObject& AObject, TBody&& ABody) {
  AObject.BeginUpdate();
  TryFinally(ABody, [&] { AObject.EndUpdate(); });
}

// One recorded change of a document that can undo and redo itself.
class TdxHistoryItem {
public:
  explicit TdxHistoryItem(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxHistoryItem(const TdxHistoryItem&) = delete;
  TdxHistoryItem& operator=(const TdxHistoryItem&) = delete;
  virtual ~TdxHistoryItem() = default;

  // False for items that change only view state: they do not make the document modified.
  virtual bool GetChangeModified() const { return true; }
  virtual void Execute() { RedoCore(); }
  virtual bool NeedStoreSelection() const { return true; }

  void Undo() { UndoCore(); }
  void Redo() { RedoCore(); }
  TdxCustomDocumentModel* GetDocumentModel() const { return FPieceTable ? FPieceTable->DocumentModel() : nullptr; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }

protected:
  virtual void UndoCore() = 0;
  virtual void RedoCore() = 0;

private:
  TdxCustomPieceTable* FPieceTable;
};

// Several items as one step: undone from the last to the first.
class TdxCompositeHistoryItem : public TdxHistoryItem {
public:
  using TdxHistoryItem::TdxHistoryItem;

  bool GetChangeModified() const override;
  virtual void Clear() { FItems.clear(); }

  void AddItem(std::unique_ptr<TdxHistoryItem> AItem) { FItems.push_back(std::move(AItem)); }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TdxHistoryItem* GetItem(int32_t AIndex) const;
  // Takes the item out without destroying it.
  std::unique_ptr<TdxHistoryItem> Extract(int32_t AIndex);

protected:
  void UndoCore() override;
  void RedoCore() override;

private:
  std::vector<std::unique_ptr<TdxHistoryItem>> FItems;
};

// Hands out notification identifiers; 0 is never one, so it can stand for none.
class TdxNotificationIdGenerator {
public:
  virtual ~TdxNotificationIdGenerator() = default;
  virtual int32_t GenerateId();

protected:
  int32_t FLastId = std::numeric_limits<int32_t>::min();
};

class TdxEmptyNotificationIdGenerator : public TdxNotificationIdGenerator {
public:
  int32_t GenerateId() override { return 0; }
};

// What the history needs of the document model that owns it: the update that frames
// an undo or a redo, and the main story that a new transaction's step belongs to.
// The custom document model implements it.
class IdxDocumentHistoryOwner {
public:
  virtual ~IdxDocumentHistoryOwner() = default;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual TdxCustomPieceTable* GetMainPart() const = 0;
};

// Sender = the history.
using TdxHistoryEvent = TdxMulticastEvent<void* /*ASender*/, const TdxEventArgs& /*AArgs*/>;

// The undo history of one document: the steps, the transaction that collects the
// next step, and whether the document differs from its last saved state.
class TdxDocumentHistory {
public:
  explicit TdxDocumentHistory(IdxDocumentHistoryOwner* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxDocumentHistory(const TdxDocumentHistory&) = delete;
  TdxDocumentHistory& operator=(const TdxDocumentHistory&) = delete;
  virtual ~TdxDocumentHistory();

  virtual void SetModifiedTextAppended(bool AForceRaiseModifiedChanged);
  // Takes the item; inside a transaction it joins the transaction's step.
  virtual TdxHistoryItem* Add(std::unique_ptr<TdxHistoryItem> AItem);
  // Destroys AItem where Add put it: in the open transaction or as the current step
  // (nothing when it is in neither). For an item that failed at its first execution.
  void Discard(const TdxHistoryItem* AItem);
  virtual TdxCompositeHistoryItem* BeginSyntaxHighlight() { return FTransaction.get(); }
  virtual void EndSyntaxHighlight() {}
  virtual bool HasChangesInCurrentTransaction() const { return FTransaction && FTransaction->GetCount() > 0; }
  // Transactions nest; only the outermost end commits, answering the committed step.
  virtual TdxCompositeHistoryItem* BeginTransaction();
  virtual TdxHistoryItem* EndTransaction();

  void Undo();
  void Redo();
  bool GetCanUndo() const { return FCurrentIndex >= 0; }
  bool GetCanRedo() const { return !FItems.empty() && FCurrentIndex < GetCount() - 1; }
  TdxHistoryItem* GetCurrent() const;
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TdxHistoryItem* GetItem(int32_t AIndex) const;
  void DisableHistory() { ++FDisableCount; }
  void EnableHistory();
  bool GetIsHistoryDisabled() const { return FDisableCount > 0; }
  bool GetModified() const { return IsModified(FUnmodifiedIndex); }
  bool IsModified(int32_t AUnmodifiedIndex) const;
  void SetModified(bool AValue);
  int32_t GetNotificationId();
  void Clear() { ClearCore(false); }
  void SmartClear() { ClearCore(true); }

  IdxDocumentHistoryOwner* DocumentModel() const { return FDocumentModel; }
  int32_t CurrentIndex() const { return FCurrentIndex; }
  // -1: the state before the first item; -2: a saved state that can no longer be reached.
  int32_t UnmodifiedIndex() const { return FUnmodifiedIndex; }
  int32_t TransactionLevel() const { return FTransactionLevel; }
  TdxCompositeHistoryItem* Transaction() const { return FTransaction.get(); }
  bool SuppressRaiseOperationComplete() const { return FSuppressRaiseOperationComplete; }
  void SetSuppressRaiseOperationComplete(bool AValue) { FSuppressRaiseOperationComplete = AValue; }
  TdxHistoryEvent& OnOperationCompleted() { return FOnOperationCompleted; }
  TdxHistoryEvent& OnModifiedChanged() { return FOnModifiedChanged; }
  TdxHistoryEvent& OnDestroying() { return FOnDestroying; }

protected:
  virtual std::unique_ptr<TdxNotificationIdGenerator> CreateIdGenerator() {
    return std::make_unique<TdxNotificationIdGenerator>();
  }
  virtual void BeginTrackModifiedChanged() { FPreviousModifiedValue = GetModified(); }
  virtual void EndTrackModifiedChanged();
  virtual void RaiseModifiedChanged();
  virtual void OnEndUndoCore() {}
  virtual void UndoCore();
  virtual void BeginUndoCurrent() {}
  virtual void EndUndoCurrent() {}
  virtual void RedoCore();
  // Moves the only item of the transaction out of it and adds it as the step; an
  // override may add the whole transaction instead.
  virtual TdxHistoryItem* CommitAsSingleItem(std::unique_ptr<TdxCompositeHistoryItem> ATransaction);
  virtual TdxHistoryItem* CommitAsSingleItemCore(std::unique_ptr<TdxHistoryItem> AItem) { return Add(std::move(AItem)); }
  virtual void OnCutOffHistory() {}
  virtual std::unique_ptr<TdxCompositeHistoryItem> CreateCompositeHistoryItem();
  virtual void RaiseOperationCompleted();

  TdxHistoryItem* InternalAdd(std::unique_ptr<TdxHistoryItem> AItem);
  // Appends without making the item the current step.
  void AppendItem(std::unique_ptr<TdxHistoryItem> AItem) { FItems.push_back(std::move(AItem)); }
  void CutOffHistory();
  TdxHistoryItem* CommitTransaction();
  void ClearCore(bool ACutOffHistory);
  void DisposeContent(bool ACutOffHistory);

private:
  // Undo and redo share one frame: history disabled, model update, modified tracking.
  void RunUndoRedo(void (TdxDocumentHistory::*ACore)());
  bool AnyChangeModified(int32_t AFrom, int32_t ATo) const;

  IdxDocumentHistoryOwner* FDocumentModel;
  int32_t FUnmodifiedIndex = -1;
  int32_t FCurrentIndex = -1;
  std::unique_ptr<TdxNotificationIdGenerator> FIdGenerator;  // made on first use
  int32_t FTransactionLevel = 0;
  int32_t FDisableCount = 0;
  bool FSuppressRaiseOperationComplete = false;
  std::vector<std::unique_ptr<TdxHistoryItem>> FItems;
  bool FPreviousModifiedValue = false;
  std::unique_ptr<TdxCompositeHistoryItem> FTransaction;
  std::unique_ptr<TdxHistoryItem> FLastDisabledHistoryItem;
  TdxHistoryEvent FOnOperationCompleted;
  TdxHistoryEvent FOnModifiedChanged;
  TdxHistoryEvent FOnDestroying;
};

// The history while content is set without undo: it keeps what it is given and
// undoes nothing.
class TdxEmptyHistory : public TdxDocumentHistory {
public:
  explicit TdxEmptyHistory(IdxDocumentHistoryOwner* ADocumentModel) : TdxDocumentHistory(ADocumentModel) {
    FItems.reserve(1024);
  }

  TdxHistoryItem* Add(std::unique_ptr<TdxHistoryItem> AItem) override;
  TdxCompositeHistoryItem* BeginTransaction() override;
  bool HasChangesInCurrentTransaction() const override;

protected:
  std::unique_ptr<TdxNotificationIdGenerator> CreateIdGenerator() override {
    return std::make_unique<TdxEmptyNotificationIdGenerator>();
  }

private:
  int32_t FTransactionItemCount = 0;
  std::vector<std::unique_ptr<TdxHistoryItem>> FItems;
};

// The history of a document whose capabilities do not allow undo.
class TdxDisabledHistory : public TdxEmptyHistory {
public:
  using TdxEmptyHistory::TdxEmptyHistory;

  TdxHistoryItem* Add(std::unique_ptr<TdxHistoryItem> AItem) override;
  TdxCompositeHistoryItem* BeginTransaction() override;
  TdxHistoryItem* EndTransaction() override;
  bool HasChangesInCurrentTransaction() const override { return TransactionLevel() > 0 && FTransactionCount > 0; }

private:
  int32_t FTransactionCount = 0;
};

// One transaction for the life of the object; survives its history.
class TdxHistoryTransaction {
public:
  explicit TdxHistoryTransaction(TdxDocumentHistory* AHistory);
  TdxHistoryTransaction(const TdxHistoryTransaction&) = delete;
  TdxHistoryTransaction& operator=(const TdxHistoryTransaction&) = delete;
  // Ends the transaction. A failure while another exception unwinds is dropped, so
  // that the first one reaches the caller.
  ~TdxHistoryTransaction() noexcept(false);

  // The committed step then raises no operation-completed event.
  void SetSuppressRaiseOperationComplete(bool AValue) { FSuppressRaiseOperationComplete = AValue; }

private:
  void EndTransaction();

  TdxDocumentHistory* FHistory;
  bool FSuppressRaiseOperationComplete = false;
  TdxHistoryEvent::TToken FDestroyingToken;
  int FUncaughtExceptions;
};
