// Rendering a control tree the size of a long document: 100,000 controls (800
// paragraphs of 62 styled runs, each run holding its text) through the HTML writer
// into memory, as UTF-8.

#include "formats/html/zaDiveDizu.Export.Html.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Each run is a span and its literal, so the tree has 800 + 800 × 62 × 2 = 100,000 controls;
// changing either number changes that total.
constexpr int Paragraphs = 800;
constexpr int RunsPerParagraph = 62;

// Controls owns everything below Body, while the parents are only given references. Holding each
// control by pointer keeps its address fixed as the vector grows, which those references rely on.
struct TTree {
  TdxEmptyWebControl Body;
  std::vector<std::unique_ptr<TdxWebControlBase>> Controls;

  template <class T, class... TArgs>
  T& Add(TdxWebControlBase& AParent, TArgs&&... AArgs) {
    auto control = std::make_unique<T>(std::forward<TArgs>(AArgs)...);
    // The reference is taken before the pointer moves into Controls, since control is null
    // afterwards.
    T& result = *control;
    AParent.GetControls().Add(result);
    Controls.push_back(std::move(control));
    return result;
  }
};

std::unique_ptr<TTree> BuildTree() {
  auto tree = std::make_unique<TTree>();
  for (int p = 0; p < Paragraphs; ++p) {
    auto& paragraph = tree->Add<TdxHtmlGenericControl>(tree->Body, TdxHtmlTextWriterTag::P);
    paragraph.SetAttribute(u"class", u"cs1");
    paragraph.GetStyle().Add(TdxHtmlTextWriterStyle::MarginTop, u"0pt");
    for (int r = 0; r < RunsPerParagraph; ++r) {
      auto& span = tree->Add<TdxHtmlGenericControl>(paragraph, TdxHtmlTextWriterTag::Span);
      span.SetAttribute(u"class", r % 2 ? u"cs2" : u"cs3");
      tree->Add<TdxHtmlLiteralControl>(span, u"Lorem ipsum dolor sit amet &amp; more ");
    }
  }
  return tree;
}

void BM_RenderControlTree(benchmark::State& AState) {
  const std::unique_ptr<TTree> tree = BuildTree();
  int64_t bytes = 0;
  for (auto _ : AState) {
    TdxMemoryStream stream;
    TdxStreamTextWriter inner(stream);
    TdxHtmlTextWriter writer(inner);
    tree->Body.RenderControl(writer);
    // The size is read only after the flush, so that text still held by the writer is counted.
    inner.Flush();
    bytes = stream.Size();
    benchmark::DoNotOptimize(bytes);
  }
  // Body is a member of the tree and not in Controls, so it is left out of this count.
  AState.counters["controls"] = static_cast<double>(tree->Controls.size());
  AState.counters["bytes"] = static_cast<double>(bytes);
  AState.SetBytesProcessed(AState.iterations() * bytes);
}
BENCHMARK(BM_RenderControlTree)->Unit(benchmark::kMillisecond);

// The tree is a temporary, so its destruction is timed along with its building.
void BM_BuildControlTree(benchmark::State& AState) {
  for (auto _ : AState) benchmark::DoNotOptimize(BuildTree());
}
BENCHMARK(BM_BuildControlTree)->Unit(benchmark::kMillisecond);

}  // namespace
