/*
 * Presents one word as a character stream with virtual syllable marks inserted where the
 * hyphenation service allows a break. Construction reads the word through the caller's iterator,
 * which fixes the end position, then walks the word again on its own base iterator to turn the
 * service's character numbers into positions. After that, Next and GetCurrentChar compare the
 * current position with the one pending hyphen position. A flag tells whether the iterator stands
 * on the mark or on the character behind it.
 */
#include "layout/zaDiveDizu.LayoutEngine.SyllableIterator.h"

#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"

#include <algorithm>

TdxSyllableBoxIterator::TdxSyllableBoxIterator(TdxParagraphBoxIterator& AIterator,
                                               IdxHyphenationService& AHyphenationService)
    : TdxParagraphBoxIterator(AIterator.Paragraph(), AIterator.PieceTable(), AIterator.VisibleTextFilter()),
      FIterator(&AIterator), FHyphenationService(&AHyphenationService) {
  TdxParagraphBoxIterator::SetPosition(AIterator.GetCurrentPosition());
  HyphenateCurrentWord();
}

std::u16string TdxSyllableBoxIterator::GetCurrentWord() {
  std::u16string word;
  for (;;) {
    const char16_t ch = FIterator->GetCurrentChar();
    if (IsEndOfWord(ch)) break;
    word += ch;
    if (FIterator->Next() == TdxParagraphIteratorResult::Finished) break;
  }
  // Must be set before RecordHyphenPositions runs, because GetIsEnd measures against it.
  FEndPos = FIterator->GetCurrentPosition();
  return word;
}

void TdxSyllableBoxIterator::HyphenateCurrentWord() {
  const TdxFormatterPosition wordStart = GetCurrentPosition();
  const std::u16string word = GetCurrentWord();
  RecordHyphenPositions(word.empty() ? std::vector<int32_t>{} : FHyphenationService->Hyphenate(word));
  // The base version is called because the override looks only for hyphens strictly behind the
  // position and would pass over one at the word's first character.
  TdxParagraphBoxIterator::SetPosition(wordStart);
  // An answer none of whose numbers lies within the word counts as empty.
  if (FHyphenPositions.empty()) {
    SetInvalidHyphenPos();
    return;
  }
  SetHyphenPosIndex(0);
  FHyphenAtCurrentPosition = GetCurrentPosition() == FHyphenPos;
}

// Number n stands for the word's n-th character, counted from 1, and the mark goes in front of it:
// for "abcd" and {3} the position of "c" is recorded. The numbers must ascend. A duplicate, a
// number below 1 or one smaller than its predecessor is skipped.
void TdxSyllableBoxIterator::RecordHyphenPositions(const std::vector<int32_t>& AHyphenNumbers) {
  FHyphenPositions.clear();
  if (AHyphenNumbers.empty()) return;
  auto next = AHyphenNumbers.begin();
  for (int32_t number = 1; next != AHyphenNumbers.end() && !GetIsEnd(); ++number) {
    const char16_t ch = TdxParagraphBoxIterator::GetCurrentChar();
    if (IsWhiteSpace(ch)) break;
    while (next != AHyphenNumbers.end() && *next < number) ++next;
    if (next != AHyphenNumbers.end() && *next == number) FHyphenPositions.push_back(GetCurrentPosition());
    if (TdxParagraphBoxIterator::Next() == TdxParagraphIteratorResult::Finished) break;
  }
}

void TdxSyllableBoxIterator::SetHyphenPosIndex(int32_t AIndex) {
  if (AIndex >= static_cast<int32_t>(FHyphenPositions.size())) {
    SetInvalidHyphenPos();
    return;
  }
  FHyphenPosIndex = AIndex;
  FHyphenPos = FHyphenPositions[static_cast<size_t>(AIndex)];
}

void TdxSyllableBoxIterator::SetInvalidHyphenPos() {
  FHyphenPosIndex = -1;
  FHyphenPos = {-1, -1, -1};
}

char16_t TdxSyllableBoxIterator::GetCurrentChar() const {
  return FHyphenAtCurrentPosition ? GetHyphenChar() : TdxParagraphBoxIterator::GetCurrentChar();
}

// A mark takes a step of its own without moving the text position: "abcd" with a break at 3 gives
// a, b, mark, c, d.
TdxParagraphIteratorResult TdxSyllableBoxIterator::Next() {
  if (FHyphenAtCurrentPosition) {
    // Only the mark is passed; the character after it comes next.
    FHyphenAtCurrentPosition = false;
    SetHyphenPosIndex(FHyphenPosIndex + 1);
    return TdxParagraphIteratorResult::Success;
  }
  const TdxParagraphIteratorResult result = TdxParagraphBoxIterator::Next();
  if (result == TdxParagraphIteratorResult::Finished) return result;
  FHyphenAtCurrentPosition = IsHyphenPosValid() && GetCurrentPosition() == FHyphenPos;
  return GetIsEnd() ? TdxParagraphIteratorResult::Finished : result;
}

void TdxSyllableBoxIterator::SetPosition(const TdxFormatterPosition& APos) {
  TdxParagraphBoxIterator::SetPosition(APos);
  FHyphenAtCurrentPosition = false;
  // The search is strict, so a mark exactly at APos is not shown again and reading goes on with
  // the character itself.
  const auto behind = std::find_if(FHyphenPositions.begin(), FHyphenPositions.end(),
                                   [&](const TdxFormatterPosition& APosition) { return APos < APosition; });
  if (behind != FHyphenPositions.end()) SetHyphenPosIndex(static_cast<int32_t>(behind - FHyphenPositions.begin()));
}
