// The column grid of a table of 20 columns with mixed widths: fixed, percent and unset
// cells, and a row in ten whose first cell spans two columns. The grid is calculated
// with the widths calculator that measures nothing, for 50, 100 and 200 rows: the
// time per cell must stay the same as the table grows.

#include "../tests/model/TestTablesDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using velmo::test::TTestTablesDocumentModel;

constexpr int32_t ColumnCount = 20;

void SetWidth(TdxWidthUnit& AWidth, TdxWidthUnitType AType, int32_t AValue) {
  AWidth.SetType(AType);
  AWidth.SetValue(AValue);
}

TdxTable& CreateTable(TTestTablesDocumentModel& AModel, int32_t ARowCount) {
  AModel.History()->DisableHistory();
  TdxSimplePieceTable& story = AModel.Main();
  AModel.BeginUpdate();
  while (story.GetParagraphCount() < ARowCount * ColumnCount + 1) story.InsertParagraph(0);
  TdxTable& table = *AModel.Main().ConvertParagraphsToTable(0, ARowCount, ColumnCount);
  for (int32_t r = 0; r < ARowCount; ++r) {
    const TdxTableRow& row = *table.Rows().GetItem(r);
    for (int32_t c = 0; c < ColumnCount; ++c) {
      TdxWidthUnit& width = row.Cells().GetItem(c)->Properties().PreferredWidth();
      switch ((r + c) % 3) {
        case 0: SetWidth(width, TdxWidthUnitType::ModelUnits, 400 + 20 * c); break;
        case 1: SetWidth(width, TdxWidthUnitType::FiftiethsOfPercent, 200); break;
        default: break;
      }
    }
    if (r % 10 == 5) row.Cells().GetItem(0)->SetColumnSpan(2);
  }
  AModel.EndUpdate();
  return table;
}

void BM_TableGrid(benchmark::State& AState) {
  const auto rows = static_cast<int32_t>(AState.range(0));
  auto model = std::make_unique<TTestTablesDocumentModel>();
  TdxTable& table = CreateTable(*model, rows);
  TdxRtfTableWidthsCalculator widths(model->ToDocumentLayoutUnitConverter());
  for (auto _ : AState) {
    TdxTableGridCalculator calculator(widths, false, false, 12000);
    benchmark::DoNotOptimize(calculator.CalculateTableGrid(table, widths.GetPercentBaseWidth()));
  }
  AState.SetItemsProcessed(AState.iterations() * rows * ColumnCount);
}
BENCHMARK(BM_TableGrid)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
