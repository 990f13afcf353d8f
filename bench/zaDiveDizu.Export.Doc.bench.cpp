// Writing a generated 500-page document as DOC into memory: eight paragraphs of 450
// characters to a page, every other one bold and justified, and on every page a 2×2
// table and an inline picture. The three streams are built in memory and laid into
// one compound file; the time should grow with the document alone.

#include "GeneratedDocument.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void AddPage(TdxDocumentModel& AModel, const std::u16string& AText) {
  velmo::bench::AddTextPage(AModel, AText);
  TdxPieceTable& story = *AModel.GetPieceTable();
  // No image codec runs outside the editor: the picture is an image object of its own.
  story.InsertInlinePicture(story.GetDocumentEndLogPosition(), *AModel.CreateImage(std::make_unique<TdxOfficeImage>()),
                            100, 100);
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  TdxTable& table = *story.InsertTable(story.GetDocumentEndLogPosition(), 2, 2, 2000);
  for (int32_t i = 3; i >= 0; --i) {
    const TdxTableCell& cell = *table.Rows().GetItem(i / 2)->Cells().GetItem(i % 2);
    story.InsertText(story.Paragraphs()->GetItemBase(cell.StartParagraphIndex())->GetLogPosition(), u"cell");
  }
}

void BM_WriteDoc(benchmark::State& AState) {
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  for (int64_t page = 0; page < AState.range(0); ++page) AddPage(model, text);
  velmo::bench::MeasureWrites(AState, [&model](TdxMemoryStream& AOutput) { TdxDocExporter(&model, nullptr).Export(AOutput); });
}

BENCHMARK(BM_WriteDoc)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
