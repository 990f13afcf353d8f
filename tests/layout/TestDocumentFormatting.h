#pragma once

// A document laid out by the plain formatting controller with the fixed test fonts: a
// letter page (8.5 x 11 in, 1 in margins, so 9 in of text height), helpers that fill
// the main story with paragraphs, and the document formatter run to the end.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

class TDocumentFormattingTest : public ::testing::Test, public IdxBoxMeasurerProvider {
protected:
  TDocumentFormattingTest() : Measurer(&Model, Graphics) {
    Measurer.SetPieceTable(&Story());
    SetPage(12240, 15840, 1440);
  }
  TdxBoxMeasurer& GetMeasurer() override { return Measurer; }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSection& Section() { return *Model.GetSections()->First(); }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  int32_t ParagraphCount() { return Story().GetParagraphs()->GetCount(); }
  void Update(const std::function<void()>& AAction) { InModelUpdate(Model, AAction); }

  // Page size and all four margins in twips.
  void SetPage(int32_t AWidth, int32_t AHeight, int32_t AMargin) {
    Update([&] {
      Section().Page().SetWidth(AWidth);
      Section().Page().SetHeight(AHeight);
      for (auto setter : {&TdxSectionMargins::SetLeft, &TdxSectionMargins::SetRight, &TdxSectionMargins::SetTop,
                          &TdxSectionMargins::SetBottom})
        (Section().Margins().*setter)(AMargin);
    });
  }
  // The story holds one paragraph per text, in order.
  void SetParagraphs(const std::vector<std::u16string>& ATexts) { FillWithParagraphs(Story(), ATexts); }
  void ForEachParagraph(const std::function<void(TdxSimpleParagraph&)>& AAction) {
    Update([&] {
      for (int32_t i = 0; i < ParagraphCount(); ++i) AAction(Paragraph(i));
    });
  }
  // Rows 12 pt apart: Exactly 12 pt, no spacing before or after.
  void SetExactly12pt() {
    ForEachParagraph([](TdxSimpleParagraph& AParagraph) {
      AParagraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
      AParagraph.SetLineSpacing(240);
      AParagraph.SetSpacingBefore(0);
      AParagraph.SetSpacingAfter(0);
    });
  }

  TdxPlainDocumentFormattingController& Controller() {
    if (!FController) FController = std::make_unique<TdxPlainDocumentFormattingController>(Layout, Story());
    return *FController;
  }
  TdxDocumentFormatter& Formatter() {
    if (!FFormatter) FFormatter = std::make_unique<TdxDocumentFormatter>(Controller());
    return *FFormatter;
  }
  // Calls FormatNextRow until it answers Finish; the number of calls.
  int32_t FormatAll() {
    int32_t calls = 1;
    while (Formatter().FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) ++calls;
    return calls;
  }
  TdxPageCollection& Pages() { return Layout.Pages(); }
  // The rows of every column of a page.
  static int32_t RowCount(const TdxPage& APage) {
    int32_t count = 0;
    for (int32_t a = 0; a < APage.Areas().GetCount(); ++a) {
      const TdxPageArea& area = *APage.Areas().GetItem(a);
      for (int32_t c = 0; c < area.Columns().GetCount(); ++c) count += area.Columns().GetItem(c)->GetRows().GetCount();
    }
    return count;
  }
  static TdxRowCollection& FirstColumnRows(TdxPage& APage) {
    return APage.Areas().First()->Columns().First()->GetRows();
  }

  // The paragraph with a one-character edit at its start, and the position to restart from.
  TdxDocumentModelPosition EditParagraph(int32_t AIndex) {
    const int32_t start = Paragraph(AIndex).GetLogPosition();
    Update([&] { Story().InsertText(start, u"x"); });
    return TdxDocumentModelPosition::FromParagraphStart(&Story(), AIndex);
  }
  // Each row of each page: its first position, top, height and box count.
  std::vector<std::vector<int32_t>> Signature(const TdxPageCollection& APages) {
    std::vector<std::vector<int32_t>> result;
    for (int32_t p = 0; p < APages.GetCount(); ++p) {
      TdxPage& page = *APages.GetItem(p);
      std::vector<int32_t> rows;
      const TdxRowCollection& column = FirstColumnRows(page);
      for (int32_t r = 0; r < column.GetCount(); ++r) {
        const TdxRow& row = *column.GetItem(r);
        rows.insert(rows.end(), {row.GetFirstPosition(Story()).LogPosition(), row.Bounds().Top, row.Bounds().Height(),
                                 row.Boxes().GetCount()});
      }
      result.push_back(rows);
    }
    return result;
  }
  // What AInspect answers of the pages of the document laid out anew by a layout of its own.
  template <class TInspect>
  auto InFreshLayout(TInspect&& AInspect) {
    TdxDocumentLayout freshLayout(&Model, this);
    TdxPlainDocumentFormattingController freshController(freshLayout, Story());
    TdxDocumentFormatter freshFormatter(freshController);
    Story().ResetParagraphs(0, ParagraphCount() - 1);
    while (freshFormatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    return AInspect(freshLayout.Pages());
  }
  // The signature of the document laid out anew, of more than AMinPages pages.
  std::vector<std::vector<int32_t>> FreshLayoutSignature(int32_t AMinPages) {
    return InFreshLayout([&](const TdxPageCollection& APages) {
      EXPECT_GT(APages.GetCount(), AMinPages);
      return Signature(APages);
    });
  }

  TdxDocumentModel Model;
  TdxMeasureGraphics Graphics;
  TdxGdiBoxMeasurer Measurer;
  TdxDocumentLayout Layout{&Model, this};

private:
  std::unique_ptr<TdxPlainDocumentFormattingController> FController;
  std::unique_ptr<TdxDocumentFormatter> FFormatter;
};

}  // namespace velmo::test
