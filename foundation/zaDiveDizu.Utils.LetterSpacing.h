#pragma once

// Letter spacing on shaped text: the room a font's spacing adds after each character,
// put into the advances the measurer caches, so that line breaking, the caret and the
// painted glyphs all see the same widths.

#include "platform/Platform.Fonts.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class TdxLetterSpacing {
public:
  // AText as shaped, ADx its advances by code unit, AClusters the first code unit of
  // each glyph. The room of a cluster goes once for each character it holds (a
  // ligature holds several, a surrogate pair one) and never condenses it below nothing.
  TdxLetterSpacing(std::u16string_view AText, std::span<const int32_t> ADx, std::span<const int32_t> AClusters,
                   int32_t ASpacing);

  // Adds the room to the advances: of the last code unit of each cluster, of the
  // cluster's last glyph, and to AWidth.
  void Apply(std::span<int32_t> ADx, TdxPlacedGlyphs& AGlyphs, int32_t& AWidth) const;
  // Moves each caret position by the room of the clusters before it.
  void ShiftCaretPositions(std::span<int32_t> ACaretPos) const;

  // Shapes AText into APlacement (the advances, glyphs and caret positions it asks
  // for, and its width) with ASpacing after each character; spaced-out letters are
  // not joined into ligatures.
  static void PlaceCharacters(const IdxPlatformFont& AFont, std::u16string_view AText,
                              TdxCharacterPlacementOptions AOptions, int32_t ASpacing,
                              TdxCharacterPlacement& APlacement);

private:
  std::vector<int32_t> FExtras;       // by code unit, on the last unit of a cluster
  std::vector<int32_t> FClusterEnds;  // by code unit, at a cluster's first: its last unit
};
