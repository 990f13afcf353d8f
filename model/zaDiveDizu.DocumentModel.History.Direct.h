#pragma once

// While a reader fills a new document nothing it does can be undone: the empty history
// would only keep the undo items until the end. Its changes are made directly instead.

#include <cstdint>
#include <memory>

class TdxCustomDocumentModel;
class TdxHistoryItem;
class TdxSimplePieceTable;
class TdxTextRunBase;

// Set-content mode on the empty history.
bool MakesChangesDirectly(const TdxCustomDocumentModel& ADocumentModel);
bool MakesChangesDirectly(const TdxSimplePieceTable& APieceTable);
// Executes AItem, which the history keeps unless changes are made directly; answers
// the kept item, else null.
TdxHistoryItem* ExecuteAndKeepForUndo(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxHistoryItem> AItem);

// Text merging into ARun (at ARunIndex), as its undo item makes the change and as a
// story filled without undo makes it without the item: the run grows by ATextLength
// and stays the one to merge into, recorded with AInsertedItem, while its text ends
// the text buffer.
void AppendToRun(TdxSimplePieceTable& APieceTable, TdxTextRunBase& ARun, int32_t AParagraphIndex, int32_t ARunIndex,
                 int32_t ALogPosition, int32_t ATextLength, TdxHistoryItem* AInsertedItem);
