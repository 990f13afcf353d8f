// A 5,000-rule style sheet over a generated 500-page document (20,000 paragraphs with
// classes, ids and inline tags), imported with the real tag handlers: every tag is
// matched against the sheet.

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Pages = 500;
constexpr int ParagraphsPerPage = 40;
// With 20,000 paragraphs numbered modulo this count, every class and id number occurs on four
// paragraphs, for example number 7 on paragraphs 7, 5007, 10007 and 15007.
constexpr int Rules = 5000;

// Tag names, classes, ids, descendant and child selectors and attribute tests, in turn.
std::string GeneratedSheet() {
  // A rule's number decides its kind, so class c5 is met by a colour rule and c8 by a margin rule.
  // Of the italic rules only div.s2 fits the div around the text; the others, such as div.s7, fail
  // at that ancestor after b and p have matched.
  std::string sheet;
  for (int i = 0; i < Rules; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 5) {
      // Rule numbers stay below 5,000, so the value lies between 100000 and 104995 and always has
      // six digits.
      case 0: sheet += "p.c" + n + " { color: #" + std::to_string(100000 + i % 900000) + " }\n"; break;
      case 1: sheet += "#id" + n + " { font-weight: bold }\n"; break;
      case 2: sheet += "div.s" + n + " p b { font-style: italic }\n"; break;
      case 3: sheet += "body > div p.c" + n + " { margin-left: 1em }\n"; break;
      default: sheet += "span[title='t" + n + "'] { font-size: 1.2em }\n"; break;
    }
  }
  return sheet + "p { margin-top: 6pt } b { color: red } * { font-family: Arial }\n";
}

const std::string& GeneratedHtml() {
  // The text is built on the first call and kept, so repeated runs of the benchmark don't generate
  // it again.
  static const std::string html = [] {
    std::string text = "<!DOCTYPE html>\n<html><head><style>" + GeneratedSheet() + "</style></head><body><div class=s2>\n";
    for (int paragraph = 0; paragraph < Pages * ParagraphsPerPage; ++paragraph) {
      const std::string n = std::to_string(paragraph % Rules);
      text += "<p class=c" + n + " id=id" + n + ">Lorem ipsum dolor sit amet, <b>consectetur</b> adipiscing elit, "
              "<span title=t" + n + ">sed</span> do eiusmod tempor " + std::to_string(paragraph) + "</p>\n";
    }
    return text + "</div></body></html>";
  }();
  return html;
}

void BM_HtmlImport500PagesWith5000Rules(benchmark::State& AState) {
  const std::string& html = GeneratedHtml();
  const std::vector<uint8_t> bytes(html.begin(), html.end());
  for (auto _ : AState) {
    // Creating and destroying the model count towards the measured time, as both happen inside the
    // loop.
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxHtmlImporter(&model, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>()).Import(&stream);
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphs()->GetCount());
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
// One iteration is fixed because a pass is long; the reported time is therefore a single
// measurement and not an average.
BENCHMARK(BM_HtmlImport500PagesWith5000Rules)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
