// Reading a generated style sheet of 10,000 rules (two selectors and three
// declarations each, one of them with a list of values and a comment), as a long web
// page's embedded styles; and the table import helper building a 2,000-row table of
// four cells, every tenth row starting a cell that spans two rows.

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/core/zaDiveDizu.Import.CSSParser.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int32_t RuleCount = 10000;
constexpr int32_t RowCount = 2000;
constexpr int32_t CellCount = 4;

// Every property writes to the same key, so a later value replaces an earlier one, and of a list
// only the first value is kept. The span must hold at least one value, because front() on an empty
// one is undefined.
void StoreHandler(TdxCssProperties& AProperties, std::span<const TdxString> AValues) {
  AProperties.GetRawProperties()[u"V"] = AValues.front();
}

class TBenchCssParser : public TdxCustomCssParser {
public:
  using TdxCustomCssParser::TdxCustomCssParser;
  const TdxCssKeywordTable& GetCssKeywordTable() const override {
    // Built on the first call and shared by all parsers after that. Being static, it outlives the
    // returned reference, and the parser made in each iteration doesn't pay for a new table.
    static const TdxCssKeywordTable table{
        {u"COLOR", &StoreHandler}, {u"FONT-FAMILY", &StoreHandler}, {u"MARGIN", &StoreHandler}};
    return table;
  }
};

// The class names run from ra to rz and then repeat, so rule 26 has the same selectors as rule 0:
// 10,000 rules over 26 names.
std::u16string MakeStyleSheet() {
  std::u16string result;
  for (int32_t i = 0; i < RuleCount; ++i) {
    const std::u16string n(std::u16string(u"r") + static_cast<char16_t>(u'a' + i % 26));
    result += u"div." + n + u", p > span." + n + u" { color: #12ab34; /* note */ font-family: 'Times New Roman', "
              u"serif; margin: 0 1em 2px 3pt !important }\n";
  }
  return result;
}

void ParseStyleSheet(benchmark::State& AState) {
  TdxDocumentModel model;
  model.SwitchToEmptyHistory(true);
  const std::u16string sheet = MakeStyleSheet();
  for (auto _ : AState) {
    TBenchCssParser parser(&model);
    // The elements are read while the parser that returned them is still alive.
    const TdxCssElementCollection* elements = parser.Parse(sheet);
    benchmark::DoNotOptimize(elements->size());
  }
  // Bytes are counted as UTF-16, two for each character of the sheet.
  AState.SetBytesProcessed(AState.iterations() * static_cast<int64_t>(sheet.size() * sizeof(char16_t)));
  AState.counters["rules"] = RuleCount;
}
BENCHMARK(ParseStyleSheet)->Unit(benchmark::kMillisecond);

// One paragraph per cell, made in advance; a covered cell takes the next one too.
class TBenchTablesImporter final : public TdxTablesImportHelper {
public:
  using TdxTablesImportHelper::TdxTablesImportHelper;
  // A span of 2 or more marks the cell as the start of a vertical merge; a span of 1 leaves its
  // merging state untouched.
  TdxTableCell* AddCell(TdxTableRow& ARow, int32_t ARowSpan) {
    TdxTableCell* cell = NewCell(ARow);
    if (ARowSpan > 1) cell->SetVerticalMerging(TdxMergingState::Restart);
    return cell;
  }

protected:
  std::unique_ptr<TdxImportedTableInfo> CreateTableInfo(TdxTable* ATable) override {
    return std::make_unique<TdxImportedTableInfo>(ATable);
  }
  TdxTableCell* CreateCoveredCellWithEmptyParagraph(TdxTableRow& ARow) override { return NewCell(ARow); }

private:
  // The row takes ownership first, and the cell is then fetched back as its last one. Start and
  // end paragraph are the same, and the counter moves on by one, so cells must be created in
  // document order.
  TdxTableCell* NewCell(TdxTableRow& ARow) {
    ARow.Cells().AddInternal(std::make_unique<TdxTableCell>(&ARow));
    TdxTableCell* cell = ARow.GetLastCell();
    InitializeTableCell(cell, FParagraph, FParagraph);
    ++FParagraph;
    return cell;
  }
  // Counts from the story's first paragraph, so one importer serves one table at the start of a
  // story.
  int32_t FParagraph = 0;
};

void BuildTable(benchmark::State& AState) {
  for (auto _ : AState) {
    AState.PauseTiming();
    auto model = std::make_unique<TdxDocumentModel>();
    model->SwitchToEmptyHistory(true);
    TdxPieceTable& story = *model->GetPieceTable();
    // One paragraph for each cell, covered ones included: 2,000 × 4 = 8,000. NewCell hands out
    // indexes without checking them, so a larger table needs more paragraphs here.
    for (int32_t i = 0; i < RowCount * CellCount; ++i) story.InsertParagraph(0);
    AState.ResumeTiming();

    TBenchTablesImporter importer(&story);
    importer.CreateTable(nullptr);
    for (int32_t r = 0; r < RowCount; ++r) {
      TdxTableRow& row = *importer.CreateNewRow();
      // The column comes from the helper rather than from a local count, because covered cells
      // take columns too: the cell begun in row 0 spans into row 1, which leaves three columns
      // there for AddCell.
      while (importer.GetTableInfo()->ColumnIndex() < CellCount) {
        // The last test keeps a span from reaching past the table. With 2,000 rows the last
        // spanning row is 1990 and the test changes nothing; with 1,991 rows it would stop row
        // 1990 from spanning.
        const bool spans = r % 10 == 0 && importer.GetTableInfo()->ColumnIndex() == 0 && r + 1 < RowCount;
        importer.AddCell(row, spans ? 2 : 1);
        // The first row sets up the span collection, one entry after each cell, and later rows
        // update it. Both calls get the same row span as AddCell, so the three must be changed
        // together.
        if (r == 0) importer.AddCellToSpanCollection(spans ? 2 : 1, 1);
        else importer.UpdateFirstRowSpanCollection(spans ? 2 : 1, 1);
      }
    }
    // Called once, after the last row, and inside the timed part.
    importer.FinalizeTableCreation();
    benchmark::DoNotOptimize(story.GetTables().GetCount());

    AState.PauseTiming();
    model.reset();
    AState.ResumeTiming();
  }
  AState.counters["rows"] = RowCount;
}
BENCHMARK(BuildTable)->Unit(benchmark::kMillisecond);

}  // namespace
