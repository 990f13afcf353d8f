#include "platform/Platform.Cursor.h"

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.SharedValue.h"

#include <map>
#include <mutex>

namespace {

TdxSharedValue<std::shared_ptr<IdxBusyCursorBackend>> GBackend;

// Shared pointers, so that a backend reading a cursor keeps it while another thread replaces it.
struct TCursorRegistry {
  std::mutex Lock;
  std::map<TCursor, std::shared_ptr<const TdxCursorImage>> Cursors;
};

TCursorRegistry& Registry() {
  static TCursorRegistry registry;
  return registry;
}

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

void RegisterCursor(TCursor ACursor, TdxCursorImage AImage) {
  if (ACursor <= 0) throw EPlatformArgument(u"Only positive cursor numbers can be registered");
  auto image = std::make_shared<const TdxCursorImage>(std::move(AImage));
  std::lock_guard lock(Registry().Lock);
  Registry().Cursors[ACursor] = std::move(image);
}

void UnregisterCursor(TCursor ACursor) {
  std::lock_guard lock(Registry().Lock);
  Registry().Cursors.erase(ACursor);
}

std::shared_ptr<const TdxCursorImage> FindRegisteredCursor(TCursor ACursor) {
  std::lock_guard lock(Registry().Lock);
  const auto found = Registry().Cursors.find(ACursor);
  return found == Registry().Cursors.end() ? nullptr : found->second;
}
