/*
 * Exercises the memory stream and the calls that save and read whole files, the latter against a
 * real folder. A fixture makes that folder before each test and removes it afterwards, so a test
 * can list the entries to prove that a save left no working file behind. Small helpers turn a
 * thrown stream error, a file's bytes and a folder's names into strings that are compared exactly.
 * Process-wide state, such as the file-size limit and the message texts, is put back before the
 * results are compared.
 */
#include "platform/Platform.Stream.h"

#include "platform/Platform.Stream.Strs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

TEST(MemoryStream, ReadsWritesAndSeeksLikeAFile) {
  TdxMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  EXPECT_EQ(stream.Size(), 6);
  stream.SetPosition(2);
  char buffer[8] = {};
  // Four of the six bytes follow position 2, so asking for eight gives a short count. The zeroed
  // rest of the buffer ends the string for the comparison below.
  EXPECT_EQ(stream.Read(buffer, 8), 4);
  EXPECT_STREQ(buffer, "cdef");
  stream.Seek(-1, TdxSeekOrigin::End);
  // The write starts at position 5: X replaces f and Y lengthens the stream to seven bytes.
  stream.WriteBuffer("XY", 2);
  EXPECT_EQ(std::string(stream.Data().begin(), stream.Data().end()), "abcdeXY");
  stream.SetPosition(6);
  // Only one byte follows position 6. Read would return a short count here, while ReadBuffer must
  // deliver the full count and throws.
  EXPECT_THROW(stream.ReadBuffer(buffer, 2), EPlatformStreamError);
}

TEST(MemoryStream, CopyFromZeroCopiesTheWholeSource) {
  TdxMemoryStream source(std::vector<uint8_t>{1, 2, 3});
  source.SetPosition(2);
  TdxMemoryStream target;
  // A count of 0 ignores the source's position 2 and starts from its beginning; copying from the
  // position on would give just the byte 3.
  EXPECT_EQ(target.CopyFrom(source, 0), 3);
  EXPECT_EQ(target.Data(), (std::vector<uint8_t>{1, 2, 3}));
}

class FileStreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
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
  // The count is taken by walking to the default-constructed end iterator. One entry means that
  // nothing but the saved file is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FFolder), {}), 1);
}

// Gives a fixed text when nothing is thrown, so a missing error shows as a failed comparison.
// Exceptions of other types are not caught and fail the test.
std::string FailureOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EPlatformStreamError& AError) {
    return AError.what();
  }
  return "no failure";
}

std::string ContentOf(const std::filesystem::path& AFileName) {
  const auto bytes = ReadFileContents(AFileName);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> NamesIn(const std::filesystem::path& AFolder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(AFolder)) names.push_back(entry.path().filename());
  // The directory iterator gives entries in no specified order, so they are sorted before being
  // compared with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileStreamTest, ASaveKeepsTheRightsOfTheFileItReplaces) {
  const auto file = FFolder / "doc.txt";
  for (const auto mode : {std::filesystem::perms(0600), std::filesystem::perms(0640), std::filesystem::perms(0755)}) {
    SaveFileContents(file, "old", 3);
    // Setting the mode explicitly keeps the umask out of the expected value. The save that follows
    // has to carry it over to the new content.
    std::filesystem::permissions(file, mode);
    SaveFileContents(file, "new", 3);
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
    EXPECT_EQ(ContentOf(file), "new");
  }
  if (::geteuid() != 0) return;  // only a privileged process may give a file to another owner
  // The two ids differ from each other, so a save that mixed up user and group would show.
  ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  SaveFileContents(file, "owned", 5);
  struct stat saved {};
  ASSERT_EQ(::stat(file.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_uid, 4321u);
  EXPECT_EQ(saved.st_gid, 4322u);
}

// The folder lets the file be replaced, but the file itself may not be written: the save is
// refused and the file stays as it was. A file that grants no one writing is refused to root
// too, which the system would let write anything.
TEST_F(FileStreamTest, ASaveOverAFileTheUserMayNotWriteIsRefusedAndLeavesItAsItWas) {
  const auto file = FFolder / "doc.txt";
  for (const auto mode : {std::filesystem::perms(0444), std::filesystem::perms(0400), std::filesystem::perms(0555)}) {
    SaveFileContents(file, "old", 3);
    std::filesystem::permissions(file, mode);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    EXPECT_EQ(FailureOf([&] { SaveFileContents(file, "new", 3); }),
              "Cannot create file \"" + file.string() + "\". Permission denied");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // An unchanged inode shows that the file itself is still there and was not swapped for another
    // with the same text and mode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
    EXPECT_EQ(ContentOf(file), "old");
    EXPECT_EQ(NamesIn(FFolder), std::vector<std::string>{"doc.txt"});
    // The next round begins by saving "old" over this file, which would be refused while the file
    // is read-only.
    std::filesystem::permissions(file, std::filesystem::perms(0600));
  }
}

// A save puts a new file in the place of the name saved to, so that a save cut short never
// leaves a half-written file: another name of the old file (a hard link) keeps the old text.
TEST_F(FileStreamTest, ASaveOverAFileOfTwoNamesReplacesItUnderTheNameSavedTo) {
  const auto file = FFolder / "doc.txt";
  SaveFileContents(file, "old", 3);
  std::filesystem::create_hard_link(file, FFolder / "other.txt");
  SaveFileContents(file, "new", 3);
  EXPECT_EQ(ContentOf(file), "new");
  EXPECT_EQ(ContentOf(FFolder / "other.txt"), "old");
  // The saved name now belongs to a new file with a single link, while other.txt alone still
  // refers to the old one.
  EXPECT_EQ(std::filesystem::hard_link_count(file), 1u);
}

TEST_F(FileStreamTest, ASaveThroughALinkWritesTheFileItPointsToAndKeepsTheLink) {
  std::filesystem::create_directory(FFolder / "real");
  const auto real = FFolder / "real" / "doc.txt";
  SaveFileContents(real, "old", 3);
  std::filesystem::create_symlink("real/doc.txt", FFolder / "first");  // relative to the link's folder
  // Saving to "second" takes two hops, an absolute link and then a relative one. "dangling" points
  // to a file that does not exist yet, so the save has to create it in the folder "real".
  std::filesystem::create_symlink(FFolder / "first", FFolder / "second");
  std::filesystem::create_symlink("real/new.txt", FFolder / "dangling");
  SaveFileContents(FFolder / "second", "new", 3);
  SaveFileContents(FFolder / "dangling", "made", 4);
  EXPECT_EQ(ContentOf(real), "new");
  EXPECT_EQ(ContentOf(FFolder / "real" / "new.txt"), "made");
  for (const char* link : {"first", "second", "dangling"})
    EXPECT_TRUE(std::filesystem::is_symlink(FFolder / link)) << link;
  // The folder of the real files is checked too, since a working file could have been left there
  // instead of beside the links.
  EXPECT_EQ(NamesIn(FFolder / "real"), (std::vector<std::string>{"doc.txt", "new.txt"}));
}

TEST_F(FileStreamTest, AFileOfTheLongestNameSaves) {
  // Common Linux file systems allow at most 255 bytes in a name, so a working name made by adding
  // to this one would be too long to create.
  const auto file = FFolder / std::string(255, 'n');
  SaveFileContents(file, "old", 3);
  SaveFileContents(file, "new", 3);
  EXPECT_EQ(ContentOf(file), "new");
  EXPECT_EQ(NamesIn(FFolder).size(), 1u);
}

TEST_F(FileStreamTest, ALinkPlantedInTheFolderCannotRedirectASave) {
  const auto victim = FFolder / "victim.txt";
  SaveFileContents(victim, "untouched", 9);
  const auto file = FFolder / "doc.txt";
  // These names can be derived from the file's own. A save that opened one of them as its working
  // file would write through the link into victim.txt.
  for (const char* planted : {"doc.txt.velmo-saving", ".doc.txt.velmo-saving", "doc.txt.tmp", "doc.txt~"})
    std::filesystem::create_symlink(victim, FFolder / planted);
  SaveFileContents(file, "saved", 5);
  SaveFileContents(file, "again", 5);
  EXPECT_EQ(ContentOf(victim), "untouched");
  EXPECT_EQ(ContentOf(file), "again");
  // The victim, the document and the four links make six, so the links are still in place and
  // nothing was added.
  EXPECT_EQ(NamesIn(FFolder).size(), 6u);
}

// Past the file-size limit the write fails instead of the signal ending the program.
TEST_F(FileStreamTest, ASaveStoppedByTheFileSizeLimitLeavesTheOldFileAndNothingElse) {
  const auto file = FFolder / "doc.txt";
  SaveFileContents(file, "kept", 4);
  const std::string big(100000, 'x');
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit lowered = limit;
  // Only the soft limit is lowered, because a process without privileges can raise that again up
  // to the hard limit. At 4096 bytes it stops the save of 100000 partway.
  lowered.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  // The message is kept and checked only after the limit is restored, since the limit holds for
  // every file the process writes, including any report of the test run.
  const std::string message = FailureOf([&] { SaveFileContents(file, big.data(), big.size()); });
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(message, "Cannot write file \"" + file.string() + "\". File too large");
  EXPECT_EQ(ContentOf(file), "kept");
  EXPECT_EQ(NamesIn(FFolder), std::vector<std::string>{"doc.txt"});
}

TEST_F(FileStreamTest, AFileThatCannotBeOpenedOrCreatedRaisesWithItsNameAndTheReason) {
  std::filesystem::create_directory(FFolder / "folder");
  // Nobody reads from this pipe, so an ordinary open for writing would block; the save has to
  // refuse it by its type instead.
  ASSERT_EQ(::mkfifo((FFolder / "pipe").c_str(), 0600), 0);
  const std::string folder = FFolder.string();
  const struct {
    const char* Case;
    std::function<void()> Action;
    std::string Message;
  } cases[] = {
      {"a missing file read", [&] { ReadFileContents(FFolder / "missing.docx"); },
       "Cannot open file \"" + folder + "/missing.docx\". No such file or directory"},
      {"a file saved into a missing folder", [&] { SaveFileContents(FFolder / "none" / "a.txt", "a", 1); },
       "Cannot create file \"" + folder + "/none/a.txt\". No such file or directory"},
      {"a file saved where a folder is", [&] { SaveFileContents(FFolder / "folder", "a", 1); },
       "Cannot create file \"" + folder + "/folder\". Is a directory"},
      {"a file created where a folder is",
       [&] { TdxFileStream(FFolder / "folder", TdxFileStream::TMode::Create); },
       "Cannot create file \"" + folder + "/folder\". Is a directory"},
      {"a file saved where a pipe is", [&] { SaveFileContents(FFolder / "pipe", "a", 1); },
       "Cannot create file \"" + folder + "/pipe\". Not a regular file"},
  };
  for (const auto& test : cases) EXPECT_EQ(FailureOf(test.Action), test.Message) << test.Case;
  EXPECT_TRUE(std::filesystem::is_fifo(FFolder / "pipe")) << "the pipe stays";
}

TEST_F(FileStreamTest, TheFileErrorsSpeakTheLanguageTheLocalisationGives) {
  TdxResourceStringsRepository& texts = TdxResourceStringsRepository::Instance();
  // The first %s takes the file name and the second the reason. The reason is a text with its own
  // key, so both are replaced to get a message wholly in one language.
  ASSERT_TRUE(texts.SetText(PlatformTextsProductKey, "sdxFileOpenError", u"Soubor „%s“ nelze otevřít. %s"));
  ASSERT_TRUE(texts.SetText(PlatformTextsProductKey, "sdxFileNotFound", u"Neexistuje."));
  const std::string message = FailureOf([&] { ReadFileContents(FFolder / "chybí.docx"); });
  // The repository is shared by the whole process; without the reset, later tests that compare the
  // default messages would fail.
  texts.ResetTexts(PlatformTextsProductKey);
  EXPECT_EQ(message, "Soubor „" + FFolder.string() + "/chybí.docx“ nelze otevřít. Neexistuje.");
}

}  // namespace
