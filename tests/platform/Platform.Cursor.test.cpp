#include "platform/Platform.Cursor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TCountingBackend : public IdxBusyCursorBackend {
public:
  void BeginBusy() override { ++Depth; }
  void EndBusy() override { --Depth; }
  int Depth = 0;
};

TEST(Cursor, HourglassNestsAndEndsAlsoOnFailure) {
  auto backend = std::make_shared<TCountingBackend>();
  SetBusyCursorBackend(backend);
  {
    TdxHourglassCursor outer;
    EXPECT_EQ(backend->Depth, 1);
    try {
      TdxHourglassCursor inner;
      EXPECT_EQ(backend->Depth, 2);
      throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(backend->Depth, 1);
  }
  EXPECT_EQ(backend->Depth, 0);
  SetBusyCursorBackend(nullptr);
}

TEST(Cursor, HourglassDoesNothingWithoutAScreen) {
  SetBusyCursorBackend(nullptr);
  TdxHourglassCursor hourglass;
  SUCCEED();
}

}  // namespace
