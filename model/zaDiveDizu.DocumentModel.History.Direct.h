#pragma once

// While a reader fills a new document nothing it does can be undone: the empty history
// would only keep the undo items until the end. Its changes are made directly instead.

#include <memory>

class TdxHistoryItem;
class TdxSimplePieceTable;

// Set-content mode on the empty history.
bool MakesChangesDirectly(const TdxSimplePieceTable& APieceTable);
// Executes AItem, which the history keeps unless changes are made directly; answers
// the kept item, else null.
TdxHistoryItem* ExecuteAndKeepForUndo(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxHistoryItem> AItem);
