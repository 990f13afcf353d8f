#pragma once

// The border commands of the Table Style dialog: they run on its preview control but
// collect nothing from the preview's selection; they switch sides of the borders of
// the area being edited (the style's table borders for the whole table) between the
// dialog's current border and none.

#include "commands/zaDiveDizu.Commands.Tables.Cells.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <span>

class TdxTableStyleFormController;

class TdxToggleConditionalTableCellsBordersCommandBase : public TdxToggleTableCellsBordersCommandBase {
public:
  TdxToggleConditionalTableCellsBordersCommandBase(IzaDiveDizuControl* AControl,
                                                   TdxTableStyleFormController& ATableStyleController)
      : TdxToggleTableCellsBordersCommandBase(AControl), FTableStyleController(&ATableStyleController) {}

  using TdxToggleTableCellsBordersCommandBase::UpdateUIStateCore;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModelCore(IdxCommandUIState* AState) override;
  TdxCellBorderSides CollectBorders(const TdxSelectedTableCellPositionInfo&) const override { return {}; }
  TdxCellBorderSides GetNeighbourSides() const override { return {}; }
  TdxCellBorderSides GetTableSides() const override { return {}; }

  // Every covered side equals the border to apply in all its fields.
  bool CalculateIsChecked(const std::vector<TdxBorderInfo>&) const override;
  // The chosen style, width and colour in one update of the side.
  void ModifyBorder(TdxBorderBase& ABorder) const override;
  // The document's empty border.
  void ResetBorder(TdxBorderBase& ABorder) const override;

  // The sides of the area's borders the command covers.
  virtual std::span<const TdxTableBorderSide> GetSides() const = 0;
  TdxTableStyleFormController& TableStyleController() const { return *FTableStyleController; }

private:
  TdxTableStyleFormController* FTableStyleController;
};

#define ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(AClass)                                                \
  class AClass : public TdxToggleConditionalTableCellsBordersCommandBase {                             \
  public:                                                                                              \
    using TdxToggleConditionalTableCellsBordersCommandBase::TdxToggleConditionalTableCellsBordersCommandBase; \
    std::span<const TdxTableBorderSide> GetSides() const override;                                     \
  };
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsTopBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsBottomBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsLeftBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsRightBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsInsideHorizontalBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsInsideVerticalBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsInsideBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsOutsideBorderCommand)
ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND(TdxToggleConditionalTableCellsAllBordersBorderCommand)
#undef ZADIVEDIZU_CONDITIONAL_BORDERS_COMMAND

// "No Border": always checked, so it always resets all six sides.
class TdxResetConditionalTableCellsBordersCommand : public TdxToggleConditionalTableCellsAllBordersBorderCommand {
public:
  using TdxToggleConditionalTableCellsAllBordersBorderCommand::TdxToggleConditionalTableCellsAllBordersBorderCommand;
  bool CalculateIsChecked(const std::vector<TdxBorderInfo>&) const override { return true; }
};
