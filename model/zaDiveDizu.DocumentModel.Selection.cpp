#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include <algorithm>

// ---- one item ----

TdxSelectionItem::TdxSelectionItem(TdxCustomPieceTable* APieceTable) : TdxChangeableDocumentInterval(APieceTable) {}

void TdxSelectionItem::SetStart(int32_t AValue) {
  TdxChangeableDocumentInterval::SetStart(AValue);
  FLeftOffset = 0;
  FRightOffset = 0;
}

void TdxSelectionItem::SetEnd(int32_t AValue) {
  TdxChangeableDocumentInterval::SetEnd(AValue);
  FLeftOffset = 0;
  FRightOffset = 0;
}

int32_t TdxSelectionItem::GetVirtualEnd() const {
  return FUsePreviousBoxBounds ? std::max(0, GetEnd() - 1) : GetEnd();
}

int32_t TdxSelectionItem::GetStartParagraphIndex() const { return Interval().GetNormalizedStart().ParagraphIndex(); }

int32_t TdxSelectionItem::GetEndParagraphIndex() const {
  const int32_t end = GetNormalizedEnd();
  const bool before = end > 0 && end != GetNormalizedStart();
  return PieceTable()->FindParagraphIndex(before ? end - 1 : end);
}

void TdxSelectionItem::OnChanged(bool AStartChanged, bool AEndChanged) {
  if (!AStartChanged && !AEndChanged) return;
  FUsePreviousBoxBounds = false;
  OnChangedCore(AStartChanged, AEndChanged);
}

void TdxSelectionItem::OnChangedCore(bool, bool) {
  if (GetIsUpdateLocked())
    FChanged = true;
  else
    RaiseChanged();
}

void TdxSelectionItem::RaiseChanged() {
  if (!FChangedEvent.Empty()) FChangedEvent.Invoke(this);
}

TdxDocumentModelPosition TdxSelectionItem::CalculateWordBound(const TdxDocumentModelPosition& APos,
                                                              bool AForward) const {
  TdxWordsDocumentModelIterator iterator(static_cast<TdxSimplePieceTable*>(PieceTable()));
  if (!iterator.IsInsideWord(APos) || iterator.IsNewElement(APos)) return APos;
  return AForward ? iterator.MoveForward(APos) : iterator.MoveBack(APos);
}

TdxDocumentModelPosition TdxSelectionItem::CalculateStartPosition(bool AAllowSelectionExpanding) const {
  const TdxDocumentModelPosition& start = Interval().GetNormalizedStart();
  if (GetLength() != 0 || !AAllowSelectionExpanding) return start;
  return CalculateWordBound(start, false);
}

TdxDocumentModelPosition TdxSelectionItem::CalculateEndPosition(bool AAllowSelectionExpanding) const {
  const TdxDocumentModelPosition& end = Interval().GetNormalizedEnd();
  if (GetLength() != 0 || !AAllowSelectionExpanding) return end;
  return CalculateWordBound(end, true);
}

// ---- the selection: items ----

TdxSelection::TdxSelection(TdxCustomPieceTable* APieceTable)
    : TdxSelection(APieceTable, std::make_unique<TdxSelectionItem>(APieceTable)) {}

TdxSelection::TdxSelection(TdxCustomPieceTable* APieceTable, std::unique_ptr<TdxSelectionItem> AFirst)
    : TdxSimpleSelection(APieceTable), FTableSelectionStructure(std::make_shared<TdxSelectedCellsCollection>()) {
  AddSelection(std::move(AFirst));
}

TdxSelection::~TdxSelection() {
  for (TOwnedItem& owned : FItems) owned.Item->ChangedEvent().Remove(owned.Token);
}

TdxDocumentModel* TdxSelection::GetDocumentModel() const {
  return static_cast<TdxDocumentModel*>(PieceTable()->DocumentModel());
}

std::vector<TdxSelectionItem*> TdxSelection::GetItems() const {
  std::vector<TdxSelectionItem*> result;
  result.reserve(FItems.size());
  for (const TOwnedItem& owned : FItems) result.push_back(owned.Item.get());
  return result;
}

int32_t TdxSelection::GetNormalizedVirtualEnd() const {
  return GetLength() != 0 ? GetNormalizedEnd() - 1 : GetNormalizedEnd();
}

void TdxSelection::SetUsePreviousBoxBounds(bool AValue) {
  if (GetActiveSelection()->GetUsePreviousBoxBounds() != AValue) GetActiveSelection()->SetUsePreviousBoxBounds(AValue);
}

void TdxSelection::AddSelection(std::unique_ptr<TdxSelectionItem> AItem) {
  TdxSelectionItem& item = *AItem;
  const auto token = item.ChangedEvent().Add([this](void*) { RaiseChanged(); });
  FItems.push_back({std::move(AItem), token});
  SetActiveSelectionChanged(true);
}

void TdxSelection::DestroyItem(int32_t AIndex) {
  TOwnedItem& owned = FItems[AIndex];
  owned.Item->ChangedEvent().Remove(owned.Token);
  std::ranges::replace(FLockedItems, owned.Item.get(), static_cast<TdxSelectionItem*>(nullptr));
  FItems.erase(FItems.begin() + AIndex);
}

void TdxSelection::BeginMultiSelection(TdxCustomPieceTable* APieceTable) {
  BeginMultiSelection(std::make_unique<TdxSelectionItem>(APieceTable));
}

void TdxSelection::BeginMultiSelection(std::unique_ptr<TdxSelectionItem> AItem) {
  TdxSelectionItem& item = *AItem;
  AddSelection(std::move(AItem));
  item.SetGeneration(++FSelectionGeneration);
}

void TdxSelection::ClearMultiSelection(int32_t AClearFrom) {
  const int32_t count = GetItemCount() - AClearFrom - 1;
  if (count > 0) {
    for (int32_t i = 0; i < count; ++i) DestroyItem(AClearFrom);
    SetActiveSelectionChanged(true);
  }
  TdxSelectionItem& last = *GetActiveSelection();
  last.SetIsSelectionInTable(false);
  last.SetIsCovered(false);
  last.SetGeneration(0);
  FSelectionGeneration = 0;
}

void TdxSelection::Delete(int32_t AIndex) {
  BeginUpdate();
  TryFinally(
      [&] {
        SetActiveSelectionChanged(AIndex == GetItemCount() - 1);
        DestroyItem(AIndex);
        SetIsSelectionChanged(true);
      },
      [this] { EndUpdate(); });
}

void TdxSelection::ClearOutdatedItems() {
  for (int32_t i = GetItemCount() - 1; i >= 0 && GetItemCount() > 1; --i) {
    if (GetItem(i)->GetLength() != 0) continue;
    DestroyItem(i);
    SetActiveSelectionChanged(true);
  }
}

void TdxSelection::ClearSelectionInTable() {
  for (int32_t i = GetItemCount() - 2; i >= 0; --i) {
    const TdxSelectionItem& item = *GetItem(i);
    if (item.IsSelectionInTable() && item.Generation() == FSelectionGeneration) DestroyItem(i);
  }
}

// ---- the selection: changing the range ----

void TdxSelection::SetStart(int32_t AValue) {
  GetActiveSelection()->SetStart(AValue);
  TryAndMergeSelectionStart();
}

void TdxSelection::SetEnd(int32_t AValue) {
  GetActiveSelection()->SetEnd(AValue);
  TryAndMergeSelectionEnd(AValue);
}

void TdxSelection::SetInterval(int32_t AStart, int32_t AEnd) {
  // Both ends move as one change.
  BeginUpdate();
  TryFinally(
      [&] {
        SetItemRange(*GetActiveSelection(), AStart, AEnd);
        TryAndMergeSelectionStart();
        TryAndMergeSelectionEnd(GetActiveSelection()->GetEnd());
      },
      [this] { EndUpdate(); });
}

void TdxSelection::SetItemRange(TdxSelectionItem& AItem, int32_t AStart, int32_t AEnd) {
  AItem.SetStart(AStart);
  AItem.SetEnd(AEnd);
}

void TdxSelection::TryAndMergeSelectionStart() {
  const TdxSelectionItem& active = *GetActiveSelection();
  for (int32_t i = GetItemCount() - 2; i >= 0; --i) {
    const TdxSelectionItem& item = *GetItem(i);
    if (item.GetNormalizedStart() >= active.GetNormalizedStart() && item.GetNormalizedEnd() <= active.GetNormalizedEnd())
      DestroyItem(i);
  }
}

void TdxSelection::TryAndMergeSelectionEnd(int32_t AEnd) {
  for (int32_t i = GetItemCount() - 2; i >= 0; --i) {
    const TdxSelectionItem& item = *GetItem(i);
    if (item.GetNormalizedStart() < AEnd && AEnd < item.GetNormalizedEnd()) DestroyItem(i);
  }
}

void TdxSelection::Unselect(const TdxSelectionRange& ARange) {
  const int32_t rangeStart = std::min(ARange.FFrom, ARange.FFrom + ARange.FLength);
  const int32_t rangeEnd = std::max(ARange.FFrom, ARange.FFrom + ARange.FLength);
  BeginUpdate();
  TryFinally(
      [&] {
        for (int32_t i = GetItemCount() - 1; i >= 0; --i) {
          TdxSelectionItem& item = *GetItem(i);
          const int32_t start = item.GetNormalizedStart();
          const int32_t end = item.GetNormalizedEnd();
          if (start >= rangeStart && end <= rangeEnd) {
            // The last item stays, empty where the range began.
            if (GetItemCount() > 1)
              Delete(i);
            else
              SetItemRange(item, rangeStart, rangeStart);
          } else if (start < rangeStart && end > rangeEnd) {
            auto tail = std::make_unique<TdxSelectionItem>(PieceTable());
            SetItemRange(*tail, rangeEnd, end);
            AddSelection(std::move(tail));
            SetItemRange(item, start, rangeStart);
          } else if (start < rangeStart && end > rangeStart) {
            SetItemRange(item, start, rangeStart);
          } else if (start >= rangeStart && start < rangeEnd && end > rangeEnd) {
            SetItemRange(item, rangeEnd, end);
          }
        }
      },
      [this] { EndUpdate(); });
}

// ---- the selection: batch update ----

void TdxSelection::BeginUpdate() {
  TdxSelectionItem* active = GetActiveSelection();
  active->BeginUpdate();
  FLockedItems.push_back(active);
  TdxSimpleSelection::BeginUpdate();
}

void TdxSelection::EndUpdate() {
  if (!FLockedItems.empty()) {
    if (TdxSelectionItem* item = FLockedItems.back()) item->EndUpdate();
    FLockedItems.pop_back();
  }
  TdxSimpleSelection::EndUpdate();
}

void TdxSelection::CancelUpdate() {
  if (!FLockedItems.empty()) {
    if (TdxSelectionItem* item = FLockedItems.back()) item->CancelUpdate();
    FLockedItems.pop_back();
  }
  TdxSimpleSelection::CancelUpdate();
}

void TdxSelection::OnLastEndUpdate() {
  if (ActiveSelectionChanged()) GetActiveSelection()->OnChangedCore(true, true);
}

bool TdxSelection::GetIsSelectionChanged() const {
  return std::ranges::any_of(FItems, [](const TOwnedItem& AOwned) { return AOwned.Item->Changed(); });
}

void TdxSelection::SetIsSelectionChanged(bool AValue) {
  for (const TOwnedItem& owned : FItems) owned.Item->SetChanged(AValue);
}

// ---- the selection: reading ----

std::unique_ptr<TdxSelectionRangeCollection> TdxSelection::GetSelectionCollection() const {
  auto result = std::make_unique<TdxSelectionRangeCollection>();
  for (const TOwnedItem& owned : FItems) result->push_back({owned.Item->GetNormalizedStart(), owned.Item->GetLength()});
  return result;
}

std::unique_ptr<TdxSelectionRangeCollection> TdxSelection::GetSortedSelectionCollection() const {
  auto result = GetSelectionCollection();
  std::ranges::stable_sort(*result, {}, &TdxSelectionRange::FFrom);
  return result;
}

std::vector<TdxSimpleParagraph*> TdxSelection::GetSelectedParagraphs() const {
  std::vector<TdxSimpleParagraph*> result;
  const TdxSimpleParagraphCollection& paragraphs = *Story().GetParagraphs();
  for (const TOwnedItem& owned : FItems)
    for (int32_t i = owned.Item->GetStartParagraphIndex(); i <= owned.Item->GetEndParagraphIndex(); ++i)
      result.push_back(paragraphs.GetItem(i));
  return result;
}

std::vector<TdxTableRow*> TdxSelection::GetSelectedTableRows() const {
  if (!IsWholeSelectionInOneTable()) return {};
  return static_cast<const TdxSelectedCellsCollection&>(*FTableSelectionStructure).GetSelectedTableRows();
}

bool TdxSelection::IsWholeSelectionInOneTable() const {
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(FTableSelectionStructure.get());
  return cells && cells->GetIsNotEmpty();
}

namespace {

template <class TRun>
bool IsRunAt(const TdxSimplePieceTable& APieceTable, int32_t ARunIndex) {
  return ARunIndex >= 0 && ARunIndex < APieceTable.GetRuns()->GetCount() &&
         dynamic_cast<const TRun*>(APieceTable.GetRuns()->GetItem(ARunIndex)) != nullptr;
}

}  // namespace

bool TdxSelection::IsFloatingObjectSelected() const {
  return GetLength() == 1 && IsRunAt<TdxFloatingObjectAnchorRun>(Story(), GetInterval().GetNormalizedStart().RunIndex());
}

bool TdxSelection::IsInlinePictureSelected() const {
  return GetLength() == 1 && IsRunAt<TdxInlinePictureRun>(Story(), GetInterval().GetNormalizedStart().RunIndex());
}

bool TdxSelection::IsSelectFieldPictureResult() const {
  if (GetItemCount() != 1 || GetLength() != 1) return false;
  const int32_t run = GetInterval().GetNormalizedStart().RunIndex();
  const TdxPieceTable& pieceTable = Story();
  if (run <= 0 || run >= pieceTable.GetRuns()->GetCount() - 1) return false;
  return IsRunAt<TdxInlinePictureRun>(pieceTable, run) && IsRunAt<TdxFieldCodeEndRun>(pieceTable, run - 1) &&
         IsRunAt<TdxFieldResultEndRun>(pieceTable, run + 1);
}

// ---- the selection: following the story ----

void TdxSelection::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                                       int32_t ARunIndex, void* ACell, bool AIsParagraphMerged,
                                       int32_t AActualParagraphIndex, int32_t AHistoryNotificationId) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                              AActualParagraphIndex, AHistoryNotificationId);
  });
}

void TdxSelection::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                                      int32_t ARunIndex, int32_t AHistoryNotificationId) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxSelection::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                                     int32_t ARunIndex, int32_t AHistoryNotificationId) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxSelection::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex,
                                 int32_t ALength, int32_t AHistoryNotificationId) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxSelection::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                                int32_t ALength, int32_t AHistoryNotificationId) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxSelection::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                              int32_t ASplitOffset) {
  // Inside a burst of splits the items are placed once, at its end.
  if (FMultipleRunSplitCount > 0) return;
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

void TdxSelection::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                               int32_t ASplitOffset, int32_t ATailRunLength) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

void TdxSelection::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                               int32_t ADeltaRunLength) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxSelection::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                                 int32_t ADeltaRunLength) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) {
    AItem.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxSelection::OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) { AItem.OnFieldRemoved(APieceTable, AFieldIndex); });
}

void TdxSelection::OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  ForEachItem(APieceTable, [&](TdxSelectionItem& AItem) { AItem.OnFieldInserted(APieceTable, AFieldIndex); });
}

void TdxSelection::OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) {
  if (IsOwn(APieceTable)) ++FMultipleRunSplitCount;
}

void TdxSelection::OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) {
  if (!IsOwn(APieceTable) || FMultipleRunSplitCount == 0 || --FMultipleRunSplitCount > 0) return;
  for (const TOwnedItem& owned : FItems) owned.Item->UpdatePositions();
}
