// The caret and the selection while a text box or a header is the active story.
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "view/TestDiveDizuViewFixture.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

namespace velmo::test {
namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

class TCaretVariants : public TViewTest {
protected:
  // A square-wrapped text box anchored at the main story's start, holding AText.
  TdxPieceTable& AddTextBox(const std::u16string& AText) {
    TdxPieceTable* story = nullptr;
    Update([&] {
      TdxFloatingObjectAnchorRun* run = Story().InsertFloatingObjectAnchor(0);
      TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model());
      run->SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(*run, textBox));
      TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
      properties.SetActualSize({2880, 1440});
      properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
      story = static_cast<TdxPieceTable*>(textBox.PieceTable());
      story->InsertText(0, AText);
    });
    return *story;
  }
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
  void Activate(TdxPieceTable& AStory) {
    Update([&] { Model().SetActivePieceTable(&AStory, Model().GetSections()->GetItem(0)); });
    View->OnActivePieceTableChanged();
  }
  void SelectIn(int32_t AStart, int32_t AEnd) {
    Update([&] { Model().GetSelection()->SetInterval(AStart, AEnd); });
    View->CaretPosition().Invalidate();
    View->SelectionLayout().Invalidate();
  }
};

TEST_F(TCaretVariants, ATextBoxBeingEditedKeepsItsFrameWithAnEmptySelection) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(u"boxed");
  FormatAndShow();
  Activate(box);
  SelectIn(2, 2);

  ASSERT_NE(dynamic_cast<TdxTextBoxSelectionLayout*>(&View->SelectionLayout()), nullptr);
  View->SelectionLayout().Update();
  const TdxPage* page = View->DocumentLayout().Pages().First();
  const std::unique_ptr<TdxSelectionLayoutItemList> items = View->SelectionLayout().GetPageSelection(page);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->Count(), 1);
  const auto* frame = dynamic_cast<const TdxResizableRectangularObjectSelectionLayout*>(items->GetItem(0));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Box(), page->GetInnerFloatingObjects()->First());
}

TEST_F(TCaretVariants, TheCaretInATextBoxStandsInTheBoxsOwnRows) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(u"boxed");
  FormatAndShow();
  Activate(box);
  SelectIn(3, 3);

  TdxCaretPosition& caret = View->CaretPosition();
  ASSERT_NE(dynamic_cast<TdxTextBoxCaretPosition*>(&caret), nullptr);
  ASSERT_TRUE(caret.Update(TLevel::Character));
  const TdxFloatingObjectBox& object = *View->DocumentLayout().Pages().First()->GetInnerFloatingObjects()->First();
  EXPECT_EQ(caret.LayoutPosition().Row(), object.DocumentLayout()->Pages().First()->Areas().First()->Columns().First()->GetRows().First());
  EXPECT_EQ(caret.PageViewInfo()->Page(), View->DocumentLayout().Pages().First());
}

TEST_F(TCaretVariants, ATextBoxCaretWithoutAnAnchorIsNeverValid) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(u"boxed");
  FormatAndShow();
  Activate(box);
  auto& textBox = static_cast<TdxTextBoxContentType&>(*box.ContentType());
  TdxRunBase* anchor = textBox.AnchorRun();
  textBox.SetAnchorRun(nullptr);
  EXPECT_FALSE(View->CaretPosition().Update(TLevel::Character));
  EXPECT_FALSE(View->CaretPosition().LayoutPosition().IsValid(TLevel::Page));
  textBox.SetAnchorRun(anchor);
}

TEST_F(TCaretVariants, ACaretInAHeaderLandsOnTheHeadersRowOfThePage) {
  SetParagraphs({u"body"});
  TdxPieceTable& header = AddHeader(u"head line");
  FormatAndShow();
  Activate(header);
  SelectIn(4, 4);

  TdxHeaderFooterCaretPosition caret(*View, 0);
  ASSERT_TRUE(caret.Update(TLevel::Character));
  const TdxPage& page = *View->DocumentLayout().Pages().First();
  ASSERT_NE(page.Header(), nullptr);
  EXPECT_EQ(caret.LayoutPosition().PageArea(), page.Header());
  EXPECT_EQ(caret.LayoutPosition().Row(), page.Header()->Columns().First()->GetRows().First());
  EXPECT_EQ(caret.PageViewInfo()->Page(), &page);
}

TEST_F(TCaretVariants, AnExplicitCaretInAHeaderIsClampedToTheHeader) {
  SetParagraphs({u"a long body paragraph"});
  TdxPieceTable& header = AddHeader(u"head");
  FormatAndShow();
  Activate(header);
  TdxHeaderFooterCaretPosition caret(*View, 0);
  const std::unique_ptr<TdxCaretPosition> beyond = caret.CreateExplicitCaretPosition(1000);
  EXPECT_EQ(beyond->GetLogPosition(), header.GetDocumentEndLogPosition());
  EXPECT_NE(dynamic_cast<TdxExplicitHeaderFooterCaretPosition*>(beyond.get()), nullptr);
  EXPECT_EQ(caret.CreateExplicitCaretPosition(-3)->GetLogPosition(), 0);
}

}  // namespace
}  // namespace velmo::test
