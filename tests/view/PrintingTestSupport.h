#pragma once

// Laid-out test documents printed into a report, and what the tests read back from it.

#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "view/vuZEZaviRidiRuzadudAra.h"

#include <string>
#include <vector>

namespace velmo::test {

class TPrintingTest : public TTableFormattingTest {
protected:
  // The whole layout exported into Report.
  void Print() {
    FormatAll();
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
    TdxPrintingDocumentExporter exporter(&Model, &Colors);
    exporter.Export(Layout, Report);
  }
  // Every text brick of every page, nested ones included, in order.
  std::vector<const TdxOfficeTextBrick*> TextBricks() const {
    std::vector<const TdxOfficeTextBrick*> result;
    for (int32_t i = 0; i < Report.PageCount(); ++i) CollectText(Report.Page(i), result);
    return result;
  }
  static void CollectText(const TdxReportCell& ACell, std::vector<const TdxOfficeTextBrick*>& AResult) {
    for (int32_t i = 0; i < ACell.DataItemCount(); ++i)
      if (auto* text = dynamic_cast<const TdxOfficeTextBrick*>(&ACell.DataItem(i))) AResult.push_back(text);
    for (int32_t i = 0; i < ACell.CellCount(); ++i) CollectText(ACell.Cell(i), AResult);
  }
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const TdxOfficeTextBrick* brick : TextBricks()) texts.push_back(brick->Text());
    return texts;
  }

  // The page's data items of class T.
  template <class T>
  std::vector<const T*> Items(const TdxReportCell& ACell) const {
    std::vector<const T*> result;
    for (int32_t i = 0; i < ACell.DataItemCount(); ++i)
      if (auto* item = dynamic_cast<const T*>(&ACell.DataItem(i))) result.push_back(item);
    return result;
  }
  // A floating object of 1 x 0.5 inch at the body's start, turned by ADegrees.
  TdxFloatingObjectAnchorRun& FloatingObject(int32_t ADegrees) {
    TdxFloatingObjectAnchorRun& run = *Story().InsertFloatingObjectAnchor(0);
    run.GetFloatingObjectProperties().SetActualSize({1440, 720});
    run.GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    run.FloatingObject().Shape().SetRotation(ADegrees * 60000);
    return run;
  }
  TdxOfficeImageReference NewPicture() {
    auto image = std::make_unique<TdxOfficeImage>();
    image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
    return TdxOfficeImageReference(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(image)));
  }
  const TdxFloatingObjectBox& Box() { return *Pages().First()->GetInnerFloatingObjects()->First(); }

  // A 1 x 2 table whose outer and inner vertical borders are one point of AStyle.
  void SetAllBorders(TdxTable& ATable, TdxBorderLineStyle AStyle) {
    Update([&] {
      TdxTableBorders& all = ATable.Properties().Borders();
      for (TdxBorderBase* border : {&all.GetTopBorder(), &all.GetLeftBorder(), &all.GetRightBorder(),
                                    &all.GetBottomBorder(), &all.GetInsideVerticalBorder()}) {
        border->SetStyle(AStyle);
        border->SetWidth(20);
        border->SetColor(0xFF000000);
      }
    });
  }

  TdxTextColors Colors = TdxTextColors::Defaults();
  TdxReport Report;
};

}  // namespace velmo::test
