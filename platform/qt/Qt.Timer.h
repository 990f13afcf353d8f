#pragma once

// QTimer timers and a monotonic tick count for a running application.
void InstallQtTimers();

// The style hints' double-click interval and wheel lines; the defaults without an application.
void InstallQtInputSettings();
