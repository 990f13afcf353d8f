// Rebuilding a long DOC table (5,000 rows of four cells, 20,000 paragraphs) from its
// paragraphs and marks, as the reader does for a story of several hundred pages; the
// second case merges two cells in every tenth row, each merge removing one paragraph
// from the finished story.

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Tables.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t RowCount = 5000;
// The table definition below depends on this number: four cells need five edge positions.
constexpr int32_t CellCount = 4;

class TBenchHost final : public IdxDocTablesImportHost {
public:
  explicit TBenchHost(TdxDocumentModel& AModel) : FModel(&AModel) {}
  // Merges are only collected here and applied after the import. A merge removes a paragraph, and
  // doing that midway would shift the running paragraph index that the import loop uses.
  void AddCellsHorizontalMerging(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount) override {
    Merging.Add(ARow, AFirstCellIndex, ACount);
  }
  const IdxDocumentModelUnitConverter& GetUnitConverter() const override { return FModel->UnitConverter(); }
  [[noreturn]] void ThrowInvalidFile() override { ThrowInvalidDocFile(); }
  TdxDocCellsHorizontalMerging Merging;

private:
  TdxDocumentModel* FModel;
};

// One paragraph per cell; a merged row's second cell is empty, the others hold text.
std::unique_ptr<TdxDocumentModel> MakeModel() {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxPieceTable& story = *model->GetPieceTable();
  // The story is built from its end, always inserting at position 0, so the paragraph for cell i
  // ends up at index i. Row 10 covers indices 40 to 43, and its second cell, index 41, stays
  // empty.
  for (int32_t i = RowCount * CellCount - 1; i >= 0; --i) {
    story.InsertParagraph(0);
    const bool mergedAway = (i / CellCount) % 10 == 0 && i % CellCount == 1;
    if (!mergedAway) story.InsertText(0, u"cell");
  }
  return model;
}

// Every pass gets a new model, because the import changes the story. Building the model and the
// row properties, and destroying the model, happen with the clock stopped, so only the rebuilding
// of the table is measured.
void RebuildLongTable(benchmark::State& AState, bool AWithMerges) {
  for (auto _ : AState) {
    AState.PauseTiming();
    std::unique_ptr<TdxDocumentModel> model = MakeModel();
    TdxPieceTable& story = *model->GetPieceTable();
    TdxDocCommandFactory factory(*model);
    TBenchHost host(*model);
    TdxDocTablesImporter importer(host, story);
    TdxDocPropertyContainer cell(factory, model->UnitConverter());
    cell.ParagraphInfo().FInTable = true;
    TdxDocPropertyContainer plainRow(factory, model->UnitConverter());
    TdxDocPropertyContainer mergedRow(factory, model->UnitConverter());
    TdxTableDefinitionOperand definition;
    definition.FColumnsCount = CellCount;
    // These are the cell edges from left to right: cell 0 spans 0 to 2000 and cell 3 spans 6000 to
    // 8000.
    definition.FPositions = {0, 2000, 4000, 6000, 8000};
    definition.FCells.resize(CellCount);
    for (TdxDocPropertyContainer* row : {&plainRow, &mergedRow}) {
      row->ParagraphInfo().FInTable = true;
      row->TableInfo().SetTableDefinition(definition);
    }
    // Only mergedRow is given the definition with these flags: its first cell starts a merge that
    // the second continues, so the two together span 0 to 4000.
    definition.FCells[0].FHorizontalMerging = TdxMergingState::Restart;
    definition.FCells[1].FHorizontalMerging = TdxMergingState::Continue;
    mergedRow.TableInfo().SetTableDefinition(definition);
    AState.ResumeTiming();

    model->BeginUpdate();
    int32_t paragraph = 0;
    for (int32_t r = 0; r < RowCount; ++r) {
      for (int32_t c = 0; c < CellCount; ++c) {
        // Each paragraph is announced before the end of its cell, and the row ends after four
        // cells. The index runs through 5,000 times 4 paragraphs, from 0 to 19,999.
        importer.ParagraphAdded(*story.Paragraphs()->GetItemBase(paragraph++), &cell);
        importer.CellEndReached(&cell);
      }
      importer.RowEndReached(AWithMerges && r % 10 == 0 ? mergedRow : plainRow);
    }
    importer.Finish();
    // Finish has to come first, since the merges work on the finished rows. Without merges in the
    // run the collection is empty. Both steps lie inside the update and inside the measured time.
    host.Merging.Apply(story);
    model->EndUpdate();
    benchmark::DoNotOptimize(story.GetTables().GetCount());

    AState.PauseTiming();
    model.reset();
    AState.ResumeTiming();
  }
  AState.SetItemsProcessed(AState.iterations() * RowCount);
}
void BM_DocTablesLongTable(benchmark::State& AState) { RebuildLongTable(AState, false); }
void BM_DocTablesLongTableWithMerges(benchmark::State& AState) { RebuildLongTable(AState, true); }
BENCHMARK(BM_DocTablesLongTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocTablesLongTableWithMerges)->Unit(benchmark::kMillisecond);

}  // namespace
