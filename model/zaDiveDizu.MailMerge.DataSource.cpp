/*
 * Holds the table and its cursor, which runs from 0 to the record count, the count itself meaning
 * past the end; Open replaces both.
 */
#include "model/zaDiveDizu.MailMerge.DataSource.h"

#include <algorithm>

int32_t TdxMailMergeDataSource::FieldIndex(const TdxString& AName) const {
  for (int32_t i = 0; i < FieldCount(); ++i)
    if (FFields[i].FName == AName) return i;
  return -1;
}

void TdxMailMergeDataSource::MoveTo(int32_t ARecord) {
  FActiveRecord = std::clamp(ARecord, 0, RecordCount());
}

TdxVariant TdxMailMergeDataSource::Value(int32_t AFieldIndex) const {
  if (Eof() || AFieldIndex < 0 || AFieldIndex >= FieldCount()) return {};
  const TRecord& record = FRecords[FActiveRecord];
  // A record may be shorter than the field list: with three fields and two values, index 2 gives
  // empty.
  return AFieldIndex < static_cast<int32_t>(record.size()) ? record[AFieldIndex] : TdxVariant();
}

void TdxMailMergeDataSource::Open(std::vector<TdxMailMergeDataField> AFields, std::vector<TRecord> ARecords) {
  FFields = std::move(AFields);
  FRecords = std::move(ARecords);
  FActiveRecord = 0;
  FActive = true;
}
