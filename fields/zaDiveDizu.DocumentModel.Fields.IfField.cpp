/*
 * Evaluates a condition between two argument texts and builds the field's result from one of two
 * document intervals. Initialize reads five arguments by position: left side, operator, right
 * side, true result and false result. Compare reduces the two sides to one number whose relation
 * to zero decides the operator. The chosen interval is then copied into a separate result model,
 * which the returned value owns.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.IfField.h"

#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <array>
#include <string_view>

namespace {

using TOperatorTest = bool (*)(double);

struct TOperator {
  std::u16string_view Text;
  TOperatorTest Test;
};

// Each test gets left minus right, or the sign of a text comparison: 5 >= 3 becomes 2 >= 0, which
// holds. Both ways of comparing share this table, so an operator added here works for numbers and
// texts alike.
constexpr std::array<TOperator, 6> Operators{{
    {u"=", [](double x) { return x == 0; }},
    {u"<>", [](double x) { return x != 0; }},
    {u">=", [](double x) { return x >= 0; }},
    {u">", [](double x) { return x > 0; }},
    {u"<", [](double x) { return x < 0; }},
    {u"<=", [](double x) { return x <= 0; }},
}};

bool IsPattern(const TdxString& AText) { return AText.find_first_of(u"*?") != TdxString::npos; }

}  // namespace

TdxFieldResultOptions TdxIfField::GetCharacterFormatFlag() const {
  const TdxFieldResultOptions result = TdxCalculatedFieldBase::GetCharacterFormatFlag();
  return result.Empty() ? TdxFieldResultOptions{TdxFieldResultOption::DoNotApplyFieldCodeFormatting} : result;
}

void TdxIfField::Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // Switches() reads what the base class has stored, so this call comes first.
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  const TdxInstructionCollection& arguments = Switches();
  FExpression1 = arguments.GetArgumentAsString(0);
  FCmpOperator = arguments.GetArgumentAsString(1);
  FExpression2 = arguments.GetArgumentAsString(2);
  FTrueResult = arguments.GetArgumentAsDocumentInterval(3);
  FFalseResult = arguments.GetArgumentAsDocumentInterval(4);
}

bool TdxIfField::ApplyOperator(double AValue) const {
  // The text must match exactly, so an operator with a blank beside it is not found.
  for (const TOperator& op : Operators)
    if (op.Text == FCmpOperator) return op.Test(AValue);
  return false;
}

bool TdxIfField::Compare() const {
  double first = 0;
  double second = 0;
  // Both sides must parse. For 10 > 9 the difference is 1 and the test holds, while 10 and 9a are
  // compared as texts, where 10 comes first and the same operator fails.
  if (TdxNumber::TryParseCultureDouble(FExpression1, first) && TdxNumber::TryParseCultureDouble(FExpression2, second))
    return ApplyOperator(first - second);
  return CompareTexts();
}

// "*" and "?" make no wildcard: with "=" and "<>" such a text is compared as it is.
bool TdxIfField::CompareTexts() const {
  if (IsPattern(FExpression2) && FCmpOperator == u"=") return FExpression1 == FExpression2;
  if (IsPattern(FExpression2) && FCmpOperator == u"<>") return FExpression1 != FExpression2;
  const int order = FExpression1.compare(FExpression2);
  // Just the sign of the comparison counts; its size is not defined, so it is reduced to -1, 0 or
  // 1.
  return ApplyOperator(order < 0 ? -1 : (order > 0 ? 1 : 0));
}

TdxCalculatedFieldValuePtr TdxIfField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                              TdxMailMergeDataMode, TdxField&) {
  // The cast is to a reference, so a story of another class raises std::bad_cast instead of giving
  // null.
  auto& source = dynamic_cast<TdxPieceTable&>(ASourcePieceTable);
  TdxDocumentModel& model = *source.GetDocumentModel();
  std::unique_ptr<TdxDocumentModel> result = model.GetFieldResultModel();
  const bool condition = Compare();
  TdxDocumentLogInterval interval = TdxDocumentLogInterval::Null();
  // A true condition with a null first interval does not fall through to the false result; the
  // interval stays null.
  if (condition && !FTrueResult.IsNull())
    interval = FTrueResult;
  else if (!condition && FFalseResult.IsValid() && !FFalseResult.IsNull())
    interval = FFalseResult;
  // With nothing to copy the result model is still returned, as it was created, so the value
  // always carries a model.
  if (!interval.IsNull()) {
    const std::unique_ptr<TdxDocumentModelCopyOptions> options =
        model.CreateDocumentModelCopyOptions(interval.FStart, interval.FLength);
    // Must be set before the command is created and executed with these options.
    options->FCopyDocumentVariables = true;
    model.CreateDocumentModelCopyCommand(&source, result.get(), *options)->Execute();
  }
  return std::make_shared<TdxCalculatedFieldValue>(std::move(result));
}
