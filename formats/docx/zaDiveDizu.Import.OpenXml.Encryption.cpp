// Encrypted packages: decrypted before the package is opened, with the document's
// password first and then the ones its prompt gives.

#include "formats/core/dxOLECryptoContainer.h"
#include "formats/core/dxOLEDocument.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <array>

namespace {

constexpr std::array<uint8_t, 8> CompoundFileSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

}  // namespace

void TdxOpenXmlImporter::ImportCore(TdxStream& AStream) {
  // Counted from here, before the package is decrypted or unpacked; a chunk's import
  // goes on with its outer one's.
  if (FChunkNesting == 0) SetMemoryBudget(std::make_shared<TdxMemoryBudget>(FMaxMemoryGrowth));
  TdxDocumentEncryptionProperties& encryption = EncryptionProperties();
  std::u16string password = encryption.Password();
  std::unique_ptr<TdxMemoryStream> decrypted;
  const int64_t start = AStream.Position();
  const auto query = [this](std::u16string& APassword) { return QueryEncryptionPassword(APassword); };
  if (!TdxOLECryptoContainer::Decrypt(AStream, decrypted, encryption.TryCount(), query, password)) {
    AStream.Seek(start, TdxSeekOrigin::Begin);
    ImportFromStream(AStream);
    return;
  }
  ImportFromStream(*decrypted);
  // Saving encrypts again with the password that opened the package.
  EncryptionProperties().SetPassword(password);
}

void TdxOpenXmlImporter::CheckIsEncryptedFile(TdxStream& AStream) {
  AStream.Seek(0, TdxSeekOrigin::Begin);
  if (!TdxPreprocessedStream(&AStream).CheckSignature(CompoundFileSignature)) return;
  bool encrypted = false;
  try {
    const TdxOLEDocument document(AStream, TdxOLEDocumentMode::dmReading);
    encrypted = document.StreamByName(u"EncryptionInfo") != nullptr;
  } catch (const EPlatformException&) {
    // A damaged compound file is no package of any kind: the argument error follows.
  }
  if (encrypted) TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionEncryptedFile));
}
