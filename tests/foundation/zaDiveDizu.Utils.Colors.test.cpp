/*
 * Checks blending of colours with alpha, their HTML text, and the parser for colours in markup.
 * The parser accepts hexadecimal digits, rgb() and names, and answers 0 for text it cannot read.
 * Since opaque black is 0xFF000000, it stays distinct from a failure.
 */
#include "foundation/zaDiveDizu.Utils.Colors.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace {

using P = TdxMarkupLanguageColorParser;

TEST(AlphaColors, BlendOverABackgroundAndHtmlText) {
  // Alpha 0x80 is 128 of 255, so black over white leaves 255 - 128 = 127 (0x7F) in each channel.
  // The result is opaque even where the colour itself is fully transparent.
  const std::pair<TdxAlphaColor, TdxAlphaColor> blends[] = {
      {0xFFFF0000, 0xFFFF0000}, {0x80000000, 0xFF7F7F7F}, {0x00123456, 0xFFFFFFFF}, {0x80FF0000, 0xFFFF7F7F}};
  for (const auto& [color, expected] : blends) EXPECT_EQ(TdxAlphaColors::Blend(color, TdxAlphaColors::White), expected);
  EXPECT_EQ(TdxAlphaColors::Blend(0x80FFFFFF, TdxAlphaColors::Black), 0xFF808080u);
  EXPECT_EQ(TdxAlphaColors::ToHtml(0xFF0A1BFF), u"#0A1BFF");
  EXPECT_EQ(TdxAlphaColors::ToHtml(0x00FFFFFF), u"#FFFFFF");
  EXPECT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(TdxAlphaColors::Empty));
  EXPECT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(TdxAlphaColors::Transparent));
  EXPECT_FALSE(TdxAlphaColors::IsTransparentOrEmpty(0x01000000));
}

// Short forms double each digit, so #8abc is alpha 0x88 and colour AABBCC. In rgb() the values are
// clamped to 0..255, even ones too long for an integer: 300 becomes 255 and -1 becomes 0. Exactly
// three plain numbers and the closing bracket are required, but text after the bracket is ignored.
TEST(MarkupLanguageColorParser, ParseColor) {
  struct TCase {
    const char16_t* Text;
    TdxAlphaColor Expected;
  } cases[] = {
      {u"#abc", 0xFFAABBCC},       {u"#8abc", 0x88AABBCC},        {u"#80FF0000", 0x80FF0000},
      {u"#12345", 0},              {u"#GGHHII", 0},               {u"#FFFFFF", 0xFFFFFFFF},
      {u"FFFFFF", 0xFFFFFFFF},     {u"00FF00", 0xFF00FF00},       {u"#000000", 0xFF000000},
      {u"#00000000", 0},           {u"#", 0},                     {u"#red", 0},
      {u"", 0},                    {u"rgb(255, 0, 0)", 0xFFFF0000}, {u"RGB( 1 ,2,3 )", 0xFF010203},
      {u"rgb(300,-1,0)", 0xFFFF0000}, {u"rgb(10%,0,0)", 0},       {u"rgb(1,2)", 0},
      {u"rgb(1,2,3,4)", 0},        {u"rgb(1,2,3", 0},             {u"rgb(1,2,3)junk", 0xFF010203},
      {u"rgb(0,0,0)", 0xFF000000}, {u"Red", 0xFFFF0000},          {u"red", 0xFFFF0000},
      {u"yellow", 0xFFFFFF00},     {u"WindowText", 0xFF000000},   {u"transparentish", 0},
      {u"rgb(99999999999,0,-99999999999999999999)", 0xFFFF0000}, {u"rgb(,,,)", 0}, {u"\xD800", 0},
      {u"rgb(1,2,-)", 0},
      {u"#\xD800\xD800\xD800", 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(P::ParseColor(c.Text), c.Expected) << Utf16ToUtf8(c.Text);
}

// Failure is -1 because 0 is a valid pair. A lone digit at the end of the text counts by itself
// ("abc" from 2 is 0xC), while a start outside the text, a space or a sign fails.
TEST(MarkupLanguageColorParser, GetColorReadsOneHexadecimalPair) {
  struct TCase {
    const char16_t* Text;
    int32_t Start;
    int32_t Expected;
  } cases[] = {
      {u"1G", 0, -1}, {u"00", 0, 0}, {u"0 ", 0, -1}, {u"ab", 0, 0xAB}, {u"xab", 1, 0xAB}, {u"abc", 2, 0xC},
      {u"ab", 2, -1}, {u"ab", -1, -1}, {u"-1", 0, -1},
  };
  for (const TCase& c : cases) EXPECT_EQ(P::GetColor(c.Text, c.Start), c.Expected);
}

TEST(MarkupLanguageColorParser, EveryNamedColorIsFoundIgnoringCaseAndOpaque) {
  for (const P::TNamedColor& named : P::NamedColors()) {
    // Also fails if a name stood in the table twice with different colours.
    EXPECT_EQ(P::GetColorByName(named.Name), named.Color);
    EXPECT_EQ(P::GetColorByName(AsciiUpperCase(named.Name)), named.Color);
    EXPECT_EQ(named.Color >> 24, 0xFFu);
  }
}

}  // namespace
