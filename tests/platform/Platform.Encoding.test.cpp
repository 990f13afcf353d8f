#include "platform/Platform.Encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Encoding, CodePagesConvertBothWays) {
  struct TCase {
    int CodePage;
    std::u16string Text;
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
  EXPECT_EQ(encoding->GetString("\xA4\xB3"), u"\u0905\u0915");
}

// Tamil ISCII turns some two-byte sequences into three units: more text than bytes.
TEST(Encoding, TextLongerThanItsBytesDecodesWhole) {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding("ISCII,version=2");
  ASSERT_NE(encoding, nullptr);
  const std::u16string one = encoding->GetString("\xC0\xE9");
  ASSERT_EQ(one.size(), 3u);
  EXPECT_EQ(encoding->GetString("\xC0\xE9\xC0\xE9\xC0\xE9"), one + one + one);
}

TEST(Encoding, UnknownCodePagesAndNamesGiveNull) {
  EXPECT_EQ(TdxEncoding::GetEncoding(12345), nullptr);
  EXPECT_EQ(TdxEncoding::GetEncoding("no-such-charset"), nullptr);
  ASSERT_NE(TdxEncoding::GetEncoding("ISO8859-2"), nullptr);
  EXPECT_EQ(TdxEncoding::GetEncoding("windows-1250")->CodePage(), 1250);
  EXPECT_EQ(TdxEncoding::GetEncoding("ISO8859-2")->CodePage(), 28592);
  EXPECT_EQ(TdxEncoding::GetEncoding("KOI8-R")->CodePage(), 20866);
}

TEST(Encoding, RoundTripTellsWhetherACodePageHoldsACharacter) {
  const TdxEncoding* central = TdxEncoding::GetEncoding(1250);
  EXPECT_TRUE(central->CanEncode(u'ř'));
  EXPECT_FALSE(central->CanEncode(u'Я'));
  EXPECT_TRUE(TdxEncoding::GetEncoding(1251)->CanEncode(u'Я'));
}

TEST(Encoding, AnsiCodePageIsCentralEuropeanByDefault) {
  EXPECT_EQ(GetAnsiCodePage(), 1250);
}

}  // namespace
