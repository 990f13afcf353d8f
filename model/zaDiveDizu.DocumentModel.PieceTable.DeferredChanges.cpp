/*
 * Collects what changed in a document during an update, so that layout, caches and events are
 * dealt with once when the update closes. A change type is first translated into a set of action
 * bits through a table, then ApplyChanges merges those bits with earlier ones and widens a range
 * of runs in the main story. While the update is open, edits to paragraphs and runs are passed on
 * to the ends of that range, so that they keep pointing at the same content. The model's closing
 * step reads the actions, the range and the list of other changed stories.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

using A = TdxDocumentModelChangeAction;
using T = TdxDocumentModelChangeType;

// No RaiseContentChanged here: when the update closes, the model adds it itself if the history
// transaction holds changes.
constexpr uint32_t InsertActions =
    ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                      A::ResetCaretInputPositionFormatting, A::ResetIgnoredList, A::ResetRuler});
// Asks for RaiseContentChanged outright, and for both rulers to be rebuilt, but leaves the caret's
// formatting alone.
constexpr uint32_t ModifySectionActions =
    ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                      A::RaiseContentChanged, A::ResetIgnoredList, A::ForceResetHorizontalRuler,
                      A::ForceResetVerticalRuler});
// Uses ResetAllPrimaryLayout, which makes the closing step reset the paragraphs of all stories
// instead of a range.
constexpr uint32_t NewDocumentActions = ChangeActionBits(
    {A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting,
     A::RaiseSelectionChanged, A::RaiseContentChanged, A::ScrollToBeginOfDocument, A::ResetIgnoredList,
     A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler, A::Fields});
// Like a section change, plus the caret's formatting and the selection event, since a deletion can
// take away the text they stood on.
constexpr uint32_t DeleteContentActions = ChangeActionBits(
    {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
     A::ResetCaretInputPositionFormatting, A::RaiseSelectionChanged, A::RaiseContentChanged, A::ResetIgnoredList,
     A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler});
// Splitting or joining runs rearranges the same text, so layout is redone but no content event is
// asked for.
constexpr uint32_t RunStructureActions =
    ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                      A::ResetCaretInputPositionFormatting});

// Type repeats the row's position on purpose, so that the order can be checked at compile time.
struct TdxChangeTypeActions {
  TdxDocumentModelChangeType Type;
  uint32_t Actions;
};

// In change-type order.
constexpr TdxChangeTypeActions ChangeTypeActions[] = {
    {T::None, 0},
    {T::InsertParagraph, InsertActions},
    {T::InsertText, InsertActions},
    {T::InsertInlinePicture, InsertActions},
    {T::InsertInlineCustomObject, InsertActions},
    {T::InsertFloatingObjectAnchor, InsertActions},
    {T::InsertSection, InsertActions},
    {T::ModifySection, ModifySectionActions},
    {T::CreateEmptyDocument, NewDocumentActions | ChangeActionBits({A::RaiseEmptyDocumentCreated})},
    {T::LoadNewDocument, NewDocumentActions | ChangeActionBits({A::RaiseDocumentLoaded})},
    {T::DeleteContent, DeleteContentActions},
    {T::JoinRun, RunStructureActions},
    {T::SplitRun, RunStructureActions},
    {T::ToggleFieldCodes, RunStructureActions | ChangeActionBits({A::ResetIgnoredList, A::ValidateSelectionInterval})},
    {T::ToggleFieldLocked,
     ChangeActionBits({A::Redraw, A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting})},
    {T::Fields, ChangeActionBits({A::Fields})},
};

// Each row must sit at the index equal to its enum value, because CalculateChangeActions uses the
// value as an index. InsertText, for example, must have the value 2, being the third row.
constexpr bool InChangeTypeOrder() {
  for (size_t i = 0; i < std::size(ChangeTypeActions); ++i)
    if (static_cast<size_t>(ChangeTypeActions[i].Type) != i) return false;
  return true;
}
// A change type inserted in the enum without its row in the table shifts the values after it and
// stops the build here.
static_assert(InChangeTypeOrder());

// Used in two ways by ApplyChanges: to strip layout work from a report, and to tell whether a
// report has any.
const TdxDocumentModelChangeActions LayoutResets{A::ResetPrimaryLayout, A::ResetAllPrimaryLayout,
                                                 A::ResetSecondaryLayout};

}  // namespace

TdxDocumentModelChangeActions TdxDocumentModelChangeActionsCalculator::CalculateChangeActions(
    TdxDocumentModelChangeType AChangeType) {
  const auto index = static_cast<size_t>(AChangeType);
  // The cast makes a negative value huge, so this one test covers both ends. A type past the table
  // yields no actions, and the model then drops the report.
  if (index >= std::size(ChangeTypeActions)) return {};
  return TdxDocumentModelChangeActions::FromBits(ChangeTypeActions[index].Actions);
}

// TdxDocumentModelDeferredChanges

TdxDocumentModelDeferredChanges::TdxDocumentModelDeferredChanges(TdxDocumentModel* ADocumentModel)
    : TdxSimpleDocumentModelDeferredChanges(ADocumentModel) {
  // The range starts inside out: its start lies at the end of the last paragraph and its end at
  // the beginning of the first. The first layout report therefore moves both ends, and no separate
  // empty flag is needed. A story still without paragraphs keeps the plain positions.
  TdxPieceTable* main = ADocumentModel->GetPieceTable();
  FChangeStart = TdxDocumentModelPosition(main);
  FChangeEnd = TdxDocumentModelPosition(main);
  if (main->GetParagraphCount() > 0) {
    TdxDocumentModelPosition::SetParagraphEnd(FChangeStart, main->GetParagraphCount() - 1);
    TdxDocumentModelPosition::SetParagraphStart(FChangeEnd, 0);
  }
  // Records the selection's present state, against which SelectionChanged compares later.
  ResetSelectionChanged();
}

TdxDocumentModel& TdxDocumentModelDeferredChanges::Model() const {
  return static_cast<TdxDocumentModel&>(*DocumentModel());
}

void TdxDocumentModelDeferredChanges::ApplyChanges(TdxCustomPieceTable* APieceTable,
                                                   TdxDocumentModelChangeActions AActions, int32_t AStartRunIndex,
                                                   int32_t AEndRunIndex) {
  // While layout is suppressed the reset bits are dropped before being merged, so neither the
  // actions nor the range below records them. The other actions still count.
  if (APieceTable->DocumentModel()->SuppressPerformLayout()) AActions -= LayoutResets;
  FChangeActions |= AActions;
  // Splitting by charset is put off until the update closes, and is not noted at all in
  // set-content mode. The indexes are kept per story.
  if (AActions.Contains(A::SplitRunByCharset) && !IsSetContentMode())
    GetRunIndicesForSplit(static_cast<TdxSimplePieceTable*>(APieceTable)).Add(AStartRunIndex);
  // No run range (-1) stands for the whole story.
  if (!(AActions & LayoutResets).Empty())
    AStartRunIndex < 0 ? WidenChangeRange(0, INT32_MAX) : WidenChangeRange(AStartRunIndex, AEndRunIndex);
  // The main story has the run range; other changed stories are listed once each, and their
  // paragraphs are reset as a whole. The search keeps the list free of duplicates.
  if (APieceTable != Model().GetMainPart() &&
      std::find(FAdditionalChangedPieceTables.begin(), FAdditionalChangedPieceTables.end(), APieceTable) ==
          FAdditionalChangedPieceTables.end())
    FAdditionalChangedPieceTables.push_back(APieceTable);
}

// The run indexes apply to the main story whichever story reported them.
void TdxDocumentModelDeferredChanges::WidenChangeRange(int32_t AStartRunIndex, int32_t AEndRunIndex) {
  // With 10 runs the range begins as start in run 9 and end in run 0. A report for runs 3 to 5
  // makes it 3 to 5, and one for 4 to 7 then makes it 3 to 7. The range can grow here but not
  // shrink.
  const bool startInsideItsRun = FChangeStart.LogPosition() != FChangeStart.RunStartLogPosition();
  // An equal run index still counts if the start lies in the middle of the run, as it must then go
  // back to the run's beginning.
  if (AStartRunIndex < FChangeStart.RunIndex() || (AStartRunIndex == FChangeStart.RunIndex() && startInsideItsRun))
    TdxDocumentModelPosition::SetRunStart(FChangeStart, AStartRunIndex);
  // Equality is included because the end may stand at the beginning of its run. The cap lets
  // callers pass a huge index to mean the last run.
  if (AEndRunIndex >= FChangeEnd.RunIndex())
    TdxDocumentModelPosition::SetRunEnd(FChangeEnd,
                                        std::min(AEndRunIndex, FChangeEnd.PieceTable()->Runs()->GetCount() - 1));
}

void TdxDocumentModelDeferredChanges::SetChangeParagraphStart(int32_t AParagraphIndex) {
  // Sets the start outright instead of widening, so it may also narrow the range.
  TdxDocumentModelPosition::SetParagraphStart(FChangeStart, AParagraphIndex);
}

void TdxDocumentModelDeferredChanges::SetChangeParagraphEnd(int32_t AParagraphIndex) {
  // Replaces the end in the same direct way; the caller must see that it does not come before the
  // start.
  TdxDocumentModelPosition::SetParagraphEnd(FChangeEnd, AParagraphIndex);
}

bool TdxDocumentModelDeferredChanges::SelectionChanged() const {
  const TdxSelection* selection = Model().GetSelection();
  // True if a change was flagged, or if the selection's box-bounds setting differs from the one
  // recorded at the last reset. Without a selection the flag alone decides.
  return FSelectionChanged ||
         (selection && selection->GetUsePreviousBoxBounds() != FOriginalSelectionUsePreviousBoxBounds);
}

void TdxDocumentModelDeferredChanges::ResetSelectionChanged() {
  TdxSimpleDocumentModelDeferredChanges::ResetSelectionChanged();
  const TdxSelection* selection = Model().GetSelection();
  // A missing selection is recorded as false. The model calls this again after switching
  // selections, so that a new selection is not compared with the old one's setting.
  FOriginalSelectionUsePreviousBoxBounds = selection && selection->GetUsePreviousBoxBounds();
  FSelectionChanged = false;
}

void TdxDocumentModelDeferredChanges::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                          int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                          bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                          int32_t AHistoryNotificationId) {
  // The base class is told first, then the ends of the change range get the same arguments.
  // Without the second step a recorded position would go stale: once a run is inserted at index 2,
  // text that was in run 5 is in run 6. The other notifications below follow the same pattern.
  TdxSimpleDocumentModelDeferredChanges::OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex,
                                                             ACell, AIsParagraphMerged, AActualParagraphIndex,
                                                             AHistoryNotificationId);
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                AActualParagraphIndex, AHistoryNotificationId);
  });
}

void TdxDocumentModelDeferredChanges::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                         int32_t AParagraphIndex, int32_t ARunIndex,
                                                         int32_t AHistoryNotificationId) {
  TdxSimpleDocumentModelDeferredChanges::OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex,
                                                            AHistoryNotificationId);
  // After a removal the following paragraph and run indexes drop, so the range ends must follow
  // before the next report is compared with them.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxDocumentModelDeferredChanges::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                        int32_t AParagraphIndex, int32_t ARunIndex,
                                                        int32_t AHistoryNotificationId) {
  TdxSimpleDocumentModelDeferredChanges::OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex,
                                                           AHistoryNotificationId);
  // Kept apart from removal, as the anchors have their own handling for a merged paragraph.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxDocumentModelDeferredChanges::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                    int32_t ANewRunIndex, int32_t ALength,
                                                    int32_t AHistoryNotificationId) {
  TdxSimpleDocumentModelDeferredChanges::OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength,
                                                       AHistoryNotificationId);
  // ALength lets an anchor move its log position as well as its run index.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxDocumentModelDeferredChanges::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                   int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  TdxSimpleDocumentModelDeferredChanges::OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength,
                                                      AHistoryNotificationId);
  // An end that stood in the removed run has to find a new place, which is the anchor's task.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxDocumentModelDeferredChanges::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t ARunIndex, int32_t ASplitOffset) {
  TdxSimpleDocumentModelDeferredChanges::OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  // A split moves no text, but positions behind ASplitOffset now belong to the next run.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

void TdxDocumentModelDeferredChanges::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                  int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                                  int32_t ATailRunLength) {
  TdxSimpleDocumentModelDeferredChanges::OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset,
                                                     ATailRunLength);
  // Reverses a split: the anchors need both the offset and the tail's length to place a position
  // from the tail in the joined run.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

void TdxDocumentModelDeferredChanges::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                  int32_t ARunIndex, int32_t ADeltaRunLength) {
  TdxSimpleDocumentModelDeferredChanges::OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  // The run grows without a new one appearing, so run indexes stay and log positions behind the
  // change move.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxDocumentModelDeferredChanges::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                    int32_t ARunIndex, int32_t ADeltaRunLength) {
  TdxSimpleDocumentModelDeferredChanges::OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  // Counterpart of OnRunMerged. The delta is passed on as received, its direction being told by
  // the method called.
  FollowChangeRange([&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}
