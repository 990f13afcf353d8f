/*
 * Checks the painters that stand between drawing code and a graphics device: snapping to pixels,
 * transforms, clips, render modes, pictures, ellipses and glyph runs. Recording devices take the
 * place of a real one, and the tests compare what reaches them after a painter call. Fixtures set
 * up device, graphics and painter in that order, since each later one is built on the one before;
 * some switch the page unit to document units, others stay in pixels. Pushed state must be popped
 * in reverse order, which the scope objects do also when drawing raises.
 */
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"
#include "support/RecordingCanvasDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Keeps the geometry of pictures and ellipses; raises from pictures when asked.
class TGeometryDevice : public velmo::test::TRecordingDevice {
public:
  // The target rectangle is mapped through the transform before it is kept, so tests compare
  // device pixels whatever the page unit. The failure comes before the store, so a failed call
  // leaves the old rectangle.
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion&, const TdxBitmap&, const TdxRectF& ADest,
                  const TdxRectF&, float) override {
    if (FailPictures) throw std::runtime_error("device lost");
    PictureInPixels = ATransform.MapRect(ADest);
  }
  void DrawEllipse(const TdxMatrix&, const TdxRegion&, const TdxPenData*, const TdxBrushData*,
                   const TdxRectF& ABounds) override {
    // Kept as passed, without the transform: the ellipse tests check how the painter turns floats
    // into whole numbers.
    Ellipse = ABounds;
  }
  void SetRenderModes(const TdxRenderModes& AModes) override { Modes = AModes; }

  bool FailPictures = false;
  TdxRectF PictureInPixels;
  TdxRectF Ellipse;
  TdxRenderModes Modes;
};

// Layout units of 1/300 inch on a 96 DPI device.
struct TPainterFixture {
  TPainterFixture() : Device(std::make_shared<TGeometryDevice>()), Graphics(Device), Painter(Graphics) {}
  // The declaration order is the construction order: the graphics needs the device and the painter
  // needs the graphics. Tests keep their own pointer to the device to read back what it received.
  std::shared_ptr<TGeometryDevice> Device;
  TdxGraphics Graphics;
  TdxGdiPlusPainter Painter;
};

class TPainterInDocumentUnits : public ::testing::Test, protected TPainterFixture {
protected:
  TPainterInDocumentUnits() { Graphics.SetPageUnit(TdxGraphicUnit::guDocument); }
  // One pixel is 300 / 96 = 3.125 units, so 2.4 pixels are 7.5 units.
  static float Units(float APixels) { return APixels * 300 / 96; }
};

struct TSnapCase {
  float Pixels;
  float SnappedPixels;
};

TEST_F(TPainterInDocumentUnits, SnapWidthsAndHeightsMakeEachNonzeroEntryWholePixels) {
  // Zero stays zero, so an absent line does not appear. 0.2 would round to nothing but is raised
  // to one pixel, so that a thin line stays visible. Otherwise the nearest pixel counts, with
  // halves going up: 2.5 gives 3, 2.4 gives 2.
  const TSnapCase cases[] = {{0, 0}, {0.2f, 1}, {2.5f, 3}, {2.4f, 2}, {10, 10}};
  std::vector<float> widths, heights;
  for (const TSnapCase& item : cases) widths.push_back(Units(item.Pixels));
  heights = widths;
  Painter.SnapWidths(widths);
  Painter.SnapHeights(heights);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FLOAT_EQ(widths[i], Units(cases[i].SnappedPixels)) << "width of " << cases[i].Pixels << " px";
    EXPECT_FLOAT_EQ(heights[i], Units(cases[i].SnappedPixels)) << "height of " << cases[i].Pixels << " px";
  }
}

// Under a 30 degree turn, horizontal and vertical sizes no longer run along the pixel grid, so the
// values must come back unchanged, even the one below a pixel.
TEST_F(TPainterInDocumentUnits, SnapLeavesSizesAloneUnderARotation) {
  ASSERT_TRUE(Painter.TryPushRotationTransform({100, 100}, 30));
  std::vector<float> widths{Units(0.2f), Units(2.4f)}, heights = widths;
  Painter.SnapWidths(widths);
  Painter.SnapHeights(heights);
  EXPECT_EQ(widths, (std::vector<float>{Units(0.2f), Units(2.4f)}));
  EXPECT_EQ(heights, widths);
  Painter.PopTransform();
  EXPECT_FALSE(Painter.GetHasTransform());
}

// Points are cut, not rounded as sizes are: 3.7 pixels becomes 3, where a width of 3.7 would
// become 4.
TEST_F(TPainterInDocumentUnits, SnappedPointIsTruncatedToTheDevicePixel) {
  const TdxPointF snapped = Painter.GetSnappedPoint({Units(3.7f), Units(1.2f)});
  EXPECT_FLOAT_EQ(snapped.X, Units(3));
  EXPECT_FLOAT_EQ(snapped.Y, Units(1));
}

// A false result means that nothing was pushed, so the caller must not pop. Multiples of 360,
// negative ones too, leave the transform untouched.
TEST_F(TPainterInDocumentUnits, WholeTurnsPushNoRotation) {
  for (const float angle : {0.0f, 360.0f, -720.0f}) {
    EXPECT_FALSE(Painter.TryPushRotationTransform({10, 10}, angle)) << angle;
    EXPECT_FALSE(Painter.GetHasTransform()) << angle;
    EXPECT_TRUE(Graphics.WorldTransform().IsIdentity()) << angle;
  }
}

TEST_F(TPainterInDocumentUnits, RotationTurnsAboutTheCentreAndPopRestoresTransformAndClip) {
  Painter.SetClipBounds({0, 0, 300, 300});
  // The clip is read before the push and compared after the pop, since the rotation changes how
  // the clip is expressed in the turned coordinates.
  const TdxRectF clip = Painter.GetRectangularClipBounds();
  ASSERT_TRUE(Painter.TryPushRotationTransform({100, 50}, 90));
  // The centre is the one point a rotation leaves in place, so mapping it shows that the turn is
  // about {100, 50} and not the origin. The tolerance allows for float rounding in the sine and
  // cosine.
  const TdxPointF centre = Graphics.WorldTransform().Map({100, 50});
  EXPECT_NEAR(centre.X, 100, 1e-3);
  EXPECT_NEAR(centre.Y, 50, 1e-3);
  Painter.PopTransform();
  EXPECT_TRUE(Graphics.WorldTransform().IsIdentity());
  EXPECT_EQ(Painter.GetRectangularClipBounds(), clip);
}

// An unmatched pop raises instead of being ignored, so pushes and pops have to be paired exactly.
TEST_F(TPainterInDocumentUnits, PopWithoutPushIsAnInternalError) {
  EXPECT_THROW(Painter.PopTransform(), EzaDiveDizuException);
  EXPECT_THROW(Painter.PopSmoothingMode(), EzaDiveDizuException);
}

class TPainterInPixels : public ::testing::Test, protected TPainterFixture {
protected:
  // The page unit is left alone here, unlike in the document units fixture. The 100 by 50 size of
  // this bitmap is the natural size the picture tests measure against.
  TPainterInPixels() {
    TdxBitmap bitmap = TdxBitmap::Create(100, 50, 0xFF00FF00);
    Picture.SetBitmap(std::move(bitmap));
  }
  TdxOfficeImage Picture;
};

TEST_F(TPainterInPixels, APictureWithinFivePixelsOfItsSizeIsDrawnAtItsSize) {
  // The target is 103 by 47, three pixels off on both sides, so the picture keeps its 100 by 50
  // from the target's top left corner and is not blurred by a slight stretch.
  Painter.DrawImage(Picture, TdxRect{10, 20, 113, 67}, TdxImageSizeMode::StretchImage);
  EXPECT_EQ(Device->PictureInPixels, (TdxRectF{10, 20, 110, 70}));
}

TEST_F(TPainterInPixels, APictureFurtherFromItsSizeIsStretched) {
  // The width 106 is six pixels off while the height fits exactly; one side beyond the limit is
  // enough to stretch the picture to the whole target.
  Painter.DrawImage(Picture, TdxRect{10, 20, 116, 70}, TdxImageSizeMode::StretchImage);
  EXPECT_EQ(Device->PictureInPixels, (TdxRectF{10, 20, 116, 70}));
}

TEST_F(TPainterInPixels, CorrectedBoundsStartOnTheNearestWholePixel) {
  Graphics.TranslateWorldTransform(0.6f, 0.3f);
  // With the shift, the left edge falls on 10.6 and goes to pixel 11, which is 10.4 before the
  // shift. The top falls on 20.3 and goes to 20, hence 19.7. The size 102 by 49 is close enough to
  // become 100 by 50.
  const TdxRectF corrected =
      TdxSnapToDevicePixelsHelper::GetCorrectedBounds(Graphics, {100, 50}, {10, 20, 112, 69});
  EXPECT_FLOAT_EQ(corrected.Left, 10.4f);
  EXPECT_FLOAT_EQ(corrected.Top, 19.7f);
  EXPECT_FLOAT_EQ(corrected.Width(), 100);
  EXPECT_FLOAT_EQ(corrected.Height(), 50);
}

TEST_F(TPainterInPixels, ClippedPictureRestoresTheClipAlsoWhenDrawingRaises) {
  Painter.SetClipBounds({0, 0, 500, 500});
  // Taken after SetClipBounds, so the check is against the caller's clip and not an unlimited one.
  // The device's exception must still reach the caller once the clip is back.
  const TdxRegion clip = Graphics.ClipRegion();
  Device->FailPictures = true;
  EXPECT_THROW(Painter.DrawImage(Picture, TdxRect{10, 20, 110, 70}, TdxSize{100, 50}, TdxImageSizeMode::StretchImage),
               std::runtime_error);
  EXPECT_EQ(Graphics.ClipRegion(), clip);
}

TEST_F(TPainterInPixels, FloatEllipseFormsTruncateOrRound) {
  const TdxGPSolidBrush brush(TdxAlphaColors::Black);
  // The four number form cuts x, y, width and height to 1, 2, 10 and 5, which gives right 11 and
  // bottom 7.
  Painter.FillEllipse(brush, 1.9f, 2.9f, 10.9f, 5.9f);
  EXPECT_EQ(Device->Ellipse, (TdxRectF{1, 2, 11, 7}));
  // The rectangle form rounds its edges instead: 1.6 goes to 2, 2.4 to 2, 10.6 to 11 and 5.4 to 5.
  // Swapping one form for the other can therefore move a shape by a pixel.
  Painter.FillEllipse(brush, TdxRectF{1.6f, 2.4f, 10.6f, 5.4f});
  EXPECT_EQ(Device->Ellipse, (TdxRectF{2, 2, 11, 5}));
}

// While changes are off, setting a colour is silently ignored, so the first colour remains and no
// error is raised.
TEST_F(TPainterInPixels, TextColourStaysWhileChangesAreNotAllowed) {
  Painter.SetTextForeColor(0xFF112233);
  Painter.SetAllowChangeTextForeColor(false);
  Painter.SetTextForeColor(0xFF445566);
  EXPECT_EQ(Painter.TextForeColor(), 0xFF112233u);
}

TEST_F(TPainterInPixels, ModesArePushedAndPoppedAndPolygonsAreAntiAliased) {
  // Smoothing and pixel offset are pushed separately; both pops together must bring the device
  // back to the default modes.
  Painter.PushSmoothingMode(true);
  Painter.PushPixelOffsetMode(true);
  EXPECT_EQ(Device->Modes.Smoothing, TdxSmoothingMode::HighQuality);
  EXPECT_EQ(Device->Modes.PixelOffset, TdxPixelOffsetMode::HighQuality);
  Painter.PopPixelOffsetMode();
  Painter.PopSmoothingMode();
  EXPECT_EQ(Device->Modes, TdxRenderModes());

  // The device sees AntiAlias during the fill and the old mode after it.
  struct TModeSpy : TGeometryDevice {
    void FillPolygons(const TdxMatrix&, const TdxRegion&, const TdxBrushData&,
                      const std::vector<std::vector<TdxPointF>>&, TdxFillMode) override {
      // Samples the mode at the moment of the fill, because after FillPolygon returns the painter
      // has already put the old mode back.
      SmoothingDuringFill = Modes.Smoothing;
    }
    TdxSmoothingMode SmoothingDuringFill = TdxSmoothingMode::Default;
  };
  // The spy is another device, so it needs a graphics and a painter of its own; the fixture's pair
  // draws to a different one.
  auto spy = std::make_shared<TModeSpy>();
  TdxGraphics graphics(spy);
  TdxGdiPlusPainter painter(graphics);
  painter.FillPolygon(TdxGPSolidBrush(TdxAlphaColors::Black), {{0, 0}, {10, 0}, {0, 10}});
  EXPECT_EQ(spy->SmoothingDuringFill, TdxSmoothingMode::AntiAlias);
  EXPECT_EQ(graphics.SmoothingMode(), TdxSmoothingMode::Default);
}

// Logs the pops so that their order shows.
class TLoggingPainter : public TdxGdiPlusPainter {
public:
  using TdxGdiPlusPainter::TdxGdiPlusPainter;
  // Each override logs and then calls the base, so the real state is restored as well and can be
  // checked after the scopes end.
  void PopTransform() override {
    Log += "transform ";
    TdxGdiPlusPainter::PopTransform();
  }
  void PopSmoothingMode() override {
    Log += "smoothing ";
    TdxGdiPlusPainter::PopSmoothingMode();
  }
  void PopPixelOffsetMode() override {
    Log += "offset ";
    TdxGdiPlusPainter::PopPixelOffsetMode();
  }
  std::string Log;
};

TEST(TdxPainterScopes, PushesAreUndoneInReverseOrderWhenDrawingRaises) {
  TdxGraphics graphics(std::make_shared<velmo::test::TRecordingDevice>());
  TLoggingPainter painter(graphics);
  // The scopes live inside the try block, so unwinding destroys them before the handler runs, last
  // built first. Hence the offset is popped first and the rotation last, and the checks below see
  // the restored state.
  try {
    const TdxRotationTransformScope rotation(painter, {5, 5}, 45);
    const TdxSmoothingModeScope smoothing(painter, true);
    const TdxPixelOffsetModeScope offset(painter, true);
    throw std::runtime_error("drawing failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(painter.Log, "offset smoothing transform ");
  EXPECT_FALSE(painter.GetHasTransform());
  EXPECT_TRUE(graphics.WorldTransform().IsIdentity());
  EXPECT_EQ(graphics.RenderModes(), TdxRenderModes());
}

// The scope must remember that a turn of 360 degrees pushed nothing. A pop at its end would have
// no matching push and would show in the log.
TEST(TdxPainterScopes, AWholeTurnScopePopsNothing) {
  TdxGraphics graphics(std::make_shared<velmo::test::TRecordingDevice>());
  TLoggingPainter painter(graphics);
  { const TdxRotationTransformScope rotation(painter, {5, 5}, 360); }
  EXPECT_EQ(painter.Log, "");
}

// This painter can stand in where code needs a painter but no output: measuring gives an empty
// size, snapping returns its input, and drawing leaves the device untouched.
TEST(TdxEmptyPainter, DrawsNothingAndReportsTheScreenDefaults) {
  auto device = std::make_shared<TGeometryDevice>();
  TdxGraphics graphics(device);
  TdxEmptyPainter painter(graphics);
  EXPECT_EQ(painter.GetDpiY(), 96);
  EXPECT_EQ(painter.GetRectangularClipBounds(), TdxRectF());
  EXPECT_EQ(painter.MeasureString(u"text", TdxGPFont(u"Liberation Sans", 12)), TdxSizeF());
  EXPECT_EQ(painter.GetSnappedPoint({1.5f, 2.5f}), (TdxPointF{1.5f, 2.5f}));
  std::vector<float> widths{0.3f};
  painter.SnapWidths(widths);
  EXPECT_EQ(widths, std::vector<float>{0.3f});
  painter.FillEllipse(*painter.GetBrush(TdxAlphaColors::White), TdxRect{0, 0, 5, 5});
  EXPECT_EQ(device->Ellipse, TdxRectF());
  // The requested colour is ignored: asking for white gives a black solid brush, so callers must
  // not rely on the brush matching the request.
  EXPECT_EQ(static_cast<TdxGPSolidBrush&>(*painter.GetBrush(TdxAlphaColors::White)).Color(), TdxAlphaColors::Black);
}

}  // namespace

namespace {

// Keeps the glyph runs and the canvas texts.
class TGlyphDevice : public velmo::test::TRecordingDevice {
public:
  void DrawGlyphRun(const TdxMatrix&, const TdxRegion&, const TdxGlyphRunData& ARun) override { Runs.push_back(ARun); }
  void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                  const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                  const TdxStringFormatData& AFormat) override {
    // The base records the call too; Texts is kept in addition, so a test can tell text sent as a
    // string from text sent as glyphs.
    TRecordingDevice::DrawString(ATransform, AClip, AText, AFont, ABrush, ALayout, AFormat);
    Texts.push_back(AText);
  }
  std::vector<TdxGlyphRunData> Runs;
  std::vector<std::u16string> Texts;
};

// Document units on a 96 DPI canvas, fonts of the test set.
class TTextPainting : public ::testing::Test {
protected:
  TTextPainting()
      : Converter(TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Document, 96)),
        Device(std::make_shared<TGlyphDevice>()), Graphics(Device), Painter(Graphics, Cache, *Converter),
        FontCache(*TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96)),
        Font(*FontCache.GetItem(FontCache.CalcFontIndex(u"Arial", 24, {}, TdxCharacterFormattingScript::Normal))) {
    Graphics.SetPageUnit(TdxGraphicUnit::guDocument);
  }

  std::unique_ptr<TdxDocumentLayoutUnitConverter> Converter;
  std::shared_ptr<TGlyphDevice> Device;
  TdxGraphics Graphics;
  // Starts empty for each test. A test that wants given glyphs adds them under the same text and
  // font that it then draws.
  TdxTextViewInfoCache Cache;
  TzaDiveDizuGdiPainter Painter;
  TdxFontCache& FontCache;
  const TdxFontInfo& Font;
};

// Every space gets the whole part of width / count, and the remainder goes out one unit at a time
// from the front: 11 over 3 is 3 each with 2 left, so 4, 4, 3. The sum stays equal to the width,
// so the text after the spaces does not shift.
TEST(TdxGdiPainter, SpacesAreSpreadEvenlyTheFirstOnesWider) {
  EXPECT_EQ(TdxGdiPainter::SpreadWidth(10, 3), (std::vector<float>{4, 3, 3}));
  EXPECT_EQ(TdxGdiPainter::SpreadWidth(11, 3), (std::vector<float>{4, 4, 3}));
  EXPECT_EQ(TdxGdiPainter::SpreadWidth(9, 3), (std::vector<float>{3, 3, 3}));
}

TEST_F(TTextPainting, ASpacesStringGetsTheSpreadAdvancesAndAnEmptyOneNothing) {
  // An empty string must return before the spreading, which would have no spaces to divide the
  // width among.
  Painter.DrawSpacesString(u"", Font, 0xFF000000, TdxRect{0, 0, 10, 50});
  EXPECT_TRUE(Device->Runs.empty());
  Painter.DrawSpacesString(u"\u00B7\u00B7\u00B7", Font, 0xFF0000FF, TdxRect{0, 0, 10, 50});
  ASSERT_EQ(Device->Runs.size(), 1u);
  // The advances come from the rectangle's width of 10 shared by three characters, not from the
  // font's own width for the dot.
  EXPECT_EQ(Device->Runs[0].Advances, (std::vector<float>{4, 3, 3}));
  EXPECT_EQ(Device->Runs[0].Color, 0xFF0000FFu);
  EXPECT_EQ(Device->Runs[0].Glyphs.size(), 3u);
  // Glyph 0 is the font's missing glyph, so a nonzero index shows that the character was really
  // found.
  EXPECT_NE(Device->Runs[0].Glyphs[0], 0) << "the font has the middle dot";
}

// "abc" whose "bc" is one glyph: the glyphs advance by their own advances, and
// the run keeps the text with each glyph's cluster.
TEST_F(TTextPainting, CachedTextIsDrawnFromItsGlyphsOnItsBaseline) {
  // The widths are per character, so "c" has 0 because its shape is part of the second glyph. The
  // glyph lists have two entries, and the clusters 0 and 1 name the character each glyph starts
  // at.
  Cache.AddTextViewInfo(u"abc", &Font,
                        std::make_unique<TdxTextViewInfo>(TdxSize{40, 50}, std::vector<int32_t>{21, 19, 0},
                                                          TdxPlacedGlyphs{{68, 70}, {21, 19}, {0, 1}, {}}));
  Painter.DrawString(u"abc", Font, 0xFF000000, TdxRect{100, 200, 140, 250});
  ASSERT_EQ(Device->Runs.size(), 1u);
  const TdxGlyphRunData& run = Device->Runs[0];
  // The glyph numbers come back just as they were put into the cache, which shows that the text
  // was not shaped again.
  EXPECT_EQ(run.Glyphs, (std::vector<uint16_t>{68, 70}));
  EXPECT_EQ(run.Advances, (std::vector<float>{21, 19}));
  EXPECT_EQ(run.Text, u"abc");
  EXPECT_EQ(run.Clusters, (std::vector<int32_t>{0, 1}));
  // x on a whole pixel of 300/96 units; the baseline at the ascent and free space.
  EXPECT_FLOAT_EQ(run.Origin.X, static_cast<float>(Converter->SnapToPixels(100, 96)));
  EXPECT_FLOAT_EQ(run.Origin.Y, static_cast<float>(200 + Font.AscentAndFree()));
  EXPECT_EQ(run.FontFile, Font.GdiFontHandle()->GetFontFile().Path);
  EXPECT_GT(run.Size, 0);
}

// Glyphs from a face standing in for the font are a run of their own, drawn on
// where the glyphs before them end, with the characters they show.
TEST_F(TTextPainting, GlyphsOfAStandInFaceAreARunOfTheirOwn) {
  const TdxFontFile own = Font.GdiFontHandle()->GetFontFile(), other{"/fonts/other.ttf", 0};
  Cache.AddTextViewInfo(u"a\u2713b", &Font,
                        std::make_unique<TdxTextViewInfo>(
                            TdxSize{60, 50}, std::vector<int32_t>{21, 25, 14},
                            TdxPlacedGlyphs{{68, 9, 69}, {21, 25, 14}, {0, 1, 2}, {{0, own}, {1, other}, {2, own}}}));
  Painter.DrawString(u"a\u2713b", Font, 0xFF000000, TdxRect{0, 0, 60, 50});
  ASSERT_EQ(Device->Runs.size(), 3u);
  EXPECT_EQ(Device->Runs[1].FontFile, other.Path);
  EXPECT_EQ(Device->Runs[1].Glyphs, (std::vector<uint16_t>{9}));
  EXPECT_EQ(Device->Runs[1].Text, u"\u2713");
  // Clusters count from the start of the run's own text, so the check mark is at 0 here, although
  // it is character 1 of the whole string.
  EXPECT_EQ(Device->Runs[1].Clusters, (std::vector<int32_t>{0}));
  EXPECT_FLOAT_EQ(Device->Runs[1].Origin.X, Device->Runs[0].Origin.X + 21);
  // The third run starts after both earlier advances, 21 + 25 = 46, so splitting the text into
  // runs leaves no gap or overlap.
  EXPECT_FLOAT_EQ(Device->Runs[2].Origin.X, Device->Runs[0].Origin.X + 46);
  EXPECT_EQ(Device->Runs[2].Text, u"b");
}

TEST_F(TTextPainting, UncachedTextIsShapedWithTheFontsOwnAdvances) {
  // The cache has no entry for "word", so the painter shapes it itself. The advances are checked
  // for being positive and not for exact values, which depend on the font.
  Painter.DrawString(u"word", Font, 0xFF000000, TdxRect{0, 0, 400, 50});
  ASSERT_EQ(Device->Runs.size(), 1u);
  EXPECT_EQ(Device->Runs[0].Glyphs.size(), 4u);
  for (const float advance : Device->Runs[0].Advances) EXPECT_GT(advance, 0);
}

TEST_F(TTextPainting, TextOutsideTheClipCostsOnlyTheTest) {
  // The clip ends at 300 and the text starts at 1000 in both directions, so they do not meet and
  // no run may reach the device.
  Painter.SetClipBounds({0, 0, 300, 300});
  Painter.DrawString(u"word", Font, 0xFF000000, TdxRect{1000, 1000, 1400, 1050});
  EXPECT_TRUE(Device->Runs.empty());
}

// The canvas turns the run: the text keeps the size it has unturned.
TEST_F(TTextPainting, UnderARotationTextIsAGlyphRunAndSpacesAreNotDrawn) {
  // The scope lasts to the end of the test, so both calls below draw under the turn.
  const TdxRotationTransformScope rotation(Painter, {0, 0}, 90);
  Painter.DrawString(u"word", Font, 0xFF000000, TdxRect{0, 0, 400, 50});
  Painter.DrawSpacesString(u"   ", Font, 0xFF000000, TdxRect{0, 0, 10, 50});
  // Two calls but one run: the string of spaces adds nothing here, though unturned it would have
  // become a run with spread advances.
  ASSERT_EQ(Device->Runs.size(), 1u);
  EXPECT_EQ(Device->Runs[0].Text, u"word");
  // No text arrived through DrawString, so the turned word took the same glyph path as unturned
  // text.
  EXPECT_TRUE(Device->Texts.empty());
}

}  // namespace
