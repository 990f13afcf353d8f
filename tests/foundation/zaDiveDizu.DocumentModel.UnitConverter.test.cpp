/*
 * Checks conversions between the document model, whose unit is the twip, and pixels, physical
 * lengths, angles, drawing units and layout units. Tables of calls and expected numbers fix both
 * the scale and the rounding of each conversion. Most calls go through the interface reference,
 * while those made on the converter object cover its wider set of methods. Later tests build
 * helper converters from that same object and check them in both directions.
 */
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

// Defined before the reference below, which binds to it; within one file such objects are
// initialised from top to bottom. The arguments give 96 dpi, so a pixel is 15 twips wherever no
// resolution is passed.
const TdxDocumentModelUnitTwipsConverter Converter(96, 96);
// Callers other than the document model see only the interface.
const IdxDocumentModelUnitConverter& Model = Converter;

// Pixels round up: 1 twip gives 1 pixel and -1 gives 0. Document units cut toward zero: 4.8 gives
// 4 and -4.8 gives -4. A hundredth of a millimetre is 0.57 twip, so the plain call returns 0 and
// the rounding one 1. Angles hold 60000 units per degree, and 5399999 is cut to 89 degrees; the FD
// form holds 65536 per degree, so 90 degrees are 5898240.
TEST(ModelUnits, IntegerConversionsRoundAsStated) {
  struct TCase {
    const char* Name;
    // Returning 64 bits lets one table hold calls of either width. It also keeps the 2540000000 of
    // the L version intact, which does not fit in 32 bits.
    std::function<int64_t()> Convert;
    // One twip is 635 EMU, so 914400 EMU are 1440 twips and -634 is cut to 0. For 4000000 twips
    // the product is 2540000000: the 32-bit version stops at INT32_MAX instead of wrapping, and
    // the 64-bit one returns it whole.
    int64_t Expected;
  } cases[] = {
      {"ModelUnitsToPixels(1440, 96)", [] { return Model.ModelUnitsToPixels(1440, 96); }, 96},
      {"ModelUnitsToPixels(1, 96)", [] { return Model.ModelUnitsToPixels(1, 96); }, 1},
      {"ModelUnitsToPixels(0, 96)", [] { return Model.ModelUnitsToPixels(0, 96); }, 0},
      {"ModelUnitsToPixels(-1, 96)", [] { return Model.ModelUnitsToPixels(-1, 96); }, 0},
      {"PixelsToModelUnits(96, 96)", [] { return Model.PixelsToModelUnits(96, 96); }, 1440},
      {"PixelsToModelUnits(5, 0)", [] { return Model.PixelsToModelUnits(5, 0); }, 0},
      {"PixelsToModelUnits(48) at the screen", [] { return Converter.PixelsToModelUnits(48); }, 720},
      {"DocumentsToModelUnits(1)", [] { return Model.DocumentsToModelUnits(1); }, 4},
      {"DocumentsToModelUnits(-1)", [] { return Model.DocumentsToModelUnits(-1); }, -4},
      {"HundredthsOfMillimeterToModelUnits(2540)", [] { return Model.HundredthsOfMillimeterToModelUnits(2540); }, 1440},
      {"HundredthsOfMillimeterToModelUnits(1)", [] { return Model.HundredthsOfMillimeterToModelUnits(1); }, 0},
      {"HundredthsOfMillimeterToModelUnitsRound(1)", [] { return Model.HundredthsOfMillimeterToModelUnitsRound(1); }, 1},
      {"HundredthsOfInchToModelUnits(100)", [] { return Model.HundredthsOfInchToModelUnits(100); }, 1440},
      {"ModelUnitsToHundredthsOfInch(1440)", [] { return Model.ModelUnitsToHundredthsOfInch(1440); }, 100},
      {"ModelUnitsToHundredthsOfInch(-15)", [] { return Model.ModelUnitsToHundredthsOfInch(-15); }, -1},
      {"PointsToModelUnits(12)", [] { return Model.PointsToModelUnits(12); }, 240},
      {"TwipsToModelUnits(-7)", [] { return Model.TwipsToModelUnits(-7); }, -7},
      {"ModelUnitsToTwips(7)", [] { return Model.ModelUnitsToTwips(7); }, 7},
      {"DegreeToModelUnits(90)", [] { return Model.DegreeToModelUnits(90); }, 5400000},
      {"DegreeToModelUnits(-1.5)", [] { return Model.DegreeToModelUnits(-1.5f); }, -90000},
      {"ModelUnitsToDegree(5399999)", [] { return Model.ModelUnitsToDegree(5399999); }, 89},
      {"FDToModelUnits(65536)", [] { return Model.FDToModelUnits(65536); }, 60000},
      {"ModelUnitsToFD(60000)", [] { return Model.ModelUnitsToFD(60000); }, 65536},
      {"ModelUnitsToFD(5400000)", [] { return Model.ModelUnitsToFD(5400000); }, 5898240},
      {"EmuToModelUnits(914400)", [] { return Converter.EmuToModelUnits(914400); }, 1440},
      {"EmuToModelUnits(-634)", [] { return Converter.EmuToModelUnits(-634); }, 0},
      {"EmuToModelUnitsL(9144000000)", [] { return Converter.EmuToModelUnitsL(9144000000); }, 14400000},
      {"ModelUnitsToEmu(1440)", [] { return Converter.ModelUnitsToEmu(1440); }, 914400},
      {"ModelUnitsToEmu(4000000) saturates", [] { return Converter.ModelUnitsToEmu(4000000); }, INT32_MAX},
      {"ModelUnitsToEmuL(4000000)", [] { return Converter.ModelUnitsToEmuL(4000000); }, 2540000000},
      {"ModelUnitsToEmuF(1.5)", [] { return Converter.ModelUnitsToEmuF(1.5f); }, 952},
      {"AdjAngleToModelUnits(123)", [] { return Converter.AdjAngleToModelUnits(123); }, 123},
      {"ModelUnitsToAdjAngle(123)", [] { return Converter.ModelUnitsToAdjAngle(123); }, 123},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Convert(), c.Expected) << c.Name;
}

// ModelUnitsToPointsFRound gives whole points with ties going to the even number: 30, 50 and 70
// twips are 1.5, 2.5 and 3.5 points and give 2, 2 and 4. The other float conversions keep the
// fraction, so the same 30 twips give 1.5.
TEST(ModelUnits, FloatConversions) {
  struct TCase {
    const char* Name;
    std::function<float()> Convert;
    // For the radians row, 10800000 / 60000 = 180 degrees, which is pi. A pica is 12 points, hence
    // 240 twips.
    float Expected;
  } cases[] = {
      {"ModelUnitsToPointsFRound(30)", [] { return Model.ModelUnitsToPointsFRound(30); }, 2},
      {"ModelUnitsToPointsFRound(50)", [] { return Model.ModelUnitsToPointsFRound(50); }, 2},
      {"ModelUnitsToPointsFRound(70)", [] { return Model.ModelUnitsToPointsFRound(70); }, 4},
      {"ModelUnitsToPointsF(30)", [] { return Model.ModelUnitsToPointsF(30); }, 1.5f},
      {"PointsToModelUnitsF(1.5)", [] { return Model.PointsToModelUnitsF(1.5f); }, 30},
      {"InchesToModelUnitsF(1)", [] { return Model.InchesToModelUnitsF(1); }, 1440},
      {"ModelUnitsToInchesF(720)", [] { return Model.ModelUnitsToInchesF(720); }, 0.5f},
      {"CentimetersToModelUnitsF(2.54)", [] { return Model.CentimetersToModelUnitsF(2.54f); }, 1440},
      {"ModelUnitsToCentimetersF(1440)", [] { return Model.ModelUnitsToCentimetersF(1440); }, 2.54f},
      {"MillimetersToModelUnitsF(25.4)", [] { return Model.MillimetersToModelUnitsF(25.4f); }, 1440},
      {"ModelUnitsToMillimetersF(1440)", [] { return Model.ModelUnitsToMillimetersF(1440); }, 25.4f},
      {"PicasToModelUnitsF(1)", [] { return Model.PicasToModelUnitsF(1); }, 240},
      {"DocumentsToModelUnitsF(5)", [] { return Model.DocumentsToModelUnitsF(5); }, 24},
      {"ModelUnitsToDocumentsF(24)", [] { return Model.ModelUnitsToDocumentsF(24); }, 5},
      {"ModelUnitsToTwipsF(2.5)", [] { return Model.ModelUnitsToTwipsF(2.5f); }, 2.5f},
      {"ModelUnitsToPixelsF(720, 96)", [] { return Model.ModelUnitsToPixelsF(720, 96); }, 48},
      {"EmuToModelUnitsF(635 / 2)", [] { return Converter.EmuToModelUnitsF(1270); }, 2},
      {"ModelUnitsToDegreeF(90000)", [] { return Converter.ModelUnitsToDegreeF(90000); }, 1.5f},
      {"ModelUnitsToRadians(10800000)", [] { return Converter.ModelUnitsToRadians(10800000); },
       std::numbers::pi_v<float>},
  };
  // Tolerant comparison, since factors such as 2.54 and pi are inexact in binary.
  for (const TCase& c : cases) EXPECT_FLOAT_EQ(c.Convert(), c.Expected) << c.Name;
}

TEST(ModelUnits, SizesConvertPerComponent) {
  // The zero resolution applies to the width only, which is kept as 5, although the single-value
  // call returns 0 in that case. The height converts normally: 7 * 15 = 105.
  EXPECT_EQ(Model.PixelsToModelUnits(TdxSize{5, 7}, 0, 96), (TdxSize{5, 105}));
  EXPECT_EQ(Converter.PixelsToModelUnits(TdxSize{96, 48}), (TdxSize{1440, 720}));
  EXPECT_EQ(Model.TwipsToModelUnits(TdxSize{3, -4}), (TdxSize{3, -4}));
  EXPECT_EQ(Model.ModelUnitsToTwips(TdxSize{3, -4}), (TdxSize{3, -4}));
  EXPECT_EQ(Model.DocumentsToModelUnits(TdxSize{1, -1}), (TdxSize{4, -4}));
  EXPECT_EQ(Model.HundredthsOfInchToModelUnits(TdxSize{100, 50}), (TdxSize{1440, 720}));
  EXPECT_EQ(Model.ModelUnitsToHundredthsOfInch(TdxSize{1440, 720}), (TdxSize{100, 50}));
  // The size version cuts like the plain single-value call, so 1 hundredth of a millimetre
  // disappears here.
  EXPECT_EQ(Model.HundredthsOfMillimeterToModelUnits(TdxSize{2540, 1}), (TdxSize{1440, 0}));
  // One inch is 2540 hundredths of a millimetre, and 72 twips are a twentieth of that, 127.
  EXPECT_EQ(Model.ModelUnitsToHundredthsOfMillimeter(TdxSize{1440, 72}), (TdxSize{2540, 127}));
}

// Each row runs both directions for integers and floats. The integer pairs are whole inches, so
// they return exactly; the float pairs also cover fractions, such as 2.5 twips kept as 2.5.
TEST(ModelUnits, ConvertersToLayoutUnits) {
  struct TCase {
    TdxDocumentLayoutUnit Unit;
    float Dpi;
    int32_t Model, Layout;
    float ModelF, LayoutF;
  } cases[] = {
      {TdxDocumentLayoutUnit::Pixel, 96, 1440, 96, 720, 48},
      {TdxDocumentLayoutUnit::Document, 96, 1440, 300, 24, 5},
      {TdxDocumentLayoutUnit::Twip, 96, 1440, 1440, 2.5f, 2.5f},
  };
  for (const TCase& c : cases) {
    const auto converter = Converter.CreateConverterToLayoutUnits(c.Unit, c.Dpi);
    // The argument type selects the overload: int32_t members take the integer conversion and
    // float members the fractional one. Changing a member's type would silently test the other.
    EXPECT_EQ(converter->ToLayoutUnits(c.Model), c.Layout);
    EXPECT_EQ(converter->ToModelUnits(c.Layout), c.Model);
    EXPECT_FLOAT_EQ(converter->ToLayoutUnits(c.ModelF), c.LayoutF);
    EXPECT_FLOAT_EQ(converter->ToModelUnits(c.LayoutF), c.ModelF);
  }
  // Without a resolution argument the layout comes out at 96 dpi, the value the model converter
  // was built with.
  const auto atModelDpi = Converter.CreateConverterToLayoutUnits(TdxDocumentLayoutUnit::Pixel);
  EXPECT_EQ(atModelDpi->ToLayoutUnits(1440), 96);
  // Rounds up like the direct pixel conversion, so -0.07 pixel becomes 0, while the document
  // conversion on the next line cuts -4.8 to -4.
  EXPECT_EQ(atModelDpi->ToLayoutUnits(-1), 0);
  EXPECT_EQ(TdxDocumentModelTwipsToLayoutDocumentsConverter().ToModelUnits(-1), -4);
  // At zero resolution a pixel has no length, so the integer and float overloads both return 0
  // instead of dividing by it.
  EXPECT_EQ(TdxDocumentModelTwipsToLayoutPixelsConverter(0).ToModelUnits(96), 0);
  EXPECT_EQ(TdxDocumentModelTwipsToLayoutPixelsConverter(0).ToModelUnits(96.0f), 0);
  // Both sides use document units here, so the value passes through unchanged.
  EXPECT_EQ(TdxDocumentModelDocumentsToLayoutDocumentsConverter().ToLayoutUnits(7), 7);
}

TEST(ModelUnits, ApiUnitConvertersRoundTrip) {
  struct TCase {
    // The base pointer lets one table hold all the converter classes. It also makes the row
    // move-only, so the loop has to take rows by reference.
    std::unique_ptr<TdxUnitConverter> Unit;
    float One;
  };
  TCase cases[] = {
      {std::make_unique<TdxDocumentsToModelUnitsConverter>(Converter), 4.8f},
      {std::make_unique<TdxInchesToModelUnitsConverter>(Converter), 1440},
      {std::make_unique<TdxMillimetersToModelUnitsConverter>(Converter), 1440 / 25.4f},
      {std::make_unique<TdxCentimetersToModelUnitsConverter>(Converter), 1440 / 2.54f},
      {std::make_unique<TdxPointsToModelUnitsConverter>(Converter), 20},
  };
  for (const TCase& c : cases) {
    EXPECT_FLOAT_EQ(c.Unit->ToUnits(1), c.One);
    // Going there and back must restore 3.5 within float tolerance, which ties FromUnits to the
    // inverse of the factor checked above.
    EXPECT_FLOAT_EQ(c.Unit->FromUnits(c.Unit->ToUnits(3.5f)), 3.5f);
  }
}

// Unit texts are matched regardless of case, as IN and Inch both give 1440. Metric units go
// through 2.54 cm per inch: 2.5 / 2.54 * 1440 = 1417.32. A percentage becomes a fraction, 50
// giving 0.5, and mi also divides by 100 instead of scaling a length. An empty text and em leave
// the number as it is.
TEST(ModelUnits, StyleValuesWithUnitTexts) {
  struct TCase {
    float Value;
    const char16_t* Unit;
    float Expected;
  } cases[] = {
      {1, u"IN", 1440},     {2.5f, u"cm", 1417.3228f}, {50, u"%", 0.5f},          {3, u"em", 3},
      {7, u"", 7},          {1, u"km", 56692913.f},   {1, u"m", 56692.913f},      {2, u"mm", 113.38583f},
      {12, u"pt", 240},     {1, u"pc", 240},          {1, u"Inch", 1440},         {1, u"ft", 17280},
      {200, u"mi", 2},
  };
  const TdxUnitsConverter units(Converter);
  for (const TCase& c : cases)
    EXPECT_FLOAT_EQ(units.ValueUnitToModelUnitsF(TdxValueInfo(c.Value, c.Unit)), c.Expected)
        << Utf16ToUtf8(c.Unit);
}

}  // namespace
