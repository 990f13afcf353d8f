/*
 * Checks that opening an address or a file reports failure while no backend is installed, and that
 * the recording backend reports success and keeps what it was asked.
 */
#include "platform/Platform.Shell.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellOpener, WithoutABackendNothingOpensAndTheRecordingOneKeepsWhatItWasAsked) {
  EXPECT_FALSE(GetShellOpener().OpenAddress(u"https://example.org"));
  EXPECT_FALSE(GetShellOpener().OpenFile("/tmp/a.txt"));
  auto recording = std::make_shared<TdxRecordingShellOpener>();
  SetShellOpener(recording);
  EXPECT_TRUE(GetShellOpener().OpenAddress(u"mailto:ann@example.org"));
  EXPECT_TRUE(GetShellOpener().OpenFile("/tmp/a.txt"));
  EXPECT_EQ(recording->Addresses, std::vector<std::u16string>{u"mailto:ann@example.org"});
  EXPECT_EQ(recording->Files, std::vector<std::filesystem::path>{"/tmp/a.txt"});
  // Null takes the recording backend out of the shared opener, so later tests do not meet it.
  SetShellOpener(nullptr);
  EXPECT_FALSE(GetShellOpener().OpenAddress(u"https://example.org"));
}

}  // namespace
