/*
 * Paints a laid-out ruler onto a canvas and generates the small bitmaps this takes. Initialize
 * comes first: it makes the text brush and the tick images, and for the horizontal ruler also the
 * default tab image and the element painter. DrawInPixels then shifts the canvas and paints in
 * layers, from the band up to the markers, so later steps cover earlier ones. Marker images are
 * made on first use and cached in the element painter, which lives until the next horizontal
 * Initialize.
 */
#include "control/zaDiveDizu.Control.Ruler.Painters.h"

#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"
#include "control/zaDiveDizu.Control.Ruler.HotZones.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t TickFontName[] = u"Arial";
constexpr float TickFontSize = 7;
// Percentage of the way to white, passed to GetLighterColor for disabled markers.
constexpr int32_t DisabledLightening = 33;

TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

// Right and bottom are exclusive, and the loops clip ARect to the bitmap, so shapes that stick out
// at small sizes write no pixel outside it. Pixels are overwritten, not blended.
void FillBitmap(TdxBitmap& ABitmap, const TdxRect& ARect, TdxAlphaColor AColor) {
  for (int32_t y = std::max(ARect.Top, 0); y < std::min(ARect.Bottom, ABitmap.Height); ++y)
    for (int32_t x = std::max(ARect.Left, 0); x < std::min(ARect.Right, ABitmap.Width); ++x)
      ABitmap.Pixel(x, y) = AColor;
}

}  // namespace

// Works per channel with integer division: black at 33 percent gives 255 * 33 / 100 = 84 in each
// channel, so 0xFF000000 becomes 0xFF545454. APercent has to stay within 0 to 100, or a channel
// leaves its eight bits and spills into its neighbour.
TdxAlphaColor GetLighterColor(TdxAlphaColor AColor, int32_t APercent) {
  const auto lighter = [APercent](uint32_t AChannel) { return AChannel + (255 - AChannel) * APercent / 100; };
  return (AColor & 0xFF000000) | lighter((AColor >> 16) & 0xFF) << 16 | lighter((AColor >> 8) & 0xFF) << 8 |
         lighter(AColor & 0xFF);
}

// Halves round away from zero: 5 pixels at a scale factor of 1.5 are 7.5 and become 8.
int32_t TdxRulerPainterBase::ScaledPixels(int32_t APixels) const {
  return static_cast<int32_t>(std::lround(APixels * FRuler.GetScaleFactor()));
}

int32_t TdxRulerPainterBase::ScaledPixelsToLayoutUnits(int32_t APixels) const {
  return FRuler.GetDocumentModel().LayoutUnitConverter().PixelsToLayoutUnits(ScaledPixels(APixels),
                                                                            FRuler.GetCurrentDpiY());
}

// The size across the ruler, in layout units like ATextSize. Each padding is rounded to pixels and
// converted on its own before the sum.
int32_t TdxRulerPainterBase::CalculateTotalRulerSize(int32_t ATextSize) const {
  return ATextSize + GetPaddingTop() + GetPaddingBottom() + GetVerticalTextPaddingTop() +
         GetVerticalTextPaddingBottom();
}

TdxGPFont TdxRulerPainterBase::TickMarkFont() const { return {TickFontName, TickFontSize * FRuler.GetScaleFactor()}; }

// The minimum of one pixel keeps a tick visible when its template rounds down to zero width or
// height.
TdxBitmap TdxRulerPainterBase::GenerateImage(const TdxRect& ABounds, TdxAlphaColor AColor) {
  return TdxBitmap::Create(std::max(ABounds.Width(), 1), std::max(ABounds.Height(), 1), AColor);
}

// Has to run before any number is drawn, since ForeColorBrush dereferences a pointer that is null
// until then. Run it again when the tick templates change, because the images keep the size they
// were made with.
void TdxRulerPainterBase::Initialize(const TdxRulerViewInfoBase& AViewInfo) {
  FForeColorBrush = std::make_unique<TdxGPSolidBrush>(GetForeColor());
  FHalfTickImage = GenerateImage(AViewInfo.DisplayHalfTickBounds(), GetForeColor());
  FQuarterTickImage = GenerateImage(AViewInfo.DisplayQuarterTickBounds(), GetForeColor());
}

void TdxRulerPainterBase::Fill(TdxGPCanvas& ACanvas, TdxAlphaColor AColor, const TdxRectF& ABounds) {
  const TdxGPSolidBrush brush(AColor);
  ACanvas.FillRectangle(&brush, ABounds);
}

// Only the tick's top-left corner is used; the size comes from the image. Truncating the corner to
// whole pixels and giving source and target the same size copies the bitmap unscaled, so a tick at
// 10.7 is drawn at 10.
void TdxRulerPainterBase::DrawImage(TdxGPCanvas& ACanvas, const TdxBitmap& AImage, const TdxRulerTickmark& ATick) {
  const auto width = static_cast<float>(AImage.Width);
  const auto height = static_cast<float>(AImage.Height);
  const TdxRectF& bounds = ATick.DisplayBounds();
  ACanvas.DrawBitmap(AImage, TdxRectF::CreateSize(std::trunc(bounds.Left), std::trunc(bounds.Top), width, height),
                     TdxRectF::CreateSize(0, 0, width, height));
}

// Applies no offset, so AClientRect is taken in the canvas's current coordinates. It has to come
// before the ruler, which it would otherwise cover.
void TdxRulerPainterBase::DrawBackground(TdxGPCanvas& ACanvas, const TdxRect& AClientRect) {
  Fill(ACanvas, GetControlBackgroundColor(), ToRectF(AClientRect));
}

void TdxRulerPainterBase::DrawInPixels(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo,
                                       const TdxPointF& AOffset) {
  // The transform is saved and restored around the drawing so that the offset does not add up over
  // successive calls.
  ACanvas.SaveWorldTransform();
  ACanvas.TranslateWorldTransform(AOffset.X, AOffset.Y);
  DrawRuler(ACanvas, AViewInfo);
  DrawHotZones(ACanvas, AViewInfo);
  ACanvas.RestoreWorldTransform();
}

// The order matters: active areas lie over the inactive band, ticks over both, and the space areas
// come last to blank out ticks that fall into a gap.
void TdxRulerPainterBase::DrawRuler(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo) {
  Fill(ACanvas, GetRulerAreaBackgroundColor(), ToRectF(AViewInfo.DisplayClientBounds()));
  for (const TdxRectF& area : AViewInfo.DisplayActiveAreaCollection()) Fill(ACanvas, GetActiveAreaColor(), area);
  for (const auto& tickmark : AViewInfo.RulerTickmarks()) {
    if (!tickmark->Visible()) continue;
    switch (tickmark->GetRulerTickmarkType()) {
      case TdxRulerTickmarkType::Tick:
        // The cast is unchecked: a tickmark that reports the type Tick has to be a
        // TdxRulerTickmarkNumber.
        DrawTickmarkNumber(ACanvas, static_cast<const TdxRulerTickmarkNumber&>(*tickmark));
        break;
      case TdxRulerTickmarkType::HalfTick: DrawTickmarkHalf(ACanvas, *tickmark); break;
      case TdxRulerTickmarkType::QuarterTick: DrawTickmarkQuarter(ACanvas, *tickmark); break;
    }
  }
  for (const TdxRectF& space : AViewInfo.DisplaySpaceAreaCollection())
    Fill(ACanvas, GetControlBackgroundColor(), space);
}

void TdxHorizontalRulerPainter::DrawTickmarkNumber(TdxGPCanvas& ACanvas, const TdxRulerTickmarkNumber& ANumber) {
  const TdxRectF& bounds = ANumber.DisplayBounds();
  const TdxGPStringFormat format;
  // The layout rectangle starts at the number's corner but is made huge, so that a label slightly
  // wider than its measured bounds is neither wrapped nor cut.
  ACanvas.DrawString(ANumber.Number(), TickMarkFont(), &ForeColorBrush(),
                     TdxRectF{bounds.Left, bounds.Top, bounds.Left + 1e6f, bounds.Top + 1e6f}, &format);
}

// An overload for the horizontal view info, not an override: a call through the base class runs
// just the base part and leaves FElementPainter unset, and then DrawHotZone draws nothing.
void TdxHorizontalRulerPainter::Initialize(const TdxHorizontalRulerViewInfo& AViewInfo) {
  TdxRulerPainterBase::Initialize(AViewInfo);
  FDefaultTabImage = GenerateImage(AViewInfo.DisplayDefaultTabBounds(), TdxRulerPalette::DefaultTabColor);
  // A new element painter also drops the cached marker images. They have to go when the band
  // height changes, as the cache key does not contain it.
  FElementPainter = std::make_unique<TdxColorBasedRulerElementPainter>(Ruler(), GetForeColor());
  FClientBandHeight = AViewInfo.ClientBounds().Height();
}

void TdxHorizontalRulerPainter::DrawInPixels(TdxGPCanvas& ACanvas, const TdxHorizontalRulerViewInfo& AViewInfo,
                                             const TdxPointF& AOffset) {
  ACanvas.SaveWorldTransform();
  ACanvas.TranslateWorldTransform(AOffset.X, AOffset.Y);
  DrawRuler(ACanvas, AViewInfo);
  // Default tab marks are drawn after the gaps and before the hot zones, so markers placed by the
  // user stay on top of them.
  for (const TdxRect& mark : AViewInfo.DisplayDefaultTabsCollection()) DrawDefaultTabMark(ACanvas, mark);
  DrawHotZones(ACanvas, AViewInfo);
  ACanvas.RestoreWorldTransform();
}

// Defined here, where the element painter is a complete type; the header declares the unique_ptr
// before it defines that class.
TdxHorizontalRulerPainter::~TdxHorizontalRulerPainter() = default;

void TdxHorizontalRulerPainter::DrawHotZones(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo) {
  for (const TdxRulerHotZoneRef& zone : AViewInfo.HotZones())
    DrawHotZone(ACanvas, static_cast<const TdxHorizontalRulerHotZone&>(*zone), zone->DisplayBounds());
}

void TdxHorizontalRulerPainter::DrawHotZone(TdxGPCanvas& ACanvas, const TdxHorizontalRulerHotZone& AZone,
                                            const TdxRect& ABounds) {
  if (!AZone.Visible() || !FElementPainter) return;
  const TdxBitmap* image = FElementPainter->GetImage(AZone, FClientBandHeight);
  if (!image) return;
  // The whole image is fitted into ABounds, so it is stretched if the two sizes differ.
  ACanvas.DrawBitmap(*image, ToRectF(ABounds),
                     TdxRectF::CreateSize(0, 0, static_cast<float>(image->Width), static_cast<float>(image->Height)));
}

// Not part of DrawInPixels, so the ruler's offset is not applied. Nothing is drawn unless both the
// toggle and its background exist; the marker image goes last, over the square and the frame.
void TdxHorizontalRulerPainter::DrawTabTypeToggle(TdxGPCanvas& ACanvas, const TdxHorizontalRulerViewInfo& AViewInfo) {
  const TdxTabTypeToggleHotZone* toggle = AViewInfo.TabTypeToggle();
  if (!toggle || !AViewInfo.TabTypeToggleBackground()) return;
  DrawTabTypeToggleBackground(ACanvas, AViewInfo.TabTypeToggleBackground()->DisplayBounds());
  DrawTabTypeToggleActiveArea(ACanvas, toggle->DisplayBounds());
  DrawHotZone(ACanvas, toggle->GetHotZone(), toggle->HotZoneBounds());
}

void TdxVerticalRulerPainter::DrawHotZones(TdxGPCanvas& ACanvas, const TdxRulerViewInfoBase& AViewInfo) {
  // The list can also hold section resizers, which the dynamic_cast filters out. Row markers have
  // the colour of the inactive band and so look like breaks in the active area.
  for (const TdxRulerHotZoneRef& zone : AViewInfo.HotZones())
    if (zone->Visible() && dynamic_cast<const TdxVerticalTableHotZone*>(zone.get()))
      Fill(ACanvas, GetTableRowAreaColor(), ToRectF(zone->DisplayBounds()));
}

void TdxHorizontalRulerPainter::DrawDefaultTabMark(TdxGPCanvas& ACanvas, const TdxRect& ADisplayBounds) {
  const auto width = static_cast<float>(FDefaultTabImage.Width);
  const auto height = static_cast<float>(FDefaultTabImage.Height);
  ACanvas.DrawBitmap(FDefaultTabImage,
                     TdxRectF::CreateSize(static_cast<float>(ADisplayBounds.Left),
                                          static_cast<float>(ADisplayBounds.Top), width, height),
                     TdxRectF::CreateSize(0, 0, width, height));
}

void TdxHorizontalRulerPainter::DrawTabTypeToggleBackground(TdxGPCanvas& ACanvas, const TdxRect& ABounds) {
  Fill(ACanvas, GetControlBackgroundColor(), ToRectF(ABounds));
}

void TdxHorizontalRulerPainter::DrawTabTypeToggleActiveArea(TdxGPCanvas& ACanvas, const TdxRect& ABounds) {
  // One pixel is added on each side to put the border around the area instead of over it: 10 to 24
  // becomes 9 to 25.
  const TdxRectF frame = ToRectF(TdxRect{ABounds.Left - 1, ABounds.Top - 1, ABounds.Right + 1, ABounds.Bottom + 1});
  Fill(ACanvas, GetControlBackgroundColor(), frame);
  const TdxGPPen pen(TdxRulerPalette::TabTypeToggleBorderColor, 1);
  ACanvas.DrawRectangle(&pen, frame);
}

void TdxVerticalRulerPainter::DrawTickmarkNumber(TdxGPCanvas& ACanvas, const TdxRulerTickmarkNumber& ANumber) {
  const TdxRectF& bounds = ANumber.DisplayBounds();
  const TdxRectF rounded{std::round(bounds.Left), std::round(bounds.Top), std::round(bounds.Right),
                         std::round(bounds.Bottom)};
  ACanvas.SaveWorldTransform();
  // Turned by 270 degrees about the rectangle's bottom-left corner, the text runs upwards inside it.
  ACanvas.TranslateWorldTransform(rounded.Left, rounded.Bottom);
  ACanvas.RotateWorldTransform(270);
  const TdxGPStringFormat format;
  // In the turned system x runs up and y runs right, so the rectangle's height serves as the
  // text's line width and its width as the line height.
  ACanvas.DrawString(ANumber.Number(), TickMarkFont(), &ForeColorBrush(),
                     TdxRectF{0, 0, rounded.Height(), rounded.Width()}, &format);
  ACanvas.RestoreWorldTransform();
}

TdxColorBasedRulerElementPainter::TdxColorBasedRulerElementPainter(IdxRulerViewInfoHost& ARuler,
                                                                   TdxAlphaColor AForeColor)
    : FRuler(ARuler), FEnabledElementColor(AForeColor),
      FDisabledElementColor(GetLighterColor(AForeColor, DisabledLightening)) {}

int32_t TdxColorBasedRulerElementPainter::S(int32_t APixels) const {
  return static_cast<int32_t>(std::lround(APixels * FRuler.GetScaleFactor()));
}

// The height is two fifths of the band in pixels, but at least S(6). At scale 1 and height 8 the
// image is 16 wide; a left tab then has its stem in columns 2 to 3 and its foot in columns 2 to 9
// of the bottom two rows.
TdxBitmap TdxColorBasedRulerElementPainter::GenerateTabImage(TzaDiveDizuTabAlignmentType AAlignment,
                                                             int32_t AClientBandHeight, bool AEnabled) const {
  const TdxDocumentLayoutUnitConverter& converter = FRuler.GetDocumentModel().LayoutUnitConverter();
  const int32_t height = std::max(
      S(6), converter.LayoutUnitsToPixels(static_cast<int32_t>(std::lround(2.0 * AClientBandHeight / 5)),
                                          FRuler.GetCurrentDpiX()));
  const int32_t width = 2 * height;
  const TdxAlphaColor color = AEnabled ? FEnabledElementColor : FDisabledElementColor;
  TdxBitmap image = TdxBitmap::Create(width, height, TdxAlphaColors::Transparent);
  const auto fill = [&](int32_t AX, int32_t AY, int32_t AW, int32_t AH) {
    FillBitmap(image, TdxRect::CreateSize(AX, AY, AW, AH), color);
  };
  const int32_t foot = S(2);
  switch (AAlignment) {
    case TzaDiveDizuTabAlignmentType::Left:
      fill(S(2), 0, S(2), height);
      fill(S(2), height - foot, width - height, foot);
      break;
    case TzaDiveDizuTabAlignmentType::Right:
      // Mirrors the left tab: at width 16 the stem takes columns 13 to 14 and the foot columns 7
      // to 14, so both end at the same column.
      fill(width - S(2) - S(1), 0, S(2), height);
      fill(height - S(1), height - foot, width - height, foot);
      break;
    case TzaDiveDizuTabAlignmentType::Center:
    case TzaDiveDizuTabAlignmentType::Decimal: {
      fill(width / 2 - S(1), 0, S(2), height);
      const int32_t length = 2 * height - S(2);
      fill((width - length) / 2, height - foot, length, foot);
      if (AAlignment == TzaDiveDizuTabAlignmentType::Decimal)
        fill(width / 2 - S(1) + S(3), height - (S(2) + S(3)), S(2), S(2));
      break;
    }
  }
  return image;
}

TdxBitmap TdxColorBasedRulerElementPainter::GenerateMarkerImage(const TdxSize& APixels, bool AEnabled) const {
  TdxBitmap image = TdxBitmap::Create(std::max(APixels.cx, 1), std::max(APixels.cy, 1), TdxAlphaColors::Transparent);
  FillBitmap(image, TdxRect{0, 0, image.Width, image.Height}, AEnabled ? FEnabledElementColor : FDisabledElementColor);
  return image;
}

// The returned pointer refers to a std::map entry, which later insertions do not move; it stays
// valid as long as this painter lives. AClientBandHeight counts just on the first request for a
// kind and state.
const TdxBitmap* TdxColorBasedRulerElementPainter::GetImage(const TdxHorizontalRulerHotZone& AZone,
                                                            int32_t AClientBandHeight) {
  const TdxHorizontalRulerElement element = AZone.GetElement();
  if (element == TdxHorizontalRulerElement::None) return nullptr;
  const auto key = std::make_pair(static_cast<int32_t>(element), AZone.Enabled());
  auto it = FImages.find(key);
  if (it != FImages.end()) return &it->second;
  TdxBitmap image;
  switch (element) {
    case TdxHorizontalRulerElement::LeftTab:
    case TdxHorizontalRulerElement::RightTab:
    case TdxHorizontalRulerElement::CenterTab:
    case TdxHorizontalRulerElement::DecimalTab:
      // A zone that reports a tab element has to be a TdxTabHotZone, and its alignment has to
      // match that element, because the image is cached under the element.
      image = GenerateTabImage(static_cast<const TdxTabHotZone&>(AZone).TabInfo().Alignment(), AClientBandHeight,
                               AZone.Enabled());
      break;
    default: image = GenerateMarkerImage(AZone.GetElementSizeInPixels(), AZone.Enabled()); break;
  }
  return &FImages.emplace(key, std::move(image)).first->second;
}
