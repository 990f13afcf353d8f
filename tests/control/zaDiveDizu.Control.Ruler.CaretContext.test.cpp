// When a ruler updates, and which paragraph a selection describes.
#include "control/zaDiveDizu.Control.Ruler.CaretContext.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

using namespace velmo::test;

TEST(RulerCaretIndexesTest, TheFirstResolvedCaretUpdatesBothRulers) {
  TdxRulerCaretIndexes horizontal;
  TdxRulerCaretIndexes vertical;
  EXPECT_EQ(horizontal.PageIndex(), -1);
  EXPECT_EQ(horizontal.ColumnIndex(), -1);
  EXPECT_EQ(horizontal.ParagraphIndex(), -1);
  EXPECT_TRUE(horizontal.CanUpdateHorizontal(0, 0, 0));
  EXPECT_TRUE(vertical.CanUpdateVertical(0));
}

TEST(RulerCaretIndexesTest, AnotherParagraphOfTheSameColumnUpdatesOnlyTheHorizontalRuler) {
  TdxRulerCaretIndexes horizontal;
  TdxRulerCaretIndexes vertical;
  // The first call stops at the page change; the next ones store column and paragraph.
  horizontal.CanUpdateHorizontal(0, 0, 0);
  horizontal.CanUpdateHorizontal(0, 0, 0);
  horizontal.CanUpdateHorizontal(0, 0, 0);
  vertical.CanUpdateVertical(0);
  EXPECT_FALSE(horizontal.CanUpdateHorizontal(0, 0, 0));
  EXPECT_TRUE(horizontal.CanUpdateHorizontal(0, 0, 1));
  EXPECT_FALSE(vertical.CanUpdateVertical(0));
  EXPECT_TRUE(vertical.CanUpdateVertical(1));
}

TEST(RulerCaretIndexesTest, APageChangeStopsBeforeTheOtherIndexes) {
  TdxRulerCaretIndexes indexes;
  EXPECT_TRUE(indexes.CanUpdateHorizontal(2, 1, 5));
  EXPECT_EQ(indexes.PageIndex(), 2);
  EXPECT_EQ(indexes.ColumnIndex(), -1);
  EXPECT_EQ(indexes.ParagraphIndex(), -1);
}

namespace {

class RulerParagraphIndexTest : public ::testing::Test {
protected:
  // Paragraphs start at 0, 4 and 8.
  RulerParagraphIndexTest() { FillWithParagraphs(*Model.GetPieceTable(), {u"one", u"two", u"six"}); }
  void Select(int32_t AStart, int32_t AEnd) {
    Model.GetSelection()->SetStart(AStart);
    Model.GetSelection()->SetEnd(AEnd);
  }

  TdxDocumentModel Model;
};

}  // namespace

TEST_F(RulerParagraphIndexTest, ASelectionEndingAtAParagraphStartDescribesThePreviousOne) {
  struct TCase {
    int32_t Start, End, Described, EndParagraph;
  };
  const TCase cases[] = {
      {5, 5, 1, 1},  // a caret inside the second paragraph
      {4, 4, 1, 1},  // a caret at its start
      {1, 4, 0, 0},  // a forward selection up to the second paragraph's start
      {1, 6, 1, 1},
      {6, 4, 1, 0},  // backwards: only the end paragraph counts the selection's length
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << ".." << c.End);
    Select(c.Start, c.End);
    EXPECT_EQ(CalculateRulerParagraphIndex(*Model.GetSelection(), *Model.GetPieceTable()), c.Described);
    EXPECT_EQ(FindRulerEndParagraphIndex(*Model.GetSelection(), *Model.GetPieceTable()), c.EndParagraph);
  }
}
