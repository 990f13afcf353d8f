// The containers of the layout tree and the paragraph box cache.
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"

#include "LayoutTestBoxes.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

namespace {

// Runs the call and gives back the message of the exception it raises. The fallback text differs
// from the expected messages, so a call that raises nothing fails its comparison with a readable
// value; exceptions of other types pass through to the test framework.
template <class TCall>
std::u16string MessageOf(TCall ACall) {
  try {
    ACall();
  } catch (const EPlatformException& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

class DocumentLayoutTest : public ::testing::Test {
protected:
  void SetUp() override { Story.InsertText(0, u"one two"); }

  // A column of one row over "one".
  std::unique_ptr<TdxColumn> ColumnWithRow() {
    // The box covers run 0 from offset 0 to 2, both inclusive, which is "one". Its bounds are left
    // 0, top 0, right 30, bottom 10. The row pointer is only borrowed, as the column's list owns
    // the row.
    auto column = std::make_unique<TdxColumn>();
    TdxRow* row = column->GetRows().Add(std::make_unique<TdxRow>());
    row->Boxes().Add(NewBox({0, 0, 0}, {0, 2, 0}, {0, 0, 30, 10}));
    return column;
  }

  // Must stay ahead of Story, which is bound to the model's piece table during construction;
  // members are initialised in the order of their declaration.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
};

}  // namespace

TEST_F(DocumentLayoutTest, RowsRefuseANegativeHeightAndNoParagraph) {
  TdxRow row;
  row.SetBounds({0, 10, 100, 20});
  // The top stays and the bottom moves: 10 + 30 gives 40. The refused height of -1 further down
  // must leave this value alone, which the last line of the test checks.
  row.SetHeight(30);
  EXPECT_EQ(row.Bounds(), (TdxRect{0, 10, 100, 40}));
  EXPECT_EQ(MessageOf([&] { row.SetHeight(-1); }), u"Height < 0!");
  EXPECT_EQ(MessageOf([&] { row.SetParagraph(nullptr); }), u"Bad Paragraph");
  EXPECT_EQ(MessageOf([&] { row.GetRun(Story); }), u"TdxRow.GetRun");
  EXPECT_EQ(MessageOf([&] { row.GetText(Story); }), u"TdxRow.GetText");
  EXPECT_EQ(row.GetHeight(), 30);
}

TEST_F(DocumentLayoutTest, EmptyContainersGiveMaxValuePositions) {
  TdxColumn column;
  TdxPageArea area(&Story);
  TdxPage page;
  TdxPage pageOfEmptyArea;
  // Having a child is not enough to count as filled: this page holds an area, but the area has no
  // columns, so the page is still empty and has no position to give.
  pageOfEmptyArea.Areas().Add(std::make_unique<TdxPageArea>(&Story));
  for (const TdxContainerBox* box : std::initializer_list<const TdxContainerBox*>{&column, &area, &page, &pageOfEmptyArea}) {
    EXPECT_TRUE(box->GetIsEmpty());
    EXPECT_EQ(box->GetFirstFormatterPosition(), TdxFormatterPosition::MaxValue());
    EXPECT_EQ(box->GetLastFormatterPosition(), TdxFormatterPosition::MaxValue());
    EXPECT_EQ(box->GetFirstPosition(Story).LogPosition(), TdxDocumentModelPosition::MaxValue().LogPosition());
    EXPECT_EQ(box->GetLastPosition(Story).LogPosition(), TdxDocumentModelPosition::MaxValue().LogPosition());
  }
  EXPECT_EQ(page.PageIndex(), -1);
  EXPECT_EQ(page.PageOrdinal(), -1);
  EXPECT_EQ(page.NumPages(), -1);
}

TEST_F(DocumentLayoutTest, ContainersTakeTheirPositionsFromTheirChildren) {
  TdxPage page;
  TdxPageArea* area = page.Areas().Add(std::make_unique<TdxPageArea>(&Story));
  area->Columns().Add(ColumnWithRow().release());
  EXPECT_EQ(page.GetFirstFormatterPosition(), TdxFormatterPosition(0, 0, 0));
  EXPECT_EQ(page.GetLastFormatterPosition(), TdxFormatterPosition(0, 2, 0));
  // The last box ends at offset 2 of run 0, and that run starts the story, so the log position is
  // 2 as well.
  EXPECT_EQ(page.GetLastPosition(Story).LogPosition(), 2);
  // Another story: none of the areas shows it.
  TdxDocumentModel other;
  EXPECT_EQ(page.GetFirstPosition(*other.GetPieceTable()).LogPosition(),
            TdxDocumentModelPosition::MaxValue().LogPosition());
  EXPECT_FALSE(page.GetLastPosition(*other.GetPieceTable()).GetIsValid());

  // The shift has to travel through area, column and row down to the box, whose top and bottom go
  // from 0 and 10 to 5 and 15.
  page.MoveVertically(5);
  EXPECT_EQ(area->Columns().First()->GetRows().First()->Boxes().First()->Bounds(), (TdxRect{0, 5, 30, 15}));
}

TEST_F(DocumentLayoutTest, ExtendedListsAreMadeOnFirstUse) {
  TdxRow row;
  // GetInnerUnderlines only looks and may give null, whereas GetUnderlines creates the list.
  // Checking with the latter would create the very thing whose absence is tested.
  EXPECT_EQ(row.GetInnerUnderlines(), nullptr);
  row.GetUnderlines().Add(std::make_unique<TdxUnderlineBox>(0, 1));
  ASSERT_NE(row.GetInnerUnderlines(), nullptr);
  EXPECT_EQ(row.GetInnerUnderlines()->First()->GetEndAnchorIndex(), 1);
  row.ClearUnderlines();
  EXPECT_EQ(row.GetInnerUnderlines(), nullptr);
  row.GetFieldHighlightAreas().push_back(TdxHighlightArea::Create(0xFF, {0, 0, 5, 5}));
  row.MoveVertically(3);
  EXPECT_EQ(row.GetInnerFieldHighlightAreas()->front().FBounds, (TdxRect{0, 3, 5, 8}));
}

TEST_F(DocumentLayoutTest, ParagraphCacheWithALayoutDependentBoxIsNeverValid) {
  TdxParagraphBoxCollection cache(*Story.GetParagraphs()->GetItem(0));
  EXPECT_FALSE(cache.GetIsValid());
  cache.Add(NewBox({0, 0, 0}, {0, 2, 0}).release());
  // Setting the start run index is what makes the cache valid; adding boxes alone does not.
  cache.SetParagraphStartRunIndex(0);
  EXPECT_TRUE(cache.GetIsValid());
  // One box whose content depends on the layout spoils the whole cache, even with an ordinary box
  // beside it. Clear removes that box, after which setting the index makes the now empty cache
  // valid again.
  cache.Add(NewBox<TdxLayoutDependentTextBox>({0, 3, 0}, {0, 3, 0}).release());
  EXPECT_FALSE(cache.GetIsValid());
  cache.Clear();
  EXPECT_EQ(cache.GetCount(), 0);
  cache.SetParagraphStartRunIndex(0);
  EXPECT_TRUE(cache.GetIsValid());
}

TEST_F(DocumentLayoutTest, ParagraphCacheShiftsRunIndicesOnlyWhenValid) {
  TdxParagraphBoxCollection cache(*Story.GetParagraphs()->GetItem(0));
  cache.Add(NewBox({2, 0, 0}, {2, 4, 0}).release());
  cache.SetParagraphStartRunIndex(2);  // not valid yet: nothing shifts
  EXPECT_EQ(cache.GetItem(0)->GetStartPos().RunIndex(), 2);
  // The cache is valid with start 2 by now, so the boxes move by the difference: 5 - 2 = 3 takes
  // run 2 to 5, at both ends of the box. Setting 5 once more is a difference of 0.
  cache.SetParagraphStartRunIndex(5);
  EXPECT_EQ(cache.GetItem(0)->GetStartPos().RunIndex(), 5);
  EXPECT_EQ(cache.GetItem(0)->GetEndPos().RunIndex(), 5);
  cache.SetParagraphStartRunIndex(5);
  EXPECT_EQ(cache.GetItem(0)->GetStartPos().RunIndex(), 5);
  cache.InvalidateBoxes();
  // After invalidation the old start no longer counts, so the boxes stay at run 5 instead of
  // moving by -4.
  cache.SetParagraphStartRunIndex(1);
  EXPECT_EQ(cache.GetItem(0)->GetStartPos().RunIndex(), 5);
  // A cached box is found only if both its start and its end match: an end offset of 3 instead of
  // 4 gives null.
  EXPECT_EQ(cache.GetBox(TdxBoxInfo({5, 0, 0}, {5, 4, 0})), cache.GetItem(0));
  EXPECT_EQ(cache.GetBox(TdxBoxInfo({5, 0, 0}, {5, 3, 0})), nullptr);
}

TEST_F(DocumentLayoutTest, TheParagraphKeepsItsInstalledCache) {
  TdxSimpleParagraph& paragraph = *Story.GetParagraphs()->GetItem(0);
  // The first call installs the cache in the paragraph and later calls return the same object.
  // Validity set through one access path is therefore visible through the other, in both
  // directions.
  TdxParagraphBoxCollection& cache = TdxParagraphBoxCollection::Of(paragraph);
  EXPECT_EQ(&TdxParagraphBoxCollection::Of(paragraph), &cache);
  cache.SetParagraphStartRunIndex(0);
  EXPECT_TRUE(paragraph.BoxCollection().GetIsValid());
  paragraph.BoxCollection().InvalidateBoxes();
  EXPECT_FALSE(cache.GetIsValid());
}

TEST_F(DocumentLayoutTest, DefaultCommentPaddingInLayoutUnits) {
  // The model lays out in document units (1/300 inch): 23 x 14 pixels at 96 per inch.
  const TdxCommentPadding padding = TdxCommentPadding::GetDefaultCommentPadding(Model);
  // A pixel is 300 / 96 = 3.125 units, so fractions are common. Truncation matters to the results:
  // rounding 71.875 would give 72 where 71 is expected.
  EXPECT_EQ(padding.FCommentLeft, 112);
  EXPECT_EQ(padding.FCommentRight, 37);
  EXPECT_EQ(padding.FContentLeft, 20);
  EXPECT_EQ(padding.FContentBottom, 10);
  EXPECT_EQ(padding.FDistanceBetweenComments, 6);
  EXPECT_EQ(padding.FMoreButtonHorizontalAlignment, TdxMoreButtonHorizontalAlignment::Right);
  EXPECT_EQ(padding.FMoreButtonSize, (TdxSize{71, 43}));  // 71.875 x 43.75, truncated
}

TEST_F(DocumentLayoutTest, TheLayoutRegistersTheNoteCounters) {
  // Nothing is formatted here, so both counters must come from the constructor, and the first
  // visible page index still has its starting value of -1.
  TdxDocumentLayout layout(&Model);
  EXPECT_NE(layout.Counters().GetCounter(u"_counter_footnotes"), nullptr);
  EXPECT_NE(layout.Counters().GetCounter(u"_counter_endnotes"), nullptr);
  EXPECT_EQ(layout.FirstVisiblePageIndex(), -1);
}
