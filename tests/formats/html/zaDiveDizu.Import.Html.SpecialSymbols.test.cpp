/*
 * Checks how character references in UTF-16 text turn into characters, and the table that maps
 * names to them. One test runs pairs of input and expected text through the replacement, the other
 * asks the table for its size, some values and names it must not hold.
 */
#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HtmlEntities, ReplacesTheReferencesThatResolve) {
  struct TCase {
    std::u16string Input;
    std::u16string Expected;
  };
  // A missing semicolon still resolves (&nbsp before a blank), and 150 follows windows-1252 to
  // U+2013. Numbers above U+FFFF become surrogate pairs. Zero, surrogate numbers, numbers past
  // U+10FFFF and unknown names stay as typed, and soft hyphens vanish in both spellings.
  const std::vector<TCase> cases{
      {u"a&nbsp;b", u"a\u00A0b"},
      {u"a&nbsp b", u"a\u00A0 b"},
      {u"&#x41;", u"A"},
      {u"&#X41;", u"A"},
      {u"&#65;", u"A"},
      {u"&#150;", u"\u2013"},
      {u"&#8364;", u"\u20AC"},
      {u"&thetasy;", u"\u03D1"},
      {u"&thinsp;", u"\u2005"},
      {u"&apos;", u"'"},
      {u"&lt;b&gt;", u"<b>"},
      {u"&thetasym;", u"&thetasym;"},
      {u"&lrm;", u"&lrm;"},
      {u"&sbquo;", u"&sbquo;"},
      {u"a&b", u"a&b"},
      {u"&&", u"&&"},
      {u"a&", u"a&"},
      {u"&#;", u"&#;"},
      {u"&#0;", u"&#0;"},
      {u"&#xZZ;", u"&#xZZ;"},
      {u"&#x1F600;", u"\U0001F600"},
      {u"&#128512;", u"\U0001F600"},
      {u"&#xD800;", u"&#xD800;"},
      {u"&#x110000;", u"&#x110000;"},
      {u"&#99999999999;", u"&#99999999999;"},
      {u"co&shy;op", u"coop"},
      {u"co\u00ADop", u"coop"},
      {u"&Amp;", u"&Amp;"},
  };
  for (const TCase& item : cases)
    EXPECT_EQ(TdxHtmlSpecialSymbols::ReplaceSpecialSymbols(item.Input), item.Expected)
        << std::string(item.Input.begin(), item.Input.end());
}

TEST(HtmlEntities, TableHoldsTheNamedCharacters) {
  const auto& table = TdxHtmlSpecialSymbols::GetSpecialSymbolTable();
  EXPECT_EQ(table.size(), 250u);
  EXPECT_EQ(table.at(u"nbsp"), u'\u00A0');
  EXPECT_EQ(table.at(u"yuml"), u'\u00FF');
  EXPECT_EQ(table.at(u"Omega"), u'\u03A9');
  EXPECT_EQ(table.at(u"euro"), u'\u20AC');
  EXPECT_EQ(table.at(u"diams"), u'\u2666');
  for (const char16_t* missing : {u"lrm", u"rlm", u"sbquo", u"thetasym"}) EXPECT_FALSE(table.contains(missing));
}

}  // namespace
