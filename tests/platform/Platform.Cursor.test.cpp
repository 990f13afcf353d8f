/*
 * Checks the busy cursor and the registry of custom cursors. An hourglass object starts the busy
 * state on the current backend when constructed and ends it when destroyed, so scopes control the
 * nesting. The backend and the registry are global, so the tests remove what they install.
 */
#include "platform/Platform.Cursor.h"

#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts open busy states; a Depth of 0 at the end means that begins and ends balance.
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
      // Unwinding destroys the inner hourglass before the handler runs, so the depth is back to 1
      // after it.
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
  // The hourglass must remember its backend; ending on the current one would leave 1 here and -1
  // on the second.
  EXPECT_EQ(first->Depth, 0);
  EXPECT_EQ(second->Depth, 0);
  SetBusyCursorBackend(nullptr);
}

}  // namespace

namespace {

TdxCursorImage OnePixel(uint32_t AColor, TdxPoint AHotSpot) {
  TdxCursorImage image{TdxBitmap::Create(1, 1, AColor), AHotSpot};
  return image;
}

TEST(Cursor, ARegisteredCursorIsFoundByItsNumberUntilUnregistered) {
  RegisterCursor(901, OnePixel(0xFF000000, {0, 0}));
  // Registering a number again replaces the earlier cursor.
  RegisterCursor(901, OnePixel(0xFFFFFFFF, {3, 4}));
  const auto cursor = FindRegisteredCursor(901);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->HotSpot, (TdxPoint{3, 4}));
  EXPECT_EQ(cursor->Image.Pixel(0, 0), 0xFFFFFFFFu);
  UnregisterCursor(901);
  EXPECT_EQ(FindRegisteredCursor(901), nullptr);
  // Still readable by whoever held it.
  EXPECT_EQ(cursor->HotSpot, (TdxPoint{3, 4}));
}

TEST(Cursor, OnlyPositiveNumbersCanBeRegistered) {
  EXPECT_THROW(RegisterCursor(0, OnePixel(0, {})), EPlatformArgument);
  EXPECT_THROW(RegisterCursor(-4, OnePixel(0, {})), EPlatformArgument);
  // Looking up an invalid number gives null, while registering one raises.
  EXPECT_EQ(FindRegisteredCursor(-4), nullptr);
}

}  // namespace
