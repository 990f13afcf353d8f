// The formatting switches of a calculated field: "\@" and "\#" pictures, then the
// "\*" keywords in code order.

#include "fields/zaDiveDizu.DocumentModel.DateTimeFieldFormatter.h"
#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldDataService.h"
#include "fields/zaDiveDizu.DocumentModel.NumericFieldFormatter.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Culture.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <exception>

namespace {

// The match ignores ASCII case, so "MergeFormat" counts too. These keywords only choose result
// options in GetCharacterFormatFlag, so the text formatting loops skip them.
bool IsCharacterFormatKeyword(const TdxString& AKeyword) {
  const TdxString keyword = AsciiUpperCase(AKeyword);
  return keyword == u"MERGEFORMAT" || keyword == u"MERGEFORMATINET" || keyword == u"CHARFORMAT";
}

// A date-time is a Float whose float type is not Double. A plain double such as 3.5 must fail this
// test, or it would be written as a date.
bool IsDateTimeValue(const TdxVariant& AValue) {
  return AValue.Kind() == TdxVariant::TKind::Float && AValue.FloatType() != TdxVariant::TFloatType::Double;
}

TdxString RawText(const TdxVariant& AValue) { return AValue.IsEmpty() ? TdxString() : AValue.AsString(); }

}  // namespace

TdxString TdxCalculatedFieldBase::GetDefaultMailMergeFieldText(const TdxString& AName) {
  return Format(u"<<%s>>", {AName});
}

// The document has no bound data source yet: every mail-merge-only type shows its name.
bool TdxCalculatedFieldBase::InsertDefaultMailMergeText(TdxSimplePieceTable& APieceTable) const {
  // A type that also works outside a mail merge is always calculated. For the others, a missing
  // data service counts the same as an unbound one.
  if (MailMergeType().Contains(TdxFieldMailMergeType::NonMailMerge)) return false;
  const auto service = APieceTable.DocumentModel()->GetService<IdxFieldDataService>();
  return !service || !service->GetBoundMode();
}

std::unique_ptr<TdxDateTimeFieldFormatter> TdxCalculatedFieldBase::CreateDateTimeFieldFormatter() const {
  auto result = std::make_unique<TdxDateTimeFieldFormatter>();
  result->SetUseCurrentCultureDateTimeFormat(FUseCurrentCultureDateTimeFormat);
  return result;
}

TdxString TdxCalculatedFieldBase::GetDocumentModelStringValue(const TdxCustomDocumentModel& ADocumentModel) const {
  const auto* story = dynamic_cast<const TdxPieceTable*>(ADocumentModel.GetMainPart());
  // A main part that is not a full piece table yields empty text.
  if (!story) return {};
  return story->GetPlainText(TdxDocumentModelPosition::FromParagraphStart(const_cast<TdxPieceTable*>(story), 0),
                             TdxDocumentModelPosition::FromDocumentEnd(const_cast<TdxPieceTable*>(story)));
}

bool TdxCalculatedFieldBase::TryConvertToDateTime(const TdxCalculatedFieldValue& AValue, double& AResult) const {
  if (!IsDateTimeValue(AValue.RawValue())) return false;
  AResult = AValue.RawValue().AsFloat();
  return true;
}

// A date-time is also of Float kind and would pass here as a number, which is why the date
// formatting has to be tried first.
bool TdxCalculatedFieldBase::TryConvertToDouble(const TdxCalculatedFieldValue& AValue, double& AResult) const {
  using enum TdxVariant::TKind;
  const TdxVariant& raw = AValue.RawValue();
  switch (raw.Kind()) {
    case Integer:
    case Int64:
    case Float: AResult = raw.AsFloat(); return true;
    case String: {
      TdxString text = raw.AsString();
      if (text.empty()) return false;
      // The user's decimal separator; the parse itself reads ".".
      const char16_t separator = TdxCultureController::CurrentCulture()->FormatSettings.DecimalSeparator;
      // With a comma as the separator, "1,5" becomes "1.5" and parses, while "1.5" is refused
      // instead of being read as a number.
      if (text.find(u'.') != TdxString::npos && separator != u'.') return false;
      std::replace(text.begin(), text.end(), separator, u'.');
      return TdxNumber::TryParse(text, TdxNumberStyles(), AResult);
    }
    default: return false;
  }
}

bool TdxCalculatedFieldBase::TryApplyDateAndTimeFormatting(TdxCalculatedFieldValue& AValue) {
  // A date-time is formatted even without a picture. A picture on any other value ends in false,
  // so the numeric picture still gets its turn.
  if (!FDateAndTimeFormatting && !IsDateTimeValue(AValue.RawValue())) return false;
  double dateTime = 0;
  if (!TryConvertToDateTime(AValue, dateTime)) return false;
  // The picture and its presence are passed separately, so an empty picture stays distinct from a
  // missing one.
  AValue.SetRawValue(TdxVariant(CreateDateTimeFieldFormatter()->Format(
      FDateAndTimeFormatting.value_or(TdxString()), FDateAndTimeFormatting.has_value(), dateTime)));
  return true;
}

bool TdxCalculatedFieldBase::TryApplyNumericFormatting(TdxCalculatedFieldValue& AValue,
                                                       const TdxMailMergeCustomSeparators& ACustomSeparators) {
  double number = 0;
  // Without a "\#" picture the value stays a number, which the general keywords may still need.
  if (!FNumericFormatting || !TryConvertToDouble(AValue, number)) return false;
  TdxNumericFieldFormatter formatter;
  formatter.CustomSeparators().Assign(ACustomSeparators);
  AValue.SetRawValue(TdxVariant(formatter.Format(*FNumericFormatting, true, number)));
  return true;
}

void TdxCalculatedFieldBase::ApplyFieldFormatting(TdxCalculatedFieldValue& AValue,
                                                  const TdxMailMergeCustomSeparators& ACustomSeparators) {
  // A non-empty "\$" format turns off both pictures, but the "\*" keywords below still run.
  const bool commonStringFormat = FCommonStringFormat && !FCommonStringFormat->empty();
  if (GetShouldApplyFormating() && !commonStringFormat && !TryApplyDateAndTimeFormatting(AValue))
    TryApplyNumericFormatting(AValue, ACustomSeparators);
  // The keyword goes as written: its case chooses the result's ("roman" or "ROMAN").
  for (const TdxString& keyword : FGeneralFormatting) {
    if (IsCharacterFormatKeyword(keyword)) continue;
    TdxGeneralFieldFormatter formatter;
    TdxCustomDocumentModel* model = AValue.DocumentModel();
    if (!model) {
      // Each keyword works on what the one before it left in the value, so their order matters.
      const TdxString text = AValue.ConvertedToString() ? AValue.Text() : RawText(AValue.RawValue());
      AValue.SetRawValue(TdxVariant(formatter.Format(AValue.RawValue(), text, keyword)));
    } else if (auto* story = dynamic_cast<TdxSimplePieceTable*>(model->GetMainPart());
               story && formatter.IsGeneralDocumentModelStringFormatter(keyword)) {
      // These keywords are applied to the result document in place. Any other keyword works on the
      // document's plain text, and the formatted string is set as the raw value.
      formatter.FormatPieceTable(*story, keyword);
    } else {
      const TdxString text = GetDocumentModelStringValue(*model);
      AValue.SetRawValue(TdxVariant(formatter.Format(TdxVariant(text), text, keyword)));
    }
  }
  // A value without a document always leaves as a string: an unformatted 42 becomes "42" and an
  // empty value becomes "".
  if (!AValue.DocumentModel() && AValue.RawValue().Kind() != TdxVariant::TKind::String)
    AValue.SetRawValue(TdxVariant(RawText(AValue.RawValue())));
}

std::optional<TdxString> FormatResultNumber(int32_t AValue, const std::optional<TdxString>& ANumericFormatting,
                                            const std::vector<TdxString>& AGeneralFormatting) {
  // No value means that no switch changes the number's text. An empty keyword list gives this too,
  // since all_of is true for an empty range.
  if (!ANumericFormatting && std::all_of(AGeneralFormatting.begin(), AGeneralFormatting.end(), IsCharacterFormatKeyword))
    return std::nullopt;
  try {
    TdxString text = TdxNumericFieldFormatter().Format(ANumericFormatting.value_or(TdxString()),
                                                       ANumericFormatting.has_value(), AValue);
    // Without a picture the first keyword receives the number itself; with one it receives the
    // formatted text. From the second applied keyword on, the input is the text of the previous
    // step.
    TdxVariant value = ANumericFormatting ? TdxVariant(text) : TdxVariant(AValue);
    for (const TdxString& keyword : AGeneralFormatting) {
      if (IsCharacterFormatKeyword(keyword)) continue;
      text = TdxGeneralFieldFormatter().Format(value, text, keyword);
      value = TdxVariant(text);
    }
    return text;
  } catch (const std::exception&) {
    // A picture or keyword that makes the formatter throw does not reach the caller: 12 then comes
    // back simply as "12".
    return TdxVariant(AValue).AsString();
  }
}
