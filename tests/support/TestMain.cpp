// The test programs' start: GoogleTest's, with the locale settings of the Czech editor
// pinned first, so that no test depends on the locale of the machine it runs on. The
// tests of the locale itself set the environment they read. The C library's locale is
// taken from the environment as the window toolkit takes it in the editor, so that a run
// under LC_ALL=cs_CZ.UTF-8 writes and reads files under a locale with a decimal comma.
// Each program keeps its scratch files in a temporary folder of its own: a test and its
// twin under the Czech locale run side by side and would share a file of a fixed name.

#include "platform/Platform.Culture.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Locale.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  constexpr std::string_view TestLocale = "cs_CZ.UTF-8";
  SetAnsiCodePage(AnsiCodePageOfLocale(TestLocale));
  TdxCultureController::SetCurrentLocale(LocaleCultureName(TestLocale));
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("velmo-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  ::setenv("TMPDIR", scratch.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return result;
}
