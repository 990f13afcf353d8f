#pragma once

// English (United States) number words: the cardinal and ordinal word tables and
// the converters to words, ordinal words and ordinal numbers ("21st").

#include "fields/zaDiveDizu.NumberConverters.h"

class TdxCardinalEnglishNumericsProvider : public IdxNumericsProvider {
public:
  const TdxNumericsTables& GetTables() const override;
  static TdxNumericsProviderRef Instance();
};

class TdxOrdinalEnglishNumericsProvider : public IdxNumericsProvider {
public:
  const TdxNumericsTables& GetTables() const override;
  static TdxNumericsProviderRef Instance();
};

// One thousand two hundred thirty-four
class TdxDescriptiveCardinalEnglishNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::CardinalText, TdxDescriptiveNumberConverterBase> {
protected:
  TdxNumericsProviderRef GetProvider() const override { return TdxCardinalEnglishNumericsProvider::Instance(); }
};

// Twenty-first: the cardinal words with the last one ordinal.
class TdxDescriptiveOrdinalEnglishNumberConverter
    : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::OrdinalText, TdxDescriptiveNumberConverterBase> {
protected:
  TdxNumericsProviderRef GetProvider() const override { return TdxCardinalEnglishNumericsProvider::Instance(); }
  void GenerateDigits(TdxDigitInfos& ADigits, int64_t AValue) override;
};

// 21st, 112th; a negative number always takes "th".
class TdxOrdinalEnglishNumberConverter : public TdxNumberConverterT<TzaDiveDizuNumberingFormat::Ordinal> {
protected:
  TdxString ConvertNumberCore(int64_t AValue) override;
};

// The English converter of a spelled-out format (CardinalText, Ordinal, OrdinalText) for
// a language of the English family; null for any other language or format. The
// numbering's maker of word converters (TdxOrdinalBasedNumberConverter::SetWordConverterMaker).
std::unique_ptr<TdxOrdinalBasedNumberConverter> CreateEnglishWordNumberConverter(TzaDiveDizuNumberingFormat AFormat,
                                                                                TdxLanguageId ALanguageId);
