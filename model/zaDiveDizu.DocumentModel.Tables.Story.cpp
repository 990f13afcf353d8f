// The story's undoable table operations.

#include "model/zaDiveDizu.DocumentModel.Commands.Table.h"
#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <utility>

namespace {

void CheckPositive(int32_t AValue, const char16_t* AName) {
  if (AValue <= 0) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue);
}

void CheckIndex(int32_t AValue, int32_t ACount, const char16_t* AName) {
  if (AValue < 0 || AValue > ACount) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue);
}

// An index of an existing item.
void CheckItemIndex(int32_t AValue, int32_t ACount, const char16_t* AName) { CheckIndex(AValue, ACount - 1, AName); }

// The cell of the row that covers the grid column; none for a row without cells or past its end.
TdxTableCell* CellAtColumn(const TdxTable& ATable, const TdxTableRow* ARow, int32_t AColumn) {
  if (!ARow || ARow->Cells().Count() == 0) return nullptr;
  const int32_t index = ATable.GetAbsoluteCellIndexInRow(ARow, AColumn, false);
  return index < ARow->Cells().Count() ? ARow->Cells().GetItem(index) : nullptr;
}

// The first run of the first paragraph and the last run of the last one.
std::pair<int32_t, int32_t> RunRange(const TdxSimplePieceTable& APieceTable, int32_t AFirstParagraphIndex,
                                     int32_t ALastParagraphIndex) {
  const TdxSimpleParagraphCollection& paragraphs = *APieceTable.GetParagraphs();
  return {paragraphs.GetItem(AFirstParagraphIndex)->GetFirstRunIndex(),
          paragraphs.GetItem(ALastParagraphIndex)->GetLastRunIndex()};
}

std::pair<int32_t, int32_t> RunRange(const TdxTable& ATable) {
  return RunRange(*ATable.GetPieceTable(), ATable.GetStartParagraphIndex(), ATable.GetEndParagraphIndex());
}

bool IsContinue(const TdxTableCell* ACell) { return ACell && ACell->IsContinueVerticalMerging(); }

// A row about to go takes its part of a vertical merge with it: a merge start left
// alone loses its merge, the next cell down starts what goes on below.
void MendVerticalMerging(const TdxTable& ATable, const TdxTableRow& ARow, TdxTableCell& ACell) {
  const TdxMergingState state = ACell.GetVerticalMerging();
  if (state == TdxMergingState::None) return;
  const int32_t column = ACell.GetStartColumnIndexConsiderRowGrid();
  const TdxTableRow* next = ARow.GetNext();
  TdxTableCell* below = CellAtColumn(ATable, next, column);
  if (state == TdxMergingState::Continue) {
    TdxTableCell* above = CellAtColumn(ATable, ARow.GetPrevious(), column);
    if (above && above->GetVerticalMerging() == TdxMergingState::Restart && !IsContinue(below))
      above->SetVerticalMerging(TdxMergingState::None);
    return;
  }
  if (!below) return;
  const bool goesOn = IsContinue(CellAtColumn(ATable, next->GetNext(), column));
  below->SetVerticalMerging(goesOn ? TdxMergingState::Restart : TdxMergingState::None);
}

// Executes the command once and answers what it made.
template <class TCommand, class TResult, class... TArgs>
TResult* Run(TResult* (TCommand::*AResult)() const, TArgs&&... AArgs) {
  TCommand command(std::forward<TArgs>(AArgs)...);
  command.Execute();
  return (command.*AResult)();
}

}  // namespace

void TdxTablesStory::CheckParagraphIndex(int32_t AIndex, const char16_t* AName) {
  if (AIndex < 0 || AIndex >= TablesPieceTable().GetParagraphCount())
    TzaDiveDizuExceptions::ThrowArgumentException(AName, AIndex);
}

TdxTable& TdxTablesStory::CheckedTable(int32_t ATableIndex) const {
  CheckItemIndex(ATableIndex, GetTables().GetCount(), u"ATableIndex");
  return *GetTables().GetTable(ATableIndex);
}

TdxTableRow& TdxTablesStory::CheckedRow(int32_t ATableIndex, int32_t ARowIndex) const {
  TdxTable& table = CheckedTable(ATableIndex);
  CheckItemIndex(ARowIndex, table.Rows().Count(), u"ARowIndex");
  return *table.Rows().GetItem(ARowIndex);
}

void TdxTablesStory::CheckCellIndex(int32_t ATableIndex, int32_t ARowIndex, int32_t ACellIndex) const {
  CheckItemIndex(ACellIndex, CheckedRow(ATableIndex, ARowIndex).Cells().Count(), u"ACellIndex");
}

template <class TItem, class... TArgs>
void TdxTablesStory::AddAndExecute(TArgs&&... AArgs) {
  TdxSimplePieceTable& pieceTable = TablesPieceTable();
  TdxCustomDocumentModel& model = *pieceTable.DocumentModel();
  InUpdate(model, [&] {
    model.AddAndExecuteHistoryItem(std::make_unique<TItem>(&pieceTable, std::forward<TArgs>(AArgs)...));
  });
}

TdxTable* TdxTablesStory::ConvertParagraphsToTable(int32_t AFirstParagraphIndex, int32_t ARowCount,
                                                   int32_t ACellCount) {
  CheckPositive(ARowCount, u"ARowCount");
  CheckPositive(ACellCount, u"ACellCount");
  CheckParagraphIndex(AFirstParagraphIndex, u"AFirstParagraphIndex");
  CheckParagraphIndex(AFirstParagraphIndex + ARowCount * ACellCount - 1, u"AFirstParagraphIndex");
  AddAndExecute<TdxCreateTableHistoryItem>(AFirstParagraphIndex, ARowCount, ACellCount);
  return GetTableCellsManager().GetCell(AFirstParagraphIndex)->GetTable();
}

void TdxTablesStory::ConvertParagraphsIntoTableRow(TdxTableRow& ARow, int32_t AParagraphIndex,
                                                   int32_t AParagraphCount) {
  CheckPositive(AParagraphCount, u"AParagraphCount");
  CheckParagraphIndex(AParagraphIndex, u"AParagraphIndex");
  CheckParagraphIndex(AParagraphIndex + AParagraphCount - 1, u"AParagraphIndex");
  AddAndExecute<TdxConvertParagraphsIntoTableRowHistoryItem>(ARow, AParagraphIndex, AParagraphCount);
}

void TdxTablesStory::ChangeCellStartParagraphIndex(TdxTableCell& ACell, int32_t AIndex) {
  CheckParagraphIndex(AIndex, u"AIndex");
  AddAndExecute<TdxChangeCellStartParagraphIndexHistoryItem>(ACell, AIndex);
}

void TdxTablesStory::ChangeCellEndParagraphIndex(TdxTableCell& ACell, int32_t AIndex) {
  CheckParagraphIndex(AIndex, u"AIndex");
  AddAndExecute<TdxChangeCellEndParagraphIndexHistoryItem>(ACell, AIndex);
}

TdxTable* TdxTablesStory::CreateTableCore(TdxTableCell* ASourceCell) {
  return Run(&TdxPieceTableCreateEmptyTableCommand::InsertedTable, &TablesPieceTable(), ASourceCell);
}

TdxTableRow* TdxTablesStory::CreateTableRowCore(TdxTable& ATable, int32_t ARowIndex) {
  CheckIndex(ARowIndex, ATable.Rows().Count(), u"ARowIndex");
  return Run(&TdxPieceTableCreateRowEmptyCommand::InsertedTableRow, &TablesPieceTable(), ATable, ARowIndex);
}

TdxTableCell* TdxTablesStory::CreateTableCellCore(TdxTableRow& ARow, int32_t AInsertedIndex, int32_t AStart,
                                                  int32_t AEnd) {
  CheckIndex(AInsertedIndex, ARow.Cells().Count(), u"AInsertedIndex");
  CheckParagraphIndex(AStart, u"AStart");
  CheckParagraphIndex(AEnd, u"AEnd");
  if (AEnd < AStart) TzaDiveDizuExceptions::ThrowArgumentException(u"AEnd", AEnd);
  return Run(&TdxPieceTableCreateCellEmptyCommand::InsertedTableCell, &TablesPieceTable(), ARow, AInsertedIndex,
             AStart, AEnd);
}

TdxTableRow* TdxTablesStory::CreateTableRowCore(TdxTable& ATable) {
  return CreateTableRowCore(ATable, ATable.Rows().Count());
}

TdxTableCell* TdxTablesStory::CreateTableCellCore(TdxTableRow& ARow, int32_t AStart, int32_t AEnd) {
  return CreateTableCellCore(ARow, ARow.Cells().Count(), AStart, AEnd);
}

void TdxTablesStory::MoveTableRowToOtherTable(TdxTable& ATargetTable, TdxTableRow& ARow) {
  AddAndExecute<TdxMoveTableRowToOtherTableHistoryItem>(ATargetTable, ARow);
}

void TdxTablesStory::DeleteTableFromTableCollection(TdxTable& ADeletedTable) {
  AddAndExecute<TdxDeleteTableFromTableCollectionHistoryItem>(ADeletedTable);
}

void TdxTablesStory::DeleteTableCore(TdxTable& ADeletedTable) { AddAndExecute<TdxDeleteTableHistoryItem>(ADeletedTable); }

void TdxTablesStory::DeleteEmptyTableCellCore(int32_t ATableIndex, int32_t ARowIndex, int32_t ACellIndex) {
  CheckCellIndex(ATableIndex, ARowIndex, ACellIndex);
  AddAndExecute<TdxDeleteEmptyTableCellHistoryItem>(ATableIndex, ARowIndex, ACellIndex);
}

void TdxTablesStory::DeleteTableCellWithNestedTables(int32_t ATableIndex, int32_t ARowIndex, int32_t ACellIndex) {
  CheckCellIndex(ATableIndex, ARowIndex, ACellIndex);
  TdxPieceTableDeleteTableCellWithNestedTablesCommand(&TablesPieceTable(), ATableIndex, ARowIndex, ACellIndex)
      .Execute();
}

void TdxTablesStory::DeleteEmptyTableRowCore(int32_t ATableIndex, int32_t ARowIndex) {
  TdxTableRow& row = CheckedRow(ATableIndex, ARowIndex);
  TdxTable& table = *row.Table();
  TdxSimplePieceTable& pieceTable = TablesPieceTable();
  TdxCustomDocumentModel& model = *pieceTable.DocumentModel();
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    const TdxTableCell* first = row.GetFirstCell();
    const int32_t runIndex = first ? RunRange(pieceTable, first->StartParagraphIndex(), first->StartParagraphIndex()).first : 0;
    // Deleting nested tables may renumber this one.
    for (int32_t i = row.Cells().Count() - 1; i >= 0; --i) {
      MendVerticalMerging(table, row, *row.Cells().GetItem(i));
      DeleteTableCellWithNestedTables(table.GetIndexCore(), ARowIndex, i);
    }
    auto item = std::make_unique<TdxDeleteTableRowHistoryItem>(&pieceTable, table.GetIndexCore(), ARowIndex);
    item->FRunIndex = runIndex;
    model.AddAndExecuteHistoryItem(std::move(item));
  });
}

void TdxTablesStory::DeleteSelectedTables(const TdxRunInfo& ARunInfo, bool ADocumentLastParagraphSelected) {
  const bool empty = ARunInfo.End().LogPosition() < ARunInfo.Start().LogPosition();
  if (empty && !ADocumentLastParagraphSelected) return;
  const std::unique_ptr<TdxTableCellNode> tree = GetTableCellsManager().GetCellSubTree(
      ARunInfo.Start().ParagraphIndex(), ARunInfo.End().ParagraphIndex(), 0);
  if (tree) DeleteTablesByNestedLevel(*tree, ARunInfo, ADocumentLastParagraphSelected);
}

// Children last first, each after what is nested in it; a table goes at its first cell.
void TdxTablesStory::DeleteTablesByNestedLevel(const TdxTableCellNode& ANode, const TdxRunInfo& ARunInfo,
                                               bool ADocumentLastParagraphSelected) {
  for (int32_t i = ANode.ChildCount() - 1; i >= 0; --i) {
    const TdxTableCellNode& child = ANode.Child(i);
    TdxTableCell* cell = child.Cell();
    DeleteTablesByNestedLevel(child, ARunInfo, ADocumentLastParagraphSelected);
    if (!cell || cell->GetTable()->GetFirstRow()->GetFirstCell() != cell) continue;
    if (ShouldDeleteTable(*cell->GetTable(), ARunInfo, ADocumentLastParagraphSelected))
      DeleteTableCore(*cell->GetTable());
  }
}

bool TdxTablesStory::ShouldDeleteTable(const TdxTable& ATable, const TdxRunInfo& ARunInfo,
                                       bool ADocumentLastParagraphSelected) const {
  const auto [first, last] = RunRange(ATable);
  const int32_t start = ARunInfo.Start().RunIndex();
  const int32_t end = ARunInfo.End().RunIndex();
  return (start <= first && (end > last || ADocumentLastParagraphSelected)) || (start < first && end == last);
}

void TdxTablesStory::JoinTables(TdxTable& ATopTable, TdxTable& ABottomTable) {
  if (&ATopTable != &ABottomTable)
    TdxPieceTableJoinTablesCommand(&TablesPieceTable(), ATopTable, ABottomTable).Execute();
}

TdxTable& TdxTablesStory::JoinTableWithPrevious(TdxTable& ATable) {
  const int32_t start = ATable.GetStartParagraphIndex();
  if (start == 0) return ATable;
  TdxTableCell* above = GetTableCellsManager().GetCell(start - 1);
  if (!above || above->GetTable()->NestedLevel() != ATable.NestedLevel()) return ATable;
  TdxTable& top = *above->GetTable();
  JoinTables(top, ATable);
  return top;
}

void TdxTablesStory::ResetTableAllUse(TdxTable& ATable) {
  using TO = TdxTablePropertiesOptions;
  TdxSimplePieceTable& pieceTable = TablesPieceTable();
  InUpdate(*pieceTable.DocumentModel(), [&] {
    ATable.Properties().ResetUse(~(TO::MaskUseTableLook | TO::MaskUsePreferredWidth));
    ATable.ForEachCell([](TdxTableCell& ACell) {
      ACell.Properties().ResetUse(~TdxTableCellPropertiesOptions::MaskUsePreferredWidth);
    });
    TdxTableConditionalFormattingController::ResetTableCachedProperties(ATable);
    const TdxTableRow* last = ATable.GetLastRow();
    if (!ATable.GetFirstRow() || !ATable.GetFirstRow()->GetFirstCell() || !last->GetLastCell()) return;
    const auto [firstRun, lastRun] = RunRange(ATable);
    pieceTable.ApplyChangesCore(TdxTableChangeActionCalculator::CalculateChangeActions(1), firstRun, lastRun);
  });
}

void TdxTablesStory::ApplyTableStyleCore(const std::vector<TdxTable*>& ATables, int32_t AStyleIndex) {
  if (AStyleIndex < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"AStyleIndex", AStyleIndex);
  TdxCustomDocumentModel& model = *TablesPieceTable().DocumentModel();
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    for (TdxTable* table : ATables) {
      ResetTableAllUse(*table);
      table->SetStyleIndex(AStyleIndex);
    }
  });
}
