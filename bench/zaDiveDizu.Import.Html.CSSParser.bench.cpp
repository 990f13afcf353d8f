// Parsing and translating a generated style sheet of 5,000 rules, as a long exported
// web page's embedded styles: selectors with classes, ids, attribute conditions and
// combinators; declarations of fonts (the shorthand with a family list), colours by
// name and rgb(), margins and paddings by the box shorthand, borders, line heights,
// widths and alignment.

#include "formats/html/zaDiveDizu.Import.Html.CSSParser.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int32_t RuleCount = 5000;

std::u16string MakeStyleSheet() {
  static constexpr std::u16string_view Colours[] = {u"DarkSeaGreen", u"navy", u"rgb(12, 34, 56)", u"#a0b0c0"};
  std::u16string result;
  for (int32_t i = 0; i < RuleCount; ++i) {
    const std::u16string n = u"c" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
    const std::u16string colour(Colours[i % 4]);
    result += u"div." + n + u" > p:first-child, #id" + n + u" td[title^='x'] + span." + n + u" {\n"
              u"  font: bold 12px/1.5 Arial, sans-serif; font-family: NoSuchFont, serif;\n"
              u"  color: " + colour + u"; background-color: " + colour + u";\n"
              u"  margin: 1pt 2em 3pt; padding: 1px 2px; text-indent: -0.5in;\n"
              u"  border: 1px solid rgb(255, 0, 0); border-left: thick dotted blue;\n"
              u"  line-height: 150%; width: 50%; height: 12pt; text-align: center;\n"
              u"  text-decoration: underline line-through; list-style-type: square;\n"
              u"}\n";
  }
  return result;
}

void TranslateStyleSheet(benchmark::State& AState) {
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  const std::u16string sheet = MakeStyleSheet();
  for (auto _ : AState) {
    TdxCssParser parser(&model);
    const TdxCssElementCollection* elements = parser.Parse(sheet);
    int32_t specificity = 0;
    for (const auto& element : *elements) specificity += element->Selector().GetSpecificity();
    benchmark::DoNotOptimize(specificity);
  }
  AState.SetBytesProcessed(AState.iterations() * static_cast<int64_t>(sheet.size() * sizeof(char16_t)));
  AState.counters["rules"] = RuleCount;
}
BENCHMARK(TranslateStyleSheet)->Unit(benchmark::kMillisecond);

}  // namespace
