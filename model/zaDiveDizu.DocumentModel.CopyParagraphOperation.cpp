/*
 * Copies a run range of the source story, paragraph by paragraph, to the copy manager's target
 * position. Part of a single paragraph goes in as bare runs; a longer range is split into a head
 * cut at its start, whole paragraphs in the middle and a tail without its mark. A new paragraph is
 * made before its runs, which then go in one by one in source order. The target position is the
 * shared state: it moves on with what is inserted, so that the next part lands behind the last.
 */
#include "model/zaDiveDizu.DocumentModel.CopyParagraphOperation.h"


TdxCopyParagraphOperation::TdxCopyParagraphOperation(TdxDocumentModelCopyManager* ACopyManager)
    : TdxSelectionBasedOperation(CopySourceOf(*ACopyManager)), FCopyManager(ACopyManager) {}

const TdxCustomDocumentCapabilitiesOptions& TdxCopyParagraphOperation::TargetCapabilities() const {
  return *FCopyManager->GetTargetModel()->DocumentCapabilities();
}

bool TdxCopyParagraphOperation::ExecuteCore(const TdxRunInfo& AInfo, bool) {
  TdxHistoryTransaction transaction(FCopyManager->GetTargetModel()->History());
  return TdxSelectionBasedOperation::ExecuteCore(AInfo, false);
}

// A whole single paragraph answers false, so that it is not treated as loose runs. With runs 4 to
// 7 in the paragraph, a range of 4 to 6 or 5 to 7 answers true.
bool TdxCopyParagraphOperation::ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) {
  const int32_t paragraphIndex = AInfo.Start().ParagraphIndex();
  if (paragraphIndex != AInfo.End().ParagraphIndex()) return false;
  const TdxSimpleParagraph& paragraph = Paragraph(paragraphIndex);
  return AInfo.Start().RunIndex() != paragraph.GetFirstRunIndex() ||
         AInfo.End().RunIndex() != paragraph.GetLastRunIndex();
}

bool TdxCopyParagraphOperation::ShouldProcessRunParent(const TdxRunInfo& AInfo) {
  return dynamic_cast<const TdxParagraphRun*>(FPieceTable->GetRuns()->GetItem(AInfo.End().RunIndex())) != nullptr;
}

void TdxCopyParagraphOperation::ProcessRunParent(const TdxRunInfo& AInfo, bool) {
  ProcessParagraph(AInfo.Start().RunIndex(), AInfo.End().ParagraphIndex());
}

void TdxCopyParagraphOperation::ProcessParagraph(int32_t AFirstRunIndex, int32_t AParagraphIndex) {
  TdxSimpleParagraph& source = Paragraph(AParagraphIndex);
  TdxTextRunBase& sourceMark = *FPieceTable->GetRuns()->GetItem(source.GetLastRunIndex());
  TdxSimpleParagraph& target = *source.Copy(*FCopyManager);
  // Where the target takes no paragraphs, a space stands in for the mark: the paragraphs "a" and
  // "b" arrive as "a b ".
  if (!TargetCapabilities().ParagraphsAllowed()) {
    ProcessRuns(AFirstRunIndex, source.GetLastRunIndex() - 1);
    InsertSpaceInsteadParagraph();
    return;
  }
  // The new mark stands at the target position; the runs go in before it.
  TdxTextRunBase& targetMark = *Target().GetRuns()->GetItem(FCopyManager->TargetPosition().RunIndex());
  sourceMark.CopyFormattingTo(targetMark, *FCopyManager);
  ProcessRuns(AFirstRunIndex, source.GetLastRunIndex() - 1);
  FCopyManager->OnTargetParagraphInserted(source, target, targetMark, sourceMark);
}

// Stepping the run index counts on the space being a run of its own, hence the merge reset first.
// From log position 10 at the start of run 4, the position goes to 11 and run 5.
void TdxCopyParagraphOperation::InsertSpaceInsteadParagraph() {
  TdxDocumentModelPosition& position = FCopyManager->TargetPosition();
  FCopyManager->GetTargetModel()->ResetMerging();
  Target().InsertTextCore(position.ParagraphIndex(), position.LogPosition(), false, u" ");
  position.SetLogPosition(position.LogPosition() + 1);
  position.SetRunStartLogPosition(position.RunStartLogPosition() + 1);
  position.SetRunIndex(position.RunIndex() + 1);
}

// Both ends are included, and an ATo below AFrom copies nothing, as for a paragraph that has only
// its mark.
void TdxCopyParagraphOperation::ProcessRuns(int32_t AFrom, int32_t ATo) {
  TdxCustomDocumentModel& target = *FCopyManager->GetTargetModel();
  target.ResetMerging();
  for (int32_t i = AFrom; i <= ATo; ++i) {
    TdxTextRunBase& source = *FPieceTable->GetRuns()->GetItem(i);
    TdxTextRunBase& copy = *source.Copy(*FCopyManager);
    target.ResetMerging();
    FCopyManager->OnTargetRunInserted(source, copy);
  }
}

void TdxCopyParagraphOperation::CopyNumberingListProperties(const TdxSimpleParagraph& ASource,
                                                            bool AFromFirstRun) const {
  const bool listed = ASource.IsInNonStyleList() || ASource.GetOwnNumberingListIndex() == -2;
  if (listed && AFromFirstRun &&
      FCopyManager->ParagraphNumerationCopyOptions() == TdxParagraphNumerationCopyOptions::CopyAlways)
    ASource.CopyNumberingListProperties(
        *Target().GetParagraphs()->GetItem(FCopyManager->TargetPosition().ParagraphIndex()));
}

void TdxCopyParagraphOperation::ProcessContentInsideParent(const TdxRunInfo& AInfo, bool, bool) {
  ProcessRuns(AInfo.Start().RunIndex(), AInfo.End().RunIndex());
  const TdxSimpleParagraph& paragraph = Paragraph(AInfo.Start().ParagraphIndex());
  CopyNumberingListProperties(paragraph, AInfo.Start().RunIndex() == paragraph.GetFirstRunIndex());
}

// The result counts the paragraphs left for the middle and tail. For paragraphs 3 to 5 it is 3
// when the range starts at the first run of 3; otherwise the rest of 3 is copied here and 2
// remain.
int32_t TdxCopyParagraphOperation::ProcessHead(const TdxRunInfo& AInfo, bool) {
  const int32_t start = AInfo.Start().ParagraphIndex();
  const int32_t end = AInfo.End().ParagraphIndex();
  if (AInfo.Start().RunIndex() == Paragraph(start).GetFirstRunIndex()) return end - start + 1;
  ProcessParagraph(AInfo.Start().RunIndex(), start);
  return end - start;
}

bool TdxCopyParagraphOperation::ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool) {
  if (NeedInsertParagraphBeforeTable(AInfo) || FIsMergingTableCell) InsertParagraphBeforeTable();
  const int32_t end = AInfo.End().ParagraphIndex();
  if (AInfo.End().RunIndex() == Paragraph(end).GetLastRunIndex()) {
    ProcessMiddleCore(end - ACount + 1, end);
    if (FIsMergingTableCell) DeleteParagraphAfterMergedCell();
    return false;
  }
  // The last paragraph is cut before its mark and left for the tail: with 3 left and an end in
  // paragraph 5, only 3 and 4 are copied here.
  ProcessMiddleCore(end - ACount + 1, end - 1);
  return true;
}

void TdxCopyParagraphOperation::ProcessMiddleCore(int32_t AFrom, int32_t ATo) {
  for (int32_t i = AFrom; i <= ATo; ++i) ProcessParagraph(Paragraph(i).GetFirstRunIndex(), i);
}

int32_t TdxCopyParagraphOperation::ProcessTail(const TdxRunInfo& AInfo, bool) {
  const TdxSimpleParagraph& source = Paragraph(AInfo.End().ParagraphIndex());
  // No paragraph is made for a cut tail; its runs join the one at the target position, so that one
  // takes the source's style, copied into the target model first.
  if (TargetCapabilities().ParagraphStyleAllowed())
    Target().GetParagraphs()->GetItem(FCopyManager->TargetPosition().ParagraphIndex())
        ->SetParagraphStyleIndex(source.GetParagraphStyle()->Copy(*FCopyManager->GetTargetModel()));
  ProcessRuns(source.GetFirstRunIndex(), AInfo.End().RunIndex());
  CopyNumberingListProperties(source, true);
  return 0;
}
