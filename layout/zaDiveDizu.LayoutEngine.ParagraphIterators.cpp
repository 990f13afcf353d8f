/*
 * Steps through a paragraph's text by run index and offset, skipping runs the visible-text filter
 * hides. The run's length and text start are cached whenever the run changes, so a position must
 * be set through the methods that refresh them. The box iterator adds an index into the boxes of
 * an earlier layout and keeps it in step as the characters advance. Saved positions carry that
 * index, which lets a rollback restore character and box together.
 */
#include "layout/zaDiveDizu.LayoutEngine.ParagraphIterators.h"

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <typeinfo>

TdxParagraphIteratorBase::TdxParagraphIteratorBase(TdxSimpleParagraph& AParagraph, TdxSimplePieceTable& APieceTable,
                                                   const IdxVisibleTextFilter& AVisibleTextFilter)
    : FPieceTable(&APieceTable), FParagraph(&AParagraph), FVisibleTextFilter(&AVisibleTextFilter) {
  FEndRunIndex = AVisibleTextFilter.FindVisibleParagraphRunForward(AParagraph.GetLastRunIndex());
  SetRunIndexCore(AVisibleTextFilter.FindVisibleRunForward(AParagraph.GetFirstRunIndex()));
}

TdxTextRunBase* TdxParagraphIteratorBase::GetCurrentRun() const {
  return FPieceTable->GetRuns()->GetItem(FPosition.RunIndex());
}

// Keeps the old offset while it reloads the cached run data, so callers set the offset themselves:
// NextRun clears it before the call, SetPosition replaces it after.
void TdxParagraphIteratorBase::SetRunIndexCore(int32_t ARunIndex) {
  FPosition = {ARunIndex, FPosition.Offset(), FPosition.BoxIndex()};
  const TdxTextRunBase* run = GetCurrentRun();
  FMaxOffset = run->GetLength() - 1;
  FRunStartIndex = run->StartIndex();
}

char16_t TdxParagraphIteratorBase::GetCurrentChar() const {
  return FPieceTable->TextBuffer().GetChar(FRunStartIndex + FPosition.Offset());
}

char16_t TdxParagraphIteratorBase::GetPreviousChar() const {
  if (FPosition.Offset() > 0) return FPieceTable->TextBuffer().GetChar(FRunStartIndex + FPosition.Offset() - 1);
  const int32_t runIndex = FVisibleTextFilter->GetPrevVisibleRunIndex(FPosition.RunIndex());
  // A run before the paragraph's first one, or one not before the current run, means there is no
  // earlier visible character here.
  if (runIndex < FParagraph->GetFirstRunIndex() || runIndex >= FPosition.RunIndex()) return 0;
  const TdxTextRunBase* run = FPieceTable->GetRuns()->GetItem(runIndex);
  return FPieceTable->TextBuffer().GetChar(run->StartIndex() + run->GetLength() - 1);
}

bool TdxParagraphIteratorBase::IsParagraphMarkRun() const {
  // Compares the exact type, so a run class derived from TdxParagraphRun does not count, unlike in
  // the casts below.
  return typeid(*GetCurrentRun()) == typeid(TdxParagraphRun);
}

bool TdxParagraphIteratorBase::IsFloatingObjectAnchorRun() const {
  return dynamic_cast<const TdxFloatingObjectAnchorRun*>(GetCurrentRun()) != nullptr;
}

bool TdxParagraphIteratorBase::IsInlinePictureRun() const {
  return dynamic_cast<const TdxInlinePictureRun*>(GetCurrentRun()) != nullptr;
}

bool TdxParagraphIteratorBase::IsParagraphFrame() const {
  const std::unique_ptr<TdxMergedFrameProperties> frame = GetCurrentRun()->GetParagraph()->GetMergedFrameProperties();
  return frame && frame->IsParagraphFrame();
}

void TdxParagraphIteratorBase::SetPositionCore(const TdxFormatterPosition& APos) {
  SetPosition(APos.RunIndex(), APos.Offset());
}

void TdxParagraphIteratorBase::SetPosition(int32_t ARunIndex, int32_t AOffset) {
  SetRunIndexCore(ARunIndex);
  FPosition = {ARunIndex, AOffset, FPosition.BoxIndex()};
}

void TdxParagraphIteratorBase::NextOffset() {
  FPosition = {FPosition.RunIndex(), FPosition.Offset() + 1, FPosition.BoxIndex()};
}

void TdxParagraphIteratorBase::NextRun() {
  FPosition = {FPosition.RunIndex(), 0, FPosition.BoxIndex()};
  SetRunIndexCore(FPosition.RunIndex() + 1);
}

// Within a run of length 3 the offsets 1 and 2 return Success; the next call goes to offset 0 of
// the next visible run. Reaching the end run gives Finished with the iterator standing on it, and
// a further call at its last offset stays there.
TdxParagraphIteratorResult TdxParagraphIteratorBase::Next() {
  if (FPosition.Offset() < FMaxOffset) {
    NextOffset();
    return TdxParagraphIteratorResult::Success;
  }
  while (!GetIsEnd()) {
    NextRun();
    if (FVisibleTextFilter->IsRunVisible(FPosition.RunIndex())) {
      return FPosition.RunIndex() == FEndRunIndex ? TdxParagraphIteratorResult::Finished
                                                  : TdxParagraphIteratorResult::RunFinished;
    }
  }
  return TdxParagraphIteratorResult::Finished;
}

TdxFormatterPosition TdxParagraphIteratorBase::GetPreviousPosition() const {
  return FPosition.Offset() > 0 ? GetPreviousOffsetPosition() : GetPreviousVisibleRunPosition();
}

TdxFormatterPosition TdxParagraphIteratorBase::GetPreviousVisibleRunPosition() const {
  const int32_t runIndex = FVisibleTextFilter->GetPrevVisibleRunIndex(FPosition.RunIndex());
  return {runIndex, FPieceTable->GetRuns()->GetItem(runIndex)->GetLength() - 1, 0};
}

TdxFormatterPosition TdxParagraphIteratorBase::GetPreviousOffsetPosition() const {
  return {FPosition.RunIndex(), FPosition.Offset() - 1, 0};
}

// ---- the box iterator ------------------------------------------------------------

TdxParagraphBoxIterator::TdxParagraphBoxIterator(TdxSimpleParagraph& AParagraph, TdxSimplePieceTable& APieceTable,
                                                 const IdxVisibleTextFilter& AVisibleTextFilter)
    : TdxParagraphIteratorBase(AParagraph, APieceTable, AVisibleTextFilter),
      FBoxes(&TdxParagraphBoxCollection::Of(AParagraph)) {}

// None while the paragraph has no boxes from an earlier layout at this index.
TdxBox* TdxParagraphBoxIterator::GetCurrentBox() const {
  return FBoxIndex >= 0 && FBoxIndex < Boxes().GetCount() ? Boxes().GetItem(FBoxIndex) : nullptr;
}

TdxParagraphIteratorResult TdxParagraphBoxIterator::Next() {
  const TdxParagraphIteratorResult result = TdxParagraphIteratorBase::Next();
  const TdxBox* box = GetCurrentBox();
  // Offsets can be compared alone because Success means the run did not change; a change of run
  // moves to the next box in any case.
  if (result != TdxParagraphIteratorResult::Success || (box && Offset() > box->GetEndPos().Offset())) NextBoxCore();
  return result;
}

void TdxParagraphBoxIterator::NextBoxCore() {
  // Stops at the last box, so the index does not run past the collection at the paragraph's end.
  if (FBoxIndex < Boxes().GetCount() - 1) ++FBoxIndex;
}

// Needs a paragraph with boxes, since the box is read without a null test. The character position
// then jumps to the box's start, passing over the characters between.
void TdxParagraphBoxIterator::NextBox() {
  NextBoxCore();
  const TdxFormatterPosition start = GetCurrentBox()->GetStartPos();
  TdxParagraphIteratorBase::SetPosition(start.RunIndex(), start.Offset());
}

// The box index comes from APos, so a position saved by this iterator restores its box as well.
void TdxParagraphBoxIterator::SetPosition(const TdxFormatterPosition& APos) {
  TdxParagraphIteratorBase::SetPosition(APos);
  FBoxIndex = APos.BoxIndex();
}

void TdxParagraphBoxIterator::SetNextPosition(const TdxFormatterPosition& APrevPosition) {
  TdxParagraphIteratorBase::SetPosition(APrevPosition.RunIndex(), APrevPosition.Offset() + 1);
  FBoxIndex = APrevPosition.BoxIndex();
}

TdxFormatterPosition TdxParagraphBoxIterator::GetPreviousOffsetPosition() const {
  const int32_t offset = Offset() - 1;
  const TdxBox* box = GetCurrentBox();
  // Stepping back over a box's start also steps back a box: at offset 5 in a box starting at 5,
  // offset 4 belongs to the box before.
  const int32_t boxIndex = box && offset < box->GetStartPos().Offset() ? FBoxIndex - 1 : FBoxIndex;
  return {RunIndex(), offset, boxIndex};
}

// Called at offset 0, where the previous visible run's last character lies in the box before the
// current one.
TdxFormatterPosition TdxParagraphBoxIterator::GetPreviousVisibleRunPosition() const {
  const TdxFormatterPosition position = TdxParagraphIteratorBase::GetPreviousVisibleRunPosition();
  return {position.RunIndex(), position.Offset(), FBoxIndex - 1};
}
