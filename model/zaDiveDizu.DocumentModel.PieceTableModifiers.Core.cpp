/*
 * Gives inserters their shared behaviour: a default merge that raises the internal error, and one
 * routine that completes a run-inserting undo item and then executes it.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Core.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Direct.h"

void TdxObjectInserter::Merge(int32_t, int32_t) { TzaDiveDizuExceptions::ThrowInternalException(); }

void TdxObjectInserter::AddInsertedItem(std::unique_ptr<TdxTextRunInsertedBaseHistoryItem> AItem,
                                        TdxSimpleParagraph& AParagraph, int32_t ARunIndex, bool AForceVisible,
                                        int32_t ALength) {
  AItem->FForceVisible = AForceVisible;
  AItem->FRunIndex = ARunIndex;
  AItem->FParagraphIndex = AParagraph.GetIndex();
  // The run's characters already end the buffer: with 120 characters there and an ALength of 5,
  // the run starts at 115.
  AItem->FStartIndex = FPieceTable->TextBuffer().Length() - ALength;
  // Text merging into the run grows its item, when one is kept.
  if (!ExecuteAndKeepForUndo(*FPieceTable, std::move(AItem))) FPieceTable->GetLastInsertedRunInfo().SetHistoryItem(nullptr);
}
