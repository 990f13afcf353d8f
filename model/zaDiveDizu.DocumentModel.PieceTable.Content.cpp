// The document model's content lifecycle: field-result models and content prepared
// for insertion into another model.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

std::unique_ptr<TdxDocumentModel> TdxDocumentModel::GetFieldResultModel() const {
  std::unique_ptr<TdxDocumentModel> result = CreateNew();
  result->SetModelForExport(ModelForExport());
  result->FieldOptions().Assign(&FieldOptions());
  result->FFieldResultModel = true;
  return result;
}

void TdxDocumentModel::PreprocessContentBeforeInsert(TdxPieceTable* ADestination, const TdxDocumentModelPosition&) {
  InheritDataServices(*ADestination->GetDocumentModel());
}
