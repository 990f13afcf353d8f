/*
 * Builds the small patterns that fill the spots where table border lines meet. CreateCorner picks
 * the winning border of the four, drops those that do not go with it visually, works out the
 * corner's size and kind, and chooses a class by the winner's number of lines. A pattern is a grid
 * of filled and open cells, with FWidths and FHeights giving the positions of its columns and
 * rows. Double and triple corners start from a common grid and open further cells for each border
 * present, so that the gaps between lines run on through the corner.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableCorners.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

using TBorders = std::initializer_list<const TdxBorderInfo*>;

// Each string is one row of the pattern; a '1' is filled and other characters are open.
TdxCornerPattern Mask(std::initializer_list<std::string_view> ARows) {
  TdxCornerPattern result;
  for (const std::string_view row : ARows) {
    std::vector<bool>& cells = result.emplace_back();
    for (const char cell : row) cells.push_back(cell == '1');
  }
  return result;
}

// In order: vertical lines only, horizontal lines only, the common grid, then the masks for a
// left, right, top and bottom border. Each of the last four opens the gap on its own side, such as
// the middle of the top row for a top border.
const TdxCornerMasks& DoubleMasks() {
  static const TdxCornerMasks masks{Mask({"101"}),
                            Mask({"1", "0", "1"}),
                            Mask({"111", "101", "111"}),
                            Mask({"111", "011", "111"}),
                            Mask({"111", "110", "111"}),
                            Mask({"101", "111", "111"}),
                            Mask({"111", "111", "101"})};
  return masks;
}

// Same order as DoubleMasks on a five by five grid, where rows and columns 0, 2 and 4 are lines
// and 1 and 3 are gaps.
const TdxCornerMasks& TripleMasks() {
  static const TdxCornerMasks masks{Mask({"10101"}),
                            Mask({"1", "0", "1", "0", "1"}),
                            Mask({"11111", "10101", "11111", "10101", "11111"}),
                            Mask({"11111", "01111", "11111", "01111", "11111"}),
                            Mask({"11111", "11110", "11111", "11110", "11111"}),
                            Mask({"10101", "11111", "11111", "11111", "11111"}),
                            Mask({"11111", "11111", "11111", "11111", "10101"})};
  return masks;
}

// A triple line meeting the corner from one side leaves the middle of the missing side open.
struct TMissingMasks {
  TdxCornerPattern Left, Right, Top, Bottom;
};

// With no left border, row 2 opens at column 1, so the middle horizontal line stops at the middle
// vertical one instead of reaching the outer line on the left. The other three do the same for
// their sides.
const TMissingMasks& TripleMissingMasks() {
  static const TMissingMasks masks{Mask({"11111", "11111", "10111", "11111", "11111"}),
                                   Mask({"11111", "11111", "11101", "11111", "11111"}),
                                   Mask({"11111", "11011", "11111", "11111", "11111"}),
                                   Mask({"11111", "11111", "11111", "11011", "11111"})};
  return masks;
}

const TdxBorderInfo* FirstPresent(TBorders ABorders) {
  for (const TdxBorderInfo* border : ABorders)
    if (border) return border;
  return nullptr;
}

// A missing border counts as width 0, so the result is 0 when both are missing.
int32_t LargerWidth(const TdxBorderInfo* AFirst, const TdxBorderInfo* ASecond) {
  const auto width = [](const TdxBorderInfo* ABorder) {
    return ABorder ? TdxTableBorderCalculator::GetActualWidth(ABorder->GetStyle(), ABorder->GetWidth()) : 0;
  };
  return std::max(width(AFirst), width(ASecond));
}

std::vector<float> DrawingArray(const TdxBorderInfo& ABorder) {
  const std::span<const float> array = TdxTableBorderCalculator::GetDrawingCompoundArray(ABorder);
  return {array.begin(), array.end()};
}

// The corner's size across one pair of lines (top and bottom give the width): the
// lines that stay, else the given ones; 0 when none has a width.
int32_t CornerExtent(const TdxBorderInfo* AActualFirst, const TdxBorderInfo* AActualSecond,
                     const TdxBorderInfo* AGivenFirst, const TdxBorderInfo* AGivenSecond) {
  return AActualFirst || AActualSecond ? LargerWidth(AActualFirst, AActualSecond)
                                       : LargerWidth(AGivenFirst, AGivenSecond);
}

}  // namespace

std::unique_ptr<TdxCornerViewInfoBase> TdxCornerViewInfoBase::CreateCorner(
    TdxCornerViewInfoType ACornerType, const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
    const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom,
    int32_t ACellSpacing) {
  using C = TdxTableBorderCalculator;
  const TdxBorderInfo* winner = C::GetWinningBorder(C::GetWinningBorder(C::GetWinningBorder(ALeft, ATop), ARight), ABottom);
  if (!winner) return std::make_unique<TdxNoneLineCornerViewInfo>();
  // Compared by pointer, so this tells which side the winner came from, not what it looks like.
  const bool horizontal = winner == ALeft || winner == ARight;
  // Turns borders that do not fit the winner into null, so they leave no mark on the pattern. The
  // flag says whether the border runs in the winner's direction.
  const auto keep = [&](const TdxBorderInfo* ABorder, bool ASameDirection) {
    return C::IsVisuallyAdjacentBorder(winner, ABorder, ASameDirection) ? ABorder : nullptr;
  };
  const TdxBorderInfo* left = keep(ALeft, horizontal);
  const TdxBorderInfo* right = keep(ARight, horizontal);
  const TdxBorderInfo* top = keep(ATop, !horizontal);
  const TdxBorderInfo* bottom = keep(ABottom, !horizontal);

  // Without any line across one direction the corner is half the spacing wide there,
  // and with spacing it is an outer corner.
  using T = TdxCornerViewInfoType;
  TdxCornerViewInfoType type = ACornerType;
  // The vertical lines above and below set the width, and the horizontal ones at the left and
  // right set the height.
  int32_t width = CornerExtent(top, bottom, ATop, ABottom);
  if (width == 0) {
    width = ACellSpacing / 2;
    // With spacing 6 and no vertical line the width is 3, and the corner is an end if a left
    // border was given, else a start. Spacing 1 halves to 0 but still changes the type; spacing 0
    // leaves ACornerType in place. The height test below comes later, so its type wins if both
    // apply.
    if (ACellSpacing >= 1) type = ALeft ? T::OuterHorizontalEnd : T::OuterHorizontalStart;
  }
  int32_t height = CornerExtent(left, right, ALeft, ARight);
  if (height == 0) {
    height = ACellSpacing / 2;
    if (ACellSpacing >= 1) type = ATop ? T::OuterVerticalEnd : T::OuterVerticalStart;
  }
  const float layoutWidth = AConverter.ToLayoutUnits(static_cast<float>(width));
  const float layoutHeight = AConverter.ToLayoutUnits(static_cast<float>(height));

  std::unique_ptr<TdxMultiLineCornerViewInfoBase> multiLine;
  switch (C::GetLineCount(*winner)) {
    case 0: return std::make_unique<TdxNoneLineCornerViewInfo>();
    case 1:
      return std::make_unique<TdxSingleLineCornerViewInfo>(left, top, right, bottom, layoutWidth, layoutHeight, type);
    case 2:
      multiLine = std::make_unique<TdxDoubleLineCornerViewInfo>(left, top, right, bottom, layoutWidth, layoutHeight, type);
      break;
    case 3:
      multiLine = std::make_unique<TdxTripleLineCornerViewInfo>(left, top, right, bottom, layoutWidth, layoutHeight, type);
      break;
    // The pattern classes cover one to three lines; a higher count is an internal error.
    default: TzaDiveDizuExceptions::ThrowInternalException();
  }
  // Done after construction because the pattern reads masks supplied by the derived class, which a
  // base constructor could not reach through virtual calls.
  multiLine->CreatePattern(left, top, right, bottom);
  return multiLine;
}

void TdxCornerViewInfoBase::Export(IdxDocumentLayoutExporter& AExporter, int32_t AX, int32_t AY) {
  AExporter.ExportTableBorderCorner(*this, AX, AY);
}

// ---- single line ----

TdxSingleLineCornerViewInfo::TdxSingleLineCornerViewInfo(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                                         const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom,
                                                         float AWidth, float AHeight, TdxCornerViewInfoType ACornerType)
    : TdxCornerViewInfoBase(ACornerType, AWidth, AHeight) {
  const TdxBorderInfo* first = FirstPresent({ALeft, ATop, ARight, ABottom});
  // At least one of the borders must have been kept, as the colour is taken from the first one
  // present.
  if (!first) TzaDiveDizuExceptions::ThrowInternalException();
  FColor = first->GetColor();
  // A single stripe from 0 to 1 in both directions, so the one filled cell covers the whole
  // corner.
  FWidths = {0, 1};
  FHeights = {0, 1};
  FPattern = Mask({"1"});
}

// ---- multiple lines ----

TdxMultiLineCornerViewInfoBase::TdxMultiLineCornerViewInfoBase(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                                               const TdxBorderInfo* ARight,
                                                               const TdxBorderInfo* ABottom, float AWidth,
                                                               float AHeight, TdxCornerViewInfoType ACornerType)
    : TdxCornerViewInfoBase(ACornerType, AWidth, AHeight) {
  const TdxBorderInfo* first = FirstPresent({ALeft, ATop, ARight, ABottom});
  // Colour comes from the first border present in the order left, top, right, bottom, and is 0
  // when there is none.
  FColor = first ? first->GetColor() : 0;
}

void TdxMultiLineCornerViewInfoBase::CreatePattern(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                                   const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom) {
  // Top and left are preferred as the source of the line positions. At least one of the four
  // borders must be present, since the branch without a horizontal one dereferences the vertical.
  const TdxBorderInfo* vertical = ATop ? ATop : ABottom;
  const TdxBorderInfo* horizontal = ALeft ? ALeft : ARight;
  if (!horizontal) {
    FWidths = DrawingArray(*vertical);
    FHeights = {0, 1};
    FPattern = GetVerticalBordersMask();
  } else if (vertical) {
    FPattern = GetCommonBorderMask();
    // For a double line from the left and the top, the common grid 111/101/111 becomes 111/001/111
    // after the left mask and 101/001/111 after the top mask. The gap then turns the corner, with
    // the outer line closed around it on the right and bottom.
    if (ALeft) Intersect(GetLeftBorderMask());
    if (ARight) Intersect(GetRightBorderMask());
    if (ATop) Intersect(GetTopBorderMask());
    if (ABottom) Intersect(GetBottomBorderMask());
    FWidths = DrawingArray(*vertical);
    FHeights = DrawingArray(*horizontal);
  } else {
    FWidths = {0, 1};
    FHeights = DrawingArray(*horizontal);
    FPattern = GetHorizontalBordersMask();
  }
}

void TdxMultiLineCornerViewInfoBase::Intersect(const TdxCornerPattern& AMask) {
  // The row count serves as the column count too, so pattern and mask must be square and of equal
  // size. The one-row and one-column patterns must not come here.
  const size_t size = FPattern.size();
  for (size_t row = 0; row < size; ++row)
    for (size_t column = 0; column < size; ++column)
      FPattern[row][column] = FPattern[row][column] && AMask[row][column];
}

const TdxCornerMasks& TdxDoubleLineCornerViewInfo::Masks() const { return DoubleMasks(); }

const TdxCornerMasks& TdxTripleLineCornerViewInfo::Masks() const { return TripleMasks(); }

void TdxTripleLineCornerViewInfo::CreatePattern(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                                const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom) {
  TdxMultiLineCornerViewInfoBase::CreatePattern(ALeft, ATop, ARight, ABottom);
  // Patterns for a single direction are done already, and as they are not square they must not
  // reach Intersect.
  if (FPattern == GetHorizontalBordersMask() || FPattern == GetVerticalBordersMask()) return;
  const TMissingMasks& missing = TripleMissingMasks();
  if (!ALeft) Intersect(missing.Left);
  if (!ARight) Intersect(missing.Right);
  // With left, right and bottom present, row 1 is 00100 at this point, a stub of the middle
  // vertical line above the middle horizontal one. The mask for the missing top clears it to
  // 00000, so the upper gap runs straight through.
  if (!ATop) Intersect(missing.Top);
  if (!ABottom) Intersect(missing.Bottom);
}
