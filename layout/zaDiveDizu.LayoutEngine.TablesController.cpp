/*
 * Lays out tables as a stack of states: the bottom one stands for text outside tables, and above
 * it lies one state per open nesting level. BeginParagraph hands the paragraph's cell to the top
 * state, which opens, switches or leaves tables until the stack matches that cell. Entering a
 * table replaces the rows controller's column controller with one for cells, and leaving it
 * restores the parent's. When a cell's first row overflows, a rollback records a break, discards
 * rows and answers with the paragraph to restart from; the next pass reads that break while
 * fitting rows.
 */
#include "layout/zaDiveDizu.LayoutEngine.TablesController.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.BottomTextIndent.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfoManager.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

using TFit = TdxCanFitCurrentRowToColumnResult;

namespace {

TdxTableCell* CellOf(TdxParagraph& AParagraph) {
  return AParagraph.GetCell();
}

int32_t NestingLevelOf(const TdxTableCell& ACell) { return ACell.GetTable()->NestedLevel(); }

// Only Center and Right count as not left, and StartNewTable ignores the table's own indent for
// those two.
bool IsLeftAligned(const TdxTable& ATable) {
  const TzaDiveDizuTableRowAlignment alignment = ATable.GetTableAlignment();
  return alignment != TzaDiveDizuTableRowAlignment::Center && alignment != TzaDiveDizuTableRowAlignment::Right;
}

const TdxTableFloatingPosition& FloatingPositionOf(const TdxTable& ATable) {
  return ATable.Properties().FloatingPosition();
}

int32_t ToLayoutUnits(const TdxTable& ATable, int32_t AModelValue) {
  return ATable.GetDocumentModel()->ToDocumentLayoutUnitConverter().ToLayoutUnits(AModelValue);
}

// The page's margins: its area's bounds once it has one.
TdxRect MarginBounds(const TdxPage& APage) {
  const TdxPageArea* area = APage.Areas().Last();
  return area ? area->Bounds() : APage.ClientBounds();
}

TdxRect VerticalAnchorBounds(const TdxTable& ATable, const TdxPage& APage) {
  // Other anchors use the margins. A paragraph anchor does not matter here, since IsPlacedOnPage
  // turns such tables down.
  return FloatingPositionOf(ATable).GetVerticalAnchor() == TdxVerticalAnchorTypes::Page ? APage.Bounds()
                                                                                        : MarginBounds(APage);
}

// The top of a table AHeight tall placed on APage. An aligned table is laid out from its
// anchor's top, before its height is known, and then moved to where its alignment puts it.
int32_t PlacedTop(const TdxTable& ATable, const TdxPage& APage, int32_t AHeight) {
  using V = TdxVerticalAlignMode;
  const TdxTableFloatingPosition& position = FloatingPositionOf(ATable);
  const TdxRect anchor = VerticalAnchorBounds(ATable, APage);
  switch (position.GetVerticalAlign()) {
    case V::None:
      return anchor.Top + ToLayoutUnits(ATable, position.GetTableVerticalPosition());
    case V::Center:
      // With an anchor from 100 to 1100, a table 200 tall is centred at 100 + (1000 - 200) / 2 =
      // 500 and bottom-aligned at 900. One that is 1200 tall gets a negative offset and is centred
      // at 0, above its anchor.
      return anchor.Top + (anchor.Height() - AHeight) / 2;
    case V::Bottom:
    case V::Outside:
      return anchor.Bottom - AHeight;
    default:
      return anchor.Top;
  }
}

// Where a table placed on APage is laid out: at its set position, or at its anchor's top.
int32_t LayoutTop(const TdxTable& ATable, const TdxPage& APage) {
  // A set position does not depend on the height, so 0 will do for it.
  return FloatingPositionOf(ATable).GetVerticalAlign() == TdxVerticalAlignMode::None
             ? PlacedTop(ATable, APage, 0)
             : VerticalAnchorBounds(ATable, APage).Top;
}

// The left edge of a table AWidth wide placed on APage, its column AColumn.
int32_t PlacedLeft(const TdxTable& ATable, const TdxPage& APage, const TdxColumn& AColumn, int32_t AWidth) {
  using A = TdxHorizontalAlignMode;
  const TdxTableFloatingPosition& position = FloatingPositionOf(ATable);
  // The column is the anchor unless the page or the margins replace it. The result is absolute,
  // while grid positions are relative to the column, so StartNewTable subtracts the column's left.
  TdxRect anchor = AColumn.Bounds();
  if (position.GetHorizontalAnchor() == TdxHorizontalAnchorTypes::Page) anchor = APage.Bounds();
  if (position.GetHorizontalAnchor() == TdxHorizontalAnchorTypes::Margin) anchor = MarginBounds(APage);
  switch (position.GetHorizontalAlign()) {
    case A::None:
      return anchor.Left + ToLayoutUnits(ATable, position.GetTableHorizontalPosition());
    case A::Center:
      return anchor.Left + (anchor.Width() - AWidth) / 2;
    case A::Right:
    case A::Outside:
      return anchor.Right - AWidth;
    default:
      return anchor.Left;
  }
}

// The piece's bounds.
TdxRect PieceBounds(const TdxTableViewInfo& APiece) {
  // This counts vertical lines, one more than the grid has columns, so the last index is the
  // table's right edge. The list must not be empty; IsLaidOutPiece checks that.
  const int32_t columns = static_cast<int32_t>(APiece.VerticalBorderPositions()->AlignedPosition().size());
  return {APiece.GetColumnLeft(0), APiece.GetTableTop(), APiece.GetColumnLeft(columns - 1), APiece.GetTableBottom()};
}

// The piece's bounds widened by its table's distances from text.
TdxRect WrapBounds(const TdxTableViewInfo& APiece) {
  const TdxTable& table = APiece.Table();
  const TdxTableFloatingPosition& position = FloatingPositionOf(table);
  const TdxRect bounds = PieceBounds(APiece);
  return {bounds.Left - ToLayoutUnits(table, position.GetLeftFromText()),
          bounds.Top - ToLayoutUnits(table, position.GetTopFromText()),
          bounds.Right + ToLayoutUnits(table, position.GetRightFromText()),
          bounds.Bottom + ToLayoutUnits(table, position.GetBottomFromText())};
}

bool IsLaidOutPiece(const TdxTableViewInfo& APiece) {
  // A piece still being started may have no border positions, or only its top line, which makes
  // zero rows. Neither has usable bounds, so such a piece is skipped when tables are looked up on
  // a page.
  return APiece.VerticalBorderPositions() && !APiece.VerticalBorderPositions()->AlignedPosition().empty() &&
         APiece.GetRowCount() > 0;
}

bool IsPlacedPiece(const TdxTableViewInfo& APiece) {
  return TdxTablesController::IsPlacedOnPage(APiece.Table()) && IsLaidOutPiece(APiece);
}

// Whether APredicate holds for a laid-out piece of a table of the columns of APage; it stops
// at the first.
template <class TPredicate>
bool AnyPiece(const TdxPage& APage, const TPredicate& APredicate) {
  for (int32_t a = 0; a < APage.Areas().GetCount(); ++a) {
    const TdxColumnCollection& columns = APage.Areas().GetItem(a)->Columns();
    for (int32_t c = 0; c < columns.GetCount(); ++c) {
      // The list can be null for a column, hence the test in the loop condition.
      const TdxTableViewInfoCollection* pieces = columns.GetItem(c)->GetInnerTables();
      for (int32_t i = 0; pieces && i < pieces->Count(); ++i)
        if (IsLaidOutPiece(*pieces->GetItem(i)) && APredicate(*pieces->GetItem(i))) return true;
    }
  }
  return false;
}

template <class TPredicate>
bool AnyPlacedPiece(const TdxPage& APage, const TPredicate& APredicate) {
  return AnyPiece(APage, [&](const TdxTableViewInfo& APiece) {
    return TdxTablesController::IsPlacedOnPage(APiece.Table()) && APredicate(APiece);
  });
}

// The first top at or below ATop where a table spanning ALeft to ARight and AHeight tall meets
// no table of APage but ASelf, so that no table's text is drawn over another's; ATop when
// there is no such place above ABottom.
int32_t TopClearOfTables(const TdxPage& APage, const TdxTableViewInfo& ASelf, int32_t ALeft, int32_t ARight,
                         int32_t ATop, int32_t AHeight, int32_t ABottom) {
  int32_t top = ATop;
  // On a hit the lambda also moves top down to the bottom of the table it met, so it changes the
  // search as well as answering it.
  const auto meets = [&](const TdxTableViewInfo& APiece) {
    if (&APiece == &ASelf) return false;
    const TdxRect bounds = PieceBounds(APiece);
    // Tables that merely touch do not meet. A height of 0 counts as 1, so that a table beginning
    // exactly at top is still found.
    if (!(bounds.Top < top + std::max(AHeight, 1) && top < bounds.Bottom && bounds.Left < ARight && ALeft < bounds.Right))
      return false;
    top = bounds.Bottom;
    return true;
  };
  // The scan starts over after each move, because the new place may meet a table already passed.
  // With tables at 100-200 and 200-300, a top of 150 and a height of 50, top goes to 200 and then
  // 300. If ABottom is 340, 300 + 50 is too far and 150 is returned. Top grows with each hit, so
  // the loop ends.
  while (AnyPiece(APage, meets))
    if (top + AHeight > ABottom) return ATop;
  return top;
}

}  // namespace

// ---- no table ----

void TdxTablesControllerNoTableState::EnsureCurrentCell(TdxTableCell* ACell) {
  // No cell means the paragraph is outside tables, and nothing changes.
  if (!ACell) return;
  // Paired with the EndTableFormatting in LeaveCurrentTableCore, which runs once the stack is back
  // to this state. Nested tables do not pass through here, so they do not begin it again.
  TablesController().RowsController().ColumnController().GetPageAreaController().GetPageController().BeginTableFormatting();
  TablesController().StartNewTable(*ACell);
}

TdxCanFitCurrentRowToColumnResult TdxTablesControllerNoTableState::CanFitRowToColumn(int32_t ALastTextRowBottom,
                                                                                    const TdxColumn& AColumn) {
  // An empty column takes a row of whatever height; otherwise a row taller than a column would be
  // moved on from one empty column to the next without end.
  return !AColumn.GetRows().IsEmpty() && AColumn.Bounds().Bottom < ALastTextRowBottom ? TFit::PlainRowNotFitted
                                                                                      : TFit::RowFitted;
}

// ---- a table level ----

TdxTablesControllerTableState::TdxTablesControllerTableState(TdxTablesController& ATablesController,
                                                             TdxTableCell& AStartCell, bool AFirstContentInParentCell,
                                                             bool ASimpleView)
    : TdxTablesControllerStateBase(ATablesController) {
  // This state is not on the stack until its constructor has returned, so the top state is still
  // the enclosing table's, or none for an outermost table.
  TdxTablesControllerTableState* parent = ATablesController.TopTableState();
  FTableViewInfoManager = std::make_unique<TdxTableViewInfoManager>(
      parent ? &parent->TableViewInfoManager() : nullptr, ATablesController.GetPageController(), RowsController());
  // Must be set before StartNewTable, which reads it for the first row, the cell's bounds and the
  // column controller.
  FCurrentCell = &AStartCell;
  StartNewTable(*AStartCell.GetTable(), AFirstContentInParentCell, ASimpleView);
}

TdxTablesControllerTableState::~TdxTablesControllerTableState() = default;

TdxRowsController& TdxTablesControllerTableState::RowsController() const { return TablesController().RowsController(); }

std::unique_ptr<TdxTableCellVerticalAnchor> TdxTablesControllerTableState::CreateAnchor(int32_t AY,
                                                                                      int32_t ARowSeparatorIndex) const {
  std::unique_ptr<TdxHorizontalCellBordersInfoList> borders;
  // The calculator fills the border segments as well as returning the indent, so it has to run
  // before borders is moved into the anchor.
  const int32_t indent = TdxBottomTextIndentCalculatorBase::CreateCalculator(
                             Table().GetDocumentModel()->ToDocumentLayoutUnitConverter(), Table(), ARowSeparatorIndex)
                             ->CalculateBottomTextIndent(borders);
  return std::make_unique<TdxTableCellVerticalAnchor>(AY, std::move(borders), indent);
}

void TdxTablesControllerTableState::MoveCurrentRowTo(int32_t ATop) const {
  TdxRow& row = RowsController().CurrentRow();
  row.SetBounds(TdxRect{row.Bounds().Left, ATop, row.Bounds().Right, ATop + row.Bounds().Height()});
}

void TdxTablesControllerTableState::StartNewTable(TdxTable& ATable, bool AFirstContentInParentCell, bool ASimpleView) {
  TdxRowsController& rows = RowsController();
  // A temporary layout over an empty grid: the indents and margins are needed as input for
  // calculating the real grid, and a second layout over that grid replaces this one below.
  FGridLayout = std::make_unique<TdxTableGridLayout>(ATable, TdxTableGrid());
  FGridLayout->PrepareGridCellBounds();
  const bool matchTextEdge = rows.MatchHorizontalTableIndentsToTextEdge();
  const int32_t relativeIndent =
      FGridLayout->CalculateTableActualLeftRelativeOffset(ATable.NestedLevel() > 0 || matchTextEdge);
  // Only a model-unit indent of a left-aligned table counts; otherwise just the relative offset
  // remains. Both are model units and are added before the conversion.
  const TdxTableIndent& tableIndent = ATable.GetTableIndent();
  const int32_t indent = FGridLayout->ToLayoutUnits(
      (tableIndent.GetType() == TdxWidthUnitType::ModelUnits && IsLeftAligned(ATable) ? tableIndent.GetValue() : 0) +
      relativeIndent);
  const TdxTableRow& firstRow = *ATable.Rows().First();
  const int32_t rightMargin =
      FGridLayout->ToLayoutUnits(TdxTableGridLayout::GetActualCellRightMargin(firstRow.Cells().First()));
  const int32_t rightReserve =
      matchTextEdge ? FGridLayout->ToLayoutUnits(FGridLayout->GetRightBorderWidth(*firstRow.Cells().Last())) : 0;
  const bool placed = TdxTablesController::IsPlacedOnPage(ATable);
  const TdxPage& page = *TablesController().GetPageController().GetPages().Last();
  int32_t y = placed ? LayoutTop(ATable, page)
                     : rows.HorizontalPositionController().MoveCurrentRowDownToFitTable(1, rows.CurrentRow().Bounds().Top);
  TdxColumn& column = *rows.CurrentColumn();
  const bool autoWidth = ATable.GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit &&
                         (ATable.GetPreferredWidth().GetType() == TdxWidthUnitType::Nil ||
                          ATable.GetPreferredWidth().GetType() == TdxWidthUnitType::Auto);
  TdxRect textArea = column.Bounds();
  // The room for the last cell's right border is taken off only when the width is not automatic,
  // and rightReserve is 0 unless indents match the text edge.
  if (!autoWidth) textArea.Right -= rightReserve;

  int32_t maxTableWidth = 0;
  TdxTableViewInfo& piece =
      FTableViewInfoManager->StartNewTable(ATable, maxTableWidth, textArea, AFirstContentInParentCell, rightMargin, indent);
  FGridLayout = std::make_unique<TdxTableGridLayout>(ATable, FTableViewInfoManager->GetTableGrid());
  FGridLayout->PrepareGridCellBounds();
  FGridLayout->SetMaxTableWidth(maxTableWidth);

  // How far the left of the text area differs from the column's after the manager's call. It
  // shifts the whole grid, so it is added to the indent.
  const int32_t d = textArea.Left - column.Bounds().Left;
  piece.SetTextAreaLeft(d);
  int32_t left = indent + d;
  TdxTableGridPositions positions = FGridLayout->PrepareCellsBounds(left, ASimpleView);
  if (placed) {
    // The first pass over the cells only served to get the table's width, from which the left edge
    // follows; the cells are then laid out again from there. A table 300 wide, centred on a page
    // from 0 to 1000, begins at 350, which is 250 in a column whose left is 100.
    left = PlacedLeft(ATable, page, column, FGridLayout->TableRight() - left) - column.Bounds().Left;
    positions = FGridLayout->PrepareCellsBounds(left, ASimpleView);
  }
  piece.SetVerticalBorderPositions(
      std::make_unique<TdxVerticalBorderPositions>(std::move(positions.Initial), std::move(positions.Aligned)));
  piece.SetLeftOffset(left);
  piece.SetModelRelativeIndent(relativeIndent);
  if (!placed && ATable.NestedLevel() == 0 && ATable.GetPieceTable()->GetIsMain()) {
    // A table in the text flow begins below the tables placed on the page where it would meet them.
    const TdxRect bounds = PieceBounds(piece);
    // The height is not known yet, so only the table's first line is kept clear of the others.
    // PieceBounds supplies just the left and right here, which need the border positions set
    // above.
    y = TopClearOfTables(page, piece, bounds.Left, bounds.Right, y, 0, column.Bounds().Bottom);
  }

  FCurrentRow = FCurrentCell->Row();
  // Made after y is final, because both the line and the first text top derive from it.
  std::unique_ptr<TdxTableCellVerticalAnchor> top = CreateAnchor(y, 0);
  const int32_t textTop = y + top->BottomTextIndent();
  // Saved before StartNextCell moves the current row. LeaveCurrentTable puts these bounds back
  // after a rollback, or when the text resumes where the table began.
  FRowBoundsBeforeTableStart = rows.CurrentRow().Bounds();
  piece.SetRowTopBeforeTable(FRowBoundsBeforeTableStart.Top);
  FTableViewInfoManager->SetRowSeparator(0, std::move(top));

  const TdxRect cellBounds = FGridLayout->GetCellBounds(*FCurrentCell, textTop);
  const TdxRect textBounds = FGridLayout->GetTextBounds(*FCurrentCell, cellBounds);
  // It takes the rows controller's present column controller as its parent, so it must be created
  // before it replaces that one; leaving the table restores the parent.
  auto* controller = new TdxTableCellColumnController(rows.ColumnController(), *FCurrentCell, piece, textBounds.Width(),
                                                      cellBounds.Top + textBounds.Top,
                                                      cellBounds.Left + textBounds.Left, column);
  rows.SetColumnController(*controller);
  // StartNextCell fetches the controller from the manager, so the manager has to know it first.
  FTableViewInfoManager->SetColumnController(*controller);
  StartNextCell(*FCurrentCell, textTop, column);
}

// The text area of ACell, whose row's text starts at ATop in AParentColumn, becomes the
// rows controller's column.
void TdxTablesControllerTableState::StartNextCell(TdxTableCell& ACell, int32_t ATop, TdxColumn& AParentColumn) {
  TdxRowsController& rows = RowsController();
  const TdxLayoutGridRectangle& grid = FGridLayout->GetGridBounds(ACell);
  const TdxRect cellBounds = FGridLayout->GetCellBounds(ACell, ATop);
  const TdxRect textBounds = FGridLayout->GetTextBounds(ACell, cellBounds);
  TdxTableCellColumnController& controller = FTableViewInfoManager->ColumnController();
  const int32_t parentLeft = controller.GetCurrentParentColumn()->Bounds().Left;
  // Cell bounds are relative to the parent column horizontally but absolute vertically, and text
  // bounds are relative to the cell. With a column at 100, a cell at 50 and text at 5, the cell
  // lies at 150 on the page and the controller gets 55 as the text's left.
  const TdxRect absolute{cellBounds.Left + parentLeft, cellBounds.Top, cellBounds.Right + parentLeft, cellBounds.Bottom};
  FTableViewInfoManager->StartNextCell(ACell, absolute, textBounds, grid);
  controller.StartNewCell(AParentColumn, cellBounds.Left + textBounds.Left, ACell, textBounds.Width(),
                          cellBounds.Top + textBounds.Top);
  // The row is moved to ATop only after the new column is set and OnCellStart has run, so that
  // ATop is the position it ends up with.
  rows.SetCurrentColumn(controller.GetStartColumn());
  rows.OnCellStart();
  MoveCurrentRowTo(ATop);
  // The bottom starts at the top, so a cell that receives no text has no content height. A row
  // count of 0 makes CanFitRowToColumn treat the next row as the cell's first.
  FTableViewInfoManager->SetCurrentCellBottom(ATop);
  FCurrentCellRowCount = 0;
}

TdxTableCell* TdxTablesControllerTableState::GetAncestorAtThisLevel(TdxTableCell& ACell) const {
  // Climbs parent cells until the level matches, so a cell already at or above this level is
  // returned unchanged. The result can belong to a different table of the same level, which
  // callers have to check, and it is null when the parents run out.
  TdxTableCell* cell = &ACell;
  while (cell && NestingLevelOf(*cell) > Table().NestedLevel()) cell = cell->GetTable()->ParentCell();
  return cell;
}

void TdxTablesControllerTableState::EnsureCurrentCell(TdxTableCell* ACell) {
  TdxTablesController& controller = TablesController();
  // Comes before the comparison with FCurrentCell, which after a rollback still names the old cell
  // and could equal ACell. FRestartFrom is cleared only after the change of cell, because that
  // call reads it to skip finishing the discarded cell.
  if (FRestartFrom == TdxRestartFrom::CellStart && ACell) {
    TdxTableCell* ancestor = GetAncestorAtThisLevel(*ACell);
    ChangeCurrentCellInTheSameTable(*ancestor);
    FRestartFrom = TdxRestartFrom::NoRestart;
    if (ancestor != ACell) controller.StartNewTable(*ACell);
    return;
  }
  if (ACell == FCurrentCell) return;
  // The next cell is passed on to the state below, which may leave its own table in turn, so
  // several levels can close for one paragraph.
  if (!ACell || ACell == Table().ParentCell()) {
    controller.LeaveCurrentTable(ACell);
    return;
  }
  if (ACell->GetTable() == &Table()) {
    ChangeCurrentCellInTheSameTable(*ACell);
    return;
  }
  if (NestingLevelOf(*ACell) > Table().NestedLevel()) {
    // The next cell lies deeper. If its ancestor is in another table of this level, this table
    // ends first. If the ancestor is another cell of this table, that cell is entered before the
    // nested table opens: going from cell A to a table inside cell B switches to B and then starts
    // the table.
    TdxTableCell* ancestor = GetAncestorAtThisLevel(*ACell);
    if (ancestor && ancestor->GetTable() != &Table()) {
      controller.LeaveCurrentTable(ACell);
      return;
    }
    if (ancestor && ancestor != FCurrentCell) ChangeCurrentCellInTheSameTable(*ancestor);
    controller.StartNewTable(*ACell);
    return;
  }
  controller.LeaveCurrentTable(ACell);
}

void TdxTablesControllerTableState::ChangeCurrentCellInTheSameTable(TdxTableCell& ACell) {
  // After a rollback the current cell's rows are gone, and finishing it would set a bottom line
  // for content that no longer exists.
  if (FRestartFrom == TdxRestartFrom::NoRestart) FinishCurrentCell();
  FCurrentCell = &ACell;
  FCurrentRow = ACell.Row();
  const int32_t rowIndex = FGridLayout->GetGridBounds(ACell).RowIndex;
  // No finished cell has set the line this row starts at, so one is made at the current cell's
  // bottom. AddTopAnchor reads FCurrentCell, which therefore already names the new cell.
  if (!FTableViewInfoManager->GetRowStartAnchor(rowIndex)) AddTopAnchor();
  const TdxTableCellVerticalAnchor& anchor = *FTableViewInfoManager->GetRowStartAnchor(rowIndex);
  const int32_t textTop = anchor.VerticalPosition() + anchor.BottomTextIndent();
  FTableViewInfoManager->BeforeStartNextCell(FGridLayout->GetGridBounds(ACell));
  StartNextCell(ACell, textTop, *FTableViewInfoManager->GetRowStartColumn(rowIndex));
}

void TdxTablesControllerTableState::AddTopAnchor() {
  const int32_t separator = FGridLayout->GetGridBounds(*FCurrentCell).RowIndex;
  std::unique_ptr<TdxTableCellVerticalAnchor> anchor =
      CreateAnchor(FTableViewInfoManager->GetCurrentCellBottom(), separator);
  anchor->SetTopTextIndent(FGridLayout->ToLayoutUnits(TdxTableGridLayout::GetActualCellTopMargin(FCurrentCell)));
  // The piece and the manager's list of row lines each take ownership of an anchor, hence a clone
  // for one and the original, moved last, for the other.
  FTableViewInfoManager->SetRowSeparatorForCurrentTableViewInfo(
      separator, anchor->CloneWithNewVerticalPosition(anchor->VerticalPosition()));
  FTableViewInfoManager->SetRowSeparator(separator, std::move(anchor));
}

void TdxTablesControllerTableState::FinishCurrentCell() {
  TdxTableViewInfoManager& manager = *FTableViewInfoManager;
  if (!manager.GetCurrentTableCellViewInfo()) return;
  const int32_t margin = FGridLayout->ToLayoutUnits(TdxTableGridLayout::GetActualCellBottomMargin(FCurrentCell));
  bool exact = false;
  // The content's bottom becomes the cell's bottom; exact is set by the call, and when it is true
  // the bottom is not pushed down for margins below.
  int32_t bottom = FGridLayout->CalculateCellBottom(*FCurrentCell, manager.GetCurrentCellTop(),
                                                    manager.GetCurrentCellBottom(), exact);
  const TdxLayoutGridRectangle& grid = FGridLayout->GetGridBounds(*FCurrentCell);
  const int32_t separator = grid.RowIndex + std::max(1, grid.RowSpan);
  std::unique_ptr<TdxTableCellVerticalAnchor> anchor;
  // Another cell already ends at this line. Say it lies at 500 with an indent of 10, so the text
  // above reaches 490, and this cell has a margin of 30 and a bottom of 505. The bottom becomes
  // max(505, 500 - 10 + 30) = 520, which leaves the larger margin below the earlier text too, and
  // the indent kept on the line is 30.
  if (const TdxTableCellVerticalAnchor* existing = manager.GetBottomCellAnchor()) {
    if (!exact && existing->TopTextIndent() < margin)
      bottom = std::max(bottom, existing->VerticalPosition() - existing->TopTextIndent() + margin);
    anchor = TdxTableCellColumnController::GetMaxAnchor(*existing, *existing->CloneWithNewVerticalPosition(bottom));
    anchor->SetTopTextIndent(std::max(margin, existing->TopTextIndent()));
  } else {
    anchor = CreateAnchor(bottom, separator);
    anchor->SetTopTextIndent(margin);
    manager.SetRowSeparator(separator, anchor->CloneWithNewVerticalPosition(anchor->VerticalPosition()));
  }
  manager.SetRowSeparatorForCurrentTableViewInfo(separator, std::move(anchor));
  FCurrentCellRowCount = 0;
  manager.SetCurrentCellBottom(bottom);
}

void TdxTablesControllerTableState::UpdateCurrentCellBottom(int32_t ABottom) {
  // The bottom only moves down; a smaller value is ignored.
  if (FTableViewInfoManager->GetCurrentCellBottom() < ABottom) FTableViewInfoManager->SetCurrentCellBottom(ABottom);
}

void TdxTablesControllerTableState::AfterMoveRowToNextColumn() {
  // The manager goes first, since the current piece read below is the one it has moved on to.
  FTableViewInfoManager->AfterMoveRowToNextColumn();
  // The cell continues below the new piece's first line, not at the top of the page.
  const TdxTableCellVerticalAnchor* top = FTableViewInfoManager->GetCurrentTableViewInfo()->Anchors().First();
  FTableViewInfoManager->SetCurrentCellBottom(top ? top->VerticalPosition() + top->BottomTextIndent() : 0);
  // In the new column the next row is judged as the cell's first again, so recorded breaks are
  // searched through the enclosing cells as well.
  FCurrentCellRowCount = 0;
}

void TdxTablesControllerTableState::LeaveCurrentTable(bool ABeforeRestart, bool ARollbackParent) {
  // With ABeforeRestart the table is being discarded, so its cell and pieces are not completed and
  // it is not moved into place.
  if (!ABeforeRestart) {
    FinishCurrentCell();
    FinishCurrentTable();
    MoveToPlaceOnPage();
  }
  FTableViewInfoManager->LeaveCurrentTable(ABeforeRestart);
  TdxRowsController& rows = RowsController();
  TdxTableCellColumnController& controller = FTableViewInfoManager->ColumnController();
  rows.SetColumnController(*controller.GetParent());
  FCurrentCell = nullptr;
  if (!ABeforeRestart) {
    rows.SetCurrentColumn(controller.GetLastParentColumn());
    const TdxTableViewInfo& last = *FTableViewInfoManager->GetTableViewInfos().Last();
    // When the text resumes where the table began, the row goes back exactly to its earlier
    // bounds; otherwise it takes the full width of the last column, below the last piece, and
    // keeps its height.
    if (TdxTablesController::TextResumesWhereTableBegan(last)) {
      rows.CurrentRow().SetBounds(FRowBoundsBeforeTableStart);
    } else {
      const TdxRect& row = rows.CurrentRow().Bounds();
      const int32_t top = TdxTablesController::TextTopAfterTable(last);
      const TdxRect& column = rows.CurrentColumn()->Bounds();
      rows.CurrentRow().SetBounds(TdxRect{column.Left, top, column.Right, top + row.Height()});
    }
    if (TdxTablesController::IsPlacedOnPage(Table())) rows.RecreateHorizontalPositionController();
    return;
  }
  // A nested table gives back the column its parent cell is in now, while an outermost one goes
  // back to the first column it occupied, where the restart begins.
  rows.SetCurrentColumn(ARollbackParent ? controller.GetCurrentParentColumn() : controller.GetFirstParentColumn());
  rows.CurrentRow().SetBounds(FRowBoundsBeforeTableStart);
}

// A table placed on its page and laid out whole goes where its alignment and height put it,
// below the other tables of the page that it would meet there when it fits below them.
void TdxTablesControllerTableState::MoveToPlaceOnPage() const {
  const TdxTableViewInfoCollection& pieces = FTableViewInfoManager->GetTableViewInfos();
  // A table split over several pieces stays where it was laid out, as its alignment cannot be
  // applied to one height.
  if (!TdxTablesController::IsPlacedOnPage(Table()) || pieces.Count() != 1 || !IsPlacedPiece(*pieces.First())) return;
  TdxTableViewInfo& piece = *pieces.First();
  const TdxPage& page = *TablesController().GetPageController().GetPages().Last();
  const TdxRect bounds = PieceBounds(piece);
  // PlacedTop now gets the real height. A bottom-aligned table 200 tall, laid out from 100 in
  // margins ending at 1100, belongs at 900, so delta is 800.
  const int32_t top = TopClearOfTables(page, piece, bounds.Left, bounds.Right, PlacedTop(Table(), page, bounds.Height()),
                                       bounds.Height(), page.Bounds().Bottom);
  const int32_t delta = top - bounds.Top;
  if (delta == 0) return;
  const TdxColumn& column = *piece.TopLevelColumn();
  // The text rows live in the column's row list and do not follow the anchors, so they are moved
  // one by one before the piece's lines.
  for (int32_t i = 0; i < piece.Cells().Count(); ++i)
    for (TdxRow* row : piece.Cells().GetItem(i)->GetRows(column)) row->MoveVertically(delta);
  piece.MoveVerticallyRecursive(delta);
}

void TdxTablesControllerTableState::FinishCurrentTable() {
  TdxTableViewInfoManager& manager = *FTableViewInfoManager;
  // Runs before the pieces are completed, so that the lines and corners are made for the final set
  // of pieces.
  manager.FixColumnOverflow();
  const TdxTableViewInfoCollection& pieces = manager.GetTableViewInfos();
  for (int32_t i = 0; i < pieces.Count(); ++i) {
    // No cell ends at a line inside a vertical merge that spans the whole row: it lies
    // where the line above it lies.
    TdxTableCellVerticalAnchorCollection& anchors = pieces.GetItem(i)->Anchors();
    for (int32_t a = 1; a < anchors.Count(); ++a)
      if (!anchors.GetItem(a) && anchors.GetItem(a - 1))
        anchors.SetItem(a, anchors.GetItem(a - 1)->CloneWithNewVerticalPosition(anchors.GetItem(a - 1)->VerticalPosition()));
    pieces.GetItem(i)->Complete(0, 0);
  }
  // Complete has dropped the rows that moved on, so only now does it show that the first piece
  // kept no cells. The second piece's link is cleared before that piece is removed, so it does not
  // point at it and can count as the table's first.
  if (pieces.Count() > 1 && pieces.First()->Cells().Count() == 0) {
    TdxTableViewInfo& first = *pieces.First();
    pieces.GetItem(1)->SetPrevTableViewInfo(nullptr);
    first.TopLevelColumn()->RemoveTableViewInfoWithContent(first);
  }
  // Breaks have to survive the restarts within an outermost table, including those of its nested
  // tables, so they are cleared only when that table is finished.
  if (Table().NestedLevel() == 0) TablesController().TableBreaks().RemoveAllTableBreaks();
}

// ---- fitting ----

TdxCanFitCurrentRowToColumnResult TdxTablesControllerTableState::CanFitRowToColumn(int32_t ALastTextRowBottom,
                                                                                  const TdxColumn& AColumn) {
  TdxTableViewInfoManager& manager = *FTableViewInfoManager;
  TdxTableBreaks& breaks = TablesController().TableBreaks();
  int32_t anchorIndex = 0;
  if (breaks.IsInfinityHeight(manager.GetCurrentTopLevelTableViewInfoIndex(), anchorIndex)) {
    if (Table().NestedLevel() > 0 || manager.GetCurrentCellTopAnchorIndex() < anchorIndex) return TFit::RowFitted;
    manager.SetCurrentCellHasContent();
    return TFit::PlainRowNotFitted;
  }
  const int32_t columnBottom = AColumn.Bounds().Bottom;
  int32_t breakBottom = 0;
  // A break recorded in an earlier pass may lie below the column: rows still end inside it.
  const auto limit = [&] { return std::min(breakBottom, columnBottom); };
  // The cell already has text here, so a row that does not fit simply moves on and the cell is
  // split; no rollback is asked for.
  if (FCurrentCellRowCount > 0) {
    const bool hasBreak =
        breaks.GetTableBreak(Table(), manager.GetCurrentTableViewInfoIndex(), breakBottom) == TdxTableBreakType::NextPage;
    return (hasBreak ? limit() : columnBottom) < ALastTextRowBottom ? TFit::PlainRowNotFitted : TFit::RowFitted;
  }
  TdxTableBreakType breakType = TdxTableBreakType::NoBreak;
  // The first table row of a column skips the search: obeying a break there would push it on from
  // a column where it has nothing above it.
  if (!manager.IsFirstTableRowViewInfoInColumn()) FindTableBreak(breakType, breakBottom);
  // Without a break, an overflowing first row asks for a rollback, which records a break at the
  // cell's top. In the next pass that break is found, and the same row is answered with
  // PlainRowNotFitted instead of another rollback.
  if (breakType != TdxTableBreakType::NextPage)
    return columnBottom < ALastTextRowBottom ? TFit::FirstCellRowNotFitted : TFit::RowFitted;
  if (limit() < ALastTextRowBottom) {
    manager.SetCurrentCellHasContent();
    return TFit::PlainRowNotFitted;
  }
  return TFit::RowFitted;
}

// Walks from the current cell out through the enclosing cells for a break recorded for
// this table's piece. A vertical merge minds only a break at its own top: one lower down
// belongs to a row inside it, and the merge's first row fits as any row does.
void TdxTablesControllerTableState::FindTableBreak(TdxTableBreakType& ABreakType, int32_t& ABreakBottom) const {
  TdxTablesController& controller = TablesController();
  const int32_t pieceIndex = FTableViewInfoManager->GetCurrentTableViewInfoIndex();
  // State 0 holds no table, so the walk stops at level 1. The piece index stays that of the table
  // being fitted, whichever level is looked at.
  for (int32_t level = controller.TableStateCount(); level >= 1; --level) {
    auto& state = static_cast<TdxTablesControllerTableState&>(controller.StateAt(level));
    TdxTableCell* cell = state.FCurrentCell;
    if (!cell) break;
    ABreakType = controller.TableBreaks().GetTableBreak(*cell->GetTable(), pieceIndex, ABreakBottom);
    if (state.GridLayout().GetGridBounds(*cell).RowSpan > 1 &&
        (ABreakType != TdxTableBreakType::NextPage || FTableViewInfoManager->GetCurrentCellTop() != ABreakBottom)) {
      ABreakType = TdxTableBreakType::NoBreak;
      return;
    }
    const TdxTableViewInfoManager& manager = state.TableViewInfoManager();
    // An enclosing table's break matters only if this cell opens its piece and the table opens its
    // parent cell, so that their tops fall together. Otherwise the search ends with what this
    // level found.
    if (ABreakType == TdxTableBreakType::NextPage || manager.GetCurrentCellTopAnchorIndex() > 0 ||
        !manager.IsCurrentCellViewInfoFirst() || !manager.IsFirstContentInParentCell())
      return;
  }
}

// ---- rollback ----

int32_t TdxTablesControllerTableState::CalcFirstInvalidRowIndex() const {
  // Finds the row to discard from without cutting a vertical merge in two. If the current cell is
  // in row 4 beside a merge begun in row 2, and row 2 has a cell continuing from row 1, the answer
  // is 1. After each move the new row is examined from its first cell, and since the row only gets
  // smaller the loop ends.
  int32_t row = FGridLayout->GetGridBounds(*FCurrentCell).RowIndex;
  for (bool moved = true; moved;) {
    moved = false;
    const TdxTableRow& tableRow = *Table().Rows().GetItem(row);
    for (int32_t c = 0; c < tableRow.Cells().Count(); ++c) {
      const TdxTableCell& cell = *tableRow.Cells().GetItem(c);
      if (&cell == FCurrentCell || cell.GetVerticalMerging() != TdxMergingState::Continue) continue;
      const TdxTableCell* first = Table().GetFirstCellInVerticalMergingGroup(const_cast<TdxTableCell*>(&cell));
      const int32_t start = first ? FGridLayout->GetGridBounds(*first).RowIndex : row;
      if (start < row) {
        row = start;
        moved = true;
        break;
      }
    }
  }
  return row;
}

// Answers with the paragraph to restart from, or -1 when a nested table has been dropped whole and
// the enclosing table must roll back too.
int32_t TdxTablesControllerTableState::RollbackToStartOfRowTableOnFirstCellRowColumnOverfull(
    bool AFirstTableRowViewInfoInColumn, bool AInnerMostTable) {
  TdxTablesController& controller = TablesController();
  TdxTableViewInfoManager& manager = *FTableViewInfoManager;
  const bool topLevel = Table().NestedLevel() == 0;
  int32_t firstInvalidRow = 0;
  // The row already heads its column, so moving it on would gain no room. An outermost table is
  // allowed to overflow down to the current cell's bottom line instead; a nested one keeps row 0
  // and is dropped whole, which leaves the decision to its parents.
  if (AFirstTableRowViewInfoInColumn) {
    if (topLevel) {
      controller.TableBreaks().AddInfinityTableBreak(manager.GetCurrentTopLevelTableViewInfoIndex(),
                                                     manager.GetCurrentCellBottomAnchorIndex());
      firstInvalidRow = CalcFirstInvalidRowIndex();
    }
  } else {
    // Only the table whose row overflowed records a break; the enclosing ones just discard rows.
    if (AInnerMostTable)
      controller.TableBreaks().AddTableBreak(Table(), manager.GetCurrentTableViewInfoIndex(), manager.GetCurrentCellTop());
    firstInvalidRow = CalcFirstInvalidRowIndex();
  }
  manager.RemoveAllInvalidRowsOnColumnOverfull(firstInvalidRow);
  // Rows above the invalid one stay, so this state stays open and EnsureCurrentCell takes up the
  // restart paragraph's cell. Row 0 means that nothing of the table is kept.
  if (firstInvalidRow > 0) {
    FRestartFrom = TdxRestartFrom::CellStart;
    // The columns given back may have held the current one.
    TdxTableCellColumnController& columns = manager.ColumnController();
    columns.SetCurrentParentColumn(*manager.GetRowStartColumn(firstInvalidRow));
    RowsController().SetCurrentColumn(columns.GetStartColumn());
    const TdxTableRow& row = *Table().Rows().GetItem(firstInvalidRow);
    // The restart is at the first cell that begins in this row; cells continuing a merge from
    // above are passed over.
    for (int32_t c = 0; c < row.Cells().Count(); ++c)
      if (row.Cells().GetItem(c)->GetVerticalMerging() != TdxMergingState::Continue)
        return row.Cells().GetItem(c)->StartParagraphIndex();
    TzaDiveDizuExceptions::ThrowInternalException();
  }
  FRestartFrom = TdxRestartFrom::TableStart;
  // Taken before the table is left, as long as the state is intact.
  const int32_t answer = topLevel ? Table().GetStartParagraphIndex() : -1;
  LeaveCurrentTable(true, !topLevel);
  // This pops and destroys the state whose method is running, so only locals may be used after it.
  controller.ReturnToPrevState();
  return answer;
}

// ---- the controller ----

bool TdxTablesController::IsPlacedOnPage(const TdxTable& ATable) {
  // Nested tables and tables outside the main text stay in the text flow whatever their floating
  // settings, as do those anchored to a paragraph or aligned inline.
  if (ATable.NestedLevel() > 0 || !ATable.UseFloatingPosition() || !ATable.GetPieceTable()->GetIsMain()) return false;
  const TdxTableFloatingPosition& position = FloatingPositionOf(ATable);
  const TdxVerticalAlignMode alignment = position.GetVerticalAlign();
  return position.GetVerticalAnchor() != TdxVerticalAnchorTypes::Paragraph && alignment != TdxVerticalAlignMode::Inline;
}

bool TdxTablesController::HoldsTablesPlacedOnPage(const TdxPage& APage) {
  return AnyPlacedPiece(APage, [](const TdxTableViewInfo&) { return true; });
}

std::vector<TdxRect> TdxTablesController::GetPlacedTablesInRectangle(const TdxPage& APage, const TdxRect& ABounds) {
  std::vector<TdxRect> result;
  // A rectangle without height is treated as one unit high, so a bare line position still finds
  // the tables that cross it.
  const int32_t bottom = std::max(ABounds.Bottom, ABounds.Top + 1);
  AnyPlacedPiece(APage, [&](const TdxTableViewInfo& APiece) {
    const TdxRect bounds = WrapBounds(APiece);
    if (bounds.Top < bottom && ABounds.Top < bounds.Bottom && bounds.Left < ABounds.Right && ABounds.Left < bounds.Right)
      result.push_back(bounds);
    // Answering false keeps the scan going, so all overlapping tables are collected rather than
    // just the first.
    return false;
  });
  return result;
}

bool TdxTablesController::TextResumesWhereTableBegan(const TdxTableViewInfo& ALastPiece) {
  // A placed table that was split is excluded: its text goes on below the last piece.
  return IsPlacedOnPage(ALastPiece.Table()) && ALastPiece.GetSingleColumn();
}

int32_t TdxTablesController::TextTopAfterTable(const TdxTableViewInfo& ALastPiece) {
  return TextResumesWhereTableBegan(ALastPiece) ? ALastPiece.RowTopBeforeTable() : ALastPiece.GetTableBottom();
}

TdxTablesController::TdxTablesController(TdxPageController& APageController, TdxRowsController& ARowsController)
    : FRowsController(&ARowsController), FPageController(&APageController) {
  ResetStates();
}

TdxTablesController::~TdxTablesController() = default;

void TdxTablesController::ResetStates() {
  while (!FStates.empty()) FStates.pop_back();
  FStates.push_back(std::make_unique<TdxTablesControllerNoTableState>(*this));
}

TdxTablesControllerStateBase& TdxTablesController::StateAt(int32_t AIndex) const {
  return *FStates[static_cast<size_t>(AIndex)];
}

TdxTablesControllerTableState* TdxTablesController::TopTableState() const {
  // The cast holds because ResetStates puts the only state without a table at the bottom, and
  // StartNewTable pushes nothing but table states.
  return IsInsideTable() ? static_cast<TdxTablesControllerTableState*>(FStates.back().get()) : nullptr;
}

TdxTableCell* TdxTablesController::GetCurrentCell() const {
  const TdxTablesControllerTableState* state = TopTableState();
  return state ? state->CurrentCell() : nullptr;
}

TdxCanFitCurrentRowToColumnResult TdxTablesController::CanFitRowToColumn(int32_t ALastTextRowBottom,
                                                                         const TdxColumn& AColumn) {
  return TopState().CanFitRowToColumn(ALastTextRowBottom, AColumn);
}

TdxCanFitCurrentRowToColumnResult TdxTablesController::CanFitFloatingObjectInTableRow(int32_t ABottom,
                                                                                      const TdxColumn& AColumn) {
  return TopState().CanFitFloatingObjectInTableRow(ABottom, AColumn);
}

void TdxTablesController::BeginParagraph(TdxParagraph& AParagraph) { TopState().EnsureCurrentCell(CellOf(AParagraph)); }

void TdxTablesController::EndParagraph(TdxRow& ALastRow) {
  for (auto state = FStates.rbegin(); state != FStates.rend(); ++state) (*state)->EndParagraph(ALastRow);
}

void TdxTablesController::OnCurrentRowFinished() {
  for (const auto& state : FStates) state->OnCurrentRowFinished();
}

void TdxTablesController::UpdateCurrentCellBottom(int32_t ABottom) {
  // Text in a nested cell also fills the cells around it, so the states of all open levels are
  // told, not just the innermost.
  for (const auto& state : FStates) state->UpdateCurrentCellBottom(ABottom);
}

void TdxTablesController::UpdateCurrentCellHeight(const TdxRow& ARow) {
  for (const auto& state : FStates) state->UpdateCurrentCellHeight(ARow);
}

void TdxTablesController::BeforeMoveRowToNextColumn() {
  for (const auto& state : FStates) state->BeforeMoveRowToNextColumn();
}

void TdxTablesController::AfterMoveRowToNextColumn() {
  for (const auto& state : FStates) state->AfterMoveRowToNextColumn();
}

void TdxTablesController::StartNewTable(TdxTableCell& ACell) {
  const int32_t level = NestingLevelOf(ACell);
  // Opens missing outer levels first. For a cell at level 2 with no table open, the call recurses
  // to levels 1 and 0, and the tables are then pushed in the order 0, 1, 2.
  if (TableStateCount() < level) StartNewTable(*ACell.GetTable()->ParentCell());
  FRowsController->NewTableStarted();
  // Decided before the push, while the top state is still the parent: a nested table comes first
  // if the parent cell is still empty, an outermost one if its column has no rows.
  bool firstContent = false;
  if (TdxTablesControllerTableState* parent = TopTableState())
    firstContent = parent->GetCurrentCellViewInfoEmpty();
  else
    firstContent = FRowsController->CurrentColumn()->GetRows().IsEmpty();
  FStates.push_back(std::make_unique<TdxTablesControllerTableState>(*this, ACell, firstContent, GetSimpleView()));
}

void TdxTablesController::LeaveCurrentTableCore() {
  // The state must finish its table before it is popped, and table formatting ends only when the
  // outermost table has gone.
  TopTableState()->LeaveCurrentTable(false, false);
  ReturnToPrevState();
  if (!IsInsideTable()) FPageController->EndTableFormatting();
}

void TdxTablesController::LeaveCurrentTable(TdxTableCell* ANextCell) {
  LeaveCurrentTableCore();
  TopState().EnsureCurrentCell(ANextCell);
}

void TdxTablesController::ReturnToPrevState() {
  // The bottom state stays, so TopState has something to return.
  if (IsInsideTable()) FStates.pop_back();
}

int32_t TdxTablesController::RollbackToStartOfRowTableOnFirstCellRowColumnOverfull() {
  const TdxTablesControllerTableState* top = TopTableState();
  // Read once from the innermost table, because the loop pops states; the enclosing tables are
  // rolled back under the same answer.
  const bool firstInColumn = top && top->TableViewInfoManager().IsFirstTableRowViewInfoInColumn();
  bool innermost = true;
  for (;;) {
    const int32_t answer = TopState().RollbackToStartOfRowTableOnFirstCellRowColumnOverfull(firstInColumn, innermost);
    // A nested table that was dropped whole answers -1, and the loop goes on with the table around
    // it, no longer as the innermost. If the stack runs out without an answer, 0 is returned.
    if (answer >= 0 || !IsInsideTable()) return std::max(answer, 0);
    innermost = false;
  }
}
