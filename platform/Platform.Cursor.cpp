#include "platform/Platform.Cursor.h"

#include <mutex>

namespace {

std::mutex GBackendLock;
std::shared_ptr<IdxBusyCursorBackend> GBackend;

std::shared_ptr<IdxBusyCursorBackend> CurrentBackend() {
  std::lock_guard lock(GBackendLock);
  return GBackend;
}

}  // namespace

void SetBusyCursorBackend(std::shared_ptr<IdxBusyCursorBackend> ABackend) {
  std::lock_guard lock(GBackendLock);
  GBackend = std::move(ABackend);
}

// The backend that began the busy state also ends it, even if another was registered meanwhile.
TdxHourglassCursor::TdxHourglassCursor() : FBackend(CurrentBackend()) {
  if (FBackend) FBackend->BeginBusy();
}

TdxHourglassCursor::~TdxHourglassCursor() {
  if (FBackend) FBackend->EndBusy();
}
