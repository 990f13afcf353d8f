#pragma once

// Mail-merge settings of a document and of one merge run, the binding to a data
// source, and the service that answers MERGEFIELD's requests for values.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldDataService.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TdxCustomDocumentModel;
class TdxDocumentModel;

enum class TzaDiveDizuMergeMode : uint8_t { NewParagraph = 0, NewSection = 1, JoinTables = 2 };
enum class TdxMailMergeDestination : uint8_t { EMail = 0, Fax = 1, NewDocument = 2, Printer = 3 };
enum class TdxMailMergeDataType : uint8_t { Native = 0, Odbc = 1, Query = 2, Spreadsheet = 3, TextFile = 4 };

// A field's name as a host sees it and may rename it for the user.
class IzaDiveDizuMergeFieldName {
public:
  virtual ~IzaDiveDizuMergeFieldName() = default;
  virtual const TdxString& GetDisplayName() const = 0;
  virtual const TdxString& GetName() const = 0;
  virtual void SetDisplayName(const TdxString& AValue) = 0;
  virtual void SetName(const TdxString& AValue) = 0;
};

// A field of the data as offered to the user.
class TdxMergeFieldName : public IzaDiveDizuMergeFieldName {
public:
  explicit TdxMergeFieldName(TdxString AName) : FName(AName), FDisplayName(std::move(AName)) {}
  TdxMergeFieldName(TdxString AName, TdxString ADisplayName)
      : FName(std::move(AName)), FDisplayName(std::move(ADisplayName)) {}
  const TdxString& GetName() const override { return FName; }
  const TdxString& GetDisplayName() const override { return FDisplayName; }
  void SetName(const TdxString& AValue) override { FName = AValue; }
  void SetDisplayName(const TdxString& AValue) override { FDisplayName = AValue; }
  // By display name, ASCII letters folded.
  int32_t CompareTo(const TdxMergeFieldName& AOther) const;
  const TdxString& ToString() const { return FDisplayName; }

private:
  TdxString FName;
  TdxString FDisplayName;
};

// One stored setting: assigning a different value raises its change event.
template <class T>
class TdxMailMergeSetting {
public:
  explicit TdxMailMergeSetting(T AValue = T()) : FValue(std::move(AValue)) {}
  const T& Get() const { return FValue; }
  void Set(const T& AValue) {
    if (AValue == FValue) return;
    FValue = AValue;
    FChanged.Invoke();
  }
  // Without notification, as readers fill the settings.
  void Assign(const T& AValue) { FValue = AValue; }
  TdxMulticastEvent<>& Changed() { return FChanged; }

private:
  T FValue;
  TdxMulticastEvent<> FChanged;
};

enum class TdxMailMergeFieldType : uint8_t { Null = 0, DbColumn = 1 };
enum class TdxMailMergeSourceType : uint8_t {
  AddressBook = 0, Database = 1, Document1 = 2, Document2 = 3, EMailProgram = 4, Legacy = 5, Master = 6, Native = 7,
  Text = 8
};

// One entry of a stored field mapping.
class TdxFieldMapData {
public:
  TdxMailMergeSetting<int32_t> ColumnIndex;
  TdxMailMergeSetting<bool> DynamicAddress;
  TdxMailMergeSetting<TdxString> MappedName;
  TdxMailMergeSetting<TdxString> ColumnName;
  TdxMailMergeSetting<TdxMailMergeFieldType> FieldType{TdxMailMergeFieldType::Null};
  TdxMailMergeSetting<int32_t> MergeFieldNameLanguageId;
};

// The stored description of the data source: kept and written back, never opened.
class TdxDataSourceObjectProperties {
public:
  TdxMailMergeSetting<char16_t> ColumnDelimiter;
  TdxMailMergeSetting<bool> FirstRowHeader;
  TdxMailMergeSetting<TdxString> TableName;
  TdxMailMergeSetting<TdxMailMergeSourceType> DataSourceType{TdxMailMergeSourceType::AddressBook};
  TdxMailMergeSetting<TdxString> UdlConnectionString;
  std::vector<std::unique_ptr<TdxFieldMapData>>& FieldsMapData() { return FFieldsMapData; }
  // The stored mapping is not indexed by name, so these find nothing, and merge fields
  // read the data's own columns.
  TdxFieldMapData* FindMapDataByColumnName(const TdxString&) const { return nullptr; }
  TdxFieldMapData* FindMapDataByMapName(const TdxString&) const { return nullptr; }

private:
  std::vector<std::unique_ptr<TdxFieldMapData>> FFieldsMapData;
};

// What a document's stored settings propose as its source, for the user to confirm or
// change. A stored query is shown, never run: a query runs only when the user gives it.
struct TdxMailMergeSourceOffer {
  std::string FFileName;  // UTF-8
  TdxString FTableName;
  TdxString FQuery;
  bool FTextFile = false;
  char16_t FColumnDelimiter = 0;
};

// What the user confirmed: a delimited text file, else the database's table.
std::unique_ptr<TdxMailMergeDataSource> OpenConfirmedSource(const TdxMailMergeSourceOffer& AOffer);

// What a document stores of its mail merge. These are kept and written back as they
// are; nothing here is ever opened or run: the user chooses the source.
class TdxMailMergeProperties {
public:
  // The document's settings, kept among its services so that readers and writers find them.
  static TdxMailMergeProperties& Of(TdxCustomDocumentModel& ADocumentModel);

  TdxMailMergeSetting<TdxMailMergeDestination> Destination{TdxMailMergeDestination::EMail};
  TdxMailMergeSetting<TdxString> DataSource;
  TdxMailMergeSetting<TdxString> ConnectionString;
  TdxMailMergeSetting<TdxString> Query;
  TdxMailMergeSetting<bool> LeaveBlankLines;
  TdxMailMergeSetting<TdxMailMergeDataType> DataType{TdxMailMergeDataType::Native};
  TdxMailMergeSetting<bool> ViewMergedData;
  TdxMailMergeSetting<TdxString> EMailAddressColumnName;
  TdxDataSourceObjectProperties& DataSourceObjectProperties() { return FDataSourceObjectProperties; }
  const TdxDataSourceObjectProperties& DataSourceObjectProperties() const { return FDataSourceObjectProperties; }
  // None without a stored data source.
  std::optional<TdxMailMergeSourceOffer> OfferedSource() const;

private:
  TdxDataSourceObjectProperties FDataSourceObjectProperties;
};

class IzaDiveDizuDocument;

// A merge into a new window asks a handler for the document to fill; none, no merge.
class TdxMailMergeGetTargetDocumentEventArgs : public TdxEventArgs {
public:
  IzaDiveDizuDocument* TargetDocument() const { return FTargetDocument; }
  void SetTargetDocument(IzaDiveDizuDocument* AValue) { FTargetDocument = AValue; }

private:
  IzaDiveDizuDocument* FTargetDocument = nullptr;  // not owned
};
using TdxMailMergeGetTargetDocumentEvent =
    TdxMulticastEvent<void* /*ASender*/, TdxMailMergeGetTargetDocumentEventArgs& /*AArguments*/>;

// The document's mail-merge events, kept among its services beside its settings.
class TdxMailMergeEvents {
public:
  static TdxMailMergeEvents& Of(TdxCustomDocumentModel& ADocumentModel);
  TdxMailMergeGetTargetDocumentEvent& OnMailMergeGetTargetDocument() { return FOnMailMergeGetTargetDocument; }

private:
  TdxMailMergeGetTargetDocumentEvent FOnMailMergeGetTargetDocument;
};

// The options of one merge run.
class TdxMailMergeOptions {
public:
  TdxMailMergeDataSource* GetDataSource() const { return FDataSource; }
  void SetDataSource(TdxMailMergeDataSource* AValue) { FDataSource = AValue; }
  bool GetCopyTemplateStyles() const { return FCopyTemplateStyles; }
  void SetCopyTemplateStyles(bool AValue) { FCopyTemplateStyles = AValue; }
  bool GetHeaderFooterLinkToPrevious() const { return FHeaderFooterLinkToPrevious; }
  void SetHeaderFooterLinkToPrevious(bool AValue) { FHeaderFooterLinkToPrevious = AValue; }
  TzaDiveDizuMergeMode GetMergeMode() const { return FMergeMode; }
  void SetMergeMode(TzaDiveDizuMergeMode AValue) { FMergeMode = AValue; }
  TzaDiveDizuMergeRecords GetMergeRecords() const { return FMergeRecords; }
  void SetMergeRecords(TzaDiveDizuMergeRecords AValue) { FMergeRecords = AValue; }

private:
  TzaDiveDizuMergeMode FMergeMode = TzaDiveDizuMergeMode::NewParagraph;
  TdxMailMergeDataSource* FDataSource = nullptr;  // not owned
  bool FCopyTemplateStyles = false;
  bool FHeaderFooterLinkToPrevious = true;
  TzaDiveDizuMergeRecords FMergeRecords = TzaDiveDizuMergeRecords::All;
};

// Reads the records of one data source; with Selected only its current record.
class TdxOfficeDataController {
public:
  explicit TdxOfficeDataController(TdxMailMergeDataSource* ADataSource = nullptr) { SetDataSource(ADataSource); }
  ~TdxOfficeDataController() { SetDataSource(nullptr); }
  TdxOfficeDataController(const TdxOfficeDataController&) = delete;
  TdxOfficeDataController& operator=(const TdxOfficeDataController&) = delete;

  TdxMailMergeDataSource* GetDataSource() const { return FDataSource; }
  // The controller lets go of a source that is destroyed.
  void SetDataSource(TdxMailMergeDataSource* AValue);
  TzaDiveDizuMergeRecords GetMergeRecords() const { return FMergeRecords; }
  void SetMergeRecords(TzaDiveDizuMergeRecords AValue) { FMergeRecords = AValue; }

  // The source is open and has fields.
  bool GetIsReady() const;
  bool First();
  bool Next();
  int32_t GetFieldIndex(const TdxString& AName) const;
  TdxVariant GetCurrentRowValue(int32_t AIndex) const;
  int32_t GetActiveRecord() const;
  int32_t GetRecordCount() const;

private:
  TdxMailMergeDataSource* FDataSource = nullptr;
  std::optional<TdxMulticastEvent<TdxDataSetLink*>::TToken> FWatch;
  TzaDiveDizuMergeRecords FMergeRecords = TzaDiveDizuMergeRecords::All;
};

class TzaDiveDizuDataControllerAdapter {
public:
  TdxOfficeDataController& GetDataController() { return FDataController; }
  const TdxOfficeDataController& GetDataController() const { return FDataController; }
  // Every field of the data, in order; none without data.
  std::vector<TdxMergeFieldName> GetColumnNames() const;
  // -1 for a name the data lacks; that name is remembered once.
  int32_t GetColumnIndex(const TdxString& AName);
  const std::set<TdxString>& ComplexColumnNames() const { return FComplexColumnNames; }

private:
  TdxOfficeDataController FDataController;
  std::set<TdxString> FComplexColumnNames;
};

class IdxMailMergeDataService : public IdxFieldDataService {
public:
  virtual int32_t GetActiveRecord() const = 0;
  virtual int32_t GetRecordCount() const = 0;
  virtual bool MoveFirstRecord() = 0;
  virtual bool MoveNextRecord() = 0;
  // A service of its own positioned on the first record to merge; null when there
  // is nothing to merge.
  virtual std::shared_ptr<IdxMailMergeDataService> StartMailMerge(const TdxMailMergeOptions& AOptions) = 0;
  virtual void EndMailMerge(IdxMailMergeDataService& AService) = 0;
};

class TdxMailMergeDataService : public IdxMailMergeDataService {
public:
  // The document's own service reads the data source of the document's mail-merge options.
  explicit TdxMailMergeDataService(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  explicit TdxMailMergeDataService(std::unique_ptr<TzaDiveDizuDataControllerAdapter> AAdapter)
      : FOwnAdapter(std::move(AAdapter)) {}
  // Registers a service of its own in the document under both interfaces.
  static void Register(TdxDocumentModel& ADocumentModel);

  bool GetBoundMode() const override;
  // The internal error when unbound; "<<name>>" while merged data is not shown.
  TdxVariant GetFieldValue(const TdxString& AFieldName, bool AMappedField, TdxMailMergeDataMode AMode,
                           TdxField& AField, TdxSimplePieceTable& APieceTable) override;
  int32_t GetActiveRecord() const override { return Adapter().GetDataController().GetActiveRecord(); }
  int32_t GetRecordCount() const override { return Adapter().GetDataController().GetRecordCount(); }
  bool MoveFirstRecord() override { return Adapter().GetDataController().First(); }
  bool MoveNextRecord() override { return Adapter().GetDataController().Next(); }
  std::shared_ptr<IdxMailMergeDataService> StartMailMerge(const TdxMailMergeOptions& AOptions) override;
  void EndMailMerge(IdxMailMergeDataService& AService) override;

  TzaDiveDizuDataControllerAdapter& Adapter() const;

private:
  TdxMailMergeDataSource* OwnDataSource() const;

  TdxDocumentModel* FDocumentModel = nullptr;
  std::unique_ptr<TzaDiveDizuDataControllerAdapter> FOwnAdapter;
  // The document's own adapter, following the options' source.
  mutable std::unique_ptr<TzaDiveDizuDataControllerAdapter> FDocumentAdapter;
};
