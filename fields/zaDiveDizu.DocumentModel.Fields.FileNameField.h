#pragma once

// FILENAME: the name of the file the document was opened from or last saved to, with
// "\p" its full path. A document that has no file yet keeps the field's result.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <memory>

class TdxFileNameField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxFileNameField>(); }
  TdxString GetFieldTypeName() const override { return u"FILENAME"; }
  // Also on load: a document opened from another place shows where it is now.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;
};
