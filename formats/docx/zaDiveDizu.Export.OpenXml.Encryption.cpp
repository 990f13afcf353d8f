// The encrypted save: the package is made in memory, then written encrypted (standard
// encryption) into a compound file.
#include "formats/core/dxOLECryptoContainer.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.Stream.h"

void TdxOpenXmlExporter::ExportEncryptedPackage(TdxStream& AStream, const TdxString& APassword) {
  TdxMemoryStream package;
  FOutputStream = &package;
  TryFinally([&] { ExportPackage(package); }, [&] { FOutputStream = nullptr; });
  package.SetPosition(0);
  TdxOLECryptoContainer::Encrypt(package, AStream, TdxOLECryptoContainerEncryptorStandard::Class(), APassword);
}
