/*
 * Keeps one queue of run indexes per story during an update and passes run changes on to the queue
 * of the story they happened in. GetRunIndicesForSplit creates a queue on demand, while the
 * notification methods look one up through QueueOf and do nothing when it is null. SelectionLength
 * reads the model's current length, which the class compares with the length it stored earlier.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"

TdxSimpleDocumentModelDeferredChanges::TdxSimpleDocumentModelDeferredChanges(TdxCustomDocumentModel* ADocumentModel)
    : TdxCustomDocumentModelDeferredChanges(ADocumentModel) {}

// The cast is to a reference, so a model that does not implement the interface raises
// std::bad_cast here instead of yielding null.
int32_t TdxSimpleDocumentModelDeferredChanges::SelectionLength() const {
  return dynamic_cast<const IdxSelectionLengthSource&>(*DocumentModel()).GetSelectionLength();
}

TdxSortedRunIndexCollection& TdxSimpleDocumentModelDeferredChanges::GetRunIndicesForSplit(
    TdxSimplePieceTable* APieceTable) {
  // For a story not seen before, operator[] adds a null entry, and the reference lets the next
  // line fill that entry in place. Later calls return the same collection.
  std::unique_ptr<TdxSortedRunIndexCollection>& result = FRunIndicesForSplit[APieceTable];
  if (!result) result = std::make_unique<TdxSortedRunIndexCollection>(APieceTable);
  return *result;
}

// Uses find and not operator[], so asking about a story without a queue leaves the map unchanged.
// The cast is unchecked: the story must be a TdxSimplePieceTable.
TdxSortedRunIndexCollection* TdxSimpleDocumentModelDeferredChanges::QueueOf(TdxCustomPieceTable* APieceTable) const {
  const auto found = FRunIndicesForSplit.find(static_cast<TdxSimplePieceTable*>(APieceTable));
  return found == FRunIndicesForSplit.end() ? nullptr : found->second.get();
}

void TdxSimpleDocumentModelDeferredChanges::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                          int32_t ANewRunIndex, int32_t ALength,
                                                          int32_t AHistoryNotificationId) {
  if (auto* queue = QueueOf(APieceTable))
    queue->OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
}

void TdxSimpleDocumentModelDeferredChanges::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                         int32_t ARunIndex, int32_t ALength,
                                                         int32_t AHistoryNotificationId) {
  if (auto* queue = QueueOf(APieceTable))
    queue->OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
}

void TdxSimpleDocumentModelDeferredChanges::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                       int32_t ARunIndex, int32_t ASplitOffset) {
  if (auto* queue = QueueOf(APieceTable)) queue->OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
}

void TdxSimpleDocumentModelDeferredChanges::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                        int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                                        int32_t ATailRunLength) {
  if (auto* queue = QueueOf(APieceTable))
    queue->OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
}
