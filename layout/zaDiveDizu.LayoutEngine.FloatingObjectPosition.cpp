/*
 * Works out where floating objects and paragraph frames go and how large they are. The state of
 * the rows controller is gathered into a placement record; the calculators turn that record and an
 * object's position type, alignment, offset or percentage into coordinates. The size controller
 * builds the shape, content and outer rectangles of a box from these, and the position controller
 * supplies rectangles placed on the current page. Positions are in layout units, while object
 * sizes stay in model units until the shape bounds are made, so the two must not be mixed.
 */
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cmath>
#include <numbers>

namespace {

using H = TzaDiveDizuShapeRelativeHorizontalPosition;
using V = TzaDiveDizuShapeRelativeVerticalPosition;
using TPlacement = TdxFloatingObjectTargetPlacementInfo;

// A position type's edge that offsets start from, the bounds alignments use and the
// size percent offsets are taken of (a layout difference).
struct TPositionRule {
  int32_t BaseEdge;
  TdxRect AlignmentBounds;
  int32_t PercentBase;
};

// A percentage of 100000 is the whole base, so 50000 is half of it.
constexpr int32_t PercentScale = 100000;
// Shape rotation is stored in these units: 5400000 is 90 degrees.
constexpr int32_t ModelAngleUnitsPerDegree = 60000;

// The margin strips lie between the page bounds and the client bounds. With a page from 0 to 1000
// and a client area from 100 to 900, the left strip is 0 to 100 and the right one 900 to 1000;
// both run the full height of the page.
TdxRect LeftMarginStrip(const TPlacement& P) {
  return {P.FPageBounds.Left, P.FPageBounds.Top, P.FPageClientBounds.Left, P.FPageBounds.Bottom};
}
TdxRect RightMarginStrip(const TPlacement& P) {
  return {P.FPageClientBounds.Right, P.FPageBounds.Top, P.FPageBounds.Right, P.FPageBounds.Bottom};
}
// The inside margin is the left one on pages with an even index, as Inside alignment is.
TdxRect InsideMarginStrip(const TPlacement& P) { return P.FPageIndex % 2 == 0 ? LeftMarginStrip(P) : RightMarginStrip(P); }
TdxRect OutsideMarginStrip(const TPlacement& P) { return P.FPageIndex % 2 == 0 ? RightMarginStrip(P) : LeftMarginStrip(P); }
TdxRect TopMarginStrip(const TPlacement& P) {
  return {P.FPageBounds.Left, P.FPageBounds.Top, P.FPageBounds.Right, P.FPageClientBounds.Top};
}
TdxRect BottomMarginStrip(const TPlacement& P) {
  return {P.FPageBounds.Left, P.FPageClientBounds.Bottom, P.FPageBounds.Right, P.FPageBounds.Bottom};
}
// Fits the horizontal strips only, as it takes the left edge and the width; VerticalRule spells
// out its strips itself.
TPositionRule StripRule(const TdxRect& AStrip) { return {AStrip.Left, AStrip, AStrip.Width()}; }

TPositionRule HorizontalRule(H AType, const TPlacement& P) {
  const int32_t clientWidth = P.FPageClientBounds.Width();
  switch (AType) {
    case H::Page:
      return {P.FPageBounds.Left, P.FPageBounds, P.FPageBounds.Width()};
    case H::Character:
      // The bounds have no width, so alignment works around the current horizontal position: Left
      // starts the object there, Right ends it there and Center puts its middle there. Percent
      // offsets still need a real size, hence the client width.
      return {P.FOriginX, {P.FOriginX, 0, P.FOriginX, 0}, clientWidth};
    case H::Column:
      // Offsets start from FColumnBounds but alignment uses FOriginalColumnBounds.
      // CalculatePlacementInfo fills the two from different sources, so they can differ and are
      // not interchangeable.
      return {P.FColumnBounds.Left, P.FOriginalColumnBounds, clientWidth};
    case H::Margin:
      return {P.FPageClientBounds.Left, P.FPageClientBounds, clientWidth};
    case H::LeftMargin:
      return StripRule(LeftMarginStrip(P));
    case H::RightMargin:
      return StripRule(RightMarginStrip(P));
    case H::InsideMargin:
      return StripRule(InsideMarginStrip(P));
    case H::OutsideMargin:
      return StripRule(OutsideMarginStrip(P));
  }
  // A position type without a case above ends in an exception, so a new type needs a rule here
  // before it can be laid out.
  TzaDiveDizuExceptions::ThrowInternalException();
}

TPositionRule VerticalRule(V AType, const TPlacement& P) {
  const int32_t clientHeight = P.FPageClientBounds.Height();
  const TdxRect top = TopMarginStrip(P);
  const TdxRect bottom = BottomMarginStrip(P);
  switch (AType) {
    case V::Page:
      return {P.FPageBounds.Top, P.FPageBounds, P.FPageBounds.Height()};
    case V::Line:
    case V::Paragraph:
      // A rectangle without height at the origin: Top alignment starts the object at FOriginY and
      // Bottom ends it there.
      return {P.FOriginY, {0, P.FOriginY, 0, P.FOriginY}, clientHeight};
    case V::Margin:
      // Offsets count from the top of the column, while alignment and percentages use the client
      // area of the page.
      return {P.FColumnBounds.Top, P.FPageClientBounds, clientHeight};
    case V::TopMargin:
    case V::InsideMargin:
      return {P.FPageBounds.Top, top, top.Height()};
    case V::BottomMargin:
      return {P.FPageBounds.Bottom, bottom, bottom.Height()};
    case V::OutsideMargin:
      return {P.FPageBounds.Bottom, bottom, top.Height()};
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

// Gives the layout size that a relative width is a percentage of; the caller converts it to model
// units before taking the percentage. Inside and outside margins depend on whether the page index
// is even.
int32_t RelativeBaseWidth(TdxFloatingObjectRelativeFromHorizontal AFrom, const TPlacement& P) {
  using F = TdxFloatingObjectRelativeFromHorizontal;
  switch (AFrom) {
    case F::Margin:
      return P.FPageClientBounds.Width();
    case F::Page:
      return P.FPageBounds.Width();
    case F::LeftMargin:
      return LeftMarginStrip(P).Width();
    case F::RightMargin:
      return RightMarginStrip(P).Width();
    case F::InsideMargin:
      return InsideMarginStrip(P).Width();
    case F::OutsideMargin:
      return OutsideMarginStrip(P).Width();
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

int32_t RelativeBaseHeight(TdxFloatingObjectRelativeFromVertical AFrom, const TPlacement& P) {
  using F = TdxFloatingObjectRelativeFromVertical;
  switch (AFrom) {
    case F::Margin:
      return P.FPageClientBounds.Height();
    case F::Page:
      return P.FPageBounds.Height();
    case F::TopMargin:
    // Unlike the widths, these do not depend on the page index: both inside and outside margins
    // take the height of the top strip.
    case F::InsideMargin:
    case F::OutsideMargin:
      return TopMarginStrip(P).Height();
    case F::BottomMargin:
      return BottomMarginStrip(P).Height();
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

// trunc(ABase x APercent / 100000), without overflow.
int32_t PercentOf(int32_t ABase, int32_t APercent) {
  // The product is formed in 64 bits and divided last: 30000 x 100000 is 3000000000, beyond
  // int32_t, yet the result is 30000 again. Dividing first would turn percentages under 100000
  // into 0.
  return static_cast<int32_t>(static_cast<int64_t>(ABase) * APercent / PercentScale);
}

int32_t CentreOn(int32_t AStart, int32_t AEnd, int32_t ASize) {
  // Halves are kept until the end and then cut towards zero. From 0 to 100 with size 51 this is 50
  // - 25.5 = 24.5, so 24; halving both as integers would give 25.
  return static_cast<int32_t>(std::trunc((AStart + AEnd) / 2.0 - ASize / 2.0));
}

int32_t OffsetToLayout(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, const TPositionRule& ARule,
                       int32_t AOffset, int32_t APercentOffset) {
  // A percent offset other than 0 replaces the absolute offset, and 0 means there is none. The
  // base is converted to model units first because both kinds of offset go through ToLayoutUnits
  // below. With a base of 8000 model units, 25000 gives an offset of 2000.
  const int32_t offset =
      APercentOffset != 0 ? PercentOf(AConverter.ToModelUnits(ARule.PercentBase), APercentOffset) : AOffset;
  return AConverter.ToLayoutUnits(offset) + ARule.BaseEdge;
}

// ARect moved so that its centre lies on AOn's, along one axis.
TdxRect CentreHorizontally(const TdxRect& ARect, const TdxRect& AOn) {
  // The size is kept and only the left edge moves. A width of 60 centred on 100..200 starts at
  // 120, and a width of 160 at 70, so a wider rectangle sticks out on both sides.
  return TdxRect::CreateSize(AOn.Left + (AOn.Width() - ARect.Width()) / 2, ARect.Top, ARect.Width(), ARect.Height());
}
TdxRect CentreVertically(const TdxRect& ARect, const TdxRect& AOn) {
  return TdxRect::CreateSize(ARect.Left, AOn.Top + (AOn.Height() - ARect.Height()) / 2, ARect.Width(), ARect.Height());
}

// The extents of the bounding rectangle of (0, 0, AWidth, AHeight) turned by ADegrees about the origin.
TdxSize RotatedExtents(int32_t AWidth, int32_t AHeight, double ADegrees) {
  // Only the size of the turned rectangle is returned, so turning about the origin and not the
  // centre does no harm. For 200 x 100 turned by 90 degrees the corners span -100..0 and 0..200,
  // which gives 100 x 200.
  const double radians = ADegrees * std::numbers::pi / 180.0;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  const TdxPoint corners[] = {{0, 0}, {AWidth, 0}, {AWidth, AHeight}, {0, AHeight}};
  TdxPoint turned[4];
  for (size_t i = 0; i < 4; ++i)
    turned[i] = {static_cast<int32_t>(std::lround(corners[i].X * cosine - corners[i].Y * sine)),
                 static_cast<int32_t>(std::lround(corners[i].X * sine + corners[i].Y * cosine))};
  const TdxRect bounds = TdxRectangleUtils::BoundingRectangle(turned);
  return {bounds.Width(), bounds.Height()};
}

// Takes the values into an object of its own, so that a caller can change sizes without touching
// the properties of the document. Sizes and offsets stay in model units.
std::unique_ptr<TdxExplicitFloatingObjectLocation> CopyLocation(const TdxFloatingObjectProperties& AProperties) {
  auto location = std::make_unique<TdxExplicitFloatingObjectLocation>();
  location->FActualWidth = AProperties.GetActualWidth();
  location->FActualHeight = AProperties.GetActualHeight();
  location->FHorizontalPositionAlignment = AProperties.GetHorizontalPositionAlignment();
  location->FHorizontalPositionType = AProperties.GetHorizontalPositionType();
  location->FVerticalPositionAlignment = AProperties.GetVerticalPositionAlignment();
  location->FVerticalPositionType = AProperties.GetVerticalPositionType();
  location->FOffsetX = AProperties.GetOffsetX();
  location->FOffsetY = AProperties.GetOffsetY();
  // Percent offsets are taken over only when in use, since OffsetToLayout prefers any percent
  // offset other than 0 to the absolute one.
  if (AProperties.GetUsePercentOffset()) {
    location->FPercentOffsetX = AProperties.GetPercentOffsetX();
    location->FPercentOffsetY = AProperties.GetPercentOffsetY();
  }
  location->FTextWrapType = AProperties.GetTextWrapType();
  location->FLayoutInTableCell = AProperties.GetLayoutInTableCell();
  location->FUseRelativeWidth = AProperties.GetUseRelativeWidth();
  location->FUseRelativeHeight = AProperties.GetUseRelativeHeight();
  if (location->FUseRelativeWidth) location->FRelativeWidth = AProperties.GetRelativeWidth();
  if (location->FUseRelativeHeight) location->FRelativeHeight = AProperties.GetRelativeHeight();
  return location;
}

// The location of the object's rotated extents.
std::unique_ptr<TdxExplicitFloatingObjectLocation> CreateRotatedLocation(const TdxFloatingObjectProperties& AProperties,
                                                                         double ARotation) {
  std::unique_ptr<TdxExplicitFloatingObjectLocation> location = CopyLocation(AProperties);
  // The turned size replaces the actual one, so alignment later places the space the turned object
  // takes up and not its unturned shape.
  const TdxSize actual = RotatedExtents(AProperties.GetActualWidth(), AProperties.GetActualHeight(), ARotation);
  location->FActualWidth = actual.cx;
  location->FActualHeight = actual.cy;
  // Relative sizes are turned as if they were lengths, so at 90 degrees a width of 50000 and a
  // height of 20000 change places. Both enter the rotation even if one is not in use, but only a
  // used one is written back. The choice of what each is relative to stays as it was.
  if (location->FUseRelativeWidth || location->FUseRelativeHeight) {
    const TdxSize relative =
        RotatedExtents(location->FRelativeWidth.FWidth, location->FRelativeHeight.FHeight, ARotation);
    if (location->FUseRelativeWidth) location->FRelativeWidth.FWidth = relative.cx;
    if (location->FUseRelativeHeight) location->FRelativeHeight.FHeight = relative.cy;
  }
  return location;
}

// Goes by the colour alone: an outline of width 0 in a visible colour counts, and then adds
// nothing to the sizes.
bool HasOutline(const TdxShape& AShape) { return !TdxAlphaColors::IsTransparentOrEmpty(AShape.GetOutlineColor()); }

bool UsesBorder(const TdxBorderInfo& ABorder) {
  return ABorder.GetStyle() != TdxBorderLineStyle::Nil && ABorder.GetStyle() != TdxBorderLineStyle::None;
}

// A used border's width and offset, in layout units.
int32_t BorderWidth(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, const TdxBorderInfo& ABorder) {
  // Width and offset are added in model units and converted once, so rounding happens only once.
  return UsesBorder(ABorder) ? AConverter.ToLayoutUnits(ABorder.GetWidth() + ABorder.GetOffset()) : 0;
}

// Horizontal padding of a frame with it, and the gap between a frame border and its text.
constexpr int32_t FrameHorizontalPadding = 30;
// This and the padding above are model units; CalculateParagraphFrameBorderedBounds converts them
// before use.
constexpr int32_t FrameBorderGap = 15;

}  // namespace

// ---- floating objects, horizontally ---------------------------------------------------------

int32_t TdxFloatingObjectHorizontalPositionCalculator::CalculateAbsoluteFloatingObjectXCore(
    TzaDiveDizuShapeHorizontalAlignment AAlignment, const TdxRect& ABounds, int32_t AWidth, int32_t APageIndex) const {
  using A = TzaDiveDizuShapeHorizontalAlignment;
  // Expects layout units throughout. For bounds of 100..900 and a width of 200, Center gives 400
  // and Right 700. Inside gives 100 on page index 0 and 700 on page index 1, with Outside the
  // other way round.
  const bool even = APageIndex % 2 == 0;
  switch (AAlignment) {
    case A::None:
    case A::Left:
      return ABounds.Left;
    case A::Center:
      return CentreOn(ABounds.Left, ABounds.Right, AWidth);
    case A::Right:
      return ABounds.Right - AWidth;
    case A::Inside:
      return even ? ABounds.Left : ABounds.Right - AWidth;
    case A::Outside:
      return even ? ABounds.Right - AWidth : ABounds.Left;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

// Any alignment other than None wins, and the offsets are then ignored. AWidth comes in model
// units and is converted here, where the result is in layout units.
int32_t TdxFloatingObjectHorizontalPositionCalculator::CalculateAbsoluteFloatingObjectX(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement, int32_t AWidth) const {
  const TPositionRule rule = HorizontalRule(ALocation.GetHorizontalPositionType(), APlacement);
  const TzaDiveDizuShapeHorizontalAlignment alignment = ALocation.GetHorizontalPositionAlignment();
  if (alignment != TzaDiveDizuShapeHorizontalAlignment::None)
    return CalculateAbsoluteFloatingObjectXCore(alignment, rule.AlignmentBounds, FUnitConverter->ToLayoutUnits(AWidth),
                                                APlacement.FPageIndex);
  return OffsetToLayout(*FUnitConverter, rule, ALocation.GetOffsetX(), ALocation.GetPercentOffsetX());
}

int32_t TdxFloatingObjectHorizontalPositionCalculator::CalculateAbsoluteFloatingObjectWidth(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement) const {
  const TdxFloatingObjectRelativeWidth relative = ALocation.GetRelativeWidth();
  // A relative width of 0 counts as not set, so the object keeps its actual width and does not
  // vanish.
  if (!ALocation.GetUseRelativeWidth() || relative.FWidth == 0) return ALocation.GetActualWidth();
  // The result is in model units, like the actual width it stands in for: half of a 12000 unit
  // base, given as 50000, is 6000.
  return PercentOf(FUnitConverter->ToModelUnits(RelativeBaseWidth(relative.FFrom, APlacement)), relative.FWidth);
}

// Turns a layout coordinate back into the model offset that CalculateAbsoluteFloatingObjectX would
// start from, for an object without alignment or percent offset. A type value above OutsideMargin
// is measured from FOriginX and does not reach HorizontalRule, which throws for values it has no
// case for.
int32_t TdxFloatingObjectHorizontalPositionCalculator::CalculateFloatingObjectOffsetX(
    TzaDiveDizuShapeRelativeHorizontalPosition AType, int32_t AX, const TPlacement& APlacement) const {
  const int32_t base = AType > H::OutsideMargin ? APlacement.FOriginX : HorizontalRule(AType, APlacement).BaseEdge;
  return FUnitConverter->ToModelUnits(AX - base);
}

// ---- floating objects, vertically -----------------------------------------------------------

int32_t TdxFloatingObjectVerticalPositionCalculator::CalculateAbsoluteFloatingObjectY(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement, int32_t AHeight) const {
  using A = TzaDiveDizuShapeVerticalAlignment;
  const TPositionRule rule = VerticalRule(ALocation.GetVerticalPositionType(), APlacement);
  const A alignment = ALocation.GetVerticalPositionAlignment();
  if (alignment == A::None) return OffsetToLayout(*FUnitConverter, rule, ALocation.GetOffsetY(), ALocation.GetPercentOffsetY());
  // An aligned object laid out in a table cell goes to the top of the column bounds, whichever
  // alignment it has. The test must follow the None check, as plain offsets still apply inside a
  // table.
  if (APlacement.FIsInsideTable && ALocation.GetLayoutInTableCell()) return APlacement.FColumnBounds.Top;
  const int32_t height = FUnitConverter->ToLayoutUnits(AHeight);
  const TdxRect& bounds = rule.AlignmentBounds;
  switch (alignment) {
    case A::Top:
    // Vertically, Inside is the same as Top and Outside the same as Bottom on every page; the page
    // index plays no part.
    case A::Inside:
      return bounds.Top;
    case A::Center:
      return CentreOn(bounds.Top, bounds.Bottom, height);
    case A::Bottom:
    case A::Outside:
      return bounds.Bottom - height;
    // None has already returned above.
    case A::None:
      break;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

// Follows the rules of the width: model units out, and a relative height of 0 falls back to the
// actual height.
int32_t TdxFloatingObjectVerticalPositionCalculator::CalculateAbsoluteFloatingObjectHeight(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement) const {
  const TdxFloatingObjectRelativeHeight relative = ALocation.GetRelativeHeight();
  if (!ALocation.GetUseRelativeHeight() || relative.FHeight == 0) return ALocation.GetActualHeight();
  return PercentOf(FUnitConverter->ToModelUnits(RelativeBaseHeight(relative.FFrom, APlacement)), relative.FHeight);
}

// The reverse of an absolute vertical offset, from layout back to model units. Alignment has no
// part in it.
int32_t TdxFloatingObjectVerticalPositionCalculator::CalculateFloatingObjectOffsetY(
    TzaDiveDizuShapeRelativeVerticalPosition AType, int32_t AY, const TPlacement& APlacement) const {
  return FUnitConverter->ToModelUnits(AY - VerticalRule(AType, APlacement).BaseEdge);
}

// ---- paragraph frames -------------------------------------------------------------------------

int32_t TdxParagraphFrameHorizontalPositionCalculator::CalculateAbsoluteFloatingObjectX(
    const IdxParagraphFrameLocation& ALocation, const TPlacement& APlacement, int32_t AWidth) const {
  using T = TdxParagraphFrameHorizontalPositionType;
  using A = TdxParagraphFrameHorizontalPositionAlignment;
  const T type = ALocation.GetHorizontalPositionType();
  // For frames the coordinate wins over the alignment, the reverse of floating objects. An X of 0
  // means that none is given, so the alignment decides.
  if (ALocation.GetX() != 0) {
    const int32_t base = type == T::Page     ? APlacement.FPageBounds.Left
                         : type == T::Column ? APlacement.FColumnBounds.Left
                                             : APlacement.FPageClientBounds.Left;
    return FUnitConverter->ToLayoutUnits(ALocation.GetX()) + base;
  }
  const TdxRect& bounds = type == T::Page     ? APlacement.FPageBounds
                          : type == T::Column ? APlacement.FOriginalColumnBounds
                                              : APlacement.FPageClientBounds;
  switch (ALocation.GetHorizontalPositionAlignment()) {
    case A::Center:
      // AWidth is already in layout units here, unlike in the floating object calculators. Both
      // halves are cut separately: bounds of 0..100 and a width of 51 give 50 - 25 = 25, where
      // CentreOn gives 24.
      return (bounds.Left + bounds.Right) / 2 - AWidth / 2;
    case A::Right:
    case A::Inside:
      return bounds.Right - AWidth;
    default:
      return bounds.Left;
  }
}

int32_t TdxParagraphFrameVerticalPositionCalculator::CalculateAbsoluteFloatingObjectY(
    const IdxParagraphFrameLocation& ALocation, const TPlacement& APlacement, int32_t AHeight) const {
  using T = TdxParagraphFrameVerticalPositionType;
  using A = TdxParagraphFrameVerticalPositionAlignment;
  const T type = ALocation.GetVerticalPositionType();
  // As with X, a Y of 0 hands the choice to the alignment.
  if (ALocation.GetY() != 0) {
    const int32_t base = type == T::Page        ? APlacement.FPageBounds.Top
                         : type == T::Paragraph ? APlacement.FOriginY
                                                : APlacement.FPageClientBounds.Top;
    return FUnitConverter->ToLayoutUnits(ALocation.GetY()) + base;
  }
  // Held by value because the paragraph case builds its rectangle here. That one has no height, so
  // Bottom makes the frame end at FOriginY, just above the current row.
  const TdxRect bounds = type == T::Page        ? APlacement.FPageBounds
                         : type == T::Paragraph ? TdxRect{0, APlacement.FOriginY, 0, APlacement.FOriginY}
                                                : APlacement.FPageClientBounds;
  switch (ALocation.GetVerticalPositionAlignment()) {
    case A::Center:
      return (bounds.Top + bounds.Bottom) / 2 - AHeight / 2;
    case A::Bottom:
    case A::Outside:
      return bounds.Bottom - AHeight;
    default:
      return bounds.Top;
  }
}

// ---- sizes at the origin ---------------------------------------------------------------------

const TdxDocumentModelUnitToLayoutUnitConverter& TdxFloatingObjectSizeController::UnitConverter() const {
  return FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter();
}

// Leaves the object at the origin with its size in model units. The version of the position
// controller returns a layout corner with a model size, so callers may convert the size but never
// the corner.
TdxRect TdxFloatingObjectSizeController::CalculateAbsoluteFloatingObjectBounds(
    const IdxFloatingObjectLocation& ALocation) const {
  return {0, 0, ALocation.GetActualWidth(), ALocation.GetActualHeight()};
}

TdxRect TdxFloatingObjectSizeController::CalculateAbsoluteParagraphFrameBounds(
    const IdxParagraphFrameLocation& ALocation) const {
  return {0, 0, ALocation.GetWidth(), ALocation.GetHeight()};
}

TdxRect TdxFloatingObjectSizeController::CalculateAbsoluteFloatingObjectShapeBounds(
    const IdxFloatingObjectLocation& ALocation, const TdxShape& AShape, bool AIsTextBox) const {
  TdxRect bounds = CalculateAbsoluteFloatingObjectBounds(ALocation);
  int32_t width = bounds.Width();
  int32_t height = bounds.Height();
  // A text box grows by one outline width in height only, anything else by one on each side. With
  // equal units, 100 x 50 and an outline of 4 become 100 x 54 for a text box; other content
  // becomes 108 x 58, with its corner moved 4 left and up.
  if (HasOutline(AShape)) {
    const int32_t outline = AShape.GetOutlineWidth();
    if (AIsTextBox) {
      height += outline;
    } else {
      bounds.Left -= ToLayoutUnits(outline);
      bounds.Top -= ToLayoutUnits(outline);
      width += 2 * outline;
      height += 2 * outline;
    }
  }
  // Left and Top are in layout units by now; converting them as well would scale the position
  // twice.
  return TdxRect::CreateSize(bounds.Left, bounds.Top, ToLayoutUnits(width), ToLayoutUnits(height));
}

TdxRect TdxFloatingObjectSizeController::CalculateAbsoluteParagraphFrameShapeBounds(
    const IdxParagraphFrameLocation& ALocation) const {
  const TdxRect bounds = CalculateAbsoluteParagraphFrameBounds(ALocation);
  return TdxRect::CreateSize(bounds.Left, bounds.Top, ToLayoutUnits(bounds.Width()), ToLayoutUnits(bounds.Height()));
}

TdxRect TdxFloatingObjectSizeController::CalculateAbsoluteFloatingObjectContentBounds(const TdxShape& AShape,
                                                                                      const TdxRect& AShapeBounds) const {
  // Without a visible outline the content fills the shape; otherwise it is inset by the outline on
  // all four sides.
  if (!HasOutline(AShape)) return AShapeBounds;
  const int32_t outline = ToLayoutUnits(AShape.GetOutlineWidth());
  return {AShapeBounds.Left + outline, AShapeBounds.Top + outline, AShapeBounds.Right - outline,
          AShapeBounds.Bottom - outline};
}

// Widens the rectangle by the distances of the object. With equal units, 100..300 with a left
// distance of 10 and a right one of 20 becomes 90..320.
TdxRect TdxFloatingObjectSizeController::CalculateActualAbsoluteFloatingObjectBounds(
    const TdxFloatingObjectProperties& AProperties, const TdxRect& ABounds) const {
  return {ABounds.Left - ToLayoutUnits(AProperties.GetLeftDistance()),
          ABounds.Top - ToLayoutUnits(AProperties.GetTopDistance()),
          ABounds.Right + ToLayoutUnits(AProperties.GetRightDistance()),
          ABounds.Bottom + ToLayoutUnits(AProperties.GetBottomDistance())};
}

void TdxFloatingObjectSizeController::UpdateFloatingObjectBox(TdxFloatingObjectAnchorBox& AFloatingObjectAnchorBox) {
  TdxFloatingObjectAnchorRun& run = *AFloatingObjectAnchorBox.GetFloatingObjectRun(*FPieceTable);
  const TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
  const TdxShape& shape = run.GetShape();
  // Null for content that is not a text box; the pointer also serves as the AIsTextBox flag below.
  const auto* textBox = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&run.GetContent());
  const bool resizeToFit = textBox && textBox->TextBoxProperties().GetResizeShapeToFitText();

  // The division is done in double to keep parts of a degree: 2730000 is 45.5 degrees.
  const double degrees = shape.GetRotation() / static_cast<double>(ModelAngleUnitsPerDegree);
  const std::unique_ptr<TdxExplicitFloatingObjectLocation> rotatedLocation = CreateRotatedLocation(properties, -degrees);
  TdxRect rotated = CalculateAbsoluteFloatingObjectShapeBounds(*rotatedLocation, shape, textBox);

  std::unique_ptr<TdxExplicitFloatingObjectLocation> copy;
  if (resizeToFit) copy = CopyLocation(properties);
  // Refers either to the copy or to the properties themselves, so the copy has to live until the
  // last use of location.
  const IdxFloatingObjectLocation& location = copy ? *copy : static_cast<const IdxFloatingObjectLocation&>(properties);
  TdxRect unrotated = CalculateAbsoluteFloatingObjectShapeBounds(location, shape, textBox);

  // Without alignment the unturned shape sets the position: the turned one is centred on it and
  // may be shifted by validation, then the unturned one is centred back to follow the shift. With
  // alignment the turned one already stands where it belongs and only the unturned one moves.
  // Unturned 100..300 and turned width 100 give 150..250; if validation shifts that to 140..240,
  // the unturned shape becomes 90..290.
  if (properties.GetHorizontalPositionAlignment() == TzaDiveDizuShapeHorizontalAlignment::None)
    rotated = ValidateRotatedShapeHorizontalPosition(CentreHorizontally(rotated, unrotated), location);
  unrotated = CentreHorizontally(unrotated, rotated);
  if (properties.GetVerticalPositionAlignment() == TzaDiveDizuShapeVerticalAlignment::None)
    rotated = ValidateRotatedShapeVerticalPosition(CentreVertically(rotated, unrotated), location);
  unrotated = CentreVertically(unrotated, rotated);

  AFloatingObjectAnchorBox.SetShapeBounds(unrotated);
  const TdxRect content = CalculateAbsoluteFloatingObjectContentBounds(shape, unrotated);
  AFloatingObjectAnchorBox.SetContentBounds(content);
  // The outer bounds come from the turned extents, while shape and content bounds keep the
  // unturned size.
  AFloatingObjectAnchorBox.SetActualBounds(CalculateActualAbsoluteFloatingObjectBounds(properties, rotated));
  if (!textBox) {
    AFloatingObjectAnchorBox.SetActualSizeBounds(content);
    return;
  }
  const int32_t outline = HasOutline(shape) ? ToLayoutUnits(shape.GetOutlineWidth()) : 0;
  // Takes out the one outline width that the shape bounds added to the height of a text box, half
  // of it above: with equal units, a height of 54 and an outline of 4 give 50, starting 2 lower.
  AFloatingObjectAnchorBox.SetActualSizeBounds(TdxRect::CreateSize(unrotated.Left, unrotated.Top + outline / 2,
                                                                    unrotated.Width(), unrotated.Height() - outline));
}

TdxRect TdxFloatingObjectSizeController::CalculateParagraphFrameBorderedBounds(TdxParagraphFrameBox& ABox,
                                                                               const TdxRect& ABounds) const {
  const TdxSimpleParagraph& paragraph = ABox.GetParagraph();
  const std::unique_ptr<TdxMergedFrameProperties> properties = ABox.GetFrameProperties();
  // The padding property only switches the padding on; its amount is the constant. Without frame
  // properties there is none.
  const int32_t padding =
      properties && properties->Info().GetHorizontalPadding() != 0 ? ToLayoutUnits(FrameHorizontalPadding) : 0;
  auto extension = [&](const TdxBorderInfo& ABorder) {
    // A side without a used border is not extended at all, padding included. With equal units, a
    // border of width 10 and offset 0 extends its side by 15 + 30 + 10 = 55.
    return UsesBorder(ABorder) ? ToLayoutUnits(FrameBorderGap) + padding + BorderWidth(UnitConverter(), ABorder) : 0;
  };
  return {ABounds.Left - extension(paragraph.GetLeftBorder()), ABounds.Top,
          ABounds.Right + extension(paragraph.GetRightBorder()), ABounds.Bottom};
}

void TdxFloatingObjectSizeController::UpdateParagraphFrameBox(TdxParagraphFrameBox& AParagraphFrameBox) {
  const std::unique_ptr<TdxMergedFrameProperties> properties = AParagraphFrameBox.GetFrameProperties();
  // A box without frame properties keeps the bounds it has.
  if (!properties) return;
  const TdxRect bounds = CalculateAbsoluteParagraphFrameShapeBounds(*properties);
  const TdxSimpleParagraph& paragraph = AParagraphFrameBox.GetParagraph();
  const TdxRect shape = CalculateParagraphFrameBorderedBounds(AParagraphFrameBox, bounds);
  AParagraphFrameBox.SetBounds(shape);
  // Side borders lie outside the width of the frame, so the content keeps that width. Top and
  // bottom borders lie within the height, so the content gives up room for them.
  AParagraphFrameBox.SetContentBounds({bounds.Left, bounds.Top + BorderWidth(UnitConverter(), paragraph.GetTopBorder()),
                                       bounds.Right,
                                       bounds.Bottom - BorderWidth(UnitConverter(), paragraph.GetBottomBorder())});
  AParagraphFrameBox.SetExtendedBounds(shape);
  AParagraphFrameBox.SetActualSizeBounds(shape);
}

// ---- placed on the current page -----------------------------------------------------------------

TdxFloatingObjectSizeAndPositionController::TdxFloatingObjectSizeAndPositionController(TdxRowsController& ARowsController)
    : TdxFloatingObjectSizeController(ARowsController.PieceTable()), FRowsController(&ARowsController) {}

// Reads the state of the rows controller at the moment of the call, so the result holds only for
// the current row and column. At least one page must exist, as the last one is used unchecked.
TPlacement TdxFloatingObjectSizeAndPositionController::CalculatePlacementInfo(
    const IdxFloatingObjectLocation* AProperties) const {
  TPlacement result;
  TdxCustomColumnController& columns = FRowsController->ColumnController();
  const TdxPage& page = *columns.GetPageAreaController().GetPageController().GetPages().Last();
  TdxColumn& column = *FRowsController->CurrentColumn();
  const TdxCurrentHorizontalPositionController& position = FRowsController->HorizontalPositionController();
  // Paragraph frames pass null and so take the page branch. An object laid out in a cell gets its
  // bounds from the column controller for the current column; others use the page and the top
  // level column, even when the current column is a nested one.
  if (AProperties && AProperties->GetLayoutInTableCell()) {
    result.FPageBounds = columns.GetCurrentPageBounds(page, column);
    result.FPageClientBounds = columns.GetCurrentPageClientBounds(page, column);
    result.SetColumnBounds(position.CalculateFloatingObjectColumnBounds(column));
  } else {
    result.FPageBounds = page.Bounds();
    const TdxPageArea* area = page.Areas().Last();
    // A page that has no area yet falls back to its own client bounds.
    result.FPageClientBounds = area ? area->Bounds() : page.ClientBounds();
    result.SetColumnBounds(position.CalculateFloatingObjectColumnBounds(*column.GetTopLevelColumn()));
  }
  result.FPageIndex = page.PageIndex();
  result.FIsInsideTable = FRowsController->TablesController().IsInsideTable();
  // Set after SetColumnBounds, so that the bounds used for alignment are those of the current
  // column itself.
  result.FOriginalColumnBounds = column.Bounds();
  result.FOriginX = position.GetCurrentHorizontalPosition();
  result.FOriginY = FRowsController->CurrentRow().Bounds().Top;
  return result;
}

// This call and the next five only forward to the calculators. AWidth is in model units here, but
// CalculateAbsoluteParagraphFrameX expects layout units.
int32_t TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteFloatingObjectX(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement, int32_t AWidth) const {
  return TdxFloatingObjectHorizontalPositionCalculator(UnitConverter())
      .CalculateAbsoluteFloatingObjectX(ALocation, APlacement, AWidth);
}

int32_t TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteFloatingObjectY(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement, int32_t AHeight) const {
  return TdxFloatingObjectVerticalPositionCalculator(UnitConverter())
      .CalculateAbsoluteFloatingObjectY(ALocation, APlacement, AHeight);
}

int32_t TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteFloatingObjectWidth(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement) const {
  return TdxFloatingObjectHorizontalPositionCalculator(UnitConverter())
      .CalculateAbsoluteFloatingObjectWidth(ALocation, APlacement);
}

int32_t TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteFloatingObjectHeight(
    const IdxFloatingObjectLocation& ALocation, const TPlacement& APlacement) const {
  return TdxFloatingObjectVerticalPositionCalculator(UnitConverter())
      .CalculateAbsoluteFloatingObjectHeight(ALocation, APlacement);
}

int32_t TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteParagraphFrameX(
    const IdxParagraphFrameLocation& ALocation, const TPlacement& APlacement, int32_t AWidth) const {
  return TdxParagraphFrameHorizontalPositionCalculator(UnitConverter())
      .CalculateAbsoluteFloatingObjectX(ALocation, APlacement, AWidth);
}

int32_t TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteParagraphFrameY(
    const IdxParagraphFrameLocation& ALocation, const TPlacement& APlacement, int32_t AHeight) const {
  return TdxParagraphFrameVerticalPositionCalculator(UnitConverter())
      .CalculateAbsoluteFloatingObjectY(ALocation, APlacement, AHeight);
}

TdxRect TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteFloatingObjectBounds(
    const IdxFloatingObjectLocation& ALocation) const {
  TPlacement placement = CalculatePlacementInfo(&ALocation);
  // Line and paragraph positions start above the space before the row: a row top of 500 with 40
  // before it gives an origin of 460. Paragraph frames keep the row top as it is.
  placement.FOriginY -= FRowsController->CurrentRow().SpaceBefore();
  // The sizes come first because an aligned position depends on them. They are returned in model
  // units beside a corner in layout units.
  const int32_t height = CalculateAbsoluteFloatingObjectHeight(ALocation, placement);
  const int32_t width = CalculateAbsoluteFloatingObjectWidth(ALocation, placement);
  return TdxRect::CreateSize(CalculateAbsoluteFloatingObjectX(ALocation, placement, width),
                             CalculateAbsoluteFloatingObjectY(ALocation, placement, height), width, height);
}

TdxRect TdxFloatingObjectSizeAndPositionController::CalculateAbsoluteParagraphFrameBounds(
    const IdxParagraphFrameLocation& ALocation) const {
  const TPlacement placement = CalculatePlacementInfo(nullptr);
  const int32_t width = ALocation.GetWidth();
  const int32_t height = ALocation.GetHeight();
  // The sizes are converted only for finding the position; the rectangle itself carries them in
  // model units, as the shape bounds convert them later.
  return TdxRect::CreateSize(CalculateAbsoluteParagraphFrameX(ALocation, placement, ToLayoutUnits(width)),
                             CalculateAbsoluteParagraphFrameY(ALocation, placement, ToLayoutUnits(height)), width,
                             height);
}

TdxRect TdxFloatingObjectSizeAndPositionController::ValidateRotatedShapeHorizontalPosition(
    const TdxRect& AShapeBounds, const IdxFloatingObjectLocation& ALocation) const {
  // Objects with wrap type None may reach beyond the page and are left where they are.
  if (ALocation.GetTextWrapType() == TdxFloatingObjectTextWrapType::None) return AShapeBounds;
  const TdxRect page = CalculatePlacementInfo(&ALocation).FPageBounds;
  TdxRect result = AShapeBounds;
  // The right edge is handled first, so the left one wins for a shape wider than the page. On a
  // page of 0..1000, a shape 1200 wide at 100 first moves to -200 and then to 0.
  if (result.Right > page.Right) result = TdxRect::CreateSize(page.Right - result.Width(), result.Top, result.Width(), result.Height());
  if (result.Left < page.Left) result = TdxRect::CreateSize(page.Left, result.Top, result.Width(), result.Height());
  return result;
}

TdxRect TdxFloatingObjectSizeAndPositionController::ValidateRotatedShapeVerticalPosition(
    const TdxRect& AShapeBounds, const IdxFloatingObjectLocation& ALocation) const {
  if (ALocation.GetTextWrapType() == TdxFloatingObjectTextWrapType::None) return AShapeBounds;
  const TdxRect page = CalculatePlacementInfo(&ALocation).FPageBounds;
  TdxRect result = AShapeBounds;
  // The same order as horizontally: a shape taller than the page ends up at its top. One that just
  // touches the bottom edge is placed where it already was.
  if (result.Bottom >= page.Bottom) result = TdxRect::CreateSize(result.Left, page.Bottom - result.Height(), result.Width(), result.Height());
  if (result.Top < page.Top) result = TdxRect::CreateSize(result.Left, page.Top, result.Width(), result.Height());
  return result;
}
