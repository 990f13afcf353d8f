#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::test {

// The folder of the repository's test files (tests/data), from VELMO_TEST_DATA.
std::filesystem::path DataPath();

// The message of the platform exception AAction raises, "<nothing raised>" without one.
std::u16string MessageOf(const std::function<void()>& AAction);

// The C library's locale set to ALocale ("cs_CZ.UTF-8") for the scope, as a host such as
// the toolkit sets it from the environment; a locale the machine lacks fails the test.
class TScopedProcessLocale {
public:
  explicit TScopedProcessLocale(const char* ALocale);
  TScopedProcessLocale(const TScopedProcessLocale&) = delete;
  TScopedProcessLocale& operator=(const TScopedProcessLocale&) = delete;
  ~TScopedProcessLocale();

private:
  std::string FPrevious;
};

// The locales with a decimal comma that machine text must not follow.
inline constexpr const char* CommaLocales[] = {"cs_CZ.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};

// Conversions by LibreOffice for the interoperability tests, run headless in a scratch
// folder of their own with the profile there too, so parallel tests never share one.
class TOfficeConversion {
public:
  // Whether soffice is on the path; the tests skip without it.
  static bool Available();

  TOfficeConversion();
  TOfficeConversion(const TOfficeConversion&) = delete;
  TOfficeConversion& operator=(const TOfficeConversion&) = delete;
  ~TOfficeConversion();

  // Writes AContent as AFileName and converts it to AFormat ("rtf", "doc" ...), reading it
  // with AInputFilter when one is named; the converted file's bytes, empty when it failed.
  std::vector<uint8_t> Convert(const std::string& AFileName, std::string_view AContent, const std::string& AFormat,
                               const std::string& AInputFilter = "") const;
  // Many files in one run of the program, which takes seconds to start: AFiles' names and
  // contents in, the converted files' bytes out by those names (empty where one failed).
  std::map<std::string, std::vector<uint8_t>> ConvertAll(const std::map<std::string, std::string>& AFiles,
                                                         const std::string& AFormat) const;

private:
  // Writes the files and converts them; false when the program fails.
  bool Run(const std::map<std::string, std::string>& AFiles, const std::string& AFormat,
           const std::string& AInputFilter) const;
  std::vector<uint8_t> Converted(const std::string& AFileName, const std::string& AFormat) const;
  bool AllConverted(const std::map<std::string, std::string>& AFiles, const std::string& AFormat) const;
  std::filesystem::path ConvertedPath(const std::string& AFileName, const std::string& AFormat) const;

  std::filesystem::path FFolder;
};

}  // namespace velmo::test
