/*
 * Pins down the free helper functions of the spell checker and its line list. Tables of inputs fix
 * how a word's capitals are classified and which texts count as mail or web addresses. Single
 * checks cover case changes, searches, code page names, alphabets built from a code page, and text
 * read from memory streams. The last test takes the line list through splitting, joining, saving
 * and loading.
 */
#include "spelling/dxSpellCheckerUtils.h"

#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

namespace {

using enum TdxCapitalizationType;

// Characters without case count for nothing in "123" but matter in first place: "A" is
// capitalized, while "1A" and "-A" are upper and "'Abc" is mixed. The ß in "STRAßE" does not spoil
// an otherwise upper-case word.
TEST(SpellCheckerUtils, CapitalizationTypeFollowsTheLetters) {
  struct TCase {
    std::u16string Word;
    TdxCapitalizationType Type;
  } cases[] = {
      {u"", ctLower},     {u"123", ctLower},           {u"abc", ctLower},       {u"ABC", ctUpper},
      {u"A", ctCapitalized}, {u"Abc", ctCapitalized},  {u"McDonald", ctMixedCapitalized},
      {u"ABc", ctMixedCapitalized},                     {u"aB", ctMixed},        {u"'Abc", ctMixed},
      {u"1A", ctUpper},   {u"-A", ctUpper},            {u"STRAßE", ctUpper},    {u"Žluťoučký", ctCapitalized},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(GetWordCapitalizationType(c.Word), c.Type) << std::string(c.Word.begin(), c.Word.end());
}

TEST(SpellCheckerUtils, MailAndUrlRecognition) {
  struct TCase {
    std::u16string Text;
    bool Mail, Url;
  } cases[] = {
      {u"ab@cd.cz", true, false},      {u"ab@cd.cz.", false, false},  {u"a@b@cd.cz", false, false},
      {u"abcd.cz", false, false},      {u" ab@cd.cz\t", true, false}, {u"a_b-c@d-e.cz", true, false},
      {u"ab c@d.cz", false, false},    {u"www", false, false},        {u"WWW.A", false, true},
      {u"ab", false, false},           {u"http://x", false, true},    {u"HTTPS://X.CZ", false, true},
      {u"\\\\server", false, true},    {u"wwwx", false, false},       {u"news://a@b.cz", false, true},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(IsMail(c.Text), c.Mail) << std::string(c.Text.begin(), c.Text.end());
    EXPECT_EQ(IsUrl(c.Text), c.Url) << std::string(c.Text.begin(), c.Text.end());
  }
  for (std::u16string_view prefix : SpellCheckerUrlPrefixes) EXPECT_TRUE(IsUrl(std::u16string(prefix) + u"x"));
}

TEST(SpellCheckerUtils, CaseAndSearchHelpers) {
  EXPECT_EQ(WideCapitalizeCase(u"pRAHA"), u"Praha");
  EXPECT_EQ(WideCapitalizeCase(u""), u"");
  // Only the first letter changes here, so "pRAHA" becomes "PRAHA", whereas WideCapitalizeCase
  // also lowers the rest.
  EXPECT_EQ(WideUpCaseFirst(u"\u010F\u00E1bel", 1029), u"\u010E\u00E1bel");
  EXPECT_EQ(WideUpCaseFirst(u"pRAHA", 1029), u"PRAHA");
  EXPECT_EQ(WideUpCaseFirst(u"", 1029), u"");
  // The first argument lends its capitals to the second. A pattern with irregular capitals, such
  // as "wRod", gives lower case even where the second argument had a capital.
  EXPECT_EQ(WidePatternCase(u"Wrod", u"word"), u"Word");
  EXPECT_EQ(WidePatternCase(u"WROD", u"word"), u"WORD");
  EXPECT_EQ(WidePatternCase(u"wRod", u"Word"), u"word");
  // Positions count from 1, which leaves 0 free to mean that the character was not found.
  EXPECT_EQ(WideCharPos(u'b', u"abcb"), 2);
  EXPECT_EQ(WideCharPos(u'x', u"abc"), 0);
  EXPECT_EQ(GetWideCharCount(u'b', u"abcb"), 2);
  EXPECT_TRUE(WideStartsWith(u"ab", u"abc"));
  // An empty prefix is no match, unlike the usual rule for strings.
  EXPECT_FALSE(WideStartsWith(u"", u"abc"));
  EXPECT_FALSE(WideStartsWith(u"abcd", u"abc"));
  EXPECT_TRUE(WideEndsWith(u"bc", u"abc"));
  EXPECT_FALSE(WideEndsWith(u"Bc", u"abc"));
  EXPECT_TRUE(StrEquals(u"abc", u"abc"));
  EXPECT_FALSE(StrEquals(u"abc", u"ab"));
  EXPECT_TRUE(WideIsAlphaNumeric(u'ř'));
  EXPECT_FALSE(WideIsAlphaNumeric(u'-'));
}

TEST(SpellCheckerUtils, CodePageTableIsMatchedExactly) {
  for (const TdxSpellCheckerCodePage& entry : SpellCheckerCodePages) {
    // The lookup goes by name, so two entries sharing a name but not a code page would fail here.
    EXPECT_EQ(GetCodePageByName(entry.Name), entry.CodePage);
    EXPECT_EQ(GetCodePageByName(std::u16string(entry.Name.begin(), entry.Name.end())), entry.CodePage);
  }
  EXPECT_EQ(GetCodePageByName("iso8859-2"), 0);
  EXPECT_EQ(GetCodePageByName(u"UNKNOWN"), 0);
  EXPECT_EQ(SpellCheckerCodePages[2].Description, u"ISO 8859-2 Central Europe");
}

TEST(SpellCheckerUtils, AlphabetsKeepEachLetterOnce) {
  EXPECT_EQ(SpellCheckerDefaultAlphabet.size(), 151u);
  // Bytes 9E and 8E are ž and Ž in code page 1250. Without lower case, a and A fold into one A, b
  // becomes B and the hyphen is dropped. With lower case each form stays, in the order of its
  // first appearance.
  EXPECT_EQ(CreateAlphabetFromAnsiString(1250, "aAb-\x9E\x8E", false), u"ABŽ");
  EXPECT_EQ(CreateAlphabetFromAnsiString(1250, "aAb-\x9E\x8E", true), u"aAbžŽ");
  const std::u16string central = CreateDefaultAlphabet(1250, false);
  EXPECT_EQ(central.substr(0, 3), u"ABC");
  EXPECT_NE(central.find(u'Ř'), std::u16string::npos);
  EXPECT_EQ(central.find(u'ř'), std::u16string::npos);
  EXPECT_NE(CreateDefaultAlphabet(1251, false).find(u'Я'), std::u16string::npos);
  EXPECT_THROW(CreateDefaultAlphabet(12345, false), EPlatformConversion);
}

TEST(SpellCheckerUtils, StreamTextDropsTheUtf8Mark) {
  TdxMemoryStream stream(std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'k', 0xC5, 0xAF, 0xC5, 0x88});
  EXPECT_EQ(StreamToAnsiString(stream), "k\xC5\xAF\xC5\x88");
  // The second read still yields the whole text, so the first one has not used up the stream.
  EXPECT_EQ(StreamToString(stream, 65001), u"kůň");
  // An explicit start at byte 3, just behind the mark, and a length of 1 give the single byte 'k'.
  EXPECT_EQ(StreamToAnsiString(stream, 3, 1), "k");
  TdxMemoryStream mark(std::vector<uint8_t>{0xEF, 0xBB});
  // Two of the mark's three bytes are not a mark, so they stay in the text.
  EXPECT_EQ(StreamToAnsiString(mark), "\xEF\xBB");
}

TEST(SpellCheckerUtils, StringListSplitsAndJoinsLines) {
  TdxSpellCheckerStrings strings(1250);
  strings.SetText(u"první\r\n\r\ntřetí");
  ASSERT_EQ(strings.Count(), 3);
  EXPECT_EQ(strings.Length(1), 0);
  EXPECT_EQ(std::u16string(strings.Items(2), strings.Length(2)), u"třetí");
  EXPECT_EQ(strings.Items(2)[strings.Length(2)], u'\0');
  EXPECT_EQ(strings.Text(), u"první\r\n\r\ntřetí\r\n");
  // Each of the three line break styles ends a line, and the break at the very end opens no
  // fourth, empty one.
  strings.SetText(u"a\nb\rc\r\n");
  EXPECT_EQ(strings.Count(), 3);
  // Adding an empty line is ignored, although SetText keeps an empty line in the middle of a text.
  strings.Add(u"");
  EXPECT_EQ(strings.Count(), 3);

  TdxMemoryStream stream;
  strings.SaveToStream(stream);
  EXPECT_EQ(std::string(stream.Data().begin(), stream.Data().end()), "a\r\nb\r\nc\r\n");
  // Writing has moved the position to the end, so it is set back before the same bytes are loaded.
  stream.SetPosition(0);
  TdxSpellCheckerStrings loaded(1250);
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Text(), strings.Text());

  TdxSpellCheckerStrings empty(1250);
  TdxMemoryStream nothing;
  empty.SaveToStream(nothing);
  EXPECT_EQ(nothing.Size(), 0);
}

}  // namespace
