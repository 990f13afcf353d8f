/*
 * Decides which runs of a piece table are shown and moves log positions past the ones that are
 * not. IsRunVisibleCore judges a run by its kind, its enclosing fields, its table cell and, for a
 * paragraph mark, the runs before it; the derived filters then apply the Hidden formatting on top.
 * The run searches and position walks ask IsRunVisible, so they follow the filter in use. A walk
 * steps a copy of the caller's position and must keep its run index, run start and log position in
 * agreement. Forward searches end at the last run, which they return untested.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.Core.h"

#include <algorithm>
#include <typeinfo>

namespace {

// The end of one run and the start of the next share a log position, so the run index is compared
// too: a step that merely crosses such a border still counts as progress.
bool SamePlace(const TdxDocumentModelPosition& A, const TdxDocumentModelPosition& B) {
  return A.LogPosition() == B.LogPosition() && A.RunIndex() == B.RunIndex();
}

// Nearly every run is a plain text run, which the casts below never find: its exact type
// answers before a walk along the class hierarchy.
bool IsPlainText(const TdxTextRunBase* ARun) { return typeid(*ARun) == typeid(TdxTextRun); }

// A field result end is hidden whatever its formatting, while a separator is hidden just when its
// formatting says so. The exact-type test lets through classes derived from the two common kinds,
// so those still reach the casts.
bool IsHiddenSeparatorOrResultEnd(const TdxTextRunBase* ARun) {
  if (IsPlainText(ARun) || typeid(*ARun) == typeid(TdxParagraphRun)) return false;
  if (dynamic_cast<const TdxFieldResultEndRun*>(ARun)) return true;
  return dynamic_cast<const TdxSeparatorTextRun*>(ARun) && ARun->GetHidden();
}

// Downgrades Visible and nothing else. ForceVisible passes through untouched, which is how a
// paragraph mark with Hidden formatting can stay in view when the base rule insists on it.
TdxRunVisibility HideHidden(TdxRunVisibility AVisibility, const TdxTextRunBase* ARun) {
  return AVisibility == TdxRunVisibility::Visible && ARun->GetHidden() ? TdxRunVisibility::Hidden : AVisibility;
}

}  // namespace

// Run visibility

int32_t TdxVisibleTextFilterBase::LastRunIndex() const { return FPieceTable->GetRuns()->GetCount() - 1; }

// Gives null for a piece table that holds no tables, so callers treat null as "not in a cell"
// without asking why.
TdxCustomTableCell* TdxVisibleTextFilterBase::ParagraphCell(int32_t AParagraphIndex) const {
  // Every story is a piece table with tables: told by its exact type before the cross cast.
  const IdxTablesHolder* holder = typeid(*FPieceTable) == typeid(TdxPieceTable)
                                      ? static_cast<const TdxPieceTable*>(FPieceTable)
                                      : dynamic_cast<const IdxTablesHolder*>(FPieceTable);
  return holder ? holder->GetParagraphCellCore(AParagraphIndex) : nullptr;
}

bool TdxVisibleTextFilterBase::IsInContinuedMergeCell(int32_t AParagraphIndex) const {
  const TdxCustomTableCell* cell = ParagraphCell(AParagraphIndex);
  return cell && cell->IsContinueVerticalMerging();
}

// A field shows its code or its result, never both. A run of the field that lies outside the shown
// range, such as one between the two, is not visible.
bool TdxVisibleTextFilterBase::IsFieldRunVisibleCore(int32_t ARunIndex, const TdxField& AField) const {
  return AField.GetIsCodeView() ? AField.Code().Contains(ARunIndex) : AField.Result().Contains(ARunIndex);
}

// Each enclosing field must show the half the run lies in. A run in the result of an inner field
// is still hidden when that inner field sits in the code of an outer field showing its result.
bool TdxVisibleTextFilterBase::IsFieldRunVisible(int32_t ARunIndex, const TdxField& AField) const {
  for (const TdxField* field = &AField; field; field = field->GetParent())
    if (!IsFieldRunVisibleCore(ARunIndex, *field)) return false;
  return true;
}

bool TdxVisibleTextFilterBase::GetRunVisibilityInField(int32_t ARunIndex) const {
  const TdxField* field = FPieceTable->FindFieldByRunIndex(ARunIndex);
  return !field || IsFieldRunVisible(ARunIndex, *field);
}

// Walks back to the nearest visible run and tells whether it is something other than a paragraph
// mark. The walk may leave the paragraph: an empty one meets the mark before it and gives false.
// IsRunVisible can lead back here for an earlier mark, but the index falls with each round, so the
// recursion ends.
bool TdxVisibleTextFilterBase::HasVisibleRunInParagraph(int32_t ALastParagraphRun) const {
  for (int32_t i = ALastParagraphRun - 1; i >= 0; --i)
    if (IsRunVisible(i)) return !dynamic_cast<const TdxParagraphRun*>(FPieceTable->GetRuns()->GetItem(i));
  return false;
}

// The tests go from hiding to forcing: kind and fields first, then a covered cell, and after that
// paragraph marks alone. ForceVisible must come last, since a mark inside a collapsed field or a
// covered cell has to stay hidden even when it ends a cell.
TdxRunVisibility TdxVisibleTextFilterBase::IsRunVisibleCore(int32_t ARunIndex) const {
  const TdxTextRunBase* run = FPieceTable->GetRuns()->GetItem(ARunIndex);
  if (IsHiddenSeparatorOrResultEnd(run) || !GetRunVisibilityInField(ARunIndex)) return TdxRunVisibility::Hidden;
  const int32_t paragraphIndex = run->Paragraph()->GetIndex();
  const TdxCustomTableCell* cell = ParagraphCell(paragraphIndex);
  // A cell the one above covers shows nothing of its own: text left in it, its mark
  // hidden, would join the next cell's paragraph.
  if (cell && cell->IsContinueVerticalMerging()) return TdxRunVisibility::Hidden;
  if (IsPlainText(run) || !dynamic_cast<const TdxParagraphRun*>(run)) return TdxRunVisibility::Visible;
  // The mark that ends a cell holds the cell's content apart from the next one, so Hidden
  // formatting may not remove it.
  if (cell && cell->GetEndParagraphIndexCore() == paragraphIndex) return TdxRunVisibility::ForceVisible;
  if (paragraphIndex + 1 < FPieceTable->GetParagraphCount()) {
    const TdxCustomTableCell* next = ParagraphCell(paragraphIndex + 1);
    const int32_t lastRun = run->Paragraph()->GetLastRunIndex();
    // Two neighbouring paragraphs of the same cell skip this, so their mark can be hidden and the
    // text joined. Elsewhere visible text forces the mark: with run 4 visible and run 5 a mark
    // formatted as hidden, run 5 is ForceVisible. If run 4 is hidden and run 3 is a visible mark,
    // the answer is plain Visible and the filter may hide run 5.
    if ((!cell || !next || cell != next) && HasVisibleRunInParagraph(std::min(ARunIndex, lastRun)))
      return TdxRunVisibility::ForceVisible;
  }
  return TdxRunVisibility::Visible;
}

std::unique_ptr<TdxVisibleTextFilterBase> TdxEmptyTextFilter::Clone(TdxSimplePieceTable* APieceTable) const {
  return std::make_unique<TdxEmptyTextFilter>(APieceTable);
}

std::unique_ptr<TdxVisibleTextFilterBase> TdxVisibleTextFilter::Clone(TdxSimplePieceTable* APieceTable) const {
  return std::make_unique<TdxVisibleTextFilter>(APieceTable);
}

// The filter stands for "hidden text not shown": the piece table swaps in the empty
// filter when the option shows it.
TdxRunVisibility TdxVisibleTextFilter::IsRunVisibleCore(int32_t ARunIndex) const {
  return HideHidden(TdxVisibleTextFilterBase::IsRunVisibleCore(ARunIndex), PieceTable()->GetRuns()->GetItem(ARunIndex));
}

bool TdxVisibleTextFilter::IsRunVisible(int32_t ARunIndex) const {
  // The last run counts as visible even when the core rule hides it, so a walk through the runs
  // has a place to end.
  return IsRunVisibleCore(ARunIndex) != TdxRunVisibility::Hidden || ARunIndex == PieceTable()->GetRuns()->GetCount() - 1;
}

std::unique_ptr<TdxVisibleTextFilterBase> TdxVisibleOnlyTextFilter::Clone(TdxSimplePieceTable* APieceTable) const {
  return std::make_unique<TdxVisibleOnlyTextFilter>(APieceTable);
}

TdxRunVisibility TdxVisibleOnlyTextFilter::IsRunVisibleCore(int32_t ARunIndex) const {
  return HideHidden(TdxVisibleTextFilterBase::IsRunVisibleCore(ARunIndex), PieceTable()->GetRuns()->GetItem(ARunIndex));
}

// Run search

int32_t TdxVisibleTextFilterBase::FindVisibleRunForward(int32_t ARunIndex) const {
  // The search includes ARunIndex itself. The last run is the fallback and is returned without a
  // visibility test, also when ARunIndex already lies at or past it.
  const int32_t last = LastRunIndex();
  for (int32_t i = ARunIndex; i < last; ++i)
    if (IsRunVisible(i)) return i;
  return last;
}

int32_t TdxVisibleTextFilterBase::FindVisibleParagraphRunForward(int32_t ARunIndex) const {
  // The fallback is not tested for being a paragraph mark either; the result is then simply the
  // last run.
  const int32_t last = LastRunIndex();
  for (int32_t i = ARunIndex; i < last; ++i)
    if (dynamic_cast<const TdxParagraphRun*>(FPieceTable->GetRuns()->GetItem(i)) && IsRunVisible(i)) return i;
  return last;
}

int32_t TdxVisibleTextFilterBase::GetNextVisibleRunIndex(int32_t ARunIndex) const {
  return FindVisibleRunForward(ARunIndex + 1);
}

int32_t TdxVisibleTextFilterBase::GetPrevVisibleRunIndex(int32_t ARunIndex) const {
  // Run 0 is the fallback and is not tested, so a result of 0 does not prove that run 0 is
  // visible.
  for (int32_t i = ARunIndex - 1; i > 0; --i)
    if (IsRunVisible(i)) return i;
  return 0;
}

// Position tests

template <class TRun>
int32_t TdxVisibleTextFilterBase::RunStartingAt(const TdxDocumentModelPosition& APos) const {
  // A border between runs can be written as the end of one or the start of the next; both lead to
  // the later run here. If run 3 has length 5, offset 5 tests run 4, while offset 2 gives -1. The
  // end of the last run gives -1 as well, having no run after it.
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  int32_t runIndex = APos.RunIndex();
  if (APos.GetRunOffset() != 0) {
    if (APos.GetRunOffset() != runs.GetItem(runIndex)->GetLength() || runIndex >= LastRunIndex()) return -1;
    ++runIndex;
  }
  return dynamic_cast<const TRun*>(runs.GetItem(runIndex)) ? runIndex : -1;
}

bool TdxVisibleTextFilterBase::IsPositionBeforeFieldResultEndRun(const TdxDocumentModelPosition& APos) const {
  return RunStartingAt<TdxFieldResultEndRun>(APos) >= 0;
}

bool TdxVisibleTextFilterBase::IsPositionBeforeInvisibleFieldCodeStartRun(const TdxDocumentModelPosition& APos) const {
  const int32_t codeStart = RunStartingAt<TdxFieldCodeStartRun>(APos);
  return codeStart >= 0 && !IsPositionVisible(codeStart);
}

bool TdxVisibleTextFilterBase::IsPositionBeforeInvisibleFieldCodeEndRun(const TdxDocumentModelPosition& APos) const {
  return IsPositionBeforeInvisibleFieldCodeStartRun(APos);
}

// Looks at the direct parent alone. A field without a parent passes; a nested one passes when it
// lies in the parent's code and the code is shown, or outside the code and the result is shown.
bool TdxVisibleTextFilterBase::IsPositionVisible(int32_t AFieldCodeStartRunIndex) const {
  const TdxField* field = FPieceTable->FindFieldByRunIndex(AFieldCodeStartRunIndex);
  const TdxField* parent = field ? field->GetParent() : nullptr;
  if (!parent) return true;
  return parent->Code().Contains(field->GetFirstRunIndex()) == parent->GetIsCodeView();
}

// Accepts both spellings of the border: the end of the code end run, or offset 0 of the run after
// it.
bool TdxVisibleTextFilterBase::IsPositionAfterFieldCodeEndRun(const TdxDocumentModelPosition& APos) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  const TdxTextRunBase* run = runs.GetItem(APos.RunIndex());
  if (APos.GetRunOffset() == run->GetLength() && dynamic_cast<const TdxFieldCodeEndRun*>(run)) return true;
  return APos.GetRunOffset() == 0 && APos.RunIndex() > 0 &&
         dynamic_cast<const TdxFieldCodeEndRun*>(runs.GetItem(APos.RunIndex() - 1));
}

bool TdxVisibleTextFilterBase::IsPositionOnInvisibleCellParagraph(const TdxDocumentModelPosition& APos) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  const TdxTextRunBase* run = runs.GetItem(APos.RunIndex());
  if (APos.GetRunOffset() != 0) {
    if (APos.GetRunOffset() != run->GetLength() || APos.RunIndex() >= LastRunIndex()) return false;
    run = runs.GetItem(APos.RunIndex() + 1);
  }
  return dynamic_cast<const TdxParagraphRun*>(run) && IsInContinuedMergeCell(run->Paragraph()->GetIndex());
}

// Positions

TdxDocumentModelPosition TdxVisibleTextFilterBase::GetModelPosition(int32_t ALogPosition) const {
  return TdxPositionConverter::ToDocumentModelPosition(FPieceTable, ALogPosition);
}

// From a hidden run the answer is the start of the next visible run, or of the last run. The sum
// starts at the run's start, so the offset inside it does not matter: a hidden run at 10 of length
// 4 followed by a hidden run of length 3 gives 17.
int32_t TdxVisibleTextFilterBase::GetVisibleLogPosition(const TdxDocumentModelPosition& APos) const {
  if (IsRunVisible(APos.RunIndex())) return APos.LogPosition();
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  int32_t result = APos.RunStartLogPosition() + runs.GetItem(APos.RunIndex())->GetLength();
  for (int32_t i = APos.RunIndex() + 1; i < LastRunIndex() && !IsRunVisible(i); ++i) result += runs.GetItem(i)->GetLength();
  return result;
}

int32_t TdxVisibleTextFilterBase::GetVisibleLogPosition(const TdxDocumentModelPosition& APos,
                                                        bool ASkipFieldBoundaryRanges) const {
  TdxDocumentModelPosition pos = APos;
  const auto onBoundary = [&] {
    return (ASkipFieldBoundaryRanges && (IsPositionBeforeFieldResultEndRun(pos) || IsPositionAfterFieldCodeEndRun(pos) ||
                                         IsPositionBeforeInvisibleFieldCodeStartRun(pos))) ||
           IsPositionOnInvisibleCellParagraph(pos);
  };
  // Steps back until the position is off the boundaries. Log position 0 ends the loop, and so does
  // a step that changes nothing, which would otherwise repeat forever.
  while (pos.LogPosition() > 0 && onBoundary()) {
    const TdxDocumentModelPosition before = pos;
    PrevVisiblePositionCore(pos, ASkipFieldBoundaryRanges);
    if (SamePlace(pos, before)) break;
  }
  return pos.LogPosition();
}

// Returns true when a visible character was stepped over and false when the position merely
// crossed a border or hidden runs. Callers use this to tell whether they have really moved.
bool TdxVisibleTextFilterBase::NextVisiblePositionCore(TdxDocumentModelPosition& APos,
                                                       bool ABreakAfterFieldResultEndRun) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  int32_t runIndex = APos.RunIndex();
  const int32_t length = runs.GetItem(runIndex)->GetLength();
  const bool visible = IsRunVisible(runIndex);
  if (APos.GetRunOffset() < length && visible) {
    APos.SetLogPosition(APos.LogPosition() + 1);
    // A step that reaches the end of a run is rewritten as the start of the next. In a run at 10
    // of length 3, going from 12 gives 13, in the next run with offset 0.
    if (APos.GetRunOffset() == length && runIndex < LastRunIndex()) {
      APos.SetRunIndex(runIndex + 1);
      APos.SetRunStartLogPosition(APos.LogPosition());
    }
    return true;
  }
  if (!visible) APos.SetLogPosition(APos.RunStartLogPosition() + length);
  while (runIndex < LastRunIndex()) {
    APos.SetRunStartLogPosition(APos.RunStartLogPosition() + runs.GetItem(runIndex)->GetLength());
    APos.SetRunIndex(++runIndex);
    APos.SetLogPosition(APos.RunStartLogPosition());
    if (IsRunVisible(runIndex)) break;
    // The position is put past the hidden run at once, so it is right if the loop ends here, at
    // the last run or at a field result end.
    APos.SetLogPosition(APos.LogPosition() + runs.GetItem(runIndex)->GetLength());
    if (ABreakAfterFieldResultEndRun && dynamic_cast<const TdxFieldResultEndRun*>(runs.GetItem(runIndex))) break;
  }
  return false;
}

int32_t TdxVisibleTextFilterBase::GetNextVisibleLogPosition(const TdxDocumentModelPosition& APos,
                                                            bool ASkipFieldBoundaryRanges,
                                                            bool AInsureNextLogPositionVisible) const {
  TdxDocumentModelPosition pos = APos;
  bool passed = false;
  for (;;) {
    const TdxDocumentModelPosition before = pos;
    passed = NextVisiblePositionCore(pos, ASkipFieldBoundaryRanges) || passed;
    // With boundaries skipped, a step that passed no visible character does not count, so the walk
    // goes on until one has been passed. The cell test applies whatever the flag says.
    const bool again = (ASkipFieldBoundaryRanges && (IsPositionBeforeFieldResultEndRun(pos) || !passed ||
                                                     IsPositionAfterFieldCodeEndRun(pos))) ||
                       IsPositionOnInvisibleCellParagraph(pos);
    // At the story's end a step makes no progress: stop there.
    if (!again || SamePlace(pos, before)) break;
  }
  return AInsureNextLogPositionVisible ? GetVisibleLogPosition(pos) : pos.LogPosition();
}

int32_t TdxVisibleTextFilterBase::GetNextVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldResultEnd,
                                                            bool AInsureNextLogPositionVisible) const {
  return GetNextVisibleLogPosition(GetModelPosition(ALogPosition), ASkipFieldResultEnd, AInsureNextLogPositionVisible);
}

// Mirrors NextVisiblePositionCore. From the start of a visible run it lands at the end of the
// previous visible one without passing a character: between adjacent runs the log position stays
// at, say, 10, the run index falls by one and the result is false.
bool TdxVisibleTextFilterBase::PrevVisiblePositionCore(TdxDocumentModelPosition& APos, bool ABreakOnFieldCodeStart) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  int32_t runIndex = APos.RunIndex();
  const bool visible = IsRunVisible(runIndex);
  if (APos.GetRunOffset() > 0 && visible) {
    APos.SetLogPosition(APos.LogPosition() - 1);
    return true;
  }
  if (!visible) APos.SetLogPosition(APos.RunStartLogPosition());
  while (runIndex > 0) {
    const TdxTextRunBase* run = runs.GetItem(--runIndex);
    APos.SetRunIndex(runIndex);
    APos.SetRunStartLogPosition(APos.RunStartLogPosition() - run->GetLength());
    if (IsRunVisible(runIndex)) {
      APos.SetLogPosition(APos.RunStartLogPosition() + run->GetLength());
      break;
    }
    // A hidden run leaves the position at its start, so a story that opens with hidden runs brings
    // the walk to its very beginning.
    APos.SetLogPosition(APos.RunStartLogPosition());
    if (ABreakOnFieldCodeStart && dynamic_cast<const TdxFieldCodeStartRun*>(run)) break;
  }
  return false;
}

int32_t TdxVisibleTextFilterBase::GetPrevVisibleLogPosition(const TdxDocumentModelPosition& APos,
                                                            bool ASkipFieldBoundaryRanges) const {
  TdxDocumentModelPosition pos = APos;
  bool passed = false;
  for (;;) {
    const TdxDocumentModelPosition before = pos;
    passed = PrevVisiblePositionCore(pos, ASkipFieldBoundaryRanges) || passed;
    // Checked before the boundary tests, because at the story's start there is nothing further
    // back even if the position still lies on a boundary.
    if (pos.LogPosition() == 0 || SamePlace(pos, before)) break;
    const bool again = (ASkipFieldBoundaryRanges && (IsPositionBeforeFieldResultEndRun(pos) || !passed ||
                                                     IsPositionAfterFieldCodeEndRun(pos) ||
                                                     IsPositionBeforeInvisibleFieldCodeEndRun(pos))) ||
                       IsPositionOnInvisibleCellParagraph(pos);
    if (!again) break;
  }
  return pos.LogPosition();
}

int32_t TdxVisibleTextFilterBase::GetPrevVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldBoundaryRanges) const {
  return GetPrevVisibleLogPosition(GetModelPosition(ALogPosition), ASkipFieldBoundaryRanges);
}
