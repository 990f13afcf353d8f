/*
 * Keeps a document's undo and redo items in one list with a cursor at the last item applied: undo
 * steps the cursor back, redo steps it forward, and adding an item drops whatever lay beyond it.
 * While a transaction is open, added items gather in one composite, which enters the list as a
 * single step when the outermost level ends. A second index marks the unmodified state, and the
 * modified flag comes from the items between that mark and the cursor. Begin and end calls must
 * balance, for transactions as for disabling; TdxHistoryTransaction does so for a scope.
 */
#include "model/zaDiveDizu.DocumentModel.History.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <algorithm>
#include <exception>

// TdxCompositeHistoryItem

bool TdxCompositeHistoryItem::GetChangeModified() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto& AItem) { return AItem->GetChangeModified(); });
}

TdxHistoryItem* TdxCompositeHistoryItem::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return FItems[AIndex].get();
}

std::unique_ptr<TdxHistoryItem> TdxCompositeHistoryItem::Extract(int32_t AIndex) {
  // Called only for its range check, which raises before the list is touched.
  GetItem(AIndex);
  std::unique_ptr<TdxHistoryItem> result = std::move(FItems[AIndex]);
  FItems.erase(FItems.begin() + AIndex);
  return result;
}

// Last item first, since a later item may rely on the state that the earlier ones left.
void TdxCompositeHistoryItem::UndoCore() {
  for (auto item = FItems.rbegin(); item != FItems.rend(); ++item) (*item)->Undo();
}

void TdxCompositeHistoryItem::RedoCore() {
  for (const auto& item : FItems) item->Redo();
}

// TdxNotificationIdGenerator

int32_t TdxNotificationIdGenerator::GenerateId() {
  // Wraps around after the highest identifier, as a 32-bit counter does.
  FLastId = static_cast<int32_t>(static_cast<uint32_t>(FLastId) + 1u);
  // Zero is never handed out: after the wrap the counter climbs through the negative numbers, and
  // -1 is followed by 1.
  if (FLastId == 0) FLastId = 1;
  return FLastId;
}

// TdxDocumentHistory

TdxDocumentHistory::~TdxDocumentHistory() {
  // Handlers run while the items still exist; an open TdxHistoryTransaction drops its pointer to
  // the history here.
  FOnDestroying.Invoke(this, TdxEventArgs());
  FLastDisabledHistoryItem.reset();
  DisposeContent(false);
}

void TdxDocumentHistory::SetModifiedTextAppended(bool /*AForceRaiseModifiedChanged*/) {
  if (GetModified()) return;
  // Moves the mark off the cursor without adding an item. From -1 it becomes -2, which IsModified
  // takes as modified whatever the items say.
  --FUnmodifiedIndex;
  RaiseModifiedChanged();
}

TdxHistoryItem* TdxDocumentHistory::Add(std::unique_ptr<TdxHistoryItem> AItem) {
  if (FTransactionLevel <= 0) return InternalAdd(std::move(AItem));
  TdxHistoryItem* result = AItem.get();
  FTransaction->AddItem(std::move(AItem));
  return result;
}

// Destroys the item if it can be dropped without disturbing others: a direct child of the open
// transaction, the item held while history is disabled, or the last item in the list when the
// cursor stands on it. Otherwise nothing happens.
void TdxDocumentHistory::Discard(const TdxHistoryItem* AItem) {
  if (FTransactionLevel > 0) {
    for (int32_t i = FTransaction->GetCount() - 1; i >= 0; --i)
      if (FTransaction->GetItem(i) == AItem) {
        FTransaction->Extract(i);
        return;
      }
    return;
  }
  if (FLastDisabledHistoryItem.get() == AItem) {
    FLastDisabledHistoryItem.reset();
    return;
  }
  if (FCurrentIndex < 0 || FCurrentIndex != GetCount() - 1 || FItems.back().get() != AItem) return;
  BeginTrackModifiedChanged();
  TryFinally(
      [this] {
        FItems.pop_back();
        --FCurrentIndex;
      },
      [this] { EndTrackModifiedChanged(); });
}

TdxHistoryItem* TdxDocumentHistory::InternalAdd(std::unique_ptr<TdxHistoryItem> AItem) {
  TdxHistoryItem* result = AItem.get();
  if (GetIsHistoryDisabled()) {
    // Held so that the returned pointer stays usable, but only until the next item is added while
    // disabled or history is enabled again.
    FLastDisabledHistoryItem = std::move(AItem);
  } else {
    CutOffHistory();
    FItems.push_back(std::move(AItem));
    BeginTrackModifiedChanged();
    TryFinally([this] { ++FCurrentIndex; }, [this] { EndTrackModifiedChanged(); });
  }
  if (!FSuppressRaiseOperationComplete) RaiseOperationCompleted();
  return result;
}

void TdxDocumentHistory::CutOffHistory() {
  if (FCurrentIndex + 1 < GetCount()) {
    OnCutOffHistory();
    // Frees the undone items from front to back before the list shrinks. With the cursor at 1 and
    // five items, items 2 to 4 go.
    for (auto i = static_cast<size_t>(FCurrentIndex + 1); i < FItems.size(); ++i) FItems[i].reset();
    FItems.resize(FCurrentIndex + 1);
  }
  // The unmodified state lay among the dropped items and can't be reached by redo any more, so the
  // mark becomes -2, which no cursor position equals.
  if (FUnmodifiedIndex > FCurrentIndex) FUnmodifiedIndex = -2;
}

TdxCompositeHistoryItem* TdxDocumentHistory::BeginTransaction() {
  // Nested levels share the outermost level's composite, so an inner transaction is no undo step
  // of its own.
  if (FTransactionLevel == 0) FTransaction = CreateCompositeHistoryItem();
  ++FTransactionLevel;
  return FTransaction.get();
}

TdxHistoryItem* TdxDocumentHistory::EndTransaction() {
  TdxHistoryItem* result = FTransaction.get();
  if (FTransactionLevel <= 0) return result;
  // The level is already 0 when the commit runs, so Add puts the composite into the list and not
  // into a transaction.
  if (--FTransactionLevel == 0) result = CommitTransaction();
  return result;
}

TdxHistoryItem* TdxDocumentHistory::CommitTransaction() {
  std::unique_ptr<TdxCompositeHistoryItem> transaction = std::move(FTransaction);
  if (!transaction) return nullptr;
  // A composite is kept only for two or more items; a single one is taken out of it and committed
  // alone, and an empty transaction leaves no step and returns null.
  if (transaction->GetCount() >= 2) return Add(std::move(transaction));
  if (transaction->GetCount() == 1) return CommitAsSingleItem(std::move(transaction));
  return nullptr;
}

TdxHistoryItem* TdxDocumentHistory::CommitAsSingleItem(std::unique_ptr<TdxCompositeHistoryItem> ATransaction) {
  return CommitAsSingleItemCore(ATransaction->Extract(0));
}

std::unique_ptr<TdxCompositeHistoryItem> TdxDocumentHistory::CreateCompositeHistoryItem() {
  return std::make_unique<TdxCompositeHistoryItem>(FDocumentModel->GetMainPart());
}

void TdxDocumentHistory::RunUndoRedo(void (TdxDocumentHistory::*ACore)()) {
  // Items that the undo or redo itself adds must not reach the list, where they would cut off the
  // redo items.
  DisableHistory();
  TryFinally(
      [&] {
        InUpdate(*FDocumentModel, [&] {
          BeginTrackModifiedChanged();
          TryFinally([&] { (this->*ACore)(); }, [&] { EndTrackModifiedChanged(); });
        });
      },
      [&] { EnableHistory(); });
}

void TdxDocumentHistory::Undo() {
  if (GetCanUndo()) RunUndoRedo(&TdxDocumentHistory::UndoCore);
}

void TdxDocumentHistory::Redo() {
  if (GetCanRedo()) RunUndoRedo(&TdxDocumentHistory::RedoCore);
}

void TdxDocumentHistory::UndoCore() {
  BeginUndoCurrent();
  GetCurrent()->Undo();
  // The cursor moves after the item is undone, because GetCurrent reads at the cursor. Redo moves
  // it first: with the cursor at 2, undo reverts item 2 and leaves 1, and redo goes back to 2 and
  // reapplies item 2.
  --FCurrentIndex;
  EndUndoCurrent();
  OnEndUndoCore();
  RaiseOperationCompleted();
}

void TdxDocumentHistory::RedoCore() {
  ++FCurrentIndex;
  GetCurrent()->Redo();
  RaiseOperationCompleted();
}

TdxHistoryItem* TdxDocumentHistory::GetCurrent() const {
  if (FCurrentIndex < 0 || FCurrentIndex >= GetCount()) return nullptr;
  return FItems[FCurrentIndex].get();
}

TdxHistoryItem* TdxDocumentHistory::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return FItems[AIndex].get();
}

void TdxDocumentHistory::EnableHistory() {
  if (FDisableCount > 0) --FDisableCount;
  // With nested disabling, the held item is kept until the last level is lifted.
  if (!GetIsHistoryDisabled()) FLastDisabledHistoryItem.reset();
}

bool TdxDocumentHistory::AnyChangeModified(int32_t AFrom, int32_t ATo) const {
  for (int32_t i = std::max(AFrom, 0); i <= ATo && i < GetCount(); ++i)
    if (FItems[i]->GetChangeModified()) return true;
  return false;
}

bool TdxDocumentHistory::IsModified(int32_t AUnmodifiedIndex) const {
  if (AUnmodifiedIndex == FCurrentIndex) return false;
  if (AUnmodifiedIndex < -1) return true;
  // With the mark at 1 and the cursor at 3, items 2 and 3 were applied since; with the two
  // swapped, the same items were undone. Either way the document counts as modified only if one of
  // them changes that state.
  if (AUnmodifiedIndex < FCurrentIndex) return AnyChangeModified(AUnmodifiedIndex + 1, FCurrentIndex);
  return AnyChangeModified(FCurrentIndex + 1, AUnmodifiedIndex);
}

void TdxDocumentHistory::SetModified(bool AValue) {
  if (AValue == GetModified()) return;
  FUnmodifiedIndex = AValue ? -2 : FCurrentIndex;
  RaiseModifiedChanged();
}

void TdxDocumentHistory::EndTrackModifiedChanged() {
  if (GetModified() != FPreviousModifiedValue) RaiseModifiedChanged();
}

void TdxDocumentHistory::RaiseModifiedChanged() { FOnModifiedChanged.Invoke(this, TdxEventArgs()); }

void TdxDocumentHistory::RaiseOperationCompleted() { FOnOperationCompleted.Invoke(this, TdxEventArgs()); }

int32_t TdxDocumentHistory::GetNotificationId() {
  if (!FIdGenerator) FIdGenerator = CreateIdGenerator();
  return FIdGenerator->GenerateId();
}

void TdxDocumentHistory::ClearCore(bool ACutOffHistory) {
  DisposeContent(ACutOffHistory);
  FItems.clear();
  BeginTrackModifiedChanged();
  TryFinally(
      [this] {
        FUnmodifiedIndex = -1;
        FCurrentIndex = -1;
      },
      [this] { EndTrackModifiedChanged(); });
}

void TdxDocumentHistory::DisposeContent(bool ACutOffHistory) {
  // A transaction still open by its level keeps collecting, now from empty.
  if (FTransaction) FTransaction->Clear();
  // A cut-off keeps the items up to the cursor; otherwise the whole list goes.
  if (ACutOffHistory)
    CutOffHistory();
  else
    FItems.clear();
}

// TdxEmptyHistory

TdxHistoryItem* TdxEmptyHistory::Add(std::unique_ptr<TdxHistoryItem> AItem) {
  ++FTransactionItemCount;
  // Goes straight to the list even inside a transaction, so the composite stays empty and the
  // counter alone tells whether the transaction has changes.
  FItems.push_back(std::move(AItem));
  return FItems.back().get();
}

TdxCompositeHistoryItem* TdxEmptyHistory::BeginTransaction() {
  if (TransactionLevel() == 0) FTransactionItemCount = 0;
  return TdxDocumentHistory::BeginTransaction();
}

bool TdxEmptyHistory::HasChangesInCurrentTransaction() const {
  if (TransactionLevel() > 0) return FTransactionItemCount > 0;
  return TdxDocumentHistory::HasChangesInCurrentTransaction();
}

// TdxDisabledHistory

TdxHistoryItem* TdxDisabledHistory::Add(std::unique_ptr<TdxHistoryItem> AItem) {
  TdxHistoryItem* result = AItem.get();
  AppendItem(std::move(AItem));
  if (TransactionLevel() > 0) ++FTransactionCount;
  return result;
}

TdxCompositeHistoryItem* TdxDisabledHistory::BeginTransaction() {
  if (TransactionLevel() == 0) FTransactionCount = 0;
  return TdxEmptyHistory::BeginTransaction();
}

TdxHistoryItem* TdxDisabledHistory::EndTransaction() {
  if (TransactionLevel() == 1) FTransactionCount = 0;
  return TdxDocumentHistory::EndTransaction();
}

// TdxHistoryTransaction

TdxHistoryTransaction::TdxHistoryTransaction(TdxDocumentHistory* AHistory)
    : FHistory(AHistory), FUncaughtExceptions(std::uncaught_exceptions()) {
  FHistory->BeginTransaction();
  // The handler captures this object, so the destructor has to remove it while the history still
  // lives.
  FDestroyingToken = FHistory->OnDestroying().Add([this](void*, const TdxEventArgs&) { FHistory = nullptr; });
}

TdxHistoryTransaction::~TdxHistoryTransaction() noexcept(false) {
  if (!FHistory) return;
  FHistory->OnDestroying().Remove(FDestroyingToken);
  // A higher count than at construction means the scope is being left by an exception. A second
  // one escaping the destructor would then end the program, so it is swallowed; on a normal exit
  // it reaches the caller.
  if (std::uncaught_exceptions() <= FUncaughtExceptions) {
    EndTransaction();
    return;
  }
  try {
    EndTransaction();
  } catch (...) {
  }
}

void TdxHistoryTransaction::EndTransaction() {
  // Only the end of the outermost level commits, so only there is the completion event held back;
  // the earlier setting is put back afterwards.
  if (FHistory->TransactionLevel() != 1 || !FSuppressRaiseOperationComplete) {
    FHistory->EndTransaction();
    return;
  }
  const bool suppressed = FHistory->SuppressRaiseOperationComplete();
  FHistory->SetSuppressRaiseOperationComplete(true);
  TryFinally([this] { FHistory->EndTransaction(); },
             [this, suppressed] { FHistory->SetSuppressRaiseOperationComplete(suppressed); });
}
