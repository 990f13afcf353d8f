/*
 * Checks how a general switch keyword turns a field's value into text, along three paths. Numbers
 * go through the number keywords, which write them in a number system or raise an error; strings
 * go through the letter-case keywords, or are first read as a number or formula when the keyword
 * wants a number; stories have the case of their text changed in place. The decimal digit splitter
 * is tested on its own at the end. The fixture holds the culture at US English, which fixes the
 * decimal point.
 */
#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"

#include "TestCulture.h"
#include "model/TestSimpleDocumentModel.h"
#include "support/TestSupport.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

constexpr const char16_t* NumberError = u"Error: number cannot be represented in the specified format.";

TdxString FormatValue(const TdxVariant& AValue, const TdxString& AText, const TdxString& AKeyword) {
  return TdxGeneralFieldFormatter().Format(AValue, AText, AKeyword);
}

// Passes the number both as a value and as its written text; the string tests pass one string as
// both.
TdxString FormatNumber(double AValue, const TdxString& AKeyword) {
  return FormatValue(AValue, Format(u"%g", {AValue}), AKeyword);
}

class GeneralFormatting : public ::testing::Test {
protected:
  TCultureScope Culture{"en_US"};
};

TEST_F(GeneralFormatting, NumberKeywordsWriteTheirNumberSystems) {
  // The case of the keyword's first letter decides the case of the result, so rOMAN gives small
  // letters and Roman capitals. Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  // ALPHABETIC repeats a letter after each 26, so 28 = 26 + 2 is BB. zodiac3 pairs a cycle of ten
  // with a cycle of twelve, which meet again after 60, so 61 shows the first pair. Numbers beyond
  // a symbol set, such as 21 for circlenum, stay plain digits.
  const struct {
    double Value;
    const char16_t* Keyword;
    const char16_t* Text;
  } table[] = {
      {1999, u"Roman", u"MCMXCIX"},
      {1999, u"ROMAN", u"MCMXCIX"},
      {1999, u"roman", u"mcmxcix"},
      {1999, u"rOMAN", u"mcmxcix"},
      {0, u"ROMAN", u""},
      {28, u"ALPHABETIC", u"BB"},
      {28, u"alphabetic", u"bb"},
      {0, u"ALPHABETIC", u""},
      {2.5, u"Arabic", u"2"},
      {3.5, u"arabic", u"4"},
      {5, u"arabicdash", u"- 5 -"},
      {999999, u"CardText", u"nine hundred ninety-nine thousand nine hundred ninety-nine"},
      {21, u"ordtext", u"twenty-first"},
      {21, u"ordinal", u"21st"},
      {123.45, u"dollartext", u"one hundred twenty-three and 45/100"},
      {20, u"circlenum", u"\u2473"},
      {21, u"circlenum", u"21"},
      {0, u"circlenum", u"0"},
      {1, u"gb1", u"\u2488"},
      {20, u"gb2", u"\u2487"},
      {10, u"gb3", u"\u2469"},
      {11, u"gb3", u"11"},
      {10, u"gb4", u"\u3229"},
      {1, u"zodiac1", u"\u7532"},
      {12, u"zodiac2", u"\u4EA5"},
      {11, u"zodiac3", u"\u7532\u620C"},
      {60, u"zodiac3", u"\u7678\u4EA5"},
      {61, u"zodiac3", u"\u7532\u5B50"},
      {0, u"zodiac3", u"0"},
      {0.3, u"zodiac3", u"0"},
      {255, u"hex", u"FF"},
      {-1, u"hex", u"FFFFFFFF"},
      {12, u"dbchar", u"\uFF11\uFF12"},
      {-1.5, u"dbchar", u"\uFF0D\uFF11\uFF0E\uFF15"},
      {12, u"dbnum1", u"\u4E00\u4E8C"},
      {0, u"kanjinum1", u"\u3007"},
      {2.5, u"sbchar", u"2.5"},
      {2, u"sbchar", u"2"},
      {-0.1, u"sbchar", u"-0.1"},
      {1e-20, u"sbchar", u"0"},
      {0.123456789012345678, u"sbchar", u"0.12345678901235"},
  };
  for (const auto& entry : table)
    EXPECT_EQ(FormatNumber(entry.Value, entry.Keyword), entry.Text) << Utf16ToUtf8(entry.Keyword) << " " << entry.Value;
}

TEST_F(GeneralFormatting, ValuesOutsideAKeywordsRangeRaiseTheNumberError) {
  // Several rows stand just past a limit: 780 is 30 times 26, so 781 would need a 31st letter, and
  // 1000000 follows the largest number cardtext writes above. 4294967297 is 2^32 + 1, which would
  // turn into 1 if it were cut to 32 bits, so the range has to be checked before narrowing. For
  // zodiac3 the sign counts before rounding: 0.3 gives 0, but -0.3 raises.
  const struct {
    double Value;
    const char16_t* Keyword;
  } table[] = {
      {781, u"ALPHABETIC"}, {1000000, u"cardtext"}, {-1, u"ordtext"},     {1000000, u"dollartext"},
      {-0.01, u"dollartext"}, {-1, u"circlenum"},  {-0.3, u"zodiac3"},     {4294967297.0, u"roman"},
      {3e9, u"arabic"},     {-3e9, u"hex"},
  };
  for (const auto& entry : table)
    EXPECT_EQ(MessageOf([&] { FormatNumber(entry.Value, entry.Keyword); }), NumberError)
        << Utf16ToUtf8(entry.Keyword) << " " << entry.Value;
}

TEST_F(GeneralFormatting, CharactersACharacterKeywordCannotMapAreArgumentErrors) {
  EXPECT_EQ(MessageOf([] { FormatNumber(-1, u"dbnum1"); }), u"'-' is not a valid value for 'digit'");
  // A copy of the culture is changed and made current; the fixture's scope still holds the culture
  // from before the test and puts that back.
  TdxCultureInfo arabic = *TdxCultureController::CurrentCulture();
  arabic.FormatSettings.DecimalSeparator = u'\u066B';
  TdxCultureController::SetCurrentCulture(arabic);
  EXPECT_EQ(MessageOf([] { FormatNumber(1.5, u"dbchar"); }), u"'\u066B' is not a valid value for 'numeric character'");
  EXPECT_EQ(FormatNumber(1e20, u"dbchar"), u"\uFF11\uFF25\uFF12\uFF10");
}

TEST_F(GeneralFormatting, ValueTextsThatAreNoNumberAreFormulasOrStayAsTheyAre) {
  // A string that cannot be read as a number passes through unchanged, while 781 is read as one
  // and meets the same limit as a numeric value.
  EXPECT_EQ(FormatValue(u"abc", u"abc", u"roman"), u"abc");
  EXPECT_EQ(MessageOf([] { FormatValue(u"781", u"781", u"ALPHABETIC"); }), NumberError);
}

TEST_F(GeneralFormatting, AFormulaTextFormatsAsItsValue) {
  EXPECT_EQ(FormatValue(u"3*4", u"3*4", u"roman"), u"xii");
}

// A field's value text is read and its number written with the culture's point under a C
// library locale with a decimal comma too.
TEST_F(GeneralFormatting, TheCLibrarysCommaLocaleChangesNothing) {
  for (const char* locale : CommaLocales) {
    TScopedProcessLocale scope(locale);
    // The product is 13.5, which rounds to 14; a reader that stopped at the point would get 12.
    EXPECT_EQ(FormatValue(u"3*4.5", u"3*4.5", u"Arabic"), u"14") << locale;
    EXPECT_EQ(FormatValue(u"123.45", u"123.45", u"dollartext"), u"one hundred twenty-three and 45/100") << locale;
  }
}

TEST_F(GeneralFormatting, TextKeywordsChangeLetterCase) {
  // caps also lowers the rest of each word and starts a new word after a hyphen, so wORLD-x
  // becomes World-X. firstcap touches the first letter alone, so hELLO becomes HELLO.
  const struct {
    const char16_t* Value;
    const char16_t* Keyword;
    const char16_t* Text;
  } table[] = {
      {u"hello wORLD-x", u"caps", u"Hello World-X"},
      {u"  two  words", u"Caps", u"  Two  Words"},
      {u"hELLO", u"firstcap", u"HELLO"},
      {u"MiXed", u"lower", u"mixed"},
      {u"MiXed", u"Upper", u"MIXED"},
      {u"", u"upper", u""},
  };
  for (const auto& entry : table)
    EXPECT_EQ(FormatValue(entry.Value, entry.Value, entry.Keyword), entry.Text) << Utf16ToUtf8(entry.Keyword);
}

TEST_F(GeneralFormatting, AKeywordOfNeitherTableRaises) {
  EXPECT_EQ(MessageOf([] { FormatNumber(5, u"bogus"); }), u"Error! Unknown switch argument.");
  EXPECT_EQ(MessageOf([] { FormatNumber(5, u"MERGEFORMAT"); }), u"Error! Unknown switch argument.");
}

TEST_F(GeneralFormatting, DocumentFragmentsChangeCaseInTheirTextInPlace) {
  TTestSimpleDocumentModel model;
  TTestSimplePieceTable& story = model.Main();
  story.InsertText(0, u"Mixed Text");
  const auto text = [&story] {
    TdxString result;
    for (int32_t i = 0; i < story.TextBuffer().Length(); ++i) result += story.TextBuffer().GetChar(i);
    return result;
  };
  const TdxString before = text();
  TdxGeneralFieldFormatter formatter;
  for (const char16_t* keyword : {u"Upper", u"caps", u"FirstCap", u"LOWER"})
    EXPECT_TRUE(formatter.IsGeneralDocumentModelStringFormatter(keyword)) << Utf16ToUtf8(keyword);
  EXPECT_FALSE(formatter.IsGeneralDocumentModelStringFormatter(u"roman"));
  // Each call works on the text the previous one left. The lower step has to come before firstcap,
  // which would otherwise find its capital already there.
  formatter.FormatPieceTable(story, u"UPPER");
  EXPECT_EQ(text(), TdxCharacter::UpperCase(before, 1033));
  formatter.FormatPieceTable(story, u"lower");
  EXPECT_EQ(text(), TdxCharacter::LowerCase(before, 1033));
  formatter.FormatPieceTable(story, u"firstcap");
  EXPECT_NE(text().find(u"Mixed text"), TdxString::npos) << Utf16ToUtf8(text());
  formatter.FormatPieceTable(story, u"caps");
  EXPECT_NE(text().find(u"Mixed Text"), TdxString::npos) << Utf16ToUtf8(text());
}

TEST(DecimalDigits, NumbersAreWrittenOutWithoutAnExponent) {
  // The sign is dropped, and a whole number has an empty fraction. Zeros after the point are kept,
  // so 1e-7 has seven fraction digits. Digits past the fifteenth are rounded away and filled with
  // zeros, as the last row shows.
  const struct {
    double Value;
    const char16_t* Integer;
    const char16_t* Fraction;
  } table[] = {
      {0, u"0", u""},
      {1234.57, u"1234", u"57"},
      {-0.125, u"0", u"125"},
      {1e20, u"100000000000000000000", u""},
      {1e-7, u"0", u"0000001"},
      {123456789012345678.0, u"123456789012346000", u""},
  };
  for (const auto& entry : table) {
    const TdxDecimalDigits digits = GetDecimalDigits(entry.Value);
    EXPECT_EQ(digits.Integer, entry.Integer) << entry.Value;
    EXPECT_EQ(digits.Fraction, entry.Fraction) << entry.Value;
  }
}

}  // namespace
