/*
 * Builds fields from begin, separator and end marks, which must arrive in document order. The
 * stack belongs to the caller and holds the open fields, innermost on top, so nested fields close
 * in reverse order.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.FieldsImporter.h"

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

// fLocked of the field-end entry.
constexpr uint8_t LockedFlag = 0x10;

}  // namespace

TdxDocFieldsImporter::TdxDocFieldsImporter(TdxPieceTable& APieceTable, TFieldInfoStack& AFieldInfoStack)
    : FPieceTable(APieceTable), FImportFieldHelper(&APieceTable), FFieldInfoStack(AFieldInfoStack) {}

void TdxDocFieldsImporter::ProcessFieldBegin(TdxInputPosition& APosition) {
  auto info = std::make_unique<TdxImportFieldInfo>(&FPieceTable);
  FImportFieldHelper.ProcessFieldBegin(*info, APosition);
  FFieldInfoStack.push(std::move(info));
}

void TdxDocFieldsImporter::ProcessFieldSeparator(TdxInputPosition& APosition) {
  if (FFieldInfoStack.empty()) return;
  TdxImportFieldInfo& info = *FFieldInfoStack.top();
  // A code end past the code start shows that a separator was already handled.
  if (info.CodeEndIndex() > info.CodeStartIndex()) return;
  FImportFieldHelper.ProcessFieldSeparator(info, APosition);
}

void TdxDocFieldsImporter::ProcessFieldEnd(TdxInputPosition& APosition,
                                           const TdxDocPropertyContainer* APropertyContainer) {
  if (FFieldInfoStack.empty()) return;
  // Moved out before the pop, which destroys only the emptied pointer; the info stays alive until
  // the method returns.
  const std::unique_ptr<TdxImportFieldInfo> info = std::move(FFieldInfoStack.top());
  FFieldInfoStack.pop();
  info->SetLocked(APropertyContainer && (APropertyContainer->FFieldProperties & LockedFlag) != 0);
  TdxField* field = FImportFieldHelper.ProcessFieldEnd(*info, APosition);
  // After the pop the top is the enclosing field, if one is still open.
  if (!FFieldInfoStack.empty()) field->SetParent(FFieldInfoStack.top()->Field());
}
