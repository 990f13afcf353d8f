/*
 * Checks the formula calculator and the parser that turns infix notation into a postfix token
 * list. The tests cover values, error messages and exception types, then the order of the postfix
 * tokens, and lastly the priority and association that produce this order. The decimal separator
 * comes from the format settings passed in, so the same notation can be a number in one culture
 * and an error in another.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.InfixNotationParser.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using velmo::test::MessageOf;

namespace {

// The first member is the decimal separator, which is the one that the tests below depend on.
const TdxFormatSettings PointCulture{u'.', u','};
const TdxFormatSettings CommaCulture{u',', u'\u00A0'};

double Calculate(const std::u16string& ANotation, const TdxFormatSettings& ACulture = PointCulture) {
  return TdxMathematicalCalculator().Calculate(ANotation, ACulture);
}

// Gives the message of the exception raised by the calculation, so a row can compare it as text.
std::u16string ErrorOf(const std::u16string& ANotation, const TdxFormatSettings& ACulture = PointCulture) {
  return MessageOf([&] { Calculate(ANotation, ACulture); });
}

// Negation binds tighter than power, so "-2^2" is (-2)^2 = 4. Power groups from the right, 2^(3^2)
// = 512, while division groups from the left, (8/4)/2 = 1. A percent sign divides its operand by
// 100 before the multiplication, 200 * 0.1 = 20. Empty notation gives 0.
TEST(MathematicalCalculator, KeepsPrecedenceAssociationAndParentheses) {
  struct TCase {
    const char16_t* Notation;
    double Value;
  } cases[] = {
      {u"2+3*4", 14},
      {u"(2+3)*4", 20},
      {u"2^3^2", 512},
      {u"8/4/2", 1},
      {u"10-4-3", 3},
      {u"-2^2", 4},
      {u"2*-3", -6},
      {u"--3", 3},
      {u"50%", 0.5},
      {u"200*10%", 20},
      {u"((1+2))*(3)", 9},
      {u".5+2.", 2.5},
      {u"", 0},
      {u" \t\n\r\u2003\u2002\u2005 ( 2 +\t3 ) * 4 ", 20},
  };
  for (const TCase& c : cases) EXPECT_DOUBLE_EQ(Calculate(c.Notation), c.Value) << Utf16ToUtf8(c.Notation);
}

TEST(MathematicalCalculator, ReadsNumbersWithTheCulturesDecimalSeparator) {
  EXPECT_DOUBLE_EQ(Calculate(u"1,5*2", CommaCulture), 3);
  // The message names the offending character and then ends with its own point, hence the two
  // points.
  EXPECT_EQ(ErrorOf(u"1.5", CommaCulture), u"Syntax Error, ..");
  EXPECT_EQ(ErrorOf(u"1,5", PointCulture), u"Syntax Error, ,.");
  // Here the comma is allowed in a number, so the text gets as far as the conversion, which raises
  // a different exception type.
  EXPECT_THROW(Calculate(u"1,5,5", CommaCulture), EPlatformConversion);
}

// A divisor that only works out to zero, as in "1/(2-2)", is caught like a literal one. A blank
// separates numbers, so "2 3" lacks an operator and is not read as 23.
TEST(MathematicalCalculator, RaisesTheFormulaErrors) {
  struct TCase {
    const char16_t* Notation;
    const char16_t* Message;
  } cases[] = {
      {u"50%%", u"Syntax Error, %."},
      {u"1/0", u"!Zero divide."},
      {u"1/(2-2)", u"!Zero divide."},
      {u"2+", u"!Unexpected end of formula."},
      {u"(2+3", u"!Unexpected end of formula."},
      {u"2+3)", u"!Unexpected end of formula."},
      {u"2 3", u"!Missing operator."},
      {u"(2)3", u"!Missing operator."},
      {u"2(3)", u"Syntax Error, (."},
      {u"+2", u"Syntax Error, +."},
      {u"2**3", u"Syntax Error, *."},
      {u"2 a", u"Syntax Error, a."},
      {u"2<=3", u"Syntax Error, <."},
      // A pending operator at the end is as wrong as one before a number.
      {u"2<", u"Syntax Error, <."},
      {u"2+3 ==", u"Syntax Error, =."},
  };
  for (const TCase& c : cases) EXPECT_EQ(ErrorOf(c.Notation), c.Message) << Utf16ToUtf8(c.Notation);
  EXPECT_THROW(Calculate(u"1/0"), EPlatformArgument);
}

// Joins the tokens with " | " so that their order shows in a single string.
std::u16string Postfix(const TdxMathTokenList& ATokens) {
  std::u16string result;
  for (const auto& token : ATokens) result += (result.empty() ? u"" : u" | ") + token->ToString();
  return result;
}

TEST(InfixNotationParser, WritesPostfixOrder) {
  TdxInfixNotationParser parser(PointCulture);
  // Evaluated from left to right this is (-2)^3 = -8, then 4 - 1 = 3, which the percent sign makes
  // 0.03, and last the product -0.24.
  EXPECT_EQ(Postfix(parser.Parse(u"-2^3*(4-1)%")),
            u"Constant: 2 | Negation | Constant: 3 | Power | Constant: 4 | Constant: 1 | Subtraction | "
            u"Percentage | Multiplication");
  EXPECT_FALSE(parser.ParsingError());
  // The failed parse raises and also sets the flag. The next Parse on the same object clears it
  // and starts with no leftovers from "(1".
  EXPECT_THROW(parser.Parse(u"(1"), EPlatformArgument);
  EXPECT_TRUE(parser.ParsingError());
  EXPECT_EQ(Postfix(parser.Parse(u"1+2")), u"Constant: 1 | Constant: 2 | Addition");
  EXPECT_FALSE(parser.ParsingError());
}

// These values explain the results above: Negation ranks over Power, and Power with its Right
// association over the Left operations.
TEST(InfixNotationParser, OperationsCarryTheirPriorityAndAssociation) {
  struct TCase {
    TdxOperationType Type;
    TdxOperationPriority Priority;
    TdxAssociation Association;
    const char16_t* Name;
  } cases[] = {
      {TdxOperationType::Addition, TdxOperationPriority::Low, TdxAssociation::Left, u"Addition"},
      {TdxOperationType::Subtraction, TdxOperationPriority::Low, TdxAssociation::Left, u"Subtraction"},
      {TdxOperationType::Multiplication, TdxOperationPriority::Medium, TdxAssociation::Left, u"Multiplication"},
      {TdxOperationType::Division, TdxOperationPriority::Medium, TdxAssociation::Left, u"Division"},
      {TdxOperationType::Power, TdxOperationPriority::High, TdxAssociation::Right, u"Power"},
      {TdxOperationType::Percentage, TdxOperationPriority::Highest, TdxAssociation::Right, u"Percentage"},
      {TdxOperationType::Negation, TdxOperationPriority::Highest, TdxAssociation::Right, u"Negation"},
  };
  for (const TCase& c : cases) {
    const auto operation = CreateOperation(c.Type);
    EXPECT_EQ(operation->GetOperationType(), c.Type);
    EXPECT_EQ(operation->GetPriority(), c.Priority);
    EXPECT_EQ(operation->GetAssociation(), c.Association);
    EXPECT_EQ(operation->GetType(), TdxMathTokenType::Operation);
    EXPECT_EQ(operation->ToString(), c.Name);
  }
  EXPECT_EQ(TdxPowerOperation().GetOperationType(), TdxOperationType::Power);
}

}  // namespace
