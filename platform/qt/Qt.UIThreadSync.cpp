#include "platform/qt/Qt.UIThreadSync.h"

#include <QCoreApplication>
#include <QMetaObject>

void InstallQtUIThreadSync(TdxUIThreadSyncService& ASync) {
  ASync.SetUIThread(std::this_thread::get_id());
  ASync.SetWakeUp([&ASync] {
    if (QCoreApplication* application = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          application, [&ASync] { ASync.ProcessQueue(); }, Qt::QueuedConnection);
  });
}

void UninstallQtUIThreadSync(TdxUIThreadSyncService& ASync) {
  ASync.SetWakeUp({});
}
