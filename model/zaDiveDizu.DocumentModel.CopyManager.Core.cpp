/*
 * Deletes an interval of a story in layers. The content frame keeps the final paragraph mark out
 * of it and settles the fields, then hands the rest to a section walker, which passes the text of
 * its sections on to a paragraph walker. Both walkers share one scheme: an interval within one
 * parent is handled directly, a wider one is split into a head, whole parents in the middle and a
 * tail. Steps that work from the back keep earlier indexes valid for the steps after them. Flags
 * such as FBackspacePressed are handed down from layer to layer.
 */
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>

// ---- the walker frame ----

bool TdxSelectionBasedOperation::Execute(int32_t AStartLogPosition, int32_t ALength,
                                         bool ADocumentLastParagraphSelected) {
  // An empty or negative interval changes nothing and opens no transaction.
  if (ALength <= 0) return false;
  TdxCustomDocumentModel& model = *FPieceTable->DocumentModel();
  bool result = false;
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    BeforeExecute();
    // The walkers remove whole runs, so they depend on this info's first and last run covering
    // exactly the interval.
    const std::unique_ptr<TdxRunInfo> info = FPieceTable->ObtainAffectedRunInfo(AStartLogPosition, ALength);
    result = ExecuteCore(*info, ADocumentLastParagraphSelected);
    AfterExecute();
  });
  return result;
}

// The result is true when the interval spanned parents or when the parent's own closing run was
// dealt with, and false when only content inside one parent went.
bool TdxSelectionBasedOperation::ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  if (ShouldProcessContentInSameParent(AInfo)) return ProcessContentSameParent(AInfo, true, ADocumentLastParagraphSelected);
  ProcessContentCrossParent(AInfo, ADocumentLastParagraphSelected);
  return true;
}

bool TdxSelectionBasedOperation::ProcessContentSameParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                                          bool ADocumentLastParagraphSelected) {
  // The closing run of a parent needs its own treatment, because removing it joins the parent with
  // the next one.
  if (!ShouldProcessRunParent(AInfo)) {
    ProcessContentInsideParent(AInfo, AAllowMerge, ADocumentLastParagraphSelected);
    return false;
  }
  ProcessRunParent(AInfo, ADocumentLastParagraphSelected);
  return true;
}

// Goes from the front: the count that ProcessHead returns is what the middle works with, and the
// tail follows only if the middle step returns true.
void TdxSelectionBasedOperation::ProcessContentCrossParent(const TdxRunInfo& AInfo,
                                                           bool ADocumentLastParagraphSelected) {
  const int32_t count = ProcessHead(AInfo, ADocumentLastParagraphSelected);
  if (ProcessMiddle(AInfo, count, ADocumentLastParagraphSelected)) ProcessTail(AInfo, ADocumentLastParagraphSelected);
}

// The mirrored order. ProcessTail reports how many parents after the head are still to go whole,
// the middle removes them, and the head follows only if the middle did not include it. Since the
// later parts go first, the start of AInfo still holds when the head's turn comes.
void TdxSelectionBasedOperation::ProcessContentCrossParentFromTail(const TdxRunInfo& AInfo,
                                                                   bool ADocumentLastParagraphSelected) {
  const int32_t count = ProcessTail(AInfo, ADocumentLastParagraphSelected);
  if (ProcessMiddle(AInfo, count, ADocumentLastParagraphSelected)) ProcessHead(AInfo, ADocumentLastParagraphSelected);
}

// ---- paragraphs ----

bool TdxDeleteParagraphOperation::MergeParagraphsContent() const {
  const auto* container = dynamic_cast<const IdxEditingOptionsContainer*>(FPieceTable->DocumentModel());
  // A model without editing options behaves as if the option were on; the same holds for the style
  // option below.
  return !container || container->GetEditingOptions().MergeParagraphsContent();
}

bool TdxDeleteParagraphOperation::MergeUseFirstParagraphStyle() const {
  const auto* container = dynamic_cast<const IdxEditingOptionsContainer*>(FPieceTable->DocumentModel());
  return !container || container->GetEditingOptions().MergeUseFirstParagraphStyle();
}

// A whole paragraph, mark included, does not count as content of one parent. With runs 4 to 6, the
// interval 5 to 6 is handled here by merging, while 4 to 6 takes the other route, where the
// paragraph is removed and nothing is merged.
bool TdxDeleteParagraphOperation::ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) {
  const int32_t paragraphIndex = AInfo.Start().ParagraphIndex();
  if (paragraphIndex != AInfo.End().ParagraphIndex()) return false;
  const TdxSimpleParagraph& paragraph = Paragraph(paragraphIndex);
  return AInfo.Start().RunIndex() != paragraph.GetFirstRunIndex() ||
         AInfo.End().RunIndex() != paragraph.GetLastRunIndex();
}

// True only if the mark is all that is selected, as when Delete is pressed at a paragraph's end.
bool TdxDeleteParagraphOperation::ShouldProcessRunParent(const TdxRunInfo& AInfo) {
  const int32_t markRunIndex = Paragraph(AInfo.Start().ParagraphIndex()).GetLastRunIndex();
  return AInfo.Start().RunIndex() == markRunIndex && AInfo.End().RunIndex() == markRunIndex;
}

void TdxDeleteParagraphOperation::ProcessRunParent(const TdxRunInfo& AInfo, bool) {
  const int32_t paragraphIndex = AInfo.Start().ParagraphIndex();
  const TdxSimpleParagraph& paragraph = Paragraph(paragraphIndex);
  // The closing mark of a cell and the last mark of the story have to stay, so there is nothing to
  // do for them.
  if (IsDeletedLastParagraphInCell(AInfo) || IsLastParagraph(paragraphIndex)) return;
  // A list paragraph with nothing but its mark is removed instead of merged, so the next paragraph
  // keeps its own list and properties.
  if (paragraph.IsInList() && paragraph.Length() <= 1) {
    ProcessParagraphs(paragraphIndex, 1);
    return;
  }
  if (!CanMergeWithTable(paragraphIndex)) return;
  // The lists are settled while both paragraphs still exist. Then the mark goes, and only then are
  // the two merged.
  ProcessNumberingRun(paragraphIndex, MergeUseFirstParagraphStyle());
  DeleteRuns(paragraph.GetLastRunIndex(), 1);
  MergeParagraphs(paragraphIndex, true);
}

void TdxDeleteParagraphOperation::ProcessContentInsideParent(const TdxRunInfo& AInfo, bool AAllowMerge, bool) {
  // The merge follows only if the mark really went; otherwise the paragraph is still closed.
  if (DeleteRunsInsideParagraphCore(AInfo, AAllowMerge)) MergeParagraphWithNext(AInfo.Start().ParagraphIndex());
}

// Deletes the runs of the interval and tells whether the paragraph's mark was among them, in which
// case the caller must merge with the next paragraph.
bool TdxDeleteParagraphOperation::DeleteRunsInsideParagraphCore(const TdxRunInfo& AInfo, bool AAllowMerge) {
  const int32_t paragraphIndex = AInfo.Start().ParagraphIndex();
  const int32_t markRunIndex = Paragraph(paragraphIndex).GetLastRunIndex();
  const bool reachesMark = AInfo.End().RunIndex() >= markRunIndex;
  // In front of a table the mark is kept for a plain deletion within the paragraph, but not when
  // the interval spans paragraphs, where the head has to be joined to what is left behind it.
  const bool markMustStay = IsDeletedLastParagraphInCell(AInfo) ||
                            (IsMergeParagraphWithTable(AInfo) && !FIsProcessContentCrossParentExecute);
  const bool deleteMark = reachesMark && AAllowMerge && !markMustStay && !IsLastParagraph(paragraphIndex);
  // Take runs 4 to 6 with the mark at 6 and the interval 5 to 6. If the mark may go, runs 5 and 6
  // are deleted; if it must stay, the last run is 5 and one run goes. When only the mark is
  // selected and must stay, the count is 0 and DeleteRuns does nothing.
  const int32_t lastRunIndex = reachesMark && !deleteMark ? markRunIndex - 1 : AInfo.End().RunIndex();
  DeleteRuns(AInfo.Start().RunIndex(), lastRunIndex - AInfo.Start().RunIndex() + 1);
  return deleteMark;
}

void TdxDeleteParagraphOperation::MergeParagraphWithNext(int32_t AParagraphIndex) {
  const bool useFirstParagraphStyle = MergeUseFirstParagraphStyle();
  // Has to come before the merge, which leaves no second paragraph whose list could be read or
  // released.
  ProcessNumberingRun(AParagraphIndex, useFirstParagraphStyle);
  MergeParagraphs(AParagraphIndex, useFirstParagraphStyle);
}

void TdxDeleteParagraphOperation::MergeParagraphs(int32_t AParagraphIndex, bool AUseFirstParagraphStyle) {
  // Asked while the paragraph still stands between its neighbours; after the merge the index above
  // the lower table has changed.
  const bool needJoinTables = IsNeedJoinTables(AParagraphIndex, AParagraphIndex);
  FPieceTable->Owner().UnsafeEditor().MergeParagraphs(*FPieceTable, Paragraph(AParagraphIndex),
                                                      Paragraph(AParagraphIndex + 1), AUseFirstParagraphStyle,
                                                      CellOf(AParagraphIndex));
  if (needJoinTables) JoinTables(AParagraphIndex);
}

void TdxDeleteParagraphOperation::ProcessContentCrossParent(const TdxRunInfo& AInfo,
                                                            bool ADocumentLastParagraphSelected) {
  // An interval that starts in the story's last paragraph cannot span paragraphs that may be
  // removed.
  if (IsLastParagraph(AInfo.Start().ParagraphIndex())) return;
  // Lifts the protection of a mark in front of a table in DeleteRunsInsideParagraphCore, so
  // ProcessHead can remove it.
  FIsProcessContentCrossParentExecute = true;
  if (TdxTablesStory* story = dynamic_cast<TdxTablesStory*>(FPieceTable))
    story->DeleteSelectedTables(AInfo, ADocumentLastParagraphSelected);
  // As soon as a cell is involved, paragraphs are removed one at a time under the table rules;
  // otherwise they can go in one block.
  if (TdxDeleteTablesHelper::IsDeleteParagraphsInTable(AInfo, ADocumentLastParagraphSelected, FIsDeletedSomeSections)) {
    ProcessTable(AInfo, ADocumentLastParagraphSelected);
    return;
  }
  DeleteSelectedTableRows(AInfo, ADocumentLastParagraphSelected);
  ProcessContentCrossParentFromTail(AInfo, ADocumentLastParagraphSelected);
}

// Returns how many paragraphs after the head are to be removed whole. With the head at 3 and the
// tail at 7, an interval ending on the mark of 7 gives 4. One ending earlier has the first runs of
// 7 deleted here and gives 3, for paragraphs 4 to 6.
int32_t TdxDeleteParagraphOperation::ProcessTail(const TdxRunInfo& AInfo, bool) {
  const int32_t tailIndex = AInfo.End().ParagraphIndex();
  const int32_t count = tailIndex - AInfo.Start().ParagraphIndex();
  const TdxSimpleParagraph& tail = Paragraph(tailIndex);
  if (AInfo.End().RunIndex() == tail.GetLastRunIndex()) return count;
  DeleteRuns(tail.GetFirstRunIndex(), AInfo.End().RunIndex() - tail.GetFirstRunIndex() + 1);
  return count - 1;
}

bool TdxDeleteParagraphOperation::ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool) {
  return ProcessMiddleCore(AInfo, ACount, false);
}

// A head selected from its first run is removed along with the middle. With the head at 3 and a
// count of 3, that means four paragraphs from 3 on, and false tells the caller to skip
// ProcessHead. Otherwise three paragraphs from 4 on go, and the head is still to be done.
bool TdxDeleteParagraphOperation::ProcessMiddleCore(const TdxRunInfo& AInfo, int32_t ACount, bool AInTable) {
  const int32_t headIndex = AInfo.Start().ParagraphIndex();
  const bool withHead = AInfo.Start().RunIndex() == Paragraph(headIndex).GetFirstRunIndex();
  const int32_t start = withHead ? headIndex : headIndex + 1;
  const int32_t count = withHead ? ACount + 1 : ACount;
  if (AInTable)
    ProcessParagraphsInTable(start, count);
  else
    ProcessParagraphs(start, count);
  return !withHead;
}

// Narrows the interval to the part from its start to the mark of the head paragraph and treats
// that as content of one paragraph. Removing the mark joins what is left of the head with what is
// left of the tail.
int32_t TdxDeleteParagraphOperation::ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  const int32_t headIndex = AInfo.Start().ParagraphIndex();
  const TdxSimpleParagraph& head = Paragraph(headIndex);
  TdxRunInfo headInfo(FPieceTable);
  headInfo.Start().CopyFrom(AInfo.Start());
  TdxDocumentModelPosition& end = headInfo.End();
  end.SetLogPosition(head.GetEndLogPosition());
  end.SetParagraphIndex(headIndex);
  end.SetRunIndex(head.GetLastRunIndex());
  // The mark is a run of its own, so the run starts at the paragraph's end position.
  end.SetRunStartLogPosition(head.GetEndLogPosition());
  // With the merge option off the head's text goes and its mark stays. If the mark is all that is
  // selected of the head, ProcessRunParent handles it and does not look at that option.
  ProcessContentSameParent(headInfo, MergeParagraphsContent(), ADocumentLastParagraphSelected);
  return 0;
}

void TdxDeleteParagraphOperation::ProcessParagraphs(int32_t AStartParagraphIndex, int32_t ACount) {
  // The final paragraph stays whatever the range says.
  const int32_t count = std::min(ACount, FPieceTable->GetParagraphCount() - 1 - AStartParagraphIndex);
  if (count <= 0) return;
  TdxUnsafeDocumentModelEditor& editor = FPieceTable->Owner().UnsafeEditor();
  // The runs go first, from the last paragraph back, so the run indexes of the paragraphs still to
  // come do not shift.
  for (int32_t i = AStartParagraphIndex + count - 1; i >= AStartParagraphIndex; --i)
    editor.DeleteAllRunsInParagraph(*FPieceTable, i);
  // The paragraphs are empty by now but still in place, which this check needs to find the tables
  // on both sides.
  const bool needJoinTables = IsNeedJoinTables(AStartParagraphIndex, AStartParagraphIndex + count - 1);
  editor.DeleteParagraphs(*FPieceTable, AStartParagraphIndex, count, nullptr);
  if (needJoinTables) JoinTables(AStartParagraphIndex);
}

// A count of zero or less is allowed and does nothing; callers pass one when only a mark that must
// stay was selected.
void TdxDeleteParagraphOperation::DeleteRuns(int32_t AFirstRunIndex, int32_t ACount) {
  if (ACount > 0) FPieceTable->Owner().UnsafeEditor().DeleteRuns(*FPieceTable, AFirstRunIndex, ACount);
}

// ---- sections ----

bool TdxSectionBasedOperation::AffectsMainPieceTable() const {
  // Sections divide the main story only. Elsewhere, or in a model without sections, the section
  // walker treats the text as one parent.
  return FPieceTable->GetIsMain() && FPieceTable->DocumentModel()->Sections()->GetCount() > 0;
}

int32_t TdxSectionBasedOperation::SectionOf(const TdxDocumentModelPosition& APos) const {
  return FPieceTable->LookupSectionIndexByParagraphIndex(APos.ParagraphIndex());
}

const TdxCustomSection& TdxSectionBasedOperation::Section(int32_t AIndex) const {
  return *FPieceTable->DocumentModel()->Sections()->GetItem(AIndex);
}

// Compares run indexes only, so it is meant for the start of an interval, which lies at the
// beginning of its run.
bool TdxSectionBasedOperation::StartsSection(const TdxDocumentModelPosition& APos, int32_t ASectionIndex) const {
  return APos.RunIndex() == Paragraph(Section(ASectionIndex).FirstParagraphIndex()).GetFirstRunIndex();
}

bool TdxSectionBasedOperation::EndsSection(const TdxDocumentModelPosition& APos, int32_t ASectionIndex) const {
  return APos.RunIndex() == Paragraph(Section(ASectionIndex).LastParagraphIndex()).GetLastRunIndex();
}

// As with paragraphs, an interval that covers a section from its first run to its last does not
// count as content of one parent.
bool TdxSectionBasedOperation::ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) {
  if (!AffectsMainPieceTable()) return true;
  const int32_t sectionIndex = SectionOf(AInfo.Start());
  if (sectionIndex != SectionOf(AInfo.End())) return false;
  return !StartsSection(AInfo.Start(), sectionIndex) || !EndsSection(AInfo.End(), sectionIndex);
}

bool TdxSectionBasedOperation::ShouldProcessRunParent(const TdxRunInfo& AInfo) {
  if (!AffectsMainPieceTable()) return false;
  const int32_t sectionIndex = SectionOf(AInfo.Start());
  // A section may also end in an ordinary paragraph mark. Then there is no break to remove, and
  // the interval is handled as plain content.
  return EndsSection(AInfo.End(), sectionIndex) &&
         dynamic_cast<const TdxSectionRun*>(FPieceTable->GetRuns()->GetItem(AInfo.End().RunIndex())) != nullptr;
}

void TdxDeleteSectionOperation::DeleteSections(int32_t AStartSectionIndex, int32_t ACount) {
  if (ACount > 0) FPieceTable->Owner().UnsafeEditor().DeleteSections(AStartSectionIndex, ACount);
}

// The section goes before its break, so the merged paragraph lies in one section.
void TdxDeleteSectionOperation::ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  if (AffectsMainPieceTable()) DeleteSections(SectionOf(AInfo.Start()), 1);
  ProcessContentInsideParent(AInfo, true, ADocumentLastParagraphSelected);
}

// Hands the interval to a paragraph walker. It calls ExecuteCore and not Execute, because the run
// info already exists and the work belongs to the step in progress. The flags must be copied
// before the call, as the table rules depend on them.
void TdxDeleteSectionOperation::ProcessContentInsideParent(const TdxRunInfo& AInfo, bool,
                                                           bool ADocumentLastParagraphSelected) {
  TdxDeleteParagraphOperation operation(FPieceTable);
  operation.FIsDeletedSomeSections = FIsDeletedSomeSections;
  operation.FBackspacePressed = FBackspacePressed;
  operation.ExecuteCore(AInfo, ADocumentLastParagraphSelected);
}

// Counts the sections after the head's that are to go whole. From section 1 to section 3, an
// interval ending on the last run of 3 gives 2; one ending earlier has its part of 3 deleted here
// and gives 1.
int32_t TdxDeleteSectionOperation::ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  const int32_t endSectionIndex = SectionOf(AInfo.End());
  const int32_t count = endSectionIndex - SectionOf(AInfo.Start());
  if (EndsSection(AInfo.End(), endSectionIndex)) return count;
  DeleteTail(AInfo, ADocumentLastParagraphSelected);
  return count - 1;
}

void TdxDeleteSectionOperation::DeleteTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  const int32_t endSectionIndex = SectionOf(AInfo.End());
  const int32_t start = Paragraph(Section(endSectionIndex).FirstParagraphIndex()).GetLogPosition();
  // The tail runs from the first character of its section to the interval's end, which is
  // inclusive, hence the added 1.
  const std::unique_ptr<TdxRunInfo> tail =
      FPieceTable->ObtainAffectedRunInfo(start, AInfo.End().LogPosition() - start + 1);
  // Set before the call, which copies it into the paragraph walker: there it lets rows go whole
  // even when both ends of the tail lie in one table. It stays set for the parts handled after the
  // tail.
  FIsDeletedSomeSections = SectionOf(AInfo.Start()) != endSectionIndex;
  ProcessContentInsideParent(*tail, true, ADocumentLastParagraphSelected);
}

bool TdxDeleteSectionOperation::ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool) {
  const int32_t headSectionIndex = SectionOf(AInfo.Start());
  // With the head in section 1 and a count of 2, an interval that begins with the section removes
  // sections 1 to 3 and needs no head step. Otherwise sections 2 and 3 go, and the rest of section
  // 1 is left to ProcessHead.
  if (StartsSection(AInfo.Start(), headSectionIndex)) {
    ProcessSections(headSectionIndex, ACount + 1);
    return false;
  }
  ProcessSections(headSectionIndex + 1, ACount);
  return true;
}

void TdxDeleteSectionOperation::ProcessSections(int32_t AStartSectionIndex, int32_t ACount) {
  // The paragraphs have to go first: their ranges are read from the sections that the next line
  // removes.
  DeleteAllParagraphsInsideSection(AStartSectionIndex, AStartSectionIndex + ACount);
  DeleteSections(AStartSectionIndex, ACount);
}

// The tables of all the sections go first: each paragraph taken out moves every cell after it,
// so the later sections' tables moved once for every paragraph of the earlier ones (and back
// on undo). Each section's range is read at its turn: the paragraphs of the earlier ones are
// gone by then.
void TdxDeleteSectionOperation::DeleteAllParagraphsInsideSection(int32_t AStartSectionIndex, int32_t AEndSectionIndex) {
  auto* story = dynamic_cast<TdxTablesStory*>(FPieceTable);
  if (story && AStartSectionIndex < AEndSectionIndex) {
    const int32_t start = Paragraph(Section(AStartSectionIndex).FirstParagraphIndex()).GetLogPosition();
    const int32_t end = Paragraph(Section(AEndSectionIndex - 1).LastParagraphIndex()).GetEndLogPosition();
    // GetEndLogPosition gives the position of the last mark itself, so one is added to take that
    // mark in.
    const std::unique_ptr<TdxRunInfo> tables = FPieceTable->ObtainAffectedRunInfo(start, end + 1 - start);
    // The second argument is true when the range stops right before the story's final mark.
    story->DeleteSelectedTables(*tables, end + 1 == FPieceTable->GetDocumentEndLogPosition());
  }
  for (int32_t i = AStartSectionIndex; i < AEndSectionIndex; ++i) {
    const TdxCustomSection& section = Section(i);
    const int32_t start = Paragraph(section.FirstParagraphIndex()).GetLogPosition();
    const int32_t end = Paragraph(section.LastParagraphIndex()).GetEndLogPosition();
    // A walker of its own for each section, run through Execute, gets run info that matches the
    // story as it is now.
    TdxDeleteParagraphOperation operation(FPieceTable);
    operation.Execute(start, end + 1 - start, end + 1 == FPieceTable->GetDocumentEndLogPosition());
  }
}

int32_t TdxDeleteSectionOperation::ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  const int32_t headSectionIndex = SectionOf(AInfo.Start());
  const TdxSimpleParagraph& last = Paragraph(Section(headSectionIndex).LastParagraphIndex());
  const int32_t start = AInfo.Start().LogPosition();
  // Reaches from the interval's start through the section's last character. With the start at 20
  // and a last paragraph of 6 characters at 30, the length is 16, for positions 20 to 35.
  const std::unique_ptr<TdxRunInfo> head =
      FPieceTable->ObtainAffectedRunInfo(start, last.GetLogPosition() + last.Length() - start);
  // The head's range is taken from the section before it goes. The section is removed before the
  // content, so that the paragraph merged over the old border belongs to a single section.
  DeleteSections(headSectionIndex, 1);
  ProcessContentInsideParent(*head, true, ADocumentLastParagraphSelected);
  return 0;
}

// ---- the delete frame ----

int32_t TdxDeleteContentOperationBase::LengthBeforeFinalMark(int32_t AStartLogPosition, int32_t ALength) const {
  if (ALength <= 0) return 0;
  const int32_t finalMark = FPieceTable->GetDocumentEndLogPosition();
  // Added up in 64 bits, since a start plus a very large length would overflow 32 bits.
  if (static_cast<int64_t>(AStartLogPosition) + ALength - 1 < finalMark) return ALength;
  if (AStartLogPosition == FPieceTable->GetParagraphs()->Last()->GetLogPosition()) return 0;
  return finalMark - AStartLogPosition;
}

bool TdxDeleteContentOperationBase::Execute(int32_t AStartLogPosition, int32_t ALength,
                                            bool ADocumentLastParagraphSelected) {
  const int32_t length = LengthBeforeFinalMark(AStartLogPosition, ALength);
  if (length <= 0) return false;
  TdxHistoryTransaction transaction(FPieceTable->DocumentModel()->History());
  const std::unique_ptr<TdxRunInfo> info = FPieceTable->ObtainAffectedRunInfo(AStartLogPosition, length);
  // Cleared for each run. DeleteContent and DeleteFields only ever add to it, so a result left
  // from an earlier call would otherwise show through.
  FDeletingResult = false;
  BeforeExecute(*info);
  ExecuteCore(*info, ADocumentLastParagraphSelected);
  AfterExecute();
  return FDeletingResult;
}

void TdxDeleteContentOperationBase::DeleteContent(const TdxDocumentModelPosition& AStart,
                                                  const TdxDocumentModelPosition& AEnd,
                                                  bool ADocumentLastParagraphSelected) {
  DeleteContent(AStart.LogPosition(), AEnd.LogPosition() - AStart.LogPosition() + 1, ADocumentLastParagraphSelected);
}

void TdxDeleteContentOperationBase::DeleteContent(int32_t AStartLogPosition, int32_t ALength,
                                                  bool ADocumentLastParagraphSelected) {
  const std::unique_ptr<TdxSelectionBasedOperation> operation = CreateDeleteContentOperation();
  const bool result = operation->Execute(AStartLogPosition, ALength, ADocumentLastParagraphSelected);
  // One deletion may reach this several times, once for each block between field marks; a single
  // block that reports true makes the whole result true.
  FDeletingResult = result || FDeletingResult;
}

std::unique_ptr<TdxSelectionBasedOperation> TdxDeleteContentOperation::CreateDeleteContentOperation() {
  auto operation = std::make_unique<TdxDeleteSectionOperation>(FPieceTable);
  operation->FBackspacePressed = FBackspacePressed;
  return operation;
}

// Works on a copy, because DeleteFields may widen the interval to a whole field. If it returns
// true, it has deleted the content itself and nothing is left to do here.
void TdxDeleteContentOperation::ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  TdxRunInfo info(FPieceTable);
  info.CopyFrom(AInfo);
  if (FSuppressFieldDelete || !DeleteFields(info, ADocumentLastParagraphSelected))
    DeleteContent(info.Start(), info.End(), ADocumentLastParagraphSelected);
}

// ---- fields ----

bool TdxDeleteContentOperation::ShouldDeleteField(const TdxRunInfo& AInfo, const TdxField& AField) const {
  // True when a field shows its result and the interval covers that result exactly. With result
  // runs from 12 and the end mark at 15, the interval must be 12 to 14. An empty result does not
  // count.
  const TdxFieldRunInterval& result = AField.Result();
  return !AField.GetIsCodeView() && result.Start() < result.End() && AInfo.Start().RunIndex() == result.Start() &&
         AInfo.End().RunIndex() == result.End() - 1;
}

void TdxDeleteContentOperation::ExtendDeletedInterval(TdxRunInfo& AInfo, const TdxField& AField) const {
  // Both ends are one-character marks.
  AInfo.Start() = TdxDocumentModelPosition::FromRunStart(FPieceTable, AField.GetFirstRunIndex());
  AInfo.End() = TdxDocumentModelPosition::FromRunStart(FPieceTable, AField.GetLastRunIndex());
}

// Settles the fields before the text goes. If neither end lies in a field, those inside the
// interval are removed and the caller deletes the text. The same goes for a field whose entire
// result is selected, once the interval is widened to it. In all other cases the text is deleted
// here, around the parts of fields that must stay.
bool TdxDeleteContentOperation::DeleteFields(TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  if (FPieceTable->Fields().GetCount() == 0) return false;
  const TdxField* startField = FPieceTable->FindFieldByRunIndex(AInfo.Start().RunIndex());
  const TdxField* endField = FPieceTable->FindFieldByRunIndex(AInfo.End().RunIndex());
  TdxDeleteContentWithFieldsOperation operation(FPieceTable);
  operation.FAllowPartiallyDeletingField = FAllowPartiallyDeletingField;
  operation.FForceRemoveInnerFields = FForceRemoveInnerFields;
  if (!startField && !endField) {
    operation.DeleteFieldsWithinInterval(AInfo);
    return false;
  }
  // Equal pointers cannot both be null at this point, as the test above has already returned for
  // that case, so startField may be dereferenced.
  if (startField == endField && ShouldDeleteField(AInfo, *startField) && !FLeaveFieldIfResultIsRemoved) {
    ExtendDeletedInterval(AInfo, *startField);
    operation.DeleteFieldsWithinInterval(AInfo);
    return false;
  }
  operation.ExecuteCore(AInfo, ADocumentLastParagraphSelected);
  FDeletingResult = operation.SectionBreakDeleted() || FDeletingResult;
  return true;
}

void TdxDeleteContentWithFieldsOperation::ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  // Comes first, so that the runs of these fields no longer belong to them when ShouldSkipRun
  // looks and are deleted like plain text. Fields that are only partly in the interval still have
  // their marks held back.
  DeleteFieldsWithinInterval(AInfo);
  DeleteContentWithFieldsCore(AInfo.Start(), AInfo.End(), ADocumentLastParagraphSelected);
}

bool TdxDeleteContentWithFieldsOperation::IsFieldWithinInterval(const TdxRunInfo& AInfo, const TdxField& AField) const {
  return AField.GetFirstRunIndex() >= AInfo.Start().RunIndex() && AField.GetLastRunIndex() <= AInfo.End().RunIndex();
}

bool TdxDeleteContentWithFieldsOperation::IsParentShouldBeRemoved(const TdxRunInfo& AInfo,
                                                                  const TdxField& AField) const {
  return AField.GetParent() && IsFieldWithinInterval(AInfo, *AField.GetParent());
}

// Tells whether the field lies in the half of its parent that is not displayed: the result in code
// view, the code otherwise. Only the direct parent is looked at.
bool TdxDeleteContentWithFieldsOperation::IsFieldHidByParent(const TdxField& AField) const {
  const TdxField* parent = AField.GetParent();
  if (!parent) return false;
  const TdxFieldRunInterval& hidden = parent->GetIsCodeView() ? parent->Result() : parent->Code();
  return hidden.Contains(AField.GetFirstRunIndex());
}

std::vector<TdxField*> TdxDeleteContentWithFieldsOperation::CalculateDeletedFields(const TdxRunInfo& AInfo) const {
  std::vector<TdxField*> result;
  const TdxFieldCollectionBase& fields = FPieceTable->Fields();
  for (int32_t i = fields.GetCount() - 1; i >= 0; --i) {
    TdxField& field = *fields.GetItem(i);
    // A field in the hidden half of its parent stays, even inside the interval, unless its parent
    // goes as well or the removal is forced.
    if (IsFieldWithinInterval(AInfo, field) &&
        (FForceRemoveInnerFields || !IsFieldHidByParent(field) || IsParentShouldBeRemoved(AInfo, field)))
      result.push_back(&field);
  }
  return result;
}

void TdxDeleteContentWithFieldsOperation::DeleteFieldsWithinInterval(const TdxRunInfo& AInfo) {
  // The list is complete before the first removal, so the tests above see every field with its
  // parent still in place.
  for (TdxField* field : CalculateDeletedFields(AInfo)) FPieceTable->RemoveField(*field);
}

// Tells which runs must stay when a field is only partly deleted: its three marks, the half not
// shown, and all of a field hidden by its parent. With the code from 10 to a mark at 13 and the
// result from 14 to a mark at 16, runs 14 and 15 may go in result view, and 11 and 12 in code
// view.
bool TdxDeleteContentWithFieldsOperation::ShouldSkipRun(int32_t ARunIndex) const {
  const TdxField* field = FPieceTable->FindFieldByRunIndex(ARunIndex);
  if (!field) return false;
  if (ARunIndex == field->Code().Start() || ARunIndex == field->Code().End() || ARunIndex == field->Result().End() ||
      IsFieldHidByParent(*field))
    return true;
  return field->GetIsCodeView() ? field->Result().Contains(ARunIndex) : field->Code().Contains(ARunIndex);
}

// Backwards over the runs, deleting each block of runs that may go; what comes later
// goes first, so the positions before it stay valid.
void TdxDeleteContentWithFieldsOperation::DeleteContentWithFieldsCore(const TdxDocumentModelPosition& AStart,
                                                                      const TdxDocumentModelPosition& AEnd,
                                                                      bool ADocumentLastParagraphSelected) {
  // If fields may be broken up, nothing is held back and the interval goes in one piece.
  if (FAllowPartiallyDeletingField) {
    DeleteContent(AStart, AEnd, ADocumentLastParagraphSelected);
    return;
  }
  // Stays at the last character of the block being gathered; the block's length is taken off only
  // when the block is deleted.
  int32_t logPosition = AEnd.LogPosition();
  int32_t blockLength = 0;
  const auto deleteBlock = [&] {
    if (blockLength == 0) return;
    // With the position at 20 and runs of 3 and 4 characters gathered, it drops to 13, and the 7
    // characters from 14 to 20 are deleted. A kept run of one character then takes it to 12.
    logPosition -= blockLength;
    DeleteContent(logPosition + 1, blockLength, ADocumentLastParagraphSelected);
    blockLength = 0;
  };
  for (int32_t i = AEnd.RunIndex(); i >= AStart.RunIndex(); --i) {
    const int32_t length = FPieceTable->GetRuns()->GetItem(i)->GetLength();
    if (!ShouldSkipRun(i)) {
      blockLength += length;
      continue;
    }
    // The block behind a kept run goes before the position is moved past that run. It lies
    // entirely after run i, so the indexes still to be visited hold.
    deleteBlock();
    logPosition -= length;
  }
  // Deletes the block that reaches the start of the interval, since no kept run follows to trigger
  // it.
  deleteBlock();
}
