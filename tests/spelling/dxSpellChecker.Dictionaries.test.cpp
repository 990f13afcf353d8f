/*
 * Runs word-list dictionaries against real files, in-memory lists and load threads, and checks
 * what is loaded, written back and reported. The file tests share one path: a checker gets a user
 * dictionary over a path, Load reads it, AddWord changes it, and unloading or the checker's
 * destruction saves it, after which the raw bytes or a second checker show the result. The thread
 * tests have to pump CheckSynchronize while they wait, because load threads hand their outcome to
 * the main thread and nothing arrives otherwise. Captured errors go through one application-wide
 * handler, so the capture has to outlive the dictionaries it watches.
 */
#include "spelling/dxSpellChecker.h"

#include "SpellingTestSupport.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using namespace velmo::test;
using TOption = TdxUserSpellCheckerDictionaryOption;

// Returns the bytes undecoded, so encoding marks and line ends take part in the comparisons.
std::string FileBytes(const std::filesystem::path& AFile) {
  const std::vector<uint8_t> bytes = ReadFileContents(AFile);
  return std::string(bytes.begin(), bytes.end());
}

// The stream is a temporary that closes at the end of the statement, so the content is on disk
// before a dictionary opens the file. Binary mode keeps \r\n from becoming \r\r\n on platforms
// that translate line ends.
void WriteFile(const std::filesystem::path& AFile, std::string_view ABytes) {
  std::ofstream(AFile, std::ios::binary) << ABytes;
}

// A user dictionary of a spell checker over AFile.
TdxUserSpellCheckerDictionary* AddUserDictionary(TdxCustomSpellChecker& AChecker, const std::filesystem::path& AFile) {
  auto* dictionary = AddDictionary<TdxUserSpellCheckerDictionary>(AChecker, u"TdxUserSpellCheckerDictionary");
  dictionary->SetDictionaryPath(AFile);
  return dictionary;
}

// Gives the words in the order SaveToStrings delivers them, so comparing the result also checks
// sorting.
std::vector<std::u16string> Words(const TdxUserSpellCheckerDictionary& ADictionary) {
  std::vector<std::u16string> words;
  ADictionary.SaveToStrings(words);
  return words;
}

// Captures what reaches the application's error display.
class TShownErrors {
public:
  // The handler captures this, so the object must stay where it was built for as long as errors
  // can arrive.
  TShownErrors() {
    SetApplicationExceptionHandler([this](std::exception_ptr AError) {
      try {
        std::rethrow_exception(AError);
      } catch (const EPlatformException& AException) {
        // Messages are kept for EPlatformException and what derives from it; an exception of
        // another type leaves the handler again.
        Messages.push_back(AException.Message());
      }
    });
  }
  // Clears the handler instead of restoring an earlier one, so captures cannot be nested.
  ~TShownErrors() { SetApplicationExceptionHandler(nullptr); }
  std::vector<std::u16string> Messages;
};

TEST(UserDictionary, LinesEqualIgnoringCaseAndEmptyLinesLoadOneWord) {
  TdxCustomSpellChecker checker;
  auto* dictionary = AddUserDictionary(checker, SpellingData("case-lines.txt"));
  dictionary->SetOptions({});
  dictionary->Load();
  EXPECT_TRUE(dictionary->Loaded());
  EXPECT_EQ(dictionary->WordCount(), 1);
  EXPECT_EQ(Words(*dictionary), std::vector<std::u16string>{u"a"});
}

TEST(UserDictionary, ReadsTheEncodingItFindsAndWritesItBack) {
  struct TCase {
    std::string Name;
    std::string Bytes;
    // Start of the file after saving. For cp1250 it is empty and matches whatever was written, so
    // that case rests on the rereading below.
    std::string_view WrittenPrefix;
  } cases[] = {
      {"utf8-bom", FileBytes(SpellingData("czech-utf8-bom.txt")), "\xEF\xBB\xBF"},
      {"cp1250", FileBytes(SpellingData("czech-1250.txt")), ""},
      {"utf16", std::string("\xFF\xFE", 2) + TdxEncoding::Unicode().GetBytes(u"kůň\r\nPraha\r\n"), "\xFF\xFE"},
      {"utf16be", std::string("\xFE\xFF", 2) + TdxEncoding::GetEncoding(1201)->GetBytes(u"kůň\r\nPraha\r\n"),
       "\xFE\xFF"},
  };
  for (const TCase& c : cases) {
    TTemporaryFolder folder;
    const auto file = folder / "Custom.txt";
    WriteFile(file, c.Bytes);
    {
      TdxCustomSpellChecker checker;
      auto* dictionary = AddUserDictionary(checker, file);
      dictionary->Load();
      EXPECT_TRUE(dictionary->HasWord(u"kůň")) << c.Name;
      // The UTF-16 rows store Praha, so finding PRAHA also shows that lookups ignore case by
      // default.
      EXPECT_TRUE(dictionary->HasWord(u"PRAHA")) << c.Name;
      // The letters of this word exist in code page 1250 too, so no case forces a change of
      // encoding.
      dictionary->AddWord(u"řeřicha");
      // Unloading is what writes the added word. Doing it by hand, before the checker goes, lets
      // the next line look at the unloaded dictionary.
      checker.UnloadDictionaries();
      EXPECT_FALSE(dictionary->Loaded());
    }
    const std::string written = FileBytes(file);
    EXPECT_TRUE(written.starts_with(c.WrittenPrefix)) << c.Name;
    // A second checker starts with nothing in memory, so what it finds must come from the saved
    // file.
    TdxCustomSpellChecker checker;
    auto* reread = AddUserDictionary(checker, file);
    reread->Load();
    EXPECT_TRUE(reread->HasWord(u"řeřicha")) << c.Name;
    EXPECT_TRUE(reread->HasWord(u"kůň")) << c.Name;
  }
}

TEST(UserDictionary, KeepsTheOldCodePageUntilAWordNeedsMore) {
  TTemporaryFolder folder;
  const auto file = folder / "Custom.txt";
  const TdxEncoding& central = *TdxEncoding::GetEncoding(1250);
  WriteFile(file, central.GetBytes(u"kůň\r\n"));
  {
    TdxCustomSpellChecker checker;
    // The checker is destroyed at the end of this block with no word added, and the file must then
    // be the same byte for byte.
    AddUserDictionary(checker, file)->Load();
  }
  EXPECT_EQ(FileBytes(file), central.GetBytes(u"kůň\r\n"));
  {
    TdxCustomSpellChecker checker;
    auto* dictionary = AddUserDictionary(checker, file);
    dictionary->Load();
    // Cyrillic letters have no place in code page 1250, so saving this word has to move the whole
    // file to UTF-8, including the Czech word already there.
    dictionary->AddWord(u"Ярослав");
  }
  const std::u16string text = TdxEncoding::UTF8().GetString(FileBytes(file));
  // Searching instead of comparing the whole text leaves the order of the words and a leading mark
  // open.
  EXPECT_NE(text.find(u"kůň\r\n"), std::u16string::npos);
  EXPECT_NE(text.find(u"Ярослав\r\n"), std::u16string::npos);
}

TEST(UserDictionary, ANewWordListIsUtf8WithoutMark) {
  TTemporaryFolder folder;
  // The Dictionaries folder does not exist yet, so saving has to create it as well as the file.
  const auto file = folder / "Dictionaries" / "Custom.txt";
  {
    TdxCustomSpellChecker checker;
    auto* dictionary = AddUserDictionary(checker, file);
    // With the default options a missing file is no error: the dictionary counts as loaded and is
    // empty.
    dictionary->Load();
    EXPECT_TRUE(dictionary->Loaded());
    EXPECT_EQ(dictionary->WordCount(), 0);
    dictionary->AddWord(u"žluťoučký");
  }
  // The accented letters take two bytes each, for example C5 BE for the first one, and no EF BB BF
  // stands in front. The word ends with \r\n although it is the last line.
  EXPECT_EQ(FileBytes(file), "\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\r\n");
}

TEST(UserDictionary, AFailedSaveKeepsTheWordsAndIsReported) {
  TTemporaryFolder folder;
  // A plain file sits where the dictionary's folder should be, so the folder cannot be created and
  // each save fails.
  WriteFile(folder / "blocker", "not a folder");
  // Declared before the checker's block so that the handler is still in place when the checker is
  // destroyed.
  TShownErrors shown;
  {
    TdxCustomSpellChecker checker;
    auto* dictionary = AddUserDictionary(checker, folder / "blocker" / "Custom.txt");
    dictionary->Load();
    dictionary->AddWord(u"pravopis");
    // An explicit unload passes the failure to its caller and leaves the dictionary loaded, so the
    // new word is not lost and nothing is displayed yet.
    EXPECT_THROW(checker.UnloadDictionaries(), EPlatformStreamError);
    EXPECT_TRUE(dictionary->Loaded());
    EXPECT_TRUE(dictionary->HasWord(u"pravopis"));
    EXPECT_TRUE(shown.Messages.empty());
  }
  // Destroying the checker tried the save once more. That failure reaches the error display
  // instead of a caller, exactly once, and names the file.
  ASSERT_EQ(shown.Messages.size(), 1u);
  EXPECT_NE(shown.Messages[0].find(u"Custom.txt"), std::u16string::npos);
}

TEST(UserDictionary, AMissingFileThatMustExistFailsTheLoad) {
  TTemporaryFolder folder;
  TdxCustomSpellChecker checker;
  auto* dictionary = AddUserDictionary(checker, folder / "missing.txt");
  // This option turns the missing file, otherwise an empty dictionary, into an exception from
  // Load.
  dictionary->SetOptions({TOption::udFileMustExist});
  EXPECT_THROW(dictionary->Load(), EPlatformStreamError);
  EXPECT_FALSE(dictionary->Loaded());
}

TEST(UserDictionary, DisplayNameAndRegisteredType) {
  TdxCustomSpellChecker checker;
  auto* dictionary = AddUserDictionary(checker, "Dictionaries/Custom.txt");
  // The name joins the registered description of the type, User, with the file name without its
  // folder.
  EXPECT_EQ(dictionary->GetDisplayName(), u"User (Custom.txt)");
  EXPECT_EQ(checker.DictionaryItems().Items(0)->DisplayName(), u"User (Custom.txt)");
  EXPECT_EQ(GetRegisteredDictionaryTypes().GetDescription(u"TdxUserSpellCheckerDictionary"), u"User");
  EXPECT_EQ(checker.UserDictionaryCount(), 1);

  TdxSpellCheckerDictionaryItem* item = checker.DictionaryItems().Items(0);
  // A class name that is not registered leaves the item in the list but without a type, and its
  // dictionary no longer counts. The dictionary pointer is not used after this.
  item->SetDictionaryTypeClassName(u"TdxNoSuchDictionary");
  EXPECT_EQ(item->DictionaryType(), nullptr);
  EXPECT_EQ(checker.DictionaryCount(), 0);
}

TEST(UserDictionary, AddedWordsAreSortedForTheDialog) {
  TdxCustomSpellChecker checker;
  auto* dictionary = AddUserDictionary(checker, "unused.txt");
  dictionary->SetOptions({});
  // 1029 is Czech, where ch is a letter of its own that sorts after h. That is why chata comes
  // behind hrad below; ordering by code unit would put it before.
  dictionary->SetLanguage(1029);
  dictionary->Load();
  dictionary->LoadFromStrings({u"hrad", u"chata", u"auto"});
  EXPECT_EQ(Words(*dictionary), (std::vector<std::u16string>{u"auto", u"hrad", u"chata"}));
}

TEST(WordListDictionary, CapitalizationIsCheckedAgainstTheStoredSpelling) {
  struct TCase {
    std::u16string Stored, Word;
    // The expected answer once capitalization is checked. Stored praha accepts praha, Praha and
    // PRAHA, while stored Praha refuses praha. Mixed spellings differ: iPhone refuses Iphone, yet
    // McDonald accepts mcdonald.
    bool Known;
  } cases[] = {
      {u"praha", u"praha", true}, {u"praha", u"Praha", true},   {u"praha", u"PRAHA", true},
      {u"Praha", u"Praha", true}, {u"Praha", u"PRAHA", true},   {u"Praha", u"praha", false},
      {u"ČSSR", u"ČSSR", true},   {u"ČSSR", u"čssr", false},    {u"iPhone", u"iPhone", true},
      {u"iPhone", u"IPHONE", true}, {u"iPhone", u"Iphone", false}, {u"McDonald", u"mcdonald", true},
  };
  for (const TCase& c : cases) {
    TdxCustomSpellChecker checker;
    auto* dictionary = AddMemoryDictionary(checker, {c.Stored});
    // Before the check is switched on, each row must be found, including those expected to fail
    // later.
    EXPECT_TRUE(dictionary->HasWord(c.Word)) << std::string(c.Word.begin(), c.Word.end());
    dictionary->SetCheckCapitalization(true);
    // Switching the check on must not leave the dictionary unloaded, as the next lookup follows
    // without another Load.
    EXPECT_TRUE(dictionary->Loaded());
    EXPECT_EQ(dictionary->HasWord(c.Word), c.Known) << std::string(c.Word.begin(), c.Word.end());
  }
}

TEST(WordListDictionary, LowerCaseWinsOverCapitalizedWhenCapitalizationIsChecked) {
  for (bool check : {false, true}) {
    TdxCustomSpellChecker checker;
    auto* dictionary = AddMemoryDictionary(checker, {u"Brno", u"brno"});
    dictionary->SetCheckCapitalization(check);
    std::u16string stored;
    // FindWord hands back the stored spelling, which shows which of two entries differing in case
    // was kept: the first one added without the check, the lower-case one with it.
    ASSERT_TRUE(dictionary->Words()->FindWord(u"BRNO", stored));
    EXPECT_EQ(stored, check ? u"brno" : u"Brno");
  }
}

TEST(WordListDictionary, DisablingKeepsItLoadedButInactiveAndEmptiesTheCache) {
  TdxCustomSpellChecker checker;
  auto* dictionary = AddMemoryDictionary(checker, {u"word"});
  // Asking for an unknown word puts one entry in the cache, so the zero at the end proves that
  // disabling emptied it.
  checker.GetSuggestions(u"wrod");
  EXPECT_EQ(checker.SuggestionCache().Count(), 1);
  dictionary->SetEnabled(false);
  EXPECT_TRUE(dictionary->Loaded());
  EXPECT_FALSE(dictionary->Active());
  EXPECT_EQ(checker.ActiveDictionaryCount(), 0);
  EXPECT_EQ(checker.EnabledDictionaryCount(), 0);
  EXPECT_EQ(checker.SuggestionCache().Count(), 0);
}

TEST(WordListDictionary, DoubleMetaphoneIsUsedForEnglishWithADistanceAboveOne) {
  TdxCustomSpellChecker checker;
  auto* english = AddMemoryDictionary(checker, {u"night"}, 1033);
  auto* czech = AddMemoryDictionary(checker, {u"noc"}, 1029);
  EXPECT_TRUE(english->IsEnglishLanguage());
  // Holds before any distance is set, so the default distance is already above one.
  EXPECT_TRUE(english->CanUseDoubleMetaphone());
  EXPECT_FALSE(czech->CanUseDoubleMetaphone());
  // Distances are held within 1 to 5: 0 becomes 1, which switches the phonetic match off even for
  // English, and 9 becomes 5.
  checker.SetMetaphoneDistance(0);
  EXPECT_EQ(checker.MetaphoneDistance(), 1);
  EXPECT_FALSE(english->CanUseDoubleMetaphone());
  checker.SetMetaphoneDistance(9);
  EXPECT_EQ(checker.MetaphoneDistance(), 5);
  EXPECT_TRUE(english->CanUseDoubleMetaphone());
}

TEST(WordListDictionary, AHandledLoadingEventLoadsWithoutReading) {
  TdxCustomSpellChecker checker;
  RegisterMemoryDictionary();
  auto* dictionary = AddDictionary<TMemoryDictionary>(checker, TMemoryDictionary::Name);
  dictionary->Source = {u"word"};
  int loaded = 0;
  // Marking the event as handled skips the reading, so the word in Source never arrives. The
  // dictionary still ends up loaded, and OnLoaded fires once.
  dictionary->OnLoading.Add([](TdxCustomSpellCheckerDictionary*, bool& AHandled) { AHandled = true; });
  dictionary->OnLoaded.Add([&](TdxCustomSpellCheckerDictionary*) { ++loaded; });
  dictionary->Load();
  EXPECT_TRUE(dictionary->Loaded());
  EXPECT_EQ(dictionary->WordCount(), 0);
  EXPECT_EQ(loaded, 1);
}

// Waits on the main thread, running what the load threads hand over.
template <class TCondition>
void RunMainThreadUntil(TCondition ACondition) {
  while (!ACondition()) CheckSynchronize(10);
}

TEST(DictionaryLoadThread, LoadsOffTheMainThreadAndReportsOnIt) {
  TdxCustomSpellChecker checker;
  checker.SetUseThreadedLoad(true);
  RegisterMemoryDictionary();
  auto* dictionary = AddDictionary<TMemoryDictionary>(checker, TMemoryDictionary::Name);
  dictionary->Source = {u"word", u"world"};
  bool loadingOnMain = false;
  std::atomic<bool> allLoaded{false};
  dictionary->OnLoading.Add([&](TdxCustomSpellCheckerDictionary*, bool&) { loadingOnMain = IsMainThread(); });
  // Stores whether the event came on the main thread. Raised on a load thread it would leave the
  // flag false, and the wait below would not end.
  checker.OnEnabledDictionariesLoaded.Add([&](void*) { allLoaded = IsMainThread(); });
  checker.LoadDictionaries();
  RunMainThreadUntil([&] { return allLoaded.load(); });
  EXPECT_TRUE(loadingOnMain);
  EXPECT_TRUE(dictionary->Loaded());
  EXPECT_EQ(dictionary->WordCount(), 2);
}

// A load that runs until it is told to stop.
class TEndlessDictionary : public TdxSpellCheckerDictionary {
public:
  using TdxSpellCheckerDictionary::TdxSpellCheckerDictionary;
  // Atomic because the load thread sets it while the main thread polls it.
  std::atomic<bool> Started{false};
  std::atomic<int> Cleanups{0};

protected:
  bool DoLoad() override {
    Started = true;
    while (!LoadingTerminated()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Adds a word and reports success even though the load was told to stop, so a test can tell
    // whether a late result is thrown away.
    FWords->Add(u"late");
    return true;
  }
  void Cleanup() override {
    ++Cleanups;
    TdxSpellCheckerDictionary::Cleanup();
  }
};

TEST(DictionaryLoadThread, UnloadTellsARunningLoadToStopWithoutWaiting) {
  auto dictionary = MakeSpellCheckerDictionary<TEndlessDictionary>(nullptr);
  dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmThreadedLoad);
  // Without this wait Unload might come before DoLoad has begun, and no running load would be
  // tested.
  RunMainThreadUntil([&] { return dictionary->Started.load(); });
  dictionary->Unload();
  EXPECT_FALSE(dictionary->Loaded());
  // Waits for a second Cleanup besides the end of the thread. Checking earlier could miss the late
  // word, which would make the count 1 if it were taken over.
  RunMainThreadUntil([&] { return dictionary->LoadThread()->Finished() && dictionary->Cleanups >= 2; });
  EXPECT_FALSE(dictionary->Loaded());
  EXPECT_EQ(dictionary->WordCount(), 0);
}

// A load that fails as it is told to.
class TFailingDictionary : public TdxSpellCheckerDictionary {
public:
  using TdxSpellCheckerDictionary::TdxSpellCheckerDictionary;
  // Must be set before Load, because DoLoad calls it without looking whether it is empty.
  std::function<void()> Fail;
  std::atomic<int> Cleanups{0};

protected:
  bool DoLoad() override {
    Fail();
    return true;
  }
  void Cleanup() override {
    // Failed loads raise no loaded event that the test could wait for, so this count marks the
    // point where the failure has been dealt with.
    ++Cleanups;
    TdxSpellCheckerDictionary::Cleanup();
  }
};

TEST(DictionaryLoadThread, AFailureIsShownOnceAndAnAbortNotAtAll) {
  const struct {
    const char* Name;
    std::function<void()> Fail;
    std::vector<std::u16string> Shown;
  } cases[] = {
      {"abort", [] { throw EPlatformAbort(); }, {}},
      {"failure", [] { throw EPlatformException(u"The dictionary is damaged"); }, {u"The dictionary is damaged"}},
  };
  for (const auto& c : cases) {
    TShownErrors shown;
    {
      auto dictionary = MakeSpellCheckerDictionary<TFailingDictionary>(nullptr);
      dictionary->Fail = c.Fail;
      dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmThreadedLoad);
      RunMainThreadUntil([&] { return dictionary->Cleanups >= 1; });
      EXPECT_FALSE(dictionary->Loaded()) << c.Name;
    }
    // Runs whatever is still queued for the main thread, until a call finds nothing to do. A
    // message arriving late, or a second copy of it, is thereby counted too.
    while (CheckSynchronize()) {
    }
    EXPECT_EQ(shown.Messages, c.Shown) << c.Name;
  }
}

TEST(DictionaryLoadThread, FreeingADictionaryEndsItsLoad) {
  auto dictionary = MakeSpellCheckerDictionary<TEndlessDictionary>(nullptr);
  dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmThreadedLoad);
  RunMainThreadUntil([&] { return dictionary->Started.load(); });
  // The load is still looping here, so destruction must make LoadingTerminated true to let DoLoad
  // end.
  dictionary.reset();
  // Coming back from reset is the whole result; a load that was not told to stop would keep the
  // test hanging or running on freed data.
  SUCCEED();
}

}  // namespace
