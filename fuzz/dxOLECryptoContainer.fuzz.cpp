// The package decryptor on arbitrary input: it must end with a result or an
// exception, never hang, crash or allocate beyond bounds. Input that begins with the
// compound-file signature is a whole file; any other input is a 2-byte length, that
// many bytes of "EncryptionInfo" and the rest as "EncryptedPackage", which reaches
// the descriptions and the decryption more often than mutating whole files.
#include "formats/core/dxOLECryptoContainer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::vector<uint8_t> PackageFile(const uint8_t* AData, size_t ASize) {
  static constexpr uint8_t Signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (ASize >= sizeof(Signature) && std::memcmp(AData, Signature, sizeof(Signature)) == 0)
    return std::vector<uint8_t>(AData, AData + ASize);
  if (ASize < 2) return {};
  const size_t infoSize = std::min<size_t>(AData[0] | (AData[1] << 8), ASize - 2);
  TdxMemoryStream file;
  TdxOLEDocument document(file, TdxOLEDocumentMode::dmWriting);
  TdxOLEDocumentDirectoryEntry* root =
      document.CreateDirEntry(u"Root Entry", TdxOLEDocumentDirectoryEntryType::ET_ROOT, false, nullptr);
  document.CreateStream(root, u"EncryptionInfo")->WriteBuffer(AData + 2, static_cast<int64_t>(infoSize));
  document.CreateStream(root, u"EncryptedPackage")
      ->WriteBuffer(AData + 2 + infoSize, static_cast<int64_t>(ASize - 2 - infoSize));
  document.Commit();
  return file.TakeData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxMemoryStream source(PackageFile(AData, ASize));
  std::unique_ptr<TdxMemoryStream> target;
  std::u16string password = u"VelvetSweatshop";
  bool asked = false;
  try {
    TdxOLECryptoContainer::Decrypt(source, target, 1, [&](std::u16string& APassword) {
      APassword = u"solrcell";
      return !std::exchange(asked, true);
    }, password);
  } catch (const EPlatformException&) {
  }
  return 0;
}
