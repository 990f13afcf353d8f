// Repairs of a table that a reader built or a command changed (vertical merges that
// lead nowhere, grid columns every row leaves empty, rows of unequal width, spans that
// do not match the grid), and the first preferred widths of a new table. Every change
// goes through the undoable setters of the row and cell properties.

#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <climits>

namespace {

using M = TdxMergingState;

// The setter runs only on a real change, so normalising a table that is already sound records no
// merging change.
void SetMerging(TdxTableCell& ACell, M AValue) {
  if (ACell.GetVerticalMerging() != AValue) ACell.SetVerticalMerging(AValue);
}

// Null counts as not continuing, so callers can pass the result of GetCell straight in.
bool IsContinue(const TdxTableCell* ACell) { return ACell && ACell->GetVerticalMerging() == M::Continue; }

// Type and value are compared separately: a width that differs in one of them gets one setter
// call, an equal width none.
void SetWidth(TdxWidthUnit& AWidth, TdxWidthUnitType AType, int32_t AValue) {
  if (AWidth.GetType() != AType) AWidth.SetType(AType);
  if (AWidth.GetValue() != AValue) AWidth.SetValue(AValue);
}

void ApplyWidthModelUnits(TdxTableCell& ACell, int32_t AWidth) {
  SetWidth(ACell.Properties().PreferredWidth(), TdxWidthUnitType::ModelUnits, AWidth);
}

void ApplyWidthPercentBased(TdxTableCell& ACell, int32_t AWidth) {
  SetWidth(ACell.Properties().PreferredWidth(), TdxWidthUnitType::FiftiethsOfPercent, AWidth);
}

// Zero and the two integer extremes mean that the caller gave no fixed width;
// InitializeColumnWidths then shares out the outer column width instead.
bool IsCellWidthDefined(int32_t AFixedColumnWidth) {
  return AFixedColumnWidth != 0 && AFixedColumnWidth != INT_MAX && AFixedColumnWidth != INT_MIN;
}

int32_t ModelUnitsMargin(const TdxWidthUnit& AMargin) { return TdxTable::GetLayoutMarginValue(AMargin); }

void SetGridBefore(TdxTableRow& ARow, int32_t AValue) {
  if (ARow.Properties().GetGridBefore() != AValue) ARow.Properties().SetGridBefore(AValue);
}
void SetGridAfter(TdxTableRow& ARow, int32_t AValue) {
  if (ARow.Properties().GetGridAfter() != AValue) ARow.Properties().SetGridAfter(AValue);
}

// Every count of the row becomes the number of intervals its old columns use up; a
// cell keeps at least one.
void NormalizeTableRow(TdxTableRow& ARow, const TdxTableGridIntervalList& AIntervals) {
  // One iterator serves the whole row and moves on with each count, so the order must stay left to
  // right: grid before, cells, grid after. A cell whose 3 old columns use up 2 intervals gets span
  // 2; one that uses up none still gets 1.
  TdxTableGridIntervalIterator iterator(AIntervals, 0x7FFFFFFF);
  SetGridBefore(ARow, CalculateNewSpan(ARow.Properties().GetGridBefore(), iterator));
  ARow.Cells().ForEach([&](TdxTableCell& ACell) {
    const int32_t span = std::max(1, CalculateNewSpan(ACell.GetColumnSpan(), iterator));
    if (span != ACell.GetColumnSpan()) ACell.SetColumnSpan(span);
  });
  SetGridAfter(ARow, CalculateNewSpan(ARow.Properties().GetGridAfter(), iterator));
}

// The width before or after goes when its grid count has gone.
void ResetWidthIfGridGone(int32_t AGridCount, TdxWidthUnit& AWidth) {
  if (AGridCount == 0 && (AWidth.GetType() != TdxWidthUnitType::Nil || AWidth.GetValue() != 0))
    SetWidth(AWidth, TdxWidthUnitType::Nil, 0);
}

}  // namespace

// ---- vertical merging ----

void TdxTable::RemoveInvalidVerticalSpans(bool AFixLastRow) {
  const int32_t count = FRows.Count();
  // A single row has nothing above or below to merge with, so its continuing cells become plain.
  // Its restarting cells are left here; Normalize clears them in its second step.
  if (count == 1) {
    FRows.GetItem(0)->Cells().ForEach([](TdxTableCell& ACell) {
      if (ACell.GetVerticalMerging() == M::Continue) SetMerging(ACell, M::None);
    });
    return;
  }
  // Without AFixLastRow the last row is not visited, so a continuing cell there keeps its state
  // even if nothing above it carries the merge.
  const int32_t last = AFixLastRow ? count - 1 : count - 2;
  // Top to bottom matters, because each row is judged by the already repaired row above. Three
  // rows that all continue in one column end as None, Restart, Continue: the first loses its
  // state, the second finds None above and Continue below, the third finds Restart above and
  // stays.
  for (int32_t r = 0; r <= last; ++r) {
    // Each cell's start column, counted along the row: asking each cell walks the cells before it.
    int32_t next = FRows.GetItem(r)->Properties().GetGridBefore();
    FRows.GetItem(r)->Cells().ForEach([&](TdxTableCell& ACell) {
      const int32_t column = next;
      // The column moves on before any early return below, otherwise the cells after a skipped one
      // would be looked up at the wrong column.
      next += ACell.GetColumnSpan();
      const bool lastRow = r == count - 1;
      if (ACell.GetVerticalMerging() == M::Restart) {
        // A merge that starts here but is not continued right below covers one row and is no
        // merge. Testing lastRow first keeps the lookup from going past the last row.
        if (lastRow || !IsContinue(GetCell(r + 1, column))) SetMerging(ACell, M::None);
      } else if (ACell.GetVerticalMerging() == M::Continue) {
        if (r == 0) {
          SetMerging(ACell, M::None);
          return;
        }
        // Only the row right above carries a merge on: a shorter one there ends it, as the
        // layout and the writers see it.
        const TdxTableCell* above = TdxTableCellLookups::GetCellByColumnIndex(*FRows.GetItem(r - 1), column);
        if (above && above->GetVerticalMerging() != M::None) return;
        // A continuing cell with no merge above it becomes the start of the merge if the row below
        // goes on with it, otherwise a plain cell.
        SetMerging(ACell, !lastRow && IsContinue(GetCell(r + 1, column)) ? M::Restart : M::None);
      }
    });
  }
}

void TdxTable::RemoveVerticalSpanFromLastRowCells() {
  if (TdxTableRow* last = GetLastRow())
    last->Cells().ForEach([](TdxTableCell& ACell) {
      if (ACell.GetVerticalMerging() == M::Restart) SetMerging(ACell, M::None);
    });
}

// The second step is needed even after the first: it clears restarting cells in a single-row
// table, and in a last row that AFixLastRow left out.
void TdxTable::Normalize(bool AFixLastRow) {
  RemoveInvalidVerticalSpans(AFixLastRow);
  RemoveVerticalSpanFromLastRowCells();
}

void TdxTable::NormalizeTableCellVerticalMerging() {
  const int32_t count = FRows.Count();
  if (count == 0) return;
  // Looks at the first row alone. A continuing cell there has lost the start of its merge; if row
  // 1 continues at the same column the cell takes over as the start, so the rest of the merge
  // survives.
  FRows.GetItem(0)->Cells().ForEach([&](TdxTableCell& ACell) {
    const M merging = ACell.GetVerticalMerging();
    if (merging == M::Restart && count == 1) SetMerging(ACell, M::None);
    if (merging != M::Continue) return;
    const bool continued = count > 1 && IsContinue(GetCell(1, ACell.GetStartColumnIndexConsiderRowGrid()));
    SetMerging(ACell, continued ? M::Restart : M::None);
  });
  if (count > 1) RemoveVerticalSpanFromLastRowCells();
}

// ---- grid ----

void TdxTable::NormalizeTableGrid() {
  // The row's end on the grid, counting the empty columns on both sides. It needs a last cell, so
  // both loops below leave out rows without cells.
  const auto rowEnd = [](const TdxTableRow& ARow) {
    const TdxTableCell* last = ARow.GetLastCell();
    return last->GetEndColumnIndexConsiderRowGrid() + ARow.Properties().GetGridAfter();
  };
  int32_t widest = -1;
  ForEachRow([&](TdxTableRow& ARow) {
    if (ARow.GetLastCell()) widest = std::max(widest, rowEnd(ARow));
  });
  ForEachRow([&](TdxTableRow& ARow) {
    if (!ARow.GetLastCell()) return;
    // The widest end is the maximum, so the missing count is never negative. With ends at 5 and 3,
    // the shorter row's grid after grows by 2.
    if (const int32_t missing = widest - rowEnd(ARow); missing != 0)
      SetGridAfter(ARow, ARow.Properties().GetGridAfter() + missing);
  });
}

// Drops the outer grid columns that all rows leave empty. Counts before of 2, 1 and 3 become 1, 0
// and 2; one row with 0 keeps that side as it is.
void TdxTable::NormalizeRowsGridBefore(bool AMayNormalizeWidthBeforeAndWidthAfter) {
  int32_t minBefore = INT_MAX;
  int32_t minAfter = INT_MAX;
  ForEachRow([&](TdxTableRow& ARow) {
    minBefore = std::min(minBefore, ARow.Properties().GetGridBefore());
    minAfter = std::min(minAfter, ARow.Properties().GetGridAfter());
  });
  // With no rows both minimums would still be INT_MAX, hence the count is tested too.
  if (FRows.Count() == 0 || (minBefore == 0 && minAfter == 0)) return;
  ForEachRow([&](TdxTableRow& ARow) {
    TdxTableRowProperties& properties = ARow.Properties();
    if (minBefore != 0) SetGridBefore(ARow, properties.GetGridBefore() - minBefore);
    if (minAfter != 0) SetGridAfter(ARow, properties.GetGridAfter() - minAfter);
    if (!AMayNormalizeWidthBeforeAndWidthAfter) return;
    // These read the counts after the setters above have changed them, so a width is dropped in
    // the same pass in which its count reaches 0.
    ResetWidthIfGridGone(properties.GetGridBefore(), properties.WidthBefore());
    ResetWidthIfGridGone(properties.GetGridAfter(), properties.WidthAfter());
  });
}

TdxTableGridIntervalList TdxTable::GetGridIntervals() const {
  TdxRtfTableWidthsCalculator widths(GetDocumentModel()->ToDocumentLayoutUnitConverter());
  return TdxTableGridCalculator(widths, false, false, 0x7FFFFFFF)
      .CalculateGridIntervals(*this, widths.GetPercentBaseWidth());
}

void TdxTable::NormalizeCellColumnSpans(bool AMayNormalizeWidthBeforeAndWidthAfter) {
  if (FRows.Count() == 0) return;
  // The order is fixed: the common empty columns go first, then the intervals are measured once
  // from the reduced rows. Measuring again between rows would mix old and new spans.
  NormalizeRowsGridBefore(AMayNormalizeWidthBeforeAndWidthAfter);
  const TdxTableGridIntervalList intervals = GetGridIntervals();
  for (int32_t r = FRows.Count() - 1; r >= 0; --r) NormalizeTableRow(*FRows.GetItem(r), intervals);
}

// ---- frames ----

namespace {

// The cast is unchecked: the piece table's paragraphs must be TdxSimpleParagraph objects and the
// index must be in range.
TdxSimpleParagraph& ParagraphAt(const TdxSimplePieceTable& APieceTable, int32_t AIndex) {
  return static_cast<TdxSimpleParagraph&>(*APieceTable.GetParagraphs()->GetItem(AIndex));
}

// A frame on one side only counts as a difference, whichever side it is.
bool SameFrames(const TdxMergedFrameProperties* AFirst, const TdxMergedFrameProperties* AOther) {
  if (!AFirst || !AOther) return !AFirst && !AOther;
  return AFirst->Info().Equals(AOther->Info()) && AFirst->Options() == AOther->Options();
}

}  // namespace

bool TdxTable::IsDifferentParagraphFramesInTable() const {
  // A table without a first cell has no paragraphs to compare and answers false before any index
  // is asked for.
  if (!GetFirstRow() || !GetFirstRow()->GetFirstCell()) return false;
  const int32_t first = GetStartParagraphIndex();
  const std::unique_ptr<TdxMergedFrameProperties> frame = ParagraphAt(*FPieceTable, first).GetMergedFrameProperties();
  for (int32_t i = first + 1; i < GetEndParagraphIndex(); ++i)
    if (!SameFrames(frame.get(), ParagraphAt(*FPieceTable, i).GetMergedFrameProperties().get())) return true;
  return false;
}

void TdxTable::EnsureTableHasSameFrameProperties() {
  if (!IsDifferentParagraphFramesInTable()) return;
  for (int32_t i = GetStartParagraphIndex(); i <= GetEndParagraphIndex(); ++i)
    ParagraphAt(*FPieceTable, i).SetDefaultFrameProperties();
  FIsContainsFrame = true;
}

// ---- first widths of a new table ----

std::vector<int32_t> TdxTable::DistributeWidthsToAllColumns(int32_t AWidth, int32_t ACount) {
  // Dividing what is left by the columns left spreads the rounding, so 10 over 3 columns gives 3,
  // 3, 4. Each share is at least 1, so a width below the column count adds up to more than was
  // given: 2 over 3 columns gives 1, 1, 1. A count of 0 gives an empty list.
  std::vector<int32_t> result;
  int32_t rest = AWidth;
  for (int32_t i = 0; i < ACount; ++i) {
    const int32_t share = rest / (ACount - i);
    result.push_back(std::max(share, 1));
    rest -= share;
  }
  return result;
}

void TdxTable::InitializeColumnWidths(TdxTableAutoFitBehaviorType AAutoFitBehavior, int32_t AFixedColumnWidths,
                                      int32_t AOuterColumnWidth, bool AMatchHorizontalTableIndentsToTextEdge) {
  switch (AAutoFitBehavior) {
    case TdxTableAutoFitBehaviorType::AutoFitToContents:
      // The cell's own width: the width a cell inherits belongs to its style or the document.
      ForEachCell([](TdxTableCell& ACell) { SetWidth(ACell.Properties().PreferredWidth(), TdxWidthUnitType::Auto, 0); });
      return;
    case TdxTableAutoFitBehaviorType::AutoFitToWindow: {
      SetWidth(FProperties->PreferredWidth(), TdxWidthUnitType::FiftiethsOfPercent, 5000);
      const int32_t count = std::max(1, FindTotalColumnsCountInTable());
      ForEachRow([&](TdxTableRow& ARow) {
        ARow.Cells().ForEach([&](TdxTableCell& ACell) {
          // 5000 fiftieths are 100 percent. The last cell of the row takes the remainder: with 3
          // columns the cells get 1666, 1666 and 1668.
          ApplyWidthPercentBased(ACell, std::max(5000 / count, 1) + (ACell.GetIsLastCellInRow() ? 5000 % count : 0));
        });
      });
      return;
    }
    case TdxTableAutoFitBehaviorType::FixedColumnWidth: break;
  }
  SetWidth(FProperties->PreferredWidth(), TdxWidthUnitType::Auto, 0);
  // A given width goes to each cell unchanged, and nothing is shared out.
  if (IsCellWidthDefined(AFixedColumnWidths)) {
    ForEachCell([&](TdxTableCell& ACell) { ApplyWidthModelUnits(ACell, AFixedColumnWidths); });
    return;
  }
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = GetDocumentModel()->ToDocumentLayoutUnitConverter();
  int32_t width = AOuterColumnWidth;
  // With this flag the width is shared out in layout units and each share is converted back below.
  // Without it the outer margins of the first row's cells are added and the shares are applied
  // unconverted, so both tests of the flag must agree.
  if (AMatchHorizontalTableIndentsToTextEdge) {
    width = converter.ToLayoutUnits(width);
  } else if (const TdxTableRow* first = GetFirstRow(); first && first->GetFirstCell()) {
    width += ModelUnitsMargin(first->GetFirstCell()->GetActualLeftMargin()) +
             ModelUnitsMargin(first->GetLastCell()->GetActualRightMargin());
  }
  const std::vector<int32_t> widths = DistributeWidthsToAllColumns(width, FindTotalColumnsCountInTable());
  ForEachRow([&](TdxTableRow& ARow) {
    // Shares go by the cell's index in its row, not by its grid column; the second bound stops at
    // the last share.
    for (int32_t j = 0; j < ARow.Cells().Count() && j < static_cast<int32_t>(widths.size()); ++j) {
      const int32_t value = widths[static_cast<size_t>(j)];
      ApplyWidthModelUnits(*ARow.Cells().GetItem(j),
                           AMatchHorizontalTableIndentsToTextEdge ? converter.ToModelUnits(value) : value);
    }
  });
}
