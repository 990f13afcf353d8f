/*
 * Spreads a font's spacing over text that has already been shaped. The constructor groups code
 * units into clusters and works out the extra room of each, and Apply and ShiftCaretPositions then
 * add that room to advances, glyphs, total width and carets. PlaceCharacters runs the whole
 * sequence around the font's own placement call, and the spacing must be built from the advances
 * before Apply changes them.
 */
#include "foundation/zaDiveDizu.Utils.LetterSpacing.h"

#include <algorithm>

namespace {

bool IsSecondHalfOfPair(std::u16string_view AText, size_t AIndex) {
  return AIndex > 0 && AText[AIndex] >= 0xDC00 && AText[AIndex] < 0xE000 && AText[AIndex - 1] >= 0xD800 &&
         AText[AIndex - 1] < 0xDC00;
}

}  // namespace

TdxLetterSpacing::TdxLetterSpacing(std::u16string_view AText, std::span<const int32_t> ADx,
                                   std::span<const int32_t> AClusters, int32_t ASpacing)
    : FExtras(AText.size(), 0), FClusterEnds(AText.size(), -1) {
  // Units beyond the shorter of the two inputs keep a room of 0 and no cluster end.
  const size_t count = std::min(AText.size(), ADx.size());
  std::vector<bool> starts(count, false);
  if (count > 0) starts[0] = true;
  for (const int32_t cluster : AClusters)
    if (cluster >= 0 && static_cast<size_t>(cluster) < count) starts[static_cast<size_t>(cluster)] = true;
  for (size_t start = 0; start < count;) {
    size_t end = start + 1;
    int32_t characters = 1;
    int32_t width = ADx[start];
    for (; end < count && !starts[end]; ++end) {
      width += ADx[end];
      if (!IsSecondHalfOfPair(AText, end)) ++characters;
    }
    // A negative spacing stops at the cluster's own width: -8 on one character 6 wide takes away
    // 6, leaving 0.
    FExtras[end - 1] = std::max(ASpacing * characters, -width);
    FClusterEnds[start] = static_cast<int32_t>(end - 1);
    start = end;
  }
}

void TdxLetterSpacing::Apply(std::span<int32_t> ADx, TdxPlacedGlyphs& AGlyphs, int32_t& AWidth) const {
  const size_t count = std::min(ADx.size(), FExtras.size());
  for (size_t i = 0; i < count; ++i) {
    ADx[i] += FExtras[i];
    AWidth += FExtras[i];
  }
  const std::vector<int32_t>& clusters = AGlyphs.Clusters;
  for (size_t glyph = 0; glyph < clusters.size() && glyph < AGlyphs.Advances.size(); ++glyph) {
    const int32_t cluster = clusters[glyph];
    // A cluster may own several neighbouring glyphs; only the last one gets the room, so the marks
    // and parts before it stay together.
    const bool last = glyph + 1 == clusters.size() || clusters[glyph + 1] != cluster;
    if (!last || cluster < 0 || static_cast<size_t>(cluster) >= FClusterEnds.size()) continue;
    if (const int32_t end = FClusterEnds[static_cast<size_t>(cluster)]; end >= 0)
      AGlyphs.Advances[glyph] += FExtras[static_cast<size_t>(end)];
  }
}

void TdxLetterSpacing::PlaceCharacters(const IdxPlatformFont& AFont, std::u16string_view AText,
                                       TdxCharacterPlacementOptions AOptions, int32_t ASpacing,
                                       TdxCharacterPlacement& APlacement) {
  if (ASpacing == 0) return AFont.GetCharacterPlacement(AText, AOptions, 0, APlacement);
  TdxCharacterPlacement placement = APlacement;
  // The advances are needed to limit negative spacing even when the caller did not ask for them,
  // so a local buffer stands in; the same goes for the glyphs.
  std::vector<int32_t> dx(placement.Dx.empty() ? AText.size() : 0);
  if (placement.Dx.empty()) placement.Dx = dx;
  TdxPlacedGlyphs glyphs;
  if (!placement.Glyphs) placement.Glyphs = &glyphs;
  AFont.GetCharacterPlacement(AText, AOptions.Exclude(TdxCharacterPlacementOption::Ligate), 0, placement);
  const TdxLetterSpacing spacing(AText, placement.Dx, placement.Glyphs->Clusters, ASpacing);
  spacing.Apply(placement.Dx, *placement.Glyphs, placement.Width);
  spacing.ShiftCaretPositions(placement.CaretPos);
  // The caller's own targets are put back before the copy, since the local buffers end with this
  // call.
  placement.Dx = APlacement.Dx;
  placement.Glyphs = APlacement.Glyphs;
  APlacement = placement;
}

void TdxLetterSpacing::ShiftCaretPositions(std::span<int32_t> ACaretPos) const {
  int32_t shift = 0;
  const size_t count = std::min(ACaretPos.size(), FExtras.size());
  for (size_t i = 0; i < count; ++i) {
    // Shifted before this unit's room is added: rooms of 2, 2, 2 turn carets 0, 5, 10 into 0, 7,
    // 14.
    ACaretPos[i] += shift;
    shift += FExtras[i];
  }
}
