/*
 * Turns INI text into a list of sections, each a list of key and value pairs, and answers lookups
 * by scanning those lists in order. Parse cuts one line at a time from the front of the text and
 * files each pair under the section last opened. Reading and parsing share the same case-blind
 * search, so a name that parsing treats as a repeat is also one that a lookup finds.
 */
#include "app/VelmoEditor.IniFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

bool EqualsIgnoringCase(std::string_view A, std::string_view B) {
  // Only A to Z are folded, so the bytes of non-ASCII UTF-8 letters must match exactly.
  const auto lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [&](char X, char Y) { return lower(X) == lower(Y); });
}

std::string_view Trimmed(std::string_view AText) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const size_t first = AText.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return AText.substr(first, AText.find_last_not_of(blanks) - first + 1);
}

std::string_view Unquoted(std::string_view AValue) {
  // The size check keeps a lone quote from counting as both its opening and closing one.
  if (AValue.size() >= 2 && (AValue.front() == '"' || AValue.front() == '\'') && AValue.back() == AValue.front())
    return AValue.substr(1, AValue.size() - 2);
  return AValue;
}

}  // namespace

TdxIniFile::TdxIniFile(const std::filesystem::path& AFileName) {
  // Binary mode hands Parse the bytes as stored; the carriage return of a CRLF line end goes with
  // the trimming.
  std::ifstream file(AFileName, std::ios::binary);
  if (!file) return;
  Parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

void TdxIniFile::Parse(std::string_view AText) {
  if (AText.starts_with("\xEF\xBB\xBF")) AText.remove_prefix(3);
  // The nameless section takes keys that precede any header. Adding a section may move the others
  // in memory, so this pointer is renewed from each SectionFor call and never kept across one.
  TSection* current = &SectionFor({});
  while (!AText.empty()) {
    const size_t end = AText.find('\n');
    const std::string_view line = Trimmed(AText.substr(0, end));
    AText = end == std::string_view::npos ? std::string_view{} : AText.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // For "[1029]" the bracket is at 5, so four characters from index 1 give "1029". Without a
      // closing bracket the rest of the line is the name. A repeated header reopens the earlier
      // section.
      current = &SectionFor(Trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty() || FindValue(*current, key)) continue;
    // Only the first '=' splits, so "a=b=c" stores "b=c" under "a". Trimming comes before
    // unquoting, which keeps blanks inside the quotes.
    current->Values.emplace_back(key, Unquoted(Trimmed(line.substr(equals + 1))));
  }
}

TdxIniFile::TSection& TdxIniFile::SectionFor(std::string_view AName) {
  for (TSection& section : FSections)
    if (EqualsIgnoringCase(section.Name, AName)) return section;
  return FSections.emplace_back(TSection{std::string(AName), {}});
}

const TdxIniFile::TSection* TdxIniFile::FindSection(std::string_view AName) const {
  for (const TSection& section : FSections)
    if (EqualsIgnoringCase(section.Name, AName)) return &section;
  return nullptr;
}

const std::string* TdxIniFile::FindValue(const TSection& ASection, std::string_view AKey) {
  for (const auto& [key, value] : ASection.Values)
    if (EqualsIgnoringCase(key, AKey)) return &value;
  return nullptr;
}

std::string TdxIniFile::ReadString(std::string_view ASection, std::string_view AKey, std::string_view ADefault) const {
  const TSection* section = FindSection(ASection);
  const std::string* value = section ? FindValue(*section, AKey) : nullptr;
  return value ? *value : std::string(ADefault);
}

bool TdxIniFile::HasKey(std::string_view ASection, std::string_view AKey) const {
  const TSection* section = FindSection(ASection);
  return section && FindValue(*section, AKey);
}

// The nameless section is left out, though an empty name still reads its keys.
std::vector<std::string> TdxIniFile::Sections() const {
  std::vector<std::string> result;
  for (const TSection& section : FSections)
    if (!section.Name.empty()) result.push_back(section.Name);
  return result;
}

std::vector<std::pair<std::string, std::string>> TdxIniFile::SectionValues(std::string_view ASection) const {
  const TSection* section = FindSection(ASection);
  return section ? section->Values : std::vector<std::pair<std::string, std::string>>{};
}
