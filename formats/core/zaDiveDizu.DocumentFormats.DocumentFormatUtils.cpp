/*
 * Gives the format readers and writers shared help with tables, fields, phonetic guides,
 * characters and paragraph frames. For export, TdxTableInfo gathers a table's merges, nesting and
 * grid. For import, TdxTablesImportHelper keeps a stack of open tables: rows are added to the
 * innermost one, a list of row spans per column tells where cells covered from above must be put
 * in, and FinalizeTableCreation repairs and closes the table. Field import goes from begin through
 * an optional separator to end, gathering run positions in the field info until the field is
 * handed to the story.
 */
#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"

#include "formats/core/zaDiveDizu.Import.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"
#include "platform/Platform.Character.h"

#include <algorithm>

// ---- TdxVerticalMergeCellsCollection ----

TdxVerticalMergeCellProperties TdxVerticalMergeCellsCollection::GetMergedCellProperties(
    const TdxTableCell* ACell) const {
  // A cell outside the collected merges has no item and gets default properties.
  const auto found = FItems.find(ACell);
  return found == FItems.end() ? TdxVerticalMergeCellProperties() : found->second;
}

// ---- TdxTableInfo ----

namespace {

constexpr int32_t UnboundedWidth = 0x7FFFFFFF;

// Null means a table that stands in no cell, which ends the upward walks below.
TdxTable* ParentTableOf(const TdxTable& ATable) {
  return ATable.ParentCell() ? ATable.ParentCell()->GetTable() : nullptr;
}

}  // namespace

TdxTableInfo::TdxTableInfo(TdxTable* ATable)
    : FTable(ATable), FNestedLevel(GetNestingLevel(*ATable)),
      FVerticalMergedCellsInTable(std::make_unique<TdxVerticalMergeCellsCollection>()) {
  // Runs in the body because it fills the collection made in the initializer list.
  CollectVerticalMerges();
}

// Only the cells a merge's first cell reaches are covered: a continuing cell with no
// merge starting above it is written as a cell of its own, or its row would lose it.
void TdxTableInfo::CollectVerticalMerges() {
  FTable->ForEachCell([&](TdxTableCell& ACell) {
    if (ACell.GetVerticalMerging() != TdxMergingState::Restart) return;
    const TdxTableCellList cells = TdxTableCellLookups::GetVerticalSpanCells(ACell);
    // The first cell carries the row count and the bottom border of the last cell, where the
    // merged area ends. The cells below it get 0, so a merge over three rows is stored as 3, 0, 0.
    FVerticalMergedCellsInTable->Add(&ACell,
                                     {static_cast<int32_t>(cells.size()), cells.back()->GetActualBottomCellBorder()});
    for (size_t i = 1; i < cells.size(); ++i) FVerticalMergedCellsInTable->Add(cells[i], {0, std::nullopt});
  });
}

int32_t TdxTableInfo::GetNestingLevel(const TdxTable& ATable) {
  int32_t level = 0;
  // A top-level table has level 0; a table within a table within a table has level 2.
  for (const TdxTable* parent = ParentTableOf(ATable); parent; parent = ParentTableOf(*parent)) ++level;
  return level;
}

TdxTable* TdxTableInfo::GetParentTable(int32_t ANestingLevel) const {
  TdxTable* result = FTable;
  // Climbs one table for each level of difference: from level 2, asking for 0 takes two steps. A
  // level at or below the table's own nesting returns the table itself, and the result is never
  // null.
  for (int32_t level = FNestedLevel; level > ANestingLevel && ParentTableOf(*result); --level)
    result = ParentTableOf(*result);
  return result;
}

TdxTableGridIntervalList TdxTableInfo::GetTableGridIntervals() const {
  TdxRtfTableWidthsCalculator widths(GetDocumentModel()->ToDocumentLayoutUnitConverter());
  const TdxTableGridCalculator calculator(widths, false, false, UnboundedWidth);
  return calculator.CalculateGridIntervals(*FTable, UnboundedWidth);
}

TdxTableGrid TdxTableInfo::GetTableGrid(int32_t APercentBaseWidth) const {
  TdxRtfTableWidthsCalculator widths(GetDocumentModel()->ToDocumentLayoutUnitConverter());
  TdxTableGridCalculator calculator(widths, false, false, UnboundedWidth);
  // Percentage widths are measured against the caller's base here, while GetTableGridIntervals
  // passes the unbounded width.
  return calculator.CalculateTableGrid(*FTable, APercentBaseWidth);
}

int32_t TdxTableInfo::GetParentSectionWidth() const {
  auto* model = static_cast<TdxDocumentModel*>(GetDocumentModel());
  const int32_t index = model->LookupSectionIndexByParagraphIndex(FTable->GetStartParagraphIndex());
  // The section is the one with the table's first paragraph; a failed lookup, which gives a
  // negative index, falls back to the first section.
  const TdxSection& section = *model->GetSections()->GetItem(std::max(index, 0));
  // Only the page and its side margins count: a width of 12240 with margins of 1440 each leaves
  // 9360. Text columns play no part.
  return section.Page().GetWidth() - section.Margins().GetLeft() - section.Margins().GetRight();
}

// ---- TdxImportedTableInfo ----

int32_t TdxImportedTableInfo::AddCellToSpanCollection(int32_t ARowSpan, int32_t AColumnSpan) {
  // The result is the last column the cell covers, and the next cell starts after it. At column 2,
  // a cell of row span 3 and column span 2 appends 3, 0, returns 3 and leaves the index at 4.
  const int32_t last = AddCellToSpanCollectionCore(FColumnIndex, ARowSpan, AColumnSpan);
  FColumnIndex = last + 1;
  return last;
}

int32_t TdxImportedTableInfo::AddCellToSpanCollectionCore(int32_t AColumnIndex, int32_t ARowSpan,
                                                          int32_t AColumnSpan) {
  // The bounded span must be at least 1, since span - 1 becomes an unsigned count below.
  const int32_t span = BoundColumnSpan(AColumnSpan);
  // Values go to the end of the list whatever AColumnIndex is; that index serves only the returned
  // column. A zero marks a column that belongs to the cell on its left.
  FCellsRowSpanCollection.push_back(ARowSpan);
  FCellsRowSpanCollection.insert(FCellsRowSpanCollection.end(), static_cast<size_t>(span - 1), 0);
  return AColumnIndex + span - 1;
}

void TdxImportedTableInfo::ExpandSpanCollection(int32_t ARowSpan, int32_t AColumnSpan) {
  if (FColumnIndex >= SpanCount()) FCellsRowSpanCollection.push_back(ARowSpan);
  // Only missing columns are added, and values already there stay. With two entries, column 2, row
  // span 1 and column span 3, the list gains 1, 0, 0 and ends with five entries.
  const size_t wanted = static_cast<size_t>(FColumnIndex) + static_cast<size_t>(BoundColumnSpan(AColumnSpan));
  if (FCellsRowSpanCollection.size() < wanted) FCellsRowSpanCollection.resize(wanted, 0);
}

// ---- TdxTablesImportHelper ----

namespace {

// The row's cell that covers the grid column, counting the row's grid before.
TdxTableCell* FindCellAtColumn(const TdxTableRow& ARow, int32_t AColumn) {
  // With one column of grid before and cells spanning 2 and 1, columns 1 and 2 fall in the first
  // cell and 3 in the second; column 0 has none.
  int32_t start = ARow.Properties().GetGridBefore();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    const int32_t end = start + cell->GetColumnSpan();
    if (AColumn >= start && AColumn < end) return cell;
    start = end;
  }
  return nullptr;
}

// The cell that starts the vertical merge over the column, searched upwards from the
// row before the last; none when a row has no cell there.
TdxTableCell* FindVerticalMergePattern(const TdxTable& ATable, int32_t AColumn) {
  // Count - 2 is the row above the one being filled; in a table of one row the loop does not run.
  for (int32_t r = ATable.Rows().Count() - 2; r >= 0; --r) {
    TdxTableCell* cell = FindCellAtColumn(*ATable.Rows().GetItem(r), AColumn);
    if (!cell) return nullptr;
    if (cell->GetVerticalMerging() == TdxMergingState::Restart) return cell;
  }
  return nullptr;
}

int32_t CoveredColumns(const TdxTableRow& ARow) {
  // The grid after the row is left out; FixBrokenCells adds it itself.
  int32_t total = ARow.Properties().GetGridBefore();
  ARow.Cells().ForEach([&](TdxTableCell& ACell) { total += ACell.GetColumnSpan(); });
  return total;
}

}  // namespace

TdxTablesImportHelper::~TdxTablesImportHelper() = default;

bool TdxTablesImportHelper::GetTablesAllowed() const {
  const auto* capabilities = FPieceTable->GetDocumentModel()->GetDocumentCapabilities();
  // Cells hold their content in paragraphs, so tables need both capabilities.
  return capabilities->TablesAllowed() && capabilities->ParagraphsAllowed();
}

TdxTable* TdxTablesImportHelper::CreateTable(TdxTableCell* AParentCell) {
  auto table = std::make_unique<TdxTable>(FPieceTable, 0, 0, AParentCell);
  // The info keeps a plain pointer, which stays valid when ownership of the table moves to the
  // story's collection below.
  FTableStack.push_back(CreateTableInfo(table.get()));
  // Set only for the outermost table, and kept until the stack is empty again.
  if (FTableStack.size() == 1) FTopLevelTableInfo = FTableStack.front().get();
  return FPieceTable->GetTables().Add(std::move(table));
}

TdxTableRow* TdxTablesImportHelper::CreateNewRow() {
  TablesCapabilityCheck();
  TdxTable& table = *GetTable();
  // The row must be in the table before the next steps, because covered cells are put into the
  // table's last row.
  table.Rows().AddInternal(std::make_unique<TdxTableRow>(&table, 0));
  MoveNextRow();
  InsertCoveredByVerticalMergingCellsInRow();
  return table.GetLastRow();
}

TdxTableRow* TdxTablesImportHelper::CreateNewRowOrGetLastEmpty() {
  // A row still without cells is used again, so that repeated calls leave no empty rows behind.
  return IsEmptyLastRow() ? GetTable()->GetLastRow() : CreateNewRow();
}

bool TdxTablesImportHelper::IsEmptyLastRow() const {
  const TdxTableRow* last = GetTable()->GetLastRow();
  return last && last->Cells().Count() == 0;
}

void TdxTablesImportHelper::RemoveEmptyRow() {
  TdxTable& table = *GetTable();
  if (IsEmptyLastRow()) table.Rows().DeleteRowCore(table.Rows().Count() - 1);
  // The column goes back to 0 even when there was no empty row to delete.
  GetTableInfo()->SetColumnIndex(0);
}

void TdxTablesImportHelper::InsertCoveredByVerticalMergingCellsInRow() {
  TdxImportedTableInfo& info = *GetTableInfo();
  // A first row has nothing above that could cover it, and without recorded spans no merge is
  // known.
  if (GetTable()->Rows().Count() == 1 || info.SpanCount() == 0) return;
  // The limit keeps the column at most one past the recorded ones, even if the index started
  // beyond them.
  info.SetColumnIndex(std::min(CreateCoveredInVerticalMergeCells(info.ColumnIndex()), info.SpanCount()));
}

int32_t TdxTablesImportHelper::CreateCoveredInVerticalMergeCells(int32_t AIndex) {
  const std::vector<int32_t>& spans = GetTableInfo()->CellsRowSpanCollection();
  int32_t column = AIndex;
  // A value above 1 means that a merge from above still covers the column. Each pass adds a
  // covered cell and moves right, so the loop ends at the first column free for a cell of the
  // row's own. With spans 3, 0, 1 it adds one cell at column 0 and stops at 2.
  while (column >= 0 && column < static_cast<int32_t>(spans.size()) && spans[static_cast<size_t>(column)] > 1)
    column = CreateCoveredInVerticalMergeCell(column);
  return column;
}

int32_t TdxTablesImportHelper::CreateCoveredInVerticalMergeCell(int32_t AIndex) {
  TablesCapabilityCheck();
  TdxTable& table = *GetTable();
  TdxTableRow& row = *table.GetLastRow();
  TdxTableCell& cell = *CreateCoveredCellWithEmptyParagraph(row);
  if (const TdxTableCell* pattern = FindVerticalMergePattern(table, AIndex)) cell.CopyProperties(*pattern);
  // Set after the copy, so that the cell continues the merge whatever merging state the pattern
  // has.
  cell.SetVerticalMerging(TdxMergingState::Continue);

  std::vector<int32_t>& spans = GetTableInfo()->CellsRowSpanCollection();
  const int32_t count = static_cast<int32_t>(spans.size());
  if (AIndex >= count) return AIndex;
  // One covered row is used up. A row span of 3 drops to 2 in the second row and 1 in the third,
  // so the fourth row no longer finds the column covered.
  --spans[static_cast<size_t>(AIndex)];
  // The zeros that follow are the rest of the merged cell's width; the first other value is where
  // the next cell starts.
  int32_t next = AIndex + 1;
  while (next < count && spans[static_cast<size_t>(next)] == 0) ++next;
  // At the right end of the list no filling cell is added, even if the covered cell is narrower.
  if (next >= count) return next;
  const int32_t span = cell.GetColumnSpan();
  // If the covered cell is too narrow, a second cell fills the gap up to the next start. For a
  // cell at column 1 with span 2 and the next start at 4, the filler spans 1.
  if (AIndex + span < next) CreateCoveredCellWithEmptyParagraph(row)->SetColumnSpan(next - AIndex - span);
  return next;
}

void TdxTablesImportHelper::UpdateFirstRowSpanCollection(int32_t ARowSpan, int32_t AColumnSpan) {
  // The first row's cells are not recorded here; this updates the list for a cell of a later row
  // and moves on to the next free column.
  if (GetTable()->Rows().Count() <= 1) return;
  TdxImportedTableInfo& info = *GetTableInfo();
  std::vector<int32_t>& spans = info.CellsRowSpanCollection();
  if (spans.empty()) {
    info.SetColumnIndex(0);
    return;
  }
  const int32_t c = info.ColumnIndex();
  // Columns the rows above did not have start at 1, which means not covered from above.
  if (c >= info.SpanCount()) spans.resize(static_cast<size_t>(c) + 1, 1);
  // Only a column whose merge has run out takes the new row span; a merge still running keeps its
  // count.
  if (spans[static_cast<size_t>(c)] < 2) spans[static_cast<size_t>(c)] = ARowSpan;
  const int32_t n = c + 1;
  if (n == info.SpanCount()) {
    if (AColumnSpan > 1) ProcessLastCellInRow(AColumnSpan);
    info.SetColumnIndex(n);
    return;
  }
  // The next column is covered from above, so the cell just read has room for one column only.
  // With spans 1, 1, 3, a cell at column 1 that claims two columns is cut to 1, and column 2 gets
  // a covered cell, leaving its count at 2.
  if (spans[static_cast<size_t>(n)] > 1) {
    TdxTableCell* last = GetTable()->GetLastRow()->GetLastCell();
    if (last && last->GetStartColumnIndexConsiderRowGrid() + last->GetColumnSpan() > n) last->SetColumnSpan(1);
    info.SetColumnIndex(CreateCoveredInVerticalMergeCells(n));
    return;
  }
  // First the cell's own further columns are passed, then any covered columns right behind them.
  info.SetColumnIndex(CreateCoveredInVerticalMergeCells(ProcessUnCoveredCell(AColumnSpan)));
}

void TdxTablesImportHelper::ProcessLastCellInRow(int32_t AColumnSpan) {
  TdxImportedTableInfo& info = *GetTableInfo();
  std::vector<int32_t>& spans = info.CellsRowSpanCollection();
  const int32_t span = TdxImportedTableInfo::BoundColumnSpan(AColumnSpan);
  for (int32_t i = info.ColumnIndex(); i < info.ColumnIndex() + span && i < info.SpanCount(); ++i)
    spans[static_cast<size_t>(i)] = 0;
}

int32_t TdxTablesImportHelper::ProcessUnCoveredCell(int32_t AColumnSpan) {
  TdxImportedTableInfo& info = *GetTableInfo();
  std::vector<int32_t>& spans = info.CellsRowSpanCollection();
  const int32_t span = TdxImportedTableInfo::BoundColumnSpan(AColumnSpan);
  // Starts one past the cell's first column, whose row span must stay. At column 1 with span 3,
  // columns 2 and 3 become 0 and the result is 4, or the end of the list if that comes first.
  int32_t column = info.ColumnIndex() + 1;
  for (; column < info.ColumnIndex() + span && column < info.SpanCount(); ++column)
    spans[static_cast<size_t>(column)] = 0;
  return column;
}

int32_t TdxTablesImportHelper::FindStartParagraphIndexForCell(int32_t AInputPositionParagraphIndex) const {
  const TdxTableRow& last = *GetTable()->GetLastRow();
  const TdxTableCell* reference = nullptr;
  // The new cell is already in the last row, so a count of 1 means it is the row's first and the
  // cell before it ends the previous row.
  if (last.Cells().Count() == 1) {
    const TdxTableRow* previous = last.GetPrevious();
    if (!previous || !previous->GetLastCell()) return AInputPositionParagraphIndex;
    reference = previous->GetLastCell();
  } else {
    reference = last.Cells().GetItem(last.Cells().Count() - 2);
  }
  const int32_t candidate = reference->EndParagraphIndex() + 1;
  // The cell starts right after its predecessor but never past the input position: with a
  // predecessor ending at 7, input at 10 gives 8, and input at 8 gives 8 too.
  return candidate < AInputPositionParagraphIndex ? candidate : AInputPositionParagraphIndex;
}

void TdxTablesImportHelper::InitializeTableCell(TdxTableCell* ACell, int32_t AStartParagraphIndex,
                                                int32_t AEndParagraphIndex) {
  // An index of -1 stands for a paragraph not set; such a cell is not registered with the cells
  // manager.
  if (!ACell || AStartParagraphIndex == -1 || AEndParagraphIndex == -1) return;
  FPieceTable->GetTableCellsManager().InitializeTableCell(*ACell, AStartParagraphIndex, AEndParagraphIndex);
}

void TdxTablesImportHelper::CloseUnclosedLastRowLastCell(TdxTable& ATable, int32_t AParagraphIndex) {
  // Looks upwards past rows without cells and handles only the last cell of the first row that has
  // one, closed or not.
  for (int32_t r = ATable.Rows().Count() - 1; r >= 0; --r) {
    TdxTableCell* cell = ATable.Rows().GetItem(r)->GetLastCell();
    if (!cell) continue;
    if (cell->EndParagraphIndex() == -1 && AParagraphIndex > 0) {
      cell->SetEndParagraphIndex(AParagraphIndex);
      InitializeTableCell(cell, cell->StartParagraphIndex(), AParagraphIndex);
    }
    return;
  }
}

void TdxTablesImportHelper::PostProcessTableCells() {
  TdxTable& table = *GetTable();
  // The last row is left as it is. Elsewhere, cells without a complete paragraph range are
  // deleted, from right to left so that the indexes still to visit do not shift.
  for (int32_t r = 0; r + 1 < table.Rows().Count(); ++r) {
    TdxTableCellCollection& cells = table.Rows().GetItem(r)->Cells();
    for (int32_t i = cells.Count() - 1; i >= 0; --i) {
      TdxTableCell* cell = cells.GetItem(i);
      if (cell->StartParagraphIndex() == -1 || cell->EndParagraphIndex() == -1) cells.DeleteInternal(cell);
    }
  }
}

void TdxTablesImportHelper::RemoveEmptyRows(TdxTable& ATable) {
  // Goes backwards, since deleting a row moves up only those already checked.
  for (int32_t r = ATable.Rows().Count() - 1; r >= 0; --r)
    if (ATable.Rows().GetItem(r)->Cells().Count() == 0) ATable.Rows().DeleteRowCore(r);
}

void TdxTablesImportHelper::FixBrokenCells(TdxTable& ATable) {
  if (ATable.Rows().Count() == 0) return;
  const std::vector<int32_t> positions = ATable.GetExistingValidColumnsPositions();
  const int32_t widest = positions.back();
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    const int32_t total = CoveredColumns(ARow) + ARow.Properties().GetGridAfter();
    if (total >= widest) return;
    // Brings a short row to the full width. Given column positions 2, 4 and 6 and a row ending at
    // 3, the boundary is 4: the last cell grows by 1 and the grid after the row by 2. The search
    // needs ascending positions and finds one, because total is below the widest.
    const int32_t boundary = *std::lower_bound(positions.begin(), positions.end(), total);
    TdxTableCell* last = ARow.GetLastCell();
    if (total != boundary && last) last->SetColumnSpan(last->GetColumnSpan() + boundary - total);
    if (boundary != widest) ARow.Properties().SetGridAfter(ARow.Properties().GetGridAfter() + widest - boundary);
  });
  // The table is complete: a covered cell of its last row that no merge reaches (a
  // shorter row above stopped the merge) becomes a cell of its own, as in the rows above.
  ATable.Normalize(true);
}

void TdxTablesImportHelper::RemoveTableFromStory(TdxTable& ATable) {
  // Tables nested in its cells would keep a parent that no longer exists.
  TdxTableCollection& tables = FPieceTable->GetTables();
  for (int32_t i = tables.GetCount() - 1; i >= 0; --i) {
    TdxTable& nested = *tables.GetTable(i);
    if (nested.ParentCell() && nested.ParentCell()->GetTable() == &ATable) RemoveTableFromStory(nested);
    // The recursive call may remove several tables at once. If six shrink to three while i is 5, i
    // becomes 3 and the loop's decrement continues at 2, the last one left.
    i = std::min(i, tables.GetCount());
  }
  // The table itself goes last, after the tables nested in it, whose parent test still reads it.
  FPieceTable->GetTableCellsManager().RemoveTable(ATable);
}

void TdxTablesImportHelper::FinalizeTableCreation() {
  TdxTable& table = *GetTable();
  const TdxTableRow* first = table.GetFirstRow();
  if (first && first->Cells().Count() > 0) {
    // The order matters: the open cell is closed first, then cells without a range go, then the
    // rows this emptied, and only then are widths evened out. In a story of 10 paragraphs the
    // index is 8, which leaves the final paragraph outside the cell.
    CloseUnclosedLastRowLastCell(table, FPieceTable->GetParagraphCount() - 2);
    PostProcessTableCells();
    RemoveEmptyRows(table);
    FixBrokenCells(table);
  } else {
    RemoveTableFromStory(table);
  }
  // Popped only now, because the steps above work on the table being closed. The table around it,
  // if there is one, becomes current again.
  FTableStack.pop_back();
  if (FTableStack.empty()) FTopLevelTableInfo = nullptr;
}

// ---- TdxImportFieldHelper ----

void TdxImportFieldHelper::ProcessFieldBegin(TdxImportFieldInfo& AFieldInfo, TdxInputPosition& APosition) {
  // Comes first for a field; the run index is kept in the info because the field's intervals are
  // set only at its end.
  AFieldInfo.SetCodeStartIndex(FPieceTable->InsertFieldCodeStartRunCore(APosition));
}

void TdxImportFieldHelper::ProcessFieldSeparator(TdxImportFieldInfo& AFieldInfo, TdxInputPosition& APosition) {
  AFieldInfo.SetCodeEndIndex(FPieceTable->InsertFieldCodeEndRunCore(APosition));
}

TdxField* TdxImportFieldHelper::ProcessFieldEnd(TdxImportFieldInfo& AFieldInfo, TdxInputPosition& APosition) {
  // Without a separator the code end does not lie after the start, so the code is closed here and
  // the result holds nothing but its end mark.
  if (AFieldInfo.CodeStartIndex() >= AFieldInfo.CodeEndIndex())
    AFieldInfo.SetCodeEndIndex(FPieceTable->InsertFieldCodeEndRunCore(APosition));
  AFieldInfo.SetResultEndIndex(FPieceTable->InsertFieldResultEndRunCore(APosition));
  // Ownership can be taken only once; when nothing is released, the info still gives the field to
  // update.
  std::unique_ptr<TdxField> owned = AFieldInfo.ReleaseField();
  TdxField* field = owned ? owned.get() : AFieldInfo.Field();
  field->InternalSetDisableUpdate(AFieldInfo.DisableUpdate());
  field->SetHideByParent(AFieldInfo.HideByParent());
  field->SetLocked(AFieldInfo.Locked());
  field->Code().SetInterval(AFieldInfo.CodeStartIndex(), AFieldInfo.CodeEndIndex());
  // The result begins right after the code's end mark: with marks at 5, 8 and 12, the code is 5 to
  // 8 and the result 9 to 12.
  field->Result().SetInterval(AFieldInfo.CodeEndIndex() + 1, AFieldInfo.ResultEndIndex());
  if (!owned) return field;  // handed to the story before
  TdxFieldCollectionBase& fields = FPieceTable->Fields();
  // The index is the place the field is about to take, so it is read before the field is added.
  field->SetIndex(fields.GetCount());
  return fields.Add(std::move(owned));
}

void TdxImportFieldHelper::InsertHyperlinkInstruction(const TdxHyperlinkInfo& AHyperlinkInfo,
                                                      TdxInputPosition& APosition) {
  // The text becomes field code only if this runs after ProcessFieldBegin and before the
  // separator.
  FPieceTable->InsertTextCore(APosition, TdxHyperlinkInstructionBuilder(AHyperlinkInfo).GetFieldInstruction(), false);
}

// ---- phonetic guides in EQ codes ----

namespace {

// Reads an EQ code from left to right.
class TEqCodeReader {
public:
  // Only a view is kept, so the code's text must outlive the reader and the arguments it returns.
  explicit TEqCodeReader(std::u16string_view ACode) : FCode(ACode) {}
  size_t Position() const { return FPosition; }
  bool AtEnd() const { return FPosition >= FCode.size(); }
  char16_t Peek() const { return AtEnd() ? u'\0' : FCode[FPosition]; }
  void SkipSpaces() {
    while (!AtEnd() && (Peek() == u' ' || Peek() == u'\t')) ++FPosition;
  }
  // Takes AWord (letter case ignored) when the code goes on with it.
  bool Take(std::u16string_view AWord) {
    // The position never passes the end, so the unsigned subtraction cannot wrap. On a mismatch it
    // does not move, and the caller can try another word.
    if (FCode.size() - FPosition < AWord.size() || !InvariantSameText(FCode.substr(FPosition, AWord.size()), AWord))
      return false;
    FPosition += AWord.size();
    return true;
  }
  // A switch's argument: a quoted text or a word.
  void SkipArgument() {
    SkipSpaces();
    if (Take(u"\"")) {
      while (!AtEnd() && Peek() != u'"') ++FPosition;
      // A missing closing quote is accepted; the argument then runs to the end of the code.
      Take(u"\"");
      return;
    }
    while (!AtEnd() && Peek() != u' ' && Peek() != u'\\') ++FPosition;
  }
  // The letters of the options after an instruction ("\ad", "\up 9"), up to its "(".
  bool SkipToArguments() {
    while (!AtEnd() && Peek() != u'(') ++FPosition;
    // False means that no parenthesis was found, and the position is then at the end.
    return Take(u"(");
  }
  // One argument as written, up to the "," or ";" or ")" that ends it, parentheses
  // nested and escaped characters ("\,") stepped over; none when the code ends first.
  std::optional<std::u16string_view> ReadArgument() {
    const size_t start = FPosition;
    for (int depth = 0; !AtEnd(); ++FPosition) {
      const char16_t c = Peek();
      // A backslash before any other character, such as the one that starts an instruction, is
      // read as plain text.
      if (c == u'\\' && FPosition + 1 < FCode.size() && IsEscaped(FCode[FPosition + 1])) {
        ++FPosition;
        continue;
      }
      // Tested before the depth changes, so only a separator outside nested parentheses ends the
      // argument: "f(a,b),c" gives "f(a,b)". The separator is not consumed, which lets the caller
      // see which one it was.
      if (depth == 0 && (c == u',' || c == u';' || c == u')')) return FCode.substr(start, FPosition - start);
      if (c == u'(') ++depth;
      if (c == u')') --depth;
    }
    return std::nullopt;
  }
  // AText with its escaped characters as they stand for themselves.
  static std::u16string Unescaped(std::u16string_view AText) {
    std::u16string result;
    for (size_t i = 0; i < AText.size(); ++i) {
      // Skips only the backslash, so "a\,b" becomes "a,b", while a backslash before a letter
      // stays.
      if (AText[i] == u'\\' && i + 1 < AText.size() && IsEscaped(AText[i + 1])) ++i;
      result += AText[i];
    }
    return result;
  }

private:
  static bool IsEscaped(char16_t AChar) {
    return AChar == u',' || AChar == u';' || AChar == u'(' || AChar == u')' || AChar == u'\\';
  }

  std::u16string_view FCode;
  size_t FPosition = 0;
};

// The text of a raised argument ("\s\up 9(guide)"); none for any other argument.
std::optional<std::u16string> RaisedText(std::u16string_view AArgument) {
  TEqCodeReader reader(AArgument);
  reader.SkipSpaces();
  if (!reader.Take(u"\\s") || !reader.SkipToArguments()) return std::nullopt;
  const std::optional<std::u16string_view> text = reader.ReadArgument();
  // The closing parenthesis must follow the first argument, so a list of two or more is refused.
  if (!text || !reader.Take(u")")) return std::nullopt;
  return TEqCodeReader::Unescaped(*text);
}

}  // namespace

std::optional<TdxEqPhoneticGuide> ParseEqPhoneticGuide(std::u16string_view ACode) {
  TEqCodeReader reader(ACode);
  reader.SkipSpaces();
  if (!reader.Take(u"EQ")) return std::nullopt;
  // Formatting switches before the instruction are stepped over, each with its argument.
  for (reader.SkipSpaces(); reader.Take(u"\\*"); reader.SkipSpaces()) reader.SkipArgument();
  if (!reader.Take(u"\\o") || !reader.SkipToArguments()) return std::nullopt;
  TdxEqPhoneticGuide guide;
  bool hasGuide = false, hasBase = false;
  for (bool more = true; more;) {
    const size_t start = reader.Position();
    const std::optional<std::u16string_view> argument = reader.ReadArgument();
    if (!argument) return std::nullopt;
    more = !reader.Take(u")");
    if (more && !reader.Take(u",")) reader.Take(u";");
    if (std::optional<std::u16string> raised = RaisedText(*argument)) {
      // The exchange returns the old flag, so a second guide rejects the whole code, as a second
      // base does below.
      if (std::exchange(hasGuide, true)) return std::nullopt;
      guide.Guide = std::move(*raised);
      continue;
    }
    const size_t first = argument->find_first_not_of(u' ');
    // An argument that is empty or only spaces also rejects the code.
    if (first == std::u16string_view::npos || std::exchange(hasBase, true)) return std::nullopt;
    guide.Base = TEqCodeReader::Unescaped(argument->substr(first, argument->find_last_not_of(u' ') - first + 1));
    // Counts characters of ACode as written, before escapes are removed, so it can be used to find
    // the base in the original code.
    guide.BaseStart = start + first;
  }
  if (!hasGuide || !hasBase) return std::nullopt;
  return guide;
}

// ---- characters a format cannot hold ----

TdxString ReplaceUnwritableCharacters(std::u16string_view AText, bool (*AHoldable)(char16_t)) {
  TdxString result(AText);
  // Replaces one for one, so length and positions stay the same. The test sees single UTF-16
  // units, so both halves of a surrogate pair are judged separately.
  std::replace_if(result.begin(), result.end(), [&](char16_t ACh) { return !AHoldable(ACh); },
                  UnwritableCharacterStandIn);
  return result;
}

// ---- TdxParagraphFrameExportHelper ----

const TdxFrameProperties* TdxParagraphFrameExportHelper::FrameToExport(const TdxSimpleParagraph& AParagraph) {
  const std::unique_ptr<TdxMergedFrameProperties> merged = AParagraph.GetMergedFrameProperties();
  if (!merged) return nullptr;
  // A drop cap is exported even when the merged properties do not count as a paragraph frame.
  const bool dropCap = merged->Info().GetDropCap() != TdxDropCapLocation::None;
  // The merged properties only decide and end with this call; the pointer returned is to the
  // paragraph's own properties.
  return dropCap || merged->IsParagraphFrame() ? AParagraph.GetFrameProperties() : nullptr;
}
