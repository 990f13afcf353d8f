/*
 * Converts lengths between layout units and pixels, twips, points, inches, millimetres and
 * documents, which are 300 to the inch. A factory picks one of three converters, according to
 * whether a layout unit is a document, a twip or a pixel at a given DPI. The base class handles
 * sizes, points and rectangles by passing their coordinates to the scalar conversions, which the
 * converters supply. Integer results are rounded in different ways from method to method, so a
 * round trip need not return the starting value.
 */
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Screen.h"

#include <typeinfo>

namespace {

using E = TdxExtended;
using R = TdxRounding;

// Narrows to float once, after the whole expression was worked out in the wider type.
float F(E AValue) { return static_cast<float>(AValue); }

}  // namespace

// The screen is asked on the first call only; a DPI change while the program runs is not picked
// up.
float TdxGraphicsDpi::Pixel() {
  static const float FPixel = GetScreenLogicalDpiY();
  return FPixel;
}

// Takes over the document model's DPI values as they are at the time of construction.
TdxDpiSupport::TdxDpiSupport()
    : TdxDpiSupport(TdxDocumentModelDpi::DpiX(), TdxDocumentModelDpi::DpiY(), TdxDocumentModelDpi::Dpi()) {}

// The converter base

std::unique_ptr<TdxDocumentLayoutUnitConverter> TdxDocumentLayoutUnitConverter::CreateConverter(
    TdxDocumentLayoutUnit AUnit, float ADpi) {
  // ADpi matters only to the pixel converter, which also serves any unit not named here.
  switch (AUnit) {
    case TdxDocumentLayoutUnit::Document: return std::make_unique<TdxDocumentLayoutUnitDocumentConverter>();
    case TdxDocumentLayoutUnit::Twip: return std::make_unique<TdxDocumentLayoutUnitTwipsConverter>();
    default: return std::make_unique<TdxDocumentLayoutUnitPixelsConverter>(ADpi);
  }
}

// Converters are equal when they have exactly the same class and DPI, so pixel converters at 96
// and 120 differ. Null equals nothing.
bool TdxDocumentLayoutUnitConverter::Equals(const TdxDocumentLayoutUnitConverter* AObj) const {
  if (AObj == this) return true;
  if (!AObj || typeid(*AObj) != typeid(*this)) return false;
  return AObj->GetDpi() == GetDpi();
}

TdxRect TdxDocumentLayoutUnitConverter::DocumentsToLayoutUnits(const TdxRect& AValue) const {
  return MapRect(AValue, [this](int32_t v) { return DocumentsToLayoutUnits(v); });
}

TdxSize TdxDocumentLayoutUnitConverter::LayoutUnitsToHundredthsOfInch(const TdxSize& AValue) const {
  return {LayoutUnitsToHundredthsOfInch(AValue.cx), LayoutUnitsToHundredthsOfInch(AValue.cy)};
}

// Width follows the horizontal DPI and height the vertical one, as in the point and rectangle
// forms.
TdxSize TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels(const TdxSize& AValue, float ADpiX, float ADpiY) const {
  return {LayoutUnitsToPixels(AValue.cx, ADpiX), LayoutUnitsToPixels(AValue.cy, ADpiY)};
}

TdxPoint TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels(const TdxPoint& AValue, float ADpiX,
                                                            float ADpiY) const {
  return {LayoutUnitsToPixels(AValue.X, ADpiX), LayoutUnitsToPixels(AValue.Y, ADpiY)};
}

TdxRect TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels(const TdxRect& AValue, float ADpiX, float ADpiY) const {
  return MapRect(
      AValue, [=, this](int32_t v) { return LayoutUnitsToPixels(v, ADpiX); },
      [=, this](int32_t v) { return LayoutUnitsToPixels(v, ADpiY); });
}

TdxPoint TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits(const TdxPoint& AValue, float ADpiX,
                                                            float ADpiY) const {
  return {PixelsToLayoutUnits(AValue.X, ADpiX), PixelsToLayoutUnits(AValue.Y, ADpiY)};
}

// Sizes and rectangles pass each DPI through OwnDpiFor first, while the point form above hands it
// on unchanged.
TdxSize TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits(const TdxSize& AValue, float ADpiX, float ADpiY) const {
  return {PixelsToLayoutUnits(AValue.cx, OwnDpiFor(ADpiX)), PixelsToLayoutUnits(AValue.cy, OwnDpiFor(ADpiY))};
}

TdxRect TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits(const TdxRect& AValue, float ADpiX, float ADpiY) const {
  const float dpiX = OwnDpiFor(ADpiX), dpiY = OwnDpiFor(ADpiY);
  return MapRect(
      AValue, [=, this](int32_t v) { return PixelsToLayoutUnits(v, dpiX); },
      [=, this](int32_t v) { return PixelsToLayoutUnits(v, dpiY); });
}

// The forms without a DPI use the screen's.
TdxSize TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels(const TdxSize& AValue) const {
  return LayoutUnitsToPixels(AValue, ScreenDpiX(), ScreenDpiY());
}

TdxRect TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits(const TdxRect& AValue) const {
  return PixelsToLayoutUnits(AValue, ScreenDpiX(), ScreenDpiY());
}

// Documents

float TdxDocumentLayoutUnitDocumentConverter::InchesToFontUnitsF(float AValue) const { return F(AValue * 300.0L); }

// The DPI is widened before multiplying, so the product is not rounded to float precision. At 96
// DPI, 300 units make 96 pixels.
int32_t TdxDocumentLayoutUnitDocumentConverter::LayoutUnitsToPixels(int32_t AValue, float ADpi) const {
  return R::Up(AValue * E(ADpi) / 300);
}

float TdxDocumentLayoutUnitDocumentConverter::LayoutUnitsToPixelsF(float AValue, float ADpi) const {
  return F(E(ADpi) * AValue / 300);
}

float TdxDocumentLayoutUnitDocumentConverter::LayoutUnitsToPointsF(float AValue) const {
  // The same as 72 / 300: an inch is 72 points or 300 units.
  return F(AValue * 6.0L / 25);
}

// The factor 24 / 5 is 1440 / 300. This form truncates, turning 7 units, or 33.6 twips, into 33;
// the 32-bit form below leaves the rounding to MulDiv.
int64_t TdxDocumentLayoutUnitDocumentConverter::LayoutUnitsToTwips(int64_t AValue) const {
  return R::Trunc<int64_t>(AValue * 24.0L / 5);
}

int32_t TdxDocumentLayoutUnitDocumentConverter::LayoutUnitsToTwips(int32_t AValue) const {
  return R::MulDiv(AValue, 24, 5);
}

float TdxDocumentLayoutUnitDocumentConverter::MillimetersToFontUnitsF(float AValue) const {
  // 1500 / 127 is 300 / 25.4 in whole numbers, so 25.4 millimetres give 300. Font units equal
  // layout units in this converter.
  return F(AValue * 1500.0L / 127);
}

// A DPI of 0 yields 0 instead of a division by zero. One pixel at 96 DPI is 3.125 units and
// becomes 3.
int32_t TdxDocumentLayoutUnitDocumentConverter::PixelsToLayoutUnits(int32_t AValue, float ADpi) const {
  return ADpi == 0 ? 0 : R::Trunc(AValue * 300.0L / ADpi);
}

float TdxDocumentLayoutUnitDocumentConverter::PixelsToLayoutUnitsF(float AValue, float ADpi) const {
  return ADpi == 0 ? 0 : F(AValue * 300.0L / ADpi);
}

// Whole units, the fraction cut off.
int32_t TdxDocumentLayoutUnitDocumentConverter::PointsToFontUnits(int32_t AValue) const { return AValue * 25 / 6; }

// Keeps the fraction that PointsToFontUnits drops: 10 points give about 41.67 here and 41 there.
float TdxDocumentLayoutUnitDocumentConverter::PointsToFontUnitsF(float AValue) const {
  return F(AValue * 25.0L / 6);
}

int32_t TdxDocumentLayoutUnitDocumentConverter::PointsToLayoutUnits(int32_t AValue) const {
  return R::MulDiv(AValue, 25, 6);
}

float TdxDocumentLayoutUnitDocumentConverter::PointsToLayoutUnitsF(float AValue) const {
  return F(AValue * 25.0L / 6);
}

// Truncates as well: 100 twips are 20.83 units and become 20.
int64_t TdxDocumentLayoutUnitDocumentConverter::TwipsToLayoutUnits(int64_t AValue) const {
  return R::Trunc<int64_t>(AValue * 5.0L / 24);
}

int32_t TdxDocumentLayoutUnitDocumentConverter::TwipsToLayoutUnits(int32_t AValue) const {
  return R::MulDiv(AValue, 5, 24);
}

// Twips

float TdxDocumentLayoutUnitTwipsConverter::DocumentsToFontUnitsF(float AValue) const {
  // Font units are points in this converter, 72 to the inch, unlike the 300 of the document
  // converter. They are therefore not the same as its layout units.
  return F(AValue * 6.0L / 25);
}

int32_t TdxDocumentLayoutUnitTwipsConverter::DocumentsToLayoutUnits(int32_t AValue) const {
  return R::MulDiv(AValue, 24, 5);
}

// The float form keeps fractions, so 1 document stays 4.8 twips.
TdxRectF TdxDocumentLayoutUnitTwipsConverter::DocumentsToLayoutUnits(const TdxRectF& AValue) const {
  return MapRect(AValue, [](float v) { return F(v * 24.0L / 5); });
}

float TdxDocumentLayoutUnitTwipsConverter::InchesToFontUnitsF(float AValue) const { return F(AValue * 72.0L); }

TdxRectF TdxDocumentLayoutUnitTwipsConverter::LayoutUnitsToDocuments(const TdxRectF& AValue) const {
  return MapRect(AValue, [](float v) { return F(v * 5.0L / 24); });
}

TdxRect TdxDocumentLayoutUnitTwipsConverter::LayoutUnitsToDocuments(const TdxRect& AValue) const {
  return MapRect(AValue, [](int32_t v) { return R::MulDiv(v, 5, 24); });
}

// 5 / 72 is 100 / 1440, so an inch of 1440 twips gives 100.
int32_t TdxDocumentLayoutUnitTwipsConverter::LayoutUnitsToHundredthsOfInch(int32_t AValue) const {
  return R::MulDiv(AValue, 5, 72);
}

// The 0.99 is added whatever the sign: a negative value moves toward zero.
int32_t TdxDocumentLayoutUnitTwipsConverter::LayoutUnitsToPixels(int32_t AValue, float ADpi) const {
  // The 0.99 lifts a started pixel to a whole one while exact values stay put. At 96 DPI a pixel
  // is 15 twips: 1 twip gives 1 pixel, 15 still give 1, and 20 give 2.
  return R::Trunc(AValue * E(ADpi) / 1440 + 0.99L);
}

float TdxDocumentLayoutUnitTwipsConverter::LayoutUnitsToPixelsF(float AValue, float ADpi) const {
  return F(E(ADpi) * AValue / 1440);
}

float TdxDocumentLayoutUnitTwipsConverter::LayoutUnitsToPointsF(float AValue) const { return F(AValue / 20.0L); }

float TdxDocumentLayoutUnitTwipsConverter::MillimetersToFontUnitsF(float AValue) const {
  // Millimetres go to inches by 25.4, then to points by 72.
  return F(AValue * 72.0L / 25.4L);
}

// The reverse has no 0.99, so one pixel at 96 DPI is exactly 15 twips. A DPI of 0 gives 0.
int32_t TdxDocumentLayoutUnitTwipsConverter::PixelsToLayoutUnits(int32_t AValue, float ADpi) const {
  return ADpi == 0 ? 0 : R::Trunc(AValue * 1440.0L / ADpi);
}

float TdxDocumentLayoutUnitTwipsConverter::PixelsToLayoutUnitsF(float AValue, float ADpi) const {
  return ADpi == 0 ? 0 : F(AValue * 1440.0L / ADpi);
}

int32_t TdxDocumentLayoutUnitTwipsConverter::PointsToLayoutUnits(int32_t AValue) const {
  // The product is formed in floating point, so it cannot overflow a 32-bit integer before Trunc
  // sees it.
  return R::Trunc(AValue * 20.0L);
}

float TdxDocumentLayoutUnitTwipsConverter::PointsToLayoutUnitsF(float AValue) const { return F(AValue * 20.0L); }

// Rounds to the nearest whole pixel and returns that position in twips. At 96 DPI, 20 twips are
// 1.33 pixels and snap to 15, while 23 are 1.53 and snap to 30. ADpi divides, so it must not be 0.
int32_t TdxDocumentLayoutUnitTwipsConverter::SnapToPixels(int32_t AValue, float ADpi) const {
  const E pixels = R::Round(AValue * E(ADpi) / 1440);
  return R::Round(pixels * 1440 / ADpi);
}

// Pixels

float TdxDocumentLayoutUnitPixelsConverter::DocumentsToFontUnitsF(float AValue) const {
  // Font units are points here too, whatever FDpi is.
  return F(AValue * 6.0L / 25);
}

int32_t TdxDocumentLayoutUnitPixelsConverter::DocumentsToLayoutUnits(int32_t AValue) const {
  // Layout units are pixels at FDpi, so 300 documents make 96 units when FDpi is 96.
  return R::Up(AValue * E(FDpi) / 300);
}

TdxRectF TdxDocumentLayoutUnitPixelsConverter::DocumentsToLayoutUnits(const TdxRectF& AValue) const {
  return MapRect(AValue, [this](float v) { return F(v * E(FDpi) / 300); });
}

float TdxDocumentLayoutUnitPixelsConverter::InchesToFontUnitsF(float AValue) const { return F(AValue * 72.0L); }

TdxRectF TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToDocuments(const TdxRectF& AValue) const {
  // Divides by DocumentsDpi(), whereas the opposite direction multiplies by FDpi; the two undo
  // each other only where these values agree.
  return MapRect(AValue, [this](float v) { return F(v * 300.0L / DocumentsDpi()); });
}

TdxRect TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToDocuments(const TdxRect& AValue) const {
  return MapRect(AValue, [this](int32_t v) { return R::Trunc(v * 300.0L / DocumentsDpi()); });
}

int32_t TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToHundredthsOfInch(int32_t AValue) const {
  // At an FDpi of 96, 48 units are half an inch and give 50.
  return R::Trunc(AValue * 100.0L / FDpi);
}

int32_t TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToPixels(int32_t AValue, float ADpi) const {
  // Rescales from the converter's own DPI to the requested one: 100 units at 96 become 125 pixels
  // at 120.
  return R::Trunc(AValue * E(ADpi) / FDpi);
}

float TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToPixelsF(float AValue, float ADpi) const {
  return F(AValue * E(ADpi) / FDpi);
}

float TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToPointsF(float AValue) const {
  // An FDpi of 0 gives 0 here and in the twip conversions below.
  return FDpi == 0 ? 0 : F(AValue * 72.0L / FDpi);
}

int64_t TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToTwips(int64_t AValue) const {
  return FDpi == 0 ? 0 : R::Trunc<int64_t>(AValue * 1440.0L / FDpi);
}

int32_t TdxDocumentLayoutUnitPixelsConverter::LayoutUnitsToTwips(int32_t AValue) const {
  return FDpi == 0 ? 0 : R::Trunc(AValue * 1440.0L / FDpi);
}

float TdxDocumentLayoutUnitPixelsConverter::MillimetersToFontUnitsF(float AValue) const {
  return F(AValue * 72.0L / 25.4L);
}

int32_t TdxDocumentLayoutUnitPixelsConverter::PixelsToLayoutUnits(int32_t AValue, float ADpi) const {
  // The inverse of LayoutUnitsToPixels: 125 pixels at 120 DPI return to 100 units at 96. When both
  // DPIs are equal the value is unchanged.
  return R::Trunc(AValue * E(FDpi) / ADpi);
}

float TdxDocumentLayoutUnitPixelsConverter::PixelsToLayoutUnitsF(float AValue, float ADpi) const {
  return F(AValue * E(FDpi) / ADpi);
}

int32_t TdxDocumentLayoutUnitPixelsConverter::PointsToLayoutUnits(int32_t AValue) const {
  // At an FDpi of 96, 12 points are a sixth of an inch and give 16 units.
  return R::Up(AValue * E(FDpi) / 72);
}

float TdxDocumentLayoutUnitPixelsConverter::PointsToLayoutUnitsF(float AValue) const {
  return F(E(FDpi) * AValue / 72);
}

int64_t TdxDocumentLayoutUnitPixelsConverter::TwipsToLayoutUnits(int64_t AValue) const {
  // Uses the same 0.99 as the twips converter, so a line of 1 twip still gets a pixel at 96 DPI.
  // Negative values move toward zero: -20 twips are -1.33 pixels and become 0.
  return R::Trunc<int64_t>(AValue * E(FDpi) / 1440 + 0.99L);
}

int32_t TdxDocumentLayoutUnitPixelsConverter::TwipsToLayoutUnits(int32_t AValue) const {
  // Must keep the formula of the 64-bit form, or the same length would differ by a pixel depending
  // on its integer type.
  return R::Trunc(AValue * E(FDpi) / 1440 + 0.99L);
}
