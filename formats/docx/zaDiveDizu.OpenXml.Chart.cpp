/*
 * Holds the chart model's small queries and the picture that carries a chart through the document.
 * TdxChartImage starts as an empty metafile of the drawing's size. DrawnPicture turns the chart
 * into a PNG on demand, through a drawing function that SetChartDrawing stores for the whole
 * process and the image codec. ChartImageOf and ChartOf go the other way, from a picture back to
 * its chart.
 */
#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"

#include "platform/Platform.Metafile.h"
#include "platform/Platform.SharedValue.h"

#include <algorithm>
#include <iterator>

namespace {

// A chart's picture has twice the screen's resolution, as far as our own drawings may.
constexpr int32_t DrawnScale = 2;

TdxSharedValue<TdxChartDrawing>& ChartDrawing() {
  static TdxSharedValue<TdxChartDrawing> drawing;
  return drawing;
}

}  // namespace

void SetChartDrawing(TdxChartDrawing ADrawing) { ChartDrawing().Set(std::move(ADrawing)); }

// The index wraps after six colours, so series 6 gets the colour of series 0 again.
TdxAlphaColor TdxChart::AccentColor(size_t AIndex) {
  static constexpr TdxAlphaColor Accents[] = {0xFF4F81BD, 0xFFC0504D, 0xFF9BBB59, 0xFF8064A2, 0xFF4BACC6, 0xFFF79646};
  return Accents[AIndex % std::size(Accents)];
}

size_t TdxChart::PointCount() const {
  size_t result = 0;
  for (const TdxChartSeries& series : Series)
    result = std::max({result, series.Values.size(), series.Categories.size()});
  return result;
}

const TdxChartSeries* TdxChart::CategorySeries() const {
  for (const TdxChartSeries& series : Series)
    if (!series.Categories.empty()) return &series;
  return nullptr;
}

// Fills gaps as well as a missing tail: cached texts "A", "" with three points give "A", "2", "3".
std::vector<std::u16string> TdxChart::CategoryTexts() const {
  const TdxChartSeries* source = CategorySeries();
  std::vector<std::u16string> result = source ? source->Categories : std::vector<std::u16string>{};
  const size_t count = PointCount();
  for (size_t i = 0; i < count; ++i) {
    if (i >= result.size()) result.emplace_back();
    if (result[i].empty()) {
      const std::string number = std::to_string(i + 1);
      result[i].assign(number.begin(), number.end());
    }
  }
  return result;
}

TdxChartImage::TdxChartImage(std::shared_ptr<const TdxChart> AChart, TdxChartParts AParts,
                             const TdxSize& ASizeInPixels, int32_t ACrc32)
    : FChart(std::move(AChart)), FParts(std::move(AParts)) {
  LoadFromBytes(TdxMetafile::CreateEmptyEmf(ASizeInPixels));
  CheckCrc32(ACrc32);
}

// The 1 by 1 size is only a placeholder, which Assign then replaces with this picture's content;
// chart and parts are shared, not copied.
std::unique_ptr<TdxOfficeImage> TdxChartImage::Clone() {
  auto clone = std::make_unique<TdxChartImage>(FChart, FParts, TdxSize{1, 1}, CalculateCrc32());
  clone->Assign(*this);
  clone->CheckCrc32(CalculateCrc32());
  return clone;
}

// The lock makes concurrent callers wait for one drawing. A failure is not remembered: without a
// drawing function, a codec or a bitmap the answer is null, and the next call tries again.
TdxOfficeImage* TdxChartImage::DrawnPicture(TdxFontCache& AFontCache) {
  std::lock_guard lock(FDrawnLock);
  if (FDrawn) return FDrawn.get();
  const TdxChartDrawing drawing = ChartDrawing().Get();
  const std::shared_ptr<IdxImageCodec> codec = GetImageCodec();
  if (!drawing || !codec) return nullptr;
  // The metafile's pixels are the screen's: the picture keeps its size at its own resolution.
  const TdxSize size = GetSizeInPixels();
  const TdxSize pixels = FitBitmapSize({size.cx * DrawnScale, size.cy * DrawnScale});
  // The resolution follows the width really granted: 300 pixels drawn at 600 give 192 dpi, but 144
  // dpi if the bitmap is limited to 450.
  const TdxBitmap bitmap = drawing(*FChart, pixels, 96.0f * static_cast<float>(pixels.cx) / static_cast<float>(size.cx),
                                   AFontCache);
  if (bitmap.Empty()) return nullptr;
  auto picture = std::make_unique<TdxOfficeImage>();
  picture->LoadFromBytes(codec->Encode(bitmap, TdxImageDataFormat::dxImagePng));
  FDrawn = std::move(picture);
  return FDrawn.get();
}

const TdxChartImage* ChartImageOf(TdxOfficeImage& AImage) {
  TdxOfficeImage* image = &AImage;
  // A reference may point to another reference, so the chain is followed to its end; an empty one
  // ends the search.
  while (auto* reference = dynamic_cast<TdxOfficeImageReference*>(image)) {
    if (!reference->Image()) return nullptr;
    image = reference->Image();
  }
  return dynamic_cast<const TdxChartImage*>(image);
}

const TdxChart* ChartOf(TdxOfficeImage& AImage) {
  const TdxChartImage* image = ChartImageOf(AImage);
  return image ? &image->Chart() : nullptr;
}
