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
  return AKeyword == "bin" && ProcessKeywordFrom(&DefaultKeywordHT(), AKeyword, AParameterValue, AHasParameter);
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
