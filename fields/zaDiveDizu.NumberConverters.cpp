#include "fields/zaDiveDizu.NumberConverters.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.Format.h"

#include <cmath>

namespace {

using TCreateScaleInfo = std::unique_ptr<TdxDigitInfo> (*)(TdxNumericsProviderRef);

template <class TInfo>
std::unique_ptr<TdxDigitInfo> MakeScaleInfo(TdxNumericsProviderRef AProvider) {
  return std::make_unique<TInfo>(std::move(AProvider), 0);
}

constexpr struct {
  int64_t Value;
  TCreateScaleInfo Create;
} Scales[] = {
    {1000000000000000000, MakeScaleInfo<TdxQuintillionDigitInfo>},
    {1000000000000000, MakeScaleInfo<TdxQuadrillionDigitInfo>},
    {1000000000000, MakeScaleInfo<TdxTrillionDigitInfo>},
    {1000000000, MakeScaleInfo<TdxBillionDigitInfo>},
    {1000000, MakeScaleInfo<TdxMillionDigitInfo>},
    {1000, MakeScaleInfo<TdxThousandsDigitInfo>},
};
constexpr int64_t Thousand = 1000;

constexpr int64_t SpaceSeparator = 0;
constexpr int64_t HyphenSeparator = 1;

}  // namespace

// TdxDescriptiveNumberConverterBase

TdxString TdxDescriptiveNumberConverterBase::ConvertNumberCore(int64_t AValue) {
  TdxDigitInfos digits;
  GenerateDigits(digits, AValue);
  TdxString result;
  for (const auto& digit : digits) result += digit->ConvertToString();
  if (!result.empty()) result[0] = TdxCharacter::ToUpper(result[0], InvariantLanguage);
  return result;
}

void TdxDescriptiveNumberConverterBase::GenerateDigits(TdxDigitInfos& ADigits, int64_t AValue) {
  GenerateDigitsInfo(ADigits, AValue);
  if (ADigits.empty()) ADigits.push_back(std::make_unique<TdxZeroDigitInfo>(GetProvider(), 0));
}

void TdxDescriptiveNumberConverterBase::GenerateDigitsInfo(TdxDigitInfos& ADigits, int64_t AValue) {
  for (const auto& scale : Scales) {
    if (AValue < scale.Value) continue;
    FFlagThousand = scale.Value == Thousand;
    GenerateDigitsInfo(ADigits, AValue / scale.Value);
    AddSpace(ADigits);
    ADigits.push_back(scale.Create(GetProvider()));
    FFlagThousand = false;
    AValue %= scale.Value;
  }
  if (AValue >= 100) {
    GenerateHundredDigits(ADigits, AValue / 100);
    AValue %= 100;
  }
  if (AValue >= 20) GenerateTenthsDigits(ADigits, AValue);
  else if (AValue >= 10) GenerateTeensDigits(ADigits, AValue % 10);
  else GenerateSinglesDigits(ADigits, AValue);
}

void TdxDescriptiveNumberConverterBase::GenerateHundredDigits(TdxDigitInfos& ADigits, int64_t ADigit) {
  AddSpace(ADigits);
  ADigits.push_back(std::make_unique<TdxHundredsDigitInfo>(GetProvider(), ADigit));
}

void TdxDescriptiveNumberConverterBase::GenerateTenthsDigits(TdxDigitInfos& ADigits, int64_t AValue) {
  AddSpace(ADigits);
  ADigits.push_back(std::make_unique<TdxTenthsDigitInfo>(GetProvider(), AValue / 10));
  GenerateSinglesDigits(ADigits, AValue % 10);
}

void TdxDescriptiveNumberConverterBase::GenerateTeensDigits(TdxDigitInfos& ADigits, int64_t AUnits) {
  AddSpace(ADigits);
  ADigits.push_back(std::make_unique<TdxTeensDigitInfo>(GetProvider(), AUnits));
}

void TdxDescriptiveNumberConverterBase::GenerateSinglesDigits(TdxDigitInfos& ADigits, int64_t AUnits) {
  if (AUnits == 0) return;
  if (!ADigits.empty()) {
    const bool afterTens = ADigits.back()->GetType() == TdxDigitType::Tenth;
    ADigits.push_back(
        std::make_unique<TdxSeparatorDigitInfo>(GetProvider(), afterTens ? HyphenSeparator : SpaceSeparator));
  }
  if (FFlagThousand) ADigits.push_back(std::make_unique<TdxSingleNumeralDigitInfo>(GetProvider(), AUnits));
  else ADigits.push_back(std::make_unique<TdxSingleDigitInfo>(GetProvider(), AUnits));
  FFlagThousand = false;
}

void TdxDescriptiveNumberConverterBase::AddSpace(TdxDigitInfos& ADigits) const {
  if (!ADigits.empty()) ADigits.push_back(std::make_unique<TdxSeparatorDigitInfo>(GetProvider(), SpaceSeparator));
}

// TdxNumberToDollarTextConverter

TdxString TdxNumberToDollarTextConverter::Convert(double AValue) {
  const double integerPart = std::trunc(AValue);
  // 2^63: the first integer part without a 64-bit form.
  if (!(std::fabs(integerPart) < 9223372036854775808.0)) return {};
  auto integer = static_cast<int64_t>(integerPart);
  auto cents = static_cast<int32_t>(std::nearbyint((AValue - integerPart) / 0.01));
  if (cents >= 100) {
    ++integer;
    cents -= 100;
  }
  return ConvertCore(integer, cents);
}

TdxString TdxNumberToDollarTextConverter::ConvertCore(int64_t AIntegerPart, int32_t ACents) {
  const TdxString words = GetNumberConverter()->ConvertNumber(AIntegerPart);
  if (ACents > 0 && ACents < 100) return Format(u"%s %s %d/100", {words, GetContactString(), ACents});
  return Format(u"%s %s 00/100", {words, GetContactString()});
}
