/*
 * Plain value types for points, sizes and rectangles in whole or floating coordinates, compared
 * member by member. Nothing checks or reorders a rectangle's edges, so Width and Height turn
 * negative when they are swapped.
 */
#pragma once

#include <cstdint>

struct TdxSize {
  int32_t cx = 0;
  int32_t cy = 0;
  bool operator==(const TdxSize&) const = default;
};

struct TdxPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TdxPoint&) const = default;
};

struct TdxSizeF {
  float cx = 0;
  float cy = 0;
  bool operator==(const TdxSizeF&) const = default;
};

struct TdxPointF {
  float X = 0;
  float Y = 0;
  bool operator==(const TdxPointF&) const = default;
};

// A rectangle by its edges; Right and Bottom lie just outside it.
template <class T>
struct TdxRectT {
  T Left = 0;
  T Top = 0;
  T Right = 0;
  T Bottom = 0;

  // Left 10 with width 5 gives Right 15, the first coordinate outside.
  static constexpr TdxRectT CreateSize(T AX, T AY, T AWidth, T AHeight) {
    return {AX, AY, AX + AWidth, AY + AHeight};
  }
  constexpr T Width() const { return Right - Left; }
  constexpr T Height() const { return Bottom - Top; }
  bool operator==(const TdxRectT&) const = default;
};

using TdxRect = TdxRectT<int32_t>;
using TdxRectF = TdxRectT<float>;
