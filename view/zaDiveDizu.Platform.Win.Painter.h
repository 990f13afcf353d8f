#pragma once

// The drawing surface of every exporter and border or line painter: one canvas in
// layout units with a rectangular clip, fills, outlines, text, pictures, rotation,
// render modes and snapping of layout geometry to whole device pixels.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/Platform.Canvas.h"
#include "platform/Platform.Fonts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class TdxFontInfo;
class TdxTextViewInfo;
class TdxTextViewInfoCache;
class IdxPlatformFont;

// What a pattern line painter needs of the surface it draws on.
class IdxPatternLinePaintingSupport {
public:
  virtual ~IdxPatternLinePaintingSupport() = default;
  virtual std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor) = 0;
  virtual std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor, float AThickness) = 0;
  virtual void ReleasePen(std::unique_ptr<TdxGPPen> APen) = 0;
  virtual std::unique_ptr<TdxGPBrush> GetBrush(TdxAlphaColor AColor) = 0;
  virtual void ReleaseBrush(std::unique_ptr<TdxGPBrush> ABrush) = 0;
  virtual void DrawLine(const TdxGPPen& APen, float AX1, float AY1, float AX2, float AY2) = 0;
  virtual void DrawLines(const TdxGPPen& APen, const std::vector<TdxPointF>& APoints) = 0;
};

// The picture a reference (or a reference to one) refers to: a reference holds no
// pixels of its own.
TdxOfficeImage& ReferredPicture(TdxOfficeImage& AImage);

class TdxPainter : public IdxPatternLinePaintingSupport {
public:
  // The canvas stays the caller's.
  explicit TdxPainter(TdxGraphics& AGraphics) : FGraphics(&AGraphics) {}
  TdxPainter(const TdxPainter&) = delete;
  TdxPainter& operator=(const TdxPainter&) = delete;

  virtual bool GetHasTransform() const { return false; }
  virtual TdxRectF GetRectangularClipBounds() const = 0;
  virtual int32_t GetDpiY() const = 0;
  virtual void SetClipBounds(const TdxRectF& AValue) = 0;
  // The clip before; hand it to RestoreClipBounds later.
  TdxRectF ApplyClipBounds(const TdxRectF& AClipBounds);
  void RestoreClipBounds(const TdxRectF& AClipBounds) { SetClipBounds(AClipBounds); }

  virtual void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds) = 0;
  virtual void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds,
                          const TdxGPStringFormat& AStringFormat) = 0;
  void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, TdxAlphaColor AForeColor,
                  const TdxRect& ARectangle);
  void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, TdxAlphaColor AForeColor,
                  const TdxRect& ARectangle, const TdxGPStringFormat& AStringFormat);
  virtual void DrawString(const TdxString& AText, const TdxGPBrush& ABrush, const TdxGPFont& AFont, float AX,
                          float AY) = 0;
  virtual TdxSizeF MeasureString(const TdxString& AText, const TdxGPFont& AFont) = 0;
  void DrawSpacesString(const TdxString& AText, const TdxFontInfo& AFontInfo, TdxAlphaColor AForeColor,
                        const TdxRect& ARectangle);
  virtual void DrawSpacesString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds) = 0;

  virtual void FillRectangle(const TdxGPBrush& ABrush, const TdxRectF& ABounds) = 0;
  // Rounded to whole units, then the integer form.
  virtual void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds);
  virtual void FillRectangle(const TdxGPBrush& ABrush, const TdxRect& AActualBounds) = 0;
  virtual void FillRectangle(TdxAlphaColor AColor, const TdxRect& AActualBounds) = 0;
  virtual void DrawRectangle(const TdxGPPen& APen, const TdxRect& ABounds) = 0;
  virtual void FillEllipse(const TdxGPBrush& ABrush, const TdxRect& ABounds) = 0;
  // Each side rounded.
  void FillEllipse(const TdxGPBrush& ABrush, const TdxRectF& ABounds);
  // Each value truncated.
  void FillEllipse(const TdxGPBrush& ABrush, float AX, float AY, float AWidth, float AHeight);
  virtual void FillPolygon(const TdxGPBrush& ABrush, const std::vector<TdxPointF>& APoints) = 0;

  virtual void DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, TdxImageSizeMode ASizing) = 0;
  virtual void DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, const TdxSize& AImgActualSizeInLayoutUnits,
                         TdxImageSizeMode ASizing);

  virtual void ExcludeCellBounds(const TdxRect& ARect, const TdxRect& ARowBounds) = 0;
  virtual void ResetCellBoundsClip() = 0;
  virtual void FinishPaint() {}

  // Every nonzero entry becomes a whole number of device pixels, at least one.
  virtual void SnapWidths(std::vector<float>& AWidths);
  virtual void SnapHeights(std::vector<float>& AHeights);
  virtual TdxPointF GetSnappedPoint(const TdxPointF& APoint);
  virtual void TransformToPixels(std::vector<TdxPointF>& APoints) = 0;
  virtual void TransformToLayoutUnits(std::vector<TdxPointF>& APoints) = 0;

  // Push and pop in pairs, in reverse order (the scopes below do it).
  virtual void PushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees) = 0;
  virtual void PopTransform() = 0;
  // Nothing is pushed for a whole turn; pop only after true.
  bool TryPushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees);
  virtual void PushSmoothingMode(bool AHighQuality) = 0;
  virtual void PopSmoothingMode() = 0;
  virtual void PushPixelOffsetMode(bool AHighQuality) = 0;
  virtual void PopPixelOffsetMode() = 0;

  void SetTextForeColor(TdxAlphaColor AValue);
  TdxAlphaColor TextForeColor() const { return FTextForeColor; }
  bool AllowChangeTextForeColor() const { return FAllowChangeTextForeColor; }
  void SetAllowChangeTextForeColor(bool AValue) { FAllowChangeTextForeColor = AValue; }
  TdxGraphics& Graphics() const { return *FGraphics; }

private:
  enum class TAxis : uint8_t { X, Y };
  void SnapSizes(std::vector<float>& ASizes, TAxis AAxis);

  bool FAllowChangeTextForeColor = true;
  TdxGraphics* FGraphics;
  TdxAlphaColor FTextForeColor = TdxAlphaColors::Black;
};

// Everything through the canvas's own drawing calls.
class TdxGdiPlusPainter : public TdxPainter {
public:
  explicit TdxGdiPlusPainter(TdxGraphics& AGraphics);

  bool GetHasTransform() const override { return FTransformsStackCount > 0; }
  TdxRectF GetRectangularClipBounds() const override { return FRectangularClipBounds; }
  int32_t GetDpiY() const override { return FDpiY; }
  void SetClipBounds(const TdxRectF& AValue) override;

  using TdxPainter::DrawString;
  void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds) override;
  void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds,
                  const TdxGPStringFormat& AStringFormat) override;
  void DrawString(const TdxString& AText, const TdxGPBrush& ABrush, const TdxGPFont& AFont, float AX,
                  float AY) override;
  TdxSizeF MeasureString(const TdxString& AText, const TdxGPFont& AFont) override;
  using TdxPainter::DrawSpacesString;
  // Whitespace marks need glyph output of their own; this painter has none.
  void DrawSpacesString(const TdxString&, const TdxFontInfo&, const TdxRect&) override {}

  using TdxPainter::FillRectangle;
  void FillRectangle(const TdxGPBrush& ABrush, const TdxRectF& ABounds) override;
  void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) override;
  void FillRectangle(const TdxGPBrush& ABrush, const TdxRect& AActualBounds) override;
  void FillRectangle(TdxAlphaColor AColor, const TdxRect& AActualBounds) override;
  void DrawRectangle(const TdxGPPen& APen, const TdxRect& ABounds) override;
  using TdxPainter::FillEllipse;
  void FillEllipse(const TdxGPBrush& ABrush, const TdxRect& ABounds) override;
  void FillPolygon(const TdxGPBrush& ABrush, const std::vector<TdxPointF>& APoints) override;

  using TdxPainter::DrawImage;
  void DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, TdxImageSizeMode ASizing) override;
  void DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, const TdxSize& AImgActualSizeInLayoutUnits,
                 TdxImageSizeMode ASizing) override;

  void ExcludeCellBounds(const TdxRect& ARect, const TdxRect& ARowBounds) override;
  void ResetCellBoundsClip() override {}

  void SnapWidths(std::vector<float>& AWidths) override;
  void SnapHeights(std::vector<float>& AHeights) override;
  void TransformToPixels(std::vector<TdxPointF>& APoints) override;
  void TransformToLayoutUnits(std::vector<TdxPointF>& APoints) override;

  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor) override;
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor, float AThickness) override;
  void ReleasePen(std::unique_ptr<TdxGPPen>) override {}
  std::unique_ptr<TdxGPBrush> GetBrush(TdxAlphaColor AColor) override;
  void ReleaseBrush(std::unique_ptr<TdxGPBrush>) override {}
  void DrawLine(const TdxGPPen& APen, float AX1, float AY1, float AX2, float AY2) override;
  void DrawLines(const TdxGPPen& APen, const std::vector<TdxPointF>& APoints) override;

  // A pop without its push raises the internal error.
  void PushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees) override;
  void PopTransform() override;
  void PushSmoothingMode(bool AHighQuality) override;
  void PopSmoothingMode() override;
  void PushPixelOffsetMode(bool AHighQuality) override;
  void PopPixelOffsetMode() override;

protected:
  // The sizing mode is this painter's descendants' business.
  virtual void DrawImageCore(TdxOfficeImage& AImg, const TdxRectF& ABounds, TdxImageSizeMode ASizing);
  const TdxGPStringFormat& StringFormat() const { return FStringFormat; }

private:
  int32_t FDpiY;
  std::vector<TdxPixelOffsetMode> FPixelModeStack;
  std::vector<TdxRectF> FRectangularBounds;
  TdxRectF FRectangularClipBounds;
  std::vector<TdxSmoothingMode> FSmoothingModeStack;
  TdxGPStringFormat FStringFormat;
  int32_t FTransformsStackCount = 0;
};

// Document text as glyph runs of the font info's face, on whole-pixel x positions;
// everything else as its base. Under a rotation text goes the base's way.
class TdxGdiPainter : public TdxGdiPlusPainter {
public:
  // Both stay the caller's.
  TdxGdiPainter(TdxGraphics& AGraphics, const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : TdxGdiPlusPainter(AGraphics), FUnitConverter(AUnitConverter) {}

  using TdxGdiPlusPainter::DrawString;
  void DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds,
                  const TdxGPStringFormat& AStringFormat) override;
  using TdxGdiPlusPainter::DrawSpacesString;
  // Whitespace marks spread evenly over the bounds, the first ones a unit wider
  // where the width does not divide; nothing under a rotation.
  void DrawSpacesString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds) override;
  // AWidth over ACount characters: each gets AWidth div ACount, the first AWidth mod ACount one more.
  static std::vector<float> SpreadWidth(int32_t AWidth, int32_t ACount);
  // The runs this painter shaped itself, the measurer's cache not holding them.
  int32_t ShapedRunCount() const { return FShapedRunCount; }

protected:
  // The text shaped now, its baseline at the font's ascent and free space.
  virtual void DefaultDrawStringImplementation(const TdxString& AText, const TdxFontInfo& AFontInfo,
                                               const TdxRect& ABounds);
  void DrawNonCachedString(const TdxFontInfo& AFontInfo, const TdxString& AText, const TdxRect& ABounds);
  // One run a face from AOrigin on, each glyph advanced by AAdvances (the
  // placement's own when empty).
  void DrawGlyphs(const IdxPlatformFont& AFont, const TdxPointF& AOrigin, const TdxPlacedGlyphs& AGlyphs,
                  std::u16string_view AText, const std::vector<float>& AAdvances = {});
  const TdxDocumentLayoutUnitConverter& UnitConverter() const { return FUnitConverter; }

private:
  // ABounds with its left on a whole pixel; none when the clip hides it.
  std::optional<TdxRect> VisibleTextBounds(const TdxRect& ABounds) const;

  const TdxDocumentLayoutUnitConverter& FUnitConverter;
  int32_t FShapedRunCount = 0;
};

// The editor's document painter: text from the runs the measurer shaped and
// cached, tiled pictures with a texture.
class TzaDiveDizuGdiPainter final : public TdxGdiPainter {
public:
  // All stay the caller's; the cache is the measurer's.
  TzaDiveDizuGdiPainter(TdxGraphics& AGraphics, const TdxTextViewInfoCache& ATextViewInfoCache,
                        const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : TdxGdiPainter(AGraphics, AUnitConverter), FTextViewInfoCache(ATextViewInfoCache) {}

protected:
  void DrawImageCore(TdxOfficeImage& AImg, const TdxRectF& ABounds, TdxImageSizeMode ASizing) override;
  void DefaultDrawStringImplementation(const TdxString& AText, const TdxFontInfo& AFontInfo,
                                       const TdxRect& ABounds) override;
  void DrawStringCore(const TdxRect& ABounds, const TdxTextViewInfo& ATextInfo, const TdxFontInfo& AFontInfo,
                      std::u16string_view AText);

private:
  const TdxTextViewInfoCache& FTextViewInfoCache;
};

// Draws nothing: for documents laid out but never shown.
class TdxEmptyPainter final : public TdxPainter {
public:
  using TdxPainter::TdxPainter;

  TdxRectF GetRectangularClipBounds() const override { return {}; }
  int32_t GetDpiY() const override { return 96; }
  void SetClipBounds(const TdxRectF&) override {}
  using TdxPainter::DrawString;
  void DrawString(const TdxString&, const TdxFontInfo&, const TdxRect&) override {}
  void DrawString(const TdxString&, const TdxFontInfo&, const TdxRect&, const TdxGPStringFormat&) override {}
  void DrawString(const TdxString&, const TdxGPBrush&, const TdxGPFont&, float, float) override {}
  TdxSizeF MeasureString(const TdxString&, const TdxGPFont&) override { return {}; }
  using TdxPainter::DrawSpacesString;
  void DrawSpacesString(const TdxString&, const TdxFontInfo&, const TdxRect&) override {}
  using TdxPainter::FillRectangle;
  void FillRectangle(const TdxGPBrush&, const TdxRectF&) override {}
  void FillRectangle(const TdxGPBrush&, const TdxRect&) override {}
  void FillRectangle(TdxAlphaColor, const TdxRect&) override {}
  void DrawRectangle(const TdxGPPen&, const TdxRect&) override {}
  using TdxPainter::FillEllipse;
  void FillEllipse(const TdxGPBrush&, const TdxRect&) override {}
  void FillPolygon(const TdxGPBrush&, const std::vector<TdxPointF>&) override {}
  using TdxPainter::DrawImage;
  void DrawImage(TdxOfficeImage&, const TdxRect&, TdxImageSizeMode) override {}
  void ExcludeCellBounds(const TdxRect&, const TdxRect&) override {}
  void ResetCellBoundsClip() override {}
  void SnapWidths(std::vector<float>&) override {}
  void SnapHeights(std::vector<float>&) override {}
  TdxPointF GetSnappedPoint(const TdxPointF& APoint) override { return APoint; }
  void TransformToPixels(std::vector<TdxPointF>&) override {}
  void TransformToLayoutUnits(std::vector<TdxPointF>&) override {}
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor) override;
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor, float AThickness) override;
  void ReleasePen(std::unique_ptr<TdxGPPen>) override {}
  std::unique_ptr<TdxGPBrush> GetBrush(TdxAlphaColor AColor) override;
  void ReleaseBrush(std::unique_ptr<TdxGPBrush>) override {}
  void DrawLine(const TdxGPPen&, float, float, float, float) override {}
  void DrawLines(const TdxGPPen&, const std::vector<TdxPointF>&) override {}
  void PushRotationTransform(const TdxPoint&, float) override {}
  void PopTransform() override {}
  void PushSmoothingMode(bool) override {}
  void PopSmoothingMode() override {}
  void PushPixelOffsetMode(bool) override {}
  void PopPixelOffsetMode() override {}
};

class TdxSnapToDevicePixelsHelper {
public:
  // Bounds within 5 device pixels of the picture's own size become exactly that
  // size on whole pixels; other bounds stay.
  static TdxRectF GetCorrectedBounds(const TdxGPCanvas& AGraphics, const TdxSize& ASizeInPixel,
                                     const TdxRectF& ABounds);
};

// Pushes for as long as it lives, so that a drawing that raises pops on the way out;
// scopes nested in one another pop in reverse order.
class TdxRotationTransformScope {
public:
  TdxRotationTransformScope(TdxPainter& APainter, const TdxPoint& ACenter, float AAngleInDegrees)
      : FPainter(APainter), FPushed(APainter.TryPushRotationTransform(ACenter, AAngleInDegrees)) {}
  ~TdxRotationTransformScope() {
    if (FPushed) FPainter.PopTransform();
  }
  TdxRotationTransformScope(const TdxRotationTransformScope&) = delete;
  TdxRotationTransformScope& operator=(const TdxRotationTransformScope&) = delete;
  bool Pushed() const { return FPushed; }

private:
  TdxPainter& FPainter;
  bool FPushed;
};

class TdxSmoothingModeScope {
public:
  TdxSmoothingModeScope(TdxPainter& APainter, bool AHighQuality) : FPainter(APainter) {
    APainter.PushSmoothingMode(AHighQuality);
  }
  ~TdxSmoothingModeScope() { FPainter.PopSmoothingMode(); }
  TdxSmoothingModeScope(const TdxSmoothingModeScope&) = delete;
  TdxSmoothingModeScope& operator=(const TdxSmoothingModeScope&) = delete;

private:
  TdxPainter& FPainter;
};

class TdxPixelOffsetModeScope {
public:
  TdxPixelOffsetModeScope(TdxPainter& APainter, bool AHighQuality) : FPainter(APainter) {
    APainter.PushPixelOffsetMode(AHighQuality);
  }
  ~TdxPixelOffsetModeScope() { FPainter.PopPixelOffsetMode(); }
  TdxPixelOffsetModeScope(const TdxPixelOffsetModeScope&) = delete;
  TdxPixelOffsetModeScope& operator=(const TdxPixelOffsetModeScope&) = delete;

private:
  TdxPainter& FPainter;
};
