#pragma once

#include "platform/Platform.Character.h"
#include "platform/Platform.Components.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.MulticastEvent.h"
#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellCheckerAlgorithms.h"
#include "spelling/dxSpellCheckerCore.h"
#include "spelling/dxSpellCheckerRules.h"
#include "spelling/dxSpellCheckerUtils.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TdxCustomSpellChecker;
class TdxCustomSpellCheckerDictionary;
class TdxSpellCheckerSuggestionBuilder;
class TdxSpellCheckerSuggestionList;
class TdxEncoding;

// The base of the objects a spell checker owns.
class TdxSpellCheckerPersistent {
public:
  explicit TdxSpellCheckerPersistent(TdxCustomSpellChecker* ASpellChecker) : FSpellChecker(ASpellChecker) {}
  virtual ~TdxSpellCheckerPersistent() = default;
  TdxCustomSpellChecker* SpellChecker() const { return FSpellChecker; }

protected:
  TdxCustomSpellChecker* FSpellChecker;
};

// Word list

// A case-insensitive hash set of words, optionally indexed by the primary Double
// Metaphone code. Every operation takes the list's lock, so one list may be read
// and changed from several threads.
class TdxSpellCheckerWordList {
public:
  static constexpr int32_t MaxHashedLength = 256;

  TdxSpellCheckerWordList(TdxLanguageId ALangID, int32_t ATableSize);
  ~TdxSpellCheckerWordList();
  TdxSpellCheckerWordList(const TdxSpellCheckerWordList&) = delete;
  TdxSpellCheckerWordList& operator=(const TdxSpellCheckerWordList&) = delete;

  // An empty string is ignored; a word equal to a stored one ignoring case is not
  // added again (with FindMostValidCapitalizationInDuplicates it may respell it).
  void Add(std::u16string_view S);
  void Clear();
  bool Find(std::u16string_view S) const;
  // The stored spelling of the word equal to S ignoring case; false when there is none.
  bool FindWord(std::u16string_view S, std::u16string& AStoredWord) const;
  void LoadFromStrings(const std::vector<std::u16string>& AStrings);
  // Every word: buckets in index order, each chain in insertion order.
  void SaveToStrings(std::vector<std::u16string>& AStrings) const;
  void PopulateMetaphoneSuggestions(TdxSpellCheckerSuggestionBuilder* ABuilder, const std::u16string& AWord);

  int32_t Count() const;
  TdxLanguageId LangID() const;
  void SetLangID(TdxLanguageId AValue);
  bool UseDoubleMetaphone() const;
  void SetUseDoubleMetaphone(bool AValue);
  bool FindMostValidCapitalizationInDuplicates() const;
  void SetFindMostValidCapitalizationInDuplicates(bool AValue);

private:
  struct TWordEntry;
  struct TEntryDeleter {
    void operator()(TWordEntry* AEntry) const;
  };
  static TWordEntry* NewEntry(std::u16string_view S);

  uint32_t Bucket(std::u16string_view S) const;
  bool IsEqual(const TWordEntry& AEntry, std::u16string_view S) const;
  TWordEntry* FindEntry(std::u16string_view S) const;
  uint16_t MetaphoneIndex(std::u16string_view S);
  void LinkMetaphone(TWordEntry* AEntry);
  bool ShouldRespell(std::u16string_view AStored, std::u16string_view S) const;
  void FreeEntries();

  mutable std::recursive_mutex FLock;
  std::vector<TWordEntry*> FTable;
  int32_t FTableSize;
  int32_t FCount = 0;
  TdxLanguageId FLangID;
  bool FFindMostValidCapitalizationInDuplicates = false;
  bool FUseDoubleMetaphone = false;
  std::unique_ptr<TdxDoubleMetaphone> FMetaphone;
  std::vector<TWordEntry*> FMetaphoneTable;  // 65536 chain heads while Double Metaphone is used
  std::vector<TWordEntry*> FMetaphoneTails;
};

// Dictionaries

enum class TdxSpellCheckerDictionaryLoadMode : uint8_t { dlmDefault, dlmDirectLoad, dlmThreadedLoad };
enum class TdxThreadPriority : uint8_t { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// Loads one dictionary off the user-interface thread. Its events and the end of
// the load are handed to the user-interface thread.
class TdxDictionaryLoadThread {
public:
  TdxDictionaryLoadThread(TdxCustomSpellCheckerDictionary* ADictionary, TdxThreadPriority APriority);
  // Tells the thread to stop and waits for it.
  ~TdxDictionaryLoadThread();
  TdxDictionaryLoadThread(const TdxDictionaryLoadThread&) = delete;
  TdxDictionaryLoadThread& operator=(const TdxDictionaryLoadThread&) = delete;

  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // The load has ended (its termination handler may still be pending).
  bool Finished() const { return FFinished; }
  // Waits until the thread has ended; on the user-interface thread it runs the
  // work the thread hands over meanwhile.
  void WaitFor();

private:
  void Execute();
  void Run(TdxThreadPriority APriority);

  TdxCustomSpellCheckerDictionary* FDictionary;
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFinished{false};
  std::atomic<bool> FExited{false};
  std::thread FThread;
};

// Dictionaries finish their work (a running load, the unload that saves a user
// word list) before they are freed; their owners hold them with this deleter.
struct TdxSpellCheckerDictionaryDeleter {
  void operator()(TdxCustomSpellCheckerDictionary* ADictionary) const;
};
using TdxSpellCheckerDictionaryPtr = std::unique_ptr<TdxCustomSpellCheckerDictionary, TdxSpellCheckerDictionaryDeleter>;

template <class TDictionary>
std::unique_ptr<TDictionary, TdxSpellCheckerDictionaryDeleter> MakeSpellCheckerDictionary(
    TdxCustomSpellChecker* ASpellChecker) {
  return std::unique_ptr<TDictionary, TdxSpellCheckerDictionaryDeleter>(new TDictionary(ASpellChecker));
}

// The base of every dictionary: enabling, language, code page, loading directly
// or on a load thread, events and the suggestion time budget.
class TdxCustomSpellCheckerDictionary : public TdxSpellCheckerPersistent {
  friend class TdxDictionaryLoadThread;
  friend struct TdxSpellCheckerDictionaryDeleter;

public:
  using TLoadingEvent = TdxMulticastEvent<TdxCustomSpellCheckerDictionary*, bool&>;
  using TLoadedEvent = TdxMulticastEvent<TdxCustomSpellCheckerDictionary*>;

  explicit TdxCustomSpellCheckerDictionary(TdxCustomSpellChecker* ASpellChecker);

  virtual std::u16string ClassName() const { return u"TdxCustomSpellCheckerDictionary"; }
  // The settings of another dictionary; nothing is reloaded.
  virtual void Assign(const TdxCustomSpellCheckerDictionary& ASource);

  void Load(TdxSpellCheckerDictionaryLoadMode AMode = TdxSpellCheckerDictionaryLoadMode::dlmDefault);
  void Unload();
  void Clear();
  void Activate() { DoActivate(); }
  void Reload();
  void Terminate() { FTerminated = true; }
  bool LoadingTerminated() const;
  void Update();

  const std::u16string& Alphabet() const { return FAlphabet; }
  void SetAlphabet(const std::u16string& AValue) { FAlphabet = AValue; }
  int32_t CodePage() const { return FCodePage; }
  void SetCodePage(int32_t AValue);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue);
  TdxLanguageId Language() const { return FLanguage; }
  void SetLanguage(TdxLanguageId AValue);
  uint32_t Timeout() const { return FTimeout; }
  void SetTimeout(uint32_t AValue) { FTimeout = AValue; }
  bool Loaded() const { return FLoaded; }
  bool Active() const { return Loaded() && Enabled(); }
  bool IsEnglishLanguage() const { return (ResolveLanguage(FLanguage) & 0x3FF) == 9; }
  const TdxDictionaryLoadThread* LoadThread() const { return FLoadThread.get(); }

  TLoadingEvent OnLoading;
  TLoadedEvent OnLoaded;

  virtual bool CanUseDoubleMetaphone() const { return false; }
  virtual std::unique_ptr<TdxSpellCheckerSuggestionBuilder> CreateSuggestionBuilder();
  virtual std::u16string GetActiveAlphabet() const;
  virtual std::u16string GetDisplayName() const;
  virtual void PopulateCapitalizationSuggestions(TdxSpellCheckerSuggestionBuilder*, const std::u16string&) {}
  virtual void PopulateMetaphoneSuggestions(TdxSpellCheckerSuggestionBuilder*, const std::u16string&) {}
  virtual void UpdateUsingMetaphone() {}
  // The characters besides letters and digits that belong to this dictionary's words.
  virtual void UpdateWordChars(std::u16string&) {}
  // The only question asked of a dictionary when a word is judged.
  virtual bool HasWord(const std::u16string&) { return false; }

protected:
  // The destructor of a derived class cannot reach it through virtual calls, so
  // the deleter runs the unload first (BeforeDestruction).
  ~TdxCustomSpellCheckerDictionary() override;

  virtual void AfterLoad() {}
  virtual void BeforeLoad() {}
  virtual bool CanLoad() const;
  virtual void Cleanup() {}
  virtual void DirectLoad();
  virtual void DoActivate();
  virtual bool DoLoad() { return false; }
  virtual void DoLoadedEvent();
  virtual bool DoLoadingEvent();
  virtual bool DoUnload() { return true; }
  virtual bool ExecuteLoad();
  virtual void FreeContent() {}
  virtual void InitializeContent() {}
  virtual void LanguageChanged() {}
  virtual void LoadingComplete();
  virtual void LoadUsingThread();
  virtual void ThreadDone();

  // Ends a running load and unloads; a failure is reported, since no caller can take it.
  void BeforeDestruction();
  void SetLoaded(bool AValue) { FLoaded = AValue; }

private:
  void FreeLoadThread();

  std::u16string FAlphabet;
  int32_t FCodePage = 0;
  bool FEnabled = true;
  TdxLanguageId FLanguage;
  uint32_t FTimeout = 250;
  std::atomic<bool> FLoaded{false};
  std::atomic<bool> FTerminated{false};
  std::unique_ptr<TdxDictionaryLoadThread> FLoadThread;
};

// A dictionary that is a word list.
class TdxSpellCheckerDictionary : public TdxCustomSpellCheckerDictionary {
public:
  static constexpr int32_t WordListTableSize = 269683;

  explicit TdxSpellCheckerDictionary(TdxCustomSpellChecker* ASpellChecker);

  std::u16string ClassName() const override { return u"TdxSpellCheckerDictionary"; }
  void Assign(const TdxCustomSpellCheckerDictionary& ASource) override;

  bool CheckCapitalization() const { return FCheckCapitalization; }
  void SetCheckCapitalization(bool AValue);
  int32_t WordCount() const { return FWords ? FWords->Count() : 0; }
  TdxSpellCheckerWordList* Words() const { return FWords.get(); }

  bool HasWord(const std::u16string& AWord) override;
  bool CanUseDoubleMetaphone() const override { return FWords && FWords->UseDoubleMetaphone(); }
  void PopulateCapitalizationSuggestions(TdxSpellCheckerSuggestionBuilder* ABuilder, const std::u16string& AWord) override;
  void PopulateMetaphoneSuggestions(TdxSpellCheckerSuggestionBuilder* ABuilder, const std::u16string& AWord) override;
  void UpdateUsingMetaphone() override;
  virtual bool IsCorrectCapitalization(const std::u16string& AWord, const std::u16string& ADictionaryWord) const;

protected:
  ~TdxSpellCheckerDictionary() override = default;
  void Cleanup() override;
  bool DoUnload() override;
  void FreeContent() override { FWords.reset(); }
  void InitializeContent() override;
  void LanguageChanged() override;

  std::unique_ptr<TdxSpellCheckerWordList> FWords;

private:
  bool FCheckCapitalization = false;
};

enum class TdxUserSpellCheckerDictionaryOption : uint8_t { udFileMustExist, udSaveOnUnload };
using TdxUserSpellCheckerDictionaryOptions = TdxEnumSet<TdxUserSpellCheckerDictionaryOption, 2>;

// The user's own words, kept in a plain text file: read on load, written back
// complete on unload in the encoding it was read in (UTF-8 for a new file, and
// for words the old encoding cannot hold).
class TdxUserSpellCheckerDictionary : public TdxSpellCheckerDictionary {
public:
  explicit TdxUserSpellCheckerDictionary(TdxCustomSpellChecker* ASpellChecker);

  std::u16string ClassName() const override { return u"TdxUserSpellCheckerDictionary"; }
  void Assign(const TdxCustomSpellCheckerDictionary& ASource) override;
  std::u16string GetDisplayName() const override;

  const std::filesystem::path& DictionaryPath() const { return FDictionaryPath; }
  void SetDictionaryPath(const std::filesystem::path& AValue) { FDictionaryPath = AValue; }
  TdxUserSpellCheckerDictionaryOptions Options() const { return FOptions; }
  void SetOptions(TdxUserSpellCheckerDictionaryOptions AValue) { FOptions = AValue; }

  void AddWord(const std::u16string& AWord);
  void LoadFromStrings(const std::vector<std::u16string>& AStrings);
  // Every word, in the language's order.
  void SaveToStrings(std::vector<std::u16string>& AStrings) const;
  // Writes the word list file now.
  void SaveToFile() const;

protected:
  ~TdxUserSpellCheckerDictionary() override = default;
  bool DoLoad() override;
  bool DoUnload() override;

private:
  std::filesystem::path FDictionaryPath;
  TdxUserSpellCheckerDictionaryOptions FOptions{TdxUserSpellCheckerDictionaryOption::udSaveOnUnload};
  const TdxEncoding* FFileEncoding = nullptr;  // the encoding the file was read in
  bool FFileByteOrderMark = false;
};

// Registered dictionary types

using TdxSpellCheckerDictionaryFactory = std::function<TdxSpellCheckerDictionaryPtr(TdxCustomSpellChecker*)>;

// The dictionary classes by name, each with its localisable description.
class TdxSpellCheckerDictionaryTypes {
public:
  struct TEntry {
    const TdxResourceString* Description;
    TdxSpellCheckerDictionaryFactory Factory;
  };

  void Register(const std::u16string& AClassName, const TdxResourceString& ADescription,
                TdxSpellCheckerDictionaryFactory AFactory);
  void Unregister(const std::u16string& AClassName);
  std::optional<TEntry> Find(const std::u16string& AClassName) const;
  // Empty for a class that is not registered.
  std::u16string GetDescription(const std::u16string& AClassName) const;
  TdxSpellCheckerDictionaryPtr Create(const std::u16string& AClassName, TdxCustomSpellChecker* ASpellChecker) const;
  std::vector<std::u16string> ClassNames() const;

private:
  mutable std::mutex FLock;
  std::map<std::u16string, TEntry> FEntries;
};

TdxSpellCheckerDictionaryTypes& GetRegisteredDictionaryTypes();

// Suggestions

class TdxSpellCheckerSuggestion {
public:
  TdxSpellCheckerSuggestion(std::u16string AWord, TdxCustomSpellCheckerDictionary* ADictionary, int32_t ADistance,
                            int32_t AOrder)
      : FWord(std::move(AWord)), FDistance(ADistance), FDictionary(ADictionary), FOrder(AOrder) {}
  const std::u16string& Word() const { return FWord; }
  void SetWord(std::u16string AValue) { FWord = std::move(AValue); }
  int32_t Distance() const { return FDistance; }
  TdxCustomSpellCheckerDictionary* Dictionary() const { return FDictionary; }
  int32_t Order() const { return FOrder; }

private:
  std::u16string FWord;
  int32_t FDistance;
  TdxCustomSpellCheckerDictionary* FDictionary;
  int32_t FOrder;
};

// Suggestions with their distance (smaller is better) and dictionary.
class TdxSpellCheckerSuggestionList {
public:
  void Add(const std::u16string& AWord, TdxCustomSpellCheckerDictionary* ADictionary, int32_t ADistance);
  void Insert(int32_t AIndex, const std::u16string& AWord, int32_t ADistance,
              TdxCustomSpellCheckerDictionary* ADictionary);
  void Delete(int32_t AIndex);
  void Clear() { FItems.clear(); }
  void Assign(const TdxSpellCheckerSuggestionList& AList);
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TdxSpellCheckerSuggestion& Items(int32_t AIndex) const { return *FItems[AIndex]; }
  TdxSpellCheckerSuggestion& Items(int32_t AIndex) { return *FItems[AIndex]; }
  // Whether the list holds exactly this word.
  bool Contains(std::u16string_view AWord) const;
  std::vector<std::u16string> Words() const;

  void SortByDistance();
  void SortByWord();
  // One entry per word (exact spelling): the earliest to arrive stays; then by distance.
  void RemoveDuplicates();
  // Each word with its distance, in list order; the target is cleared first.
  void SaveToStrings(std::vector<std::pair<std::u16string, int32_t>>& AStrings) const;
  // The words in the capitalization of AMask when it is capitalized or in upper case.
  void FixCapitalization(const std::u16string& AMask);

private:
  std::vector<std::unique_ptr<TdxSpellCheckerSuggestion>> FItems;
};

class TdxSpellCheckerSuggestionCacheItem {
public:
  TdxSpellCheckerSuggestionCacheItem(std::u16string AWord, const TdxSpellCheckerSuggestionList& ASuggestions);
  void Reuse(std::u16string AWord, const TdxSpellCheckerSuggestionList& ASuggestions);
  const std::u16string& Word() const { return FWord; }
  int32_t RefCount() const { return FRefCount; }
  void Use() { ++FRefCount; }
  const TdxSpellCheckerSuggestionList& Suggestions() const { return FSuggestions; }

private:
  std::u16string FWord;
  int32_t FRefCount = 0;
  TdxSpellCheckerSuggestionList FSuggestions;
};

// The suggestions of the last words asked; when full, the least used entry is reused.
class TdxSpellCheckerSuggestionCache {
public:
  explicit TdxSpellCheckerSuggestionCache(int32_t AMaxCapacity) : FMaxCapacity(AMaxCapacity) {}
  void Add(const std::u16string& AWord, const TdxSpellCheckerSuggestionList& ASuggestions);
  // Copies the cached list of the word (exact match) and counts the use.
  bool GetSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList& AList);
  void Reset() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t MaxCapacity() const { return FMaxCapacity; }
  const TdxSpellCheckerSuggestionCacheItem& Items(int32_t AIndex) const { return *FItems[AIndex]; }

private:
  int32_t FMaxCapacity;
  std::vector<std::unique_ptr<TdxSpellCheckerSuggestionCacheItem>> FItems;
};

// Builds the suggestions of one dictionary for one word, within the dictionary's
// time budget. The base offers the dictionary's capitalization fix only.
class TdxSpellCheckerSuggestionBuilder {
public:
  explicit TdxSpellCheckerSuggestionBuilder(TdxCustomSpellCheckerDictionary* ADictionary);
  virtual ~TdxSpellCheckerSuggestionBuilder() = default;

  void AddSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList* ASuggestions);
  // Whether the dictionary knows the candidate; ends the building when the time is out.
  virtual bool CanAddToSuggestions(const std::u16string& AWord);
  void CheckAddMetaphoneSuggestion(const std::u16string& AWord, const std::u16string& AUpperWord,
                                   int32_t AMisspelledLength, const std::u16string& AUpperMisspelled,
                                   int32_t AWordLength);
  void PopulateCapitalizationSuggestions();
  bool IsTimeOut() const;
  // Ends the building when the time is out.
  void CheckTimeOut() const;
  void SetAlphabet(const std::u16string& AAlphabet);
  void AddSuggestion(const std::u16string& AWord, int32_t ADistance);

  TdxCustomSpellCheckerDictionary* Dictionary() const { return FDictionary; }
  const std::u16string& Alphabet() const { return FAlphabet; }
  const std::u16string& OriginalWord() const { return FOriginalWord; }
  const std::u16string& Word() const { return FWord; }
  TdxSpellCheckerSuggestionList* Suggestions() const { return FSuggestions; }
  int32_t MaxDistance() const;
  const TdxStringSimilarityCalculator& Similarity() const;
  uint32_t Timeout() const { return FDictionary->Timeout(); }

protected:
  virtual void DoAddMetaphoneSuggestions();
  virtual void DoAddSuggestions();
  virtual bool IsCaseSensitive() const { return false; }
  virtual std::u16string PrepareWord(const std::u16string& AWord) const;
  // Runs a question to the dictionaries under the spell checker's checking lock,
  // which the worker thread's judgements also hold.
  template <class TQuestion>
  auto Ask(TQuestion AQuestion) const;

  TdxCustomSpellCheckerDictionary* FDictionary;
  std::u16string FAlphabet;
  std::u16string FOriginalWord;
  std::u16string FWord;
  TdxSpellCheckerSuggestionList* FSuggestions = nullptr;
  uint64_t FStartTicks = 0;

private:
  bool FAlphabetSet = false;
};

// Single-edit variants of the word that the dictionary knows, and splits into two words.
class TdxNearMissStrategy : public TdxSpellCheckerSuggestionBuilder {
public:
  using TdxSpellCheckerSuggestionBuilder::TdxSpellCheckerSuggestionBuilder;

protected:
  void DoAddSuggestions() override;
  void CheckAddToSuggestions(const std::u16string& AWord);
  void InterchangeTwoLetters();
  void LongInterchangeTwoLetters();
  void CheckDeleteLetter();
  void CheckInsertLetter();
  void CheckMoveChar();
  void CheckChangeOneLetter();
  void CheckDoubleTwoChars();
  void CheckInsertSpace();
};

// The spell checker

class TdxSpellCheckerDictionaryItem {
public:
  explicit TdxSpellCheckerDictionaryItem(TdxCustomSpellChecker* AOwner) : FOwner(AOwner) {}

  std::u16string DictionaryTypeClassName() const;
  // Another class name replaces the dictionary by one of the registered class of
  // that name (none when it is unknown).
  void SetDictionaryTypeClassName(const std::u16string& AValue);
  TdxCustomSpellCheckerDictionary* DictionaryType() const { return FDictionaryType.get(); }
  // Copies the settings of AValue into the item's dictionary.
  void SetDictionaryType(const TdxCustomSpellCheckerDictionary& AValue);
  std::u16string DisplayName() const;
  void Assign(const TdxSpellCheckerDictionaryItem& ASource);

private:
  TdxCustomSpellChecker* FOwner;
  TdxSpellCheckerDictionaryPtr FDictionaryType;
};

class TdxSpellCheckerDictionaries {
public:
  explicit TdxSpellCheckerDictionaries(TdxCustomSpellChecker* AOwner) : FOwner(AOwner) {}
  TdxSpellCheckerDictionaryItem* Add();
  void Delete(int32_t AIndex);
  void Clear() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TdxSpellCheckerDictionaryItem* Items(int32_t AIndex) const { return FItems[AIndex].get(); }

private:
  TdxCustomSpellChecker* FOwner;
  std::vector<std::unique_ptr<TdxSpellCheckerDictionaryItem>> FItems;
};

enum class TdxSpellCheckerSpellingFormType : uint8_t { sftOutlook, sftWord };

class TdxSpellCheckerSpellingOptions;
class TdxSpellCheckerCheckAsYouTypeOptions;
class TdxSpellCheckerAutoCorrectOptions;
class TdxSpellCheckerAutoCorrectCustomRule;
class TdxSpellCheckerCustomCheckAsYouTypeManager;
class TdxSpellCheckerCustomAutoCorrectManager;
class TdxSpellCheckerCustomCheckMode;
class TdxSpellCheckerDialogCheckMode;
class TdxSpellCheckerIgnoreOnceListsManager;

// The spell checker of the process: dictionaries, rules, suggestions, the answers
// of ignore-all, change-all and delete-all, the options, the managers and the
// checking lock. A form, a frame or a data module of the application holds one at
// most; checkers that stand alone (a program that checks text without a window)
// may live side by side, the newest being the process's.
class TdxCustomSpellChecker : public TdxComponent,
                              public IdxUnknown,
                              public IdxSpellChecker,
                              public IdxSpellChecker2,
                              public IdxSpellChecker3 {
public:
  static constexpr int32_t SuggestionCacheCapacity = 256;
  static constexpr int32_t AnswerListTableSize = 257;
  static constexpr int32_t ModalResultOk = 1;
  static constexpr int32_t ModalResultCancel = 2;

  // Raises EdxSpellCheckerException when AOwner, or any container of the
  // application, holds a spell checker already; registers itself as the process's
  // spell checker.
  explicit TdxCustomSpellChecker(TdxComponentContainer* AOwner = nullptr);
  // Unregisters (the spell checker made before it that still lives takes its place),
  // then unloads the dictionaries (the user word list is written); a failure is
  // reported through the application's error display.
  ~TdxCustomSpellChecker() override;
  TdxCustomSpellChecker(const TdxCustomSpellChecker&) = delete;
  TdxCustomSpellChecker& operator=(const TdxCustomSpellChecker&) = delete;

  TdxSpellCheckerDictionaries& DictionaryItems() { return FDictionaryItems; }
  int32_t DictionaryCount() const;
  TdxCustomSpellCheckerDictionary* Dictionaries(int32_t AIndex) const;
  int32_t EnabledDictionaryCount() const;
  TdxCustomSpellCheckerDictionary* EnabledDictionaries(int32_t AIndex) const;
  int32_t ActiveDictionaryCount() const;
  TdxCustomSpellCheckerDictionary* ActiveDictionaries(int32_t AIndex) const;
  int32_t UserDictionaryCount() const;
  TdxUserSpellCheckerDictionary* UserDictionaries(int32_t AIndex) const;

  // After the properties were set: loads the enabled dictionaries when AutoLoadDictionaries is on.
  void Loaded();
  void LoadDictionaries(bool AIgnoreDisabled = true);
  // A failure to write the user word list passes on; the dictionary stays loaded.
  void UnloadDictionaries();

  bool AutoLoadDictionaries() const { return FAutoLoadDictionaries; }
  void SetAutoLoadDictionaries(bool AValue) { FAutoLoadDictionaries = AValue; }
  bool UseThreadedLoad() const { return FUseThreadedLoad; }
  void SetUseThreadedLoad(bool AValue) { FUseThreadedLoad = AValue; }
  TdxThreadPriority ThreadedLoadPriority() const { return FThreadedLoadPriority; }
  void SetThreadedLoadPriority(TdxThreadPriority AValue) { FThreadedLoadPriority = AValue; }
  int32_t MetaphoneDistance() const { return FMetaphoneDistance; }
  // Clamped to 1..5.
  void SetMetaphoneDistance(int32_t AValue);
  TdxSpellCheckerSpellingFormType SpellingFormType() const { return FSpellingFormType; }
  void SetSpellingFormType(TdxSpellCheckerSpellingFormType AValue) { FSpellingFormType = AValue; }
  bool IsDestroying() const { return FDestroying; }

  TdxSpellCheckerSpellingOptions& SpellingOptions() const { return *FSpellingOptions; }
  TdxSpellCheckerAutoCorrectOptions& AutoCorrectOptions() const { return *FAutoCorrectOptions; }
  TdxSpellCheckerCheckAsYouTypeOptions& CheckAsYouTypeOptions() const { return *FCheckAsYouTypeOptions; }
  // Copy from another object.
  void SetSpellingOptions(const TdxSpellCheckerSpellingOptions& AValue);
  void SetAutoCorrectOptions(const TdxSpellCheckerAutoCorrectOptions& AValue);
  void SetCheckAsYouTypeOptions(const TdxSpellCheckerCheckAsYouTypeOptions& AValue);
  TdxSpellCheckerCustomAutoCorrectManager* AutoCorrectManager() const { return FAutoCorrectManager.get(); }
  TdxSpellCheckerCustomCheckAsYouTypeManager* CheckAsYouTypeManager() const { return FCheckAsYouTypeManager.get(); }
  // Read under the checking lock.
  TdxSpellCheckerRules& Rules() { return FRules; }
  TdxSpellCheckerWordList& IgnoreList() { return FIgnoreList; }
  TdxSpellCheckerWordList& DeleteList() { return FDeleteList; }
  TdxSpellCheckerReplacementList& ChangeList() { return FChangeList; }
  TdxSpellCheckerIgnoreOnceListsManager& IgnoreOnceLists() { return *FIgnoreOnceLists; }
  // The dialog check mode while one runs, else the check-as-you-type manager's while it is active.
  TdxSpellCheckerCustomCheckMode* CheckMode() const;
  bool IsDialogCheckMode() override;
  bool IsCheckingContainer() const { return FCheckingContainer; }
  int32_t LastDialogResult() const { return FLastDialogResult; }

  // Judging words
  bool IsValidWord(const std::u16string& AWord);
  bool InternalIsValidWord(const std::u16string& AWord, IdxSpellCheckerCheckModeHelper* AHelper);
  // The verdict on AWord with the rules built for AHelper, taken under the checking
  // lock together with the rules' error code.
  TdxSpellCheckerSpellingCode JudgeWord(const std::u16string& AWord, IdxSpellCheckerCheckModeHelper* AHelper);
  void SetCheckModeHelper(IdxSpellCheckerCheckModeHelper* AHelper);
  void ReleaseCheckModeHelper(IdxSpellCheckerCheckModeHelper* AHelper);
  // The apostrophe and what the active dictionaries add.
  virtual std::u16string GetWordChars();

  const TdxStringSimilarityCalculator& Similarity();
  TdxCustomSpellCheckerDictionary* FindDictionaryByWord(const std::u16string& AWord);
  bool HasWordInDictionaries(const std::u16string& AWord);
  // Never null; empty for a word a dictionary knows.
  std::unique_ptr<TdxSpellCheckerSuggestionList> GetSuggestions(const std::u16string& AWord);
  std::vector<std::u16string> GetSuggestionsEx(const std::u16string& AWord) override;
  int32_t GetTwoWordsDistance(const std::u16string& AWord1, const std::u16string& AWord2);
  TdxSpellCheckerSuggestionCache& SuggestionCache() { return FSuggestionCache; }

  // Serialises word judgements with the dictionary lookups of suggestions.
  std::recursive_mutex& CheckingLock() { return FCheckingLock; }

  // Checking text
  bool CheckAsync(IdxUnknown* AControl, IdxSpellCheckTextController& AController,
                  const IdxSpellCheckerPositionPtr& AFrom, const IdxSpellCheckerPositionPtr& ATo,
                  const TdxSpellCheckerCheckAsyncCallback& ACallback, const std::u16string& APrevWord) override;
  void Check(IdxUnknown* AEdit) override;
  // The dialog check of a string; the corrected text is left in AText.
  void Check(std::u16string& AText);
  void CheckContainer(IdxUnknown* AContainer, bool ARecursive);
  // The dialog check over an adapter: raises "Dictionaries are not available"
  // without an active dictionary; OnBeforeCheck and OnAfterCheck are raised always.
  virtual void InternalCheck(const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter);
  bool AutoCorrect(IdxUnknown* AControl, IdxSpellCheckTextController& AController,
                   TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;

  // Answers
  void AddWordToUserDictionary(const std::u16string& AWord) override;
  bool HasEnabledUserDictionary() override;
  virtual void AddToIgnoreList(const std::u16string& AWord);
  void IgnoreAll(IdxUnknown* AControl, const std::u16string& AWord) override;
  void IgnoreOnce(IdxUnknown* AControl, const std::u16string& AWord, const IdxSpellCheckerPositionPtr& AStart,
                  const IdxSpellCheckerPositionPtr& AFinish) override;
  void IgnoreOnce(IdxSpellCheckerIgnoreList* AList, const std::u16string& AWord, const IdxSpellCheckerPositionPtr& AStart,
                  const IdxSpellCheckerPositionPtr& AFinish);
  void ClearIgnoreOnceList(IdxUnknown* AEdit);
  void RegisterIgnoreList(IdxUnknown* AControl, std::shared_ptr<IdxSpellCheckerIgnoreList> AList) override;
  void UnregisterIgnoreList(IdxUnknown* AControl) override;

  // Notifications
  // A dictionary was loaded, unloaded, enabled or changed.
  virtual void UpdateByDictionary(TdxCustomSpellCheckerDictionary* ADictionary);
  // A load thread has finished successfully.
  void CheckCallEnabledDictionariesLoaded();
  // The host frees AComponent.
  void Notification(IdxUnknown* AComponent);
  virtual void SpellingOptionsChanged(TdxChangeType AChangeType);

  // The interfaces the controls and the document call
  void CheckFinish() override;
  void CheckStart(IdxUnknown* AControl) override;
  void DrawMisspellings(IdxUnknown* AControl, IdxUnknown* ACanvas) override;
  bool IsSpellCheckerDialogControl(uintptr_t AWnd) override;
  void KeyPress(char16_t AKey) override;
  void LayoutChanged(IdxUnknown* AControl) override;
  bool QueryPopup(IdxUnknown* APopup, const TdxSpellCheckerPoint& P) override;
  void SelectionChanged(IdxUnknown* AControl) override;
  void TextChanged(IdxUnknown* AControl) override;
  void Undo() override;
  void KeyDown(uint16_t AKey, TShiftState AShift) override;
  void KeyUp(uint16_t AKey, TShiftState AShift) override;
  TdxSpellCheckerCustomAutoCorrectOptions* GetAutoCorrectOptions() override;
  TdxSpellCheckerCustomCheckAsYouTypeOptions* GetCheckAsYouTypeOptions() override;
  TdxNotifyEvent::TToken AddDialogCheckModeChangeHandler(TdxNotifyEvent::THandler AHandler) override;
  void RemoveDialogCheckModeChangeHandler(TdxNotifyEvent::TToken AHandler) override;
  TdxNotifyEvent::TToken AddSpellingOptionsChangedHandler(TdxNotifyEvent::THandler AHandler) override;
  void RemoveSpellingOptionsChangedHandler(TdxNotifyEvent::TToken AHandler) override;

  // Events raised by the Do operations; in-out arguments are the handler's answers.
  std::function<void(TdxUserSpellCheckerDictionary*, const std::u16string&, bool& AHandled)> OnAddWord;
  std::function<void(TdxCustomSpellChecker*)> OnAfterCheck;
  std::function<void(TdxCustomSpellChecker*, TdxSpellCheckerAutoCorrectCustomRule*,
                     TdxSpellCheckerAutoCorrectWordRange&, bool& AAllow)>
      OnAutoCorrect;
  std::function<void(TdxCustomSpellChecker*, IdxUnknown*)> OnAutoCorrectFinish;
  std::function<void(TdxCustomSpellChecker*, IdxUnknown*, bool& AAllow)> OnAutoCorrectStart;
  std::function<void(TdxCustomSpellChecker*)> OnBeforeCheck;
  std::function<void(TdxCustomSpellChecker*, IdxUnknown*)> OnCheckAsYouTypeFinish;
  std::function<void(TdxCustomSpellChecker*, IdxUnknown*, bool& AHandled)> OnCheckAsYouTypePopup;
  std::function<void(TdxCustomSpellChecker*, IdxUnknown*, bool& AAllow)> OnCheckAsYouTypeStart;
  std::function<void(TdxCustomSpellChecker*, IdxUnknown*, bool& AAllow, bool& AContinue)> OnCheckControlInContainer;
  std::function<void(TdxCustomSpellChecker*, const std::u16string&, bool& AValid, bool& AHandled)> OnCheckWord;
  std::function<void(TdxCustomSpellChecker*, bool& AHandled)> OnSpellingComplete;
  TdxMulticastEvent<TdxCustomSpellChecker*, const std::u16string&, TdxSpellCheckerSuggestionList&> OnGetSuggestions;
  TdxNotifyEvent OnEnabledDictionariesLoaded;
  TdxNotifyEvent SpellingOptionsChangedHandlers;
  TdxNotifyEvent DialogCheckModeChangedHandlers;

  virtual bool DoAddWord(TdxUserSpellCheckerDictionary* AUserDictionary, const std::u16string& AWord);
  virtual void DoAfterCheck();
  virtual bool DoAutoCorrect(TdxSpellCheckerAutoCorrectCustomRule* ARule, TdxSpellCheckerAutoCorrectWordRange& AWordRange);
  virtual void DoAutoCorrectFinish(IdxUnknown* AControl);
  virtual bool DoAutoCorrectStart(IdxUnknown* AControl);
  virtual void DoBeforeCheck();
  virtual void DoCheckAsYouTypeFinish(IdxUnknown* AControl);
  virtual bool DoCheckAsYouTypePopup(IdxUnknown* APopupMenu);
  virtual bool DoCheckAsYouTypeStart(IdxUnknown* AControl);
  virtual bool DoCheckControlInContainer(IdxUnknown* AControl, bool& AContinue);
  virtual bool DoCheckWord(const std::u16string& AWord, bool& AValid);
  virtual void DoSpellingComplete(bool& AHandled);

protected:
  // For a descendant, whose constructor calls Register() in its body: the threads that hear
  // of the process's spell checker call its virtual functions, which a derived constructor
  // must not be setting meanwhile.
  struct TDeferredRegistration {};
  TdxCustomSpellChecker(TdxComponentContainer* AOwner, TDeferredRegistration);
  // Registers the constructed spell checker as the process's.
  void Register();

  virtual bool CanCheckControlInContainer(IdxUnknown* AControl);
  virtual void CheckControlInContainer(IdxUnknown* AControl) { Check(AControl); }
  virtual std::unique_ptr<TdxStringSimilarityCalculator> CreateSimilarity();
  virtual void DoCheckContainer(IdxUnknown* AContainer, bool ARecursive);
  virtual void DoDialogCheckModeChanged() { DialogCheckModeChangedHandlers.Invoke(this); }
  virtual void DoEnabledDictionariesLoaded();
  virtual void DoGetSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList& ASuggestions);
  virtual std::unique_ptr<TdxSpellCheckerDialogCheckMode> CreateDialogCheckMode(
      const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter);
  virtual bool InternalIsValidWord(const std::u16string& AWord);
  virtual void LoadDictionariesDirect(bool AIgnoreDisabled);
  virtual void LoadDictionariesUsingThread(bool AIgnoreDisabled);
  virtual void ShowSpellingCompleteMessage();
  void SpellingComplete();

private:
  template <class TPredicate>
  int32_t CountDictionaries(TPredicate APredicate) const;
  template <class TPredicate>
  TdxCustomSpellCheckerDictionary* NthDictionary(int32_t AIndex, TPredicate APredicate) const;
  void BuildSuggestions(const std::u16string& AWord, TdxSpellCheckerSuggestionList& ASuggestions);
  void RunDialogCheck(const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter);

  TdxSpellCheckerDictionaries FDictionaryItems;
  std::recursive_mutex FCheckingLock;
  std::unique_ptr<TdxStringSimilarityCalculator> FSimilarity;
  std::once_flag FSimilarityCreated;
  TdxSpellCheckerRules FRules;
  IdxSpellCheckerCheckModeHelper* FCheckModeHelper = nullptr;
  TdxSpellCheckerSuggestionCache FSuggestionCache{SuggestionCacheCapacity};
  std::unique_ptr<TdxSpellCheckerSpellingOptions> FSpellingOptions;
  std::unique_ptr<TdxSpellCheckerAutoCorrectOptions> FAutoCorrectOptions;
  std::unique_ptr<TdxSpellCheckerCustomAutoCorrectManager> FAutoCorrectManager;
  std::unique_ptr<TdxSpellCheckerCheckAsYouTypeOptions> FCheckAsYouTypeOptions;
  std::unique_ptr<TdxSpellCheckerCustomCheckAsYouTypeManager> FCheckAsYouTypeManager;
  TdxSpellCheckerReplacementList FChangeList{false};
  TdxSpellCheckerWordList FDeleteList;
  TdxSpellCheckerWordList FIgnoreList;
  std::unique_ptr<TdxSpellCheckerIgnoreOnceListsManager> FIgnoreOnceLists;
  TdxSpellCheckerDialogCheckMode* FCheckMode = nullptr;
  bool FCheckingContainer = false;
  bool FCheckGroupMode = false;
  int32_t FLastDialogResult = 0;
  bool FAutoLoadDictionaries = false;
  bool FUseThreadedLoad = false;
  TdxThreadPriority FThreadedLoadPriority = TdxThreadPriority::tpLower;
  int32_t FMetaphoneDistance = 3;
  TdxSpellCheckerSpellingFormType FSpellingFormType = TdxSpellCheckerSpellingFormType::sftOutlook;
  bool FDestroying = false;
};

// The component the main window holds. It registers itself in its own body, once it is
// whole.
class TdxSpellChecker final : public TdxCustomSpellChecker {
public:
  explicit TdxSpellChecker(TdxComponentContainer* AOwner = nullptr)
      : TdxCustomSpellChecker(AOwner, TDeferredRegistration{}) {
    Register();
  }
};
