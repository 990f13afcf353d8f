#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The commands over the selected cells of one table: merge, split, the border toggles
// and the content alignments. Each runs in one model update and is one undo step.

class IdxInnerControl;
class TdxSelectedCellsIntervalInRow;
class TdxSelectionItem;
class TdxTable;
class TdxTableCell;

// ---- merge and split ----

// Enabled for a rectangle of more than one cell matching the selection; afterwards
// the merged cell is selected whole.
class TdxMergeTableElementCommandBase : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;
  bool PerformChangeSelection() override;

protected:
  virtual void UpdateUIStateEnabled(IdxCommandUIState* AState);

private:
  TdxTableCell* FMergedCell = nullptr;
};

// The ribbon's item: shown only while it can be used.
class TdxMergeTableElementMenuCommand : public TdxMergeTableElementCommandBase {
public:
  using TdxMergeTableElementCommandBase::TdxMergeTableElementCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Alignment\\MergeCells.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxMergeTableElementMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxMergeTableCellsCommand : public TdxMergeTableElementCommandBase {
public:
  using TdxMergeTableElementCommandBase::TdxMergeTableElementCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxMergeTableElementMenuCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxMergeTableElementMenuCommand::GetDescription(); }
  static TdxString GetImageName() { return u"Alignment\\MergeCells.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxMergeTableCellsCommand>();
  }
};

// Splits the selected cells (merged first when asked) into rows and columns; the caret
// ends at the end of the first new cell. The split-cells form runs it with its state.
class TdxSplitTableCellsCommand : public TdxTableSelectionCommandBase {
public:
  using TCommandUIState = TdxDefaultValueBasedCommandUIState<TdxSplitTableCellsParameters>;

  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSplitTableCellsCommand>();
  }
  // A state of another class is ignored.
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;
  int32_t ChangePosition(const TdxDocumentModelPosition&) override { return FNewPosition; }

  const TdxSplitTableCellsParameters& CellsParameters() const { return FCellsParameters; }

private:
  void SplitHorizontally(const TdxSelectedCellsCollection& ACells, TdxTableCell& AStartCell);

  TdxSplitTableCellsParameters FCellsParameters{1, 1, false, 1};
  int32_t FNewPosition = 0;
};

// ---- the cells a command works on ----

// Where a collected cell lies in the selection: top, bottom, left and right edge.
class TdxSelectedTableCellPositionInfo {
public:
  static constexpr int32_t Top = 0, Bottom = 1, Left = 2, Right = 3;
  // Indices above 7 read as False and are not kept.
  bool GetItem(int32_t AIndex) const { return AIndex >= 0 && AIndex < 8 && FFlags[static_cast<size_t>(AIndex)]; }
  void SetItem(int32_t AIndex, bool AValue) {
    if (AIndex >= 0 && AIndex < 8) FFlags[static_cast<size_t>(AIndex)] = AValue;
  }
  void CopyFrom(const TdxSelectedTableCellPositionInfo& ASource) { FFlags = ASource.FFlags; }

private:
  std::bitset<8> FFlags;
};

// Collects the selected cells with their edge flags; the border and alignment commands
// change them. The selection stays.
class TdxChangeTableCellsCommandBase : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return false; }
  bool PerformChangeSelection() override { return true; }
  // Keeps the state, so that the change sees the checked state the menu showed.
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;

  virtual void CollectCells(TdxTableCellList& ACells);
  virtual void CollectCells(const TdxSelectedCellsIntervalInRow& AInterval,
                            const TdxSelectedTableCellPositionInfo& APositionInfo, TdxTableCellList& ACells);
  virtual void CollectCell(TdxTableCell& ACell, const TdxSelectedTableCellPositionInfo& APositionInfo,
                           TdxTableCellList& ACells);
  virtual void CollectCellsCore(const TdxSelectedCellsCollection& ASelectedCells, TdxTableCellList& ACells);
  virtual void PerformModifyModelCore(IdxCommandUIState* AState);
  virtual void ModifyCells(const TdxTableCellList& ACells, IdxCommandUIState* AState);
  virtual void ModifyCell(TdxTableCell&) {}
  virtual void UpdateUIStateCore(IdxCommandUIState* AState, const TdxSelectedCellsCollection& ATableStructure);

  // The table's inside borders follow the cells: the style's where some inner edge shows.
  static void CheckInsideTableBorders(TdxTable& ATable);
  bool IsSelectedCellsSquare() const { return FIsSelectedCellsSquare; }

protected:
  IdxCommandUIState* ExecuteState() const { return FExecuteState.Get(); }

private:
  TdxCommandUIStateReference FExecuteState;
  TdxTableCellList FCells;
  bool FIsSelectedCellsSquare = false;
};

// ---- borders ----

enum class TdxCellBorderSide : uint8_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };
using TdxCellBorderSides = std::bitset<4>;

// A cell's borders as it shows them: table style, conditional styles and the table's
// outer borders considered.
class TdxTableCellActualBorders {
public:
  explicit TdxTableCellActualBorders(const TdxTableCell& ACell) : FCell(&ACell) {}
  const TdxBorderInfo& TopBorder() const;
  const TdxBorderInfo& BottomBorder() const;
  const TdxBorderInfo& LeftBorder() const;
  const TdxBorderInfo& RightBorder() const;
  const TdxBorderInfo& Border(TdxCellBorderSide ASide) const;

private:
  const TdxTableCell* FCell;
};

// Switches one group of borders of the selected cells between the current border and
// none. The groups differ in the sides they take, the neighbours they touch and the
// table's own sides when the whole table is selected.
class TdxToggleTableCellsBordersCommandBase : public TdxChangeTableCellsCommandBase {
public:
  using TdxChangeTableCellsCommandBase::TdxChangeTableCellsCommandBase;
  using TdxChangeTableCellsCommandBase::UpdateUIStateCore;
  void UpdateUIStateCore(IdxCommandUIState* AState, const TdxSelectedCellsCollection& ATableStructure) override;
  void CollectCells(TdxTableCellList& ACells) override;
  using TdxChangeTableCellsCommandBase::CollectCells;
  void CollectCells(const TdxSelectedCellsIntervalInRow& AInterval, const TdxSelectedTableCellPositionInfo& APositionInfo,
                    TdxTableCellList& ACells) override;
  void CollectCell(TdxTableCell& ACell, const TdxSelectedTableCellPositionInfo& APositionInfo,
                   TdxTableCellList& ACells) override;
  void CollectCellsCore(const TdxSelectedCellsCollection& ASelectedCells, TdxTableCellList& ACells) override;
  void ModifyCells(const TdxTableCellList& ACells, IdxCommandUIState* AState) override;

  // Every actual border equals the border to apply; none collected is unchecked.
  virtual bool CalculateIsChecked(const std::vector<TdxBorderInfo>& AActualBorders) const;
  // The sides of a cell with those edge flags that the command takes.
  virtual TdxCellBorderSides CollectBorders(const TdxSelectedTableCellPositionInfo& APositionInfo) const = 0;
  // The neighbours whose touching borders the command takes, and the table's own sides.
  virtual TdxCellBorderSides GetNeighbourSides() const = 0;
  virtual TdxCellBorderSides GetTableSides() const { return GetNeighbourSides(); }
  virtual void ModifyBorder(TdxBorderBase& ABorder) const;
  virtual void ResetBorder(TdxBorderBase& ABorder) const;

  // None: the current border of the table-border choice.
  void SetNewBorder(const std::optional<TdxBorderInfo>& AValue) { FNewBorder = AValue; }
  const TdxBorderBaseList& Borders() const { return FBorders; }
  const std::vector<TdxBorderInfo>& ActualBorders() const { return FActualBorders; }

protected:
  TdxBorderInfo GetBorderToApply() const;

private:
  void CollectTopNeighbourBorders(const TdxSelectedCellsIntervalInRow& AInterval);
  void CollectBottomNeighbourBorders(const TdxSelectedCellsIntervalInRow& AInterval);
  void CollectLeftNeighbourBorders(const TdxSelectedCellsIntervalInRow& AInterval);
  void CollectRightNeighbourBorders(const TdxSelectedCellsIntervalInRow& AInterval);
  void CollectTableBorders(TdxTableBorders& ABorders);
  void CollectRunNeighbours(const TdxSelectedCellsIntervalInRow& AFirst, const TdxSelectedCellsIntervalInRow& ALast);
  void AddBorder(TdxBorderBase& ABorder);
  bool CellsShareEdges() const;

  std::optional<TdxBorderInfo> FNewBorder;
  TdxBorderBaseList FBorders;
  std::vector<TdxBorderInfo> FActualBorders;
  TdxTable* FTable = nullptr;
};

// The border toggles: AId, the sides taken by edge flags, the neighbours touched.
#define ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(AClass, ABase)                                                          \
  class AClass : public ABase {                                                                                   \
  public:                                                                                                         \
    using ABase::ABase;                                                                                           \
    static TzaDiveDizuCommandId Id();                                                                             \
    static TdxString GetMenuCaption();                                                                            \
    static TdxString GetDescription();                                                                            \
    static TdxString GetImageName();                                                                              \
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<AClass>(); } \
    TdxCellBorderSides CollectBorders(const TdxSelectedTableCellPositionInfo& APositionInfo) const override;      \
    TdxCellBorderSides GetNeighbourSides() const override;                                                        \
  };
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsBottomBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsTopBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsInsideHorizontalBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsLeftBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsRightBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsInsideVerticalBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsAllBordersCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsOutsideBorderCommand, TdxToggleTableCellsBordersCommandBase)
ZADIVEDIZU_TOGGLE_BORDERS_COMMAND(TdxToggleTableCellsInsideBorderCommand, TdxToggleTableCellsBordersCommandBase)
#undef ZADIVEDIZU_TOGGLE_BORDERS_COMMAND

// No Border: always checked, so it always removes what All Borders would take.
class TdxResetTableCellsBordersCommand : public TdxToggleTableCellsAllBordersCommand {
public:
  using TdxToggleTableCellsAllBordersCommand::TdxToggleTableCellsAllBordersCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\BorderNone.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxResetTableCellsBordersCommand>();
  }
  bool CalculateIsChecked(const std::vector<TdxBorderInfo>&) const override { return true; }
};

// ---- content alignment ----

class TdxToggleTableCellsContentAlignmentCommandBase;

// The paragraph half of a content alignment, over the owner's cell contents.
class TdxToggleTableCellsParagraphAlignmentCommand : public TdxToggleParagraphAlignmentCommandBase {
public:
  TdxToggleTableCellsParagraphAlignmentCommand(IzaDiveDizuControl* AControl,
                                               TdxToggleTableCellsContentAlignmentCommandBase* AOwnerCommand = nullptr)
      : TdxToggleParagraphAlignmentCommandBase(AControl), FOwnerCommand(AOwnerCommand) {}
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleTableCellsParagraphAlignmentCommand>();
  }
  std::vector<TdxSelectionItem*> GetSelectionItems() const override;
  TzaDiveDizuParagraphAlignment GetAlignment() const override;

private:
  TdxToggleTableCellsContentAlignmentCommandBase* FOwnerCommand;
};

class TdxToggleTableCellsContentAlignmentCommandBase : public TdxChangeTableCellsCommandBase {
public:
  using TdxChangeTableCellsCommandBase::TdxChangeTableCellsCommandBase;
  ~TdxToggleTableCellsContentAlignmentCommandBase() override;
  void CollectCellsCore(const TdxSelectedCellsCollection& ASelectedCells, TdxTableCellList& ACells) override;
  void CollectCell(TdxTableCell& ACell, const TdxSelectedTableCellPositionInfo& APositionInfo,
                   TdxTableCellList& ACells) override;
  void ModifyCell(TdxTableCell& ACell) override;
  void PerformModifyModelCore(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState, const TdxSelectedCellsCollection& ATableStructure) override;
  using TdxChangeTableCellsCommandBase::UpdateUIStateCore;

  virtual TzaDiveDizuParagraphAlignment GetParagraphAlignment() const = 0;
  virtual TdxVerticalAlignment GetCellVerticalAlignment() const = 0;

  std::vector<TdxSelectionItem*> CellsContentIntervals() const;

private:
  std::vector<std::unique_ptr<TdxSelectionItem>> FCellsContentIntervals;
};

#define ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(AClass, AVertical, AParagraph)                                          \
  class AClass : public TdxToggleTableCellsContentAlignmentCommandBase {                                          \
  public:                                                                                                         \
    using TdxToggleTableCellsContentAlignmentCommandBase::TdxToggleTableCellsContentAlignmentCommandBase;         \
    static TzaDiveDizuCommandId Id();                                                                             \
    static TdxString GetMenuCaption();                                                                            \
    static TdxString GetDescription();                                                                            \
    static TdxString GetImageName();                                                                              \
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<AClass>(); } \
    TzaDiveDizuParagraphAlignment GetParagraphAlignment() const override {                                        \
      return TzaDiveDizuParagraphAlignment::AParagraph;                                                           \
    }                                                                                                             \
    TdxVerticalAlignment GetCellVerticalAlignment() const override { return TdxVerticalAlignment::AVertical; }    \
  };
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsTopLeftAlignmentCommand, Top, Left)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsTopCenterAlignmentCommand, Top, Center)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsTopRightAlignmentCommand, Top, Right)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsMiddleLeftAlignmentCommand, Center, Left)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsMiddleCenterAlignmentCommand, Center, Center)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsMiddleRightAlignmentCommand, Center, Right)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsBottomLeftAlignmentCommand, Bottom, Left)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsBottomCenterAlignmentCommand, Bottom, Center)
ZADIVEDIZU_CELL_ALIGNMENT_COMMAND(TdxToggleTableCellsBottomRightAlignmentCommand, Bottom, Right)
#undef ZADIVEDIZU_CELL_ALIGNMENT_COMMAND

// The ribbon drop-down of the nine alignments: shown only while it can be used.
class TdxChangeTableCellsContentAlignmentPlaceholderCommand : public TdxChangeTableCellsCommandBase {
public:
  using TdxChangeTableCellsCommandBase::TdxChangeTableCellsCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxChangeTableCellsContentAlignmentPlaceholderCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ForceExecute(IdxCommandUIState*) override {}
};

// The cell commands the command table creates by identifier, in identifier order.
std::span<const TdxControlCommandClass* const> TableCellsCommandClasses();
void RegisterTableCellsCommands(IdxInnerControl& AControl);
