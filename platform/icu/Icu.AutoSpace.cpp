#include "platform/Platform.AutoSpace.h"

#include <unicode/uchar.h>

namespace {

struct TRange {
  char32_t First;
  char32_t Last;
};

// The East Asian blocks: Hangul Jamo; radicals, CJK symbols, kana, Bopomofo, Hangul
// compatibility jamo, Kanbun, enclosed and compatibility forms; the ideographs;
// Hangul Jamo Extended-A; the Hangul syllables and Jamo Extended-B; compatibility
// ideographs; half-width and full-width forms; the supplementary ideograph planes.
constexpr TRange EastAsianBlocks[] = {
    {0x1100, 0x11FF}, {0x2E80, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA960, 0xA97F},
    {0xAC00, 0xD7FF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
};

// Letterlike symbols, number forms, enclosed alphanumerics and the other symbol
// blocks between U+2000 and U+2BFF: "ℓ", "Ⅻ" and "①" count as symbols.
bool InSymbolBlock(char32_t ACh) { return ACh >= 0x2000 && ACh <= 0x2BFF; }

bool InEastAsianBlock(char32_t ACh) {
  for (const TRange& range : EastAsianBlocks)
    if (ACh >= range.First && ACh <= range.Last) return true;
  return false;
}

}  // namespace

TdxAutoSpaceClass AutoSpaceClassOf(char32_t ACh) {
  // In ASCII only the letters and digits take a side.
  if (ACh < 0x80) {
    if (ACh >= u'0' && ACh <= u'9') return TdxAutoSpaceClass::Digit;
    const char32_t lower = ACh | 0x20;
    return lower >= u'a' && lower <= u'z' ? TdxAutoSpaceClass::Letter : TdxAutoSpaceClass::None;
  }
  const uint32_t mask = U_GET_GC_MASK(static_cast<UChar32>(ACh));
  const bool letter = (mask & U_GC_L_MASK) != 0;
  if ((!letter && (mask & U_GC_N_MASK) == 0) || InSymbolBlock(ACh)) return TdxAutoSpaceClass::None;
  if (InEastAsianBlock(ACh)) return TdxAutoSpaceClass::EastAsian;
  return letter ? TdxAutoSpaceClass::Letter : TdxAutoSpaceClass::Digit;
}
