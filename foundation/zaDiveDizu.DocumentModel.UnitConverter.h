#pragma once

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"  // TdxSize
#include "foundation/zaDiveDizu.Utils.Units.h"

#include <array>
#include <cstdint>
#include <memory>

// The document model's converter between model units (twips, 1/1440 inch;
// angles in 1/60000 degree) and every other unit. It does not own the object
// behind it: the document model does.
class IdxDocumentModelUnitConverter {
public:
  virtual int32_t TwipsToModelUnits(int32_t AValue) const = 0;
  virtual TdxSize TwipsToModelUnits(const TdxSize& AValue) const = 0;
  virtual float MillimetersToModelUnitsF(float AValue) const = 0;
  virtual int32_t PointsToModelUnits(int32_t AValue) const = 0;
  virtual float PointsToModelUnitsF(float AValue) const = 0;
  virtual int32_t PixelsToModelUnits(int32_t AValue, float ADpi) const = 0;
  virtual TdxSize PixelsToModelUnits(const TdxSize& AValue, float ADpiX, float ADpiY) const = 0;
  virtual int32_t HundredthsOfInchToModelUnits(int32_t AValue) const = 0;
  virtual TdxSize HundredthsOfInchToModelUnits(const TdxSize& AValue) const = 0;
  virtual int32_t HundredthsOfMillimeterToModelUnits(int32_t AValue) const = 0;
  virtual TdxSize HundredthsOfMillimeterToModelUnits(const TdxSize& AValue) const = 0;
  virtual int32_t HundredthsOfMillimeterToModelUnitsRound(int32_t AValue) const = 0;
  virtual float CentimetersToModelUnitsF(float AValue) const = 0;
  virtual float InchesToModelUnitsF(float AValue) const = 0;
  virtual float PicasToModelUnitsF(float AValue) const = 0;
  virtual int32_t DocumentsToModelUnits(int32_t AValue) const = 0;
  virtual TdxSize DocumentsToModelUnits(const TdxSize& AValue) const = 0;
  virtual float DocumentsToModelUnitsF(float AValue) const = 0;
  virtual int32_t DegreeToModelUnits(float AValue) const = 0;
  virtual int32_t FDToModelUnits(int32_t AValue) const = 0;
  virtual int32_t ModelUnitsToTwips(int32_t AValue) const = 0;
  virtual float ModelUnitsToTwipsF(float AValue) const = 0;
  virtual TdxSize ModelUnitsToTwips(const TdxSize& AValue) const = 0;
  virtual TdxSize ModelUnitsToHundredthsOfMillimeter(const TdxSize& AValue) const = 0;
  virtual float ModelUnitsToPointsF(float AValue) const = 0;
  virtual float ModelUnitsToPointsFRound(float AValue) const = 0;
  virtual int32_t ModelUnitsToPixels(int32_t AValue, float ADpi) const = 0;
  virtual float ModelUnitsToPixelsF(float AValue, float ADpi) const = 0;
  virtual float ModelUnitsToCentimetersF(float AValue) const = 0;
  virtual float ModelUnitsToInchesF(float AValue) const = 0;
  virtual float ModelUnitsToMillimetersF(float AValue) const = 0;
  virtual float ModelUnitsToDocumentsF(float AValue) const = 0;
  virtual int32_t ModelUnitsToHundredthsOfInch(int32_t AValue) const = 0;
  virtual TdxSize ModelUnitsToHundredthsOfInch(const TdxSize& AValue) const = 0;
  virtual int32_t ModelUnitsToDegree(int32_t AValue) const = 0;
  virtual int32_t ModelUnitsToFD(int32_t AValue) const = 0;

protected:
  ~IdxDocumentModelUnitConverter() = default;
};

// Converts model units into the layout unit of a view and back.
class TdxDocumentModelUnitToLayoutUnitConverter {
public:
  virtual ~TdxDocumentModelUnitToLayoutUnitConverter() = default;
  virtual int32_t ToLayoutUnits(int32_t AValue) const = 0;
  virtual float ToLayoutUnits(float AValue) const = 0;
  virtual int32_t ToModelUnits(int32_t AValue) const = 0;
  virtual float ToModelUnits(float AValue) const = 0;
};

class TdxDocumentModelTwipsToLayoutDocumentsConverter : public TdxDocumentModelUnitToLayoutUnitConverter {
public:
  int32_t ToLayoutUnits(int32_t AValue) const override;
  float ToLayoutUnits(float AValue) const override;
  int32_t ToModelUnits(int32_t AValue) const override;
  float ToModelUnits(float AValue) const override;
};

// Both units are the same: values pass unchanged.
class TdxDocumentModelIdentityToLayoutConverter : public TdxDocumentModelUnitToLayoutUnitConverter {
public:
  int32_t ToLayoutUnits(int32_t AValue) const override { return AValue; }
  float ToLayoutUnits(float AValue) const override { return AValue; }
  int32_t ToModelUnits(int32_t AValue) const override { return AValue; }
  float ToModelUnits(float AValue) const override { return AValue; }
};

class TdxDocumentModelTwipsToLayoutTwipsConverter : public TdxDocumentModelIdentityToLayoutConverter {};

// Keeps the results of the layout's bounds calculators in the units passed in
// (the table properties dialog's column widths).
class TdxDocumentModelDocumentsToLayoutDocumentsConverter : public TdxDocumentModelIdentityToLayoutConverter {};

class TdxDocumentModelTwipsToLayoutPixelsConverter : public TdxDocumentModelUnitToLayoutUnitConverter {
public:
  explicit TdxDocumentModelTwipsToLayoutPixelsConverter(float ADpi) : FDpi(ADpi) {}
  int32_t ToLayoutUnits(int32_t AValue) const override;
  float ToLayoutUnits(float AValue) const override;
  int32_t ToModelUnits(int32_t AValue) const override;
  float ToModelUnits(float AValue) const override;

private:
  float FDpi;
};

// Lengths as the user reads and types them

// The units of lengths shown to the user. Document (1/300 inch) is no unit for
// texts: a length text given it uses inches.
enum class TzaDiveDizuDocumentUnit : uint8_t { Document = 0, Inch = 1, Millimeter = 2, Centimeter = 3, Point = 4 };

// Per unit, p means p + 1 decimal places are kept.
class TdxUnitPrecisions {
public:
  using TValues = std::array<int32_t, 5>;

  constexpr TdxUnitPrecisions() = default;
  constexpr explicit TdxUnitPrecisions(const TValues& ADefaultPrecisions) : FDefaultPrecisions(ADefaultPrecisions) {}

  // Two decimals for inches and centimetres, one for millimetres and points.
  static constexpr TdxUnitPrecisions GetDefaultPrecisions() { return TdxUnitPrecisions({0, 1, 0, 1, 0}); }
  int32_t GetUnitPrecision(TzaDiveDizuDocumentUnit AUnit) const {
    return FDefaultPrecisions.at(static_cast<size_t>(AUnit));
  }

private:
  TValues FDefaultPrecisions{};
};

// The unit texts, localisable; Document has none.
class TdxUnitAbbreviationDictionary {
public:
  static constexpr std::array<const TdxResourceString*, 5> DefaultAbbreviations{
      nullptr, &szaDiveDizuUnitsInches, &szaDiveDizuUnitsMillimeters, &szaDiveDizuUnitsCentimeters,
      &szaDiveDizuUnitsPoints};

  static bool IsValidUnit(TzaDiveDizuDocumentUnit AUnit);
  // The current text; empty for a unit without one.
  static TdxString GetUnitAbbreviation(TzaDiveDizuDocumentUnit AUnit);
};

// A length (or a percentage) as a signed number in a unit and as the text of its
// magnitude, with the culture's decimal separator.
class TdxUIUnit {
public:
  TdxUIUnit() = default;
  // Rounded to the unit's places (halves to even) for the text; the sign is that
  // of the unrounded value.
  TdxUIUnit(float AValue, TzaDiveDizuDocumentUnit AUnitType, const TdxUnitPrecisions& AUnitPrecisions);
  TdxUIUnit(float AValue, TzaDiveDizuDocumentUnit AUnitType)
      : TdxUIUnit(AValue, AUnitType, TdxUnitPrecisions::GetDefaultPrecisions()) {}
  // A typed text: a unit at its end overrides AUnitType; the number is cut (not
  // rounded) to the unit's places; a text that is no number gives 0.
  TdxUIUnit(const TdxString& AValue, TzaDiveDizuDocumentUnit AUnitType, const TdxUnitPrecisions& AUnitPrecisions,
            bool AIsValueInPercent);
  // An already checked number text without its sign.
  TdxUIUnit(const TdxString& AValue, TzaDiveDizuDocumentUnit AUnitType, bool AIsNegative);

  // False when the text, its unit split off, is no number.
  static bool TryParse(const TdxString& AText, TzaDiveDizuDocumentUnit ADefaultUnitType, TdxUIUnit& AResult,
                       bool AIsValueInPercent);

  TdxString ToString() const;

  bool IsValueInPercent() const { return FIsValueInPercent; }
  void SetIsValueInPercent(bool AValue) { FIsValueInPercent = AValue; }
  TzaDiveDizuDocumentUnit UnitType() const { return FUnitType; }
  const TdxUnitPrecisions& UnitPrecisions() const { return FUnitPrecisions; }
  float Value() const { return FValue; }
  const TdxString& StringValue() const { return FStringValue; }
  bool IsNegative() const { return FIsNegative; }

  static TzaDiveDizuDocumentUnit GetValidType(TzaDiveDizuDocumentUnit AUnitType) {
    return AUnitType == TzaDiveDizuDocumentUnit::Document ? TzaDiveDizuDocumentUnit::Inch : AUnitType;
  }
  static TdxString GetTextAbbreviation(TzaDiveDizuDocumentUnit AUnitType, bool AIsValueInPercent);
  static char16_t GetDecimalSeparator();

  // The unit whose text (blanks trimmed) ends AText, case-sensitive, in unit
  // order; else ADefaultUnitType and the whole text.
  static void GetUnitTypeAndStringValue(const TdxString& AText, TzaDiveDizuDocumentUnit ADefaultUnitType,
                                        TzaDiveDizuDocumentUnit& AUnitType, TdxString& AStringValue,
                                        bool AIsValueInPercent);
  // An optional sign, digits, at most one decimal separator, digits; blanks
  // around are ignored. AValue is the unsigned number text, "0" when it fails.
  static bool TryParseFloatValue(const TdxString& AText, TdxString& AValue, bool& AIsNegative);
  // The number with exactly APrecision decimals; anything but digits gives zero.
  static TdxString GetValidValueString(const TdxString& AValue, int32_t APrecision);
  static TdxString CreateZeroStringValue(int32_t APrecision);
  // Drops trailing decimal zeros and leading integer zeros: "2,50" to "2,5",
  // "007" to "7", "00,5" to "0,5".
  static TdxString TrimInsignificantZeros(const TdxString& AValue);

private:
  void Init(const TdxString& AStringValue, TzaDiveDizuDocumentUnit AUnitType, const TdxUnitPrecisions& AUnitPrecisions);

  bool FIsValueInPercent = false;
  TzaDiveDizuDocumentUnit FUnitType = TzaDiveDizuDocumentUnit::Document;
  TdxUnitPrecisions FUnitPrecisions;
  float FValue = 0;
  TdxString FStringValue;
  bool FIsNegative = false;
};

// Model lengths (twips) to length texts and back, with the given precisions.
class TdxUIUnitConverter {
public:
  explicit TdxUIUnitConverter(const TdxUnitPrecisions& AUnitPrecisions) : FUnitPrecisions(AUnitPrecisions) {}

  // Document gives an empty value; a percentage is taken as it is.
  TdxUIUnit ToUIUnitF(float AValue, TzaDiveDizuDocumentUnit AType, bool AIsValueInPercent = false) const;
  TdxUIUnit ToUIUnit(int32_t AValue, TzaDiveDizuDocumentUnit AType, bool AIsValueInPercent = false) const {
    return ToUIUnitF(static_cast<float>(AValue), AType, AIsValueInPercent);
  }
  // Document gives 0; a percentage is taken as it is.
  float ToTwipsUnitF(const TdxUIUnit& AValue, bool AIsValueInPercent = false) const;
  // Any fraction of a twip counts as a whole one, away from zero.
  int32_t ToTwipsUnit(const TdxUIUnit& AValue, bool AIsValueInPercent = false) const;
  // Truncates; beyond the integer range (and NaN) saturates.
  static int32_t ToInt(double AValue);
  TdxUIUnit CreateUIUnit(const TdxString& AText, TzaDiveDizuDocumentUnit AType, bool AIsValueInPercent = false) const {
    return TdxUIUnit(AText, AType, FUnitPrecisions, AIsValueInPercent);
  }

private:
  TdxUnitPrecisions FUnitPrecisions;
};

// AValue from one unit to another, in single precision; an unknown unit gives
// AValue unchanged.
float ConvertValue(float AValue, TzaDiveDizuDocumentUnit AFrom, TzaDiveDizuDocumentUnit ATo);

class TdxDocumentModelUnitConverter : public TdxDpiSupport, public IdxDocumentModelUnitConverter {
public:
  using TdxDpiSupport::TdxDpiSupport;

  virtual std::unique_ptr<TdxDocumentModelUnitToLayoutUnitConverter> CreateConverterToLayoutUnits(
      TdxDocumentLayoutUnit AUnit, float ADpi) const = 0;
  virtual int32_t EmuToModelUnits(int32_t AValue) const = 0;
  virtual int64_t EmuToModelUnitsL(int64_t AValue) const = 0;
  virtual float EmuToModelUnitsF(int32_t AValue) const = 0;
  virtual int32_t ModelUnitsToEmu(int32_t AValue) const = 0;
  virtual int64_t ModelUnitsToEmuL(int64_t AValue) const = 0;
  virtual int32_t ModelUnitsToEmuF(float AValue) const = 0;

  // At the model DPI.
  std::unique_ptr<TdxDocumentModelUnitToLayoutUnitConverter> CreateConverterToLayoutUnits(
      TdxDocumentLayoutUnit AUnit) const;
  // At the screen DPI.
  int32_t PixelsToModelUnits(int32_t AValue) const { return PixelsToModelUnits(AValue, ScreenDpi()); }
  TdxSize PixelsToModelUnits(const TdxSize& AValue) const {
    return PixelsToModelUnits(AValue, ScreenDpiX(), ScreenDpiY());
  }
  using IdxDocumentModelUnitConverter::PixelsToModelUnits;

  int32_t DegreeToModelUnits(float AValue) const override;
  int32_t ModelUnitsToDegree(int32_t AValue) const override { return AValue / 60000; }
  float ModelUnitsToDegreeF(int32_t AValue) const;
  float ModelUnitsToRadians(int32_t AValue) const;
  // Drawing angles use the model's 1/60000 degree already.
  int32_t AdjAngleToModelUnits(int32_t AValue) const { return AValue; }
  int32_t ModelUnitsToAdjAngle(int32_t AValue) const { return AValue; }

  // Length texts of twips with the default precisions.
  TdxUIUnit ToUIUnitF(float AValue, TzaDiveDizuDocumentUnit AType, bool AIsValueInPercent = false) const {
    return DefaultUIUnits().ToUIUnitF(AValue, AType, AIsValueInPercent);
  }
  TdxUIUnit ToUIUnit(int32_t AValue, TzaDiveDizuDocumentUnit AType, bool AIsValueInPercent = false) const {
    return DefaultUIUnits().ToUIUnit(AValue, AType, AIsValueInPercent);
  }
  float ToTwipsUnitF(const TdxUIUnit& AValue, bool AIsValueInPercent = false) const {
    return DefaultUIUnits().ToTwipsUnitF(AValue, AIsValueInPercent);
  }
  int32_t ToTwipsUnit(const TdxUIUnit& AValue, bool AIsValueInPercent = false) const {
    return DefaultUIUnits().ToTwipsUnit(AValue, AIsValueInPercent);
  }
  static int32_t ToInt(double AValue) { return TdxUIUnitConverter::ToInt(AValue); }

private:
  static TdxUIUnitConverter DefaultUIUnits() { return TdxUIUnitConverter(TdxUnitPrecisions::GetDefaultPrecisions()); }
};

// The model unit is the twip.
class TdxDocumentModelUnitTwipsConverter : public TdxDocumentModelUnitConverter {
public:
  using TdxDocumentModelUnitConverter::TdxDocumentModelUnitConverter;
  using TdxDocumentModelUnitConverter::CreateConverterToLayoutUnits;
  using TdxDocumentModelUnitConverter::PixelsToModelUnits;

  std::unique_ptr<TdxDocumentModelUnitToLayoutUnitConverter> CreateConverterToLayoutUnits(
      TdxDocumentLayoutUnit AUnit, float ADpi) const override;
  int32_t TwipsToModelUnits(int32_t AValue) const override { return AValue; }
  TdxSize TwipsToModelUnits(const TdxSize& AValue) const override { return AValue; }
  float MillimetersToModelUnitsF(float AValue) const override;
  int32_t PointsToModelUnits(int32_t AValue) const override;
  float PointsToModelUnitsF(float AValue) const override;
  int32_t PixelsToModelUnits(int32_t AValue, float ADpi) const override;
  // A zero DPI counts as 1440, so that component passes unchanged.
  TdxSize PixelsToModelUnits(const TdxSize& AValue, float ADpiX, float ADpiY) const override;
  int32_t EmuToModelUnits(int32_t AValue) const override { return AValue / 635; }
  int64_t EmuToModelUnitsL(int64_t AValue) const override { return AValue / 635; }
  float EmuToModelUnitsF(int32_t AValue) const override;
  // Saturates beyond about 2348 inches; ModelUnitsToEmuL serves any length.
  int32_t ModelUnitsToEmu(int32_t AValue) const override;
  int64_t ModelUnitsToEmuL(int64_t AValue) const override { return AValue * 635; }
  int32_t ModelUnitsToEmuF(float AValue) const override;
  int32_t HundredthsOfInchToModelUnits(int32_t AValue) const override;
  TdxSize HundredthsOfInchToModelUnits(const TdxSize& AValue) const override;
  int32_t HundredthsOfMillimeterToModelUnits(int32_t AValue) const override;
  TdxSize HundredthsOfMillimeterToModelUnits(const TdxSize& AValue) const override;
  int32_t HundredthsOfMillimeterToModelUnitsRound(int32_t AValue) const override;
  float CentimetersToModelUnitsF(float AValue) const override;
  float InchesToModelUnitsF(float AValue) const override;
  float PicasToModelUnitsF(float AValue) const override;
  int32_t DocumentsToModelUnits(int32_t AValue) const override;
  TdxSize DocumentsToModelUnits(const TdxSize& AValue) const override;
  float DocumentsToModelUnitsF(float AValue) const override;
  int32_t FDToModelUnits(int32_t AValue) const override;
  int32_t ModelUnitsToTwips(int32_t AValue) const override { return AValue; }
  float ModelUnitsToTwipsF(float AValue) const override { return AValue; }
  TdxSize ModelUnitsToTwips(const TdxSize& AValue) const override { return AValue; }
  TdxSize ModelUnitsToHundredthsOfMillimeter(const TdxSize& AValue) const override;
  float ModelUnitsToPointsF(float AValue) const override;
  float ModelUnitsToPointsFRound(float AValue) const override;
  int32_t ModelUnitsToPixels(int32_t AValue, float ADpi) const override;
  float ModelUnitsToPixelsF(float AValue, float ADpi) const override;
  float ModelUnitsToCentimetersF(float AValue) const override;
  float ModelUnitsToInchesF(float AValue) const override;
  float ModelUnitsToMillimetersF(float AValue) const override;
  float ModelUnitsToDocumentsF(float AValue) const override;
  int32_t ModelUnitsToHundredthsOfInch(int32_t AValue) const override;
  TdxSize ModelUnitsToHundredthsOfInch(const TdxSize& AValue) const override;
  int32_t ModelUnitsToFD(int32_t AValue) const override;
};

// One unit of the public document API to model units and back.
class TdxUnitConverter {
public:
  explicit TdxUnitConverter(const TdxDocumentModelUnitConverter& AUnitConverter) : FUnitConverter(&AUnitConverter) {}
  virtual ~TdxUnitConverter() = default;
  virtual float ToUnits(float AValue) const = 0;
  virtual float FromUnits(float AValue) const = 0;

protected:
  const TdxDocumentModelUnitConverter* FUnitConverter;
};

template <auto AToModelUnits, auto AFromModelUnits>
class TdxUnitConverterT : public TdxUnitConverter {
public:
  using TdxUnitConverter::TdxUnitConverter;
  float ToUnits(float AValue) const override { return (FUnitConverter->*AToModelUnits)(AValue); }
  float FromUnits(float AValue) const override { return (FUnitConverter->*AFromModelUnits)(AValue); }
};

using TdxDocumentsToModelUnitsConverter = TdxUnitConverterT<&IdxDocumentModelUnitConverter::DocumentsToModelUnitsF,
                                                            &IdxDocumentModelUnitConverter::ModelUnitsToDocumentsF>;
using TdxInchesToModelUnitsConverter = TdxUnitConverterT<&IdxDocumentModelUnitConverter::InchesToModelUnitsF,
                                                         &IdxDocumentModelUnitConverter::ModelUnitsToInchesF>;
using TdxMillimetersToModelUnitsConverter =
    TdxUnitConverterT<&IdxDocumentModelUnitConverter::MillimetersToModelUnitsF,
                      &IdxDocumentModelUnitConverter::ModelUnitsToMillimetersF>;
using TdxCentimetersToModelUnitsConverter =
    TdxUnitConverterT<&IdxDocumentModelUnitConverter::CentimetersToModelUnitsF,
                      &IdxDocumentModelUnitConverter::ModelUnitsToCentimetersF>;
using TdxPointsToModelUnitsConverter = TdxUnitConverterT<&IdxDocumentModelUnitConverter::PointsToModelUnitsF,
                                                         &IdxDocumentModelUnitConverter::ModelUnitsToPointsF>;

// A number with a unit text from a style attribute, in model units.
class TdxUnitsConverter {
public:
  explicit TdxUnitsConverter(const TdxDocumentModelUnitConverter& AUnitConverter) : FUnitConverter(&AUnitConverter) {}
  // Unknown units give the number unchanged; "%" (and "mi") give a hundredth of it.
  float ValueUnitToModelUnitsF(const TdxValueInfo& AValueInfo) const;

private:
  const TdxDocumentModelUnitConverter* FUnitConverter;
};
