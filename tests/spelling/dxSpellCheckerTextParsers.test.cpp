/*
 * Checks how the text controller cuts a UTF-16 string into words and sentences. Positions are
 * character offsets that the controller creates and ToInteger reads back. Words() drives the walk
 * for a table of texts: GetNextWord moves a start and a finish onto the next word, and GetWord
 * copies out what lies between them. The later tests ask for single limits, with and without a
 * spelling area.
 */
#include "spelling/dxSpellCheckerTextParsers.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::u16string> Words(const std::u16string& AText, const std::u16string& AMeaningful = {}) {
  TdxSpellCheckerTextController controller(AText);
  controller.UpdateMeaningfulCharacters(AMeaningful);
  std::vector<std::u16string> words;
  IdxSpellCheckerPositionPtr start = controller.CreatePosition(0);
  IdxSpellCheckerPositionPtr finish = start;
  while (controller.GetNextWord(start, finish)) {
    words.push_back(controller.GetWord(start, finish));
    // The next search must begin behind the word just taken; from the old start it would meet the
    // same word again.
    start = finish;
  }
  return words;
}

using TWords = std::vector<std::u16string>;

TEST(SpellCheckerTextController, FindsTheWordsOfAText) {
  // A hyphen splits "well-known" unless it is passed as meaningful. An apostrophe that is not
  // meaningful is dropped in front of a word but kept behind it.
  struct TCase {
    std::u16string Text, Meaningful;
    TWords Expected;
  } cases[] = {
      {u"Hello  world", u"", {u"Hello", u"world"}},
      {u"well-known", u"", {u"well", u"known"}},
      {u"well-known", u"-", {u"well-known"}},
      {u"(word)", u"", {u"word"}},
      {u"'word'", u"", {u"word'"}},
      {u"'word'", u"'", {u"'word'"}},
      {u"see http://a.cz/b?c=d), next", u"", {u"see", u"http://a.cz/b?c=d", u"next"}},
      {u"(www.seznam.cz)", u"", {u"www.seznam.cz"}},
      {u"mail ab@cd.cz.", u"", {u"mail", u"ab@cd.cz"}},
      {u"a/b", u"", {u"a", u"b"}},
      {u"Konec. Začátek", u"", {u"Konec", u"Začátek"}},
      {u"v\u00A0Praze", u"", {u"v", u"Praze"}},
      {u"  ...  ", u"", {}},
      {u"", u"", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Words(c.Text, c.Meaningful), c.Expected) << std::string(c.Text.begin(), c.Text.end());
}

TEST(SpellCheckerTextController, TheSpellingAreaBoundsTheWalk) {
  TdxSpellCheckerTextController controller(u"one two three");
  // The finish is exclusive: offsets 4 to 6 cover 't' and 'w', so the walk yields "tw" and not the
  // whole word.
  controller.SetSpellingArea(controller.CreatePosition(4), controller.CreatePosition(6));
  IdxSpellCheckerPositionPtr start = controller.CreatePosition(4);
  IdxSpellCheckerPositionPtr finish = start;
  ASSERT_TRUE(controller.GetNextWord(start, finish));
  EXPECT_EQ(controller.GetWord(start, finish), u"tw");
  // A start in front of the area is refused, not moved forward to it.
  start = controller.CreatePosition(0);
  EXPECT_FALSE(controller.GetNextWord(start, finish));
  start = controller.CreatePosition(5);
  finish = controller.CreatePosition(2);
  EXPECT_FALSE(controller.GetNextWord(start, finish));
}

// The full stop at offset 7 belongs to its sentence, which finishes at 8, and the next start skips
// the blank to 9. A question mark ends nothing here.
TEST(SpellCheckerTextController, SentencesEndAtFullStopsAndLineBreaks) {
  struct TCase {
    std::u16string Text;
    int32_t Position, Start, Finish;
  } cases[] = {
      {u"One two. Three four", 16, 9, 19},
      {u"One two. Three four", 2, 0, 8},
      {u"Is it? Yes", 8, 0, 10},
      {u"One\nTwo", 5, 4, 7},
  };
  for (const TCase& c : cases) {
    TdxSpellCheckerTextController controller(c.Text);
    const auto position = controller.CreatePosition(c.Position);
    EXPECT_EQ(controller.GetSentenceStartPosition(position)->ToInteger(), c.Start);
    EXPECT_EQ(controller.GetSentenceFinishPosition(position)->ToInteger(), c.Finish);
  }
}

TEST(SpellCheckerTextController, WordBoundsStopAtBlanksOrTheArea) {
  TdxSpellCheckerTextController controller(u"abc def");
  // Searching left from 'e' stops at the blank's own offset 3, not at the first letter at 4.
  EXPECT_EQ(controller.GetWordStartPosition(controller.CreatePosition(5))->ToInteger(), 3);
  EXPECT_EQ(controller.GetWordFinishPosition(controller.CreatePosition(1))->ToInteger(), 3);
  EXPECT_EQ(controller.GetWordStartPosition(controller.CreatePosition(1))->ToInteger(), 0);
  EXPECT_EQ(controller.GetWordFinishPosition(controller.CreatePosition(5))->ToInteger(), 6);
}

TEST(SpellCheckerTextController, DelimiterSetsAreTheDocumentedOnes) {
  TdxSpellCheckerTextController controller(u"");
  EXPECT_EQ(controller.Delimiters().size(), 29u);
  EXPECT_EQ(controller.UrlDelimiters().size(), 18u);
  // These characters occur inside addresses, so as delimiters they would cut one apart.
  for (char16_t c : std::u16string(u"./:?=-")) EXPECT_EQ(controller.UrlDelimiters().find(c), std::u16string::npos);
  EXPECT_EQ(controller.Delimiters().find(u'\''), std::u16string::npos);
}

}  // namespace
