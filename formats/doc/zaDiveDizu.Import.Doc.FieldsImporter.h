#pragma once

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/core/zaDiveDizu.Import.h"

#include <memory>
#include <stack>

class TdxDocPropertyContainer;
class TdxInputPosition;
class TdxPieceTable;

// Turns the field marks of one story into fields: each begin opens a field on the
// story's stack, the matching end closes it and makes the enclosing open field its parent.
class TdxDocFieldsImporter {
public:
  using TFieldInfoStack = std::stack<std::unique_ptr<TdxImportFieldInfo>>;

  TdxDocFieldsImporter(TdxPieceTable& APieceTable, TFieldInfoStack& AFieldInfoStack);

  void ProcessFieldBegin(TdxInputPosition& APosition);
  // A second separator in one field is ignored: two code ends would make the field unreadable.
  void ProcessFieldSeparator(TdxInputPosition& APosition);
  // The container's field-properties byte carries the lock flag. An end without an open field does nothing.
  void ProcessFieldEnd(TdxInputPosition& APosition, const TdxDocPropertyContainer* APropertyContainer);

private:
  TdxPieceTable& FPieceTable;
  TdxImportFieldHelper FImportFieldHelper;
  TFieldInfoStack& FFieldInfoStack;
};
