#pragma once

// The vertical ruler's layout for the page at the caret: one active area for the
// text area (or the header or footer being edited), tick marks counted from its top
// and the places of the table's row borders.
#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"

#include <vector>

class TdxTableViewInfo;

class IdxVerticalRulerViewInfoHost : public IdxRulerViewInfoHost {
public:
  // The header or footer area being edited, page-relative layout units; false when
  // the caret is not in one on its page.
  virtual bool TryGetEditedHeaderFooterBounds(TdxRect& ABounds) const = 0;
  virtual void SetRulerWidthInPixels(int32_t AValue) = 0;
};

class TdxVerticalRulerViewInfo : public TdxRulerViewInfoBase {
public:
  // ATableVerticalPositions: the bottom border of each row of the caret's table,
  // page-relative layout units; empty without a table.
  // ATableViewInfo: the caret's table, whose rows the row markers resize.
  TdxVerticalRulerViewInfo(IdxVerticalRulerViewInfoHost& AControl, std::vector<int32_t> ATableVerticalPositions,
                           bool AIsMainPieceTable, std::unique_ptr<TdxSectionProperties> ASectionProperties,
                           TdxTableViewInfo* ATableViewInfo = nullptr);

  void Initialize() override;
  // Across the ruler, layout units.
  int32_t GetRulerSize() const;
  int32_t GetRulerLayoutPosition(int32_t AModelOffset) const;
  int32_t GetRulerModelPosition(int32_t ARulerY) const;
  TdxTableViewInfo* TableViewInfo() const { return FTableViewInfo; }

  const std::vector<int32_t>& TableVerticalPositions() const { return FTableVerticalPositions; }
  // One marker per row border, in the order of the positions.
  const std::vector<TdxRect>& TableRowBorders() const { return FTableRowBorders; }

protected:
  void AddTickNumber(int32_t ANumber, float APos) override;
  void CalculateSpaceAreaCollection() override {}
  void CalculateActiveAreaCollection() override;
  TdxRectF CalculateQuarterTickBounds() override;
  TdxRectF CalculateHalfTickBounds() override;
  TdxRect CalculateClientBounds() override;

private:
  TdxRect GetActiveBounds() const;
  void CalculateRulerWidth();
  void CalculateTableRowBorders();
  void CalculateSectionSeparator();
  void CalculateTableHotZone();

  IdxVerticalRulerViewInfoHost& FControl;
  std::vector<int32_t> FTableVerticalPositions;
  std::vector<TdxRect> FTableRowBorders;
  TdxTableViewInfo* FTableViewInfo;
};
