/*
 * Builds the layout of one table while its cells are formatted, and divides it into linked pieces
 * when it runs past a column. StartNewTable makes the first piece, BeforeStartNextCell picks the
 * piece for a cell's row, and StartNextCell adds the cell there and to later pieces it reaches.
 * When text moves on, AfterMoveRowToNextColumn opens another piece or reuses one. Row and
 * separator numbers count from the table's start, while positions inside a piece count from its
 * TopRowIndex. A split row is held by both neighbouring pieces: it is the last row of one and the
 * top row of the next.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfoManager.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

#include <algorithm>

namespace {

// Gives the new line its own copy of the border segments, because each anchor is built with a list
// of its own. A missing anchor, or one without segments, yields null, so callers can pass an empty
// anchor slot directly.
std::unique_ptr<TdxHorizontalCellBordersInfoList> CopySegments(const TdxTableCellVerticalAnchor* AAnchor) {
  if (!AAnchor || !AAnchor->CellBorders()) return nullptr;
  return std::make_unique<TdxHorizontalCellBordersInfoList>(*AAnchor->CellBorders());
}

std::unique_ptr<TdxVerticalBorderPositions> CopyPositions(const TdxVerticalBorderPositions* APositions) {
  if (!APositions) return nullptr;
  return std::make_unique<TdxVerticalBorderPositions>(APositions->InitialPositions(), APositions->AlignedPosition());
}

// ARowIndex is the row's number in the table, not in the piece, since the spacing is read from the
// model row. The kind of row object depends on that spacing: any value but zero selects the
// variant with cell spacing. Callers put the result straight into the piece's Rows().
TdxTableRowViewInfoBase* CreateTableRowViewInfo(TdxTableViewInfo& APiece, int32_t ARowIndex) {
  const int32_t spacing = TdxTableGridLayout::GetActualCellSpacing(*APiece.Table().Rows().GetItem(ARowIndex));
  if (spacing != 0) return new TdxTableRowViewInfoWithCellSpacing(APiece, spacing, ARowIndex);
  return new TdxTableRowViewInfoNoCellSpacing(APiece, ARowIndex);
}

// The place where a cell starting at ALeft goes among the row's cells, before those that
// start there too. The cells stand in order of their left edges: a binary search.
int32_t CellInsertIndex(const TdxTableCellViewInfoCollection& ACells, int32_t ALeft) {
  int32_t low = 0;
  int32_t high = ACells.Count();
  while (low < high) {
    // With left edges 0, 100, 100, 200 and ALeft 100, the range shrinks from 0..4 to 0..2, 0..1
    // and then 1..1, so the answer is 1, in front of both equal cells. An empty row gives 0.
    const int32_t middle = low + (high - low) / 2;
    if (ACells.GetItem(middle)->Left() < ALeft) low = middle + 1;
    else high = middle;
  }
  return low;
}

}  // namespace

TdxTableViewInfo& TdxTableViewInfoManager::StartNewTable(TdxTable& ATable, int32_t& AMaxTableWidth,
                                                         const TdxRect& ATextArea, bool AFirstContentInParentCell,
                                                         int32_t ARightCellMargin, int32_t ATableIndent) {
  const int32_t width = ATextArea.Width();
  // Percentage widths are measured against the text area widened by the right cell margin and
  // reduced by the indent: a width of 500, a margin of 10 and an indent of 20 give 490. The same
  // figure is the maximum width only for a top-level table that does not match its indents to the
  // text edge; otherwise the plain width is the limit. The caller gets the chosen limit back
  // through AMaxTableWidth.
  const int32_t percentBase = ARightCellMargin + width - ATableIndent;
  const bool topLevel = !FParentTableViewInfoManager;
  AMaxTableWidth = topLevel && !FRowsController->MatchHorizontalTableIndentsToTextEdge() ? percentBase : width;
  TdxTableWidthsCalculator widths(*ATable.GetPieceTable(), FRowsController->ColumnController().GetMeasurer(),
                                  percentBase);
  TdxTableGridCalculator grid(widths, false, false, AMaxTableWidth);
  FTableGrid = grid.CalculateTableGrid(ATable, AMaxTableWidth);
  // Must be set before CreateTableViewInfo, which dereferences FTable to build the piece.
  FTable = &ATable;
  TdxTableViewInfo& piece = CreateTableViewInfo(0, nullptr, AFirstContentInParentCell);
  AddTableViewInfo(piece);
  return piece;
}

void TdxTableViewInfoManager::SetColumnController(TdxTableCellColumnController& AController) {
  if (FColumnController) TzaDiveDizuExceptions::ThrowInvalidOperationException(u"Can't change ColumnController");
  FColumnController = TdxReference<TdxTableCellColumnController>(&AController);
}

// Reads the parent manager's current cell at the moment of the call, so a piece of a nested table
// is attached to whichever cell the parent has current when that piece is made. A top-level table
// gets null, which is also how RegisterTableViewInfo tells that a piece is not nested.
TdxTableCellViewInfo* TdxTableViewInfoManager::GetParentTableCellViewInfo() const {
  return FParentTableViewInfoManager ? FParentTableViewInfoManager->GetCurrentTableCellViewInfo() : nullptr;
}

TdxTableViewInfo& TdxTableViewInfoManager::CreateTableViewInfo(int32_t ATopRowIndex,
                                                               std::unique_ptr<TdxVerticalBorderPositions> APositions,
                                                               bool AFirstContentInParentCell) {
  TdxColumn* column = FRowsController->CurrentColumn();
  // The cast succeeds when the rows controller is already formatting inside a table cell. The
  // current column then belongs to that cell, so the top-level column has to be asked for
  // separately; otherwise the two are the same column.
  auto* cellController = dynamic_cast<TdxTableCellColumnController*>(&FRowsController->ColumnController());
  TdxColumn* topLevelColumn = cellController ? cellController->GetCurrentTopLevelColumn() : column;
  auto* piece = new TdxTableViewInfo(*FTable, topLevelColumn, column, std::move(APositions), ATopRowIndex,
                                     GetParentTableCellViewInfo(), AFirstContentInParentCell);
  RegisterTableViewInfo(*piece);
  FRowsController->ColumnController().AddInnerTable(piece);
  return *piece;
}

void TdxTableViewInfoManager::RegisterTableViewInfo(TdxTableViewInfo& APiece) {
  if (APiece.ParentTableCellViewInfo()) APiece.SetIsNested(true);
  APiece.TopLevelColumn()->GetTables().Add(&APiece);
}

// Links the piece behind the last one and adds a matching entry to FCurrentCellBottoms. The two
// lists run in parallel and are indexed by the same piece number, so whatever adds or removes a
// piece must change both, as RemoveTableViewInfo does.
int32_t TdxTableViewInfoManager::AddTableViewInfo(TdxTableViewInfo& APiece) {
  if (TdxTableViewInfo* last = FTableViewInfos.Last()) {
    last->SetNextTableViewInfo(&APiece);
    APiece.SetPrevTableViewInfo(last);
  }
  FTableViewInfos.Add(&APiece);
  FCurrentCellBottoms.push_back(0);
  return FTableViewInfos.Count() - 1;
}

// ---- row separators ----

int32_t TdxTableViewInfoManager::GetStartTableViewInfoIndexByRowSeparatorIndex(int32_t ARowSeparatorIndex) const {
  // Searches from the last piece back, so the latest piece that can hold the line wins. With
  // pieces of rows 0-3 and 3-5, where row 3 is split, separator 3 gives piece 0 and separator 4
  // gives piece 1. If the second piece held rows 4-6 instead, separator 4 would give piece 1
  // through the equality test. Piece 0 is the fallback and is not tested, so a line above it also
  // ends there.
  for (int32_t i = FTableViewInfos.Count() - 1; i > 0; --i) {
    const TdxTableViewInfo& piece = *FTableViewInfos.GetItem(i);
    if (piece.TopRowIndex() < ARowSeparatorIndex) return i;
    // A row split between two pieces starts in the earlier one.
    if (piece.TopRowIndex() == ARowSeparatorIndex &&
        !(piece.PrevTableViewInfo() && piece.PrevTableViewInfo()->GetBottomRowIndex() == ARowSeparatorIndex))
      return i;
  }
  return 0;
}

// Finds the piece in which a cell ending at this line ends. A piece covers the lines from
// TopRowIndex + 1 to its bottom row + 1, because its top line ends no row of its own. With pieces
// of rows 0-3 and 3-5, separator 3 gives piece 0, but separator 4 gives piece 1: row 3 is split,
// and its real end lies in the later piece. A line that no piece covers yet yields the last piece.
int32_t TdxTableViewInfoManager::GetEndTableViewInfoIndexByRowSeparatorIndex(int32_t ARowSeparatorIndex) const {
  for (int32_t i = 0; i < FTableViewInfos.Count(); ++i) {
    const TdxTableViewInfo& piece = *FTableViewInfos.GetItem(i);
    const int32_t bottom = piece.GetBottomRowIndex();
    if (ARowSeparatorIndex < piece.TopRowIndex() + 1 || ARowSeparatorIndex > bottom + 1) continue;
    const TdxTableViewInfo* next = piece.NextTableViewInfo();
    if (ARowSeparatorIndex == bottom + 1 && next && next->TopRowIndex() == bottom) continue;
    return i;
  }
  return FTableViewInfos.Count() - 1;
}

void TdxTableViewInfoManager::SetRowSeparator(int32_t ARowSeparatorIndex,
                                              std::unique_ptr<TdxTableCellVerticalAnchor> AAnchor) {
  TdxTableViewInfo& piece = *FTableViewInfos.GetItem(GetStartTableViewInfoIndexByRowSeparatorIndex(ARowSeparatorIndex));
  const int32_t index = ARowSeparatorIndex - piece.TopRowIndex();
  // The index is negative when the line lies above the first piece. The anchor is then not stored
  // and is destroyed on return, since it was passed by value.
  if (index >= 0) piece.Anchors().SetItem(index, std::move(AAnchor));
}

void TdxTableViewInfoManager::SetRowSeparatorForCurrentTableViewInfo(
    int32_t ARowSeparatorIndex, std::unique_ptr<TdxTableCellVerticalAnchor> AAnchor) {
  TdxTableViewInfo& piece = *GetCurrentTableViewInfo();
  // The separator is capped at the first slot after the existing anchors, so the anchor list grows
  // by one at most. With top row 3 and two anchors, separator 7 becomes index 2. It is stored only
  // if the piece already has at least two rows; otherwise the anchor is dropped.
  const int32_t index = std::min(piece.TopRowIndex() + piece.Anchors().Count(), ARowSeparatorIndex) - piece.TopRowIndex();
  // A line above the current piece's first row belongs to an earlier piece.
  if (index < 0 || piece.Rows().Count() < index) return;
  piece.Anchors().SetItem(index, std::move(AAnchor));
}

// For a split row this is the upper line of its first part, because the lookup prefers the earlier
// piece. The slot can be empty if no separator has been stored there yet.
TdxTableCellVerticalAnchor* TdxTableViewInfoManager::GetRowStartAnchor(int32_t ARowIndex) const {
  const TdxTableViewInfo& piece = *FTableViewInfos.GetItem(GetStartTableViewInfoIndexByRowSeparatorIndex(ARowIndex));
  return piece.Anchors().GetItem(ARowIndex - piece.TopRowIndex());
}

TdxColumn* TdxTableViewInfoManager::GetRowStartColumn(int32_t ARowIndex) const {
  return FTableViewInfos.GetItem(GetStartTableViewInfoIndexByRowSeparatorIndex(ARowIndex))->Column();
}

// ---- cells ----

TdxTableViewInfo* TdxTableViewInfoManager::GetCurrentTableViewInfo() const {
  return FTableViewInfos.GetItem(FCurrentTableViewInfoIndex);
}

// Climbs to the outermost manager, so a nested table reports the piece of the enclosing top-level
// table and not its own.
int32_t TdxTableViewInfoManager::GetCurrentTopLevelTableViewInfoIndex() const {
  const TdxTableViewInfoManager* manager = this;
  while (manager->FParentTableViewInfoManager) manager = manager->FParentTableViewInfoManager;
  return manager->FCurrentTableViewInfoIndex;
}

// Sets the column for this table and then, through the piece's parent cell, for each enclosing
// table in turn, so that all nesting levels refer to columns that contain one another.
// SetColumnController must have been called before.
void TdxTableViewInfoManager::SetCurrentParentColumn(TdxTableViewInfo& APiece) {
  FColumnController->SetCurrentParentColumn(*APiece.Column());
  if (FParentTableViewInfoManager && APiece.ParentTableCellViewInfo())
    FParentTableViewInfoManager->SetCurrentParentColumn(APiece.ParentTableCellViewInfo()->TableViewInfo());
}

void TdxTableViewInfoManager::BeforeStartNextCell(const TdxLayoutGridRectangle& AGridBounds) {
  // This is the same lookup that StartNextCell makes for the cell's first row, so the piece made
  // current here is the one that receives the cell's first part. When the piece stays the same,
  // the parents and columns are left as they are.
  const int32_t index = GetStartTableViewInfoIndexByRowSeparatorIndex(AGridBounds.RowIndex);
  if (index == FCurrentTableViewInfoIndex) return;
  FCurrentTableViewInfoIndex = index;
  TdxTableViewInfo& piece = *FTableViewInfos.GetItem(index);
  // The enclosing tables follow to the piece that holds this one, so that their cell
  // bottoms and moves to the next column go to that piece too.
  if (FParentTableViewInfoManager && piece.ParentTableCellViewInfo())
    FParentTableViewInfoManager->SetCurrentTableCellViewInfo(piece.ParentTableCellViewInfo());
  SetCurrentParentColumn(piece);
}

// Adds rows one by one until ARowIndex exists, which leaves no gaps. That keeps a row's position
// in the piece equal to its row number minus TopRowIndex, and the rest of the code indexes rows on
// that basis.
void TdxTableViewInfoManager::EnsureTableRowViewInfo(TdxTableViewInfo& APiece, int32_t ARowIndex) {
  while (ARowIndex >= APiece.TopRowIndex() + APiece.Rows().Count())
    APiece.Rows().Add(CreateTableRowViewInfo(APiece, APiece.TopRowIndex() + APiece.Rows().Count()));
}

// The row range is relative to the piece and excludes ALastRow: AFirstRow 1 and ALastRow 3 put the
// cell in rows 1 and 2. The cell is listed once in Cells() but in every row it covers, so a
// vertical merge can be found from each of its rows. An empty range adds it to Cells() only.
void TdxTableViewInfoManager::AddTableCellViewInfo(TdxTableViewInfo& APiece, TdxTableCellViewInfo& ACell,
                                                   int32_t ALastRow, int32_t AFirstRow) {
  APiece.Cells().Add(&ACell);
  for (int32_t position = AFirstRow; position < ALastRow; ++position) {
    EnsureTableRowViewInfo(APiece, APiece.TopRowIndex() + position);
    TdxTableCellViewInfoCollection& cells = APiece.Rows().GetItem(position)->Cells();
    cells.Insert(CellInsertIndex(cells, ACell.Left()), &ACell);
  }
}

TdxTableCellViewInfo& TdxTableViewInfoManager::AddCellViewInfo(TdxTableViewInfo& APiece, TdxTableCell& ACell,
                                                                const TdxRect& ABounds, const TdxRect& ATextBounds,
                                                                const TdxLayoutGridRectangle& AGridBounds,
                                                                int32_t ATop, int32_t ABottom) {
  // The text position is made relative to the grid cell's left edge. With a cell left of 110, a
  // text left of 15 and a grid left of 100, the text left becomes 25 and the text offset 10.
  const int32_t gridLeft = AGridBounds.Bounds.Left;
  auto* cell = new TdxTableCellViewInfo(APiece, ACell, ABounds.Left, ABounds.Width(), ATextBounds.Width(),
                                        ABounds.Left + ATextBounds.Left - gridLeft, ABounds.Left - gridLeft, ATop,
                                        ABottom, AGridBounds.RowIndex, AGridBounds.RowSpan);
  AddTableCellViewInfo(APiece, *cell, ABottom, ATop);
  return *cell;
}

// Take pieces of rows 0-3 and 3-6 and a cell that starts at row 2 and spans 4 rows. The first
// piece gets anchors 2 to 4, cut from 6 at its last anchor, which covers rows 2 and 3. The last
// piece gets 0 to 2 + 4 - 3 = 3, which covers rows 3, 4 and 5. Row 3 is split and so appears in
// both parts. Pieces in between are filled from top to bottom.
void TdxTableViewInfoManager::StartNextCell(TdxTableCell& ACell, const TdxRect& ABounds, const TdxRect& ATextBounds,
                                            const TdxLayoutGridRectangle& AGridBounds) {
  const int32_t rowIndex = AGridBounds.RowIndex;
  const int32_t first = GetStartTableViewInfoIndexByRowSeparatorIndex(rowIndex);
  const int32_t last = GetEndTableViewInfoIndexByRowSeparatorIndex(rowIndex + AGridBounds.RowSpan);
  TdxTableViewInfo& firstPiece = *FTableViewInfos.GetItem(first);
  const int32_t top = rowIndex - firstPiece.TopRowIndex();
  int32_t bottom = top + AGridBounds.RowSpan;
  // Without a next piece the bottom is not cut, because the anchors below may not have been set
  // yet; the rows the cell needs are created when it is added.
  if (firstPiece.NextTableViewInfo() && bottom > LastAnchorIndex(firstPiece)) bottom = LastAnchorIndex(firstPiece);
  InternalSetCurrentTableCellViewInfo(&AddCellViewInfo(firstPiece, ACell, ABounds, ATextBounds, AGridBounds, top, bottom));
  for (int32_t i = first + 1; i < last; ++i) {
    TdxTableViewInfo& middle = *FTableViewInfos.GetItem(i);
    AddCellViewInfo(middle, ACell, ABounds, ATextBounds, AGridBounds, 0, LastAnchorIndex(middle));
  }
  if (last > first) {
    TdxTableViewInfo& lastPiece = *FTableViewInfos.GetItem(last);
    AddCellViewInfo(lastPiece, ACell, ABounds, ATextBounds, AGridBounds, 0,
                    rowIndex + AGridBounds.RowSpan - lastPiece.TopRowIndex());
  }
}

// Changes the cell here and in the column controller, but neither the piece index nor the parents.
// Callers inside this class use it when they set the index themselves or know it is already right;
// SetCurrentTableCellViewInfo is the variant that brings everything into line.
void TdxTableViewInfoManager::InternalSetCurrentTableCellViewInfo(TdxTableCellViewInfo* ACellViewInfo) {
  FCurrentTableCellViewInfo = ACellViewInfo;
  if (FColumnController) FColumnController->SetCurrentTableCellViewInfo(ACellViewInfo);
}

void TdxTableViewInfoManager::SetCurrentTableCellViewInfo(TdxTableCellViewInfo* ACellViewInfo) {
  InternalSetCurrentTableCellViewInfo(ACellViewInfo);
  if (!ACellViewInfo) return;
  // A cell whose piece is not in this table's list gives -1 from IndexOf, which becomes piece 0 so
  // that the index stays usable.
  FCurrentTableViewInfoIndex = std::max(0, FTableViewInfos.IndexOf(&ACellViewInfo->TableViewInfo()));
  if (FParentTableViewInfoManager && ACellViewInfo->TableViewInfo().ParentTableCellViewInfo())
    FParentTableViewInfoManager->SetCurrentTableCellViewInfo(ACellViewInfo->TableViewInfo().ParentTableCellViewInfo());
}

int32_t TdxTableViewInfoManager::GetCurrentCellTop() const {
  const TdxTableCellVerticalAnchor* top = FCurrentTableCellViewInfo->TopAnchor();
  return top ? top->VerticalPosition() : 0;
}

// The bottom is kept per piece, so text that has moved on to another piece does not disturb the
// value gathered for the earlier one. At least one piece must exist.
int32_t TdxTableViewInfoManager::GetCurrentCellBottom() const {
  return FCurrentCellBottoms[static_cast<size_t>(FCurrentTableViewInfoIndex)];
}

void TdxTableViewInfoManager::SetCurrentCellBottom(int32_t AValue) {
  FCurrentCellBottoms[static_cast<size_t>(FCurrentTableViewInfoIndex)] = AValue;
}

void TdxTableViewInfoManager::SetCurrentCellHasContent() {
  if (FCurrentTableCellViewInfo) FCurrentTableCellViewInfo->SetHasContent(true);
}

// True only if nothing stands above the cell at any nesting level: the cell starts at its piece's
// top line, the piece is the first content in its parent cell, and the same holds for each
// enclosing table.
bool TdxTableViewInfoManager::IsFirstTableRowViewInfoInColumn() const {
  if (GetCurrentCellTopAnchorIndex() > 0 || !IsFirstContentInParentCell()) return false;
  return !FParentTableViewInfoManager || FParentTableViewInfoManager->IsFirstTableRowViewInfoInColumn();
}

int32_t TdxTableViewInfoManager::GetCurrentCellSplitAnchorIndex() const {
  // None of the cell's text stays: the table row splits above the cell's first row, so a
  // vertical merge moves on whole instead of leaving its upper rows without it.
  if (FCurrentTableCellViewInfo->HasContent()) return FCurrentTableCellViewInfo->TopAnchorIndex() + 1;
  return GetCurrentCellBottomAnchorIndex();
}

TdxTableCellVerticalAnchor* TdxTableViewInfoManager::GetBottomCellAnchor() const {
  return GetCurrentTableViewInfo()->Anchors().GetItem(GetCurrentCellBottomAnchorIndex());
}

// ---- the next column ----

TdxTableCellViewInfo* TdxTableViewInfoManager::FindSuitableTableCellViewInfo(const TdxTableCellViewInfoCollection& ACells,
                                                                           const TdxTableCell& ACell) {
  // The search runs backwards so that, when a cell is listed more than once, its last part is
  // returned. Cells are compared by the identity of the model cell, not by position.
  for (int32_t i = ACells.Count() - 1; i >= 0; --i)
    if (&ACells.GetItem(i)->Cell() == &ACell) return ACells.GetItem(i);
  return nullptr;
}

void TdxTableViewInfoManager::AfterMoveRowToNextColumn() {
  // Must be read before the switch to the next piece, since the value is looked up by the current
  // piece index.
  const int32_t bottom = GetCurrentCellBottom();
  if (TdxTableViewInfo* next = FColumnController->GetViewInfo())
    ReuseNextTableViewInfo(*next, bottom);
  else
    OpenNextTableViewInfo(bottom);
  TdxTableCellVerticalAnchor& top = *GetCurrentTableViewInfo()->Anchors().First();
  TdxRow& row = FRowsController->CurrentRow();
  // The moved text row is placed below the top line of the new piece, keeping its left, right and
  // height. With the line at 100, a bottom text indent of 15 and space before of 10, a row 20 high
  // runs from 125 to 145. The horizontal start is set afterwards, once the row has its new bounds.
  const int32_t y = top.VerticalPosition() + top.BottomTextIndent() + row.SpaceBefore();
  row.SetBounds(TdxRect{row.Bounds().Left, y, row.Bounds().Right, y + row.Bounds().Height()});
  FRowsController->HorizontalPositionController().SetCurrentRowInitialHorizontalPosition();
}

void TdxTableViewInfoManager::ReuseNextTableViewInfo(TdxTableViewInfo& ANext, int32_t ACurrentCellBottom) {
  TdxTableViewInfo& previous = *GetCurrentTableViewInfo();
  // If the cell already has a part in that piece, for example because a neighbour's split made
  // one, only the current piece and cell change. Otherwise the split line decides whether the next
  // piece must first be extended upwards to start at this cell's split row.
  TdxTableCellViewInfo* found = FindSuitableTableCellViewInfo(ANext.Cells(), FCurrentTableCellViewInfo->Cell());
  if (!found) {
    const int32_t split = GetCurrentCellSplitAnchorIndex();
    if (previous.TopRowIndex() + split - 1 < ANext.TopRowIndex())
      MoveRowsInFrontOfNextPiece(previous, ANext, split, ACurrentCellBottom);
    found = &ContinueCurrentCellIn(previous, ANext, split);
  }
  FCurrentTableViewInfoIndex = FTableViewInfos.IndexOf(&ANext);
  InternalSetCurrentTableCellViewInfo(found);
  // The closing line of the piece left behind only moves down, so it stays below the tallest cell
  // that has left it so far.
  if (TdxTableCellVerticalAnchor* last = previous.Anchors().Last())
    last->SetVerticalPosition(std::max(last->VerticalPosition(), ACurrentCellBottom));
}

// The current cell's part in the next piece, which starts with the row split at ASplit:
// the one the split made, else a new one.
TdxTableCellViewInfo& TdxTableViewInfoManager::ContinueCurrentCellIn(TdxTableViewInfo& ACurrent, TdxTableViewInfo& ANext,
                                                                     int32_t ASplit) {
  TdxTableCellViewInfo& cell = *FCurrentTableCellViewInfo;
  // The next piece has to begin with the very row that is split. With a current top row of 2 and a
  // split at anchor 3, that is row 4; any other top row would give the new part the wrong
  // position.
  if (ANext.TopRowIndex() != ACurrent.TopRowIndex() + ASplit - 1) TzaDiveDizuExceptions::ThrowInternalException();
  if (TdxTableCellViewInfo* found = FindSuitableTableCellViewInfo(ANext.Cells(), cell.Cell())) return *found;
  auto* next = new TdxTableCellViewInfo(ANext, cell.Cell(), cell.Left(), cell.Width(), cell.TextWidth(),
                                        cell.TextLeft(), cell.TextOffset(), 0, 1, cell.StartRowIndex(), cell.RowSpan());
  AddTableCellViewInfo(ANext, *next, 1, 0);
  cell.SetBottomAnchorIndexToLastAnchor();
  return *next;
}

// ANext was opened lower down by a taller vertical merge of this table row; the current
// cell's row splits at ASplit above it, so the rows from there to ANext's first row
// (which both pieces share) move in front of ANext's own.
void TdxTableViewInfoManager::MoveRowsInFrontOfNextPiece(TdxTableViewInfo& ACurrent, TdxTableViewInfo& ANext,
                                                         int32_t ASplit, int32_t ACurrentCellBottom) {
  // Checked before anything is changed: the two pieces must share the row at the seam, and no cell
  // of the current piece may start at or below the split line, since the rows there are about to
  // be removed from it.
  if (ACurrent.GetBottomRowIndex() != ANext.TopRowIndex()) TzaDiveDizuExceptions::ThrowInternalException();
  for (int32_t i = 0; i < ACurrent.Cells().Count(); ++i)
    if (ACurrent.Cells().GetItem(i)->TopAnchorIndex() >= ASplit) TzaDiveDizuExceptions::ThrowInternalException();
  // With a current piece of rows 0-3, a next piece starting at row 3 and a split at anchor 2, the
  // next piece now starts at row 1. The current piece keeps rows 0 and 1 and anchors 0 to 2, so
  // row 1 becomes the shared row.
  StartNextPieceAtRow(ANext, ACurrent.TopRowIndex() + ASplit - 1);

  const TdxTableCellVerticalAnchor* last = ACurrent.Anchors().Last();
  // Taken before the anchors are removed, because the old last line may lie lower than the current
  // cell's bottom and the new closing line must not end up above it.
  const int32_t splitY = std::max(ACurrentCellBottom, last ? last->VerticalPosition() : 0);
  ACurrent.Rows().RemoveRows(ASplit, ACurrent.Rows().Count() - ASplit);
  ACurrent.Anchors().RemoveAnchors(ASplit + 1, ACurrent.Anchors().Count() - ASplit - 1);
  ACurrent.Anchors().SetItem(ASplit, std::make_unique<TdxTableCellVerticalAnchor>(
                                         splitY, CopySegments(ACurrent.Anchors().GetItem(ASplit - 1)), 0));
  SplitCellsByAnchor(ACurrent, ANext, ASplit);
}

// APiece gets row view infos from ARowIndex up to its first row; the cells on its first
// row run on from the previous piece over them, the others move down.
void TdxTableViewInfoManager::StartNextPieceAtRow(TdxTableViewInfo& APiece, int32_t ARowIndex) {
  const int32_t delta = APiece.TopRowIndex() - ARowIndex;
  APiece.SetTopRowIndex(ARowIndex);
  for (int32_t i = 0; i < delta; ++i) APiece.Rows().Insert(i, CreateTableRowViewInfo(APiece, ARowIndex + i));
  for (int32_t i = 0; i < APiece.Cells().Count(); ++i) {
    TdxTableCellViewInfo& cell = *APiece.Cells().GetItem(i);
    // Determined before any anchor index changes. A cell that runs on keeps top anchor 0 and only
    // its bottom moves: with a delta of 2, anchors 0 to 1 become 0 to 3, while a cell at 1 to 2
    // becomes 3 to 4.
    const bool runsOn = cell.TopAnchorIndex() == 0 && cell.BottomAnchorIndex() > 0;
    if (!runsOn) cell.SetTopAnchorIndex(cell.TopAnchorIndex() + delta);
    cell.ShiftBottom(delta);
    for (int32_t row = 0; runsOn && row < delta; ++row) {
      TdxTableCellViewInfoCollection& cells = APiece.Rows().GetItem(row)->Cells();
      cells.Insert(CellInsertIndex(cells, cell.Left()), &cell);
    }
  }
  // The lines between the new rows are placed once their cells are laid out here.
  APiece.Anchors().ShiftForward(1, delta);
}

void TdxTableViewInfoManager::OpenNextTableViewInfo(int32_t ACurrentCellBottom) {
  TdxTableViewInfo& current = *GetCurrentTableViewInfo();
  const int32_t split = GetCurrentCellSplitAnchorIndex();
  // The new piece starts with the row above the split line, so both pieces hold that row: a top
  // row of 2 and a split at anchor 3 give a new top row of 4. It counts as first content in its
  // parent cell, which also lets RemoveTableViewInfo give up its column. The vertical border
  // positions are copied, so each piece has its own.
  auto* next = new TdxTableViewInfo(*FTable, FColumnController->GetCurrentTopLevelColumn(),
                                    FColumnController->GetParentColumn(), CopyPositions(current.VerticalBorderPositions()),
                                    current.TopRowIndex() + split - 1, GetParentTableCellViewInfo(), true);
  FColumnController->GetParent()->AddInnerTable(next);
  next->SetTextAreaLeft(current.TextAreaLeft());
  next->SetLeftOffset(current.LeftOffset());
  next->SetModelRelativeIndent(current.ModelRelativeIndent());
  AddTableViewInfo(*next);
  RegisterTableViewInfo(*next);
  FColumnController->AddTableViewInfo(*next);

  // The rows and lines are moved first; then the two lines at the seam are set, and only after
  // that are the cells split. The order matters because SplitCellsByAnchor ends the upper parts at
  // the current piece's last anchor, which must by then be the split line.
  MoveRowAndAnchor(current, *next, split);
  const TdxTableCellVerticalAnchor* above = current.Anchors().GetItem(split - 1);
  current.Anchors().SetItem(split, std::make_unique<TdxTableCellVerticalAnchor>(ACurrentCellBottom, CopySegments(above), 0));
  // The new top line lies at the top of the new column and takes its segments and text indent from
  // the line above the split row, so the continued row opens with the same border as its first
  // part.
  next->Anchors().SetItem(0, std::make_unique<TdxTableCellVerticalAnchor>(
                                 next->Column()->Bounds().Top, CopySegments(above), above ? above->BottomTextIndent() : 0));
  SplitCellsByAnchor(current, *next, split);
  TdxTableCellViewInfo& continued = ContinueCurrentCellIn(current, *next, split);
  FCurrentTableViewInfoIndex = FTableViewInfos.Count() - 1;
  InternalSetCurrentTableCellViewInfo(&continued);
}

// With rows 0-4, anchors 0-5 and a split at anchor 3, the target gets new objects for rows 2, 3
// and 4, while the source keeps rows 0 to 2. Anchors 4 and 5 become the target's 2 and 3, with
// position 0 until those rows are laid out in the new column. Target anchor 1, the lower end of
// the split row, is not filled here. The new rows hold no cells yet.
void TdxTableViewInfoManager::MoveRowAndAnchor(TdxTableViewInfo& ASource, TdxTableViewInfo& ATarget,
                                               int32_t AAnchorIndex) {
  const int32_t firstRow = AAnchorIndex - 1;
  for (int32_t i = firstRow; i < ASource.Rows().Count(); ++i)
    ATarget.Rows().Add(CreateTableRowViewInfo(ATarget, ASource.Rows().GetItem(i)->RowIndex()));
  if (firstRow + 1 < ASource.Rows().Count())
    ASource.Rows().RemoveRows(firstRow + 1, ASource.Rows().Count() - firstRow - 1);
  for (int32_t i = AAnchorIndex + 1; i < ASource.Anchors().Count(); ++i)
    if (const TdxTableCellVerticalAnchor* anchor = ASource.Anchors().GetItem(i))
      ATarget.Anchors().SetItem(i - AAnchorIndex + 1, anchor->CloneWithNewVerticalPosition(0));
  if (AAnchorIndex + 1 < ASource.Anchors().Count())
    ASource.Anchors().RemoveAnchors(AAnchorIndex + 1, ASource.Anchors().Count() - AAnchorIndex - 1);
}

// Every cell of the row above the split line gets a part in ATarget unless it has one.
void TdxTableViewInfoManager::SplitCellsByAnchor(TdxTableViewInfo& ASource, TdxTableViewInfo& ATarget,
                                                 int32_t AAnchorIndex) {
  const TdxTableCellViewInfoCollection& cells = ASource.Rows().GetItem(AAnchorIndex - 1)->Cells();
  for (int32_t i = 0; i < cells.Count(); ++i) {
    TdxTableCellViewInfo& cell = *cells.GetItem(i);
    if (!FindSuitableTableCellViewInfo(ATarget.Cells(), cell.Cell())) {
      auto* split = new TdxTableCellViewInfo(ATarget, cell.Cell(), cell.Left(), cell.Width(), cell.TextWidth(),
                                             cell.TextLeft(), cell.TextOffset(), 0,
                                             std::max(1, cell.BottomAnchorIndex() - AAnchorIndex + 1),
                                             cell.StartRowIndex(), cell.RowSpan());
      AddTableCellViewInfo(ATarget, *split, split->BottomAnchorIndex(), 0);
    }
    cell.SetBottomAnchorIndexToLastAnchor();
  }
}

// ---- rollback and completion ----

void TdxTableViewInfoManager::RemoveTableViewInfo(int32_t AIndex) {
  // The local reference keeps the piece alive after it is taken out of the list, as the column,
  // parent cell and links are still read from it.
  TdxReference<TdxTableViewInfo> piece(FTableViewInfos.GetItem(AIndex));
  // A first piece that follows other content in its parent cell shares its column with that
  // content, so the column has to stay. In the other cases the column is handed to
  // RemoveGeneratedColumn.
  const bool keepColumn = AIndex == 0 && !piece->FirstContentInParentCell();
  piece->TopLevelColumn()->RemoveTableViewInfoWithContent(*piece);
  if (TdxTableViewInfo* previous = piece->PrevTableViewInfo()) previous->SetNextTableViewInfo(nullptr);
  FTableViewInfos.Delete(AIndex);
  FCurrentCellBottoms.erase(FCurrentCellBottoms.begin() + AIndex);
  FColumnController->RemoveTableViewInfo(*piece);
  if (TdxTableCellViewInfo* parent = piece->ParentTableCellViewInfo()) parent->RemoveInnerTable(*piece);
  if (!keepColumn) FColumnController->RemoveGeneratedColumn(*piece->Column());
}

void TdxTableViewInfoManager::RemoveAllInvalidRowsOnColumnOverfull(int32_t AFirstInvalidRow) {
  const int32_t index = GetStartTableViewInfoIndexByRowSeparatorIndex(AFirstInvalidRow);
  // Pieces are removed from the end, so the remaining indexes stay valid and each removed piece is
  // the last in the chain. For a split row the lookup gives the earlier piece, so both of its
  // parts are dropped.
  for (int32_t i = FTableViewInfos.Count() - 1; i > index; --i) RemoveTableViewInfo(i);
  TdxTableViewInfo& piece = *FTableViewInfos.GetItem(index);
  if (AFirstInvalidRow == piece.TopRowIndex()) {
    RemoveTableViewInfo(index);
  } else {
    piece.RemoveRowsFromIndex(AFirstInvalidRow - piece.TopRowIndex());
    piece.SetNextTableViewInfo(nullptr);
  }
  // Brings the index back into range after pieces are removed; with no pieces left it becomes 0.
  FCurrentTableViewInfoIndex = std::clamp(FCurrentTableViewInfoIndex, 0, std::max(0, FTableViewInfos.Count() - 1));
}

void TdxTableViewInfoManager::FixColumnOverflow() {
  // Nested tables are left alone; only the top-level manager adjusts its closing lines.
  if (FParentTableViewInfoManager) return;
  for (int32_t i = 0; i < FTableViewInfos.Count(); ++i) {
    TdxTableViewInfo& piece = *FTableViewInfos.GetItem(i);
    TdxTableCellVerticalAnchor* last = piece.Anchors().Last();
    const int32_t bottom = piece.Column()->Bounds().Bottom;
    if (last && last->VerticalPosition() > bottom) last->SetVerticalPosition(bottom);
  }
}

// Hands control back to the enclosing table at the cell that holds the last piece, because text
// after the nested table continues there and not where the table began. Nothing happens before a
// restart, for a top-level table or when no piece is left. The cell is set first and the columns
// after it.
void TdxTableViewInfoManager::LeaveCurrentTable(bool ABeforeRestart) {
  if (ABeforeRestart || !FParentTableViewInfoManager || FTableViewInfos.Count() == 0) return;
  TdxTableCellViewInfo* parent = FTableViewInfos.Last()->ParentTableCellViewInfo();
  if (!parent) return;
  FParentTableViewInfoManager->SetCurrentTableCellViewInfo(parent);
  FParentTableViewInfoManager->SetCurrentParentColumn(parent->TableViewInfo());
}
