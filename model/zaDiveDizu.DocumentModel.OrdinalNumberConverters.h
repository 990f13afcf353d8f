#pragma once

// Number converters: one counter value as text in one numbering format (digits,
// Roman numerals, letters, a bullet, digits in a frame). Converters hold no state;
// their tables are constant data.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "platform/Platform.Character.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

class TdxOrdinalBasedNumberConverter {
public:
  virtual ~TdxOrdinalBasedNumberConverter() = default;

  virtual TzaDiveDizuNumberingFormat GetType() const = 0;
  virtual int64_t GetMinValue() const { return std::numeric_limits<int64_t>::min(); }
  virtual int64_t GetMaxValue() const { return std::numeric_limits<int64_t>::max(); }
  // The empty text for a value outside GetMinValue..GetMaxValue; never raises.
  TdxString ConvertNumber(int64_t AValue);

  // The converter of a format; decimal digits for every format without one of its own.
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> CreateConverter(TzaDiveDizuNumberingFormat AFormat,
                                                                         TdxLanguageId ALanguageId);
  // Spelled-out numbers and ordinal suffixes ("One", "1st", "First"): the word converters
  // of the field formatter for the language, decimal digits in a language without them.
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetDescriptiveCardinalNumberConverterByLanguage(
      TdxLanguageId ALanguageId);
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetOrdinalNumberConverterByLanguage(
      TdxLanguageId ALanguageId);
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetDescriptiveOrdinalNumberConverterByLanguage(
      TdxLanguageId ALanguageId);
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetUpperLatinLetterNumberConverter();
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetLowerLatinLetterNumberConverter();
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetUpperRomanNumberConverterClassic();
  static std::unique_ptr<TdxOrdinalBasedNumberConverter> GetLowerRomanNumberConverterClassic();
  // The formats the numbering dialog offers, in its order.
  static std::vector<TzaDiveDizuNumberingFormat> GetSupportNumberingFormat();

  // The word converters live with the field formatter, a layer above, which sets this
  // maker at its start; the maker gives null for a language it has no words of.
  using TWordConverterMaker = std::unique_ptr<TdxOrdinalBasedNumberConverter> (*)(TzaDiveDizuNumberingFormat AFormat,
                                                                                 TdxLanguageId ALanguageId);
  static void SetWordConverterMaker(TWordConverterMaker AMaker);

protected:
  // Only for values inside the range.
  virtual TdxString ConvertNumberCore(int64_t AValue) = 0;
};

// A converter of a fixed format over its kind's base.
template <TzaDiveDizuNumberingFormat AType, class TBase = TdxOrdinalBasedNumberConverter>
class TdxNumberConverterT : public TBase {
public:
  TzaDiveDizuNumberingFormat GetType() const override { return AType; }
};

// 1 to S give the letters, then each letter doubled, tripled and so on (27 is AA in a
// 26-letter alphabet), up to 780 whatever the alphabet's size.
class TdxAlphabetBasedNumberConverter : public TdxOrdinalBasedNumberConverter {
public:
  int64_t GetMinValue() const override { return 1; }
  int64_t GetMaxValue() const override { return 780; }
  size_t GetAlphabetSize() const { return GetAlphabet().size(); }

protected:
  virtual std::u16string_view GetAlphabet() const = 0;
  TdxString ConvertNumberCore(int64_t AValue) override;
};

// Numerals from the largest table value down, the classic subtractive notation.
// Beyond 3999 each thousand adds an M, so the range stops at MaxValue to keep labels
// of counters read from files short: 32767 is the largest 16-bit counter, at most 43
// characters.
class TdxRomanNumberConverter : public TdxOrdinalBasedNumberConverter {
public:
  static constexpr int64_t MaxValue = 32767;
  static constexpr size_t TableSize = 13;
  using TArabic = std::array<int32_t, TableSize>;
  using TRoman = std::array<std::u16string_view, TableSize>;
  // Ascending; both classic converters share these values.
  static constexpr TArabic FArabic = {1, 4, 5, 9, 10, 40, 50, 90, 100, 400, 500, 900, 1000};

  int64_t GetMinValue() const override { return 1; }
  int64_t GetMaxValue() const override { return MaxValue; }

protected:
  virtual const TArabic& GetArabic() const { return FArabic; }
  virtual const TRoman& GetRoman() const = 0;
  TdxString ConvertNumberCore(int64_t AValue) override;
};

class TdxDecimalNumberConverter : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::Decimal> {
protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
};

class TdxUpperLatinLetterNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::UpperLetter, TdxAlphabetBasedNumberConverter> {
public:
  static constexpr std::u16string_view FUpperLetter = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

protected:
  std::u16string_view GetAlphabet() const override { return FUpperLetter; }
};

class TdxLowerLatinLetterNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::LowerLetter, TdxAlphabetBasedNumberConverter> {
public:
  static constexpr std::u16string_view FLowerLetter = u"abcdefghijklmnopqrstuvwxyz";

protected:
  std::u16string_view GetAlphabet() const override { return FLowerLetter; }
};

// Without Ё, Й, Ъ and Ь.
class TdxRussianUpperNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::RussianUpper, TdxAlphabetBasedNumberConverter> {
public:
  static constexpr std::u16string_view FRussianUpper = u"АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЭЮЯ";

protected:
  std::u16string_view GetAlphabet() const override { return FRussianUpper; }
};

class TdxRussianLowerNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::RussianLower, TdxAlphabetBasedNumberConverter> {
public:
  static constexpr std::u16string_view FRussianLower = u"абвгдежзиклмнопрстуфхцчшщыэюя";

protected:
  std::u16string_view GetAlphabet() const override { return FRussianLower; }
};

class TdxUpperRomanNumberConverterClassic
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::UpperRoman, TdxRomanNumberConverter> {
public:
  static constexpr TRoman FRoman = {u"I", u"IV", u"V", u"IX", u"X", u"XL", u"L",
                                    u"XC", u"C", u"CD", u"D", u"CM", u"M"};

protected:
  const TRoman& GetRoman() const override { return FRoman; }
};

class TdxLowerRomanNumberConverterClassic
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::LowerRoman, TdxRomanNumberConverter> {
public:
  static constexpr TRoman FRoman = {u"i", u"iv", u"v", u"ix", u"x", u"xl", u"l",
                                    u"xc", u"c", u"cd", u"d", u"cm", u"m"};

protected:
  const TRoman& GetRoman() const override { return FRoman; }
};

// "- n -"
class TdxNumberInDashNumberConverter : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::NumberInDash> {
protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
};

// A leading 0 below 10, negative values included ("0-3").
class TdxDecimalZeroNumberConverter : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::DecimalZero> {
protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
};

// "•" whatever the value.
class TdxBulletNumberConverter : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::Bullet> {
protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
};

// "(n)"
class TdxDecimalEnclosedParenthesesNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::DecimalEnclosedParentheses> {
protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
};
