#pragma once

// Which border is drawn where two cells (or a cell and the table's edge) meet: the
// vertical border calculator, which walks a row's cells by grid column, and the
// horizontal one, segment by segment between rows. The line-style table and the
// border calculator are the table model's (model/...TableCalculator.h).

#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Look-ups over a row by grid column. "Layout" variants use the cells' and rows' layout
// spans and grid before, the others the model values.
class TdxTableCellVerticalBorderCalculator {
public:
  explicit TdxTableCellVerticalBorderCalculator(TdxTable& ATable) : FTable(&ATable) {}

  static TdxTableCell* GetCellByColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
  // The cell whose last column is at or before AColumnIndex among those that reach it.
  static TdxTableCell* GetCellByEndColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
  static TdxTableCell* GetCellByStartColumnIndex(TdxTableRow& ARow, int32_t AStartColumnIndex, bool ALayoutIndex);
  static TdxTableCellList GetCellsByIntervalColumnIndex(const TdxTableRow& ARow, int32_t AStartColumnIndex,
                                                        int32_t AEndColumnIndex);
  static int32_t GetStartColumnIndex(TdxTableCell& ACell, bool ALayoutIndex);
  // The cell and the cells continuing its vertical merge below it.
  static TdxTableCellList GetVerticalSpanCells(TdxTableCell& ACell, bool ALayoutIndex);
  static TdxTableCellList GetVerticalSpanCells(TdxTableCell& ACell, int32_t AStartColumnIndex, bool ALayoutIndex);

  // The border drawn on the cell's side, its neighbour's when that wins (unless spaced).
  const TdxBorderInfo& GetLeftBorder(const TdxTableBorderCalculator& ACalculator, const TdxTableCell& ACell) const;
  const TdxBorderInfo& GetRightBorder(const TdxTableBorderCalculator& ACalculator, const TdxTableCell& ACell) const;
  // The widest over the cell's vertical merge group, in model units.
  int32_t GetLeftBorderWidth(const TdxTableBorderCalculator& ACalculator, TdxTableCell& ACell, bool ALayoutIndex) const;
  int32_t GetRightBorderWidth(const TdxTableBorderCalculator& ACalculator, TdxTableCell& ACell) const;

private:
  TdxTable* FTable;
};

// One stretch of a horizontal line over which the cell above and the cell below stay
// the same. A segment between two parts of a vertical merge has no border.
struct TdxHorizontalCellBordersInfo {
  TdxTableCell* FAboveCell = nullptr;
  TdxTableCell* FBelowCell = nullptr;
  const TdxBorderInfo* FBorder = nullptr;
  int32_t FColumnSpan = 0;
  int32_t FStartColumnIndex = 0;

  int32_t EndColumnIndex() const { return FStartColumnIndex + FColumnSpan - 1; }
};
using TdxHorizontalCellBordersInfoList = std::vector<TdxHorizontalCellBordersInfo>;

// Walks a row's cells by layout grid column.
class TdxTableCellIteratorBase {
public:
  virtual ~TdxTableCellIteratorBase() = default;
  virtual int32_t GetCurrentStartColumnIndex() const = 0;
  virtual int32_t GetCurrentEndColumnIndex() const = 0;
  virtual TdxTableCell* GetCurrentCell() const = 0;
  virtual bool GetEndOfRow() const = 0;
  // Moves on to the cell reaching AColumnIndex and starts there; a column behind the
  // current start is the internal error.
  virtual void SetStartColumnIndex(int32_t AColumnIndex) = 0;
  virtual bool MoveNextCell() = 0;
};

class TdxTableCellIterator final : public TdxTableCellIteratorBase {
public:
  explicit TdxTableCellIterator(TdxTableRow& ARow) : FRow(&ARow) {}

  int32_t GetCurrentStartColumnIndex() const override { return FCurrentStartColumnIndex; }
  int32_t GetCurrentEndColumnIndex() const override { return FCurrentEndColumnIndex; }
  TdxTableCell* GetCurrentCell() const override;
  bool GetEndOfRow() const override { return FCurrentCellIndex >= FRow->Cells().Count(); }
  void SetStartColumnIndex(int32_t AColumnIndex) override;
  bool MoveNextCell() override;

private:
  TdxTableRow* FRow;
  int32_t FCurrentStartColumnIndex = -1;
  int32_t FCurrentEndColumnIndex = -1;
  int32_t FCurrentCellIndex = -1;
};

// Stands for a missing row (above the first, below the last): always at its end.
class TdxTableCellEmptyIterator final : public TdxTableCellIteratorBase {
public:
  int32_t GetCurrentStartColumnIndex() const override;
  int32_t GetCurrentEndColumnIndex() const override;
  TdxTableCell* GetCurrentCell() const override { return nullptr; }
  bool GetEndOfRow() const override { return true; }
  void SetStartColumnIndex(int32_t AColumnIndex) override;
  bool MoveNextCell() override { return false; }
};

// Walks the line between two rows segment by segment; either row may be missing, not both.
class TdxTableCellBorderIterator {
public:
  TdxTableCellBorderIterator(TdxTableRow* AAboveRow, TdxTableRow* ABelowRow);

  bool MoveNext();
  bool IsVerticallyMerged() const;
  // The current segment with the above cell's bottom border; none without a cell above.
  std::optional<TdxHorizontalCellBordersInfo> GetCurrentAboveInfo() const;
  // The current segment with the below cell's top border; none without a cell below.
  std::optional<TdxHorizontalCellBordersInfo> GetCurrentBelowInfo() const;
  TdxHorizontalCellBordersInfo GetCurrentMergedInfo() const;

  TdxTableCell* CurrentCellAbove() const { return FCurrentCellAbove; }
  TdxTableCell* CurrentCellBelow() const { return FCurrentCellBelow; }
  int32_t CurrentStartColumnIndex() const { return FCurrentStartColumnIndex; }
  int32_t CurrentEndColumnIndex() const { return FCurrentEndColumnIndex; }

private:
  static std::unique_ptr<TdxTableCellIteratorBase> CreateIterator(TdxTableRow* ARow);
  TdxHorizontalCellBordersInfo CurrentInfo(const TdxBorderInfo* ABorder) const;
  // Makes [AStart, AEnd] the current segment and moves AMoved past it.
  void TakeSegment(int32_t AStart, int32_t AEnd, std::initializer_list<TdxTableCellIteratorBase*> AMoved);

  TdxTableCell* FCurrentCellAbove = nullptr;
  TdxTableCell* FCurrentCellBelow = nullptr;
  std::unique_ptr<TdxTableCellIteratorBase> FAboveRowIterator;
  std::unique_ptr<TdxTableCellIteratorBase> FBelowRowIterator;
  int32_t FCurrentStartColumnIndex = -1;
  int32_t FCurrentEndColumnIndex = -1;
};

// The resolved segments of the horizontal lines between rows.
class TdxTableCellHorizontalBorderCalculator {
public:
  explicit TdxTableCellHorizontalBorderCalculator(TdxTable& ATable) : FTable(&ATable) {}

  // The line above row ARowSeparatorIndex; the row count gives the line below the last row.
  TdxHorizontalCellBordersInfoList GetAnchorBorders(int32_t ARowSeparatorIndex) const;
  TdxHorizontalCellBordersInfoList GetTopBorders(const TdxTableRow& ARow) const {
    return GetAnchorBorders(ARow.GetIndexInTable());
  }
  TdxHorizontalCellBordersInfoList GetBottomBorders(const TdxTableRow& ARow) const {
    return GetAnchorBorders(ARow.GetIndexInTable() + 1);
  }
  // The other when one is missing, else the one whose border wins.
  static std::optional<TdxHorizontalCellBordersInfo> ResolveBorder(
      const TdxTable& ATable, const std::optional<TdxHorizontalCellBordersInfo>& AAboveInfo,
      const std::optional<TdxHorizontalCellBordersInfo>& ABelowInfo);

private:
  TdxTable* FTable;
};
