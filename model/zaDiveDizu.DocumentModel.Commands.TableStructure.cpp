/*
 * Inserts table rows, columns and cells and deletes cells and columns, keeping the table structure
 * and the paragraphs beneath it in step. An insertion adds the paragraphs first, then corrects the
 * ranges of the cells around them, and only then creates the new cells over those paragraphs. A
 * deletion goes the other way: the cell structure goes first and its text after it. Loops over
 * several rows or cells mostly run from the end backwards, so that indexes still to be used do not
 * move. Where widths matter they are measured before the first change, and the grid, column spans
 * and vertical merges are normalized once the changes are made.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.TableStructure.h"

#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"
#include "model/zaDiveDizu.DocumentModel.Tables.GridNormalization.h"

#include <algorithm>

namespace {

using namespace TdxTableCellLookups;

TdxSimpleParagraph& ParagraphOf(TdxSimplePieceTable& APieceTable, int32_t AIndex) {
  return *APieceTable.GetParagraphs()->GetItem(AIndex);
}

// A new one-paragraph cell in front of the cell, its paragraph inserted before the
// cell's first one and taken out of the cells that start there.
TdxTableCell& InsertCellBefore(TdxSimplePieceTable& APieceTable, TdxTableRow& ARow, TdxTableCell& ACell,
                               bool AForceVisible) {
  TdxTablesStory& story = TablesStoryOf(APieceTable);
  // With a cell over paragraphs 5 to 6, the new paragraph becomes 5, the old cell moves to 6 to 7
  // and the new cell covers 5 alone. The list of cells is taken before the insertion, while p
  // still names the cell's own first paragraph.
  const int32_t p = ACell.StartParagraphIndex();
  const TdxTableCellList cells =
      story.GetTableCellsManager().GetCellsByParagraphIndex(p, ACell.GetTable()->NestedLevel());
  APieceTable.InsertParagraph(ParagraphOf(APieceTable, p).GetLogPosition(), AForceVisible);
  for (TdxTableCell* cell : cells) story.ChangeCellStartParagraphIndex(*cell, cell->StartParagraphIndex() + 1);
  // The new cell takes the old cell's index in the row, which pushes the old one to the right.
  return *story.CreateTableCellCore(ARow, ACell.GetIndexInRow(), p, p);
}

// A new one-paragraph cell behind the cell, its paragraph inserted at the cell's last mark.
TdxTableCell& InsertCellAfter(TdxSimplePieceTable& APieceTable, TdxTableRow& ARow, TdxTableCell& ACell,
                              bool AForceVisible) {
  TdxTablesStory& story = TablesStoryOf(APieceTable);
  // With a cell over paragraphs 5 to 6, the split at the last mark makes paragraph 7 and stretches
  // the cell to 5 to 7. The end is then put back to 6, and the new cell gets 7.
  const int32_t e = ACell.EndParagraphIndex();
  APieceTable.InsertParagraph(ParagraphOf(APieceTable, e).GetEndLogPosition(), AForceVisible);
  story.ChangeCellEndParagraphIndex(ACell, ACell.EndParagraphIndex() - 1);
  return *story.CreateTableCellCore(ARow, ACell.GetIndexInRow() + 1, e + 1, e + 1);
}

// Writes the state only when it differs, so callers can pass the wanted state without comparing
// first.
void SetVerticalMerging(TdxTableCell& ACell, TdxMergingState AState) {
  if (ACell.GetVerticalMerging() != AState) ACell.SetVerticalMerging(AState);
}

// The log range of whole paragraphs, the last mark included, deleted after the
// structure over it is gone.
void DeleteParagraphs(TdxPieceTable& APieceTable, int32_t AStart, int32_t AEnd) {
  // Both positions are read before anything is deleted. A first position of 10 and a last mark at
  // 14 give a length of 5; the last argument tells the deletion whether the range reaches the end
  // of the document.
  const int32_t end = ParagraphOf(APieceTable, AEnd).GetEndLogPosition();
  const int32_t start = ParagraphOf(APieceTable, AStart).GetLogPosition();
  APieceTable.DeleteContent(start, end - start + 1, end >= APieceTable.GetDocumentEndLogPosition());
}

}  // namespace

// ---- rows ----

void TdxPieceTableInsertTableRowCommand::ExecuteCore() {
  // The subclass supplies the insert position, the first new paragraph and the row index in
  // CalculateExecutionParameters, and the range correction in AfterParagraphsInserted.
  TdxSimplePieceTable& pieceTable = *SimplePieceTable();
  TdxTablesStory& story = TablesStoryOf(pieceTable);
  const int32_t n = FPatternRow->Cells().Count();
  // One paragraph for each new cell, all inserted at the same log position, which therefore is not
  // advanced.
  for (int32_t k = 0; k < n; ++k) pieceTable.InsertParagraph(FPositionToParagraphsInsert, FForceVisible);
  // The pattern cells' ranges are set right first, so that they name their own paragraphs.
  AfterParagraphsInserted();
  for (int32_t k = 0; k < n; ++k)
    ParagraphOf(pieceTable, FNewRowStartParagraphIndex + k)
        .InheritStyleAndFormattingFrom(
            &ParagraphOf(pieceTable, FPatternRow->Cells().GetItem(k)->StartParagraphIndex()));
  // The row is created without cells of its own choosing; the conversion below then turns the n
  // paragraphs into its n cells, so new cell k can be paired with pattern cell k.
  TdxTableRow& newRow = *story.CreateTableRowCore(*FPatternRow->Table(), FNewRowIndex);
  newRow.Properties().CopyFrom(FPatternRow->Properties());
  story.ConvertParagraphsIntoTableRow(newRow, FNewRowStartParagraphIndex, n);
  for (int32_t k = 0; k < n; ++k) {
    TdxTableCell& patternCell = *FPatternRow->Cells().GetItem(k);
    TdxTableCell& newCell = *newRow.Cells().GetItem(k);
    if (newCell.StyleIndex() != patternCell.StyleIndex()) newCell.SetStyleIndex(patternCell.StyleIndex());
    // The copied properties bring the source's merge state along, so CorrectVerticalMerging has to
    // run after this copy and has the last word on it.
    CopyPropertiesFromPatternCell(patternCell, newCell);
    CopyCharacterAndParagraphFormattingFromPatternCell(patternCell, newCell);
    CorrectVerticalMerging(newRow, k, patternCell, newCell);
  }
  // Kept for the caller, who reads it through InsertedTableRow() after the command has run.
  FInsertedTableRow = &newRow;
}

// Takes the formatting from the first paragraph of the pattern cell and from the first run in it
// that is not a leading separator. The new cell holds a single paragraph, so its paragraph run is
// the one to receive the character formatting.
void TdxPieceTableInsertTableRowCommand::CopyCharacterAndParagraphFormattingFromPatternCell(
    const TdxTableCell& APatternCell, TdxTableCell& ANewCell) {
  TdxSimplePieceTable& pieceTable = *SimplePieceTable();
  TdxCustomDocumentModel& model = *GetDocumentModel();
  const TdxSimpleParagraph& source = ParagraphOf(pieceTable, APatternCell.StartParagraphIndex());
  TdxSimpleParagraph& target = ParagraphOf(pieceTable, ANewCell.StartParagraphIndex());
  // The data goes from source to target in spite of the method's name: source is const here and
  // target is the one that changes.
  source.CopyFrom(model, target);
  TdxTextRunCollection& runs = *pieceTable.GetRuns();
  int32_t sourceIndex = source.GetFirstRunIndex();
  // A separator run at the start is passed over, but only when another run follows it in the same
  // paragraph; otherwise the index would leave the paragraph.
  if (dynamic_cast<const TdxSeparatorTextRun*>(runs.GetItem(sourceIndex)) && sourceIndex < source.GetLastRunIndex())
    ++sourceIndex;
  const TdxTextRunBase& sourceRun = *runs.GetItem(sourceIndex);
  auto* targetRun = dynamic_cast<TdxParagraphRun*>(runs.GetItem(target.GetFirstRunIndex()));
  if (!targetRun) return;
  // Direct formatting and character style are guarded separately, so a document that allows just
  // one of them still gets that one.
  if (model.DocumentCapabilities()->CharacterFormattingAllowed())
    targetRun->GetCharacterProperties()->CopyFrom(sourceRun.CharacterProperties().GetInfo());
  // Both runs are of one document, so the style index holds as it is.
  if (model.DocumentCapabilities()->CharacterStyleAllowed() &&
      targetRun->CharacterStyleIndex() != sourceRun.CharacterStyleIndex())
    targetRun->SetCharacterStyleIndex(sourceRun.CharacterStyleIndex());
}

// The paragraphs go in at the last mark of the pattern row's last cell. If that cell ends at
// paragraph 9 and the row has three cells, the new row owns paragraphs 10 to 12.
void TdxPieceTableInsertTableRowBelowCommand::CalculateExecutionParameters() {
  const int32_t e = FPatternRow->GetLastCell()->EndParagraphIndex();
  FPositionToParagraphsInsert = ParagraphOf(*SimplePieceTable(), e).GetEndLogPosition();
  FNewRowStartParagraphIndex = e + 1;
  FNewRowIndex = FPatternRow->GetIndexInTable() + 1;
}

// Inserting at the last mark stretched the last cell over the new paragraphs. In the example of 9
// plus three cells its end has become 12, and taking off the cell count brings it back to 9.
void TdxPieceTableInsertTableRowBelowCommand::AfterParagraphsInserted() {
  TdxTableCell& last = *FPatternRow->GetLastCell();
  TablesStoryOf(*FPieceTable)
      .ChangeCellEndParagraphIndex(last, last.EndParagraphIndex() - FPatternRow->Cells().Count());
}

void TdxPieceTableInsertTableRowBelowCommand::CopyPropertiesFromPatternCell(TdxTableCell& APatternCell,
                                                                            TdxTableCell& ANewCell) {
  // The first cell's properties carry the merge's Restart state, which CorrectVerticalMerging then
  // replaces with Continue or None.
  const TdxTableCell* source = &APatternCell;
  if (APatternCell.GetVerticalMerging() == TdxMergingState::Continue)
    if (const TdxTableCell* first = APatternCell.GetTable()->GetFirstCellInVerticalMergingGroup(&APatternCell))
      source = first;
  ANewCell.Properties().CopyFrom(source->Properties());
}

void TdxPieceTableInsertTableRowBelowCommand::CorrectVerticalMerging(TdxTableRow& ANewRow, int32_t,
                                                                     const TdxTableCell& APatternCell,
                                                                     TdxTableCell& ANewCell) {
  switch (APatternCell.GetVerticalMerging()) {
    // The new row comes between the merge's start and whatever follows, so the new cell must
    // continue the merge or it would cut off the cells below.
    case TdxMergingState::Restart:
      SetVerticalMerging(ANewCell, TdxMergingState::Continue);
      break;
    case TdxMergingState::Continue: {
      // The new row is already in the table, so its next row is the one that used to follow the
      // pattern row.
      const TdxTableRow* next = GetNextRow(ANewRow);
      bool continues = false;
      if (next && next->Cells().Count() > 0) {
        // Rows can divide the grid differently, so the cell below is found by the pattern cell's
        // column and not by its index. The result can lie past the last cell, hence the bounds
        // check.
        const int32_t index =
            next->Table()->GetAbsoluteCellIndexInRow(next, APatternCell.GetStartColumnIndexConsiderRowGrid(), false);
        continues = index < next->Cells().Count() && next->Cells().GetItem(index)->IsContinueVerticalMerging();
      }
      // In a merge over three rows, a row added below the second gets Continue because the third
      // still continues; a row added below the third gets None and the merge ends above it.
      SetVerticalMerging(ANewCell, continues ? TdxMergingState::Continue : TdxMergingState::None);
      break;
    }
    case TdxMergingState::None:
      break;
  }
}

// The new row takes over the pattern row's first paragraph index and its row index, pushing the
// pattern row down by one.
void TdxPieceTableInsertTableRowAboveCommand::CalculateExecutionParameters() {
  const int32_t s = FPatternRow->GetFirstCell()->StartParagraphIndex();
  FPositionToParagraphsInsert = ParagraphOf(*SimplePieceTable(), s).GetLogPosition();
  FNewRowStartParagraphIndex = s;
  FNewRowIndex = FPatternRow->GetIndexInTable();
}

void TdxPieceTableInsertTableRowAboveCommand::AfterParagraphsInserted() {
  TdxTablesStory& story = TablesStoryOf(*FPieceTable);
  // If the pattern row starts at paragraph 4 and has three cells, the new paragraphs are 4 to 6
  // and the cells that started at 4 now start at 7. Cells that merely contain paragraph 4 keep
  // their start.
  const int32_t s = FNewRowStartParagraphIndex;
  const int32_t n = FPatternRow->Cells().Count();
  TdxTableCellList cells =
      story.GetTableCellsManager().GetCellsByParagraphIndex(s, FPatternRow->Table()->NestedLevel());
  // Innermost first.
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
    if ((*cell)->StartParagraphIndex() == s) story.ChangeCellStartParagraphIndex(**cell, s + n);
}

// Unlike the row below, a continued cell copies its own properties here. Its Continue state is
// right as it stands, since the new row falls inside the merge.
void TdxPieceTableInsertTableRowAboveCommand::CopyPropertiesFromPatternCell(TdxTableCell& APatternCell,
                                                                            TdxTableCell& ANewCell) {
  ANewCell.Properties().CopyFrom(APatternCell.Properties());
}

void TdxPieceTableInsertTableRowAboveCommand::CorrectVerticalMerging(TdxTableRow&, int32_t, const TdxTableCell&,
                                                                     TdxTableCell& ANewCell) {
  if (ANewCell.GetVerticalMerging() == TdxMergingState::Restart) SetVerticalMerging(ANewCell, TdxMergingState::None);
}

// ---- columns ----

void TdxPieceTablePieceTableInsertColumnBase::ExecuteCore() {
  // All rows' insertions and the normalization after them form one history entry.
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *FPatternCell->GetTable();
  // Read once before the loop, because a cell inserted in front of the pattern cell moves the
  // pattern cell's own column.
  const int32_t column = GetColumnIndex();
  for (int32_t r = 0; r < table.Rows().Count(); ++r) {
    TdxTableRow& row = *table.Rows().GetItem(r);
    // The cell passed on can be null when the row has no fitting cell at that column; each Modify
    // chooses a place for that case.
    Modify(row, GetCurrentCell(column, row));
  }
  table.NormalizeTableGrid();
  table.NormalizeCellColumnSpans();
  NormalizeTableCellWidth(table);
}

// The properties and the style may come from different cells. The width always comes from the
// pattern cell, and span and merge state are reset; these settings must follow the copy, which
// would otherwise overwrite them.
void TdxPieceTablePieceTableInsertColumnBase::SetUpNewCell(TdxTableCell& ANewCell,
                                                           const TdxTableCell& APropertiesSource,
                                                           const TdxTableCell& AStyleSource) {
  ANewCell.Properties().CopyFrom(APropertiesSource.Properties());
  if (ANewCell.StyleIndex() != AStyleSource.StyleIndex()) ANewCell.SetStyleIndex(AStyleSource.StyleIndex());
  const TdxPreferredWidth& patternWidth = FPatternCell->Properties().PreferredWidth();
  ANewCell.Properties().PreferredWidth().SetType(patternWidth.GetType());
  ANewCell.Properties().PreferredWidth().SetValue(patternWidth.GetValue());
  if (ANewCell.GetColumnSpan() != 1) ANewCell.SetColumnSpan(1);
  SetVerticalMerging(ANewCell, TdxMergingState::None);
}

void TdxPieceTablePieceTableInsertColumnBase::InsertColumnToTheLeft(TdxTableRow& ARow, TdxTableCell& ACell) {
  SetUpNewCell(InsertCellBefore(*SimplePieceTable(), ARow, ACell, FForceVisible), ACell, ACell);
}

void TdxPieceTablePieceTableInsertColumnBase::InsertColumnToTheRight(TdxTableRow& ARow, TdxTableCell& ACell) {
  TdxTableCell& newCell = InsertCellAfter(*SimplePieceTable(), ARow, ACell, FForceVisible);
  // The cell after the given one is the new cell's neighbour now.
  const TdxTableCell* next = newCell.GetNextCellInRow();
  // Properties come from the right-hand neighbour if there is one, while the style stays that of
  // the cell on the left. At the end of a row the given cell supplies both.
  SetUpNewCell(newCell, next ? *next : ACell, ACell);
}

// Works row by row, and only where all the widths are percentages: 5000 fiftieths are 100 %. Three
// cells of 2500 add up to 7500, so each becomes 2500 * 5000 / 7500 = 1666. Integer division rounds
// down, so the row may end slightly under 5000.
void TdxPieceTablePieceTableInsertColumnBase::NormalizeTableCellWidth(TdxTable& ATable) {
  ATable.ForEachRow([](TdxTableRow& ARow) {
    int32_t sum = 0;
    bool allPercent = true;
    ARow.Cells().ForEach([&](TdxTableCell& ACell) {
      const TdxPreferredWidth& width = ACell.Properties().PreferredWidth();
      allPercent = allPercent && width.GetType() == TdxWidthUnitType::FiftiethsOfPercent;
      sum += width.GetValue();
    });
    // Rows with mixed units or a sum within 100 % stay as they are. Returning here also keeps a
    // zero sum away from the division.
    if (!allPercent || sum <= 5000) return;
    ARow.Cells().ForEach([&](TdxTableCell& ACell) {
      TdxPreferredWidth& width = ACell.Properties().PreferredWidth();
      width.SetValue(width.GetValue() * 5000 / sum);
    });
  });
}

TdxTableCell* TdxPieceTableInsertColumnToTheLeft::GetCurrentCell(int32_t AColumnIndex, const TdxTableRow& ARow) const {
  return GetCellByColumnIndex(ARow, AColumnIndex);
}

// A row without a cell at the column gets the new cell in front of its last one.
void TdxPieceTableInsertColumnToTheLeft::Modify(TdxTableRow& ARow, TdxTableCell* ACell) {
  InsertColumnToTheLeft(ARow, ACell ? *ACell : *ARow.GetLastCell());
}

TdxTableCell* TdxPieceTableInsertColumnToTheRight::GetCurrentCell(int32_t AColumnIndex, const TdxTableRow& ARow) const {
  // Best is a cell that ends exactly at the column. If a wider cell spans it, the cell before that
  // one is returned, so that the new cell lands in front of the spanning cell. Null means there is
  // no cell to insert behind.
  if (TdxTableCell* cell = GetCellByEndColumnIndex(ARow, AColumnIndex)) return cell;
  const TdxTableCell* covering = GetCellByColumnIndex(ARow, AColumnIndex);
  return covering && !covering->GetIsFirstCellInRow() ? covering->GetPrevious() : nullptr;
}

// With no cell to insert behind, the new cell becomes the first of the row.
void TdxPieceTableInsertColumnToTheRight::Modify(TdxTableRow& ARow, TdxTableCell* ACell) {
  if (ACell)
    InsertColumnToTheRight(ARow, *ACell);
  else
    InsertColumnToTheLeft(ARow, *ARow.GetFirstCell());
}

// ---- cells ----

void TdxPieceTableInsertTableCellsBase::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *FPatternCell->GetTable();
  // The pattern may lie in the middle of a merge, so the span is collected from the merge's first
  // cell; without one, the pattern cell itself is the start.
  TdxTableCell* first = table.GetFirstCellInVerticalMergingGroup(FPatternCell);
  const TdxTableCellList cells = GetVerticalSpanCells(first ? *first : *FPatternCell);
  // Both are declared outside the block because the repair after the loop still needs the helper.
  // The columns come first, so they are destroyed after the helper built on them.
  std::vector<TdxTableGridColumn> columns;
  std::unique_ptr<TdxNormalizeTableGridAfterInsertCellHelper> helper;
  if (FCanNormalizeTable) {
    columns = TdxTableColumnWidthCalculator(table, *FServer).GetTableGridColumns();
    helper = std::make_unique<TdxNormalizeTableGridAfterInsertCellHelper>(table, true, columns, cells);
  }
  // From the bottom row up: insertions leave the paragraphs of the rows above in place, and the
  // last cell assigned to FInsertedTableCell is the one in the top row.
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
    // There is no helper when table normalization is switched off, so merges are then left alone
    // even if their own flag is set.
    if (FCanNormalizeVerticalMerging && helper) helper->NormalizeVerticalMerging(**cell);
    TdxTableCell& newCell = Modify(**cell);
    if (FCanCopyProperties) newCell.CopyProperties(**cell);
    FInsertedTableCell = &newCell;
  }
  if (!FCanNormalizeTable) return;
  helper->NormalizeColumnSpans();
  NormalizeTableGridAfter(table);
  table.NormalizeCellColumnSpans();
  helper->NormalizeWidthAfter(table);
}

// Needs at least one cell in each row. Say one row's last cell ends at 3 with a grid after of 2,
// and another's ends at 4 with none: the row ends are 5 and 4, the narrowest is 4, and the first
// row's grid after becomes 2 - (5 - 4) = 1.
void TdxPieceTableInsertTableCellsBase::NormalizeTableGridAfter(TdxTable& ATable) {
  const auto rowEnd = [](const TdxTableRow& ARow) {
    return ARow.GetLastCell()->GetEndColumnIndexConsiderRowGrid() + ARow.Properties().GetGridAfter();
  };
  int32_t narrowest = 0x7FFFFFFF;
  // The minimum gets a pass of its own, because row ends include the grid after that the next pass
  // changes.
  ATable.ForEachRow([&](TdxTableRow& ARow) { narrowest = std::min(narrowest, rowEnd(ARow)); });
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    // A row longer than the narrowest by more than its grid after keeps none: a
    // negative count would fail the whole command.
    const int32_t gridAfter = std::max(ARow.Properties().GetGridAfter() - (rowEnd(ARow) - narrowest), 0);
    if (gridAfter != ARow.Properties().GetGridAfter()) ARow.Properties().SetGridAfter(gridAfter);
  });
}

TdxTableCell& TdxPieceTableInsertTableCellToTheLeft::Modify(TdxTableCell& ACell) {
  return InsertCellBefore(*SimplePieceTable(), *ACell.Row(), ACell, FForceVisible);
}

TdxTableCell& TdxPieceTableInsertTableCellToTheRight::Modify(TdxTableCell& ACell) {
  return InsertCellAfter(*SimplePieceTable(), *ACell.Row(), ACell, FForceVisible);
}

// ---- deletions ----

TdxPieceTableDeleteTableCellWithContentCommand::TdxPieceTableDeleteTableCellWithContentCommand(
    TdxPieceTable* APieceTable, IdxInnerDiveDizuDocumentServerOwner& AServer, TdxTableCell& ADeletedCell)
    : TdxPieceTableTableDocumentServerOwnerCommand(APieceTable, AServer), FDeletedCell(&ADeletedCell) {}

// The point where a subclass can replace measuring by the layout with widths it already has.
std::unique_ptr<TdxCustomTableColumnWidthCalculator>
TdxPieceTableDeleteTableCellWithContentCommand::CreateTableColumnWidthCalculator(TdxTable& ATable) {
  return std::make_unique<TdxTableColumnWidthCalculator>(ATable, *FServer);
}

void TdxPieceTableDeleteTableCellWithContentCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  // The constructor accepts only a TdxPieceTable, so this downcast holds.
  auto& pieceTable = static_cast<TdxPieceTable&>(*SimplePieceTable());
  TdxTable& table = *FDeletedCell->GetTable();
  const TdxTableCellList deleted =
      FCollectVerticalSpanCells ? GetVerticalSpanCells(*FDeletedCell) : TdxTableCellList{FDeletedCell};
  // A row cannot stay without cells: the rows of cells alone in them go whole, after
  // the others' cells, whose grid repair needs the rows where they were.
  TdxTableCellList cells;
  TdxTableRowList rows;
  // A cell that is alone in its row sends the row to rows; any other cell goes to cells. Both
  // lists keep the order of the deleted cells, which lets the loops below walk them backwards.
  for (TdxTableCell* cell : deleted)
    (cell->Row()->Cells().Count() == 1 ? rows.push_back(cell->Row()) : cells.push_back(cell));
  // All rows would go, as when a one-column table is merged from top to bottom, so the table is
  // deleted as a whole and must not be touched afterwards.
  if (static_cast<int32_t>(rows.size()) == table.Rows().Count()) {
    pieceTable.DeleteTableWithContent(table);
    return;
  }
  // Measured while the cells are still there; the helper works from these widths after they are
  // gone.
  std::vector<TdxTableGridColumn> columns = CreateTableColumnWidthCalculator(table)->GetTableGridColumns();
  TdxNormalizeTableGridAfterDeleteCellHelper helper(table, FUseDeltaBetweenColumnsUpdate, columns, cells);
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    TdxTableCell& cell = **it;
    // Has to come before the deletion, as it needs the cell in its place in the table.
    if (FCanNormalizeCellVerticalMerging) helper.NormalizeVerticalMerging(cell);
    // The range is saved because the cell can no longer be asked for it once the structure is
    // deleted.
    const int32_t start = cell.StartParagraphIndex();
    const int32_t end = cell.EndParagraphIndex();
    pieceTable.DeleteTableCellWithNestedTables(table.GetIndexCore(), cell.GetRowIndex(), cell.GetIndexInRow());
    DeleteParagraphs(pieceTable, start, end);
  }
  helper.NormalizeColumnSpans();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) pieceTable.DeleteTableRowWithContent(**row);
  // With the flag off, merges are left to the caller, as the column deletion does to settle them
  // once for the whole table.
  if (FCanNormalizeCellVerticalMerging) pieceTable.NormalizeTableRows(table);
  table.NormalizeTableGrid();
  table.NormalizeCellColumnSpans(false);
  helper.NormalizeWidthAfter(table);
}

// Keeps only a pointer to the container, which must therefore outlive the command.
TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand::TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand(
    TdxPieceTable* APieceTable, const TdxTableWidthsContainer& AContainer, IdxInnerDiveDizuDocumentServerOwner& AServer,
    TdxTableCell& ADeletedCell)
    : TdxPieceTableDeleteTableCellWithContentCommand(APieceTable, AServer, ADeletedCell), FContainer(&AContainer) {}

std::unique_ptr<TdxCustomTableColumnWidthCalculator>
TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand::CreateTableColumnWidthCalculator(TdxTable& ATable) {
  return std::make_unique<TdxTableColumnKnownWidthCalculator>(ATable, *FContainer);
}

// The selection is held by pointer and read when the command runs, so it must stay alive until
// then.
TdxPieceTableDeleteTableColumnsCommand::TdxPieceTableDeleteTableColumnsCommand(
    TdxPieceTable* APieceTable, IdxInnerDiveDizuDocumentServerOwner& AServer,
    const TdxSelectedCellsCollection& ASelectedCells)
    : TdxPieceTableTableDocumentServerOwnerCommand(APieceTable, AServer), FSelectedCells(&ASelectedCells) {}

// Narrows the interval to the columns that all selected rows share: the largest start and the
// smallest end. Rows selected over columns 1 to 3 and 2 to 4 give 2 to 3.
void TdxPieceTableDeleteTableColumnsCommand::CalculateExecutionParameters() {
  const TdxSelectedCellsIntervalInRow& first = *FSelectedCells->GetNormalizedFirst();
  FStartColumnIndex = first.GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid();
  FEndColumnIndex = first.GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid();
  for (int32_t i = FSelectedCells->GetTopRowIndex(); i <= FSelectedCells->GetBottomRowIndex(); ++i) {
    const TdxSelectedCellsIntervalInRow& interval = *FSelectedCells->GetItem(i);
    FStartColumnIndex =
        std::max(FStartColumnIndex, interval.GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid());
    FEndColumnIndex = std::min(FEndColumnIndex, interval.GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid());
  }
}

void TdxPieceTableDeleteTableColumnsCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  auto& pieceTable = static_cast<TdxPieceTable&>(*SimplePieceTable());
  TdxTable& table = *FSelectedCells->GetFirst()->GetTable();
  if (FSelectedCells->IsSelectedEntireTable()) {
    pieceTable.DeleteTableWithContent(table);
    return;
  }
  // One measurement serves all the deletions below.
  TdxTableWidthsContainer container = TdxTableColumnWidthCalculator(table, *FServer).CalculateWidths();
  std::vector<TdxTableCellList> lists;
  // All rows of the table are searched, not just the selected ones, and all lists are complete
  // before the first deletion, since deleting cells regrids the table and shifts the column
  // indexes.
  for (int32_t r = table.Rows().Count() - 1; r >= 0; --r)
    lists.push_back(GetCellsByIntervalColumnIndex(*table.Rows().GetItem(r), FStartColumnIndex, FEndColumnIndex));
  // Asked after each row whether the table is still there, as deleting its last row removes it.
  const TdxTableCollection& tables = pieceTable.GetTables();
  for (const TdxTableCellList& cells : lists) {
    DeleteCellsWithContent(cells, container);
    // The table went with its last row.
    if (!tables.Contains(&table)) return;
  }
  // The remaining widths become a fresh grid, one interval of span 1 per column, which is then
  // merged into the table over all its rows.
  TdxTableGridIntervalList intervals;
  for (const TdxTableGridColumn& column : TdxTableColumnKnownWidthCalculator(table, container).GetTableGridColumns())
    intervals.push_back({1, TdxTableGridIntervalType::ModelUnit, column.FWidth});
  TdxTableGridMerger({&table}).MergeGrids({TdxTableGrid(intervals)}, {table.Rows().Count()});
  container.Clear();
  // Runs after the grid merge because it matches cells in neighbouring rows by their start column.
  NormalizeCellVerticalMerging(table);
  table.NormalizeCellColumnSpans();
}

void TdxPieceTableDeleteTableColumnsCommand::DeleteCellsWithContent(const TdxTableCellList& ACells,
                                                                    const TdxTableWidthsContainer& AContainer) {
  // A row that has no cells in the interval is left alone.
  if (ACells.empty()) return;
  auto& pieceTable = static_cast<TdxPieceTable&>(*SimplePieceTable());
  TdxTableRow& row = *ACells.front()->Row();
  // The cells reach from the row's first to its last, so the row goes as a whole, or the table if
  // this is its only row.
  if (ACells.front()->GetIsFirstCellInRow() && ACells.back()->GetIsLastCellInRow()) {
    if (row.Table()->Rows().Count() == 1)
      pieceTable.DeleteTableWithContent(*row.Table());
    else
      pieceTable.DeleteTableRowWithContent(row);
    return;
  }
  for (auto cell = ACells.rbegin(); cell != ACells.rend(); ++cell) {
    // An index of -1 means the cell is no longer in its row.
    if ((*cell)->GetIndexInRow() == -1) continue;
    TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand command(&pieceTable, AContainer, *FServer, **cell);
    command.SetCanNormalizeCellVerticalMerging(false);
    command.SetUseDeltaBetweenColumnsUpdate(false);
    // Each row has its own list of cells, so this command must not follow the merge into other
    // rows, whose cells are deleted in their own turn.
    command.SetCollectVerticalSpanCells(false);
    command.Execute();
  }
}

// More than a test: a row made up only of continued cells is deleted here, and after a true result
// the caller must not use it.
bool TdxPieceTableDeleteTableColumnsCommand::IsAllCellsVerticalMergingContinue(TdxTableRow& ARow) {
  bool result = true;
  ARow.Cells().ForEach([&](TdxTableCell& ACell) { result = result && ACell.IsContinueVerticalMerging(); });
  if (result) static_cast<TdxPieceTable&>(*SimplePieceTable()).DeleteTableRowWithContent(ARow);
  return result;
}

void TdxPieceTableDeleteTableColumnsCommand::NormalizeCellVerticalMerging(TdxTable& ATable) {
  // Going upwards, a row deleted on the way does not shift the indexes of the rows still to be
  // visited.
  for (int32_t r = ATable.Rows().Count() - 1; r >= 0; --r) {
    TdxTableRow& row = *ATable.Rows().GetItem(r);
    if (IsAllCellsVerticalMergingContinue(row)) continue;
    const TdxTableRow* previous = row.GetPrevious();
    const TdxTableRow* next = row.GetNext();
    row.Cells().ForEach([&](TdxTableCell& ACell) {
      const TdxMergingState state = ACell.GetVerticalMerging();
      if (state == TdxMergingState::None) return;
      const int32_t column = ACell.GetStartColumnIndexConsiderRowGrid();
      // Only a neighbour that starts at the same column counts as part of the merge; one that
      // merely spans the column does not.
      const TdxTableCell* above = previous ? GetCellByStartColumnIndex(*previous, column) : nullptr;
      const TdxTableCell* below = next ? GetCellByStartColumnIndex(*next, column) : nullptr;
      const bool belowContinues = below && below->IsContinueVerticalMerging();
      // A continued cell with no merge on either side becomes None. If the one above is not merged
      // but the one below continues, it becomes the new start: None, Continue, Continue from top
      // to bottom turns into None, Restart, Continue.
      if (state == TdxMergingState::Continue) {
        const bool aboveMerged = above && above->GetVerticalMerging() != TdxMergingState::None;
        if (!aboveMerged && !belowContinues)
          SetVerticalMerging(ACell, TdxMergingState::None);
        else if ((!above || above->GetVerticalMerging() == TdxMergingState::None) && belowContinues)
          SetVerticalMerging(ACell, TdxMergingState::Restart);
      } else if (!next || !belowContinues) {
        // A start with no continuing cell below it would be a merge of one cell, so the state is
        // cleared.
        SetVerticalMerging(ACell, TdxMergingState::None);
      }
    });
  }
}
