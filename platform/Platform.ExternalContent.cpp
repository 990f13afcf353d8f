#include "platform/Platform.ExternalContent.h"

#include <mutex>

namespace {

std::mutex GPolicyLock;
TdxExternalContentPolicy GPolicy;

}  // namespace

TdxExternalContentPolicy GetExternalContentPolicy() {
  std::lock_guard lock(GPolicyLock);
  return GPolicy;
}

void SetExternalContentPolicy(const TdxExternalContentPolicy& APolicy) {
  std::lock_guard lock(GPolicyLock);
  GPolicy = APolicy;
}
