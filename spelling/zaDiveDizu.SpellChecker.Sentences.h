#pragma once

// Where a sentence of a story starts and ends, as the checker's rules see it:
// punctuation followed by a space ends one, abbreviations and three dots before a
// small letter do not, a paragraph mark always does.

#include "model/zaDiveDizu.DocumentModel.Core.h"

class TdxSpellCheckerWordIterator;

class TdxSentencePositionCalculator {
public:
  explicit TdxSentencePositionCalculator(TdxSpellCheckerWordIterator& AIterator) : FIterator(AIterator) {}

  TdxDocumentModelPosition GetSentenceStartPosition(const TdxDocumentModelPosition& APos);
  TdxDocumentModelPosition GetSentenceFinishPosition(const TdxDocumentModelPosition& APos);

  static bool IsSentenceEndingPunctuation(char16_t ACh);
  static bool IsHardSeparator(char16_t ACh);
  static bool IsSentenceSeparator(char16_t ACh) { return IsSentenceEndingPunctuation(ACh) || IsHardSeparator(ACh); }
  static bool IsSpace(char16_t ACh) { return ACh == u' ' || ACh == u'\x00A0'; }

private:
  using TPos = TdxDocumentModelPosition;

  char16_t Char(const TPos& APos);
  bool IsStart(const TPos& APos) const;
  bool IsEnd(const TPos& APos) const;
  TPos Next(TPos APos);
  TPos Prev(TPos APos);
  template <class TPredicate>
  TPos SkipForward(TPos APos, TPredicate APredicate);
  template <class TPredicate>
  TPos SkipBackward(TPos APos, TPredicate APredicate);

  TPos PrevLetterOrDigit(TPos APos);
  TPos NextLetterOrDigit(const TPos& APos);
  // Past the third of three dots at APos; the story's end counts as a dot.
  bool IsThreeDots(TPos& APos);
  bool IsThreeDotsWithSpace(const TPos& APos, TPos& ASpace);
  bool IsSeparatorWithSpace(const TPos& APos, TPos& ASpace);
  bool IsSeparatorAfterThreeDotsWithSpace(const TPos& ASpace, TPos& AResult);
  bool IsPunctuationAfterThreeDotsWithSpace(const TPos& ASpace, TPos& AResult);
  bool IsAbbreviation(const TPos& A, const TPos& B);
  // The boundary between A, the last letter or digit before it, and B, the first after it;
  // B itself when the punctuation there ends nothing.
  TPos ProcessPunctuation(const TPos& A, const TPos& B);
  TPos CoreEnd(const TPos& APos);
  TPos CoreStart(const TPos& APos);

  TdxSpellCheckerWordIterator& FIterator;
};
