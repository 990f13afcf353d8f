/*
 * Hands out the font and colour numbers that the body text refers to, while collecting the tables
 * they index. A number is the entry's position in its collection, so entries may be appended but
 * never removed or reordered. The maps beside the collections find repeated fonts and colours
 * again.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Helper.h"

#include "model/zaDiveDizu.Platform.Font.h"

#include <cmath>
#include <cwctype>

namespace {

// Maps each UTF-16 unit alone by the current C locale. The result serves as a lookup key only.
TdxString Folded(const TdxString& AName) {
  TdxString result = AName;
  for (char16_t& c : result) c = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
  return result;
}

// Channel 200 at alpha 128 gives about 100.4 + 127 = 227.4, so 227; alpha 0 gives white.
uint32_t BlendChannel(uint32_t AChannel, uint32_t AAlpha) {
  const double alpha = AAlpha / 255.0;
  return static_cast<uint32_t>(std::nearbyint(alpha * AChannel + (1 - alpha) * 255));
}

}  // namespace

TdxRtfExportHelper::TdxRtfExportHelper() : FDefaultFontName(TzaDiveDizuControlCompatibility::DefaultFontName()) {
  FDefaultFontIndex = GetFontNameIndex(FDefaultFontName);
  // Takes place 0, so the first real colour gets number 1.
  FColorCollection.push_back(TdxAlphaColors::Empty);
}

int32_t TdxRtfExportHelper::GetFontNameIndex(const TdxString& AName) {
  if (AName.empty()) return FDefaultFontIndex;
  // The size is read before the name is appended, so it is the new entry's index. "Arial" and then
  // "ARIAL" share one number, and the first spelling is the one listed.
  const auto [found, added] =
      FFontIndexByFoldedName.emplace(Folded(AName), static_cast<int32_t>(FFontNamesCollection.size()));
  if (added) FFontNamesCollection.push_back(AName);
  return found->second;
}

int32_t TdxRtfExportHelper::GetColorIndex(TdxAlphaColor AColor) {
  if (TdxAlphaColors::IsTransparentOrEmpty(AColor)) return 0;
  const auto [found, added] = FColorIndex.emplace(AColor, static_cast<int32_t>(FColorCollection.size()));
  if (added) FColorCollection.push_back(AColor);
  return found->second;
}

TdxAlphaColor TdxRtfExportHelper::BlendColor(TdxAlphaColor AColor) {
  const uint32_t alpha = TdxAlphaColors::Alpha(AColor);
  if (alpha == 0xFF) return AColor;
  return 0xFF000000u | BlendChannel(TdxAlphaColors::Red(AColor), alpha) << 16 |
         BlendChannel(TdxAlphaColors::Green(AColor), alpha) << 8 | BlendChannel(TdxAlphaColors::Blue(AColor), alpha);
}
