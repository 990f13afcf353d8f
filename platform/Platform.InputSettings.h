#pragma once

// The desktop's mouse settings. The window side registers the real ones; without them
// the engine uses 500 ms between the presses of a double click and 3 lines a wheel notch.

#include <cstdint>
#include <memory>

class IdxInputSettings {
public:
  virtual ~IdxInputSettings() = default;
  virtual uint32_t DoubleClickTime() const { return DefaultDoubleClickTime; }
  virtual int32_t WheelScrollLines() const { return DefaultWheelScrollLines; }

  static constexpr uint32_t DefaultDoubleClickTime = 500;
  static constexpr int32_t DefaultWheelScrollLines = 3;
};

// Null goes back to the defaults.
void RegisterInputSettings(std::shared_ptr<IdxInputSettings> ASettings);
uint32_t GetDoubleClickTime();
int32_t GetWheelScrollLines();
