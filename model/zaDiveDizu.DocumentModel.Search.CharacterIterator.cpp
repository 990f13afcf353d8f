/*
 * Copies a story's visible text run by run into a buffer and finds the model position behind a
 * buffer index by walking the runs again. AppendBuffer drops what was shifted past, lets the
 * direction's AppendBufferCore read more and then settles the start position; ShiftBuffer moves
 * the offset and the current position together. Of FStartPosition and FEndPosition one is the
 * current position and the other marks how far reading has got, and the two directions swap these
 * roles. The mapping holds only while a visible run's text has as many characters as the run's
 * length.
 */
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <vector>

namespace {

constexpr char16_t ObjectReplacementCharacter = RunKindCharacter(TdxRunKind::InlineObject);
constexpr char16_t FloatingObjectAnchorCharacter = RunKindCharacter(TdxRunKind::FloatingObjectAnchor);

// An entry of Lower counts only once its bit in Known is set, because an unfilled entry is zero
// and zero is a code unit too. The letters take 65,536 times two bytes, 128 KB for each thread
// that searches.
struct TLowerCaseTable {
  TdxLanguageId Language = 0;
  std::vector<char16_t> Lower = std::vector<char16_t>(0x10000);
  std::bitset<0x10000> Known;
};

}  // namespace

char16_t SearchLowerCase(char16_t ACh, TdxLanguageId ALanguage) {
  thread_local std::unique_ptr<TLowerCaseTable> table;
  if (!table || table->Language != ALanguage) {
    table = std::make_unique<TLowerCaseTable>();
    table->Language = ALanguage;
  }
  if (!table->Known[ACh]) {
    table->Lower[ACh] = TdxCharacter::ToLower(ACh, ALanguage);
    table->Known.set(ACh);
  }
  return table->Lower[ACh];
}

// TdxBufferedDocumentCharacterIterator

TdxBufferedDocumentCharacterIterator::TdxBufferedDocumentCharacterIterator(
    const TdxDocumentModelPosition& AStartPosition)
    : FStartPosition(AStartPosition),
      FEndPosition(AStartPosition),
      FPieceTable(static_cast<TdxPieceTable*>(AStartPosition.PieceTable())),
      FLanguage(GetDefaultLanguage()) {}

TdxPieceTable* TdxBufferedDocumentCharacterIterator::GetPieceTable() const { return FPieceTable; }

const TdxTextRunBase& TdxBufferedDocumentCharacterIterator::Run(int32_t ARunIndex) const {
  return *FPieceTable->GetRuns()->GetItem(ARunIndex);
}

int32_t TdxBufferedDocumentCharacterIterator::RunLength(int32_t ARunIndex) const { return Run(ARunIndex).GetLength(); }

int32_t TdxBufferedDocumentCharacterIterator::RunParagraphIndex(int32_t ARunIndex) const {
  return Run(ARunIndex).Paragraph()->GetIndex();
}

int32_t TdxBufferedDocumentCharacterIterator::LastRunIndex() const { return FPieceTable->GetRuns()->GetCount() - 1; }

// The four values have to agree with each other, so they are set together. A caller that wants a
// place inside the run sets the log position again afterwards.
void TdxBufferedDocumentCharacterIterator::EnterRun(TdxDocumentModelPosition& APos, int32_t ARunIndex,
                                                    int32_t ALogPosition, int32_t AParagraph) {
  APos.SetLogPosition(ALogPosition);
  APos.SetRunStartLogPosition(ALogPosition);
  APos.SetRunIndex(ARunIndex);
  APos.SetParagraphIndex(AParagraph);
}

bool TdxBufferedDocumentCharacterIterator::IsRunVisible(int32_t ARunIndex) const {
  // No run has the index -1, so the first call asks the filter. A remembered answer is not renewed
  // if the run's visibility changes meanwhile.
  if (ARunIndex != FVisibleRunIndex) {
    FVisibleRunValue = FPieceTable->VisibleTextFilter()->IsRunVisible(ARunIndex);
    FVisibleRunIndex = ARunIndex;
  }
  return FVisibleRunValue;
}

std::u16string TdxBufferedDocumentCharacterIterator::GetRunText(const TdxTextRunBase& ARun) const {
  if (dynamic_cast<const TdxParagraphRun*>(&ARun)) return u"\r";
  return ARun.GetNonEmptyText(FPieceTable->TextBuffer());
}

void TdxBufferedDocumentCharacterIterator::AppendBuffer(int32_t AMinLength) {
  // Only characters beyond FOffset count: with 10 read and 7 shifted past, a request for 3 reads
  // nothing, while a request for 4 flushes and reads on.
  if (AMinLength + FOffset - static_cast<int32_t>(FBuffer.size()) <= 0) return;
  // Flushing puts FOffset back to 0, and AppendBufferCore relies on that when it measures the
  // whole buffer against AMinLength.
  if (!FBuffer.empty()) FlushBuffer();
  AppendBufferCore(AMinLength);
  EnsureStartPositionIsVisible();
}

void TdxBufferedDocumentCharacterIterator::EnsureStartPositionIsVisible() {
  // With nothing read there is no first character to stand on.
  if (FBuffer.empty() || IsRunVisible(FStartPosition.RunIndex())) return;
  // The start may stand in a hidden run although the buffer begins with a visible character;
  // counting the buffer's length back from the end position lands on that character.
  FStartPosition = GetPositionBackward(FEndPosition, static_cast<int32_t>(FBuffer.size()));
}

void TdxBufferedDocumentCharacterIterator::ShiftBuffer(int32_t ADelta) {
  // The lookup can raise, so it comes before either change and a failure leaves offset and
  // position in step.
  const TdxDocumentModelPosition position = GetPosition(ADelta);
  FOffset += ADelta;
  SetCurrentPosition(position);
}

TdxDocumentModelPosition TdxBufferedDocumentCharacterIterator::GetCharacterPosition(int32_t AIndex) const {
  return GetPosition(AIndex);
}

bool TdxBufferedDocumentCharacterIterator::Compare(int32_t AOffset, char16_t ACh, bool AIgnoreCase) const {
  const char16_t ch = GetCharacters(AOffset);
  if (!Compare(ch, ACh, AIgnoreCase)) return false;
  if (ch != ObjectReplacementCharacter && ch != FloatingObjectAnchorCharacter) return true;
  // The run is looked up through the virtual GetCharacterPosition, because the backward direction
  // finds a character one place further on than its index.
  return dynamic_cast<const TdxTextRun*>(&Run(GetCharacterPosition(AOffset).RunIndex())) != nullptr;
}

bool TdxBufferedDocumentCharacterIterator::Compare(char16_t ACh1, char16_t ACh2, bool AIgnoreCase) const {
  if (ACh1 == ACh2) return true;
  return AIgnoreCase && SearchLowerCase(ACh1, FLanguage) == SearchLowerCase(ACh2, FLanguage);
}

// The result stands on a character. With 2 characters left in the run, offset 1 stays in it and
// offset 2 gives the first character of the next visible run. From a hidden run even offset 0
// moves on to the next visible one.
TdxDocumentModelPosition TdxBufferedDocumentCharacterIterator::GetPositionForward(
    const TdxDocumentModelPosition& APosition, int32_t AOffset) const {
  const int32_t runIndex = APosition.RunIndex();
  int32_t counted = 0;
  if (IsRunVisible(runIndex)) {
    const int32_t rest = RunLength(runIndex) - APosition.GetRunOffset();
    if (AOffset < rest) {
      TdxDocumentModelPosition result = APosition;
      result.SetLogPosition(APosition.LogPosition() + AOffset);
      return result;
    }
    counted = rest;
  }
  int32_t start = APosition.RunStartLogPosition() + RunLength(runIndex);
  const int32_t last = LastRunIndex();
  for (int32_t i = runIndex + 1; i <= last; ++i) {
    const int32_t length = RunLength(i);
    if (IsRunVisible(i)) {
      if (AOffset < counted + length) {
        TdxDocumentModelPosition result = APosition;
        EnterRun(result, i, start, RunParagraphIndex(i));
        result.SetLogPosition(start + AOffset - counted);
        return result;
      }
      counted += length;
    }
    start += length;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

// Here an offset that exactly uses up a run stops at that run's start. From position 12 in a
// visible run starting at 10, offset 5 counts 2 there; if the visible run from 6 to 10 comes
// before it, the remaining 3 give 10 - 3 = 7.
TdxDocumentModelPosition TdxBufferedDocumentCharacterIterator::GetPositionBackward(
    const TdxDocumentModelPosition& APosition, int32_t AOffset) const {
  const int32_t runIndex = APosition.RunIndex();
  int32_t counted = 0;
  if (IsRunVisible(runIndex)) {
    const int32_t offset = APosition.GetRunOffset();
    if (offset >= AOffset) {
      TdxDocumentModelPosition result = APosition;
      result.SetLogPosition(APosition.LogPosition() - AOffset);
      return result;
    }
    counted = offset;
  }
  // The end of run i while the loop looks at it.
  int32_t end = APosition.RunStartLogPosition();
  for (int32_t i = runIndex - 1; i >= 0; --i) {
    const int32_t length = RunLength(i);
    if (IsRunVisible(i)) {
      if (counted + length >= AOffset) {
        TdxDocumentModelPosition result = APosition;
        EnterRun(result, i, end - length, RunParagraphIndex(i));
        result.SetLogPosition(end - (AOffset - counted));
        return result;
      }
      counted += length;
    }
    end -= length;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

// TdxBufferedDocumentCharacterIteratorForward

void TdxBufferedDocumentCharacterIteratorForward::AppendBufferCore(int32_t AMinLength) {
  // The final paragraph mark closes the story and is never read.
  while (static_cast<int32_t>(FBuffer.size()) < AMinLength && FEndPosition.RunIndex() < LastRunIndex()) {
    const int32_t runIndex = FEndPosition.RunIndex();
    const int32_t offset = FEndPosition.GetRunOffset();
    // Only the first run read can have an offset, when reading starts inside it; later ones are
    // entered at their start.
    if (IsRunVisible(runIndex)) FBuffer.append(GetRunText(Run(runIndex)), offset);
    // Position 13 in a run of length 8 starting at 10 gives 13 + 8 - 3 = 18, the next run's start.
    // Hidden runs advance it too, since log positions include them.
    const int32_t next = FEndPosition.LogPosition() + RunLength(runIndex) - offset;
    EnterRun(FEndPosition, runIndex + 1, next, RunParagraphIndex(runIndex + 1));
  }
}

int32_t TdxBufferedDocumentCharacterIteratorForward::CountVisibleCharacters(const TdxDocumentModelPosition& APosition,
                                                                            int32_t ALimit, int32_t AMax) const {
  int32_t count = 0;
  int32_t from = APosition.LogPosition();
  int32_t runStart = APosition.RunStartLogPosition();
  const int32_t last = LastRunIndex();
  for (int32_t i = APosition.RunIndex(); i <= last && count < AMax && from < ALimit; ++i) {
    const int32_t runEnd = runStart + RunLength(i);
    // From position 14 in a run from 10 to 20, a limit of 17 adds 3 and a limit of 30 adds 6
    // before the next run is looked at.
    if (IsRunVisible(i)) count += std::min(runEnd, ALimit) - from;
    runStart = runEnd;
    from = runEnd;
  }
  return std::min(count, AMax);
}

void TdxBufferedDocumentCharacterIteratorForward::FlushBuffer() {
  FBuffer.erase(0, FOffset);
  FOffset = 0;
}

// TdxBufferedDocumentCharacterIteratorBackward

void TdxBufferedDocumentCharacterIteratorBackward::AppendBufferCore(int32_t AMinLength) {
  int32_t logPosition = FStartPosition.LogPosition();
  int32_t runIndex = FStartPosition.RunIndex();
  const int32_t offset = FStartPosition.GetRunOffset();
  if (offset > 0) {
    // The part of the run before the position is taken whole, even if it is longer than
    // AMinLength.
    if (IsRunVisible(runIndex)) FBuffer.insert(0, GetRunText(Run(runIndex)), 0, offset);
    logPosition = FStartPosition.RunStartLogPosition();
  }
  while (static_cast<int32_t>(FBuffer.size()) < AMinLength && runIndex > 0) {
    --runIndex;
    if (IsRunVisible(runIndex)) FBuffer.insert(0, GetRunText(Run(runIndex)));
    logPosition -= RunLength(runIndex);
  }
  // Reading stops at a run's start, so the next call finds offset 0 and does not take the partial
  // run twice.
  EnterRun(FStartPosition, runIndex, logPosition, RunParagraphIndex(runIndex));
}

void TdxBufferedDocumentCharacterIteratorBackward::FlushBuffer() {
  // Backward indexes count from the buffer's end, so the characters shifted past are its last
  // FOffset ones.
  FBuffer.resize(FBuffer.size() - FOffset);
  FOffset = 0;
}

TdxDocumentModelPosition TdxBufferedDocumentCharacterIteratorBackward::GetCharacterPosition(int32_t AIndex) const {
  // Offset 0 is the current position itself, which lies behind character 0: at position 12 within
  // a run, that character is at 11.
  return GetPosition(AIndex + 1);
}

int32_t TdxBufferedDocumentCharacterIteratorBackward::CountVisibleCharacters(const TdxDocumentModelPosition& APosition,
                                                                             int32_t ALimit, int32_t AMax) const {
  int32_t count = 0;
  int32_t to = APosition.LogPosition();
  int32_t runStart = APosition.RunStartLogPosition();
  for (int32_t i = APosition.RunIndex(); count < AMax && to > ALimit;) {
    if (IsRunVisible(i)) count += to - std::max(runStart, ALimit);
    // The loop has to end before the length of a run with index -1 is asked for.
    if (--i < 0) break;
    to = runStart;
    runStart -= RunLength(i);
  }
  return std::min(count, AMax);
}
