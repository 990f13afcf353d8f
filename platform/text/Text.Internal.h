#pragma once

// Shared by the font layer's backend on fontconfig, FreeType and HarfBuzz.
#include "platform/Platform.Fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace velmo::text {

// Owns one fontconfig character set reference.
struct TCharSetRelease {
  void operator()(FcCharSet* ACharSet) const { FcCharSetDestroy(ACharSet); }
};
using TCharSetPtr = std::unique_ptr<FcCharSet, TCharSetRelease>;

// The face fontconfig chose for a request.
struct TMatchedFace {
  std::string Path;
  int32_t Index = 0;
  std::u16string FaceName;  // the name the font answers to
  TCharSetPtr Coverage;
};

// Reads the installed faces (once).
void LoadInstalledFaces();

// The installed outline face that best fits the request; false when there is none.
bool MatchFace(const TdxFontRequest& ARequest, TMatchedFace& AFace);

// The installed outline face nearest the request that has ACharacter; false
// when no installed face has it.
bool MatchFallbackFace(const TdxFontRequest& ARequest, char32_t ACharacter, TMatchedFace& AFace);

}  // namespace velmo::text
