/*
 * Reduces the properties of imported tables to their real differences from what they inherit, and
 * checks that the rows of a table line up. Normalization walks table, rows and cells, builds for
 * each the merged properties given by style and defaults, and hands both to Normalize, which runs
 * a static list of compare-and-set steps. The structure check is separate: one vector holds a cell
 * number per grid column for the row above, and the next row is tested against it before it is
 * overwritten. A mismatch raises the invalid-file error. Nothing is kept between calls.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <functional>
#include <vector>

namespace {

using S = TdxTableBorderSide;

// One compared property: does the snapshot differ from the parent, and how to set it
// again from the snapshot.
template <class TProperties, class TInfo>
struct TdxNormalizeStep {
  // Plain function pointers are enough because the lambdas in the step lists capture nothing; the
  // type of each list fixes what their auto parameters stand for.
  bool (*Differs)(const TInfo& ASnapshot, const TInfo& AParent);
  void (*Apply)(TProperties& ATarget, const TInfo& ASnapshot);
};

// N is deduced from the array, so a list can grow without a count to maintain. A property that has
// no step in its list stays unset after this call, even where it differs from the parent.
template <class TProperties, class TInfo, size_t N>
void Normalize(TProperties& AProperties, const TInfo& AParent,
               const TdxNormalizeStep<TProperties, TInfo> (&ASteps)[N]) {
  // The flags are cleared first and then set again by the steps that find a difference. A cell
  // whose NoWrap equals the parent's gets no SetNoWrap call and so goes on inheriting the value.
  AProperties.ResetAllUse();
  // The steps read this record and write to AProperties, so what one step sets does not change
  // what a later one compares.
  const TInfo snapshot(AProperties);
  for (const auto& step : ASteps)
    if (step.Differs(snapshot, AParent)) step.Apply(AProperties, snapshot);
}

// Steps over a part of the combined record that a properties object sets as a whole.
#define DX_RECORD_STEP(TARGET, PART)                                                      \
  {[](const auto& A, const auto& B) { return !(A PART).Equals(B PART); },                 \
   [](auto& AProperties, const auto& ASnapshot) { AProperties TARGET.CopyFrom(ASnapshot PART); }}
// Steps over one general setting.
#define DX_SETTING_STEP(GETTER, SETTER)                                                              \
  {[](const auto& A, const auto& B) { return !(A.GeneralSettings().GETTER() == B.GeneralSettings().GETTER()); }, \
   [](auto& AProperties, const auto& ASnapshot) { AProperties.SETTER(ASnapshot.GeneralSettings().GETTER()); }}

// A border is reached by the same path in the properties object and in the combined record, so
// SIDE serves for both arguments.
#define DX_BORDER_STEP(SIDE) DX_RECORD_STEP(.Borders().Border(SIDE), .Borders().Border(SIDE))

using TTableStep = TdxNormalizeStep<TdxTableProperties, TdxCombinedTablePropertiesInfo>;
// Getter and setter names do not always match: the record's TableIndent() is written to Indent(),
// and the layout goes through InnerSetTableLayout, as in the constructor of TdxRtfTableProperties.
const TTableStep TableSteps[] = {
    DX_BORDER_STEP(S::Top),
    DX_BORDER_STEP(S::Right),
    DX_BORDER_STEP(S::Left),
    DX_BORDER_STEP(S::Bottom),
    DX_BORDER_STEP(S::InsideHorizontal),
    DX_BORDER_STEP(S::InsideVertical),
    DX_RECORD_STEP(.CellMargins().Top(), .CellMargins().Top()),
    DX_RECORD_STEP(.CellMargins().Right(), .CellMargins().Right()),
    DX_RECORD_STEP(.CellMargins().Left(), .CellMargins().Left()),
    DX_RECORD_STEP(.CellMargins().Bottom(), .CellMargins().Bottom()),
    DX_RECORD_STEP(.CellSpacing(), .CellSpacing()),
    DX_RECORD_STEP(.FloatingPosition(), .FloatingPosition()),
    DX_SETTING_STEP(GetIsTableOverlap, SetIsTableOverlap),
    DX_SETTING_STEP(GetTableLayout, InnerSetTableLayout),
    DX_SETTING_STEP(GetTableLook, SetTableLook),
    DX_SETTING_STEP(GetTableStyleColumnBandSize, SetTableStyleColBandSize),
    DX_SETTING_STEP(GetTableStyleRowBandSize, SetTableStyleRowBandSize),
    DX_SETTING_STEP(GetTableAlignment, SetTableAlignment),
    DX_RECORD_STEP(.PreferredWidth(), .PreferredWidth()),
    DX_RECORD_STEP(.TableIndent(), .Indent()),
};

using TRowStep = TdxNormalizeStep<TdxTableRowProperties, TdxCombinedTableRowPropertiesInfo>;
// Borders and cell margins are missing here because they are compared for the table and for the
// cells, not for a row.
const TRowStep RowSteps[] = {
    DX_RECORD_STEP(.CellSpacing(), .CellSpacing()),
    DX_SETTING_STEP(GetCantSplit, SetCantSplit),
    DX_SETTING_STEP(GetGridAfter, SetGridAfter),
    DX_SETTING_STEP(GetGridBefore, SetGridBefore),
    DX_SETTING_STEP(GetHeader, SetHeader),
    DX_SETTING_STEP(GetHideCellMark, SetHideCellMark),
    DX_SETTING_STEP(GetTableRowAlignment, SetTableRowAlignment),
    DX_RECORD_STEP(.Height(), .Height()),
    DX_RECORD_STEP(.WidthAfter(), .WidthAfter()),
    DX_RECORD_STEP(.WidthBefore(), .WidthBefore()),
};

using TCellStep = TdxNormalizeStep<TdxTableCellProperties, TdxCombinedCellPropertiesInfo>;
// The first six borders match the table's list; the two diagonals are compared for cells alone.
// Column span and vertical merging are treated like formatting: they stay set when they differ
// from the parent.
const TCellStep CellSteps[] = {
    DX_BORDER_STEP(S::Top),
    DX_BORDER_STEP(S::Right),
    DX_BORDER_STEP(S::Left),
    DX_BORDER_STEP(S::Bottom),
    DX_BORDER_STEP(S::InsideHorizontal),
    DX_BORDER_STEP(S::InsideVertical),
    DX_BORDER_STEP(S::TopLeftDiagonal),
    DX_BORDER_STEP(S::TopRightDiagonal),
    DX_RECORD_STEP(.CellMargins().Top(), .CellMargins().Top()),
    DX_RECORD_STEP(.CellMargins().Right(), .CellMargins().Right()),
    DX_RECORD_STEP(.CellMargins().Left(), .CellMargins().Left()),
    DX_RECORD_STEP(.CellMargins().Bottom(), .CellMargins().Bottom()),
    DX_SETTING_STEP(GetBackgroundColor, SetBackgroundColor),
    DX_SETTING_STEP(GetForegroundColor, SetForegroundColor),
    DX_SETTING_STEP(GetShading, SetShading),
    DX_SETTING_STEP(GetCellConditionalFormatting, SetCellConditionalFormatting),
    DX_SETTING_STEP(GetColumnSpan, SetColumnSpan),
    DX_SETTING_STEP(GetFitText, SetFitText),
    DX_SETTING_STEP(GetHideCellMark, SetHideCellMark),
    DX_SETTING_STEP(GetNoWrap, SetNoWrap),
    DX_SETTING_STEP(GetTextDirection, SetTextDirection),
    DX_SETTING_STEP(GetVerticalAlignment, SetVerticalAlignment),
    DX_SETTING_STEP(GetVerticalMerging, SetVerticalMerging),
    DX_RECORD_STEP(.PreferredWidth(), .PreferredWidth()),
};

#undef DX_BORDER_STEP
#undef DX_SETTING_STEP
#undef DX_RECORD_STEP

// What an element inherits: its table style (when it has one), then the defaults.
template <class TMerged, class TDefaults>
std::unique_ptr<TMerged> WithDefaults(std::unique_ptr<TMerged> AMerged, const TDefaults& ADefaults) {
  // The defaults are merged into a result that already holds the style's values, so this order
  // decides which of the two takes precedence.
  AMerged->Merge(ADefaults);
  return AMerged;
}

// Without a style the merge starts from an empty record, and the parent consists of the defaults
// alone.
std::unique_ptr<TdxMergedTableProperties> ParentTableProperties(const TdxTable& ATable) {
  const TdxTableStyle* style = ATable.GetTableStyle();
  auto merged = style ? style->GetMergedTableProperties() : std::make_unique<TdxMergedTableProperties>();
  return WithDefaults(std::move(merged), ATable.GetDefaultTablePropertiesContainer().GetDefaultTableProperties());
}

// The style is asked by row type, since a table style can format the first row, for example,
// differently from the others. The row must already stand in ATable at ARowIndex.
std::unique_ptr<TdxMergedTableRowProperties> ParentRowProperties(const TdxTable& ATable, int32_t ARowIndex) {
  const TdxTableStyle* style = ATable.GetTableStyle();
  auto merged = style ? style->GetMergedTableRowProperties(ATable.GetRowTypeByIndex(ARowIndex))
                      : std::make_unique<TdxMergedTableRowProperties>();
  return WithDefaults(std::move(merged), ATable.GetDefaultTablePropertiesContainer().GetDefaultTableRowProperties());
}

// Row type and column type together select the style's formatting, so two cells of one row can
// have different parents.
std::unique_ptr<TdxMergedTableCellProperties> ParentCellProperties(const TdxTable& ATable, int32_t ARowIndex,
                                                                   int32_t ACellIndex) {
  const TdxTableStyle* style = ATable.GetTableStyle();
  auto merged = style ? style->GetMergedTableCellProperties(ATable.GetRowTypeByIndex(ARowIndex),
                                                            ATable.GetColumnTypeByIndex(ARowIndex, ACellIndex))
                      : std::make_unique<TdxMergedTableCellProperties>();
  return WithDefaults(std::move(merged), ATable.GetDefaultTablePropertiesContainer().GetDefaultTableCellProperties());
}

// The parent of a row or cell is built from style and defaults, not from the direct settings of
// the table around it. Each temporary parent lives until the end of the call that uses it, which
// keeps the Info() reference valid.
void NormalizeTable(TdxTable& ATable) {
  RtfApplyTableProperties(ATable.Properties(), *ParentTableProperties(ATable));
  for (int32_t r = 0; r < ATable.Rows().Count(); ++r) {
    TdxTableRow& row = *ATable.Rows().GetItem(r);
    RtfApplyTableRowProperties(row.Properties(), *ParentRowProperties(ATable, r));
    for (int32_t c = 0; c < row.Cells().Count(); ++c)
      RtfApplyTableCellProperties(row.Cells().GetItem(c)->Properties(), *ParentCellProperties(ATable, r, c));
  }
}

// ---- structure check ----

// Grid-before columns 0, the columns of cell i hold i + 1, grid-after columns the cell
// count + 1; false when the row needs more columns than AIndices holds.
bool CalculateRowCellIndices(std::vector<int32_t>& AIndices, const TdxTableRow& ARow) {
  // One grid-before column, cells spanning 2 and 1, and one grid-after column fill five entries
  // with 0, 1, 1, 2, 3.
  const int32_t count = ARow.Cells().Count();
  size_t column = 0;
  // The column counter runs on from call to call, so the three parts of the row fill the vector
  // from left to right.
  const auto apply = [&](int32_t AValue, int32_t ACount) {
    for (int32_t i = 0; i < ACount; ++i, ++column) {
      // A row that is too wide stops here with its leading columns already overwritten; the row
      // loop in CheckTableStructure then throws.
      if (column >= AIndices.size()) return false;
      AIndices[column] = AValue;
    }
    return true;
  };
  if (!apply(0, ARow.Properties().GetGridBefore())) return false;
  for (int32_t i = 0; i < count; ++i)
    if (!apply(i + 1, ARow.Cells().GetItem(i)->GetColumnSpan())) return false;
  return apply(count + 1, ARow.Properties().GetGridAfter());
}

// Each continuing cell covers exactly one cell of the row above.
bool CheckVerticalMerging(const std::vector<int32_t>& AIndices, const TdxTableRow& ARow) {
  size_t column = static_cast<size_t>(ARow.Properties().GetGridBefore());
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    const TdxTableCell& cell = *ARow.Cells().GetItem(i);
    const size_t span = static_cast<size_t>(cell.GetColumnSpan());
    if (cell.GetVerticalMerging() == TdxMergingState::Continue) {
      if (column + span > AIndices.size()) return false;
      const int32_t above = AIndices[column];
      // If a neighbouring column belongs to the same cell above, that cell is wider than this one.
      // With 1, 1, 2 above, a continuing cell at column 0 fails with span 1, because column 1 also
      // holds 1, and passes with span 2.
      if (column > 0 && AIndices[column - 1] == above) return false;
      if (column + span < AIndices.size() && AIndices[column + span] == above) return false;
      // The span must not reach over a second cell either: with 1, 2 above, a continuing cell of
      // span 2 fails at its second column.
      for (size_t k = column; k < column + span; ++k)
        if (AIndices[k] != above) return false;
    }
    // Cells that do not continue anything move the column too, or the cells after them would be
    // compared with the wrong place.
    column += span;
  }
  return true;
}

void CheckTableStructure(const TdxTable& ATable) {
  // A single row has no row above it to compare with.
  if (ATable.Rows().Count() < 2) return;
  const TdxTableRow& first = *ATable.GetFirstRow();
  // Summed in 64 bits, because large 32-bit counts added together could overflow.
  int64_t width = int64_t{first.Properties().GetGridBefore()} + first.Properties().GetGridAfter();
  first.Cells().ForEach([&](const TdxTableCell& ACell) { width += ACell.GetColumnSpan(); });
  std::vector<int32_t> indices(static_cast<size_t>(width));
  // The vector was sized from this very row, so the result is not tested.
  CalculateRowCellIndices(indices, first);
  for (int32_t r = 1; r < ATable.Rows().Count(); ++r) {
    const TdxTableRow& row = *ATable.Rows().GetItem(r);
    // The order matters: the merging check needs the numbers of the row above, which
    // CalculateRowCellIndices then replaces with this row's for the next turn.
    if (!CheckVerticalMerging(indices, row) || !CalculateRowCellIndices(indices, row))
      TdxRtfImporter::ThrowInvalidRtfFile();
  }
}

}  // namespace

// NormalizeTable goes through these same entry points, so a table handled singly and one handled
// with its story follow the same steps.
void RtfApplyTableProperties(TdxTableProperties& ATableProperties, const TdxMergedTableProperties& AParent) {
  Normalize(ATableProperties, AParent.Info(), TableSteps);
}

void RtfApplyTableRowProperties(TdxTableRowProperties& ARowProperties, const TdxMergedTableRowProperties& AParent) {
  Normalize(ARowProperties, AParent.Info(), RowSteps);
}

void RtfApplyTableCellProperties(TdxTableCellProperties& ACellProperties,
                                 const TdxMergedTableCellProperties& AParent) {
  Normalize(ACellProperties, AParent.Info(), CellSteps);
}

void RtfNormalizeTablesProperties(TdxPieceTable& APieceTable) {
  APieceTable.GetTables().ForEach(NormalizeTable);
  // Runs after the loop, when the properties of all the story's tables are already reduced.
  APieceTable.FixTables();
}

// The cast has no run-time check and relies on each story returned here being a TdxPieceTable. The
// first table that fails ends the loop with an exception.
void RtfCheckTablesStructure(TdxDocumentModel& ADocumentModel) {
  for (TdxCustomPieceTable* pieceTable : ADocumentModel.GetPieceTables(true))
    static_cast<TdxPieceTable*>(pieceTable)->GetTables().ForEach(CheckTableStructure);
}
