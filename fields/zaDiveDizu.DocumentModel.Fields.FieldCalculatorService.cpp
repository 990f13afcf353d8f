/*
 * Turns a field's code into a typed field object and calculates its result. The first token
 * selects the type from a process-wide registry, the remaining tokens become an instruction
 * collection of arguments and switches, and the field's Initialize reads its settings from that.
 * An optional prepare pass keeps initialized fields by address, and the later calculation takes
 * each of them at most once. The calculation then checks locks, allowed update types and the
 * model's options before Update computes and formats the value. The built-in types have to be
 * registered through InitializeClass before their names can be found.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include "fields/zaDiveDizu.DocumentModel.DateTimeFieldFormatter.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldTypes.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "fields/zaDiveDizu.NumberConverters.EnglishUS.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ServiceInstallers.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

// Switches are stored under names that include the backslash, while callers ask without it: "@" is
// looked up as "\@".
TdxString SwitchName(std::u16string_view AName) { return TdxString(u"\\") += AName; }

bool IsArgumentToken(const IdxToken& AToken) {
  const TdxTokenKind kind = AToken.GetActualKind();
  return kind == TdxTokenKind::Text || kind == TdxTokenKind::QuotedText;
}

// This is a range test, so it depends on the order of the enum: a formatting switch kind declared
// outside these two bounds would not be recognized.
bool IsFormattingSwitch(TdxTokenKind AKind) {
  return AKind >= TdxTokenKind::DateAndTimeFormattingSwitchBegin &&
         AKind <= TdxTokenKind::CommonStringFormatSwitchBegin;
}

int32_t StrToInt(const TdxString& AText) {
  int32_t result = 0;
  if (!TdxNumber::TryParseDecimal(AText, result))
    throw EPlatformConversion(Format(u"'%s' is not a valid integer value", {AText}));
  return result;
}

// Runs up to the start of the second token, so the gap between them is included: positions 10 and
// 14 give start 10 and length 4.
TdxDocumentLogInterval IntervalBetween(const IdxToken& AFrom, const IdxToken& ATo) {
  return {AFrom.GetPosition(), ATo.GetPosition() - AFrom.GetPosition()};
}

// Null for a model that is not a full document model; each caller chooses its own default for that
// case.
const TdxDocumentModel* FullModel(const TdxCustomDocumentModel& ADocumentModel) {
  return dynamic_cast<const TdxDocumentModel*>(&ADocumentModel);
}

// The field options of a model that has none are the options' defaults.
bool UpdateFieldsOnPaste(const TdxCustomDocumentModel& ADocumentModel) {
  const TdxDocumentModel* model = FullModel(ADocumentModel);
  return !model || model->FieldOptions().UpdateFieldsOnPaste();
}

bool UpdateDocVariablesBeforeCopy(const TdxCustomDocumentModel& ADocumentModel) {
  const TdxDocumentModel* model = FullModel(ADocumentModel);
  return !model || model->FieldOptions().UpdateDocVariablesBeforeCopy();
}

// Maps type names to the functions that create the fields. The lock covers both registration and
// lookup, and the map itself is never handed out.
class TFieldTypeRegistry {
public:
  void Register(const TdxString& AName, TdxCreateFieldDelegate ACreate) {
    std::lock_guard lock(FLock);
    // The first registration of a name wins; a later one with the same name is ignored.
    FDelegates.try_emplace(AName, ACreate);
  }
  TdxCreateFieldDelegate Find(std::u16string_view AName) const {
    std::lock_guard lock(FLock);
    // The name is looked up as given, without any case folding here.
    const auto found = FDelegates.find(TdxString(AName));
    return found == FDelegates.end() ? nullptr : found->second;
  }

private:
  mutable std::mutex FLock;
  std::unordered_map<TdxString, TdxCreateFieldDelegate> FDelegates;
};

TFieldTypeRegistry& FieldTypes() {
  // Created on first use, so a registration made during static initialization of another unit
  // already finds it constructed.
  static TFieldTypeRegistry registry;
  return registry;
}

}  // namespace

// ---- instruction collection ----

void TdxInstructionCollection::AddSwitch(const TdxString& AName, TdxDocumentLogInterval AInterval,
                                         std::shared_ptr<IdxToken> AArgument) {
  // Both maps are filled together, even for a switch without an argument, whose token is null.
  // GetSwitchDocumentInterval relies on this when it takes the last interval of a switch it has
  // found.
  FSwitches[AName].Add(std::move(AArgument));
  FSwitchIntervals[AName].push_back(AInterval);
}

const TdxTokenList* TdxInstructionCollection::Occurrences(std::u16string_view AName) const {
  const auto found = FSwitches.find(SwitchName(AName));
  return found == FSwitches.end() ? nullptr : &found->second;
}

// When a switch is repeated, the last occurrence counts: "\@ a \@ b" gives b. The result is null
// both for an absent switch and for one whose last occurrence has no argument.
std::shared_ptr<IdxToken> TdxInstructionCollection::GetDefaultToken(std::u16string_view AName) const {
  const TdxTokenList* occurrences = Occurrences(AName);
  return occurrences ? occurrences->Last() : nullptr;
}

std::optional<TdxString> TdxInstructionCollection::GetString(std::u16string_view AName) const {
  const auto token = GetDefaultToken(AName);
  if (!token) return std::nullopt;
  return token->GetTokenValue();
}

// Unlike GetString, this keeps the arguments of all occurrences in code order, which lets several
// "\*" keywords apply one after the other. Occurrences without an argument are left out.
std::vector<TdxString> TdxInstructionCollection::GetStringArray(std::u16string_view AName) const {
  std::vector<TdxString> result;
  if (const TdxTokenList* occurrences = Occurrences(AName))
    for (int32_t i = 0; i < occurrences->Count(); ++i)
      if (const auto& token = occurrences->GetItem(i)) result.push_back(token->GetTokenValue());
  return result;
}

std::optional<int32_t> TdxInstructionCollection::GetNullableInt(std::u16string_view AName) const {
  const std::optional<TdxString> text = GetString(AName);
  if (!text) return std::nullopt;
  // An absent switch gives no value, but an argument that is not a decimal integer throws: "12"
  // gives 12 and "x" raises EPlatformConversion.
  return StrToInt(*text);
}

// An index out of range gives null, so callers can ask for optional arguments without checking the
// count.
std::shared_ptr<IdxToken> TdxInstructionCollection::GetArgument(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < FArguments.Count() ? FArguments.GetItem(AIndex) : nullptr;
}

TdxString TdxInstructionCollection::GetArgumentAsString(int32_t AIndex) const {
  const auto token = GetArgument(AIndex);
  return token ? token->GetTokenValue() : TdxString();
}

TdxDocumentLogInterval TdxInstructionCollection::GetArgumentAsDocumentInterval(int32_t AIndex) const {
  const auto token = GetArgument(AIndex);
  // A missing argument gives the Null interval, whereas the switch lookups below give {0, 0} for a
  // missing switch.
  return token ? TdxDocumentLogInterval{token->GetPosition(), token->GetLength()} : TdxDocumentLogInterval::Null();
}

TdxDocumentLogInterval TdxInstructionCollection::GetSwitchDocumentInterval(std::u16string_view AName) const {
  const auto found = FSwitchIntervals.find(SwitchName(AName));
  return found == FSwitchIntervals.end() ? TdxDocumentLogInterval{0, 0} : found->second.back();
}

// The interval of the switch's last argument. The full form widens it by the delimiters around the
// token: quoted text at 5 with length 3 becomes start 4, length 5, and a template there becomes
// start 4, length 6.
TdxDocumentLogInterval TdxInstructionCollection::GetSwitchArgumentDocumentInterval(std::u16string_view AName,
                                                                                    bool AIncludeFullInterval) const {
  const auto token = GetDefaultToken(AName);
  if (!token) return {0, 0};
  const TdxDocumentLogInterval interval{token->GetPosition(), token->GetLength()};
  if (!AIncludeFullInterval) return interval;
  switch (token->GetActualKind()) {
    case TdxTokenKind::QuotedText: return {interval.FStart - 1, interval.FLength + 2};
    case TdxTokenKind::Template: return {interval.FStart - 1, interval.FLength + 3};
    default: return interval;
  }
}

// ---- calculated field base ----

TdxSwitchTable MakeSwitchTable(std::initializer_list<std::u16string_view> ALetters) {
  // The letters are given without the backslash and stored with it, so that the table matches the
  // switch names the parser tests.
  TdxSwitchTable result;
  for (const std::u16string_view letters : ALetters) result.insert(SwitchName(letters));
  return result;
}

// By default no switch of a field takes an argument. The table is static because callers receive a
// reference to it.
const TdxSwitchTable& TdxCalculatedFieldBase::GetSwitchesWithArguments() const {
  static const TdxSwitchTable empty;
  return empty;
}

void TdxCalculatedFieldBase::Initialize(TdxSimplePieceTable& APieceTable,
                                        std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // The collection has to be stored first, as the reads below and the derived Initialize methods
  // go through FSwitches.
  FSwitches = std::move(AInstructions);
  FDateAndTimeFormatting = FSwitches->GetString(u"@");
  FNumericFormatting = FSwitches->GetString(u"#");
  FGeneralFormatting = FSwitches->GetStringArray(u"*");
  // Where the field does not support "\$", the format stays unset even if the code contains the
  // switch, and ApplyFieldFormatting then uses the pictures.
  if (SupportFieldCommonStringFormat(APieceTable)) FCommonStringFormat = FSwitches->GetString(u"$");
  const TdxDocumentModel* model = FullModel(*APieceTable.DocumentModel());
  FUseCurrentCultureDateTimeFormat = model && model->FieldOptions().UseCurrentCultureDateTimeFormat();
}

TdxFieldResultOptions TdxCalculatedFieldBase::GetCharacterFormatFlag() const {
  // Read from the back, so the last character keyword decides: "\* MERGEFORMAT \* CHARFORMAT"
  // gives CharFormat.
  for (auto it = FGeneralFormatting.rbegin(); it != FGeneralFormatting.rend(); ++it) {
    const TdxString keyword = AsciiUpperCase(*it);
    if (keyword == u"MERGEFORMAT" || keyword == u"MERGEFORMATINET") return {TdxFieldResultOption::MergeFormat};
    if (keyword == u"CHARFORMAT") return {TdxFieldResultOption::CharFormat};
  }
  return {};
}

TdxCalculatedFieldValuePtr TdxCalculatedFieldBase::KeepOldResultValue() {
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(),
                                                   TdxFieldResultOptions{TdxFieldResultOption::KeepOldResult});
}

std::unique_ptr<TdxDocumentModel> TdxCalculatedFieldBase::CreateFieldResultModel(
    const TdxSimplePieceTable& APieceTable) {
  const TdxDocumentModel* model = FullModel(*APieceTable.DocumentModel());
  // Null when the piece table does not belong to a full document model, so callers have to check
  // the result.
  return model ? model->GetFieldResultModel() : nullptr;
}

TdxCalculatedFieldValuePtr TdxCalculatedFieldBase::Update(TdxSimplePieceTable& ASourcePieceTable,
                                                          TdxMailMergeDataMode AMailMergeDataMode,
                                                          TdxField& ADocumentField) {
  // The placeholder replaces the whole calculation: no picture or text keyword is applied to it,
  // but it still carries the character format option.
  if (InsertDefaultMailMergeText(ASourcePieceTable))
    return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(GetDefaultMailMergeFieldText(GetFieldTypeName())),
                                                     GetCharacterFormatFlag());
  TdxCalculatedFieldValuePtr value = GetCalculatedValueCore(ASourcePieceTable, AMailMergeDataMode, ADocumentField);
  // The shared values are never formatted nor given options.
  if (!value || value->IsNull() || value->IsInvalid()) return value;
  const TdxDocumentModel* model = FullModel(*ASourcePieceTable.DocumentModel());
  // Formatting changes the value in place, so it must come after the check for shared values
  // above. A model without mail-merge options formats with default separators.
  ApplyFieldFormatting(*value, model ? model->MailMergeOptions().CustomSeparators() : TdxMailMergeCustomSeparators());
  value->AddOptions(GetCharacterFormatFlag());
  if (MailMergeType().Contains(TdxFieldMailMergeType::MailMerge))
    value->AddOptions({TdxFieldResultOption::MailMergeField});
  return value;
}

// ---- calculator service ----

void TdxFieldCalculatorService::RegisterFieldType(const TdxString& AName, TdxCreateFieldDelegate ACreateDelegate) {
  // Registration is shared by all service instances, not kept in this one.
  FieldTypes().Register(AName, ACreateDelegate);
}

TdxCalculatedFieldPtr TdxFieldCalculatorService::CreateField(std::u16string_view AName) {
  const TdxCreateFieldDelegate create = FieldTypes().Find(AName);
  return create ? create() : nullptr;
}

void TdxFieldCalculatorService::InitializeClass() {
  // Until this has run, CreateField returns null for a built-in name that nobody else registered.
  // A type registered earlier under such a name stays in place.
  RegisterBuiltInFieldTypes();
  // List labels of the spelled-out formats use the formatter's word converters.
  TdxOrdinalBasedNumberConverter::SetWordConverterMaker(CreateEnglishWordNumberConverter);
  SetFieldCalculatorServiceCreator([] { return std::make_shared<TdxFieldCalculatorService>(); });
  AddDocumentModelServiceInstaller(&TdxMailMergeDataService::Register);
}

// Codes that begin with one of these tokens are never turned into a field object: calculating
// gives the null value, preparing does nothing and parsing gives null.
bool TdxFieldCalculatorService::IsNotCalculated(const IdxToken& AFirstToken) {
  const TdxTokenKind kind = AFirstToken.GetActualKind();
  return kind == TdxTokenKind::OpEQ || kind == TdxTokenKind::Eq;
}

// Runs an action with the field's first token and a scanner that stands right behind it, so the
// action can go on to read the instructions. The scanner ends with this call, so the action must
// not keep a reference to it.
template <class F>
auto TdxFieldCalculatorService::WithFirstToken(TdxSimplePieceTable& APieceTable, TdxField& AField, F&& AAction) {
  TdxFieldScanner scanner(std::make_unique<TdxDocumentFieldIterator>(APieceTable, AField), APieceTable);
  const std::shared_ptr<IdxToken> firstToken = scanner.Scan();
  return AAction(*firstToken, scanner);
}

std::unique_ptr<TdxCalculateFieldResult> TdxFieldCalculatorService::CalculateField(
    TdxSimplePieceTable& APieceTable, TdxField& AField, TdxUpdateFieldOperationType AUpdateType,
    TdxMailMergeDataMode AMailMergeDataMode) {
  return WithFirstToken(APieceTable, AField, [&](const IdxToken& AFirstToken, TdxFieldScanner& AScanner) {
    if (IsNotCalculated(AFirstToken)) return CalculateInvalidField(APieceTable);
    return CalculateSimpleField(APieceTable, AFirstToken, AUpdateType, AField, AMailMergeDataMode, AScanner);
  });
}

void TdxFieldCalculatorService::PrepareField(TdxSimplePieceTable& APieceTable, TdxField& AField,
                                             TdxUpdateFieldOperationType AUpdateType) {
  WithFirstToken(APieceTable, AField, [&](const IdxToken& AFirstToken, TdxFieldScanner& AScanner) {
    if (!IsNotCalculated(AFirstToken)) PrepareSimpleField(APieceTable, AFirstToken, AUpdateType, AField, AScanner);
  });
}

// Builds the field object without calculating it. Null covers a code that is not calculated, an
// unknown type name and a code whose parsing throws.
TdxCalculatedFieldPtr TdxFieldCalculatorService::ParseField(TdxSimplePieceTable& APieceTable, TdxField& AField) {
  try {
    return WithFirstToken(APieceTable, AField, [&](const IdxToken& AFirstToken, TdxFieldScanner& AScanner) {
      return IsNotCalculated(AFirstToken) ? nullptr
                                          : CreateInitializedCalculatedField(APieceTable, AFirstToken, AScanner);
    });
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TdxFieldCalculatorService::IsUpdatedWithHolder(TdxSimplePieceTable& APieceTable, TdxField& AField) {
  // A fresh service: the parse must not take this one's prepared fields.
  const TdxCalculatedFieldPtr parsed = TdxFieldCalculatorService().ParseField(APieceTable, AField);
  // A PAGEREF is the one parsed type that is excluded; a field that cannot be parsed gives false
  // as well.
  return parsed && parsed->GetFieldTypeName() != u"PAGEREF";
}

// Reads only the type token. A code that makes the scanner throw gives null instead of an
// exception.
std::shared_ptr<IdxToken> TdxFieldCalculatorService::GetFirstToken(TdxSimplePieceTable& APieceTable,
                                                                   TdxField& AField) {
  try {
    TdxFieldScanner scanner(std::make_unique<TdxDocumentFieldIterator>(APieceTable, AField), APieceTable);
    return scanner.Scan();
  } catch (const std::exception&) {
    return nullptr;
  }
}

TdxCalculatedFieldPtr TdxFieldCalculatorService::CreateInitializedCalculatedField(TdxSimplePieceTable& APieceTable,
                                                                                  const IdxToken& AFirstToken,
                                                                                  TdxFieldScanner& AScanner) {
  // An unknown name gives null and leaves the instructions unread. The field has to exist before
  // they are parsed, because it decides which switches take an argument.
  TdxCalculatedFieldPtr result = CreateField(AFirstToken.GetTokenValue());
  if (result) result->Initialize(APieceTable, ParseInstructions(AScanner, *result));
  return result;
}

// Sorts the tokens behind the type name into arguments and switches until the end of the code.
// Formatting switches take an argument for every type; for the others the field decides. If "\b"
// takes an argument and "\h" does not, then "Name \b x \h y" gives the arguments Name and y, and x
// belongs to "\b".
std::unique_ptr<TdxInstructionCollection> TdxFieldCalculatorService::ParseInstructions(
    TdxFieldScanner& AScanner, const TdxCalculatedFieldBase& AField) {
  auto result = std::make_unique<TdxInstructionCollection>();
  for (auto token = AScanner.Scan(); token->GetActualKind() != TdxTokenKind::Eof; token = AScanner.Scan()) {
    if (IsArgumentToken(*token)) {
      result->AddArgument(token);
      continue;
    }
    const TdxString name = token->GetTokenValue();
    if (!IsFormattingSwitch(token->GetActualKind()) && !AField.IsSwitchWithArgument(name)) {
      // Peek leaves the next token in place, so text after a switch without an argument is read by
      // the next turn as an argument of the field.
      result->AddSwitch(name, IntervalBetween(*token, *AScanner.Peek()));
      continue;
    }
    // The argument of such a switch must be a nested field, which is taken whole as one token.
    // Plain text in its place is consumed and dropped together with the switch, or it would be
    // counted among the field's own arguments.
    if (AField.IsSwitchArgumentField(name)) {
      if (AScanner.IsFieldStart()) {
        const auto nested = AScanner.ScanEntireFieldToken();
        result->AddSwitch(name, IntervalBetween(*token, *nested), nested);
      } else if (IsArgumentToken(*AScanner.Peek())) {
        AScanner.Scan();
      }
      continue;
    }
    const auto next = AScanner.Peek();
    if (IsArgumentToken(*next)) {
      AScanner.Scan();
      // The interval ends where the argument starts; the argument's own place comes from
      // GetSwitchArgumentDocumentInterval.
      result->AddSwitch(name, IntervalBetween(*token, *next), next);
    } else if (AField.CanUseSwitchWithoutArgument(name)) {
      result->AddSwitch(name, IntervalBetween(*token, *next));
    }
  }
  return result;
}

void TdxFieldCalculatorService::PrepareSimpleField(TdxSimplePieceTable& APieceTable, const IdxToken& AFirstToken,
                                                   TdxUpdateFieldOperationType AUpdateType, TdxField& AField,
                                                   TdxFieldScanner& AScanner) {
  try {
    TdxCalculatedFieldPtr calculated = CreateInitializedCalculatedField(APieceTable, AFirstToken, AScanner);
    // Only a known type that supports preparing and allows this kind of update is kept. The others
    // are created again in the result pass.
    if (!calculated || !calculated->GetCanPrepare() ||
        !calculated->GetAllowedUpdateFieldTypes(FUpdateOnLoadOptions).Contains(AUpdateType))
      return;
    // Called before the field is stored, so a failure here leaves no half-prepared entry behind.
    // The start of the code is stored with it, because the address alone does not identify a
    // field.
    calculated->BeforeCalculateFields(APieceTable, AField);
    FPreparedFields[&AField] = {AField.Code().Start(), std::move(calculated)};
  } catch (const std::exception&) {
    // An unprepared field is calculated in the result pass as any other.
  }
}

std::unique_ptr<TdxCalculateFieldResult> TdxFieldCalculatorService::CalculateSimpleField(
    TdxSimplePieceTable& APieceTable, const IdxToken& AFirstToken, TdxUpdateFieldOperationType AUpdateType,
    TdxField& AField, TdxMailMergeDataMode AMailMergeDataMode, TdxFieldScanner& AScanner) {
  using enum TdxUpdateFieldOperationType;
  // A prepared field already has its instructions, so the scanner is not read any further. It is
  // taken out of the map even if a check below refuses the update.
  TdxCalculatedFieldPtr calculated = TakePreparedField(AField);
  if (!calculated) calculated = CreateInitializedCalculatedField(APieceTable, AFirstToken, AScanner);
  // Comes before the null check, so a locked field of unknown type also keeps its old result. A
  // SHAPE field is calculated despite the lock.
  if (AField.GetLocked() && !(calculated && calculated->GetFieldTypeName() == u"SHAPE"))
    return std::make_unique<TdxCalculateFieldResult>(
        std::make_shared<TdxCalculatedFieldValue>(TdxVariant(),
                                                  TdxFieldResultOptions{TdxFieldResultOption::KeepOldResult}),
        TdxUpdateFieldOperationTypes{Normal});
  // Null tells the caller that nothing was calculated, unlike a result with KeepOldResult or a
  // null value.
  if (!calculated) return nullptr;
  const TdxUpdateFieldOperationTypes allowed = calculated->GetAllowedUpdateFieldTypes(FUpdateOnLoadOptions);
  const TdxCustomDocumentModel& model = *APieceTable.DocumentModel();
  if (!allowed.Contains(AUpdateType) || (AUpdateType == Copy && !UpdateFieldsOnPaste(model))) return nullptr;
  // A DOCVARIABLE has to pass the document's print setting as well, and for a copy also its own
  // option, on top of the general paste option checked above.
  if (calculated->GetFieldTypeName() == u"DOCVARIABLE" &&
      (!GetActualUpdateDocVariablesBeforePrint(model, AUpdateType) ||
       (AUpdateType == Copy && !UpdateDocVariablesBeforeCopy(model))))
    return nullptr;
  TdxCalculatedFieldValuePtr value = calculated->Update(APieceTable, AMailMergeDataMode, AField);
  // Asked again: a calculation may narrow them (a DOCVARIABLE found empty keeps its result on load).
  return std::make_unique<TdxCalculateFieldResult>(std::move(value),
                                                   calculated->GetAllowedUpdateFieldTypes(FUpdateOnLoadOptions));
}

TdxCalculatedFieldPtr TdxFieldCalculatorService::TakePreparedField(const TdxField& AField) {
  const auto found = FPreparedFields.find(&AField);
  if (found == FPreparedFields.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the field along with its entry. Each
  // prepared field is therefore used at most once.
  TPreparedField prepared = std::move(found->second);
  FPreparedFields.erase(found);
  // A field made anew where a prepared one was freed is calculated from its own code.
  return prepared.CodeStartRunIndex == AField.Code().Start() ? std::move(prepared.Field) : nullptr;
}

bool TdxFieldCalculatorService::IsPrepared(const TdxField& AField) const { return FPreparedFields.contains(&AField); }

std::unique_ptr<TdxCalculateFieldResult> TdxFieldCalculatorService::CalculateInvalidField(TdxSimplePieceTable&) {
  return std::make_unique<TdxCalculateFieldResult>(
      TdxCalculatedFieldValue::NullValue(), TdxUpdateFieldOperationTypes{TdxUpdateFieldOperationType::Normal});
}

bool TdxFieldCalculatorService::GetActualUpdateDocVariablesBeforePrint(const TdxCustomDocumentModel& ADocumentModel,
                                                                       TdxUpdateFieldOperationType AUpdateType) {
  using enum TdxUpdateFieldOperationType;
  const TdxDocumentModel* model = FullModel(ADocumentModel);
  // Without a full model there are no settings to ask, so only the export is refused.
  if (!model) return AUpdateType != CreateModelForExport;
  // The document's own property decides first; only Auto leaves the choice to the model's options.
  switch (model->DocumentProperties().GetUpdateDocVariablesBeforePrint()) {
    case TdxUpdateDocVariablesBeforePrint::Always: return true;
    case TdxUpdateDocVariablesBeforePrint::Never: return false;
    case TdxUpdateDocVariablesBeforePrint::Auto: break;
  }
  const bool forExport = AUpdateType == CreateModelForExport;
  // An export needs both the printing option and the field option. A copy needs only the field
  // option, and Normal and Load pass whatever the two say.
  return (model->PrintingOptions().UpdateDocVariablesBeforePrint() || !forExport) &&
         (model->FieldOptions().UpdateDocVariablesBeforePrint() || (AUpdateType != Copy && !forExport));
}
