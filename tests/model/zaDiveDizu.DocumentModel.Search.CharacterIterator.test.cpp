/*
 * Exercises the buffered iterators that give a search the visible characters of a story, forward
 * or backward from a start position. AppendBuffer fills the buffer, GetCharacters and Compare read
 * it by an index relative to the current position, and ShiftBuffer moves that position on.
 * GetPosition turns such an index back into a document position, which has to account for the
 * hidden runs that the index does not count. In these stories a position counts every character,
 * while an index counts visible ones.
 */
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"

#include "TestSearchStory.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TSearchStory;
using TForward = TdxBufferedDocumentCharacterIteratorForward;
using TBackward = TdxBufferedDocumentCharacterIteratorBackward;

// Everything the iterator has from relative index 0 on, in its own order.
std::u16string Read(TdxBufferedDocumentCharacterIterator& AIterator) {
  // IsCharacterExist looks at what is buffered, so the buffer has to be filled before the loop.
  // The 1000 is more than any story read here holds, so the loop ends at the end of the text.
  AIterator.AppendBuffer(1000);
  std::u16string result;
  for (int32_t i = 0; AIterator.IsCharacterExist(i); ++i) result += AIterator.GetCharacters(i);
  return result;
}

}  // namespace

TEST(BufferedDocumentCharacterIterator, ForwardReadsTheTextWithoutTheFinalMark) {
  TSearchStory story;
  story.Add(u"abc");
  TForward iterator(story.Position(0));
  EXPECT_EQ(Read(iterator), u"abc");
  EXPECT_EQ(iterator.GetBufferLength(), 3);
}

TEST(BufferedDocumentCharacterIterator, BackwardReadsFromTheEndWithIndexZeroTheLastCharacter) {
  TSearchStory story;
  story.Add(u"abc");
  // The start position lies behind the last character, so index 0 is the character before it, and
  // rising indexes go towards the story's start.
  TBackward iterator(story.Position(story.End()));
  EXPECT_EQ(Read(iterator), u"cba");
  EXPECT_EQ(iterator.GetCharacters(0), u'c');
}

TEST(BufferedDocumentCharacterIterator, ParagraphMarksReadAsCarriageReturns) {
  TSearchStory story;
  story.Add(u"ab\rcd");
  TForward iterator(story.Position(0));
  EXPECT_EQ(Read(iterator), u"ab\rcd");
}

TEST(BufferedDocumentCharacterIterator, HiddenTextIsSkippedAndPositionsStepOverIt) {
  TSearchStory story;
  story.Add(u"ab").Hidden(u"XY").Add(u"cd");
  TForward forward(story.Position(0));
  EXPECT_EQ(Read(forward), u"abcd");
  const TdxDocumentModelPosition c = forward.GetPosition(2);
  // Index 2 is the third visible character, c. The hidden run takes positions 2 and 3, so c is at
  // 4, in the third run (index 2), which also starts at 4.
  EXPECT_EQ(c.LogPosition(), 4);
  EXPECT_EQ(c.RunIndex(), 2);
  EXPECT_EQ(c.RunStartLogPosition(), 4);
  TBackward backward(story.Position(story.End()));
  EXPECT_EQ(Read(backward), u"dcba");
  // Two characters back from the end is "c"; three is "b", before the hidden run.
  EXPECT_EQ(backward.GetPosition(2).LogPosition(), 4);
  EXPECT_EQ(backward.GetPosition(3).LogPosition(), 1);
}

TEST(BufferedDocumentCharacterIterator, AStartInHiddenTextMovesToTheFirstVisibleCharacter) {
  TSearchStory story;
  story.Hidden(u"XY").Add(u"ab");
  TForward iterator(story.Position(1));
  EXPECT_EQ(Read(iterator), u"ab");
  // Position 1 is the hidden Y. After reading, the current position is 2, that of the visible a,
  // so index 0 and the current position agree.
  EXPECT_EQ(iterator.GetCurrentPosition().LogPosition(), 2);
}

TEST(BufferedDocumentCharacterIterator, ShiftingMovesByVisibleCharacters) {
  TSearchStory story;
  story.Add(u"ab").Hidden(u"XY").Add(u"cd");
  TForward forward(story.Position(0));
  forward.AppendBuffer(2);
  forward.ShiftBuffer(2);
  // Two visible characters on from 0 is c at 4, not the hidden X at 2.
  EXPECT_EQ(forward.GetCurrentPosition().LogPosition(), 4);
  forward.AppendBuffer(2);
  EXPECT_EQ(forward.GetCharacters(0), u'c');
  EXPECT_EQ(forward.GetCharacters(1), u'd');
  TBackward backward(story.Position(story.End()));
  backward.AppendBuffer(2);
  backward.ShiftBuffer(2);
  // Going back two characters from 6 stops at 4, on the near side of the hidden run. The next
  // character read is still b, because the hidden run is passed when the buffer is filled.
  EXPECT_EQ(backward.GetCurrentPosition().LogPosition(), 4);
  backward.AppendBuffer(2);
  EXPECT_EQ(backward.GetCharacters(0), u'b');
  EXPECT_EQ(backward.GetCharacters(1), u'a');
  EXPECT_FALSE(backward.IsCharacterExist(2));
}

TEST(BufferedDocumentCharacterIterator, APicturesObjectCharacterDoesNotMatchATypedOne) {
  TSearchStory story;
  story.Add(u"\uFFFC").Picture();
  TForward forward(story.Position(0));
  forward.AppendBuffer(2);
  // The picture reads as the same character code as the typed one, so GetCharacters cannot tell
  // them apart. Compare by index can, and a search has to use it to avoid matching pictures.
  EXPECT_EQ(forward.GetCharacters(1), u'\uFFFC');
  EXPECT_TRUE(forward.Compare(0, u'\uFFFC', false));
  EXPECT_FALSE(forward.Compare(1, u'\uFFFC', false));
  // Backward index 0 is the picture, the character before the end.
  TBackward backward(story.Position(story.End()));
  backward.AppendBuffer(2);
  EXPECT_FALSE(backward.Compare(0, u'\uFFFC', false));
  EXPECT_TRUE(backward.Compare(1, u'\uFFFC', false));
}

TEST(BufferedDocumentCharacterIterator, LetterCaseIsIgnoredOneCodeUnitAtATime) {
  TSearchStory story;
  TForward iterator(story.Position(0));
  // A pair matches only if single code units map to each other. U+010C and U+010D do; U+00DF does
  // not match S, since its upper case is the two letters SS.
  const struct {
    char16_t A, B;
    bool IgnoreCase, Expected;
  } cases[] = {
      {u'A', u'a', true, true},   {u'A', u'a', false, false}, {u'\u010C', u'\u010D', true, true},
      {u'\u00DF', u'S', true, false}, {u'x', u'x', false, true},
  };
  for (const auto& c : cases) EXPECT_EQ(iterator.Compare(c.A, c.B, c.IgnoreCase), c.Expected) << char(c.A);
}

TEST(BufferedDocumentCharacterIterator, PositionsBeyondTheVisibleTextRaiseTheInternalError) {
  TSearchStory story;
  story.Add(u"abc");
  TForward forward(story.Position(0));
  // Index 3 is the place behind the last character. It still has a position, because a match
  // ending there needs one for its end.
  EXPECT_EQ(forward.GetPosition(3).LogPosition(), 3);
  try {
    forward.GetPosition(5);
    FAIL() << "no error";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"An internal error occurred");
  }
  // Four characters back from position 3 would lie before the story's start.
  EXPECT_THROW(TBackward(story.Position(story.End())).GetPosition(4), EPlatformException);
}

TEST(BufferedDocumentCharacterIterator, AnEmptyOrWhollyHiddenStoryGivesNothing) {
  TSearchStory empty;
  TForward forward(empty.Position(0));
  forward.AppendBuffer(4);
  EXPECT_FALSE(forward.IsCharacterExist(0));
  TSearchStory hidden;
  hidden.Hidden(u"secret");
  TBackward backward(hidden.Position(hidden.End()));
  backward.AppendBuffer(4);
  EXPECT_FALSE(backward.IsCharacterExist(0));
}

TEST(BufferedDocumentCharacterIterator, ReadsRunsOnDemandAndDropsWhatItPassed) {
  TSearchStory story;
  story.Add(u"ab").Add(u"cd").Add(u"ef");
  TForward forward(story.Position(0));
  forward.AppendBuffer(1);
  // One character was asked for, but the whole run "ab" is taken in. After the shift by one,
  // asking for three adds the run "cd" to the remaining b, which gives length 3 with a dropped.
  EXPECT_EQ(forward.GetBufferLength(), 2);
  forward.ShiftBuffer(1);
  forward.AppendBuffer(3);
  EXPECT_EQ(forward.GetBufferLength(), 3);
  EXPECT_EQ(forward.GetCharacters(0), u'b');
  EXPECT_EQ(forward.GetCharacters(2), u'd');
  // Position 3 lies inside the run "cd", so reading back starts with c, and d is left out.
  TBackward backward(story.Position(3));
  backward.AppendBuffer(3);
  EXPECT_EQ(backward.GetCharacters(0), u'c');
  EXPECT_EQ(backward.GetCharacters(2), u'a');
  EXPECT_FALSE(backward.IsCharacterExist(3));
}
