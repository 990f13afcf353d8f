/*
 * Passes procedures to the user-interface thread, either queued at once or recorded until ReplayTo
 * hands them to another updater. An empty procedure is dropped when queued, but the recording
 * updater keeps it.
 */
#include "foundation/zaDiveDizu.Utils.BackgroundThreadUIUpdater.h"

#include <algorithm>

void TdxBeginInvokeBackgroundThreadUIUpdater::UpdateUI(const void* ASender, TdxProcedureRef AMethod) {
  if (!AMethod) return;
  FUIThreadSync.EnqueueInvokeInUIThread(ASender, [method = std::move(AMethod)] { (*method)(); });
}

void TdxDeferredBackgroundThreadUIUpdater::UpdateUI(const void* ASender, TdxProcedureRef AMethod) {
  const TdxOwnedProcedure update{ASender, std::move(AMethod)};
  std::lock_guard lock(FLock);
  if (const auto found = std::find(FUpdates.begin(), FUpdates.end(), update); found != FUpdates.end())
    FUpdates.erase(found);
  FUpdates.push_back(update);
}

std::vector<TdxOwnedProcedure> TdxDeferredBackgroundThreadUIUpdater::Updates() const {
  std::lock_guard lock(FLock);
  return FUpdates;
}

void TdxDeferredBackgroundThreadUIUpdater::ReplayTo(TdxBackgroundThreadUIUpdater& ATarget) {
  std::vector<TdxOwnedProcedure> updates;
  {
    std::lock_guard lock(FLock);
    // Taking the list out under the lock lets the replay run unlocked, so a target that records
    // here again does not deadlock.
    updates.swap(FUpdates);
  }
  for (const TdxOwnedProcedure& update : updates) ATarget.UpdateUI(update);
}
