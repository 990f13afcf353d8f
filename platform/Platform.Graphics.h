#pragma once

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.GraphicUnit.h"
#include "platform/Platform.Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A drawing call that the painting layer refuses; the message is the status
// ("InvalidParameter").
class EPlatformGraphicsError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// An affine transform applied to row vectors: (x, y) -> (x*M11 + y*M21 + DX, x*M12 + y*M22 + DY).
struct TdxMatrix {
  float M11 = 1, M12 = 0, M21 = 0, M22 = 1, DX = 0, DY = 0;

  static TdxMatrix Translation(float ADX, float ADY) { return {1, 0, 0, 1, ADX, ADY}; }
  static TdxMatrix Scaling(float ASX, float ASY) { return {ASX, 0, 0, ASY, 0, 0}; }
  static TdxMatrix Rotation(float ADegrees);
  // This transform followed by AThen.
  TdxMatrix Then(const TdxMatrix& AThen) const;
  std::optional<TdxMatrix> Inverted() const;
  TdxPointF Map(const TdxPointF& APoint) const;
  // The bounding box of the mapped rectangle.
  TdxRectF MapRect(const TdxRectF& ARect) const;
  bool IsIdentity() const { return *this == TdxMatrix(); }
  bool operator==(const TdxMatrix&) const = default;
};

// A set of device-space rectangles; infinite means no clipping at all.
class TdxRegion {
public:
  static TdxRegion Infinite() { return TdxRegion(true); }
  static TdxRegion FromRect(const TdxRectF& ARect);
  TdxRegion() = default;

  bool IsInfinite() const { return FInfinite; }
  bool IsEmpty() const { return !FInfinite && FRects.empty(); }
  const std::vector<TdxRectF>& Rects() const { return FRects; }
  TdxRectF Bounds() const;
  void Intersect(const TdxRectF& ARect);
  void Exclude(const TdxRectF& ARect);
  bool operator==(const TdxRegion&) const = default;

private:
  explicit TdxRegion(bool AInfinite) : FInfinite(AInfinite) {}
  bool FInfinite = false;
  std::vector<TdxRectF> FRects;
};

enum class TdxFillMode : uint8_t { Alternate = 0, Winding = 1 };
enum class TdxPenAlignment : uint8_t { Center = 0, Inset = 1 };
enum class TdxDashStyle : uint8_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Custom = 5 };
enum class TdxLinearGradientMode : uint8_t { Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3 };

struct TdxPenData {
  static TdxPenData Create(uint32_t AColor, float AWidth) {
    TdxPenData pen;
    pen.Color = AColor;
    pen.Width = AWidth;
    return pen;
  }
  uint32_t Color = 0xFF000000;  // ARGB
  float Width = 1;              // world units
  TdxPenAlignment Alignment = TdxPenAlignment::Center;
  TdxDashStyle DashStyle = TdxDashStyle::Solid;
  std::vector<float> DashPattern;  // in pen widths, for the custom style
};

struct TdxBrushData {
  // Texture: the picture tiled with one tile at Bounds; Hatch50: every other device
  // pixel in Color, the rest in EndColor.
  enum class TKind : uint8_t { Solid, LinearGradient, Texture, Hatch50 };
  static TdxBrushData Solid(uint32_t AColor) {
    TdxBrushData brush;
    brush.Color = AColor;
    return brush;
  }
  TKind Kind = TKind::Solid;
  uint32_t Color = 0xFF000000;  // the solid colour, the gradient's start
  uint32_t EndColor = 0xFF000000;
  TdxRectF Bounds;  // the gradient's rectangle, tiled beyond it
  TdxLinearGradientMode Mode = TdxLinearGradientMode::Horizontal;
  std::optional<TdxPointF> SigmaBell;  // focus and scale of a bell-shaped blend
  std::shared_ptr<const TdxBitmap> Texture;
};

enum class TdxGPFontStyle : uint8_t { Bold = 1, Italic = 2, Underline = 4, Strikeout = 8 };

struct TdxFontData {
  std::u16string FamilyName = u"Liberation Sans";
  float Size = 10;    // in device pixels when handed to a device
  uint8_t Style = 0;  // TdxGPFontStyle bits
};

enum class TdxStringAlignment : uint8_t { Near = 0, Center = 1, Far = 2 };

struct TdxStringFormatData {
  TdxStringAlignment Alignment = TdxStringAlignment::Near;
  TdxStringAlignment LineAlignment = TdxStringAlignment::Near;
  bool NoWrap = false;
};

enum class TdxSmoothingMode : uint8_t { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, AntiAlias = 4 };
enum class TdxPixelOffsetMode : uint8_t { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, Half = 4 };
// NotXorPen draws reversibly: drawing the same thing twice restores the pixels.
enum class TdxRasterOperation : uint8_t { CopyPen = 0, NotXorPen = 1 };

struct TdxRenderModes {
  TdxSmoothingMode Smoothing = TdxSmoothingMode::Default;
  TdxPixelOffsetMode PixelOffset = TdxPixelOffsetMode::Default;
  TdxRasterOperation RasterOperation = TdxRasterOperation::CopyPen;
  bool operator==(const TdxRenderModes&) const = default;
};

// Shaped glyphs of one font face drawn from a baseline origin; sizes and advances
// in world units.
struct TdxGlyphRunData {
  std::string FontFile;
  float Size = 10;  // the em size
  uint32_t Color = 0xFF000000;
  TdxPointF Origin;
  std::vector<uint16_t> Glyphs;
  std::vector<float> Advances;  // one per glyph
  // The characters the glyphs show and, for each glyph, the first code unit of
  // its cluster in them: a printed run's text is the document's, ligatures too,
  // with a symbol font's codes as the characters they stand for.
  std::u16string Text;
  std::vector<int32_t> Clusters;
};

// What a painting backend draws on: a widget, a printer page, a picture. Geometry
// comes in the coordinates the transform maps to device pixels; the clip is in
// device pixels.
class IdxCanvasDevice {
public:
  virtual ~IdxCanvasDevice() = default;
  virtual float DpiX() const = 0;
  virtual float DpiY() const = 0;
  virtual void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                         const std::vector<TdxPointF>& APoints, bool AClosed) = 0;
  virtual void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                            const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) = 0;
  virtual void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                           const TdxBrushData* ABrush, const TdxRectF& ABounds) = 0;
  virtual void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap,
                          const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity) = 0;
  virtual void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                          const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                          const TdxStringFormatData& AFormat) = 0;
  // Modes for the drawing calls that follow; a device without them ignores them.
  virtual void SetRenderModes(const TdxRenderModes&) {}
  // A device without glyph output draws nothing.
  virtual void DrawGlyphRun(const TdxMatrix&, const TdxRegion&, const TdxGlyphRunData&) {}
  // The size of the text laid out within AMaxWidth (0: unlimited), in device pixels.
  virtual TdxSizeF MeasureString(const std::u16string& AText, const TdxFontData& AFont,
                                 const TdxStringFormatData& AFormat, float AMaxWidth) = 0;
};

// A device of several pages, drawn one after the other.
class IdxPagedCanvasDevice : public IdxCanvasDevice {
public:
  // Ends the current page and starts an empty one.
  virtual void NewPage() = 0;
};

// Makes devices; the window side registers one.
class IdxCanvasFactory {
public:
  virtual ~IdxCanvasFactory() = default;
  // Draws into ABitmap, which must outlive the device; the pixels are complete
  // once the device is destroyed.
  virtual std::unique_ptr<IdxCanvasDevice> CreateBitmapDevice(TdxBitmap& ABitmap) = 0;
  // A device for measuring at the screen's resolution.
  virtual std::unique_ptr<IdxCanvasDevice> CreateScreenDevice() = 0;
  // Pages of APageSize device pixels at ADpi written to AFileName as PDF; the file
  // is complete once the device is destroyed.
  virtual std::unique_ptr<IdxPagedCanvasDevice> CreatePdfDevice(const std::string& AFileName, const TdxSize& APageSize,
                                                                float ADpi);
};

void SetCanvasFactory(std::shared_ptr<IdxCanvasFactory> AFactory);
// Raises EPlatformGraphicsError "NotImplemented" when no factory is registered.
IdxCanvasFactory& GetCanvasFactory();
bool HasCanvasFactory();
