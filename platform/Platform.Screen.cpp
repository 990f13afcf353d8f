#include "platform/Platform.Screen.h"

#include <mutex>

namespace {

std::mutex GScreenLock;
std::shared_ptr<IdxScreen> GScreen;

}  // namespace

void RegisterScreen(std::shared_ptr<IdxScreen> AScreen) {
  std::lock_guard lock(GScreenLock);
  GScreen = std::move(AScreen);
}

float GetScreenLogicalDpiY() {
  std::shared_ptr<IdxScreen> screen;
  {
    std::lock_guard lock(GScreenLock);
    screen = GScreen;
  }
  return screen ? screen->LogicalDpiY() : DefaultScreenDpi;
}
