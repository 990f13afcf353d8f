/*
 * Checks the exporter base class and the file-writing target. A minimal subclass stands in for a
 * real exporter, so the errors come from the base class itself. The target test runs a failing and
 * then a succeeding writer on one file and reads the bytes back after each.
 */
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
    // The message carries the run-time class, TTestExporter, although the base class raises it.
    EXPECT_EQ(E.Message(), u"TTestExporter doesn't implement ExportSaveMemory");
  }
}

TEST(ExportTarget, ReplacesTheFileOnlyAfterASuccessfulWriteAndDropsTheOldTail) {
  const auto path = std::filesystem::temp_directory_path() / "velmo-export-target-test.bin";
  // The temporary stream closes at the end of this statement, so the content is on file before the
  // target is used.
  std::ofstream(path, std::ios::binary) << "old content";
  const TdxExportTarget target(path, nullptr);
  EXPECT_THROW(target.Save([](TdxStream& AStream) {
    AStream.WriteBuffer("partial", 7);
    throw EPlatformStreamError(u"writer failed");
  }),
               EPlatformStreamError);
  EXPECT_EQ(ReadFileContents(path), (std::vector<uint8_t>{'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't'}));
  target.Save([](TdxStream& AStream) { AStream.WriteBuffer("new", 3); });
  // Writing over the old file in place would have left "new content" here.
  EXPECT_EQ(ReadFileContents(path), (std::vector<uint8_t>{'n', 'e', 'w'}));
  std::filesystem::remove(path);
}

}  // namespace
