#pragma once

// The formula calculator of field values: numbers, the operators + - * / ^ %, unary
// minus and parentheses. The parser turns the text into postfix order (shunting
// yard driven by a small state machine); the calculator evaluates that on a stack.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Format.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class TdxMathTokenType : uint8_t { Constant = 0, Operation = 1 };
enum class TdxOperationType : uint8_t {
  Addition = 0,
  Subtraction = 1,
  Multiplication = 2,
  Division = 3,
  Power = 4,
  Percentage = 5,
  Negation = 6
};
enum class TdxOperationPriority : uint8_t { Lowest = 0, Low = 1, Medium = 2, High = 3, Highest = 4 };
enum class TdxAssociation : uint8_t { Left = 0, Right = 1 };

// What each operation is, indexed by its type. "-" stands for subtraction after an
// operand; where an operand is expected the parser makes it a negation.
struct TdxOperationInfo {
  char16_t Symbol;
  TdxOperationPriority Priority;
  TdxAssociation Association;
  const char16_t* Name;
};
inline constexpr TdxOperationInfo OperationInfos[] = {
    {u'+', TdxOperationPriority::Low, TdxAssociation::Left, u"Addition"},
    {u'-', TdxOperationPriority::Low, TdxAssociation::Left, u"Subtraction"},
    {u'*', TdxOperationPriority::Medium, TdxAssociation::Left, u"Multiplication"},
    {u'/', TdxOperationPriority::Medium, TdxAssociation::Left, u"Division"},
    {u'^', TdxOperationPriority::High, TdxAssociation::Right, u"Power"},
    {u'%', TdxOperationPriority::Highest, TdxAssociation::Right, u"Percentage"},
    {u'-', TdxOperationPriority::Highest, TdxAssociation::Right, u"Negation"},
};
constexpr const TdxOperationInfo& OperationInfo(TdxOperationType AType) {
  return OperationInfos[static_cast<size_t>(AType)];
}

class IdxMathToken {
public:
  virtual ~IdxMathToken() = default;
  virtual TdxMathTokenType GetType() const = 0;
  virtual TdxString ToString() const = 0;
};

class IdxOperationBase : public IdxMathToken {
public:
  virtual TdxOperationType GetOperationType() const = 0;
  virtual TdxOperationPriority GetPriority() const = 0;
  virtual TdxAssociation GetAssociation() const = 0;
};

using TdxMathTokenList = std::vector<std::shared_ptr<IdxMathToken>>;

class TdxConstant : public IdxMathToken {
public:
  explicit TdxConstant(double AValue) : FValue(AValue) {}
  TdxMathTokenType GetType() const override { return TdxMathTokenType::Constant; }
  TdxString ToString() const override;  // "Constant: %g"
  double Value() const { return FValue; }

private:
  double FValue;
};

class TdxOperationBase : public IdxOperationBase {
public:
  TdxMathTokenType GetType() const override { return TdxMathTokenType::Operation; }
  TdxString ToString() const override { return OperationInfo(GetOperationType()).Name; }
};

// One class per operation; what it is comes from OperationInfos.
template <TdxOperationType AType>
class TdxOperation final : public TdxOperationBase {
public:
  TdxOperationType GetOperationType() const override { return AType; }
  TdxOperationPriority GetPriority() const override { return OperationInfo(AType).Priority; }
  TdxAssociation GetAssociation() const override { return OperationInfo(AType).Association; }
};
using TdxAdditionOperation = TdxOperation<TdxOperationType::Addition>;
using TdxSubtractionOperation = TdxOperation<TdxOperationType::Subtraction>;
using TdxMultiplicationOperation = TdxOperation<TdxOperationType::Multiplication>;
using TdxDivisionOperation = TdxOperation<TdxOperationType::Division>;
using TdxPowerOperation = TdxOperation<TdxOperationType::Power>;
using TdxPercentageOperation = TdxOperation<TdxOperationType::Percentage>;
using TdxNegationOperation = TdxOperation<TdxOperationType::Negation>;

// Operations hold no state, so one shared object per type serves every formula.
std::shared_ptr<IdxOperationBase> CreateOperation(TdxOperationType AType);

using TdxOperationStack = std::vector<std::shared_ptr<IdxOperationBase>>;

enum class TdxInfixNotationParserStateType : uint8_t {
  Start = 0,
  Constant = 1,
  AfterOperand = 2,
  AfterPercentage = 3,
  WaitOperator = 4,
  Operator = 5,
  Operand = 6,
  OpenBracket = 7,
  CloseBracket = 8
};

class TdxInfixNotationParser;

class TdxInfixNotationParserStateBase {
public:
  explicit TdxInfixNotationParserStateBase(TdxInfixNotationParser& AParser) : FParser(AParser) {}
  virtual ~TdxInfixNotationParserStateBase() = default;
  // True when the character at AIndex (zero-based) is consumed; false when the next
  // state must see it again.
  virtual bool ProcessChar(const TdxString& ANotation, int32_t AIndex) = 0;

protected:
  // The next state sees the same character again / the character is consumed.
  bool ChangeTo(TdxInfixNotationParserStateType AState);
  bool ConsumeAndChangeTo(TdxInfixNotationParserStateType AState);

  TdxInfixNotationParser& FParser;
};

// ACulture supplies the decimal separator of the numbers.
class TdxInfixNotationParser {
public:
  explicit TdxInfixNotationParser(const TdxFormatSettings& ACulture) : FCulture(ACulture) {}
  virtual ~TdxInfixNotationParser();

  // The tokens in postfix order. A failure raises after releasing everything:
  // "Syntax Error, %s." with the offending character, "!Missing operator.",
  // "!Unexpected end of formula.", or the conversion error of a malformed number.
  virtual TdxMathTokenList Parse(const TdxString& ANotation);
  bool ParsingError() const { return FParsingError; }

  // What the states call.
  const TdxFormatSettings& Culture() const { return FCulture; }
  // The new state takes over once the current one has seen its character.
  virtual void ChangeState(TdxInfixNotationParserStateType AState);
  virtual void AddOperation(std::shared_ptr<IdxOperationBase> AOperation);
  virtual void AddToken(std::shared_ptr<IdxMathToken> AToken) { FTokens.push_back(std::move(AToken)); }
  virtual void StartInnerExpression();
  virtual void EndInnerExpression();

protected:
  virtual void ParseCore(const TdxString& ANotation);
  virtual void BeginParse();
  virtual void EndParse();
  virtual bool ShouldEjectOperation(const IdxOperationBase& AOperation) const;
  virtual const IdxOperationBase& GetTopOperator() const { return *FCurrentExpression.back(); }
  virtual void AddTokensFromCurrentExpression();

private:
  void Release();

  TdxFormatSettings FCulture;
  TdxOperationStack FCurrentExpression;
  std::vector<TdxOperationStack> FOuterExpressions;
  bool FParsingError = false;
  std::unique_ptr<TdxInfixNotationParserStateBase> FState;
  std::unique_ptr<TdxInfixNotationParserStateBase> FNextState;
  TdxMathTokenList FTokens;
};

class TdxMathematicalCalculator {
public:
  virtual ~TdxMathematicalCalculator() = default;
  // The value of the formula; 0 for an empty one. Besides the parser's errors,
  // "!Zero divide." and "!Unexpected end of formula." for an operation short of operands.
  virtual double Calculate(const TdxString& ANotation, const TdxFormatSettings& ACulture);
};
