#pragma once

// What one outermost update of a simple document collects: the selection length it
// started with and, per story, the runs queued for the charset split.

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cstdint>
#include <map>
#include <memory>

// The length of the model's selection; the simple document model answers it.
class IdxSelectionLengthSource {
public:
  virtual ~IdxSelectionLengthSource() = default;
  virtual int32_t GetSelectionLength() const = 0;
};

class TdxSimpleDocumentModelDeferredChanges : public TdxCustomDocumentModelDeferredChanges {
public:
  using TRunIndicesForSplit = std::map<TdxSimplePieceTable*, std::unique_ptr<TdxSortedRunIndexCollection>>;

  // The model implements IdxSelectionLengthSource.
  explicit TdxSimpleDocumentModelDeferredChanges(TdxCustomDocumentModel* ADocumentModel);

  // Made on the first request for a story and kept until the update ends.
  TdxSortedRunIndexCollection& GetRunIndicesForSplit(TdxSimplePieceTable* APieceTable);
  const TRunIndicesForSplit& RunIndicesForSplit() const { return FRunIndicesForSplit; }
  void ResetSelectionChanged() { FOriginalSelectionLength = SelectionLength(); }
  bool GetSelectionLengthChanged() const { return SelectionLength() != FOriginalSelectionLength; }
  int32_t OriginalSelectionLength() const { return FOriginalSelectionLength; }

private:
  int32_t SelectionLength() const;

  int32_t FOriginalSelectionLength = 0;
  TRunIndicesForSplit FRunIndicesForSplit;
};
