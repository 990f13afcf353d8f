#include "platform/Platform.Stream.h"

#include "platform/Platform.Stream.Strs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

TEST(MemoryStream, ReadsWritesAndSeeksLikeAFile) {
  TdxMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  EXPECT_EQ(stream.Size(), 6);
  stream.SetPosition(2);
  char buffer[8] = {};
  EXPECT_EQ(stream.Read(buffer, 8), 4);
  EXPECT_STREQ(buffer, "cdef");
  stream.Seek(-1, TdxSeekOrigin::End);
  stream.WriteBuffer("XY", 2);
  EXPECT_EQ(std::string(stream.Data().begin(), stream.Data().end()), "abcdeXY");
  stream.SetPosition(6);
  EXPECT_THROW(stream.ReadBuffer(buffer, 2), EPlatformStreamError);
}

TEST(MemoryStream, CopyFromZeroCopiesTheWholeSource) {
  TdxMemoryStream source(std::vector<uint8_t>{1, 2, 3});
  source.SetPosition(2);
  TdxMemoryStream target;
  EXPECT_EQ(target.CopyFrom(source, 0), 3);
  EXPECT_EQ(target.Data(), (std::vector<uint8_t>{1, 2, 3}));
}

class FileStreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() / ("velmo-stream-" + std::to_string(::getpid()));
    std::filesystem::create_directories(FFolder);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  std::filesystem::path FFolder;
};

TEST_F(FileStreamTest, SaveReplacesTheFileCompletely) {
  const auto file = FFolder / "doc.txt";
  SaveFileContents(file, "first version", 13);
  SaveFileContents(file, "second", 6);
  const auto bytes = ReadFileContents(file);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FFolder), {}), 1);
}

TEST_F(FileStreamTest, FailedSaveLeavesTheOldFileAsItWas) {
  const auto file = FFolder / "doc.txt";
  SaveFileContents(file, "kept", 4);
  std::filesystem::create_directory(FFolder / "doc.txt.velmo-saving");  // the temporary cannot be created
  EXPECT_THROW(SaveFileContents(file, "lost", 4), EPlatformStreamError);
  const auto bytes = ReadFileContents(file);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "kept");
}

std::string FailureOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EPlatformStreamError& AError) {
    return AError.what();
  }
  return "no failure";
}

TEST_F(FileStreamTest, AFileThatCannotBeOpenedOrCreatedRaisesWithItsNameAndTheReason) {
  std::filesystem::create_directory(FFolder / "folder");
  const std::string folder = FFolder.string();
  const struct {
    const char* Case;
    std::function<void()> Action;
    std::string Message;
  } cases[] = {
      {"a missing file read", [&] { ReadFileContents(FFolder / "missing.docx"); },
       "Cannot open file \"" + folder + "/missing.docx\". No such file or directory"},
      {"a file saved into a missing folder", [&] { SaveFileContents(FFolder / "none" / "a.txt", "a", 1); },
       "Cannot create file \"" + folder + "/none/a.txt.velmo-saving\". No such file or directory"},
      {"a file created where a folder is",
       [&] { TdxFileStream(FFolder / "folder", TdxFileStream::TMode::Create); },
       "Cannot create file \"" + folder + "/folder\". Is a directory"},
  };
  for (const auto& test : cases) EXPECT_EQ(FailureOf(test.Action), test.Message) << test.Case;
}

TEST_F(FileStreamTest, TheFileErrorsSpeakTheLanguageTheLocalisationGives) {
  TdxResourceStringsRepository& texts = TdxResourceStringsRepository::Instance();
  ASSERT_TRUE(texts.SetText(PlatformTextsProductKey, "sdxFileOpenError", u"Soubor „%s“ nelze otevřít. %s"));
  ASSERT_TRUE(texts.SetText(PlatformTextsProductKey, "sdxFileNotFound", u"Neexistuje."));
  const std::string message = FailureOf([&] { ReadFileContents(FFolder / "chybí.docx"); });
  texts.ResetTexts(PlatformTextsProductKey);
  EXPECT_EQ(message, "Soubor „" + FFolder.string() + "/chybí.docx“ nelze otevřít. Neexistuje.");
}

}  // namespace
