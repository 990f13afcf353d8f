#include "platform/qt/Qt.Shell.h"

#include <gtest/gtest.h>

namespace {

// A malformed address never reaches the desktop's handlers.
TEST(QtShellOpener, AMalformedAddressIsNotHandedOn) {
  TdxQtShellOpener opener;
  EXPECT_FALSE(opener.OpenAddress(u"http://exa mple.org/"));
  EXPECT_FALSE(opener.OpenAddress(u""));
}

}  // namespace
