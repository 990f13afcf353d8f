#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

class PieceTableIterators : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxDocumentModelPosition At(int32_t ALogPosition) {
    return TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition);
  }
  int32_t Forward(TdxPieceTableIterator& AIterator, int32_t ALogPosition) {
    return AIterator.MoveForward(At(ALogPosition)).LogPosition();
  }
  int32_t Back(TdxPieceTableIterator& AIterator, int32_t ALogPosition) {
    return AIterator.MoveBack(At(ALogPosition)).LogPosition();
  }

  TTestFullDocumentModel Model;
};

struct TWordCase {
  const char16_t* Text;
  int32_t From;
  int32_t Forward;
};

}  // namespace

TEST_F(PieceTableIterators, WordsMoveToTheNextWordStart) {
  const TWordCase cases[]{
      {u"ab  cd", 0, 4},
      {u"a\tb", 1, 2},
      {u"it's", 0, 2},
      {u"it\x2019s", 0, 4},
  };
  for (const TWordCase& c : cases) {
    TTestFullDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertPlainText(0, c.Text);
    TdxWordsDocumentModelIterator words(&story);
    const auto from = TdxPositionConverter::ToDocumentModelPosition(&story, c.From);
    EXPECT_EQ(words.MoveForward(from).LogPosition(), c.Forward) << c.From << " to " << c.Forward;
  }
}

TEST_F(PieceTableIterators, WordsMoveBackToTheWordStart) {
  Story().InsertPlainText(0, u"ab  cd");
  TdxWordsDocumentModelIterator words(&Story());
  EXPECT_EQ(Back(words, 4), 0);
  EXPECT_EQ(Back(words, 5), 4);
  EXPECT_TRUE(words.IsNewElement(At(4)));
  EXPECT_FALSE(words.IsNewElement(At(5)));
  EXPECT_TRUE(words.IsInsideWord(At(5)));
}

TEST_F(PieceTableIterators, VisibleWordsStepOverAHiddenRunOfLetters) {
  Story().InsertPlainText(0, u"ab cd ef");
  InModelUpdate(Model, [&] {
    Story().SplitTextRun(0, 0, 3);
    Story().SplitTextRun(0, 1, 2);
    Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);
  });
  Story().SetShowHiddenText(false);
  TdxWordsDocumentModelIterator words(&Story());
  TdxVisibleWordsIterator visibleWords(&Story());
  EXPECT_EQ(Forward(words, 0), 3);
  EXPECT_EQ(Forward(visibleWords, 0), 6);
}

TEST_F(PieceTableIterators, ParagraphsForwardFromTheLastGiveOnePastTheEnd) {
  Story().InsertPlainText(0, u"ab\rcd");
  TdxParagraphsDocumentModelIterator paragraphs(&Story());
  EXPECT_EQ(Forward(paragraphs, 1), 3);
  EXPECT_EQ(Back(paragraphs, 4), 3);
  EXPECT_EQ(Back(paragraphs, 3), 0);
  const TdxDocumentModelPosition past = paragraphs.MoveForward(At(3));
  EXPECT_EQ(past.LogPosition(), 6);
  EXPECT_EQ(past.RunIndex(), Story().GetRuns()->GetCount());
}
