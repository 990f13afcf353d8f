#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationMailMerge.h"

#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <utility>

namespace {

TdxMailMergeProperties& Properties(TdxRtfImporter& AImporter) {
  return TdxMailMergeProperties::Of(*AImporter.GetDocumentModel());
}

// The entry the field-map keywords edit: the last one, made when there is none.
TdxFieldMapData& GetFieldMapDataForEdit(TdxRtfImporter& AImporter) {
  auto& entries = Properties(AImporter).DataSourceObjectProperties().FieldsMapData();
  if (entries.empty()) entries.push_back(std::make_unique<TdxFieldMapData>());
  return *entries.back();
}

template <class T>
void StartStringProperty(TdxRtfImporter& AImporter, TdxMailMergeSetting<T>& ASetting) {
  AImporter.SetDestination(std::make_shared<TdxStringPropertyBaseDestination>(
      AImporter, [&ASetting](const TdxString& AValue) { ASetting.Assign(AValue); }));
}

template <TdxMailMergeSetting<TdxString> TdxMailMergeProperties::*ASetting>
void MailMergeStringKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  StartStringProperty(AImporter, Properties(AImporter).*ASetting);
}

template <TdxMailMergeSetting<TdxString> TdxFieldMapData::*ASetting>
void FieldMapStringKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  StartStringProperty(AImporter, GetFieldMapDataForEdit(AImporter).*ASetting);
}

void FieldMapDataKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxFieldMapDataDestination>(AImporter));
}

template <TdxMailMergeFieldType AType>
void FieldTypeKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  GetFieldMapDataForEdit(AImporter).FieldType.Assign(AType);
}

void IgnoredKeywordHandler(TdxRtfImporter&, int32_t, bool) {}

void ColumnIndexKeywordHandler(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  GetFieldMapDataForEdit(AImporter).ColumnIndex.Assign(AHasParameter ? AValue : -1);
}

void DynamicAddressKeywordHandler(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  GetFieldMapDataForEdit(AImporter).DynamicAddress.Assign(!AHasParameter || AValue != 0);
}

void LanguageIdKeywordHandler(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  GetFieldMapDataForEdit(AImporter).MergeFieldNameLanguageId.Assign(AHasParameter && AValue >= 0 ? AValue : 0);
}

void MailMergeKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxRtfMailMergeDestination>(AImporter));
}

bool IsTrimmed(char16_t ACh) { return ACh == u' ' || ACh == u'"'; }

}  // namespace

// ---- TdxRtfMailMergeDestination ----

TdxRtfDestinationPtr TdxRtfMailMergeDestination::CreateClone() {
  return std::make_shared<TdxRtfMailMergeDestination>(Importer());
}

const TdxKeywordTranslatorTable& TdxRtfMailMergeDestination::MailMergeKeywordHT() {
  using P = TdxMailMergeProperties;
  static const TdxKeywordTranslatorTable table = {
      {"mmconnectstr", MailMergeStringKeywordHandler<&P::ConnectionString>},
      {"mmquery", MailMergeStringKeywordHandler<&P::Query>},
      {"mmdatasource", MailMergeStringKeywordHandler<&P::DataSource>},
      {"mmodsofldmpdata", FieldMapDataKeywordHandler},
  };
  return table;
}

// ---- TdxStringPropertyBaseDestination ----

TdxStringPropertyBaseDestination::TdxStringPropertyBaseDestination(TdxRtfImporter& AImporter, TModifier AModifier)
    : TzaDiveDizuRtfDestinationBase(AImporter), FModifier(std::move(AModifier)) {}

TdxRtfDestinationPtr TdxStringPropertyBaseDestination::CreateClone() {
  return std::make_shared<TdxStringPropertyBaseDestination>(Importer(), FModifier);
}

void TdxStringPropertyBaseDestination::AfterPopRtfState() {
  size_t first = 0;
  size_t last = FValue.size();
  while (first < last && IsTrimmed(FValue[first])) ++first;
  while (last > first && IsTrimmed(FValue[last - 1])) --last;
  FModifier(FValue.substr(first, last - first));
}

const TdxKeywordTranslatorTable* TdxStringPropertyBaseDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = {{"u", UnicodeKeywordHandler}};
  return &table;
}

const TdxControlCharTranslatorTable* TdxStringPropertyBaseDestination::GetControlCharHT() const {
  static const TdxControlCharTranslatorTable table = {{'\\', EscapedCharHandler}};
  return &table;
}

// ---- TdxFieldMapDataDestination ----

TdxRtfDestinationPtr TdxFieldMapDataDestination::CreateClone() {
  return std::make_shared<TdxFieldMapDataDestination>(Importer());
}

const TdxKeywordTranslatorTable& TdxFieldMapDataDestination::FieldMapKeywordHT() {
  using F = TdxFieldMapData;
  static const TdxKeywordTranslatorTable table = {
      {"mmfttypenull", FieldTypeKeywordHandler<TdxMailMergeFieldType::Null>},
      {"mmfttypedbcolumn", FieldTypeKeywordHandler<TdxMailMergeFieldType::DbColumn>},
      {"mmfttypeaddress", IgnoredKeywordHandler},
      {"mmfttypesalutation", IgnoredKeywordHandler},
      {"mmfttypemapped", IgnoredKeywordHandler},
      {"mmfttypebarcode", IgnoredKeywordHandler},
      {"mmodsoname", FieldMapStringKeywordHandler<&F::ColumnName>},
      {"mmodsomappedname", FieldMapStringKeywordHandler<&F::MappedName>},
      {"mmodsofmcolumn", ColumnIndexKeywordHandler},
      {"mmodsodynaddr", DynamicAddressKeywordHandler},
      {"mmodsolid", LanguageIdKeywordHandler},
  };
  return table;
}

void AddMailMergeKeywords(TdxKeywordTranslatorTable& ATable) { ATable.Add("mailmerge", MailMergeKeywordHandler); }
