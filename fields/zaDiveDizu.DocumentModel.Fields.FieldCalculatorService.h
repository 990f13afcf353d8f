#pragma once

// The field engine's entry: the registry of calculated field types by name, the
// parse of a field's code into a calculated field with its instruction collection
// (arguments and switches), and the calculation that the document model asks for
// through its calculator service.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldScanner.h"
#include "model/zaDiveDizu.DocumentModel.Fields.Calculation.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxDateTimeFieldFormatter;
class TdxDocumentModel;

// The arguments and switches of one field code. Switch names keep the backslash
// ("\@", "\*", "\mx"); the accessors take them without it. Every occurrence of a
// switch is kept, and the last one answers the single-valued accessors.
class TdxInstructionCollection {
public:
  // AArgument null: the occurrence has none.
  void AddSwitch(const TdxString& AName, TdxDocumentLogInterval AInterval,
                 std::shared_ptr<IdxToken> AArgument = nullptr);
  void AddArgument(std::shared_ptr<IdxToken> AToken) { FArguments.Add(std::move(AToken)); }

  bool GetBool(std::u16string_view AName) const { return Occurrences(AName) != nullptr; }
  // Null when absent or when the last occurrence has no argument.
  std::optional<TdxString> GetString(std::u16string_view AName) const;
  // The arguments of all occurrences that have one, in code order.
  std::vector<TdxString> GetStringArray(std::u16string_view AName) const;
  // A text that is no decimal integer raises the conversion error.
  int32_t GetInt(std::u16string_view AName) const { return GetNullableInt(AName).value_or(0); }
  std::optional<int32_t> GetNullableInt(std::u16string_view AName) const;

  const TdxTokenList& Arguments() const { return FArguments; }
  int32_t ArgumentCount() const { return FArguments.Count(); }
  // Null beyond the last argument.
  std::shared_ptr<IdxToken> GetArgument(int32_t AIndex) const;
  // Empty beyond the last argument.
  TdxString GetArgumentAsString(int32_t AIndex) const;
  // Null beyond the last argument.
  TdxDocumentLogInterval GetArgumentAsDocumentInterval(int32_t AIndex) const;
  // (0, 0) when absent.
  TdxDocumentLogInterval GetSwitchDocumentInterval(std::u16string_view AName) const;
  // (0, 0) when absent or without argument; AIncludeFullInterval takes in the quotes
  // of a quoted argument and the marks of a nested field.
  TdxDocumentLogInterval GetSwitchArgumentDocumentInterval(std::u16string_view AName,
                                                           bool AIncludeFullInterval = false) const;

private:
  const TdxTokenList* Occurrences(std::u16string_view AName) const;
  std::shared_ptr<IdxToken> GetDefaultToken(std::u16string_view AName) const;

  std::map<TdxString, TdxTokenList, std::less<>> FSwitches;
  std::map<TdxString, std::vector<TdxDocumentLogInterval>, std::less<>> FSwitchIntervals;
  TdxTokenList FArguments;
};

// Switch names with their backslash.
using TdxSwitchTable = std::set<TdxString, std::less<>>;
TdxSwitchTable MakeSwitchTable(std::initializer_list<std::u16string_view> ALetters);

class TdxDateTimeFieldFormatter;
class TdxMailMergeCustomSeparators;

enum class TdxFieldMailMergeType : uint8_t { NonMailMerge = 0, MailMerge = 1, Mixed = 2 };
using TdxFieldMailMergeTypes = TdxEnumSet<TdxFieldMailMergeType, 3>;

// What every calculated field type shares: its code's instructions and the
// formatting switches read from them, and the questions that steer the parse.
class TdxCalculatedFieldBase : public TdxCustomCalculatedField {
public:
  TdxCalculatedFieldValuePtr Update(TdxSimplePieceTable& ASourcePieceTable, TdxMailMergeDataMode AMailMergeDataMode,
                                    TdxField& ADocumentField) override;
  virtual TdxString GetFieldTypeName() const = 0;
  virtual const TdxSwitchTable& GetSwitchesWithArguments() const;
  virtual bool GetCanPrepare() const { return false; }
  virtual bool GetAllowAsyncUpdate() const { return true; }
  // Whether the type shows data of a mail merge, other content, or both.
  virtual TdxFieldMailMergeTypes MailMergeType() const { return {TdxFieldMailMergeType::NonMailMerge}; }
  // A mail-merge type shows "<<NAME>>" while no bound data source serves it.
  virtual bool InsertDefaultMailMergeText(TdxSimplePieceTable& APieceTable) const;
  // MERGEFORMAT or CHARFORMAT, whichever of the "\*" arguments comes last.
  virtual TdxFieldResultOptions GetCharacterFormatFlag() const;
  virtual bool GetShouldApplyFormating() const { return true; }
  virtual std::unique_ptr<TdxDateTimeFieldFormatter> CreateDateTimeFieldFormatter() const;
  // The plain text of a whole document model.
  virtual TdxString GetDocumentModelStringValue(const TdxCustomDocumentModel& ADocumentModel) const;
  // "\@": false when it does not apply or the value is no date-time.
  virtual bool TryApplyDateAndTimeFormatting(TdxCalculatedFieldValue& AValue);
  // "\#": false when it is absent or the value is no number.
  virtual bool TryApplyNumericFormatting(TdxCalculatedFieldValue& AValue,
                                         const TdxMailMergeCustomSeparators& ACustomSeparators);
  virtual bool TryConvertToDateTime(const TdxCalculatedFieldValue& AValue, double& AResult) const;
  virtual bool TryConvertToDouble(const TdxCalculatedFieldValue& AValue, double& AResult) const;
  virtual bool CanUseSwitchWithoutArgument(const TdxString& AFieldSwitch) const {
    (void)AFieldSwitch;
    return false;
  }
  virtual bool IsSwitchWithArgument(const TdxString& AFieldSwitch) const {
    return GetSwitchesWithArguments().contains(AFieldSwitch);
  }
  // Takes the instructions over and reads the formatting switches.
  virtual void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions);
  virtual void BeforeCalculateFields(TdxSimplePieceTable& APieceTable, TdxField& AField) {
    (void)APieceTable, (void)AField;
  }
  // The switch's argument must be a nested field.
  virtual bool IsSwitchArgumentField(const TdxString& AFieldSwitch) const {
    (void)AFieldSwitch;
    return false;
  }
  // The formatting switches of the value in code order, then text for any value left.
  virtual void ApplyFieldFormatting(TdxCalculatedFieldValue& AValue,
                                    const TdxMailMergeCustomSeparators& ACustomSeparators);
  virtual std::vector<TdxString> GetInvariableSwitches() const { return {}; }
  virtual std::vector<TdxString> GetNativeSwitches() const { return {}; }

  static TdxString GetDefaultMailMergeFieldText(const TdxString& AName);

  const TdxInstructionCollection& Switches() const { return *FSwitches; }
  const std::optional<TdxString>& CommonStringFormat() const { return FCommonStringFormat; }
  const std::optional<TdxString>& DateAndTimeFormatting() const { return FDateAndTimeFormatting; }
  const std::vector<TdxString>& GeneralFormatting() const { return FGeneralFormatting; }
  const std::optional<TdxString>& NumericFormatting() const { return FNumericFormatting; }
  bool UseCurrentCultureDateTimeFormat() const { return FUseCurrentCultureDateTimeFormat; }

protected:
  virtual TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                            TdxMailMergeDataMode AMailMergeDataMode,
                                                            TdxField& ADocumentField) = 0;
  // A value that leaves the field's result as it is.
  static TdxCalculatedFieldValuePtr KeepOldResultValue();
  // A new model to build the field's rich result in; null for a story of a model
  // that cannot hold one.
  static std::unique_ptr<TdxDocumentModel> CreateFieldResultModel(const TdxSimplePieceTable& APieceTable);

private:
  std::optional<TdxString> FCommonStringFormat;
  std::optional<TdxString> FDateAndTimeFormatting;
  std::vector<TdxString> FGeneralFormatting;
  std::optional<TdxString> FNumericFormatting;
  std::unique_ptr<TdxInstructionCollection> FSwitches = std::make_unique<TdxInstructionCollection>();
  bool FUseCurrentCultureDateTimeFormat = false;
};

using TdxCalculatedFieldPtr = std::shared_ptr<TdxCalculatedFieldBase>;
using TdxCreateFieldDelegate = TdxCalculatedFieldPtr (*)();

// A layout-dependent run's number under its field's switches: the "\#" picture (the
// default text without one), then each "\*" switch in code order. None when neither
// a picture nor a switch other than the character-format ones is given. A switch that
// fails gives the plain number, also when the document's field options ask for errors:
// the layout asks while it lays a page out and has no one to give the error to.
std::optional<TdxString> FormatResultNumber(int32_t AValue, const std::optional<TdxString>& ANumericFormatting,
                                            const std::vector<TdxString>& AGeneralFormatting);

class TdxFieldCalculatorService : public IdxFieldCalculatorService {
public:
  // The first registration of a name stays. Names are matched exactly; the
  // scanner delivers the type word upper-cased.
  static void RegisterFieldType(const TdxString& AName, TdxCreateFieldDelegate ACreateDelegate);
  // Null for a name that is not registered.
  static TdxCalculatedFieldPtr CreateField(std::u16string_view AName);
  // Every document model created from now on gets this service.
  static void InitializeClass();

  std::unique_ptr<TdxCalculateFieldResult> CalculateField(TdxSimplePieceTable& APieceTable, TdxField& AField,
                                                          TdxUpdateFieldOperationType AUpdateType,
                                                          TdxMailMergeDataMode AMailMergeDataMode) override;
  void PrepareField(TdxSimplePieceTable& APieceTable, TdxField& AField,
                    TdxUpdateFieldOperationType AUpdateType) override;
  void BeginUpdateFieldsOnLoad(const TdxFieldUpdateOnLoadOptions* AOptions) override { FUpdateOnLoadOptions = AOptions; }
  void EndUpdateFieldsOnLoad() override { FUpdateOnLoadOptions = nullptr; }
  // PAGEREF is calculated in passes of its own.
  bool IsUpdatedWithHolder(TdxSimplePieceTable& APieceTable, TdxField& AField) override;
  // Null for a code that is not calculated or does not parse.
  virtual TdxCalculatedFieldPtr ParseField(TdxSimplePieceTable& APieceTable, TdxField& AField);
  // Null when the scan fails.
  virtual std::shared_ptr<IdxToken> GetFirstToken(TdxSimplePieceTable& APieceTable, TdxField& AField);

  // A calculated field prepared for AField waits for its calculation.
  bool IsPrepared(const TdxField& AField) const;

  // Whether DOCVARIABLE fields are recalculated for an update of this kind.
  static bool GetActualUpdateDocVariablesBeforePrint(const TdxCustomDocumentModel& ADocumentModel,
                                                     TdxUpdateFieldOperationType AUpdateType);

protected:
  virtual void PrepareSimpleField(TdxSimplePieceTable& APieceTable, const IdxToken& AFirstToken,
                                  TdxUpdateFieldOperationType AUpdateType, TdxField& AField,
                                  TdxFieldScanner& AScanner);
  virtual TdxCalculatedFieldPtr CreateInitializedCalculatedField(TdxSimplePieceTable& APieceTable,
                                                                 const IdxToken& AFirstToken,
                                                                 TdxFieldScanner& AScanner);
  virtual std::unique_ptr<TdxCalculateFieldResult> CalculateSimpleField(
      TdxSimplePieceTable& APieceTable, const IdxToken& AFirstToken, TdxUpdateFieldOperationType AUpdateType,
      TdxField& AField, TdxMailMergeDataMode AMailMergeDataMode, TdxFieldScanner& AScanner);
  // Formula codes are not evaluated here.
  virtual std::unique_ptr<TdxCalculateFieldResult> CalculateExpressionValue() { return nullptr; }
  virtual std::unique_ptr<TdxCalculateFieldResult> CalculateInvalidField(TdxSimplePieceTable& APieceTable);
  std::unique_ptr<TdxInstructionCollection> ParseInstructions(TdxFieldScanner& AScanner,
                                                              const TdxCalculatedFieldBase& AField);

private:
  // A scanner over AField's code with its first token read; both live for the call.
  template <class F>
  auto WithFirstToken(TdxSimplePieceTable& APieceTable, TdxField& AField, F&& AAction);
  static bool IsNotCalculated(const IdxToken& AFirstToken);
  // The field's prepared calculated field, taken out; null when there is none.
  TdxCalculatedFieldPtr TakePreparedField(const TdxField& AField);

  struct TPreparedField {
    int32_t CodeStartRunIndex = -1;
    TdxCalculatedFieldPtr Field;
  };

  const TdxFieldUpdateOnLoadOptions* FUpdateOnLoadOptions = nullptr;
  // Between the preparing pass and the result pass of one update.
  std::unordered_map<const TdxField*, TPreparedField> FPreparedFields;
};
