#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// The merged paragraph keeps the first paragraph's list, or takes the second's when
// the second's style wins. Unless both are in lists and the first wins, the second
// leaves its list before it goes: the merge itself does not tell the list that one
// paragraph fewer refers to it.
void TdxDeleteParagraphOperation::ProcessNumberingRun(int32_t AParagraphIndex, bool AUseFirstParagraphStyle) {
  // Only the full story has lists.
  auto* pieceTable = dynamic_cast<TdxPieceTable*>(FPieceTable);
  if (!pieceTable || IsLastParagraph(AParagraphIndex)) return;
  TdxSimpleParagraph& paragraph = Paragraph(AParagraphIndex);
  TdxSimpleParagraph& next = Paragraph(AParagraphIndex + 1);
  const bool inList = paragraph.IsInList();
  if (inList && next.IsInList() && AUseFirstParagraphStyle) return;
  if (inList && !AUseFirstParagraphStyle) pieceTable->RemoveNumberingFromParagraph(paragraph);
  if (!next.IsInList()) return;
  if (!AUseFirstParagraphStyle)
    pieceTable->AddNumberingListToParagraph(paragraph, next.GetNumberingListIndex(), next.GetListLevelIndex());
  pieceTable->RemoveNumberingFromParagraph(next);
}
