/*
 * Finds where the sentence around a position starts and ends. Both searches walk word by word to a
 * candidate separator, then let ProcessPunctuation judge the stretch between the letter or digit
 * before it and the one after it. If the judgement lands on a letter, the punctuation was no
 * boundary, as in an abbreviation, and the search continues; otherwise it stops. Positions are
 * mostly passed by value, so moving one leaves the caller's own untouched.
 */
#include "spelling/zaDiveDizu.SpellChecker.Sentences.h"

#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <array>

namespace {

bool IsLetterOrDigit(char16_t ACh) { return TdxCharacter::IsLetterOrDigit(ACh); }

}  // namespace

bool TdxSentencePositionCalculator::IsSentenceEndingPunctuation(char16_t ACh) {
  return ACh == u'!' || ACh == u'.' || ACh == u'?';
}

// These end a sentence by themselves in ProcessPunctuation, with no space needed after them, and
// an abbreviation cannot span one.
bool TdxSentencePositionCalculator::IsHardSeparator(char16_t ACh) {
  static constexpr std::array<char16_t, 7> separators{u'\x0008', u'\x000B', u'\x000C', u'\x000D',
                                                      u'\x000E', u'\x001D', u'\xFFFC'};
  return std::find(separators.begin(), separators.end(), ACh) != separators.end();
}

char16_t TdxSentencePositionCalculator::Char(const TPos& APos) { return FIterator.GetCharacter(APos); }
bool TdxSentencePositionCalculator::IsStart(const TPos& APos) const { return FIterator.IsStartOfDocument(APos); }
bool TdxSentencePositionCalculator::IsEnd(const TPos& APos) const { return FIterator.IsEndOfDocument(APos); }

// Callers compare the result with the argument to notice that the iterator could not move.
TdxDocumentModelPosition TdxSentencePositionCalculator::Next(TPos APos) {
  FIterator.MoveToNextChar(APos);
  return APos;
}

TdxDocumentModelPosition TdxSentencePositionCalculator::Prev(TPos APos) {
  FIterator.MoveToPrevChar(APos);
  return APos;
}

template <class TPredicate>
TdxDocumentModelPosition TdxSentencePositionCalculator::SkipForward(TPos APos, TPredicate APredicate) {
  while (!IsEnd(APos) && APredicate(Char(APos))) APos = Next(APos);
  return APos;
}

template <class TPredicate>
TdxDocumentModelPosition TdxSentencePositionCalculator::SkipBackward(TPos APos, TPredicate APredicate) {
  while (!IsStart(APos) && APredicate(Char(APos))) APos = Prev(APos);
  return APos;
}

// Steps off a letter first, so a search from the first letter of a word finds an earlier one. A
// digit is not stepped off and comes back unchanged, which the callers have to allow for.
TdxDocumentModelPosition TdxSentencePositionCalculator::PrevLetterOrDigit(TPos APos) {
  if (TdxCharacter::IsLetter(Char(APos))) APos = Prev(APos);
  return SkipBackward(APos, [](char16_t ACh) { return !IsLetterOrDigit(ACh); });
}

TdxDocumentModelPosition TdxSentencePositionCalculator::NextLetterOrDigit(const TPos& APos) {
  return SkipForward(APos, [](char16_t ACh) { return !IsLetterOrDigit(ACh); });
}

// Running into the document's end before the third dot also succeeds, even after no dots at all,
// so a caller that needs progress must check that APos moved. On failure APos is unchanged.
bool TdxSentencePositionCalculator::IsThreeDots(TPos& APos) {
  TPos pos = APos;
  for (int i = 0; i < 3; ++i) {
    if (IsEnd(pos)) break;
    if (Char(pos) != u'.') return false;
    pos = Next(pos);
  }
  APos = pos;
  return true;
}

bool TdxSentencePositionCalculator::IsThreeDotsWithSpace(const TPos& APos, TPos& ASpace) {
  TPos pos = APos;
  if (!IsThreeDots(pos) || !IsSpace(Char(pos))) return false;
  ASpace = pos;
  return true;
}

// The space is what makes the mark a boundary: the full stop in "3.14" fails here. An unmoved next
// means nothing follows the mark.
bool TdxSentencePositionCalculator::IsSeparatorWithSpace(const TPos& APos, TPos& ASpace) {
  if (!IsSentenceEndingPunctuation(Char(APos))) return false;
  const TPos next = Next(APos);
  if (next == APos || !IsSpace(Char(next))) return false;
  ASpace = next;
  return true;
}

bool TdxSentencePositionCalculator::IsSeparatorAfterThreeDotsWithSpace(const TPos& ASpace, TPos& AResult) {
  const TPos pos = SkipForward(ASpace, &IsSpace);
  if (!IsSentenceSeparator(Char(pos))) return false;
  AResult = pos;
  return true;
}

// Covers dots, spaces and then something like an opening bracket; ProcessPunctuation resumes its
// scan from that character.
bool TdxSentencePositionCalculator::IsPunctuationAfterThreeDotsWithSpace(const TPos& ASpace, TPos& AResult) {
  const TPos pos = SkipForward(ASpace, &IsSpace);
  const char16_t ch = Char(pos);
  if (IsLetterOrDigit(ch) || IsSentenceSeparator(ch)) return false;
  AResult = pos;
  return true;
}

// A single letter with a full stop after it ("e.g."), inside one paragraph.
bool TdxSentencePositionCalculator::IsAbbreviation(const TPos& A, const TPos& B) {
  if (!TdxCharacter::IsLetter(Char(A))) return false;
  // Tells a lone letter from the last letter of a word: the "g" in "e.g." passes, the "d" in
  // "end." does not.
  if (!IsStart(A) && TdxCharacter::IsLetter(Char(Prev(A)))) return false;
  if (Char(Next(A)) != u'.') return false;
  for (TPos pos = A; pos < B && !IsEnd(pos); pos = Next(pos))
    if (IsHardSeparator(Char(pos))) return false;
  return true;
}

// A is the letter or digit before the punctuation, B the one after. Returning B means no boundary
// was found. "Hi. You" returns the space after the full stop; "Wait... then" returns B, since a
// small letter follows the dots; "Wait... Then" returns the space after them.
TdxDocumentModelPosition TdxSentencePositionCalculator::ProcessPunctuation(const TPos& A, const TPos& B) {
  if (IsAbbreviation(A, B)) return B;
  const bool capitalAfter = TdxCharacter::IsUpper(Char(B));
  TPos pos = A;
  while (pos <= B && !IsEnd(pos)) {
    const char16_t ch = Char(pos);
    if (IsHardSeparator(ch)) return pos;
    if (IsSentenceEndingPunctuation(ch)) {
      TPos space;
      TPos found;
      if (IsThreeDotsWithSpace(pos, space)) {
        if (IsSeparatorAfterThreeDotsWithSpace(space, found)) return found;
        if (IsPunctuationAfterThreeDotsWithSpace(space, found)) {
          pos = found;
          continue;
        }
        if (capitalAfter) return space;
      }
      // A single mark followed by a space ends the sentence whatever the case of the next letter;
      // the capital matters after three dots alone.
      if (IsSeparatorWithSpace(pos, space)) return space;
      TPos afterDots = pos;
      // Jumps over the dots as a group; taken singly, the last one with its space would look like
      // an ordinary full stop.
      if (IsThreeDots(afterDots) && afterDots > pos) {
        pos = afterDots;
        continue;
      }
    }
    const TPos next = Next(pos);
    if (next == pos) break;
    pos = next;
  }
  return B;
}

TdxDocumentModelPosition TdxSentencePositionCalculator::CoreEnd(const TPos& APos) {
  TPos pos = FIterator.MoveToWordEnd(APos);
  while (!IsEnd(pos) && !IsSentenceSeparator(Char(pos))) {
    const TPos before = pos;
    pos = SkipForward(pos, [](char16_t ACh) { return !IsLetterOrDigit(ACh) && !IsSentenceSeparator(ACh); });
    pos = FIterator.MoveToWordEnd(pos);
    // If neither call moved, one forced step keeps the loop from running forever.
    if (pos == before) pos = Next(pos);
  }
  return pos;
}

// Each round extends the end past punctuation that proved to be no boundary. Closing marks at the
// stopping point belong to the sentence, so the result lies after them.
TdxDocumentModelPosition TdxSentencePositionCalculator::GetSentenceFinishPosition(const TdxDocumentModelPosition& APos) {
  TPos pos = APos;
  while (!IsEnd(pos)) {
    pos = CoreEnd(pos);
    pos = ProcessPunctuation(PrevLetterOrDigit(pos), NextLetterOrDigit(pos));
    if (!TdxCharacter::IsLetter(Char(pos))) break;
  }
  return SkipForward(pos, &IsSentenceEndingPunctuation);
}

// Walks back word by word until a separator, then forward over separators and spaces, so the
// result is the first character of the sentence rather than the gap before it.
TdxDocumentModelPosition TdxSentencePositionCalculator::CoreStart(const TPos& APos) {
  TPos pos = FIterator.MoveToWordStart(APos, true);
  while (!IsStart(pos)) {
    TPos back = SkipBackward(Prev(pos), [](char16_t ACh) { return !IsLetterOrDigit(ACh) && !IsSentenceSeparator(ACh); });
    if (IsSentenceSeparator(Char(back)))
      return SkipForward(back, [](char16_t ACh) { return IsSentenceSeparator(ACh) || IsSpace(ACh); });
    if (IsStart(back)) return back;
    const TPos wordStart = FIterator.MoveToWordStart(back, false);
    // Falls back to a single step when the word start is not before pos, so each round makes
    // progress.
    pos = wordStart < pos ? wordStart : Prev(pos);
  }
  return pos;
}

// CoreStart proposes a start and the punctuation before it is then checked. With pos on the "t" of
// "e.g. this", A is the "g", the abbreviation test returns B, a letter, and the search goes on
// from the "g".
TdxDocumentModelPosition TdxSentencePositionCalculator::GetSentenceStartPosition(const TdxDocumentModelPosition& APos) {
  TPos pos = APos;
  while (!IsStart(pos)) {
    pos = CoreStart(pos);
    if (IsStart(pos)) break;
    const TPos a = PrevLetterOrDigit(pos);
    const TPos result = ProcessPunctuation(a, NextLetterOrDigit(pos));
    if (!TdxCharacter::IsLetter(Char(result))) break;
    // PrevLetterOrDigit can return pos itself when it is a digit; stepping back then avoids
    // repeating the same round.
    pos = a < pos ? a : Prev(pos);
  }
  return pos;
}
