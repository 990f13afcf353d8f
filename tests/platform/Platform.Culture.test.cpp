/*
 * Checks the culture records built from locale names and the controller that holds the current
 * one. A record carries separators, names and date formats, and setting a new one also updates the
 * global format settings. A replacement requested off the main thread is queued until that thread
 * synchronises. The tests share this global state and count on cs_CZ being current, so those that
 * change it set it back.
 */
#include "platform/Platform.Culture.h"

#include "platform/Platform.Application.h"
#include "platform/Platform.Format.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Culture, LocalesGiveTheirSeparatorsNamesAndFormats) {
  const TdxCultureInfo english = TdxCultureInfo::FromLocale("en-US");
  // The hyphen in the requested name is normalised to an underscore.
  EXPECT_EQ(english.Name, "en_US");
  EXPECT_EQ(english.Language, 1033u);
  EXPECT_EQ(english.FormatSettings.DecimalSeparator, u'.');
  EXPECT_EQ(english.FormatSettings.ThousandSeparator, u',');
  EXPECT_EQ(english.NumberGroupSize(), 3);
  // Month names count from zero, so index 2 is March; day names start with Sunday at 0.
  EXPECT_EQ(english.LongMonthNames[2], u"March");
  EXPECT_EQ(english.ShortDayNames[0], u"Sun");
  EXPECT_EQ(english.ShortDateFormat, u"M/d/yyyy");  // the year in full
  EXPECT_EQ(english.DateSeparator, u'/');
  EXPECT_EQ(english.TimeSeparator, u':');

  const TdxCultureInfo czech = TdxCultureInfo::FromLocale("cs_CZ");
  EXPECT_EQ(czech.Language, 1029u);
  EXPECT_EQ(czech.FormatSettings.DecimalSeparator, u',');
  EXPECT_EQ(czech.FormatSettings.ThousandSeparator, u'\u00A0');
  EXPECT_EQ(czech.LongMonthNames[2], u"březen");
  EXPECT_EQ(czech.LongDayNames[1], u"pondělí");
  EXPECT_EQ(czech.ShortDateFormat, u"dd.MM.yyyy");
  EXPECT_EQ(czech.ShortTimeFormat, u"h:nn");
  EXPECT_EQ(czech.DateSeparator, u'.');

  // The group next to the decimal point has three digits and the further ones two, as in
  // 12,34,567.
  EXPECT_EQ(TdxCultureInfo::FromLocale("hi_IN").NumberGroupSizes, (std::vector<int32_t>{3, 2}));
}

TEST(Culture, TheShortDateTellsWhetherTheDayComesBeforeTheMonth) {
  const struct {
    const char* Locale;
    bool DayFirst;
  } cases[] = {{"cs_CZ", true}, {"de_DE", true}, {"fr_FR", true}, {"en_GB", true},
               {"en_US", false}, {"ja_JP", false}, {"sv_SE", false}};
  for (const auto& c : cases) EXPECT_EQ(TdxCultureInfo::FromLocale(c.Locale).WritesDayBeforeMonth(), c.DayFirst) << c.Locale;
  EXPECT_FALSE(TdxCultureInfo::Invariant().WritesDayBeforeMonth());
  TdxCultureInfo quoted;
  quoted.ShortDateFormat = u"\"Month\" M \"day\" d";
  // Text in quotes is literal; outside it M stands before d.
  EXPECT_FALSE(quoted.WritesDayBeforeMonth());
}

TEST(Culture, TheInvariantCultureIsEnglishWithPointAndComma) {
  const TdxCultureInfo invariant = TdxCultureInfo::Invariant();
  EXPECT_EQ(invariant.FormatSettings.DecimalSeparator, u'.');
  EXPECT_EQ(invariant.LongDayNames[6], u"Saturday");
  EXPECT_EQ(invariant.ShortMonthNames[11], u"Dec");
}

TEST(Culture, TheProgramStartsCzechAndAReplacementAlsoSetsTheNumberSeparators) {
  // A replacement takes effect at once only on the main thread; elsewhere the next checks would
  // still see the old culture.
  ASSERT_TRUE(IsMainThread());
  EXPECT_EQ(TdxCultureController::CurrentCulture()->Name, "cs_CZ");
  const TdxCultureRef before = TdxCultureController::CurrentCulture();
  TdxCultureController::SetCurrentLocale("en_US");
  EXPECT_EQ(TdxCultureController::CurrentCulture()->Name, "en_US");
  EXPECT_EQ(GetFormatSettings().DecimalSeparator, u'.');
  EXPECT_EQ(before->Name, "cs_CZ");  // a reader keeps the record it took
  TdxCultureController::SetCurrentCulture(*before);
  EXPECT_EQ(GetFormatSettings().DecimalSeparator, u',');
}

TEST(Culture, AReplacementFromAnotherThreadWaitsForTheUserInterfaceThread) {
  ASSERT_TRUE(IsMainThread());
  // Joining first makes sure the request is already queued when the main thread looks.
  std::thread([] { TdxCultureController::SetCurrentLocale("de_DE"); }).join();
  EXPECT_EQ(TdxCultureController::CurrentCulture()->Name, "cs_CZ");
  // Runs queued requests until none is left.
  while (CheckSynchronize(0)) {
  }
  EXPECT_EQ(TdxCultureController::CurrentCulture()->Name, "de_DE");
  TdxCultureController::SetCurrentLocale("cs_CZ");
}

}  // namespace
