#pragma once

#include "model/zaDiveDizu.DocumentModel.Fields.Calculation.h"
#include "platform/Platform.Variant.h"

// The document model's source of merge values.
class IdxFieldDataService {
public:
  virtual ~IdxFieldDataService() = default;
  // Data is bound: values can be asked for.
  virtual bool GetBoundMode() const = 0;
  // Empty for a missing value. AMappedField asks for the column mapped to the name.
  virtual TdxVariant GetFieldValue(const TdxString& AFieldName, bool AMappedField, TdxMailMergeDataMode AMode,
                                   TdxField& AField, TdxSimplePieceTable& APieceTable) = 0;
};
