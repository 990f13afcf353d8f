// Writing a generated 500-page document as HTML into memory: 4,000 paragraphs of
// 450 characters (eight to a page), every other one bold and justified, through the
// content walk, the style sheet and the control tree, encoded as UTF-8. The second
// document adds to every page a 2×2 table and a 64×64 picture held as pixels, which
// the writer redraws at its displayed size and embeds as a data address.

#include "GeneratedDocument.h"
#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/qt/Qt.ImageCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::unique_ptr<TdxOfficeImage> Picture() {
  auto image = std::make_unique<TdxOfficeImage>();
  image->SetBitmap(TdxBitmap::Create(64, 64, 0xFF3366CC));
  return image;
}

void AddTableAndPicture(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  story.InsertInlinePicture(story.GetDocumentEndLogPosition(), *AModel.CreateImage(Picture()), 100, 100);
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  TdxTable& table = *story.InsertTable(story.GetDocumentEndLogPosition(), 2, 2, 2000);
  for (int32_t i = 3; i >= 0; --i) {
    const TdxTableCell& cell = *table.Rows().GetItem(i / 2)->Cells().GetItem(i % 2);
    story.InsertText(story.Paragraphs()->GetItemBase(cell.StartParagraphIndex())->GetLogPosition(), u"cell");
  }
}

void BM_WriteHtml(benchmark::State& AState) {
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  for (int32_t page = 0; page < AState.range(0); ++page) velmo::bench::AddTextPage(model, text);
  velmo::bench::MeasureWrites(AState, [&](TdxMemoryStream& AOutput) { TdxHtmlExporter(&model, nullptr).Export(AOutput); });
}

void BM_WriteHtmlWithTablesAndPictures(benchmark::State& AState) {
  // The redrawn pictures are encoded by the window toolkit's codec, as in the editor.
  InstallQtImageCodec();
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  for (int32_t page = 0; page < AState.range(0); ++page) {
    velmo::bench::AddTextPage(model, text);
    AddTableAndPicture(model);
  }
  std::shared_ptr<TdxHtmlDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentExporterOptions>();
  options->SetEmbedImages(true);
  velmo::bench::MeasureWrites(AState, [&](TdxMemoryStream& AOutput) { TdxHtmlExporter(&model, options).Export(AOutput); });
}

BENCHMARK(BM_WriteHtml)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHtmlWithTablesAndPictures)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
