/*
 * Plays the records of a Windows or enhanced metafile onto a canvas, scaled into a destination
 * rectangle, or into a new bitmap. One player object lives for one playback: it walks the records
 * in file order, reads their fields through a bounds-checked reader and either changes a drawing
 * state and an object table or draws with them. Drawing steps recompute the mapping from that
 * state and set it on the canvas first, so a record that changes the mapping acts on what follows
 * it. The clip is kept twice, in the state and on the canvas, and the two must change together.
 * Path records divert outlines into a list of figures until a fill or stroke record uses them up.
 */
#include "platform/Platform.MetafilePlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <queue>

namespace {

// The input has red in its low byte, the result is opaque with red above green and blue:
// 0x00112233 becomes 0xFF332211. The input's top byte is dropped.
constexpr uint32_t ColorOfColorRef(uint32_t AColorRef) {
  return 0xFF000000 | ((AColorRef & 0xFF) << 16) | (AColorRef & 0xFF00) | ((AColorRef >> 16) & 0xFF);
}

// Other stands for objects that just occupy an index; selecting one changes nothing.
enum class TObjectKind : uint8_t { Other, Pen, Brush, Font };

// One structure for the object kinds, so that they share one table; Kind tells which of the fields
// below count.
struct TObject {
  TObjectKind Kind = TObjectKind::Other;
  bool Null = false;  // a null pen or brush draws nothing
  uint32_t Color = 0xFF000000;
  float Width = 0;  // pens; 0 is one device pixel
  TdxDashStyle DashStyle = TdxDashStyle::Solid;
  TdxFontData Font;  // size in logical units
};

TObject Object(TObjectKind AKind, bool ANull = false, uint32_t AColor = 0xFF000000) {
  TObject object;
  object.Kind = AKind;
  object.Null = ANull;
  object.Color = AColor;
  return object;
}

// All that a save record keeps and a restore record brings back, copied as a whole. The path being
// built and the object table are not part of it.
struct TState {
  // Mode 1 maps one logical unit to one pixel.
  int32_t MapMode = 1;
  TdxPointF WindowOrg, WindowExt{1, 1}, ViewportOrg, ViewportExt{1, 1};
  bool WindowSet = false;
  TdxMatrix World;
  TObject Pen = Object(TObjectKind::Pen);
  TObject Brush = Object(TObjectKind::Brush, false, 0xFFFFFFFF);
  TObject Font = Object(TObjectKind::Font);
  TdxFillMode FillMode = TdxFillMode::Alternate;
  uint32_t TextColor = 0xFF000000;
  uint32_t BackColor = 0xFFFFFFFF;
  uint32_t TextAlign = 0;
  // Logical units, as in the records; Mapping is applied when something is drawn from here.
  TdxPointF Position;
  TdxRegion Clip = TdxRegion::Infinite();  // device pixels
};

// A text record's characters where its reference point is; Advance, when
// positive, is how far the program set the last character's origin from the
// first's (the sum of all advances but the last); Clip the rectangle the record
// clips them to, Opaque the one it fills with the background colour first.
struct TText {
  // Logical units, as are the two rectangles and Advance; which corner or edge of the text it
  // marks depends on the state's TextAlign.
  TdxPointF Point;
  std::u16string Chars;
  float Advance = 0;
  std::optional<TdxRectF> Clip, Opaque;
};

// One figure of a path: drawn as it is built, filled or stroked when done.
struct TFigure {
  std::vector<TdxPointF> Points;
  bool Closed = false;
};

// Cubic Bézier segments from AFrom, each its two control points and its end, as
// lines fine enough for a printed picture.
std::vector<TdxPointF> Flattened(TdxPointF AFrom, const std::vector<TdxPointF>& APoints) {
  // Each segment yields 16 points and AFrom itself is not among them, so the caller supplies the
  // start.
  constexpr int Steps = 16;
  std::vector<TdxPointF> line;
  // An incomplete group of points at the end is ignored, and no points give no line.
  for (size_t i = 0; i + 2 < APoints.size(); i += 3) {
    const TdxPointF &c1 = APoints[i], &c2 = APoints[i + 1], &to = APoints[i + 2];
    for (int step = 1; step <= Steps; ++step) {
      const float t = static_cast<float>(step) / Steps, u = 1 - t;
      // The four weights add up to 1: halfway, at t = 0.5, they are 1/8, 3/8, 3/8 and 1/8. At the
      // last step t is exactly 1, so the segment ends on its end point without rounding.
      const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      line.push_back({a * AFrom.X + b * c1.X + c * c2.X + d * to.X, a * AFrom.Y + b * c1.Y + c * c2.Y + d * to.Y});
    }
    AFrom = to;
  }
  return line;
}

constexpr uint32_t EtoOpaque = 0x0002, EtoClipped = 0x0004, EtoGlyphIndex = 0x0010, EtoPdy = 0x2000;
constexpr uint32_t RopSourceCopy = 0xCC0020, RopPatternCopy = 0xF00021, RopBlackness = 0x000042,
                   RopWhiteness = 0xFF0062;

// The stock objects an enhanced metafile selects by number.
const std::array<TObject, 18>& StockObjects() {
  // Built at the first call and shared by later ones; the position in the table is the stock
  // number.
  static const std::array<TObject, 18> objects = [] {
    std::array<TObject, 18> table;
    const uint32_t grays[] = {0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080, 0xFF404040, 0xFF000000};
    for (size_t i = 0; i < 5; ++i) table[i] = Object(TObjectKind::Brush, false, grays[i]);
    table[5] = Object(TObjectKind::Brush, true);
    table[6] = Object(TObjectKind::Pen, false, 0xFFFFFFFF);
    table[7] = Object(TObjectKind::Pen, false, 0xFF000000);
    table[8] = Object(TObjectKind::Pen, true);
    // Number 9 is left as Other, so selecting it keeps the current objects.
    for (size_t i = 10; i < table.size(); ++i) table[i] = Object(TObjectKind::Font);
    return table;
  }();
  return objects;
}

// The low four bits hold the dash style and the rest is masked off: 0x00010201 is a dashed pen.
// The null style, 5, also comes out as Solid, so Pen has to recognise it by itself.
TdxDashStyle DashStyleOf(uint32_t APenStyle) {
  switch (APenStyle & 0xF) {
    case 1: return TdxDashStyle::Dash;
    case 2: return TdxDashStyle::Dot;
    case 3: return TdxDashStyle::DashDot;
    case 4: return TdxDashStyle::DashDotDot;
    default: return TdxDashStyle::Solid;
  }
}

TObject Pen(uint32_t AStyle, float AWidth, uint32_t AColorRef) {
  TObject pen = Object(TObjectKind::Pen, (AStyle & 0xF) == 5, ColorOfColorRef(AColorRef));
  pen.Width = AWidth;
  pen.DashStyle = DashStyleOf(AStyle);
  return pen;
}

// Style 0 is solid and 1 is null. Hatches, style 2, are filled solid in their colour; higher
// styles are patterns without a plain colour here and draw nothing.
TObject Brush(uint32_t AStyle, uint32_t AColorRef) {
  return Object(TObjectKind::Brush, AStyle == 1 || AStyle > 2, ColorOfColorRef(AColorRef));
}

TObject Font(int32_t AHeight, int32_t AWeight, bool AItalic, bool AUnderline, bool AStrikeout, std::u16string AFace) {
  TObject font = Object(TObjectKind::Font);
  // A record without a face name still needs a family to draw with.
  font.Font.FamilyName = AFace.empty() ? u"Liberation Sans" : std::move(AFace);
  // A height's sign tells how it was measured, not its size, so -16 and 16 both give 16. It is
  // converted to float before std::abs because the smallest 32-bit integer has no positive
  // counterpart.
  font.Font.Size = AHeight == 0 ? 12.0f : std::abs(static_cast<float>(AHeight));
  // Weights run from 100 to 900; 600 and up count as bold, so 400 is regular and 700 bold.
  font.Font.Style =
      static_cast<uint8_t>((AWeight >= 600 ? 1 : 0) | (AItalic ? 2 : 0) | (AUnderline ? 4 : 0) | (AStrikeout ? 8 : 0));
  return font;
}

// Little-endian reads inside one record; beyond it everything is 0.
class TReader {
public:
  // Keeps a view and copies nothing, so the record's data must outlive the reader.
  explicit TReader(std::span<const uint8_t> AData) : FData(AData) {}
  size_t Size() const { return FData.size(); }
  uint16_t U16(size_t AOffset) const {
    // Both bytes have to be inside: with 5 bytes of data, offset 4 reads as 0 and not as half a
    // value.
    return AOffset + 2 <= FData.size() ? static_cast<uint16_t>(FData[AOffset] | (FData[AOffset + 1] << 8)) : 0;
  }
  // Put together from two 16-bit reads, so a value cut in the middle keeps its low half and gets 0
  // for the high one.
  uint32_t U32(size_t AOffset) const { return U16(AOffset) | (static_cast<uint32_t>(U16(AOffset + 2)) << 16); }
  int16_t I16(size_t AOffset) const { return static_cast<int16_t>(U16(AOffset)); }
  int32_t I32(size_t AOffset) const { return static_cast<int32_t>(U32(AOffset)); }
  float F32(size_t AOffset) const {
    const uint32_t bits = U32(AOffset);
    float value;
    std::memcpy(&value, &bits, 4);
    // An infinity or NaN from the file would spread through each matrix multiplied with it, so it
    // is read as 0.
    return std::isfinite(value) ? value : 0.0f;
  }
  std::span<const uint8_t> Bytes(size_t AOffset, size_t ACount) const {
    // Without this check the subtraction below would wrap to a huge count. A count that is too
    // large is cut to what is left, so callers may pass the whole record's size to mean the rest.
    if (AOffset > FData.size()) return {};
    return FData.subspan(AOffset, std::min(ACount, FData.size() - AOffset));
  }
  std::u16string Utf16(size_t AOffset, size_t ACount) const {
    std::u16string text;
    for (size_t i = 0; i < ACount && AOffset + 2 * i + 2 <= FData.size(); ++i)
      text += static_cast<char16_t>(U16(AOffset + 2 * i));
    // Cuts at the first terminator, as in fixed-size name fields; without one, find gives npos and
    // the text stays whole.
    return text.substr(0, text.find(u'\0'));
  }
  std::u16string Latin1(size_t AOffset, size_t ACount) const {
    std::u16string text;
    // Each byte becomes the character with the same number; no code page is applied.
    for (size_t i = 0; i < ACount && AOffset + i < FData.size(); ++i) text += static_cast<char16_t>(FData[AOffset + i]);
    return text.substr(0, text.find(u'\0'));
  }

private:
  std::span<const uint8_t> FData;
};

// The sum of ACount advances of AStride bytes from AOffset; 0 when the record
// holds fewer.
float Advances(const TReader& AReader, size_t AOffset, size_t ACount, size_t AStride, bool A16Bit) {
  // Divides instead of multiplying, so a huge count from the file cannot overflow: 10 bytes left
  // at a stride of 4 hold 2 advances, and asking for 3 gives 0. Text then treats the record as
  // having no advances.
  if (AOffset > AReader.Size() || ACount > (AReader.Size() - AOffset) / AStride) return 0;
  // Summed in 64 bits, as adding many 32-bit advances could overflow 32.
  int64_t sum = 0;
  for (size_t i = 0; i < ACount; ++i)
    sum += A16Bit ? AReader.I16(AOffset + i * AStride) : AReader.I32(AOffset + i * AStride);
  return static_cast<float>(sum);
}

// The options' rectangle: what the text is clipped to, filled under it, or both.
void SetTextRectangle(TText& AText, uint32_t AOptions, const TdxRectF& ARect) {
  if (AOptions & EtoClipped) AText.Clip = ARect;
  if (AOptions & EtoOpaque) AText.Opaque = ARect;
}

// A text record of an enhanced metafile, wide or single-byte characters; offsets
// count from the record's start, 8 bytes before its data. No characters for
// glyph numbers: they index the program's font, not ours.
TText EmfText(const TReader& AReader, bool AWide) {
  constexpr size_t At = 28;  // after bounds, graphics mode and scales
  // The character and advance offsets count from the record's start, hence the 8 taken off below.
  const uint32_t count = AReader.U32(At + 8), chars = AReader.U32(At + 12), options = AReader.U32(At + 16),
                 advances = AReader.U32(At + 36);
  TText text;
  text.Point = {static_cast<float>(AReader.I32(At)), static_cast<float>(AReader.I32(At + 4))};
  // An offset below 8 would point into the record's header, and subtracting 8 would wrap around.
  if (!(options & EtoGlyphIndex) && chars >= 8)
    text.Chars = AWide ? AReader.Utf16(chars - 8, count) : AReader.Latin1(chars - 8, count);
  // With the vertical option each advance is a pair of 8 bytes, of which the horizontal half is
  // summed. A single character has no distance to a next one, so Advance stays 0.
  if (advances >= 8 && count > 1)
    text.Advance = Advances(AReader, advances - 8, count - 1, (options & EtoPdy) ? 8 : 4, false);
  SetTextRectangle(text, options,
                   TdxRectF{static_cast<float>(AReader.I32(At + 20)), static_cast<float>(AReader.I32(At + 24)),
                            static_cast<float>(AReader.I32(At + 28)), static_cast<float>(AReader.I32(At + 32))});
  return text;
}

// A Windows metafile's extended text record: its rectangle, when the options
// use it, comes before the characters, their advances after them.
TText WmfText(const TReader& AReader) {
  // The fixed part is y, x, count and options, a word each, which puts the rectangle or the
  // characters at byte 8.
  const uint16_t count = AReader.U16(4), options = AReader.U16(6);
  const size_t chars = (options & (EtoOpaque | EtoClipped)) ? 16 : 8;
  TText text;
  text.Point = {static_cast<float>(AReader.I16(2)), static_cast<float>(AReader.I16(0))};
  if (!(options & EtoGlyphIndex)) text.Chars = AReader.Latin1(chars, count);
  // Characters are padded to a whole word: 5 of them take 6 bytes, so without a rectangle the
  // advances start at 8 + 6 = 14.
  if (count > 1) text.Advance = Advances(AReader, chars + ((count + 1u) & ~1u), count - 1u, 2, true);
  // Without a rectangle these bytes are already text, but then neither option is set and the
  // values are dropped.
  SetTextRectangle(text, options,
                   TdxRectF{static_cast<float>(AReader.I16(8)), static_cast<float>(AReader.I16(10)),
                            static_cast<float>(AReader.I16(12)), static_cast<float>(AReader.I16(14))});
  return text;
}

// The device-independent bitmap of a raster record whose offsets and sizes of
// info header and bits start at AAt (offsets count from the record's start, 8
// bytes before its data); nothing when the record has none.
std::span<const uint8_t> RecordDib(const TReader& AReader, size_t AAt) {
  const uint32_t header = AReader.U32(AAt), headerSize = AReader.U32(AAt + 4), bits = AReader.U32(AAt + 8);
  // Rules out offsets into the record's header and bits placed before the info header, either of
  // which would wrap the subtractions below.
  if (headerSize == 0 || header < 8 || bits < header) return {};
  // One span from the info header to the end of the bits, with whatever lies between, such as a
  // colour table. With the header at 108, the bits at 148 and 400 bytes of bits it starts at 100
  // in the data and is 148 - 108 + 400 = 440 long.
  return AReader.Bytes(header - 8, uint64_t{bits} - header + AReader.U32(AAt + 12));
}

// A 32-bit bitmap whose fourth byte is premultiplied alpha, as blending records
// carry it, with its colours divided back out; nothing for other bitmaps.
std::optional<TdxBitmap> PremultipliedBitmap(std::span<const uint8_t> ADib) {
  const TReader r(ADib);
  const uint32_t compression = r.U32(16);
  // Widened to 64 bits before std::abs, so that the smallest 32-bit height and the product below
  // do not overflow.
  const int64_t width = r.I32(4), height = std::abs(int64_t{r.I32(8)});
  // Compressions 0 and 3 are both read as blue, green, red, alpha in byte order. The size is
  // checked before the bitmap is created, so a bad header cannot ask for a huge allocation.
  if (r.U32(0) < 40 || r.U16(14) != 32 || (compression != 0 && compression != 3) || width <= 0 || height == 0 ||
      width * height > MaxBitmapPixels)
    return std::nullopt;
  const size_t bits = DibPixelDataOffset(ADib);
  // All the pixels must be present, as the loop below reads through a raw pointer without further
  // checks. Rows of 32-bit pixels need no padding, so width times 4 is the row's full length.
  if (bits + static_cast<uint64_t>(width * height) * 4 > ADib.size()) return std::nullopt;
  TdxBitmap bitmap = TdxBitmap::Create(static_cast<int32_t>(width), static_cast<int32_t>(height));
  // A positive height means that the last row is stored first.
  const bool bottomUp = r.I32(8) > 0;
  for (int32_t y = 0; y < bitmap.Height; ++y) {
    const size_t row = bits + static_cast<size_t>(bottomUp ? bitmap.Height - 1 - y : y) * bitmap.Width * 4;
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint8_t* p = ADib.data() + row + static_cast<size_t>(x) * 4;
      const uint32_t alpha = p[3];
      // Multiplies back by 255 / alpha: a stored 64 at alpha 128 becomes 127. The cap covers a
      // colour stored larger than its alpha, and alpha 0, which has no colour to recover, gives 0
      // instead of a division by zero.
      const auto channel = [alpha](uint8_t AValue) {
        return alpha ? std::min<uint32_t>(255, AValue * 255u / alpha) : 0u;
      };
      bitmap.Pixel(x, y) = (alpha << 24) | (channel(p[2]) << 16) | (channel(p[1]) << 8) | channel(p[0]);
    }
  }
  return bitmap;
}

// Holds the metafile and the canvas by reference, so both must outlive it. Play starts from the
// state set by the constructor and does not reset it, so one object serves one playback.
class TPlayer {
public:
  TPlayer(const TdxMetafile& AMetafile, TdxGPCanvas& ACanvas, const TdxRectF& ADest)
      : FMetafile(AMetafile), FCanvas(ACanvas), FDest(ADest), FCanvasWorld(ACanvas.WorldTransform()) {
    // Until a record sets a window, the picture's own bounds serve as one.
    const TdxRectF bounds = AMetafile.LogicalBounds();
    FState.WindowOrg = {bounds.Left, bounds.Top};
    FState.WindowExt = {bounds.Width(), bounds.Height()};
  }

  void Play() {
    // Mapping divides by the window extents and scales by the destination, so an empty one of
    // either ends playback before the canvas is touched.
    if (FDest.Width() == 0 || FDest.Height() == 0 || FState.WindowExt.X == 0 || FState.WindowExt.Y == 0) return;
    FCanvas.SaveClipRegion();
    // Done while the caller's world transform is still set, since ADest is in the caller's
    // coordinates.
    FCanvas.IntersectClipRect(FDest);
    // The state starts with the picture's clip, so that restoring a state saved before a clip
    // record still keeps drawing inside ADest.
    FState.Clip = FCanvas.ClipRegion();
    FInitialClip = FState.Clip;
    if (FMetafile.Kind() == TdxMetafile::TKind::Wmf)
      FMetafile.EnumerateWmfRecords([this](const TdxWmfRecord& ARecord) { return PlayWmf(ARecord); });
    else
      FMetafile.EnumerateEmfRecords([this](const TdxEmfRecord& ARecord) { return PlayEmf(ARecord); });
    // Drawing leaves the records' mapping on the canvas; the caller gets its own transform back,
    // then its clip.
    FCanvas.SetWorldTransform(FCanvasWorld);
    FCanvas.RestoreClipRegion();
  }

private:
  // Logical coordinates of the records to world coordinates of the canvas.
  TdxMatrix Mapping() const {
    // Steps apply from left to right: the records' world transform, the window, the picture's
    // bounds onto FDest, then the caller's transform. With window and bounds of 1000 by 500 from
    // the origin and a destination of 200 by 100 at (10, 10), the point (500, 250) is scaled by
    // 0.2 to (100, 50) and lands at (110, 60).
    const TdxRectF bounds = FMetafile.LogicalBounds();
    TdxMatrix toPicture = FState.World;
    if (FMetafile.Kind() == TdxMetafile::TKind::Emf) {
      toPicture = toPicture.Then(DcMapping());
    } else {
      // A Windows metafile's window is its picture, whatever its extents.
      toPicture =
          toPicture.Then(TdxMatrix::Translation(-FState.WindowOrg.X, -FState.WindowOrg.Y))
              .Then(TdxMatrix::Scaling(bounds.Width() / FState.WindowExt.X, bounds.Height() / FState.WindowExt.Y))
              .Then(TdxMatrix::Translation(bounds.Left, bounds.Top));
    }
    return toPicture.Then(TdxMatrix::Translation(-bounds.Left, -bounds.Top))
        .Then(TdxMatrix::Scaling(FDest.Width() / bounds.Width(), FDest.Height() / bounds.Height()))
        .Then(TdxMatrix::Translation(FDest.Left, FDest.Top))
        .Then(FCanvasWorld);
  }

  // An enhanced metafile's own window-to-viewport mapping, in reference pixels.
  TdxMatrix DcMapping() const {
    // Modes 7 and 8 take their scale from the extents; in the others just the origins shift the
    // coordinates.
    if (FState.MapMode != TdxMetafile::MM_ANISOTROPIC && FState.MapMode != 7)
      return TdxMatrix::Translation(-FState.WindowOrg.X + FState.ViewportOrg.X,
                                    -FState.WindowOrg.Y + FState.ViewportOrg.Y);
    // With window origin 100 and extent 1000, viewport origin 10 and extent 200, x = 500 becomes
    // (500 - 100) * 0.2 + 10 = 90. An extent of 0 scales by 1 instead of dividing by it.
    const float sx = FState.WindowExt.X ? FState.ViewportExt.X / FState.WindowExt.X : 1;
    const float sy = FState.WindowExt.Y ? FState.ViewportExt.Y / FState.WindowExt.Y : 1;
    return TdxMatrix::Translation(-FState.WindowOrg.X, -FState.WindowOrg.Y)
        .Then(TdxMatrix::Scaling(sx, sy))
        .Then(TdxMatrix::Translation(FState.ViewportOrg.X, FState.ViewportOrg.Y));
  }

  // Called before each use of logical coordinates, because a record may have changed the mapping
  // and Text may have left a stretched one behind.
  void Prepare() { FCanvas.SetWorldTransform(Mapping()); }

  TdxGPPen CurrentPen() const {
    const TdxMatrix mapping = Mapping().Then(FCanvas.DeviceTransform().Then(TdxMatrix()));
    // The length of one unit along the x axis once mapped. The lower bound keeps the division
    // below finite when the mapping flattens that axis.
    const float devicePerLogical = std::max(std::hypot(mapping.M11, mapping.M12), 1e-6f);
    TdxGPPen pen(FState.Pen.Color, FState.Pen.Width > 0 ? FState.Pen.Width : 1 / devicePerLogical);
    pen.SetDashStyle(FState.Pen.DashStyle);
    return pen;
  }

  void Outline(const std::vector<TdxPointF>& APoints, bool AClosed) {
    // Inside a path the pen is not consulted: it is the one selected when the path is stroked that
    // counts.
    if (FBuildingPath) return FPath.push_back({APoints, AClosed});
    if (FState.Pen.Null || APoints.size() < 2) return;
    Prepare();
    const TdxGPPen pen = CurrentPen();
    // A closed outline also gets the line from its last point back to its first.
    AClosed ? FCanvas.DrawPolygon(&pen, APoints) : FCanvas.DrawLines(&pen, APoints);
  }

  void Fill(const std::vector<std::vector<TdxPointF>>& APolygons, uint32_t AColor) {
    Prepare();
    // The polygons go to the device in one call, so the fill mode sees them together: with
    // Alternate, one polygon inside another cuts a hole. DeviceTransform is read after Prepare so
    // that it takes in the records' mapping.
    FCanvas.Device().FillPolygons(FCanvas.DeviceTransform(), FCanvas.ClipRegion(), TdxBrushData::Solid(AColor),
                                  APolygons, FState.FillMode);
  }

  void Shape(const std::vector<std::vector<TdxPointF>>& APolygons) {
    if (FBuildingPath) {
      for (const auto& polygon : APolygons) FPath.push_back({polygon, true});
      return;
    }
    // Filled before it is outlined, so that the fill does not cover the inner half of the line.
    if (!FState.Brush.Null) Fill(APolygons, FState.Brush.Color);
    for (const auto& polygon : APolygons) Outline(polygon, true);
  }

  void MoveTo(const TdxPointF& APoint) {
    FState.Position = APoint;
    // Starts a figure even if no line follows; a figure of one point is neither filled nor
    // stroked.
    if (FBuildingPath) FPath.push_back({{APoint}, false});
  }

  // Lines on from the current position, drawn or added to the path's figure.
  void LinesTo(const std::vector<TdxPointF>& APoints) {
    // Also keeps APoints.back() below valid; the position stays where it was.
    if (APoints.empty()) return;
    if (FBuildingPath) {
      // After a closed figure, or when the path has no move yet, the lines begin a new figure at
      // the current position.
      if (FPath.empty() || FPath.back().Closed) FPath.push_back({{FState.Position}, false});
      FPath.back().Points.insert(FPath.back().Points.end(), APoints.begin(), APoints.end());
    } else {
      std::vector<TdxPointF> line = APoints;
      line.insert(line.begin(), FState.Position);
      Outline(line, false);
    }
    // Moved last, since both branches above still need the old position as the start of the line.
    FState.Position = APoints.back();
  }

  // A Bézier curve of its own: its start, then its segments.
  void Bezier(const std::vector<TdxPointF>& APoints) {
    // Unlike the curves played through LinesTo, this one neither uses nor moves the current
    // position. The check makes APoints[0] and begin() + 1 valid.
    if (APoints.empty()) return;
    std::vector<TdxPointF> line = Flattened(APoints[0], {APoints.begin() + 1, APoints.end()});
    line.insert(line.begin(), APoints[0]);
    Outline(line, false);
  }

  // Just marks the figure; the next LinesTo sees the mark and starts another.
  void CloseFigure() {
    if (!FPath.empty()) FPath.back().Closed = true;
  }

  // The path's figures filled (an open one as if closed), stroked or both; the
  // path is used up.
  void DrawPath(bool AFill, bool AStroke) {
    // Must come before the strokes: while it is set, Outline would append to FPath, the very list
    // the loop below is walking.
    FBuildingPath = false;
    std::vector<std::vector<TdxPointF>> polygons;
    // Fewer than three points enclose no area. Such a figure is left out of the fill, but two
    // points can still be stroked.
    for (const TFigure& figure : FPath)
      if (figure.Points.size() > 2) polygons.push_back(figure.Points);
    if (AFill && !FState.Brush.Null && !polygons.empty()) Fill(polygons, FState.Brush.Color);
    if (AStroke)
      for (const TFigure& figure : FPath) Outline(figure.Points, figure.Closed);
    FPath.clear();
  }

  static std::vector<TdxPointF> Corners(const TdxRectF& ARect) {
    return {{ARect.Left, ARect.Top}, {ARect.Right, ARect.Top}, {ARect.Right, ARect.Bottom}, {ARect.Left, ARect.Bottom}};
  }

  void Rectangle(const TdxRectF& ARect) { Shape({Corners(ARect)}); }

  void Ellipse(const TdxRectF& ARect) {
    Prepare();
    const TdxGPPen pen = CurrentPen();
    const TdxBrushData brush = TdxBrushData::Solid(FState.Brush.Color);
    // A null pen or brush is passed as a null pointer, which leaves out that part of the ellipse.
    FCanvas.Device().DrawEllipse(FCanvas.DeviceTransform(), FCanvas.ClipRegion(),
                                 FState.Pen.Null ? nullptr : &pen.Data(), FState.Brush.Null ? nullptr : &brush, ARect);
  }

  void Text(const TText& AText) {
    // Comes first so that the text lies over it, and is done even for a record without characters,
    // which then just fills the rectangle.
    if (AText.Opaque) Fill({Corners(*AText.Opaque)}, FState.BackColor);
    if (AText.Chars.empty()) return;
    Prepare();
    const TdxPointF point = AText.Point;
    const float size = FState.Font.Font.Size;
    // Bits 8 and 16 give the vertical anchor: 0 top, 8 bottom, 24 baseline. Bits 2 and 4 give the
    // horizontal one: 0 left, 2 right, 6 centre.
    const uint32_t vertical = FState.TextAlign & 24, horizontal = FState.TextAlign & 6;
    // The baseline is taken to lie at 0.8 of the size below the top: for size 20 and a baseline at
    // y = 100 the text starts at 84, or at 80 when 100 is its bottom.
    const float top = vertical == 24 ? point.Y - size * 0.8f : (vertical == 8 ? point.Y - size : point.Y);
    // The layout is far wider than a line of text, so that the point alone places it and its edges
    // do not.
    constexpr float Wide = 1e5f;
    TdxGPStringFormat format;
    format.Data().NoWrap = true;
    TdxRectF layout{point.X, top, point.X + Wide, top + size * 2};
    if (horizontal == 6) {
      format.Data().Alignment = TdxStringAlignment::Center;
      // The right edge is already Wide beyond the point, so the layout is now centred on it.
      layout.Left = point.X - Wide;
    } else if (horizontal == 2) {
      format.Data().Alignment = TdxStringAlignment::Far;
      layout = {point.X - Wide, top, point.X, top + size * 2};
    }
    const TdxGPFont font(FState.Font.Font.FamilyName, size, FState.Font.Font.Style, TdxGraphicUnit::guWorld);
    // A substitute font is wider or narrower than the program's: the text keeps
    // the width the program gave it, as its label fits the picture.
    float measured = 0, wanted = 0;
    // Advance ends at the last character's origin, so that character's width in our font is added.
    // With an Advance of 90, a last character 10 wide and a measured 80, the text is stretched by
    // 100 / 80 = 1.25.
    if (AText.Advance > 0) {
      measured = FCanvas.MeasureString(AText.Chars, font, &format, Wide).cx;
      const std::u16string last = AText.Chars.substr(AText.Chars.size() - 1);
      wanted = AText.Advance + FCanvas.MeasureString(last, font, &format, Wide).cx;
    }
    // The record's rectangle is applied under the plain mapping, before the stretch below replaces
    // it, and holds for this text alone: the saved region goes back at the end, so FState.Clip
    // stays true.
    const TdxRegion clip = FCanvas.ClipRegion();
    if (AText.Clip) FCanvas.IntersectClipRect(*AText.Clip);
    const TdxGPSolidBrush brush(FState.TextColor);
    // Stretches about the reference point in logical coordinates, before the mapping, so that
    // left, right and centred text all keep their anchor. Without a measured width the transform
    // set by Prepare stays.
    if (measured > 0)
      FCanvas.SetWorldTransform(TdxMatrix::Translation(-point.X, -point.Y)
                                    .Then(TdxMatrix::Scaling(wanted / measured, 1))
                                    .Then(TdxMatrix::Translation(point.X, point.Y))
                                    .Then(Mapping()));
    FCanvas.DrawString(AText.Chars, font, &brush, layout, &format);
    FCanvas.SetClipRegion(clip);
  }

  // Source rectangles are in the bitmap's pixels, rows from the top; none: the
  // whole bitmap.
  void Bitmap(const TdxBitmap& ABitmap, const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity = 1) {
    Prepare();
    // A default rectangle is empty, which is how callers ask for the whole bitmap.
    const bool whole = ASource.Width() <= 0 || ASource.Height() <= 0;
    FCanvas.DrawBitmap(
        ABitmap, ADest,
        whole ? TdxRectF::CreateSize(0, 0, static_cast<float>(ABitmap.Width), static_cast<float>(ABitmap.Height))
              : ASource,
        AOpacity);
  }

  static std::optional<TdxBitmap> Decoded(std::span<const uint8_t> ADib) {
    const std::shared_ptr<IdxImageCodec> codec = GetImageCodec();
    // Without a codec or data the result is empty, and callers then draw nothing.
    if (!codec || ADib.empty()) return std::nullopt;
    return codec->Decode(BitmapFileOfDib(ADib));
  }

  void Dib(std::span<const uint8_t> ADib, const TdxRectF& ADest, const TdxRectF& ASource = {}) {
    if (const std::optional<TdxBitmap> bitmap = Decoded(ADib)) Bitmap(*bitmap, ADest, ASource);
  }

  // A block transfer: its bitmap copied from ASource to ADest, or, without one,
  // ADest filled as the raster operation fills it (the brush, black or white).
  // Other operations, which combine with what is drawn, are skipped.
  void Blit(std::span<const uint8_t> ADib, uint32_t ARop, const TdxRectF& ADest, const TdxRectF& ASource) {
    // A record that brings a bitmap ends here whatever its operation, so it does not fall through
    // to the fills. Without one, a source copy matches none of the fills and draws nothing.
    if (!ADib.empty()) {
      if (ARop == RopSourceCopy) Dib(ADib, ADest, ASource);
      return;
    }
    if (ARop == RopPatternCopy && !FState.Brush.Null) Fill({Corners(ADest)}, FState.Brush.Color);
    if (ARop == RopBlackness) Fill({Corners(ADest)}, 0xFF000000);
    if (ARop == RopWhiteness) Fill({Corners(ADest)}, 0xFFFFFFFF);
  }

  // A bitmap blended at its destination: with the record's constant opacity and,
  // when it says so, each pixel's own alpha.
  void AlphaBlend(const TReader& AReader) {
    const std::span<const uint8_t> dib = RecordDib(AReader, 76);
    // Four bytes: the third is the constant opacity, the top one says whether the pixels have
    // alpha. 0x01800000 means both, with an opacity of 128 / 255, about 0.5.
    const uint32_t blend = AReader.U32(32);
    constexpr uint32_t SourceAlpha = 1;
    std::optional<TdxBitmap> bitmap = (blend >> 24) == SourceAlpha ? PremultipliedBitmap(dib) : std::nullopt;
    // Bitmaps without per-pixel alpha, and those PremultipliedBitmap refuses, are decoded the
    // ordinary way.
    if (!bitmap) bitmap = Decoded(dib);
    if (!bitmap) return;
    Bitmap(*bitmap, TdxRectF::CreateSize(AReader.I32(16), AReader.I32(20), AReader.I32(24), AReader.I32(28)),
           TdxRectF::CreateSize(AReader.I32(36), AReader.I32(40), AReader.I32(92), AReader.I32(96)),
           static_cast<float>((blend >> 16) & 0xFF) / 255);
  }

  // The records' own clip rectangles within the picture's.
  void ClipRect(const TdxRectF& ARect, bool AExclude) {
    // The rectangle is in logical units, so the mapping must be current when it is applied. The
    // resulting region is in device pixels and stays valid when later records change the mapping.
    Prepare();
    AExclude ? FCanvas.ExcludeClipRect(ARect) : FCanvas.IntersectClipRect(ARect);
    FState.Clip = FCanvas.ClipRegion();
  }
  void SetClip(const TdxRegion& ARegion) {
    FState.Clip = ARegion;
    FCanvas.SetClipRegion(ARegion);
  }

  // Objects of a Windows metafile take the lowest free index: the least freed one,
  // else the next never used.
  void AddWmfObject(TObject AObject) {
    // After creating 0, 1 and 2 and deleting 1, the next object gets 1 and the one after it 3. The
    // numbers must come out as the recording program had them, because select and delete records
    // refer to objects by them.
    int32_t index = FNextWmfObject;
    if (FFreedWmfObjects.empty()) {
      ++FNextWmfObject;
    } else {
      index = FFreedWmfObjects.top();
      FFreedWmfObjects.pop();
    }
    FObjects[index] = std::move(AObject);
  }
  void DeleteWmfObject(int32_t AIndex) {
    // Queued just when something was erased: an index deleted twice would otherwise be handed out
    // twice.
    if (FObjects.erase(AIndex)) FFreedWmfObjects.push(AIndex);
  }

  // Copies the object into the state, so deleting or replacing it in the table later does not
  // affect what is selected.
  void Select(const TObject& AObject) {
    switch (AObject.Kind) {
      case TObjectKind::Pen: FState.Pen = AObject; break;
      case TObjectKind::Brush: FState.Brush = AObject; break;
      case TObjectKind::Font: FState.Font = AObject; break;
      case TObjectKind::Other: break;
    }
  }

  void SelectIndex(uint32_t AIndex) {
    // The top bit marks a stock object: 0x80000005 is stock number 5, the null brush. Windows
    // metafile indices have 16 bits and do not reach this branch.
    if (AIndex & 0x80000000) {
      const uint32_t stock = AIndex & 0x7FFFFFFF;
      if (stock < StockObjects().size()) Select(StockObjects()[stock]);
      return;
    }
    // An unknown index keeps the current selection.
    if (const auto found = FObjects.find(static_cast<int32_t>(AIndex)); found != FObjects.end()) Select(found->second);
  }

  void SaveState() { FSaved.push_back(FState); }
  // With three saved states, -1 gives level 2, the latest, and 1 gives level 0, the first. Going
  // back further than there are levels, such as -5, stops at the first. 0 wraps to a huge level
  // and is ignored by the check below.
  void RestoreState(int32_t ARelative) {
    // Negative: that many levels back; positive: that level counted from the first.
    size_t level = ARelative < 0 ? FSaved.size() - std::min<size_t>(FSaved.size(), -static_cast<int64_t>(ARelative))
                                 : static_cast<size_t>(ARelative - 1);
    if (FSaved.empty() || level >= FSaved.size()) return;
    // Copied before the resize, which destroys that level together with those saved after it.
    FState = FSaved[level];
    FSaved.resize(level);
    // The canvas does not follow FState by itself; the mapping is set again at the next drawing,
    // but the clip has to be put back here.
    FCanvas.SetClipRegion(FState.Clip);
  }

  static std::vector<TdxPointF> Points16(const TReader& AReader, size_t AOffset, size_t ACount) {
    std::vector<TdxPointF> points;
    // Ends with the record's data, so a false count cannot make the list longer than the record.
    for (size_t i = 0; i < ACount && AOffset + 4 * i + 4 <= AReader.Size(); ++i)
      points.push_back(
          {static_cast<float>(AReader.I16(AOffset + 4 * i)), static_cast<float>(AReader.I16(AOffset + 4 * i + 2))});
    return points;
  }
  static std::vector<TdxPointF> Points32(const TReader& AReader, size_t AOffset, size_t ACount) {
    std::vector<TdxPointF> points;
    for (size_t i = 0; i < ACount && AOffset + 8 * i + 8 <= AReader.Size(); ++i)
      points.push_back(
          {static_cast<float>(AReader.I32(AOffset + 8 * i)), static_cast<float>(AReader.I32(AOffset + 8 * i + 4))});
    return points;
  }
  // Polygon point counts, then all the points one after the other.
  static std::vector<std::vector<TdxPointF>> Polygons(const TReader& AReader, size_t ACountsOffset, size_t APolygons,
                                                      size_t ACountSize, bool APoints16) {
    std::vector<std::vector<TdxPointF>> polygons;
    // Two polygons of 3 and 4 points with 4-byte counts at 24 and 16-bit points: the points start
    // at 24 + 8 = 32 and those of the second polygon at 32 + 12 = 44.
    size_t offset = ACountsOffset + APolygons * ACountSize;
    for (size_t i = 0; i < APolygons && offset < AReader.Size(); ++i) {
      const size_t count = ACountSize == 2 ? AReader.U16(ACountsOffset + 2 * i) : AReader.U32(ACountsOffset + 4 * i);
      polygons.push_back(APoints16 ? Points16(AReader, offset, count) : Points32(AReader, offset, count));
      // Moves by the stated count even if fewer points could be read; the offset is then past the
      // end and the loop stops.
      offset += count * (APoints16 ? 4 : 8);
    }
    return polygons;
  }

  bool PlayWmf(const TdxWmfRecord& ARecord);
  bool PlayEmf(const TdxEmfRecord& ARecord);

  const TdxMetafile& FMetafile;
  TdxGPCanvas& FCanvas;
  TdxRectF FDest;
  TdxMatrix FCanvasWorld;
  TState FState;
  TdxRegion FInitialClip;
  bool FBuildingPath = false;
  std::vector<TFigure> FPath;
  std::vector<TState> FSaved;
  // By the index that select and delete records use: enhanced metafiles state it in the creating
  // record, for Windows metafiles AddWmfObject works it out.
  std::map<int32_t, TObject> FObjects;
  int32_t FNextWmfObject = 0;
  // Ordered by std::greater, so that top() is the smallest index; the default order would give the
  // largest.
  std::priority_queue<int32_t, std::vector<int32_t>, std::greater<>> FFreedWmfObjects;
};

// Parameters are 16-bit words, mostly in the reverse order of the drawing function's arguments, so
// y comes before x and height before width.
bool TPlayer::PlayWmf(const TdxWmfRecord& ARecord) {
  const TReader r(ARecord.Params);
  // Takes positions in words, y first, and doubles them into byte offsets.
  const auto point = [&r](size_t AWordY, size_t AWordX) {
    return TdxPointF{static_cast<float>(r.I16(AWordX * 2)), static_cast<float>(r.I16(AWordY * 2))};
  };
  // Rectangles come as bottom, right, top, left.
  const auto rect = [&r] {
    return TdxRectF{static_cast<float>(r.I16(6)), static_cast<float>(r.I16(4)), static_cast<float>(r.I16(2)),
                    static_cast<float>(r.I16(0))};
  };
  switch (ARecord.Function) {
    case 0x0103: FState.MapMode = r.U16(0); break;
    case 0x020B: FState.WindowOrg = point(0, 1); break;
    case 0x020C:
      // Mapping divides by the extents, so a zero in either leaves the former ones in place.
      if (r.I16(0) != 0 && r.I16(2) != 0) FState.WindowExt = point(0, 1);
      break;
    case 0x001E: SaveState(); break;
    case 0x0127: RestoreState(r.I16(0)); break;
    // The width is a point: its x, at byte 2, is used, and the y at byte 4 skipped.
    case 0x02FA: AddWmfObject(Pen(r.U16(0), r.I16(2), r.U32(6))); break;
    case 0x02FC: AddWmfObject(Brush(r.U16(0), r.U32(2))); break;
    case 0x02FB:
      // The three flags are single bytes; the size is tested first because a short record gives an
      // empty span, which must not be indexed.
      AddWmfObject(Font(r.I16(0), r.I16(8), r.Bytes(10, 1).size() && r.Bytes(10, 1)[0],
                        r.Bytes(11, 1).size() && r.Bytes(11, 1)[0], r.Bytes(12, 1).size() && r.Bytes(12, 1)[0],
                        r.Latin1(18, 32)));
      break;
    // Palettes, pattern brushes and regions are not drawn with, but must take an index, or the
    // objects created after them would get wrong numbers.
    case 0x00F7:
    case 0x01F9:
    case 0x0142:
    case 0x06FF: AddWmfObject(Object(TObjectKind::Other)); break;
    case 0x012D: SelectIndex(r.U16(0)); break;
    case 0x01F0: DeleteWmfObject(r.U16(0)); break;
    case 0x0106: FState.FillMode = r.U16(0) == 2 ? TdxFillMode::Winding : TdxFillMode::Alternate; break;
    case 0x0209: FState.TextColor = ColorOfColorRef(r.U32(0)); break;
    case 0x0201: FState.BackColor = ColorOfColorRef(r.U32(0)); break;
    case 0x012E: FState.TextAlign = r.U16(0); break;
    case 0x0214: MoveTo(point(0, 1)); break;
    case 0x0213: LinesTo({point(0, 1)}); break;
    case 0x041B: Rectangle(rect()); break;
    case 0x061C:
      // A rounded rectangle: its first two words are the corner's size, and it is drawn with
      // square corners.
      Rectangle(TdxRectF{static_cast<float>(r.I16(10)), static_cast<float>(r.I16(8)), static_cast<float>(r.I16(6)),
                         static_cast<float>(r.I16(4))});
      break;
    case 0x0418: Ellipse(rect()); break;
    case 0x0324: Shape({Points16(r, 2, r.U16(0))}); break;
    case 0x0325: Outline(Points16(r, 2, r.U16(0)), false); break;
    case 0x0538: Shape(Polygons(r, 2, r.U16(0), 2, true)); break;
    case 0x0521: {
      const uint16_t count = r.U16(0);
      // The string is padded to a whole word and the point follows it: 5 characters end at 2 + 6 =
      // 8, so y is word 4 and x word 5.
      const size_t after = 2 + ((count + 1u) & ~1u);
      TText text;
      text.Point = point(after / 2, after / 2 + 1);
      text.Chars = r.Latin1(2, count);
      Text(text);
      break;
    }
    case 0x0A32:
      Text(WmfText(r));
      break;
    case 0x061D:  // pattern block transfer: height, width, y, x after the operation
      Blit({}, r.U32(0), TdxRectF::CreateSize(r.I16(10), r.I16(8), r.I16(6), r.I16(4)), {});
      break;
    case 0x0416: ClipRect(rect(), false); break;
    case 0x0415: ClipRect(rect(), true); break;
    case 0x0F43:  // stretched device-independent bitmap
      Dib(r.Bytes(22, r.Size()), TdxRectF::CreateSize(r.I16(20), r.I16(18), r.I16(16), r.I16(14)), {});
      break;
    // The bitmap block transfers; without a bitmap their parameters are the
    // function's high byte in words, with a reserved word before the destination.
    case 0x0B41:
      // The high byte 0x0B is 11 words, or 22 bytes, the length without a bitmap; a longer record
      // carries one from byte 20. In the next case 0x09 gives 18 bytes in the same way.
      if (r.Size() > 22)
        Dib(r.Bytes(20, r.Size()), TdxRectF::CreateSize(r.I16(18), r.I16(16), r.I16(14), r.I16(12)), {});
      else
        Blit({}, r.U32(0), TdxRectF::CreateSize(r.I16(20), r.I16(18), r.I16(16), r.I16(14)), {});
      break;
    case 0x0940:
      if (r.Size() > 18)
        Dib(r.Bytes(16, r.Size()), TdxRectF::CreateSize(r.I16(14), r.I16(12), r.I16(10), r.I16(8)), {});
      else
        Blit({}, r.U32(0), TdxRectF::CreateSize(r.I16(16), r.I16(14), r.I16(12), r.I16(10)), {});
      break;
    default: break;
  }
  return true;
}

// Offsets count from the record's data, so they are 8 less than those counted from its start.
// Fields missing from a short record read as 0.
bool TPlayer::PlayEmf(const TdxEmfRecord& ARecord) {
  const TReader r(ARecord.Data);
  const auto pointAt = [&r](size_t AOffset) {
    return TdxPointF{static_cast<float>(r.I32(AOffset)), static_cast<float>(r.I32(AOffset + 4))};
  };
  const auto rectAt = [&r](size_t AOffset) {
    return TdxRectF{static_cast<float>(r.I32(AOffset)), static_cast<float>(r.I32(AOffset + 4)),
                    static_cast<float>(r.I32(AOffset + 8)), static_cast<float>(r.I32(AOffset + 12))};
  };
  const auto matrixAt = [&r](size_t AOffset) {
    return TdxMatrix{r.F32(AOffset),      r.F32(AOffset + 4),  r.F32(AOffset + 8),
                     r.F32(AOffset + 12), r.F32(AOffset + 16), r.F32(AOffset + 20)};
  };
  switch (ARecord.Type) {
    case 9:
      // As for Windows metafiles, a zero extent is ignored and the former one kept.
      if (r.I32(0) != 0 && r.I32(4) != 0) FState.WindowExt = pointAt(0);
      break;
    case 10: FState.WindowOrg = pointAt(0); break;
    case 11:
      if (r.I32(0) != 0 && r.I32(4) != 0) FState.ViewportExt = pointAt(0);
      break;
    case 12: FState.ViewportOrg = pointAt(0); break;
    case 17: FState.MapMode = r.I32(0); break;
    case 33: SaveState(); break;
    case 34: RestoreState(r.I32(0)); break;
    case 35: FState.World = matrixAt(0); break;
    case 36: {
      const TdxMatrix matrix = matrixAt(0);
      const uint32_t mode = r.U32(24);
      if (mode == 1) FState.World = {};
      // Mode 2 applies the new matrix before the current one, mode 3 after it. If the current one
      // doubles and the new one moves by 10, 5 becomes (5 + 10) * 2 = 30 in mode 2 and 5 * 2 + 10
      // = 20 in mode 3.
      if (mode == 2) FState.World = matrix.Then(FState.World);
      if (mode == 3) FState.World = FState.World.Then(matrix);
      if (mode == 4) FState.World = matrix;
      break;
    }
    case 38: FObjects[r.I32(0)] = Pen(r.U32(4), static_cast<float>(r.I32(8)), r.U32(16)); break;
    // The extended pen has offsets and sizes of a bitmap between its index and its style, hence
    // the higher offsets than in the plain pen above.
    case 95: FObjects[r.I32(0)] = Pen(r.U32(20), static_cast<float>(r.U32(24)), r.U32(32)); break;
    case 39: FObjects[r.I32(0)] = Brush(r.U32(4), r.U32(8)); break;
    case 82: {
      const auto byte = [&r](size_t AOffset) { return r.Bytes(AOffset, 1).size() && r.Bytes(AOffset, 1)[0]; };
      // The font's description starts at 4, after the index; its face name is a field of 32
      // characters at 32.
      FObjects[r.I32(0)] = Font(r.I32(4), r.I32(20), byte(24), byte(25), byte(26), r.Utf16(32, 32));
      break;
    }
    case 37: SelectIndex(r.U32(0)); break;
    case 40: FObjects.erase(r.I32(0)); break;
    case 19: FState.FillMode = r.U32(0) == 2 ? TdxFillMode::Winding : TdxFillMode::Alternate; break;
    case 24: FState.TextColor = ColorOfColorRef(r.U32(0)); break;
    case 25: FState.BackColor = ColorOfColorRef(r.U32(0)); break;
    case 22: FState.TextAlign = r.U32(0); break;
    case 27: MoveTo(pointAt(0)); break;
    case 54: LinesTo({pointAt(0)}); break;
    case 43:
    // The rounded rectangle, 44, has its corner size after the box; it is drawn with square
    // corners.
    case 44: Rectangle(rectAt(0)); break;
    case 42: Ellipse(rectAt(0)); break;
    // The point records share one layout: 16 bytes of bounds, which are not needed, the count at
    // 16 and the points at 20.
    case 3: Shape({Points32(r, 20, r.U32(16))}); break;
    case 4: Outline(Points32(r, 20, r.U32(16)), false); break;
    case 86: Shape({Points16(r, 20, r.U32(16))}); break;
    case 87: Outline(Points16(r, 20, r.U32(16)), false); break;
    case 6: LinesTo(Points32(r, 20, r.U32(16))); break;
    case 89: LinesTo(Points16(r, 20, r.U32(16))); break;
    case 2: Bezier(Points32(r, 20, r.U32(16))); break;
    case 85: Bezier(Points16(r, 20, r.U32(16))); break;
    // The curve goes on from the current position, which LinesTo then moves to the curve's end.
    case 5: LinesTo(Flattened(FState.Position, Points32(r, 20, r.U32(16)))); break;
    case 88: LinesTo(Flattened(FState.Position, Points16(r, 20, r.U32(16)))); break;
    case 59:
      FPath.clear();
      FBuildingPath = true;
      break;
    // The figures stay in FPath until a later record fills, strokes or discards them.
    case 60: FBuildingPath = false; break;
    case 61: CloseFigure(); break;
    case 62: DrawPath(true, false); break;
    case 63: DrawPath(true, true); break;
    case 64: DrawPath(false, true); break;
    case 67:  // a path as the clip is not drawn; the path is used up
    case 68:
      FBuildingPath = false;
      FPath.clear();
      break;
    // The number of polygons is at 16, the total of points, not needed here, at 20, and the counts
    // start at 24.
    case 8: Shape(Polygons(r, 24, r.U32(16), 4, false)); break;
    case 91: Shape(Polygons(r, 24, r.U32(16), 4, true)); break;
    case 7:
    case 90:
      for (const auto& polyline : Polygons(r, 24, r.U32(16), 4, ARecord.Type == 90)) Outline(polyline, false);
      break;
    case 83:
    case 84:
      Text(EmfText(r, ARecord.Type == 84));
      break;
    case 81: Dib(RecordDib(r, 40), TdxRectF::CreateSize(r.I32(16), r.I32(20), r.I32(64), r.I32(68))); break;
    case 76:
    case 77: {
      const bool stretched = ARecord.Type == 77;
      const TdxRectF dest = TdxRectF::CreateSize(r.I32(16), r.I32(20), r.I32(24), r.I32(28));
      // A plain block transfer has no source size of its own, so the destination's is used; the
      // stretched one has its source size after the bitmap's offsets and sizes.
      Blit(RecordDib(r, 76), r.U32(32), dest,
           TdxRectF::CreateSize(r.I32(36), r.I32(40), stretched ? r.I32(92) : r.I32(24),
                                stretched ? r.I32(96) : r.I32(28)));
      break;
    }
    case 114: AlphaBlend(r); break;
    case 30: ClipRect(rectAt(0), false); break;
    case 29: ClipRect(rectAt(0), true); break;
    case 75:  // a region selected as the clip: only the reset to none, without region data
      // Mode 5 replaces the clip. With no region it goes back to the picture's clip rather than to
      // none at all, so later records still cannot draw outside the destination.
      if (r.U32(0) == 0 && r.U32(4) == 5) SetClip(FInitialClip);
      break;
    default: break;
  }
  return true;
}

}  // namespace

void PlayMetafile(const TdxMetafile& AMetafile, TdxGPCanvas& ACanvas, const TdxRectF& ADest) {
  TPlayer(AMetafile, ACanvas, ADest).Play();
}

// The picture fills the bitmap's real size, which FitBitmapSize may have made different from
// ASize.
TdxBitmap RenderMetafile(const TdxMetafile& AMetafile, const TdxSize& ASize) {
  const TdxSize size = FitBitmapSize(ASize);
  TdxBitmap bitmap = TdxBitmap::Create(size.cx, size.cy);
  {
    // The inner block ends the canvas, and the device made for it, before the bitmap they draw
    // into is returned.
    TdxGPCanvas canvas(GetCanvasFactory().CreateBitmapDevice(bitmap));
    PlayMetafile(AMetafile, canvas,
                 TdxRectF::CreateSize(0, 0, static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)));
  }
  return bitmap;
}
