#include "platform/Platform.ExternalContent.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<TdxExternalContentPolicy> GPolicy;

}  // namespace

TdxExternalContentPolicy GetExternalContentPolicy() {
  return GPolicy.Get();
}

void SetExternalContentPolicy(const TdxExternalContentPolicy& APolicy) {
  GPolicy.Set(APolicy);
}
