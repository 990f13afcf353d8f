/*
 * Carries out canvas calls with a QPainter, on an image of its own or on a painter shared with
 * others. The shape, picture and string methods first draw the glyph runs held back in FPending,
 * then let Prepare set clip, transform and render modes, and then paint. On a painter of its own
 * the device leaves these settings in place and skips those already made; on a shared one a scope
 * restores them after each call. Caches keep images and font faces for reuse, and work on the font
 * configuration runs under one process-wide lock.
 */
#include "platform/qt/Qt.Canvas.h"

#include "platform/Platform.FontFamilies.h"
#include "platform/Platform.Screen.h"
#include "platform/Platform.Shapes.h"
#include "platform/qt/Qt.ImageCodec.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QGlyphRun>
#include <QRawFont>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <clocale>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace {

constexpr double InchesPerMeter = 0.0254;

QColor ColorOf(uint32_t AArgb) {
  return QColor::fromRgba(AArgb);
}

QTransform TransformOf(const TdxMatrix& M) {
  return QTransform(M.M11, M.M12, M.M21, M.M22, M.DX, M.DY);
}

QPointF PointOf(const TdxPointF& APoint) {
  return {APoint.X, APoint.Y};
}

QRectF RectOf(const TdxRectF& ARect) {
  return QRectF(QPointF(ARect.Left, ARect.Top), QPointF(ARect.Right, ARect.Bottom));
}

QPolygonF PolygonOf(const std::vector<TdxPointF>& APoints) {
  QPolygonF polygon;
  for (const TdxPointF& point : APoints) polygon << PointOf(point);
  return polygon;
}

Qt::PenStyle PenStyleOf(TdxDashStyle AStyle) {
  switch (AStyle) {
    case TdxDashStyle::Dash: return Qt::DashLine;
    case TdxDashStyle::Dot: return Qt::DotLine;
    case TdxDashStyle::DashDot: return Qt::DashDotLine;
    case TdxDashStyle::DashDotDot: return Qt::DashDotDotLine;
    case TdxDashStyle::Custom: return Qt::CustomDashLine;
    case TdxDashStyle::Solid: break;
  }
  return Qt::SolidLine;
}

QPen PenOf(const TdxPenData& APen) {
  // Qt draws a pen of width 0 one device pixel wide, whatever the transform.
  QPen pen(ColorOf(APen.Color), APen.Width);
  pen.setStyle(PenStyleOf(APen.DashStyle));
  if (APen.DashStyle == TdxDashStyle::Custom && !APen.DashPattern.empty()) {
    QList<qreal> pattern(APen.DashPattern.begin(), APen.DashPattern.end());
    // Qt takes the pattern as pairs of dash and gap, counted in pen widths, so an odd one repeats
    // its last entry: 3, 1, 2 becomes 3, 1, 2, 2.
    if (pattern.size() % 2) pattern << pattern.back();
    pen.setDashPattern(pattern);
  }
  return pen;
}

// Mixes each channel on its own, alpha included: from 0 to 200 at factor 0.25 gives 50. AFactor
// must lie between 0 and 1, or a channel may leave the range a colour allows.
QColor Blend(const QColor& AFrom, const QColor& ATo, double AFactor) {
  const auto mix = [AFactor](int A, int B) { return static_cast<int>(std::lround(A + (B - A) * AFactor)); };
  return QColor(mix(AFrom.red(), ATo.red()), mix(AFrom.green(), ATo.green()), mix(AFrom.blue(), ATo.blue()),
                mix(AFrom.alpha(), ATo.alpha()));
}

QImage ImageOf(const TdxBitmap& ABitmap) {
  // The image borrows the bitmap's pixels instead of copying them, so it is good only while
  // ABitmap lives unchanged. Whoever keeps it longer must take a copy.
  return QImage(reinterpret_cast<const uchar*>(ABitmap.Pixels.data()), ABitmap.Width, ABitmap.Height,
                ABitmap.Width * 4, QImage::Format_ARGB32);
}

QBrush TextureBrushOf(const TdxBrushData& ABrush) {
  if (!ABrush.Texture || ABrush.Texture->Empty()) return QBrush(Qt::NoBrush);
  const TdxBitmap& texture = *ABrush.Texture;
  // The brush may outlive the bitmap, hence the copy.
  QBrush brush(ImageOf(texture).copy());
  // Qt applies the left transform first: a texture 10 pixels wide in bounds 50 wide is scaled by 5
  // and then moved to the bounds' corner. The other way round, the offset would be scaled too.
  brush.setTransform(
      QTransform::fromScale(ABrush.Bounds.Width() / texture.Width, ABrush.Bounds.Height() / texture.Height) *
      QTransform::fromTranslate(ABrush.Bounds.Left, ABrush.Bounds.Top));
  return brush;
}

// The checker follows device pixels whatever the world transform (APainterTransform) is.
QBrush HatchBrushOf(const TdxBrushData& ABrush, const QTransform& APainterTransform) {
  QImage checker(2, 2, QImage::Format_ARGB32);
  checker.setPixel(0, 0, ABrush.Color);
  checker.setPixel(1, 1, ABrush.Color);
  checker.setPixel(1, 0, ABrush.EndColor);
  checker.setPixel(0, 1, ABrush.EndColor);
  QBrush brush(checker);
  // The inverse cancels the world transform: under a scale of 2 the brush shrinks to a half, and
  // each square of the checker still covers one device pixel.
  brush.setTransform(APainterTransform.inverted());
  return brush;
}

// Only the hatch reads APainterTransform, so a caller that may get one passes the painter's
// transform after Prepare has set it.
QBrush BrushOf(const TdxBrushData& ABrush, const QTransform& APainterTransform = {}) {
  if (ABrush.Kind == TdxBrushData::TKind::Solid) return QBrush(ColorOf(ABrush.Color));
  if (ABrush.Kind == TdxBrushData::TKind::Texture) return TextureBrushOf(ABrush);
  if (ABrush.Kind == TdxBrushData::TKind::Hatch50) return HatchBrushOf(ABrush, APainterTransform);
  const QRectF bounds = RectOf(ABrush.Bounds);
  const QPointF middleLeft(bounds.left(), bounds.center().y()), middleRight(bounds.right(), bounds.center().y());
  // The mode indexes both tables: 0 runs from left to right, 1 from top to bottom, 2 from the top
  // left corner to the bottom right, 3 from the top right to the bottom left. The enumeration's
  // order must stay the same as theirs.
  const QPointF starts[] = {middleLeft, QPointF(bounds.center().x(), bounds.top()), bounds.topLeft(),
                            bounds.topRight()};
  const QPointF ends[] = {middleRight, QPointF(bounds.center().x(), bounds.bottom()), bounds.bottomRight(),
                          bounds.bottomLeft()};
  const auto mode = static_cast<size_t>(ABrush.Mode);
  QLinearGradient gradient(starts[mode], ends[mode]);
  // Beyond the bounds the gradient starts over instead of holding its last colour.
  gradient.setSpread(QGradient::RepeatSpread);
  const QColor from = ColorOf(ABrush.Color), to = ColorOf(ABrush.EndColor);
  if (!ABrush.SigmaBell) {
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return QBrush(gradient);
  }
  // A bell-shaped blend peaking at the focus, sampled.
  constexpr int Samples = 32;
  // X is where the bell peaks, as a share of the way, and Y how much of the end colour it reaches
  // there. With focus 0.5 and scale 1 the middle is wholly the end colour, while both ends still
  // have exp(-2), about 14 percent of it.
  const double focus = ABrush.SigmaBell->X, scale = ABrush.SigmaBell->Y, sigma = 0.25;
  // Both ends are included, which makes 33 stops.
  for (int i = 0; i <= Samples; ++i) {
    const double x = static_cast<double>(i) / Samples;
    gradient.setColorAt(x, Blend(from, to, scale * std::exp(-(x - focus) * (x - focus) / (2 * sigma * sigma))));
  }
  return QBrush(gradient);
}

QFont FontOf(const TdxFontData& AFont, const QPaintDevice* ADevice) {
  QFont font(QString::fromStdU16String(AFont.FamilyName));
  const double dpi = ADevice ? ADevice->logicalDpiY() : 96;
  // The size is in device pixels and Qt is given points: 16 at 96 dpi becomes 12. The lower bound
  // is there because Qt accepts only sizes above zero.
  font.setPointSizeF(std::max<double>(AFont.Size, 0.01) * 72 / dpi);
  font.setBold(AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Bold));
  font.setItalic(AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Italic));
  font.setUnderline(AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Underline));
  font.setStrikeOut(AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Strikeout));
  return font;
}

int TextFlagsOf(const TdxStringFormatData& AFormat) {
  // The alignments index these tables, so their values must run from 0 to 2 in the same order.
  static constexpr int Horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static constexpr int Vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return Horizontal[static_cast<size_t>(AFormat.Alignment)] | Vertical[static_cast<size_t>(AFormat.LineAlignment)] |
         (AFormat.NoWrap ? 0 : Qt::TextWordWrap);
}

// Keeps the painter's state of what a drawing call sets to that call.
class TPainterScope {
public:
  // Without ASave the scope does nothing, and what the call sets stays on the painter for the next
  // call to find.
  explicit TPainterScope(QPainter& APainter, bool ASave = true) : FPainter(ASave ? &APainter : nullptr) {
    if (FPainter) FPainter->save();
  }
  ~TPainterScope() {
    if (FPainter) FPainter->restore();
  }
  TPainterScope(const TPainterScope&) = delete;
  TPainterScope& operator=(const TPainterScope&) = delete;

private:
  QPainter* FPainter;
};

void SetPen(QPainter& APainter, const QPen& APen) {
  if (APainter.pen() != APen) APainter.setPen(APen);
}

void SetBrush(QPainter& APainter, const QBrush& ABrush) {
  if (APainter.brush() != ABrush) APainter.setBrush(ABrush);
}

// Paints into a QImage; with a bitmap, writes the pixels back into it when it goes.
class TImageDevice : public TdxQtCanvasDevice {
public:
  TImageDevice(TdxBitmap* ABitmap, QImage AImage)
      : TdxQtCanvasDevice(FPainter), FBitmap(ABitmap), FImage(std::move(AImage)) {
    // Painting begins only here because FImage is built after FPainter, and the painter needs the
    // image in its final place.
    FPainter.begin(&FImage);
  }
  ~TImageDevice() override {
    // Members go in reverse order, the image before the painter, so painting has to end while the
    // image is still there.
    FPainter.end();
    // An empty bitmap was given an image of at least 1 by 1, and has no room for that pixel.
    if (!FBitmap || FBitmap->Empty()) return;
    // Painting may have been done on premultiplied colours, while the bitmap keeps them
    // unmultiplied.
    const QImage pixels = FImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
      std::memcpy(&FBitmap->Pixel(0, y), pixels.constScanLine(y), static_cast<size_t>(pixels.width()) * 4);
  }

private:
  QPainter FPainter;  // the base keeps only a reference to it
  TdxBitmap* FBitmap;
  QImage FImage;
};

// The image is at least 1 by 1, since Qt cannot paint on an empty one. Its pixels are left unset,
// so a caller that needs them fills them.
QImage ImageAt(int AWidth, int AHeight, float ADpiX, float ADpiY) {
  QImage image(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_ARGB32);
  // Qt keeps the resolution in whole dots per metre: 96 dpi is 96 / 0.0254, rounded to 3780, which
  // reads back as 96. The font sizes computed in FontOf depend on it.
  image.setDotsPerMeterX(static_cast<int>(std::lround((ADpiX > 0 ? ADpiX : 96) / InchesPerMeter)));
  image.setDotsPerMeterY(static_cast<int>(std::lround((ADpiY > 0 ? ADpiY : 96) / InchesPerMeter)));
  return image;
}

}  // namespace

float TdxQtCanvasDevice::DpiX() const {
  // A painter that is not painting has no device, and 96 dpi stands in.
  const QPaintDevice* device = FPainter.device();
  return device ? static_cast<float>(device->logicalDpiX()) : 96.0f;
}

float TdxQtCanvasDevice::DpiY() const {
  const QPaintDevice* device = FPainter.device();
  return device ? static_cast<float>(device->logicalDpiY()) : 96.0f;
}

void TdxQtCanvasDevice::SetRenderHint(QPainter::RenderHint AHint, bool AOn) {
  if (FPainter.testRenderHint(AHint) != AOn) FPainter.setRenderHint(AHint, AOn);
}

// Callers flush held-back glyphs before this, because the flush calls Prepare with the glyphs' own
// transform and clip and would replace what was set here. On a painter of the device's own, FClip
// tells which clip is in force, so that an equal one is not built again.
void TdxQtCanvasDevice::Prepare(const TdxMatrix& ATransform, const TdxRegion& AClip) {
  // A shared painter's clip is the caller's again after each call.
  if (Shared() || FClip != AClip) {
    FPainter.resetTransform();  // the clip's rectangles are in device units
    if (AClip.IsInfinite()) {
      FPainter.setClipping(false);
    } else {
      // The path fills by the odd-even rule, so the region's rectangles must not overlap: an area
      // covered twice would fall outside the clip.
      QPainterPath clip;
      for (const TdxRectF& rect : AClip.Rects()) clip.addRect(RectOf(rect));
      FPainter.setClipPath(clip);
    }
    if (!Shared()) FClip = AClip;
  }
  // Set after the clip, which may have reset the transform.
  const QTransform transform = TransformOf(ATransform);
  if (FPainter.transform() != transform) FPainter.setTransform(transform);
  const TdxSmoothingMode smoothing = FRenderModes.Smoothing;
  SetRenderHint(QPainter::Antialiasing,
                smoothing == TdxSmoothingMode::HighQuality || smoothing == TdxSmoothingMode::AntiAlias);
  // XOR composition exists on raster targets only; elsewhere the drawing is plain.
  const bool xorPen = FRenderModes.RasterOperation == TdxRasterOperation::NotXorPen &&
                      FPainter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  if (xorPen)
    FPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  else if (FXor)
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Remembers that the device's own painter was left in XOR, so that the next call without it
  // returns to plain composition. On a shared painter the caller's scope undoes the mode.
  FXor = xorPen && !Shared();
}

void TdxQtCanvasDevice::DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                                  const std::vector<TdxPointF>& APoints, bool AClosed) {
  FlushGlyphs();
  const TPainterScope scope(FPainter, Shared());
  Prepare(ATransform, AClip);
  SetPen(FPainter, PenOf(APen));
  // drawPolygon also fills, and an earlier call's brush may still be set.
  SetBrush(FPainter, Qt::NoBrush);
  AClosed ? FPainter.drawPolygon(PolygonOf(APoints)) : FPainter.drawPolyline(PolygonOf(APoints));
}

void TdxQtCanvasDevice::FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                                     const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) {
  FlushGlyphs();
  const TPainterScope scope(FPainter, Shared());
  Prepare(ATransform, AClip);
  // A PDF page takes a solid rectangle (a table's border, a shading) as one operator, which
  // it writes and compresses far faster than the same outline as a path.
  if (APolygons.size() == 1 && ABrush.Kind == TdxBrushData::TKind::Solid &&
      FPainter.paintEngine()->type() == QPaintEngine::Pdf) {
    // An outline that is not a rectangle goes on to the path below.
    if (const std::optional<TdxRectF> rectangle = RectangleOf(APolygons.front())) {
      SetPen(FPainter, Qt::NoPen);
      SetBrush(FPainter, BrushOf(ABrush));
      FPainter.drawRect(RectOf(*rectangle));
      return;
    }
  }
  QPainterPath path;
  // The rule decides about polygons within polygons: under odd-even an inner one is a hole, under
  // winding that depends on the directions in which the two run.
  path.setFillRule(AFillMode == TdxFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  for (const auto& polygon : APolygons) {
    QPolygonF closed = PolygonOf(polygon);
    // Qt leaves an added polygon open, so its first point is repeated at the end: A, B, C becomes
    // A, B, C, A. An empty polygon has no first point to repeat.
    if (!closed.isEmpty()) closed << closed.front();
    path.addPolygon(closed);
  }
  // What the painter's fillPath does, without putting its pen and brush back after each fill.
  SetPen(FPainter, Qt::NoPen);
  SetBrush(FPainter, BrushOf(ABrush, FPainter.transform()));
  FPainter.drawPath(path);
}

void TdxQtCanvasDevice::DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                                    const TdxBrushData* ABrush, const TdxRectF& ABounds) {
  FlushGlyphs();
  const TPainterScope scope(FPainter, Shared());
  Prepare(ATransform, AClip);
  // A missing pen or brush is set as none rather than skipped, since the one of an earlier call
  // may still be on the painter.
  SetPen(FPainter, APen ? PenOf(*APen) : QPen(Qt::NoPen));
  SetBrush(FPainter, ABrush ? BrushOf(*ABrush, FPainter.transform()) : QBrush(Qt::NoBrush));
  FPainter.drawEllipse(RectOf(ABounds));
}

void TdxQtCanvasDevice::DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap,
                                   const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity) {
  FlushGlyphs();
  const TPainterScope scope(FPainter, Shared());
  Prepare(ATransform, AClip);
  // Opacity and smoothing are the picture's alone, also on a painter of the device's own.
  const TPainterScope picture(FPainter);
  // The cache answers the same image for equal pixels, and Qt's cache key then lets a paint engine
  // recognise it as one picture. Without a cache the image borrows the bitmap's pixels for the
  // length of this call.
  const QImage image = FImages ? FImages->ImageOf(ABitmap) : ImageOf(ABitmap);
  FPainter.setOpacity(AOpacity);
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // ASource is in the picture's pixels and ADest in world units; the picture is stretched from one
  // to the other.
  FPainter.drawImage(RectOf(ADest), image, RectOf(ASource));
}

void TdxQtCanvasDevice::DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                                   const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                                   const TdxStringFormatData& AFormat) {
  FlushGlyphs();
  const TPainterScope scope(FPainter, Shared());
  Prepare(ATransform, AClip);
  // Qt finds the font and its fallbacks in the font configuration.
  const std::lock_guard<std::mutex> configuration(FontConfigurationLock());
  FPainter.setFont(FontOf(AFont, FPainter.device()));
  // Qt paints text with the pen, so the brush travels inside it, and a gradient or texture reaches
  // the letters too.
  SetPen(FPainter, QPen(BrushOf(ABrush), 0));
  FPainter.drawText(RectOf(ALayout), TextFlagsOf(AFormat), QString::fromStdU16String(AText));
}

namespace {

// The size is compared first, which keeps the row comparison within both pictures.
bool SamePixels(const QImage& AImage, const TdxBitmap& ABitmap) {
  if (AImage.width() != ABitmap.Width || AImage.height() != ABitmap.Height) return false;
  const auto rowBytes = static_cast<size_t>(ABitmap.Width) * 4;
  for (int32_t y = 0; y < ABitmap.Height; ++y)
    if (std::memcmp(AImage.constScanLine(y), &ABitmap.Pixels[static_cast<size_t>(y) * ABitmap.Width], rowBytes) != 0)
      return false;
  return true;
}

}  // namespace

// Finds a picture by its pixels, not by its address, so equal bitmaps made anew share one image.
// The hash only narrows the search, and SamePixels decides. The width goes into the key because
// pictures of one colour sized 2 by 8 and 4 by 4 have the same bytes.
QImage TdxQtImageCache::ImageOf(const TdxBitmap& ABitmap) {
  const std::string_view bytes(reinterpret_cast<const char*>(ABitmap.Pixels.data()),
                               ABitmap.Pixels.size() * sizeof(uint32_t));
  const uint64_t key = std::hash<std::string_view>()(bytes) ^ (uint64_t(uint32_t(ABitmap.Width)) << 32);
  const auto [first, last] = FImages.equal_range(key);
  for (auto item = first; item != last; ++item)
    if (SamePixels(item->second, ABitmap)) return item->second;
  const int64_t pixels = int64_t{ABitmap.Width} * ABitmap.Height;
  // Past the limit the image answered is not kept and still borrows ABitmap's pixels, so the
  // caller must be done with it before the bitmap changes or goes.
  if (FKeptPixels + pixels > MaxKeptPixels) return ::ImageOf(ABitmap);
  FKeptPixels += pixels;
  // The kept image needs pixels of its own, as it outlives the bitmap.
  return FImages.emplace(key, ::ImageOf(ABitmap).copy())->second;
}

// Unhinted: runs are drawn through a scaling transform at the advances the layout measured.
namespace {

// The same face through Qt's font database, when it finds exactly that face: a face known
// by its file is embedded in PDF output as a font, with its text, where a face loaded
// from bytes is drawn as outlines.
// Adding a font file rebuilds Qt's font database: each file is added once per process.
// Called under the font configuration lock, which guards the list too.
QStringList FamiliesOf(const QString& AFileName) {
  static std::map<QString, QStringList> families;
  auto [item, added] = families.try_emplace(AFileName);
  if (added) {
    const int id = QFontDatabase::addApplicationFont(AFileName);
    // A file Qt refuses keeps its empty list, so it is not tried again.
    if (id >= 0) item->second = QFontDatabase::applicationFontFamilies(id);
  }
  return item->second;
}

// Qt's font database works on the font configuration.
QRawFont DatabaseFaceOf(const QString& AFileName, const QRawFont& AFace) {
  // Held until the face is found, as both FamiliesOf and the search for the font rely on it.
  const std::lock_guard<std::mutex> configuration(FontConfigurationLock());
  const QStringList families = FamiliesOf(AFileName);
  if (families.isEmpty()) return AFace;
  QFont font(families.first());
  // A family has several faces, and the style name picks the one that was loaded from the file.
  font.setStyleName(AFace.styleName());
  font.setPixelSize(12);
  font.setHintingPreference(QFont::PreferNoHinting);
  const QRawFont face = QRawFont::fromFont(font);
  // Qt may answer with a substitute or with another file of the same family. The head table holds
  // a checksum adjustment for the whole font, so equal tables show that it is the same face;
  // otherwise the face loaded from bytes is used.
  return face.isValid() && face.fontTable("head") == AFace.fontTable("head") ? face : AFace;
}

}  // namespace

QRawFont TdxQtFaceCache::FaceOf(const std::string& AFileName, qreal APixelSize) {
  // Successive runs often share face and size, and the last answer then spares the map lookup,
  // which would build a key with a copy of the file name.
  if (APixelSize == FLastSize && AFileName == FLastFile) return FLastFace;
  const QRawFont face = SizedFaceOf(AFileName, APixelSize);
  FLastFile = AFileName;
  FLastSize = APixelSize;
  FLastFace = face;
  return face;
}

// Works on two levels: FFiles holds one face for each file, read once, and FSized a copy for each
// size asked for. A file that cannot be read leaves an invalid face on both levels, so later calls
// answer at once without opening it again.
QRawFont TdxQtFaceCache::SizedFaceOf(const std::string& AFileName, qreal APixelSize) {
  auto [sized, newSize] = FSized.try_emplace({AFileName, APixelSize});
  if (!newSize) return sized->second;
  auto [item, added] = FFiles.try_emplace(AFileName);
  const QString fileName = QString::fromStdString(AFileName);
  QFile file(fileName);
  if (added && file.open(QIODevice::ReadOnly)) {
    // The 12 is only a starting size; the size asked for is set on the copy below.
    item->second.loadFromData(file.readAll(), 12, QFont::PreferNoHinting);
    if (item->second.isValid()) item->second = DatabaseFaceOf(fileName, item->second);
  }
  sized->second = item->second;
  // Changing the size detaches this copy from the shared data, so the face in FFiles keeps its
  // own.
  if (sized->second.isValid()) sized->second.setPixelSize(APixelSize);
  return sized->second;
}

void TdxQtCanvasDevice::SetRenderModes(const TdxRenderModes& AModes) {
  // Held-back glyphs are drawn under the modes in force at the flush, so they must go out before
  // the modes change.
  if (!(AModes == FRenderModes)) FlushGlyphs();
  FRenderModes = AModes;
}

// Whether ARun can join the held-back glyphs, which are drawn with one font, colour, transform and
// clip. Anything new that affects how a run looks must be compared here too. The render modes are
// not, as SetRenderModes flushes when they change.
bool TdxQtCanvasDevice::ContinuesGlyphs(const TdxMatrix& ATransform, const TdxRegion& AClip,
                                        const TdxGlyphRunData& ARun) const {
  return FPending && FPending->Size == ARun.Size && FPending->Color == ARun.Color &&
         FPending->FontFile == ARun.FontFile && FPending->Transform == ATransform && FPending->Clip == AClip;
}

// Draws the held-back glyphs as one run. Every method that paints something else calls this first,
// so that text lies beneath what is drawn after it.
void TdxQtCanvasDevice::FlushGlyphs() {
  if (!FPending) return;
  QGlyphRun run;
  run.setRawFont(FPending->Font);
  run.setGlyphIndexes(FPending->Glyphs);
  run.setPositions(FPending->Positions);
  const TPainterScope scope(FPainter, Shared());
  // The transform and clip are those the glyphs came with, not those of the call that caused the
  // flush.
  Prepare(FPending->Transform, FPending->Clip);
  SetPen(FPainter, ColorOf(FPending->Color));
  // The positions already contain each run's origin, so the whole is drawn at zero.
  FPainter.drawGlyphRun(QPointF(), run);
  // Dropped only now, since everything above reads from it.
  FPending.reset();
}

namespace {

// Appends ARun's glyphs at their places. Each is its origin plus its pen position, summed
// from the run's start, as the painter places a run's glyphs. The lists grow as they will:
// reserving each run's room would copy the held-back glyphs at every run.
void AppendGlyphs(const TdxGlyphRunData& ARun, QList<quint32>& AGlyphs, QList<QPointF>& APositions) {
  // With the origin at (10, 50) and advances of 6 and 4, three glyphs stand at x = 10, 16 and 20.
  const QPointF origin = PointOf(ARun.Origin);
  qreal x = 0;
  for (size_t i = 0; i < ARun.Glyphs.size(); ++i) {
    AGlyphs << ARun.Glyphs[i];
    APositions << origin + QPointF(x, 0);
    // A glyph without an advance counts as zero wide, so the next one stands at the same place.
    x += i < ARun.Advances.size() ? ARun.Advances[i] : 0;
  }
}

}  // namespace

// Holds the run back instead of drawing it, so that neighbouring runs of the same look reach the
// painter as one. A run that continues the held-back ones needs no face lookup; another look draws
// those first and starts anew.
void TdxQtCanvasDevice::DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) {
  if (!ContinuesGlyphs(ATransform, AClip, ARun)) {
    FlushGlyphs();
    const QRawFont font = FFaces->FaceOf(ARun.FontFile, ARun.Size);
    // Text whose face cannot be loaded is left out. Nothing is pending at this point, so the next
    // run starts afresh.
    if (!font.isValid()) return;
    FPending = TPendingGlyphs{ARun.FontFile, ARun.Size, ARun.Color, ATransform, AClip, font, {}, {}};
  }
  AppendGlyphs(ARun, FPending->Glyphs, FPending->Positions);
  // Others paint between a shared painter's calls.
  if (Shared()) FlushGlyphs();
}

TdxSizeF TdxQtCanvasDevice::MeasureString(const std::u16string& AText, const TdxFontData& AFont,
                                          const TdxStringFormatData& AFormat, float AMaxWidth) {
  // Takes the same lock as DrawString, and uses the same font and flags, so that the measure
  // agrees with what is drawn.
  const std::lock_guard<std::mutex> configuration(FontConfigurationLock());
  const QFontMetricsF metrics(FontOf(AFont, FPainter.device()), FPainter.device());
  constexpr qreal Unlimited = 1e7;
  // A maximum width of zero or less means no limit: the layout is then so wide that in practice
  // only the text's own line breaks divide it.
  const QRectF bounds = metrics.boundingRect(QRectF(0, 0, AMaxWidth > 0 ? AMaxWidth : Unlimited, Unlimited),
                                             TextFlagsOf(AFormat), QString::fromStdU16String(AText));
  return {static_cast<float>(bounds.width()), static_cast<float>(bounds.height())};
}

// The device paints on a copy of the bitmap and writes it back when destroyed, so ABitmap must
// outlive the device, and shows nothing of the drawing before then.
std::unique_ptr<IdxCanvasDevice> TdxQtCanvasFactory::CreateBitmapDevice(TdxBitmap& ABitmap) {
  QImage image = ImageAt(ABitmap.Width, ABitmap.Height, ABitmap.DpiX, ABitmap.DpiY);
  image.fill(Qt::transparent);
  for (int y = 0; y < ABitmap.Height; ++y)
    std::memcpy(image.scanLine(y), &ABitmap.Pixel(0, y), static_cast<size_t>(ABitmap.Width) * 4);
  // Qt's raster painter blends on premultiplied colours; the device's destructor converts them
  // back.
  return std::make_unique<TImageDevice>(&ABitmap, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::unique_ptr<IdxCanvasDevice> TdxQtCanvasFactory::CreateScreenDevice() {
  const float dpi = GetScreenLogicalDpiY();
  // With no bitmap behind it nothing is written back: the single pixel only gives a painter of the
  // screen's resolution, enough for measuring text.
  return std::make_unique<TImageDevice>(nullptr, ImageAt(1, 1, dpi, dpi));
}

void InstallQtCanvas() {
  SetCanvasFactory(std::make_shared<TdxQtCanvasFactory>());
}

// QGuiApplication keeps references to the argument count and array, so they must live as long as
// it does. They are declared before it and therefore destroyed after it.
struct TdxQtHeadlessPainting::TState {
  int Argc = 1;
  char Name[16] = "velmo";
  char* Argv[2] = {Name, nullptr};
  std::unique_ptr<QGuiApplication> Application;
};

TdxQtHeadlessPainting::TdxQtHeadlessPainting() : FState(std::make_unique<TState>()) {
  // An application that already exists is used as it is and stays its owner's; FState then holds
  // none.
  if (!QGuiApplication::instance()) {
    // Qt reads the platform when the application is constructed, so it is chosen beforehand.
    // Offscreen needs no display, and a choice made in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    FState->Application = std::make_unique<QGuiApplication>(FState->Argc, FState->Argv);
    // The toolkit has taken the whole locale from the environment; POSIX number functions
    // in the libraries beneath keep the C one.
    std::setlocale(LC_NUMERIC, "C");
  }
  InstallQtCanvas();
  InstallQtImageCodec();
}

TdxQtHeadlessPainting::~TdxQtHeadlessPainting() {
  // Runs before FState is destroyed, so the factory and the codec are withdrawn while an
  // application created here still exists.
  SetCanvasFactory(nullptr);
  SetImageCodec(nullptr);
}
