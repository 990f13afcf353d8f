/*
 * Checks the text a date gets from a picture, from the default picture and from the current
 * culture's short date. The fixture's tests run under US English, and its culture scope puts the
 * previous culture back after each test. The last test opens a Czech scope of its own, so that the
 * names and the order of the default date can be compared.
 */
#include "fields/zaDiveDizu.DocumentModel.DateTimeFieldFormatter.h"

#include "TestCulture.h"
#include "support/TestSupport.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

class DateTimePicture : public ::testing::Test {
protected:
  // Passing true says that a picture is present, so an empty one gives empty text and not the
  // default date.
  TdxString FormatPicture(const TdxString& APicture, TdxDateTime AValue) {
    return TdxDateTimeFieldFormatter().Format(APicture, true, AValue);
  }

  TCultureScope Culture{"en_US"};
  const TdxDateTime March5 = EncodeDateTime(2024, 3, 5, 14, 5, 9);  // a Tuesday
};

TEST_F(DateTimePicture, PicturesFormatTheirDateAndTimeParts) {
  // A run longer than four letters is split and read on: ddddd is dddd then d, and yyyyyy is yyyy
  // then yy. MM is the month even after hh, so hh:MM gives 02:03.
  const struct {
    const char16_t* Picture;
    const char16_t* Text;
  } table[] = {
      {u"d.M.yyyy", u"5.3.2024"},
      {u"dd.MM.yy", u"05.03.24"},
      {u"MMMM", u"March"},
      {u"MMM", u"Mar"},
      {u"dddd", u"Tuesday"},
      {u"ddd", u"Tue"},
      {u"ddddd", u"Tuesday5"},
      {u"yyyyyy", u"202424"},
      {u"y", u"24"},
      {u"yyy", u"2024"},
      {u"H:mm", u"14:05"},
      {u"h:mm am/pm", u"2:05 PM"},
      {u"h:mm AM/PM", u"2:05 PM"},
      {u"hh:MM", u"02:03"},
      {u"HH:mm:ss", u"14:05:09"},
      {u"D/Y S", u"5/24 9"},
      {u"a p x", u"a p x"},
      {u"'at' H", u"at 14"},
      {u"H'", u"14"},
      {u"'d'", u"d"},
      {u"''", u""},
  };
  for (const auto& entry : table) EXPECT_EQ(FormatPicture(entry.Picture, March5), entry.Text) << Utf16ToUtf8(entry.Picture);
}

TEST_F(DateTimePicture, TwelveHourClockAndShortYears) {
  EXPECT_EQ(FormatPicture(u"h am/pm", EncodeDateTime(2024, 1, 1)), u"12 AM");
  EXPECT_EQ(FormatPicture(u"h am/pm", EncodeDateTime(2024, 1, 1, 12)), u"12 PM");
  EXPECT_EQ(FormatPicture(u"y", EncodeDateTime(5, 1, 1)), u"5");
  EXPECT_EQ(FormatPicture(u"yy", EncodeDateTime(99, 1, 1)), u"99");
}

TEST_F(DateTimePicture, AQuoteLeftOpenInsideThePictureIsAnError) {
  // Text follows the open quote here; a quote that is the picture's last character, as in H'
  // above, is dropped without an error.
  EXPECT_EQ(MessageOf([&] { FormatPicture(u"'at H", March5); }), u"Error: pattern string contains unmatched quotes.");
}

TEST_F(DateTimePicture, WithoutAPictureTheDefaultOrTheCulturesShortDate) {
  TdxDateTimeFieldFormatter formatter;
  EXPECT_EQ(formatter.Format(u"", false, March5), u"3/5/2024");
  EXPECT_EQ(formatter.Format(u"", true, March5), u"");
  formatter.SetUseCurrentCultureDateTimeFormat(true);
  // US English gives the same text with and without the setting, so the Czech date below tells
  // them apart: 05.03.2024 with it, 3.5.2024 without.
  EXPECT_EQ(formatter.Format(u"", false, March5), u"3/5/2024");
  // The culture's short date, its year in full.
  TCultureScope czech("cs_CZ");
  EXPECT_EQ(formatter.Format(u"", false, March5), u"05.03.2024");
}

TEST(DateTimePictureCulture, NamesAndTheDefaultDateAreTheCultures) {
  TCultureScope culture("cs_CZ");
  const TdxDateTime march5 = EncodeDateTime(2024, 3, 5);
  EXPECT_EQ(TdxDateTimeFieldFormatter().Format(u"MMMM dddd", true, march5), u"březen úterý");
  EXPECT_EQ(TdxDateTimeFieldFormatter().Format(u"", false, march5), u"3.5.2024");
}

}  // namespace
