/*
 * Carries a computed field value from the field engine to the model. A value holds either a raw
 * variant, with its text when that is a string, or a document model it owns; setting one side
 * empties the other. The engine sets a creator once, documents get their service from it, and
 * CalculateFieldResult asks the service of the story's own document.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.Calculation.h"

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "platform/Platform.SharedValue.h"

#include <utility>

TdxCalculatedFieldValue::TdxCalculatedFieldValue(TdxVariant ARawValue, TdxFieldResultOptions AOptions)
    : FOptions(AOptions) {
  SetRawValue(std::move(ARawValue));
}

TdxCalculatedFieldValue::TdxCalculatedFieldValue(std::unique_ptr<TdxCustomDocumentModel> ADocumentModel,
                                                 TdxFieldResultOptions AOptions)
    : FDocumentModel(std::move(ADocumentModel)), FOptions(AOptions) {}

// Defined here because the header only forward-declares the document model, and the owning pointer
// needs the complete type to delete it.
TdxCalculatedFieldValue::~TdxCalculatedFieldValue() = default;

// Both shared values wrap an empty variant, so only their addresses differ. A change to either
// would show in each place that holds it.
const std::shared_ptr<TdxCalculatedFieldValue>& TdxCalculatedFieldValue::NullValue() {
  static const auto value = std::make_shared<TdxCalculatedFieldValue>(TdxVariant());
  return value;
}

const std::shared_ptr<TdxCalculatedFieldValue>& TdxCalculatedFieldValue::InvalidValue() {
  static const auto value = std::make_shared<TdxCalculatedFieldValue>(TdxVariant());
  return value;
}

void TdxCalculatedFieldValue::SetRawValue(TdxVariant AValue) {
  FRawValue = std::move(AValue);
  FText = FRawValue.Kind() == TdxVariant::TKind::String ? FRawValue.AsString() : std::u16string();
  FDocumentModel.reset();
  if (!FText.empty()) FConvertedToString = true;
}

void TdxCalculatedFieldValue::SetDocumentModel(std::unique_ptr<TdxCustomDocumentModel> AValue) {
  FRawValue.Clear();
  FText.clear();
  FDocumentModel = std::move(AValue);
}

namespace {

TdxSharedValue<TdxFieldCalculatorServiceCreator>& ServiceCreator() {
  // Built on first use, so a creator can be set even while other static objects are still being
  // initialised.
  static TdxSharedValue<TdxFieldCalculatorServiceCreator> creator;
  return creator;
}

}  // namespace

void SetFieldCalculatorServiceCreator(TdxFieldCalculatorServiceCreator ACreator) {
  ServiceCreator().Set(std::move(ACreator));
}

std::shared_ptr<IdxFieldCalculatorService> CreateFieldCalculatorService() {
  const TdxFieldCalculatorServiceCreator creator = ServiceCreator().Get();
  return creator ? creator() : nullptr;
}

std::unique_ptr<TdxCalculateFieldResult> CalculateFieldResult(TdxSimplePieceTable& APieceTable, TdxField& AField,
                                                              TdxMailMergeDataMode AMailMergeDataMode,
                                                              TdxUpdateFieldOperationType AUpdateType) {
  const auto service = APieceTable.DocumentModel()->GetService<IdxFieldCalculatorService>();
  // InsertResult drops the null value, so without a service the stored result stays.
  if (!service)
    return std::make_unique<TdxCalculateFieldResult>(TdxCalculatedFieldValue::NullValue(),
                                                     TdxUpdateFieldOperationTypes{TdxUpdateFieldOperationType::Normal});
  return service->CalculateField(APieceTable, AField, AUpdateType, AMailMergeDataMode);
}
