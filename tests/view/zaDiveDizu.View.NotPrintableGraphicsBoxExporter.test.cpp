// Screen-only marks in device pixels at 96 DPI, the view at 100 % unless a test zooms it.
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/TestLogPainter.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// A border of a given kind and side, outside any table.
class TFakeBorder final : public TdxTableBorderViewInfoBase {
public:
  // Holds the border as a pointer and the converter as a reference and copies neither, so both
  // must outlive the fake. A null border is valid input: it means a side with no border set.
  TFakeBorder(const TdxBorderInfo* ABorder, uint8_t AType, const TdxDocumentModelUnitToLayoutUnitConverter& AConverter)
      : FBorder(ABorder), FType(AType), FConverter(AConverter) {}
  const TdxBorderInfo* GetBorder() const override { return FBorder; }
  uint8_t GetBorderType() const override { return FType; }
  TdxCornerViewInfoBase* GetStartCorner() const override { return nullptr; }
  TdxCornerViewInfoBase* GetEndCorner() const override { return nullptr; }
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override { return FConverter; }
  TdxRect GetBounds(const TdxTableViewInfo&) const override { return {}; }

private:
  const TdxBorderInfo* FBorder;
  uint8_t FType;
  const TdxDocumentModelUnitToLayoutUnitConverter& FConverter;
};

// The members are built in the order of their declaration: the canvas needs the device, the
// painter needs the canvas, and the exporter takes the marks and the painter. Moving one above
// what it uses would hand over an object not yet constructed.
class NotPrintableExporterTest : public TViewTest {
protected:
  NotPrintableExporterTest()
      : Device(std::make_shared<TRecordingDevice>()), Canvas(Device), Painter(Canvas),
        Exporter(&Model(), &Marks, *View, Painter) {}

  TdxCustomMarkExporter Marks;
  std::shared_ptr<TRecordingDevice> Device;
  TdxGraphics Canvas;
  TLogPainter Painter;
  TdxWinFormsNotPrintableGraphicsBoxExporter Exporter;
};

TEST_F(NotPrintableExporterTest, GridLinesAreDrawnOnlyOnInvisibleBordersWhileVisible) {
  using G = TzaDiveDizuTableGridLinesVisibility;
  TdxBorderInfo single;
  single.SetStyle(TdxBorderLineStyle::Single);
  single.SetWidth(20);
  TdxBorderInfo none;
  none.SetStyle(TdxBorderLineStyle::None);
  const struct {
    const char* Name;
    G GridLines;
    const TdxBorderInfo* Border;
    bool Drawn;
  } cases[] = {
      {"visible, no border", G::Visible, nullptr, true}, {"visible, None", G::Visible, &none, true},
      {"visible, single", G::Visible, &single, false},   {"auto, no border", G::Auto, nullptr, false},
      {"hidden, no border", G::Hidden, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Painter.Log.clear();
    Model().TableOptions().SetGridLines(c.GridLines);
    // Only the left side is named, so of the pixel rectangle 96,192 to 288,384 the expected line
    // is the edge at x = 96, from y = 192 down to 384.
    TFakeBorder border(c.Border, TdxBorderTypes::Left, Model().ToDocumentLayoutUnitConverter());
    // 300 layout units are an inch: 96 pixels.
    Exporter.ExportTableBorder(border, {300, 600, 900, 1200});
    EXPECT_EQ(Painter.Log, c.Drawn ? S{"lines 96,192 96,384"} : S{});
  }
  // The loop empties the log but not the pens, so a pen recorded by a case that drew is still here
  // after the last three cases, which draw nothing.
  ASSERT_FALSE(Painter.Pens.empty());
  const TdxPenData& pen = Painter.Pens.back();
  EXPECT_EQ(pen.Color, 0xFF1E90FFu);  // (255, 30, 144, 255)
  EXPECT_EQ(pen.Width, 1);
  EXPECT_EQ(pen.DashPattern, (std::vector<float>{3, 1}));
}

TEST_F(NotPrintableExporterTest, AGridLineRunsAlongTheFirstSideItsBorderNames) {
  const TdxRectF r{1, 2, 10, 20};
  using T = TdxBorderTypes;
  // Right is taken ahead of Top when both flags are set: the line stays at x = 10 and runs from
  // the top, 2, to the bottom, 20.
  EXPECT_EQ(TdxTableNotPrintableBorderExporter::BorderLine(T::Right | T::Top, r),
            (std::vector<TdxPointF>{{10, 2}, {10, 20}}));
  EXPECT_EQ(TdxTableNotPrintableBorderExporter::BorderLine(T::Bottom, r), (std::vector<TdxPointF>{{1, 20}, {10, 20}}));
  EXPECT_TRUE(TdxTableNotPrintableBorderExporter::BorderLine(0, r).empty());
}

TEST_F(NotPrintableExporterTest, BookmarkBracketsOpenAtTheStartAndCloseAtTheEnd) {
  TdxBookmarkBoxExporter brackets(Exporter);
  // With x = 10, top 20 and height 30 the upright stands one pixel to the left, at 9, and runs
  // from 21 to 49, one pixel inside each end. The arms are 4 pixels long: out to 13 for a start
  // and back to 5 for an end.
  EXPECT_EQ(brackets.BracketPoints(10, 20, 30, true), (std::vector<TdxPointF>{{13, 21}, {9, 21}, {9, 49}, {13, 49}}));
  EXPECT_EQ(brackets.BracketPoints(10, 20, 30, false), (std::vector<TdxPointF>{{5, 21}, {9, 21}, {9, 49}, {5, 49}}));
}

TEST_F(NotPrintableExporterTest, HiddenTextIsUnderlinedWithHalfPixelDotsEveryThreePixels) {
  // Rows are reference counted: the collection keeps this one.
  TdxRowCollection rows;
  TdxRow& row = *rows.Add(std::make_unique<TdxRow>());
  row.SetBounds({0, 0, 600, 300});
  row.SetBaseLineOffset(150);
  // From 0 to 300 units: 96 pixels, 32 dots.
  row.GetHiddenTextBoxes().push_back(std::make_unique<TdxHiddenTextUnderlineBox>(0, 0, 300));
  Exporter.ExportRow(row);
  ASSERT_EQ(Painter.Log.size(), 32u);
  EXPECT_EQ(Painter.Log[0], "line 0.0,48.0-0.5,48.0");
  EXPECT_EQ(Painter.Log[1], "line 3.0,48.0-3.5,48.0");
  // Dot 31 starts at 31 * 3 = 93; one more would start at 96, the end of the box, and is not
  // drawn.
  EXPECT_EQ(Painter.Log[31], "line 93.0,48.0-93.5,48.0");
}

TEST_F(NotPrintableExporterTest, ClipsGoToThePainterInPixelsAndComeBackInLayoutUnits) {
  Exporter.SetClipBounds({300, 600, 900, 1200});
  EXPECT_EQ(Painter.GetRectangularClipBounds(), (TdxRectF{96, 192, 288, 384}));
  // The setter multiplies by 96/300 and the getter has to undo it, so that a clip can be read and
  // set again without a shift.
  EXPECT_EQ(Exporter.GetClipBounds(), (TdxRectF{300, 600, 900, 1200}));
}

TEST_F(NotPrintableExporterTest, MarksFollowTheViewsZoomAndTheControlsScaleFactor) {
  // The zoom and the scale factor multiply; the pixel sizes of pens and dots stay.
  const struct {
    float Zoom, ControlScale;
    TdxRectF Expected;
  } cases[] = {{1, 1, {96, 192, 288, 384}}, {2, 1, {192, 384, 576, 768}}, {0.5f, 1, {48, 96, 144, 192}},
               {2, 1.5f, {288, 576, 864, 1152}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Zoom * c.ControlScale);
    // The exporter was built with the fixture, before these calls, so its results must not depend
    // on the factors of that moment. In the last case 2 * 1.5 = 3, and 300 units become 96 * 3 =
    // 288 pixels.
    View->SetZoomFactor(c.Zoom);
    Control.SetScaleFactor(c.ControlScale);
    EXPECT_EQ(Exporter.GetActualBounds({300, 600, 900, 1200}), c.Expected);
    Exporter.SetClipBounds({300, 600, 900, 1200});
    EXPECT_EQ(Painter.GetRectangularClipBounds(), c.Expected);
    EXPECT_EQ(Exporter.GetClipBounds(), (TdxRectF{300, 600, 900, 1200}));
  }
}

TEST_F(NotPrintableExporterTest, APageViewInfoIsCurrentWhileItsPageExportsItself) {
  SetParagraphs({u"alpha"});
  FormatAndShow();
  TdxReference<TdxPageViewInfo> info(new TdxPageViewInfo(View->DocumentLayout().Pages().First()));
  // Hidden text on the first row shows that the page's rows were reached.
  TdxRow& row = *Rows().GetItem(0);
  row.GetHiddenTextBoxes().push_back(std::make_unique<TdxHiddenTextUnderlineBox>(0, 0, 30));
  EXPECT_EQ(Exporter.CurrentPageInfo(), nullptr);
  Exporter.ExportPage(*info);
  EXPECT_FALSE(Painter.Log.empty());
  // The page info belongs to this test, so the exporter must let go of it by the time ExportPage
  // returns.
  EXPECT_EQ(Exporter.CurrentPageInfo(), nullptr);
}

}  // namespace
}  // namespace velmo::test
