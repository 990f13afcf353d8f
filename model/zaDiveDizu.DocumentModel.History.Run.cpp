/*
 * Rewrites the case of one run in the text buffer, and carries bookmark and permission ends across
 * the deletion and return of runs. For a case change, Execute saves the text once, redo converts
 * the buffer through the virtual ChangeCase, and undo writes the saved text back. For a deletion,
 * the ends are copied before the runs go, intervals that have left the story are dropped as the
 * undo starts, and the other saved ends are written back once the runs have returned.
 */
#include "model/zaDiveDizu.DocumentModel.History.Run.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"

void TdxTextRunChangeCaseHistoryItem::Execute() {
  // The text has to be read before RedoCore overwrites it, as a case change cannot be computed
  // backwards: "aB" and "AB" both become "AB". A redo does not read it again, because the undo has
  // put the same text back.
  FOriginalText = Run().GetPlainText(GetPieceTable()->TextBuffer());
  RedoCore();
}

void TdxTextRunChangeCaseHistoryItem::RedoCore() {
  if (FOriginalText.empty()) return;
  const TdxTextRunBase& run = Run();
  TdxChunkedStringBuilder& buffer = GetPieceTable()->TextBuffer();
  const bool allCaps = run.GetAllCaps();
  // One code unit replaces one code unit, so the run's start and length stay as they are. A run
  // with start 10 and length 3 is rewritten at 12, 11 and 10.
  for (int32_t i = run.StartIndex() + run.GetLength() - 1; i >= run.StartIndex(); --i)
    buffer.SetChar(i, ChangeCase(buffer.GetChar(i), allCaps));
  ReportChanged();
}

void TdxTextRunChangeCaseHistoryItem::UndoCore() {
  if (FOriginalText.empty()) return;
  const int32_t start = Run().StartIndex();
  TdxChunkedStringBuilder& buffer = GetPieceTable()->TextBuffer();
  // Character i of the saved text belongs at start + i: with start 40, the third character returns
  // to 42.
  for (size_t i = 0; i < FOriginalText.size(); ++i) buffer.SetChar(start + static_cast<int32_t>(i), FOriginalText[i]);
  ReportChanged();
}

void TdxTextRunChangeCaseHistoryItem::ReportChanged() const {
  using A = TdxDocumentModelChangeAction;
  GetPieceTable()->ApplyChangesCore({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                                     A::RaiseContentChanged, A::RaiseModifiedChanged, A::ResetRuler},
                                    FRunIndex, FRunIndex);
}

char16_t TdxTextRunMakeUpperCaseHistoryItem::ChangeCase(char16_t ACharacter, bool) const {
  return TdxCharacter::ToUpper(ACharacter, InvariantLanguage);
}

char16_t TdxTextRunMakeLowerCaseHistoryItem::ChangeCase(char16_t ACharacter, bool) const {
  return TdxCharacter::ToLower(ACharacter, InvariantLanguage);
}

char16_t TdxTextRunToggleCaseHistoryItem::ChangeCase(char16_t ACharacter, bool AAllCaps) const {
  // "aB" becomes "Ab" in a normal run and "ab" in an all-caps run, where the second test is
  // skipped. Characters that are neither upper nor lower case pass through unchanged.
  if (TdxCharacter::IsUpper(ACharacter)) return TdxCharacter::ToLower(ACharacter, InvariantLanguage);
  if (!AAllCaps && TdxCharacter::IsLower(ACharacter)) return TdxCharacter::ToUpper(ACharacter, InvariantLanguage);
  return ACharacter;
}

// ---- runs deleted ----

TdxTextRunsDeletedHistoryItem::TdxBookmarkInfoList TdxTextRunsDeletedHistoryItem::SaveAffected(
    const TdxBookmarkBaseCollection& ACollection) const {
  TdxBookmarkInfoList result;
  const int32_t lastRunIndex = FRunIndex + FDeletedRunCount - 1;
  // An end right behind the deleted runs counts too: the undo inserts the runs at it,
  // where a permission's start would stay in front of the restored text.
  const auto inDeletedRuns = [&](const TdxDocumentModelPosition& APos) {
    // With FRunIndex 5 and three deleted runs, ends in runs 5 to 7 count, and an end in run 8
    // counts only at that run's first position.
    return (APos.RunIndex() >= FRunIndex && APos.RunIndex() <= lastRunIndex) ||
           (APos.RunIndex() == lastRunIndex + 1 && APos.LogPosition() == APos.RunStartLogPosition());
  };
  for (int32_t i = 0; i < ACollection.GetCount(); ++i) {
    TdxBookmarkBase* bookmark = ACollection.GetBookmarkBase(i);
    const TdxRunInfo& interval = bookmark->Interval();
    const bool start = inDeletedRuns(interval.Start());
    const bool end = inDeletedRuns(interval.End());
    if (!start && !end) continue;
    auto info = std::make_unique<TdxBookmarkInfo>();
    info->FBookmark = bookmark;
    // Restore later tells by validity which ends to write, so an end outside the deleted runs must
    // not be copied here.
    if (start) info->FStartPosition.CopyFrom(interval.Start());
    if (end) info->FEndPosition.CopyFrom(interval.End());
    result.push_back(std::move(info));
  }
  return result;
}

// Every step that takes an interval out puts that same object back, so an interval
// that is not in the story any more is gone for good.
void TdxTextRunsDeletedHistoryItem::FindAgain(const TdxBookmarkBaseCollection& ACollection,
                                              const TdxBookmarkInfoList& AInfos) {
  // The list is const but its entries are not: the pointer is cleared in place, and Restore skips
  // such an entry.
  for (const std::unique_ptr<TdxBookmarkInfo>& info : AInfos)
    if (info->FBookmark && ACollection.IndexOf(info->FBookmark) < 0) info->FBookmark = nullptr;
}

void TdxTextRunsDeletedHistoryItem::Restore(const TdxBookmarkInfoList& AInfos) {
  for (const std::unique_ptr<TdxBookmarkInfo>& info : AInfos) {
    if (!info->FBookmark) continue;
    const bool start = info->FStartPosition.GetIsValid();
    const bool end = info->FEndPosition.GetIsValid();
    if (start) info->FBookmark->StartPosition().CopyFrom(info->FStartPosition);
    if (end) info->FBookmark->EndPosition().CopyFrom(info->FEndPosition);
    // The interval is notified once, after both ends are written, so it is not seen with one end
    // old and one new.
    info->FBookmark->NotifyMoved(start, end);
  }
}

void TdxTextRunsDeletedHistoryItem::UndoCore() {
  const auto& pieceTable = static_cast<const TdxPieceTable&>(*GetPieceTable());
  // This has to precede the inherited undo, which ends by calling AfterUndoCore and so uses the
  // lists.
  FindAgain(pieceTable.Bookmarks(), FAffectedBookmarks);
  FindAgain(pieceTable.RangePermissions(), FAffectedRangePermissions);
  TdxSimpleTextRunsDeletedHistoryItem::UndoCore();
}

void TdxTextRunsDeletedHistoryItem::BeforeRedoCore() {
  const auto& pieceTable = static_cast<const TdxPieceTable&>(*GetPieceTable());
  // The inherited redo calls this before it takes the first run out, while the run indexes in the
  // positions still hold. Each redo replaces the lists, so they match the intervals of that
  // moment.
  FAffectedBookmarks = SaveAffected(pieceTable.Bookmarks());
  FAffectedRangePermissions = SaveAffected(pieceTable.RangePermissions());
}

void TdxTextRunsDeletedHistoryItem::AfterUndoCore() {
  Restore(FAffectedBookmarks);
  Restore(FAffectedRangePermissions);
}
