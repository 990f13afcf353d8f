/*
 * Reads a merge field's switches into members and turns its data column into a field value.
 * Initialize has to run first, because the calculation works from the column name, the flags and
 * the two optional texts it stores. The value itself is fetched from the document model's data
 * service on each calculation.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.MergeField.h"

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

namespace {

// A string of spaces is not blank, so it still gets the surrounding texts.
bool IsBlank(const TdxVariant& AValue) {
  return AValue.IsEmpty() || (AValue.Kind() == TdxVariant::TKind::String && AValue.AsString().empty());
}

}  // namespace

const TdxSwitchTable& TdxMergefieldField::GetSwitchesWithArguments() const {
  // Only "b" and "f" take the text after them as their argument; "m" and "v" are read as plain
  // flags.
  static const TdxSwitchTable table = MakeSwitchTable({u"b", u"f"});
  return table;
}

void TdxMergefieldField::Initialize(TdxSimplePieceTable& APieceTable,
                                    std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // AInstructions is moved away here, so the lines below read through Switches().
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FDataFieldName = Switches().GetArgumentAsString(0);
  FTextBeforeIfFieldNotBlank = Switches().GetString(u"b");
  FTextAfterIfFieldNotBlank = Switches().GetString(u"f");
  FMappedField = Switches().GetBool(u"m");
  FEnableConversionForVerticalFormatting = Switches().GetBool(u"v");
}

TdxCalculatedFieldValuePtr TdxMergefieldField::GetNullValue() const {
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(u""));
}

TdxCalculatedFieldValuePtr TdxMergefieldField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                      TdxMailMergeDataMode AMailMergeDataMode,
                                                                      TdxField& ADocumentField) {
  const auto service = ASourcePieceTable.DocumentModel()->GetService<IdxFieldDataService>();
  // Asking unbound data is an error of the data service: show the placeholder instead.
  if (!service || !service->GetBoundMode())
    return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(GetDefaultMailMergeFieldText(GetFieldTypeName())));
  const TdxVariant value =
      service->GetFieldValue(FDataFieldName, FMappedField, AMailMergeDataMode, ADocumentField, ASourcePieceTable);
  // Tested before joining, because a joined string would no longer show that the value was blank.
  if (IsBlank(value)) return GetNullValue();
  if (!FTextBeforeIfFieldNotBlank && !FTextAfterIfFieldNotBlank)
    return std::make_shared<TdxCalculatedFieldValue>(value);
  // The result is a string from here on, whatever kind the value had. With "in " before, "Oslo" as
  // the value and nothing after, it is "in Oslo".
  const TdxString text =
      FTextBeforeIfFieldNotBlank.value_or(u"") + value.AsString() + FTextAfterIfFieldNotBlank.value_or(u"");
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(text));
}
