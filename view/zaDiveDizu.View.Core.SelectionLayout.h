#pragma once

// What the painter draws for the selection: per selection item and per page, the
// rectangles of selected text by layout row, whole table cells and the frames of
// selected pictures. Built lazily from the pages laid out so far (never making the
// formatter lay out more), cached until the view invalidates it.

#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TdxPieceTable;
class TdxSelectionLayout;
class TdxTableCell;
class TdxTableCellViewInfo;
class TzaDiveDizuHitTestResult;
class TzaDiveDizuView;

// A whole selected table cell.
class TdxTableCellSelectionLayout : public TdxRowSelectionLayoutBase {
public:
  TdxTableCellSelectionLayout(TdxTableCellViewInfo& ACell, TdxPage* APage)
      : TdxRowSelectionLayoutBase(APage), FCell(&ACell) {}
  // The cell's bounds as its table view info computes them.
  bool Update() override;
  TdxTableCellViewInfo& Cell() const { return *FCell; }

private:
  TdxTableCellViewInfo* FCell;
};

// The layout of one selection item.
class TdxDocumentSelectionLayout {
public:
  using TPosition = std::unique_ptr<TdxDocumentLayoutPosition>;

  TdxDocumentSelectionLayout(TdxSelectionLayout& ASelectionLayout, std::unique_ptr<TdxDocumentLayoutPosition> AStart,
                             std::unique_ptr<TdxDocumentLayoutPosition> AEnd, TdxPieceTable& APieceTable);
  virtual ~TdxDocumentSelectionLayout() = default;

  virtual std::unique_ptr<TdxDocumentLayoutPosition> CreateDocumentLayoutPosition(int32_t ALogPosition) const;
  virtual bool UpdateCore();
  // An empty selection draws nothing: only the items go.
  virtual void ForceUpdateForEmptySelection();
  virtual void AddToPageSelection(const TdxPage* APage, TdxSelectionLayoutItemList& ATarget) const;
  bool Update();
  // Whether ALogPosition lies in the item's range; the point is not used.
  bool HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint) const;

  bool UpdatedSuccessfully() const { return FUpdatedSuccessfully; }
  TdxHotZoneCollection& HotZones() { return FHotZones; }
  TdxDocumentLayoutPosition& Start() const { return *FStart; }
  TdxDocumentLayoutPosition& End() const { return *FEnd; }

protected:
  void AddItem(const TdxPage& APage, TdxSelectionLayoutItemPtr AItem);
  bool UpdatePosition(TdxDocumentLayoutPosition& APosition, TdxDocumentLayoutDetailsLevel ALevel) const;
  // The items collected so far are brought to their bounds; false when one cannot be.
  bool UpdateNestedItems();
  TdxSelectionLayout& SelectionLayout() const { return FSelectionLayout; }
  void SetUpdatedSuccessfully(bool AValue) { FUpdatedSuccessfully = AValue; }

private:
  TdxTableCell* CellOf(int32_t AParagraphIndex) const;
  // The cell that AParagraphIndex lies in when the item covers it entirely: the outermost such cell.
  TdxTableCell* FindCoveredCell(int32_t AParagraphIndex) const;
  bool IsCellCovered(const TdxTableCell& ACell) const;
  // Moves AP to the next row; false when a position cannot be laid out.
  bool TryGetNextPosition(TPosition& AP);
  bool TryGetNextPositionCore(TPosition& AP);
  bool AddItemForRow(TPosition& AP, TdxTableCell* ACell, int32_t ARowEnd);
  TdxTableCellViewInfo* FindCellViewInfo(const TdxColumn& AColumn, const TdxTableCell& ACell) const;
  TPosition PositionAt(int32_t ALogPosition, TdxDocumentLayoutDetailsLevel ALevel) const;
  int32_t NextVisiblePosition(int32_t ALogPosition) const;
  int32_t TextEnd() const;

  bool FUpdatedSuccessfully = false;
  TdxHotZoneCollection FHotZones;
  std::map<int32_t, TdxSelectionLayoutItemList> FNestedItems;
  TdxSelectionLayout& FSelectionLayout;
  TdxPieceTable& FPieceTable;
  TPosition FStart;
  TPosition FEnd;
};

// An item in a text box being edited: the box's frame is selected first, also while
// the selection is empty.
class TdxTextBoxDocumentSelectionLayout : public TdxDocumentSelectionLayout {
public:
  using TdxDocumentSelectionLayout::TdxDocumentSelectionLayout;
  bool UpdateCore() override;
  void ForceUpdateForEmptySelection() override;

private:
  // On the first page from the start's to the end's that shows the box anchored by the
  // text box's anchor run.
  void AddTextBoxFrame();
};

class TdxSelectionLayout {
public:
  TdxSelectionLayout(TzaDiveDizuView& AView, int32_t APreferredPageIndex);
  virtual ~TdxSelectionLayout();
  TdxSelectionLayout(const TdxSelectionLayout&) = delete;
  TdxSelectionLayout& operator=(const TdxSelectionLayout&) = delete;

  virtual std::unique_ptr<TdxDocumentSelectionLayout> CreateDocumentSelectionLayout(
      std::unique_ptr<TdxDocumentLayoutPosition> AStart, std::unique_ptr<TdxDocumentLayoutPosition> AEnd);
  virtual void Invalidate() { FDocumentSelectionLayouts.clear(); }
  // Rebuilt only when there is nothing yet or the last item failed.
  virtual void Update();
  virtual std::unique_ptr<TdxDocumentLayoutPosition> CreateDocumentLayoutPosition(int32_t ALogPosition) const;
  // The items to draw on APage; none when there are none. Raises the internal error while invalid.
  virtual std::unique_ptr<TdxSelectionLayoutItemList> GetPageSelection(const TdxPage* APage) const;
  bool IsSelectionStartFromBeginRow();
  bool HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint);
  // The first hot zone of the last item that takes the result's logical point; none otherwise.
  virtual TdxHotZone* CalculateHotZone(const TzaDiveDizuHitTestResult& AResult, const TzaDiveDizuView& AView);
  // The first item's start and the last item's end, at character level.
  TdxDocumentLayoutPosition& GetStartLayoutPosition();
  TdxDocumentLayoutPosition& GetEndLayoutPosition();
  // The hot zones of the item being built.
  void AddHotZone(std::unique_ptr<TdxHotZone> AHotZone);

  bool IsValid() const { return !FDocumentSelectionLayouts.empty(); }
  int32_t Count() const { return static_cast<int32_t>(FDocumentSelectionLayouts.size()); }
  TdxDocumentSelectionLayout& GetItem(int32_t AIndex) const { return *FDocumentSelectionLayouts[static_cast<size_t>(AIndex)]; }
  TzaDiveDizuView& View() const { return FView; }
  int32_t PreferredPageIndex() const { return FPreferredPageIndex; }
  void SetPreferredPageIndex(int32_t AValue) { FPreferredPageIndex = AValue; }

private:
  TzaDiveDizuView& FView;
  int32_t FPreferredPageIndex;
  std::vector<std::unique_ptr<TdxDocumentSelectionLayout>> FDocumentSelectionLayouts;
};

// The selection layout while a text box is the active story.
class TdxTextBoxSelectionLayout : public TdxSelectionLayout {
public:
  using TdxSelectionLayout::TdxSelectionLayout;
  std::unique_ptr<TdxDocumentSelectionLayout> CreateDocumentSelectionLayout(
      std::unique_ptr<TdxDocumentLayoutPosition> AStart, std::unique_ptr<TdxDocumentLayoutPosition> AEnd) override;
};
