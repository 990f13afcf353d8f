// Sentence bounds in a story: what ends a sentence and what does not.
#include "spelling/zaDiveDizu.SpellChecker.Sentences.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// From is the position asked about and Expected the bound found, both counted over the whole
// story. The mark between two paragraphs takes one position: after "Ab cd" it is at 5 and "Ef gh"
// starts at 6.
struct TSentenceCase {
  const char* Name;
  std::vector<std::u16string> Paragraphs;
  int32_t From;
  int32_t Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TSentenceCase. Failures then print the case's name instead of its bytes.
void PrintTo(const TSentenceCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

class SentenceTest : public ::testing::TestWithParam<TSentenceCase> {
protected:
  void SetUp() override {
    Model.BeginUpdate();
    const auto& paragraphs = GetParam().Paragraphs;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
      // A mark goes before each paragraph but the first, so none trails the last text.
      if (i > 0) Story.InsertParagraph(Story.GetDocumentEndLogPosition());
      Story.InsertText(Story.GetDocumentEndLogPosition(), paragraphs[i]);
    }
    Model.EndUpdate();
  }
  TdxDocumentModelPosition From() { return TdxPositionConverter::ToDocumentModelPosition(&Story, GetParam().From); }

  // The order matters: each member below is built from the one above it.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxSpellCheckerWordIterator Iterator{&Story};
  TdxSentencePositionCalculator Calculator{Iterator};
};

// A TEST_P runs with all the cases instantiated for its fixture, so finish and start need a class
// each to keep their tables apart.
class SentenceFinishTest : public SentenceTest {};
class SentenceStartTest : public SentenceTest {};

}  // namespace

TEST_P(SentenceFinishTest, EndsWhereThePunctuationSays) {
  EXPECT_EQ(Calculator.GetSentenceFinishPosition(From()).LogPosition(), GetParam().Expected);
}

// The finish is the position just past the closing mark: in "Ab cd. Ef gh." the stop is at 5 and
// the result 6. Where nothing ends the sentence earlier, it is the end of the text, as 9 for "e.g.
// word". Names go into the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Sentences, SentenceFinishTest,
    ::testing::Values(
        TSentenceCase{"AbbreviationStaysInside", {u"e.g. word"}, 0, 9},
        TSentenceCase{"DotsBeforeSmallLetterGoOn", {u"Ab... cd ef"}, 0, 11},
        TSentenceCase{"DotsBeforeCapitalEndAtTheSpace", {u"Ab... Cd ef"}, 0, 5},
        TSentenceCase{"FullStopAndSpaceEnd", {u"Ab cd. Ef gh."}, 0, 6},
        TSentenceCase{"SecondSentenceEndsAfterItsStop", {u"Ab cd. Ef gh."}, 7, 13},
        TSentenceCase{"QuestionMarkEnds", {u"Jak? Tak"}, 0, 4},
        TSentenceCase{"ParagraphMarkEnds", {u"Ab cd", u"Ef gh"}, 0, 5}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_P(SentenceStartTest, StartsAfterThePreviousSentence) {
  EXPECT_EQ(Calculator.GetSentenceStartPosition(From()).LogPosition(), GetParam().Expected);
}

// The start skips the space after the previous sentence: from 10 in "Ab cd. Ef gh." it is 7, not
// 6. Dots before a small letter do not stop the search, so "Ab... cd ef" goes back to 0 where
// "Ab... Cd ef" stops at 6.
INSTANTIATE_TEST_SUITE_P(Sentences, SentenceStartTest,
    ::testing::Values(
        TSentenceCase{"AfterFullStopAndSpace", {u"Ab cd. Ef gh."}, 10, 7},
        TSentenceCase{"AbbreviationIsNoStart", {u"e.g. word"}, 6, 0},
        TSentenceCase{"DotsBeforeCapital", {u"Ab... Cd ef"}, 7, 6},
        TSentenceCase{"DotsBeforeSmallLetter", {u"Ab... cd ef"}, 7, 0},
        TSentenceCase{"AfterParagraphMark", {u"Ab cd", u"Ef gh"}, 9, 6},
        TSentenceCase{"FirstSentence", {u"Ab cd. Ef gh."}, 3, 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });
