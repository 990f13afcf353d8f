#pragma once

// IF: compares two expressions, as numbers when both are numbers and as texts
// otherwise, and copies the chosen result argument with its formatting and nested
// results into the field's result.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <memory>

class TdxIfField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxIfField>(); }
  TdxString GetFieldTypeName() const override { return u"IF"; }
  TdxFieldMailMergeTypes MailMergeType() const override {
    return {TdxFieldMailMergeType::NonMailMerge, TdxFieldMailMergeType::MailMerge};
  }
  // Without MERGEFORMAT or CHARFORMAT the copied argument keeps its own formatting.
  TdxFieldResultOptions GetCharacterFormatFlag() const override;
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;
  // The condition: numbers compare in double precision, so large integers stay apart.
  virtual bool Compare() const;

  TdxDocumentLogInterval TrueResult() const { return FTrueResult; }
  TdxDocumentLogInterval FalseResult() const { return FFalseResult; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  bool CompareTexts() const;
  // AValue (a difference or a comparison's sign) against 0; an unknown operator is false.
  bool ApplyOperator(double AValue) const;

  TdxString FExpression1;
  TdxString FCmpOperator;
  TdxString FExpression2;
  TdxDocumentLogInterval FTrueResult = TdxDocumentLogInterval::Null();
  TdxDocumentLogInterval FFalseResult = TdxDocumentLogInterval::Null();
};
