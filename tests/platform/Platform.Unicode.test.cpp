#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

TEST(Unicode, RoundTripsBmpAndSupplementaryCharacters) {
  const std::u16string text = u"Žluťoučký kůň \U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToUtf8(u"\u00E9"), "\xC3\xA9");
}

TEST(Unicode, ReplacesInvalidInputInsteadOfFailing) {
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("\xC0\x80"), u"\uFFFD");       // overlong
  EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), u"\uFFFD");       // truncated
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(Unicode, AsciiCaseLeavesOtherLettersAlone) {
  EXPECT_EQ(AsciiLowerCase(u"PT Ž%"), u"pt Ž%");
  EXPECT_EQ(AsciiUpperCase(u"px ž"), u"PX ž");
  EXPECT_TRUE(AsciiSameText(u"Inch", u"iNCH"));
  EXPECT_FALSE(AsciiSameText(u"Ž", u"ž"));
  EXPECT_FALSE(AsciiSameText(u"in", u"inch"));
}

// The caches and dictionaries that key on it rely on these exact values, high bits
// folded back in once the text is longer than seven units.
TEST(Unicode, ElfHashKeepsTheClassicValues) {
  static_assert(ElfHash(u"") == 0);
  EXPECT_EQ(ElfHash(u"A"), 65u);
  EXPECT_EQ(ElfHash(u"\u017D"), 381u);
  EXPECT_EQ(ElfHash(u"abcdefghijklmnop"), 196715280u);
}
