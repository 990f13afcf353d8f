/*
 * Checks the conversion between bytes and UTF-16 text, the lookup of encodings by code page or
 * name, and the recognition of an encoding from byte order marks or from the text itself. Lookups
 * and detection answer a pointer that is null when nothing matches, so the tests assert it before
 * using the result. Expected bytes are written as escapes, which keeps them independent of the
 * encoding of the source.
 */
#include "platform/Platform.Encoding.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(Encoding, CodePagesConvertBothWays) {
  struct TCase {
    int CodePage;
    std::u16string Text;
    // Text in code page 1200 holds zero bytes, so its case passes a length; built from the bare
    // literal, the string would end at the first zero.
    std::string Bytes;
  } cases[] = {
      {1250, u"Žluťoučký", "\x8Elu\x9Dou\xE8k\xFD"},
      {1252, u"café", "caf\xE9"},
      {28592, u"Ž", "\xAE"},
      {20866, u"Привет", "\xF0\xD2\xC9\xD7\xC5\xD4"},
      {65001, u"ř", "\xC5\x99"},
      {1200, u"A", std::string("A\0", 2)},
  };
  for (const TCase& c : cases) {
    const TdxEncoding* encoding = TdxEncoding::GetEncoding(c.CodePage);
    ASSERT_NE(encoding, nullptr) << c.CodePage;
    EXPECT_EQ(encoding->GetBytes(c.Text), c.Bytes) << c.CodePage;
    EXPECT_EQ(encoding->GetString(c.Bytes), c.Text) << c.CodePage;
    EXPECT_EQ(encoding->CodePage(), c.CodePage);
  }
}

TEST(Encoding, IsciiDevanagariDecodes) {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(57002);
  ASSERT_NE(encoding, nullptr);
  // Each byte here gives one character: A4 becomes U+0905 and B3 becomes U+0915.
  EXPECT_EQ(encoding->GetString("\xA4\xB3"), u"\u0905\u0915");
}

// Tamil ISCII turns some two-byte sequences into three units: more text than bytes.
TEST(Encoding, TextLongerThanItsBytesDecodesWhole) {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding("ISCII,version=2");
  ASSERT_NE(encoding, nullptr);
  const std::u16string one = encoding->GetString("\xC0\xE9");
  ASSERT_EQ(one.size(), 3u);
  // Six bytes give nine units, so an output buffer with room for one unit per byte would cut the
  // text short.
  EXPECT_EQ(encoding->GetString("\xC0\xE9\xC0\xE9\xC0\xE9"), one + one + one);
}

// A surrogate without its partner decodes as U+FFFD, in either byte order; a pair stays one character.
TEST(Encoding, LoneSurrogatesOfUtf16DecodeAsTheReplacementCharacter) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes inside the literals. In little-endian order 61 D9 is the
  // high surrogate D961 and 00 DC the low surrogate DC00; the third case ends right after a high
  // surrogate. The literals are split before "b" because b is a hex digit and would be read into
  // the escape.
  const struct {
    int CodePage;
    std::string_view Bytes;
    std::u16string_view Text;
  } cases[] = {
      {1200, "a\0\x61\xD9" "b\0"sv, u"a\uFFFDb"},
      {1200, "a\0\x00\xDC" "b\0"sv, u"a\uFFFDb"},
      {1200, "a\0\x3D\xD8"sv, u"a\uFFFD"},
      {1201, "\0a\xD9\x61\0b"sv, u"a\uFFFDb"},
  };
  for (const auto& c : cases) EXPECT_EQ(TdxEncoding::GetEncoding(c.CodePage)->GetString(c.Bytes), c.Text) << c.CodePage;
  // The bytes are D83D and DE00, which join as 10000 + (3D << 10) + 200 = 1F600 in hex.
  EXPECT_EQ(TdxEncoding::Unicode().GetString("\x3D\xD8\x00\xDE"sv), u"\U0001F600");
}

TEST(Encoding, UnknownCodePagesAndNamesGiveNull) {
  EXPECT_EQ(TdxEncoding::GetEncoding(12345), nullptr);
  EXPECT_EQ(TdxEncoding::GetEncoding("no-such-charset"), nullptr);
  ASSERT_NE(TdxEncoding::GetEncoding("ISO8859-2"), nullptr);
  EXPECT_EQ(TdxEncoding::GetEncoding("windows-1250")->CodePage(), 1250);
  // The name and the number 28592 lead to the same code page, whichever way it is looked up.
  EXPECT_EQ(TdxEncoding::GetEncoding("ISO8859-2")->CodePage(), 28592);
  EXPECT_EQ(TdxEncoding::GetEncoding("KOI8-R")->CodePage(), 20866);
}

TEST(Encoding, RoundTripTellsWhetherACodePageHoldsACharacter) {
  const TdxEncoding* central = TdxEncoding::GetEncoding(1250);
  // A single-byte code page holds a limited set: 1250 has the Czech letter but no Cyrillic, which
  // 1251 has.
  EXPECT_TRUE(central->CanEncode(u'ř'));
  EXPECT_FALSE(central->CanEncode(u'Я'));
  EXPECT_TRUE(TdxEncoding::GetEncoding(1251)->CanEncode(u'Я'));
}

TEST(Encoding, AnsiCodePageIsCentralEuropeanByDefault) {
  EXPECT_EQ(GetAnsiCodePage(), 1250);
}

}  // namespace

TEST(Encoding, PassThroughKeepsEveryByteAsItsCode) {
  const TdxEncoding& empty = TdxEncoding::GetEmpty();
  // The explicit length keeps the leading zero byte, at which a plain literal would end.
  const std::string bytes("\x00\x41\x9A\xC5\xFF", 5);
  const std::u16string text = empty.GetString(bytes);
  EXPECT_EQ(text, (std::u16string{u'\0', u'A', u'\x9A', u'\xC5', u'\xFF'}));
  EXPECT_EQ(empty.GetBytes(text), bytes);
  // U+0158 does not fit in one byte, so it is written as a question mark instead of being cut to
  // its low byte.
  EXPECT_EQ(empty.GetBytes(u"\u0158"), "?");
}

TEST(Encoding, ByteOrderMarksNameTheirEncoding) {
  // A CodePage of 0 marks the cases where no complete mark is found; the encoding passed as the
  // default must then come back with a length of 0. Two of the three bytes of the UTF-8 mark do
  // not count.
  struct TCase {
    std::string Bytes;
    int CodePage;
    size_t Length;
  } cases[] = {
      {"\xEF\xBB\xBF<p>", 65001, 3}, {"\xFF\xFE<\0", 1200, 2}, {"\xFE\xFF\0<", 1201, 2},
      {"<p>", 0, 0},                 {"\xEF\xBB", 0, 0},       {"", 0, 0},
  };
  for (const TCase& c : cases) {
    // The odd start value shows that the length is written even when there is no mark.
    size_t length = 99;
    const TdxEncoding& found = TdxEncoding::GetBufferEncoding(c.Bytes, TdxEncoding::GetEmpty(), length);
    // The default is compared by address: the very object passed in has to be returned.
    if (c.CodePage == 0)
      EXPECT_EQ(&found, &TdxEncoding::GetEmpty()) << c.Bytes;
    else
      EXPECT_EQ(found.CodePage(), c.CodePage) << c.Bytes;
    EXPECT_EQ(length, c.Length) << c.Bytes;
  }
}

TEST(Encoding, DetectorRecognisesTextByItsBytes) {
  // Empty input gives no guess at all, not a default encoding.
  EXPECT_EQ(TdxEncoding::DetectEncoding(""), nullptr);
  std::string utf8, koi8;
  // Both samples are repeated, so the detector's statistics have a long text to work on.
  for (int i = 0; i < 20; ++i) {
    utf8 += "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBEluou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 \xC3\xBAp\xC4\x9Bl ";
    koi8 += TdxEncoding::GetEncoding(20866)->GetBytes(u"Это обычный русский текст, который должен быть распознан правильно. Москва является столицей России, и в ней живет много людей. ");
  }
  const TdxEncoding* detected = TdxEncoding::DetectEncoding(utf8);
  ASSERT_NE(detected, nullptr);
  EXPECT_EQ(detected->CodePage(), 65001);
  detected = TdxEncoding::DetectEncoding(koi8);
  ASSERT_NE(detected, nullptr);
  EXPECT_EQ(detected->CodePage(), 20866);
}

// The detector's statistics rate this short text as 16-bit text first; bytes without a
// single zero byte are never read that way.
TEST(Encoding, DetectorNeverGuessesWideTextWithoutZeroBytes) {
  std::string weak;
  for (int i = 0; i < 30; ++i) weak += TdxEncoding::GetEncoding(20866)->GetBytes(u"Съешь же ещё этих мягких булок. ");
  const TdxEncoding* detected = TdxEncoding::DetectEncoding("<p>" + weak + "</p>");
  ASSERT_NE(detected, nullptr);
  EXPECT_NE(detected->CodePage(), 1200);
  EXPECT_NE(detected->CodePage(), 1201);
  // In UTF-16 each of these ASCII characters has a zero high byte, so here the wide answer is
  // allowed and expected.
  detected = TdxEncoding::DetectEncoding(TdxEncoding::Unicode().GetBytes(u"<p>plain wide text of some length</p>"));
  ASSERT_NE(detected, nullptr);
  EXPECT_EQ(detected->CodePage(), 1200);
}
