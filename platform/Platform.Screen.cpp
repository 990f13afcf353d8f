/*
 * Holds the registered screen in one shared slot; each query reads the slot and falls back to a
 * default when it is empty.
 */
#include "platform/Platform.Screen.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<std::shared_ptr<IdxScreen>> GScreen;

}  // namespace

void RegisterScreen(std::shared_ptr<IdxScreen> AScreen) {
  GScreen.Set(std::move(AScreen));
}

float GetScreenLogicalDpiY() {
  // This copy keeps the screen alive during the call even if another thread replaces it.
  const std::shared_ptr<IdxScreen> screen = GScreen.Get();
  return screen ? screen->LogicalDpiY() : DefaultScreenDpi;
}

uint32_t GetScreenWindowColor() {
  const std::shared_ptr<IdxScreen> screen = GScreen.Get();
  return screen ? screen->WindowColor() : IdxScreen::DefaultWindowColor;
}

int32_t GetScreenStartDragDistance() {
  const std::shared_ptr<IdxScreen> screen = GScreen.Get();
  return screen ? screen->StartDragDistance() : IdxScreen::DefaultStartDragDistance;
}
