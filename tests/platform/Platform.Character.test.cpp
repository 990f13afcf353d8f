/*
 * Checks character classification, case mapping, comparison and language lookup on UTF-16 text.
 * Classification looks at single code units, while whole-string case mapping may change the length
 * and depends on the language passed in. Language numbers and locale names are converted in both
 * directions, with alias numbers resolved through a process-wide default. Name comparison is
 * separate from linguistic comparison: it uses a fixed upper-casing that ignores the language.
 */
#include "platform/Platform.Character.h"

#include <gtest/gtest.h>

namespace {

TEST(Character, ClassifiesOneCodeUnitAtATime) {
  // The flags follow the order of the members; the last row is half of a surrogate pair, which
  // belongs to none of the classes when seen alone.
  struct TCase {
    char16_t Char;
    bool Letter, Digit, Upper, Lower, WhiteSpace;
  } cases[] = {
      {u'a', true, false, false, true, false},     {u'Ž', true, false, true, false, false},
      {u'ß', true, false, false, true, false},     {u'7', false, true, false, false, false},
      {u'\u0663', false, true, false, false, false},  // Arabic-Indic three
      {u'-', false, false, false, false, false},   {u'\'', false, false, false, false, false},
      {u' ', false, false, false, false, true},    {u'\u00A0', false, false, false, false, true},
      {u'\u2029', false, false, false, false, true}, {u'\t', false, false, false, false, true},
      {u'\xD800', false, false, false, false, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TdxCharacter::IsLetter(c.Char), c.Letter) << int(c.Char);
    EXPECT_EQ(TdxCharacter::IsDigit(c.Char), c.Digit) << int(c.Char);
    EXPECT_EQ(TdxCharacter::IsUpper(c.Char), c.Upper) << int(c.Char);
    EXPECT_EQ(TdxCharacter::IsLower(c.Char), c.Lower) << int(c.Char);
    EXPECT_EQ(TdxCharacter::IsWhiteSpace(c.Char), c.WhiteSpace) << int(c.Char);
    // Derived from the two columns above, so the combined test cannot drift away from IsLetter and
    // IsDigit.
    EXPECT_EQ(TdxCharacter::IsLetterOrDigit(c.Char), c.Letter || c.Digit) << int(c.Char);
  }
}

TEST(Character, TellsPunctuationAndSymbolsFromLettersDigitsAndSpace) {
  for (const char16_t c : {u'+', u'-', u'*', u'/', u'^', u'%', u'(', u'<', u'.', u'\u20AC', u'\u00A7'})
    EXPECT_TRUE(TdxCharacter::IsPunctuationOrSymbol(c)) << int(c);
  for (const char16_t c : {u'a', u'7', u' ', u'\t', u'\u2003', u'\xD800'})
    EXPECT_FALSE(TdxCharacter::IsPunctuationOrSymbol(c)) << int(c);
}

TEST(Character, MapsCaseWithTheLanguage) {
  constexpr TdxLanguageId czech = 1029, turkish = 1055;
  EXPECT_EQ(TdxCharacter::UpperCase(u"žluťoučký kůň", czech), u"ŽLUŤOUČKÝ KŮŇ");
  EXPECT_EQ(TdxCharacter::LowerCase(u"ĎÁBELSKÉ ÓDY", czech), u"ďábelské ódy");
  // The result is one unit longer than the input, so callers must not assume that upper-casing
  // keeps the length or the positions.
  EXPECT_EQ(TdxCharacter::UpperCase(u"straße", czech), u"STRASSE");
  EXPECT_EQ(TdxCharacter::ToUpper(u'i', turkish), u'\u0130');
  EXPECT_EQ(TdxCharacter::ToUpper(u'i', InvariantLanguage), u'I');
  EXPECT_EQ(TdxCharacter::ToUpper(u'ř', czech), u'Ř');
  // No one-character capital: the character stays.
  EXPECT_EQ(TdxCharacter::ToUpper(u'ß', czech), u'ß');
  EXPECT_EQ(TdxCharacter::ToLower(u'Ž', czech), u'ž');
}

TEST(Character, ComparesLinguisticallyIgnoringCase) {
  constexpr TdxLanguageId czech = 1029;
  EXPECT_EQ(TdxCharacter::CompareText(u"Praha", u"PRAHA", czech), 0);
  EXPECT_TRUE(TdxCharacter::SameText(u"kůň", u"KŮŇ", czech));
  // Case is ignored but accents still count.
  EXPECT_FALSE(TdxCharacter::SameText(u"kun", u"kůň", czech));
  // Czech orders "ch" after "h".
  EXPECT_LT(TdxCharacter::CompareText(u"hrad", u"chata", czech), 0);
  // English compares letter by letter, and c comes before h, so the same pair sorts the other way
  // round.
  EXPECT_GT(TdxCharacter::CompareText(u"hrad", u"chata", 1033), 0);
}

TEST(Character, DefaultLanguageIsASettingThatStandsInForTheAliases) {
  // The default is shared by the whole process, so it is saved here and put back at the end for
  // the tests that follow.
  const TdxLanguageId saved = GetDefaultLanguage();
  SetDefaultLanguage(1029);
  for (TdxLanguageId alias : {0u, 0x400u, 0x800u}) EXPECT_EQ(ResolveLanguage(alias), 1029u);
  EXPECT_EQ(ResolveLanguage(1033), 1033u);
  // The alias 0 is resolved to the default 1029 before the name is looked up.
  EXPECT_EQ(LanguageLocaleName(0), "cs_CZ");
  EXPECT_EQ(LanguageLocaleName(1033), "en_US");
  EXPECT_EQ(LanguageLocaleName(InvariantLanguage), "");
  SetDefaultLanguage(saved);
}

TEST(Character, LocaleNamesGiveTheirLanguage) {
  EXPECT_EQ(LanguageOfLocaleName("cs_CZ"), 1029u);
  // A hyphen is accepted as well as an underscore.
  EXPECT_EQ(LanguageOfLocaleName("en-US"), 1033u);
  EXPECT_EQ(LanguageOfLocaleName("hu_HU"), 1038u);
  EXPECT_EQ(LanguageOfLocaleName(""), 0u);
  EXPECT_EQ(LanguageOfLocaleName("xx_YY"), 0u);
}

}  // namespace

TEST(Character, NamesCompareByInvariantSimpleUpperCase) {
  EXPECT_EQ(InvariantUpperCase(u"Times New Roman čž"), u"TIMES NEW ROMAN ČŽ");
  // The last character takes two UTF-16 units, so the mapping has to join surrogate pairs and work
  // on code points.
  EXPECT_EQ(InvariantUpperCase(u"Žluťoučký kůň \U00010428"), u"ŽLUŤOUČKÝ KŮŇ \U00010400");
  EXPECT_EQ(InvariantUpperCase(u"stra\u00DFe"), u"STRA\u00DFE");  // one code point to one, no "SS"
  const struct {
    const char16_t* A;
    const char16_t* B;
    bool Same;
  } cases[] = {
      {u"arial", u"ARIAL", true},      {u"Root Entry", u"ROOT entry", true}, {u"", u"", true},
      {u"Arial", u"Arial Black", false}, {u"AQ", u"BA", false},             {u"Root Entry", u"Root Entr", false},
  };
  for (const auto& c : cases) EXPECT_EQ(InvariantSameText(c.A, c.B), c.Same);
}
