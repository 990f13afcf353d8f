/*
 * Keeps the history of a story and carries out the undo items for its runs and paragraphs. A
 * transaction becomes a composite that replays its items between two selection items. The items
 * address content by run and paragraph index, so each relies on the story being in the state its
 * neighbouring steps left. They change the collections and tell the Listener, with one
 * notification id shared by the undo and redo of an insertion or deletion. Deleted paragraphs, and
 * deleted runs outside export models, wait in the item and return as the same objects.
 */
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Direct.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"

// ---- history ----

void TzaDiveDizuDocumentHistory::AddRangeTextAppendedHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) {
  // Inside a transaction the item is stored like any other. Outside one it is not kept: it is
  // destroyed on return, and text that has grown its insertion item's FNewLength is undone
  // together with that insertion.
  if (TransactionLevel() > 0) {
    Add(std::move(AItem));
    return;
  }
  CommitTextAppended();
}

TdxHistoryItem* TzaDiveDizuDocumentHistory::CommitAsSingleItem(std::unique_ptr<TdxCompositeHistoryItem> ATransaction) {
  // A single item that needs the selection stays wrapped, since the composite is what saves and
  // restores it. Appended text is let through to be handled by CommitAsSingleItemCore. The
  // transaction must hold at least one item.
  const TdxHistoryItem* item = ATransaction->GetItem(0);
  if (!dynamic_cast<const TdxTextRunAppendTextHistoryItem*>(item) && item->NeedStoreSelection())
    return Add(std::move(ATransaction));
  return TdxDocumentHistory::CommitAsSingleItem(std::move(ATransaction));
}

std::unique_ptr<TdxCompositeHistoryItem> TzaDiveDizuDocumentHistory::CreateCompositeHistoryItem() {
  return std::make_unique<TzaDiveDizuCompositeHistoryItem>(Model());
}

TdxHistoryItem* TzaDiveDizuDocumentHistory::CommitAsSingleItemCore(std::unique_ptr<TdxHistoryItem> AItem) {
  // An append is not added to the history; the steps to redo are cut off and the caller gets null
  // instead of an item.
  if (!dynamic_cast<TdxTextRunAppendTextHistoryItem*>(AItem.get())) return TdxDocumentHistory::CommitAsSingleItemCore(std::move(AItem));
  CommitTextAppended();
  return nullptr;
}

void TzaDiveDizuDocumentHistory::SuppressSyntaxHighlight() const {
  if (TdxCustomDocumentModelDeferredChanges* changes = Model().DeferredChanges())
    changes->SetSuppressSyntaxHighlight(true);
}

void TzaDiveDizuDocumentHistory::UndoCore() {
  SuppressSyntaxHighlight();
  TdxDocumentHistory::UndoCore();
}

// A redo can take a story out of the document as well.
void TzaDiveDizuDocumentHistory::RedoCore() {
  SuppressSyntaxHighlight();
  TdxDocumentHistory::RedoCore();
  OnEndUndoCore();
}

void TzaDiveDizuDocumentHistory::OnEndUndoCore() {
  // The story being edited may have gone with the steps just undone or redone; editing then
  // continues in the main story.
  if (!Model().ValidateActivePieceTable()) Model().SetActivePieceTable(Model().GetMainPieceTable());
}

// Appended text is an edit like any other: the steps that could be redone go.
void TzaDiveDizuDocumentHistory::CommitTextAppended() {
  BeginTrackModifiedChanged();
  // The cut runs inside TryFinally so that the tracking begun above is ended even when
  // CutOffHistory throws.
  TryFinally([this] { CutOffHistory(); }, [this] { EndTrackModifiedChanged(); });
  SetModifiedTextAppended(false);
}

// ---- selection ----

void TzaDiveDizuSelectionHistoryItem::RedoCore() {
  // The first run captures the selection and later ones restore it. If there was no selection to
  // ask, FInfo stays null and the next redo tries to capture again.
  if (FInfo) {
    RestoreSelection();
    return;
  }
  if (const TdxSimpleSelection* selection = Selection()) FInfo = selection->GetSelectionPersistentInfo();
}

// None while the model is still being set up.
TdxSimpleSelection* TzaDiveDizuSelectionHistoryItem::Selection() const {
  const auto* model = static_cast<const TdxSimpleDocumentModel*>(GetDocumentModel());
  return model ? model->Selection() : nullptr;
}

// A selection kept for a story that is no longer edited would land in the wrong one.
void TzaDiveDizuSelectionHistoryItem::RestoreSelection() const {
  TdxSimpleSelection* selection = Selection();
  if (FInfo && selection && GetDocumentModel()->GetActivePieceTableCore() == FInfo->PieceTable())
    selection->RestoreSelection(*FInfo);
}

// CreateSelectionItem reads FDocumentModel, so that member has to be initialized before
// FFirstSelection. The first selection is taken here, while the composite is still being built and
// holds no items.
TzaDiveDizuCompositeHistoryItem::TzaDiveDizuCompositeHistoryItem(TdxSimpleDocumentModel& ADocumentModel)
    : TdxCompositeHistoryItem(ADocumentModel.GetMainPieceTable()),
      FDocumentModel(ADocumentModel),
      FFirstSelection(CreateSelectionItem()) {
  FFirstSelection->Execute();
}

std::unique_ptr<TzaDiveDizuSelectionHistoryItem> TzaDiveDizuCompositeHistoryItem::CreateSelectionItem() const {
  return std::make_unique<TzaDiveDizuSelectionHistoryItem>(
      static_cast<TdxSimplePieceTable*>(FDocumentModel.GetActivePieceTableCore()));
}

TzaDiveDizuSelectionHistoryItem& TzaDiveDizuCompositeHistoryItem::EnsureLastSelection() {
  // Built at first use for the story active at that moment, and reused by later undos and redos.
  if (!FLastSelection) FLastSelection = CreateSelectionItem();
  return *FLastSelection;
}

bool TzaDiveDizuCompositeHistoryItem::NeedStoreSelection() const {
  // One item that needs the selection is enough; an empty composite needs none.
  for (int32_t i = 0; i < GetCount(); ++i)
    if (GetItem(i)->NeedStoreSelection()) return true;
  return false;
}

// A step over the cells and rows of a long table resets each table's conditional caches
// once, at its end: item by item, every later row was reset for each cell.
void TzaDiveDizuCompositeHistoryItem::UndoCore() {
  // Asked once, so both ends of the undo agree. The last selection belongs to the state with all
  // items done and must be handled before any of them is undone.
  const bool storeSelection = NeedStoreSelection();
  if (storeSelection) EnsureLastSelection().Undo();
  {
    const TdxTableCachedPropertiesResetScope resets{TdxTableCachedPropertiesResetScope::TEveryTable()};
    TdxCompositeHistoryItem::UndoCore();
  }
  // The inner block has closed, so the postponed table resets are finished before the selection of
  // the start returns to the story as it was then.
  if (storeSelection) FFirstSelection->Undo();
}

void TzaDiveDizuCompositeHistoryItem::RedoCore() {
  // The mirror of the undo: the selection from the start comes first, while the story is still in
  // that state, and the one from the end follows the last item.
  const bool storeSelection = NeedStoreSelection();
  if (storeSelection) FFirstSelection->Redo();
  {
    const TdxTableCachedPropertiesResetScope resets{TdxTableCachedPropertiesResetScope::TEveryTable()};
    TdxCompositeHistoryItem::RedoCore();
  }
  if (storeSelection) EnsureLastSelection().Redo();
}

// ---- shared helpers ----

void TdxParagraphBaseHistoryItem::SetTableCell(const TdxCustomTableCell* ACell) {
  // The cell is held as three indexes, all -1 for no cell. GetCell looks them up anew at each
  // call, so the item keeps no pointer to a table object.
  FTableIndex = ACell ? ACell->GetTableCore()->GetIndexCore() : -1;
  FTableRowIndex = ACell ? ACell->GetRowCore()->GetIndexCore() : -1;
  FTableCellIndex = ACell ? ACell->GetIndexCore() : -1;
}

TdxCustomTable* TdxParagraphBaseHistoryItem::GetTable() const {
  // A story that holds no tables fails the cast and yields a null table, from which GetCell makes
  // a null cell.
  const auto* holder = dynamic_cast<const IdxTablesHolder*>(PieceTable());
  return holder && FTableIndex >= 0 ? holder->GetTableCore(FTableIndex) : nullptr;
}

TdxCustomTableCell* TdxParagraphBaseHistoryItem::GetCell() const {
  const TdxCustomTable* table = GetTable();
  return table ? table->GetCellCore(FTableRowIndex, FTableCellIndex) : nullptr;
}

TdxHistoryItem* TzaDiveDizuHistoryItem::AddAndExecute(std::unique_ptr<TdxHistoryItem> AItem) {
  // Since C++17 the object of a call is evaluated before its arguments, so the model is read from
  // the item before the item is moved away.
  return AItem->GetDocumentModel()->AddAndExecuteHistoryItem(std::move(AItem));
}

int32_t TzaDiveDizuHistoryItem::NotificationId(int32_t& AId) const {
  // Zero means that no id has been drawn yet. The first execution draws one into the item's own
  // field, and later redos and undos pass the same id again.
  if (AId == 0) AId = GetDocumentModel()->History()->GetNotificationId();
  return AId;
}

void TdxTextRunInsertedBaseHistoryItem::ApplyFormattingToNewRun(TdxTextRunBase& ARun) {
  const TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  const TdxParagraphBase* paragraph = ARun.Paragraph();
  auto isSeparator = [](const TdxTextRunBase* ARun) { return dynamic_cast<const TdxSeparatorTextRun*>(ARun) != nullptr; };
  int32_t source = -1;
  // The nearest run in front within the same paragraph is preferred. With text at 0, a separator
  // at 1 and the new run at 2, run 1 is skipped and run 0 is the source. Meeting a paragraph run
  // ends this search without a source.
  for (int32_t i = FRunIndex - 1; i >= 0 && runs.GetItem(i)->Paragraph() == paragraph; --i) {
    const TdxTextRunBase* run = runs.GetItem(i);
    if (isSeparator(run)) continue;
    if (!dynamic_cast<const TdxParagraphRun*>(run)) source = i;
    break;
  }
  // With nothing usable in front, the first run behind that is no separator serves, even if it is
  // a paragraph run. If there is none either, the new run keeps the formatting it was made with.
  for (int32_t i = FRunIndex + 1; source < 0 && i < runs.GetCount(); ++i)
    if (!isSeparator(runs.GetItem(i))) source = i;
  if (source >= 0) ARun.InheritStyleAndFormattingFromCore(*runs.GetItem(source), FForceVisible);
}

void TdxTextRunInsertedBaseHistoryItem::InsertRun(std::unique_ptr<TdxTextRunBase> ARun) {
  TdxTextRunBase& run = *ARun;
  // The run must be in the collection first, because ApplyFormattingToNewRun looks for neighbours
  // on both sides of FRunIndex. The reference taken above stays good, as only ownership moves.
  GetPieceTable()->GetRuns()->Insert(FRunIndex, std::move(ARun));
  ApplyFormattingToNewRun(run);
}

void TdxTextRunInsertedBaseHistoryItem::RemoveRun(int32_t ALength, int32_t AId) {
  // The run is told while it is still at its index. The listener comes after the deletion, which
  // is why the length is passed in rather than read from the run.
  GetPieceTable()->GetRuns()->GetItem(FRunIndex)->BeforeRunRemoved();
  GetPieceTable()->GetRuns()->Delete(FRunIndex);
  ResetMerging();
  Listener().OnRunRemoved(GetPieceTable(), FParagraphIndex, FRunIndex, ALength, AId);
}

namespace {

TdxSimpleParagraph* ParagraphAt(TdxSimplePieceTable* APieceTable, int32_t AIndex) {
  return APieceTable->GetParagraphs()->GetItem(AIndex);
}

const TdxDocumentModelChangeActions ContentChanged{TdxDocumentModelChangeAction::RaiseContentChanged};

}  // namespace

// ---- text runs ----

std::unique_ptr<TdxTextRun> TdxTextRunInsertedHistoryItem::CreateTextRun(TdxParagraphBase* AParagraph) {
  return std::make_unique<TdxTextRun>(AParagraph, FStartIndex, FNewLength);
}

void TdxTextRunInsertedHistoryItem::RedoCore() {
  // Each redo makes a new run object from FStartIndex and FNewLength; no pointer to the earlier
  // one may be used after an undo. If an append has raised FNewLength from 3 to 5, undo and redo
  // handle all five characters as one run.
  std::unique_ptr<TdxTextRun> owned = CreateTextRun(ParagraphAt(GetPieceTable(), FParagraphIndex));
  TdxTextRun* run = owned.get();
  InsertRun(std::move(owned));
  Listener().OnRunInserted(GetPieceTable(), FParagraphIndex, FRunIndex, FNewLength, NotificationId(FNotificationId));
  // The inserter makes the record live at the first execution; a redo does not.
  TdxLastInsertedRunInfo& info = GetPieceTable()->GetLastInsertedRunInfo();
  info.Reset(GetPieceTable());
  info.SetRun(run);
  // An append finds this item through the record and raises its FNewLength, which keeps the item
  // in step with the run.
  info.SetHistoryItem(this);
  info.SetRunIndex(FRunIndex);
  run->AfterRunInserted();
  GetPieceTable()->ApplyChangesCore(ContentChanged, -1, -1);
}

void TdxTextRunInsertedHistoryItem::UndoCore() {
  RemoveRun(FNewLength, FNotificationId);
  GetPieceTable()->ApplyChangesCore(ContentChanged, -1, -1);
}

void TdxTextRunAppendTextHistoryItem::Grow(int32_t ADelta) {
  TdxRunBase* run = GetPieceTable()->GetRuns()->GetItem(FRunIndex);
  // Run and insertion item must change by the same amount, or a later undo of the insertion would
  // report a wrong length. Undoing an append of 3 to a run of 5 calls this with -3 and brings both
  // from 8 back to 5.
  run->SetLength(run->GetLength() + ADelta);
  // A run inserted while changes were made directly has no item to grow.
  if (FHistoryItem) FHistoryItem->FNewLength += ADelta;
}

// Typed text merges into the recorded run only while that run's characters are the
// last ones in the text buffer; a redo that leaves other characters behind them, and
// every undo (the undone characters stay at the buffer's end), leaves no record.
void TdxTextRunAppendTextHistoryItem::RedoCore() {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  // The insertion item is looked up once and then kept, because at a later redo the record may
  // describe another run or none.
  if (!FHistoryItem)
    FHistoryItem = static_cast<TdxTextRunInsertedHistoryItem*>(pieceTable.GetLastInsertedRunInfo().HistoryItem());
  // Just the item's length is raised here; the run itself is passed to AppendToRun together with
  // the item.
  if (FHistoryItem) FHistoryItem->FNewLength += FTextLength;
  AppendToRun(pieceTable, *pieceTable.GetRuns()->GetItem(FRunIndex), FParagraphIndex, FRunIndex, FLogPosition,
              FTextLength, FHistoryItem);
}

void TdxTextRunAppendTextHistoryItem::UndoCore() {
  Grow(-FTextLength);
  ResetMerging();
  // The length goes out negative, telling the listener by how much the run has shrunk.
  Listener().OnRunUnmerged(GetPieceTable(), FParagraphIndex, FRunIndex, -FTextLength);
}

// ---- one-character runs ----

void TdxMarkRunInsertedHistoryItemBase::RedoCore() {
  // The run is made anew at each redo and covers one character, the one at FStartIndex. The order
  // is fixed for derived classes: AfterInsertRun gets a run that is in the collection, formatted
  // and announced to the listener.
  std::unique_ptr<TdxTextRunBase> owned = CreateRun(ParagraphAt(GetPieceTable(), FParagraphIndex));
  TdxTextRunBase& run = *owned;
  run.SetStartIndex(FStartIndex);
  InsertRun(std::move(owned));
  ResetMerging();
  Listener().OnRunInserted(GetPieceTable(), FParagraphIndex, FRunIndex, 1, NotificationId(FNotificationId));
  AfterInsertRun(run);
  run.AfterRunInserted();
}

void TdxMarkRunInsertedHistoryItemBase::UndoCore() { RemoveRun(1, FNotificationId); }

void TdxSeparatorRunInsertedHistoryItem::AfterInsertRun(TdxTextRunBase& ARun) {
  TdxLastInsertedSeparatorRunInfo& info = GetPieceTable()->GetLastInsertedSeparatorRunInfo();
  // The three values describe one insertion and are set together. The run pointer does not own;
  // the collection does.
  info.SetRun(&ARun);
  info.SetHistoryItem(this);
  info.SetRunIndex(FRunIndex);
}

std::unique_ptr<TdxOfficeImageReference> CloneIntoImageCache(TdxSimplePieceTable& APieceTable,
                                                             const TdxOfficeImageReference& AImage) {
  // The clone is made against the image cache of the document that owns this story, so the source
  // image may come from another document.
  return AImage.Clone(&APieceTable.Owner().ImageCache());
}

void TdxInlinePictureRunInsertedHistoryItem::SetImage(const TdxOfficeImageReference& AImage) {
  FImage = CloneIntoImageCache(*GetPieceTable(), AImage);
}

void TdxInlinePictureRunInsertedHistoryItem::RedoCore() {
  // FImage is dereferenced, so SetImage has to be called before the item is executed. Scale and
  // fill colour come from the item, so a redo builds an equal run.
  auto owned = std::make_unique<TdxInlinePictureRun>(ParagraphAt(GetPieceTable(), FParagraphIndex), FStartIndex, *FImage);
  TdxInlinePictureRun& run = *owned;
  run.InitializeProperties(FScaleX, FScaleY, FFillColor);
  // The run goes in directly and not through InsertRun, so it takes no formatting from its
  // neighbours here.
  GetPieceTable()->GetRuns()->Insert(FRunIndex, std::move(owned));
  ResetMerging();
  Listener().OnRunInserted(GetPieceTable(), FParagraphIndex, FRunIndex, 1, NotificationId(FNotificationId));
  TdxLastInsertedInlinePictureRunInfo& info = GetPieceTable()->GetLastInsertedInlinePictureRunInfo();
  info.SetRun(&run);
  info.SetHistoryItem(this);
  info.SetRunIndex(FRunIndex);
  run.AfterRunInserted();
}

void TdxInlinePictureRunInsertedHistoryItem::UndoCore() { RemoveRun(1, FNotificationId); }

void TdxKeptRunInsertedHistoryItem::RedoCore() {
  TdxSimpleParagraph* paragraph = ParagraphAt(GetPieceTable(), FParagraphIndex);
  // FRun is filled after an undo; the run is created on the first execution and the same object
  // returns on each redo.
  std::unique_ptr<TdxTextRunBase> owned = FRun ? std::move(FRun) : CreateRun(paragraph);
  TdxTextRunBase& run = *owned;
  // A kept run still names the paragraph it had when it was taken out. The paragraph now at
  // FParagraphIndex may be another object, so the link is set again.
  run.SetParagraph(paragraph);
  run.SetStartIndex(FStartIndex);
  GetPieceTable()->GetRuns()->Insert(FRunIndex, std::move(owned));
  ResetMerging();
  Listener().OnRunInserted(GetPieceTable(), FParagraphIndex, FRunIndex, 1, NotificationId(FNotificationId));
  AfterInsertRun(run);
  run.AfterRunInserted();
}

void TdxKeptRunInsertedHistoryItem::UndoCore() {
  TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  // This call needs the run still in the collection; Extract then hands it over without destroying
  // it.
  runs.GetItem(FRunIndex)->BeforeRunRemoved();
  // Extract returns the base type. The cast holds because RedoCore put a TdxTextRunBase at this
  // index.
  FRun.reset(static_cast<TdxTextRunBase*>(runs.Extract(FRunIndex).release()));
  ResetMerging();
  Listener().OnRunRemoved(GetPieceTable(), FParagraphIndex, FRunIndex, 1, FNotificationId);
}

std::unique_ptr<TdxTextRunBase> TdxInlineCustomObjectRunInsertedHistoryItem::CreateRun(TdxSimpleParagraph* AParagraph) {
  auto result = std::make_unique<TdxInlineCustomObjectRun>(AParagraph, FStartIndex, FCustomObject);
  result->InitializeProperties(FScaleX, FScaleY);
  return result;
}

// ---- split and join ----

void SplitRunCore(TdxSimplePieceTable& APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t AOffset) {
  TdxTextRunCollection& runs = *APieceTable.GetRuns();
  // Only a TdxTextRun can be cut in two; a run of another kind raises the internal exception
  // before anything has changed.
  auto* run = dynamic_cast<TdxTextRun*>(runs.GetItem(ARunIndex));
  if (!run) TzaDiveDizuExceptions::ThrowInternalException();
  // The tail is measured before the head is shortened. A run with start 100 and length 10, split
  // at 4, leaves 100-103 in the head and gives 104-109 to the tail.
  std::unique_ptr<TdxTextRunBase> tail =
      run->CreateRun(run->Paragraph(), run->StartIndex() + AOffset, run->GetLength() - AOffset);
  TdxTextRunBase& tailRun = *tail;
  runs.Insert(ARunIndex + 1, std::move(tail));
  run->SetLength(AOffset);
  // The head's formatting is copied, so the split itself does not change how the text looks.
  tailRun.InheritStyleAndFormattingFromCore(*run, false);
  APieceTable.OnRunSplit(&APieceTable, AParagraphIndex, ARunIndex, AOffset);
  APieceTable.ApplyChanges(TdxDocumentModelChangeType::SplitRun, ARunIndex, ARunIndex + 1);
  APieceTable.DocumentModel()->ResetMerging();
}

int32_t JoinRunsCore(TdxSimplePieceTable& APieceTable, int32_t AParagraphIndex, int32_t ARunIndex) {
  TdxTextRunCollection& runs = *APieceTable.GetRuns();
  TdxRunBase* run = runs.GetItem(ARunIndex);
  // The old length is where the border was, and it is returned so that the join can be undone.
  // Lengths 4 and 6 give one run of 10 and the result 4.
  const int32_t splitOffset = run->GetLength();
  // The tail's own start is dropped and only the length grows, so its characters must directly
  // follow those of the first run in the text buffer. The tail object is destroyed on return.
  std::unique_ptr<TdxRunBase> tail = runs.Extract(ARunIndex + 1);
  run->SetLength(splitOffset + tail->GetLength());
  APieceTable.OnRunJoined(&APieceTable, AParagraphIndex, ARunIndex, splitOffset, tail->GetLength());
  APieceTable.ApplyChanges(TdxDocumentModelChangeType::JoinRun, ARunIndex, ARunIndex);
  APieceTable.DocumentModel()->ResetMerging();
  return splitOffset;
}

void TdxTextRunSplitHistoryItem::RedoCore() { SplitRunCore(*GetPieceTable(), FParagraphIndex, FRunIndex, FSplitOffset); }
void TdxTextRunSplitHistoryItem::UndoCore() { JoinRunsCore(*GetPieceTable(), FParagraphIndex, FRunIndex); }
// After the join the border can no longer be seen in the run, so the offset is stored for the
// undo, afresh at each redo.
void TdxTextRunsJoinedHistoryItem::RedoCore() { FSplitOffset = JoinRunsCore(*GetPieceTable(), FParagraphIndex, FRunIndex); }
void TdxTextRunsJoinedHistoryItem::UndoCore() { SplitRunCore(*GetPieceTable(), FParagraphIndex, FRunIndex, FSplitOffset); }

// ---- deletion ----

// A model made for export never undoes: its deleted runs are freed at once and draw
// no notification ids.
void TdxSimpleTextRunsDeletedHistoryItem::RedoCore() {
  ResetMerging();
  const bool forExport = static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel()).ModelForExport();
  if (!forExport) {
    // The hook runs before the first run is taken out, so a derived item can still save positions
    // that name these runs.
    BeforeRedoCore();
    FDeletedRuns.clear();
    FDeltaLength = 0;
    // Ids are drawn on the first execution and reused by later redos. The id at k belongs to run
    // FRunIndex + k.
    if (FNotificationIds.empty())
      for (int32_t i = 0; i < FDeletedRunCount; ++i)
        FNotificationIds.push_back(GetDocumentModel()->History()->GetNotificationId());
  }
  TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  // From the back, so the indexes of the runs still to go do not shift. FDeletedRuns therefore
  // holds the last run first.
  for (int32_t i = FRunIndex + FDeletedRunCount - 1; i >= FRunIndex; --i) {
    runs.GetItem(i)->BeforeRunRemoved();
    std::unique_ptr<TdxRunBase> run = runs.Extract(i);
    // Read now, because in an export model the run is freed before the listener is told its
    // length.
    const int32_t length = run->GetLength();
    const int32_t id = forExport ? 0 : FNotificationIds[i - FRunIndex];
    if (forExport) {
      run.reset();
    } else {
      FDeletedRuns.push_back(std::move(run));
      FDeltaLength += length;
    }
    Listener().OnRunRemoved(GetPieceTable(), FParagraphIndex, i, length, id);
  }
}

void TdxSimpleTextRunsDeletedHistoryItem::UndoCore() {
  TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  // Taking from the back of the list gives the runs in story order. Runs 5, 6 and 7 were stored as
  // 7, 6, 5, so 5 returns first and k matches both its place and its id.
  for (int32_t k = 0; !FDeletedRuns.empty(); ++k) {
    std::unique_ptr<TdxRunBase> run = std::move(FDeletedRuns.back());
    FDeletedRuns.pop_back();
    auto* textRun = static_cast<TdxTextRunBase*>(run.get());
    const int32_t length = run->GetLength();
    runs.Insert(FRunIndex + k, std::move(run));
    Listener().OnRunInserted(GetPieceTable(), FParagraphIndex, FRunIndex + k, length, FNotificationIds[k]);
    textRun->AfterRunInserted();
  }
  // Called once all runs are back, so positions saved in BeforeRedoCore name existing runs again.
  AfterUndoCore();
}

// ---- paragraphs ----

// The new paragraph inherits once. A redo brings back this very paragraph as its undo left
// it, with the formatting inherited then; inheriting again would replace parts of it (its
// frame) that the later items of the step hold.
void TdxParagraphInsertedBaseHistoryItem::Execute() {
  FNewParagraph = GetPieceTable()->CreateParagraph();
  // The source is the paragraph about to be split. This has to come before RedoCore, which moves
  // FNewParagraph into the collection.
  FNewParagraph->InheritStyleAndFormattingFromCore(ParagraphAt(GetPieceTable(), FParagraphIndex));
  RedoCore();
}

void TdxParagraphInsertedBaseHistoryItem::PointRuns(int32_t AFrom, int32_t ATo, TdxParagraphBase* AFromParagraph,
                                                    TdxParagraphBase* AToParagraph) {
  const TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  // The walk goes back from ATo and stops at the first run that does not belong to AFromParagraph,
  // so runs of other paragraphs in front are not touched.
  for (int32_t i = ATo; i >= AFrom && runs.GetItem(i)->Paragraph() == AFromParagraph; --i)
    runs.GetItem(i)->SetParagraph(AToParagraph);
}

void TdxParagraphInsertedBaseHistoryItem::RedoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  TdxSimpleParagraph* paragraph = ParagraphAt(pieceTable, FParagraphIndex);
  const int32_t logPosition = paragraph->GetLogPosition();
  const int32_t firstRunIndex = paragraph->GetFirstRunIndex();
  // Counts the positions up to and including the paragraph mark. A paragraph from 20 with its mark
  // at 25 gives 6: the new paragraph takes 20-25 and the old one goes on from 26.
  const int32_t length = FLogPosition - logPosition + 1;
  paragraph->SetRelativeFirstRunIndex(FParagraphMarkRunIndex + 1);
  paragraph->SetRelativeLogPosition(logPosition + length);
  paragraph->SetLength(paragraph->Length() - length);
  TdxSimpleParagraph* newParagraph = FNewParagraph.get();
  // The new paragraph takes the front part and the old index; the existing object keeps the rest
  // and moves to FParagraphIndex + 1. This is why the old start and first run were read before the
  // existing paragraph was changed.
  pieceTable->GetParagraphs()->Insert(FParagraphIndex, std::move(FNewParagraph));
  newParagraph->SetRelativeLogPosition(logPosition);
  newParagraph->SetRelativeFirstRunIndex(firstRunIndex);
  newParagraph->SetRelativeLastRunIndex(FParagraphMarkRunIndex);
  newParagraph->SetLength(length);
  PointRuns(firstRunIndex, FParagraphMarkRunIndex, paragraph, newParagraph);
  // The listener is told last, when borders, lengths and the paragraph links of the runs already
  // agree.
  Listener().OnParagraphInserted(pieceTable, FSectionIndex, FParagraphIndex, FParagraphMarkRunIndex + 1, GetCell(),
                                 false, FParagraphIndex, NotificationId(FNotificationId));
}

void TdxParagraphInsertedBaseHistoryItem::UndoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  TdxSimpleParagraph* newParagraph = ParagraphAt(pieceTable, FParagraphIndex);
  // The paragraph behind is the one that was split, and it takes back the runs, the start and the
  // length of the front part.
  TdxSimpleParagraph* next = ParagraphAt(pieceTable, FParagraphIndex + 1);
  const int32_t firstRunIndex = newParagraph->GetFirstRunIndex();
  next->SetRelativeFirstRunIndex(firstRunIndex);
  next->SetRelativeLogPosition(newParagraph->GetLogPosition());
  next->SetLength(next->Length() + newParagraph->Length());
  // The runs must leave the new paragraph before it is taken out of the list, or they would still
  // point at it.
  PointRuns(firstRunIndex, FParagraphMarkRunIndex, newParagraph, next);
  Listener().OnParagraphRemoved(pieceTable, FSectionIndex, FParagraphIndex, FParagraphMarkRunIndex, FNotificationId);
  // The item owns the paragraph again, which the next redo needs because it moves FNewParagraph
  // back in.
  FNewParagraph.reset(static_cast<TdxSimpleParagraph*>(pieceTable->GetParagraphs()->RemoveAt(FParagraphIndex).release()));
}

// TdxParagraphsDeletedHistoryItem

void TdxParagraphsDeletedHistoryItem::RedoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  auto& model = static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel());
  FDeletedParagraphs.clear();
  // New entries are 0, which makes NotificationId draw an id; on a redo the size is unchanged and
  // the earlier ids stay.
  FNotificationIds.resize(FDeletedParagraphsCount, 0);
  for (int32_t i = FParagraphIndex + FDeletedParagraphsCount - 1; i >= FParagraphIndex; --i) {
    TdxSimpleParagraph* paragraph = ParagraphAt(pieceTable, i);
    // These three values are read while the paragraph is in the list and handed to AfterRemove
    // once it is out.
    const int32_t firstRunIndex = paragraph->GetFirstRunIndex();
    const int32_t lastRunIndex = paragraph->GetLastRunIndex();
    const int32_t logPosition = paragraph->GetLogPosition();
    // Here the listener hears of the removal before it happens, so the paragraph can still be
    // found at index i.
    Listener().OnParagraphRemoved(pieceTable, FSectionIndex, i, firstRunIndex,
                                  NotificationId(FNotificationIds[i - FParagraphIndex]));
    FDeletedParagraphs.emplace_back(static_cast<TdxSimpleParagraph*>(pieceTable->GetParagraphs()->RemoveAt(i).release()));
    paragraph->AfterRemove(firstRunIndex, lastRunIndex, logPosition);
    // A paragraph with a numbering list of its own is reported to the model, and the undo reports
    // it back in the same way.
    if (paragraph->IsInNonStyleList()) model.NotifyNumberingListParagraphRemoved(paragraph->GetOwnNumberingListIndex());
  }
}

void TdxParagraphsDeletedHistoryItem::UndoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  auto& model = static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel());
  for (int32_t i = FParagraphIndex; !FDeletedParagraphs.empty(); ++i) {
    // The raw pointer is taken before the move, as the list entry is empty afterwards. The back
    // entry is the first paragraph of the range, so i rises in story order.
    TdxSimpleParagraph* paragraph = FDeletedParagraphs.back().get();
    pieceTable->GetParagraphs()->Insert(i, std::move(FDeletedParagraphs.back()));
    FDeletedParagraphs.pop_back();
    // Has to run before the first run index is read for the listener, since the paragraph was
    // detached by AfterRemove.
    paragraph->AfterUndoRemove();
    Listener().OnParagraphInserted(pieceTable, FSectionIndex, i, paragraph->GetFirstRunIndex(), GetCell(), false, i,
                                   FNotificationIds[i - FParagraphIndex]);
    if (paragraph->IsInNonStyleList()) model.NotifyNumberingListParagraphAdded(paragraph->GetOwnNumberingListIndex());
  }
}

// TdxMergeParagraphsHistoryItem

void TdxMergeParagraphsHistoryItem::ResetRunsFormatting(const TdxSimpleParagraph& AParagraph) const {
  const TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  // Called where the merge changes the paragraph style, as the indices cached in the runs were
  // worked out under the old style.
  for (int32_t i = AParagraph.GetFirstRunIndex(); i <= AParagraph.GetLastRunIndex(); ++i)
    runs.GetItem(i)->ResetCachedIndicesCore();
}

void TdxMergeParagraphsHistoryItem::PointRuns(int32_t AFrom, int32_t ATo, TdxSimpleParagraph* AParagraph) const {
  const TdxTextRunCollection& runs = *GetPieceTable()->GetRuns();
  for (int32_t i = AFrom; i <= ATo; ++i) runs.GetItem(i)->SetParagraph(AParagraph);
}

void TdxMergeParagraphsHistoryItem::RedoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  // Both paragraph pointers must have been set before this runs. The end paragraph's range is read
  // first, because its runs and length pass to the start paragraph.
  const int32_t firstRunIndex = FEndParagraph->GetFirstRunIndex();
  const int32_t lastRunIndex = FEndParagraph->GetLastRunIndex();
  const int32_t logPosition = FEndParagraph->GetLogPosition();
  // FIndex holds the number of runs moved, for the undo: runs 8 to 11 give 4, and the undo moves 8
  // to 8 + 4 - 1 back.
  FIndex = lastRunIndex - firstRunIndex + 1;
  PointRuns(firstRunIndex, lastRunIndex, FStartParagraph);
  FStartParagraph->SetLength(FStartParagraph->Length() + FEndParagraph->Length());
  if (!FUseFirstParagraphStyle) {
    // The start paragraph's own style is saved before the end paragraph's replaces it.
    FParagraphStyleIndex = FStartParagraph->ParagraphStyleIndex();
    FStartParagraph->SetParagraphStyleIndexCore(FEndParagraph->ParagraphStyleIndex());
  }
  FStartParagraph->SetRelativeLastRunIndex(lastRunIndex);
  // Must follow the change of the last run index, so that the runs just taken over are reset as
  // well.
  if (!FUseFirstParagraphStyle) ResetRunsFormatting(*FStartParagraph);
  // The index is found at each redo, and before the removal, since the section lookup, the
  // listener and the undo all need it.
  FEndParagraphIndex = FEndParagraph->GetIndex();
  Listener().OnParagraphMerged(pieceTable, pieceTable->LookupSectionIndexByParagraphIndex(FEndParagraphIndex),
                               FEndParagraphIndex, firstRunIndex, NotificationId(FNotificationId));
  FOwnedEndParagraph.reset(
      static_cast<TdxSimpleParagraph*>(pieceTable->GetParagraphs()->RemoveAt(FEndParagraphIndex).release()));
  // FEndParagraph is a plain pointer that stays usable because FOwnedEndParagraph now holds the
  // object.
  FEndParagraph->AfterRemove(firstRunIndex, lastRunIndex, logPosition);
}

void TdxMergeParagraphsHistoryItem::UndoCore() {
  TdxSimplePieceTable* pieceTable = GetPieceTable();
  pieceTable->GetParagraphs()->Insert(FEndParagraphIndex, std::move(FOwnedEndParagraph));
  // Comes before the first run index is read; the range passed to AfterRemove is needed again from
  // here on.
  FEndParagraph->AfterUndoRemove();
  const int32_t firstRunIndex = FEndParagraph->GetFirstRunIndex();
  // The section is looked up through the paragraph in front, which is the start paragraph of the
  // merge.
  Listener().OnParagraphInserted(pieceTable, pieceTable->LookupSectionIndexByParagraphIndex(FEndParagraphIndex - 1),
                                 FEndParagraphIndex, firstRunIndex, GetCell(), true, FEndParagraphIndex,
                                 FNotificationId);
  if (!FUseFirstParagraphStyle) {
    // The style passes back to the end paragraph before the start paragraph gets its saved one;
    // the other way round it would be overwritten.
    FEndParagraph->SetParagraphStyleIndexCore(FStartParagraph->ParagraphStyleIndex());
    FStartParagraph->SetParagraphStyleIndexCore(FParagraphStyleIndex);
  }
  // These runs are moved by count, not by the end paragraph's last run index.
  PointRuns(firstRunIndex, firstRunIndex + FIndex - 1, FEndParagraph);
  FStartParagraph->SetLength(FStartParagraph->Length() - FEndParagraph->Length());
  FStartParagraph->SetRelativeLastRunIndexWithoutCheck(firstRunIndex - 1);  // its mark may be gone
  // The last run index has been set back by now, so this resets the start paragraph's own runs and
  // not those returned to the end paragraph.
  if (!FUseFirstParagraphStyle) ResetRunsFormatting(*FStartParagraph);
}
