/*
 * Checks the functions that carry text, addresses, colours and font sizes into HTML and CSS. Most
 * tests are tables of inputs with the exact output expected, including inputs that must pass
 * through unchanged. Encoding and decoding are also run against each other on random texts, which
 * guards the rule that a text decoded after encoding is the same text.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

struct TTextCase {
  std::u16string Input;
  std::u16string Expected;
};

// An attribute value keeps its >, which can't end a quoted value, while HtmlEncode escapes it.
// U+00A0, U+00A9 and U+00FF become decimal references; U+0100 and the surrogate pair stay as they
// are.
TEST(HtmlExportUtilities, AttributeAndTextEncoding) {
  EXPECT_EQ(TdxHttpUtility::HtmlAttributeEncode(u"\"&<>"), u"&quot;&amp;&lt;>");
  EXPECT_EQ(TdxHttpUtility::HtmlAttributeEncode(u""), u"");
  EXPECT_EQ(TdxHttpUtility::HtmlAttributeEncode(u"plain"), u"plain");
  const TTextCase cases[] = {
      {u"\u00A9", u"&#169;"},
      {u"\u0100", u"\u0100"},
      {u"<\">&", u"&lt;&quot;&gt;&amp;"},
      {u"a\u00A0b\u00FF", u"a&#160;b&#255;"},
      {u"\U0001F600", u"\U0001F600"},
  };
  for (const TTextCase& c : cases) EXPECT_EQ(TdxHttpUtility::HtmlEncode(c.Input), c.Expected);
  TdxStringTextWriter writer;
  TdxHttpUtility::HtmlEncode(u"x<\u00A9", writer);
  TdxHttpUtility::HtmlAttributeEncode(u"\"", writer);
  EXPECT_EQ(writer.Text(), u"x&lt;&#169;&quot;");
}

// What can't be read stays in the text unchanged: unknown names, surrogate code points, numbers
// above 0x10FFFF and numbers too long to hold. A reference needs its semicolon, so in &amp&lt; the
// first part stays and the second & starts a new reference that is read.
TEST(HtmlExportUtilities, DecodingReadsReferencesAndLeavesTheUnreadable) {
  const TTextCase cases[] = {
      {u"&#65;", u"A"},
      {u"&#x41;", u"A"},
      {u"&#X41;", u"A"},
      {u"&copy;", u"\u00A9"},
      {u"&spades;", u"&spades;"},
      {u"&apos;", u"&apos;"},
      {u"&#ab;", u"&#ab;"},
      {u"&#x1F600;", u"\U0001F600"},
      {u"&#128512;", u"\U0001F600"},
      {u"&#xD800;", u"&#xD800;"},
      {u"&#x110000;", u"&#x110000;"},
      {u"&#99999999999999999999;", u"&#99999999999999999999;"},
      {u"a & b", u"a & b"},
      {u"&amp&lt;", u"&amp<"},
      {u"&;", u"&;"},
      {u"&euro;&nbsp;", u"\u20AC\u00A0"},
      {u"no references", u"no references"},
  };
  for (const TTextCase& c : cases) EXPECT_EQ(TdxHttpUtility::HtmlDecode(c.Input), c.Expected) << c.Expected.size();
}

TEST(HtmlExportUtilities, EntityTableHoldsTheNamedReferences) {
  const TdxHtmlEntities::TEntity* table = TdxHtmlEntities::Table();
  std::set<std::u16string_view> names;
  for (size_t i = 0; i < TdxHtmlEntities::Count; ++i) {
    names.insert(table[i].Name);
    EXPECT_EQ(TdxHtmlEntities::Lookup(table[i].Name), table[i].Character) << i;
  }
  // The set drops repeated names, so this counts distinct ones.
  EXPECT_EQ(names.size(), 240u);
  const std::pair<std::u16string_view, char16_t> cases[] = {
      {u"nbsp", 160}, {u"yuml", 255}, {u"copy", 169}, {u"quot", 34}, {u"euro", 8364}, {u"fnof", 402},
      {u"perp", 8869}, {u"Alpha", 913}, {u"sdot", 0}, {u"loz", 0}, {u"diams", 0}, {u"apos", 0}, {u"COPY", 0}};
  // Zero stands for a name that isn't in the table. Names are case-sensitive: copy is found, COPY
  // is not.
  for (const auto& [name, character] : cases) EXPECT_EQ(TdxHtmlEntities::Lookup(name), character);
}

TEST(HtmlExportUtilities, AddressEncoding) {
  EXPECT_EQ(TdxHttpUtility::UrlPathEncode(u"a b/\u00E9?x y"), u"a%20b/%c3%a9?x y");
  EXPECT_EQ(TdxHttpUtility::UrlPathEncode(u""), u"");
  EXPECT_EQ(TdxHttpUtility::UrlEncodeNonAscii(u"\t~\u007F"), u"%09~%7f");
  EXPECT_TRUE(TdxHttpUtility::IsUncSharePath(u"\\\\host\\share\\a b.png"));
  EXPECT_TRUE(TdxHttpUtility::IsUncSharePath(u"//host"));
  // Two leading slashes of either kind are not enough; something has to follow them.
  EXPECT_FALSE(TdxHttpUtility::IsUncSharePath(u"\\\\"));
  EXPECT_FALSE(TdxHttpUtility::IsUncSharePath(u"\\a\\b"));
  // A share path is left untouched, blank included, where a relative address gets %20.
  EXPECT_EQ(TdxHtmlTextWriter::EncodeUrl(u"\\\\host\\share\\a b.png"), u"\\\\host\\share\\a b.png");
  EXPECT_EQ(TdxHtmlTextWriter::EncodeUrl(u"pics/a b.png"), u"pics/a%20b.png");

  TdxStringTextWriter argument, path;
  // True writes a query argument, where a blank is + and both & and / are escaped; false writes a
  // path, which keeps its separators. The surrogate pair has to be joined before encoding to give
  // the four bytes f0 9f 98 80.
  TdxHttpUtility::WriteUrlEncodedString(u"a b&/\u00E9\U0001F600", true, argument);
  TdxHttpUtility::WriteUrlEncodedString(u"a b#,/:", false, path);
  EXPECT_EQ(argument.Text(), u"a+b%26%2f%c3%a9%f0%9f%98%80");
  EXPECT_EQ(path.Text(), u"a%20b#,/:");
}

// CSS hex colours of six digits carry no opacity, so the colour is blended with white: black at
// 0x80 leaves 255 - 128 = 127, #7F7F7F. At opacity zero that gives #FFFFFF, except for 0x00FFFFFF,
// which is written as transparent.
TEST(HtmlExportUtilities, ColoursAsCss) {
  const std::pair<TdxAlphaColor, std::u16string_view> cases[] = {
      {0x00FFFFFF, u"transparent"}, {0xFFFF0000, u"#FF0000"}, {0x80000000, u"#7F7F7F"},
      {0x00000000, u"#FFFFFF"},     {0xFF123456, u"#123456"}, {0x00FF0000, u"#FFFFFF"},
  };
  for (const auto& [color, text] : cases) EXPECT_EQ(TdxHtmlConvert::ToHtml(color), text) << color;
}

TEST(HtmlExportUtilities, FontSizesAsCss) {
  struct TCase {
    double Size;
    TdxGraphicUnit Unit;
    std::u16string_view Expected;
  };
  // Pixels are rounded to whole numbers, the other units to one decimal with halves going up (3.25
  // to 3.3). Document and world units have no CSS name and are written as points, with the number
  // unchanged.
  const TCase cases[] = {
      {11, TdxGraphicUnit::guPoint, u"11pt"},     {10.46, TdxGraphicUnit::guPoint, u"10.5pt"},
      {10.6, TdxGraphicUnit::guPixel, u"11px"},   {12.4, TdxGraphicUnit::guPixel, u"12px"},
      {0.5, TdxGraphicUnit::guInch, u"0.5in"},    {3.25, TdxGraphicUnit::guMillimeter, u"3.3mm"},
      {9, TdxGraphicUnit::guDocument, u"9pt"},    {9, TdxGraphicUnit::guWorld, u"9pt"},
  };
  for (const TCase& c : cases) EXPECT_EQ(TdxHtmlConvert::FontSizeToString(c.Size, c.Unit), c.Expected);
  // At 96 pixels an inch: 12 pt are 16 px, 10.5 pt are 14 px.
  EXPECT_EQ(TdxHtmlConvert::FontSizeToStringInPixels(12), u"16px");
  EXPECT_EQ(TdxHtmlConvert::FontSizeToStringInPixels(10.5), u"14px");
}

// Random texts over every plane, rich in the characters that encoding and
// decoding treat specially, come back whole.
TEST(HtmlExportUtilities, EncodingThenDecodingGivesTheTextBack) {
  // The fixed seed repeats the same texts on every run with one standard library; the
  // distributions may differ between libraries.
  std::mt19937 random(20261219);
  const std::u16string special = u"&;#<>\"x\u00A0\u00A9";
  std::uniform_int_distribution<int> kind(0, 3), length(0, 40);
  std::uniform_int_distribution<uint32_t> plane(0, 16), offset(0, 0xFFFF), pick(0, 9);
  for (int round = 0; round < 2000; ++round) {
    std::u16string text;
    for (int i = length(random); i > 0; --i) {
      if (kind(random) == 0) {
        // There are nine special characters and ten picks, so pick 9 wraps round to &, which comes
        // up twice as often as the others.
        text += special[pick(random) % special.size()];
        continue;
      }
      char32_t codePoint = plane(random) << 16 | offset(random);
      // A surrogate value is no character, and two in a row could form a pair by chance.
      if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = u'?';
      if (codePoint < 0x10000) {
        text += static_cast<char16_t>(codePoint);
      } else {
        // For U+1F600 the rest is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
        // 0x200, give 0xDE00.
        text += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
      }
    }
    // This holds only if & itself is escaped; otherwise a random &#x...; would be decoded into
    // another character.
    ASSERT_EQ(TdxHttpUtility::HtmlDecode(TdxHttpUtility::HtmlEncode(text)), text) << round;
    ASSERT_EQ(TdxHttpUtility::HtmlDecode(TdxHttpUtility::HtmlAttributeEncode(text)), text) << round;
  }
}

}  // namespace
