#include "model/zaDiveDizu.DocumentModel.History.LastParagraph.h"

// TdxRemoveLastParagraphHistoryItem

void TdxRemoveLastParagraphHistoryItem::RedoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  const int32_t paragraphIndex = FOriginalParagraphCount - 1;
  const int32_t runIndex = pieceTable->GetRuns()->GetCount() - 1;
  TdxSimpleParagraph* paragraph = pieceTable->GetParagraphs()->GetItem(paragraphIndex);
  const int32_t firstRunIndex = paragraph->GetFirstRunIndex();
  const int32_t logPosition = paragraph->GetLogPosition();
  pieceTable->GetRuns()->GetItem(runIndex)->BeforeRunRemoved();
  FRun = pieceTable->Runs()->Extract(runIndex);
  Listener().OnRunRemoved(pieceTable, paragraphIndex, runIndex, FRun->GetLength(), NotificationId(FNotificationId));
  FParagraph.reset(static_cast<TdxSimpleParagraph*>(pieceTable->GetParagraphs()->RemoveAt(paragraphIndex).release()));
  FParagraph->AfterRemove(firstRunIndex, firstRunIndex - 1, logPosition);
}

void TdxRemoveLastParagraphHistoryItem::UndoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  const int32_t paragraphIndex = FOriginalParagraphCount - 1;
  TdxSimpleParagraph* paragraph = FParagraph.get();
  pieceTable->GetParagraphs()->Insert(paragraphIndex, std::move(FParagraph));
  paragraph->AfterUndoRemove();
  auto* run = static_cast<TdxTextRunBase*>(FRun.get());
  const int32_t length = run->GetLength();
  pieceTable->Runs()->Add(std::move(FRun));
  Listener().OnRunInserted(pieceTable, paragraphIndex, pieceTable->GetRuns()->GetCount() - 1, length, FNotificationId);
  run->AfterRunInserted();
}

// TdxFixLastParagraphOfLastSectionHistoryItem

void TdxFixLastParagraphOfLastSectionHistoryItem::RedoCore() {
  TdxCustomSectionCollection& sections = *Model().Sections();
  TdxCustomSection& last = *sections.Last();
  if (FOriginalParagraphCount == last.FirstParagraphIndex() + 1) {
    last.UnsubscribeHeadersFootersEvents();
    FSection = sections.Extract(sections.GetCount() - 1);
  } else {
    last.SetLastParagraphIndex(last.LastParagraphIndex() - 1);
  }
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  const int32_t runIndex = pieceTable.GetRuns()->GetCount() - 1;
  auto* sectionRun = dynamic_cast<TdxSectionRun*>(pieceTable.GetRuns()->GetItem(runIndex));
  if (sectionRun) FLastRun = Model().UnsafeEditor().ReplaceSectionRunWithParagraphRun(pieceTable, *sectionRun, runIndex);
}

void TdxFixLastParagraphOfLastSectionHistoryItem::UndoCore() {
  TdxCustomSectionCollection& sections = *Model().Sections();
  if (FSection) {
    TdxCustomSection& section = *sections.Add(std::move(FSection));
    section.SubscribeHeadersFootersEvents();
  } else {
    TdxCustomSection& last = *sections.Last();
    last.SetLastParagraphIndex(last.LastParagraphIndex() + 1);
  }
  if (!FLastRun) return;
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  Model().UnsafeEditor().ReplaceParagraphRunWithSectionRun(pieceTable, std::move(FLastRun),
                                                           pieceTable.GetRuns()->GetCount() - 1);
}
