/*
 * Computes sequence numbers by walking the story's fields in index order and remembering the
 * number of each matching field. A field's value request goes to the story's counter manager,
 * which holds one counter per sequence name; that counter either finds the field in its cache or
 * counts on from the last cached one. The cache holds raw field pointers and relies on their
 * indices, so it has to be cleared whenever the field list changes.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.SeqField.h"

#include "foundation/zaDiveDizu.Utils.Number.h"

#include <algorithm>

namespace {

// The story's cached counters; a story without the full collection counts afresh.
int32_t CounterValue(TdxSimplePieceTable& APieceTable, const TdxSequenceField& AField, const TdxField& ADocumentField) {
  auto* fields = dynamic_cast<TdxFieldCollection*>(&APieceTable.Fields());
  // This manager lives for one call, so the count starts from the first field each time.
  if (!fields) return TdxSequentialFieldManager(&APieceTable).CalculateCounterValue(AField, ADocumentField);
  if (!fields->SequentialFieldManager())
    fields->SetSequentialFieldManager(std::make_unique<TdxSequentialFieldManager>(&APieceTable));
  return fields->SequentialFieldManager()->CalculateCounterValue(AField, ADocumentField);
}

}  // namespace

const TdxSwitchTable& TdxSequenceField::GetSwitchesWithArguments() const {
  static const TdxSwitchTable table = MakeSwitchTable({u"r", u"s"});
  return table;
}

void TdxSequenceField::Initialize(TdxSimplePieceTable& APieceTable,
                                  std::unique_ptr<TdxInstructionCollection> AInstructions) {
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FId = Switches().GetArgumentAsString(0);
  FIncrementCounter = !Switches().GetBool(u"c");
  FHideResult = Switches().GetBool(u"h");
  int32_t reset = 0;
  const std::optional<TdxString> text = Switches().GetString(u"r");
  // Zero is a legitimate reset value, so the absence of a reset needs the separate NoValue marker.
  FNewCounterValue = text && TdxNumber::TryParseDecimal(*text, reset) ? reset : NoValue;
}

TdxCalculatedFieldValuePtr TdxSequenceField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                    TdxMailMergeDataMode, TdxField& ADocumentField) {
  const int32_t number = CounterValue(ASourcePieceTable, *this, ADocumentField);
  // "\h" hides the number only when the field has no general formatting; with such formatting the
  // number is still returned.
  if (FHideResult && GeneralFormatting().empty()) return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(u""));
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(number));
}

// ---- counters ----

int32_t TdxSequentialFieldCounter::CalculateValue(const TdxField& ADocumentField, TdxSimplePieceTable& APieceTable) {
  // The binary search depends on FValues being ascending by index. The pointer comparison then
  // confirms that the entry belongs to this very field.
  const auto found = std::lower_bound(FValues.begin(), FValues.end(), ADocumentField.Index(),
                                      [](const TdxSequentialCounterItem& AItem, int32_t AIndex) {
                                        return AItem.FField->Index() < AIndex;
                                      });
  if (found != FValues.end() && found->FField == &ADocumentField) return found->FValue;
  return UpdateCounter(ADocumentField, APieceTable);
}

// Fields already passed are not parsed again. For one sequence with the codes plain, "\r 5", "\c"
// and plain, the numbers are 1, 5, 5 and 6; if only the first is cached, counting resumes at the
// index after it with 1.
int32_t TdxSequentialFieldCounter::UpdateCounter(const TdxField& ADocumentField, TdxSimplePieceTable& APieceTable) {
  int32_t number = FValues.empty() ? 0 : FValues.back().FValue;
  const int32_t from = FValues.empty() ? 0 : FValues.back().FField->Index() + 1;
  for (int32_t i = from; i <= ADocumentField.Index(); ++i)
    number = UpdateCounterCore(*APieceTable.Fields().GetItem(i), number, APieceTable);
  return number;
}

int32_t TdxSequentialFieldCounter::UpdateCounterCore(TdxField& AField, int32_t ANumber,
                                                     TdxSimplePieceTable& APieceTable) {
  // Formula, EQ and unknown codes parse to nothing.
  const TdxCalculatedFieldPtr parsed = TdxFieldCalculatorService().ParseField(APieceTable, AField);
  const auto* sequence = dynamic_cast<const TdxSequenceField*>(parsed.get());
  if (!sequence || sequence->Id() != FId) return ANumber;
  // A reset wins over "\c" and becomes this field's own number, not the base for the next
  // increment.
  const int32_t number = sequence->NewCounterValue() != TdxSequenceField::NoValue
                             ? sequence->NewCounterValue()
                             : ANumber + (sequence->IncrementCounter() ? 1 : 0);
  FValues.push_back({&AField, number});
  return number;
}

int32_t TdxSequentialFieldManager::CalculateCounterValue(const TdxSequenceField& AField,
                                                         const TdxField& ADocumentField) {
  if (AField.Id().empty()) return TdxSequenceField::NoValue;
  auto& counter = FCounterTable[AField.Id()];
  // The table lookup inserts an empty pointer for a new name, which is filled here before use.
  if (!counter) counter = std::make_unique<TdxSequentialFieldCounter>(AField.Id());
  return counter->CalculateValue(ADocumentField, *FPieceTable);
}
