#pragma once

// A laid-out test view with scroll bars for the commands that place the caret and
// scroll: pages, rows, page view infos and points on them.

#include "commands/zaDiveDizu.Commands.Selection.h"
#include "commands/CommandTestSupport.h"
#include "model/TestFullDocumentModel.h"
#include "view/support/RecordingScrollBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {

// The view learns of selection changes as in the control (see TCommandTestBase).
class TSelectionViewTest : public ::testing::Test, public TCommandTestBase {
protected:
  // A new view, whose scroll controllers take the bars.
  TSelectionViewTest() {
    Control.SetActiveView(nullptr);
    Control.SetScrollBars(&FHorizontal, &FVertical);
    View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
    Control.SetActiveView(View.get());
  }
  // The view goes before the bars its controllers hold.
  ~TSelectionViewTest() override {
    Control.SetActiveView(nullptr);
    View.reset();
    Control.SetScrollBars(nullptr, nullptr);
  }

  void SetParagraphs(const std::vector<std::u16string>& ATexts) { FillWithParagraphs(Story(), ATexts); }
  TdxRowCollection& Rows() { return PageRows(0); }
  TdxRowCollection& PageRows(int32_t APage) { return Page(APage).Areas().First()->Columns().First()->GetRows(); }
  TdxPage& Page(int32_t AIndex) { return *View->DocumentLayout().Pages().GetItem(AIndex); }
  TdxRow& PageRow(int32_t APage, int32_t ARow) { return *PageRows(APage).GetItem(ARow); }
  TdxPageViewInfo& PageViewInfo(int32_t APage) { return *View->LookupPageViewInfoByPage(Page(APage)); }
  // The control's point over a logical point of page 0.
  TdxPoint PhysicalPoint(int32_t AX, int32_t AY) { return View->CreatePhysicalPoint(PageViewInfo(0), TdxPoint{AX, AY}); }
  // A point right of the row's last box, halfway down the row.
  TdxPoint RightOfRow(const TdxRow& ARow) {
    return PhysicalPoint(ARow.Boxes().Last()->Bounds().Right + 40, ARow.Bounds().Top + ARow.Bounds().Height() / 2);
  }
  template <class TCommand>
  void Click(const TdxPoint& APoint) {
    TCommand command(&Control);
    command.SetPhysicalPoint(APoint);
    command.Execute();
  }
  int32_t TopInvisibleHeight() { return static_cast<int32_t>(View->PageViewInfoGenerator().GetTopInvisibleHeight()); }
  int32_t Documents(int32_t AValue) { return View->GetLayoutUnitConverter().DocumentsToLayoutUnits(AValue); }
  // The page gaps are settled by a first rendering, as the first paint does.
  void Resize(int32_t AWidth, int32_t AHeight) {
    Control.BeginDocumentRendering();
    Control.EndDocumentRendering();
    View->PerformResize(TdxRect::CreateSize(0, 0, AWidth, AHeight));
  }
  void ShowManyPages(int32_t AViewHeight, int32_t APageCount = 5) {
    SetParagraphs(std::vector<std::u16string>(54 * APageCount, u"Paragraph"));
    FormatAndShow();
    Resize(3000, AViewHeight);
  }

  void ScrollTo(int64_t ATopInvisibleHeight) {
    View->VerticalScrollController().ScrollToAbsolutePosition(ATopInvisibleHeight);
    View->OnVerticalScroll();
  }

  TRecordingScrollBar FHorizontal;
  TRecordingScrollBar FVertical;
};

}  // namespace velmo::test
