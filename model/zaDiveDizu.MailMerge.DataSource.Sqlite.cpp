/*
 * Runs one query on a SQLite file and copies its whole result into the base class's table.
 * OpenTable builds a SELECT over the quoted name and goes through OpenQuery, which opens, prepares
 * and steps. Open is called only after the last row, so a failure midway leaves the earlier table
 * as it was.
 */
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.Unicode.h"

#include <sqlite3.h>

#include <memory>

namespace {

struct TCloseDatabase {
  void operator()(sqlite3* ADatabase) const { sqlite3_close_v2(ADatabase); }
};
struct TFinalizeStatement {
  void operator()(sqlite3_stmt* AStatement) const { sqlite3_finalize(AStatement); }
};

// The message belongs to the connection, so it is converted into the exception before unwinding
// closes the database. A null handle means SQLite could not allocate one.
[[noreturn]] void Fail(sqlite3* ADatabase) {
  throw EzaDiveDizuException(Utf8ToUtf16(ADatabase ? sqlite3_errmsg(ADatabase) : "out of memory"));
}

TdxVariant ColumnValue(sqlite3_stmt* AStatement, int AColumn) {
  // The type is asked for each value, since a SQLite column may hold different types in different
  // rows.
  switch (sqlite3_column_type(AStatement, AColumn)) {
    case SQLITE_INTEGER: return TdxVariant(static_cast<int64_t>(sqlite3_column_int64(AStatement, AColumn)));
    case SQLITE_FLOAT: return TdxVariant(sqlite3_column_double(AStatement, AColumn));
    case SQLITE_NULL: return {};
    default:
      return TdxVariant(Utf8ToUtf16(reinterpret_cast<const char*>(sqlite3_column_text(AStatement, AColumn))));
  }
}

}  // namespace

// The name a"b becomes "a""b"; undoubled, its inner quote would end the identifier.
TdxString TdxSqliteMailMergeDataSource::QuoteIdentifier(const TdxString& AName) {
  TdxString quoted = u"\"";
  for (const char16_t c : AName) {
    quoted += c;
    if (c == u'"') quoted += c;
  }
  return quoted + u"\"";
}

void TdxSqliteMailMergeDataSource::OpenTable(const std::string& AFileName, const TdxString& ATableName) {
  OpenQuery(AFileName, u"SELECT * FROM " + QuoteIdentifier(ATableName));
}

void TdxSqliteMailMergeDataSource::OpenQuery(const std::string& AFileName, const TdxString& AQuery) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(AFileName.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually returns a handle even when opening fails, so the guard takes it before the
  // result is checked.
  const std::unique_ptr<sqlite3, TCloseDatabase> database(raw);
  if (opened != SQLITE_OK) Fail(raw);
  sqlite3_stmt* rawStatement = nullptr;
  const std::string sql = Utf16ToUtf8(AQuery);
  if (sqlite3_prepare_v2(raw, sql.c_str(), static_cast<int>(sql.size()), &rawStatement, nullptr) != SQLITE_OK)
    Fail(raw);
  // Declared after the database guard, so it is finalized before the connection closes. An empty
  // query prepares to a null statement, which the next check turns away.
  const std::unique_ptr<sqlite3_stmt, TFinalizeStatement> statement(rawStatement);
  // A read-only database still runs statements that write to temporary tables.
  if (!rawStatement || !sqlite3_stmt_readonly(rawStatement))
    throw EzaDiveDizuException(u"The query does not only read.");
  std::vector<TdxMailMergeDataField> fields;
  for (int i = 0; i < sqlite3_column_count(rawStatement); ++i) {
    const TdxString name = Utf8ToUtf16(sqlite3_column_name(rawStatement, i));
    fields.push_back({name, name});
  }
  std::vector<TRecord> records;
  int step;
  while ((step = sqlite3_step(rawStatement)) == SQLITE_ROW) {
    TRecord record;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) record.push_back(ColumnValue(rawStatement, i));
    records.push_back(std::move(record));
  }
  // The loop also stops on an error; only SQLITE_DONE means that the result is complete.
  if (step != SQLITE_DONE) Fail(raw);
  Open(std::move(fields), std::move(records));
}
