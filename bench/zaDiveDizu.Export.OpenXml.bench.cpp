// Writing a generated 500-page document as DOCX into memory: eight paragraphs of 450
// characters to a page, every other one bold and justified, a 2×2 table on every page
// and a new section with a header of its own every 50 pages. Every part is made in
// memory, deflated and laid into the ZIP archive; the time should grow with the
// document alone.

#include "GeneratedDocument.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int64_t PagesPerSection = 50;

void AddSectionWithHeader(TdxDocumentModel& AModel, int64_t ANumber) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  if (ANumber > 0) AModel.InsertSection(story.GetDocumentEndLogPosition());
  TdxSection& section = *AModel.GetSections()->GetItem(AModel.GetSections()->GetCount() - 1);
  section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
  static_cast<TdxPieceTable&>(*section.GetInnerOddPageHeader()->PieceTable())
      .InsertText(0, u"Section " + std::u16string(1, static_cast<char16_t>(u'A' + ANumber % 26)));
}

void BM_WriteDocx(benchmark::State& AState) {
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  for (int64_t page = 0; page < AState.range(0); ++page) {
    if (page % PagesPerSection == 0) AddSectionWithHeader(model, page / PagesPerSection);
    velmo::bench::AddTextPage(model, text);
    velmo::bench::AddTable(*model.GetPieceTable());
  }
  velmo::bench::MeasureWrites(AState, [&model](TdxMemoryStream& AOutput) { TdxOpenXmlExporter(&model, nullptr).Export(AOutput); });
}

BENCHMARK(BM_WriteDocx)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
