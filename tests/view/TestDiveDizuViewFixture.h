#pragma once

// A test view over the test control's document: helpers that fill the main story,
// lay it all out and show it, and set the selection.

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

class TViewTest : public ::testing::Test {
protected:
  TViewTest() { Control.SetActiveView(View.get()); }
  ~TViewTest() override { Control.SetActiveView(nullptr); }

  TdxDocumentModel& Model() { return *Control.GetDocumentModel(); }
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  void Update(const std::function<void()>& AAction) { InModelUpdate(Model(), AAction); }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }
  // One paragraph per text.
  void SetParagraphs(const std::vector<std::u16string>& ATexts) { FillWithParagraphs(Story(), ATexts); }
  // Splits run ARunIndex of paragraph AParagraph at AOffset.
  void Split(int32_t AParagraph, int32_t ARunIndex, int32_t AOffset) {
    Update([&] { Story().SplitTextRun(AParagraph, ARunIndex, AOffset); });
  }
  void SetDoubleFontSize(int32_t ARunIndex, int32_t AValue) {
    Update([&] { Run(ARunIndex).GetCharacterProperties()->SetDoubleFontSize(AValue); });
  }
  // Lays the whole document out and shows it in a 1000 x 1000 viewport.
  void FormatAndShow() {
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  }
  void Select(int32_t AStart, int32_t AEnd) {
    Update([&] { Model().GetSelection()->SetInterval(AStart, AEnd); });
    View->CaretPosition().Invalidate();
  }
  TdxRowCollection& Rows() { return View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows(); }

  TTestDiveDizuControl Control;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
};

}  // namespace velmo::test
