/*
 * Translates between page geometry and ruler-relative coordinates, so ruler code needs no branch
 * on direction. An abstract interface names the near edge, far edge, extent and position along the
 * ruler, and two implementations without state map these to x and width or to y and height. A
 * point built by one implementation has to be read back through the same one, or its coordinates
 * come out swapped.
 */
#pragma once

#include "platform/Platform.Geometry.h"

// Lets one ruler algorithm serve both directions: the primary coordinate runs
// along the ruler (x for the horizontal one, y for the vertical one).
class TdxOrientation {
public:
  virtual ~TdxOrientation() = default;
  virtual TdxPoint CreatePoint(int32_t APrimary, int32_t ASecondary) const = 0;
  // Far is the right or bottom edge and near the left or top one, so far minus near is the extent
  // along the ruler.
  virtual int32_t GetFarPrimaryCoordinate(const TdxRect& ABounds) const = 0;
  virtual float GetFarPrimaryCoordinate(const TdxRectF& ABounds) const = 0;
  virtual int32_t GetNearPrimaryCoordinate(const TdxRect& ABounds) const = 0;
  virtual float GetNearPrimaryCoordinate(const TdxRectF& ABounds) const = 0;
  virtual int32_t GetPrimaryCoordinate(const TdxPoint& APoint) const = 0;
  virtual float GetPrimaryCoordinateExtent(const TdxRectF& ABounds) const = 0;
  virtual int32_t GetSecondaryCoordinate(const TdxPoint& APoint) const = 0;
  // Returns a moved copy: ABounds itself, its size and its position across the ruler stay as they
  // were.
  virtual TdxRectF SetNearPrimaryCoordinate(const TdxRectF& ABounds, float AValue) const = 0;
};

class TdxHorizontalOrientation : public TdxOrientation {
public:
  TdxPoint CreatePoint(int32_t APrimary, int32_t ASecondary) const override { return {APrimary, ASecondary}; }
  int32_t GetFarPrimaryCoordinate(const TdxRect& ABounds) const override { return ABounds.Right; }
  float GetFarPrimaryCoordinate(const TdxRectF& ABounds) const override { return ABounds.Right; }
  int32_t GetNearPrimaryCoordinate(const TdxRect& ABounds) const override { return ABounds.Left; }
  float GetNearPrimaryCoordinate(const TdxRectF& ABounds) const override { return ABounds.Left; }
  int32_t GetPrimaryCoordinate(const TdxPoint& APoint) const override { return APoint.X; }
  float GetPrimaryCoordinateExtent(const TdxRectF& ABounds) const override { return ABounds.Width(); }
  int32_t GetSecondaryCoordinate(const TdxPoint& APoint) const override { return APoint.Y; }
  TdxRectF SetNearPrimaryCoordinate(const TdxRectF& ABounds, float AValue) const override {
    return TdxRectF::CreateSize(AValue, ABounds.Top, ABounds.Width(), ABounds.Height());
  }
};

class TdxVerticalOrientation : public TdxOrientation {
public:
  // The arguments swap places: primary 30 and secondary 5 give X 5 and Y 30, which the two getters
  // below turn back into 30 and 5.
  TdxPoint CreatePoint(int32_t APrimary, int32_t ASecondary) const override { return {ASecondary, APrimary}; }
  int32_t GetFarPrimaryCoordinate(const TdxRect& ABounds) const override { return ABounds.Bottom; }
  float GetFarPrimaryCoordinate(const TdxRectF& ABounds) const override { return ABounds.Bottom; }
  int32_t GetNearPrimaryCoordinate(const TdxRect& ABounds) const override { return ABounds.Top; }
  float GetNearPrimaryCoordinate(const TdxRectF& ABounds) const override { return ABounds.Top; }
  int32_t GetPrimaryCoordinate(const TdxPoint& APoint) const override { return APoint.Y; }
  float GetPrimaryCoordinateExtent(const TdxRectF& ABounds) const override { return ABounds.Height(); }
  int32_t GetSecondaryCoordinate(const TdxPoint& APoint) const override { return APoint.X; }
  // A rectangle from top 10 to bottom 30 set to 50 runs from 50 to 70, as the far edge follows the
  // near one.
  TdxRectF SetNearPrimaryCoordinate(const TdxRectF& ABounds, float AValue) const override {
    return TdxRectF::CreateSize(ABounds.Left, AValue, ABounds.Width(), ABounds.Height());
  }
};
