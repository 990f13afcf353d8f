/*
 * Walks one laid-out word through a syllable iterator and spells what comes out, with a bar where
 * a hyphenation mark is answered. The fixture formats a paragraph and keeps the box iterator on
 * which the syllable iterator is then built, together with a hyphenation service of two patterns.
 * Building and walking the syllable iterator leaves that box iterator behind the word.
 */
#include "layout/zaDiveDizu.LayoutEngine.SyllableIterator.h"

#include "layout/TestParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

// The characters a syllable iterator answers from the word start to the word end.
std::u16string Walk(TdxSyllableBoxIterator& AIterator) {
  std::u16string result;
  for (;;) {
    result += AIterator.GetCurrentChar() == TdxSyllableBoxIterator::GetHyphenChar() ? u'|' : AIterator.GetCurrentChar();
    // The character is taken before the move, so the word's last one is in the result.
    if (AIterator.Next() == TdxParagraphIteratorResult::Finished) return result;
  }
}

class SyllableIteratorTest : public TParagraphFormattingTest {
protected:
  SyllableIteratorTest() : Service(MakeHyphenator()) {}
  static std::unique_ptr<TdxHyphenator> MakeHyphenator() {
    auto hyphenator = std::make_unique<TdxHyphenator>(nullptr);
    // hy-phen-ation
    hyphenator->AddPattern(u"y1p");
    hyphenator->AddPattern(u"n1a");
    return hyphenator;
  }
  TdxParagraphBoxIterator& Start(const std::u16string& AText) {
    SetText(AText);
    Format();
    // The fixture owns the iterator, so the returned reference holds until the next call replaces
    // it.
    BoxIterator = std::make_unique<TdxParagraphBoxIterator>(Paragraph(), Story(), *Story().VisibleTextFilter());
    return *BoxIterator;
  }

  TdxHyphenationService Service;
  std::unique_ptr<TdxParagraphBoxIterator> BoxIterator;
};

}  // namespace

TEST_F(SyllableIteratorTest, MarksStandBeforeTheCharactersTheHyphenatorAnswers) {
  // Positions count from 1 and name the character after the break: p is the third letter, a the
  // seventh.
  ASSERT_EQ(Service.Hyphenate(u"hyphenation"), (TdxIntegerList{3, 7}));
  TdxParagraphBoxIterator& words = Start(u"hyphenation rest");
  TdxSyllableBoxIterator syllables(words, Service);
  EXPECT_EQ(syllables.HyphenPositions().size(), 2u);
  EXPECT_EQ(Walk(syllables), u"hy|phen|ation");
  // The word's iterator stands on the space behind the word.
  EXPECT_EQ(words.GetCurrentChar(), u' ');
  EXPECT_EQ(syllables.EndPos().Offset(), 11);
}

TEST_F(SyllableIteratorTest, AnEmptyAnswerGivesNoMarks) {
  TdxParagraphBoxIterator& words = Start(u"rest of it");
  TdxSyllableBoxIterator syllables(words, Service);
  EXPECT_TRUE(syllables.HyphenPositions().empty());
  EXPECT_EQ(syllables.HyphenPos().RunIndex(), -1);
  EXPECT_EQ(Walk(syllables), u"rest");
}

TEST_F(SyllableIteratorTest, MovingBackFindsTheNextMarkBehindThePosition) {
  TdxParagraphBoxIterator& words = Start(u"hyphenation");
  TdxSyllableBoxIterator syllables(words, Service);
  const TdxFormatterPosition start = syllables.GetCurrentPosition();
  Walk(syllables);
  syllables.SetPosition(start);
  // Walking used up the marks, so setting the position has to find the first one again; its p has
  // offset 2, counted from 0.
  EXPECT_EQ(syllables.HyphenPos().Offset(), 2);
  EXPECT_EQ(Walk(syllables), u"hy|phen|ation");
}
