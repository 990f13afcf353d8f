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

// The installed outline face nearest the request that has ACharacter, of script
// AScript (any number that tells scripts apart); false when no installed face has
// it. The answers are kept per family, weight, slant and script: a face found for
// a script answers for every character of it that it has, so a run of one script
// stays in one face and fontconfig is asked only once for most scripts.
bool MatchFallbackFace(const TdxFontRequest& ARequest, char32_t ACharacter, uint32_t AScript, TMatchedFace& AFace);

}  // namespace velmo::text
