/*
 * Places the boxes of a finished row horizontally. AlignRow either takes the row as one range or
 * goes through its inner box ranges, and hands each range to the virtual AlignRowCore of the
 * chosen calculator. After that, AlignBreakAndNumbering places a trailing break mark and the list
 * number, since both depend on where the other boxes ended up. The right, centre and justify
 * calculators first try AlignOverflow, which falls back to left alignment when the visible boxes
 * pass the right edge. Box indexes are inclusive at both ends, and an empty range is one whose
 * last index is below its first.
 */
#include "layout/zaDiveDizu.LayoutEngine.AlignmentCalculators.h"

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

// Keeps the top and the bottom.
void MoveBox(TdxBox& ABox, int32_t ALeft, int32_t AWidth) {
  TdxRect bounds = ABox.Bounds();
  bounds.Left = ALeft;
  bounds.Right = ALeft + AWidth;
  ABox.SetBounds(bounds);
}

// Compares the exact dynamic type, so a box of a class derived from TdxParagraphMarkBox does not
// count as a mark.
bool IsParagraphMark(const TdxBox& ABox) { return typeid(ABox) == typeid(TdxParagraphMarkBox); }

// GetAlignmentCalculator returns references to these, so they have to outlive every layout. The
// justify calculator also uses the left one as its fallback.
const TdxParagraphLeftAlignmentCalculator LeftAlignmentCalculator;
const TdxParagraphRightAlignmentCalculator RightAlignmentCalculator;
const TdxParagraphCenterAlignmentCalculator CenterAlignmentCalculator;
const TdxParagraphJustifyAlignmentCalculator JustifyAlignmentCalculator;

}  // namespace

const TdxParagraphAlignmentCalculatorBase& TdxParagraphAlignmentCalculatorBase::GetAlignmentCalculator(
    TzaDiveDizuParagraphAlignment AAlignment) {
  switch (AAlignment) {
    case TzaDiveDizuParagraphAlignment::Left:
      return LeftAlignmentCalculator;
    case TzaDiveDizuParagraphAlignment::Right:
      return RightAlignmentCalculator;
    case TzaDiveDizuParagraphAlignment::Center:
      return CenterAlignmentCalculator;
    // Any value other than the three above is justified.
    default:
      return JustifyAlignmentCalculator;
  }
}

// JustifyRow widens space boxes beyond their minimum. Reading the minimum here instead of the
// bounds keeps a second alignment of the same row from building on the earlier stretch.
int32_t TdxParagraphAlignmentCalculatorBase::GetBoxWidth(const TdxBox& ABox) {
  return ABox.GetHasSpaceBox() ? ABox.GetMinWidth() : ABox.Bounds().Width();
}

// An empty range moves nothing and returns AX unchanged, which lets callers chain a possibly empty
// stretch with the one that follows. Stretched spaces shrink back to their minimum width here.
int32_t TdxParagraphAlignmentCalculatorBase::AlignLeft(const TdxBoxCollection& ABoxes, int32_t AX, int32_t AFrom,
                                                       int32_t ATo) {
  for (int32_t i = AFrom; i <= ATo; ++i) {
    TdxBox& box = *ABoxes.GetItem(i);
    const int32_t width = GetBoxWidth(box);
    MoveBox(box, AX, width);
    AX += width;
  }
  return AX;
}

int32_t TdxParagraphAlignmentCalculatorBase::FindLastVisibleBoxIndex(const TdxBoxCollection& ABoxes, int32_t AFrom,
                                                                     int32_t ATo) {
  for (int32_t i = ATo; i >= AFrom; --i)
    if (ABoxes.GetItem(i)->IsVisible()) return i;
  // With this result the loops over AFrom..last do nothing and last + 1..ATo covers the whole
  // range, so callers need no special case.
  return AFrom - 1;
}

bool TdxParagraphAlignmentCalculatorBase::IsBoxOutsideOfRow(const TdxRect& ABounds, int32_t AFrom,
                                                            const TdxBoxCollection& ABoxes, int32_t AIndex) {
  // The index test comes first for two reasons: it keeps the AFrom - 1 of a range without visible
  // boxes from reaching GetItem, and it lets a single box wider than the row still be aligned
  // normally. The right edge is the one the box had before this alignment.
  return AIndex > AFrom && ABoxes.GetItem(AIndex)->Bounds().Right > ABounds.Right;
}

int32_t TdxParagraphAlignmentCalculatorBase::GetRowContentRightBounds(const TdxRect& ABounds,
                                                                      const TdxBoxCollection& ABoxes) const {
  // The last box is taken to be the break mark, so the content ends at the box before it.
  const int32_t count = ABoxes.GetCount();
  return count >= 2 ? ABoxes.GetItem(count - 2)->Bounds().Right : GetSectionBoxLeft(ABounds);
}

bool TdxParagraphAlignmentCalculatorBase::AlignOverflow(const TdxRect& ABounds, int32_t ATextOffset,
                                                        const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo,
                                                        int32_t ALastVisible, bool AShouldProcessLayoutDependentText) {
  if (!IsBoxOutsideOfRow(ABounds, AFrom, ABoxes, ALastVisible)) return false;
  // The boxes are moved even when the answer is false; the calculator that goes on then places
  // them again.
  AlignLeft(ABoxes, ABounds.Left + ATextOffset, AFrom, ATo);
  // Layout-dependent text may have shrunk: when the row fits now, align it after all.
  return !AShouldProcessLayoutDependentText || ABoxes.GetItem(ALastVisible)->Bounds().Right > ABounds.Right;
}

void TdxParagraphAlignmentCalculatorBase::AlignBreakBox(const TdxRect& ABounds, const TdxBoxCollection& ABoxes) const {
  // With the row's edge at 100 and content ending at 70, the mark covers 70..100. When content
  // ends exactly at 100, the mark is still 1 wide. Content that ends beyond the edge leaves the
  // mark starting at the edge.
  const int32_t right = GetRowContentRightBounds(ABounds, ABoxes);
  MoveBox(*ABoxes.Last(), std::min(ABounds.Right, right), std::max(1, std::abs(ABounds.Right - right)));
}

void TdxParagraphAlignmentCalculatorBase::AlignNumberingListBox(TdxBox* ANumberingListBox,
                                                                const TdxBox& AFirstRowBox) {
  if (!ANumberingListBox) return;
  const int32_t width = ANumberingListBox->Bounds().Width();
  MoveBox(*ANumberingListBox, AFirstRowBox.Bounds().Left - width, width);
}

void TdxParagraphAlignmentCalculatorBase::AlignRow(TdxRow& ARow) const {
  const TdxRowBoxRangeCollection* ranges = ARow.GetInnerBoxRanges();
  if (ranges && !ranges->empty())
    AlignMultipartRow(ARow.Bounds(), ARow);
  else
    AlignRow(ARow.Bounds(), ARow);
}

void TdxParagraphAlignmentCalculatorBase::AlignRow(const TdxRect& ABounds, TdxRow& ARow) const {
  const TdxBoxCollection& boxes = ARow.Boxes();
  // A row without boxes gives the range 0..-1, which each AlignRowCore has to accept without
  // touching a box.
  AlignRowCore(ABounds, ARow.TextOffset(), boxes, 0, boxes.GetCount() - 1, ARow.GetShouldProcessLayoutDependentText());
  AlignBreakAndNumbering(ABounds, ARow);
}

void TdxParagraphAlignmentCalculatorBase::AlignMultipartRow(const TdxRect& ABounds, TdxRow& ARow) const {
  // Every range is aligned within its own bounds but with the same text offset. The break mark and
  // the number afterwards use the bounds of the whole row.
  for (const std::unique_ptr<TdxRowBoxRange>& range : *ARow.GetInnerBoxRanges()) {
    AlignRowCore(range->FBounds, ARow.TextOffset(), ARow.Boxes(), range->FFirstBoxIndex, range->FLastBoxIndex,
                 ARow.GetShouldProcessLayoutDependentText());
  }
  AlignBreakAndNumbering(ABounds, ARow);
}

void TdxParagraphAlignmentCalculatorBase::AlignBreakAndNumbering(const TdxRect& ABounds, TdxRow& ARow) const {
  const TdxBoxCollection& boxes = ARow.Boxes();
  if (boxes.GetCount() == 0) return;
  const TdxBox& last = *boxes.Last();
  // The mark moves before the number. When it is the row's only box it is also the first one, and
  // the number is placed from its new left edge.
  if (last.IsSectionMarkBox() || last.IsPageBreakBox() || last.IsColumnBreakBox()) AlignBreakBox(ABounds, boxes);
  AlignNumberingListBox(ARow.NumberingListBox(), *boxes.First());
}

void TdxParagraphLeftAlignmentCalculator::AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset,
                                                       const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo,
                                                       bool) const {
  AlignLeft(ABoxes, ABounds.Left + ATextOffset, AFrom, ATo);
}

void TdxParagraphRightAlignmentCalculator::AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset,
                                                        const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo,
                                                        bool AShouldProcessLayoutDependentText) const {
  if (AFrom > ATo) return;
  const int32_t last = FindLastVisibleBoxIndex(ABoxes, AFrom, ATo);
  if (AlignOverflow(ABounds, ATextOffset, ABoxes, AFrom, ATo, last, AShouldProcessLayoutDependentText)) return;
  // Trailing invisible boxes go beyond the right edge, so that the last visible box ends at the
  // edge.
  AlignLeft(ABoxes, ABounds.Right, last + 1, ATo);
  // Walks backwards from the edge: with bounds 0..100 and widths 30 and 20, the second box gets
  // 80..100 and the first 50..80.
  int32_t x = ABounds.Right;
  for (int32_t i = last; i >= AFrom; --i) {
    TdxBox& box = *ABoxes.GetItem(i);
    const int32_t width = GetBoxWidth(box);
    // What does not fit piles up at the left edge instead of crossing it.
    x = std::max(ABounds.Left, x - width);
    MoveBox(box, x, width);
  }
}

void TdxParagraphCenterAlignmentCalculator::AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset,
                                                         const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo,
                                                         bool AShouldProcessLayoutDependentText) const {
  if (ATo < AFrom) return;
  const int32_t last = FindLastVisibleBoxIndex(ABoxes, AFrom, ATo);
  if (AlignOverflow(ABounds, ATextOffset, ABoxes, AFrom, ATo, last, AShouldProcessLayoutDependentText)) return;
  int32_t width = 0;
  for (int32_t i = AFrom; i <= last; ++i) width += GetBoxWidth(*ABoxes.GetItem(i));
  // Centres between the text offset and the right edge. For bounds 0..100, offset 10 and width 40,
  // x is (100 - 40 + 10) / 2 = 35, so the boxes cover 35..75 around the middle 55. The maximum
  // keeps a wide row from starting left of its bounds.
  const int32_t x = std::max(ABounds.Left, (ABounds.Left + ABounds.Right - width + ATextOffset) / 2);
  AlignLeft(ABoxes, AlignLeft(ABoxes, x, AFrom, last), last + 1, ATo);
}

// Boxes up to and including the returned one keep their left-aligned place, because stretching
// spaces before a tab would shift the text away from the tab's position. For word, tab, word,
// space, word the result is 2, and only boxes 3 and 4 take part in justification.
int32_t TdxParagraphJustifyAlignmentCalculator::FindFirstBoxIndex(const TdxBoxCollection& ABoxes, int32_t AFrom,
                                                                  int32_t ATo) {
  int32_t result = ATo;
  for (int32_t i = ATo; i >= AFrom; --i) {
    const TdxBox& box = *ABoxes.GetItem(i);
    if (box.IsTabSpaceBox()) return result;
    if (!box.GetHasSpaceBox()) result = i;
  }
  return AFrom - 1;
}

void TdxParagraphJustifyAlignmentCalculator::AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset,
                                                          const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo,
                                                          bool AShouldProcessLayoutDependentText) const {
  if (ATo < AFrom) return;
  // A paragraph's last row stays left-aligned.
  if (IsParagraphMark(*ABoxes.GetItem(ATo)) || (ATo > AFrom && IsParagraphMark(*ABoxes.GetItem(ATo - 1)))) {
    // The mark is looked for in the last two boxes of this range, so in a row with several ranges
    // the others can still be justified.
    AlignLeft(ABoxes, ABounds.Left + ATextOffset, AFrom, ATo);
    return;
  }
  const int32_t last = FindLastVisibleBoxIndex(ABoxes, AFrom, ATo);
  if (AlignOverflow(ABounds, ATextOffset, ABoxes, AFrom, ATo, last, AShouldProcessLayoutDependentText)) return;
  AlignLeft(ABoxes, ABounds.Right, last + 1, ATo);
  const int32_t first = FindFirstBoxIndex(ABoxes, AFrom, last);
  // The total counts spaces at their minimum width, so that JustifyRow sees all the room that is
  // left to share out.
  int32_t totalWidth = 0;
  int32_t spaceWidth = 0;
  for (int32_t i = first + 1; i <= last; ++i) {
    const TdxBox& box = *ABoxes.GetItem(i);
    totalWidth += GetBoxWidth(box);
    if (box.GetHasSpaceBox()) spaceWidth += box.GetMinWidth();
  }
  // Without a space there is nothing to stretch, and JustifyRow would divide by zero. This also
  // catches a range with no visible box; the left alignment then replaces the placement made
  // beyond the right edge.
  if (spaceWidth == 0) {
    LeftAlignmentCalculator.AlignRowCore(ABounds, ATextOffset, ABoxes, AFrom, ATo, AShouldProcessLayoutDependentText);
    return;
  }
  JustifyRow(ABounds, ATextOffset, ABoxes, AFrom, first + 1, last, spaceWidth, totalWidth);
}

void TdxParagraphJustifyAlignmentCalculator::JustifyRow(const TdxRect& ABounds, int32_t ATextOffset,
                                                        const TdxBoxCollection& ABoxes, int32_t ARowFrom,
                                                        int32_t AFrom, int32_t ATo, int32_t ASpaceWidth,
                                                        int32_t ATotalWidth) {
  // Places the boxes up to the first one after the last tab. Without a tab this stretch is empty
  // and x is simply the left edge plus the offset.
  int32_t x = AlignLeft(ABoxes, ABounds.Left + ATextOffset, ARowFrom, AFrom - 1);
  const int32_t freeSpace = ABounds.Right - x - ATotalWidth;
  // The carried remainder makes the row end exactly at the right edge.
  int32_t remainder = 0;
  for (int32_t i = AFrom; i <= ATo; ++i) {
    TdxBox& box = *ABoxes.GetItem(i);
    int32_t width = box.Bounds().Width();
    if (box.GetHasSpaceBox()) {
      // Three spaces of minimum width 5 sharing 10 units have ASpaceWidth 15. The shares are 50,
      // 55 and 60, giving 3, 3 and 4 extra with remainders 5, 10 and 0, so exactly 10 units are
      // handed out.
      const int32_t share = box.GetMinWidth() * freeSpace + remainder;
      width = box.GetMinWidth() + share / ASpaceWidth;
      remainder = share % ASpaceWidth;
    }
    MoveBox(box, x, width);
    x += width;
  }
}
