// Installed faces, family resolution and matching on fontconfig.
#include "platform/Platform.FontFamilies.h"
#include "platform/Platform.Unicode.h"
#include "platform/text/Text.Internal.h"


#include <algorithm>
#include <array>
#include <compare>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmo::text {
namespace {

struct TPatternRelease {
  void operator()(FcPattern* APattern) const { FcPatternDestroy(APattern); }
};
using TPatternPtr = std::unique_ptr<FcPattern, TPatternRelease>;
struct TFontSetRelease {
  void operator()(FcFontSet* ASet) const { FcFontSetDestroy(ASet); }
};
using TFontSetPtr = std::unique_ptr<FcFontSet, TFontSetRelease>;

// Names documents commonly ask for. Where the configuration binds one to an
// installed family it is listed as a family of its own, as on the desktops
// those documents come from.
constexpr std::u16string_view DocumentFamilyNames[] = {
    u"Arial",     u"Calibri", u"Cambria",     u"Courier New", u"Georgia",         u"GulimChe", u"Microsoft Sans Serif",
    u"MS Mincho", u"MS Song", u"New MingLiU", u"Tahoma",      u"Times New Roman", u"Verdana",
};

std::u16string StringOf(const FcChar8* AValue) { return Utf8ToUtf16(reinterpret_cast<const char*>(AValue)); }
std::string Utf8Of(std::u16string_view AValue) { return Utf16ToUtf8(AValue); }
const FcChar8* FcText(const std::string& AValue) { return reinterpret_cast<const FcChar8*>(AValue.c_str()); }

bool GetBool(FcPattern* APattern, const char* AObject) {
  FcBool value = FcFalse;
  return FcPatternGetBool(APattern, AObject, 0, &value) == FcResultMatch && value;
}

int GetInteger(FcPattern* APattern, const char* AObject, int ADefault) {
  int value = ADefault;
  FcPatternGetInteger(APattern, AObject, 0, &value);
  return value;
}

// Outline faces in an sfnt container (TrueType or CFF): what FreeType gives
// tables for and HarfBuzz shapes.
bool IsOutlineSfnt(FcPattern* APattern) {
  FcChar8* format = nullptr;
  if (!GetBool(APattern, FC_OUTLINE) || FcPatternGetString(APattern, FC_FONTFORMAT, 0, &format) != FcResultMatch)
    return false;
  const std::string_view name(reinterpret_cast<const char*>(format));
  return name == "TrueType" || name == "CFF";
}

TdxFontFace FaceOf(FcPattern* APattern) {
  TdxFontFace face;
  double weight = FC_WEIGHT_REGULAR;
  FcPatternGetDouble(APattern, FC_WEIGHT, 0, &weight);
  face.Weight = static_cast<int32_t>(FcWeightToOpenTypeDouble(weight));
  face.Italic = GetInteger(APattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  face.TrueType = IsOutlineSfnt(APattern);
  face.Symbol = GetBool(APattern, FC_SYMBOL);
  face.FixedPitch = GetInteger(APattern, FC_SPACING, FC_PROPORTIONAL) >= FC_MONO;
  return face;
}

std::vector<std::u16string> FamiliesOf(FcPattern* APattern) {
  std::vector<std::u16string> families;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(APattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    families.push_back(StringOf(family));
  return families;
}

struct TFaceRecord {
  std::vector<std::u16string> Families;
  TdxFontFace Face;
};

// The installed faces, read once: fonts installed while the program runs are
// not seen, as the installed-font scan runs once.
class TInstalledFaces {
public:
  static const TInstalledFaces& Get() {
    static const TInstalledFaces faces;
    return faces;
  }

  const std::vector<TFaceRecord>& Faces() const { return FFaces; }

  // The spelling of an installed outline family, letter case ignored.
  std::optional<std::u16string> FindOutlineFamily(std::u16string_view AName) const {
    const auto found = FOutlineFamilies.find(InvariantUpperCase(AName));
    if (found == FOutlineFamilies.end()) return std::nullopt;
    return found->second;
  }

private:
  TInstalledFaces() {
    std::lock_guard lock(FontConfigurationLock());
    TPatternPtr pattern(FcPatternCreate());
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_SYMBOL, FC_OUTLINE, FC_FONTFORMAT, nullptr);
    TFontSetPtr set(FcFontList(nullptr, pattern.get(), objects));
    FcObjectSetDestroy(objects);
    for (int i = 0; set && i < set->nfont; ++i) Add(set->fonts[i]);
  }

  void Add(FcPattern* APattern) {
    TFaceRecord record{FamiliesOf(APattern), FaceOf(APattern)};
    if (record.Face.TrueType)
      for (const auto& family : record.Families) FOutlineFamilies.try_emplace(InvariantUpperCase(family), family);
    FFaces.push_back(std::move(record));
  }

  std::vector<TFaceRecord> FFaces;
  std::unordered_map<std::u16string, std::u16string> FOutlineFamilies;
};

// The installed outline family a name stands for: the family itself, or the
// first installed family the configuration binds to it strongly (an alias).
// Weakly bound families are the configuration's generic fallbacks, which
// stand in for any name and so resolve none.
std::u16string ResolveFamily(std::u16string_view AName) {
  const auto& installed = TInstalledFaces::Get();
  if (auto family = installed.FindOutlineFamily(AName)) return *family;
  TPatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, FcText(Utf8Of(AName)));
  {
    std::lock_guard lock(FontConfigurationLock());
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  }
  FcValue value;
  FcValueBinding binding;
  for (int i = 1; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
    if (binding == FcValueBindingWeak || value.type != FcTypeString) continue;
    if (auto family = installed.FindOutlineFamily(StringOf(value.u.s))) return *family;
  }
  return {};
}

void AppendFacesOf(std::u16string_view AFamily, std::u16string_view AListedAs, std::vector<TdxFontFace>& AFaces) {
  const std::u16string key = InvariantUpperCase(AFamily);
  for (const auto& record : TInstalledFaces::Get().Faces()) {
    const bool member = std::any_of(record.Families.begin(), record.Families.end(),
                                    [&](const std::u16string& AName) { return InvariantUpperCase(AName) == key; });
    if (!member) continue;
    AFaces.push_back(record.Face);
    AFaces.back().FamilyName = AListedAs;
  }
}

TPatternPtr MatchPattern(std::u16string_view AFamily, const TdxFontRequest& ARequest) {
  TPatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, FcText(Utf8Of(AFamily)));
  FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(ARequest.Weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, ARequest.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The best match, or, when that is no outline sfnt face, the best one that is.
TPatternPtr BestOutlineFace(FcPattern* APattern) {
  FcResult result;
  TPatternPtr match(FcFontMatch(nullptr, APattern, &result));
  if (match && IsOutlineSfnt(match.get())) return match;
  TFontSetPtr sorted(FcFontSort(nullptr, APattern, FcFalse, nullptr, &result));
  for (int i = 0; sorted && i < sorted->nfont; ++i)
    if (IsOutlineSfnt(sorted->fonts[i])) return TPatternPtr(FcFontRenderPrepare(nullptr, APattern, sorted->fonts[i]));
  return nullptr;
}

constexpr std::u16string_view GenericFamilyNames[] = {u"serif", u"sans-serif", u"monospace"};

// The family of the configuration's best regular outline face for a generic name.
std::u16string MatchGenericFamily(std::u16string_view AName) {
  std::lock_guard lock(FontConfigurationLock());
  TPatternPtr pattern = MatchPattern(AName, TdxFontRequest());
  TPatternPtr match = BestOutlineFace(pattern.get());
  if (!match) return {};
  const std::vector<std::u16string> families = FamiliesOf(match.get());
  return families.empty() ? std::u16string() : families.front();
}

TMatchedFace CopyOf(const TMatchedFace& AFace) {
  return {AFace.Path, AFace.Index, AFace.FaceName, TCharSetPtr(AFace.Coverage ? FcCharSetCopy(AFace.Coverage.get()) : nullptr)};
}

bool Covers(const TMatchedFace& AFace, char32_t ACharacter) {
  return AFace.Coverage && FcCharSetHasChar(AFace.Coverage.get(), ACharacter);
}

struct TFallbackKey {
  std::u16string Family;  // as requested, upper-cased
  int32_t Weight;
  bool Italic;
  uint32_t Script;
  auto operator<=>(const TFallbackKey&) const = default;
};

// The faces found for one key, in the order found, and the characters no
// installed face has.
struct TFallbackFaces {
  std::vector<TMatchedFace> Faces;
  std::unordered_set<char32_t> Missing;
};

// Asks fontconfig for the face nearest the request that has ACharacter.
bool QueryFallbackFace(const TdxFontRequest& ARequest, char32_t ACharacter, TMatchedFace& AFace) {
  const std::u16string resolved = ResolveFamily(ARequest.FaceName);
  std::lock_guard lock(FontConfigurationLock());
  TPatternPtr pattern = MatchPattern(resolved.empty() ? std::u16string_view(ARequest.FaceName) : resolved, ARequest);
  TCharSetPtr wanted(FcCharSetCreate());
  FcCharSetAddChar(wanted.get(), ACharacter);
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  FcResult result;
  TFontSetPtr sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    FcPattern* candidate = sorted->fonts[i];
    FcCharSet* coverage = nullptr;
    FcChar8* file = nullptr;
    if (!IsOutlineSfnt(candidate) || FcPatternGetCharSet(candidate, FC_CHARSET, 0, &coverage) != FcResultMatch ||
        !FcCharSetHasChar(coverage, ACharacter) || FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch)
      continue;
    AFace.Path = reinterpret_cast<const char*>(file);
    AFace.Index = GetInteger(candidate, FC_INDEX, 0);
    AFace.FaceName = FamiliesOf(candidate).front();
    AFace.Coverage.reset(FcCharSetCopy(coverage));
    return true;
  }
  return false;
}

}  // namespace

void LoadInstalledFaces() { TInstalledFaces::Get(); }

bool MatchFallbackFace(const TdxFontRequest& ARequest, char32_t ACharacter, uint32_t AScript, TMatchedFace& AFace) {
  static std::mutex lock;
  static std::map<TFallbackKey, TFallbackFaces> known;
  std::lock_guard guard(lock);
  TFallbackFaces& faces = known[{InvariantUpperCase(ARequest.FaceName), ARequest.Weight, ARequest.Italic, AScript}];
  const auto face = std::find_if(faces.Faces.begin(), faces.Faces.end(),
                                 [&](const TMatchedFace& AKnown) { return Covers(AKnown, ACharacter); });
  if (face != faces.Faces.end()) {
    AFace = CopyOf(*face);
    return true;
  }
  if (faces.Missing.count(ACharacter)) return false;
  TMatchedFace found;
  if (!QueryFallbackFace(ARequest, ACharacter, found)) {
    faces.Missing.insert(ACharacter);
    return false;
  }
  AFace = CopyOf(found);
  faces.Faces.push_back(std::move(found));
  return true;
}

namespace {

bool QueryFace(const TdxFontRequest& ARequest, TMatchedFace& AFace) {
  const std::u16string resolved = ResolveFamily(ARequest.FaceName);
  std::lock_guard lock(FontConfigurationLock());
  TPatternPtr pattern = MatchPattern(resolved.empty() ? std::u16string_view(ARequest.FaceName) : resolved, ARequest);
  TPatternPtr match = BestOutlineFace(pattern.get());
  FcChar8* file = nullptr;
  FcCharSet* coverage = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return false;
  AFace.Path = reinterpret_cast<const char*>(file);
  AFace.Index = GetInteger(match.get(), FC_INDEX, 0);
  AFace.FaceName = resolved.empty() ? FamiliesOf(match.get()).front() : ARequest.FaceName;
  if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &coverage) == FcResultMatch)
    AFace.Coverage.reset(FcCharSetCopy(coverage));
  return true;
}

}  // namespace

// The installed faces are read once, so are the answers: kept by the name as asked, weight
// and slant (a document's fonts differ mostly in size, which the face does not depend on).
bool MatchFace(const TdxFontRequest& ARequest, TMatchedFace& AFace) {
  static std::mutex lock;
  static std::map<std::tuple<std::u16string, int32_t, bool>, std::optional<TMatchedFace>> known;
  const std::lock_guard guard(lock);
  auto [item, added] = known.try_emplace({ARequest.FaceName, ARequest.Weight, ARequest.Italic});
  if (added) {
    TMatchedFace found;
    if (QueryFace(ARequest, found)) item->second = std::move(found);
  }
  if (!item->second) return false;
  AFace = CopyOf(*item->second);
  return true;
}

}  // namespace velmo::text

using namespace velmo::text;

std::vector<TdxFontFace> EnumFontFaces() {
  std::vector<TdxFontFace> faces;
  const auto& installed = TInstalledFaces::Get();
  for (const auto& record : installed.Faces())
    for (const auto& family : record.Families) {
      faces.push_back(record.Face);
      faces.back().FamilyName = family;
    }
  for (std::u16string_view name : DocumentFamilyNames) {
    if (installed.FindOutlineFamily(name)) continue;
    const std::u16string resolved = ResolveFamily(name);
    if (!resolved.empty()) AppendFacesOf(resolved, name, faces);
  }
  return faces;
}

bool IsFontFamilyInstalled(std::u16string_view AName) { return !ResolveFamily(AName).empty(); }

std::u16string GenericFontFamily(TdxGenericFontFamily AFamily) {
  // The configuration and the installed faces are read once, so are the answers.
  static const std::array<std::u16string, std::size(GenericFamilyNames)> families = [] {
    std::array<std::u16string, std::size(GenericFamilyNames)> result;
    for (size_t i = 0; i < result.size(); ++i) result[i] = MatchGenericFamily(GenericFamilyNames[i]);
    return result;
  }();
  return families[static_cast<size_t>(AFamily)];
}

std::vector<TdxFontFace> EnumFontFaces(std::u16string_view AFamilyName) {
  std::vector<TdxFontFace> faces;
  const std::u16string resolved = ResolveFamily(AFamilyName);
  AppendFacesOf(resolved.empty() ? AFamilyName : std::u16string_view(resolved), AFamilyName, faces);
  return faces;
}

// The configuration (FONTCONFIG_FILE honoured) is loaded on first use and queried under it.
std::mutex& FontConfigurationLock() {
  static std::mutex lock;
  return lock;
}
