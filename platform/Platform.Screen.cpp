#include "platform/Platform.Screen.h"

#include <mutex>

namespace {

std::mutex GScreenLock;
std::shared_ptr<IdxScreen> GScreen;

std::shared_ptr<IdxScreen> RegisteredScreen() {
  std::lock_guard lock(GScreenLock);
  return GScreen;
}

}  // namespace

void RegisterScreen(std::shared_ptr<IdxScreen> AScreen) {
  std::lock_guard lock(GScreenLock);
  GScreen = std::move(AScreen);
}

float GetScreenLogicalDpiY() {
  const std::shared_ptr<IdxScreen> screen = RegisteredScreen();
  return screen ? screen->LogicalDpiY() : DefaultScreenDpi;
}

uint32_t GetScreenWindowColor() {
  const std::shared_ptr<IdxScreen> screen = RegisteredScreen();
  return screen ? screen->WindowColor() : IdxScreen::DefaultWindowColor;
}
