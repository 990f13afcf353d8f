/*
 * Walks a fixed list of format descriptors with one index, which Next and Skip advance and Reset
 * returns to zero.
 */
#include "platform/Platform.DataObject.h"

THResult TdxFormatEtcEnumerator::Next(uint32_t celt, TFormatEtc* rgelt, uint32_t* pceltFetched) {
  uint32_t copied = 0;
  while (copied < celt && FIndex < static_cast<int32_t>(FFormats.size())) rgelt[copied++] = FFormats[FIndex++];
  if (pceltFetched) *pceltFetched = copied;
  return copied == celt ? S_OK : S_FALSE;
}

THResult TdxFormatEtcEnumerator::Skip(uint32_t celt) {
  const auto remaining = static_cast<uint32_t>(FFormats.size() - FIndex);
  // Skipping exactly what remains still succeeds: with three descriptors and index 1, Skip(2) ends
  // at 3 with S_OK.
  if (remaining < celt) {
    FIndex = static_cast<int32_t>(FFormats.size());
    return S_FALSE;
  }
  FIndex += static_cast<int32_t>(celt);
  return S_OK;
}

THResult TdxFormatEtcEnumerator::Reset() {
  FIndex = 0;
  return S_OK;
}

THResult TdxFormatEtcEnumerator::Clone(std::shared_ptr<IEnumFORMATETC>& ppenum) {
  ppenum = std::make_shared<TdxFormatEtcEnumerator>(FFormats);
  return S_OK;
}
