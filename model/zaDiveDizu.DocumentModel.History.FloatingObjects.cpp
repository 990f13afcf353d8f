#include "model/zaDiveDizu.DocumentModel.History.FloatingObjects.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// ---- inserted ----

std::unique_ptr<TdxTextRunBase> TdxFloatingObjectAnchorRunInsertedHistoryItem::CreateRun(TdxSimpleParagraph* AParagraph) {
  return std::make_unique<TdxFloatingObjectAnchorRun>(AParagraph, FStartIndex);
}

// The anchor looks like the text around it, as a text run would.
void TdxFloatingObjectAnchorRunInsertedHistoryItem::AfterInsertRun(TdxTextRunBase& ARun) {
  ApplyFormattingToNewRun(ARun);
  TdxLastInsertedFloatingObjectAnchorRunInfo& info =
      static_cast<TdxPieceTable*>(GetPieceTable())->GetLastInsertedFloatingObjectAnchorRunInfo();
  info.SetRun(&ARun);
  info.SetHistoryItem(this);
  info.SetRunIndex(FRunIndex);
}

// ---- moved ----

void TdxFloatingObjectAnchorRunMovedHistoryItem::MoveRun(int32_t AFromParagraph, int32_t AFromRun,
                                                         int32_t AToParagraph, int32_t AToRun, int32_t ARemovedId,
                                                         int32_t AInsertedId) {
  TdxSimplePieceTable& story = *GetPieceTable();
  std::unique_ptr<TdxRunBase> run = story.GetRuns()->Extract(AFromRun);
  ResetMerging();
  Listener().OnRunRemoved(&story, AFromParagraph, AFromRun, 1, ARemovedId);
  run->SetParagraph(story.GetParagraphs()->GetItem(AToParagraph));
  story.GetRuns()->Insert(AToRun, std::move(run));
  ResetMerging();
  Listener().OnRunInserted(&story, AToParagraph, AToRun, 1, AInsertedId);
}

void TdxFloatingObjectAnchorRunMovedHistoryItem::RedoCore() {
  const int32_t removedId = NotificationId(FNotificationId1);
  const int32_t insertedId = NotificationId(FNotificationId2);
  MoveRun(FParagraphIndex, FRunIndex, FNewParagraphIndex, TargetRunIndex(), removedId, insertedId);
}

void TdxFloatingObjectAnchorRunMovedHistoryItem::UndoCore() {
  MoveRun(FNewParagraphIndex, TargetRunIndex(), FParagraphIndex, FRunIndex, FNotificationId2, FNotificationId1);
}
