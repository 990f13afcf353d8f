#pragma once

// The pieces of one table being formatted (one per page column it reaches): which piece
// and which cell view info are current, where each row separator (anchor) is stored,
// the row and cell view infos of every cell, and the split of a table row that continues
// in the next column.

#include "layout/zaDiveDizu.LayoutEngine.TableCellColumnController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableGridLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxRowsController;

class TdxTableViewInfoManager {
public:
  TdxTableViewInfoManager(TdxTableViewInfoManager* AParentTableViewInfoManager, TdxPageController& APageController,
                          TdxRowsController& ARowsController)
      : FRowsController(&ARowsController), FPageController(&APageController),
        FParentTableViewInfoManager(AParentTableViewInfoManager) {}
  virtual ~TdxTableViewInfoManager() = default;
  TdxTableViewInfoManager(const TdxTableViewInfoManager&) = delete;
  TdxTableViewInfoManager& operator=(const TdxTableViewInfoManager&) = delete;

  // Computes the grid for the text area and makes the first piece.
  TdxTableViewInfo& StartNewTable(TdxTable& ATable, int32_t& AMaxTableWidth, const TdxRect& ATextArea,
                                  bool AFirstContentInParentCell, int32_t ARightCellMargin, int32_t ATableIndent);

  // Raises "Can't change ColumnController" the second time.
  void SetColumnController(TdxTableCellColumnController& AController);
  TdxTableCellColumnController& ColumnController() const { return *FColumnController; }

  void SetRowSeparator(int32_t ARowSeparatorIndex, std::unique_ptr<TdxTableCellVerticalAnchor> AAnchor);
  void SetRowSeparatorForCurrentTableViewInfo(int32_t ARowSeparatorIndex,
                                              std::unique_ptr<TdxTableCellVerticalAnchor> AAnchor);
  TdxTableCellVerticalAnchor* GetRowStartAnchor(int32_t ARowIndex) const;
  TdxColumn* GetRowStartColumn(int32_t ARowIndex) const;
  int32_t GetStartTableViewInfoIndexByRowSeparatorIndex(int32_t ARowSeparatorIndex) const;
  int32_t GetEndTableViewInfoIndexByRowSeparatorIndex(int32_t ARowSeparatorIndex) const;

  // Makes the piece that holds the cell's row current.
  void BeforeStartNextCell(const TdxLayoutGridRectangle& AGridBounds);
  // A cell view info in each piece the cell reaches; the first one becomes current.
  void StartNextCell(TdxTableCell& ACell, const TdxRect& ABounds, const TdxRect& ATextBounds,
                     const TdxLayoutGridRectangle& AGridBounds);
  // The rows controller moved the current cell's text row on: open or reuse the next piece.
  void AfterMoveRowToNextColumn();
  // Drops the rows from AFirstInvalidRow on; pieces left without rows go with their columns.
  void RemoveAllInvalidRowsOnColumnOverfull(int32_t AFirstInvalidRow);
  // Pulls each piece's last anchor up to its column's bottom.
  void FixColumnOverflow();
  void LeaveCurrentTable(bool ABeforeRestart);

  TdxTableViewInfo* GetCurrentTableViewInfo() const;
  int32_t GetCurrentTableViewInfoIndex() const { return FCurrentTableViewInfoIndex; }
  int32_t GetCurrentTopLevelTableViewInfoIndex() const;
  TdxTableCellViewInfo* GetCurrentTableCellViewInfo() const { return FCurrentTableCellViewInfo; }
  void SetCurrentTableCellViewInfo(TdxTableCellViewInfo* ACellViewInfo);
  int32_t GetCurrentCellTop() const;
  int32_t GetCurrentCellTopAnchorIndex() const { return FCurrentTableCellViewInfo->TopAnchorIndex(); }
  int32_t GetCurrentCellBottomAnchorIndex() const { return FCurrentTableCellViewInfo->BottomAnchorIndex(); }
  // The line at which the current cell's table row splits when its text moves on.
  int32_t GetCurrentCellSplitAnchorIndex() const;
  int32_t GetCurrentCellBottom() const;
  void SetCurrentCellBottom(int32_t AValue);
  void SetCurrentCellHasContent();
  bool IsCurrentCellViewInfoFirst() const { return !FCurrentTableCellViewInfo->IsStartOnPreviousTableViewInfo(); }
  bool IsFirstContentInParentCell() const { return GetCurrentTableViewInfo()->FirstContentInParentCell(); }
  bool IsFirstTableRowViewInfoInColumn() const;
  TdxTableCellVerticalAnchor* GetBottomCellAnchor() const;
  int32_t GetLastTableBottom() const { return FTableViewInfos.Last()->GetTableBottom(); }
  TdxTableViewInfoManager* GetParentTableViewInfoManager() const { return FParentTableViewInfoManager; }
  const TdxTableGrid& GetTableGrid() const { return FTableGrid; }
  const TdxTableViewInfoCollection& GetTableViewInfos() const { return FTableViewInfos; }
  TdxTable& Table() const { return *FTable; }

protected:
  virtual TdxTableCellViewInfo* GetParentTableCellViewInfo() const;
  virtual void SetCurrentParentColumn(TdxTableViewInfo& APiece);

private:
  TdxTableViewInfo& CreateTableViewInfo(int32_t ATopRowIndex, std::unique_ptr<TdxVerticalBorderPositions> APositions,
                                        bool AFirstContentInParentCell);
  int32_t AddTableViewInfo(TdxTableViewInfo& APiece);
  void RegisterTableViewInfo(TdxTableViewInfo& APiece);
  void EnsureTableRowViewInfo(TdxTableViewInfo& APiece, int32_t ARowIndex);
  void AddTableCellViewInfo(TdxTableViewInfo& APiece, TdxTableCellViewInfo& ACell, int32_t ALastRow,
                            int32_t AFirstRow);
  TdxTableCellViewInfo& AddCellViewInfo(TdxTableViewInfo& APiece, TdxTableCell& ACell, const TdxRect& ABounds,
                                        const TdxRect& ATextBounds, const TdxLayoutGridRectangle& AGridBounds,
                                        int32_t ATop, int32_t ABottom);
  void InternalSetCurrentTableCellViewInfo(TdxTableCellViewInfo* ACellViewInfo);
  void OpenNextTableViewInfo(int32_t ACurrentCellBottom);
  void ReuseNextTableViewInfo(TdxTableViewInfo& ANext, int32_t ACurrentCellBottom);
  TdxTableCellViewInfo& ContinueCurrentCellIn(TdxTableViewInfo& ACurrent, TdxTableViewInfo& ANext, int32_t ASplit);
  void MoveRowsInFrontOfNextPiece(TdxTableViewInfo& ACurrent, TdxTableViewInfo& ANext, int32_t ASplit,
                                  int32_t ACurrentCellBottom);
  void StartNextPieceAtRow(TdxTableViewInfo& APiece, int32_t ARowIndex);
  void MoveRowAndAnchor(TdxTableViewInfo& ASource, TdxTableViewInfo& ATarget, int32_t AAnchorIndex);
  void SplitCellsByAnchor(TdxTableViewInfo& ASource, TdxTableViewInfo& ATarget, int32_t AAnchorIndex);
  void RemoveTableViewInfo(int32_t AIndex);
  // The last part of ACell among ACells, or none.
  static TdxTableCellViewInfo* FindSuitableTableCellViewInfo(const TdxTableCellViewInfoCollection& ACells,
                                                             const TdxTableCell& ACell);
  static int32_t LastAnchorIndex(const TdxTableViewInfo& APiece) { return APiece.Anchors().Count() - 1; }

  TdxRowsController* FRowsController;
  TdxPageController* FPageController;
  TdxTableViewInfoManager* FParentTableViewInfoManager;
  TdxTableViewInfoCollection FTableViewInfos;
  std::vector<int32_t> FCurrentCellBottoms;
  TdxReference<TdxTableCellColumnController> FColumnController;
  TdxTableGrid FTableGrid;
  int32_t FCurrentTableViewInfoIndex = 0;
  TdxTableCellViewInfo* FCurrentTableCellViewInfo = nullptr;
  TdxTable* FTable = nullptr;
};
