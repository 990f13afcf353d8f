#include "model/zaDiveDizu.DocumentModel.History.Direct.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <typeinfo>

// Set-content mode keeps the model in one update until the normal history is back, so
// no end of update asks the empty history for the changes of its transaction.
bool MakesChangesDirectly(const TdxSimplePieceTable& APieceTable) {
  const TdxDocumentHistory* history = APieceTable.DocumentModel()->History();
  return APieceTable.IsSetContentMode() && history && typeid(*history) == typeid(TdxEmptyHistory);
}

TdxHistoryItem* ExecuteAndKeepForUndo(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxHistoryItem> AItem) {
  if (!MakesChangesDirectly(APieceTable)) return APieceTable.DocumentModel()->AddAndExecuteHistoryItem(std::move(AItem));
  AItem->Execute();
  return nullptr;
}
