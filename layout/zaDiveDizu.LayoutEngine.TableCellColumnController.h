#pragma once

// While a table cell's text is laid out, a cell column controller stands in for the
// page's column controller: it hands out narrow columns inside the column that holds
// the table (a page column or an outer cell's column) whose rows are that column's
// rows, and follows the table from column to column as its rows move on.

#include "layout/zaDiveDizu.LayoutEngine.ColumnController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

#include <cstdint>
#include <vector>

// A cell's text column: it shares the rows of the column it lies in.
class TdxTableCellColumn final : public TdxColumn {
public:
  TdxTableCellColumn(TdxColumn& AParent, TdxTableCellViewInfo* ACellViewInfo)
      : FParent(&AParent), FCellViewInfo(ACellViewInfo) {}

  TdxRowCollection& GetRows() override { return FParent->GetRows(); }
  const TdxRowCollection& GetRows() const override { return FParent->GetRows(); }
  TdxColumn* GetTopLevelColumn() override { return FParent->GetTopLevelColumn(); }
  void AddParagraphFrame(TdxSimpleParagraph& AParagraph) override { GetTopLevelColumn()->AddParagraphFrame(AParagraph); }

  TdxColumn& Parent() const { return *FParent; }
  TdxTableCellViewInfo* CellViewInfo() const { return FCellViewInfo; }

private:
  TdxColumn* FParent;
  TdxTableCellViewInfo* FCellViewInfo;
};

class TdxTableCellColumnController final : public TdxCustomColumnController {
public:
  // Registers with AParent; AParentColumn is the column the table starts in.
  TdxTableCellColumnController(TdxCustomColumnController& AParent, TdxTableCell& ACell, TdxTableViewInfo& AFirstPiece,
                               int32_t ATextWidth, int32_t ATextTop, int32_t ATextLeft, TdxColumn& AParentColumn);

  TdxRect GetCurrentPageBounds(const TdxPage&, const TdxColumn& ACurrentColumn) const override {
    return ACurrentColumn.Bounds();
  }
  TdxRect GetCurrentPageClientBounds(const TdxPage&, const TdxColumn& ACurrentColumn) const override {
    return ACurrentColumn.Bounds();
  }
  TdxBoxMeasurer& GetMeasurer() const override { return FParent->GetMeasurer(); }
  TdxPageAreaController& GetPageAreaController() const override { return FParent->GetPageAreaController(); }
  int32_t GetPageLastRunIndex() const override;
  bool GetShouldZeroSpacingBeforeWhenMoveRowToNextColumn() const override { return false; }
  int32_t GetTopLevelColumnsCount() const override { return FParent->GetTopLevelColumnsCount(); }
  void AddInnerTable(void* ATableViewInfo) override;
  TdxCompleteFormattingResult CompleteCurrentColumnFormatting(TdxColumn* AColumn) override;
  TdxReference<TdxRow> CreateRow() override;
  TdxColumn* GetNextColumn(TdxColumn* AColumn, bool AKeepFloatingObjects) override;
  TdxColumn* GetPreviousColumn(TdxColumn&) const override { return nullptr; }
  void ResetToFirstColumn() override { FParent->ResetToFirstColumn(); }
  TdxCustomColumnController* GetParent() const override { return FParent; }

  void StartNewCell(TdxColumn& AParentColumn, int32_t ALeft, TdxTableCell& ACell, int32_t AWidth, int32_t ATop);
  void SetCurrentParentColumn(TdxColumn& AColumn);
  // A cell column at the text area's top in the current parent column.
  TdxColumn* GetStartColumn();
  void MoveToNextColumn();
  void SetCurrentTableCellViewInfo(TdxTableCellViewInfo* AValue);
  TdxTableCellViewInfo* CurrentCellViewInfo() const { return FCurrentCellViewInfo; }
  void AddTableViewInfo(TdxTableViewInfo& APiece) { FGeneratedTableViewInfo.push_back(&APiece); }
  void RemoveTableViewInfo(const TdxTableViewInfo& APiece);
  // Keeps at least one column; the page's controller drops the column too.
  void RemoveGeneratedColumn(TdxColumn& AColumn);

  TdxColumn* GetParentColumn() const { return FGeneratedColumns[static_cast<size_t>(FCurrentColumnIndex)]; }
  TdxColumn* GetLastParentColumn() const { return FGeneratedColumns.back(); }
  TdxColumn* GetFirstParentColumn() const { return FGeneratedColumns.front(); }
  TdxColumn* GetCurrentParentColumn() const { return FCurrentParentColumn; }
  TdxColumn* GetCurrentTopLevelColumn() const;
  // The piece in the current column, or none.
  TdxTableViewInfo* GetViewInfo() const;
  int32_t CurrentColumnIndex() const { return FCurrentColumnIndex; }
  const std::vector<TdxColumn*>& GeneratedColumns() const { return FGeneratedColumns; }

  // The lower of the two, with A1's segments and the winning one's bottom text indent.
  static std::unique_ptr<TdxTableCellVerticalAnchor> GetMaxAnchor(const TdxTableCellVerticalAnchor& A1,
                                                                  const TdxTableCellVerticalAnchor& A2);

private:
  TdxColumn* MakeCellColumn(TdxColumn& AParentColumn, int32_t ATop, int32_t ABottom);
  TdxTableCellColumnController* ParentCellController() const;

  TdxCustomColumnController* FParent;
  TdxColumn* FCurrentParentColumn = nullptr;
  TdxTableCellViewInfo* FCurrentCellViewInfo = nullptr;
  TdxTableCell* FCurrentCell = nullptr;
  int32_t FTop = 0;
  int32_t FLeft = 0;
  int32_t FWidth = 0;
  std::vector<TdxColumn*> FGeneratedColumns;
  std::vector<TdxTableViewInfo*> FGeneratedTableViewInfo;
  int32_t FCurrentColumnIndex = 0;
  TdxReference<TdxTableCellRow> FLastCreatedRow;
  // The cell columns handed out live as long as the table's formatting.
  std::vector<TdxReference<TdxColumn>> FCellColumns;
};
