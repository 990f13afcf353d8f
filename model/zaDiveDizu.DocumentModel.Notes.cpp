/*
 * Carries note references and other layout-computed runs through their life: insertion, display,
 * copying and undo. An inserter fills an undo item with length, formatting and note index, and the
 * item later builds the run and links the note to it. When the run is shown, its formatting asks
 * the layout for a counter value and turns it into text. Copying a reference first copies its note
 * into the target document, then inserts a new run there. Throughout, an index of -1 together with
 * a note's own story means the reference stands for that very note.
 */
#include "model/zaDiveDizu.DocumentModel.Notes.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include <string>

namespace {

TdxPieceTable& FullStory(TdxCustomPieceTable* APieceTable) { return *static_cast<TdxPieceTable*>(APieceTable); }

TdxString DecimalText(int32_t AValue) {
  const std::string digits = std::to_string(AValue);
  return TdxString(digits.begin(), digits.end());
}

}  // namespace

// ---- result formatting ----

// A number that no explicit switch formats shows through its implicit formatting.
TdxString TdxFieldResultFormatting::GetValue(IdxLayoutDependentTextFormatter& AFormatter,
                                             TdxDocumentModel& ADocumentModel) {
  // The number is fetched once and handed to both formatting steps, so the counter is asked a
  // single time per call.
  const int32_t value = GetValueCore(AFormatter, ADocumentModel);
  if (std::optional<TdxString> text = ApplyExplicitFormatting(ADocumentModel, value)) return *text;
  return ApplyImplicitFormatting(AFormatter, DecimalText(value), value);
}

std::optional<TdxString> TdxFieldResultFormatting::ApplyExplicitFormatting(TdxDocumentModel&, int32_t) {
  return std::nullopt;
}

TdxString TdxFieldResultFormatting::ApplyImplicitFormatting(IdxLayoutDependentTextFormatter&, const TdxString& AText,
                                                            int32_t) {
  return AText;
}

int32_t TdxFootNoteNumberResultFormattingBase::GetValueCore(IdxLayoutDependentTextFormatter& AFormatter,
                                                            TdxDocumentModel&) {
  TdxPieceTable& story = AFormatter.PieceTable();
  // A position inside the note's story means nothing to the counter, which counts positions in the
  // referring text. DoGetLogPosition reads it from the note's reference run, so the note must be
  // linked by then.
  const int32_t position = story.GetIsNote() ? DoGetLogPosition(story) : AFormatter.RunLogPosition();
  return AFormatter.IncrementCounter(GetCounterId(), position + AFormatter.OffsetInRun());
}

TdxString TdxFootNoteNumberResultFormattingBase::ApplyImplicitFormatting(IdxLayoutDependentTextFormatter& AFormatter,
                                                                         const TdxString&, int32_t AValue) {
  // The ready decimal text is ignored: the section's numbering format is applied to the raw value
  // instead.
  return GetFootNoteProperties(AFormatter.Section()).FormatCounterValue(AValue);
}

// ---- runs ----

std::unique_ptr<TdxTextRunBase> TdxLayoutDependentTextRun::CreateRun(TdxParagraphBase*, int32_t, int32_t) const {
  // These runs are never split, so a request for a partial run is an internal error.
  TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxLayoutDependentTextRun::CopyContentCore(TdxCustomDocumentModelCopyManager& ACopyManager) {
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  FullStory(ACopyManager.TargetPieceTable())
      .InsertLayoutDependentTextRun(position.ParagraphIndex(), position.LogPosition(), *FFieldResultFormatting);
}

// Inside a note's own text a reference shows that note's number; anywhere else the
// copy refers to a copy of its note, made in the target document.
void TdxFootNoteRunBase::CopyContentCore(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxPieceTable& target = FullStory(ACopyManager.TargetPieceTable());
  // The note is copied before the run is inserted, because the run needs the new note's index. If
  // the target already holds 3 notes of this kind, the copy gets index 3.
  const int32_t noteIndex = target.GetIsNote() ? -1 : CopyNote(SourceNote(), *target.GetDocumentModel());
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  InsertFootNoteEndNoteRun(target, position.ParagraphIndex(), noteIndex, position.LogPosition());
}

// A note's own number copied out of the note carries no index to look up.
const TdxFootNoteBase& TdxFootNoteRunBase::SourceNote() const {
  const TdxPieceTable& story = FullStory(GetPieceTable());
  // With no index, GetNote would look up item -1, so the note is taken from the story's own
  // content type.
  if (NoteIndex() < 0 && story.GetIsNote()) return static_cast<const TdxFootNoteBase&>(*story.ContentType());
  return *GetNote();
}

void TdxFootNoteRunBase::CopyNoteText(const TdxFootNoteBase& ASource, TdxFootNoteBase& ATarget) {
  CopyWholeStory(static_cast<TdxSimplePieceTable&>(*ASource.PieceTable()),
                 static_cast<TdxSimplePieceTable&>(*ATarget.PieceTable()));
}

// ---- undo items ----

std::unique_ptr<TdxTextRun> TdxLayoutDependentTextRunInsertedHistoryItem::CreateTextRun(TdxParagraphBase* AParagraph) {
  std::unique_ptr<TdxLayoutDependentTextRun> run = CreateTextRunCore(AParagraph);
  // The item keeps its own formatting and gives the run a clone, so it can build a run more than
  // once.
  run->SetFieldResultFormatting(FFieldResultFormatting->Clone());
  return run;
}

std::unique_ptr<TdxLayoutDependentTextRun> TdxLayoutDependentTextRunInsertedHistoryItem::CreateTextRunCore(
    TdxParagraphBase* AParagraph) const {
  return std::make_unique<TdxLayoutDependentTextRun>(AParagraph, FStartIndex, FNewLength);
}

TdxFootNoteBase* TdxFootNoteRunInsertedHistoryItemBase::LinkedNote() const {
  // Both linking and unlinking go through this test, so a run inside a note never replaces or
  // clears the pointer to the real reference.
  return FullStory(GetPieceTable()).GetIsNote() ? nullptr : GetNote(FNoteIndex);
}

std::unique_ptr<TdxTextRun> TdxFootNoteRunInsertedHistoryItemBase::CreateTextRun(TdxParagraphBase* AParagraph) {
  std::unique_ptr<TdxTextRun> run = TdxLayoutDependentTextRunInsertedHistoryItem::CreateTextRun(AParagraph);
  auto& reference = static_cast<TdxFootNoteRunBase&>(*run);
  reference.SetNoteIndex(FNoteIndex);
  if (TdxFootNoteBase* note = LinkedNote()) note->SetReferenceRun(&reference);
  return run;
}

void TdxFootNoteRunInsertedHistoryItemBase::UndoCore() {
  // The note holds a plain pointer to the run, so it is cleared before the inherited undo deals
  // with that run.
  if (TdxFootNoteBase* note = LinkedNote()) note->SetReferenceRun(nullptr);
  TdxLayoutDependentTextRunInsertedHistoryItem::UndoCore();
}

// ---- inserters ----

void TdxLayoutDependentTextInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex,
                                                   int32_t ALogPosition, bool AForceVisible) {
  std::unique_ptr<TdxLayoutDependentTextRunInsertedHistoryItem> item = CreateRunInsertedHistoryItem();
  AssignHistoryItemProperties(*item);
  // The item must be complete here, as ownership moves away with this call.
  AddInsertedItem(std::move(item), AParagraph, ARunIndex, AForceVisible, FTextLength);
  // Records the position just after the run: with the length of 1 set by the constructor, an
  // insert at 10 records 11.
  FPieceTable->GetLastInsertedRunInfo().SetLogPosition(ALogPosition + FTextLength);
}

void TdxLayoutDependentTextInserter::AssignHistoryItemProperties(
    TdxLayoutDependentTextRunInsertedHistoryItem& AItem) const {
  AItem.FNewLength = FTextLength;
  // The formatting is dereferenced, so it must be set on the inserter before PerformInsert.
  AItem.SetFieldResultFormatting(*FFieldResultFormatting);
}

void TdxFootNoteRunInserterBase::AssignHistoryItemProperties(TdxLayoutDependentTextRunInsertedHistoryItem& AItem) const {
  TdxLayoutDependentTextInserter::AssignHistoryItemProperties(AItem);
  // The cast relies on CreateRunInsertedHistoryItem of the same inserter having made a note item.
  static_cast<TdxFootNoteRunInsertedHistoryItemBase&>(AItem).FNoteIndex = FNoteIndex;
}
