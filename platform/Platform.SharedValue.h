#pragma once

#include <mutex>
#include <utility>

// A value the program wires in once and any thread reads: a backend, a policy,
// settings. Readers get a copy, so a replacement never pulls it from under them.
template <typename T>
class TdxSharedValue {
public:
  T Get() const {
    std::lock_guard lock(FLock);
    return FValue;
  }
  void Set(T AValue) {
    std::lock_guard lock(FLock);
    FValue = std::move(AValue);
  }

private:
  mutable std::mutex FLock;
  T FValue{};
};
