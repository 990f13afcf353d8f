/*
 * Checks which items the selection layout builds for the first page: row highlights, whole table
 * cells or frames around pictures and floating objects. Most tests follow one path: build the text
 * and its objects, FormatAndShow, select a range with SelectAndInvalidate, then read the items
 * with FirstPageItems. Positions count field marks, pictures and anchors as one character each, so
 * every insertion shifts what follows it. The last test stops formatting halfway to show that
 * building the selection does not push the formatter on.
 */
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include "TestBackgroundFormatter.h"
#include "TestDiveDizuViewFixture.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "platform/Platform.Image.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

namespace velmo::test {
namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

class SelectionLayoutViewTest : public TViewTest {
protected:
  // The items of the first page, in order.
  std::vector<IdxSelectionLayoutItem*> FirstPageItems() {
    // Update has to come first, because asking an invalid layout for a page selection is an
    // internal error.
    View->SelectionLayout().Update();
    std::vector<IdxSelectionLayoutItem*> result;
    // The list is kept in the fixture, not in a local, so it outlives this call and a test can
    // tell a null list from an empty one. Null becomes an empty vector here.
    Items = View->SelectionLayout().GetPageSelection(View->DocumentLayout().Pages().First());
    if (Items)
      for (int32_t i = 0; i < Items->Count(); ++i) result.push_back(Items->GetItem(i));
    return result;
  }
  // Finds the box of a single character by bringing a layout position up to date at character
  // level. The bounds are returned by value, as the position itself ends with the call.
  TdxRect CharacterBounds(int32_t ALogPosition) {
    TdxDocumentLayoutPosition position(&View->DocumentLayout(), &Story(), ALogPosition);
    EXPECT_TRUE(position.Update(View->DocumentLayout().Pages(), TLevel::Character));
    return position.Character()->Bounds();
  }
  // AEnd is exclusive: (2, 2) selects nothing and (4, 5) just the character at 4. Invalidating
  // makes the next Update build the items anew.
  void SelectAndInvalidate(int32_t AStart, int32_t AEnd) {
    Select(AStart, AEnd);
    View->SelectionLayout().Invalidate();
  }

  std::unique_ptr<TdxSelectionLayoutItemList> Items;
};

TEST_F(SelectionLayoutViewTest, ThreeRowsGiveARowItemAnEntireRowItemAndARowItem) {
  std::u16string text;
  // 60 words of 5 characters make 300, meant to wrap into three rows or more. The row count
  // depends on the measured widths, so it is asserted below.
  for (int32_t i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  FormatAndShow();
  ASSERT_GE(Rows().GetCount(), 3);
  // The range starts inside the first row and ends inside the third, which leaves the second as
  // the one row covered from end to end.
  const int32_t start = Rows().GetItem(0)->GetFirstPosition(Story()).LogPosition() + 3;
  const int32_t end = Rows().GetItem(2)->GetFirstPosition(Story()).LogPosition() + 4;
  SelectAndInvalidate(start, end);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 3u);
  // The exact class is compared, since a cast to the shared row base would accept a partial and an
  // entire row alike.
  EXPECT_EQ(std::type_index(items[0]->ClassType()), std::type_index(typeid(TdxRowSelectionLayout)));
  EXPECT_EQ(std::type_index(items[1]->ClassType()), std::type_index(typeid(TdxEntireRowSelectionLayout)));
  EXPECT_EQ(std::type_index(items[2]->ClassType()), std::type_index(typeid(TdxRowSelectionLayout)));
  const auto bounds = [&](size_t AIndex) { return static_cast<TdxRowSelectionLayoutBase*>(items[AIndex])->Bounds(); };
  const int32_t firstRowLast = Rows().GetItem(0)->GetLastPosition(Story()).LogPosition();
  EXPECT_EQ(bounds(0).Left, CharacterBounds(start).Left);
  EXPECT_EQ(bounds(0).Right, CharacterBounds(firstRowLast).Right);
  EXPECT_EQ(bounds(1).Top, Rows().GetItem(1)->Bounds().Top);
  EXPECT_EQ(bounds(1).Bottom, Rows().GetItem(1)->Bounds().Bottom);
  EXPECT_EQ(bounds(2).Left, Rows().GetItem(2)->Boxes().First()->Bounds().Left);
  // The end is exclusive, so the last highlighted character is end - 1; for the same reason
  // HitTest accepts start and refuses end.
  EXPECT_EQ(bounds(2).Right, CharacterBounds(end - 1).Right);
  EXPECT_TRUE(View->SelectionLayout().HitTest(start, {}));
  EXPECT_FALSE(View->SelectionLayout().HitTest(end, {}));
}

TEST_F(SelectionLayoutViewTest, AnEmptySelectionGivesNoItems) {
  SetParagraphs({u"text"});
  FormatAndShow();
  SelectAndInvalidate(2, 2);
  EXPECT_TRUE(FirstPageItems().empty());
  EXPECT_EQ(Items, nullptr);
}

TEST_F(SelectionLayoutViewTest, AWholeCellIsSelectedAsTheCellRectangle) {
  SetParagraphs({u"before", u""});
  TdxTable* table = nullptr;
  Update([&] {
    table = Story().InsertTable(Paragraph(1).GetLogPosition(), 2, 2, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
  });
  TdxTableCell& cell = *table->Rows().GetItem(1)->Cells().GetItem(1);
  Update([&] { Story().InsertText(Paragraph(cell.StartParagraphIndex()).GetLogPosition(), u"cell text"); });
  FormatAndShow();
  // Looked up after the text went in and was formatted, so that the range spans the whole content
  // of the cell. Covering all of it is what gives a cell item instead of a row highlight.
  const TdxSimpleParagraph& paragraph = Paragraph(cell.StartParagraphIndex());
  SelectAndInvalidate(paragraph.GetLogPosition(), paragraph.GetLogPosition() + paragraph.Length());
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  auto* item = dynamic_cast<TdxTableCellSelectionLayout*>(items[0]);
  ASSERT_NE(item, nullptr);
  // Compares addresses: the layout cell of the item must refer to this very model cell, not to one
  // that looks the same.
  EXPECT_EQ(&item->Cell().Cell(), &cell);
  EXPECT_EQ(item->Bounds(), item->Cell().TableViewInfo().GetCellBounds(item->Cell()));
  // Guards the comparison above, which two empty rectangles would also pass.
  EXPECT_GT(item->Bounds().Width(), 0);
}

TEST_F(SelectionLayoutViewTest, ANestedCellInsideASelectedOuterCellGivesTheOuterCellOnly) {
  SetParagraphs({u"before", u""});
  TdxTable* outer = nullptr;
  Update([&] {
    outer = Story().InsertTable(Paragraph(1).GetLogPosition(), 1, 2, TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880);
  });
  TdxTableCell& outerCell = *outer->Rows().GetItem(0)->Cells().GetItem(0);
  Update([&] {
    Story().InsertTable(Paragraph(outerCell.StartParagraphIndex()).GetLogPosition(), 1, 1,
                        TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
  });
  FormatAndShow();
  // Both paragraphs are read after the nested table exists, so the range runs over its cell too.
  // That cell is fully selected as well, yet must not add a second item.
  const TdxSimpleParagraph& first = Paragraph(outerCell.StartParagraphIndex());
  const TdxSimpleParagraph& last = Paragraph(outerCell.EndParagraphIndex());
  SelectAndInvalidate(first.GetLogPosition(), last.GetLogPosition() + last.Length());
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  auto* item = dynamic_cast<TdxTableCellSelectionLayout*>(items[0]);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(&item->Cell().Cell(), &outerCell);
}

TEST_F(SelectionLayoutViewTest, OneInlinePictureGivesOneResizableFrameAndNoHighlight) {
  SetParagraphs({u"ab"});
  InsertPicture(1);
  FormatAndShow();
  // The picture went in between "a" and "b", so it is the only thing at position 1.
  SelectAndInvalidate(1, 2);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  auto* frame = dynamic_cast<TdxRectangularObjectSelectionLayout*>(items[0]);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->GetResizable());
  EXPECT_EQ(View->SelectionLayout().GetItem(0).HotZones().Count(), 8);
}

TEST_F(SelectionLayoutViewTest, AFieldWhoseResultIsOnePictureIsFramedLikeThePicture) {
  SetParagraphs({u"ab"});
  InsertPicture(1);
  // Code "a" (hidden), result the picture: start mark, "a", separator, picture, end mark, "b".
  TdxField* field = nullptr;
  Update([&] {
    // Start 0, a code of one character and a result of one. The marks that are added move the
    // picture from position 1 to 3.
    field = Story().CreateField(0, 1, 1);
    field->SetIsCodeView(false);
  });
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->Result().End() - field->Result().Start(), 1);
  FormatAndShow();
  // Covers the field at 0 to 4 and leaves out "b" at 5. Five positions are selected, but the
  // picture is the only visible one, so it is framed as if picked alone.
  SelectAndInvalidate(0, 5);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  auto* frame = dynamic_cast<TdxRectangularObjectSelectionLayout*>(items[0]);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->GetResizable());
  EXPECT_NE(dynamic_cast<TdxInlinePictureBox*>(frame->Box()), nullptr);
}

TEST_F(SelectionLayoutViewTest, AFieldWithMoreThanThePictureInItsResultIsHighlighted) {
  SetParagraphs({u"abc"});
  InsertPicture(1);
  // A result of two takes in the picture and "b". The field then fills 0 to 5 with "c" at 6, so
  // the selection (0, 6) is the whole field and nothing more.
  Update([&] { Story().CreateField(0, 1, 2)->SetIsCodeView(false); });
  FormatAndShow();
  SelectAndInvalidate(0, 6);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NE(dynamic_cast<TdxRowSelectionLayoutBase*>(items[0]), nullptr);
}

class FloatingObjectSelectionTest : public SelectionLayoutViewTest {
protected:
  // A square-wrapped picture anchored at AAnchor of the main story.
  void AddFloatingPicture(int32_t AAnchor) {
    Update([&] {
      // The anchor takes a position of its own in the text: inserted at 4, it stands right after
      // "some" and the rest starts at 5.
      TdxFloatingObjectAnchorRun* run = Story().InsertFloatingObjectAnchor(AAnchor);
      auto image = std::make_unique<TdxOfficeImage>();
      image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
      // The image moves into the model's cache, and the run's content is built on a reference to
      // that entry.
      TdxOfficeImageReference picture(&Model().ImageCache(), Model().ImageCache().FindOrAdd(std::move(image)));
      run->SetContent(std::make_unique<TdxPictureFloatingObjectContent>(*run, picture));
      TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
      properties.SetActualSize({1440, 720});
      properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    });
  }
  // Needs a formatted document, since the object is looked up in the layout of the first page.
  TdxFloatingObjectBox* PageObject() { return View->DocumentLayout().Pages().First()->GetInnerFloatingObjects()->First(); }
};

TEST_F(FloatingObjectSelectionTest, SelectingTheAnchorAloneFramesTheObjectForResizing) {
  SetParagraphs({u"some text"});
  AddFloatingPicture(4);
  FormatAndShow();
  ASSERT_NE(PageObject(), nullptr);
  SelectAndInvalidate(4, 5);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  auto* frame = dynamic_cast<TdxRectangularObjectSelectionLayout*>(items[0]);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->GetResizable());
  EXPECT_EQ(frame->Box(), PageObject());
}

TEST_F(FloatingObjectSelectionTest, TextAroundAnAnchorIsHighlightedAndTheObjectFramedBeside) {
  SetParagraphs({u"some text"});
  AddFloatingPicture(4);
  FormatAndShow();
  // The anchor at 4 lies inside the range with text on both sides. The frame comes before the row
  // highlight and cannot be resized, unlike when the anchor is selected alone.
  SelectAndInvalidate(1, 8);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 2u);
  auto* frame = dynamic_cast<TdxRectangularObjectSelectionLayout*>(items[0]);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->GetResizable());
  EXPECT_EQ(frame->Box(), PageObject());
  EXPECT_NE(dynamic_cast<TdxRowSelectionLayoutBase*>(items[1]), nullptr);
}

TEST_F(FloatingObjectSelectionTest, TextBeforeTheAnchorFramesNothing) {
  SetParagraphs({u"some text"});
  AddFloatingPicture(4);
  FormatAndShow();
  // The exclusive end stops just short of the anchor at 4.
  SelectAndInvalidate(0, 4);
  const std::vector<IdxSelectionLayoutItem*> items = FirstPageItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NE(dynamic_cast<TdxRowSelectionLayoutBase*>(items[0]), nullptr);
}

TEST_F(SelectionLayoutViewTest, PageSelectionWhileInvalidIsAnInternalError) {
  // No Update has run here, so the layout is still invalid when the page is asked for.
  EXPECT_EQ(MessageOf([&] { View->SelectionLayout().GetPageSelection(nullptr); }), u"An internal error occurred");
}

TEST_F(SelectionLayoutViewTest, BuildingTheSelectionLayoutNeverMakesTheFormatterTakeAStep) {
  std::vector<std::u16string> texts(54 * 3, u"Paragraph");
  SetParagraphs(texts);
  TdxDocumentFormatter formatter(View->FormattingController());
  // Only 60 rows are formatted of at least 162, one or more for each paragraph, so the last page
  // is left unfinished, as asserted below.
  for (int32_t i = 0; i < 60; ++i) formatter.FormatNextRow();
  View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  TTestBackgroundFormatter background(View->FormattingController());
  Control.SetFormatter(&background);
  const int32_t pages = View->DocumentLayout().Pages().GetCount();
  ASSERT_FALSE(View->DocumentLayout().Pages().Last()->PrimaryFormattingComplete());
  // Reaches far past the formatted rows, which is where a layout that waited for missing text
  // would ask the formatter for more steps.
  SelectAndInvalidate(5, Story().GetDocumentEndLogPosition());
  View->SelectionLayout().Update();
  EXPECT_EQ(background.CallerSteps, 0);
  EXPECT_EQ(background.WorkerSteps, 0);
  EXPECT_EQ(View->DocumentLayout().Pages().GetCount(), pages);
  EXPECT_NE(View->SelectionLayout().GetPageSelection(View->DocumentLayout().Pages().First()), nullptr);
  // Control belongs to the fixture and outlives the local formatter, so it must let go of the
  // pointer.
  Control.SetFormatter(nullptr);
}

}  // namespace
}  // namespace velmo::test
