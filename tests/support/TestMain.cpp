// The test programs' start: GoogleTest's, with the locale settings of the Czech editor
// pinned first, so that no test depends on the locale of the machine it runs on. The
// tests of the locale itself set the environment they read. The C library's locale is
// taken from the environment as the window toolkit takes it in the editor, so that a run
// under LC_ALL=cs_CZ.UTF-8 writes and reads files under a locale with a decimal comma.

#include "platform/Platform.Culture.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string_view>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  constexpr std::string_view TestLocale = "cs_CZ.UTF-8";
  SetAnsiCodePage(AnsiCodePageOfLocale(TestLocale));
  TdxCultureController::SetCurrentLocale(LocaleCultureName(TestLocale));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
