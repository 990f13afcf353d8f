#pragma once

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Canvas.h"

#include <memory>
#include <optional>
#include <vector>

// The engine's graphics object: text measured with a fixed rounding rule, rotated
// text, clipping applied to both the graphics and the device context (so that
// text drawn in device-context units is clipped too).
class TdxGraphics : public TdxGPCanvas {
public:
  // A clip to put back later; restoring it once frees it.
  struct TClipState {
    std::optional<TdxRegion> Region;  // the graphics clip
    std::optional<TdxRegion> Rgn;     // the device-context clip, when there was one
    bool Saved = false;               // false: an empty state that restores nothing
  };

  // Measuring at the screen's resolution.
  TdxGraphics();
  explicit TdxGraphics(std::shared_ptr<IdxCanvasDevice> ADevice) : TdxGPCanvas(std::move(ADevice)) {}
  // Draws into the image; the image holds the result once the graphics is gone.
  explicit TdxGraphics(TdxSmartImage& AImage);

  void MultiplyTransform(const TdxMatrix& AMatrix) { MultiplyWorldTransform(AMatrix, true); }
  void ResetTransform() { ResetWorldTransform(); }

  // The measured size; a fractional width gains 1 (10.25 becomes 11.25). Texts
  // beyond 65535 characters are measured by their start; the height limit is not
  // used and nothing is reported cropped.
  static TdxSizeF CalcTextSize(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                               const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth);
  static TdxSizeF CalcTextSize(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                               const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t AMaxHeight);
  static TdxSizeF CalcTextSize(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                               const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t AMaxHeight,
                               bool& AIsCropped);
  // The same rounded to the nearest integers, halves to even.
  static TdxSize CalcTextSizeInt(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                 const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth);
  static TdxSize CalcTextSizeInt(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                 const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t AMaxHeight);
  static TdxSize CalcTextSizeInt(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                 const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t AMaxHeight,
                                 bool& AIsCropped);

  using TdxGPCanvas::DrawLines;
  using TdxGPCanvas::FillPolygon;
  // Text turned by AAngle degrees about the rectangle's top-left corner.
  void DrawVString(const TdxString& AText, const TdxGPFont& AFont, const TdxGPBrush* ABrush, const TdxRect& ARect,
                   const TdxGPStringFormat* AStringFormat, float AAngle);

  void ExcludeClip(const TdxRect& ARect) { ExcludeClipRect(ToRectF(ARect)); }
  // Null leaves the clip as it is.
  void SetClip(std::unique_ptr<TdxRegion> ARegion);
  void SetClip(const TdxRectF& ARect, bool AAdjustHdc);
  void SetClip(const TdxRect& ARect, bool AAdjustHdc) { SetClip(ToRectF(ARect), AAdjustHdc); }
  // Nothing for a rectangle narrower or lower than 1.
  void SetClipHdc(const TdxRect& ABounds);
  void Save();
  void Restore();
  TClipState GetClipState() const;
  TClipState SaveStateAndSetClip(const TdxRect& ABounds);
  void RestoreClipState(TClipState& AClipState);
  TdxRectF GetClipBounds() const { return ClipBounds(); }

private:
  static TdxRectF ToRectF(const TdxRect& ARect);
};

// Maps ADpi units onto the device's pixels through the device context's
// anisotropic mode; freeing puts the extents and the mode back.
class TdxHdcDpiModifier {
public:
  TdxHdcDpiModifier(TdxGPCanvas& AGraphics, const TdxSize& AViewPort, int32_t ADpi);
  ~TdxHdcDpiModifier();
  TdxHdcDpiModifier(const TdxHdcDpiModifier&) = delete;
  TdxHdcDpiModifier& operator=(const TdxHdcDpiModifier&) = delete;

private:
  TdxGPCanvas& FGraphics;
  TdxSize FViewPort;
  int32_t FDpi;
  TdxSize FOldWindowExt;
  TdxSize FOldViewportExt;
  int32_t FOldMapMode;
};

// Afterwards one unit of both the graphics and the device context is one layout unit.
class TdxGraphicsToLayoutUnitsModifier {
public:
  TdxGraphicsToLayoutUnitsModifier(TdxGPCanvas& AGraphics, const TdxDocumentLayoutUnitConverter& AUnitConverter);
  ~TdxGraphicsToLayoutUnitsModifier();
  TdxGraphicsToLayoutUnitsModifier(const TdxGraphicsToLayoutUnitsModifier&) = delete;
  TdxGraphicsToLayoutUnitsModifier& operator=(const TdxGraphicsToLayoutUnitsModifier&) = delete;

private:
  TdxGPCanvas& FGraphics;
  const TdxDocumentLayoutUnitConverter& FUnitConverter;
  TdxGraphicUnit FOldUnit;
  float FOldScale;
  std::unique_ptr<TdxHdcDpiModifier> FHdcDpiModifier;
  std::unique_ptr<TdxMatrix> FOldMatrix;
};

class TdxHdcOriginModifier {
public:
  enum class TMode : uint8_t { Replace = 0, Combine = 1 };
  TdxHdcOriginModifier(TdxGPCanvas& AGraphics, const TdxPoint& ANewOrigin, float AZoomFactor,
                       TMode AMode = TMode::Replace);
  ~TdxHdcOriginModifier() { FGraphics.SetWindowOrg(FOldOrigin); }
  TdxHdcOriginModifier(const TdxHdcOriginModifier&) = delete;
  TdxHdcOriginModifier& operator=(const TdxHdcOriginModifier&) = delete;

private:
  TdxGPCanvas& FGraphics;
  TdxPoint FOldOrigin;
};

class TdxHdcZoomModifier {
public:
  TdxHdcZoomModifier(TdxGPCanvas& AGraphics, float AZoomFactor);
  virtual ~TdxHdcZoomModifier() { TdxHdcZoomModifier::RestoreHDC(); }
  TdxHdcZoomModifier(const TdxHdcZoomModifier&) = delete;
  TdxHdcZoomModifier& operator=(const TdxHdcZoomModifier&) = delete;

protected:
  virtual void RestoreHDC() { FGraphics.SetWindowExt(FOldWindowExtent); }

private:
  TdxGPCanvas& FGraphics;
  TdxSize FOldWindowExtent;
};

class TdxLinearGradientBrush : public TdxGPBrush {
public:
  TdxLinearGradientBrush(const TdxRect& ABounds, TdxAlphaColor AColor1, TdxAlphaColor AColor2,
                         TdxLinearGradientMode ALinearGradientMode);
  void SetSigmaBellShape(float AFocus, float AScale) { FSigmaBell = TdxPointF{AFocus, AScale}; }
  TdxBrushData Data() const override;

private:
  TdxRect FBounds;
  TdxAlphaColor FColor1;
  TdxAlphaColor FColor2;
  TdxLinearGradientMode FLinearGradientMode;
  std::optional<TdxPointF> FSigmaBell;
};

// A solid pen that compares by value, so pens can be cached.
class TdxGPColorPen : public TdxGPPen {
public:
  explicit TdxGPColorPen(TdxAlphaColor AColor) : TdxGPColorPen(AColor, 1) {}
  TdxGPColorPen(TdxAlphaColor AColor, float AWidth);

  void Assign(const TdxGPColorPen& ASource);
  bool Equals(const TdxGPColorPen* AObj) const;
  int32_t GetHashCode() const;
  // Reading sets the pattern flag to whether the pattern has elements.
  std::vector<float> GetDashPattern();
  // A non-empty pattern sets the flag; an empty one changes nothing.
  void SetDashPattern(std::vector<float> AValue);
  TdxAlphaColor Color() const { return FColor; }
  float Width() const { return FWidth; }
  bool HasPattern() const { return FHasPattern; }

private:
  TdxAlphaColor FColor;
  float FWidth;
  bool FHasPattern = false;
};

// A picture built into the program, by name ("ZADIVEDIZUIMAGEPLACEHOLDER", the
// 28 x 28 picture symbol); raises EPlatformArgument for an unknown name.
std::unique_ptr<TdxSmartImage> CreateImageFromResource(const TdxString& AResourceName);
