#include "formats/zaDiveDizu.DocumentFormats.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.DocumentFileService.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using F = TzaDiveDizuDocumentFormat;

// The editor, the converter and the fuzz targets all register through this one function, so
// its order and completeness are what every one of them opens and saves with.
TEST(DocumentFormatsTest, RegistersEveryReaderAndWriterInTheEditorsOrder) {
  RegisterDocumentFormats();
  const std::vector<F> expected{F::PlainText, F::Rtf, F::OpenXml, F::Doc, F::Html};
  std::vector<F> imports;
  for (TdxImportFileFormat* format : TdxImportFileFormats::GetImportFileFormats()) {
    imports.push_back(format->GetDocumentFormat());
    EXPECT_TRUE(format->GetDocumentImporter()) << static_cast<int>(format->GetDocumentFormat());
  }
  EXPECT_EQ(imports, expected);
  std::vector<F> exports;
  for (TdxExportFileFormat* format : TdxExportFileFormats::GetExportFileFormats()) {
    exports.push_back(format->GetDocumentFormat());
    EXPECT_TRUE(format->GetDocumentExporter()) << static_cast<int>(format->GetDocumentFormat());
  }
  EXPECT_EQ(exports, expected);
}

// What a user sees when a file is refused: its reader's own message, also where another reader
// is tried after it.
TEST(DocumentFormatsTest, AFileEachReaderRefusesBringsThatReadersMessage) {
  RegisterDocumentFormats();
  TdxFieldCalculatorService::InitializeClass();
  const struct {
    const char* File;
    std::u16string Message;
  } cases[] = {
      {"doc/word6.doc", u"Only MS Word 97 and later versions are supported"},
      {"refused/encrypted.doc", u"Encrypted files are not currently supported"},
      {"refused/cut-file-information-block.doc", u"Invalid Doc file"},
      {"refused/damaged-compound-file.doc", u"The stream is not valid OLE Document."},
      {"refused/negative-unicode-skip-count.rtf", u"Invalid RTF file"},
      {"refused/bold-written-as-True.docx", u"Invalid OpenXml file"},
      {"refused/encryption-not-supported.docx", u"Encrypted files are not currently supported"},
  };
  for (const auto& c : cases) {
    TdxDocumentModel model;
    const auto load = [&] { GetDocumentFileService()->LoadDocumentFile(model, velmo::test::DataPath() / c.File); };
    EXPECT_EQ(velmo::test::MessageOf(load), c.Message) << c.File;
  }
}
