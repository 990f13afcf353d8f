#pragma once

#include "platform/Platform.Screen.h"

// The screen of the running Qt application: its primary screen's DPI and the desktop's
// start-drag distance. Without an application object (or a screen) it answers the
// defaults, so it may be registered before the application exists.
class TdxQtScreen : public IdxScreen {
public:
  float LogicalDpiY() const override;
  int32_t StartDragDistance() const override;
};
