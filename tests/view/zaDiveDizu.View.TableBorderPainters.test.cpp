/*
 * Checks how table borders and corners become filled rectangles or stroked lines. Border and
 * corner painters draw into a recording wrapper that takes its snapping from a real GDI+ style
 * painter, so the expected rectangles include device pixel rounding. Plain and double borders end
 * up in the wrapper's fill list, while a border with a character line goes through the pattern
 * line painters into the line recorder. Stub borders and corners supply sides, sizes and patterns
 * directly, without a table being laid out. The last test leaves the recorder out and runs the
 * real wrapper down to a recording device.
 */
#include "view/zaDiveDizu.View.TableBorderPainters.h"

#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "support/RecordingCanvasDevice.h"
#include "view/support/LineRecordingSupport.h"
#include "view/zaDiveDizu.View.PatternLinePainters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

using velmo::test::TLineRecordingSupport;

// Equality compares the floats exactly, so expected bounds must be values the arithmetic reaches
// without rounding error; where it can't, a test compares single edges with EXPECT_FLOAT_EQ.
struct TFill {
  TdxAlphaColor Color;
  TdxRectF Bounds;
  bool operator==(const TFill&) const = default;
};

// GoogleTest prints a failed comparison through this. The switch back to std::dec matters because
// std::hex stays set on the stream and would turn later integers into hexadecimal.
std::ostream& operator<<(std::ostream& AStream, const TFill& AFill) {
  const TdxRectF& r = AFill.Bounds;
  return AStream << std::hex << AFill.Color << std::dec << " (" << r.Left << ", " << r.Top << ", " << r.Right << ", "
                 << r.Bottom << ")";
}

// Snaps through a real painter and keeps the fills.
class TRecordingWrapper : public IdxPainterWrapper {
public:
  // Holds references only, so the painter and both line painters must outlive the wrapper.
  TRecordingWrapper(TdxPainter& APainter, IdxCharacterLinePainter& AHorizontal, IdxCharacterLinePainter& AVertical)
      : FPainter(APainter), FHorizontal(AHorizontal), FVertical(AVertical) {}
  // The fill stops here and isn't passed on to FPainter. Fills keeps the order of the calls, and
  // the tests that compare whole lists depend on that order.
  void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) override { Fills.push_back({AColor, ABounds}); }
  TdxPointF GetSnappedPoint(const TdxPointF& APoint) override { return FPainter.GetSnappedPoint(APoint); }
  void SnapWidths(std::vector<float>& AWidths) override { FPainter.SnapWidths(AWidths); }
  void SnapHeights(std::vector<float>& AHeights) override { FPainter.SnapHeights(AHeights); }
  IdxCharacterLinePainter& GetHorizontalLinePainter() override { return FHorizontal; }
  IdxCharacterLinePainter& GetVerticalLinePainter() override { return FVertical; }

  std::vector<TFill> Fills;

private:
  TdxPainter& FPainter;
  IdxCharacterLinePainter& FHorizontal;
  IdxCharacterLinePainter& FVertical;
};

// A border of given sides with given corners.
class TBorderViewInfo : public TdxTableBorderViewInfoBase {
public:
  // AType is a set of side bits, so one object can stand for several sides. The border and corners
  // are borrowed and must outlive this object; a null corner means the border has nothing to make
  // room for at that end.
  TBorderViewInfo(uint8_t AType, const TdxBorderInfo* ABorder, TdxCornerViewInfoBase* AStart = nullptr,
                  TdxCornerViewInfoBase* AEnd = nullptr)
      : FType(AType), FBorder(ABorder), FStart(AStart), FEnd(AEnd) {}
  const TdxBorderInfo* GetBorder() const override { return FBorder; }
  uint8_t GetBorderType() const override { return FType; }
  TdxCornerViewInfoBase* GetStartCorner() const override { return FStart; }
  TdxCornerViewInfoBase* GetEndCorner() const override { return FEnd; }
  // Throws so that a drawing path that starts converting units fails its test instead of working
  // with a made-up converter.
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override { throw std::logic_error("unused"); }
  TdxRect GetBounds(const TdxTableViewInfo&) const override { return {}; }

private:
  uint8_t FType;
  const TdxBorderInfo* FBorder;
  TdxCornerViewInfoBase* FStart;
  TdxCornerViewInfoBase* FEnd;
};

// A corner of a given grid.
class TGridCorner : public TdxCornerViewInfoBase {
public:
  // AEdges are fractions of ASize, shared by columns and rows. N edges bound N - 1 cells each way,
  // so APattern needs N - 1 rows of N - 1 flags.
  TGridCorner(TdxCornerViewInfoType AType, float ASize, std::vector<float> AEdges, TdxCornerPattern APattern)
      : TdxCornerViewInfoBase(AType, ASize, ASize) {
    // The copy has to come before the move below, which leaves AEdges without its contents.
    FWidths = AEdges;
    FHeights = std::move(AEdges);
    FPattern = std::move(APattern);
  }
  TdxAlphaColor GetColor() const override { return 0xFF00FF00; }
};

// Layout units of one device pixel by default.
class TBorderPainters : public ::testing::Test {
protected:
  TBorderPainters()
      : Converter(TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, 96)),
        Graphics(std::make_shared<velmo::test::TRecordingDevice>()), Painter(Graphics),
        Horizontal(LineSupport, *Converter), Vertical(LineSupport, *Converter),
        Wrapper(Painter, Horizontal, Vertical) {
    Border.SetColor(0xFFFF0000);
  }

  // Members are initialised in declaration order, whatever the constructor's list says. The
  // painter needs Graphics, the line painters need LineSupport and the converter, and Wrapper
  // needs them all, so it has to stay below them.
  std::unique_ptr<TdxDocumentLayoutUnitConverter> Converter;
  // Painter keeps working on this object, so a page unit set here inside a test still changes how
  // later widths are snapped.
  TdxGraphics Graphics;
  TdxGdiPlusPainter Painter;
  TLineRecordingSupport LineSupport;
  TzaDiveDizuHorizontalPatternLinePainter Horizontal;
  TzaDiveDizuVerticalPatternLinePainter Vertical;
  TRecordingWrapper Wrapper;
  TdxBorderInfo Border;
};

TEST_F(TBorderPainters, ASingleBorderOfWidthZeroIsOneUnitWide) {
  TdxSingleBorderPainter painter(Wrapper, 0, nullptr);
  painter.DrawHorizontalBorder(0xFF000000, {10, 20}, 50);
  ASSERT_EQ(Wrapper.Fills.size(), 1u);
  EXPECT_EQ(Wrapper.Fills[0], (TFill{0xFF000000, {10, 20, 60, 21}}));
}

// The compound values are fractions of the thickness, taken in pairs as the start and end of a
// line. With 30 they become 0, 10, 20 and 30: one line from 0 to 10, a gap, and one from 20 to 30.
// The vertical border applies the same offsets to x.
TEST_F(TBorderPainters, ADoubleBorderDrawsTwoLinesAtItsCompoundEdges) {
  const float compound[] = {0, 1.0f / 3, 2.0f / 3, 1};
  TdxDoubleBorderPainter painter(Wrapper, 30, compound);
  painter.DrawHorizontalBorder(0xFF000000, {0, 100}, 40);
  painter.DrawVerticalBorder(0xFF000000, {200, 0}, 40);
  const std::vector<TFill> expected{{0xFF000000, {0, 100, 40, 110}},
                                    {0xFF000000, {0, 120, 40, 130}},
                                    {0xFF000000, {200, 0, 210, 40}},
                                    {0xFF000000, {220, 0, 230, 40}}};
  EXPECT_EQ(Wrapper.Fills, expected);
}

TEST_F(TBorderPainters, DoubleBorderLinesAreSnappedToWholeDevicePixels) {
  // Each third of 3.2 pixels snaps to 3 pixels, which is 3 * 3.125 = 9.375 units. The second line
  // starts after a line and a gap, at 6 pixels or 18.75 units.
  Graphics.SetPageUnit(TdxGraphicUnit::guDocument);  // 10 units are 3.2 pixels
  const float compound[] = {0, 1.0f / 3, 2.0f / 3, 1};
  TdxDoubleBorderPainter painter(Wrapper, 30, compound);
  painter.DrawHorizontalBorder(0xFF000000, {0, 0}, 40);
  ASSERT_EQ(Wrapper.Fills.size(), 2u);
  EXPECT_FLOAT_EQ(Wrapper.Fills[0].Bounds.Height(), 9.375f);
  EXPECT_FLOAT_EQ(Wrapper.Fills[1].Bounds.Top, 18.75f);
  EXPECT_FLOAT_EQ(Wrapper.Fills[1].Bounds.Height(), 9.375f);
}

TEST_F(TBorderPainters, ASingleBorderWithACharacterLineDrawsThroughTheLinePainter) {
  TdxUnderlineDashed dashed;
  TdxSingleBorderPainter painter(Wrapper, 2, &dashed);
  painter.DrawVerticalBorder(0xFF000000, {10, 0}, 50);
  // No fill may accompany the stroke, or the border would be drawn twice.
  EXPECT_TRUE(Wrapper.Fills.empty());
  ASSERT_EQ(LineSupport.Lines.size(), 1u);
  // The band (10, 0, 2, 50) shifted by half its thickness so the centred pen covers it.
  EXPECT_EQ(LineSupport.Lines[0].Points, (std::vector<TdxPointF>{{11, 0}, {11, 50}}));
}

// A Normal corner is centred on the cell's left edge: 100 - 6 / 2 = 97, so it ends at 103 and the
// border starts there. With no end corner the border runs on to 300.
TEST_F(TBorderPainters, AStartCornerMovesTheBorderToItsRightEdge) {
  TdxSingleLineCornerViewInfo corner(&Border, nullptr, nullptr, nullptr, 6, 6, TdxCornerViewInfoType::Normal);
  const TBorderViewInfo info(TdxBorderTypes::Top, &Border, &corner);
  TdxSingleBorderPainter painter(Wrapper, 2, nullptr);
  painter.DrawBorder(info, TdxRect{100, 50, 300, 80});
  ASSERT_EQ(Wrapper.Fills.size(), 1u);
  EXPECT_EQ(Wrapper.Fills[0], (TFill{0xFFFF0000, {103, 50, 300, 52}}));  // corner from 97, 6 wide
}

// The corner takes the first 4 units of height, so the border starts at 50 + 4 = 54. Centring 3
// units on x = 300 gives 298.5, which lands on 298, and the full thickness is kept up to 301.
TEST_F(TBorderPainters, AVerticalBorderAfterANormalCornerIsCentredOnItsEdge) {
  TdxSingleLineCornerViewInfo corner(&Border, nullptr, nullptr, nullptr, 4, 4, TdxCornerViewInfoType::Normal);
  const TBorderViewInfo info(TdxBorderTypes::Right, &Border, &corner);
  TdxSingleBorderPainter painter(Wrapper, 3, nullptr);
  painter.DrawBorder(info, TdxRect{100, 50, 300, 80});
  ASSERT_EQ(Wrapper.Fills.size(), 1u);
  EXPECT_EQ(Wrapper.Fills[0], (TFill{0xFFFF0000, {298, 54, 301, 80}}));
}

// The bottom border starts at the rectangle's bottom edge and grows downwards, from 10 to 11,
// outside the rectangle.
TEST_F(TBorderPainters, ABorderWithoutColourIsBlack) {
  const TdxBorderInfo colourless;
  const TBorderViewInfo info(TdxBorderTypes::Bottom, &colourless);
  TdxSingleBorderPainter painter(Wrapper, 1, nullptr);
  painter.DrawBorder(info, TdxRect{0, 0, 10, 10});
  ASSERT_EQ(Wrapper.Fills.size(), 1u);
  EXPECT_EQ(Wrapper.Fills[0], (TFill{TdxAlphaColors::Black, {0, 10, 10, 11}}));
}

// Top and Left are combined in one type value, so a single DrawBorder call has to draw a
// horizontal and a vertical line.
TEST_F(TBorderPainters, BothKindsOfSidesAreDrawnForOneBorder) {
  const TBorderViewInfo info(TdxBorderTypes::Top | TdxBorderTypes::Left, &Border);
  TdxSingleBorderPainter painter(Wrapper, 1, nullptr);
  painter.DrawBorder(info, TdxRect{0, 0, 10, 20});
  EXPECT_EQ(Wrapper.Fills.size(), 2u);
}

// Each type moves the origin from (100, 50) by none, half or all of the size 6 on each axis.
// InnerRightMiddle, for example, goes a whole width left and half a height up: (100 - 6, 50 - 3) =
// (94, 47).
TEST_F(TBorderPainters, CornerGridStartsWhereItsTypePlacesIt) {
  struct TCase {
    TdxCornerViewInfoType Type;
    TdxPointF Origin;
  } cases[] = {{TdxCornerViewInfoType::Normal, {97, 50}},
               {TdxCornerViewInfoType::OuterHorizontalStart, {94, 50}},
               {TdxCornerViewInfoType::OuterVerticalStart, {97, 44}},
               {TdxCornerViewInfoType::InnerTopLeft, {100, 50}},
               {TdxCornerViewInfoType::InnerRightMiddle, {94, 47}},
               {TdxCornerViewInfoType::InnerBottomRight, {94, 44}},
               {TdxCornerViewInfoType::InnerNormal, {97, 47}}};
  TdxTableCornerPainter painter;
  for (const TCase& item : cases) {
    const TGridCorner corner(item.Type, 6, {0, 1}, {{true}});
    EXPECT_EQ(painter.GetCornerSnappedPoint(Wrapper, corner, 100, 50), item.Origin)
        << static_cast<int>(item.Type);
  }
}

// Cells are 9 / 3 = 3 units, and the outer pattern index is the row, from the top. Row 2 starts at
// 20 + 6 = 26 and fills columns 0 and 1. These touch but stay two fills, since neighbouring cells
// aren't merged.
TEST_F(TBorderPainters, ACornerFillsTheCellsOfItsPattern) {
  const TGridCorner corner(TdxCornerViewInfoType::InnerTopLeft, 9, {0, 1.0f / 3, 2.0f / 3, 1},
                           {{true, false, true}, {false, false, false}, {true, true, false}});
  TdxTableCornerPainter().DrawCorner(Wrapper, 10, 20, corner);
  const std::vector<TFill> expected{{0xFF00FF00, {10, 20, 13, 23}},
                                    {0xFF00FF00, {16, 20, 19, 23}},
                                    {0xFF00FF00, {10, 26, 13, 29}},
                                    {0xFF00FF00, {13, 26, 16, 29}}};
  EXPECT_EQ(Wrapper.Fills, expected);
}

TEST_F(TBorderPainters, ACornerWithAnAllFalsePatternDrawsNothing) {
  const TGridCorner corner(TdxCornerViewInfoType::Normal, 6, {0, 0.5f, 1}, {{false, false}, {false, false}});
  TdxTableCornerPainter().DrawCorner(Wrapper, 10, 20, corner);
  EXPECT_TRUE(Wrapper.Fills.empty());
}

// Addresses are compared, so swapped line painters would be noticed. Snapping 2.7 to 2 shows that
// it rounds down, not to the nearest pixel.
TEST(TdxGraphicsPainterWrapper, ForwardsToThePainterAndHandsOutItsLinePainters) {
  auto device = std::make_shared<velmo::test::TRecordingDevice>();
  TdxGraphics graphics(device);
  TdxGdiPlusPainter painter(graphics);
  TLineRecordingSupport support;
  const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, 96);
  TzaDiveDizuHorizontalPatternLinePainter horizontal(support, *converter);
  TzaDiveDizuVerticalPatternLinePainter vertical(support, *converter);
  TdxGraphicsPainterWrapper wrapper(painter, horizontal, vertical);
  EXPECT_EQ(&wrapper.GetHorizontalLinePainter(), &horizontal);
  EXPECT_EQ(&wrapper.GetVerticalLinePainter(), &vertical);
  EXPECT_EQ(wrapper.GetSnappedPoint({2.7f, 3.2f}), (TdxPointF{2, 3}));
  wrapper.FillRectangle(0xFF123456, {0, 0, 4, 4});
  EXPECT_EQ(device->FillColors, std::vector<uint32_t>{0xFF123456});
}

}  // namespace
