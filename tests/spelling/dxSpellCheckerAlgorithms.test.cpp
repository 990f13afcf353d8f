/*
 * Checks the sound and similarity algorithms behind spelling suggestions against tables of known
 * results. Double metaphone turns a word into a primary and an alternate code and packs each into
 * an integer key, the similarity calculator compares two strings directly, and the phone table
 * rewrites a word by rules supplied by the caller. Each table runs through one shared object, so a
 * result left over from an earlier call would show up as a failure.
 */
#include "spelling/dxSpellCheckerAlgorithms.h"

#include <gtest/gtest.h>

namespace {

// Codes stop at four characters: the alternate for SCHENKER is SKNK, without the final R its
// primary keeps. Words with a single reading have the same code twice.
TEST(DoubleMetaphone, EncodesPrimaryAndAlternateReadings) {
  struct TCase {
    std::u16string Word, Primary, Alternate;
  } cases[] = {
      {u"SMITH", u"SM0", u"XMT"},     {u"SCHMIDT", u"XMT", u"SMT"},   {u"SCHOOL", u"SKL", u"SKL"},
      {u"SCHENKER", u"XNKR", u"SKNK"}, {u"THOMAS", u"TMS", u"TMS"},   {u"CAESAR", u"SSR", u"SSR"},
      {u"CHEMISTRY", u"KMST", u"KMST"}, {u"KNIGHT", u"NT", u"NT"},    {u"XAVIER", u"SF", u"SFR"},
      {u"SUGAR", u"XKR", u"SKR"},     {u"CZERNY", u"SRN", u"XRN"},    {u"PHILIP", u"FLP", u"FLP"},
      {u"DUMB", u"TM", u"TM"},        {u"SEPARATE", u"SPRT", u"SPRT"}, {u"SEPERETE", u"SPRT", u"SPRT"},
      {u"\u00C7A\u00D1O", u"SN", u"SN"},
  };
  TdxDoubleMetaphone metaphone;
  for (const TCase& c : cases) {
    metaphone.DoubleMetaphone(c.Word);
    EXPECT_EQ(metaphone.GetPrimary(), c.Primary) << std::string(c.Word.begin(), c.Word.end());
    EXPECT_EQ(metaphone.GetAlternate(), c.Alternate) << std::string(c.Word.begin(), c.Word.end());
  }
}

TEST(DoubleMetaphone, EmptyWordLeavesTheCodesAndLongWordsAreCut) {
  TdxDoubleMetaphone metaphone;
  metaphone.DoubleMetaphone(u"SMITH");
  // An empty word leaves the previous codes in place, so SM0 from SMITH is still there.
  metaphone.DoubleMetaphone(u"", 0);
  EXPECT_EQ(metaphone.GetPrimary(), u"SM0");
  const std::u16string longWord(400, u'B');
  metaphone.DoubleMetaphone(longWord);
  EXPECT_EQ(metaphone.GetPrimary(), u"PPPP");
}

TEST(DoubleMetaphone, KeysPackOneDigitPerCharacter) {
  // The length goes into the high 32 bits and each character takes four bits, the first one
  // lowest: S is 1, M is 13 and 0 is 15.
  EXPECT_EQ(TdxDoubleMetaphone::GetMetaphoneKey(u"SM0", 3), (3ull << 32) | (1 | 13 << 4 | 15 << 8));
  EXPECT_EQ(TdxDoubleMetaphone::GetMetaphoneKey(u"XNKR", 4), (4ull << 32) | (5 | 9 << 4 | 4 << 8 | 14 << 12));
  // A character outside the key alphabet ends the key with a zero low half.
  EXPECT_EQ(TdxDoubleMetaphone::GetMetaphoneKey(u"AB", 2), 1ull << 32);
  EXPECT_EQ(TdxDoubleMetaphone::GetMetaphoneKey(u"", 0), 0ull);
  TdxDoubleMetaphone metaphone;
  metaphone.DoubleMetaphone(u"SMITH");
  EXPECT_EQ(metaphone.GetPrimaryKey(), TdxDoubleMetaphone::GetMetaphoneKey(u"SM0", 3));
  EXPECT_EQ(metaphone.GetAlternateKey(), TdxDoubleMetaphone::GetMetaphoneKey(u"XMT", 3));
}

// A changed first or last letter costs 3, so ab against ba costs 6, while a letter inserted inside
// costs 2. An empty string on either side gives 0, so 0 alone does not prove the strings equal.
// Case counts as a difference.
TEST(StringSimilarity, DistanceAddsEndPenalties) {
  struct TCase {
    std::u16string A, B;
    int32_t Distance;
  } cases[] = {
      {u"word", u"word", 0}, {u"word", u"cord", 3},  {u"word", u"worm", 3}, {u"word", u"wosrd", 2},
      {u"word", u"", 0},     {u"", u"word", 0},      {u"ab", u"ba", 6},     {u"Word", u"word", 3},
  };
  TdxStringSimilarityCalculator similarity;
  for (const TCase& c : cases)
    EXPECT_EQ(similarity.GetDistance(c.A, c.B), c.Distance) << std::string(c.A.begin(), c.A.end());
}

// The common letters need not be adjacent: ABCBDAB and BDCABA share BCBA, hence 4.
TEST(StringSimilarity, LongestCommonSubsequence) {
  struct TCase {
    std::u16string A, B;
    int32_t Length;
  } cases[] = {{u"abc", u"xyz", 0}, {u"abc", u"abc", 3}, {u"ABCBDAB", u"BDCABA", 4}, {u"", u"abc", 0}};
  TdxStringSimilarityCalculator similarity;
  for (const TCase& c : cases) EXPECT_EQ(similarity.GetLongestCommonSubsequenceLength(c.A, c.B), c.Length);
}

// Marks in the patterns limit where a rule applies: ^ ties it to the start of the word and $ to
// the end, so WRITE loses its W but TWRL keeps it. The - leaves the letter before it unconsumed,
// so AHA keeps its H.
TEST(PhoneTable, AppliesRulesByPriorityAnchorsAndRewrites) {
  TdxPhoneTable table;
  const std::pair<std::u16string, std::u16string> rules[] = {
      {u"AH-", u"A"}, {u"A", u"A"},     {u"CH<", u"K"}, {u"C", u"K"},   {u"E$", u"_"}, {u"E", u"E"},
      {u"H", u"H"},   {u"I", u"I"},     {u"K", u"K"},   {u"L", u"L"},   {u"PH", u"F"}, {u"P", u"P"},
      {u"R", u"R"},   {u"T", u"T"},     {u"WR^", u"R"}, {u"W", u"W"},
  };
  // The underscore stands for an empty replacement, which drops the matched letters.
  for (const auto& [pattern, replacement] : rules) table.Add(pattern, replacement == u"_" ? u"" : replacement);
  table.RebuildIndex();
  struct TCase {
    std::u16string Word, Code;
    // Limits the code, not the word: PHILIP with 2 gives FI, although its first two letters make
    // only F. With -1 the whole code is returned.
    int32_t Length;
  } cases[] = {
      {u"PHILIP", u"FILIP", -1}, {u"LITE", u"LIT", -1},  {u"CHAT", u"KAT", -1},   {u"WRITE", u"RIT", -1},
      {u"AHA", u"AHA", -1},      {u"TWIRL", u"TWIRL", -1}, {u"TWRL", u"TWRL", -1},
      {u"PHILIP", u"FI", 2},     {u"XYZ", u"", -1},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(table.Phonetic(c.Word, c.Length), c.Code) << std::string(c.Word.begin(), c.Word.end());
  // A word of 257 letters gives an empty code rather than a shortened one.
  EXPECT_EQ(table.Phonetic(std::u16string(257, u'A')), u"");
}

}  // namespace
