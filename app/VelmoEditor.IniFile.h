#pragma once

// The program's INI files: "[section]" lines and "key=value" lines, read as the
// desktop's private-profile functions read them. Section and key names compare without
// regard to ASCII case, the first of two equal keys wins, names and values lose their
// surrounding blanks, a value wrapped in one pair of matching quotes loses them, and
// lines starting with ';' or '#' are comments. Text is UTF-8 (a leading byte-order
// mark is skipped); a key before any section belongs to no section.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TdxIniFile {
public:
  TdxIniFile() = default;
  // A missing or unreadable file reads as an empty one.
  explicit TdxIniFile(const std::filesystem::path& AFileName);

  void Parse(std::string_view AText);

  // ADefault when the section or the key is missing; an empty value stays empty.
  std::string ReadString(std::string_view ASection, std::string_view AKey, std::string_view ADefault) const;
  bool HasKey(std::string_view ASection, std::string_view AKey) const;
  // In file order.
  std::vector<std::string> Sections() const;
  // Every key of the section with its value, in file order, without repeats.
  std::vector<std::pair<std::string, std::string>> SectionValues(std::string_view ASection) const;

private:
  struct TSection {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Values;
  };
  const TSection* FindSection(std::string_view AName) const;
  TSection& SectionFor(std::string_view AName);
  static const std::string* FindValue(const TSection& ASection, std::string_view AKey);

  std::vector<TSection> FSections;
};
