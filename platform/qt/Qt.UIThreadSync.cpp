#include "platform/qt/Qt.UIThreadSync.h"

#include "platform/Platform.Application.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

void WakeUp(TdxUIThreadSyncService& ASync);

// No exception may leave a Qt event handler: a task that raises is shown as the program's
// error, and the tasks queued behind it run at a wake-up of their own.
void ProcessQueue(TdxUIThreadSyncService& ASync) {
  try {
    ASync.ProcessQueue();
  } catch (...) {
    HandleApplicationException(std::current_exception());
    WakeUp(ASync);
  }
}

void WakeUp(TdxUIThreadSyncService& ASync) {
  if (QCoreApplication* application = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        application, [&ASync] { ProcessQueue(ASync); }, Qt::QueuedConnection);
}

}  // namespace

void InstallQtUIThreadSync(TdxUIThreadSyncService& ASync) {
  ASync.SetUIThread(std::this_thread::get_id());
  ASync.SetWakeUp([&ASync] { WakeUp(ASync); });
}

void UninstallQtUIThreadSync(TdxUIThreadSyncService& ASync) {
  ASync.SetWakeUp({});
}
