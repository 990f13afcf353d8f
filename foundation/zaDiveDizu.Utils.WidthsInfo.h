/*
 * Two small constexpr value types carry width bounds, one for content alone and one with
 * horizontal margins beside them; both are fixed at construction except by assignment, and neither
 * checks that the minimum is below the maximum.
 */
#pragma once

#include <algorithm>
#include <cstdint>

// The smallest and largest widths of content that table layout gathers, in
// layout units.
class TdxWidthsContentInfo {
public:
  constexpr TdxWidthsContentInfo() = default;
  constexpr TdxWidthsContentInfo(int32_t AMinWidth, int32_t AMaxWidth) : FMinWidth(AMinWidth), FMaxWidth(AMaxWidth) {}

  // Both bounds are zero, so it compares equal to content measured as zero wide.
  static constexpr TdxWidthsContentInfo Empty() { return {}; }
  // Each bound taken separately.
  static constexpr TdxWidthsContentInfo Max(const TdxWidthsContentInfo& A, const TdxWidthsContentInfo& B) {
    // The result may mix both arguments: (10, 50) and (20, 40) give (20, 50).
    return {std::max(A.FMinWidth, B.FMinWidth), std::max(A.FMaxWidth, B.FMaxWidth)};
  }

  constexpr int32_t MinWidth() const { return FMinWidth; }
  constexpr int32_t MaxWidth() const { return FMaxWidth; }
  constexpr bool operator==(const TdxWidthsContentInfo&) const = default;

private:
  int32_t FMinWidth = 0;
  int32_t FMaxWidth = 0;
};

class TdxWidthsInfo {
public:
  constexpr TdxWidthsInfo() = default;
  // The margins are stored as given and not added to either width.
  constexpr TdxWidthsInfo(int32_t AMinWidth, int32_t AMaxWidth, int32_t ATotalHorizontalMargins)
      : FMinWidth(AMinWidth), FMaxWidth(AMaxWidth), FTotalHorizontalMargins(ATotalHorizontalMargins) {}

  static constexpr TdxWidthsInfo Empty() { return {}; }

  constexpr int32_t MinWidth() const { return FMinWidth; }
  constexpr int32_t MaxWidth() const { return FMaxWidth; }
  constexpr int32_t TotalHorizontalMargins() const { return FTotalHorizontalMargins; }

private:
  int32_t FMinWidth = 0;
  int32_t FMaxWidth = 0;
  int32_t FTotalHorizontalMargins = 0;
};
