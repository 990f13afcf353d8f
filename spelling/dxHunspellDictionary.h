#pragma once

#include "platform/Platform.EnumSet.h"
#include "spelling/dxHunspellAffixManager.h"
#include "spelling/dxHunspellWordStemManager.h"
#include "spelling/dxSpellChecker.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TdxStream;

// What a check found out besides its answer.
enum class TdxHunspellInfoFlag : uint8_t { hifCompound, hifForbidden, hifCapitalizedLookup };
using TdxHunspellInfo = TdxEnumSet<TdxHunspellInfoFlag, 8>;

// A dictionary in the Hunspell format: a grammar file (.aff) and a word file (.dic).
class TdxHunspellDictionary : public TdxCustomSpellCheckerDictionary {
public:
  // Words of this length or more are misspelled.
  static constexpr size_t MaxWordLength = 100;

  // A word without its surrounding blanks and trailing full stops.
  struct TCleanWord {
    std::u16string_view Text;
    int32_t AbbreviationCount = 0;
    TdxCapitalizationType CapitalizationType = TdxCapitalizationType::ctLower;
  };

  explicit TdxHunspellDictionary(TdxCustomSpellChecker* ASpellChecker);

  std::u16string ClassName() const override { return u"TdxHunspellDictionary"; }
  void Assign(const TdxCustomSpellCheckerDictionary& ASource) override;

  const std::filesystem::path& DictionaryPath() const { return FDictionaryPath; }
  // Another file unloads the dictionary.
  void SetDictionaryPath(const std::filesystem::path& AValue);
  const std::filesystem::path& GrammarPath() const { return FGrammarPath; }
  void SetGrammarPath(const std::filesystem::path& AValue);
  // The largest similarity distance of an n-gram suggestion; 0 for no limit.
  int32_t NgramDistance() const { return FNgramDistance; }
  void SetNgramDistance(int32_t AValue) { FNgramDistance = AValue; }
  // N-gram suggestions only when the cheaper strategies found nothing.
  bool SuggestionsLiteMode() const { return FSuggestionsLiteMode; }
  void SetSuggestionsLiteMode(bool AValue) { FSuggestionsLiteMode = AValue; }

  // Loads from the two streams instead of the files; the dictionary holds them
  // until the load has ended.
  void LoadFromStreams(std::shared_ptr<TdxStream> AGrammarStream, std::shared_ptr<TdxStream> ADictionaryStream,
                       TdxSpellCheckerDictionaryLoadMode AMode = TdxSpellCheckerDictionaryLoadMode::dlmDefault);

  bool HasWord(const std::u16string& AWord) override;
  bool Spell(std::u16string_view AWord, TdxHunspellInfo& AInfo);
  // One form against the stems, the affixes and the compounds.
  const TdxHunspellWordStem* CheckWord(std::u16string_view AWord, TdxHunspellInfo& AInfo);
  TCleanWord CleanWord(std::u16string_view AWord) const;
  // The word through the ICONV table; false when the table changes nothing.
  bool ConvertInput(std::u16string_view AWord, std::u16string& AResult) const;
  // The text a form is looked up as: IGNORE characters removed, reversed under COMPLEXPREFIXES.
  std::u16string_view LookupText(std::u16string_view AWord, std::u16string& AStorage) const;

  std::unique_ptr<TdxSpellCheckerSuggestionBuilder> CreateSuggestionBuilder() override;
  std::u16string GetActiveAlphabet() const override { return FGrammarAlphabet; }
  std::u16string GetDisplayName() const override;
  void UpdateWordChars(std::u16string& AChars) override;

  // Null while the dictionary is not loaded.
  TdxHunspellAffixManager* AffixManager() const { return FAffixManager.get(); }
  TdxHunspellWordStemManager* WordStemManager() const { return FWordStemManager.get(); }

protected:
  ~TdxHunspellDictionary() override = default;
  void AfterLoad() override;
  void BeforeLoad() override;
  bool DoLoad() override;
  bool DoUnload() override;
  void FreeContent() override;
  virtual std::shared_ptr<TdxStream> GetDictionaryStream();
  virtual std::shared_ptr<TdxStream> GetGrammarStream();

private:
  bool DoSpell(std::u16string_view AWord, TdxHunspellInfo& AInfo);
  const TdxHunspellWordStem* CheckUpperCase(const std::u16string& AWord, int32_t AAbbreviationCount,
                                            TdxHunspellInfo& AInfo);
  const TdxHunspellWordStem* CheckCapitalized(std::u16string& AWord, TdxCapitalizationType AType,
                                              int32_t AAbbreviationCount, TdxHunspellInfo& AInfo);
  const TdxHunspellWordStem* CheckCapitalizedLookup(std::u16string_view AWord, bool ACapitalizedLookup,
                                                    TdxHunspellInfo& AInfo);
  const TdxHunspellWordStem* CheckApostrophe(const std::u16string& AWord, TdxHunspellInfo& AInfo);
  const TdxHunspellWordStem* CheckSharpS(const std::u16string& AWord, int32_t AAbbreviationCount,
                                         TdxHunspellInfo& AInfo);
  const TdxHunspellWordStem* CheckSharpSVariants(std::u16string AWord, size_t AFrom, int32_t AReplaced,
                                                 int32_t ADepth, TdxHunspellInfo& AInfo);
  bool ProcessWordBreak(std::u16string_view AWord);
  bool SpellPart(std::u16string_view APart);
  void SetManagers(std::unique_ptr<TdxHunspellWordStemManager> AWordStems,
                   std::unique_ptr<TdxHunspellAffixManager> AAffixes);

  std::filesystem::path FDictionaryPath;
  std::filesystem::path FGrammarPath;
  int32_t FNgramDistance = 0;
  bool FSuggestionsLiteMode = true;

  std::unique_ptr<TdxHunspellWordStemManager> FWordStemManager;
  std::unique_ptr<TdxHunspellAffixManager> FAffixManager;
  std::u16string FGrammarAlphabet;
  bool FComplexPrefixes = false;
  std::shared_ptr<TdxStream> FGrammarStream;
  std::shared_ptr<TdxStream> FDictionaryStream;
  bool FStreamLoad = false;
  int32_t FSpellDepth = 0;
};
