/*
 * Finds grapheme boundaries in UTF-16 text and decides whether a line may break between two
 * characters. The grapheme methods answer out-of-range offsets themselves, otherwise open an
 * iterator for the call, and treat every unit as a grapheme if ICU gives none. The line-break test
 * reuses one iterator per thread.
 */
#include "platform/Platform.TextBoundary.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace {

struct TBreakIteratorClose {
  void operator()(UBreakIterator* AIterator) const { ubrk_close(AIterator); }
};
using TBreakIterator = std::unique_ptr<UBreakIterator, TBreakIteratorClose>;

// A character break iterator over AText; none when ICU cannot make one.
TBreakIterator OpenCharacterIterator(std::u16string_view AText) {
  UErrorCode status = U_ZERO_ERROR;
  // The iterator refers to the caller's characters instead of copying them, so AText must outlive
  // it.
  TBreakIterator result(ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(AText.data()),
                                  static_cast<int32_t>(AText.size()), &status));
  if (U_FAILURE(status)) return nullptr;
  return result;
}

int32_t Length(std::u16string_view AText) { return static_cast<int32_t>(AText.size()); }

}  // namespace

bool TdxTextBoundary::IsGraphemeBoundary(std::u16string_view AText, int32_t AOffset) {
  if (AOffset <= 0 || AOffset >= Length(AText)) return true;
  const TBreakIterator iterator = OpenCharacterIterator(AText);
  return !iterator || ubrk_isBoundary(iterator.get(), AOffset);
}

int32_t TdxTextBoundary::NextGraphemeBoundary(std::u16string_view AText, int32_t AOffset) {
  if (AOffset >= Length(AText)) return Length(AText);
  const TBreakIterator iterator = OpenCharacterIterator(AText);
  if (!iterator) return AOffset + 1;
  // A negative offset is searched from 0, so the result is the end of the first grapheme.
  const int32_t result = ubrk_following(iterator.get(), std::max(AOffset, 0));
  return result == UBRK_DONE ? Length(AText) : result;
}

int32_t TdxTextBoundary::PreviousGraphemeBoundary(std::u16string_view AText, int32_t AOffset) {
  if (AOffset <= 0) return 0;
  const TBreakIterator iterator = OpenCharacterIterator(AText);
  if (!iterator) return AOffset - 1;
  const int32_t offset = std::min(AOffset, Length(AText));
  // Inside a surrogate pair ICU starts from the pair's start, one boundary too far back.
  int32_t result = std::max(ubrk_preceding(iterator.get(), offset), 0);
  // Walks forward to the last boundary before offset. With "ab" and a surrogate pair at units 2
  // and 3, offset 3 may start from 1; the loop moves to 2 and stops at 4.
  for (int32_t next = ubrk_following(iterator.get(), result); next != UBRK_DONE && next < offset;
       next = ubrk_next(iterator.get()))
    result = next;
  return result;
}

namespace {

// Characters the line-breaking rules break around without spaces.
bool IsEastAsian(char16_t ACh) {
  switch (u_getIntPropertyValue(ACh, UCHAR_LINE_BREAK)) {
    case U_LB_IDEOGRAPHIC:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT:
      return true;
    default:
      return false;
  }
}

// One line break iterator a thread, set to each pair in turn.
UBreakIterator* LineIterator() {
  struct TIterator {
    TIterator() {
      UErrorCode status = U_ZERO_ERROR;
      // Opened without text, so BreaksBetween has to set some before asking. If opening fails, the
      // thread keeps a null iterator and is not tried again.
      Iterator.reset(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
      if (U_FAILURE(status)) Iterator.reset();
    }
    TBreakIterator Iterator;
  };
  thread_local TIterator iterator;
  return iterator.Iterator.get();
}

}  // namespace

bool TdxLineBreaks::BreaksBetween(char16_t ABefore, char16_t AAfter) {
  if (!IsEastAsian(ABefore) && !IsEastAsian(AAfter)) return false;
  UBreakIterator* iterator = LineIterator();
  // Without ICU's rules a break is allowed only when both sides are East Asian.
  if (!iterator) return IsEastAsian(ABefore) && IsEastAsian(AAfter);
  const UChar pair[2] = {ABefore, AAfter};
  UErrorCode status = U_ZERO_ERROR;
  // The iterator still points at this local array after the return; that holds only because each
  // call sets its own pair before querying.
  ubrk_setText(iterator, pair, 2, &status);
  return U_SUCCESS(status) && ubrk_isBoundary(iterator, 1);
}
