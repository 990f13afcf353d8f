#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// An event with any number of subscribers, called in subscription order.
// Subscribing or unsubscribing from inside a handler affects the next raise only.
template <class... TArgs>
class TdxMulticastEvent {
public:
  using THandler = std::function<void(TArgs...)>;
  using TToken = uint64_t;

  TToken Add(THandler AHandler) {
    FHandlers.push_back({++FLastToken, std::move(AHandler)});
    return FLastToken;
  }
  void Remove(TToken AToken) {
    std::erase_if(FHandlers, [AToken](const TEntry& AEntry) { return AEntry.Token == AToken; });
  }
  void Clear() { FHandlers.clear(); }
  bool Empty() const { return FHandlers.empty(); }
  size_t Count() const { return FHandlers.size(); }

  void Invoke(TArgs... AArgs) const {
    const std::vector<TEntry> handlers = FHandlers;
    for (const TEntry& entry : handlers) entry.Handler(AArgs...);
  }

private:
  struct TEntry {
    TToken Token;
    THandler Handler;
  };
  std::vector<TEntry> FHandlers;
  TToken FLastToken = 0;
};

// The plain notification: the sender only.
using TdxNotifyEvent = TdxMulticastEvent<void* /*ASender*/>;
