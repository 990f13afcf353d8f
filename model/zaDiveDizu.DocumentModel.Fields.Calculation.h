#pragma once

// What the model knows of field calculation: the value a field type computes, the
// base of calculated fields, and the calculator service through which the model
// reaches the field engine. The engine lives above the model and registers its
// service at start-up.

#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TdxCustomDocumentModel;

// A range of log positions.
struct TdxDocumentLogInterval {
  int32_t FStart = -1;
  int32_t FLength = 0;

  static constexpr TdxDocumentLogInterval Null() { return {-1, 0}; }
  bool IsNull() const { return FLength == 0; }
  bool IsValid() const { return FStart >= 0 && FLength >= 0; }
  bool operator==(const TdxDocumentLogInterval&) const = default;
};

enum class TdxMailMergeDataMode : uint8_t { None = 0, ViewMergedData = 1, FinalMerging = 2 };

using TdxUpdateFieldOperationTypes = TdxEnumSet<TdxUpdateFieldOperationType, 8>;

enum class TdxFieldResultOption : uint8_t {
  MergeFormat = 0, CharFormat = 1, MailMergeField = 2, KeepOldResult = 3, HyperlinkField = 4,
  DoNotApplyFieldCodeFormatting = 5, SuppressUpdateInnerCodeFields = 6, SuppressMergeUseFirstParagraphStyle = 7
};
using TdxFieldResultOptions = TdxEnumSet<TdxFieldResultOption, 8>;

// The value a field type computes: text, a number, a date-time, or a whole document
// model as a rich result (owned by the value). The shared null value (no value) and
// invalid value (cannot be calculated) are told apart by identity.
class TdxCalculatedFieldValue {
public:
  explicit TdxCalculatedFieldValue(TdxVariant ARawValue, TdxFieldResultOptions AOptions = {});
  TdxCalculatedFieldValue(std::unique_ptr<TdxCustomDocumentModel> ADocumentModel, TdxFieldResultOptions AOptions = {});
  ~TdxCalculatedFieldValue();
  TdxCalculatedFieldValue(const TdxCalculatedFieldValue&) = delete;
  TdxCalculatedFieldValue& operator=(const TdxCalculatedFieldValue&) = delete;

  static const std::shared_ptr<TdxCalculatedFieldValue>& NullValue();
  static const std::shared_ptr<TdxCalculatedFieldValue>& InvalidValue();
  bool IsNull() const { return this == NullValue().get(); }
  bool IsInvalid() const { return this == InvalidValue().get(); }

  // The text follows a string value; being final text is never reset here.
  void SetRawValue(TdxVariant AValue);
  void SetDocumentModel(std::unique_ptr<TdxCustomDocumentModel> AValue);
  TdxCalculatedFieldValue& AddOptions(TdxFieldResultOptions AOptions) {
    FOptions |= AOptions;
    return *this;
  }

  bool ConvertedToString() const { return FConvertedToString; }
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel.get(); }
  TdxFieldResultOptions Options() const { return FOptions; }
  const TdxVariant& RawValue() const { return FRawValue; }
  const std::u16string& Text() const { return FText; }

private:
  bool FConvertedToString = false;
  std::unique_ptr<TdxCustomDocumentModel> FDocumentModel;
  TdxFieldResultOptions FOptions;
  TdxVariant FRawValue;
  std::u16string FText;
};

using TdxCalculatedFieldValuePtr = std::shared_ptr<TdxCalculatedFieldValue>;

// The base of every calculated field type.
class TdxCustomCalculatedField {
public:
  virtual ~TdxCustomCalculatedField() = default;
  // The field's new value.
  virtual TdxCalculatedFieldValuePtr Update(TdxSimplePieceTable& ASourcePieceTable,
                                            TdxMailMergeDataMode AMailMergeDataMode, TdxField& ADocumentField) = 0;
  // The update kinds in which the field is recalculated; AOptions is null outside a load.
  virtual TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const {
    (void)AOptions;
    return {TdxUpdateFieldOperationType::Normal};
  }
};

// What a calculation returns: the value and the update kinds in which it may
// replace the field's result.
class TdxCalculateFieldResult {
public:
  TdxCalculateFieldResult(TdxCalculatedFieldValuePtr AValue, TdxUpdateFieldOperationTypes AUpdateType)
      : FValue(std::move(AValue)), FUpdateType(AUpdateType) {}

  const TdxCalculatedFieldValuePtr& Value() const { return FValue; }
  TdxUpdateFieldOperationTypes UpdateType() const { return FUpdateType; }
  bool MergeFormat() const { return Has(TdxFieldResultOption::MergeFormat); }
  bool CharFormat() const { return Has(TdxFieldResultOption::CharFormat); }
  bool MailMergeField() const { return Has(TdxFieldResultOption::MailMergeField); }
  bool KeepOldResult() const { return Has(TdxFieldResultOption::KeepOldResult); }
  bool ApplyFieldCodeFormatting() const { return !Has(TdxFieldResultOption::DoNotApplyFieldCodeFormatting); }
  bool SuppressMergeUseFirstParagraphStyle() const {
    return Has(TdxFieldResultOption::SuppressMergeUseFirstParagraphStyle);
  }

private:
  bool Has(TdxFieldResultOption AOption) const { return FValue->Options().Contains(AOption); }

  TdxCalculatedFieldValuePtr FValue;
  TdxUpdateFieldOperationTypes FUpdateType;
};

// The document model's way to the field engine.
class IdxFieldCalculatorService {
public:
  virtual ~IdxFieldCalculatorService() = default;
  // Null when the field keeps its current result.
  virtual std::unique_ptr<TdxCalculateFieldResult> CalculateField(TdxSimplePieceTable& APieceTable, TdxField& AField,
                                                                  TdxUpdateFieldOperationType AUpdateType,
                                                                  TdxMailMergeDataMode AMailMergeDataMode) = 0;
  virtual void PrepareField(TdxSimplePieceTable& APieceTable, TdxField& AField,
                            TdxUpdateFieldOperationType AUpdateType) = 0;
  // The options stay with the caller and are read until the end of the load.
  virtual void BeginUpdateFieldsOnLoad(const TdxFieldUpdateOnLoadOptions* AOptions) = 0;
  virtual void EndUpdateFieldsOnLoad() = 0;
  // Whether a field nested in another's result is updated with its holder: its code
  // names a known type that is not calculated in passes of its own.
  virtual bool IsUpdatedWithHolder(TdxSimplePieceTable& APieceTable, TdxField& AField) = 0;
};

// Every new document model registers a service made by this creator; the field
// engine sets it at start-up. Without one, fields keep their results.
using TdxFieldCalculatorServiceCreator = std::function<std::shared_ptr<IdxFieldCalculatorService>()>;
void SetFieldCalculatorServiceCreator(TdxFieldCalculatorServiceCreator ACreator);
std::shared_ptr<IdxFieldCalculatorService> CreateFieldCalculatorService();

// The story's calculator service's result, or the null value for {Normal} without a service.
std::unique_ptr<TdxCalculateFieldResult> CalculateFieldResult(TdxSimplePieceTable& APieceTable, TdxField& AField,
                                                              TdxMailMergeDataMode AMailMergeDataMode,
                                                              TdxUpdateFieldOperationType AUpdateType);
