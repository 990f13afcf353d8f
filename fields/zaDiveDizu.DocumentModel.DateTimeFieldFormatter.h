#pragma once

// The date-time picture of the "\@" switch, read from left to right: a run of one
// date or time letter is one item (d D day, M month, y Y year, H hour 0-23, h hour
// 1-12, m minute, s S second; letters match exactly), "am/pm" in any case gives AM
// or PM, text in single quotes is copied without them, and every other character
// is copied.

#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"
#include "platform/Platform.DateTime.h"

#include <memory>
#include <span>

// One date or time part, written with one of its run lengths.
class TdxDateTimeFormattingItem {
public:
  explicit TdxDateTimeFormattingItem(const TdxCultureInfo& ACulture) : FCulture(ACulture) {}
  virtual ~TdxDateTimeFormattingItem() = default;

  // The supported run lengths, ascending.
  virtual std::span<const int32_t> GetPatternsLength() const = 0;
  virtual TdxString Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const = 0;
  // The first supported length of at least ALength, else the largest.
  int32_t GetAvailablePatternLength(int32_t ALength) const;

protected:
  const TdxCultureInfo& Culture() const { return FCulture; }

private:
  const TdxCultureInfo& FCulture;
};

// 1: the number; 2: with a leading zero below 10.
class TdxNumericFormattingItem : public TdxDateTimeFormattingItem {
public:
  using TdxDateTimeFormattingItem::TdxDateTimeFormattingItem;
  std::span<const int32_t> GetPatternsLength() const override;
  TdxString Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const override;
  static TdxString FormatInteger(int32_t AValue, int32_t APatternLength);

protected:
  virtual int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const = 0;
};

// 1 and 2 as numbers, 3 the abbreviated name, 4 the full name.
class TdxCombinedFormattingItem : public TdxNumericFormattingItem {
public:
  using TdxNumericFormattingItem::TdxNumericFormattingItem;
  std::span<const int32_t> GetPatternsLength() const override;
  TdxString Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const override;

protected:
  virtual TdxString GetAbbreviatedName(const TdxDateTimeParts& ADateTime) const = 0;
  virtual TdxString GetFullName(const TdxDateTimeParts& ADateTime) const = 0;
};

// The day of the month; its names are the weekday's.
class TdxDayFormattingItem : public TdxCombinedFormattingItem {
public:
  using TdxCombinedFormattingItem::TdxCombinedFormattingItem;

protected:
  int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const override { return ADateTime.Day; }
  TdxString GetAbbreviatedName(const TdxDateTimeParts& ADateTime) const override;
  TdxString GetFullName(const TdxDateTimeParts& ADateTime) const override;
};

class TdxMonthFormattingItem : public TdxCombinedFormattingItem {
public:
  using TdxCombinedFormattingItem::TdxCombinedFormattingItem;

protected:
  int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const override { return ADateTime.Month; }
  TdxString GetAbbreviatedName(const TdxDateTimeParts& ADateTime) const override;
  TdxString GetFullName(const TdxDateTimeParts& ADateTime) const override;
};

// 2: two digits for a year above 99; 4 (and any year up to 99): the whole year.
class TdxYearFormattingItem : public TdxDateTimeFormattingItem {
public:
  using TdxDateTimeFormattingItem::TdxDateTimeFormattingItem;
  std::span<const int32_t> GetPatternsLength() const override;
  TdxString Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const override;
};

class TdxHour24FormattingItem : public TdxNumericFormattingItem {
public:
  using TdxNumericFormattingItem::TdxNumericFormattingItem;

protected:
  int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const override { return ADateTime.Hour; }
};

class TdxHour12FormattingItem : public TdxNumericFormattingItem {
public:
  using TdxNumericFormattingItem::TdxNumericFormattingItem;

protected:
  int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const override { return (ADateTime.Hour + 11) % 12 + 1; }
};

class TdxMinuteFormattingItem : public TdxNumericFormattingItem {
public:
  using TdxNumericFormattingItem::TdxNumericFormattingItem;

protected:
  int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const override { return ADateTime.Minute; }
};

class TdxSecondFormattingItem : public TdxNumericFormattingItem {
public:
  using TdxNumericFormattingItem::TdxNumericFormattingItem;

protected:
  int32_t GetNumericValue(const TdxDateTimeParts& ADateTime) const override { return ADateTime.Second; }
};

class TdxDateTimeFieldFormatter : public TdxSpecificFieldFormatter<TdxDateTime> {
public:
  // With it set, no picture means the culture's short date format, else "M/d/yyyy".
  bool UseCurrentCultureDateTimeFormat() const { return FUseCurrentCultureDateTimeFormat; }
  void SetUseCurrentCultureDateTimeFormat(bool AValue) { FUseCurrentCultureDateTimeFormat = AValue; }

  // The item of a formatting letter; none for any other character.
  static std::unique_ptr<TdxDateTimeFormattingItem> TryCreateItem(char16_t AChar, const TdxCultureInfo& ACulture);

protected:
  // In the platform's date-time letters (FormatDateTime).
  TdxString FormatByDefault(TdxDateTime AValue) override;
  // Raises "Error: pattern string contains unmatched quotes." for an unclosed quote.
  TdxString InternalFormat(const TdxString& AFormat, TdxDateTime AValue) override;

private:
  static constexpr std::u16string_view FAMPMKeyword = u"am/pm";
  static constexpr std::u16string_view FDefaultFormat = u"M/d/yyyy";
  bool FUseCurrentCultureDateTimeFormat = false;
};
