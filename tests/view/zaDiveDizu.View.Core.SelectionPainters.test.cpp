/*
 * Two recording doubles check what the selection painters draw: one stands in for the canvas and
 * keeps brushes, pens and render modes, the other stands in for the concrete painter and writes
 * each primitive down as a short text. The fixture chains them, so selection items taken from a
 * formatted view are drawn through the text painter, and only what that painter does not override
 * reaches the canvas. Tests therefore compare strings for the order and place of the primitives,
 * and device records for colours, gradients and quality. The remaining tests need no painter and
 * check which mouse cursor a handle gets, also when its object is turned.
 */
#include "view/zaDiveDizu.View.Core.SelectionPainters.h"

#include "TestDiveDizuViewFixture.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "support/RecordingCanvasDevice.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Packs without masking, so each part must lie in 0 to 255 or it spills into its neighbour.
// Argb(255, 202, 234, 237) gives 0xFFCAEAED.
constexpr TdxAlphaColor Argb(uint32_t A, uint32_t R, uint32_t G, uint32_t B) { return A << 24 | R << 16 | G << 8 | B; }

// Writes the four edges, not a size. Expected strings built by hand must use right and bottom as
// well.
std::string Text(const TdxRect& R) {
  return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom);
}

// Keeps every ellipse, fill and line the hot zones ask the canvas for.
class TShapeDevice : public TRecordingDevice {
public:
  // The mode is copied at the moment of the call, so a painter that puts its modes back later does
  // not change what was kept.
  void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                    const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AMode) override {
    TRecordingDevice::FillPolygons(ATransform, AClip, ABrush, APolygons, AMode);
    Brushes.push_back(ABrush);
    Modes.push_back(Current);
  }
  void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                 const std::vector<TdxPointF>& APoints, bool AClosed) override {
    TRecordingDevice::DrawLines(ATransform, AClip, APen, APoints, AClosed);
    Pens.push_back(APen);
  }
  // Pen and brush are each optional. One call with both counts as one ellipse but adds to both
  // lists; a call with only one adds only to that list.
  void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                   const TdxBrushData* ABrush, const TdxRectF& ARect) override {
    TRecordingDevice::DrawEllipse(ATransform, AClip, APen, ABrush, ARect);
    if (ABrush) Brushes.push_back(*ABrush);
    if (APen) Pens.push_back(*APen);
    Modes.push_back(Current);
    ++Ellipses;
  }
  // Only remembers the modes; the drawing calls that follow pair themselves with this value.
  void SetRenderModes(const TdxRenderModes& AModes) override { Current = AModes; }
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap, const TdxRectF& ADest,
                  const TdxRectF& ASource, float AOpacity) override {
    TRecordingDevice::DrawBitmap(ATransform, AClip, ABitmap, ADest, ASource, AOpacity);
    Pictures.push_back(ADest);
    Opacity = AOpacity;
  }

  std::vector<TdxRectF> Pictures;
  // Holds the last bitmap's opacity only. It starts at 0, so a check for 1 cannot pass unless a
  // bitmap was drawn.
  float Opacity = 0;

  std::vector<TdxBrushData> Brushes;
  std::vector<TdxPenData> Pens;
  // Filled by polygons and ellipses but not by lines, so an index here does not match the same
  // index in Pens.
  std::vector<TdxRenderModes> Modes;
  TdxRenderModes Current;
  int Ellipses = 0;
};

// The concrete painters' part, written down.
class TRecordingSelectionPainter : public TzaDiveDizuSelectionPainter {
public:
  using TzaDiveDizuSelectionPainter::TzaDiveDizuSelectionPainter;
  void FillRectangle(const TdxRect& ABounds) override { Calls.push_back("fill " + Text(ABounds) + Turned()); }
  void DrawRectangle(const TdxRect& ABounds) override { Calls.push_back("frame " + Text(ABounds) + Turned()); }
  void DrawLine(const TdxPoint& AFrom, const TdxPoint& ATo) override {
    Calls.push_back("line " + Text({AFrom.X, AFrom.Y, ATo.X, ATo.Y}));
  }
  void DrawRectangularHotZone(const TdxRect& ABounds, TdxAlphaColor AColor) override {
    Calls.push_back("square " + Text(ABounds) + Colour(AColor));
  }
  void DrawEllipticHotZone(const TdxRect& ABounds, TdxAlphaColor AColor) override {
    Calls.push_back("round " + Text(ABounds) + Colour(AColor));
  }
  // Looks at the transform at the time of the call. Only fills and frames carry this mark; lines
  // and handles are recorded without it.
  std::string Turned() const { return Graphics().WorldTransform().IsIdentity() ? "" : " turned"; }
  // An unexpected colour becomes " other", so it fails a comparison instead of passing as one of
  // the two known ones.
  static std::string Colour(TdxAlphaColor AColor) {
    return AColor == HotZoneGradientColor ? " plain" : AColor == HotZoneRotationGradientColor ? " rotation" : " other";
  }

  std::vector<std::string> Calls;
};

TEST(SelectionPainterColours, AreTheHandlesAndTheSelectionColours) {
  EXPECT_EQ(TdxOfficeSelectionPainter::HotZoneGradientColor, Argb(255, 202, 234, 237));
  EXPECT_EQ(TdxOfficeSelectionPainter::HotZoneRotationGradientColor, Argb(255, 136, 228, 58));
  EXPECT_EQ(TdxOfficeSelectionPainter::HotZoneBorderColor, 0xFF808080u);
  EXPECT_EQ(TdxOfficeSelectionPainter::ShapeBorderColor, Argb(255, 90, 147, 211));
  EXPECT_EQ(TdxOfficeSelectionPainter::ShapeBorderWidth, 1);
  // The alpha of 127 out of 255 makes the selection about half transparent, so text under the fill
  // can still be seen.
  EXPECT_EQ(TzaDiveDizuSelectionPainter::SelectionColor, Argb(127, 80, 151, 227));
}

class SelectionPainterTest : public TViewTest {
protected:
  SelectionPainterTest() : Device(std::make_shared<TShapeDevice>()), Graphics(Device), Painter(Graphics) {}

  // Items covers the first page only, and the fixture owns the list for as long as a test draws
  // from it.
  void InsertPictureAndSelectIt() {
    ShowSelectedPicture();
    Items = View->SelectionLayout().GetPageSelection(View->DocumentLayout().Pages().First());
  }

  // Members are built in the order they are declared, and each of the first three is made from the
  // one before it. Reordering them would hand an unbuilt object to a constructor.
  std::shared_ptr<TShapeDevice> Device;
  TdxGraphics Graphics;
  TRecordingSelectionPainter Painter;
  std::unique_ptr<TdxSelectionLayoutItemList> Items;
};

// One frame and eight handles make the nine calls.
TEST_F(SelectionPainterTest, ASelectedPictureIsFramedWithRoundCornersAndSquareEdgeHandles) {
  InsertPictureAndSelectIt();
  ASSERT_TRUE(Items && Items->Count() == 1);
  Items->GetItem(0)->Draw(Painter);
  ASSERT_EQ(Painter.Calls.size(), 9u);
  EXPECT_EQ(Painter.Calls[0].rfind("frame ", 0), 0u);
  int round = 0;
  int square = 0;
  // Starts at 1 to skip the frame. A search backwards from position 0 can match only at the start,
  // so it is a prefix test whose result adds 0 or 1. The " plain" check also rules out a rotation
  // handle.
  for (size_t i = 1; i < Painter.Calls.size(); ++i) {
    round += Painter.Calls[i].rfind("round ", 0) == 0;
    square += Painter.Calls[i].rfind("square ", 0) == 0;
    EXPECT_NE(Painter.Calls[i].find(" plain"), std::string::npos) << Painter.Calls[i];
  }
  EXPECT_EQ(round, 4);
  EXPECT_EQ(square, 4);
}

TEST_F(SelectionPainterTest, ARowSelectionIsFilledOverItsBounds) {
  SetParagraphs({u"abc def"});
  FormatAndShow();
  Select(0, 3);
  // The selection was changed after the view was shown, so its layout is dropped and built again
  // before the items are read.
  View->SelectionLayout().Invalidate();
  View->SelectionLayout().Update();
  Items = View->SelectionLayout().GetPageSelection(View->DocumentLayout().Pages().First());
  ASSERT_TRUE(Items && Items->Count() == 1);
  auto* row = dynamic_cast<TdxRowSelectionLayoutBase*>(Items->GetItem(0));
  ASSERT_NE(row, nullptr);
  row->Draw(Painter);
  // The whole list is compared: exactly one fill, and no " turned" mark, since the row is drawn
  // under the identity transform.
  EXPECT_EQ(Painter.Calls, std::vector<std::string>{"fill " + Text(row->Bounds())});
}

// A selection item of an object that cannot be resized: a text box's frame.
class TFixedObjectSelection : public TdxRectangularObjectSelectionLayout {
public:
  using TdxRectangularObjectSelectionLayout::TdxRectangularObjectSelectionLayout;
};

TEST_F(SelectionPainterTest, AnObjectThatCannotBeResizedIsFilledAndTurnedWithItsBox) {
  InsertPictureAndSelectIt();
  // The numbers are edges, so the box is 200 wide and 100 high.
  TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(&Story(), {100, 100, 300, 200}));
  box->SetRotationAngle(30);
  TFixedObjectSelection item(View.get(), &Story(), 1, box.Get());
  // The view's last item still has the picture's handles: they are drawn too.
  Painter.Draw(item);
  ASSERT_FALSE(Painter.Calls.empty());
  // The bounds are those of the unturned box; the 30 degrees appear only in the world transform
  // during the fill.
  EXPECT_EQ(Painter.Calls[0], "fill 100,100,300,200 turned");
  // A transform left behind would turn whatever is drawn next.
  EXPECT_TRUE(Graphics.WorldTransform().IsIdentity());
}

TEST_F(SelectionPainterTest, TheRotationHandleHasALineToTheTopEdgeAndAGreenKnob) {
  InsertPictureAndSelectIt();
  TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(&Story(), {100, 100, 300, 200}));
  TdxRectangularObjectRotationHotZone zone(box.Get(), nullptr, &Story());
  zone.SetBounds({190, 20, 210, 40});
  zone.SetLineEnd({200, 100});
  Painter.DrawHotZone(zone);
  // The line starts at the middle of the handle, (190 + 210) / 2 = 200 and (20 + 40) / 2 = 30, and
  // ends at the line end set above. It comes first, so the knob is painted over its start.
  EXPECT_EQ(Painter.Calls, (std::vector<std::string>{"line 200,30,200,100", "round 190,20,210,40 rotation"}));
}

TEST_F(SelectionPainterTest, AHandleIsAGradientFromItsColourToWhiteWithAGreyOutlineInHighQuality) {
  TzaDiveDizuSelectionPainter& painter = Painter;
  // The qualified name bypasses virtual dispatch. A plain call would reach the recording override
  // and leave nothing on the device.
  painter.TdxOfficeSelectionPainter::DrawEllipticHotZone({0, 0, 20, 20}, TdxOfficeSelectionPainter::HotZoneGradientColor);
  ASSERT_EQ(Device->Ellipses, 2);
  const TdxBrushData& fill = Device->Brushes.front();
  EXPECT_EQ(fill.Kind, TdxBrushData::TKind::LinearGradient);
  EXPECT_EQ(fill.Mode, TdxLinearGradientMode::Vertical);
  EXPECT_EQ(fill.Color, TdxOfficeSelectionPainter::HotZoneGradientColor);
  EXPECT_EQ(fill.EndColor, TdxAlphaColors::White);
  ASSERT_TRUE(fill.SigmaBell.has_value());
  EXPECT_EQ(fill.SigmaBell->X, 1.0f);
  EXPECT_EQ(fill.SigmaBell->Y, 0.5f);
  ASSERT_FALSE(Device->Pens.empty());
  EXPECT_EQ(Device->Pens.back().Color, TdxOfficeSelectionPainter::HotZoneBorderColor);
  EXPECT_EQ(Device->Pens.back().Width, 1);
  // Taken from the record of the first ellipse, because by now the graphics object has its default
  // modes again.
  EXPECT_EQ(Device->Modes.front().Smoothing, TdxSmoothingMode::HighQuality);
  EXPECT_EQ(Device->Modes.front().PixelOffset, TdxPixelOffsetMode::HighQuality);
  // Put back afterwards.
  EXPECT_EQ(Graphics.SmoothingMode(), TdxSmoothingMode::Default);
  EXPECT_EQ(Graphics.PixelOffsetMode(), TdxPixelOffsetMode::Default);
}

TEST_F(SelectionPainterTest, TheAnchorEndsAtTheAnchorPointSnappedToAWholePixel) {
  SetParagraphs({u"ab"});
  FormatAndShow();
  // The expected values below are worked out with a fixed 96, so the model must use the same
  // resolution.
  ASSERT_EQ(Model().ScreenDpiX(), 96);
  ASSERT_EQ(Model().ScreenDpiY(), 96);
  TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(&Story(), {}));
  TdxFloatingObjectAnchorSelectionLayout anchor(View.get(), &Story(), 0, box.Get());
  anchor.SetAnchorBounds({301, 200, 331, 230});
  Painter.Draw(anchor);
  ASSERT_EQ(Device->Pictures.size(), 1u);
  const TdxDocumentLayoutUnitConverter& units = Model().LayoutUnitConverter();
  // Going to pixels and back moves a value onto a whole pixel, which is the snapping the painter
  // is expected to do.
  const auto onPixel = [&](int32_t AValue) { return units.PixelsToLayoutUnits(units.LayoutUnitsToPixels(AValue, 96), 96); };
  const int32_t size = units.PixelsToLayoutUnits(16, 96);
  const TdxRectF dest = Device->Pictures[0];
  // The glyph's top right corner is the anchor point: it extends 16 pixels to the left and 16
  // down. The right and bottom edges of the anchor bounds play no part.
  EXPECT_EQ(dest.Left, onPixel(301) - size);
  EXPECT_EQ(dest.Top, onPixel(200));
  EXPECT_EQ(dest.Right, onPixel(301));
  EXPECT_EQ(dest.Bottom, onPixel(200) + size);
  EXPECT_EQ(Device->Opacity, 1);
}

TEST(SelectionPainterAnchor, IsASixteenPixelGlyph) {
  // The size agrees with the 16 pixels the anchor is drawn at in the test above.
  TdxSmartImage& image = TzaDiveDizuSelectionPainter::AnchorImage();
  EXPECT_EQ(image.Size(), (TdxSize{16, 16}));
}

// ---- hot zone cursors ----

TEST(HotZoneCursor, EachHandleHasItsSizingCursor) {
  // No story is given to the box or the zones, so choosing a cursor has to work without one. The
  // box is declared before the cases and so outlives the zones that were given its pointer.
  TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(nullptr, {0, 0, 100, 100}));
  struct TCase { std::unique_ptr<TdxHotZone> Zone; TCursor Cursor; };
  // Opposite handles share a cursor, as they resize along the same axis. The owning pointers
  // cannot be copied, hence a plain array that is walked by reference.
  TCase cases[] = {
      {std::make_unique<TdxRectangularObjectTopLeftHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeNWSE()},
      {std::make_unique<TdxRectangularObjectTopMiddleHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeNS()},
      {std::make_unique<TdxRectangularObjectTopRightHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeNESW()},
      {std::make_unique<TdxRectangularObjectMiddleLeftHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeWE()},
      {std::make_unique<TdxRectangularObjectMiddleRightHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeWE()},
      {std::make_unique<TdxRectangularObjectBottomLeftHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeNESW()},
      {std::make_unique<TdxRectangularObjectBottomMiddleHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeNS()},
      {std::make_unique<TdxRectangularObjectBottomRightHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::SizeNWSE()},
      {std::make_unique<TdxRectangularObjectRotationHotZone>(box.Get(), nullptr, nullptr), TzaDiveDizuCursors::BeginRotate()},
  };
  for (const TCase& c : cases) EXPECT_EQ(GetHotZoneCursor(*c.Zone), c.Cursor);
}

TEST(HotZoneCursor, TurnsWithARotatedObject) {
  TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(nullptr, {0, 0, 100, 100}));
  const TdxMatrix backward = TdxMatrix::Rotation(-90);
  TdxRectangularObjectTopMiddleHotZone topMiddle(box.Get(), nullptr, nullptr);
  TdxRectangularObjectTopLeftHotZone topLeft(box.Get(), nullptr, nullptr);
  topMiddle.SetHitTestTransform(&backward);
  topLeft.SetHitTestTransform(&backward);
  box->SetRotationAngle(90);
  EXPECT_EQ(GetHotZoneCursor(topMiddle), TzaDiveDizuCursors::SizeWE());
  // The hit test transform stays at -90 while the box goes to 45. A turn by 90 would give
  // SizeNESW, so the expected SizeNS follows the box's own angle.
  box->SetRotationAngle(45);
  EXPECT_EQ(GetHotZoneCursor(topLeft), TzaDiveDizuCursors::SizeNS());
}

TEST(HotZoneCursor, ARotatedCursorIsTheNearestSizingCursor) {
  struct TCase { TCursor Default; float Rotation; TCursor Expected; };
  // Positive angles turn clockwise, and an axis repeats every 180 degrees: 400 acts as 40 and
  // takes SizeNS to SizeNESW. Each cursor covers about 45 degrees. From SizeWE, the limits 22.5,
  // 67.5 and 112.5 go to the diagonal cursors, while 157.5 is SizeWE again. Cursors that are not
  // sizing cursors come back unchanged at any angle.
  const TCase cases[] = {
      {TzaDiveDizuCursors::SizeWE(), 0, TzaDiveDizuCursors::SizeWE()},
      {TzaDiveDizuCursors::SizeWE(), -22.4f, TzaDiveDizuCursors::SizeWE()},
      {TzaDiveDizuCursors::SizeWE(), -22.5f, TzaDiveDizuCursors::SizeNESW()},
      {TzaDiveDizuCursors::SizeWE(), -67.5f, TzaDiveDizuCursors::SizeNESW()},
      {TzaDiveDizuCursors::SizeWE(), -67.6f, TzaDiveDizuCursors::SizeNS()},
      {TzaDiveDizuCursors::SizeWE(), -112.5f, TzaDiveDizuCursors::SizeNWSE()},
      {TzaDiveDizuCursors::SizeWE(), -157.5f, TzaDiveDizuCursors::SizeWE()},
      {TzaDiveDizuCursors::SizeNS(), 720, TzaDiveDizuCursors::SizeNS()},
      {TzaDiveDizuCursors::SizeNS(), 400, TzaDiveDizuCursors::SizeNESW()},
      {TzaDiveDizuCursors::SizeNWSE(), 300, TzaDiveDizuCursors::SizeWE()},
      {TzaDiveDizuCursors::SizeNESW(), -315.5f, TzaDiveDizuCursors::SizeWE()},
      {TzaDiveDizuCursors::SizeNESW(), -270, TzaDiveDizuCursors::SizeNWSE()},
      {TzaDiveDizuCursors::BeginRotate(), 90, TzaDiveDizuCursors::BeginRotate()},
      {TzaDiveDizuCursors::Default(), 45, TzaDiveDizuCursors::Default()},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CalculateRotatedCursor(c.Default, c.Rotation), c.Expected) << c.Default << " turned by " << c.Rotation;
}

}  // namespace
}  // namespace velmo::test
