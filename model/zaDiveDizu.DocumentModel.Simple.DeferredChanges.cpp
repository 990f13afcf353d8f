#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"

TdxSimpleDocumentModelDeferredChanges::TdxSimpleDocumentModelDeferredChanges(TdxCustomDocumentModel* ADocumentModel)
    : TdxCustomDocumentModelDeferredChanges(ADocumentModel) {}

int32_t TdxSimpleDocumentModelDeferredChanges::SelectionLength() const {
  return dynamic_cast<const IdxSelectionLengthSource&>(*DocumentModel()).GetSelectionLength();
}

TdxSortedRunIndexCollection& TdxSimpleDocumentModelDeferredChanges::GetRunIndicesForSplit(
    TdxSimplePieceTable* APieceTable) {
  std::unique_ptr<TdxSortedRunIndexCollection>& result = FRunIndicesForSplit[APieceTable];
  if (!result) result = std::make_unique<TdxSortedRunIndexCollection>(APieceTable);
  return *result;
}
