/*
 * Exercises the word list: adding, lookup without regard to case, the choice between spellings
 * that differ in capitals, the string form, very long words and use from two threads. Each test
 * builds its own list, so no state passes between them.
 */
#include "spelling/dxSpellChecker.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

std::u16string Stored(const TdxSpellCheckerWordList& AList, const std::u16string& AWord) {
  std::u16string stored;
  return AList.FindWord(AWord, stored) ? stored : u"<none>";
}

TEST(SpellCheckerWordList, FindsWordsIgnoringCaseAndKeepsOneSpelling) {
  TdxSpellCheckerWordList list(1029, 257);
  list.Add(u"Praha");
  list.Add(u"praha");
  list.Add(u"");
  list.Add(u"kůň");
  // The second praha is a duplicate and the empty string is not taken, so four adds leave two
  // words.
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(list.Find(u"PRAHA"));
  EXPECT_TRUE(list.Find(u"KŮŇ"));
  // Case is ignored, diacritics are not.
  EXPECT_FALSE(list.Find(u"kun"));
  EXPECT_EQ(Stored(list, u"PRAHA"), u"Praha");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Find(u"Praha"));
}

TEST(SpellCheckerWordList, TheMostValidCapitalizationWinsWhenAsked) {
  struct TCase {
    std::u16string First, Second, Kept;
  } cases[] = {
      {u"Praha", u"praha", u"praha"}, {u"PRAHA", u"Praha", u"Praha"}, {u"praha", u"Praha", u"praha"},
      {u"Praha", u"PRAHA", u"Praha"}, {u"PRAHA", u"praha", u"praha"},
  };
  for (const TCase& c : cases) {
    TdxSpellCheckerWordList list(1029, 257);
    list.SetFindMostValidCapitalizationInDuplicates(true);
    list.Add(c.First);
    // Lower case beats an initial capital, which beats all capitals, whichever was added first.
    list.Add(c.Second);
    EXPECT_EQ(Stored(list, u"praha"), c.Kept) << std::string(c.First.begin(), c.First.end());
  }
}

// Seven buckets: FIVE, TWO and FOUR hash to bucket 1, ONE to 2, THREE to 5, SIX to 6.
TEST(SpellCheckerWordList, SavesInTableOrderAndLoadsAnew) {
  TdxSpellCheckerWordList list(1033, 7);
  list.LoadFromStrings({u"six", u"five", u"one", u"two", u"three", u"", u"ONE", u"four"});
  std::vector<std::u16string> saved;
  list.SaveToStrings(saved);
  // Words sharing bucket 1 come out in the order they were added; the empty string and the
  // repeated ONE are gone.
  EXPECT_EQ(saved, (std::vector<std::u16string>{u"five", u"two", u"four", u"one", u"three", u"six"}));
  list.LoadFromStrings({u"four"});
  EXPECT_EQ(list.Count(), 1);
}

TEST(SpellCheckerWordList, WordsTooLongToHashAreStillFound) {
  TdxSpellCheckerWordList list(1033, 257);
  list.SetUseDoubleMetaphone(true);
  const std::u16string longWord(300, u'a');
  list.Add(longWord);
  EXPECT_TRUE(list.Find(std::u16string(300, u'A')));
  EXPECT_FALSE(list.Find(std::u16string(299, u'a')));
}

TEST(SpellCheckerWordList, LookupsAndChangesMayComeFromTwoThreads) {
  TdxSpellCheckerWordList list(1029, 257);
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) list.Add(u"slovo" + IntToStr(i));
  });
  std::u16string stored;
  // The result is ignored because the writer may not have reached this word yet; the count is read
  // only after the join.
  for (int i = 0; i < 2000; ++i) list.FindWord(u"SLOVO" + IntToStr(i), stored);
  writer.join();
  EXPECT_EQ(list.Count(), 2000);
  EXPECT_TRUE(list.Find(u"SLOVO1999"));
}

}  // namespace
