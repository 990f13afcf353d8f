#pragma once

// A formatted table is no box: each piece of it that lies in one column is a table view
// info, a stack of anchors (the lines between rows), one row view info per table row
// and one cell view info per cell piece, over the grid's vertical border positions.
// The cells' text is laid out as ordinary rows of the column that holds the table;
// these records carry the geometry, the borders and the links between pieces.
// Grid positions are relative to the piece's column; everything else is absolute.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

class IdxDocumentLayoutExporter;
class TdxDocumentModelUnitToLayoutUnitConverter;
class TdxFloatingObjectsLayout;
class TdxTableViewInfo;
class TdxTableRowViewInfoBase;
class TdxTableCellViewInfo;

// The actual cell spacing of a row in model units: twice its spacing value when that is
// a model-unit value, else 0.
int32_t GetActualCellSpacing(const TdxTableRow& ARow);

// The drawn thickness of a border in model units, without a calculator object.
inline int32_t GetActualBorderWidth(const TdxBorderInfo& ABorder) {
  return TdxTableBorderCalculator::GetActualWidth(ABorder.GetStyle(), ABorder.GetWidth());
}

// The grid's vertical lines, relative to the left of the piece's column: as calculated
// and as aligned (rows shifted for their alignment).
class TdxVerticalBorderPositions {
public:
  TdxVerticalBorderPositions(std::vector<int32_t> AInitialPositions, std::vector<int32_t> AAlignedPosition)
      : FInitialPositions(std::move(AInitialPositions)), FAlignedPosition(std::move(AAlignedPosition)) {}
  const std::vector<int32_t>& InitialPositions() const { return FInitialPositions; }
  const std::vector<int32_t>& AlignedPosition() const { return FAlignedPosition; }

private:
  std::vector<int32_t> FInitialPositions;
  std::vector<int32_t> FAlignedPosition;
};

// ---- anchors ------------------------------------------------------------------------

// A horizontal line of a piece: the top of a row or the bottom of the piece.
class TdxTableCellVerticalAnchor {
public:
  // ACellBorders: the resolved segments along the line; none for spaced rows.
  TdxTableCellVerticalAnchor(int32_t AVerticalPosition, std::unique_ptr<TdxHorizontalCellBordersInfoList> ACellBorders,
                             int32_t ABottomTextIndent)
      : FVerticalPosition(AVerticalPosition), FBottomTextIndent(ABottomTextIndent),
        FCellBorders(std::move(ACellBorders)) {}
  // The same segments and both text indents, at AY; no corners. The segments, never
  // changed once made, are shared: a row of thousands of cells clones its anchor for each.
  std::unique_ptr<TdxTableCellVerticalAnchor> CloneWithNewVerticalPosition(int32_t AY) const;

  int32_t VerticalPosition() const { return FVerticalPosition; }
  void SetVerticalPosition(int32_t AValue) { FVerticalPosition = AValue; }
  // Above the line: kept for the cells that end at it (their largest bottom margin).
  int32_t TopTextIndent() const { return FTopTextIndent; }
  void SetTopTextIndent(int32_t AValue) { FTopTextIndent = AValue; }
  // Below the line, before the text of the row below: border widths and top margins.
  int32_t BottomTextIndent() const { return FBottomTextIndent; }
  void SetBottomTextIndent(int32_t AValue) { FBottomTextIndent = AValue; }
  const TdxHorizontalCellBordersInfoList* CellBorders() const { return FCellBorders.get(); }
  // One more than segments once the piece is complete.
  std::vector<std::unique_ptr<TdxCornerViewInfoBase>>& Corners() { return FCorners; }
  const std::vector<std::unique_ptr<TdxCornerViewInfoBase>>& Corners() const { return FCorners; }
  void MoveVertically(int32_t ADeltaY) { FVerticalPosition += ADeltaY; }

private:
  int32_t FVerticalPosition;
  int32_t FTopTextIndent = 0;
  int32_t FBottomTextIndent;
  std::shared_ptr<const TdxHorizontalCellBordersInfoList> FCellBorders;
  std::vector<std::unique_ptr<TdxCornerViewInfoBase>> FCorners;
};

// Owns its anchors; slots may be empty while a piece is being built.
class TdxTableCellVerticalAnchorCollection {
public:
  int32_t Count() const { return static_cast<int32_t>(FAnchors.size()); }
  int32_t GetCount() const { return Count(); }
  // None at or beyond the count.
  TdxTableCellVerticalAnchor* GetItem(int32_t AIndex) const;
  // Pads with empty slots up to AIndex; a different anchor there is freed.
  void SetItem(int32_t AIndex, std::unique_ptr<TdxTableCellVerticalAnchor> AAnchor);
  TdxTableCellVerticalAnchor* First() const { return GetItem(0); }
  TdxTableCellVerticalAnchor* Last() const { return FAnchors.empty() ? nullptr : FAnchors.back().get(); }
  // Frees from the end backwards, skipping indices beyond the list.
  void RemoveAnchors(int32_t AStartIndex, int32_t ACount);
  // Moves the anchors from AFrom on up by ADelta, leaving empty slots behind.
  void ShiftForward(int32_t AFrom, int32_t ADelta);
  // The anchor at AY, else the last one above it; clipped to count - 1.
  int32_t GetAnchorIndex(int32_t AY) const;
  void MoveVertically(int32_t ADeltaY) const;

private:
  std::vector<std::unique_ptr<TdxTableCellVerticalAnchor>> FAnchors;
};

// ---- lists ---------------------------------------------------------------------------

// A referencing list of view infos with the look-ups all three kinds share.
template <class T>
class TdxViewInfoList : public TdxReferenceList<T> {
public:
  int32_t Count() const { return this->GetCount(); }
  int32_t IndexOf(const T* AItem) const {
    for (int32_t i = 0; i < Count(); ++i)
      if (this->GetItem(i) == AItem) return i;
    return -1;
  }
  // False when the item is not in the list.
  bool Remove(const T* AItem) {
    const int32_t index = IndexOf(AItem);
    if (index < 0) return false;
    this->Delete(index);
    return true;
  }
};

class TdxTableCellViewInfoCollection : public TdxViewInfoList<TdxTableCellViewInfo> {};

class TdxTableRowViewInfoCollection : public TdxViewInfoList<TdxTableRowViewInfoBase> {
public:
  // Deletes from the end backwards.
  void RemoveRows(int32_t AStartIndex, int32_t ACount);
  // Empty slots at the front, filled when rows move in from the previous piece.
  void ShiftForward(int32_t ADelta);
};

class TdxTableViewInfoCollection : public TdxViewInfoList<TdxTableViewInfo> {
public:
  void ExportTo(IdxDocumentLayoutExporter& AExporter) const;
  void MoveVertically(int32_t ADeltaY) const;
  // Nested tables are painted with their parents' cells.
  void ExportBackground(IdxDocumentLayoutExporter& AExporter) const;
};

// ---- rows ----------------------------------------------------------------------------

using TdxTableCellVerticalBorderViewInfoList = std::vector<std::unique_ptr<TdxTableCellVerticalBorderViewInfo>>;

class TdxTableRowViewInfoBase : public TdxReferencedObject {
public:
  ~TdxTableRowViewInfoBase() override;

  virtual void CalculateVerticalBorders() = 0;
  virtual bool IsLastRow() const;
  virtual bool IsFirstRow() const;
  virtual void ExportTo(IdxDocumentLayoutExporter& AExporter) = 0;
  // True as soon as one of the row's cells has been marked as not staying here.
  virtual bool ContainsEmptyCell() const;
  virtual TdxRect GetBounds() const = 0;
  virtual TdxRect GetVerticalBorderBounds(int32_t ALayoutBorderIndex) const = 0;

  TdxTableViewInfo& TableViewInfo() const { return *FTableViewInfo; }
  TdxTableRow& Row() const;
  int32_t RowIndex() const { return FRowIndex; }
  // The cell view infos that begin or continue in this row, by left.
  TdxTableCellViewInfoCollection& Cells() { return FCells; }
  const TdxTableCellViewInfoCollection& Cells() const { return FCells; }
  TdxTableCellVerticalBorderViewInfoList& VerticalBorders() { return FVerticalBorders; }
  const TdxTableCellVerticalBorderViewInfoList& VerticalBorders() const { return FVerticalBorders; }
  int32_t TopAnchorIndex() const;
  int32_t BottomAnchorIndex() const { return TopAnchorIndex() + 1; }
  TdxTableCellVerticalAnchor* TopAnchor() const;
  TdxTableCellVerticalAnchor* BottomAnchor() const;
  // Both lines are in place; a row being built may still miss its bottom one.
  bool HasAnchors() const { return TopAnchor() && BottomAnchor(); }
  // The neighbouring rows of the same piece; none at its ends.
  TdxTableRowViewInfoBase* GetPrevious() const;
  TdxTableRowViewInfoBase* GetNext() const;
  // The spaced row's spacing (model units); 0 without.
  virtual int32_t CellSpacing() const { return 0; }

protected:
  TdxTableRowViewInfoBase(TdxTableViewInfo& ATableViewInfo, int32_t ARowIndex)
      : FTableViewInfo(&ATableViewInfo), FRowIndex(ARowIndex) {}

  TdxTableCellVerticalBorderViewInfoList FVerticalBorders;

private:
  TdxTableCellViewInfoCollection FCells;
  TdxTableViewInfo* FTableViewInfo;
  int32_t FRowIndex;
};

// Cells share their borders: n cells have n + 1 vertical lines.
class TdxTableRowViewInfoNoCellSpacing final : public TdxTableRowViewInfoBase {
public:
  TdxTableRowViewInfoNoCellSpacing(TdxTableViewInfo& ATableViewInfo, int32_t ARowIndex);

  void CalculateVerticalBorders() override;
  void ExportTo(IdxDocumentLayoutExporter& AExporter) override;
  TdxRect GetBounds() const override;
  TdxRect GetVerticalBorderBounds(int32_t ALayoutBorderIndex) const override;
  // The found index, or the insertion point.
  int32_t GetBorderIndexByColumnIndex(int32_t ALayoutBorderIndex) const;
};

// Every cell keeps its own four borders and the table's frame runs around the row.
class TdxTableRowViewInfoWithCellSpacing final : public TdxTableRowViewInfoBase {
public:
  TdxTableRowViewInfoWithCellSpacing(TdxTableViewInfo& ATableViewInfo, int32_t ACellSpacing, int32_t ARowIndex);

  void CalculateVerticalBorders() override {}
  void ExportTo(IdxDocumentLayoutExporter& AExporter) override;
  TdxRect GetBounds() const override;
  TdxRect GetVerticalBorderBounds(int32_t ALayoutBorderIndex) const override;
  virtual void ExportTableBorders(IdxDocumentLayoutExporter& AExporter);
  int32_t CellSpacing() const override { return FCellSpacing; }

private:
  void ExportCellBorders(IdxDocumentLayoutExporter& AExporter, const TdxTableCellViewInfo& ACell);
  // s in layout units.
  int32_t LayoutSpacing() const;

  int32_t FCellSpacing;
};

// ---- cells ---------------------------------------------------------------------------

class TdxTableCellViewInfo : public TdxReferencedObject {
public:
  TdxTableCellViewInfo(TdxTableViewInfo& ATableViewInfo, TdxTableCell& ACell, int32_t ALeft, int32_t AWidth,
                       int32_t ATextWidth, int32_t ATextLeft, int32_t ATextOffset, int32_t ATopAnchorIndex,
                       int32_t ABottomAnchorIndex, int32_t AStartRowIndex, int32_t ARowSpan);

  virtual TdxRect GetBackgroundBounds() const;
  virtual TdxRect GetBounds() const;

  TdxTableViewInfo& TableViewInfo() const { return *FTableViewInfo; }
  TdxTableCell& Cell() const { return *FCell; }
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t AValue) { FLeft = AValue; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t AValue) { FWidth = AValue; }
  int32_t TextWidth() const { return FTextWidth; }
  int32_t TextLeft() const { return FTextLeft; }
  int32_t TextOffset() const { return FTextOffset; }
  int32_t TopAnchorIndex() const { return FTopAnchorIndex; }
  void SetTopAnchorIndex(int32_t AValue) { FTopAnchorIndex = AValue; }
  int32_t BottomAnchorIndex() const { return FBottomAnchorIndex; }
  void SetBottomAnchorIndex(int32_t AValue) { FBottomAnchorIndex = AValue; }
  TdxTableCellVerticalAnchor* TopAnchor() const;
  TdxTableCellVerticalAnchor* BottomAnchor() const;
  // The smallest integer until the content is first aligned vertically.
  int32_t InitialContentTop() const { return FInitialContentTop; }
  void SetInitialContentTop(int32_t AValue) { FInitialContentTop = AValue; }
  // The pieces of nested tables in this cell; the column's table list keeps them too.
  TdxTableViewInfoCollection& InnerTables() { return FInnerTables; }
  const TdxTableViewInfoCollection& InnerTables() const { return FInnerTables; }
  int32_t RowSpan() const { return FRowSpan; }
  int32_t StartRowIndex() const { return FStartRowIndex; }
  // Set when the cell's row does not stay in this column.
  bool HasContent() const { return FHasContent; }
  void SetHasContent(bool AValue) { FHasContent = AValue; }

  // The row view info of the cell's model row, clamped to the piece's rows.
  TdxTableRowViewInfoBase* GetTableRow() const;
  bool IsStartOnPreviousTableViewInfo() const;
  bool IsEndOnNextTableViewInfo() const;
  bool GetSingleColumn() const { return !IsStartOnPreviousTableViewInfo() && !IsEndOnNextTableViewInfo(); }
  // The last cell of the vertical merge this cell starts.
  TdxTableCell* GetBottomCell() const;
  const TdxBorderInfo& GetActualBottomCellBorder() const { return GetBottomCell()->GetActualBottomCellBorder(); }
  const TdxBorderInfo& GetLeftBorder() const { return FCell->GetActualLeftCellBorder(); }
  const TdxBorderInfo& GetRightBorder() const { return FCell->GetActualRightCellBorder(); }
  const TdxBorderInfo& GetTopBorder() const { return FCell->GetActualTopCellBorder(); }

  // The text rows of the cell among ARows (inclusive); none found gives an empty list.
  static std::vector<TdxRow*> GetRows(const TdxRowCollection& ARows, const TdxTableCell& ACell);
  std::vector<TdxRow*> GetRows(const TdxColumn& AColumn) const { return GetRows(AColumn.GetRows(), *FCell); }
  // -1 when the row there is not this cell's.
  int32_t GetFirstRowIndex(const TdxColumn& AColumn) const;
  int32_t GetLastRowIndex(const TdxColumn& AColumn) const;
  TdxRow* GetFirstRow(const TdxColumn& AColumn) const;
  TdxRow* GetLastRow(const TdxColumn& AColumn) const;

  // The nested piece and its column join this piece's column.
  void AddInnerTable(TdxTableViewInfo& ATableViewInfo);
  void RemoveInnerTable(TdxTableViewInfo& ATableViewInfo);
  void SetBottomAnchorIndexToLastAnchor();
  void SetTopAnchorIndexToLastAnchor() { FTopAnchorIndex = 0; }
  void ShiftBottom(int32_t ADelta) { FBottomAnchorIndex += ADelta; }

private:
  TdxTableViewInfo* FTableViewInfo;
  int32_t FLeft;
  int32_t FWidth;
  int32_t FTextWidth;
  int32_t FTextLeft;
  int32_t FTextOffset;
  TdxTableCell* FCell;
  int32_t FTopAnchorIndex;
  int32_t FBottomAnchorIndex;
  int32_t FInitialContentTop = INT32_MIN;
  TdxTableViewInfoCollection FInnerTables;
  int32_t FRowSpan;
  int32_t FStartRowIndex;
  bool FHasContent = false;
};

// A text row inside a cell: it lives in the row list of the column that holds the table.
class TdxTableCellRow : public TdxRow {
public:
  explicit TdxTableCellRow(TdxTableCellViewInfo* ACellViewInfo) : FCellViewInfo(ACellViewInfo) {}
  bool IsTableCellRow() const override { return true; }
  TdxTableCellViewInfo* GetCellViewInfo() const override { return FCellViewInfo; }
  void SetCellViewInfo(TdxTableCellViewInfo* AValue) { FCellViewInfo = AValue; }

private:
  TdxTableCellViewInfo* FCellViewInfo;
};

// ---- comparables ----------------------------------------------------------------------
// As the box comparables: CompareTo is positive when the item lies after the value.

class TdxTableCellVerticalAnchorYComparable {
public:
  explicit TdxTableCellVerticalAnchorYComparable(int32_t AY) : FY(AY) {}
  int32_t CompareTo(const TdxTableCellVerticalAnchor& AAnchor) const {
    return AAnchor.VerticalPosition() > FY ? 1 : AAnchor.VerticalPosition() < FY ? -1 : 0;
  }

private:
  int32_t FY;
};

// A row holds the y from its top line to its bottom line; the bottom line of the model
// row searched for reaches down by its bottom text indent.
class TdxTableRowAnchorComparable {
public:
  TdxTableRowAnchorComparable(int32_t AY, const TdxTableRow* ATableRow) : FY(AY), FTableRow(ATableRow) {}
  int32_t CompareTo(const TdxTableRowViewInfoBase& ARow) const;

private:
  int32_t FY;
  const TdxTableRow* FTableRow;
};

// A cell holds the x from its left to its left plus its width.
class TdxTableCellAnchorComparable {
public:
  explicit TdxTableCellAnchorComparable(int32_t AX) : FX(AX) {}
  int32_t CompareTo(const TdxTableCellViewInfo& ACell) const {
    if (FX < ACell.Left()) return 1;
    return FX > ACell.Left() + ACell.Width() ? -1 : 0;
  }

private:
  int32_t FX;
};

// ---- the piece -----------------------------------------------------------------------

class TdxTableViewInfo : public TdxReferencedObject {
public:
  TdxTableViewInfo(TdxTable& ATable, TdxColumn* ATopLevelColumn, TdxColumn* AColumn,
                   std::unique_ptr<TdxVerticalBorderPositions> AVerticalBorderPositions, int32_t ATopRowIndex,
                   TdxTableCellViewInfo* AParentTableCellViewInfo, bool AFirstContentInParentCell);
  ~TdxTableViewInfo() override;

  virtual void ExportAnchorBorders(IdxDocumentLayoutExporter& AExporter, const TdxTableCellVerticalAnchor& AAnchor);
  // A nested piece holds a reference to its (cell) column.
  virtual void NestedChanged();
  virtual int32_t GetAlignedPosition(int32_t AIndex) const;
  // The last line, plus its indent when no piece follows.
  virtual int32_t GetActualBottomPosition() const;
  virtual int32_t GetTableBottom() const;
  virtual int32_t GetTableTop() const;

  TdxTable& Table() const { return *FTable; }
  TdxTableRowViewInfoCollection& Rows() { return FRows; }
  const TdxTableRowViewInfoCollection& Rows() const { return FRows; }
  TdxTableCellViewInfoCollection& Cells() { return FCells; }
  const TdxTableCellViewInfoCollection& Cells() const { return FCells; }
  TdxTableCellVerticalAnchorCollection& Anchors() { return FAnchors; }
  const TdxTableCellVerticalAnchorCollection& Anchors() const { return FAnchors; }
  bool IsNested() const { return FIsNested; }
  void SetIsNested(bool AValue);
  int32_t TextAreaLeft() const { return FTextAreaLeft; }
  void SetTextAreaLeft(int32_t AValue) { FTextAreaLeft = AValue; }
  TdxColumn* TopLevelColumn() const { return FTopLevelColumn; }
  TdxColumn* Column() const { return FColumn; }
  int32_t TopRowIndex() const { return FTopRowIndex; }
  void SetTopRowIndex(int32_t AValue) { FTopRowIndex = AValue; }
  TdxVerticalBorderPositions* VerticalBorderPositions() const { return FVerticalBorderPositions.get(); }
  void SetVerticalBorderPositions(std::unique_ptr<TdxVerticalBorderPositions> AValue) {
    FVerticalBorderPositions = std::move(AValue);
  }
  int32_t LeftOffset() const { return FLeftOffset; }
  void SetLeftOffset(int32_t AValue) { FLeftOffset = AValue; }
  int32_t ModelRelativeIndent() const { return FModelRelativeIndent; }
  void SetModelRelativeIndent(int32_t AValue) { FModelRelativeIndent = AValue; }
  TdxTableViewInfo* PrevTableViewInfo() const { return FPrevTableViewInfo; }
  void SetPrevTableViewInfo(TdxTableViewInfo* AValue) { FPrevTableViewInfo = AValue; }
  TdxTableViewInfo* NextTableViewInfo() const { return FNextTableViewInfo; }
  void SetNextTableViewInfo(TdxTableViewInfo* AValue) { FNextTableViewInfo = AValue; }
  TdxTableCellViewInfo* ParentTableCellViewInfo() const { return FParentTableCellViewInfo; }
  // The piece at the top of the nesting that holds this one; itself when not nested.
  TdxTableViewInfo& OutermostTableViewInfo();
  bool FirstContentInParentCell() const { return FFirstContentInParentCell; }
  // The top of the text flow's row when the table began; the text goes on from there around a
  // table placed on its page.
  int32_t RowTopBeforeTable() const { return FRowTopBeforeTable; }
  void SetRowTopBeforeTable(int32_t AValue) { FRowTopBeforeTable = AValue; }
  TdxFloatingObjectsLayout* AssociatedFloatingObjectsLayout() const { return FAssociatedFloatingObjectsLayout; }
  void SetAssociatedFloatingObjectsLayout(TdxFloatingObjectsLayout* AValue) {
    FAssociatedFloatingObjectsLayout = AValue;
  }

  // Geometry; absolute unless said otherwise.
  int32_t GetColumnLeft(int32_t AIndex) const { return GetAlignedPosition(AIndex); }
  int32_t GetColumnRight(int32_t AIndex) const { return GetAlignedPosition(AIndex + 1); }
  int32_t GetVerticalBorderPosition(int32_t AIndex) const { return GetAlignedPosition(AIndex); }
  TdxTableCellVerticalAnchor* GetTopAnchor() const;
  TdxTableCellVerticalAnchor* GetBottomAnchor() const;
  int32_t GetRowCount() const { return FAnchors.Count() - 1; }
  int32_t GetBottomRowIndex() const { return FTopRowIndex + GetRowCount() - 1; }
  bool GetSingleColumn() const { return !FPrevTableViewInfo && !FNextTableViewInfo; }
  TdxRect GetRowBounds(const TdxTableRowViewInfoBase& ARow) const { return ARow.GetBounds(); }
  // Empty when an anchor of the cell is missing.
  TdxRect GetCellBounds(const TdxTableCellViewInfo& ACell) const;
  void MoveVertically(int32_t ADeltaY) const { FAnchors.MoveVertically(ADeltaY); }
  // With the nested pieces of every cell.
  void MoveVerticallyRecursive(int32_t ADeltaY) const;

  // The row's vertical border that starts at grid column AColumn; none between cells.
  TdxTableCellVerticalBorderViewInfo* GetVerticalBorderByColumnIndex(const TdxTableRowViewInfoBase* ARow,
                                                                     int32_t AColumn) const;

  // Called once the formatter leaves the piece: drops the rows that moved on, sorts the
  // cells and builds the anchors' corners.
  void Complete(int32_t ATopBorderHeight, int32_t ABottomBorderHeight);
  void RemoveEmptyCells();
  // Drops the rows from AIndex on with their cells, their text rows and nested pieces.
  void RemoveRowsFromIndex(int32_t AIndex);
  void CreateAnchorCorner(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
                          TdxTableCellVerticalAnchor& AAnchor, const TdxTableRowViewInfoBase* ARowAbove,
                          const TdxTableRowViewInfoBase* ARowBelow) const;

  // Vertical borders, then horizontal segments, then corners over both.
  void ExportTo(IdxDocumentLayoutExporter& AExporter);
  // Rows, then cells, each merged cell once by its first row.
  void ExportBackground(IdxDocumentLayoutExporter& AExporter);

private:
  void ExportAnchorCorner(IdxDocumentLayoutExporter& AExporter, TdxTableCellVerticalAnchor& AAnchor) const;
  void ExportRowCells(IdxDocumentLayoutExporter& AExporter, TdxTableRowViewInfoBase& ARow) const;
  const TdxDocumentModelUnitToLayoutUnitConverter& Converter() const;

  TdxTable* FTable;
  TdxTableRowViewInfoCollection FRows;
  TdxTableCellViewInfoCollection FCells;
  bool FIsNested = false;
  int32_t FTextAreaLeft = 0;
  TdxColumn* FTopLevelColumn;
  TdxColumn* FColumn;
  TdxTableCellVerticalAnchorCollection FAnchors;
  int32_t FTopRowIndex;
  std::unique_ptr<TdxVerticalBorderPositions> FVerticalBorderPositions;
  int32_t FLeftOffset = 0;
  int32_t FModelRelativeIndent = 0;
  TdxTableViewInfo* FPrevTableViewInfo = nullptr;
  TdxTableViewInfo* FNextTableViewInfo = nullptr;
  TdxTableCellViewInfo* FParentTableCellViewInfo;
  bool FFirstContentInParentCell;
  int32_t FRowTopBeforeTable = 0;
  TdxFloatingObjectsLayout* FAssociatedFloatingObjectsLayout = nullptr;
};
