#pragma once

// What the RTF body writers register while they write: fonts, colours, styles,
// lists and users, numbered in order of first use, for the header written after.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class TdxRtfExportHelper {
public:
  // The engine's default font is font 0; colour 0 is the automatic (empty) colour.
  TdxRtfExportHelper();

  int32_t GetDefaultFontIndex() const { return FDefaultFontIndex; }
  // An empty name gives the default font; names compare without regard to case.
  int32_t GetFontNameIndex(const TdxString& AName);
  const std::vector<TdxString>& GetFontNamesCollection() const { return FFontNamesCollection; }
  // Font number to the character set it was made with.
  std::map<int32_t, int32_t>& GetFontCharsetTable() { return FFontCharsetTable; }

  // 0 for a transparent or empty colour.
  int32_t GetColorIndex(TdxAlphaColor AColor);
  const std::vector<TdxAlphaColor>& GetColorCollection() const { return FColorCollection; }
  // Laid over opaque white by its alpha, rounded half to even; made opaque.
  static TdxAlphaColor BlendColor(TdxAlphaColor AColor);

  bool GetSupportStyle() const { return true; }
  std::map<TdxString, int32_t>& GetParagraphStylesCollectionIndex() { return FParagraphStylesCollectionIndex; }
  std::map<TdxString, int32_t>& GetCharacterStylesCollectionIndex() { return FCharacterStylesCollectionIndex; }
  std::map<TdxString, int32_t>& GetTableStylesCollectionIndex() { return FTableStylesCollectionIndex; }
  std::vector<TdxString>& GetStylesCollection() { return FStylesCollection; }
  std::map<int32_t, TdxString>& GetListCollection() { return FListCollection; }
  std::vector<TdxString>& GetListOverrideCollection() { return FListOverrideCollection; }
  std::vector<TdxString>& GetUserCollection() { return FUserCollection; }

  const TdxString& GetDefaultCharacterProperties() const { return FDefaultCharacterProperties; }
  void SetDefaultCharacterProperties(TdxString AValue) { FDefaultCharacterProperties = std::move(AValue); }
  const TdxString& GetDefaultParagraphProperties() const { return FDefaultParagraphProperties; }
  void SetDefaultParagraphProperties(TdxString AValue) { FDefaultParagraphProperties = std::move(AValue); }

private:
  TdxString FDefaultFontName;
  int32_t FDefaultFontIndex = 0;
  std::vector<TdxString> FFontNamesCollection;
  std::unordered_map<TdxString, int32_t> FFontIndexByFoldedName;
  std::map<int32_t, int32_t> FFontCharsetTable;
  std::vector<TdxAlphaColor> FColorCollection;
  std::unordered_map<TdxAlphaColor, int32_t> FColorIndex;
  std::map<int32_t, TdxString> FListCollection;
  std::vector<TdxString> FListOverrideCollection;
  std::map<TdxString, int32_t> FParagraphStylesCollectionIndex;
  std::map<TdxString, int32_t> FCharacterStylesCollectionIndex;
  std::map<TdxString, int32_t> FTableStylesCollectionIndex;
  std::vector<TdxString> FStylesCollection;
  std::vector<TdxString> FUserCollection;
  TdxString FDefaultCharacterProperties;
  TdxString FDefaultParagraphProperties;
};
