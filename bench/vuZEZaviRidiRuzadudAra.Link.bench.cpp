// A generated document of 500 or 5,000 pages printed to PDF through the print link as the
// converter prints: the document (which nothing else holds) laid out, its report built and
// every page drawn. Counters: the pages printed, the file's size, the peak resident memory
// and address space of the process, and whether the printed layout was freed after the build.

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

// A "kB" line of /proc/self/status: VmHWM, VmPeak.
double StatusKilobytes(const std::string& AKey) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(AKey + ":", 0) == 0) return std::stoll(line.substr(AKey.size() + 1));
  return 0;
}

void BM_PrintToPdf(benchmark::State& AState) {
  const TdxQtHeadlessPainting painting;
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  model.BeginUpdate();
  for (int64_t i = 0; i < AState.range(0); ++i) velmo::bench::AddTextPage(model, text);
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
  AState.counters["peak_rss_kb"] = StatusKilobytes("VmHWM");
  AState.counters["peak_vm_kb"] = StatusKilobytes("VmPeak");
  AState.counters["layout_freed"] = link.Printable() == nullptr ? 1 : 0;
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrintToPdf)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
