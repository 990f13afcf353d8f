#pragma once

// Field result formatting: the base of every result formatter, its errors, and the
// general formatter of the "\*" switch, whose keyword turns a field value into a
// number system ("roman", "cardtext", "circlenum" ...) or a letter case ("caps").

#include "fields/zaDiveDizu.NumberConverters.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Culture.h"
#include "platform/Platform.Variant.h"

#include <span>
#include <string_view>

class TdxSimplePieceTable;

// Every formatter works with the current culture as it was when the formatting
// began; a culture replaced meanwhile does not reach it.
class TdxFieldFormatter {
public:
  virtual ~TdxFieldFormatter() = default;
  virtual TdxCultureRef GetCulture() const { return TdxCultureController::CurrentCulture(); }

  // The formatters' and the formula calculator's errors, argument exceptions
  // (EPlatformArgument) with localisable messages.
  [[noreturn]] static void ThrowIncorrectNumericFieldFormatError();
  [[noreturn]] static void ThrowSyntaxError(const TdxString& AText);
  [[noreturn]] static void ThrowUnmatchedQuotesError();
  [[noreturn]] static void ThrowUnknownSwitchArgumentError();
  [[noreturn]] static void ThrowUnexpectedEndOfFormulaError();
  [[noreturn]] static void ThrowMissingOperatorError();
  [[noreturn]] static void ThrowZeroDivideError();
};

// The digits of a number's general text (15 significant digits) written out in
// full, never with an exponent, without sign or separator: 1234.57 gives "1234" and
// "57", 1E20 "100000000000000000000" and "", 1E-7 "0" and "0000001". A value that
// is no finite number gives its general text ("INF", "NAN") as integer digits.
struct TdxDecimalDigits {
  TdxString Integer;
  TdxString Fraction;
};
TdxDecimalDigits GetDecimalDigits(double AValue);

// The base of the picture formatters ("\#", "\@"): no picture gives the default
// text, an empty picture an empty text.
template <class TValue>
class TdxSpecificFieldFormatter : public TdxFieldFormatter {
public:
  TdxString Format(const TdxString& AFormat, bool AHasFormat, TValue AValue) {
    if (!AHasFormat) return FormatByDefault(AValue);
    if (AFormat.empty()) return {};
    return InternalFormat(AFormat, AValue);
  }

protected:
  virtual TdxString FormatByDefault(TValue AValue) = 0;
  virtual TdxString InternalFormat(const TdxString& AFormat, TValue AValue) = 0;
};

// A keyword and what it makes of a value in a culture.
template <class TValue>
struct TdxFormatKeyword {
  using THandler = TdxString (*)(TValue AValue, const TdxCultureInfo& ACulture);
  std::u16string_view Keyword;
  THandler Handler;
};
template <class TValue>
using TdxFormatKeywordTable = std::span<const TdxFormatKeyword<TValue>>;

// The keyword formatters: one constant table each (TDerived::GetKeywords), keys
// compared exactly.
template <class TDerived, class TValue>
class TdxGeneralFormatterBase {
public:
  explicit TdxGeneralFormatterBase(TdxCultureRef ACulture) : FCulture(std::move(ACulture)) {}

  // The keyword in upper case, or else in lower case, is in the table.
  static bool ContainsKeyword(const TdxString& AKeyword);
  // The handler's text for the keyword (upper case when it starts with a capital,
  // else lower case; then lower case); empty when the table has neither.
  TdxString Format(TValue AValue, const TdxString& AKeyword) const;

private:
  static const TdxFormatKeyword<TValue>* Find(const TdxString& AKeyword);
  TdxCultureRef FCulture;
};

// Numbers: the value is a floating-point number.
class TdxGeneralNumberFormatter : public TdxGeneralFormatterBase<TdxGeneralNumberFormatter, double> {
public:
  using TdxGeneralFormatterBase::TdxGeneralFormatterBase;
  static TdxFormatKeywordTable<double> GetKeywords();
};

// Letter case of a text.
class TdxGeneralStringFormatter : public TdxGeneralFormatterBase<TdxGeneralStringFormatter, const TdxString&> {
public:
  using TdxGeneralFormatterBase::TdxGeneralFormatterBase;
  static TdxFormatKeywordTable<const TdxString&> GetKeywords();
};

// Letter case of a document fragment, changed in its piece table's text in place
// (the result text is empty). "caps" and "firstcap" need the piece table's word
// iterator and are not here: such a fragment is formatted as its plain text.
class TdxGeneralDocumentModelStringFormatter
    : public TdxGeneralFormatterBase<TdxGeneralDocumentModelStringFormatter, TdxSimplePieceTable&> {
public:
  using TdxGeneralFormatterBase::TdxGeneralFormatterBase;
  static TdxFormatKeywordTable<TdxSimplePieceTable&> GetKeywords();
};

// The "\*" switch.
class TdxGeneralFieldFormatter : public TdxFieldFormatter {
public:
  // AValue is the field value, AFormattedValue its text. A number keyword on a value
  // that is no number formats the value text as a formula, or returns the text
  // unchanged when it is none. Raises "Error! Unknown switch argument." for a keyword
  // of neither numbers nor texts.
  TdxString Format(const TdxVariant& AValue, const TdxString& AFormattedValue, const TdxString& AKeyword);
  bool IsGeneralDocumentModelStringFormatter(const TdxString& AKeyword) const;
  // Changes the piece table's text when the keyword is a document fragment's; else nothing.
  void FormatPieceTable(TdxSimplePieceTable& APieceTable, const TdxString& AKeyword);

protected:
  // The value of a formula text; false for an empty text or one that is no formula.
  virtual bool TryGetValue(const TdxString& AText, const TdxCultureInfo& ACulture, double& AValue) const;

private:
  TdxString FormatAsNumber(const TdxVariant& AValue, const TdxString& AFormattedValue, const TdxString& AKeyword,
                           const TdxCultureRef& ACulture) const;
};

// The cheque form in English: "One hundred twenty-three and 45/100".
class TdxNumberToEnglishDollarTextConverter : public TdxNumberToDollarTextConverter {
protected:
  TdxString GetContactString() const override { return u"and"; }
  std::unique_ptr<TdxOrdinalBasedNumberConverter> GetNumberConverter() const override;
};
