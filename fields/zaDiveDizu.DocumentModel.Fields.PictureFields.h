#pragma once

// INCLUDEPICTURE, a picture read from a file or address into the field's result,
// and SHAPE, which removes the inline copy a shape's result may carry beside its
// floating picture.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <memory>
#include <vector>

class TdxPieceTable;

class TdxIncludePictureField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxIncludePictureField>(); }
  TdxString GetFieldTypeName() const override { return u"INCLUDEPICTURE"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  // Every kind of update when the picture's data is not stored with the document.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;
  TdxFieldMailMergeTypes MailMergeType() const override {
    return {TdxFieldMailMergeType::NonMailMerge, TdxFieldMailMergeType::MailMerge};
  }
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  const TdxString& DocumentName() const { return FDocumentName; }
  const TdxString& GraphicsFilter() const { return FGraphicsFilter; }
  bool SuppressStoreGraphicsDataWithDocument() const { return FSuppressStoreGraphicsDataWithDocument; }
  // The addresses to try in order: the name, the name with doubled backslashes
  // single, and both beside the document's file when the name is no address with a
  // scheme. Only those the external content
  // policy lets the program read remain.
  std::vector<TdxString> GetPictureAddresses(const TdxPieceTable& APieceTable) const;

protected:
  // With no address left to read, the field keeps the picture it holds.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  TdxString FDocumentName;
  TdxString FGraphicsFilter;
  bool FSuppressStoreGraphicsDataWithDocument = false;
};

class TdxShapeField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxShapeField>(); }
  TdxString GetFieldTypeName() const override { return u"SHAPE"; }
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const override {
    return {TdxUpdateFieldOperationType::Load};
  }
  // The result is never replaced; a floating picture followed by its pseudo-inline
  // copy loses the copy.
  TdxCalculatedFieldValuePtr Update(TdxSimplePieceTable& ASourcePieceTable, TdxMailMergeDataMode AMailMergeDataMode,
                                    TdxField& ADocumentField) override;

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode, TdxField&) override {
    return TdxCalculatedFieldValue::NullValue();
  }

private:
  static bool HasInlineDuplicate(TdxSimplePieceTable& APieceTable, const TdxField& AField);
};
