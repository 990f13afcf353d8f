/*
 * Keeps one process-wide settings object and answers queries from it, or from the default
 * constants while none is registered. Each getter holds its own shared pointer, so a replacement
 * cannot destroy the object mid-call.
 */
#include "platform/Platform.InputSettings.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<std::shared_ptr<IdxInputSettings>> GSettings;

}  // namespace

void RegisterInputSettings(std::shared_ptr<IdxInputSettings> ASettings) { GSettings.Set(std::move(ASettings)); }

uint32_t GetDoubleClickTime() {
  const auto settings = GSettings.Get();
  return settings ? settings->DoubleClickTime() : IdxInputSettings::DefaultDoubleClickTime;
}

int32_t GetWheelScrollLines() {
  const auto settings = GSettings.Get();
  return settings ? settings->WheelScrollLines() : IdxInputSettings::DefaultWheelScrollLines;
}
