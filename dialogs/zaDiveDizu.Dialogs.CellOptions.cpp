/*
 * Reads the margins and two text flags shared by a list of cells, and writes back the ones that
 * have a value. Construction compares the cells with the first one and stores null where they
 * differ. ApplyChanges then walks the same cells in one model update and either resets their
 * margins to the table defaults or writes the edited ones. The four sides run through one table of
 * member pointers, whose order the margin arrays share.
 */
#include "dialogs/zaDiveDizu.Dialogs.CellOptions.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <array>

namespace {

using TActualMargin = TdxMarginUnitBase& (TdxTableCell::*)() const;
using TMargin = TdxMarginUnitBase& (TdxCellMargins::*)() const;

struct TCellMarginSide {
  TActualMargin ActualMargin;
  TMargin Margin;
  int32_t UseMask;
};

// Left, right, top, bottom: MarginFields and the array in ApplyCellMargins are indexed in parallel
// with this table and must keep its order.
constexpr std::array<TCellMarginSide, 4> GSides{{
    {&TdxTableCell::GetActualLeftMargin, &TdxCellMargins::Left, TdxTableCellPropertiesOptions::MaskUseLeftMargin},
    {&TdxTableCell::GetActualRightMargin, &TdxCellMargins::Right, TdxTableCellPropertiesOptions::MaskUseRightMargin},
    {&TdxTableCell::GetActualTopMargin, &TdxCellMargins::Top, TdxTableCellPropertiesOptions::MaskUseTopMargin},
    {&TdxTableCell::GetActualBottomMargin, &TdxCellMargins::Bottom, TdxTableCellPropertiesOptions::MaskUseBottomMargin},
}};
constexpr int32_t GAllMarginsMask =
    TdxTableCellPropertiesOptions::MaskUseLeftMargin | TdxTableCellPropertiesOptions::MaskUseRightMargin |
    TdxTableCellPropertiesOptions::MaskUseTopMargin | TdxTableCellPropertiesOptions::MaskUseBottomMargin;

bool SameWidth(const TdxWidthUnit& A, const TdxWidthUnit& B) { return A.GetInfo().Equals(B.GetInfo()); }

// The common value of the cells, else null.
template <class F>
TdxNullableValue<bool> GetTotal(const TdxTableCellList& ACells, F AGetter) {
  // The list must not be empty. True, true, false gives null; true, true gives true.
  const bool first = AGetter(*ACells.front());
  for (const TdxTableCell* cell : ACells)
    if (AGetter(*cell) != first) return std::nullopt;
  return first;
}

}  // namespace

TdxTableCellOptionsFormController::TdxTableCellOptionsFormController(
    const TdxTableCellOptionsFormControllerParameters& AParameters)
    : FDiveDizuControl(AParameters.Control()), FSourceCells(AParameters.SelectedCells()) {
  InitializeController();
}

std::array<TdxNullableValue<int32_t>*, 4> TdxTableCellOptionsFormController::MarginFields() {
  return {&LeftMargin, &RightMargin, &TopMargin, &BottomMargin};
}

void TdxTableCellOptionsFormController::InitializeController() {
  InitializeCellMargins();
  CellMarginsSameAsTable = IsIdenticalCellMarginsAsTableMargins();
  NoWrap = GetTotal(FSourceCells, [](const TdxTableCell& ACell) { return ACell.Properties().GetNoWrap(); });
  FitText = GetTotal(FSourceCells, [](const TdxTableCell& ACell) { return ACell.Properties().GetFitText(); });
}

void TdxTableCellOptionsFormController::InitializeCellMargins() {
  const std::array<TdxNullableValue<int32_t>*, 4> fields = MarginFields();
  const TdxTableCell& first = *FSourceCells.front();
  for (size_t side = 0; side < GSides.size(); ++side) {
    // The actual margin is read, not the cell's own setting, so inherited margins take part in the
    // comparison. Margins of 100, 100 and 120 store null for the side.
    const TdxMarginUnitBase& margin = (first.*GSides[side].ActualMargin)();
    bool identical = true;
    for (const TdxTableCell* cell : FSourceCells)
      identical = identical && SameWidth(margin, ((*cell).*GSides[side].ActualMargin)());
    *fields[side] = identical ? TdxNullableValue<int32_t>(margin.GetValue()) : std::nullopt;
  }
}

// A cell sets its own margins, or its table's style sets them for cells.
bool TdxTableCellOptionsFormController::IsIdenticalCellMarginsAsTableMargins() const {
  for (const TdxTableCell* cell : FSourceCells) {
    if (cell->Properties().GetUse(GAllMarginsMask)) return false;
    // A table may have no style, and a style may carry no cell properties; in both cases the style
    // sets no margins.
    const TdxTableStyle* style = cell->GetTable()->GetTableStyle();
    if (style && style->HasTableCellProperties() &&
        const_cast<TdxTableStyle*>(style)->TableCellProperties().GetUse(GAllMarginsMask))
      return false;
  }
  return true;
}

void TdxTableCellOptionsFormController::ApplyChanges() {
  // The first cell's model serves for the whole list, so the cells must belong to one document.
  TdxCustomDocumentModel& model = *FSourceCells.front()->GetDocumentModel();
  model.BeginUpdate();
  TryFinally(
      [&] {
        for (TdxTableCell* cell : FSourceCells) ApplyChangesCore(*cell);
      },
      [&] { model.EndUpdate(); });
}

void TdxTableCellOptionsFormController::ApplyChangesCore(TdxTableCell& ACell) const {
  TdxTableCellProperties& properties = ACell.Properties();
  // Null is mixed and an equal flag is not rewritten, so pressing OK without edits leaves both
  // flags untouched.
  if (NoWrap && *NoWrap != properties.GetNoWrap()) properties.SetNoWrap(*NoWrap);
  if (FitText && *FitText != properties.GetFitText()) properties.SetFitText(*FitText);
  if (CellMarginsSameAsTable)
    ResetCellMargins(ACell);
  else
    ApplyCellMargins(ACell);
}

void TdxTableCellOptionsFormController::ResetCellMargins(TdxTableCell& ACell) const {
  TdxTableCellProperties& properties = ACell.Properties();
  const TdxCellMargins& defaults =
      ACell.GetTable()->GetDefaultTablePropertiesContainer().GetDefaultTableCellProperties().CellMargins();
  for (const TCellMarginSide& side : GSides) {
    TdxMarginUnitBase& margin = (properties.CellMargins().*side.Margin)();
    const TdxWidthUnitInfo& value = (defaults.*side.Margin)().GetInfo();
    if (!margin.GetInfo().Equals(value)) margin.CopyFrom(value);
  }
  // Cleared after the copies, so that no use flag survives them and the cell follows the table
  // again.
  properties.ResetUse(GAllMarginsMask);
}

void TdxTableCellOptionsFormController::ApplyCellMargins(TdxTableCell& ACell) const {
  const std::array<const TdxNullableValue<int32_t>*, 4> fields{&LeftMargin, &RightMargin, &TopMargin, &BottomMargin};
  for (size_t side = 0; side < GSides.size(); ++side) {
    if (!*fields[side]) continue;
    const TdxWidthUnitInfo value(TdxWidthUnitType::ModelUnits, **fields[side]);
    // Compared with the actual margin, so a cell that already shows the value through inheritance
    // gets no margin of its own: with 108 model units inherited, 108 is skipped and 200 is
    // written.
    if ((ACell.*GSides[side].ActualMargin)().GetInfo().Equals(value)) continue;
    (ACell.Properties().CellMargins().*GSides[side].Margin)().CopyFrom(value);
  }
}
