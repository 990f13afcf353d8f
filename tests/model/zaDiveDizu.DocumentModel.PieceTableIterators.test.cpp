/*
 * Checks where the word, visible word, paragraph, spell check and field-aware character iterators
 * stop in small stories. A test inserts text, turns a log position into a document position, moves
 * an iterator from it and compares the log position reached. Runs are split and hidden before the
 * positions are made, since a position also carries a run index. Expected numbers count characters
 * from 0, and a paragraph mark takes one position.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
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
  // In "ab  cd" the move from 0 passes both spaces and lands on c at 4. A tab is passed by itself.
  // A straight apostrophe ends the word at 2, while the curly one stays inside it, so that move
  // runs to the paragraph mark at 4.
  const TWordCase cases[]{
      {u"ab  cd", 0, 4},
      {u"a\tb", 1, 2},
      {u"it's", 0, 2},
      {u"it\x2019s", 0, 4},
  };
  for (const TWordCase& c : cases) {
    // A new model per case, since text left over from the case before would follow the inserted
    // word and change the result.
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
    // Cuts the story into "ab ", "cd" and " ef"; the second offset counts from the start of run 1.
    // With "cd" hidden, the visible move crosses it and the space at 5, so it ends at 6 instead of
    // 3.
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
  // Paragraphs start at 0 and 3 and the last mark is at 5, so this move ends at 6, outside the
  // text. Its run index equals the run count and must not be used to fetch a run.
  const TdxDocumentModelPosition past = paragraphs.MoveForward(At(3));
  EXPECT_EQ(past.LogPosition(), 6);
  EXPECT_EQ(past.RunIndex(), Story().GetRuns()->GetCount());
}

// Apostrophes and full stops: where the word iterator and the spell checker's split.
TEST_F(PieceTableIterators, SpellCheckWordsRunOnAcrossInnerMarks) {
  struct TCase {
    const char16_t* Text;
    int32_t WordForward;
    int32_t SpellWordEnd;
  };
  // A full stop with no letter after it ends the spell check word, so "ab." ends at 2. Once an
  // inner one has been crossed, the closing full stop belongs to the word too, so "ab.c." ends at
  // 5.
  const TCase cases[]{
      {u"it's", 2, 4},
      {u"it\x2019s", 4, 4},
      {u"ab.c.", 2, 5},
      {u"ab.c. x", 2, 5},
      {u"ab.", 2, 2},
      {u"ab. x", 2, 2},
  };
  for (const TCase& c : cases) {
    TTestFullDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertPlainText(0, c.Text);
    const auto start = TdxPositionConverter::ToDocumentModelPosition(&story, 0);
    TdxWordsDocumentModelIterator words(&story);
    TdxSpellCheckerWordIterator spell(&story);
    EXPECT_EQ(words.MoveForward(start).LogPosition(), c.WordForward) << (&c - cases);
    EXPECT_EQ(spell.MoveToWordEnd(start).LogPosition(), c.SpellWordEnd) << (&c - cases);
  }
}

// "ab cd, ef": a0 b1 _2 c3 d4 ,5 _6 e7 f8.
TEST_F(PieceTableIterators, SpellCheckWordMovesReachNeighbouringWords) {
  Story().InsertPlainText(0, u"ab cd, ef");
  TdxSpellCheckerWordIterator spell(&Story());
  struct TCase {
    int32_t From;
    int32_t WordStart;
    int32_t NextWordEnd;
    int32_t PrevWordStart;
  };
  // From 1 there is no earlier word, so the previous start is the word's own 0. From 7 there is no
  // later one, so the next end is its own 9.
  const TCase cases[]{{1, 0, 5, 0}, {4, 3, 9, 0}, {7, 7, 9, 3}};
  for (const TCase& c : cases) {
    EXPECT_EQ(spell.MoveToWordStart(At(c.From), false).LogPosition(), c.WordStart) << c.From;
    TdxDocumentModelPosition next = At(c.From);
    spell.MoveToNextWordEnd(next);
    EXPECT_EQ(next.LogPosition(), c.NextWordEnd) << c.From;
    TdxDocumentModelPosition previous = At(c.From);
    spell.MoveToPrevWordStart(previous);
    EXPECT_EQ(previous.LogPosition(), c.PrevWordStart) << c.From;
  }
  // Position 5 is the comma. With false the position stays there, with true it goes back to the
  // start of "cd" at 3.
  EXPECT_EQ(spell.MoveToWordStart(At(5), false).LogPosition(), 5);
  EXPECT_EQ(spell.MoveToWordStart(At(5), true).LogPosition(), 3);
  EXPECT_EQ(Forward(spell, 2), 5);
  EXPECT_EQ(Back(spell, 7), 5);
}

TEST_F(PieceTableIterators, SpellCheckWordsStepOverHiddenRuns) {
  Story().InsertPlainText(0, u"ab cd ef");
  InModelUpdate(Model, [&] {
    Story().SplitTextRun(0, 0, 3);
    // Run 1 is now "cd ", at 3 to 5. Once it is hidden, the next word end from 1 is that of "ef"
    // at 8, where the paragraph mark stands as run 3.
    Story().SplitTextRun(0, 1, 3);
    Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);
  });
  Story().SetShowHiddenText(false);
  TdxSpellCheckerWordIterator spell(&Story());
  TdxDocumentModelPosition pos = At(1);
  spell.MoveToNextWordEnd(pos);
  EXPECT_EQ(pos.LogPosition(), 8);
  EXPECT_EQ(pos.RunIndex(), 3);
}

// "ab{C}D›" with the field in result view: a0 b1 {2 C3 }4 D5 ›6.
TEST_F(PieceTableIterators, StopAtFieldsCharactersNeverEnterFieldDelimiters) {
  Story().InsertPlainText(0, u"abCD");
  ASSERT_NE(Story().CreateField(2, 3, 1), nullptr);
  TdxVisibleCharactersStopAtFieldsDocumentModelIterator characters(&Story());
  // From b at 1 the next character is the opening delimiter, so the position does not move. From 5
  // the closing one at 4 blocks the way back in the same manner.
  EXPECT_EQ(Forward(characters, 0), 1);
  EXPECT_EQ(Forward(characters, 1), 1);
  EXPECT_EQ(Forward(characters, 2), 2);
  EXPECT_TRUE(characters.IsFieldDelimiter(At(2)));
  EXPECT_FALSE(characters.IsFieldDelimiter(At(5)));
  EXPECT_EQ(Back(characters, 5), 5);
}

TEST_F(PieceTableIterators, StopAtFieldsCharactersStepOverHiddenText) {
  Story().InsertPlainText(0, u"abcdef");
  InModelUpdate(Model, [&] {
    Story().SplitTextRun(0, 0, 2);
    Story().SplitTextRun(0, 1, 2);
    Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);
  });
  Story().SetShowHiddenText(false);
  TdxVisibleCharactersStopAtFieldsDocumentModelIterator characters(&Story());
  EXPECT_EQ(Forward(characters, 1), 4);
  EXPECT_EQ(Back(characters, 4), 1);
  EXPECT_EQ(Back(characters, 5), 4);
}
