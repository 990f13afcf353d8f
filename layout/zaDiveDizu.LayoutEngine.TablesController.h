#pragma once

// Turns "the paragraph being formatted lies in this cell" into table layout: a stack of
// states, one per open table level above a no-table state at the bottom. Each table
// state owns the table's pieces (through its view info manager), gives each cell a text
// column, settles the height of each row when its cells are left, decides whether a
// text row still fits, and on a row that does not fit rolls the table back so that the
// row moves on whole (or stays, when nothing above it could move).

#include "layout/zaDiveDizu.LayoutEngine.ColumnController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableGridLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxParagraph;
class TdxRowsController;
class TdxTablesController;
class TdxPage;
class TdxTableViewInfo;
class TdxTableViewInfoManager;

class TdxTablesControllerStateBase {
public:
  explicit TdxTablesControllerStateBase(TdxTablesController& ATablesController)
      : FTablesController(&ATablesController) {}
  virtual ~TdxTablesControllerStateBase() = default;

  virtual void EnsureCurrentCell(TdxTableCell* ACell) = 0;
  virtual void UpdateCurrentCellBottom(int32_t) {}
  virtual void EndParagraph(const TdxRow&) {}
  virtual void BeforeMoveRowToNextColumn() {}
  virtual void AfterMoveRowToNextColumn() {}
  virtual void UpdateCurrentCellHeight(const TdxRow&) {}
  virtual TdxCanFitCurrentRowToColumnResult CanFitRowToColumn(int32_t ALastTextRowBottom, const TdxColumn& AColumn) = 0;
  virtual TdxCanFitCurrentRowToColumnResult CanFitFloatingObjectInTableRow(int32_t ABottom, const TdxColumn& AColumn) = 0;
  virtual void OnCurrentRowFinished() {}
  // The paragraph to restart from; below 0 leaves the decision to the enclosing table.
  virtual int32_t RollbackToStartOfRowTableOnFirstCellRowColumnOverfull(bool AFirstTableRowViewInfoInColumn,
                                                                        bool AInnerMostTable) = 0;

  TdxTablesController& TablesController() const { return *FTablesController; }

private:
  TdxTablesController* FTablesController;
};

class TdxTablesControllerNoTableState final : public TdxTablesControllerStateBase {
public:
  using TdxTablesControllerStateBase::TdxTablesControllerStateBase;

  void EnsureCurrentCell(TdxTableCell* ACell) override;
  TdxCanFitCurrentRowToColumnResult CanFitRowToColumn(int32_t ALastTextRowBottom, const TdxColumn& AColumn) override;
  TdxCanFitCurrentRowToColumnResult CanFitFloatingObjectInTableRow(int32_t, const TdxColumn&) override {
    return TdxCanFitCurrentRowToColumnResult::RowFitted;
  }
  int32_t RollbackToStartOfRowTableOnFirstCellRowColumnOverfull(bool, bool) override { return 0; }
};

class TdxTablesControllerTableState final : public TdxTablesControllerStateBase {
public:
  TdxTablesControllerTableState(TdxTablesController& ATablesController, TdxTableCell& AStartCell,
                                bool AFirstContentInParentCell, bool ASimpleView);
  ~TdxTablesControllerTableState() override;

  void EnsureCurrentCell(TdxTableCell* ACell) override;
  void UpdateCurrentCellBottom(int32_t ABottom) override;
  void EndParagraph(const TdxRow& ALastRow) override { UpdateCurrentCellHeight(ALastRow); }
  void AfterMoveRowToNextColumn() override;
  void UpdateCurrentCellHeight(const TdxRow& ARow) override { UpdateCurrentCellBottom(ARow.Bounds().Bottom); }
  TdxCanFitCurrentRowToColumnResult CanFitRowToColumn(int32_t ALastTextRowBottom, const TdxColumn& AColumn) override;
  TdxCanFitCurrentRowToColumnResult CanFitFloatingObjectInTableRow(int32_t ABottom, const TdxColumn& AColumn) override {
    return CanFitRowToColumn(ABottom, AColumn);
  }
  void OnCurrentRowFinished() override { ++FCurrentCellRowCount; }
  int32_t RollbackToStartOfRowTableOnFirstCellRowColumnOverfull(bool AFirstTableRowViewInfoInColumn,
                                                                bool AInnerMostTable) override;

  void LeaveCurrentTable(bool ABeforeRestart, bool ARollbackParent);
  TdxTableViewInfoManager& TableViewInfoManager() const { return *FTableViewInfoManager; }
  TdxTableGridLayout& GridLayout() const { return *FGridLayout; }
  TdxTableCell* CurrentCell() const { return FCurrentCell; }
  TdxTable& Table() const { return FGridLayout->Table(); }
  // No text row finished in the current cell's piece yet.
  bool GetCurrentCellViewInfoEmpty() const { return FCurrentCellRowCount == 0; }

private:
  void StartNewTable(TdxTable& ATable, bool AFirstContentInParentCell, bool ASimpleView);
  void StartNextCell(TdxTableCell& ACell, int32_t ATop, TdxColumn& AParentColumn);
  void ChangeCurrentCellInTheSameTable(TdxTableCell& ACell);
  void FinishCurrentCell();
  void FinishCurrentTable();
  void AddTopAnchor();
  std::unique_ptr<TdxTableCellVerticalAnchor> CreateAnchor(int32_t AY, int32_t ARowSeparatorIndex) const;
  int32_t CalcFirstInvalidRowIndex() const;
  void MoveCurrentRowTo(int32_t ATop) const;
  void MoveToPlaceOnPage() const;
  TdxRowsController& RowsController() const;
  TdxTableCell* GetAncestorAtThisLevel(TdxTableCell& ACell) const;
  void FindTableBreak(TdxTableBreakType& ABreakType, int32_t& ABreakBottom) const;

  std::unique_ptr<TdxTableViewInfoManager> FTableViewInfoManager;
  std::unique_ptr<TdxTableGridLayout> FGridLayout;
  TdxTableRow* FCurrentRow = nullptr;
  TdxTableCell* FCurrentCell = nullptr;
  int32_t FCurrentCellRowCount = 0;
  TdxRestartFrom FRestartFrom = TdxRestartFrom::NoRestart;
  TdxRect FRowBoundsBeforeTableStart;
};

class TdxTablesController {
public:
  TdxTablesController(TdxPageController& APageController, TdxRowsController& ARowsController);
  virtual ~TdxTablesController();
  TdxTablesController(const TdxTablesController&) = delete;
  TdxTablesController& operator=(const TdxTablesController&) = delete;

  // ---- for the rows controller and the paragraph box formatter ----
  virtual TdxCanFitCurrentRowToColumnResult CanFitRowToColumn(int32_t ALastTextRowBottom, const TdxColumn& AColumn);
  virtual TdxCanFitCurrentRowToColumnResult CanFitFloatingObjectInTableRow(int32_t ABottom, const TdxColumn& AColumn);
  virtual void BeginParagraph(TdxParagraph& AParagraph);
  virtual void EndParagraph(TdxRow& ALastRow);
  virtual void OnCurrentRowFinished();
  virtual void UpdateCurrentCellBottom(int32_t ABottom);
  virtual void UpdateCurrentCellHeight(const TdxRow& ARow);
  virtual void BeforeMoveRowToNextColumn();
  virtual void AfterMoveRowToNextColumn();
  virtual void BeforeMoveRowToNextPage() {}
  virtual void AfterMoveRowToNextPage() {}
  virtual void ClearInvalidatedContent() { ResetStates(); }
  // The layout begins again: where an earlier pass found rows not to fit no longer holds.
  virtual void Reset() {
    ResetStates();
    FTableBreaks.RemoveAllTableBreaks();
  }
  virtual int32_t RollbackToStartOfRowTableOnFirstCellRowColumnOverfull();
  virtual bool GetSimpleView() const { return false; }
  bool IsInsideTable() const { return FStates.size() > 1; }
  TdxTableCell* GetCurrentCell() const;

  // ---- for the table states ----
  void StartNewTable(TdxTableCell& ACell);
  void LeaveCurrentTable(TdxTableCell* ANextCell);
  void LeaveCurrentTableCore();
  void ReturnToPrevState();
  TdxTablesControllerStateBase& TopState() const { return *FStates.back(); }
  // From the bottom: 0 is the no-table state, 1 the outermost table.
  TdxTablesControllerStateBase& StateAt(int32_t AIndex) const;
  TdxTablesControllerTableState* TopTableState() const;
  int32_t TableStateCount() const { return static_cast<int32_t>(FStates.size()) - 1; }

  // A floating table of the main text anchored to the page or its margins stands where its
  // position puts it, out of the text flow, which wraps around it as around an object.
  static bool IsPlacedOnPage(const TdxTable& ATable);
  // Whether a column of the page holds a piece of a table placed on it.
  static bool HoldsTablesPlacedOnPage(const TdxPage& APage);
  // The bounds, with their table's distances from text, of the pieces of tables placed on
  // the page that meet ABounds.
  static std::vector<TdxRect> GetPlacedTablesInRectangle(const TdxPage& APage, const TdxRect& ABounds);
  // Where the text goes on after the table that ends with ALastPiece: from where the table
  // began when it is placed on the page and stayed on its page, below it otherwise. A restart
  // behind the table asks it too, so that the text goes on as when laid out whole.
  static int32_t TextTopAfterTable(const TdxTableViewInfo& ALastPiece);
  static bool TextResumesWhereTableBegan(const TdxTableViewInfo& ALastPiece);

  TdxTableBreaks& TableBreaks() { return FTableBreaks; }
  TdxPageController& GetPageController() const { return *FPageController; }
  TdxRowsController& RowsController() const { return *FRowsController; }

private:
  void ResetStates();

  TdxRowsController* FRowsController;
  TdxPageController* FPageController;
  std::vector<std::unique_ptr<TdxTablesControllerStateBase>> FStates;
  TdxTableBreaks FTableBreaks;
};
