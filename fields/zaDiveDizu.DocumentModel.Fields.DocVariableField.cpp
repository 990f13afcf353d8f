/*
 * Resolves a DOCVARIABLE field by looking its name up among the model's variables and passing the
 * remaining arguments along. Initialize takes the name and arguments from the parsed instructions,
 * so it has to run before a calculation. A plain value goes back unformatted for the base class to
 * finish, while a value that wraps a document is copied into a new result model.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.DocVariableField.h"

#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxUpdateFieldOperationTypes TdxDocVariableField::GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const {
  using enum TdxUpdateFieldOperationType;
  if (FIsUpdateFieldOperationTypeLoad) return {Load, Copy, Normal, CreateModelForExport};
  return {Copy, Normal, CreateModelForExport};
}

void TdxDocVariableField::Initialize(TdxSimplePieceTable& APieceTable,
                                     std::unique_ptr<TdxInstructionCollection> AInstructions) {
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  const TdxInstructionCollection& arguments = Switches();
  FVariableName = arguments.GetArgumentAsString(0);
  // Argument 0 is the name, so the variable's own arguments start at 1: the arguments Total, a and
  // b leave a and b here.
  for (int32_t i = 1; i < arguments.ArgumentCount(); ++i)
    FArguments.push_back(std::make_unique<TdxArgument>(arguments.GetArgument(i)));
}

TdxCalculatedFieldValuePtr TdxDocVariableField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                       TdxMailMergeDataMode, TdxField&) {
  auto& model = dynamic_cast<TdxDocumentModel&>(*ASourcePieceTable.DocumentModel());
  std::vector<IdxArgument*> arguments;
  for (const auto& argument : FArguments) arguments.push_back(argument.get());
  const TdxVariant value = model.Variables().GetVariableValue(FVariableName, &arguments);
  // A value that is no document, or a document without a model, falls through to the plain return
  // below.
  if (value.Kind() == TdxVariant::TKind::Interface)
    if (const auto document = std::dynamic_pointer_cast<IdxDocumentVariableDocument>(value.AsInterface()))
      if (TdxDocumentModel* source = document->GetDocumentModel()) return CreateDocumentValue(model, *source);
  // The calculator asks for the allowed types again after the calculation, so this already narrows
  // the current result. Nothing sets the flag back.
  if (value.IsEmpty()) FIsUpdateFieldOperationTypeLoad = false;
  return std::make_shared<TdxCalculatedFieldValue>(value);
}

TdxCalculatedFieldValuePtr TdxDocVariableField::CreateDocumentValue(const TdxDocumentModel& AOwner,
                                                                    TdxDocumentModel& ASource) {
  std::unique_ptr<TdxDocumentModel> result = AOwner.GetFieldResultModel();
  TdxPieceTableInsertContentConvertedToDocumentModelCommand command(result->GetPieceTable(), &ASource, 0, false);
  command.FCopyBetweenInternalModels = true;
  command.Execute();
  return std::make_shared<TdxCalculatedFieldValue>(
      std::move(result), TdxFieldResultOptions{TdxFieldResultOption::DoNotApplyFieldCodeFormatting,
                                               TdxFieldResultOption::SuppressMergeUseFirstParagraphStyle});
}
