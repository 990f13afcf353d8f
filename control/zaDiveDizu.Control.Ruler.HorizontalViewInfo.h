#pragma once

// The horizontal ruler's layout for the paragraph at the caret: one active area per
// text column, the gaps between them, tick marks, default tab marks and the places
// of the indent markers.
#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <memory>
#include <vector>

class TdxSimpleParagraph;
class TdxRulerPainterBase;
class TdxTableCellViewInfo;
class TdxTabTypeToggleBackgroundHotZone;
class TdxTabTypeToggleHotZone;

class IdxHorizontalRulerViewInfoHost : public IdxRulerViewInfoHost {
public:
  // The simple view's text width: its first page view info's client width.
  virtual int32_t GetFirstPageClientWidth() const = 0;
  virtual void SetRulerHeightInPixels(int32_t AValue) = 0;
};

// Where the indent markers go, ruler coordinates.
struct TdxRulerIndentPositions {
  int32_t FirstLine = 0;
  int32_t Left = 0;
  int32_t Right = 0;
};

// A paragraph in a table cell measures from the cell's text start, and in a nested
// table from every enclosing cell's too. Layout units, without zoom.
struct TdxRulerTableCellIndents {
  bool InCell = false;
  // The text starts of the caret's cell and of every cell enclosing its table.
  int32_t CellIndent = 0;
  // The same sum started at the cell that holds the caret cell's table.
  int32_t ParentCellIndent = 0;
  int32_t CellTextWidth = 0;
  // The caret's cell, for the table's border markers.
  const TdxTableCellViewInfo* Cell = nullptr;

  static TdxRulerTableCellIndents Of(const TdxTableCellViewInfo* ACell);
};

class TdxHorizontalRulerViewInfo : public TdxRulerViewInfoBase {
public:
  TdxHorizontalRulerViewInfo(IdxHorizontalRulerViewInfoHost& AControl, bool AIsMainPieceTable, int32_t AColumnIndex,
                             const TdxSimpleParagraph& AParagraph,
                             std::unique_ptr<TdxSectionProperties> ASectionProperties,
                             const TdxRulerTableCellIndents& ACellIndents = {});

  void Initialize() override;
  int32_t GetCurrentActiveAreaIndex() const override { return FCurrentActiveAreaIndex; }

  // A model offset from the current area's start as a ruler x, and back.
  int32_t GetRulerLayoutPosition(int32_t AModelOffset) const;
  int32_t GetRulerModelPosition(int32_t ARulerX) const;
  int32_t GetRightIndentLayoutPosition(int32_t ARightIndent) const;
  int32_t GetRightIndentModelPosition(int32_t ARulerX) const;
  // A ruler x as a model offset from the caret cell's text start (the area's start outside tables).
  int32_t GetRulerModelPositionRelativeToTableCellViewInfo(int32_t ARulerX) const;
  // Where right indents are measured from: the cell's text end inside a table.
  int32_t GetRightIndentBasePosition() const;
  int32_t GetAdditionalCellIndent(bool AWithZoom) const;
  int32_t GetAdditionalParentCellIndent() const { return FCellIndents.ParentCellIndent; }
  const TdxRulerTableCellIndents& CellIndents() const { return FCellIndents; }
  // The corner square and the toggle in it; neither is in the hot zone list.
  TdxTabTypeToggleBackgroundHotZone* TabTypeToggleBackground() const { return FTabTypeToggleBackground.get(); }
  TdxTabTypeToggleHotZone* TabTypeToggle() const { return FTabTypeToggle.get(); }
  // The first line's absolute indent in model units.
  static int32_t GetIndentInModelUnits(const TdxSimpleParagraph& AParagraph);

  const TdxRectList& DefaultTabsCollection() const { return FDefaultTabsCollection; }
  const TdxRectList& DisplayDefaultTabsCollection() const { return FDisplayDefaultTabsCollection; }
  const TdxRect& DefaultTabBounds() const { return FDefaultTabBounds; }
  const TdxRect& DisplayDefaultTabBounds() const { return FDisplayDefaultTabBounds; }
  int32_t DefaultTabWidth() const { return FDefaultTabWidth; }
  // The explicit tab stops met inside the band, ruler coordinates, left to right.
  const std::vector<std::pair<TdxTabInfo, int32_t>>& Tabs() const { return FTabs; }
  const TdxRulerIndentPositions& IndentPositions() const { return FIndentPositions; }

protected:
  void AddTickNumber(int32_t ANumber, float APos) override;
  void CalculateSpaceAreaCollection() override;
  void CalculateActiveAreaCollection() override;
  TdxRectF CalculateQuarterTickBounds() override;
  TdxRectF CalculateHalfTickBounds() override;
  TdxRect CalculateClientBounds() override;
  virtual void CalculateTabsBounds();
  virtual TdxRect CalculateDefaultTabBounds() const;

private:
  TdxRect GetActiveAreaBounds() const;
  void AddActiveArea(const TdxRect& ABounds);
  void AddDefaultTab(int32_t AX);
  void AddTab(const TdxTabInfo& ATab, int32_t AX);
  void CalculateIndentElementsBounds();
  void CalculateRulerHeight();
  // The markers, when the ruler has a hot zone host.
  void AddTabHotZone(const TdxTabInfo& ATab, int32_t AX);
  void AddIndentHotZones();
  void CalculateSectionSeparator();
  void CalculateTabTypeToggle();
  void CalculateTableHotZone();
  int32_t GetTableHotZoneLeft(int32_t ABorderIndex) const;
  const TdxRectF& CurrentArea() const { return FActiveAreaCollection[FCurrentActiveAreaIndex]; }

  IdxHorizontalRulerViewInfoHost& FControl;
  TdxRectList FDefaultTabsCollection;
  TdxRectList FDisplayDefaultTabsCollection;
  TdxRect FDefaultTabBounds{};
  TdxRect FDisplayDefaultTabBounds{};
  int32_t FDefaultTabWidth = 0;
  // Read only by Initialize, right after the view info is made: a load or an edit may free it.
  const TdxSimpleParagraph& FParagraph;
  int32_t FCurrentActiveAreaIndex;
  std::vector<std::pair<TdxTabInfo, int32_t>> FTabs;
  TdxRulerIndentPositions FIndentPositions;
  TdxRulerTableCellIndents FCellIndents;
  IdxRulerHotZoneHost* FHotZoneHost;
  std::shared_ptr<TdxTabTypeToggleBackgroundHotZone> FTabTypeToggleBackground;
  std::shared_ptr<TdxTabTypeToggleHotZone> FTabTypeToggle;
};
