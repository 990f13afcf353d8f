/*
 * Hands work from background threads to the user-interface thread and reports failures that no
 * caller can take. Synchronize and Queue run the work at once on that thread and otherwise enqueue
 * it with the shared service, whose queue CheckSynchronize drains. Synchronize brings a failure
 * back to its waiting caller; Queue has nobody waiting and sends it to HandleApplicationException.
 */
#include "platform/Platform.Application.h"

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.SharedValue.h"
#include "platform/Platform.UIThreadSync.h"
#include "platform/Platform.Unicode.h"

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

TdxSharedValue<TdxApplicationExceptionHandler> GExceptionHandler;

// The owner of the hand-overs in the user-interface queue.
const int GApplicationOwner = 0;

TdxUIThreadSyncService& Service() { return TdxUIThreadSyncService::Instance(); }

}  // namespace

bool IsMainThread() { return Service().IsUIThread(); }

void Synchronize(std::function<void()> AWork) {
  // Waiting here for its own queue would block the user-interface thread forever.
  if (IsMainThread()) {
    AWork();
    return;
  }
  struct TState {
    std::mutex Lock;
    std::condition_variable Completed;
    bool Done = false;
    std::exception_ptr Failure;
  };
  // Shared with the queued work, which still calls notify_all when the waiter may already have
  // seen Done and returned.
  auto state = std::make_shared<TState>();
  Service().EnqueueInvokeInUIThread(&GApplicationOwner, [state, work = std::move(AWork)] {
    std::exception_ptr failure;
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    {
      // Failure and Done change under one lock, so a waiter that sees Done also sees the failure.
      std::lock_guard lock(state->Lock);
      state->Failure = failure;
      state->Done = true;
    }
    state->Completed.notify_all();
  });
  std::unique_lock lock(state->Lock);
  // The predicate covers work that finished before the wait began, and spurious wake-ups.
  state->Completed.wait(lock, [&] { return state->Done; });
  if (state->Failure) std::rethrow_exception(state->Failure);
}

void Queue(std::function<void()> AWork) {
  if (IsMainThread()) {
    AWork();
    return;
  }
  Service().EnqueueInvokeInUIThread(&GApplicationOwner, [work = std::move(AWork)] {
    try {
      work();
    } catch (...) {
      HandleApplicationException(std::current_exception());
    }
  });
}

bool CheckSynchronize(int ATimeoutMs) {
  if (!IsMainThread() || !Service().WaitForQueued(ATimeoutMs)) return false;
  Service().ProcessQueue();
  return true;
}

void SetApplicationExceptionHandler(TdxApplicationExceptionHandler AHandler) {
  GExceptionHandler.Set(std::move(AHandler));
}

void HandleApplicationException(std::exception_ptr AException) {
  if (!AException) return;
  // A copy, so the handler stays alive even if it is replaced while it runs.
  const TdxApplicationExceptionHandler handler = GExceptionHandler.Get();
  // A handler's message box runs the event loop, where queued work may fail again: that
  // failure goes to the error output rather than open a box over the box.
  static thread_local bool handling = false;
  if (handler && !handling) {
    // The destructor clears the flag even when the handler throws.
    struct THandling {
      THandling() { handling = true; }
      ~THandling() { handling = false; }
    } scope;
    handler(AException);
    return;
  }
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& AError) {
    std::fprintf(stderr, "%s\n", Utf16ToUtf8(ExceptionMessage(AError)).c_str());
  } catch (...) {
    std::fprintf(stderr, "Unknown error\n");
  }
}
