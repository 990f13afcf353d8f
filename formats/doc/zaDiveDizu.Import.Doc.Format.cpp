#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<uint8_t, 8> CompoundFileSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

}  // namespace

int32_t TdxDocDocumentImporter::Calculate(TdxStream& AStream) const {
  std::array<uint8_t, 8> head{};
  const int64_t read = AStream.Read(head.data(), static_cast<int64_t>(head.size()));
  AStream.Seek(-read, TdxSeekOrigin::Current);
  return head == CompoundFileSignature ? CompoundFileRate : 0;
}
