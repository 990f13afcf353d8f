#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"

#include "platform/Platform.Metafile.h"

#include <algorithm>
#include <iterator>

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

TdxChartImage::TdxChartImage(std::shared_ptr<const TdxChart> AChart, const TdxSize& ASizeInPixels, int32_t ACrc32)
    : FChart(std::move(AChart)) {
  LoadFromBytes(TdxMetafile::CreateEmptyEmf(ASizeInPixels));
  CheckCrc32(ACrc32);
  // Writers leave the chart out, as they cannot write it back.
  SetSuppressStore(true);
}

std::unique_ptr<TdxOfficeImage> TdxChartImage::Clone() {
  auto clone = std::make_unique<TdxChartImage>(FChart, TdxSize{1, 1}, CalculateCrc32());
  clone->Assign(*this);
  clone->CheckCrc32(CalculateCrc32());
  clone->SetSuppressStore(true);
  return clone;
}

const TdxChart* ChartOf(TdxOfficeImage& AImage) {
  TdxOfficeImage* image = &AImage;
  while (auto* reference = dynamic_cast<TdxOfficeImageReference*>(image)) {
    if (!reference->Image()) return nullptr;
    image = reference->Image();
  }
  const auto* chart = dynamic_cast<const TdxChartImage*>(image);
  return chart ? &chart->Chart() : nullptr;
}
