// The values in force for a table, a row and a cell: each asks its sources in a fixed
// order (own properties, row exceptions, styles, document defaults) and the first one
// whose use mask has the value's bit answers.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;
using T = TdxConditionalType;
using TableMask = TdxTablePropertiesOptions;
using RowMask = TdxTableRowPropertiesOptions;
using CellMask = TdxTableCellPropertiesOptions;
using Side = TdxTableBorderSide;
using Look = TzaDiveDizuTableLookType;

// A table stays in its document, so the interface is looked up once.
template <class TInterface>
TInterface& ModelInterface(const TdxTable& ATable, TInterface*& ACache) {
  // The cache is a field of the table, filled on first use. A document model that does not
  // implement the interface ends in an internal exception, so callers get a reference they need
  // not test.
  if (!ACache) ACache = dynamic_cast<TInterface*>(ATable.GetDocumentModel());
  if (!ACache) TzaDiveDizuExceptions::ThrowInternalException();
  return *ACache;
}

IdxDefaultTablePropertiesContainer& Defaults(const TdxTable& ATable) {
  return ATable.GetDefaultTablePropertiesContainer();
}

// One side of a cell: its bits in table and cell properties, the inside border that
// plays its part between cells, and the two borders it reads.
struct TBorderAccessor {
  // Table properties and cell properties number their use bits separately, so each side carries a
  // mask for both; a mask must be tested on its own kind of properties.
  int32_t UseMask;
  int32_t CellUseMask;
  int32_t UseInsideBorderMask;
  Side BorderSide;
  Side InsideSide;
};
// Left and right share the inside vertical border, top and bottom the inside horizontal one.
constexpr TBorderAccessor LeftBorder{TableMask::MaskUseLeftBorder, CellMask::MaskUseLeftBorder,
                                     TableMask::MaskUseInsideVerticalBorder, Side::Left, Side::InsideVertical};
constexpr TBorderAccessor RightBorder{TableMask::MaskUseRightBorder, CellMask::MaskUseRightBorder,
                                      TableMask::MaskUseInsideVerticalBorder, Side::Right, Side::InsideVertical};
constexpr TBorderAccessor TopBorder{TableMask::MaskUseTopBorder, CellMask::MaskUseTopBorder,
                                    TableMask::MaskUseInsideHorizontalBorder, Side::Top, Side::InsideHorizontal};
constexpr TBorderAccessor BottomBorder{TableMask::MaskUseBottomBorder, CellMask::MaskUseBottomBorder,
                                       TableMask::MaskUseInsideHorizontalBorder, Side::Bottom,
                                       Side::InsideHorizontal};

// The member pointer picks the side, so one search in ActualCellMargin serves all four. The cell
// mask is for cell properties, the table mask for table properties and row exceptions.
struct TMarginAccessor {
  int32_t CellUseMask;
  int32_t TableUseMask;
  TdxMarginUnitBase& (TdxCellMargins::*Get)() const;
};
constexpr TMarginAccessor LeftMargin{CellMask::MaskUseLeftMargin, TableMask::MaskUseLeftMargin, &TdxCellMargins::Left};
constexpr TMarginAccessor RightMargin{CellMask::MaskUseRightMargin, TableMask::MaskUseRightMargin,
                                      &TdxCellMargins::Right};
constexpr TMarginAccessor TopMargin{CellMask::MaskUseTopMargin, TableMask::MaskUseTopMargin, &TdxCellMargins::Top};
constexpr TMarginAccessor BottomMargin{CellMask::MaskUseBottomMargin, TableMask::MaskUseBottomMargin,
                                       &TdxCellMargins::Bottom};

const TdxBorderInfo& BorderOf(const TdxBordersBase& ABorders, Side ASide) { return ABorders.Border(ASide).GetInfo(); }

// What a cell at a nested table's shared edge shows: no line.
const TdxBorderInfo& EmptyBorder() {
  // Static, because the getters return borders by reference and the object must outlive the call.
  static const TdxBorderInfo empty;
  return empty;
}

// ---- conditional types ----

// How one direction (rows or columns) is classified.
template <class TType>
struct TBandRule {
  // The first and last types need their look flag set, while banding is on unless its flag is set.
  Look ApplyFirst;
  Look ApplyLast;
  Look DoNotApplyBanding;
  TType First;
  TType Last;
  TType OddBand;
  TType EvenBand;
};
constexpr TBandRule<R> RowRule{Look::ApplyFirstRow, Look::ApplyLastRow, Look::DoNotApplyRowBanding,
                               R::FirstRow, R::LastRow, R::OddRowBand, R::EvenRowBand};
constexpr TBandRule<C> ColumnRule{Look::ApplyFirstColumn, Look::ApplyLastColumn, Look::DoNotApplyColumnBanding,
                                  C::FirstColumn, C::LastColumn, C::OddColumnBand, C::EvenColumnBand};

// The order of the tests decides: first, then last, then bands. A single row that qualifies as
// both first and last is therefore the first row. ABandSize is a divisor and must be at least 1,
// which the band size getters ensure.
template <class TType>
TType ConditionalType(const TBandRule<TType>& ARule, const TzaDiveDizuTableLookTypes& ALook, bool AHasFirst,
                      bool AHasLast, int32_t AIndex, bool AIsLast, int32_t ABandSize) {
  int32_t offset = 0;
  if (ALook.Contains(ARule.ApplyFirst) && AHasFirst) {
    if (AIndex == 0) return ARule.First;
    // A styled first row or column is left out of the band count, so the bands start with the one
    // after it.
    offset = 1;
  }
  if (ALook.Contains(ARule.ApplyLast) && AIsLast && AHasLast) return ARule.Last;
  if (ALook.Contains(ARule.DoNotApplyBanding)) return TType::Normal;
  // With a first row in force and a band size of 2, rows 1 and 2 give 0 and are odd, rows 3 and 4
  // give 1 and are even, row 5 gives 2 and is odd again. Without a first row, rows 0 and 1 form
  // the first odd band.
  return (AIndex - offset) / ABandSize % 2 == 0 ? ARule.OddBand : ARule.EvenBand;
}

}  // namespace

// ---- table ----

TdxTableProperties& TdxTable::GetTablePropertiesSource(int32_t AMask, TdxConditionalRowType ARowType,
                                                       bool& AIsInside, bool AIsBorderCell,
                                                       TdxConditionalColumnType AColumnType) const {
  // Tells the caller whether to read the inside border or the outer one from the result. It starts
  // from the position of the side, and the style search below receives it too and may settle it
  // differently.
  AIsInside = !AIsBorderCell;
  if (FProperties->GetUse(TableMask::OuterOrInside(AMask, AIsBorderCell))) return *FProperties;
  if (TdxTableStyle* style = GetTableStyle())
    if (TdxTableProperties* found = style->GetTableProperties(AMask, ARowType, AColumnType, AIsBorderCell, AIsInside))
      return *found;
  // Set again, since the style search was handed the flag and found nothing. The defaults are
  // returned without a test of their use bit, so the search always ends with a source.
  AIsInside = !AIsBorderCell;
  return Defaults(*this).GetDefaultTableProperties();
}

// For values of the table as a whole: with both types Normal, no row or column position takes
// part. GetRowTypeByIndex and GetColumnTypeByIndex read the look and the band sizes through this
// overload, so it must not ask them for a type, or the calls would go round in a circle.
TdxTableProperties& TdxTable::GetTablePropertiesSource(int32_t AMask) const {
  bool isInside = false;
  return GetTablePropertiesSource(AMask, R::Normal, isInside, true, C::Normal);
}

// Takes the conditional row and column types of the given cell into account, so both indexes must
// point to an existing cell.
TdxTableProperties& TdxTable::GetTablePropertiesSource(int32_t AMask, int32_t ARowIndex, int32_t ACellIndex) const {
  bool isInside = false;
  const R rowType = GetRowTypeByIndex(ARowIndex);
  return GetTablePropertiesSource(AMask, rowType, isInside, true, GetColumnTypeByIndex(ARowIndex, ACellIndex));
}

// For callers that do not need to know which border to read: the side is treated as an outer one
// and the flag is dropped.
TdxTableProperties& TdxTable::GetTablePropertiesSourceForCell(int32_t AMask, const TdxTableCell& ACell) const {
  bool isInside = false;
  return GetTablePropertiesSourceForCell(AMask, ACell, isInside, true);
}

TdxTableProperties& TdxTable::GetTablePropertiesSourceForCell(int32_t AMask, const TdxTableCell& ACell,
                                                              bool& AIsInside, bool AIsBorderCell) const {
  const int32_t rowIndex = ACell.GetRowIndex();
  const R rowType = GetRowTypeByIndex(rowIndex);
  return GetTablePropertiesSource(AMask, rowType, AIsInside, AIsBorderCell,
                                  GetColumnTypeByIndex(rowIndex, ACell.GetIndexInRow()));
}

// The reference leads into whichever source answered, which may be a style or the document
// defaults. A write through it would change that source for its other users too; to change this
// table, write to its own properties.
TdxMarginUnitBase& TdxTable::GetLeftMargin() const {
  return GetTablePropertiesSource(TableMask::MaskUseLeftMargin).CellMargins().Left();
}
TdxMarginUnitBase& TdxTable::GetRightMargin() const {
  return GetTablePropertiesSource(TableMask::MaskUseRightMargin).CellMargins().Right();
}
TdxMarginUnitBase& TdxTable::GetTopMargin() const {
  return GetTablePropertiesSource(TableMask::MaskUseTopMargin).CellMargins().Top();
}
TdxMarginUnitBase& TdxTable::GetBottomMargin() const {
  return GetTablePropertiesSource(TableMask::MaskUseBottomMargin).CellMargins().Bottom();
}
TdxCellSpacing& TdxTable::GetCellSpacing() const {
  return GetTablePropertiesSource(TableMask::MaskUseCellSpacing).CellSpacing();
}
TdxTableIndent& TdxTable::GetTableIndent() const {
  return GetTablePropertiesSource(TableMask::MaskUseTableIndent).TableIndent();
}
TzaDiveDizuTableLayoutType TdxTable::GetTableLayout() const {
  return GetTablePropertiesSource(TableMask::MaskUseTableLayout).GetTableLayout();
}
TzaDiveDizuTableLookTypes TdxTable::GetTableLook() const {
  return GetTablePropertiesSource(TableMask::MaskUseTableLook).GetTableLook();
}
TdxPreferredWidth& TdxTable::GetPreferredWidth() const {
  return GetTablePropertiesSource(TableMask::MaskUsePreferredWidth).PreferredWidth();
}
// At least 1, because ConditionalType divides by it.
int32_t TdxTable::GetTableStyleColBandSize() const {
  return std::max(1, GetTablePropertiesSource(TableMask::MaskUseTableStyleColBandSize).GetTableStyleColBandSize());
}
int32_t TdxTable::GetTableStyleRowBandSize() const {
  return std::max(1, GetTablePropertiesSource(TableMask::MaskUseTableStyleRowBandSize).GetTableStyleRowBandSize());
}
bool TdxTable::GetIsTableOverlap() const {
  return GetTablePropertiesSource(TableMask::MaskUseTableOverlap).GetIsTableOverlap();
}
TdxAlphaColor TdxTable::GetBackgroundColor() const {
  return GetTablePropertiesSource(TableMask::MaskUseBackgroundColor).GetBackgroundColor();
}
TzaDiveDizuTableRowAlignment TdxTable::GetTableAlignment() const {
  return GetTablePropertiesSource(TableMask::MaskUseTableAlignment).GetTableAlignment();
}
// The table's own outer border, with no regard to row exceptions or cell properties; what a cell
// shows at its edge comes from ActualCellBorder.
const TdxBorderInfo& TdxTable::GetActualLeftBorder() const {
  return BorderOf(GetTablePropertiesSource(TableMask::MaskUseLeftBorder).Borders(), Side::Left);
}
const TdxBorderInfo& TdxTable::GetActualRightBorder() const {
  return BorderOf(GetTablePropertiesSource(TableMask::MaskUseRightBorder).Borders(), Side::Right);
}
const TdxBorderInfo& TdxTable::GetActualTopBorder() const {
  return BorderOf(GetTablePropertiesSource(TableMask::MaskUseTopBorder).Borders(), Side::Top);
}
const TdxBorderInfo& TdxTable::GetActualBottomBorder() const {
  return BorderOf(GetTablePropertiesSource(TableMask::MaskUseBottomBorder).Borders(), Side::Bottom);
}
const TdxBorderInfo& TdxTable::GetActualInsideHorizontalBorder() const {
  return BorderOf(GetTablePropertiesSource(TableMask::MaskUseInsideHorizontalBorder).Borders(),
                  Side::InsideHorizontal);
}
const TdxBorderInfo& TdxTable::GetActualInsideVerticalBorder() const {
  return BorderOf(GetTablePropertiesSource(TableMask::MaskUseInsideVerticalBorder).Borders(), Side::InsideVertical);
}

TdxWidthUnitInfo TdxTable::GetActualPreferredWidth() const {
  const TdxPreferredWidth& width = GetPreferredWidth();
  // A width of 0 model units counts as no width and gives the default info. A 0 of another type
  // passes through, such as the Auto width of 0 that InitializeColumnWidths writes.
  if (width.GetType() == TdxWidthUnitType::ModelUnits && width.GetValue() == 0) return {};
  return {width.GetType(), width.GetValue()};
}

IdxDefaultTablePropertiesContainer& TdxTable::GetDefaultTablePropertiesContainer() const {
  return ModelInterface(*this, FDefaultTablePropertiesContainer);
}

IdxTableStylesContainer& TdxTable::GetTableStylesContainer() const {
  return ModelInterface(*this, FTableStylesContainer);
}

// The result can be null, and the callers here test it before use.
TdxTableStyle* TdxTable::GetTableStyle() const { return GetTableStylesContainer().GetTableStyles()->GetItem(FStyleIndex); }

// No style means no such part, so ConditionalType then neither returns the first or last type nor
// leaves a first row out of the bands.
bool TdxTable::HasRowStyle(const TdxTableStyle* AStyle, TdxConditionalRowType ARowType) {
  return AStyle && AStyle->HasRowStyle(ARowType);
}

bool TdxTable::HasColumnStyle(const TdxTableStyle* AStyle, TdxConditionalColumnType AColumnType) {
  return AStyle && AStyle->HasColumnStyle(AColumnType);
}

TdxConditionalRowType TdxTable::GetRowTypeByIndex(int32_t ARowIndex) const {
  TdxTableRow& row = *FRows.GetItem(ARowIndex);
  // The type is worked out once and kept in the row, even though this method is const. It depends
  // on the look, the style, the row band size and the row count, so after a change to one of them
  // the row must be set back to Unknown, or the old type stays in force.
  if (row.ConditionalType() == R::Unknown) {
    const TdxTableStyle* style = GetTableStyle();
    row.SetConditionalType(ConditionalType(RowRule, GetTableLook(), HasRowStyle(style, R::FirstRow),
                                           HasRowStyle(style, R::LastRow), ARowIndex,
                                           ARowIndex == FRows.Count() - 1, GetTableStyleRowBandSize()));
  }
  return row.ConditionalType();
}

TdxConditionalColumnType TdxTable::GetColumnTypeByIndex(int32_t ARowIndex, int32_t ACellIndex) const {
  const TdxTableRow& row = *FRows.GetItem(ARowIndex);
  TdxTableCell& cell = *row.Cells().GetItem(ACellIndex);
  // Kept in the cell like the row's type and stale under the same conditions. The position is the
  // cell's index in its row, not its grid column: after a cell that spans 3 columns the next one
  // still has index 1.
  if (cell.ConditionalType() == C::Unknown) {
    const TdxTableStyle* style = GetTableStyle();
    cell.SetConditionalType(ConditionalType(ColumnRule, GetTableLook(), HasColumnStyle(style, C::FirstColumn),
                                            HasColumnStyle(style, C::LastColumn), ACellIndex,
                                            ACellIndex == row.Cells().Count() - 1, GetTableStyleColBandSize()));
  }
  return cell.ConditionalType();
}

// Null when there is no style or the style has no answer for the mask; the caller then goes on to
// its next source.
TdxTableCellProperties* TdxTable::GetTableCellProperties(int32_t AMask, const TdxTableCell& ACell) const {
  TdxTableStyle* style = GetTableStyle();
  if (!style) return nullptr;
  const int32_t rowIndex = ACell.GetRowIndex();
  const R rowType = GetRowTypeByIndex(rowIndex);
  return style->GetTableCellProperties(AMask, rowType, GetColumnTypeByIndex(rowIndex, ACell.GetIndexInRow()));
}

TdxTableRowProperties* TdxTable::GetTableRowProperties(int32_t AMask, const TdxTableRow& ARow) const {
  TdxTableStyle* style = GetTableStyle();
  // The row's position alone chooses the conditional part here; column types play no role for row
  // properties.
  return style ? style->GetTableRowProperties(AMask, GetRowTypeByIndex(ARow.GetIndexInTable())) : nullptr;
}

uint16_t TdxTable::GetTableCellConditionalTypes(const TdxTableCell& ACell) const {
  const TdxTableStyle* style = GetTableStyle();
  // Without a style no conditional part can apply, so the mask is empty.
  if (!style) return 0;
  const int32_t rowIndex = ACell.GetRowIndex();
  const R rowType = GetRowTypeByIndex(rowIndex);
  return style->GetConditionalPropertiesMask(rowType, GetColumnTypeByIndex(rowIndex, ACell.GetIndexInRow()));
}

// ---- row ----

TdxTableRowProperties& TdxTableRow::GetTableRowPropertiesSource(int32_t AMask) const {
  // The row exceptions are table properties with other use bits, so they are not asked here.
  // Spacing, alignment and cell margins, which they can hold, have their own methods below.
  if (FProperties->GetUse(AMask)) return *FProperties;
  if (TdxTableRowProperties* found = FTable->GetTableRowProperties(AMask, *this)) return *found;
  return Defaults(*FTable).GetDefaultTableRowProperties();
}

TdxRowHeight& TdxTableRow::GetHeight() const { return GetTableRowPropertiesSource(RowMask::MaskUseHeight).Height(); }
bool TdxTableRow::GetCantSplit() const { return GetTableRowPropertiesSource(RowMask::MaskUseCantSplit).GetCantSplit(); }
bool TdxTableRow::GetHideCellMark() const {
  return GetTableRowPropertiesSource(RowMask::MaskUseHideCellMark).GetHideCellMark();
}
// May be answered by a style or the defaults. The grid repairs read and write the row's own count
// through Properties() instead, so the two can differ.
int32_t TdxTableRow::GetGridBefore() const {
  return GetTableRowPropertiesSource(RowMask::MaskUseGridBefore).GetGridBefore();
}
int32_t TdxTableRow::GetGridAfter() const {
  return GetTableRowPropertiesSource(RowMask::MaskUseGridAfter).GetGridAfter();
}
TdxWidthBefore& TdxTableRow::GetWidthBefore() const {
  return GetTableRowPropertiesSource(RowMask::MaskUseWidthBefore).WidthBefore();
}
TdxWidthAfter& TdxTableRow::GetWidthAfter() const {
  return GetTableRowPropertiesSource(RowMask::MaskUseWidthAfter).WidthAfter();
}
bool TdxTableRow::GetHeader() const { return GetTableRowPropertiesSource(RowMask::MaskUseHeader).GetHeader(); }

// Both the row and the table can hold a spacing, so the sources are interleaved: the row, its
// exceptions, the table or its style, the row part of the style, and last the default row
// properties.
TdxCellSpacing& TdxTableRow::GetCellSpacing() const {
  if (FProperties->GetUse(RowMask::MaskUseCellSpacing)) return FProperties->CellSpacing();
  if (FTablePropertiesException->GetUse(TableMask::MaskUseCellSpacing))
    return FTablePropertiesException->CellSpacing();
  const TdxTableProperties& source = FTable->GetTablePropertiesSource(TableMask::MaskUseCellSpacing);
  IdxDefaultTablePropertiesContainer& defaults = Defaults(*FTable);
  // Compares addresses to learn whether the table or its style really answered. If the search fell
  // through to the default table properties, the style's row part still gets its turn, and the
  // default table spacing is not used.
  if (&source != &defaults.GetDefaultTableProperties()) return source.CellSpacing();
  if (TdxTableRowProperties* found = FTable->GetTableRowProperties(RowMask::MaskUseCellSpacing, *this))
    return found->CellSpacing();
  return defaults.GetDefaultTableRowProperties().CellSpacing();
}

// After the row and its exceptions the table's alignment decides; the row part of the table style
// is not asked.
TzaDiveDizuTableRowAlignment TdxTableRow::GetTableRowAlignment() const {
  if (FProperties->GetUse(RowMask::MaskUseTableRowAlignment)) return FProperties->GetTableRowAlignment();
  if (FTablePropertiesException->GetUse(TableMask::MaskUseTableAlignment))
    return FTablePropertiesException->GetTableAlignment();
  return FTable->GetTableAlignment();
}

// The margin a cell of this row starts from before its own and its styles' values.
// ActualCellMargin follows a longer order and does not call this.
TdxMarginUnitBase& TdxTableRow::GetLeftCellMarginConsiderExceptions() const {
  return FTablePropertiesException->GetUse(TableMask::MaskUseLeftMargin) ? FTablePropertiesException->CellMargins().Left()
                                                                          : FTable->GetLeftMargin();
}
TdxMarginUnitBase& TdxTableRow::GetRightCellMarginConsiderExceptions() const {
  return FTablePropertiesException->GetUse(TableMask::MaskUseRightMargin)
             ? FTablePropertiesException->CellMargins().Right()
             : FTable->GetRightMargin();
}
TdxMarginUnitBase& TdxTableRow::GetTopCellMarginConsiderExceptions() const {
  return FTablePropertiesException->GetUse(TableMask::MaskUseTopMargin) ? FTablePropertiesException->CellMargins().Top()
                                                                         : FTable->GetTopMargin();
}
TdxMarginUnitBase& TdxTableRow::GetBottomCellMarginConsiderExceptions() const {
  return FTablePropertiesException->GetUse(TableMask::MaskUseBottomMargin)
             ? FTablePropertiesException->CellMargins().Bottom()
             : FTable->GetBottomMargin();
}

// ---- cell ----

namespace {

TdxMarginUnitBase& ActualCellMargin(const TdxTableCell& ACell, const TMarginAccessor& AAccessor) {
  const auto margin = [&](const TdxCellMargins& AMargins) -> TdxMarginUnitBase& { return (AMargins.*AAccessor.Get)(); };
  // Cell-level values come first wherever they are set: the cell, its style chain, then the cell
  // part of the table style chain. So a left margin among the table style's cell properties wins
  // over a left margin set on the table itself.
  if (ACell.Properties().GetUse(AAccessor.CellUseMask)) return margin(ACell.Properties().CellMargins());
  // Walks the parents itself, nearest style first, and takes the unconditional properties, so
  // first-row or band parts have no say in margins.
  for (TdxTableCellStyle* style = ACell.GetTableCellStyle(); style; style = style->Parent())
    if (style->HasTableCellProperties() && style->TableCellProperties().GetUse(AAccessor.CellUseMask))
      return margin(style->TableCellProperties().CellMargins());
  const TdxTable& table = *ACell.GetTable();
  for (TdxTableStyle* style = table.GetTableStyle(); style; style = style->Parent())
    if (style->HasTableCellProperties() && style->TableCellProperties().GetUse(AAccessor.CellUseMask))
      return margin(style->TableCellProperties().CellMargins());
  // From here on the sources are table properties, hence the other mask: the row's exceptions, the
  // table's own values, then its styles.
  const TdxTableProperties& exceptions = ACell.Row()->TablePropertiesException();
  if (exceptions.GetUse(AAccessor.TableUseMask)) return margin(exceptions.CellMargins());
  if (table.Properties().GetUse(AAccessor.TableUseMask)) return margin(table.Properties().CellMargins());
  for (TdxTableStyle* style = table.GetTableStyle(); style; style = style->Parent())
    if (style->HasTableProperties() && style->TableProperties().GetUse(AAccessor.TableUseMask))
      return margin(style->TableProperties().CellMargins());
  // The last resort is the default cell properties, not the default table properties.
  return margin(Defaults(table).GetDefaultTableCellProperties().CellMargins());
}

// AIsBorderCell: the side lies on the table's edge.
const TdxBorderInfo& ActualCellBorder(const TdxTableCell& ACell, const TBorderAccessor& AAccessor,
                                      bool AIsBorderCell) {
  const TdxTableCellProperties& own = ACell.Properties();
  // A border set on the cell or its cell style wins whether or not the side lies on the table's
  // edge.
  if (own.GetUse(AAccessor.CellUseMask)) return BorderOf(own.Borders(), AAccessor.BorderSide);
  if (TdxTableCellStyle* style = ACell.GetTableCellStyle())
    if (TdxTableCellProperties* found = style->GetTableCellProperties(AAccessor.CellUseMask))
      return BorderOf(found->Borders(), AAccessor.BorderSide);
  const TdxTable& table = *ACell.GetTable();
  // For a side between cells the table style's cell part is passed over, and the search goes on
  // with the exceptions and table properties.
  if (AIsBorderCell)
    if (TdxTableCellProperties* found = table.GetTableCellProperties(AAccessor.CellUseMask, ACell))
      return BorderOf(found->Borders(), AAccessor.BorderSide);
  const TdxTableProperties& exceptions = ACell.Row()->TablePropertiesException();
  bool isInside = false;
  // The table's outer border stands for the cell's side only when the cells touch that edge. With
  // a spacing of 0 the first cell's left side takes the table's left border; with a positive
  // spacing the same side takes the inside vertical border.
  if (AIsBorderCell && table.GetCellSpacing().GetValue() <= 0) {
    if (exceptions.GetUse(AAccessor.UseMask)) return BorderOf(exceptions.Borders(), AAccessor.BorderSide);
    return BorderOf(table.GetTablePropertiesSourceForCell(AAccessor.UseMask, ACell, isInside, true).Borders(),
                    AAccessor.BorderSide);
  }
  if (exceptions.GetUse(AAccessor.UseInsideBorderMask)) return BorderOf(exceptions.Borders(), AAccessor.InsideSide);
  // The source is searched as for an inner side, and isInside then says which of its two borders
  // to read. Using the inside border without that test could read one the source does not define.
  const TdxTableProperties& source = table.GetTablePropertiesSourceForCell(AAccessor.UseMask, ACell, isInside, false);
  return BorderOf(source.Borders(), isInside ? AAccessor.InsideSide : AAccessor.BorderSide);
}

}  // namespace

// The order for most cell values: the cell, its cell style, the part of the table style for its
// row and column type, the defaults. Row exceptions are not asked, being table properties.
TdxTableCellProperties& TdxTableCell::GetTableCellPropertiesSource(int32_t AMask) const {
  if (FProperties->GetUse(AMask)) return *FProperties;
  if (TdxTableCellStyle* style = GetTableCellStyle())
    if (TdxTableCellProperties* found = style->GetTableCellProperties(AMask)) return *found;
  if (TdxTableCellProperties* found = GetTable()->GetTableCellProperties(AMask, *this)) return *found;
  return Defaults(*GetTable()).GetDefaultTableCellProperties();
}

// As with the table's getters, the reference may belong to a style or the defaults; set a cell's
// width through Properties().
TdxPreferredWidth& TdxTableCell::GetPreferredWidth() const {
  return GetTableCellPropertiesSource(CellMask::MaskUsePreferredWidth).PreferredWidth();
}
bool TdxTableCell::GetHideCellMark() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseHideCellMark).GetHideCellMark();
}
bool TdxTableCell::GetNoWrap() const { return GetTableCellPropertiesSource(CellMask::MaskUseNoWrap).GetNoWrap(); }
bool TdxTableCell::GetFitText() const { return GetTableCellPropertiesSource(CellMask::MaskUseFitText).GetFitText(); }
TdxTextDirection TdxTableCell::GetTextDirection() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseTextDirection).GetTextDirection();
}
TdxVerticalAlignment TdxTableCell::GetVerticalAlignment() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseVerticalAlignment).GetVerticalAlignment();
}
TzaDiveDizuConditionalTableStyleFormattingTypes TdxTableCell::GetCellConditionalFormatting() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseCellConditionalFormatting).GetCellConditionalFormatting();
}
TdxAlphaColor TdxTableCell::GetBackgroundColor() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseBackgroundColor).GetBackgroundColor();
}
TdxAlphaColor TdxTableCell::GetForegroundColor() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseForegroundColor).GetForegroundColor();
}
TdxShadingPattern TdxTableCell::GetShading() const {
  return GetTableCellPropertiesSource(CellMask::MaskUseShading).GetShading();
}

// Margins and borders do not go through GetTableCellPropertiesSource, because table properties and
// row exceptions can supply them as well.
TdxMarginUnitBase& TdxTableCell::GetActualLeftMargin() const { return ActualCellMargin(*this, LeftMargin); }
TdxMarginUnitBase& TdxTableCell::GetActualRightMargin() const { return ActualCellMargin(*this, RightMargin); }
TdxMarginUnitBase& TdxTableCell::GetActualTopMargin() const { return ActualCellMargin(*this, TopMargin); }
TdxMarginUnitBase& TdxTableCell::GetActualBottomMargin() const { return ActualCellMargin(*this, BottomMargin); }

// The first cell's left side and the last cell's right side lie on the table's edge; in between,
// the inside vertical border comes into play.
const TdxBorderInfo& TdxTableCell::GetActualLeftCellBorder() const {
  return ActualCellBorder(*this, LeftBorder, GetIsFirstCellInRow());
}
const TdxBorderInfo& TdxTableCell::GetActualRightCellBorder() const {
  return ActualCellBorder(*this, RightBorder, GetIsLastCellInRow());
}
const TdxBorderInfo& TdxTableCell::GetActualTopCellBorder() const {
  // Tested before the normal search, so at an edge shared with the parent cell even a border set
  // on this cell itself is not shown.
  if (ShouldReturnEmptyTopCellBorder()) return EmptyBorder();
  return ActualCellBorder(*this, TopBorder, GetIsFirstRow());
}
const TdxBorderInfo& TdxTableCell::GetActualBottomCellBorder() const {
  if (ShouldReturnEmptyBottomCellBorder()) return EmptyBorder();
  return ActualCellBorder(*this, BottomBorder, GetIsLastRow());
}

TdxAlphaColor TdxTableCell::GetActualBackgroundColor() const {
  // Solid shading covers the cell with its foreground colour, so that one is taken; other patterns
  // give the background colour. A colour of 0 counts as none and yields to the table's own
  // background, without asking the table's style.
  const TdxAlphaColor color = GetShading() == TdxShadingPattern::Solid ? GetForegroundColor() : GetBackgroundColor();
  return color != 0 ? color : GetTable()->Properties().GetBackgroundColor();
}

// Read from the table's own properties, so a style has no influence on it.
bool TdxTableCell::GetAvoidDoubleBorders() const { return GetTable()->Properties().GetAvoidDoubleBorders(); }

uint16_t TdxTableCell::GetCellConditionalFormattingMasks() const {
  return GetTable()->GetTableCellConditionalTypes(*this);
}

// Can be null like the table's style; the searches above stop or move on in that case.
TdxTableCellStyle* TdxTableCell::GetTableCellStyle() const {
  return GetTable()->GetTableStylesContainer().GetTableCellStyles()->GetItem(FStyleIndex);
}

bool TdxTableCell::ShouldReturnEmptyTopCellBorder() const {
  const TdxTable& table = *GetTable();
  // A null parent means the table is not nested, and its borders are resolved normally.
  const TdxTableCell* parent = table.ParentCell();
  // Equal start paragraphs mean that the nested table opens its parent cell, so the two top edges
  // meet. The row's first cell is compared, not this one, so all cells of the first row get the
  // same answer.
  return GetAvoidDoubleBorders() && parent && GetIsFirstRow() &&
         FRow->GetFirstCell()->StartParagraphIndex() == parent->StartParagraphIndex();
}

// The parent cell ends with the paragraph right after this row, and that paragraph
// holds nothing but its mark, so no content of the parent cell follows the table.
bool TdxTableCell::ShouldReturnEmptyBottomCellBorder() const {
  const TdxTable& table = *GetTable();
  const TdxTableCell* parent = table.ParentCell();
  if (!GetAvoidDoubleBorders() || !parent || !GetIsLastRow()) return false;
  // If the row's last cell ends at paragraph 7, the parent cell must end at 8. The row's last cell
  // is used, so all cells of the last row agree.
  const int32_t next = FRow->GetLastCell()->EndParagraphIndex() + 1;
  // The test against the paragraph count comes before GetItem below, which would otherwise be
  // asked for an index past the end.
  if (parent->EndParagraphIndex() != next || next >= GetPieceTable()->GetParagraphCount()) return false;
  const TdxCustomParagraph& paragraph = *GetPieceTable()->GetParagraphs()->GetItem(next);
  // One run from first to last means that the paragraph holds just its mark.
  return paragraph.GetFirstRunIndex() == paragraph.GetLastRunIndex();
}
