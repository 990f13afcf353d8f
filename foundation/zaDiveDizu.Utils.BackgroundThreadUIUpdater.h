#pragma once

#include "platform/Platform.UIThreadSync.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A shared parameterless procedure; two requests are the same when they hold the
// same procedure object.
using TdxProcedureRef = std::shared_ptr<const std::function<void()>>;

struct TdxOwnedProcedure {
  const void* Owner = nullptr;
  TdxProcedureRef ProcedureRef;
  bool operator==(const TdxOwnedProcedure&) const = default;
};

// How work that the background formatter asks of the user interface reaches the
// user-interface thread.
class TdxBackgroundThreadUIUpdater {
public:
  virtual ~TdxBackgroundThreadUIUpdater() = default;
  virtual void UpdateUI(const void* ASender, TdxProcedureRef AMethod) = 0;
  virtual void UpdateUI(const TdxOwnedProcedure& AUpdate) = 0;
};

// Queues each request for the user-interface thread.
class TdxBeginInvokeBackgroundThreadUIUpdater : public TdxBackgroundThreadUIUpdater {
public:
  explicit TdxBeginInvokeBackgroundThreadUIUpdater(
      TdxUIThreadSyncService& AUIThreadSync = TdxUIThreadSyncService::Instance())
      : FUIThreadSync(AUIThreadSync) {}

  void UpdateUI(const void* ASender, TdxProcedureRef AMethod) override;
  void UpdateUI(const TdxOwnedProcedure& AUpdate) override { UpdateUI(AUpdate.Owner, AUpdate.ProcedureRef); }

private:
  TdxUIThreadSyncService& FUIThreadSync;
};

// Records requests until the control has a window: each owner-procedure pair
// once, in the order of its last request. The background formatter records while
// the user-interface thread may replay, so the list is locked.
class TdxDeferredBackgroundThreadUIUpdater : public TdxBackgroundThreadUIUpdater {
public:
  void UpdateUI(const void* ASender, TdxProcedureRef AMethod) override;
  void UpdateUI(const TdxOwnedProcedure& AUpdate) override { UpdateUI(AUpdate.Owner, AUpdate.ProcedureRef); }

  std::vector<TdxOwnedProcedure> Updates() const;
  // Hands the recorded requests, in order, to ATarget and forgets them.
  void ReplayTo(TdxBackgroundThreadUIUpdater& ATarget);

private:
  mutable std::mutex FLock;
  std::vector<TdxOwnedProcedure> FUpdates;
};
