/*
 * Checks comparison without regard to letter case and conversion to upper case, beyond the ASCII
 * letters too.
 */
#include "platform/Platform.TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, SameTextIgnoresLetterCaseOfAnyScript) {
  const struct {
    std::u16string A;
    std::u16string B;
    bool Same;
  } cases[] = {
      {u"Calibri", u"CALIBRI", true},
      {u"Žluťoučký kůň", u"ŽLUŤOUČKÝ KŮŇ", true},
      {u"", u"", true},
      {u"Arial", u"Arial Black", false},
      {u"i", u"j", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameTextIgnoreCase(c.A, c.B), c.Same);
}

TEST(TextCase, UpperCaseMapsFullyAndMayLengthen) {
  EXPECT_EQ(UpperCase(u"Times new roman"), u"TIMES NEW ROMAN");
  // The sharp s has no single-unit capital in the full mapping and becomes SS, so six units grow
  // to seven.
  EXPECT_EQ(UpperCase(u"straße"), u"STRASSE");
  EXPECT_EQ(UpperCase(u"čeština"), u"ČEŠTINA");
  EXPECT_EQ(UpperCase(u""), u"");
}
