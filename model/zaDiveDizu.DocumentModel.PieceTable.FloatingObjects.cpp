// The floating objects of a story: anchoring, the stacking list, the text box story's
// change reports and the document's renumbering of z-orders.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

// ---- TdxTextBoxContentType ----

TdxTextBoxContentType* TdxTextBoxContentType::CreateStory(TdxDocumentModel& ADocumentModel) {
  // The new story gets its first paragraph before it is returned, so a caller never receives a
  // text box without a paragraph to write into.
  TdxTextBoxContentType* result = TdxContentTypeBase::Create<TdxTextBoxContentType>(&ADocumentModel);
  ADocumentModel.UnsafeEditor().InsertFirstParagraph(static_cast<TdxSimplePieceTable&>(*result->PieceTable()));
  return result;
}

// Dereferences FAnchorRun without a test, so both callers below check it for null first. The
// indexes returned count runs in the story that holds the anchor, not in the text box's own story.
std::pair<int32_t, int32_t> TdxTextBoxContentType::AnchorParagraphRuns() const {
  const TdxParagraphBase& paragraph = *FAnchorRun->Paragraph();
  return {paragraph.GetFirstRunIndex(), paragraph.GetLastRunIndex()};
}

// A change inside an anchored text box is reported to the story holding the anchor. The box's run
// indexes mean nothing there, so the anchor's whole paragraph is named instead: a change to runs 0
// to 1 of the box, anchored in a paragraph with runs 4 to 7, is reported as 4 to 7. Without an
// anchor the box reports for itself.
void TdxTextBoxContentType::ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                                         int32_t AEndRunIndex) {
  if (!FAnchorRun) {
    TdxContentTypeBase::ApplyChanges(AChangeType, AStartRunIndex, AEndRunIndex);
    return;
  }
  const auto [first, last] = AnchorParagraphRuns();
  FAnchorRun->GetPieceTable()->ApplyChanges(AChangeType, first, last);
}

void TdxTextBoxContentType::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                                             int32_t AEndRunIndex) {
  if (!FAnchorRun) {
    TdxContentTypeBase::ApplyChangesCore(AActions, AStartRunIndex, AEndRunIndex);
    return;
  }
  // Splitting by charset concerns the box's own runs, so it goes first, alone and with the
  // original indexes. It is then taken out of a copy of the set, because the call at the end
  // passes the anchor paragraph's indexes, which would name the wrong runs for a split.
  TdxDocumentModelChangeActions actions = AActions;
  if (actions.Contains(TdxDocumentModelChangeAction::SplitRunByCharset)) {
    TdxContentTypeBase::ApplyChangesCore({TdxDocumentModelChangeAction::SplitRunByCharset}, AStartRunIndex,
                                         AEndRunIndex);
    actions.Exclude(TdxDocumentModelChangeAction::SplitRunByCharset);
  }
  const auto [first, last] = AnchorParagraphRuns();
  TdxContentTypeBase::ApplyChangesCore(actions, first, last);
}

// ---- the story's floating objects ----

TdxFloatingObjectAnchorRun* TdxPieceTable::InsertFloatingObjectAnchorCore(TdxInputPosition& APos) {
  // The anchor takes the formatting of the input position and fills one log position, so an
  // insertion at 10 leaves the input position at 11, just behind the anchor.
  TdxFloatingObjectAnchorRun* result = InsertFloatingObjectAnchorCore(APos.ParagraphIndex(), APos.LogPosition());
  ApplyFormatting(*result, APos, false);
  APos.SetLogPosition(APos.LogPosition() + 1);
  return result;
}

TdxFloatingObjectAnchorRun* TdxPieceTable::InsertFloatingObjectAnchorCore(int32_t AParagraphIndex,
                                                                          int32_t ALogPosition, bool AForceVisible) {
  // The anchor's character and its run are added as a pair: the character goes to the text buffer,
  // then InsertObjectCore puts in the run and returns the index it is read back from.
  TextBuffer().Append(RunKindCharacter(TdxRunKind::FloatingObjectAnchor));
  TdxFloatingObjectAnchorInserter inserter(this);
  const int32_t runIndex = InsertObjectCore(inserter, AParagraphIndex, ALogPosition, AForceVisible);
  return static_cast<TdxFloatingObjectAnchorRun*>(GetRuns()->GetItem(runIndex));
}

TdxFloatingObjectAnchorRun* TdxPieceTable::InsertFloatingObjectAnchor(int32_t ALogPosition, bool AForceVisible) {
  const std::unique_ptr<TdxRunInfo> runInfo = FindRunInfo(ALogPosition, 1);
  // An anchor asked for at a field's result end goes behind that run: if position 20 holds the
  // end, the command inserts at 21, so the anchor stays outside the field's result.
  const bool atFieldResultEnd =
      dynamic_cast<const TdxFieldResultEndRun*>(GetRuns()->GetItem(runInfo->Start().RunIndex())) != nullptr;
  // A text box story takes no floating objects. The test stands before the command, so a refused
  // call has changed nothing.
  if (GetIsTextBox()) TzaDiveDizuExceptions::ThrowInternalException();
  TdxPieceTableInsertFloatingObjectAnchorAtLogPositionCommand command(
      this, atFieldResultEnd ? ALogPosition + 1 : ALogPosition, AForceVisible);
  command.Execute();
  return static_cast<TdxFloatingObjectAnchorRun*>(command.Result());
}

TdxLastInsertedFloatingObjectAnchorRunInfo& TdxPieceTable::GetLastInsertedFloatingObjectAnchorRunInfo() {
  return GetDocumentModel()->GetLastInsertedFloatingObjectAnchorRunInfo(this);
}

std::vector<IdxZOrderedObject*> TdxPieceTable::GetFloatingObjectList() const {
  std::vector<IdxZOrderedObject*> result;
  const TdxTextRunCollection& runs = *GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i)
    if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(runs.GetItem(i)))
      result.push_back(&anchor->GetFloatingObjectProperties());
  // The sort is stable, so objects with equal z-orders keep the order of their runs: z-orders 3,
  // 1, 3 come out as 1, then the first 3, then the second. The pointers lead into the anchor runs,
  // so the list must not outlive them.
  std::stable_sort(result.begin(), result.end(), [](const IdxZOrderedObject* ALeft, const IdxZOrderedObject* ARight) {
    return ALeft->GetZOrder() < ARight->GetZOrder();
  });
  return result;
}

// The lists of the stories are joined one after another and numbered together. Each is sorted in
// itself but the whole is not: stories with 1, 5 and with 2 give 1, 5, 2.
void TdxDocumentModel::NormalizeZOrder() {
  std::vector<IdxZOrderedObject*> objects;
  for (TdxCustomPieceTable* story : GetPieceTables(false)) {
    const std::vector<IdxZOrderedObject*> list = static_cast<TdxPieceTable*>(story)->GetFloatingObjectList();
    objects.insert(objects.end(), list.begin(), list.end());
  }
  TdxZOrderManager().Normalize(objects);
}
