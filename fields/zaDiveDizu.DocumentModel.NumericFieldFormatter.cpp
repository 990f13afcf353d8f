/*
 * Turns a number into text by a format string of up to three patterns parted by semicolons, for
 * positive, negative and zero values. TdxNumberFieldFormatInfo cuts the string to its limit and
 * has the parser split each pattern into typed ranges, which are indices into that string.
 * InternalFormat picks a pattern by the value and hands it to TNumberWriter, which rounds and then
 * walks the ranges outward from the decimal separator. Parser and writer must stay in step,
 * because the writer throws on a range type it does not expect in a part.
 */
#include "fields/zaDiveDizu.DocumentModel.NumericFieldFormatter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <cmath>

namespace {

using TRangeType = TdxNumberFormatRangeType;
using TState = TdxNumberFormatParserState;

// Characters past the limit are dropped before parsing, without an error.
constexpr size_t MaxFormatLength = 64;

// Success moves on to the next digit, Skip leaves the digit index alone, and End switches the rest
// of the walk to placeholders.
enum class TdxDigitProcessResult : uint8_t { Success = 0, Skip = 1, End = 2 };

// Writes one number by one pattern: the integer part from right to left, inserting
// at the front, then the fractional part from left to right. In each part the
// digit index counts the digits written; once it passes the last digit (or after a
// number start or terminator) the final state writes placeholders.
class TNumberWriter {
public:
  // Format and pattern are held by reference and must outlive the writer.
  TNumberWriter(const TdxString& AFormat, const TdxNumberPattern& APattern, double ANumber,
                const TdxCultureInfo& ACulture, const TdxMailMergeCustomSeparators& ASeparators)
      : FFormat(AFormat), FPattern(APattern), FNumber(ANumber), FGroupSize(ACulture.NumberGroupSize()) {
    const TdxString& decimal = ASeparators.FieldResultDecimalSeparator();
    // A custom decimal separator counts with its first character, while the group separator may be
    // several characters long.
    FDecimalSeparator = decimal.empty() ? ACulture.FormatSettings.DecimalSeparator : decimal.front();
    const TdxString& group = ASeparators.FieldResultGroupSeparator();
    FGroupSeparator = group.empty() ? TdxString(1, ACulture.FormatSettings.ThousandSeparator) : group;
  }

  TdxString Run() {
    // Rounding comes first because it can carry into the integer part: 9.996 by 0.00 becomes
    // 10.00. At most 10 fraction digits take part in it.
    const double number = GetActualNumber(std::min(FPattern.FractionLength(), 10));
    const double integer = std::trunc(std::fabs(number));
    const int32_t separator = FPattern.SeparatorIndex();
    const auto count = static_cast<int32_t>(FPattern.Ranges().size());
    // A zero integer part yields no digits, so the pattern decides how it looks: 0.5 gives "0.5"
    // by 0.0 and " .5" by #.0.
    FDigits = integer == 0 ? TdxString() : GetDecimalDigits(integer).Integer;
    // With a pattern such as .00 the separator has index 0, and this walk has nothing to do.
    Walk(separator >= 0 ? separator - 1 : count - 1, 0, true, &TNumberWriter::ProcessIntegerChar);
    if (separator < 0) return FResult;
    FDigits = GetDecimalDigits(number).Fraction;
    Walk(separator, count - 1, false, &TNumberWriter::ProcessFractionChar);
    return FResult;
  }

private:
  using TProcessChar = TdxDigitProcessResult (TNumberWriter::*)(const TdxNumberFormatRange&, char16_t);

  // Rounds to AFractionLength digits; an exact half goes toward zero.
  double GetActualNumber(int32_t AFractionLength) const {
    // At zero digits 2.5 becomes 2.999999999999 and is cut to 2, while 2.6 becomes 3.099999999999
    // and is cut to 3.
    constexpr double AlmostHalf = 0.499999999999;
    const double factor = std::pow(10.0, -AFractionLength);
    const double scaled = FNumber / factor;
    // Scaling can overflow for huge values; these, like NaN and infinity, go on unrounded.
    if (!std::isfinite(scaled)) return FNumber;
    return std::trunc(FNumber < 0 ? scaled - AlmostHalf : scaled + AlmostHalf) * factor;
  }

  // Both parts share FDigits, the index and the final flag, so the caller loads FDigits first and
  // each walk resets the rest.
  void Walk(int32_t AFromRange, int32_t AToRange, bool ABackward, TProcessChar AProcess) {
    const int32_t step = ABackward ? -1 : 1;
    FBackward = ABackward;
    FIndex = 1;
    FFinal = false;
    for (int32_t r = AFromRange; r != AToRange + step && r >= 0; r += step) {
      const TdxNumberFormatRange& range = FPattern.Ranges()[static_cast<size_t>(r)];
      const int32_t first = ABackward ? range.EndIndex() : range.StartIndex();
      // A text range is written once, as a whole.
      const int32_t last = range.Type() == TRangeType::Text ? first : ABackward ? range.StartIndex() : range.EndIndex();
      for (int32_t c = first; c != last + step; c += step) {
        // Checked before each character, so the process methods may index FDigits freely while
        // FFinal is false.
        if (FIndex > static_cast<int32_t>(FDigits.size())) FFinal = true;
        switch ((this->*AProcess)(range, FFormat[static_cast<size_t>(c)])) {
          case TdxDigitProcessResult::Success: ++FIndex; break;
          case TdxDigitProcessResult::End: FFinal = true; break;
          case TdxDigitProcessResult::Skip: break;
        }
      }
    }
  }

  // What every state writes alike; false for the number ranges.
  bool PutCommon(const TdxNumberFormatRange& ARange, char16_t AChar) {
    switch (ARange.Type()) {
      case TRangeType::Text: Put(ARange.GetText(FFormat)); return true;
      // The comma's place does not matter, just its presence: #,# groups 1234 as 1,234, the same
      // as #,##0 does.
      case TRangeType::GroupSeparator: return true;
      case TRangeType::Sign: Put(TdxString(1, GetNumberSign(AChar))); return true;
      default: return false;
    }
  }

  TdxDigitProcessResult ProcessIntegerChar(const TdxNumberFormatRange& ARange, char16_t AChar) {
    if (PutCommon(ARange, AChar)) return TdxDigitProcessResult::Skip;
    if (FFinal) return ProcessFinalIntegerChar(ARange, AChar);
    switch (ARange.Type()) {
      case TRangeType::NumberMask:
        PutDigit();
        return TdxDigitProcessResult::Success;
      case TRangeType::StartNumberMask:
        // The leftmost mask takes all digits still left, so 1234 by a single 0 is written in full.
        for (; FIndex <= static_cast<int32_t>(FDigits.size()); ++FIndex) PutDigit();
        // The walk runs leftward, so the minus lands between the digits and any text before the
        // mask: -5 by $# gives $-5.
        PutMinusIfNeeded();
        return TdxDigitProcessResult::End;
      case TRangeType::Terminator:
        // Writes one digit and cuts off the higher ones: 98765 by x## gives 765.
        PutDigit();
        return TdxDigitProcessResult::End;
      default: TzaDiveDizuExceptions::ThrowInternalException();
    }
  }

  TdxDigitProcessResult ProcessFinalIntegerChar(const TdxNumberFormatRange& ARange, char16_t AChar) {
    switch (ARange.Type()) {
      case TRangeType::NumberMask:
        PutPlaceholder(AChar);
        // Placeholders advance the index as well, so that PutPlaceholder still finds the group
        // boundaries.
        return TdxDigitProcessResult::Success;
      case TRangeType::StartNumberMask:
        PutPlaceholder(AChar);
        PutMinusIfNeeded();
        return TdxDigitProcessResult::Skip;
      case TRangeType::Terminator:
        Put(u" ");
        return TdxDigitProcessResult::Skip;
      default: TzaDiveDizuExceptions::ThrowInternalException();
    }
  }

  TdxDigitProcessResult ProcessFractionChar(const TdxNumberFormatRange& ARange, char16_t AChar) {
    if (PutCommon(ARange, AChar)) return TdxDigitProcessResult::Skip;
    switch (ARange.Type()) {
      case TRangeType::DecimalSeparator:
        Put(TdxString(1, FDecimalSeparator));
        return TdxDigitProcessResult::Skip;
      case TRangeType::NumberMask:
      case TRangeType::Terminator:
        if (FFinal) {
          // Past the last digit a 0 writes a zero, a # writes a blank and an x writes nothing.
          // InternalFormat trims the blanks that end the text.
          if (ARange.Type() == TRangeType::NumberMask && AChar != u'x') Put(TdxString(1, GetPlaceholder(AChar)));
          return TdxDigitProcessResult::Skip;
        }
        Put(TdxString(1, FDigits[static_cast<size_t>(FIndex - 1)]));
        return TdxDigitProcessResult::Success;
      default: TzaDiveDizuExceptions::ThrowInternalException();
    }
  }

  void Put(const TdxString& AText) {
    if (FBackward) FResult.insert(0, AText);
    else FResult += AText;
  }

  bool IsGroupBoundary(int32_t ADigitsRight) const {
    // The size check also keeps the modulo from dividing by zero.
    return FPattern.HasGroupSeparator() && FGroupSize > 0 && ADigitsRight > 0 && ADigitsRight % FGroupSize == 0;
  }

  // Digit FIndex from the right, with a group separator left of it where a group starts.
  void PutDigit() {
    const auto count = static_cast<int32_t>(FDigits.size());
    Put(TdxString(1, FDigits[static_cast<size_t>(count - FIndex)]));
    // The leftmost digit gets no separator; a "0" placeholder to its left adds it if needed, so
    // 123 by 0,000 gives 0,123.
    if (FIndex != count && IsGroupBoundary(FIndex)) Put(FGroupSeparator);
  }

  // A "0" left of all digits continues the groups (0,000 on 5 gives 0,005).
  void PutPlaceholder(char16_t AChar) {
    if (AChar == u'0' && IsGroupBoundary(FIndex - 1)) Put(FGroupSeparator);
    Put(TdxString(1, GetPlaceholder(AChar)));
  }

  // The positive pattern of a negative number shows its minus unless it has signs of its own.
  void PutMinusIfNeeded() {
    // NaN counts as negative here, as it does when InternalFormat picks the pattern.
    const bool negative = FNumber < 0 || std::isnan(FNumber);
    if (negative && FPattern.Type() == TdxNumberPatternType::Positive && !FPattern.HasSign()) Put(u"-");
  }

  static char16_t GetPlaceholder(char16_t AChar) { return AChar == u'0' ? u'0' : u' '; }

  char16_t GetNumberSign(char16_t AChar) const {
    // A + in the pattern shows either sign, a - shows a minus or a blank. Zero and NaN give a
    // blank for both.
    if (FNumber > 0) return AChar == u'+' ? u'+' : u' ';
    return FNumber < 0 ? u'-' : u' ';
  }

  const TdxString& FFormat;
  const TdxNumberPattern& FPattern;
  double FNumber;
  int32_t FGroupSize;
  char16_t FDecimalSeparator;
  TdxString FGroupSeparator;
  // Digits of the part being walked, in reading order: the integer part first, then the fraction.
  TdxString FDigits;
  TdxString FResult;
  int32_t FIndex = 1;
  bool FFinal = false;
  bool FBackward = true;
};

}  // namespace

// TdxNumberPattern

bool TdxNumberPattern::Contains(TdxNumberFormatRangeType AType) const {
  return std::any_of(FRanges.begin(), FRanges.end(), [AType](const auto& ARange) { return ARange.Type() == AType; });
}

// Gives an index into the ranges, not a character position, or -1 without a separator.
int32_t TdxNumberPattern::SeparatorIndex() const {
  for (size_t i = 0; i < FRanges.size(); ++i)
    if (FRanges[i].Type() == TRangeType::DecimalSeparator) return static_cast<int32_t>(i);
  return -1;
}

// Adds up the masks from the right until the separator: 0.00 gives 2. Without a separator the sum
// is dropped, so #,##0 gives 0 rather than 3.
int32_t TdxNumberPattern::FractionLength() const {
  int32_t length = 0;
  for (auto range = FRanges.rbegin(); range != FRanges.rend(); ++range) {
    if (range->Type() == TRangeType::DecimalSeparator) return length;
    if (range->Type() == TRangeType::NumberMask) length += range->GetLength();
  }
  return 0;
}

// TdxNumberFieldFormatInfo

TdxNumberFieldFormatInfo::TdxNumberFieldFormatInfo(const TdxString& AFormatString)
    : FFormatString(AFormatString.substr(0, MaxFormatLength)) {
  // The parser fills the patterns of this very object, which works because the members are built
  // before the body runs.
  TdxNumberFormatParser(*this).Parse();
}

TdxNumberPattern& TdxNumberFieldFormatInfo::Pattern(TdxNumberPatternType AType) {
  switch (AType) {
    case TdxNumberPatternType::Negative: return FNegativePattern;
    case TdxNumberPatternType::Zero: return FZeroPattern;
    default: return FPositivePattern;
  }
}

// TdxNumberFormatParser

void TdxNumberFormatParser::Parse() {
  const auto length = static_cast<int32_t>(FFormatInfo.FormatString().size());
  // A third semicolon sets Finish, and the rest of the string is ignored.
  for (int32_t i = 0; i < length && FState != TState::Finish; ++i) ProcessChar(i);
}

void TdxNumberFormatParser::ProcessChar(int32_t AIndex) {
  const char16_t c = FFormatInfo.FormatString()[static_cast<size_t>(AIndex)];
  // Quoted text is tested first, so that characters such as ; . and # lose their special meaning
  // in it.
  if (FState == TState::EmbedText) ProcessEmbedTextChar(AIndex, c);
  else if (!ProcessStateChar(AIndex, c)) ProcessCommonChar(AIndex, c);
}

bool TdxNumberFormatParser::ProcessStateChar(int32_t AIndex, char16_t AChar) {
  const bool start = FState == TState::Start;
  if (AChar == u';') {
    ChangeCurrentPatternToNext(TState::Start);
    return true;
  }
  // A second point in the same pattern fails this test and ends up as text.
  if (AChar == u'.' && FState != TState::FractionPart) {
    AddToRange(AIndex, TRangeType::DecimalSeparator);
    FState = TState::FractionPart;
    return true;
  }
  if (AChar != u'#' && AChar != u'0' && AChar != u'x') return false;
  // The first digit mark gets a range type of its own, since the writer hangs the remaining digits
  // and the minus on it. #,##0 becomes a start mask, a group separator and a number mask of three
  // characters.
  if (start) {
    AddToRange(AIndex, AChar == u'x' ? TRangeType::Terminator : TRangeType::StartNumberMask);
    FState = TState::IntegerPart;
  } else {
    AddToRange(AIndex, TRangeType::NumberMask);
  }
  return true;
}

void TdxNumberFormatParser::ProcessCommonChar(int32_t AIndex, char16_t AChar) {
  const TdxString& format = FFormatInfo.FormatString();
  switch (AChar) {
    case u',': AddToRange(AIndex, TRangeType::GroupSeparator); return;
    case u'"':
      if (AIndex == 0 || format[static_cast<size_t>(AIndex - 1)] != u'\\') TdxFieldFormatter::ThrowSyntaxError(u"\"");
      ResetRangeMerging();
      AddToRange(AIndex, TRangeType::Text);
      return;
    case u'\'':
      // Without the reset, text before and after the quote would merge into one range that
      // includes the quote itself.
      ResetRangeMerging();
      // Quoted text may come before the first digit mark, and that mark must still find the Start
      // state afterwards.
      FEmbedTextReturnState = FState;
      FState = TState::EmbedText;
      return;
    case u'+':
    case u'-':
      ResetRangeMerging();
      AddToRange(AIndex, TRangeType::Sign);
      return;
    case u'\\':
      // Two backslashes give one: the first ends a run of 1 and is dropped, the second ends a run
      // of 2 and becomes text.
      if (IsEscapingBackslash(AIndex)) ResetRangeMerging();
      else AddToRange(AIndex, TRangeType::Text);
      return;
    default: AddToRange(AIndex, TRangeType::Text);
  }
}

void TdxNumberFormatParser::ProcessEmbedTextChar(int32_t AIndex, char16_t AChar) {
  if (AChar == u'\'') {
    ResetRangeMerging();
    FState = FEmbedTextReturnState;
    return;
  }
  // Text in the last place means that the closing quote can no longer come.
  if (AIndex == static_cast<int32_t>(FFormatInfo.FormatString().size()) - 1)
    TdxFieldFormatter::ThrowUnmatchedQuotesError();
  AddToRange(AIndex, TRangeType::Text);
}

void TdxNumberFormatParser::AddToRange(int32_t AIndex, TdxNumberFormatRangeType AType) {
  auto& ranges = FFormatInfo.Pattern(FCurrentPattern).Ranges();
  if (FCurrentRange >= 0 && ranges[static_cast<size_t>(FCurrentRange)].Type() == AType) {
    // The end jumps straight to AIndex, so merging must be reset after a character that is left
    // out.
    ranges[static_cast<size_t>(FCurrentRange)].SetEndIndex(AIndex);
    return;
  }
  ranges.emplace_back(AIndex, AIndex, AType);
  FCurrentRange = static_cast<int32_t>(ranges.size()) - 1;
}

void TdxNumberFormatParser::ChangeCurrentPatternToNext(TdxNumberFormatParserState AState) {
  // FCurrentRange is an index into the current pattern's ranges and would be wrong for the next
  // pattern's list.
  ResetRangeMerging();
  if (FCurrentPattern == TdxNumberPatternType::Zero) {
    FState = TState::Finish;
    return;
  }
  FCurrentPattern = FCurrentPattern == TdxNumberPatternType::Positive ? TdxNumberPatternType::Negative
                                                                      : TdxNumberPatternType::Zero;
  FState = AState;
}

// An odd run of backslashes ending here: this one escapes the next character.
bool TdxNumberFormatParser::IsEscapingBackslash(int32_t AIndex) const {
  const TdxString& format = FFormatInfo.FormatString();
  int32_t count = 0;
  for (int32_t i = AIndex; i >= 0 && format[static_cast<size_t>(i)] == u'\\'; --i) ++count;
  return count % 2 == 1;
}

// TdxNumericFieldFormatter

TdxString TdxNumericFieldFormatter::FormatByDefault(double AValue) {
  // The custom separators play no part here; the culture's settings apply.
  return ::Format(u"%g", {AValue}, GetCulture()->FormatSettings);
}

TdxString TdxNumericFieldFormatter::InternalFormat(const TdxString& AFormat, double AValue) {
  const TdxCultureRef culture = GetCulture();
  const TdxNumberFieldFormatInfo info(AFormat);
  const TdxNumberPattern* pattern = &info.PositivePattern();
  // The unrounded value decides: -0.001 takes the negative pattern even if it is written as 0.00.
  // Without a negative pattern the positive one serves, and the writer adds the minus.
  if ((AValue < 0 || std::isnan(AValue)) && !info.NegativePattern().IsEmpty()) pattern = &info.NegativePattern();
  else if (AValue == 0 && !info.ZeroPattern().IsEmpty()) pattern = &info.ZeroPattern();
  if (pattern->IsEmpty()) return {};
  TdxString result = TNumberWriter(info.FormatString(), *pattern, AValue, *culture, FCustomSeparators).Run();
  // For a text of blanks alone the search returns npos, and npos + 1 wraps to 0, so everything is
  // erased. Leading blanks of other texts stay.
  result.erase(result.find_last_not_of(u' ') + 1);
  return result;
}
