/*
 * Converts between the document model's unit, the twip, and layout units, device pixels and the
 * physical units of files and style attributes. A model converter creates the matching
 * model-to-layout converter, which then works alone with the DPI it was given. Integer methods go
 * through scaled multiply-divide, truncation or rounding, so the choice of helper is part of each
 * result; floating-point methods calculate in extended precision and narrow at the end. Style
 * values with a unit text are dispatched through a table to the same model conversions.
 */
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string_view>

namespace {

using E = TdxExtended;
using R = TdxRounding;

// Narrowing happens once, after the whole formula, so intermediate steps do not add
// single-precision rounding.
float F(E AValue) { return static_cast<float>(AValue); }

template <class FConvert>
TdxSize MapSize(const TdxSize& AValue, FConvert AConvert) {
  return {AConvert(AValue.cx), AConvert(AValue.cy)};
}

// Single-precision constants, as the model conversions use them.
constexpr float CentimetersPerInch = 2.54f;
// As a float this is only close to 25.4. Widening the type would shift results in their last
// digits.
constexpr float MillimetersPerInch = 25.4f;

// The unit texts of style attributes, compared lower-cased; single precision throughout.
struct TStyleUnit {
  std::u16string_view Unit;
  // A plain function pointer is enough because the lambdas capture nothing, and it lets the table
  // be constexpr.
  float (*Convert)(const TdxDocumentModelUnitConverter& AConverter, float AValue);
};

// Entries are matched by their whole text, so "in" and "inch" do not collide and their order is
// free. Larger units are reduced to one the converter knows: 2 ft is 24 inches, or 34560 twips.
// The "%" entry ignores the converter and gives a fraction, 50 becoming 0.5, so its result is not
// a length.
constexpr std::array<TStyleUnit, 11> GStyleUnits{{
    {u"km", [](const TdxDocumentModelUnitConverter& c, float v) { return c.CentimetersToModelUnitsF(v * 100000); }},
    {u"m", [](const TdxDocumentModelUnitConverter& c, float v) { return c.CentimetersToModelUnitsF(v * 100); }},
    {u"cm", [](const TdxDocumentModelUnitConverter& c, float v) { return c.CentimetersToModelUnitsF(v); }},
    {u"mm", [](const TdxDocumentModelUnitConverter& c, float v) { return c.MillimetersToModelUnitsF(v); }},
    {u"in", [](const TdxDocumentModelUnitConverter& c, float v) { return c.InchesToModelUnitsF(v); }},
    {u"pt", [](const TdxDocumentModelUnitConverter& c, float v) { return c.PointsToModelUnitsF(v); }},
    {u"pc", [](const TdxDocumentModelUnitConverter& c, float v) { return c.PicasToModelUnitsF(v); }},
    {u"inch", [](const TdxDocumentModelUnitConverter& c, float v) { return c.InchesToModelUnitsF(v); }},
    {u"ft", [](const TdxDocumentModelUnitConverter& c, float v) { return c.InchesToModelUnitsF(v * 12); }},
    {u"mi", [](const TdxDocumentModelUnitConverter&, float v) { return v / 100; }},
    {u"%", [](const TdxDocumentModelUnitConverter&, float v) { return v / 100; }},
}};

}  // namespace

// Model to layout units

int32_t TdxDocumentModelTwipsToLayoutDocumentsConverter::ToLayoutUnits(int32_t AValue) const {
  // 5 / 24 is 300 / 1440 reduced: 1440 twips are 300 documents.
  return R::MulDiv(AValue, 5, 24);
}

float TdxDocumentModelTwipsToLayoutDocumentsConverter::ToLayoutUnits(float AValue) const {
  return F(5.0L * AValue / 24);
}

int32_t TdxDocumentModelTwipsToLayoutDocumentsConverter::ToModelUnits(int32_t AValue) const {
  // Inverse ratio, 300 documents giving 1440 twips; an integer round trip can still lose the part
  // that fell below one document.
  return R::MulDiv(AValue, 24, 5);
}

float TdxDocumentModelTwipsToLayoutDocumentsConverter::ToModelUnits(float AValue) const {
  return F(24.0L * AValue / 5);
}

// The 0.99 is added whatever the sign: a negative length moves toward zero.
int32_t TdxDocumentModelTwipsToLayoutPixelsConverter::ToLayoutUnits(int32_t AValue) const {
  // The offset pushes almost any started pixel up to a whole one. At 96 DPI, 15 twips are 1 + 0.99
  // and stay 1 pixel, 16 twips are about 2.06 and become 2, and a single twip still gets 1.
  return R::Trunc(AValue * E(FDpi) / 1440 + 0.99L);
}

float TdxDocumentModelTwipsToLayoutPixelsConverter::ToLayoutUnits(float AValue) const {
  // Keeps the fraction and adds no offset, so it can be smaller than the integer form for the same
  // length.
  return F(AValue * E(FDpi) / 1440);
}

int32_t TdxDocumentModelTwipsToLayoutPixelsConverter::ToModelUnits(int32_t AValue) const {
  // Zero DPI yields 0 instead of a division by zero. This is no exact inverse of ToLayoutUnits: at
  // 96 DPI, 16 twips become 2 pixels, and those become 30 twips.
  return FDpi == 0 ? 0 : R::Trunc(AValue * 1440.0L / FDpi);
}

float TdxDocumentModelTwipsToLayoutPixelsConverter::ToModelUnits(float AValue) const {
  return FDpi == 0 ? 0 : F(1440.0L * AValue / FDpi);
}

// The converter base

std::unique_ptr<TdxDocumentModelUnitToLayoutUnitConverter> TdxDocumentModelUnitConverter::CreateConverterToLayoutUnits(
    TdxDocumentLayoutUnit AUnit) const {
  return CreateConverterToLayoutUnits(AUnit, TdxDocumentModelDpi::Dpi());
}

// Model angles are counted in 1/60000 degree, so 1.5 degrees are stored as 90000.
int32_t TdxDocumentModelUnitConverter::DegreeToModelUnits(float AValue) const { return R::Round(AValue * 60000.0L); }

float TdxDocumentModelUnitConverter::ModelUnitsToDegreeF(int32_t AValue) const { return F(AValue / 60000.0L); }

float TdxDocumentModelUnitConverter::ModelUnitsToRadians(int32_t AValue) const {
  // Goes through degrees: 10800000 is 180 degrees and gives pi.
  return F(AValue / 60000.0L * std::numbers::pi_v<E> / 180);
}

// Twips

std::unique_ptr<TdxDocumentModelUnitToLayoutUnitConverter>
TdxDocumentModelUnitTwipsConverter::CreateConverterToLayoutUnits(TdxDocumentLayoutUnit AUnit, float ADpi) const {
  // The caller owns the new converter. ADpi matters only for pixels, as the other two ratios are
  // fixed, and a value that is neither Document nor Pixel falls to twips.
  switch (AUnit) {
    case TdxDocumentLayoutUnit::Document: return std::make_unique<TdxDocumentModelTwipsToLayoutDocumentsConverter>();
    case TdxDocumentLayoutUnit::Pixel: return std::make_unique<TdxDocumentModelTwipsToLayoutPixelsConverter>(ADpi);
    default: return std::make_unique<TdxDocumentModelTwipsToLayoutTwipsConverter>();
  }
}

float TdxDocumentModelUnitTwipsConverter::MillimetersToModelUnitsF(float AValue) const {
  // 25.4 mm make one inch, 1440 twips.
  return F(1440.0L * AValue / MillimetersPerInch);
}

int32_t TdxDocumentModelUnitTwipsConverter::PointsToModelUnits(int32_t AValue) const {
  return R::Trunc(AValue * 20.0L);
}

float TdxDocumentModelUnitTwipsConverter::PointsToModelUnitsF(float AValue) const { return F(AValue * 20.0L); }

int32_t TdxDocumentModelUnitTwipsConverter::PixelsToModelUnits(int32_t AValue, float ADpi) const {
  // Zero DPI gives 0 here; the size form below avoids this by replacing zero before the call.
  return ADpi == 0 ? 0 : R::Trunc(AValue * 1440.0L / ADpi);
}

TdxSize TdxDocumentModelUnitTwipsConverter::PixelsToModelUnits(const TdxSize& AValue, float ADpiX,
                                                               float ADpiY) const {
  // A DPI of 1440 makes one pixel one twip, so an axis with zero DPI passes its value unchanged
  // instead of becoming 0. Each axis is treated separately.
  return {PixelsToModelUnits(AValue.cx, ADpiX == 0 ? 1440 : ADpiX),
          PixelsToModelUnits(AValue.cy, ADpiY == 0 ? 1440 : ADpiY)};
}

// An inch is 914400 EMU and 1440 twips, hence 635 EMU per twip.
float TdxDocumentModelUnitTwipsConverter::EmuToModelUnitsF(int32_t AValue) const { return F(AValue / 635.0L); }

int32_t TdxDocumentModelUnitTwipsConverter::ModelUnitsToEmu(int32_t AValue) const {
  return R::MulDiv(AValue, 635, 1);
}

int32_t TdxDocumentModelUnitTwipsConverter::ModelUnitsToEmuF(float AValue) const {
  // The integer result drops the fraction: 1.5 twips are 952.5 EMU and give 952.
  return R::Trunc(AValue * 635.0L);
}

int32_t TdxDocumentModelUnitTwipsConverter::HundredthsOfInchToModelUnits(int32_t AValue) const {
  // 72 / 5 is 14.4 twips per hundredth of an inch, so 100 gives 1440.
  return R::MulDiv(AValue, 72, 5);
}

TdxSize TdxDocumentModelUnitTwipsConverter::HundredthsOfInchToModelUnits(const TdxSize& AValue) const {
  return MapSize(AValue, [this](int32_t v) { return HundredthsOfInchToModelUnits(v); });
}

int32_t TdxDocumentModelUnitTwipsConverter::HundredthsOfMillimeterToModelUnits(int32_t AValue) const {
  // 1440 / 2540 reduced to 72 / 127.
  return R::MulDiv(AValue, 72, 127);
}

TdxSize TdxDocumentModelUnitTwipsConverter::HundredthsOfMillimeterToModelUnits(const TdxSize& AValue) const {
  return MapSize(AValue, [this](int32_t v) { return HundredthsOfMillimeterToModelUnits(v); });
}

int32_t TdxDocumentModelUnitTwipsConverter::HundredthsOfMillimeterToModelUnitsRound(int32_t AValue) const {
  // Divides in extended precision and rounds explicitly at the end: 10 gives about 5.67 and so 6.
  return R::Round(AValue / 2540.0L * 1440);
}

float TdxDocumentModelUnitTwipsConverter::CentimetersToModelUnitsF(float AValue) const {
  return F(1440.0L * AValue / CentimetersPerInch);
}

float TdxDocumentModelUnitTwipsConverter::InchesToModelUnitsF(float AValue) const { return F(AValue * 1440.0L); }

// A pica is 12 points of 20 twips each.
float TdxDocumentModelUnitTwipsConverter::PicasToModelUnitsF(float AValue) const { return F(AValue * 240.0L); }

int32_t TdxDocumentModelUnitTwipsConverter::DocumentsToModelUnits(int32_t AValue) const {
  return R::MulDiv(AValue, 24, 5);
}

TdxSize TdxDocumentModelUnitTwipsConverter::DocumentsToModelUnits(const TdxSize& AValue) const {
  return MapSize(AValue, [this](int32_t v) { return DocumentsToModelUnits(v); });
}

float TdxDocumentModelUnitTwipsConverter::DocumentsToModelUnitsF(float AValue) const {
  return F(24.0L * AValue / 5);
}

// 60000/65536 is exact in binary.
int32_t TdxDocumentModelUnitTwipsConverter::FDToModelUnits(int32_t AValue) const {
  // Brings 65536 to 60000, the model value of one degree.
  return R::Trunc(AValue * 0.91552734375L);
}

TdxSize TdxDocumentModelUnitTwipsConverter::ModelUnitsToHundredthsOfMillimeter(const TdxSize& AValue) const {
  // Inverse of 72 / 127: 1440 twips are 2540 hundredths of a millimeter.
  return MapSize(AValue, [](int32_t v) { return R::MulDiv(v, 127, 72); });
}

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToPointsF(float AValue) const { return F(AValue / 20.0L); }

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToPointsFRound(float AValue) const {
  // Whole points returned as a float: 235 twips are 11.75 points and give 12, where
  // ModelUnitsToPointsF keeps 11.75.
  return static_cast<float>(R::Round(AValue / 20.0L));
}

int32_t TdxDocumentModelUnitTwipsConverter::ModelUnitsToPixels(int32_t AValue, float ADpi) const {
  // Uses the same 0.99 offset as the pixel layout converter, so both give equal pixel counts for
  // the same DPI. Changing one alone would make them disagree.
  return R::Trunc(AValue * E(ADpi) / 1440 + 0.99L);
}

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToPixelsF(float AValue, float ADpi) const {
  return F(AValue * E(ADpi) / 1440);
}

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToCentimetersF(float AValue) const {
  // The float constant is widened before multiplying, so the product is formed in extended
  // precision.
  return F(E(CentimetersPerInch) * AValue / 1440);
}

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToInchesF(float AValue) const { return F(AValue / 1440.0L); }

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToMillimetersF(float AValue) const {
  return F(E(MillimetersPerInch) * AValue / 1440);
}

float TdxDocumentModelUnitTwipsConverter::ModelUnitsToDocumentsF(float AValue) const {
  return F(5.0L * AValue / 24);
}

int32_t TdxDocumentModelUnitTwipsConverter::ModelUnitsToHundredthsOfInch(int32_t AValue) const {
  // 5 / 72 is 100 / 1440 reduced: an inch of 1440 twips gives 100.
  return R::MulDiv(AValue, 5, 72);
}

TdxSize TdxDocumentModelUnitTwipsConverter::ModelUnitsToHundredthsOfInch(const TdxSize& AValue) const {
  return MapSize(AValue, [this](int32_t v) { return ModelUnitsToHundredthsOfInch(v); });
}

int32_t TdxDocumentModelUnitTwipsConverter::ModelUnitsToFD(int32_t AValue) const {
  return R::Trunc(AValue * (65536.0L / 60000));
}

// Style-attribute values

float TdxUnitsConverter::ValueUnitToModelUnitsF(const TdxValueInfo& AValueInfo) const {
  // A bare number is taken to be in model units already and is not scaled.
  if (AValueInfo.Unit().empty()) return AValueInfo.Value();
  // The lowered text needs a named variable because the search below only holds a view of it.
  const std::u16string unit = AsciiLowerCase(AValueInfo.Unit());
  const auto found = std::ranges::find(GStyleUnits, std::u16string_view(unit), &TStyleUnit::Unit);
  // An unknown unit is treated like a missing one: the number comes back unconverted and no error
  // is reported.
  return found == GStyleUnits.end() ? AValueInfo.Value() : found->Convert(*FUnitConverter, AValueInfo.Value());
}
