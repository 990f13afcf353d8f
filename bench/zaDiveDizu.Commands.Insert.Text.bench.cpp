// One key typed through the insert-text command at a caret in the middle of a long
// document. Typing extends the run the last key made and lays out only the visible
// area, so a key in a 500-page document costs about what it costs in a one-page one.
#include "TypingEditor.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t ParagraphsPerPage = 40;

class TTypingDocument : public velmo::bench::TTypingEditor {
public:
  explicit TTypingDocument(int32_t APageCount) {
    TdxPieceTable& story = *Model().GetPieceTable();
    const int32_t count = APageCount * ParagraphsPerPage;
    velmo::test::InModelUpdate(Model(), [&] {
      for (int32_t i = 0; i < count; ++i) {
        const int32_t end = story.GetDocumentEndLogPosition();
        story.InsertText(end, u"A paragraph of some words");
        if (i + 1 < count) story.InsertParagraph(end + 25);
      }
    });
    Open(story.GetParagraphs()->GetItem(count / 2)->GetLogPosition() + 2);
  }
};

void BM_TypeOneKey(benchmark::State& AState) {
  TTypingDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) document.TypeKey();
}
BENCHMARK(BM_TypeOneKey)->Arg(1)->Arg(500)->Iterations(2000);

}  // namespace
