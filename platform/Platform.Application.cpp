#include "platform/Platform.Application.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const std::thread::id GMainThreadId = std::this_thread::get_id();

struct TRequest {
  std::function<void()> Work;
  bool Waited = false;
  bool Done = false;
  std::exception_ptr Failure;
};

std::mutex GLock;
std::condition_variable GArrived;
std::condition_variable GCompleted;
std::deque<std::shared_ptr<TRequest>> GRequests;
std::function<void()> GWakeUp;
TdxApplicationExceptionHandler GExceptionHandler;

void Hand(const std::shared_ptr<TRequest>& ARequest) {
  std::function<void()> wakeUp;
  {
    std::lock_guard lock(GLock);
    GRequests.push_back(ARequest);
    wakeUp = GWakeUp;
  }
  GArrived.notify_all();
  if (wakeUp) wakeUp();
}

void Run(TRequest& ARequest) {
  try {
    ARequest.Work();
  } catch (...) {
    if (!ARequest.Waited) {
      HandleApplicationException(std::current_exception());
      return;
    }
    ARequest.Failure = std::current_exception();
  }
}

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == GMainThreadId; }

void Synchronize(std::function<void()> AWork) {
  if (IsMainThread()) {
    AWork();
    return;
  }
  auto request = std::make_shared<TRequest>();
  request->Work = std::move(AWork);
  request->Waited = true;
  Hand(request);
  std::unique_lock lock(GLock);
  GCompleted.wait(lock, [&] { return request->Done; });
  if (request->Failure) std::rethrow_exception(request->Failure);
}

void Queue(std::function<void()> AWork) {
  if (IsMainThread()) {
    AWork();
    return;
  }
  auto request = std::make_shared<TRequest>();
  request->Work = std::move(AWork);
  Hand(request);
}

bool CheckSynchronize(int ATimeoutMs) {
  if (!IsMainThread()) return false;
  std::deque<std::shared_ptr<TRequest>> requests;
  {
    std::unique_lock lock(GLock);
    if (ATimeoutMs > 0)
      GArrived.wait_for(lock, std::chrono::milliseconds(ATimeoutMs), [] { return !GRequests.empty(); });
    requests.swap(GRequests);
  }
  for (const auto& request : requests) {
    Run(*request);
    {
      std::lock_guard lock(GLock);
      request->Done = true;
    }
    GCompleted.notify_all();
  }
  return !requests.empty();
}

void SetMainThreadWakeUp(std::function<void()> AWakeUp) {
  std::lock_guard lock(GLock);
  GWakeUp = std::move(AWakeUp);
}

void SetApplicationExceptionHandler(TdxApplicationExceptionHandler AHandler) {
  std::lock_guard lock(GLock);
  GExceptionHandler = std::move(AHandler);
}

void HandleApplicationException(std::exception_ptr AException) {
  if (!AException) return;
  TdxApplicationExceptionHandler handler;
  {
    std::lock_guard lock(GLock);
    handler = GExceptionHandler;
  }
  if (handler) {
    handler(AException);
    return;
  }
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& AError) {
    std::fprintf(stderr, "%s\n", AError.what());
  } catch (...) {
    std::fprintf(stderr, "Unknown error\n");
  }
}
