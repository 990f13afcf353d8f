/*
 * Turns the bytes of a delimited text file into the fields and records of a mail-merge source.
 * OpenFile reads the bytes, DecodeText picks the encoding from the byte-order mark, and OpenText
 * splits the text into rows, names the fields from the first and hands the others to the base
 * class's Open. That call comes last, so a file that cannot be opened leaves the earlier table in
 * place.
 */
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.Unicode.h"

#include <fstream>
#include <iterator>

namespace {

TdxString DecodeUtf16(const std::string& ABytes, bool ABigEndian) {
  TdxString text;
  // Starts behind the two-byte mark and drops an odd last byte. Little-endian 41 00 becomes
  // 0x0041, the letter A.
  for (size_t i = 2; i + 1 < ABytes.size(); i += 2) {
    const auto first = static_cast<uint8_t>(ABytes[i]);
    const auto second = static_cast<uint8_t>(ABytes[i + 1]);
    text += static_cast<char16_t>(ABigEndian ? (first << 8) | second : (second << 8) | first);
  }
  return text;
}

// Rows of values; a quoted value runs to its closing quote, "" stands for one quote.
std::vector<std::vector<TdxString>> ParseRows(const TdxString& AText, char16_t ADelimiter) {
  std::vector<std::vector<TdxString>> rows;
  std::vector<TdxString> row;
  TdxString value;
  bool quoted = false;
  // Tells a blank line, which gives no row, from a row of empty values: a line holding just the
  // delimiter gives two.
  bool any = false;
  auto endValue = [&] {
    row.push_back(std::move(value));
    value.clear();
  };
  auto endRow = [&] {
    endValue();
    rows.push_back(std::move(row));
    row.clear();
    any = false;
  };
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t c = AText[i];
    if (quoted) {
      // Inside quotes, "a""b" yields a"b: the first quote of the pair looks ahead and takes the
      // second as text.
      if (c != u'"') value += c;
      else if (i + 1 < AText.size() && AText[i + 1] == u'"') value += AText[++i];
      else quoted = false;
      continue;
    }
    if (c == u'"') quoted = any = true;
    else if (c == ADelimiter) endValue(), any = true;
    else if (c == u'\n' || c == u'\r') {
      // CR LF counts as one break; a lone CR or LF ends the row too.
      if (c == u'\r' && i + 1 < AText.size() && AText[i + 1] == u'\n') ++i;
      if (any || !value.empty()) endRow();
    } else value += c, any = true;
  }
  // The last row may lack a line break.
  if (any || !value.empty()) endRow();
  return rows;
}

}  // namespace

TdxString TdxCsvMailMergeDataSource::DecodeText(const std::string& ABytes) {
  if (ABytes.starts_with("\xEF\xBB\xBF")) return Utf8ToUtf16(std::string_view(ABytes).substr(3));
  if (ABytes.starts_with("\xFF\xFE")) return DecodeUtf16(ABytes, false);
  if (ABytes.starts_with("\xFE\xFF")) return DecodeUtf16(ABytes, true);
  return Utf8ToUtf16(ABytes);
}

void TdxCsvMailMergeDataSource::OpenFile(const std::string& AFileName, char16_t ADelimiter) {
  std::ifstream file(AFileName, std::ios::binary);
  if (!file) throw EzaDiveDizuException(u"Cannot open " + Utf8ToUtf16(AFileName));
  OpenText(DecodeText(std::string(std::istreambuf_iterator<char>(file), {})), ADelimiter);
}

void TdxCsvMailMergeDataSource::OpenText(const TdxString& AText, char16_t ADelimiter) {
  std::vector<std::vector<TdxString>> rows = ParseRows(AText, ADelimiter ? ADelimiter : u',');
  std::vector<TdxMailMergeDataField> fields;
  if (!rows.empty())
    for (const TdxString& name : rows.front()) fields.push_back({name, name});
  std::vector<TRecord> records;
  // Rows keep their own length; Value answers empty for the fields a short row lacks.
  for (size_t r = 1; r < rows.size(); ++r) {
    TRecord record;
    for (TdxString& value : rows[r]) record.emplace_back(std::move(value));
    records.push_back(std::move(record));
  }
  Open(std::move(fields), std::move(records));
}
