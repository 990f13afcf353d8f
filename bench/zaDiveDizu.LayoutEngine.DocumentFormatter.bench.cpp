// Primary layout of a generated 500-page document: from scratch (every paragraph cut,
// measured and placed), and again after a one-character edit on page 250, where only
// the pages from the edit on are laid out again.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int32_t Pages = 500;
constexpr int32_t EditedPage = 250;

std::u16string ParagraphText(int32_t AIndex) {
  static constexpr std::u16string_view Words[] = {
      u"Příliš", u"žluťoučký", u"kůň", u"úpěl", u"ďábelské", u"ódy", u"the", u"quick", u"brown", u"fox",
      u"jumps", u"over", u"lazy", u"dog", u"typography", u"kerning", u"ligatures", u"well-known", u"layout", u"rows"};
  std::u16string text;
  for (int32_t i = 0; i < 40 + AIndex % 30; ++i) {
    if (i > 0) text += u" ";
    text += Words[(AIndex * 7 + i * 3) % std::size(Words)];
  }
  return text;
}

class TGeneratedDocument : public IdxBoxMeasurerProvider {
public:
  TGeneratedDocument() : FMeasurer(&FModel, FGraphics), FLayout(&FModel, this) {
    FMeasurer.SetPieceTable(FModel.GetPieceTable());
    // Paragraphs enough for the pages: each layout tells how many a page holds.
    int32_t count = 100;
    AddParagraphs(0, count);
    for (FormatFromScratch(); PageCount() < Pages; FormatFromScratch()) {
      const int32_t more = (Pages - PageCount()) * count / PageCount() + 1;
      AddParagraphs(count, count + more);
      count += more;
    }
  }
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }

  void FormatFromScratch() {
    TdxPieceTable& story = *FModel.GetPieceTable();
    for (int32_t i = 0; i < story.GetParagraphs()->GetCount(); ++i)
      story.GetParagraphs()->GetItem(i)->BoxCollection().InvalidateBoxes();
    FFormatter.reset();
    FController = std::make_unique<TdxPlainDocumentFormattingController>(FLayout, story);
    FFormatter = std::make_unique<TdxDocumentFormatter>(*FController);
    FormatToTheEnd();
  }
  // One character typed at (and, the next time, removed from) the start of page 250; the
  // number of pages laid out again.
  int32_t EditAndFormat() {
    TdxPieceTable& story = *FModel.GetPieceTable();
    TdxPage& page = *FLayout.Pages().GetItem(EditedPage - 1);
    const int32_t paragraph = page.Areas().First()->Columns().First()->GetRows().First()->GetFirstPosition(story).ParagraphIndex();
    const int32_t start = story.GetParagraphs()->GetItem(paragraph)->GetLogPosition();
    FModel.BeginUpdate();
    if (FInserted)
      story.DeleteContent(start, 1, false);
    else
      story.InsertText(start, u"x");
    FModel.EndUpdate();
    FInserted = !FInserted;
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&story, paragraph);
    FFormatter->ResetFrom(from);
    const int32_t kept = FLayout.Pages().GetCount() - 1;
    FormatToTheEnd();
    return FLayout.Pages().GetCount() - kept;
  }
  int32_t PageCount() const { return FLayout.Pages().GetCount(); }

private:
  void AddParagraphs(int32_t AFrom, int32_t ATo) {
    TdxPieceTable& story = *FModel.GetPieceTable();
    FModel.BeginUpdate();
    for (int32_t i = AFrom; i < ATo; ++i) {
      const TdxSimpleParagraph& last = *story.GetParagraphs()->Last();
      const int32_t end = last.GetLogPosition() + last.Length() - 1;
      const std::u16string text = ParagraphText(i);
      story.InsertText(end, text);
      story.InsertParagraph(end + static_cast<int32_t>(text.size()));
    }
    FModel.EndUpdate();
  }
  void FormatToTheEnd() {
    while (FFormatter->FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
  }

  TdxDocumentModel FModel;
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
  TdxDocumentLayout FLayout;
  std::unique_ptr<TdxPlainDocumentFormattingController> FController;
  std::unique_ptr<TdxDocumentFormatter> FFormatter;
  bool FInserted = false;
};

TGeneratedDocument& Document() {
  static TGeneratedDocument document;
  return document;
}

void BM_LayoutFromScratch(benchmark::State& AState) {
  TGeneratedDocument& document = Document();
  for (auto _ : AState) document.FormatFromScratch();
  AState.counters["pages"] = document.PageCount();
}
BENCHMARK(BM_LayoutFromScratch)->Unit(benchmark::kMillisecond);

void BM_LayoutAfterAnEditOnPage250(benchmark::State& AState) {
  TGeneratedDocument& document = Document();
  int32_t again = 0;
  for (auto _ : AState) again = document.EditAndFormat();
  AState.counters["pages"] = document.PageCount();
  AState.counters["pages laid out again"] = again;
}
BENCHMARK(BM_LayoutAfterAnEditOnPage250)->Unit(benchmark::kMillisecond);

}  // namespace
