#pragma once

// MERGEFIELD: the value of a column of the mail-merge data for the current record,
// with optional texts before and after a value that is not blank. Without bound
// data it shows its type name between double angle brackets.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldDataService.h"

#include <memory>

class TdxMergefieldField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxMergefieldField>(); }
  TdxString GetFieldTypeName() const override { return u"MERGEFIELD"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  TdxFieldMailMergeTypes MailMergeType() const override { return {TdxFieldMailMergeType::MailMerge}; }
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;
  // The value of a blank field: empty text, without the "\b" and "\f" texts.
  virtual TdxCalculatedFieldValuePtr GetNullValue() const;

  const TdxString& GetDataFieldName() const { return FDataFieldName; }
  bool MappedField() const { return FMappedField; }
  bool EnableConversionForVerticalFormatting() const { return FEnableConversionForVerticalFormatting; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  TdxString FDataFieldName;
  std::optional<TdxString> FTextBeforeIfFieldNotBlank;
  std::optional<TdxString> FTextAfterIfFieldNotBlank;
  bool FMappedField = false;
  bool FEnableConversionForVerticalFormatting = false;
};
