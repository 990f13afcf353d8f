#pragma once

// The test control's simple and draft views over its document: helpers that fill the
// main story and lay it out synchronously, as the background formatter would.

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/zaDiveDizu.View.Draft.h"
#include "view/zaDiveDizu.View.Simple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {

// Lays the whole main story out again from its start.
inline void FormatAll(TdxDocumentFormattingController& AController) {
  AController.Reset(false);
  TdxDocumentFormatter formatter(AController);
  while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
  }
}

class TNonPrintViewTest : public ::testing::Test {
protected:
  TdxDocumentModel& Model() { return *Control.GetDocumentModel(); }
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  TdxSection& Section() { return static_cast<TdxSection&>(*Model().GetSections()->First()); }
  void SetParagraphs(const std::vector<std::u16string>& ATexts) { FillWithParagraphs(Story(), ATexts); }
  // Activates the view of AType over a viewport of AWidth x AHeight layout units.
  TzaDiveDizuView& Show(TzaDiveDizuViewType AType, int32_t AWidth = 3000, int32_t AHeight = 3000) {
    return Control.ActivateView(AType, TdxRect::CreateSize(0, 0, AWidth, AHeight));
  }
  // Lays everything out and shows it again over the view's bounds.
  void FormatAndShow(TzaDiveDizuView& AView) {
    FormatAll(AView.FormattingController());
    AView.PerformResize(AView.GetBounds());
  }
  TdxSimpleView& Simple() { return static_cast<TdxSimpleView&>(*Control.Views().GetViewByType(TzaDiveDizuViewType::Simple)); }
  TdxDraftView& Draft() { return static_cast<TdxDraftView&>(*Control.Views().GetViewByType(TzaDiveDizuViewType::Draft)); }
  static TdxPage& Page(TzaDiveDizuView& AView, int32_t AIndex) { return *AView.DocumentLayout().Pages().GetItem(AIndex); }
  static TdxColumn& FirstColumn(TzaDiveDizuView& AView) { return *Page(AView, 0).Areas().First()->Columns().First(); }

  TTestDiveDizuControl Control;
};

}  // namespace velmo::test
