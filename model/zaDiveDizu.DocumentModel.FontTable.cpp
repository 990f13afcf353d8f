#include "model/zaDiveDizu.DocumentModel.FontTable.h"

#include "foundation/dxFontHelpers.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "platform/Platform.FontFamilies.h"
#include "platform/Platform.SymbolFonts.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <optional>

namespace {

// PANOSE bytes: the family kind, and of a Latin text face its serif style and proportion.
constexpr uint8_t PanoseLatinText = 2;
constexpr uint8_t PanoseLatinHandWritten = 3;
constexpr uint8_t PanoseLatinDecorative = 4;
constexpr uint8_t PanoseFirstSerifStyle = 2;
constexpr uint8_t PanoseLastSerifStyle = 10;
constexpr uint8_t PanoseFirstSansSerifStyle = 11;
constexpr uint8_t PanoseLastSansSerifStyle = 13;
constexpr uint8_t PanoseMonospaced = 9;

constexpr std::u16string_view DefaultSerifFontName = u"Times New Roman";

// Japanese, Korean (both), Simplified and Traditional Chinese.
constexpr int32_t EastAsianCharsets[] = {128, 129, 130, 134, 136};

// What the entry tells of its face; none when it tells nothing. East Asian fonts are
// marked modern and fixed for their full-width characters, which says nothing of their
// Latin letters; script and decorative faces have no like face installed. Both are drawn
// in the configuration's sans serif, the face the system gives any name it does not know.
std::optional<TdxGenericFontFamily> GenericFamilyOf(const TdxDocumentFont& AFont) {
  if (std::find(std::begin(EastAsianCharsets), std::end(EastAsianCharsets), AFont.Charset) != std::end(EastAsianCharsets))
    return TdxGenericFontFamily::SansSerif;
  if (AFont.Pitch == TdxFontPitchKind::Fixed) return TdxGenericFontFamily::Monospace;
  switch (AFont.Family) {
    case TdxFontFamilyKind::Roman: return TdxGenericFontFamily::Serif;
    case TdxFontFamilyKind::Swiss:
    case TdxFontFamilyKind::Script:
    case TdxFontFamilyKind::Decorative: return TdxGenericFontFamily::SansSerif;
    case TdxFontFamilyKind::Modern: return TdxGenericFontFamily::Monospace;
    default: break;
  }
  const TdxPanose& panose = AFont.Panose;
  if (panose[0] == PanoseLatinHandWritten || panose[0] == PanoseLatinDecorative) return TdxGenericFontFamily::SansSerif;
  if (panose[0] != PanoseLatinText) return std::nullopt;
  if (panose[3] == PanoseMonospaced) return TdxGenericFontFamily::Monospace;
  if (panose[1] >= PanoseFirstSansSerifStyle && panose[1] <= PanoseLastSansSerifStyle)
    return TdxGenericFontFamily::SansSerif;
  if (panose[1] >= PanoseFirstSerifStyle && panose[1] <= PanoseLastSerifStyle) return TdxGenericFontFamily::Serif;
  return std::nullopt;
}

// Whether the font cache finds the name, or the family of a face name, installed.
bool IsDrawnInItsFamily(std::u16string_view AName) {
  for (std::u16string_view name = AName; !name.empty();) {
    if (IsFontFamilyInstalled(name)) return true;
    const size_t space = name.rfind(u' ');
    name = space == std::u16string_view::npos ? std::u16string_view() : name.substr(0, space);
  }
  return false;
}

// The installed family that stands in for a font of a kind. Serif fonts keep the face
// every missing font was drawn in before, the serif most documents are measured against.
TdxString StandInFamily(TdxGenericFontFamily AKind) {
  if (AKind == TdxGenericFontFamily::Serif && IsFontFamilyInstalled(DefaultSerifFontName))
    return TdxString(DefaultSerifFontName);
  return GenericFontFamily(AKind);
}

TdxString ChooseLayoutFontName(const TdxDocumentFont* AFont, const TdxString& AName) {
  if (!AFont || AFont->Charset == TdxFontCharsets::Symbol || TdxSymbolFontCharacters::Find(AName) ||
      IsDrawnInItsFamily(AName))
    return AName;
  if (!AFont->AlternateName.empty() && IsFontFamilyInstalled(AFont->AlternateName)) return AFont->AlternateName;
  const std::optional<TdxGenericFontFamily> kind = GenericFamilyOf(*AFont);
  if (!kind) return AName;
  TdxString family = StandInFamily(*kind);
  return family.empty() ? AName : family;
}

}  // namespace

bool TdxDocumentFont::HasPanose() const {
  return std::any_of(Panose.begin(), Panose.end(), [](uint8_t AByte) { return AByte != 0; });
}

void TdxDocumentFontTable::Add(TdxDocumentFont AFont) {
  std::lock_guard lock(FLock);
  FLayoutNames.clear();
  const TdxString key = InvariantUpperCase(AFont.Name);
  const auto found = std::find_if(FFonts.begin(), FFonts.end(),
                                  [&](const TdxDocumentFont& AKnown) { return InvariantUpperCase(AKnown.Name) == key; });
  if (found != FFonts.end())
    *found = std::move(AFont);
  else
    FFonts.push_back(std::move(AFont));
}

void TdxDocumentFontTable::Clear() {
  std::lock_guard lock(FLock);
  FFonts.clear();
  FLayoutNames.clear();
}

void TdxDocumentFontTable::AddAbsent(const TdxDocumentFontTable& AOther) {
  for (const TdxDocumentFont& font : AOther.Fonts())
    if (!Find(font.Name)) Add(font);
}

const TdxDocumentFont* TdxDocumentFontTable::Find(std::u16string_view AName) const {
  const TdxString key = InvariantUpperCase(AName);
  const auto found = std::find_if(FFonts.begin(), FFonts.end(),
                                  [&](const TdxDocumentFont& AFont) { return InvariantUpperCase(AFont.Name) == key; });
  return found == FFonts.end() ? nullptr : &*found;
}

TdxString TdxDocumentFontTable::LayoutFontName(const TdxString& AName) const {
  std::lock_guard lock(FLock);
  const auto known = FLayoutNames.find(AName);
  if (known != FLayoutNames.end()) return known->second;
  return FLayoutNames.emplace(AName, ChooseLayoutFontName(Find(AName), AName)).first->second;
}

TdxDocumentFontTable* FindDocumentFontTable(TdxCustomDocumentModel& AModel) {
  return AModel.GetService<TdxDocumentFontTable>().get();
}

int32_t CalcDocumentFontIndex(TdxCustomDocumentModel& AModel, const TdxCharacterFormattingInfo& AInfo) {
  TFontStyles style;
  if (AInfo.GetFontBold()) style.Include(TFontStyle::fsBold);
  if (AInfo.GetFontItalic()) style.Include(TFontStyle::fsItalic);
  const TdxDocumentFontTable* fonts = FindDocumentFontTable(AModel);
  return AModel.GetFontCache()->CalcFontIndex(fonts ? fonts->LayoutFontName(AInfo.GetFontName()) : AInfo.GetFontName(),
                                              AInfo.GetDoubleFontSize(), style, AInfo.GetScript(), AInfo.GetSpacing());
}
