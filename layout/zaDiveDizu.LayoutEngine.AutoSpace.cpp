/*
 * Decides whether a gap belongs between two neighbouring characters and how wide it is. AfterBox
 * takes the last character of a box, looks up the next visible one in the paragraph and asks
 * Between, using the paragraph's two switches. MayGoBetween applies the same pairing rule to
 * single code units with both switches on, so a cut it suggests may still end up without a gap.
 */
#include "layout/zaDiveDizu.LayoutEngine.AutoSpace.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.AutoSpace.h"

#include <algorithm>
#include <cmath>

namespace {

using C = TdxAutoSpaceClass;

constexpr bool IsHighSurrogate(char16_t ACh) { return ACh >= 0xD800 && ACh <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t ACh) { return ACh >= 0xDC00 && ACh <= 0xDFFF; }
// For example, D842 and DFB7 give 10000 + (42 << 10) + 3B7 = 20BB7, all in hexadecimal. Both
// arguments must already be known to be a high and a low surrogate.
constexpr char32_t Combine(char16_t AHigh, char16_t ALow) {
  return 0x10000 + ((char32_t(AHigh) - 0xD800) << 10) + (char32_t(ALow) - 0xDC00);
}

// An unpaired surrogate is returned as it stands, and empty text gives 0.
char32_t FirstCodePoint(std::u16string_view AText) {
  if (AText.empty()) return 0;
  if (AText.size() > 1 && IsHighSurrogate(AText[0]) && IsLowSurrogate(AText[1])) return Combine(AText[0], AText[1]);
  return AText[0];
}

char32_t LastCodePoint(std::u16string_view AText) {
  if (AText.empty()) return 0;
  const size_t last = AText.size() - 1;
  if (last > 0 && IsLowSurrogate(AText[last]) && IsHighSurrogate(AText[last - 1]))
    return Combine(AText[last - 1], AText[last]);
  return AText[last];
}

// The first character of the visible text after AEnd in the same paragraph; 0 at its end.
char32_t NextVisibleCodePoint(const TdxSimplePieceTable& APieceTable, const TdxFormatterPosition& AEnd) {
  const TdxTextRunCollection& runs = *APieceTable.GetRuns();
  const TdxParagraphBase* paragraph = runs.GetItem(AEnd.RunIndex())->Paragraph();
  int32_t runIndex = AEnd.RunIndex();
  // The end position names the box's last character itself, so the search starts one further.
  int32_t offset = AEnd.Offset() + 1;
  // Moves on past used-up and hidden runs. The search ends with 0 at the last run or at the first
  // run of another paragraph.
  while (offset >= runs.GetItem(runIndex)->GetLength() || !APieceTable.VisibleTextFilter()->IsRunVisible(runIndex)) {
    if (++runIndex >= runs.GetCount() || runs.GetItem(runIndex)->Paragraph() != paragraph) return 0;
    offset = 0;
  }
  // Two code units are requested so that a surrogate pair arrives whole. The end is inclusive and
  // capped: at offset 4 of a run of length 5, only that one unit is read.
  const int32_t last = std::min(offset + 1, runs.GetItem(runIndex)->GetLength() - 1);
  return FirstCodePoint(APieceTable.GetTextFromSingleRun({runIndex, offset, 0}, {runIndex, last, 0}));
}

// Exactly one side has to be East Asian; the other side's class then picks the switch. Two
// ideographs, or a letter beside a digit, give false whatever the switches are.
bool Partners(C ABefore, C AAfter, bool ALetters, bool ADigits) {
  if (ABefore == C::None || AAfter == C::None || (ABefore == C::EastAsian) == (AAfter == C::EastAsian)) return false;
  const C other = ABefore == C::EastAsian ? AAfter : ABefore;
  return other == C::Letter ? ALetters : ADigits;
}

}  // namespace

bool TdxAutoSpace::Between(char32_t ABefore, char32_t AAfter, bool ALetters, bool ADigits) {
  return Partners(AutoSpaceClassOf(ABefore), AutoSpaceClassOf(AAfter), ALetters, ADigits);
}

bool TdxAutoSpace::MayGoBetween(char16_t ABefore, char16_t AAfter) {
  const auto classOf = [](char16_t ACh) {
    // Both halves of a pair get the same class, so Partners never allows a cut inside one.
    return IsHighSurrogate(ACh) || IsLowSurrogate(ACh) ? C::EastAsian : AutoSpaceClassOf(ACh);
  };
  return Partners(classOf(ABefore), classOf(AAfter), true, true);
}

int32_t TdxAutoSpace::AfterBox(const TdxSimplePieceTable& APieceTable, const TdxBoxInfo& ABoxInfo,
                               std::u16string_view ABoxText, const TdxFontInfo& AFont) {
  const char32_t last = LastCodePoint(ABoxText);
  // Leaves before the search through the runs when the last character cannot have a partner.
  if (AutoSpaceClassOf(last) == C::None) return 0;
  const char32_t next = NextVisibleCodePoint(APieceTable, ABoxInfo.EndPos());
  const auto* run = static_cast<const TdxTextRunBase*>(ABoxInfo.GetRun(APieceTable));
  const TdxSimpleParagraph& paragraph = *run->GetParagraph();
  if (!Between(last, next, paragraph.GetAutoSpaceAsianLatin(), paragraph.GetAutoSpaceAsianDigits())) return 0;
  // The font info keeps its size in font units; divided by their scale, the em in layout units.
  const float em = AFont.SizeInPoints() / APieceTable.DocumentModel()->LayoutUnitConverter().GetFontSizeScale();
  // Rounded to the nearest whole unit: an em of 14 gives 3, an em of 12 gives 2.
  return static_cast<int32_t>(std::lround(em / 5));
}
