#pragma once

#include "platform/Platform.Graphics.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

// The faces glyph runs are drawn in, by file and pixel size. Loading a face reads its
// file, and each face of a size keeps its own glyph cache: a window that keeps one for
// all its paints rasterises each glyph once, not at every paint. Faces of collections
// other than the first are not reachable through QRawFont's loader.
class TdxQtFaceCache {
public:
  QRawFont FaceOf(const std::string& AFileName, qreal APixelSize);

private:
  QRawFont SizedFaceOf(const std::string& AFileName, qreal APixelSize);

  std::map<std::string, QRawFont> FFiles;
  std::map<std::pair<std::string, qreal>, QRawFont> FSized;
  // The last face asked for: runs of one face and size come in long series.
  std::string FLastFile;
  qreal FLastSize = 0;
  QRawFont FLastFace;
};

// The pictures of one printed document, by their pixels. A PDF engine writes a picture
// into the file once for each image it is given, and a bitmap drawn is given as a new
// image each time: a header's logo went into the file, and was compressed, once per page.
// Pictures of the same pixels are given as one image; a copy of each is kept, up to
// MaxKeptPixels in all, after which pictures go as they come.
class TdxQtImageCache {
public:
  static constexpr int64_t MaxKeptPixels = int64_t{1} << 24;

  QImage ImageOf(const TdxBitmap& ABitmap);

private:
  std::unordered_multimap<uint64_t, QImage> FImages;  // by a hash of the pixels
  int64_t FKeptPixels = 0;
};

// Whether others paint with the painter between the device's calls, so that each call
// leaves the painter's state as it found it, or the device alone paints with it while
// it lives: the state then stays from call to call and only what changes is set, as a
// PDF engine writes every change of state into the page.
enum class TdxQtPainterUse : uint8_t { Shared, Exclusive };

// Draws with a QPainter that its owner keeps active while the device lives.
class TdxQtCanvasDevice : public IdxCanvasDevice {
public:
  explicit TdxQtCanvasDevice(QPainter& APainter, TdxQtPainterUse AUse = TdxQtPainterUse::Shared)
      : TdxQtCanvasDevice(APainter, std::make_shared<TdxQtFaceCache>(), AUse) {}
  // Faces, and pictures, the caller keeps beyond the device's life (on its own thread only).
  TdxQtCanvasDevice(QPainter& APainter, std::shared_ptr<TdxQtFaceCache> AFaces,
                    TdxQtPainterUse AUse = TdxQtPainterUse::Shared, std::shared_ptr<TdxQtImageCache> AImages = {})
      : FPainter(APainter), FFaces(std::move(AFaces)), FImages(std::move(AImages)), FUse(AUse) {}
  ~TdxQtCanvasDevice() override { FlushGlyphs(); }

  float DpiX() const override;
  float DpiY() const override;
  void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                 const std::vector<TdxPointF>& APoints, bool AClosed) override;
  void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                    const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) override;
  void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                   const TdxBrushData* ABrush, const TdxRectF& ABounds) override;
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap, const TdxRectF& ADest,
                  const TdxRectF& ASource, float AOpacity) override;
  void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                  const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                  const TdxStringFormatData& AFormat) override;
  TdxSizeF MeasureString(const std::u16string& AText, const TdxFontData& AFont, const TdxStringFormatData& AFormat,
                         float AMaxWidth) override;
  void SetRenderModes(const TdxRenderModes& AModes) override;
  void DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) override;
  // Draws the glyph runs held back so far (in exclusive use). The owner calls it before it
  // ends the page or the painter.
  void FlushGlyphs();

protected:
  QPainter& Painter() { return FPainter; }

private:
  // Each call then saves and restores the painter's state.
  bool Shared() const { return FUse == TdxQtPainterUse::Shared; }
  // The transform, clip and render modes of a drawing call, where they differ from the painter's.
  void Prepare(const TdxMatrix& ATransform, const TdxRegion& AClip);
  void SetRenderHint(QPainter::RenderHint AHint, bool AOn);
  // Whether ARun continues the held-back glyphs: same face, size, colour, transform and clip.
  bool ContinuesGlyphs(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) const;

  QPainter& FPainter;
  TdxRenderModes FRenderModes;
  std::shared_ptr<TdxQtFaceCache> FFaces;
  std::shared_ptr<TdxQtImageCache> FImages;  // may be null
  TdxQtPainterUse FUse;
  // Exclusive use: the clip last set and whether the device set the XOR composition.
  std::optional<TdxRegion> FClip;
  bool FXor = false;
  // Successive runs of one face, size and colour are held back (in exclusive use; in shared
  // use each goes at once) and drawn as one, with each glyph at its own place. A PDF engine writes a text object with its
  // state for each run it is given: for runs of a word each, most of the page's bytes.
  struct TPendingGlyphs {
    std::string FontFile;
    float Size = 0;
    uint32_t Color = 0;
    TdxMatrix Transform;
    TdxRegion Clip;
    QRawFont Font;
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
  };
  std::optional<TPendingGlyphs> FPending;
};

// Devices on QImage for pictures and for measuring.
class TdxQtCanvasFactory : public IdxCanvasFactory {
public:
  std::unique_ptr<IdxCanvasDevice> CreateBitmapDevice(TdxBitmap& ABitmap) override;
  std::unique_ptr<IdxCanvasDevice> CreateScreenDevice() override;
};

void InstallQtCanvas();

// For tools that paint without windows: a Qt application on the offscreen platform
// (unless one runs already), the Qt canvas and the Qt image codec, for as long as it lives.
class TdxQtHeadlessPainting {
public:
  TdxQtHeadlessPainting();
  ~TdxQtHeadlessPainting();
  TdxQtHeadlessPainting(const TdxQtHeadlessPainting&) = delete;
  TdxQtHeadlessPainting& operator=(const TdxQtHeadlessPainting&) = delete;

private:
  struct TState;
  std::unique_ptr<TState> FState;
};
