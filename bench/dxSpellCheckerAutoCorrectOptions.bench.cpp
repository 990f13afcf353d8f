// The auto-correct replacement list: reading a file of 100,000 replacements, in
// scrambled order with every tenth text repeated, as one sort and not one search per entry.

#include "platform/Platform.Stream.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int32_t ReplacementCount = 100000;

std::u16string Text(uint32_t ANumber) {
  std::u16string text;
  for (; ANumber > 0; ANumber /= 26) text.push_back(static_cast<char16_t>(u'a' + ANumber % 26));
  return text;
}

// A file of blocks in scrambled order; every tenth repeats the text before it.
TdxMemoryStream ReplacementsFile() {
  std::string xml = "<block-list:block-list xmlns:block-list=\"urn:velmo-editor:block-list\">\n";
  for (uint32_t i = 1; i <= ReplacementCount; ++i) {
    const uint32_t key = i % 10 == 0 ? i - 1 : i;
    const std::u16string text = Text(static_cast<uint32_t>((uint64_t{key} * 2654435761u) % 1000003u) + 1);
    xml += "  <block-list:block block-list:abbreviated-name=\"" + std::string(text.begin(), text.end()) +
           "\" block-list:name=\"" + std::to_string(i) + "\"/>\n";
  }
  xml += "</block-list:block-list>\n";
  return TdxMemoryStream(std::vector<uint8_t>(xml.begin(), xml.end()));
}

void BM_LoadReplacements(benchmark::State& AState) {
  TdxMemoryStream file = ReplacementsFile();
  int32_t count = 0;
  for (auto _ : AState) {
    file.SetPosition(0);
    TdxSpellCheckerAutoCorrectReplacementList list;
    list.LoadFromStream(file);
    count = list.Count();
    benchmark::DoNotOptimize(count);
  }
  AState.counters["replacements"] = count;
  AState.counters["bytes"] = static_cast<double>(file.Size());
}
BENCHMARK(BM_LoadReplacements)->Unit(benchmark::kMillisecond);

}  // namespace
