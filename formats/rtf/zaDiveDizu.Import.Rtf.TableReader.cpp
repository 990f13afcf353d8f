/*
 * Turns table keywords and paragraph ends into a tree of tables, rows and cells that refer to
 * paragraphs by index. A "trowd" starts fresh properties, a "cellx" completes a cell definition,
 * paragraph and cell ends extend and close the current cell, and the row end joins the cells with
 * the definitions. A change of nesting level suspends or resumes tables on a stack, along with the
 * properties read for them. InsertTables comes last: it closes unfinished cells, runs the
 * converter where tables are allowed, and clears the collected lists.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>

using TOptions = TdxTablePropertiesOptions;

// ---- property holders ----

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxRtfCellPropertiesOwner::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, AProperties);
}

TdxRtfTableProperties::TdxRtfTableProperties(TdxPieceTable* APieceTable)
    : FProperties(std::make_unique<TdxTableProperties>(APieceTable)) {
  // Set by value here, so IsUnchanged tests the layout by value as well and has no mask for it.
  FProperties->InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
}

// The style index is not copied; FinishRow assigns it separately. A source without a half space
// leaves the target's own in place.
void TdxRtfTableProperties::CopyFrom(const TdxRtfTableProperties& ASource) {
  FProperties->CopyFrom(*ASource.FProperties);
  if (ASource.FUseHalfSpace) SetHalfSpace(ASource.FHalfSpace);
}

// FinishRow uses this to decide whether a table may still take its properties from the next row.
// One use flag out of the list, a half space or the Autofit layout is enough to make it false.
bool TdxRtfTableProperties::IsUnchanged() const {
  static constexpr int32_t Masks[] = {
      TOptions::MaskUseLeftMargin,        TOptions::MaskUseRightMargin,       TOptions::MaskUseTopMargin,
      TOptions::MaskUseBottomMargin,      TOptions::MaskUseCellSpacing,       TOptions::MaskUseTableOverlap,
      TOptions::MaskUsePreferredWidth,    TOptions::MaskUseTableIndent,       TOptions::MaskUseTableLook,
      TOptions::MaskUseTableStyleColBandSize, TOptions::MaskUseTableStyleRowBandSize, TOptions::MaskUseTopBorder,
      TOptions::MaskUseBottomBorder,      TOptions::MaskUseLeftBorder,        TOptions::MaskUseRightBorder,
      TOptions::MaskUseInsideHorizontalBorder, TOptions::MaskUseInsideVerticalBorder};
  if (FUseHalfSpace || FProperties->GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit) return false;
  return std::none_of(std::begin(Masks), std::end(Masks), [this](int32_t AMask) { return FProperties->GetUse(AMask); });
}

TdxRtfTableRowProperties::TdxRtfTableRowProperties(TdxPieceTable* APieceTable)
    : FFloatingPosition(*TdxTableFloatingPositionInfo::CreateDefaultItem()),
      FProperties(std::make_unique<TdxTableRowProperties>(APieceTable)) {
  FFloatingPosition.SetHorizontalAnchor(TdxHorizontalAnchorTypes::Column);
}

void TdxRtfTableRowProperties::CopyFrom(const TdxRtfTableRowProperties& ASource) {
  FProperties->CopyFrom(*ASource.FProperties);
  FFloatingPosition.CopyFrom(ASource.FFloatingPosition);
  FLeft = ASource.FLeft;
}

// FProperties is given a reference to FOwner, so FOwner has to stay declared before it: it is then
// built first and destroyed last.
TdxRtfTableCellProperties::TdxRtfTableCellProperties(TdxPieceTable* APieceTable)
    : FOwner(APieceTable), FProperties(std::make_unique<TdxTableCellProperties>(APieceTable, FOwner)) {}

// FOwner is left alone: the copy keeps the owner, and with it the piece table, that it was made
// with.
void TdxRtfTableCellProperties::CopyFrom(const TdxRtfTableCellProperties& ASource) {
  FProperties->CopyFrom(*ASource.FProperties);
  FRight = ASource.FRight;
  FHorizontalMerging = ASource.FHorizontalMerging;
}

// ---- intermediate model ----

int32_t RtfSnapToGrid(int32_t AValue) {
  constexpr double Tolerance = 120.0;
  // nearbyint rounds halves to even in the default rounding mode: 1500 is 12.5 steps and gives
  // 1440, while 1620 is 13.5 steps and gives 1680.
  return static_cast<int32_t>(std::nearbyint(AValue / Tolerance)) * 120;
}

TdxRtfTableCell::TdxRtfTableCell(TdxRtfTableRow* ARow, TdxPieceTable* APieceTable, int32_t ARight)
    : FRow(ARow), FRight(ARight), FPieceTable(APieceTable) {}

TdxRtfTableCellProperties& TdxRtfTableCell::Properties() {
  if (!FCellProperties) FCellProperties = std::make_unique<TdxRtfTableCellProperties>(FPieceTable);
  return *FCellProperties;
}

TdxRtfTableRow::TdxRtfTableRow(TdxRtfTable* ATable, TdxPieceTable* APieceTable)
    : FTable(ATable), FRowProperties(APieceTable) {}

TdxRtfTable::TdxRtfTable(TdxPieceTable* APieceTable, TdxRtfTableCell* AParentCell)
    : FParentCell(AParentCell), FTableProperties(APieceTable) {}

// Climbs from parent cell to row to table, so a table inside a cell of a nested table gives 3.
// This relies on the FTable of each row being current, also after a row has moved to another
// table.
int32_t TdxRtfTable::NestingLevel() const {
  int32_t level = 1;
  for (const TdxRtfTableCell* cell = FParentCell; cell; cell = cell->FRow->FTable->FParentCell) ++level;
  return level;
}

// ---- reader ----

TdxRtfTableReader::TdxRtfTableReader(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable)
    : FImporter(AImporter), FPieceTable(APieceTable) {
  // Creates the cell definition list, which other methods dereference without a null test.
  ResetProperties();
}

TdxRtfTableReader::~TdxRtfTableReader() = default;

TdxRtfParagraphFormattingInfo& TdxRtfTableReader::ParagraphInfo() const {
  return FImporter.GetPosition().ParagraphFormattingInfo();
}

// Negative levels become 0 and levels above the maximum become the maximum, which limits how many
// tables ChangeTable can make for one paragraph.
int32_t TdxRtfTableReader::BoundedLevel(int32_t ALevel) { return std::clamp(ALevel, 0, MaxNestingLevel); }

template <class T, class... TArgs>
T* TdxRtfTableReader::Make(TArgs&&... AArgs) {
  // The shared pointer remembers the destructor of T even when it is stored as a pointer to void.
  // The raw pointer returned stays valid as long as the collection holds the object, and
  // InsertTables does not empty that collection.
  auto object = std::make_shared<T>(std::forward<TArgs>(AArgs)...);
  FTableObjectsCollection.push_back(object);
  return object.get();
}

TdxRtfTableCellProperties* TdxRtfTableReader::CreateCellProperties() {
  return Make<TdxRtfTableCellProperties>(GetPieceTable());
}

TdxRtfTableProperties& TdxRtfTableReader::GetTableProperties() {
  if (!FTableProperties) FTableProperties = Make<TdxRtfTableProperties>(GetPieceTable());
  return *FTableProperties;
}

TdxRtfTableRowProperties& TdxRtfTableReader::GetRowProperties() {
  if (!FRowProperties) FRowProperties = Make<TdxRtfTableRowProperties>(GetPieceTable());
  return *FRowProperties;
}

TdxRtfTableCellProperties& TdxRtfTableReader::GetCellProperties() {
  // Null after a "trowd" or a "cellx", so the first cell keyword that follows begins a new
  // definition.
  if (!FCellProperties) FCellProperties = CreateCellProperties();
  return *FCellProperties;
}

// The old objects stay alive: a suspended parent table may still refer to them.
void TdxRtfTableReader::ResetProperties() {
  FTableProperties = nullptr;
  FRowProperties = nullptr;
  // A new list, not a cleared one: a suspended table state may share the old list and needs its
  // definitions when it resumes.
  FCellPropertiesCollection = std::make_shared<TdxRtfTableCellPropertiesCollection>();
  FCellProperties = nullptr;
  FProcessedBorder = nullptr;
}

void TdxRtfTableReader::RestoreProperties(const TdxRtfTableState& AState) {
  FTableProperties = AState.FTableProperties;
  FRowProperties = AState.FRowProperties;
  FCellPropertiesCollection = AState.FCellPropertiesCollection;
  // The last definition becomes current again, so a further keyword changes that cell.
  // OnCellxProperty recognizes it as the last entry and does not add it twice.
  FCellProperties = FCellPropertiesCollection->empty() ? CreateCellProperties() : FCellPropertiesCollection->back();
}

// FTables is kept, so tables already collected are still built by InsertTables.
void TdxRtfTableReader::ResetState() {
  FInTable = false;
  FCurrentTable = nullptr;
  FCurrentRow = nullptr;
  FCurrentCell = nullptr;
}

// The pointer leads into the map: it survives the adding of other cells, but not
// ForgetNestedTables for this cell or the clearing in InsertTables.
std::vector<TdxRtfTable*>* TdxRtfTableReader::NestedTables(TdxRtfTableCell* ACell) {
  const auto found = FParentCellMap.find(ACell);
  return found == FParentCellMap.end() ? nullptr : &found->second;
}

// ---- events ----

void TdxRtfTableReader::EnterTableState() {
  FInTable = true;
  // No table is current at this point, so the new one gets no parent cell and is a top-level
  // table.
  CreateCurrentTable();
}

void TdxRtfTableReader::OnEndParagraph() {
  const TdxRtfParagraphFormattingInfo& info = ParagraphInfo();
  if (!FInTable) {
    if (!info.FInTableParagraph) return;
    EnterTableState();
  }
  // A paragraph not flagged as in a table still belongs to it while a row is open, for instance
  // between a cell end and the row end. The table is left only when the row is complete.
  if (info.FInTableParagraph || info.FNestingLevel > 0 || !IsCurrentTableComplete()) {
    OnEndInTableParagraph(info.FNestingLevel);
    return;
  }
  ValidateCurrentTable();
  ResetState();
}

void TdxRtfTableReader::OnEndCell() {
  if (!FInTable) EnterTableState();
  // This cell end always means level 1, so nested tables still open are left first.
  OnEndCellCore(1);
}

void TdxRtfTableReader::OnEndNestedCell() {
  if (!FInTable) EnterTableState();
  OnEndCellCore(ParagraphInfo().FNestingLevel);
}

void TdxRtfTableReader::OnEndRow() {
  // The row end of a top-level table while a nested one is still current is an error, not a reason
  // to close the nested one.
  if (!FInTable || CurrentNestingLevel() > 1) TdxRtfImporter::ThrowInvalidRtfFile();
  OnEndRowCore();
}

void TdxRtfTableReader::OnEndNestedRow() {
  // Cleared before the check, since the row end also ends the reading of nested properties.
  FIsNestedTablePropertiesReading = false;
  if (!FInTable || CurrentNestingLevel() == 1) TdxRtfImporter::ThrowInvalidRtfFile();
  OnEndRowCore();
}

void TdxRtfTableReader::OnStartNestedTableProperties() {
  FIsNestedTablePropertiesReading = true;
  if (!FInTable) TdxRtfImporter::ThrowInvalidRtfFile();
}

// A "trowd" outside "nesttableprops" returns to the top-level table.
void TdxRtfTableReader::OnTableRowDefaults() {
  if (FInTable && !FIsNestedTablePropertiesReading && CurrentNestingLevel() > 1) ChangeTable(1);
  // Has to follow ChangeTable, which restores the properties of the suspended row; in the other
  // order those would stay in force for the new row.
  ResetProperties();
}

void TdxRtfTableReader::OnCellxProperty(int32_t AValue) {
  TdxRtfTableCellProperties& properties = GetCellProperties();
  properties.FRight = AValue;
  // The test by address keeps a definition restored after a nested table from entering the list a
  // second time; only its right edge changes.
  if (FCellPropertiesCollection->empty() || FCellPropertiesCollection->back() != &properties)
    FCellPropertiesCollection->push_back(&properties);
  // The next cell's are made by its first keyword: after the row's last cell there is none.
  FCellProperties = nullptr;
  FProcessedBorder = nullptr;
}

// ---- the table state ----

void TdxRtfTableReader::OnEndInTableParagraph(int32_t ALevel) {
  const int32_t level = BoundedLevel(ALevel);
  // For level 0 with no suspended table ChangeTable does nothing, so an unflagged paragraph inside
  // an open row stays in the current table.
  if (level != CurrentNestingLevel()) ChangeTable(level);
  const int32_t paragraphIndex = FImporter.GetPosition().ParagraphIndex();
  // The paragraph is counted for the enclosing cells too. If paragraph 7 ends in a nested cell,
  // the cell around it also ends at 7, and starts there if it had no paragraph yet.
  for (TdxRtfTableCell* cell = FCurrentCell; cell; cell = cell->FRow->FTable->FParentCell) {
    if (cell->FStartParagraphIndex < 0) cell->FStartParagraphIndex = paragraphIndex;
    cell->FEndParagraphIndex = paragraphIndex;
  }
}

void TdxRtfTableReader::OnEndCellCore(int32_t ALevel) {
  // The paragraph that carries the cell end must be added to the cell before the cell is recorded
  // and replaced by a new one.
  OnEndInTableParagraph(ALevel);
  FinishCurrentCell();
  StartNewCell();
}

void TdxRtfTableReader::OnEndRowCore() {
  FinishRow();
  StartNewRow();
}

bool TdxRtfTableReader::IsCurrentRowComplete() const {
  // An index is given when a row is recorded. A row not yet recorded counts as complete only while
  // it has no cells and its current cell has no paragraphs, which is the state right after a row
  // end.
  if (FCurrentRow->FIndex >= 0) return true;
  const bool pendingCell = FCurrentCell && !FCurrentCell->IsEmpty() && FCurrentCell->FIndex < 0;
  return FCurrentRow->FCells.empty() && !pendingCell;
}

bool TdxRtfTableReader::IsCurrentTableComplete() const {
  if (!IsCurrentRowComplete()) return false;
  // A row recorded early because it holds a nested table is still open while it has fewer cells
  // than definitions.
  return !(FCurrentRow->FIndex >= 0 && !FCurrentRow->FCells.empty() &&
           FCurrentRow->FCells.size() < FCellPropertiesCollection->size());
}

void TdxRtfTableReader::ValidateCurrentTable() {
  std::vector<TdxRtfTableRow*>& rows = FCurrentTable->FRows;
  while (!rows.empty() && rows.back()->FCells.empty()) rows.pop_back();
  // Rows without cells are dropped from the end, and a table left with none is not handed to the
  // converter.
  if (rows.empty()) std::erase(FTables, FCurrentTable);
}

// ---- the current table, row and cell ----

void TdxRtfTableReader::CreateCurrentTable() {
  // With a table already open, its current cell becomes the parent. Appending to FTables at this
  // moment puts the parent before its nested tables, an order the later steps rely on.
  TdxRtfTableCell* parentCell = FCurrentTable ? FCurrentCell : nullptr;
  FCurrentTable = Make<TdxRtfTable>(GetPieceTable(), parentCell);
  if (parentCell) FParentCellMap[parentCell].push_back(FCurrentTable);
  FTables.push_back(FCurrentTable);
  StartNewRow();
}

void TdxRtfTableReader::StartNewRow() {
  // The row is not in FRows yet; FinishRow or FinishCurrentTable records it, so a row begun after
  // the last row end leaves no trace.
  FCurrentRow = Make<TdxRtfTableRow>(FCurrentTable, GetPieceTable());
  StartNewCell();
}

void TdxRtfTableReader::StartNewCell() { FCurrentCell = Make<TdxRtfTableCell>(FCurrentRow, GetPieceTable(), 0); }

void TdxRtfTableReader::FinishCurrentCell() {
  std::vector<TdxRtfTableCell*>& cells = FCurrentRow->FCells;
  // After the return from a nested table the current cell is already recorded, and its cell end
  // must not add it again.
  if (!cells.empty() && cells.back() == FCurrentCell) return;
  FCurrentCell->FIndex = static_cast<int32_t>(cells.size());
  cells.push_back(FCurrentCell);
}

// Called before a table is suspended: row and cell must be in their lists, because ChangeTable
// finds them again as the last entries. The row's properties follow later, in FinishRow.
void TdxRtfTableReader::FinishCurrentTable() {
  FinishCurrentCell();
  std::vector<TdxRtfTableRow*>& rows = FCurrentTable->FRows;
  if (!rows.empty() && rows.back() == FCurrentRow) return;
  FCurrentRow->FIndex = static_cast<int32_t>(rows.size());
  rows.push_back(FCurrentRow);
}

void TdxRtfTableReader::ChangeTable(int32_t ALevel) {
  int32_t difference = ALevel - CurrentNestingLevel();
  if (difference == 0) {
    FinishCurrentTable();
    CreateCurrentTable();
    return;
  }
  // Going from level 1 to 3 runs twice: level 1 is suspended and level 2 made, then level 2 is
  // suspended and level 3 made.
  for (; difference > 0; --difference) {
    FinishCurrentTable();
    FTableStack.push_back({FCurrentTable, FTableProperties, FRowProperties, FCellPropertiesCollection});
    CreateCurrentTable();
  }
  if (difference == 0 || FTableStack.empty()) return;
  TdxRtfTableState state;
  // Going from level 3 to 1 takes two states off the stack and resumes the last one taken, that of
  // level 1. The tables left behind remain in FTables.
  for (; difference < 0 && !FTableStack.empty(); ++difference) {
    state = FTableStack.back();
    FTableStack.pop_back();
  }
  FCurrentTable = state.FTable;
  RestoreProperties(state);
  // A suspended table always has the row and cell that hold the nested one.
  FCurrentRow = FCurrentTable->FRows.back();
  FCurrentCell = FCurrentRow->FCells.back();
}

// RTF has no mark between two tables that follow each other without a paragraph between
// them, as floating tables do: a row placed elsewhere than the row before it, one of them
// floating, begins another table.
bool TdxRtfTableReader::RowBeginsAnotherFloatingTable() {
  const std::vector<TdxRtfTableRow*>& rows = FCurrentTable->FRows;
  // False for a table's first row and for a row already recorded because of a nested table.
  if (rows.empty() || rows.back() == FCurrentRow) return false;
  const TdxTableFloatingPositionInfo& previous = rows.back()->Properties().FFloatingPosition;
  // Taken from the properties just read, since FinishRow has not yet copied them into the current
  // row.
  const TdxTableFloatingPositionInfo& current = GetRowProperties().FFloatingPosition;
  return !previous.Equals(current) && (previous.GetTextWrapping() == TdxTextWrapping::Around ||
                                       current.GetTextWrapping() == TdxTextWrapping::Around);
}

// The new table comes before the tables nested in the row, as a table made when its first
// row began would: parents come first.
void TdxRtfTableReader::MoveCurrentRowToANewTable() {
  // The new table gets the same parent cell, so it stands beside the old one at the same nesting
  // level.
  TdxRtfTableCell* parentCell = FCurrentTable->FParentCell;
  FCurrentTable = Make<TdxRtfTable>(GetPieceTable(), parentCell);
  if (parentCell) FParentCellMap[parentCell].push_back(FCurrentTable);
  const auto nested = std::find_if(FTables.begin(), FTables.end(), [this](const TdxRtfTable* ATable) {
    return ATable->FParentCell && ATable->FParentCell->FRow == FCurrentRow;
  });
  // When no table is nested in the row the search gives the end of the list, and the table is
  // appended.
  FTables.insert(nested, FCurrentTable);
  // Nesting levels and paragraph ends are found by climbing through this pointer.
  FCurrentRow->FTable = FCurrentTable;
}

void TdxRtfTableReader::FinishRow() {
  // Must come before the references below are taken, as it can replace the current table.
  if (RowBeginsAnotherFloatingTable()) MoveCurrentRowToANewTable();
  TdxRtfTable& table = *FCurrentTable;
  TdxRtfTableRow& row = *FCurrentRow;
  if (table.FRows.empty() || table.FRows.back() != &row) {
    row.FIndex = static_cast<int32_t>(table.FRows.size());
    table.FRows.push_back(&row);
  }
  // The first row that carries real table properties fixes them for the table.
  if (table.Properties().IsUnchanged()) table.Properties().CopyFrom(GetTableProperties());
  // Taken from each row in turn, so the last row read decides the style, unlike the other table
  // properties.
  table.Properties().FTableStyleIndex = GetTableProperties().FTableStyleIndex;
  row.Properties().CopyFrom(GetRowProperties());
  row.FLeft = row.Properties().FLeft;

  const TdxRtfTableCellPropertiesCollection& definitions = *FCellPropertiesCollection;
  if (definitions.empty()) TdxRtfImporter::ThrowInvalidRtfFile();
  // Surplus leading cells join the next cell.
  std::vector<TdxRtfTableCell*>& cells = row.FCells;
  // With four cells and two definitions the first cell is merged into its successor twice, leaving
  // two cells, the first of which starts where the original first one did.
  while (cells.size() > definitions.size() && cells.size() > 1) {
    cells[1]->FStartParagraphIndex = cells[0]->FStartParagraphIndex;
    cells.erase(cells.begin());
  }
  // There are now no more cells than definitions; definitions without a cell are ignored. The
  // indexes are given anew because removing leading cells moved the others.
  for (size_t i = 0; i < cells.size(); ++i) {
    TdxRtfTableCell& cell = *cells[i];
    cell.FIndex = static_cast<int32_t>(i);
    cell.Properties().CopyFrom(*definitions[i]);
    cell.FRight = definitions[i]->FRight;
  }
}

void TdxRtfTableReader::InsertTables() {
  if (!FTables.empty() && FImporter.GetDocumentModel()->GetDocumentCapabilities()->TablesAllowed()) {
    // Before the conversion, since the converter works from the paragraph ranges that this
    // corrects.
    CloseCellsEndingInNestedTables();
    TdxRtfTableConverter(*this).ConvertTables(FTables, FImporter.GetOptions().CopySingleCellAsText());
  }
  // Cleared even when tables are not allowed, so the paragraphs then remain as plain text.
  FTables.clear();
  FTableStack.clear();
  FParentCellMap.clear();
  ResetState();
}

// ---- cells left without their end ----

// A cell whose last paragraph lies in a table nested in it (its level left without a cell
// end of its own) is closed by an empty paragraph after that table, as every writer closes
// such a cell: the document reads as its saved copies do. Tables come parent first, so
// going backwards closes a nested cell before the cell around it.
void TdxRtfTableReader::CloseCellsEndingInNestedTables() {
  for (auto table = FTables.rbegin(); table != FTables.rend(); ++table)
    for (TdxRtfTableRow* row : (*table)->FRows)
      for (TdxRtfTableCell* cell : row->FCells) {
        const int32_t nestedEnd = NestedTablesEnd(cell);
        // Without nested tables the end is -1, which is below the end of any cell that has
        // paragraphs, so such cells are skipped.
        if (cell->IsEmpty() || nestedEnd < cell->FEndParagraphIndex) continue;
        InsertParagraphAfter(nestedEnd);
        // Set by hand because the shift moves only indexes greater than nestedEnd. If an inner and
        // an outer cell both end at 6 with a table that ends there, the inner one gets paragraph
        // 7; the outer one then finds 7 as its nested end and gets 8.
        cell->FEndParagraphIndex = nestedEnd + 1;
      }
}

// The last paragraph of the tables nested in ACell; -1 without any.
int32_t TdxRtfTableReader::NestedTablesEnd(TdxRtfTableCell* ACell) {
  // Only the directly nested tables are looked at: their cells already include the paragraphs of
  // deeper tables.
  int32_t end = -1;
  if (const std::vector<TdxRtfTable*>* nested = NestedTables(ACell))
    for (const TdxRtfTable* table : *nested)
      for (const TdxRtfTableRow* row : table->FRows)
        for (const TdxRtfTableCell* cell : row->FCells) end = std::max(end, cell->FEndParagraphIndex);
  return end;
}

// An empty paragraph after paragraph AIndex; what the reader has recorded behind it moves with it.
void TdxRtfTableReader::InsertParagraphAfter(int32_t AIndex) {
  // Inserting at the end position of the paragraph leaves its text before the new mark, so the
  // added paragraph is empty.
  const int32_t mark = FPieceTable->Paragraphs()->GetItemBase(AIndex)->GetEndLogPosition();
  FPieceTable->InsertParagraph(mark);
  const auto shift = [AIndex](int32_t& AParagraphIndex) {
    // After an insertion behind paragraph 6, index 6 stays and 7 becomes 8.
    if (AParagraphIndex > AIndex) ++AParagraphIndex;
  };
  for (TdxRtfTable* table : FTables)
    for (TdxRtfTableRow* row : table->FRows)
      for (TdxRtfTableCell* cell : row->FCells) {
        shift(cell->FStartParagraphIndex);
        shift(cell->FEndParagraphIndex);
      }
  std::map<int32_t, int32_t>& styles = FImporter.GetPosition().ParagraphTableStyles();
  // Map keys cannot be changed in place, so the map is rebuilt. The shift keeps different indexes
  // different, so no entry is lost.
  std::map<int32_t, int32_t> shifted;
  for (const auto& [index, style] : styles) {
    int32_t moved = index;
    shift(moved);
    shifted.emplace(moved, style);
  }
  styles = std::move(shifted);
  const auto shiftRange = [mark](TdxImportBookmarkInfoCore& ARange) {
    // These are text positions, not paragraph indexes, and start and end are tested separately:
    // with the mark at 40, a range from 30 to 50 becomes 30 to 51, while an end at 40 stays.
    if (ARange.Start() > mark) ARange.SetStart(ARange.Start() + 1);
    if (ARange.End() > mark) ARange.SetEnd(ARange.End() + 1);
  };
  TdxImportPieceTableInfoBase& info = FImporter.GetPieceTableInfo();
  for (auto& [name, bookmark] : info.Bookmarks()) shiftRange(*bookmark);
  for (auto& [name, permission] : info.RangePermissions()) shiftRange(*permission);
}
