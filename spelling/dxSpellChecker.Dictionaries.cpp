// The dictionary base, the load thread, the word-list and the user dictionaries.
#include "spelling/dxSpellChecker.h"

#include "platform/Platform.Application.h"
#include "platform/Platform.Cursor.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Stream.Strs.h"
#include "platform/Platform.Unicode.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

// The load thread

namespace {

// Threads below normal priority get a higher nice value; raising needs rights the program does not ask for.
int NiceValueOf(TdxThreadPriority APriority) {
  switch (APriority) {
    case TdxThreadPriority::tpIdle: return 19;
    case TdxThreadPriority::tpLowest: return 10;
    case TdxThreadPriority::tpLower: return 5;
    default: return 0;
  }
}

void ApplyPriority(TdxThreadPriority APriority) {
  const int nice = NiceValueOf(APriority);
  // The thread id limits the change to the calling thread, which is why Run calls this on the load
  // thread itself. Zero leaves the priority alone.
  if (nice > 0) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}

// A failure of the load thread goes to the application's display on the user-interface
// thread; an abort ends the load silently.
void ShowOnUIThread(std::exception_ptr AFailure) {
  try {
    std::rethrow_exception(AFailure);
  } catch (const EPlatformAbort&) {
    return;
  } catch (...) {
  }
  // The closure holds its own exception_ptr, so the failure stays alive until the user-interface
  // thread shows it.
  Queue([AFailure] { HandleApplicationException(AFailure); });
}

}  // namespace

// The thread starts inside the constructor, so FDictionary has to be set before FThread.
TdxDictionaryLoadThread::TdxDictionaryLoadThread(TdxCustomSpellCheckerDictionary* ADictionary,
                                                 TdxThreadPriority APriority)
    : FDictionary(ADictionary), FThread([this, APriority] { Run(APriority); }) {}

TdxDictionaryLoadThread::~TdxDictionaryLoadThread() {
  // Without this request the wait would last as long as the load. The wait cannot be left out,
  // since destroying a std::thread that is not joined ends the program.
  Terminate();
  WaitFor();
}

void TdxDictionaryLoadThread::WaitFor() {
  if (!FThread.joinable()) return;
  // On the main thread a plain join would hang: Run and Execute hand work to that thread with
  // Synchronize and wait for it, so it has to keep serving such calls until FExited is set.
  while (!FExited) {
    if (IsMainThread())
      CheckSynchronize(10);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FThread.join();
}

void TdxDictionaryLoadThread::Run(TdxThreadPriority APriority) {
  ApplyPriority(APriority);
  Execute();
  try {
    Synchronize([this] { FDictionary->ThreadDone(); });
  } catch (...) {
    ShowOnUIThread(std::current_exception());
  }
  // Set last, and after a failure as well, because WaitFor loops until it is. FFinished is set
  // earlier, before ThreadDone, so a load can count as finished while its thread is still there.
  FExited = true;
}

void TdxDictionaryLoadThread::Execute() {
  FFinished = false;
  TdxCustomSpellCheckerDictionary& dictionary = *FDictionary;
  try {
    // The event runs on the user-interface thread. A handler that says it has done the load makes
    // the dictionary loaded, and ExecuteLoad is skipped.
    Synchronize([&] { dictionary.SetLoaded(dictionary.DoLoadingEvent()); });
    // ExecuteLoad does the reading on this thread. A stop requested meanwhile makes even a
    // complete load count as not loaded.
    if (!dictionary.Loaded()) dictionary.SetLoaded(dictionary.ExecuteLoad() && !Terminated());
    if (dictionary.Loaded() && !Terminated()) Synchronize([&] { dictionary.LoadingComplete(); });
  } catch (...) {
    // ThreadDone then finds the dictionary not loaded and clears the partial content.
    dictionary.SetLoaded(false);
    ShowOnUIThread(std::current_exception());
  }
  FFinished = true;
}

// The deleter

void TdxSpellCheckerDictionaryDeleter::operator()(TdxCustomSpellCheckerDictionary* ADictionary) const {
  if (!ADictionary) return;
  // Has to run while the object is still complete. BeforeDestruction unloads through virtual
  // methods, and from the base destructor these would no longer reach the derived class, so a user
  // dictionary would not save its words.
  ADictionary->BeforeDestruction();
  delete ADictionary;
}

// The dictionary base

TdxCustomSpellCheckerDictionary::TdxCustomSpellCheckerDictionary(TdxCustomSpellChecker* ASpellChecker)
    : TdxSpellCheckerPersistent(ASpellChecker), FLanguage(GetDefaultLanguage()) {}

TdxCustomSpellCheckerDictionary::~TdxCustomSpellCheckerDictionary() {
  Terminate();
  FreeLoadThread();
}

// The thread reads the pointer to itself until it has ended, so it is cleared only then.
void TdxCustomSpellCheckerDictionary::FreeLoadThread() {
  if (!FLoadThread) return;
  FLoadThread->WaitFor();
  FLoadThread.reset();
}

void TdxCustomSpellCheckerDictionary::BeforeDestruction() {
  // The load is stopped and waited for before Unload, so it cannot fill the list while the words
  // are saved and cleared.
  Terminate();
  if (FLoadThread) FLoadThread->Terminate();
  FreeLoadThread();
  try {
    Unload();
  } catch (...) {
    // A failed save is shown and not thrown on, so that the content is still freed and the object
    // still deleted.
    HandleApplicationException(std::current_exception());
  }
  FreeContent();
}

void TdxCustomSpellCheckerDictionary::Assign(const TdxCustomSpellCheckerDictionary& ASource) {
  // The fields are set directly and not through the setters, so neither a reload nor a
  // notification follows.
  FAlphabet = ASource.FAlphabet;
  FCodePage = ASource.FCodePage;
  FEnabled = ASource.FEnabled;
  FLanguage = ASource.FLanguage;
  FTimeout = ASource.FTimeout;
}

void TdxCustomSpellCheckerDictionary::SetCodePage(int32_t AValue) {
  if (AValue == FCodePage) return;
  FCodePage = AValue;
  Reload();
}

void TdxCustomSpellCheckerDictionary::SetEnabled(bool AValue) {
  if (AValue == FEnabled) return;
  FEnabled = AValue;
  if (Loaded()) Update();
}

void TdxCustomSpellCheckerDictionary::SetLanguage(TdxLanguageId AValue) {
  if (AValue == FLanguage) return;
  FLanguage = AValue;
  LanguageChanged();
}

void TdxCustomSpellCheckerDictionary::Load(TdxSpellCheckerDictionaryLoadMode AMode) {
  switch (AMode) {
    case TdxSpellCheckerDictionaryLoadMode::dlmDefault:
      if (FSpellChecker && FSpellChecker->UseThreadedLoad())
        LoadUsingThread();
      else
        DirectLoad();
      break;
    case TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad: DirectLoad(); break;
    case TdxSpellCheckerDictionaryLoadMode::dlmThreadedLoad: LoadUsingThread(); break;
  }
}

bool TdxCustomSpellCheckerDictionary::CanLoad() const {
  // A thread that has finished its load does not block a new one; LoadUsingThread frees it before
  // starting the next.
  return !Loaded() && (!FLoadThread || FLoadThread->Finished());
}

bool TdxCustomSpellCheckerDictionary::DoLoadingEvent() {
  bool handled = false;
  OnLoading.Invoke(this, handled);
  return handled;
}

void TdxCustomSpellCheckerDictionary::DoLoadedEvent() { OnLoaded.Invoke(this); }

bool TdxCustomSpellCheckerDictionary::ExecuteLoad() {
  BeforeLoad();
  // Created after BeforeLoad, the guard calls AfterLoad when DoLoad returns or throws, but not
  // when BeforeLoad itself fails.
  struct TAfterLoad {
    TdxCustomSpellCheckerDictionary* Dictionary;
    ~TAfterLoad() { Dictionary->AfterLoad(); }
  } afterLoad{this};
  return DoLoad();
}

void TdxCustomSpellCheckerDictionary::LoadingComplete() {
  DoLoadedEvent();
  Update();
}

void TdxCustomSpellCheckerDictionary::DirectLoad() {
  if (!CanLoad()) return;
  TdxHourglassCursor hourglass;
  // A stop asked of an earlier load would otherwise make LoadingTerminated true for this one from
  // the start.
  FTerminated = false;
  try {
    SetLoaded(DoLoadingEvent() || ExecuteLoad());
  } catch (...) {
    // The load thread shows a failure itself; a direct load passes it to the caller, with the
    // dictionary marked as not loaded.
    SetLoaded(false);
    throw;
  }
  if (Loaded()) LoadingComplete();
}

void TdxCustomSpellCheckerDictionary::LoadUsingThread() {
  if (!CanLoad()) return;
  FreeLoadThread();
  FTerminated = false;
  const TdxThreadPriority priority = FSpellChecker ? FSpellChecker->ThreadedLoadPriority() : TdxThreadPriority::tpLower;
  FLoadThread = std::make_unique<TdxDictionaryLoadThread>(this, priority);
}

void TdxCustomSpellCheckerDictionary::ThreadDone() {
  const bool terminated = !FLoadThread || FLoadThread->Terminated();
  if (!terminated && Loaded()) {
    if (FSpellChecker) FSpellChecker->CheckCallEnabledDictionariesLoaded();
    return;
  }
  // A load told to stop counts as not loaded, even when it got to the end.
  SetLoaded(false);
  // Removes what a stopped or failed load had read so far.
  Cleanup();
}

bool TdxCustomSpellCheckerDictionary::LoadingTerminated() const {
  return FTerminated || (FLoadThread && FLoadThread->Terminated());
}

void TdxCustomSpellCheckerDictionary::Unload() {
  // This only asks the load to stop and does not wait for it; ThreadDone later marks the
  // dictionary as not loaded and clears it.
  if (FLoadThread) FLoadThread->Terminate();
  // DoUnload answers true when the content is gone. A false keeps the dictionary loaded with its
  // words, and an exception leaves Loaded() as it was.
  if (Loaded()) SetLoaded(!DoUnload());
  if (!Loaded()) Cleanup();
  Update();
}

void TdxCustomSpellCheckerDictionary::Clear() {
  SetEnabled(false);
  Unload();
}

void TdxCustomSpellCheckerDictionary::DoActivate() {
  Load(TdxSpellCheckerDictionaryLoadMode::dlmDefault);
  SetEnabled(true);
}

void TdxCustomSpellCheckerDictionary::Reload() {
  if (!Loaded()) return;
  // A user dictionary with udSaveOnUnload writes its words here, before Load reads the file again,
  // so added words survive the reload.
  Unload();
  Load(TdxSpellCheckerDictionaryLoadMode::dlmDefault);
  Update();
}

void TdxCustomSpellCheckerDictionary::Update() {
  if (FSpellChecker) FSpellChecker->UpdateByDictionary(this);
}

std::u16string TdxCustomSpellCheckerDictionary::GetActiveAlphabet() const {
  return FAlphabet.empty() ? CreateDefaultAlphabet(FCodePage, false) : FAlphabet;
}

std::u16string TdxCustomSpellCheckerDictionary::GetDisplayName() const {
  const std::u16string description = GetRegisteredDictionaryTypes().GetDescription(ClassName());
  return description.empty() ? ClassName() : description;
}

std::unique_ptr<TdxSpellCheckerSuggestionBuilder> TdxCustomSpellCheckerDictionary::CreateSuggestionBuilder() {
  return std::make_unique<TdxNearMissStrategy>(this);
}

// The word-list dictionary

// Derived constructors prepare what the base constructor cannot reach virtually.
TdxSpellCheckerDictionary::TdxSpellCheckerDictionary(TdxCustomSpellChecker* ASpellChecker)
    : TdxCustomSpellCheckerDictionary(ASpellChecker) {
  // InitializeContent comes first, because LanguageChanged passes the language and the metaphone
  // choice on to FWords and skips both while there is no list.
  InitializeContent();
  LanguageChanged();
}

void TdxSpellCheckerDictionary::Assign(const TdxCustomSpellCheckerDictionary& ASource) {
  TdxCustomSpellCheckerDictionary::Assign(ASource);
  const auto* source = dynamic_cast<const TdxSpellCheckerDictionary*>(&ASource);
  if (!source) return;
  FCheckCapitalization = source->FCheckCapitalization;
  if (FWords) FWords->SetFindMostValidCapitalizationInDuplicates(FCheckCapitalization);
}

void TdxSpellCheckerDictionary::InitializeContent() {
  FWords = std::make_unique<TdxSpellCheckerWordList>(Language(), WordListTableSize);
}

void TdxSpellCheckerDictionary::LanguageChanged() {
  if (FWords) FWords->SetLangID(Language());
  UpdateUsingMetaphone();
}

void TdxSpellCheckerDictionary::UpdateUsingMetaphone() {
  // Without a checker the distance counts as 3, so English gets double metaphone. A distance of 1
  // turns it off, and so does any other language.
  const int32_t distance = FSpellChecker ? FSpellChecker->MetaphoneDistance() : 3;
  if (FWords) FWords->SetUseDoubleMetaphone(IsEnglishLanguage() && distance > 1);
}

void TdxSpellCheckerDictionary::SetCheckCapitalization(bool AValue) {
  if (AValue == FCheckCapitalization) return;
  FCheckCapitalization = AValue;
  if (FWords) FWords->SetFindMostValidCapitalizationInDuplicates(AValue);
  Reload();
}

bool TdxSpellCheckerDictionary::HasWord(const std::u16string& AWord) {
  std::u16string stored;
  // FindWord hands back the stored spelling for the comparison of capitals; when capitalization is
  // not checked, finding the word is enough.
  if (!FWords || !FWords->FindWord(AWord, stored)) return false;
  return !FCheckCapitalization || IsCorrectCapitalization(AWord, stored);
}

bool TdxSpellCheckerDictionary::IsCorrectCapitalization(const std::u16string& AWord,
                                                        const std::u16string& ADictionaryWord) const {
  using enum TdxCapitalizationType;
  const auto typeOf = [this](const std::u16string& S) {
    return GetWordCapitalizationType(S.data(), static_cast<int32_t>(S.size()), Language());
  };
  const TdxCapitalizationType word = typeOf(AWord);
  // The stored spelling decides what is allowed. Stored "word" accepts "Word" and "WORD" but not
  // "wOrd"; stored "London" accepts "LONDON" but not "london". A stored ctMixed word has to match
  // exactly or be all capitals.
  switch (typeOf(ADictionaryWord)) {
    case ctLower: return word == ctLower || word == ctCapitalized || word == ctUpper;
    case ctCapitalized: return word == ctCapitalized || word == ctUpper;
    case ctUpper: return word == ctUpper;
    case ctMixed: return AWord == ADictionaryWord || word == ctUpper;
    case ctMixedCapitalized: return true;
  }
  return false;
}

void TdxSpellCheckerDictionary::PopulateCapitalizationSuggestions(TdxSpellCheckerSuggestionBuilder* ABuilder,
                                                                  const std::u16string& AWord) {
  std::u16string stored;
  if (FCheckCapitalization && FWords && FWords->FindWord(AWord, stored)) ABuilder->AddSuggestion(stored, 1);
}

void TdxSpellCheckerDictionary::PopulateMetaphoneSuggestions(TdxSpellCheckerSuggestionBuilder* ABuilder,
                                                             const std::u16string& AWord) {
  if (FWords) FWords->PopulateMetaphoneSuggestions(ABuilder, AWord);
}

void TdxSpellCheckerDictionary::Cleanup() {
  if (FWords) FWords->Clear();
}

bool TdxSpellCheckerDictionary::DoUnload() {
  Cleanup();
  return true;
}

// The user dictionary

namespace {

struct TByteOrderMark {
  std::string_view Bytes;
  int CodePage;
};
// The byte-order marks a word list may begin with, and the code pages they name.
constexpr TByteOrderMark ByteOrderMarks[] = {{Utf8ByteOrderMark, 65001}, {"\xFF\xFE", 1200}, {"\xFE\xFF", 1201}};

struct TDetectedText {
  std::u16string Text;
  const TdxEncoding* Encoding;
  bool ByteOrderMark;
};

// A byte-order mark names the encoding; without one the text is UTF-8 when it is
// valid UTF-8, else the ANSI code page of older files.
TDetectedText DecodeWordListFile(std::string_view ABytes) {
  for (const TByteOrderMark& mark : ByteOrderMarks) {
    if (!ABytes.starts_with(mark.Bytes)) continue;
    const TdxEncoding& encoding = GetSpellCheckerEncoding(mark.CodePage);
    // The mark is cut off before decoding, so that it does not become part of the first word.
    return {encoding.GetString(ABytes.substr(mark.Bytes.size())), &encoding, true};
  }
  // Invalid UTF-8 decodes to U+FFFD, so only valid text survives the way back.
  std::u16string utf8Text = Utf8ToUtf16(ABytes);
  // A lone byte 0xE9 decodes to U+FFFD, which goes back as three bytes, so the comparison fails
  // and the ANSI code page is used. Plain ASCII and an empty file pass as UTF-8.
  if (Utf16ToUtf8(utf8Text) == ABytes) return {std::move(utf8Text), &TdxEncoding::UTF8(), false};
  const TdxEncoding& ansi = GetSpellCheckerEncoding(GetAnsiCodePage());
  return {ansi.GetString(ABytes), &ansi, false};
}

// CR LF, a lone CR and a lone LF each end a line. The text a, CR LF, b, LF gives "a" and "b" with
// no empty line at the end, while two breaks in a row give an empty line between them.
std::vector<std::u16string> SplitLines(std::u16string_view AText) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < AText.size()) {
    size_t end = AText.find_first_of(u"\r\n", start);
    if (end == AText.npos) end = AText.size();
    lines.emplace_back(AText.substr(start, end - start));
    if (end + 1 < AText.size() && AText[end] == u'\r' && AText[end + 1] == u'\n') ++end;
    start = end + 1;
  }
  return lines;
}

std::string_view ByteOrderMarkOf(const TdxEncoding& AEncoding) {
  const auto found = std::find_if(std::begin(ByteOrderMarks), std::end(ByteOrderMarks),
                                  [&](const TByteOrderMark& AMark) { return AMark.CodePage == AEncoding.CodePage(); });
  return found == std::end(ByteOrderMarks) ? std::string_view() : found->Bytes;
}

bool CanEncodeAll(const TdxEncoding& AEncoding, std::u16string_view AText) {
  // A character the encoding lacks does not come back as itself, so the round trip no longer
  // equals the text.
  return AEncoding.GetString(AEncoding.GetBytes(AText)) == AText;
}

void SaveFileCreatingFolder(const std::filesystem::path& AFileName, const std::string& ABytes) {
  std::error_code error;
  // With an error code the call does not throw; a failure is raised below as a file error that
  // names the file. A folder that already exists is no error.
  if (AFileName.has_parent_path()) std::filesystem::create_directories(AFileName.parent_path(), error);
  if (error) RaiseFileError(sdxFileCreateError, AFileName, error.value());
  SaveFileContents(AFileName, ABytes.data(), ABytes.size());
}

}  // namespace

TdxUserSpellCheckerDictionary::TdxUserSpellCheckerDictionary(TdxCustomSpellChecker* ASpellChecker)
    : TdxSpellCheckerDictionary(ASpellChecker) {}

void TdxUserSpellCheckerDictionary::Assign(const TdxCustomSpellCheckerDictionary& ASource) {
  TdxSpellCheckerDictionary::Assign(ASource);
  const auto* source = dynamic_cast<const TdxUserSpellCheckerDictionary*>(&ASource);
  if (!source) return;
  // The words and the file's encoding are not taken over; DoLoad sets them from the file.
  FDictionaryPath = source->FDictionaryPath;
  FOptions = source->FOptions;
}

std::u16string TdxUserSpellCheckerDictionary::GetDisplayName() const {
  const std::u16string name = TdxSpellCheckerDictionary::GetDisplayName();
  const std::u16string fileName = Utf8ToUtf16(FDictionaryPath.filename().string());
  return fileName.empty() ? name : Format(u"%s (%s)", {name, fileName});
}

void TdxUserSpellCheckerDictionary::AddWord(const std::u16string& AWord) {
  // Changes just the list in memory; SaveToFile writes the file, for instance at unload with
  // udSaveOnUnload.
  FWords->Add(AWord);
  Update();
}

void TdxUserSpellCheckerDictionary::LoadFromStrings(const std::vector<std::u16string>& AStrings) {
  FWords->LoadFromStrings(AStrings);
  Update();
}

void TdxUserSpellCheckerDictionary::SaveToStrings(std::vector<std::u16string>& AStrings) const {
  FWords->SaveToStrings(AStrings);
  // Stable sorting keeps words that compare as equal in the list's order. SaveToFile takes the
  // words straight from the list and does not sort them.
  std::stable_sort(AStrings.begin(), AStrings.end(), [this](const std::u16string& A, const std::u16string& B) {
    return TdxCharacter::CompareText(A, B, Language()) < 0;
  });
}

bool TdxUserSpellCheckerDictionary::DoLoad() {
  // Forgets the last file's encoding, so that a file now missing is later written as UTF-8 without
  // a mark.
  FFileEncoding = nullptr;
  FFileByteOrderMark = false;
  FWords->Clear();
  std::error_code error;
  const bool exists = std::filesystem::exists(FDictionaryPath, error);
  // Without udFileMustExist a missing file loads as an empty list and counts as a success. With it
  // the read goes ahead and is left to deal with the missing file.
  if (!exists && !FOptions.Contains(TdxUserSpellCheckerDictionaryOption::udFileMustExist)) return true;
  const std::vector<uint8_t> bytes = ReadFileContents(FDictionaryPath);
  const TDetectedText detected =
      DecodeWordListFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  FFileEncoding = detected.Encoding;
  FFileByteOrderMark = detected.ByteOrderMark;
  for (const std::u16string& line : SplitLines(detected.Text)) FWords->Add(line);
  return true;
}

// Words the file's encoding cannot hold make the file UTF-8, so that none is lost.
void TdxUserSpellCheckerDictionary::SaveToFile() const {
  std::vector<std::u16string> words;
  FWords->SaveToStrings(words);
  std::u16string text;
  for (const std::u16string& word : words) text.append(word).append(u"\r\n");
  const TdxEncoding* encoding = FFileEncoding ? FFileEncoding : &TdxEncoding::UTF8();
  bool byteOrderMark = FFileEncoding && FFileByteOrderMark;
  // If a Greek word is added to a file in a Western European ANSI code page, the whole file
  // becomes UTF-8 without a mark; the next load recognizes it because it is valid UTF-8.
  if (!CanEncodeAll(*encoding, text)) {
    encoding = &TdxEncoding::UTF8();
    byteOrderMark = false;
  }
  // A UTF-16 file needs its mark back, since DecodeWordListFile knows that encoding by nothing
  // else.
  std::string bytes(byteOrderMark ? ByteOrderMarkOf(*encoding) : std::string_view());
  bytes += encoding->GetBytes(text);
  SaveFileCreatingFolder(FDictionaryPath, bytes);
}

bool TdxUserSpellCheckerDictionary::DoUnload() {
  // Saves before the base class clears the list. If the save fails, its exception leaves Unload
  // before any clearing, so the words stay in memory and the dictionary stays loaded.
  if (FOptions.Contains(TdxUserSpellCheckerDictionaryOption::udSaveOnUnload)) SaveToFile();
  return TdxSpellCheckerDictionary::DoUnload();
}
