#include "formats/core/zaDiveDizu.Import.FloatingObject.h"

#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxFloatingObjectImportInfo::TdxFloatingObjectImportInfo(TdxPieceTable* APieceTable)
    : FPieceTable(APieceTable),
      FFloatingObjectProperties(std::make_unique<TdxFloatingObjectProperties>(
          static_cast<IdxFloatingObjectPropertiesContainer&>(*this))),
      FShape(std::make_unique<TdxShape>(static_cast<IdxShapeContainer&>(*this))),
      FTextBoxProperties(std::make_unique<TdxTextBoxProperties>(static_cast<IdxTextBoxPropertiesContainer&>(*this))) {
  FFloatingObjectProperties->BeginUpdate();
  FShape->BeginUpdate();
  FTextBoxProperties->BeginUpdate();
}

TdxFloatingObjectImportInfo::~TdxFloatingObjectImportInfo() = default;

TdxCustomPieceTable* TdxFloatingObjectImportInfo::GetPieceTable() const { return FPieceTable; }

std::unique_ptr<TdxIndexChangedHistoryItemCore>
TdxFloatingObjectImportInfo::CreateFloatingObjectPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *FFloatingObjectProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFloatingObjectImportInfo::CreateShapeChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *FShape);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFloatingObjectImportInfo::CreateTextBoxChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *FTextBoxProperties);
}

bool TdxFloatingObjectImportInfo::GetIsFloatingObject() const {
  return FIsFloatingObject && FPieceTable->GetDocumentModel()->GetDocumentCapabilities()->FloatingObjectsAllowed();
}

bool TdxFloatingObjectImportInfo::InsertFloatingObject(TdxInputPosition& APos) {
  const bool result = InsertFloatingObjectCore(APos);
  FTextBoxProperties->CancelUpdate();
  FShape->CancelUpdate();
  FFloatingObjectProperties->CancelUpdate();
  return result;
}

bool TdxFloatingObjectImportInfo::InsertFloatingObjectCore(TdxInputPosition& APos) {
  if (!GetIsFloatingObject()) return false;
  const bool isTextBox = FShapeType == TextBoxShapeType;
  if (isTextBox ? !FTextBoxContent : !FImage) return false;
  TdxFloatingObjectAnchorRun& run = *FPieceTable->InsertFloatingObjectAnchorCore(APos);
  if (isTextBox) {
    auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, *FTextBoxContent);
    content->TextBoxProperties().CopyFrom(FTextBoxProperties->GetInfo());
    run.SetContent(std::move(content));
  } else {
    run.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(run, *FImage));
  }
  run.GetFloatingObjectProperties().CopyFrom(FFloatingObjectProperties->GetInfo());
  run.GetShape().CopyFrom(FShape->GetInfo());
  run.SetName(FName);
  return true;
}
