#pragma once

// The numeric picture of the "\#" switch: "#,##0.00", or up to three patterns for
// positive, negative and zero numbers separated by ";". "0" is a digit or zero,
// "#" a digit or space, "x" a digit or nothing (and drops the digits left of it
// when it starts a number), "." and "," the decimal and group separators, "+" and
// "-" signs, quoted text and everything else literal.

#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"
#include "foundation/zaDiveDizu.Options.h"

#include <cstdint>
#include <vector>

enum class TdxNumberFormatRangeType : uint8_t {
  None = 0, Text = 1, Sign = 2, StartNumberMask = 3, NumberMask = 4, DecimalSeparator = 5, GroupSeparator = 6,
  Terminator = 7
};

enum class TdxNumberPatternType : uint8_t { Positive = 0, Negative = 1, Zero = 2 };

// Characters of the picture of one kind, by zero-based inclusive indexes.
class TdxNumberFormatRange {
public:
  TdxNumberFormatRange(int32_t AStartIndex, int32_t AEndIndex, TdxNumberFormatRangeType AType)
      : FStartIndex(AStartIndex), FEndIndex(AEndIndex), FType(AType) {}

  int32_t StartIndex() const { return FStartIndex; }
  int32_t EndIndex() const { return FEndIndex; }
  void SetEndIndex(int32_t AValue) { FEndIndex = AValue; }
  TdxNumberFormatRangeType Type() const { return FType; }
  int32_t GetLength() const { return FEndIndex - FStartIndex + 1; }
  TdxString GetText(const TdxString& AFormat) const {
    return AFormat.substr(static_cast<size_t>(FStartIndex), static_cast<size_t>(GetLength()));
  }

private:
  int32_t FStartIndex;
  int32_t FEndIndex;
  TdxNumberFormatRangeType FType;
};

class TdxNumberPattern {
public:
  explicit TdxNumberPattern(TdxNumberPatternType AType) : FType(AType) {}

  TdxNumberPatternType Type() const { return FType; }
  const std::vector<TdxNumberFormatRange>& Ranges() const { return FRanges; }
  std::vector<TdxNumberFormatRange>& Ranges() { return FRanges; }

  bool IsEmpty() const { return FRanges.empty(); }
  bool HasSign() const { return Contains(TdxNumberFormatRangeType::Sign); }
  bool HasGroupSeparator() const { return Contains(TdxNumberFormatRangeType::GroupSeparator); }
  // The first decimal separator range, -1 without one.
  int32_t SeparatorIndex() const;
  // The number masks behind the decimal separator; 0 without one.
  int32_t FractionLength() const;

private:
  bool Contains(TdxNumberFormatRangeType AType) const;

  std::vector<TdxNumberFormatRange> FRanges;
  TdxNumberPatternType FType;
};

// A parsed picture (at most its first 64 characters).
class TdxNumberFieldFormatInfo {
public:
  explicit TdxNumberFieldFormatInfo(const TdxString& AFormatString);

  const TdxString& FormatString() const { return FFormatString; }
  const TdxNumberPattern& PositivePattern() const { return FPositivePattern; }
  const TdxNumberPattern& NegativePattern() const { return FNegativePattern; }
  const TdxNumberPattern& ZeroPattern() const { return FZeroPattern; }
  TdxNumberPattern& Pattern(TdxNumberPatternType AType);

private:
  TdxString FFormatString;
  TdxNumberPattern FPositivePattern{TdxNumberPatternType::Positive};
  TdxNumberPattern FNegativePattern{TdxNumberPatternType::Negative};
  TdxNumberPattern FZeroPattern{TdxNumberPatternType::Zero};
};

enum class TdxNumberFormatParserState : uint8_t { Start = 0, IntegerPart = 1, FractionPart = 2, EmbedText = 3, Finish = 4 };

// Reads a picture into its patterns, character by character. Raises "Syntax Error, %s."
// for a double quote without a backslash before it and "Error: pattern string
// contains unmatched quotes." for quoted text that runs to the end.
class TdxNumberFormatParser {
public:
  explicit TdxNumberFormatParser(TdxNumberFieldFormatInfo& AFormatInfo) : FFormatInfo(AFormatInfo) {}
  void Parse();

private:
  void ProcessChar(int32_t AIndex);
  bool ProcessStateChar(int32_t AIndex, char16_t AChar);
  void ProcessCommonChar(int32_t AIndex, char16_t AChar);
  void ProcessEmbedTextChar(int32_t AIndex, char16_t AChar);
  void AddToRange(int32_t AIndex, TdxNumberFormatRangeType AType);
  void ResetRangeMerging() { FCurrentRange = -1; }
  // The next pattern and AState; Finish after the zero pattern.
  void ChangeCurrentPatternToNext(TdxNumberFormatParserState AState);
  bool IsEscapingBackslash(int32_t AIndex) const;

  TdxNumberFieldFormatInfo& FFormatInfo;
  TdxNumberPatternType FCurrentPattern = TdxNumberPatternType::Positive;
  int32_t FCurrentRange = -1;  // in the current pattern's ranges
  TdxNumberFormatParserState FState = TdxNumberFormatParserState::Start;
  TdxNumberFormatParserState FEmbedTextReturnState = TdxNumberFormatParserState::Start;
};

class TdxNumericFieldFormatter : public TdxSpecificFieldFormatter<double> {
public:
  // The separators a document's mail merge puts in place of the culture's.
  TdxMailMergeCustomSeparators& CustomSeparators() { return FCustomSeparators; }

protected:
  // The culture's general number text.
  TdxString FormatByDefault(double AValue) override;
  TdxString InternalFormat(const TdxString& AFormat, double AValue) override;

private:
  TdxMailMergeCustomSeparators FCustomSeparators;
};
