/*
 * Works out, for each kind of table border, which model border it draws and the rectangle it
 * occupies in layout units. ExportTo is the way out: it asks the subclass for its bounds and hands
 * both to the exporter. Borders of unspaced rows take their place from the table piece's column
 * grid and the vertical anchors. The frame around spaced rows is derived from the row's cells and
 * cell spacing, and a spaced cell's own borders all use the cell's bounds.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

void TdxTableBorderViewInfoBase::ExportTo(const TdxTableViewInfo& ATableViewInfo,
                                          IdxDocumentLayoutExporter& AExporter) {
  AExporter.ExportTableBorder(*this, GetBounds(ATableViewInfo));
}

// A missing corner and a none-line corner both count as not drawn, so callers need not tell them
// apart.
bool TdxTableBorderViewInfoBase::IsDrawnCorner(const TdxCornerViewInfoBase* ACorner) {
  return ACorner && !dynamic_cast<const TdxNoneLineCornerViewInfo*>(ACorner);
}

TdxRect TdxTableCellVerticalBorderViewInfo::GetBounds(const TdxTableViewInfo& ATableViewInfo) const {
  // Both anchors are dereferenced below, so a row without them gets an empty rectangle.
  if (!FRow->HasAnchors()) return {};
  const int32_t x = ATableViewInfo.GetVerticalBorderPosition(FLayoutBorderIndex);
  return {x, FRow->TopAnchor()->VerticalPosition(), x, FRow->BottomAnchor()->VerticalPosition()};
}

TdxRect TdxTableCellHorizontalBorderViewInfo::GetBounds(const TdxTableViewInfo& ATableViewInfo) const {
  const int32_t y = FAnchor->VerticalPosition();
  return {ATableViewInfo.GetColumnLeft(BorderInfo().FStartColumnIndex), y,
          ATableViewInfo.GetColumnRight(BorderInfo().EndColumnIndex()), y};
}

// ---- the table's frame around spaced rows ---------------------------------------------

TdxTableBorderWithSpacingViewInfoBase::TdxTableBorderWithSpacingViewInfoBase(
    const TdxTableRowViewInfoBase& ARowViewInfo)
    : FRowViewInfo(&ARowViewInfo) {}

const TdxTable& TdxTableBorderWithSpacingViewInfoBase::Table() const { return FRowViewInfo->TableViewInfo().Table(); }

const TdxDocumentModelUnitToLayoutUnitConverter& TdxTableBorderWithSpacingViewInfoBase::GetConverter() const {
  return Table().GetDocumentModel()->ToDocumentLayoutUnitConverter();
}

int32_t TdxTableBorderWithSpacingViewInfoBase::Spacing() const {
  return GetConverter().ToLayoutUnits(FRowViewInfo->CellSpacing());
}

// Widens the row by one spacing on both sides: a first cell at 100, a last cell at 300 with width
// 80 and a spacing of 10 give 90 to 390. A row without cells gives 0 to 0.
void TdxTableBorderWithSpacingViewInfoBase::GetHorizontalExtent(int32_t& ALeft, int32_t& ARight) const {
  const TdxTableCellViewInfoCollection& cells = FRowViewInfo->Cells();
  const int32_t s = Spacing();
  ALeft = cells.First() ? cells.First()->Left() - s : 0;
  ARight = cells.Last() ? cells.Last()->Left() + cells.Last()->Width() + s : 0;
}

// Left and right border get the same full rectangle; GetBorderType tells which side is meant. Rows
// meet in the middle of the spacing between them: with spacing 20 and a bottom anchor at 1200, a
// row followed by another ends at 1200 + 20 - 10 = 1210, and a next row whose top anchor is at
// 1200 starts at 1200 + 10 = 1210. The last row keeps the whole spacing and ends at 1220.
TdxRect TdxLeftRightTableBorderWithSpacingViewInfoBase::GetBounds(const TdxTableViewInfo&) const {
  TdxRect result;
  if (!RowViewInfo().HasAnchors()) return result;
  GetHorizontalExtent(result.Left, result.Right);
  const int32_t s = Spacing();
  result.Top = RowViewInfo().TopAnchor()->VerticalPosition();
  // The space above belongs to the previous row, so its spacing counts here and not this row's.
  // The first row starts right at its anchor.
  if (const TdxTableRowViewInfoBase* previous = RowViewInfo().GetPrevious(); previous && previous->CellSpacing() != 0)
    result.Top += GetConverter().ToLayoutUnits(previous->CellSpacing()) / 2;
  result.Bottom = RowViewInfo().BottomAnchor()->VerticalPosition() + s - (RowViewInfo().GetNext() ? s / 2 : 0);
  return result;
}

const TdxBorderInfo* TdxLeftTableBorderWithSpacingViewInfo::GetBorder() const { return &Table().GetActualLeftBorder(); }
const TdxBorderInfo* TdxRightTableBorderWithSpacingViewInfo::GetBorder() const {
  return &Table().GetActualRightBorder();
}
const TdxBorderInfo* TdxTopTableBorderWithSpacingViewInfo::GetBorder() const { return &Table().GetActualTopBorder(); }
const TdxBorderInfo* TdxBottomTableBorderWithSpacingViewInfo::GetBorder() const {
  return &Table().GetActualBottomBorder();
}

TdxRect TdxTopTableBorderWithSpacingViewInfo::GetBounds(const TdxTableViewInfo& ATableViewInfo) const {
  TdxRect result;
  GetHorizontalExtent(result.Left, result.Right);
  // The height comes from the table piece's anchor, while the horizontal span comes from the row
  // given at construction. Without an anchor the line lies at 0.
  const TdxTableCellVerticalAnchor* anchor = ATableViewInfo.GetTopAnchor();
  result.Top = result.Bottom = anchor ? anchor->VerticalPosition() : 0;
  return result;
}

TdxRect TdxBottomTableBorderWithSpacingViewInfo::GetBounds(const TdxTableViewInfo& ATableViewInfo) const {
  TdxRect result;
  GetHorizontalExtent(result.Left, result.Right);
  const TdxTableCellVerticalAnchor* anchor = ATableViewInfo.GetBottomAnchor();
  // One spacing below the anchor, which is where the left and right borders of a row without a
  // successor end.
  result.Top = result.Bottom = (anchor ? anchor->VerticalPosition() : 0) + Spacing();
  return result;
}

// ---- a spaced cell's own borders ------------------------------------------------------

const TdxDocumentModelUnitToLayoutUnitConverter& TdxTableCellBorderViewInfoBase::GetConverter() const {
  return FSourceCell->Cell().GetDocumentModel()->ToDocumentLayoutUnitConverter();
}

// The whole cell box, the same for all four sides; the border type picks the edge.
TdxRect TdxTableCellBorderViewInfoBase::GetBounds(const TdxTableViewInfo& ATableViewInfo) const {
  return ATableViewInfo.GetCellBounds(*FSourceCell);
}

void TdxTableCellVerticalBorderViewInfoBase::TakeCorners(std::unique_ptr<TdxCornerViewInfoBase> ATop,
                                                         std::unique_ptr<TdxCornerViewInfoBase> ABottom) {
  // The raw pointers must be taken before the moves, which leave ATop and ABottom null. Moving a
  // unique_ptr does not move the corner itself, so the base class's pointers stay valid as long as
  // the members below own the corners.
  SetCorners(ATop.get(), ABottom.get());
  FTopCorner = std::move(ATop);
  FBottomCorner = std::move(ABottom);
}

const TdxBorderInfo* TdxLeftTableCellBorderViewInfo::GetBorder() const { return &SourceCell().GetLeftBorder(); }
const TdxBorderInfo* TdxRightTableCellBorderViewInfo::GetBorder() const { return &SourceCell().GetRightBorder(); }
const TdxBorderInfo* TdxTopTableCellBorderViewInfo::GetBorder() const { return &SourceCell().GetTopBorder(); }
const TdxBorderInfo* TdxBottomTableCellBorderViewInfo::GetBorder() const {
  return &SourceCell().GetActualBottomCellBorder();
}
