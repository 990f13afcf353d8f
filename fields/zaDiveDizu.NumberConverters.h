#pragma once

// Numbers written out: a word converter builds one digit info per word or separator
// and joins their words, which come from the word tables of a numerics provider.
// Also the bases of the dollar text and of the one-character converters.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

using TdxNumericsTable = std::span<const std::u16string_view>;

// The words of one language and kind (cardinal or ordinal), by table.
struct TdxNumericsTables {
  TdxNumericsTable Billion;
  TdxNumericsTable Hundreds;
  TdxNumericsTable Million;
  TdxNumericsTable Quadrillion;
  TdxNumericsTable Quintillion;
  TdxNumericsTable Separator;  // " ", "-"
  TdxNumericsTable Singles;    // one .. nine, then zero
  TdxNumericsTable SinglesNumeral;
  TdxNumericsTable Teens;      // ten .. nineteen
  TdxNumericsTable Tenths;     // twenty .. ninety
  TdxNumericsTable Thousands;
  TdxNumericsTable Trillion;
};

// Stateless and shared: the providers are constant tables.
class IdxNumericsProvider {
public:
  virtual ~IdxNumericsProvider() = default;
  virtual const TdxNumericsTables& GetTables() const = 0;
};
using TdxNumericsProviderRef = std::shared_ptr<const IdxNumericsProvider>;

enum class TdxDigitType : uint8_t {
  Zero = 0, SingleNumeral = 1, Single = 2, Teen = 3, Tenth = 4, Hundred = 5, Thousand = 6, Million = 7,
  Billion = 8, Trillion = 9, Quadrillion = 10, Quintillion = 11, Separator = 12
};

// One word: an index into one table of its provider.
class TdxDigitInfo {
public:
  TdxDigitInfo(TdxNumericsProviderRef AProvider, int64_t AIndex) : FProvider(std::move(AProvider)), FNumber(AIndex) {}
  virtual ~TdxDigitInfo() = default;

  virtual TdxDigitType GetType() const = 0;
  virtual TdxNumericsTable GetNumerics() const = 0;
  TdxString ConvertToString() const { return TdxString(GetNumerics()[static_cast<size_t>(FNumber)]); }
  void SetProvider(TdxNumericsProviderRef AProvider) { FProvider = std::move(AProvider); }

protected:
  const TdxNumericsTables& Tables() const { return FProvider->GetTables(); }

private:
  TdxNumericsProviderRef FProvider;
  int64_t FNumber;
};

// A digit info of a fixed type and table; AIndex turns the number it is made for
// into the index of its word.
template <TdxDigitType AType, TdxNumericsTable TdxNumericsTables::*ATable, int64_t (*AIndex)(int64_t)>
class TdxDigitInfoT : public TdxDigitInfo {
public:
  TdxDigitInfoT(TdxNumericsProviderRef AProvider, int64_t ANumber) : TdxDigitInfo(std::move(AProvider), AIndex(ANumber)) {}
  TdxDigitType GetType() const override { return AType; }
  TdxNumericsTable GetNumerics() const override { return Tables().*ATable; }
};

namespace dxDigitIndex {
constexpr int64_t Same(int64_t ANumber) { return ANumber; }
constexpr int64_t FromOne(int64_t ANumber) { return ANumber - 1; }
constexpr int64_t FromTwo(int64_t ANumber) { return ANumber - 2; }
constexpr int64_t First(int64_t) { return 0; }
constexpr int64_t Zero(int64_t) { return 9; }
}  // namespace dxDigitIndex

using TdxZeroDigitInfo = TdxDigitInfoT<TdxDigitType::Zero, &TdxNumericsTables::Singles, dxDigitIndex::Zero>;
using TdxSingleNumeralDigitInfo =
    TdxDigitInfoT<TdxDigitType::SingleNumeral, &TdxNumericsTables::SinglesNumeral, dxDigitIndex::FromOne>;
using TdxSingleDigitInfo = TdxDigitInfoT<TdxDigitType::Single, &TdxNumericsTables::Singles, dxDigitIndex::FromOne>;
// Made with the units digit of 10..19.
using TdxTeensDigitInfo = TdxDigitInfoT<TdxDigitType::Teen, &TdxNumericsTables::Teens, dxDigitIndex::Same>;
// Made with the tens digit.
using TdxTenthsDigitInfo = TdxDigitInfoT<TdxDigitType::Tenth, &TdxNumericsTables::Tenths, dxDigitIndex::FromTwo>;
// Made with the hundreds digit.
using TdxHundredsDigitInfo = TdxDigitInfoT<TdxDigitType::Hundred, &TdxNumericsTables::Hundreds, dxDigitIndex::FromOne>;
using TdxThousandsDigitInfo = TdxDigitInfoT<TdxDigitType::Thousand, &TdxNumericsTables::Thousands, dxDigitIndex::First>;
using TdxMillionDigitInfo = TdxDigitInfoT<TdxDigitType::Million, &TdxNumericsTables::Million, dxDigitIndex::First>;
using TdxBillionDigitInfo = TdxDigitInfoT<TdxDigitType::Billion, &TdxNumericsTables::Billion, dxDigitIndex::First>;
using TdxTrillionDigitInfo = TdxDigitInfoT<TdxDigitType::Trillion, &TdxNumericsTables::Trillion, dxDigitIndex::First>;
using TdxQuadrillionDigitInfo =
    TdxDigitInfoT<TdxDigitType::Quadrillion, &TdxNumericsTables::Quadrillion, dxDigitIndex::First>;
using TdxQuintillionDigitInfo =
    TdxDigitInfoT<TdxDigitType::Quintillion, &TdxNumericsTables::Quintillion, dxDigitIndex::First>;
// Made with 0 for a space, 1 for a hyphen.
using TdxSeparatorDigitInfo = TdxDigitInfoT<TdxDigitType::Separator, &TdxNumericsTables::Separator, dxDigitIndex::Same>;

using TdxDigitInfos = std::vector<std::unique_ptr<TdxDigitInfo>>;

// Numbers from 0 up as words: scale groups from quintillions down to thousands, then
// hundreds, tens and units; 0 is the zero word. The first letter is a capital.
class TdxDescriptiveNumberConverterBase : public TdxOrdinalBasedNumberConverter {
public:
  int64_t GetMinValue() const override { return 0; }

protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
  // The words of every digit info.
  virtual TdxNumericsProviderRef GetProvider() const = 0;
  virtual void GenerateDigits(TdxDigitInfos& ADigits, int64_t AValue);

private:
  void GenerateDigitsInfo(TdxDigitInfos& ADigits, int64_t AValue);
  void GenerateHundredDigits(TdxDigitInfos& ADigits, int64_t ADigit);
  void GenerateTenthsDigits(TdxDigitInfos& ADigits, int64_t AValue);
  void GenerateTeensDigits(TdxDigitInfos& ADigits, int64_t AUnits);
  void GenerateSinglesDigits(TdxDigitInfos& ADigits, int64_t AUnits);
  void AddSpace(TdxDigitInfos& ADigits) const;

  // Set while the units of a thousands group are written: they are numerals then.
  bool FFlagThousand = false;
};

// "<integer part in words> <contact> <cents>/100", the cheque form of an amount.
class TdxNumberToDollarTextConverter {
public:
  virtual ~TdxNumberToDollarTextConverter() = default;
  // The cents are rounded, halves to even; cents that round to 100 carry to the
  // integer part. Empty for a value whose integer part has no 64-bit form.
  TdxString Convert(double AValue);

protected:
  virtual TdxString ConvertCore(int64_t AIntegerPart, int32_t ACents);
  virtual TdxString GetContactString() const = 0;
  virtual std::unique_ptr<TdxOrdinalBasedNumberConverter> GetNumberConverter() const = 0;
};

// 1 to the length of a character table give that character.
class TdxNumberToSingleCharConverter {
public:
  explicit constexpr TdxNumberToSingleCharConverter(std::u16string_view AAlphanumericChars)
      : FAlphanumericChars(AAlphanumericChars) {}
  constexpr std::optional<char16_t> TryConvert(int64_t AValue) const {
    if (AValue < 1 || AValue > static_cast<int64_t>(FAlphanumericChars.size())) return std::nullopt;
    return FAlphanumericChars[static_cast<size_t>(AValue - 1)];
  }

private:
  std::u16string_view FAlphanumericChars;
};
