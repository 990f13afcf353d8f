// The story's undoable table operations.

#include "model/zaDiveDizu.DocumentModel.Commands.Table.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

namespace {

void CheckPositive(int32_t AValue, const char16_t* AName) {
  if (AValue <= 0) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue);
}

void CheckIndex(int32_t AValue, int32_t ACount, const char16_t* AName) {
  if (AValue < 0 || AValue > ACount) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue);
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
