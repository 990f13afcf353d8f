#pragma once

// Walks one word syllable by syllable for hyphenation: in front of each character
// where the hyphenation service allows a break it answers a virtual syllable mark.

#include "layout/zaDiveDizu.LayoutEngine.ParagraphIterators.h"

#include <cstdint>
#include <string>
#include <vector>

class IdxHyphenationService;

using TdxFormatterPositionCollection = std::vector<TdxFormatterPosition>;

class TdxSyllableBoxIterator : public TdxParagraphBoxIterator {
public:
  static constexpr char16_t HyphenChar = 31;

  // Starts at AIterator's position, the start of a word; AIterator moves behind the word.
  TdxSyllableBoxIterator(TdxParagraphBoxIterator& AIterator, IdxHyphenationService& AHyphenationService);

  bool GetIsEnd() const override { return !(GetCurrentPosition() < FEndPos); }
  char16_t GetCurrentChar() const override;
  TdxParagraphIteratorResult Next() override;
  using TdxParagraphBoxIterator::SetPosition;
  void SetPosition(const TdxFormatterPosition& APos) override;

  static char16_t GetHyphenChar() { return HyphenChar; }
  const TdxFormatterPositionCollection& HyphenPositions() const { return FHyphenPositions; }
  const TdxFormatterPosition& HyphenPos() const { return FHyphenPos; }
  const TdxFormatterPosition& EndPos() const { return FEndPos; }

private:
  void HyphenateCurrentWord();
  std::u16string GetCurrentWord();
  void RecordHyphenPositions(const std::vector<int32_t>& AHyphenNumbers);
  void SetHyphenPosIndex(int32_t AIndex);
  void SetInvalidHyphenPos();
  bool IsHyphenPosValid() const { return FHyphenPosIndex >= 0; }
  static bool IsWhiteSpace(char16_t ACh) { return ACh == 32 || ACh == 9; }
  static bool IsBreak(char16_t ACh) { return ACh == 11 || ACh == 12 || ACh == 14; }
  static bool IsEndOfWord(char16_t ACh) { return IsWhiteSpace(ACh) || IsBreak(ACh); }

  TdxParagraphBoxIterator* FIterator;
  IdxHyphenationService* FHyphenationService;
  TdxFormatterPositionCollection FHyphenPositions;
  TdxFormatterPosition FHyphenPos;
  int32_t FHyphenPosIndex = -1;
  bool FHyphenAtCurrentPosition = false;
  TdxFormatterPosition FEndPos;
};
