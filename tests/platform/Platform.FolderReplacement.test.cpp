/*
 * Checks that a folder is built aside and takes its final place on commit. A replacement object
 * offers a hidden folder next to the target, the test writes files there, and Commit swaps it in;
 * without a commit the destructor drops it. Each test works below a temporary root of its own
 * process, so listing that root also shows whether anything hidden is left.
 */
#include "platform/Platform.FolderReplacement.h"

#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FolderReplacementTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A root left by an earlier process with the same id would add names to the listings.
    fs::remove_all(FRoot);
    fs::create_directories(FRoot);
  }
  void TearDown() override { fs::remove_all(FRoot); }

  // The names in AFolder, sorted; "-" for a folder that is not there.
  static std::vector<std::string> NamesIn(const fs::path& AFolder) {
    // symlink_status looks at the entry itself, so a link with a missing target still counts as
    // present.
    if (!fs::exists(fs::symlink_status(AFolder))) return {"-"};
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(AFolder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  static void Write(const fs::path& AFileName) { SaveFileContents(AFileName, "x", 1); }

  // The process id keeps test programs running side by side apart. FRoot has to stay declared
  // before FFolder, which is initialised from it.
  const fs::path FRoot = fs::temp_directory_path() / ("velmo-folder-" + std::to_string(::getpid()));
  const fs::path FFolder = FRoot / "page_files";
};

TEST_F(FolderReplacementTest, TheNewFolderTakesThePlaceOfTheOldOneOnlyWhenCommitted) {
  struct TCase {
    const char* Name;
    bool OldFolder;
    std::vector<std::string> NewFiles;
    bool Commit;
    std::vector<std::string> Expected;  // in the folder afterwards
  };
  // The old folder holds image0.png, image1.png and image2.png. After "replaced" the last two are
  // gone, so the new folder is not merged into the old one. Committing an empty replacement
  // removes the old folder and leaves none in its place.
  const TCase cases[] = {
      {"replaced", true, {"image0.png", "image1.jpg"}, true, {"image0.png", "image1.jpg"}},
      {"made", false, {"image0.png"}, true, {"image0.png"}},
      {"not committed", true, {"image0.png", "image1.jpg"}, false, {"image0.png", "image1.png", "image2.png"}},
      {"not committed, none before", false, {"image0.png"}, false, {"-"}},
      {"replaced by nothing", true, {}, true, {"-"}},
      {"nothing, none before", false, {}, true, {"-"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // All cases share one fixture, so the result of the previous case is cleared first.
    fs::remove_all(FFolder);
    if (c.OldFolder) {
      fs::create_directory(FFolder);
      for (const char* name : {"image0.png", "image1.png", "image2.png"}) Write(FFolder / name);
    }
    {
      // The inner block ends the replacement before the folders are listed, so an uncommitted one
      // has already been dropped.
      TdxFolderReplacement replacement(FFolder);
      EXPECT_EQ(replacement.Path().parent_path(), FRoot);
      for (const std::string& name : c.NewFiles) Write(replacement.Path() / name);
      if (c.Commit) replacement.Commit();
    }
    EXPECT_EQ(NamesIn(FFolder), c.Expected);
    // Nothing hidden stays behind.
    EXPECT_EQ(NamesIn(FRoot), c.Expected == std::vector<std::string>{"-"} ? std::vector<std::string>{}
                                                                          : std::vector<std::string>{"page_files"});
  }
}

// A killed replacement leaves its hidden folder; one still being written is locked by its
// replacement, and only such folders of the same name are looked at.
TEST_F(FolderReplacementTest, AHiddenFolderNoReplacementHoldsIsRemovedByTheNextOne) {
  // Only this folder has both the target's name and a suffix of the full twelve characters. The
  // second differs in the name, the third in the length of its suffix, so both must stay.
  const fs::path killed = FRoot / ".page_files.velmo-0123456789ab";
  const fs::path other = FRoot / ".other_files.velmo-0123456789ab";
  const fs::path unlike = FRoot / ".page_files.velmo-short";
  for (const fs::path& folder : {killed, other, unlike}) {
    fs::create_directory(folder);
    Write(folder / "image0.png");
  }
  TdxFolderReplacement writing(FFolder);
  Write(writing.Path() / "image1.png");
  // A second replacement for the same target must not take the folder of the first, which is still
  // in use.
  TdxFolderReplacement next(FFolder);
  const std::string name = writing.Path().filename();
  std::vector<std::string> expected{".other_files.velmo-0123456789ab", ".page_files.velmo-short", name,
                                    next.Path().filename()};
  // The names of the two live folders are known only at run time, so the expected list is sorted
  // like the one from NamesIn.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(FRoot), expected);
  EXPECT_EQ(NamesIn(writing.Path()), std::vector<std::string>{"image1.png"});
}

TEST_F(FolderReplacementTest, TheNewFolderHasTheRightsOfTheOldOne) {
  fs::create_directory(FFolder);
  // 0750 gives the owner everything, the group reading and entering, and others nothing.
  fs::permissions(FFolder, fs::perms(0750));
  TdxFolderReplacement replacement(FFolder);
  Write(replacement.Path() / "image0.png");
  replacement.Commit();
  EXPECT_EQ(fs::status(FFolder).permissions(), fs::perms(0750));
}

// A link in the folder's place is replaced, and what it points to kept.
TEST_F(FolderReplacementTest, ALinkIsReplacedItselfAndItsFolderKept) {
  const fs::path elsewhere = FRoot / "elsewhere";
  fs::create_directory(elsewhere);
  Write(elsewhere / "mine.txt");
  fs::create_directory_symlink(elsewhere, FFolder);
  TdxFolderReplacement replacement(FFolder);
  Write(replacement.Path() / "image0.png");
  replacement.Commit();
  // Listing FFolder would follow a link, so the test first makes sure that a real folder now
  // stands there.
  EXPECT_FALSE(fs::is_symlink(FFolder));
  EXPECT_EQ(NamesIn(FFolder), std::vector<std::string>{"image0.png"});
  EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{"mine.txt"});
}

TEST_F(FolderReplacementTest, AFileInTheFoldersPlaceIsNotTouchedAndRaisesWithItsName) {
  Write(FFolder);
  // Stays empty if the constructor does not raise, and the comparison below then fails.
  std::string message;
  try {
    TdxFolderReplacement replacement(FFolder);
  } catch (const EPlatformStreamError& AError) {
    message = AError.what();
  }
  EXPECT_EQ(message, "Cannot create folder \"" + FFolder.string() + "\". " + std::strerror(EEXIST));
  EXPECT_EQ(ReadFileContents(FFolder), std::vector<uint8_t>{'x'});
  // The failed constructor must not leave its hidden folder next to the file.
  EXPECT_EQ(NamesIn(FRoot), std::vector<std::string>{"page_files"});
}

}  // namespace
