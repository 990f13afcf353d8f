#pragma once

#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "support/TestSupport.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

namespace velmo::test {

// A marked word of a story: its interval and the error it shows.
struct TMark {
  int32_t Start;
  int32_t End;
  TdxSpellingError Error;
  bool operator==(const TMark&) const = default;
};

inline void PrintTo(const TMark& AMark, std::ostream* AStream) {
  *AStream << "[" << AMark.Start << ", " << AMark.End << ") " << static_cast<int>(AMark.Error);
}

// A word-list dictionary filled from memory that counts the questions it is asked.
class TMemoryDictionary : public TdxSpellCheckerDictionary {
public:
  using TdxSpellCheckerDictionary::TdxSpellCheckerDictionary;
  static constexpr char16_t Name[] = u"TMemoryDictionary";

  std::u16string ClassName() const override { return Name; }
  bool HasWord(const std::u16string& AWord) override {
    ++Questions;
    Asked.push_back(AWord);
    if (Delay.count() > 0) std::this_thread::sleep_for(Delay);
    return TdxSpellCheckerDictionary::HasWord(AWord);
  }

  std::vector<std::u16string> Source;
  std::atomic<int> Questions{0};
  std::vector<std::u16string> Asked;
  std::chrono::milliseconds Delay{0};

protected:
  bool DoLoad() override {
    for (const std::u16string& word : Source) FWords->Add(word);
    return true;
  }
};

inline void RegisterMemoryDictionary() {
  GetRegisteredDictionaryTypes().Register(TMemoryDictionary::Name, sdxSpellCheckerUserDictionary,
                                          [](TdxCustomSpellChecker* AChecker) -> TdxSpellCheckerDictionaryPtr {
                                            return MakeSpellCheckerDictionary<TMemoryDictionary>(AChecker);
                                          });
}

// A dictionary of the spell checker, made through the registered types.
template <class TDictionary>
TDictionary* AddDictionary(TdxCustomSpellChecker& AChecker, const std::u16string& AClassName) {
  TdxSpellCheckerDictionaryItem* item = AChecker.DictionaryItems().Add();
  item->SetDictionaryTypeClassName(AClassName);
  return dynamic_cast<TDictionary*>(item->DictionaryType());
}

inline TMemoryDictionary* AddMemoryDictionary(TdxCustomSpellChecker& AChecker,
                                              std::initializer_list<std::u16string> AWords,
                                              TdxLanguageId ALanguage = 1029) {
  RegisterMemoryDictionary();
  auto* dictionary = AddDictionary<TMemoryDictionary>(AChecker, TMemoryDictionary::Name);
  dictionary->Source = AWords;
  dictionary->SetLanguage(ALanguage);
  dictionary->Load();
  return dictionary;
}

// A fresh folder for the files one test writes.
class TTemporaryFolder {
public:
  TTemporaryFolder() {
    static std::atomic<int> counter{0};
    FPath = std::filesystem::temp_directory_path() /
            ("velmo-spelling-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A dictionary saved as its checker went, after this folder, may have left it behind
    // under a process number now reused.
    std::error_code error;
    std::filesystem::remove_all(FPath, error);
    std::filesystem::create_directories(FPath);
  }
  ~TTemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(FPath, error);
  }
  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::string& AName) const { return FPath / AName; }

private:
  std::filesystem::path FPath;
};

inline std::filesystem::path SpellingData(const std::string& AName) { return DataPath() / "spelling" / AName; }

}  // namespace velmo::test
