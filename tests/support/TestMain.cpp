// The test programs' start: GoogleTest's, with the locale settings of the Czech editor
// pinned first, so that no test depends on the locale of the machine it runs on. The
// tests of the locale itself set the environment they read.

#include "platform/Platform.Culture.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Locale.h"

#include <gtest/gtest.h>

#include <string_view>

int main(int argc, char** argv) {
  constexpr std::string_view TestLocale = "cs_CZ.UTF-8";
  SetAnsiCodePage(AnsiCodePageOfLocale(TestLocale));
  TdxCultureController::SetCurrentLocale(LocaleCultureName(TestLocale));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
