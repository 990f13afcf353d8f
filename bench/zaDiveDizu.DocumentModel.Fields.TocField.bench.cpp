// The contents of a long document: one heading every other paragraph, generated
// twice (the second run reuses the bookmarks of the first).

#include "fields/TestFieldStory.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TocField.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <benchmark/benchmark.h>

namespace {

// Appends ACount paragraphs in turn, even i a level 1 heading and odd i body text in style 0, so
// ACount 200 gives 100 headings.
void BuildHeadings(TdxDocumentModel& AModel, int32_t ACount) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  const int32_t heading = AModel.GetParagraphStyles()->GetHeadingParagraphStyle(1);
  for (int32_t i = 0; i < ACount; ++i) {
    // The last paragraph is still empty here and takes the text; the paragraph break added after
    // it leaves this index valid and makes index + 1 the new last one.
    const int32_t index = story.GetParagraphCount() - 1;
    story.InsertText(story.GetDocumentEndLogPosition(), i % 2 ? u"Body text of the section" : u"Heading");
    story.InsertParagraph(story.GetDocumentEndLogPosition());
    static_cast<TdxParagraph*>(story.GetParagraphs()->GetItem(index))->SetParagraphStyleIndex(i % 2 ? 0 : heading);
    static_cast<TdxParagraph*>(story.GetParagraphs()->GetItem(index + 1))->SetParagraphStyleIndex(0);
  }
}

// Model, headings and field are built once, outside the timed loop, so each iteration times only
// preparing and calculating the same field.
void BM_TocGeneration(benchmark::State& AState) {
  TdxFieldCalculatorService::InitializeClass();
  TdxDocumentModel model;
  BuildHeadings(model, static_cast<int32_t>(AState.range(0)));
  TdxPieceTable& story = *model.GetPieceTable();
  TdxField& field = velmo::test::BuildField(story, u"{ TOC|}");
  TdxFieldCalculatorService service;
  for (auto _ : AState) {
    service.PrepareField(story, field, TdxUpdateFieldOperationType::Normal);
    benchmark::DoNotOptimize(service.CalculateField(story, field, TdxUpdateFieldOperationType::Normal,
                                                    TdxMailMergeDataMode::None));
  }
  // N counts all added paragraphs, twice the headings. Sizes grow fourfold, so linear cost would
  // show as about four times the time per step.
  AState.SetComplexityN(AState.range(0));
}
BENCHMARK(BM_TocGeneration)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
