#pragma once

// What a mouse position means for the selection (a whole row, a table row, column or
// cell, a floating object, a table border to drag), how a selection end snaps to a
// paragraph mark or a table row, and the virtual table column a border drag moves.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class IzaDiveDizuControl;
class TdxDocumentModel;
class TdxFloatingObjectBox;
class TdxPieceTable;
class TdxSelectedCellsCollection;
class TdxSelection;
class TdxTableCell;
class TdxTableRow;
class TdxTableRowViewInfoBase;
class TdxTableViewInfo;
class TdxTextBoxFloatingObjectContent;
class TdxVirtualTableColumn;
class TzaDiveDizuHitTestResult;

class TdxTableElementAccessorBase;
using TdxTableElementAccessorPtr = std::unique_ptr<TdxTableElementAccessorBase>;

// The accessors of one border's elements: each one owned by the list or borrowed.
class TdxTableElementAccessorBaseList {
public:
  TdxTableElementAccessorBaseList() = default;
  TdxTableElementAccessorBaseList(TdxTableElementAccessorBaseList&&) = default;
  TdxTableElementAccessorBaseList& operator=(TdxTableElementAccessorBaseList&&) = default;
  ~TdxTableElementAccessorBaseList();

  void Add(TdxTableElementAccessorPtr AItem);
  // Borrowed: the caller keeps it alive as long as the list.
  void Add(TdxTableElementAccessorBase* AItem) { FItems.push_back(AItem); }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TdxTableElementAccessorBase* GetItem(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)]; }

private:
  std::vector<TdxTableElementAccessorBase*> FItems;
  std::vector<TdxTableElementAccessorPtr> FOwned;
};

// A cell, the space before a row's first cell or the space after its last one, alike
// when column widths change.
class TdxTableElementAccessorBase {
public:
  virtual ~TdxTableElementAccessorBase() = default;

  virtual TdxTableRow& GetRow() const = 0;
  virtual int32_t GetLayoutColumnSpan() const = 0;
  virtual int32_t GetModelColumnSpan() const = 0;
  virtual void SetModelColumnSpan(int32_t AValue) = 0;
  virtual TdxWidthUnitInfo GetPreferredWidth() const = 0;
  virtual void SetPreferredWidth(const TdxWidthUnitInfo& AValue) = 0;
  virtual bool IsElementSelected(const TdxSelectedCellsCollection& ASelectedCells) const = 0;
  // Model units of at least 1; none (Nil, 0) for an element spanning no column.
  virtual TdxWidthUnitInfo CoercePreferredWidth(int32_t AWidth) const;
  virtual bool IsNextElementSelected(const TdxSelectedCellsCollection& ASelectedCells) const;
  virtual TdxTableElementAccessorPtr GetNextElement() const = 0;
  virtual int32_t GetStartColumnIndex() const = 0;
  virtual TdxTableElementAccessorBaseList GetVerticalSpanElements() const = 0;
  virtual int32_t GetEndColumnIndex() const { return GetStartColumnIndex() + GetModelColumnSpan(); }
  virtual bool IsRightBoundarySelected(const TdxSelectedCellsCollection& ASelectedCells) const;
  virtual int32_t GetMinContentWidth() const = 0;
  virtual int32_t GetMinRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const = 0;
  virtual int32_t GetMaxRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const;
  virtual int32_t GetRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const = 0;

  virtual bool Equals(const TdxTableElementAccessorBase& AOther) const = 0;
  virtual size_t GetHashCode() const = 0;

  // The far ends a border may take: clear of the 32-bit limits by 1000 units.
  static constexpr int32_t MinBorderPosition = std::numeric_limits<int32_t>::min() + 1000;
  static constexpr int32_t MaxBorderPosition = std::numeric_limits<int32_t>::max() - 1000;
};

class TdxTableCellAccessor : public TdxTableElementAccessorBase {
public:
  explicit TdxTableCellAccessor(TdxTableCell& ACell) : FCell(&ACell) {}

  TdxTableCell& Cell() const { return *FCell; }
  TdxTableRow& GetRow() const override;
  int32_t GetLayoutColumnSpan() const override;
  int32_t GetModelColumnSpan() const override;
  void SetModelColumnSpan(int32_t AValue) override;
  TdxWidthUnitInfo GetPreferredWidth() const override;
  void SetPreferredWidth(const TdxWidthUnitInfo& AValue) override;
  bool IsElementSelected(const TdxSelectedCellsCollection& ASelectedCells) const override;
  TdxTableElementAccessorPtr GetNextElement() const override;
  int32_t GetStartColumnIndex() const override;
  TdxTableElementAccessorBaseList GetVerticalSpanElements() const override;
  int32_t GetMinContentWidth() const override;
  int32_t GetMinRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const override;
  int32_t GetRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const override;
  bool Equals(const TdxTableElementAccessorBase& AOther) const override;
  size_t GetHashCode() const override;

private:
  // The grid column the cell starts at in the laid-out grid.
  int32_t GetLayoutStartColumnIndex() const;

  TdxTableCell* FCell;
};

class TdxTableRowAccessorBase : public TdxTableElementAccessorBase {
public:
  explicit TdxTableRowAccessorBase(TdxTableRow& ARow) : FRow(&ARow) {}

  TdxTableRow& GetRow() const override { return *FRow; }
  bool IsElementSelected(const TdxSelectedCellsCollection&) const override { return false; }
  TdxTableElementAccessorBaseList GetVerticalSpanElements() const override;
  int32_t GetMinContentWidth() const override { return 0; }
  bool Equals(const TdxTableElementAccessorBase& AOther) const override;
  size_t GetHashCode() const override;

protected:
  virtual TdxTableElementAccessorPtr Clone() const = 0;

  TdxTableRow* FRow;
};

// The space before a row's first cell (its grid before).
class TdxTableRowBeforeAccessor : public TdxTableRowAccessorBase {
public:
  using TdxTableRowAccessorBase::TdxTableRowAccessorBase;

  int32_t GetLayoutColumnSpan() const override;
  int32_t GetModelColumnSpan() const override;
  void SetModelColumnSpan(int32_t AValue) override;
  TdxWidthUnitInfo GetPreferredWidth() const override;
  void SetPreferredWidth(const TdxWidthUnitInfo& AValue) override;
  TdxTableElementAccessorPtr GetNextElement() const override;
  int32_t GetStartColumnIndex() const override { return 0; }
  int32_t GetMinRightBorderPosition(const TdxTableViewInfo&) const override { return MinBorderPosition; }
  int32_t GetRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const override;

protected:
  TdxTableElementAccessorPtr Clone() const override { return std::make_unique<TdxTableRowBeforeAccessor>(*FRow); }
};

// The space after a row's last cell (its grid after).
class TdxTableRowAfterAccessor : public TdxTableRowAccessorBase {
public:
  using TdxTableRowAccessorBase::TdxTableRowAccessorBase;

  int32_t GetLayoutColumnSpan() const override;
  int32_t GetModelColumnSpan() const override;
  void SetModelColumnSpan(int32_t AValue) override;
  TdxWidthUnitInfo GetPreferredWidth() const override;
  void SetPreferredWidth(const TdxWidthUnitInfo& AValue) override;
  TdxTableElementAccessorPtr GetNextElement() const override { return nullptr; }
  int32_t GetStartColumnIndex() const override;
  int32_t GetMinRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const override;
  int32_t GetMaxRightBorderPosition(const TdxTableViewInfo&) const override { return MaxBorderPosition; }
  int32_t GetRightBorderPosition(const TdxTableViewInfo&) const override { return MaxBorderPosition; }

protected:
  TdxTableElementAccessorPtr Clone() const override { return std::make_unique<TdxTableRowAfterAccessor>(*FRow); }
};

// One column border that a drag moves across several rows.
class TdxVirtualTableColumn {
public:
  explicit TdxVirtualTableColumn(TdxTableViewInfo& ATableViewInfo);
  TdxVirtualTableColumn(const TdxVirtualTableColumn&) = delete;
  TdxVirtualTableColumn& operator=(const TdxVirtualTableColumn&) = delete;
  ~TdxVirtualTableColumn();

  TdxTableElementAccessorBaseList& Elements() { return FElements; }
  const TdxTableElementAccessorBaseList& Elements() const { return FElements; }
  int32_t MaxLeftBorder() const { return FMaxLeftBorder; }
  void SetMaxLeftBorder(int32_t AValue) { FMaxLeftBorder = AValue; }
  int32_t MaxRightBorder() const { return FMaxRightBorder; }
  void SetMaxRightBorder(int32_t AValue) { FMaxRightBorder = AValue; }
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t AValue) { FPosition = AValue; }
  TdxTableViewInfo& TableViewInfo() const { return *FTableViewInfo; }
  // No room is left to move the border.
  bool IsRangeEmpty() const { return FMaxLeftBorder == FMaxRightBorder; }

private:
  TdxTableElementAccessorBaseList FElements;
  int32_t FMaxLeftBorder = std::numeric_limits<int32_t>::min();
  int32_t FMaxRightBorder = std::numeric_limits<int32_t>::max();
  int32_t FPosition = 0;
  TdxReference<TdxTableViewInfo> FTableViewInfo;
};

// Made on a piece table for one decision and freed.
class TdxEnhancedSelectionManager {
public:
  explicit TdxEnhancedSelectionManager(TdxPieceTable* APieceTable);
  virtual ~TdxEnhancedSelectionManager() = default;

  // The border's bounds down to the last spanned row's bottom, at least the hit width wide.
  virtual TdxRect GetNormalizedBorderBounds(const TdxRect& ABorderBounds, const TdxTableRowViewInfoBase& ALastRow) const;
  virtual bool ShouldAppendSelectedCellsOnly(const TdxTableElementAccessorBase& AElement) const;
  // Collects the rows reached by AMove (+1 or -1) from ARow whose element ends at AModelIndex.
  virtual void AppendCells(const TdxTableViewInfo& ATableViewInfo, TdxTableRow& ARow, int32_t AModelIndex,
                           TdxVirtualTableColumn& AColumn, bool AStartsAtFirstRow, bool ASelectedOnly,
                           int32_t AMove) const;
  virtual void ApplyMaxBorders(TdxVirtualTableColumn& AColumn, const TdxTableViewInfo& ATableViewInfo,
                               const TdxTableElementAccessorBase& AElement) const;
  // The element of ARow whose right border lies at grid column AModelIndex; none.
  virtual TdxTableElementAccessorPtr FindElementByHorizontalPosition(TdxTableRow& ARow, int32_t AModelIndex) const;
  virtual int32_t GetWidthConsiderUnitType(const TdxWidthUnitInfo& AWidth) const;
  virtual int32_t ExtendSelectionEndToParagraphMark(const TdxSelection& ASelection, int32_t ALogPosition) const;
  virtual int32_t ExtendSelectionStartToTableRow(const TdxSelection& ASelection) const;
  virtual int32_t ExtendSelectionEndToTableRow(const TdxSelection& ASelection) const;
  // The table row whose bottom border lies under the point; none.
  virtual TdxTableRowViewInfoBase* CalculateTableRowToResize(const TzaDiveDizuHitTestResult& AHit) const;
  virtual int32_t ExtendSelectionStartToParagraphMark(const TdxSelection& ASelection, int32_t ALogPosition) const;
  virtual bool ShouldResizeTableRow(IzaDiveDizuControl& AControl, const TzaDiveDizuHitTestResult& AHit,
                                    TdxTableRowViewInfoBase* ATableRow) const;
  virtual bool ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult& AHit) const;
  // Comments are not laid out: no hit holds one.
  virtual bool ShouldSelectComment(const TzaDiveDizuHitTestResult&) const { return false; }
  virtual bool ShouldSelectCommentMoreButton(const TzaDiveDizuHitTestResult&) const { return false; }
  virtual bool ShouldSelectEntireTableCell(const TzaDiveDizuHitTestResult& AHit) const;
  virtual bool ShouldSelectToTheEndOfRow(const TzaDiveDizuHitTestResult& AHit) const;
  virtual bool ShouldSelectEntireTableColumn(const TzaDiveDizuHitTestResult& AHit) const;
  virtual bool ShouldSelectEntireTableRow(const TzaDiveDizuHitTestResult& AHit) const;
  virtual bool ShouldSelectEntireRow(const TzaDiveDizuHitTestResult& AHit) const;

  TdxDocumentModel* GetDocumentModel() const;
  // A click on a text box's frame selects the object; one in its text area edits the text.
  bool ShouldSelectFloatingObject(const TdxFloatingObjectBox& ABox, const TdxPoint& ALogicalPoint) const;
  TdxRect GetTextBoxContentBounds(const TdxFloatingObjectBox& ABox, const TdxTextBoxFloatingObjectContent& AContent) const;
  // The border under the point as a new column the caller owns; none.
  std::unique_ptr<TdxVirtualTableColumn> CalculateTableCellsToResizeHorizontally(const TzaDiveDizuHitTestResult& AHit) const;
  std::unique_ptr<TdxVirtualTableColumn> CalculateTableCellsToResizeHorizontallyCore(
      TdxTableViewInfo& ATableViewInfo, TdxTableRow& ARow, int32_t AModelBorderIndex, int32_t ALayoutBorderIndex,
      TdxTableElementAccessorPtr AElement) const;
  bool ShouldAddElement(const TdxTableElementAccessorBase& AElement, bool ASelectedOnly) const;
  bool ShouldResizeTableCellsHorizontally(IzaDiveDizuControl& AControl, const TzaDiveDizuHitTestResult& AHit,
                                          const TdxVirtualTableColumn* AVirtualColumn) const;
  int32_t GetSelectionEndParagraphIndex(const TdxSelection& ASelection) const;

  const TdxSize& DragSize() const { return FDragSize; }
  int32_t MinDistance() const { return FMinDistance; }
  int32_t MinBorderWidthToHitTest() const { return FMinBorderWidthToHitTest; }
  TdxPieceTable* PieceTable() const { return FPieceTable; }

private:
  bool IsOwnPieceTable(const TzaDiveDizuHitTestResult& AHit) const;
  // The bounds of the border at ALayoutIndex over the rows the hit cell spans.
  TdxRect GetCellBorderBounds(const TzaDiveDizuHitTestResult& AHit, int32_t ALayoutIndex) const;
  // The row's bottom-border strip at AAnchorIndex of the hit cell's table.
  bool IsInRowBorderArea(const TzaDiveDizuHitTestResult& AHit, int32_t AAnchorIndex) const;

  TdxSize FDragSize;
  TdxPieceTable* FPieceTable;
  int32_t FMinDistance;
  int32_t FMinBorderWidthToHitTest;
};

// The manager's answers for the mouse cursor calculator, on one piece table of AControl.
class TdxMouseCursorSelectionRules final : public IdxMouseCursorSelectionRules {
public:
  TdxMouseCursorSelectionRules(TdxPieceTable& APieceTable, IzaDiveDizuControl& AControl)
      : FManager(&APieceTable), FControl(&AControl) {}
  bool ShouldSelectCommentMoreButton(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectCommentMoreButton(AResult);
  }
  bool ShouldSelectComment(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectComment(AResult);
  }
  bool ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectFloatingObject(AResult);
  }
  // The sizing commands run on the control the rules were made for.
  bool ShouldResizeTableRow(IdxInnerControl&, const TzaDiveDizuHitTestResult& AResult) override;
  bool ShouldResizeTableCellsHorizontally(IdxInnerControl&, const TzaDiveDizuHitTestResult& AResult) override;
  bool ShouldSelectEntireTableRow(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectEntireTableRow(AResult);
  }
  bool ShouldSelectEntireTableCell(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectEntireTableCell(AResult);
  }
  bool ShouldSelectEntireTableColumn(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectEntireTableColumn(AResult);
  }
  bool ShouldSelectEntireRow(const TzaDiveDizuHitTestResult& AResult) override {
    return FManager.ShouldSelectEntireRow(AResult);
  }

private:
  TdxEnhancedSelectionManager FManager;
  IzaDiveDizuControl* FControl;
};

// What a control hands its cursor calculator.
TdxMouseCursorSelectionRulesFactory CreateMouseCursorSelectionRulesFactory(IzaDiveDizuControl& AControl);
