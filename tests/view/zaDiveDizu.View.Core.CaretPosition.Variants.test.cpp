// The caret and the selection while a text box or a header is the active story.
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "view/TestDiveDizuViewFixture.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

namespace velmo::test {
namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

// Each test goes through one order: the text and the extra story first, then FormatAndShow, then
// Activate, then SelectIn. The later steps work on pages and on a story that must exist by then.
class TCaretVariants : public TViewTest {
protected:
  // Two pages of body text sharing one header, which is being edited with the caret at 4.
  void ShowTwoPagesEditingTheirHeader() {
    // Eighty one-line paragraphs are meant to overflow the first page, and the assertion on the
    // page count stops the helper if they do not.
    SetParagraphs(std::vector<std::u16string>(80, u"body"));
    TdxPieceTable& header = AddHeader(u"head line");
    FormatAndShow();
    ASSERT_GE(View->DocumentLayout().Pages().GetCount(), 2);
    LayOutHeaderRows(u"head line");
    Activate(header);
    SelectIn(4, 4);
  }
  // Gives each page a header area built by hand, with one column, one row and one text box. The
  // same section header stands behind every area, so only the page tells one from another.
  void LayOutHeaderRows(const std::u16string& AText) {
    TdxSection& section = *Model().GetSections()->GetItem(0);
    TdxSectionHeader& header = *section.GetInnerOddPageHeader();
    const TdxPageCollection& pages = View->DocumentLayout().Pages();
    for (int32_t i = 0; i < pages.GetCount(); ++i) {
      // The page is handed the area before it is filled, and the helper goes on using the pointer
      // without deleting it.
      auto* area = new TdxHeaderPageArea(header, &section);
      pages.GetItem(i)->SetHeader(area);
      area->SetBounds({0, 0, 5000, 200});
      area->SetContentBounds({0, 0, 5000, 200});
      TdxRow* row = area->Columns().Add(std::make_unique<TdxColumn>())->GetRows().Add(std::make_unique<TdxRow>());
      row->SetParagraph(static_cast<TdxPieceTable&>(*header.PieceTable()).GetParagraphs()->GetItem(0));
      row->SetBounds({0, 10, 5000, 100});
      TdxBox* box = row->Boxes().Add(std::make_unique<TdxTextBox>());
      box->SetStartPos({0, 0, 0});
      // The end position is the last character itself: the 9 characters of "head line" give offset
      // 8, so a caret at 4 falls inside the box. An empty text would give -1, so callers pass at
      // least one character.
      box->SetEndPos({0, static_cast<int32_t>(AText.size()) - 1, 0});
      box->SetBounds({0, 10, 1000, 100});
    }
  }
  // The model changes its active story first and the view is told afterwards, so a caret or
  // selection layout fetched after this call fits the new story. Section 0 is passed throughout,
  // so a header must belong to the first section.
  void Activate(TdxPieceTable& AStory) {
    Update([&] { Model().SetActivePieceTable(&AStory, Model().GetSections()->GetItem(0)); });
    View->OnActivePieceTableChanged();
  }
  // Call it after Activate, since it invalidates the caret and selection layout that the view
  // holds at that moment. Without the two calls the next Update could keep what was computed for
  // the earlier interval.
  void SelectIn(int32_t AStart, int32_t AEnd) {
    Update([&] { Model().GetSelection()->SetInterval(AStart, AEnd); });
    View->CaretPosition().Invalidate();
    View->SelectionLayout().Invalidate();
  }
};

TEST_F(TCaretVariants, ATextBoxBeingEditedKeepsItsFrameWithAnEmptySelection) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(0, u"boxed");
  FormatAndShow();
  Activate(box);
  SelectIn(2, 2);

  // Casting the address rather than the reference turns a wrong type into a null the test can
  // report, not an exception.
  ASSERT_NE(dynamic_cast<TdxTextBoxSelectionLayout*>(&View->SelectionLayout()), nullptr);
  View->SelectionLayout().Update();
  const TdxPage* page = View->DocumentLayout().Pages().First();
  const std::unique_ptr<TdxSelectionLayoutItemList> items = View->SelectionLayout().GetPageSelection(page);
  ASSERT_NE(items, nullptr);
  // An interval of 2 to 2 covers no text, so the single item can only be the frame of the box.
  ASSERT_EQ(items->Count(), 1);
  const auto* frame = dynamic_cast<const TdxResizableRectangularObjectSelectionLayout*>(items->GetItem(0));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Box(), page->GetInnerFloatingObjects()->First());
}

TEST_F(TCaretVariants, TheCaretInATextBoxStandsInTheBoxsOwnRows) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(0, u"boxed");
  FormatAndShow();
  Activate(box);
  SelectIn(3, 3);

  TdxCaretPosition& caret = View->CaretPosition();
  ASSERT_NE(dynamic_cast<TdxTextBoxCaretPosition*>(&caret), nullptr);
  ASSERT_TRUE(caret.Update(TLevel::Character));
  const TdxFloatingObjectBox& object = *View->DocumentLayout().Pages().First()->GetInnerFloatingObjects()->First();
  // The box carries a document layout of its own, and the caret's row comes from there, while its
  // page view info is still that of the main page.
  EXPECT_EQ(caret.LayoutPosition().Row(), object.DocumentLayout()->Pages().First()->Areas().First()->Columns().First()->GetRows().First());
  EXPECT_EQ(caret.PageViewInfo()->Page(), View->DocumentLayout().Pages().First());
}

TEST_F(TCaretVariants, AHitOverTheEditedTextBoxGoesIntoItsOwnRowsAndBesideItIntoTheMainStory) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(0, u"boxed");
  FormatAndShow();
  Activate(box);
  TdxPage& page = *View->DocumentLayout().Pages().First();
  TdxFloatingObjectBox& object = *page.GetInnerFloatingObjects()->First();
  const TdxRow& ownRow = *object.DocumentLayout()->Pages().First()->Areas().First()->Columns().First()->GetRows().First();
  const TdxPageViewInfo& info = *View->LookupPageViewInfoByPage(page);
  // Turns the middle of a layout rectangle into the physical point that the hit test takes.
  const auto centre = [&](const TdxRect& ABounds) {
    return View->CreatePhysicalPoint(info, {(ABounds.Left + ABounds.Right) / 2, (ABounds.Top + ABounds.Bottom) / 2});
  };

  const std::unique_ptr<TzaDiveDizuHitTestResult> inside = View->CalculateNearestCharacterHitTest(centre(ownRow.Bounds()), box);
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->GetPieceTable(), &box);
  EXPECT_EQ(inside->Row(), &ownRow);
  EXPECT_EQ(inside->FloatingObjectBox(), &object);
  EXPECT_EQ(inside->FloatingObjectBoxPage(), &page);

  const TdxRow& mainRow = *Rows().Last();
  // The edited box is still passed as the story here, yet the answer must name the main story,
  // because the point lies over its row.
  const std::unique_ptr<TzaDiveDizuHitTestResult> beside = View->CalculateNearestCharacterHitTest(centre(mainRow.Bounds()), box);
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(beside->GetPieceTable(), &Story());
  EXPECT_EQ(beside->Row(), &mainRow);
}

TEST_F(TCaretVariants, ATextBoxCaretWithoutAnAnchorIsNeverValid) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(0, u"boxed");
  FormatAndShow();
  Activate(box);
  auto& textBox = static_cast<TdxTextBoxContentType&>(*box.ContentType());
  TdxRunBase* anchor = textBox.AnchorRun();
  // The anchor run ties the box to a place in the main text. Without it no page can be found, so
  // the position fails even at page level.
  textBox.SetAnchorRun(nullptr);
  EXPECT_FALSE(View->CaretPosition().Update(TLevel::Character));
  EXPECT_FALSE(View->CaretPosition().LayoutPosition().IsValid(TLevel::Page));
  // Puts the link back before teardown. The checks above use EXPECT, which does not leave the
  // test, so this line is reached when they fail too.
  textBox.SetAnchorRun(anchor);
}

TEST_F(TCaretVariants, ACaretInAHeaderLandsOnTheHeadersRowOfThePage) {
  // An ASSERT inside the helper only leaves the helper, so the macro is what ends the test when
  // the setup fails.
  ASSERT_NO_FATAL_FAILURE(ShowTwoPagesEditingTheirHeader());

  // The same header shows on both pages: the caret goes to the one where it is edited.
  TdxHeaderFooterCaretPosition caret(*View, 1);
  ASSERT_TRUE(caret.Update(TLevel::Character));
  const TdxPage& page = *View->DocumentLayout().Pages().GetItem(1);
  EXPECT_EQ(caret.LayoutPosition().PageArea(), page.Header());
  EXPECT_EQ(caret.LayoutPosition().Row(), page.Header()->Columns().First()->GetRows().First());
  EXPECT_EQ(caret.PageViewInfo()->Page(), &page);
  const TdxRect bounds = caret.CalculateCaretBounds();
  // The row was placed from 10 to 110 at most and its box likewise, and the caret has to stay
  // within the narrower span checked here.
  EXPECT_GE(bounds.Top, 10);
  EXPECT_LE(bounds.Bottom, 100);
  EXPECT_GT(bounds.Height(), 0);
}

TEST_F(TCaretVariants, ANewPreferredPageMovesAnExistingHeaderCaretThere) {
  ASSERT_NO_FATAL_FAILURE(ShowTwoPagesEditingTheirHeader());
  TdxHeaderFooterCaretPosition caret(*View, 0);
  ASSERT_TRUE(caret.Update(TLevel::Character));
  ASSERT_EQ(caret.LayoutPosition().Page(), View->DocumentLayout().Pages().GetItem(0));

  // The new index is picked up by the next Update, once Invalidate has dropped the position found
  // on page 0. Both the layout position and the bounds position are checked, so neither may stay
  // behind.
  caret.SetPreferredPageIndex(1);
  caret.Invalidate();
  ASSERT_TRUE(caret.Update(TLevel::Character));
  EXPECT_EQ(caret.LayoutPosition().Page(), View->DocumentLayout().Pages().GetItem(1));
  EXPECT_EQ(caret.CaretBoundsPosition().Page(), View->DocumentLayout().Pages().GetItem(1));
}

TEST_F(TCaretVariants, AnExplicitCaretInAHeaderIsClampedToTheHeader) {
  SetParagraphs({u"a long body paragraph"});
  TdxPieceTable& header = AddHeader(u"head");
  FormatAndShow();
  LayOutHeaderRows(u"head");
  Activate(header);
  TdxHeaderFooterCaretPosition caret(*View, 0);
  // The body has 21 characters and the header 4, so a position clamped to the end of the wrong
  // story would show.
  const std::unique_ptr<TdxCaretPosition> beyond = caret.CreateExplicitCaretPosition(1000);
  EXPECT_EQ(beyond->GetLogPosition(), header.GetDocumentEndLogPosition());
  EXPECT_NE(dynamic_cast<TdxExplicitHeaderFooterCaretPosition*>(beyond.get()), nullptr);
  EXPECT_EQ(caret.CreateExplicitCaretPosition(-3)->GetLogPosition(), 0);
}

}  // namespace
}  // namespace velmo::test
