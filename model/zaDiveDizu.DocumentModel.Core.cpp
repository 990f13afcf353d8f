/*
 * Keeps a story as runs and paragraphs and translates between log positions and the runs and
 * paragraphs that hold them. A position stores the paragraph index, run index and run start found
 * for its log position; these go stale when the story changes, until the position is updated.
 * Lookups go from log position to paragraph and then through that paragraph's runs, summing their
 * lengths. The runs are owned by a list of ring-shaped chunks, so an insertion or removal moves
 * few pointers even in a long story. Section questions and change notices are passed on to the
 * story's content type.
 */
#include "model/zaDiveDizu.DocumentModel.Core.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

#include <algorithm>
#include <utility>

namespace {

TdxParagraphBase* ParagraphOf(const TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex) {
  return APieceTable->Paragraphs()->GetItemBase(AParagraphIndex);
}

TdxRunBase* RunOf(const TdxCustomPieceTable* APieceTable, int32_t ARunIndex) {
  return APieceTable->Runs()->GetItem(ARunIndex);
}

// The summed lengths of the runs AFrom..ATo-1.
int32_t RunsLength(const TdxCustomPieceTable* APieceTable, int32_t AFrom, int32_t ATo) {
  int32_t result = 0;
  for (int32_t i = AFrom; i < ATo; ++i) result += RunOf(APieceTable, i)->GetLength();
  return result;
}

}  // namespace

// TdxDocumentModelPosition

TdxDocumentModelPosition TdxDocumentModelPosition::Null() {
  TdxDocumentModelPosition result;
  result.Invalidate();
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::MaxValue() {
  // Only the log position is set and there is no story behind it, so this value is for comparing
  // and must not be used to look up a run.
  TdxDocumentModelPosition result;
  result.FLogPosition = std::numeric_limits<int32_t>::max();
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::FromParagraphStart(TdxCustomPieceTable* APieceTable,
                                                                      int32_t AParagraphIndex) {
  TdxDocumentModelPosition result(APieceTable);
  SetParagraphStart(result, AParagraphIndex);
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::FromParagraphEnd(TdxCustomPieceTable* APieceTable,
                                                                    int32_t AParagraphIndex) {
  TdxDocumentModelPosition result(APieceTable);
  SetParagraphEnd(result, AParagraphIndex);
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::FromRunStart(TdxCustomPieceTable* APieceTable, int32_t ARunIndex) {
  TdxDocumentModelPosition result(APieceTable);
  SetRunStart(result, ARunIndex);
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::FromRunEnd(TdxCustomPieceTable* APieceTable, int32_t ARunIndex) {
  TdxDocumentModelPosition result(APieceTable);
  SetRunEnd(result, ARunIndex);
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::FromDocumentEnd(TdxCustomPieceTable* APieceTable) {
  TdxDocumentModelPosition result(APieceTable);
  result.FLogPosition = APieceTable->GetDocumentEndLogPosition();
  result.FParagraphIndex = APieceTable->GetParagraphCount() - 1;
  result.FRunIndex = APieceTable->Runs()->GetCount() - 1;
  result.FRunStartLogPosition = result.FLogPosition;
  return result;
}

void TdxDocumentModelPosition::SetParagraphStart(TdxDocumentModelPosition& APos, int32_t AParagraphIndex) {
  const TdxParagraphBase* paragraph = ParagraphOf(APos.FPieceTable, AParagraphIndex);
  APos.FLogPosition = paragraph->GetLogPosition();
  APos.FParagraphIndex = AParagraphIndex;
  APos.FRunIndex = paragraph->GetFirstRunIndex();
  APos.FRunStartLogPosition = APos.FLogPosition;
}

// The log position is one past the paragraph's last, while both indexes stay on this paragraph.
// For a start of 10, a length of 5 and a last run of 1, the log position is 15 and the run start
// 14.
void TdxDocumentModelPosition::SetParagraphEnd(TdxDocumentModelPosition& APos, int32_t AParagraphIndex) {
  const TdxParagraphBase* paragraph = ParagraphOf(APos.FPieceTable, AParagraphIndex);
  APos.FLogPosition = paragraph->GetLogPosition() + paragraph->Length();
  APos.FParagraphIndex = AParagraphIndex;
  APos.FRunIndex = paragraph->GetLastRunIndex();
  APos.FRunStartLogPosition = APos.FLogPosition - RunOf(APos.FPieceTable, APos.FRunIndex)->GetLength();
}

// The position is summed from the paragraph's start. In a paragraph at 10 with runs of 3, 4 and 1,
// the second run gives 13, or 17 when it is included.
int32_t TdxDocumentModelPosition::RunLogPosition(TdxCustomPieceTable* APieceTable, int32_t ARunIndex,
                                                 bool AIncludeRun) {
  const TdxParagraphBase* paragraph = RunOf(APieceTable, ARunIndex)->Paragraph();
  const int32_t to = AIncludeRun ? ARunIndex + 1 : ARunIndex;
  return paragraph->GetLogPosition() + RunsLength(APieceTable, paragraph->GetFirstRunIndex(), to);
}

void TdxDocumentModelPosition::SetRunStart(TdxDocumentModelPosition& APos, int32_t ARunIndex) {
  APos.FLogPosition = RunLogPosition(APos.FPieceTable, ARunIndex, false);
  APos.FParagraphIndex = RunOf(APos.FPieceTable, ARunIndex)->Paragraph()->GetIndex();
  APos.FRunIndex = ARunIndex;
  APos.FRunStartLogPosition = APos.FLogPosition;
}

// Unlike a paragraph end, a run end is the start of the next run, in the next paragraph when the
// run closes its own. After the story's last run both indexes are one past the end and no longer
// name anything.
void TdxDocumentModelPosition::SetRunEnd(TdxDocumentModelPosition& APos, int32_t ARunIndex) {
  const TdxParagraphBase* paragraph = RunOf(APos.FPieceTable, ARunIndex)->Paragraph();
  APos.FLogPosition = RunLogPosition(APos.FPieceTable, ARunIndex, true);
  APos.FParagraphIndex = paragraph->GetIndex() + (ARunIndex == paragraph->GetLastRunIndex() ? 1 : 0);
  APos.FRunIndex = ARunIndex + 1;
  APos.FRunStartLogPosition = APos.FLogPosition;
}

TdxDocumentModelPosition TdxDocumentModelPosition::MoveForward(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  result.MoveForwardCore();
  return result;
}

TdxDocumentModelPosition TdxDocumentModelPosition::MoveBackward(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  result.MoveBackwardCore();
  return result;
}

void TdxDocumentModelPosition::EnterRun(int32_t ARunIndex) {
  FRunIndex = ARunIndex;
  FParagraphIndex = RunOf(FPieceTable, ARunIndex)->Paragraph()->GetIndex();
}

// The run end is the run's last position, so a run of 3 that starts at 10 is left on the step from
// 12 to 13. There must be a next run to enter.
void TdxDocumentModelPosition::MoveForwardCore() {
  ++FLogPosition;
  if (FLogPosition <= GetRunEndLogPosition()) return;
  EnterRun(FRunIndex + 1);
  FRunStartLogPosition = FLogPosition;
}

void TdxDocumentModelPosition::MoveBackwardCore() {
  --FLogPosition;
  if (FLogPosition >= FRunStartLogPosition) return;
  // At the start of the first run the step is taken back, so the position stays where it was.
  if (FRunIndex == 0) {
    FLogPosition = FRunStartLogPosition;
    return;
  }
  EnterRun(FRunIndex - 1);
  // The position is now the last one of the previous run: at 12 with a length of 3, that run
  // starts at 10.
  FRunStartLogPosition = FLogPosition - RunOf(FPieceTable, FRunIndex)->GetLength() + 1;
}

void TdxDocumentModelPosition::Update() {
  FParagraphIndex = FPieceTable->FindParagraphIndex(FLogPosition);
  FRunStartLogPosition =
      FPieceTable->FindRunStartLogPosition(ParagraphOf(FPieceTable, FParagraphIndex), FLogPosition, FRunIndex);
}

// The story is not copied, so both positions should belong to the same one; otherwise the indexes
// would point at unrelated runs.
void TdxDocumentModelPosition::CopyFrom(const TdxDocumentModelPosition& APos) {
  FLogPosition = APos.FLogPosition;
  FParagraphIndex = APos.FParagraphIndex;
  FRunIndex = APos.FRunIndex;
  FRunStartLogPosition = APos.FRunStartLogPosition;
}

// Gives the last position inside the run, not the one after it. The maximum value is answered
// first because it has no runs to ask.
int32_t TdxDocumentModelPosition::GetRunEndLogPosition() const {
  if (*this == MaxValue()) return std::numeric_limits<int32_t>::max();
  return FRunStartLogPosition + RunOf(FPieceTable, FRunIndex)->GetLength() - 1;
}

// TdxRunInfo

std::unique_ptr<TdxRunInfo> TdxRunInfo::Clone(const TdxRunInfo* ASource) {
  if (!ASource) return nullptr;
  std::unique_ptr<TdxRunInfo> result = ASource->CreateEmptyClone();
  result->CopyFrom(*ASource);
  return result;
}

// The new range needs the story from here, as CopyFrom does not carry it.
std::unique_ptr<TdxRunInfo> TdxRunInfo::CreateEmptyClone() const {
  return std::make_unique<TdxRunInfo>(FStart.PieceTable());
}

void TdxRunInfo::CopyFrom(const TdxRunInfo& AValue) {
  FStart.CopyFrom(AValue.FStart);
  FEnd.CopyFrom(AValue.FEnd);
}

bool TdxRunInfo::Equals(const TdxRunInfo* AObj) const {
  return AObj && FStart == AObj->FStart && FEnd == AObj->FEnd;
}

// A range may run backwards, with its end before its start. The reference is to the range's own
// position and follows later changes to it.
const TdxDocumentModelPosition& TdxRunInfo::GetNormalizedStart() const { return FStart <= FEnd ? FStart : FEnd; }

const TdxDocumentModelPosition& TdxRunInfo::GetNormalizedEnd() const { return FStart >= FEnd ? FStart : FEnd; }

// TdxRunBase

void TdxRunBase::SetLength(int32_t AValue) {
  if (!CanSetLength(AValue)) TzaDiveDizuExceptions::ThrowArgumentException(u"length", AValue);
  FLength = AValue;
}

// A negative index means it is not calculated yet; the first call fills it and later ones reuse
// it.
int32_t TdxRunBase::GetFontCacheIndex() {
  if (FFontCacheIndex < 0) FFontCacheIndex = CalculateFontIndexCore();
  return FFontCacheIndex;
}

void TdxRunBase::SetParagraph(TdxParagraphBase* AValue) {
  if (FParagraph == AValue) return;
  FParagraph = AValue;
  ResetCachedIndicesCore();
}

TdxCustomPieceTable* TdxRunBase::GetPieceTable() const { return FParagraph ? FParagraph->PieceTable() : nullptr; }

int32_t TdxRunBase::GetRunIndex() const {
  const int32_t result = FindRunIndex();
  if (result < 0) TzaDiveDizuExceptions::ThrowInternalException();
  return result;
}

int32_t TdxRunBase::FindRunIndex() const {
  // A paragraph out of its story has no place.
  if (!FParagraph || FParagraph->GetLogPosition() < 0) return -1;
  // The paragraph's own runs are tried first as the short way; the search through the whole story
  // is for a run outside the bounds its paragraph has now.
  const int32_t result = FParagraph->GetRunIndex(this);
  return result >= 0 ? result : GetPieceTable()->Runs()->IndexOf(this);
}

// TdxRunCollection

TdxRunBase* TdxRunCollection::TChunk::Insert(int32_t AOffset, int32_t ASize, TdxRunBase* AItem) {
  // A full chunk gives up its last run to make room, and the caller must store the returned run
  // further on, as nothing else holds it. Null means the chunk had room.
  TdxRunBase* overflow = nullptr;
  if (ASize == ChunkCapacity) overflow = At(--ASize);
  // The shorter side moves: with 8 runs and room for more, inserting at 2 moves the head back and
  // shifts two runs, not six. In a full chunk the head moves onto the slot that the overflow left.
  if (AOffset < ASize - AOffset) {
    FHead = (FHead - 1) & ChunkMask;
    for (int32_t i = 0; i < AOffset; ++i) At(i) = At(i + 1);
  } else {
    for (int32_t i = ASize; i > AOffset; --i) At(i) = At(i - 1);
  }
  At(AOffset) = AItem;
  return overflow;
}

TdxRunBase* TdxRunCollection::TChunk::Extract(int32_t AOffset, int32_t ASize) {
  TdxRunBase* result = At(AOffset);
  if (AOffset < ASize - 1 - AOffset) {
    for (int32_t i = AOffset; i > 0; --i) At(i) = At(i - 1);
    // Freed slots are set to null, because the carry loop in the list's Insert ends when it picks
    // up a null.
    At(0) = nullptr;
    FHead = (FHead + 1) & ChunkMask;
  } else {
    for (int32_t i = AOffset; i < ASize - 1; ++i) At(i) = At(i + 1);
    At(ASize - 1) = nullptr;
  }
  return result;
}

void TdxRunCollection::CheckIndex(int32_t AIndex, int32_t ACount) {
  if (AIndex < 0 || AIndex >= ACount) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
}

// All chunks but the last are full, which is what lets an index be split into chunk and offset by
// shift and mask. The last one holds the rest, which is 0 for an emptied chunk that is still kept.
int32_t TdxRunCollection::ChunkSize(size_t AChunk) const {
  if (AChunk + 1 < FChunks.size()) return ChunkCapacity;
  return FCount - static_cast<int32_t>(AChunk) * ChunkCapacity;
}

void TdxRunCollection::Insert(int32_t AIndex, std::unique_ptr<TdxRunBase> AItem) {
  CheckIndex(AIndex, FCount + 1);
  // A chunk is added only when every slot is taken, so a carried run has somewhere to go. It
  // happens before any run moves, so a failed allocation leaves the list unchanged.
  if (FCount == static_cast<int32_t>(FChunks.size()) * ChunkCapacity) FChunks.push_back(std::make_unique<TChunk>());
  auto chunk = static_cast<size_t>(AIndex >> ChunkShift);
  TdxRunBase* carried = FChunks[chunk]->Insert(AIndex & ChunkMask, ChunkSize(chunk), AItem.release());
  // The slot before a ring's head is its last run when the chunk is full, else free:
  // the carried run takes that slot and either the last run goes on or nothing does.
  while (carried) {
    TChunk& next = *FChunks[++chunk];
    next.FHead = (next.FHead - 1) & ChunkMask;
    std::swap(next.FSlots[static_cast<size_t>(next.FHead)], carried);
  }
  ++FCount;
}

std::unique_ptr<TdxRunBase> TdxRunCollection::Extract(int32_t AIndex) {
  CheckIndex(AIndex, FCount);
  // An emptied last chunk is kept until now, so that runs going in and out at a
  // chunk boundary do not allocate a chunk each time.
  if (ChunkSize(FChunks.size() - 1) == 0) FChunks.pop_back();
  auto chunk = static_cast<size_t>(AIndex >> ChunkShift);
  std::unique_ptr<TdxRunBase> result(FChunks[chunk]->Extract(AIndex & ChunkMask, ChunkSize(chunk)));
  // Each later chunk gives its first run to the free last slot of the one before.
  for (++chunk; chunk < FChunks.size(); ++chunk) {
    TChunk& next = *FChunks[chunk];
    FChunks[chunk - 1]->At(ChunkMask) = std::exchange(next.FSlots[static_cast<size_t>(next.FHead)], nullptr);
    next.FHead = (next.FHead + 1) & ChunkMask;
  }
  // ChunkSize reads the count, so it changes only after the sizes have been used.
  --FCount;
  return result;
}

void TdxRunCollection::Clear() {
  for (int32_t i = 0; i < FCount; ++i) delete Slot(i);
  FChunks.clear();
  FCount = 0;
}

int32_t TdxRunCollection::IndexOf(const TdxRunBase* AItem) const {
  for (int32_t i = FCount - 1; i >= 0; --i)
    if (Slot(i) == AItem) return i;
  return -1;
}

// The old run goes to the caller, and is deleted at once if the result is ignored.
std::unique_ptr<TdxRunBase> TdxRunCollection::SetItem(int32_t AIndex, std::unique_ptr<TdxRunBase> AItem) {
  CheckIndex(AIndex, FCount);
  return std::unique_ptr<TdxRunBase>(std::exchange(Slot(AIndex), AItem.release()));
}

// TdxParagraphBase

int32_t TdxParagraphBase::GetListLevelIndex() const { NotImplemented(u"GetListLevelIndex"); }

// The last index is cut to the runs that exist and a negative first index is tolerated, so bounds
// that are unset or reach too far only give -1.
int32_t TdxParagraphBase::GetRunIndex(const TdxRunBase* ARun) const {
  const TdxRunCollection* runs = FPieceTable->Runs();
  const int32_t first = GetFirstRunIndex();
  for (int32_t i = std::min(GetLastRunIndex(), runs->GetCount() - 1); i >= first && i >= 0; --i)
    if (runs->GetItem(i) == ARun) return i;
  return -1;
}

bool TdxParagraphBase::GetIsLast() const { return GetIndex() + 1 == FPieceTable->GetParagraphCount(); }

// TdxCustomPieceTable

void TdxCustomPieceTable::CreateContent() {
  FRuns = CreateRuns();
  FParagraphs = CreateParagraphCollection();
}

void TdxCustomPieceTable::Clear() {
  FParagraphs->Clear();
  FRuns->Clear();
}

// A miss comes back as the complement of an index. With 4 paragraphs, ~4 means past the end and
// yields paragraph 3; other misses throw. The strict flag has no effect.
int32_t TdxCustomPieceTable::FindParagraphIndex(int32_t ALogPosition, bool /*AStrictSearch*/) const {
  const int32_t result = FindParagraphIndexCore(ALogPosition);
  if (result >= 0) return result;
  if (result == ~GetParagraphCount()) return GetParagraphCount() - 1;
  TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", ALogPosition);
}

int32_t TdxCustomPieceTable::FindRunStartLogPosition(const TdxParagraphBase* AParagraph, int32_t ALogPosition,
                                                     int32_t& ARunIndex) const {
  // The end position belongs to the paragraph's last run, which is taken to start there, so no
  // lengths are summed.
  if (ALogPosition == AParagraph->GetEndLogPosition()) {
    ARunIndex = AParagraph->GetLastRunIndex();
    return ALogPosition;
  }
  int32_t start = AParagraph->GetLogPosition();
  for (int32_t i = AParagraph->GetFirstRunIndex(); i <= AParagraph->GetLastRunIndex(); ++i) {
    const int32_t end = start + RunOf(this, i)->GetLength();
    // A run covers its start but not its end, so at 13, with runs of 3, 4 and 1 from 10, the
    // second run is found. An empty run never matches.
    if (start <= ALogPosition && ALogPosition < end) {
      ARunIndex = i;
      return start;
    }
    start = end;
  }
  ARunIndex = -1;
  return -1;
}

int32_t TdxCustomPieceTable::GetRunLogPosition(int32_t ARunIndex) const {
  const TdxParagraphBase* paragraph = RunOf(this, ARunIndex)->Paragraph();
  return paragraph->GetLogPosition() + RunsLength(this, paragraph->GetFirstRunIndex(), ARunIndex);
}

int32_t TdxCustomPieceTable::GetRunLogPosition(const TdxRunBase* ARun) const {
  const TdxParagraphBase* paragraph = ARun->Paragraph();
  int32_t result = paragraph->GetLogPosition();
  for (int32_t i = paragraph->GetFirstRunIndex(); i <= paragraph->GetLastRunIndex(); ++i) {
    const TdxRunBase* run = RunOf(this, i);
    if (run == ARun) return result;
    result += run->GetLength();
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

int32_t TdxCustomPieceTable::CalculateRunIndex(const TdxRunBase* ARun, int32_t ADefaultResultWhenNotFound) const {
  const TdxParagraphBase* paragraph = ARun->Paragraph();
  const int32_t first = paragraph->GetFirstRunIndex();
  if (first < 0) return ADefaultResultWhenNotFound;
  const int32_t last = std::min(paragraph->GetLastRunIndex(), FRuns->GetCount() - 1);
  for (int32_t i = first; i <= last; ++i)
    if (RunOf(this, i) == ARun) return i;
  return ADefaultResultWhenNotFound;
}

// The end is the last position inside the range, so 10 with a length of 5 ends at 14. A length of
// 0 puts the end one before the start.
std::unique_ptr<TdxRunInfo> TdxCustomPieceTable::FindRunInfo(int32_t ALogPositionStart, int32_t ALength) {
  auto result = std::make_unique<TdxRunInfo>(this);
  CalculateRunInfoStart(ALogPositionStart, *result);
  CalculateRunInfoEnd(ALogPositionStart + ALength - 1, *result);
  return result;
}

void TdxCustomPieceTable::CalculateRunInfoStart(int32_t ALogPosition, TdxRunInfo& AResult) const {
  CalculateRunInfoPosition(ALogPosition, AResult.Start());
}

void TdxCustomPieceTable::CalculateRunInfoEnd(int32_t ALogPosition, TdxRunInfo& AResult) const {
  CalculateRunInfoPosition(ALogPosition, AResult.End());
}

void TdxCustomPieceTable::CalculateRunInfoPosition(int32_t ALogPosition, TdxDocumentModelPosition& APos) const {
  // The search is limited to the document's end, but the position keeps the log position asked
  // for, which can then lie past its run.
  const int32_t logPosition = std::min(ALogPosition, GetDocumentEndLogPosition());
  const int32_t paragraphIndex = FindParagraphIndex(logPosition);
  int32_t runIndex = -1;
  const int32_t runStart =
      FindRunStartLogPosition(ParagraphOf(this, paragraphIndex), logPosition, runIndex);
  APos.SetLogPosition(ALogPosition);
  APos.SetParagraphIndex(paragraphIndex);
  APos.SetRunIndex(runIndex);
  APos.SetRunStartLogPosition(runStart);
}

void TdxCustomPieceTable::ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                                       int32_t AEndRunIndex) {
  FContentType->ApplyChanges(AChangeType, AStartRunIndex, AEndRunIndex);
}

void TdxCustomPieceTable::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                                           int32_t AEndRunIndex) {
  FContentType->ApplyChangesCore(AActions, AStartRunIndex, AEndRunIndex);
}

void TdxCustomPieceTable::ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                                                 TdxSectionPropertyModifierBase& AModifier) {
  FContentType->ApplySectionFormatting(ALogPositionStart, ALength, AModifier);
}

int32_t TdxCustomPieceTable::LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const {
  return FContentType->LookupSectionIndexByParagraphIndex(AParagraphIndex);
}

bool TdxCustomPieceTable::GetIsMain() const { return FContentType->GetIsMain(); }

// TdxPositionConverter

TdxDocumentModelPosition TdxPositionConverter::ToDocumentModelPosition(TdxCustomPieceTable* APieceTable,
                                                                       int32_t ALogPosition) {
  // Setting the log position alone leaves the indexes unfilled; Update finds the paragraph and run
  // for it.
  TdxDocumentModelPosition result(APieceTable);
  result.SetLogPosition(ALogPosition);
  result.Update();
  return result;
}
