/*
 * Works out the column widths of a table's grid from its rows, cells and their content.
 * CalculateTableGrid merges the rows into one list of intervals, turns percentages into widths,
 * widens the columns for the cell contents, fits the sum to the table's width and finally secures
 * the margins. The steps depend on their order: FSpans, FFlex and the widths stored in each cell's
 * layout properties are written by early steps and read by later ones. The widths calculators
 * measure cells and call themselves again for nested tables. A separate calculator at the end
 * rebuilds columns from remembered cell widths instead.
 */
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using IntervalType = TdxTableGridIntervalType;
using TColumns = std::vector<TdxTableGridColumn>;
// Percent widths count fiftieths of a percent, so the whole is 100 * 50 and a value of 1250 is a
// quarter of the base.
constexpr int32_t HundredPercent = 5000;

// Multiplies in 64 bits so the product does not overflow, and cuts the fraction off. Loops that
// share out an amount therefore take each share off both the amount and the divisor: 100 over
// three equal parts becomes 33, 33 and 34, with nothing lost.
int32_t MulDiv(int64_t AValue, int64_t AMultiplier, int64_t ADivisor) {
  return ADivisor == 0 ? 0 : static_cast<int32_t>(AValue * AMultiplier / ADivisor);
}

// Both ends are included; a range whose last index lies before its first gives 0, which is also
// how the overload for all columns handles an empty grid.
template <class F>
int32_t Sum(const TColumns& AColumns, int32_t AFirst, int32_t ALast, F AValue) {
  int32_t result = 0;
  for (int32_t i = AFirst; i <= ALast; ++i) result += AValue(AColumns[static_cast<size_t>(i)]);
  return result;
}
template <class F>
int32_t Sum(const TColumns& AColumns, F AValue) {
  return Sum(AColumns, 0, static_cast<int32_t>(AColumns.size()) - 1, AValue);
}
int32_t Width(const TdxTableGridColumn& AColumn) { return AColumn.FWidth; }
int32_t MinWidth(const TdxTableGridColumn& AColumn) { return AColumn.FMinWidth; }
int32_t MaxWidth(const TdxTableGridColumn& AColumn) { return AColumn.FMaxWidth; }
int32_t PreferredWidth(const TdxTableGridColumn& AColumn) { return AColumn.FPreferredWidth; }
int32_t Margins(const TdxTableGridColumn& AColumn) { return AColumn.FTotalHorizontalMargins; }

// A preferred width of 0 means that none is set. Where this answers true, the enlarging functions
// let only the columns without a preferred width grow.
bool HasColumnsWithoutPreferredWidth(const TColumns& AColumns, int32_t AFirst, int32_t ALast) {
  for (int32_t i = AFirst; i <= ALast; ++i)
    if (AColumns[static_cast<size_t>(i)].FPreferredWidth == 0) return true;
  return false;
}

bool IsSized(TdxWidthUnitType AType) {
  return AType == TdxWidthUnitType::FiftiethsOfPercent || AType == TdxWidthUnitType::ModelUnits;
}

// ---- the table's content widths over its column boundaries ----

struct TdxCellPosition {
  int32_t FFirstColumnIndex;
  int32_t FColumnSpan;
  // The last column covered, not the one after it: a cell starting at column 2 with a span of 3
  // ends at 4.
  int32_t GetEndColumnIndex() const { return FFirstColumnIndex + FColumnSpan - 1; }
};

// Ordering by end column first is what CalculateTotalContentWidth relies on: when a cell's turn
// comes, the cells that end before its first column have already been counted. It also puts the
// rightmost end last in the map.
struct CellPositionComparer {
  bool operator()(const TdxCellPosition& A, const TdxCellPosition& B) const {
    if (A.GetEndColumnIndex() != B.GetEndColumnIndex()) return A.GetEndColumnIndex() < B.GetEndColumnIndex();
    if (A.FColumnSpan != B.FColumnSpan) return A.FColumnSpan < B.FColumnSpan;
    return A.FFirstColumnIndex < B.FFirstColumnIndex;
  }
};

TdxWidthsContentInfo operator+(const TdxWidthsContentInfo& A, const TdxWidthsContentInfo& B) {
  return {A.MinWidth() + B.MinWidth(), A.MaxWidth() + B.MaxWidth()};
}

// Gathers the widths of the cells of all rows by their place in the grid and finds how wide the
// table must be at least and at most. Rows may divide the grid differently, so adding up a single
// row would not do.
class TdxColumnWidthInfoDictionary {
public:
  // A position seen again keeps the larger values.
  void Register(const TdxCellPosition& APosition, const TdxWidthsContentInfo& AWidths) {
    auto [it, inserted] = FInnerDictionary.try_emplace(APosition, AWidths);
    if (!inserted) it->second = TdxWidthsContentInfo::Max(it->second, AWidths);
    FContainsCellWithSpan = FContainsCellWithSpan || APosition.FColumnSpan > 1;
  }

  // The widest run of cells from the first boundary to the last, per bound.
  TdxWidthsContentInfo CalculateTotalContentWidth() const {
    // A table without cells needs no width, and rbegin below needs at least one entry.
    if (FInnerDictionary.empty()) return {};
    const int32_t lastEnd = FInnerDictionary.rbegin()->first.GetEndColumnIndex();
    // prefix[k] is the width needed by the columns before boundary k, hence one place more than
    // there are columns. Cells of 10 and 20 in one row and a cell of 40 spanning both in another
    // give 10 at boundary 1, and at boundary 2 first 30, then 40.
    std::vector<TdxWidthsContentInfo> prefix(static_cast<size_t>(lastEnd) + 2);
    const int32_t lastIndex = static_cast<int32_t>(prefix.size()) - 1;
    for (const auto& [position, widths] : FInnerDictionary) {
      const TdxWidthsContentInfo value = prefix[static_cast<size_t>(position.FFirstColumnIndex)] + widths;
      const int32_t end = position.GetEndColumnIndex();
      // With spans a value is carried on to all later boundaries, because a later cell may start
      // at a boundary where no cell ends and would otherwise start counting from 0.
      for (int32_t k = end + 1; k <= (FContainsCellWithSpan ? lastIndex : end + 1); ++k) {
        TdxWidthsContentInfo& current = prefix[static_cast<size_t>(k)];
        // The values never fall from one boundary to the next, so once both bounds are large
        // enough here, they are at all later boundaries too.
        if (current.MinWidth() >= value.MinWidth() && current.MaxWidth() >= value.MaxWidth()) break;
        current = TdxWidthsContentInfo::Max(current, value);
      }
    }
    return prefix.back();
  }

private:
  bool FContainsCellWithSpan = false;
  std::map<TdxCellPosition, TdxWidthsContentInfo, CellPositionComparer> FInnerDictionary;
};

}  // namespace

// Counts how many intervals the old span covers and moves the iterator past them, so the cells of
// a row must be taken from left to right with one iterator. With interval spans 2, 1, 1 an old
// span of 3 becomes 2. A span of 0 gives 0 and moves nothing; intervals that run out give a
// smaller count.
int32_t CalculateNewSpan(int32_t AOldSpan, TdxTableGridIntervalIterator& AIterator) {
  int32_t count = 0;
  for (int32_t sum = 0; sum < AOldSpan && !AIterator.GetEndOfIntervals(); ++count) {
    sum += AIterator.CurrentInterval()->FColSpan;
    AIterator.MoveNextInterval();
  }
  return count;
}

// ---- widths calculators ----

int32_t TdxTableWidthsCalculatorBase::GetMaxWidth(const TdxWidthsContentInfo& AContent, int32_t AMargins,
                                                  int32_t ASpacing, int32_t ABorders) const {
  // The content is already in layout units; margins, spacing and borders come in model units and
  // are added up before converting, so rounding happens once.
  return AContent.MaxWidth() + FConverter->ToLayoutUnits(AMargins + ASpacing + ABorders);
}

int32_t TdxTableWidthsCalculatorBase::GetMinWidth(const TdxWidthsContentInfo& AContent, int32_t AMargins,
                                                  int32_t ASpacing, int32_t ABorders) const {
  return AContent.MinWidth() + FConverter->ToLayoutUnits(AMargins + ASpacing + ABorders);
}

// The result is in layout units for a fixed width and in the unit of the base for a percentage. A
// width of any other type gives 0, which callers read as no preferred width.
int32_t TdxTableWidthsCalculatorBase::GetActualWidth(const TdxWidthUnit& AWidth, int32_t APercentBaseWidth) const {
  switch (AWidth.GetType()) {
    case TdxWidthUnitType::ModelUnits: return FConverter->ToLayoutUnits(AWidth.GetValue());
    case TdxWidthUnitType::FiftiethsOfPercent: return MulDiv(AWidth.GetValue(), APercentBaseWidth, HundredPercent);
    default: return 0;
  }
}

// A cell is as wide as its widest paragraph or nested table, so the results are combined by
// maximum, not added.
TdxWidthsContentInfo TdxTableWidthsCalculatorBase::CalculateCellContentWidthsCore(TdxTableCell& ACell, int32_t,
                                                                                  bool ASimpleView) {
  TdxSimplePieceTable& pieceTable = *ACell.GetPieceTable();
  const TdxTableCellsManager& cells = TablesStoryOf(pieceTable).GetTableCellsManager();
  TdxWidthsContentInfo result;
  for (int32_t p = ACell.StartParagraphIndex(); p <= ACell.EndParagraphIndex(); ++p) {
    // The manager names the innermost cell. If it is another cell than this one, the paragraph
    // belongs to a table nested in this cell.
    TdxTableCell* innermost = cells.GetCell(p);
    if (!innermost || innermost == &ACell) {
      auto& paragraph = static_cast<TdxSimpleParagraph&>(*pieceTable.GetParagraphs()->GetItem(p));
      result = TdxWidthsContentInfo::Max(result, CalculateParagraphWidths(paragraph));
      continue;
    }
    // The paragraph may lie several tables deep. Climbing to the table whose parent is this cell
    // measures that table as a whole, with the deeper ones included by the recursion.
    TdxTable* nested = innermost->GetTable();
    while (nested->ParentCell() && nested->ParentCell() != &ACell) nested = nested->ParentCell()->GetTable();
    // The percent base is 0, so percentages in the nested table come to 0, and a nested table
    // sized in percent counts with its minimum content width.
    result = TdxWidthsContentInfo::Max(result, CalculateTableWidths(*nested, 0, ASimpleView));
    // Skips the paragraphs of the table just measured; the maximum keeps the loop from going
    // backwards.
    p = std::max(p, nested->GetEndParagraphIndex());
  }
  return result;
}

// A border between two cells is shared, so on each side the one that wins against the neighbour's
// is counted. The left cell's border is passed first on both sides, so both cells ask the same
// question about their common edge. The first and last cell of a row pass null for the absent
// neighbour.
int32_t TdxTableWidthsCalculatorBase::CalculateBordersWidth(const TdxTableCell& ACell) const {
  const IdxTableBorderCalculator& calculator = GetTableBorderCalculator();
  const TdxTable& table = *ACell.GetTable();
  const TdxTableCellCollection& cells = ACell.Row()->Cells();
  const int32_t index = ACell.GetIndexInRow();
  const TdxBorderInfo* previous = index > 0 ? &cells.GetItem(index - 1)->GetActualRightCellBorder() : nullptr;
  const TdxBorderInfo* next = index + 1 < cells.Count() ? &cells.GetItem(index + 1)->GetActualLeftCellBorder() : nullptr;
  int32_t result = 0;
  if (const TdxBorderInfo* left = calculator.GetVerticalBorderSource(table, previous, &ACell.GetActualLeftCellBorder()))
    result += calculator.GetActualWidth(*left);
  if (const TdxBorderInfo* right = calculator.GetVerticalBorderSource(table, &ACell.GetActualRightCellBorder(), next))
    result += calculator.GetActualWidth(*right);
  return result;
}

TdxWidthsInfo TdxTableWidthsCalculatorBase::CalculateCellWidths(TdxTableCell& ACell, int32_t APercentBaseWidth,
                                                                bool ASimpleView) {
  TdxTable& table = *ACell.GetTable();
  // A cell in a vertical merging group is measured by the group's first cell, but the results are
  // stored on ACell itself.
  TdxTableCell* first = table.GetFirstCellInVerticalMergingGroup(&ACell);
  TdxTableCell& cell = first ? *first : ACell;
  const TdxTableRow& row = *cell.Row();
  const int32_t preferred = GetActualWidth(cell.GetPreferredWidth(), APercentBaseWidth);
  const int32_t margins = TdxTable::GetLayoutMarginValue(cell.GetActualLeftMargin()) +
                          TdxTable::GetLayoutMarginValue(cell.GetActualRightMargin());
  const int32_t borders = CalculateBordersWidth(cell);
  int32_t spacing = row.GetCellSpacing().GetValue();
  if (spacing > 0) {
    // A cell at the row's outer edge counts the spacing three times, others twice: a spacing of 10
    // adds 30 or 20. Columns left free before or after the cells mean the cell there is not at the
    // edge.
    const bool outer = (cell.GetIsFirstCellInRow() && row.GetGridBefore() == 0) ||
                       (cell.GetIsLastCellInRow() && row.GetGridAfter() == 0);
    spacing *= outer ? 3 : 2;
  } else {
    spacing = 0;
  }
  const int32_t layoutMargins = FConverter->ToLayoutUnits(margins);
  // A fixed layout does not look at the content: the width is the preferred one, but at least
  // margins, borders and spacing. The simple view measures the content all the same.
  if (table.GetTableLayout() == TzaDiveDizuTableLayoutType::Fixed && !ASimpleView) {
    const int32_t width = std::max(FConverter->ToLayoutUnits(margins + borders + spacing), preferred);
    ACell.LayoutProperties().FContainerWidthsInfo = {};
    return {width, width, layoutMargins};
  }
  TdxWidthsContentInfo content = CalculateCellContentWidthsCore(cell, APercentBaseWidth, ASimpleView);
  // Text that must not wrap cannot get narrower than its widest line, so the minimum rises to the
  // maximum.
  if (cell.GetNoWrap()) {
    const int32_t widest = std::max(content.MinWidth(), content.MaxWidth());
    content = {widest, widest};
  }
  const int32_t minWidth = std::min(MaxContentWidth, GetMinWidth(content, margins, spacing, borders));
  int32_t maxWidth = std::min(MaxContentWidth, GetMaxWidth(content, margins, spacing, borders));
  // Stored before the preferred width is applied, while FContainerWidthsInfo is stored after it.
  // CompressRelativelySizedTable compares the two, so their order matters.
  ACell.LayoutProperties().FContentWidthsInfo = {minWidth, maxWidth};
  // A preferred width replaces the content's maximum but cannot go below its minimum: with content
  // from 50 to 400, a preferred 200 gives 200 and a preferred 30 gives 50.
  if (IsSized(cell.GetPreferredWidth().GetType())) maxWidth = std::max(minWidth, preferred);
  ACell.LayoutProperties().FContainerWidthsInfo = {minWidth, maxWidth};
  return {minWidth, maxWidth, layoutMargins};
}

TdxWidthsContentInfo TdxTableWidthsCalculatorBase::CalculateTableWidths(TdxTable& ATable, int32_t APercentBaseWidth,
                                                                        bool ASimpleView) {
  TdxColumnWidthInfoDictionary widths;
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    // Starting after the free leading columns places the cells by grid column, so that cells of
    // different rows can be compared.
    int32_t column = ARow.GetGridBefore();
    ARow.Cells().ForEach([&](TdxTableCell& ACell) {
      const TdxWidthsInfo info = CalculateCellWidths(ACell, APercentBaseWidth, ASimpleView);
      widths.Register({column, ACell.GetColumnSpan()}, {info.MinWidth(), info.MaxWidth()});
      column += ACell.GetColumnSpan();
    });
  });
  TdxWidthsContentInfo result = widths.CalculateTotalContentWidth();
  const TdxPreferredWidth& preferred = ATable.GetPreferredWidth();
  // A table with a width of its own has equal bounds, but is never narrower than its content's
  // minimum.
  if (IsSized(preferred.GetType())) {
    const int32_t width = std::max(result.MinWidth(), GetActualWidth(preferred, APercentBaseWidth));
    result = {width, width};
  }
  return result;
}

TdxWidthsContentInfo TdxRtfTableWidthsCalculator::CalculateCellContentWidthsCore(TdxTableCell& ACell,
                                                                                 int32_t APercentBaseWidth,
                                                                                 bool ASimpleView) {
  const TdxWidthsContentInfo result =
      TdxTableWidthsCalculatorBase::CalculateCellContentWidthsCore(ACell, APercentBaseWidth, ASimpleView);
  if (!(result == TdxWidthsContentInfo::Empty())) return result;
  const TdxPreferredWidth& preferred = ACell.GetPreferredWidth();
  if (preferred.GetType() == TdxWidthUnitType::ModelUnits) {
    const int32_t width = Converter().ToLayoutUnits(preferred.GetValue());
    if (width > 0) return {width, width};
  }
  const int32_t width = Converter().ToLayoutUnits(120) * ACell.GetColumnSpan();
  return {width, width};
}

// ---- intervals ----

TdxTableGridInterval TdxTableGridCalculator::CreateTableGridInterval(const TdxWidthUnit& AWidth,
                                                                     int32_t AColumnSpan) const {
  // Fixed widths are converted here, but percentages stay as they are, because the base they refer
  // to is settled only before ApplyPercentWidth.
  switch (AWidth.GetType()) {
    case TdxWidthUnitType::ModelUnits:
      return {AColumnSpan, IntervalType::ModelUnit, FConverter->ToLayoutUnits(AWidth.GetValue())};
    case TdxWidthUnitType::FiftiethsOfPercent: return {AColumnSpan, IntervalType::PercentBased, AWidth.GetValue()};
    default: return {AColumnSpan, IntervalType::NotSet, 0};
  }
}

// Free columns before and after the cells become intervals as well, so that the lists of all rows
// start at the same grid column and can be laid over each other.
TdxTableGridIntervalList TdxTableGridCalculator::CreateIntervals(const TdxTableRow& ARow) const {
  TdxTableGridIntervalList result;
  if (const int32_t gridBefore = ARow.GetGridBefore(); gridBefore > 0)
    result.push_back(CreateTableGridInterval(ARow.GetWidthBefore(), gridBefore));
  ARow.Cells().ForEach(
      [&](TdxTableCell& ACell) { result.push_back(CreateTableGridInterval(ACell.GetPreferredWidth(), ACell.GetColumnSpan())); });
  if (const int32_t gridAfter = ARow.GetGridAfter(); gridAfter > 0)
    result.push_back(CreateTableGridInterval(ARow.GetWidthAfter(), gridAfter));
  return result;
}

namespace {

// Two overlapping intervals of the same span become one.
TdxTableGridInterval CalculateNewInterval(const TdxTableGridInterval& AInterval1,
                                          const TdxTableGridInterval& AInterval2) {
  // Both intervals are taken to span the same columns. Of one type, the wider wins. A percentage
  // gives way to a fixed width above 0 but wins over an unset one: 2500 against a fixed 300 gives
  // the fixed 300, against unset it stays 2500. A fixed width wins over an unset one.
  const int32_t span = AInterval1.FColSpan;
  if (AInterval1.FIntervalType == AInterval2.FIntervalType)
    return {span, AInterval1.FIntervalType, std::max(AInterval1.FWidth, AInterval2.FWidth)};
  const auto mixed = [span](const TdxTableGridInterval& APercent, const TdxTableGridInterval& AOther) {
    const TdxTableGridInterval& chosen = AOther.FWidth > 0 ? AOther : APercent;
    return TdxTableGridInterval{span, chosen.FIntervalType, chosen.FWidth};
  };
  if (AInterval1.FIntervalType == IntervalType::PercentBased) return mixed(AInterval1, AInterval2);
  if (AInterval2.FIntervalType == IntervalType::PercentBased) return mixed(AInterval2, AInterval1);
  const TdxTableGridInterval& fixed = AInterval1.FIntervalType == IntervalType::ModelUnit ? AInterval1 : AInterval2;
  return {span, IntervalType::ModelUnit, fixed.FWidth};
}

// The small intervals that fit into the big one's current interval, laid over it.
void ProcessDependedIntervals(TdxTableGridIntervalList& AResult, TdxTableGridIntervalIterator& ABig,
                              TdxTableGridIntervalIterator& ASmall, int32_t APercentBaseWidth) {
  // rest is a working copy, so ABig itself stays put during the first loop and is moved only while
  // the results are written.
  TdxTableGridInterval rest = *ABig.CurrentInterval();
  TdxTableGridIntervalList recorded;
  int32_t notSetCount = 0;
  // Stops at a small interval that reaches beyond the big one's end; the caller then compares the
  // two again with their roles possibly swapped.
  while (rest.FColSpan > 0 && !ASmall.GetEndOfIntervals() && ASmall.CurrentInterval()->FColSpan <= rest.FColSpan) {
    recorded.push_back(*ASmall.CurrentInterval());
    ASmall.MoveNextInterval();
    rest = TdxTableGridIntervalIterator::SubstructIntervals(rest, recorded.back(), APercentBaseWidth,
                                                            APercentBaseWidth);
    if (recorded.back().FIntervalType == IntervalType::NotSet) ++notSetCount;
  }
  // What remains of a fixed big width goes evenly to the small intervals without a width: 80 left
  // over for two of them makes 40 each. This can only be done once all the others have been
  // subtracted.
  if (rest.FIntervalType == IntervalType::ModelUnit && notSetCount > 0)
    for (TdxTableGridInterval& interval : recorded)
      if (interval.FIntervalType == IntervalType::NotSet)
        interval = {interval.FColSpan, IntervalType::ModelUnit, rest.FWidth > 0 ? rest.FWidth / notSetCount : 0};
  // While the big interval still spans several columns, the small one is taken as it is. At its
  // last column the two cover the same place and are combined. The big interval must be read
  // before Advance moves it on.
  for (const TdxTableGridInterval& interval : recorded) {
    const TdxTableGridInterval& big = *ABig.CurrentInterval();
    AResult.push_back(big.FColSpan >= 2 ? interval : CalculateNewInterval(big, interval));
    ABig.Advance(interval);
  }
}

void CopyRestIntervals(TdxTableGridIntervalIterator& AIterator, TdxTableGridIntervalList& AResult) {
  for (; !AIterator.GetEndOfIntervals(); AIterator.MoveNextInterval()) AResult.push_back(*AIterator.CurrentInterval());
}

// Walks both lists in step and splits the wider interval wherever the other has a boundary: spans
// 2, 1 against 1, 1, 1 give three intervals.
TdxTableGridIntervalList CalculateTableGridPartially(TdxTableGridIntervalList AFirst, TdxTableGridIntervalList ASecond,
                                                     int32_t APercentBaseWidth) {
  TdxTableGridIntervalIterator first(std::move(AFirst), APercentBaseWidth);
  TdxTableGridIntervalIterator second(std::move(ASecond), APercentBaseWidth);
  TdxTableGridIntervalList result;
  while (!first.GetEndOfIntervals() && !second.GetEndOfIntervals()) {
    const int32_t span1 = first.CurrentInterval()->FColSpan;
    const int32_t span2 = second.CurrentInterval()->FColSpan;
    if (span2 < span1) {
      ProcessDependedIntervals(result, first, second, APercentBaseWidth);
    } else if (span1 < span2) {
      ProcessDependedIntervals(result, second, first, APercentBaseWidth);
    } else {
      result.push_back(CalculateNewInterval(*first.CurrentInterval(), *second.CurrentInterval()));
      first.MoveNextInterval();
      second.MoveNextInterval();
    }
  }
  // At most one of the two still has intervals here; a longer row thus widens the grid instead of
  // being cut off.
  CopyRestIntervals(first, result);
  CopyRestIntervals(second, result);
  return result;
}

}  // namespace

// Lays each row over the result of the rows before it, so the final list has a boundary wherever
// some row has one. The spans stored in the table are not changed; RealignSpans derives those that
// fit.
TdxTableGridIntervalList TdxTableGridCalculator::CalculateGridIntervals(const TdxTable& ATable,
                                                                        int32_t APercentBaseWidth) const {
  TdxTableGridIntervalList result;
  for (int32_t i = 0; i < ATable.Rows().Count(); ++i) {
    TdxTableGridIntervalList row = CreateIntervals(*ATable.Rows().GetItem(i));
    result = i == 0 ? std::move(row) : CalculateTableGridPartially(std::move(result), std::move(row), APercentBaseWidth);
  }
  return result;
}

// Realigning the model spans to the intervals keeps every cell inside the grid, also
// for rows that were never normalised.
std::vector<TdxRowGridSpans> TdxTableGridCalculator::RealignSpans(const TdxTable& ATable,
                                                                  const TdxTableGridIntervalList& AIntervals) const {
  std::vector<TdxRowGridSpans> result;
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    // Every row starts with a fresh iterator at the first interval. Only the spans are read here,
    // not the widths.
    TdxTableGridIntervalIterator iterator(AIntervals, 0x7FFFFFFF);
    TdxRowGridSpans spans;
    // The leading free columns must be counted before the cells, because the call moves the
    // iterator to where the first cell begins.
    spans.GridBefore = CalculateNewSpan(ARow.GetGridBefore(), iterator);
    ARow.Cells().ForEach([&](TdxTableCell& ACell) {
      // A cell keeps one column even if the intervals have run out, so a row's spans can add up to
      // more than the grid has. Code that walks them has to stop at the last column.
      spans.CellSpans.push_back(std::max(1, CalculateNewSpan(ACell.GetColumnSpan(), iterator)));
    });
    result.push_back(std::move(spans));
  });
  return result;
}

// ---- percentages and the estimated width ----

void TdxTableGridCalculator::ApplyPercentWidth(TdxTableGridIntervalList& AIntervals, int32_t APercentBaseWidth) {
  // On return the percentages have become layout widths, unless all of them are 0.
  int32_t fixedSum = 0;
  int32_t notSetCount = 0;
  int32_t percentSum = 0;
  for (TdxTableGridInterval& interval : AIntervals) {
    if (interval.FIntervalType == IntervalType::ModelUnit) fixedSum += interval.FWidth;
    if (interval.FIntervalType == IntervalType::NotSet) ++notSetCount;
    if (interval.FIntervalType != IntervalType::PercentBased) continue;
    percentSum += interval.FWidth;
    // Percentages beyond the whole are cut: 3000 and 3000 become 3000 and 2000, and further ones
    // become 0.
    if (percentSum > HundredPercent) interval.FWidth = std::max(0, interval.FWidth + HundredPercent - percentSum);
  }
  // Set ahead of the early return, because CompressRelativelySizedTable reads it for tables
  // without percentages as well.
  FFlex = fixedSum == 0;
  if (percentSum == 0) return;
  int32_t available = std::max(0, APercentBaseWidth - fixedSum);
  // Columns without a width share the percentage the others leave. Dividing by the number still to
  // come keeps the sum exact: 2000 over three gives 666, 667 and 667. If the fixed widths use up
  // the base, they stay unset.
  if (available > 0 && notSetCount > 0 && HundredPercent - percentSum > 0) {
    int32_t rest = HundredPercent - percentSum;
    for (TdxTableGridInterval& interval : AIntervals) {
      if (interval.FIntervalType != IntervalType::NotSet) continue;
      const int32_t share = rest / notSetCount--;
      interval = {interval.FColSpan, IntervalType::PercentBased, share};
      rest -= share;
    }
    percentSum = HundredPercent;
  }
  // Each column takes its part of what is still left, so the last one gets the remainder: 1000
  // over 1250 and 3750 gives 250 and 750. A column whose part comes to 0 still gets one unit.
  for (TdxTableGridInterval& interval : AIntervals) {
    if (interval.FIntervalType != IntervalType::PercentBased) continue;
    const int32_t width = percentSum > 0 ? MulDiv(available, interval.FWidth, percentSum) : 0;
    available -= width;
    percentSum -= interval.FWidth;
    interval = {interval.FColSpan, IntervalType::ModelUnit, std::max(1, width)};
  }
}

// Finds the percent base for a table of automatic width. Without percentages it is the sum of the
// fixed widths, and with both kinds it follows from their ratio; only a table of percentages alone
// needs its cells measured.
int32_t TdxTableGridCalculator::CalculateEstimatedTableWidth(TdxTable& ATable,
                                                             const TdxTableGridIntervalList& AIntervals,
                                                             int32_t APercentBaseWidth) {
  int32_t percentSum = 0;
  int32_t fixedSum = 0;
  for (const TdxTableGridInterval& interval : AIntervals)
    (interval.FIntervalType == IntervalType::PercentBased ? percentSum : fixedSum) += interval.FWidth;
  if (percentSum == 0) return std::min(fixedSum, APercentBaseWidth);
  // The fixed widths must fill the share that the percentages leave: 300 beside 2500 of 5000 makes
  // 600 in total. When nothing is left for them, the whole base is used.
  if (fixedSum > 0)
    return HundredPercent - percentSum <= 0
               ? APercentBaseWidth
               : std::min(MulDiv(fixedSum, HundredPercent, HundredPercent - percentSum), APercentBaseWidth);
  const std::vector<TdxRowGridSpans> rowSpans = RealignSpans(ATable, AIntervals);
  int32_t estimated = 0;
  for (int32_t r = 0; r < ATable.Rows().Count(); ++r) {
    const TdxTableRow& row = *ATable.Rows().GetItem(r);
    const TdxRowGridSpans& spans = rowSpans[static_cast<size_t>(r)];
    int32_t column = spans.GridBefore;
    // The column moves on in the loop header, so that skipped cells advance it too.
    for (int32_t c = 0; c < row.Cells().Count(); column += spans.CellSpans[static_cast<size_t>(c++)]) {
      if (column >= static_cast<int32_t>(AIntervals.size())) break;
      const TdxTableGridInterval& interval = AIntervals[static_cast<size_t>(column)];
      if (interval.FIntervalType != IntervalType::PercentBased) continue;
      const TdxWidthsInfo info = FTableWidthsCalculator->CalculateCellWidths(*row.Cells().GetItem(c), APercentBaseWidth,
                                                                             FSimpleView);
      estimated = std::max(estimated, info.MaxWidth());
      // A column must hold the cell's minimum within its percentage: a minimum of 100 in a column
      // of 1000 of 5000 asks for a table of 500.
      if (interval.FWidth > 0) estimated = std::max(MulDiv(info.MinWidth(), HundredPercent, interval.FWidth), estimated);
    }
  }
  // Scales up when the percentages do not make a whole: an estimate of 400 with a sum of 2500
  // becomes 800.
  return MulDiv(std::min(estimated, APercentBaseWidth), HundredPercent, percentSum);
}

// ---- the whole calculation ----

TdxTableGrid TdxTableGridCalculator::CalculateTableGrid(TdxTable& ATable, int32_t APercentBaseWidth) {
  // A grid computed earlier is reused only if the limits and the view it was made for still fit.
  // This path leaves FSpans, FFlex and the cells' stored widths as they were.
  if (const TdxTableLayoutInfo* cached = ATable.CachedTableLayoutInfo();
      cached && FTableWidthsCalculator->CanUseCachedTableLayoutInfo(*cached) &&
      cached->CanUseTableGrid(FMaxTableWidth, FAllowTablesToExtendIntoMargins, APercentBaseWidth, FSimpleView))
    return cached->TableGrid();
  TdxTableGridIntervalList intervals = CalculateGridIntervals(ATable, APercentBaseWidth);
  // The later steps change widths but not the number of columns, so these spans stay valid to the
  // end of the calculation.
  FSpans = RealignSpans(ATable, intervals);
  const TdxWidthUnitInfo preferred = ATable.GetActualPreferredWidth();
  int32_t base = APercentBaseWidth;
  // Only an automatic width replaces the base; it must be known before the percentages are
  // applied.
  if (preferred.GetType() == TdxWidthUnitType::Auto) base = CalculateEstimatedTableWidth(ATable, intervals, base);
  ApplyPercentWidth(intervals, base);
  TdxTableGrid grid(intervals);
  ApplyCellContentWidth(grid, ATable, base);
  AutofitTable(grid, ATable, base);
  // A fixed layout with a fixed width has to match that width, whatever the content steps made of
  // it. Without columns there is no last index to pass.
  if (preferred.GetType() == TdxWidthUnitType::ModelUnits && preferred.GetValue() > 0 &&
      ATable.GetTableLayout() == TzaDiveDizuTableLayoutType::Fixed && !grid.Columns().empty())
    TdxAutofitTableLayoutCalculator::CompressTableGrid(grid, 0, static_cast<int32_t>(grid.Columns().size()) - 1,
                                                       FConverter->ToLayoutUnits(preferred.GetValue()));
  // Runs after all the shrinking, which may have left a column narrower than its margins.
  ApplyMinimumWidthsOfCoveredColumns(grid);
  // Stored under the width the caller gave, not the estimated base, since the lookup at the start
  // compares that one.
  ReplaceCachedTableLayoutInfoIfNeeded(ATable, grid, APercentBaseWidth);
  return grid;
}

void TdxTableGridCalculator::ReplaceCachedTableLayoutInfoIfNeeded(TdxTable& ATable, const TdxTableGrid& AGrid,
                                                                  int32_t APercentBaseWidth) {
  if (std::unique_ptr<TdxTableLayoutInfo> info = FTableWidthsCalculator->CreateTableLayoutInfo(
          AGrid, FMaxTableWidth, APercentBaseWidth, FSimpleView, FAllowTablesToExtendIntoMargins))
    ATable.SetCachedTableLayoutInfo(std::move(info));
}

// ---- cell content ----

namespace {

TdxTableGridColumn& ColumnAt(TColumns& AColumns, int32_t AIndex) { return AColumns[static_cast<size_t>(AIndex)]; }

// Cells covering a single column raise both bounds to at least 1, so 0 in both shows that no such
// cell has touched the column and it has no width from its interval.
bool IsEmptyColumn(const TdxTableGridColumn& AColumn) { return AColumn.FMinWidth == 0 && AColumn.FMaxWidth == 0; }

// Raises the minimums of the columns under a spanning cell towards ATarget, weighted by minimum
// plus maximum. With 10 to 30 and 20 to 60 and a target of 60, the weights are 40 and 80, so the
// minimums become 20 and 40.
void EnlargeColumnsMinWidth(TColumns& AColumns, int32_t AStart, int32_t AEnd, int32_t ATarget) {
  const bool restrict = HasColumnsWithoutPreferredWidth(AColumns, AStart, AEnd);
  int32_t sumMin = 0;
  bool hasEmpty = false;
  for (int32_t i = AEnd; i >= AStart; --i) {
    const TdxTableGridColumn& column = ColumnAt(AColumns, i);
    if (IsEmptyColumn(column)) hasEmpty = true;
    else sumMin += column.FMinWidth;
  }
  const int32_t total = Sum(AColumns, AStart, AEnd, MaxWidth) + Sum(AColumns, AStart, AEnd, MinWidth);
  const bool byCount = total == 0 || hasEmpty;
  int32_t divisor = byCount ? AEnd - AStart + 1 : total;
  int32_t target = byCount ? ATarget - sumMin : ATarget;
  for (int32_t i = AEnd; i >= AStart; --i) {
    TdxTableGridColumn& column = ColumnAt(AColumns, i);
    // Columns with a preferred width are passed over while the range has one without, and filled
    // columns while it has an empty one.
    if ((restrict && column.FPreferredWidth != 0) || (hasEmpty && !IsEmptyColumn(column))) continue;
    const int32_t weight = byCount ? 1 : column.FMinWidth + column.FMaxWidth;
    const int32_t share = divisor > 0 ? MulDiv(target, weight, divisor) : target;
    // A share never lowers a minimum, and the maximum follows so that it does not fall below it.
    column.FMinWidth = std::max(share, column.FMinWidth);
    column.FMaxWidth = std::max(column.FMinWidth, column.FMaxWidth);
    divisor -= weight;
    target -= share;
  }
}

// Columns without any maximum yet share the target evenly instead of dividing by 0.
void EnlargeColumnsMaxWidth(TColumns& AColumns, int32_t AStart, int32_t AEnd, int32_t ATarget) {
  // Splits ATarget by the former maximums, from right to left: 100 and 300 with a target of 800
  // become 200 and 600.
  const bool restrict = HasColumnsWithoutPreferredWidth(AColumns, AStart, AEnd);
  const auto qualifies = [&](const TdxTableGridColumn& AColumn) { return !restrict || AColumn.FPreferredWidth == 0; };
  int32_t current = Sum(AColumns, AStart, AEnd, MaxWidth);
  int32_t left = 0;
  for (int32_t i = AStart; i <= AEnd; ++i) left += qualifies(ColumnAt(AColumns, i)) ? 1 : 0;
  int32_t target = ATarget;
  for (int32_t i = AEnd; i >= AStart; --i) {
    TdxTableGridColumn& column = ColumnAt(AColumns, i);
    if (!qualifies(column)) continue;
    const int32_t share = current > 0 ? MulDiv(target, column.FMaxWidth, current) : target / left;
    const int32_t former = column.FMaxWidth;
    column.FMaxWidth = std::max(1, share);
    // Taken off by the former maximum, not the new one, so that the columns still to come keep
    // their proportion.
    current = std::max(0, current - former);
    target = std::max(0, target - share);
    --left;
  }
}

void EnlargeColumnsHorizontalMargins(TColumns& AColumns, int32_t AStart, int32_t AEnd, int32_t ACurrent,
                                     int32_t ATarget) {
  // Only the missing margin is handed out, in proportion to the present ones: 10 and 30 with a
  // target of 60 become 15 and 45. If all are 0, it is split evenly. The loop ends as soon as
  // nothing is left.
  int32_t extra = ATarget - ACurrent;
  int32_t count = AEnd - AStart + 1;
  int32_t remaining = ACurrent;
  for (int32_t i = AEnd; i >= AStart && extra > 0; --i, --count) {
    TdxTableGridColumn& column = ColumnAt(AColumns, i);
    const int32_t former = column.FTotalHorizontalMargins;
    const int32_t share = ACurrent == 0 ? extra / count : remaining > 0 ? MulDiv(extra, former, remaining) : extra;
    column.FTotalHorizontalMargins += share;
    extra -= share;
    remaining -= former;
  }
}

}  // namespace

void TdxTableGridCalculator::ApplyCellContentWidthWithoutSpan(TdxTableGrid& AGrid, TdxTableCell& ACell,
                                                              int32_t AColumn, int32_t APercentBaseWidth) {
  const TdxWidthsInfo widths = FTableWidthsCalculator->CalculateCellWidths(ACell, APercentBaseWidth, FSimpleView);
  const int32_t low = std::max(1, widths.MinWidth());
  int32_t high = std::max(1, widths.MaxWidth());
  TdxTableGridColumn& column = ColumnAt(AGrid.Columns(), AColumn);
  // A width from the grid interval takes the place of the content's maximum, as long as the
  // minimum fits into it.
  if (column.FWidth > 0) high = std::max(low, column.FWidth);
  int32_t preferred = FTableWidthsCalculator->GetActualWidth(ACell.GetPreferredWidth(), APercentBaseWidth);
  column.FMinWidth = std::max(low, column.FMinWidth);
  column.FMaxWidth = std::max(high, column.FMaxWidth);
  column.FTotalHorizontalMargins = std::max(column.FTotalHorizontalMargins, widths.TotalHorizontalMargins());
  const bool noWrap = ACell.GetNoWrap();
  // A cell that must not wrap and has no width of its own makes its column's maximum the preferred
  // width, so later steps treat the column as sized.
  if (preferred <= 0 && noWrap) preferred = column.FMaxWidth;
  // The preferred width stays at 0 if no other cell sets it, which marks the column as free to
  // give or take space later.
  if (preferred <= 0) return;
  if (!noWrap) preferred = std::max(preferred, low);
  column.FPreferredWidth = std::max(column.FPreferredWidth, preferred);
  // The preferred width also becomes the maximum, even if the content would like more: content
  // from 50 to 400 with a preferred 200 leaves the column at 200.
  column.FMaxWidth = column.FPreferredWidth;
}

void TdxTableGridCalculator::ApplyCellContentWidthWithSpan(TdxTableGrid& AGrid, TdxTableCell& ACell, int32_t AStart,
                                                           int32_t AEnd, int32_t APercentBaseWidth) {
  TColumns& columns = AGrid.Columns();
  const TdxWidthsInfo widths = FTableWidthsCalculator->CalculateCellWidths(ACell, APercentBaseWidth, FSimpleView);
  const int32_t low = std::max(1, widths.MinWidth());
  int32_t high = std::max(1, widths.MaxWidth());
  // The columns' interval widths replace the content's maximum, and the cell's own preferred width
  // below replaces both; neither goes under the minimum.
  if (const int32_t sum = Sum(columns, AStart, AEnd, Width); sum > 0) high = std::max(low, sum);
  if (const int32_t preferred = FTableWidthsCalculator->GetActualWidth(ACell.GetPreferredWidth(), APercentBaseWidth);
      preferred > 0)
    high = std::max(low, preferred);
  // Minimums first: raising them can raise maximums too, and the next test must see that to add
  // only what is still lacking.
  if (Sum(columns, AStart, AEnd, MinWidth) < low) EnlargeColumnsMinWidth(columns, AStart, AEnd, low);
  if (Sum(columns, AStart, AEnd, MaxWidth) < high) EnlargeColumnsMaxWidth(columns, AStart, AEnd, high);
  if (const int32_t margins = Sum(columns, AStart, AEnd, Margins); margins < widths.TotalHorizontalMargins())
    EnlargeColumnsHorizontalMargins(columns, AStart, AEnd, margins, widths.TotalHorizontalMargins());
}

void TdxTableGridCalculator::ApplyCellContentWidth(TdxTableGrid& AGrid, TdxTable& ATable, int32_t APercentBaseWidth) {
  // Cells of one column go first, so that a spanning cell then adds only what its columns lack
  // together. In a single pass the result would depend on the order of the rows.
  const int32_t count = static_cast<int32_t>(AGrid.Columns().size());
  // Each cell with its first and last grid column, kept inside the grid.
  const auto forEachCell = [&](bool ASpanned) {
    for (int32_t r = 0; r < ATable.Rows().Count(); ++r) {
      const TdxTableRow& row = *ATable.Rows().GetItem(r);
      const TdxRowGridSpans& spans = FSpans[static_cast<size_t>(r)];
      int32_t start = spans.GridBefore;
      for (int32_t c = 0; c < row.Cells().Count() && start < count; ++c) {
        // The realigned spans of a row can reach past the grid, so the end is cut to the last
        // column and cells beyond it are left out.
        const int32_t end = std::min(count, start + spans.CellSpans[static_cast<size_t>(c)]) - 1;
        TdxTableCell& cell = *row.Cells().GetItem(c);
        if (!ASpanned && start == end) ApplyCellContentWidthWithoutSpan(AGrid, cell, start, APercentBaseWidth);
        if (ASpanned && start < end) ApplyCellContentWidthWithSpan(AGrid, cell, start, end, APercentBaseWidth);
        start = end + 1;
      }
    }
  };
  forEachCell(false);
  // A column that no single cell has filled takes its interval's width as both bounds before the
  // spanning cells look at it. With a width of 0 it stays empty and is filled by them.
  for (TdxTableGridColumn& column : AGrid.Columns())
    if (IsEmptyColumn(column)) column.FMinWidth = column.FMaxWidth = column.FWidth;
  forEachCell(true);
  // The maximum becomes the starting width; the fitting steps that follow then enlarge or reduce
  // from there.
  for (TdxTableGridColumn& column : AGrid.Columns()) {
    column.FMaxWidth = std::max(column.FMaxWidth, 1);
    column.FWidth = column.FMaxWidth;
  }
}

// ---- fitting to the table's width ----

void TdxTableGridCalculator::AutofitTable(TdxTableGrid& AGrid, const TdxTable& ATable, int32_t APercentBaseWidth) {
  // Compares the columns' sum with the table's preferred width or, without one, with
  // FMaxTableWidth.
  const int32_t total = Sum(AGrid.Columns(), Width);
  const int32_t totalMin = Sum(AGrid.Columns(), MinWidth);
  const TdxWidthUnitInfo preferred = ATable.GetActualPreferredWidth();
  if (IsSized(preferred.GetType())) {
    const int32_t width = FTableWidthsCalculator->GetActualWidth(ATable.GetPreferredWidth(), APercentBaseWidth);
    // A table narrower than its preferred width grows. Otherwise it shrinks to that width, except
    // when FMaxTableWidth is not above the minimums and not below the preferred width; then
    // FMaxTableWidth is the target.
    if (width > total) EnlargeTableGridToPreferredWidth(AGrid, total, width);
    else if (FMaxTableWidth > totalMin || FMaxTableWidth < width) CompressTableGridToPreferredWidth(AGrid, total, width);
    else CompressTableGridToColumnWidth(AGrid, total, FMaxTableWidth);
    return;
  }
  // Without a set width only autofit tables, or any in the simple view, are squeezed into the
  // available width. The other branch leaves a fixed layout untouched.
  if (total > FMaxTableWidth && (ATable.GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit || FSimpleView))
    CompressTableGridToColumnWidth(AGrid, total, FMaxTableWidth);
  else
    CompressRelativelySizedTable(AGrid, ATable);
}

// A pool that runs out hands the rest of the extra width to the column.
void TdxTableGridCalculator::EnlargeTableGridToPreferredWidth(TdxTableGrid& AGrid, int32_t AWidth,
                                                              int32_t APreferredWidth) const {
  TColumns& columns = AGrid.Columns();
  const bool restrict = HasColumnsWithoutPreferredWidth(columns, 0, static_cast<int32_t>(columns.size()) - 1);
  // Taking off the preferred widths leaves the free columns' maximums, as long as each sized
  // column's maximum equals its preferred width. An extra of 80 over free maximums of 100 and 300
  // gives 20 and 60.
  int32_t pool = Sum(columns, MaxWidth) - (restrict ? Sum(columns, PreferredWidth) : 0);
  int32_t extra = APreferredWidth - AWidth;
  for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
    if (restrict && it->FPreferredWidth != 0) continue;
    const int32_t share = pool > 0 ? std::min(extra, MulDiv(extra, it->FMaxWidth, pool)) : extra;
    it->FWidth += share;
    pool -= it->FMaxWidth;
    extra -= share;
  }
}

void TdxTableGridCalculator::CompressTableGridToColumnWidth(TdxTableGrid& AGrid, int32_t AWidth,
                                                            int32_t ATarget) const {
  int32_t totalMin = Sum(AGrid.Columns(), MinWidth);
  int32_t target = ATarget;
  // If even the minimums do not fit, either the columns go below them in proportion or, where the
  // table may reach into the margins, it keeps its minimum width. Minimums 100 and 300 with a
  // target of 200 become 50 and 150.
  if (target < totalMin) {
    if (!FAllowTablesToExtendIntoMargins) {
      for (TdxTableGridColumn& column : AGrid.Columns()) {
        const int32_t width = totalMin > 0 ? std::max(MulDiv(target, column.FMinWidth, totalMin), 1) : 1;
        totalMin -= column.FMinWidth;
        target -= width;
        column.FWidth = width;
      }
      return;
    }
    target = totalMin;
  }
  CompressTableGridToPreferredWidth(AGrid, AWidth, target);
}

// Where the pool of what columns may give is used up, a column gives at most down to
// its minimum.
void TdxTableGridCalculator::CompressTableGridToPreferredWidth(TdxTableGrid& AGrid, int32_t AWidth,
                                                               int32_t ATarget) const {
  TColumns& columns = AGrid.Columns();
  const auto free = [](const TdxTableGridColumn& AColumn) { return AColumn.FPreferredWidth == 0; };
  const int32_t minFree = Sum(columns, [&](const TdxTableGridColumn& C) { return free(C) ? C.FMinWidth : 0; });
  const int32_t preferred = Sum(columns, PreferredWidth);
  const int32_t maximum = Sum(columns, MaxWidth);
  // With no room above the minimums there is nothing to share out.
  if (Sum(columns, MinWidth) >= ATarget) {
    for (TdxTableGridColumn& column : columns) column.FWidth = column.FMinWidth;
    return;
  }
  // Ranges are computed as maximum less minimum below, so the two are put in order first to keep a
  // range from becoming negative.
  for (TdxTableGridColumn& column : columns)
    if (column.FMaxWidth < column.FMinWidth) {
      std::swap(column.FMaxWidth, column.FMinWidth);
      column.FWidth = column.FMaxWidth;
    }
  int32_t excess = AWidth - ATarget;
  const auto give = [](double ARange, double APool, int32_t AExcess, const TdxTableGridColumn& AColumn) {
    // With ranges 100 and 300 and an excess of 80 the right column gives 60; pool and excess then
    // stand at 100 and 20, so the left one gives all the remaining 20.
    if (APool > 0) return static_cast<int32_t>(std::trunc(ARange / APool * AExcess));
    return std::min(AExcess, std::max(0, AColumn.FWidth - AColumn.FMinWidth));
  };
  // Free columns give way first. Only if the sized ones would not fit even with the free ones at
  // their minimum do the sized ones shrink as well: a target of 300 with free minimums of 50
  // leaves 250, too little for preferred widths of 400.
  if (ATarget - minFree < preferred) {
    for (TdxTableGridColumn& column : columns)
      if (free(column)) {
        // What the free columns give up must come off the excess first, or the sized ones would
        // shrink by too much.
        excess -= column.FWidth - column.FMinWidth;
        column.FWidth = column.FMinWidth;
      }
    int32_t pool = preferred - Sum(columns, [&](const TdxTableGridColumn& C) { return free(C) ? 0 : C.FMinWidth; });
    for (auto it = columns.rbegin(); it != columns.rend() && excess > 0; ++it) {
      if (free(*it)) continue;
      const int32_t range = it->FPreferredWidth - it->FMinWidth;
      const int32_t c = give(range, pool, excess, *it);
      it->FWidth = std::max(it->FWidth - c, 1);
      pool -= range;
      excess -= c;
    }
    return;
  }
  // The sized columns keep their widths here. The pool is what the free ones can give between
  // maximum and minimum, if the sized ones' maximums equal their preferred widths.
  int32_t pool = maximum - preferred - minFree;
  for (auto it = columns.rbegin(); it != columns.rend() && excess > 0; ++it) {
    if (!free(*it)) continue;
    const int32_t range = it->FMaxWidth - it->FMinWidth;
    const int32_t c = give(range, pool, excess, *it);
    it->FWidth -= c;
    pool -= range;
    excess -= c;
  }
}

// Shrinks an automatic table whose cells prefer more width than their content needs. It is limited
// to autofit tables without fixed interval widths, which FFlex tells.
void TdxTableGridCalculator::CompressRelativelySizedTable(TdxTableGrid& AGrid, const TdxTable& ATable) const {
  if (ATable.GetActualPreferredWidth().GetType() != TdxWidthUnitType::Auto ||
      ATable.GetTableLayout() != TzaDiveDizuTableLayoutType::Autofit || !FFlex)
    return;
  double ratio = 0;
  bool shrinks = true;
  ATable.ForEachCell([&](TdxTableCell& ACell) {
    // Continued cells were measured through the first cell of their group, so they would add
    // nothing new.
    if (ACell.IsContinueVerticalMerging()) return;
    const int32_t content = ACell.LayoutProperties().FContentWidthsInfo.MaxWidth();
    const int32_t container = ACell.LayoutProperties().FContainerWidthsInfo.MaxWidth();
    // One cell that needs its whole width stops the shrinking. A container width of 0 also ends up
    // here, so the division below never meets it.
    if (content >= container) shrinks = false;
    else ratio = std::max(ratio, static_cast<double>(content) / container);
  });
  // The largest ratio counts, so that the neediest cell still fits: 50 of 200 and 90 of 120 give
  // 0.75, and a column of 200 becomes 150 unless its minimum is higher.
  if (!shrinks || ratio <= 0) return;
  for (TdxTableGridColumn& column : AGrid.Columns())
    column.FWidth = std::max(column.FMinWidth, static_cast<int32_t>(std::trunc(column.FWidth * ratio)));
}

// ---- fixed layout ----

namespace {

void CompressProportionallyWidthCore(TColumns& AColumns, int32_t AFirst, const std::vector<int32_t>& AGives,
                                     int32_t ATotal, int32_t AReduction) {
  const int32_t count = static_cast<int32_t>(AGives.size());
  // No column has room to give. CompressTableGrid then calls this only with a negative reduction,
  // so the columns grow evenly: -100 over three adds 33, 33 and 34, the last taking the remainder.
  if (ATotal == 0) {
    for (int32_t i = 0; i < count; ++i) {
      TdxTableGridColumn& column = ColumnAt(AColumns, AFirst + i);
      const int32_t share = i + 1 < count ? AReduction / count : AReduction - AReduction / count * (count - 1);
      column.FWidth = std::max(0, column.FWidth - share);
    }
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const int32_t give = AGives[static_cast<size_t>(i)];
    const int32_t share = MulDiv(AReduction, give, ATotal);
    ColumnAt(AColumns, AFirst + i).FWidth -= share;
    // This column held all that was still to give and so took the whole remaining reduction; the
    // columns after it have nothing to give.
    if (give == ATotal) break;
    ATotal -= give;
    AReduction -= share;
  }
}

void ChangeColumnsProportionally(TColumns& AColumns, int32_t AFirst, int32_t ALast, int32_t ANewWidth,
                                 int32_t ACurrent) {
  // Shares the difference by present width, and the last column takes the remainder: 100 and 300
  // going from 400 to 300 become 75 and 225. A shrinking column keeps at least one unit.
  const int32_t change = std::abs(ANewWidth - ACurrent);
  int32_t rest = change;
  for (int32_t i = AFirst; i <= ALast; ++i) {
    TdxTableGridColumn& column = ColumnAt(AColumns, i);
    const int32_t share = i < ALast ? MulDiv(change, column.FWidth, ACurrent) : rest;
    rest -= share;
    column.FWidth = ANewWidth < ACurrent ? std::max(1, column.FWidth - share) : column.FWidth + share;
  }
}

}  // namespace

// Brings the columns of a range to ANewWidth, whether that is less or more than their present sum;
// the limits of one unit or 0 per column can leave it slightly wider.
void TdxAutofitTableLayoutCalculator::CompressTableGrid(TdxTableGrid& AGrid, int32_t AFirstColumn, int32_t ALastColumn,
                                                        int32_t ANewWidth) {
  TColumns& columns = AGrid.Columns();
  const int32_t sum = Sum(columns, AFirstColumn, ALastColumn, Width);
  std::vector<int32_t> gives;
  int32_t total = 0;
  for (int32_t i = AFirstColumn; i <= ALastColumn; ++i) {
    const TdxTableGridColumn& column = ColumnAt(columns, i);
    gives.push_back(std::max(column.FWidth - column.FMinWidth, 0));
    total += gives.back();
  }
  // While the columns can give enough above their minimums, they shrink in proportion to what they
  // can give. A wider target makes the difference negative and also comes this way, enlarging them
  // by the same proportion.
  if (sum - ANewWidth < total) {
    CompressProportionallyWidthCore(columns, AFirstColumn, gives, total, sum - ANewWidth);
    return;
  }
  // Otherwise all go down to their minimum first, and the rest is taken below it in proportion to
  // the widths reached.
  for (int32_t i = AFirstColumn; i <= ALastColumn; ++i) ColumnAt(columns, i).FWidth -= gives[static_cast<size_t>(i - AFirstColumn)];
  ChangeColumnsProportionally(columns, AFirstColumn, ALastColumn, ANewWidth, sum - total);
}

// ---- minimum widths of covered columns ----

namespace {

// Black marks a flagged column, in all its rows. White marks a column reached from a flagged one
// through the same cell, and Clear one that neither has touched yet.
enum class TMatrixItemType : uint8_t { Clear = 0, White = 1, Black = 2 };

// Which columns a cell must keep its margins in: per grid column and row, the span
// numbers of the cells (3, 2, 1 for a span of 3) and the marks of the columns flagged.
struct TdxTableGridCalculatorCompressHelper {
  int32_t FColsCount;
  int32_t FRowsCount;
  std::vector<std::vector<TMatrixItemType>> FMatrix;
  std::vector<std::vector<int32_t>> FSpans;

  TdxTableGridCalculatorCompressHelper(const std::vector<TdxRowGridSpans>& ARows, int32_t AColsCount)
      : FColsCount(AColsCount), FRowsCount(static_cast<int32_t>(ARows.size())),
        FMatrix(static_cast<size_t>(AColsCount), std::vector<TMatrixItemType>(ARows.size(), TMatrixItemType::Clear)),
        FSpans(static_cast<size_t>(AColsCount), std::vector<int32_t>(ARows.size(), 0)) {
    // Numbers count down to the cell's last column, so 1 always marks a cell's end: spans 2 and 1
    // give 2, 1, 1. Columns past the row's last cell keep 0.
    for (int32_t row = 0; row < FRowsCount; ++row) {
      int32_t column = 0;
      for (const int32_t span : ARows[static_cast<size_t>(row)].CellSpans)
        for (int32_t rest = span; rest > 0 && column < FColsCount; --rest) Span(column++, row) = rest;
    }
  }

  int32_t& Span(int32_t AColumn, int32_t ARow) { return FSpans[static_cast<size_t>(AColumn)][static_cast<size_t>(ARow)]; }
  TMatrixItemType& Item(int32_t AColumn, int32_t ARow) {
    return FMatrix[static_cast<size_t>(AColumn)][static_cast<size_t>(ARow)];
  }

  void MarkColumn(int32_t AColumn) {
    for (int32_t row = 0; row < FRowsCount; ++row) {
      Item(AColumn, row) = TMatrixItemType::Black;
      // Going left inside a cell the numbers rise by one, going right they fall by one, and a
      // break in that sequence is the cell's edge. Marking the middle of 3, 2, 1 whitens both
      // neighbours.
      for (int32_t k = AColumn - 1; k >= 0 && Span(k, row) == Span(k + 1, row) + 1; --k) Whiten(k, row);
      for (int32_t k = AColumn + 1; k < FColsCount && Span(k, row) >= 1 && Span(k, row) == Span(k - 1, row) - 1; ++k)
        Whiten(k, row);
    }
  }
  void Whiten(int32_t AColumn, int32_t ARow) {
    // White must not replace Black, since Work reads the flagged columns from the matrix at the
    // end.
    if (Item(AColumn, ARow) == TMatrixItemType::Clear) Item(AColumn, ARow) = TMatrixItemType::White;
  }

  // Per column: 0 when it is flagged in row 0, else the column's margins.
  std::vector<int32_t> Work(const TColumns& AColumns) {
    // First come the columns that hold a cell of a single column: the number is 1 and the one
    // before it is 1 too, or there is none before it.
    for (int32_t column = 0; column < FColsCount; ++column)
      for (int32_t row = 0; row < FRowsCount; ++row)
        if (Span(column, row) == 1 && (column == 0 || Span(column - 1, row) == 1)) {
          MarkColumn(column);
          break;
        }
    // Then any column still Clear in some row is flagged, which whitens the rest of the cells
    // there. For one cell spanning two columns this flags the first, so the result is 0 for it and
    // the margins for the second.
    for (int32_t column = 0; column < FColsCount; ++column)
      for (int32_t row = 0; row < FRowsCount; ++row)
        if (Item(column, row) == TMatrixItemType::Clear) {
          MarkColumn(column);
          break;
        }
    std::vector<int32_t> result;
    // Looking at row 0 is enough, because MarkColumn flags a column in all rows at once.
    for (int32_t column = 0; column < FColsCount; ++column)
      result.push_back(FRowsCount > 0 && Item(column, 0) == TMatrixItemType::Black
                           ? 0
                           : AColumns[static_cast<size_t>(column)].FTotalHorizontalMargins);
    return result;
  }
};

}  // namespace

void TdxTableGridCalculator::ApplyMinimumWidthsOfCoveredColumns(TdxTableGrid& AGrid) const {
  TColumns& columns = AGrid.Columns();
  // Uses FSpans from this run's RealignSpans, so it needs the same number of columns as then.
  const std::vector<int32_t> minimums =
      TdxTableGridCalculatorCompressHelper(FSpans, static_cast<int32_t>(columns.size())).Work(columns);
  int32_t need = 0;
  int32_t spare = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    TdxTableGridColumn& column = columns[i];
    // Narrow columns are raised at once, and the missing width is collected so that it can be
    // taken from those with room.
    if (column.FWidth < minimums[i]) {
      need += minimums[i] - column.FWidth;
      column.FWidth = minimums[i];
    } else {
      spare += column.FWidth - minimums[i];
    }
  }
  if (need <= 0) return;
  // No more is taken than the others can spare, so when that is too little the table gets wider.
  int32_t available = std::min(need, spare);
  for (size_t i = 0; i < columns.size() && spare > 0; ++i) {
    TdxTableGridColumn& column = columns[i];
    if (column.FWidth <= minimums[i]) continue;
    const int32_t range = column.FWidth - minimums[i];
    // Taken in proportion to the room above the minimum: 10 from columns with 20 and 60 to spare
    // takes 2 and 8, and no column falls below its minimum.
    const int32_t share = MulDiv(available, range, spare);
    spare -= range;
    available -= share;
    column.FWidth -= share;
  }
}

// ---- remembered widths ----

std::vector<TdxTableGridColumn> TdxTableColumnKnownWidthCalculator::GetTableGridColumns() {
  // A row or cell without a remembered width counts as 0 and so adds no boundary of its own.
  const auto widthOf = [](const auto& AMap, const auto* AKey) {
    const auto it = AMap.find(AKey);
    return it == AMap.end() ? 0 : it->second;
  };
  // The set sorts the cell edges of all rows and drops repeated ones. Only exactly equal edges
  // fall together: 100 in one row and 101 in another make a column of 1 between them.
  std::set<int32_t> boundaries;
  FTable->ForEachRow([&](TdxTableRow& ARow) {
    int32_t position = widthOf(FGridBeforeWidths, &ARow);
    boundaries.insert(position);
    ARow.Cells().ForEach([&](TdxTableCell& ACell) { boundaries.insert(position += widthOf(FCellWidths, &ACell)); });
  });
  std::vector<TdxTableGridColumn> result;
  // Each pair of neighbouring edges is a column: rows of 100, 200 and 150, 150 have edges at 0,
  // 100, 150 and 300 and give columns of 100, 50 and 150. Fewer than two edges give none. Only the
  // width is filled in.
  for (auto it = boundaries.begin(); it != boundaries.end() && std::next(it) != boundaries.end(); ++it) {
    TdxTableGridColumn column;
    column.FWidth = *std::next(it) - *it;
    result.push_back(column);
  }
  return result;
}
