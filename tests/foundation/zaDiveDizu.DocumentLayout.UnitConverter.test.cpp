/*
 * Checks the layout unit converters against fixed numbers, with one shared converter each for
 * document units, twips and pixels at 96, 120 and 0 dots per inch. Most tests walk a table whose
 * rows pair a call with its expected result, so a new case is usually one more row. The integer
 * tables pin the direction of rounding as well as the scale, because the converters do not all
 * round the same way. Zero resolutions appear throughout to fix what happens where a division by
 * zero would otherwise arise.
 */
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using G = TdxGraphicUnit;

// The expected values rest on 300 layout units per inch here and 1440 for the twips converter
// below, so one document unit is 4.8 twips. The converters are const and shared by the tests, and
// the table lambdas can use them without capturing anything.
const TdxDocumentLayoutUnitDocumentConverter Documents;
const TdxDocumentLayoutUnitTwipsConverter Twips;
const TdxDocumentLayoutUnitPixelsConverter Pixels96(96);
const TdxDocumentLayoutUnitPixelsConverter Pixels120(120);
// A resolution of zero makes a scale factor impossible. The rows using this converter expect 0
// from the single-value conversions and unchanged input from the rectangle conversions to
// documents.
const TdxDocumentLayoutUnitPixelsConverter Pixels0(0);

TEST(LayoutUnits, ScreenDpiIsTheDefaultWithoutAScreen) {
  EXPECT_EQ(TdxGraphicsDpi::Pixel(), 96);
  EXPECT_EQ(TdxDocumentModelDpi::Dpi(), 96);
  EXPECT_EQ(Documents.ScreenDpiX(), 96);
  // The layout resolution passed to the constructor is separate from the screen resolution: a
  // converter laid out at 120 still reports a 96 dpi screen.
  EXPECT_EQ(Pixels120.ScreenDpi(), 96);
  const TdxDpiSupport twoDpis(72, 144);
  // With different horizontal and vertical values, the accessor without an axis must answer with
  // the horizontal one. Equal values would not reveal a mix-up.
  EXPECT_EQ(twoDpis.ScreenDpi(), 72);
  EXPECT_EQ(twoDpis.ScreenDpiY(), 144);
}

// The scales follow from units per point. A point is 20 twips, so twips use 1/20 = 0.05 for the
// font size and the inverse, 20, for printing. At 96 dpi a pixel is 72/96 = 0.75 of a point.
TEST(LayoutUnits, ConverterProperties) {
  struct TCase {
    // Held by reference so that the calls reach the derived converter; a copy into a base object
    // would lose its overrides.
    const TdxDocumentLayoutUnitConverter& Converter;
    float Dpi, FontSizeScale, FontSizeScaleForPrinting, PageScale;
    TdxGraphicUnit FontUnit, PageUnit;
  } cases[] = {
      {Documents, 300, 1, 1, 1, G::guDocument, G::guDocument},
      {Twips, 1440, 0.05f, 20, 0.05f, G::guPoint, G::guPoint},
      {Pixels96, 96, 0.75f, 1, 1, G::guPoint, G::guPixel},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Converter.GetDpi(), c.Dpi);
    // 0.05 and other computed scales may differ from the literal in the last bits, hence the
    // tolerant comparison. The values compared with EXPECT_EQ must match exactly.
    EXPECT_FLOAT_EQ(c.Converter.GetFontSizeScale(), c.FontSizeScale);
    EXPECT_EQ(c.Converter.GetFontSizeScaleForPrinting(), c.FontSizeScaleForPrinting);
    EXPECT_FLOAT_EQ(c.Converter.GetGraphicsPageScale(), c.PageScale);
    EXPECT_EQ(c.Converter.GetFontUnit(), c.FontUnit);
    EXPECT_EQ(c.Converter.GetGraphicsPageUnit(), c.PageUnit);
  }
}

// Rounding depends on the converter and the direction. Document units to twips cut toward zero: -7
// * 4.8 = -33.6 gives -33. Document units to pixels go away from zero: 1 unit is 0.32 pixel and
// gives 1, while -1 gives -1. Twips to pixels go up: 1 twip is 0.07 pixel and gives 1, but -10
// twips are -0.67 pixel and give 0. Swapping one rule for another breaks the rows with values of
// small magnitude first.
TEST(LayoutUnits, IntegerConversionsRoundAsStated) {
  struct TCase {
    const char* Name;
    // The common return type lets the 32-bit and 64-bit overloads share a table. The argument
    // inside the lambda picks the overload, so int64_t(23) and 23 test different functions, and
    // widening happens only on return.
    std::function<int64_t()> Convert;
    // Snapping goes to whole pixels and back. 100 twips at 96 dpi are 6.67 pixels, which become 7,
    // and 7 * 15 = 105. 100 document units are exactly 32 pixels and so stay 100.
    int64_t Expected;
  } cases[] = {
      {"doc LayoutUnitsToTwips(300)", [] { return Documents.LayoutUnitsToTwips(300); }, 1440},
      {"doc TwipsToLayoutUnits(1440)", [] { return Documents.TwipsToLayoutUnits(1440); }, 300},
      {"doc TwipsToLayoutUnits(23)", [] { return Documents.TwipsToLayoutUnits(23); }, 4},
      {"doc LayoutUnitsToTwips(-7)", [] { return Documents.LayoutUnitsToTwips(-7); }, -33},
      {"doc LayoutUnitsToTwips(Int64)", [] { return Documents.LayoutUnitsToTwips(int64_t(1000000000000)); }, 4800000000000},
      {"doc TwipsToLayoutUnits(Int64 23)", [] { return Documents.TwipsToLayoutUnits(int64_t(23)); }, 4},
      {"doc LayoutUnitsToPixels(300, 96)", [] { return Documents.LayoutUnitsToPixels(300, 96); }, 96},
      {"doc LayoutUnitsToPixels(1, 96)", [] { return Documents.LayoutUnitsToPixels(1, 96); }, 1},
      {"doc LayoutUnitsToPixels(-1, 96)", [] { return Documents.LayoutUnitsToPixels(-1, 96); }, -1},
      {"doc LayoutUnitsToPixels(0, 96)", [] { return Documents.LayoutUnitsToPixels(0, 96); }, 0},
      {"doc LayoutUnitsToPixels(300) at the screen", [] { return Documents.LayoutUnitsToPixels(300); }, 96},
      {"doc PixelsToLayoutUnits(10, 0)", [] { return Documents.PixelsToLayoutUnits(10, 0); }, 0},
      {"doc PixelsToLayoutUnits(96) at the screen", [] { return Documents.PixelsToLayoutUnits(96); }, 300},
      {"doc LayoutUnitsToHundredthsOfInch(299)", [] { return Documents.LayoutUnitsToHundredthsOfInch(299); }, 99},
      {"doc PointsToLayoutUnits(12)", [] { return Documents.PointsToLayoutUnits(12); }, 50},
      {"doc PointsToFontUnits(13)", [] { return Documents.PointsToFontUnits(13); }, 54},
      {"doc PointsToFontUnits(21)", [] { return Documents.PointsToFontUnits(21); }, 87},  // 87.5 cut
      {"doc SnapToPixels(100, 96)", [] { return Documents.SnapToPixels(100, 96); }, 100},
      {"twips LayoutUnitsToPixels(-10, 96)", [] { return Twips.LayoutUnitsToPixels(-10, 96); }, 0},
      {"twips LayoutUnitsToPixels(1, 96)", [] { return Twips.LayoutUnitsToPixels(1, 96); }, 1},
      {"twips LayoutUnitsToPixels(1440, 96)", [] { return Twips.LayoutUnitsToPixels(1440, 96); }, 96},
      {"twips SnapToPixels(100, 96)", [] { return Twips.SnapToPixels(100, 96); }, 105},
      {"twips SnapToPixels(1440, 96)", [] { return Twips.SnapToPixels(1440, 96); }, 1440},
      {"twips PixelsToLayoutUnits(10, 0)", [] { return Twips.PixelsToLayoutUnits(10, 0); }, 0},
      {"twips DocumentsToLayoutUnits(1)", [] { return Twips.DocumentsToLayoutUnits(1); }, 4},
      {"twips LayoutUnitsToHundredthsOfInch(1440)", [] { return Twips.LayoutUnitsToHundredthsOfInch(1440); }, 100},
      {"twips PointsToLayoutUnits(12)", [] { return Twips.PointsToLayoutUnits(12); }, 240},
      {"twips PointsToFontUnits(12)", [] { return Twips.PointsToFontUnits(12); }, 12},
      {"twips LayoutUnitsToTwips(-7)", [] { return Twips.LayoutUnitsToTwips(-7); }, -7},
      {"px96 TwipsToLayoutUnits(1440)", [] { return Pixels96.TwipsToLayoutUnits(1440); }, 96},
      {"px96 TwipsToLayoutUnits(1)", [] { return Pixels96.TwipsToLayoutUnits(1); }, 1},
      {"px96 TwipsToLayoutUnits(-1)", [] { return Pixels96.TwipsToLayoutUnits(-1); }, 0},
      {"px96 TwipsToLayoutUnits(Int64 -1)", [] { return Pixels96.TwipsToLayoutUnits(int64_t(-1)); }, 0},
      {"px96 LayoutUnitsToTwips(96)", [] { return Pixels96.LayoutUnitsToTwips(96); }, 1440},
      {"px96 DocumentsToLayoutUnits(300)", [] { return Pixels96.DocumentsToLayoutUnits(300); }, 96},
      {"px96 DocumentsToLayoutUnits(1)", [] { return Pixels96.DocumentsToLayoutUnits(1); }, 1},
      {"px96 DocumentsToLayoutUnits(-1)", [] { return Pixels96.DocumentsToLayoutUnits(-1); }, -1},
      {"px96 PointsToLayoutUnits(12)", [] { return Pixels96.PointsToLayoutUnits(12); }, 16},
      {"px96 LayoutUnitsToHundredthsOfInch(96)", [] { return Pixels96.LayoutUnitsToHundredthsOfInch(96); }, 100},
      {"px120 round trip of 96 pixels",
       [] { return Pixels120.LayoutUnitsToPixels(Pixels120.PixelsToLayoutUnits(96, 96), 96); }, 96},
      {"px120 PixelsToLayoutUnits(96, 96)", [] { return Pixels120.PixelsToLayoutUnits(96, 96); }, 120},
      {"px0 LayoutUnitsToTwips(5)", [] { return Pixels0.LayoutUnitsToTwips(5); }, 0},
      {"px0 LayoutUnitsToTwips(Int64 5)", [] { return Pixels0.LayoutUnitsToTwips(int64_t(5)); }, 0},
  };
  // The name is printed on failure because the compared expression is the same for each row.
  for (const TCase& c : cases) EXPECT_EQ(c.Convert(), c.Expected) << c.Name;
}

// The float versions keep fractions that the integer ones drop: 30 twips are 1.5 points. Font
// units differ by converter, so one inch is 300 for document units but 72 for twips, whose fonts
// are measured in points.
TEST(LayoutUnits, FloatConversions) {
  struct TCase {
    const char* Name;
    std::function<float()> Convert;
    float Expected;
  } cases[] = {
      {"doc LayoutUnitsToPointsF(25)", [] { return Documents.LayoutUnitsToPointsF(25); }, 6},
      {"doc LayoutUnitsToPixelsF(150, 96)", [] { return Documents.LayoutUnitsToPixelsF(150, 96); }, 48},
      {"doc PixelsToLayoutUnitsF(48, 96)", [] { return Documents.PixelsToLayoutUnitsF(48, 96); }, 150},
      {"doc PixelsToLayoutUnitsF(48, 0)", [] { return Documents.PixelsToLayoutUnitsF(48, 0); }, 0},
      {"doc PointsToLayoutUnitsF(1.2)", [] { return Documents.PointsToLayoutUnitsF(1.2f); }, 5},
      {"doc InchesToFontUnitsF(1)", [] { return Documents.InchesToFontUnitsF(1); }, 300},
      {"doc MillimetersToFontUnitsF(25.4)", [] { return Documents.MillimetersToFontUnitsF(25.4f); }, 300},
      {"doc DocumentsToFontUnitsF(7)", [] { return Documents.DocumentsToFontUnitsF(7); }, 7},
      {"twips LayoutUnitsToPointsF(30)", [] { return Twips.LayoutUnitsToPointsF(30); }, 1.5f},
      {"twips LayoutUnitsToPixelsF(720, 96)", [] { return Twips.LayoutUnitsToPixelsF(720, 96); }, 48},
      {"twips PixelsToLayoutUnitsF(48, 0)", [] { return Twips.PixelsToLayoutUnitsF(48, 0); }, 0},
      {"twips DocumentsToFontUnitsF(25)", [] { return Twips.DocumentsToFontUnitsF(25); }, 6},
      {"twips InchesToFontUnitsF(1)", [] { return Twips.InchesToFontUnitsF(1); }, 72},
      {"twips MillimetersToFontUnitsF(25.4)", [] { return Twips.MillimetersToFontUnitsF(25.4f); }, 72},
      {"px96 LayoutUnitsToPointsF(96)", [] { return Pixels96.LayoutUnitsToPointsF(96); }, 72},
      {"px96 PointsToLayoutUnitsF(72)", [] { return Pixels96.PointsToLayoutUnitsF(72); }, 96},
      {"px96 LayoutUnitsToPixelsF(96, 192)", [] { return Pixels96.LayoutUnitsToPixelsF(96, 192); }, 192},
      {"px0 LayoutUnitsToPointsF(96)", [] { return Pixels0.LayoutUnitsToPointsF(96); }, 0},
  };
  // Factors such as 25.4 have no exact binary form, so the comparison allows a few units in the
  // last place.
  for (const TCase& c : cases) EXPECT_FLOAT_EQ(c.Convert(), c.Expected) << c.Name;
}

TEST(LayoutUnits, SizesPointsAndRectanglesConvertPerAxis) {
  // An axis with zero resolution keeps its input, so the width stays 10, whereas the single-value
  // conversion returns 0 for it. The other axis still converts: 20 * 300 / 96 = 62.5, cut to 62.
  EXPECT_EQ(Documents.PixelsToLayoutUnits(TdxSize{10, 20}, 0, 96), (TdxSize{10, 62}));
  EXPECT_EQ(Twips.PixelsToLayoutUnits(TdxSize{10, 20}, 0, 96), (TdxSize{10, 300}));
  // Different resolutions on the two axes show that each coordinate uses its own: 96 pixels at 96
  // dpi and 48 at 48 dpi are both one inch, 1440 twips.
  EXPECT_EQ(Twips.PixelsToLayoutUnits(TdxPoint{96, 48}, 96, 48), (TdxPoint{1440, 1440}));
  EXPECT_EQ(Twips.LayoutUnitsToPixels(TdxSize{1440, 1440}, 96, 192), (TdxSize{96, 192}));
  EXPECT_EQ(Twips.LayoutUnitsToPixels(TdxSize{1440, 720}), (TdxSize{96, 48}));
  // A negative coordinate follows the upward rounding of the single-value call, so -0.67 pixel
  // becomes 0.
  EXPECT_EQ(Twips.LayoutUnitsToPixels(TdxPoint{-10, 1440}, 96, 96), (TdxPoint{0, 96}));
  // Position and extent on the vertical axis both scale by 192 dpi: 2880 twips give 384 and 720
  // give 96.
  EXPECT_EQ(Twips.LayoutUnitsToPixels(TdxRect::CreateSize(1440, 2880, 1440, 720), 96, 192),
            TdxRect::CreateSize(96, 384, 96, 96));
  EXPECT_EQ(Twips.PixelsToLayoutUnits(TdxRect::CreateSize(96, 96, 48, 48)), TdxRect::CreateSize(1440, 1440, 720, 720));
  EXPECT_EQ(Twips.LayoutUnitsToHundredthsOfInch(TdxSize{1440, 720}), (TdxSize{100, 50}));
  EXPECT_EQ(Twips.DocumentsToLayoutUnits(TdxRect::CreateSize(5, 10, 300, 1)), TdxRect::CreateSize(24, 48, 1440, 4));
  // Integer round trips lose small extents. A height of 1 document unit became 4.8, cut to 4
  // twips, and 4 / 4.8 = 0.83 is cut to 0 on the way back. The float overloads below keep the
  // fraction.
  EXPECT_EQ(Twips.LayoutUnitsToDocuments(TdxRect::CreateSize(24, 48, 1440, 4)), TdxRect::CreateSize(5, 10, 300, 0));
  EXPECT_EQ(Twips.DocumentsToLayoutUnits(TdxRectF::CreateSize(5, 10, 300, 1)),
            TdxRectF::CreateSize(24, 48, 1440, 4.8f));
  EXPECT_EQ(Twips.LayoutUnitsToDocuments(TdxRectF::CreateSize(24, 48, 1440, 6)),
            TdxRectF::CreateSize(5, 10, 300, 1.25f));
  // One document unit is only 0.32 pixel, yet it becomes 1, so a thin rectangle does not vanish;
  // an extent of 0 stays 0.
  EXPECT_EQ(Pixels96.DocumentsToLayoutUnits(TdxRect::CreateSize(300, 1, 600, 0)), TdxRect::CreateSize(96, 1, 192, 0));
  EXPECT_EQ(Pixels96.LayoutUnitsToDocuments(TdxRect::CreateSize(96, 1, 192, 0)), TdxRect::CreateSize(300, 3, 600, 0));
  // At zero resolution the rectangle is returned as it came, for integers and for floats alike.
  EXPECT_EQ(Pixels0.LayoutUnitsToDocuments(TdxRect::CreateSize(7, 8, 9, 10)), TdxRect::CreateSize(7, 8, 9, 10));
  EXPECT_EQ(Pixels0.LayoutUnitsToDocuments(TdxRectF::CreateSize(7, 8, 9, 10)), TdxRectF::CreateSize(7, 8, 9, 10));
  EXPECT_EQ(Documents.LayoutUnitsToDocuments(TdxRect::CreateSize(7, 8, 9, 10)), TdxRect::CreateSize(7, 8, 9, 10));
}

// The factory picks the converter class from the unit. The resolution argument decides the layout
// resolution for pixels, while the document converter made with 120 still equals the shared one.
TEST(LayoutUnits, CreateConverterAndEquality) {
  const auto documents = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Document, 120);
  const auto twips = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Twip, 120);
  const auto pixels = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, 96);
  const auto pixels300 = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, 300);
  EXPECT_NE(dynamic_cast<const TdxDocumentLayoutUnitDocumentConverter*>(documents.get()), nullptr);
  EXPECT_NE(dynamic_cast<const TdxDocumentLayoutUnitTwipsConverter*>(twips.get()), nullptr);
  EXPECT_EQ(pixels->GetDpi(), 96);
  EXPECT_EQ(pixels->ScreenDpi(), 96);
  struct TCase {
    const TdxDocumentLayoutUnitConverter* A;
    const TdxDocumentLayoutUnitConverter* B;
    // Equality needs the same kind of converter as well as the same resolution: pixels at 300 dpi
    // do not equal document units, although both have 300 units per inch. Separate objects with
    // matching settings are equal, and a null argument gives false.
    bool Equal;
  } cases[] = {
      {pixels.get(), &Pixels96, true},   {pixels.get(), &Pixels120, false}, {pixels300.get(), documents.get(), false},
      {documents.get(), &Documents, true}, {&Twips, &Twips, true},          {&Twips, nullptr, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.A->Equals(c.B), c.Equal);
}

}  // namespace
