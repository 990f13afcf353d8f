/*
 * Loads small grammars from strings through LoadManagers and checks what the affix reader made of
 * them. Results come back by three routes: getters and tables of the affix manager, the shared
 * warning read through HasWarning() and dxHunspellWarning(), and AffixCheck on words built from
 * the affix lines. A test therefore loads first, looks at the warning next and reads values last.
 * Only the keyword lists are read straight from the reader, without a load.
 */
#include "spelling/dxHunspellAffixFileReader.h"

#include "HunspellTestSupport.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxHunspellAffixManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace velmo::test;

// The lists are compared position by position, so a keyword added in the middle of the reader's
// table must go to the same place here or all later entries mismatch.
TEST(AffixFileReader, KeywordsInTheirOrderAndWhichRepeat) {
  const std::vector<std::u16string_view> order = {
      u"PFX", u"SFX", u"REP", u"TRY", u"KEY", u"COMPLEXPREFIXES", u"COMPOUNDFLAG", u"COMPOUNDBEGIN", u"COMPOUNDEND",
      u"COMPOUNDMIDDLE", u"COMPOUNDWORDMAX", u"COMPOUNDROOT", u"COMPOUNDPERMITFLAG", u"COMPOUNDFORBIDFLAG",
      u"CHECKCOMPOUNDDUP", u"CHECKCOMPOUNDREP", u"CHECKCOMPOUNDTRIPLE", u"SIMPLIFIEDTRIPLE", u"CHECKCOMPOUNDCASE",
      u"NOSUGGEST", u"FORBIDDENWORD", u"LEMMA_PRESENT", u"CIRCUMFIX", u"ONLYINCOMPOUND", u"PSEUDOROOT",
      u"NEEDAFFIX", u"COMPOUNDMIN", u"COMPOUNDSYLLABLE", u"SYLLABLENUM", u"WORDCHARS", u"IGNORE", u"ICONV",
      u"OCONV", u"CHECKCOMPOUNDPATTERN", u"COMPOUNDRULE", u"MAP", u"BREAK", u"LANG", u"VERSION", u"NOSPLITSUGS",
      u"MAXNGRAMSUGS", u"FULLSTRIP", u"SUGSWITHDOTS", u"KEEPCASE", u"SUBSTANDARD", u"CHECKSHARPS", u"PHONE",
      u"AF", u"AM"};
  // Being a table is not enough to be listed here: ICONV and PHONE are read as tables further
  // down, yet their Repeating is expected to be false.
  const std::set<std::u16string_view> repeating = {u"PFX", u"SFX", u"REP", u"CHECKCOMPOUNDPATTERN", u"COMPOUNDRULE",
                                                   u"MAP", u"BREAK", u"AF", u"AM"};
  const std::span<const TdxAffixFileReader::TKeyword> keywords = TdxAffixFileReader::Keywords();
  // Stops the test on a size mismatch, because order[i] below would otherwise run past its end.
  ASSERT_EQ(keywords.size(), order.size());
  for (size_t i = 0; i < keywords.size(); ++i) {
    EXPECT_EQ(keywords[i].Keyword, order[i]);
    EXPECT_EQ(keywords[i].Repeating, repeating.contains(keywords[i].Keyword)) << Utf16ToUtf8(keywords[i].Keyword);
  }
  // FLAG and SET are kept out of the main list. They decide how the flags and bytes of other lines
  // are read: Aa after COMPOUNDBEGIN is one flag only under FLAG long.
  const std::span<const TdxAffixFileReader::TKeyword> initial = TdxAffixFileReader::InitialKeywords();
  ASSERT_EQ(initial.size(), 2u);
  EXPECT_EQ(initial[0].Keyword, u"FLAG");
  EXPECT_EQ(initial[1].Keyword, u"SET");
}

// Only the switches stand alone; a keyword that needs a value or a table is wrong without one.
TEST(AffixFileReader, EveryKeywordWithoutItsValue) {
  // VERSION stands here beside the switches: its line may be empty without raising the warning.
  const std::set<std::u16string_view> standAlone = {
      u"COMPLEXPREFIXES", u"CHECKCOMPOUNDDUP", u"CHECKCOMPOUNDREP", u"CHECKCOMPOUNDTRIPLE", u"SIMPLIFIEDTRIPLE",
      u"CHECKCOMPOUNDCASE", u"NOSPLITSUGS", u"FULLSTRIP", u"SUGSWITHDOTS", u"CHECKSHARPS", u"VERSION"};
  for (const TdxAffixFileReader::TKeyword& keyword : TdxAffixFileReader::Keywords()) {
    const std::string line = Utf16ToUtf8(keyword.Keyword) + "\n";
    const THunspellManagers managers = LoadManagers(line);
    // The warning outlives the managers, and lines that warn alternate with lines that do not. The
    // loop relies on a load starting without the warning of the one before.
    EXPECT_EQ(HasWarning(), !standAlone.contains(keyword.Keyword)) << line;
    if (HasWarning()) {
      // The message names the keyword as written in the file, for example "Error: attribute PFX
      // has wrong data".
      EXPECT_EQ(dxHunspellWarning().LastMessage,
                u"Error: attribute " + std::u16string(keyword.Keyword) + u" has wrong data");
    }
  }
}

// The getters return different types, so each is wrapped to give int64_t and one table can hold
// them all. A case with an empty grammar pins the default.
TEST(AffixFileReader, StoresValuesAndDefaults) {
  using TValue = std::function<int64_t(const TdxHunspellAffixManager&)>;
  const TValue compoundMin = [](const auto& M) { return M.CompoundPartMin(); };
  const TValue ngrams = [](const auto& M) { return M.MaxNgramSuggestionCount(); };
  const TValue codePage = [](const auto& M) { return M.GetCodePage(); };
  const TValue flagMode = [](const auto& M) { return static_cast<int64_t>(M.GetAffixFlagMode()); };
  const TValue compoundBegin = [](const auto& M) { return M.CompoundBegin(); };
  const TValue compoundEnd = [](const auto& M) { return M.CompoundEnd(); };
  const TValue forbidden = [](const auto& M) { return M.GetForbiddenWordFlag(); };
  const TValue language = [](const auto& M) { return M.GetLanguage(); };
  const TValue wordMax = [](const auto& M) { return M.CompoundWordMax(); };
  // COMPOUNDMIN shows three rules: 3 without a line, 0 raised to 1, and the first of two lines
  // kept, so 5 then 2 gives 5. An absent MAXNGRAMSUGS is -1, which keeps it apart from an explicit
  // 0.
  struct TCase {
    // A byte-order mark before the first keyword is skipped. The literal is split before FLAG
    // because F is a hex digit and would be taken into the \xBF escape; the S of SET needs no
    // split.
    std::string Grammar;
    // COMPLEXPREFIXES swaps the two ends of a compound, so the flag of COMPOUNDBEGIN is read back
    // through CompoundEnd() and that of COMPOUNDEND through CompoundBegin().
    TValue Value;
    // With FLAG long two characters make one number, the first in the high byte: Aa is 65 * 256 +
    // 97 = 16737. FLAG UTF-8 sets the code page to 65001 even without a SET line. An unknown
    // charset gives 0 and an unknown language 1033.
    int64_t Expected;
  } cases[] = {
      {"", compoundMin, 3},
      {"COMPOUNDMIN 0\n", compoundMin, 1},
      {"COMPOUNDMIN 5\nCOMPOUNDMIN 2\n", compoundMin, 5},
      {"", ngrams, -1},
      {"MAXNGRAMSUGS 0\n", ngrams, 0},
      {"", codePage, 28591},
      {"SET ISO8859-2\n", codePage, 28592},
      {"SET UTF-8\n", codePage, 65001},
      {"SET KOI8-R\n", codePage, 20866},
      {"SET no-such-charset\n", codePage, 0},
      {"\xEF\xBB\xBFSET UTF-8\n", codePage, 65001},
      {"", flagMode, static_cast<int64_t>(TdxAffixFlagMode::afmCharacter)},
      {"FLAG long\n", flagMode, static_cast<int64_t>(TdxAffixFlagMode::afmTwoCharacters)},
      {"FLAG num\n", flagMode, static_cast<int64_t>(TdxAffixFlagMode::afmNumber)},
      {"FLAG UTF-8\n", flagMode, static_cast<int64_t>(TdxAffixFlagMode::afmUnicode)},
      {"FLAG UTF-8\n", codePage, 65001},
      {"\xEF\xBB\xBF" "FLAG long\n", flagMode, static_cast<int64_t>(TdxAffixFlagMode::afmTwoCharacters)},
      {"FLAG long\nCOMPOUNDBEGIN Aa\n", compoundBegin, 16737},
      {"COMPLEXPREFIXES\nCOMPOUNDBEGIN B\n", compoundEnd, u'B'},
      {"COMPLEXPREFIXES\nCOMPOUNDEND E\n", compoundBegin, u'E'},
      {"", forbidden, dxHunspellDefaultForbiddenWordFlag},
      {"FORBIDDENWORD !\n", forbidden, u'!'},
      {"LANG hu_HU\n", language, 1038},
      {"LANG xx_YY\n", language, 1033},
      {"", wordMax, -1},
      {"COMPOUNDWORDMAX 2\n", wordMax, 2},
  };
  for (const TCase& c : cases) {
    const THunspellManagers managers = LoadManagers(c.Grammar);
    // Unknown names after SET and LANG belong to this check as well: they fall back without a
    // warning.
    EXPECT_FALSE(HasWarning()) << c.Grammar;
    EXPECT_EQ(c.Value(*managers.Affixes), c.Expected) << c.Grammar;
  }
}

TEST(AffixFileReader, StoresTexts) {
  using TText = std::function<std::u16string(const TdxHunspellAffixManager&)>;
  const TText tryChars = [](const auto& M) { return M.TryChars(); };
  const TText keys = [](const auto& M) { return M.KeyboardString(); };
  // COMPOUNDSYLLABLE carries two values, the syllable limit and then the vowels; this getter reads
  // the second.
  const TText vowels = [](const auto& M) { return M.CompoundVowels(); };
  // TRY takes the text up to the first blank, so "abc def" gives abc, and a second TRY line does
  // not replace the first. The same letters áé come from two bytes each under SET UTF-8 and from
  // one byte each without SET.
  struct TCase {
    std::string Grammar;
    TText Text;
    std::u16string Expected;
  } cases[] = {
      {"TRY abc def\n", tryChars, u"abc"},
      {"TRY abc\nTRY xyz\n", tryChars, u"abc"},
      {"SET UTF-8\nTRY áé\n", tryChars, u"áé"},
      {"TRY \xE1\xE9\n", tryChars, u"áé"},  // ISO 8859-1 without SET
      {"", keys, u"qwertyuiop|asdfghjkl|zxcvbnm"},
      {"KEY qwe|asd\n", keys, u"qwe|asd"},
      {"", vowels, u"aeiouAEIOU"},
      {"COMPOUNDSYLLABLE 6 aeiouy\n", vowels, u"aeiouy"},
  };
  for (const TCase& c : cases) {
    const THunspellManagers managers = LoadManagers(c.Grammar);
    EXPECT_EQ(c.Text(*managers.Affixes), c.Expected) << c.Grammar;
  }
}

TEST(AffixFileReader, ReadsTables) {
  // REP appears as two complete tables on purpose. The number after a keyword counts the lines
  // that follow it, so "REP 1" ends after "a b" and "REP 2" starts afresh.
  const THunspellManagers managers = LoadManagers(
      "SET UTF-8\nREP 1\nREP a b\nREP 2\nREP alot a_lot_x\nREP f ph\n"
      "ICONV 2\nICONV ß ss\nICONV ’ '\n"
      "MAP 2\nMAP aáà\nMAP eé\n"
      "BREAK 1\nBREAK --\n"
      "CHECKCOMPOUNDPATTERN 2\nCHECKCOMPOUNDPATTERN oo/X e/Y\nCHECKCOMPOUNDPATTERN ff f ff\n"
      "COMPOUNDRULE 2\nCOMPOUNDRULE n*1t\nCOMPOUNDRULE (aa)(bb)*\n"
      "PHONE 2\nPHONE AH(AEIOUY)-^ *H\nPHONE B_ P\n");
  ASSERT_FALSE(HasWarning());
  const TdxHunspellAffixManager& affixes = *managers.Affixes;
  ASSERT_EQ(affixes.ReplaceTable().GetCount(), 2);  // the second table replaced the first
  EXPECT_EQ(affixes.ReplaceTable().Items()[0].Text, u"alot");
  // Only the first underscore of a replacement becomes a blank; a_lot_x keeps its second one.
  EXPECT_EQ(affixes.ReplaceTable().Items()[0].Replacement, u"a lot_x");
  std::u16string converted;
  // Both entries apply within one word: ß becomes ss and the curly apostrophe a straight one. The
  // result tells whether anything was replaced.
  EXPECT_TRUE(affixes.InputConvertTable().Convert(u"Straße’s", converted));
  EXPECT_EQ(converted, u"Strasse's");
  // No entry matches here. The test reads only the result, so it promises nothing about the text
  // left in converted.
  EXPECT_FALSE(affixes.InputConvertTable().Convert(u"plain", converted));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(affixes.MapTable().Items(), (std::vector<std::u16string>{u"aáà", u"eé"}));
  // The table holds nothing but the one line given, so a BREAK table replaces the default patterns
  // instead of adding to them.
  EXPECT_EQ(affixes.BreakTable().Items(), std::vector<std::u16string>{u"--"});
  const std::vector<TdxCompoundForbidPattern>& patterns = affixes.CheckCompoundPatternTable().Items();
  ASSERT_EQ(patterns.size(), 2u);
  // In "oo/X e/Y" the text before a slash is the pattern and the character after it a flag: X
  // belongs to the left part of the joint, Y to the right one.
  EXPECT_EQ(patterns[0].Pattern, u"oo");
  EXPECT_EQ(patterns[0].Condition, u'X');
  EXPECT_EQ(patterns[0].Condition2, u'Y');
  EXPECT_EQ(patterns[1].Pattern3, u"ff");
  // One line with a third text, here ff, is present, and the answer is given for the table as a
  // whole, not for a single pattern.
  EXPECT_TRUE(affixes.CheckCompoundPatternTable().IsSimplified());
  const std::vector<TdxCompoundFlag>& rules = affixes.CompoundRuleTable().Items();
  ASSERT_EQ(rules.size(), 2u);
  // The star is stored in the same vector as the flags, as an element of its own.
  EXPECT_EQ(rules[0].Pattern, (std::vector<uint16_t>{u'n', u'*', u'1', u't'}));
  // Brackets are dropped. With one-character flags (aa) is two flags, so the star ends up behind
  // the last b.
  EXPECT_EQ(rules[1].Pattern, (std::vector<uint16_t>{u'a', u'a', u'b', u'b', u'*'}));
  EXPECT_EQ(affixes.PhoneTable().Count(), 2);
  // The rule is written B_ but matches a plain B, so the underscore is no letter the word must
  // contain.
  EXPECT_EQ(affixes.PhoneTable().Phonetic(u"B"), u"P");
}

// A compound rule must name at least one flag; quantifiers alone are wrong data.
TEST(AffixFileReader, CompoundRulesWithoutAFlag) {
  // One flag anywhere is enough: "(a)()*" passes despite its empty group, while "()*" has nothing
  // for the star to repeat.
  struct TCase {
    std::string Rule;
    bool Wrong;
  } cases[] = {{"()*", true}, {"()?", true}, {"()", true}, {"*", true}, {"(a)()*", false}, {"a*", false}};
  for (const TCase& c : cases) {
    const THunspellManagers managers = LoadManagers("COMPOUNDRULE 1\nCOMPOUNDRULE " + c.Rule + "\n");
    EXPECT_EQ(HasWarning(), c.Wrong) << c.Rule;
    if (c.Wrong) {
      EXPECT_EQ(dxHunspellWarning().LastMessage, u"Error: attribute COMPOUNDRULE has wrong data") << c.Rule;
    }
    // A refused rule is left out of the table as well as reported.
    EXPECT_EQ(managers.Affixes->CompoundRuleTable().Items().size(), c.Wrong ? 0u : 1u) << c.Rule;
  }
}

TEST(AffixFileReader, EmptyBreakTableLeavesNoPatterns) {
  // Without a BREAK line three patterns apply: a dash inside the word, at its start (^) and at its
  // end ($). "BREAK 0" is different: it is a table with no lines and removes them.
  EXPECT_EQ(LoadManagers("").Affixes->BreakTable().Items(), (std::vector<std::u16string>{u"-", u"^-", u"-$"}));
  EXPECT_TRUE(LoadManagers("BREAK 0\n").Affixes->BreakTable().Empty());
}

TEST(AffixFileReader, AffixLinesAndTheirConditions) {
  // Taking an affix off means removing its append text and putting the strip text back: skies
  // loses ies and gains y, which gives sky with flag A. For daies the same steps give day, but
  // [^aeiou] refuses the a.
  struct TCase {
    // With AF a number stands for the flags of that alias line: word/1 means D, and s/2 means a
    // suffix that may be followed by E. So words'x loses 'x, then s, and reaches word.
    std::string Table;
    std::string Words;
    // For drows, word is stored as drow and the prefix s works at its end.
    std::u16string Word;
    bool Found;
  } cases[] = {
      // a condition the strip text fulfils is no condition
      {"SFX A Y 1\nSFX A y ies y\n", "1\nsky/A\n", u"skies", true},
      {"SFX A Y 1\nSFX A y ies [^aeiou]y\n", "1\nday/A\n", u"daies", false},
      // a condition the strip text contradicts drops its line
      {"SFX A Y 2\nSFX A y ies [^y]\nSFX A 0 s .\n", "1\nsky/A\n", u"skies", false},
      {"SFX A Y 2\nSFX A y ies [^y]\nSFX A 0 s .\n", "1\nsky/A\n", u"skys", true},
      // "0" stands for no text; IGNORE characters leave the append text
      {"PFX B Y 1\nPFX B 0 un .\n", "1\nkind/B\n", u"unkind", true},
      {"IGNORE -\nSFX C Y 1\nSFX C 0 -s .\n", "1\nword/C\n", u"words", true},
      // continuation flags after "/" and AF aliases for them
      {"SFX D Y 1\nSFX D 0 s/E .\nSFX E Y 1\nSFX E 0 'x .\n", "1\nword/D\n", u"words'x", true},
      {"AF 2\nAF D\nAF E\nSFX D Y 1\nSFX D 0 s/2 .\nSFX E Y 1\nSFX E 0 'x .\n", "1\nword/1\n", u"words'x", true},
      // long flags
      {"FLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\n", "1\nword/AaBb\n", u"words", true},
      {"FLAG num\nSFX 300 Y 1\nSFX 300 0 s .\n", "1\nword/12,300\n", u"words", true},
      // a prefix table that allows no cross product is never combined with a suffix
      {"PFX U N 1\nPFX U 0 un .\nSFX S Y 1\nSFX S 0 s .\n", "1\nkind/US\n", u"unkinds", false},
      {"PFX U Y 1\nPFX U 0 un .\nSFX S Y 1\nSFX S 0 s .\n", "1\nkind/US\n", u"unkinds", true},
      // prefix and suffix change roles for words stored reversed
      {"COMPLEXPREFIXES\nPFX P Y 1\nPFX P 0 s .\n", "1\nword/P\n", u"drows", true},
  };
  for (const TCase& c : cases) {
    const THunspellManagers managers = LoadManagers(c.Table, c.Words);
    // If the words had failed to load, the cases that expect false would pass without testing
    // anything.
    ASSERT_TRUE(managers.WordsLoaded) << c.Table;
    // A line dropped because its condition contradicts the strip text is dropped silently.
    EXPECT_FALSE(HasWarning()) << c.Table;
    // AffixCheck reports the matched affixes through these two; this test needs only the returned
    // stem.
    const TdxAffix* suffix = nullptr;
    const TdxAffix* prefix = nullptr;
    const bool found =
        managers.Affixes->AffixCheck(c.Word, TdxCompoundWordPart::cwpNone, 0, suffix, prefix) != nullptr;
    EXPECT_EQ(found, c.Found) << c.Table << Utf16ToUtf8(c.Word);
  }
}

}  // namespace
