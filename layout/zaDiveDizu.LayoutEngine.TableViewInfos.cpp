/*
 * Implements the rows, cells, anchors and lists that make up a laid-out table piece. Rows and
 * cells store no vertical positions: they hold indexes into the piece's anchors, so moving an
 * anchor moves what is attached to it. Row indexes count within the whole table, anchor indexes
 * within the piece, and the piece's TopRowIndex converts between them. Rows without cell spacing
 * keep a list of shared vertical borders, while rows with spacing create table and cell borders
 * afresh on each export. Cells also map their paragraphs to text rows of a column and link nested
 * tables to it.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <initializer_list>

// Doubles the stored value, so 15 model units give a spacing of 30; any other unit type counts as
// no spacing.
int32_t GetActualCellSpacing(const TdxTableRow& ARow) {
  const TdxCellSpacing& spacing = ARow.GetCellSpacing();
  return spacing.GetType() == TdxWidthUnitType::ModelUnits ? 2 * spacing.GetValue() : 0;
}

namespace {

const TdxDocumentModelUnitToLayoutUnitConverter& ConverterOf(const TdxTable& ATable) {
  return ATable.GetDocumentModel()->ToDocumentLayoutUnitConverter();
}

}  // namespace

// ---- anchors ------------------------------------------------------------------------

std::unique_ptr<TdxTableCellVerticalAnchor> TdxTableCellVerticalAnchor::CloneWithNewVerticalPosition(int32_t AY) const {
  auto result = std::make_unique<TdxTableCellVerticalAnchor>(AY, nullptr, FBottomTextIndent);
  result->FCellBorders = FCellBorders;
  result->SetTopTextIndent(FTopTextIndent);
  return result;
}

// An index outside the list gives null instead of failing, which the row and cell anchor lookups
// pass on to their callers.
TdxTableCellVerticalAnchor* TdxTableCellVerticalAnchorCollection::GetItem(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FAnchors[static_cast<size_t>(AIndex)].get() : nullptr;
}

void TdxTableCellVerticalAnchorCollection::SetItem(int32_t AIndex,
                                                   std::unique_ptr<TdxTableCellVerticalAnchor> AAnchor) {
  // Grows the list to fit and leaves null gaps: setting index 4 in a list of 2 leaves 2 and 3
  // empty. AIndex must not be negative.
  if (AIndex >= Count()) FAnchors.resize(static_cast<size_t>(AIndex) + 1);
  auto& slot = FAnchors[static_cast<size_t>(AIndex)];
  if (slot != AAnchor) slot = std::move(AAnchor);
}

void TdxTableCellVerticalAnchorCollection::RemoveAnchors(int32_t AStartIndex, int32_t ACount) {
  // Runs from the back so that an erase does not shift the anchors still to be removed; indexes
  // outside the list are skipped.
  for (int32_t i = AStartIndex + ACount - 1; i >= AStartIndex; --i)
    if (i >= 0 && i < Count()) FAnchors.erase(FAnchors.begin() + i);
}

// Opens ADelta empty slots at AFrom. With anchors A, B, C, shifting from 1 by 2 gives A, null,
// null, B, C, and the gap is then open to SetItem.
void TdxTableCellVerticalAnchorCollection::ShiftForward(int32_t AFrom, int32_t ADelta) {
  if (ADelta <= 0) return;
  AFrom = std::clamp(AFrom, 0, Count());
  FAnchors.resize(FAnchors.size() + static_cast<size_t>(ADelta));
  // The source and target ranges can overlap, so the move starts at the end; moved-from
  // unique_ptrs are null, which makes the gap.
  std::move_backward(FAnchors.begin() + AFrom, FAnchors.end() - ADelta, FAnchors.end());
}

int32_t TdxTableCellVerticalAnchorCollection::GetAnchorIndex(int32_t AY) const {
  bool found = false;
  const int32_t index = BinarySearchBoxes(*this, TdxTableCellVerticalAnchorYComparable(AY), &found);
  // Without an exact hit the answer is one below the index the search returned, capped at the last
  // anchor. A returned 0 therefore becomes -1, which callers must allow for.
  return found ? index : std::min(index - 1, Count() - 1);
}

void TdxTableCellVerticalAnchorCollection::MoveVertically(int32_t ADeltaY) const {
  // Slots may be null after SetItem or ShiftForward, hence the test.
  for (const auto& anchor : FAnchors)
    if (anchor) anchor->MoveVertically(ADeltaY);
}

// ---- lists ---------------------------------------------------------------------------

void TdxTableRowViewInfoCollection::RemoveRows(int32_t AStartIndex, int32_t ACount) {
  // Goes backwards for the same reason as RemoveAnchors: deleting row i must not renumber rows
  // still to be deleted.
  for (int32_t i = AStartIndex + ACount - 1; i >= AStartIndex; --i)
    if (i >= 0 && i < Count()) Delete(i);
}

void TdxTableRowViewInfoCollection::ShiftForward(int32_t ADelta) {
  // Puts null placeholders at the front, so code walking the rows has to test for null until real
  // rows take their places.
  for (int32_t i = 0; i < ADelta; ++i) Insert(0, nullptr);
}

void TdxTableViewInfoCollection::ExportTo(IdxDocumentLayoutExporter& AExporter) const {
  for (int32_t i = 0; i < Count(); ++i) GetItem(i)->ExportTo(AExporter);
}

// Moves the listed pieces alone; tables nested in their cells are reached through
// MoveVerticallyRecursive.
void TdxTableViewInfoCollection::MoveVertically(int32_t ADeltaY) const {
  for (int32_t i = 0; i < Count(); ++i) GetItem(i)->MoveVertically(ADeltaY);
}

void TdxTableViewInfoCollection::ExportBackground(IdxDocumentLayoutExporter& AExporter) const {
  // Pieces of nested tables are passed over here, although ExportTo above sends them all.
  for (int32_t i = 0; i < Count(); ++i)
    if (GetItem(i)->Table().NestedLevel() == 0) GetItem(i)->ExportBackground(AExporter);
}

// ---- rows ----------------------------------------------------------------------------

TdxTableRowViewInfoBase::~TdxTableRowViewInfoBase() = default;

// FRowIndex counts in the whole table, so it is not an index into the piece's Rows list.
TdxTableRow& TdxTableRowViewInfoBase::Row() const { return *FTableViewInfo->Table().Rows().GetItem(FRowIndex); }

// In a piece whose TopRowIndex is 10, table row 12 has its top at anchor 2.
int32_t TdxTableRowViewInfoBase::TopAnchorIndex() const { return FRowIndex - FTableViewInfo->TopRowIndex(); }

TdxTableCellVerticalAnchor* TdxTableRowViewInfoBase::TopAnchor() const {
  return FTableViewInfo->Anchors().GetItem(TopAnchorIndex());
}

TdxTableCellVerticalAnchor* TdxTableRowViewInfoBase::BottomAnchor() const {
  return FTableViewInfo->Anchors().GetItem(BottomAnchorIndex());
}

bool TdxTableRowViewInfoBase::IsFirstRow() const { return FTableViewInfo->Rows().First() == this; }
bool TdxTableRowViewInfoBase::IsLastRow() const { return FTableViewInfo->Rows().Last() == this; }

// Stays within the piece: its first row has no previous one, even where the table has rows before
// it.
TdxTableRowViewInfoBase* TdxTableRowViewInfoBase::GetPrevious() const {
  const int32_t index = FTableViewInfo->Rows().IndexOf(this);
  return index > 0 ? FTableViewInfo->Rows().GetItem(index - 1) : nullptr;
}

TdxTableRowViewInfoBase* TdxTableRowViewInfoBase::GetNext() const {
  const TdxTableRowViewInfoCollection& rows = FTableViewInfo->Rows();
  const int32_t index = rows.IndexOf(this);
  return index >= 0 && index + 1 < rows.Count() ? rows.GetItem(index + 1) : nullptr;
}

bool TdxTableRowViewInfoBase::ContainsEmptyCell() const {
  for (int32_t i = 0; i < FCells.Count(); ++i)
    if (FCells.GetItem(i)->HasContent()) return true;
  return false;
}

TdxTableRowViewInfoNoCellSpacing::TdxTableRowViewInfoNoCellSpacing(TdxTableViewInfo& ATableViewInfo, int32_t ARowIndex)
    : TdxTableRowViewInfoBase(ATableViewInfo, ARowIndex) {
  // The borders are worked out once, here; later changes to cell spans or borders show up after
  // another CalculateVerticalBorders call.
  CalculateVerticalBorders();
}

// Makes one border more than there are cells. Layout and model columns are counted separately
// because their spans may differ. With 1 layout column before the row and layout spans of 2 and 3,
// the layout indexes are 1, 3 and 6. Lookups by column rely on this ascending order.
void TdxTableRowViewInfoNoCellSpacing::CalculateVerticalBorders() {
  FVerticalBorders.clear();
  const TdxTableRow& row = Row();
  const TdxTable& table = TableViewInfo().Table();
  const TdxTableBorderCalculator calculator;
  const TdxTableCellCollection& cells = row.Cells();
  int32_t layoutIndex = const_cast<TdxTableRow&>(row).LayoutProperties().FGridBefore;
  int32_t modelIndex = row.GetGridBefore();
  for (int32_t i = 0; i <= cells.Count(); ++i) {
    // The outer borders touch a cell on one side only, so null is passed for the other side.
    const TdxBorderInfo* left = i > 0 ? &cells.GetItem(i - 1)->GetActualRightCellBorder() : nullptr;
    const TdxBorderInfo* right = i < cells.Count() ? &cells.GetItem(i)->GetActualLeftCellBorder() : nullptr;
    FVerticalBorders.push_back(std::make_unique<TdxTableCellVerticalBorderViewInfo>(
        *this, calculator.GetVerticalBorderSource(table, left, right), layoutIndex, modelIndex, ConverterOf(table)));
    // The last border has no cell after it whose span could be added.
    if (i == cells.Count()) break;
    layoutIndex += cells.GetItem(i)->LayoutProperties().FColumnSpan;
    modelIndex += cells.GetItem(i)->GetColumnSpan();
  }
}

void TdxTableRowViewInfoNoCellSpacing::ExportTo(IdxDocumentLayoutExporter& AExporter) {
  for (const auto& border : FVerticalBorders) border->ExportTo(TableViewInfo(), AExporter);
}

TdxRect TdxTableRowViewInfoNoCellSpacing::GetBounds() const {
  if (!HasAnchors()) return {};
  const TdxTableViewInfo& piece = TableViewInfo();
  TdxTableRow& row = Row();
  const TdxTableCellVerticalAnchor* bottom = BottomAnchor();
  const int32_t top = TopAnchor()->VerticalPosition();
  // The indent below the bottom anchor belongs to the row just when it ends the piece; otherwise
  // the row stops at the anchor it shares with the next one.
  const int32_t bottomY = bottom->VerticalPosition() + (IsLastRow() ? bottom->BottomTextIndent() : 0);
  const int32_t left = piece.GetVerticalBorderPosition(row.LayoutProperties().FGridBefore);
  const int32_t right = piece.GetVerticalBorderPosition(piece.Table().GetLastCellColumnIndexConsiderRowGrid(row, true));
  return {left, top, right, bottomY};
}

// Gives the first border at or after the asked column, or the list size if there is none. With
// borders at 1, 3 and 6, asking for 4 gives position 2.
int32_t TdxTableRowViewInfoNoCellSpacing::GetBorderIndexByColumnIndex(int32_t ALayoutBorderIndex) const {
  const auto found =
      std::lower_bound(FVerticalBorders.begin(), FVerticalBorders.end(), ALayoutBorderIndex,
                       [](const auto& ABorder, int32_t AValue) { return ABorder->LayoutBorderIndex() < AValue; });
  return static_cast<int32_t>(found - FVerticalBorders.begin());
}

TdxRect TdxTableRowViewInfoNoCellSpacing::GetVerticalBorderBounds(int32_t ALayoutBorderIndex) const {
  const int32_t index = GetBorderIndexByColumnIndex(ALayoutBorderIndex);
  if (index >= static_cast<int32_t>(FVerticalBorders.size()) || !HasAnchors()) return {};
  const TdxTableCellVerticalBorderViewInfo& border = *FVerticalBorders[static_cast<size_t>(index)];
  // The binary search may land on a later border, so a column without a border of its own yields
  // an empty rectangle.
  if (border.LayoutBorderIndex() != ALayoutBorderIndex) return {};
  TdxRect result = border.GetBounds(TableViewInfo());
  const int32_t width =
      border.GetBorder() ? border.GetConverter().ToLayoutUnits(GetActualBorderWidth(*border.GetBorder())) : 0;
  // Centres the rectangle on the line: at x 100 with width 5 it runs from 98 to 103. Deriving
  // Right from the new Left keeps odd widths whole.
  result.Left -= width / 2;
  result.Right = result.Left + width;
  return result;
}

TdxTableRowViewInfoWithCellSpacing::TdxTableRowViewInfoWithCellSpacing(TdxTableViewInfo& ATableViewInfo,
                                                                       int32_t ACellSpacing, int32_t ARowIndex)
    : TdxTableRowViewInfoBase(ATableViewInfo, ARowIndex), FCellSpacing(ACellSpacing) {}

// FCellSpacing is in model units; this is the layout value that GetBounds works with.
int32_t TdxTableRowViewInfoWithCellSpacing::LayoutSpacing() const {
  return ConverterOf(TableViewInfo().Table()).ToLayoutUnits(FCellSpacing);
}

// Splits the spacing between neighbouring rows at half each. With a spacing of 10 in both, a
// shared anchor at 200 ends the upper row at 205 and starts the lower one there too. The last row
// of the piece takes the full spacing, ending at 210.
TdxRect TdxTableRowViewInfoWithCellSpacing::GetBounds() const {
  if (Cells().Count() == 0 || !HasAnchors()) return {};
  const int32_t s = LayoutSpacing();
  int32_t top = TopAnchor()->VerticalPosition();
  const TdxTableRowViewInfoBase* previous = GetPrevious();
  if (previous && previous->CellSpacing() != 0)
    top += ConverterOf(TableViewInfo().Table()).ToLayoutUnits(previous->CellSpacing()) / 2;
  const int32_t bottom = BottomAnchor()->VerticalPosition() + s - (IsLastRow() ? 0 : s / 2);
  const TdxTableCellViewInfo& last = *Cells().Last();
  // The row is wider than its cells by one spacing at either end.
  return {Cells().First()->Left() - s, top, last.Left() + last.Width() + s, bottom};
}

// Covers the whole gap at a column: the right border of the cell ending there, the spacing, and
// the left border of the cell starting there. Borders of 2 and 4 with a spacing of 10 make 16
// model units, centred on the aligned position after conversion.
TdxRect TdxTableRowViewInfoWithCellSpacing::GetVerticalBorderBounds(int32_t ALayoutBorderIndex) const {
  if (!HasAnchors()) return {};
  const TdxTableViewInfo& piece = TableViewInfo();
  TdxTableRow& row = Row();
  const TdxTableCell* before = nullptr;
  const TdxTableCell* after = nullptr;
  int32_t column = row.LayoutProperties().FGridBefore;
  for (int32_t i = 0; i < row.Cells().Count(); ++i) {
    TdxTableCell* cell = row.Cells().GetItem(i);
    // Tested before the span is added, so it finds the cell starting at the column; the test after
    // the addition finds the one ending there. At the row's edges one of them stays null and adds
    // no width.
    if (column == ALayoutBorderIndex) after = cell;
    column += cell->LayoutProperties().FColumnSpan;
    if (column == ALayoutBorderIndex) before = cell;
  }
  const int32_t modelWidth = (before ? GetActualBorderWidth(before->GetActualRightCellBorder()) : 0) +
                             (after ? GetActualBorderWidth(after->GetActualLeftCellBorder()) : 0) + FCellSpacing;
  const int32_t width = ConverterOf(piece.Table()).ToLayoutUnits(modelWidth);
  const int32_t x = piece.GetAlignedPosition(ALayoutBorderIndex) - width / 2;
  return {x, TopAnchor()->VerticalPosition(), x + width, BottomAnchor()->VerticalPosition()};
}

void TdxTableRowViewInfoWithCellSpacing::ExportTo(IdxDocumentLayoutExporter& AExporter) {
  ExportTableBorders(AExporter);
  for (int32_t i = 0; i < Cells().Count(); ++i) ExportCellBorders(AExporter, *Cells().GetItem(i));
}

void TdxTableRowViewInfoWithCellSpacing::ExportCellBorders(IdxDocumentLayoutExporter& AExporter,
                                                           const TdxTableCellViewInfo& ACell) {
  const TdxRect b = ACell.GetBounds();
  // Left in model units, because it is handed to CreateCorner together with the converter.
  const int32_t s = FCellSpacing;
  const auto& converter = ACell.Cell().GetDocumentModel()->ToDocumentLayoutUnitConverter();
  const TdxBorderInfo* left = &ACell.GetLeftBorder();
  const TdxBorderInfo* top = &ACell.GetTopBorder();
  const TdxBorderInfo* right = &ACell.GetRightBorder();
  const TdxBorderInfo* bottom = &ACell.GetActualBottomCellBorder();
  // Exports the corner at once and also returns it, since the borders beside it need it
  // afterwards.
  const auto corner = [&](const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight,
                          const TdxBorderInfo* ABottom, int32_t AX, int32_t AY) {
    auto result = TdxCornerViewInfoBase::CreateCorner(converter, ALeft, ATop, ARight, ABottom, s);
    result->Export(AExporter, AX, AY);
    return result;
  };
  // Arguments name the borders leading away from the corner point. From the top left the top
  // border runs right and the left border runs down, so those fill the third and fourth places.
  auto topLeft = corner(nullptr, nullptr, top, left, b.Left, b.Top);
  auto topRight = corner(top, nullptr, nullptr, right, b.Right, b.Top);
  auto bottomLeft = corner(nullptr, left, bottom, nullptr, b.Left, b.Bottom);
  auto bottomRight = corner(bottom, right, nullptr, nullptr, b.Right, b.Bottom);

  TdxTopTableCellBorderViewInfo topBorder(ACell);
  // These plain pointers must be fetched before the moves below, which leave topLeft and the
  // others null. The corners then live in the left and right borders, which outlast the export
  // loop.
  topBorder.SetCorners(topLeft.get(), topRight.get());
  TdxBottomTableCellBorderViewInfo bottomBorder(ACell);
  bottomBorder.SetCorners(bottomLeft.get(), bottomRight.get());
  TdxLeftTableCellBorderViewInfo leftBorder(ACell);
  leftBorder.TakeCorners(std::move(topLeft), std::move(bottomLeft));
  TdxRightTableCellBorderViewInfo rightBorder(ACell);
  rightBorder.TakeCorners(std::move(topRight), std::move(bottomRight));
  const std::initializer_list<TdxTableBorderViewInfoBase*> borders{&leftBorder, &rightBorder, &topBorder,
                                                                    &bottomBorder};
  for (TdxTableBorderViewInfoBase* border : borders) border->ExportTo(TableViewInfo(), AExporter);
}

void TdxTableRowViewInfoWithCellSpacing::ExportTableBorders(IdxDocumentLayoutExporter& AExporter) {
  const TdxTable& table = TableViewInfo().Table();
  const auto& converter = ConverterOf(table);
  TdxLeftTableBorderWithSpacingViewInfo leftBorder(*this);
  TdxRightTableBorderWithSpacingViewInfo rightBorder(*this);
  std::unique_ptr<TdxTopTableBorderWithSpacingViewInfo> topBorder;
  std::unique_ptr<TdxBottomTableBorderWithSpacingViewInfo> bottomBorder;
  // First and last refer to the piece, so each piece of a split table gets its own top and bottom
  // border. Rows in between pass null for these, and their corners have no horizontal side.
  if (IsFirstRow()) topBorder = std::make_unique<TdxTopTableBorderWithSpacingViewInfo>(*this);
  if (IsLastRow()) bottomBorder = std::make_unique<TdxBottomTableBorderWithSpacingViewInfo>(*this);
  const TdxBorderInfo* left = leftBorder.GetBorder();
  const TdxBorderInfo* right = rightBorder.GetBorder();
  const TdxBorderInfo* top = topBorder ? topBorder->GetBorder() : nullptr;
  const TdxBorderInfo* bottom = bottomBorder ? bottomBorder->GetBorder() : nullptr;
  // The left border's rectangle supplies the positions of all four corners.
  const TdxRect r = leftBorder.GetBounds(TableViewInfo());
  const auto corner = [&](const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight,
                          const TdxBorderInfo* ABottom, int32_t AX, int32_t AY) {
    // A spacing of 0 is passed here, unlike for the corners of the cells.
    auto result = TdxCornerViewInfoBase::CreateCorner(converter, ALeft, ATop, ARight, ABottom, 0);
    result->Export(AExporter, AX, AY);
    return result;
  };
  // These locals own the corners, and the borders merely point at them, so they have to live until
  // the last ExportTo below.
  const auto topLeft = corner(nullptr, nullptr, top, left, r.Left, r.Top);
  const auto topRight = corner(top, nullptr, nullptr, right, r.Right, r.Top);
  const auto bottomLeft = corner(nullptr, left, bottom, nullptr, r.Left, r.Bottom);
  const auto bottomRight = corner(bottom, right, nullptr, nullptr, r.Right, r.Bottom);
  leftBorder.SetCorners(topLeft.get(), bottomLeft.get());
  rightBorder.SetCorners(topRight.get(), bottomRight.get());
  leftBorder.ExportTo(TableViewInfo(), AExporter);
  rightBorder.ExportTo(TableViewInfo(), AExporter);
  if (topBorder) {
    topBorder->SetCorners(topLeft.get(), topRight.get());
    topBorder->ExportTo(TableViewInfo(), AExporter);
  }
  if (bottomBorder) {
    bottomBorder->SetCorners(bottomLeft.get(), bottomRight.get());
    bottomBorder->ExportTo(TableViewInfo(), AExporter);
  }
}

// Comparison for a search by y: 1 means the row lies below FY, -1 above it, 0 that it holds it.
// Both edges count as inside, so a y on a shared anchor matches both rows. Both anchors of the row
// must exist.
int32_t TdxTableRowAnchorComparable::CompareTo(const TdxTableRowViewInfoBase& ARow) const {
  if (FY < ARow.TopAnchor()->VerticalPosition()) return 1;
  const TdxTableCellVerticalAnchor& bottom = *ARow.BottomAnchor();
  // The indent extends one particular row. If its bottom anchor is at 200 with an indent of 6, y
  // 206 still hits FTableRow but is past any other row ending there.
  const int32_t indent = &ARow.Row() == FTableRow ? bottom.BottomTextIndent() : 0;
  return FY > bottom.VerticalPosition() + indent ? -1 : 0;
}

// ---- cells ---------------------------------------------------------------------------

TdxTableCellViewInfo::TdxTableCellViewInfo(TdxTableViewInfo& ATableViewInfo, TdxTableCell& ACell, int32_t ALeft,
                                           int32_t AWidth, int32_t ATextWidth, int32_t ATextLeft, int32_t ATextOffset,
                                           int32_t ATopAnchorIndex, int32_t ABottomAnchorIndex, int32_t AStartRowIndex,
                                           int32_t ARowSpan)
    : FTableViewInfo(&ATableViewInfo), FLeft(ALeft), FWidth(AWidth), FTextWidth(ATextWidth), FTextLeft(ATextLeft),
      FTextOffset(ATextOffset), FCell(&ACell), FTopAnchorIndex(ATopAnchorIndex), FBottomAnchorIndex(ABottomAnchorIndex),
      FRowSpan(ARowSpan), FStartRowIndex(AStartRowIndex) {}

TdxRect TdxTableCellViewInfo::GetBackgroundBounds() const { return FTableViewInfo->GetCellBounds(*this); }
TdxRect TdxTableCellViewInfo::GetBounds() const { return FTableViewInfo->GetCellBounds(*this); }

TdxTableCellVerticalAnchor* TdxTableCellViewInfo::TopAnchor() const {
  return FTableViewInfo->Anchors().GetItem(FTopAnchorIndex);
}

TdxTableCellVerticalAnchor* TdxTableCellViewInfo::BottomAnchor() const {
  return FTableViewInfo->Anchors().GetItem(FBottomAnchorIndex);
}

TdxTableRowViewInfoBase* TdxTableCellViewInfo::GetTableRow() const {
  const TdxTableRowViewInfoCollection& rows = FTableViewInfo->Rows();
  if (rows.Count() == 0) return nullptr;
  const int32_t index = FCell->Row()->GetIndexInTable() - FTableViewInfo->TopRowIndex();
  // A cell that began in an earlier piece has a negative index here and is given this piece's
  // first row: cell row 8 in a piece starting at 10 gives -2, clamped to 0.
  return rows.GetItem(std::clamp(index, 0, rows.Count() - 1));
}

// A cell continues from the previous piece if it starts above this one, or if its starting row is
// itself split. With the previous piece ending in row 4 and this one starting in row 4, a cell
// starting in row 4 counts as continued.
bool TdxTableCellViewInfo::IsStartOnPreviousTableViewInfo() const {
  const TdxTableViewInfo* previous = FTableViewInfo->PrevTableViewInfo();
  if (!previous || FTopAnchorIndex >= 1) return false;
  const int32_t top = FTableViewInfo->TopRowIndex();
  return FStartRowIndex < top || (FStartRowIndex == top && FStartRowIndex == previous->GetBottomRowIndex());
}

// Mirrors the test for the previous piece. A cell starting in row 3 with a span of 4 covers rows 3
// to 6, so it goes on if this piece ends at row 5. If the piece ends at row 6, it goes on just
// when the next piece starts with row 6 again.
bool TdxTableCellViewInfo::IsEndOnNextTableViewInfo() const {
  const TdxTableViewInfo* next = FTableViewInfo->NextTableViewInfo();
  if (!next || FBottomAnchorIndex != FTableViewInfo->Anchors().Count() - 1) return false;
  const int32_t bottom = FTableViewInfo->GetBottomRowIndex();
  return bottom < FStartRowIndex + FRowSpan - 1 ||
         (FStartRowIndex + FRowSpan == bottom + 1 && bottom == next->TopRowIndex());
}

// For a vertically merged cell, finds the cell of the last row it covers in this piece, at the
// same starting column. FCell is the fallback when that row or cell cannot be found.
TdxTableCell* TdxTableCellViewInfo::GetBottomCell() const {
  if (FCell->GetVerticalMerging() == TdxMergingState::None) return FCell;
  const TdxTable& table = FTableViewInfo->Table();
  // The row above the bottom anchor: with TopRowIndex 10 and bottom anchor 3 this is row 12.
  const int32_t rowIndex = FTableViewInfo->TopRowIndex() + FBottomAnchorIndex - 1;
  if (rowIndex < 0 || rowIndex >= table.Rows().Count()) return FCell;
  TdxTableCell* cell = TdxTableCellVerticalBorderCalculator::GetCellByColumnIndex(
      *table.Rows().GetItem(rowIndex), FCell->GetStartColumnIndexConsiderRowGrid());
  return cell ? cell : FCell;
}

namespace {

// The index of the first row at or after ALogPosition; AFoundExactly tells whether that
// row holds it.
int32_t FindRow(const TdxRowCollection& ARows, const TdxCustomPieceTable& APieceTable, int32_t ALogPosition,
                bool& AFoundExactly) {
  const int32_t index = ARows.BinarySearchBoxIndex(APieceTable, ALogPosition);
  // The search can return the row count, or a row that starts after the position; neither counts
  // as holding it.
  AFoundExactly =
      index < ARows.GetCount() && ARows.GetItem(index)->GetFirstPosition(APieceTable).LogPosition() <= ALogPosition;
  return index;
}

int32_t LastRowIndex(const TdxRowCollection& ARows, const TdxTableCell& ACell) {
  const TdxCustomPieceTable& pieceTable = *ACell.GetPieceTable();
  const auto& paragraph = *pieceTable.Paragraphs()->GetItemBase(ACell.EndParagraphIndex());
  bool exactly = false;
  const int32_t index = FindRow(ARows, pieceTable, paragraph.GetEndLogPosition(), exactly);
  // If no row holds the paragraph's end, the one before it is the last candidate; -1 means that
  // the column's rows all start later.
  return std::max(exactly ? index : index - 1, -1);
}

int32_t FirstRowIndex(const TdxRowCollection& ARows, const TdxTableCell& ACell) {
  const TdxCustomPieceTable& pieceTable = *ACell.GetPieceTable();
  const auto& paragraph = *pieceTable.Paragraphs()->GetItemBase(ACell.StartParagraphIndex());
  bool exactly = false;
  return FindRow(ARows, pieceTable, paragraph.GetLogPosition(), exactly);
}

// Whether the row's paragraph lies in ACell, at any depth: a nested cell's paragraphs lie
// within the range of the cell that holds its table.
bool RowBelongsToCell(const TdxRow& ARow, const TdxTableCell& ACell) {
  // A row without a paragraph belongs to no cell.
  return ARow.Paragraph() && ACell.ContainsParagraph(ARow.Paragraph()->GetIndex());
}

}  // namespace

// Gives an empty list if the cell's text is not in ARows. For text before the first row the range
// is 0 to -1, and for text after the last row it starts at the row count.
std::vector<TdxRow*> TdxTableCellViewInfo::GetRows(const TdxRowCollection& ARows, const TdxTableCell& ACell) {
  std::vector<TdxRow*> result;
  const int32_t last = LastRowIndex(ARows, ACell);
  for (int32_t i = FirstRowIndex(ARows, ACell); i <= last && i < ARows.GetCount(); ++i)
    result.push_back(ARows.GetItem(i));
  return result;
}

int32_t TdxTableCellViewInfo::GetFirstRowIndex(const TdxColumn& AColumn) const {
  const TdxRowCollection& rows = AColumn.GetRows();
  const int32_t index = FirstRowIndex(rows, *FCell);
  // FirstRowIndex may stop at a later row that belongs to other text, so the row's paragraph is
  // checked before its index is returned.
  return index < rows.GetCount() && RowBelongsToCell(*rows.GetItem(index), *FCell) ? index : -1;
}

int32_t TdxTableCellViewInfo::GetLastRowIndex(const TdxColumn& AColumn) const {
  return LastRowIndex(AColumn.GetRows(), *FCell);
}

TdxRow* TdxTableCellViewInfo::GetFirstRow(const TdxColumn& AColumn) const {
  const int32_t index = GetFirstRowIndex(AColumn);
  return index >= 0 ? AColumn.GetRows().GetItem(index) : nullptr;
}

TdxRow* TdxTableCellViewInfo::GetLastRow(const TdxColumn& AColumn) const {
  const int32_t index = GetLastRowIndex(AColumn);
  return index >= 0 ? AColumn.GetRows().GetItem(index) : nullptr;
}

// Besides listing the piece, hangs its column under this cell's column as a child box;
// RemoveInnerTable undoes both.
void TdxTableCellViewInfo::AddInnerTable(TdxTableViewInfo& ATableViewInfo) {
  FInnerTables.Add(&ATableViewInfo);
  if (FTableViewInfo->Column() && ATableViewInfo.Column())
    FTableViewInfo->Column()->ChildBoxes().Add(ATableViewInfo.Column());
}

void TdxTableCellViewInfo::RemoveInnerTable(TdxTableViewInfo& ATableViewInfo) {
  TdxColumn* column = ATableViewInfo.Column();
  if (TdxColumn* own = FTableViewInfo->Column(); own && column) {
    TdxBoxListBase& children = own->ChildBoxes();
    // Deletes a single entry, matching the one that AddInnerTable adds for each piece.
    for (int32_t i = children.GetCount() - 1; i >= 0; --i)
      if (children.GetItem(i) == column) {
        children.Delete(i);
        break;
      }
  }
  // Comes last because it can drop a reference to the piece, whose column is read above. Callers
  // that go on using the piece must hold one of their own.
  FInnerTables.Remove(&ATableViewInfo);
}

void TdxTableCellViewInfo::SetBottomAnchorIndexToLastAnchor() {
  // Reads the current list, so it must follow any removal of anchors; an empty list gives -1.
  FBottomAnchorIndex = FTableViewInfo->Anchors().Count() - 1;
}
