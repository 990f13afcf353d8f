// A generated 500-page document printed to PDF through the print link as the converter
// prints: the document (which nothing else holds) laid out, its report built and every
// page drawn through Qt Print Support. Counters: the pages printed, the file's size, the
// peak resident memory of the process and whether the printed layout was freed after the build.

#include "GeneratedDocument.h"

#include "platform/pdf/Pdf.Canvas.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int32_t Pages = 500;

// VmHWM of /proc/self/status, in kB.
double PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  return 0;
}

void BM_PrintToPdf(benchmark::State& AState) {
  const TdxQtHeadlessPainting painting;
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  model.BeginUpdate();
  for (int32_t i = 0; i < Pages; ++i) velmo::bench::AddTextPage(model, text);
  model.EndUpdate();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("velmo-print-bench-" + std::to_string(getpid()) + ".pdf");
  TzaDiveDizuControlReportLink link(model);
  for (auto _ : AState) {
    link.ConstructReport();
    link.Print(*CreatePdfPrinter(file.string()));
  }
  AState.counters["pages"] = link.Report().PageCount();
  AState.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(file));
  AState.counters["peak_rss_kb"] = PeakResidentKilobytes();
  AState.counters["layout_freed"] = link.Printable() == nullptr ? 1 : 0;
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
