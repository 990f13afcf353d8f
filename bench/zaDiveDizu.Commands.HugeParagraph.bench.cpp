// What the user-interface thread does per caret move, per key (with the cut of the boxes
// the layout does after it) and per idle update of the actions, in a document of one
// paragraph of the given length ("slovo " over and
// over, as a text file of one line opens) with the caret in its middle. None of it may
// copy the paragraph or its run: the huge paragraph costs what a short one does.
#include "TypingEditor.h"

#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "control/zaDiveDizu.Control.InnerControl.CommandTable.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class THugeParagraphDocument : public velmo::bench::TTypingEditor {
public:
  explicit THugeParagraphDocument(int32_t ALength) {
    std::u16string text;
    text.reserve(ALength);
    while (static_cast<int32_t>(text.size()) < ALength) text += u"slovo ";
    text.resize(ALength);
    velmo::test::InModelUpdate(Model(), [&] { Model().GetPieceTable()->InsertText(0, text); });
    // Inside a word, so that the actions find its bounds.
    Open(ALength / 2 / 6 * 6 + 2);
  }

  // As the layout does before it lays the paragraph out again after an edit.
  void CutEditedBoxes() {
    TdxPieceTable& story = *Model().GetPieceTable();
    TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(0);
    TdxParagraphBoxCollection::Of(paragraph).SetParagraphStartRunIndex(paragraph.GetFirstRunIndex());
    TdxParagraphCharacterFormatter(story, View->DocumentLayout().GetMeasurer())
        .FormatEdited(std::make_unique<TdxParagraphCharacterIterator>(paragraph, story, *story.VisibleTextFilter()));
  }

  // As the ribbon does on idle: every command of the control asked for its state.
  void UpdateActions() {
    for (const TdxCommandGroup& group : InnerControlCommandGroups())
      for (const TdxControlCommandClass* commandClass : group.Classes) {
        const std::unique_ptr<TdxControlCommand> command = commandClass->Create(&Control);
        const TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
        command->UpdateUIState(state.Get());
        benchmark::DoNotOptimize(state.Get());
      }
  }
};

// A short paragraph and one of a 10 MB text file.
constexpr int32_t ShortParagraph = 600;
constexpr int32_t HugeParagraph = 10'000'000;

void BM_HugeParagraphCaretMove(benchmark::State& AState) {
  THugeParagraphDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) {
    document.Run<TdxNextCharacterCommand>();
    document.Run<TdxPreviousCharacterCommand>();
  }
}
BENCHMARK(BM_HugeParagraphCaretMove)->Arg(ShortParagraph)->Arg(HugeParagraph)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_HugeParagraphTypeKey(benchmark::State& AState) {
  THugeParagraphDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) {
    document.TypeKey();
    document.Run<TdxBackSpaceKeyCommand>();
  }
}
BENCHMARK(BM_HugeParagraphTypeKey)->Arg(ShortParagraph)->Arg(HugeParagraph)->Iterations(200)->Unit(benchmark::kMicrosecond);

// A key typed and taken back, each followed by the cut of the boxes it changed: the
// boxes behind the key move to their new runs (a new run between the two halves of the
// text each time), the rest are kept.
void BM_HugeParagraphTypeKeyAndCutBoxes(benchmark::State& AState) {
  THugeParagraphDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) {
    document.TypeKey();
    document.CutEditedBoxes();
    document.Run<TdxBackSpaceKeyCommand>();
    document.CutEditedBoxes();
  }
}
BENCHMARK(BM_HugeParagraphTypeKeyAndCutBoxes)->Arg(ShortParagraph)->Arg(HugeParagraph)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_HugeParagraphUpdateActions(benchmark::State& AState) {
  THugeParagraphDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) document.UpdateActions();
}
BENCHMARK(BM_HugeParagraphUpdateActions)->Arg(ShortParagraph)->Arg(HugeParagraph)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
