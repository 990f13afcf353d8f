// Writing a generated 500-page document as DOC into memory: eight paragraphs of 450
// characters to a page, every other one bold and justified, and on every page a 2×2
// table and an inline picture. The three streams are built in memory and laid into
// one compound file; the time should grow with the document alone. Text boxes nested N
// deep, which a DOC keeps as the text of the outermost box: the time should grow with N.

#include "GeneratedDocument.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Export.Doc.FloatingObjects.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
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

// A box holding "box" and the anchor of the next, AState.range(0) deep.
void BM_TextOfNestedTextBoxes(benchmark::State& AState) {
  TdxDocumentModel model;
  const auto box = [&](TdxFloatingObjectAnchorRun& AAnchor) {
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(model);
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, u"box");
    AAnchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(AAnchor, story));
    return &static_cast<TdxTextBoxFloatingObjectContent&>(AAnchor.GetContent());
  };
  TdxTextBoxFloatingObjectContent* outermost = box(*model.GetPieceTable()->InsertFloatingObjectAnchor(0));
  TdxTextBoxFloatingObjectContent* inner = outermost;
  for (int64_t level = 1; level < AState.range(0); ++level)
    inner = box(*static_cast<TdxPieceTable&>(*inner->TextBox().PieceTable()).InsertFloatingObjectAnchorCore(0, 3));
  for (auto _ : AState) benchmark::DoNotOptimize(TdxDocFloatingObjectsExporter::GetInlineText(*outermost));
  AState.SetComplexityN(AState.range(0));
}

BENCHMARK(BM_TextOfNestedTextBoxes)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
