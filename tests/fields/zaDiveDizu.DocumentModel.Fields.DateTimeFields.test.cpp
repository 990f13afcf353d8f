/*
 * Checks the DATE, TIME and CREATEDATE fields from their written code to the text they show. The
 * tests calculate a field through the service, or parse it and ask the field or its formatter
 * directly where the clock would make the text unpredictable. The moment shown comes from a clock
 * service added to the model, from the system clock or from the document's properties, and the
 * picture or the culture then decides how it is written. Tests that compare culture-dependent text
 * open a culture scope for each case.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestCulture.h"
#include "TestFieldCalculation.h"
#include "fields/zaDiveDizu.DocumentModel.DateTimeFieldFormatter.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.DateTimeFields.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "platform/Platform.Locale.h"
#include "platform/Platform.Unicode.h"

using namespace velmo::test;

namespace {

// Stands in for the host's clock and answers the same moment on each call, so a calculated date
// can be compared with fixed text.
class TFixedClock : public IdxDateTimeService {
 public:
  explicit TFixedClock(TdxDateTime AValue) : FValue(AValue) {}
  TdxDateTime GetCurrentDateTime() override { return FValue; }

 private:
  TdxDateTime FValue;
};

class DateTimeFields : public TFieldCalculation {
 protected:
  // A null value means that the calculation left the field's result alone; it gets a marker text
  // that no date picture here produces.
  static TdxString Text(const TdxCalculatedFieldValuePtr& AValue) {
    return AValue ? AValue->RawValue().AsString() : u"<kept>";
  }
  static TdxString Formatted(TdxDateTime AValue) {
    return TdxDateTimeFieldFormatter().Format(Picture, true, AValue);
  }
  // The value is the clock's time before or after the calculation (to the minute).
  void ExpectNow(const std::u16string& AType) {
    // The clock is read on both sides of the calculation because the minute may turn in between: a
    // field calculated at 11:00 still passes when the first reading was 10:59.
    const TdxString before = Formatted(LocalNow());
    const TdxString shown = Text(Calculate(AType + u" \\@ \"" + Picture + u"\""));
    const TdxString after = Formatted(LocalNow());
    EXPECT_TRUE(shown == before || shown == after) << std::string(shown.begin(), shown.end());
  }
  // The whole part counts days and the fraction is the part of the day gone by, so .5 is twelve
  // hours.
  static constexpr TdxDateTime Noon = 45292.5;  // 1 January 2024, 12:00
  static constexpr const char16_t* Picture = u"yyyy-MM-dd HH:mm";
};

TEST_F(DateTimeFields, DateShowsTheHostsClockWhenTheModelHasOne) {
  // This has to run before the clock service is added, since DATE would then show the fixed day in
  // 2024.
  ExpectNow(u"DATE");
  Model.AddService<IdxDateTimeService>(std::make_shared<TFixedClock>(Noon));
  EXPECT_EQ(Text(Calculate(u"DATE \\@ \"d.M.yyyy HH:mm\"")), u"1.1.2024 12:00");
}

TEST_F(DateTimeFields, TimeShowsTheSystemClock) {
  // The fixed clock is there to be ignored: if TIME used it, the text would show 2024 and match
  // neither reading of the system clock.
  Model.AddService<IdxDateTimeService>(std::make_shared<TFixedClock>(Noon));
  ExpectNow(u"TIME");
}

TEST_F(DateTimeFields, CreateDateIsTheDocumentsCreationDateElseKeepsItsResult) {
  // Without a creation date the calculation still returns a value, unlike a field whose update is
  // not allowed, and the option on that value says to keep the old result.
  const auto unknown = Calculate(u"CREATEDATE");
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(unknown->Options().Contains(TdxFieldResultOption::KeepOldResult));

  Model.ExtendedDocumentProperties().FCreated = Noon;
  EXPECT_EQ(Text(Calculate(u"CREATEDATE \\@ \"d.M.yyyy HH:mm\"")), u"1.1.2024 12:00");
}

TEST_F(DateTimeFields, CalendarSwitchesAreKeptAndChangeNothing) {
  // The h switch sets the lunar flag, s the Shaka era flag and l the last-format flag; a flag
  // whose switch is absent stays false.
  const auto date = Parse<TdxDateField>(u"DATE \\h \\l");
  ASSERT_NE(date, nullptr);
  EXPECT_TRUE(date->UseLunarCalendar());
  EXPECT_FALSE(date->UseShakaEraCalendar());
  EXPECT_TRUE(date->UseLastFormat());
  const auto created = Parse<TdxCreateDateField>(u"CREATEDATE \\s");
  ASSERT_NE(created, nullptr);
  EXPECT_FALSE(created->UseLunarCalendar());
  EXPECT_TRUE(created->UseShakaEraCalendar());
}

TEST_F(DateTimeFields, DateAndTimeAreUpdatedOnLoadOnlyWhenTheOptionsAsk) {
  using enum TdxUpdateFieldOperationType;
  // The first flag is for dates and the second for times. Each field looks at its own flag, null
  // options allow the normal update alone, and CREATEDATE stays at that even when dates are asked
  // for.
  const TdxFieldUpdateOnLoadOptions dates(true, false), times(false, true);
  const struct {
    TdxCalculatedFieldPtr Field;
    const TdxFieldUpdateOnLoadOptions* Options;
    TdxUpdateFieldOperationTypes Expected;
  } cases[] = {
      {TdxDateField::CreateField(), nullptr, {Normal}},      {TdxDateField::CreateField(), &dates, {Normal, Load}},
      {TdxDateField::CreateField(), &times, {Normal}},       {TdxTimeField::CreateField(), &dates, {Normal}},
      {TdxTimeField::CreateField(), &times, {Normal, Load}}, {TdxCreateDateField::CreateField(), &dates, {Normal}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Field->GetAllowedUpdateFieldTypes(c.Options), c.Expected);
  // A pasted date keeps its result.
  EXPECT_EQ(Calculate(u"DATE", nullptr, Copy), nullptr);
}

TEST_F(DateTimeFields, OnlyCreateDateTakesPartInMailMerge) {
  using enum TdxFieldMailMergeType;
  EXPECT_EQ(TdxCreateDateField().MailMergeType(), (TdxFieldMailMergeTypes{NonMailMerge, MailMerge}));
  EXPECT_EQ(TdxDateField().MailMergeType(), TdxFieldMailMergeTypes{NonMailMerge});
  EXPECT_EQ(TdxTimeField().MailMergeType(), TdxFieldMailMergeTypes{NonMailMerge});
}

TEST_F(DateTimeFields, TimeWithoutAPictureShowsHoursAndMinutesWithAmPm) {
  const TdxDateTime afternoon = EncodeDateTime(2024, 3, 5, 14, 7, 30);
  const auto time = Parse<TdxTimeField>(u"TIME");
  ASSERT_NE(time, nullptr);
  const auto formatter = time->CreateDateTimeFieldFormatter();
  EXPECT_NE(dynamic_cast<TdxTimeFieldFormatter*>(formatter.get()), nullptr);
  EXPECT_EQ(formatter->Format(u"", false, afternoon),
            TdxDateTimeFieldFormatter().Format(u"h:mm am/pm", true, afternoon));
  // Only the digits are compared with fixed text, because this test sets no culture and the AM/PM
  // mark may differ.
  EXPECT_EQ(formatter->Format(u"", false, afternoon).substr(0, 4), u"2:07");
  // A picture wins over the default.
  EXPECT_EQ(formatter->Format(u"HH:mm", true, afternoon), u"14:07");
  // Date fields keep the date formatter.
  EXPECT_EQ(dynamic_cast<TdxTimeFieldFormatter*>(Parse<TdxDateField>(u"DATE")->CreateDateTimeFieldFormatter().get()),
            nullptr);
}

TEST_F(DateTimeFields, TimeUsesTheCulturesTimeFormatWhenTheFieldOptionsAsk) {
  // The option is set on the model before the field is parsed and its formatter created, and the
  // formatter then reports it.
  Model.FieldOptions().SetUseCurrentCultureDateTimeFormat(true);
  const TdxDateTime afternoon = EncodeDateTime(2024, 3, 5, 14, 7, 30);
  const auto formatter = Parse<TdxTimeField>(u"TIME")->CreateDateTimeFieldFormatter();
  EXPECT_TRUE(formatter->UseCurrentCultureDateTimeFormat());
  const TdxCultureRef culture = TdxCultureController::CurrentCulture();
  EXPECT_EQ(formatter->Format(u"", false, afternoon), FormatDateTime(culture->ShortTimeFormat, afternoon, *culture));
}

// As the editor and the converter set the fields up under each locale: a culture that names
// the day first writes its own short date and time, so that 2 January reads as 2 January; the
// others keep the default pictures. A picture of the field's own stays as it is.
TEST_F(DateTimeFields, WithoutAPictureDatesAndTimesAreWrittenAsADayFirstCultureWritesThem) {
  // Day 2 and month 1 would still form a valid date if swapped, so a wrong order shows in the
  // text. The hour 16 separates a 24-hour clock from a 12-hour one.
  const TdxDateTime afternoon = EncodeDateTime(2027, 1, 2, 16, 38, 0);
  Model.AddService<IdxDateTimeService>(std::make_shared<TFixedClock>(afternoon));
  Model.ExtendedDocumentProperties().FCreated = afternoon;
  const struct {
    const char* Locale;
    const char16_t* Date;
    const char16_t* Time;
  } cases[] = {{"cs_CZ.UTF-8", u"02.01.2027", u"16:38"}, {"de_DE.UTF-8", u"02.01.2027", u"16:38"},
               {"fr_FR.UTF-8", u"02/01/2027", u"16:38"}, {"en_US.UTF-8", u"1/2/2027", u"4:38 PM"},
               {"C", u"1/2/2027", u"4:38 PM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Locale);
    const TCultureScope culture(LocaleCultureName(c.Locale));
    // The model is shared by the cases, so this is repeated for each locale, and only after the
    // scope has made that locale's culture current.
    FollowTheCultureInDates(Model);
    EXPECT_EQ(Text(Calculate(u"DATE")), c.Date);
    EXPECT_EQ(Text(Calculate(u"CREATEDATE")), c.Date);
    // TIME reads the system clock, so its formatter is given the fixed moment directly instead of
    // calculating the field.
    EXPECT_EQ(Parse<TdxTimeField>(u"TIME")->CreateDateTimeFieldFormatter()->Format(u"", false, afternoon), c.Time);
    EXPECT_EQ(Text(Calculate(u"DATE \\@ \"d. M. yyyy H:mm\"")), u"2. 1. 2027 16:38");
  }
}

// A month named beside the day's number takes the form a date writes it in; alone, or beside
// only the day's name or a quoted "d", it keeps its own name.
TEST_F(DateTimeFields, AMonthNamedBesideItsDayIsWrittenAsTheCulturesDatesWriteIt) {
  // May is a month whose two Czech forms differ, květen alone and května in a date, and 2 May 2027
  // is a Sunday, neděle. English has one form, so its row must come out unchanged.
  Model.AddService<IdxDateTimeService>(std::make_shared<TFixedClock>(EncodeDateTime(2027, 5, 2, 9, 0, 0)));
  const struct {
    const char* Locale;
    const char16_t* Field;
    const char16_t* Shows;
  } cases[] = {
      {"cs_CZ.UTF-8", u"DATE \\@ \"d. MMMM yyyy\"", u"2. května 2027"},
      {"cs_CZ.UTF-8", u"DATE \\@ \"dddd dd. MMMM\"", u"neděle 02. května"},
      {"cs_CZ.UTF-8", u"DATE \\@ \"MMMM yyyy\"", u"květen 2027"},
      {"cs_CZ.UTF-8", u"DATE \\@ \"dddd, MMMM\"", u"neděle, květen"},
      {"cs_CZ.UTF-8", u"DATE \\@ \"'d' MMMM\"", u"d květen"},
      {"en_US.UTF-8", u"DATE \\@ \"d MMMM yyyy\"", u"2 May 2027"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.Field));
    const TCultureScope culture(LocaleCultureName(c.Locale));
    EXPECT_EQ(Text(Calculate(c.Field)), c.Shows) << c.Locale;
  }
}

}  // namespace
