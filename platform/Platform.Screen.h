#pragma once

#include <cstdint>
#include <memory>

// The screen as the engine sees it. The window side registers the real one at
// start-up; without one the engine works as on a 96 DPI screen (tests, batch
// conversions without a display).
class IdxScreen {
public:
  virtual ~IdxScreen() = default;
  // Logical pixels per inch in the vertical direction.
  virtual float LogicalDpiY() const = 0;
  // The background of text areas in the desktop's colour scheme, 0xAARRGGBB.
  virtual uint32_t WindowColor() const { return DefaultWindowColor; }
  // How far, in pixels, the pointer travels before a press becomes a drag.
  virtual int32_t StartDragDistance() const { return DefaultStartDragDistance; }

  static constexpr uint32_t DefaultWindowColor = 0xFFFFFFFF;
  static constexpr int32_t DefaultStartDragDistance = 4;
};

inline constexpr float DefaultScreenDpi = 96;

// Replaces the registered screen; null goes back to the default one.
void RegisterScreen(std::shared_ptr<IdxScreen> AScreen);
// The registered screen's vertical DPI, DefaultScreenDpi when none is registered.
float GetScreenLogicalDpiY();
// The registered screen's window colour, opaque white when none is registered.
uint32_t GetScreenWindowColor();
// The registered screen's start-drag distance in pixels, 4 when none is registered.
int32_t GetScreenStartDragDistance();
