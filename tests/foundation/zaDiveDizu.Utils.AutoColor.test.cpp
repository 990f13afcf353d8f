/*
 * Checks how a text colour is chosen for a background. The background's weighted luma is compared
 * with a boundary, and automatic text is light on the dark side of it and dark on the other. The
 * boundary and both text colours come from TdxTextColors, built either from defaults or from a
 * skin's background and text.
 */
#include "foundation/zaDiveDizu.Utils.AutoColor.h"

#include <gtest/gtest.h>

namespace {

constexpr TdxAlphaColor Black = 0xFF000000;
constexpr TdxAlphaColor White = 0xFFFFFFFF;

// The weights are 19595 for red, 38470 for green and 7471 for blue (956288 / 128). They add up to
// 65536, so grey level 128 gives 128 * 65536 = 8388608.
TEST(AutoColor, LumaWeighsRedGreenAndBlueAndIgnoresAlpha) {
  struct TCase {
    TdxAlphaColor Color;
    int32_t Luma;
  } cases[] = {
      {Black, 0}, {White, 16711680}, {0x00FFFFFF, 16711680}, {0xFFFF0000, 255 * 19595},
      {0xFF00FF00, 255 * 38470}, {0xFF000080, 956288}, {0xFF808080, 8388608},
  };
  for (const TCase& c : cases) EXPECT_EQ(TdxAutoColorUtils::CalculateLumaY(c.Color), c.Luma) << std::hex << c.Color;
}

TEST(AutoColor, DefaultsAreBlackTextOnTheWhiteWindow) {
  const TdxTextColors& defaults = TdxTextColors::Defaults();
  EXPECT_EQ(defaults.DefaultBackgroundColor(), White);
  EXPECT_EQ(defaults.LightTextColor(), White);
  EXPECT_EQ(defaults.DarkTextColor(), Black);
  EXPECT_EQ(defaults.DarkBoundary(), 3982098);
}

// The boundary moves only when it would contradict the skin's own pair. 0x505050 has luma 80 *
// 65536, above 3982098, yet carries light text, so the boundary rises to one above that luma;
// 0x303030 with black text lowers it to one below.
TEST(AutoColor, SkinColorsSetTheBoundaryBetweenBackgroundAndDarkLimit) {
  struct TCase {
    TdxAlphaColor Background, Text, Light, Dark;
    int32_t Boundary;
  } cases[] = {
      {0xFF202020, White, White, Black, 3982098},       // light text, dark background
      {0xFF505050, 0xFFEEEEEE, 0xFFEEEEEE, Black, 80 * 65536 + 1},
      {0xFFC0C0C0, 0xFF333333, White, 0xFF333333, 3982098},
      {0xFF303030, Black, White, Black, 48 * 65536 - 1},
  };
  for (const TCase& c : cases) {
    const TdxTextColors colors = TdxTextColors::FromSkinColors(c.Background, c.Text);
    EXPECT_EQ(colors.DefaultBackgroundColor(), c.Background);
    EXPECT_EQ(colors.LightTextColor(), c.Light) << std::hex << c.Background;
    EXPECT_EQ(colors.DarkTextColor(), c.Dark) << std::hex << c.Background;
    EXPECT_EQ(colors.DarkBoundary(), c.Boundary) << std::hex << c.Background;
  }
}

// A fore colour of 0 asks for automatic text, and a back colour of 0 counts as the default white
// window. Explicit fore colours come back unchanged, even white on white.
TEST(AutoColor, AutomaticTextTurnsLightOnlyOnDarkBackgrounds) {
  struct TCase {
    TdxAlphaColor Back, Fore, Expected;
  } cases[] = {
      {Black, 0, White},      {0xFF000080, 0, White}, {0xFF808080, 0, Black},
      {White, 0, Black},      {0, 0, Black},          {Black, 0xFF000001, 0xFF000001},
      {White, White, White},  {0, 0xFF123456, 0xFF123456},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TdxAutoColorUtils::GetActualForeColor(c.Back, c.Fore, TdxTextColors::Defaults()), c.Expected)
        << std::hex << c.Back << " " << c.Fore;
}

}  // namespace
