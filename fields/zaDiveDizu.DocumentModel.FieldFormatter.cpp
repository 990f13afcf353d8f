/*
 * Turns a field value into text for a keyword such as "roman", "cardtext" or "caps".
 * TdxGeneralFieldFormatter::Format looks the keyword up among the number keywords, then among the
 * text ones, and raises for a keyword in neither; FormatPieceTable instead edits a document
 * fragment's text in place. Three constant tables map keywords to handler functions, and
 * TdxGeneralFormatterBase does the lookup for all three. Handlers that need a whole number get it
 * from Round, which raises the numeric format error for a value that does not fit. The argument
 * errors of TdxFieldFormatter are raised here as well.
 */
#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.InfixNotationParser.h"
#include "fields/zaDiveDizu.NumberConverters.EnglishUS.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.MachineNumbers.h"


#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

[[noreturn]] void RaiseArgument(const TdxResourceString& AMessage) { throw EPlatformArgument(GetResString(AMessage)); }

// The number handlers share this one error for a value their keyword cannot write. Since it never
// returns, a guard can end with it and needs no return value.
[[noreturn]] void NumberError() { TdxFieldFormatter::ThrowIncorrectNumericFieldFormatError(); }

// To the nearest integer, halves to even; a value beyond 32 bits is the number error.
int32_t Round(double AValue) {
  // In the default rounding mode 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
  const double rounded = std::nearbyint(AValue);
  // The range is tested in negated form so that NaN, for which both comparisons are false, also
  // raises. The test must come before the cast, because casting a double outside the 32-bit range
  // is undefined.
  if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
    NumberError();
  return static_cast<int32_t>(rounded);
}

// The limits apply to the rounded value: with 0 to 780, 780.5 rounds to 780 and passes, while
// 780.6 becomes 781 and raises.
int32_t RoundInRange(double AValue, int32_t AMin, int32_t AMax) {
  const int32_t value = Round(AValue);
  if (value < AMin || value > AMax) NumberError();
  return value;
}

// The platform's general number text: 15 significant digits, the culture's separators.
TdxString GeneralText(double AValue, const TdxCultureInfo& ACulture) {
  return Format(u"%g", {AValue}, ACulture.FormatSettings);
}

// ---- one-character tables ----

constexpr TdxNumberToSingleCharConverter NumberToEnclosedCircleNumberConverter{
    u"\u2460\u2461\u2462\u2463\u2464\u2465\u2466\u2467\u2468\u2469"
    u"\u246A\u246B\u246C\u246D\u246E\u246F\u2470\u2471\u2472\u2473"};
// As in the table above, the first character stands for 1, so the order of the characters is the
// mapping. Twenty entries reach 20; 21 comes out as decimal text.
constexpr TdxNumberToSingleCharConverter NumberToNumberFollowedByPeriodConverter{
    u"\u2488\u2489\u248A\u248B\u248C\u248D\u248E\u248F\u2490\u2491"
    u"\u2492\u2493\u2494\u2495\u2496\u2497\u2498\u2499\u249A\u249B"};
constexpr TdxNumberToSingleCharConverter NumberToEnclosedBracketsNumberConverter{
    u"\u2474\u2475\u2476\u2477\u2478\u2479\u247A\u247B\u247C\u247D"
    u"\u247E\u247F\u2480\u2481\u2482\u2483\u2484\u2485\u2486\u2487"};
constexpr TdxNumberToSingleCharConverter NumberToIdeographsEnclosedBracketsConverter{
    u"\u3220\u3221\u3222\u3223\u3224\u3225\u3226\u3227\u3228\u3229"};
// The ten heavenly stems and the twelve earthly branches.
constexpr std::u16string_view TraditionalIdeographs =
    u"\u7532\u4E59\u4E19\u4E01\u620A\u5DF1\u5E9A\u8F9B\u58EC\u7678";
// This string and the stems above serve twice: as one-character tables, and by index in
// ConvertToNumericalTraditionalZodiacIdeographs, where their lengths of 12 and 10 set the cycle.
// Adding or removing a character changes both uses.
constexpr std::u16string_view ZodiacIdeographs =
    u"\u5B50\u4E11\u5BC5\u536F\u8FB0\u5DF3\u5348\u672A\u7533\u9149\u620C\u4EA5";
constexpr TdxNumberToSingleCharConverter NumberToTraditionalIdeographsConverter{TraditionalIdeographs};
constexpr TdxNumberToSingleCharConverter NumberToZodiacIdeographsConverter{ZodiacIdeographs};
// Ideographic digits 0 to 9.
constexpr std::u16string_view DigitalIdeographs =
    u"\u3007\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D";

// The table's character for 1 to its length, else the decimal text.
TdxString ConvertNumberToCharacter(double AValue, const TdxNumberToSingleCharConverter& AConverter) {
  // Tested before rounding, since -0.3 would round to 0 and no longer be seen as negative. NaN
  // raises here too.
  if (!(AValue >= 0)) NumberError();
  const int32_t value = Round(AValue);
  if (const auto character = AConverter.TryConvert(value)) return TdxString(1, *character);
  return IntToStr(value);
}

// Every character of the number's general text mapped on its own.
template <char16_t (*AConvertSingleChar)(char16_t)>
TdxString ConvertEachChar(double AValue, const TdxCultureInfo& ACulture) {
  // The text may hold a sign, a separator or an exponent besides digits. Each goes through the
  // mapping function, which raises for a character it has no form for.
  TdxString text = GeneralText(AValue, ACulture);
  for (char16_t& c : text) c = AConvertSingleChar(c);
  return text;
}

// To the full-width forms; the first 288 code points are shifted alike.
char16_t ToDoubleByteChar(char16_t AChar) {
  constexpr char16_t LastShifted = 0x011F;
  constexpr char16_t Shift = 0xFEE0;
  // 0x011F plus the shift is 0xFFFF, the last 16-bit value; a higher character would wrap around
  // to an unrelated one.
  if (AChar > LastShifted) TzaDiveDizuExceptions::ThrowArgumentException(u"numeric character", TdxString(1, AChar));
  // For example '5' (0x35) becomes 0xFF15.
  return static_cast<char16_t>(AChar + Shift);
}

char16_t ToDigitalIdeograph(char16_t AChar) {
  // The check also keeps the index below inside the ten-character table. A minus sign raises, so a
  // negative number has no digital ideograph form.
  if (AChar < u'0' || AChar > u'9') TzaDiveDizuExceptions::ThrowArgumentException(u"digit", TdxString(1, AChar));
  return DigitalIdeographs[AChar - u'0'];
}

// ---- number keywords ----

TdxString ConvertToUppercaseAlphabeticLatinCharacters(double AValue, const TdxCultureInfo&) {
  return TdxUpperLatinLetterNumberConverter().ConvertNumber(RoundInRange(AValue, 0, 780));
}

TdxString ConvertToLowercaseAlphabeticLatinCharacters(double AValue, const TdxCultureInfo&) {
  return TdxLowerLatinLetterNumberConverter().ConvertNumber(RoundInRange(AValue, 0, 780));
}

TdxString ConvertToArabicCardinalNumerals(double AValue, const TdxCultureInfo&) { return IntToStr(Round(AValue)); }

TdxString ConvertToArabicCardinalNumeralsWithDashes(double AValue, const TdxCultureInfo&) {
  // 12 gives "- 12 -".
  return Format(u"- %s -", {IntToStr(Round(AValue))});
}

// Words are English: ASCII letter case is theirs in every culture.
TdxString ConvertToLowercaseCardinalText(double AValue, const TdxCultureInfo&) {
  // 999999.4 rounds to 999999 and is written; 999999.5 rounds to 1000000 and raises.
  return AsciiLowerCase(TdxDescriptiveCardinalEnglishNumberConverter().ConvertNumber(RoundInRange(AValue, 0, 999999)));
}

TdxString ConvertToLowercaseOrdinalText(double AValue, const TdxCultureInfo&) {
  return AsciiLowerCase(TdxDescriptiveOrdinalEnglishNumberConverter().ConvertNumber(RoundInRange(AValue, 0, 999999)));
}

TdxString ConvertToOrdinalNumber(double AValue, const TdxCultureInfo&) {
  return TdxOrdinalEnglishNumberConverter().ConvertNumber(Round(AValue));
}

TdxString ConvertToDollarText(double AValue, const TdxCultureInfo&) {
  // The limits are tested on the unrounded value because the fraction is passed on to the
  // converter. 999999.5 is therefore accepted here, though "cardtext" refuses it. NaN fails the
  // test.
  if (!(AValue >= 0 && AValue < 1000000)) NumberError();
  return AsciiLowerCase(TdxNumberToEnglishDollarTextConverter().Convert(AValue));
}

TdxString ConvertToNumberEnclosedInCircle(double AValue, const TdxCultureInfo&) {
  return ConvertNumberToCharacter(AValue, NumberToEnclosedCircleNumberConverter);
}

TdxString ConvertToNumberFollowedByPeriod(double AValue, const TdxCultureInfo&) {
  return ConvertNumberToCharacter(AValue, NumberToNumberFollowedByPeriodConverter);
}

TdxString ConvertToNumberEnclosedInBrackets(double AValue, const TdxCultureInfo&) {
  return ConvertNumberToCharacter(AValue, NumberToEnclosedBracketsNumberConverter);
}

TdxString ConvertToNumberEnclosedInCircleTruncated(double AValue, const TdxCultureInfo&) {
  const int32_t value = Round(AValue);
  // From 11 on this gives decimal text although the circle table goes on to 20: 15 is "15" here
  // and a circled character under "circlenum". The unrounded value is passed on so that
  // ConvertNumberToCharacter can still refuse -0.3.
  return value > 10 ? IntToStr(value) : ConvertNumberToCharacter(AValue, NumberToEnclosedCircleNumberConverter);
}

TdxString ConvertToIdeographsEnclosedInBrackets(double AValue, const TdxCultureInfo&) {
  return ConvertNumberToCharacter(AValue, NumberToIdeographsEnclosedBracketsConverter);
}

TdxString ConvertToNumericalTraditionalIdeographs(double AValue, const TdxCultureInfo&) {
  return ConvertNumberToCharacter(AValue, NumberToTraditionalIdeographsConverter);
}

TdxString ConvertToNumericalZodiacIdeographs(double AValue, const TdxCultureInfo&) {
  return ConvertNumberToCharacter(AValue, NumberToZodiacIdeographsConverter);
}

// A stem and a branch, a cycle of 60 from 1. A value that rounds to 0 is 0, as zero is.
TdxString ConvertToNumericalTraditionalZodiacIdeographs(double AValue, const TdxCultureInfo&) {
  constexpr double ZeroTolerance = 1e-12;
  if (std::fabs(AValue) <= ZeroTolerance) return u"0";
  // Values within the tolerance have already returned "0", so -1e-13 is written as zero while -0.3
  // raises.
  if (!(AValue > 0)) NumberError();
  const int32_t value = Round(AValue);
  // Catches values such as 0.3. Without it, value - 1 would be -1 and turn into a huge unsigned
  // index that picks an arbitrary pair.
  if (value == 0) return u"0";
  // 13 gives index 12, hence the third stem (12 % 10 = 2) and the first branch (12 % 12 = 0). 61
  // gives index 60 and the same pair as 1.
  const auto index = static_cast<size_t>(value - 1);
  return {TraditionalIdeographs[index % TraditionalIdeographs.size()], ZodiacIdeographs[index % ZodiacIdeographs.size()]};
}

TdxString ConvertToDoubleByteArabicNumber(double AValue, const TdxCultureInfo& ACulture) {
  return ConvertEachChar<ToDoubleByteChar>(AValue, ACulture);
}

TdxString ConvertToSequentialDigitalIdeographs(double AValue, const TdxCultureInfo& ACulture) {
  // Rounding first removes the fraction, whose separator ToDigitalIdeograph would refuse: 12.4 is
  // written as the two digits of 12. A 32-bit number has at most ten digits, so the general text
  // needs no exponent.
  return ConvertEachChar<ToDigitalIdeograph>(Round(AValue), ACulture);
}

TdxString ConvertToHexadecimalNumber(double AValue, const TdxCultureInfo&) {
  return Format(u"%x", {Round(AValue)});
}

TdxString ConvertToUppercaseRomanNumber(double AValue, const TdxCultureInfo&) {
  // Only the 32-bit limit is checked here; unlike the alphabetic keywords, no narrower range is
  // imposed before the converter is called.
  return TdxUpperRomanNumberConverterClassic().ConvertNumber(Round(AValue));
}

TdxString ConvertToLowercaseRomanNumber(double AValue, const TdxCultureInfo&) {
  return TdxLowerRomanNumberConverterClassic().ConvertNumber(Round(AValue));
}

// At most fourteen fraction digits, trailing zeros dropped, the separator only
// before digits: the picture "0.##############" of the platform.
TdxString ConvertToArabicNumber(double AValue, const TdxCultureInfo& ACulture) {
  constexpr size_t MaxFractionDigits = 14;
  TdxDecimalDigits digits = GetDecimalDigits(AValue);
  // Only a value below 1 in size gets here: with at least one integer digit, fifteen significant
  // digits leave fourteen or fewer for the fraction.
  if (digits.Fraction.size() > MaxFractionDigits) {
    // Rounds again from the value itself, not from the digits: 0.00123456789012346 becomes
    // 0.00123456789012. The integer part is taken anew as well, since fifteen nines after the
    // point round up to 1.
    const std::string text = MachineFixed(std::fabs(AValue), static_cast<int>(MaxFractionDigits));
    const size_t point = text.find('.');
    digits = {TdxString(text.begin(), text.begin() + point), TdxString(text.begin() + point + 1, text.end())};
    while (!digits.Fraction.empty() && digits.Fraction.back() == u'0') digits.Fraction.pop_back();
  }
  // Keeps a negative value that rounds away from being written as "-0": -1E-20 loses all its
  // fraction digits above and gives "0".
  const bool zero = digits.Integer == u"0" && digits.Fraction.empty();
  TdxString result = (AValue < 0 && !zero ? u"-" : u"") + digits.Integer;
  if (!digits.Fraction.empty()) result += ACulture.FormatSettings.DecimalSeparator + digits.Fraction;
  return result;
}

// Keywords must be wholly upper or wholly lower case, as lookups try no other spelling. Where both
// spellings exist ("ROMAN" and "roman") the case picks the result. An upper-case entry needs a
// lower-case twin, or ContainsKeyword would accept a lower-case spelling for which Format finds
// nothing.
constexpr TdxFormatKeyword<double> NumberKeywords[] = {
    {u"ALPHABETIC", ConvertToUppercaseAlphabeticLatinCharacters},
    {u"alphabetic", ConvertToLowercaseAlphabeticLatinCharacters},
    {u"arabic", ConvertToArabicCardinalNumerals},
    {u"arabicdash", ConvertToArabicCardinalNumeralsWithDashes},
    {u"cardtext", ConvertToLowercaseCardinalText},
    {u"circlenum", ConvertToNumberEnclosedInCircle},
    {u"dbchar", ConvertToDoubleByteArabicNumber},
    {u"dbnum1", ConvertToSequentialDigitalIdeographs},
    {u"kanjinum1", ConvertToSequentialDigitalIdeographs},
    {u"dollartext", ConvertToDollarText},
    {u"gb1", ConvertToNumberFollowedByPeriod},
    {u"gb2", ConvertToNumberEnclosedInBrackets},
    {u"gb3", ConvertToNumberEnclosedInCircleTruncated},
    {u"gb4", ConvertToIdeographsEnclosedInBrackets},
    {u"hex", ConvertToHexadecimalNumber},
    {u"ordinal", ConvertToOrdinalNumber},
    {u"ordtext", ConvertToLowercaseOrdinalText},
    {u"ROMAN", ConvertToUppercaseRomanNumber},
    {u"roman", ConvertToLowercaseRomanNumber},
    {u"sbchar", ConvertToArabicNumber},
    {u"zodiac1", ConvertToNumericalTraditionalIdeographs},
    {u"zodiac2", ConvertToNumericalZodiacIdeographs},
    {u"zodiac3", ConvertToNumericalTraditionalZodiacIdeographs},
};

// ---- text keywords ----

TdxString CapitalizesFirstLetterOfEachWord(const TdxString& AValue, const TdxCultureInfo& ACulture) {
  // The rest of each word is put in lower case first, so "heLLO wORLD" becomes "Hello World".
  TdxString result = TdxCharacter::LowerCase(AValue, ACulture.Language);
  for (size_t i = 0; i < result.size();) {
    // Here i is at the start of the text or of a word. The loops below skip that word and the gap
    // after it, and one of them always advances, so the outer loop ends. A hyphen is a gap:
    // "well-known" gives "Well-Known".
    result[i] = TdxCharacter::ToUpper(result[i], ACulture.Language);
    while (i < result.size() && TdxCharacter::IsLetterOrDigit(result[i])) ++i;
    while (i < result.size() && !TdxCharacter::IsLetterOrDigit(result[i])) ++i;
  }
  return result;
}

TdxString CapitalizesFirstLetterOfFirstWord(const TdxString& AValue, const TdxCultureInfo& ACulture) {
  TdxString result = AValue;
  // Only the very first character is touched, so a text that begins with a space stays as it is.
  if (!result.empty()) result[0] = TdxCharacter::ToUpper(result[0], ACulture.Language);
  return result;
}

TdxString ConvertToLowercaseString(const TdxString& AValue, const TdxCultureInfo& ACulture) {
  return TdxCharacter::LowerCase(AValue, ACulture.Language);
}

TdxString ConvertToUppercaseString(const TdxString& AValue, const TdxCultureInfo& ACulture) {
  return TdxCharacter::UpperCase(AValue, ACulture.Language);
}

constexpr TdxFormatKeyword<const TdxString&> StringKeywords[] = {
    {u"caps", CapitalizesFirstLetterOfEachWord},
    {u"firstcap", CapitalizesFirstLetterOfFirstWord},
    {u"lower", ConvertToLowercaseString},
    {u"upper", ConvertToUppercaseString},
};

// ---- document fragment keywords ----

// One code unit at a time, so the text keeps its length and its runs their places.
template <char16_t (*AConvertChar)(char16_t, TdxLanguageId)>
TdxString ConvertPieceTableText(TdxSimplePieceTable& APieceTable, const TdxCultureInfo& ACulture) {
  TdxChunkedStringBuilder& text = APieceTable.TextBuffer();
  for (int32_t i = 0; i < text.Length(); ++i) text.SetChar(i, AConvertChar(text.GetChar(i), ACulture.Language));
  // The handler type requires a text result, but the change is already in the buffer, so there is
  // nothing to return.
  return {};
}

void UpCaseCharacterAt(TdxSimplePieceTable& APieceTable, const TdxDocumentModelPosition& APos, TdxLanguageId ALanguage) {
  TdxChunkedStringBuilder& text = APieceTable.TextBuffer();
  // Turns a document position into a buffer index through its run. If the run starts at index 120
  // in the buffer and at position 40 in the document, position 43 is index 123.
  const int32_t index =
      APieceTable.GetRuns()->GetItem(APos.RunIndex())->StartIndex() + APos.LogPosition() - APos.RunStartLogPosition();
  text.SetChar(index, TdxCharacter::ToUpper(text.GetChar(index), ALanguage));
}

// The first character of each word (or of the first word only) in upper case; the
// other letters keep their case.
template <bool AFirstWordOnly>
TdxString UpCaseFirstLetters(TdxSimplePieceTable& APieceTable, const TdxCultureInfo& ACulture) {
  TdxWordsDocumentModelIterator words(&APieceTable);
  TdxDocumentModelPosition pos = TdxDocumentModelPosition::FromParagraphStart(&APieceTable, 0);
  // A document may open with spaces or punctuation; then the first word is looked for further on.
  // If it opens with a word, moving forward would skip that word.
  if (!words.IsInsideWord(pos)) pos = words.MoveForward(pos);
  // The end is read once, which holds because replacing characters one for one does not change the
  // length.
  for (const int32_t end = APieceTable.GetDocumentEndLogPosition(); pos.LogPosition() < end;
       pos = words.MoveForward(pos)) {
    UpCaseCharacterAt(APieceTable, pos, ACulture.Language);
    if (AFirstWordOnly) break;
  }
  return {};
}

// These are the keywords of StringKeywords, but "caps" differs in effect: "heLLO" becomes "HeLLO"
// here and "Hello" there.
constexpr TdxFormatKeyword<TdxSimplePieceTable&> DocumentModelStringKeywords[] = {
    {u"caps", UpCaseFirstLetters<false>},
    {u"firstcap", UpCaseFirstLetters<true>},
    {u"lower", ConvertPieceTableText<TdxCharacter::ToLower>},
    {u"upper", ConvertPieceTableText<TdxCharacter::ToUpper>},
};

TdxString CaseSensitiveKeyword(const TdxString& AKeyword) {
  // Only the first letter decides: "Roman" is looked up as "ROMAN" and "rOMAN" as "roman". An
  // empty keyword stays empty.
  const bool capital = !AKeyword.empty() && AKeyword[0] >= u'A' && AKeyword[0] <= u'Z';
  return capital ? AsciiUpperCase(AKeyword) : AsciiLowerCase(AKeyword);
}

}  // namespace

// TdxDecimalDigits

TdxDecimalDigits GetDecimalDigits(double AValue) {
  if (!std::isfinite(AValue)) return {Format(u"%g", {std::fabs(AValue)}), {}};
  if (AValue == 0) return {u"0", {}};
  // d.dddddddddddddde±x: the fifteen significant digits and the decimal exponent.
  const std::string text = MachineScientific(std::fabs(AValue), 14);
  // The digits before the 'e' and the exponent after it are read apart. For 12.5 the digits are
  // "125" once trailing zeros are dropped, and the exponent is 1.
  const size_t e = text.find('e');
  std::u16string digits(1, static_cast<char16_t>(text[0]));
  // Starts at 2 to step over the decimal point at index 1.
  for (size_t i = 2; i < e; ++i) digits += static_cast<char16_t>(text[i]);
  while (digits.size() > 1 && digits.back() == u'0') digits.pop_back();
  const int exponent = std::atoi(text.c_str() + e + 1);
  // The first significant digit stands at place -exponent after the point, so one zero fewer goes
  // before it: 0.0025 has digits "25" and exponent -3, giving "0025".
  if (exponent < 0) return {u"0", TdxString(static_cast<size_t>(-exponent - 1), u'0') + digits};
  const auto integerLength = static_cast<size_t>(exponent) + 1;
  // Digits that end before the units place are filled up with zeros: 1500 has digits "15" and an
  // integer length of 4.
  if (digits.size() <= integerLength) return {digits + TdxString(integerLength - digits.size(), u'0'), {}};
  return {digits.substr(0, integerLength), digits.substr(integerLength)};
}

// TdxFieldFormatter

void TdxFieldFormatter::ThrowIncorrectNumericFieldFormatError() {
  RaiseArgument(szaDiveDizuExceptionIncorrectNumericFieldFormat);
}

void TdxFieldFormatter::ThrowSyntaxError(const TdxString& AText) {
  throw EPlatformArgument(Format(GetResString(szaDiveDizuExceptionSyntaxErrorInFieldPattern), {AText}));
}

void TdxFieldFormatter::ThrowUnmatchedQuotesError() { RaiseArgument(szaDiveDizuExceptionUnmatchedQuotesInFieldPattern); }

void TdxFieldFormatter::ThrowUnknownSwitchArgumentError() { RaiseArgument(szaDiveDizuExceptionUnknownSwitchArgument); }

void TdxFieldFormatter::ThrowUnexpectedEndOfFormulaError() { RaiseArgument(szaDiveDizuExceptionUnexpectedEndOfFormula); }

void TdxFieldFormatter::ThrowMissingOperatorError() { RaiseArgument(szaDiveDizuExceptionMissingOperator); }

void TdxFieldFormatter::ThrowZeroDivideError() { RaiseArgument(szaDiveDizuExceptionZeroDivide); }

// TdxGeneralFormatterBase

template <class TDerived, class TValue>
const TdxFormatKeyword<TValue>* TdxGeneralFormatterBase<TDerived, TValue>::Find(const TdxString& AKeyword) {
  // The returned pointer outlives this call because the tables behind GetKeywords are constants
  // with static storage.
  for (const auto& entry : TDerived::GetKeywords())
    if (entry.Keyword == AKeyword) return &entry;
  return nullptr;
}

template <class TDerived, class TValue>
bool TdxGeneralFormatterBase<TDerived, TValue>::ContainsKeyword(const TdxString& AKeyword) {
  return Find(AsciiUpperCase(AKeyword)) || Find(AsciiLowerCase(AKeyword));
}

template <class TDerived, class TValue>
TdxString TdxGeneralFormatterBase<TDerived, TValue>::Format(TValue AValue, const TdxString& AKeyword) const {
  // Tries the spelling the user's first letter asks for, then lower case, so "Hex" misses as "HEX"
  // and is found as "hex".
  const TdxFormatKeyword<TValue>* entry = Find(CaseSensitiveKeyword(AKeyword));
  if (!entry) entry = Find(AsciiLowerCase(AKeyword));
  // An unknown keyword gives an empty text without an error, so callers that must report it check
  // ContainsKeyword first.
  return entry ? entry->Handler(AValue, *FCulture) : TdxString();
}

// The member bodies are in this source file, so each formatter built on the base needs its
// instantiation here for other units to link.
template class TdxGeneralFormatterBase<TdxGeneralNumberFormatter, double>;
template class TdxGeneralFormatterBase<TdxGeneralStringFormatter, const TdxString&>;
template class TdxGeneralFormatterBase<TdxGeneralDocumentModelStringFormatter, TdxSimplePieceTable&>;

TdxFormatKeywordTable<double> TdxGeneralNumberFormatter::GetKeywords() { return NumberKeywords; }

TdxFormatKeywordTable<const TdxString&> TdxGeneralStringFormatter::GetKeywords() { return StringKeywords; }

TdxFormatKeywordTable<TdxSimplePieceTable&> TdxGeneralDocumentModelStringFormatter::GetKeywords() {
  return DocumentModelStringKeywords;
}

// TdxGeneralFieldFormatter

TdxString TdxGeneralFieldFormatter::Format(const TdxVariant& AValue, const TdxString& AFormattedValue,
                                           const TdxString& AKeyword) {
  // Read once and handed on, so the formula and the handler work with the same culture.
  const TdxCultureRef culture = GetCulture();
  if (TdxGeneralNumberFormatter::ContainsKeyword(AKeyword)) return FormatAsNumber(AValue, AFormattedValue, AKeyword, culture);
  // Comes before the test for an empty text, so a wrong keyword is reported even when there is
  // nothing to format.
  if (!TdxGeneralStringFormatter::ContainsKeyword(AKeyword)) ThrowUnknownSwitchArgumentError();
  if (AFormattedValue.empty()) return {};
  return TdxGeneralStringFormatter(culture).Format(AFormattedValue, AKeyword);
}

TdxString TdxGeneralFieldFormatter::FormatAsNumber(const TdxVariant& AValue, const TdxString& AFormattedValue,
                                                   const TdxString& AKeyword, const TdxCultureRef& ACulture) const {
  const TdxGeneralNumberFormatter formatter(ACulture);
  try {
    // A keyword's range error is caught below as well as a failed conversion, and both lead to the
    // formula attempt.
    return formatter.Format(TValueHelper::ToFloat(AValue), AKeyword);
  } catch (const EPlatformException&) {
    // Not a number, or one the keyword cannot write: the text may still be a formula.
  }
  double value = 0;
  if (!TryGetValue(AFormattedValue, *ACulture, value)) return AFormattedValue;
  // Outside the try block: if the keyword cannot write the formula's result either, the error goes
  // to the caller. A text "2+3" under "roman" is calculated as 5 and written "V".
  return formatter.Format(value, AKeyword);
}

bool TdxGeneralFieldFormatter::TryGetValue(const TdxString& AText, const TdxCultureInfo& ACulture,
                                           double& AValue) const {
  AValue = 0;
  if (AText.empty()) return false;
  try {
    // If the calculation raises, the assignment does not happen and AValue keeps the 0 set above.
    AValue = TdxMathematicalCalculator().Calculate(AText, ACulture.FormatSettings);
    return true;
  } catch (const EPlatformException&) {
    return false;
  }
}

bool TdxGeneralFieldFormatter::IsGeneralDocumentModelStringFormatter(const TdxString& AKeyword) const {
  return TdxGeneralDocumentModelStringFormatter::ContainsKeyword(AKeyword);
}

void TdxGeneralFieldFormatter::FormatPieceTable(TdxSimplePieceTable& APieceTable, const TdxString& AKeyword) {
  if (!IsGeneralDocumentModelStringFormatter(AKeyword)) return;
  // The returned text is dropped because these handlers change the piece table itself.
  TdxGeneralDocumentModelStringFormatter(GetCulture()).Format(APieceTable, AKeyword);
}

// TdxNumberToEnglishDollarTextConverter

std::unique_ptr<TdxOrdinalBasedNumberConverter> TdxNumberToEnglishDollarTextConverter::GetNumberConverter() const {
  // Supplies the words for the amount; a new converter is made on each call and belongs to the
  // caller.
  return std::make_unique<TdxDescriptiveCardinalEnglishNumberConverter>();
}
