#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"

#include "platform/Platform.Unicode.h"

#include <atomic>
#include <utility>

namespace {

using NF = TzaDiveDizuNumberingFormat;
using TConverterPtr = std::unique_ptr<TdxOrdinalBasedNumberConverter>;
using TCreateConverter = TConverterPtr (*)(TdxLanguageId);

template <class T>
TConverterPtr Make(TdxLanguageId) {
  return std::make_unique<T>();
}

// The formats with a converter of their own; every other one writes decimal digits.
constexpr struct {
  NF Format;
  TCreateConverter Create;
} ConverterByFormat[] = {
    {NF::Bullet, Make<TdxBulletNumberConverter>},
    {NF::CardinalText, TdxOrdinalBasedNumberConverter::GetDescriptiveCardinalNumberConverterByLanguage},
    {NF::DecimalEnclosedParentheses, Make<TdxDecimalEnclosedParenthesesNumberConverter>},
    {NF::DecimalZero, Make<TdxDecimalZeroNumberConverter>},
    {NF::LowerLetter, Make<TdxLowerLatinLetterNumberConverter>},
    {NF::LowerRoman, Make<TdxLowerRomanNumberConverterClassic>},
    {NF::NumberInDash, Make<TdxNumberInDashNumberConverter>},
    {NF::Ordinal, TdxOrdinalBasedNumberConverter::GetOrdinalNumberConverterByLanguage},
    {NF::OrdinalText, TdxOrdinalBasedNumberConverter::GetDescriptiveOrdinalNumberConverterByLanguage},
    {NF::RussianLower, Make<TdxRussianLowerNumberConverter>},
    {NF::RussianUpper, Make<TdxRussianUpperNumberConverter>},
    {NF::UpperLetter, Make<TdxUpperLatinLetterNumberConverter>},
    {NF::UpperRoman, Make<TdxUpperRomanNumberConverterClassic>},
};

constexpr NF SupportNumberingFormat[] = {
    NF::Decimal,      NF::UpperRoman,  NF::LowerRoman,   NF::UpperLetter,
    NF::LowerLetter,  NF::Ordinal,     NF::CardinalText, NF::OrdinalText,
    NF::DecimalZero,  NF::RussianUpper, NF::RussianLower, NF::DecimalEnclosedParentheses,
    NF::NumberInDash, NF::Chicago,
};

TdxString DecimalText(int64_t AValue) { return IntToStr(static_cast<long long>(AValue)); }

std::atomic<TdxOrdinalBasedNumberConverter::TWordConverterMaker> GWordConverterMaker{nullptr};

TConverterPtr WordConverterOrDecimal(NF AFormat, TdxLanguageId ALanguageId) {
  const TdxOrdinalBasedNumberConverter::TWordConverterMaker maker = GWordConverterMaker.load();
  TConverterPtr converter = maker ? maker(AFormat, ALanguageId) : nullptr;
  return converter ? std::move(converter) : std::make_unique<TdxDecimalNumberConverter>();
}

}  // namespace

// TdxOrdinalBasedNumberConverter

TdxString TdxOrdinalBasedNumberConverter::ConvertNumber(int64_t AValue) {
  if (AValue < GetMinValue() || AValue > GetMaxValue()) return {};
  return ConvertNumberCore(AValue);
}

TConverterPtr TdxOrdinalBasedNumberConverter::CreateConverter(TzaDiveDizuNumberingFormat AFormat,
                                                              TdxLanguageId ALanguageId) {
  for (const auto& entry : ConverterByFormat)
    if (entry.Format == AFormat) return entry.Create(ALanguageId);
  return std::make_unique<TdxDecimalNumberConverter>();
}

TConverterPtr TdxOrdinalBasedNumberConverter::GetDescriptiveCardinalNumberConverterByLanguage(TdxLanguageId ALanguageId) {
  return WordConverterOrDecimal(NF::CardinalText, ALanguageId);
}

TConverterPtr TdxOrdinalBasedNumberConverter::GetOrdinalNumberConverterByLanguage(TdxLanguageId ALanguageId) {
  return WordConverterOrDecimal(NF::Ordinal, ALanguageId);
}

TConverterPtr TdxOrdinalBasedNumberConverter::GetDescriptiveOrdinalNumberConverterByLanguage(TdxLanguageId ALanguageId) {
  return WordConverterOrDecimal(NF::OrdinalText, ALanguageId);
}

void TdxOrdinalBasedNumberConverter::SetWordConverterMaker(TWordConverterMaker AMaker) { GWordConverterMaker.store(AMaker); }

TConverterPtr TdxOrdinalBasedNumberConverter::GetUpperLatinLetterNumberConverter() {
  return std::make_unique<TdxUpperLatinLetterNumberConverter>();
}

TConverterPtr TdxOrdinalBasedNumberConverter::GetLowerLatinLetterNumberConverter() {
  return std::make_unique<TdxLowerLatinLetterNumberConverter>();
}

TConverterPtr TdxOrdinalBasedNumberConverter::GetUpperRomanNumberConverterClassic() {
  return std::make_unique<TdxUpperRomanNumberConverterClassic>();
}

TConverterPtr TdxOrdinalBasedNumberConverter::GetLowerRomanNumberConverterClassic() {
  return std::make_unique<TdxLowerRomanNumberConverterClassic>();
}

std::vector<TzaDiveDizuNumberingFormat> TdxOrdinalBasedNumberConverter::GetSupportNumberingFormat() {
  return {std::begin(SupportNumberingFormat), std::end(SupportNumberingFormat)};
}

// TdxAlphabetBasedNumberConverter

TdxString TdxAlphabetBasedNumberConverter::ConvertNumberCore(int64_t AValue) {
  if (AValue <= 0) return {};
  const std::u16string_view alphabet = GetAlphabet();
  const auto size = static_cast<int64_t>(alphabet.size());
  const int64_t m = AValue - 1;
  return TdxString(static_cast<size_t>(m / size + 1), alphabet[static_cast<size_t>(m % size)]);
}

// TdxRomanNumberConverter

TdxString TdxRomanNumberConverter::ConvertNumberCore(int64_t AValue) {
  const TArabic& arabic = GetArabic();
  const TRoman& roman = GetRoman();
  TdxString result;
  for (int index = static_cast<int>(TableSize) - 1; index >= 0;) {
    if (arabic[index] > AValue) {
      --index;
      continue;
    }
    result += roman[index];
    AValue -= arabic[index];
  }
  return result;
}

// The framed decimal converters

TdxString TdxDecimalNumberConverter::ConvertNumberCore(int64_t AValue) { return DecimalText(AValue); }

TdxString TdxNumberInDashNumberConverter::ConvertNumberCore(int64_t AValue) {
  return u"- " + DecimalText(AValue) + u" -";
}

TdxString TdxDecimalZeroNumberConverter::ConvertNumberCore(int64_t AValue) {
  return AValue < 10 ? u"0" + DecimalText(AValue) : DecimalText(AValue);
}

TdxString TdxBulletNumberConverter::ConvertNumberCore(int64_t) { return u"\u2022"; }

TdxString TdxDecimalEnclosedParenthesesNumberConverter::ConvertNumberCore(int64_t AValue) {
  return u"(" + DecimalText(AValue) + u")";
}
