#include "formats/zaDiveDizu.DocumentFormats.h"

#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.Import.Core.h"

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
