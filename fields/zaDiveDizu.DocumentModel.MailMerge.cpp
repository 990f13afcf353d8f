/*
 * Connects a document's merge fields to the records of a data source. The service reaches the
 * source through an adapter and its controller, which reads values from the source's current
 * record. The document's own service follows the source set in the document's options, while
 * StartMailMerge creates a separate service with its own adapter for one run and EndMailMerge
 * releases that adapter. Stored settings and events live among the document's services and are
 * created on first request.
 */
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

// Names differing only in ASCII case compare as equal, so "City" and "CITY" give 0. FName plays no
// part, so 0 does not mean the same field.
int32_t TdxMergeFieldName::CompareTo(const TdxMergeFieldName& AOther) const {
  return AsciiLowerCase(FDisplayName).compare(AsciiLowerCase(AOther.FDisplayName));
}

// Creates the settings if the document has none, so callers need no null check and later calls
// reach the same object.
TdxMailMergeProperties& TdxMailMergeProperties::Of(TdxCustomDocumentModel& ADocumentModel) {
  std::shared_ptr<TdxMailMergeProperties> properties = ADocumentModel.GetService<TdxMailMergeProperties>();
  if (!properties) {
    properties = std::make_shared<TdxMailMergeProperties>();
    ADocumentModel.AddService<TdxMailMergeProperties>(properties);
  }
  return *properties;
}

// Created on demand like the settings, so a handler attached early sits on the same object that a
// later merge asks.
TdxMailMergeEvents& TdxMailMergeEvents::Of(TdxCustomDocumentModel& ADocumentModel) {
  std::shared_ptr<TdxMailMergeEvents> events = ADocumentModel.GetService<TdxMailMergeEvents>();
  if (!events) {
    events = std::make_shared<TdxMailMergeEvents>();
    ADocumentModel.AddService<TdxMailMergeEvents>(events);
  }
  return *events;
}

std::optional<TdxMailMergeSourceOffer> TdxMailMergeProperties::OfferedSource() const {
  if (DataSource.Get().empty()) return std::nullopt;
  const TdxDataSourceObjectProperties& object = DataSourceObjectProperties();
  // Either stored type is enough to mark a text file: DataType Native together with DataSourceType
  // Text still sets FTextFile.
  return TdxMailMergeSourceOffer{Utf16ToUtf8(DataSource.Get()), object.TableName.Get(), Query.Get(),
                                 DataType.Get() == TdxMailMergeDataType::TextFile ||
                                     object.DataSourceType.Get() == TdxMailMergeSourceType::Text,
                                 object.ColumnDelimiter.Get()};
}

// FQuery is not used here. The delimiter matters only for a text file and the table name only for
// a database.
std::unique_ptr<TdxMailMergeDataSource> OpenConfirmedSource(const TdxMailMergeSourceOffer& AOffer) {
  if (AOffer.FTextFile) {
    auto source = std::make_unique<TdxCsvMailMergeDataSource>();
    source->OpenFile(AOffer.FFileName, AOffer.FColumnDelimiter);
    return source;
  }
  auto source = std::make_unique<TdxSqliteMailMergeDataSource>();
  source->OpenTable(AOffer.FFileName, AOffer.FTableName);
  return source;
}

// ---- the controller ----

void TdxOfficeDataController::SetDataSource(TdxMailMergeDataSource* AValue) {
  // The old source is unsubscribed first; otherwise its later destruction would clear the pointer
  // to the new one.
  if (FDataSource && FWatch) FDataSource->Destroying().Remove(*FWatch);
  FWatch.reset();
  FDataSource = AValue;
  // The handler captures this, so the subscription must not outlive the controller; the destructor
  // ends it by setting a null source.
  if (FDataSource) FWatch = FDataSource->Destroying().Add([this](TdxDataSetLink*) {
    FDataSource = nullptr;
    FWatch.reset();
  });
}

bool TdxOfficeDataController::GetIsReady() const {
  return FDataSource && FDataSource->Active() && FDataSource->FieldCount() > 0;
}

bool TdxOfficeDataController::First() {
  if (!FDataSource) return false;
  // With Selected the cursor stays where the user left it, and the result only tells whether a
  // record is there.
  if (FMergeRecords == TzaDiveDizuMergeRecords::All) FDataSource->First();
  return !FDataSource->Eof();
}

bool TdxOfficeDataController::Next() {
  // Selected ends after the record accepted by First. With All and three records, First and two
  // calls of Next return true, and the third Next returns false.
  if (!FDataSource || FMergeRecords == TzaDiveDizuMergeRecords::Selected) return false;
  FDataSource->Next();
  return !FDataSource->Eof();
}

int32_t TdxOfficeDataController::GetFieldIndex(const TdxString& AName) const {
  return FDataSource ? FDataSource->FieldIndex(AName) : -1;
}

TdxVariant TdxOfficeDataController::GetCurrentRowValue(int32_t AIndex) const {
  return FDataSource ? FDataSource->Value(AIndex) : TdxVariant();
}

// Without an open source the position is -1, which can't be confused with a record at 0.
int32_t TdxOfficeDataController::GetActiveRecord() const {
  return FDataSource && FDataSource->Active() ? FDataSource->ActiveRecord() : -1;
}

int32_t TdxOfficeDataController::GetRecordCount() const {
  return FDataSource && FDataSource->Active() ? FDataSource->RecordCount() : 0;
}

// ---- the adapter ----

std::vector<TdxMergeFieldName> TzaDiveDizuDataControllerAdapter::GetColumnNames() const {
  std::vector<TdxMergeFieldName> names;
  if (const TdxMailMergeDataSource* source = FDataController.GetDataSource())
    for (int32_t i = 0; i < source->FieldCount(); ++i)
      names.emplace_back(source->Field(i).FName, source->Field(i).FDisplayLabel);
  return names;
}

int32_t TzaDiveDizuDataControllerAdapter::GetColumnIndex(const TdxString& AName) {
  const int32_t index = FDataController.GetFieldIndex(AName);
  // A set keeps the name once, however often the field is looked up.
  if (index < 0) FComplexColumnNames.insert(AName);
  return index;
}

// ---- the service ----

void TdxMailMergeDataService::Register(TdxDocumentModel& ADocumentModel) {
  // One instance serves both interfaces, so field values and record moves go through the same
  // adapter.
  auto service = std::make_shared<TdxMailMergeDataService>(&ADocumentModel);
  ADocumentModel.AddService<IdxFieldDataService>(service);
  ADocumentModel.AddService<IdxMailMergeDataService>(service);
}

// A source of another type in the options fails the cast and counts as none, as does a service
// without a document. Either way the service is unbound.
TdxMailMergeDataSource* TdxMailMergeDataService::OwnDataSource() const {
  return FDocumentModel ? dynamic_cast<TdxMailMergeDataSource*>(FDocumentModel->MailMergeOptions().DataSource())
                        : nullptr;
}

// A merge run's own adapter takes precedence. Otherwise the document's adapter is made on first
// use, which is why it is mutable in this const method.
TzaDiveDizuDataControllerAdapter& TdxMailMergeDataService::Adapter() const {
  if (FOwnAdapter) return *FOwnAdapter;
  if (!FDocumentAdapter) FDocumentAdapter = std::make_unique<TzaDiveDizuDataControllerAdapter>();
  TdxOfficeDataController& controller = FDocumentAdapter->GetDataController();
  // Checked on each access, so a source changed in the options takes effect at the next call.
  // Comparing first avoids renewing the subscription when nothing changed.
  if (controller.GetDataSource() != OwnDataSource()) controller.SetDataSource(OwnDataSource());
  return *FDocumentAdapter;
}

bool TdxMailMergeDataService::GetBoundMode() const { return Adapter().GetDataController().GetIsReady(); }

TdxVariant TdxMailMergeDataService::GetFieldValue(const TdxString& AFieldName, bool, TdxMailMergeDataMode AMode,
                                                  TdxField&, TdxSimplePieceTable&) {
  // Binding is required even for the placeholder below, so an unbound service throws in every
  // mode.
  if (!GetBoundMode()) TzaDiveDizuExceptions::ThrowInternalException();
  // The placeholder needs no column lookup: "City" gives "<<City>>" even if the data has no such
  // field.
  if (AMode == TdxMailMergeDataMode::None) return TdxVariant(u"<<" + AFieldName + u">>");
  // The stored field mapping never holds entries, so the data's own names answer.
  TzaDiveDizuDataControllerAdapter& adapter = Adapter();
  return adapter.GetDataController().GetCurrentRowValue(adapter.GetColumnIndex(AFieldName));
}

std::shared_ptr<IdxMailMergeDataService> TdxMailMergeDataService::StartMailMerge(const TdxMailMergeOptions& AOptions) {
  auto adapter = std::make_unique<TzaDiveDizuDataControllerAdapter>();
  TdxOfficeDataController& controller = adapter->GetDataController();
  // Must precede MoveFirstRecord below, because First decides by this setting whether to move the
  // cursor.
  controller.SetMergeRecords(AOptions.GetMergeRecords());
  // A source given for this run wins over the document's. It is used directly, so the run moves
  // that source's own cursor.
  controller.SetDataSource(AOptions.GetDataSource() ? AOptions.GetDataSource() : OwnDataSource());
  if (!controller.GetIsReady()) return nullptr;
  auto service = std::make_shared<TdxMailMergeDataService>(std::move(adapter));
  // An open source without a record to merge also gives null, so a returned service stands on a
  // usable record.
  return service->MoveFirstRecord() ? service : nullptr;
}

void TdxMailMergeDataService::EndMailMerge(IdxMailMergeDataService& AService) {
  // Destroying the adapter unsubscribes from the source even while the caller still holds the
  // service, which is unbound from then on. Another implementation of the interface, or the
  // document's own service, is left unchanged.
  if (auto* service = dynamic_cast<TdxMailMergeDataService*>(&AService)) service->FOwnAdapter.reset();
}
