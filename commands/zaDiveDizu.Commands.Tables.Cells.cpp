/*
 * Implements the commands that merge, split, border and align the selected cells of a table, and
 * registers a set of them with the inner control. The border and alignment commands share one
 * path: CollectCells walks the selected rows from the top, flags which edges of the selection each
 * cell lies on and hands it to CollectCell, after which ModifyCells changes what was gathered.
 * Overrides decide what is gathered: border toggles collect border objects, including those of
 * neighbouring cells, while alignment commands collect cells plus the text range of each. The same
 * collection also runs while the UI state is updated, to work out the checked mark, so the
 * gathered lists are rebuilt on each pass and hold nothing lasting.
 */
#include "commands/zaDiveDizu.Commands.Tables.Cells.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>
#include <array>

namespace {

using TFlags = TdxSelectedTableCellPositionInfo;
using TSide = TdxCellBorderSide;

TdxSelection& SelectionOf(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetDocumentModel()->GetSelection(); }

// Yields null when the selection has no table structure or one of another type, so callers test
// the result. The shared pointer keeps the collection alive while the caller changes the document.
std::shared_ptr<TdxSelectedCellsCollection> SelectedCellsPtr(const TdxSelection& ASelection) {
  return std::dynamic_pointer_cast<TdxSelectedCellsCollection>(ASelection.TableSelectionStructure());
}

// Null when there is no table structure or it has no selected cell; callers treat both as having
// no table to work on.
TdxTable* FirstSelectedTable(const TdxSelection& ASelection) {
  const auto& structure = ASelection.TableSelectionStructure();
  TdxTableCell* cell = structure ? structure->GetFirstSelectedCell() : nullptr;
  return cell ? cell->GetTable() : nullptr;
}

// The numeric value of a side is its bit index. The same number indexes ModelSides, so masks and
// model borders stay in step.
TdxCellBorderSides Sides(std::initializer_list<TSide> ASides) {
  TdxCellBorderSides result;
  for (TSide side : ASides) result.set(static_cast<size_t>(side));
  return result;
}

const TdxCellBorderSides AllSides = Sides({TSide::Top, TSide::Bottom, TSide::Left, TSide::Right});

// The sides whose edge flag is set (AOnEdge) or clear.
TdxCellBorderSides SidesByFlags(const TFlags& AFlags, bool AOnEdge) {
  // In a 3 x 3 rectangle the top left cell has Top and Left set: AOnEdge true yields Top and Left,
  // false yields Bottom and Right. The centre cell has no flag set, so false yields all four
  // sides.
  TdxCellBorderSides result;
  // The flag indices are used directly as bit numbers, so Top to Right must be numbered here as
  // they are in TdxCellBorderSide.
  for (int32_t side = TFlags::Top; side <= TFlags::Right; ++side)
    result.set(static_cast<size_t>(side), AFlags.GetItem(side) == AOnEdge);
  return result;
}

// Indexed by the value of TdxCellBorderSide, so the order top, bottom, left, right must not
// change. Loops below also cast the index back to a side.
constexpr std::array<TdxTableBorderSide, 4> ModelSides{TdxTableBorderSide::Top, TdxTableBorderSide::Bottom,
                                                       TdxTableBorderSide::Left, TdxTableBorderSide::Right};

// Gives the border held in the cell's own properties, for changing. What the cell actually shows
// is read through TdxTableCellActualBorders instead.
TdxBorderBase& CellBorder(TdxTableCell& ACell, TSide ASide) {
  return ACell.Properties().Borders().Border(ModelSides[static_cast<size_t>(ASide)]);
}

// Callers rely on the order from top to bottom: the first cell is taken as the top of a vertical
// merge, and the row of the last one as its lowest row.
TdxTableCellList VerticalSpanCells(TdxTableCell& ACell) {
  return TdxTableCellVerticalBorderCalculator::GetVerticalSpanCells(ACell, ACell.GetStartColumnIndexConsiderRowGrid(),
                                                                    false);
}

// The check for the first cell keeps the index from becoming -1; null means there is no cell on
// the left.
TdxTableCell* CellBefore(const TdxTableCell& ACell) {
  return ACell.GetIsFirstCellInRow() ? nullptr : ACell.Row()->Cells().GetItem(ACell.GetIndexInRow() - 1);
}

// Every border of one line: style, then width, then colour.
void SetBorderValue(TdxBorderBase& ABorder, const TdxBorderInfo& AValue) {
  ABorder.BeginUpdate();
  // Closes the update on every way out, also when a setter throws, so that BeginUpdate is never
  // left unpaired.
  TdxFinally endUpdate([&] { ABorder.EndUpdate(); });
  ABorder.SetStyle(AValue.GetStyle());
  ABorder.SetWidth(AValue.GetWidth());
  ABorder.SetColor(AValue.GetColor());
}

// The cells of ARow over the grid columns of AInterval, without those reaching past
// either end.
TdxTableCellList CollectNeighbourRowCells(const TdxTableRow& ARow, const TdxSelectedCellsIntervalInRow& AInterval) {
  // Columns are compared on the grid and not by cell index, because rows of one table can hold
  // different numbers of cells and start at different grid columns.
  const int32_t startColumn = AInterval.GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid();
  const int32_t endColumn = AInterval.GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid();
  TdxTableCellList result;
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    const int32_t start = cell->GetStartColumnIndexConsiderRowGrid();
    // Keeps each cell that overlaps the interval at all; the two steps below then drop those that
    // stick out. For an interval over columns 2 to 4 and neighbours over 0-2, 3-4 and 5-6, this
    // keeps the first two, and the first is then dropped because it starts before column 2.
    if (start <= endColumn && cell->GetEndColumnIndexConsiderRowGrid(start) >= startColumn) result.push_back(cell);
  }
  // Cells of a row don't overlap, so at most one can stick out at each end and checking the last
  // and first is enough. A single cell wider than the interval on both sides is removed here,
  // which is why the next step tests for empty again.
  if (!result.empty() && result.back()->GetEndColumnIndexConsiderRowGrid() > endColumn) result.pop_back();
  if (!result.empty() && result.front()->GetStartColumnIndexConsiderRowGrid() < startColumn)
    result.erase(result.begin());
  return result;
}

}  // namespace

// ---- merge ----

void TdxMergeTableElementCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  AState->SetChecked(false);
  UpdateUIStateEnabled(AState);
}

// Merging needs a rectangle of at least two cells in one table. The normalized length is the
// number of cells less one, so one cell in one row gives 0 and a row count of 1, which disables
// the command, while one cell in each of two rows is enough.
void TdxMergeTableElementCommandBase::UpdateUIStateEnabled(IdxCommandUIState* AState) {
  const TdxSelection& selection = SelectionOf(*this);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(selection);
  const bool enabled = selection.IsWholeSelectionInOneTable() && cells && cells->IsSquare() &&
                       (cells->GetFirst()->GetNormalizedLength() > 0 || cells->GetRowsCount() > 1) &&
                       selection.IsValidSelectedCells();
  AState->SetEnabled(enabled);
  // Comes after SetEnabled, so that code reading the state later, such as the menu variant, sees
  // the result with restrictions applied.
  ApplyTableCommandRestrictions(*this, AState, enabled);
}

// Remembers the top left cell before merging, since that is the cell PerformChangeSelection
// selects afterwards. It is reset first, so an empty selection can't leave a cell from an earlier
// run behind.
void TdxMergeTableElementCommandBase::PerformModifyModel() {
  FMergedCell = nullptr;
  const std::shared_ptr<TdxSelectedCellsCollection> cells = SelectedCellsPtr(SelectionOf(*this));
  if (!cells || !cells->GetIsNotEmpty()) return;
  FMergedCell = cells->GetNormalizedFirst()->GetNormalizedStartCell();
  GetActivePieceTable()->MergeCells(*cells);
}

// Relies on PerformModifyModel having run before it. Without a merged cell it only clears the
// selection in the table, and it reports true in both cases.
bool TdxMergeTableElementCommandBase::PerformChangeSelection() {
  TdxSelection& selection = SelectionOf(*this);
  InUpdate(*GetDocumentModel(), [&] {
    if (!FMergedCell) {
      selection.ClearSelectionInTable();
      // Leaves only the lambda; the method still goes on to return true.
      return;
    }
    TdxSelectTableCellCommand command(DiveDizuControl());
    command.SetCell(FMergedCell);
    command.ChangeSelection(selection);
  });
  return true;
}

TzaDiveDizuCommandId TdxMergeTableElementMenuCommand::Id() { return TzaDiveDizuCommandId::MergeTableElement; }
TdxString TdxMergeTableElementMenuCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandMergeTableCellsMenuCaption);
}
TdxString TdxMergeTableElementMenuCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandMergeTableCellsDescription);
}

void TdxMergeTableElementMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxMergeTableElementCommandBase::UpdateUIStateCore(AState);
  // The menu entry is hidden rather than greyed out when merging isn't possible. This must follow
  // the base call, which sets the enabled state and makes the entry visible.
  AState->SetVisible(AState->GetEnabled());
}

TzaDiveDizuCommandId TdxMergeTableCellsCommand::Id() { return TzaDiveDizuCommandId::MergeTableCells; }

// ---- split ----

TdxString TdxSplitTableCellsCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertTableCellsMenuCaption); }
TdxString TdxSplitTableCellsCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertTableCellsDescription); }

// The row and column counts travel in the state's value. A state of another type carries none, so
// nothing is executed; otherwise they are stored before the base call, because PerformModifyModel
// reads them from the field.
void TdxSplitTableCellsCommand::ForceExecute(IdxCommandUIState* AState) {
  const auto* state = dynamic_cast<const TCommandUIState*>(AState);
  if (!state) return;
  FCellsParameters = state->GetValue();
  TdxTableSelectionCommandBase::ForceExecute(AState);
}

void TdxSplitTableCellsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxSelection& selection = SelectionOf(*this);
  AState->SetVisible(true);
  AState->SetChecked(false);
  // Unlike merging, splitting needs neither a rectangle nor a second cell.
  const bool enabled = selection.IsWholeSelectionInOneTable() && selection.IsValidSelectedCells();
  AState->SetEnabled(enabled);
  ApplyTableCommandRestrictions(*this, AState, enabled);
}

// Bottom row first and last cell first, so that the cells still to split stay where they were.
void TdxSplitTableCellsCommand::SplitHorizontally(const TdxSelectedCellsCollection& ACells, TdxTableCell& AStartCell) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxInnerControlDocumentServerOwner server(*GetInnerControl());
  const int32_t columns = FCellsParameters.ColumnsCount();
  if (columns <= 1) return;
  // After a merge only the start cell is left to split, so the selected intervals are not walked.
  if (FCellsParameters.MergeCellsBeforeSplit()) {
    pieceTable.SplitTableCellsHorizontally(AStartCell, columns, server, GetForceVisible());
    return;
  }
  const std::vector<const TdxSelectedCellsIntervalInRow*> intervals = IntervalsFromTop(ACells);
  for (auto interval = intervals.rbegin(); interval != intervals.rend(); ++interval) {
    TdxTableRow& row = *(*interval)->Row();
    for (int32_t i = (*interval)->GetNormalizedEndCellIndex(); i >= (*interval)->GetNormalizedStartCellIndex(); --i) {
      TdxTableCell& cell = *row.Cells().GetItem(i);
      // Cells that continue a vertical merge are skipped; only cells that start one, or belong to
      // none, are split.
      if (cell.GetVerticalMerging() != TdxMergingState::Continue)
        pieceTable.SplitTableCellsHorizontally(cell, columns, server, GetForceVisible());
    }
  }
}

// Runs in a fixed order: optional merge, split into columns, split into rows, then the new
// position. Each step works on the result of the one before.
void TdxSplitTableCellsCommand::PerformModifyModel() {
  const TdxSelection& selection = SelectionOf(*this);
  const std::shared_ptr<TdxSelectedCellsCollection> cells = SelectedCellsPtr(selection);
  if (!selection.IsWholeSelectionInOneTable() || !cells || !cells->GetIsNotEmpty()) return;
  const TdxSelectedCellsIntervalInRow& first = *cells->GetNormalizedFirst();
  // Taken before the model changes and used until the end, so the merge and both splits must keep
  // this cell object alive.
  TdxTableCell& startCell = *first.GetNormalizedStartCell();
  // The length is the distance between the first and last index, hence the + 1. It is read before
  // the merge, while the interval still describes the selected cells.
  const int32_t firstRowCellCount = first.GetNormalizedLength() + 1;
  const bool merge = FCellsParameters.MergeCellsBeforeSplit();
  if (merge) GetActivePieceTable()->MergeCells(*cells);
  SplitHorizontally(*cells, startCell);
  const int32_t rows = FCellsParameters.RowsCount();
  if (rows != 1) {
    // The horizontal split has already multiplied the columns: 3 selected cells split into 2
    // columns give 3 * 2 = 6 cells to split vertically. After a merge there was only one cell, so
    // the count is just the 2 columns.
    const int32_t columns = merge ? FCellsParameters.ColumnsCount() : firstRowCellCount * FCellsParameters.ColumnsCount();
    GetActivePieceTable()->SplitTableCellsVertically(startCell, rows, columns, GetForceVisible());
  }
  // Looked up after the splits, because they can change the cell's paragraph indices. The result
  // is the last position inside the cell's last paragraph: a start of 20 and a length of 5 give
  // 24.
  const TdxParagraphBase& last = *GetActivePieceTable()->GetParagraphs()->GetItem(startCell.EndParagraphIndex());
  FNewPosition = last.GetLogPosition() + last.Length() - 1;
}

// ---- cell collection ----

void TdxChangeTableCellsCommandBase::ForceExecute(IdxCommandUIState* AState) {
  FExecuteState = TdxCommandUIStateReference(AState);
  TdxFinally forget([&] { FExecuteState = {}; });
  TdxTableSelectionCommandBase::ForceExecute(AState);
}

// Handles the cases in which nothing suitable is selected, then passes a collection known to exist
// to the overload with two parameters. Derived commands extend that overload and need no null
// check of their own.
void TdxChangeTableCellsCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  AState->SetChecked(false);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(SelectionOf(*this));
  if (!IsWholeSelectionInOneTable(*this) || !cells) {
    AState->SetEnabled(false);
    return;
  }
  UpdateUIStateCore(AState, *cells);
}

void TdxChangeTableCellsCommandBase::UpdateUIStateCore(IdxCommandUIState* AState, const TdxSelectedCellsCollection&) {
  AState->SetEnabled(true);
  ApplyTableCommandRestrictions(*this, AState, IsWholeSelectionInOneTable(*this));
}

void TdxChangeTableCellsCommandBase::PerformModifyModel() { PerformModifyModelCore(FExecuteState.Get()); }

// Collects, then modifies, then brings the table's inside borders in line. The last step has to
// come after the change because it reads the borders of the cells. FCells is a member, so it is
// emptied first to drop the cells of an earlier run.
void TdxChangeTableCellsCommandBase::PerformModifyModelCore(IdxCommandUIState* AState) {
  FCells.clear();
  CollectCells(FCells);
  ModifyCells(FCells, AState);
  if (TdxTable* table = FirstSelectedTable(SelectionOf(*this))) CheckInsideTableBorders(*table);
}

void TdxChangeTableCellsCommandBase::ModifyCells(const TdxTableCellList& ACells, IdxCommandUIState*) {
  for (TdxTableCell* cell : ACells) ModifyCell(*cell);
}

// Leaves the list as it was when the selection is not within one table or is empty.
void TdxChangeTableCellsCommandBase::CollectCells(TdxTableCellList& ACells) {
  if (!IsWholeSelectionInOneTable(*this)) return;
  const std::unique_ptr<TdxSelectedCellsCollection> cells = GetSelectedCellsCollection();
  if (!cells || !cells->GetIsNotEmpty()) return;
  // Must be set before CollectCellsCore, since edge flags, vertical merges and the lookup of
  // neighbours all depend on it. A single cell counts as a rectangle.
  FIsSelectedCellsSquare = cells->GetSelectedOnlyOneCell() || cells->IsSquare();
  CollectCellsCore(*cells, ACells);
}

// Top row to bottom row, also for a selection made upwards.
void TdxChangeTableCellsCommandBase::CollectCellsCore(const TdxSelectedCellsCollection& ASelectedCells,
                                                      TdxTableCellList& ACells) {
  const std::vector<const TdxSelectedCellsIntervalInRow*> intervals = IntervalsFromTop(ASelectedCells);
  for (size_t i = 0; i < intervals.size(); ++i) {
    TFlags flags;
    // In a rectangle of three rows only the first gets Top and only the last gets Bottom. In any
    // other shape each row is treated as having both edges, because the row above or below need
    // not cover the same columns.
    flags.SetItem(TFlags::Top, !FIsSelectedCellsSquare || i == 0);
    flags.SetItem(TFlags::Bottom, !FIsSelectedCellsSquare || i + 1 == intervals.size());
    CollectCells(*intervals[i], flags, ACells);
  }
}

// Adds the left and right flags to the row's top and bottom ones. An interval of one cell gets
// both Left and Right, since it is the start and the end at once.
void TdxChangeTableCellsCommandBase::CollectCells(const TdxSelectedCellsIntervalInRow& AInterval,
                                                  const TFlags& APositionInfo, TdxTableCellList& ACells) {
  const int32_t start = AInterval.GetNormalizedStartCellIndex();
  const int32_t end = AInterval.GetNormalizedEndCellIndex();
  for (int32_t i = start; i <= end; ++i) {
    TdxTableCell& cell = *AInterval.Row()->Cells().GetItem(i);
    TFlags flags;
    flags.CopyFrom(APositionInfo);
    flags.SetItem(TFlags::Left, i == start);
    flags.SetItem(TFlags::Right, i == end);
    // Without a rectangle the cell is taken alone, with the row's flags, and a vertical merge is
    // not followed.
    if (!FIsSelectedCellsSquare) {
      CollectCell(cell, flags, ACells);
      continue;
    }
    // A rectangle takes a vertical merge whole, each of its cells at its own edges.
    const TdxTableCellList group = VerticalSpanCells(cell);
    for (size_t j = 0; j < group.size(); ++j) {
      TFlags own;
      own.CopyFrom(flags);
      // Only the first cell of a merge can lie on the top edge, and only when its row does. In a
      // merge of three cells starting in the top row, the flag is true for the first and false for
      // the other two.
      own.SetItem(TFlags::Top, j == 0 && APositionInfo.GetItem(TFlags::Top));
      own.SetItem(TFlags::Bottom,
                  APositionInfo.GetItem(TFlags::Bottom) || (j + 1 == group.size() && group.size() > 1));
      CollectCell(*group[j], own, ACells);
    }
  }
}

// A cell can be reached more than once, as the walk over a vertical merge may return to it from
// several rows. Comparing pointers keeps one entry and preserves the order in which cells were
// found.
void TdxChangeTableCellsCommandBase::CollectCell(TdxTableCell& ACell, const TFlags&, TdxTableCellList& ACells) {
  if (std::ranges::find(ACells, &ACell) == ACells.end()) ACells.push_back(&ACell);
}

// Sets the table's inside borders from what its cells now have. One cell below the first row with
// a visible top border is enough for the horizontal one, and one cell after the first in its row
// with a visible left border for the vertical one.
void TdxChangeTableCellsCommandBase::CheckInsideTableBorders(TdxTable& ATable) {
  const TdxTableStyle* style = ATable.GetTableStyle();
  // Stays null for a table without a style; the lambda below tests for that before reading from
  // it.
  const std::unique_ptr<TdxMergedTableProperties> merged = style ? style->GetMergedTableProperties() : nullptr;
  bool horizontal = false, vertical = false;
  ATable.ForEachCell([&](TdxTableCell& ACell) {
    const TdxTableCellBorders& borders = ACell.Properties().Borders();
    horizontal = horizontal || (!ACell.GetIsFirstRow() && borders.GetTopBorder().GetStyle() != TdxBorderLineStyle::None);
    vertical = vertical ||
               (!ACell.GetIsFirstCellInRow() && borders.GetLeftBorder().GetStyle() != TdxBorderLineStyle::None);
  });
  auto styleBorder = [&](bool AVisible, TdxTableBorderSide ASide) {
    // The value comes from the table style, not from the cell that was found. With no visible cell
    // border or no style, a default border is used.
    return AVisible && merged ? merged->Info().Borders().Border(ASide) : TdxBorderInfo{};
  };
  TdxTableBorders& borders = ATable.Properties().Borders();
  // Both borders are written on each run, so an earlier value doesn't remain once the cells no
  // longer have such a border.
  SetBorderValue(borders.GetInsideHorizontalBorder(), styleBorder(horizontal, TdxTableBorderSide::InsideHorizontal));
  SetBorderValue(borders.GetInsideVerticalBorder(), styleBorder(vertical, TdxTableBorderSide::InsideVertical));
}

// ---- borders ----

const TdxBorderInfo& TdxTableCellActualBorders::TopBorder() const { return FCell->GetActualTopCellBorder(); }
const TdxBorderInfo& TdxTableCellActualBorders::BottomBorder() const { return FCell->GetActualBottomCellBorder(); }
const TdxBorderInfo& TdxTableCellActualBorders::LeftBorder() const { return FCell->GetActualLeftCellBorder(); }
const TdxBorderInfo& TdxTableCellActualBorders::RightBorder() const { return FCell->GetActualRightCellBorder(); }

const TdxBorderInfo& TdxTableCellActualBorders::Border(TdxCellBorderSide ASide) const {
  switch (ASide) {
    case TSide::Top: return TopBorder();
    case TSide::Bottom: return BottomBorder();
    case TSide::Left: return LeftBorder();
    case TSide::Right: break;
  }
  // Right leaves the switch and is returned here, so that every path returns a border.
  return RightBorder();
}

// Collects the borders as execution would, but uses only FActualBorders for the checked mark. A
// disabled command skips the walk and stays unchecked.
void TdxToggleTableCellsBordersCommandBase::UpdateUIStateCore(IdxCommandUIState* AState,
                                                             const TdxSelectedCellsCollection& ATableStructure) {
  TdxChangeTableCellsCommandBase::UpdateUIStateCore(AState, ATableStructure);
  if (!AState->GetEnabled()) return;
  TdxTableCellList scratch;
  CollectCells(scratch);
  AState->SetChecked(CalculateIsChecked(FActualBorders));
}

// With a cell spacing below 1 adjoining cells have a common edge, so the facing border of the
// neighbour has to change too. FTable must be set first; without a table the answer is false.
bool TdxToggleTableCellsBordersCommandBase::CellsShareEdges() const {
  return FTable && FTable->GetCellSpacing().GetValue() < 1;
}

// A border can be reached both as a cell's own and as a neighbour's, or from several rows of a
// merge. One entry each means it is modified or reset once.
void TdxToggleTableCellsBordersCommandBase::AddBorder(TdxBorderBase& ABorder) {
  if (std::ranges::find(FBorders, &ABorder) == FBorders.end()) FBorders.push_back(&ABorder);
}

// Clears both lists and finds the table before the base walk starts, because the neighbour steps
// within that walk read FTable. When the entire table is selected, the table's own borders are
// collected as well as those of its cells.
void TdxToggleTableCellsBordersCommandBase::CollectCells(TdxTableCellList& ACells) {
  FBorders.clear();
  FActualBorders.clear();
  const TdxSelection& selection = SelectionOf(*this);
  FTable = FirstSelectedTable(selection);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(selection);
  if (FTable && cells && selection.IsWholeSelectionInOneTable() && cells->IsSelectedEntireTable())
    CollectTableBorders(FTable->Properties().Borders());
  TdxChangeTableCellsCommandBase::CollectCells(ACells);
}

void TdxToggleTableCellsBordersCommandBase::CollectTableBorders(TdxTableBorders& ABorders) {
  const TdxCellBorderSides sides = GetTableSides();
  for (size_t side = 0; side < ModelSides.size(); ++side)
    if (sides.test(side)) AddBorder(ABorders.Border(ModelSides[side]));
}

// Separate rectangles (items of different generations) each touch their own neighbours.
void TdxToggleTableCellsBordersCommandBase::CollectCellsCore(const TdxSelectedCellsCollection& ASelectedCells,
                                                            TdxTableCellList& ACells) {
  if (!ASelectedCells.GetIsNotEmpty()) return;
  const auto& items = SelectionOf(*this).GetItems();
  // The last condition matters because item indices are used below as row indices of the
  // collection; it requires one item for each selected row.
  const bool separate = items.size() > 1 && items.front()->Generation() != items.back()->Generation() &&
                        static_cast<int32_t>(items.size()) == ASelectedCells.GetRowsCount();
  if (separate) {
    size_t runStart = 0;
    // The loop goes one step past the end so that the last run is closed as well. Generations 1,
    // 1, 2 give the runs 0-1 and 2-2: the first closes at i = 2, the second at i = 3.
    for (size_t i = 1; i <= items.size(); ++i) {
      if (i < items.size() && items[i]->Generation() == items[runStart]->Generation()) continue;
      CollectRunNeighbours(*ASelectedCells.GetItem(static_cast<int32_t>(runStart)),
                           *ASelectedCells.GetItem(static_cast<int32_t>(i - 1)));
      runStart = i;
    }
  } else {
    CollectRunNeighbours(*ASelectedCells.GetNormalizedFirst(), *ASelectedCells.GetNormalizedLast());
  }
  TdxChangeTableCellsCommandBase::CollectCellsCore(ASelectedCells, ACells);
}

// Only the neighbours above the first row and below the last row of a run are looked up here;
// those at the sides are found row by row in CollectCells.
void TdxToggleTableCellsBordersCommandBase::CollectRunNeighbours(const TdxSelectedCellsIntervalInRow& AFirst,
                                                                const TdxSelectedCellsIntervalInRow& ALast) {
  if (!CellsShareEdges()) return;
  const TdxCellBorderSides sides = GetNeighbourSides();
  if (sides.test(static_cast<size_t>(TSide::Top))) CollectTopNeighbourBorders(AFirst);
  if (sides.test(static_cast<size_t>(TSide::Bottom))) CollectBottomNeighbourBorders(ALast);
}

// Left and right neighbours are collected for each interval, since every selected row has its own
// cells beside it.
void TdxToggleTableCellsBordersCommandBase::CollectCells(const TdxSelectedCellsIntervalInRow& AInterval,
                                                        const TFlags& APositionInfo, TdxTableCellList& ACells) {
  const bool neighbours = CellsShareEdges();
  const TdxCellBorderSides sides = GetNeighbourSides();
  if (neighbours && sides.test(static_cast<size_t>(TSide::Left))) CollectLeftNeighbourBorders(AInterval);
  TdxChangeTableCellsCommandBase::CollectCells(AInterval, APositionInfo, ACells);
  if (neighbours && sides.test(static_cast<size_t>(TSide::Right))) CollectRightNeighbourBorders(AInterval);
}

// The cell's own borders change; its actual ones decide whether the command shows checked.
void TdxToggleTableCellsBordersCommandBase::CollectCell(TdxTableCell& ACell, const TFlags& APositionInfo,
                                                       TdxTableCellList&) {
  // The cell list is left untouched, so it stays empty for the border toggles; ModifyCells works
  // on FBorders instead.
  const TdxCellBorderSides sides = CollectBorders(APositionInfo);
  const TdxTableCellActualBorders actual(ACell);
  for (size_t side = 0; side < ModelSides.size(); ++side) {
    if (!sides.test(side)) continue;
    AddBorder(CellBorder(ACell, static_cast<TSide>(side)));
    FActualBorders.push_back(actual.Border(static_cast<TSide>(side)));
  }
}

// The line above the selection is also the bottom border of the cells over it. Cells reaching
// beyond the interval are left out, since a change would show outside the selected columns.
void TdxToggleTableCellsBordersCommandBase::CollectTopNeighbourBorders(const TdxSelectedCellsIntervalInRow& AInterval) {
  const TdxTableRow& row = *AInterval.Row();
  if (row.GetIsFirstRowInTable()) return;
  for (TdxTableCell* cell : CollectNeighbourRowCells(*row.GetPrevious(), AInterval))
    AddBorder(CellBorder(*cell, TSide::Bottom));
}

void TdxToggleTableCellsBordersCommandBase::CollectBottomNeighbourBorders(
    const TdxSelectedCellsIntervalInRow& AInterval) {
  const TdxTableRow* row = AInterval.Row();
  // In a rectangle the start cell may be merged downwards, so the row below is counted from the
  // last cell of that merge. If the cell spans rows 2 to 4, the neighbours are taken from row 5.
  if (IsSelectedCellsSquare()) row = VerticalSpanCells(*AInterval.GetNormalizedStartCell()).back()->Row();
  if (row->GetIsLastRowInTable()) return;
  for (TdxTableCell* cell : CollectNeighbourRowCells(*row->GetNext(), AInterval))
    AddBorder(CellBorder(*cell, TSide::Top));
}

void TdxToggleTableCellsBordersCommandBase::CollectLeftNeighbourBorders(const TdxSelectedCellsIntervalInRow& AInterval) {
  TdxTableCell& start = *AInterval.GetNormalizedStartCell();
  // In a rectangle a merged cell can have a different neighbour beside each row it spans, so all
  // its rows are visited. In other shapes only the selected cell itself counts.
  const TdxTableCellList cells = IsSelectedCellsSquare() ? VerticalSpanCells(start) : TdxTableCellList{&start};
  for (TdxTableCell* cell : cells)
    if (TdxTableCell* before = CellBefore(*cell)) AddBorder(CellBorder(*before, TSide::Right));
}

void TdxToggleTableCellsBordersCommandBase::CollectRightNeighbourBorders(
    const TdxSelectedCellsIntervalInRow& AInterval) {
  TdxTableCell& end = *AInterval.GetNormalizedEndCell();
  // Works as on the left side, but starts from the interval's end cell and takes the left border
  // of the cell after it.
  const TdxTableCellList cells = IsSelectedCellsSquare() ? VerticalSpanCells(end) : TdxTableCellList{&end};
  for (TdxTableCell* cell : cells)
    if (TdxTableCell* after = cell->GetNextCellInRow()) AddBorder(CellBorder(*after, TSide::Left));
}

// An explicitly set border wins; otherwise the repository's current item is used. The checked mark
// and the change itself both go through here, so they compare and apply the same value.
TdxBorderInfo TdxToggleTableCellsBordersCommandBase::GetBorderToApply() const {
  if (FNewBorder) return *FNewBorder;
  return TdxBorderInfoRepository(GetDocumentModel()->UnitConverter()).GetCurrentItem();
}

bool TdxToggleTableCellsBordersCommandBase::CalculateIsChecked(const std::vector<TdxBorderInfo>& AActualBorders) const {
  // Needed because all_of is true for an empty range, which would show the command as checked with
  // no border collected.
  if (AActualBorders.empty()) return false;
  const TdxBorderInfo border = GetBorderToApply();
  return std::ranges::all_of(AActualBorders, [&](const TdxBorderInfo& AActual) { return AActual.Equals(border); });
}

void TdxToggleTableCellsBordersCommandBase::ModifyBorder(TdxBorderBase& ABorder) const {
  SetBorderValue(ABorder, GetBorderToApply());
}

void TdxToggleTableCellsBordersCommandBase::ResetBorder(TdxBorderBase& ABorder) const {
  ABorder.CopyFrom(TdxBorderInfo{});
}

// Works as a toggle: a checked command resets each collected border to the default, an unchecked
// one applies the current border. A missing state counts as unchecked.
void TdxToggleTableCellsBordersCommandBase::ModifyCells(const TdxTableCellList&, IdxCommandUIState* AState) {
  const bool checked = AState && AState->GetChecked();
  for (TdxBorderBase* border : FBorders) {
    if (checked)
      ResetBorder(*border);
    else
      ModifyBorder(*border);
  }
}

// Which sides each toggle takes from a cell with those edge flags, and the neighbours it touches.
#define ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(AName, AImage, ASides, ANeighbours)                                        \
  TzaDiveDizuCommandId TdxToggleTableCells##AName##Command::Id() {                                                 \
    return TzaDiveDizuCommandId::ToggleTableCells##AName;                                                          \
  }                                                                                                                \
  TdxString TdxToggleTableCells##AName##Command::GetMenuCaption() {                                                \
    return GetResString(szaDiveDizuCommandToggleTableCells##AName##MenuCaption);                                   \
  }                                                                                                                \
  TdxString TdxToggleTableCells##AName##Command::GetDescription() {                                                \
    return GetResString(szaDiveDizuCommandToggleTableCells##AName##Description);                                   \
  }                                                                                                                \
  TdxString TdxToggleTableCells##AName##Command::GetImageName() { return AImage; }                                 \
  TdxCellBorderSides TdxToggleTableCells##AName##Command::CollectBorders(const TFlags& APositionInfo) const {       \
    (void)APositionInfo;                                                                                           \
    return ASides;                                                                                                 \
  }                                                                                                                \
  TdxCellBorderSides TdxToggleTableCells##AName##Command::GetNeighbourSides() const { return ANeighbours; }
// The outer toggles take a side only where its edge flag is set, and the inside ones only where it
// is clear. Inside toggles name no neighbours, as the edges between selected cells are covered by
// those cells' own borders. Lists with several sides must stay within the parentheses of Sides,
// because a comma inside bare braces would split the macro argument.
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(BottomBorder, u"DiveDizu\\BorderBottom.png",
                                SidesByFlags(APositionInfo, true) & Sides({TSide::Bottom}), Sides({TSide::Bottom}))
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(TopBorder, u"DiveDizu\\BorderTop.png",
                                SidesByFlags(APositionInfo, true) & Sides({TSide::Top}), Sides({TSide::Top}))
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(InsideHorizontalBorder, u"DiveDizu\\BorderInsideHorizontal.png",
                                SidesByFlags(APositionInfo, false) & Sides({TSide::Top, TSide::Bottom}), {})
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(LeftBorder, u"DiveDizu\\BorderLeft.png",
                                SidesByFlags(APositionInfo, true) & Sides({TSide::Left}), Sides({TSide::Left}))
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(RightBorder, u"DiveDizu\\BorderRight.png",
                                SidesByFlags(APositionInfo, true) & Sides({TSide::Right}), Sides({TSide::Right}))
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(InsideVerticalBorder, u"DiveDizu\\BorderInsideVertical.png",
                                SidesByFlags(APositionInfo, false) & Sides({TSide::Left, TSide::Right}), {})
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(AllBorders, u"DiveDizu\\BordersAll.png", AllSides, AllSides)
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(OutsideBorder, u"DiveDizu\\BordersOutside.png", SidesByFlags(APositionInfo, true),
                                AllSides)
ZADIVEDIZU_TOGGLE_BORDERS_TEXTS(InsideBorder, u"DiveDizu\\BordersInside.png", SidesByFlags(APositionInfo, false), {})
#undef ZADIVEDIZU_TOGGLE_BORDERS_TEXTS

TzaDiveDizuCommandId TdxResetTableCellsBordersCommand::Id() { return TzaDiveDizuCommandId::ResetTableCellsAllBorders; }
TdxString TdxResetTableCellsBordersCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandResetTableCellsBordersMenuCaption);
}
TdxString TdxResetTableCellsBordersCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandResetTableCellsBordersDescription);
}

// ---- content alignment ----

std::vector<TdxSelectionItem*> TdxToggleTableCellsParagraphAlignmentCommand::GetSelectionItems() const {
  // Without an owning command there are no ranges to align. GetAlignment likewise falls back to
  // Left.
  return FOwnerCommand ? FOwnerCommand->CellsContentIntervals() : std::vector<TdxSelectionItem*>{};
}

TzaDiveDizuParagraphAlignment TdxToggleTableCellsParagraphAlignmentCommand::GetAlignment() const {
  return FOwnerCommand ? FOwnerCommand->GetParagraphAlignment() : TzaDiveDizuParagraphAlignment::Left;
}

TdxToggleTableCellsContentAlignmentCommandBase::~TdxToggleTableCellsContentAlignmentCommandBase() = default;

// The pointers are still owned by FCellsContentIntervals and are valid only until the next
// collection clears it.
std::vector<TdxSelectionItem*> TdxToggleTableCellsContentAlignmentCommandBase::CellsContentIntervals() const {
  std::vector<TdxSelectionItem*> result;
  for (const auto& item : FCellsContentIntervals) result.push_back(item.get());
  return result;
}

void TdxToggleTableCellsContentAlignmentCommandBase::CollectCellsCore(const TdxSelectedCellsCollection& ASelectedCells,
                                                                     TdxTableCellList& ACells) {
  // The ranges must match the cells of the current walk, so old ones go before the base adds new
  // ones through CollectCell.
  FCellsContentIntervals.clear();
  TdxChangeTableCellsCommandBase::CollectCellsCore(ASelectedCells, ACells);
}

void TdxToggleTableCellsContentAlignmentCommandBase::CollectCell(TdxTableCell& ACell, const TFlags& APositionInfo,
                                                                TdxTableCellList& ACells) {
  // The base also skips known cells, but silently; without this check a repeated cell would still
  // get a second range below.
  if (std::ranges::find(ACells, &ACell) != ACells.end()) return;
  TdxChangeTableCellsCommandBase::CollectCell(ACell, APositionInfo, ACells);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxParagraphBase& first = *pieceTable.GetParagraphs()->GetItem(ACell.StartParagraphIndex());
  const TdxParagraphBase& last = *pieceTable.GetParagraphs()->GetItem(ACell.EndParagraphIndex());
  auto item = std::make_unique<TdxSelectionItem>(&pieceTable);
  item->SetStart(first.GetLogPosition());
  // The range ends just after the cell's last paragraph. If the first paragraph starts at 10 and
  // the last at 40 with a length of 6, it runs from 10 to 46.
  item->SetEnd(last.GetLogPosition() + last.Length());
  FCellsContentIntervals.push_back(std::move(item));
}

void TdxToggleTableCellsContentAlignmentCommandBase::ModifyCell(TdxTableCell& ACell) {
  ACell.Properties().SetVerticalAlignment(GetCellVerticalAlignment());
}

// Both alignments are set, even when the command showed checked.
void TdxToggleTableCellsContentAlignmentCommandBase::PerformModifyModelCore(IdxCommandUIState* AState) {
  // Has to run first: it sets the vertical alignment and fills the content ranges that the
  // paragraph command below reads from this object.
  TdxChangeTableCellsCommandBase::PerformModifyModelCore(AState);
  TdxToggleTableCellsParagraphAlignmentCommand paragraphs(DiveDizuControl(), this);
  const TdxCommandUIStateReference state = paragraphs.CreateDefaultCommandUIState();
  paragraphs.ModifyDocumentModelCore(state.Get());
}

// Shows checked only when both the vertical alignment of every collected cell and the paragraph
// alignment match.
void TdxToggleTableCellsContentAlignmentCommandBase::UpdateUIStateCore(IdxCommandUIState* AState,
                                                                      const TdxSelectedCellsCollection& ATableStructure) {
  TdxChangeTableCellsCommandBase::UpdateUIStateCore(AState, ATableStructure);
  if (!AState->GetEnabled()) return;
  TdxTableCellList cells;
  CollectCells(cells);
  // Disables the command when no cell was collected; all_of would otherwise report an empty list
  // as aligned.
  if (cells.empty()) {
    AState->SetEnabled(false);
    AState->SetChecked(false);
    return;
  }
  const TdxVerticalAlignment vertical = GetCellVerticalAlignment();
  const bool cellsAligned =
      std::ranges::all_of(cells, [&](const TdxTableCell* ACell) { return ACell->GetVerticalAlignment() == vertical; });
  // Created after CollectCells, because its check reads the ranges collected there through the
  // pointer to this command.
  TdxToggleTableCellsParagraphAlignmentCommand paragraphs(DiveDizuControl(), this);
  AState->SetChecked(cellsAligned && paragraphs.IsChecked());
}

// Supplies only the id, texts and image of each command. The alignment itself comes from
// GetCellVerticalAlignment and GetParagraphAlignment.
#define ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(AName, AImage)                                                             \
  TzaDiveDizuCommandId TdxToggleTableCells##AName##AlignmentCommand::Id() {                                        \
    return TzaDiveDizuCommandId::ToggleTableCells##AName##Alignment;                                               \
  }                                                                                                                \
  TdxString TdxToggleTableCells##AName##AlignmentCommand::GetMenuCaption() {                                       \
    return GetResString(szaDiveDizuCommandToggleTableCells##AName##AlignmentMenuCaption);                          \
  }                                                                                                                \
  TdxString TdxToggleTableCells##AName##AlignmentCommand::GetDescription() {                                       \
    return GetResString(szaDiveDizuCommandToggleTableCells##AName##AlignmentDescription);                          \
  }                                                                                                                \
  TdxString TdxToggleTableCells##AName##AlignmentCommand::GetImageName() { return AImage; }
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(TopLeft, u"DiveDizu\\AlignTopLeft.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(TopCenter, u"DiveDizu\\AlignTopCenter.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(TopRight, u"DiveDizu\\AlignTopRight.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(MiddleLeft, u"DiveDizu\\AlignMiddleLeft.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(MiddleCenter, u"DiveDizu\\AlignMiddleCenter.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(MiddleRight, u"DiveDizu\\AlignMiddleRight.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(BottomLeft, u"DiveDizu\\AlignBottomLeft.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(BottomCenter, u"DiveDizu\\AlignBottomCenter.png")
ZADIVEDIZU_CELL_ALIGNMENT_TEXTS(BottomRight, u"DiveDizu\\AlignBottomRight.png")
#undef ZADIVEDIZU_CELL_ALIGNMENT_TEXTS

TzaDiveDizuCommandId TdxChangeTableCellsContentAlignmentPlaceholderCommand::Id() {
  return TzaDiveDizuCommandId::ChangeTableCellsContentAlignmentPlaceholder;
}
TdxString TdxChangeTableCellsContentAlignmentPlaceholderCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandChangeTableCellsContentAlignmentMenuCaption);
}
TdxString TdxChangeTableCellsContentAlignmentPlaceholderCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandChangeTableCellsContentAlignmentDescription);
}

void TdxChangeTableCellsContentAlignmentPlaceholderCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxChangeTableCellsCommandBase::UpdateUIStateCore(AState);
  // Hides the entry when it is disabled; it must follow the base call, which makes it visible and
  // sets the enabled state.
  AState->SetVisible(AState->GetEnabled());
}

// ---- registration ----

std::span<const TdxControlCommandClass* const> TableCellsCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, so the returned span stays valid after the call. The size has to follow the list: too
  // small a number fails to compile, while too large a one leaves null pointers at the end.
  static const std::array<const C*, 22> Result{
      &C::Of<TdxMergeTableElementMenuCommand>(),
      &C::Of<TdxMergeTableCellsCommand>(),
      &C::Of<TdxToggleTableCellsAllBordersCommand>(),
      &C::Of<TdxResetTableCellsBordersCommand>(),
      &C::Of<TdxToggleTableCellsOutsideBorderCommand>(),
      &C::Of<TdxToggleTableCellsInsideBorderCommand>(),
      &C::Of<TdxToggleTableCellsLeftBorderCommand>(),
      &C::Of<TdxToggleTableCellsRightBorderCommand>(),
      &C::Of<TdxToggleTableCellsTopBorderCommand>(),
      &C::Of<TdxToggleTableCellsBottomBorderCommand>(),
      &C::Of<TdxToggleTableCellsInsideHorizontalBorderCommand>(),
      &C::Of<TdxToggleTableCellsInsideVerticalBorderCommand>(),
      &C::Of<TdxChangeTableCellsContentAlignmentPlaceholderCommand>(),
      &C::Of<TdxToggleTableCellsTopLeftAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsTopCenterAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsTopRightAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsMiddleLeftAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsMiddleCenterAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsMiddleRightAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsBottomLeftAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsBottomCenterAlignmentCommand>(),
      &C::Of<TdxToggleTableCellsBottomRightAlignmentCommand>(),
  };
  return Result;
}

void RegisterTableCellsCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, TableCellsCommandClasses());
}
