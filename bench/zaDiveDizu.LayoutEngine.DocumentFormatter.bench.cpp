// Primary layout of one paragraph of 5 million characters, and of a generated 500-page
// document with 200 tables, 200 square-wrapped floating pictures and 50 framed paragraphs: from scratch (every paragraph cut, measured
// and placed, the text flowing around the pictures and frames), and again after a one-character edit on page 250, in the
// text and in a table, where only the pages from the edit (or from the table's first
// piece) on are laid out again.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int32_t Pages = 500;
constexpr int32_t EditedPage = 250;
constexpr int32_t Tables = 200;
constexpr int32_t TableRows = 6;
constexpr int32_t TableCells = 3;
constexpr int32_t Pictures = 200;
constexpr int32_t Frames = 50;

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
    FormatFromScratch();
    AddParagraphs(count, count * Pages / PageCount());
    count = count * Pages / PageCount();
    AddTables(count);
    AddPictures(count);
    AddFrames();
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
  int32_t EditAndFormat() { return EditAndFormat(FirstParagraphOnPage()); }
  // The same in the first cell of the first table piece from page 250 on.
  int32_t EditTableAndFormat() {
    for (int32_t p = EditedPage - 1; p < PageCount(); ++p) {
      const TdxTableViewInfoCollection* tables =
          FLayout.Pages().GetItem(p)->Areas().First()->Columns().First()->GetInnerTables();
      if (tables && tables->Count() > 0) {
        const TdxTableViewInfo& piece = *tables->First();
        return EditAndFormat(piece.Table().Rows().GetItem(piece.TopRowIndex())->Cells().First()->StartParagraphIndex());
      }
    }
    return 0;
  }
  int32_t EditAndFormat(int32_t AParagraph) {
    TdxPieceTable& story = *FModel.GetPieceTable();
    const int32_t paragraph = AParagraph;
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
    const int32_t kept = std::max(0, FLayout.Pages().GetCount() - 1);
    FormatToTheEnd();
    return FLayout.Pages().GetCount() - kept;
  }
  int32_t PageCount() const { return FLayout.Pages().GetCount(); }
  int32_t ParagraphFrameCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i < PageCount(); ++i)
      if (const TdxParagraphFrameBoxList* frames = FLayout.Pages().GetItem(i)->GetInnerParagraphFrames())
        count += frames->GetCount();
    return count;
  }
  int32_t FloatingObjectCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i < PageCount(); ++i)
      if (const TdxFloatingObjectBoxList* objects = FLayout.Pages().GetItem(i)->GetInnerFloatingObjects())
        count += objects->GetCount();
    return count;
  }

private:
  int32_t FirstParagraphOnPage() const {
    TdxPage& page = *FLayout.Pages().GetItem(EditedPage - 1);
    return page.Areas().First()->Columns().First()->GetRows().First()->GetFirstPosition(*FModel.GetPieceTable()).ParagraphIndex();
  }
  // Tables of short cells spread evenly over the first AParagraphCount paragraphs.
  void AddTables(int32_t AParagraphCount) {
    TdxPieceTable& story = *FModel.GetPieceTable();
    FModel.BeginUpdate();
    for (int32_t t = Tables - 1; t >= 0; --t) {
      const int32_t paragraph = (t + 1) * AParagraphCount / (Tables + 1);
      TdxTable* table = story.InsertTable(story.GetParagraphs()->GetItem(paragraph)->GetLogPosition(), TableRows,
                                          TableCells, TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880);
      for (int32_t c = TableRows * TableCells - 1; c >= 0; --c) {
        const TdxTableCell& cell = *table->Rows().GetItem(c / TableCells)->Cells().GetItem(c % TableCells);
        story.InsertText(story.GetParagraphs()->GetItem(cell.StartParagraphIndex())->GetLogPosition(), ParagraphText(c).substr(0, 60));
      }
    }
    FModel.EndUpdate();
  }
  // Pictures of 1.5 x 1 in at the start of paragraphs between the tables, by turns at the
  // left and the right margin, the text wrapped around them.
  void AddPictures(int32_t AParagraphCount) {
    using A = TzaDiveDizuShapeHorizontalAlignment;
    TdxPieceTable& story = *FModel.GetPieceTable();
    FModel.BeginUpdate();
    for (int32_t p = Pictures - 1; p >= 0; --p) {
      const int32_t paragraph = (2 * p + 1) * AParagraphCount / (2 * Pictures + 2);
      TdxFloatingObjectAnchorRun& anchor =
          *story.InsertFloatingObjectAnchor(story.GetParagraphs()->GetItem(paragraph)->GetLogPosition());
      TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
      properties.SetActualSize({2160, 1440});
      properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
      properties.SetHorizontalPositionAlignment(p % 2 == 0 ? A::Left : A::Right);
      properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
      properties.SetOffset({0, 0});
    }
    FModel.EndUpdate();
  }
  // The paragraph holds no table cell or picture anchor.
  bool IsPlainParagraph(int32_t AIndex) const {
    const TdxPieceTable& story = *FModel.GetPieceTable();
    const TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(AIndex);
    if (paragraph.IsInCell()) return false;
    for (int32_t run = paragraph.GetFirstRunIndex(); run <= paragraph.GetLastRunIndex(); ++run)
      if (dynamic_cast<const TdxFloatingObjectAnchorRun*>(story.GetRuns()->GetItem(run))) return false;
    return true;
  }
  // Paragraphs outside the tables and away from the pictures framed 2 in wide at the paragraph's place, by turns at the
  // left and the right of the column, the text wrapped around them.
  void AddFrames() {
    using A = TdxParagraphFrameHorizontalPositionAlignment;
    TdxPieceTable& story = *FModel.GetPieceTable();
    const int32_t count = story.GetParagraphs()->GetCount();
    FModel.BeginUpdate();
    for (int32_t f = 0; f < Frames; ++f) {
      int32_t paragraph = (2 * f + 1) * count / (2 * Frames + 2) + 3;
      while (!IsPlainParagraph(paragraph)) ++paragraph;
      TdxSimpleParagraph& framed = *story.GetParagraphs()->GetItem(paragraph);
      framed.CreateFrameProperties();
      TdxFrameProperties& frame = *framed.GetFrameProperties();
      frame.SetWidth(2880);
      frame.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
      frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Column);
      frame.SetHorizontalPositionAlignment(f % 2 == 0 ? A::Left : A::Right);
      frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Paragraph);
    }
    FModel.EndUpdate();
  }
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
  AState.counters["floating objects"] = document.FloatingObjectCount();
  AState.counters["paragraph frames"] = document.ParagraphFrameCount();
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

void BM_LayoutAfterAnEditInATableOnPage250(benchmark::State& AState) {
  TGeneratedDocument& document = Document();
  int32_t again = 0;
  for (auto _ : AState) again = document.EditTableAndFormat();
  AState.counters["pages"] = document.PageCount();
  AState.counters["pages laid out again"] = again;
}
BENCHMARK(BM_LayoutAfterAnEditInATableOnPage250)->Unit(benchmark::kMillisecond);

// One paragraph of 5 million characters, as a text file without line ends loads: the time
// per character stays that of short paragraphs, with no cost growing with the row's
// distance from the paragraph's start.
void BM_LayoutOfOneParagraphOf5MillionCharacters(benchmark::State& AState) {
  constexpr size_t Length = 5'000'000;
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  std::u16string text;
  for (int32_t i = 0; text.size() < Length; ++i) text += ParagraphText(i) + u" ";
  model.BeginUpdate();
  story.InsertText(0, text);
  model.EndUpdate();
  struct TMeasurers : IdxBoxMeasurerProvider {
    explicit TMeasurers(TdxDocumentModel& AModel) : Measurer(&AModel, Graphics) {
      Measurer.SetPieceTable(AModel.GetPieceTable());
    }
    TdxBoxMeasurer& GetMeasurer() override { return Measurer; }
    TdxMeasureGraphics Graphics;
    TdxGdiBoxMeasurer Measurer;
  } measurers(model);
  int32_t pages = 0;
  for (auto _ : AState) {
    story.GetParagraphs()->GetItem(0)->BoxCollection().InvalidateBoxes();
    TdxDocumentLayout layout(&model, &measurers);
    TdxPlainDocumentFormattingController controller(layout, story);
    TdxDocumentFormatter formatter(controller);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    pages = layout.Pages().GetCount();
  }
  AState.counters["pages"] = pages;
  AState.SetItemsProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LayoutOfOneParagraphOf5MillionCharacters)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
