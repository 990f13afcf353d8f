/*
 * Reads the borders and fill of a cell selection into six lines and one colour, and writes the
 * edited values back. InitializeController seeds them from the corner cells and then drops a value
 * as soon as another cell disagrees, so an unset value means mixed. The mode predicates read those
 * lines together with the inside-visible flags and the grid width. ApplyChanges skips unset
 * values, which is how mixed cells keep what they had.
 */
#include "dialogs/zaDiveDizu.Dialogs.BordersAndShading.h"

#include "commands/zaDiveDizu.Commands.Tables.Cells.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <memory>

namespace {

using B = TdxTableCellBorderLine;
using L = TdxBorderLineStyle;

// A line keeps its value only while every border compared with it is equal.
void Narrow(TdxBorderLine& ALine, const TdxBorderInfo& ABorder) {
  // A line once reset stays reset, because an unset line is not compared again; the order of the
  // cells therefore does not matter.
  if (ALine && !(*ALine == ABorder)) ALine.reset();
}

// The selected cells of a row from left to right, whichever way the row was selected.
template <class TProc>
void ForEachCell(const TdxSelectedCellsIntervalInRow& ARow, TProc AProc) {
  const int32_t first = ARow.GetNormalizedStartCellIndex(), last = ARow.GetNormalizedEndCellIndex();
  for (int32_t i = first; i <= last; ++i) AProc(*ARow.Row()->Cells().GetItem(i), i == last);
}

// Returns the base pointer so that the six instantiations share one function type and fit the
// table in ApplyChanges.
template <class TCommand>
std::unique_ptr<TdxToggleTableCellsBordersCommandBase> MakeCommand(IzaDiveDizuControl* AControl) {
  return std::make_unique<TCommand>(AControl);
}

}  // namespace

TdxBorderShadingFormController::TdxBorderShadingFormController(
    const TdxBorderShadingFormControllerParameters& AControllerParameters)
    : FSelectedCells(AControllerParameters.SelectedCells()), FDocumentModel(AControllerParameters.DocumentModel()),
      FDiveDizuControl(AControllerParameters.Control()) {
  InitializeController();
}

// The selection must hold at least one row, since the first and last rows are dereferenced without
// a test. The mode is computed last because it reads the lines, both visibility flags and the grid
// width.
void TdxBorderShadingFormController::InitializeController() {
  const TdxSelectedCellsIntervalInRow& top = *FSelectedCells->GetNormalizedFirst();
  const TdxSelectedCellsIntervalInRow& bottom = *FSelectedCells->GetNormalizedLast();
  const TdxTableCell& topLeft = *top.GetNormalizedStartCell();
  FBorderLines[Index(B::Up)] = topLeft.GetActualTopCellBorder();
  FBorderLines[Index(B::Down)] = bottom.GetNormalizedStartCell()->GetActualBottomCellBorder();
  FBorderLines[Index(B::HorizontalIn)] = topLeft.GetActualBottomCellBorder();
  FBorderLines[Index(B::Left)] = topLeft.GetActualLeftCellBorder();
  FBorderLines[Index(B::Right)] = top.GetNormalizedEndCell()->GetActualRightCellBorder();
  FBorderLines[Index(B::VerticalIn)] = topLeft.GetActualRightCellBorder();
  FBorderLineHorizontalInVisible = FSelectedCells->GetRowsCount() > 1;
  FFillColor = topLeft.GetActualBackgroundColor();
  for (int32_t r = 0; r < FSelectedCells->GetRowsCount(); ++r) {
    const TdxSelectedCellsIntervalInRow& row = *FSelectedCells->GetItem(r);
    if (!row.GetIsContainsOnlyOneCell()) FBorderLineVerticalInVisible = true;
    Narrow(FBorderLines[Index(B::Left)], row.GetNormalizedStartCell()->GetActualLeftCellBorder());
    Narrow(FBorderLines[Index(B::Right)], row.GetNormalizedEndCell()->GetActualRightCellBorder());
    ForEachCell(row, [&](const TdxTableCell& ACell, bool ALast) {
      if (FFillColor && ACell.GetActualBackgroundColor() != *FFillColor) FFillColor.reset();
      if (&row == &top) Narrow(FBorderLines[Index(B::Up)], ACell.GetActualTopCellBorder());
      // With three rows, the bottoms of the first two feed HorizontalIn and that of the third
      // feeds Down.
      if (&row == &bottom) Narrow(FBorderLines[Index(B::Down)], ACell.GetActualBottomCellBorder());
      else if (FBorderLineHorizontalInVisible)
        Narrow(FBorderLines[Index(B::HorizontalIn)], ACell.GetActualBottomCellBorder());
      if (!ALast) Narrow(FBorderLines[Index(B::VerticalIn)], ACell.GetActualRightCellBorder());
    });
  }
  // 15 twips are three quarters of a point, the width a grid's inside lines must have.
  FGridWidth = FDocumentModel->UnitConverter().TwipsToModelUnits(15);
  FSetModeButton = GetModeState();
}

bool TdxBorderShadingFormController::AreEqual(const TdxBorderInfo& A, const TdxBorderInfo& B) {
  return A.GetStyle() == B.GetStyle() && A.GetColor() == B.GetColor() && A.GetWidth() == B.GetWidth();
}

// A mixed line has no style here, so false means either mixed or explicitly None; the overload
// with a style tells the two apart.
bool TdxBorderShadingFormController::HasStyle(TdxTableCellBorderLine ALine) const {
  const TdxBorderLine& line = BorderLine(ALine);
  return line && line->GetStyle() != L::None;
}

bool TdxBorderShadingFormController::HasStyle(TdxTableCellBorderLine ALine, TdxBorderLineStyle AStyle) const {
  const TdxBorderLine& line = BorderLine(ALine);
  return line && line->GetStyle() == AStyle;
}

// Up must have a value, as it is dereferenced; callers establish that with HasStyle or
// AreOuterLinesEqual first.
bool TdxBorderShadingFormController::AgreesWithUp(TdxTableCellBorderLine ALine) const {
  const TdxBorderLine& line = BorderLine(ALine);
  return line && AreEqual(*line, *BorderLine(B::Up));
}

bool TdxBorderShadingFormController::AreOuterLinesEqual() const {
  return HasStyle(B::Up) && AgreesWithUp(B::Right) && AgreesWithUp(B::Down) && AgreesWithUp(B::Left);
}

bool TdxBorderShadingFormController::IsModeStateNone() const {
  for (size_t i = 0; i < TableCellBorderLineCount; ++i)
    if (HasStyle(static_cast<B>(i))) return false;
  return true;
}

// Both inside lines are compared even if one is not shown. For a single row, HorizontalIn holds
// the first cell's bottom border, so it agrees whenever the outer lines do.
bool TdxBorderShadingFormController::IsModeStateAll() const {
  return AreOuterLinesEqual() && IsInsideVisible() && AgreesWithUp(B::HorizontalIn) && AgreesWithUp(B::VerticalIn);
}

// Without inside lines, four equal outer lines are enough; otherwise both inside lines must be
// known to be None, as a mixed one does not count.
bool TdxBorderShadingFormController::IsModeStateBox() const {
  if (!AreOuterLinesEqual()) return false;
  return !IsInsideVisible() || (HasStyle(B::HorizontalIn, L::None) && HasStyle(B::VerticalIn, L::None));
}

// The inside lines need the outer colour but a style and width of their own: single and
// FGridWidth. Thick double outer lines around thin single ones of the same colour qualify.
bool TdxBorderShadingFormController::IsModeStateGrid() const {
  if (!AreOuterLinesEqual() || !IsInsideVisible()) return false;
  const auto isGridLine = [&](B ALine) {
    return HasStyle(ALine, L::Single) && BorderLine(ALine)->GetColor() == BorderLine(B::Up)->GetColor() &&
           BorderLine(ALine)->GetWidth() == FGridWidth;
  };
  return isGridLine(B::HorizontalIn) && isGridLine(B::VerticalIn);
}

// The order decides overlaps: outer and inside lines that are all single, of one colour and
// FGridWidth wide meet both the All and the Grid test, and All wins.
TdxSetMode TdxBorderShadingFormController::GetModeState() const {
  if (IsModeStateNone()) return TdxSetMode::None;
  if (IsModeStateAll()) return TdxSetMode::All;
  if (IsModeStateBox()) return TdxSetMode::Box;
  if (IsModeStateGrid()) return TdxSetMode::Grid;
  return TdxSetMode::Custom;
}

TdxBorderInfo TdxBorderShadingFormController::GetInitialBorder() const {
  for (const B line : {B::Up, B::Right, B::Down, B::Left, B::VerticalIn, B::HorizontalIn})
    if (HasStyle(line)) return *BorderLine(line);
  return TdxBorderInfoRepository(FDocumentModel->UnitConverter()).GetCurrentItem();
}

void TdxBorderShadingFormController::SetBorders(TdxToggleTableCellsBordersCommandBase& ACommand,
                                                const TdxBorderInfo& ABorder) {
  ACommand.SetNewBorder(ABorder);
  TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
  state->SetEnabled(true);
  state->SetChecked(false);
  ACommand.ForceExecute(state.Get());
}

void TdxBorderShadingFormController::ApplyChanges() {
  using TFactory = std::unique_ptr<TdxToggleTableCellsBordersCommandBase> (*)(IzaDiveDizuControl*);
  // Indexed by TdxTableCellBorderLine, so the order must stay Up, Down, HorizontalIn, Left, Right,
  // VerticalIn.
  static constexpr std::array<TFactory, TableCellBorderLineCount> Commands{
      &MakeCommand<TdxToggleTableCellsTopBorderCommand>,
      &MakeCommand<TdxToggleTableCellsBottomBorderCommand>,
      &MakeCommand<TdxToggleTableCellsInsideHorizontalBorderCommand>,
      &MakeCommand<TdxToggleTableCellsLeftBorderCommand>,
      &MakeCommand<TdxToggleTableCellsRightBorderCommand>,
      &MakeCommand<TdxToggleTableCellsInsideVerticalBorderCommand>};
  FDocumentModel->BeginUpdate();
  // Locals are destroyed in reverse order: the transaction closes before EndUpdate runs, also when
  // a command throws.
  TdxFinally endUpdate([&] { FDocumentModel->EndUpdate(); });
  TdxHistoryTransaction transaction(FDocumentModel->History());
  for (size_t i = 0; i < TableCellBorderLineCount; ++i)
    if (FBorderLines[i]) SetBorders(*Commands[i](FDiveDizuControl), *FBorderLines[i]);
  if (FFillColor) ApplyFillColor();
}

void TdxBorderShadingFormController::ApplyFillColor() {
  // For a whole table the colour goes to the table and the cells drop their own, so that they no
  // longer override it; in a partial selection the cells get the colour themselves.
  const bool wholeTable = FSelectedCells->IsSelectedEntireTable();
  if (wholeTable)
    FSelectedCells->GetNormalizedFirst()->Row()->Table()->Properties().SetBackgroundColor(*FFillColor);
  for (int32_t r = 0; r < FSelectedCells->GetRowsCount(); ++r)
    ForEachCell(*FSelectedCells->GetItem(r), [&](const TdxTableCell& ACell, bool) {
      TdxTableCellProperties& properties = ACell.Properties();
      if (wholeTable)
        properties.ResetUse(TdxTableCellPropertiesOptions::MaskUseBackgroundColor);
      else
        properties.SetBackgroundColor(*FFillColor);
    });
}
