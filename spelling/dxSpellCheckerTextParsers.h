/*
 * Declares the controller that cuts an edit box's string into words, and the interface through
 * which its set of extra word characters is replaced. Three sets steer it: ordinary delimiters,
 * the smaller set that trims addresses, and the meaningful characters, which override the ordinary
 * delimiters inside a word.
 */
#pragma once

#include "spelling/dxSpellCheckerCore.h"

#include <string>

// Tells a controller which characters besides letters and digits belong to words.
class IdxSpellCheckerMeaningfulCharacters {
public:
  virtual ~IdxSpellCheckerMeaningfulCharacters() = default;
  virtual void UpdateMeaningfulCharacters(const std::u16string& AValue) = 0;
};

// The text controller over one string of an ordinary edit box. URLs and e-mail
// addresses are one word each.
class TdxSpellCheckerTextController : public TdxSpellCheckCustomSimpleTextController,
                                      public IdxSpellCheckerMeaningfulCharacters {
public:
  explicit TdxSpellCheckerTextController(std::u16string AText);

  // On success AStart is the first character of the word and AFinish lies just past its last one;
  // false means that the area holds no further word from there.
  bool GetNextWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  IdxSpellCheckerPositionPtr GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetWordFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetWordStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
  void UpdateMeaningfulCharacters(const std::u16string& AValue) override { FMeaningfulCharacters = AValue; }

  const std::u16string& Delimiters() const { return FDelimiters; }
  const std::u16string& UrlDelimiters() const { return FUrlDelimiters; }

protected:
  // S and L go in and out as the index and length of the word. P gathers the skipped characters,
  // whose last one tells whether the word follows a blank.
  bool DoGetNextWord(int32_t& S, int32_t& L);
  void SkipFirstDelimiters(int32_t& S, std::u16string& P);
  void InternalGetNextWord(int32_t& S, int32_t& L, int32_t& E, std::u16string& P, std::u16string& APart);
  bool ContainsOnlyDelimiters(const std::u16string& S) const;
  // AStep is -1 or 1, the direction of the walk.
  IdxSpellCheckerPositionPtr GetWordNextPosition(int32_t AIndex, int32_t AStep);

private:
  bool IsDelimiter(char16_t C) const { return FDelimiters.find(C) != std::u16string::npos; }
  bool IsUrlDelimiter(char16_t C) const { return FUrlDelimiters.find(C) != std::u16string::npos; }
  bool IsMeaningful(char16_t C) const { return FMeaningfulCharacters.find(C) != std::u16string::npos; }
  bool IsWordCharacter(char16_t C) const;
  static bool IsSentenceDelimiter(char16_t C);
  std::u16string TextPart(int32_t AStart, int32_t AFinish) const;

  std::u16string FDelimiters;
  std::u16string FUrlDelimiters;
  // Empty until UpdateMeaningfulCharacters, which replaces the whole set and does not add to it.
  std::u16string FMeaningfulCharacters;
};
