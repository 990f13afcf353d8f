/*
 * Builds Hunspell dictionaries for tests from texts in memory, from fixture files or from the
 * dictionaries installed on the system. The first two give each caller a dictionary of its own,
 * while system dictionaries are cached and shared. LoadManagers goes one level lower and fills the
 * stem and affix managers without a dictionary around them. In each case the language is given
 * before the grammar and words are read.
 */
#pragma once

#include "platform/Platform.Stream.h"
#include "spelling/dxHunspellDictionary.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::test {

using THunspellDictionaryPtr = std::unique_ptr<TdxHunspellDictionary, TdxSpellCheckerDictionaryDeleter>;

// Copies the bytes, so the stream does not depend on the lifetime of the text passed in.
inline std::shared_ptr<TdxStream> TextStream(std::string_view AText) {
  return std::make_shared<TdxMemoryStream>(std::vector<uint8_t>(AText.begin(), AText.end()));
}

// A dictionary loaded from the texts of its two files.
inline THunspellDictionaryPtr LoadHunspell(std::string_view AGrammar, std::string_view AWords,
                                           TdxLanguageId ALanguage = 1033) {
  THunspellDictionaryPtr dictionary = MakeSpellCheckerDictionary<TdxHunspellDictionary>(nullptr);
  dictionary->SetLanguage(ALanguage);
  dictionary->SetTimeout(0);
  // The grammar comes first and the words second; both are string views, so swapping them would
  // still compile.
  dictionary->LoadFromStreams(TextStream(AGrammar), TextStream(AWords),
                              TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  return dictionary;
}

inline THunspellDictionaryPtr LoadHunspellFiles(const std::filesystem::path& AGrammar,
                                                const std::filesystem::path& AWords, TdxLanguageId ALanguage) {
  THunspellDictionaryPtr dictionary = MakeSpellCheckerDictionary<TdxHunspellDictionary>(nullptr);
  dictionary->SetLanguage(ALanguage);
  dictionary->SetTimeout(0);
  // The paths only tell Load where to read, so both must be set before it is called.
  dictionary->SetGrammarPath(AGrammar);
  dictionary->SetDictionaryPath(AWords);
  dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  return dictionary;
}

inline std::filesystem::path HunspellData(const std::string& AName) {
  return DataPath() / "spelling" / "hunspell" / AName;
}

// A fixture of tests/data/spelling/hunspell: NAME.aff and NAME.dic.
inline THunspellDictionaryPtr LoadHunspellFixture(const std::string& AName, TdxLanguageId ALanguage = 1033) {
  return LoadHunspellFiles(HunspellData(AName + ".aff"), HunspellData(AName + ".dic"), ALanguage);
}

// Debian's dictionaries, loaded once for all tests.
inline TdxHunspellDictionary& SystemDictionary(const std::string& ALocale, TdxLanguageId ALanguage) {
  // The locale alone is the key: a later call with the same locale gets the dictionary loaded
  // first, whatever language it passes. References handed out stay valid when the vector grows,
  // because only the owning pointers move and not the dictionaries.
  static std::vector<std::pair<std::string, THunspellDictionaryPtr>> loaded;
  for (auto& [locale, dictionary] : loaded)
    if (locale == ALocale) return *dictionary;
  const std::filesystem::path folder = "/usr/share/hunspell";
  loaded.emplace_back(ALocale,
                      LoadHunspellFiles(folder / (ALocale + ".aff"), folder / (ALocale + ".dic"), ALanguage));
  return *loaded.back().second;
}

// Goes straight to the dictionary's suggestion builder, with no spell checker involved; duplicates
// are removed before the words are returned.
inline std::vector<std::u16string> SuggestionsOf(TdxHunspellDictionary& ADictionary, const std::u16string& AWord) {
  TdxSpellCheckerSuggestionList list;
  ADictionary.CreateSuggestionBuilder()->AddSuggestions(AWord, &list);
  list.RemoveDuplicates();
  return list.Words();
}

// A grammar and word file read into the two managers, as a dictionary load does.
struct THunspellManagers {
  // Declared before Affixes, which was given a raw pointer to it. Members are destroyed in reverse
  // order, so the affix manager goes first. Moving the struct is harmless, as the managers stay
  // where they are on the heap.
  std::unique_ptr<TdxHunspellWordStemManager> WordStems;
  std::unique_ptr<TdxHunspellAffixManager> Affixes;
  bool WordsLoaded = false;
};

// The default word file follows the Hunspell layout, a count on the first line and then one word
// per line, so grammar tests can leave it out.
inline THunspellManagers LoadManagers(std::string_view AGrammar, std::string_view AWords = "1\nword\n",
                                      TdxLanguageId ALanguage = 1033) {
  // The warning outlives a single load, so clearing it here means that one found afterwards does
  // not stem from an earlier test.
  ClearHunspellWarning();
  THunspellManagers managers;
  managers.WordStems = std::make_unique<TdxHunspellWordStemManager>(ALanguage);
  managers.Affixes = std::make_unique<TdxHunspellAffixManager>(managers.WordStems.get());
  // The grammar has to be read before the words, because it defines the flags and options that
  // word entries refer to.
  managers.Affixes->LoadFromBytes(AGrammar);
  managers.WordsLoaded = managers.WordStems->LoadFromBytes(AWords);
  // Skipped when the word file was refused; the managers are still returned, so check WordsLoaded
  // before relying on the stems.
  if (managers.WordsLoaded) managers.Affixes->UpdateWordStemOptions();
  return managers;
}

}  // namespace velmo::test
