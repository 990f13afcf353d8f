#pragma once

// The page, area, column and rows controllers over one section of a twips layout
// (a 12000 x 16000 page with margins of 1000). Rows are filled box by box as the box
// formatter does, one row a paragraph.

#include "TestParagraphFormatting.h"
#include "TestPage.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include <string>
#include <vector>

namespace velmo::test {

class TControllersMeasurerProvider : public IdxBoxMeasurerProvider {
public:
  explicit TControllersMeasurerProvider(TdxBoxMeasurer& AMeasurer) : FMeasurer(&AMeasurer) {}
  TdxBoxMeasurer& GetMeasurer() override { return *FMeasurer; }

private:
  TdxBoxMeasurer* FMeasurer;
};

class TLayoutControllersTest : public TParagraphFormattingTest {
protected:
  TLayoutControllersTest() {
    Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
    Measurer.OnLayoutUnitChanged();
    SetTestPage(Model);
  }
  TdxSection& Section() { return *Model.GetSections()->First(); }
  TdxParagraph& Para(int32_t AIndex) { return static_cast<TdxParagraph&>(Paragraph(AIndex)); }
  // Paragraphs of the texts, each in a paragraph of its own.
  void SetParagraphs(const std::vector<std::u16string>& ATexts) { FillWithParagraphs(Story(), ATexts); }
  void Reset() {
    Pages.Reset(false);
    Areas.Reset(Section());
    Columns->Reset(Section());
    Rows.Reset(Section(), false);
  }
  static TdxBoxInfo InfoOf(TdxBox& ABox) {
    TdxBoxInfo info(ABox.GetStartPos(), ABox.GetEndPos());
    info.SetSize({ABox.Bounds().Width(), ABox.Bounds().Height()});
    info.SetBox(&ABox);
    return info;
  }
  // Paragraph AIndex as one row.
  void FormatParagraph(int32_t AIndex) {
    TdxParagraphBoxCollection& boxes = Format(AIndex);
    Rows.BeginParagraph(Para(AIndex), true);
    for (int32_t i = 0; i < boxes.GetCount(); ++i) {
      TdxBoxInfo info = InfoOf(*boxes.GetItem(i));
      Rows.UpdateCurrentRowHeight(info);
      Rows.AddBox<TdxTextBox>(info);
    }
    Rows.EndRow();
    Rows.EndParagraph();
  }
  const TdxRowCollection& RowsOfColumn() const { return Rows.CurrentColumn()->GetRows(); }

  TControllersMeasurerProvider Provider{Measurer};
  TdxDocumentLayout Layout{&Model, &Provider};
  TdxPageController Pages{Layout};
  TdxPageAreaController Areas{Pages};
  TdxReference<TdxColumnController> Columns{new TdxColumnController(Areas)};
  TdxRowsController Rows{Story(), *Columns};
};

}  // namespace velmo::test
