// What a deletion does to the tables of its story: whole rows and tables go, a cell's
// last paragraph mark stays, and the tables that meet once the paragraphs between them
// are gone become one.

#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>

namespace {

// Null for a story that cannot hold tables. The const is cast away so that the const queries below
// and the code that changes tables can share this one lookup.
TdxTablesStory* TablesOf(const TdxCustomPieceTable& APieceTable) {
  return dynamic_cast<TdxTablesStory*>(const_cast<TdxCustomPieceTable*>(&APieceTable));
}

// Null has two meanings here: the story has no tables, or the paragraph lies in no cell. The
// callers treat both alike, as text outside a table.
TdxTableCell* CellOfParagraph(const TdxCustomPieceTable& APieceTable, int32_t AParagraphIndex) {
  const TdxTablesStory* story = TablesOf(APieceTable);
  return story ? story->GetTableCellsManager().GetCell(AParagraphIndex) : nullptr;
}

const TdxSimpleParagraph& ParagraphOf(const TdxSimplePieceTable& APieceTable, int32_t AIndex) {
  return *APieceTable.GetParagraphs()->GetItem(AIndex);
}

int32_t FirstRunOf(const TdxTableCell& ACell) {
  return ParagraphOf(*ACell.GetPieceTable(), ACell.StartParagraphIndex()).GetFirstRunIndex();
}

// The run of the cell's closing paragraph mark, which is what the whole-cell and whole-row tests
// compare against.
int32_t LastRunOf(const TdxTableCell& ACell) {
  return ParagraphOf(*ACell.GetPieceTable(), ACell.EndParagraphIndex()).GetLastRunIndex();
}

}  // namespace

// ---- the paragraph walker ----

TdxTableCell* TdxDeleteParagraphOperation::CellOf(int32_t AParagraphIndex) const {
  return CellOfParagraph(*FPieceTable, AParagraphIndex);
}

// True when the interval ends on the closing mark of a cell. Such a mark has no next paragraph in
// the cell to merge with, so the callers leave it in place.
bool TdxDeleteParagraphOperation::IsDeletedLastParagraphInCell(const TdxRunInfo& AInfo) const {
  const TdxTableCell* cell = CellOf(AInfo.End().ParagraphIndex());
  return cell && AInfo.End().RunIndex() == LastRunOf(*cell);
}

// Asks whether removing the mark would pull this paragraph into a table it is not part of. That
// holds when the next paragraph is in a cell and this one is in none, or in another table at a
// different nesting level. Two tables at the same level give false.
bool TdxDeleteParagraphOperation::IsMergeParagraphWithTable(const TdxRunInfo& AInfo) const {
  const int32_t index = AInfo.Start().ParagraphIndex();
  if (IsLastParagraph(index) || AInfo.End().RunIndex() != Paragraph(index).GetLastRunIndex()) return false;
  const TdxTableCell* cell = CellOf(index);
  const TdxTableCell* next = CellOf(index + 1);
  if (!next) return false;
  return !cell || (cell->GetTable() != next->GetTable() &&
                   cell->GetTable()->NestedLevel() != next->GetTable()->NestedLevel());
}

// Merging is free when the next paragraph is in no cell or in the same table. Across a table's
// edge the paragraph must hold as many field starts as field ends. With one start and no end the
// balance is 1 and the merge is refused, since the field would otherwise reach over the edge.
bool TdxDeleteParagraphOperation::CanMergeWithTable(int32_t AParagraphIndex) const {
  const TdxTableCell* cell = CellOf(AParagraphIndex);
  const TdxTableCell* next = CellOf(AParagraphIndex + 1);
  if (!next || (cell && cell->GetTable() == next->GetTable())) return true;
  const TdxSimpleParagraph& paragraph = Paragraph(AParagraphIndex);
  int32_t balance = 0;
  for (int32_t i = paragraph.GetFirstRunIndex(); i <= paragraph.GetLastRunIndex(); ++i) {
    const TdxTextRunBase* run = FPieceTable->GetRuns()->GetItem(i);
    if (dynamic_cast<const TdxFieldCodeStartRun*>(run)) ++balance;
    if (dynamic_cast<const TdxFieldResultEndRun*>(run)) --balance;
  }
  return balance == 0;
}

// Looks at the neighbours of the range by index, so it has to be asked while the paragraphs of the
// range still stand. With one table in paragraphs 0 to 3, plain text in 4 and another table from 5
// on, asking for 4 to 4 gives true. Both tables must share the nesting level and the parent cell.
bool TdxDeleteParagraphOperation::IsNeedJoinTables(int32_t AFirstParagraphIndex, int32_t ALastParagraphIndex) const {
  if (AFirstParagraphIndex == 0 || IsLastParagraph(ALastParagraphIndex)) return false;
  const TdxTableCell* above = CellOf(AFirstParagraphIndex - 1);
  if (!above) return false;
  const TdxTable& top = *above->GetTable();
  // The cell below is looked up at the upper table's level, because the paragraph there may lie in
  // a deeper, nested table whose own cell would not compare. The story is known to have tables by
  // now, since a cell was found above.
  const TdxTableCell* below = TablesOf(*FPieceTable)->GetTableCellsManager().GetCellByNestingLevel(
      ALastParagraphIndex + 1, top.NestedLevel());
  if (!below) return false;
  const TdxTable& bottom = *below->GetTable();
  return &bottom != &top && bottom.NestedLevel() == top.NestedLevel() && bottom.ParentCell() == top.ParentCell();
}

// Call it only after IsNeedJoinTables said yes and the paragraphs between are gone: the upper
// table then ends at the paragraph before AParagraphIndex and the lower one starts at it. Nothing
// here checks for a missing cell.
void TdxDeleteParagraphOperation::JoinTables(int32_t AParagraphIndex) {
  TdxTablesStory& story = *TablesOf(*FPieceTable);
  TdxTable& top = *CellOf(AParagraphIndex - 1)->GetTable();
  TdxTable& bottom =
      *story.GetTableCellsManager().GetCellByNestingLevel(AParagraphIndex, top.NestedLevel())->GetTable();
  // Both tables get their column spans normalized before their rows are put together.
  top.NormalizeCellColumnSpans();
  bottom.NormalizeCellColumnSpans();
  story.JoinTables(top, bottom);
}

void TdxDeleteParagraphOperation::DeleteSelectedTableRows(const TdxRunInfo& AInfo,
                                                          bool ADocumentLastParagraphSelected) {
  TdxDeleteTablesHelper::DeleteSelectedTableRows(
      AInfo, {ADocumentLastParagraphSelected, FIsDeletedSomeSections, FBackspacePressed});
}

void TdxDeleteParagraphOperation::ProcessTable(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  DeleteSelectedTableRows(AInfo, ADocumentLastParagraphSelected);
  ProcessContentCrossParentTable(AInfo, ADocumentLastParagraphSelected);
}

// Works from the back: the tail, then the whole paragraphs between, then the head. Each step thus
// leaves the indexes before it as they were for the next. The head is left out when the middle
// step has already taken it.
void TdxDeleteParagraphOperation::ProcessContentCrossParentTable(const TdxRunInfo& AInfo,
                                                                 bool ADocumentLastParagraphSelected) {
  const int32_t count = ProcessTail(AInfo, ADocumentLastParagraphSelected);
  if (ProcessMiddleCore(AInfo, count, true)) ProcessHead(AInfo, ADocumentLastParagraphSelected);
}

void TdxDeleteParagraphOperation::ProcessParagraphsInTable(int32_t AStartParagraphIndex, int32_t ACount) {
  // The final paragraph stays whatever the range says.
  const int32_t count = std::min(ACount, FPieceTable->GetParagraphCount() - 1 - AStartParagraphIndex);
  if (count <= 0) return;
  // Asked before the loop, as the answer depends on the paragraphs that the loop removes.
  const bool needJoinTables = IsNeedJoinTables(AStartParagraphIndex, AStartParagraphIndex + count - 1);
  TdxUnsafeDocumentModelEditor& editor = FPieceTable->Owner().UnsafeEditor();
  // Last paragraph first, so the indexes of those still to come stay valid. The cell is looked up
  // anew for each one, because a cell's end moves as its paragraphs go.
  for (int32_t i = AStartParagraphIndex + count - 1; i >= AStartParagraphIndex; --i) {
    const TdxSimpleParagraph& paragraph = Paragraph(i);
    TdxTableCell* cell = CellOf(i);
    if (cell && cell->EndParagraphIndex() == i && !FAllowedDeleteLastParagraphInTableCell) {
      // The count leaves out the mark: with runs 10 to 13, where 13 is the mark, three runs go and
      // the cell keeps one empty paragraph.
      DeleteRuns(paragraph.GetFirstRunIndex(), paragraph.GetLastRunIndex() - paragraph.GetFirstRunIndex());
      continue;
    }
    editor.DeleteAllRunsInParagraph(*FPieceTable, i);
    editor.DeleteParagraphs(*FPieceTable, i, 1, cell);
  }
  if (needJoinTables) JoinTables(AStartParagraphIndex);
}

// ---- whole rows ----

// Deleted sections do not lift the tables' rules: a cell keeps its last mark unless its row goes.
bool TdxDeleteTablesHelper::IsDeleteParagraphsInTable(const TdxRunInfo& AInfo, bool, bool) {
  const TdxTablesStory* story = TablesOf(*AInfo.Start().PieceTable());
  if (!story) return false;
  const TdxTableCellsManager& cells = story->GetTableCellsManager();
  const std::unique_ptr<TdxTableCellNode> tree =
      cells.GetCellSubTree(AInfo.Start().ParagraphIndex(), AInfo.End().ParagraphIndex(), 0);
  // One cell anywhere in the interval, or at either end of it, is enough to send the deletion
  // through the table rules.
  return (tree && tree->ChildCount() > 0) || cells.IsInCell(AInfo.Start().ParagraphIndex()) ||
         cells.IsInCell(AInfo.End().ParagraphIndex());
}

// Decides from the two ends alone whether rows may go as a whole. A selection inside a single
// table only empties its cells, unless it takes in the document's last paragraph or sections were
// deleted with it.
bool TdxDeleteTablesHelper::IsSelectedEntireTableRows(const TdxRunInfo& AInfo, const TdxDeleteTablesOptions& AOptions) {
  const TdxCustomPieceTable& pieceTable = *AInfo.Start().PieceTable();
  const TdxTableCell* first = CellOfParagraph(pieceTable, AInfo.Start().ParagraphIndex());
  const TdxTableCell* last = CellOfParagraph(pieceTable, AInfo.End().ParagraphIndex());
  if (!first && !last) return false;
  const bool bothCells = first && last;
  const bool sameTable = bothCells && first->GetTable() == last->GetTable();
  if (sameTable && !AOptions.FDocumentLastParagraphSelected && !AOptions.FIsDeletedSomeSections) return false;
  const bool fromRowStart =
      first && first->GetIsFirstCellInRow() && AInfo.Start().RunIndex() == FirstRunOf(*first);
  const bool toRowEnd = last && last->GetIsLastCellInRow() && AInfo.End().RunIndex() == LastRunOf(*last);
  const bool differentTables = bothCells && !sameTable;
  // Rows count as selected when the interval enters a table from outside and stops at a row's end,
  // when it starts at a row's start and leaves the table, or when both ends fit. Text above a
  // table selected through the last mark of its second row meets the first case.
  return ((!first || differentTables) && toRowEnd) || ((differentTables || !last) && fromRowStart) ||
         (bothCells && fromRowStart && toRowEnd);
}

// Compares run indexes, so the row counts only if the interval holds it from its first run to its
// last cell's mark.
bool TdxDeleteTablesHelper::IsSelectedEntireTableRow(const TdxRunInfo& AInfo, const TdxTableRow& ARow) {
  return FirstRunOf(*ARow.GetFirstCell()) >= AInfo.Start().RunIndex() &&
         LastRunOf(*ARow.GetLastCell()) <= AInfo.End().RunIndex();
}

void TdxDeleteTablesHelper::GetSelectedRowsCore(const TdxRunInfo& AInfo, const TdxTableCellNode& ANode,
                                                std::vector<TdxTableRow*>& ARows) {
  for (int32_t i = ANode.ChildCount() - 1; i >= 0; --i) {
    const TdxTableCellNode& child = ANode.Child(i);
    GetSelectedRowsCore(AInfo, child, ARows);
    TdxTableCell* cell = child.Cell();
    if (!cell) continue;
    TdxTableRow* row = cell->Row();
    // A row turns up again for each of its cells in the tree; the search keeps it from being
    // listed, and later deleted, twice.
    if (std::find(ARows.begin(), ARows.end(), row) == ARows.end() && IsSelectedEntireTableRow(AInfo, *row))
      ARows.push_back(row);
  }
}

std::vector<TdxTableRow*> TdxDeleteTablesHelper::GetSelectedRows(const TdxRunInfo& AInfo) {
  std::vector<TdxTableRow*> result;
  const TdxTablesStory* story = TablesOf(*AInfo.Start().PieceTable());
  if (!story) return result;
  const std::unique_ptr<TdxTableCellNode> tree = story->GetTableCellsManager().GetCellSubTree(
      AInfo.Start().ParagraphIndex(), AInfo.End().ParagraphIndex(), -1);
  if (tree) GetSelectedRowsCore(AInfo, *tree, result);
  return result;
}

void TdxDeleteTablesHelper::DeleteSelectedTableRows(const TdxRunInfo& AInfo, const TdxDeleteTablesOptions& AOptions) {
  // Backspace skips the test of the ends, but GetSelectedRows still lists only rows that lie in
  // the interval entirely.
  if (!AOptions.FBackspacePressed && !IsSelectedEntireTableRows(AInfo, AOptions)) return;
  const std::vector<TdxTableRow*> rows = GetSelectedRows(AInfo);
  if (rows.empty()) return;
  TdxTablesStory& story = *TablesOf(*AInfo.Start().PieceTable());
  TdxTable* firstTable = rows.front()->Table();
  TdxTableCachedPropertiesResetScope resets;
  for (TdxTableRow* row : rows) {
    TdxTable& table = *row->Table();
    resets.Add(table);
    // A table left without rows is no table: it goes as a whole.
    if (table.Rows().Count() == 1) {
      // Forgotten here so that the normalizing after the loop does not touch a table that has just
      // been taken out.
      if (&table == firstTable) firstTable = nullptr;
      story.DeleteTableCore(table);
      continue;
    }
    story.DeleteEmptyTableRowCore(table.GetIndexCore(), row->GetIndexInTable());
  }
  if (firstTable) firstTable->NormalizeCellColumnSpans();
}
