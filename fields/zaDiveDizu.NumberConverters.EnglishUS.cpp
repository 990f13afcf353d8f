#include "fields/zaDiveDizu.NumberConverters.EnglishUS.h"

#include "platform/Platform.Format.h"

namespace {

using TWords = std::u16string_view;

constexpr TWords Separator[] = {u" ", u"-"};

constexpr TWords CardinalSingles[] = {u"one", u"two", u"three", u"four", u"five",
                                      u"six", u"seven", u"eight", u"nine", u"zero"};
constexpr TWords CardinalTeens[] = {u"ten",     u"eleven",  u"twelve",    u"thirteen", u"fourteen",
                                    u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
constexpr TWords CardinalTenths[] = {u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
constexpr TWords CardinalHundreds[] = {u"one hundred", u"two hundred",   u"three hundred",
                                       u"four hundred", u"five hundred", u"six hundred",
                                       u"seven hundred", u"eight hundred", u"nine hundred"};
constexpr TWords CardinalThousands[] = {u"thousand"};
constexpr TWords CardinalMillion[] = {u"million"};
constexpr TWords CardinalBillion[] = {u"billion"};
constexpr TWords CardinalTrillion[] = {u"trillion"};
constexpr TWords CardinalQuadrillion[] = {u"quadrillion"};
constexpr TWords CardinalQuintillion[] = {u"quintillion"};

constexpr TWords OrdinalSingles[] = {u"first", u"second",  u"third",  u"fourth", u"fifth",
                                     u"sixth", u"seventh", u"eighth", u"ninth",  u"zeroth"};
constexpr TWords OrdinalTeens[] = {u"tenth",     u"eleventh",  u"twelfth",     u"thirteenth", u"fourteenth",
                                   u"fifteenth", u"sixteenth", u"seventeenth", u"eighteenth", u"nineteenth"};
constexpr TWords OrdinalTenths[] = {u"twentieth", u"thirtieth",  u"fortieth",  u"fiftieth",
                                    u"sixtieth",  u"seventieth", u"eightieth", u"ninetieth"};
constexpr TWords OrdinalHundreds[] = {u"one hundredth",   u"two hundredth",   u"three hundredth",
                                      u"four hundredth",  u"five hundredth",  u"six hundredth",
                                      u"seven hundredth", u"eight hundredth", u"nine hundredth"};
constexpr TWords OrdinalThousands[] = {u"thousandth"};
constexpr TWords OrdinalMillion[] = {u"millionth"};
constexpr TWords OrdinalBillion[] = {u"billionth"};
constexpr TWords OrdinalTrillion[] = {u"trillionth"};
constexpr TWords OrdinalQuadrillion[] = {u"quadrillionth"};
constexpr TWords OrdinalQuintillion[] = {u"quintillionth"};

constexpr TdxNumericsTables CardinalTables = {
    CardinalBillion, CardinalHundreds, CardinalMillion, CardinalQuadrillion, CardinalQuintillion, Separator,
    CardinalSingles, CardinalSingles,  CardinalTeens,   CardinalTenths,      CardinalThousands,   CardinalTrillion};

constexpr TdxNumericsTables OrdinalTables = {
    OrdinalBillion, OrdinalHundreds, OrdinalMillion, OrdinalQuadrillion, OrdinalQuintillion, Separator,
    OrdinalSingles, OrdinalSingles,  OrdinalTeens,   OrdinalTenths,      OrdinalThousands,   OrdinalTrillion};

constexpr std::u16string_view OrdinalSuffixes[] = {u"st", u"nd", u"rd", u"th"};
constexpr size_t OtherSuffix = 3;

size_t OrdinalSuffixIndex(int64_t AValue) {
  const int64_t rest = AValue % 100;
  if (rest < 21) return rest >= 1 && rest <= 3 ? static_cast<size_t>(rest - 1) : OtherSuffix;
  const int64_t last = (AValue - 1) % 10;
  return last < 3 ? static_cast<size_t>(last) : OtherSuffix;
}

}  // namespace

const TdxNumericsTables& TdxCardinalEnglishNumericsProvider::GetTables() const { return CardinalTables; }

TdxNumericsProviderRef TdxCardinalEnglishNumericsProvider::Instance() {
  static const TdxNumericsProviderRef instance = std::make_shared<const TdxCardinalEnglishNumericsProvider>();
  return instance;
}

const TdxNumericsTables& TdxOrdinalEnglishNumericsProvider::GetTables() const { return OrdinalTables; }

TdxNumericsProviderRef TdxOrdinalEnglishNumericsProvider::Instance() {
  static const TdxNumericsProviderRef instance = std::make_shared<const TdxOrdinalEnglishNumericsProvider>();
  return instance;
}

void TdxDescriptiveOrdinalEnglishNumberConverter::GenerateDigits(TdxDigitInfos& ADigits, int64_t AValue) {
  TdxDescriptiveNumberConverterBase::GenerateDigits(ADigits, AValue);
  ADigits.back()->SetProvider(TdxOrdinalEnglishNumericsProvider::Instance());
}

TdxString TdxOrdinalEnglishNumberConverter::ConvertNumberCore(int64_t AValue) {
  return Format(u"%d%s", {static_cast<long long>(AValue), OrdinalSuffixes[OrdinalSuffixIndex(AValue)]});
}

std::unique_ptr<TdxOrdinalBasedNumberConverter> CreateEnglishWordNumberConverter(TzaDiveDizuNumberingFormat AFormat,
                                                                                TdxLanguageId ALanguageId) {
  // The primary language is the identifier's low ten bits; English is 9 in every territory.
  constexpr TdxLanguageId PrimaryLanguageMask = 0x3FF;
  constexpr TdxLanguageId English = 0x09;
  if ((ResolveLanguage(ALanguageId) & PrimaryLanguageMask) != English) return nullptr;
  switch (AFormat) {
    case TzaDiveDizuNumberingFormat::CardinalText: return std::make_unique<TdxDescriptiveCardinalEnglishNumberConverter>();
    case TzaDiveDizuNumberingFormat::Ordinal: return std::make_unique<TdxOrdinalEnglishNumberConverter>();
    case TzaDiveDizuNumberingFormat::OrdinalText: return std::make_unique<TdxDescriptiveOrdinalEnglishNumberConverter>();
    default: return nullptr;
  }
}
