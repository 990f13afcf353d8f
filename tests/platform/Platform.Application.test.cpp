/*
 * Tests how worker threads hand work to the main thread. The test body plays the main thread and
 * pumps the pending work with CheckSynchronize, while a worker calls Synchronize, which waits for
 * the result, or Queue, which does not.
 */
#include "platform/Platform.Application.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Runs the hand-overs on this (the main) thread until the worker has ended.
void RunUntilDone(std::thread& AWorker, const std::atomic<bool>& ADone) {
  while (!ADone) CheckSynchronize(10);
  // Joining is left until the worker has reported its end: joined earlier, it would wait in
  // Synchronize for a main thread that no longer pumps.
  AWorker.join();
}

TEST(Application, SynchronizeRunsOnTheMainThreadAndWaits) {
  ASSERT_TRUE(IsMainThread());
  std::atomic<bool> done{false};
  bool ranOnMain = false;
  int order = 0;
  std::thread worker([&] {
    EXPECT_FALSE(IsMainThread());
    Synchronize([&] {
      ranOnMain = IsMainThread();
      order = 1;
    });
    // Holds only if Synchronize returned after the work had run.
    EXPECT_EQ(order, 1);
    done = true;
  });
  RunUntilDone(worker, done);
  EXPECT_TRUE(ranOnMain);
}

TEST(Application, FailureOfSynchronizedWorkIsRaisedInTheWaitingThread) {
  std::atomic<bool> done{false};
  std::u16string message;
  std::thread worker([&] {
    try {
      Synchronize([] { throw EPlatformException(u"broken"); });
    } catch (const EPlatformException& AError) {
      message = AError.Message();
    }
    done = true;
  });
  RunUntilDone(worker, done);
  EXPECT_EQ(message, u"broken");
}

TEST(Application, QueuedFailuresReachTheApplicationDisplay) {
  std::u16string shown;
  SetApplicationExceptionHandler([&](std::exception_ptr AError) {
    try {
      std::rethrow_exception(AError);
    } catch (const EPlatformException& AException) {
      shown = AException.Message();
    }
  });
  std::thread worker([] { Queue([] { throw EPlatformException(u"queued"); }); });
  // Joining before pumping works here because Queue returns without waiting.
  worker.join();
  while (CheckSynchronize()) {
  }
  EXPECT_EQ(shown, u"queued");
  // The handler refers to the local variable shown, so it is taken out before that goes out of
  // scope.
  SetApplicationExceptionHandler(nullptr);
}

TEST(Application, WorkHandedOverOnTheMainThreadRunsAtOnce) {
  int runs = 0;
  Synchronize([&] { ++runs; });
  Queue([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  // Both calls ran in place and left nothing pending.
  EXPECT_FALSE(CheckSynchronize());
}

}  // namespace
