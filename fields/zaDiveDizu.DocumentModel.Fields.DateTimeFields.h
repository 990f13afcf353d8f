#pragma once

// DATE, TIME and CREATEDATE: a date-time value that the base formatting writes with
// the field's "\@" picture or its formatter's default.

#include "fields/zaDiveDizu.DocumentModel.DateTimeFieldFormatter.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <memory>

// Without a picture: "h:mm am/pm", or the culture's short time format.
class TdxTimeFieldFormatter : public TdxDateTimeFieldFormatter {
protected:
  TdxString FormatByDefault(TdxDateTime AValue) override;
};

class TdxDateField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxDateField>(); }
  TdxString GetFieldTypeName() const override { return u"DATE"; }
  // Load is added when the load options ask for date fields.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  // Kept with the field; they do not change the value.
  bool UseLunarCalendar() const { return FUseLunarCalendar; }
  bool UseShakaEraCalendar() const { return FUseShakaEraCalendar; }
  bool UseLastFormat() const { return FUseLastFormat; }

protected:
  // The host's date-time service when the model has one, else the clock.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  bool FUseLunarCalendar = false;
  bool FUseShakaEraCalendar = false;
  bool FUseLastFormat = false;
};

class TdxTimeField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxTimeField>(); }
  TdxString GetFieldTypeName() const override { return u"TIME"; }
  // Load is added when the load options ask for time fields.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;
  std::unique_ptr<TdxDateTimeFieldFormatter> CreateDateTimeFieldFormatter() const override;

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;
};

class TdxCreateDateField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxCreateDateField>(); }
  TdxString GetFieldTypeName() const override { return u"CREATEDATE"; }
  TdxFieldMailMergeTypes MailMergeType() const override {
    return {TdxFieldMailMergeType::NonMailMerge, TdxFieldMailMergeType::MailMerge};
  }
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  bool UseLunarCalendar() const { return FUseLunarCalendar; }
  bool UseShakaEraCalendar() const { return FUseShakaEraCalendar; }

protected:
  // The document's creation date; a document that does not tell keeps its stored
  // result rather than show the time of the update.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  bool FUseLunarCalendar = false;
  bool FUseShakaEraCalendar = false;
};

// Dates and times without a picture of their own written as the current culture writes them
// where its short date names the day first ("02.01.2027", "16:38" in Czech): the default
// picture names the month first, so that 2 January would read as 1 February there. The
// field codes stay as they are.
void FollowTheCultureInDates(TdxDocumentModel& AModel);
