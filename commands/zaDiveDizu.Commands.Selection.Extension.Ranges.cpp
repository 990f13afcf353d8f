// The mouse-driven extensions of the selection and select line.
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"

#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>

namespace {

// The cell holding the paragraph in the table of that nesting level; none outside one.
TdxTableCell* CellAtLevel(TdxPieceTable& APieceTable, int32_t ALogPosition, int32_t ANestingLevel) {
  // A position that no paragraph holds gives a negative index, which is handled like text outside
  // a table.
  const int32_t paragraph = APieceTable.FindParagraphIndex(ALogPosition);
  if (paragraph < 0) return nullptr;
  // The walk starts at the cell the manager reports and only climbs outward. From a cell at level
  // 2 with level 0 asked for, it climbs two parents; a cell already shallower than the level asked
  // for is returned as it is, so callers must not assume the level they passed.
  TdxTableCell* cell = APieceTable.GetTableCellsManager().GetCell(paragraph);
  while (cell && cell->GetTable()->NestedLevel() > ANestingLevel) cell = cell->GetTable()->ParentCell();
  return cell;
}

int32_t CellStartLogPosition(TdxPieceTable& APieceTable, const TdxTableCell& ACell) {
  return APieceTable.GetParagraphs()->GetItem(ACell.StartParagraphIndex())->GetLogPosition();
}

// This is the end of the cell's last paragraph; the row extension adds 1 to it to place the
// selection's end behind the cell.
int32_t CellEndLogPosition(TdxPieceTable& APieceTable, const TdxTableCell& ACell) {
  return APieceTable.GetParagraphs()->GetItem(ACell.EndParagraphIndex())->GetEndLogPosition();
}

int32_t NestingLevelOf(const TdxTableCell& ACell) { return ACell.GetTable()->NestedLevel(); }

}  // namespace

// ---- TdxExtendSelectionByRangesCommandBase ----

void TdxExtendSelectionByRangesCommandBase::SetInitialBox(TdxBox* AValue) {
  FInitialBox = TdxReference<TdxBox>(AValue);
  // A null box clears the reference but keeps the earlier log position, which the range commands
  // compare with the mouse position to find the drag's direction.
  if (AValue) FInitialLogPosition = AValue->GetFirstPosition(*GetActivePieceTable()).LogPosition();
}

// ---- by words and paragraphs ----

void TdxExtendSelectionByRangesCommand::ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition,
                                                        const TzaDiveDizuHitTestResult&) {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const TdxDocumentModelPosition hit = TdxPositionConverter::ToDocumentModelPosition(pieceTable, ALogPosition);
  const TdxDocumentModelPosition initial =
      TdxPositionConverter::ToDocumentModelPosition(pieceTable, InitialLogPosition());
  const std::unique_ptr<TdxPieceTableIterator> iterator = CreateIterator();
  // A hit on the initial position itself counts as forward, so the element under it is selected
  // before the mouse has moved.
  if (ALogPosition >= InitialLogPosition()) {
    ASelection.SetEnd(iterator->MoveForward(hit).LogPosition());
    // A step back from an element's first position would reach the element before it, so such a
    // start is kept. With paragraphs starting at 0, 10 and 20, an initial position of 12 goes back
    // to 10, while 10 stays 10.
    const bool startsElement = iterator->IsNewElement(initial);
    ASelection.SetStart(startsElement ? InitialLogPosition() : iterator->MoveBack(initial).LogPosition());
  } else {
    // Dragging backward puts the start behind the end, so that the initial element stays selected.
    // With the same paragraphs, an initial position of 12 and a hit at 3 give end 0 and start 20.
    ASelection.SetEnd(iterator->MoveBack(hit).LogPosition());
    ASelection.SetStart(iterator->MoveForward(initial).LogPosition());
  }
  ValidateSelection();
}

// The iterator alone decides the unit: the shared ChangeSelection asks for a new one on each call,
// so another unit needs just another override.
std::unique_ptr<TdxPieceTableIterator> TdxExtendSelectionByWordsCommand::CreateIterator() {
  return std::make_unique<TdxWordsDocumentModelIterator>(GetActivePieceTable());
}

std::unique_ptr<TdxPieceTableIterator> TdxExtendSelectionByParagraphsCommand::CreateIterator() {
  return std::make_unique<TdxParagraphsDocumentModelIterator>(GetActivePieceTable());
}

// ---- by lines ----

void TdxExtendSelectionByLinesCommand::ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition,
                                                       const TzaDiveDizuHitTestResult& AHit) {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  if (ALogPosition >= InitialLogPosition()) {
    SelectToTheEndOfRow(ASelection, *AHit.Row(), true);
    ASelection.SetStart(InitialLogPosition());
  } else {
    // Going backward, the end is the hit row's first position and the start lies one past the
    // initial box's last, which keeps that box selected. A box covering 20 to 29 and a row
    // starting at 5 give end 5 and start 30. An initial box must have been set by then.
    ASelection.SetEnd(AHit.Row()->GetFirstPosition(pieceTable).LogPosition());
    ASelection.SetStart(InitialBox()->GetLastPosition(pieceTable).LogPosition() + 1);
  }
  ValidateSelection();
}

// ---- by table rows ----

TdxExtendSelectionByTableRowsCommand::TdxExtendSelectionByTableRowsCommand(IzaDiveDizuControl* AControl,
                                                                           int32_t ANestingLevel)
    : TdxExtendSelectionByRangesCommandBase(AControl), FNestingLevel(ANestingLevel) {}

bool TdxExtendSelectionByTableRowsCommand::ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition,
                                                              const TzaDiveDizuHitTestResult&) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxTableCell* cell = CellAtLevel(pieceTable, ALogPosition, FNestingLevel);
  // Outside a table the end stays where it was, and the result is still true.
  if (!cell) return true;
  const TdxTableRow& row = *cell->Row();
  // The end snaps to the row edge that faces away from the start. For a row covering 40 to 59, a
  // point at 45 gives end 60 when the start is 10, but end 40 when it is 80.
  if (ALogPosition < FStartLogPosition)
    ASelection.SetEnd(CellStartLogPosition(pieceTable, *row.GetFirstCell()));
  else
    ASelection.SetEnd(CellEndLogPosition(pieceTable, *row.GetLastCell()) + 1);
  return true;
}

// ---- by table rows from the start row ----

bool TdxExtendSelectionByStartTableRowsCommand::ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition,
                                                                   const TzaDiveDizuHitTestResult&) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxTableCell* start = CellAtLevel(pieceTable, StartLogPosition(), NestingLevel());
  const TdxTableCell* cell = CellAtLevel(pieceTable, ALogPosition, NestingLevel());
  // Both cells must lie in one table and the start row index must be set; otherwise the selection
  // is left alone.
  if (!start || !cell || start->GetTable() != cell->GetTable() || FStartRowIndex < 0) return true;
  TdxSelectTableRowCommand command(DiveDizuControl());
  command.SetCanCalculateExecutionParameters(false);
  command.SetRows(&cell->GetTable()->Rows());
  // The rows are passed in drag order, not sorted: from row 4 up to row 1 the command receives 4
  // and 1.
  command.SetStartRowIndex(FStartRowIndex);
  command.SetEndRowIndex(cell->GetRowIndex());
  command.ChangeSelection(ASelection);
  // This comes after the command has changed the selection, and is skipped when the selection has
  // no table structure.
  if (const TdxSelectedTableStructurePtr& structure = ASelection.TableSelectionStructure())
    structure->SetOriginalStartLogPosition(StartLogPosition());
  return true;
}

// ---- by table columns ----

TdxExtendSelectionByTableColumnsCommand::TdxExtendSelectionByTableColumnsCommand(IzaDiveDizuControl* AControl,
                                                                                 int32_t ANestedLevel,
                                                                                 int32_t AStartColumnIndex)
    : TdxExtendSelectionByRangesCommandBase(AControl), FNestedLevel(ANestedLevel), FStartColumnIndex(AStartColumnIndex) {}

void TdxExtendSelectionByTableColumnsCommand::ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition,
                                                              const TzaDiveDizuHitTestResult&) {
  TdxTableCell* cell = CellAtLevel(*GetActivePieceTable(), ALogPosition, FNestedLevel);
  if (!cell) return;
  const int32_t end = cell->GetEndColumnIndexConsiderRowGrid();
  TdxSelectTableColumnsCommand command(DiveDizuControl());
  command.SetCanCalculateExecutionParameters(false);
  command.SetRows(&cell->GetTable()->Rows());
  // Columns, unlike rows, are sorted: a start column of 3 and a cell ending at column 1 select 1
  // to 3.
  command.SetStartColumnIndex(std::min(FStartColumnIndex, end));
  command.SetEndColumnIndex(std::max(FStartColumnIndex, end));
  command.ChangeSelection(ASelection);
  ValidateSelection();
}

// ---- by cells ----

TdxExtendSelectionByCellsCommand::TdxExtendSelectionByCellsCommand(IzaDiveDizuControl* AControl,
                                                                   TdxTableCell* AStartCell)
    : TdxExtendSelectionByRangesCommandBase(AControl), FStartCell(AStartCell) {}

// Cells of unrelated tables climb to the outermost ones; with no common table the
// selection's table structure stays as it is.
void TdxExtendSelectionByCellsCommand::ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition,
                                                       const TzaDiveDizuHitTestResult&) {
  if (!FStartCell) return;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxTableCell* end = CellAtLevel(pieceTable, ALogPosition, NestingLevelOf(*FStartCell));
  if (!end) return;
  TdxTableCell* start = FStartCell;
  // The end can be shallower than the start cell, when the point lies in an outer table. The start
  // is then looked up again at the end's level: a start at level 2 and an end at level 0 continue
  // with the start's level 0 cell.
  if (NestingLevelOf(*start) != NestingLevelOf(*end))
    start = CellAtLevel(pieceTable, CellStartLogPosition(pieceTable, *start), NestingLevelOf(*end));
  // The deeper cell climbs, and on a tie the start goes first, which makes the end the deeper one
  // for the next turn. Two level 1 tables in different cells of one level 0 table thus meet after
  // one climb each.
  while (start && end && start->GetTable() != end->GetTable()) {
    if (NestingLevelOf(*start) >= NestingLevelOf(*end))
      start = start->GetTable()->ParentCell();
    else
      end = end->GetTable()->ParentCell();
  }
  if (!start || !end) return;
  ASelection.ManuallySetTableSelectionStructureAndChangeSelection(start, end);
  ValidateSelection();
}

// ---- select line ----

void TdxSelectLineCommand::ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition,
                                           const TzaDiveDizuHitTestResult& AHit) {
  // The row's start is read before the selection changes and is used twice: for a row starting at
  // 30 the start is first 29, then 30. A row at position 0 uses 0 both times.
  const int32_t rowStart = AHit.Row()->GetFirstPosition(*GetActivePieceTable()).LogPosition();
  ASelection.ClearMultiSelection();
  SelectToTheEndOfRow(ASelection, *AHit.Row(), true);
  // The start passes through the position before the row so that the table selection
  // starts afresh from the point.
  ASelection.SetStart(std::max(0, rowStart - 1));
  ASelection.ClearMultiSelection();
  // The start cell is taken from the point hit, not from the row's start, and the final start is
  // set after it to replace the temporary one.
  ASelection.SetStartCell(ALogPosition);
  ASelection.SetStart(rowStart);
  ValidateSelection();
}
