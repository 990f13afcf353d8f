/*
 * Decides how wide a border is, how many lines it has and which of two meeting borders is drawn.
 * Most questions go through ActualInfo, which first replaces a style that has no drawing of its
 * own by Single and then looks it up in a table built once from LineStyleRows. It gives null for
 * Nil, None and Disabled, which then count as width 0 and no lines. GetWinningBorder ranks two
 * borders by weight, then style number, then darkness.
 */
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <tuple>

namespace {

using S = TdxBorderLineStyle;

// Compound holds the edges across the border, each line from one edge to the next: {0, 1, 2, 10}
// is a line from 0 to 1, a gap, and a line from 2 to 10. Count tells how many of the six places
// are used.
struct TLineStyleRow {
  S Style;
  std::array<int32_t, 6> Compound;
  int32_t Count;
  int32_t Divider;
};

// The styles with a drawing of their own; every other real style is drawn Single.
constexpr TLineStyleRow LineStyleRows[] = {
    {S::Single, {0, 1}, 2, 1},
    {S::Thick, {0, 1}, 2, 1},
    {S::Double, {0, 1, 2, 3}, 4, 1},
    {S::Dotted, {0, 1}, 2, 1},
    {S::Dashed, {0, 1}, 2, 1},
    {S::DotDash, {0, 1}, 2, 1},
    {S::DotDotDash, {0, 1}, 2, 1},
    {S::Triple, {0, 1, 2, 3, 4, 5}, 6, 1},
    {S::ThinThickSmallGap, {0, 1, 2, 10}, 4, 8},
    {S::ThickThinSmallGap, {0, 8, 9, 10}, 4, 8},
    {S::ThinThickThinSmallGap, {0, 1, 2, 10, 11, 12}, 6, 8},
    {S::ThinThickMediumGap, {0, 1, 2, 4}, 4, 2},
    {S::ThickThinMediumGap, {0, 2, 3, 4}, 4, 2},
    {S::ThinThickThinMediumGap, {0, 1, 2, 4, 5, 6}, 6, 2},
    {S::ThinThickLargeGap, {0, 1, 9, 11}, 4, 8},
    {S::ThickThinLargeGap, {0, 2, 10, 11}, 4, 8},
    {S::ThinThickThinLargeGap, {0, 1, 9, 11, 19, 20}, 6, 8},
    {S::Wave, {0, 1}, 2, 1},
    {S::DoubleWave, {0, 1, 1, 2}, 4, 1},
    {S::DashSmallGap, {0, 1}, 2, 1},
    {S::DashDotStroked, {0, 1}, 2, 1},
    {S::ThreeDEmboss, {0, 1, 1, 5, 6}, 5, 4},
    {S::ThreeDEngrave, {0, 1, 1, 5, 6}, 5, 4},
    {S::Outset, {0, 1}, 2, 1},
    {S::Inset, {0, 1}, 2, 1},
};

using TLineStyleInfos = std::array<std::optional<TdxTableBorderInfo>, TdxBorderLineStyleCount>;

// Built on first use and kept until the program ends, so pointers to its entries stay valid.
// Styles without a row keep an empty optional.
const TLineStyleInfos& LineStyleInfos() {
  static const TLineStyleInfos infos = [] {
    TLineStyleInfos result;
    for (const TLineStyleRow& row : LineStyleRows)
      result[static_cast<size_t>(row.Style)] =
          TdxTableBorderInfo::Create(std::span(row.Compound.data(), static_cast<size_t>(row.Count)), row.Divider);
    return result;
  }();
  return infos;
}

// Null means there is nothing to draw, and each caller has to test for it.
const TdxTableBorderInfo* ActualInfo(TdxBorderLineStyle AStyle) {
  return TdxTableBorderCalculator::LineStyleInfosTryGetValue(TdxTableBorderCalculator::GetActualBorderLineStyle(AStyle));
}

// Smaller is darker: R + B + 2G, then B + 2G, then G.
std::tuple<int32_t, int32_t, int32_t> DarknessKey(TdxAlphaColor AColor) {
  // Red lies in bits 16 to 23, green in 8 to 15, blue in 0 to 7; alpha does not count. Tuples
  // compare from the left: pure red gives (255, 0, 0) and pure blue (255, 255, 0), so red ranks as
  // darker.
  const int32_t r = static_cast<int32_t>((AColor >> 16) & 0xFF);
  const int32_t g = static_cast<int32_t>((AColor >> 8) & 0xFF);
  const int32_t b = static_cast<int32_t>(AColor & 0xFF);
  return {r + b + 2 * g, b + 2 * g, g};
}

}  // namespace

// The array must not be empty and its last edge must not be 0, since every edge is divided by it.
// {0, 8, 9, 10} gives two lines, a multiplier of 10 and the drawing fractions 0, 0.8, 0.9 and 1.
TdxTableBorderInfo TdxTableBorderInfo::Create(std::span<const int32_t> ACompoundArray, int32_t AWidthDivider) {
  TdxTableBorderInfo result;
  result.CompoundArray.assign(ACompoundArray.begin(), ACompoundArray.end());
  result.FWidthDivider = AWidthDivider;
  result.LineCount = static_cast<int32_t>(ACompoundArray.size() / 2);
  result.FWidthMultiplier = ACompoundArray.back();
  for (const int32_t edge : ACompoundArray)
    result.DrawingCompoundArray.push_back(static_cast<float>(edge) / static_cast<float>(result.FWidthMultiplier));
  return result;
}

// Nil, None and Disabled come back unchanged, so that an absent border is not turned into a Single
// line.
TdxBorderLineStyle TdxTableBorderCalculator::GetActualBorderLineStyle(TdxBorderLineStyle AStyle) {
  if (AStyle == S::Nil || AStyle == S::None || AStyle == S::Disabled || LineStyleInfosContainsKey(AStyle)) return AStyle;
  return S::Single;
}

bool TdxTableBorderCalculator::LineStyleInfosContainsKey(TdxBorderLineStyle AStyle) {
  return LineStyleInfosTryGetValue(AStyle) != nullptr;
}

// The style's number is the index, with no range check, so it has to lie below
// TdxBorderLineStyleCount.
const TdxTableBorderInfo* TdxTableBorderCalculator::LineStyleInfosTryGetValue(TdxBorderLineStyle AStyle) {
  const auto& info = LineStyleInfos()[static_cast<size_t>(AStyle)];
  return info ? &*info : nullptr;
}

int32_t TdxTableBorderCalculator::GetActualWidth(const TdxBorderInfo& ABorder) const {
  return GetActualWidth(ABorder.GetStyle(), ABorder.GetWidth());
}

int32_t TdxTableBorderCalculator::GetActualWidth(TdxBorderLineStyle AStyle, int32_t AWidth) {
  const TdxTableBorderInfo* info = ActualInfo(AStyle);
  return info ? info->GetActualWidth(AWidth) : 0;
}

int32_t TdxTableBorderCalculator::GetLineCount(const TdxBorderInfo& ABorder) {
  const TdxTableBorderInfo* info = ActualInfo(ABorder.GetStyle());
  return info ? info->LineCount : 0;
}

std::span<const float> TdxTableBorderCalculator::GetDrawingCompoundArray(TdxBorderLineStyle AStyle) {
  const TdxTableBorderInfo* info = ActualInfo(AStyle);
  return info ? std::span<const float>(info->DrawingCompoundArray) : std::span<const float>();
}

// The style's own number counts even where Single is drawn in its place; only the line count then
// comes from Single. Disabled gets the largest weight, so it beats a visible neighbour, while Nil
// and None get 0 and lose to any border of positive weight.
int32_t TdxTableBorderCalculator::CalculateWeight(const TdxBorderInfo& ABorder) {
  if (const TdxTableBorderInfo* info = ActualInfo(ABorder.GetStyle()))
    return static_cast<int32_t>(ABorder.GetStyle()) * info->LineCount;
  return ABorder.GetStyle() == S::Disabled ? INT_MAX : 0;
}

bool TdxTableBorderCalculator::IsVisuallyAdjacentBorder(const TdxBorderInfo* ABorder1, const TdxBorderInfo* ABorder2,
                                                        bool ASameDirection) {
  if (!ABorder1 || !ABorder2) return false;
  // Tested before the styles, so a border matches itself even when it has nothing to draw.
  if (ABorder1 == ABorder2) return true;
  const TdxTableBorderInfo* info1 = ActualInfo(ABorder1->GetStyle());
  const TdxTableBorderInfo* info2 = ActualInfo(ABorder2->GetStyle());
  if (!info1 || !info2) return false;
  if (info1->GetActualWidth(ABorder1->GetWidth()) != info2->GetActualWidth(ABorder2->GetWidth()) ||
      info1->LineCount != info2->LineCount)
    return false;
  // Across different directions equal width and line count are enough; along the same direction
  // the styles must match too.
  return !ASameDirection || ABorder1->GetStyle() == ABorder2->GetStyle();
}

const TdxBorderInfo* TdxTableBorderCalculator::GetVerticalBorderSource(const TdxTable&, const TdxBorderInfo* AFirst,
                                                                       const TdxBorderInfo* ASecond) const {
  return GetWinningBorder(AFirst, ASecond);
}

// A missing border loses to a present one, and two missing ones give null.
const TdxBorderInfo* TdxTableBorderCalculator::GetWinningBorder(const TdxBorderInfo* AFirst,
                                                                const TdxBorderInfo* ASecond) {
  if (!AFirst) return ASecond;
  if (!ASecond) return AFirst;
  const int32_t weight1 = CalculateWeight(*AFirst);
  const int32_t weight2 = CalculateWeight(*ASecond);
  if (weight1 != weight2) return weight1 > weight2 ? AFirst : ASecond;
  if (AFirst->GetStyle() != ASecond->GetStyle()) return AFirst->GetStyle() > ASecond->GetStyle() ? AFirst : ASecond;
  // The second wins only when strictly darker. With equal colours the first is kept, so callers
  // have to pass the two in a consistent order to get the same border from both sides.
  return DarknessKey(ASecond->GetColor()) < DarknessKey(AFirst->GetColor()) ? ASecond : AFirst;
}

const IdxTableBorderCalculator& GetTableBorderCalculator() {
  static const TdxTableBorderCalculator calculator;
  return calculator;
}
