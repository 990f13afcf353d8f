/*
 * Holds the ranges in a vector whose back element answers the single-range getters, so GetStart,
 * GetLength and their neighbours describe one item even when several are selected. An item carries
 * its own update lock: a flag remembers a change while the lock is held, and closing or cancelling
 * the outermost level passes it on to OnChangedCore. The selection owns the items together with
 * the tokens of their event subscriptions, and filters story notifications by piece table before
 * handing them on. The empty variants reuse both classes and blank out the edit handlers, so code
 * that asks for the active item still gets one.
 */
#pragma once

// The selection of the active story: one or more ranges (the last is the active one,
// its end the caret), each an interval that follows the story's edits, with the table
// structure behind a selection of cells and the operations that turn a rectangle of
// cells into one range per row.

#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"

#include <cstdint>
#include <memory>
#include <vector>

// One selected range. A change while the item is update-locked is raised at its last
// end-update.
class TdxSelectionItem : public TdxChangeableDocumentInterval, public IdxBatchUpdateHandler {
public:
  explicit TdxSelectionItem(TdxCustomPieceTable* APieceTable);

  int32_t GetStart() const override { return TdxChangeableDocumentInterval::GetStart(); }
  int32_t GetEnd() const override { return TdxChangeableDocumentInterval::GetEnd(); }
  void SetStart(int32_t AValue) override;
  void SetEnd(int32_t AValue) override;
  // With the caret drawn at the previous box's end, one before the end.
  int32_t GetVirtualEnd() const;
  int32_t GetStartParagraphIndex() const;
  int32_t GetEndParagraphIndex() const;
  // An empty item with AAllowSelectionExpanding grows to the word around it.
  TdxDocumentModelPosition CalculateStartPosition(bool AAllowSelectionExpanding) const;
  TdxDocumentModelPosition CalculateEndPosition(bool AAllowSelectionExpanding) const;
  // Places both ends again from their log positions.
  void UpdatePositions() {
    // Both calls are virtual, and the empty item overrides them with nothing, so there this method
    // leaves the stored positions alone.
    UpdateStartPosition();
    UpdateEndPosition();
  }

  // Levels nest, and the helper reports them through the On...Update handlers below. Every
  // BeginUpdate needs exactly one EndUpdate or CancelUpdate, or a change noted inside stays
  // pending.
  void BeginUpdate() { FBatchUpdateHelper.BeginUpdate(); }
  void EndUpdate() { FBatchUpdateHelper.EndUpdate(); }
  // Cancelling does not discard a change: the last cancel raises a pending one just as the last
  // end-update does.
  void CancelUpdate() { FBatchUpdateHelper.CancelUpdate(); }
  bool GetIsUpdateLocked() const { return FBatchUpdateHelper.GetIsUpdateLocked(); }

  int32_t LeftOffset() const { return FLeftOffset; }
  // This setter and those for the right offset, the two table and cover flags, the generation and
  // the box-bounds flag just store their value. They neither mark the item as changed nor raise
  // the event, so a caller that needs listeners to know must see to that itself.
  void SetLeftOffset(int32_t AValue) { FLeftOffset = AValue; }
  int32_t RightOffset() const { return FRightOffset; }
  void SetRightOffset(int32_t AValue) { FRightOffset = AValue; }
  bool IsCovered() const { return FIsCovered; }
  void SetIsCovered(bool AValue) { FIsCovered = AValue; }
  bool IsSelectionInTable() const { return FIsSelectionInTable; }
  void SetIsSelectionInTable(bool AValue) { FIsSelectionInTable = AValue; }
  int32_t Generation() const { return FGeneration; }
  void SetGeneration(int32_t AValue) { FGeneration = AValue; }
  bool Changed() const { return FChanged; }
  // Writing the flag inside an update steers its end: true makes the last end-update raise a
  // change even if no position moved, false drops what was noted so far, unless a later change
  // sets it again.
  void SetChanged(bool AValue) { FChanged = AValue; }
  bool GetUsePreviousBoxBounds() const { return FUsePreviousBoxBounds; }
  void SetUsePreviousBoxBounds(bool AValue) { FUsePreviousBoxBounds = AValue; }
  // Handed out by reference so that an owner can subscribe; the token it gets back is needed to
  // unsubscribe before the item is destroyed.
  TdxNotifyEvent& ChangedEvent() { return FChangedEvent; }

  // Takes which ends moved. At the close of an update both arrive as true, because the pending
  // flag records that something changed but not which end.
  void OnChangedCore(bool AStartChanged, bool AEndChanged) override;

protected:
  void OnChanged(bool AStartChanged, bool AEndChanged) override;
  virtual void RaiseChanged();

  // The outermost update starts with a clean flag, so a change noted before it is not raised a
  // second time at its end. Nested levels go to OnBeginUpdate, which leaves the flag alone;
  // clearing it there would lose a change made between the outer and the inner begin.
  void OnFirstBeginUpdate() override { FChanged = false; }
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override { RaisePendingChange(); }
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override { RaisePendingChange(); }

private:
  // Shared by the last end and the last cancel. An update in which nothing changed raises nothing,
  // and several changes inside one update come out as a single call. The flag is not cleared here
  // but at the next outermost begin.
  void RaisePendingChange() {
    if (FChanged) OnChangedCore(true, true);
  }
  TdxDocumentModelPosition CalculateWordBound(const TdxDocumentModelPosition& APos, bool AForward) const;

  // The helper is given this as its handler, so the item has to keep its address for life. The
  // selection therefore holds items through unique_ptr: when its vector grows, the pointers move
  // and the items stay put.
  TdxBatchUpdateHelper FBatchUpdateHelper{this};
  int32_t FRightOffset = 0;
  int32_t FLeftOffset = 0;
  bool FIsCovered = false;
  bool FIsSelectionInTable = false;
  int32_t FGeneration = 0;
  bool FChanged = false;
  bool FUsePreviousBoxBounds = false;
  TdxNotifyEvent FChangedEvent;
};

// The only item of an empty selection: always at 0, deaf to every edit.
class TdxEmptySelectionItem : public TdxSelectionItem {
public:
  using TdxSelectionItem::TdxSelectionItem;
  // Answers 0 whatever the inherited interval holds. The setters are not overridden here, so a
  // value passed to SetStart does not show up in this getter.
  int32_t GetStart() const override { return 0; }
  int32_t GetEnd() const override { return 0; }

  // The inherited handlers would move the interval along with the edit. Blanking them here, at the
  // item, lets the selection notify its items in one loop without asking which kind it has.
  void OnParagraphInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) override {}
  void OnParagraphRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnParagraphMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunSplit(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunJoined(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunUnmerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}

protected:
  // Keeps the item silent even if a change gets as far as raising the event, for instance after an
  // update in which the flag was set.
  void RaiseChanged() override {}
  void UpdateStartPosition() override {}
  void UpdateEndPosition() override {}
};

// There must be at least one item whenever a getter is called: the active and the first item are
// read with back() and front(), which is undefined on an empty vector. Code that deletes or clears
// items has to leave or add one before anything reads the selection again.
class TdxSelection : public TdxSimpleSelection, public IdxDocumentModelStructureChangedListener {
public:
  explicit TdxSelection(TdxCustomPieceTable* APieceTable);
  ~TdxSelection() override;

  // ---- positions, all of the active item ----
  int32_t GetStart() const override { return GetActiveSelection()->GetStart(); }
  int32_t GetEnd() const override { return GetActiveSelection()->GetEnd(); }
  // With the items 0 to 5 and 10 to 12, added in that order, this is the length of the second
  // alone. For the whole selection, go through the items or the range collections.
  int32_t GetLength() const override { return GetActiveSelection()->GetLength(); }
  int32_t GetNormalizedStart() const override { return GetActiveSelection()->GetNormalizedStart(); }
  int32_t GetNormalizedEnd() const override { return GetActiveSelection()->GetNormalizedEnd(); }
  // The reference leads into the active item and dies with it. After another item is added it
  // still describes the earlier one, so fetch it again after a change.
  const TdxRunInfo& GetInterval() const { return GetActiveSelection()->Interval(); }
  int32_t GetVirtualEnd() const { return GetActiveSelection()->GetVirtualEnd(); }
  int32_t GetNormalizedVirtualEnd() const;
  bool GetUsePreviousBoxBounds() const { return GetActiveSelection()->GetUsePreviousBoxBounds(); }
  void SetUsePreviousBoxBounds(bool AValue);
  TdxDocumentModel* GetDocumentModel() const;

  // ---- items ----
  TdxSelectionItem* GetActiveSelection() const { return FItems.back().Item.get(); }
  // Same item as the active one while there is a single range. The pointer stays owned by the
  // selection.
  TdxSelectionItem* GetFirst() const { return FItems.front().Item.get(); }
  bool GetIsMultiSelection() const { return FItems.size() > 1; }
  int32_t GetItemCount() const { return static_cast<int32_t>(FItems.size()); }
  // AIndex is not checked and must lie between 0 and GetItemCount() - 1.
  TdxSelectionItem* GetItem(int32_t AIndex) const { return FItems[AIndex].Item.get(); }
  // The pointers are borrowed: the list is a separate vector, but the items in it live just as
  // long as the selection keeps them.
  std::vector<TdxSelectionItem*> GetItems() const;
  int32_t SelectionGeneration() const { return FSelectionGeneration; }

  // ---- changing the range ----
  void SetStart(int32_t AValue) override;
  void SetEnd(int32_t AValue) override;
  void SetInterval(int32_t AStart, int32_t AEnd);
  void TryAndMergeSelectionStart();
  void TryAndMergeSelectionEnd(int32_t AEnd);
  void Unselect(const TdxSelectionRange& ARange);
  // The item becomes the active one.
  void AddSelection(std::unique_ptr<TdxSelectionItem> AItem);
  void BeginMultiSelection(TdxCustomPieceTable* APieceTable);
  void BeginMultiSelection(std::unique_ptr<TdxSelectionItem> AItem);
  void ClearMultiSelection(int32_t AClearFrom = 0) override;
  void Delete(int32_t AIndex);
  void ClearOutdatedItems();
  void ClearSelectionInTable();

  // Calls pair up level by level, and the end has to release the item that its own begin locked.
  // If a begin locks item A and a new item B then becomes active, the matching end must unlock A;
  // asking for the active item at that point would unlock B and leave A locked.
  void BeginUpdate() override;
  void EndUpdate() override;
  void CancelUpdate() override;
  bool GetIsSelectionChanged() const override;
  void SetIsSelectionChanged(bool AValue) override;

  // ---- reading ----
  std::unique_ptr<TdxSelectionRangeCollection> GetSelectionCollection() const;
  std::unique_ptr<TdxSelectionRangeCollection> GetSortedSelectionCollection() const;
  std::vector<TdxSimpleParagraph*> GetSelectedParagraphs() const;
  std::vector<TdxTableRow*> GetSelectedTableRows() const;
  bool IsWholeSelectionInOneTable() const;
  bool IsFloatingObjectSelected() const;
  bool IsInlinePictureSelected() const;
  bool IsSelectFieldPictureResult() const;

  // ---- table cells (…Selection.Tables.cpp) ----
  const TdxSelectedTableStructurePtr& TableSelectionStructure() const { return FTableSelectionStructure; }
  // Swaps the structure alone. The ranges in FItems stay as they are, so a caller that needs both
  // in step has to update them too.
  void SetTableSelectionStructure(TdxSelectedTableStructurePtr AValue) { FTableSelectionStructure = std::move(AValue); }
  void SetStartCell(int32_t ALogPosition);
  void ManuallySetTableSelectionStructureAndChangeSelection(TdxTableCell* AStartCell, TdxTableCell* AEndCell,
                                                            bool AIsColumnSelected = false);
  void UpdateTableSelectionStart(int32_t ALogPosition);
  void UpdateTableSelectionEnd(int32_t ALogPosition, bool AConsiderCellStart = false);
  void UpdateSelectionBy(const TdxSelectedCellsCollection& ACells);
  void RemoveIntersectedSelectionItems(int32_t ANewItemCount);
  bool IsValidSelectedCells() const;

  // ---- the items follow the story ----
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADeltaRunLength) override;
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;
  void OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;

protected:
  // AFirst is the item the selection starts with.
  TdxSelection(TdxCustomPieceTable* APieceTable, std::unique_ptr<TdxSelectionItem> AFirst);
  void OnLastEndUpdate() override;

private:
  // Keeps an item and its subscription together, so that removing the item by index also finds the
  // token to unsubscribe with.
  struct TOwnedItem {
    std::unique_ptr<TdxSelectionItem> Item;
    TdxNotifyEvent::TToken Token;
  };

  // The cast is unchecked: the piece table given to the constructor has to be a TdxPieceTable,
  // although its parameter type is more general.
  TdxPieceTable& Story() const { return static_cast<TdxPieceTable&>(*PieceTable()); }
  // Unsubscribes and destroys the item; the caller keeps the active-change flag.
  void DestroyItem(int32_t AIndex);
  bool IsOwn(const TdxCustomPieceTable* APieceTable) const { return APieceTable == PieceTable(); }
  template <class F>
  void ForEachItem(const TdxCustomPieceTable* APieceTable, F&& ANotify) {
    // Run and paragraph indices count within one piece table. Applying another table's edit here
    // would shift ranges that the edit never touched.
    if (!IsOwn(APieceTable)) return;
    // The callback must not add or remove items, since that would invalidate the iteration over
    // the vector.
    for (const TOwnedItem& owned : FItems) ANotify(*owned.Item);
  }
  void SetItemRange(TdxSelectionItem& AItem, int32_t AStart, int32_t AEnd);

  // Table-cell helpers (…Selection.Tables.cpp).
  void UpdateInTableSelectionItem(TdxSelectionItem& AItem, const TdxSelectedCellsIntervalInRow& ARow,
                                  bool ALeftToRight);
  bool IsLeftToRightDirection(const TdxSelectedCellsCollection& ACells) const;
  int32_t CalculateSelectionStart(int32_t ALogPosition) const;
  int32_t GetStartPositionInTableRow(const TdxTableRow& ARow) const;
  int32_t GetEndPositionInTableRow(int32_t ALogPosition, TdxTableCell* ACell, int32_t ANestingLevel) const;
  TdxTableCell* DetermineEndCellByLogPosition(int32_t ASelStart, int32_t ALogPosition, bool AConsiderCellStart) const;
  TdxTableCell* DetermineEndCellCore(int32_t ASelStart, int32_t ALogPosition) const;
  TdxTableCell* EnsureCellIsSelected(TdxTableCell* ACell, TdxTableCell* ALast, int32_t ASelStart,
                                     int32_t ALogPosition, bool AConsiderCellStart) const;
  TdxTableCell* GetLastSelectedCell() const;
  TdxTableCell* CellOfParagraph(int32_t AParagraphIndex) const;
  TdxTableCell* CellAtLogPosition(int32_t ALogPosition) const;
  void ReduceTableStructureToStartCell();
  void SelectCommonTableRectangle(TdxTableCell* AFirst, TdxTableCell* AEnd);
  // Both pointers are passed by reference and may be replaced by other cells, so a caller that
  // still needs the original cells has to keep copies.
  void NormalizeTableCellsToMinNestedLevel(TdxTableCell*& AFirst, TdxTableCell*& ASecond) const;
  bool FirstAndSecondCellHaveCommonTableButSecondCellNotParentForFirstCell(TdxTableCell* AFirst,
                                                                           TdxTableCell* ASecond) const;

  std::vector<TOwnedItem> FItems;
  TdxSelectedTableStructurePtr FTableSelectionStructure;
  // Starts at 0, like the generation of a new item, so the two agree until one of them is set to
  // something else.
  int32_t FSelectionGeneration = 0;
  int32_t FMultipleRunSplitCount = 0;
  // The item each open update level locked: the active one may change inside.
  std::vector<TdxSelectionItem*> FLockedItems;
};

// The selection while the model has none: one item at 0 that ignores every edit.
class TdxEmptySelection : public TdxSelection {
public:
  // Uses the protected constructor to start with the deaf item in place of an ordinary one.
  // Nothing else is overridden: GetStart and GetEnd give 0 because they ask the active item, which
  // holds just as long as no other item is added.
  explicit TdxEmptySelection(TdxCustomPieceTable* APieceTable)
      : TdxSelection(APieceTable, std::make_unique<TdxEmptySelectionItem>(APieceTable)) {}
};

