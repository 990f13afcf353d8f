#pragma once

// A laid-out document for the selection commands: paragraphs, a table, a text box and a
// header, with hit tests at logical points of the first page.

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/TestDiveDizuViewFixture.h"

#include <memory>

namespace velmo::test {

class TSelectionCommandTest : public TViewTest {
protected:
  using TLevel = TdxDocumentLayoutDetailsLevel;

  // The view follows the model's last end-update, as in the control: a new active story
  // gets its own caret and selection layout, a new selection is drawn again.
  TSelectionCommandTest() {
    FEndUpdateToken = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      const TdxDocumentModelDeferredChanges& changes =
          *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      using A = TdxDocumentModelChangeAction;
      if (changes.ChangeActions().Contains(A::ActivePieceTableChanged)) View->OnActivePieceTableChanged();
      if (changes.SelectionChanged() || changes.ChangeActions().Contains(A::RaiseSelectionChanged))
        View->OnSelectionChanged();
    });
  }
  ~TSelectionCommandTest() override { Model().OnEndDocumentUpdate().Remove(FEndUpdateToken); }

  // A fixed-width table of 1-inch columns, no borders, no cell margins, at APosition.
  TdxTable& InsertTable(int32_t APosition, int32_t ARows, int32_t ACells) {
    TdxTable* table = nullptr;
    Update([&] {
      table = Story().InsertTable(APosition, ARows, ACells, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
      TdxTableBorders& borders = table->Properties().Borders();
      for (TdxBorderBase* border :
           {&borders.GetTopBorder(), &borders.GetLeftBorder(), &borders.GetRightBorder(), &borders.GetBottomBorder(),
            &borders.GetInsideHorizontalBorder(), &borders.GetInsideVerticalBorder()})
        border->SetStyle(TdxBorderLineStyle::None);
      TdxCellMargins& margins = table->Properties().CellMargins();
      for (TdxMarginUnitBase* margin : {&margins.Left(), &margins.Right(), &margins.Top(), &margins.Bottom()}) {
        margin->SetType(TdxWidthUnitType::ModelUnits);
        margin->SetValue(0);
      }
    });
    return *table;
  }
  // A square-wrapped 2 x 1 inch text box anchored at APosition of the main story.
  TdxSection& FirstSection() { return *Model().GetSections()->GetItem(0); }
  TdxPage& FirstPage() { return *View->DocumentLayout().Pages().First(); }
  TdxTableViewInfo& FirstTableViewInfo() {
    return *FirstPage().Areas().First()->Columns().First()->GetInnerTables()->GetItem(0);
  }
  TdxTableCell& Cell(TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  int32_t CellStart(const TdxTableCell& ACell) { return Paragraph(ACell.StartParagraphIndex()).GetLogPosition(); }
  int32_t CellEnd(const TdxTableCell& ACell) { return Paragraph(ACell.EndParagraphIndex()).GetEndLogPosition(); }
  TdxPoint PhysicalAt(const TdxPoint& ALogicalPoint) {
    return View->CreatePhysicalPoint(*View->ViewInfo().PageViewInfos().First(), ALogicalPoint);
  }
  // The middle of the first page's box of Rows() holding ALogPosition.
  TdxPoint MiddleOfBoxAt(int32_t ALogPosition) {
    for (int32_t r = 0; r < Rows().GetCount(); ++r) {
      TdxRow& row = *Rows().GetItem(r);
      for (int32_t b = 0; b < row.Boxes().GetCount(); ++b) {
        TdxBox& box = *row.Boxes().GetItem(b);
        if (box.GetFirstPosition(Story()).LogPosition() <= ALogPosition &&
            ALogPosition <= box.GetLastPosition(Story()).LogPosition())
          return {(box.Bounds().Left + box.Bounds().Right) / 2, (row.Bounds().Top + row.Bounds().Bottom) / 2};
      }
    }
    ADD_FAILURE() << "no box holds " << ALogPosition;
    return {};
  }
  TdxBox* BoxAt(int32_t ALogPosition) {
    for (int32_t r = 0; r < Rows().GetCount(); ++r)
      for (int32_t b = 0; b < Rows().GetItem(r)->Boxes().GetCount(); ++b) {
        TdxBox* box = Rows().GetItem(r)->Boxes().GetItem(b);
        if (box->GetFirstPosition(Story()).LogPosition() <= ALogPosition &&
            ALogPosition <= box->GetLastPosition(Story()).LogPosition())
          return box;
      }
    return nullptr;
  }
  // What the active story's hit test finds at a logical point of the first page.
  std::unique_ptr<TzaDiveDizuHitTestResult> HitAt(const TdxPoint& ALogicalPoint) {
    const TdxPageViewInfo& info = *View->ViewInfo().PageViewInfos().First();
    TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(Model().GetActivePieceTable());
    request.PhysicalPoint = View->CreatePhysicalPoint(info, ALogicalPoint);
    request.DetailsLevel = TLevel::Character;
    request.Accuracy = TdxHitTestAccuracy::ExactPage;
    return View->HitTestCore(request, true);
  }

private:
  TdxDocumentModelEvent::TToken FEndUpdateToken = 0;
};

}  // namespace velmo::test
