#pragma once

// Turns a physical scroll distance (pixels of the view's surface) into a change of the
// top invisible height: over the page rows on screen first, then over rows of pages
// laid out beyond them, one row at a time.

#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <optional>

class TdxPageViewInfoRow;
class TdxPageViewInfoRowCollection;
class TzaDiveDizuView;

// The page before the first one on screen; -1 when there is none.
int32_t CalculateFirstInvisiblePageIndexBackward(const TzaDiveDizuView& AView);
// The page after the last one on screen; -1 when nothing is on screen.
int32_t CalculateFirstInvisiblePageIndexForward(const TzaDiveDizuView& AView);

class TdxScrollByPhysicalHeightCalculator {
public:
  explicit TdxScrollByPhysicalHeightCalculator(TzaDiveDizuView& AView) : FView(AView) {}
  TdxScrollByPhysicalHeightCalculator(const TdxScrollByPhysicalHeightCalculator&) = delete;
  TdxScrollByPhysicalHeightCalculator& operator=(const TdxScrollByPhysicalHeightCalculator&) = delete;
  virtual ~TdxScrollByPhysicalHeightCalculator() = default;

  // The logical delta for AOffset physical units (AOffset >= 0); 0 below one unit.
  virtual int64_t CalculateScrollDelta(int32_t AOffset);

protected:
  // The delta when the screen rows hold the distance; none otherwise.
  virtual std::optional<int64_t> CalculateScrollDeltaForVisibleRows(int32_t AOffset) = 0;
  virtual int32_t CalculateFirstInvisiblePageIndex() = 0;
  virtual int32_t CalculateFirstInvalidPageIndex() = 0;
  virtual int32_t CalculateInvisiblePhysicalVerticalOffset(int32_t AOffset) = 0;
  virtual int64_t CalculateVisibleRowsScrollDelta() = 0;
  virtual int64_t GetDefaultScrollDeltaForInvisibleRows() = 0;

  // Row 0 below its top, the full rows up to AIndex - 1 and row AIndex down to ALineY.
  int64_t CalculateRowsTotalVisibleHeight(const TdxPageViewInfoRowCollection& ARows, int32_t AIndex,
                                          int32_t ALineY) const;
  // The logical height of the row's pages within the band from ATop of height AHeight.
  int64_t CalculateVisibleHeight(const TdxPageViewInfoRow& ARow, int32_t ATop, int32_t AHeight) const;
  const TdxPageViewInfoRowCollection& ScreenRows() const;
  TzaDiveDizuView& View() const { return FView; }

private:
  int64_t CalculateScrollDeltaForInvisibleRows(int32_t ALineY);

  TzaDiveDizuView& FView;
};

class TdxScrollUpByPhysicalHeightCalculator : public TdxScrollByPhysicalHeightCalculator {
public:
  using TdxScrollByPhysicalHeightCalculator::TdxScrollByPhysicalHeightCalculator;

protected:
  std::optional<int64_t> CalculateScrollDeltaForVisibleRows(int32_t AOffset) override;
  int32_t CalculateFirstInvisiblePageIndex() override;
  int32_t CalculateFirstInvalidPageIndex() override { return -1; }
  int32_t CalculateInvisiblePhysicalVerticalOffset(int32_t AOffset) override;
  int64_t CalculateVisibleRowsScrollDelta() override;
  int64_t GetDefaultScrollDeltaForInvisibleRows() override;
};

class TdxScrollDownByPhysicalHeightCalculator : public TdxScrollByPhysicalHeightCalculator {
public:
  using TdxScrollByPhysicalHeightCalculator::TdxScrollByPhysicalHeightCalculator;

  // The first screen row that the line crosses; -1 for none.
  int32_t LookupIntersectingRowIndex(int32_t ALineY) const;

protected:
  std::optional<int64_t> CalculateScrollDeltaForVisibleRows(int32_t AOffset) override;
  int32_t CalculateFirstInvisiblePageIndex() override;
  int32_t CalculateFirstInvalidPageIndex() override;
  int32_t CalculateInvisiblePhysicalVerticalOffset(int32_t AOffset) override;
  int64_t CalculateVisibleRowsScrollDelta() override;
  int64_t GetDefaultScrollDeltaForInvisibleRows() override;
};
