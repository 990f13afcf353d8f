/*
 * Works out text that depends on the finished page count, and gathers what a finished layout
 * shows. UpdateLayoutDependentBoxes goes through one row, asks each qualifying run's formatting
 * for a new value through a small formatter object, then measures the text and resizes its box.
 * CollectLayoutDependentTexts runs later in the chain: it exports the pages in order through a
 * collector that reads the text stored in those boxes, so it returns whatever the last update left
 * there.
 */
#include "layout/zaDiveDizu.LayoutEngine.LayoutDependentText.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

// What a value counted from the pages reads: the story and the run; page numbers and
// counters are set during primary formatting and not asked again here.
class TFinishedPageTextFormatter : public IdxLayoutDependentTextFormatter {
public:
  TFinishedPageTextFormatter(TdxPieceTable& APieceTable, const TdxFormatterPosition& APos)
      : FPieceTable(APieceTable), FPos(APos) {}
  int32_t IncrementCounter(const TdxString&, int32_t) override { return 0; }
  TdxPieceTable& PieceTable() override { return FPieceTable; }
  int32_t RunLogPosition() override {
    // The position of the run's first character; the distance into the run is given apart, by
    // OffsetInRun.
    return TdxDocumentModelPosition::FromRunStart(&FPieceTable, FPos.RunIndex()).LogPosition();
  }
  int32_t OffsetInRun() override { return FPos.Offset(); }
  TdxSection& Section() override {
    TdxDocumentModel& model = static_cast<TdxDocumentModel&>(*FPieceTable.DocumentModel());
    const int32_t paragraph = FPieceTable.GetRuns()->GetItem(FPos.RunIndex())->GetParagraph()->GetIndex();
    // Only the main story is looked up by paragraph. Other stories take index 0, and a negative
    // lookup result is raised to 0 below, so both end up with the first section.
    const int32_t index = FPieceTable.GetIsMain() ? model.LookupSectionIndexByParagraphIndex(paragraph) : 0;
    return *model.GetSections()->GetItem(std::max(index, 0));
  }
  int32_t PageOrdinal() override { return 0; }

private:
  TdxPieceTable& FPieceTable;
  TdxFormatterPosition FPos;
};

// Walks the pages in order as the painters do, text boxes and frames included, keeping
// the first text met for each run.
class TFirstShownTextCollector : public TdxDocumentLayoutExporter {
public:
  using TdxDocumentLayoutExporter::TdxDocumentLayoutExporter;

  TdxLayoutDependentTexts& Texts() { return FTexts; }
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox& ABox) override {
    // try_emplace leaves an existing entry alone: a header run met on pages 1, 2 and 3 keeps the
    // text of page 1. This relies on the pages being exported in ascending order.
    FTexts.try_emplace(ABox.GetRun(*PieceTable()), ABox.CalculatedText());
  }
  void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent& AContent,
                                   TdxDocumentLayout& ALayout) override {
    // A text box has a layout of its own; its first page is exported, and a layout without pages
    // adds nothing.
    if (TdxPage* page = ALayout.Pages().First()) ExportTextBoxPage(*page, AContent.TextBox().PieceTable());
  }
  void ExportParagraphFrameTextBox(TdxParagraphFrameBox&, TdxDocumentLayout& ALayout) override {
    if (TdxPage* page = ALayout.Pages().First()) ExportParagraphFramePage(*page, GetClipBounds(), true);
  }

private:
  TdxLayoutDependentTexts FTexts;
};

}  // namespace

TdxLayoutDependentTexts CollectLayoutDependentTexts(TdxDocumentLayout& ALayout) {
  TFirstShownTextCollector collector(ALayout.DocumentModel());
  TdxPageCollection& pages = ALayout.Pages();
  for (int32_t i = 0; i < pages.GetCount(); ++i) collector.ExportPage(*pages.GetItem(i));
  // Texts() returns a reference, so without the move the whole map would be copied out of the
  // local collector.
  return std::move(collector.Texts());
}

void TdxLayoutDependentTextUpdater::UpdateLayoutDependentBoxes(TdxRow& ARow) const {
  auto& model = static_cast<TdxDocumentModel&>(*FPieceTable->DocumentModel());
  // The scope is a named object so that it lasts until the method returns and covers each
  // MeasureText call in the loop; an unnamed temporary would end on this line.
  const TdxMeasurerPieceTableScope scope(*FMeasurer, FPieceTable);
  for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) {
    auto* box = dynamic_cast<TdxLayoutDependentTextBox*>(ARow.Boxes().GetItem(i));
    if (!box) continue;
    auto* run = dynamic_cast<TdxLayoutDependentTextRun*>(box->GetRun(*FPieceTable));
    TdxFieldResultFormatting* formatting = run ? run->FieldResultFormatting() : nullptr;
    // A run without formatting, or whose formatting does not ask for recalculation, keeps its
    // present text and width.
    if (!formatting || !formatting->GetRecalculateOnSecondaryFormatting()) continue;
    TFinishedPageTextFormatter formatter(*FPieceTable, box->GetStartPos());
    // The text must be stored before measuring, because MeasureText is given the box's
    // CalculatedText.
    box->SetCalculatedText(formatting->GetValue(formatter, model));
    TdxBoxInfo info(box->GetStartPos(), box->GetEndPos());
    FMeasurer->MeasureText(info, box->CalculatedText(), info.GetFontInfo(*FPieceTable));
    TdxRect bounds = box->Bounds();
    // The left edge stays: a box at Left 100 whose new text measures 24 gets Right 124.
    bounds.Right = bounds.Left + info.Size().cx;
    box->SetBounds(bounds);
  }
}
