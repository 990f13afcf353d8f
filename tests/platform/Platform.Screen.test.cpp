/*
 * Checks the screen values returned before a screen is registered, while one is, and after it is
 * removed. The registered screen is shared by the process, so each test ends by registering null,
 * which brings the defaults back for the next one.
 */
#include "platform/Platform.Screen.h"

#include <gtest/gtest.h>

namespace {

// Overrides the DPI alone; the screens derived from it below each add the one value under test.
class TFixedScreen : public IdxScreen {
public:
  explicit TFixedScreen(float ADpi) : FDpi(ADpi) {}
  float LogicalDpiY() const override { return FDpi; }

private:
  float FDpi;
};

TEST(Screen, DefaultDpiUntilAScreenIsRegistered) {
  EXPECT_EQ(GetScreenLogicalDpiY(), DefaultScreenDpi);
  RegisterScreen(std::make_shared<TFixedScreen>(144));
  EXPECT_EQ(GetScreenLogicalDpiY(), 144);
  RegisterScreen(nullptr);
  EXPECT_EQ(GetScreenLogicalDpiY(), 96);
}

TEST(Screen, WhiteWindowUntilAScreenTellsItsColour) {
  class TDarkScreen : public TFixedScreen {
  public:
    TDarkScreen() : TFixedScreen(96) {}
    uint32_t WindowColor() const override { return 0xFF202020; }
  };
  // This holds only if no earlier test left a screen registered.
  EXPECT_EQ(GetScreenWindowColor(), 0xFFFFFFFFu);
  RegisterScreen(std::make_shared<TDarkScreen>());
  EXPECT_EQ(GetScreenWindowColor(), 0xFF202020u);
  RegisterScreen(nullptr);
  EXPECT_EQ(GetScreenWindowColor(), 0xFFFFFFFFu);
}

TEST(Screen, FourPixelDragDistanceUntilAScreenTellsItsOwn) {
  class TCoarseScreen : public TFixedScreen {
  public:
    TCoarseScreen() : TFixedScreen(96) {}
    int32_t StartDragDistance() const override { return 10; }
  };
  EXPECT_EQ(GetScreenStartDragDistance(), 4);
  RegisterScreen(std::make_shared<TCoarseScreen>());
  EXPECT_EQ(GetScreenStartDragDistance(), 10);
  RegisterScreen(nullptr);
  EXPECT_EQ(GetScreenStartDragDistance(), 4);
}

}  // namespace
