/*
 * Evaluates a formula text in two stages: a parser turns it into tokens in postfix order, then a
 * calculator runs them on a stack of numbers. The parser holds one state object at a time, and
 * each state either consumes the current character or hands the same character to its successor.
 * Constants go straight to the output, while operations wait until priority, a closing parenthesis
 * or the end of the formula releases them. Waiting operations of outer levels are set aside while
 * a parenthesis is open. For example, 2*(3+4) becomes 2 3 4 + * and gives 14.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.InfixNotationParser.h"

#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

namespace {

using S = TdxInfixNotationParserStateType;

// Being marked as never returning, it may end a ProcessChar branch without a return value.
[[noreturn]] void RaiseSyntaxError(char16_t ACharacter) { TdxFieldFormatter::ThrowSyntaxError(TdxString(1, ACharacter)); }

// Blanks a formula may carry around its numbers, operators and parentheses.
constexpr char16_t Delimiters[] = {u' ', u'\t', u'\n', u'\r', u'\u2003', u'\u2002', u'\u2005'};

bool IsDelimiter(char16_t AChar) { return std::ranges::find(Delimiters, AChar) != std::end(Delimiters); }

bool IsLastChar(const TdxString& ANotation, int32_t AIndex) {
  // Adding one to the index avoids size() - 1, which would wrap round for an empty text.
  return static_cast<size_t>(AIndex) + 1 == ANotation.size();
}

// The operation an operator text names; "-" is subtraction here.
std::optional<TdxOperationType> OperationOfSymbol(const TdxString& AText) {
  if (AText.size() != 1) return std::nullopt;
  // The position found is cast to the operation type, so OperationInfos must keep the order of
  // that enumeration. The first match wins.
  for (size_t i = 0; i < std::size(OperationInfos); ++i)
    if (OperationInfos[i].Symbol == AText[0]) return static_cast<TdxOperationType>(i);
  return std::nullopt;
}

// ---- states ----

using TdxStateBase = TdxInfixNotationParserStateBase;

// Reads the beginning of the formula or of a parenthesis. A closing parenthesis is a syntax error
// here, so () is refused.
class TdxStartInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    const char16_t c = ANotation[AIndex];
    if (IsDelimiter(c)) return true;
    // The minus is not consumed; the operand state reads it again and turns it into a negation.
    if (c == u'-') return ChangeTo(S::Operand);
    if (TdxCharacter::IsDigit(c) || c == FParser.Culture().DecimalSeparator) return ChangeTo(S::Constant);
    if (c == u'(') return ChangeTo(S::OpenBracket);
    RaiseSyntaxError(c);
  }
};

// Collects one number. Nothing but digits and the culture's decimal separator belongs to it, and
// the collected text is converted as a whole when the number ends.
class TdxConstantInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    const char16_t c = ANotation[AIndex];
    if (!TdxCharacter::IsDigit(c) && c != FParser.Culture().DecimalSeparator) {
      // The character that ends the number is not part of it, so it is passed on after the
      // constant is stored.
      AddConstant();
      return ChangeTo(S::AfterOperand);
    }
    FNumber += c;
    // At the end of the formula no further character comes to close the number, so without this
    // the last constant would be lost.
    if (IsLastChar(ANotation, AIndex)) AddConstant();
    return true;
  }

private:
  void AddConstant() {
    FParser.AddToken(std::make_shared<TdxConstant>(TValueHelper::ToFloat(TdxVariant(FNumber), FParser.Culture())));
  }

  TdxString FNumber;
};

class TdxAfterOperandInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    const char16_t c = ANotation[AIndex];
    if (IsDelimiter(c)) return true;
    // A number was already complete, so a digit after a blank, as in 1 2, means that an operator
    // is missing.
    if (TdxCharacter::IsDigit(c)) TdxFieldFormatter::ThrowMissingOperatorError();
    return ChangeTo(c == u')' ? S::CloseBracket : S::WaitOperator);
  }
};

class TdxAfterPercentageInfixNotationParserState : public TdxAfterOperandInfixNotationParserState {
public:
  using TdxAfterOperandInfixNotationParserState::TdxAfterOperandInfixNotationParserState;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    // Blanks do not leave this state, so 5% % is refused like 5%%. A closing parenthesis does
    // leave it: (5%)% is accepted and gives 0.0005.
    if (ANotation[AIndex] == u'%') RaiseSyntaxError(u'%');
    return TdxAfterOperandInfixNotationParserState::ProcessChar(ANotation, AIndex);
  }
};

class TdxWaitOperatorInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    const char16_t c = ANotation[AIndex];
    // Rejects letters and the like before the operator state sees them, so that state always has a
    // first character to report.
    if (!TdxCharacter::IsPunctuationOrSymbol(c)) RaiseSyntaxError(c);
    return ChangeTo(S::Operator);
  }
};

// An operator text that names no operation stays pending until a character that is
// no operator character, or the end of the formula, shows it to be wrong.
class TdxOperatorInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    const char16_t c = ANotation[AIndex];
    // The character that began the operator is reported, not the one that ended it. In 2(3) the
    // parenthesis names no operation, and the 3 then raises the error for it.
    if (!TdxCharacter::IsPunctuationOrSymbol(c)) RaiseSyntaxError(FOperation[0]);
    FOperation += c;
    if (const auto type = OperationOfSymbol(FOperation)) {
      FParser.AddOperation(CreateOperation(*type));
      // A percent sign follows its operand, so no new operand is expected after it as it is after
      // the other operators.
      return ConsumeAndChangeTo(*type == TdxOperationType::Percentage ? S::AfterPercentage : S::Operand);
    }
    if (IsLastChar(ANotation, AIndex)) RaiseSyntaxError(FOperation[0]);
    return true;
  }

private:
  TdxString FOperation;
};

// Waits for the right side of an operator or for what a sign applies to. A plus sign is not
// accepted here, so 2*+3 is a syntax error.
class TdxOperandInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString& ANotation, int32_t AIndex) override {
    const char16_t c = ANotation[AIndex];
    if (IsDelimiter(c)) return true;
    // The state stays the same, so several signs may follow each other: in 2--3 the first minus is
    // the subtraction and the second a negation.
    if (c == u'-') {
      FParser.AddOperation(CreateOperation(TdxOperationType::Negation));
      return true;
    }
    if (TdxCharacter::IsDigit(c) || c == FParser.Culture().DecimalSeparator) return ChangeTo(S::Constant);
    if (c == u'(') return ChangeTo(S::OpenBracket);
    RaiseSyntaxError(c);
  }
};

class TdxOpenBracketInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString&, int32_t) override {
    FParser.StartInnerExpression();
    // The inner expression is read from the start state by the same rules as a whole formula.
    return ConsumeAndChangeTo(S::Start);
  }
};

class TdxCloseBracketInfixNotationParserState : public TdxStateBase {
public:
  using TdxStateBase::TdxStateBase;
  bool ProcessChar(const TdxString&, int32_t) override {
    FParser.EndInnerExpression();
    // A closed parenthesis counts as a finished operand, so an operator or another closing
    // parenthesis may follow.
    return ConsumeAndChangeTo(S::AfterOperand);
  }
};

template <class TState>
std::unique_ptr<TdxStateBase> MakeState(TdxInfixNotationParser& AParser) {
  // A new object at each change means that the collected number or operator text starts empty.
  return std::make_unique<TState>(AParser);
}

// Indexed by state number.
constexpr std::array StateFactories{
    &MakeState<TdxStartInfixNotationParserState>,      &MakeState<TdxConstantInfixNotationParserState>,
    &MakeState<TdxAfterOperandInfixNotationParserState>, &MakeState<TdxAfterPercentageInfixNotationParserState>,
    &MakeState<TdxWaitOperatorInfixNotationParserState>, &MakeState<TdxOperatorInfixNotationParserState>,
    &MakeState<TdxOperandInfixNotationParserState>,    &MakeState<TdxOpenBracketInfixNotationParserState>,
    &MakeState<TdxCloseBracketInfixNotationParserState>,
};

// ---- evaluation ----

using TdxOperandStack = std::vector<double>;

double GetOperand(TdxOperandStack& AStack) {
  // Reached when an operator lacks an operand: 2+ parses without error, and the addition then
  // finds a single number on the stack.
  if (AStack.empty()) TdxFieldFormatter::ThrowUnexpectedEndOfFormulaError();
  const double result = AStack.back();
  AStack.pop_back();
  return result;
}

// Each takes its operands (the right one first) and answers the value to push.
using TdxOperationHandler = double (*)(TdxOperandStack&);

template <class TOperator>
double Binary(TdxOperandStack& AStack) {
  // The right operand was pushed last. Two separate statements fix the order of the pops, which
  // arguments of one call would leave open: 7 3 - takes 3, then 7, and gives 4.
  const double right = GetOperand(AStack);
  const double left = GetOperand(AStack);
  return TOperator()(left, right);
}

struct TdxDivide {
  double operator()(double ALeft, double ARight) const {
    // Floating-point division would give infinity or NaN instead of failing, so zero is caught
    // first.
    if (ARight == 0) TdxFieldFormatter::ThrowZeroDivideError();
    return ALeft / ARight;
  }
};

struct TdxPower {
  double operator()(double ALeft, double ARight) const { return std::pow(ALeft, ARight); }
};

// Indexed by operation type.
constexpr std::array<TdxOperationHandler, std::size(OperationInfos)> OperationHandlers{
    &Binary<std::plus<>>,
    &Binary<std::minus<>>,
    &Binary<std::multiplies<>>,
    &Binary<TdxDivide>,
    &Binary<TdxPower>,
    [](TdxOperandStack& AStack) { return GetOperand(AStack) / 100; },
    [](TdxOperandStack& AStack) { return -GetOperand(AStack); },
};

// The token type decides the static cast, so any token that is not a constant must be an
// operation.
void ProcessToken(const IdxMathToken& AToken, TdxOperandStack& AStack) {
  if (AToken.GetType() == TdxMathTokenType::Constant) {
    AStack.push_back(static_cast<const TdxConstant&>(AToken).Value());
    return;
  }
  const auto type = static_cast<const IdxOperationBase&>(AToken).GetOperationType();
  // The handler pops its operands before its result is pushed, so a binary operation leaves the
  // stack one shorter and a unary one leaves its size unchanged.
  AStack.push_back(OperationHandlers[static_cast<size_t>(type)](AStack));
}

// Builds one object per operation type at the first call, in type order, so the type can serve as
// the index.
template <size_t... I>
const auto& SharedOperations(std::index_sequence<I...>) {
  static const std::array<std::shared_ptr<IdxOperationBase>, sizeof...(I)> operations{
      std::make_shared<TdxOperation<static_cast<TdxOperationType>(I)>>()...};
  return operations;
}

}  // namespace

// Despite the name, each call for a type answers the same shared object, so an operation must not
// hold data of a single formula.
std::shared_ptr<IdxOperationBase> CreateOperation(TdxOperationType AType) {
  return SharedOperations(std::make_index_sequence<std::size(OperationInfos)>())[static_cast<size_t>(AType)];
}

TdxString TdxConstant::ToString() const { return Format(u"Constant: %g", {FValue}); }

// ---- parser ----

bool TdxInfixNotationParserStateBase::ChangeTo(TdxInfixNotationParserStateType AState) {
  FParser.ChangeState(AState);
  return false;
}

// True makes ParseCore move on to the next character; with false, as in ChangeTo, the new state
// would read the same one again.
bool TdxInfixNotationParserStateBase::ConsumeAndChangeTo(TdxInfixNotationParserStateType AState) {
  FParser.ChangeState(AState);
  return true;
}

TdxInfixNotationParser::~TdxInfixNotationParser() = default;

TdxMathTokenList TdxInfixNotationParser::Parse(const TdxString& ANotation) {
  BeginParse();
  try {
    ParseCore(ANotation);
    EndParse();
  } catch (...) {
    // Release drops the partial tokens and states but not this flag, which stays set until the
    // next parse begins.
    FParsingError = true;
    Release();
    throw;
  }
  FState.reset();
  // The tokens move to the caller and the parser's list is left empty.
  return std::exchange(FTokens, {});
}

void TdxInfixNotationParser::BeginParse() {
  // Clears what an earlier parse may have left, so one parser can read several formulas.
  Release();
  FParsingError = false;
  FState = StateFactories[static_cast<size_t>(S::Start)](*this);
}

void TdxInfixNotationParser::Release() {
  FTokens.clear();
  FCurrentExpression.clear();
  FOuterExpressions.clear();
  FState.reset();
  FNextState.reset();
}

// A state that changes the state is still running: the new one takes over after it.
void TdxInfixNotationParser::ParseCore(const TdxString& ANotation) {
  for (int32_t i = 0; i < static_cast<int32_t>(ANotation.size());) {
    // In 2+3 the 2 is seen by the start and constant states, the plus by the constant,
    // after-operand, wait and operator states, and the 3 by the operand and constant states. The
    // last state in each row consumes the character.
    if (FState->ProcessChar(ANotation, i)) ++i;
    if (FNextState) FState = std::move(FNextState);
  }
}

void TdxInfixNotationParser::ChangeState(TdxInfixNotationParserStateType AState) {
  FNextState = StateFactories[static_cast<size_t>(AState)](*this);
}

void TdxInfixNotationParser::EndParse() {
  AddTokensFromCurrentExpression();
  // An entry left here is a parenthesis that was never closed, as in (2+3.
  if (FOuterExpressions.empty()) return;
  FParsingError = true;
  TdxFieldFormatter::ThrowUnexpectedEndOfFormulaError();
}

void TdxInfixNotationParser::AddOperation(std::shared_ptr<IdxOperationBase> AOperation) {
  // Waiting operations that bind at least as tightly must be output before the new one. The
  // emptiness test comes first because ShouldEjectOperation reads the top entry.
  while (!FCurrentExpression.empty() && ShouldEjectOperation(*AOperation)) {
    FTokens.push_back(std::move(FCurrentExpression.back()));
    FCurrentExpression.pop_back();
  }
  FCurrentExpression.push_back(std::move(AOperation));
}

bool TdxInfixNotationParser::ShouldEjectOperation(const IdxOperationBase& AOperation) const {
  const TdxOperationPriority top = GetTopOperator().GetPriority();
  // Equal priority is where association matters. Ejecting turns 8-3-2 into 8 3 - 2 -, which is 3;
  // keeping the first minus waiting would give 8 3 2 - -, which is 7.
  return AOperation.GetAssociation() == TdxAssociation::Right ? top > AOperation.GetPriority()
                                                               : top >= AOperation.GetPriority();
}

void TdxInfixNotationParser::AddTokensFromCurrentExpression() {
  // Goes from the newest operation to the oldest, since the newest binds its operands first.
  for (; !FCurrentExpression.empty(); FCurrentExpression.pop_back()) FTokens.push_back(FCurrentExpression.back());
}

void TdxInfixNotationParser::StartInnerExpression() {
  // With the outer operations out of reach, an operator inside the parenthesis cannot eject them
  // before the inner value is complete.
  FOuterExpressions.push_back(std::move(FCurrentExpression));
  // A container that was moved from has no guaranteed content, so it is emptied explicitly.
  FCurrentExpression.clear();
}

void TdxInfixNotationParser::EndInnerExpression() {
  // The inner operations must be output before the outer ones come back, or they would be mixed up
  // in one list.
  AddTokensFromCurrentExpression();
  // Nothing set aside means a closing parenthesis without an opening one, as in 1).
  if (FOuterExpressions.empty()) TdxFieldFormatter::ThrowUnexpectedEndOfFormulaError();
  FCurrentExpression = std::move(FOuterExpressions.back());
  FOuterExpressions.pop_back();
}

// ---- calculator ----

double TdxMathematicalCalculator::Calculate(const TdxString& ANotation, const TdxFormatSettings& ACulture) {
  const TdxMathTokenList tokens = TdxInfixNotationParser(ACulture).Parse(ANotation);
  TdxOperandStack stack;
  for (const auto& token : tokens) ProcessToken(*token, stack);
  // A complete formula leaves one number, which is then the sum. An empty or blank formula has no
  // tokens and gives 0.
  return std::accumulate(stack.begin(), stack.end(), 0.0);
}
