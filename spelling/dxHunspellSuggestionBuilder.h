#pragma once

#include "spelling/dxHunspellAffixManager.h"
#include "spelling/dxSpellChecker.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TdxHunspellDictionary;

// The suggestions of one Hunspell-format dictionary for one misspelled word: the
// single edits of the near-miss strategy, the grammar's replacement, related-character
// and keyboard tables, splits into two words, and a search of all stems by n-grams.
class TdxHunspellSuggestionBuilder : public TdxNearMissStrategy {
public:
  static constexpr int32_t DefaultMaxNgramSuggestionCount = 4;
  // Combinations of related characters tried for one word, whatever the time budget.
  static constexpr int32_t MaxCharMappingCandidates = 100000;

  explicit TdxHunspellSuggestionBuilder(TdxHunspellDictionary* ADictionary);

  bool CanAddToSuggestions(const std::u16string& AWord) override;
  // 0 for no word; 1 for a word; 2 and 3 for a compound stem found with a suffix or
  // without; in compound mode 3 for a compound.
  int32_t CheckWord(std::u16string_view AWord, bool ACompoundMode);
  bool Spell(std::u16string_view AWord);

  // The n-gram score of S2 against S1 for substrings of up to AN characters, S2
  // lower-cased unless ALowerCase is false.
  enum class TNgramMismatch : uint8_t { LongerIsWorse, AnyMismatch };
  int32_t Ngram(std::u16string_view AS1, std::u16string_view AS2, int32_t AN, TNgramMismatch AMismatch,
                bool ALowerCase = true);
  int32_t LeftCommonSubStringLength(std::u16string_view AS1, std::u16string_view AS2);
  // Equal positions; ASwap when exactly two positions of equally long strings differ crosswise.
  int32_t CommonCharacterPositions(std::u16string_view AS1, std::u16string_view AS2, bool& ASwap);

protected:
  void DoAddSuggestions() override;
  bool IsCaseSensitive() const override { return true; }
  std::u16string PrepareWord(const std::u16string& AWord) const override;

private:
  struct TScoredStem {
    int32_t Score;
    const TdxHunspellWordStem* Stem;
  };
  struct TScoredGuess {
    int32_t Score;
    TdxGuessWord Guess;
  };

  void Suggest(const std::u16string& AWord);
  void SuggestNearMisses(const std::u16string& AWord);
  void SuggestMixedCase(const std::u16string& AWord);
  void DoNearMissStrategy(const std::u16string& AForm);
  void CheckCapitalize();
  void ReplaceTableSuggestion();
  void CheckCharMapping();
  void MapCharacters(std::u16string& ACandidate, size_t APosition, int32_t& ABudget);
  void DoubleInterchangeTwoLetters();
  void CheckBadKey();
  void CheckTwoWords();
  void AddUnlessPresent(const std::u16string& AWord);

  void GenerateNgramSuggestions(const std::u16string& AWord);
  void NgramSuggestion(const std::u16string& AWord);
  void CalculateScores(std::u16string_view AWord, std::vector<TScoredStem>& AStems, std::vector<TScoredStem>& APhones);
  std::vector<TScoredGuess> GenerateNgramGuessTables(std::u16string_view AWord, const std::vector<TScoredStem>& AStems);
  void AddNgramSuggestions(std::u16string_view AWord, std::vector<TScoredGuess>& AGuesses);
  void AddPhoneticSuggestions(std::u16string_view AWord, std::vector<TScoredStem>& APhones);
  bool IsAcceptableGuess(const std::u16string& AText, const TdxGuessWord& AGuess);

  void CheckDashedWord(const std::u16string& AWord);
  void MakeSecondWordCapitalized(int32_t AIndex, std::u16string_view AWord);
  void RemoveBadSuggestions();
  void ConvertOutput();
  template <class TChange>
  void ChangeOwnSuggestions(TChange AChange);

  std::u16string Lower(std::u16string_view AText) const;
  std::u16string Capitalized(std::u16string_view AText) const;
  std::u16string UpperKeepingSharpS(std::u16string_view AText) const;
  char16_t LowerChar(char16_t AChar);
  void LowerInto(std::u16string_view AText, std::u16string& ATarget);

  TdxHunspellDictionary* FHunspellDictionary;
  TdxHunspellAffixManager* FAffixManager;
  int32_t FAbbreviationCount = 0;
  TdxCapitalizationType FCapitalizationType = TdxCapitalizationType::ctLower;
  bool FCheckCompound = false;
  int32_t FMaxNgramSuggestionCount = DefaultMaxNgramSuggestionCount;
  bool FCapitalizeAtEnd = false;
  bool FCompoundOnly = false;
  std::vector<char16_t> FLowerCache;
  std::u16string FScratch;
};
