// A generated HTML table of 10 cells a row, 2,000 rows (and 1,000, to see that the cost
// is linear): the markup corrector alone over its elements, and the whole import
// through the real table tags into one model table.

#include "formats/html/zaDiveDizu.Import.Html.TableCorrector.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Columns = 10;

// Every cell holds its own coordinates as text, for example "r3 c7", and no cell spans rows or
// columns, so the finished table should have exactly ARows rows of ten cells.
std::string GeneratedTable(int ARows) {
  std::string text = "<html><body><table border=1 cellpadding=2>\n";
  for (int row = 0; row < ARows; ++row) {
    text += "<tr>";
    for (int column = 0; column < Columns; ++column)
      text += "<td>r" + std::to_string(row) + " c" + std::to_string(column) + "</td>";
    text += "</tr>\n";
  }
  return text + "</table></body></html>";
}

void BM_HtmlTableCorrector(benchmark::State& AState) {
  const std::string html = GeneratedTable(static_cast<int>(AState.range(0)));
  TdxHtmlElementList elements;
  {
    // The markup is plain ASCII, so widening it byte by byte gives the right characters.
    // Tokenizing happens once, before the loop, which leaves only the corrector in the measured
    // time.
    TdxStringReader reader(std::u16string(html.begin(), html.end()));
    TdxHtmlParser parser;
    while (TdxHtmlElementReference element = parser.ParseNext(reader)) elements.push_back(std::move(element));
  }
  for (auto _ : AState) {
    bool htmlTagPresent = false;
    // The same element list is the input of every pass, and the corrected list is a separate
    // result that is dropped at the end of the pass.
    const TdxHtmlElementList corrected = TdxHtmlCorrector().GetCorrectedHtmlElements(elements, htmlTagPresent);
    benchmark::DoNotOptimize(corrected.size());
  }
  AState.SetItemsProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(elements.size()));
}
// The two arguments are row counts. Twice the rows give twice the cells, 10,000 and 20,000, so the
// time should about double if the cost is linear.
BENCHMARK(BM_HtmlTableCorrector)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HtmlImportTable(benchmark::State& AState) {
  const int rows = static_cast<int>(AState.range(0));
  const std::string html = GeneratedTable(rows);
  const std::vector<uint8_t> bytes(html.begin(), html.end());
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxHtmlImporter(&model, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>()).Import(&stream);
    const TdxTable& table = *model.GetPieceTable()->GetTables().GetTable(0);
    // Checking the row count and the width of the last row makes an import that loses or splits
    // the table show up as an error and not as a good time.
    if (table.Rows().Count() != rows || table.Rows().GetItem(rows - 1)->Cells().Count() != Columns)
      AState.SkipWithError("the table came out wrong");
    benchmark::DoNotOptimize(table.Rows().Count());
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_HtmlImportTable)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
