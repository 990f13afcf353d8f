/*
 * Checks that work queued from other threads runs on the Qt event loop of the main thread. Each
 * test installs the Qt hook on its own sync service, starts a worker or a task, and runs the loop
 * until the queued work itself quits it. Thread ids recorded on the way show where the work ran.
 * The hook is removed before the service goes out of scope.
 */
#include "platform/Platform.Application.h"
#include "platform/Platform.Tasks.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class TQuittingTask : public IdxTask {
public:
  TdxTaskCompletedStatus Run(const TdxTaskCancelStatus&) override { return TdxTaskCompletedStatus::Success; }
  // Quitting from here ends the test's loop as soon as the completion has been delivered.
  void OnComplete(TdxTaskCompletedStatus) override {
    CompleteThread = std::this_thread::get_id();
    QCoreApplication::quit();
  }
  std::thread::id CompleteThread;
};

// Runs the event loop until something quits it (or a generous guard fires).
void RunEventLoop() {
  // If nothing quits the loop within 20 seconds, the guard leaves it with code 1, so a lost
  // request fails the check on exec instead of hanging the run.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(20000);
  EXPECT_EQ(velmo::test::QtTestApplication().exec(), 0);
}

TEST(QtUIThreadSync, RequestFromAWorkerRunsOnTheEventLoop) {
  velmo::test::QtTestApplication();
  TdxUIThreadSyncService sync;
  InstallQtUIThreadSync(sync);
  std::thread::id ranOn;
  std::thread worker([&] {
    sync.EnqueueInvokeInUIThread(nullptr, [&] {
      ranOn = std::this_thread::get_id();
      QCoreApplication::quit();
    });
  });
  RunEventLoop();
  // Joined before ranOn is checked and before the locals captured by reference go away.
  worker.join();
  UninstallQtUIThreadSync(sync);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(QtUIThreadSync, TaskCompletesOnTheEventLoop) {
  velmo::test::QtTestApplication();
  TdxUIThreadSyncService sync;
  InstallQtUIThreadSync(sync);
  auto task = std::make_shared<TQuittingTask>();
  {
    // The dispatcher works through sync, so the inner scope destroys it while the hook is still
    // installed.
    TdxTaskDispatcher dispatcher(1, sync);
    dispatcher.Run(task);
    RunEventLoop();
  }
  UninstallQtUIThreadSync(sync);
  EXPECT_EQ(task->CompleteThread, std::this_thread::get_id());
}

// A queued task that raises reaches the program's error display, once, and the tasks queued
// behind it still run: an exception leaving the event loop would end the program.
TEST(QtUIThreadSync, AQueuedTaskThatRaisesIsShownAndTheNextOnesRun) {
  velmo::test::QtTestApplication();
  TdxUIThreadSyncService sync;
  InstallQtUIThreadSync(sync);
  std::vector<std::string> shown;
  // The handler receives an exception_ptr, whose message can be read only by rethrowing it. It
  // captures shown by reference and therefore has to be removed before the test returns.
  SetApplicationExceptionHandler([&](std::exception_ptr AFailure) {
    try {
      std::rethrow_exception(AFailure);
    } catch (const std::exception& AError) {
      shown.push_back(AError.what());
    }
  });
  bool ranAfter = false;
  std::thread worker([&] {
    sync.EnqueueInvokeInUIThread(nullptr, [] { throw std::runtime_error("refresh failed"); });
    // Only this second request quits the loop; had the first one's exception stopped the queue,
    // the guard would fire.
    sync.EnqueueInvokeInUIThread(nullptr, [&] {
      ranAfter = true;
      QCoreApplication::quit();
    });
  });
  RunEventLoop();
  worker.join();
  SetApplicationExceptionHandler(nullptr);
  UninstallQtUIThreadSync(sync);
  EXPECT_EQ(shown, std::vector<std::string>{"refresh failed"});
  EXPECT_TRUE(ranAfter);
}

}  // namespace
