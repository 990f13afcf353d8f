/*
 * Runs an importer subclass over small streams and files and compares the bytes read and the
 * progress calls with what is expected. The fixture hands the model a recording progress service,
 * which the importer reports to while it loads. A switch makes the reader raise after it has read,
 * so the success and failure paths go through the same code.
 */
#include "model/zaDiveDizu.Import.Core.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Records what the progress display is told.
class TRecordingProgress : public IdxProgressIndicationService {
public:
  void Begin(const TdxString& ADisplayName, int32_t, int32_t, int32_t) override {
    Log.push_back("begin " + Utf16ToUtf8(ADisplayName));
  }
  void End() override { Log.push_back("end"); }
  void SetProgress(int32_t) override {}
  std::vector<std::string> Log;
};

// A reader that reports progress at its start, records what it read and may fail.
class TTestImporter : public TdxDocumentModelImporter {
public:
  // The clock moves a second on every reading, so the display is shown at once. It keeps its time
  // itself: the reader's constructor reads it before this class's members exist.
  explicit TTestImporter(TdxCustomDocumentModel* AModel)
      : TdxDocumentModelImporter(AModel, nullptr, [now = std::chrono::steady_clock::time_point{}]() mutable {
          return now += std::chrono::seconds(1);
        }) {}
  [[noreturn]] void ThrowInvalidFile() override { throw EzaDiveDizuArgumentException(u"Invalid test file"); }

  bool Fail = false;
  std::vector<uint8_t> Read;

protected:
  void ImportCore(TdxStream& AStream) override {
    // The recorder ignores the position itself; only begin and end reach its log.
    ProgressIndication().SetProgress(static_cast<int32_t>(AStream.Position()));
    Read = AStream.ReadToEnd();
    // Raising comes after the read, so Read holds the bytes in the failing case too.
    if (Fail) ThrowInvalidFile();
  }
};

class ImporterTest : public ::testing::Test {
protected:
  void SetUp() override { Model.AddService<IdxProgressIndicationService>(Progress); }

  // Model stands before Importer because members are built in this order and Importer takes its
  // address; it is also destroyed after it.
  TdxDocumentModel Model;
  std::shared_ptr<TRecordingProgress> Progress = std::make_shared<TRecordingProgress>();
  TTestImporter Importer{&Model};
};

TEST_F(ImporterTest, LoadingProgressBracketsTheReaderAlsoWhenItRaises) {
  for (const bool fail : {false, true}) {
    // One recorder serves both rounds: without clearing, the second would find four entries
    // instead of two.
    Progress->Log.clear();
    Importer.Fail = fail;
    TdxMemoryStream stream({1, 2, 3});
    if (fail)
      EXPECT_THROW(Importer.Import(&stream), EzaDiveDizuArgumentException);
    else
      Importer.Import(&stream);
    EXPECT_EQ(Progress->Log, (std::vector<std::string>{"begin Loading...", "end"})) << fail;
    EXPECT_EQ(Importer.Read, (std::vector<uint8_t>{1, 2, 3}));
  }
}

TEST_F(ImporterTest, AMissingStreamIsAnArgumentErrorForStream) {
  try {
    // The cast selects the stream overload, as Import also takes a path.
    Importer.Import(static_cast<TdxStream*>(nullptr));
    FAIL();
  } catch (const EzaDiveDizuException& E) {
    EXPECT_EQ(E.Message(), u"'nil' is not a valid value for 'stream'");
  }
  // An empty log shows that the argument is refused before the progress display begins.
  EXPECT_TRUE(Progress->Log.empty());
}

TEST_F(ImporterTest, AFileIsReadWholeFromItsStart) {
  const auto path = std::filesystem::temp_directory_path() / "velmo-import-core-test.bin";
  std::ofstream(path, std::ios::binary) << "abc";
  Importer.Import(path);
  // Removed before the checks, so a failed expectation leaves no file behind.
  std::filesystem::remove(path);
  EXPECT_EQ(Importer.Read, (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_FALSE(Importer.UpdateFields());
}

}  // namespace
