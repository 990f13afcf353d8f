// Undo and redo of a paste of a table of 5-cell rows at the end of a document holding a
// table as large: every pasted cell leaves or joins the index of the story's cells, whose
// top level holds all of them. The other step runs between iterations, untimed. And the
// deletion of everything in a document of sections that each hold such a table, and its
// undo: every paragraph that goes or comes back moves the cells after it.

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int32_t CellsPerRow = 5;

// ARows rows of one-paragraph cells, then the final paragraph.
void MakeTable(TdxDocumentModel& AModel, int32_t ARows) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  AModel.BeginUpdate();
  story.InsertPlainText(0, std::u16string(static_cast<size_t>(ARows * CellsPerRow), u'\r'));
  AModel.EndUpdate();
  story.ConvertParagraphsToTable(0, ARows, CellsPerRow);
  AModel.History()->Clear();
}

// The whole source at the target's end, as one undo step.
void Paste(TdxDocumentModel& ASource, TdxDocumentModel& ATarget) {
  TdxPieceTable& target = *ATarget.GetPieceTable();
  ATarget.BeginUpdate();
  TdxDocumentModelCopyManager copyManager(ASource.GetPieceTable(), &target);
  TdxDocumentModelPosition& position = copyManager.TargetPosition();
  const int32_t end = target.GetDocumentEndLogPosition();
  const int32_t paragraphIndex = target.FindParagraphIndex(end);
  position.SetLogPosition(end);
  position.SetParagraphIndex(paragraphIndex);
  position.SetRunStartLogPosition(end);
  position.SetRunIndex(target.SplitRunAtLogPosition(paragraphIndex, end));
  TdxCopySectionOperation operation(&copyManager);
  operation.FSuppressFieldsUpdate = true;
  operation.Execute(0, ASource.GetPieceTable()->GetDocumentEndLogPosition(), false);
  ATarget.EndUpdate();
}

template <bool AUndo>
void MeasurePasteStep(benchmark::State& AState) {
  const auto rows = static_cast<int32_t>(AState.range(0));
  TdxDocumentModel source;
  TdxDocumentModel target;
  MakeTable(source, rows);
  MakeTable(target, rows);
  Paste(source, target);
  TdxDocumentHistory& history = *target.History();
  if (!AUndo) history.Undo();
  for (auto _ : AState) {
    AUndo ? history.Undo() : history.Redo();
    AState.PauseTiming();
    AUndo ? history.Redo() : history.Undo();
    AState.ResumeTiming();
  }
  int32_t rowsLeft = 0;
  TablesStoryOf(*target.GetPieceTable()).GetTables().ForEach([&](TdxTable& ATable) { rowsLeft += ATable.Rows().Count(); });
  if (rowsLeft != (AUndo ? 2 * rows : rows)) AState.SkipWithError("the paste's rows are not where they should be");
  AState.SetItemsProcessed(AState.iterations() * rows * CellsPerRow);
}

// ASections copies of a table of ARows rows followed by a section break.
void MakeSectionsWithTables(TdxDocumentModel& ATarget, int32_t ASections, int32_t ARows) {
  TdxDocumentModel section;
  MakeTable(section, ARows);
  section.BeginUpdate();
  section.InsertSection(section.GetPieceTable()->GetDocumentEndLogPosition());
  section.EndUpdate();
  for (int32_t i = 0; i < ASections; ++i) Paste(section, ATarget);
  ATarget.History()->Clear();
}

template <bool AUndo>
void MeasureDeleteAll(benchmark::State& AState) {
  const auto sections = static_cast<int32_t>(AState.range(0));
  constexpr int32_t RowsPerSection = 40;
  TdxDocumentModel model;
  MakeSectionsWithTables(model, sections, RowsPerSection);
  TdxPieceTable& story = *model.GetPieceTable();
  TdxDocumentHistory& history = *model.History();
  const auto deleteAll = [&] {
    model.BeginUpdate();
    story.DeleteContent(0, story.GetDocumentEndLogPosition() + 1, true);
    model.EndUpdate();
  };
  if (AUndo) deleteAll();
  for (auto _ : AState) {
    AUndo ? history.Undo() : deleteAll();
    AState.PauseTiming();
    AUndo ? history.Redo() : history.Undo();
    AState.ResumeTiming();
  }
  if (TablesStoryOf(story).GetTables().GetCount() != (AUndo ? 0 : sections))
    AState.SkipWithError("the tables are not where they should be");
  AState.SetItemsProcessed(AState.iterations() * sections * RowsPerSection * CellsPerRow);
}

void BM_DeleteSectionsWithTables(benchmark::State& AState) { MeasureDeleteAll<false>(AState); }
void BM_UndoDeleteSectionsWithTables(benchmark::State& AState) { MeasureDeleteAll<true>(AState); }
BENCHMARK(BM_DeleteSectionsWithTables)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UndoDeleteSectionsWithTables)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoTablePaste(benchmark::State& AState) { MeasurePasteStep<true>(AState); }
void BM_RedoTablePaste(benchmark::State& AState) { MeasurePasteStep<false>(AState); }
BENCHMARK(BM_UndoTablePaste)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RedoTablePaste)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
