/*
 * Checks how floating objects and paragraph frames get their absolute position and size. The
 * position tests feed a made-up page and a location into the horizontal and vertical calculators,
 * using a converter that leaves units unchanged, so expected values can be worked out by hand. The
 * size tests build real anchor runs and framed paragraphs in a model and let the size controller
 * fill in the bounds of a box. Expected numbers follow from the page, margin, column and origin
 * values in Placement.
 */
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"

#include <gtest/gtest.h>

namespace {

using H = TzaDiveDizuShapeRelativeHorizontalPosition;
using V = TzaDiveDizuShapeRelativeVerticalPosition;
using HA = TzaDiveDizuShapeHorizontalAlignment;
using VA = TzaDiveDizuShapeVerticalAlignment;
using velmo::test::InModelUpdate;

// Model and layout units are the same, so every value reads as written.
const TdxDocumentModelIdentityToLayoutConverter Identity;

// A page 0..1000 x 0..1400 with margins of 100 left, 150 right, 100 top and 100 bottom.
TdxFloatingObjectTargetPlacementInfo Placement(int32_t APageIndex = 0) {
  TdxFloatingObjectTargetPlacementInfo result;
  result.Init();
  result.FPageBounds = {0, 0, 1000, 1400};
  result.FPageClientBounds = {100, 100, 850, 1300};
  // The column differs slightly from the client area on all four sides, so a calculation that
  // takes the wrong one of the two gives a different number.
  result.SetColumnBounds({120, 110, 840, 1290});
  result.FPageIndex = APageIndex;
  // The origin is the base for positions relative to a character, a line or a paragraph.
  result.FOriginX = 300;
  result.FOriginY = 500;
  return result;
}

TdxExplicitFloatingObjectLocation Location(H AType, HA AAlignment, int32_t AWidth = 200) {
  TdxExplicitFloatingObjectLocation result;
  result.FHorizontalPositionType = AType;
  result.FHorizontalPositionAlignment = AAlignment;
  result.FActualWidth = AWidth;
  result.FActualHeight = 100;
  return result;
}

// The width is worked out first and passed on, because centre and right alignment need it to find
// the left edge.
int32_t X(const TdxExplicitFloatingObjectLocation& ALocation, const TdxFloatingObjectTargetPlacementInfo& APlacement) {
  const TdxFloatingObjectHorizontalPositionCalculator calculator(Identity);
  return calculator.CalculateAbsoluteFloatingObjectX(ALocation, APlacement,
                                                     calculator.CalculateAbsoluteFloatingObjectWidth(ALocation, APlacement));
}

// As for X, the height comes first, since centre and bottom alignment depend on it.
int32_t Y(const TdxExplicitFloatingObjectLocation& ALocation, const TdxFloatingObjectTargetPlacementInfo& APlacement) {
  const TdxFloatingObjectVerticalPositionCalculator calculator(Identity);
  return calculator.CalculateAbsoluteFloatingObjectY(ALocation, APlacement,
                                                     calculator.CalculateAbsoluteFloatingObjectHeight(ALocation, APlacement));
}

TEST(FloatingObjectPosition, AnObjectCentredOnTheMarginLandsInTheMiddleOfTheClientArea) {
  TdxFloatingObjectTargetPlacementInfo placement = Placement();
  // The client area is now 800 wide, which leaves 600 beside an object of 200. Half of that plus
  // the left edge of 100 gives 400.
  placement.FPageClientBounds = {100, 100, 900, 1300};
  EXPECT_EQ(X(Location(H::Margin, HA::Center), placement), 400);
}

TEST(FloatingObjectPosition, InsideAndOutsideAlignmentsFollowThePageIndex) {
  struct TCase {
    HA Alignment;
    int32_t PageIndex;
    int32_t Expected;
  };
  // The left position is the client area's left edge, 100, and the right one is 850 - 200 = 650.
  // Inside means left on page index 0 and right on index 1, outside the reverse, while Left and
  // Right ignore the index.
  for (const TCase& c : {TCase{HA::Inside, 0, 100}, TCase{HA::Inside, 1, 650}, TCase{HA::Outside, 0, 650},
                         TCase{HA::Outside, 1, 100}, TCase{HA::Left, 1, 100}, TCase{HA::Right, 0, 650}})
    EXPECT_EQ(X(Location(H::Margin, c.Alignment), Placement(c.PageIndex)), c.Expected)
        << static_cast<int>(c.Alignment) << " on page " << c.PageIndex;
}

TEST(FloatingObjectPosition, ARelativeWidthIsAShareOfItsBase) {
  struct TCase {
    TdxFloatingObjectRelativeFromHorizontal From;
    int32_t PageIndex;
    int32_t Expected;
  };
  using F = TdxFloatingObjectRelativeFromHorizontal;
  TdxFloatingObjectTargetPlacementInfo wide = Placement();
  wide.FPageBounds = {0, 0, 1200, 1400};
  TdxExplicitFloatingObjectLocation location = Location(H::Page, HA::None);
  location.FUseRelativeWidth = true;
  // Relative sizes are given in thousandths of a percent, so 50000 is one half, and half of the
  // 1200 wide page is 600.
  location.FRelativeWidth = TdxFloatingObjectRelativeWidth::Create(F::Page, 50000);
  const TdxFloatingObjectHorizontalPositionCalculator calculator(Identity);
  EXPECT_EQ(calculator.CalculateAbsoluteFloatingObjectWidth(location, wide), 600);
  // The inside margin is the left one on even page indexes, the right one on odd ones.
  for (const TCase& c : {TCase{F::Margin, 0, 375}, TCase{F::LeftMargin, 0, 50}, TCase{F::RightMargin, 0, 75},
                         TCase{F::InsideMargin, 0, 50}, TCase{F::InsideMargin, 1, 75},
                         TCase{F::OutsideMargin, 0, 75}, TCase{F::OutsideMargin, 1, 50}}) {
    location.FRelativeWidth = TdxFloatingObjectRelativeWidth::Create(c.From, 50000);
    EXPECT_EQ(calculator.CalculateAbsoluteFloatingObjectWidth(location, Placement(c.PageIndex)), c.Expected)
        << static_cast<int>(c.From) << " on page " << c.PageIndex;
  }
  // The relative width is still set but no longer applies; the flag alone decides, and the actual
  // width of 200 counts.
  location.FUseRelativeWidth = false;
  EXPECT_EQ(calculator.CalculateAbsoluteFloatingObjectWidth(location, wide), 200);
}

TEST(FloatingObjectPosition, APercentOffsetMovesTheObjectAsTheSameAbsoluteOffsetDoes) {
  struct TCase {
    H Type;
    int32_t PageIndex;
    int32_t Base;
    int32_t Width;
  };
  // For Column and Character the percentage is taken from the client area's width of 750 and not
  // from the column's 720. A fifth is 150, so a column-relative object stands at 120 + 150 = 270.
  for (const TCase& c : {TCase{H::Page, 0, 0, 1000}, TCase{H::Margin, 0, 100, 750}, TCase{H::LeftMargin, 0, 0, 100},
                         TCase{H::RightMargin, 0, 850, 150}, TCase{H::InsideMargin, 0, 0, 100},
                         TCase{H::InsideMargin, 1, 850, 150}, TCase{H::OutsideMargin, 0, 850, 150},
                         TCase{H::OutsideMargin, 1, 0, 100}, TCase{H::Column, 0, 120, 750},
                         TCase{H::Character, 0, 300, 750}}) {
    TdxExplicitFloatingObjectLocation location = Location(c.Type, HA::None);
    location.FPercentOffsetX = 20000;
    const int32_t expected = c.Base + c.Width / 5;
    EXPECT_EQ(X(location, Placement(c.PageIndex)), expected) << static_cast<int>(c.Type) << " on page " << c.PageIndex;
    // Cleared first, so that the second result comes from the absolute offset alone.
    location.FPercentOffsetX = 0;
    location.FOffsetX = c.Width / 5;
    EXPECT_EQ(X(location, Placement(c.PageIndex)), expected) << static_cast<int>(c.Type) << " on page " << c.PageIndex;
  }
}

TEST(FloatingObjectPosition, APercentOffsetFromTheBottomMarginMovesTheObjectDownAsAnAbsoluteOneDoes) {
  TdxExplicitFloatingObjectLocation location = Location(H::Page, HA::None);
  location.FVerticalPositionType = V::BottomMargin;
  location.FPercentOffsetY = 50000;
  EXPECT_EQ(Y(location, Placement()), 1450);
  location.FPercentOffsetY = 0;
  location.FOffsetY = 50;
  EXPECT_EQ(Y(location, Placement()), 1450);
}

TEST(FloatingObjectPosition, AnObjectMovedToACoordinateIsLaidOutThereAgain) {
  const TdxFloatingObjectHorizontalPositionCalculator horizontal(Identity);
  const TdxFloatingObjectVerticalPositionCalculator vertical(Identity);
  for (int32_t pageIndex : {0, 1}) {
    const TdxFloatingObjectTargetPlacementInfo placement = Placement(pageIndex);
    for (H type : {H::Page, H::Character, H::Column, H::Margin, H::LeftMargin, H::RightMargin, H::InsideMargin,
                   H::OutsideMargin}) {
      TdxExplicitFloatingObjectLocation location = Location(type, HA::None);
      // The offset calculation has to be the exact inverse of the position calculation for each
      // type. For Margin the base is 100, so 333 becomes an offset of 233, and adding the base
      // again gives 333.
      location.FOffsetX = horizontal.CalculateFloatingObjectOffsetX(type, 333, placement);
      EXPECT_EQ(X(location, placement), 333) << static_cast<int>(type) << " on page " << pageIndex;
    }
    for (V type : {V::Page, V::Line, V::Paragraph, V::Margin, V::TopMargin, V::BottomMargin, V::InsideMargin,
                   V::OutsideMargin}) {
      TdxExplicitFloatingObjectLocation location = Location(H::Page, HA::None);
      location.FVerticalPositionType = type;
      // The same round trip vertically, with 777 as the target. For Paragraph the origin of 500
      // turns it into an offset of 277.
      location.FOffsetY = vertical.CalculateFloatingObjectOffsetY(type, 777, placement);
      EXPECT_EQ(Y(location, placement), 777) << static_cast<int>(type) << " on page " << pageIndex;
    }
  }
  // A value that matches none of the position types throws instead of being treated as an offset
  // from 0.
  EXPECT_THROW(vertical.CalculateFloatingObjectOffsetY(static_cast<V>(8), 0, Placement()), EzaDiveDizuException);
}

TEST(FloatingObjectPosition, VerticalAlignmentsWithinTheirBounds) {
  struct TCase {
    V Type;
    VA Alignment;
    int32_t Expected;
  };
  // The object is 100 high. Centred on the page it stands at (1400 - 100) / 2 = 650. Inside and
  // Outside on page index 0 act as top and bottom of the client area: 100 and 1300 - 100 = 1200.
  // Centring on a line puts the middle of the object on the origin, 500 - 50 = 450.
  for (const TCase& c : {TCase{V::Page, VA::Top, 0}, TCase{V::Page, VA::Center, 650}, TCase{V::Page, VA::Bottom, 1300},
                         TCase{V::Margin, VA::Inside, 100}, TCase{V::Margin, VA::Outside, 1200},
                         TCase{V::TopMargin, VA::Bottom, 0}, TCase{V::BottomMargin, VA::Top, 1300},
                         TCase{V::Line, VA::Center, 450}}) {
    TdxExplicitFloatingObjectLocation location = Location(H::Page, HA::None);
    location.FVerticalPositionType = c.Type;
    location.FVerticalPositionAlignment = c.Alignment;
    EXPECT_EQ(Y(location, Placement()), c.Expected) << static_cast<int>(c.Type) << "/" << static_cast<int>(c.Alignment);
  }
}

TEST(FloatingObjectPosition, AnAlignedObjectLaidOutInATableCellStandsAtTheColumnTop) {
  TdxExplicitFloatingObjectLocation location = Location(H::Page, HA::None);
  location.FVerticalPositionType = V::Page;
  location.FVerticalPositionAlignment = VA::Bottom;
  location.FLayoutInTableCell = true;
  TdxFloatingObjectTargetPlacementInfo placement = Placement();
  placement.FIsInsideTable = true;
  // Outside a table the same bottom alignment gives 1300, as in the test above. With both flags
  // set the alignment is passed over and the column's top edge, 110, is used.
  EXPECT_EQ(Y(location, placement), 110);
}

TEST(ParagraphFramePosition, AFrameWithoutCoordinatesIsPlacedByItsAlignments) {
  using FH = TdxParagraphFrameHorizontalPositionAlignment;
  using FHT = TdxParagraphFrameHorizontalPositionType;
  using FV = TdxParagraphFrameVerticalPositionAlignment;
  using FVT = TdxParagraphFrameVerticalPositionType;
  // One info object serves both loops. Each case sets type, alignment and coordinate anew, so
  // nothing from the case before can leak in.
  TdxParagraphFrameFormattingInfo info;
  const TdxParagraphFrameHorizontalPositionCalculator horizontal(Identity);
  const TdxParagraphFrameVerticalPositionCalculator vertical(Identity);
  struct THCase {
    FHT Type;
    FH Alignment;
    int32_t X;
    int32_t Expected;
  };
  // A coordinate of 0 leaves the placing to the alignment: Center gives 100 + (750 - 200) / 2 =
  // 375. Any other value here overrides it: Column with 50 gives 120 + 50 = 170 despite Center,
  // and Page with 50 gives 50 despite Right.
  for (const THCase& c : {THCase{FHT::Margin, FH::Center, 0, 375}, THCase{FHT::Page, FH::Right, 0, 800},
                          THCase{FHT::Page, FH::Inside, 0, 800}, THCase{FHT::Column, FH::Outside, 0, 120},
                          THCase{FHT::Column, FH::Center, 50, 170}, THCase{FHT::Page, FH::Right, 50, 50}}) {
    info.SetHorizontalPositionType(c.Type);
    info.SetHorizontalPositionAlignment(c.Alignment);
    info.SetX(c.X);
    EXPECT_EQ(horizontal.CalculateAbsoluteFloatingObjectX(info, Placement(), 200), c.Expected)
        << static_cast<int>(c.Type) << "/" << static_cast<int>(c.Alignment);
  }
  struct TVCase {
    FVT Type;
    FV Alignment;
    int32_t Y;
    int32_t Expected;
  };
  // The same rule holds vertically. Bottom on the page gives 1400 - 100 = 1300 and Center in the
  // margins 100 + (1200 - 100) / 2 = 650. A Y of 40 counts from the base instead: 500 + 40 = 540
  // for the paragraph and 100 + 40 = 140 for the margin.
  for (const TVCase& c : {TVCase{FVT::Page, FV::Bottom, 0, 1300}, TVCase{FVT::Margin, FV::Center, 0, 650},
                          TVCase{FVT::Paragraph, FV::Inline, 0, 500}, TVCase{FVT::Paragraph, FV::Top, 40, 540},
                          TVCase{FVT::Margin, FV::Outside, 0, 1200}, TVCase{FVT::Margin, FV::Top, 40, 140}}) {
    info.SetVerticalPositionType(c.Type);
    info.SetVerticalPositionAlignment(c.Alignment);
    info.SetY(c.Y);
    EXPECT_EQ(vertical.CalculateAbsoluteFloatingObjectY(info, Placement(), 100), c.Expected)
        << static_cast<int>(c.Type) << "/" << static_cast<int>(c.Alignment);
  }
}

// Objects of a document whose layout unit is the twip, placed at the origin.
class FloatingObjectSizeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Sizes in the model are twips too, so they reach the boxes without rounding or scaling.
    Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
    // Two paragraphs: the anchors go into the first, and the second, with index 1, becomes the
    // frame.
    Story().InsertPlainText(0, u"ab\rcd");
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxFloatingObjectAnchorRun& Anchor(const TdxSize& ASize, int32_t ARotationDegrees) {
    TdxFloatingObjectAnchorRun* run = nullptr;
    InModelUpdate(Model, [&] {
      run = Story().InsertFloatingObjectAnchor(1);
      run->GetFloatingObjectProperties().SetActualSize(ASize);
      run->GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
      // The shape stores its rotation in 60000ths of a degree.
      run->GetShape().SetRotation(ARotationDegrees * 60000);
    });
    return *run;
  }

  TdxDocumentModel Model;
};

TEST_F(FloatingObjectSizeTest, ARotatedPictureWrapsByItsRotatedExtentsWithItsShapeCentredOnThem) {
  TdxFloatingObjectAnchorRun& run = Anchor({600, 300}, 90);
  InModelUpdate(Model, [&] { run.GetFloatingObjectProperties().SetLeftDistance(10); });
  TdxFloatingObjectAnchorBox box;
  box.SetFloatingObjectRun(&run);
  // The box is not part of a layout; the controller needs just its run to work out the four
  // rectangles checked below.
  TdxFloatingObjectSizeController(Story()).UpdateFloatingObjectBox(box);
  EXPECT_EQ(box.ShapeBounds(), (TdxRect{0, 0, 600, 300}));
  EXPECT_EQ(box.ContentBounds(), (TdxRect{0, 0, 600, 300}));
  EXPECT_EQ(box.GetActualSizeBounds(), (TdxRect{0, 0, 600, 300}));
  // Turned by 90 degrees about its centre at 300, 150, the 600 x 300 shape covers 150..450 across
  // and -150..450 down. The left distance of 10 then moves the left edge to 140. The other
  // rectangles stay unturned.
  EXPECT_EQ(box.ActualBounds(), (TdxRect{140, -150, 450, 450}));
}

TEST_F(FloatingObjectSizeTest, AnOutlineGrowsTheShapeAndTheContentStaysInsideIt) {
  TdxFloatingObjectAnchorRun& run = Anchor({600, 300}, 0);
  InModelUpdate(Model, [&] {
    run.GetShape().SetOutlineColor(TdxAlphaColors::Black);
    run.GetShape().SetOutlineWidth(20);
  });
  TdxFloatingObjectAnchorBox box;
  box.SetFloatingObjectRun(&run);
  TdxFloatingObjectSizeController(Story()).UpdateFloatingObjectBox(box);
  // The outline of 20 is added outside the object on each side, so 0..600 becomes -20..620. The
  // content keeps its full size, and the wrap bounds grow with the shape as no distances are set.
  EXPECT_EQ(box.ShapeBounds(), (TdxRect{-20, -20, 620, 320}));
  EXPECT_EQ(box.ContentBounds(), (TdxRect{0, 0, 600, 300}));
  EXPECT_EQ(box.ActualBounds(), (TdxRect{-20, -20, 620, 320}));
}

TEST_F(FloatingObjectSizeTest, AFrameWithABorderIsWidenedByTheGapThePaddingAndTheBorder) {
  struct TCase {
    int32_t Padding;
    int32_t Extension;
  };
  // The second summand is the left border, 20 wide plus its offset of 10. The first is 15 without
  // padding and 45 with a padding of 1, so the frame's left edge stands at -45 and at -75.
  for (const TCase& c : {TCase{0, 15 + 30}, TCase{1, 45 + 30}}) {
    InModelUpdate(Model, [&] {
      TdxSimpleParagraph& paragraph = *Story().GetParagraphs()->GetItem(1);
      paragraph.CreateFrameProperties();
      TdxFrameProperties& frame = *paragraph.GetFrameProperties();
      frame.SetWidth(1000);
      frame.SetHeight(400);
      frame.SetHorizontalPadding(c.Padding);
      TdxBorderInfo border;
      border.SetStyle(TdxBorderLineStyle::Single);
      border.SetWidth(20);
      border.SetOffset(10);
      // Just the left and top borders are set, so the right and bottom edges must stay at 1000 and
      // 400.
      paragraph.SetLeftBorder(border);
      paragraph.SetTopBorder(border);
    });
    TdxParagraphFrameBox box(&Story(), 1);
    TdxFloatingObjectSizeController(Story()).UpdateParagraphFrameBox(box);
    EXPECT_EQ(box.Bounds(), (TdxRect{-c.Extension, 0, 1000, 400})) << c.Padding;
    EXPECT_EQ(box.ExtendedBounds(), box.Bounds());
    // The two borders act differently: the left one pushes the frame's edge outwards and leaves
    // the content at 0, while the top one leaves the frame at 0 and moves the content down by 20 +
    // 10 = 30.
    EXPECT_EQ(box.ContentBounds(), (TdxRect{0, 30, 1000, 400})) << c.Padding;
  }
}

}  // namespace
