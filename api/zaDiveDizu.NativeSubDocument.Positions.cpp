/*
 * Creates the API's positions and ranges from log positions, checks those handed back by callers,
 * and holds the clamping rules that the other operations share. A position belongs to the piece
 * table it was made on, and the Check methods compare that table with this story's before the
 * object is used. Log positions run from 0 to the final paragraph mark, while exclusive ends may
 * be one higher. SetSelectionCore is the exception to the story rule, as it works on the model's
 * active story.
 */
#include "api/zaDiveDizu.NativeSubDocument.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>

TdxNativeSubDocument::TPositionRef TdxNativeSubDocument::CreateNativePosition(const TdxDocumentModelPosition& APos) {
  return MakeApiRef<IzaDiveDizuDocumentPosition>(new TdxNativeDocumentPosition(*this, APos));
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::CreateNativeRange(const TdxDocumentModelPosition& AStart,
                                                                         const TdxDocumentModelPosition& AEnd) {
  return MakeApiRef<IzaDiveDizuDocumentRange>(new TdxNativeDocumentRange(*this, AStart, AEnd));
}

// The log position as given; paragraph and run those of the story's last character at most.
TdxNativeSubDocument::TPositionRef TdxNativeSubDocument::CreatePositionCore(int32_t ALogPosition) {
  TdxRunInfo info(GetPieceTable());
  GetPieceTable()->CalculateRunInfoStart(ALogPosition, info);
  return CreateNativePosition(info.Start());
}

TdxNativeSubDocument::TPositionRef TdxNativeSubDocument::CreatePosition(int32_t AStart) {
  CheckValid(this);
  return CreatePositionCore(AStart);
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::CreateRange(int32_t AStart, int32_t ALength) {
  CheckValid(this);
  // One character more than the length is asked for, because the run info's end is the position of
  // its last character. Start 5 and length 3 look up 5 to 8, so the range ends at 8, just behind
  // its content.
  const std::unique_ptr<TdxRunInfo> info = GetPieceTable()->FindRunInfo(AStart, ALength + 1);
  return CreateNativeRange(info->Start(), info->End());
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::CreateRange(const IzaDiveDizuDocumentPosition* AStart,
                                                                   int32_t ALength) {
  return CreateRange(ApiCast<const TdxNativeDocumentPosition>(AStart).GetLogPosition(), ALength);
}

// The position is calculated twice so that the two ends are separate objects rather than one
// shared by both.
TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::CreateZeroLengthRange(int32_t ALogPosition) {
  return MakeApiRef<IzaDiveDizuDocumentRange>(
      new TdxNativeDocumentRange(CreatePositionCore(ALogPosition), CreatePositionCore(ALogPosition)));
}

TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::GetRange() {
  CheckValid(this);
  // Relies on the story having at least one paragraph; the same holds for GetLength and
  // GetEndPosition.
  const int32_t last = GetPieceTable()->GetParagraphCount() - 1;
  return CreateNativeRange(TdxDocumentModelPosition::FromParagraphStart(GetPieceTable(), 0),
                           TdxDocumentModelPosition::FromParagraphEnd(GetPieceTable(), last));
}

int32_t TdxNativeSubDocument::GetLength() {
  CheckValid(this);
  const TdxSimpleParagraph& last = *GetPieceTable()->GetParagraphs()->Last();
  // The last paragraph's start already counts everything before it, so no summing is needed: a
  // start of 10 and a length of 5 give 15.
  return last.GetLogPosition() + last.Length();
}

// Does not check validity itself; the Append methods call CheckValid before they use it.
TdxNativeSubDocument::TPositionRef TdxNativeSubDocument::GetEndPosition() {
  const int32_t last = GetPieceTable()->GetParagraphCount() - 1;
  return CreateNativePosition(TdxDocumentModelPosition::FromParagraphEnd(GetPieceTable(), last));
}

int32_t TdxNativeSubDocument::DocumentEndLogPosition() const { return GetPieceTable()->GetDocumentEndLogPosition(); }

// Takes the piece table as an argument so that SetSelectionCore can clamp against the active
// story. With the final mark at 10, -3 becomes 0 and 11 becomes 10.
int32_t TdxNativeSubDocument::NormalizeLogPosition(const TdxPieceTable& APieceTable, int32_t ALogPosition) {
  return std::clamp(ALogPosition, 0, APieceTable.GetDocumentEndLogPosition());
}

int32_t TdxNativeSubDocument::NormalizeLogPosition(int32_t ALogPosition) const {
  return NormalizeLogPosition(*GetPieceTable(), ALogPosition);
}

void TdxNativeSubDocument::ThrowDocumentPositionPieceTableMismatch() {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(
      GetResString(szaDiveDizuExceptionDocumentPositionDoesntMatchDocument));
}

const TdxNativeDocumentPosition& TdxNativeSubDocument::CheckDocumentPosition(const IzaDiveDizuDocumentPosition* APos) const {
  const auto& position = ApiCast<const TdxNativeDocumentPosition>(APos);
  // Compared by identity, so a position on a different piece table is refused even when its number
  // would fit here.
  if (position.GetPosition().PieceTable() != GetPieceTable()) ThrowDocumentPositionPieceTableMismatch();
  return position;
}

const TdxNativeDocumentRange& TdxNativeSubDocument::CheckDocumentRange(const IzaDiveDizuDocumentRange* ARange) const {
  const auto& range = ApiCast<const TdxNativeDocumentRange>(ARange);
  // Looking at the start is enough for ranges made here, whose two ends are created on the same
  // piece table.
  if (range.NativeStart().GetPosition().PieceTable() != GetPieceTable()) ThrowDocumentPositionPieceTableMismatch();
  return range;
}

TdxParagraphRange TdxNativeSubDocument::CalculateParagraphsRange(const IzaDiveDizuDocumentRange* ARange) const {
  const TdxNativeDocumentRange& range = CheckDocumentRange(ARange);
  const int32_t first = range.NativeNormalizedStart().GetPosition().ParagraphIndex();
  const TdxDocumentModelPosition& end = range.NativeNormalizedEnd().GetPosition();
  int32_t last = end.ParagraphIndex();
  const TdxSimpleParagraph& endParagraph = *GetPieceTable()->GetParagraphs()->GetItem(last);
  // A range that ends exactly at the start of a paragraph contains none of it, so that paragraph
  // is left out. With paragraphs at 0, 5 and 10, a range from 2 to 10 gives 0 to 1. An empty range
  // at 10 still gives 2 to 2, since the maximum keeps the end from falling below the first.
  if (end.LogPosition() == endParagraph.GetLogPosition()) last = std::max(first, last - 1);
  return TdxParagraphRange{first, last};
}

void TdxNativeSubDocument::SetSelectionCore(int32_t AStart, int32_t AEnd, bool AForceUpdateTableSelection) {
  TdxDocumentModel& model = *GetDocumentModel();
  TdxSelection& selection = *model.GetSelection();
  const TdxPieceTable& story = *model.GetActivePieceTable();
  const int32_t start = NormalizeLogPosition(story, AStart);
  // The end may be one past the final mark, so that the mark itself can be selected.
  const int32_t end = std::min(AEnd, story.GetDocumentEndLogPosition() + 1);
  InUpdate(model, [&] {
    InUpdate(selection, [&] {
      selection.ClearMultiSelection();
      selection.SetStart(start);
      selection.SetEnd(end);
      selection.SetStartCell(start);
      // The table selection is refreshed only on request, and never for an empty selection.
      if (start != end && AForceUpdateTableSelection) {
        selection.UpdateTableSelectionEnd(end);
        selection.UpdateTableSelectionStart(start);
      }
    });
  });
}
