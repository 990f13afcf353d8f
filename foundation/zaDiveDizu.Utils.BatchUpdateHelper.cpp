#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"

namespace {

// Sets a flag for the duration of a scope, also when the scope is left by an exception.
class TFlagScope {
public:
  explicit TFlagScope(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TFlagScope() { FFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

private:
  bool& FFlag;
};

}  // namespace

void TdxBatchUpdateHelper::BeginUpdate() {
  if (FOverlappedTransaction) return;
  if (FSuspendUpdateCount == 0) {
    TFlagScope overlapped(FOverlappedTransaction);
    FBatchUpdateHandler->OnFirstBeginUpdate();
  }
  FBatchUpdateHandler->OnBeginUpdate();
  ++FSuspendUpdateCount;
}

void TdxBatchUpdateHelper::EndUpdate() {
  CloseLevel(&IdxBatchUpdateHandler::OnEndUpdate, &IdxBatchUpdateHandler::OnLastEndUpdate);
}

void TdxBatchUpdateHelper::CancelUpdate() {
  CloseLevel(&IdxBatchUpdateHandler::OnCancelUpdate, &IdxBatchUpdateHandler::OnLastCancelUpdate);
}

void TdxBatchUpdateHelper::CloseLevel(TNotification ALevelNotification, TNotification ALastNotification) {
  if (FOverlappedTransaction || FSuspendUpdateCount == 0) return;
  (FBatchUpdateHandler->*ALevelNotification)();
  if (--FSuspendUpdateCount > 0) return;
  if (FLifetimeStrategy == TLifetimeStrategy::Persistent) {
    // Cleared again even when the notification raises, so the helper stays usable.
    TFlagScope overlapped(FOverlappedTransaction);
    (FBatchUpdateHandler->*ALastNotification)();
    return;
  }
  // The handler may destroy this helper inside the notification; a surviving
  // helper stays closed for good.
  FOverlappedTransaction = true;
  (FBatchUpdateHandler->*ALastNotification)();
}
