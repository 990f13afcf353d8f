#include "platform/Platform.Cursor.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<std::shared_ptr<IdxBusyCursorBackend>> GBackend;

}  // namespace

void SetBusyCursorBackend(std::shared_ptr<IdxBusyCursorBackend> ABackend) {
  GBackend.Set(std::move(ABackend));
}

// The backend that began the busy state also ends it, even if another was registered meanwhile.
TdxHourglassCursor::TdxHourglassCursor() : FBackend(GBackend.Get()) {
  if (FBackend) FBackend->BeginBusy();
}

TdxHourglassCursor::~TdxHourglassCursor() {
  if (FBackend) FBackend->EndBusy();
}
