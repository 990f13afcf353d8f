#include "model/zaDiveDizu.Export.Core.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class TTestExporter : public TdxCustomDocumentModelExporter {
public:
  using TdxCustomDocumentModelExporter::TdxCustomDocumentModelExporter;
  void Export(TdxStream&) override {}
};

TEST(CustomDocumentModelExporter, NeedsADocumentModel) {
  try {
    TTestExporter exporter(nullptr, nullptr);
    FAIL();
  } catch (const EArgumentNilException& E) {
    EXPECT_EQ(E.Message(), u"ADocumentModel");
  }
}

TEST(CustomDocumentModelExporter, ExportSaveMemoryIsNotSupportedByTheBaseAndNamesTheClass) {
  TdxDocumentModel model;
  TTestExporter exporter(&model, nullptr);
  try {
    exporter.ExportSaveMemory();
    FAIL();
  } catch (const ENotSupportedException& E) {
    EXPECT_EQ(E.Message(), u"TTestExporter doesn't implement ExportSaveMemory");
  }
}

TEST(ExportTarget, OpensTheExistingFileForReadingAndWriting) {
  const auto path = std::filesystem::temp_directory_path() / "velmo-export-target-test.bin";
  std::ofstream(path, std::ios::binary) << "xy";
  {
    const auto stream = TdxExportTarget(path, nullptr).GetStream();
    EXPECT_EQ(stream->ReadToEnd(), (std::vector<uint8_t>{'x', 'y'}));
    stream->WriteBuffer("z", 1);
  }
  EXPECT_EQ(ReadFileContents(path), (std::vector<uint8_t>{'x', 'y', 'z'}));
  std::filesystem::remove(path);
  EXPECT_THROW(TdxExportTarget(path, nullptr).GetStream(), EPlatformStreamError);
}

}  // namespace
