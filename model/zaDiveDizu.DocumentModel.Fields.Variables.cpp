// The document's variables.

#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxVariant TdxDocumentVariableCollection::GetItem(const std::u16string& AName) const {
  const auto found = FVariables.find(AName);
  return found == FVariables.end() ? TdxVariant() : found->second;
}

TdxVariant TdxDocumentVariableCollection::GetVariableValue(const std::u16string& AName,
                                                           const std::vector<IdxArgument*>* AArguments) const {
  TdxCalculateDocumentVariableEventArgs arguments(AName, AArguments);
  if (FDocumentModel->RaiseCalculateDocumentVariable(arguments)) return arguments.Result();
  return GetItem(AName);
}
