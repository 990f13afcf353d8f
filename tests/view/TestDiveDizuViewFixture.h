#pragma once

// A test view over the test control's document: helpers that fill the main story, add
// pictures, text boxes and headers, lay it all out and show it, and set the selection.

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Image.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// A square-wrapped 2 x 1 inch text box anchored at APosition of AStory, holding AText.
inline TdxPieceTable& AddSquareTextBox(TdxDocumentModel& AModel, TdxPieceTable& AStory, int32_t APosition,
                                       const std::u16string& AText) {
  TdxPieceTable* story = nullptr;
  InModelUpdate(AModel, [&] {
    TdxFloatingObjectAnchorRun* run = AStory.InsertFloatingObjectAnchor(APosition);
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(AModel);
    run->SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(*run, textBox));
    TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
    properties.SetActualSize({2880, 1440});
    properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    story = static_cast<TdxPieceTable*>(textBox.PieceTable());
    story->InsertText(0, AText);
  });
  return *story;
}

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
    View->FormatDocument();
    View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  }
  void Select(int32_t AStart, int32_t AEnd) {
    Update([&] { Model().GetSelection()->SetInterval(AStart, AEnd); });
    View->CaretPosition().Invalidate();
  }
  // A 20 x 10 picture at 100 %.
  TdxInlinePictureRun* InsertPicture(int32_t ALogPosition) {
    TdxInlinePictureRun* result = nullptr;
    Update([&] {
      auto image = std::make_unique<TdxOfficeImage>();
      image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
      TdxOfficeImageReference picture(&Model().ImageCache(), Model().ImageCache().FindOrAdd(std::move(image)));
      result = Story().InsertInlinePicture(ALogPosition, picture, 100, 100);
    });
    return result;
  }
  TdxPieceTable& AddTextBox(int32_t APosition, const std::u16string& AText) {
    return AddSquareTextBox(Model(), Story(), APosition, AText);
  }
  // "a", a picture, "b", laid out with the picture selected and its selection layout built.
  void ShowSelectedPicture() {
    SetParagraphs({u"ab"});
    InsertPicture(1);
    FormatAndShow();
    Select(1, 2);
    View->SelectionLayout().Invalidate();
    View->SelectionLayout().Update();
  }
  // The first section's odd header holding AText.
  TdxPieceTable& AddHeader(const std::u16string& AText) {
    TdxSection& section = *Model().GetSections()->GetItem(0);
    TdxPieceTable* story = nullptr;
    Update([&] {
      section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
      story = static_cast<TdxPieceTable*>(section.GetInnerOddPageHeader()->PieceTable());
      story->InsertText(0, AText);
    });
    return *story;
  }
  TdxRowCollection& Rows() { return View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows(); }

  TTestDiveDizuControl Control;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
};

}  // namespace velmo::test
