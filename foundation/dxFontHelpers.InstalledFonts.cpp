// Character coverage: the Unicode subranges, character sets, supported styles.
#include "foundation/dxFontHelpers.h"

#include <algorithm>

namespace {

// The OpenType OS/2 Unicode-range bits (version 1.6) over the Basic
// Multilingual Plane; the surrogate block stands for the planes beyond it.
constexpr TdxUnicodeSubrange UnicodeSubranges[] = {
    {0x0000, 0x007F, 0},   {0x0080, 0x00FF, 1},   {0x0100, 0x017F, 2},   {0x0180, 0x024F, 3},   {0x0250, 0x02AF, 4},
    {0x02B0, 0x02FF, 5},   {0x0300, 0x036F, 6},   {0x0370, 0x03FF, 7},   {0x0400, 0x04FF, 9},   {0x0500, 0x052F, 9},
    {0x0530, 0x058F, 10},  {0x0590, 0x05FF, 11},  {0x0600, 0x06FF, 13},  {0x0700, 0x074F, 71},  {0x0750, 0x077F, 13},
    {0x0780, 0x07BF, 72},  {0x07C0, 0x07FF, 14},  {0x0900, 0x097F, 15},  {0x0980, 0x09FF, 16},  {0x0A00, 0x0A7F, 17},
    {0x0A80, 0x0AFF, 18},  {0x0B00, 0x0B7F, 19},  {0x0B80, 0x0BFF, 20},  {0x0C00, 0x0C7F, 21},  {0x0C80, 0x0CFF, 22},
    {0x0D00, 0x0D7F, 23},  {0x0D80, 0x0DFF, 73},  {0x0E00, 0x0E7F, 24},  {0x0E80, 0x0EFF, 25},  {0x0F00, 0x0FFF, 70},
    {0x1000, 0x109F, 74},  {0x10A0, 0x10FF, 26},  {0x1100, 0x11FF, 28},  {0x1200, 0x137F, 75},  {0x1380, 0x139F, 75},
    {0x13A0, 0x13FF, 76},  {0x1400, 0x167F, 77},  {0x1680, 0x169F, 78},  {0x16A0, 0x16FF, 79},  {0x1700, 0x171F, 84},
    {0x1720, 0x173F, 84},  {0x1740, 0x175F, 84},  {0x1760, 0x177F, 84},  {0x1780, 0x17FF, 80},  {0x1800, 0x18AF, 81},
    {0x1900, 0x194F, 93},  {0x1950, 0x197F, 94},  {0x1980, 0x19DF, 95},  {0x19E0, 0x19FF, 80},  {0x1A00, 0x1A1F, 96},
    {0x1B00, 0x1B7F, 27},  {0x1B80, 0x1BBF, 112}, {0x1C00, 0x1C4F, 113}, {0x1C50, 0x1C7F, 114}, {0x1D00, 0x1D7F, 4},
    {0x1D80, 0x1DBF, 4},   {0x1DC0, 0x1DFF, 6},   {0x1E00, 0x1EFF, 29},  {0x1F00, 0x1FFF, 30},  {0x2000, 0x206F, 31},
    {0x2070, 0x209F, 32},  {0x20A0, 0x20CF, 33},  {0x20D0, 0x20FF, 34},  {0x2100, 0x214F, 35},  {0x2150, 0x218F, 36},
    {0x2190, 0x21FF, 37},  {0x2200, 0x22FF, 38},  {0x2300, 0x23FF, 39},  {0x2400, 0x243F, 40},  {0x2440, 0x245F, 41},
    {0x2460, 0x24FF, 42},  {0x2500, 0x257F, 43},  {0x2580, 0x259F, 44},  {0x25A0, 0x25FF, 45},  {0x2600, 0x26FF, 46},
    {0x2700, 0x27BF, 47},  {0x27C0, 0x27EF, 38},  {0x27F0, 0x27FF, 37},  {0x2800, 0x28FF, 82},  {0x2900, 0x297F, 37},
    {0x2980, 0x29FF, 38},  {0x2A00, 0x2AFF, 38},  {0x2B00, 0x2BFF, 37},  {0x2C00, 0x2C5F, 97},  {0x2C60, 0x2C7F, 29},
    {0x2C80, 0x2CFF, 8},   {0x2D00, 0x2D2F, 26},  {0x2D30, 0x2D7F, 98},  {0x2D80, 0x2DDF, 75},  {0x2DE0, 0x2DFF, 9},
    {0x2E00, 0x2E7F, 31},  {0x2E80, 0x2EFF, 59},  {0x2F00, 0x2FDF, 59},  {0x2FF0, 0x2FFF, 59},  {0x3000, 0x303F, 48},
    {0x3040, 0x309F, 49},  {0x30A0, 0x30FF, 50},  {0x3100, 0x312F, 51},  {0x3130, 0x318F, 52},  {0x3190, 0x319F, 59},
    {0x31A0, 0x31BF, 51},  {0x31C0, 0x31EF, 61},  {0x31F0, 0x31FF, 50},  {0x3200, 0x32FF, 54},  {0x3300, 0x33FF, 55},
    {0x3400, 0x4DBF, 59},  {0x4DC0, 0x4DFF, 99},  {0x4E00, 0x9FFF, 59},  {0xA000, 0xA48F, 83},  {0xA490, 0xA4CF, 83},
    {0xA500, 0xA63F, 12},  {0xA640, 0xA69F, 9},   {0xA700, 0xA71F, 5},   {0xA720, 0xA7FF, 29},  {0xA800, 0xA82F, 100},
    {0xA840, 0xA87F, 53},  {0xA880, 0xA8DF, 115}, {0xA900, 0xA92F, 116}, {0xA930, 0xA95F, 117}, {0xAA00, 0xAA5F, 118},
    {0xAC00, 0xD7AF, 56},  {0xD800, 0xDFFF, 57},  {0xE000, 0xF8FF, 60},  {0xF900, 0xFAFF, 61},  {0xFB00, 0xFB4F, 62},
    {0xFB50, 0xFDFF, 63},  {0xFE00, 0xFE0F, 91},  {0xFE10, 0xFE1F, 65},  {0xFE20, 0xFE2F, 64},  {0xFE30, 0xFE4F, 65},
    {0xFE50, 0xFE6F, 66},  {0xFE70, 0xFEFF, 67},  {0xFF00, 0xFFEF, 68},  {0xFFF0, 0xFFFF, 69},
};

// Only a reservation that spares reallocations; the vector can grow past it.
constexpr int32_t SubrangeCapacity = 135;

// Gives exactly one style per face. A bold italic face counts as BoldItalic alone, not as Bold and
// Italic, so the union over a family shows which faces it really has.
TdxSupportedFontStyles StylesOfFace(const TdxFontFace& AFace) {
  using S = TdxSupportedFontStyle;
  // Weights below 700 count as not bold, so an upright face of weight 600 is reported as Regular.
  const bool bold = AFace.Weight >= 700;
  if (AFace.Italic && bold) return {S::BoldItalic};
  TdxSupportedFontStyles styles;
  if (bold) styles.Include(S::Bold);
  if (AFace.Italic) styles.Include(S::Italic);
  // Installed faces are never underlined or struck out.
  if (styles.Empty()) styles.Include(S::Regular);
  return styles;
}

}  // namespace

TdxUnicodeRangeInfo::TdxUnicodeRangeInfo() { PopulateSubranges(); }

void TdxUnicodeRangeInfo::PopulateSubranges() {
  FRanges.reserve(SubrangeCapacity);
  // The table must stay in ascending order without overlaps, because it is copied as it stands and
  // LookupSubrange searches it by halves.
  for (const auto& range : UnicodeSubranges) AddSubrange(range.LowValue, range.HiValue, range.Bit);
}

// Appends without sorting or checking, so calls must come in ascending order of start character.
void TdxUnicodeRangeInfo::AddSubrange(char16_t AStartCharacter, char16_t AEndCharacter, int32_t ABit) {
  FRanges.push_back({AStartCharacter, AEndCharacter, ABit});
}

// Finds the first range that starts after the character and steps back one. For U+0416 that is the
// range from 0x0500, and the one before it, 0x0400 to 0x04FF, gives bit 9. The pointer refers into
// FRanges and would not outlast a reallocation.
const TdxUnicodeSubrange* TdxUnicodeRangeInfo::LookupSubrange(char16_t ACharacter) const {
  auto after = std::upper_bound(FRanges.begin(), FRanges.end(), ACharacter,
                                [](char16_t ACh, const TdxUnicodeSubrange& ARange) { return ACh < ARange.LowValue; });
  if (after == FRanges.begin()) return nullptr;
  const TdxUnicodeSubrange& range = *std::prev(after);
  // The table has gaps, so the range before may end too early: U+0870 lands on 0x07C0 to 0x07FF,
  // which doesn't hold it, and the result is null.
  return range.ContainsChar(ACharacter) ? &range : nullptr;
}

TdxFontCharacterSet::TdxFontCharacterSet(const std::vector<TdxFontCharacterRange>& ARanges, const TdxPanose& APanose)
    : FPanose(APanose) {
  // Ranges may overlap or come in any order, as adding one only sets bits.
  for (const auto& range : ARanges) AddRange(range);
}

void TdxFontCharacterSet::AddRange(const TdxFontCharacterRange& ARange) {
  // Clamps to the 16-bit characters; a range that lies wholly outside, or is reversed, ends up
  // with hi below low and is dropped.
  const int32_t low = std::max(ARange.Low, 0);
  const int32_t hi = std::min(ARange.Hi, 0xFFFF);
  if (hi < low) return;
  // Grows to the highest character needed and never shrinks, so a lower range added later loses
  // nothing.
  if (FBits.size() < size_t(hi) + 1) FBits.resize(size_t(hi) + 1);
  // Hi is inclusive, hence the extra 1 for the end iterator: 0x20 to 0x7E sets 95 bits.
  std::fill(FBits.begin() + low, FBits.begin() + hi + 1, true);
}

// Adds the squared differences of the PANOSE digits, so one large difference outweighs several
// small ones: a single digit of 11 against 15 gives 16, four digits each off by 1 give 4. Zero
// means identical digits.
int32_t TdxFontCharacterSet::CalculatePanoseDistance(const TdxFontCharacterSet& AFontCharacterSet1,
                                                     const TdxFontCharacterSet& AFontCharacterSet2) {
  int32_t distance = 0;
  for (size_t i = 0; i < AFontCharacterSet1.FPanose.size(); ++i) {
    const int32_t difference = int32_t(AFontCharacterSet1.FPanose[i]) - int32_t(AFontCharacterSet2.FPanose[i]);
    distance += difference * difference;
  }
  return distance;
}

void TdxTrueTypeFontInfo::GetStylesInfo(TdxSupportedFontStylesInfo& AInfo) {
  if (!FSupportedStylesCalculated) {
    FSupportedStyles = TdxGdiFontHelper::GetSupportedFontStyles(FFontName);
    // Set only after the styles are in place, so an exception during the query leaves them to be
    // worked out on the next call.
    FSupportedStylesCalculated = true;
  }
  AInfo = FSupportedStyles;
}

// SupportedStyles says what may be offered, NativeStyles which styles have a face of their own. A
// family with only a bold face ends with Regular and BoldItalic supported, and Regular and Bold
// native.
TdxSupportedFontStylesInfo TdxGdiFontHelper::GetSupportedFontStyles(const TdxString& AFontName) {
  using S = TdxSupportedFontStyle;
  TdxSupportedFontStylesInfo info;
  const std::vector<TdxFontFace> faces = EnumFontFaces(AFontName);
  for (const auto& face : faces) {
    const TdxSupportedFontStyles styles = StylesOfFace(face);
    info.SupportedStyles |= styles;
    // The style's enum value is its index in NativeStyles.
    for (size_t style = 0; style < info.NativeStyles.size(); ++style)
      if (styles.Contains(S(style))) info.NativeStyles[style] = true;
  }
  // A family without faces is treated as regular, which normalising widens to all four styles.
  if (faces.empty()) info.SupportedStyles = {S::Regular};
  // Regular counts as native even where no such face was found.
  info.NativeStyles[size_t(S::Regular)] = true;
  // Done after the native styles are recorded, so the styles added here are not taken for real
  // faces.
  info.SupportedStyles = NormalizeSupportedStyles(info.SupportedStyles);
  return info;
}

// Exactly bold or exactly italic gives regular and bold italic; a set with
// regular, or none, all four; any other set gains bold italic.
TdxSupportedFontStyles TdxGdiFontHelper::NormalizeSupportedStyles(TdxSupportedFontStyles AStyles) {
  using S = TdxSupportedFontStyle;
  // Tests for exactly one style, so a family with both bold and italic faces passes on to the last
  // line.
  if (AStyles == TdxSupportedFontStyles{S::Italic} || AStyles == TdxSupportedFontStyles{S::Bold})
    return {S::Regular, S::BoldItalic};
  if (AStyles.Empty() || AStyles.Contains(S::Regular)) return {S::Regular, S::Bold, S::Italic, S::BoldItalic};
  // Reached without Regular, which is not added: Bold with Italic becomes Bold, Italic and
  // BoldItalic, while BoldItalic alone stays as it is.
  return AStyles | TdxSupportedFontStyles{S::BoldItalic};
}
