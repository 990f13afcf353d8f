#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationFontTable.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

// Control characters go; blanks around the name go.
TdxString CleanFontName(const TdxString& AName) {
  TdxString result;
  std::copy_if(AName.begin(), AName.end(), std::back_inserter(result), [](char16_t c) { return c >= 0x20; });
  const size_t first = result.find_first_not_of(u' ');
  if (first == TdxString::npos) return TdxString();
  return result.substr(first, result.find_last_not_of(u' ') - first + 1);
}

constexpr std::pair<std::string_view, TdxFontFamilyKind> FamilyKeywords[] = {
    {"fnil", TdxFontFamilyKind::Auto},     {"froman", TdxFontFamilyKind::Roman},   {"fswiss", TdxFontFamilyKind::Swiss},
    {"fmodern", TdxFontFamilyKind::Modern}, {"fscript", TdxFontFamilyKind::Script}, {"fdecor", TdxFontFamilyKind::Decorative},
    {"ftech", TdxFontFamilyKind::Auto},    {"fbidi", TdxFontFamilyKind::Auto},
};

// Twenty hexadecimal digits, blanks ignored; anything else gives no number.
TdxPanose ParsePanose(const TdxString& AText) {
  TdxPanose panose{};
  size_t digits = 0;
  for (const char16_t c : AText) {
    if (c <= u' ') continue;
    const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    if (!hex || digits == 2 * panose.size()) return {};
    panose[digits / 2] = static_cast<uint8_t>(panose[digits / 2] << 4 | dxHexToInt(c));
    ++digits;
  }
  return digits == 2 * panose.size() ? panose : TdxPanose{};
}

}  // namespace

TdxFontTableDestination::TdxFontTableDestination(TdxRtfImporter& AImporter, bool ANestedState)
    : TzaDiveDizuRtfDestinationBase(AImporter), FNestedState(ANestedState) {}

TdxRtfDestinationPtr TdxFontTableDestination::CreateClone() {
  return std::make_shared<TdxFontTableDestination>(Importer(), true);
}

void TdxFontTableDestination::FontTableKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxFontTableDestination>(AImporter));
}

bool TdxFontTableDestination::ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue,
                                                 bool AHasParameter) {
  const int32_t value = AHasParameter ? AParameterValue : 0;
  FEmptyFontInfo = false;
  if (AKeyword == "f") {
    FFontInfo.FID = value;
    return true;
  }
  if (AKeyword == "fcharset") {
    FFontInfo.FCharset = value;
    // The name that follows is written in the character set's code page.
    if (value >= 0) Importer().SetCodePage(CodePageFromCharset(value));
    return true;
  }
  const auto family = std::find_if(std::begin(FamilyKeywords), std::end(FamilyKeywords),
                                   [&](const auto& AEntry) { return AEntry.first == AKeyword; });
  if (family != std::end(FamilyKeywords)) {
    FFontInfo.FFamily = family->second;
    return true;
  }
  if (AKeyword == "fprq") {
    if (value >= 0 && value <= static_cast<int32_t>(TdxFontPitchKind::Variable))
      FFontInfo.FPitch = static_cast<TdxFontPitchKind>(value);
    return true;
  }
  // Both groups belong to the entry of the group around them.
  if (AKeyword == "falt") {
    Importer().SetDestination(std::make_shared<TdxFontAlternateNameDestination>(Importer()));
    return true;
  }
  if (AKeyword == "panose") {
    Importer().SetDestination(std::make_shared<TdxFontPanoseDestination>(Importer()));
    return true;
  }
  return AKeyword == "bin" && ProcessKeywordFrom(&DefaultKeywordHT(), AKeyword, AParameterValue, AHasParameter);
}

void TdxFontTableDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (auto* alternate = dynamic_cast<TdxFontAlternateNameDestination*>(ADestination))
    FFontInfo.FAlternateName = CleanFontName(alternate->GetValue());
  else if (auto* panose = dynamic_cast<TdxFontPanoseDestination*>(ADestination))
    FFontInfo.FPanose = ParsePanose(panose->Text());
}

bool TdxFontTableDestination::ProcessLiteralCharCore(char AChar) {
  // Only a literal ";" ends an entry; an escaped one is part of the name.
  if (AChar != ';') return false;
  Importer().FlushDecoder();
  AddFontInfo();
  Importer().SetCodePage(Importer().DocumentProperties().DefaultCodePage());
  return true;
}

void TdxFontTableDestination::ProcessCharCore(char16_t AChar) {
  FFontInfo.FName.push_back(AChar);
  FEmptyFontInfo = false;
}

void TdxFontTableDestination::AddFontInfo() {
  if (FNestedState && FEmptyFontInfo) return;
  FFontInfo.FName = CleanFontName(FFontInfo.FName);
  if (FFontInfo.FName.empty())
    FFontInfo.FName = Importer().GetDocumentModel()->GetDefaultCharacterProperties()->GetFontName();
  if (TdxDocumentFontTable* fonts = FindDocumentFontTable(*Importer().GetDocumentModel()))
    fonts->Add({FFontInfo.FName, FFontInfo.FAlternateName, FFontInfo.FFamily, FFontInfo.FPitch, FFontInfo.FPanose,
                FFontInfo.FCharset});
  Importer().DocumentProperties().Fonts().Add(std::exchange(FFontInfo, TdxRtfFontInfo()));
  FEmptyFontInfo = true;
}

void TdxFontTableDestination::BeforePopRtfState() {
  if (FNestedState && !FEmptyFontInfo) AddFontInfo();
}

void TdxFontTableDestination::AfterPopRtfState() {
  TdxRtfDocumentProperties& properties = Importer().DocumentProperties();
  const TdxRtfFontInfoCollection& fonts = properties.Fonts();
  const TdxRtfFontInfo& font = fonts.GetRtfFontInfoById(properties.DefaultFontNumber());
  Importer().GetPosition().SetFont(font.FName);
  if (&font != &fonts.DefaultRtfFontInfo() && font.FCharset >= 0)
    properties.SetDefaultCodePage(CodePageFromCharset(font.FCharset));
  Importer().SetCodePage(properties.DefaultCodePage());
}
