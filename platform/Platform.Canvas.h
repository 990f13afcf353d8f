#pragma once

#include "platform/Platform.Graphics.h"

#include <memory>
#include <optional>
#include <vector>

class TdxGPPen {
public:
  explicit TdxGPPen(uint32_t AColor = 0xFF000000, float AWidth = 1) : FData(TdxPenData::Create(AColor, AWidth)) {}
  virtual ~TdxGPPen() = default;

  const TdxPenData& Data() const { return FData; }
  uint32_t Color() const { return FData.Color; }
  void SetColor(uint32_t AValue) { FData.Color = AValue; }
  float Width() const { return FData.Width; }
  void SetWidth(float AValue) { FData.Width = AValue; }
  TdxPenAlignment Alignment() const { return FData.Alignment; }
  void SetAlignment(TdxPenAlignment AValue) { FData.Alignment = AValue; }
  TdxDashStyle DashStyle() const { return FData.DashStyle; }
  void SetDashStyle(TdxDashStyle AValue) { FData.DashStyle = AValue; }
  const std::vector<float>& DashPattern() const { return FData.DashPattern; }
  // A pattern makes the style custom; an empty one changes nothing.
  void SetDashPattern(std::vector<float> AValue);

protected:
  TdxPenData FData;
};

class TdxGPBrush {
public:
  virtual ~TdxGPBrush() = default;
  virtual TdxBrushData Data() const = 0;
};

// The picture tiled from ATile, one copy filling the tile's rectangle.
class TdxGPTextureBrush : public TdxGPBrush {
public:
  TdxGPTextureBrush(std::shared_ptr<const TdxBitmap> ATexture, const TdxRectF& ATile)
      : FTexture(std::move(ATexture)), FTile(ATile) {}
  TdxBrushData Data() const override;

private:
  std::shared_ptr<const TdxBitmap> FTexture;
  TdxRectF FTile;
};

// Every other device pixel in the fore colour, the others in the back colour.
class TdxGPHatchBrush : public TdxGPBrush {
public:
  TdxGPHatchBrush(uint32_t AForeColor, uint32_t ABackColor) : FForeColor(AForeColor), FBackColor(ABackColor) {}
  TdxBrushData Data() const override;

private:
  uint32_t FForeColor;
  uint32_t FBackColor;
};

class TdxGPSolidBrush : public TdxGPBrush {
public:
  explicit TdxGPSolidBrush(uint32_t AColor) : FColor(AColor) {}
  uint32_t Color() const { return FColor; }
  void SetColor(uint32_t AValue) { FColor = AValue; }
  TdxBrushData Data() const override { return TdxBrushData::Solid(FColor); }

private:
  uint32_t FColor;
};

class TdxGPFont {
public:
  TdxGPFont(std::u16string AFamilyName, float ASize, uint8_t AStyle = 0, TdxGraphicUnit AUnit = TdxGraphicUnit::guPoint)
      : FFamilyName(std::move(AFamilyName)), FSize(ASize), FStyle(AStyle), FUnit(AUnit) {}
  const std::u16string& FamilyName() const { return FFamilyName; }
  float Size() const { return FSize; }
  uint8_t Style() const { return FStyle; }
  TdxGraphicUnit Unit() const { return FUnit; }

private:
  std::u16string FFamilyName;
  float FSize;
  uint8_t FStyle;
  TdxGraphicUnit FUnit;
};

class TdxGPStringFormat {
public:
  TdxStringFormatData& Data() { return FData; }
  const TdxStringFormatData& Data() const { return FData; }

private:
  TdxStringFormatData FData;
};

// A canvas with the two sets of state a painter meets: the graphics side (world
// transform, page unit and scale, clip region) for the drawing calls here, and the
// device-context side (mapping mode, window and viewport, clip region) for code
// that draws in logical units of the device context, such as document text.
// Each side folds into one transform to device pixels.
class TdxGPCanvas {
public:
  explicit TdxGPCanvas(std::shared_ptr<IdxCanvasDevice> ADevice);
  TdxGPCanvas(const TdxGPCanvas&) = delete;
  TdxGPCanvas& operator=(const TdxGPCanvas&) = delete;
  virtual ~TdxGPCanvas() = default;

  IdxCanvasDevice& Device() const { return *FDevice; }
  float DpiX() const { return FDevice->DpiX(); }
  float DpiY() const { return FDevice->DpiY(); }

  const TdxMatrix& WorldTransform() const { return FWorldTransform; }
  void SetWorldTransform(const TdxMatrix& AValue) { FWorldTransform = AValue; }
  // Prepended: AMatrix acts first, then the current transform.
  void MultiplyWorldTransform(const TdxMatrix& AMatrix, bool APrepend = true);
  void TranslateWorldTransform(float ADX, float ADY, bool APrepend = true);
  void RotateWorldTransform(float AAngle, bool APrepend = true);
  void ResetWorldTransform() { FWorldTransform = {}; }
  TdxGraphicUnit PageUnit() const { return FPageUnit; }
  void SetPageUnit(TdxGraphicUnit AValue) { FPageUnit = AValue; }
  float PageScale() const { return FPageScale; }
  void SetPageScale(float AValue) { FPageScale = AValue; }
  // World coordinates to device pixels.
  TdxMatrix DeviceTransform() const;

  // The clip of the drawing calls, in device pixels.
  const TdxRegion& ClipRegion() const { return FClip; }
  void SetClipRegion(TdxRegion ARegion) { FClip = std::move(ARegion); }
  void SetClipRect(const TdxRectF& ARect) { FClip = TdxRegion::FromRect(DeviceTransform().MapRect(ARect)); }
  void IntersectClipRect(const TdxRectF& ARect) { FClip.Intersect(DeviceTransform().MapRect(ARect)); }
  void ExcludeClipRect(const TdxRectF& ARect) { FClip.Exclude(DeviceTransform().MapRect(ARect)); }
  void ResetClip() { FClip = TdxRegion::Infinite(); }
  // In world coordinates.
  TdxRectF ClipBounds() const;
  void SaveClipRegion() { FClipStack.push_back(FClip); }
  void RestoreClipRegion();
  void SaveWorldTransform() { FTransformStack.push_back(FWorldTransform); }
  void RestoreWorldTransform();

  int32_t MapMode() const { return FMapMode; }
  void SetMapMode(int32_t AValue) { FMapMode = AValue; }
  TdxSize WindowExt() const { return FWindowExt; }
  void SetWindowExt(const TdxSize& AValue) { FWindowExt = AValue; }
  TdxSize ViewportExt() const { return FViewportExt; }
  void SetViewportExt(const TdxSize& AValue) { FViewportExt = AValue; }
  TdxPoint WindowOrg() const { return FWindowOrg; }
  void SetWindowOrg(const TdxPoint& AValue) { FWindowOrg = AValue; }
  TdxPoint ViewportOrg() const { return FViewportOrg; }
  void SetViewportOrg(const TdxPoint& AValue) { FViewportOrg = AValue; }
  // Logical units of the device context to device pixels.
  TdxMatrix DcTransform() const;
  TdxPoint LPtoDP(const TdxPoint& APoint) const;
  // The device context's own clip, in device pixels; none: not clipped.
  const std::optional<TdxRegion>& DcClipRegion() const { return FDcClip; }
  void SelectDcClipRegion(std::optional<TdxRegion> ARegion) { FDcClip = std::move(ARegion); }

  const TdxRenderModes& RenderModes() const { return FRenderModes; }
  TdxSmoothingMode SmoothingMode() const { return FRenderModes.Smoothing; }
  void SetSmoothingMode(TdxSmoothingMode AValue);
  TdxPixelOffsetMode PixelOffsetMode() const { return FRenderModes.PixelOffset; }
  void SetPixelOffsetMode(TdxPixelOffsetMode AValue);
  TdxRasterOperation RasterOperation() const { return FRenderModes.RasterOperation; }
  void SetRasterOperation(TdxRasterOperation AValue);

  // Raise EPlatformGraphicsError "InvalidParameter" for a missing pen or brush and
  // for no points.
  void DrawLines(const TdxGPPen* APen, const std::vector<TdxPointF>& APoints);
  void DrawPolygon(const TdxGPPen* APen, const std::vector<TdxPointF>& APoints);
  void FillPolygon(const TdxGPBrush* ABrush, const std::vector<TdxPointF>& APoints,
                   TdxFillMode AFillMode = TdxFillMode::Alternate);
  void DrawRectangle(const TdxGPPen* APen, const TdxRectF& ARect);
  void FillRectangle(const TdxGPBrush* ABrush, const TdxRectF& ARect);
  void DrawEllipse(const TdxGPPen* APen, const TdxRectF& ARect);
  void FillEllipse(const TdxGPBrush* ABrush, const TdxRectF& ARect);
  void DrawBitmap(const TdxBitmap& ABitmap, const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity = 1);
  // Raster pictures are drawn scaled into ADest; metafiles are played into it.
  void DrawImage(TdxSmartImage& AImage, const TdxRectF& ADest, float AOpacity = 1);
  void DrawString(const std::u16string& AText, const TdxGPFont& AFont, const TdxGPBrush* ABrush,
                  const TdxRectF& ALayout, const TdxGPStringFormat* AFormat);
  // Nothing for a run without glyphs.
  void DrawGlyphRun(const TdxGlyphRunData& ARun);
  // In world units.
  TdxSizeF MeasureString(const std::u16string& AText, const TdxGPFont& AFont, const TdxGPStringFormat* AFormat,
                         float AMaxWidth);

private:
  // Device pixels per unit of AUnit.
  float PixelsPerUnit(TdxGraphicUnit AUnit, float ADpi) const;
  TdxFontData FontInWorldUnits(const TdxGPFont& AFont) const;

  std::shared_ptr<IdxCanvasDevice> FDevice;
  TdxMatrix FWorldTransform;
  TdxGraphicUnit FPageUnit = TdxGraphicUnit::guDisplay;
  float FPageScale = 1;
  TdxRegion FClip = TdxRegion::Infinite();
  std::vector<TdxRegion> FClipStack;
  std::vector<TdxMatrix> FTransformStack;
  int32_t FMapMode = 1;
  TdxSize FWindowExt{1, 1};
  TdxSize FViewportExt{1, 1};
  TdxPoint FWindowOrg;
  TdxPoint FViewportOrg;
  std::optional<TdxRegion> FDcClip;
  TdxRenderModes FRenderModes;
};
