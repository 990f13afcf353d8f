#pragma once

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"

#include <cstdint>
#include <optional>
#include <vector>

// The position one layout row above or below the caret at the same horizontal
// coordinate, across columns, pages and table cells. A calculator lives for one
// question; the page row it may generate goes with it.

class IzaDiveDizuControl;
class TdxCaretPosition;
class TdxColumn;
class TdxPage;
class TdxPageArea;
class TdxPageViewInfo;
class TdxPieceTable;
class TdxRow;
class TdxTableCellViewInfo;
class TdxTableRowViewInfoBase;
class TdxTableViewInfo;
class TzaDiveDizuView;

// A character found under an X: its first model position and horizontal extent.
struct TdxTargetCharacter {
  TdxDocumentModelPosition FirstPosition;
  int32_t Left = 0;
  int32_t Right = 0;
};

class TdxNextCaretPositionVerticalDirectionCalculator {
public:
  explicit TdxNextCaretPositionVerticalDirectionCalculator(IzaDiveDizuControl* AControl) : FControl(AControl) {}
  TdxNextCaretPositionVerticalDirectionCalculator(const TdxNextCaretPositionVerticalDirectionCalculator&) = delete;
  TdxNextCaretPositionVerticalDirectionCalculator& operator=(const TdxNextCaretPositionVerticalDirectionCalculator&) = delete;
  virtual ~TdxNextCaretPositionVerticalDirectionCalculator() = default;

  // The log position one row further at the caret's X; none leaves the caret where it is.
  std::optional<int32_t> CalculateNextPosition(TdxCaretPosition& ACaretPosition);

  bool FixedDirection() const { return FFixedDirection; }
  void SetFixedDirection(bool AValue) { FFixedDirection = AValue; }

  // ---- what the direction decides ----
  virtual int32_t CalculateFirstInvisiblePageIndex() const = 0;
  virtual int32_t CalculateFirstInvalidPageIndex() const = 0;
  virtual void CorrectGeneratedRowPagesHorizontalLocation(TdxPageViewInfoRow&) const {}
  virtual TdxPageArea* GetTargetPageArea(const TdxPage& APage) const = 0;
  virtual TdxRow* GetTargetLayoutRowCore(const std::vector<TdxRow*>& ARows) const = 0;
  virtual bool IsForward() const = 0;
  virtual int32_t GetNextLayoutRowIndexInDirection(int32_t AIndex) const = 0;
  // The caret is on the column's boundary row: the target lies on another page.
  virtual bool ShouldObtainTargetPageViewInfo(int32_t ARowIndex, int32_t ARowCount) const = 0;
  virtual TdxPageViewInfoRow* ObtainExistingTargetPageViewInfoRow(const TdxPageViewInfoRowCollection& ARows,
                                                                  int32_t AIndex) const = 0;
  // ---- what the extend calculators change ----
  // The result without a target row.
  virtual std::optional<int32_t> GetDefaultPosition() const { return std::nullopt; }
  // Keeps X inside the caret's cell, so that a move stays in the cell's column.
  virtual void CorrectCaretXOnExtendSelection(const TdxTableCellViewInfo* ACell, int32_t& AX) const;
  virtual bool ShouldJumpToNextCellInCurrentTable(bool AJumpsIntoNestedTable, const TdxTableCellViewInfo* ANextCell,
                                                  bool AIsBoundaryRow) const;

  // ---- shared by the screen commands ----
  // The column of the page's target area under X; none outside every column.
  TdxColumn* GetTargetColumn(const TdxPage& APage, int32_t AX) const;
  TdxTargetCharacter GetTargetCharacter(TdxRow& ARow, int32_t AX) const;
  // The first row on the page row beyond APageViewInfo's, at the physical X of AX; AX
  // becomes the logical X on that page.
  TdxRow* ObtainTargetRowFromCurrentPageViewInfoAndCaretX(const TdxPageViewInfo& APageViewInfo,
                                                          const TdxTableCellViewInfo* ACell, int32_t& AX);
  // The first position of the character at X, one further when X is past its middle.
  std::optional<int32_t> CalculatePositionInRow(TdxRow& ARow, int32_t AX) const;
  // The view's page rows generated beyond the visible ones; FCurrentPageRow holds it.
  TdxPageViewInfoRow* GenerateTargetPageViewInfoRow();
  // The cell of ARow's table row under X: the first or last cell outside them all.
  static TdxTableCellViewInfo* FindTableCellViewInfoInTableRowByX(const TdxTableRowViewInfoBase& ARow, int32_t AX);

protected:
  TzaDiveDizuView& View() const;
  TdxPieceTable& ActivePieceTable() const;
  IzaDiveDizuControl* Control() const { return FControl; }

private:
  TdxRow* GetTargetLayoutRowObtainTargetPageViewInfo(TdxCaretPosition& ACaretPosition, int32_t& AX);
  bool ShouldCorrectRow(const TdxRow& ARow) const;
  TdxRow* ObtainTargetLayoutRow(const TdxColumn& AColumn, int32_t ARowIndex, int32_t AX);
  TdxRow* ObtainTargetLayoutRowFromNextCellInCurrentTable(const TdxColumn& AColumn, int32_t ARowIndex,
                                                          const TdxTableCellViewInfo& ACell, int32_t AX);
  // FCurrentPageRow := the page row beyond APageViewInfo's, generated when the view has none.
  void ObtainTargetPageViewInfoRow(const TdxPageViewInfo& APageViewInfo);
  // The cell's boundary row in the direction of movement: up its first, down its last.
  TdxRow* GetCellBoundaryRow(const TdxTableCellViewInfo& ACell, const TdxColumn& AColumn) const;
  // The cell under X in the table rows beyond ACell's; none when the table ends.
  TdxTableCellViewInfo* GetTargetCellViewInfoFromNextTableRow(const TdxTableCellViewInfo& ACell, int32_t AX) const;
  // A row reached in a table from outside its cell: the boundary row of the cell under X.
  TdxRow* EnterTableRow(const TdxColumn& AColumn, TdxRow& ARow, int32_t AX) const;
  // The first column row beyond the table of ACell (and the tables around it that end there).
  TdxRow* MoveFromInnerIntoOuterTable(const TdxColumn& AColumn, const TdxTableCellViewInfo& ACell, int32_t AX) const;
  bool IsBoundaryTableCellRowOnCurrentPage(const TdxTableCellViewInfo& ACell, const TdxColumn& AColumn,
                                           int32_t ARowIndex) const;

  IzaDiveDizuControl* FControl;
  bool FFixedDirection = true;
  TdxReference<TdxPageViewInfoRow> FCurrentPageRow;
};

class TdxNextCaretPositionUpDirectionCalculator : public TdxNextCaretPositionVerticalDirectionCalculator {
public:
  using TdxNextCaretPositionVerticalDirectionCalculator::TdxNextCaretPositionVerticalDirectionCalculator;
  int32_t CalculateFirstInvisiblePageIndex() const override;
  int32_t CalculateFirstInvalidPageIndex() const override { return -1; }
  void CorrectGeneratedRowPagesHorizontalLocation(TdxPageViewInfoRow& ARow) const override;
  TdxPageArea* GetTargetPageArea(const TdxPage& APage) const override;
  TdxRow* GetTargetLayoutRowCore(const std::vector<TdxRow*>& ARows) const override;
  bool IsForward() const override { return false; }
};

class TdxNextCaretPositionDownDirectionCalculator : public TdxNextCaretPositionVerticalDirectionCalculator {
public:
  using TdxNextCaretPositionVerticalDirectionCalculator::TdxNextCaretPositionVerticalDirectionCalculator;
  int32_t CalculateFirstInvisiblePageIndex() const override;
  int32_t CalculateFirstInvalidPageIndex() const override;
  TdxPageArea* GetTargetPageArea(const TdxPage& APage) const override;
  TdxRow* GetTargetLayoutRowCore(const std::vector<TdxRow*>& ARows) const override;
  bool IsForward() const override { return true; }
};

class TdxNextCaretPositionLineUpCalculator : public TdxNextCaretPositionUpDirectionCalculator {
public:
  using TdxNextCaretPositionUpDirectionCalculator::TdxNextCaretPositionUpDirectionCalculator;
  int32_t GetNextLayoutRowIndexInDirection(int32_t AIndex) const override { return AIndex > 0 ? AIndex - 1 : 0; }
  bool ShouldObtainTargetPageViewInfo(int32_t ARowIndex, int32_t) const override { return ARowIndex == 0; }
  TdxPageViewInfoRow* ObtainExistingTargetPageViewInfoRow(const TdxPageViewInfoRowCollection& ARows,
                                                          int32_t AIndex) const override;
};

class TdxNextCaretPositionLineDownCalculator : public TdxNextCaretPositionDownDirectionCalculator {
public:
  using TdxNextCaretPositionDownDirectionCalculator::TdxNextCaretPositionDownDirectionCalculator;
  int32_t GetNextLayoutRowIndexInDirection(int32_t AIndex) const override { return AIndex + 1; }
  bool ShouldObtainTargetPageViewInfo(int32_t ARowIndex, int32_t ARowCount) const override {
    return ARowIndex + 1 == ARowCount;
  }
  TdxPageViewInfoRow* ObtainExistingTargetPageViewInfoRow(const TdxPageViewInfoRowCollection& ARows,
                                                          int32_t AIndex) const override;
};

// The line calculators the Shift variants use: past the document's first or last row they
// select to its start or end, and in tables they follow the table selection.
template <class TBase>
class TdxExtendNextCaretPositionLineCalculator : public TBase {
public:
  using TBase::TBase;
  bool ShouldJumpToNextCellInCurrentTable(bool AJumpsIntoNestedTable, const TdxTableCellViewInfo* ANextCell,
                                          bool AIsBoundaryRow) const override;
};

class TdxExtendNextCaretPositionLineUpCalculator
    : public TdxExtendNextCaretPositionLineCalculator<TdxNextCaretPositionLineUpCalculator> {
public:
  using TdxExtendNextCaretPositionLineCalculator::TdxExtendNextCaretPositionLineCalculator;
  // The start of the active story's first paragraph.
  std::optional<int32_t> GetDefaultPosition() const override;
};

class TdxExtendNextCaretPositionLineDownCalculator
    : public TdxExtendNextCaretPositionLineCalculator<TdxNextCaretPositionLineDownCalculator> {
public:
  using TdxExtendNextCaretPositionLineCalculator::TdxExtendNextCaretPositionLineCalculator;
  // The end of the active story's last paragraph.
  std::optional<int32_t> GetDefaultPosition() const override;
  // Ten layout units inside the cell's right edge, so that the next cell is not taken.
  void CorrectCaretXOnExtendSelection(const TdxTableCellViewInfo* ACell, int32_t& AX) const override;
};

// The screen commands and the placement commands ask for the line calculator of a direction.
using TdxNextCaretPositionLineCalculator = TdxNextCaretPositionVerticalDirectionCalculator;
