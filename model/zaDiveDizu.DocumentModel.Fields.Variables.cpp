// The document's variables.

#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// Keeps the document's named variables, with a calculation event that takes precedence over the
// stored value when a variable is evaluated. Reading an unknown name gives an empty variant, while
// assigning to one throws.
TdxVariant TdxDocumentVariableCollection::GetItem(const std::u16string& AName) const {
  const auto found = FVariables.find(AName);
  return found == FVariables.end() ? TdxVariant() : found->second;
}

void TdxDocumentVariableCollection::SetItem(const std::u16string& AName, TdxVariant AValue) {
  const auto found = FVariables.find(AName);
  // Assignment overwrites an existing entry and never creates one, so a misspelt name can't add a
  // variable.
  if (found == FVariables.end())
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionVariableDeletedOrMissed));
  found->second = std::move(AValue);
}

std::vector<std::u16string> TdxDocumentVariableCollection::GetVariableNames() const {
  std::vector<std::u16string> result;
  result.reserve(FVariables.size());
  for (const auto& [name, value] : FVariables) result.push_back(name);
  return result;
}

TdxVariant TdxDocumentVariableCollection::GetVariableValue(const std::u16string& AName,
                                                           const std::vector<IdxArgument*>* AArguments) const {
  TdxCalculateDocumentVariableEventArgs arguments(AName, AArguments);
  // A handled event ends the lookup here, even for a name that is not stored.
  if (FDocumentModel->RaiseCalculateDocumentVariable(arguments)) return arguments.Result();
  return GetItem(AName);
}
