/*
 * Calculates the DATE, TIME and CREATEDATE fields and sets the default text of a time. Initialize
 * reads a field's switches into flags, GetCalculatedValueCore yields a date-time value, and the
 * field's formatter turns it into text. DATE and TIME also say whether they may be updated while a
 * document loads, which depends on the load options.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.DateTimeFields.h"

#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Culture.h"

namespace {

using enum TdxUpdateFieldOperationType;

TdxCalculatedFieldValuePtr DateTimeValue(TdxDateTime AValue) {
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant::DateTime(AValue));
}

TdxUpdateFieldOperationTypes NormalAndLoadWhen(bool ALoad) {
  TdxUpdateFieldOperationTypes result{Normal};
  if (ALoad) result.Include(Load);
  return result;
}

}  // namespace

TdxString TdxTimeFieldFormatter::FormatByDefault(TdxDateTime AValue) {
  // Without a picture, the culture's short time pattern is used only if the setting is on;
  // otherwise a fixed 12-hour picture applies in every culture.
  if (UseCurrentCultureDateTimeFormat()) {
    const TdxCultureRef culture = GetCulture();
    return FormatDateTime(culture->ShortTimeFormat, AValue, *culture);
  }
  return InternalFormat(u"h:mm am/pm", AValue);
}

// ---- DATE ----

TdxUpdateFieldOperationTypes TdxDateField::GetAllowedUpdateFieldTypes(
    const TdxFieldUpdateOnLoadOptions* AOptions) const {
  // Null options count as no permission, leaving only the normal update.
  return NormalAndLoadWhen(AOptions && AOptions->UpdateDateField());
}

void TdxDateField::Initialize(TdxSimplePieceTable& APieceTable,
                              std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // The base takes over the instructions here, so the switches are read afterwards, through
  // Switches().
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FUseLunarCalendar = Switches().GetBool(u"h");
  FUseShakaEraCalendar = Switches().GetBool(u"s");
  FUseLastFormat = Switches().GetBool(u"l");
}

TdxCalculatedFieldValuePtr TdxDateField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                TdxMailMergeDataMode, TdxField&) {
  const auto clock = ASourcePieceTable.DocumentModel()->GetService<IdxDateTimeService>();
  // A clock service registered with the document model takes precedence over the machine's local
  // time, so a host can decide which date is shown.
  return DateTimeValue(clock ? clock->GetCurrentDateTime() : LocalNow());
}

// ---- TIME ----

TdxUpdateFieldOperationTypes TdxTimeField::GetAllowedUpdateFieldTypes(
    const TdxFieldUpdateOnLoadOptions* AOptions) const {
  return NormalAndLoadWhen(AOptions && AOptions->UpdateTimeField());
}

std::unique_ptr<TdxDateTimeFieldFormatter> TdxTimeField::CreateDateTimeFieldFormatter() const {
  auto result = std::make_unique<TdxTimeFieldFormatter>();
  // The formatter decides on the default pattern by its own flag, so the field's setting has to be
  // copied into it.
  result->SetUseCurrentCultureDateTimeFormat(UseCurrentCultureDateTimeFormat());
  return result;
}

TdxCalculatedFieldValuePtr TdxTimeField::GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode, TdxField&) {
  return DateTimeValue(LocalNow());
}

// ---- CREATEDATE ----

void TdxCreateDateField::Initialize(TdxSimplePieceTable& APieceTable,
                                    std::unique_ptr<TdxInstructionCollection> AInstructions) {
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FUseLunarCalendar = Switches().GetBool(u"h");
  FUseShakaEraCalendar = Switches().GetBool(u"s");
}

TdxCalculatedFieldValuePtr TdxCreateDateField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                      TdxMailMergeDataMode, TdxField&) {
  // The cast gives null for a model of another type. That case and a missing creation date both
  // keep the field's old result.
  auto* model = dynamic_cast<TdxDocumentModel*>(ASourcePieceTable.DocumentModel());
  if (model) {
    if (const auto created = model->ExtendedDocumentProperties().FCreated) return DateTimeValue(*created);
  }
  return KeepOldResultValue();
}

void FollowTheCultureInDates(TdxDocumentModel& AModel) {
  // The culture is read once, at this call; a later change of culture has no effect on the option
  // until the function is called again.
  AModel.FieldOptions().SetUseCurrentCultureDateTimeFormat(
      TdxCultureController::CurrentCulture()->WritesDayBeforeMonth());
}
