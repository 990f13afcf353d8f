/*
 * Gives one interface for measuring a page layout in documents, twips or pixels, with a concrete
 * converter class for each unit. Code holds a converter through the abstract base, asks it for
 * DPI, font unit and page scale, and passes lengths through its conversion methods. The abstract
 * scalar methods carry each unit's own arithmetic, while the size, point and screen-DPI forms
 * belong to the base. Two kinds of DPI are in play: the screen DPI kept in the common ancestor,
 * and the layout's own resolution reported by GetDpi. The data is set at construction and has no
 * setters, so the const methods depend only on their arguments and those fixed values.
 */
#pragma once

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.GraphicUnit.h"

#include <cstdint>
#include <memory>

// The model converter's factory tests for Document and Pixel and treats any other value as Twip.
enum class TdxDocumentLayoutUnit : uint8_t { Document = 0, Twip = 1, Pixel = 2 };

// The screen's vertical DPI, read once on first use and fixed for the run, so a
// later change of the system setting is not seen.
class TdxGraphicsDpi {
public:
  static float Pixel();
};

// The DPI the document model works with; pixels are square.
class TdxDocumentModelDpi {
public:
  // This value is also the default DPI when a model-to-layout converter is requested without one.
  static float Dpi() { return TdxGraphicsDpi::Pixel(); }
  static float DpiX() { return TdxGraphicsDpi::Pixel(); }
  static float DpiY() { return TdxGraphicsDpi::Pixel(); }
};

// Keeps the horizontal, vertical and general screen DPI apart, because the single-value
// conversions have no axis to choose by and need a DPI of their own.
class TdxDpiSupport {
public:
  TdxDpiSupport();
  // The horizontal DPI doubles as the general one: (96, 120) gives a ScreenDpi of 96.
  TdxDpiSupport(float AScreenDpiX, float AScreenDpiY) : TdxDpiSupport(AScreenDpiX, AScreenDpiY, AScreenDpiX) {}
  TdxDpiSupport(float AScreenDpiX, float AScreenDpiY, float AScreenDpi)
      : FScreenDpiX(AScreenDpiX), FScreenDpiY(AScreenDpiY), FScreenDpi(AScreenDpi) {}
  // Converters are handed out as pointers to a base class, so deletion through that pointer needs
  // a virtual destructor.
  virtual ~TdxDpiSupport() = default;

  float ScreenDpiX() const { return FScreenDpiX; }
  float ScreenDpiY() const { return FScreenDpiY; }
  float ScreenDpi() const { return FScreenDpi; }

private:
  float FScreenDpiX;
  float FScreenDpiY;
  float FScreenDpi;
};

// Converts the unit the layout tree is measured in (documents, twips or pixels)
// to pixels, model and printer units and font units. Immutable once made.
// Size, point and rectangle forms convert X and widths with the X DPI, Y and
// heights with the Y DPI.
class TdxDocumentLayoutUnitConverter : public TdxDpiSupport {
public:
  using TdxDpiSupport::TdxDpiSupport;
  // The caller owns the result.
  static std::unique_ptr<TdxDocumentLayoutUnitConverter> CreateConverter(TdxDocumentLayoutUnit AUnit, float ADpi);
  // Same class and same DPI: such converters share font caches.
  bool Equals(const TdxDocumentLayoutUnitConverter* AObj) const;

  // Layout units per inch: 300 for documents, 1440 for twips, the constructor's DPI for pixels. It
  // is not the screen DPI.
  virtual float GetDpi() const = 0;
  // Font units in one layout unit. A height of 240 twips times 0.05 is 12 points; at 96 DPI, 16
  // pixels times 0.75 is also 12 points.
  virtual float GetFontSizeScale() const = 0;
  virtual float GetFontSizeScaleForPrinting() const { return 1; }
  virtual TdxGraphicUnit GetFontUnit() const = 0;
  // Size of one layout unit measured in GetGraphicsPageUnit, so the two must be applied together:
  // twips pair 0.05 with points, pixels pair 1 with pixels.
  virtual float GetGraphicsPageScale() const = 0;
  virtual TdxGraphicUnit GetGraphicsPageUnit() const = 0;
  virtual float DocumentsToFontUnitsF(float AValue) const = 0;
  virtual int32_t DocumentsToLayoutUnits(int32_t AValue) const = 0;
  virtual TdxRectF DocumentsToLayoutUnits(const TdxRectF& AValue) const = 0;
  // Has a body here, unlike the scalar and floating-point rectangle forms. A descendant that
  // overrides one overload hides the rest of that name, which is why each of them repeats
  // using-declarations.
  virtual TdxRect DocumentsToLayoutUnits(const TdxRect& AValue) const;
  virtual float InchesToFontUnitsF(float AValue) const = 0;
  virtual TdxRectF LayoutUnitsToDocuments(const TdxRectF& AValue) const = 0;
  virtual TdxRect LayoutUnitsToDocuments(const TdxRect& AValue) const = 0;
  // A hundredth of an inch is coarser than a document or a twip, so converting there and back can
  // lose the remainder.
  virtual int32_t LayoutUnitsToHundredthsOfInch(int32_t AValue) const = 0;
  virtual TdxSize LayoutUnitsToHundredthsOfInch(const TdxSize& AValue) const;
  // ADpi is the resolution of the target device and may differ from both GetDpi and ScreenDpi.
  virtual int32_t LayoutUnitsToPixels(int32_t AValue, float ADpi) const = 0;
  virtual TdxSize LayoutUnitsToPixels(const TdxSize& AValue, float ADpiX, float ADpiY) const;
  virtual TdxPoint LayoutUnitsToPixels(const TdxPoint& AValue, float ADpiX, float ADpiY) const;
  virtual TdxRect LayoutUnitsToPixels(const TdxRect& AValue, float ADpiX, float ADpiY) const;
  virtual float LayoutUnitsToPixelsF(float AValue, float ADpi) const = 0;
  virtual float LayoutUnitsToPointsF(float AValue) const = 0;
  // The 64-bit form carries large positions without narrowing. With only integer overloads
  // present, a float argument is ambiguous and must be cast by the caller.
  virtual int64_t LayoutUnitsToTwips(int64_t AValue) const = 0;
  virtual int32_t LayoutUnitsToTwips(int32_t AValue) const = 0;
  virtual float MillimetersToFontUnitsF(float AValue) const = 0;
  virtual int32_t PixelsToLayoutUnits(int32_t AValue, float ADpi) const = 0;
  virtual TdxPoint PixelsToLayoutUnits(const TdxPoint& AValue, float ADpiX, float ADpiY) const;
  // A zero DPI counts as the converter's own, so the value passes unchanged.
  virtual TdxSize PixelsToLayoutUnits(const TdxSize& AValue, float ADpiX, float ADpiY) const;
  virtual TdxRect PixelsToLayoutUnits(const TdxRect& AValue, float ADpiX, float ADpiY) const;
  virtual float PixelsToLayoutUnitsF(float AValue, float ADpi) const = 0;
  virtual int32_t PointsToFontUnits(int32_t AValue) const = 0;
  virtual float PointsToFontUnitsF(float AValue) const = 0;
  virtual int32_t PointsToLayoutUnits(int32_t AValue) const = 0;
  virtual float PointsToLayoutUnitsF(float AValue) const = 0;
  // Only the twips converter does any snapping; the other two return the value as it came.
  virtual int32_t SnapToPixels(int32_t AValue, float ADpi) const = 0;
  virtual int64_t TwipsToLayoutUnits(int64_t AValue) const = 0;
  virtual int32_t TwipsToLayoutUnits(int32_t AValue) const = 0;

  // At the screen DPI.
  int32_t LayoutUnitsToPixels(int32_t AValue) const { return LayoutUnitsToPixels(AValue, ScreenDpi()); }
  // Not virtual itself, but it calls the virtual two-argument form, so the concrete unit still
  // decides the result. A pixels converter has its own DPI beside ScreenDpi, and the two need not
  // be equal.
  int32_t PixelsToLayoutUnits(int32_t AValue) const { return PixelsToLayoutUnits(AValue, ScreenDpi()); }
  TdxSize LayoutUnitsToPixels(const TdxSize& AValue) const;
  TdxRect PixelsToLayoutUnits(const TdxRect& AValue) const;

protected:
  // X and Width through AConvertX, Y and Height through AConvertY.
  template <class TRect, class FX, class FY>
  static TRect MapRect(const TRect& AValue, FX AConvertX, FY AConvertY) {
    // Origin and size are converted, not the right and bottom edges. With a conversion that
    // truncates, the far edge can differ from one converted directly: dividing by 3, Left 2 and
    // Width 2 give 0 and 0, so the right edge is 0, while 4 / 3 would be 1.
    return TRect::CreateSize(AConvertX(AValue.Left), AConvertY(AValue.Top), AConvertX(AValue.Width()),
                             AConvertY(AValue.Height()));
  }
  // For conversions that are the same on both axes; the callable is passed by value and used
  // twice, so it should keep no state between calls.
  template <class TRect, class F>
  static TRect MapRect(const TRect& AValue, F AConvert) {
    return MapRect(AValue, AConvert, AConvert);
  }

private:
  // Replacing zero by GetDpi makes the ratio of the two resolutions 1. The twips converter gets
  // 1440 for an ADpi of 0 and 96 for 96. The test is for exactly zero; other values pass through.
  float OwnDpiFor(float ADpi) const { return ADpi == 0 ? GetDpi() : ADpi; }
};

// Layout in documents, 1/300 inch.
class TdxDocumentLayoutUnitDocumentConverter : public TdxDocumentLayoutUnitConverter {
public:
  using TdxDocumentLayoutUnitConverter::TdxDocumentLayoutUnitConverter;
  using TdxDocumentLayoutUnitConverter::DocumentsToLayoutUnits;
  using TdxDocumentLayoutUnitConverter::LayoutUnitsToHundredthsOfInch;
  using TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels;
  using TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits;

  float GetDpi() const override { return 300; }
  float GetFontSizeScale() const override { return 1; }
  // Fonts are measured in the layout's own unit here, so the font scale is 1 and
  // DocumentsToFontUnitsF is an identity. The other two converters measure fonts in points, so a
  // font size from one converter must not be fed to another.
  TdxGraphicUnit GetFontUnit() const override { return TdxGraphicUnit::guDocument; }
  float GetGraphicsPageScale() const override { return 1; }
  TdxGraphicUnit GetGraphicsPageUnit() const override { return TdxGraphicUnit::guDocument; }
  float DocumentsToFontUnitsF(float AValue) const override { return AValue; }
  int32_t DocumentsToLayoutUnits(int32_t AValue) const override { return AValue; }
  TdxRectF DocumentsToLayoutUnits(const TdxRectF& AValue) const override { return AValue; }
  float InchesToFontUnitsF(float AValue) const override;
  TdxRectF LayoutUnitsToDocuments(const TdxRectF& AValue) const override { return AValue; }
  TdxRect LayoutUnitsToDocuments(const TdxRect& AValue) const override { return AValue; }
  // 300 documents are 100 hundredths of an inch, hence the 3. Integer division drops the remainder
  // toward zero: 100 gives 33 and -100 gives -33.
  int32_t LayoutUnitsToHundredthsOfInch(int32_t AValue) const override { return AValue / 3; }
  int32_t LayoutUnitsToPixels(int32_t AValue, float ADpi) const override;
  float LayoutUnitsToPixelsF(float AValue, float ADpi) const override;
  float LayoutUnitsToPointsF(float AValue) const override;
  int64_t LayoutUnitsToTwips(int64_t AValue) const override;
  int32_t LayoutUnitsToTwips(int32_t AValue) const override;
  float MillimetersToFontUnitsF(float AValue) const override;
  int32_t PixelsToLayoutUnits(int32_t AValue, float ADpi) const override;
  float PixelsToLayoutUnitsF(float AValue, float ADpi) const override;
  int32_t PointsToFontUnits(int32_t AValue) const override;
  float PointsToFontUnitsF(float AValue) const override;
  int32_t PointsToLayoutUnits(int32_t AValue) const override;
  float PointsToLayoutUnitsF(float AValue) const override;
  // The DPI is left unnamed because it plays no part; positions in documents are not aligned to
  // device pixels.
  int32_t SnapToPixels(int32_t AValue, float) const override { return AValue; }
  int64_t TwipsToLayoutUnits(int64_t AValue) const override;
  int32_t TwipsToLayoutUnits(int32_t AValue) const override;
};

// Layout in twips, 1/1440 inch; fonts are made in points and scaled by 1/20.
class TdxDocumentLayoutUnitTwipsConverter : public TdxDocumentLayoutUnitConverter {
public:
  using TdxDocumentLayoutUnitConverter::TdxDocumentLayoutUnitConverter;
  using TdxDocumentLayoutUnitConverter::DocumentsToLayoutUnits;
  using TdxDocumentLayoutUnitConverter::LayoutUnitsToHundredthsOfInch;
  using TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels;
  using TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits;

  float GetDpi() const override { return 1440; }
  // 72 points / 1440 twips per inch; it must stay in step with GetFontUnit, which says points.
  float GetFontSizeScale() const override { return 0.05f; }
  // Twips per point, the inverse of GetFontSizeScale: 12 points become 240.
  float GetFontSizeScaleForPrinting() const override { return 20; }
  TdxGraphicUnit GetFontUnit() const override { return TdxGraphicUnit::guPoint; }
  // A drawing surface set to points and scaled by this factor takes twip coordinates directly:
  // 1440 twips land at 72 points, one inch.
  float GetGraphicsPageScale() const override { return 0.05f; }
  TdxGraphicUnit GetGraphicsPageUnit() const override { return TdxGraphicUnit::guPoint; }
  float DocumentsToFontUnitsF(float AValue) const override;
  int32_t DocumentsToLayoutUnits(int32_t AValue) const override;
  TdxRectF DocumentsToLayoutUnits(const TdxRectF& AValue) const override;
  float InchesToFontUnitsF(float AValue) const override;
  TdxRectF LayoutUnitsToDocuments(const TdxRectF& AValue) const override;
  TdxRect LayoutUnitsToDocuments(const TdxRect& AValue) const override;
  int32_t LayoutUnitsToHundredthsOfInch(int32_t AValue) const override;
  int32_t LayoutUnitsToPixels(int32_t AValue, float ADpi) const override;
  float LayoutUnitsToPixelsF(float AValue, float ADpi) const override;
  float LayoutUnitsToPointsF(float AValue) const override;
  // Layout unit and twip are the same here, so even the widest 64-bit value passes without
  // rounding or overflow.
  int64_t LayoutUnitsToTwips(int64_t AValue) const override { return AValue; }
  int32_t LayoutUnitsToTwips(int32_t AValue) const override { return AValue; }
  float MillimetersToFontUnitsF(float AValue) const override;
  int32_t PixelsToLayoutUnits(int32_t AValue, float ADpi) const override;
  float PixelsToLayoutUnitsF(float AValue, float ADpi) const override;
  // Identity because font units are points, not because they equal layout units: 12 points stay 12
  // as a font size but measure 240 twips in the layout.
  int32_t PointsToFontUnits(int32_t AValue) const override { return AValue; }
  float PointsToFontUnitsF(float AValue) const override { return AValue; }
  int32_t PointsToLayoutUnits(int32_t AValue) const override;
  float PointsToLayoutUnitsF(float AValue) const override;
  // To the nearest whole device pixel at ADpi and back, so edges fall on pixels.
  int32_t SnapToPixels(int32_t AValue, float ADpi) const override;
  int64_t TwipsToLayoutUnits(int64_t AValue) const override { return AValue; }
  int32_t TwipsToLayoutUnits(int32_t AValue) const override { return AValue; }
};

// Layout in pixels of FDpi.
class TdxDocumentLayoutUnitPixelsConverter : public TdxDocumentLayoutUnitConverter {
public:
  // Takes only the layout DPI and, unlike the other two converters, does not inherit the base
  // constructors. The screen DPI values therefore come from the default constructor of
  // TdxDpiSupport.
  explicit TdxDocumentLayoutUnitPixelsConverter(float ADpi) : FDpi(ADpi) {}
  using TdxDocumentLayoutUnitConverter::DocumentsToLayoutUnits;
  using TdxDocumentLayoutUnitConverter::LayoutUnitsToHundredthsOfInch;
  using TdxDocumentLayoutUnitConverter::LayoutUnitsToPixels;
  using TdxDocumentLayoutUnitConverter::PixelsToLayoutUnits;

  float GetDpi() const override { return FDpi; }
  // Points per pixel: at 96 DPI it is 0.75, at 144 DPI 0.5.
  float GetFontSizeScale() const override { return 72 / FDpi; }
  TdxGraphicUnit GetFontUnit() const override { return TdxGraphicUnit::guPoint; }
  float GetGraphicsPageScale() const override { return 1; }
  // With a page scale of 1, layout coordinates reach the drawing surface unchanged.
  TdxGraphicUnit GetGraphicsPageUnit() const override { return TdxGraphicUnit::guPixel; }
  float DocumentsToFontUnitsF(float AValue) const override;
  int32_t DocumentsToLayoutUnits(int32_t AValue) const override;
  TdxRectF DocumentsToLayoutUnits(const TdxRectF& AValue) const override;
  float InchesToFontUnitsF(float AValue) const override;
  TdxRectF LayoutUnitsToDocuments(const TdxRectF& AValue) const override;
  TdxRect LayoutUnitsToDocuments(const TdxRect& AValue) const override;
  int32_t LayoutUnitsToHundredthsOfInch(int32_t AValue) const override;
  int32_t LayoutUnitsToPixels(int32_t AValue, float ADpi) const override;
  float LayoutUnitsToPixelsF(float AValue, float ADpi) const override;
  float LayoutUnitsToPointsF(float AValue) const override;
  int64_t LayoutUnitsToTwips(int64_t AValue) const override;
  int32_t LayoutUnitsToTwips(int32_t AValue) const override;
  float MillimetersToFontUnitsF(float AValue) const override;
  int32_t PixelsToLayoutUnits(int32_t AValue, float ADpi) const override;
  float PixelsToLayoutUnitsF(float AValue, float ADpi) const override;
  // Points are already the font unit, so FDpi does not enter; it matters for PointsToLayoutUnits,
  // which has to produce pixels.
  int32_t PointsToFontUnits(int32_t AValue) const override { return AValue; }
  float PointsToFontUnitsF(float AValue) const override { return AValue; }
  int32_t PointsToLayoutUnits(int32_t AValue) const override;
  float PointsToLayoutUnitsF(float AValue) const override;
  // Layout values are whole pixels already, so there is nothing to round, whatever DPI is passed.
  int32_t SnapToPixels(int32_t AValue, float) const override { return AValue; }
  int64_t TwipsToLayoutUnits(int64_t AValue) const override;
  int32_t TwipsToLayoutUnits(int32_t AValue) const override;

private:
  // A zero DPI counts as 300 here, so documents pass unchanged.
  float DocumentsDpi() const { return FDpi == 0 ? 300 : FDpi; }
  // Pixels per inch of the layout, returned by GetDpi and kept separately from the inherited
  // screen DPI.
  float FDpi;
};
