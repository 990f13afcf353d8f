#include "model/zaDiveDizu.DocumentModel.History.Direct.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <typeinfo>

// Set-content mode keeps the model in one update until the normal history is back, so
// no end of update asks the empty history for the changes of its transaction.
bool MakesChangesDirectly(const TdxCustomDocumentModel& ADocumentModel) {
  const TdxCustomDocumentModelDeferredChanges* changes = ADocumentModel.DeferredChanges();
  const TdxDocumentHistory* history = ADocumentModel.History();
  return changes && changes->IsSetContentMode() && history && typeid(*history) == typeid(TdxEmptyHistory);
}

bool MakesChangesDirectly(const TdxSimplePieceTable& APieceTable) {
  return MakesChangesDirectly(*APieceTable.DocumentModel());
}

TdxHistoryItem* ExecuteAndKeepForUndo(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxHistoryItem> AItem) {
  if (!MakesChangesDirectly(APieceTable)) return APieceTable.DocumentModel()->AddAndExecuteHistoryItem(std::move(AItem));
  AItem->Execute();
  return nullptr;
}

void AppendToRun(TdxSimplePieceTable& APieceTable, TdxTextRunBase& ARun, int32_t AParagraphIndex, int32_t ARunIndex,
                 int32_t ALogPosition, int32_t ATextLength, TdxHistoryItem* AInsertedItem) {
  ARun.SetLength(ARun.GetLength() + ATextLength);
  if (ARun.StartIndex() + ARun.GetLength() == APieceTable.TextBuffer().Length()) {
    TdxLastInsertedRunInfo& info = APieceTable.GetLastInsertedRunInfo();
    info.SetRunIndex(ARunIndex);
    info.SetRun(&ARun);
    info.SetHistoryItem(AInsertedItem);
    info.SetLogPosition(ALogPosition + ATextLength);
  } else {
    APieceTable.DocumentModel()->ResetMerging();
  }
  static_cast<IdxDocumentModelStructureChangedListener&>(APieceTable)
      .OnRunMerged(&APieceTable, AParagraphIndex, ARunIndex, ATextLength);
}
