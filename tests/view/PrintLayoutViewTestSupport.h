/*
 * Builds small documents in a test control's model and formats them in the foreground, row by row,
 * so that tests can check the view's pages at once. Tests first shape the model through the
 * helpers, which make their changes inside model updates, then call FormatAndShow; page bounds and
 * row tops are read from the view infos that this leaves behind. Changing the active story or the
 * selection also tells the view, whose own state would otherwise be out of date.
 */
#pragma once

// The test control showing its print layout view, with helpers that add headers,
// footers, text boxes, pages and sections and lay it all out.

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/zaDiveDizu.View.PrintLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmo::test {

class TPrintLayoutViewTest : public ::testing::Test {
protected:
  TPrintLayoutViewTest() { Control.SetActiveView(&View); }
  // The view is detached before the members are destroyed, so the control does not go down with an
  // active view still set.
  ~TPrintLayoutViewTest() override { Control.SetActiveView(nullptr); }

  TdxDocumentModel& Model() { return *Control.GetDocumentModel(); }
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  TdxSection& Section(int32_t AIndex = 0) { return *Model().GetSections()->GetItem(AIndex); }
  void Update(const std::function<void()>& AAction) { InModelUpdate(Model(), AAction); }

  // The story is looked up only after the update that adds it, then filled with one paragraph for
  // each text. AddHeader and AddFooter pass the lists of the first section.
  TdxPieceTable& AddStory(TdxSectionHeadersFootersBase& AList, TzaDiveDizuHeaderFooterType AType,
                          const std::vector<std::u16string>& ATexts) {
    Update([&] { AList.Add(AType); });
    auto& story = *static_cast<TdxPieceTable*>(AList.GetObjectCore(AType)->PieceTable());
    FillWithParagraphs(story, ATexts);
    return story;
  }
  TdxPieceTable& AddHeader(TzaDiveDizuHeaderFooterType AType, const std::vector<std::u16string>& ATexts) {
    return AddStory(Section().Headers(), AType, ATexts);
  }
  TdxPieceTable& AddFooter(TzaDiveDizuHeaderFooterType AType, const std::vector<std::u16string>& ATexts) {
    return AddStory(Section().Footers(), AType, ATexts);
  }
  // The cast is unchecked: AStory must belong to a header or footer, not to the main text or a
  // text box.
  static const TdxSectionHeaderFooterBase& StoryOf(const TdxPieceTable& AStory) {
    return static_cast<const TdxSectionHeaderFooterBase&>(*AStory.ContentType());
  }
  // A square-wrapped text box anchored at the main story's start, holding AText.
  TdxPieceTable& AddTextBox(const std::u16string& AText) { return AddSquareTextBox(Model(), Story(), 0, AText); }
  // ACount short paragraphs, each but the first starting a page.
  void SetPages(int32_t ACount) {
    // The loop below starts at 1 because the first paragraph begins a page anyway: with ACount 3,
    // paragraphs 1 and 2 get a break, which makes three pages.
    FillWithParagraphs(Story(), std::vector<std::u16string>(static_cast<size_t>(ACount), u"Page"));
    Update([&] {
      for (int32_t i = 1; i < ACount; ++i) Story().GetParagraphs()->GetItem(i)->SetPageBreakBefore(true);
    });
  }
  // Three one-page sections after the main story's three paragraphs; later sections are linked to the first.
  void SetThreeSections() {
    SetPages(3);
    Update([&] {
      // The page breaks go, so that the sections alone part the pages and no paragraph asks for a
      // second break.
      for (int32_t i = 0; i < 3; ++i) Story().GetParagraphs()->GetItem(i)->SetPageBreakBefore(false);
    });
    // Works from the last paragraph back to the first split: inserting at paragraph 2 leaves the
    // index and position of paragraph 1 untouched.
    for (int32_t i = 2; i >= 1; --i) Model().InsertSection(Story().GetParagraphs()->GetItem(i)->GetLogPosition());
  }
  // A header or footer is activated together with the first section; other stories get no section.
  // The view is told once the model's update has ended.
  void Activate(TdxPieceTable& AStory) {
    TdxSection* section = AStory.GetIsHeaderFooter() ? &Section() : nullptr;
    Update([&] { Model().SetActivePieceTable(&AStory, section); });
    View.OnActivePieceTableChanged();
  }
  // Equal ends make an empty selection, a bare caret. The caret position the view worked out
  // earlier is invalidated, as it belongs to the old place.
  void Select(int32_t APosition) {
    Update([&] { Model().GetSelection()->SetInterval(APosition, APosition); });
    View.CaretPosition().Invalidate();
  }
  // Lays everything out, finishes the pages and shows them in a viewport AWidth units wide.
  void FormatAndShow(int32_t AWidth) {
    // The order matters: the controller starts over, rows are formatted until the formatter
    // reports Finish, the pages get their final pass, and only then does the resize show them. The
    // loop's body is empty because its condition does the work.
    View.FormattingController().Reset(false);
    TdxDocumentFormatter formatter(View.FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    TdxParagraphFinalFormatter(View.DocumentLayout()).FormatPages(View.DocumentLayout().Pages());
    View.PerformResize(TdxRect::CreateSize(0, 0, AWidth, 12000));
  }
  const TdxRect& PageBounds(int32_t AIndex) { return View.GetPageViewInfos().GetItem(AIndex)->Bounds(); }
  // Pages side by side share a top and the set keeps it once, so its size is the number of page
  // rows: tops 10, 10 and 900 give two.
  std::set<int32_t> RowTops() {
    std::set<int32_t> tops;
    for (int32_t i = 0; i < View.GetPageViewInfos().GetCount(); ++i) tops.insert(PageBounds(i).Top);
    return tops;
  }

  // Declared before View, whose initializer asks the control for its print layout view. View is
  // only a reference into the control's views and must not be used after it.
  TTestDiveDizuControl Control;
  TdxPrintLayoutView& View =
      static_cast<TdxPrintLayoutView&>(*Control.Views().GetViewByType(TzaDiveDizuViewType::PrintLayout));
};

}  // namespace velmo::test
