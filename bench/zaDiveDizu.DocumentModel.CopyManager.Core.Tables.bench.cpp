// Deleting 1,000 whole rows out of the middle of a table of 10,000 one-cell rows, as
// Backspace over a selection of those rows does; undone between runs, untimed.

#include "../tests/model/TestTablesDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using velmo::test::TTestTablesDocumentModel;

constexpr int32_t RowCount = 10000;
constexpr int32_t FirstDeletedRow = 4500;
constexpr int32_t DeletedRowCount = 1000;

void BM_DeleteTableRows(benchmark::State& AState) {
  auto model = std::make_unique<TTestTablesDocumentModel>();
  TdxSimplePieceTable& story = model->Main();
  model->BeginUpdate();
  story.InsertPlainText(0, std::u16string(RowCount, u'\r'));
  model->EndUpdate();
  model->Main().ConvertParagraphsToTable(0, RowCount, 1);
  model->History()->Clear();
  // One character per empty paragraph: row r is paragraph r at log position r.
  for (auto _ : AState) {
    TdxDeleteContentOperation operation(&story);
    operation.FBackspacePressed = true;
    model->BeginUpdate();
    operation.Execute(FirstDeletedRow, DeletedRowCount, false);
    model->EndUpdate();
    AState.PauseTiming();
    if (TablesStoryOf(story).GetTables().GetTable(0)->Rows().Count() != RowCount - DeletedRowCount)
      AState.SkipWithError("rows not deleted");
    model->History()->Undo();
    AState.ResumeTiming();
  }
  AState.SetItemsProcessed(AState.iterations() * DeletedRowCount);
}
BENCHMARK(BM_DeleteTableRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
