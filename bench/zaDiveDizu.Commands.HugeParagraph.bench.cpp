// What the user-interface thread does per caret move, per key and per idle update of
// the actions, in a document of one paragraph of the given length ("slovo " over and
// over, as a text file of one line opens) with the caret in its middle. None of it may
// copy the paragraph or its run: the huge paragraph costs what a short one does.
#include "TypingEditor.h"

#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "control/zaDiveDizu.Control.InnerControl.CommandTable.h"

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

void BM_HugeParagraphUpdateActions(benchmark::State& AState) {
  THugeParagraphDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) document.UpdateActions();
}
BENCHMARK(BM_HugeParagraphUpdateActions)->Arg(ShortParagraph)->Arg(HugeParagraph)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
