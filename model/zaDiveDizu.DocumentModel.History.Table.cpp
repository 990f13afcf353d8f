/*
 * Carries out and reverts structural changes to tables, rows and cells, and resets the conditional
 * formatting caches that such changes make stale. Whatever object is out of the document at the
 * moment is owned by its history item; redo and undo pass that ownership back and forth, so plain
 * pointers to the object stay valid. Resets run from the affected row to the end of the table.
 * While a reset scope has the table registered, only the smallest row is noted, and the work is
 * done once when the scope ends.
 */
#include "model/zaDiveDizu.DocumentModel.History.Table.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

// ---- conditional formatting controller ----

namespace {

// The tables whose resets a scope gathers, with the smallest row reset so far.
std::unordered_map<const TdxTable*, int32_t>& DeferredResets() {
  // Being in the map is what defers a table's resets; the largest int32_t as value means that no
  // reset has been asked for yet.
  static std::unordered_map<const TdxTable*, int32_t> resets;
  return resets;
}

// Returned by reference so that scopes can replace it; null while no scope for every table is
// open.
TdxTableCachedPropertiesResetScope*& InnermostEveryTableScope() {
  static TdxTableCachedPropertiesResetScope* scope = nullptr;
  return scope;
}

}  // namespace

void TdxTableConditionalFormattingController::ResetCachedProperties(int32_t AFirstRowIndex) const {
  const int32_t count = FTable->Rows().Count();
  // Callers may pass -1: moving a row into an empty table resets from AToIndex - 1 = -1, which
  // becomes 0.
  int32_t first = std::max(0, AFirstRowIndex);
  // An index just past the end means the last row went away or a row is about to be appended, so
  // the row that is now last is reset. With rows 0 to 2, deleting row 2 leaves a count of 2, and
  // first goes from 2 to 1.
  if (first == count && first > 0) --first;
  // Registering comes before the lookup below, so that even the table's first reset is deferred.
  if (TdxTableCachedPropertiesResetScope* scope = TdxTableCachedPropertiesResetScope::EveryTableScope())
    scope->Add(*FTable);
  if (const auto deferred = DeferredResets().find(FTable); deferred != DeferredResets().end()) {
    // The smallest row covers the others, since a reset runs to the end of the table: requests for
    // rows 5 and 2 leave 2.
    deferred->second = std::min(deferred->second, first);
    return;
  }
  for (int32_t i = first; i < count; ++i) ResetRowCachedProperties(*FTable->Rows().GetItem(i));
}

// Remembers the scope that was innermost so the destructor can bring it back; such scopes
// therefore have to end in the reverse order of their creation.
TdxTableCachedPropertiesResetScope::TdxTableCachedPropertiesResetScope(TEveryTable)
    : FOuterEveryTableScope(InnermostEveryTableScope()), FEveryTable(true) {
  InnermostEveryTableScope() = this;
}

TdxTableCachedPropertiesResetScope* TdxTableCachedPropertiesResetScope::EveryTableScope() {
  return InnermostEveryTableScope();
}

void TdxTableCachedPropertiesResetScope::Add(TdxTable& ATable) {
  // Only the scope whose insertion succeeds lists the table, so with nested scopes a table is
  // reset by the one that registered it first, and its entry is erased just once.
  if (DeferredResets().emplace(&ATable, std::numeric_limits<int32_t>::max()).second) FTables.push_back(&ATable);
}

// The resets done now go to the scope outside, if it is made for every table.
TdxTableCachedPropertiesResetScope::~TdxTableCachedPropertiesResetScope() {
  // Has to precede the loop: were this scope still the innermost, the resets below would add
  // tables to FTables while it is being walked.
  if (FEveryTable) InnermostEveryTableScope() = FOuterEveryTableScope;
  for (TdxTable* table : FTables) {
    const auto deferred = DeferredResets().find(table);
    const int32_t first = deferred->second;
    // Erased before the reset, which would otherwise find the entry, note the row again and return
    // without resetting anything.
    DeferredResets().erase(deferred);
    // A table deleted meanwhile has nothing left to reset.
    if (first != std::numeric_limits<int32_t>::max() && table->GetIndexCore() >= 0)
      TdxTableConditionalFormattingController(*table).ResetCachedProperties(first);
  }
}

void TdxTableConditionalFormattingController::ResetRowCachedProperties(TdxTableRow& ARow) const {
  ARow.ResetConditionalType();
  ARow.Cells().ForEach([this](TdxTableCell& ACell) {
    ACell.ResetConditionalType();
    if (ShouldResetCellCachedIndexes()) ResetParagraphsInCell(ACell);
  });
}

void TdxTableConditionalFormattingController::ResetParagraphsInCell(const TdxTableCell& ACell) const {
  // A negative end means the cell has no paragraphs assigned yet. Otherwise the range is clipped
  // to the story: a cell over paragraphs 4 to 9 in a story of 8 resets 4 to 7.
  if (ACell.EndParagraphIndex() < 0) return;
  const TdxSimplePieceTable& pieceTable = *GetPieceTable();
  const int32_t last = std::min(ACell.EndParagraphIndex(), pieceTable.GetParagraphCount() - 1);
  for (int32_t i = std::max(ACell.StartParagraphIndex(), 0); i <= last; ++i)
    pieceTable.GetParagraphs()->GetItem(i)->ResetCachedIndices(TdxResetFormattingCacheType::All);
}

void TdxTableConditionalFormattingController::ResetTablesCachedProperties(const TdxCustomPieceTable& APieceTable) {
  TablesStoryOf(APieceTable).GetTables().ForEach([](TdxTable& ATable) { ResetTableCachedProperties(ATable); });
}

void TdxTableConditionalFormattingController::ResetTablesCachedProperties(
    const TdxCustomDocumentModel& ADocumentModel) {
  // Piece tables that are not a TdxTablesStory are skipped.
  for (TdxCustomPieceTable* pieceTable : ADocumentModel.GetPieceTables(true))
    if (dynamic_cast<TdxTablesStory*>(pieceTable)) ResetTablesCachedProperties(*pieceTable);
}

// ---- create ----

TdxCreateEmptyTableHistoryItem::TdxCreateEmptyTableHistoryItem(TdxSimplePieceTable* APieceTable,
                                                               TdxTableCell* ASourceCell)
    : TdxCustomTableHistoryItem(APieceTable),
      FOwnedTable(std::make_unique<TdxTable>(APieceTable, 0, 0, ASourceCell)) {
  // The table exists from construction on, without rows, so FTable can be used before the item is
  // executed.
  FTable = FOwnedTable.get();
}

void TdxCreateEmptyTableHistoryItem::RedoCore() {
  Tables().Add(std::move(FOwnedTable));
  FInsertedTableIndex = Tables().GetCount() - 1;
}

void TdxCreateEmptyTableHistoryItem::UndoCore() {
  // Relies on the table being the last one again, which holds when later additions have been
  // undone first.
  FOwnedTable = Tables().RemoveLast();
  FInsertedTableIndex = -1;
}

void TdxCreateTableHistoryItem::Execute() {
  // The first execution builds the table through the cells manager and does not go through
  // RedoCore, because FOwnedTable stays empty until an undo has taken the table out.
  FTable = CellsManager().CreateTableCore(FFirstParagraphIndex, FRowCount, FCellCount);
}

void TdxCreateTableHistoryItem::RedoCore() { CellsManager().InsertTable(std::move(FOwnedTable)); }
void TdxCreateTableHistoryItem::UndoCore() { FOwnedTable = CellsManager().RemoveTable(*FTable); }

void TdxInsertEmptyTableRowHistoryItem::Execute() {
  // The row is made once, here; later redos insert this same object, so FRow remains valid for
  // items that refer to it.
  FExtractedRow = std::make_unique<TdxTableRow>(FTable, 0);
  FRow = FExtractedRow.get();
  RedoCore();
}

void TdxInsertEmptyTableRowHistoryItem::RedoCore() {
  // Done before the row goes in. When the row is appended, FRowIndex equals the count and the
  // reset reaches the row that is about to stop being the last: with 3 rows and index 3, row 2 is
  // reset.
  ResetCachedProperties(*FTable, FRowIndex);
  FTable->Rows().AddRowCore(FRowIndex, std::move(FExtractedRow));
}

void TdxInsertEmptyTableRowHistoryItem::UndoCore() {
  FExtractedRow = FTable->Rows().ExtractRowCore(FRowIndex);
  ResetCachedProperties(*FTable, FRowIndex);
}

TdxInsertEmptyTableCellHistoryItem::TdxInsertEmptyTableCellHistoryItem(TdxSimplePieceTable* APieceTable,
                                                                       TdxTableRow& ARow, int32_t AInsertedIndex,
                                                                       int32_t AStartParagraphIndex,
                                                                       int32_t AEndParagraphIndex)
    : TdxCustomTableHistoryItem(APieceTable), FRow(&ARow), FInsertedIndex(AInsertedIndex),
      FStartParagraphIndex(AStartParagraphIndex), FEndParagraphIndex(AEndParagraphIndex) {
  if (AStartParagraphIndex < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"start", AStartParagraphIndex);
  if (AEndParagraphIndex < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"end", AEndParagraphIndex);
}

void TdxInsertEmptyTableCellHistoryItem::Execute() {
  FExtractedCell = std::make_unique<TdxTableCell>(FRow);
  FInsertedCell = FExtractedCell.get();
  RedoCore();
}

void TdxInsertEmptyTableCellHistoryItem::RedoCore() {
  FRow->Cells().AddCellCore(FInsertedIndex, std::move(FExtractedCell));
  CellsManager().InitializeTableCell(*FInsertedCell, FStartParagraphIndex, FEndParagraphIndex);
  ResetCachedProperties(*FRow->Table(), FRow->GetIndexInTable());
}

void TdxInsertEmptyTableCellHistoryItem::UndoCore() {
  // Undo takes the steps of redo backwards: the cell leaves the cells manager while it is still in
  // its row, then leaves the row.
  CellsManager().RemoveTableCell(*FInsertedCell);
  FExtractedCell = FRow->Cells().ExtractInternal(FInsertedCell);
  ResetCachedProperties(*FRow->Table(), FRow->GetIndexInTable());
}

// ---- delete ----

void TdxDeleteTableRowHistoryItem::RedoCore() {
  // The change is announced while the row is still in the table, and covers the story from
  // FRunIndex to its end.
  GetPieceTable()->ApplyChanges(TdxDocumentModelChangeType::DeleteContent, FRunIndex,
                                std::numeric_limits<int32_t>::max());
  TdxTable& table = GetTable();
  FExtractedRow = table.Rows().ExtractRowCore(FRowIndex);
  ResetCachedProperties(table, FRowIndex);
}

void TdxDeleteTableRowHistoryItem::UndoCore() {
  TdxTable& table = GetTable();
  table.Rows().AddRowCore(FRowIndex, std::move(FExtractedRow));
  ResetCachedProperties(table, FRowIndex);
}

// The cell's paragraph range is read now, while the cell is in place, because undo needs it to
// register the cell again.
TdxDeleteEmptyTableCellHistoryItem::TdxDeleteEmptyTableCellHistoryItem(TdxSimplePieceTable* APieceTable,
                                                                       int32_t ATableIndex, int32_t ARowIndex,
                                                                       int32_t ACellIndex)
    : TdxTableRowCollectionHistoryItemBase(APieceTable, ATableIndex, ARowIndex), FCellIndex(ACellIndex),
      FCell(GetRow().Cells().GetItem(ACellIndex)), FStartParagraphIndex(FCell->StartParagraphIndex()),
      FEndParagraphIndex(FCell->EndParagraphIndex()) {}

void TdxDeleteEmptyTableCellHistoryItem::RedoCore() {
  TdxTable& table = GetTable();
  // A table still being built may have a first row without cells: the cell's own start then.
  const TdxTableCell* first = table.GetFirstRow()->GetFirstCell();
  const int32_t firstParagraph = first ? first->StartParagraphIndex() : FStartParagraphIndex;
  // The change is reported from the table's first cell on, not just from the deleted cell. The
  // start has to be worked out before the removal, since the deleted cell may itself be that first
  // cell.
  GetPieceTable()->ApplyChanges(TdxDocumentModelChangeType::DeleteContent,
                                GetPieceTable()->GetParagraphs()->GetItem(firstParagraph)->GetFirstRunIndex(),
                                std::numeric_limits<int32_t>::max());
  CellsManager().RemoveTableCell(*FCell);
  FExtractedCell = GetRow().Cells().ExtractInternal(FCell);
  ResetCachedProperties(table, FRowIndex);
}

void TdxDeleteEmptyTableCellHistoryItem::UndoCore() {
  GetRow().Cells().AddCellCore(FCellIndex, std::move(FExtractedCell));
  CellsManager().InitializeTableCell(*FCell, FStartParagraphIndex, FEndParagraphIndex);
  ResetCachedProperties(GetTable(), FRowIndex);
}

// The mirror image of creating a table: redo takes it out through the cells manager and holds it,
// undo hands it back.
void TdxDeleteTableHistoryItem::RedoCore() { FOwnedTable = CellsManager().RemoveTable(*FDeletedTable); }
void TdxDeleteTableHistoryItem::UndoCore() { CellsManager().InsertTable(std::move(FOwnedTable)); }

void TdxDeleteTableFromTableCollectionHistoryItem::RedoCore() {
  // Takes the table out of the story's collection only; unlike the item above, it leaves the cells
  // manager alone.
  FOwnedTable = Tables().Remove(Tables().IndexOf(FDeletedTable));
  InvalidateDocumentLayout();
}

// Back at its place: the table kept its index.
void TdxDeleteTableFromTableCollectionHistoryItem::UndoCore() {
  Tables().Add(std::move(FOwnedTable));
  InvalidateDocumentLayout();
}

void TdxDeleteTableFromTableCollectionHistoryItem::InvalidateDocumentLayout() const {
  // A document model of another kind fails the cast, and nothing is invalidated.
  if (auto* model = dynamic_cast<TdxDocumentModel*>(GetDocumentModel())) model->InvalidateDocumentLayout();
}

// Serves both directions. The row is owned by neither table between extraction and insertion, and
// is pointed at its new table before it joins that table's rows. Both tables get their caches
// reset.
void TdxMoveTableRowToOtherTableHistoryItem::MoveRow(TdxTable& AFrom, int32_t AFromIndex, TdxTable& ATo,
                                                     int32_t AToIndex) {
  std::unique_ptr<TdxTableRow> row = AFrom.Rows().ExtractRowCore(AFromIndex);
  ResetCachedProperties(AFrom, AFromIndex);
  row->SetTable(&ATo);
  ATo.Rows().AddRowCore(AToIndex, std::move(row));
  // The row before it may have been the last one, and the moved row's types are stale.
  ResetCachedProperties(ATo, AToIndex - 1);
}

void TdxMoveTableRowToOtherTableHistoryItem::RedoCore() {
  // Read before the move, since afterwards the row is no longer in that table and undo could not
  // tell where it belongs. The target's row count as index appends the row.
  FPreviousRowIndex = FPreviousTable->Rows().IndexOf(FRow);
  MoveRow(*FPreviousTable, FPreviousRowIndex, *FTargetTable, FTargetTable->Rows().Count());
}

void TdxMoveTableRowToOtherTableHistoryItem::UndoCore() {
  MoveRow(*FTargetTable, FTargetTable->Rows().IndexOf(FRow), *FPreviousTable, FPreviousRowIndex);
}

// ---- paragraphs and cells ----

void TdxConvertParagraphsIntoTableRowHistoryItem::Execute() {
  // One cell for each paragraph, made only at the first execution; undo collects the cells again
  // for the next redo.
  for (int32_t i = 0; i < FParagraphCount; ++i) FNewCells.push_back(std::make_unique<TdxTableCell>(FRow));
  RedoCore();
}

void TdxConvertParagraphsIntoTableRowHistoryItem::RedoCore() {
  int32_t paragraph = FParagraphIndex;
  for (auto& cell : FNewCells) {
    // Taken before the move below, which leaves the pointer in FNewCells null.
    TdxTableCell& added = *cell;
    FRow->Cells().AddInternal(std::move(cell));
    // Start and end are the same paragraph: with FParagraphIndex 5 and three cells, the cells get
    // paragraphs 5, 6 and 7.
    CellsManager().InitializeTableCell(added, paragraph, paragraph);
    ++paragraph;
  }
  FNewCells.clear();
}

void TdxConvertParagraphsIntoTableRowHistoryItem::UndoCore() {
  FNewCells = CellsManager().RevertParagraphsFromTableCells(*FRow);
  // Redo gives the first cell in FNewCells the first paragraph, so the order has to be turned
  // round before the cells are kept.
  std::reverse(FNewCells.begin(), FNewCells.end());
}

// Keeps the cell's place as table, row and cell index instead of a pointer, so the item still
// finds the cell after an undo has put another object there. The cell has to be in its table
// already.
TdxChangeCellParagraphIndexCoreHistoryItem::TdxChangeCellParagraphIndexCoreHistoryItem(
    TdxSimplePieceTable* APieceTable, TdxTableCell& ACell, int32_t AParagraphIndex)
    : TdxCustomTableHistoryItem(APieceTable), FParagraphIndex(AParagraphIndex),
      FTableIndex(ACell.GetTable()->GetIndexCore()), FTableRowIndex(ACell.GetRowIndex()),
      FTableCellIndex(ACell.GetIndexInRow()) {}

TdxTableCell& TdxChangeCellParagraphIndexCoreHistoryItem::GetTableCell() const {
  // Looked up anew at each call; the three indexes are valid only while the tables have the shape
  // they had when the item was made.
  return *Tables().GetTable(FTableIndex)->Rows().GetItem(FTableRowIndex)->Cells().GetItem(FTableCellIndex);
}

TdxTableCellPropertiesChangedHistoryItem::TdxTableCellPropertiesChangedHistoryItem(TdxCustomPieceTable* APieceTable,
                                                                                   int32_t AFirstCellParagraphIndex,
                                                                                   int32_t ANestedLevel)
    : TdxIndexChangedHistoryItemCore(APieceTable), FFirstCellParagraphIndex(AFirstCellParagraphIndex),
      FNestedLevel(ANestedLevel) {
  if (AFirstCellParagraphIndex < 0)
    TzaDiveDizuExceptions::ThrowArgumentException(u"firstCellParagraphIndex", AFirstCellParagraphIndex);
}

TdxIndexBasedObject& TdxTableCellPropertiesChangedHistoryItem::GetObject() {
  // The paragraph alone does not identify the cell when tables are nested, so the walk goes out
  // through the parent cells until the level matches. From a cell at level 2 with FNestedLevel 0
  // it passes level 1 and stops at the outermost cell.
  TdxTableCell* cell = TablesStoryOf(*PieceTable()).GetTableCellsManager().GetCell(FFirstCellParagraphIndex);
  while (cell && cell->GetTable()->NestedLevel() != FNestedLevel) cell = cell->GetTable()->ParentCell();
  // Reached with null when the paragraph lies in no cell, or when none of the enclosing tables has
  // the stored level.
  if (!cell) TzaDiveDizuExceptions::ThrowInternalException();
  return cell->Properties();
}
