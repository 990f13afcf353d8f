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
  auto removed = std::make_shared<TCountingBackend>();
  SetBusyCursorBackend(removed);
  SetBusyCursorBackend(nullptr);
  TdxHourglassCursor hourglass;
  EXPECT_EQ(removed->Depth, 0);
}

TEST(Cursor, HourglassEndsOnTheBackendThatBeganIt) {
  auto first = std::make_shared<TCountingBackend>();
  auto second = std::make_shared<TCountingBackend>();
  SetBusyCursorBackend(first);
  {
    TdxHourglassCursor hourglass;
    SetBusyCursorBackend(second);
  }
  EXPECT_EQ(first->Depth, 0);
  EXPECT_EQ(second->Depth, 0);
  SetBusyCursorBackend(nullptr);
}

}  // namespace
