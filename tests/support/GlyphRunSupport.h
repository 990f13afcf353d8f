#pragma once

#include "platform/Platform.Fonts.h"
#include "platform/Platform.Graphics.h"

#include <string>

namespace velmo::test {

// The installed font that answers to AName, at 40 device units.
inline TdxPlatformFontHandle FontOf(std::u16string AName) {
  TdxFontRequest request;
  request.FaceName = std::move(AName);
  request.EmHeight = 40;
  return CreatePlatformFont(request);
}

// AText placed in AFont's own face and made a run with its text and clusters.
inline TdxGlyphRunData PlacedRun(const IdxPlatformFont& AFont, const std::u16string& AText, float AY) {
  TdxPlacedGlyphs glyphs;
  TdxCharacterPlacement placement;
  placement.Glyphs = &glyphs;
  AFont.GetCharacterPlacement(AText, {TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate}, 0,
                              placement);
  TdxGlyphRunData run;
  run.FontFile = AFont.GetFontFile().Path;
  run.Size = 40;
  run.Origin = {20, AY};
  run.Glyphs = glyphs.Indices;
  run.Advances.assign(glyphs.Advances.begin(), glyphs.Advances.end());
  run.Text = AText;
  run.Clusters = glyphs.Clusters;
  return run;
}

}  // namespace velmo::test
