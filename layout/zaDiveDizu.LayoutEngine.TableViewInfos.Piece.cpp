/*
 * Finishes, trims and exports one piece of a table, a run of its rows starting at TopRowIndex.
 * Rows, cells and anchors are tied by index: anchor k lies between rows k - 1 and k of the piece,
 * so n rows go with n + 1 anchors. Complete cuts rows first, then sorts the cells, then builds the
 * corners where horizontal and vertical borders meet. The export methods read those corners, so
 * Complete has to come before them. Nested tables hang off cells, and moving or removing content
 * follows them down recursively.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

#include <algorithm>
#include <limits>

// Takes ownership of the border positions but no reference on AColumn; NestedChanged adds one when
// the piece is marked as nested.
TdxTableViewInfo::TdxTableViewInfo(TdxTable& ATable, TdxColumn* ATopLevelColumn, TdxColumn* AColumn,
                                   std::unique_ptr<TdxVerticalBorderPositions> AVerticalBorderPositions,
                                   int32_t ATopRowIndex, TdxTableCellViewInfo* AParentTableCellViewInfo,
                                   bool AFirstContentInParentCell)
    : FTable(&ATable), FTopLevelColumn(ATopLevelColumn), FColumn(AColumn), FTopRowIndex(ATopRowIndex),
      FVerticalBorderPositions(std::move(AVerticalBorderPositions)), FParentTableCellViewInfo(AParentTableCellViewInfo),
      FFirstContentInParentCell(AFirstContentInParentCell) {}

// Gives back the reference NestedChanged took. A piece that is not nested holds none, so an
// unconditional release would unbalance the column's count.
TdxTableViewInfo::~TdxTableViewInfo() {
  if (FIsNested) TdxReferencedObject::Release(FColumn);
}

// Climbs from parent cell to the piece owning that cell until there is no parent cell; a piece of
// a top-level table returns itself.
TdxTableViewInfo& TdxTableViewInfo::OutermostTableViewInfo() {
  TdxTableViewInfo* piece = this;
  while (piece->ParentTableCellViewInfo()) piece = &piece->ParentTableCellViewInfo()->TableViewInfo();
  return *piece;
}

void TdxTableViewInfo::SetIsNested(bool AValue) {
  // A repeated true must stop here: it would add a second reference, and the destructor releases
  // just one.
  if (FIsNested == AValue) return;
  FIsNested = AValue;
  NestedChanged();
}

void TdxTableViewInfo::NestedChanged() {
  if (FIsNested) {
    TdxReferencedObject::AddReference(FColumn);
    return;
  }
  // The release goes through a local copy, so FColumn keeps its value for the methods that still
  // read it.
  TdxColumn* column = FColumn;
  TdxReferencedObject::Release(column);
}

const TdxDocumentModelUnitToLayoutUnitConverter& TdxTableViewInfo::Converter() const {
  return FTable->GetDocumentModel()->ToDocumentLayoutUnitConverter();
}

// Turns a border index into an x position by adding the column's left edge. With positions 0, 50,
// 120 and a column starting at 200, index 2 gives 320 and index 3 throws. Without a column the
// stored position comes back unshifted.
int32_t TdxTableViewInfo::GetAlignedPosition(int32_t AIndex) const {
  const std::vector<int32_t>& positions = FVerticalBorderPositions->AlignedPosition();
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(positions.size())) TzaDiveDizuExceptions::ThrowInternalException();
  return positions[static_cast<size_t>(AIndex)] + (FColumn ? FColumn->Bounds().Left : 0);
}

// Null when the piece has no rows or its first slot is still an empty placeholder.
TdxTableCellVerticalAnchor* TdxTableViewInfo::GetTopAnchor() const {
  return FRows.First() ? FRows.First()->TopAnchor() : nullptr;
}

TdxTableCellVerticalAnchor* TdxTableViewInfo::GetBottomAnchor() const {
  return FRows.Last() ? FRows.Last()->BottomAnchor() : nullptr;
}

// Reads the anchors rather than the rows, and gives 0 when there are none.
int32_t TdxTableViewInfo::GetTableTop() const {
  const TdxTableCellVerticalAnchor* first = FAnchors.First();
  return first ? first->VerticalPosition() : 0;
}

int32_t TdxTableViewInfo::GetTableBottom() const {
  const TdxTableCellVerticalAnchor* last = FAnchors.Last();
  return last ? last->VerticalPosition() + last->BottomTextIndent() : 0;
}

// Differs from GetTableBottom when the table continues in another piece: the indent below the last
// anchor is then left out. With the anchor at 400 and an indent of 6, the last piece ends at 406,
// an earlier one at 400.
int32_t TdxTableViewInfo::GetActualBottomPosition() const {
  const TdxTableCellVerticalAnchor* last = FAnchors.Last();
  if (!last) return 0;
  return FNextTableViewInfo ? last->VerticalPosition() : last->VerticalPosition() + last->BottomTextIndent();
}

TdxRect TdxTableViewInfo::GetCellBounds(const TdxTableCellViewInfo& ACell) const {
  const TdxTableCellVerticalAnchor* top = ACell.TopAnchor();
  const TdxTableCellVerticalAnchor* bottom = ACell.BottomAnchor();
  if (!top || !bottom) return {};
  const TdxTableCell& cell = ACell.Cell();
  // Just a margin in model units counts towards the indent; one of another unit type adds nothing.
  const TdxMarginUnitBase& margin = cell.GetActualTopMargin();
  const int32_t modelIndent = GetActualBorderWidth(cell.GetActualTopCellBorder()) +
                              (margin.GetType() == TdxWidthUnitType::ModelUnits ? margin.GetValue() : 0);
  const int32_t indent = cell.GetDocumentModel()->ToDocumentLayoutUnitConverter().ToLayoutUnits(modelIndent);
  // The text indent below the top anchor leads to the text, and the cell's own border and margin
  // are taken back off it. An anchor at 100 with an indent of 30, and a border plus margin of 10,
  // puts the cell's top at 120.
  return {ACell.Left(), top->VerticalPosition() + top->BottomTextIndent() - indent, ACell.Left() + ACell.Width(),
          bottom->VerticalPosition()};
}

// Nested pieces have anchors of their own, so shifting this piece alone would leave them behind;
// the walk goes down through the inner tables at every depth.
void TdxTableViewInfo::MoveVerticallyRecursive(int32_t ADeltaY) const {
  MoveVertically(ADeltaY);
  for (int32_t i = 0; i < FCells.Count(); ++i) {
    const TdxTableViewInfoCollection& inner = FCells.GetItem(i)->InnerTables();
    for (int32_t j = 0; j < inner.Count(); ++j) inner.GetItem(j)->MoveVerticallyRecursive(ADeltaY);
  }
}

namespace {

// Where a walk over a row's cells by grid column stands: asked for ascending columns, it goes
// on from there, so that the borders of a row of thousands of cells are found in one pass.
struct TBorderSearch {
  // Starts at the maximum so that the first lookup counts as a step back and sets up Index and
  // Column from the row.
  int32_t Asked = std::numeric_limits<int32_t>::max();
  int32_t Index = 0;
  // The grid column where cell Index starts, or the row's end once Index equals the cell count.
  int32_t Column = 0;
};

// Finds the border lying exactly on a grid column. With one grid column before the row and spans
// of 2 and 3, the borders sit at 1, 3 and 6: asking for 3 gives the second, asking for 4 runs on
// to 6 and gives null. A search object must stay with one row, since it remembers a place in that
// row's cells.
TdxTableCellVerticalBorderViewInfo* FindVerticalBorder(const TdxTableRowViewInfoBase* ARow, int32_t AColumn,
                                                       TBorderSearch& ASearch) {
  if (!ARow) return nullptr;
  TdxTableRow& row = ARow->Row();
  if (AColumn < ASearch.Asked) {
    ASearch.Index = 0;
    ASearch.Column = row.LayoutProperties().FGridBefore;
  }
  ASearch.Asked = AColumn;
  for (; ASearch.Index < row.Cells().Count() && ASearch.Column < AColumn; ++ASearch.Index)
    ASearch.Column += row.Cells().GetItem(ASearch.Index)->LayoutProperties().FColumnSpan;
  const auto& borders = ARow->VerticalBorders();
  // Index may equal the cell count here, which is the row's right-hand border, as there is one
  // border more than cells.
  if (ASearch.Column != AColumn || ASearch.Index >= static_cast<int32_t>(borders.size())) return nullptr;
  return borders[static_cast<size_t>(ASearch.Index)].get();
}

}  // namespace

TdxTableCellVerticalBorderViewInfo* TdxTableViewInfo::GetVerticalBorderByColumnIndex(
    const TdxTableRowViewInfoBase* ARow, int32_t AColumn) const {
  // A fresh search makes each call walk from the row's start; callers with many ascending columns
  // should share one instead.
  TBorderSearch search;
  return FindVerticalBorder(ARow, AColumn, search);
}

// ---- completion ----------------------------------------------------------------------

void TdxTableViewInfo::Complete(int32_t, int32_t) {
  // Leaving the parent cell may drop the last reference to this piece.
  const TdxReference<TdxTableViewInfo> self(this);
  // Must precede the corner loop, because it can remove rows and anchors that the corners would be
  // built from.
  RemoveEmptyCells();

  // These references keep the cells alive while FCells is cleared and refilled.
  std::vector<TdxReference<TdxTableCellViewInfo>> cells;
  for (int32_t i = 0; i < FCells.Count(); ++i) cells.emplace_back(FCells.GetItem(i));
  // The sort is stable, so cells starting at the same paragraph keep their relative order.
  std::stable_sort(cells.begin(), cells.end(), [](const auto& A, const auto& B) {
    return A->Cell().StartParagraphIndex() < B->Cell().StartParagraphIndex();
  });
  FCells.Clear();
  for (const auto& cell : cells) FCells.Add(cell.Get());

  // Gives null for an index outside the piece and for a row with cell spacing, so the corners
  // there get no vertical border from that side. This lets the first and last anchors go through
  // the same code as the rest.
  const auto spacelessRow = [this](int32_t AIndex) -> const TdxTableRowViewInfoBase* {
    if (AIndex < 0 || AIndex >= FRows.Count()) return nullptr;
    return dynamic_cast<const TdxTableRowViewInfoNoCellSpacing*>(FRows.GetItem(AIndex));
  };
  for (int32_t k = 0; k < FAnchors.Count(); ++k)
    if (TdxTableCellVerticalAnchor* anchor = FAnchors.GetItem(k))
      CreateAnchorCorner(Converter(), *anchor, spacelessRow(k - 1), spacelessRow(k));
}

void TdxTableViewInfo::RemoveEmptyCells() {
  const TdxReference<TdxTableViewInfo> self(this);
  for (int32_t i = 0; i < FRows.Count(); ++i)
    if (FRows.GetItem(i) && FRows.GetItem(i)->ContainsEmptyCell()) {
      // Everything from the first matching row down is cut, so there is nothing left to scan.
      RemoveRowsFromIndex(i);
      break;
    }
  if (FRows.Count() > 0 || !FIsNested || !FParentTableCellViewInfo) return;
  if (FFirstContentInParentCell) FParentTableCellViewInfo->SetHasContent(true);
  // Done last: it can drop the parent's reference to this piece, which then lives on through self
  // until the method returns.
  FParentTableCellViewInfo->RemoveInnerTable(*this);
}

namespace {

// The text rows of the cell and, recursively, the pieces of the tables nested in it.
void RemoveCellContent(TdxColumn& ATopLevelColumn, const TdxTableCellViewInfo& ACell) {
  ATopLevelColumn.RemoveTableCellViewInfoContent(ACell);
  const TdxTableViewInfoCollection& inner = ACell.InnerTables();
  for (int32_t i = inner.Count() - 1; i >= 0; --i) {
    // Held because taking the piece out of the column's tables below may drop a reference to it.
    const TdxReference<TdxTableViewInfo> piece(inner.GetItem(i));
    for (int32_t j = piece->Cells().Count() - 1; j >= 0; --j)
      RemoveCellContent(ATopLevelColumn, *piece->Cells().GetItem(j));
    if (TdxTableViewInfoCollection* tables = ATopLevelColumn.GetInnerTables()) tables->Remove(piece.Get());
  }
}

}  // namespace

void TdxTableViewInfo::RemoveRowsFromIndex(int32_t AIndex) {
  FRows.RemoveRows(AIndex, FRows.Count() - AIndex);
  for (int32_t i = FCells.Count() - 1; i >= 0; --i) {
    const TdxTableCellViewInfo& cell = *FCells.GetItem(i);
    // Indexes are relative to the piece, so this keeps the cells that start above the cut, even if
    // they reach past it.
    if (cell.TopAnchorIndex() < AIndex) continue;
    if (FTopLevelColumn) RemoveCellContent(*FTopLevelColumn, cell);
    FCells.Delete(i);
  }
  // With no row left there is no boundary to keep either, so all anchors go.
  if (AIndex < 1) {
    FAnchors.RemoveAnchors(0, FAnchors.Count());
    return;
  }
  // Keeps anchors 0 to AIndex, the last being the bottom of the row above the cut. Cutting at 2 in
  // a piece of 5 rows and 6 anchors removes 3, leaving 0, 1 and 2.
  FAnchors.RemoveAnchors(AIndex + 1, FAnchors.Count() - AIndex - 1);
  if (TdxTableRowViewInfoBase* above = FRows.GetItem(AIndex - 1)) {
    TdxTableCellViewInfoCollection& cells = above->Cells();
    // Cells that spanned past the cut now end at the new last anchor. This has to follow the
    // anchor removal, since the last index is read from the shortened list.
    for (int32_t i = 0; i < cells.Count(); ++i)
      if (cells.GetItem(i)->BottomAnchorIndex() > AIndex) cells.GetItem(i)->SetBottomAnchorIndexToLastAnchor();
  }
}

// Builds one corner more than there are horizontal segments. Segments over columns 0 to 1 and 2 to
// 4 give corners at columns 0, 2 and 5. The columns ascend, so each row's search runs through its
// cells once.
void TdxTableViewInfo::CreateAnchorCorner(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
                                          TdxTableCellVerticalAnchor& AAnchor, const TdxTableRowViewInfoBase* ARowAbove,
                                          const TdxTableRowViewInfoBase* ARowBelow) const {
  const TdxHorizontalCellBordersInfoList* segments = AAnchor.CellBorders();
  AAnchor.Corners().clear();
  if (!segments || segments->empty()) return;
  const auto count = static_cast<int32_t>(segments->size());
  TBorderSearch aboveSearch;
  TBorderSearch belowSearch;
  for (int32_t i = 0; i <= count; ++i) {
    const TdxHorizontalCellBordersInfo* left = i >= 1 ? &(*segments)[static_cast<size_t>(i - 1)] : nullptr;
    const TdxHorizontalCellBordersInfo* right = i < count ? &(*segments)[static_cast<size_t>(i)] : nullptr;
    const int32_t column = left ? left->EndColumnIndex() + 1 : right->FStartColumnIndex;
    TdxTableCellVerticalBorderViewInfo* above = FindVerticalBorder(ARowAbove, column, aboveSearch);
    TdxTableCellVerticalBorderViewInfo* below = FindVerticalBorder(ARowBelow, column, belowSearch);
    auto corner = TdxCornerViewInfoBase::CreateCorner(
        AConverter, left ? left->FBorder : nullptr, above ? above->GetBorder() : nullptr,
        right ? right->FBorder : nullptr, below ? below->GetBorder() : nullptr, 0);
    // The borders get plain pointers while the anchor owns the corner. Moving the unique_ptr into
    // the list does not move the corner itself, so the pointers stay good until the anchor's
    // corners are cleared.
    if (above) above->SetCornerAtBottom(corner.get());
    if (below) below->SetCornerAtTop(corner.get());
    AAnchor.Corners().push_back(std::move(corner));
  }
}

// ---- export --------------------------------------------------------------------------

void TdxTableViewInfo::ExportTo(IdxDocumentLayoutExporter& AExporter) {
  // Vertical borders go out first, then horizontal ones, then corners, each pass finishing over
  // the whole piece before the next begins.
  for (int32_t i = 0; i < FRows.Count(); ++i)
    if (TdxTableRowViewInfoBase* row = FRows.GetItem(i); row && AExporter.IsTableRowVisible(*row))
      row->ExportTo(AExporter);
  for (int32_t i = 0; i < FAnchors.Count(); ++i)
    if (TdxTableCellVerticalAnchor* anchor = FAnchors.GetItem(i); anchor && AExporter.IsAnchorVisible(*anchor))
      ExportAnchorBorders(AExporter, *anchor);
  for (int32_t i = 0; i < FAnchors.Count(); ++i)
    if (TdxTableCellVerticalAnchor* anchor = FAnchors.GetItem(i); anchor && AExporter.IsAnchorVisible(*anchor))
      ExportAnchorCorner(AExporter, *anchor);
}

void TdxTableViewInfo::ExportAnchorBorders(IdxDocumentLayoutExporter& AExporter,
                                           const TdxTableCellVerticalAnchor& AAnchor) {
  const TdxHorizontalCellBordersInfoList* segments = AAnchor.CellBorders();
  if (!segments) return;
  const auto& corners = AAnchor.Corners();
  // Segment i lies between corners i and i + 1. Null is returned if the corners have not been
  // built.
  const auto cornerAt = [&](size_t AIndex) { return AIndex < corners.size() ? corners[AIndex].get() : nullptr; };
  for (size_t i = 0; i < segments->size(); ++i) {
    // A segment without a border is skipped, but i still advances, so later segments keep their
    // matching corners.
    if (!(*segments)[i].FBorder) continue;
    TdxTableCellHorizontalBorderViewInfo border(AAnchor, (*segments)[i], Converter(), cornerAt(i), cornerAt(i + 1));
    border.ExportTo(*this, AExporter);
  }
}

void TdxTableViewInfo::ExportAnchorCorner(IdxDocumentLayoutExporter& AExporter,
                                          TdxTableCellVerticalAnchor& AAnchor) const {
  const TdxHorizontalCellBordersInfoList* segments = AAnchor.CellBorders();
  if (!segments || segments->empty()) return;
  const size_t count = segments->size();
  auto& corners = AAnchor.Corners();
  for (size_t i = 0; i < corners.size(); ++i) {
    // Corner i sits at the left of segment i; the extra last corner has no segment and takes the
    // right edge of the final one.
    const int32_t x =
        i < count ? GetColumnLeft((*segments)[i].FStartColumnIndex) : GetColumnRight(segments->back().EndColumnIndex());
    corners[i]->Export(AExporter, x, AAnchor.VerticalPosition());
  }
}

void TdxTableViewInfo::ExportBackground(IdxDocumentLayoutExporter& AExporter) {
  // All visible rows go out before any cell, so a cell reaching into a later row is exported after
  // that row.
  for (int32_t i = 0; i < FRows.Count(); ++i)
    if (TdxTableRowViewInfoBase* row = FRows.GetItem(i); row && AExporter.IsTableRowVisible(*row))
      AExporter.ExportTableRow(*row);
  for (int32_t i = 0; i < FRows.Count(); ++i)
    if (TdxTableRowViewInfoBase* row = FRows.GetItem(i); row && AExporter.IsTableRowVisible(*row))
      ExportRowCells(AExporter, *row);
}

void TdxTableViewInfo::ExportRowCells(IdxDocumentLayoutExporter& AExporter, TdxTableRowViewInfoBase& ARow) const {
  TdxTableCellViewInfoCollection& cells = ARow.Cells();
  // A cell is exported just by the row it starts in, so one listed by several rows it spans is not
  // sent twice.
  for (int32_t i = 0; i < cells.Count(); ++i)
    if (cells.GetItem(i)->TopAnchorIndex() == ARow.TopAnchorIndex()) AExporter.ExportTableCell(*cells.GetItem(i));
}
