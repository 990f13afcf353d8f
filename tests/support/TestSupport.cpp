/*
 * Gives the tests their data folder, the text of raised exceptions, a temporary C locale and file
 * conversions by an installed soffice. A conversion object owns one scratch folder from
 * construction to destruction: the inputs are written there, a shell command converts them into
 * its "out" subfolder, and the results are read back as bytes. Failures are reported to GoogleTest
 * without stopping the test, so callers also get an empty or false result to act on.
 */
#include "support/TestSupport.h"

#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace velmo::test {

// The environment variable wins over the path compiled in. One that is set but empty still counts
// as set and gives an empty path.
std::filesystem::path DataPath() {
  const char* dir = std::getenv("VELMO_TEST_DATA");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(VELMO_TEST_DATA_DEFAULT);
}

// Only EPlatformException is caught; an exception of another type passes through to the caller.
std::u16string MessageOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EPlatformException& E) {
    return E.Message();
  }
  return u"<nothing raised>";
}

// Called with a null locale, setlocale only reports the current one. Its answer is copied into a
// string because a later setlocale call may overwrite the C library's buffer.
TScopedProcessLocale::TScopedProcessLocale(const char* ALocale) : FPrevious(std::setlocale(LC_ALL, nullptr)) {
  // A refused locale leaves the current one in force, so the destructor's restoring is harmless
  // then.
  if (!std::setlocale(LC_ALL, ALocale)) ADD_FAILURE() << "the locale " << ALocale << " is not installed";
}

TScopedProcessLocale::~TScopedProcessLocale() { std::setlocale(LC_ALL, FPrevious.c_str()); }

bool TOfficeConversion::Available() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

TOfficeConversion::TOfficeConversion() {
  static std::atomic<int> counter = 0;
  // The process id keeps parallel test programs apart and the counter the objects within one
  // program: velmo-office-1234-0, then velmo-office-1234-1.
  FFolder = std::filesystem::temp_directory_path() /
            ("velmo-office-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so a folder left by an earlier run may bear this name; its old results
  // must not pass for new ones.
  std::filesystem::remove_all(FFolder);
  std::filesystem::create_directories(FFolder);
}

TOfficeConversion::~TOfficeConversion() {
  // The overload with an error code does not report a failed removal by throwing, which in a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(FFolder, ignored);
}

std::vector<uint8_t> TOfficeConversion::Convert(const std::string& AFileName, std::string_view AContent,
                                                const std::string& AFormat, const std::string& AInputFilter) const {
  if (!Run({{AFileName, std::string(AContent)}}, AFormat, AInputFilter)) return {};
  return Converted(AFileName, AFormat);
}

std::map<std::string, std::vector<uint8_t>> TOfficeConversion::ConvertAll(
    const std::map<std::string, std::string>& AFiles, const std::string& AFormat) const {
  std::map<std::string, std::vector<uint8_t>> result;
  const bool ran = Run(AFiles, AFormat, "");
  // Each input name gets an entry even when the run failed, so callers can look up any name they
  // passed in.
  for (const auto& [name, content] : AFiles) result[name] = ran ? Converted(name, AFormat) : std::vector<uint8_t>();
  return result;
}

bool TOfficeConversion::Run(const std::map<std::string, std::string>& AFiles, const std::string& AFormat,
                            const std::string& AInputFilter) const {
  std::string names;
  for (const auto& [name, content] : AFiles) {
    // The unnamed stream is closed at the end of its statement, so the content is written out
    // before soffice starts. Binary mode keeps the bytes as given.
    std::ofstream(FFolder / name, std::ios::binary) << content;
    names += " '" + name + "'";
  }
  const std::string filter = AInputFilter.empty() ? "" : " --infilter=\"" + AInputFilter + "\"";
  // The other program in one locale whatever the test's: its own output takes the locale's
  // units (centimetres under a Czech one).
  const std::string command = "cd '" + FFolder.string() + "' && HOME='" + FFolder.string() +
                              "' LC_ALL=C.UTF-8 soffice --headless" + filter + " --convert-to " + AFormat +
                              " --outdir out" + names + " >soffice.log 2>&1";
  // The other program, started afresh on a loaded machine, now and then ends at once without
  // converting; a fault of our file fails every time, so a few tries tell the two apart.
  constexpr int Tries = 3;
  // A zero exit status alone is not enough; each expected output must exist as well.
  for (int i = 0; i < Tries; ++i)
    if (std::system(command.c_str()) == 0 && AllConverted(AFiles, AFormat)) return true;
  std::ifstream log(FFolder / "soffice.log");
  ADD_FAILURE() << "soffice failed " << Tries << " times: " << std::string(std::istreambuf_iterator<char>(log), {});
  return false;
}

bool TOfficeConversion::AllConverted(const std::map<std::string, std::string>& AFiles,
                                     const std::string& AFormat) const {
  for (const auto& [name, content] : AFiles)
    if (!std::filesystem::exists(ConvertedPath(name, AFormat))) return false;
  return true;
}

// The input's extension is replaced, not extended: "a.docx" converted to "rtf" is out/a.rtf. Files
// of one run must therefore differ in more than their extension, or they share an output.
std::filesystem::path TOfficeConversion::ConvertedPath(const std::string& AFileName, const std::string& AFormat) const {
  return FFolder / "out" / std::filesystem::path(AFileName).replace_extension("." + AFormat);
}

std::vector<uint8_t> TOfficeConversion::Converted(const std::string& AFileName, const std::string& AFormat) const {
  std::ifstream converted(ConvertedPath(AFileName, AFormat), std::ios::binary);
  // A file that could not be opened yields no characters, hence an empty vector.
  return {std::istreambuf_iterator<char>(converted), std::istreambuf_iterator<char>()};
}

}  // namespace velmo::test
