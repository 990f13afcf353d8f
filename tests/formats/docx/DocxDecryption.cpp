/*
 * Decrypts a package held in memory, treating a false result and a null target alike as failure,
 * which the caller sees as an empty optional.
 */
#include "DocxDecryption.h"

#include "formats/core/dxOLECryptoContainer.h"
#include "platform/Platform.Stream.h"

namespace velmo::test {

std::optional<std::vector<uint8_t>> DecryptPackage(const std::vector<uint8_t>& AFile, const std::u16string& APassword) {
  TdxMemoryStream source(AFile);
  std::unique_ptr<TdxMemoryStream> target;
  if (!TdxOLECryptoContainer::Decrypt(source, APassword, target) || !target) return std::nullopt;
  return target->TakeData();
}

}  // namespace velmo::test
