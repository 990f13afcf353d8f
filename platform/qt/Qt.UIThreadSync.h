#pragma once

#include "platform/Platform.UIThreadSync.h"

// Drains the user-interface queue on the Qt event loop. Install on the thread that
// runs the application object, after it exists; uninstall before it goes.
void InstallQtUIThreadSync(TdxUIThreadSyncService& ASync = TdxUIThreadSyncService::Instance());
void UninstallQtUIThreadSync(TdxUIThreadSyncService& ASync = TdxUIThreadSyncService::Instance());
