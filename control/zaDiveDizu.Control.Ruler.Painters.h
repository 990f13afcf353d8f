#pragma once

// The rulers' colour painters: the paddings the view infos lay out with, and the
// drawing of a view info (band, areas, ticks, numbers, default tab marks) in pixels.
#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"

class TdxHorizontalRulerViewInfo;
class TdxHorizontalRulerHotZone;
class TdxRulerHotZone;
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Canvas.h"
#include "platform/Platform.Image.h"

#include <map>
#include <memory>
#include <utility>

// Our own colours; there are no look-and-feel skins.
struct TdxRulerPalette {
  static constexpr TdxAlphaColor ControlColor = 0xFFE1E6ED;
  static constexpr TdxAlphaColor InactiveAreaColor = 0xFFB9C4D2;
  static constexpr TdxAlphaColor ActiveAreaColor = 0xFFFFFFFF;
  static constexpr TdxAlphaColor TabTypeToggleBorderColor = 0xFF7A8899;
  static constexpr TdxAlphaColor DefaultTabColor = 0xFF8C8C8C;
  static constexpr TdxAlphaColor TextColor = 0xFF000000;
};

// AColor moved APercent of the way to white; the alpha stays.
TdxAlphaColor GetLighterColor(TdxAlphaColor AColor, int32_t APercent);

class TdxRulerPainterBase {
public:
  explicit TdxRulerPainterBase(IdxRulerViewInfoHost& ARuler) : FRuler(ARuler) {}
  virtual ~TdxRulerPainterBase() = default;
  TdxRulerPainterBase(const TdxRulerPainterBase&) = delete;
  TdxRulerPainterBase& operator=(const TdxRulerPainterBase&) = delete;

  virtual TdxAlphaColor GetForeColor() const { return TdxRulerPalette::TextColor; }
  // In layout units: pixels scaled by the ruler's scale factor, at its vertical DPI.
  virtual int32_t GetVerticalTextPaddingBottom() const { return ScaledPixelsToLayoutUnits(2); }
  virtual int32_t GetVerticalTextPaddingTop() const { return ScaledPixelsToLayoutUnits(2); }
  virtual int32_t GetPaddingTop() const { return ScaledPixelsToLayoutUnits(5); }
  virtual int32_t GetPaddingBottom() const { return ScaledPixelsToLayoutUnits(5); }
  virtual int32_t CalculateTotalRulerSize(int32_t ATextSize) const;
  // Makes the brush and the images generated from the view info's tick templates.
  virtual void Initialize(const TdxRulerViewInfoBase& AViewInfo);

  void DrawBackground(TdxGPCanvas& ACanvas, const TdxRect& AClientRect);
  // AOffset moves the ruler's geometry to the window's pixels.
  void DrawInPixels(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo, const TdxPointF& AOffset);

  virtual void DrawTickmarkNumber(TdxGPCanvas& ACanvas, const TdxRulerTickmarkNumber& ANumber) = 0;
  void DrawTickmarkHalf(TdxGPCanvas& ACanvas, const TdxRulerTickmark& ATick) {
    DrawImage(ACanvas, FHalfTickImage, ATick);
  }
  void DrawTickmarkQuarter(TdxGPCanvas& ACanvas, const TdxRulerTickmark& ATick) {
    DrawImage(ACanvas, FQuarterTickImage, ATick);
  }

  const TdxBitmap& HalfTickImage() const { return FHalfTickImage; }
  const TdxBitmap& QuarterTickImage() const { return FQuarterTickImage; }

  // A bitmap of ABounds' size, each side at least one pixel, filled with AColor.
  static TdxBitmap GenerateImage(const TdxRect& ABounds, TdxAlphaColor AColor);

protected:
  virtual TdxAlphaColor GetControlBackgroundColor() const { return TdxRulerPalette::ControlColor; }
  virtual TdxAlphaColor GetRulerAreaBackgroundColor() const { return TdxRulerPalette::InactiveAreaColor; }
  virtual TdxAlphaColor GetActiveAreaColor() const { return TdxRulerPalette::ActiveAreaColor; }
  virtual void DrawRuler(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo);
  // The view info's markers, last of all; only visible ones are drawn.
  virtual void DrawHotZones(TdxGPCanvas&, const TdxRulerViewInfoBase&) {}

  int32_t ScaledPixels(int32_t APixels) const;
  int32_t ScaledPixelsToLayoutUnits(int32_t APixels) const;
  TdxGPFont TickMarkFont() const;
  const TdxGPBrush& ForeColorBrush() const { return *FForeColorBrush; }
  IdxRulerViewInfoHost& Ruler() const { return FRuler; }
  static void Fill(TdxGPCanvas& ACanvas, TdxAlphaColor AColor, const TdxRectF& ABounds);
  static void DrawImage(TdxGPCanvas& ACanvas, const TdxBitmap& AImage, const TdxRulerTickmark& ATick);

private:
  IdxRulerViewInfoHost& FRuler;
  std::unique_ptr<TdxGPSolidBrush> FForeColorBrush;
  TdxBitmap FHalfTickImage;
  TdxBitmap FQuarterTickImage;
};

class TdxHorizontalRulerPainter : public TdxRulerPainterBase {
public:
  using TdxRulerPainterBase::TdxRulerPainterBase;

  void DrawTickmarkNumber(TdxGPCanvas& ACanvas, const TdxRulerTickmarkNumber& ANumber) override;
  using TdxRulerPainterBase::Initialize;
  // Also the default tab image: the view info's pixel template in the default tab colour.
  void Initialize(const TdxHorizontalRulerViewInfo& AViewInfo);
  using TdxRulerPainterBase::DrawInPixels;
  // The band, areas, ticks and gaps, then the default tab marks.
  void DrawInPixels(TdxGPCanvas& ACanvas, const TdxHorizontalRulerViewInfo& AViewInfo, const TdxPointF& AOffset);
  void DrawDefaultTabMark(TdxGPCanvas& ACanvas, const TdxRect& ADisplayBounds);
  // The toggle's corner square and its framed active area, both in window pixels.
  void DrawTabTypeToggleBackground(TdxGPCanvas& ACanvas, const TdxRect& ABounds);
  void DrawTabTypeToggleActiveArea(TdxGPCanvas& ACanvas, const TdxRect& ABounds);
  TdxSize GetTabTypeToggleActiveAreaSize() const { return {ScaledPixels(14), ScaledPixels(14)}; }
  const TdxBitmap& DefaultTabImage() const { return FDefaultTabImage; }
  // The corner square, the toggle's frame and the image of its current kind, in window pixels.
  void DrawTabTypeToggle(TdxGPCanvas& ACanvas, const TdxHorizontalRulerViewInfo& AViewInfo);
  void DrawHotZone(TdxGPCanvas& ACanvas, const TdxHorizontalRulerHotZone& AZone, const TdxRect& ABounds);
  ~TdxHorizontalRulerPainter() override;

protected:
  void DrawHotZones(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo) override;

private:
  TdxBitmap FDefaultTabImage;
  std::unique_ptr<class TdxColorBasedRulerElementPainter> FElementPainter;
  int32_t FClientBandHeight = 0;
};

class TdxVerticalRulerPainter : public TdxRulerPainterBase {
public:
  using TdxRulerPainterBase::TdxRulerPainterBase;
  // Read bottom to top, turned into the number's rectangle.
  void DrawTickmarkNumber(TdxGPCanvas& ACanvas, const TdxRulerTickmarkNumber& ANumber) override;
  TdxAlphaColor GetTableRowAreaColor() const { return TdxRulerPalette::InactiveAreaColor; }

protected:
  // Only the row markers; the margin resizers are not drawn.
  void DrawHotZones(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo) override;
};

// The horizontal ruler's tab markers in the fore colour, lighter when disabled.
class TdxColorBasedRulerElementPainter {
public:
  TdxColorBasedRulerElementPainter(IdxRulerViewInfoHost& ARuler, TdxAlphaColor AForeColor);
  // Twice as wide as high; the height grows with the client band (layout units).
  TdxBitmap GenerateTabImage(TzaDiveDizuTabAlignmentType AAlignment, int32_t AClientBandHeight, bool AEnabled) const;
  // Our own marker of the element's size: a filled shape in the element colour.
  TdxBitmap GenerateMarkerImage(const TdxSize& APixels, bool AEnabled) const;
  // Made once per kind and state; none for markers without an image (resizers, the empty one).
  const TdxBitmap* GetImage(const TdxHorizontalRulerHotZone& AZone, int32_t AClientBandHeight);
  TdxAlphaColor EnabledElementColor() const { return FEnabledElementColor; }
  TdxAlphaColor DisabledElementColor() const { return FDisabledElementColor; }

private:
  int32_t S(int32_t APixels) const;

  IdxRulerViewInfoHost& FRuler;
  TdxAlphaColor FEnabledElementColor;
  TdxAlphaColor FDisabledElementColor;
  std::map<std::pair<int32_t, bool>, TdxBitmap> FImages;
};
