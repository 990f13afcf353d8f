// The DOC writer's formatting at the size of a large file: the modifiers of 100,000
// character runs (eight properties each) and of 10,000 table rows of eight cells
// (row and table parts, with the column grid computed once per table).

#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using C = TzaDiveDizuUsedCharacterFormattingOption;

constexpr int64_t RunCount = 100000;
constexpr int32_t RowCount = 10000;
constexpr int32_t CellCount = 8;

void CharacterRuns(benchmark::State& AState) {
  TdxDocumentModel model;
  TdxCharacterFormattingInfo info;
  TdxCharacterFormattingOptions options;
  info.SetFontBold(true);
  info.SetFontItalic(true);
  info.SetDoubleFontSize(28);
  info.SetForeColor(0xFF336699);
  info.SetBackColor(0xFFFFFF00);
  info.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
  info.SetUnderlineWordsOnly(true);
  // The options mark which properties of info count as set. Seven of them were given values above;
  // the eighth, the font name, is marked while info keeps its initial name.
  for (C option : {C::UseFontBold, C::UseFontItalic, C::UseDoubleFontSize, C::UseForeColor, C::UseBackColor,
                   C::UseFontUnderlineType, C::UseUnderlineWordsOnly, C::UseFontName})
    options.SetValue(option, true);
  for (auto _ : AState) {
    // The writer starts empty in each iteration and collects the modifiers of all the runs, so
    // every iteration writes the same amount and includes the growth of the buffer.
    TdxDocBinaryWriter writer;
    // The two remainders vary the arguments from run to run: run 0 passes 0 and 0, run 7 passes 0
    // and 1, and the pairs repeat after 14 runs.
    for (int64_t run = 0; run < RunCount; ++run)
      TdxDocCharacterPropertiesActions(writer, static_cast<int32_t>(run % 7), info, options, model)
          .CreateCharacterPropertiesModifiers(10, static_cast<int32_t>(run % 2), false);
    benchmark::DoNotOptimize(writer.Bytes().data());
  }
  AState.SetItemsProcessed(AState.iterations() * RunCount);
}
BENCHMARK(CharacterRuns)->Unit(benchmark::kMillisecond);

void TableRows(benchmark::State& AState) {
  TdxDocumentModel model;
  // Switched before the text goes in, so that the 80,000 paragraphs and the table are made without
  // undo history.
  model.SwitchToEmptyHistory(true);
  TdxPieceTable& story = *model.GetPieceTable();
  // One paragraph mark for each cell, 10,000 × 8 = 80,000, which is what the conversion below
  // takes up; the document's final paragraph stays after the table.
  story.InsertPlainText(0, std::u16string(static_cast<size_t>(RowCount * CellCount), u'\r'));
  TdxTable& table = *story.ConvertParagraphsToTable(0, RowCount, CellCount);
  // Only the first row's cells get a background, so the other 9,999 rows are written without one
  // of their own.
  for (int32_t cell = 0; cell < CellCount; ++cell)
    table.GetFirstRow()->Cells().GetItem(cell)->Properties().SetBackgroundColor(0xFF00FF00);
  for (auto _ : AState) {
    // Computed inside the loop, so its cost is part of the time, but ahead of the rows, which all
    // share the one grid.
    const TdxTableGrid grid = TdxDocTableWidthsCalculator::CalculateTableGrid(table);
    TdxDocBinaryWriter writer;
    for (int32_t row = 0; row < RowCount; ++row) {
      const TdxTableRow& tableRow = *table.Rows().GetItem(row);
      TdxDocTableRowActions(writer, grid, tableRow).CreateTableRowPropertyModifiers(1, -1);
      TdxDocTableActions(writer, tableRow).CreateTablePropertyModifiers();
    }
    benchmark::DoNotOptimize(writer.Bytes().data());
  }
  AState.SetItemsProcessed(AState.iterations() * RowCount);
}
BENCHMARK(TableRows)->Unit(benchmark::kMillisecond);

}  // namespace
