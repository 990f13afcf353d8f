/*
 * Keeps one program-wide policy and picks which of its two switches governs an address.
 */
#include "platform/Platform.ExternalContent.h"

#include "platform/Platform.SharedValue.h"
#include "platform/Platform.Uri.h"

namespace {

TdxSharedValue<TdxExternalContentPolicy> GPolicy;

}  // namespace

TdxExternalContentPolicy GetExternalContentPolicy() {
  return GPolicy.Get();
}

void SetExternalContentPolicy(const TdxExternalContentPolicy& APolicy) {
  GPolicy.Set(APolicy);
}

bool MayReadExternalContent(std::u16string_view AAddress, const TdxExternalContentPolicy& APolicy) {
  // Whatever does not parse as a web address falls under AllowLocalFiles, so with both switches
  // off every address is refused.
  return TdxUri::Parse(AAddress).IsWeb() ? APolicy.AllowDownloads : APolicy.AllowLocalFiles;
}
