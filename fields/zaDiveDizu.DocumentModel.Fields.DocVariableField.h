#pragma once

// DOCVARIABLE: a document variable, as the document stores it or as a handler of the
// document's calculate-document-variable event supplies it. A value that is a whole
// document puts that document's content into the result.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <memory>
#include <vector>

class TdxDocumentModel;

// What a variable's value holds when it is a whole document.
class IdxDocumentVariableDocument : public IdxUnknown {
public:
  virtual TdxDocumentModel* GetDocumentModel() const = 0;
};

class TdxDocVariableField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxDocVariableField>(); }
  TdxString GetFieldTypeName() const override { return u"DOCVARIABLE"; }
  TdxFieldMailMergeTypes MailMergeType() const override {
    return {TdxFieldMailMergeType::NonMailMerge, TdxFieldMailMergeType::MailMerge};
  }
  // Load only until a calculation finds the variable empty: the stored result then stays.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  const TdxString& VariableName() const { return FVariableName; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  static TdxCalculatedFieldValuePtr CreateDocumentValue(const TdxDocumentModel& AOwner, TdxDocumentModel& ASource);

  TdxString FVariableName;
  std::vector<std::unique_ptr<IdxArgument>> FArguments;
  bool FIsUpdateFieldOperationTypeLoad = true;
};
