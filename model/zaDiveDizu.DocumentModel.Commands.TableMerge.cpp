/*
 * Moves content between table cells and splits cells and tables, mostly through one shared
 * two-cell step. The step picks a neighbour, adjusts properties, copies a range into a temporary
 * model, deletes text, pastes into the target cell and tidies the leftover paragraph; subclasses
 * replace single parts of that sequence. The commands over several cells repeat the step in a loop
 * whose direction matters, because each pass changes the content, cells or rows that the next one
 * reads. Ranges are plain log positions that go stale once text before them changes, so they are
 * measured close to their use.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.TableMerge.h"

#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"
#include "model/zaDiveDizu.DocumentModel.Tables.GridNormalization.h"

#include <algorithm>

namespace {

const TdxSimpleParagraph& Paragraph(const TdxPieceTable& APieceTable, int32_t AIndex) {
  return *APieceTable.GetParagraphs()->GetItem(AIndex);
}

int32_t ParagraphStart(const TdxPieceTable& APieceTable, int32_t AIndex) {
  return Paragraph(APieceTable, AIndex).GetLogPosition();
}

int32_t ParagraphEnd(const TdxPieceTable& APieceTable, int32_t AIndex) {
  return Paragraph(APieceTable, AIndex).GetEndLogPosition();
}

const TdxPieceTable& StoryOf(const TdxTableCell& ACell) {
  return *static_cast<const TdxPieceTable*>(ACell.GetTable()->GetPieceTable());
}

int32_t RowIndexOf(const TdxTableCell& ACell) { return ACell.Row()->GetIndexInTable(); }

// The range from the first paragraph of one cell through the last paragraph of another.
TdxSelectionRange RangeOf(const TdxTableCell& AFirst, const TdxTableCell& ALast) {
  // The story comes from the first cell alone, so both cells must lie in the same one for the
  // positions to be comparable.
  const TdxPieceTable& story = StoryOf(AFirst);
  const int32_t start = ParagraphStart(story, AFirst.StartParagraphIndex());
  // The end position is that of the last mark itself, hence the + 1: paragraphs from 10 through 25
  // give a length of 16, and a cell with nothing but its mark gives 1.
  return {start, ParagraphEnd(story, ALast.EndParagraphIndex()) - start + 1};
}

}  // namespace

TdxSelectionRange GetTableCellRange(const TdxTableCell& ACell) { return RangeOf(ACell, ACell); }

std::unique_ptr<TdxDocumentModel> CopyToIntermediateModel(TdxPieceTable& APieceTable, const TdxSelectionRange& ARange,
                                                          int32_t ATableCopyLevel) {
  TdxDocumentModel& model = *APieceTable.GetDocumentModel();
  std::unique_ptr<TdxDocumentModel> result = model.CreateNew();
  result->SetIntermediateModel(true);
  InUpdate(*result, [&] {
    const std::unique_ptr<TdxDocumentModelCopyOptions> options =
        model.CreateDocumentModelCopyOptions(ARange.FFrom, ARange.FLength);
    const std::unique_ptr<TdxDocumentModelCopyCommand> command =
        model.CreateDocumentModelCopyCommand(&APieceTable, result.get(), *options);
    command->FTableCopyFromNestedLevel = ATableCopyLevel;
    command->Execute();
  });
  return result;
}

// ---- moving a neighbour's content into a cell ----

TdxPieceTableMergeTableCellsCommandBase::~TdxPieceTableMergeTableCellsCommandBase() = default;

bool TdxPieceTableMergeTableCellsCommandBase::IsEmptyCell(const TdxTableCell& ACell) const {
  const TdxPieceTable& story = *GetPieceTable();
  return ACell.StartParagraphIndex() == ACell.EndParagraphIndex() &&
         ParagraphStart(story, ACell.StartParagraphIndex()) == ParagraphEnd(story, ACell.StartParagraphIndex());
}

// One level deeper than FCell's own table, so that tables nested inside the neighbour are copied
// as tables while the table both cells belong to is not recreated inside FCell.
void TdxPieceTableMergeTableCellsCommandBase::CopyToCopyPieceTable(const TdxSelectionRange& ARange) {
  FCopyDocumentModel = CopyToIntermediateModel(*GetPieceTable(), ARange, FCell->GetTable()->NestedLevel() + 1);
}

// Without the flag the cell stays in the table and only its text goes; with it the cell is removed
// from its row first. ARange was measured before either step, so it must still match the text when
// DeleteContent runs.
void TdxPieceTableMergeTableCellsCommandBase::DeleteTableCellWithContent(TdxTableCell& ANextCell,
                                                                        const TdxSelectionRange& ARange) {
  TdxPieceTable& story = *GetPieceTable();
  if (FNeedDeleteNextTableCell)
    story.DeleteTableCellWithNestedTables(ANextCell.GetTable()->GetIndexCore(), RowIndexOf(ANextCell),
                                          ANextCell.GetIndexInRow());
  story.DeleteContent(ARange.FFrom, ARange.FLength, false);
}

// The paste position is read here, after the deletion, and not passed in: the shift down deletes
// FCell's own content just before, which moves the cell's last mark.
void TdxPieceTableMergeTableCellsCommandBase::CopyToPieceTable() {
  TdxPieceTable& story = *GetPieceTable();
  TdxPieceTableInsertContentConvertedToDocumentModelCommand command(
      &story, FCopyDocumentModel.get(), ParagraphEnd(story, FCell->EndParagraphIndex()), false);
  command.FIsMergingTableCell = true;
  command.FCopyBetweenInternalModels = true;
  command.Execute();
}

void TdxPieceTableMergeTableCellsCommandBase::DeleteEmptyParagraph(int32_t ALogPosition) {
  TdxDeleteParagraphOperation operation(GetPieceTable());
  // Lets the operation remove a cell's last paragraph too, which is what the leftover paragraph
  // can be.
  operation.FAllowedDeleteLastParagraphInTableCell = true;
  operation.Execute(ALogPosition, 1, false);
}

// The flags describe the cells before the move, since after the paste neither can be told from the
// text. If FCell was empty, the paragraph at its start goes; if only the neighbour was, the one at
// FCell's end goes. With both empty a single paragraph is deleted, and with both filled none.
void TdxPieceTableMergeTableCellsCommandBase::FixParagraphsInPatternCell(bool APatternCellEmpty, bool ANextCellEmpty) {
  if (!APatternCellEmpty && !ANextCellEmpty) return;
  const TdxPieceTable& story = *GetPieceTable();
  DeleteEmptyParagraph(APatternCellEmpty ? ParagraphStart(story, FCell->StartParagraphIndex())
                                         : ParagraphStart(story, FCell->EndParagraphIndex()));
}

// The order is fixed. The range and both emptiness flags have to be taken while the two cells
// still hold their old text, the copy must exist before anything is deleted, and the paste relies
// on the deletion being done. Spans are normalized last, when the cells have their final shape.
void TdxPieceTableMergeTableCellsCommandBase::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *FCell->GetTable();
  TdxTableCell& next = CalculateNextCell();
  UpdateProperties(next);
  const TdxSelectionRange range = CalculateSelectionRange(next);
  const bool patternEmpty = IsEmptyCell(*FCell);
  const bool nextEmpty = IsEmptyCell(next);
  CopyToCopyPieceTable(range);
  DeleteTableCellWithContent(next, range);
  CopyToPieceTable();
  FixParagraphsInPatternCell(patternEmpty, nextEmpty);
  table.NormalizeCellColumnSpans();
  // Loops over several cells suppress this, because removing rows between their steps would shift
  // the row indexes they still count with.
  if (!FSuppressNormalizeTableRows) GetPieceTable()->NormalizeTableRows(table);
}

// ---- the two-cell steps ----

TdxTableCell& TdxPieceTableMergeTwoTableCellsHorizontallyCommand::CalculateNextCell() {
  return *FCell->GetNextCellInRow();
}

// Runs before the neighbour is removed, as its span and width are lost with it. Spans 1 and 2 with
// widths 50 and 70 leave FCell with span 3 and width 120.
void TdxPieceTableMergeTwoTableCellsHorizontallyCommand::UpdateProperties(TdxTableCell& ANextCell) {
  FCell->SetColumnSpan(FCell->GetColumnSpan() + ANextCell.GetColumnSpan());
  TdxPreferredWidth& width = FCell->Properties().PreferredWidth();
  width.SetValue(width.GetValue() + ANextCell.Properties().PreferredWidth().GetValue());
}

void TdxPieceTableMergeTwoTableCellsHorizontallyCommand::DeleteTableCellWithContent(TdxTableCell& ANextCell,
                                                                                   const TdxSelectionRange& ARange) {
  // The neighbour disappears from the row here, unlike in the vertical merge, where it stays as a
  // continuing cell.
  FNeedDeleteNextTableCell = true;
  TdxPieceTableMergeTableCellsCommandBase::DeleteTableCellWithContent(ANextCell, ARange);
}

// Looks the cell up by grid column and not by index in the row, because rows may hold different
// numbers of cells or cells with different spans.
TdxTableCell& TdxPieceTableMergeTwoTableCellsVerticallyCommand::CalculateNextCell() {
  return *FCell->GetTable()->GetCell(RowIndexOf(*FCell) + 1, FCell->GetStartColumnIndexConsiderRowGrid());
}

// Also joins groups when merging upwards: a neighbour that an earlier step marked Restart becomes
// Continue, so its group hangs on FCell.
void TdxPieceTableMergeTwoTableCellsVerticallyCommand::UpdateProperties(TdxTableCell& ANextCell) {
  FCell->SetVerticalMerging(TdxMergingState::Restart);
  ANextCell.SetVerticalMerging(TdxMergingState::Continue);
}

void TdxPieceTableDeleteOneTableCellWithShiftToTheUpCommand::DeleteContentInCell() {
  GetPieceTable()->DeleteContent(FRange.FFrom, FRange.FLength, false);
}

// The last row has no cell below to take from, and CalculateNextCell would ask for a row past the
// end, so that case must not reach the inherited sequence.
void TdxPieceTableDeleteOneTableCellWithShiftToTheUpCommand::ExecuteCore() {
  if (FCell->Row()->GetIsLastRowInTable())
    DeleteContentInCell();
  else
    TdxPieceTableMergeTwoTableCellsVerticallyCommand::ExecuteCore();
}

// Replaces the tidying of empty paragraphs: the old content is deleted only now, after the paste.
// FRange was measured in the constructor and still fits, because the neighbour's text lies after
// FCell and the new content is pasted at FCell's end. The command must therefore be executed
// before other edits move FCell.
void TdxPieceTableDeleteOneTableCellWithShiftToTheUpCommand::FixParagraphsInPatternCell(bool, bool) {
  DeleteContentInCell();
}

// Goes by index in the row, not by grid column. FCell must not be in the first row, and the row
// above must have a cell at that index; the shift-down loop checks the latter before each step.
TdxTableCell& TdxPieceTableInsertTableCellWithShiftToTheDownCoreCommand::CalculateNextCell() {
  return *FCell->Row()->GetPrevious()->Cells().GetItem(FCell->GetIndexInRow());
}

void TdxPieceTableInsertTableCellWithShiftToTheDownCoreCommand::UpdateProperties(TdxTableCell& ANextCell) {
  TdxTableCellProperties& properties = FCell->Properties();
  const TdxTableCellProperties& source = ANextCell.Properties();
  properties.Borders().CopyFrom(source.Borders());
  properties.SetBackgroundColor(source.GetBackgroundColor());
  properties.SetVerticalAlignment(source.GetVerticalAlignment());
}

// Deletes FCell's own content instead of the neighbour's. The cell above keeps its text until the
// next step overwrites it or the pattern cell is emptied at the end.
void TdxPieceTableInsertTableCellWithShiftToTheDownCoreCommand::DeleteTableCellWithContent(TdxTableCell&,
                                                                                          const TdxSelectionRange&) {
  const TdxSelectionRange own = GetTableCellRange(*FCell);
  GetPieceTable()->DeleteContent(own.FFrom, own.FLength, false);
}

// FCell has just been emptied whatever it held before, so the flags do not matter and the
// paragraph at its start always goes.
void TdxPieceTableInsertTableCellWithShiftToTheDownCoreCommand::FixParagraphsInPatternCell(bool, bool) {
  DeleteEmptyParagraph(ParagraphStart(*GetPieceTable(), FCell->StartParagraphIndex()));
}

// ---- several cells ----

int32_t TdxPieceTableMergeTableCellsHorizontallyCommand::CalculateCellIndex(const TdxTableRow& ARow,
                                                                           int32_t AStartIndex, int32_t ACount) {
  const int32_t last = ARow.Cells().Count() - 1;
  int32_t index = AStartIndex;
  while (index < last) {
    ACount -= ARow.Cells().GetItem(index)->GetColumnSpan();
    if (ACount <= 0) break;
    ++index;
  }
  return index;
}

void TdxPieceTableMergeTableCellsHorizontallyCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTableRow& row = *FCell->Row();
  const int32_t start = FCell->GetIndexInRow();
  // The end index is worked out once, before any span changes. Going right to left, each step
  // removes cell i + 1, so the indexes still to come stay valid. From 0 through 3 the steps are 2,
  // 1, 0; if the columns end within FCell, nothing happens.
  for (int32_t i = CalculateCellIndex(row, start, FCount) - 1; i >= start; --i) {
    TdxPieceTableMergeTwoTableCellsHorizontallyCommand command(GetPieceTable(), *row.Cells().GetItem(i));
    command.FSuppressNormalizeTableRows = true;
    command.Execute();
  }
}

void TdxPieceTableMergeTableCellsVerticallyCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *FCell->GetTable();
  const int32_t column = FCell->GetStartColumnIndexConsiderRowGrid();
  const int32_t row = RowIndexOf(*FCell);
  // Merges from the bottom up. For row 1 and FCount 3, i runs 2, 1: row 3 joins row 2, then row 2
  // with both contents joins row 1. A count of 1 runs no step.
  for (int32_t i = row + FCount - 2; i >= row; --i) {
    TdxPieceTableMergeTwoTableCellsVerticallyCommand command(GetPieceTable(), *table.GetCell(i, column));
    command.FSuppressNormalizeTableRows = true;
    command.Execute();
  }
  // Done once for the whole merge, after the last lookup by row index.
  GetPieceTable()->NormalizeTableRows(table);
}

// Works downwards, so each cell takes the content below it before that cell is refilled in turn:
// A, B, C becomes B, C and an empty cell. The row count is read again on each pass, as a step also
// normalizes the table's rows.
void TdxPieceTableDeleteTableCellWithShiftToTheUpCoreCommand::ExecuteCore() {
  const TdxTable& table = *FCell->GetTable();
  const int32_t column = FCell->GetStartColumnIndexConsiderRowGrid();
  for (int32_t row = RowIndexOf(*FCell); row < table.Rows().Count(); ++row)
    TdxPieceTableDeleteOneTableCellWithShiftToTheUpCommand(GetPieceTable(), *table.GetCell(row, column)).Execute();
}

void TdxPieceTableDeleteTableCellsWithShiftToTheUpCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  // Lower rows first, so the content the upper rows take is already in place.
  std::vector<const TdxSelectedCellsIntervalInRow*> rows;
  for (int32_t i = 0; i < FSelectedCells->GetRowsCount(); ++i) rows.push_back(FSelectedCells->GetItem(i));
  // In a column A, B, C, D with A and B selected, row 1 first gives A, C, D and then row 0 gives
  // C, D, as wanted. The other way round, B would move into row 0 and survive while C is lost.
  // Only the pointers are sorted; the selection keeps its order.
  std::sort(rows.begin(), rows.end(), [](const auto* A, const auto* B) {
    return A->Row()->GetIndexInTable() > B->Row()->GetIndexInTable();
  });
  for (const TdxSelectedCellsIntervalInRow* interval : rows)
    for (int32_t i = interval->GetNormalizedEndCellIndex(); i >= interval->GetNormalizedStartCellIndex(); --i)
      TdxPieceTableDeleteTableCellWithShiftToTheUpCoreCommand(GetPieceTable(), *interval->Row()->Cells().GetItem(i))
          .Execute();
}

// ---- splitting a table ----

TdxPieceTableSplitTableCommand::~TdxPieceTableSplitTableCommand() = default;

void TdxPieceTableSplitTableCommand::InsertParagraphWithDefaultProperties(int32_t ALogPosition) {
  TdxPieceTable& story = *GetPieceTable();
  story.InsertParagraph(ALogPosition, false);
  TdxParagraph& paragraph = *story.FindParagraph(ALogPosition);
  paragraph.GetParagraphProperties()->Reset();
  paragraph.SetParagraphStyleIndex(TdxParagraphStyleCollection::DefaultItemIndex());
  story.GetRuns()->GetItem(paragraph.GetFirstRunIndex())->GetCharacterProperties()->Reset();
}

// The new paragraph takes the index of the first cell's old first paragraph and so starts out
// inside that cell. Moving the cell's start one further leaves it outside: with index 5, the new
// paragraph is 5 and the cell begins at 6.
void TdxPieceTableSplitTableCommand::InsertParagraphBeforeTable(TdxTable& ATable) {
  TdxPieceTable& story = *GetPieceTable();
  TdxTableCell& first = *ATable.GetFirstRow()->GetFirstCell();
  const int32_t paragraph = first.StartParagraphIndex();
  InsertParagraphWithDefaultProperties(ParagraphStart(story, paragraph));
  // Out of the tables nested at the table's start as well.
  for (TdxTableCell* cell = story.GetTableCellsManager().GetCell(paragraph); cell && cell != &first;
       cell = story.GetTableCellsManager().GetCell(paragraph))
    story.ChangeCellStartParagraphIndex(*cell, cell->StartParagraphIndex() + 1);
  story.ChangeCellStartParagraphIndex(first, paragraph + 1);
}

TdxSelectionRange TdxPieceTableSplitTableCommand::CalculateSelectionRange(const TdxTable& ATable) const {
  return RangeOf(*ATable.Rows().GetItem(FRowIndex)->GetFirstCell(), *ATable.GetLastRow()->GetLastCell());
}

// The rows themselves have to arrive as a table here, unlike in a cell merge, so tables of every
// level are copied.
void TdxPieceTableSplitTableCommand::CopyToCopyPieceTable(const TdxSelectionRange& ARange) {
  FCopyDocumentModel = CopyToIntermediateModel(*GetPieceTable(), ARange, -1);
}

// Rows go from the bottom up so that the indexes of those left to delete do not shift. The text
// follows in one piece, by the range measured before.
void TdxPieceTableSplitTableCommand::DeleteContent(TdxTable& ATable, const TdxSelectionRange& ARange) {
  TdxPieceTable& story = *GetPieceTable();
  for (int32_t row = ATable.Rows().Count() - 1; row >= FRowIndex; --row)
    story.DeleteEmptyTableRowCore(ATable.GetIndexCore(), row);
  story.DeleteContent(ARange.FFrom, ARange.FLength, false);
}

// FRowIndex must be above 0, since the paste goes after the row before it. If that row ends at 40,
// the new paragraph's mark is at 41 and the copied rows start at 42, so the paragraph keeps the
// two tables apart.
void TdxPieceTableSplitTableCommand::CopyToPieceTable(const TdxTable& ATable) {
  TdxPieceTable& story = *GetPieceTable();
  const int32_t end = ParagraphEnd(story, ATable.Rows().GetItem(FRowIndex - 1)->GetLastCell()->EndParagraphIndex());
  InsertParagraphWithDefaultProperties(end + 1);
  TdxPieceTableInsertContentConvertedToDocumentModelCommand command(&story, FCopyDocumentModel.get(), end + 2,
                                                                    FForceVisible);
  command.FCopyBetweenInternalModels = true;
  command.Execute();
}

void TdxPieceTableSplitTableCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *GetPieceTable()->GetTables().GetTable(FTableIndex);
  if (FRowIndex == 0) {
    InsertParagraphBeforeTable(table);
  } else {
    const TdxSelectionRange range = CalculateSelectionRange(table);
    CopyToCopyPieceTable(range);
    DeleteContent(table, range);
    CopyToPieceTable(table);
  }
  // The table variable still means the original table, which after a split at a later row holds
  // just the rows above it. A vertical merge may have been cut there, hence the second call.
  table.NormalizeCellColumnSpans();
  table.NormalizeTableCellVerticalMerging();
}

// ---- splitting cells into rows ----

void TdxPieceTableSplitTableCellsVertically::SplitMergedCellsVerticallyCore(TdxTableCell& ACell) {
  const TdxTableCellList group = TdxTableCellLookups::GetVerticalSpanCells(ACell);
  const int32_t count = static_cast<int32_t>(group.size());
  const int32_t part = count / FPartsCount;
  for (int32_t i = 0; i < count; ++i) {
    if (count == FPartsCount)
      group[static_cast<size_t>(i)]->SetVerticalMerging(TdxMergingState::None);
    else if (i % part == 0)
      group[static_cast<size_t>(i)]->SetVerticalMerging(TdxMergingState::Restart);
  }
}

void TdxPieceTableSplitTableCellsVertically::SplitMergedCellsVertically() {
  TdxTableRow& row = *FPatternCell->Row();
  // The column count may reach past the end of the row, so the last index is capped.
  const int32_t last = std::min(GetSelectedCellsEndIndex(), row.Cells().Count() - 1);
  for (int32_t i = FPatternCell->GetIndexInRow(); i <= last; ++i) SplitMergedCellsVerticallyCore(*row.Cells().GetItem(i));
}

void TdxPieceTableSplitTableCellsVertically::InsertRows(TdxTableRow& APatternRow) {
  TdxRowHeight& height = APatternRow.Properties().Height();
  height.SetValue(height.GetValue() / FPartsCount);
  for (int32_t i = 1; i < FPartsCount; ++i)
    TdxPieceTableInsertTableRowBelowCommand(GetPieceTable(), APatternRow, FForceVisible).Execute();
  const TdxTable& table = *APatternRow.Table();
  const int32_t first = FPatternCell->GetIndexInRow();
  const int32_t last = GetSelectedCellsEndIndex();
  // Cells outside the selected columns must still look unsplit, so each is merged over the added
  // rows.
  for (int32_t i = 0; i < APatternRow.Cells().Count(); ++i) {
    if (i >= first && i <= last) continue;
    TdxTableCell& cell = *APatternRow.Cells().GetItem(i);
    TdxTableCell& start = *table.GetFirstCellInVerticalMergingGroup(&cell);
    // Extends a merge that started higher up. For a cell in row 4 whose group starts in row 2,
    // three parts give 4 - 2 + 3 = 5 rows, 2 through 6; a cell that is its own start gets just
    // FPartsCount.
    GetPieceTable()->MergeTableCellsVertically(start, RowIndexOf(cell) - RowIndexOf(start) + FPartsCount);
  }
}

void TdxPieceTableSplitTableCellsVertically::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  if (FPartsCount == 1) return;
  // A cell that begins a merge already spans rows that can be shared out; otherwise rows have to
  // be inserted.
  if (FPatternCell->GetVerticalMerging() == TdxMergingState::Restart)
    SplitMergedCellsVertically();
  else
    InsertRows(*FPatternCell->Row());
}

// ---- shifting down ----

bool TdxPieceTableInsertTableCellWithShiftToTheDownCommand::BottomCellHasContent(const TdxTable& ATable) const {
  const TdxTableRow& last = *ATable.GetLastRow();
  const int32_t index = FPatternCell->GetIndexInRow();
  if (index >= last.Cells().Count() || &last == FPatternCell->Row()) return false;
  const TdxTableCell& cell = *last.Cells().GetItem(index);
  const TdxSelectionRange range = GetTableCellRange(cell);
  return range.FLength > 1;
}

void TdxPieceTableInsertTableCellWithShiftToTheDownCommand::InsertTableCells(TdxTableCell& ACell, int32_t ACount,
                                                                            const TdxPreferredWidth& AWidth) {
  TdxTableRow& row = *ACell.Row();
  const int32_t index = ACell.GetIndexInRow();
  // Each new cell lands at index + k + 1 and is the anchor for the next one. The row is uneven
  // meanwhile, so the steps do not normalize the table; the caller does it once at the end.
  // Properties are not copied, and the width is set here instead.
  for (int32_t k = 0; k < ACount; ++k) {
    TdxPieceTableInsertTableCellToTheRight command(GetPieceTable(), *FServer, *row.Cells().GetItem(index + k),
                                                   FForceVisible);
    command.SetCanNormalizeTable(false);
    command.SetCanCopyProperties(false);
    command.Execute();
    TdxPreferredWidth& width = row.Cells().GetItem(index + k + 1)->Properties().PreferredWidth();
    width.SetType(AWidth.GetType());
    width.SetValue(AWidth.GetValue());
  }
}

void TdxPieceTableInsertTableCellWithShiftToTheDownCommand::DeleteContentInPatternCell() {
  const TdxSelectionRange range = GetTableCellRange(*FPatternCell);
  GetPieceTable()->DeleteContent(range.FFrom, range.FLength, false);
}

void TdxPieceTableInsertTableCellWithShiftToTheDownCommand::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *FPatternCell->GetTable();
  // The bottom cell's content moves into a new row instead of being overwritten.
  if (BottomCellHasContent(table))
    TdxPieceTableInsertTableRowBelowCommand(GetPieceTable(), *table.GetLastRow(), FForceVisible).Execute();
  const int32_t index = FPatternCell->GetIndexInRow();
  // Goes from the bottom up, so each cell's content is taken before the cell is refilled. P, B, C
  // with P as the pattern first gets a row when C holds content; then C, B and P each move down,
  // leaving an empty cell, P, B, C.
  for (int32_t r = table.Rows().Count() - 1; r > RowIndexOf(*FPatternCell); --r) {
    TdxTableRow& row = *table.Rows().GetItem(r);
    const TdxTableRow& previous = *table.Rows().GetItem(r - 1);
    // The row above has no cell at this index to give, so this row stays as it is.
    if (previous.Cells().Count() <= index) continue;
    // A short row is filled up until the index exists: with index 3 and two cells, 3 - 2 + 1 = 2
    // cells are added.
    if (row.Cells().Count() <= index)
      InsertTableCells(*row.GetLastCell(), index - row.Cells().Count() + 1,
                       previous.GetLastCell()->Properties().PreferredWidth());
    TdxPieceTableInsertTableCellWithShiftToTheDownCoreCommand(GetPieceTable(), *row.Cells().GetItem(index)).Execute();
  }
  DeleteContentInPatternCell();
  table.NormalizeTableGrid();
  table.NormalizeCellColumnSpans();
}

// ---- splitting cells into columns ----

void TdxPieceTableSplitTableCellsHorizontally::NormalizeTableCellsWidth(int32_t AWidth) {
  TdxTableRow& row = *FPatternCell->Row();
  const int32_t first = FPatternCell->GetIndexInRow();
  int32_t sum = 0;
  for (int32_t i = first; i < first + FPartsCount; ++i)
    sum += row.Cells().GetItem(i)->Properties().PreferredWidth().GetValue();
  for (int32_t i = first; i < first + AWidth - sum; ++i) {
    TdxPreferredWidth& width = row.Cells().GetItem(i)->Properties().PreferredWidth();
    width.SetValue(width.GetValue() + 1);
  }
}

void TdxPieceTableSplitTableCellsHorizontally::ExecuteCore() {
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTable& table = *FPatternCell->GetTable();
  const TdxTableCellList cells = TdxTableCellLookups::GetVerticalSpanCells(*FPatternCell);
  // The grid, the helper and the old width are all taken before any cell changes, as they describe
  // the table as it was before the split.
  std::vector<TdxTableGridColumn> columns = TdxTableColumnWidthCalculator(table, *FServer).GetTableGridColumns();
  TdxNormalizeTableGridAfterSplitCellHelper helper(table, true, columns, FPartsCount, cells);
  const int32_t width = FPatternCell->Properties().PreferredWidth().GetValue();
  for (TdxTableCell* cell : cells) {
    TdxPreferredWidth& part = cell->Properties().PreferredWidth();
    part.SetValue(part.GetValue() / FPartsCount);
  }
  // The widths are divided beforehand, and each new cell goes directly to the right of the pattern
  // cell. Normalization is off in these steps because the row has only some of its parts; the
  // helper adjusts the column spans once all of them exist.
  for (int32_t i = 1; i < FPartsCount; ++i) {
    TdxPieceTableInsertTableCellToTheRight step(GetPieceTable(), *FServer, *FPatternCell, FForceVisible);
    step.SetCanNormalizeTable(false);
    step.SetCanNormalizeVerticalMerging(false);
    step.Execute();
  }
  NormalizeTableCellsWidth(width);
  helper.NormalizeColumnSpans();
}
