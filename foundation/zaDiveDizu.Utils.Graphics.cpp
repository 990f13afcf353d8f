/*
 * Extends the canvas with drawing into images, text measuring, rotated text and clipping, and
 * supplies modifiers, pens, a gradient brush and built-in pictures. Clipping exists on two levels,
 * the canvas region and the device context region, and the clip state methods carry both together.
 * The modifiers read the old mapping before they change it, and those with a destructor here put
 * it back at the end of their scope, so they must be nested and must not outlive the canvas they
 * refer to.
 */
#include "foundation/zaDiveDizu.Utils.Graphics.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.MetafilePlayer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace {

// CalcTextSize measures at most this many UTF-16 units; the rest of a longer text does not count
// towards the size.
constexpr size_t MaxMeasuredLength = 65535;

// Draws into a copy of the image's pixels and hands them to the image when the
// drawing is over.
class TImageDevice : public IdxCanvasDevice {
public:
  // FBitmap is filled before the body runs, because the inner device is created on it. The image
  // is held by reference and must outlive this device.
  explicit TImageDevice(TdxSmartImage& AImage) : FImage(AImage), FBitmap(PixelsOf(AImage)) {
    FDevice = GetCanvasFactory().CreateBitmapDevice(FBitmap);
  }
  // The inner device goes first, since it was created on FBitmap, whose pixels are then moved into
  // the image. Until this point the image still shows its old content.
  ~TImageDevice() override {
    FDevice.reset();
    FImage.SetBitmap(std::move(FBitmap));
  }

  float DpiX() const override { return FDevice->DpiX(); }
  float DpiY() const override { return FDevice->DpiY(); }
  void DrawLines(const TdxMatrix& T, const TdxRegion& C, const TdxPenData& P, const std::vector<TdxPointF>& A,
                 bool B) override {
    FDevice->DrawLines(T, C, P, A, B);
  }
  void FillPolygons(const TdxMatrix& T, const TdxRegion& C, const TdxBrushData& B,
                    const std::vector<std::vector<TdxPointF>>& A, TdxFillMode F) override {
    FDevice->FillPolygons(T, C, B, A, F);
  }
  void DrawEllipse(const TdxMatrix& T, const TdxRegion& C, const TdxPenData* P, const TdxBrushData* B,
                   const TdxRectF& R) override {
    FDevice->DrawEllipse(T, C, P, B, R);
  }
  void DrawBitmap(const TdxMatrix& T, const TdxRegion& C, const TdxBitmap& B, const TdxRectF& D, const TdxRectF& S,
                  float O) override {
    FDevice->DrawBitmap(T, C, B, D, S, O);
  }
  void DrawString(const TdxMatrix& T, const TdxRegion& C, const std::u16string& S, const TdxFontData& F,
                  const TdxBrushData& B, const TdxRectF& L, const TdxStringFormatData& A) override {
    FDevice->DrawString(T, C, S, F, B, L, A);
  }
  TdxSizeF MeasureString(const std::u16string& S, const TdxFontData& F, const TdxStringFormatData& A,
                         float W) override {
    return FDevice->MeasureString(S, F, A, W);
  }

private:
  // A metafile is rendered at its own pixel size, so an image that held one receives a bitmap when
  // the drawing ends. An image with neither content raises here, during construction; the
  // destructor then does not run and the image stays unchanged.
  static TdxBitmap PixelsOf(TdxSmartImage& AImage) {
    if (const TdxMetafile* metafile = AImage.Metafile()) return RenderMetafile(*metafile, metafile->SizeInPixels());
    if (const TdxBitmap* bitmap = AImage.Bitmap()) return *bitmap;
    throw EPlatformGraphicsError(u"InvalidParameter");
  }

  TdxSmartImage& FImage;
  TdxBitmap FBitmap;
  std::unique_ptr<IdxCanvasDevice> FDevice;
};

// The placeholder of pictures not loaded yet: grey frame, white field, yellow
// sun, green hills.
TdxBitmap PlaceholderPicture() {
  constexpr int32_t Size = 28;
  TdxBitmap bitmap = TdxBitmap::Create(Size, Size, 0xFFFFFFFF);
  for (int32_t y = 0; y < Size; ++y)
    for (int32_t x = 0; x < Size; ++x) {
      const bool frame = x == 0 || y == 0 || x == Size - 1 || y == Size - 1;
      const bool sun = std::hypot(x - 19.5, y - 8.5) <= 3.5;
      // Two slopes meet, and the smaller y is the higher one. Column 9 gives min(20, 27.5), so
      // green starts at row 20; column 20 gives min(26.6, 22), so it starts at row 22. The frame
      // is tested first and therefore stays grey over the hills.
      const double hill = std::min(20 + std::abs(x - 9) * 0.6, 22 + std::abs(x - 20) * 0.5);
      if (frame)
        bitmap.Pixel(x, y) = 0xFF808080;
      else if (y >= hill)
        bitmap.Pixel(x, y) = 0xFF3FA03F;
      else if (sun)
        bitmap.Pixel(x, y) = 0xFFFFC800;
    }
  return bitmap;
}

// The mark beside the paragraph a floating object is anchored to: a grey anchor
// ('#' dark, '+' light, anything else transparent).
TdxBitmap AnchorPicture() {
  static constexpr const char* Rows[] = {
      "      ####      ",
      "     #++++#     ",
      "     #+  +#     ",
      "     #++++#     ",
      "      #++#      ",
      "   ##########   ",
      "   #++++++++#   ",
      "   ####++####   ",
      "      #++#      ",
      "      #++#      ",
      " ##   #++#   ## ",
      "#++#  #++#  #++#",
      " #++# #++# #++# ",
      "  #++##++##++#  ",
      "   #++++++++#   ",
      "    ########    ",
  };
  // Must match Rows, which has 16 strings of 16 characters and is indexed without a check.
  constexpr int32_t Size = 16;
  TdxBitmap bitmap = TdxBitmap::Create(Size, Size, 0);
  for (int32_t y = 0; y < Size; ++y)
    for (int32_t x = 0; x < Size; ++x) {
      const char c = Rows[y][x];
      if (c == '#') bitmap.Pixel(x, y) = 0xFF606060;
      if (c == '+') bitmap.Pixel(x, y) = 0xFFB0B0B0;
    }
  return bitmap;
}

// Holds a function and not a finished bitmap, so a picture is drawn when it is asked for and each
// request gets its own pixels.
struct TBuiltInPicture {
  std::u16string_view Name;
  TdxBitmap (*Create)();
};
// Names are compared exactly, including case.
constexpr TBuiltInPicture BuiltInPictures[] = {
    {u"ZADIVEDIZUIMAGEPLACEHOLDER", PlaceholderPicture},
    {u"DXRECANCHOR", AnchorPicture},
};

}  // namespace

TdxGraphics::TdxGraphics() : TdxGPCanvas(GetCanvasFactory().CreateScreenDevice()) {}

// The image receives the drawing when the device is destroyed, not after each call, so reading it
// while this canvas is alive gives the earlier content.
TdxGraphics::TdxGraphics(TdxSmartImage& AImage) : TdxGPCanvas(std::make_shared<TImageDevice>(AImage)) {}

TdxRectF TdxGraphics::ToRectF(const TdxRect& R) {
  return {static_cast<float>(R.Left), static_cast<float>(R.Top), static_cast<float>(R.Right),
          static_cast<float>(R.Bottom)};
}

TdxSizeF TdxGraphics::CalcTextSize(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                   const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth) {
  TdxSizeF size =
      G.MeasureString(AText.substr(0, MaxMeasuredLength), AFont, AStringFormat, static_cast<float>(AMaxWidth));
  // A fractional width gains a whole unit: 10.3 becomes 11.3, while 10 stays 10. Rounding to an
  // integer afterwards therefore cannot fall below the measured width.
  if (size.cx != std::trunc(size.cx)) size.cx += 1;
  return size;
}

TdxSizeF TdxGraphics::CalcTextSize(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                   const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t) {
  return CalcTextSize(G, AText, AFont, AStringFormat, AMaxWidth);
}

TdxSizeF TdxGraphics::CalcTextSize(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                   const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t,
                                   bool& AIsCropped) {
  AIsCropped = false;
  return CalcTextSize(G, AText, AFont, AStringFormat, AMaxWidth);
}

// Width and height are rounded separately. A measured width of 10.3 arrives here as 11.3 and gives
// 11; the height has no such extra, so 12.3 gives 12.
TdxSize TdxGraphics::CalcTextSizeInt(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                     const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth) {
  const TdxSizeF size = CalcTextSize(G, AText, AFont, AStringFormat, AMaxWidth);
  return {TdxRounding::Round(size.cx), TdxRounding::Round(size.cy)};
}

TdxSize TdxGraphics::CalcTextSizeInt(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                     const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t) {
  return CalcTextSizeInt(G, AText, AFont, AStringFormat, AMaxWidth);
}

TdxSize TdxGraphics::CalcTextSizeInt(TdxGPCanvas& G, const TdxString& AText, const TdxGPFont& AFont,
                                     const TdxGPStringFormat* AStringFormat, int32_t AMaxWidth, int32_t,
                                     bool& AIsCropped) {
  AIsCropped = false;
  return CalcTextSizeInt(G, AText, AFont, AStringFormat, AMaxWidth);
}

// Draws the text in a rectangle whose sides are swapped and whose origin is moved to the corner of
// ARect, under a rotated transform. Angle 0 needs none of this and draws directly. Angles are
// compared exactly, so -90 is not treated as 270 and misses the extra unit of an upright text.
void TdxGraphics::DrawVString(const TdxString& AText, const TdxGPFont& AFont, const TdxGPBrush* ABrush,
                              const TdxRect& ARect, const TdxGPStringFormat* AStringFormat, float AAngle) {
  if (AAngle == 0) return DrawString(AText, AFont, ABrush, ToRectF(ARect), AStringFormat);
  SaveWorldTransform();
  // Composing with the current transform keeps any offset it already has.
  TranslateWorldTransform(static_cast<float>(ARect.Left), static_cast<float>(ARect.Top));
  RotateWorldTransform(AAngle);
  const bool upright = AAngle == 90 || AAngle == 270;
  TdxRectF rect = ToRectF(ARect);
  const float width = rect.Width(), height = rect.Height();
  // The translation has already moved the origin to the corner of ARect, so the offset takes that
  // position out again. For ARect 100, 50, 120, 150 at angle 90 the offset is -100, -70. The
  // rectangle below then starts at 0, -21 and is 100 wide and 21 high, one unit being the upright
  // extra.
  const TdxPointF offset =
      AAngle == 90 ? TdxPointF{-rect.Left, -rect.Top - width} : TdxPointF{-rect.Left - height, -rect.Top};
  rect = TdxRectF::CreateSize(rect.Left + offset.X, rect.Top + offset.Y - (upright ? 1 : 0), height,
                              width + (upright ? 1 : 0));
  try {
    DrawString(AText, AFont, ABrush, rect, AStringFormat);
  } catch (...) {
    // The saved transform must be taken back on failure too, or later drawing would stay rotated
    // and the next restore would meet the wrong entry.
    RestoreWorldTransform();
    throw;
  }
  RestoreWorldTransform();
}

// Null leaves the present clip as it is; it does not remove it. Otherwise the region's content is
// moved out.
void TdxGraphics::SetClip(std::unique_ptr<TdxRegion> ARegion) {
  if (ARegion) SetClipRegion(std::move(*ARegion));
}

// The canvas clip keeps the fractions of ARect. The device context is clipped too only when
// AAdjustHdc is set, and then to rounded edges.
void TdxGraphics::SetClip(const TdxRectF& ARect, bool AAdjustHdc) {
  SetClipRect(ARect);
  if (!AAdjustHdc) return;
  SetClipHdc({TdxRounding::Round(ARect.Left), TdxRounding::Round(ARect.Top), TdxRounding::Round(ARect.Right),
              TdxRounding::Round(ARect.Bottom)});
}

void TdxGraphics::SetClipHdc(const TdxRect& ABounds) {
  // Bounds less than one unit wide or high leave the device context's clip unchanged, so an empty
  // rectangle does not hide everything.
  if (ABounds.Width() < 1 || ABounds.Height() < 1) return;
  const TdxPoint viewportOrigin = ViewportOrg();
  const TdxPoint topLeft = LPtoDP({ABounds.Left, ABounds.Top}), bottomRight = LPtoDP({ABounds.Right, ABounds.Bottom});
  // The corners are converted to device points and then taken relative to the viewport origin: a
  // corner at device x 130 with the origin at 30 is selected as 100.
  SelectDcClipRegion(TdxRegion::FromRect(
      {static_cast<float>(topLeft.X - viewportOrigin.X), static_cast<float>(topLeft.Y - viewportOrigin.Y),
       static_cast<float>(bottomRight.X - viewportOrigin.X), static_cast<float>(bottomRight.Y - viewportOrigin.Y)}));
}

// Needs a matching Restore, which takes the two states back in the opposite order.
void TdxGraphics::Save() {
  SaveClipRegion();
  SaveWorldTransform();
}

void TdxGraphics::Restore() {
  RestoreWorldTransform();
  RestoreClipRegion();
}

TdxGraphics::TClipState TdxGraphics::GetClipState() const {
  TClipState state;
  state.Region = ClipRegion();
  state.Rgn = DcClipRegion();
  // Marks a real snapshot, so that RestoreClipState can tell it from an empty state.
  state.Saved = true;
  return state;
}

TdxGraphics::TClipState TdxGraphics::SaveStateAndSetClip(const TdxRect& ABounds) {
  // Empty bounds set no clip and return an empty state, which the caller can still pass to
  // RestoreClipState without effect.
  if (ABounds.Width() <= 0 || ABounds.Height() <= 0) return {};
  // Must come before SetClip, which changes both regions that the state records.
  TClipState state = GetClipState();
  SetClip(ABounds, true);
  return state;
}

void TdxGraphics::RestoreClipState(TClipState& AClipState) {
  if (!AClipState.Saved) return;
  // Without a saved canvas region the canvas clip is left alone, while the device context's region
  // is handed back either way.
  if (AClipState.Region) SetClipRegion(std::move(*AClipState.Region));
  // A device context that had no clip of its own gets none back.
  SelectDcClipRegion(std::move(AClipState.Rgn));
  // The regions have been moved out, and clearing the state turns a second call into a no-op.
  AClipState = {};
}

TdxHdcDpiModifier::TdxHdcDpiModifier(TdxGPCanvas& AGraphics, const TdxSize& AViewPort, int32_t ADpi)
    : FGraphics(AGraphics),
      FViewPort(AViewPort),
      FDpi(ADpi),
      FOldWindowExt(AGraphics.WindowExt()),
      FOldViewportExt(AGraphics.ViewportExt()),
      FOldMapMode(AGraphics.MapMode()) {
  FGraphics.SetMapMode(8);
  const int32_t dpiX = TdxRounding::Round(FGraphics.DpiX()), dpiY = TdxRounding::Round(FGraphics.DpiY());
  // Scales the window so that FDpi logical units cover one inch of the device. With a viewport of
  // 4096, FDpi 300 and a device of 96 dpi the extent is 300 * 4096 / 96 = 12800, so 300 units span
  // 96 device units. Multiplying first, in extended precision, leaves the truncation as the only
  // loss.
  FGraphics.SetWindowExt({TdxRounding::Trunc(static_cast<TdxExtended>(FDpi) * FViewPort.cx / dpiX),
                          TdxRounding::Trunc(static_cast<TdxExtended>(FViewPort.cy) * FDpi / dpiY)});
  FGraphics.SetViewportExt(FViewPort);
}

// The mapping mode goes back last, after both extents.
TdxHdcDpiModifier::~TdxHdcDpiModifier() {
  FGraphics.SetViewportExt(FOldViewportExt);
  FGraphics.SetWindowExt(FOldWindowExt);
  FGraphics.SetMapMode(FOldMapMode);
}

// Switches page unit, page scale and device context mapping to layout units and starts from an
// identity world transform. The old transform is copied first, because the reset below discards
// it.
TdxGraphicsToLayoutUnitsModifier::TdxGraphicsToLayoutUnitsModifier(TdxGPCanvas& AGraphics,
                                                                   const TdxDocumentLayoutUnitConverter& AUnitConverter)
    : FGraphics(AGraphics),
      FUnitConverter(AUnitConverter),
      FOldUnit(AGraphics.PageUnit()),
      FOldScale(AGraphics.PageScale()),
      FOldMatrix(std::make_unique<TdxMatrix>(AGraphics.WorldTransform())) {
  FGraphics.SetPageUnit(FUnitConverter.GetGraphicsPageUnit());
  FGraphics.SetPageScale(FUnitConverter.GetGraphicsPageScale());
  FGraphics.ResetWorldTransform();
  // Only the ratio of window to viewport sets the scale, so the square size is not the size of a
  // page. The pointer lets the destructor end this modifier before the rest is restored.
  FHdcDpiModifier =
      std::make_unique<TdxHdcDpiModifier>(FGraphics, TdxSize{4096, 4096}, TdxRounding::Round(FUnitConverter.GetDpi()));
}

TdxGraphicsToLayoutUnitsModifier::~TdxGraphicsToLayoutUnitsModifier() {
  try {
    // The device context mapping was changed last and is undone first.
    FHdcDpiModifier.reset();
    FGraphics.SetPageUnit(FOldUnit);
    FGraphics.SetPageScale(FOldScale);
    FGraphics.ResetWorldTransform();
    FGraphics.SetWorldTransform(*FOldMatrix);
  } catch (...) {
    // Restoring is best effort: a destructor must not raise.
  }
}

// The window origin moves against the wanted shift, hence the minus signs. Origin 100, 50 at zoom
// 2 gives -50, -25; in Combine mode an old origin of -20, 0 adds -10, 0 and gives -60, -25. The
// zoom factor is a divisor and must not be zero.
TdxHdcOriginModifier::TdxHdcOriginModifier(TdxGPCanvas& AGraphics, const TdxPoint& ANewOrigin, float AZoomFactor,
                                           TMode AMode)
    : FGraphics(AGraphics), FOldOrigin(AGraphics.WindowOrg()) {
  TdxPoint origin{-TdxRounding::Round(ANewOrigin.X / AZoomFactor), -TdxRounding::Round(ANewOrigin.Y / AZoomFactor)};
  if (AMode == TMode::Combine) {
    origin.X += TdxRounding::Round(FOldOrigin.X / AZoomFactor);
    origin.Y += TdxRounding::Round(FOldOrigin.Y / AZoomFactor);
  }
  FGraphics.SetWindowOrg(origin);
}

TdxHdcZoomModifier::TdxHdcZoomModifier(TdxGPCanvas& AGraphics, float AZoomFactor)
    : FGraphics(AGraphics), FOldWindowExtent(AGraphics.WindowExt()) {
  // A smaller window over the same viewport enlarges the drawing: at zoom 2 an extent of 1000
  // becomes 500, so each logical unit covers twice as much. The factor must not be zero.
  FGraphics.SetWindowExt(
      {TdxRounding::Round(FOldWindowExtent.cx / AZoomFactor), TdxRounding::Round(FOldWindowExtent.cy / AZoomFactor)});
}

TdxLinearGradientBrush::TdxLinearGradientBrush(const TdxRect& ABounds, TdxAlphaColor AColor1, TdxAlphaColor AColor2,
                                               TdxLinearGradientMode ALinearGradientMode)
    : FBounds(ABounds), FColor1(AColor1), FColor2(AColor2), FLinearGradientMode(ALinearGradientMode) {}

// The description is built anew on each call, so it carries the current value of FSigmaBell.
TdxBrushData TdxLinearGradientBrush::Data() const {
  TdxBrushData brush;
  brush.Kind = TdxBrushData::TKind::LinearGradient;
  brush.Color = FColor1;
  brush.EndColor = FColor2;
  brush.Bounds = {static_cast<float>(FBounds.Left), static_cast<float>(FBounds.Top), static_cast<float>(FBounds.Right),
                  static_cast<float>(FBounds.Bottom)};
  brush.Mode = FLinearGradientMode;
  brush.SigmaBell = FSigmaBell;
  return brush;
}

// Colour and width are kept here as well as in the base pen, because Equals and GetHashCode read
// these copies. Code that changes one must change the other, as Assign does.
TdxGPColorPen::TdxGPColorPen(TdxAlphaColor AColor, float AWidth)
    : TdxGPPen(AColor, AWidth), FColor(AColor), FWidth(AWidth) {}

void TdxGPColorPen::Assign(const TdxGPColorPen& ASource) {
  FColor = ASource.FColor;
  FWidth = ASource.FWidth;
  SetColor(FColor);
  SetWidth(FWidth);
  FHasPattern = ASource.FHasPattern;
  // Copied directly because SetDashPattern ignores an empty list; going through it would leave
  // this pen's old pattern in place when the source has none.
  FData.DashPattern = ASource.FData.DashPattern;
  SetDashStyle(ASource.DashStyle());
}

bool TdxGPColorPen::Equals(const TdxGPColorPen* AObj) const {
  if (!AObj) return false;
  if (AObj == this) return true;
  // Widths compare within the resolution of single-precision values.
  constexpr float Resolution = 1e-4f;
  // The tolerance is relative to the thinner pen but never under 0.0001: widths near 2 may differ
  // by about 0.0002, widths near 0.5 by 0.0001.
  const float epsilon = std::max(std::min(std::abs(FWidth), std::abs(AObj->FWidth)) * Resolution, Resolution);
  if (FColor != AObj->FColor || std::abs(FWidth - AObj->FWidth) > epsilon || DashStyle() != AObj->DashStyle() ||
      FHasPattern != AObj->FHasPattern)
    return false;
  // The flags are equal here, so the patterns matter only when both pens have one, and then they
  // must match exactly.
  return !FHasPattern || FData.DashPattern == AObj->FData.DashPattern;
}

int32_t TdxGPColorPen::GetHashCode() const {
  return static_cast<int32_t>(std::bit_cast<uint32_t>(FWidth) ^ FColor ^ (static_cast<uint32_t>(FHasPattern) << 24));
}

std::vector<float> TdxGPColorPen::GetDashPattern() {
  // Reading the pattern also brings the flag in line with the stored list, so this call can change
  // what Equals and GetHashCode return.
  FHasPattern = !FData.DashPattern.empty();
  return FData.DashPattern;
}

void TdxGPColorPen::SetDashPattern(std::vector<float> AValue) {
  // An empty list is ignored and does not clear an existing pattern.
  if (AValue.empty()) return;
  FHasPattern = true;
  TdxGPPen::SetDashPattern(std::move(AValue));
}

// Returns a new image that the caller owns, with a freshly drawn bitmap. An unknown name raises,
// so the result is never null.
std::unique_ptr<TdxSmartImage> CreateImageFromResource(const TdxString& AResourceName) {
  for (const TBuiltInPicture& picture : BuiltInPictures) {
    if (picture.Name != AResourceName) continue;
    auto image = std::make_unique<TdxSmartImage>();
    image->SetBitmap(picture.Create());
    return image;
  }
  throw EPlatformArgument(u"Resource " + AResourceName + u" not found");
}
