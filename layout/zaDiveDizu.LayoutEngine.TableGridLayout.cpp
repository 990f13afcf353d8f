#include "layout/zaDiveDizu.LayoutEngine.TableGridLayout.h"

#include <algorithm>
#include <iterator>

namespace {

int32_t ModelUnitsOrZero(const TdxWidthUnit& AUnit) {
  return AUnit.GetType() == TdxWidthUnitType::ModelUnits ? AUnit.GetValue() : 0;
}

using TdxMarginGetter = TdxMarginUnitBase& (TdxTableCell::*)() const;

int32_t MarginOf(const TdxTableCell* ACell, TdxMarginGetter AGetter) {
  return ACell ? ModelUnitsOrZero((ACell->*AGetter)()) : 0;
}

// Sorted, each value once.
void AddPosition(std::vector<int32_t>& APositions, int32_t AValue) {
  const auto at = std::lower_bound(APositions.begin(), APositions.end(), AValue);
  if (at == APositions.end() || *at != AValue) APositions.insert(at, AValue);
}

int32_t IndexOfPosition(const std::vector<int32_t>& APositions, int32_t AValue) {
  return static_cast<int32_t>(std::distance(APositions.begin(),
                                            std::lower_bound(APositions.begin(), APositions.end(), AValue)));
}

}  // namespace

TdxTableGridLayout::TdxTableGridLayout(TdxTable& ATable, const TdxTableGrid& AGrid)
    : FTable(&ATable), FConverter(&ATable.GetPieceTable()->DocumentModel()->ToDocumentLayoutUnitConverter()),
      FVerticalBordersCalculator(ATable) {
  for (const TdxTableGridColumn& column : AGrid.Columns()) FGridWidths.push_back(column.FWidth);
}

const TdxLayoutGridRectangle& TdxTableGridLayout::GetGridBounds(const TdxTableCell& ACell) const {
  return FCellsBounds.at(&ACell);
}

void TdxTableGridLayout::PrepareGridCellBounds() {
  FCellsBounds.clear();
  const TdxTableRowCollection& rows = FTable->Rows();
  for (int32_t r = 0; r < rows.Count(); ++r) {
    const TdxTableRow& row = *rows.GetItem(r);
    int32_t column = row.GetGridBefore();
    for (int32_t c = 0; c < row.Cells().Count(); ++c) {
      const TdxTableCell& cell = *row.Cells().GetItem(c);
      FCellsBounds[&cell] = TdxLayoutGridRectangle::Create(TdxRect(), r, column, cell.GetColumnSpan());
      column += cell.GetColumnSpan();
    }
  }
  for (auto& [cell, bounds] : FCellsBounds) bounds.RowSpan = GetRowSpan(*cell, bounds);
}

int32_t TdxTableGridLayout::GetRowSpan(const TdxTableCell& ACell, const TdxLayoutGridRectangle& ABounds) const {
  switch (ACell.GetVerticalMerging()) {
    case TdxMergingState::Continue:
      return 0;
    case TdxMergingState::None:
      return 1;
    case TdxMergingState::Restart:
      break;
  }
  const auto continues = [&](const TdxTableRow& ARow) {
    for (int32_t c = 0; c < ARow.Cells().Count(); ++c) {
      const TdxTableCell& cell = *ARow.Cells().GetItem(c);
      const TdxLayoutGridRectangle& bounds = FCellsBounds.at(&cell);
      if (bounds.ColumnIndex == ABounds.ColumnIndex && bounds.ColumnSpan == ABounds.ColumnSpan)
        return cell.GetVerticalMerging() == TdxMergingState::Continue;
    }
    return false;
  };
  int32_t span = 1;
  const TdxTableRowCollection& rows = FTable->Rows();
  for (int32_t r = ABounds.RowIndex + 1; r < rows.Count() && continues(*rows.GetItem(r)); ++r) ++span;
  return span;
}

int32_t TdxTableGridLayout::GridWidth(int32_t AFirstColumn, int32_t ACount) const {
  int32_t width = 0;
  for (int32_t i = AFirstColumn; i < AFirstColumn + ACount; ++i) {
    const int32_t column = i < static_cast<int32_t>(FGridWidths.size()) ? FGridWidths[static_cast<size_t>(i)] : 0;
    width += std::max(1, column);
  }
  return width;
}

TdxTableGridPositions TdxTableGridLayout::PrepareCellsBounds(int32_t ALeftOffset, bool ASimpleView) {
  TdxTableGridPositions result;
  CalculateInitialPositions(ALeftOffset, result.Initial);
  CalculateShiftedPositions(ASimpleView, result.Aligned);
  return result;
}

void TdxTableGridLayout::CalculateInitialPositions(int32_t ALeftOffset, std::vector<int32_t>& APositions) {
  FTableRight = 0;
  const TdxTableRowCollection& rows = FTable->Rows();
  for (int32_t r = 0; r < rows.Count(); ++r) {
    const TdxTableRow& row = *rows.GetItem(r);
    int32_t x = ALeftOffset + GridWidth(0, row.GetGridBefore());
    AddPosition(APositions, x);
    for (int32_t c = 0; c < row.Cells().Count(); ++c) {
      TdxLayoutGridRectangle& bounds = Bounds(*row.Cells().GetItem(c));
      const int32_t width = GridWidth(bounds.ColumnIndex, bounds.ColumnSpan);
      bounds.Bounds = TdxRect::CreateSize(x, 0, width, 0);
      x += width;
      AddPosition(APositions, x);
    }
    FTableRight = std::max(FTableRight, x);
  }
}

void TdxTableGridLayout::CalculateShiftedPositions(bool ASimpleView, std::vector<int32_t>& APositions) {
  const TdxTableRowCollection& rows = FTable->Rows();
  for (int32_t r = 0; r < rows.Count(); ++r) ShiftRow(*rows.GetItem(r), GetRowOffset(*rows.GetItem(r), ASimpleView), APositions);
  const int32_t count = static_cast<int32_t>(APositions.size());
  for (int32_t r = 0; r < rows.Count(); ++r) {
    TdxTableRow& row = *rows.GetItem(r);
    if (row.Cells().Count() == 0) continue;
    const TdxRect& first = Bounds(*row.Cells().First()).Bounds;
    const TdxRect& last = Bounds(*row.Cells().Last()).Bounds;
    row.LayoutProperties().FGridBefore = IndexOfPosition(APositions, first.Left);
    row.LayoutProperties().FGridAfter = count - IndexOfPosition(APositions, last.Right) - 1;
    for (int32_t c = 0; c < row.Cells().Count(); ++c) {
      TdxTableCell& cell = *row.Cells().GetItem(c);
      const TdxRect& bounds = Bounds(cell).Bounds;
      cell.LayoutProperties().FColumnSpan =
          IndexOfPosition(APositions, bounds.Right) - IndexOfPosition(APositions, bounds.Left);
    }
  }
}

void TdxTableGridLayout::ShiftRow(const TdxTableRow& ARow, int32_t AOffset, std::vector<int32_t>& APositions) {
  for (int32_t c = 0; c < ARow.Cells().Count(); ++c) {
    TdxRect& bounds = Bounds(*ARow.Cells().GetItem(c)).Bounds;
    bounds.Left += AOffset;
    bounds.Right += AOffset;
    AddPosition(APositions, bounds.Left);
  }
  if (ARow.Cells().Count() > 0) AddPosition(APositions, Bounds(*ARow.Cells().Last()).Bounds.Right);
}

int32_t TdxTableGridLayout::GetRowOffset(const TdxTableRow& ARow, bool ASimpleView) const {
  switch (ARow.GetTableRowAlignment()) {
    case TzaDiveDizuTableRowAlignment::Center: {
      const int32_t offset = (FMaxTableWidth - FTableRight) / 2;
      return ASimpleView && offset < 0 ? 0 : offset;
    }
    case TzaDiveDizuTableRowAlignment::Right: {
      const bool topLevel = FTable->NestedLevel() == 0;
      const int32_t margin = topLevel && ARow.Cells().Count() > 0
                                 ? ToLayoutUnits(GetActualCellLeftMargin(ARow.Cells().First()))
                                 : 0;
      return FMaxTableWidth + margin - FTableRight;
    }
    default:
      return 0;
  }
}

int32_t TdxTableGridLayout::CalculateTableActualLeftRelativeOffset(bool AKeepBorderInside) const {
  TdxTableCell& first = *FTable->Rows().First()->Cells().First();
  const int32_t halfBorder = FVerticalBordersCalculator.GetLeftBorderWidth(FBorderCalculator, first, false) / 2;
  return AKeepBorderInside ? halfBorder : -std::max(halfBorder, GetActualCellLeftMargin(&first));
}

int32_t TdxTableGridLayout::GetLeftBorderWidth(const TdxTableCell& ACell) const {
  return FVerticalBordersCalculator.GetLeftBorderWidth(FBorderCalculator, const_cast<TdxTableCell&>(ACell), false);
}

int32_t TdxTableGridLayout::GetRightBorderWidth(const TdxTableCell& ACell) const {
  return FVerticalBordersCalculator.GetRightBorderWidth(FBorderCalculator, const_cast<TdxTableCell&>(ACell));
}

int32_t TdxTableGridLayout::GetTopBorderWidth(const TdxTableCell& ACell) const {
  return FBorderCalculator.GetActualWidth(ACell.GetActualTopCellBorder());
}

TdxRect TdxTableGridLayout::GetCellBounds(const TdxTableCell& ACell, int32_t ATop) const {
  const TdxLayoutGridRectangle& grid = GetGridBounds(ACell);
  const int32_t top = ATop - ToLayoutUnits(GetActualCellTopMargin(&ACell) + GetTopBorderWidth(ACell));
  const TdxRect result = TdxRect::CreateSize(grid.Bounds.Left, top, grid.Bounds.Width(), 0);
  const TdxTableRow& row = *ACell.Row();
  const TdxCellSpacing& spacing = row.GetCellSpacing();
  if (spacing.GetType() != TdxWidthUnitType::ModelUnits || spacing.GetValue() <= 0) return result;
  int32_t left = ToLayoutUnits(2 * spacing.GetValue() + GetLeftBorderWidth(ACell) / 2);
  const int32_t right = ToLayoutUnits(2 * spacing.GetValue() + GetRightBorderWidth(ACell) / 2);
  if (grid.ColumnIndex != 0) left /= 2;
  const int32_t width = result.Width() - left - (ACell.GetIsLastCellInRow() ? right : right / 2);
  return TdxRect::CreateSize(result.Left + left, top, width < 0 ? 1 : width, 0);
}

TdxRect TdxTableGridLayout::GetTextBounds(const TdxTableCell& ACell, const TdxRect& ACellBounds) const {
  const int32_t leftInset = std::max(GetActualCellLeftMargin(&ACell), GetLeftBorderWidth(ACell) / 2);
  const int32_t rightInset = std::max(GetActualCellRightMargin(&ACell), GetRightBorderWidth(ACell) / 2);
  const int32_t width = std::max(0, ACellBounds.Width() - ToLayoutUnits(leftInset + rightInset));
  const int32_t top = ToLayoutUnits(GetActualCellTopMargin(&ACell) + GetTopBorderWidth(ACell));
  return TdxRect::CreateSize(ToLayoutUnits(leftInset), top, width, ACellBounds.Height());
}

int32_t TdxTableGridLayout::CalculateCellBottom(const TdxTableCell& ACell, int32_t ACellTop, int32_t ATextBottom,
                                                bool& AExact) const {
  AExact = false;
  int32_t bottom = ATextBottom + ToLayoutUnits(GetActualCellBottomMargin(&ACell));
  const TdxRowHeight& height = ACell.Row()->GetHeight();
  if (GetGridBounds(ACell).RowSpan != 1 || height.GetType() == TdxHeightUnitType::Auto) return bottom;
  const int32_t rowHeight = ToLayoutUnits(height.GetValue());
  if (height.GetType() == TdxHeightUnitType::Exact) {
    AExact = true;
    return ACellTop + rowHeight;
  }
  return std::max(bottom, ACellTop + rowHeight);
}

int32_t TdxTableGridLayout::GetActualCellSpacing(const TdxTableRow& ARow) {
  return 2 * ModelUnitsOrZero(ARow.GetCellSpacing());
}

int32_t TdxTableGridLayout::GetActualCellLeftMargin(const TdxTableCell* ACell) {
  return MarginOf(ACell, &TdxTableCell::GetActualLeftMargin);
}

int32_t TdxTableGridLayout::GetActualCellRightMargin(const TdxTableCell* ACell) {
  return MarginOf(ACell, &TdxTableCell::GetActualRightMargin);
}

int32_t TdxTableGridLayout::GetActualCellTopMargin(const TdxTableCell* ACell) {
  return MarginOf(ACell, &TdxTableCell::GetActualTopMargin);
}

int32_t TdxTableGridLayout::GetActualCellBottomMargin(const TdxTableCell* ACell) {
  return MarginOf(ACell, &TdxTableCell::GetActualBottomMargin);
}

// ---- table breaks ----

void TdxTableBreaks::AddTableBreak(const TdxTable& ATable, int32_t ATableViewInfoIndex, int32_t ABottomBounds) {
  TdxBreakPairs& pairs = FTableBreaks[&ATable];
  while (!pairs.empty() && pairs.back().first > ATableViewInfoIndex) pairs.pop_back();
  const auto at = std::lower_bound(pairs.begin(), pairs.end(), ATableViewInfoIndex,
                                   [](const auto& APair, int32_t AIndex) { return APair.first < AIndex; });
  if (at != pairs.end() && at->first == ATableViewInfoIndex)
    at->second = ABottomBounds;
  else
    pairs.insert(at, {ATableViewInfoIndex, ABottomBounds});
}

TdxTableBreakType TdxTableBreaks::GetTableBreak(const TdxTable& ATable, int32_t ATableViewInfoIndex,
                                                int32_t& ABottomBounds) const {
  ABottomBounds = 0;
  const auto found = FTableBreaks.find(&ATable);
  if (found == FTableBreaks.end()) return TdxTableBreakType::NoBreak;
  const TdxBreakPairs& pairs = found->second;
  const auto at = std::lower_bound(pairs.begin(), pairs.end(), ATableViewInfoIndex,
                                   [](const auto& APair, int32_t AIndex) { return APair.first < AIndex; });
  if (at == pairs.end() || at->first != ATableViewInfoIndex) return TdxTableBreakType::NoBreak;
  ABottomBounds = at->second;
  return TdxTableBreakType::NextPage;
}

void TdxTableBreaks::AddInfinityTableBreak(int32_t ATableViewInfoIndex, int32_t AAnchorIndex) {
  FInfinityHeights[ATableViewInfoIndex] = AAnchorIndex;
}

bool TdxTableBreaks::IsInfinityHeight(int32_t ATableViewInfoIndex, int32_t& AAnchorIndex) const {
  const auto found = FInfinityHeights.find(ATableViewInfoIndex);
  AAnchorIndex = found == FInfinityHeights.end() ? 0 : found->second;
  return found != FInfinityHeights.end();
}

void TdxTableBreaks::RemoveAllTableBreaks() {
  FTableBreaks.clear();
  FInfinityHeights.clear();
}
