#pragma once

// What one outermost update of a simple document collects: the selection length it
// started with and, per story, the runs queued for the charset split, which follow
// the story's structure changes until the update ends.

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cstdint>
#include <map>
#include <memory>

class TdxSimpleDocumentModelDeferredChanges : public TdxCustomDocumentModelDeferredChanges,
                                              public TdxEmptyStructureChangedListener {
public:
  using TRunIndicesForSplit = std::map<TdxSimplePieceTable*, std::unique_ptr<TdxSortedRunIndexCollection>>;

  // The model implements IdxSelectionLengthSource.
  explicit TdxSimpleDocumentModelDeferredChanges(TdxCustomDocumentModel* ADocumentModel);

  // Made on the first request for a story and kept until the update ends.
  TdxSortedRunIndexCollection& GetRunIndicesForSplit(TdxSimplePieceTable* APieceTable);
  const TRunIndicesForSplit& RunIndicesForSplit() const { return FRunIndicesForSplit; }
  // A story that goes away takes its queue with it.
  void RemoveRunIndicesForSplit(TdxSimplePieceTable* APieceTable) { FRunIndicesForSplit.erase(APieceTable); }
  virtual void ResetSelectionChanged() { FOriginalSelectionLength = SelectionLength(); }
  bool GetSelectionLengthChanged() const { return SelectionLength() != FOriginalSelectionLength; }
  int32_t OriginalSelectionLength() const { return FOriginalSelectionLength; }

  // Run insertions, removals, splits and joins move the story's queued run indexes.
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;

private:
  int32_t SelectionLength() const;
  // The queue of APieceTable, null when none was made: a queue made later has
  // nothing to move.
  TdxSortedRunIndexCollection* QueueOf(TdxCustomPieceTable* APieceTable) const;

  int32_t FOriginalSelectionLength = 0;
  TRunIndicesForSplit FRunIndicesForSplit;
};
