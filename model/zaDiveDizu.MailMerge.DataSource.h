#pragma once

// The records a mail merge reads: a read-only table of named fields with a current
// record. The sources read their whole table when opened, so moving is exact and
// the record count is the table's. A source is the data-set link the mail-merge
// options hold. Opening is always the user's choice of file and table or query;
// nothing stored in a document opens a source.

#include "foundation/zaDiveDizu.Options.h"
#include "platform/Platform.Variant.h"

#include <cstdint>
#include <string>
#include <vector>

struct TdxMailMergeDataField {
  TdxString FName;
  TdxString FDisplayLabel;
};

class TdxMailMergeDataSource : public TdxDataSetLink {
public:
  using TRecord = std::vector<TdxVariant>;

  bool Active() const { return FActive; }
  int32_t FieldCount() const { return static_cast<int32_t>(FFields.size()); }
  const TdxMailMergeDataField& Field(int32_t AIndex) const { return FFields.at(AIndex); }
  // -1 for a name the source lacks; names match exactly.
  int32_t FieldIndex(const TdxString& AName) const;
  int32_t RecordCount() const { return static_cast<int32_t>(FRecords.size()); }
  // -1 without records.
  int32_t ActiveRecord() const { return FRecords.empty() ? -1 : FActiveRecord; }
  void First() { FActiveRecord = 0; }
  void Next() { if (FActiveRecord < RecordCount()) ++FActiveRecord; }
  // Moves to a record; the user's choice of the current one.
  void MoveTo(int32_t ARecord);
  bool Eof() const { return FActiveRecord >= RecordCount(); }
  // Empty outside the fields or past the last record.
  TdxVariant Value(int32_t AFieldIndex) const;
  // Views of the records stop following the current one while a merge walks them; calls nest.
  void DisableControls() { ++FDisableControlsCount; }
  void EnableControls() {
    if (FDisableControlsCount > 0) --FDisableControlsCount;
  }
  bool ControlsDisabled() const { return FDisableControlsCount > 0; }

protected:
  // Takes the table over and goes to its first record.
  void Open(std::vector<TdxMailMergeDataField> AFields, std::vector<TRecord> ARecords);

private:
  std::vector<TdxMailMergeDataField> FFields;
  std::vector<TRecord> FRecords;
  int32_t FActiveRecord = 0;
  int32_t FDisableControlsCount = 0;
  bool FActive = false;
};

// A table or a query of a SQLite database file, opened read-only. A table name is
// quoted as one identifier; a query is run only when the user gives it.
class TdxSqliteMailMergeDataSource : public TdxMailMergeDataSource {
public:
  // Raise EzaDiveDizuException with the database's message on failure.
  void OpenTable(const std::string& AFileName, const TdxString& ATableName);
  void OpenQuery(const std::string& AFileName, const TdxString& AQuery);
  // "name" with every quote doubled.
  static TdxString QuoteIdentifier(const TdxString& AName);
};

// A delimited text file: the first row names the fields, a UTF-8 or UTF-16 byte-order
// mark is honoured (UTF-8 without one), quoted values may hold delimiters, doubled
// quotes and line breaks.
class TdxCsvMailMergeDataSource : public TdxMailMergeDataSource {
public:
  // ADelimiter 0 means ",". Raises EzaDiveDizuException when the file cannot be read.
  void OpenFile(const std::string& AFileName, char16_t ADelimiter = 0);
  void OpenText(const TdxString& AText, char16_t ADelimiter = 0);
  static TdxString DecodeText(const std::string& ABytes);
};
