#include "model/zaDiveDizu.DocumentModel.Commands.Table.h"

#include "model/zaDiveDizu.DocumentModel.History.Table.h"

namespace {

template <class TItem>
TItem& AddAndExecute(std::unique_ptr<TItem> AItem) {
  TItem& item = *AItem;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(AItem));
  return item;
}

}  // namespace

void TdxPieceTableCreateEmptyTableCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  auto& item = AddAndExecute(std::make_unique<TdxCreateEmptyTableHistoryItem>(SimplePieceTable(), FSourceCell));
  FInsertedTable = TablesStoryOf(*FPieceTable).GetTables().GetTable(item.InsertedTableIndex());
}

void TdxPieceTableCreateRowEmptyCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  AddAndExecute(std::make_unique<TdxInsertEmptyTableRowHistoryItem>(SimplePieceTable(), *FTable, FIndex));
  FInsertedTableRow = FTable->Rows().GetItem(FIndex);
}

void TdxPieceTableCreateCellEmptyCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  auto& item = AddAndExecute(std::make_unique<TdxInsertEmptyTableCellHistoryItem>(
      SimplePieceTable(), *FRow, FInsertedIndex, FStartParagraphIndex, FEndParagraphIndex));
  FInsertedTableCell = item.InsertedCell();
}

void TdxPieceTableDeleteTableCellWithNestedTablesCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTablesStory& story = TablesStoryOf(*FPieceTable);
  const TdxTableCell& cell =
      *story.GetTables().GetTable(FTableIndex)->Rows().GetItem(FRowIndex)->Cells().GetItem(FCellIndex);
  TdxRunInfo runInfo(FPieceTable);
  runInfo.Start() = TdxDocumentModelPosition::FromParagraphStart(FPieceTable, cell.StartParagraphIndex());
  runInfo.End() = TdxDocumentModelPosition::FromParagraphEnd(FPieceTable, cell.EndParagraphIndex());
  story.DeleteSelectedTables(runInfo, false);
  // Deleting the nested tables may renumber the cell's table.
  story.DeleteEmptyTableCellCore(cell.GetTable()->GetIndexCore(), FRowIndex, FCellIndex);
}
