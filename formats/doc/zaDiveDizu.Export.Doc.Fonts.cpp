#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "platform/Platform.Character.h"

TdxFontsExportHelper::TdxFontsExportHelper() { FDefaultFontIndex = GetFontIndexByName(DefaultFontName); }

int32_t TdxFontsExportHelper::GetFontIndexByName(std::u16string_view AFontName) {
  // A formatting without a font name of its own uses the default font; an empty
  // entry in the font table would name no font.
  if (AFontName.empty()) return FDefaultFontIndex;
  const auto [found, added] = FIndexByKey.try_emplace(InvariantUpperCase(AFontName), GetFontsCount());
  if (added) FFontNamesCollection.emplace_back(AFontName);
  return found->second;
}

std::u16string TdxFontsExportHelper::GetFontNameByIndex(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < GetFontsCount() ? FFontNamesCollection[static_cast<size_t>(AIndex)] : std::u16string();
}
